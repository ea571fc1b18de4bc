// The page header of the books and the VAT list under firm names as Czech firms are
// named: the name at the left breaks into lines where it does not fit beside the book's
// title, the title and the year stay whole on the first line, and the table starts below
// the header's rule, on every page alike. A short name prints as its reference.
#include "model/ModelTest.h"
#include "print/PrintTestSupport.h"

#include "gui/prints/FirmNames.h"
#include "gui/prints/KnihaFakturPrint.h"
#include "gui/prints/PokladniKnihaPrint.h"
#include "gui/prints/SimpleDenikPrint.h"
#include "gui/taxes/SeznamDphPrint.h"
#include "print/kwPrint.h"
#include "print/kwTablePrint.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const int ROK = 2025;
const double UNITS_PER_MM = 96 / 25.4;
const double PT_PER_UNIT = 72.0 / 96;

class BookHeaderTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(ROK);
        dir = printTestDir();
    }

    void sql(const wxString& statement) {
        ASSERT_TRUE(model->tryExecuteUpdate(statement)) << statement;
    }

    void name(const wxString& nazev) {
        ASSERT_TRUE(model->setFirma(Firma(nazev, "12345679", "CZ12345679", "", true, false, "",
                                          "info@firma.cz", "", "", "", 1)));
    }

    // A cash entry of the year.
    void denik(int id, int month, const char* predkontace, const wxString& popis, int castka) {
        sql(wxString::Format(
            "INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,pausal,menaid,"
            "predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok) "
            "VALUES (%d,'%d-%02d-%02d','PD%04d','%s',%d,0,1,0,1,%d,1,NULL,0,0,%d)",
            id, ROK, month, 1 + id % 28, id, popis, castka,
            model->getPredkontaceIdByZkratka(predkontace), ROK));
    }

    // Two cash entries and an issued invoice taxed at 21 % in the first quarter.
    void fill() {
        denik(1, 1, "V001", wxS("Nákup materiálu"), 300);
        denik(2, 2, "P101", wxS("Vklad do pokladny"), 250);
        sql(wxS("INSERT INTO kontakt (id,nazev,jmeno,dic,public,adresaid) VALUES "
                "(5,'Partner','Partner','CZ12345678',1,0)"));
        sql(wxString::Format(
            "INSERT INTO faktura (id,protistranaid,popis,celkem,cislo,typid,uhradaid,menaid,"
            "predkontaceid,obdobirok,vydana,platce,vystaveni,duzp,dppd,splatnost,dphdruhid,kurz,"
            "pausal) VALUES (1,5,'%s',1210,'FV1',1,2,1,1,%d,1,1,'%d-03-05','%d-03-05',"
            "'%d-03-05','%d-03-19',%d,1,0)",
            wxS("Služby"), ROK, ROK, ROK, ROK, ROK, model->getDphDruhIdByZkratka("R1,2")));
        sql(wxString::Format(
            "INSERT INTO fapolozka (popis,mj,pocet,cenamj,sazbaid,dph,celkem,bezdph,fakturaid,"
            "zaokrouhleni) VALUES ('%s','ks',1,1210,(SELECT id FROM dphsazba WHERE rok=%d AND "
            "sazba=21),210,1210,0,1,0)",
            wxS("Služby"), ROK));
    }

    wxString dir;
};

// The words of a text, split at blanks.
wxArrayString wordsOf(const wxString& text) { return wxStringTokenize(text, " "); }

// The header's rule: the first rule drawn on the page, across it (none: at the top).
DrawnRule headerRule(const DrawnPage& page) {
    if (page.rules.empty()) return DrawnRule{0, 0, 0, 0};
    return page.rules.front();
}

// The texts drawn above the header's rule.
std::vector<DrawnText> headerTexts(const DrawnPage& page) {
    std::vector<DrawnText> out;
    for (const DrawnText& t : page.texts)
        if (t.y < headerRule(page).y1) out.push_back(t);
    return out;
}

