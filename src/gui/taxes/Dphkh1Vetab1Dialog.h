// The row of section B.1 of the control statement: a received supply under the reverse
// charge from a domestic supplier (DIČ, tax document, DUZP, the three rates, the code of the
// subject of supply).
#pragma once

#include "gui/taxes/Dphkh1RadekDialog.h"

class Dphkh1Vetab1Dialog : public Dphkh1RadekDialog {
public:
    enum { ID_ZAKLAD1 = 6475, ID_ZAKLAD2, ID_ZAKLAD3 };

    Dphkh1Vetab1Dialog() = default;
    // year: the calendar year whose VAT rates give the tax of a base.
    Dphkh1Vetab1Dialog(wxWindow* parent, const Veta& veta, int year);

protected:
    bool check() override;
    bool store() override;

private:
    wxTextCtrl* m_cEvidDd = nullptr;
    wxTextCtrl* m_dicDod = nullptr;
    wxChoice* m_kodPredPl = nullptr;
    wxDatePickerCtrl* m_duzp = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Dphkh1Vetab1Dialog);
};
