/*
 * Builds a landscape check print of the control statement from its records (vety). createDocument
 * puts the identification on page 1, then one table per record kind from A.1 to B.2, then a
 * summary page for A.5, B.3 and C. Each starts a new page only when its records exist. The helpers
 * share m_page, m_left and m_right: every table adds elements on the current page and advances
 * m_page when rows run past LIMIT. fillNewXMLValue must run before createDocument, because
 * m_newXML picks the legal wording and the correction column.
 */
#include "gui/taxes/Dphkh1Print.h"

#include "kwutils.h"
#include "model/CodeListRecords.h"
#include "print/RectangleElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"

namespace {

// Plain text style of the given point size, bold on request.
TextStyle styl(double points, bool bold = false) { return TextStyle::plain(points, bold); }

// Alignment codes of the column tables: 3 right, 2 centre, anything else (1 in the columns here)
// left.
wxTextAttrAlignment zarovnani(int align) {
    return align == 3   ? wxTEXT_ALIGNMENT_RIGHT
           : align == 2 ? wxTEXT_ALIGNMENT_CENTRE
                        : wxTEXT_ALIGNMENT_LEFT;
}

// The narrow code columns are as wide as the longest word of their headings ("režimu",
// "poměr", "předmětu"), so that no heading runs over the column's rules; the document
// number's column gives them the room.
const int KOD_WIDTH = 12;
const int KOD_PREDMETU_WIDTH = 16;

// A cell shows the record's value as people read it: amounts in the Czech form.
#define KH1_VALUE(name) [](const Veta& v) { return v.atributShown(name); }
// Puts "CZ" before the stored raw value, not the shown one; a missing DIČ prints as just "CZ".
#define KH1_CZ(name) [](const Veta& v) { return "CZ" + v.atributValue(name); }

} // namespace

// Margins, the 297 x 210 landscape size and the preview size are set before createDocument,
// because the tables take their widths from pageWidth() and marginRight().
Dphkh1Print::Dphkh1Print(wxWindow* parent, const kwVetaArray& vety)
    : DocumentPrint(parent, wxS("Kontrolní hlášení DPH")), m_vety(vety) {
    fillNewXMLValue();
    setMarginLeft(5);
    setMarginRight(15);
    setMarginTop(5);
    setMarginBottom(10);
    setPageWidth(297);
    setPageHeight(210);
    setHeaderCenterText(wxS("Kontrolní tisk, neslouží k podání"));
    setOrientation(wxLANDSCAPE);
    setPreviewSize(wxSize(1280, 650));
    createDocument();
}

// Answers the first attribute of that name, searching the records in order and each record's
// attributes in order; a name found nowhere gives an empty string.
wxString Dphkh1Print::atributValue(const wxString& name) const {
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        const kwAtributArray atributy = m_vety[i].atributy();
        for (size_t j = 0; j < atributy.GetCount(); ++j)
            if (atributy[j].name() == name) return atributy[j].value();
    }
    return wxString();
}

// Any quick reply to a call (a non-empty vyzva_odp) hides every record table and summary, leaving
// only the identification page; otherwise the answer is true when at least one record has that
// name.
bool Dphkh1Print::hasVeta(const wxString& name) const {
    if (!atributValue("vyzva_odp").empty()) return false;
    for (size_t i = 0; i < m_vety.GetCount(); ++i)
        if (m_vety[i].name() == name) return true;
    return false;
}

