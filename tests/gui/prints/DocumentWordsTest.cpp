// Words on the document prints (invoices from the built-in layouts and the default
// templates, a receivable, a cash voucher): texts whose words fit their boxes print
// as their references, line for line and place for place; a word wider than its box
// (a web or e-mail address, a product code, a name of one word) is broken inside its
// box, which grows by the lines, and nothing is drawn past it or lost.
#include "gui/prints/DokladPrintFixture.h"

#include "gui/prints/FakturaNeplatcePrint.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "gui/prints/PokladniDokladPrint.h"
#include "gui/prints/ZavpohPrint.h"
#include "print/DocumentPrintout.h"
#include "print/LineElement.h"
#include "print/TableRowElement.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const wxString POPIS = wxS("Správa webu https://www.stavebniny-novak-a-synove.cz/eshop/objednavky/"
                           "2026 a materiál KABEL-CYKY-J-5x2,5-MM2-BUBEN-500M-ČERNÝ");
const wxString ODBERATEL = wxS("Velkoobchod-stavebniny-Novák-a-synové-Dolní-Břežany-s.r.o.");
const wxString EMAIL = wxS("fakturace.velkoobchod-stavebniny@novak-a-synove-dolni-brezany.cz");

// A box of the page in mm, as the document places it.
struct Box {
    double left, top, right, bottom;
};

class DocumentWordsTest : public DokladPrintFixture {
protected:
    void addPolozka(int id, int fakturaid, int zavpohid, const wxString& popis, double pocet,
                    double cenamj) {
        const double zaklad = pocet * cenamj;
        ASSERT_TRUE(
            model->addFaPolozka(FaPolozka(id, popis, "ks", pocet, cenamj, sazba21, zaklad * 0.21,
                                          zaklad * 1.21, true, fakturaid, zavpohid, -1, false)));
    }

    struct Line {
        wxString popis;
        double pocet, cenamj;
    };
    // An issued invoice of 2026, the payer's or not, with its lines numbered from 100 × id.
    Faktura addFaktura(int id, bool platce, std::initializer_list<Line> lines) {
        const Faktura f = faktura(id, true, platce);
        EXPECT_TRUE(model->addFaktura(f, false));
        int polozka = 100 * id;
        for (const Line& line : lines)
            addPolozka(++polozka, id, -1, line.popis, line.pocet, line.cenamj);
        return f;
    }
};

// A PDF word's box in the document's mm: the PDF draws a mm as 72 / 25.4 points, the
// document's places PAGE_INSET mm in from the paper's edges.
Box inMm(const PdfWord& word) {
    const double mm = 25.4 / 72;
    const double inset = kwPrint::PAGE_INSET;
    return {word.xMin * mm - inset, word.yMin * mm - inset, word.xMax * mm - inset,
            word.yMax * mm - inset};
}

} // namespace

