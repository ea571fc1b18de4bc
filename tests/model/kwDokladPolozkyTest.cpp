// The sums of a document's lines, its rounding line and the comparison of stock quantities,
// without a window.
#include "model/ModelTest.h"
#include "model/kwCastka.h"
#include "model/kwDokladPolozky.h"

#include <vector>

namespace {

// A line given by its total including VAT.
struct Radek {
    double celkem;
    // The VAT percentage of the line: 0, 12 or 21.
    int sazba;
};

// createFirm(2025) gives the model a firm whose VAT rates the lines refer to by id.
class DokladPolozkyTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2025);
    }

    // Each line has quantity 1 and a unit price equal to its total. Its VAT is taken out of the
    // total by the share r / (100 + r): for example, 121 at 21 % carries 21. Ids count up from 10.
    kwFaPolozkaArray polozky(const std::vector<Radek>& radky) {
        kwFaPolozkaArray result;
        int id = 10;
        for (const Radek& r : radky) {
            const double dph = r.celkem * r.sazba / (100.0 + r.sazba);
            result.Add(FaPolozka(id++, wxS("Zboží"), wxS("ks"), 1.0, r.celkem,
                                 model->getDphSazbaId(r.sazba), dph, r.celkem, false, 1, -1, -1,
                                 false));
        }
        return result;
    }
};

} // namespace

// The totals are 121 + 112 + 0.1 + 0.2 = 233.3, and the VAT is 21 + 12. Empty arrays sum to
// exactly 0.
TEST_F(DokladPolozkyTest, SumsAddTheTotalsAndTheVatOfTheLines) {
    const kwFaPolozkaArray lines = polozky({{121.0, 21}, {112.0, 12}, {0.1, 0}, {0.2, 0}});
    EXPECT_NEAR(kwDokladPolozky::sumCelkem(lines), 233.3, 1e-9);
    EXPECT_NEAR(kwDokladPolozky::sumDph(lines), 21.0 + 12.0, 1e-9);
    EXPECT_EQ(kwDokladPolozky::sumCelkem(kwFaPolozkaArray()), 0.0);
    EXPECT_EQ(kwDokladPolozky::sumDph(kwFaPolozkaArray()), 0.0);
}

