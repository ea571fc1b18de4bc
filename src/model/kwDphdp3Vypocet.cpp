/*
 * Fills a VAT return form from the VAT documents and the taxpayer settings, computes the deduction
 * settlement and saves the filed return. fillData is the entry point. It sets the header
 * attributes first. For a regular or corrective return it calls fillVeta1to6 for the chosen period
 * and then fillVeta1to6Summary; for a supplementary one it copies the period from the saved return
 * it amends and hands that return to fillDodatecne. The per-line helpers sum document bases and
 * taxes over groups of VAT kinds, and store rounds each sum to whole crowns. uloz writes the form
 * as XML through kwUlozenaPisemnost and turns the result into messages.
 */
#include "model/kwDphdp3Vypocet.h"

#include "kwutils.h"
#include "model/DbModel.h"
#include "model/kwCastka.h"
#include "model/kwUlozenaPisemnost.h"

#include <wx/tokenzr.h>

namespace {

// The key list "3,4|3,4,43,44" split into its keys.
wxArrayString klice(const wxString& list) { return wxSplit(list, '|', '\\'); }

// A sum is stored in whole crowns; zero (up to the noise of summing) leaves the attribute as
// it was.
void store(Dphdp3& form, const wxString& name, double sum) {
    if (kwCastka::isNula(sum) || name.empty()) return;
    form.setAtributValue(name, Dphdp3::zaokrouhli(sum));
}

wxArrayInt druhy(DbModel& model, const wxString& list) {
    return model.getDphDruhIdByRadek(klice(list));
}

// Base and tax split into the basic-rate and the reduced-rate columns.
void fillVeta1(DbModel& model, Dphdp3& form, const wxString& list, const wxString& zaklad23,
               const wxString& dan23, const wxString& zaklad5, const wxString& dan5,
               const wxDateTime& start, const wxDateTime& end) {
    const wxArrayInt ids = druhy(model, list);
    // A group with no documents in the period sets nothing, so attributes of lines without
    // supplies stay unset.
    if (ids.empty() || !model.someDokladForDph(ids, start, end, false)) return;
    double sums[4] = {0, 0, 0, 0};
    const kwDphDokladArray doklady = model.dokladyForDph(ids, start, end, false);
    for (size_t i = 0; i < doklady.GetCount(); ++i) {
        const kwDphForDokladArray rows = doklady[i].dph();
        for (size_t j = 0; j < rows.GetCount(); ++j) {
            // zakladni() rows go to the basic-rate columns and other non-zero rates to the reduced
            // ones; rate 0 rows go to neither. The sums are ordered basic base, basic tax, reduced
            // base, reduced tax, to match the four names.
            if (rows[j].zakladni()) {
                sums[0] += rows[j].zaklad();
                sums[1] += rows[j].dph();
            } else if (rows[j].sazba() != 0) {
                sums[2] += rows[j].zaklad();
                sums[3] += rows[j].dph();
            }
        }
    }
    store(form, zaklad23, sums[0]);
    store(form, dan23, sums[1]);
    store(form, zaklad5, sums[2]);
    store(form, dan5, sums[3]);
}

// Bases (or taxes) of every rate, rate 0 included, into one line.
void fillVeta3(DbModel& model, Dphdp3& form, const wxString& key, const wxString& name,
               const wxDateTime& start, const wxDateTime& end, bool zaklady) {
    const wxArrayInt ids = druhy(model, key);
    if (ids.empty() || !model.someDokladForDph(ids, start, end, false)) return;
    double sum = 0.0;
    const kwDphDokladArray doklady = model.dokladyForDph(ids, start, end, false);
    for (size_t i = 0; i < doklady.GetCount(); ++i) {
        const kwDphForDokladArray rows = doklady[i].dph();
        // Unlike fillVeta1, every row counts here, rate 0 included; zaklady picks the base or the
        // tax.
        for (size_t j = 0; j < rows.GetCount(); ++j)
            sum += zaklady ? rows[j].zaklad() : rows[j].dph();
    }
    store(form, name, sum);
}

void fillVeta2(DbModel& model, Dphdp3& form, const wxString& key, const wxString& name,
               const wxDateTime& start, const wxDateTime& end) {
    // The lines filled through fillVeta2 (20 to 26 and 50) take bases only.
    fillVeta3(model, form, key, name, start, end, true);
}

// Deductions: the tax of a kind with the reduced-deduction flag goes to the reduced column.
void fillVeta4(DbModel& model, Dphdp3& form, const wxString& list,
               const std::vector<wxString>& names, const wxDateTime& start, const wxDateTime& end) {
    const wxArrayInt ids = druhy(model, list);
    if (ids.empty() || !model.someDokladForDph(ids, start, end, false)) return;
    double sums[6] = {0, 0, 0, 0, 0, 0};
    // Documents are fetched per kind so that kracenyDphDruh can route each kind's tax. The slots
    // are basic base, basic full deduction, basic reduced deduction, reduced base, reduced full
    // deduction and reduced reduced deduction. names must list six attributes in that order.
    for (size_t k = 0; k < ids.size(); ++k) {
        const bool kraceny = model.kracenyDphDruh(ids[k]);
        const kwDphDokladArray doklady = model.dokladyForDph(ids[k], start, end, false);
        for (size_t i = 0; i < doklady.GetCount(); ++i) {
            const kwDphForDokladArray rows = doklady[i].dph();
            for (size_t j = 0; j < rows.GetCount(); ++j) {
                if (rows[j].zakladni()) {
                    sums[0] += rows[j].zaklad();
                    sums[kraceny ? 2 : 1] += rows[j].dph();
                } else if (rows[j].sazba() != 0) {
                    sums[3] += rows[j].zaklad();
                    sums[kraceny ? 5 : 4] += rows[j].dph();
                }
            }
        }
    }
    for (int i = 0; i < 6; ++i)
        store(form, names[i], sums[i]);
}

// Line 42 and 47: every rate into one base and one deduction column.
void fillVeta4Radek42(DbModel& model, Dphdp3& form, const wxString& list, const wxString& zaklad,
                      const wxString& nar, const wxString& kr, const wxDateTime& start,
                      const wxDateTime& end) {
    const wxArrayInt ids = druhy(model, list);
    if (ids.empty() || !model.someDokladForDph(ids, start, end, false)) return;
    double sums[3] = {0, 0, 0};
    for (size_t k = 0; k < ids.size(); ++k) {
        const bool kraceny = model.kracenyDphDruh(ids[k]);
        const kwDphDokladArray doklady = model.dokladyForDph(ids[k], start, end, false);
        for (size_t i = 0; i < doklady.GetCount(); ++i) {
            const kwDphForDokladArray rows = doklady[i].dph();
            for (size_t j = 0; j < rows.GetCount(); ++j) {
                // All rates, rate 0 included, share one base and one pair of deductions: index 1
                // takes the full deduction, index 2 the reduced one.
                sums[0] += rows[j].zaklad();
                sums[kraceny ? 2 : 1] += rows[j].dph();
            }
        }
    }
    store(form, zaklad, sums[0]);
    store(form, nar, sums[1]);
    store(form, kr, sums[2]);
}

} // namespace