// Decides m_newXML from the end of the period of the first VetaD record. Without zdobd_do, the end
// is the last day of the period's month in rok. For example, mesic "2" gives month index 1. A
// parsed ctvrt replaces that with its quarter's last month from kwutils::ctvrtletiMesicEnd, and
// GetNumberOfDays supplies the day, leap years included.
void Dphkh1Print::fillNewXMLValue() {
    Veta d;
    for (size_t i = 0; i < m_vety.GetCount(); ++i)
        if (m_vety[i].name() == "VetaD") {
            d = m_vety[i];
            break;
        }
    wxDateTime end;
    if (d.atributValue("zdobd_do").empty()) {
        long rok = 0, mesic = 0, ctvrt = 0;
        d.atributValue("rok").ToLong(&rok);
        int month = 0;
        if (d.atributValue("mesic").ToLong(&mesic)) month = static_cast<int>(mesic) - 1;
        if (d.atributValue("ctvrt").ToLong(&ctvrt))
            month = kwutils::ctvrtletiMesicEnd(static_cast<int>(ctvrt));
        if (rok > 0 && month >= 0 && month < 12) {
            const auto m = static_cast<wxDateTime::Month>(month);
            end = wxDateTime(wxDateTime::GetNumberOfDays(m, static_cast<int>(rok)), m,
                             static_cast<int>(rok));
        }
    } else {
        // zdobd_do is read as day.month.year with dots; text that does not match leaves end
        // invalid.
        end.ParseFormat(d.atributValue("zdobd_do"), "%d.%m.%Y");
    }
    // An invalid end (no VetaD, no rok, or an unparsable date) keeps the older layout; the new one
    // needs an end strictly after the boundary.
    m_newXML = end.IsValid() && end.IsLaterThan(wxDateTime(29, wxDateTime::Sep, 2019));
}

// A box 6 high at x, y measured from m_left and TOP, drawn with a solid black line of width 1.
void Dphkh1Print::addBox(int x, int y, int width) {
    m_document->addElement(RectangleElement(m_page, wxPoint(m_left + x, TOP + y), wxSize(width, 6),
                                            LineStyle(*wxBLACK, 1, wxPENSTYLE_SOLID), 1));
}

// The label sits at y, its box 4 lower and 1 to the right, and the value 5 below the label so it
// lands inside the box. The label is always 150 wide and left-aligned.
void Dphkh1Print::addField(int x, int y, int width, const wxString& label, const wxString& value,
                           int align) {
    m_document->addElement(
        TextElement(m_page, label, wxPoint(m_left + x, TOP + y), 150, wxTEXT_ALIGNMENT_LEFT));
    addBox(x + 1, y + 4, width);
    m_document->addElement(TextElement(m_page, value, wxPoint(m_left + x, TOP + y + 5), width,
                                       zarovnani(align), styl(10)));
}