// Worked cases. For the non-payer, 100.40 + 20.10 = 120.50, which needs 0.50. For the payer's two
// lines, 233.60 needs 0.40. For self-declared VAT, 121.484 at 21 % holds 21.084 of VAT, leaving a
// base of 100.40, so 0.60 is added to the base. For the whole base, 121 at 21 % leaves a base of
// 100, which needs nothing.
TEST_F(DokladPolozkyTest, TheRoundingLineRaisesWhatIsOwedToTheNextCrown) {
    const wxDateTime duzp(10, wxDateTime::Mar, 2025);
    struct Pripad {
        const char* what;
        std::vector<Radek> radky;
        bool platce;
        bool hotove;
        bool dphPriznana; // the firm declares the VAT of the lines itself (reverse charge)
        kwDokladPolozky::Zaokrouhleni vysledek;
        double castka; // what the line adds to what is owed
        // The rate the line bears; -1 for a line without VAT (a non-payer's).
        int sazba;
    };
    const Pripad cases[] = {
        {"non-payer",
         {{100.40, 0}, {20.10, 0}},
         false,
         false,
         false,
         kwDokladPolozky::ZAOKROUHLENI_RADEK,
         0.50,
         -1},
        {"whole within noise",
         {{0.10, 0}, {2.70, 0}, {0.20, 0}},
         false,
         false,
         false,
         kwDokladPolozky::ZAOKROUHLENI_NENI_POTREBA,
         0.0,
         -1},
        {"payer's transfer bears the highest rate of the lines",
         {{112.30, 12}, {121.30, 21}},
         true,
         false,
         false,
         kwDokladPolozky::ZAOKROUHLENI_RADEK,
         0.40,
         21},
        {"payer's transfer of lines at the reduced rate",
         {{112.30, 12}},
         true,
         false,
         false,
         kwDokladPolozky::ZAOKROUHLENI_RADEK,
         0.70,
         12},
        {"payer's transfer without rated lines takes the basic rate",
         {{99.25, 0}},
         true,
         false,
         false,
         kwDokladPolozky::ZAOKROUHLENI_RADEK,
         0.75,
         21},
        {"payer's cash payment is rounded without VAT",
         {{121.30, 21}},
         true,
         true,
         false,
         kwDokladPolozky::ZAOKROUHLENI_RADEK,
         0.70,
         0},
        {"negative total",
         {{-10.40, 0}},
         false,
         false,
         false,
         kwDokladPolozky::ZAOKROUHLENI_RADEK,
         0.40,
         -1},
        // The supplier is owed 100,40 of a total of 121,484: the base is rounded.
        {"self-declared VAT on a transfer: the base, the VAT on top",
         {{121.484, 21}},
         true,
         false,
         true,
         kwDokladPolozky::ZAOKROUHLENI_RADEK,
         0.60,
         21},
        {"self-declared VAT paid in cash: the base without VAT",
         {{121.484, 21}},
         true,
         true,
         true,
         kwDokladPolozky::ZAOKROUHLENI_RADEK,
         0.60,
         0},
        {"self-declared VAT on a base already whole",
         {{121.0, 21}},
         true,
         false,
         true,
         kwDokladPolozky::ZAOKROUHLENI_NENI_POTREBA,
         0.0,
         -1},
    };
    for (const Pripad& c : cases) {
        SCOPED_TRACE(c.what);
        FaPolozka radek;
        const kwFaPolozkaArray lines = polozky(c.radky);
        // The VAT kind is looked up by its code, with one code for the self-declared cases and
        // another for the rest.
        const int druh = model->getDphDruhIdByZkratka(c.dphPriznana ? "R10,11-4" : "R40,41");
        EXPECT_EQ(kwDokladPolozky::zaokrouhleni(lines, c.platce, c.hotove, druh, duzp, radek),
                  c.vysledek);
        // Even when no rounding is needed, the routine fills radek as a rounding line. Its price
        // and total are then 0.
        EXPECT_TRUE(radek.zaokrouhleni());
        EXPECT_NEAR(radek.cenamj(), c.castka, 1e-9);
        // With self-declared VAT the line's VAT sits on top of its amount, so only the total minus
        // that VAT equals the rounding amount.
        EXPECT_NEAR(radek.celkem() - (c.dphPriznana ? radek.dph() : 0.0), c.castka, 1e-9);
        // The rate and whole-crown checks apply only when a line is actually produced.
        if (c.vysledek != kwDokladPolozky::ZAOKROUHLENI_RADEK) continue;
        if (c.sazba < 0) {
            EXPECT_TRUE(radek.bezdph());
            EXPECT_EQ(radek.dph(), 0.0);
        } else if (c.dphPriznana) {
            EXPECT_TRUE(radek.bezdph());
            EXPECT_EQ(radek.sazbaid(), model->getDphSazbaId(c.sazba));
            // Self-declared VAT is computed on top of the base at the full rate: 0.60 × 21 / 100 =
            // 0.126.
            EXPECT_NEAR(radek.dph(), c.castka * c.sazba / 100.0, 1e-12);
        } else {
            EXPECT_FALSE(radek.bezdph());
            EXPECT_EQ(radek.sazbaid(), model->getDphSazbaId(c.sazba));
            // Otherwise the VAT is taken out of the rounding amount by the same rule as any
            // line's, and that rule depends on the DUZP date.
            EXPECT_NEAR(radek.dph(), DbModel::dphZCastky(c.castka, c.sazba, duzp), 1e-12);
        }
        // The line makes what the partner is owed whole.
        kwFaPolozkaArray all = lines;
        all.Add(radek);
        // What is owed is the sum of the totals, minus all VAT when it is self-declared, because
        // the supplier is then owed only the base.
        const double owed =
            kwDokladPolozky::sumCelkem(all) - (c.dphPriznana ? kwDokladPolozky::sumDph(all) : 0.0);
        EXPECT_TRUE(kwCastka::isCelaKoruna(owed)) << owed;
    }
}

