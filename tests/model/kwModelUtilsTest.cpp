#include "support/TestSupport.h"
#include "support/SettingsGuard.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "model/DbModel.h"
#include "model/kwModelUtils.h"

#include <wx/numformatter.h>

#include <memory>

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
    if (DbModel::instance()) GTEST_SKIP() << "a model is open";
    EXPECT_DOUBLE_EQ(kwModelUtils::cenamj(100, true, 5), 100);
    EXPECT_DOUBLE_EQ(kwModelUtils::cenamj(100, false, 5), 100);
}

TEST(kwModelUtilsNumbers, CenamjTakesTheVatShareRoundedToFourPlaces) {
    if (DbModel::instance()) GTEST_SKIP() << "a model is open";
    SettingsGuard guard;
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    kwSettings::instance()->setDbname("kwutils-cenamj.db");
    const wxString path = testDataDir() + "/kwutils-cenamj.db";
    wxRemoveFile(path);
    auto model = std::make_unique<DbModel>(nullptr);
    ASSERT_TRUE(model->newDatabase());
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO dphsazba (id,sazba,rok,zakladni) VALUES (901,21,2026,1),(902,12,2026,0),"
        "(903,15,2026,0),(904,0,2026,0)"));

    struct Case {
        double cena;
        bool bezDph;
        int sazbaId;
        double expected;
    } cases[] = {
        {100, false, 901, 82.64}, // 21/121 = 0.17355 -> 0.1736
        {100, false, 902, 89.29}, // 12/112 = 0.10714 -> 0.1071
        {100, false, 903, 86.96}, // 15/115 = 0.13043 -> 0.1304
        {100, false, 904, 100},
        {121, false, 901, 99.9944}, // the share is rounded, not the
                                    // price
        {-100, false, 901, -82.64},
        {100, true, 901, 100},
        {0, false, 901, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cena << " / " << c.sazbaId);
        EXPECT_NEAR(kwModelUtils::cenamj(c.cena, c.bezDph, c.sazbaId), c.expected, 1e-9);
    }
    model->closeDatabase();
    model.reset();
    wxRemoveFile(path);
}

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
    const wxString separator(wxNumberFormatter::GetDecimalSeparator());
    for (const Case& c : cases) {
        wxString castka(c.castka);
        wxString expected(c.slovy);
        castka.Replace(",", separator);
        expected.Replace(",", separator);
        EXPECT_EQ(expected, kwModelUtils::slovy(castka)) << c.castka;
    }
}

TEST(kwModelUtilsSlovy, FormattedAmountOfTheCurrentLocale) {
    EXPECT_EQ(wxS("jedentisícdvěstětřicetčtyři") +
                  wxString(wxNumberFormatter::GetDecimalSeparator()) + "56",
              kwModelUtils::slovy(wxString::FromDouble(1234.56, 2)));
    EXPECT_EQ(wxS("pětset"), kwModelUtils::slovy(wxString::FromDouble(500, 2)));
}
