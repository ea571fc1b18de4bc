// The row of section A.4 of the control statement: an issued document above the limit, or
// a correction for an uncollectable receivable, with the customer's DIČ and the supply
// regime (ordinary, § 89 travel services, § 90 used goods).
#pragma once

#include "gui/taxes/Dphkh1NadLimitDialog.h"

class Dphkh1Vetaa4Dialog : public Dphkh1NadLimitDialog {
public:
    enum { ID_ZAKLAD1 = 6472, ID_ZAKLAD2, ID_ZAKLAD3 };

    Dphkh1Vetaa4Dialog() = default;
    // year: the calendar year whose VAT rates give the taxes; newLayout: the form of
    // periods after September 2019.
    Dphkh1Vetaa4Dialog(wxWindow* parent, const Veta& veta, int year, bool newLayout);

protected:
    void storeKod() override;

private:
    wxChoice* m_kodRezimPl = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Dphkh1Vetaa4Dialog);
};