void kwDphdp3Vypocet::fillVeta1to6(DbModel& model, Dphdp3& form, const wxDateTime& s,
                                   const wxDateTime& e, double koefP20Nov) {
    // Without any VAT document in the period no line is filled, and koef_p20_nov is not set
    // either.
    if (!model.someDokladForDph(s, e)) return;
    fillVeta1(model, form, "1,2", "obrat23", "dan23", "obrat5", "dan5", s, e);
    // The key lists are the same strings as in kwDphSeznam::skupiny, so each return line covers
    // the documents that the list shows under that group.
    fillVeta1(model, form, "3,4|3,4,43,44", "p_zb23", "dan_pzb23", "p_zb5", "dan_pzb5", s, e);
    fillVeta1(model, form, "5,6|5,6,43,44", "p_sl23_e", "dan_psl23_e", "p_sl5_e", "dan_psl5_e", s,
              e);
    fillVeta1(model, form, "7,8|7,8,42", "dov_zb23", "dan_dzb23", "dov_zb5", "dan_dzb5", s, e);
    fillVeta1(model, form, "9|9,43,44", "p_dop_nrg", "dan_pdop_nrg", "", "", s, e);
    fillVeta1(model, form, "10,11|10,11,43,44", "rez_pren23", "dan_rpren23", "rez_pren5",
              "dan_rpren5", s, e);
    fillVeta1(model, form, "12,13|12,13,43,44", "p_sl23_z", "dan_psl23_z", "p_sl5_z", "dan_psl5_z",
              s, e);
    fillVeta2(model, form, "20", "dod_zb", s, e);
    fillVeta2(model, form, "21", "pln_sluzby", s, e);
    fillVeta2(model, form, "22", "pln_vyvoz", s, e);
    fillVeta2(model, form, "23", "dod_dop_nrg", s, e);
    fillVeta2(model, form, "24", "pln_zaslani", s, e);
    fillVeta2(model, form, "25", "pln_rez_pren", s, e);
    fillVeta2(model, form, "26", "pln_ost", s, e);
    fillVeta3(model, form, "30", "tri_pozb", s, e, true);
    fillVeta3(model, form, "31", "tri_dozb", s, e, true);
    fillVeta3(model, form, "32", "dov_osv", s, e, true);
    fillVeta3(model, form, "33", "opr_verit", s, e, false);
    fillVeta3(model, form, "34", "opr_dluz", s, e, false);
    fillVeta4(model, form, "40,41|40,41,47",
              {"pln23", "odp_tuz23_nar", "odp_tuz23", "pln5", "odp_tuz5_nar", "odp_tuz5"}, s, e);
    fillVeta4Radek42(model, form, "7,8,42", "dov_cu", "odp_cu_nar", "odp_cu", s, e);
    fillVeta4(model, form, "3,4,43,44|5,6,43,44|9,43,44|10,11,43,44|12,13,43,44",
              {"nar_zdp23", "od_zdp23", "odkr_zdp23", "nar_zdp5", "od_zdp5", "odkr_zdp5"}, s, e);
    fillVeta4Radek42(model, form, "40,41,47", "nar_maj", "od_maj", "odkr_maj", s, e);
    fillVeta2(model, form, "50", "plnosv_kf", s, e);
    // The coefficient is stored as given, with no rounding to crowns.
    form.setAtributValue("koef_p20_nov", koefP20Nov);
    fillVeta3(model, form, "61", "dan_vrac", s, e, false);
}

