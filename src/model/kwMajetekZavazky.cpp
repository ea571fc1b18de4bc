/*
 * Counts the asset and liability overview for a year from the firm's stored balances. Every figure
 * is rounded to whole crowns, and the figures are packed into a "VetaU" row of attributes. The
 * static row table supplies each row's label and its start and end attribute names, indexed by the
 * Radek enum. spocitej reads from the open DbModel instance, and callers check the missing uniform
 * rates before calling it.
 */
#include "model/kwMajetekZavazky.h"

#include "model/DbModel.h"

#include <algorithm>
#include <cmath>

namespace {

struct RadekInfo {
    const char* popis;
    const char* zacatek;
    const char* konec;
};

// The order must follow the Radek enum, because popis, atributZacatek and atributKonec index this
// table by row number.
const RadekInfo RADKY[kwMajetekZavazky::POCET_RADKU] = {
    {"Hmotný majetek", "kc_dpfmz02", "kc_z_dpfmz02"},
    {"Peněžní prostředky v hotovosti", "kc_dpfmz05a", "kc_z_dpfmz05a"},
    {"Peněžní prostředky na bankovních účtech", "kc_dpfmz06", "kc_z_dpfmz06"},
    {"Zásoby", "kc_dpfmz03", "kc_z_dpfmz03"},
    {"Pohledávky včetně poskytnutých úvěrů a zápůjček", "kc_dpfmz04", "kc_z_dpfmz04"},
    {"Ostatní majetek", "kc_dpfmz08", "kc_z_dpfmz08"},
    {"Dluhy včetně přijatých úvěrů a zápůjček", "kc_dpfmz10", "kc_z_dpfmz10"},
    {"Rezervy", "kc_dpfmz11", "kc_z_dpfmz11"},
};

// The amounts are whole crowns; a half goes away from zero.
double zaokrouhli(double value) { return std::round(value); }

// Wraps one amount as a double attribute under the given name, so that veta can list the figures.
Atribut castka(const wxString& name, double value) {
    Atribut atribut(ATRIBUT_DOUBLE, name, false, 14, 0, wxEmptyString);
    atribut.setValue(value);
    return atribut;
}

} // namespace

const char* const kwMajetekZavazky::ATRIBUT_MZDY = "kc_dpfmz18";

// radek is not range-checked, so callers pass 0 to POCET_RADKU-1.
wxString kwMajetekZavazky::popis(int radek) { return wxString::FromUTF8(RADKY[radek].popis); }

wxString kwMajetekZavazky::atributZacatek(int radek) { return RADKY[radek].zacatek; }

wxString kwMajetekZavazky::atributKonec(int radek) { return RADKY[radek].konec; }

bool kwMajetekZavazky::chybiJednotnyKurz(int rok) { return !chybejiciJednotneKurzy(rok).empty(); }

// Looks at the year-end before rok and then at rok itself, but skips a year without
// foreign-currency receivables or debts. A currency and year reported by both is kept once, at its
// first position, so the start's entries come first.
std::vector<ChybejiciKurz> kwMajetekZavazky::chybejiciJednotneKurzy(int rok) {
    DbModel* model = DbModel::instance();
    std::vector<ChybejiciKurz> chybi;
    for (int konecRoku : {rok - 1, rok}) {
        if (!model->hasPohledavkyDluhyCizi(konecRoku)) continue;
        for (const ChybejiciKurz& kurz : model->chybejiciJednotneKurzy(konecRoku))
            if (std::find(chybi.begin(), chybi.end(), kurz) == chybi.end()) chybi.push_back(kurz);
    }
    return chybi;
}

// Example for rok 2024: register balances are read at 31.12.2023 and 31.12.2024, and stock at
// 1.1.2024 and 1.1.2025. Receivables and debts are read by year, 2023 and 2024.
kwMajetekZavazky kwMajetekZavazky::spocitej(int rok) {
    DbModel* model = DbModel::instance();
    const wxDateTime start(31, wxDateTime::Dec, rok - 1);
    const wxDateTime end(31, wxDateTime::Dec, rok);
    // Stock counts the movements before a moment: the next midnight takes in the whole day.
    const wxDateTime poStartu(1, wxDateTime::Jan, rok);
    const wxDateTime poEnd(1, wxDateTime::Jan, rok + 1);
    kwMajetekZavazky p;
    // The row order matches RADKY. getMajetekStav with true fills HMOTNY and with false fills
    // OSTATNI. REZERVY is always 0, and m_mzdy stays 0 from the default constructor.
    const double zacatek[POCET_RADKU] = {
        model->getMajetekStav(start, true), model->getPokladnyStav(start),
        model->getBankyStav(start),         model->getZasobyStav(poStartu),
        model->getPohledavkyStav(rok - 1),  model->getMajetekStav(start, false),
        model->getZavazkyStav(rok - 1),     0.0};
    const double konec[POCET_RADKU] = {
        model->getMajetekStav(end, true), model->getPokladnyStav(end),
        model->getBankyStav(end),         model->getZasobyStav(poEnd),
        model->getPohledavkyStav(rok),    model->getMajetekStav(end, false),
        model->getZavazkyStav(rok),       0.0};
    // std::round rounds halves away from zero, for example 2.5 to 3 and -2.5 to -3.
    for (int i = 0; i < POCET_RADKU; ++i) {
        p.m_zacatek[i] = zaokrouhli(zacatek[i]);
        p.m_konec[i] = zaokrouhli(konec[i]);
    }
    return p;
}

// Each row adds its start attribute and then its end attribute, and wages come last: 8 rows times
// 2 plus 1 gives 17 amounts.
Veta kwMajetekZavazky::veta() const {
    Veta veta(1, "VetaU", 0, 1);
    kwAtributArray atributy;
    for (int i = 0; i < POCET_RADKU; ++i) {
        atributy.Add(castka(atributZacatek(i), m_zacatek[i]));
        atributy.Add(castka(atributKonec(i), m_konec[i]));
    }
    atributy.Add(castka(ATRIBUT_MZDY, m_mzdy));
    veta.setAtributy(atributy);
    return veta;
}
