// The application date: the working "today" of new documents, overdue marks
// and the status bar, chosen within the current accounting year.
#pragma once

#include <wx/datectrl.h>
#include <wx/dialog.h>

class DatumDialog : public wxDialog {
public:
    DatumDialog();
    explicit DatumDialog(wxWindow* parent);

    wxDatePickerCtrl* picker() const { return m_datum; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    wxBoxSizer* m_sizer;
    wxDatePickerCtrl* m_datum;

    wxDECLARE_DYNAMIC_CLASS(DatumDialog);
    wxDECLARE_EVENT_TABLE();
};
