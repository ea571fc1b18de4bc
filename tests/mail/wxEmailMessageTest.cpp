// The wire form of a mail: headers, multipart body, attachments, and the stream the
// sender reads it from.
#include "mail/SmtpSink.h"

#include "kwClock.h"
#include "mail/wxEmailMessage.h"
#include "mail/wxEmailMessageID.h"

#include <wx/base64.h>
#include <wx/ffile.h>

#include <regex>
#include <set>

namespace {
// The boundary wxEmailMessage is expected to write. It is used to check Content-Type and to split
// the parts.
const std::string BOUNDARY = "pj+EhsWuSQJxx7pr";

// Each test gets a fresh private folder for attachment files, deleted recursively in TearDown.
class EmailMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = wxFileName::CreateTempFileName("rodo-msg");
        wxRemoveFile(dir);
        ASSERT_TRUE(wxFileName::Mkdir(dir, 0700));
    }
    void TearDown() override { wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE); }

    wxString write(const wxString& name, const std::string& bytes) {
        const wxString path = dir + "/" + name;
        wxFFile out(path, "wb");
        // Opening with "wb" creates the file even when nothing is written, which gives the
        // empty-attachment case its file.
        if (!bytes.empty()) out.Write(bytes.data(), bytes.size());
        return path;
    }
    // Finalize builds the wire form, and AsChar/Len read it from the stream position, which
    // Finalize rewinds to 0. Each call finalizes again, and that gives the message a new
    // Message-ID.
    static std::string wire(wxEmailMessage& message) {
        message.Finalize();
        return std::string(message.AsChar(), message.Len());
    }
    static std::string decodeWord(const std::string& word) { return mime::decodeWord(word); }

    wxString dir;
};
} // namespace

TEST_F(EmailMessageTest, WireFormHasHeadersTextPartAndAttachmentThatDecodesToTheFile) {
    std::string pdf = "%PDF-1.4\n";
    // 37 is odd, so i*37 % 256 runs through all 256 byte values, including NUL, CR and LF, in
    // every 256 steps. This proves the base64 round trip is binary-exact.
    for (int i = 0; i < 3000; ++i)
        pdf.push_back(static_cast<char>(i * 37 % 256));
    const wxString path = write(wxS("Faktura č. 1.pdf"), pdf);
    wxEmailMessage message;
    // The body has a line holding only "."; the check below shows the built form keeps it as is.
    message.SetFrom(wxS("Firma <ucetni@firma.cz>"))
        .SetTo("zakaznik@example.org")
        .SetSubject(wxS("Faktura FV0001 – říjen"))
        .SetMessage(wxS("Dobrý den,\nv příloze fakturu.\n.\nS pozdravem"))
        .AddAttachment(path);
    const std::string w = wire(message);

    EXPECT_EQ(mime::header(w, "To"), "zakaznik@example.org");
    EXPECT_EQ(mime::header(w, "From"), "Firma <ucetni@firma.cz>");
    // Reply-To is the bare address taken from From.
    EXPECT_EQ(mime::header(w, "Reply-To"), "ucetni@firma.cz");
    EXPECT_EQ(mime::header(w, "MIME-Version"), "1.0");
    EXPECT_EQ(mime::header(w, "Content-Type"), "multipart/mixed; boundary=\"" + BOUNDARY + "\"");
    EXPECT_EQ(decodeWord(mime::header(w, "Subject")), "Faktura FV0001 – říjen");
    EXPECT_TRUE(
        std::regex_match(mime::header(w, "Message-ID"), std::regex("<[0-9A-F.a-f]+@wxmailer>")))
        << mime::header(w, "Message-ID");

    const std::vector<std::string> parts = mime::parts(w, BOUNDARY);
    ASSERT_EQ(parts.size(), 2u);
    // rfind(x, 0) == 0 checks that the part starts with x.
    EXPECT_EQ(parts[0].rfind("Content-Type: text/plain; charset=\"utf-8\"\r\n"
                             "Content-Transfer-Encoding: 8bit\r\n\r\n",
                             0),
              0u)
        << parts[0];
    // Every line end of the text is CR LF on the wire.
    EXPECT_NE(parts[0].find("Dobrý den,\r\nv příloze fakturu.\r\n.\r\nS pozdravem"),
              std::string::npos);
    // A PDF goes as one, its Czech name in the RFC 2231 form.
    EXPECT_EQ(parts[1].rfind("Content-Type: application/pdf; name*=UTF-8''Faktura%20%C4%8D.%201.pdf"
                             "\r\n"
                             "Content-Transfer-Encoding: base64 \r\n"
                             "Content-Disposition: attachment; "
                             "filename*=UTF-8''Faktura%20%C4%8D.%201.pdf\r\n\r\n",
                             0),
              0u)
        << parts[1].substr(0, 300);
    EXPECT_EQ(mime::decodeBase64Body(parts[1]), pdf);
    // Base64 lines of 72 characters at most.
    const std::string body = parts[1].substr(parts[1].find("\r\n\r\n") + 4);
    size_t lineStart = 0;
    for (size_t end = body.find("\r\n"); end != std::string::npos;
         lineStart = end + 2, end = body.find("\r\n", lineStart))
        EXPECT_LE(end - lineStart, 72u);
    EXPECT_NE(w.find("\r\n--" + BOUNDARY + "--\r\n"), std::string::npos);
    // No bare LF anywhere on the wire.
    for (size_t i = 0; i < w.size(); ++i)
        if (w[i] == '\n') {
            ASSERT_EQ(w[i - 1], '\r') << "bare LF at byte " << i;
        }
}

