/*
 * Builds the control statement's section rows from the period's VAT documents, read through
 * DbModel, and assembles the whole statement. Each per-document builder starts from an empty
 * record made by Dphkh1::novaVeta, numbers it and copies the document's fields. Amounts are spread
 * into the rate columns by sloupce and pridejCastky. The nacti functions fetch the documents of
 * one kind code for the period. A.4 and B.2 keep only documents above LIMIT, and souhrn sums what
 * those sections leave out. sestav writes the header and taxpayer records, then the page-held rows
 * in filing order, and ends with section C, because fillVetaC sums only the rows already present.
 */
#include "model/Dphkh1Sestava.h"

#include "kwutils.h"
#include "model/AdminRecords.h"
#include "model/DbModel.h"
#include "model/kwCastka.h"

#include <algorithm>
#include <cmath>

namespace {

// Drops the first two characters of the DIČ, which vetaA2 and nactiA3 store on their own as
// k_stat: "CZ12345678" gives "12345678".
wxString bezStatu(const wxString& dic) { return dic.Mid(2); }

// Ids are 0-based and row numbers 1-based: id 4 gives c_radku 5.
void cislujNovou(Veta& veta, int id) {
    veta.setId(id);
    veta.setAtributValue("c_radku", id + 1);
}

// Rounds to two decimals, halves away from zero: 1234.5678 becomes 123456.78, which std::round
// turns into 123457, so the result is 1234.57.
double zaokrouhli(double value) { return std::round(value * 100.0) / 100.0; }

} // namespace

// Adds base plus tax of every per-rate part, so a document with no parts totals 0.
double Dphkh1Sestava::celkemCzk(const DphDoklad& doklad) {
    const kwDphForDokladArray dph = doklad.dph();
    double sum = 0.0;
    for (size_t i = 0; i < dph.GetCount(); ++i)
        sum += dph[i].zaklad() + dph[i].dph();
    return sum;
}

// fabs lets a credit note of -12000 count like 12000, which exceeds 10000 and gets the document
// itemised.
bool Dphkh1Sestava::nadLimit(const DphDoklad& doklad) {
    return kwCastka::isVetsi(std::fabs(celkemCzk(doklad)), LIMIT);
}

// std::unique removes only adjacent duplicates, so the reduced rates are sorted descending first.
// The highest rate present gets rank 0 (column 2), the next gets rank 1 (column 3), and any lower
// rate gets column 0. Example: parts at basic, 15, 10 and 0 give columns 1, 2, 3, 0. A document
// whose only reduced part is 10 puts it in column 2.
std::vector<int> Dphkh1Sestava::sloupce(const kwDphForDokladArray& dph) {
    std::vector<int> snizene;
    for (size_t i = 0; i < dph.GetCount(); ++i)
        if (!dph[i].zakladni() && dph[i].sazba() > 0) snizene.push_back(dph[i].sazba());
    std::sort(snizene.begin(), snizene.end(), std::greater<int>());
    snizene.erase(std::unique(snizene.begin(), snizene.end()), snizene.end());
    std::vector<int> result;
    for (size_t i = 0; i < dph.GetCount(); ++i) {
        int column = 0;
        if (dph[i].zakladni()) {
            column = 1;
        } else if (dph[i].sazba() > 0) {
            const auto at = std::find(snizene.begin(), snizene.end(), dph[i].sazba());
            const long rank = at - snizene.begin();
            // A rate ranked third or lower keeps column 0, and pridejCastky leaves it out.
            if (rank < 2) column = 2 + static_cast<int>(rank);
        }
        result.push_back(column);
    }
    return result;
}

void Dphkh1Sestava::pridejCastky(Veta& veta, const kwDphForDokladArray& dph, bool zeroFill) {
    // Indexed by column, so slot 0 stays unused; column-0 parts are skipped below.
    double zaklad[4] = {0, 0, 0, 0};
    double dan[4] = {0, 0, 0, 0};
    bool used[4] = {false, false, false, false};
    const std::vector<int> columns = sloupce(dph);
    for (size_t i = 0; i < dph.GetCount(); ++i) {
        const int c = columns[i];
        if (c == 0) continue;
        zaklad[c] += dph[i].zaklad();
        dan[c] += dph[i].dph();
        used[c] = true;
    }
    // Rounding happens once per column, after the sum. Two basic-rate parts with bases 100.004 and
    // 50.004 give zakl_dane1 150.01.
    for (int c = 1; c <= 3; ++c) {
        if (!used[c] && !zeroFill) continue;
        veta.setAtributValue(wxString::Format("zakl_dane%d", c), zaokrouhli(zaklad[c]));
        veta.setAtributValue(wxString::Format("dan%d", c), zaokrouhli(dan[c]));
    }
}

