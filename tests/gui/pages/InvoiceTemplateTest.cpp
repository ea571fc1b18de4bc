// The issued-invoice page's print and PDF commands ask for the layout: the built-in one,
// a template file or the last template used, and remember the answer per invoice kind.
#include "gui/pages/ListPageFixture.h"

#include "gui/ExpectMessage.h"
#include "gui/ExpectSablona.h"
#include "gui/pages/VydanaPage.h"
#include "kwSettings.h"
#include "print/PrintTestSupport.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/print.h>

namespace {
// Each test starts with both remembered templates set to the built-in layout and a readable user
// template in the print test directory. One issued invoice, FV0042 for 1210.0, is shown and
// selected on the issued-invoice page.
class InvoiceTemplateTest : public ListPageFixture {
protected:
    void SetUp() override {
        ListPageFixture::SetUp();
        // Both invoice kinds are reset so that no template remembered earlier adds the
        // last-template entry to the first dialog of a test.
        settings()->setFakturaSablona(kwSettings::SABLONA_INTERNAL);
        settings()->setZalohaSablona(kwSettings::SABLONA_INTERNAL);
        dir = printTestDir();
        sablona = dir + "/moje-faktura.xml";
        // Later steps pick this file and expect its heading "Moje faktura č. FV0042" in the PDF,
        // so the test stops if the file cannot be written.
        ASSERT_TRUE(writeUserTemplate(sablona));
        Doklad d{"FV0042", 1210.0};
        addLine(addFaktura(d, true), -1, 0, 1210.0);
        page = open<VydanaPage>(CHANGE_FAKTURY_VYDANE);
        ASSERT_EQ(page->rowCount(), 1u);
        // The PDF and print commands below work on this selected row.
        select(page, 0);
    }
    void TearDown() override {
        // Only the invoice setting is reset here. A test that changes the advance-invoice template
        // resets that setting itself at its end.
        settings()->setFakturaSablona(kwSettings::SABLONA_INTERNAL);
        ListPageFixture::TearDown();
    }
    static kwSettings* settings() { return kwSettings::instance(); }

    wxString dir;
    wxString sablona;
    VydanaPage* page = nullptr;
};

// This heading appears only when the built-in layout prints. A PDF from the user template carries
// "Moje faktura" instead, so the heading tells which layout was used.
const wxString BUILT_IN_HEADING = wxS("Faktura - daňový doklad č. FV0042");
} // namespace

TEST_F(InvoiceTemplateTest, EachChoiceWritesThePdfAndIsRemembered) {
    // Built-in layout: only two entries while nothing is remembered.
    const wxString vychozi = wxString::FromUTF8(kwFakturaSablona::VYCHOZI);
    const wxString zeSouboru = wxString::FromUTF8(kwFakturaSablona::ZE_SOUBORU);
    const wxString posledni = wxString::FromUTF8(kwFakturaSablona::POSLEDNI);
    const wxString builtIn = dir + "/vychozi.pdf";
    // The dialogs are expected in this order: the layout choice, the save dialog answered with the
    // target path, then the message naming that path.
    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_PDF),
                  ExpectSablona(ExpectSablona::withoutLast(), vychozi),
                  wxExpectModal<wxFileDialog>(builtIn),
                  ExpectMessage(wxS("Doklad FV0042 byl uložen do souboru\n") + builtIn,
                                wxS("Informace"), wxICON_INFORMATION));
    ASSERT_TRUE(wxFileExists(builtIn));
    EXPECT_TRUE(pdfText(builtIn).Contains(BUILT_IN_HEADING));
    // Choosing the built-in layout stores nothing. That is why the next choice dialog still has no
    // last-template entry.
    EXPECT_EQ(settings()->fakturaSablona(), kwSettings::SABLONA_INTERNAL);

    // A template file: picked, used and remembered for invoices only.
    const wxString fromFile = dir + "/ze-souboru.pdf";
    // The "from file" choice opens a file picker first; ChooseFile answers it before the save
    // dialog comes.
    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_PDF),
                  ExpectSablona(ExpectSablona::withoutLast(), zeSouboru),
                  ChooseFile(sablona), wxExpectModal<wxFileDialog>(fromFile),
                  ExpectMessage(wxS("Doklad FV0042 byl uložen do souboru\n") + fromFile,
                                wxS("Informace"), wxICON_INFORMATION));
    ASSERT_TRUE(wxFileExists(fromFile));
    EXPECT_TRUE(pdfText(fromFile).Contains(wxS("Moje faktura č. FV0042")));
    EXPECT_EQ(settings()->fakturaSablona(), sablona);
    // The advance-invoice setting stays built-in, so the choice is remembered per invoice kind.
    EXPECT_EQ(settings()->zalohaSablona(), kwSettings::SABLONA_INTERNAL);

    // The last template: offered first and preselected, used again, still remembered.
    const wxString last = dir + "/posledni.pdf";
    // The invoice setting now holds the template path, so the dialog lists the last-template
    // entry.
    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_PDF),
                  ExpectSablona(ExpectSablona::withLast(), posledni),
                  wxExpectModal<wxFileDialog>(last),
                  ExpectMessage(wxS("Doklad FV0042 byl uložen do souboru\n") + last,
                                wxS("Informace"), wxICON_INFORMATION));
    ASSERT_TRUE(wxFileExists(last));
    // The same text as the PDF made from the file shows that the last template is that same file.
    EXPECT_EQ(pdfText(last), pdfText(fromFile));
    EXPECT_EQ(settings()->fakturaSablona(), sablona);

    // The preview takes the same choice; cancelling it falls back to the built-in
    // layout and forgets the template.
    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_PRINTDOC),
                  ExpectSablona(ExpectSablona::withLast(), wxString()));
    bool previewed = false;
    // The preview frame is found among the top-level windows and closed. ProcessIdle then lets the
    // close finish before the remaining checks.
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(w)) {
            previewed = true;
            frame->Close(true);
        }
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(previewed);
    EXPECT_EQ(settings()->fakturaSablona(), kwSettings::SABLONA_INTERNAL);
}

