// Sending through a local SMTP server: plain, STARTTLS and implicit TLS against a
// test authority, and the refusals a user must be told about.
#include "mail/SmtpSink.h"

#include "mail/wxEmailMessage.h"
#include "mail/wxMailer.h"

#include <fcntl.h>
#include <unistd.h>

namespace {
// Multipart boundary the tests split a received message on; the attachment test expects exactly
// two parts from it, so it has to match the boundary the sent message carries.
const std::string BOUNDARY = "pj+EhsWuSQJxx7pr";

// Fixture shared by every mail test: SetUp stops each test at once when the test authority is
// missing, because the TLS cases need its certificate and CA files, and fill gives every message
// the same sender, recipient, subject and body.
class MailerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs against certificate files
        // that were never written.
        ASSERT_TRUE(TestCa::instance().ok()) << "openssl could not make the test CA";
    }

    // The setters chain, and Finalize runs only after all fields and the optional attachment are
    // set; an empty path adds no attachment.
    static void fill(wxEmailMessage& message, const wxString& attachment = wxString()) {
        message.SetFrom(wxS("Firma s.r.o. <ucetni@firma.cz>"))
            .SetTo(wxS("Jan Novák <jan@novak.cz>"))
            .SetSubject(wxS("Faktura FV0001"))
            .SetMessage(wxS("Dobrý den"));
        if (!attachment.IsEmpty()) message.AddAttachment(attachment);
        message.Finalize();
    }
};
} // namespace

// The sender and recipient are given with display names, yet the envelope must carry only the bare
// addresses, and a 200,000-byte binary attachment must come back byte for byte.
TEST_F(MailerTest, PlainSmtpDeliversToTheBareAddressWithTheMessageIntact) {
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    const wxString pdf = wxFileName::CreateTempFileName("rodo-pdf");
    std::string bytes = "%PDF-1.4 binary:";
    // Bytes cycle through 0 to 250 (i % 251), so zero, CR, LF and high bytes all occur many times,
    // which any text-mode or line-based handling of the attachment would damage.
    for (int i = 0; i < 200000; ++i)
        bytes.push_back(static_cast<char>(i % 251));
    {
        wxFFile out(pdf, "wb");
        out.Write(bytes.data(), bytes.size());
    }
    wxEmailMessage message;
    fill(message, pdf);
    // Empty login and the last two flags false: the plain sink is accepted here, while the TLS
    // tests pass true as the fifth argument.
    wxMailer mailer("", "", sink.url(), false, false);
    ASSERT_TRUE(mailer.Send(message)) << mailer.LastError();
    wxRemoveFile(pdf);

    const std::vector<std::string> got = sink.messages();
    ASSERT_EQ(got.size(), 1u);
    // The envelope is searched as text, so these checks depend on the sink's exact quoting and
    // spacing of its from and to fields.
    const std::string envelope = sink.envelope(0);
    EXPECT_NE(envelope.find("\"from\": \"ucetni@firma.cz\""), std::string::npos) << envelope;
    EXPECT_NE(envelope.find("\"to\": [\"jan@novak.cz\"]"), std::string::npos) << envelope;
    // With two parts, parts[0] is the text body and parts[1] the attachment, whose base64 body
    // must decode to the original bytes.
    const std::vector<std::string> parts = mime::parts(got[0], BOUNDARY);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(mime::decodeBase64Body(parts[1]), bytes);
    // The message data went out once: a second send without Finalize has nothing left.
    EXPECT_FALSE(message.HasMore());
}

