// Table prints written to PDF, previewed and sent to the print dialog.
#include "print/PrintTestSupport.h"

#include "gui/ExpectMessage.h"
#include "print/MultiTablePrint.h"
#include "print/SplitTablePrint.h"
#include "print/TablePrint.h"
#include "print/kwPrintPreview.h"
#include "print/kwTablePrintout.h"

#include <wx/image.h>

#include <cmath>

#include <wx/gtk/print.h>

namespace {

// A book of rows of one 8-point line under a caption and a header row.
class BookPrint : public TablePrint {
public:
    // createTable runs in the body, after m_rows is set in the initializer list, so the table and
    // its page count are ready before any preview, print or PDF is asked for.
    BookPrint(wxWindow* parent, int rows) : TablePrint(parent, wxS("Peněžní deník")), m_rows(rows) {
        createTable();
    }
    // Builds a three-column table: the page header texts with a rule under them, a 12-point
    // caption, a header row and m_rows body rows. The last column's width is fixed before
    // refreshCellsSize, which is called once every cell is in.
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
            // The day cycles with i % 28: i = 27 gives "28.3.2026", i = 28 gives "1.3.2026".
            m_table->addCell(wxString::Format("%d.3.2026", 1 + i % 28));
            m_table->addCell(wxString::Format(wxS("Nákup zboží č. %d"), i));
            // Right-aligned amounts that grow with the row: row 1 reads "101.50".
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
    // No parent window; the PDF tests write the file without one.
    WidePrint(int rows) : SplitTablePrint(nullptr, wxS("Peněžní deník úplný")), m_rows(rows) {
        createTable();
    }
    // Nine columns whose every cell names its row and column ("r3c7"), so a page's text shows
    // which slice and which rows it holds.
    void createTable() override {
        m_table = std::make_shared<Table>(9);
        m_table->setTableTitle(
            TableTitle(wxS("Úplný deník"), wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(12)));
        // Three slices of three columns each; the test expects page 1 to hold columns 0 to 2 and
        // no column 3, so each split's bounds are both included.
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
    // Each count in `rows` becomes one table, numbered from 1 in the caption. The landscape flag
    // is set before any table is added.
    CashBookPrint(std::initializer_list<int> rows, bool landscape = false)
        : MultiTablePrint(nullptr, wxS("Pokladní kniha")) {
        if (landscape) m_orientation = wxLANDSCAPE;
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
                // Row texts name the table and the row from 0, e.g. "P2-0" for table 2's first
                // row.
                t.addCell(wxString::Format("P%d-%d", n, i));
                t.addCell("1.00", wxTEXT_ALIGNMENT_RIGHT);
            }
            // Sizes are measured on the finished table before it is added to tables().
            t.refreshCellsSize();
            tables().push_back(t);
        }
    }
};

// A book of a date, a description of fixed width and `amounts` columns of
// millions: 40 rows, one in two with a description long enough to wrap.
class WideBookPrint : public TablePrint {
public:
    // Builds its table in the constructor, with no createTable override. There are 2 + amounts
    // columns, and the description column gets the fixed width `popisMm`.
    WideBookPrint(wxWindow* parent, int amounts, int popisMm)
        : TablePrint(parent, wxS("Peněžní deník")) {
        m_table = std::make_shared<Table>(2 + amounts);
        m_table->addCellToHeader("Datum");
        m_table->addCellToHeader("Popis");
        for (int a = 0; a < amounts; ++a)
            m_table->addCellToHeader(wxString::Format(wxS("Částka %d"), a + 1));
        for (int i = 0; i < 40; ++i) {
            m_table->addRow();
            // Two-digit day and month: i = 0 gives "01.03.2026".
            m_table->addCell(wxString::Format("%02d.03.2026", 1 + i % 28));
            // Odd rows get the long description that has to wrap in the column; even rows get a
            // short "Tržba i".
            m_table->addCell(i % 2 ? wxString(wxS("Úhrada faktury za stavební práce na "
                                                  "rekonstrukci skladu, třetí splátka"))
                                   : wxString::Format(wxS("Tržba %d"), i));
            for (int a = 0; a < amounts; ++a)
                m_table->addCell(wxS("9\u00a0999\u00a0999,99"), wxTEXT_ALIGNMENT_RIGHT);
        }
        m_table->setColumnWidth(1, popisMm);
        m_table->refreshCellsSize();
    }
};

// Rows one 8-point table fits on a page of 289 - 15 - 20 mm under its header row.
int rowsPerFullPage() {
    // A one-row book gives the height of one body line and of the header row at the tests' font.
    BookPrint probe(nullptr, 1);
    const double line = probe.table()->rowHeight(0);
    // The caption is not subtracted here, so page 1 holds fewer rows than this. For example, a 10
    // mm header and 5 mm lines give (254 − 10) / 5 = 48.8, truncated to 48.
    return static_cast<int>((254 - probe.table()->headerHeight()) / line);
}

// Returns the first top-level window that is a preview frame and is not already on its way out. A
// frame that was closed stays in wxTopLevelWindows until idle time deletes it, so without the
// IsBeingDeleted check a closed preview could be found again.
wxPreviewFrame* openPreviewFrame() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(w))
            if (!frame->IsBeingDeleted()) return frame;
    return nullptr;
}

// The frame must not be null. Close(true) forces the close; ProcessIdle then runs the deferred
// deletion, so the frame is gone when this returns.
void closePreview(wxPreviewFrame* frame) {
    frame->Close(true);
    wxTheApp->ProcessIdle();
}

// A preview that reports failure whatever it was given, so that the preview's error path can be
// driven through the factory.
class FailingPreview : public wxPrintPreview {
public:
    using wxPrintPreview::wxPrintPreview;
    bool IsOk() const override { return false; }
};

} // namespace

TEST(TablePrintPdf, SeveralPagesWithCaptionHeaderAndFooters) {
    // This yields 2 * perPage + 5 rows in all, e.g. 101 rows when perPage is 48.
    const int perPage = rowsPerFullPage();
    // The caption takes 5 mm of page 1 only, so 2 full pages and a few rows make 3.
    BookPrint print(nullptr, 2 * perPage + 5);
    const wxString path = printTestDir() + "/kniha.pdf";
    ASSERT_TRUE(print.writePdf(path, wxS("Peněžní deník")));
    EXPECT_EQ(print.pageCount(), 3);
    EXPECT_EQ(pdfPages(path), 3);
    // A4 as pdfinfo reports it in points.
    EXPECT_TRUE(pdfInfo(path).Contains("595.276 x 841.89 pts (A4)")) << pdfInfo(path);
    for (int page = 1; page <= 3; ++page) {
        const wxString text = pdfText(path, page);
        // The footer numbers every page against the total.
        EXPECT_TRUE(text.Contains(wxString::Format(wxS("Stránka %d z 3"), page))) << page;
        EXPECT_TRUE(text.Contains(wxS("Účetní rok 2026"))) << page;
        EXPECT_TRUE(text.Contains(wxS("Částka"))) << "header row on page " << page;
        // Only page 1 must show the caption followed by a blank line; later pages pass this check
        // whatever they hold.
        EXPECT_EQ(text.Contains(wxS("Peněžní deník\n\n")) || page > 1, true);
    }
    // The trailing newline keeps "č. 1" from matching "č. 10", "č. 11" and so on.
    EXPECT_TRUE(pdfText(path, 1).Contains(wxS("Nákup zboží č. 1\n")));
    EXPECT_TRUE(
        pdfText(path, 3).Contains(wxString::Format(wxS("Nákup zboží č. %d"), 2 * perPage + 5)));
    // Row 1 must not come back on page 2: the pages continue the rows rather than repeating them.
    EXPECT_FALSE(pdfText(path, 2).Contains(wxS("Nákup zboží č. 1\n")));
}

TEST(TablePrintPdf, SplitTableGoesSliceBySliceThroughEachRange) {
    // Ten rows beyond one full page make two row ranges, and each range is printed through all
    // three slices, so 2 × 3 = 6 pages.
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
    // The zero-based index of the last row, which lies in the second range.
    const int lastRow = rowsPerFullPage() + 9;
    for (const auto& p : pages) {
        const wxString text = pdfText(path, p.page);
        EXPECT_TRUE(text.Contains(p.has)) << "page " << p.page;
        EXPECT_FALSE(text.Contains(p.hasNot)) << "page " << p.page;
        EXPECT_TRUE(text.Contains(wxString::Format(wxS("Stránka %d z 6"), p.page)));
        // The last row appears only on pages 4 to 6, the three slices of the second range.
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
        // A caption appears exactly on the pages where a table begins.
        EXPECT_EQ(text.Contains("Pokladna "), p.caption != nullptr) << p.page;
        if (p.caption) {
            EXPECT_TRUE(text.Contains(p.caption)) << p.page;
        }
    }
}

TEST(TablePrintPdf, LandscapeMultiTablePaginatesFor210mm) {
    // One table of 60 rows, landscape.
    CashBookPrint print({60}, true);
    const wxString path = printTestDir() + "/dph.pdf";
    ASSERT_TRUE(print.writePdf(path, wxS("Doklady DPH")));
    EXPECT_TRUE(pdfInfo(path).Contains("841.89 x 595.276 pts")) << pdfInfo(path);
    // 60 rows fit a portrait page (254 mm) but not a landscape one (175 mm).
    EXPECT_EQ(pdfPages(path), 2);
}

// A table wider than the portrait page's 170 mm between its margins turns the print
// landscape where it fits 257 mm; one wider still has its description narrowed; one that
// fits stays portrait, centred. Every word stays between the margins.
TEST(TablePrintPdf, AWideTableTurnsLandscapeOrNarrowsItsTexts) {
    const struct {
        int amounts;
        int popisMm;
        bool landscape;
        bool narrowed;
    } cases[] = {{3, 60, false, false}, {6, 60, true, false}, {8, 60, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amounts);
        WideBookPrint print(nullptr, c.amounts, c.popisMm);
        // The width before the print is taken here, because writing the PDF may narrow a column.
        const double natural = print.table()->widestSlice();
        // Every case writes the same file anew.
        const wxString path = printTestDir() + "/siroky.pdf";
        ASSERT_TRUE(print.writePdf(path, wxS("Peněžní deník")));
        EXPECT_EQ(print.orientation(), c.landscape ? wxLANDSCAPE : wxPORTRAIT);
        // The paper width minus the 15 mm left and 25 mm right margins: 210 − 40 = 170, and 297 −
        // 40 = 257.
        EXPECT_EQ(print.printableWidth(), c.landscape ? 257 : 170);
        EXPECT_TRUE(pdfInfo(path).Contains(c.landscape ? "841.89 x 595.276" : "595.276 x 841.89"))
            << pdfInfo(path);
        EXPECT_EQ(print.table()->columnWidth(1) < c.popisMm, c.narrowed);
        EXPECT_EQ(print.table()->numberOfColumnsSplit(), 1);
        // The tiny tolerance allows for floating-point sums of column widths.
        EXPECT_LE(print.table()->widestSlice(), print.printableWidth() + 1e-9);
        if (!c.narrowed) {
            EXPECT_EQ(print.table()->widestSlice(), natural);
        }
        const double paper = c.landscape ? 297 : 210;
        for (int page = 1; page <= pdfPages(path); ++page)
            for (const PdfWord& w : pdfWords(path, page)) {
                // pdftotext's points are turned into mm (× 25.4 / 72), with 0.3 mm of slack at
                // either margin.
                EXPECT_GE(w.xMin * 25.4 / 72, 15 - 0.3) << w.text;
                EXPECT_LE(w.xMax * 25.4 / 72, paper - 25 + 0.3) << w.text;
            }
        const wxString text = pdfText(path);
        // pdfText gives the no-break spaces back as plain spaces, and the newline shows that the
        // amount ended its line unbroken.
        EXPECT_TRUE(text.Contains(wxS("9 999 999,99\n"))) << "amounts stay on one line";
        EXPECT_TRUE(text.Contains("Datum"));
        EXPECT_TRUE(text.Contains(wxString::Format(wxS("Částka %d"), c.amounts)));
    }
}

// A table too wide for a landscape page even in smaller text is split; slices that each
// fit the portrait page print portrait, each led by the date again, rather than on
// landscape sheets left half empty.
TEST(TablePrintPdf, SlicesThatFitAPortraitPagePrintPortrait) {
    // Eleven amount columns with a 30 mm description are too wide for any single page.
    WideBookPrint print(nullptr, 11, 30);
    const wxString path = printTestDir() + "/rozdeleny.pdf";
    ASSERT_TRUE(print.writePdf(path, wxS("Peněžní deník")));
    const Table& table = *print.table();
    ASSERT_GE(table.numberOfColumnsSplit(), 2);
    EXPECT_EQ(print.orientation(), wxPORTRAIT);
    // The split happens with the text unscaled.
    EXPECT_EQ(table.textScale(), 1) << "split at its own size";
    EXPECT_TRUE(pdfInfo(path).Contains("595.276 x 841.89")) << pdfInfo(path);
    for (int s = 0; s < table.numberOfColumnsSplit(); ++s) {
        EXPECT_LE(table.sliceWidth(s), print.printableWidth()) << s;
        // Every slice starts with column 0, so each page carries the date.
        EXPECT_EQ(table.sliceColumns(s).front(), 0) << s;
    }
    for (int page = 1; page <= pdfPages(path); ++page)
        EXPECT_TRUE(pdfText(path, page).Contains("Datum")) << page;
}

// The rules between the columns stand where the cells are drawn, at their exact
// widths, however far the widths are from whole millimetres.
TEST(TablePrintPdf, GridLinesStandAtTheCellsEdges) {
    // The text whose column width is farthest from a whole millimetre.
    wxString text;
    double off = 0;
    // Each candidate's width in a one-column table is measured, and the one whose width lies
    // farthest from a whole number is kept, with `off` as that distance.
    for (const char* candidate : {"x", "xx", "xxx", "m", "mm", "mmm", "W", "WW", "ab", "abc"}) {
        const double w = Table(1).calculateCellWidth(TableCell(candidate));
        if (std::fabs(std::lround(w) - w) > off) {
            off = std::fabs(std::lround(w) - w);
            text = candidate;
        }
    }
    const int columns = 14;
    // A grid of `columns` identical header cells over one empty body row. The empty cells leave
    // nothing but rules on the scanned line.
    class GridPrint : public TablePrint {
    public:
        GridPrint(const wxString& text, int columns) : TablePrint(nullptr, "Mřížka") {
            m_table = std::make_shared<Table>(columns);
            for (int c = 0; c < columns; ++c)
                m_table->addCellToHeader(text);
            m_table->addRow();
            for (int c = 0; c < columns; ++c)
                m_table->addCell(wxString());
            m_table->refreshCellsSize();
        }
    } print(text, columns);
    const Table& table = *print.table();
    // Every column has the same width and therefore the same rounding error, so the errors add up.
    // For example, off = 0.15 gives 14 × 0.15 = 2.1 mm at the last rule.
    ASSERT_GE(columns * off, 2) << "whole millimetres would move the last rules by 2 mm";
    const wxString path = printTestDir() + "/mrizka.pdf";
    ASSERT_TRUE(print.writePdf(path, "Mřížka"));
    const wxString png = printTestDir() + "/mrizka";
    // 254 dpi is 10 pixels a millimetre. -singlefile writes the page to the given name with ".png"
    // added.
    runTool(("pdftoppm -f 1 -l 1 -r 254 -gray -singlefile -png '" + path + "' '" + png + "'")
                .utf8_string());
    // Loading below needs the PNG handler; it is added only when it is not registered yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    ASSERT_TRUE(image.LoadFile(png + ".png", wxBITMAP_TYPE_PNG));
    // 10 pixels a millimetre; the body row lies under the header row, from 15 mm down.
    const int y = static_cast<int>((15 + table.headerHeight() + table.rowHeight(0) / 2) * 10);
    // The middle of each run of dark pixels: a rule.
    std::vector<double> rules;
    for (int x = 0; x < image.GetWidth(); ++x) {
        // A red value below 128 counts as dark in the grey image.
        if (image.GetRed(x, y) >= 128) continue;
        int end = x;
        while (end + 1 < image.GetWidth() && image.GetRed(end + 1, y) < 128)
            ++end;
        // The run's middle in mm: a run from x = 1500 to 1502 gives 150.1.
        rules.push_back((x + end) / 2.0 / 10);
        // The scan continues past the run, so each rule is counted once.
        x = end;
    }
    // One rule at each column edge, the two outer edges included.
    ASSERT_EQ(rules.size(), static_cast<size_t>(columns + 1));
    // Within a pixel of the drawing's 96 a inch.
    double edge = kwTablePrintout::tableLeft(210, table.sliceWidth(0), 15, 25);
    for (int c = 0; c <= columns; ++c) {
        EXPECT_NEAR(rules[c], edge, 0.3) << "rule " << c;
        if (c < columns) edge += table.columnWidth(c);
    }
}

// A row taller than a page whose cells have different fonts and line counts: each cell
// goes on at the top of the next page where it stopped, a cell whose lines are all
// drawn draws nothing more, every line once and inside the grid of its page.
TEST(TablePrintPdf, ARowTallerThanAPageGoesOnCellByCell) {
    // Row 1 holds a 12-point word, eight 10-point lines and 150 lines in the default font; row 2
    // holds three short cells that must follow it.
    class TallPrint : public TablePrint {
    public:
        TallPrint() : TablePrint(nullptr, wxS("Deník")) {
            m_table = std::make_shared<Table>(3);
            for (const char* h : {"Doklad", "Poznámka", "Popis"})
                m_table->addCellToHeader(wxString::FromUTF8(h));
            m_table->addRow();
            m_table->addCell("Celkem", wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(12));
            wxString notes, lines;
            for (int i = 1; i <= 8; ++i)
                notes << wxString::Format("k%02d\n", i);
            for (int i = 1; i <= 150; ++i)
                lines << wxString::Format("L%03d\n", i);
            m_table->addCell(notes, wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(10));
            m_table->addCell(lines);
            m_table->addRow();
            for (const char* cell : {"D2", "konec", "po"})
                m_table->addCell(cell);
            m_table->refreshCellsSize();
        }
    } print;
    // The pages are recorded at the screen's text widths.
    const std::vector<DrawnPage> pages = recordPrintout(*print.printout(), 1.0);
    const Table& table = *print.table();
    // 150 lines of the row's largest font (12 points) take three pages and more.
    ASSERT_EQ(static_cast<int>(pages.size()), table.pages());
    ASSERT_GE(pages.size(), 4u);
    std::vector<std::pair<int, wxString>> order;
    for (size_t p = 0; p < pages.size(); ++p) {
        // The rules on a page give the extent of its grid, from its highest to its lowest point.
        double top = 1e9, bottom = 0;
        for (const DrawnRule& r : pages[p].rules) {
            top = std::min(top, std::min(r.y1, r.y2));
            bottom = std::max(bottom, std::max(r.y1, r.y2));
        }
        // The page height minus the bottom margin, in 96-a-inch units.
        EXPECT_LE(bottom, (297 - print.marginBottom()) * 96 / 25.4) << "page " << p + 1;
        for (const DrawnText& t : pages[p].texts) {
            // Texts above the grid (the page header) and the page footers are left out, so that
            // only cell texts are collected, in drawing order.
            if (t.y < top || t.text.StartsWith(wxS("Stránka"))) continue;
            order.emplace_back(static_cast<int>(p) + 1, t.text);
            // One logical unit of slack for a text's bottom against the grid's last rule.
            EXPECT_LE(t.y + t.height, bottom + 1) << "page " << p + 1 << ": " << t.text;
        }
    }
    // Returns the page of the text's last occurrence, or 0 when it is missing, and expects it
    // exactly once.
    auto pageOf = [&](const wxString& text) {
        int page = 0, times = 0;
        for (const auto& [p, t] : order)
            if (t == text) {
                page = p;
                ++times;
            }
        EXPECT_EQ(times, 1) << text;
        return page;
    };
    EXPECT_EQ(pageOf("Celkem"), 1);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(pageOf(wxString::Format("k%02d", i)), 1);
    int page = 1;
    for (int i = 1; i <= 150; ++i) {
        const int on = pageOf(wxString::Format("L%03d", i));
        // The lines move forward by at most one page at a time and never back.
        EXPECT_TRUE(on == page || on == page + 1) << "L" << i << " on page " << on;
        page = on;
    }
    EXPECT_EQ(page, static_cast<int>(pages.size()));
    // Row 2 starts on the page where the tall row ends.
    EXPECT_EQ(pageOf("konec"), page);
    // The lines come in order, a page's first under its header row.
    std::vector<wxString> body;
    for (const auto& [p, t] : order)
        if (t.StartsWith("L")) body.push_back(t);
    ASSERT_EQ(body.size(), 150u);
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(body[i - 1], wxString::Format("L%03d", i));
}

// A multi-table print turns landscape for its widest table, all its pages alike.
TEST(TablePrintPdf, OneWideTableTurnsTheWholeMultiTablePrintLandscape) {
    // Two tables, of 2 and 7 amounts, each titled by its count of amounts.
    class Books : public MultiTablePrint {
    public:
        Books() : MultiTablePrint(nullptr, wxS("Pokladní kniha")) {
            for (int amounts : {2, 7}) {
                Table t(1 + amounts);
                t.setTableTitle(TableTitle(wxString::Format(wxS("Pokladna %d"), amounts),
                                           wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(12)));
                t.addCellToHeader("Datum");
                for (int a = 0; a < amounts; ++a)
                    t.addCellToHeader(wxS("Částka"));
                t.addRow();
                t.addCell("01.03.2026");
                for (int a = 0; a < amounts; ++a)
                    t.addCell(wxS("9\u00a0999\u00a0999,99"), wxTEXT_ALIGNMENT_RIGHT);
                t.refreshCellsSize();
                tables().push_back(t);
            }
        }
    } print;
    // The second table alone is wider than the 170 mm between the portrait margins.
    ASSERT_GT(print.tables()[1].widestSlice(), 170);
    const wxString path = printTestDir() + "/knihy.pdf";
    ASSERT_TRUE(print.writePdf(path, wxS("Pokladní kniha")));
    EXPECT_EQ(print.orientation(), wxLANDSCAPE);
    ASSERT_EQ(pdfPages(path), 2);
    for (int page = 1; page <= 2; ++page)
        EXPECT_TRUE(runTool(("pdfinfo -f " + std::to_string(page) + " -l " + std::to_string(page) +
                             " '" + path.utf8_string() + "'"))
                        .find("841.89 x 595.276") != std::string::npos)
            << page;
}

TEST(TablePrintPdf, UnwritablePlaceFailsWithALoggedError) {
    BookPrint print(nullptr, 3);
    TestLog::clear();
    // The folder does not exist, so the write fails.
    EXPECT_FALSE(print.writePdf("/nonexistent-folder/kniha.pdf", "Kniha"));
    EXPECT_TRUE(TestLog::contains(wxS("se nepodařilo zapsat"))) << TestLog::joined();
    EXPECT_FALSE(wxFileExists("/nonexistent-folder/kniha.pdf"));
}

