#include "kwutils.h"

#include "kwClock.h"
#include "model/DbModel.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <cmath>

namespace {

// Bank code, prefix and number, each left-padded to its width, as the IBAN lays them out.
wxString accountDigits(const wxString& kod, const wxString& ucet) {
    return kwutils::fillByZeroes(kod, 4) + kwutils::fillByZeroes(ucet.BeforeLast('-'), 6) +
           kwutils::fillByZeroes(ucet.AfterLast('-'), 10);
}

bool isAsciiDigit(wxUniChar c) { return c >= '0' && c <= '9'; }

long digitsValue(const wxString& digits) {
    long value = 0;
    digits.ToLong(&value, 10);
    return value;
}

// The part's leading digits as a number, 0 when it has none. It stops growing at a
// million so that the version arithmetic cannot overflow on nonsense.
int leadingNumber(const wxString& part) {
    int value = 0;
    for (wxUniChar c : part) {
        if (!isAsciiDigit(c)) break;
        value = std::min(value * 10 + static_cast<int>(c.GetValue() - '0'), 1000000);
    }
    return value;
}

} // namespace

kwutils* kwutils::instance() {
    static kwutils utils;
    return &utils;
}

int kwutils::modulo97(const wxString& kod, const wxString& ucet) {
    // "CZ" with its letters as numbers (C = 12, Z = 35), then the check digits as 00.
    const wxString digits = accountDigits(kod, ucet) + "123500";
    // Parts longer than their widths just lengthen the digit string, and a character that
    // is not a digit counts as 0: odd input gets a deterministic answer in 0-96.
    // The running text never exceeds nine digits, so every value fits 32 bits.
    wxString running;
    for (wxUniChar c : digits) {
        if (running.length() > 8) running = wxString::Format("%ld", digitsValue(running) % 97);
        running += isAsciiDigit(c) ? c : wxUniChar('0');
    }
    return static_cast<int>(digitsValue(running) % 97);
}

wxString kwutils::iban(const wxString& kod, const wxString& ucet) {
    const wxString check = fillByZeroes(wxString::Format("%d", 98 - modulo97(kod, ucet)), 2);
    return "CZ" + check + accountDigits(kod, ucet);
}

wxString kwutils::fillByZeroes(const wxString& text, size_t length) {
    if (text.length() >= length) return text;
    return wxString('0', length - text.length()) + text;
}

int kwutils::pocetZnaku(const wxString& text, char c) {
    // wxUniChar(char) would decode through the locale; the character is a code point here.
    const wxUniChar wanted(static_cast<unsigned int>(static_cast<unsigned char>(c)));
    return text.Freq(wanted);
}

wxDateTime kwutils::todayForObdobi() {
    const wxDateTime today = kwClock::today();
    const DbModel* model = DbModel::instance();
    const int rok = model ? model->currentRok() : today.GetYear();
    if (today.GetYear() == rok) return today;
    return wxDateTime(31, wxDateTime::Dec, rok);
}

int kwutils::versionToInt(const wxString& version) {
    const wxArrayString parts = wxStringTokenize(version, ".", wxTOKEN_RET_EMPTY_ALL);
    if (parts.size() != 3) return 0;
    return leadingNumber(parts[0]) * 1000 + leadingNumber(parts[1]) * 10 + leadingNumber(parts[2]);
}

bool kwutils::isSameDouble(double a, double b, double absTol, double relTol) {
    const double diff = std::fabs(a - b);
    if (diff <= absTol) return true;
    return diff <= relTol * std::max(std::fabs(a), std::fabs(b));
}
