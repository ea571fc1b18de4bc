/*
 * Holds one DPHDP3 form as the eight fixed records built from a static schema, plus any VetaR text
 * records appended later, and moves it to and from XML. The by-name setters and getters find the
 * fixed record that holds an attribute through an index built once from the schema. Names outside
 * that index go to the appended records. Reading clears all values and then feeds every attribute
 * of every child element through the named setter. The fill methods derive totals from amounts
 * already set, so they run after those amounts, and fillDodatecne turns a filled return into
 * differences against a previous one.
 */
#include "model/Dphdp3.h"

#include "model/kwCastka.h"

#include <wx/tokenzr.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

// Day, month and four-digit year separated by dots: two two-digit fields, the year and two dots
// make the 10 characters the schema allows for each date attribute.
const char* const DATUM_FORMAT = "%d.%m.%Y";

// One attribute of the schema: its type and name, whether the record needs it, and its length in
// characters for everything that is not an amount, the two koef_p20 coefficients included.
struct AtributDef {
    ATRIBUTTYPE type;
    const char* name;
    bool required;
    int length;
    // An amount's whole digits, which give its length; 0 for any other attribute.
    int digits = 0;
};

// One fixed record: its element name, the minOccurs passed to Veta (1 for VetaD and VetaP, 0 for
// the rest) and its attributes.
struct VetaDef {
    const char* name;
    int minOccurs;
    std::vector<AtributDef> atributy;
};

// The schema takes every amount of lines 1 to 66 as whole crowns of up to 14 digits, either
// sign; the file writes them with two decimals.
const int CASTKA_CISLIC = 14;
// The constructor gives every ATRIBUT_DOUBLE attribute these two decimals, the amounts and the
// coefficients koef_p20_nov and koef_p20_vypor alike.
const int CASTKA_DESETIN = 2;
// Builds an optional amount with length 0 and 14 digits; the nonzero digits make the constructor
// create it through Atribut::castka instead of the plain Atribut constructor.
AtributDef castka(const char* name) { return {ATRIBUT_DOUBLE, name, false, 0, CASTKA_CISLIC}; }

