/*
 * Models the EU sales summary report (form DPHSHV) as a list of records: VetaD and VetaP as header
 * records with ids 0 and 1, followed by VetaR rows. Setters and getters pass through to the kw
 * helpers over m_vety. createXml switches every row to page-based numbering once any row number
 * exceeds MAX_FILE_ROW, and readDocument turns page-based numbers back into whole-list numbers.
 * clearData rebuilds the header and drops the rows. Both readers call it first, so a failed read
 * leaves only an empty header.
 */
#include "model/Dphshv.h"

namespace {
const int ID_VETAD = 0;
const int ID_VETAP = 1;
// Rows read from a file get ids from 2 up, so they never collide with the two header ids used by
// the id-based setters.
const int FIRST_ROW_ID = 2;
// Dates are written day.month.year.
const wxString DATUM_FORMAT = "%d.%m.%Y";

// Adds an optional or required text attribute of at most length characters, with no value and no
// format.
void addText(kwAtributArray& list, const wxString& name, bool required, int length) {
    list.Add(Atribut(ATRIBUT_TEXT, name, required, length, 0, wxString()));
}

void addInt(kwAtributArray& list, const wxString& name, bool required, int length) {
    list.Add(Atribut(ATRIBUT_INT, name, required, length, 0, wxString()));
}
} // namespace

Dphshv::Dphshv() { buildHeader(); }

// Clearing first lets clearData discard rows as well as header values. Of VetaD's attributes, only
// ctvrt and mesic are optional.
void Dphshv::buildHeader() {
    m_vety.Clear();
    Veta d(ID_VETAD, "VetaD", 1, 1);
    kwAtributArray da;
    addInt(da, "ctvrt", false, 1);
    da.Add(Atribut(ATRIBUT_DATUM, "d_poddp", true, 10, 0, DATUM_FORMAT));
    addText(da, "dokument", true, 3);
    addText(da, "k_uladis", true, 3);
    addInt(da, "mesic", false, 2);
    addInt(da, "rok", true, 4);
    addText(da, "shvies_forma", true, 1);
    d.setAtributy(da);
    m_vety.Add(d);

    // Of VetaP's attributes, only c_ufo, dic and typ_ds are required.
    Veta p(ID_VETAP, "VetaP", 1, 1);
    kwAtributArray pa;
    addText(pa, "c_orient", false, 4);
    addInt(pa, "c_pop", false, 6);
    addInt(pa, "c_pracufo", false, 4);
    addText(pa, "c_telef", false, 14);
    addInt(pa, "c_ufo", true, 3);
    addText(pa, "dic", true, 10);
    addText(pa, "dodobchjm", false, 11);
    addText(pa, "jmeno", false, 20);
    addText(pa, "naz_obce", false, 48);
    addText(pa, "opr_jmeno", false, 20);
    addText(pa, "opr_postaveni", false, 40);
    addText(pa, "opr_prijmeni", false, 36);
    addText(pa, "prijmeni", false, 36);
    addText(pa, "psc", false, 5);
    addText(pa, "sest_jmeno", false, 20);
    addText(pa, "sest_prijmeni", false, 36);
    addText(pa, "sest_telef", false, 14);
    addText(pa, "stat", false, 25);
    addText(pa, "titul", false, 10);
    addText(pa, "typ_ds", true, 1);
    addText(pa, "ulice", false, 38);
    pa.Add(Atribut(ATRIBUT_DATUM, "zast_dat_nar", false, 10, 0, DATUM_FORMAT));
    addText(pa, "zast_ev_cislo", false, 36);
    addText(pa, "zast_ic", false, 10);
    addText(pa, "zast_jmeno", false, 20);
    addText(pa, "zast_kod", false, 2);
    addText(pa, "zast_nazev", false, 255);
    addText(pa, "zast_prijmeni", false, 36);
    addText(pa, "zast_typ", false, 1);
    addText(pa, "zkrobchjm", false, 255);
    p.setAtributy(pa);
    m_vety.Add(p);
}

