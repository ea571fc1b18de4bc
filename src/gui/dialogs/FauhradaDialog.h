// Enters one new payment method. After OK the method is stored and is the row with the
// largest id, which the document editors fetch with DbModel::getLastFaUhrada().
#pragma once

#include <wx/dialog.h>

class wxBoxSizer;
class wxCheckBox;
class wxTextCtrl;

class FauhradaDialog : public wxDialog {
public:
    FauhradaDialog();
    explicit FauhradaDialog(wxWindow* parent);

    // Refuses an empty text and one that is already a method, then stores the method.
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxTextCtrl* uhradaCtrl() const { return m_uhrada; }
    wxCheckBox* pokladnouCtrl() const { return m_pokladnou; }

private:
    wxBoxSizer* m_sizer;
    wxTextCtrl* m_uhrada;
    wxCheckBox* m_pokladnou;

    wxDECLARE_DYNAMIC_CLASS(FauhradaDialog);
    wxDECLARE_EVENT_TABLE();
};
