// The rows of the mail-server settings (server, port, security, login, password,
// sender) that both the preferences page and the send-invoice dialog show, placed
// into the caller's grid. The password field is masked.
#pragma once

#include "model/AdminRecords.h"

class wxCheckBox;
class wxChoice;
class wxGridBagSizer;
class wxSpinCtrl;
class wxTextCtrl;
class wxWindow;

class kwSmtpFields {
public:
    // Adds the rows from firstRow down; nextRow() is the first row after them.
    kwSmtpFields(wxWindow* parent, wxGridBagSizer* grid, int firstRow);

    int nextRow() const { return m_nextRow; }
    // The message's rows at row and after it: "Předmět" and a multi-line "Text".
    struct Message {
        wxTextCtrl* subject;
        wxTextCtrl* text;
    };
    static Message addMessageRows(wxWindow* parent, wxGridBagSizer* grid, int row);
    // Shows server, port, security, login flag, user, password and sender.
    void fill(const Smtp& smtp);
    // The shown values on top of base (whose subject and text are kept).
    Smtp read(const Smtp& base) const;
    SmtpTls tls() const;
    // "smtps://host:port" for implicit TLS, otherwise "smtp://host:port".
    wxString url() const;

    wxTextCtrl* server() const { return m_server; }
    wxSpinCtrl* port() const { return m_port; }
    wxChoice* security() const { return m_security; }
    wxCheckBox* autentifikace() const { return m_autentifikace; }
    wxTextCtrl* username() const { return m_username; }
    wxTextCtrl* password() const { return m_password; }
    wxTextCtrl* sender() const { return m_sender; }

private:
    // User name and password only matter with a login.
    void enableLogin();

    wxTextCtrl* m_server;
    wxSpinCtrl* m_port;
    wxChoice* m_security;
    wxCheckBox* m_autentifikace;
    wxTextCtrl* m_username;
    wxTextCtrl* m_password;
    wxTextCtrl* m_sender;
    int m_nextRow;
};
