/*
 * Edits one number series, looked up by its string id. The constructor builds the rows, fills them
 * from the model and fits the dialog to its sizer. The length spinner's lower bound follows the
 * prefix and the current number, and it is recomputed whenever either changes. OK writes all four
 * values back through editRada, and the dialog closes only when that succeeds.
 */
#include "gui/dialogs/RadaDialog.h"

#include "gui/kwDialogs.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(RadaDialog, wxDialog);

namespace {
constexpr int kMaxZnaku = 100;
constexpr int kMaxCislo = 9999999;
// Even a short number reserves this many digit places when the lowest allowed length is worked
// out.
constexpr int kMinCislic = 4;
} // namespace

// wxIMPLEMENT_DYNAMIC_CLASS needs this default constructor, which builds no controls and leaves
// every pointer null.
RadaDialog::RadaDialog()
    : m_sizer(nullptr), m_popis(nullptr), m_prefix(nullptr), m_znaku(nullptr), m_cislo(nullptr) {}

RadaDialog::RadaDialog(wxWindow* parent, const wxString& id)
    : wxDialog(parent, wxID_ANY, wxS("Číselná řada")), m_id(id) {
    createControls();
    fillControls();
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

void RadaDialog::createControls() {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);

    auto addRow = [&](int row, const wxString& label, wxWindow* control) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), wxGBPosition(row, 0), wxDefaultSpan,
                  wxALIGN_CENTER_VERTICAL);
        grid->Add(control, wxGBPosition(row, 1), wxDefaultSpan, wxEXPAND);
    };

    m_popis = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               "popis");
    m_prefix = new wxTextCtrl(this, ID_RADA_PREFIX, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              0, wxDefaultValidator, "prefix");
    // The prefix's length also raises the length spinner's lower bound, so a longer prefix forces
    // a longer number.
    m_prefix->SetMaxLength(6);
    m_znaku = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, 0, 100, 0, "znaku");
    m_cislo = new wxSpinCtrl(this, ID_RADA_CISLO, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, 0, 100, 0, "cislo");
    // Replaces the 0 to 100 range given at construction, so the number runs from 1 to 9999999.
    m_cislo->SetRange(1, kMaxCislo);

    addRow(0, wxS("Popis"), m_popis);
    addRow(1, wxS("Prefix"), m_prefix);
    addRow(2, wxS("Počet znaků"), m_znaku);
    addRow(3, wxS("Aktuální číslo"), m_cislo);
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    m_sizer->Add(kwDialogs::okCancelButtons(this), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
}

void RadaDialog::fillControls() {
    const Rada rada = DbModel::instance()->getRada(m_id);
    // For an unknown id the fields stay empty and the spinners keep the ranges set in
    // createControls.
    if (!rada.isValid()) return;
    m_popis->SetLabelText(rada.popis());
    // ChangeValue emits no text event, so OnPrefix does not run while the fields are only partly
    // filled.
    m_prefix->ChangeValue(rada.prefix());
    m_znaku->SetValue(rada.znaku());
    m_cislo->SetValue(rada.cislo());
    // Runs once both the prefix and the number are in, because the bound depends on both.
    updateZnakuRange();
}

void RadaDialog::updateZnakuRange() {
    // If pocetCislic gives 2 for the number, the max lifts it to 4, so with prefix "FV" the lowest
    // length is 2 + 4 = 6.
    const int digits = std::max(kMinCislic, kwutils::pocetCislic(m_cislo->GetValue()));
    m_znaku->SetRange(int(m_prefix->GetValue().length()) + digits, kMaxZnaku);
}

void RadaDialog::OnPrefix(wxCommandEvent&) { updateZnakuRange(); }

void RadaDialog::OnCislo(wxSpinEvent&) { updateZnakuRange(); }

void RadaDialog::OnOk(wxCommandEvent&) {
    // The description is read back from the label, which the user cannot edit, so it is stored
    // unchanged.
    const Rada rada(m_id, m_popis->GetLabelText(), m_prefix->GetValue(), m_znaku->GetValue(),
                    m_cislo->GetValue());
    // On failure the dialog stays open with what the user entered.
    if (!DbModel::instance()->editRada(rada)) {
        kwDialogs::error(this, wxS("Číselnou řadu se nepodařilo uložit."));
        return;
    }
    kwDialogs::end(this, wxID_OK);
}

void RadaDialog::OnCancel(wxCommandEvent&) { kwDialogs::end(this, wxID_CANCEL); }

// clang-format off
wxBEGIN_EVENT_TABLE(RadaDialog, wxDialog)
    EVT_BUTTON(wxID_OK, RadaDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, RadaDialog::OnCancel)
    EVT_TEXT(ID_RADA_PREFIX, RadaDialog::OnPrefix)
    EVT_SPINCTRL(ID_RADA_CISLO, RadaDialog::OnCislo)
wxEND_EVENT_TABLE()
    // clang-format on