const DrawnText* drawn(const std::vector<DrawnText>& texts, const wxString& text) {
    for (const DrawnText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

// Every page: the header's texts above its rule, the title whole in the band's centre at
// 10 points, the right text whole ending at its limit, the left text's lines starting at
// the left limit and reading as the whole left text; everything else on the page (caption,
// table, footer) below the rule; and the header the same on every page.
void expectHeaderAboveTheContent(const kwTablePrint& print, const std::vector<DrawnPage>& pages) {
    const double width = print.paperWidth();
    const double left = (kwPrint::PAGE_INSET + 10) * UNITS_PER_MM;
    const double right = (width - 10) * UNITS_PER_MM;
    ASSERT_FALSE(pages.empty());
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(wxString::Format("page %zu", p + 1));
        const DrawnPage& page = pages[p];
        ASSERT_FALSE(page.rules.empty()) << "no header rule";
        const DrawnRule rule = headerRule(page);
        EXPECT_EQ(rule.y1, rule.y2);
        EXPECT_NEAR(rule.x1, left, 1);
        EXPECT_NEAR(rule.x2, right, 1);
        const std::vector<DrawnText> header = headerTexts(page);
        for (const DrawnText& t : header)
            EXPECT_LE(t.y + t.height, rule.y1 + 1) << t.text << " reaches below the rule";
        const DrawnText* title = drawn(header, print.headerCenterText());
        ASSERT_NE(title, nullptr) << "the title whole";
        EXPECT_NEAR(title->x + title->width / 2, (left + right) / 2, 1);
        EXPECT_DOUBLE_EQ(title->points, 10);
        const DrawnText* year = drawn(header, print.headerRightText());
        ASSERT_NE(year, nullptr) << "the right text whole";
        EXPECT_NEAR(year->x + year->width, right, 1);
        EXPECT_NEAR(year->y, title->y, 0.5) << "on the title's line";
        wxString name;
        for (const DrawnText& t : header)
            if (std::abs(t.x - left) < 1) name += t.text;
        EXPECT_EQ(withoutBlanks(name), withoutBlanks(print.headerLeftText()));
        for (const DrawnText& t : page.texts) {
            if (t.y >= rule.y1) {
                EXPECT_GT(t.y, rule.y1) << t.text << " on the rule";
            }
        }
        for (size_t r = 1; r < page.rules.size(); ++r)
            EXPECT_GT(std::min(page.rules[r].y1, page.rules[r].y2), rule.y1)
                << "the table's rule " << r << " at or above the header's";
        if (p > 0) {
            EXPECT_EQ(describePages({{header, {rule}, {}}}),
                      describePages({{headerTexts(pages[0]), {headerRule(pages[0])}, {}}}))
                << "the header differs from the first page's";
        }
    }
}

// The words of page 1 of the PDF above the header's rule (y in logical units): none
// overlaps another, none leaves the paper, and every word of the three header texts is
// among them.
void expectHeaderWordsApart(const kwTablePrint& print, const wxString& pdf, double ruleY) {
    const double paperWidth = print.paperWidth() * 72 / 25.4;
    std::vector<PdfWord> header;
    for (const PdfWord& w : pdfWords(pdf, 1))
        if (w.yMin < ruleY * PT_PER_UNIT) header.push_back(w);
    for (size_t i = 0; i < header.size(); ++i) {
        const PdfWord& a = header[i];
        EXPECT_GE(a.xMin, 0) << a.text;
        EXPECT_LE(a.xMax, paperWidth) << a.text;
        EXPECT_GE(a.yMin, 0) << a.text;
        for (size_t j = i + 1; j < header.size(); ++j) {
            const PdfWord& b = header[j];
            const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            if (across > 0.1 && down > 0.1)
                ADD_FAILURE() << "'" << a.text << "' over '" << b.text << "' (" << across << " x "
                              << down << " pt)";
        }
    }
    for (const wxString& text :
         {print.headerLeftText(), print.headerCenterText(), print.headerRightText()})
        for (const wxString& word : wordsOf(text)) {
            const bool found = std::any_of(header.begin(), header.end(),
                                           [&](const PdfWord& w) { return w.text == word; });
            EXPECT_TRUE(found) << "'" << word << "' is not printed whole in the header";
        }
}

struct BookCase {
    const char* id;
    std::function<std::unique_ptr<kwTablePrint>()> make;
    wxPrintOrientation orientation;
};

} // namespace