// Returns an empty row without adding it. readDocument and addVetaR put rows into m_vety.
Veta Dphshv::newVetaR(int id) {
    Veta r(id, "VetaR", 1, 1);
    kwAtributArray ra;
    // Six digits: a long list numbers its rows on past 99 (the file splits them into pages).
    addInt(ra, "c_rad", false, 6);
    addText(ra, "c_vat", false, 12);
    addInt(ra, "k_pln_eu", false, 1);
    addText(ra, "k_stat", false, 2);
    addText(ra, "k_storno", false, 1);
    // Whole crowns of up to 14 digits, either sign: a cancelled supply is negative.
    ra.Add(Atribut::castka(ATRIBUT_INT, "pln_hodnota", false, 14, 0));
    addInt(ra, "pln_pocet", false, 6);
    r.setAtributy(ra);
    return r;
}

// The overloads differ only in the value type. The id forms address one record by its id: 0 for
// VetaD, 1 for VetaP, and 2 up for rows read from a file.
void Dphshv::setAtributValue(int id, const wxString& name, const wxString& value) {
    kwSetAtributValue(m_vety, id, name, value);
}
void Dphshv::setAtributValue(int id, const wxString& name, int value) {
    kwSetAtributValue(m_vety, id, name, value);
}
void Dphshv::setAtributValue(int id, const wxString& name, long long value) {
    kwSetAtributValue(m_vety, id, name, value);
}
void Dphshv::setAtributValue(int id, const wxString& name, double value) {
    kwSetAtributValue(m_vety, id, name, value);
}
void Dphshv::setAtributValue(int id, const wxString& name, const wxDateTime& value) {
    kwSetAtributValue(m_vety, id, name, value);
}
void Dphshv::setAtributValue(const wxString& name, const wxString& value) {
    kwSetAtributValue(m_vety, name, value);
}
void Dphshv::setAtributValue(const wxString& name, int value) {
    kwSetAtributValue(m_vety, name, value);
}
void Dphshv::setAtributValue(const wxString& name, long long value) {
    kwSetAtributValue(m_vety, name, value);
}
void Dphshv::setAtributValue(const wxString& name, double value) {
    kwSetAtributValue(m_vety, name, value);
}
void Dphshv::setAtributValue(const wxString& name, const wxDateTime& value) {
    kwSetAtributValue(m_vety, name, value);
}

// Each getter reads whatever kwFindAtribut finds in m_vety. A missing attribute gives a neutral
// value: an empty string, 0, 0.0, an invalid wxDateTime or ATRIBUT_NONE.
wxString Dphshv::atributValue(const wxString& name) const {
    const auto a = kwFindAtribut(m_vety, name);
    return a ? a->value() : wxString();
}
int Dphshv::atributValueInt(const wxString& name) const {
    const auto a = kwFindAtribut(m_vety, name);
    return a ? a->valueInt() : 0;
}
long long Dphshv::atributValueLong(const wxString& name) const {
    const auto a = kwFindAtribut(m_vety, name);
    return a ? a->valueLong() : 0;
}
double Dphshv::atributValueDouble(const wxString& name) const {
    const auto a = kwFindAtribut(m_vety, name);
    return a ? a->valueDouble() : 0.0;
}
wxDateTime Dphshv::atributValueDatum(const wxString& name) const {
    const auto a = kwFindAtribut(m_vety, name);
    return a ? a->valueDatum() : wxDateTime();
}
ATRIBUTTYPE Dphshv::atributType(const wxString& name) const {
    const auto a = kwFindAtribut(m_vety, name);
    return a ? a->type() : ATRIBUT_NONE;
}

kwAtributArray Dphshv::atributy() const { return kwAllAtributy(m_vety); }

bool Dphshv::isEmpty() const { return kwNothingForXml(m_vety); }

// Empty when every amount fits. Otherwise the message names the row by its whole-list c_rad, its
// country and VAT number and its supply code, then adds kwCastkaNevejde's text for the amount.
wxString Dphshv::chybaCastky() const {
    const auto odmitnuta = kwFindOdmitnutaCastka(m_vety);
    if (!odmitnuta) return wxString();
    const Veta& row = m_vety[odmitnuta->veta];
    return wxString::Format(wxS("Řádek %s hlášení (%s%s, kód plnění %s), celková hodnota "
                                "plnění: "),
                            row.atributValue("c_rad"), row.atributValue("k_stat"),
                            row.atributValue("c_vat"), row.atributValue("k_pln_eu")) +
           kwCastkaNevejde(odmitnuta->atribut);
}

