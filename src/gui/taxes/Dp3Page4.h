// The VAT return wizard's last page: print preview and XML export of the return.
#pragma once

#include <wx/wizard.h>

class Dphdp3Wizard;

class Dp3Page4 : public wxWizardPageSimple {
public:
    explicit Dp3Page4(Dphdp3Wizard* wizard);
    void OnPrint(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    // Computes the return and writes it to the path; a failure is shown and answers false.
    bool exportTo(wxString path);

private:
    Dphdp3Wizard* m_wizard;
    wxDECLARE_EVENT_TABLE();
};