// Both encrypted modes must deliver once the mailer trusts the test authority; each mode gets a
// fresh sink so a message count of one belongs to that mode alone.
TEST_F(MailerTest, StartTlsAndImplicitTlsWithATrustedCertificate) {
    const TestCa& ca = TestCa::instance();
    // STARTTLS upgrades a plain connection after the greeting; SMTPS speaks TLS from the first
    // byte.
    for (SmtpSink::Mode mode : {SmtpSink::STARTTLS, SmtpSink::SMTPS}) {
        SmtpSink sink;
        ASSERT_TRUE(sink.start(mode, ca.serverCert(), ca.serverKey()));
        wxEmailMessage message;
        fill(message);
        wxMailer mailer("", "", sink.url(), false, true);
        // Without this CA file the mailer would ask the system's authorities, which refuse the
        // test certificate, as the last refusal case below shows.
        mailer.SetCaFile(ca.caFile());
        EXPECT_TRUE(mailer.Send(message)) << mode << ": " << mailer.LastError();
        EXPECT_EQ(sink.messages().size(), 1u) << mode;
    }
}

TEST_F(MailerTest, UntrustedCertificateIsRefusedWithACzechMessage) {
    const TestCa& ca = TestCa::instance();
    // Each case pairs the certificate the sink presents with the CA file the mailer is told to
    // trust.
    struct Case {
        SmtpSink::Mode mode;
        wxString cert, key, trusted;
    } cases[] = {
        // A self-signed server certificate.
        {SmtpSink::STARTTLS, ca.untrustedCert(), ca.untrustedKey(), ca.caFile()},
        {SmtpSink::SMTPS, ca.untrustedCert(), ca.untrustedKey(), ca.caFile()},
        // The test authority's certificate, but the system's authorities are asked.
        {SmtpSink::SMTPS, ca.serverCert(), ca.serverKey(), wxString()},
    };
    for (const Case& c : cases) {
        SmtpSink sink;
        ASSERT_TRUE(sink.start(c.mode, c.cert, c.key));
        wxEmailMessage message;
        fill(message);
        wxMailer mailer("", "", sink.url(), false, true);
        mailer.SetCaFile(c.trusted);
        EXPECT_FALSE(mailer.Send(message));
        // One message covers both an untrusted issuer and a certificate that does not match the
        // server, so the user is not told which of the two it was.
        EXPECT_EQ(mailer.LastError(),
                  wxS("Certifikát poštovního serveru není důvěryhodný nebo nepatří k jeho adrese, "
                      "spojení bylo odmítnuto."));
        // An empty sink shows the refusal came before any message data was handed over.
        EXPECT_TRUE(sink.messages().empty());
    }
}

