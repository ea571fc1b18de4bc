// The wizard's page of the new firm's first accounting year.
#pragma once

#include <wx/wizard.h>

class wxBoxSizer;
class wxSpinCtrl;

class ObdobiPage : public wxWizardPageSimple {
public:
    // The year can be 2005 to next year and starts at this year.
    explicit ObdobiPage(wxWizard* parent);
    ~ObdobiPage() override;

    int getRok() const;

private:
    wxBoxSizer* m_sizer;
    wxSpinCtrl* m_rok;
};
