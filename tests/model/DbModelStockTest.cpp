// Warehouses, stock items, stock movements and their valuation: the stored
// quantity and value of an item, the opening movements that carry stock from
// one accounting year into the next, and the state at a moment.
#include "model/StockFixture.h"

#include "kwSettings.h"

#include <vector>

namespace {

// Valuation method codes given to item(), changeZasobaOcenovani, editZasoba and Sklad;
// checkValuation also compares the code with FIFO to get the flag that the static getZasobaStav
// takes.
const int FIFO = 0;
const int PRUMER = 1;

// A movement of a valuation case; cases add them in this order, so the ids follow it.
struct Pohyb {
    const char* datum;
    double pocet;
    double cena;
    // prijemka marks a receipt and pocatek an opening movement; Opening sets both, so an opening
    // movement also counts as a receipt.
    bool prijemka;
    bool pocatek;
};

Pohyb Receipt(const char* datum, double pocet, double cena) {
    return {datum, pocet, cena, true, false};
}
// The price defaults to zero because the cases show that an issue's own price never enters the
// valuation.
Pohyb Issue(const char* datum, double pocet, double cena = 0.0) {
    return {datum, pocet, cena, false, false};
}
Pohyb Opening(const char* datum, double pocet, double cena) {
    return {datum, pocet, cena, true, true};
}

// pocet and celkem are the quantity and value expected once every movement of the case is stored.
struct ValuationCase {
    const char* name;
    std::vector<Pohyb> pohyby;
    double pocet;
    double celkem;
};

// A worked case: receipts of 10 at 5 and 10 at 7, then an issue of 15, take all 10 at 5 and 5 at
// 7. That leaves 5 at 7, a value of 35. Movements of the same moment keep the order they were
// entered in, except that an opening movement goes before an issue.
const ValuationCase FIFO_CASES[] = {
    {"no movements", {}, 0.0, 0.0},
    {"an issue takes from the earliest receipts",
     {Receipt("2026-01-10 08:00:00", 10, 5), Receipt("2026-02-10 08:00:00", 10, 7),
      Issue("2026-03-10 08:00:00", 15)},
     5.0,
     35.0},
    {"an issue beyond the stock empties it and goes no further",
     {Receipt("2026-01-10 08:00:00", 10, 5), Receipt("2026-02-10 08:00:00", 10, 7),
      Issue("2026-03-10 08:00:00", 25)},
     0.0,
     0.0},
    {"an issue before every receipt takes nothing",
     {Issue("2026-01-05 08:00:00", 5), Receipt("2026-02-10 08:00:00", 10, 5),
      Receipt("2026-03-10 08:00:00", 10, 7)},
     20.0,
     120.0},
    {"an issue never takes from a later receipt",
     {Receipt("2026-01-10 08:00:00", 10, 5), Issue("2026-02-10 08:00:00", 15),
      Receipt("2026-03-10 08:00:00", 10, 7)},
     10.0,
     70.0},
    {"issues take in turn across receipts",
     {Receipt("2026-01-10 08:00:00", 10, 5), Issue("2026-01-20 08:00:00", 4),
      Receipt("2026-02-10 08:00:00", 10, 7), Issue("2026-02-20 08:00:00", 8)},
     8.0,
     56.0},
    {"movements entered out of date order are valued in date order",
     {Receipt("2026-03-10 08:00:00", 10, 7), Receipt("2026-02-10 08:00:00", 10, 5),
      Issue("2026-04-10 08:00:00", 15)},
     5.0,
     35.0},
    {"at the same moment an issue entered first takes nothing",
     {Issue("2026-03-01 10:00:00", 5), Receipt("2026-03-01 10:00:00", 10, 5)},
     10.0,
     50.0},
    {"at the same moment a receipt entered first is taken from",
     {Receipt("2026-03-01 10:00:00", 10, 5), Issue("2026-03-01 10:00:00", 5)},
     5.0,
     25.0},
    {"the same time of day on different days goes by the day",
     {Issue("2026-03-02 10:00:00", 5), Receipt("2026-03-01 10:00:00", 10, 5)},
     5.0,
     25.0},
    {"the issue's own price plays no part",
     {Receipt("2026-03-01 10:00:00", 10, 5), Issue("2026-03-02 10:00:00", 4, 999)},
     6.0,
     30.0},
    {"an opening movement stands before an issue of the same moment",
     {Issue("2026-01-01 00:00:00", 4), Opening("2026-01-01 00:00:00", 10, 5)},
     6.0,
     30.0},
};

// A worked case: 10 at 5 and 10 at 7 make 20 units worth 120, an average of 6. An issue of 5
// leaves 15 × 6 = 90. Below zero, an issue of 3 from nothing leaves −3 at no value, and a
// following receipt of 10 at 4 gives 7 units worth the receipt's full 40.
const ValuationCase PRUMER_CASES[] = {
    {"no movements", {}, 0.0, 0.0},
    {"an issue leaves at the average",
     {Receipt("2026-01-10 08:00:00", 10, 5), Receipt("2026-02-10 08:00:00", 10, 7),
      Issue("2026-03-10 08:00:00", 5)},
     15.0,
     90.0},
    {"the average stays whatever is issued",
     {Receipt("2026-01-10 08:00:00", 10, 5), Receipt("2026-02-10 08:00:00", 10, 7),
      Issue("2026-03-10 08:00:00", 15)},
     5.0,
     30.0},
    {"an issue from no stock goes below zero at no value",
     {Issue("2026-01-10 08:00:00", 3)},
     -3.0,
     0.0},
    {"a receipt after stock below zero",
     {Issue("2026-01-10 08:00:00", 3), Receipt("2026-02-10 08:00:00", 10, 4)},
     7.0,
     40.0},
    {"an issue down to exactly zero forgets the old price",
     {Receipt("2026-01-10 08:00:00", 10, 5), Issue("2026-02-10 08:00:00", 10),
      Receipt("2026-03-10 08:00:00", 4, 8)},
     4.0,
     32.0},
    {"an issue beyond the stock leaves a negative value",
     {Receipt("2026-01-10 08:00:00", 10, 5), Issue("2026-02-10 08:00:00", 15)},
     -5.0,
     -25.0},
    {"the issue's own price plays no part",
     {Receipt("2026-03-01 10:00:00", 10, 5), Issue("2026-03-02 10:00:00", 4, 999)},
     6.0,
     30.0},
    {"at the same moment an issue entered first meets no stock",
     {Issue("2026-03-01 10:00:00", 5), Receipt("2026-03-01 10:00:00", 10, 5)},
     5.0,
     50.0},
    {"at the same moment a receipt entered first",
     {Receipt("2026-03-01 10:00:00", 10, 5), Issue("2026-03-01 10:00:00", 5)},
     5.0,
     25.0},
    {"an opening movement stands before an issue of the same moment",
     {Issue("2026-01-01 00:00:00", 4), Opening("2026-01-01 00:00:00", 10, 5)},
     6.0,
     30.0},
};

// Builds on the fixture's firm(), item(), receipt(), issue(), EXPECT_STAV and openings() helpers,
// and on its model and sink.
class StockTest : public StockFixture {
protected:
    // Each case on an item of its own: the state the movement writers store, the valuation
    // of the item's movement list and the state just after the last movement agree.
    template <size_t N> void checkValuation(int ocenovani, const ValuationCase (&cases)[N]) {
        firm(2026);
        for (const ValuationCase& c : cases) {
            SCOPED_TRACE(c.name);
            // A fresh item for each case keeps movements from earlier cases out of this case's
            // valuation.
            const int z = item(ocenovani);
            for (const Pohyb& p : c.pohyby) {
                // The id it returns is accepted by addPohybzasob, which refuses an existing id, so
                // each movement gets a new row and the ids follow the case's order.
                const int id = model->getLastId("pohybzasob");
                // A −1 invoice or stocktaking reference names no row, so it is stored as none. The
                // movement belongs to item z and year 2026.
                ASSERT_TRUE(model->addPohybzasob(Pohybzasob(id, at(p.datum), "D", p.pocet, p.cena,
                                                            p.prijemka, p.pocatek, -1, z, 2026,
                                                            false, -1)));
            }
            EXPECT_STAV(z, c.pocet, c.celkem);

            // Starting at −1 rather than 0 makes the empty case fail if the call leaves its
            // outputs untouched.
            double pocet = -1.0;
            double celkem = -1.0;
            // The static overload values the movement list it is given without reading the stored
            // state, so it checks the valuation on its own.
            DbModel::getZasobaStav(ocenovani == FIFO, model->pohybyzasobByZasobaId(z), &pocet,
                                   &celkem);
            EXPECT_DOUBLE_EQ(pocet, c.pocet);
            EXPECT_DOUBLE_EQ(celkem, c.celkem);

            // A state at a moment leaves out movements of that exact moment, so the last second of
            // the year takes in every case movement dated in 2026.
            model->getZasobaStav(z, at("2026-12-31 23:59:59"), &pocet, &celkem);
            EXPECT_DOUBLE_EQ(pocet, c.pocet);
            EXPECT_DOUBLE_EQ(celkem, c.celkem);
        }
    }