// Draws page 1 at fixed positions, with widths derived from cw, the page width less both margins;
// with the constructor's margins cw is 297 - 5 - 15 = 277.
void Dphkh1Print::identification() {
    const int cw = pageWidth() - m_left - m_right;
    static const std::map<wxString, wxString> formy = {{"B", wxS("řádné")},
                                                       {"O", wxS("řádné/opravné")},
                                                       {"N", wxS("následné")},
                                                       {"E", wxS("následné/opravné")}};
    // An unknown or empty khdph_forma prints an empty kind box.
    const auto forma = formy.find(atributValue("khdph_forma"));
    wxString odpoved;
    // Only the reply codes B and P have a text; any other code leaves the box empty.
    if (atributValue("vyzva_odp") == "B") odpoved = wxS("Nemám povinnost podat KH (nulové KH)");
    if (atributValue("vyzva_odp") == "P")
        odpoved = wxS("Potvrzuji správnost naposledy podaného KH");
    // The street line is ulice, a space and c_pop, then "/" and c_orient when that is set: c_pop
    // "12" with c_orient "3" ends in "12/3".
    wxString ulice = atributValue("ulice") + " " + atributValue("c_pop");
    if (!atributValue("c_orient").empty()) ulice += "/" + atributValue("c_orient");

    addField(0, 5, 80, wxS("Finančnímu úřadu pro / Specializovanému finančnímu úřadu"),
             kwCiselniky::lookup(kwCiselniky::UFO, "c_ufo", atributValue("c_ufo"), "nazu_ufo"));
    addField(0, 15, 80, wxS("Územní pracoviště v, ve, pro"),
             kwCiselniky::lookup(kwCiselniky::PRACUFO, "c_pracufo", atributValue("c_pracufo"),
                                 "nazu_pracufo"));
    addField(0, 25, 60, wxS("Daňové identifikační číslo"), "CZ" + atributValue("dic"));
    addField(0, 35, 80, wxS("Druh kontrolního hlášení"),
             forma == formy.end() ? wxString() : forma->second);
    addField(0, 45, 50, wxS("Důvody pro podání následného kontrolního hlášení zjištěny dne"),
             atributValue("d_zjist"));
    // Label and box on one line: the box starts at bx one unit above y, and the value is drawn one
    // unit left of the box's edge.
    const auto beside = [this](int x, int y, int labelWidth, const wxString& label, int bx,
                               int width, const wxString& value) {
        m_document->addElement(TextElement(m_page, label, wxPoint(m_left + x, TOP + y), labelWidth,
                                           wxTEXT_ALIGNMENT_LEFT));
        addBox(bx, y - 1, width);
        m_document->addElement(TextElement(m_page, value, wxPoint(m_left + bx - 1, TOP + y), width,
                                           wxTEXT_ALIGNMENT_LEFT, styl(10)));
    };
    beside(0, 57, 80, wxS("Číslo jednací výzvy"), 32, 70, atributValue("c_jed_vyzvy"));
    beside(105, 57, 80, wxS("Rychlá odpověď na výzvu"), 145, 100, odpoved);

    m_document->addElement(TextElement(m_page, wxS("KONTROLNÍ HLÁŠENÍ"), wxPoint(m_left, TOP + 63),
                                       cw, wxTEXT_ALIGNMENT_CENTRE, styl(22, true)));
    m_document->addElement(TextElement(
        m_page, wxS("podle § 101c a násl. zákona č. 235/2004 Sb., o dani z přidané hodnoty,"),
        wxPoint(m_left, TOP + 72), cw, wxTEXT_ALIGNMENT_CENTRE, styl(14, true)));
    m_document->addElement(TextElement(m_page, wxS("ve znění pozdějších předpisů (ZDPH)"),
                                       wxPoint(m_left, TOP + 78), cw, wxTEXT_ALIGNMENT_CENTRE,
                                       styl(14, true)));
    // Period row: the label is right-aligned in its width so it ends next to the box at bx, and
    // the value is centred in the box.
    const auto period = [this](int x, int y, int labelWidth, const wxString& label, int bx,
                               int width, const wxString& value) {
        m_document->addElement(TextElement(m_page, label, wxPoint(m_left + x, TOP + y), labelWidth,
                                           wxTEXT_ALIGNMENT_RIGHT, styl(10)));
        addBox(bx, y - 1, width);
        m_document->addElement(TextElement(m_page, value, wxPoint(m_left + bx, TOP + y), width,
                                           wxTEXT_ALIGNMENT_CENTRE, styl(10)));
    };
    // Month, quarter and year share row 86; the from and to dates of a special period go on row 93
    // below them.
    period(4, 86, 44, wxS("za kalendářní měsíc"), 50, 23, atributValue("mesic"));
    period(70, 86, 44, wxS("za kalendářní čtvrtletí"), 115, 23, atributValue("ctvrt"));
    period(132, 86, 14, wxS("rok"), 147, 20, atributValue("rok"));
    period(4, 93, 44, wxS("od"), 50, 23, atributValue("zdobd_od"));
    period(70, 93, 44, wxS("do"), 115, 23, atributValue("zdobd_do"));

    // Bold 8-point caption over a block of fields.
    const auto caption = [this](int y, int width, const wxString& text) {
        m_document->addElement(TextElement(m_page, text, wxPoint(m_left, TOP + y), width,
                                           wxTEXT_ALIGNMENT_LEFT, styl(8, true)));
    };
    caption(100, 80, wxS("Právnická osoba:"));
    m_document->addElement(TextElement(m_page, wxS("Název právnické osoby"),
                                       wxPoint(m_left, TOP + 104), 80, wxTEXT_ALIGNMENT_LEFT));
    addBox(1, 108, cw - 1);
    addBox(1, 115, cw - 1);
    caption(122, 45, wxS("Fyzická osoba:"));
    addField(0, 126, 145, wxS("Příjmení"), atributValue("prijmeni"));
    addField(150, 126, 80, wxS("Jméno"), atributValue("jmeno"));
    addField(235, 126, cw - 236, wxS("Titul"), atributValue("titul"));
    caption(136, 200,
            wxS("Sídlo právnické osoby / adresa místa pobytu fyzické osoby podle § 13 odst. 1 "
                "daňového řádu:"));
    addField(0, 140, 215, wxS("Obec"), atributValue("naz_obce"));
    addField(220, 140, cw - 221, wxS("PSČ"), atributValue("psc"));
    addField(0, 150, cw - 1, wxS("Ulice, část obce (číslo popisné / číslo orientační)"), ulice);
    addField(0, 160, 150, wxS("Stát"), atributValue("stat"));
    addField(155, 160, cw - 156, wxS("Telefon"), atributValue("c_telef"));
    addField(0, 170, 95, wxS("ID datové schránky"), atributValue("id_dats"));
    addField(100, 170, cw - 101, wxS("E-mail"), atributValue("email"));
    beside(0, 182, 50, wxS("Datum"), 13, 40, atributValue("d_poddp"));
}

