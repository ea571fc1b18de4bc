// Second page of the EC sales list wizard: a regular list, or a follow-up list to one of
// the saved lists.
#pragma once

#include "model/AdminRecords.h"

#include <wx/wizard.h>

#include <vector>

class DphshWizard;
class wxChoice;
class wxRadioButton;

class ShPage2 : public wxWizardPageSimple {
public:
    explicit ShPage2(wxWizard* parent);

    // "R" regular, "N" follow-up.
    wxString forma() const;
    wxDateTime start() const;
    wxDateTime end() const;
    int ulozeneID() const;

    void OnPageChanging(wxWizardEvent& event);
    void OnRadne(wxCommandEvent& event);
    void OnNasledne(wxCommandEvent& event);

private:
    Ulozene selected() const;

    DphshWizard* m_wizard;
    wxBoxSizer* m_sizer;
    wxRadioButton* m_radne;
    wxRadioButton* m_nasledne;
    wxChoice* m_ulozene;
    // The saved list behind each item of the choice, in item order.
    std::vector<Ulozene> m_seznam;

    wxDECLARE_EVENT_TABLE();
};