// Descriptions that wrap at their blanks, Czech letters, "&", amounts of thousands and a
// counterparty of several words: every line, place and width as when the references were
// made.
TEST_F(DocumentWordsTest, TextsWhoseWordsFitPrintAsTheirReferences) {
    Kontakt kontakt = model->getKontakt(KONTAKT);
    kontakt.setJmeno(wxS("Odběr & syn, stavební a obchodní společnost s.r.o."));
    ASSERT_TRUE(model->editKontakt(kontakt));
    const wxString dlouhy = wxS("Šroubky & matky M8 do betonu, balení po stu kusech pro stavbu "
                                "rodinného domu v Dolních Břežanech, dodáno na stavbu");
    const Faktura platce =
        addFaktura(1, true, {{dlouhy, 12, 1234.5}, {wxS("Oprava střechy"), 1, 999999.99}});
    const Faktura neplatce = addFaktura(2, false, {{dlouhy, 3, 250}, {wxS("Doprava"), 1, 300}});
    const ZavPoh pohledavka = zavpoh(1, false, true);
    ASSERT_TRUE(model->addZavPoh(pohledavka, false));
    addPolozka(301, -1, 1, dlouhy, 2, 100);
    const Denik hotove(1, wxDateTime(10, wxDateTime::May, 2026), "PP0001",
                       wxS("Tržba za opravu střechy a dodávku materiálu podle objednávky "
                           "č. 2026/15 ze dne 3. 5. 2026"),
                       12500.0, 0, 1.0, "", 1, model->getPredkontaceIdByZkratka("P001"), POKLADNA,
                       -1, -1, KONTAKT, 2026, 0);
    ASSERT_TRUE(model->addDenik(hotove));

    const std::vector<std::pair<const char*, std::function<std::unique_ptr<DocumentPrint>()>>>
        prints{
            {"doklad-faktura-platce",
             [&] { return std::make_unique<FakturaPlatcePrint>(nullptr, platce); }},
            {"doklad-faktura-neplatce",
             [&] { return std::make_unique<FakturaNeplatcePrint>(nullptr, neplatce); }},
            {"doklad-sablona-platce",
             [&] {
                 return std::make_unique<FakturaXmlPrint>(nullptr, platce, builtTemplate(true));
             }},
            {"doklad-sablona-neplatce",
             [&] {
                 return std::make_unique<FakturaXmlPrint>(nullptr, neplatce, builtTemplate(false));
             }},
            {"doklad-pohledavka",
             [&] { return std::make_unique<ZavpohPrint>(nullptr, pohledavka); }},
            {"doklad-pokladni",
             [&] { return std::make_unique<PokladniDokladPrint>(nullptr, hotove); }},
        };
    for (const auto& [name, make] : prints) {
        SCOPED_TRACE(name);
        const std::unique_ptr<DocumentPrint> print = make();
        ASSERT_NE(print->document(), nullptr);
        const wxString record = recordOf(*print);
        EXPECT_TRUE(record.Contains(wxS("Šroubky & matky M8")) || record.Contains(wxS("Tržba")));
        expectAsPrintRef(name, record);
    }
}

