/*
 * Adds or edits one warehouse: its name, its description and how its stock is valued. The
 * kwSetupRecordDialog base receives the title, the new-record flag and the messages for an empty
 * or duplicate name. zkratkaExists answers whether the name is already taken, and save writes the
 * record. OK hands confirm the message to show when saving fails.
 */
#include "gui/dialogs/SkladDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "model/DbModel.h"

#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(SkladDialog, wxDialog);

SkladDialog::SkladDialog() : m_id(-1), m_ocenovani(nullptr) {}

// For a new warehouse the id argument is ignored and m_id is -1; !edit becomes the base's
// new-record flag.
SkladDialog::SkladDialog(wxWindow* parent, int id, bool edit)
    : kwSetupRecordDialog(parent, edit ? wxS("Sklad") : wxS("Zadejte sklad"), !edit),
      m_id(edit ? id : -1), m_ocenovani(nullptr) {
    setKeyTexts(wxS("Název nemůže být prázdný"), wxS("Název '%s' už existuje\nZvolte jiný"),
                wxICON_INFORMATION);
    createControls();
    fillControls();
}

// The index is what gets stored, so the order matters: 0 is FIFO and 1 is the weighted average.
wxArrayString SkladDialog::ocenovaniLabels() {
    wxArrayString labels;
    labels.Add(wxS("FIFO"));
    labels.Add(wxS("Vážený aritmetický průměr"));
    return labels;
}

void SkladDialog::createControls() {
    auto* grid = new wxGridBagSizer(5, 5);
    kwFormGrid rows(this, grid);
    m_zkratka = rows.narrowText(wxS("Název"), "nazev");
    rows.label(wxS("Popis"));
    m_popis = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(-1, 60),
                             wxTE_MULTILINE, wxDefaultValidator, "popis");
    rows.narrow(m_popis);
    rows.label(wxS("Oceňování\nzásob"));
    m_ocenovani = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ocenovaniLabels(),
                               0, wxDefaultValidator, "ocenovani");
    rows.narrow(m_ocenovani);
    layout(grid);
}

void SkladDialog::fillControls() {
    // FIFO is preselected for a new warehouse and stays selected when the stored one cannot be
    // read.
    m_ocenovani->SetSelection(0);
    if (m_new) return;
    const Sklad sklad = DbModel::instance()->getSklad(m_id);
    if (!sklad.isValid()) return;
    m_zkratka->ChangeValue(sklad.nazev());
    m_popis->ChangeValue(sklad.popis());
    // Any stored value other than 0 shows as the weighted average.
    m_ocenovani->SetSelection(sklad.ocenovani() == 0 ? 0 : 1);
}

bool SkladDialog::zkratkaExists() {
    DbModel* model = DbModel::instance();
    const wxString nazev = m_zkratka->GetValue();
    // When editing, keeping the warehouse's own name is not a duplicate. For example, editing
    // "Hlavní" without renaming it returns false even though hasSklad("Hlavní") is true. If the
    // record has gone, stored is empty and only the lookup decides.
    if (!m_new) {
        const wxString stored = model->hasSklad(m_id) ? model->getSklad(m_id).nazev() : wxString();
        if (nazev == stored) return false;
    }
    return model->hasSklad(nazev);
}

bool SkladDialog::save() {
    DbModel* model = DbModel::instance();
    if (!m_new) {
        // A warehouse deleted meanwhile has nothing left to change.
        if (!model->hasSklad(m_id)) return true;
        return model->editSklad(
            Sklad(m_id, m_zkratka->GetValue(), m_popis->GetValue(), m_ocenovani->GetSelection()));
    }
    // The new record takes its id from getLastId("sklad") and stores the selected valuation index.
    return model->addSklad(Sklad(model->getLastId("sklad"), m_zkratka->GetValue(),
                                 m_popis->GetValue(), m_ocenovani->GetSelection()));
}

void SkladDialog::OnOk(wxCommandEvent&) { confirm(wxS("Sklad se nepodařilo uložit.")); }

void SkladDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

// clang-format off
wxBEGIN_EVENT_TABLE(SkladDialog, wxDialog)
    EVT_BUTTON(wxID_OK, SkladDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, SkladDialog::OnCancel)
wxEND_EVENT_TABLE()
