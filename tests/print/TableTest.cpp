// The table model's measuring and pagination, checked against worked figures.
#include "print/PrintTestSupport.h"

#include "print/Table.h"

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
        {"letter, blank, long word: two lines", [&] { return lines("a " + longWord, 20); }, 2},
        {"a blank at the start is no break", [&] { return lines(" " + longWord, 20); }, 1},
        {"long word alone stays on one line", [&] { return lines(longWord, 20); }, 1},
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

    // A first row taller than the page gets a page of its own after an empty range.
    Table tall(1);
    tall.setColumnWidth(0, 50);
    tall.addRow();
    wxString many;
    for (int i = 0; i < 40; ++i)
        many << "radek\n";
    tall.addCell(many);
    tall.addRow();
    tall.addCell("x");
    tall.refreshCellsSize();
    tall.calculatePages(0, 0, 100);
    const kwTableRowsPerPageArray ranges = tall.rowsPerPage();
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].rowStart(), 0);
    EXPECT_EQ(ranges[0].rowEnd(), -1);
    EXPECT_EQ(ranges[1].rowStart(), 0);
    EXPECT_EQ(ranges[1].rowEnd(), 0);
    EXPECT_EQ(ranges[2].rowStart(), 1);
    EXPECT_EQ(ranges[2].rowEnd(), 1);

    // A new column count empties the table.
    Table t = rowsTable(5, "Kniha", true);
    t.setColumns(2);
    EXPECT_TRUE(t.rows().empty());
    EXPECT_TRUE(t.header().empty());
    EXPECT_FALSE(t.tableTitle().isValid());
    EXPECT_EQ(t.columsWidth().size(), 2u);
    EXPECT_EQ(t.columnWidth(0), 0);
}
