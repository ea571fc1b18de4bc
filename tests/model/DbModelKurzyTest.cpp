/*
 * Tests for exchange rates: daily rates found by currency code and date, uniform rates found by
 * code and year, and the fixed rate of 1 for the upper-case code "CZK". Each test starts from a
 * 2026 firm with the kurz table emptied, adds rows through add, and checks getKurz, hasKurz,
 * hasJednotnyKurz and getJednotnyKurz. Switching kwSettings' dbmodel away from DBMODEL_SQLITE
 * shows that the model then answers empty and writes nothing. Tests restore it before counting
 * rows with kurzRows.
 */
#include "model/ModelTest.h"

#include "kwSettings.h"

namespace {

wxDateTime day(int d, wxDateTime::Month m, int y) { return wxDateTime(d, m, y); }

// A firm whose rate table holds only what the test stores (the seed rates of 2005 would
// answer every look-up of a seeded currency).
class KurzyTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM kurz"));
    }

    void add(int id, const wxDateTime& datum, double hodnota, const wxString& kod,
             bool jednotny = false) {
        // ASSERT_TRUE in a void helper returns only from the helper. The calling test records the
        // failure but keeps running.
        ASSERT_TRUE(model->addKurz(Kurz(id, datum, hodnota, kod, jednotny)));
    }

    // Rows counted through the model: reopening the file would refill a table left
    // shorter than its seed rows.
    int kurzRows() {
        // Ids from 1 up to one below getLastId("kurz") are probed, and each id whose getKurz is
        // valid counts as one row.
        int rows = 0;
        for (int id = 1; id < model->getLastId("kurz"); ++id)
            rows += model->getKurz(id).isValid() ? 1 : 0;
        return rows;
    }
};

TEST_F(KurzyTest, CrownIsAlwaysOneWithoutAnyRow) {
    const wxDateTime datum = day(4, wxDateTime::May, 2026);
    // The crown comes back even with the model inactive: id 0, value 1.0, not uniform, dated 1
    // January 2005.
    for (bool active : {true, false}) {
        kwSettings::instance()->setDbmodel(active ? DBMODEL_SQLITE : static_cast<DBMODEL>(1));
        const Kurz czk = model->getKurz("CZK", datum);
        EXPECT_TRUE(czk.isValid()) << active;
        EXPECT_EQ(0, czk.id());
        EXPECT_DOUBLE_EQ(1.0, czk.hodnota());
        EXPECT_EQ("CZK", czk.kod());
        EXPECT_FALSE(czk.jednotny());
        EXPECT_EQ(day(1, wxDateTime::Jan, 2005), czk.datum());
    }
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);

    // Only the exact upper-case code is the crown; another spelling is an ordinary code.
    EXPECT_FALSE(model->getKurz("czk", datum).isValid());
    add(7, day(1, wxDateTime::May, 2026), 2.5, "czk");
    EXPECT_DOUBLE_EQ(2.5, model->getKurz("czk", datum).hodnota());
}

TEST_F(KurzyTest, DailyRateInForceIsTheLatestOnOrBeforeTheDay) {
    add(1, day(2, wxDateTime::May, 2026), 24.5, "EUR");
    add(2, day(5, wxDateTime::May, 2026), 25.0, "EUR");
    add(3, day(3, wxDateTime::May, 2026), 22.0, "USD");

    struct Case {
        int den;
        int expectedId; // -1: no rate in force
    } const cases[] = {{1, -1}, {2, 1}, {4, 1}, {5, 2}, {30, 2}};
    for (const Case& c : cases) {
        const Kurz kurz = model->getKurz("EUR", day(c.den, wxDateTime::May, 2026));
        EXPECT_EQ(c.expectedId, kurz.id()) << c.den;
        if (c.expectedId == -1) {
            EXPECT_FALSE(kurz.isValid());
            EXPECT_DOUBLE_EQ(0.0, kurz.hodnota());
        }
    }
    const Kurz kurz = model->getKurz("EUR", day(4, wxDateTime::May, 2026));
    EXPECT_DOUBLE_EQ(24.5, kurz.hodnota());
    EXPECT_EQ("EUR", kurz.kod());
    EXPECT_EQ(day(2, wxDateTime::May, 2026), kurz.datum());
    EXPECT_FALSE(kurz.jednotny());
}

TEST_F(KurzyTest, RateOfTheDayMeansExactlyThatDay) {
    add(1, day(2, wxDateTime::May, 2026), 24.5, "EUR");
    EXPECT_TRUE(model->hasKurz("EUR", day(2, wxDateTime::May, 2026)));
    EXPECT_FALSE(model->hasKurz("EUR", day(4, wxDateTime::May, 2026)));
    EXPECT_FALSE(model->hasKurz("USD", day(2, wxDateTime::May, 2026)));
    EXPECT_TRUE(model->hasKurz("EUR"));
    EXPECT_FALSE(model->hasKurz("USD"));
}