    // A firm of 2024 that also has the year 2023.
    void twoYears() {
        firm(2024);
        ASSERT_TRUE(model->addObdobi(Obdobi(2023, false)));
    }

    // Returns the year's first opening movement in list order, or a default Pohybzasob, which the
    // tests treat as invalid, when the year has none.
    Pohybzasob openingOf(int zasobaid, int rok) {
        const kwPohybzasobArray pohyby = model->pohybyzasobByZasobaId(zasobaid);
        for (size_t i = 0; i < pohyby.GetCount(); ++i)
            if (pohyby[i].pocatek() && pohyby[i].obdobirok() == rok) return pohyby[i];
        return Pohybzasob();
    }

    // The ids of the item's movements in the order the list gives them.
    std::vector<int> ids(int zasobaid) {
        const kwPohybzasobArray pohyby = model->pohybyzasobByZasobaId(zasobaid);
        std::vector<int> result;
        for (size_t i = 0; i < pohyby.GetCount(); ++i)
            result.push_back(pohyby[i].id());
        return result;
    }

    // An issued invoice of 2026 with the id.
    void faktura(int id) {
        // Inserted with raw SQL so that movements can name invoice id as a reference; the
        // predkontace subquery takes any existing row.
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO faktura (id,typid,uhradaid,menaid,predkontaceid,obdobirok,cislo) VALUES "
            "(%d,1,1,1,(SELECT min(id) FROM predkontace),2026,'FV%d')",
            id, id)));
    }
};

} // namespace

// ---- valuation --------------------------------------------------------------

TEST_F(StockTest, FirstInFirstOutValuation) { checkValuation(FIFO, FIFO_CASES); }

TEST_F(StockTest, WeightedAverageValuation) { checkValuation(PRUMER, PRUMER_CASES); }

TEST_F(StockTest, ChangingTheValuationMethodRevaluesAtOnce) {
    firm();
    const int z = item(FIFO);
    receipt(z, "2026-01-10 08:00:00", 10, 5);
    receipt(z, "2026-02-10 08:00:00", 10, 7);
    // FIFO: of 10 at 5 and 10 at 7, the issue of 15 leaves 5 at 7 = 35. Averaged, 120 / 20 = 6 a
    // unit gives 5 × 6 = 30.
    issue(z, "2026-03-10 08:00:00", 15);
    EXPECT_STAV(z, 5.0, 35.0);

    // Changing the method stores the new method and revalues the stored state at once, with a
    // single CHANGE_ZASOBY announcement.
    EXPECT_TRUE(model->changeZasobaOcenovani(z, PRUMER));
    EXPECT_EQ(model->getZasoba(z).ocenovani(), PRUMER);
    EXPECT_STAV(z, 5.0, 30.0);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));

    EXPECT_TRUE(model->changeZasobaOcenovani(z, FIFO));
    EXPECT_STAV(z, 5.0, 35.0);
}

// ---- accounting years -------------------------------------------------------

