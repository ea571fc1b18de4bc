// The book and list prints of a busy year, with amounts of millions and long
// descriptions, written to PDF: every table lies within the printable width of its
// page, every word drawn stays inside its cell, and amounts keep to one line.
#include "model/StockFixture.h"
#include "print/PrintTestSupport.h"

#include "gui/prints/BankaKnihaPrint.h"
#include "gui/prints/FullDenikPrint.h"
#include "gui/prints/KnihaFakturPrint.h"
#include "gui/prints/KnihaInventurPrint.h"
#include "gui/prints/KnihaJizdPrint.h"
#include "gui/prints/KnihaMajetkuPrint.h"
#include "gui/prints/KnihaZasobPrint.h"
#include "gui/prints/KnihaZavpohPrint.h"
#include "gui/prints/ListDenikPrint.h"
#include "gui/prints/PokladniKnihaPrint.h"
#include "gui/prints/SimpleDenikPrint.h"
#include "gui/prints/kwBookFrame.h"
#include "gui/taxes/Dphkh1Print.h"
#include "gui/taxes/SeznamDphPrint.h"
#include "kwutils.h"
#include "model/AdminRecords.h"
#include "model/Dphkh1Sestava.h"
#include "print/kwScreenDC.h"
#include "print/kwTablePrintout.h"
#include "print/kwTextWrap.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const int ROK = 2023;
const double PT_PER_MM = 72 / 25.4;
// What pdftotext's boxes and the drawing's whole device units may differ by (mm).
const double SLACK = 0.35;

// A busy firm's amounts, the largest a record holds among them.
const double CASTKY[] = {9999999.99, 8765432.10, 1234567.89, 456789.01, 45678.90, 1500.00};

// Descriptions as people write them: some short, some running over several lines, a
// web address of 60 characters, a number of 40 digits, an ampersand.
const char* const POPISY[] = {
    "Nákup kancelářského materiálu, tonerů a papíru pro provozovnu v Brně na Masarykově "
    "ulici podle objednávky z ledna",
    "Tržba",
    "Úhrada faktury za stavební práce na rekonstrukci skladu v Ostravě-Porubě, třetí "
    "splátka dle smlouvy o dílo",
    "Nájemné za kancelářské prostory",
    "Pořízení dlouhodobého majetku – etážová pec s parním vyvíječem a kynárnou, doprava, "
    "montáž a zaškolení obsluhy, splátka za leden",
    "Režie provozovny: elektřina, plyn, vodné a stočné, odvoz odpadu, objednáno přes "
    "www.energie-pro-pekarny.cz/objednavky/2026/leden-unor/faktury (leden)",
    "Splátka úvěru č. 1234567890123456789012345678901234567890 & úroky za leden",
    "Hotovostní tržba",
    "Oprava a servis chladicího zařízení v prodejně, výměna kompresoru, náplň chladiva, "
    "doprava technika z Hradce Králové a zpět, práce o víkendu & svátcích, drobný "
    "spotřební materiál, likvidace starého kompresoru a revize elektrického zařízení podle "
    "platných norem, vše dle předávacího protokolu č. 2026/017",
};
const int POPISU = sizeof POPISY / sizeof POPISY[0];

wxString popis(int i) { return wxString::FromUTF8(POPISY[i % POPISU]); }
wxString sqlNumber(double value) { return wxString::FromCDouble(value, 2); }
wxString shown(double value) { return pdfForm(kwBookFrame::amount(value)); }

