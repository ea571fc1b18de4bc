/*
 * Turns typed text into an amount and checks that an amount fits the forms. read trims the text
 * and rebuilds it as a C-locale number (sign, digits, a point, decimals) while it counts the whole
 * digits. It then converts that number with ToCDouble and passes the result through fits. refusal
 * words the message for text that read turns down.
 */
#include "model/kwCastka.h"

#include <wx/numformatter.h>

#include <cmath>
#include <string>

namespace {

// 10^13: the first value with fourteen whole digits.
const double HRANICE = 1e13;

bool isDigit(wxUniChar c) { return c >= '0' && c <= '9'; }

bool isDecimalSeparator(wxUniChar c) {
    return c == ',' || c == '.' || c == wxNumberFormatter::GetDecimalSeparator();
}

} // namespace

bool kwCastka::read(const wxString& text, double& value) {
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    // The number in C-locale form, blanks gone: "-1234.5".
    std::string number;
    size_t i = 0;
    // A plus sign is accepted but not copied, so "+5" becomes "5".
    if (i < trimmed.length() && (trimmed[i] == '-' || trimmed[i] == '+')) {
        if (trimmed[i] == '-') number += '-';
        ++i;
    }
    int whole = 0;
    bool significant = false;
    bool digits = false;
    for (; i < trimmed.length() && !isDecimalSeparator(trimmed[i]); ++i) {
        const wxUniChar c = trimmed[i];
        // A grouping blank counts only after the first digit: "1 234" reads as 1234, but "- 5" is
        // refused at the blank.
        if (isGroupBlank(c) && digits) continue;
        if (!isDigit(c)) return false;
        digits = true;
        // Leading zeros hold no place.
        significant = significant || c != '0';
        // "0012345" counts 5 whole digits; a 14th significant digit fails here, before any
        // conversion.
        if (significant && ++whole > MAX_CELA_MISTA) return false;
        number += static_cast<char>(c.GetValue());
    }
    if (i < trimmed.length()) {
        number += '.';
        for (++i; i < trimmed.length(); ++i) {
            // Decimals take no grouping blanks, and a second separator is refused: "1.234,5" fails
            // at the comma.
            if (!isDigit(trimmed[i])) return false;
            digits = true;
            number += static_cast<char>(trimmed[i].GetValue());
        }
    }
    if (!digits) return false;
    double read = 0;
    // fits checks the converted value again, because decimals can round a 13-digit number up to
    // 10^13.
    if (!wxString(number).ToCDouble(&read) || !fits(read)) return false;
    value = read;
    return true;
}

bool kwCastka::isGroupBlank(wxUniChar c) {
    return c == ' ' || c == 0x00A0 || c == 0x202F || c == 0x2009;
}

bool kwCastka::fits(double value) { return std::isfinite(value) && std::fabs(value) < HRANICE; }

wxString kwCastka::refusal(const wxString& text) {
    return wxString::Format(wxS("Číslo „%s“ nelze přijmout.\nZadejte nejvýše %d číslic před "
                                "desetinnou čárkou, bez exponentu, např. 1 234 567,89."),
                            wxString(text).Trim(true).Trim(false), MAX_CELA_MISTA);
}
