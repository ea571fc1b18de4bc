/*
 * Holds one outgoing message and turns it into its MIME wire form. The setters only record text.
 * Problem() is the gate a caller checks before sending: it refuses line breaks in headers and
 * anything but a single mailbox per address. PayLoad() writes the headers, an optional text/plain
 * part and one base64 part per readable attachment, all between fixed boundary lines. It encodes
 * non-ASCII header text as RFC 2047 words and file names as RFC 2231 parameters. Finalize()
 * freezes that text as NUL-terminated UTF-8 bytes and resets the read position; the sender then
 * pulls chunks with AsChar() and advances with Consume() until HasMore() is false.
 */
#include "mail/wxEmailMessage.h"

#include "kwClock.h"
#include "mail/wxEmailMessageID.h"

#include <wx/base64.h>
#include <wx/datetime.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <random>

namespace {
const char* const BOUNDARY = "pj+EhsWuSQJxx7pr";
const wchar_t ID_KEY = L'\x5A3C';
const char* const CRLF = "\r\n";

// Empty input gives an empty string without calling the encoder, so EncodeWord of an empty text
// yields an empty encoded word.
wxString base64(const std::string& bytes) {
    if (bytes.empty()) return wxString();
    return wxBase64Encode(bytes.data(), bytes.size());
}

bool hasLineBreak(const wxString& text) {
    return text.find('\r') != wxString::npos || text.find('\n') != wxString::npos;
}

bool isControl(wxUniChar c) {
    const unsigned int code = c.GetValue();
    // C0 controls and the C1 range 0x7F to 0x9F. Tab counts as a control here.
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// The name before "<address>": quoted it may hold anything but quotes and controls;
// plain it must not hold what separates addresses or quotes.
bool isDisplayName(const wxString& name) {
    // A quoted name needs both quotes and at least two characters. A lone " is therefore checked
    // as a plain name and refused.
    const bool quoted = name.length() >= 2 && name.StartsWith("\"") && name.EndsWith("\"");
    const wxString inner = quoted ? name.Mid(1, name.length() - 2) : name;
    for (wxUniChar c : inner) {
        if (isControl(c) || c == '"' || c == '\\' || c == '<' || c == '>') return false;
        if (!quoted && (c == ',' || c == ';')) return false;
    }
    return true;
}

bool isAscii(const wxString& text) {
    // Printable ASCII plus tab; anything else makes the text need encoding.
    for (wxUniChar c : text)
        if (c.GetValue() > 0x7E || (c.GetValue() < 0x20 && c != '\t')) return false;
    return true;
}

// More than one address in a recipient text: at least two of its pieces between commas
// or semicolons (outside quoted names) hold an at sign.
bool holdsSeveralAddresses(const wxString& text) {
    int withAt = 0;
    bool quoted = false;
    bool pieceHasAt = false;
    for (wxUniChar c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == ',' || c == ';')) {
            withAt += pieceHasAt ? 1 : 0;
            pieceHasAt = false;
        } else if (!quoted && c == '@') {
            pieceHasAt = true;
        }
    }
    return withAt + (pieceHasAt ? 1 : 0) > 1;
}

// Printable ASCII that a quoted parameter value carries as it is.
bool isPlainValue(const wxString& value) {
    for (wxUniChar c : value)
        if (c.GetValue() < 0x20 || c.GetValue() > 0x7E || c == '"' || c == '\\') return false;
    // An empty value is not plain, so it takes the RFC 2231 form and comes out as name*=UTF-8''.
    return !value.empty();
}

// One character of an RFC 2231 value: the attribute characters as they are, every
// other byte of its UTF-8 form as %XX.
wxString percentEncoded(wxUniChar c) {
    static const char* const KEPT = "!#$&+-.^_`{|}~";
    const unsigned int code = c.GetValue();
    // The range check keeps code 0 away from strchr, which would otherwise match the string's
    // terminator and keep a NUL. Space (0x20) falls outside the range and is encoded.
    if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
        (code >= '0' && code <= '9') ||
        (code > 0x20 && code < 0x7F && strchr(KEPT, static_cast<int>(code))))
        return wxString(c);
    // The buffer lives in the text it was converted from.
    const wxString character(c);
    const wxScopedCharBuffer utf8 = character.utf8_str();
    wxString encoded;
    // Example: č (U+010D) is C4 8D in UTF-8 and becomes %C4%8D; a space becomes %20.
    for (size_t i = 0; i < utf8.length(); ++i)
        encoded << wxString::Format("%%%02X", static_cast<unsigned char>(utf8.data()[i]));
    return encoded;
}