// Returns without using a page when the section has no records or a quick reply hides it. Columns
// of width 0 take what the others leave of cw: for A.1, 20 + 40 + 30 + 55 + 40 = 185 of 277 leaves
// 92 for the document number.
void Dphkh1Print::section(const wxString& name, const wxString& title, const wxString& popis,
                          const std::vector<Sloupec>& sloupce) {
    if (!hasVeta(name)) return;
    m_left = 5;
    m_right = marginRight();
    const int cw = pageWidth() - m_left - m_right;
    ++m_page;
    int height = 0;
    // Title and description share the first line, the description indented 11 past the title;
    // height starts below the description, where the table begins.
    m_document->addElement(TextElement(m_page, title, wxPoint(m_left - 1, TOP), cw,
                                       wxTEXT_ALIGNMENT_LEFT, styl(12, true)));
    const TextElement description(m_page, popis, wxPoint(m_left + 11, TOP), cw - 11,
                                  wxTEXT_ALIGNMENT_LEFT, styl(12));
    m_document->addElement(description);
    height += description.height(false);

    int fixed = 0;
    for (const Sloupec& s : sloupce)
        fixed += s.width;
    wxArrayInt widths, aligns;
    wxArrayString headers;
    for (const Sloupec& s : sloupce) {
        widths.Add(s.width ? s.width : cw - fixed);
        headers.Add(s.header);
        aligns.Add(s.align);
    }
    recordTable(
        name, m_left, headers, widths, aligns,
        [&sloupce](const Veta& veta) {
            wxArrayString cells;
            for (const Sloupec& s : sloupce)
                cells.Add(s.value(veta));
            return cells;
        },
        height);
}

