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

#include <functional>
#include <vector>

namespace {

wxDateTime day(int d, wxDateTime::Month m, int y, int h = 0, int min = 0) {
    return wxDateTime(d, m, y, h, min, 0);
}

class BookPrintsTest : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        firm(2026);
        dir = printTestDir();
    }

    void sql(const wxString& statement) {
        ASSERT_TRUE(model->tryExecuteUpdate(statement)) << statement;
    }

    // A journal entry; a register or account id of 0 leaves the column NULL.
    void denik(int id, const char* datum, int rok, const char* predkontace, const char* popis,
               int castka, int pokladnaid, int bankaid, int vypis = 0) {
        const auto idOrNull = [](int v) {
            return v ? wxString::Format("%d", v) : wxString("NULL");
        };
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
        const int banka = model->getLastId("banka");
        ASSERT_TRUE(model->addBanka(
            Banka(banka, "KB", wxS("Běžný účet"), "123", "0100", wxEmptyString, wxEmptyString, 1)));
        sql("INSERT INTO obdobi (rok,current) VALUES (2025,0)");
        denik(1, "2025-06-01", 2025, "P001", "Loňský prodej", 1000, 1, 0);
        denik(2, "2026-01-10", 2026, "V001", "Nákup materiálu", 300, 1, 0);
        denik(3, "2026-02-01", 2026, "P103", "Přijatý úrok", 500, 0, banka, 7);
        denik(4, "2026-03-01", 2026, "P101", "Vklad do pokladny", 250, 1, 0);

        sql(wxS("INSERT INTO kontakt (id,nazev,jmeno,adresaid,public) VALUES (1,'Novák','Jan "
                "Novák',0,0)"));
        const char* faktura =
            "INSERT INTO faktura (cislo,popis,protistranaid,vystaveni,splatnost,celkem,typid,"
            "uhradaid,menaid,predkontaceid,obdobirok,vydana) VALUES "
            "('%s','%s',1,'2026-02-01','2026-02-15',%d,1,1,1,1,2026,%d)";
        sql(wxString::Format(faktura, "FV-9", wxS("Dodávka"), 500, 1));
        sql(wxString::Format(faktura, "FV-10", wxS("Služby"), 1210, 1));
        sql(wxString::Format(faktura, "FP-1", wxS("Materiál"), 100, 0));
        sql(wxString::Format("INSERT INTO uhrada (castka,denikid,fakturaid,obdobirok) "
                             "VALUES (210,3,(SELECT id FROM faktura WHERE cislo='FV-10'),2026)"));
        const wxString zavpoh =
            wxS("INSERT INTO zavpoh (cislo,popis,protistranaid,vystaveni,splatnost,"
                "celkem,uhradaid,menaid,predkontaceid,obdobirok,zavazek) VALUES "
                "('%s','Nájem',1,'2026-03-01','2026-03-31',800,1,1,1,2026,%d)");
        sql(wxString::Format(zavpoh, "ZA-1", 1));
        sql(wxString::Format(zavpoh, "PO-1", 0));

        ASSERT_TRUE(model->addMajetek(Majetek(1, "10", "Auto", wxS("Osobní auto"),
                                              day(1, wxDateTime::May, 2024), false,
                                              day(1, wxDateTime::May, 2024), 300000, 1, 1, 2)));
        ASSERT_TRUE(model->addOdpis(Odpis(1, 2024, 30000, 1)));
        ASSERT_TRUE(model->addOdpis(Odpis(2, 2025, 60000, 1)));
        ASSERT_TRUE(
            model->addMajetek(Majetek(2, "9", wxS("Stůl"), "", day(1, wxDateTime::Jan, 2020), true,
                                      day(30, wxDateTime::Jun, 2026), 5000, 3, 0, 1)));
        ASSERT_TRUE(
            model->addMajetek(Majetek(3, "11", wxS("Budoucí"), "", day(1, wxDateTime::Jan, 2027),
                                      false, day(1, wxDateTime::Jan, 2027), 1, 1, 1, 2)));

        zasoba = item(0, "Z-1");
        receipt(zasoba, "2026-02-01 09:00:00", 10, 12.5);
        issue(zasoba, "2026-02-03 10:00:00", 2.5);
        kwIvPolozkaArray lines;
        lines.Add(IvPolozka(1, 12, 11.5, zasoba, 1));
        ASSERT_TRUE(
            model->saveInventura(Inventura(1, day(5, wxDateTime::Mar, 2026, 14, 30), "IV-1",
                                           wxS("Roční inventura"), wxS("Eva Malá"), 1, 2026),
                                 lines, true));

        const int skoda = model->getLastId("vozidlo");
        ASSERT_TRUE(model->addVozidlo(Vozidlo(skoda, wxS("Škoda"), "1A2 3456", 1, 6.5, true, 1)));
        ASSERT_TRUE(model->addVozidlo(Vozidlo(skoda + 1, "Tatra", "2B3 4567", 1, 30, false, 1)));
        const int ridic = model->getLastId("ridic");
        ASSERT_TRUE(model->addRidic(Ridic(ridic, wxS("Petr Rychlý"))));
        jizda = Jizda(1, day(2, wxDateTime::Mar, 2026, 8), day(3, wxDateTime::Mar, 2026, 10), 1000,
                      1123, "Praha - Brno", "Obchod", skoda, ridic);
        ASSERT_TRUE(model->addJizda(jizda));
    }

    wxString pdf(kwTablePrint& print, const char* name) {
        const wxString path = dir + "/" + name + ".pdf";
        EXPECT_TRUE(print.writePdf(path, name));
        return path;
    }
    wxString pdf(DocumentPrint& print, const char* name) {
        return print.CreatePDF(name, name, false);
    }

    wxString dir;
    int zasoba = 0;
    Jizda jizda;
};

