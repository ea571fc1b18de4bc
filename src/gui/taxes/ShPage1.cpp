/*
 * Builds the first page of the EC sales list wizard, where the user picks a month or a quarter,
 * each with its own year, plus the date of filling in, and lets the wizard read that choice back.
 * The two radio buttons form one group. Their handlers enable one row of choices and disable the
 * other, and the getters check the month radio so that only the enabled row counts. start() and
 * end() turn the choice into the first and last day of the period.
 */
#include "gui/taxes/ShPage1.h"

#include "gui/taxes/DphshIds.h"
#include "gui/taxes/PriznaniDialog.h"
#include "kwClock.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/gbsizer.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(ShPage1, wxWizardPageSimple) EVT_RADIOBUTTON(ID_SH_MESIC, ShPage1::OnMesic)
    EVT_RADIOBUTTON(ID_SH_CTVRTLETI, ShPage1::OnCtvrtleti)
        EVT_BUTTON(ID_SH_PRIZNANI, ShPage1::OnPriznani) wxEND_EVENT_TABLE()

            namespace {
    // Lists the years that getObdobiAsStrings(-1) returns and preselects the current one. When
    // that year is not listed, SetStringSelection finds nothing, no item is selected, and rok()
    // then gives 0.
    wxChoice* yearChoice(wxWindow * parent) {
        auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    DbModel::instance()->getObdobiAsStrings(-1));
        choice->SetStringSelection(wxString::Format("%d", DbModel::instance()->currentRok()));
        return choice;
    }
} // namespace

ShPage1::ShPage1(wxWizard* parent) : wxWizardPageSimple(parent) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_sizer->Add(new wxStaticText(this, wxID_ANY,
                                  wxS("Průvodce Vás provede vytvořením\nSouhrnného hlášení VIES")));
    auto* grid = new wxGridBagSizer(5, 5);
    // GetMonth is zero-based with January as 0. So month - 1 below preselects the previous month:
    // March, 2, gives index 1, February. month / 3 - 1 preselects the previous quarter: August, 7,
    // gives index 1, the second. January's month and every first-quarter month clamp to index 0.
    const int month = kwClock::today().GetMonth();

    m_mesicRadio = new wxRadioButton(this, ID_SH_MESIC, wxS("Měsíc"), wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP);
    wxArrayString mesice;
    for (int i = 1; i <= 12; ++i)
        mesice.Add(kwutils::mesicString(i));
    m_mesic = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, mesice);
    m_mesic->SetSelection(std::max(0, month - 1));
    // The quarter radio starts checked, so the month row starts disabled.
    m_mesic->Disable();
    m_mesicRok = yearChoice(this);
    m_mesicRok->Disable();

    m_ctvrtletiRadio = new wxRadioButton(this, ID_SH_CTVRTLETI, wxS("Čtvrtletí"));
    m_ctvrtletiRadio->SetValue(true);
    wxArrayString ctvrtleti;
    for (int i = 1; i <= 4; ++i)
        ctvrtleti.Add(kwutils::ctvrtletiString(i));
    m_ctvrtleti = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ctvrtleti);
    m_ctvrtleti->SetSelection(std::max(0, month / 3 - 1));
    m_ctvrtletiRok = yearChoice(this);

    m_vyhotoveni = new wxDatePickerCtrl(this, wxID_ANY, kwClock::today(), wxDefaultPosition,
                                        wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);

    grid->Add(m_mesicRadio, wxGBPosition(0, 0), wxDefaultSpan, wxEXPAND);
    grid->Add(m_mesic, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_mesicRok, wxGBPosition(0, 2), wxDefaultSpan, wxEXPAND);
    grid->Add(m_ctvrtletiRadio, wxGBPosition(1, 0), wxDefaultSpan, wxEXPAND);
    grid->Add(m_ctvrtleti, wxGBPosition(1, 1), wxDefaultSpan, wxEXPAND);
    grid->Add(m_ctvrtletiRok, wxGBPosition(1, 2), wxDefaultSpan, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Datum vyplnění")), wxGBPosition(2, 0),
              wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_vyhotoveni, wxGBPosition(2, 1), wxGBSpan(1, 2), wxEXPAND);
    m_sizer->Add(grid, 0, wxALL, 5);
    m_sizer->AddStretchSpacer(1);
    m_priznani = new wxButton(this, ID_SH_PRIZNANI, wxS("Nastavení plátce"));
    m_sizer->Add(m_priznani, 0, wxALL, 5);
    SetSizerAndFit(m_sizer);
    m_sizer->SetSizeHints(this);
}

wxDateTime ShPage1::vyhotoveni() const { return m_vyhotoveni->GetValue(); }

int ShPage1::obdobi() const { return m_mesicRadio->GetValue() ? 0 : 1; }

// The item index plus one, so 1–12, and 0 while a quarter is chosen. ctvrtleti() below mirrors it
// with 1–4.
int ShPage1::mesic() const { return obdobi() == 0 ? m_mesic->GetSelection() + 1 : 0; }

int ShPage1::ctvrtleti() const { return obdobi() == 1 ? m_ctvrtleti->GetSelection() + 1 : 0; }

// The year comes from the enabled row's choice, parsed from its text. With no year selected the
// result is 0.
int ShPage1::rok() const {
    const wxChoice* choice = obdobi() == 1 ? m_ctvrtletiRok : m_mesicRok;
    if (choice->GetSelection() == wxNOT_FOUND) return 0;
    return wxAtoi(choice->GetStringSelection());
}

wxDateTime ShPage1::start() const {
    // mesic() - 1 turns the 1-based month into the zero-based wxDateTime::Month, so month 3 of
    // 2024 starts on 1 March 2024.
    const int month = obdobi() == 1 ? kwutils::ctvrtletiMesicStart(ctvrtleti()) : mesic() - 1;
    return wxDateTime(1, static_cast<wxDateTime::Month>(month), rok());
}

wxDateTime ShPage1::end() const {
    const auto month = static_cast<wxDateTime::Month>(
        obdobi() == 1 ? kwutils::ctvrtletiMesicEnd(ctvrtleti()) : mesic() - 1);
    // The day count follows both month and year, so February 2024 ends on the 29th and February
    // 2023 on the 28th.
    return wxDateTime(wxDateTime::GetNumberOfDays(month, rok()), month, rok());
}

// Enables the month row, disables the quarter row and resets the month to January. The year choice
// keeps its selection.
void ShPage1::OnMesic(wxCommandEvent&) {
    m_ctvrtleti->Disable();
    m_ctvrtletiRok->Disable();
    m_mesic->Enable();
    m_mesicRok->Enable();
    m_mesic->SetSelection(0);
}

// Mirror of OnMesic: the quarter row comes on with the first quarter selected.
void ShPage1::OnCtvrtleti(wxCommandEvent&) {
    m_mesic->Disable();
    m_mesicRok->Disable();
    m_ctvrtleti->Enable();
    m_ctvrtletiRok->Enable();
    m_ctvrtleti->SetSelection(0);
}

// Shown modally; this page reads nothing back from the dialog.
void ShPage1::OnPriznani(wxCommandEvent&) {
    PriznaniDialog dialog(this, true);
    dialog.ShowModal();
}
