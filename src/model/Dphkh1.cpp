/*
 * Builds and checks the VAT control statement (DPHKH1), kept as a list of records in m_vety. The
 * constructor starts that list with VetaD and VetaP. Section A and B rows come from novaVeta and
 * are added with addVeta. fillVetaC sums those rows into the control lines of section C.
 * chybaCastky and chybaRadku turn the first problem found into a Czech message that points to the
 * section, row and document. createXml writes the records that isForXml accepts, and readDocument
 * rebuilds the whole list from a DPHKH1 form, always keeping VetaD at index 0 and VetaP at index
 * 1.
 */
#include "model/Dphkh1.h"

#include <map>

namespace {

// Day, month and four-digit year joined by dots, ten characters, which matches the length that
// datum gives every date attribute.
const char* const DATUM = "%d.%m.%Y";

// Text and whole-number attributes are required unless the caller passes false; they carry no
// format string.
Atribut text(const wxString& name, int length, bool required = true) {
    return Atribut(ATRIBUT_TEXT, name, required, length, 0, wxEmptyString);
}
Atribut cislo(const wxString& name, int length, bool required = true) {
    return Atribut(ATRIBUT_INT, name, required, length, 0, wxEmptyString);
}
// The schema's amounts: 17 digits of a row's, 19 of a control line's, two of them decimals.
const int RADEK_CISLIC = 15;
const int SOUCET_CISLIC = 17;
Atribut castka(const wxString& name, int digits = RADEK_CISLIC, bool required = true) {
    return Atribut::castka(ATRIBUT_DOUBLE, name, required, digits, 2);
}
// An amount a row may leave out of the file.
Atribut nepovinna(const wxString& name) { return castka(name, RADEK_CISLIC, false); }
Atribut datum(const wxString& name, bool required = true) {
    return Atribut(ATRIBUT_DATUM, name, required, 10, 0, DATUM);
}

// The attributes keep the order of the list, and that order is what a record hands out. The two
// layouts of VetaA3 differ only in this order.
Veta makeVeta(int id, const wxString& name, std::initializer_list<Atribut> atributy) {
    Veta veta(id, name, 1, 1);
    kwAtributArray array;
    for (const Atribut& atribut : atributy)
        array.Add(atribut);
    veta.setAtributy(array);
    return veta;
}

// VetaD takes id 0 and VetaP id 1, and they are added in that order. readDocument fills them by
// position, so they must stay first.
Veta vetaD() {
    return makeVeta(0, "VetaD",
                    {text("c_jed_vyzvy", 32, false), cislo("ctvrt", 1, false), datum("d_poddp"),
                     datum("d_zjist", false), text("dokument", 3), text("k_uladis", 3),
                     text("khdph_forma", 1), cislo("mesic", 2, false), cislo("rok", 4),
                     text("vyzva_odp", 1, false), datum("zdobd_do", false),
                     datum("zdobd_od", false)});
}

// The schema has no data-box identifier on the taxpayer's record, so it is not carried.
Veta vetaP() {
    return makeVeta(1, "VetaP",
                    {text("c_orient", 4, false),
                     cislo("c_pop", 6, false),
                     cislo("c_pracufo", 4, false),
                     text("c_telef", 14, false),
                     cislo("c_ufo", 3),
                     text("dic", 10),
                     text("email", 255, false),
                     text("jmeno", 20, false),
                     text("naz_obce", 48, false),
                     text("opr_jmeno", 20, false),
                     text("opr_postaveni", 40, false),
                     text("opr_prijmeni", 36, false),
                     text("prijmeni", 36, false),
                     text("psc", 5, false),
                     text("sest_jmeno", 20, false),
                     text("sest_prijmeni", 36, false),
                     text("sest_telef", 14, false),
                     text("stat", 25, false),
                     text("titul", 10, false),
                     text("typ_ds", 1),
                     text("ulice", 38, false),
                     datum("zast_dat_nar", false),
                     text("zast_ev_cislo", 36, false),
                     text("zast_ic", 10, false),
                     text("zast_jmeno", 20, false),
                     text("zast_kod", 2, false),
                     text("zast_nazev", 255, false),
                     text("zast_prijmeni", 36, false),
                     text("zast_typ", 1, false),
                     text("zkrobchjm", 255, false)});
}

// Must stay in the same order as the sums array in fillVetaC, which is paired with these names by
// index.
const char* const C_NAMES[] = {"celk_zd_a2", "obrat23",      "obrat5",     "pln23",
                               "pln5",       "pln_rez_pren", "rez_pren23", "rez_pren5"};

} // namespace

