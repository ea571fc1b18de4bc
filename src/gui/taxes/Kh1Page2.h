// The period page of the control statement's wizard: a month, a quarter or a range of days,
// and the day the statement is drawn up.
#pragma once

#include <wx/wizard.h>

class wxChoice;
class wxDateEvent;
class wxDatePickerCtrl;
class wxRadioButton;

class Kh1Page2 : public wxWizardPageSimple {
public:
    explicit Kh1Page2(wxWizard* wizard);

    wxDateTime vyhotoveni() const;
    // 0 month, 1 quarter, 2 range of days.
    int obdobi() const;
    int mesic() const;
    int ctvrtleti() const;
    int rok() const;
    wxDateTime start() const;
    wxDateTime end() const;

    void OnMesic(wxCommandEvent& event);
    void OnCtvrtleti(wxCommandEvent& event);
    void OnOddo(wxCommandEvent& event);
    void OnOd(wxDateEvent& event);
    void OnDo(wxDateEvent& event);

    wxRadioButton* m_mesicRadio;
    wxChoice* m_mesic;
    wxChoice* m_mesicRok;
    wxRadioButton* m_ctvrtletiRadio;
    wxChoice* m_ctvrtleti;
    wxChoice* m_ctvrtletiRok;
    wxRadioButton* m_oddoRadio;
    wxDatePickerCtrl* m_od;
    wxDatePickerCtrl* m_do;
    wxDatePickerCtrl* m_vyhotoveni;

private:
    void enable(int obdobi);
};
