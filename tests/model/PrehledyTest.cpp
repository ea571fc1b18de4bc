// The annual overviews over one fixture year: the income and expense figures by
// journal column or flat rate, and the asset and liability figures at the start and
// the end of the year.
#include "model/StockFixture.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "model/kwMajetekZavazky.h"
#include "model/kwPrijmyVydaje.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace {

const int P001 = 1;  // "Prodej zboží", income, column 10
const int P003 = 3;  // "Ostatní daňový příjem", income, column 12
const int V001 = 4;  // "Nákup materiálu", expense, column 13
const int P101 = 13; // "Vklad podnikatele", outside the tax base
// Stands for a missing reference. entry() and zavpoh() pass it where a row has no cash desk, bank,
// partner or VAT kind.
const int NONE = -1;
// SetUp adds the contact PARTNER itself. The cash desk, bank, currency and posting ids are passed
// as they stand, and the expected sums below rely on what those rows mean.
const int POK1 = 1;
const int BU1 = 1;
const int PARTNER = 2;
const int CZK = 1;
const int EUR = 2;
// Valuation code handed to item() for the one stock item that fixtureYear() receives.
const int FIFO = 0;

// Dates default to the fixture year, so day(10, wxDateTime::Mar) is 10 March 2026.
wxDateTime day(int d, wxDateTime::Month m, int y = 2026) { return wxDateTime(d, m, y); }

using Radky = std::vector<std::pair<wxString, double>>;

// Reduces overview rows to label and amount pairs, keeping the overview's own order. A whole list
// then compares with one EXPECT_EQ and prints readably when it differs, and the order is part of
// what is checked.
Radky radky(const std::vector<kwPrijmyVydaje::Radek>& rows) {
    Radky result;
    for (const kwPrijmyVydaje::Radek& r : rows)
        result.emplace_back(r.popis, r.castka);
    return result;
}

} // namespace

// gtest uses this overload to print ChybejiciKurz values in failure messages, so a mismatch reads
// as code and year, for example EUR 2025.
void PrintTo(const ChybejiciKurz& kurz, std::ostream* os) {
    *os << kurz.kod.utf8_string() << " " << kurz.rok;
}

class PrehledyTest : public StockFixture {
protected:
    // Pinning the clock to 15 June 2026 makes 2026 today's year, which the uniform-rate tests
    // depend on. 2025 is added as a non-current period beside the firm's 2026. The address goes in
    // before the contact that names it as adresaid 2.
    void SetUp() override {
        StockFixture::SetUp();
        firm(2026);
        kwClock::pin(wxDateTime(15, wxDateTime::Jun, 2026));
        ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
        kwSettings::instance()->setDatum(day(15, wxDateTime::Jun));
        ASSERT_TRUE(model->addAdresa(Adresa(2, "", "", "", "", "")));
        ASSERT_TRUE(model->addKontakt(
            Kontakt(PARTNER, wxS("Ořech s.r.o."), wxS("Jan Ořech"), "", "", "", true, 2)));
    }
    // Unpins before the base teardown so the pinned day cannot leak into later tests.
    void TearDown() override {
        kwClock::unpin();
        StockFixture::TearDown();
    }

    // Adds a CZK journal entry under the id getLastId("denik") returns, hands that id back and
    // builds the number from it, so id 7 becomes PD0007. Home and foreign amounts are equal at
    // rate 1.0, obdobirok is the entry's year and pausal is the flat-rate percent. EXPECT rather
    // than ASSERT, because gtest's ASSERT macros only compile in functions returning void.
    int entry(const wxDateTime& datum, double castka, int predkontace, int pokladna, int banka,
              int pausal = 0) {
        const int id = model->getLastId("denik");
        EXPECT_TRUE(model->addDenik(Denik(id, datum, wxString::Format("PD%04d", id), wxS("Doklad"),
                                          castka, castka, 1.0, "", CZK, predkontace, pokladna,
                                          banka, NONE, 0, datum.GetYear(), pausal)));
        return id;
    }

    // Adds a document of PARTNER: a liability under V001 or a receivable under P001, issued on 2
    // March of rok, due 30 June, to bank BU1. Its rate is 1.0 in CZK and 25.0 otherwise; the rate
    // tests below show the overviews value foreign ones at uniform rates instead.
    void zavpoh(int id, double celkem, bool zavazek, int rok, int menaid = CZK) {
        ASSERT_TRUE(model->addZavPoh(
            ZavPoh(id, PARTNER, wxString::Format("Doklad %d", id), celkem,
                   wxString::Format("ZP%04d", id), "", 2, NONE, BU1, menaid, zavazek ? V001 : P001,
                   rok, zavazek, false, day(2, wxDateTime::Mar, rok), day(2, wxDateTime::Mar, rok),
                   day(2, wxDateTime::Mar, rok), day(30, wxDateTime::Jun, rok), NONE,
                   menaid == CZK ? 1.0 : 25.0, 0),
            false));
    }