Dphkh1::Dphkh1() {
    m_vety.Add(vetaD());
    m_vety.Add(vetaP());
}

// An unknown name gives a record with no attributes, and readDocument uses that to skip elements
// it does not know. The summary records VetaA5 and VetaB3 have no document number and no row
// number. manual lets the buyer's or supplier's DIČ in A4 and B2 hold 12 characters instead of 10,
// and it picks the attribute order of A3.
Veta Dphkh1::novaVeta(const wxString& name, int id, bool manual) {
    // The required flags are the filing schema's: a row without one of them is refused.
    const Atribut evid = text("c_evid_dd", 60, name != "VetaA2");
    const Atribut radek = cislo("c_radku", 6, false);
    if (name == "VetaA1")
        return makeVeta(id, name,
                        {evid, radek, text("dic_odb", 10), datum("duzp"), text("kod_pred_pl", 3),
                         castka("zakl_dane1")});
    if (name == "VetaA2")
        return makeVeta(id, name,
                        {evid, radek, nepovinna("dan1"), nepovinna("dan2"), nepovinna("dan3"),
                         datum("dppd"), text("k_stat", 2, false), text("vatid_dod", 12, false),
                         nepovinna("zakl_dane1"), nepovinna("zakl_dane2"),
                         nepovinna("zakl_dane3")});
    if (name == "VetaA3") {
        if (manual)
            return makeVeta(id, name,
                            {evid, radek, datum("d_narozeni", false), datum("dup"),
                             text("jm_prijm_obch", 57, false), text("k_stat", 2, false),
                             text("m_pobytu_sidlo", 100, false), castka("osv_plneni"),
                             text("vatid_odb", 12, false)});
        return makeVeta(id, name,
                        {evid, radek, datum("d_narozeni", false), datum("dup"),
                         castka("osv_plneni"), text("k_stat", 2, false),
                         text("vatid_odb", 12, false), text("jm_prijm_obch", 57, false),
                         text("m_pobytu_sidlo", 100, false)});
    }
    if (name == "VetaA4")
        return makeVeta(id, name,
                        {evid, radek, nepovinna("dan1"), nepovinna("dan2"), nepovinna("dan3"),
                         datum("dppd"), text("dic_odb", manual ? 12 : 10), nepovinna("zakl_dane1"),
                         nepovinna("zakl_dane2"), nepovinna("zakl_dane3"), text("kod_rezim_pl", 1),
                         text("zdph_44", 1)});
    if (name == "VetaA5" || name == "VetaB3")
        return makeVeta(id, name,
                        {nepovinna("dan1"), nepovinna("dan2"), nepovinna("dan3"),
                         nepovinna("zakl_dane1"), nepovinna("zakl_dane2"),
                         nepovinna("zakl_dane3")});
    if (name == "VetaB1")
        return makeVeta(id, name,
                        {evid, radek, nepovinna("dan1"), nepovinna("dan2"), nepovinna("dan3"),
                         datum("duzp"), text("dic_dod", 12), nepovinna("zakl_dane1"),
                         nepovinna("zakl_dane2"), nepovinna("zakl_dane3"), text("kod_pred_pl", 3)});
    if (name == "VetaB2")
        return makeVeta(id, name,
                        {evid, radek, nepovinna("dan1"), nepovinna("dan2"), nepovinna("dan3"),
                         datum("dppd"), text("dic_dod", manual ? 12 : 10), nepovinna("zakl_dane1"),
                         nepovinna("zakl_dane2"), nepovinna("zakl_dane3"), text("pomer", 1),
                         text("zdph_44", 1)});
    // Every control line gets the wider SOUCET_CISLIC amount.
    if (name == "VetaC") {
        Veta veta(id, name, 1, 1);
        kwAtributArray array;
        for (const char* c : C_NAMES)
            array.Add(castka(c, SOUCET_CISLIC));
        veta.setAtributy(array);
        return veta;
    }
    return Veta(id, name, 1, 1);
}

