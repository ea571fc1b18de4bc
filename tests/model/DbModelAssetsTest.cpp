// Fixed assets: the register, yearly tax depreciation by straight-line and
// accelerated method, residual values and the value of the asset stock at a date.
#include "model/ModelTest.h"

#include "kwClock.h"
#include "kwSettings.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Asset type codes; majetekTypAsString maps 1 and 2 to the two long-term types and every other
// code, 3 included, to the small-asset name.
const int HMOTNY = 1;
const int NEHMOTNY = 2;
const int DROBNY = 3;
// Depreciation method codes; majetekOdpisAsString names 0, 1 and 2 and maps 3 or any other code to
// the excluded method.
const int BEZ_ODPISU = 0;
const int ROVNOMERNY = 1;
const int ZRYCHLENY = 2;
const int VYLOUCENY = 3;

wxDateTime day(int d, wxDateTime::Month m, int y) { return wxDateTime(d, m, y); }

// Builds an asset acquired on 15 March of rok with a retirement date of 1 January of that year,
// set even when vyrazen is false; number and name come from id, so id 1 gives MA0001.
Majetek asset(int id, int rok, double cena, int odpis, int skupina = 1, int typ = HMOTNY,
              bool vyrazen = false) {
    return Majetek(id, wxString::Format("MA%04d", id), wxString::Format("Stroj %d", id), "popis",
                   day(15, wxDateTime::Mar, rok), vyrazen, day(1, wxDateTime::Jan, rok), cena, typ,
                   odpis, skupina);
}

// Amounts in the order the model returns the rows, which the tests compare as year order.
std::vector<double> amounts(const kwOdpisArray& rows) {
    std::vector<double> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].odpis());
    return result;
}

std::vector<int> years(const kwOdpisArray& rows) {
    std::vector<int> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].rok());
    return result;
}

} // namespace

class AssetsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2030);
    }

    // Depreciation runs take their year from today's date.
    void runIn(int rok) {
        // Pins the clock to 1 July, 9:00 of rok, so the run takes rok as today's year; the ASSERT
        // returns only from this helper.
        kwClock::pin(wxDateTime(1, wxDateTime::Jul, rok, 9, 0));
        ASSERT_TRUE(model->calculateOdpisy());
    }

    // An upper year of 9999 takes every stored row; -1 limits the rows to the current year, as the
    // residual value test shows.
    kwOdpisArray rowsOf(int id) { return model->odpisyMajetku(id, 9999); }
};