// The mailer is told to require encryption, but the sink is started plain and offers no STARTTLS;
// the mailer must give up instead of falling back to plain text with the login.
TEST_F(MailerTest, StartTlsAskedForButNotOfferedSendsNothing) {
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    wxEmailMessage message;
    fill(message);
    wxMailer mailer("user", "secret", sink.url(), true, true);
    EXPECT_FALSE(mailer.Send(message));
    EXPECT_EQ(mailer.LastError(),
              wxS("Poštovní server nenabízí šifrované spojení (STARTTLS), e-mail nebyl odeslán."));
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(MailerTest, FailuresAreDescribedInCzechAndNothingIsTracedToStandardError) {
    // stderr goes to a file while the sender works: libcurl's protocol trace (with the
    // login in it) would land there.
    const wxString trace = wxFileName::CreateTempFileName("rodo-trace");
    // Flushing first sends anything already buffered to the real stderr before descriptor 2 is
    // redirected.
    fflush(stderr);
    // A copy of the real stderr, kept so it can be put back once both sends are done.
    const int saved = dup(2);
    // No O_CREAT is needed because CreateTempFileName has already created the file; O_TRUNC
    // empties it.
    const int fd = open(trace.fn_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    // From here fd 2 writes into the file; the opened descriptor can be closed because dup2 made
    // its own.
    dup2(fd, 2);
    close(fd);

    SmtpSink sink;
    // The result is checked only after stderr is restored, so a failing assertion's text is not
    // lost into the trace file.
    const bool started = sink.start();
    wxEmailMessage message;
    fill(message);
    wxMailer withLogin("ucetni", "Tajne-Heslo-42", sink.url(), true, false);
    const bool sent = started && withLogin.Send(message);
    // The port is read before stop, so the second mailer aims at a port nothing listens on any
    // more.
    const int closedPort = sink.port();
    sink.stop();
    wxEmailMessage again;
    fill(again);
    wxMailer refused("ucetni", "Tajne-Heslo-42",
                     wxString::Format("smtp://127.0.0.1:%d", closedPort), true, false);
    const bool sentToNobody = refused.Send(again);

    // Flush and restore stderr before any assertion, so every later failure message reaches the
    // console.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    ASSERT_TRUE(started);
    EXPECT_TRUE(sent) << withLogin.LastError();
    EXPECT_FALSE(sentToNobody);
    EXPECT_EQ(refused.LastError(), wxS("K poštovnímu serveru se nepodařilo připojit."));
    const std::string written = mime::readFile(trace);
    wxRemoveFile(trace);
    // None of the password, the login command or the greeting may appear, which shows no protocol
    // trace was written at all.
    EXPECT_EQ(written.find("Tajne-Heslo-42"), std::string::npos);
    EXPECT_EQ(written.find("AUTH"), std::string::npos);
    EXPECT_EQ(written.find("EHLO"), std::string::npos) << written;

    // The URL points at port 1 where no sink was started, yet the error must be the subject one,
    // so the line break is refused before any connection is tried.
    wxEmailMessage injected;
    injected.SetFrom("a@b.cz").SetTo("c@d.cz").SetSubject("X\r\nBcc: e@f.cz").Finalize();
    wxMailer mailer("", "", "smtp://127.0.0.1:1", false, false);
    EXPECT_FALSE(mailer.Send(injected));
    EXPECT_EQ(mailer.LastError(), wxS("Předmět nesmí obsahovat konec řádku."));
}

// An address is one mailbox or nothing is sent: extra parameters after a recipient, a
// second address in one field or a sender that is no address are refused, naming it,
// before the server is even greeted; sound addresses still go, to the bare address.
TEST_F(MailerTest, AddressThatIsNoSingleMailboxIsRefusedBeforeTheServerHearsOfIt) {
    struct Case {
        const char* from;
        const char* to;
        bool sent;
        const char* told; // the refusal, or the envelope's recipient when sent
    };
    // The last three cases are the accepted forms: a display name with surrounding spaces and a
    // quoted name containing a comma are both reduced to the bare address, while the same comma
    // unquoted is refused.
    const Case cases[] = {
        {"ucetni@firma.cz", "a@b.cz> NOTIFY=SUCCESS ORCPT=rfc822;evil@x.cz", false,
         "E-mail lze poslat jen jednomu příjemci, „a@b.cz> NOTIFY=SUCCESS "
         "ORCPT=rfc822;evil@x.cz“ obsahuje více adres."},
        {"ucetni@firma.cz", "Jan <a@b.cz> NOTIFY=SUCCESS", false,
         "Adresa příjemce „Jan <a@b.cz> NOTIFY=SUCCESS“ není platná."},
        {"ucetni@firma.cz", "a@b.cz, evil@x.cz", false,
         "E-mail lze poslat jen jednomu příjemci, „a@b.cz, evil@x.cz“ obsahuje více adres."},
        {"ucetni@firma.cz", "Jan <a@b.cz>, evil@x.cz", false,
         "E-mail lze poslat jen jednomu příjemci, „Jan <a@b.cz>, evil@x.cz“ obsahuje více "
         "adres."},
        {"ucetni@firma.cz", "a@b.cz;evil@x.cz", false,
         "E-mail lze poslat jen jednomu příjemci, „a@b.cz;evil@x.cz“ obsahuje více adres."},
        {"ucetni@firma.cz", "a@b.cz c@d.cz", false, "Adresa příjemce „a@b.cz c@d.cz“ není platná."},
        {"ucetni@firma.cz", "Novák, Jan <a@b.cz>", false,
         "Adresa příjemce „Novák, Jan <a@b.cz>“ není platná."},
        {"ucetni@firma.cz", "a@@b.cz", false, "Adresa příjemce „a@@b.cz“ není platná."},
        {"ucetni@firma.cz", "@b.cz", false, "Adresa příjemce „@b.cz“ není platná."},
        {"ucetni@firma.cz", "a@", false, "Adresa příjemce „a@“ není platná."},
        {"ucetni@firma.cz", "a\x01@b.cz", false, "Adresa příjemce „a\x01@b.cz“ není platná."},
        {"ucetni@firma.cz> SIZE=1", "a@b.cz", false,
         "Adresa odesílatele „ucetni@firma.cz> SIZE=1“ není platná."},
        {"Firma <ucetni@firma.cz>, evil@x.cz", "a@b.cz", false,
         "Adresa odesílatele „Firma <ucetni@firma.cz>, evil@x.cz“ není platná."},
        {"ucetni firma.cz", "a@b.cz", false, "Adresa odesílatele „ucetni firma.cz“ není platná."},
        {"ucetni@firma.cz", "jan@novak.cz", true, "jan@novak.cz"},
        {"Firma s.r.o. <ucetni@firma.cz>", " Jan Novák <jan@novak.cz> ", true, "jan@novak.cz"},
        {"ucetni@firma.cz", "\"Novák, Jan\" <jan.novak+faktury@novak.cz>", true,
         "jan.novak+faktury@novak.cz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        SmtpSink sink;
        ASSERT_TRUE(sink.start());
        wxEmailMessage message;
        // FromUTF8 because the case literals hold Czech letters, quotation marks and a control
        // byte as UTF-8.
        message.SetFrom(wxString::FromUTF8(c.from))
            .SetTo(wxString::FromUTF8(c.to))
            .SetSubject(wxS("Faktura"))
            .SetMessage(wxS("Dobrý den"))
            .Finalize();
        wxMailer mailer("", "", sink.url(), false, false);
        EXPECT_EQ(mailer.Send(message), c.sent) << mailer.LastError();
        if (c.sent) {
            // A greeting on success and none on refusal together show the address check runs
            // before the mailer connects.
            EXPECT_GT(sink.greetings(), 0u);
            ASSERT_EQ(sink.messages().size(), 1u);
            // The recipient must appear alone in the envelope's to list, stripped of display name
            // and spaces.
            EXPECT_NE(sink.envelope(0).find(std::string("\"to\": [\"") + c.told + "\"]"),
                      std::string::npos)
                << sink.envelope(0);
        } else {
            EXPECT_EQ(mailer.LastError(), wxString::FromUTF8(c.told));
            EXPECT_EQ(sink.greetings(), 0u) << "the server was greeted";
            EXPECT_TRUE(sink.messages().empty());
        }
    }
}

// A server that refuses the recipient is told in Czech with its reply, not with the
// transfer library's English.
TEST_F(MailerTest, RecipientRefusedByTheServerIsToldInCzech) {
    // The recipient address is the one this test expects the sink to answer with code 550.
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    wxEmailMessage message;
    message.SetFrom("ucetni@firma.cz")
        .SetTo("odmitnuto@novak.cz")
        .SetSubject(wxS("Faktura"))
        .SetMessage(wxS("Dobrý den"))
        .Finalize();
    wxMailer mailer("", "", sink.url(), false, false);
    EXPECT_FALSE(mailer.Send(message));
    // The server's reply code is carried into the Czech message, while the transfer library's own
    // text is not shown.
    EXPECT_EQ(mailer.LastError(), wxS("Poštovní server odmítl odesílatele, příjemce nebo zprávu "
                                      "(odpověď 550), e-mail nebyl odeslán."));
    EXPECT_GT(sink.greetings(), 0u);
    EXPECT_TRUE(sink.messages().empty());
}