// A file name reaches a strict reader whole: plain ASCII as a quoted string, anything
// else percent-encoded in UTF-8 (RFC 2231), a long name in sections that each end
// between two characters and stay short.
TEST_F(EmailMessageTest, AttachmentNamesAreAsciiQuotedOrRfc2231Encoded) {
    // ASCII names, even with spaces or parentheses, are quoted. Names with non-ASCII characters,
    // quotes or backslashes are percent-encoded. The last name is 17 ř characters plus .pdf, split
    // into sections *0* with 8 encoded characters and *1* with 9, each on its own folded line.
    struct Case {
        const wchar_t* name;
        const char* parameter;
    } cases[] = {
        {L"FV_2026_0001.pdf", "; filename=\"FV_2026_0001.pdf\""},
        {L"Faktura 7 (kopie).pdf", "; filename=\"Faktura 7 (kopie).pdf\""},
        {L"Faktura_\u010d_7.pdf", "; filename*=UTF-8''Faktura_%C4%8D_7.pdf"},
        {L"a\"b\\c.pdf", "; filename*=UTF-8''a%22b%5Cc.pdf"},
        {L"\u0159\u0159\u0159\u0159\u0159\u0159\u0159\u0159\u0159\u0159\u0159\u0159\u0159\u0159"
         L"\u0159"
         L"\u0159\u0159.pdf",
         ";\r\n filename*0*=UTF-8''%C5%99%C5%99%C5%99%C5%99%C5%99%C5%99%C5%99%C5%99;"
         "\r\n filename*1*=%C5%99%C5%99%C5%99%C5%99%C5%99%C5%99%C5%99%C5%99%C5%99.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.name).utf8_string());
        EXPECT_EQ(wxEmailMessage::MimeParameter("filename", c.name).utf8_string(), c.parameter);
    }

    // The type comes from the last extension only and ignores case.
    struct Type {
        const char* name;
        const char* type;
    } types[] = {
        {"FV0001.pdf", "application/pdf"},
        {"FV0001.PDF", "application/pdf"},
        {"FV0001.pdf.txt", "application/octet-stream"},
        {"FV0001", "application/octet-stream"},
    };
    for (const Type& t : types)
        EXPECT_EQ(wxEmailMessage::ContentType(t.name), t.type) << t.name;
}

TEST_F(EmailMessageTest, UnusableAttachmentsAreLeftOutAndDuplicatesAddedOnce) {
    const wxString good = write("a.pdf", "PDF");
    const wxString empty = write("empty.pdf", "");
    wxEmailMessage message;
    message.SetFrom("a@b.cz").SetTo("c@d.cz");
    // The second add of the same path is dropped, while A.pdf is a different path and is kept.
    // Missing and empty files stay in the list (4 entries) but are left out of the wire form,
    // which has one part.
    message.AddAttachment(good).AddAttachment(good).AddAttachment(dir + "/A.pdf");
    message.AddAttachment(empty).AddAttachment(dir + "/missing.pdf");
    EXPECT_EQ(message.GetAttachments().size(), 4u);
    const std::string w = wire(message);
    const std::vector<std::string> parts = mime::parts(w, BOUNDARY);
    ASSERT_EQ(parts.size(), 1u) << w;
    EXPECT_EQ(mime::decodeBase64Body(parts[0]), "PDF");

    wxEmailMessage bare;
    bare.SetFrom("a@b.cz").SetTo("c@d.cz");
    const std::string b = wire(bare);
    // With no text and no usable attachment, the closing delimiter comes straight after the header
    // block's blank line, and there is no text part.
    EXPECT_EQ(b.substr(b.find("\r\n\r\n")), "\r\n\r\n--" + BOUNDARY + "--\r\n");
}

TEST_F(EmailMessageTest, DateFollowsRfc5322AndMessageIdsAreUnique) {
    // 5 March 2024 09:07:03 in Prague is winter time, +0100.
    EXPECT_EQ(wxEmailMessage::FormatDate(wxDateTime(5, wxDateTime::Mar, 2024, 9, 7, 3)),
              "Tue, 05 Mar 2024 09:07:03 +0100");
    // A mid-year time gives +0200, so the offset follows the local zone's rule at that moment and
    // is not fixed.
    EXPECT_EQ(wxEmailMessage::FormatDate(wxDateTime(1, wxDateTime::Jul, 2026, 23, 59, 0)),
              "Wed, 01 Jul 2026 23:59:00 +0200");
    wxEmailMessage message;
    message.SetFrom("a@b.cz").SetTo("c@d.cz");
    const std::string date = mime::header(wire(message), "Date");
    // The seconds pattern allows up to 60, which covers a leap second.
    EXPECT_TRUE(std::regex_match(
        date, std::regex("(Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-3][0-9] [A-Z][a-z]{2} [0-9]{4} "
                         "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] [+-][0-9]{4}")))
        << date;
    // The mail is dated by the program's clock.
    kwClock::pin(wxDateTime(5, wxDateTime::Mar, 2024, 9, 7, 3));
    const std::string pinned = mime::header(wire(message), "Date");
    // The clock is unpinned right after its one use, so later code uses the real time.
    kwClock::unpin();
    EXPECT_EQ(pinned, "Tue, 05 Mar 2024 09:07:03 +0100");

    // Fifty generated IDs must all differ.
    std::set<wxString> ids;
    for (int i = 0; i < 50; ++i)
        ids.insert(wxEmailMessage::GenerateID());
    EXPECT_EQ(ids.size(), 50u);
    const std::string first = wire(message);
    const std::string second = wire(message);
    // Finalizing the same message again gives it a new Message-ID.
    EXPECT_NE(mime::header(first, "Message-ID"), mime::header(second, "Message-ID"));
}

TEST_F(EmailMessageTest, NonAsciiAddressesAreEncodedAndLineBreaksRefused) {
    wxEmailMessage message;
    message.SetFrom(wxS("Účetní Šťastná <ucetni@firma.cz>"))
        .SetTo(wxS("\"Jan Novák\" <jan@novak.cz>"));
    const std::string w = wire(message);
    const std::string from = mime::header(w, "From");
    // The guard keeps substr from throwing on a short value. The ASSERT stops the test before
    // decoding.
    ASSERT_EQ(from.size() > 17 ? from.substr(from.size() - 17) : from, "<ucetni@firma.cz>");
    // The display name is the encoded word before the first space.
    EXPECT_EQ(decodeWord(from.substr(0, from.find(' '))), "Účetní Šťastná");
    const std::string to = mime::header(w, "To");
    // The quotes around the display name are not part of the decoded name.
    EXPECT_EQ(decodeWord(to.substr(0, to.find(' '))), "Jan Novák");
    for (unsigned char c : mime::headers(w))
        EXPECT_LT(c, 0x80) << "raw 8-bit byte in a header";
    EXPECT_TRUE(message.Problem().IsEmpty());

    struct Case {
        const char* from;
        const char* to;
        const char* subject;
    } cases[] = {
        {"a@b.cz\r\nBcc: x@y.cz", "c@d.cz", "S"},
        {"a@b.cz", "c@d.cz\nBcc: x@y.cz", "S"},
        {"a@b.cz", "c@d.cz", "Faktura\r\nBcc: x@y.cz"},
        {"a@b.cz", "c@d.cz", "Faktura\rX"},
        {"bez zavináče", "c@d.cz", "S"},
        {"a@b.cz", "Jan <", "S"},
    };
    // A CR, LF or CRLF in From, To or Subject, a From without @, or an unclosed angle bracket must
    // each set Problem, without calling Finalize.
    for (const Case& c : cases) {
        wxEmailMessage bad;
        bad.SetFrom(wxString::FromUTF8(c.from)).SetTo(c.to).SetSubject(c.subject);
        EXPECT_FALSE(bad.Problem().IsEmpty()) << c.from << " / " << c.to << " / " << c.subject;
    }
}

TEST_F(EmailMessageTest, BareAddressesAndStreaming) {
    wxEmailMessage message;
    message.SetFrom("Jan <jan@x.cz>").SetTo("plain@x.cz");
    // The address inside angle brackets is extracted, and a bare address is returned as it is. An
    // unclosed bracket gives an empty address.
    EXPECT_EQ(message.GetFromEmail(), "jan@x.cz");
    EXPECT_EQ(message.GetToEmail(), "plain@x.cz");
    message.SetTo("Jan <jan@x.cz");
    EXPECT_EQ(message.GetToEmail(), "");

    EXPECT_FALSE(message.HasMore()) << "nothing to stream before Finalize";
    message.SetTo("c@d.cz").Finalize();
    const size_t length = message.Len();
    std::string taken;
    while (message.HasMore()) {
        // The stream is read in steps of at most 100 bytes. With Len 250, the steps are 100, 100
        // and 50, and Consume advances Position each time.
        const size_t n = std::min<size_t>(100, length - message.Position());
        taken.append(message.AsChar(), n);
        message.Consume(n);
    }
    EXPECT_EQ(taken.size(), length);
    // Once everything is consumed, AsChar points at a terminating NUL.
    EXPECT_EQ(*message.AsChar(), '\0');
    // Finalizing again rewinds the stream to position 0.
    message.Finalize();
    EXPECT_TRUE(message.HasMore());
    EXPECT_EQ(message.Position(), 0u);
}

TEST(EmailMessageIdTest, ScrambleIsFourHexDigitsPerCharacterAndReversible) {
    const wxEmailMessageID id(wxS("1700000000.1700000001"));
    const wxString scrambled = id.Encrypt(L'\x5A3C');
    // The ID has 21 characters, and each becomes 4 hex digits, so 84. Decrypt with the same key
    // restores it.
    EXPECT_EQ(scrambled.length(), 21u * 4);
    EXPECT_EQ(wxEmailMessageID(scrambled).Decrypt(L'\x5A3C'), wxS("1700000000.1700000001"));
    // Each UTF-16 unit becomes 4 uppercase hex digits: A is 0041 and č is 010D.
    EXPECT_EQ(id.toHexString(wxS("A\u010D")), "0041010D");
    // The incomplete trailing group "00" adds nothing to the result.
    EXPECT_EQ(id.fromHexString("0041010D00"), wxS("A\u010D"));
}