// The seeded groups: group 1 has 3 years, 20 % / 40 %, coefficients 3 / 4; group 2 has
// 5 years, 11 % / 22.25 %, coefficients 5 / 6; group 5 has 30 years and 1.4 % first.
TEST_F(AssetsTest, DepreciationPlansByGroupAndMethod) {
    // Worked examples: straight-line group 1 on 10,000 gives 20 % = 2,000, 40 % = 4,000, then the
    // remainder 4,000; accelerated gives 10,000 / 3 = 3,333, 2 × 6,667 / (4 − 1) = 4,444, then the
    // remainder 2,223; the five-year accelerated case runs 100,000 / 5, then 2 × 80,000 / 5 =
    // 32,000, and so on.
    struct Case {
        const char* name;
        int skupina;
        int odpisovat; // 0: the group as seeded
        int metoda;
        double cena;
        int porizen;
        int run;
        std::vector<double> rows; // from the year of acquisition on
    } cases[] = {
        {"straight-line, three years", 1, 0, ROVNOMERNY, 10000.0, 2021, 2023, {2000, 4000, 4000}},
        {"accelerated, three years", 1, 0, ZRYCHLENY, 10000.0, 2021, 2023, {3333, 4444, 2223}},
        {"decimals land in the remainder",
         1,
         0,
         ROVNOMERNY,
         1000.50,
         2021,
         2023,
         {200, 400, 400.50}},
        {"run before the last year", 1, 0, ROVNOMERNY, 10000.0, 2021, 2022, {2000, 4000}},
        {"run long after the last year", 1, 0, ZRYCHLENY, 10000.0, 2021, 2030, {3333, 4444, 2223}},
        {"straight-line, five years",
         2,
         0,
         ROVNOMERNY,
         100000.0,
         2020,
         2026,
         {11000, 22250, 22250, 22250, 22250}},
        {"accelerated, five years",
         2,
         0,
         ZRYCHLENY,
         100000.0,
         2020,
         2026,
         {20000, 32000, 24000, 16000, 8000}},
        {"acquired after today's year", 1, 0, ROVNOMERNY, 10000.0, 2027, 2026, {}},
        {"not depreciated", 1, 0, BEZ_ODPISU, 10000.0, 2021, 2023, {}},
        {"excluded", 1, 0, VYLOUCENY, 10000.0, 2021, 2023, {}},
        {"a group of one year, straight-line", 1, 1, ROVNOMERNY, 10000.0, 2021, 2023, {2000}},
        {"a group of one year, accelerated", 1, 1, ZRYCHLENY, 10000.0, 2021, 2023, {3333}},
        // The exact 77 must not come out as 76 through the binary product.
        {"an exact crown amount stays whole", 5, 0, ROVNOMERNY, 5500.0, 2024, 2024, {77}},
    };
    // The seeded year counts are kept because each case rewrites odpisovat in the group table, and
    // a case with 0 puts the seeded value back.
    int seeded[7] = {0};
    for (int g = 1; g <= 6; ++g)
        seeded[g] = model->getOdpiskupina(g).odpisovat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The assets are cleared so every case can add its asset under id 1 again.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM majetek"));
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format("UPDATE odpiskupina SET odpisovat=%d WHERE id=%d",
                             c.odpisovat ? c.odpisovat : seeded[c.skupina], c.skupina)));
        ASSERT_TRUE(model->addMajetek(asset(1, c.porizen, c.cena, c.metoda, c.skupina)));
        runIn(c.run);
        const kwOdpisArray rows = rowsOf(1);
        EXPECT_EQ(amounts(rows), c.rows);
        std::vector<int> expectedYears;
        // Rows are expected for consecutive years from the year of acquisition, one per amount.
        for (size_t i = 0; i < c.rows.size(); ++i)
            expectedYears.push_back(c.porizen + static_cast<int>(i));
        EXPECT_EQ(years(rows), expectedYears);
    }
}

// After the price rises to 12,000, 2021 and 2022 keep 2,000 and 4,000, and the last year takes
// 12,000 − 6,000 = 6,000.
TEST_F(AssetsTest, LaterRunAddsOnlyMissingYearsAndBuildsOnStoredRows) {
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ROVNOMERNY)));
    runIn(2022);
    ASSERT_EQ(amounts(rowsOf(1)), std::vector<double>({2000, 4000}));

    // A new price leaves the stored years alone; the remainder brings the total to it.
    Majetek changed = model->getMajetek(1);
    changed.setCena(12000.0);
    ASSERT_TRUE(model->editMajetek(changed));
    runIn(2023);
    EXPECT_EQ(amounts(rowsOf(1)), std::vector<double>({2000, 4000, 6000}));
    // getOdpisy sums every row up to the given year, so by 2023 the total equals the new price.
    EXPECT_DOUBLE_EQ(model->getOdpisy(1, 2023), 12000.0);

    runIn(2024);
    EXPECT_EQ(rowsOf(1).GetCount(), 3u) << "a run never adds beyond the group's years";
}

// A run in 2022 adds the rows for 2021 and 2022, each announced, plus one announcement when the
// run ends.
TEST_F(AssetsTest, RunAnnouncesEachRowAndItsEnd) {
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ROVNOMERNY)));
    sink->clear();
    runIn(2022);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_MAJETEK, CHANGE_MAJETEK, CHANGE_MAJETEK}));
}

