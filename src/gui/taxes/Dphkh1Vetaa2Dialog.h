// The row of section A.2 of the control statement: a received supply whose tax the
// recipient declares, from a supplier named by country code and foreign VAT ID.
#pragma once

#include "gui/taxes/Dphkh1RadekDialog.h"

class Dphkh1Vetaa2Dialog : public Dphkh1RadekDialog {
public:
    enum { ID_ZAKLAD1 = 6467, ID_ZAKLAD2, ID_ZAKLAD3 };

    Dphkh1Vetaa2Dialog() = default;
    // year: the calendar year whose VAT rates give the tax of a base.
    Dphkh1Vetaa2Dialog(wxWindow* parent, const Veta& veta, int year);

protected:
    bool check() override;
    bool store() override;

private:
    wxTextCtrl* m_cEvidDd = nullptr;
    wxTextCtrl* m_kStat = nullptr;
    wxTextCtrl* m_vatidDod = nullptr;
    wxDatePickerCtrl* m_dppd = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Dphkh1Vetaa2Dialog);
};
