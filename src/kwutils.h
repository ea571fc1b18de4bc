// Helpers the whole program shares. The class holds no data; every function is static.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>

class kwutils {
public:
    // A process-wide object of the class; no function needs it.
    static kwutils* instance();

    // ---- bank accounts ---------------------------------------------------
    // The ISO 7064 mod-97 remainder (0-96) of the Czech IBAN digits of the account
    // "prefix-number" (or "number" alone) at the bank with the four-digit code.
    static int modulo97(const wxString& kod, const wxString& ucet);
    // The Czech IBAN without blanks, e.g. CZ8601000001230004567890 for 0100 and 123-4567890.
    static wxString iban(const wxString& kod, const wxString& ucet);

    // ---- digits and characters ---------------------------------------------
    // Left-pads the text with "0" to the length; a longer text comes back unchanged.
    static wxString fillByZeroes(const wxString& text, size_t length);
    // How many characters of the text are c (taken as the Latin-1 code point).
    static int pocetZnaku(const wxString& text, char c);

    // ---- dates and accounting periods ------------------------------------
    // Today when it lies in the current accounting year, otherwise 31 December of that year.
    static wxDateTime todayForObdobi();

    // ---- versions and numbers ----------------------------------------------
    // "a.b.c" as a*1000 + b*10 + c (1.40.13 is 1413); any other number of parts gives 0.
    static int versionToInt(const wxString& version);
    // True when a and b differ by at most absTol, or by at most relTol times the larger
    // magnitude.
    static bool isSameDouble(double a, double b, double absTol, double relTol);

private:
    kwutils() = default;
};
