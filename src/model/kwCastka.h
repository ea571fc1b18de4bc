// Comparisons of amounts of money. Money is a double, so a sum of amounts misses its exact
// figure by binary noise (0.1 + 0.2 - 0.3 is not 0): two amounts are the same when they
// differ by half a haléř at most, and an amount that close to 0 is none.
#pragma once

#include <cmath>

class kwCastka {
public:
    static constexpr double HALF_HALER = 0.005;

    static bool isNula(double castka) { return std::fabs(castka) <= HALF_HALER; }
    static bool isStejna(double a, double b) { return isNula(a - b); }
    // a exceeds b by more than the noise.
    static bool isVetsi(double a, double b) { return a - b > HALF_HALER; }
};