Veta Dphkh1Sestava::vetaA1(const DphDoklad& d, int id) {
    // Unlike the other sections, A.1 sums every base into zakl_dane1 whatever its rate and sets no
    // tax.
    Veta veta = Dphkh1::novaVeta("VetaA1", id);
    cislujNovou(veta, id);
    veta.setAtributValue("c_evid_dd", d.cislo());
    veta.setAtributValue("dic_odb", bezStatu(d.dic()));
    veta.setAtributValue("duzp", d.duzp());
    veta.setAtributValue("kod_pred_pl", d.kpp());
    // A.1 reports the whole supply; the customer declares the tax.
    double sum = 0.0;
    const kwDphForDokladArray dph = d.dph();
    for (size_t i = 0; i < dph.GetCount(); ++i)
        sum += dph[i].zaklad();
    veta.setAtributValue("zakl_dane1", zaokrouhli(sum));
    return veta;
}

Veta Dphkh1Sestava::vetaA2(const DphDoklad& d, int id) {
    Veta veta = Dphkh1::novaVeta("VetaA2", id);
    cislujNovou(veta, id);
    veta.setAtributValue("c_evid_dd", d.cislo());
    veta.setAtributValue("dppd", d.dppd());
    // The first two characters of the DIČ go to k_stat and the rest to vatid_dod.
    veta.setAtributValue("k_stat", d.dic().Left(2));
    veta.setAtributValue("vatid_dod", bezStatu(d.dic()));
    pridejCastky(veta, d.dph(), false);
    return veta;
}

Veta Dphkh1Sestava::vetaA4(const DphDoklad& d, int id) {
    Veta veta = Dphkh1::novaVeta("VetaA4", id);
    cislujNovou(veta, id);
    veta.setAtributValue("c_evid_dd", d.cislo());
    veta.setAtributValue("dppd", d.dppd());
    veta.setAtributValue("dic_odb", bezStatu(d.dic()));
    pridejCastky(veta, d.dph(), false);
    veta.setAtributValue("kod_rezim_pl", d.krp());
    // Starts with the "N" mark, which fixVetaA4B2 passes through unchanged.
    veta.setAtributValue("zdph_44", wxString("N"));
    return veta;
}

Veta Dphkh1Sestava::vetaB1(const DphDoklad& d, int id) {
    Veta veta = Dphkh1::novaVeta("VetaB1", id);
    cislujNovou(veta, id);
    veta.setAtributValue("c_evid_dd", d.cislo());
    veta.setAtributValue("duzp", d.duzp());
    veta.setAtributValue("dic_dod", bezStatu(d.dic()));
    pridejCastky(veta, d.dph(), false);
    veta.setAtributValue("kod_pred_pl", d.kpp());
    return veta;
}

Veta Dphkh1Sestava::vetaB2(const DphDoklad& d, int id) {
    Veta veta = Dphkh1::novaVeta("VetaB2", id);
    cislujNovou(veta, id);
    veta.setAtributValue("c_evid_dd", d.cislo());
    veta.setAtributValue("dppd", d.dppd());
    veta.setAtributValue("dic_dod", bezStatu(d.dic()));
    pridejCastky(veta, d.dph(), false);
    veta.setAtributValue("pomer", wxString("N"));
    veta.setAtributValue("zdph_44", wxString("N"));
    return veta;
}

Veta Dphkh1Sestava::prazdnaVeta(const wxString& name, size_t count) {
    const int id = static_cast<int>(count);
    // Uses the manual variant of the record and presets the defaults a hand-added row needs. With
    // 3 rows present, the new row gets id 3 and c_radku 4.
    Veta veta = Dphkh1::novaVeta(name, id, true);
    cislujNovou(veta, id);
    if (name == "VetaA3") veta.setAtributValue("k_stat", wxString("CZ"));
    if (name == "VetaA4") veta.setAtributValue("kod_rezim_pl", wxString("0"));
    if (name == "VetaB2") veta.setAtributValue("pomer", wxString("N"));
    if (name == "VetaA4" || name == "VetaB2") veta.setAtributValue("zdph_44", wxString("N"));
    return veta;
}