// Built once on first use. Its order is the order of the first eight records of m_vety, which
// vetaIndex and FIXED_VETY rely on, so a record may only be added or moved together with those
// two.
const std::vector<VetaDef>& schema() {
    static const std::vector<VetaDef> vety = {
        {"VetaD",
         1,
         {{ATRIBUT_INT, "c_okec", true, 6},
          {ATRIBUT_INT, "ctvrt", false, 1},
          {ATRIBUT_DATUM, "d_poddp", true, 10},
          {ATRIBUT_DATUM, "d_zjist", false, 10},
          {ATRIBUT_TEXT, "dapdph_forma", true, 1},
          {ATRIBUT_TEXT, "dokument", true, 3},
          {ATRIBUT_TEXT, "k_uladis", true, 3},
          {ATRIBUT_TEXT, "kod_zo", false, 3},
          {ATRIBUT_INT, "mesic", false, 2},
          {ATRIBUT_INT, "rok", true, 4},
          {ATRIBUT_TEXT, "trans", false, 1},
          {ATRIBUT_TEXT, "typ_platce", true, 1},
          {ATRIBUT_DATUM, "zdobd_do", false, 10},
          {ATRIBUT_DATUM, "zdobd_od", false, 10}}},
        {"VetaP",
         1,
         {{ATRIBUT_TEXT, "c_orient", false, 4},
          {ATRIBUT_INT, "c_pop", false, 6},
          {ATRIBUT_INT, "c_pracufo", false, 4},
          {ATRIBUT_TEXT, "c_telef", false, 14},
          {ATRIBUT_INT, "c_ufo", true, 3},
          {ATRIBUT_TEXT, "dic", true, 10},
          {ATRIBUT_TEXT, "email", false, 255},
          {ATRIBUT_TEXT, "jmeno", false, 20},
          {ATRIBUT_TEXT, "naz_obce", false, 48},
          {ATRIBUT_TEXT, "opr_jmeno", false, 20},
          {ATRIBUT_TEXT, "opr_postaveni", false, 40},
          {ATRIBUT_TEXT, "opr_prijmeni", false, 36},
          {ATRIBUT_TEXT, "prijmeni", false, 36},
          {ATRIBUT_TEXT, "psc", false, 5},
          {ATRIBUT_TEXT, "sest_jmeno", false, 20},
          {ATRIBUT_TEXT, "sest_prijmeni", false, 36},
          {ATRIBUT_TEXT, "sest_telef", false, 14},
          {ATRIBUT_TEXT, "stat", false, 25},
          {ATRIBUT_TEXT, "titul", false, 10},
          {ATRIBUT_TEXT, "typ_ds", true, 1},
          {ATRIBUT_TEXT, "ulice", false, 38},
          {ATRIBUT_DATUM, "zast_dat_nar", false, 10},
          {ATRIBUT_TEXT, "zast_ev_cislo", false, 36},
          {ATRIBUT_TEXT, "zast_ic", false, 10},
          {ATRIBUT_TEXT, "zast_jmeno", false, 20},
          {ATRIBUT_TEXT, "zast_kod", false, 2},
          {ATRIBUT_TEXT, "zast_nazev", false, 255},
          {ATRIBUT_TEXT, "zast_prijmeni", false, 36},
          {ATRIBUT_TEXT, "zast_typ", false, 1},
          {ATRIBUT_TEXT, "zkrobchjm", false, 255}}},
        {"Veta1", 0, {castka("dan23"),       castka("dan5"),         castka("dan_dzb23"),
                      castka("dan_dzb5"),    castka("dan_pdop_nrg"), castka("dan_psl23_e"),
                      castka("dan_psl23_z"), castka("dan_psl5_e"),   castka("dan_psl5_z"),
                      castka("dan_pzb23"),   castka("dan_pzb5"),     castka("dan_rpren23"),
                      castka("dan_rpren5"),  castka("dov_zb23"),     castka("dov_zb5"),
                      castka("obrat23"),     castka("obrat5"),       castka("p_dop_nrg"),
                      castka("p_sl23_e"),    castka("p_sl23_z"),     castka("p_sl5_e"),
                      castka("p_sl5_z"),     castka("p_zb23"),       castka("p_zb5"),
                      castka("rez_pren23"),  castka("rez_pren5")}},
        {"Veta2",
         0,
         {castka("dod_dop_nrg"), castka("dod_zb"), castka("pln_ost"), castka("pln_rez_pren"),
          castka("pln_sluzby"), castka("pln_vyvoz"), castka("pln_zaslani")}},
        {"Veta3",
         0,
         {castka("dov_osv"), castka("opr_dluz"), castka("opr_verit"), castka("tri_dozb"),
          castka("tri_pozb")}},
        {"Veta4", 0, {castka("dov_cu"),      castka("nar_maj"),      castka("nar_zdp23"),
                      castka("nar_zdp5"),    castka("od_maj"),       castka("od_zdp23"),
                      castka("od_zdp5"),     castka("odkr_maj"),     castka("odkr_zdp23"),
                      castka("odkr_zdp5"),   castka("odp_cu"),       castka("odp_cu_nar"),
                      castka("odp_rez_nar"), castka("odp_rezim"),    castka("odp_sum_kr"),
                      castka("odp_sum_nar"), castka("odp_tuz23"),    castka("odp_tuz23_nar"),
                      castka("odp_tuz5"),    castka("odp_tuz5_nar"), castka("pln23"),
                      castka("pln5")}},
        {"Veta5",
         0,
         {{ATRIBUT_DOUBLE, "koef_p20_nov", false, 6},
          {ATRIBUT_DOUBLE, "koef_p20_vypor", false, 6},
          castka("odp_uprav_kf"),
          castka("pln_nkf"),
          castka("plnosv_kf"),
          castka("plnosv_nkf"),
          castka("vypor_odp")}},
        {"Veta6",
         0,
         {castka("dan_vrac"), castka("dan_zocelk"), castka("dano"), castka("dano_da"),
          castka("dano_no"), castka("odp_zocelk"), castka("uprav_odp")}},
    };
    return vety;
}