class BookWidthTest : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        firm(ROK);
        dir = printTestDir();
    }

    void sql(const wxString& statement) {
        ASSERT_TRUE(model->tryExecuteUpdate(statement)) << statement;
    }

    // A year of journal entries on every posting template, cash and bank by turns.
    void journal() {
        const int banka = model->getLastId("banka");
        ASSERT_TRUE(model->addBanka(Banka(banka, "KB", wxS("Běžný účet podnikatele"), "1234567890",
                                          "0100", wxEmptyString, wxEmptyString, 1)));
        const char* const templates[] = {"P001", "P002", "P003", "V001", "V002", "V003", "V004",
                                         "V005", "V006", "V007", "V008", "V009", "P101", "P102",
                                         "P103", "V101", "V102", "V103", "V104", "V105", "V106"};
        int id = 0;
        sql("BEGIN");
        for (int month = 1; month <= 12; ++month)
            for (const char* t : templates) {
                ++id;
                const bool cash = id % 2 == 1;
                sql(wxString::Format(
                    "INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,pausal,menaid,"
                    "predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok) VALUES "
                    "(%d,'%d-%02d-%02d','PD%d-%05d','%s',%s,0,1,0,1,%d,%s,%s,%d,0,%d)",
                    id, ROK, month, 1 + id % 28, ROK, id, popis(id), sqlNumber(CASTKY[id % 6]),
                    model->getPredkontaceIdByZkratka(t), cash ? "1" : "NULL",
                    cash ? wxString("NULL") : wxString::Format("%d", banka),
                    cash ? 0 : 1000 + month, ROK));
            }
        sql("COMMIT");
    }

    // Issued and received invoices, receivables and liabilities of every month, their
    // lines at the three rates of the year, all with the same long-named partner.
    void documents() {
        ASSERT_TRUE(model->setFirma(Firma(wxS("Stavební a obchodní společnost Novák s.r.o."),
                                          "12345679", "CZ12345679", "", true, false, "",
                                          "info@firma.cz", "", "", "", 1)));
        Priznani p;
        p.setDic("12345679");
        p.setPrijmeni(wxS("Nováková"));
        p.setJmeno("Eva");
        ASSERT_TRUE(model->setPriznani(p));
        sql(wxS("INSERT INTO kontakt (id,nazev,jmeno,dic,public,adresaid) VALUES (5,'Velkoobchod "
                "stavebninami Dvořák a synové, s.r.o.','Velkoobchod stavebninami Dvořák a synové, "
                "s.r.o.','CZ87654321',1,0)"));
        int id = 0;
        sql("BEGIN");
        for (int month = 1; month <= 12; ++month)
            for (int kind = 0; kind < 4; ++kind) {
                ++id;
                const bool zavpoh = kind >= 2;
                const bool side = kind % 2 == 0;
                const double zaklad = CASTKY[id % 3] / 1.21;
                const wxString datum = wxString::Format("%d-%02d-%02d", ROK, month, 1 + id % 28);
                const char* druh = side ? "R1,2" : "R40,41";
                sql(wxString::Format(
                    "INSERT INTO %s (id,protistranaid,popis,celkem,cislo,%suhradaid,menaid,"
                    "predkontaceid,obdobirok,%s,platce,vystaveni,duzp,dppd,splatnost,dphdruhid,"
                    "kurz,pausal) VALUES (%d,5,'%s',%s,'%s%d-%05d',%s2,1,1,%d,%d,1,'%s','%s','%s',"
                    "'%s',%d,1,0)",
                    zavpoh ? "zavpoh" : "faktura", zavpoh ? "" : "typid,",
                    zavpoh ? "zavazek" : "vydana", id, popis(id + 2),
                    sqlNumber(zaklad * (1.21 + 1.15 + 1.10)),
                    zavpoh ? (side ? "ZAV" : "POH") : (side ? "FV" : "FP"), ROK, id,
                    zavpoh ? "" : "1,", ROK, side ? 1 : 0, datum, datum, datum, datum,
                    model->getDphDruhIdByZkratka(druh)));
                for (int sazba : {21, 15, 10})
                    sql(wxString::Format(
                        "INSERT INTO fapolozka (popis,mj,pocet,cenamj,sazbaid,dph,celkem,bezdph,%s,"
                        "zaokrouhleni) VALUES ('%s','ks',1,%s,(SELECT id FROM dphsazba WHERE "
                        "rok=%d AND sazba=%d),%s,%s,0,%d,0)",
                        zavpoh ? "zavpohid" : "fakturaid", popis(id), sqlNumber(zaklad), ROK, sazba,
                        sqlNumber(zaklad * sazba / 100), sqlNumber(zaklad * (100 + sazba) / 100),
                        id));
            }
        sql("COMMIT");
    }

    // Assets, stock items with a stocktaking, and a year of trips of two vehicles.
    void property() {
        for (int i = 1; i <= 6; ++i)
            ASSERT_TRUE(model->addMajetek(
                Majetek(i, wxString::Format("DM-%d-%03d", ROK, i), popis(i), popis(i + 1),
                        wxDateTime(1 + i, wxDateTime::Mar, ROK), false,
                        wxDateTime(1 + i, wxDateTime::Mar, ROK), CASTKY[i % 6], 1, 1, 2)));
        for (int i = 1; i <= 6; ++i) {
            const int id = model->getLastId("zasoba");
            ASSERT_TRUE(model->addZasoba(Zasoba(id, wxString::Format("ZB-%05d", i), popis(i),
                                                popis(i + 2), 0, "ks", 0, 0, 1, 0, false, 0)));
            receipt(id, "2023-02-01 09:00:00", 12345 + i, CASTKY[i % 3] / 12345);
        }
        kwIvPolozkaArray lines;
        lines.Add(IvPolozka(1, 12345.5, 12300.25, 1, 1));
        ASSERT_TRUE(model->saveInventura(Inventura(1, wxDateTime(31, wxDateTime::Dec, ROK, 16),
                                                   "INV-2023-001", popis(0), popis(3), 1, ROK),
                                         lines, true));
        const int vozidlo = model->getLastId("vozidlo");
        ASSERT_TRUE(model->addVozidlo(
            Vozidlo(vozidlo, wxS("Škoda Octavia Combi 2.0 TDI"), "1AB 2345", 1, 5.5, true, 1)));
        ASSERT_TRUE(model->addVozidlo(
            Vozidlo(vozidlo + 1, wxS("Mercedes-Benz Sprinter"), "2CD 6789", 1, 9.5, false, 1)));
        const int ridic = model->getLastId("ridic");
        ASSERT_TRUE(model->addRidic(Ridic(ridic, wxS("Jaroslav Novotný-Procházka"))));
        int km = 123456;
        for (int i = 1; i <= 24; ++i) {
            const int day = 1 + i % 28, month = (i - 1) / 2;
            const int ujeto = 150 + 37 * i;
            ASSERT_TRUE(model->addJizda(Jizda(
                i, wxDateTime(day, static_cast<wxDateTime::Month>(month), ROK, 7),
                wxDateTime(day, static_cast<wxDateTime::Month>(month), ROK, 18), km, km + ujeto,
                wxS("Praha – Hradec Králové – Pardubice – Olomouc – Ostrava a zpět přes Brno"),
                popis(i), vozidlo + i % 2, ridic)));
            km += ujeto;
        }
    }

    void fill() {
        journal();
        documents();
        property();
    }

    wxString dir;
};