// The earlier rounding line of 0.25 is left out of the sum. The new amount is therefore 0.60,
// which makes 100.40 whole, not 0.35.
TEST_F(DokladPolozkyTest, TheRoundingLineKeepsTheIdOfTheOldOneAndLeavesItOutOfTheSum) {
    kwFaPolozkaArray lines = polozky({{100.40, 0}});
    lines.Add(FaPolozka(7, wxS("Zaokrouhlení"), wxEmptyString, 1.0, 0.25, 0, 0.0, 0.25, true, 1, -1,
                        -1, true));
    FaPolozka radek;
    EXPECT_EQ(kwDokladPolozky::zaokrouhleni(lines, false, false, -1, wxDateTime(), radek),
              kwDokladPolozky::ZAOKROUHLENI_RADEK);
    EXPECT_EQ(radek.id(), 7);
    EXPECT_NEAR(radek.celkem(), 0.60, 1e-9);

    // Without one, the line takes the next free id.
    EXPECT_EQ(kwDokladPolozky::zaokrouhleni(polozky({{100.40, 0}}), false, false, -1, wxDateTime(),
                                            radek),
              kwDokladPolozky::ZAOKROUHLENI_RADEK);
    // The id is the one the model reports as the last id of the fapolozka table.
    EXPECT_EQ(radek.id(), model->getLastId("fapolozka"));
}

// After every basic rate is deleted, a payer's transfer whose lines carry no rate has no rate to
// give the rounding line. It is refused with ZAOKROUHLENI_BEZ_SAZBY.
TEST_F(DokladPolozkyTest, APayersTransferWithoutABasicRateIsNotRounded) {
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM dphsazba WHERE zakladni=1"));
    FaPolozka radek;
    EXPECT_EQ(kwDokladPolozky::zaokrouhleni(polozky({{99.25, 0}}), true, false, -1,
                                            wxDateTime(10, wxDateTime::Mar, 2025), radek),
              kwDokladPolozky::ZAOKROUHLENI_BEZ_SAZBY);
    // A cash payment needs no rate.
    EXPECT_EQ(kwDokladPolozky::zaokrouhleni(polozky({{99.25, 0}}), true, true, -1,
                                            wxDateTime(10, wxDateTime::Mar, 2025), radek),
              kwDokladPolozky::ZAOKROUHLENI_RADEK);
}

// The tolerance is far finer than a thousandth: 3.001 against 3.0 already differs, while
// differences of 1e-13, or the noise of 100000.1 + 0.2, do not. vetsiMnozstvi is one-sided: it is
// true only when the issue exceeds the stock level.
TEST(kwDokladPolozkyMnozstvi, QuantitiesCompareWithinTheirRoundingError) {
    const struct {
        const char* what;
        double pocet;
        double stav;
        bool stejne;
        bool vetsi;
    } cases[] = {
        {"equal", 3.0, 3.0, true, false},
        {"a sum of typed decimals", 0.3, 0.1 + 0.2, true, false},
        {"a level a hair below the issue", 3.0, 3.0 - 1e-13, true, false},
        {"a large level a hair below", 100000.3, 100000.1 + 0.2, true, false},
        {"a thousandth more", 3.001, 3.0, false, true},
        {"less", 2.5, 3.0, false, false},
        {"zero of nothing", 0.0, 0.0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kwDokladPolozky::stejneMnozstvi(c.pocet, c.stav), c.stejne);
        EXPECT_EQ(kwDokladPolozky::stejneMnozstvi(c.stav, c.pocet), c.stejne);
        EXPECT_EQ(kwDokladPolozky::vetsiMnozstvi(c.pocet, c.stav), c.vetsi);
    }
}

// Both quantities appear with three decimal places, with the stock level first and the requested
// issue second.
TEST(kwDokladPolozkyMnozstvi, TheRefusalNamesBothQuantities) {
    EXPECT_EQ(kwDokladPolozky::nizsiStav(3.0, 3.5),
              wxS("Stav zásoby 3,000 na skladě je nižší než požadovaný výdej 3,500"));
}