void Dphkh1::addVeta(const Veta& veta) { m_vety.Add(veta); }

void Dphkh1::removeVety(const wxString& name) {
    // Walks backwards so that RemoveAt never shifts a record still to be visited. The test i-- > 0
    // also ends the loop at once on an empty list, with no wrap of the unsigned index.
    for (size_t i = m_vety.GetCount(); i-- > 0;)
        if (m_vety[i].name() == name) m_vety.RemoveAt(i);
}

// Keeps every record and its attributes and clears only the values.
void Dphkh1::clearData() {
    for (size_t i = 0; i < m_vety.GetCount(); ++i)
        m_vety[i].clearData();
}

bool Dphkh1::isEmpty() const { return kwNothingForXml(m_vety); }

// Each value type gets two setters: one finds the attribute by record id and name, the other by
// name alone.
#define KH1_SETTERS(Type)                                                                          \
    void Dphkh1::setAtributValue(int id, const wxString& name, Type value) {                       \
        kwSetAtributValue(m_vety, id, name, value);                                                \
    }                                                                                              \
    void Dphkh1::setAtributValue(const wxString& name, Type value) {                               \
        kwSetAtributValue(m_vety, name, value);                                                    \
    }
KH1_SETTERS(const wxString&)
KH1_SETTERS(int)
KH1_SETTERS(double)
KH1_SETTERS(const wxDateTime&)
#undef KH1_SETTERS

std::optional<Atribut> Dphkh1::find(const wxString& name) const {
    return kwFindAtribut(m_vety, name);
}

// When no attribute has the name, each getter returns a neutral value: an empty string, 0, 0.0, an
// invalid wxDateTime, or type 0.
wxString Dphkh1::atributValue(const wxString& name) const {
    const auto a = find(name);
    return a ? a->value() : wxString();
}
int Dphkh1::atributValueInt(const wxString& name) const {
    const auto a = find(name);
    return a ? a->valueInt() : 0;
}
double Dphkh1::atributValueDouble(const wxString& name) const {
    const auto a = find(name);
    return a ? a->valueDouble() : 0.0;
}
wxDateTime Dphkh1::atributValueDatum(const wxString& name) const {
    const auto a = find(name);
    return a ? a->valueDatum() : wxDateTime();
}
int Dphkh1::atributType(const wxString& name) const {
    const auto a = find(name);
    return a ? static_cast<int>(a->type()) : 0;
}

kwAtributArray Dphkh1::atributy() const { return kwAllAtributy(m_vety); }

// Each rate pair is split the same way: zakl_dane1 goes to the 23 line and zakl_dane2 plus
// zakl_dane3 to the 5 line. For example, a VetaA4 row with 1000, 200 and 50 adds 1000 to obrat23
// and 250 to obrat5. VetaA2 adds all three bases to celk_zd_a2, and VetaA1 adds only its single
// base to pln_rez_pren. VetaA3 and any existing VetaC match no branch and add nothing.
void Dphkh1::fillVetaC() {
    double celkA2 = 0, obrat23 = 0, obrat5 = 0, pln23 = 0, pln5 = 0, rezPren = 0, rez23 = 0,
           rez5 = 0;
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        const Veta& v = m_vety[i];
        const wxString n = v.name();
        const double z1 = v.atributValueDouble("zakl_dane1");
        const double z23 = v.atributValueDouble("zakl_dane2") + v.atributValueDouble("zakl_dane3");
        if (n == "VetaA1") {
            rezPren += z1;
        } else if (n == "VetaA2") {
            celkA2 += z1 + z23;
        } else if (n == "VetaA4" || n == "VetaA5") {
            obrat23 += z1;
            obrat5 += z23;
        } else if (n == "VetaB1") {
            rez23 += z1;
            rez5 += z23;
        } else if (n == "VetaB2" || n == "VetaB3") {
            pln23 += z1;
            pln5 += z23;
        }
    }
    // The new record's id is the record count plus one: with VetaD, VetaP and three rows that is
    // 6. Each call appends one more VetaC.
    Veta c = novaVeta("VetaC", static_cast<int>(m_vety.GetCount()) + 1);
    const double sums[] = {celkA2, obrat23, obrat5, pln23, pln5, rezPren, rez23, rez5};
    for (size_t i = 0; i < WXSIZEOF(C_NAMES); ++i)
        c.setAtributValue(C_NAMES[i], sums[i]);
    m_vety.Add(c);
}

