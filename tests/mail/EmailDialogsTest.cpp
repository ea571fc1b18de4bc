// The e-mail windows with a real firm file: the preferences page, the send-invoice
// dialog against a local SMTP server, and the list of sent invoices.
#include "mail/SmtpSink.h"

#include "gui/ExpectCsvSave.h"
#include "gui/ExpectMessage.h"
#include "gui/lists/CellListCtrl.h"
#include "gui/preferences/EmailPage.h"
#include "gui/preferences/EmailPanel.h"
#include "gui/dialogs/OdeslaneDialog.h"
#include "gui/dialogs/SendEmailDialog.h"
#include "gui/kwSmtpFields.h"
#include "kwClock.h"
#include "rodoApp.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "mail/wxEmailMessage.h"
#include "kwToolBar.h"
#include "mail/kwKeyring.h"
#include "model/ModelTest.h"
#include "print/DocumentPrint.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "print/TextElement.h"
#include "support/SpreadsheetCsv.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/bookctrl.h>
#include <wx/dir.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

namespace {
// mime::parts splits a received mail on this boundary, and the tests expect exactly two parts from
// it, so it has to match the boundary the sending code writes into the multipart mail.
const std::string BOUNDARY = "pj+EhsWuSQJxx7pr";

// A one-page invoice through the print framework, as the invoice print makes it.
class MiniInvoicePrint : public DocumentPrint {
public:
    // The number is stored in the initialiser list before createDocument runs, because
    // createDocument reads m_cislo; called from the constructor, it runs this class's own
    // override.
    MiniInvoicePrint(wxWindow* parent, const Faktura& faktura)
        : DocumentPrint(parent, "Faktura"), m_cislo(faktura.cislo()) {
        createDocument();
    }
    // Builds a fresh Document holding one left-aligned text, the invoice number after "Faktura
    // č.", and replaces m_document with it, so each call gives a one-element document.
    void createDocument() override {
        auto doc = std::make_shared<Document>();
        doc->addElement(TextElement(1, wxS("Faktura č. ") + m_cislo, wxPoint(10, 20), 150,
                                    wxTEXT_ALIGNMENT_LEFT));
        m_document = doc;
    }

private:
    // Copy of the invoice number taken at construction; the Faktura itself is not kept.
    wxString m_cislo;
};

// Answers the password question of a send without a kept password.
class ExpectPassword : public wxExpectModalBase<wxPasswordEntryDialog, ExpectPassword> {
public:
    // Keeps the password that every intercepted password dialog will be given.
    explicit ExpectPassword(const wxString& password) : m_password(password) {}

protected:
    // Fills the intercepted password dialog and closes it as if the user pressed OK, so the send
    // goes on with this password.
    int OnInvoked(wxPasswordEntryDialog* dialog) const override {
        dialog->SetValue(m_password);
        return wxID_OK;
    }

private:
    wxString m_password;
};

// Each test gets a fresh firm file from ModelTest, a keyring with no session bus behind it, and a
// shown frame that parents every dialog.
class EmailDialogsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // No session bus: the desktop keyring cannot answer, as on a machine without one.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        unsetenv("XDG_RUNTIME_DIR");
        // The model reaches secrets through the fixture's keyring; TearDown clears this pointer
        // before the keyring member is destroyed with the fixture.
        DbModel::setSecretStore(&keyring);
        createFirm();
        // The frame is shown so that dialogs and screenshots have a real top-level parent on
        // screen.
        frame = new wxFrame(nullptr, wxID_ANY, "mail");
        frame->Show();
    }
    // Destroy on a top-level window only queues its deletion; ProcessIdle carries it out before
    // the model is torn down. The CA setting lives in the settings singleton, so it is reset here
    // to stop one test's CA reaching the next.
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        DbModel::setSecretStore(nullptr);
        kwSettings::instance()->setNetSmtpCa(wxString());
        ModelTest::TearDown();
    }

    // The address is added before the contact because the contact refers to it by id; both ids
    // come from getLastId on their tables. An empty email gives a customer without an address,
    // which leaves the dialog's recipient empty.
    int addKontakt(const wxString& email) {
        const int adresa = model->getLastId("adresa");
        const int id = model->getLastId("kontakt");
        EXPECT_TRUE(model->addAdresa(
            Adresa(adresa, wxS("Dlouhá"), "5", "Praha", "11000", wxS("Česká republika"))));
        EXPECT_TRUE(model->addKontakt(Kontakt(id, wxS("Novák a syn"), wxS("Jan Novák"), "12345679",
                                              "CZ12345679", email, true, adresa)));
        return id;
    }
    // Every invoice uses the given contact and the same amount and March 2026 dates; only the
    // number varies, which is what the file-name tests need.
    Faktura faktura(int kontakt, const wxString& cislo = "FV/2026/0001") {
        return Faktura(1, kontakt, wxS("Oprava"), 1210.0, cislo, "2026000001", "", "", 1, 2, -1, 1,
                       1, 1, 2026, true, true, wxDateTime(1, wxDateTime::Mar, 2026),
                       wxDateTime(2, wxDateTime::Mar, 2026), wxDateTime(3, wxDateTime::Mar, 2026),
                       wxDateTime(15, wxDateTime::Mar, 2026), -1, 1.0, 0);
    }
    // Points the firm's SMTP settings at a server on the loopback port. With login the username is
    // set but no password, so the password has to come from memory or the prompt. The "\n" in the
    // text is what later shows up as "\r\n" in the mail.
    void useServer(int port, SmtpTls tls = SMTP_TLS_NONE, bool login = false) {
        Smtp smtp = model->smtp();
        smtp.setServer("127.0.0.1");
        smtp.setPort(port);
        smtp.setTls(tls);
        smtp.setAutentifikace(login);
        smtp.setUsername(login ? "ucetni" : "");
        smtp.setSender(wxS("Firma s.r.o. <ucetni@firma.cz>"));
        smtp.setSubject(wxS("Faktura"));
        smtp.setText(wxS("Dobrý den,\nv příloze Vám zasíláme fakturu"));
        ASSERT_TRUE(model->setSmtp(smtp));
    }
    // Writes the invoice PDF and remembers what was written.
    SendEmailDialog::PdfWriter pdfWriter() {
        // pdfFrom turns a print builder into a PdfWriter; every PDF here comes from
        // MiniInvoicePrint, so it holds one page.
        const SendEmailDialog::PdfWriter write = SendEmailDialog::pdfFrom(
            [](wxWindow* parent, const Faktura& f) -> std::unique_ptr<DocumentPrint> {
                return std::make_unique<MiniInvoicePrint>(parent, f);
            });
        // The bytes are read straight after writing because the dialog removes the file after the
        // send; writtenPath stays so a test can check it is gone. The lambda captures this, so
        // dialogs using it must not outlive the fixture.
        return [this, write](wxWindow* parent, const Faktura& f) {
            ++writes;
            writtenPath = write(parent, f);
            writtenBytes = mime::readFile(writtenPath);
            return writtenPath;
        };
    }
    // Lists the temp directories whose names match "rodo-mail-*"; comparing the list before and
    // after a send shows whether a send left such a folder behind.
    static wxArrayString mailFolders() {
        wxArrayString found;
        wxString name;
        wxDir dir(wxFileName::GetTempDir());
        for (bool more = dir.GetFirst(&name, "rodo-mail-*", wxDIR_DIRS); more;
             more = dir.GetNext(&name))
            found.Add(name);
        return found;
    }

    // Keyring handed to the model in SetUp; with no session bus it cannot store anything, so
    // passwords stay in memory only.
    kwKeyring keyring;
    wxFrame* frame = nullptr;
    // Counts PDF writer calls; a value of 0 proves that input checks refused the send before any
    // PDF was made.
    int writes = 0;
    wxString writtenPath;
    std::string writtenBytes;
};
} // namespace

