// The VAT return wizard's introduction, with the way to the taxpayer settings.
#pragma once

#include <wx/wizard.h>

class Dp3Page1 : public wxWizardPageSimple {
public:
    explicit Dp3Page1(wxWizard* wizard);
    void OnPriznani(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