TEST_F(StockTest, EachLaterYearOpensWithThePreviousYearsClosingState) {
    twoYears();
    const int fifo = item(FIFO);
    const int prumer = item(PRUMER);
    // An item with no movements at all, to show that it still gets an opening row.
    const int prazdna = item(FIFO);
    receipt(fifo, "2023-02-01 08:00:00", 10, 5);
    receipt(fifo, "2023-03-01 08:00:00", 10, 7);
    issue(fifo, "2023-04-01 08:00:00", 15);
    receipt(prumer, "2023-02-01 08:00:00", 10, 5);
    receipt(prumer, "2023-03-01 08:00:00", 10, 7);
    issue(prumer, "2023-04-01 08:00:00", 5);
    // −1 recomputes every item and creates the missing opening movements of the current year.
    ASSERT_TRUE(model->updateStavZasob(-1));

    // FIFO layers go into the new year as one layer at their average price.
    const Pohybzasob o = openingOf(fifo, 2024);
    ASSERT_TRUE(o.isValid());
    // The opening movement is dated at midnight on the first of January of the new year and has an
    // empty number and no invoice or stocktaking.
    EXPECT_EQ(o.datum(), wxDateTime(1, wxDateTime::Jan, 2024, 0, 0, 0, 0));
    EXPECT_EQ(o.cislo(), "");
    EXPECT_DOUBLE_EQ(o.pocet(), 5.0);
    EXPECT_DOUBLE_EQ(o.cenamj(), 7.0);
    EXPECT_TRUE(o.prijemka());
    EXPECT_FALSE(o.inventura());
    EXPECT_EQ(o.fakturaid(), 0);
    EXPECT_EQ(o.inventuraid(), 0);
    EXPECT_STAV(fifo, 5.0, 35.0);

    // Averaged: 20 units worth 120 less 5 leaves 15 at 6, so the opening carries 15 at a price of
    // 6.
    EXPECT_DOUBLE_EQ(openingOf(prumer, 2024).pocet(), 15.0);
    EXPECT_DOUBLE_EQ(openingOf(prumer, 2024).cenamj(), 6.0);
    EXPECT_STAV(prumer, 15.0, 90.0);

    // An item without movements is opened too, at nothing.
    EXPECT_DOUBLE_EQ(openingOf(prazdna, 2024).pocet(), 0.0);
    EXPECT_DOUBLE_EQ(openingOf(prazdna, 2024).cenamj(), 0.0);
    EXPECT_STAV(prazdna, 0.0, 0.0);

    // A second run finds everything in place.
    const int rows = model->tableRows("pohybzasob");
    ASSERT_TRUE(model->updateStavZasob(-1));
    EXPECT_EQ(model->tableRows("pohybzasob"), rows);
    for (int z : {fifo, prumer, prazdna})
        EXPECT_EQ(openings(z, 2024), 1);
    EXPECT_STAV(fifo, 5.0, 35.0);
    EXPECT_STAV(prumer, 15.0, 90.0);
    EXPECT_TRUE(sink->updates().empty()) << "the recompute announces nothing";
}

TEST_F(StockTest, EarlierYearsAreNeverCountedTwice) {
    twoYears();
    const int z = item(PRUMER);
    // The id is kept so the 2023 receipt can be deleted later to show that the opening follows.
    const int lastYear = receipt(z, "2023-05-01 08:00:00", 10, 5);
    receipt(z, "2024-03-01 08:00:00", 2, 8);

    // The stored state, the state at a moment and the plain balance all count 2023 once,
    // through the 2024 opening movement.
    EXPECT_STAV(z, 12.0, 66.0);
    // 2023 gives an opening of 10 at 5; with the 2024 receipt of 2 at 8 that makes 12 units worth
    // 50 + 16 = 66.
    double pocet = 0.0;
    double celkem = 0.0;
    model->getZasobaStav(z, at("2024-12-31 12:00:00"), &pocet, &celkem);
    EXPECT_DOUBLE_EQ(pocet, 12.0);
    EXPECT_DOUBLE_EQ(celkem, 66.0);
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2024-12-31 12:00:00")), 12.0);
    // With the item as the only one, the value of all stock at the moment equals its 66.
    EXPECT_DOUBLE_EQ(model->getZasobyStav(at("2024-12-31 12:00:00")), 66.0);

    // Around the turn of the year.
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2023-06-01 00:00:00")), 10.0);
    // At the opening's own moment the opening is left out and the 2023 receipt counts. One second
    // later the opening counts and 2023 does not. So both give 10, never 20.
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2024-01-01 00:00:00")), 10.0);
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2024-01-01 00:00:01")), 10.0);
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2024-03-01 08:00:01")), 12.0);

    // A change of this year is valued from the opening movement too.
    issue(z, "2024-04-01 08:00:00", 3);
    // Averaged from the opening: 12 units worth 66 is 5.5 a unit, and 12 − 3 = 9 gives 9 × 5.5 =
    // 49.5.
    EXPECT_STAV(z, 9.0, 49.5);

    // A change of last year reaches this year's opening at once.
    receipt(z, "2023-06-01 08:00:00", 10, 8);
    // 2023 now holds 10 at 5 and 10 at 8, so the opening becomes 20 at 130 / 20 = 6.5.
    EXPECT_DOUBLE_EQ(openingOf(z, 2024).pocet(), 20.0);
    EXPECT_DOUBLE_EQ(openingOf(z, 2024).cenamj(), 6.5);
    // 2024: 20 at 6.5 (130) plus 2 at 8 (16) is 22 units worth 146, and after the issue of 3 the
    // 19 left keep the average 146 / 22.
    EXPECT_STAV(z, 19.0, 146.0 * 19.0 / 22.0);
    ASSERT_TRUE(model->deletePohybzasob(lastYear));
    // With only the 2023 receipt of 10 at 8 left, the opening drops back to 10.
    EXPECT_DOUBLE_EQ(openingOf(z, 2024).pocet(), 10.0);

    // The movement list itself stays complete: last year's, the opening, this year's.
    EXPECT_EQ(model->pohybyzasobByZasobaId(z).GetCount(), 4u);
}

TEST_F(StockTest, AYearHasOneOpeningMovementWhateverStandsFirstInIt) {
    twoYears();
    const int z = item(FIFO);
    const int lastYear = receipt(z, "2023-05-01 10:00:00", 10, 5);
    // Without its opening movement the year's first row is an issue entered at the very
    // start of the year, with a lower id than any opening movement made later.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM pohybzasob WHERE pocatek=1"));
    // Its id is taken before any new opening row exists, so the opening movement made afterwards
    // gets a higher id.
    const int early = issue(z, "2024-01-01 00:00:00", 4);

    // Adding the issue alone brings the 2024 opening back.
    EXPECT_EQ(openings(z, 2024), 1);
    const int otevreni = openingOf(z, 2024).id();
    EXPECT_GT(otevreni, early);
    // FIFO gives 6 at 5 = 30 only if the opening of 10 at 5 is valued before the issue of 4,
    // despite its higher id.
    EXPECT_STAV(z, 6.0, 30.0);
    // The list puts the opening before the issue of the same moment, so the list order is not the
    // id order.
    EXPECT_EQ(ids(z), std::vector<int>({lastYear, otevreni, early}));

    // Two runs show that recomputing neither duplicates nor drops the opening once the first row
    // of the year is an issue.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(model->updateStavZasob(-1));
        EXPECT_EQ(openings(z, 2024), 1);
        EXPECT_STAV(z, 6.0, 30.0);
    }
}