TEST_F(EmailDialogsTest, SendsTheInvoicePdfAndLogsTheSend) {
    // SmtpSink is a local server that records each envelope and message it receives, so the mail
    // can be checked byte for byte.
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    useServer(sink.port());
    // Taken before the dialog exists, so any mail folder created by the send shows up as a
    // difference at the end.
    const wxArrayString foldersBefore = mailFolders();
    // The recipient field starts with the contact's email address.
    SendEmailDialog dialog(frame, faktura(addKontakt("jan@novak.cz")), pdfWriter());
    EXPECT_EQ(dialog.recipient()->GetValue(), "jan@novak.cz");
    EXPECT_TRUE(dialog.fields().password()->HasFlag(wxTE_PASSWORD));
    // useServer was called without login, so the password field stays disabled.
    EXPECT_FALSE(dialog.fields().password()->IsEnabled()) << "no login asked for";
    EXPECT_EQ(dialog.FindWindow(wxID_PREVIEW), nullptr) << "no preview without a print";
    {
        // A preview builder that returns no print still gives the dialog a preview button, so the
        // button depends on a builder being passed, not on what it returns.
        SendEmailDialog withPreview(frame, faktura(1), pdfWriter(),
                                    SendEmailDialog::previewFrom([](wxWindow*, const Faktura&) {
                                        return std::unique_ptr<DocumentPrint>();
                                    }));
        EXPECT_NE(withPreview.FindWindow(wxID_PREVIEW), nullptr);
    }
    // ChangeValue sets the text without sending a change event; the name-and-address form is what
    // the sent list must record whole.
    dialog.recipient()->ChangeValue(wxS("Jan Novák <jan@novak.cz>"));
    dialog.Show();
    saveScreenshot(&dialog, "send-email-dialog");

    bool sent = false;
    // wxTEST_DIALOG runs send and answers the modal box it opens; the check fails if the box's
    // text, title or style differ, or if a different dialog appears.
    wxTEST_DIALOG(sent = dialog.send(), ExpectMessage(wxS("Email úspěšně odeslán"),
                                                      wxS("Informace"), wxOK | wxICON_INFORMATION));
    ASSERT_TRUE(sent);
    const std::vector<std::string> got = sink.messages();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(sink.envelope(0).find("jan@novak.cz"), std::string::npos);
    // Part 0 holds the text body and part 1 the PDF attachment.
    const std::vector<std::string> parts = mime::parts(got[0], BOUNDARY);
    ASSERT_EQ(parts.size(), 2u);
    // The "\n" set in useServer travels as CRLF, the line ending mail text uses.
    EXPECT_NE(parts[0].find(wxString(wxS("Dobrý den,\r\nv příloze")).utf8_string()),
              std::string::npos);
    // More than 100 bytes and a leading "%PDF-" show that a real PDF was written, not an empty or
    // placeholder file.
    ASSERT_GT(writtenBytes.size(), 100u);
    EXPECT_EQ(writtenBytes.compare(0, 5, "%PDF-"), 0);
    // Decoding the base64 attachment must give back exactly the bytes the writer produced.
    EXPECT_EQ(mime::decodeBase64Body(parts[1]), writtenBytes);
    // Attached as a PDF under the normalised number, from a private copy that is gone now.
    EXPECT_EQ(mime::header(parts[1], "Content-Type"), "application/pdf; name=\"FV_2026_0001.pdf\"");
    EXPECT_EQ(mime::header(parts[1], "Content-Disposition"),
              "attachment; filename=\"FV_2026_0001.pdf\"");
    EXPECT_FALSE(wxFileExists(writtenPath));
    EXPECT_EQ(mailFolders(), foldersBefore);

    // One log row per successful send: the invoice number, and the recipient exactly as typed,
    // name included.
    const kwOdeslanyArray log = model->odeslane();
    ASSERT_EQ(log.GetCount(), 1u);
    EXPECT_EQ(log[0].faktura(), "FV/2026/0001");
    EXPECT_EQ(log[0].prijemce(), wxS("Jan Novák <jan@novak.cz>"));
}

