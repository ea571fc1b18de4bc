// The book and card prints of a fixture firm, written to PDF and read back.
#include "model/StockFixture.h"
#include "print/PrintTestSupport.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/InventuryDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/prints/BankaKnihaPrint.h"
#include "gui/prints/FullDenikPrint.h"
#include "gui/prints/InventuraPrint.h"
#include "gui/prints/JizdaPrint.h"
#include "gui/prints/KartaMajetkuPrint.h"
#include "gui/prints/KartaZasobyPrint.h"
#include "gui/prints/KnihaFakturPrint.h"
#include "gui/prints/KnihaInventurPrint.h"
#include "gui/prints/KnihaJizdPrint.h"
#include "gui/prints/KnihaMajetkuPrint.h"
#include "gui/prints/KnihaZasobPrint.h"
#include "gui/prints/KnihaZavpohPrint.h"
#include "gui/prints/ListDenikPrint.h"
#include "gui/prints/NahradaPrint.h"
#include "gui/prints/PokladniKnihaPrint.h"
#include "gui/prints/SimpleDenikPrint.h"
#include "gui/prints/kwBookFrame.h"
#include "kwutils.h"

#include <wx/filename.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Builds a wxDateTime at the given day and time with zero seconds; the hour and minute default to
// midnight, so the assets and trips below can give a bare date.
wxDateTime day(int d, wxDateTime::Month m, int y, int h = 0, int min = 0) {
    return wxDateTime(d, m, y, h, min, 0);
}