// Where a slice of a table stands on its page (mm): its left edge and the right edge
// of each of its columns.
std::vector<double> columnEdges(const kwTablePrint& print, const Table& table, int slice) {
    double x = kwTablePrintout::tableLeft(print.paperWidth(), table.sliceWidth(slice),
                                          print.marginLeft(), print.marginRight());
    std::vector<double> edges{x};
    for (int c : table.sliceColumns(slice))
        edges.push_back(x += table.columnWidth(c));
    return edges;
}

// Every slice of every table lies between the margins of the print's page.
void expectTablesWithinTheMargins(const kwTablePrint& print) {
    const double left = print.marginLeft(), right = print.paperWidth() - print.marginRight();
    for (const Table* table : print.printedTables())
        for (int s = 0; s < table->numberOfColumnsSplit(); ++s) {
            const std::vector<double> edges = columnEdges(print, *table, s);
            EXPECT_GE(edges.front(), left - 1e-9) << "slice " << s;
            EXPECT_LE(edges.back(), right + 1e-9) << "slice " << s;
        }
}

// Every line a cell of the table wraps into, measured as the table measures, keeps
// its 2 mm inset within the cell; a right-aligned cell (an amount) is one line.
void expectCellsHoldTheirTexts(const Table& table) {
    kwScreenDC screen;
    const double pxPerMm = screen.GetPPI().GetWidth() / 25.4;
    auto check = [&](const TableCell& cell, int column, const wxString& where) {
        if (cell.value().empty()) return;
        screen.SetFont(cell.style().font());
        const double width = table.columnWidth(column);
        const wxArrayString lines = Table::cellLineTexts(cell, width, screen);
        if (cell.alignment() == wxTEXT_ALIGNMENT_RIGHT) {
            EXPECT_EQ(lines.size(), kwTextWrap::pieces(cell.value()).size()) << where;
        }
        for (wxString line : lines) {
            line.Trim();
            wxCoord w = 0, h = 0;
            screen.GetTextExtent(line, &w, &h);
            EXPECT_LE(w / pxPerMm + 2, width + 0.01) << where << ": " << line;
        }
    };
    for (size_t c = 0; c < table.header().size(); ++c)
        check(table.header()[c], static_cast<int>(c), "header");
    for (size_t r = 0; r < table.rowCount(); ++r)
        for (size_t c = 0; c < table.cellCount(r); ++c)
            check(table.cell(r, c), static_cast<int>(c), wxString::Format("row %zu", r));
}