    // Pays a document in cash. It first adds an income entry under P001 in cash desk POK1 on the
    // payment day, then an uhrada row that ties that entry to the document in the payment day's
    // year.
    void pay(int zavpohid, double castka, const wxDateTime& datum) {
        const int denikid = entry(datum, castka, P001, POK1, NONE);
        ASSERT_TRUE(model->addUhrada(
            Uhrada(model->getLastId("uhrada"), castka, denikid, NONE, zavpohid, datum.GetYear())));
    }

    // The fixture year 2026 with the year before.
    void fixtureYear() {
        // Dated 31 December 2025: it is income of 2025 and the 1,000 in cash at the start of 2026.
        entry(day(31, wxDateTime::Dec, 2025), 1000.0, P001, POK1, NONE);
        // The flat rates 60 and 40 give the two flat-expense lines: 60% of 10,000 is 6,000, and
        // 40% of 5,000 - 200 = 4,800 is 1,920.
        entry(day(10, wxDateTime::Mar), 10000.0, P001, POK1, NONE, 60);
        entry(day(11, wxDateTime::Mar), 5000.0, P003, POK1, NONE, 40);
        entry(day(12, wxDateTime::Mar), -200.0, P003, POK1, NONE, 40);
        // Paid from a bank that holds nothing else, so the account ends 2026 at -3,000.
        entry(day(13, wxDateTime::Mar), 3000.0, V001, NONE, BU1);
        // Outside the tax base: it adds 400 to the cash at the end of 2026 but to neither income
        // list.
        entry(day(31, wxDateTime::Dec), 400.0, P101, POK1, NONE);
        // A receivable of 2025 paid in 2026, a liability of 2026 still open.
        zavpoh(1, 1210.0, false, 2025);
        zavpoh(2, 500.0, true, 2026);
        // Stock received on the last day of each year.
        const int zasoba = item(FIFO);
        receipt(zasoba, "2025-12-31 00:00:00", 10, 100.0);
        receipt(zasoba, "2026-12-31 00:00:00", 5, 100.0);
        // A machine bought in 2025.
        ASSERT_TRUE(model->addMajetek(Majetek(1, "MA0001", wxS("Stroj"), "popis",
                                              day(15, wxDateTime::Mar, 2025), false,
                                              day(1, wxDateTime::Jan, 2025), 10000.0, 1, 1, 1)));
    }
};

TEST_F(PrehledyTest, IncomeAndExpensesOfTheFixtureYear) {
    fixtureYear();
    // The 2025 receivable is paid on 20 February 2026 through a P001 cash entry with flat rate 0.
    // It adds 1,210 to income in both 2026 cases but no flat expense.
    pay(1, 1210.0, day(20, wxDateTime::Feb));
    struct Case {
        const char* what;
        int rok;
        bool pausal;
        Radky prijmy;
        Radky vydaje;
        double vysledek;
    };
    const Case cases[] = {
        {"actual expenses",
         2026,
         false,
         // The payment of the receivable is income of column 10 too.
         {{wxS("Prodej zboží"), 11210.0}, {wxS("Ostatní"), 4800.0}},
         {{wxS("Nákup materiálu"), 3000.0}},
         16010.0 - 3000.0},
        {"flat-rate expenses, highest rate first",
         2026,
         true,
         {{wxS("Prodej zboží"), 11210.0}, {wxS("Ostatní"), 4800.0}},
         {{wxS("Paušální výdaje 60%"), 6000.0}, {wxS("Paušální výdaje 40%"), 1920.0}},
         16010.0 - 7920.0},
        {"the year before", 2025, false, {{wxS("Prodej zboží"), 1000.0}}, {}, 1000.0},
    };
    // Each case builds its own overview, and << c.what names the failing case.
    for (const Case& c : cases) {
        const kwPrijmyVydaje prehled(c.rok, c.pausal);
        EXPECT_FALSE(prehled.prazdny()) << c.what;
        EXPECT_EQ(radky(prehled.prijmy()), c.prijmy) << c.what;
        EXPECT_EQ(radky(prehled.vydaje()), c.vydaje) << c.what;
        EXPECT_DOUBLE_EQ(prehled.vysledek(), c.vysledek) << c.what;
    }
    // No entry falls in 2024, so that year's overview is empty.
    EXPECT_TRUE(kwPrijmyVydaje(2024, false).prazdny());
}

