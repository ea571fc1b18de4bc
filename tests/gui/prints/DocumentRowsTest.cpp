// The table rows of the document prints with what a growing firm's documents hold: amounts
// of millions up to the largest the fields take, a quantity of thousands with its unit,
// receipt and invoice numbers of the firm's own series. A number reads whole on one line
// within its cell; a number of a series breaks after its "-" or "/"; nothing drawn crosses
// a column's rule, on the preview, a printer whose letters run wider and the PDF alike.
#include "gui/prints/DokladPrintFixture.h"

#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "gui/prints/KartaZasobyPrint.h"
#include "gui/prints/ZavpohPrint.h"
#include "kwutils.h"
#include "print/DocumentPrintout.h"
#include "print/TableRowElement.h"
#include "print/kwCellText.h"

#include <wx/tokenzr.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// One logical unit of a printout (96 an inch), in mm: the rules stand on whole units.
const double UNIT = 25.4 / 96;

// A cell of a row as the document places it.
struct Cell {
    int page;
    double left, top, right, bottom;
};

// The cells of every table row of the print.
std::vector<Cell> cellsOf(const DocumentPrint& print) {
    std::vector<Cell> cells;
    for (const auto& e : print.document()->elements()) {
        const auto* row = dynamic_cast<const TableRowElement*>(e.get());
        if (!row) continue;
        double x = row->pos().x;
        const double top = row->pos().y, bottom = top + row->height(false);
        for (int w : row->width()) {
            cells.push_back({row->page(), x, top, x + w, bottom});
            x += w;
        }
    }
    return cells;
}

// The cell a drawn text stands in, by its middle; null for a text outside the rows.
const Cell* cellOf(const std::vector<Cell>& cells, const PlacedText& t) {
    const double x = (t.left + t.right) / 2, y = (t.top + t.bottom) / 2;
    for (const Cell& c : cells)
        if (c.page == t.page && x >= c.left && x < c.right && y >= c.top && y < c.bottom) return &c;
    return nullptr;
}

// The PDF's words line by line, each line's words from left to right with a blank between
// them: the words of a number set small stand farther apart than pdftotext joins.
wxString pdfLines(const wxString& path) {
    std::map<std::pair<int, long>, std::map<double, wxString>> lines;
    for (int p = 1; p <= pdfPages(path); ++p)
        for (const PdfWord& word : pdfWords(path, p))
            lines[{p, std::lround(word.yMax)}][word.xMin] = word.text;
    wxString out;
    for (const auto& [where, words] : lines) {
        for (const auto& [x, text] : words)
            out << text << " ";
        out << "\n";
    }
    return out;
}

class DocumentRowsTest : public DokladPrintFixture {
protected:
    struct Line {
        wxString popis, mj;
        double pocet, cenamj, dph, celkem;
    };
    // The lines of the invoice (or receivable), numbered from 100 × its id.
    void addLines(int fakturaid, int zavpohid, const std::vector<Line>& lines) {
        int id = 100 * (fakturaid > 0 ? fakturaid : 50 + zavpohid);
        for (const Line& l : lines)
            ASSERT_TRUE(model->addFaPolozka(FaPolozka(++id, l.popis, l.mj, l.pocet, l.cenamj,
                                                      sazba21, l.dph, l.celkem, true, fakturaid,
                                                      zavpohid, -1, false)));
    }

    // Every text the print draws in its rows, on the screen's widths and 8 % wider: within
    // its cell. Answers the texts of each cell, one line after another, at the screen's
    // widths.
    static std::map<const Cell*, wxArrayString> drawnInCells(const DocumentPrint& print,
                                                             const std::vector<Cell>& cells) {
        std::map<const Cell*, wxArrayString> lines;
        for (double wider : {1.0, 1.08}) {
            SCOPED_TRACE(testing::Message() << wider << " times as wide");
            for (const PlacedText& t : placedTexts(*printoutOf(print), wider)) {
                const Cell* cell = cellOf(cells, t);
                if (!cell) continue;
                EXPECT_GE(t.left, cell->left - UNIT) << t.text;
                EXPECT_LE(t.right, cell->right) << t.text;
                EXPECT_LE(t.bottom, cell->bottom + 0.1) << t.text;
                if (kwCellText::isNumber(t.text)) {
                    EXPECT_GE(t.points, kwCellText::SMALLEST_NUMBER_POINTS / wider) << t.text;
                }
                if (wider == 1.0) lines[cell].Add(t.text);
            }
        }
        return lines;
    }
};

} // namespace

