// One row of the EC sales list: customer's country and VAT number, kind of supply, number
// and value of the supplies, and whether the row cancels one of an earlier list. Works on
// its own copy of the row; the caller takes veta() after OK.
#pragma once

#include "model/TaxRecords.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class DphshVetarDialog : public wxDialog {
public:
    DphshVetarDialog();
    DphshVetarDialog(wxWindow* parent, const Veta& veta);

    Veta veta() const { return m_veta; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    wxBoxSizer* m_sizer = nullptr;
    Veta m_veta;
    wxTextCtrl* m_cVat = nullptr;
    wxChoice* m_kPlnEu = nullptr;
    wxTextCtrl* m_kStat = nullptr;
    wxCheckBox* m_kStorno = nullptr;
    wxTextCtrl* m_plnHodnota = nullptr;
    wxTextCtrl* m_plnPocet = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DphshVetarDialog);
    wxDECLARE_EVENT_TABLE();
};