// Each test starts from the stock fixture with a firm of 2026 and a directory for its PDFs. fill()
// seeds the records the prints read, and the two pdf() overloads turn a table print or a document
// print into a file whose path the test reads back.
class BookPrintsTest : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        // 2026 is the firm's year, so any record filed under 2025 below belongs to an earlier year
        // and stays out of the 2026 books.
        firm(2026);
        dir = printTestDir();
    }

    // ASSERT_TRUE inside a void helper only returns from the helper, so a failed statement is
    // reported with its text while the test itself goes on.
    void sql(const wxString& statement) {
        ASSERT_TRUE(model->tryExecuteUpdate(statement)) << statement;
    }

    // A journal entry; a register or account id of 0 leaves the column NULL.
    void denik(int id, const char* datum, int rok, const char* predkontace, const char* popis,
               int castka, int pokladnaid, int bankaid, int vypis = 0) {
        // Maps 0 to the SQL literal NULL and any other id to its digits; for example, pokladnaid 1
        // gives "1" and bankaid 0 gives NULL.
        const auto idOrNull = [](int v) {
            return v ? wxString::Format("%d", v) : wxString("NULL");
        };
        // The document number is "D" followed by the id, so entry 3 prints as D3, the cell the
        // later tests look for. Currency, rate, flat-rate flag and counterparty are fixed to 1, 1,
        // 0 and 0.
        sql(wxString::Format(
            "INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,pausal,menaid,"
            "predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok) "
            "VALUES (%d,'%s','D%d','%s',%d,0,1,0,1,%d,%s,%s,%d,0,%d)",
            id, datum, id, wxString::FromUTF8(popis), castka,
            model->getPredkontaceIdByZkratka(predkontace), idOrNull(pokladnaid), idOrNull(bankaid),
            vypis, rok));
    }

    // The journal, money, documents, assets, stock and trips of the fixture firm.
    void fill() {
        // The id from getLastId is given to the new account, and entry 3 reuses it as its bankaid,
        // so that entry lands on this account.
        const int banka = model->getLastId("banka");
        ASSERT_TRUE(model->addBanka(
            Banka(banka, "KB", wxS("Běžný účet"), "123", "0100", wxEmptyString, wxEmptyString, 1)));
        // Declares 2025 as a period that is not current. Entry 1 of that year is hidden from the
        // 2026 books, but the cash book starts from its 1,000.
        sql("INSERT INTO obdobi (rok,current) VALUES (2025,0)");
        // Entries 1, 2 and 4 go to cash register 1; entry 3 goes to the new bank account with
        // statement number 7, which the bank book prints.
        denik(1, "2025-06-01", 2025, "P001", "Loňský prodej", 1000, 1, 0);
        denik(2, "2026-01-10", 2026, "V001", "Nákup materiálu", 300, 1, 0);
        denik(3, "2026-02-01", 2026, "P103", "Přijatý úrok", 500, 0, banka, 7);
        denik(4, "2026-03-01", 2026, "P101", "Vklad do pokladny", 250, 1, 0);

        // Contact 1 is the counterparty of every invoice, liability and receivable below, and the
        // invoice book is expected to print its full name.
        sql(wxS("INSERT INTO kontakt (id,nazev,jmeno,adresaid,public) VALUES (1,'Novák','Jan "
                "Novák',0,0)"));
        // The final placeholder is vydana: 1 makes an issued invoice and 0 a received one. All
        // three share the same dates and counterparty.
        const char* faktura =
            "INSERT INTO faktura (cislo,popis,protistranaid,vystaveni,splatnost,celkem,typid,"
            "uhradaid,menaid,predkontaceid,obdobirok,vydana) VALUES "
            "('%s','%s',1,'2026-02-01','2026-02-15',%d,1,1,1,1,2026,%d)";
        sql(wxString::Format(faktura, "FV-9", wxS("Dodávka"), 500, 1));
        sql(wxString::Format(faktura, "FV-10", wxS("Služby"), 1210, 1));
        sql(wxString::Format(faktura, "FP-1", wxS("Materiál"), 100, 0));
        // Pays 210 of FV-10 from entry 3. The issued book then shows 1,000 still to pay (1,210 −
        // 210) beside FV-10's total.
        sql(wxString::Format("INSERT INTO uhrada (castka,denikid,fakturaid,obdobirok) "
                             "VALUES (210,3,(SELECT id FROM faktura WHERE cislo='FV-10'),2026)"));
        // zavazek 1 makes ZA-1 a liability and 0 makes PO-1 a receivable. Each book lists only its
        // own kind.
        const wxString zavpoh =
            wxS("INSERT INTO zavpoh (cislo,popis,protistranaid,vystaveni,splatnost,"
                "celkem,uhradaid,menaid,predkontaceid,obdobirok,zavazek) VALUES "
                "('%s','Nájem',1,'2026-03-01','2026-03-31',800,1,1,1,2026,%d)");
        sql(wxString::Format(zavpoh, "ZA-1", 1));
        sql(wxString::Format(zavpoh, "PO-1", 0));

        // Asset 1 costs 300,000 and has write-offs of 30,000 and 60,000, so its residual value is
        // 300,000 − 90,000 = 210,000. Both the book and the card expect that figure.
        ASSERT_TRUE(model->addMajetek(Majetek(1, "10", "Auto", wxS("Osobní auto"),
                                              day(1, wxDateTime::May, 2024), false,
                                              day(1, wxDateTime::May, 2024), 300000, 1, 1, 2)));
        ASSERT_TRUE(model->addOdpis(Odpis(1, 2024, 30000, 1)));
        ASSERT_TRUE(model->addOdpis(Odpis(2, 2025, 60000, 1)));
        // The asset book is expected to print asset 2's second date, 30 June 2026.
        ASSERT_TRUE(
            model->addMajetek(Majetek(2, "9", wxS("Stůl"), "", day(1, wxDateTime::Jan, 2020), true,
                                      day(30, wxDateTime::Jun, 2026), 5000, 3, 0, 1)));
        // Asset 3 is dated 2027, after the firm's year, and the asset book is expected to leave it
        // out.
        ASSERT_TRUE(
            model->addMajetek(Majetek(3, "11", wxS("Budoucí"), "", day(1, wxDateTime::Jan, 2027),
                                      false, day(1, wxDateTime::Jan, 2027), 1, 1, 1, 2)));

        // The stock card expects this receipt of 10 at 12.5 and this issue of 2.5 to print as
        // +10,000 and -2,500. The stocktaking line of 12 against 11.5 prints as 12,000 and 11,500.
        zasoba = item(0, "Z-1");
        receipt(zasoba, "2026-02-01 09:00:00", 10, 12.5);
        issue(zasoba, "2026-02-03 10:00:00", 2.5);
        kwIvPolozkaArray lines;
        lines.Add(IvPolozka(1, 12, 11.5, zasoba, 1));
        ASSERT_TRUE(
            model->saveInventura(Inventura(1, day(5, wxDateTime::Mar, 2026, 14, 30), "IV-1",
                                           wxS("Roční inventura"), wxS("Eva Malá"), 1, 2026),
                                 lines, true));

        // The Tatra takes the next id after the Škoda. The trip uses only the Škoda, so the trip
        // book must leave the Tatra out.
        const int skoda = model->getLastId("vozidlo");
        ASSERT_TRUE(model->addVozidlo(Vozidlo(skoda, wxS("Škoda"), "1A2 3456", 1, 6.5, true, 1)));
        ASSERT_TRUE(model->addVozidlo(Vozidlo(skoda + 1, "Tatra", "2B3 4567", 1, 30, false, 1)));
        const int ridic = model->getLastId("ridic");
        ASSERT_TRUE(model->addRidic(Ridic(ridic, wxS("Petr Rychlý"))));
        // The odometer goes from 1000 to 1123, a trip of 123 km. The trip book prints that
        // distance and the compensation case is computed from it.
        jizda = Jizda(1, day(2, wxDateTime::Mar, 2026, 8), day(3, wxDateTime::Mar, 2026, 10), 1000,
                      1123, "Praha - Brno", "Obchod", skoda, ridic);
        ASSERT_TRUE(model->addJizda(jizda));
    }

    // Table prints are written into the test directory as <name>.pdf. EXPECT_TRUE lets the path be
    // returned even when writing fails, and the caller's file check then reports the failure.
    wxString pdf(kwTablePrint& print, const char* name) {
        const wxString path = dir + "/" + name + ".pdf";
        EXPECT_TRUE(print.writePdf(path, name));
        return path;
    }
    // Document prints choose their own file; the path CreatePDF returns is what the caller reads.
    wxString pdf(DocumentPrint& print, const char* name) {
        return print.CreatePDF(name, name, false);
    }

    wxString dir;
    // fill() sets the stock item and the trip, and the card and trip cases read them later.
    int zasoba = 0;
    Jizda jizda;
};

// Formats the amount as the book frame prints it, then passes it through pdfForm so it compares
// with text read back from the PDF.
wxString amount(double v) { return pdfForm(kwBookFrame::amount(v)); }