kwVetaArray Dphkh1Sestava::nactiA1(const wxDateTime& start, const wxDateTime& end) {
    DbModel* db = DbModel::instance();
    const kwDphDokladArray docs = db->dokladyForDph(db->getDphDruhIdByKh("A1"), start, end, true);
    kwVetaArray vety;
    for (size_t i = 0; i < docs.GetCount(); ++i)
        vety.Add(vetaA1(docs[i], static_cast<int>(vety.GetCount())));
    return vety;
}

kwVetaArray Dphkh1Sestava::nactiA2(const wxDateTime& start, const wxDateTime& end) {
    DbModel* db = DbModel::instance();
    const kwDphDokladArray docs = db->dokladyForDph(db->getDphDruhIdByKh("A2"), start, end, true);
    kwVetaArray vety;
    for (size_t i = 0; i < docs.GetCount(); ++i)
        vety.Add(vetaA2(docs[i], static_cast<int>(vety.GetCount())));
    return vety;
}

kwVetaArray Dphkh1Sestava::nactiA3(const wxDateTime& start, const wxDateTime& end) {
    DbModel* db = DbModel::instance();
    const kwDphDokladArray docs = db->dokladyForDph(db->getDphDruhIdByKh("A3"), start, end, false);
    kwVetaArray vety;
    // For each document, osv_plneni sums the bases. The customer is given by the contact's DIČ
    // when it has one. Otherwise a valid address gives name and place as "street number,postcode
    // town,country". With neither, the row names no customer, and prorezA3 drops it before
    // assembly.
    for (size_t i = 0; i < docs.GetCount(); ++i) {
        const DphDoklad& d = docs[i];
        const int id = static_cast<int>(vety.GetCount());
        Veta veta = Dphkh1::novaVeta("VetaA3", id);
        cislujNovou(veta, id);
        veta.setAtributValue("c_evid_dd", d.cislo());
        veta.setAtributValue("dup", d.duzp());
        double sum = 0.0;
        const kwDphForDokladArray dph = d.dph();
        for (size_t j = 0; j < dph.GetCount(); ++j)
            sum += dph[j].zaklad();
        veta.setAtributValue("osv_plneni", zaokrouhli(sum));
        const Kontakt kontakt = db->getKontakt(d.kontaktid());
        const Adresa adresa = kontakt.isValid() ? db->getAdresa(kontakt.adresaid()) : Adresa();
        if (db->hasKontaktDic(d.kontaktid())) {
            veta.setAtributValue("k_stat", kontakt.dic().Left(2));
            veta.setAtributValue("vatid_odb", bezStatu(kontakt.dic()));
        } else if (adresa.isValid()) {
            veta.setAtributValue("jm_prijm_obch", kontakt.jmeno());
            veta.setAtributValue("m_pobytu_sidlo", adresa.ulice() + " " + adresa.cp() + "," +
                                                       adresa.psc() + " " + adresa.misto() + "," +
                                                       adresa.zeme());
        }
        vety.Add(veta);
    }
    return vety;
}

kwVetaArray Dphkh1Sestava::nactiA4(const wxDateTime& start, const wxDateTime& end) {
    DbModel* db = DbModel::instance();
    const kwDphDokladArray docs =
        db->dokladyForDph(db->getDphDruhIdByKh("A4,A5"), start, end, true);
    kwVetaArray vety;
    for (size_t i = 0; i < docs.GetCount(); ++i)
        if (nadLimit(docs[i])) vety.Add(vetaA4(docs[i], static_cast<int>(vety.GetCount())));
    return vety;
}

kwVetaArray Dphkh1Sestava::nactiB1(const wxDateTime& start, const wxDateTime& end) {
    DbModel* db = DbModel::instance();
    const kwDphDokladArray docs = db->dokladyForDph(db->getDphDruhIdByKh("B1"), start, end, true);
    kwVetaArray vety;
    for (size_t i = 0; i < docs.GetCount(); ++i)
        vety.Add(vetaB1(docs[i], static_cast<int>(vety.GetCount())));
    return vety;
}

kwVetaArray Dphkh1Sestava::nactiB2(const wxDateTime& start, const wxDateTime& end) {
    DbModel* db = DbModel::instance();
    const kwDphDokladArray docs =
        db->dokladyForDph(db->getDphDruhIdByKh("B2,B3"), start, end, true);
    kwVetaArray vety;
    for (size_t i = 0; i < docs.GetCount(); ++i)
        if (nadLimit(docs[i])) vety.Add(vetaB2(docs[i], static_cast<int>(vety.GetCount())));
    return vety;
}