// Encoded characters per section of a long RFC 2231 value, so that every header line
// stays short.
const size_t SECTION_LENGTH = 60;
} // namespace

wxEmailMessage& wxEmailMessage::SetFrom(const wxString& from) {
    m_from = from;
    return *this;
}

wxEmailMessage& wxEmailMessage::SetTo(const wxString& to) {
    m_to = to;
    return *this;
}

wxEmailMessage& wxEmailMessage::SetSubject(const wxString& subject) {
    m_subject = subject;
    return *this;
}

wxEmailMessage& wxEmailMessage::SetMessage(const wxString& message) {
    m_message = message;
    return *this;
}

wxEmailMessage& wxEmailMessage::AddAttachment(const wxString& path) {
    // The comparison is case-sensitive, so paths that differ only in letter case are both kept.
    if (m_attachments.Index(path, true) == wxNOT_FOUND) m_attachments.Add(path);
    return *this;
}

wxString wxEmailMessage::BareAddress(const wxString& typed) {
    const wxString text = wxString(typed).Trim(true).Trim(false);
    const int open = text.Find('<');
    // Without '<' the whole trimmed text is the address. With '<' but no later '>', the result is
    // empty.
    if (open == wxNOT_FOUND) return text;
    const wxString rest = text.Mid(open + 1);
    const int close = rest.Find('>', true);
    if (close == wxNOT_FOUND) return wxString();
    return rest.Left(close);
}

bool wxEmailMessage::IsAddress(const wxString& address) {
    // Exactly one '@', neither first nor last: "@x", "a@" and "a@b@c" all fail.
    const int at = address.Find('@');
    if (at == wxNOT_FOUND || at == 0 || address.Find('@', true) != at ||
        static_cast<size_t>(at) + 1 == address.length())
        return false;
    for (wxUniChar c : address)
        if (isControl(c) || c == ' ' || c == '\t' || c == '<' || c == '>' || c == ',' || c == ';' ||
            c == '"' || c == '\\' || c == '(' || c == ')' || c == '[' || c == ']' || c == 0xA0)
            return false;
    return true;
}

bool wxEmailMessage::IsMailbox(const wxString& text) {
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    const int open = trimmed.Find('<');
    if (open == wxNOT_FOUND) return IsAddress(trimmed);
    // "Name <address>" and nothing after the bracket: a second address or parameters
    // after it would reach the headers or the server.
    if (!trimmed.EndsWith(">")) return false;
    const wxString name = trimmed.Left(open).Trim(true);
    // Length minus open minus 2 drops both brackets. Example: "Jan <a@b>" has length 9 and open 4,
    // so Mid(5, 3) is "a@b", and the name left of the bracket trims to "Jan".
    const wxString address = trimmed.Mid(open + 1, trimmed.length() - open - 2);
    return isDisplayName(name) && IsAddress(address);
}

wxString wxEmailMessage::GetFromEmail() const { return BareAddress(m_from); }
wxString wxEmailMessage::GetToEmail() const { return BareAddress(m_to); }

wxString wxEmailMessage::Problem() const {
    // Line breaks are checked first in all three fields, so the mailbox checks below never meet
    // them.
    if (hasLineBreak(m_from)) return wxS("Odesílatel nesmí obsahovat konec řádku.");
    if (hasLineBreak(m_to)) return wxS("Příjemce nesmí obsahovat konec řádku.");
    if (hasLineBreak(m_subject)) return wxS("Předmět nesmí obsahovat konec řádku.");
    if (!IsMailbox(m_from))
        return wxString::Format(wxS("Adresa odesílatele „%s“ není platná."), m_from);
    // Checked before IsMailbox, so a list of addresses is reported as a list rather than as merely
    // invalid.
    if (holdsSeveralAddresses(m_to))
        return wxString::Format(
            wxS("E-mail lze poslat jen jednomu příjemci, „%s“ obsahuje více adres."), m_to);
    if (!IsMailbox(m_to)) return wxString::Format(wxS("Adresa příjemce „%s“ není platná."), m_to);
    return wxString();
}