TEST_F(EmailDialogsTest, EmptyFieldsAreRefusedBeforeAnythingIsWritten) {
    // Port 25 is never reached: every case here must be refused before any connection is made.
    useServer(25);
    struct Case {
        const char* field;
        wxString message;
    } cases[] = {
        {"server", wxS("Adresa serveru nemůže být prázdná")},
        {"sender", wxS("Odesílatel nemůže být prázdný")},
        {"recipient", wxS("Příjemce nemůže být prázdný")},
    };
    // Each case builds a new dialog for a contact without email, fills the recipient and then
    // clears only the field under test, found by its window name, so exactly one field is empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A customer without an e-mail address leaves the recipient empty.
        SendEmailDialog dialog(frame, faktura(addKontakt("")), pdfWriter());
        dialog.recipient()->ChangeValue("jan@novak.cz");
        auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(c.field));
        ASSERT_NE(field, nullptr);
        field->ChangeValue(wxString());
        // Starting from true means a send that returned nothing useful could not pass as refused.
        bool sent = true;
        wxTEST_DIALOG(sent = dialog.send(),
                      ExpectMessage(c.message, wxS("Varování"), wxOK | wxICON_WARNING));
        EXPECT_FALSE(sent);
    }
    // None of the refusals above called the PDF writer.
    EXPECT_EQ(writes, 0);

    // Header injection through the subject, and a server text that is no host name.
    SendEmailDialog dialog(frame, faktura(addKontakt("jan@novak.cz")), pdfWriter());
    dialog.subject()->ChangeValue("Faktura\nBcc: x@y.cz");
    bool sent = true;
    wxTEST_DIALOG(sent = dialog.send(), ExpectMessage(wxS("Předmět nesmí obsahovat konec řádku."),
                                                      wxS("Varování"), wxOK | wxICON_WARNING));
    EXPECT_FALSE(sent);
    dialog.subject()->ChangeValue("Faktura");
    // A recipient that would carry parameters or a second address to the server.
    for (const wxString& recipient : {wxString("a@b.cz> NOTIFY=SUCCESS ORCPT=rfc822;evil@x.cz"),
                                      wxString("a@b.cz, evil@x.cz")}) {
        dialog.recipient()->ChangeValue(recipient);
        wxTEST_DIALOG(sent = dialog.send(),
                      ExpectMessage(wxString::Format(wxS("E-mail lze poslat jen jednomu příjemci, "
                                                         "„%s“ obsahuje více adres."),
                                                     recipient),
                                    wxS("Varování"), wxOK | wxICON_WARNING));
        EXPECT_FALSE(sent);
    }
    dialog.recipient()->ChangeValue("jan@novak.cz");
    // "/" and "?" are outside the letters, digits, dots and hyphens the server name may hold.
    dialog.fields().server()->ChangeValue("evil.cz/x?y");
    wxTEST_DIALOG(sent = dialog.send(),
                  ExpectMessage(wxS("Adresa serveru smí obsahovat jen písmena bez diakritiky, "
                                    "číslice, tečky a pomlčky."),
                                wxS("Varování"), wxOK | wxICON_WARNING));
    EXPECT_FALSE(sent);
    // None of these checks wrote a PDF either.
    EXPECT_EQ(writes, 0);
}

// The invoice goes to the one address typed. Several addresses, however separated, are
// refused with the reason before a PDF is written or the server hears of the mail.
TEST_F(EmailDialogsTest, SeveralRecipientsAreRefusedBeforeAnythingIsSent) {
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    useServer(sink.port());
    // One contact serves every case; only the typed recipient changes.
    const int kontakt = addKontakt("jan@novak.cz");
    struct Case {
        const wchar_t* recipient;
        const wchar_t* told;
    } cases[] = {
        {L"jan@novak.cz, eva@novak.cz",
         L"E-mail lze poslat jen jednomu příjemci, „jan@novak.cz, eva@novak.cz“ obsahuje více "
         L"adres."},
        {L"jan@novak.cz;eva@novak.cz",
         L"E-mail lze poslat jen jednomu příjemci, „jan@novak.cz;eva@novak.cz“ obsahuje více "
         L"adres."},
        {L"Jan Novák <jan@novak.cz>; Eva <eva@novak.cz>",
         L"E-mail lze poslat jen jednomu příjemci, „Jan Novák <jan@novak.cz>; Eva "
         L"<eva@novak.cz>“ obsahuje více adres."},
        {L"jan@novak.cz,", L"Adresa příjemce „jan@novak.cz,“ není platná."},
        {L"jan@novak.cz eva@novak.cz", L"Adresa příjemce „jan@novak.cz eva@novak.cz“ není platná."},
    };
    // Comma, semicolon and a list of named addresses are reported as several addresses; a trailing
    // comma or two addresses separated only by a space are reported as one address that is not
    // valid.
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.recipient).utf8_string());
        SendEmailDialog dialog(frame, faktura(kontakt), pdfWriter());
        dialog.recipient()->ChangeValue(c.recipient);
        bool sent = true;
        wxTEST_DIALOG(sent = dialog.send(),
                      ExpectMessage(c.told, wxS("Varování"), wxOK | wxICON_WARNING));
        EXPECT_FALSE(sent);
    }
    EXPECT_EQ(writes, 0);
    // greetings() at 0 means the server never even saw a connection for the refused cases.
    EXPECT_EQ(sink.greetings(), 0u);
    EXPECT_EQ(model->odeslane().GetCount(), 0u);

    // A name in quotes may hold a comma: one recipient, sent.
    SendEmailDialog dialog(frame, faktura(kontakt), pdfWriter());
    // The comma sits inside a quoted display name, so this is one address; the envelope must list
    // only the bare address.
    dialog.recipient()->ChangeValue(wxS("\"Novák, Jan\" <jan@novak.cz>"));
    bool sent = false;
    wxTEST_DIALOG(sent = dialog.send(),
                  ExpectMessage(wxS("Email úspěšně odeslán"), wxS("Informace"), wxOK));
    EXPECT_TRUE(sent);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_NE(sink.envelope(0).find("\"to\": [\"jan@novak.cz\"]"), std::string::npos)
        << sink.envelope(0);
}