// Zero means no VetaA3 row has an exempt amount and every control line is zero. Without a VetaC,
// the lookup by name returns 0, so only the A3 rows decide.
bool Dphkh1::isNulove() const {
    for (size_t i = 0; i < m_vety.GetCount(); ++i)
        if (m_vety[i].name() == "VetaA3" && m_vety[i].atributValueDouble("osv_plneni") != 0.0)
            return false;
    for (const char* c : C_NAMES)
        if (atributValueDouble(c) != 0.0) return false;
    return true;
}

namespace {

// What the user calls a row's value in a message.
wxString nazevUdaje(const wxString& atribut) {
    // A name missing from the map is shown as the raw attribute name.
    static const std::map<wxString, wxString> nazvy = {
        {"c_evid_dd", wxS("evidenční číslo daňového dokladu")},
        {"dic_odb", wxS("DIČ odběratele")},
        {"dic_dod", wxS("DIČ dodavatele")},
        {"duzp", wxS("DUZP")},
        {"dppd", wxS("DPPD")},
        {"dup", wxS("DUP")},
        {"zakl_dane1", wxS("základ daně")},
        {"kod_pred_pl", wxS("kód předmětu plnění")},
        {"osv_plneni", wxS("hodnota osvobozeného plnění")},
        {"kod_rezim_pl", wxS("kód režimu plnění")},
        {"zdph_44", wxS("označení opravy u nedobytné pohledávky")},
        {"pomer", wxS("označení poměru")},
    };
    const auto it = nazvy.find(atribut);
    return it == nazvy.end() ? atribut : it->second;
}

// The filing takes a domestic DIČ as one to ten digits, without the country code.
bool jeDicBezStatu(const wxString& dic) {
    // For example, 12345678 passes, while CZ12345678 fails on its letters and an 11-digit number
    // fails on its length.
    if (dic.empty() || dic.length() > 10) return false;
    for (wxUniChar c : dic)
        if (c < '0' || c > '9') return false;
    return true;
}

// "Oddíl A.4, řádek 3, doklad FV1" for a row of a list section, "Oddíl A.5" for a summary.
wxString oddilRadek(const Veta& veta) {
    const wxString name = veta.name();
    // The character after "Veta" is the section letter and the rest is its number: VetaA4 gives
    // "Oddíl A.4".
    const wxString oddil = wxString::Format(wxS("Oddíl %s.%s"), name.Mid(4, 1), name.Mid(5));
    if (name == "VetaA5" || name == "VetaB3") return oddil;
    return oddil + wxString::Format(wxS(", řádek %s, doklad %s"), veta.atributValue("c_radku"),
                                    veta.atributValue("c_evid_dd"));
}

// The line of the return that a control line of section C checks, as its print names it.
wxString radekDap(const wxString& atribut) {
    // Control lines not in the map are shown by their attribute name.
    static const std::map<wxString, wxString> radky = {
        {"obrat23", "1"},       {"obrat5", "2"},
        {"pln23", "40"},        {"pln5", "41"},
        {"pln_rez_pren", "25"}, {"rez_pren23", "10"},
        {"rez_pren5", "11"},    {"celk_zd_a2", "3+4+5+6+9+12+13"},
    };
    const auto it = radky.find(atribut);
    return it == radky.end() ? atribut : it->second;
}

// Where an amount stands, named as the user finds it in the statement.
wxString mistoCastky(const Veta& veta, const wxString& atribut) {
    if (veta.name() == "VetaC") return wxS("Oddíl C, řádek DaP ") + radekDap(atribut);
    // These strings are plain char arrays, so they are turned into wxString with FromUTF8 rather
    // than written with wxS.
    static const char* const SAZBY[] = {"základní sazbu", "1. sníženou sazbu", "2. sníženou sazbu"};
    wxString co = nazevUdaje(atribut);
    // Only the single base of VetaA1 is named without a rate. For example, dan2 of a VetaB2 row
    // reads "daň pro 1. sníženou sazbu".
    for (int n = 1; n <= 3 && veta.name() != "VetaA1"; ++n) {
        if (atribut == wxString::Format("zakl_dane%d", n))
            co = wxS("základ daně pro ") + wxString::FromUTF8(SAZBY[n - 1]);
        if (atribut == wxString::Format("dan%d", n))
            co = wxS("daň pro ") + wxString::FromUTF8(SAZBY[n - 1]);
    }
    return oddilRadek(veta) + ", " + co;
}

} // namespace

