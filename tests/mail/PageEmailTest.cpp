// The issued-invoice page sends the selected invoice by e-mail: the built-in invoice
// layout as the PDF attachment, through a local SMTP server, logged as sent.
#include "mail/SmtpSink.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/SendEmailDialog.h"
#include "gui/pages/ListPageFixture.h"
#include "gui/pages/VydanaPage.h"
#include "kwPaths.h"
#include "print/PrintTestSupport.h"

#include <wx/ffile.h>
#include <wx/textctrl.h>

namespace {
// Types the recipient the customer's card lacks and presses "Odeslat".
class ExpectSend : public wxExpectModalBase<SendEmailDialog, ExpectSend> {
public:
    explicit ExpectSend(const wxString& recipient) : m_recipient(recipient) {}

protected:
    int OnInvoked(SendEmailDialog* dialog) const override {
        EXPECT_EQ(dialog->recipient()->GetValue(), "");
        dialog->recipient()->ChangeValue(m_recipient);
        EXPECT_TRUE(dialog->send());
        return wxID_OK;
    }

private:
    wxString m_recipient;
};

class PageEmailTest : public ListPageFixture {};
} // namespace

TEST_F(PageEmailTest, IssuedInvoicePageSendsTheSelectedInvoice) {
    SmtpSink sink;
    ASSERT_TRUE(sink.start());
    Smtp smtp = model->smtp();
    smtp.setServer("127.0.0.1");
    smtp.setPort(sink.port());
    smtp.setSender("ucetni@firma.cz");
    ASSERT_TRUE(model->setSmtp(smtp));
    Doklad neplatce{"FV0001", 1210.0};
    neplatce.platce = false;
    const int id = addFaktura(neplatce, true);
    addLine(id, -1, 0, 1210.0);

    auto* page = open<VydanaPage>(CHANGE_FAKTURY_VYDANE);
    ASSERT_EQ(page->rowCount(), 1u);
    select(page, 0);
    EXPECT_TRUE(enabled(page, ID_VYDANAPAGE_EMAIL));
    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_EMAIL), ExpectSend("jan@novak.cz"),
                  ExpectMessage(wxS("Email úspěšně odeslán"), wxS("Informace"), wxOK));

    const std::vector<std::string> got = sink.messages();
    ASSERT_EQ(got.size(), 1u);
    const std::vector<std::string> parts = mime::parts(got[0], "pj+EhsWuSQJxx7pr");
    ASSERT_EQ(parts.size(), 2u);
    const wxString pdf = printTestDir() + "/prijato.pdf";
    {
        const std::string bytes = mime::decodeBase64Body(parts[1]);
        wxFFile out(pdf, "wb");
        ASSERT_TRUE(out.Write(bytes.data(), bytes.size()) == bytes.size());
    }
    EXPECT_TRUE(pdfText(pdf).Contains(wxS("Faktura - daňový doklad č. FV0001")));
    EXPECT_TRUE(pdfText(pdf).Contains(wxS("Neplátce DPH")));
    EXPECT_FALSE(wxFileExists(kwPaths::userDataDir() + "/FV0001.pdf"));
    const kwOdeslanyArray log = model->odeslane();
    ASSERT_EQ(log.GetCount(), 1u);
    EXPECT_EQ(log[0].faktura(), "FV0001");
    EXPECT_EQ(log[0].prijemce(), "jan@novak.cz");
}
