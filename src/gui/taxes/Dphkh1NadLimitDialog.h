// What the rows of sections A.4 and B.2 of the control statement share: documents above
// the limit, one per row, with the counterparty's DIČ, the three rates and the mark of a
// correction for an uncollectable receivable. Bases may be negative; the amounts of a
// correction row are stored with a minus sign, and the taxes are computed afresh from the
// bases at every OK.
#pragma once

#include "gui/taxes/Dphkh1RadekDialog.h"

class wxCheckBox;

class Dphkh1NadLimitDialog : public Dphkh1RadekDialog {
public:
    // The sign of a row's stored amounts: -1 for a correction ("P" or "A"), 1 for "N".
    static double znamenko(const wxString& zdph44);

protected:
    Dphkh1NadLimitDialog() = default;
    // dic: "dic_odb" or "dic_dod"; dicLabel its label; firstId the id of base 1;
    // newLayout: periods after September 2019 choose the correction among N, P and A, older
    // ones only tick the mark of § 44.
    Dphkh1NadLimitDialog(wxWindow* parent, const wxString& section, const Veta& veta, int year,
                         bool newLayout, const char* dic, const wxString& dicLabel, int firstId);

    // The correction mark's row (after the section's own control of row 9); itemP: the
    // text of the correction "P" in the section's wording.
    void addOprava(const wxString& itemP);
    bool check() override;
    bool store() override;
    // The correction mark the dialog opens with: the row's, as far as the form offers it.
    wxString oznaceni() const;
    // The section's own code (regime or ratio), written last.
    virtual void storeKod() = 0;

    const char* m_dicName = nullptr;
    wxString m_dicLabel;
    bool m_newLayout = false;
    wxTextCtrl* m_cEvidDd = nullptr;
    wxTextCtrl* m_dic = nullptr;
    wxDatePickerCtrl* m_dppd = nullptr;
    wxCheckBox* m_zdph44 = nullptr;
    wxChoice* m_oprava = nullptr;

    wxDECLARE_ABSTRACT_CLASS(Dphkh1NadLimitDialog);
};