// The first page as artefacts/print-<name>.png, for a look at the layout.
void renderFirstPage(const wxString& pdf, const wxString& name) {
    // Creates the artefacts directory with any missing parents before pdftoppm writes page 1 there
    // at 80 dpi as one PNG.
    const wxString dir = wxString::FromUTF8(RODO_ARTEFACTS_DIR);
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    runTool(
        ("pdftoppm -f 1 -l 1 -r 80 -singlefile -png '" + pdf + "' '" + dir + "/print-" + name + "'")
            .utf8_string());
}

TEST_F(BookPrintsTest, EveryBookAndCardOfTheFirmPrintsItsHeadersColumnsAndSums) {
    fill();
    const wxString firma = model->firma().nazev();
    // write produces the PDF and returns its path. pages is the expected page count. Every text in
    // shows must occur in the extracted text, and none in hides may.
    struct Case {
        const char* name;
        std::function<wxString()> write;
        int pages;
        std::vector<wxString> shows;
        std::vector<wxString> hides;
    };
    const std::vector<Case> cases{
        {"denik-seznam",
         [&] {
             ListDenikPrint p(nullptr);
             return pdf(p, "denik-seznam");
         },
         1,
         {firma, wxS("Peněžní deník"), wxS("Účetní rok 2026"), "Datum", "Doklad", "Typ",
          wxS("Daňový"), wxS("Částka"), wxS("Nákup materiálu"), wxS("Výdaj"), wxS("Příjem"),
          wxS("\u2713"), amount(300), amount(500), amount(250)},
         {wxS("Loňský prodej"), "Celkem"}},
        {"denik-zjednoduseny",
         [&] {
             // 750 is 500 + 250, the two 2026 entries other than the 300 expense.
             SimpleDenikPrint p(nullptr);
             return pdf(p, "denik-zjednoduseny");
         },
         1,
         {wxS("Peněžní deník"), "Pokladna", "Banka", wxS("Nedaňový"), "Celkem", amount(750)},
         {wxS("Loňský prodej")}},
        {"pokladni-kniha",
         [&] {
             // Entry 3 is a bank entry, so the cash book must not list it. Its balances run 1,000
             // → 700 → 950.
             PokladniKnihaPrint p(nullptr);
             return pdf(p, "pokladni-kniha");
         },
         1,
         // 1,000 carried from 2025, then -300 and +250.
         {wxS("Pokladní kniha"), wxS("POK1, Výchozí pokladna, Kč"), wxS("Zůstatek"), amount(700),
          amount(950), "Celkem", amount(250), amount(300)},
         {wxS("Přijatý úrok"), wxS("Loňský prodej")}},
        // One page per bank account, the seeded one included.
        {"bankovni-kniha",
         [&] {
             // The page count comes from the model rather than a constant, so the account seeded
             // with the firm also counts.
             BankaKnihaPrint p(nullptr);
             return pdf(p, "bankovni-kniha");
         },
         static_cast<int>(model->banky().GetCount()),
         {wxS("Bankovní kniha"), wxS("KB, Běžný účet, Kč"), wxS("Výpis"), "7", wxS("Přijatý úrok"),
          amount(500), "Celkem", amount(0)},
         {wxS("Nákup materiálu")}},
        {"kniha-vydanych",
         [&] {
             // true selects issued invoices and false received ones. FP-1 and the supplier heading
             // belong only to the received book.
             KnihaFakturPrint p(nullptr, true);
             return pdf(p, "kniha-vydanych");
         },
         1,
         {wxS("Kniha faktur"), wxS("Odběratel"), "Vystavena", wxS("Splatná"), "Uhradit",
          wxS("Měna"), "FV-10", "FV-9", "Jan Novák", amount(1210), amount(1000), amount(500),
          wxS("Kč")},
         {"FP-1", "Dodavatel"}},
        {"kniha-prijatych",
         [&] {
             KnihaFakturPrint p(nullptr, false);
             return pdf(p, "kniha-prijatych");
         },
         1,
         {wxS("Kniha faktur"), "Dodavatel", "FP-1", amount(100)},
         {"FV-9", wxS("Odběratel")}},
        {"kniha-zavazku",
         [&] {
             // "Vystaven" is searched with its line break so that it matches a header of its own,
             // not the start of "Vystavena".
             KnihaZavpohPrint p(nullptr, true);
             return pdf(p, "kniha-zavazku");
         },
         1,
         {wxS("Kniha závazků"), "Protistrana", "Vystaven\n", wxS("Splatný"), "ZA-1", amount(800)},
         {"PO-1"}},
        {"kniha-pohledavek",
         [&] {
             KnihaZavpohPrint p(nullptr, false);
             return pdf(p, "kniha-pohledavek");
         },
         1,
         {wxS("Kniha pohledávek"), "Vystavena", wxS("Splatná"), "PO-1"},
         {"ZA-1"}},
        {"kniha-majetku",
         [&] {
             // 210,000 is the residual value of asset 1. Asset 2 is expected to show its
             // small-asset type without write-offs.
             KnihaMajetkuPrint p(nullptr);
             return pdf(p, "kniha-majetku");
         },
         1,
         {wxS("Kniha majetku"), wxS("Číslo"), wxS("Pořízen"), wxS("Vyřazen"), wxS("Zůstatková"),
          "Auto", wxS("Dlouhodobý"), wxS("Rovnoměrný"), "---", amount(300000), amount(210000),
          wxS("Stůl"), wxS("Drobný"), wxS("Bez odpisů"),
          kwBookFrame::date(day(30, wxDateTime::Jun, 2026))},
         {wxS("Budoucí")}},
        {"karta-majetku",
         [&] {
             // The card of asset 1 lists its write-offs by year, 2024 with 30 000 and 2025 with 60
             // 000.
             KartaMajetkuPrint p(nullptr, model->getMajetek(1));
             return pdf(p, "karta-majetku");
         },
         1,
         {wxS("Karta majetku č.10"), firma, wxS("IČ:"), wxS("DIČ:"), wxS("Název: Auto"),
          wxS("Osobní auto"), wxS("Typ: Dlouhodobý hmotný"), wxS("Odpisová skupina"),
          wxS("Zůstatková cena: ") + amount(210000), wxS("Odpisy:"), "2024", "30 000", "60 000"},
         {wxS("Vyřazen")}},
        {"kniha-zasob",
         [&] {
             // The expected quantity and value are read back from the model, so they follow the
             // fixture's pricing rather than a fixed figure.
             KnihaZasobPrint p(nullptr);
             return pdf(p, "kniha-zasob");
         },
         1,
         {wxS("Kniha zásob"), "Stav", "Hodnota", "Sklad", "Z-1", wxS("Hlavní"),
          pdfForm(kwutils::czechNumber(model->getZasoba(zasoba).pocet(), 3)) + " ks",
          amount(model->getZasoba(zasoba).celkem()) + wxS(" Kč")},
         {}},
        {"karta-zasoby",
         [&] {
             // The card is expected to show the receipt, the issue and the stocktaking IV-1, each
             // with its own date.
             KartaZasobyPrint p(nullptr, model->getZasoba(zasoba));
             return pdf(p, "karta-zasoby");
         },
         1,
         {wxS("Karta zásoby č.Z-1"), firma, wxS("Oceňování: FIFO"), wxS("Sklad: Hlavní"),
          "Pohyb (ks)", "Cena za ks", wxS("Příjem na sklad"), wxS("Výdej ze skladu"), "+10,000",
          amount(12.5), "-2,500", wxS("Zaevidování"), "IV-1", "01.02.2026"},
         {}},
        {"kniha-inventur",
         [&] {
             // The book is expected to print the stocktaking's date with its time, 14:30:00, as
             // saved in fill().
             KnihaInventurPrint p(nullptr);
             return pdf(p, "kniha-inventur");
         },
         1,
         {wxS("Kniha inventur"), "05.03.2026 14:30:00", "IV-1", wxS("Roční inventura"),
          wxS("Eva Malá"), "12,000", "11,500"},
         {}},
        {"inventura",
         [&] {
             // The single stocktaking print lists the counted item Z-1 with its recorded and
             // counted quantities.
             InventuraPrint p(nullptr, model->getInventura(1));
             return pdf(p, "inventura");
         },
         1,
         {wxS("Inventura č.IV-1"), firma, wxS("Provedl:"), wxS("Eva Malá"),
          wxS("Datum: 05.03.2026 14:30:00"), wxS("Evidovaný stav"), "Z-1", wxS("Šroub"), "12,000",
          "11,500"},
         {}},
        {"kniha-jizd",
         [&] {
             // The start time is formatted with the locale's %x %X, the same way the book is
             // expected to print it, so the check does not depend on one date format.
             KnihaJizdPrint p(nullptr);
             return pdf(p, "kniha-jizd");
         },
         1,
         {wxS("Kniha jízd"), wxS("Škoda 1A2 3456"), wxS("Začátek jízdy"), "Praha - Brno", "Obchod",
          "1000", "1123", "123", wxS("Petr Rychlý"), jizda.startcas().Format("%x %X")},
         {"Tatra"}},
        {"jizda",
         [&] {
             // The single trip print heads itself with the trip's date and lists the odometer,
             // route, vehicle and driver.
             JizdaPrint p(nullptr, jizda);
             return pdf(p, "jizda");
         },
         1,
         {wxS("Jízda ") + jizda.datum(), firma, wxS("Počáteční stav tachometru: 1000"),
          wxS("Cesta: Praha - Brno"), wxS("Vozidlo: Škoda 1A2 3456"), wxS("Řidič: Petr Rychlý")},
         {}},
        {"nahrada",
         [&] {
             // The two sums are computed for 123 km: 123 × 5.2 = 639.6 prints as 640 Kč, and 123 ×
             // 6.5 × 38.5 / 100 = 307.81 prints as 308 Kč.
             NahradaPrint p(nullptr, jizda, 123 * 5.2, 123 * 6.5 * 38.5 / 100, 5.2, 38.5);
             return pdf(p, "nahrada");
         },
         1,
         {wxS("Náhrada za jízdu soukromým vozidlem"), firma, wxS("Ujeto km: 123"),
          wxS("Výše náhrady za km: ") + amount(5.2), wxS("Cena PHM: ") + amount(38.5),
          wxS("Náhrada za ujeté km: 640 Kč"), wxS("Náhrada za spotřebované palivo: 308 Kč"),
          "1A2 3456"},
         {}},
    };
    // Each case writes its PDF, checks the page count, renders page 1 as PNG, and then checks the
    // texts that must and must not appear.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = c.write();
        ASSERT_TRUE(wxFileExists(path));
        EXPECT_EQ(pdfPages(path), c.pages);
        renderFirstPage(path, c.name);
        const wxString text = pdfText(path);
        for (const wxString& s : c.shows)
            EXPECT_TRUE(text.Contains(s)) << s << "\n" << text;
        for (const wxString& s : c.hides)
            EXPECT_FALSE(text.Contains(s)) << s;
        // Issued invoices keep the text order of their numbers.
        if (wxString(c.name) == "kniha-vydanych") {
            // The issued invoices keep the text order of their numbers. Compared as text, "FV-10"
            // sorts before "FV-9", even though 10 is larger than 9.
            EXPECT_LT(text.Find("FV-10"), text.Find("FV-9"));
        }
    }
}