TEST_F(StockTest, YearsAfterTheCurrentOneStayOutOfTheStoredState) {
    // The current year is 2024; 2025 is a later year.
    firm(2024);
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    const int z = item(FIFO);
    receipt(z, "2024-02-01 08:00:00", 10, 5);
    receipt(z, "2025-02-01 08:00:00", 3, 9);
    // The stored state covers only up to the current year, so the 2025 receipt of 3 at 9 is not in
    // it and 2025 gets no opening yet.
    ASSERT_TRUE(model->updateStavZasob(-1));
    EXPECT_STAV(z, 10.0, 50.0);
    EXPECT_EQ(openings(z, 2025), 0);

    // Making 2025 current opens it: 10 at 5 carried over plus 3 at 9 gives 13 units worth 50 + 27
    // = 77.
    ASSERT_TRUE(model->setCurrentRok(2025));
    EXPECT_EQ(openings(z, 2025), 1);
    EXPECT_STAV(z, 13.0, 77.0);

    // Going back to 2024 recomputes without the 2025 receipt but keeps the 2025 opening row.
    ASSERT_TRUE(model->setCurrentRok(2024));
    EXPECT_STAV(z, 10.0, 50.0);
    EXPECT_EQ(openings(z, 2025), 1);
}

TEST_F(StockTest, OpeningChangingAndDeletingYearsRefreshTheStock) {
    twoYears();
    const int z = item(FIFO);
    const int prazdna = item(PRUMER);
    // The database is closed so that rawExec writes around the model, as the comment below
    // describes.
    model->closeDatabase();
    // Written by another program: no opening movements and a stale stored state.
    rawExec({"INSERT INTO pohybzasob (id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,"
             "inventuraid,fakturaid,zasobaid,obdobirok) VALUES (1,'2023-02-01 08:00:00','P1',10,"
             "5,1,0,0,NULL,NULL,1,2023)",
             "UPDATE zasoba SET pocet=99, celkem=99"});
    // The raw row names item 1, so the test depends on the first item having id 1.
    ASSERT_EQ(z, 1);

    ASSERT_TRUE(model->openDatabase());
    sink->clear();
    // fillData makes the missing openings and recomputes the stale state, and it announces only
    // CHANGE_ALL.
    model->fillData();
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ALL}));
    EXPECT_EQ(openings(z, 2024), 1);
    // The empty averaged item also gets its 2024 opening.
    EXPECT_EQ(openings(prazdna, 2024), 1);
    EXPECT_STAV(z, 10.0, 50.0);
    EXPECT_STAV(prazdna, 0.0, 0.0);

    // Opening 2025 carries the 10 units from 2024's opening through into a 2025 opening.
    ASSERT_TRUE(model->setCurrentRok(2025));
    EXPECT_EQ(openings(z, 2025), 1);
    EXPECT_DOUBLE_EQ(openingOf(z, 2025).pocet(), 10.0);
    EXPECT_STAV(z, 10.0, 50.0);

    // Without 2023 the year 2024 comes first, and what its opening movement carried stays.
    ASSERT_TRUE(model->deleteObdobi(2023));
    // After 2023 is deleted, the item keeps only the 2024 and 2025 openings, so its 2023 receipt
    // went with the year.
    EXPECT_EQ(model->pohybyzasobByZasobaId(z).GetCount(), 2u);
    EXPECT_STAV(z, 10.0, 50.0);
    // The stale state shows whether deleting the current year refreshes the item.
    ASSERT_TRUE(model->setZasobaStav(z, 99, 99));
    // Deleting the current year moves to the newest one left: the calendar year, which every
    // open adds. It is opened and refreshed too.
    ASSERT_TRUE(model->deleteObdobi(2025));
    // 2026 matches the calendar year assumed by the comment above.
    ASSERT_EQ(model->currentRok(), 2026);
    EXPECT_EQ(openings(z, 2026), 1);
    EXPECT_STAV(z, 10.0, 50.0);
}

// ---- the state at a moment --------------------------------------------------

TEST_F(StockTest, StateAtAMomentLeavesOutTheMomentItself) {
    firm();
    const int z = item(FIFO);
    const int w = item(PRUMER);
    receipt(z, "2026-03-01 10:00:00", 10, 5);
    issue(z, "2026-03-05 12:00:00", 4);
    receipt(w, "2026-03-01 10:00:00", 2, 10);

    // The receipt at exactly 10:00:00 is left out of the state at that moment, so the stock is
    // still 0.
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2026-03-01 10:00:00")), 0.0);
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2026-03-01 10:00:01")), 10.0);
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2026-03-05 12:00:00")), 10.0);
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2026-03-05 12:00:01")), 6.0);
    double pocet = 0.0;
    double celkem = 0.0;
    // The issue at 12:00:00 is left out at its own moment, so the state is the 10 received at 5.
    model->getZasobaStav(z, at("2026-03-05 12:00:00"), &pocet, &celkem);
    EXPECT_DOUBLE_EQ(pocet, 10.0);
    EXPECT_DOUBLE_EQ(celkem, 50.0);
    EXPECT_DOUBLE_EQ(model->getZasobyStav(at("2026-03-01 10:00:00")), 0.0);
    // By the 6th, item z has 6 at 5 = 30 and item w has 2 at 10 = 20, and getZasobyStav adds the
    // values of the items.
    EXPECT_DOUBLE_EQ(model->getZasobyStav(at("2026-03-06 00:00:00")), 30.0 + 20.0);

    // The balance counts an issue beyond the stock in full; FIFO values no stock below zero.
    issue(z, "2026-04-01 08:00:00", 20);
    // stavZasobyToDate adds quantities with their signs, 10 − 4 − 20 = −14, while the FIFO
    // valuation stops at empty.
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2026-05-01 00:00:00")), -14.0);
    model->getZasobaStav(z, at("2026-05-01 00:00:00"), &pocet, &celkem);
    EXPECT_DOUBLE_EQ(pocet, 0.0);
    EXPECT_DOUBLE_EQ(celkem, 0.0);
}

TEST_F(StockTest, PurchasePriceIsThatOfTheLatestReceipt) {
    firm();
    const int z = item(FIFO);
    // With no movements the purchase price is 0.
    EXPECT_DOUBLE_EQ(model->zasobaNakupniCena(z), 0.0);
    issue(z, "2026-01-05 08:00:00", 1);
    EXPECT_DOUBLE_EQ(model->zasobaNakupniCena(z), 0.0) << "an issue has no purchase price";

    receipt(z, "2026-03-01 10:00:00", 10, 5);
    receipt(z, "2026-04-01 10:00:00", 5, 6);
    // An issue at the moment of the latest receipt, and one later, both with a price.
    move(z, "2026-04-01 10:00:00", 1, 99, false);
    move(z, "2026-05-01 10:00:00", 1, 50, false);
    // Both issues carry prices, 99 and 50, but only receipts count, so the 6 of the 1 April
    // receipt stands.
    EXPECT_DOUBLE_EQ(model->zasobaNakupniCena(z), 6.0);

    // Of two receipts at the same moment the one entered later.
    receipt(z, "2026-06-01 10:00:00", 1, 7);
    receipt(z, "2026-06-01 10:00:00", 1, 8);
    // Equal moments are decided by entry order, so the receipt entered second, at 8, counts as the
    // latest.
    EXPECT_DOUBLE_EQ(model->zasobaNakupniCena(z), 8.0);
}

