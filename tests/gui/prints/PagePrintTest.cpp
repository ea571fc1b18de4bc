// The print commands of the list pages: the journal pages open the voucher of the
// selected entry, the document pages the selected document in its built-in layout.
#include "gui/pages/ListPageFixture.h"

#include "gui/ExpectMessage.h"
#include "gui/ExpectSablona.h"
#include "gui/pages/BankaPage.h"
#include "gui/pages/DenikPage.h"
#include "gui/pages/PohledavkaPage.h"
#include "gui/pages/PokladnaPage.h"
#include "gui/pages/PrijataPage.h"
#include "gui/pages/VydanaPage.h"
#include "gui/pages/ZavazekPage.h"
#include "kwSettings.h"
#include "print/PrintTestSupport.h"

#include <wx/filedlg.h>

namespace {

// Fixture for the list pages' print commands: every preview a command opens is checked and closed
// before the next one, so each expectation sees only the windows of its own command.
class PagePrintTest : public ListPageFixture {
protected:
    // Previews are closed before the base teardown, so none is left among the top-level windows
    // for the next test.
    void TearDown() override {
        closePreviews();
        ListPageFixture::TearDown();
    }
    static void closePreviews() {
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(w)) w->Close(true);
        // Closed frames are destroyed only at idle time, so idle processing runs here to take them
        // off the top-level list.
        wxTheApp->ProcessIdle();
    }
    // The titles of the open previews; each is closed.
    static std::vector<wxString> previewTitles() {
        // Collects the title of every open preview and checks each has a printout to print; a
        // vector of exactly one title therefore means the command opened one preview.
        std::vector<wxString> titles;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* f = dynamic_cast<wxPreviewFrame*>(w)) {
                titles.push_back(f->GetTitle());
                EXPECT_NE(PreviewOf::get(f)->GetPrintoutForPrinting(), nullptr);
            }
        closePreviews();
        return titles;
    }
};

} // namespace

TEST_F(PagePrintTest, JournalPagesOpenTheVoucherOfTheSelectedEntry) {
    const wxDateTime datum(10, wxDateTime::May, 2026);
    // One cash entry (PP0001) and one bank entry (BV0001) on the same date give the journal two
    // rows whose order the loop does not rely on.
    addDenik("PP0001", wxS("Tržba"), 125.0, true, 1, -1, datum);
    addDenik("BV0001", wxS("Nákup"), 50.0, false, -1, 1, datum, 1);

    auto* denik = open<DenikPage>(CHANGE_POKLADNA);
    ASSERT_EQ(denik->rowCount(), 2u);
    for (size_t i = 0; i < denik->rowCount(); ++i) {
        select(denik, i);
        EXPECT_TRUE(enabled(denik, ID_DENIKPAGE_PRINTDOKLAD));
        command(denik, ID_DENIKPAGE_PRINTDOKLAD);
        // The expected title is chosen by the row's number rather than its index, since the
        // journal may list the two entries in either order.
        const bool pokladni = denik->row(i).cislo() == "PP0001";
        EXPECT_EQ(previewTitles(),
                  std::vector<wxString>{pokladni ? wxS("Pokladní doklad") : wxS("Bankovní doklad")})
            << i;
    }

    // The cash page lists only the cash entry and the bank page only the bank one, hence one row
    // each.
    auto* pokladna = open<PokladnaPage>(CHANGE_POKLADNA);
    ASSERT_EQ(pokladna->rowCount(), 1u);
    select(pokladna, 0);
    command(pokladna, ID_POKLADNAPAGE_PRINTDOKLAD);
    EXPECT_EQ(previewTitles(), std::vector<wxString>{wxS("Pokladní doklad")});

    auto* banka = open<BankaPage>(CHANGE_BANKA);
    ASSERT_EQ(banka->rowCount(), 1u);
    select(banka, 0);
    command(banka, ID_BANKAPAGE_PRINTDOKLAD);
    EXPECT_EQ(previewTitles(), std::vector<wxString>{wxS("Bankovní doklad")});
}

