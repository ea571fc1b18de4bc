// Stocktakings: the counting of one warehouse, its lines with the book and the
// counted quantity, the adjustment movements that carry the differences, and
// the day before which counted stock no longer changes.
#include "model/StockFixture.h"

#include "kwSettings.h"

#include <cmath>
#include <vector>

namespace {

// Passed as the kind of an item to item() and as the last argument of Sklad; these two are the
// only kinds the tests use.
const int FIFO = 0;
const int PRUMER = 1;

// Adds to StockFixture the two writers a stocktaking needs: a header row, and a counted line
// together with its adjustment movement. Each test calls firm() before using them.
class InventuraTest : public StockFixture {
protected:
    // Writes a header under the id that getLastId reports and numbers it "IV" plus that id, so
    // tests can rebuild the number with wxString::Format. The warehouse defaults to 1 and the year
    // to 2026. The id is returned even if the add failed, because EXPECT_TRUE does not stop the
    // test.
    int inventura(const char* datum, int skladid = 1, int rok = 2026) {
        const int id = model->getLastId("inventura");
        EXPECT_TRUE(model->addInventura(Inventura(id, at(datum), wxString::Format("IV%d", id),
                                                  wxS("Roční"), wxS("Jan O'Neill"), skladid, rok)));
        return id;
    }

    // What the stocktaking dialog writes for an item: the line with the book quantity at the
    // stocktaking's moment and the counted one, and the difference as an adjustment movement
    // at the book's average price.
    void count(int inventuraid, int zasobaid, double zjisteno) {
        const Inventura inv = model->getInventura(inventuraid);
        // getZasobaStav fills both values through the pointers; both start at zero.
        double evidovano = 0.0;
        double hodnota = 0.0;
        model->getZasobaStav(zasobaid, inv.datum(), &evidovano, &hodnota);
        ASSERT_TRUE(model->addIvPolozka(
            IvPolozka(model->getLastId("ivpolozka"), evidovano, zjisteno, zasobaid, inventuraid)));
        // For item a in the first test, the book is 8 pieces worth 40 and the count is 7, so
        // rozdil is -1 and cena is 40 / 8 = 5. The movement is then an issue of 1 at 5, which
        // leaves 7 worth 35.
        const double rozdil = zjisteno - evidovano;
        // An item with no book quantity gets price 0 instead of a division by zero, so its
        // adjustment carries no price.
        const double cena = evidovano == 0.0 ? 0.0 : hodnota / evidovano;
        // The sign of the difference picks the direction: a zero or positive difference sets the
        // receipt flag to true and a shortage sets it to false, while the quantity is always the
        // absolute value. The last two arguments set the flag read back as inventura() and link
        // the movement to the stocktaking. getPohybzasobByInventura and
        // deletePohybyzasobByInventuraId find the movement through that link.
        ASSERT_TRUE(model->addPohybzasob(Pohybzasob(
            model->getLastId("pohybzasob"), inv.datum(), inv.cislo(), std::fabs(rozdil), cena,
            rozdil >= 0.0, false, -1, zasobaid, inv.obdobirok(), true, inventuraid)));
        // The sink is cleared so each test sees only the notices of the call it checks, not those
        // from writing the adjustment.
        sink->clear();
    }

    // Gives midnight of the given day, which is the form the last-stocktaking-date getters return:
    // a stocktaking at 12:00 on 30 June compares equal to day(30, Jun, 2026).
    static wxDateTime day(int d, wxDateTime::Month m, int y) { return wxDateTime(d, m, y); }
};

} // namespace

