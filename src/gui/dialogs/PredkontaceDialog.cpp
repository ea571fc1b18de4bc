/*
 * Edits one pre-posting template in one of three modes: a new record, a stored one, or a copy that
 * the list has already stored. The constructor builds three fields and fills them: the
 * abbreviation with a receipt checkbox beside it, the description, and the journal-column choice.
 * The receipt and expense column lists are read from the model once and kept, and the checkbox
 * decides which of the two the choice shows. OK hands over to the base dialog's confirm, and check
 * and save override the base's hooks. Cancel on a copy deletes the stored copy before closing.
 */
#include "gui/dialogs/PredkontaceDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "model/DbModel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(PredkontaceDialog, wxDialog);

PredkontaceDialog::PredkontaceDialog()
    : m_id(-1), m_mode(MODE_NEW), m_prijem(nullptr), m_sloupec(nullptr) {}

// A new template gets -1 whatever id is passed, so in save the mode alone decides between insert
// and update.
PredkontaceDialog::PredkontaceDialog(wxWindow* parent, int id, int mode)
    : kwSetupRecordDialog(parent,
                          mode == MODE_NEW ? wxS("Zadejte předkontaci") : wxS("Předkontace"),
                          mode == MODE_NEW),
      m_id(mode == MODE_NEW ? -1 : id), m_mode(mode) {
    // The controls must exist before fillControls writes into them.
    createControls();
    fillControls();
}

void PredkontaceDialog::createControls() {
    auto* grid = new wxGridBagSizer(5, 5);
    kwFormGrid rows(this, grid);
    rows.label(wxS("Zkratka"));
    m_zkratka = rows.text("zkratka");
    m_prijem = new wxCheckBox(this, ID_PREDKONTACE_PRIJEM, wxS("Příjem"));
    // A new template starts as a receipt, which matches fillControls listing the receipt columns
    // for it.
    m_prijem->SetValue(true);
    rows.withButton(m_zkratka, m_prijem, wxALIGN_CENTER_VERTICAL);

    m_popis = rows.wideText(wxS("Popis"), "popis");

    rows.label(wxS("Sloupec deníku"));
    m_sloupec = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                             wxDefaultValidator, "sloupec");
    rows.wide(m_sloupec);
    layout(grid);
}

void PredkontaceDialog::fillControls() {
    DbModel* model = DbModel::instance();
    // Both lists are read once here. Toggling the checkbox only switches between these copies and
    // does not ask the model again.
    m_sloupcePrijem = model->deniksloupcePrijem();
    m_sloupceVydaj = model->deniksloupceVydaj();
    if (m_mode == MODE_NEW) {
        fillSloupce(true, -1);
        return;
    }
    const Predkontace p = model->getPredkontace(m_id);
    // An id that no longer resolves leaves the fields empty and the column choice unfilled, so
    // check refuses OK.
    if (!p.isValid()) return;
    m_zkratka->ChangeValue(p.zkratka());
    m_popis->ChangeValue(p.popis());
    m_prijem->SetValue(p.prijem());
    fillSloupce(p.prijem(), p.deniksloupecid());
}

const kwDenikSloupecArray& PredkontaceDialog::sloupce() const {
    // Picks the array by the checkbox as it stands now. Since OnPrijem refills the choice on each
    // toggle, a selection index refers to this array.
    return m_prijem->GetValue() ? m_sloupcePrijem : m_sloupceVydaj;
}

void PredkontaceDialog::fillSloupce(bool prijem, int sloupec) {
    const kwDenikSloupecArray& sloupce = prijem ? m_sloupcePrijem : m_sloupceVydaj;
    // The old entries may belong to the other direction, so the list is rebuilt from scratch.
    m_sloupec->Clear();
    for (size_t i = 0; i < sloupce.GetCount(); ++i) {
        m_sloupec->Append(sloupce[i].popis());
        // A stored column number that is not in this list selects nothing. For example, a receipt
        // template whose column is listed only among the expense columns ends up with no
        // selection.
        if (sloupce[i].sloupec() == sloupec) m_sloupec->SetSelection(static_cast<int>(i));
    }
    // -1 asks for the first column. An empty list leaves the choice unselected.
    if (sloupec == -1 && !sloupce.IsEmpty()) m_sloupec->SetSelection(0);
}

bool PredkontaceDialog::zkratkaExists() {
    DbModel* model = DbModel::instance();
    const wxString zkratka = m_zkratka->GetValue();
    // A stored record (edit or copy) may keep its own abbreviation. If the field still equals the
    // stored value, it is not a clash, even though the model holds that abbreviation.
    if (m_mode != MODE_NEW && zkratka == model->getPredkontace(m_id).zkratka()) return false;
    return model->hasPredkontace(zkratka);
}

bool PredkontaceDialog::check() {
    // A stored template whose column is not one of its direction has nothing to keep.
    if (m_sloupec->GetSelection() != wxNOT_FOUND) return true;
    return kwDialogs::refuse(this, m_sloupec, wxS("Vyberte sloupec deníku"));
}

bool PredkontaceDialog::save() {
    DbModel* model = DbModel::instance();
    const bool prijem = m_prijem->GetValue();
    // The index has a meaning only when a column is selected, which check demands. It indexes the
    // same array that fillSloupce listed, because both follow the checkbox.
    const int sloupec = sloupce()[static_cast<size_t>(m_sloupec->GetSelection())].sloupec();
    if (m_mode == MODE_NEW) {
        // A new template takes its id from getLastId for the table. Edit and copy both overwrite
        // record m_id, so a copy is finished in place.
        return model->addPredkontace(Predkontace(model->getLastId("predkontace"),
                                                 m_zkratka->GetValue(), m_popis->GetValue(), prijem,
                                                 sloupec));
    }
    return model->editPredkontace(
        Predkontace(m_id, m_zkratka->GetValue(), m_popis->GetValue(), prijem, sloupec));
}

void PredkontaceDialog::OnOk(wxCommandEvent&) { confirm(wxS("Předkontaci se nepodařilo uložit.")); }

void PredkontaceDialog::OnCancel(wxCommandEvent&) {
    // A fresh copy is named by no document, so the model lets it go unless the file refuses;
    // then the user learns which copy stayed.
    if (m_mode == MODE_COPY) {
        DbModel* model = DbModel::instance();
        // The message is formatted before the delete runs, since arguments are evaluated before
        // the call. It therefore names the abbreviation the copy was stored with, not whatever the
        // field now holds.
        kwDialogs::written(
            this, [model, this] { return model->deletePredkontace(m_id); },
            wxString::Format(wxS("Kopii předkontace %s se nepodařilo smazat."),
                             model->getPredkontace(m_id).zkratka()));
    }
    // The dialog closes with Cancel whether or not the copy was deleted.
    kwDialogs::end(this, wxID_CANCEL);
}

// -1 selects the first column of the new direction. The old selection cannot carry over because
// the two lists are numbered separately.
void PredkontaceDialog::OnPrijem(wxCommandEvent&) { fillSloupce(m_prijem->GetValue(), -1); }

// clang-format off
wxBEGIN_EVENT_TABLE(PredkontaceDialog, wxDialog)
    EVT_BUTTON(wxID_OK, PredkontaceDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, PredkontaceDialog::OnCancel)
    EVT_CHECKBOX(ID_PREDKONTACE_PRIJEM, PredkontaceDialog::OnPrijem)
wxEND_EVENT_TABLE()