// The trigger refuses only the 2023 rows, yet the run must leave no row at all, not even the 2021
// and 2022 rows of either asset.
TEST_F(AssetsTest, RunWithARefusedRowLeavesNoRowOfIt) {
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ZRYCHLENY)));
    ASSERT_TRUE(model->addMajetek(asset(2, 2021, 5000.0, ROVNOMERNY)));
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER no_2023 BEFORE INSERT ON odpis WHEN NEW.rok=2023 BEGIN "
        "SELECT RAISE(ABORT, 'zakazano'); END"));
    kwClock::pin(wxDateTime(1, wxDateTime::Jul, 2023));
    EXPECT_FALSE(model->calculateOdpisy());
    EXPECT_EQ(model->tableRows("odpis"), 0);
    EXPECT_TRUE(TestLog::contains("Chyba v addOdpis"));

    // Once the row can be stored the whole plan comes out as if nothing had happened.
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER no_2023"));
    runIn(2023);
    EXPECT_EQ(amounts(rowsOf(1)), std::vector<double>({3333, 4444, 2223}));
    EXPECT_EQ(amounts(rowsOf(2)), std::vector<double>({1000, 2000, 2000}));
}

// With foreign keys off, the asset can point at group 99, which does not exist; the run still
// succeeds and simply gives it no rows.
TEST_F(AssetsTest, AnAssetWhoseGroupIsMissingGetsNoRows) {
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ROVNOMERNY, 99)));
    runIn(2023);
    EXPECT_EQ(model->tableRows("odpis"), 0);
}

// With the current year 2022, the residual value is the price minus rows up to that year: 10,000 −
// 2,000 − 4,000 = 4,000; assets that are not depreciated, excluded or unknown give 0.
TEST_F(AssetsTest, ResidualValueUpToTheCurrentYear) {
    ASSERT_TRUE(model->setCurrentRok(2022));
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ROVNOMERNY)));
    ASSERT_TRUE(model->addMajetek(asset(2, 2021, 10000.0, BEZ_ODPISU)));
    ASSERT_TRUE(model->addMajetek(asset(3, 2021, 10000.0, VYLOUCENY)));
    Majetek vyrazeny = asset(4, 2021, 10000.0, ROVNOMERNY, 1, HMOTNY, true);
    ASSERT_TRUE(model->addMajetek(vyrazeny));
    runIn(2023);

    struct Case {
        int id;
        double zustatek;
    } cases[] = {
        {1, 4000.0}, // 2023 lies after the current year and is not subtracted
        {2, 0.0},    {3, 0.0}, {4, 4000.0}, // retirement does not enter
        {77, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(model->getZustatkovaCenaMajetku(c.id), c.zustatek) << c.id;

    EXPECT_EQ(years(model->odpisyMajetku(1, -1)), std::vector<int>({2021, 2022}));
    EXPECT_EQ(years(model->odpisyMajetku(1, 2023)), std::vector<int>({2021, 2022, 2023}));
    EXPECT_DOUBLE_EQ(model->getOdpisy(1, 2021), 2000.0);
    EXPECT_DOUBLE_EQ(model->getOdpisy(77, 2030), 0.0);
}

// The asset acquired in 2024 lies after the current year 2023 and is left out of both lists; the
// view's order is not fixed, so rows are picked by id.
TEST_F(AssetsTest, ListsShowTheAssetsUpToTheCurrentYear) {
    ASSERT_TRUE(model->setCurrentRok(2023));
    ASSERT_TRUE(model->addMajetek(
        Majetek(1, "MA0003", wxS("Soustruh"), "", day(1, wxDateTime::Feb, 2023), false,
                day(1, wxDateTime::Feb, 2023), 10000.0, HMOTNY, ROVNOMERNY, 1)));
    ASSERT_TRUE(model->addMajetek(
        Majetek(2, "MA0001", wxS("Software"), "", day(1, wxDateTime::Feb, 2022), true,
                day(1, wxDateTime::Jun, 2023), 5000.0, NEHMOTNY, VYLOUCENY, 1)));
    ASSERT_TRUE(model->addMajetek(
        Majetek(3, "MA0002", wxS("Nový vůz"), "", day(1, wxDateTime::Jan, 2024), false,
                day(1, wxDateTime::Jan, 2024), 9000.0, DROBNY, BEZ_ODPISU, 2)));
    runIn(2023);

    const kwMajetekArray list = model->majetek();
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list[0].cislo(), "MA0001") << "by inventory number, retired ones included";
    EXPECT_EQ(list[1].cislo(), "MA0003");

    const kwMajetekViewArray rows = model->majetekview();
    ASSERT_EQ(rows.GetCount(), 2u);
    const MajetekView& soustruh = rows[0].id() == 1 ? rows[0] : rows[1];
    const MajetekView& software = rows[0].id() == 1 ? rows[1] : rows[0];
    EXPECT_EQ(soustruh.nazev(), wxS("Soustruh"));
    // 10,000 less its first straight-line row of 2,000 for 2023.
    EXPECT_DOUBLE_EQ(soustruh.zustatkovaCena(), 8000.0);
    EXPECT_EQ(soustruh.typ(), wxS("Dlouhodobý hmotný"));
    EXPECT_EQ(soustruh.odpis(), wxS("Rovnoměrný"));
    EXPECT_EQ(soustruh.porizen(), day(1, wxDateTime::Feb, 2023));
    EXPECT_TRUE(software.vyrazen());
    EXPECT_DOUBLE_EQ(software.zustatkovaCena(), 0.0);
    EXPECT_EQ(software.typ(), wxS("Dlouhodobý nehmotný"));
    EXPECT_EQ(software.odpis(), wxS("Vyloučený"));
}

