// The issued-invoice page sends the selected invoice by e-mail: the built-in invoice
// layout as the PDF attachment, through a local SMTP server, logged as sent.
#include "mail/SmtpSink.h"

#include "gui/ExpectMessage.h"
#include "gui/ExpectSablona.h"
#include "gui/dialogs/SendEmailDialog.h"
#include "gui/pages/ListPageFixture.h"
#include "gui/pages/VydanaPage.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "print/PrintTestSupport.h"

#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/print.h>
#include <wx/textctrl.h>

namespace {
// Types the recipient the customer's card lacks and presses "Odeslat".
class ExpectSend : public wxExpectModalBase<SendEmailDialog, ExpectSend> {
public:
    // recipient is typed into the dialog; sent is what send() must return and also picks the modal
    // result, wxID_OK for true and wxID_CANCEL for false, as the unreadable-template test uses.
    explicit ExpectSend(const wxString& recipient, bool sent = true)
        : m_recipient(recipient), m_sent(sent) {}

protected:
    // Runs while the dialog is modal. The recipient field must start empty because the invoice's
    // customer has no address. ChangeValue sets the text without emitting a text event. send() is
    // called directly, so every dialog it raises must be queued after this expectation in the same
    // wxTEST_DIALOG, in the order they appear.
    int OnInvoked(SendEmailDialog* dialog) const override {
        EXPECT_EQ(dialog->recipient()->GetValue(), "");
        dialog->recipient()->ChangeValue(m_recipient);
        EXPECT_EQ(dialog->send(), m_sent);
        return m_sent ? wxID_OK : wxID_CANCEL;
    }

private:
    wxString m_recipient;
    bool m_sent;
};

// Each test gets the ListPageFixture data plus its own SMTP sink, and SetUp points the model's
// SMTP settings at that sink.
class PageEmailTest : public ListPageFixture {
protected:
    void SetUp() override {
        ListPageFixture::SetUp();
        // Every test starts from the built-in layout, so a template file remembered by an earlier
        // test cannot leak in. TearDown resets it for the same reason, because two tests make the
        // send remember a file.
        kwSettings::instance()->setFakturaSablona(kwSettings::SABLONA_INTERNAL);
        // The ASSERT ends the test here if aiosmtpd cannot start, before any SMTP settings are
        // written.
        ASSERT_TRUE(sink.start());
        // The settings are copied, changed and written back, and the write is checked.
        Smtp smtp = model->smtp();
        smtp.setServer("127.0.0.1");
        smtp.setPort(sink.port());
        smtp.setSender("ucetni@firma.cz");
        ASSERT_TRUE(model->setSmtp(smtp));
    }
    void TearDown() override {
        kwSettings::instance()->setFakturaSablona(kwSettings::SABLONA_INTERNAL);
        ListPageFixture::TearDown();
    }

    // The text of the PDF attached to the one message the server got.
    wxString attachedPdf() {
        // Exactly one message is expected. On any other count the failure is recorded and an empty
        // text is returned, so the callers' Contains checks fail instead of the code indexing past
        // the vector.
        const std::vector<std::string> got = sink.messages();
        EXPECT_EQ(got.size(), 1u);
        if (got.size() != 1) return wxString();
        // This is the boundary the message class writes. parts[0] is the text part and parts[1]
        // the PDF.
        const std::vector<std::string> parts = mime::parts(got[0], "pj+EhsWuSQJxx7pr");
        EXPECT_EQ(parts.size(), 2u);
        if (parts.size() != 2) return wxString();
        // pdfText reads from a path, so the decoded bytes go to a file, which each call
        // overwrites.
        const wxString pdf = printTestDir() + "/prijato.pdf";
        const std::string bytes = mime::decodeBase64Body(parts[1]);
        wxFFile out(pdf, "wb");
        EXPECT_TRUE(out.Write(bytes.data(), bytes.size()) == bytes.size());
        out.Close();
        return pdfText(pdf);
    }

    // Started in SetUp; its destructor stops the server and deletes its folder when the fixture is
    // destroyed.
    SmtpSink sink;
};
} // namespace

TEST_F(PageEmailTest, IssuedInvoicePageSendsTheSelectedInvoice) {
    Doklad neplatce{"FV0001", 1210.0};
    // The document is marked as not platce, so the built-in layout must print the "Neplátce DPH"
    // line checked below.
    neplatce.platce = false;
    const int id = addFaktura(neplatce, true);
    addLine(id, -1, 0, 1210.0);

    auto* page = open<VydanaPage>(CHANGE_FAKTURY_VYDANE);
    ASSERT_EQ(page->rowCount(), 1u);
    select(page, 0);
    EXPECT_TRUE(enabled(page, ID_VYDANAPAGE_EMAIL));
    // Expectations are consumed in order. First the send dialog. Then the template question,
    // offered without the last-template choice because none is remembered and answered with the
    // built-in layout. Last, the success message.
    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_EMAIL), ExpectSend("jan@novak.cz"),
                  ExpectSablona(ExpectSablona::withoutLast(),
                                wxString::FromUTF8(kwFakturaSablona::VYCHOZI)),
                  ExpectMessage(wxS("Email úspěšně odeslán"), wxS("Informace"), wxOK));
    EXPECT_EQ(kwSettings::instance()->fakturaSablona(), kwSettings::SABLONA_INTERNAL);

    const wxString text = attachedPdf();
    EXPECT_TRUE(text.Contains(wxS("Faktura - daňový doklad č. FV0001")));
    EXPECT_TRUE(text.Contains(wxS("Neplátce DPH")));
    // The PDF is made only for the attachment, and no copy named after the invoice number is left
    // in the user data folder.
    EXPECT_FALSE(wxFileExists(kwPaths::userDataDir() + "/FV0001.pdf"));
    // The send log gets exactly one entry, holding the invoice number and the typed recipient.
    const kwOdeslanyArray log = model->odeslane();
    ASSERT_EQ(log.GetCount(), 1u);
    EXPECT_EQ(log[0].faktura(), "FV0001");
    EXPECT_EQ(log[0].prijemce(), "jan@novak.cz");
}

