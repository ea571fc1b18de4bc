// The kind page of the control statement's wizard: regular, corrective or follow-up
// statement, and the reply to a call of the tax office.
#pragma once

#include <wx/wizard.h>

class Dphkh1Wizard;
class wxCheckBox;
class wxChoice;
class wxDatePickerCtrl;
class wxRadioButton;
class wxTextCtrl;

class Kh1Page3 : public wxWizardPageSimple {
public:
    Kh1Page3(Dphkh1Wizard* wizard);

    // "B" regular, "O" regular corrective, "N" follow-up, "E" follow-up corrective.
    wxString forma() const;
    wxDateTime dzjist() const;
    // The call's reference number, each part padded with zeroes; empty without a call.
    wxString cJedVyzvy() const;
    // "B" nil statement, "P" the last statement stands; empty for no quick reply.
    wxString vyzvaOdp() const;
    bool quickReply() const;

    void OnVyzva(wxCommandEvent& event);
    void OnRychla(wxCommandEvent& event);
    void OnVyzvaOdpoved(wxCommandEvent& event);

    wxRadioButton* m_forma[4];
    wxDatePickerCtrl* m_dzjist;
    wxCheckBox* m_vyzva;
    wxTextCtrl* m_cislo[5];
    wxCheckBox* m_rychla;
    wxChoice* m_odpoved;

private:
    Dphkh1Wizard* m_wizard;
};