// The stock value sums the prices of assets acquired by the date, minus each row whose year has
// ended by then: on 30 June 2023 asset 2 is counted on its acquisition day, but the 2023 rows are
// not subtracted until 31 December.
TEST_F(AssetsTest, ValueOfTheAssetStockAtADate) {
    // Straight-line 10,000 from 2021: 2,000, 4,000, 4,000.
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ROVNOMERNY)));
    // Acquired on 30 June 2023 itself, 6,000: 1,200 in 2023.
    Majetek naDen = asset(2, 2023, 6000.0, ROVNOMERNY);
    naDen.setPorizen(day(30, wxDateTime::Jun, 2023));
    ASSERT_TRUE(model->addMajetek(naDen));
    // Left out: retired, not depreciated, or not a long-term tangible asset.
    ASSERT_TRUE(model->addMajetek(asset(3, 2021, 7000.0, ROVNOMERNY, 1, HMOTNY, true)));
    ASSERT_TRUE(model->addMajetek(asset(4, 2021, 8000.0, BEZ_ODPISU)));
    ASSERT_TRUE(model->addMajetek(asset(5, 2022, 3000.0, ROVNOMERNY, 1, NEHMOTNY)));
    // The clock stands in 2030 so the run that getMajetekStav starts with produces every year's
    // rows.
    kwClock::pin(wxDateTime(1, wxDateTime::Jul, 2030));

    struct Case {
        wxDateTime datum;
        bool hmotny;
        double stav;
    } cases[] = {
        {day(31, wxDateTime::Dec, 2023), true, 16000.0 - 10000.0 - 1200.0},
        {day(30, wxDateTime::Jun, 2023), true, 16000.0 - 6000.0},
        {day(29, wxDateTime::Jun, 2023), true, 10000.0 - 6000.0},
        {day(31, wxDateTime::Dec, 2022), true, 10000.0 - 6000.0},
        {day(1, wxDateTime::Jan, 2021), true, 0.0},
        {day(31, wxDateTime::Dec, 2020), true, 0.0},
        {day(31, wxDateTime::Dec, 2022), false, 3000.0 - 600.0},
        {day(31, wxDateTime::Dec, 2021), false, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(model->getMajetekStav(c.datum, c.hmotny), c.stav)
            << c.datum.FormatISODate() << (c.hmotny ? " tangible" : " other");
    EXPECT_GT(model->tableRows("odpis"), 0) << "the value runs the depreciation first";
}

// An asset whose method is changed to none after it had rows is not in the sum, so its
// rows must not be subtracted from the others either.
TEST_F(AssetsTest, ValueAtADateSubtractsOnlyTheSummedAssets) {
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ROVNOMERNY)));
    ASSERT_TRUE(model->addMajetek(asset(2, 2021, 5000.0, ROVNOMERNY)));
    runIn(2023);
    Majetek bez = model->getMajetek(2);
    bez.setOdpis(BEZ_ODPISU);
    ASSERT_TRUE(model->editMajetek(bez));
    // 10,000 − 2,000 − 4,000 = 4,000 from asset 1 alone; asset 2's rows of 1,000 and 2,000 are
    // ignored along with its price.
    EXPECT_DOUBLE_EQ(model->getMajetekStav(day(31, wxDateTime::Dec, 2022), true), 4000.0);
}