// Attribute name -> index of the fixed record that holds it.
const std::map<wxString, size_t>& vetaIndex() {
    // Built once from schema(): each attribute name maps to its record's position, and a name
    // listed in two records would map to the later one. The attribute names of appended VetaR
    // records are not in it.
    static const std::map<wxString, size_t> index = [] {
        std::map<wxString, size_t> names;
        for (size_t i = 0; i < schema().size(); ++i)
            for (const AtributDef& atribut : schema()[i].atributy)
                names[atribut.name] = i;
        return names;
    }();
    return index;
}

// VetaD, VetaP and Veta1 to Veta6: the count of schema() records, and so the position of the first
// appended VetaR record; it must change whenever the schema does.
const size_t FIXED_VETY = 8;

// Where an amount stands on the printed return: its line and, on a line of several columns,
// the column.
struct Misto {
    const char* name;
    int radek;
    // nullptr on a line with a single column; misto then leaves the column out.
    const char* sloupec;
};
// Only amounts printed on the return appear here; koef_p20_nov and koef_p20_vypor are absent, so
// misto gives them by attribute name.
const Misto MISTA[] = {
    {"obrat23", 1, "základ daně"},
    {"dan23", 1, "daň"},
    {"obrat5", 2, "základ daně"},
    {"dan5", 2, "daň"},
    {"p_zb23", 3, "základ daně"},
    {"dan_pzb23", 3, "daň"},
    {"p_zb5", 4, "základ daně"},
    {"dan_pzb5", 4, "daň"},
    {"p_sl23_e", 5, "základ daně"},
    {"dan_psl23_e", 5, "daň"},
    {"p_sl5_e", 6, "základ daně"},
    {"dan_psl5_e", 6, "daň"},
    {"dov_zb23", 7, "základ daně"},
    {"dan_dzb23", 7, "daň"},
    {"dov_zb5", 8, "základ daně"},
    {"dan_dzb5", 8, "daň"},
    {"p_dop_nrg", 9, "základ daně"},
    {"dan_pdop_nrg", 9, "daň"},
    {"rez_pren23", 10, "základ daně"},
    {"dan_rpren23", 10, "daň"},
    {"rez_pren5", 11, "základ daně"},
    {"dan_rpren5", 11, "daň"},
    {"p_sl23_z", 12, "základ daně"},
    {"dan_psl23_z", 12, "daň"},
    {"p_sl5_z", 13, "základ daně"},
    {"dan_psl5_z", 13, "daň"},
    {"dod_zb", 20, nullptr},
    {"pln_sluzby", 21, nullptr},
    {"pln_vyvoz", 22, nullptr},
    {"dod_dop_nrg", 23, nullptr},
    {"pln_zaslani", 24, nullptr},
    {"pln_rez_pren", 25, nullptr},
    {"pln_ost", 26, nullptr},
    {"tri_pozb", 30, nullptr},
    {"tri_dozb", 31, nullptr},
    {"dov_osv", 32, nullptr},
    {"opr_verit", 33, nullptr},
    {"opr_dluz", 34, nullptr},
    {"pln23", 40, "základ daně"},
    {"odp_tuz23_nar", 40, "v plné výši"},
    {"odp_tuz23", 40, "krácený odpočet"},
    {"pln5", 41, "základ daně"},
    {"odp_tuz5_nar", 41, "v plné výši"},
    {"odp_tuz5", 41, "krácený odpočet"},
    {"dov_cu", 42, "základ daně"},
    {"odp_cu_nar", 42, "v plné výši"},
    {"odp_cu", 42, "krácený odpočet"},
    {"nar_zdp23", 43, "základ daně"},
    {"od_zdp23", 43, "v plné výši"},
    {"odkr_zdp23", 43, "krácený odpočet"},
    {"nar_zdp5", 44, "základ daně"},
    {"od_zdp5", 44, "v plné výši"},
    {"odkr_zdp5", 44, "krácený odpočet"},
    {"odp_rez_nar", 45, "v plné výši"},
    {"odp_rezim", 45, "krácený odpočet"},
    {"odp_sum_nar", 46, "v plné výši"},
    {"odp_sum_kr", 46, "krácený odpočet"},
    {"nar_maj", 47, "hodnota majetku"},
    {"od_maj", 47, "v plné výši"},
    {"odkr_maj", 47, "krácený odpočet"},
    {"plnosv_kf", 50, nullptr},
    {"pln_nkf", 51, "s nárokem na odpočet"},
    {"plnosv_nkf", 51, "bez nároku na odpočet"},
    {"odp_uprav_kf", 52, "odpočet"},
    {"vypor_odp", 53, "změna odpočtu"},
    {"uprav_odp", 60, nullptr},
    {"dan_vrac", 61, nullptr},
    {"dan_zocelk", 62, nullptr},
    {"odp_zocelk", 63, nullptr},
    {"dano_da", 64, nullptr},
    {"dano_no", 65, nullptr},
    {"dano", 66, nullptr},
};

