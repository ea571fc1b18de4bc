/*
 * Shows one spin control for the invoice payment term and stores the term both in the program's
 * settings and in the open year's row of the database. TransferDataToWindow loads the value from
 * the settings. TransferDataFromWindow and, where changes apply at once, every spin step both go
 * through SaveSplatnost.
 */
#include "gui/preferences/FakturacePanel.h"

#include "gui/kwDialogs.h"
#include "kwSettings.h"
#include "model/DbModel.h"

#include <wx/gbsizer.h>
#include <wx/preferences.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

FakturacePanel::FakturacePanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER) {
    m_sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxGridBagSizer(5, 5);
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Splatnost")), wxGBPosition(0, 0), wxDefaultSpan,
              wxALIGN_CENTER_VERTICAL);
    m_splatnost = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, 0, 100, 0, "splatnost");
    // This range replaces the 0 to 100 given at creation, so terms from 0 to 1000 days can be
    // entered.
    m_splatnost->SetRange(0, 1000);
    grid->Add(m_splatnost, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    m_sizer->Add(grid, 0, wxALL, 5);
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);

    // Where the editor has no OK button, every step of the control is stored at once.
    if (wxPreferencesEditor::ShouldApplyChangesImmediately())
        m_splatnost->Bind(wxEVT_SPINCTRL, &FakturacePanel::OnSplatnost, this);
}

bool FakturacePanel::TransferDataToWindow() {
    m_splatnost->SetValue(kwSettings::instance()->splatnost());
    return true;
}

bool FakturacePanel::TransferDataFromWindow() {
    // The event only fits SaveSplatnost's signature, which never reads it.
    wxSpinEvent event;
    return SaveSplatnost(event);
}

bool FakturacePanel::SaveSplatnost(wxSpinEvent&) {
    const int splatnost = m_splatnost->GetValue();
    // The settings take the value before the row is written, so after a failed write the running
    // program keeps the new term while the row keeps the old one.
    kwSettings::instance()->setSplatnost(splatnost);
    DbModel* model = DbModel::instance();
    if (model->editSettings(Settings(model->currentRok(), splatnost))) return true;
    kwDialogs::error(this, wxS("Splatnost se nepodařilo uložit."));
    return false;
}

void FakturacePanel::OnSplatnost(wxSpinEvent& event) { SaveSplatnost(event); }
