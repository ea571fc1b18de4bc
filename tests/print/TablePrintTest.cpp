// Table prints written to PDF, previewed and sent to the print dialog.
#include "print/PrintTestSupport.h"

#include "gui/ExpectMessage.h"
#include "print/MultiTablePrint.h"
#include "print/SplitTablePrint.h"
#include "print/TablePrint.h"
#include "print/kwPrintPreview.h"

#include <wx/gtk/print.h>

namespace {

// A book of rows of one 8-point line under a caption and a header row.
class BookPrint : public TablePrint {
public:
    BookPrint(wxWindow* parent, int rows) : TablePrint(parent, wxS("Peněžní deník")), m_rows(rows) {
        createTable();
    }
    void createTable() override {
        m_headerLeftText = wxS("Firma Příliš s.r.o.");
        m_headerCenterText = wxS("Peněžní deník");
        m_headerRightText = wxS("Účetní rok 2026");
        m_headerLine = true;
        m_table = std::make_shared<Table>(3);
        m_table->setTableTitle(
            TableTitle(wxS("Peněžní deník"), wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(12)));
        m_table->addCellToHeader("Datum");
        m_table->addCellToHeader("Popis");
        m_table->addCellToHeader(wxS("Částka"));
        for (int i = 1; i <= m_rows; ++i) {
            m_table->addRow();
            m_table->addCell(wxString::Format("%d.3.2026", 1 + i % 28));
            m_table->addCell(wxString::Format(wxS("Nákup zboží č. %d"), i));
            m_table->addCell(wxString::Format("%d.50", 100 + i), wxTEXT_ALIGNMENT_RIGHT);
        }
        m_table->setColumnWidth(2, 35);
        m_table->refreshCellsSize();
    }

private:
    int m_rows;
};

// Nine columns in three slices; each row names its row and column.
class WidePrint : public SplitTablePrint {
public:
    WidePrint(int rows) : SplitTablePrint(nullptr, wxS("Peněžní deník úplný")), m_rows(rows) {
        createTable();
    }
    void createTable() override {
        m_table = std::make_shared<Table>(9);
        m_table->setTableTitle(
            TableTitle(wxS("Úplný deník"), wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(12)));
        m_table->setColumnsSplit(
            {TableColumnsSplit(0, 2), TableColumnsSplit(3, 5), TableColumnsSplit(6, 8)});
        for (int c = 0; c < 9; ++c)
            m_table->addCellToHeader(wxString::Format("Sloupec%d", c));
        for (int r = 0; r < m_rows; ++r) {
            m_table->addRow();
            for (int c = 0; c < 9; ++c)
                m_table->addCell(wxString::Format("r%dc%d", r, c));
        }
        m_table->refreshCellsSize();
    }

private:
    int m_rows;
};

// One table per cash register, of the given numbers of rows.
class CashBookPrint : public MultiTablePrint {
public:
    CashBookPrint(std::initializer_list<int> rows, bool landscape = false)
        : MultiTablePrint(nullptr, wxS("Pokladní kniha")) {
        if (landscape) {
            m_orientation = wxLANDSCAPE;
            m_pageHeight = 210;
        }
        int n = 0;
        for (int count : rows) {
            ++n;
            Table t(2);
            t.setTableTitle(TableTitle(wxString::Format(wxS("Pokladna %d"), n),
                                       wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(12)));
            t.addCellToHeader("Doklad");
            t.addCellToHeader(wxS("Částka"));
            for (int i = 0; i < count; ++i) {
                t.addRow();
                t.addCell(wxString::Format("P%d-%d", n, i));
                t.addCell("1.00", wxTEXT_ALIGNMENT_RIGHT);
            }
            t.refreshCellsSize();
            tables().push_back(t);
        }
    }
};

// Rows one 8-point table fits on a page of 289 - 15 - 20 mm under its header row.
int rowsPerFullPage() {
    BookPrint probe(nullptr, 1);
    const double line = probe.table()->rowHeight(0);
    return static_cast<int>((254 - probe.table()->headerHeight()) / line);
}

wxPreviewFrame* openPreviewFrame() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(w))
            if (!frame->IsBeingDeleted()) return frame;
    return nullptr;
}