// Every header cell is centred, whatever the column alignment. Records of that name become rows in
// their order; height runs on through the rows and is left below the table for the caller.
void Dphkh1Print::recordTable(const wxString& name, int x, const wxArrayString& headers,
                              const wxArrayInt& widths, const wxArrayInt& aligns,
                              const std::function<wxArrayString(const Veta&)>& cellsOf,
                              int& height) {
    wxArrayInt centred;
    for (size_t i = 0; i < widths.GetCount(); ++i)
        centred.Add(2);
    TableRowElement header(m_page, headers, wxPoint(x, TOP + height), widths, centred);
    header.setBorder(true);
    m_document->addElement(header);
    height += header.height(false);

    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        if (m_vety[i].name() != name) continue;
        TableRowElement row(m_page, cellsOf(m_vety[i]), wxPoint(x, TOP + height), widths, aligns);
        row.setBorder(true);
        height += row.height(false);
        // A row that takes height past LIMIT moves to the top of a new page, and height restarts
        // from that row alone.
        if (height > LIMIT) {
            ++m_page;
            row.setPage(m_page);
            row.setPos(wxPoint(x, TOP));
            height = row.height(false);
        }
        m_document->addElement(row);
    }
}

// Six right-aligned columns, each 44 wide and 264 in all, centred on the page: (297 - 264) / 2
// gives x = 16 after integer division.
void Dphkh1Print::summaryTable(const wxString& name, int& height) {
    const int x = (pageWidth() - 264) / 2;
    wxArrayInt widths, right;
    wxArrayString headers;
    static const char* const names[] = {"zakl_dane1", "dan1",       "zakl_dane2",
                                        "dan2",       "zakl_dane3", "dan3"};
    // The titles are UTF-8 literals, turned into wxString by FromUTF8 so the accented letters
    // survive.
    const char* const titles[] = {"Základ daně 1", "Daň 1",         "Základ daně 2",
                                  "Daň 2",         "Základ daně 3", "Daň 3"};
    for (int i = 0; i < 6; ++i) {
        widths.Add(44);
        right.Add(3);
        headers.Add(wxString::FromUTF8(titles[i]));
    }
    recordTable(
        name, x, headers, widths, right,
        [](const Veta& veta) {
            wxArrayString cells;
            for (const char* n : names)
                cells.Add(veta.atributShown(n));
            return cells;
        },
        height);
}