wxString amount(double v) { return pdfForm(kwBookFrame::amount(v)); }

// The first page as artefacts/print-<name>.png, for a look at the layout.
void renderFirstPage(const wxString& pdf, const wxString& name) {
    const wxString dir = wxString::FromUTF8(RODO_ARTEFACTS_DIR);
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    runTool(
        ("pdftoppm -f 1 -l 1 -r 80 -singlefile -png '" + pdf + "' '" + dir + "/print-" + name + "'")
            .utf8_string());
}

TEST_F(BookPrintsTest, EveryBookAndCardOfTheFirmPrintsItsHeadersColumnsAndSums) {
    fill();
    const wxString firma = model->firma().nazev();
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
             SimpleDenikPrint p(nullptr);
             return pdf(p, "denik-zjednoduseny");
         },
         1,
         {wxS("Peněžní deník"), "Pokladna", "Banka", wxS("Nedaňový"), "Celkem", amount(750)},
         {wxS("Loňský prodej")}},
        {"pokladni-kniha",
         [&] {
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
             BankaKnihaPrint p(nullptr);
             return pdf(p, "bankovni-kniha");
         },
         static_cast<int>(model->banky().GetCount()),
         {wxS("Bankovní kniha"), wxS("KB, Běžný účet, Kč"), wxS("Výpis"), "7", wxS("Přijatý úrok"),
          amount(500), "Celkem", amount(0)},
         {wxS("Nákup materiálu")}},
        {"kniha-vydanych",
         [&] {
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
             KnihaInventurPrint p(nullptr);
             return pdf(p, "kniha-inventur");
         },
         1,
         {wxS("Kniha inventur"), "05.03.2026 14:30:00", "IV-1", wxS("Roční inventura"),
          wxS("Eva Malá"), "12,000", "11,500"},
         {}},
        {"inventura",
         [&] {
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
             KnihaJizdPrint p(nullptr);
             return pdf(p, "kniha-jizd");
         },
         1,
         {wxS("Kniha jízd"), wxS("Škoda 1A2 3456"), wxS("Začátek jízdy"), "Praha - Brno", "Obchod",
          "1000", "1123", "123", wxS("Petr Rychlý"), jizda.startcas().Format("%x %X")},
         {"Tatra"}},
        {"jizda",
         [&] {
             JizdaPrint p(nullptr, jizda);
             return pdf(p, "jizda");
         },
         1,
         {wxS("Jízda ") + jizda.datum(), firma, wxS("Počáteční stav tachometru: 1000"),
          wxS("Cesta: Praha - Brno"), wxS("Vozidlo: Škoda 1A2 3456"), wxS("Řidič: Petr Rychlý")},
         {}},
        {"nahrada",
         [&] {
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
            EXPECT_LT(text.Find("FV-10"), text.Find("FV-9"));
        }
    }
}