// "Řádek 1 přiznání, základ daně" for the attribute; its name when the form has no line for it.
wxString misto(const wxString& name) {
    // A linear search over MISTA: for example, odp_tuz5 gives "Řádek 41 přiznání, krácený
    // odpočet", and dod_zb gives "Řádek 20 přiznání" with no column.
    for (const Misto& m : MISTA) {
        if (name != m.name) continue;
        wxString text = wxString::Format(wxS("Řádek %d přiznání"), m.radek);
        // The column texts contain non-ASCII letters and are stored as UTF-8, hence FromUTF8.
        if (m.sloupec) text += ", " + wxString::FromUTF8(m.sloupec);
        return text;
    }
    return name;
}

} // namespace

// Creates one Veta per schema record with ids 0 to 7 in schema order, so each record's id equals
// its position in m_vety. The by-name lookups index m_vety with schema positions and depend on
// this.
Dphdp3::Dphdp3() {
    int id = 0;
    for (const VetaDef& def : schema()) {
        Veta veta(id++, def.name, def.minOccurs, 1);
        kwAtributArray atributy;
        for (const AtributDef& a : def.atributy) {
            // Every double gets two decimals; only dates get a format, and every other attribute
            // gets an empty one.
            const int fraction = a.type == ATRIBUT_DOUBLE ? CASTKA_DESETIN : 0;
            const wxString format = a.type == ATRIBUT_DATUM ? DATUM_FORMAT : "";
            // Amounts (digits > 0) go through Atribut::castka with 14 digits. All other
            // attributes, the two coefficients included, become plain attributes of their schema
            // length.
            atributy.Add(a.digits > 0
                             ? Atribut::castka(a.type, a.name, a.required, a.digits, fraction)
                             : Atribut(a.type, a.name, a.required, a.length, fraction, format));
        }
        veta.setAtributy(atributy);
        m_vety.Add(veta);
    }
}

namespace {
// The records a by-name operation looks at: the fixed one of that name, or every appended
// reason record for the reason attributes.
template <typename Fn> void forVety(kwVetaArray& vety, const wxString& name, Fn fn) {
    // A name in the index reaches exactly one record.
    const auto found = vetaIndex().find(name);
    if (found != vetaIndex().end()) {
        fn(vety[found->second]);
        return;
    }
    // Any other name goes to every appended record from position 8 on, so setting t_prilohy by
    // name writes the same text into each VetaR. If no record has been appended, the value reaches
    // no record.
    for (size_t i = FIXED_VETY; i < vety.GetCount(); ++i)
        fn(vety[i]);
}
} // namespace

// The id forms address a record by the id that the constructor or addVetaR gave it, which is also
// its position; all four pass the work to kwSetAtributValue.
void Dphdp3::setAtributValue(int id, const wxString& name, const wxString& value) {
    kwSetAtributValue(m_vety, id, name, value);
}
void Dphdp3::setAtributValue(int id, const wxString& name, int value) {
    kwSetAtributValue(m_vety, id, name, value);
}
void Dphdp3::setAtributValue(int id, const wxString& name, double value) {
    kwSetAtributValue(m_vety, id, name, value);
}
void Dphdp3::setAtributValue(int id, const wxString& name, const wxDateTime& value) {
    kwSetAtributValue(m_vety, id, name, value);
}