// ---- movement writers -------------------------------------------------------

TEST_F(StockTest, MovementReferencesAreStoredOnlyWhenTheirRowsExist) {
    firm();
    // Invoice 7 and stocktaking 3 exist as rows; 999 names neither.
    faktura(7);
    const int z = item(FIFO);
    ASSERT_TRUE(
        model->addInventura(Inventura(3, at("2026-06-30 12:00:00"), "IV1", "", "", 1, 2026)));
    const wxDateTime d = at("2026-03-01 10:00:00");
    ASSERT_TRUE(
        model->addPohybzasob(Pohybzasob(1, d, "P", 1, 1, true, false, -1, z, 2026, false, -1)));
    // 999 as both references stores the movement with both references empty rather than failing.
    ASSERT_TRUE(
        model->addPohybzasob(Pohybzasob(2, d, "P", 1, 1, true, false, 999, z, 2026, false, 999)));
    ASSERT_TRUE(
        model->addPohybzasob(Pohybzasob(3, d, "FV7", 1, 1, false, false, 7, z, 2026, true, 3)));

    // An empty reference reads back as 0.
    EXPECT_EQ(model->getPohybzasob(1).fakturaid(), 0);
    EXPECT_EQ(model->getPohybzasob(2).fakturaid(), 0);
    EXPECT_EQ(model->getPohybzasob(2).inventuraid(), 0);
    EXPECT_EQ(model->getPohybzasobByFaktura(z, 7).id(), 3);
    EXPECT_EQ(model->getPohybzasobByInventura(z, 3).id(), 3);
    // The lookups match on the item and the reference, so other ids find nothing and return an
    // invalid movement.
    EXPECT_FALSE(model->getPohybzasobByFaktura(z, 8).isValid());
    EXPECT_FALSE(model->getPohybzasobByInventura(z, 4).isValid());
    EXPECT_FALSE(model->getPohybzasob(99).isValid());

    const Pohybzasob p = model->getPohybzasob(3);
    EXPECT_EQ(p.datum(), d);
    EXPECT_EQ(p.cislo(), "FV7");
    EXPECT_FALSE(p.prijemka());
    EXPECT_TRUE(p.inventura());
    EXPECT_EQ(p.zasobaid(), z);
    EXPECT_EQ(p.obdobirok(), 2026);
    // Closed so that rawInt reads the file itself: rows 1 and 2 hold NULL in both reference
    // columns, row 3 does not.
    model->closeDatabase();
    EXPECT_EQ(rawInt("SELECT count(*) FROM pohybzasob WHERE fakturaid IS NULL AND inventuraid "
                     "IS NULL"),
              2);
}

TEST_F(StockTest, WritersTellWhetherTheyWroteAndAnnounceTheStock) {
    firm();
    const int z = item(FIFO);
    const int m = receipt(z, "2026-03-01 10:00:00", 10, 5);

    // An existing id is never overwritten, and nothing is recomputed or announced.
    ASSERT_TRUE(model->setZasobaStav(z, 99, 99));
    EXPECT_FALSE(model->addPohybzasob(
        Pohybzasob(m, at("2026-03-02 10:00:00"), "X", 1, 1, false, false, -1, z, 2026, false, -1)));
    EXPECT_DOUBLE_EQ(model->getPohybzasob(m).pocet(), 10.0);
    EXPECT_STAV(z, 99.0, 99.0);
    EXPECT_TRUE(sink->updates().empty());

    // A missing id is never created by an edit.
    EXPECT_FALSE(model->editPohybzasob(Pohybzasob(500, at("2026-03-02 10:00:00"), "X", 1, 1, true,
                                                  false, -1, z, 2026, false, -1)));
    EXPECT_FALSE(model->hasPohybzasob(500));
    EXPECT_TRUE(sink->updates().empty());

    Pohybzasob p = model->getPohybzasob(m);
    p.setPocet(4);
    // Editing the quantity to 4 revalues the item at 4 × 5 = 20 and announces once.
    EXPECT_TRUE(model->editPohybzasob(p));
    EXPECT_STAV(z, 4.0, 20.0);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));

    sink->clear();
    // Deleting the only movement leaves the item at nothing.
    EXPECT_TRUE(model->deletePohybzasob(m));
    EXPECT_FALSE(model->hasPohybzasob(m));
    EXPECT_STAV(z, 0.0, 0.0);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));
}

TEST_F(StockTest, MovingAMovementToAnotherItemRevaluesBoth) {
    firm();
    const int a = item(FIFO);
    const int b = item(FIFO);
    const int m = receipt(a, "2026-03-01 10:00:00", 10, 5);
    receipt(b, "2026-03-02 10:00:00", 1, 3);
    Pohybzasob p = model->getPohybzasob(m);
    p.setZasobaid(b);
    // Changing the item of a movement revalues both items: a loses its 10 at 5, and b has 10 at 5
    // plus 1 at 3 = 11 worth 53.
    ASSERT_TRUE(model->editPohybzasob(p));
    EXPECT_STAV(a, 0.0, 0.0);
    EXPECT_STAV(b, 11.0, 53.0);
}

TEST_F(StockTest, DeletingAMissingMovementOrRecomputingNoItemRevaluesEveryItem) {
    firm();
    const int a = item(FIFO);
    const int b = item(PRUMER);
    receipt(a, "2026-03-01 10:00:00", 10, 5);
    receipt(b, "2026-03-01 10:00:00", 2, 4);
    ASSERT_TRUE(model->setZasobaStav(a, 99, 99));
    ASSERT_TRUE(model->setZasobaStav(b, 99, 99));
    // An id that names no movement still returns true and revalues every item from its movements,
    // replacing both stale 99s.
    EXPECT_TRUE(model->deletePohybzasob(4242));
    EXPECT_STAV(a, 10.0, 50.0);
    EXPECT_STAV(b, 2.0, 8.0);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));

    ASSERT_TRUE(model->setZasobaStav(a, 99, 99));
    // An id that names no item makes updateStavZasob recompute every item.
    EXPECT_TRUE(model->updateStavZasob(4242));
    EXPECT_STAV(a, 10.0, 50.0);
}