wxString wxEmailMessage::GenerateID() {
    // These statics are set on the first call and shared by every later call in the run. The
    // counter is atomic, so concurrent calls still draw different numbers.
    static const time_t starupTime = kwClock::now().GetTicks();
    static std::atomic<unsigned long> counter{0};
    static const unsigned long salt = std::random_device{}();
    const time_t now = kwClock::now().GetTicks();
    // Startup time and current time, both in seconds, joined and then scrambled into hex by
    // wxEmailMessageID.
    const wxString stamp = wxString::Format("%lld.%lld", static_cast<long long>(starupTime),
                                            static_cast<long long>(now));
    // The time stamp alone repeats within a second; the counter and the per-run
    // salt make every identifier of every run distinct.
    return wxS("<") + wxEmailMessageID(stamp).Encrypt(ID_KEY) +
           wxString::Format(".%lu.%08lx", ++counter, salt) + wxS("@wxmailer>");
}

wxString wxEmailMessage::FormatDate(const wxDateTime& moment) {
    // Fixed English names, so the locale never changes the header.
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const time_t ticks = moment.GetTicks();
    struct tm local {};
    localtime_r(&ticks, &local);
    // tm_gmtoff is in seconds east of UTC. Example: 3600 gives offset 60 and "+0100"; -16200 gives
    // -270, magnitude 270 and "-0430".
    const long offset = local.tm_gmtoff / 60;
    const long magnitude = offset < 0 ? -offset : offset;
    return wxString::Format("%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[local.tm_wday],
                            local.tm_mday, months[local.tm_mon], local.tm_year + 1900,
                            local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+',
                            magnitude / 60, magnitude % 60);
}

wxString wxEmailMessage::EncodeWord(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // The whole text becomes a single base64 word, even when it is plain ASCII; Subject always
    // goes out this way.
    return wxS("=?UTF-8?B?") + base64(std::string(utf8.data(), utf8.length())) + wxS("?=");
}

wxString wxEmailMessage::EncodeAddress(const wxString& address) {
    // Pure ASCII, tab allowed, passes through untouched.
    if (isAscii(address)) return address;
    const int open = address.Find('<');
    if (open == wxNOT_FOUND) return EncodeWord(address);
    wxString name = address.Left(open).Trim().Trim(false);
    if (name.length() >= 2 && name.StartsWith("\"") && name.EndsWith("\""))
        name = name.Mid(1, name.length() - 2);
    return EncodeWord(name) + wxS(" ") + address.Mid(open);
}

wxString wxEmailMessage::ContentType(const wxString& fileName) {
    // Only the extension is checked, in any letter case; the file content is never inspected.
    if (wxFileName(fileName).GetExt().Lower() == "pdf") return wxS("application/pdf");
    return wxS("application/octet-stream");
}

wxString wxEmailMessage::MimeParameter(const wxString& name, const wxString& value) {
    if (isPlainValue(value)) return "; " + name + "=\"" + value + "\"";
    const wxString charset = "UTF-8''";
    // The first section starts with the charset and an empty language (7 characters), so it holds
    // up to 53 encoded characters; later sections hold up to 60.
    wxArrayString sections(1, &charset);
    for (wxUniChar c : value) {
        const wxString encoded = percentEncoded(c);
        // A section ends between characters: readers decode each one on its own.
        if (sections.Last().length() + encoded.length() > SECTION_LENGTH) sections.Add(wxString());
        sections.Last() += encoded;
    }
    // A single section stays on the same line as name*=. Several sections become folded lines
    // name*0*=, name*1*= and so on, each after ";" CR LF and a space.
    if (sections.size() == 1) return "; " + name + "*=" + sections[0];
    wxString text;
    for (size_t i = 0; i < sections.size(); ++i)
        text << ";" << CRLF << " " << name << "*" << i << "*=" << sections[i];
    return text;
}