void Dphshv::clearData() { buildHeader(); }

void Dphshv::addVetaR(const Veta& veta) { m_vety.Add(veta); }

wxXmlDocument Dphshv::createXml() const {
    wxXmlDocument doc;
    wxXmlNode* form = kwNewPisemnost(doc, "DPHSHV");

    // Decided over all rows before any is written, so the whole file uses one numbering scheme.
    bool paged = false;
    for (size_t i = 0; i < m_vety.GetCount(); ++i)
        if (m_vety[i].name() == "VetaR" && m_vety[i].atributValueInt("c_rad") > MAX_FILE_ROW)
            paged = true;

    wxXmlNode* last = nullptr;
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        const Veta& veta = m_vety[i];
        if (!veta.isForXml()) continue;
        wxXmlNode* node = veta.createXmlNode();
        // The file takes row numbers of two digits: a longer list goes as its printed
        // pages, each row by its page and its place on that page.
        const int rad = veta.atributValueInt("c_rad");
        // Rows with no c_rad keep their node as built. A paged row becomes a new element that
        // leads with por_c_stran and keeps the other attributes in order. With P as ROWS_PER_PAGE,
        // row P goes to page 1 place P, and row P+1 to page 2 place 1.
        if (paged && veta.name() == "VetaR" && rad > 0) {
            wxXmlNode* fresh = new wxXmlNode(wxXML_ELEMENT_NODE, "VetaR");
            fresh->AddAttribute("por_c_stran",
                                wxString::Format("%d", (rad - 1) / ROWS_PER_PAGE + 1));
            for (wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
                if (a->GetName() == "c_rad")
                    fresh->AddAttribute("c_rad",
                                        wxString::Format("%d", (rad - 1) % ROWS_PER_PAGE + 1));
                else
                    fresh->AddAttribute(a->GetName(), a->GetValue());
            }
            // The old node is not in the tree yet, so it is freed here once replaced.
            delete node;
            node = fresh;
        }
        kwAppendXmlNode(form, last, node);
    }
    return doc;
}

bool Dphshv::saveToXml(const wxString& path) const { return kwSaveXmlFile(createXml(), path); }

wxString Dphshv::saveToString() const { return kwXmlToString(createXml()); }

bool Dphshv::readFromXml(const wxString& path) {
    clearData();
    wxXmlDocument doc;
    // The && skips parsing when loading fails, and either failure returns false with the header
    // already cleared.
    return kwLoadXmlFile(path, doc) && readDocument(doc);
}

bool Dphshv::readFromString(const wxString& text) {
    clearData();
    wxXmlDocument doc;
    return kwLoadXmlString(text, doc) && readDocument(doc);
}

bool Dphshv::readDocument(const wxXmlDocument& doc) {
    const wxXmlNode* form = kwPisemnostForm(doc, "DPHSHV");
    if (!form) return false;

    // Rows get consecutive ids in file order.
    int id = FIRST_ROW_ID;
    for (const wxXmlNode* child = form->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE) continue;
        if (child->GetName() == "VetaR") {
            Veta row = newVetaR(id++);
            long page = 0;
            for (wxXmlAttribute* a = child->GetAttributes(); a; a = a->GetNext()) {
                // por_c_stran is taken out rather than stored, because VetaR has no such
                // attribute.
                if (a->GetName() == "por_c_stran")
                    a->GetValue().ToLong(&page);
                else
                    row.setAtributValue(a->GetName(), a->GetValue());
            }
            // A row written by its page comes back with its number in the whole list.
            const int rad = row.atributValueInt("c_rad");
            // Inverse of the paging in createXml: page 2 place 1 becomes ROWS_PER_PAGE + 1. A row
            // without a page keeps its number.
            if (page > 0 && rad > 0)
                row.setAtributValue("c_rad", static_cast<int>((page - 1) * ROWS_PER_PAGE + rad));
            m_vety.Add(row);
        } else {
            // Each attribute of any element other than VetaR is passed to every record present:
            // the two header records and the rows read so far.
            for (wxXmlAttribute* a = child->GetAttributes(); a; a = a->GetNext())
                for (size_t i = 0; i < m_vety.GetCount(); ++i)
                    m_vety[i].setAtributValue(a->GetName(), a->GetValue());
        }
    }
    return true;
}
