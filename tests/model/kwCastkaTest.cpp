// The half-haléř rule of amounts: every comparison of money, the paid test and the rounding to
// whole crowns, on sums that binary fractions put a hair beside their figure.
#include "model/kwCastka.h"

#include <gtest/gtest.h>

namespace {

// One comparison case: the two amounts and what isStejna and isVetsi are expected to answer for
// them.
struct Porovnani {
    const char* what;
    double a;
    double b;
    bool stejna;
    bool vetsi;
};

} // namespace

TEST(kwCastkaRule, ComparesAmountsWithinHalfAHaler) {
    // The boundary is half a haléř, 0.005. For example, 100.004 against 100.0 differs by 0.004 and
    // counts as equal, while 100.006 differs by 0.006 and counts as greater. "A haléř less"
    // expects false from isVetsi because the check is one-sided: it asks only whether a is above
    // b.
    const Porovnani cases[] = {
        {"binary noise", 0.1 + 0.2, 0.3, true, false},
        {"noise of a large sum", 1234567.1 + 0.2, 1234567.3, true, false},
        {"under half a haléř", 100.004, 100.0, true, false},
        {"a haléř more", 100.01, 100.0, false, true},
        {"a haléř less", 99.99, 100.0, false, false},
        {"six thousandths more", 100.006, 100.0, false, true},
        {"negative amounts", -10.001, -10.0, true, false},
    };
    for (const Porovnani& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kwCastka::isStejna(c.a, c.b), c.stejna);
        // Swapping the arguments must give the same answer, so the tolerance is symmetric.
        EXPECT_EQ(kwCastka::isStejna(c.b, c.a), c.stejna);
        EXPECT_EQ(kwCastka::isVetsi(c.a, c.b), c.vetsi);
        // isNula on the difference must agree with isStejna, so both helpers share the half-haléř
        // tolerance.
        EXPECT_EQ(kwCastka::isNula(c.a - c.b), c.stejna);
    }
}

// Overpaying counts as paid. A shortfall of 0.004 still counts as paid, but one of 0.01 does not.
// A total of 0.004 with nothing paid is paid, because the whole total is under half a haléř.
TEST(kwCastkaRule, ADocumentIsPaidWhenPaymentsFallShortByHalfAHalerAtMost) {
    const struct {
        double celkem;
        double uhrazeno;
        bool uhrazeno_;
    } cases[] = {
        {300.0, 300.0, true},   {300.0, 299.996, true}, {300.0, 299.99, false},
        {0.3, 0.1 + 0.2, true}, {300.0, 0.0, false},    {300.0, 310.0, true},
        {-50.0, -50.0, true},   {0.0, 0.0, true},       {0.004, 0.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.celkem << " paid " << c.uhrazeno);
        EXPECT_EQ(kwCastka::isUhrazeno(c.celkem, c.uhrazeno), c.uhrazeno_);
    }
}

// doKoruny is what must be added to reach the whole crown above. For example, 10.56 needs 0.44,
// and 7.006 needs 0.994. For −10.40 it adds 0.40, reaching −10.0, so negative amounts also move
// upward. Amounts within half a haléř of a whole crown, such as 10 ± 1e-9 or 7.004, count as whole
// and need 0.
TEST(kwCastkaRule, RoundsUpToTheNextWholeCrown) {
    const struct {
        const char* what;
        double castka;
        bool cela;
        double doKoruny;
    } cases[] = {
        {"whole", 121.0, true, 0.0},
        {"whole within noise", 0.10 + 2.70 + 0.20, true, 0.0},
        {"a hair above whole", 10.0 + 1e-9, true, 0.0},
        {"a hair below whole", 10.0 - 1e-9, true, 0.0},
        {"haléře", 10.56, false, 0.44},
        {"one haléř above", 10.01, false, 0.99},
        {"negative", -10.40, false, 0.40},
        {"under half a haléř", 7.004, true, 0.0},
        {"over half a haléř", 7.006, false, 0.994},
        {"zero", 0.0, true, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kwCastka::isCelaKoruna(c.castka), c.cela);
        EXPECT_NEAR(kwCastka::doKoruny(c.castka), c.doKoruny, 1e-9);
        // The rounding brings the amount to a whole crown.
        EXPECT_TRUE(kwCastka::isCelaKoruna(c.castka + kwCastka::doKoruny(c.castka)));
    }
}