// With one expense and no income, the income list is empty and totals 0, and the result keeps its
// minus sign instead of stopping at zero.
TEST_F(PrehledyTest, ALossStaysNegative) {
    entry(day(13, wxDateTime::Mar), 3000.0, V001, NONE, BU1);
    const kwPrijmyVydaje prehled(2026, false);
    EXPECT_TRUE(prehled.prijmy().empty());
    EXPECT_DOUBLE_EQ(prehled.prijmyCelkem(), 0.0);
    EXPECT_FALSE(prehled.zisk());
    EXPECT_DOUBLE_EQ(prehled.vysledek(), -3000.0);
}

TEST_F(PrehledyTest, AResultWithinHalfAHalerOfZeroIsZero) {
    struct Case {
        const char* what;
        std::vector<double> prijmy;
        std::vector<double> vydaje;
        double vysledek;
        bool zisk;
    };
    const Case cases[] = {
        // 0.1 + 0.2 comes out above 0.3 by binary noise, on either side of the result.
        {"expenses summed from parts", {0.3}, {0.1, 0.2}, 0.0, false},
        {"income summed from parts", {0.1, 0.2}, {0.3}, 0.0, false},
        {"less than half a haléř", {100.004}, {100.0}, 0.0, false},
        {"a haléř of profit", {100.01}, {100.0}, 0.01, true},
        {"a haléř of loss", {100.0}, {100.01}, -0.01, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the journal so each case sums only its own entries.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM denik"));
        for (double castka : c.prijmy)
            entry(day(10, wxDateTime::Mar), castka, P001, POK1, NONE);
        for (double castka : c.vydaje)
            entry(day(13, wxDateTime::Mar), castka, V001, NONE, BU1);
        const kwPrijmyVydaje prehled(2026, false);
        // A tolerance, because 100.01 - 100.0 is not exactly 0.01 in binary.
        EXPECT_NEAR(prehled.vysledek(), c.vysledek, 1e-9);
        // A zero result is plain zero, which prints without a minus sign.
        if (c.vysledek == 0.0) {
            // -0.0 == 0.0 holds, so equality alone would let a negative zero through; signbit is
            // what catches it.
            EXPECT_EQ(prehled.vysledek(), 0.0);
            EXPECT_FALSE(std::signbit(prehled.vysledek()));
        }
        EXPECT_EQ(prehled.zisk(), c.zisk);
    }
}

TEST_F(PrehledyTest, AssetsAndLiabilitiesOfTheFixtureYear) {
    fixtureYear();
    pay(1, 1210.0, day(20, wxDateTime::Feb));
    // Every document here is in CZK, so no uniform rate is needed for 2026.
    ASSERT_FALSE(kwMajetekZavazky::chybiJednotnyKurz(2026));
    const kwMajetekZavazky p = kwMajetekZavazky::spocitej(2026);
    struct Case {
        int radek;
        double zacatek;
        double konec;
    };
    const Case cases[] = {
        // Straight-line group 1: 2,000 in the first year, 4,000 in the second.
        {kwMajetekZavazky::HMOTNY, 8000.0, 4000.0},
        // The entries of 31 December count in that day's figure.
        {kwMajetekZavazky::HOTOVOST, 1000.0, 1000.0 + 10000.0 + 5000.0 - 200.0 + 400.0 + 1210.0},
        // An overdrawn account is negative.
        {kwMajetekZavazky::BANKY, 0.0, -3000.0},
        // Stock received on 31 December is held at the end of that day.
        {kwMajetekZavazky::ZASOBY, 1000.0, 1500.0},
        // Paid in 2026: still owed at the end of 2025.
        {kwMajetekZavazky::POHLEDAVKY, 1210.0, 0.0},
        {kwMajetekZavazky::OSTATNI, 0.0, 0.0},
        {kwMajetekZavazky::DLUHY, 0.0, 500.0},
        {kwMajetekZavazky::REZERVY, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(p.zacatek(c.radek), c.zacatek) << kwMajetekZavazky::popis(c.radek);
        EXPECT_DOUBLE_EQ(p.konec(c.radek), c.konec) << kwMajetekZavazky::popis(c.radek);
    }
    EXPECT_DOUBLE_EQ(p.mzdy(), 0.0);

    // The row for the print: whole crowns, negative ones with their sign.
    const Veta veta = p.veta();
    // Going by the figures above, -3000 is the bank at the end, 1210 the receivables at the start
    // and 1500 the stock at the end. In these attributes the _z_ names therefore carry end-of-year
    // figures.
    EXPECT_EQ(veta.name(), "VetaU");
    EXPECT_EQ(veta.atributy().GetCount(), 17u);
    EXPECT_EQ(veta.atributValue("kc_dpfmz06"), "0");
    EXPECT_EQ(veta.atributValue("kc_z_dpfmz06"), "-3000");
    EXPECT_EQ(veta.atributValue("kc_dpfmz04"), "1210");
    EXPECT_EQ(veta.atributValue("kc_z_dpfmz03"), "1500");
    EXPECT_EQ(veta.atributValue("kc_dpfmz18"), "0");
}

TEST_F(PrehledyTest, HalvesRoundAwayFromZero) {
    // 2.5 in cash and 0.5 in the bank come out as 3 and 1 whole crowns, not 2 and 0.
    entry(day(10, wxDateTime::Mar), 2.5, P001, POK1, NONE);
    entry(day(11, wxDateTime::Mar), 0.5, P001, NONE, BU1);
    const kwMajetekZavazky p = kwMajetekZavazky::spocitej(2026);
    EXPECT_DOUBLE_EQ(p.konec(kwMajetekZavazky::HOTOVOST), 3.0);
    EXPECT_DOUBLE_EQ(p.konec(kwMajetekZavazky::BANKY), 1.0);
}

TEST_F(PrehledyTest, AForeignDebtWithoutItsUniformRateIsNotCounted) {
    // 100 EUR owed since 2025. Its document rate of 25 plays no part in the overview.
    zavpoh(1, 100.0, true, 2025, EUR);
    EXPECT_TRUE(kwMajetekZavazky::chybiJednotnyKurz(2026));
    ASSERT_TRUE(model->addKurz(
        Kurz(model->getLastId("kurz"), day(31, wxDateTime::Dec, 2025), 24.5, "EUR", true)));
    // 2025 and 2026 (today's year) are both valued at the rates of 2025.
    EXPECT_FALSE(kwMajetekZavazky::chybiJednotnyKurz(2026));
    const kwMajetekZavazky p = kwMajetekZavazky::spocitej(2026);
    // 100 EUR at the uniform rate 24.5 gives 2,450, at the start of 2026 as well as at its end.
    EXPECT_DOUBLE_EQ(p.zacatek(kwMajetekZavazky::DLUHY), 2450.0);
    EXPECT_DOUBLE_EQ(p.konec(kwMajetekZavazky::DLUHY), 2450.0);
}

TEST_F(PrehledyTest, MissingUniformRatesAreNamedByCurrencyAndYear) {
    const int USD = 3;
    zavpoh(1, 100.0, true, 2025, EUR);
    zavpoh(2, 100.0, false, 2026, USD);
    // A paid foreign debt needs no rate.
    zavpoh(3, 100.0, true, 2026, 4);
    // Paying the 100 in full takes document 3 out of the check, so its currency appears in none of
    // the lists below.
    pay(3, 100.0, day(20, wxDateTime::Mar));
    using Chybi = std::vector<ChybejiciKurz>;
    struct Case {
        const char* what;
        int rok;
        Chybi chybi;
    };
    const Case cases[] = {
        // Today's year is valued at the rates of the year before.
        {"today's year", 2026, {{"EUR", 2025}, {"USD", 2025}}},
        {"the year before", 2025, {{"EUR", 2025}}},
        {"a later year, valued at its own rates",
         2027,
         {{"EUR", 2025}, {"USD", 2025}, {"EUR", 2027}, {"USD", 2027}}},
    };
    for (const Case& c : cases) {
        // The 2027 case shows the order of the list: year by year, and currency codes in order
        // within a year.
        EXPECT_EQ(kwMajetekZavazky::chybejiciJednotneKurzy(c.rok), c.chybi) << c.what;
        EXPECT_TRUE(kwMajetekZavazky::chybiJednotnyKurz(c.rok)) << c.what;
    }
    ASSERT_TRUE(model->addKurz(
        Kurz(model->getLastId("kurz"), day(31, wxDateTime::Dec, 2025), 24.5, "EUR", true)));
    // Once the EUR rate of 2025 exists, only USD of 2025 is still missing for 2026.
    EXPECT_EQ(kwMajetekZavazky::chybejiciJednotneKurzy(2026), (Chybi{{"USD", 2025}}));
    ASSERT_TRUE(model->addKurz(
        Kurz(model->getLastId("kurz"), day(31, wxDateTime::Dec, 2025), 22.0, "USD", true)));
    EXPECT_TRUE(kwMajetekZavazky::chybejiciJednotneKurzy(2026).empty());
    EXPECT_FALSE(kwMajetekZavazky::chybiJednotnyKurz(2026));
}
