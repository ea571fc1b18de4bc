// The firm's mail-server settings and the default subject and text of an invoice
// e-mail. The password goes to the desktop keyring, never into the firm file; where no
// keyring answers the user is told it lasts only until the program ends.
#pragma once

#include <wx/panel.h>

#include <memory>

class kwSmtpFields;
class wxBoxSizer;
class wxTextCtrl;

class EmailPanel : public wxPanel {
public:
    explicit EmailPanel(wxWindow* parent);
    ~EmailPanel() override;

    bool TransferDataToWindow() override;
    // Stores every shown value; false (and the user told) when the file refused them.
    // Where the editor has an OK button the password goes to the keyring too.
    bool TransferDataFromWindow() override;
    // Puts the password into the keyring under the shown server and user; tells the user
    // once when no keyring takes it. False then.
    bool savePassword();

    kwSmtpFields& fields() { return *m_fields; }

private:
    void OnCommandEvent(wxCommandEvent& event);
    void OnSpinEvent(wxSpinEvent& event);
    void OnKeyFieldLeft(wxFocusEvent& event);
    bool storeRow();

    wxBoxSizer* m_sizer;
    std::unique_ptr<kwSmtpFields> m_fields;
    wxTextCtrl* m_subject;
    wxTextCtrl* m_text;
    // Each warning once per page, not at every keystroke.
    bool m_toldSaveFailed = false;
    bool m_toldNoKeyring = false;
};