TEST_F(BookHeaderTest, ALongFirmNameBreaksBesideTheTitleAndTheTableStartsBelowTheHeader) {
    fill();
    const std::vector<BookCase> books{
        {"pokladni-kniha", [] { return std::make_unique<PokladniKnihaPrint>(nullptr); },
         wxPORTRAIT},
        {"denik-zjednoduseny", [] { return std::make_unique<SimpleDenikPrint>(nullptr); },
         wxLANDSCAPE},
        {"kniha-vydanych", [] { return std::make_unique<KnihaFakturPrint>(nullptr, true); },
         wxLANDSCAPE},
        {"seznam-dph", [] { return std::make_unique<SeznamDphPrint>(nullptr, 0, 1, ROK); },
         wxLANDSCAPE},
    };
    for (const BookCase& book : books) {
        // The title's place and size, which no name moves.
        std::vector<DrawnText> titles;
        for (const FirmName& n : FIRM_NAMES) {
            SCOPED_TRACE(wxString::Format("%s, name %s", book.id, n.id));
            name(wxString::FromUTF8(n.nazev));
            std::unique_ptr<kwTablePrint> print = book.make();
            ASSERT_EQ(print->headerLeftText(), wxString::FromUTF8(n.nazev));
            const std::vector<DrawnPage> pages = recordPrintout(*print->printout(), 1.0);
            ASSERT_EQ(print->orientation(), book.orientation);
            expectHeaderAboveTheContent(*print, pages);
            const wxString pdf = dir + wxString::Format("/%s-%s.pdf", book.id, n.id);
            ASSERT_TRUE(print->writePdf(pdf, book.id));
            ASSERT_EQ(pdfPages(pdf), static_cast<int>(pages.size()));
            expectHeaderWordsApart(*print, pdf, headerRule(pages[0]).y1);
            // Page 1 as artefacts/print-hlavicka-<book>-<name>.png, for a look at the header.
            const wxString artefacts = wxString::FromUTF8(RODO_ARTEFACTS_DIR);
            wxFileName::Mkdir(artefacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            runTool(wxString::Format("pdftoppm -f 1 -l 1 -r 100 -singlefile -png '%s' "
                                     "'%s/print-hlavicka-%s-%s'",
                                     pdf, artefacts, book.id, n.id)
                        .utf8_string());
            if (const DrawnText* title = drawn(pages[0].texts, print->headerCenterText()))
                titles.push_back(*title);
            // A printer whose letters run wider than the screen's: the header's texts
            // still keep apart and above the table.
            const std::vector<DrawnPage> wider = recordPrintout(*print->printout(), 1.08);
            expectHeaderAboveTheContent(*print, wider);
            const std::vector<DrawnText> header = headerTexts(wider[0]);
            for (size_t i = 0; i < header.size(); ++i)
                for (size_t j = i + 1; j < header.size(); ++j) {
                    const DrawnText& a = header[i];
                    const DrawnText& b = header[j];
                    const double across =
                        std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
                    const double down =
                        std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
                    if (across > 0 && down > 0)
                        ADD_FAILURE() << "1.08 wider: '" << a.text << "' over '" << b.text << "' ("
                                      << across << " x " << down << ")";
                }
            if (wxString(n.id) == "kratky")
                expectAsPrintRef(wxString::Format("hlavicka-%s", book.id), describePages(pages));
        }
        for (const DrawnText& t : titles) {
            EXPECT_EQ(t.x, titles.front().x) << book.id;
            EXPECT_EQ(t.y, titles.front().y) << book.id;
            EXPECT_EQ(t.width, titles.front().width) << book.id;
        }
    }
}

// A cash book of many pages under the longest name: every page's table ends above the
// bottom margin, and every entry is printed once.
TEST_F(BookHeaderTest, ABookUnderATallHeaderIsPaginatedForTheRoomLeft) {
    fill();
    name(wxString::FromUTF8(FIRM_NAMES[2].nazev));
    const int entries = 160;
    sql("BEGIN");
    for (int i = 0; i < entries; ++i)
        denik(100 + i, 1 + i % 12, "V001", wxString::Format(wxS("Drobný nákup č. %d"), i), 2);
    sql("COMMIT");
    PokladniKnihaPrint print(nullptr);
    const std::vector<DrawnPage> pages = recordPrintout(*print.printout(), 1.0);
    ASSERT_GE(pages.size(), 3u);
    expectHeaderAboveTheContent(print, pages);
    const double bottom = (print.pageHeight() - print.marginBottom()) * UNITS_PER_MM;
    int printed = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        double lowest = 0;
        for (const DrawnRule& r : pages[p].rules)
            lowest = std::max({lowest, r.y1, r.y2});
        EXPECT_LE(lowest, bottom + 1) << "page " << p + 1 << " runs past the bottom margin";
        for (const DrawnText& t : pages[p].texts)
            if (t.text.StartsWith(wxS("Drobný nákup č. "))) ++printed;
    }
    EXPECT_EQ(printed, entries);
}