// A receivable and the payer's invoice of the built-in layout and of the default template,
// with line amounts of 999 999,99, VAT of 1 288 759,50 and 3 242 036,77, a line of the
// largest amount the fields take, and a quantity of 12 345,678 m3: every amount and the
// quantity stands whole on one line of its own cell, in what is drawn and in the PDF.
TEST_F(DocumentRowsTest, NumbersReadWholeOnOneLineWithinTheirCells) {
    const double largest = 9999999999999.99;
    const std::vector<Line> lines = {
        {wxS("Oprava střechy"), "ks", 1, 826446.27, 173553.72, 999999.99},
        {wxS("Ocelové nosníky"), "t", 1, 6136950, 1288759.5, 7425709.5},
        {wxS("Beton & výztuž"), "m3", 1, 15438270.33, 3242036.77, 18680307.1},
        {wxS("Výstavba areálu"), "ks", 1, 8264462809917.35, 1735537190082.64, largest},
        {wxS("Písek"), "m3", 12345.678, 100, 259259.24, 1493827.04},
    };
    ASSERT_LE(largest, 1e13) << "thirteen whole digits, the most an amount field takes";
    const Faktura platce = faktura(1, true, true);
    ASSERT_TRUE(model->addFaktura(platce, false));
    addLines(1, -1, lines);
    const ZavPoh pohledavka = zavpoh(1, false, true);
    ASSERT_TRUE(model->addZavPoh(pohledavka, false));
    addLines(-1, 1, lines);
    // What each line's row shows of its numbers.
    std::vector<wxString> numbers;
    for (const Line& l : lines)
        for (const wxString& n :
             {kwutils::czechNumber(l.pocet, 3) + l.mj, kwutils::czechAmount(l.cenamj),
              kwutils::czechAmount(l.dph), kwutils::czechAmount(l.celkem)})
            numbers.push_back(n);

    const struct Case {
        const char* name;
        std::function<std::unique_ptr<DocumentPrint>()> make;
    } cases[] = {
        {"faktura-platce", [&] { return std::make_unique<FakturaPlatcePrint>(nullptr, platce); }},
        {"sablona-platce",
         [&] { return std::make_unique<FakturaXmlPrint>(nullptr, platce, builtTemplate(true)); }},
        {"pohledavka", [&] { return std::make_unique<ZavpohPrint>(nullptr, pohledavka); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<DocumentPrint> print = c.make();
        ASSERT_NE(print->document(), nullptr);
        const std::vector<Cell> cells = cellsOf(*print);
        const std::map<const Cell*, wxArrayString> drawn = drawnInCells(*print, cells);
        for (const wxString& number : numbers) {
            int whole = 0;
            for (const auto& [cell, texts] : drawn)
                if (texts.size() == 1 && texts[0] == number) ++whole;
            EXPECT_GE(whole, 1) << number << " stands whole on one line of its cell";
        }
        const wxString pdf = writePdf(*print, wxString("cisla-") + c.name);
        ASSERT_FALSE(pdf.IsEmpty());
        const wxString text = pdfLines(pdf);
        for (const wxString& number : numbers)
            EXPECT_TRUE(text.Contains(pdfForm(number))) << number;
    }
}

// The stock card of an item received under the numbers of a series ("PR2026-00100") against
// an invoice numbered "FP-2026/STAVEBNINY/0001234": every line stays within its column, and
// the numbers break after a "-" or "/" where one fits, else where they grow too wide.
TEST_F(DocumentRowsTest, SeriesNumbersBreakAfterTheirSeparatorsWithinTheirColumn) {
    const wxString faktura = wxS("FP-2026/STAVEBNINY/0001234");
    Faktura prijata = this->faktura(7, false, true);
    prijata.setCislo(faktura);
    ASSERT_TRUE(model->addFaktura(prijata, false));
    ASSERT_TRUE(model->addSklad(Sklad(1, wxS("Hlavní"), wxEmptyString, 0)));
    ASSERT_TRUE(model->addZasoba(
        Zasoba(1, "Z-1", wxS("Kabel CYKY 5x2,5"), wxEmptyString, 0, "m", 0, 0, 1, 0, false, 0)));
    const wxString prijemky[] = {"PR2026-00100", "PR2026-00101"};
    ASSERT_TRUE(
        model->addPohybzasob(Pohybzasob(1, wxDateTime(2, wxDateTime::Feb, 2026, 9, 30), prijemky[0],
                                        12345.678, 1288759.5, true, false, 7, 1, 2026, false, -1)));
    ASSERT_TRUE(
        model->addPohybzasob(Pohybzasob(2, wxDateTime(3, wxDateTime::Feb, 2026, 10, 0), prijemky[1],
                                        500, 12.5, true, false, -1, 1, 2026, false, -1)));

    KartaZasobyPrint print(nullptr, model->getZasoba(1));
    const std::vector<Cell> cells = cellsOf(print);
    const std::map<const Cell*, wxArrayString> drawn = drawnInCells(print, cells);
    int codes = 0;
    for (const auto& [cell, texts] : drawn) {
        const wxString joined = wxJoin(texts, '|', 0);
        wxString whole = joined;
        whole.Replace("|", "");
        if (whole != prijemky[0] && whole != prijemky[1] && whole != faktura) continue;
        ++codes;
        SCOPED_TRACE(joined.utf8_string());
        EXPECT_GT(texts.size(), 1u) << "wider than its column";
        for (size_t i = 0; i + 1 < texts.size(); ++i)
            EXPECT_TRUE(texts[i].EndsWith("-") || texts[i].EndsWith("/") ||
                        texts[i].find_first_of("-/.") == wxString::npos)
                << texts[i];
        if (whole != faktura) {
            EXPECT_EQ(texts[0], "PR2026-");
        }
    }
    EXPECT_EQ(codes, 3);
    const wxString pdf = writePdf(print, "karta-zasoby-cisla");
    ASSERT_FALSE(pdf.IsEmpty());
    EXPECT_TRUE(pdfText(pdf).Contains(pdfForm(kwutils::czechAmount(1288759.5))));
}