TEST_F(BookPrintsTest, FullJournalPrintsItsThreeColumnRangesInOrderWithTotals) {
    fill();
    // The full journal spreads its columns over three ranges, one page each, while the rows fit a
    // single slice.
    FullDenikPrint print(nullptr);
    const wxString path = pdf(print, "denik-plny");
    ASSERT_EQ(pdfPages(path), 3) << "one slice of rows, three column ranges";
    // Each of the three pages is rendered as its own PNG, with the page number in the file name.
    for (int page = 1; page <= 3; ++page)
        runTool(("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) +
                 " -r 80 -singlefile -png '" + path.utf8_string() +
                 "' '" RODO_ARTEFACTS_DIR "/print-denik-plny-" + std::to_string(page) + "'"));
    struct Range {
        int page;
        std::vector<wxString> shows;
        std::vector<wxString> hides;
    };
    // Datum and Doklad repeat on every page. The hides check which columns and entries belong to
    // other ranges: page 2 holds the 300 expense D2, and page 3 holds D3 and D4 with 500 and 250.
    const std::vector<Range> ranges{
        {1,
         {"Datum", "Doklad", "Popis", "Pokladna", "Banka", wxS("Daňový"), wxS("Nákup materiálu"),
          "Celkem", amount(300), amount(250), amount(500)},
         {"Mzdy", "podnikatele"}},
        {2,
         {"Datum", "Doklad", "Prodej", "Mzdy", wxS("Režie"), "D2", "Celkem", amount(300)},
         {"Pokladna", "Vklad", wxS("Nákup materiálu"), amount(500)}},
        {3,
         {"Datum", "Doklad", "Vklad", "DPH", wxS("Průběžné"), "D3", "D4", "Celkem", amount(250),
          amount(500)},
         {"Pokladna", "Mzdy", amount(300)}},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.page);
        // The text is read per page so that each range is checked on its own page and every page
        // must repeat the year heading.
        const wxString text = pdfText(path, r.page);
        EXPECT_TRUE(text.Contains(wxS("Účetní rok 2026")));
        for (const wxString& s : r.shows)
            EXPECT_TRUE(text.Contains(s)) << s << "\n" << text;
        for (const wxString& s : r.hides)
            EXPECT_FALSE(text.Contains(s)) << s << "\n" << text;
    }
}

