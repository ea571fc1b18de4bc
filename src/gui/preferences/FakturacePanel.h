// The default payment term of invoices, in days, for the open accounting year.
#pragma once

#include <wx/panel.h>

class wxBoxSizer;
class wxSpinCtrl;
class wxSpinEvent;

class FakturacePanel : public wxPanel {
public:
    explicit FakturacePanel(wxWindow* parent);

    bool TransferDataToWindow() override;
    // False when the open year's row could not be written.
    bool TransferDataFromWindow() override;

    // Sets the running program's term, then the open year's row; tells the user when the
    // row could not be written.
    bool SaveSplatnost(wxSpinEvent& event);

private:
    void OnSplatnost(wxSpinEvent& event);

    wxSpinCtrl* m_splatnost;
    wxBoxSizer* m_sizer;
};
