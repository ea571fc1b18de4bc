/*
 * Edits one cash register's abbreviation, description and currency on top of kwSetupRecordDialog,
 * which supplies the new/edit flag, the currency choice and the confirm step. The constructor
 * builds the fields and fills them from the stored register, or for a new register only lists the
 * currencies. save writes the register through the model.
 */
#include "gui/dialogs/PokladnaDialog.h"

#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "model/DbModel.h"

#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(PokladnaDialog, wxDialog);

PokladnaDialog::PokladnaDialog() : m_id(-1) {}

// A new register (edit false) always gets id -1 here, whatever id is passed.
PokladnaDialog::PokladnaDialog(wxWindow* parent, int id, bool edit)
    : kwSetupRecordDialog(parent, edit ? wxS("Pokladna") : wxS("Zadejte pokladnu"), !edit),
      m_id(edit ? id : -1) {
    createControls();
    fillControls();
}

void PokladnaDialog::createControls() {
    auto* grid = new wxGridBagSizer(5, 5);
    kwFormGrid rows(this, grid);
    m_zkratka = rows.narrowText(wxS("Zkratka"), "zkratka");
    m_popis = rows.narrowText(wxS("Popis"), "popis");
    rows.label(wxS("Měna"));
    rows.narrow(createMenaChoice());
    // A register keeps the currency it was opened in: its entries are in that currency.
    m_mena->Enable(m_new);
    layout(grid);
}

void PokladnaDialog::fillControls() {
    if (m_new) {
        fillMeny(-1);
        return;
    }
    const Pokladna pokladna = DbModel::instance()->getPokladna(m_id);
    // A register that is no longer stored leaves the fields empty.
    if (!pokladna.isValid()) return;
    m_zkratka->ChangeValue(pokladna.zkratka());
    m_popis->ChangeValue(pokladna.popis());
    m_menaId = pokladna.menaid();
    fillMeny(m_menaId);
}

bool PokladnaDialog::zkratkaExists() {
    DbModel* model = DbModel::instance();
    const wxString zkratka = m_zkratka->GetValue();
    // Keeping the register's own abbreviation is no clash: editing "HP" and leaving "HP" returns
    // false without a search.
    if (!m_new && zkratka == model->getPokladnaZkratka(m_id)) return false;
    return model->hasPokladna(zkratka);
}

bool PokladnaDialog::save() {
    DbModel* model = DbModel::instance();
    // A new register takes the next id from the model, and an edited one keeps m_id.
    const Pokladna pokladna(m_new ? model->getLastId("pokladna") : m_id, m_zkratka->GetValue(),
                            m_popis->GetValue(), selectedMenaId());
    return m_new ? model->addPokladna(pokladna) : model->editPokladna(pokladna);
}

void PokladnaDialog::OnOk(wxCommandEvent&) { confirm(wxS("Pokladnu se nepodařilo uložit.")); }

void PokladnaDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

// clang-format off
wxBEGIN_EVENT_TABLE(PokladnaDialog, wxDialog)
    EVT_BUTTON(wxID_OK, PokladnaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, PokladnaDialog::OnCancel)
wxEND_EVENT_TABLE()
