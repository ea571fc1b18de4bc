/*
 * Tests three model helpers: the day an accounting period treats as today under a pinned clock,
 * the unit price without VAT, and amounts written out in Czech words. Tests that expect no model
 * skip when DbModel::instance() exists, because an open model would change their answers. The VAT
 * price test instead builds its own SQLite database with rates of its own, under a SettingsGuard.
 * It removes the file before and after, so every run starts empty.
 */
#include "support/TestSupport.h"
#include "support/SettingsGuard.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "model/DbModel.h"
#include "model/kwModelUtils.h"

#include <wx/numformatter.h>

#include <memory>

// Without a model, todayForObdobi returns the date part of the pinned clock, including on either
// side of a year end. The EXPECTs do not abort the test, so unpin is always reached.
TEST(kwModelUtilsDates, TodayForObdobiWithoutModelIsToday) {
    if (DbModel::instance()) GTEST_SKIP() << "a model is open; its accounting year decides";
    const wxDateTime moments[] = {
        wxDateTime(17, wxDateTime::May, 2024, 10, 30),
        wxDateTime(31, wxDateTime::Dec, 2024, 23, 59, 59),
        wxDateTime(1, wxDateTime::Jan, 2025, 0, 0, 1),
    };
    for (const wxDateTime& moment : moments) {
        SCOPED_TRACE(moment.FormatISOCombined().utf8_string());
        kwClock::pin(moment);
        EXPECT_EQ(kwModelUtils::todayForObdobi(), moment.GetDateOnly());
    }
    kwClock::unpin();
}

// ---- unit price without VAT -------------------------------------------------------

TEST(kwModelUtilsNumbers, CenamjWithoutModelOrForPriceWithoutVat) {
    // Without a model the price comes back unchanged whether or not it includes VAT, so the rate
    // id 5 has no effect.
    if (DbModel::instance()) GTEST_SKIP() << "a model is open";
    const wxDateTime datum(15, wxDateTime::Mar, 2026);
    EXPECT_DOUBLE_EQ(kwModelUtils::cenamj(100, true, 5, datum), 100);
    EXPECT_DOUBLE_EQ(kwModelUtils::cenamj(100, false, 5, datum), 100);
}

// The VAT in a price is taken out as the line's own VAT is: by the share r / (100 + r) rounded
// to four places for VAT dates up to 31 March 2019, by the exact share from 1 April 2019 (and
// without a date). Either way the price without VAT and that VAT make the price again.
TEST(kwModelUtilsNumbers, CenamjTakesOutTheVatByTheRuleOfTheVatDate) {
    if (DbModel::instance()) GTEST_SKIP() << "a model is open";
    SettingsGuard guard;
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    kwSettings::instance()->setDbname("kwutils-cenamj.db");
    const wxString path = testDataDir() + "/kwutils-cenamj.db";
    // Removing the file first makes newDatabase start from an empty database rather than one left
    // by an earlier run.
    wxRemoveFile(path);
    auto model = std::make_unique<DbModel>(nullptr);
    ASSERT_TRUE(model->newDatabase());
    // Rates for 2026 under ids 901–905, with 21 % as the basic rate. The cases pass these ids
    // together with the percentages they stand for.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO dphsazba (id,sazba,rok,zakladni) VALUES (901,21,2026,1),(902,15,2026,0),"
        "(903,10,2026,0),(904,12,2026,0),(905,0,2026,0)"));
    const wxDateTime koeficient(31, wxDateTime::Mar, 2019);
    const wxDateTime presne(1, wxDateTime::Apr, 2019);
    const wxDateTime letos(15, wxDateTime::Mar, 2026);

    // A price, whether it already excludes VAT, the rate by id and by percentage, the VAT date,
    // and the expected unit price.
    struct Case {
        double cena;
        bool bezDph;
        int sazbaId;
        int sazba;
        wxDateTime datum;
        double expected;
    } const cases[] = {
        {10000, false, 901, 21, koeficient, 8264.00}, // 21/121 = 0.17355 -> 0.1736
        {10000, false, 901, 21, presne, 10000.0 * 100 / 121},
        {10000, false, 901, 21, letos, 10000.0 * 100 / 121},
        {10000, false, 902, 15, koeficient, 8696.00}, // 15/115 = 0.13043 -> 0.1304
        {10000, false, 902, 15, presne, 10000.0 * 100 / 115},
        {10000, false, 903, 10, koeficient, 9091.00}, // 10/110 = 0.09091 -> 0.0909
        {10000, false, 903, 10, letos, 10000.0 * 100 / 110},
        {10000, false, 904, 12, koeficient, 8929.00}, // 12/112 = 0.10714 -> 0.1071
        {10000, false, 904, 12, letos, 10000.0 * 100 / 112},
        {10000, false, 905, 0, letos, 10000},
        {121, false, 901, 21, koeficient, 99.9944}, // the share is rounded, not the price
        {121, false, 901, 21, letos, 100},
        {-100, false, 901, 21, letos, -100.0 * 100 / 121},
        {10000, false, 901, 21, wxDateTime(), 10000.0 * 100 / 121},
        {100, true, 901, 21, koeficient, 100},
        {100, true, 901, 21, letos, 100},
        {0, false, 901, 21, letos, 0},
    };
    // Worked example with the rounded share: 10000 × 0.1736 = 1736, leaving 8264. For 121 the same
    // share gives 21.0056, leaving 99.9944. With the exact share, 121 × 100 / 121 = 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.cena << " / " << c.sazba << " % / "
                     << (c.datum.IsValid() ? c.datum.FormatISODate().utf8_string() : "no date"));
        const double cenamj = kwModelUtils::cenamj(c.cena, c.bezDph, c.sazbaId, c.datum);
        EXPECT_NEAR(cenamj, c.expected, 1e-9);
        if (!c.bezDph) {
            // Whichever rule applies, the unit price plus the VAT dphZCastky takes out of the
            // price must give the price back.
            EXPECT_NEAR(cenamj + DbModel::dphZCastky(c.cena, c.sazba, c.datum), c.cena, 1e-9);
        }
    }
    // The database is closed before its file is removed.
    model->closeDatabase();
    model.reset();
    wxRemoveFile(path);
}