// kwFindOdmitnutaCastka gives the index of the record and the attribute that refused its amount;
// kwCastkaNevejde supplies the text after the colon.
wxString Dphkh1::chybaCastky() const {
    const auto odmitnuta = kwFindOdmitnutaCastka(m_vety);
    if (!odmitnuta) return wxString();
    return mistoCastky(m_vety[odmitnuta->veta], odmitnuta->atribut.name()) + ": " +
           kwCastkaNevejde(odmitnuta->atribut);
}

// Only section A and B records are checked, each attribute in its record's order. The first empty
// required value, or the first DIČ that is not one to ten digits, ends the search with its
// message. Empty means no row has a problem.
wxString Dphkh1::chybaRadku() const {
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        const Veta& veta = m_vety[i];
        const wxString name = veta.name();
        if (!name.StartsWith("VetaA") && !name.StartsWith("VetaB")) continue;
        const wxString kde = oddilRadek(veta) + ": ";
        const kwAtributArray atributy = veta.atributy();
        for (size_t j = 0; j < atributy.GetCount(); ++j) {
            const Atribut& a = atributy[j];
            if (a.required() && a.value().empty())
                return kde + wxS("chybí ") + nazevUdaje(a.name()) + ".";
            if ((a.name() == "dic_odb" || a.name() == "dic_dod") && !a.value().empty() &&
                !jeDicBezStatu(a.value()))
                return kde + nazevUdaje(a.name()) +
                       wxS(" se zapisuje jen číslicemi, bez kódu státu (nejvýše 10).");
        }
    }
    return wxString();
}

wxXmlDocument Dphkh1::createXml() const {
    wxXmlDocument doc;
    wxXmlNode* form = kwNewPisemnost(doc, "DPHKH1");
    wxXmlNode* last = nullptr;
    // Records go out in list order, and any record that isForXml turns down is left out.
    for (size_t i = 0; i < m_vety.GetCount(); ++i)
        if (m_vety[i].isForXml()) kwAppendXmlNode(form, last, m_vety[i].createXmlNode());
    return doc;
}

bool Dphkh1::saveToXml(const wxString& path) const { return kwSaveXmlFile(createXml(), path); }

wxString Dphkh1::saveToString() const { return kwXmlToString(createXml()); }

// The new list is built apart and assigned only at the end. A document without a DPHKH1 form
// returns false and leaves m_vety as it was.
bool Dphkh1::readDocument(const wxXmlDocument& doc) {
    const wxXmlNode* form = kwPisemnostForm(doc, "DPHKH1");
    if (!form) return false;
    kwVetaArray vety;
    vety.Add(vetaD());
    vety.Add(vetaP());
    int id = 0;
    for (const wxXmlNode* node = form->GetChildren(); node; node = node->GetNext()) {
        if (node->GetType() != wxXML_ELEMENT_NODE) continue;
        const wxString name = node->GetName();
        // A repeated VetaD or VetaP overwrites the same fixed slot instead of adding a record.
        if (name == "VetaD") {
            vety[0].readXmlNode(*node);
        } else if (name == "VetaP") {
            vety[1].readXmlNode(*node);
        } else {
            // The id counter also counts the unknown elements that are skipped. A VetaC in the
            // file is read as an ordinary record.
            Veta veta = novaVeta(name, id++);
            if (veta.atributy().IsEmpty()) continue;
            veta.readXmlNode(*node);
            vety.Add(veta);
        }
    }
    m_vety = vety;
    return true;
}

bool Dphkh1::readFromXml(const wxString& path) {
    // Values are cleared first, so a file that fails to load leaves the old records in place but
    // with empty values.
    clearData();
    wxXmlDocument doc;
    return kwLoadXmlFile(path, doc) && readDocument(doc);
}

bool Dphkh1::readFromString(const wxString& text) {
    clearData();
    wxXmlDocument doc;
    return kwLoadXmlString(text, doc) && readDocument(doc);
}