// Item a is bought as 10 at 5 and 2 are issued, so its book is 8 worth 40. Item b is bought as 4
// at 10, so its book is 4 worth 40. Counting 7 and 5 gives a shortage of 1 on a and a surplus of 1
// on b.
TEST_F(InventuraTest, AStocktakingRecordsItsDifferencesAsAdjustments) {
    firm();
    const int a = item(FIFO);
    const int b = item(PRUMER);
    receipt(a, "2026-03-01 10:00:00", 10, 5);
    issue(a, "2026-04-01 10:00:00", 2);
    receipt(b, "2026-03-01 10:00:00", 4, 10);

    const int inv = inventura("2026-06-30 12:00:00");
    count(inv, a, 7);
    count(inv, b, 5);

    // The checks by position rely on the lines coming back as a, then b, the order in which count
    // wrote them.
    const kwIvPolozkaArray lines = model->ivpolozkyByInventuraId(inv);
    ASSERT_EQ(lines.GetCount(), 2u);
    EXPECT_EQ(lines[0].zasobaid(), a);
    EXPECT_DOUBLE_EQ(lines[0].evidovano(), 8.0);
    EXPECT_DOUBLE_EQ(lines[0].zjisteno(), 7.0);
    EXPECT_EQ(lines[1].zasobaid(), b);
    EXPECT_DOUBLE_EQ(lines[1].evidovano(), 4.0);
    EXPECT_DOUBLE_EQ(lines[1].zjisteno(), 5.0);

    const Pohybzasob manko = model->getPohybzasobByInventura(a, inv);
    EXPECT_TRUE(manko.inventura());
    EXPECT_FALSE(manko.prijemka());
    EXPECT_DOUBLE_EQ(manko.pocet(), 1.0);
    // The surplus on b is valued at its book price of 40 / 4 = 10, giving 5 pieces worth 50.
    EXPECT_TRUE(model->getPohybzasobByInventura(b, inv).prijemka());
    EXPECT_STAV(a, 7.0, 35.0);
    EXPECT_STAV(b, 5.0, 50.0);
    EXPECT_EQ(model->getInventuraLastDateForSklad(1), day(30, wxDateTime::Jun, 2026));
    // Item a has a line in this stocktaking, so its date is the same day as the warehouse's.
    EXPECT_EQ(model->getInventuraLastDateForZasoba(a), day(30, wxDateTime::Jun, 2026));

    // Deleting it takes its lines and adjustments, and the items lose the differences.
    EXPECT_TRUE(model->deleteInventura(inv));
    // Every deleteInventura sends two CHANGE_ZASOBY notices, whatever it removes. A later test
    // shows an empty stocktaking and a missing id each give two as well.
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY, CHANGE_ZASOBY}));
    EXPECT_FALSE(model->getInventura(inv).isValid());
    EXPECT_EQ(model->ivpolozkyByInventuraId(inv).GetCount(), 0u);
    EXPECT_FALSE(model->getPohybzasobByInventura(a, inv).isValid());
    EXPECT_FALSE(model->getPohybzasobByInventura(b, inv).isValid());
    EXPECT_STAV(a, 8.0, 40.0);
    EXPECT_STAV(b, 4.0, 40.0);
    // With no stocktaking left in warehouse 1, the date falls back to 1 January of the current
    // year, 2026.
    EXPECT_EQ(model->getInventuraLastDateForSklad(1), day(1, wxDateTime::Jan, 2026));
}

// inventury() lists only the current year's stocktakings, so the 2025 one is left out of the list.
// getInventura, getInventuraCisloById and hasInventura still find it by id.
TEST_F(InventuraTest, TheListHoldsTheCurrentYearLookupsEveryYear) {
    firm();
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    EXPECT_EQ(model->inventury().GetCount(), 0u);
    const int loni = inventura("2025-12-31 12:00:00", 1, 2025);
    const int letos = inventura("2026-06-30 12:00:00");

    const kwInventuraArray list = model->inventury();
    ASSERT_EQ(list.GetCount(), 1u);
    const Inventura& i = list[0];
    EXPECT_EQ(i.id(), letos);
    EXPECT_EQ(i.datum(), at("2026-06-30 12:00:00"));
    // The description holds a non-ASCII character and the performer's name an apostrophe; both
    // must come back unchanged.
    EXPECT_EQ(i.cislo(), wxString::Format("IV%d", letos));
    EXPECT_EQ(i.popis(), wxS("Roční"));
    EXPECT_EQ(i.provedl(), wxS("Jan O'Neill"));
    EXPECT_EQ(i.skladid(), 1);
    EXPECT_EQ(i.obdobirok(), 2026);

    EXPECT_EQ(model->getInventura(loni).obdobirok(), 2025);
    EXPECT_EQ(model->getInventuraCisloById(loni), wxString::Format("IV%d", loni));
    // An unknown id gives an empty number and an invalid record, not an error.
    EXPECT_EQ(model->getInventuraCisloById(99), "");
    EXPECT_FALSE(model->getInventura(99).isValid());
    EXPECT_TRUE(model->hasInventura(loni));
}

