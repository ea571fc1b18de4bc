// One outgoing e-mail: sender, one recipient, subject, plain-text body and files to
// attach. Finalize() builds its wire form (headers, then a multipart/mixed body) and
// the sender streams that out in UTF-8 chunks through HasMore/AsChar/Consume.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class wxEmailMessage {
public:
    wxEmailMessage() = default;
    virtual ~wxEmailMessage() = default;
    wxEmailMessage(const wxEmailMessage&) = delete;
    wxEmailMessage& operator=(const wxEmailMessage&) = delete;

    wxEmailMessage& SetFrom(const wxString& from);
    wxEmailMessage& SetTo(const wxString& to);
    wxEmailMessage& SetSubject(const wxString& subject);
    wxEmailMessage& SetMessage(const wxString& message);
    // Appends the path unless an equal path is already listed.
    wxEmailMessage& AddAttachment(const wxString& path);

    const wxString& GetFrom() const { return m_from; }
    const wxString& GetTo() const { return m_to; }
    const wxString& GetSubject() const { return m_subject; }
    const wxString& GetMessage() const { return m_message; }
    const wxArrayString& GetAttachments() const { return m_attachments; }
    // The bare address of the sender / recipient: the part in angle brackets, or the
    // whole text when it has none.
    wxString GetFromEmail() const;
    wxString GetToEmail() const;

    // Why this message must not be sent (a Czech sentence naming what is wrong), or empty
    // when it may be: a line break in an address or the subject would let the text add
    // header lines, and an address that is no single mailbox would reach the server as
    // more recipients or as parameters of its commands. A message goes to one recipient:
    // a recipient text with several addresses is refused as such.
    wxString Problem() const;
    // One bare address: a single "@" between a non-empty local part and domain, and no
    // blanks, brackets, quotes, commas, semicolons or control characters.
    static bool IsAddress(const wxString& address);
    // A bare address, or "Name <address>" with nothing after the bracket and a name that
    // separates no addresses (commas and semicolons only inside quotes).
    static bool IsMailbox(const wxString& text);

    // The complete wire form; every call takes a new date and a new Message-ID.
    wxString PayLoad() const;
    void DoAddAttachment(const wxString& path, wxString& payload) const;
    // A new Message-ID value, angle brackets included; unique per call.
    static wxString GenerateID();

    wxEmailMessage& Finalize();
    bool HasMore() const { return m_position < m_length; }
    size_t Len() const { return m_length; }
    size_t Position() const { return m_position; }
    const char* AsChar() const { return m_buffer.data() + m_position; }
    void Consume(unsigned long n) { m_position += n; }

    // Helpers of the wire form, public for their tests.
    // "Date: " line value in the RFC 5322 form, e.g. "Tue, 05 Mar 2024 09:07:03 +0100".
    static wxString FormatDate(const wxDateTime& moment);
    // A header text with non-ASCII characters as one RFC 2047 encoded word; a
    // "Name <address>" text keeps the address plain and encodes only the name.
    static wxString EncodeAddress(const wxString& address);
    static wxString EncodeWord(const wxString& text);
    // The MIME type an attached file is sent as: "application/pdf" for a PDF, else
    // "application/octet-stream".
    static wxString ContentType(const wxString& fileName);
    // "; name=value" for a header: printable ASCII as a quoted string, as it is; any
    // other value in the RFC 2231 form (UTF-8, percent-encoded), a long one in numbered
    // sections on lines of their own.
    static wxString MimeParameter(const wxString& name, const wxString& value);
    // Every line end (CR LF, lone LF or lone CR) as CR LF.
    static wxString ToCrLf(const wxString& text);

private:
    static wxString BareAddress(const wxString& text);

    wxString m_from;
    wxString m_to;
    wxString m_subject;
    wxString m_message;
    wxString m_payload;
    wxArrayString m_attachments;
    std::vector<char> m_buffer{'\0'};
    size_t m_position = 0;
    size_t m_length = 0;
};