// The name forms route through forVety, so the record is found from the name alone; the four
// overloads differ only in the type of value passed on.
void Dphdp3::setAtributValue(const wxString& name, const wxString& value) {
    forVety(m_vety, name, [&](Veta& veta) { veta.setAtributValue(name, value); });
}
void Dphdp3::setAtributValue(const wxString& name, int value) {
    forVety(m_vety, name, [&](Veta& veta) { veta.setAtributValue(name, value); });
}
void Dphdp3::setAtributValue(const wxString& name, double value) {
    forVety(m_vety, name, [&](Veta& veta) { veta.setAtributValue(name, value); });
}
void Dphdp3::setAtributValue(const wxString& name, const wxDateTime& value) {
    forVety(m_vety, name, [&](Veta& veta) { veta.setAtributValue(name, value); });
}

// Unlike the typed getters, this one also looks in the appended records and returns the first
// non-empty value; for t_prilohy that is the first piece addVetaR stored.
wxString Dphdp3::atributValue(const wxString& name) const {
    const auto found = vetaIndex().find(name);
    if (found != vetaIndex().end()) return m_vety[found->second].atributValue(name);
    for (size_t i = FIXED_VETY; i < m_vety.GetCount(); ++i) {
        const wxString value = m_vety[i].atributValue(name);
        if (!value.empty()) return value;
    }
    return wxString();
}

// Only fixed records are asked; any other name reports no refusal, an empty string.
wxString Dphdp3::atributRefused(const wxString& name) const {
    const auto found = vetaIndex().find(name);
    return found == vetaIndex().end() ? wxString() : m_vety[found->second].atributRefused(name);
}

// This getter and the next two read fixed records only and give 0, 0.0 or an invalid wxDateTime
// for any other name, so the poradi of a VetaR record reads as 0 here.
int Dphdp3::atributValueInt(const wxString& name) const {
    const auto found = vetaIndex().find(name);
    return found == vetaIndex().end() ? 0 : m_vety[found->second].atributValueInt(name);
}

double Dphdp3::atributValueDouble(const wxString& name) const {
    const auto found = vetaIndex().find(name);
    return found == vetaIndex().end() ? 0.0 : m_vety[found->second].atributValueDouble(name);
}

wxDateTime Dphdp3::atributValueDatum(const wxString& name) const {
    const auto found = vetaIndex().find(name);
    return found == vetaIndex().end() ? wxDateTime()
                                      : m_vety[found->second].atributValueDatum(name);
}

// Reads the declared type from schema() rather than from m_vety; names outside the index, VetaR's
// included, give ATRIBUT_NONE.
int Dphdp3::atributType(const wxString& name) const {
    const auto found = vetaIndex().find(name);
    if (found == vetaIndex().end()) return ATRIBUT_NONE;
    for (const AtributDef& a : schema()[found->second].atributy)
        if (name == a.name) return a.type;
    return ATRIBUT_NONE;
}

kwAtributArray Dphdp3::atributy() const { return kwAllAtributy(m_vety); }

bool Dphdp3::isEmpty() const { return kwNothingForXml(m_vety); }

// Empty when kwFindOdmitnutaCastka finds no refused amount. Otherwise it returns the place from
// misto, a colon and kwCastkaNevejde's text, for example "Řádek 1 přiznání, daň: …" for dan23.
wxString Dphdp3::chybaCastky() const {
    const auto odmitnuta = kwFindOdmitnutaCastka(m_vety);
    if (!odmitnuta) return wxString();
    return misto(odmitnuta->atribut.name()) + ": " + kwCastkaNevejde(odmitnuta->atribut);
}

// Clears the values of every record, appended VetaR ones included, but keeps all the records and
// their count.
void Dphdp3::clearData() {
    for (size_t i = 0; i < m_vety.GetCount(); ++i)
        m_vety[i].clearData();
}

// Writes records in m_vety order, the fixed ones first and the VetaR records after them, leaving
// out any whose isForXml is false.
wxXmlDocument Dphdp3::createXml() const {
    wxXmlDocument document;
    wxXmlNode* form = kwNewPisemnost(document, "DPHDP3");
    wxXmlNode* last = nullptr;
    for (size_t i = 0; i < m_vety.GetCount(); ++i)
        if (m_vety[i].isForXml()) kwAppendXmlNode(form, last, m_vety[i].createXmlNode());
    return document;
}

