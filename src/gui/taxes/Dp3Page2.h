// The VAT return wizard's period page: month, quarter or range of dates, the day the return
// is made, the following year's period code, the coefficient of line 52 and the settlement
// coefficient of line 53.
#pragma once

#include <wx/wizard.h>

class Dphdp3Wizard;
class wxChoice;
class wxDatePickerCtrl;
class wxDateEvent;
class wxRadioButton;
class wxSpinCtrlDouble;

class Dp3Page2 : public wxWizardPageSimple {
public:
    explicit Dp3Page2(Dphdp3Wizard* wizard);

    wxDateTime vyhotoveni() const;
    int obdobi() const;
    int mesic() const;
    int ctvrtleti() const;
    int rok() const;
    wxDateTime start() const;
    wxDateTime end() const;
    wxString kodZo() const;
    double koefP20Nov() const;
    double koefP20Vypor() const { return m_koefP20Vypor; }
    double vyporOdp() const { return m_vyporOdp; }

    void OnMesic(wxCommandEvent& event);
    void OnMesicChoice(wxCommandEvent& event);
    void OnCtvrtleti(wxCommandEvent& event);
    void OnCtvrtletiChoice(wxCommandEvent& event);
    void OnOddo(wxCommandEvent& event);
    void OnOd(wxDateEvent& event);
    void OnDo(wxDateEvent& event);
    void OnKoefP20Vypor(wxCommandEvent& event);

private:
    void enableKonecRoku(bool enable);

    Dphdp3Wizard* m_wizard;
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
    wxSpinCtrlDouble* m_koef;
    wxChoice* m_kodZo;
    wxButton* m_vypocet;
    double m_koefP20Vypor;
    double m_vyporOdp;

    wxDECLARE_EVENT_TABLE();
};