void kwDphdp3Vypocet::fillVeta1to6Summary(DbModel& model, Dphdp3& form, const wxDateTime& start,
                                          const wxDateTime& end, double vyporOdp) {
    // fillRadek46, fillRadek52 and fillVeta6 run when there are documents or a non-zero
    // settlement, so a period that carries only the settlement still gets them.
    if (!model.someDokladForDph(start, end) && kwCastka::isNula(vyporOdp)) return;
    form.fillRadek46();
    form.fillRadek52();
    form.fillVeta6();
}

void kwDphdp3Vypocet::fillData(DbModel& model, Dphdp3& form, const Volby& volby) {
    // A form that already holds data is left as it is; only an empty form is filled.
    if (!form.isEmpty()) return;
    // Line 53 is filed in whole crowns like every amount of the return; the coefficient it
    // comes from has any decimals.
    Volby v = volby;
    // The rounded copy is the one used in the tests below, in the stored vypor_odp and in
    // fillVeta1to6Summary.
    v.vyporOdp = Dphdp3::zaokrouhli(volby.vyporOdp);
    const Priznani p = model.priznani();
    form.setAtributValue("c_okec", p.c_okec());
    form.setAtributValue("d_poddp", v.vyhotoveni);
    form.setAtributValue("dapdph_forma", v.forma);
    form.setAtributValue("dokument", wxString("DP3"));
    form.setAtributValue("k_uladis", wxString("DPH"));
    form.setAtributValue("kod_zo", v.kodZo);
    // trans is set to N only when the period has no VAT document and no settlement.
    if (!model.someDokladForDph(v.start, v.end) && kwCastka::isNula(v.vyporOdp))
        form.setAtributValue("trans", wxString("N"));
    form.setAtributValue("typ_platce", wxString("P"));
    // Forms B and O take their period from the options; any other form takes the period of the
    // saved return it amends.
    if (v.forma == "B" || v.forma == "O") {
        // obdobi 0 sets the month, 1 the quarter and 2 the explicit dates. Only the attributes of
        // the chosen kind are written.
        if (v.obdobi == 1) form.setAtributValue("ctvrt", v.ctvrtleti);
        if (v.obdobi == 0) form.setAtributValue("mesic", v.mesic);
        if (v.obdobi == 2) {
            form.setAtributValue("zdobd_do", v.end);
            form.setAtributValue("zdobd_od", v.start);
        }
        form.setAtributValue("rok", v.rok);
        fillVeta1to6(model, form, v.start, v.end, v.koefP20Nov);
        // koef_p20_vypor and vypor_odp appear only with a non-zero settlement.
        if (!kwCastka::isNula(v.vyporOdp)) {
            form.setAtributValue("koef_p20_vypor", v.koefP20Vypor);
            form.setAtributValue("vypor_odp", v.vyporOdp);
        }
        fillVeta1to6Summary(model, form, v.start, v.end, v.vyporOdp);
    } else {
        // A supplementary return copies the period attributes of the saved return ulozeneId and
        // sums the documents between that filing's from and to. On this path no settlement
        // attribute is stored and fillVeta1to6Summary is not called.
        form.setAtributValue("d_zjist", v.dzjist);
        const Ulozene amended = model.getUlozene(v.ulozeneId);
        Dphdp3 previous;
        previous.readFromXml(model.ulozeneXml(v.ulozeneId));
        for (const char* name : {"ctvrt", "mesic", "zdobd_do", "zdobd_od", "rok"})
            form.setAtributValue(name, previous.atributValue(name));
        fillVeta1to6(model, form, amended.from(), amended.to(), v.koefP20Nov);
        form.fillDodatecne(previous);
        form.addVetaR(v.duvod);
    }
    form.setAtributValue("c_orient", p.c_orient());
    form.setAtributValue("c_pop", p.c_pop());
    form.setAtributValue("c_pracufo", p.c_pracufo());
    form.setAtributValue("c_telef", p.c_telef());
    form.setAtributValue("c_ufo", p.c_ufo());
    form.setAtributValue("dic", p.dic());
    form.setAtributValue("email", p.email());
    form.setAtributValue("jmeno", p.jmeno());
    form.setAtributValue("naz_obce", p.naz_obce());
    form.setAtributValue("opr_jmeno", p.opr_jmeno());
    form.setAtributValue("opr_postaveni", p.opr_postaveni());
    form.setAtributValue("opr_prijmeni", p.opr_prijmeni());
    form.setAtributValue("prijmeni", p.prijmeni());
    form.setAtributValue("psc", p.psc());
    form.setAtributValue("stat", p.stat());
    form.setAtributValue("titul", p.titul());
    form.setAtributValue("typ_ds", wxString("F"));
    form.setAtributValue("ulice", p.ulice());
    // zast_dat_nar is written only when zast_typ is "F" and zast_ic only when it is "P"; the other
    // zast fields are written for any type.
    if (p.zast_typ() == "F") form.setAtributValue("zast_dat_nar", p.zast_dat_nar());
    form.setAtributValue("zast_ev_cislo", p.zast_ev_cislo());
    if (p.zast_typ() == "P") form.setAtributValue("zast_ic", p.zast_ic());
    form.setAtributValue("zast_jmeno", p.zast_jmeno());
    form.setAtributValue("zast_kod", p.zast_kod());
    form.setAtributValue("zast_nazev", p.zast_nazev());
    form.setAtributValue("zast_prijmeni", p.zast_prijmeni());
    form.setAtributValue("zast_typ", p.zast_typ());
}