TEST_F(InventuraTest, TheLatestStocktakingDay) {
    firm();
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    ASSERT_TRUE(model->addSklad(Sklad(2, wxS("Dílna"), "", FIFO)));
    const int a = item(FIFO);
    const int b = item(FIFO);
    // Before any stocktaking, both getters return midnight on 1 January of the current year, even
    // though 2025 exists as a year too.
    const wxDateTime newYear(1, wxDateTime::Jan, 2026, 0, 0, 0, 0);
    EXPECT_EQ(model->getInventuraLastDateForSklad(1), newYear);
    EXPECT_EQ(model->getInventuraLastDateForZasoba(a), newYear);

    const int march = inventura("2026-03-10 14:30:00");
    const int may = inventura("2026-05-02 09:15:00");
    // Neither another warehouse nor another year counts.
    inventura("2026-11-20 10:00:00", 2);
    const int lastYear = inventura("2025-12-31 10:00:00", 1, 2025);
    // Warehouse 1 reports 2 May, the later of its two 2026 stocktakings. The November one belongs
    // to warehouse 2, and the 2025 one lies in another year.
    EXPECT_EQ(model->getInventuraLastDateForSklad(1), day(2, wxDateTime::May, 2026));
    EXPECT_EQ(model->getInventuraLastDateForSklad(2), day(20, wxDateTime::Nov, 2026));

    // An item counts only the stocktakings that have a line for it.
    ASSERT_TRUE(model->addIvPolozka(IvPolozka(1, 0, 0, a, march)));
    ASSERT_TRUE(model->addIvPolozka(IvPolozka(2, 0, 0, b, may)));
    ASSERT_TRUE(model->addIvPolozka(IvPolozka(3, 0, 0, a, lastYear)));
    // Item a has lines in March and in 2025. The 2025 line does not count, so a reports March even
    // though a May stocktaking exists for b.
    EXPECT_EQ(model->getInventuraLastDateForZasoba(a), day(10, wxDateTime::Mar, 2026));
    EXPECT_EQ(model->getInventuraLastDateForZasoba(b), day(2, wxDateTime::May, 2026));
}

TEST_F(InventuraTest, WritersKeepToTheirIdsAndReferences) {
    firm();
    const int a = item(FIFO);
    const int inv = inventura("2026-06-30 12:00:00");

    // The id is already taken, so the add fails and the stored number stays as it was.
    EXPECT_FALSE(
        model->addInventura(Inventura(inv, at("2026-07-01 12:00:00"), "X", "X", "X", 1, 2026)));
    EXPECT_EQ(model->getInventuraCisloById(inv), wxString::Format("IV%d", inv));
    // Editing an id that does not exist returns false and creates nothing.
    EXPECT_FALSE(
        model->editInventura(Inventura(99, at("2026-07-01 12:00:00"), "X", "", "", 1, 2026)));
    EXPECT_FALSE(model->hasInventura(99));

    // Number, description and performer all contain apostrophes and must round-trip through the
    // edit.
    ASSERT_TRUE(model->editInventura(Inventura(inv, at("2026-07-01 08:00:00"), "IV'2",
                                               wxS("Opravná"), wxS("Věra D'Arc"), 1, 2026)));
    const Inventura e = model->getInventura(inv);
    EXPECT_EQ(e.datum(), at("2026-07-01 08:00:00"));
    EXPECT_EQ(e.cislo(), "IV'2");
    EXPECT_EQ(e.popis(), wxS("Opravná"));
    EXPECT_EQ(e.provedl(), wxS("Věra D'Arc"));

    // A line needs its stocktaking and its item; such a refusal is no error.
    TestLog::clear();
    // Item 99 and stocktaking 99 do not exist. Each add returns false without writing the error
    // text, and line id 1 stays free, as the next add shows.
    EXPECT_FALSE(model->addIvPolozka(IvPolozka(1, 1, 1, 99, inv)));
    EXPECT_FALSE(model->addIvPolozka(IvPolozka(1, 1, 1, a, 99)));
    EXPECT_FALSE(model->hasIvPolozka(1));
    EXPECT_FALSE(TestLog::contains("Chyba v addIvPolozka"));
    ASSERT_TRUE(model->addIvPolozka(IvPolozka(1, 3, 2, a, inv)));
    EXPECT_FALSE(model->addIvPolozka(IvPolozka(1, 9, 9, a, inv)));
    EXPECT_FALSE(model->editIvPolozka(IvPolozka(2, 9, 9, a, inv)));
    EXPECT_FALSE(model->editIvPolozka(IvPolozka(1, 9, 9, 99, inv)));
    ASSERT_TRUE(model->editIvPolozka(IvPolozka(1, 4, 5, a, inv)));
    const kwIvPolozkaArray lines = model->ivpolozkyByInventuraId(inv);
    ASSERT_EQ(lines.GetCount(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].evidovano(), 4.0);
    EXPECT_DOUBLE_EQ(lines[0].zjisteno(), 5.0);
    EXPECT_TRUE(sink->updates().empty()) << "these writers announce nothing";

    // Failures of the database are told and logged.
    EXPECT_FALSE(model->addInventura(Inventura(50, wxDateTime(), "X", "", "", 1, 2026)));
    EXPECT_TRUE(TestLog::contains("Chyba v addInventura"));
    // Warehouse 9 does not exist; the add fails and no row 51 is left behind.
    EXPECT_FALSE(
        model->addInventura(Inventura(51, at("2026-07-01 12:00:00"), "X", "", "", 9, 2026)))
        << "no such warehouse";
    EXPECT_FALSE(model->hasInventura(50));
    EXPECT_FALSE(model->hasInventura(51));
}