TEST_F(StockTest, RedatingAnInvoicesMovementsRevaluesTheItem) {
    firm();
    faktura(7);
    const int z = item(FIFO);
    receipt(z, "2026-03-01 10:00:00", 10, 5);
    // The invoice's issue gets the next free id, with price 0 and invoice 7 as its reference.
    const int id = model->getLastId("pohybzasob");
    ASSERT_TRUE(model->addPohybzasob(Pohybzasob(id, at("2026-03-05 10:00:00"), "FV7", 4, 0, false,
                                                false, 7, z, 2026, false, -1)));
    EXPECT_STAV(z, 6.0, 30.0);
    sink->clear();

    // Dated before the receipt, the invoice's issue has nothing to take.
    EXPECT_TRUE(model->editPohybzasobDatum(z, 7, at("2026-02-01 09:00:00")));
    // editPohybzasobDatum finds the movement by item and invoice and sets its date.
    EXPECT_EQ(model->getPohybzasobByFaktura(z, 7).datum(), at("2026-02-01 09:00:00"));
    // Dated before the receipt, the FIFO issue takes nothing, so all 10 at 5 remain. The redate
    // itself announces nothing.
    EXPECT_STAV(z, 10.0, 50.0);
    EXPECT_TRUE(sink->updates().empty());
}

TEST_F(StockTest, AFailedWriteLeavesMovementsAndStoredStateAsTheyWere) {
    twoYears();
    const int z = item(FIFO);
    const int m = receipt(z, "2024-03-01 10:00:00", 10, 5);

    // The wrapper refuses to bind an invalid date.
    const int id = model->getLastId("pohybzasob");
    // The invalid date makes the write fail before the row is stored, and the failure is logged.
    EXPECT_FALSE(model->addPohybzasob(
        Pohybzasob(id, wxDateTime(), "X", 1, 1, true, false, -1, z, 2024, false, -1)));
    EXPECT_FALSE(model->hasPohybzasob(id));
    EXPECT_TRUE(TestLog::contains("Chyba v addPohybzasob"));

    // When the item's state cannot be stored, the movement goes back out too.
    refuse("UPDATE OF pocet", "zasoba");
    // While the item's state cannot be stored, each writer below returns false and leaves the
    // stored rows as they were.
    EXPECT_FALSE(model->addPohybzasob(
        Pohybzasob(id, at("2024-03-02 10:00:00"), "X", 1, 1, true, false, -1, z, 2024, false, -1)));
    EXPECT_FALSE(model->hasPohybzasob(id));
    Pohybzasob p = model->getPohybzasob(m);
    p.setPocet(1);
    EXPECT_FALSE(model->editPohybzasob(p));
    EXPECT_DOUBLE_EQ(model->getPohybzasob(m).pocet(), 10.0);
    EXPECT_FALSE(model->deletePohybzasob(m));
    EXPECT_TRUE(model->hasPohybzasob(m));
    // The valuation method change and the item edit fail together, so neither the method nor the
    // name is stored.
    EXPECT_FALSE(model->changeZasobaOcenovani(z, PRUMER));
    EXPECT_EQ(model->getZasoba(z).ocenovani(), FIFO);
    Zasoba zasoba = model->getZasoba(z);
    zasoba.setOcenovani(PRUMER);
    zasoba.setNazev("Jiný");
    EXPECT_FALSE(model->editZasoba(zasoba));
    EXPECT_EQ(model->getZasoba(z).ocenovani(), FIFO);
    EXPECT_EQ(model->getZasoba(z).nazev(), wxS("Šroub"));
    // The redate fails as well, and the item's state stays 10 at 5.
    EXPECT_FALSE(model->editPohybzasobDatum(z, 7, at("2024-03-02 10:00:00")));
    EXPECT_STAV(z, 10.0, 50.0);

    // A refresh that cannot finish leaves no opening movement of the new year behind. The
    // stored value is made stale, so that the refresh has to store the item's state.
    ASSERT_TRUE(
        model->tryExecuteUpdate(wxString::Format("UPDATE zasoba SET celkem=1 WHERE id=%d", z)));
    // With the stale value the refresh must write the item, which is refused, so it fails.
    EXPECT_FALSE(model->updateStavZasob(-1));
    // The year change still returns true, but no 2025 opening row is kept.
    ASSERT_TRUE(model->setCurrentRok(2025));
    EXPECT_EQ(openings(z, 2025), 0);
}

// ---- warehouses ---------------------------------------------------------------

TEST_F(StockTest, WarehouseNamesTravelAsParameters) {
    firm();
    // The apostrophe would end a quoted SQL literal, so the name only round-trips if it is bound
    // as a parameter.
    const wxString nazev = wxS("Sklad O'Neill");
    ASSERT_TRUE(model->addSklad(Sklad(2, nazev, wxS("dílna"), PRUMER)));
    EXPECT_TRUE(model->hasSklad(nazev));
    EXPECT_FALSE(model->hasSklad(wxS("sklad o'neill"))) << "names compare case-sensitively";
    // The whole text is compared as one name, so it matches no warehouse.
    EXPECT_FALSE(model->hasSklad("x' OR '1'='1"));
    EXPECT_EQ(model->getSkladNazevById(2), nazev);
    const Sklad s = model->getSklad(2);
    EXPECT_EQ(s.popis(), wxS("dílna"));
    EXPECT_EQ(s.ocenovani(), PRUMER);

    // Editing a warehouse announces CHANGE_ZASOBY, because the item lists show warehouse names.
    ASSERT_TRUE(model->editSklad(Sklad(2, "U Karla's", "", FIFO)));
    EXPECT_EQ(model->getSkladNazevById(2), "U Karla's");
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));
}

