/*
 * Wizard page with one spin field for the first accounting year.
 */
#include "gui/dialogs/ObdobiPage.h"

#include "kwClock.h"

#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

ObdobiPage::ObdobiPage(wxWizard* parent) : wxWizardPageSimple(parent) {
    const int rok = kwClock::today().GetYear();
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Účetní období")), wxGBPosition(0, 0),
              wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    // The range and the start value come from kwClock's current year, not from the application
    // date; for example, a current year of 2025 allows 2005 to 2026 and starts at 2025.
    m_rok = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxSP_ARROW_KEYS, 2005, rok + 1, rok, "wxSpinCtrl");
    grid->Add(m_rok, wxGBPosition(0, 1), wxGBSpan(1, 1), wxEXPAND);
    // A vertical sizer places its items across only; the toolkit refuses a vertical alignment.
    m_sizer->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);
}

ObdobiPage::~ObdobiPage() = default;

// Returns the field's current value, which the spin control keeps within its range.
int ObdobiPage::getRok() const { return m_rok->GetValue(); }