// Sums the parts of every document in the kinds except those that are both above the limit and
// whose contact has a DIČ. All parts are pooled before pridejCastky ranks the reduced rates.
// zeroFill sets all six amounts, 0.00 included, on a record with id 1.
Veta Dphkh1Sestava::souhrn(const wxString& name, const wxString& kh, const wxDateTime& start,
                           const wxDateTime& end) {
    DbModel* db = DbModel::instance();
    const kwDphDokladArray docs = db->dokladyForDph(db->getDphDruhIdByKh(kh), start, end, false);
    kwDphForDokladArray all;
    for (size_t i = 0; i < docs.GetCount(); ++i) {
        const DphDoklad& d = docs[i];
        if (nadLimit(d) && db->hasKontaktDic(d.kontaktid())) continue;
        const kwDphForDokladArray dph = d.dph();
        for (size_t j = 0; j < dph.GetCount(); ++j)
            all.Add(dph[j]);
    }
    Veta veta = Dphkh1::novaVeta(name, 1);
    pridejCastky(veta, all, true);
    return veta;
}

Veta Dphkh1Sestava::nactiA5(const wxDateTime& start, const wxDateTime& end) {
    return souhrn("VetaA5", "A4,A5", start, end);
}

Veta Dphkh1Sestava::nactiB3(const wxDateTime& start, const wxDateTime& end) {
    return souhrn("VetaB3", "B2,B3", start, end);
}

void Dphkh1Sestava::precisluj(kwVetaArray& vety) {
    for (size_t i = 0; i < vety.GetCount(); ++i)
        cislujNovou(vety[i], static_cast<int>(i));
}

// Walks backwards so RemoveAt does not shift rows not yet checked. A row stays if it has k_stat,
// or both a name and an address. The survivors are then renumbered.
void Dphkh1Sestava::prorezA3(kwVetaArray& vety) {
    for (size_t i = vety.GetCount(); i-- > 0;) {
        const Veta& v = vety[i];
        if (v.atributValue("k_stat").empty() &&
            (v.atributValue("jm_prijm_obch").empty() || v.atributValue("m_pobytu_sidlo").empty()))
            vety.RemoveAt(i);
    }
    precisluj(vety);
}

// Taken by value, so the page's copy is untouched. For any mark other than "N", amounts that
// kwCastka::isNula calls zero are cleared, and "A" clears all three bases as well.
Veta Dphkh1Sestava::fixVetaA4B2(Veta veta) {
    const wxString mark = veta.atributValue("zdph_44");
    if (mark == "N") return veta;
    for (const char* name : {"zakl_dane1", "dan1", "zakl_dane2", "dan2", "zakl_dane3", "dan3"})
        if (kwCastka::isNula(veta.atributValueDouble(name))) veta.clearAtributValue(name);
    if (mark == "A")
        for (const char* name : {"zakl_dane1", "zakl_dane2", "zakl_dane3"})
            veta.clearAtributValue(name);
    return veta;
}

int Dphkh1Sestava::sazba(int sloupec, int rok) {
    DbModel* db = DbModel::instance();
    if (sloupec == 1) return db->zakladniSazba(rok);
    if (sloupec == 2) return db->prvniSnizenaSazba(rok);
    // Any column other than 1 or 2 is read as the second reduced rate.
    return db->druhaSnizenaSazba(rok);
}

// Any exception from sazba leaves rate 0, so the tax is 0.00. Dividing by 100.0 keeps the rate
// fractional: base 1000 at 21 gives 210.00.
double Dphkh1Sestava::dan(double zaklad, int sloupec, int rok) {
    int rate = 0;
    try {
        rate = sazba(sloupec, rok);
    } catch (...) {
        rate = 0;
    }
    return zaokrouhli(zaklad * (rate / 100.0));
}