// The words are written solid, without spaces. A non-zero fraction is kept after the separator,
// while a zero one is dropped. "0,50" still gives "nula". The minus sign is dropped, but amounts
// outside the words' range, here −100000 and 1000000, come back as digits. An empty string gives
// an empty string.
TEST(kwModelUtilsSlovy, AmountsInWords) {
    // The amounts as the Czech locale writes them; the comma stands for whatever separator
    // the current locale uses, as the callers format with it.
    struct Case {
        const char* castka;
        const wchar_t* slovy;
    } const cases[] = {
        {"0,00", L"nula"},
        {"0,50", L"nula"},
        {"1,00", L"jedna"},
        {"2,00", L"dvě"},
        {"10,00", L"deset"},
        {"11,00", L"jedenáct"},
        {"19,00", L"devatenáct"},
        {"21,00", L"dvacetjedna"},
        {"40,00", L"čtyřicet"},
        {"100,00", L"jednosto"},
        {"110,00", L"jednostodeset"},
        {"205,00", L"dvěstěpět"},
        {"1000,00", L"jedentisíc"},
        {"2000,00", L"dvatisíce"},
        {"4000,00", L"čtyřitisíce"},
        {"5000,00", L"pěttisíc"},
        {"10000,00", L"desettisíc"},
        {"12005,00", L"dvanácttisícpět"},
        {"20000,00", L"dvacettisíc"},
        {"23000,00", L"dvacettřitisíce"},
        {"100000,00", L"jednostotisíc"},
        {"999999,00", L"devětsetdevadesátdevěttisícdevětsetdevadesátdevět"},
        {"1234,50", L"jedentisícdvěstětřicetčtyři,50"},
        {"15,05", L"patnáct,05"},
        {"-15,00", L"patnáct"},
        {"-1,00", L"jedna"},
        {"-100000,00", L"-100000"},
        {"1000000,00", L"1000000"},
        {"", L""},
    };
    // Putting the locale's separator into both the input and the expected text lets the same table
    // pass under any locale.
    const wxString separator(wxNumberFormatter::GetDecimalSeparator());
    for (const Case& c : cases) {
        wxString castka(c.castka);
        wxString expected(c.slovy);
        castka.Replace(",", separator);
        expected.Replace(",", separator);
        EXPECT_EQ(expected, kwModelUtils::slovy(castka)) << c.castka;
    }
}

// The expected texts use the separator wxNumberFormatter reports. For 500 with two decimals the
// zero fraction is dropped, leaving only the words.
TEST(kwModelUtilsSlovy, FormattedAmountOfTheCurrentLocale) {
    EXPECT_EQ(wxS("jedentisícdvěstětřicetčtyři") +
                  wxString(wxNumberFormatter::GetDecimalSeparator()) + "56",
              kwModelUtils::slovy(wxString::FromDouble(1234.56, 2)));
    EXPECT_EQ(wxS("pětset"), kwModelUtils::slovy(wxString::FromDouble(500, 2)));
}
