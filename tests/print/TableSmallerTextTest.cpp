// Tables that fitting to the paper sets in smaller text, printed: what every page
// draws (each text with its place, its measured width and its font's size, each
// rule) and the table's sizes, widths, heights, slices and pages, compared with what
// they were when the references were made. A faster way to find the size or to set
// the fonts must print the same.
//
// The references live in tests/fixtures/print; running the test with
// RODO_WRITE_PRINT_REFS=1 writes them anew from the code as it is.
#include "print/PrintTestSupport.h"

#include "kwutils.h"
#include "print/TablePrint.h"

#include <functional>
#include <vector>

namespace {

const int ROWS = 70;

// A journal of a busy month: a date, a document number, a description (one in three
// long enough to wrap), `amounts` money columns with one amount an entry, and their
// totals in bold. In `points`, its header in `headerPoints` bold.
class MillionsBookPrint : public TablePrint {
public:
    MillionsBookPrint(int amounts, double amount, double points, double headerPoints,
                      const wxString& longText = wxS("Úhrada faktury za stavební práce na "
                                                     "rekonstrukci skladu, třetí splátka"))
        : TablePrint(nullptr, wxS("Peněžní deník")) {
        m_headerLeftText = wxS("Firma Příliš s.r.o.");
        m_headerCenterText = wxS("Peněžní deník");
        m_headerRightText = wxS("Účetní rok 2026");
        m_headerLine = true;
        m_table = std::make_shared<Table>(3 + amounts);
        m_table->setTableTitle(
            TableTitle(wxS("Peněžní deník"), wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(12)));
        m_table->setStyle(TextStyle::plain(headerPoints, true));
        m_table->addCellToHeader("Datum");
        m_table->addCellToHeader("Doklad");
        m_table->addCellToHeader("Popis");
        for (int a = 0; a < amounts; ++a)
            m_table->addCellToHeader(
                wxString::Format(a % 2 ? wxS("Výdaj\n%d") : wxS("Příjem\n%d"), a / 2 + 1));
        m_table->setStyle(TextStyle::plain(points));
        std::vector<double> totals(amounts);
        for (int i = 0; i < ROWS; ++i) {
            m_table->addRow();
            m_table->addCell(wxString::Format("%02d.03.2026", 1 + i % 28));
            m_table->addCell(wxString::Format("PD2026-%05d", 1 + i));
            m_table->addCell(i % 3 ? wxString::Format(wxS("Tržba č. %d"), i) : longText);
            for (int a = 0; a < amounts; ++a)
                m_table->addCell(a == i % amounts ? kwutils::czechAmount(amount) : wxString(),
                                 wxTEXT_ALIGNMENT_RIGHT);
            totals[i % amounts] += amount;
        }
        const TextStyle bold = TextStyle::plain(points, true);
        m_table->addRow();
        m_table->addCell(wxS("Celkem"), wxTEXT_ALIGNMENT_LEFT, bold);
        m_table->addCell(wxString());
        m_table->addCell(wxString());
        for (double total : totals)
            m_table->addCell(kwutils::czechAmount(total), wxTEXT_ALIGNMENT_RIGHT, bold);
        m_table->setColumnWidth(2, 40);
        m_table->setKeyColumns({0, 1});
        m_table->refreshCellsSize();
    }
};

wxString number(double value) { return wxString::FromCDouble(value, 6); }

// The table as fitted and paginated: its text's scale and sizes, the width of every
// column, the header's and every row's height, the columns of each slice and the pages.
wxString describeTable(const Table& t) {
    wxString out;
    out << "scale " << number(t.textScale()) << "\n";
    out << "points " << number(t.style().font().GetFractionalPointSize()) << " header";
    for (const TableCell& cell : t.header())
        out << " " << number(cell.style().font().GetFractionalPointSize());
    out << "\nwidths";
    for (int c = 0; c < t.columns(); ++c)
        out << " " << number(t.columnWidth(c));
    out << "\nheader " << number(t.headerHeight()) << "\nheights";
    for (size_t r = 0; r < t.rowCount(); ++r)
        out << " " << number(t.rowHeight(r));
    out << "\n";
    for (int s = 0; s < t.numberOfColumnsSplit(); ++s) {
        out << "slice";
        for (int c : t.sliceColumns(s))
            out << " " << c;
        out << "\n";
    }
    out << "pages " << t.pages() << "\n";
    return out;
}

struct SmallerCase {
    const char* name;
    std::function<std::unique_ptr<TablePrint>()> make;
    // Whether fitting sets the text smaller; otherwise the table is split at its size.
    bool smaller;
};

} // namespace

// The same pages, lines, places and sizes as when the references were made, on a
// context that measures as the screen does and on one that measures wider (a
// printer's fonts), where a line wider than its cell is drawn in a font of its own.
TEST(TableSmallerText, PrintsAsItsReferences) {
    // At 8 points the money columns leave the descriptions too little room on a landscape
    // page: the text is set smaller, the less so the narrower the descriptions' longest
    // word lets them go; with more columns and larger totals even 7 points are not enough
    // and the table is split at its size.
    const wxString shorter = wxS("Úhrada faktury za stavební práce na zastřešením skladu");
    const std::vector<SmallerCase> cases{
        {"smaller-7.75pt",
         [&] { return std::make_unique<MillionsBookPrint>(8, 999999.99, 8, 8, shorter); }, true},
        {"smaller-7.5pt", [] { return std::make_unique<MillionsBookPrint>(8, 999999.99, 8, 8); },
         true},
        {"smaller-7pt-header-10pt",
         [] { return std::make_unique<MillionsBookPrint>(9, 999999.99, 8, 10); }, true},
        {"split-at-8pt", [] { return std::make_unique<MillionsBookPrint>(12, 9999999.99, 8, 8); },
         false},
    };
    for (const SmallerCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TablePrint> print = c.make();
        const double filled = print->table()->style().font().GetFractionalPointSize();
        wxString record;
        for (double wider : {1.0, 1.08}) {
            const std::vector<DrawnPage> pages = recordPrintout(*print->printout(), wider);
            const Table& table = *print->table();
            if (wider == 1.0) record = describeTable(table);
            ASSERT_EQ(static_cast<int>(pages.size()), table.pages());
            EXPECT_EQ(table.textScale() < 1, c.smaller) << table.textScale();
            EXPECT_EQ(table.numberOfColumnsSplit() == 1, c.smaller);
            // The body's texts are drawn in the size fitting set, where they fit their cells.
            const double points = table.style().font().GetFractionalPointSize();
            EXPECT_NEAR(points, filled * table.textScale(), 1e-3);
            int body = 0;
            for (const DrawnPage& page : pages)
                for (const DrawnText& t : page.texts) {
                    if (!t.text.StartsWith("PD2026-")) continue;
                    ++body;
                    if (wider == 1.0) {
                        EXPECT_NEAR(t.points, points, 1e-3) << t.text;
                    }
                }
            EXPECT_EQ(body, ROWS * table.numberOfColumnsSplit()) << "every slice leads with them";
            record << wxString::Format("drawn %.2f times as wide\n", wider) << describePages(pages);
        }
        expectAsPrintRef(c.name, record);
    }
}