namespace {
// The eleven attributes whose sum is the numerator n of the settlement coefficient.
const char* const PLNENI_S_NAROKEM[] = {"obrat23",   "obrat5",      "dod_zb",      "pln_sluzby",
                                        "pln_vyvoz", "dod_dop_nrg", "pln_zaslani", "pln_rez_pren",
                                        "pln_ost",   "tri_dozb",    "pln_nkf"};
double plneni(const Dphdp3& form) {
    double sum = 0.0;
    for (const char* name : PLNENI_S_NAROKEM)
        sum += form.atributValueDouble(name);
    return sum;
}
} // namespace

bool kwDphdp3Vypocet::vypoctiKoefP20Vypor(const std::vector<wxString>& ulozeneXml,
                                          const Dphdp3& current, double koefP20Nov, double& koef,
                                          double& vyporOdp) {
    // s sums odp_sum_kr, u sums odp_uprav_kf, n sums the PLNENI_S_NAROKEM supplies and x adds
    // plnosv_kf and plnosv_nkf. Each sum runs over the saved returns read from their XML paths and
    // the current form.
    double s = 0.0, u = 0.0, n = 0.0, x = 0.0;
    for (const wxString& path : ulozeneXml) {
        Dphdp3 saved;
        saved.readFromXml(path);
        s += saved.atributValueDouble("odp_sum_kr");
        u += saved.atributValueDouble("odp_uprav_kf");
        n += plneni(saved);
        x += saved.atributValueDouble("plnosv_kf") + saved.atributValueDouble("plnosv_nkf");
    }
    const double kr = current.atributValueDouble("odp_sum_kr");
    s += kr;
    // For the current form, u takes kr times koefP20Nov percent, rounded: a kr of 2000 at 90 gives
    // 1800.
    u += Dphdp3::zaokrouhli(kr * koefP20Nov / 100.0);
    n += plneni(current);
    // The saved returns' supplies reach x only through n, so x ends as every supply in n plus
    // every exempt supply of the saved returns and of the current form.
    x += n + current.atributValueDouble("plnosv_kf") + current.atributValueDouble("plnosv_nkf");
    // Without any supply the coefficient has no value; a division would store NaN.
    if (kwCastka::isNula(x)) return false;
    // One saved return with odp_sum_kr 8000 and odp_uprav_kf 7200, a current kr of 2000 at 90 %, n
    // 800 and x 1000 give k 0.8, s 10000, u 9000, a vyporOdp of -1000 and a koef of 80. The
    // outputs are written only here, so a false return leaves them as the caller had them.
    const double k = n / x;
    vyporOdp = k * s - u;
    koef = k * 100.0;
    return true;
}

