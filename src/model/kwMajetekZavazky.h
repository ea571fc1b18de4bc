// The figures of the asset and liability overview: what the firm owned and owed at
// the end of the year before and at the end of the year, in whole crowns, and the
// "VetaU" row that carries them to the print.
#pragma once

#include "model/MoneyRecords.h"
#include "model/TaxRecords.h"

#include <wx/string.h>

#include <vector>

class kwMajetekZavazky {
public:
    // The rows of the overview in the order of the dialog and the print.
    enum Radek {
        HMOTNY = 0,
        HOTOVOST,
        BANKY,
        ZASOBY,
        POHLEDAVKY,
        OSTATNI,
        DLUHY,
        REZERVY,
        POCET_RADKU
    };
    static wxString popis(int radek);
    // The attribute names of a row's start and end figure.
    static wxString atributZacatek(int radek);
    static wxString atributKonec(int radek);
    static const char* const ATRIBUT_MZDY;

    // All zero.
    kwMajetekZavazky() = default;

    // A foreign-currency document still unpaid at the start or the end of rok lacks the
    // uniform rate that values it: the figures cannot be counted.
    static bool chybiJednotnyKurz(int rok);
    // Those rates, each currency and year once: the start's first.
    static std::vector<ChybejiciKurz> chybejiciJednotneKurzy(int rok);
    // The figures of rok read from the firm file, reserves and wages 0. Stock is taken
    // after the last day's movements; receivables and debts count only the payments made
    // by the day. Callers check chybiJednotnyKurz first.
    static kwMajetekZavazky spocitej(int rok);

    double zacatek(int radek) const { return m_zacatek[radek]; }
    double konec(int radek) const { return m_konec[radek]; }
    void setZacatek(int radek, double value) { m_zacatek[radek] = value; }
    void setKonec(int radek, double value) { m_konec[radek] = value; }
    double mzdy() const { return m_mzdy; }
    void setMzdy(double value) { m_mzdy = value; }

    // The row "VetaU" with the seventeen amounts, start before end, wages last.
    Veta veta() const;

private:
    double m_zacatek[POCET_RADKU] = {};
    double m_konec[POCET_RADKU] = {};
    double m_mzdy = 0.0;
};
