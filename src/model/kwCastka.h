// Amounts of money. Money is a double, so a sum of amounts misses its exact figure by
// binary noise (0.1 + 0.2 - 0.3 is not 0): two amounts are the same when they differ by
// half a haléř at most, and an amount that close to 0 is none.
// An amount as a person types it and as the tax forms hold it has at most 13 digits before
// the decimal comma, written out in plain digits. An exponent ("1e308"), "nan", "inf" or a
// longer number is no amount; taken, it would be stored and printed as nonsense.
#pragma once

#include <wx/string.h>

#include <cmath>

class kwCastka {
public:
    static constexpr double HALF_HALER = 0.005;

    static bool isNula(double castka) { return std::fabs(castka) <= HALF_HALER; }
    static bool isStejna(double a, double b) { return isNula(a - b); }
    // a exceeds b by more than the noise.
    static bool isVetsi(double a, double b) { return a - b > HALF_HALER; }
    // A document is paid when its payments fall short of its total by half a haléř at most.
    static bool isUhrazeno(double celkem, double uhrazeno) { return !isVetsi(celkem, uhrazeno); }
    // A whole number of crowns: a sum of two-decimal amounts that binary fractions put a hair
    // beside a whole number (0.10 + 2.70 + 0.20) is whole.
    static bool isCelaKoruna(double castka) { return isStejna(castka, std::round(castka)); }
    // What raises the amount to the next whole crown (10.56 gives 0.44, -10.40 gives 0.40);
    // 0 for a whole amount.
    static double doKoruny(double castka) {
        return isCelaKoruna(castka) ? 0.0 : std::ceil(castka) - castka;
    }

    // Digits the forms hold before the decimal separator.
    static constexpr int MAX_CELA_MISTA = 13;

    // The number of the text: an optional sign, digits that blanks may group, and
    // decimals after a decimal comma (or the locale's separator, or a point). False, the
    // value left alone, for any other text or more than MAX_CELA_MISTA whole digits.
    static bool read(const wxString& text, double& value);
    // A value that the forms hold: finite and below 10^13 in magnitude.
    static bool fits(double value);
    // The blanks that may group the thousands of a number: a space, the no-break space
    // the program writes, the narrow no-break space of the Czech locale and the thin space.
    static bool isGroupBlank(wxUniChar c);
    // Why the text is refused, in Czech, naming it.
    static wxString refusal(const wxString& text);
};