void closePreview(wxPreviewFrame* frame) {
    frame->Close(true);
    wxTheApp->ProcessIdle();
}

class FailingPreview : public wxPrintPreview {
public:
    using wxPrintPreview::wxPrintPreview;
    bool IsOk() const override { return false; }
};

} // namespace

TEST(TablePrintPdf, SeveralPagesWithCaptionHeaderAndFooters) {
    const int perPage = rowsPerFullPage();
    // The caption takes 5 mm of page 1 only, so 2 full pages and a few rows make 3.
    BookPrint print(nullptr, 2 * perPage + 5);
    const wxString path = printTestDir() + "/kniha.pdf";
    ASSERT_TRUE(print.writePdf(path, wxS("Peněžní deník")));
    EXPECT_EQ(print.pageCount(), 3);
    EXPECT_EQ(pdfPages(path), 3);
    EXPECT_TRUE(pdfInfo(path).Contains("595.276 x 841.89 pts (A4)")) << pdfInfo(path);
    for (int page = 1; page <= 3; ++page) {
        const wxString text = pdfText(path, page);
        EXPECT_TRUE(text.Contains(wxString::Format(wxS("Stránka %d z 3"), page))) << page;
        EXPECT_TRUE(text.Contains(wxS("Účetní rok 2026"))) << page;
        EXPECT_TRUE(text.Contains(wxS("Částka"))) << "header row on page " << page;
        EXPECT_EQ(text.Contains(wxS("Peněžní deník\n\n")) || page > 1, true);
    }
    EXPECT_TRUE(pdfText(path, 1).Contains(wxS("Nákup zboží č. 1\n")));
    EXPECT_TRUE(
        pdfText(path, 3).Contains(wxString::Format(wxS("Nákup zboží č. %d"), 2 * perPage + 5)));
    EXPECT_FALSE(pdfText(path, 2).Contains(wxS("Nákup zboží č. 1\n")));
}

TEST(TablePrintPdf, SplitTableGoesSliceBySliceThroughEachRange) {
    WidePrint print(rowsPerFullPage() + 10);
    const wxString path = printTestDir() + "/uplny.pdf";
    ASSERT_TRUE(print.writePdf(path, wxS("Úplný deník")));
    ASSERT_EQ(pdfPages(path), 6);
    // Page n: slice (n-1) mod 3 of range (n-1) div 3.
    const struct {
        int page;
        const char* has;
        const char* hasNot;
    } pages[] = {{1, "r0c0", "r0c3"}, {2, "r0c3", "r0c6"}, {3, "r0c6", "r0c0"},
                 {4, "c0", "c3"},     {5, "c3", "c6"},     {6, "c6", "c0"}};
    const int lastRow = rowsPerFullPage() + 9;
    for (const auto& p : pages) {
        const wxString text = pdfText(path, p.page);
        EXPECT_TRUE(text.Contains(p.has)) << "page " << p.page;
        EXPECT_FALSE(text.Contains(p.hasNot)) << "page " << p.page;
        EXPECT_TRUE(text.Contains(wxString::Format(wxS("Stránka %d z 6"), p.page)));
        EXPECT_EQ(text.Contains(wxString::Format("r%dc", lastRow)), p.page > 3) << p.page;
        EXPECT_EQ(text.Contains(wxS("Úplný deník")), p.page == 1) << "caption, page " << p.page;
    }
}

TEST(TablePrintPdf, MultiTablePagesAreNumberedAsOneDocument) {
    const int perPage = rowsPerFullPage();
    // Tables of 2, 1 and 3 pages.
    CashBookPrint print({perPage + 5, 3, 2 * perPage + 5});
    const wxString path = printTestDir() + "/pokladni.pdf";
    ASSERT_TRUE(print.writePdf(path, wxS("Pokladní kniha")));
    ASSERT_EQ(pdfPages(path), 6);
    const struct {
        int page;
        const char* caption; // nullptr: no caption on the page
        const char* row;
    } pages[] = {{1, "Pokladna 1", "P1-0"}, {2, nullptr, "P1-"}, {3, "Pokladna 2", "P2-2"},
                 {4, "Pokladna 3", "P3-0"}, {5, nullptr, "P3-"}, {6, nullptr, "P3-"}};
    for (const auto& p : pages) {
        const wxString text = pdfText(path, p.page);
        EXPECT_TRUE(text.Contains(wxString::Format(wxS("Stránka %d z 6"), p.page))) << p.page;
        EXPECT_TRUE(text.Contains(p.row)) << p.page;
        EXPECT_EQ(text.Contains("Pokladna "), p.caption != nullptr) << p.page;
        if (p.caption) {
            EXPECT_TRUE(text.Contains(p.caption)) << p.page;
        }
    }
}

