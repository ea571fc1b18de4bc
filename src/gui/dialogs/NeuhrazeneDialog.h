// Every document that still waits for payment: the invoices above, the receivables and
// liabilities below. Activating a row pays its document.
#pragma once

#include <wx/dialog.h>

class FaPage;
class ZpPage;
class wxBoxSizer;

class NeuhrazeneDialog : public wxDialog {
public:
    NeuhrazeneDialog();
    explicit NeuhrazeneDialog(wxWindow* parent);

    FaPage* faPage() const { return m_faPage; }
    ZpPage* zpPage() const { return m_zpPage; }

    void OnOk(wxCommandEvent& event);

private:
    wxBoxSizer* m_sizer;
    FaPage* m_faPage;
    ZpPage* m_zpPage;

    wxDECLARE_DYNAMIC_CLASS(NeuhrazeneDialog);
    wxDECLARE_EVENT_TABLE();
};