TEST_F(InvoiceTemplateTest, UnreadableTemplateStopsWithAMessageAndWritesNothing) {
    const wxString broken = dir + "/rozbita.xml";
    {
        wxFFile f(broken, "w");
        // Unfinished XML, so the remembered template cannot be loaded.
        ASSERT_TRUE(f.Write(wxS("<dokument><nedokonceno")));
    }
    // Remembering the broken file makes the dialog offer it as the last template, which the
    // answers below choose.
    settings()->setFakturaSablona(broken);
    const wxString message =
        wxString::Format(wxS("Šablonu faktury „%s“ nelze načíst, faktura se netiskne."), broken);
    // No save dialog comes: the PDF command stops at the message.
    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_PDF),
                  ExpectSablona(ExpectSablona::withLast(),
                                wxString::FromUTF8(kwFakturaSablona::POSLEDNI)),
                  ExpectMessage(message, wxS("Chyba"), wxICON_ERROR));
    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_PRINTDOC),
                  ExpectSablona(ExpectSablona::withLast(),
                                wxString::FromUTF8(kwFakturaSablona::POSLEDNI)),
                  ExpectMessage(message, wxS("Chyba"), wxICON_ERROR));
    // The print command must not open an empty preview after the error.
    for (wxWindow* w : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<wxPreviewFrame*>(w), nullptr) << "no blank preview";
    wxArrayString pdfs;
    // Only *.pdf files are counted, so the two XML templates in the same directory do not affect
    // the check.
    wxDir::GetAllFiles(dir, &pdfs, "*.pdf");
    EXPECT_TRUE(pdfs.IsEmpty());
}

TEST_F(InvoiceTemplateTest, AdvanceInvoiceRemembersItsOwnTemplate) {
    Faktura zaloha = model->getFaktura(model->vystavene()[0].id());
    // The test treats type id 2 as an advance invoice, which has its own remembered template.
    zaloha.setTypid(2);
    ASSERT_TRUE(model->editFaktura(zaloha));
    // A remembered invoice template is set to show that it is not offered for the other kind: the
    // dialog below lists no last entry.
    settings()->setFakturaSablona(sablona);
    select(page, 0);
    // The invoice's template is not offered for the advance invoice.
    const wxString pdf = dir + "/zaloha.pdf";
    wxTEST_DIALOG(command(page, ID_VYDANAPAGE_PDF),
                  ExpectSablona(ExpectSablona::withoutLast(),
                                wxString::FromUTF8(kwFakturaSablona::ZE_SOUBORU)),
                  ChooseFile(sablona), wxExpectModal<wxFileDialog>(pdf),
                  ExpectMessage(wxS("Doklad FV0042 byl uložen do souboru\n") + pdf,
                                wxS("Informace"), wxICON_INFORMATION));
    ASSERT_TRUE(wxFileExists(pdf));
    EXPECT_TRUE(pdfText(pdf).Contains(wxS("Moje faktura č. FV0042")));
    // The chosen template is stored under the advance-invoice setting.
    EXPECT_EQ(settings()->zalohaSablona(), sablona);
    settings()->setFakturaSablona(kwSettings::SABLONA_INTERNAL);
    // Resetting the invoice template leaves the advance-invoice template as it was.
    EXPECT_EQ(settings()->zalohaSablona(), sablona);
    // TearDown resets only the invoice template, so the advance-invoice setting is reset here.
    settings()->setZalohaSablona(kwSettings::SABLONA_INTERNAL);
}