bool Dphdp3::saveToXml(const wxString& path) const { return kwSaveXmlFile(createXml(), path); }

wxString Dphdp3::saveToString() const { return kwXmlToString(createXml()); }

// Returns false only when the document has no DPHDP3 form, and true even when the form has no
// children. Element names are not checked: each attribute goes through the named setter into
// whichever record holds that name.
bool Dphdp3::readDocument(const wxXmlDocument& document) {
    const wxXmlNode* form = kwPisemnostForm(document, "DPHDP3");
    if (form == nullptr) return false;
    // Attributes of VetaR elements reach only VetaR records already appended, since reading
    // creates none.
    for (const wxXmlNode* child = form->GetChildren(); child; child = child->GetNext())
        for (const wxXmlAttribute* a = child->GetAttributes(); a; a = a->GetNext())
            setAtributValue(a->GetName(), a->GetValue());
    return true;
}

// Clears first so that no value from earlier survives; if loading fails or the form is missing, it
// returns false with the data already cleared.
bool Dphdp3::readFromXml(const wxString& path) {
    clearData();
    wxXmlDocument document;
    return kwLoadXmlFile(path, document) && readDocument(document);
}

// Same steps as readFromXml, reading from a string instead of a file.
bool Dphdp3::readFromString(const wxString& xml) {
    clearData();
    wxXmlDocument document;
    return kwLoadXmlString(xml, document) && readDocument(document);
}

// std::round rounds halves away from zero: 518.5 becomes 519, and -2.5 becomes -3.
double Dphdp3::zaokrouhli(double value) { return std::round(value); }

namespace {
// Adds the fixed-record amounts of the given names; a name outside the index counts as 0.0.
double suma(const Dphdp3& form, std::initializer_list<const char*> names) {
    double total = 0.0;
    for (const char* name : names)
        total += form.atributValueDouble(name);
    return total;
}
} // namespace

void Dphdp3::fillRadek46() {
    const double nar = suma(*this, {"odp_tuz23_nar", "odp_tuz5_nar", "odp_cu_nar", "od_zdp23",
                                    "od_zdp5", "odp_rez_nar"});
    const double kr =
        suma(*this, {"odp_tuz23", "odp_tuz5", "odp_cu", "odkr_zdp23", "odkr_zdp5", "odp_rezim"});
    if (!kwCastka::isNula(nar)) setAtributValue("odp_sum_nar", nar);
    if (!kwCastka::isNula(kr)) setAtributValue("odp_sum_kr", kr);
}

void Dphdp3::fillRadek52() {
    const double kr = atributValueDouble("odp_sum_kr");
    if (kwCastka::isNula(kr)) return;
    setAtributValue("odp_uprav_kf", zaokrouhli(kr * atributValueDouble("koef_p20_nov") / 100.0));
}

void Dphdp3::fillVeta6() {
    const double dan = suma(*this, {"dan23", "dan5", "dan_pzb23", "dan_pzb5", "dan_psl23_e",
                                    "dan_psl5_e", "dan_dzb23", "dan_dzb5", "dan_pdop_nrg",
                                    "dan_rpren23", "dan_rpren5", "dan_psl23_z", "dan_psl5_z"}) -
                       atributValueDouble("dan_vrac");
    // A zero total is not written, as in fillRadek46, so any earlier value stays.
    if (!kwCastka::isNula(dan)) setAtributValue("dan_zocelk", dan);
    const double odpocet = suma(*this, {"odp_sum_nar", "odp_uprav_kf", "vypor_odp", "uprav_odp"});
    // isVetsi then picks the result, and only one of dano_da and dano_no is written. For example,
    // dan 5000 and odpocet 3000 write dano_da 2000, while dan 3000 and odpocet 5000 write dano_no
    // 2000.
    if (!kwCastka::isNula(odpocet)) setAtributValue("odp_zocelk", odpocet);
    // Tax and deduction equal up to the noise are an excess deduction of exactly 0.00.
    if (kwCastka::isVetsi(dan, odpocet))
        setAtributValue("dano_da", dan - odpocet);
    else
        setAtributValue("dano_no", kwCastka::isNula(odpocet - dan) ? 0.0 : odpocet - dan);
}