TEST_F(InventuraTest, DeletingTheAdjustmentsSaysWhetherThereWereAny) {
    firm();
    const int a = item(FIFO);
    receipt(a, "2026-03-01 10:00:00", 10, 5);
    // bez gets no lines or adjustments. s gets a shortage of 4 at 5 (book 10 worth 50, counted 6),
    // which leaves 6 worth 30.
    const int bez = inventura("2026-05-30 12:00:00");
    const int s = inventura("2026-06-30 12:00:00");
    count(s, a, 6);
    EXPECT_STAV(a, 6.0, 30.0);

    // Returns false because nothing was deleted, yet it still sends one CHANGE_ZASOBY notice.
    EXPECT_FALSE(model->deletePohybyzasobByInventuraId(bez));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));
    sink->clear();
    // Removing the adjustment of s restores the book of 10 worth 50.
    EXPECT_TRUE(model->deletePohybyzasobByInventuraId(s));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ZASOBY}));
    EXPECT_STAV(a, 10.0, 50.0);
    EXPECT_EQ(model->ivpolozkyByInventuraId(s).GetCount(), 1u) << "the lines stay";

    sink->clear();
    // deleteInventura returns true both for the empty stocktaking and for 4242, which never
    // existed. Each call sends two notices, hence four.
    EXPECT_TRUE(model->deleteInventura(bez));
    EXPECT_TRUE(model->deleteInventura(4242));
    EXPECT_EQ(sink->updates(), std::vector<int>(4, CHANGE_ZASOBY));
}

TEST_F(InventuraTest, AFailedDeleteLeavesTheStocktakingWhole) {
    firm();
    const int a = item(FIFO);
    receipt(a, "2026-03-01 10:00:00", 10, 5);
    const int inv = inventura("2026-06-30 12:00:00");
    count(inv, a, 6);
    // The fixture's refuse targets DELETE on the stocktaking table. The checks show that the
    // failed delete leaves no partial result: the header, the adjustment and the counted stock of
    // 6 worth 30 all remain.
    refuse("DELETE", "inventura");

    EXPECT_FALSE(model->deleteInventura(inv));
    EXPECT_TRUE(model->hasInventura(inv));
    EXPECT_TRUE(model->getPohybzasobByInventura(a, inv).isValid());
    EXPECT_STAV(a, 6.0, 30.0);
}

TEST_F(InventuraTest, DeletingAYearDeletesItsStocktakings) {
    firm();
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    const int a = item(FIFO);
    // 10 at 5 are received in 2025 and 8 are counted, so a shortage of 2 at 5 leaves 8 worth 40.
    receipt(a, "2025-03-01 10:00:00", 10, 5, 2025);
    const int inv = inventura("2025-12-31 12:00:00", 1, 2025);
    count(inv, a, 8);

    ASSERT_TRUE(model->deleteObdobi(2025));
    EXPECT_FALSE(model->hasInventura(inv));
    EXPECT_EQ(model->ivpolozkyByInventuraId(inv).GetCount(), 0u);
    // What the stocktaking left was carried into 2026, which now comes first and keeps it.
    EXPECT_STAV(a, 8.0, 40.0);
}

TEST_F(InventuraTest, AnotherModelKindRunsNoStatement) {
    firm();
    const int inv = inventura("2026-06-30 12:00:00");
    // Switches the shared settings to model kind 1. Under it the readers return empty lists,
    // invalid records, empty numbers or the default date, and the add fails. The delete calls
    // still return as shown and send three notices in all.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));

    EXPECT_EQ(model->inventury().GetCount(), 0u);
    EXPECT_FALSE(model->getInventura(inv).isValid());
    EXPECT_EQ(model->getInventuraCisloById(inv), "");
    EXPECT_EQ(model->getInventuraLastDateForSklad(1), day(1, wxDateTime::Jan, 2026));
    EXPECT_FALSE(
        model->addInventura(Inventura(60, at("2026-07-01 12:00:00"), "X", "", "", 1, 2026)));
    sink->clear();
    EXPECT_FALSE(model->deletePohybyzasobByInventuraId(inv));
    EXPECT_TRUE(model->deleteInventura(inv));
    EXPECT_EQ(sink->updates(), std::vector<int>(3, CHANGE_ZASOBY));

    // The settings are a singleton shared by every test, so DBMODEL_SQLITE is restored. Reading
    // again shows the stocktaking is still stored and row 60 was never written.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_TRUE(model->hasInventura(inv));
    EXPECT_FALSE(model->hasInventura(60));
}
