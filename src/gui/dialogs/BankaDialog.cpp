/*
 * Edits one bank account record in a kwSetupRecordDialog. The constructor builds the fields, then
 * fills them from the stored account; for a new account it fills only the currency choice. OK
 * calls confirm with the failure message, and save writes the record with addBanka or editBanka.
 * Two buttons help with the fields: one picks a bank from the model's code list and fills its code
 * and BIC, the other computes the IBAN from bank code and account number.
 */
#include "gui/dialogs/BankaDialog.h"

#include "gui/kwChoiceDialog.h"
#include "gui/kwDialogs.h"
#include "gui/kwFormGrid.h"
#include "kwArt.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(BankaDialog, wxDialog);

// Required by wxIMPLEMENT_DYNAMIC_CLASS. The controls declared in this class stay null until a
// real constructor builds them.
BankaDialog::BankaDialog()
    : m_id(-1), m_cislouctu(nullptr), m_kodbanky(nullptr), m_iban(nullptr), m_bic(nullptr),
      m_kodButton(nullptr), m_ibanButton(nullptr) {}

// m_id is kept only when editing. A new account gets its id from getLastId when it is saved.
BankaDialog::BankaDialog(wxWindow* parent, int id, bool edit)
    : kwSetupRecordDialog(parent, edit ? wxS("Bankovní účet") : wxS("Zadejte bankovní účet"),
                          !edit),
      m_id(edit ? id : -1) {
    createControls();
    fillControls();
}

void BankaDialog::createControls() {
    auto* grid = new wxGridBagSizer(5, 5);
    kwFormGrid rows(this, grid);
    m_zkratka = rows.narrowText(wxS("Zkratka"), "zkratka");
    m_popis = rows.narrowText(wxS("Popis"), "popis");
    m_cislouctu = rows.narrowText(wxS("Číslo účtu"), "cislouctu");
    rows.label(wxS("Kód banky"));
    m_kodbanky = rows.text("kodbanky");
    m_kodButton = new wxButton(this, ID_BANKA_KOD, wxS("..."), wxDefaultPosition, wxSize(30, -1));
    m_kodButton->SetToolTip(wxS("Vyberte kód banky"));
    rows.withButton(m_kodbanky, m_kodButton, wxEXPAND);
    rows.label(wxS("IBAN"));
    m_iban = rows.text("iban");
    m_ibanButton = new wxBitmapButton(this, ID_BANKA_IBAN, wxBitmap(kwArt::xpm(kwArt::COG)));
    m_ibanButton->SetBitmapDisabled(wxBitmap(kwutils::GreyScaledIcon(kwArt::xpm(kwArt::COG))));
    m_ibanButton->SetToolTip(wxS("Spočítat IBAN"));
    rows.withButton(m_iban, m_ibanButton, wxEXPAND);
    m_bic = rows.narrowText(wxS("BIC"), "bic");
    rows.label(wxS("Měna"));
    rows.narrow(createMenaChoice());
    // An account keeps the currency it was opened in: its entries are in that currency.
    m_mena->Enable(m_new);
    layout(grid);
}

void BankaDialog::fillControls() {
    if (m_new) {
        fillMeny(-1);
        return;
    }
    const Banka banka = DbModel::instance()->getBanka(m_id);
    // An id with no stored account leaves every field empty, including the currency choice.
    if (!banka.isValid()) return;
    m_zkratka->ChangeValue(banka.zkratka());
    m_popis->ChangeValue(banka.popis());
    m_cislouctu->ChangeValue(banka.cislouctu());
    m_kodbanky->ChangeValue(banka.kodbanky());
    m_iban->ChangeValue(banka.iban());
    m_bic->ChangeValue(banka.bic());
    m_menaId = banka.menaid();
    fillMeny(m_menaId);
}

bool BankaDialog::zkratkaExists() {
    DbModel* model = DbModel::instance();
    const wxString zkratka = m_zkratka->GetValue();
    // An account being edited may keep its own abbreviation. Any other match in the model counts
    // as taken.
    if (!m_new && zkratka == model->getBankaZkratka(m_id)) return false;
    return model->hasBanka(zkratka);
}

bool BankaDialog::save() {
    DbModel* model = DbModel::instance();
    const Banka banka(m_new ? model->getLastId("banka") : m_id, m_zkratka->GetValue(),
                      m_popis->GetValue(), m_cislouctu->GetValue(), m_kodbanky->GetValue(),
                      m_iban->GetValue(), m_bic->GetValue(), selectedMenaId());
    return m_new ? model->addBanka(banka) : model->editBanka(banka);
}

void BankaDialog::OnOk(wxCommandEvent&) { confirm(wxS("Bankovní účet se nepodařilo uložit.")); }

void BankaDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

void BankaDialog::OnKodSelect(wxCommandEvent&) {
    const wxArrayString banky = DbModel::instance()->kodyBankSNazvem(m_new);
    if (banky.IsEmpty()) return;
    kwChoiceDialog dialog(this, wxS("Vyberte banku"), wxS("Banky"), banky);
    dialog.SetSelection(0);
    if (dialog.ShowModal() != wxID_OK || dialog.GetSelection() == wxNOT_FOUND) return;
    // The bank code is the first four characters of the chosen entry. The BIC is then looked up by
    // that code and replaces whatever was typed.
    const wxString kod = banky[static_cast<size_t>(dialog.GetSelection())].Left(4);
    m_kodbanky->ChangeValue(kod);
    m_bic->ChangeValue(DbModel::instance()->bicByKod(kod));
}

void BankaDialog::OnIbanCalc(wxCommandEvent& event) {
    // Without a bank code the user is told, and the picker opens. The IBAN is not computed in this
    // call even if a bank is picked, so the button must be pressed again.
    if (m_kodbanky->GetValue().empty()) {
        kwDialogs::info(this, wxS("Kód banky nemůže být prázdný"), wxICON_EXCLAMATION);
        OnKodSelect(event);
        return;
    }
    if (m_cislouctu->GetValue().empty()) {
        kwDialogs::refuse(this, m_cislouctu, wxS("Číslo účtu nemůže být prázdné"));
        return;
    }
    // Any IBAN already in the field is overwritten.
    m_iban->ChangeValue(kwutils::iban(m_kodbanky->GetValue(), m_cislouctu->GetValue()));
}

// clang-format off
wxBEGIN_EVENT_TABLE(BankaDialog, wxDialog)
    EVT_BUTTON(wxID_OK, BankaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, BankaDialog::OnCancel)
    EVT_BUTTON(ID_BANKA_KOD, BankaDialog::OnKodSelect)
    EVT_BUTTON(ID_BANKA_IBAN, BankaDialog::OnIbanCalc)
wxEND_EVENT_TABLE()
