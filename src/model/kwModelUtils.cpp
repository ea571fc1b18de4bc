/*
 * Small model helpers. One gives a date inside the open accounting year, one strips VAT from a
 * unit price, and one spells the whole-crown part of an amount in Czech words. The last reads the
 * whole part digit by digit from the right, using lookup tables for ones, tens, teens, hundreds
 * and thousands.
 */
#include "model/kwModelUtils.h"

#include "kwClock.h"
#include "model/DbModel.h"
#include "model/kwCastka.h"

#include <wx/numformatter.h>

// Without an open model, rok is today's year, so today is returned.
wxDateTime kwModelUtils::todayForObdobi() {
    const wxDateTime today = kwClock::today();
    const DbModel* model = DbModel::instance();
    const int rok = model ? model->currentRok() : today.GetYear();
    if (today.GetYear() == rok) return today;
    // Working in another year gives that year's last day. For example, with rok 2023 during 2024
    // the result is 31.12.2023.
    return wxDateTime(31, wxDateTime::Dec, rok);
}

// With bezDph the price already excludes VAT and is returned as it is. Otherwise the VAT contained
// in the price, at the rate of sazbaId, is subtracted. Without a model the rate is 0.
double kwModelUtils::cenamj(double cena, bool bezDph, int sazbaId, const wxDateTime& datumDph) {
    if (bezDph) return cena;
    DbModel* model = DbModel::instance();
    const int sazba = model ? model->getDphSazbaValue(sazbaId) : 0;
    return cena - DbModel::dphZCastky(cena, sazba, datumDph);
}

// ---- amount in words ------------------------------------------------------------

namespace {

// Index 0 is the word of "0", 9 of "9"; an empty word means the digit is not spoken.
const wchar_t* const JEDNOTKY[] = {L"",    L"jedna", L"dvě",  L"tři", L"čtyři",
                                   L"pět", L"šest",  L"sedm", L"osm", L"devět"};
// Index 0 is silent, so a zero hundreds digit adds no word.
const wchar_t* const STOVKY[] = {L"",       L"jednosto", L"dvěstě",  L"třista", L"čtyřista",
                                 L"pětset", L"šestset",  L"sedmset", L"osmset", L"devětset"};
// Index 0 is the bare "tisíc", so that a number such as 10 000 still ends in the thousands word
// when the teen rule does not replace it.
const wchar_t* const TISICE[] = {L"tisíc",       L"jedentisíc", L"dvatisíce", L"třitisíce",
                                 L"čtyřitisíce", L"pěttisíc",   L"šesttisíc", L"sedmtisíc",
                                 L"osmtisíc",    L"devěttisíc"};
// Index 1 is empty because a "1" in the tens place is handled by tensWord as a teen.
const wchar_t* const DESITKY[] = {L"",        L"",        L"dvacet",    L"třicet",   L"čtyřicet",
                                  L"padesát", L"šedesát", L"sedmdesát", L"osmdesát", L"devadesát"};
// Indexed by the units digit: NACTKY[5] is "patnáct" for "15".
const wchar_t* const NACTKY[] = {L"deset",   L"jedenáct", L"dvanáct",  L"třináct", L"čtrnáct",
                                 L"patnáct", L"šestnáct", L"sedmnáct", L"osmnáct", L"devatenáct"};

// The digit's value, or -1 for any other character.
int digitOf(wxUniChar c) {
    // Signs and grouping characters give -1, which wordOf turns into no word.
    return c >= '0' && c <= '9' ? static_cast<int>(c.GetValue() - '0') : -1;
}

wxString wordOf(const wchar_t* const table[], wxUniChar c) {
    const int digit = digitOf(c);
    return digit < 0 ? wxString() : wxString(table[digit]);
}

// Positions 2 and 5: a "1" makes a teen of the character to its right and silences that
// character's own word.
wxString tensWord(wxUniChar tens, wxUniChar right, wxString& rightWord, const wxString& suffix) {
    if (tens == '1') {
        const int digit = digitOf(right);
        if (digit < 0) return wxString();
        rightWord.clear();
        return wxString(NACTKY[digit]) + suffix;
    }
    return wordOf(DESITKY, tens);
}

} // namespace

// Example for "1234,50" with separator ",": the words are "jedentisíc", "dvěstě", "třicet" and
// "čtyři", concatenated with no spaces and followed by ",50".
wxString kwModelUtils::slovy(const wxString& castka) {
    // A text that is no amount of the forms ("1e308", "nan", twenty digits) has no words.
    double value = 0;
    if (castka.IsEmpty() || !kwCastka::read(castka, value)) return wxString();
    const wxString separator(wxNumberFormatter::GetDecimalSeparator());
    // The last separator splits the text, so any grouping characters stay in the whole part.
    const int at = castka.rfind(separator);
    const wxString cele = at == wxNOT_FOUND ? wxString() : castka.Left(at);
    const wxString zlomek = at == wxNOT_FOUND ? castka : castka.Mid(at + separator.length());
    // More than six characters in the whole part go past the hundred-thousands position, so the
    // digits themselves are returned.
    if (cele.length() > 6) return cele;
    if (cele == "0") return wxS("nula");

    // Position p (1 = units) is the p-th character from the right.
    const size_t n = cele.length();
    auto has = [n](size_t p) { return p <= n; };
    auto ch = [&cele, n](size_t p) { return cele[n - p]; };
    wxString words[7];
    if (has(1)) words[1] = wordOf(JEDNOTKY, ch(1));
    // For "15", this clears words[1] ("pět") and yields "patnáct".
    if (has(2)) words[2] = tensWord(ch(2), ch(1), words[1], wxString());
    if (has(3)) words[3] = wordOf(STOVKY, ch(3));
    if (has(4)) words[4] = wordOf(TISICE, ch(4));
    // For "12000", this clears words[4] ("dvatisíce") and yields "dvanácttisíc".
    if (has(5)) words[5] = tensWord(ch(5), ch(4), words[4], wxS("tisíc"));
    if (has(6)) words[6] = wordOf(STOVKY, ch(6));

    wxString result;
    for (int p = 6; p >= 1; --p)
        result += words[p];
    // A fraction of "00" is left out, so "100,00" gives just "jednosto".
    if (zlomek != "00") result += separator + zlomek;
    return result;
}
