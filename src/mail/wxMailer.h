// Delivers one finalized wxEmailMessage to its recipient over SMTP through libcurl.
// "smtps://" URLs use implicit TLS; with TLS on, an "smtp://" URL must switch to TLS
// with STARTTLS or the send fails. Certificates are always verified. The mailer shows
// nothing: a failed send leaves a Czech description in LastError().
#pragma once

#include <wx/string.h>

#include <cstddef>

class wxEmailMessage;

// libcurl's read callback: hands out the message's next bytes; 0 ends the data.
size_t payload_source(void* buffer, size_t size, size_t count, void* message);

class wxMailer {
public:
    wxMailer(const wxString& userName, const wxString& password, const wxString& url,
             bool authenticate, bool tls);
    virtual ~wxMailer();
    wxMailer(const wxMailer&) = delete;
    wxMailer& operator=(const wxMailer&) = delete;

    // True when the server accepted the mail. The message must be finalized.
    bool Send(wxEmailMessage& message);
    const wxString& LastError() const { return m_error; }

    // Trust these certificates (a PEM file) instead of the system's; empty = system.
    void SetCaFile(const wxString& path) { m_caFile = path; }

private:
    // A Czech sentence for a failed transfer; reply is the server's last reply code.
    wxString describe(int code, long reply) const;

    wxString m_userName;
    wxString m_password;
    wxString m_url;
    bool m_authenticate;
    bool m_tls;
    wxString m_caFile;
    wxString m_error;
};