TEST_F(BookPrintsTest, ACashBookRunsItsBalanceOnFromEarlierYearsAcrossPages) {
    fill();
    // 1,000 carried in, then 150 expenses of 2 each: the balance falls to 700 over pages.
    for (int i = 0; i < 150; ++i)
        denik(100 + i, "2026-05-01", 2026, "V001", "Drobnost", 2, 1, 0);
    // The 150 added entries run the cash book past one page. It ends at 1000 − 300 + 250 − 300 =
    // 650.
    PokladniKnihaPrint print(nullptr);
    const wxString path = pdf(print, "pokladni-kniha-dlouha");
    const int pages = pdfPages(path);
    ASSERT_GE(pages, 2);
    // Each page carries the header row; the running balance goes on across the break.
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(pdfText(path, page).Contains(wxS("Zůstatek"))) << page;
    const wxString last = pdfText(path, pages);
    EXPECT_TRUE(last.Contains("Celkem"));
    EXPECT_TRUE(last.Contains(amount(650))) << "1000 - 300 + 250 - 150 * 2";
}

TEST_F(BookPrintsTest, AnAssetCardContinuesItsFramedRowsOnTheNextPage) {
    fill();
    // Asset 4 starts in 1987 and gets one write-off a year up to 2026, forty rows in all, too many
    // for the card's first page.
    ASSERT_TRUE(model->addMajetek(Majetek(4, "20", "Stroj", "Lis", day(1, wxDateTime::Jan, 1987),
                                          false, day(1, wxDateTime::Jan, 1987), 400000, 1, 1, 2)));
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(model->addOdpis(Odpis(10 + i, 1987 + i, 1000 + i, 4)));
    KartaMajetkuPrint print(nullptr, model->getMajetek(4));
    // The document counts two pages before any PDF is written, and the PDF must agree.
    EXPECT_EQ(print.document()->pages(), 2);
    const wxString path = pdf(print, "karta-majetku-dlouha");
    ASSERT_EQ(pdfPages(path), 2);
    // Under the 88 mm of the card's head, rows 1 to 32 (5 mm each) fill the 252 mm
    // of the first page; row 33 (1987 + 32) opens the second at the top margin.
    const wxString first = pdfText(path, 1), second = pdfText(path, 2);
    // Each year is matched with its line break so that it counts only as a cell of its own, not as
    // the start of a longer text.
    EXPECT_TRUE(first.Contains("2018\n")) << first;
    EXPECT_FALSE(first.Contains("2019\n")) << first;
    EXPECT_TRUE(second.Contains("2019\n")) << second;
    EXPECT_FALSE(second.Contains("2018\n")) << second;
    EXPECT_TRUE(second.Contains("2026"));
}

} // namespace