// Quotes, a semicolon and SQL words in the texts, a leap day and a retirement date after
// acquisition must all read back unchanged.
TEST_F(AssetsTest, StoredAssetReadsBackWithTextsAsTyped) {
    const Majetek m(5, "MA0005", wxS("Lis 'Ostrava' \"X\""), wxS("Řezací; DROP TABLE majetek"),
                    day(29, wxDateTime::Feb, 2024), true, day(31, wxDateTime::Dec, 2025), 1234.56,
                    NEHMOTNY, ZRYCHLENY, 2);
    ASSERT_TRUE(model->addMajetek(m));
    EXPECT_TRUE(model->hasMajetek(5));
    const Majetek r = model->getMajetek(5);
    EXPECT_EQ(r.id(), 5);
    EXPECT_EQ(r.cislo(), "MA0005");
    EXPECT_EQ(r.nazev(), m.nazev());
    EXPECT_EQ(r.popis(), m.popis());
    EXPECT_EQ(r.porizen(), m.porizen());
    EXPECT_TRUE(r.vyrazen());
    EXPECT_EQ(r.datumvyrazeni(), m.datumvyrazeni());
    EXPECT_DOUBLE_EQ(r.cena(), 1234.56);
    EXPECT_EQ(r.typ(), NEHMOTNY);
    EXPECT_EQ(r.odpis(), ZRYCHLENY);
    EXPECT_EQ(r.skupinaid(), 2);
    EXPECT_EQ(r.typAsString(), wxS("Dlouhodobý nehmotný"));
    EXPECT_EQ(model->tableRows("majetek"), 1);

    EXPECT_FALSE(model->getMajetek(6).isValid());
    EXPECT_FALSE(model->hasMajetek(6));
}

// Refusals for a taken id or a missing asset announce nothing, while refusals caused by an
// unstorable date still announce a change.
TEST_F(AssetsTest, WritersSayWhatTheyDidAndAnnounceIt) {
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ROVNOMERNY)));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_MAJETEK}));

    sink->clear();
    EXPECT_FALSE(model->addMajetek(asset(1, 2021, 99.0, BEZ_ODPISU))) << "the id is taken";
    EXPECT_DOUBLE_EQ(model->getMajetek(1).cena(), 10000.0);
    EXPECT_FALSE(model->editMajetek(asset(2, 2021, 99.0, BEZ_ODPISU))) << "no such asset";
    EXPECT_FALSE(model->hasMajetek(2));
    EXPECT_TRUE(sink->updates().empty());

    // A date that cannot be stored refuses the asset; the pages still reload.
    Majetek bezData = asset(3, 2021, 10.0, ROVNOMERNY);
    bezData.setPorizen(wxDateTime());
    EXPECT_FALSE(model->addMajetek(bezData));
    EXPECT_FALSE(model->hasMajetek(3));
    EXPECT_TRUE(TestLog::contains("Chyba v addMajetek"));
    Majetek zmena = model->getMajetek(1);
    zmena.setDatumvyrazeni(wxDateTime());
    EXPECT_FALSE(model->editMajetek(zmena));
    EXPECT_TRUE(TestLog::contains("Chyba v editMajetek"));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_MAJETEK, CHANGE_MAJETEK}));
}

