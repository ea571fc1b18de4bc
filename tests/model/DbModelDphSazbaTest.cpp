// The VAT rates of the firm database as the price computations read them.
#include "model/ModelTest.h"

#include "kwSettings.h"

class DphSazbaTest : public ModelTest {};

TEST_F(DphSazbaTest, RateIsReadById) {
    createFirm();
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO dphsazba (id,sazba,rok,zakladni) VALUES (901,21,2026,1),(902,12,2026,0)"));

    EXPECT_EQ(model->getDphSazbaValue(901), 21);
    EXPECT_EQ(model->getDphSazbaValue(902), 12);
    // id 0 is the seeded 0 % rate
    EXPECT_EQ(model->getDphSazbaValue(0), 0);

    const DphSazba zakladni = model->getDphSazba(901);
    EXPECT_EQ(zakladni.id(), 901);
    EXPECT_EQ(zakladni.sazba(), 21);
    EXPECT_EQ(zakladni.rok(), 2026);
    EXPECT_TRUE(zakladni.zakladni());
    const DphSazba snizena = model->getDphSazba(902);
    EXPECT_EQ(snizena.sazba(), 12);
    EXPECT_FALSE(snizena.zakladni());
}

TEST_F(DphSazbaTest, UnknownIdGivesTheDefaultRowOrThrowsForTheValue) {
    createFirm();
    const DphSazba none = model->getDphSazba(12345);
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.sazba(), 0);
    // A price must not silently lose its VAT share to a missing rate.
    EXPECT_THROW(model->getDphSazbaValue(12345), wxSQLite3Exception);
}

TEST_F(DphSazbaTest, InactiveModelAnswersZero) {
    createFirm();
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_EQ(model->getDphSazbaValue(0), 0);
    EXPECT_EQ(model->getDphSazbaValue(12345), 0);
    EXPECT_FALSE(model->getDphSazba(0).isValid());
}

namespace {

// The rates as "21z,12,0": the value, "z" for the basic rate.
wxString layout(const kwDphSazbaArray& sazby) {
    wxString text;
    for (size_t i = 0; i < sazby.GetCount(); ++i) {
        if (i > 0) text += ",";
        text += wxString::Format("%d%s", sazby[i].sazba(), sazby[i].zakladni() ? "z" : "");
    }
    return text;
}

} // namespace

// The seed lists rates up to 2025; a later year keeps working with the rates
// of the latest year that has some.
TEST_F(DphSazbaTest, RatesOfTheCurrentYearHighestFirstThenZero) {
    createFirm(2024);
    struct Case {
        int rok;
        const char* expected;
        int rokRadku; // year of the rows listed before the 0 % entry
    };
    const Case cases[] = {
        {2005, "19z,5,0", 2005},     {2012, "20z,14,0", 2012}, {2015, "21z,15,10,0", 2015},
        {2023, "21z,15,10,0", 2023}, {2024, "21z,12,0", 2024}, {2025, "21z,12,0", 2025},
        {2026, "21z,12,0", 2025},    {2031, "21z,12,0", 2025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rok);
        ASSERT_TRUE(model->setCurrentRok(c.rok));
        const kwDphSazbaArray sazby = model->dphsazby();
        EXPECT_EQ(layout(sazby), c.expected);
        ASSERT_FALSE(sazby.IsEmpty());
        for (size_t i = 0; i + 1 < sazby.GetCount(); ++i)
            EXPECT_EQ(sazby[i].rok(), c.rokRadku);
        const DphSazba& nula = sazby.Last();
        EXPECT_EQ(nula.id(), 0);
        EXPECT_EQ(nula.rok(), -1);
    }
}

TEST_F(DphSazbaTest, YearBeforeAnyRatesHasNone) {
    createFirm(2004);
    EXPECT_TRUE(model->dphsazby().IsEmpty());
    EXPECT_EQ(model->prvniSnizenaSazba(-1), 0);
    EXPECT_EQ(model->druhaSnizenaSazba(-1), 0);
    EXPECT_EQ(model->getDphSazbaId(0), 0);
    EXPECT_THROW(model->zakladniSazba(-1), wxSQLite3Exception);
    EXPECT_THROW(model->getDphSazbaId(21), wxSQLite3Exception);
}