namespace {

TEST_F(BookPrintsTest, AYearWithoutRecordsPrintsHeadersAndEmptyTotals) {
    // fill() is not called here, so the year has no entries: the simple journal prints its total
    // row but leaves the zero total blank.
    SimpleDenikPrint simple(nullptr);
    const wxString text = pdfText(pdf(simple, "prazdny-zjednoduseny"));
    EXPECT_TRUE(text.Contains("Celkem"));
    EXPECT_FALSE(text.Contains(amount(0))) << "a zero total is left empty";

    FullDenikPrint full(nullptr);
    // An empty full journal still prints its three column ranges.
    EXPECT_EQ(pdfPages(pdf(full, "prazdny-plny")), 3);

    // The cash register of a new firm still gets its table, with zero totals.
    PokladniKnihaPrint cash(nullptr);
    const wxString cashText = pdfText(pdf(cash, "prazdna-pokladna"));
    EXPECT_TRUE(cashText.Contains(wxS("POK1, Výchozí pokladna, Kč")));
    EXPECT_TRUE(cashText.Contains(amount(0)));

    KnihaJizdPrint trips(nullptr);
    // The trip book builds no table when no vehicle has trips.
    EXPECT_TRUE(trips.tables().empty()) << "no vehicle with trips, no table";
}

TEST_F(BookPrintsTest, AnUnreadableFileStopsThePrintWithACzechMessage) {
    fill();
    // The dialog is created before the table is dropped, so only the print command meets the
    // damaged file.
    InventuryDialog dialog(nullptr);
    // The lines' table gone, as in a damaged file: the book cannot be read.
    sql("DROP TABLE ivpolozka");
    // The print command must end in an error message box with this Czech text, title and error
    // icon.
    wxTEST_DIALOG(setup::command(dialog, wxEVT_MENU, ID_INVENTURY_PRINT),
                  ExpectMessage(wxS("Tisk (kniha inventur) nelze připravit: data firmy se "
                                    "nepodařilo přečíst."),
                                wxS("Chyba"), wxICON_ERROR));
    // After the error, no top-level window may be a print preview frame.
    for (wxWindow* w : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<wxPreviewFrame*>(w), nullptr) << "no preview opens";
}

} // namespace

namespace {

// A text of `count` pieces numbered mark01, mark02, ... separated by prose, `length`
// characters in all: a pasted contract or bank statement whose pieces can be found.
wxString numberedPieces(const char* mark, int count, size_t length) {
    // A bank statement's words: its account numbers and codes leave its lines short.
    const wxArrayString words = wxSplit(
        wxString::FromUTF8(
            "Příchozí úhrada z účtu CZ6508000000192000145399 VS 2026000123 KS 0308 ŠKODA AUTO "
            "a.s. Mladá Boleslav dle smlouvy o dílo č. SOD/2026/0117 za zdravotechnické "
            "instalace & elektromontáže částka 148 500,00 Kč zpráva pro příjemce ZÁLOHA BŘEZEN"),
        ' ', '\0');
    // For each piece i, the text gets a separator, the mark with a two-digit number, then pool
    // words until its length reaches length·i/count. For 60 pieces in 2,993 characters, piece 1
    // ends at 49 characters and piece 2 at 99.
    wxString text;
    size_t word = 0;
    for (int i = 1; i <= count; ++i) {
        text << (i > 1 ? " " : "") << wxString::Format("%s%02d", mark, i);
        // The last piece runs to length + 1 so that the pool words overshoot the target, and
        // Truncate then cuts the text to exactly length.
        const size_t end = i < count ? length * i / count : length + 1;
        // The modulo wraps the word index back to the first word, so the pool repeats for as long
        // as the text needs words.
        while (text.length() < end)
            text << " " << words[word++ % words.size()];
    }
    text.Truncate(length);
    // When the cut leaves a trailing blank, it becomes 'a', so the text still ends on a non-blank
    // character at full length.
    if (text.Last() == ' ') text.Last() = 'a';
    return text;
}

// One drawn text of a recorded print with the page it is on (from 1), in drawing order.
struct Placed {
    // The page number counts from 1, as the footer and the PDF pages do.
    int page;
    DrawnText text;
};

// Flattens the pages into one drawing sequence. An index into the result therefore orders texts
// across page breaks as well as within a page.
std::vector<Placed> inOrder(const std::vector<DrawnPage>& pages) {
    std::vector<Placed> out;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const DrawnText& t : pages[p].texts)
            out.push_back({static_cast<int>(p) + 1, t});
    return out;
}

// Where the drawn texts hold the word, once for each time they do: the index of the
// text and of the word within it.
std::vector<std::pair<size_t, size_t>> whereDrawn(const std::vector<Placed>& drawn,
                                                  const wxString& word) {
    // The pairs compare lexicographically, by text index first and then by word index within the
    // text. This is the order the test checks the pieces in.
    std::vector<std::pair<size_t, size_t>> at;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const wxArrayString words = wxSplit(drawn[i].text.text, ' ', '\0');
        for (size_t w = 0; w < words.size(); ++w)
            if (words[w] == word) at.emplace_back(i, w);
    }
    return at;
}

} // namespace