TEST_F(KurzyTest, DailyAndUniformRatesNeverAnswerForEachOther) {
    add(1, day(31, wxDateTime::Dec, 2023), 22.7, "USD", true);
    add(2, day(10, wxDateTime::Jun, 2023), 21.9, "GBP");

    // The uniform USD row is invisible to every daily lookup, even on its own date and even by its
    // id.
    EXPECT_FALSE(model->hasKurz("USD"));
    EXPECT_FALSE(model->hasKurz("USD", day(31, wxDateTime::Dec, 2023)));
    EXPECT_FALSE(model->getKurz("USD", day(1, wxDateTime::Jan, 2024)).isValid());
    EXPECT_FALSE(model->hasKurz(1));

    EXPECT_TRUE(model->hasJednotnyKurz(2023, "USD"));
    EXPECT_DOUBLE_EQ(22.7, model->getJednotnyKurz("USD", 2023));
    EXPECT_FALSE(model->hasJednotnyKurz(2024, "USD"));
    // A year without a uniform rate reads as 1.0. The same holds for GBP, which has only a daily
    // row.
    EXPECT_DOUBLE_EQ(1.0, model->getJednotnyKurz("USD", 2024));

    EXPECT_FALSE(model->hasJednotnyKurz(2023, "GBP"));
    EXPECT_DOUBLE_EQ(1.0, model->getJednotnyKurz("GBP", 2023));
    EXPECT_TRUE(model->hasKurz(2));

    // Read by id, either kind comes back whole.
    const Kurz uniform = model->getKurz(1);
    EXPECT_TRUE(uniform.jednotny());
    EXPECT_EQ(day(31, wxDateTime::Dec, 2023), uniform.datum());
    EXPECT_DOUBLE_EQ(22.7, uniform.hodnota());
    EXPECT_EQ("GBP", model->getKurz(2).kod());
    EXPECT_FALSE(model->getKurz(99).isValid());
}

TEST_F(KurzyTest, AddRefusesATakenDailyIdSilently) {
    add(1, day(2, wxDateTime::May, 2026), 24.5, "EUR");
    TestLog::clear();
    // A taken daily id is refused without any log message, and the stored rate of 24.5 stays.
    EXPECT_FALSE(model->addKurz(Kurz(1, day(3, wxDateTime::May, 2026), 99.0, "USD", false)));
    EXPECT_TRUE(TestLog::messages().empty()) << TestLog::joined();
    EXPECT_DOUBLE_EQ(24.5, model->getKurz(1).hodnota());
    EXPECT_EQ(1, kurzRows());
}

TEST_F(KurzyTest, FailedAddsWriteNothingAndSaySo) {
    add(1, day(31, wxDateTime::Dec, 2023), 22.7, "USD", true);
    struct Case {
        const char* what;
        Kurz kurz;
    } const cases[] = {
        {"invalid date", Kurz(5, wxDateTime(), 24.5, "EUR", false)},
        {"id of a uniform rate", Kurz(1, day(2, wxDateTime::May, 2026), 24.5, "EUR", false)},
    };
    for (const Case& c : cases) {
        TestLog::clear();
        EXPECT_FALSE(model->addKurz(c.kurz)) << c.what;
        EXPECT_TRUE(TestLog::contains("Chyba v addKurz")) << c.what;
        EXPECT_EQ(1, kurzRows()) << c.what;
    }
}

TEST_F(KurzyTest, CodeWithAnApostropheIsStoredAndFound) {
    // The code contains an apostrophe, and it must round-trip through every daily and uniform
    // read.
    const wxString kod = "E'R";
    add(1, day(2, wxDateTime::May, 2026), 24.5, kod);
    add(2, day(31, wxDateTime::Dec, 2025), 25.1, kod, true);
    EXPECT_TRUE(model->hasKurz(kod));
    EXPECT_TRUE(model->hasKurz(kod, day(2, wxDateTime::May, 2026)));
    EXPECT_EQ(1, model->getKurz(kod, day(3, wxDateTime::May, 2026)).id());
    EXPECT_EQ(kod, model->getKurz(1).kod());
    EXPECT_TRUE(model->hasJednotnyKurz(2025, kod));
    EXPECT_DOUBLE_EQ(25.1, model->getJednotnyKurz(kod, 2025));
    EXPECT_EQ(2, kurzRows());
}

TEST_F(KurzyTest, InactiveModelAnswersEmptyAndWritesNothing) {
    add(1, day(2, wxDateTime::May, 2026), 24.5, "EUR");
    add(2, day(31, wxDateTime::Dec, 2025), 25.1, "EUR", true);
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    // While the other back end is set, the add is refused, and every read answers invalid, false
    // or 1.0.
    EXPECT_FALSE(model->addKurz(Kurz(3, day(3, wxDateTime::May, 2026), 1.0, "USD", false)));
    EXPECT_FALSE(model->hasKurz(1));
    EXPECT_FALSE(model->getKurz(1).isValid());
    EXPECT_FALSE(model->getKurz("EUR", day(3, wxDateTime::May, 2026)).isValid());
    EXPECT_FALSE(model->hasKurz("EUR"));
    EXPECT_FALSE(model->hasKurz("EUR", day(2, wxDateTime::May, 2026)));
    EXPECT_FALSE(model->hasJednotnyKurz(2025, "EUR"));
    EXPECT_DOUBLE_EQ(1.0, model->getJednotnyKurz("EUR", 2025));
    // Back on SQLite, both rows stored before the switch are still counted.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_EQ(2, kurzRows());
}

} // namespace