TEST_F(BookPrintsTest, FullJournalPrintsItsThreeColumnRangesInOrderWithTotals) {
    fill();
    FullDenikPrint print(nullptr);
    const wxString path = pdf(print, "denik-plny");
    ASSERT_EQ(pdfPages(path), 3) << "one slice of rows, three column ranges";
    for (int page = 1; page <= 3; ++page)
        runTool(("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) +
                 " -r 80 -singlefile -png '" + path.utf8_string() +
                 "' '" RODO_ARTEFACTS_DIR "/print-denik-plny-" + std::to_string(page) + "'"));
    struct Range {
        int page;
        std::vector<wxString> shows;
        std::vector<wxString> hides;
    };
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
    ASSERT_TRUE(model->addMajetek(Majetek(4, "20", "Stroj", "Lis", day(1, wxDateTime::Jan, 1987),
                                          false, day(1, wxDateTime::Jan, 1987), 400000, 1, 1, 2)));
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(model->addOdpis(Odpis(10 + i, 1987 + i, 1000 + i, 4)));
    KartaMajetkuPrint print(nullptr, model->getMajetek(4));
    EXPECT_EQ(print.document()->pages(), 2);
    const wxString path = pdf(print, "karta-majetku-dlouha");
    ASSERT_EQ(pdfPages(path), 2);
    // Under the 88 mm of the card's head, rows 1 to 32 (5 mm each) fill the 252 mm
    // of the first page; row 33 (1987 + 32) opens the second at the top margin.
    const wxString first = pdfText(path, 1), second = pdfText(path, 2);
    EXPECT_TRUE(first.Contains("2018\n")) << first;
    EXPECT_FALSE(first.Contains("2019\n")) << first;
    EXPECT_TRUE(second.Contains("2019\n")) << second;
    EXPECT_FALSE(second.Contains("2018\n")) << second;
    EXPECT_TRUE(second.Contains("2026"));
}

} // namespace

namespace {

TEST_F(BookPrintsTest, AYearWithoutRecordsPrintsHeadersAndEmptyTotals) {
    SimpleDenikPrint simple(nullptr);
    const wxString text = pdfText(pdf(simple, "prazdny-zjednoduseny"));
    EXPECT_TRUE(text.Contains("Celkem"));
    EXPECT_FALSE(text.Contains(amount(0))) << "a zero total is left empty";

    FullDenikPrint full(nullptr);
    EXPECT_EQ(pdfPages(pdf(full, "prazdny-plny")), 3);

    // The cash register of a new firm still gets its table, with zero totals.
    PokladniKnihaPrint cash(nullptr);
    const wxString cashText = pdfText(pdf(cash, "prazdna-pokladna"));
    EXPECT_TRUE(cashText.Contains(wxS("POK1, Výchozí pokladna, Kč")));
    EXPECT_TRUE(cashText.Contains(amount(0)));

    KnihaJizdPrint trips(nullptr);
    EXPECT_TRUE(trips.tables().empty()) << "no vehicle with trips, no table";
}

TEST_F(BookPrintsTest, AnUnreadableFileStopsThePrintWithACzechMessage) {
    fill();
    InventuryDialog dialog(nullptr);
    // The lines' table gone, as in a damaged file: the book cannot be read.
    sql("DROP TABLE ivpolozka");
    wxTEST_DIALOG(setup::command(dialog, wxEVT_MENU, ID_INVENTURY_PRINT),
                  ExpectMessage(wxS("Tisk (kniha inventur) nelze připravit: data firmy se "
                                    "nepodařilo přečíst."),
                                wxS("Chyba"), wxICON_ERROR));
    for (wxWindow* w : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<wxPreviewFrame*>(w), nullptr) << "no preview opens";
}

} // namespace