TEST_F(StockTest, WarehouseWritersKeepToTheirIds) {
    firm();
    // Warehouse 1 already exists, so adding with that id fails and the name stays.
    EXPECT_FALSE(model->addSklad(Sklad(1, "Jiný", "", PRUMER)));
    EXPECT_EQ(model->getSkladNazevById(1), wxS("Hlavní"));
    EXPECT_FALSE(model->editSklad(Sklad(9, "Jiný", "", PRUMER)));
    EXPECT_FALSE(model->hasSklad(9));
    EXPECT_TRUE(sink->updates().empty());

    // Added out of order, the warehouses still come back sorted by id from sklady().
    ASSERT_TRUE(model->addSklad(Sklad(3, "C", "", FIFO)));
    ASSERT_TRUE(model->addSklad(Sklad(2, "B", "", FIFO)));
    EXPECT_TRUE(sink->updates().empty()) << "a new warehouse holds no stock yet";
    const kwSkladArray sklady = model->sklady();
    ASSERT_EQ(sklady.GetCount(), 3u);
    EXPECT_EQ(sklady[0].id(), 1);
    EXPECT_EQ(sklady[1].id(), 2);
    EXPECT_EQ(sklady[2].id(), 3);
    EXPECT_EQ(model->getSkladyCount(), 3);
    // firstSklad gives the lowest id, and gives an invalid Sklad once the table is empty.
    EXPECT_EQ(model->firstSklad().id(), 1);
    EXPECT_FALSE(model->getSklad(9).isValid());
    EXPECT_EQ(model->getSkladNazevById(9), "");

    // The items keep their own valuation method.
    const int z = item(FIFO);
    // Changing the warehouse's method leaves the method stored on its existing items untouched.
    ASSERT_TRUE(model->editSklad(Sklad(1, wxS("Hlavní"), "", PRUMER)));
    EXPECT_EQ(model->getSklad(1).ocenovani(), PRUMER);
    EXPECT_EQ(model->getZasoba(z).ocenovani(), FIFO);

    // Items go first, so that no warehouse is still in use when the table is emptied.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM zasoba"));
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM sklad"));
    EXPECT_FALSE(model->firstSklad().isValid());
}

TEST_F(StockTest, AWarehouseInUseIsNotDeleted) {
    firm();
    ASSERT_TRUE(model->addSklad(Sklad(2, wxS("Dílna"), "", FIFO)));
    ASSERT_TRUE(model->addSklad(Sklad(3, wxS("Sklad O'Neill"), "", FIFO)));
    ASSERT_TRUE(model->addSklad(Sklad(4, wxS("Volný"), "", FIFO)));
    Zasoba z = model->getZasoba(item(FIFO));
    z.setSkladid(2);
    ASSERT_TRUE(model->editZasoba(z));
    ASSERT_TRUE(
        model->addInventura(Inventura(1, at("2026-06-30 12:00:00"), "IV1", "", "", 3, 2026)));
    sink->clear();

    // Deletion is refused while an item or a stocktaking refers to the warehouse. Each refusal
    // adds one message naming the warehouse and what uses it.
    EXPECT_FALSE(model->deleteSklad(2));
    EXPECT_EQ(model->getZasobyCountBySkladId(2), 1);
    EXPECT_FALSE(model->deleteSklad(3)) << "a stocktaking still names it";
    EXPECT_TRUE(model->hasSklad(2));
    EXPECT_TRUE(model->hasSklad(3));
    EXPECT_EQ(sink->messages(),
              std::vector<wxString>(
                  {wxS("Nelze smazat sklad\nDílna\nprotože je použit v zásobách"),
                   wxS("Nelze smazat sklad\nSklad O'Neill\nprotože je použit v inventurách")}));

    sink->clear();
    // A warehouse that nothing uses is deleted without a message or announcement.
    EXPECT_TRUE(model->deleteSklad(4));
    EXPECT_FALSE(model->hasSklad(4));
    EXPECT_TRUE(sink->messages().empty());
    EXPECT_TRUE(sink->updates().empty());
}

// ---- stock items ------------------------------------------------------------

TEST_F(StockTest, ItemListsAndLookups) {
    firm();
    // An empty firm has no view rows.
    EXPECT_EQ(model->zasobyview().GetCount(), 0u);
    ASSERT_TRUE(model->addSklad(Sklad(2, wxS("Dílna"), "", FIFO)));
    const int z10 = item(FIFO, "Z10");
    const int z2 = item(PRUMER, "Z2");
    Zasoba z = model->getZasoba(item(FIFO, "Z1"));
    z.setSkladid(2);
    ASSERT_TRUE(model->editZasoba(z));
    receipt(z10, "2026-03-01 10:00:00", 3, 2);

    const kwZasobaArray zasoby = model->zasoby();
    ASSERT_EQ(zasoby.GetCount(), 3u);
    EXPECT_EQ(zasoby[0].cislo(), "Z1");
    // Text order puts Z10 between Z1 and Z2.
    EXPECT_EQ(zasoby[1].cislo(), "Z10") << "card numbers order as text";
    EXPECT_EQ(zasoby[2].cislo(), "Z2");
    // Z1 was moved to warehouse 2, so warehouse 1 keeps Z10 and Z2, in card number order.
    const kwZasobaArray vHlavnim = model->zasobyBySkladId(1);
    ASSERT_EQ(vHlavnim.GetCount(), 2u);
    EXPECT_EQ(vHlavnim[0].id(), z10);
    EXPECT_EQ(vHlavnim[1].id(), z2);
    EXPECT_EQ(model->getZasobyCount(), 3);
    EXPECT_EQ(model->getZasobyCountBySkladId(2), 1);

    // Each view row must match its item and show the name of the item's warehouse.
    const kwZasobaViewArray rows = model->zasobyview();
    ASSERT_EQ(rows.GetCount(), 3u);
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        SCOPED_TRACE(rows[i].cislo());
        const Zasoba zz = model->getZasoba(rows[i].id());
        EXPECT_EQ(rows[i].cislo(), zz.cislo());
        EXPECT_EQ(rows[i].nazev(), zz.nazev());
        EXPECT_DOUBLE_EQ(rows[i].pocet(), zz.pocet());
        EXPECT_DOUBLE_EQ(rows[i].celkem(), zz.celkem());
        EXPECT_EQ(rows[i].sklad(), model->getSkladNazevById(zz.skladid()));
    }
    EXPECT_FALSE(model->getZasoba(99).isValid());
    EXPECT_FALSE(model->hasZasoba(99));
}

