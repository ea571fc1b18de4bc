// The row of section B.2 of the control statement: a received document above the limit,
// or a correction of the deduction for an uncollectable receivable, with the supplier's DIČ
// and the mark that the deduction is claimed in a ratio.
#pragma once

#include "gui/taxes/Dphkh1NadLimitDialog.h"

class Dphkh1Vetab2Dialog : public Dphkh1NadLimitDialog {
public:
    enum { ID_ZAKLAD1 = 6478, ID_ZAKLAD2, ID_ZAKLAD3 };

    Dphkh1Vetab2Dialog() = default;
    // year: the calendar year whose VAT rates give the taxes; newLayout: the form of
    // periods after September 2019.
    Dphkh1Vetab2Dialog(wxWindow* parent, const Veta& veta, int year, bool newLayout);

protected:
    void storeKod() override;

private:
    wxCheckBox* m_pomer = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Dphkh1Vetab2Dialog);
};
