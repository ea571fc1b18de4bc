// The row of section A.1 of the control statement: a supply under the reverse charge that
// the buyer declares (buyer's DIČ, tax document, DUZP, base, code of the subject of supply).
#pragma once

#include "gui/taxes/Dphkh1RadekDialog.h"

class Dphkh1Vetaa1Dialog : public Dphkh1RadekDialog {
public:
    Dphkh1Vetaa1Dialog() = default;
    Dphkh1Vetaa1Dialog(wxWindow* parent, const Veta& veta);

protected:
    bool check() override;
    bool store() override;

private:
    wxTextCtrl* m_cEvidDd = nullptr;
    wxChoice* m_kodPredPl = nullptr;
    wxTextCtrl* m_dicOdb = nullptr;
    wxDatePickerCtrl* m_duzp = nullptr;
    wxSpinCtrlDouble* m_zakl = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Dphkh1Vetaa1Dialog);
};
