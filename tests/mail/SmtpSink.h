// A local SMTP server for the mail tests: Debian's aiosmtpd on 127.0.0.1 with a port
// that was free, plain, with STARTTLS or with implicit TLS, keeping what it receives
// in a folder. TestCa makes the certificates: a test authority, a server certificate
// it signed for 127.0.0.1, and a self-signed one nobody trusts.
#pragma once

#include "support/TestSupport.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <string>

class TestCa {
public:
    // Made once per test program, in a temporary folder.
    static const TestCa& instance();

    bool ok() const { return m_ok; }
    wxString caFile() const { return m_dir + "/ca.pem"; }
    wxString serverCert() const { return m_dir + "/server.pem"; }
    wxString serverKey() const { return m_dir + "/server.key"; }
    wxString untrustedCert() const { return m_dir + "/selfsigned.pem"; }
    wxString untrustedKey() const { return m_dir + "/selfsigned.key"; }

private:
    TestCa();
    wxString m_dir;
    bool m_ok = false;
};

class SmtpSink {
public:
    enum Mode { PLAIN, STARTTLS, SMTPS };

    SmtpSink() = default;
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;
    ~SmtpSink() { stop(); }

    // False when the server did not come up. cert/key are used by the TLS modes.
    bool start(Mode mode = PLAIN, const wxString& cert = wxString(),
               const wxString& key = wxString());
    void stop();

    int port() const { return m_port; }
    // "smtp://127.0.0.1:<port>" or "smtps://..." for the implicit-TLS sink.
    wxString url() const;

    // The messages received so far, in order, as raw bytes.
    std::vector<std::string> messages() const;
    // The envelope (JSON: from, to) of the n-th message.
    std::string envelope(size_t n) const;
    // How many times a client greeted the server (EHLO): each connection greets at least
    // once, so 0 means nothing has reached the server.
    size_t greetings() const;

private:
    wxString m_dir;
    Mode m_mode = PLAIN;
    int m_port = 0;
    int m_pid = 0;
};

// MIME helpers of the tests.
namespace mime {
// The header block (before the first empty line).
std::string headers(const std::string& message);
// The value of a header (without its name), empty when missing.
std::string header(const std::string& message, const std::string& name);
// The body parts between the boundary lines, each with its own headers.
std::vector<std::string> parts(const std::string& message, const std::string& boundary);
// The decoded bytes of a base64 part body (line breaks skipped).
std::string decodeBase64Body(const std::string& part);
// The bytes of one RFC 2047 "=?UTF-8?B?...?=" word; a marker text for anything else.
std::string decodeWord(const std::string& word);
std::string readFile(const wxString& path);

// An attachment as a strict mail reader (Python's email.policy.strict) finds it.
struct StrictAttachment {
    std::string contentType;
    std::string fileName; // UTF-8
    std::string encoding;
    int headerDefects = 0;
    std::string content;
};
// The Python that reads mails strictly; empty when the machine has none.
wxString strictReader();
// The attachments of a message read by strictmail.py; false, with the reader's
// complaint in error, when it refused the message.
bool readStrictly(const std::string& message, std::vector<StrictAttachment>& attachments,
                  std::string& error);
} // namespace mime
