/*
 * Lets the user edit one row of the EC sales list in a dialog. The constructor builds the form
 * from its own copy of the row's attributes. OK checks the four required fields in the order of
 * the form, writes every field back into that copy, then closes with wxID_OK. Cancel closes
 * without touching the copy.
 */
#include "gui/taxes/DphshVetarDialog.h"

#include "gui/kwDialogs.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

wxIMPLEMENT_DYNAMIC_CLASS(DphshVetarDialog, wxDialog);

wxBEGIN_EVENT_TABLE(DphshVetarDialog, wxDialog) EVT_BUTTON(wxID_OK, DphshVetarDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, DphshVetarDialog::OnCancel) wxEND_EVENT_TABLE()

        namespace {
    // Makes a text field whose validator accepts only the characters that filter allows, and whose
    // typing is capped at maxLength. ChangeValue puts in the stored value without sending a text
    // event.
    wxTextCtrl* field(wxWindow * parent, long filter, int maxLength, const wxString& value) {
        auto* ctrl = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, 0, wxTextValidator(filter));
        ctrl->SetMaxLength(maxLength);
        // A longer stored value is shown as it is.
        ctrl->ChangeValue(value);
        return ctrl;
    }
} // namespace

DphshVetarDialog::DphshVetarDialog() = default;

DphshVetarDialog::DphshVetarDialog(wxWindow* parent, const Veta& veta)
    : wxDialog(parent, wxID_ANY, wxS("Upravit řádek")), m_veta(veta) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);

    m_kStorno = new wxCheckBox(this, wxID_ANY, wxS("Storno řádek"));
    // Any non-empty k_storno ticks the box, and OK writes back "A" or an empty string. A stored
    // "X" therefore comes back as "A" once OK is pressed.
    m_kStorno->SetValue(!m_veta.atributValue("k_storno").empty());
    m_kStat = field(this, wxFILTER_ALPHA, 2, m_veta.atributValue("k_stat"));
    m_cVat = field(this, wxFILTER_ALPHANUMERIC, 12, m_veta.atributValue("c_vat"));
    wxArrayString codes;
    for (const char* code : {"0", "1", "2", "3"})
        codes.Add(code);
    m_kPlnEu = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, codes);
    // A stored code that is not one of "0" to "3", or no code at all, gives wxNOT_FOUND here. The
    // choice is then left with nothing selected, and OK writes an empty k_pln_eu.
    m_kPlnEu->SetSelection(codes.Index(m_veta.atributValue("k_pln_eu")));
    m_plnPocet = field(this, wxFILTER_DIGITS, 6, m_veta.atributValue("pln_pocet"));
    m_plnHodnota = field(this, wxFILTER_DIGITS, 14, m_veta.atributValue("pln_hodnota"));

    // The check box has no label and sits in column 1 of row 0. This is why the labelled rows
    // below start at row 1.
    grid->Add(m_kStorno, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    const std::pair<wxString, wxWindow*> rows[] = {
        {wxS("Kód země"), m_kStat},
        {wxS("DIČ pořizovatele zboží"), m_cVat},
        {wxS("Kód plnění"), m_kPlnEu},
        {wxS("Počet plnění"), m_plnPocet},
        {wxS("Celková hodnota\nplnění v Kč"), m_plnHodnota},
    };
    int row = 1;
    for (const auto& [text, ctrl] : rows) {
        grid->Add(new wxStaticText(this, wxID_ANY, text), wxGBPosition(row, 0), wxDefaultSpan,
                  wxALIGN_CENTER_VERTICAL);
        grid->Add(ctrl, wxGBPosition(row, 1), wxDefaultSpan, wxEXPAND);
        ++row;
    }
    // The labels were created after the fields; the keyboard goes through the fields in
    // the order of the form.
    m_kStat->MoveAfterInTabOrder(m_kStorno);
    m_cVat->MoveAfterInTabOrder(m_kStat);
    m_kPlnEu->MoveAfterInTabOrder(m_cVat);
    m_plnPocet->MoveAfterInTabOrder(m_kPlnEu);
    m_plnHodnota->MoveAfterInTabOrder(m_plnPocet);

    m_sizer->Add(grid, 0, wxALL, 5);
    kwDialogs::addOkCancel(this, m_sizer);
    SetSizerAndFit(m_sizer);
    // Fixing the fitted size as the minimum keeps the user from shrinking the dialog until the
    // grid is cut off.
    SetMinSize(GetSize());
}

void DphshVetarDialog::OnOk(wxCommandEvent&) {
    // Both texts are read once, so the values that are checked are the same ones that get stored.
    const wxString pocet = m_plnPocet->GetValue();
    const wxString hodnota = m_plnHodnota->GetValue();
    // The first empty or zero field stops OK through kwDialogs::refuse. Nothing has been written
    // to m_veta at that point, so the row copy stays as it was.
    if (m_kStat->GetValue().empty()) {
        kwDialogs::refuse(this, m_kStat, wxS("Kód země nemůže být prázdný"));
        return;
    }
    if (m_cVat->GetValue().empty()) {
        kwDialogs::refuse(this, m_cVat, wxS("DIČ pořizovatele zboží nemůže být prázdné"));
        return;
    }
    // The field takes digits only, so zero is tested by comparing the text with "0" rather than by
    // parsing a number.
    if (pocet.empty() || pocet == "0") {
        kwDialogs::refuse(this, m_plnPocet, wxS("Počet plnění nemůže být nulový"));
        return;
    }
    if (hodnota.empty() || hodnota == "0") {
        kwDialogs::refuse(this, m_plnHodnota, wxS("Celková hodnota plnění nemůže být nulová"));
        return;
    }
    // The check box is stored as "A" or an empty string, which is exactly what the constructor
    // tests with empty().
    m_veta.setAtributValue("k_storno", m_kStorno->GetValue() ? wxString("A") : wxString());
    m_veta.setAtributValue("k_stat", m_kStat->GetValue());
    m_veta.setAtributValue("c_vat", m_cVat->GetValue());
    m_veta.setAtributValue("k_pln_eu", m_kPlnEu->GetSelection() == wxNOT_FOUND
                                           ? wxString()
                                           : m_kPlnEu->GetStringSelection());
    m_veta.setAtributValue("pln_pocet", pocet);
    m_veta.setAtributValue("pln_hodnota", hodnota);
    // The dialog closes only after all six attributes are set, so veta() returns the complete
    // edited row.
    kwDialogs::end(this, wxID_OK);
}

void DphshVetarDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }
