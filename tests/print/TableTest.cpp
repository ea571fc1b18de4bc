// The table model's measuring and pagination, checked against worked figures.
#include "print/PrintTestSupport.h"

#include "print/Table.h"
#include "print/kwScreenDC.h"

#include <cmath>
#include <functional>

namespace {

const double LINE8 = 1.2 * 8 * 25.4 / 72; // 3.3866... mm

// A table of one column with rows of one 8-point line each.
Table rowsTable(int rows, const wxString& caption = wxString(), bool header = false) {
    Table t(1);
    t.setColumnWidth(0, 50);
    if (!caption.IsEmpty())
        t.setTableTitle(TableTitle(caption, wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(12)));
    if (header) t.addCellToHeader("Popis");
    for (int i = 0; i < rows; ++i) {
        t.addRow();
        t.addCell(wxString::Format(wxS("Řádek %d"), i));
    }
    t.refreshCellsSize();
    return t;
}

int firstPageRows(Table t, int pageHeight) {
    t.calculatePages(0, 0, pageHeight);
    const TableRowsPerPage first = t.rowsPerPage().at(0);
    return first.rowEnd() - first.rowStart() + 1;
}

double lines(const wxString& text, int widthMm) {
    Table t(1);
    t.setColumnWidth(0, widthMm);
    t.addRow();
    t.addCell(text);
    return t.numberOfWrappedLines(t.cells(0));
}

struct Case {
    const char* what;
    std::function<double()> actual;
    double expected;
};

} // namespace

TEST(TableModel, WorkedFigures) {
    // A word clearly wider than 90 % of a 20 mm column at 8 points.
    const wxString longWord = wxS("Nejneobhospodařovávatelnějšími");
    const Case cases[] = {
        {"8-point line height", [] { return Table(1).calculateCellHeight(TableCell("x")); }, LINE8},
        {"12-point line height",
         [] {
             return Table(1).calculateCellHeight(
                 TableCell("x", wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(12)));
         },
         5.08},
        {"empty cell needs 4 mm", [] { return Table(1).calculateCellWidth(TableCell("")); }, 4},
        {"cell of line feeds needs 4 mm",
         [] { return Table(1).calculateCellWidth(TableCell("\n\n")); }, 4},
        {"empty cell counts one line", [] { return lines("", 20); }, 1},
        {"line feeds only count one line", [] { return lines("\n\n", 20); }, 1},
        {"a, two line feeds, b make two lines", [] { return lines("a\n\nb", 20); }, 2},
        {"fixed 35 mm column keeps 35 mm",
         [] {
             Table t(2);
             t.addRow();
             t.addCell(wxS("krátký"));
             t.addCell(wxS("dlouhý text, který by potřeboval víc než třicet pět milimetrů"));
             t.setColumnWidth(1, 35);
             t.refreshCellsSize();
             return t.columnWidth(1);
         },
         35},
        {"column at 0 takes its widest cell",
         [] {
             Table t(1);
             t.addCellToHeader("Datum");
             t.addRow();
             t.addCell(wxS("Příliš žluťoučký kůň"));
             t.addRow();
             t.addCell("x");
             t.refreshCellsSize();
             return t.columnWidth(0) - t.calculateCellWidth(TableCell(wxS("Příliš žluťoučký kůň")));
         },
         0},
        {"tableWidth sums widths rounded one by one",
         [] {
             Table t(3);
             t.addRow();
             t.addCell("1");
             t.addCell(wxS("Příliš"));
             t.addCell(wxS("žluťoučký kůň"));
             t.refreshCellsSize();
             int sum = 0;
             for (int c = 0; c < 3; ++c)
                 sum += static_cast<int>(std::lround(t.columnWidth(c)));
             return static_cast<double>(t.tableWidth() - sum);
         },
         0},
        {"row height: three 8-point lines",
         [] {
             Table t(1);
             t.setColumnWidth(0, 50);
             t.addRow();
             t.addCell("a\nb\nc");
             t.refreshCellsSize();
             return t.rowHeight(0);
         },
         3 * LINE8},
        {"no header, no header height", [] { return rowsTable(1).headerHeight(); }, 0},
        {"rows on a 100 mm page", [] { return firstPageRows(rowsTable(60), 100); }, 29},
        {"one-line 12-point caption takes 5 mm of page 1",
         [] { return firstPageRows(rowsTable(60, "Kniha"), 100); }, 28},
        {"two-line caption takes 10 mm of page 1",
         [] { return firstPageRows(rowsTable(60, "Kniha\nrok 2026"), 100); }, 26},
        {"the caption counts on page 1 only",
         [] {
             Table t = rowsTable(60, "Kniha\nrok 2026");
             t.calculatePages(0, 0, 100);
             const TableRowsPerPage second = t.rowsPerPage().at(1);
             return static_cast<double>(second.rowEnd() - second.rowStart() + 1);
         },
         29},
        {"the header row counts on every page",
         [] {
             Table t = rowsTable(60, wxString(), true);
             t.calculatePages(0, 0, 100);
             const TableRowsPerPage second = t.rowsPerPage().at(1);
             return static_cast<double>(second.rowEnd() - second.rowStart() + 1);
         },
         28},
        {"margins shrink the page",
         [] {
             Table t = rowsTable(60);
             t.calculatePages(10, 20, 130);
             return static_cast<double>(t.rowsPerPage().at(0).rowEnd() + 1);
         },
         29},
        {"a table without rows has one page",
         [] {
             Table t = rowsTable(0);
             t.calculatePages(15, 20, 289);
             return static_cast<double>(t.pages());
         },
         1},
        {"three slices times two ranges make 6 pages",
         [] {
             Table t(3);
             for (int c = 0; c < 3; ++c)
                 t.setColumnWidth(c, 20);
             t.setColumnsSplit(
                 {TableColumnsSplit(0, 0), TableColumnsSplit(1, 1), TableColumnsSplit(2, 2)});
             for (int i = 0; i < 40; ++i) {
                 t.addRow();
                 for (int c = 0; c < 3; ++c)
                     t.addCell("x");
             }
             t.refreshCellsSize();
             t.calculatePages(0, 0, 100);
             return static_cast<double>(t.pages());
         },
         6},
        {"paginating again does not add the pages twice",
         [] {
             Table t = rowsTable(60);
             t.calculatePages(0, 0, 100);
             t.calculatePages(0, 0, 100);
             return static_cast<double>(t.pagesWithoutSplit());
         },
         3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.actual(), c.expected, 1e-9) << c.what;

    // A word wider than its column is broken inside itself, on lines of its own that each
    // keep within the column; a blank before it is no break of its own.
    const int alone = lines(longWord, 20);
    EXPECT_GE(alone, 2);
    EXPECT_EQ(lines("a " + longWord, 20), alone + 1);
    kwScreenDC screen;
    const wxArrayString broken = Table::cellLineTexts(TableCell(" " + longWord), 20, screen);
    ASSERT_GE(broken.size(), 2u);
    EXPECT_TRUE(broken[0].StartsWith(" N")) << broken[0];
    wxString joined;
    for (const wxString& line : broken)
        joined += line;
    EXPECT_EQ(joined, " " + longWord);
}

TEST(TableModel, ShapeAndRanges) {
    EXPECT_FALSE(Table().isValid());
    Table none(0);
    EXPECT_TRUE(none.isValid());
    ASSERT_EQ(none.numberOfColumnsSplit(), 1);
    EXPECT_EQ(none.columnsSplit()[0].columnStart(), 0);
    EXPECT_EQ(none.columnsSplit()[0].columnEnd(), -1);

    Table invalid;
    invalid.setColumnWidth(0, 30);
    invalid.calculateColumnWidth(0);
    EXPECT_TRUE(invalid.columsWidth().empty());

    // A table without rows prints one page of header only: range 0 .. -1.
    Table empty = rowsTable(0);
    empty.calculatePages(15, 20, 289);
    ASSERT_EQ(empty.rowsPerPage().size(), 1u);
    EXPECT_EQ(empty.rowsPerPage()[0].rowStart(), 0);
    EXPECT_EQ(empty.rowsPerPage()[0].rowEnd(), -1);

    // A new column count empties the table.
    Table t = rowsTable(5, "Kniha", true);
    t.setColumns(2);
    EXPECT_TRUE(t.rowCount() == 0);
    EXPECT_TRUE(t.header().empty());
    EXPECT_FALSE(t.tableTitle().isValid());
    EXPECT_EQ(t.columsWidth().size(), 2u);
    EXPECT_EQ(t.columnWidth(0), 0);
}

namespace {

// A table of one 50 mm column: `before` rows of one line, then one row of `lines`
// lines, then a row of one line; with a caption or a header row when asked.
Table withTallRow(int before, int lines, const wxString& caption = wxString(),
                  bool header = false) {
    Table t = rowsTable(before, caption, header);
    t.addRow();
    wxString many;
    for (int i = 0; i < lines; ++i)
        many << wxString::Format(wxS("řádek %d\n"), i);
    t.addCell(many);
    t.addRow();
    t.addCell("x");
    t.refreshCellsSize();
    return t;
}

// The page ranges as "rows first-last, lines first..last" a page, "|" between pages.
wxString rangesOf(const Table& t) {
    wxString out;
    for (const TableRowsPerPage& r : t.rowsPerPage())
        out << (out.empty() ? "" : " | ")
            << wxString::Format("%d-%d %d..%d", r.rowStart(), r.rowEnd(), r.firstLine(),
                                r.lastLine());
    return out;
}

} // namespace

// A row taller than the page is split between its lines: the lines that fit stay on the
// page under the rows before it, the rest go on at the top of the next pages, the header
// row counted on each and the caption on the first only. A row that fits a page but not
// what is left of one still opens the next page whole. A page holds 29 lines of 8 points
// in 100 mm, 28 under a header row or a caption.
TEST(TableModel, ARowTallerThanThePageIsSplitBetweenItsLines) {
    struct Case {
        const char* what;
        std::function<Table()> make;
        const char* ranges;
    };
    const std::vector<Case> cases{
        {"a first row of 40 lines", [] { return withTallRow(0, 40); }, "0-0 0..28 | 0-1 29..-1"},
        {"under 10 rows", [] { return withTallRow(10, 40); }, "0-10 0..18 | 10-11 19..-1"},
        {"over four pages", [] { return withTallRow(0, 100); },
         "0-0 0..28 | 0-0 29..57 | 0-0 58..86 | 0-1 87..-1"},
        {"under a header row", [] { return withTallRow(0, 40, wxString(), true); },
         "0-0 0..27 | 0-1 28..-1"},
        {"under a caption", [] { return withTallRow(0, 40, "Kniha"); }, "0-0 0..27 | 0-1 28..-1"},
        {"ending where the page does", [] { return withTallRow(0, 58); },
         "0-0 0..28 | 0-0 29..-1 | 1-1 0..-1"},
        {"a row that fits a page moves whole", [] { return withTallRow(10, 25); },
         "0-9 0..-1 | 10-11 0..-1"},
        {"lines of its largest font",
         [] {
             Table t(2);
             t.setColumnWidth(0, 50);
             t.setColumnWidth(1, 50);
             t.addRow();
             t.addCell(wxS("Celkem"), wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(12));
             wxString many;
             for (int i = 0; i < 40; ++i)
                 many << "radek\n";
             t.addCell(many);
             t.refreshCellsSize();
             return t;
         },
         // 19 lines of 12 points (5.08 mm) a page.
         "0-0 0..18 | 0-0 19..37 | 0-0 38..-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t = c.make();
        t.calculatePages(0, 0, 100);
        EXPECT_EQ(rangesOf(t), wxString(c.ranges));
        // Every line once: the parts of a row add up to the row; no page holds more than
        // its 100 mm.
        std::vector<double> printed(t.rowCount(), 0);
        for (size_t p = 0; p < t.rowsPerPage().size(); ++p) {
            const TableRowsPerPage& range = t.rowsPerPage()[p];
            double used = t.headerHeight() + (p == 0 ? t.captionHeight() : 0);
            for (int r = range.rowStart(); r <= range.rowEnd(); ++r) {
                printed[r] += t.partHeight(range, r);
                used += t.partHeight(range, r);
            }
            EXPECT_LE(used, 100 + 1e-9) << "page " << p + 1;
        }
        for (size_t r = 0; r < t.rowCount(); ++r)
            EXPECT_NEAR(printed[r], t.rowHeight(r), 1e-9) << "row " << r;
    }
}

namespace {

// Widths and heights measured cell by cell, with the table's own per-cell steps.
struct Sizes {
    std::vector<double> widths;
    std::vector<double> heights;
    double header = 0;
};

Sizes cellByCell(Table t) {
    for (int c = 0; c < t.columns(); ++c)
        t.calculateColumnWidth(c);
    t.calculateHeaderHeight();
    Sizes s;
    for (int c = 0; c < t.columns(); ++c)
        s.widths.push_back(t.columnWidth(c));
    for (size_t r = 0; r < t.rowCount(); ++r) {
        t.calculateRowHeight(r);
        s.heights.push_back(t.rowHeight(r));
    }
    s.header = t.headerHeight();
    return s;
}

Sizes refreshed(Table t) {
    t.refreshCellsSize();
    Sizes s;
    for (int c = 0; c < t.columns(); ++c)
        s.widths.push_back(t.columnWidth(c));
    for (size_t r = 0; r < t.rowCount(); ++r)
        s.heights.push_back(t.rowHeight(r));
    s.header = t.headerHeight();
    return s;
}

} // namespace

// Measuring the whole table at once gives what measuring each cell on its own gives,
// whether a cell fits, wraps, holds line feeds, is empty or sits in a fixed column.
TEST(TableModel, OneMeasurementPerCellSizesAsCellByCell) {
    struct Case {
        const char* name;
        std::function<Table()> make;
    };
    const std::vector<Case> cases{
        {"auto widths, no wrapping",
         [] {
             Table t(3);
             for (const char* h : {"Datum", "Popis", "Částka"})
                 t.addCellToHeader(wxString::FromUTF8(h));
             for (int i = 0; i < 30; ++i) {
                 t.addRow();
                 t.addCell(wxString::Format("%d.3.2026", 1 + i % 28));
                 t.addCell(i % 3 ? wxString::Format(wxS("Nákup č. %d"), i) : wxString());
                 t.addCell(wxString::Format("%d,50", 100 * i), wxTEXT_ALIGNMENT_RIGHT);
             }
             return t;
         }},
        {"fixed narrow column wraps some rows",
         [] {
             Table t(2);
             t.addCellToHeader("Popis\nslova");
             t.addCellToHeader(wxS("Částka"));
             for (int i = 0; i < 12; ++i) {
                 t.addRow();
                 wxString words;
                 for (int w = 0; w <= i; ++w)
                     words += wxS("slovo ");
                 t.addCell(words);
                 t.addCell(wxString::Format("%d", i));
             }
             t.setColumnWidth(0, 20);
             return t;
         }},
        {"line feeds, blanks only and a word longer than its column",
         [] {
             Table t(3);
             t.addCellToHeader("A");
             t.addRow();
             t.addCell("jedna\ndva\ntri");
             t.addCell("\n\n");
             t.addCell(wxS("Nejdelšíslovobezmezery"));
             t.addRow();
             t.addCell("x");
             t.addCell(" ");
             t.addCell(wxS("krátké"), wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(14, true));
             t.setColumnWidth(2, 12);
             return t;
         }},
        {"a row shorter than the columns and a header of two lines",
         [] {
             Table t(4);
             for (const char* h : {"Pokladna\nPříjem", "Pokladna\nVýdaj", "B", "C"})
                 t.addCellToHeader(wxString::FromUTF8(h));
             t.addRow();
             t.addCell("1");
             t.addRow();
             for (int c = 0; c < 4; ++c)
                 t.addCell(wxString::Format(wxS("buňka %d s textem"), c));
             t.setColumnWidth(1, 15);
             return t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sizes expected = cellByCell(c.make());
        const Sizes got = refreshed(c.make());
        EXPECT_EQ(got.widths, expected.widths);
        EXPECT_EQ(got.heights, expected.heights);
        EXPECT_EQ(got.header, expected.header);
    }
    // The cases reach wrapping: the narrow column's longest row is taller than its first.
    const Sizes narrow = refreshed(cases[1].make());
    EXPECT_GT(narrow.heights.back(), narrow.heights.front());
}

// The body keeps its cells packed: each reads back with its own text, alignment
// and style, whatever the rows' lengths, and the whole body needs little more
// than its texts.
TEST(TableModel, CellsReadBackAsAddedFromThePackedBody) {
    Table t(3);
    const TextStyle bold = TextStyle::plain(10, true);
    TextStyle red = TextStyle::plain(8);
    red.setFontColour(*wxRED);
    t.addRow();
    t.addCell(wxS("Příliš žluťoučký kůň"));
    t.addCell(wxS("1 234,50"), wxTEXT_ALIGNMENT_RIGHT, bold);
    t.addRow(); // a row without cells
    t.addRow();
    t.addCell("");
    t.addCell(wxS("řádek\ndruhý"), wxTEXT_ALIGNMENT_CENTRE, red);
    t.addCell("x", wxTEXT_ALIGNMENT_LEFT, bold);

    ASSERT_EQ(t.rowCount(), 3u);
    EXPECT_EQ(t.cellCount(0), 2u);
    EXPECT_EQ(t.cellCount(1), 0u);
    EXPECT_EQ(t.cellCount(2), 3u);
    EXPECT_EQ(t.cell(0, 0).value(), wxS("Příliš žluťoučký kůň"));
    EXPECT_EQ(t.cell(0, 0).alignment(), wxTEXT_ALIGNMENT_LEFT);
    EXPECT_EQ(t.cell(0, 0).style().font().GetFractionalPointSize(), 8);
    EXPECT_EQ(t.cell(0, 1).value(), wxS("1 234,50"));
    EXPECT_EQ(t.cell(0, 1).alignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_EQ(t.cell(0, 1).style().font().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(t.cellText(2, 0), "");
    EXPECT_EQ(t.cell(2, 1).value(), wxS("řádek\ndruhý"));
    EXPECT_EQ(t.cell(2, 1).alignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(t.cell(2, 1).style().fontColour(), *wxRED);
    EXPECT_EQ(t.cell(2, 2).style().font().GetFractionalPointSize(), 10);
    EXPECT_EQ(t.cells(2).size(), 3u);
    EXPECT_THROW(t.cell(1, 0), std::out_of_range);
    EXPECT_THROW(t.cell(3, 0), std::out_of_range);

    // Texts whose lengths take two and three bytes, between short ones.
    const wxString medium(wxS('č'), 100);
    const wxString longText = wxString('x', 20000) + wxS("ř");
    t.addRow();
    t.addCell(medium, wxTEXT_ALIGNMENT_RIGHT);
    t.addCell("a");
    t.addCell(longText, wxTEXT_ALIGNMENT_RIGHT, bold);
    t.addCell("b", wxTEXT_ALIGNMENT_RIGHT, bold);
    ASSERT_EQ(t.cellCount(3), 4u);
    EXPECT_EQ(t.cell(3, 0).value(), medium);
    EXPECT_EQ(t.cell(3, 0).alignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_EQ(t.cell(3, 1).value(), "a");
    EXPECT_EQ(t.cell(3, 1).alignment(), wxTEXT_ALIGNMENT_LEFT);
    EXPECT_EQ(t.cellText(3, 2), longText);
    EXPECT_EQ(t.cell(3, 3).value(), "b");
    EXPECT_EQ(t.cell(3, 3).style().font().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(t.cell(3, 3).alignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_EQ(t.textBytes(),
              medium.utf8_str().length() + longText.utf8_str().length() + 2 +
                  wxString(wxS("Příliš žluťoučký kůň1 234,50řádek\ndruhýx")).utf8_str().length());

    // A book-sized body: its texts, a byte or two a cell (the length, the alignment and
    // style where they change) and 12 bytes a row, measured without the buffers' growth.
    Table book(4);
    size_t text = 0;
    const int rows = 20000;
    for (int i = 0; i < rows; ++i) {
        book.addRow();
        for (const wxString& value :
             {wxString::Format("%d.3.2026", 1 + i % 28), wxString::Format("PP%05d", i),
              wxString::Format(wxS("Nákup zboží č. %d"), i), wxString("1 234,50")}) {
            book.addCell(value);
            text += value.utf8_str().length();
        }
    }
    book.refreshCellsSize();
    const size_t least = text + 4 * rows + 12 * rows;
    EXPECT_EQ(book.textBytes(), text);
    EXPECT_GE(book.bodyBytes(), least);
    EXPECT_LE(book.bodyBytes(), least + 2 * 4 * rows);
    EXPECT_EQ(book.cellText(rows - 1, 2), wxString::Format(wxS("Nákup zboží č. %d"), rows - 1));
}

namespace {

const wxString LONG_TEXT = wxS("Úhrada faktury za stavební práce na rekonstrukci skladu v Ostravě, "
                               "třetí splátka dle smlouvy o dílo");

// A journal-like table: a date, a description of fixed width and amounts sized to
// their cells, and a right-aligned totals row.
Table journalTable(int amounts, int popisMm) {
    Table t(2 + amounts);
    t.addCellToHeader("Datum");
    t.addCellToHeader("Popis");
    for (int a = 0; a < amounts; ++a)
        t.addCellToHeader(wxString::Format(wxS("Částka\n%d"), a + 1));
    for (int i = 0; i < 20; ++i) {
        t.addRow();
        t.addCell(wxString::Format("%02d.03.2026", 1 + i));
        t.addCell(i % 2 ? LONG_TEXT : wxString(wxS("Tržba")));
        for (int a = 0; a < amounts; ++a)
            t.addCell(a == i % amounts ? wxString(wxS("9\u00a0999\u00a0999,99")) : wxString(),
                      wxTEXT_ALIGNMENT_RIGHT);
    }
    t.setColumnWidth(1, popisMm);
    t.refreshCellsSize();
    return t;
}

std::vector<double> widthsOf(const Table& t) {
    return std::vector<double>(t.columsWidth().begin(), t.columsWidth().end());
}

// Each row as tall as its most wrapped cell at the table's widths now.
void expectHeightsFollowTheWidths(const Table& t) {
    kwScreenDC screen;
    for (size_t r = 0; r < t.rowCount(); ++r) {
        int lines = 1;
        for (size_t c = 0; c < t.cellCount(r); ++c)
            lines = std::max(lines, Table::cellLines(t.cell(r, c), t.columnWidth(c), screen));
        EXPECT_NEAR(t.rowHeight(r), lines * LINE8, 1e-9) << "row " << r;
    }
}

} // namespace

// A table wider than its page: its text columns give up width, widest first, down to
// their longest word and never below 20 mm; amounts keep theirs; what still does not
// fit is split into even slices, each led by the first column again.
TEST(TableModel, FittingToAWidth) {
    {
        SCOPED_TRACE("a table that fits stays as it is");
        Table t = journalTable(3, 60);
        const std::vector<double> before = widthsOf(t);
        t.fitToWidth(t.widestSlice() + 1);
        EXPECT_EQ(widthsOf(t), before);
        EXPECT_EQ(t.numberOfColumnsSplit(), 1);
    }
    {
        SCOPED_TRACE("the description narrows to fit, the amounts keep their width");
        Table t = journalTable(3, 90);
        const std::vector<double> before = widthsOf(t);
        const double tallest = t.rowHeight(1);
        const double room = t.widestSlice() - 40;
        t.fitToWidth(room);
        ASSERT_EQ(t.numberOfColumnsSplit(), 1);
        EXPECT_NEAR(t.sliceWidth(0), room, 1e-3);
        EXPECT_NEAR(t.columnWidth(1), 50, 1e-3);
        for (int c : {0, 2, 3, 4})
            EXPECT_EQ(t.columnWidth(c), before[c]) << c;
        EXPECT_GT(t.rowHeight(1), tallest) << "the long description wraps into more lines";
        EXPECT_NEAR(t.rowHeight(0), LINE8, 1e-9);
        expectHeightsFollowTheWidths(t);
    }
    {
        SCOPED_TRACE("the widest text gives first");
        Table t(3);
        t.addRow();
        t.addCell(wxS("krátký popis se slovy"));
        t.addCell(LONG_TEXT);
        t.addCell(wxS("9\u00a0999,99"), wxTEXT_ALIGNMENT_RIGHT);
        t.setColumnWidth(0, 40);
        t.setColumnWidth(1, 100);
        t.refreshCellsSize();
        t.fitToWidth(t.widestSlice() - 30);
        EXPECT_EQ(t.columnWidth(0), 40);
        EXPECT_NEAR(t.columnWidth(1), 70, 1e-3);
        t.fitToWidth(t.widestSlice() - 50);
        EXPECT_NEAR(t.columnWidth(0), 30, 1e-3) << "both at one width once they meet";
        EXPECT_NEAR(t.columnWidth(1), 30, 1e-3);
        expectHeightsFollowTheWidths(t);
    }
    {
        SCOPED_TRACE("too many amounts: slices each led by the date");
        Table t(11);
        t.addCellToHeader("Datum");
        for (int i = 0; i < 5; ++i) {
            t.addRow();
            t.addCell(wxString::Format("%02d.03.2026", 1 + i));
            for (int a = 0; a < 10; ++a)
                t.addCell(wxS("9\u00a0999\u00a0999,99"), wxTEXT_ALIGNMENT_RIGHT);
        }
        t.refreshCellsSize();
        const std::vector<double> before = widthsOf(t);
        const double room = before[0] + 4 * before[1] + 1;
        t.fitToWidth(room);
        EXPECT_EQ(widthsOf(t), before) << "amounts and dates never narrow";
        ASSERT_EQ(t.numberOfColumnsSplit(), 3);
        EXPECT_EQ(t.sliceColumns(0), (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(t.sliceColumns(1), (std::vector<int>{0, 5, 6, 7, 8}));
        EXPECT_EQ(t.sliceColumns(2), (std::vector<int>{0, 9, 10}));
        for (int s = 0; s < 3; ++s)
            EXPECT_LE(t.sliceWidth(s), room) << s;
        t.calculatePages(0, 0, 289);
        EXPECT_EQ(t.pages(), 3);
    }
    {
        SCOPED_TRACE("no column of text below its longest word or 20 mm");
        Table t(4);
        t.addCellToHeader("Popis");
        t.addCellToHeader(wxS("Poznámka"));
        t.addRow();
        t.addCell(wxS("a b c d e f g h i j k l m n o p q r s t u v w x y z"));
        t.addCell(wxS("Nejneobhospodařovávatelnějšími slovy"));
        t.addCell(wxS("1\u00a0234,50"), wxTEXT_ALIGNMENT_RIGHT);
        t.addCell(wxS("1\u00a0234,50"), wxTEXT_ALIGNMENT_RIGHT);
        t.setColumnWidth(0, 60);
        t.setColumnWidth(1, 60);
        t.refreshCellsSize();
        const double word = t.calculateCellWidth(TableCell(wxS("Nejneobhospodařovávatelnějšími")));
        ASSERT_GT(word, 20);
        const double amounts = t.columnWidth(2) + t.columnWidth(3);
        t.fitToWidth(20 + word + amounts);
        ASSERT_EQ(t.numberOfColumnsSplit(), 1);
        EXPECT_NEAR(t.columnWidth(0), 20, 1e-3);
        EXPECT_NEAR(t.columnWidth(1), word, 0.3);
        expectHeightsFollowTheWidths(t);
        // Narrower still, the slice splits rather than cut a word.
        t.fitToWidth(20 + word + amounts - 10);
        EXPECT_EQ(t.numberOfColumnsSplit(), 2);
        EXPECT_GE(t.columnWidth(1), word - 0.3);
    }
    {
        SCOPED_TRACE("the slices of a split table are fitted one by one");
        Table t = journalTable(8, 40);
        t.setColumnsSplit({TableColumnsSplit(0, 3), TableColumnsSplit(4, 9)});
        const double room = t.sliceWidth(0);
        t.fitToWidth(room);
        ASSERT_EQ(t.numberOfColumnsSplit(), 3);
        EXPECT_EQ(t.sliceColumns(0), (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(t.sliceColumns(1), (std::vector<int>{4, 5, 6, 7}));
        EXPECT_EQ(t.sliceColumns(2), (std::vector<int>{4, 8, 9}))
            << "led by its slice's first column";
        for (int s = 0; s < 3; ++s)
            EXPECT_LE(t.sliceWidth(s), room) << s;
    }
}

namespace {

const wxString MILLIONS = wxS("9\u00a0999\u00a0999,99");

// A journal of a date, a document number and `amounts` columns of millions, the text in
// points; kept together: amount columns in threes from the third column on, when asked.
Table amountsTable(int amounts, double points, bool groups = false) {
    Table t(2 + amounts);
    t.setStyle(TextStyle::plain(points));
    t.addCellToHeader("Datum");
    t.addCellToHeader("Doklad");
    for (int a = 0; a < amounts; ++a)
        t.addCellToHeader(a % 3 == 0 ? wxS("Základ") : a % 3 == 1 ? wxS("DPH") : wxS("Sazba"));
    for (int i = 0; i < 6; ++i) {
        t.addRow();
        t.addCell(wxString::Format("%02d.01.2026", 2 + i));
        t.addCell(wxString::Format("PD2026-%05d", 1 + i));
        for (int a = 0; a < amounts; ++a)
            t.addCell(MILLIONS, wxTEXT_ALIGNMENT_RIGHT);
    }
    t.setKeyColumns({0, 1});
    if (groups)
        for (int a = 0; a + 2 < amounts; a += 3)
            t.keepTogether(2 + a, 4 + a);
    t.refreshCellsSize();
    return t;
}

double pointsOf(const Table& t) { return t.cell(0, 0).style().font().GetFractionalPointSize(); }

} // namespace

// A table a little too wide for its page is set smaller, to the largest size in quarter
// points that fits, rather than split; below 7 points it is split instead, at its size,
// and every slice after the first repeats the date and the document number.
TEST(TableModel, FittingSetsTheTextSmallerBeforeItSplits) {
    {
        SCOPED_TRACE("a little too wide: smaller text, one slice");
        Table t = amountsTable(8, 8);
        const double natural = t.widestSlice();
        const double room = natural * 0.93;
        t.fitToWidth(room);
        ASSERT_EQ(t.numberOfColumnsSplit(), 1);
        EXPECT_LE(t.widestSlice(), room);
        const double points = pointsOf(t);
        EXPECT_LT(points, 8);
        EXPECT_GE(points, Table::SMALLEST_POINTS);
        EXPECT_NEAR(std::fmod(points, 0.25), 0, 1e-9) << points;
        EXPECT_NEAR(t.header()[2].style().font().GetFractionalPointSize(), points, 1e-9);
        // The largest such size: a quarter point more does not fit.
        EXPECT_GT(amountsTable(8, points + 0.25).widestSlice(), room);
        for (size_t r = 0; r < t.rowCount(); ++r)
            EXPECT_NEAR(t.rowHeight(r), Table::lineHeight(TextStyle::plain(points)), 1e-9) << r;
        // Laid out again, it stays as fitted.
        t.fitToWidth(room);
        EXPECT_EQ(pointsOf(t), points);
        EXPECT_EQ(t.numberOfColumnsSplit(), 1);
    }
    {
        SCOPED_TRACE("too wide even at 7 points: split at its own size");
        Table t = amountsTable(8, 8);
        const double room = t.widestSlice() * 0.6;
        t.fitToWidth(room);
        EXPECT_EQ(pointsOf(t), 8);
        ASSERT_GE(t.numberOfColumnsSplit(), 2);
        for (int s = 0; s < t.numberOfColumnsSplit(); ++s) {
            const std::vector<int> columns = t.sliceColumns(s);
            ASSERT_GE(columns.size(), 3u) << s;
            EXPECT_EQ(columns[0], 0) << "slice " << s << " leads with the date";
            EXPECT_EQ(columns[1], 1) << "slice " << s << " and the document number";
            EXPECT_LE(t.sliceWidth(s), room) << s;
        }
    }
    {
        SCOPED_TRACE("a table already at 7 points is split as it is");
        Table t = amountsTable(8, 7);
        t.fitToWidth(t.widestSlice() * 0.95);
        EXPECT_EQ(pointsOf(t), 7);
        EXPECT_EQ(t.numberOfColumnsSplit(), 2);
    }
}

// Split, a rate's base, VAT and rate stay on one slice, wherever the page's width falls.
TEST(TableModel, SlicesKeepColumnsKeptTogether) {
    for (double share : {0.35, 0.45, 0.55, 0.7}) {
        SCOPED_TRACE(share);
        Table t = amountsTable(9, 8, true);
        const double room = t.widestSlice() * share;
        t.fitToWidth(room);
        ASSERT_GE(t.numberOfColumnsSplit(), 2);
        std::vector<int> sliceOf(t.columns(), -1);
        for (int s = 0; s < t.numberOfColumnsSplit(); ++s) {
            const std::vector<int> columns = t.sliceColumns(s);
            EXPECT_EQ(std::vector<int>(columns.begin(), columns.begin() + 2),
                      (std::vector<int>{0, 1}));
            for (size_t i = 2; i < columns.size(); ++i)
                sliceOf[columns[i]] = s;
        }
        for (int group = 2; group < t.columns(); group += 3)
            EXPECT_TRUE(sliceOf[group] == sliceOf[group + 1] &&
                        sliceOf[group] == sliceOf[group + 2])
                << "columns " << group << "-" << group + 2 << " on slices " << sliceOf[group]
                << ", " << sliceOf[group + 1] << ", " << sliceOf[group + 2];
    }
}

namespace {

// A journal in `points`: dates, document numbers, descriptions `popisMm` wide whose
// words are long enough to limit how far they narrow, and `amounts` columns of millions.
Table describedTable(double points, int popisMm, int amounts) {
    Table t(3 + amounts);
    t.setStyle(TextStyle::plain(points));
    for (const char* h : {"Datum", "Doklad", "Popis"})
        t.addCellToHeader(wxString::FromUTF8(h));
    for (int a = 0; a < amounts; ++a)
        t.addCellToHeader(wxString::Format(wxS("Částka\n%d"), a + 1));
    for (int i = 0; i < 12; ++i) {
        t.addRow();
        t.addCell(wxString::Format("%02d.01.2026", 2 + i));
        t.addCell(wxString::Format("PD2026-%05d", 1 + i));
        t.addCell(i % 3 ? LONG_TEXT : wxString(wxS("Nákup kancelářských potřeb")));
        for (int a = 0; a < amounts; ++a)
            t.addCell(MILLIONS, wxTEXT_ALIGNMENT_RIGHT);
    }
    t.setColumnWidth(2, popisMm);
    t.setKeyColumns({0, 1});
    t.refreshCellsSize();
    return t;
}

} // namespace

// Whatever the room, fitting sets the text to the largest quarter point at which the
// table fits by narrowing alone, as a table filled at that size would, with the same
// widths and heights; where no size down to 7 points does, the table is split at its own.
TEST(TableModel, TheTextIsSetToTheLargestSizeThatFits) {
    // The description's fixed width, 32 mm at 8 points, stays whole at every quarter point.
    for (int amounts : {4, 6, 9})
        for (double share : {1.0, 0.98, 0.96, 0.95, 0.92, 0.88, 0.87, 0.86, 0.84}) {
            SCOPED_TRACE(wxString::Format("%d amounts, %.2f of the width", amounts, share));
            auto at = [amounts](double points) {
                return describedTable(points, static_cast<int>(4 * points), amounts);
            };
            const double room = at(8).widestSlice() * share;
            double expected = 0;
            for (double points = 8; points >= Table::SMALLEST_POINTS && expected == 0;
                 points -= 0.25) {
                Table filled = at(points);
                filled.fitToWidth(room);
                if (filled.textScale() == 1 && filled.numberOfColumnsSplit() == 1)
                    expected = points;
            }
            Table t = at(8);
            t.fitToWidth(room);
            if (expected == 0) {
                EXPECT_EQ(pointsOf(t), 8);
                EXPECT_GT(t.numberOfColumnsSplit(), 1);
                continue;
            }
            EXPECT_EQ(pointsOf(t), expected);
            ASSERT_EQ(t.numberOfColumnsSplit(), 1);
            Table filled = at(expected);
            filled.fitToWidth(room);
            EXPECT_EQ(widthsOf(t), widthsOf(filled));
            for (size_t r = 0; r < t.rowCount(); ++r)
                EXPECT_NEAR(t.rowHeight(r), filled.rowHeight(r), 1e-9) << r;
            EXPECT_NEAR(t.headerHeight(), filled.headerHeight(), 1e-9);
        }
}
