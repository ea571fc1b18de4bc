// The backup offer when the program closes and the last backup is getting old.
#pragma once

#include <wx/dialog.h>

class wxBoxSizer;

class ZalohaDialog : public wxDialog {
public:
    ZalohaDialog();
    explicit ZalohaDialog(wxWindow* parent);

    // Whole calendar days from the last backup to today; 0 when there was none.
    static int dnyOdZalohy();

    // Backs up (the outcome is reported by its own message) and ends with wxID_OK.
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    wxBoxSizer* m_sizer;

    wxDECLARE_DYNAMIC_CLASS(ZalohaDialog);
    wxDECLARE_EVENT_TABLE();
};