// The PDF's pages: the print's paper, and every word between the page header and
// footer inside one column of the table printed on that page (captions between the
// margins).
void expectWordsInTheirCells(const kwTablePrint& print, const wxString& pdf) {
    const bool landscape = print.orientation() == wxLANDSCAPE;
    EXPECT_TRUE(pdfInfo(pdf).Contains(landscape ? "841.89 x 595.276" : "595.276 x 841.89"))
        << pdfInfo(pdf);
    const double paperHeight = landscape ? 210 : 297;
    int page = 0;
    for (const Table* table : print.printedTables()) {
        const std::vector<TableCell>& header = table->header();
        for (int p = 1; p <= table->pages(); ++p) {
            ++page;
            SCOPED_TRACE(wxString::Format("page %d", page));
            const int slice = (p - 1) % table->numberOfColumnsSplit();
            const std::vector<double> edges = columnEdges(print, *table, slice);
            const int first = table->sliceColumns(slice).front();
            // The table's top: its first header text, in the slice's first column.
            const wxString head = header.at(first).value().BeforeFirst('\n').BeforeFirst(' ');
            const std::vector<PdfWord> words = pdfWords(pdf, page);
            double top = paperHeight;
            for (const PdfWord& w : words)
                if (w.text == head && w.xMin / PT_PER_MM >= edges[0] - SLACK &&
                    w.xMax / PT_PER_MM <= edges[1] + SLACK)
                    top = std::min(top, w.yMin / PT_PER_MM);
            ASSERT_LT(top, paperHeight) << "no header row " << head;
            for (const PdfWord& w : words) {
                const double xMin = w.xMin / PT_PER_MM, xMax = w.xMax / PT_PER_MM;
                const double yMin = w.yMin / PT_PER_MM;
                // The page header above 15 mm, the footer's line below 10 mm above the edge.
                if (yMin < 15 || yMin > paperHeight - 12) continue;
                EXPECT_GE(xMin, print.marginLeft() - SLACK) << w.text;
                EXPECT_LE(xMax, print.paperWidth() - print.marginRight() + SLACK) << w.text;
                if (yMin < top - SLACK) continue; // the caption
                bool inside = false;
                for (size_t i = 0; i + 1 < edges.size() && !inside; ++i)
                    inside = xMin >= edges[i] - SLACK && xMax <= edges[i + 1] + SLACK;
                EXPECT_TRUE(inside) << "'" << w.text << "' at " << xMin << "-" << xMax << " mm";
            }
        }
    }
}