// oddily arrives by value, so renumbering and pruning here do not change the rows the pages hold.
void Dphkh1Sestava::sestav(Dphkh1& kh, const Dphkh1Hlavicka& h, const Priznani& p,
                           Dphkh1Oddily oddily) {
    // A statement that is not empty stays as it is, header included.
    if (!kh.isEmpty()) return;
    kh.setAtributValue("c_jed_vyzvy", h.cJedVyzvy);
    // The period kind picks the header fields: 0 sets mesic, 1 sets ctvrt, and 2 sets the from/to
    // dates. d_zjist is set only for the follow-up forms N and E.
    if (h.obdobi == 1) kh.setAtributValue("ctvrt", h.ctvrtleti);
    kh.setAtributValue("d_poddp", h.vyhotoveni);
    if (h.forma == "N" || h.forma == "E") kh.setAtributValue("d_zjist", h.dzjist);
    kh.setAtributValue("dokument", wxString("KH1"));
    kh.setAtributValue("k_uladis", wxString("DPH"));
    kh.setAtributValue("khdph_forma", h.forma);
    if (h.obdobi == 0) kh.setAtributValue("mesic", h.mesic);
    kh.setAtributValue("rok", h.rok);
    kh.setAtributValue("vyzva_odp", h.vyzvaOdp);
    if (h.obdobi == 2) {
        kh.setAtributValue("zdobd_do", h.end);
        kh.setAtributValue("zdobd_od", h.start);
    }

    kh.setAtributValue("c_orient", p.c_orient());
    kh.setAtributValue("c_pop", p.c_pop());
    kh.setAtributValue("c_pracufo", p.c_pracufo());
    kh.setAtributValue("c_ufo", p.c_ufo());
    kh.setAtributValue("c_telef", p.c_telef());
    kh.setAtributValue("dic", p.dic());
    kh.setAtributValue("email", p.email());
    kh.setAtributValue("jmeno", p.jmeno());
    kh.setAtributValue("naz_obce", p.naz_obce());
    kh.setAtributValue("opr_jmeno", p.opr_jmeno());
    kh.setAtributValue("opr_postaveni", p.opr_postaveni());
    kh.setAtributValue("opr_prijmeni", p.opr_prijmeni());
    kh.setAtributValue("prijmeni", p.prijmeni());
    kh.setAtributValue("psc", p.psc());
    kh.setAtributValue("stat", p.stat());
    kh.setAtributValue("titul", p.titul());
    kh.setAtributValue("typ_ds", wxString("F"));
    kh.setAtributValue("ulice", p.ulice());
    // The representative's birth date is written only for type F, and the IČ only for type P.
    if (p.zast_typ() == "F") kh.setAtributValue("zast_dat_nar", p.zast_dat_nar());
    kh.setAtributValue("zast_ev_cislo", p.zast_ev_cislo());
    if (p.zast_typ() == "P") kh.setAtributValue("zast_ic", p.zast_ic());
    kh.setAtributValue("zast_jmeno", p.zast_jmeno());
    kh.setAtributValue("zast_kod", p.zast_kod());
    kh.setAtributValue("zast_nazev", p.zast_nazev());
    kh.setAtributValue("zast_prijmeni", p.zast_prijmeni());
    kh.setAtributValue("zast_typ", p.zast_typ());

    // Clears any row records, so only the header records precede the rows added below.
    for (const char* name :
         {"VetaA1", "VetaA2", "VetaA3", "VetaA4", "VetaA5", "VetaB1", "VetaB2", "VetaB3", "VetaC"})
        kh.removeVety(name);
    // A quick reply to a call carries the header records alone, so no rows and no section C.
    if (!kh.atributValue("vyzva_odp").empty()) return;

    prorezA3(oddily.a3);
    // Numbered in list order whatever the user added or deleted on the pages.
    for (kwVetaArray* section :
         {&oddily.a1, &oddily.a2, &oddily.a3, &oddily.a4, &oddily.b1, &oddily.b2})
        precisluj(*section);
    // Order of addVeta is the filing order: A.1, A.2, A.3, A.4, A.5, B.1, B.2, B.3 and last C.
    for (size_t i = 0; i < oddily.a1.GetCount(); ++i)
        kh.addVeta(oddily.a1[i]);
    for (size_t i = 0; i < oddily.a2.GetCount(); ++i)
        kh.addVeta(oddily.a2[i]);
    for (size_t i = 0; i < oddily.a3.GetCount(); ++i)
        kh.addVeta(oddily.a3[i]);
    for (size_t i = 0; i < oddily.a4.GetCount(); ++i)
        kh.addVeta(fixVetaA4B2(oddily.a4[i]));
    // A default-constructed Veta has no name, so an unset summary is replaced by an empty VetaA5
    // with id 1.
    kh.addVeta(oddily.a5.name().empty() ? Dphkh1::novaVeta("VetaA5", 1) : oddily.a5);
    for (size_t i = 0; i < oddily.b1.GetCount(); ++i)
        kh.addVeta(oddily.b1[i]);
    for (size_t i = 0; i < oddily.b2.GetCount(); ++i)
        kh.addVeta(fixVetaA4B2(oddily.b2[i]));
    kh.addVeta(oddily.b3.name().empty() ? Dphkh1::novaVeta("VetaB3", 1) : oddily.b3);
    // Last, because section C is computed from the rows added above.
    kh.fillVetaC();
}