class TablePreview : public ::testing::Test {
protected:
    // A shown frame serves as the prints' parent window.
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "rodo");
        frame->Show();
    }
    void TearDown() override {
        // Resets the preview factory so that a failing one does not outlive its test.
        kwPrintPreview::setFactory(nullptr);
        // Closes any preview frame left open, then destroys the parent frame and lets idle time
        // finish both deletions.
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
        // The print driver is destroyed when the block ends, while its preview frame stays open.
        print.Preview();
        EXPECT_EQ(print.pageCount(), 2);
    }
    wxPreviewFrame* preview = openPreviewFrame();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetTitle(), wxS("Peněžní deník"));
    wxPrintPreviewBase* pp = PreviewOf::get(preview);
    ASSERT_NE(pp, nullptr);
    EXPECT_NE(pp->GetPrintoutForPrinting(), nullptr);
    // The test expects the printout's title to start with a space.
    EXPECT_EQ(pp->GetPrintout()->GetTitle(), wxS(" Peněžní deník"));
    // The driver is gone; the preview still draws its table.
    pp->SetCurrentPage(2);
    // Lets the preview draw page 2 with the driver already gone.
    wxYield();
    EXPECT_EQ(pp->GetMaxPage(), 2);
    saveScreenshot(preview, "table_print_preview");
}

// The preview, the printer and the PDF share one page set-up: a wide book previews
// landscape in a frame wide enough for it, and its print data says landscape.
TEST_F(TablePreview, AWideBookPreviewsLandscape) {
    {
        WideBookPrint print(frame, 6, 60);
        print.Preview();
        EXPECT_EQ(print.orientation(), wxLANDSCAPE);
    }
    wxPreviewFrame* preview = openPreviewFrame();
    ASSERT_NE(preview, nullptr);
    // A landscape preview opens 1280 wide.
    EXPECT_EQ(preview->GetSize().GetWidth(), 1280);
    wxPrintPreviewBase* pp = PreviewOf::get(preview);
    ASSERT_NE(pp, nullptr);
    // The dialog data and both printouts agree on landscape. The casts take the printouts to be
    // kwPrint.
    EXPECT_EQ(pp->GetPrintDialogData().GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(static_cast<kwPrint*>(pp->GetPrintout())->paperOrientation(), wxLANDSCAPE);
    EXPECT_EQ(static_cast<kwPrint*>(pp->GetPrintoutForPrinting())->paperOrientation(), wxLANDSCAPE);
    saveScreenshot(preview, "table_print_preview_landscape");
}

TEST_F(TablePreview, PreviewTwiceKeepsThePageCount) {
    BookPrint print(frame, rowsPerFullPage() + 5);
    print.Preview();
    // Closing the first preview between the two calls means the second opens a fresh one.
    closePreview(openPreviewFrame());
    print.Preview();
    // Paginating again must not add pages to the count.
    EXPECT_EQ(print.pageCount(), 2);
    EXPECT_EQ(print.table()->pagesWithoutSplit(), 2);
}

TEST_F(TablePreview, PrintTwiceKeepsThePageCount) {
    BookPrint print(frame, rowsPerFullPage() + 5);
    // Each Print answers the toolkit's dialog with Cancel.
    wxTEST_DIALOG(print.Print(), CancelPrintDialog());
    wxTEST_DIALOG(print.Print(), CancelPrintDialog());
    EXPECT_EQ(print.pageCount(), 2);
    EXPECT_EQ(print.table()->pagesWithoutSplit(), 2);
}

TEST_F(TablePreview, APreviewThatCannotBeSetUpSaysSoInABox) {
    // Every preview the print opens is now a FailingPreview, built from the two printouts and the
    // dialog data.
    kwPrintPreview::setFactory([](wxPrintout* a, wxPrintout* b, wxPrintDialogData* data) {
        return new FailingPreview(a, b, data);
    });
    BookPrint print(frame, 3);
    wxTEST_DIALOG(print.Preview(),
                  ExpectMessage("There was a problem with previewing.\nPerhaps your current "
                                "printer is not set correctly?",
                                "Previewing", wxOK));
    // After the message box no preview frame is left open.
    EXPECT_EQ(openPreviewFrame(), nullptr);
}