TEST_F(DphSazbaTest, BasicAndReducedRatesOfAYear) {
    createFirm(2024);
    struct Case {
        int rok;
        int zakladni;
        int prvni;
        int druha;
    };
    const Case cases[] = {
        {2005, 19, 5, 5},   {2012, 20, 14, 14}, {2015, 21, 15, 10}, {2023, 21, 15, 10},
        {2024, 21, 12, 12}, {2025, 21, 12, 12}, {2026, 21, 12, 12}, {2040, 21, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rok);
        EXPECT_EQ(model->zakladniSazba(c.rok), c.zakladni);
        EXPECT_EQ(model->prvniSnizenaSazba(c.rok), c.prvni);
        EXPECT_EQ(model->druhaSnizenaSazba(c.rok), c.druha);
    }
    EXPECT_EQ(model->prvniSnizenaSazba(2004), 0);
    EXPECT_EQ(model->druhaSnizenaSazba(2004), 0);

    // -1 is the current year.
    ASSERT_TRUE(model->setCurrentRok(2023));
    EXPECT_EQ(model->zakladniSazba(-1), 21);
    EXPECT_EQ(model->prvniSnizenaSazba(-1), 15);
    EXPECT_EQ(model->druhaSnizenaSazba(-1), 10);
    ASSERT_TRUE(model->setCurrentRok(2027));
    EXPECT_EQ(model->zakladniSazba(-1), 21);
    EXPECT_EQ(model->prvniSnizenaSazba(-1), 12);
}

TEST_F(DphSazbaTest, RateIdIsTheCurrentYearsRow) {
    createFirm(2023);
    const kwDphSazbaArray sazby2023 = model->dphsazby();
    ASSERT_EQ(layout(sazby2023), "21z,15,10,0");
    EXPECT_EQ(model->getDphSazbaId(21), sazby2023[0].id());
    EXPECT_EQ(model->getDphSazbaId(10), sazby2023[2].id());
    EXPECT_EQ(model->getDphSazbaId(0), 0);

    ASSERT_TRUE(model->setCurrentRok(2024));
    const int id21 = model->getDphSazbaId(21);
    EXPECT_NE(id21, sazby2023[0].id());
    EXPECT_EQ(model->getDphSazba(id21).rok(), 2024);
    // 2024 has no 15 % rate.
    EXPECT_THROW(model->getDphSazbaId(15), wxSQLite3Exception);

    // A year after the seed: the rows of 2025, so that a new line of 2026 gets a rate
    // that the year's VAT documents then find.
    ASSERT_TRUE(model->setCurrentRok(2026));
    const DphSazba zakladni = model->getDphSazba(model->getDphSazbaId(21));
    EXPECT_EQ(zakladni.rok(), 2025);
    EXPECT_EQ(zakladni.sazba(), 21);
    EXPECT_EQ(model->getDphSazba(model->getDphSazbaId(12)).rok(), 2025);
}

// Rates added for a later year are used from that year on.
TEST_F(DphSazbaTest, LatestEarlierYearWithRowsStandsIn) {
    createFirm(2027);
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (23,2027,1),(13,2027,0),(5,2027,0)"));
    EXPECT_EQ(layout(model->dphsazby()), "23z,13,5,0");
    EXPECT_EQ(model->zakladniSazba(2029), 23);
    EXPECT_EQ(model->druhaSnizenaSazba(2030), 5);
    // Years before it keep their own rows.
    EXPECT_EQ(model->zakladniSazba(2026), 21);
    EXPECT_EQ(model->prvniSnizenaSazba(2026), 12);
    ASSERT_TRUE(model->setCurrentRok(2028));
    EXPECT_EQ(model->getDphSazba(model->getDphSazbaId(13)).rok(), 2027);
}

TEST_F(DphSazbaTest, ZeroRateRowExistsForEveryYear) {
    createFirm(2024);
    EXPECT_TRUE(model->hasDphSazba(0));
    EXPECT_FALSE(model->hasDphSazba(12345));
    const DphSazba nula = model->getDphSazba(0);
    EXPECT_TRUE(nula.isValid());
    EXPECT_EQ(nula.sazba(), 0);
    EXPECT_EQ(nula.rok(), 0);
    EXPECT_FALSE(nula.zakladni());
}

TEST_F(DphSazbaTest, InactiveModelHasNoRates) {
    createFirm(2024);
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->dphsazby().IsEmpty());
    EXPECT_FALSE(model->hasDphSazba(0));
    EXPECT_EQ(model->getDphSazbaId(21), 0);
    EXPECT_EQ(model->zakladniSazba(-1), 0);
    EXPECT_EQ(model->prvniSnizenaSazba(-1), 0);
    EXPECT_EQ(model->druhaSnizenaSazba(-1), 0);
}
