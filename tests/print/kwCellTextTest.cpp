// How a cell of a document's table row sets its text: a number as the program writes it
// is never broken inside but set smaller where it does not fit, down to the smallest size,
// and only then broken between its digit groups; a code without blanks breaks after its
// "-", "/" or "."; every line stands inside its cell with the inset it is drawn at, also
// on a device whose letters run wider than the screen's.
#include "print/PrintTestSupport.h"

#include "kwutils.h"
#include "print/Document.h"
#include "print/DocumentPrintout.h"
#include "print/TableRowElement.h"
#include "print/kwCellText.h"
#include "print/kwScreenDC.h"

#include <wx/tokenzr.h>

#include <memory>

namespace {

const wxUniChar NBSP(0x00A0);
// One logical unit of a printout (96 an inch), in mm.
const double UNIT = 25.4 / 96;

// The width of the text in the font on the screen, against the limit (mm) as the cell
// measures it.
bool fitsOnScreen(const wxString& text, const wxFont& font, double limitMm) {
    kwScreenDC screen;
    screen.SetFont(font);
    wxCoord w = 0, h = 0;
    screen.GetTextExtent(text, &w, &h);
    return w <= kwutils::mmToPx(limitMm, &screen, true);
}

wxFont atPoints(wxFont font, double points) {
    font.SetFractionalPointSize(points);
    return font;
}

} // namespace