wxString wxEmailMessage::ToCrLf(const wxString& text) {
    wxString result;
    // Leaves room for about one extra CR per 20 characters.
    result.reserve(text.length() + text.length() / 20);
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c == '\r') {
            result += CRLF;
            // A CR followed by LF is one line end, so the LF is skipped. Example: "a\r\nb\nc\rd"
            // becomes a, b, c and d, each ended by CR LF.
            if (i + 1 < text.length() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            result += CRLF;
        } else {
            result += c;
        }
    }
    return result;
}

wxString wxEmailMessage::PayLoad() const {
    wxString payload;
    // Date and Message-ID are taken here, so every PayLoad() call gives different headers.
    payload << "Date: " << FormatDate(kwClock::now()) << CRLF;
    payload << "To: " << EncodeAddress(m_to) << CRLF;
    payload << "From: " << EncodeAddress(m_from) << CRLF;
    payload << "Message-ID: " << GenerateID() << CRLF;
    payload << "Subject: " << EncodeWord(m_subject) << CRLF;
    // Reply-To carries only the bare sender address, without the name.
    payload << "Reply-To: " << GetFromEmail() << CRLF;
    payload << "MIME-Version: 1.0" << CRLF;
    // The empty line written next ends the headers.
    payload << "Content-Type: multipart/mixed; boundary=\"" << BOUNDARY << "\"" << CRLF;
    payload << CRLF;
    // With an empty body the text part is left out, and the message holds only its attachments.
    if (!m_message.IsEmpty()) {
        payload << "--" << BOUNDARY << CRLF;
        payload << "Content-Type: text/plain; charset=\"utf-8\"" << CRLF;
        payload << "Content-Transfer-Encoding: 8bit" << CRLF;
        payload << CRLF;
        payload << ToCrLf(m_message) << CRLF;
    }
    for (const wxString& path : m_attachments)
        DoAddAttachment(path, payload);
    // The closing delimiter ends the multipart body.
    payload << "--" << BOUNDARY << "--" << CRLF;
    return payload;
}

void wxEmailMessage::DoAddAttachment(const wxString& path, wxString& payload) const {
    const wxFileName name(path);
    // A file that is missing, unopenable, empty or only partly read is skipped without an error,
    // and the message goes out without it.
    if (!name.IsOk() || !name.FileExists()) return;
    wxFFile file(path, "rb");
    if (!file.IsOpened()) return;
    const wxFileOffset size = file.Length();
    if (size <= 0) return;
    // The whole file is read into memory at once.
    std::string bytes(static_cast<size_t>(size), '\0');
    if (file.Read(&bytes[0], bytes.size()) != bytes.size()) return;
    const wxString encoded = base64(bytes);
    if (encoded.IsEmpty()) return;

    const wxString fileName = name.GetFullName();
    // Each part opens with CR LF before its delimiter line.
    payload << CRLF;
    payload << "--" << BOUNDARY << CRLF;
    payload << "Content-Type: " << ContentType(fileName) << MimeParameter("name", fileName) << CRLF;
    payload << "Content-Transfer-Encoding: base64 " << CRLF;
    payload << "Content-Disposition: attachment" << MimeParameter("filename", fileName) << CRLF;
    payload << CRLF;
    // Base64 lines of 72 characters stay within the 76-character MIME line limit.
    for (size_t i = 0; i < encoded.length(); i += 72)
        payload << encoded.Mid(i, 72) << CRLF;
}

wxEmailMessage& wxEmailMessage::Finalize() {
    m_payload = PayLoad();
    // m_buffer keeps the converted bytes plus a NUL, so AsChar() always points into a terminated
    // string.
    const wxScopedCharBuffer utf8 = m_payload.utf8_str();
    m_buffer.assign(utf8.data(), utf8.data() + utf8.length());
    m_buffer.push_back('\0');
    // The length excludes the NUL, so HasMore() turns false after the last real byte.
    m_length = utf8.length();
    // Resetting the position lets a repeated Finalize() restart the stream, with a fresh date and
    // ID.
    m_position = 0;
    return *this;
}
