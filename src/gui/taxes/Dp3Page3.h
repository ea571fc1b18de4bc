// The VAT return wizard's kind page: regular, regular corrective, supplementary or
// supplementary corrective return, and for a supplementary one the saved return it amends,
// the day its reasons were found and the reasons.
#pragma once

#include "model/AdminRecords.h"

#include <wx/wizard.h>

#include <vector>

class Dphdp3Wizard;
class wxChoice;
class wxDatePickerCtrl;
class wxRadioButton;
class wxTextCtrl;

class Dp3Page3 : public wxWizardPageSimple {
public:
    explicit Dp3Page3(Dphdp3Wizard* wizard);

    wxString forma() const;
    wxDateTime start() const;
    wxDateTime end() const;
    int ulozeneID() const;
    wxDateTime dzjist() const;
    wxString duvod() const;
    // The saved return chosen as the one amended; the empty Ulozene when none is.
    Ulozene ulozene() const;

    // Lists the saved regular and corrective returns of the period page's year again; the
    // supplementary kinds are offered only while one of them is chosen. The chosen return
    // stays chosen while it is listed; otherwise the first one is.
    void refill();

    void OnRadne(wxCommandEvent& event);
    void OnDodatecne(wxCommandEvent& event);

private:
    void enableDodatecne(bool enable);

    Dphdp3Wizard* m_wizard;
    wxRadioButton* m_radne;
    wxRadioButton* m_opravne;
    wxRadioButton* m_dodatecne;
    wxRadioButton* m_dodatecneOpravne;
    wxChoice* m_ulozene;
    std::vector<Ulozene> m_ulozeneRows;
    wxDatePickerCtrl* m_dzjist;
    wxTextCtrl* m_duvod;

    wxDECLARE_EVENT_TABLE();
};