TEST_F(PageEmailTest, TemplateFileIsSentAndRemembered) {
    const wxString sablona = printTestDir() + "/moje-faktura.xml";
    ASSERT_TRUE(writeUserTemplate(sablona));
    addLine(addFaktura({"FV0007", 1210.0}, true), -1, 0, 1210.0);
    auto* page = open<VydanaPage>(CHANGE_FAKTURY_VYDANE);
    select(page, 0);

    // Answering ZE_SOUBORU opens a file dialog, which ChooseFile answers with the template path
    // before the success message appears.
    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_EMAIL), ExpectSend("jan@novak.cz"),
                  ExpectSablona(ExpectSablona::withoutLast(),
                                wxString::FromUTF8(kwFakturaSablona::ZE_SOUBORU)),
                  ChooseFile(sablona),
                  ExpectMessage(wxS("Email úspěšně odeslán"), wxS("Informace"), wxOK));
    const wxString fromFile = attachedPdf();
    EXPECT_TRUE(fromFile.Contains(wxS("Moje faktura č. FV0007")));
    // The chosen file becomes the remembered template for later sends.
    EXPECT_EQ(kwSettings::instance()->fakturaSablona(), sablona);
}

namespace {
// Previews with the last template confirmed, then sends: no second question.
class ExpectPreviewThenSend : public wxExpectModalBase<SendEmailDialog, ExpectPreviewThenSend> {
protected:
    // The preview is started by sending a button event with wxID_PREVIEW. The only template
    // question, which offers the last template, is asked there. The preview frame is closed before
    // send() runs, and send() reuses that choice, so the test queues just one ExpectSablona.
    int OnInvoked(SendEmailDialog* dialog) const override {
        dialog->recipient()->ChangeValue("jan@novak.cz");
        wxCommandEvent preview(wxEVT_BUTTON, wxID_PREVIEW);
        dialog->ProcessWindowEvent(preview);
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<wxPreviewFrame*>(w)) frame->Close(true);
        // wx destroys closed top-level windows during idle processing, so the preview frame is
        // really gone before the send.
        wxTheApp->ProcessIdle();
        EXPECT_TRUE(dialog->send());
        return wxID_OK;
    }
};
} // namespace

TEST_F(PageEmailTest, LastTemplateChosenInThePreviewIsSentWithoutAskingAgain) {
    const wxString sablona = printTestDir() + "/moje-faktura.xml";
    ASSERT_TRUE(writeUserTemplate(sablona));
    // A template is remembered beforehand, so the question offers it as the last one (withLast).
    kwSettings::instance()->setFakturaSablona(sablona);
    addLine(addFaktura({"FV0008", 1210.0}, true), -1, 0, 1210.0);
    auto* page = open<VydanaPage>(CHANGE_FAKTURY_VYDANE);
    select(page, 0);

    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_EMAIL), ExpectPreviewThenSend(),
                  ExpectSablona(ExpectSablona::withLast(),
                                wxString::FromUTF8(kwFakturaSablona::POSLEDNI)),
                  ExpectMessage(wxS("Email úspěšně odeslán"), wxS("Informace"), wxOK));
    const wxString text = attachedPdf();
    EXPECT_TRUE(text.Contains(wxS("Moje faktura č. FV0008")));
    EXPECT_EQ(kwSettings::instance()->fakturaSablona(), sablona);
}

// One message, the template's: the send says nothing more of the PDF it could not make.
TEST_F(PageEmailTest, UnreadableTemplateStopsTheSendWithAMessage) {
    const wxString broken = printTestDir() + "/rozbita.xml";
    {
        // The file holds an element that is never closed. The inner scope closes the file before
        // the send tries to read it.
        wxFFile f(broken, "w");
        ASSERT_TRUE(f.Write(wxS("<dokument><nedokonceno")));
    }
    kwSettings::instance()->setFakturaSablona(broken);
    addLine(addFaktura({"FV0009", 1210.0}, true), -1, 0, 1210.0);
    auto* page = open<VydanaPage>(CHANGE_FAKTURY_VYDANE);
    select(page, 0);

    // send() must return false and the dialog is cancelled. The only message shown is the template
    // error carrying the file path, and no success message follows.
    wxTEST_DIALOG(
        command(page, ID_VYDANAPAGE_EMAIL), ExpectSend("jan@novak.cz", false),
        ExpectSablona(ExpectSablona::withLast(), wxString::FromUTF8(kwFakturaSablona::POSLEDNI)),
        ExpectMessage(wxString::Format(wxS("Šablonu faktury „%s“ nelze načíst, faktura se "
                                           "netiskne."),
                                       broken),
                      wxS("Chyba"), wxICON_ERROR));
    // Nothing reached the sink, nothing was logged, and no PDF was left behind.
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(model->odeslane().GetCount(), 0u);
    EXPECT_FALSE(wxFileExists(kwPaths::userDataDir() + "/FV0009.pdf"));
}