TEST_F(StockTest, ItemWritersLeaveQuantityAndValueToTheMovements) {
    firm();
    const int z = item(FIFO);
    receipt(z, "2026-01-10 08:00:00", 10, 5);
    receipt(z, "2026-02-10 08:00:00", 10, 7);
    issue(z, "2026-03-10 08:00:00", 15);

    // An add with an existing id and an edit of a missing id both fail without writing or
    // announcing.
    EXPECT_FALSE(model->addZasoba(Zasoba(z, "X", "X", "", FIFO, "kg", 1, 1, 1, 1, true, 21)));
    EXPECT_FALSE(model->editZasoba(Zasoba(99, "X", "X", "", FIFO, "kg", 1, 1, 1, 1, true, 21)));
    EXPECT_TRUE(sink->updates().empty());
    EXPECT_EQ(model->getZasoba(z).nazev(), wxS("Šroub"));

    // The 99s given for quantity and value are not stored; the stock stays the valuation of the
    // movements, 5 at 7 = 35.
    ASSERT_TRUE(model->editZasoba(
        Zasoba(z, "Z99", wxS("Matice's"), "M6", FIFO, "kg", 99, 99, 1, 12.5, true, 21)));
    const Zasoba e = model->getZasoba(z);
    EXPECT_EQ(e.cislo(), "Z99");
    EXPECT_EQ(e.nazev(), wxS("Matice's"));
    EXPECT_EQ(e.popis(), "M6");
    EXPECT_EQ(e.mj(), "kg");
    EXPECT_DOUBLE_EQ(e.cenamj(), 12.5);
    EXPECT_TRUE(e.bezdph());
    EXPECT_EQ(e.dph(), 21);
    EXPECT_STAV(z, 5.0, 35.0);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));

    // Switching the item to the averaged method through editZasoba revalues to 5 × 6 = 30.
    ASSERT_TRUE(model->editZasoba(
        Zasoba(z, "Z99", wxS("Matice's"), "M6", PRUMER, "kg", 99, 99, 1, 12.5, true, 21)));
    EXPECT_STAV(z, 5.0, 30.0);
}

TEST_F(StockTest, DeletingAnItemTakesItsMovementsAndLines) {
    firm();
    faktura(7);
    const int z = item(FIFO);
    receipt(z, "2026-03-01 10:00:00", 10, 5);
    ASSERT_TRUE(
        model->addInventura(Inventura(1, at("2026-06-30 12:00:00"), "IV1", "", "", 1, 2026)));
    // A stocktaking line and an invoice line of the item, so deletion has references to follow.
    ASSERT_TRUE(model->addIvPolozka(IvPolozka(1, 10, 10, z, 1)));
    ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
        "INSERT INTO fapolozka (id,popis,pocet,fakturaid,zasobaid) VALUES (1,'x',1,7,%d)", z)));
    sink->clear();

    // Deleting the item removes its movements and stocktaking lines and announces CHANGE_ZASOBY.
    EXPECT_TRUE(model->deleteZasoba(z));
    EXPECT_FALSE(model->hasZasoba(z));
    EXPECT_EQ(model->pohybyzasobByZasobaId(z).GetCount(), 0u);
    EXPECT_EQ(model->ivpolozkyByInventuraId(1).GetCount(), 0u);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));

    sink->clear();
    // Deleting again, when the item is already gone, still succeeds and announces.
    EXPECT_TRUE(model->deleteZasoba(z));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));
    // The invoice line is kept with its item reference cleared, which only a raw read shows.
    model->closeDatabase();
    EXPECT_EQ(rawInt("SELECT count(*) FROM fapolozka WHERE id=1 AND zasobaid IS NULL"), 1);
}

TEST_F(StockTest, ACopyHasNoStockAndTheNextCardNumber) {
    firm();
    const int z = item(PRUMER);
    ASSERT_TRUE(model->editZasoba(
        Zasoba(z, "ZB000001", wxS("Matice"), "M6", PRUMER, "kg", 0, 0, 1, 12.5, true, 21)));
    receipt(z, "2026-03-01 10:00:00", 10, 5);
    // The next card number of the series, read before copying so that it can be compared.
    const wxString cislo = model->getCisloDokladu("ZB");
    ASSERT_FALSE(cislo.IsEmpty());

    // The copy takes every field but gets the next card number and stays empty: no quantity, value
    // or movements.
    const int kopie = model->copyZasoba(z);
    ASSERT_NE(kopie, -1);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));
    const Zasoba k = model->getZasoba(kopie);
    EXPECT_EQ(k.cislo(), cislo);
    EXPECT_EQ(k.nazev(), wxS("Matice"));
    EXPECT_EQ(k.popis(), "M6");
    EXPECT_EQ(k.ocenovani(), PRUMER);
    EXPECT_EQ(k.mj(), "kg");
    EXPECT_EQ(k.skladid(), 1);
    EXPECT_DOUBLE_EQ(k.cenamj(), 12.5);
    EXPECT_TRUE(k.bezdph());
    EXPECT_EQ(k.dph(), 21);
    EXPECT_DOUBLE_EQ(k.pocet(), 0.0);
    EXPECT_DOUBLE_EQ(k.celkem(), 0.0);
    EXPECT_EQ(model->pohybyzasobByZasobaId(kopie).GetCount(), 0u);

    // The series moves on only when the user keeps a copy.
    EXPECT_EQ(model->getZasoba(model->copyZasoba(z)).cislo(), cislo);
    // An id of no item gives −1.
    EXPECT_EQ(model->copyZasoba(99), -1);
}

TEST_F(StockTest, AnotherModelKindRunsNoStatement) {
    firm();
    const int z = item(FIFO);
    receipt(z, "2026-03-01 10:00:00", 10, 5);
    // With another model kind set, the reads below return empty, zero or invalid results.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));

    EXPECT_EQ(model->sklady().GetCount(), 0u);
    EXPECT_FALSE(model->hasSklad(1));
    EXPECT_EQ(model->zasoby().GetCount(), 0u);
    EXPECT_FALSE(model->getZasoba(z).isValid());
    EXPECT_EQ(model->pohybyzasobByZasobaId(z).GetCount(), 0u);
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(z, at("2026-12-31 00:00:00")), 0.0);
    EXPECT_DOUBLE_EQ(model->getZasobyStav(at("2026-12-31 00:00:00")), 0.0);
    EXPECT_DOUBLE_EQ(model->zasobaNakupniCena(z), 0.0);
    EXPECT_EQ(model->copyZasoba(z), -1);
    EXPECT_FALSE(model->updateStavZasob(-1));
    // deleteSklad and deletePohybzasob still return true, while the other writers return false.
    EXPECT_TRUE(model->deleteSklad(1));
    sink->clear();
    EXPECT_FALSE(model->addZasoba(Zasoba(50, "X", "X", "", FIFO, "ks", 0, 0, 1, 0, false, 0)));
    EXPECT_FALSE(model->changeZasobaOcenovani(z, PRUMER));
    EXPECT_TRUE(model->deletePohybzasob(1));
    // The three writer calls after the clear produce three CHANGE_ZASOBY announcements.
    EXPECT_EQ(sink->updates(), std::vector<int>(3, CHANGE_ZASOBY));

    // Back on SQLite, everything is as it was: warehouse 1 and movement 1 remain, item 50 was
    // never added, and the method is still FIFO.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_TRUE(model->hasSklad(1));
    EXPECT_TRUE(model->hasPohybzasob(1));
    EXPECT_FALSE(model->hasZasoba(50));
    EXPECT_EQ(model->getZasoba(z).ocenovani(), FIFO);
}