// What a strict mail reader (Python's email.policy.strict) finds in the mail: the PDF as
// application/pdf under the invoice's file name, an ASCII one as it is and a Czech one,
// however long, whole.
TEST_F(EmailDialogsTest, StrictMailReaderFindsThePdfUnderTheInvoiceName) {
    // The strict reader needs python3; without it the test is skipped, not failed.
    if (mime::strictReader().empty()) GTEST_SKIP() << "no python3 to read the mail";
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    useServer(sink.port());
    const int kontakt = addKontakt("jan@novak.cz");
    struct Case {
        wxString cislo;
        const char* fileName;
        const char* wireName; // how the Content-Type line names it
    } cases[] = {
        {"FV/2026/0001", "FV_2026_0001.pdf", "; name=\"FV_2026_0001.pdf\"\r\n"},
        {wxS("Faktura č. 7"), "Faktura_č_7.pdf", "; name*=UTF-8''Faktura_%C4%8D_7.pdf\r\n"},
        {wxString(wxS("Záloha ")) + wxString(wxUniChar(0x0159), 200), nullptr,
         ";\r\n name*0*=UTF-8''Z%C3%A1loha_%C5%99"},
    };
    // Three names: a plain ASCII one with a quoted name parameter, a Czech one percent-encoded as
    // UTF-8, and a 206-character one split into numbered continuation parameters starting on a
    // folded line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cislo.Left(20).utf8_string());
        // The sink keeps every message across loop rounds, so the count before each send shows the
        // one new mail.
        const size_t before = sink.messages().size();
        SendEmailDialog dialog(frame, faktura(kontakt, c.cislo), pdfWriter());
        bool sent = false;
        wxTEST_DIALOG(sent = dialog.send(),
                      ExpectMessage(wxS("Email úspěšně odeslán"), wxS("Informace"), wxOK));
        ASSERT_TRUE(sent);
        const std::vector<std::string> got = sink.messages();
        ASSERT_EQ(got.size(), before + 1);
        const std::string& mail = got.back();
        EXPECT_NE(mail.find(std::string("Content-Type: application/pdf") + c.wireName),
                  std::string::npos)
            << mail.substr(0, 1500);
        // The encoding line must be followed at once by the attachment disposition, with the exact
        // bytes pinned here.
        EXPECT_NE(mail.find("\r\nContent-Transfer-Encoding: base64 \r\nContent-Disposition: "
                            "attachment;"),
                  std::string::npos);

        std::vector<mime::StrictAttachment> read;
        std::string complaint;
        // readStrictly parses the mail with the strict reader; when parsing fails, complaint holds
        // the reason and is printed.
        ASSERT_TRUE(mime::readStrictly(mail, read, complaint)) << complaint;
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].contentType, "application/pdf");
        // The long name has no fixed expected text; it is whatever normalizeFilename gives for the
        // number, with a "pdf" extension.
        const std::string expected =
            c.fileName ? c.fileName : kwutils::normalizeFilename(c.cislo, "pdf").utf8_string();
        EXPECT_EQ(read[0].fileName, expected);
        EXPECT_EQ(read[0].encoding, "base64");
        // Zero header defects means the strict reader accepted every header, including the encoded
        // file names.
        EXPECT_EQ(read[0].headerDefects, 0);
        ASSERT_GT(writtenBytes.size(), 100u);
        EXPECT_EQ(read[0].content, writtenBytes);
    }
}

// However long the document number, the PDF is written and attached: its file name is
// cut to what the file system takes, keeping ".pdf" and whole characters.
TEST_F(EmailDialogsTest, LongDocumentNumberStillGivesAnAttachedPdf) {
    // Both numbers are 300 characters long, so both file names have to be cut.
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    useServer(sink.port());
    const int kontakt = addKontakt("jan@novak.cz");
    struct Case {
        wxString cislo;
        wxString prefix; // how the attached file's name begins
    };
    // Spaces and "." become "_" in the prefixes, so "Faktura č. " starts the name as "Faktura_č_".
    const Case cases[] = {
        {wxString('F', 300), wxString('F', 20)},
        {wxString(wxS("Faktura č. ")) + wxString(wxUniChar(0x0159), 289),
         wxS("Faktura_č_") + wxString(wxUniChar(0x0159), 10)},
    };
    for (const Case& c : cases) {
        const wxString& cislo = c.cislo;
        SCOPED_TRACE(cislo.Left(20).utf8_string());
        ASSERT_EQ(cislo.length(), 300u);
        const size_t before = sink.messages().size();
        SendEmailDialog dialog(frame, faktura(kontakt, cislo), pdfWriter());
        bool sent = false;
        wxTEST_DIALOG(sent = dialog.send(),
                      ExpectMessage(wxS("Email úspěšně odeslán"), wxS("Informace"),
                                    wxOK | wxICON_INFORMATION));
        ASSERT_TRUE(sent);
        ASSERT_GT(writtenBytes.size(), 100u);
        EXPECT_EQ(writtenBytes.compare(0, 5, "%PDF-"), 0);
        const std::vector<std::string> got = sink.messages();
        ASSERT_EQ(got.size(), before + 1);
        const std::vector<std::string> parts = mime::parts(got.back(), BOUNDARY);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(mime::decodeBase64Body(parts[1]), writtenBytes);
        std::vector<mime::StrictAttachment> read;
        std::string complaint;
        ASSERT_TRUE(mime::readStrictly(got.back(), read, complaint)) << complaint;
        ASSERT_EQ(read.size(), 1u);
        const std::string name = read[0].fileName;
        // A name has to fit in 255 bytes yet keep more than 240, so it is cut only as far as
        // needed. In the Czech case "Faktura_č_" takes 11 bytes and each ř two, so a careless byte
        // cut could split a character.
        EXPECT_LE(name.size(), 255u);
        EXPECT_GT(name.size(), 240u);
        EXPECT_EQ(name.substr(name.size() - 4), ".pdf");
        const wxString decoded = wxString::FromUTF8(name.data(), name.size());
        // FromUTF8 returns an empty string for invalid UTF-8, which is what a name cut inside a
        // two-byte ř would give.
        EXPECT_FALSE(decoded.empty()) << "cut inside a character";
        EXPECT_TRUE(decoded.StartsWith(c.prefix)) << decoded;
    }
    // Both sends succeeded and each was logged once.
    EXPECT_EQ(model->odeslane().GetCount(), 2u);
}

