// An amount as a person types it and as the tax forms hold it: at most 13 digits before
// the decimal comma, written out in plain digits. An exponent ("1e308"), "nan", "inf" or
// a longer number is no amount; taken, it would be stored and printed as nonsense.
#pragma once

#include <wx/string.h>

class kwCastka {
public:
    // Digits the forms hold before the decimal separator.
    static constexpr int MAX_CELA_MISTA = 13;

    // The number of the text: an optional sign, digits that blanks may group, and
    // decimals after a decimal comma (or the locale's separator, or a point). False, the
    // value left alone, for any other text or more than MAX_CELA_MISTA whole digits.
    static bool read(const wxString& text, double& value);
    // A value that the forms hold: finite and below 10^13 in magnitude.
    static bool fits(double value);
    // Why the text is refused, in Czech, naming it.
    static wxString refusal(const wxString& text);
};
