// The year's tax-relevant income and expenses summed by journal column, or with
// flat-rate expenses in place of the real ones: the figures of the income and
// expense overview, read once from the firm file.
#pragma once

#include <wx/string.h>

#include <vector>

class kwPrijmyVydaje {
public:
    struct Radek {
        wxString popis;
        double castka;
    };

    // With pausal the expenses are the flat-rate shares of the income, one row per
    // percentage from the highest; the recorded expenses count nowhere.
    kwPrijmyVydaje(int rok, bool pausal);

    // No tax-relevant entry in the year.
    bool prazdny() const { return m_prazdny; }
    const std::vector<Radek>& prijmy() const { return m_prijmy; }
    const std::vector<Radek>& vydaje() const { return m_vydaje; }
    double prijmyCelkem() const { return m_prijmyCelkem; }
    double vydajeCelkem() const { return m_vydajeCelkem; }
    // Income less expenses: negative for a loss. Sums of amounts miss their figure by binary
    // noise, so a result within half a haléř of zero is zero (neither a loss of -0.00 nor a
    // profit).
    double vysledek() const;
    bool zisk() const { return vysledek() > 0.0; }

private:
    bool m_prazdny = true;
    std::vector<Radek> m_prijmy;
    std::vector<Radek> m_vydaje;
    double m_prijmyCelkem = 0.0;
    double m_vydajeCelkem = 0.0;
};