TEST(TablePrintPdf, LandscapeMultiTablePaginatesFor210mm) {
    CashBookPrint print({60}, true);
    const wxString path = printTestDir() + "/dph.pdf";
    ASSERT_TRUE(print.writePdf(path, wxS("Doklady DPH")));
    EXPECT_TRUE(pdfInfo(path).Contains("841.89 x 595.276 pts")) << pdfInfo(path);
    // 60 rows fit a portrait page (254 mm) but not a landscape one (175 mm).
    EXPECT_EQ(pdfPages(path), 2);
}

TEST(TablePrintPdf, UnwritablePlaceFailsWithALoggedError) {
    BookPrint print(nullptr, 3);
    TestLog::clear();
    EXPECT_FALSE(print.writePdf("/nonexistent-folder/kniha.pdf", "Kniha"));
    EXPECT_TRUE(TestLog::contains(wxS("se nepodařilo zapsat"))) << TestLog::joined();
    EXPECT_FALSE(wxFileExists("/nonexistent-folder/kniha.pdf"));
}

class TablePreview : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "rodo");
        frame->Show();
    }
    void TearDown() override {
        kwPrintPreview::setFactory(nullptr);
        if (wxPreviewFrame* open = openPreviewFrame()) closePreview(open);
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    wxFrame* frame = nullptr;
};

TEST_F(TablePreview, OpensAFrameThatCanPrintAndOutlivesTheDriver) {
    const int perPage = rowsPerFullPage();
    {
        BookPrint print(frame, perPage + 5);
        print.Preview();
        EXPECT_EQ(print.pageCount(), 2);
    }
    wxPreviewFrame* preview = openPreviewFrame();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetTitle(), wxS("Peněžní deník"));
    wxPrintPreviewBase* pp = PreviewOf::get(preview);
    ASSERT_NE(pp, nullptr);
    EXPECT_NE(pp->GetPrintoutForPrinting(), nullptr);
    EXPECT_EQ(pp->GetPrintout()->GetTitle(), wxS(" Peněžní deník"));
    // The driver is gone; the preview still draws its table.
    pp->SetCurrentPage(2);
    wxYield();
    EXPECT_EQ(pp->GetMaxPage(), 2);
    saveScreenshot(preview, "table_print_preview");
}

TEST_F(TablePreview, PreviewTwiceKeepsThePageCount) {
    BookPrint print(frame, rowsPerFullPage() + 5);
    print.Preview();
    closePreview(openPreviewFrame());
    print.Preview();
    EXPECT_EQ(print.pageCount(), 2);
    EXPECT_EQ(print.table()->pagesWithoutSplit(), 2);
}

TEST_F(TablePreview, PrintTwiceKeepsThePageCount) {
    BookPrint print(frame, rowsPerFullPage() + 5);
    wxTEST_DIALOG(print.Print(), CancelPrintDialog());
    wxTEST_DIALOG(print.Print(), CancelPrintDialog());
    EXPECT_EQ(print.pageCount(), 2);
    EXPECT_EQ(print.table()->pagesWithoutSplit(), 2);
}

TEST_F(TablePreview, APreviewThatCannotBeSetUpSaysSoInABox) {
    kwPrintPreview::setFactory([](wxPrintout* a, wxPrintout* b, wxPrintDialogData* data) {
        return new FailingPreview(a, b, data);
    });
    BookPrint print(frame, 3);
    wxTEST_DIALOG(print.Preview(),
                  ExpectMessage("There was a problem with previewing.\nPerhaps your current "
                                "printer is not set correctly?",
                                "Previewing", wxOK));
    EXPECT_EQ(openPreviewFrame(), nullptr);
}