// Deleting asset 1 removes its three rows and leaves asset 2's three; deleting a missing id
// succeeds and is still announced.
TEST_F(AssetsTest, DeleteTakesTheDepreciationRowsAlong) {
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ROVNOMERNY)));
    ASSERT_TRUE(model->addMajetek(asset(2, 2021, 10000.0, ROVNOMERNY)));
    runIn(2023);
    sink->clear();
    EXPECT_TRUE(model->deleteMajetek(1));
    EXPECT_FALSE(model->hasMajetek(1));
    EXPECT_EQ(model->tableRows("odpis"), 3);
    EXPECT_TRUE(model->deleteMajetek(42)) << "nothing to delete is no failure";
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_MAJETEK, CHANGE_MAJETEK}));
}

// The copy gets id 5 and the number getCisloDokladu offers for MA without advancing the series,
// every other field of the source, and no depreciation rows.
TEST_F(AssetsTest, CopyTakesTheNextInventoryNumberWithoutDepreciation) {
    const Majetek zdroj(4, "MA0009", wxS("Vrtačka"), "Bosch", day(3, wxDateTime::May, 2022), true,
                        day(4, wxDateTime::May, 2024), 4321.0, DROBNY, ZRYCHLENY, 2);
    ASSERT_TRUE(model->addMajetek(zdroj));
    runIn(2023);
    const wxString cislo = model->getCisloDokladu("MA");
    const int rada = model->getRadaCislo("MA");
    sink->clear();

    const int id = model->copyMajetek(4);
    EXPECT_EQ(id, 5);
    const Majetek kopie = model->getMajetek(id);
    EXPECT_EQ(kopie.cislo(), cislo);
    EXPECT_EQ(kopie.nazev(), zdroj.nazev());
    EXPECT_EQ(kopie.popis(), zdroj.popis());
    EXPECT_EQ(kopie.porizen(), zdroj.porizen());
    EXPECT_EQ(kopie.vyrazen(), zdroj.vyrazen());
    EXPECT_EQ(kopie.datumvyrazeni(), zdroj.datumvyrazeni());
    EXPECT_DOUBLE_EQ(kopie.cena(), zdroj.cena());
    EXPECT_EQ(kopie.typ(), zdroj.typ());
    EXPECT_EQ(kopie.odpis(), zdroj.odpis());
    EXPECT_EQ(kopie.skupinaid(), zdroj.skupinaid());
    EXPECT_EQ(model->odpisyMajetku(id, 9999).GetCount(), 0u);
    EXPECT_EQ(model->getRadaCislo("MA"), rada) << "the copy does not advance the series";
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_MAJETEK}));

    EXPECT_EQ(model->copyMajetek(99), -1);
}

// Six seeded groups, with group 6 set to 50 years; group 2's rates match the values in the comment
// above the plan test.
TEST_F(AssetsTest, DepreciationGroupsAreTheSeededOnes) {
    const kwOdpiskupinaArray skupiny = model->odpiskupiny();
    ASSERT_EQ(skupiny.GetCount(), 6u);
    EXPECT_EQ(skupiny[0].id(), 1);
    EXPECT_EQ(skupiny[5].odpisovat(), 50);

    const Odpiskupina g = model->getOdpiskupina(2);
    EXPECT_EQ(g.popis(), wxS("2. - Motorová vozidla, stroje ..."));
    EXPECT_EQ(g.odpisovat(), 5);
    EXPECT_DOUBLE_EQ(g.rov1(), 11.0);
    EXPECT_DOUBLE_EQ(g.rov2(), 22.25);
    EXPECT_DOUBLE_EQ(g.rovzvy(), 20.0);
    EXPECT_DOUBLE_EQ(g.zry1(), 5.0);
    EXPECT_DOUBLE_EQ(g.zry2(), 6.0);
    EXPECT_DOUBLE_EQ(g.zryzvy(), 5.0);
    EXPECT_TRUE(model->hasOdpiskupina(6));
    EXPECT_FALSE(model->hasOdpiskupina(7));
    EXPECT_FALSE(model->getOdpiskupina(7).isValid());
}