wxString kwDphdp3Vypocet::obdobiText(int obdobi, int mesic, int ctvrtleti, int rok,
                                     const wxDateTime& start, const wxDateTime& end) {
    // Any obdobi other than 0 or 1 gives the two dates joined by "-".
    if (obdobi == 0) return kwutils::mesicString(mesic) + wxString::Format("/%d", rok);
    if (obdobi == 1) return kwutils::ctvrtletiString(ctvrtleti) + wxString::Format("/%d", rok);
    return start.FormatDate() + "-" + end.FormatDate();
}

bool kwDphdp3Vypocet::uloz(DbModel& model, const Dphdp3& form, const Volby& v,
                           const Ulozene& amended, wxString* error, wxString* notice) {
    // B and O are filed for the period in the options; any other form takes the period of amended,
    // the filing it supplements.
    const bool radne = v.forma == "B" || v.forma == "O";
    wxString popis;
    if (v.forma == "B")
        popis = wxS("Řádné přiznání ");
    else if (v.forma == "O")
        popis = wxS("Opravné přiznání ");
    else if (v.forma == "D")
        popis = wxS("Dodatečné přiznání ");
    else
        popis = wxS("Dodatečné/opravné přiznání ");
    Ulozene row;
    if (radne) {
        popis += obdobiText(v.obdobi, v.mesic, v.ctvrtleti, v.rok, v.start, v.end);
        row = Ulozene(-1, 0, popis, v.forma, v.obdobi, v.mesic, v.ctvrtleti, v.rok, v.start, v.end,
                      wxString());
    } else {
        popis += obdobiText(amended.obdobi(), amended.mesic(), amended.ctvrtleti(), amended.rok(),
                            amended.from(), amended.to());
        row = Ulozene(-1, 0, popis, v.forma, amended.obdobi(), amended.mesic(), amended.ctvrtleti(),
                      amended.rok(), amended.from(), amended.to(), wxString());
    }
    // Only a filing of the same form and period is replaced: a corrective return never takes
    // the place of the regular one it corrects.
    const kwUlozenaPisemnost::Ulozeni u = kwUlozenaPisemnost::uloz(
        model, row, [&form](const wxString& path) { return form.saveToXml(path); });
    // notice is set for every outcome, a failed save included.
    if (notice) *notice = kwUlozenaPisemnost::ponechanyText(u);
    // Each failure writes its message only when error is given, then falls through to return
    // false.
    switch (u.vysledek) {
    case kwUlozenaPisemnost::ULOZENO:
        return true;
    case kwUlozenaPisemnost::BEZ_CESTY:
        if (error)
            *error = wxString::Format(wxS("Přiznání se nepodařilo uložit do složky %s."),
                                      kwUlozenaPisemnost::slozka());
        break;
    case kwUlozenaPisemnost::SOUBOR_NEZAPSAN:
        if (error)
            *error = wxString::Format(wxS("Přiznání se nepodařilo uložit do souboru %s."), u.xml);
        break;
    case kwUlozenaPisemnost::RADEK_NEZAPSAN:
        if (error) *error = wxS("Uložené přiznání se nepodařilo zapsat do databáze firmy.");
        break;
    }
    return false;
}