// Nothing is drawn left of left mm or right of right mm on any page of the PDF, the
// page header and footer aside: neither text nor rule.
void expectBlankBeyond(const wxString& pdf, double left, double right) {
    const wxString stem = printTestDir() + "/strana";
    // 10 pixels a centimetre, grey.
    runTool(("pdftoppm -r 25.4 -gray -png '" + pdf + "' '" + stem + "'").utf8_string());
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const int pages = pdfPages(pdf);
    ASSERT_GT(pages, 0);
    for (int page = 1; page <= pages; ++page) {
        wxString name = wxString::Format("%s-%d.png", stem, page);
        for (int digits = 2; !wxFileExists(name) && digits <= 3; ++digits)
            name = wxString::Format("%s-%0*d.png", stem, digits, page);
        wxImage image;
        ASSERT_TRUE(image.LoadFile(name, wxBITMAP_TYPE_PNG)) << name;
        int drawn = 0;
        // Between the header's line (10 mm down on a PDF) and the footer (10 mm up).
        for (int y = 15; y < image.GetHeight() - 12; ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if ((x + 1 < left || x > right + 1) && image.GetRed(x, y) < 192) ++drawn;
        EXPECT_EQ(drawn, 0) << "page " << page << " drawn beyond " << left << "-" << right << " mm";
    }
}

// Every text drawn between a page's vertical rules keeps clear of the grid: no rule runs
// through the box its letters take, and none reaches past the outer rules. A line drawn
// below its row would cross the rule under it, a word past its column the rule beside it.
void expectTextsClearOfTheRules(const std::vector<DrawnPage>& pages) {
    // What rounding to whole units of the drawing may move a text or a rule by.
    const double slack = 1;
    for (size_t p = 0; p < pages.size(); ++p) {
        const DrawnPage& page = pages[p];
        double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
        for (const DrawnRule& r : page.rules)
            if (r.x1 == r.x2) {
                top = std::min({top, r.y1, r.y2});
                bottom = std::max({bottom, r.y1, r.y2});
                left = std::min(left, r.x1);
                right = std::max(right, r.x1);
            }
        ASSERT_LT(top, bottom) << "page " << p + 1 << " has no grid";
        for (const DrawnText& t : page.texts) {
            const double middle = t.y + t.height / 2;
            if (middle < top || middle > bottom) continue; // page header, caption, footer
            const wxString where = wxString::Format("page %zu: '%s' at %.1f,%.1f", p + 1, t.text,
                                                    t.x * 25.4 / 96, t.y * 25.4 / 96);
            EXPECT_GE(t.x, left - slack) << where;
            EXPECT_LE(t.x + t.width, right + slack) << where;
            for (const DrawnRule& r : page.rules) {
                if (r.x1 == r.x2 && std::min(r.y1, r.y2) <= middle &&
                    std::max(r.y1, r.y2) >= middle && r.x1 > t.x + slack &&
                    r.x1 < t.x + t.width - slack)
                    ADD_FAILURE() << where << " crosses the rule at x " << r.x1 * 25.4 / 96;
                const double centre = t.x + t.width / 2;
                if (r.y1 == r.y2 && std::min(r.x1, r.x2) <= centre &&
                    std::max(r.x1, r.x2) >= centre && r.y1 > t.y + slack &&
                    r.y1 < t.y + t.height - slack)
                    ADD_FAILURE() << where << " crosses the rule at y " << r.y1 * 25.4 / 96;
            }
        }
    }
}

// The texts of each page in the order drawn.
std::vector<std::vector<wxString>> textsOf(const std::vector<DrawnPage>& pages) {
    std::vector<std::vector<wxString>> texts;
    for (const DrawnPage& page : pages) {
        texts.emplace_back();
        for (const DrawnText& t : page.texts)
            texts.back().push_back(t.text);
    }
    return texts;
}

struct BookCase {
    const char* name;
    std::function<std::unique_ptr<kwTablePrint>()> make;
    // Amounts the book must print whole, each on one line.
    std::vector<double> amounts;
    // The headers of the columns that tell its rows apart, on every page.
    std::vector<const char*> keys;
    // Whether it ends with a totals row, whose label every slice carries.
    bool totals = false;
};

} // namespace