TEST_F(EmailDialogsTest, MissingOrEmptyPdfIsNotSent) {
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    useServer(sink.port());
    // The empty-file case writes under the name the invoice PDF would get in the user data folder.
    const wxString emptyPdf = kwPaths::userDataDir() + "/FV_2026_0001.pdf";
    struct Case {
        const char* what;
        SendEmailDialog::PdfWriter writer;
    } cases[] = {
        {"path without a file",
         [](wxWindow*, const Faktura&) { return kwPaths::userDataDir() + "/nic.pdf"; }},
        {"empty file",
         [&](wxWindow*, const Faktura&) {
             wxFFile(emptyPdf, "wb").Close();
             return emptyPdf;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round adds its own contact, with the same address.
        SendEmailDialog dialog(frame, faktura(addKontakt("jan@novak.cz")), c.writer);
        bool sent = true;
        wxTEST_DIALOG(sent = dialog.send(),
                      ExpectMessage(wxS("Fakturu FV/2026/0001 se nepodařilo uložit jako PDF, "
                                        "e-mail nebyl odeslán."),
                                    wxS("Chyba"), wxOK | wxICON_ERROR));
        EXPECT_FALSE(sent);
    }
    // The zero-byte file must not be left behind after the refused send.
    EXPECT_FALSE(wxFileExists(emptyPdf));
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(model->odeslane().GetCount(), 0u);
}

// A PDF that cannot be made stops the send with one message: the print's own when it
// has told why (an unreadable template), otherwise the dialog's; never a second one, nor
// a logged error that the program would show as another box.
TEST_F(EmailDialogsTest, PdfThatCannotBeMadeIsToldOnce) {
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    useServer(sink.port());
    const wxString broken = testDataDir() + "/rozbita.xml";
    // The template is cut off mid-tag, so the XML print cannot load it.
    writeFileBytes(broken, "<dokument><nedokonceno");
    // A folder where the PDF would go: the file cannot be written.
    const wxString blocked = kwPaths::userDataDir() + "/FV_2026_0001.pdf";
    // A directory at the PDF's path makes writing the file fail while the print itself succeeds.
    ASSERT_TRUE(wxFileName::Mkdir(blocked, 0700));
    const wxString notMade = wxS("Fakturu FV/2026/0001 se nepodařilo uložit jako PDF, e-mail "
                                 "nebyl odeslán.");
    struct Case {
        const char* what;
        SendEmailDialog::PrintBuilder build;
        wxString told;
    } cases[] = {
        {"file not written",
         [](wxWindow* parent, const Faktura& f) -> std::unique_ptr<DocumentPrint> {
             return std::make_unique<MiniInvoicePrint>(parent, f);
         },
         notMade},
        {"no print", [](wxWindow*, const Faktura&) { return std::unique_ptr<DocumentPrint>(); },
         notMade},
        {"unreadable template",
         [&](wxWindow* parent, const Faktura& f) -> std::unique_ptr<DocumentPrint> {
             return std::make_unique<FakturaXmlPrint>(parent, f, broken);
         },
         wxString::Format(wxS("Šablonu faktury „%s“ nelze načíst, faktura se netiskne."), broken)},
    };
    const int kontakt = addKontakt("jan@novak.cz");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the log before each case means the check below sees only what this case logged.
        TestLog::clear();
        SendEmailDialog dialog(frame, faktura(kontakt), SendEmailDialog::pdfFrom(c.build));
        bool sent = true;
        wxTEST_DIALOG(sent = dialog.send(),
                      ExpectMessage(c.told, wxS("Chyba"), wxOK | wxICON_ERROR));
        EXPECT_FALSE(sent);
        // Nothing containing "nepodařilo" may be logged, since a logged error would show as a
        // second box after the one already answered.
        EXPECT_FALSE(TestLog::contains(wxS("nepodařilo"))) << TestLog::joined().utf8_string();
    }
    // The directory in the way survives the failed send; it is removed at the end so later tests
    // can write there.
    EXPECT_TRUE(wxDirExists(blocked));
    EXPECT_EQ(sink.greetings(), 0u);
    EXPECT_EQ(model->odeslane().GetCount(), 0u);
    wxRmdir(blocked);
}

TEST_F(EmailDialogsTest, FailedSendIsToldAndNeverLogged) {
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    // Starting and then stopping the sink gives a port where nothing listens, so the connection is
    // refused.
    const int port = sink.port();
    sink.stop();
    useServer(port);
    SendEmailDialog dialog(frame, faktura(addKontakt("jan@novak.cz")), pdfWriter());
    bool sent = true;
    wxTEST_DIALOG(sent = dialog.send(),
                  ExpectMessage(wxS("K poštovnímu serveru se nepodařilo připojit."), wxS("Chyba"),
                                wxOK | wxICON_ERROR));
    EXPECT_FALSE(sent);
    EXPECT_EQ(model->odeslane().GetCount(), 0u);
    // The PDF written for the failed send has been removed as well.
    EXPECT_FALSE(wxFileExists(writtenPath));

    // TLS asked for by the settings but the server has none: refused, not sent in clear.
    ASSERT_TRUE(sink.start());
    // The restarted sink offers no STARTTLS while the settings demand it.
    useServer(sink.port(), SMTP_TLS_STARTTLS);
    SendEmailDialog secured(frame, faktura(addKontakt("jan@novak.cz")), pdfWriter());
    EXPECT_EQ(secured.fields().security()->GetStringSelection(), "STARTTLS");
    EXPECT_EQ(secured.fields().url(), wxString::Format("smtp://127.0.0.1:%d", sink.port()));
    wxTEST_DIALOG(sent = secured.send(),
                  ExpectMessage(wxS("Poštovní server nenabízí šifrované spojení (STARTTLS), "
                                    "e-mail nebyl odeslán."),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_FALSE(sent);
    // Nothing reached the sink: the mail is never sent unencrypted as a fallback.
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(model->odeslane().GetCount(), 0u);
}

TEST_F(EmailDialogsTest, SendsOverTrustedTlsAndRefusesAnUntrustedServer) {
    const TestCa& ca = TestCa::instance();
    ASSERT_TRUE(ca.ok());
    // Makes the test CA the one trusted for SMTP; TearDown clears it again.
    kwSettings::instance()->setNetSmtpCa(ca.caFile());
    {
        SmtpSink sink;
        ASSERT_TRUE(sink.start(SmtpSink::SMTPS, ca.serverCert(), ca.serverKey()));
        useServer(sink.port(), SMTP_TLS_IMPLICIT);
        SendEmailDialog dialog(frame, faktura(addKontakt("jan@novak.cz")), pdfWriter());
        EXPECT_EQ(dialog.fields().url(), wxString::Format("smtps://127.0.0.1:%d", sink.port()));
        bool sent = false;
        wxTEST_DIALOG(sent = dialog.send(),
                      ExpectMessage(wxS("Email úspěšně odeslán"), wxS("Informace"), wxOK));
        EXPECT_TRUE(sent);
        EXPECT_EQ(sink.messages().size(), 1u);
    }
    SmtpSink sink;
    // A server whose certificate the trusted CA does not vouch for must be refused before the mail
    // is handed over.
    ASSERT_TRUE(sink.start(SmtpSink::STARTTLS, ca.untrustedCert(), ca.untrustedKey()));
    useServer(sink.port(), SMTP_TLS_STARTTLS);
    SendEmailDialog dialog(frame, faktura(addKontakt("jan@novak.cz")), pdfWriter());
    bool sent = true;
    wxTEST_DIALOG(sent = dialog.send(),
                  ExpectMessage(wxS("Certifikát poštovního serveru není důvěryhodný nebo nepatří "
                                    "k jeho adrese, spojení bylo odmítnuto."),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_FALSE(sent);
    EXPECT_TRUE(sink.messages().empty());
    // The single log row is the one from the trusted send in the block above.
    EXPECT_EQ(model->odeslane().GetCount(), 1u);
}

TEST_F(EmailDialogsTest, WithoutKeyringThePasswordIsAskedForAndKeptInMemoryOnly) {
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    useServer(sink.port(), SMTP_TLS_NONE, true);
    // The settings carry no password, so the send must ask for one.
    EXPECT_TRUE(model->smtp().password().IsEmpty());
    {
        SendEmailDialog dialog(frame, faktura(addKontakt("jan@novak.cz")), pdfWriter());
        bool sent = false;
        // Two boxes in order: the password prompt, answered by ExpectPassword, and then the
        // success message.
        wxTEST_DIALOG(sent = dialog.send(), ExpectPassword("Zadane-Heslo-5"),
                      ExpectMessage(wxS("Email úspěšně odeslán"), wxS("Informace"), wxOK));
        EXPECT_TRUE(sent);
    }
    // The typed password stays in the model for this run; smtpPasswordKept being false says it is
    // not held by the keyring.
    EXPECT_EQ(model->smtp().password(), "Zadane-Heslo-5");
    EXPECT_FALSE(model->smtpPasswordKept());
    // The next send of this run does not ask again.
    SendEmailDialog again(frame, faktura(addKontakt("jan@novak.cz")), pdfWriter());
    // The next dialog starts with the remembered password, so no prompt is needed.
    EXPECT_EQ(again.fields().password()->GetValue(), "Zadane-Heslo-5");
    // With the database closed, its raw smtp row shows an empty password: the typed one never
    // reached the file.
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT password FROM smtp"), "");
    // Reopening and refilling the model leaves it in use again for the rest of the fixture.
    ASSERT_TRUE(model->openDatabase());
    model->fillData();
}

TEST_F(EmailDialogsTest, PreferencesPageShowsAndKeepsTheSettings) {
    Smtp smtp = model->smtp();
    smtp.setServer("smtp.firma.cz");
    smtp.setPort(587);
    smtp.setTls(SMTP_TLS_STARTTLS);
    smtp.setAutentifikace(true);
    smtp.setUsername("ucetni");
    ASSERT_TRUE(model->setSmtp(smtp));

    // The page is named "E-mail" and has a 32-pixel large icon; CreateWindow builds the EmailPanel
    // that holds the fields.
    EmailPage page;
    EXPECT_EQ(page.GetName(), "E-mail");
    EXPECT_EQ(page.GetLargeIcon().GetWidth(), 32);
    auto* panel = dynamic_cast<EmailPanel*>(page.CreateWindow(frame));
    ASSERT_NE(panel, nullptr);
    // TransferDataToWindow fills the fields from the model's SMTP settings set just above.
    panel->TransferDataToWindow();
    kwSmtpFields& fields = panel->fields();
    EXPECT_EQ(fields.server()->GetValue(), "smtp.firma.cz");
    EXPECT_EQ(fields.port()->GetValue(), 587);
    EXPECT_EQ(fields.security()->GetStringSelection(), "STARTTLS");
    EXPECT_TRUE(fields.autentifikace()->GetValue());
    EXPECT_TRUE(fields.password()->HasFlag(wxTE_PASSWORD));
    // Laying the panel out in the frame gives the screenshot a real size.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, 1, wxEXPAND);
    frame->SetSizerAndFit(sizer);
    saveScreenshot(frame, "email-panel");

    // Storing whatever changed keeps the security choice.
    fields.sender()->ChangeValue("ucetni@firma.cz");
    EXPECT_TRUE(panel->TransferDataFromWindow());
    EXPECT_EQ(model->smtp().tls(), SMTP_TLS_STARTTLS);
    // Index 2 of the security choice stores SMTP_TLS_IMPLICIT, as the check after reopening shows.
    fields.security()->SetSelection(2);
    EXPECT_TRUE(panel->TransferDataFromWindow());
    // Reopening the file and refilling the model proves that the choice and the sender were
    // written to the file, not only kept in memory.
    reopen();
    model->fillData();
    EXPECT_EQ(model->smtp().tls(), SMTP_TLS_IMPLICIT);
    EXPECT_EQ(model->smtp().sender(), "ucetni@firma.cz");

    // No keyring: the user is told once that the password lasts only this run.
    fields.password()->ChangeValue("Heslo-1");
    EXPECT_TRUE(panel->TransferDataFromWindow());
    bool ok = true;
    // savePassword returns false when the keyring cannot take the password and says so in one
    // information box.
    wxTEST_DIALOG(ok = panel->savePassword(),
                  ExpectMessage(wxS("Heslo nelze uložit do klíčenky systému (služba neběží). "
                                    "Program si ho pamatuje jen do svého ukončení a potom se na "
                                    "něj zeptá při odesílání e-mailu."),
                                wxS("Informace"), wxOK));
    EXPECT_FALSE(ok);
    fields.password()->ChangeValue("Heslo-12");
    EXPECT_TRUE(panel->TransferDataFromWindow());
    // The second call runs outside wxTEST_DIALOG, so it must open no box: the notice is given only
    // once.
    EXPECT_FALSE(panel->savePassword());
    // The password is still held in memory for this run.
    EXPECT_EQ(model->smtp().password(), "Heslo-12");

    // A file that refuses the row: said once, and the caller learns it.
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TABLE smtp"));
    wxTEST_DIALOG(ok = panel->TransferDataFromWindow(),
                  ExpectMessage(wxS("Nastavení e-mailu se nepodařilo uložit do souboru firmy."),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_FALSE(ok);
    // A second failing save only returns false; the error box is not repeated.
    EXPECT_FALSE(panel->TransferDataFromWindow());
}

TEST_F(EmailDialogsTest, SentListShowsThisYearSortsAndExports) {
    {
        // With no log rows, the list is empty and the export tool is disabled.
        OdeslaneDialog empty(frame);
        EXPECT_EQ(empty.list()->GetItemCount(), 0);
        EXPECT_FALSE(empty.toolBar()->GetToolEnabled(ID_ODESLANE_EXPORT));
    }
    // Today is 15 June 2026; the last day of 2025 is not listed.
    ASSERT_TRUE(model->addOdeslany(
        Odeslany(1, wxDateTime(31, wxDateTime::Dec, 2025, 23, 0), "FV0099", "stary@x.cz")));
    ASSERT_TRUE(model->addOdeslany(Odeslany(2, wxDateTime(2, wxDateTime::Feb, 2026, 9, 0), "FV0002",
                                            wxS("Novák, Jan <jan@x.cz>"))));
    ASSERT_TRUE(model->addOdeslany(Odeslany(3, wxDateTime(1, wxDateTime::Jan, 2026, 8, 0), "FV0003",
                                            wxS("a \"b\" <b@x.cz>"))));
    ASSERT_TRUE(model->addOdeslany(
        Odeslany(4, wxDateTime(3, wxDateTime::Mar, 2026, 7, 0), "FV0002", "c@x.cz")));

    OdeslaneDialog dialog(frame);
    // The 2025 row falls outside this year, leaving three rows, at first in ascending date order:
    // FV0003 of 1 January, then FV0002 of 2 February and 3 March.
    ASSERT_EQ(dialog.list()->GetItemCount(), 3);
    EXPECT_TRUE(dialog.toolBar()->GetToolEnabled(ID_ODESLANE_EXPORT));
    EXPECT_EQ(dialog.getItemText(0, OdeslaneDialog::COLUMN_FAKTURA), "FV0003");
    EXPECT_EQ(dialog.getItemText(2, OdeslaneDialog::COLUMN_FAKTURA), "FV0002");
    // Asking for a row or column outside the list gives an empty text.
    EXPECT_EQ(dialog.getItemText(3, 0), "");
    EXPECT_EQ(dialog.getItemText(0, 3), "");
    dialog.Show();
    saveScreenshot(&dialog, "odeslane-dialog");

    // Builds the column-click event a header click would send and hands it to the dialog's
    // handler.
    auto click = [&](int column) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, ID_ODESLANE_LIST);
        event.m_col = column;
        dialog.OnColumnClick(event);
    };
    click(0);
    EXPECT_FALSE(dialog.sortHeader().ascending());
    EXPECT_EQ(dialog.getItemText(0, OdeslaneDialog::COLUMN_FAKTURA), "FV0002");
    EXPECT_EQ(dialog.getItemText(0, OdeslaneDialog::COLUMN_PRIJEMCE), "c@x.cz");
    // A new column starts ascending; the two FV0002 rows keep the order of their log ids 2 and 4,
    // and FV0003 comes last.
    click(1);
    EXPECT_EQ(dialog.sortHeader().column(), 1);
    EXPECT_TRUE(dialog.sortHeader().ascending());
    // The two mails of one invoice keep the order of their log ids.
    EXPECT_EQ(dialog.getItemText(0, OdeslaneDialog::COLUMN_PRIJEMCE), wxS("Novák, Jan <jan@x.cz>"));
    EXPECT_EQ(dialog.getItemText(1, OdeslaneDialog::COLUMN_PRIJEMCE), "c@x.cz");
    EXPECT_EQ(dialog.getItemText(2, OdeslaneDialog::COLUMN_FAKTURA), "FV0003");

    // Exported through the program's CSV question: a name without extension gets ".csv".
    const wxString csv = testDataDir() + "/odeslane.csv";
    wxCommandEvent exportCommand(wxEVT_MENU, ID_ODESLANE_EXPORT);
    // The CSV question is answered with a name without extension; the file lands under that name
    // with ".csv" added.
    wxTEST_DIALOG(dialog.OnExport(exportCommand),
                  ExpectCsvSave(testDataDir() + "/odeslane", wxS("Exportovat seznam do")));
    // Rows follow the list's current order, each line ends with a comma, fields holding a comma
    // are quoted, and quotes inside are doubled.
    const wxString expected = wxS("Datum a čas,Faktura,Příjemce,\n") + dialog.getItemText(0, 0) +
                              wxS(",FV0002,\"Novák, Jan <jan@x.cz>\",\n") +
                              dialog.getItemText(1, 0) + wxS(",FV0002,c@x.cz,\n") +
                              dialog.getItemText(2, 0) + wxS(",FV0003,\"a \"\"b\"\" <b@x.cz>\",\n");
    EXPECT_EQ(wxString::FromUTF8(mime::readFile(csv).c_str()), expected);

    // A disk that takes only the first bytes of the new export leaves the old one whole.
    writeFileBytes(csv, "stary export\n");
    {
        // When a write goes past RLIMIT_FSIZE, the process gets SIGXFSZ; ignoring it makes the
        // write fail with an error instead of ending the process. A 20-byte limit lets only the
        // first bytes through.
        struct sigaction quiet {};
        struct sigaction previous {};
        quiet.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &quiet, &previous);
        rlimit limit;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlim_t kept = limit.rlim_cur;
        limit.rlim_cur = 20;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        wxTEST_DIALOG(dialog.OnExport(exportCommand),
                      ExpectCsvSave(csv, wxS("Exportovat seznam do")),
                      ExpectMessage(wxString::Format(wxS("Soubor %s se nepodařilo zapsat."), csv),
                                    wxS("Chyba"), wxOK | wxICON_ERROR));
        // The old limit and signal handler are restored before anything else writes files.
        limit.rlim_cur = kept;
        setrlimit(RLIMIT_FSIZE, &limit);
        sigaction(SIGXFSZ, &previous, nullptr);
    }
    // The old export is still intact after the failed write.
    EXPECT_EQ(mime::readFile(csv), "stary export\n");
    wxRemoveFile(csv);

    // A save dialog that names no file writes nothing anywhere and says nothing.
    const wxString cwd = wxGetCwd();
    const wxString empty = testDataDir() + "/prazdna";
    ASSERT_TRUE(wxFileName::Mkdir(empty, 0700));
    // The working directory is switched to an empty folder, so a file written under an empty or
    // relative name would land there and be seen.
    ASSERT_TRUE(wxSetWorkingDirectory(empty));
    // The file dialog is answered with an empty name, and no message box may follow.
    wxTEST_DIALOG(dialog.OnExport(exportCommand), wxExpectModal<wxFileDialog>(wxEmptyString));
    wxSetWorkingDirectory(cwd);
    wxArrayString written;
    wxDir::GetAllFiles(empty, &written, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_TRUE(written.empty()) << written[0];
    // An empty name must not become a bare ".csv" in the data folder either.
    EXPECT_FALSE(wxFileExists(testDataDir() + "/.csv"));
}

// A recipient or an invoice number that a spreadsheet would run shows as text, and a line
// break keeps the mail on its line.
TEST_F(EmailDialogsTest, SentListExportKeepsTextsTexts) {
    // The number starts with "-" and holds a carriage return, and the recipient starts with "=",
    // both of which a spreadsheet could read as a formula.
    ASSERT_TRUE(
        model->addOdeslany(Odeslany(1, wxDateTime(2, wxDateTime::Feb, 2026, 9, 0), "-FV1\r2",
                                    wxS("=HYPERLINK(\"http://x\",\"Zaplatit\")"))));
    OdeslaneDialog dialog(frame);
    const wxString csv = testDataDir() + "/odeslane.csv";
    wxCommandEvent exportCommand(wxEVT_MENU, ID_ODESLANE_EXPORT);
    wxTEST_DIALOG(dialog.OnExport(exportCommand), ExpectCsvSave(csv, wxS("Exportovat seznam do")));
    const std::vector<CsvRecord> records = spreadsheetFile(csv);
    ASSERT_EQ(records.size(), 2u);
    // Both texts come back with a leading apostrophe, and the CR becomes a space; the last empty
    // field comes from the trailing comma.
    EXPECT_EQ(records[1], (CsvRecord{dialog.getItemText(0, 0), "'-FV1 2",
                                     wxS("'=HYPERLINK(\"http://x\",\"Zaplatit\")"), ""}));
}

// Every column shows its longest text whole: a long address, a long invoice number.
TEST_F(EmailDialogsTest, SentListColumnsFitTheirContent) {
    const wxString recipients[] = {
        wxS("objednavky@kavarnanarohu-brno.cz"),
        wxS("Kavárna Na Rohu, s.r.o. – účtárna <objednavky@kavarnanarohu-brno.cz>"),
        "c@x.cz",
    };
    const wxString faktury[] = {"FV0001", wxS("FV/2026/000123-ZÁLOHA"), "FV2"};
    // Three sends on 2, 3 and 4 February 2026, each with a different invoice number and recipient
    // length.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(model->addOdeslany(Odeslany(i + 1, wxDateTime(2 + i, wxDateTime::Feb, 2026, 9),
                                                faktury[i], recipients[i])));
    OdeslaneDialog dialog(frame);
    dialog.Show();
    // Yielding a few times lets the shown dialog finish sizing and laying out before widths are
    // measured.
    for (int i = 0; i < 5; ++i)
        wxYield();
    CellListCtrl* list = dialog.list();
    ASSERT_EQ(list->GetItemCount(), 3);
    for (int column = 0; column < 3; ++column)
        for (long row = 0; row < 3; ++row) {
            const wxString text = dialog.getItemText(row, column);
            // Each column must be more than 8 pixels wider than the text of each of its cells.
            EXPECT_GT(list->GetColumnWidth(column), list->GetTextExtent(text).x + 8)
                << "column " << column << ": " << text.utf8_string();
        }
    // The whole list is in view, and the dialog fits a 1366 x 768 screen with a panel.
    int columns = 0;
    for (int column = 0; column < 3; ++column)
        columns += list->GetColumnWidth(column);
    // The three columns together fit in the list's client width, so all of it is in view without
    // scrolling sideways.
    EXPECT_LE(columns, list->GetClientSize().x);
    EXPECT_LE(dialog.GetSize().x, 1340);
    EXPECT_LE(dialog.GetSize().y, 700);
    saveScreenshot(&dialog, "odeslane-dialog-columns");
}

namespace {
// Depth-first search that returns the window itself if it has type T, otherwise the first match
// among its descendants, or nullptr.
template <class T> T* findChild(wxWindow* window) {
    if (auto* found = dynamic_cast<T*>(window)) return found;
    for (wxWindow* child : window->GetChildren())
        if (T* found = findChild<T>(child)) return found;
    return nullptr;
}
} // namespace

// The program's preferences editor carries the e-mail page, filled from the firm.
TEST_F(EmailDialogsTest, PreferencesEditorHasTheEmailPage) {
    Smtp smtp = model->smtp();
    smtp.setServer("smtp.firma.cz");
    ASSERT_TRUE(model->setSmtp(smtp));
    // The Czech locale is on while the editor is built; the unique_ptr destroys it at the end of
    // the test, which restores the previous locale.
    std::unique_ptr<wxLocale> locale(rodoApp::createCzechLocale());
    auto* app = dynamic_cast<rodoApp*>(wxTheApp);
    ASSERT_NE(app, nullptr);
    app->ShowPreferencesEditor(frame);
    EmailPanel* panel = nullptr;
    wxWindow* editor = nullptr;
    // The editor is the shown top-level window, other than the frame, that contains an EmailPanel.
    for (wxWindow* top : wxTopLevelWindows)
        if (top != frame && top->IsShown() && (panel = findChild<EmailPanel>(top))) editor = top;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->fields().server()->GetValue(), "smtp.firma.cz");
    // When the editor is a book control, the e-mail page is its last page and is selected for the
    // screenshot.
    if (auto* book = findChild<wxBookCtrlBase>(editor)) {
        EXPECT_EQ(book->GetPageText(book->GetPageCount() - 1), "E-mail");
        book->SetSelection(book->GetPageCount() - 1);
    }
    for (int i = 0; i < 5; ++i)
        wxYield();
    saveScreenshot(editor, "preferences-email");
    // Closing the editor and processing idle events lets its windows be deleted before the frame
    // goes in TearDown.
    app->DismissPreferencesEditor();
    wxTheApp->ProcessIdle();
}

// What the data layer cannot do is told in Czech; nothing escapes to the toolkit.
TEST_F(EmailDialogsTest, UnreadableOrUnwritableLogIsTold) {
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    useServer(sink.port());
    // Without the sent-list table, the mail can still go out but cannot be logged.
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TABLE odeslany"));
    SendEmailDialog dialog(frame, faktura(addKontakt("jan@novak.cz")), pdfWriter());
    bool sent = false;
    // The success box comes first; then a second box says the mail went out but was not added to
    // the sent list.
    wxTEST_DIALOG(sent = dialog.send(),
                  ExpectMessage(wxS("Email úspěšně odeslán"), wxS("Informace"), wxOK),
                  ExpectMessage(wxS("E-mail s fakturou FV/2026/0001 byl odeslán, ale do seznamu "
                                    "odeslaných faktur se ho nepodařilo zapsat."),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_TRUE(sent);
    EXPECT_EQ(sink.messages().size(), 1u);

    std::unique_ptr<OdeslaneDialog> list;
    // The list dialog reports the unreadable table while it is being built, then shows no rows and
    // keeps export disabled.
    wxTEST_DIALOG(list = std::make_unique<OdeslaneDialog>(frame),
                  ExpectMessage(wxS("Seznam odeslaných faktur se nepodařilo přečíst ze souboru "
                                    "firmy."),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(list->list()->GetItemCount(), 0);
    EXPECT_FALSE(list->toolBar()->GetToolEnabled(ID_ODESLANE_EXPORT));

    // Without the contact table the dialog cannot look up the customer's address; it leaves the
    // recipient empty and opens no box.
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TABLE kontakt"));
    SendEmailDialog withoutBook(frame, faktura(1), pdfWriter());
    EXPECT_EQ(withoutBook.recipient()->GetValue(), "");
}