// A.5, B.3 and C share one new page, each block only when its records exist and no quick reply
// hides it; a gap of 5 goes between consecutive blocks. heading holds height by reference, so each
// title goes below the table before it.
void Dphkh1Print::souhrny() {
    const bool a5 = hasVeta("VetaA5"), b3 = hasVeta("VetaB3"), c = hasVeta("VetaC");
    if (!a5 && !b3 && !c) return;
    m_left = 5;
    m_right = marginRight();
    const int cw = pageWidth() - m_left - m_right;
    ++m_page;
    int height = 0;
    const auto heading = [this, cw, &height](const wxString& title, const wxString& popis,
                                             int offset) {
        m_document->addElement(TextElement(m_page, title, wxPoint(m_left - 1, TOP + height), cw,
                                           wxTEXT_ALIGNMENT_LEFT, styl(12, true)));
        const TextElement description(m_page, popis, wxPoint(m_left + offset, TOP + height),
                                      cw - offset, wxTEXT_ALIGNMENT_LEFT, styl(12));
        m_document->addElement(description);
        height += description.height(false);
    };
    if (a5) {
        heading("A.5.",
                m_newXML
                    ? wxS("Ostatní uskutečněná zdanitelná plnění a přijaté úplaty s povinností "
                          "přiznat daň dle § 108 odst. 1 s hodnotou do 10.000,- Kč včetně daně, "
                          "nebo plnění, u nichž nevznikla povinnost vystavit daňový doklad")
                    : wxS("Ostatní uskutečněná zdanitelná plnění a přijaté úplaty s povinností "
                          "přiznat daň dle § 108 odst. 1 písm. a) s hodnotou do 10.000,- Kč "
                          "včetně daně, nebo plnění, u nichž nevznikla povinnost vystavit daňový "
                          "doklad"),
                11);
        summaryTable("VetaA5", height);
    }
    if (b3) {
        if (a5) height += 5;
        heading("B.3.",
                wxS("Přijatá zdanitelná plnění a poskytnuté úplaty, u kterých příjemce "
                    "uplatňuje nárok na odpočet daně dle § 73 odst. 1 písm.a) s hodnotou do "
                    "10.000,- Kč včetně daně"),
                11);
        summaryTable("VetaB3", height);
    }
    if (c) {
        if (a5 || b3) height += 5;
        heading(wxS("C. ODDÍL"), wxS("Kontrolní řádky na Daňové přiznání k DPH (DaP)"), 21);
        // Same x and total width as the summary tables (44 + 176 + 44 = 264), so the blocks line
        // up.
        const int x = (pageWidth() - 264) / 2;
        wxArrayInt widths, centred, aligns;
        for (int w : {44, 176, 44})
            widths.Add(w);
        for (int a : {2, 2, 2})
            centred.Add(a);
        // Header cells are centred; in the rows, the line number and base are right-aligned and
        // the text is left-aligned.
        for (int a : {3, 1, 3})
            aligns.Add(a);
        wxArrayString headers;
        headers.Add(wxS("řádek DaP"));
        // The text column's header is a single space.
        headers.Add(" ");
        headers.Add(wxS("Základ daně"));
        TableRowElement header(m_page, headers, wxPoint(x, TOP + height), widths, centred);
        header.setBorder(true);
        m_document->addElement(header);
        height += header.height(false);
        struct Line {
            const char* radek;
            const char* text;
            const char* name;
        };
        static const Line lines[] = {
            {"1", "A.4. + A.5. celkem základy daně u základní sazby DPH", "obrat23"},
            {"2", "A.4. + A.5. celkem základy daně u první snížené a druhé snížené sazby DPH",
             "obrat5"},
            {"40", "B.2. + B.3. celkem základy daně u základní sazby DPH", "pln23"},
            {"41", "B.2. + B.3. celkem základy daně u první snížené a druhé snížené sazby DPH",
             "pln5"},
            {"25", "A.1 celkem základy daně", "pln_rez_pren"},
            {"10", "B.1 celkem základy daně u základní sazby DPH", "rez_pren23"},
            {"11", "B.1 celkem základy daně u první snížené a druhé snížené sazby DPH",
             "rez_pren5"},
            {"3+4+5+6+9+12+13", "A.2 celkem základy daně", "celk_zd_a2"},
        };
        // Every VetaC record prints all eight lines, in the order of lines, each with the record's
        // shown value.
        for (size_t i = 0; i < m_vety.GetCount(); ++i) {
            if (m_vety[i].name() != "VetaC") continue;
            for (const Line& line : lines) {
                wxArrayString cells;
                cells.Add(line.radek);
                cells.Add(wxString::FromUTF8(line.text));
                cells.Add(m_vety[i].atributShown(line.name));
                TableRowElement row(m_page, cells, wxPoint(x, TOP + height), widths, aligns);
                row.setBorder(true);
                m_document->addElement(row);
                height += row.height(false);
            }
        }
    }
}