TEST_F(BookWidthTest, EveryBookAndListOfABusyYearFitsItsPageAndCutsNoText) {
    fill();
    const std::vector<BookCase> cases{
        {"denik-seznam",
         [] { return std::make_unique<ListDenikPrint>(nullptr); },
         {CASTKY[0]},
         {"Datum", "Doklad"}},
        {"denik-zjednoduseny",
         [] { return std::make_unique<SimpleDenikPrint>(nullptr); },
         {CASTKY[0], CASTKY[1]},
         {"Datum", "Doklad"},
         true},
        {"denik-plny",
         [] { return std::make_unique<FullDenikPrint>(nullptr); },
         {CASTKY[0]},
         {"Datum", "Doklad"},
         true},
        // Odd entries are cash entries, even ones bank entries.
        {"pokladni-kniha",
         [] { return std::make_unique<PokladniKnihaPrint>(nullptr); },
         {CASTKY[1], CASTKY[3]},
         {"Datum", "Doklad"},
         true},
        {"bankovni-kniha",
         [] { return std::make_unique<BankaKnihaPrint>(nullptr); },
         {CASTKY[0], CASTKY[2]},
         {"Datum", "Doklad"},
         true},
        {"kniha-jizd", [] { return std::make_unique<KnihaJizdPrint>(nullptr); }, {}, {}},
        {"kniha-zasob", [] { return std::make_unique<KnihaZasobPrint>(nullptr); }, {}, {}},
        {"kniha-majetku",
         [] { return std::make_unique<KnihaMajetkuPrint>(nullptr); },
         {CASTKY[0]},
         {}},
        {"kniha-inventur",
         [] { return std::make_unique<KnihaInventurPrint>(nullptr); },
         {},
         {"Datum", "Číslo"}},
        {"kniha-vydanych",
         [] { return std::make_unique<KnihaFakturPrint>(nullptr, true); },
         {},
         {}},
        {"kniha-prijatych",
         [] { return std::make_unique<KnihaFakturPrint>(nullptr, false); },
         {},
         {}},
        {"kniha-zavazku", [] { return std::make_unique<KnihaZavpohPrint>(nullptr, true); }, {}, {}},
        {"kniha-pohledavek",
         [] { return std::make_unique<KnihaZavpohPrint>(nullptr, false); },
         {},
         {}},
        {"seznam-dph",
         [] { return std::make_unique<SeznamDphPrint>(nullptr, 0, 1, ROK); },
         {},
         {"Doklad", "DUZP"}},
    };
    const wxString artefacts = wxString::FromUTF8(RODO_ARTEFACTS_DIR);
    wxFileName::Mkdir(artefacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (const BookCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<kwTablePrint> print = c.make();
        const wxString path = dir + "/" + c.name + ".pdf";
        ASSERT_TRUE(print->writePdf(path, c.name));
        ASSERT_FALSE(print->printedTables().empty());
        expectTablesWithinTheMargins(*print);
        for (const Table* table : print->printedTables())
            expectCellsHoldTheirTexts(*table);
        expectWordsInTheirCells(*print, path);
        expectBlankBeyond(path, print->marginLeft(), print->paperWidth() - print->marginRight());
        const wxString text = pdfText(path);
        for (double amount : c.amounts)
            EXPECT_TRUE(text.Contains(shown(amount))) << shown(amount);

        // On a context that measures texts as the screen does, and on ones that measure
        // them wider or narrower (a printer's fonts), the same lines, each in its cell.
        const std::vector<DrawnPage> drawn = recordPrintout(*print->printout(), 1.0);
        ASSERT_EQ(static_cast<int>(drawn.size()), pdfPages(path));
        expectTextsClearOfTheRules(drawn);
        for (double wider : {1.08, 0.94}) {
            SCOPED_TRACE(wider);
            const std::vector<DrawnPage> other = recordPrintout(*print->printout(), wider);
            EXPECT_EQ(textsOf(other), textsOf(drawn));
            expectTextsClearOfTheRules(other);
        }

        // Every page, every slice of a split table among them, shows the columns that tell
        // its rows apart; every slice of the totals row carries its label; a rate's base
        // and VAT share a slice.
        for (int page = 1; page <= pdfPages(path); ++page)
            for (const char* key : c.keys) {
                EXPECT_TRUE(pdfText(path, page).Contains(wxString::FromUTF8(key)))
                    << "page " << page << " without " << key;
            }
        int first = 1;
        for (const Table* table : print->printedTables()) {
            const int slices = table->numberOfColumnsSplit();
            if (c.totals) {
                for (int page = first + table->pages() - slices; page < first + table->pages();
                     ++page) {
                    EXPECT_TRUE(pdfText(path, page).Contains("Celkem")) << "page " << page;
                }
            }
            for (int s = 0; s < slices; ++s) {
                const std::vector<int> columns = table->sliceColumns(s);
                for (int col : columns)
                    if (table->header().at(col).value() == wxS("Základ") &&
                        std::find(columns.begin(), columns.end(), col + 1) == columns.end())
                        ADD_FAILURE() << "the VAT of column " << col << " is on another slice";
            }
            first += table->pages();
        }
        runTool(("pdftoppm -f 1 -l 1 -r 60 -singlefile -png '" + path + "' '" + artefacts +
                 "/print-wide-" + c.name + "'")
                    .utf8_string());
    }
}

// The control statement's check print of the busy year's first quarter: its row
// sections and summaries keep to the print's margins as the PDF places them (5 mm
// right and down), the amounts whole.
TEST_F(BookWidthTest, TheControlStatementOfABusyQuarterKeepsToItsMargins) {
    fill();
    Dphkh1Hlavicka h;
    h.vyhotoveni = wxDateTime(10, wxDateTime::Apr, ROK);
    h.obdobi = 1;
    h.ctvrtleti = 1;
    h.rok = ROK;
    h.start = wxDateTime(1, wxDateTime::Jan, ROK);
    h.end = wxDateTime(31, wxDateTime::Mar, ROK);
    Dphkh1Oddily o;
    o.a4 = Dphkh1Sestava::nactiA4(h.start, h.end);
    o.b2 = Dphkh1Sestava::nactiB2(h.start, h.end);
    o.a5 = Dphkh1Sestava::nactiA5(h.start, h.end);
    o.b3 = Dphkh1Sestava::nactiB3(h.start, h.end);
    ASSERT_EQ(o.a4.GetCount(), 6u);
    ASSERT_EQ(o.b2.GetCount(), 6u);
    Dphkh1 kh;
    Dphkh1Sestava::sestav(kh, h, model->priznani(), o);
    Dphkh1Print print(nullptr, kh.vety());
    const wxString path = print.CreatePDF(dir + "/kh.pdf", wxS("Kontrolní hlášení DPH"), false);
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(pdfPages(path), 4);
    EXPECT_TRUE(pdfInfo(path).Contains("841.89 x 595.276")) << pdfInfo(path);
    expectBlankBeyond(path, print.marginLeft() + 5, 297 - print.marginRight() + 5);
    const wxString text = pdfText(path);
    for (const wxString& amount : {shown(CASTKY[0] / 1.21), shown(CASTKY[0] / 1.21 * 0.21)})
        EXPECT_TRUE(text.Contains(amount)) << amount;
    wxCopyFile(path, wxString::FromUTF8(RODO_ARTEFACTS_DIR) + "/print-wide-kontrolni-hlaseni.pdf");
}