TEST(CellText, NumbersAreWhatTheProgramWritesAsNumbers) {
    const struct Case {
        wxString text;
        bool number;
    } cases[] = {
        {kwutils::czechAmount(1288759.5), true},
        {kwutils::czechAmount(-3242036.77), true},
        {kwutils::czechAmount(9999999999999.99), true},
        {kwutils::czechNumber(12345.678, 3) + "m3", true},
        {kwutils::czechNumber(100, 3) + wxS("m²"), true},
        {"+10,000", true},
        {"21", true},
        {"21%", true},
        {"0308", true},
        {"2026000001", true},
        {"", false},
        {" ", false},
        {"PR2026-00100", false},
        {"FP-2026/STAVEBNINY/0001234", false},
        {"01.02.2026", false},
        {"14:30:00", false},
        {"123456789/0100", false},
        {"CZ12345679", false},
        {"1 234,50", false}, // a plain blank: text that breaks at it
        {kwutils::czechNumber(12345.678, 3) + " m3", false},
        {wxString("12") + NBSP + "34", false},
        {"1,", false},
        {"-", false},
        {wxS("Kč 12"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kwCellText::isNumber(c.text), c.number) << c.text.utf8_string();
}

// A number too wide for its cell at the row's size is set at the largest quarter point at
// which it fits, never below the smallest size; one that does not fit even so breaks
// between its digit groups only, each line as full as the cell holds. A text breaks within
// 90 % of the cell and no wider than the inset leaves.
TEST(CellText, ANumberIsSetSmallerBeforeItBreaksBetweenItsGroups) {
    const wxFont font = TextStyle::plain(12).font();
    const int centre = wxTEXT_ALIGNMENT_CENTRE;
    const struct Case {
        wxString number;
        int width;
        int alignment;
        enum { AS_IS, SMALLER, BROKEN } expect;
    } cases[] = {
        {kwutils::czechAmount(999999.99), 30, centre, Case::AS_IS},
        {kwutils::czechAmount(210000), 25, centre, Case::AS_IS},
        {kwutils::czechAmount(3242036.77), 25, centre, Case::SMALLER},
        {kwutils::czechAmount(-1288759.5), 20, wxTEXT_ALIGNMENT_RIGHT, Case::SMALLER},
        {kwutils::czechNumber(12345.678, 3) + "m3", 30, centre, Case::SMALLER},
        {kwutils::czechAmount(1735537190082.64), 25, centre, Case::SMALLER},
        {kwutils::czechAmount(9999999999999.99), 12, centre, Case::BROKEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.utf8_string() + " in " + std::to_string(c.width) + " mm");
        const double limit = kwCellText::numberLimit(c.width, c.alignment);
        const kwCellText::Set set =
            kwCellText::set(c.number, c.width, c.alignment, font, TableRowElement::BREAKS);
        const double points = set.font.GetFractionalPointSize();
        EXPECT_EQ(set.counted, static_cast<int>(set.lines.size()));
        if (c.expect != Case::BROKEN) {
            ASSERT_EQ(set.lines.size(), 1u);
            EXPECT_EQ(set.lines[0], c.number);
            EXPECT_TRUE(fitsOnScreen(c.number, set.font, limit));
        }
        switch (c.expect) {
        case Case::AS_IS:
            EXPECT_EQ(points, 12);
            EXPECT_EQ(set.topMm, 0);
            break;
        case Case::SMALLER:
            EXPECT_LT(points, 12);
            EXPECT_GE(points, kwCellText::SMALLEST_NUMBER_POINTS);
            EXPECT_FALSE(fitsOnScreen(c.number, atPoints(font, points + 0.25), limit));
            // It stands on the row's first baseline, below the row's top.
            EXPECT_GT(set.topMm, 0);
            break;
        case Case::BROKEN: {
            EXPECT_EQ(points, kwCellText::SMALLEST_NUMBER_POINTS);
            ASSERT_GT(set.lines.size(), 1u);
            wxArrayString groups;
            for (size_t i = 0; i < set.lines.size(); ++i) {
                const wxString& line = set.lines[i];
                EXPECT_TRUE(fitsOnScreen(line, set.font, limit)) << line;
                // Whole groups: each group of a line but the first of the number has three
                // digits, and the next line's first group did not fit beside them.
                for (const wxString& group : wxStringTokenize(line, NBSP))
                    groups.Add(group);
                if (i + 1 < set.lines.size()) {
                    const wxString next = set.lines[i + 1].BeforeFirst(NBSP);
                    EXPECT_FALSE(fitsOnScreen(line + NBSP + next, set.font, limit));
                }
            }
            EXPECT_EQ(wxJoin(groups, NBSP, 0), c.number);
            for (size_t g = 1; g < groups.size(); ++g)
                EXPECT_EQ(groups[g].BeforeFirst(',').length(), 3u) << groups[g];
            break;
        }
        }
    }

    // A run of digits without groups, too wide even at the smallest size, breaks where it
    // grows too wide rather than run across the rule.
    const wxString digits(60, '7');
    const kwCellText::Set run = kwCellText::set(digits, 20, centre, font, TableRowElement::BREAKS);
    EXPECT_EQ(run.font.GetFractionalPointSize(), kwCellText::SMALLEST_NUMBER_POINTS);
    EXPECT_GT(run.lines.size(), 1u);
    EXPECT_EQ(run.counted, static_cast<int>(run.lines.size()));
    wxString joined;
    for (const wxString& line : run.lines) {
        EXPECT_TRUE(fitsOnScreen(line, run.font, kwCellText::numberLimit(20, centre))) << line;
        joined += line;
    }
    EXPECT_EQ(joined, digits);

    // The lines of a text: a code broken after its hyphen, within 90 % of a wide cell and
    // within what the inset leaves of a narrow one.
    EXPECT_EQ(kwCellText::lineLimit(40, wxTEXT_ALIGNMENT_LEFT), 36);
    EXPECT_EQ(kwCellText::lineLimit(20, wxTEXT_ALIGNMENT_RIGHT), 18);
    EXPECT_EQ(kwCellText::lineLimit(15, wxTEXT_ALIGNMENT_LEFT), 13);
    EXPECT_EQ(kwCellText::lineLimit(15, wxTEXT_ALIGNMENT_CENTRE), 13.5);
    const kwCellText::Set code =
        kwCellText::set("PR2026-00100", 20, wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(8).font(),
                        TableRowElement::BREAKS);
    EXPECT_EQ(wxJoin(code.lines, '|', 0), "PR2026-|00100");
}

// A row of narrow cells with a receipt's number, an invoice's number, amounts and a quantity,
// drawn as the preview and the PDF draw it and on a device whose letters run 8 % wider:
// every line within its cell, the numbers whole on one line, the codes broken after their
// separators, and the row as tall as what it draws.
TEST(CellText, EveryLineStandsInsideItsCell) {
    const wxString codes[] = {"PR2026-00100", "FP-2026/STAVEBNINY/0001234"};
    const wxString numbers[] = {kwutils::czechAmount(3242036.77),
                                kwutils::czechNumber(12345.678, 3) + "m3",
                                kwutils::czechAmount(-1288759.5)};
    wxArrayString values;
    wxArrayInt widths, aligns;
    const auto cell = [&](const wxString& value, int width, int alignment) {
        values.Add(value);
        widths.Add(width);
        aligns.Add(alignment);
    };
    cell(codes[0], 20, wxTEXT_ALIGNMENT_LEFT);
    cell(codes[1], 25, wxTEXT_ALIGNMENT_LEFT);
    cell(numbers[0], 25, wxTEXT_ALIGNMENT_CENTRE);
    cell(numbers[1], 30, wxTEXT_ALIGNMENT_CENTRE);
    cell(numbers[2], 22, wxTEXT_ALIGNMENT_RIGHT);
    cell(wxS("Šroubky & matky M8 do betonu"), 30, wxTEXT_ALIGNMENT_LEFT);
    const int X = 10, Y = 20;
    TableRowElement row(1, values, wxPoint(X, Y), widths, aligns, TextStyle::plain(12));
    row.setBorder(true);
    auto doc = std::make_shared<Document>();
    doc->addElement(row);
    const double bottom = Y + row.height(false);

    for (double wider : {1.0, 1.08}) {
        SCOPED_TRACE(testing::Message() << wider << " times as wide");
        DocumentPrintout printout("Řádek");
        printout.setDocument(doc);
        printout.setFooter(kwPrint::FOOTER_NONE);
        printout.performPageSetup();
        std::vector<wxString> inCell(values.size());
        for (const PlacedText& t : placedTexts(printout, wider)) {
            // The cell of the text's middle; the rules stand on whole logical units, which a
            // line may start at.
            const double middle = (t.left + t.right) / 2;
            double left = X;
            size_t i = 0;
            while (i + 1 < values.size() && middle >= left + widths[i]) {
                left += widths[i];
                ++i;
            }
            SCOPED_TRACE(t.text.utf8_string());
            EXPECT_GE(t.left, left - UNIT);
            EXPECT_LE(t.right, left + widths[i]);
            EXPECT_LE(t.bottom, bottom + 0.1);
            inCell[i] += t.text + "|";
            if (kwCellText::isNumber(t.text)) {
                EXPECT_GE(t.points, kwCellText::SMALLEST_NUMBER_POINTS / wider);
            }
        }
        EXPECT_EQ(inCell[0], "PR2026-|00100|");
        // A line of the invoice's number that does not end after a separator holds none: it
        // broke where it grew too wide.
        const wxArrayString parts = wxStringTokenize(inCell[1], "|");
        ASSERT_GT(parts.size(), 1u);
        for (size_t i = 0; i + 1 < parts.size(); ++i)
            EXPECT_TRUE(parts[i].EndsWith("-") || parts[i].EndsWith("/") ||
                        parts[i].find_first_of("-/.") == wxString::npos)
                << parts[i];
        wxString joined = inCell[1];
        joined.Replace("|", "");
        EXPECT_EQ(joined, codes[1]);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(inCell[2 + i], numbers[i] + "|");
    }
}