// The last Odpis argument ties the row to asset 1; a second row with row id 7 is refused, and only
// the first add is announced.
TEST_F(AssetsTest, OdpisRowsAreAddedOnce) {
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ROVNOMERNY)));
    sink->clear();
    EXPECT_TRUE(model->addOdpis(Odpis(7, 2021, 123.0, 1)));
    EXPECT_TRUE(model->hasOdpis(7));
    EXPECT_FALSE(model->addOdpis(Odpis(7, 2022, 456.0, 1)));
    EXPECT_EQ(amounts(rowsOf(1)), std::vector<double>({123.0}));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_MAJETEK}));
}

// Straight-line amounts are cut down to whole crowns: 1,000.50 × 20 % = 200.1 gives 200, and
// 5,499.97 × 1.4 % = 76.99958 gives 76.
TEST_F(AssetsTest, ComputationHelpers) {
    EXPECT_DOUBLE_EQ(DbModel::calculateRovnomernyOdpis(1000.50, 20.0), 200.0);
    EXPECT_DOUBLE_EQ(DbModel::calculateRovnomernyOdpis(5500.0, 1.4), 77.0);
    EXPECT_DOUBLE_EQ(DbModel::calculateRovnomernyOdpis(5499.97, 1.4), 76.0);
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ZRYCHLENY)));
    ASSERT_TRUE(model->addOdpis(Odpis(1, 2021, 3333.0, 1)));
    // With 3,333 stored for 2021, the 2022 amount is 2 × (10,000 − 3,333) / (4 − 1) = 4,444.67,
    // cut down to 4,444.
    EXPECT_DOUBLE_EQ(model->calculateZrychlenyOdpis(10000.0, 4.0, 2022, 1, 2021), 4444.0);

    struct Case {
        int code;
        const wchar_t* typ;
        const wchar_t* odpis;
    } cases[] = {
        {0, L"Drobný", L"Bez odpisů"},
        {1, L"Dlouhodobý hmotný", L"Rovnoměrný"},
        {2, L"Dlouhodobý nehmotný", L"Zrychlený"},
        {3, L"Drobný", L"Vyloučený"},
        {9, L"Drobný", L"Vyloučený"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DbModel::majetekTypAsString(c.code), wxString(c.typ)) << c.code;
        EXPECT_EQ(DbModel::majetekOdpisAsString(c.code), wxString(c.odpis)) << c.code;
    }
}

// While the setting is switched away from DBMODEL_SQLITE every reader returns empty, 0 or −1 and
// every writer fails; once it is set back, the data is found untouched.
TEST_F(AssetsTest, SwitchedOffModelTouchesNothingButStillAnnounces) {
    ASSERT_TRUE(model->addMajetek(asset(1, 2021, 10000.0, ROVNOMERNY)));
    sink->clear();
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_EQ(model->majetek().GetCount(), 0u);
    EXPECT_EQ(model->majetekview().GetCount(), 0u);
    EXPECT_EQ(model->odpiskupiny().GetCount(), 0u);
    EXPECT_EQ(model->odpisyMajetku(1, -1).GetCount(), 0u);
    EXPECT_FALSE(model->getMajetek(1).isValid());
    EXPECT_DOUBLE_EQ(model->getZustatkovaCenaMajetku(1), 0.0);
    EXPECT_DOUBLE_EQ(model->getMajetekStav(day(31, wxDateTime::Dec, 2025), true), 0.0);
    EXPECT_EQ(model->copyMajetek(1), -1);
    EXPECT_FALSE(model->addMajetek(asset(2, 2021, 1.0, ROVNOMERNY)));
    EXPECT_FALSE(model->deleteMajetek(1));
    EXPECT_FALSE(model->calculateOdpisy());
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);

    EXPECT_TRUE(model->hasMajetek(1));
    EXPECT_FALSE(model->hasMajetek(2));
    EXPECT_EQ(model->tableRows("odpis"), 0);
    // getMajetekStav runs the depreciation, then add, delete and the run itself.
    EXPECT_EQ(sink->updates(), std::vector<int>(4, CHANGE_MAJETEK));
}