// Starts a fresh Document with an 8-point default style, replacing any earlier one. Page 1 is the
// identification, and setPages finally records the last page used by any section or summary.
void Dphkh1Print::createDocument() {
    m_document = std::make_shared<Document>();
    m_document->setStyle(styl(8));
    m_page = 1;
    m_left = marginLeft();
    m_right = marginRight();
    identification();

    // The sections follow in order from A.1 to B.2, each on its own page or pages.
    const std::vector<Sloupec> a1 = {
        {wxS("Číslo\nřádku"), 20, 2, KH1_VALUE("c_radku")},
        {wxS("DIČ\nodběratele"), 40, 2, KH1_VALUE("dic_odb")},
        {wxS("Ev. číslo daňového dokladu"), 0, 2, KH1_VALUE("c_evid_dd")},
        {"DUZP", 30, 2, KH1_VALUE("duzp")},
        {wxS("Základ daně"), 55, 3, KH1_VALUE("zakl_dane1")},
        {wxS("Kód\npředmětu plnění"), 40, 2, KH1_VALUE("kod_pred_pl")}};
    section("VetaA1", "A.1.",
            wxS("Uskutečněná zdanitelná plnění v režimu přenesení daňové povinnosti, u kterých "
                "je povinen přiznat daň příjemce plnění podle § 92a"),
            a1);

    // The base and tax columns of the three rates, all of the given width; join appends the second
    // list to the first.
    const auto amounts = [](int width) {
        return std::vector<Sloupec>{{wxS("Základ daně 1"), width, 3, KH1_VALUE("zakl_dane1")},
                                    {wxS("Daň 1"), width, 3, KH1_VALUE("dan1")},
                                    {wxS("Základ daně 2"), width, 3, KH1_VALUE("zakl_dane2")},
                                    {wxS("Daň 2"), width, 3, KH1_VALUE("dan2")},
                                    {wxS("Základ daně 3"), width, 3, KH1_VALUE("zakl_dane3")},
                                    {wxS("Daň 3"), width, 3, KH1_VALUE("dan3")}};
    };
    const auto join = [](std::vector<Sloupec> a, const std::vector<Sloupec>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    // A.2 is 11 + 27 + 22 + 6 x 27 = 222 wide in fixed columns, leaving 55 of 277 for the document
    // number.
    section("VetaA2", "A.2.",
            m_newXML ? wxS("Přijatá zdanitelná plnění, u kterých je povinen přiznat daň příjemce "
                           "dle § 108 odst. 2 a 3 (§ 24, § 25)")
                     : wxS("Přijatá zdanitelná plnění, u kterých je povinen přiznat daň příjemce "
                           "dle § 108 odst. 1 písm. b) a c) (§ 24, § 25)"),
            join({{wxS("Číslo\nřádku"), 11, 2, KH1_VALUE("c_radku")},
                  {wxS("Identifikace\ndodavatele\n(VAT ID)"), 27, 2,
                   [](const Veta& v) {
                       // Country code and VAT ID are joined with no space, both as stored.
                       return v.atributValue("k_stat") + v.atributValue("vatid_dod");
                   }},
                  {wxS("Ev. číslo daňového dokladu"), 0, 2, KH1_VALUE("c_evid_dd")},
                  {"DPPD", 22, 2, KH1_VALUE("dppd")}},
                 amounts(27)));

    // The fixed A.3 columns sum to 226, so the name column gets 51.
    section("VetaA3", "A.3.",
            wxS("Uskutečněná plnění ve zvláštním režimu pro investiční zlato podle § 101c odst. "
                "1 písm. c) bod 2"),
            {{wxS("Číslo\nřádku"), 12, 2, KH1_VALUE("c_radku")},
             {wxS("Identifikace\nodběratele\n(DIČ/VAT ID)"), 24, 2,
              [](const Veta& v) { return v.atributValue("k_stat") + v.atributValue("vatid_odb"); }},
             {wxS("Jméno, příjmení / obchodní jméno"), 0, 2, KH1_VALUE("jm_prijm_obch")},
             {wxS("Datum\nnarození"), 20, 2, KH1_VALUE("d_narozeni")},
             {wxS("Místo pobytu / Sídlo"), 40, 1, KH1_VALUE("m_pobytu_sidlo")},
             {wxS("Ev. číslo daňového dokladu"), 82, 2, KH1_VALUE("c_evid_dd")},
             {"DUP", 20, 2, KH1_VALUE("dup")},
             {wxS("Hodnota osvoboz.\nplnění"), 28, 3, KH1_VALUE("osv_plneni")}});

    // Shared by A.4 and B.2: the correction mark's heading and width follow m_newXML, and the cell
    // shows the stored mark.
    const Sloupec oprava = {m_newXML ? wxS("Opravy\nu nedobytné\npohledávky") : wxS("§44\nZDPH"),
                            m_newXML ? 20 : 10, 2, KH1_VALUE("zdph_44")};
    // A.4's fixed widths are 11 + 27 + 22 + 6 x 25 + 12 + 20 = 242 in the new layout, leaving 35
    // for the document number, or 45 with the narrower older mark column.
    section("VetaA4", "A.4.",
            m_newXML ? wxS("Uskutečněná zdanitelná plnění a přijaté úplaty s povinností přiznat "
                           "daň dle § 108 odst. 1 s hodnotou nad 10.000,- Kč včetně daně a všechny "
                           "provedené opravy v souvislosti s nedobytnými pohledávkami bez ohledu "
                           "na limit")
                     : wxS("Uskutečněná zdanitelná plnění a přijaté úplaty s povinností přiznat "
                           "daň dle § 108 odst. 1 písm. a) s hodnotou nad 10.000,- Kč včetně daně "
                           "a všechny provedené opravy podle § 44 bez ohledu na limit"),
            join(join({{wxS("Číslo\nřádku"), 11, 2, KH1_VALUE("c_radku")},
                       {wxS("DIČ\nodběratele"), 27, 2, KH1_CZ("dic_odb")},
                       {wxS("Ev. číslo daňového dokladu"), 0, 2, KH1_VALUE("c_evid_dd")},
                       {"DPPD", 22, 2, KH1_VALUE("dppd")}},
                      amounts(25)),
                 {{wxS("Kód\nrežimu\nplnění"), KOD_WIDTH, 2, KH1_VALUE("kod_rezim_pl")}, oprava}));

    // B.1's fixed widths sum to 226, leaving 51 for the document number.
    section(
        "VetaB1", "B.1.",
        wxS("Přijatá zdanitelná plnění v režimu přenesení daňové povinnosti, u kterých je "
            "povinen přiznat daň příjemce podle § 92a"),
        join(join({{wxS("Číslo\nřádku"), 11, 2, KH1_VALUE("c_radku")},
                   {wxS("DIČ\ndodavatele"), 27, 2, KH1_CZ("dic_dod")},
                   {wxS("Ev. číslo daňového dokladu"), 0, 2, KH1_VALUE("c_evid_dd")},
                   {"DUZP", 22, 2, KH1_VALUE("duzp")}},
                  amounts(25)),
             {{wxS("Kód\npředmětu\nplnění"), KOD_PREDMETU_WIDTH, 2, KH1_VALUE("kod_pred_pl")}}));

    section("VetaB2", "B.2.",
            m_newXML ? wxS("Přijatá zdanitelná plnění a poskytnuté úplaty, u kterých příjemce "
                           "uplatňuje nárok na odpočet daně dle § 73 odst. 1 písm. a) s hodnotou "
                           "nad 10.000,- Kč včetně daně a všechny opravy odpočtu v souvislosti s "
                           "nedobytnými pohledávkami bez ohledu na limit")
                     : wxS("Přijatá zdanitelná plnění a poskytnuté úplaty, u kterých příjemce "
                           "uplatňuje nárok na odpočet daně dle § 73 odst. 1 písm. a) s hodnotou "
                           "nad 10.000,- Kč včetně daně a všechny přijaté opravy podle § 44 bez "
                           "ohledu na limit"),
            join(join({{wxS("Číslo\nřádku"), 11, 2, KH1_VALUE("c_radku")},
                       {wxS("DIČ\ndodavatele"), 27, 2, KH1_CZ("dic_dod")},
                       {wxS("Ev. číslo daňového dokladu"), 0, 2, KH1_VALUE("c_evid_dd")},
                       {"DPPD", 22, 2, KH1_VALUE("dppd")}},
                      amounts(25)),
                 {{wxS("Použit\npoměr"), KOD_WIDTH, 2, KH1_VALUE("pomer")}, oprava}));

    // The summaries come last, after every record table.
    souhrny();
    m_document->setPages(m_page);
}