// The journal decides by the entry's own register or account, not by a short code a
// register and an account share.
TEST_F(PagePrintTest, JournalVoucherFollowsTheEntrysAccountWhenTheCodeIsShared) {
    // Bank account 2 gets the short code "POK1", which the test counts on a cash register also
    // using, and BV9 is booked against that account.
    ASSERT_TRUE(model->addBanka(
        Banka(2, "POK1", wxS("Účet se stejnou zkratkou"), "123", "0100", "", "", 1)));
    addDenik("BV9", wxS("Poplatek"), 50.0, false, -1, 2, wxDateTime(6, wxDateTime::Mar, 2026), 4);
    auto* denik = open<DenikPage>(CHANGE_POKLADNA);
    // Stays -1 when no row has the number BV9, which the assertion below catches before selecting.
    long row = -1;
    for (long r = 0; r < static_cast<long>(denik->rowCount()); ++r)
        if (denik->row(r).cislo() == "BV9") row = r;
    ASSERT_GE(row, 0);
    select(denik, row);
    command(denik, ID_DENIKPAGE_PRINTDOKLAD);
    EXPECT_EQ(previewTitles(), std::vector<wxString>{wxS("Bankovní doklad")});
}

TEST_F(PagePrintTest, DocumentPagesPreviewTheSelectedDocument) {
    Doklad neplatce{"FV0001", 1210.0};
    neplatce.platce = false;
    const int vydana = addFaktura(neplatce, true);
    addLine(vydana, -1, 0, 1210.0);
    addFaktura({"FP0001", 500.0}, false);
    addZavPoh({"ZP0001", 300.0}, false);
    addZavPoh({"ZV0001", 200.0}, true);

    // The built-in layout is chosen in the settings, and the builtIn expectation answers the
    // dialog each issued-invoice print or PDF command opens.
    kwSettings::instance()->setFakturaSablona(kwSettings::SABLONA_INTERNAL);
    const ExpectSablona builtIn(ExpectSablona::withoutLast(),
                                wxString::FromUTF8(kwFakturaSablona::VYCHOZI));
    auto* vydane = open<VydanaPage>(CHANGE_FAKTURY_VYDANE);
    ASSERT_EQ(vydane->rowCount(), 1u);
    select(vydane, 0);
    wxTEST_DIALOG(command(vydane, ID_VYDANAPAGE_PRINTDOC), builtIn);
    EXPECT_EQ(previewTitles(), std::vector<wxString>{"Faktura"});
    // The PDF in the layout of the invoice's own payer flag.
    const wxString path = printTestDir() + "/FV0001.pdf";
    // The PDF command asks for a file name, which the file dialog answers with path, then reports
    // where the document was saved.
    wxTEST_DIALOG(command(vydane, ID_VYDANAPAGE_PDF), builtIn, wxExpectModal<wxFileDialog>(path),
                  ExpectMessage(wxS("Doklad FV0001 byl uložen do souboru\n") + path,
                                wxS("Informace"), wxICON_INFORMATION));
    const wxString text = pdfText(path);
    EXPECT_TRUE(text.Contains(wxS("Faktura - daňový doklad č. FV0001")));
    // The invoice was added with its payer flag cleared, so the PDF must carry the non-payer
    // layout.
    EXPECT_TRUE(text.Contains(wxS("Neplátce DPH")));
    EXPECT_EQ(pdfInfoField(path, "Title"), wxS("Faktura č. FV0001"));

    auto* prijate = open<PrijataPage>(CHANGE_FAKTURY_PRIJATE);
    select(prijate, 0);
    // Received invoices, receivables and payables open their preview with no dialog to answer.
    command(prijate, ID_PRIJATAPAGE_PRINTDOC);
    EXPECT_EQ(previewTitles(), std::vector<wxString>{"Faktura"});

    auto* pohledavky = open<PohledavkaPage>(CHANGE_POHLEDAVKY);
    select(pohledavky, 0);
    command(pohledavky, ID_POHLEDAVKAPAGE_PRINTDOC);
    EXPECT_EQ(previewTitles(), std::vector<wxString>{wxS("Pohledávka")});

    auto* zavazky = open<ZavazekPage>(CHANGE_ZAVAZKY);
    select(zavazky, 0);
    command(zavazky, ID_ZAVAZEKPAGE_PRINTDOC);
    EXPECT_EQ(previewTitles(), std::vector<wxString>{wxS("Závazek")});
}