// A description taller than a page (2,993 characters in 60 numbered pieces) is split
// between its lines on every book that prints it: it starts under the rows before it,
// goes on at the top of the next pages under the header row, every piece once and in
// order, nothing below the bottom margin or over the footer; the rows after it and the
// totals follow it. A description that fits a page but not what is left of one still
// moves to the next page whole.
TEST_F(BookPrintsTest, ARowTallerThanAPageGoesOnAtTheTopOfTheNextPages) {
    fill();
    // The existing comment describes the tall text's size; the assertion confirms the truncation
    // produced exactly that many characters.
    const wxString tall = numberedPieces("S", 60, 2993);
    ASSERT_EQ(tall.length(), 2993u);
    // 600 characters in 20 pieces make a row that fits a page but not the space left under sixty
    // one-line entries.
    const wxString medium = numberedPieces("M", 20, 600);
    // Sixty one-line entries fill most of the first page; the medium entry does not fit
    // under them; the tall one follows it, entries D3 (bank) and D4 (cash) after it.
    sql("BEGIN");
    for (int i = 0; i < 60; ++i)
        denik(100 + i, "2026-01-11", 2026, "V001", "Drobnost", 2, 1, 0);
    sql("COMMIT");
    // Dated after the sixty entries of 11 January and after D2 of 10 January, the medium entry 200
    // follows them and the tall entry 201 follows it. D3 and D4, dated later, come after the tall
    // entry.
    denik(200, "2026-01-12", 2026, "V001", medium.utf8_str(), 70, 1, 0);
    denik(201, "2026-01-20", 2026, "P001", tall.utf8_str(), 4321, 1, 0);
    // The stocktakings the same way, IV-1 of the fixture first.
    const kwIvPolozkaArray none;
    // Sixty small stocktakings dated 6 March sit after IV-1 of the fixture. IV-M, IV-S and IV-Z
    // follow on the 7th, 8th and 9th, so IV-Z is the row after the tall one.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(model->saveInventura(
            Inventura(10 + i, day(6, wxDateTime::Mar, 2026), "IV-F", wxS("Drobná"), "Eva", 1, 2026),
            none, true));
    ASSERT_TRUE(model->saveInventura(
        Inventura(100, day(7, wxDateTime::Mar, 2026), "IV-M", medium, "Eva", 1, 2026), none, true));
    ASSERT_TRUE(model->saveInventura(
        Inventura(101, day(8, wxDateTime::Mar, 2026), "IV-S", tall, "Eva", 1, 2026), none, true));
    ASSERT_TRUE(model->saveInventura(
        Inventura(102, day(9, wxDateTime::Mar, 2026), "IV-Z", wxS("Závěrečná"), "Eva", 1, 2026),
        none, true));

    struct Case {
        const char* name;
        std::function<std::unique_ptr<kwTablePrint>()> make;
        // Cells of the rows after the tall one, in order, and the first row's before it.
        std::vector<wxString> after;
        wxString before;
    };
    // The cash book expects only D4 after the tall row, because D3 is a bank entry and does not
    // appear there.
    const std::vector<Case> cases{
        {"denik-seznam",
         [] { return std::make_unique<ListDenikPrint>(nullptr); },
         {"D3", "D4"},
         "D2"},
        {"denik-zjednoduseny",
         [] { return std::make_unique<SimpleDenikPrint>(nullptr); },
         {"D3", "D4", "Celkem"},
         "D2"},
        {"denik-plny",
         [] { return std::make_unique<FullDenikPrint>(nullptr); },
         {"D3", "D4", "Celkem"},
         "D2"},
        {"pokladni-kniha",
         [] { return std::make_unique<PokladniKnihaPrint>(nullptr); },
         {"D4", "Celkem"},
         "D2"},
        {"kniha-inventur",
         [] { return std::make_unique<KnihaInventurPrint>(nullptr); },
         {"IV-Z"},
         "IV-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<kwTablePrint> print = c.make();
        const wxString path = dir + "/vysoky-" + c.name + ".pdf";
        // The PDF and the recorded drawing come from the same print, and their page counts must
        // match before the drawing stands in for the paper.
        ASSERT_TRUE(print->writePdf(path, c.name));
        std::unique_ptr<kwPrint> printout = print->printout();
        const std::vector<DrawnPage> pages = recordPrintout(*printout, 1.0);
        ASSERT_EQ(static_cast<int>(pages.size()), pdfPages(path));
        // unit converts millimetres to the recording's drawing units; the paper height assumes A4,
        // 210 mm landscape and 297 mm portrait.
        const double unit = printout->pxPerMm();
        const bool landscape = print->orientation() == wxLANDSCAPE;
        const double paperHeight = landscape ? 210 : 297;
        const std::vector<Placed> drawn = inOrder(pages);

        // The row is taller than a page of the print holds.
        const Table& table = *print->printedTables().front();
        // Guards the premise: unless some row is taller than the space between the margins, no row
        // would have to split.
        double tallest = 0;
        for (size_t r = 0; r < table.rowCount(); ++r)
            tallest = std::max(tallest, table.rowHeight(r));
        ASSERT_GT(tallest, print->pageHeight() - print->marginTop() - print->marginBottom());

        // Every piece once, in order, on paper and in the PDF.
        const std::vector<PdfWord> words = pdfWords(path);
        // last starts at (0, 0), so the first piece must lie after the first word of the first
        // drawn text, and every later piece after the one before it.
        std::pair<size_t, size_t> last(0, 0);
        int tallFirst = 0, tallLast = 0, mediumFirst = 0, mediumLast = 0;
        for (const char* mark : {"M", "S"}) {
            // The medium pieces are checked first and the tall ones after, so the tall row must
            // start after the medium row ends.
            const int count = mark[0] == 'S' ? 60 : 20;
            for (int i = 1; i <= count; ++i) {
                const wxString piece = wxString::Format("%s%02d", mark, i);
                SCOPED_TRACE(piece);
                const std::vector<std::pair<size_t, size_t>> at = whereDrawn(drawn, piece);
                ASSERT_EQ(at.size(), 1u) << "drawn once";
                EXPECT_GT(at[0], last) << "after the piece before";
                last = at[0];
                const int page = drawn[at[0].first].page;
                if (mark[0] == 'S') {
                    if (i == 1) tallFirst = page;
                    tallLast = page;
                } else {
                    if (i == 1) mediumFirst = page;
                    mediumLast = page;
                }
                // The PDF must also hold each piece exactly once as a word, so no piece is cut or
                // repeated in the file.
                EXPECT_EQ(std::count_if(words.begin(), words.end(),
                                        [&](const PdfWord& w) { return w.text == piece; }),
                          1)
                    << "in the PDF's words";
            }
        }
        // The rows after it come after its last piece, in order; the first row before.
        size_t previous = last.first;
        // Each cell is searched only past the previous match. found stays 0 when the cell is
        // missing, and the EXPECT_GT then fails.
        for (const wxString& cell : c.after) {
            size_t found = 0;
            for (size_t i = previous + 1; i < drawn.size() && found == 0; ++i)
                if (drawn[i].text.text.Strip(wxString::both) == cell) found = i;
            EXPECT_GT(found, previous) << cell << " after the tall row";
            previous = found;
        }
        // The first drawn occurrence of the first row gives the page the table starts on.
        const auto before = std::find_if(drawn.begin(), drawn.end(), [&](const Placed& p) {
            return p.text.text.Strip(wxString::both) == c.before;
        });
        ASSERT_NE(before, drawn.end()) << c.before;

        // The medium row moved whole past the rows of the first page; the tall one starts
        // under it and spans pages.
        EXPECT_EQ(mediumFirst, mediumLast) << "the row that fits a page is not split";
        // Together with the next line, this checks that the medium row moved whole to a later page
        // and that the tall row starts on the page where the medium row ends.
        EXPECT_NE(mediumFirst, before->page) << "it does not fit under the first rows";
        EXPECT_EQ(tallFirst, mediumLast) << "the tall row starts under the row before it";
        EXPECT_GT(tallLast, tallFirst);

        // Nothing below the bottom margin or over the footer on any page; a page the tall
        // row goes on from is full to the last line it holds.
        const double bottom = (paperHeight - print->marginBottom()) * unit + 1;
        const double rowsEnd = (print->pageHeight() - print->marginBottom()) * unit;
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(wxString::Format("page %zu", p + 1));
            // The footer reads "Stránka p z n". Its top defaults to the paper's foot, so a missing
            // footer fails the check that follows.
            const wxString footer = wxString::Format(wxS("Stránka %zu z %zu"), p + 1, pages.size());
            double footerTop = paperHeight * unit;
            for (const DrawnText& t : pages[p].texts)
                if (t.text == footer) footerTop = t.y;
            EXPECT_LT(footerTop, paperHeight * unit) << "the footer is drawn";
            EXPECT_GT(footerTop, bottom);
            for (const DrawnText& t : pages[p].texts) {
                if (t.text == footer) continue;
                EXPECT_LE(t.y + t.height, bottom) << "'" << t.text << "' past the margin";
            }
            double lowest = 0;
            for (const DrawnRule& r : pages[p].rules) {
                EXPECT_LE(std::max(r.y1, r.y2), bottom) << "a rule past the margin";
                lowest = std::max(lowest, std::max(r.y1, r.y2));
            }
            // Every slice of a range of rows splits the tall row at the same line.
            const int page = static_cast<int>(p) + 1;
            const int slices = table.numberOfColumnsSplit();
            // A page the tall row continues from must be drawn to within one line of where rows
            // end, meaning no space that could hold a line is left unused.
            if (page >= tallFirst && page < tallLast) {
                EXPECT_GT(lowest, rowsEnd - Table::lineHeight(table.style()) * unit - 1)
                    << "the page holds as many lines as fit";
            }
            // Column slices print the same rows on consecutive pages. For example, with 3 slices,
            // page 5 gives (5 − 1) % 3 = 1 and is compared with page 4, the first of its group, so
            // both must end at the same rule.
            if ((page - 1) % slices != 0) {
                double first = 0;
                for (const DrawnRule& r : pages[page - 1 - (page - 1) % slices].rules)
                    first = std::max(first, std::max(r.y1, r.y2));
                EXPECT_EQ(lowest, first) << "the slices end alike";
            }
        }
        // Only the list journal's pages are rendered as PNG for a look.
        if (wxString(c.name) != "denik-seznam") continue;
        wxFileName::Mkdir(RODO_ARTEFACTS_DIR, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        for (int page = 1; page <= pdfPages(path); ++page)
            runTool(("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) +
                     " -r 80 -singlefile -png '" + path.utf8_string() +
                     "' '" RODO_ARTEFACTS_DIR "/print-vysoky-denik-seznam-" + std::to_string(page) +
                     "'"));
    }
}
