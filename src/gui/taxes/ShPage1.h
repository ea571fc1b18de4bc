// First page of the EC sales list wizard: the month or quarter and the date of filling in.
#pragma once

#include <wx/wizard.h>

class wxChoice;
class wxDatePickerCtrl;
class wxRadioButton;

class ShPage1 : public wxWizardPageSimple {
public:
    explicit ShPage1(wxWizard* parent);

    wxDateTime vyhotoveni() const;
    // 0 month, 1 quarter.
    int obdobi() const;
    int mesic() const;
    int ctvrtleti() const;
    int rok() const;
    wxDateTime start() const;
    wxDateTime end() const;

    void OnMesic(wxCommandEvent& event);
    void OnCtvrtleti(wxCommandEvent& event);
    void OnPriznani(wxCommandEvent& event);

private:
    wxBoxSizer* m_sizer;
    wxButton* m_priznani;
    wxRadioButton* m_mesicRadio;
    wxChoice* m_mesic;
    wxChoice* m_mesicRok;
    wxRadioButton* m_ctvrtletiRadio;
    wxChoice* m_ctvrtleti;
    wxChoice* m_ctvrtletiRok;
    wxDatePickerCtrl* m_vyhotoveni;

    wxDECLARE_EVENT_TABLE();
};