// The derived lines are filled on the full amounts first. Every amount of Veta1 to Veta6 then
// becomes its difference from previous, and dano is set from the differenced totals.
void Dphdp3::fillDodatecne(const Dphdp3& previous) {
    fillRadek46();
    fillRadek52();
    fillVeta6();
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        Veta& veta = m_vety[i];
        // VetaD and VetaP hold no amounts and keep their values.
        if (veta.name() == "VetaD" || veta.name() == "VetaP") continue;
        // A copy taken before the loop writes: values are read from it and writes go to veta, so
        // each attribute is differenced from its value before this loop.
        const kwAtributArray atributy = veta.atributy();
        for (size_t j = 0; j < atributy.GetCount(); ++j) {
            // VetaR names pass through unchanged, because previous reports neither a refusal nor a
            // value for them.
            const wxString name = atributy[j].name();
            // An amount this return refused stays refused: a difference would hide it.
            if (name == "koef_p20_nov" || !atributy[j].refused().empty()) continue;
            // An amount the amended return could not hold gives no difference: it is refused
            // here as well, so that the return names it instead of filing without it.
            const wxString refused = previous.atributRefused(name);
            if (!refused.empty()) {
                veta.setAtributValue(name, refused);
                continue;
            }
            // A zero in previous keeps this return's amount as it is; for example, 500 now with
            // nothing before stays 500.
            const double p = previous.atributValueDouble(name);
            if (kwCastka::isNula(p)) continue;
            // For example, 12000 now and 10000 before give 2000, 8000 and 10000 give -2000, and
            // equal amounts clear the attribute.
            const double d = atributy[j].valueDouble() - p;
            if (!kwCastka::isNula(d))
                veta.setAtributValue(name, d);
            else
                veta.clearAtributValue(name);
        }
    }
    // The dano_da and dano_no values written by fillVeta6 are blanked, and dano takes the
    // difference of the differenced totals. For example, dan_zocelk 2000 and odp_zocelk 500 give
    // 1500, and the result is below zero when odp_zocelk exceeds dan_zocelk.
    setAtributValue("dano_da", wxString());
    setAtributValue("dano_no", wxString());
    const double dano = atributValueDouble("dan_zocelk") - atributValueDouble("odp_zocelk");
    setAtributValue("dano", kwCastka::isNula(dano) ? 0.0 : dano);
}

// Splits the text on CR and LF, and wxTOKEN_STRTOK drops empty lines. Each line is cut into
// 72-character pieces, one VetaR record per piece, with kod_sekce D and poradi counting from 1
// within this call. For example, a 150-character line gives pieces of 72, 72 and 6 numbered 1 to
// 3, and the next line starts at 4.
void Dphdp3::addVetaR(const wxString& text) {
    int poradi = 1;
    const wxArrayString lines = wxStringTokenize(text, "\r\n", wxTOKEN_STRTOK);
    // Taken by value, because the inner loop consumes the line.
    for (wxString line : lines) {
        while (!line.empty()) {
            const wxString piece = line.Left(72);
            line = line.Mid(72);
            // The id is the position the record is about to take in m_vety, keeping id and
            // position equal as the constructor does.
            Veta veta(static_cast<int>(m_vety.GetCount()), "VetaR", 0, 999);
            kwAtributArray atributy;
            atributy.Add(Atribut(ATRIBUT_TEXT, "kod_sekce", true, 1, 0, ""));
            atributy.Add(Atribut(ATRIBUT_INT, "poradi", true, 3, 0, ""));
            // Its length of 72 matches the piece size, so each piece fits the attribute.
            atributy.Add(Atribut(ATRIBUT_TEXT, "t_prilohy", false, 72, 0, ""));
            veta.setAtributy(atributy);
            veta.setAtributValue("kod_sekce", wxString("D"));
            veta.setAtributValue("poradi", poradi++);
            veta.setAtributValue("t_prilohy", piece);
            m_vety.Add(veta);
        }
    }
}
