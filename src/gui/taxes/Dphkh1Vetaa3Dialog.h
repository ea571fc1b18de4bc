// The row of section A.3 of the control statement: a supply of investment gold. The customer
// is given either by country code and DIČ/VAT ID or, without one, by name and place of
// residence or seat, with the birth date of a natural person.
#pragma once

#include "gui/taxes/Dphkh1RadekDialog.h"

class wxCheckBox;

class Dphkh1Vetaa3Dialog : public Dphkh1RadekDialog {
public:
    enum { ID_DIC = 6470, ID_FYZICKA = 6471, ID_HODNOTA = 6467 };

    Dphkh1Vetaa3Dialog() = default;
    Dphkh1Vetaa3Dialog(wxWindow* parent, const Veta& veta);

    void OnDic(wxCommandEvent& event);
    void OnFyzicka(wxCommandEvent& event);

protected:
    bool check() override;
    bool store() override;

private:
    // Enables the fields of the customer mode the check boxes give.
    void enableMode();

    wxTextCtrl* m_cEvidDd = nullptr;
    wxTextCtrl* m_kStat = nullptr;
    wxTextCtrl* m_vatidOdb = nullptr;
    wxDatePickerCtrl* m_dup = nullptr;
    wxSpinCtrlDouble* m_osvPlneni = nullptr;
    wxCheckBox* m_sDic = nullptr;
    wxCheckBox* m_fyzicka = nullptr;
    wxDatePickerCtrl* m_dNarozeni = nullptr;
    wxTextCtrl* m_jmPrijmObch = nullptr;
    wxTextCtrl* m_mPobytuSidlo = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Dphkh1Vetaa3Dialog);
};