// The list takes the day of the acquisition date from the stored text; the sort by date
// must still order as the local calendar day of the date read, also on the days the
// clocks change and for times of day that the change skips or repeats.
TEST_F(AssetsTest, SortByAcquisitionDayFromTheStoredTextAgreesWithTheLocalDay) {
    // Plain dates, times, a T separator and times around the spring and autumn clock changes;
    // 2025-03-30 appears twice so that equal days fall back to id order.
    const char* const dates[] = {
        "2025-03-30",          "2025-03-30 02:30:00", "2025-03-29 23:59:59",
        "2025-03-31",          "2025-10-26",          "2025-10-26 02:30:00",
        "2025-10-25 23:30:00", "2025-10-27 00:00:00", "2024-03-31T01:00:00",
        "2024-02-29",          "2025-03-30",          "2024-10-27 02:59:59",
    };
    // The database is closed so the dates go in as raw text, bypassing the model's own date
    // writing, then reopened for the model to read.
    model->closeDatabase();
    int id = 0;
    for (const char* date : dates) {
        ++id;
        const std::string sql =
            "INSERT INTO majetek(id,cislo,nazev,popis,porizen,vyrazen,datumvyrazeni,cena,typ,"
            "odpis,skupinaid) VALUES(" +
            std::to_string(id) + ",'MA" + std::to_string(id) + "','stroj','','" + date +
            "',0,NULL,1000,1,1,1)";
        rawExec({sql.c_str()});
    }
    reopen();

    const kwMajetekViewArray rows = model->majetekview();
    ASSERT_EQ(rows.GetCount(), std::size(dates));
    // The order the comparison of the dates read gives: local day, then id.
    std::vector<std::pair<int, int>> expected;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const wxDateTime::Tm tm = rows[i].porizen().GetTm();
        // tm.mon counts from zero, hence the + 1; 30 March 2025 gives 2025 × 10000 + 3 × 100 + 30
        // = 20250330.
        const int day = tm.year * 10000 + (tm.mon + 1) * 100 + tm.mday;
        EXPECT_EQ(rows[i].porizenDen(), day) << dates[rows[i].id() - 1];
        expected.emplace_back(day, rows[i].id());
    }
    // Sorting the pairs orders by day, then by id, which is the tie-break the model's sort must
    // match.
    std::sort(expected.begin(), expected.end());
    for (bool ascending : {true, false}) {
        kwMajetekViewArray sorted = rows;
        model->sortMajetekView(sorted, DbModel::MSORT_PORIZEN, ascending);
        std::vector<int> ids, want;
        for (size_t i = 0; i < sorted.GetCount(); ++i)
            ids.push_back(sorted[i].id());
        for (const auto& e : expected)
            want.push_back(e.second);
        // Descending reverses the whole ascending order, ids within one day included.
        if (!ascending) std::reverse(want.begin(), want.end());
        EXPECT_EQ(ids, want) << (ascending ? "ascending" : "descending");
    }

    // A date set after loading is sorted by its own local day, not the day read before.
    kwMajetekViewArray changed = rows;
    const int last = changed[changed.GetCount() - 1].id();
    // 1 January 2020 is earlier than every stored date, so an ascending sort puts this row first
    // only if the sort reads the new date rather than the day cached at loading.
    changed[changed.GetCount() - 1].setPorizen(wxDateTime(1, wxDateTime::Jan, 2020));
    model->sortMajetekView(changed, DbModel::MSORT_PORIZEN, true);
    EXPECT_EQ(changed[0].id(), last);
}
