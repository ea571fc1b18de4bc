// Last page of the EC sales list wizard: how the list is handed in, its print and its
// export as an XML file.
#pragma once

#include <wx/wizard.h>

class DphshWizard;

class ShPage4 : public wxWizardPageSimple {
public:
    explicit ShPage4(wxWizard* wizard);

    void OnPrint(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);

private:
    DphshWizard* m_wizard;
    wxBoxSizer* m_sizer;
    wxButton* m_print;
    wxButton* m_export;

    wxDECLARE_EVENT_TABLE();
};