// The invoice of a web address and a product code in its item's description, a counterparty
// named by one long word and a firm with a long e-mail address, from the default templates
// and the built-in layouts, payer's and non-payer's: every line of the item row lies within
// its column and the row, which grows by them, the next item, the total and the VAT below
// it; every text within the page's frame, on the context the preview draws on and in the
// PDF; and every word whole when its lines are read one after another.
TEST_F(DocumentWordsTest, AWordWiderThanItsBoxBreaksInsideIt) {
    firma.setEmail(EMAIL);
    ASSERT_TRUE(model->setFirma(firma));
    Kontakt kontakt = model->getKontakt(KONTAKT);
    kontakt.setNazev(ODBERATEL);
    kontakt.setJmeno(ODBERATEL);
    ASSERT_TRUE(model->editKontakt(kontakt));
    const Faktura platce = addFaktura(1, true, {{POPIS, 1, 1000}, {wxS("Šroubky"), 2, 100}});
    const Faktura neplatce = addFaktura(2, false, {{POPIS, 1, 1000}, {wxS("Šroubky"), 2, 100}});

    const struct Case {
        const char* name;
        bool platce;
        std::function<std::unique_ptr<DocumentPrint>()> make;
    } cases[] = {
        {"sablona-platce", true,
         [&] { return std::make_unique<FakturaXmlPrint>(nullptr, platce, builtTemplate(true)); }},
        {"sablona-neplatce", false,
         [&] {
             return std::make_unique<FakturaXmlPrint>(nullptr, neplatce, builtTemplate(false));
         }},
        {"faktura-platce", true,
         [&] { return std::make_unique<FakturaPlatcePrint>(nullptr, platce); }},
        {"faktura-neplatce", false,
         [&] { return std::make_unique<FakturaNeplatcePrint>(nullptr, neplatce); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<DocumentPrint> print = c.make();
        ASSERT_NE(print->document(), nullptr);
        // The frame: the thick lines of the first page.
        double frameLeft = 1000, frameRight = 0;
        for (LineElement* line : lines(*print, 1, 3)) {
            frameLeft = std::min({frameLeft, double(line->start().x), double(line->end().x)});
            frameRight = std::max({frameRight, double(line->start().x), double(line->end().x)});
        }
        ASSERT_LT(frameLeft, frameRight);
        // The item rows, the long one first.
        const TableRowElement* item = nullptr;
        const TableRowElement* next = nullptr;
        for (const auto& e : print->document()->elements())
            if (auto* row = dynamic_cast<TableRowElement*>(e.get())) {
                if (row->cellValue(0) == POPIS) item = row;
                if (row->cellValue(0) == wxS("Šroubky")) next = row;
            }
        ASSERT_NE(item, nullptr);
        ASSERT_NE(next, nullptr);
        const double rowTop = item->pos().y;
        const double rowBottom = rowTop + item->height(false);
        // The row's boxes, cell by cell.
        std::vector<Box> cells;
        double x = item->pos().x;
        for (int w : item->width()) {
            cells.push_back({x, rowTop, x + w, rowBottom});
            x += w;
        }
        auto cellOf = [&](double left, double top) {
            for (size_t i = 0; i < cells.size(); ++i)
                if (left >= cells[i].left - 0.5 && left < cells[i].right && top >= rowTop - 0.5 &&
                    top < rowBottom - 0.5)
                    return static_cast<int>(i);
            return -1;
        };

        // Where a text stands in the order of the pages.
        const auto at = [](int page, double top) { return page * 1000.0 + top; };
        const double rowEnd = at(item->page(), rowBottom);

        const std::vector<PlacedText> drawn = placedTexts(*printoutOf(*print));
        wxString description, all;
        int descriptionLines = 0;
        double total = -1, vat = -1;
        for (const PlacedText& t : drawn) {
            all += t.text;
            EXPECT_GE(t.left, frameLeft) << t.text;
            EXPECT_LE(t.right, frameRight) << t.text;
            if (t.text.StartsWith(wxS("CELKEM K ÚHRADĚ"))) total = at(t.page, t.top);
            if (t.text.StartsWith(wxS("Rekapitulace DPH"))) vat = at(t.page, t.top);
            if (t.page != item->page()) continue;
            const int cell = cellOf(t.left, t.top);
            if (cell < 0) continue;
            EXPECT_LE(t.right, cells[cell].right) << t.text;
            EXPECT_LE(t.bottom, rowBottom + 0.1) << t.text;
            if (cell == 0) {
                description += t.text;
                ++descriptionLines;
            }
        }
        // The description's lines give it back whole, and the row is as tall as they are.
        EXPECT_EQ(withoutBlanks(description), withoutBlanks(POPIS));
        EXPECT_GE(descriptionLines, 4);
        EXPECT_GE(rowBottom - rowTop,
                  descriptionLines * kwTextWrap::lineHeight(item->style().font(), false) - 0.5);
        for (const wxString& whole : {ODBERATEL, EMAIL})
            EXPECT_TRUE(withoutBlanks(all).Contains(whole)) << whole;
        // What follows the row stands below it.
        EXPECT_GE(at(next->page(), next->posY()), rowEnd);
        EXPECT_GE(total, at(next->page(), next->posY() + next->height(false)));
        if (c.platce) {
            EXPECT_GT(vat, total);
        }

        // The PDF: its words within the frame and the item's columns; the description, the
        // counterparty (right of the middle) and the e-mail address (left of it) whole.
        const wxString pdf = writePdf(*print, wxString("dlouhe-slovo-") + c.name);
        ASSERT_FALSE(pdf.IsEmpty());
        const double middle = (frameLeft + frameRight) / 2;
        wxString left, right, column;
        for (int page = 1; page <= pdfPages(pdf); ++page)
            for (const PdfWord& word : pdfWords(pdf, page)) {
                const Box box = inMm(word);
                EXPECT_GE(box.left, frameLeft - 0.1) << word.text;
                EXPECT_LE(box.right, frameRight + 0.1) << word.text;
                (box.left < middle ? left : right) += word.text;
                const int cell = page == item->page() ? cellOf(box.left, box.top) : -1;
                if (cell >= 0) {
                    EXPECT_LE(box.right, cells[cell].right + 0.1) << word.text;
                }
                if (cell == 0) column += word.text;
            }
        EXPECT_EQ(column, withoutBlanks(POPIS));
        EXPECT_TRUE(right.Contains(ODBERATEL)) << right;
        EXPECT_TRUE(left.Contains(EMAIL)) << left;
    }
}
