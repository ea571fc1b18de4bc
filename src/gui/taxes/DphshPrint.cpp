/*
 * Lays out the printed EC sales list from one list of rows. Header values are found by name across
 * all rows. Page 1 carries section A. Every page carries a 20-slot table of the VetaR rows in list
 * order, with a checksum of that page's values under it. Coordinates are fixed offsets from the
 * left edge L and the right edge R.
 */
#include "gui/taxes/DphshPrint.h"

#include "model/CodeListRecords.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"
#include "print/TextElement.h"
#include "print/TextStyle.h"

namespace {
const wxString TITLE = wxS("Souhrnné hlášení VIES");
// The table holds 20 rows of height 5 under a 7-high header, which is 107 units. The frame of 112
// leaves one more 5-high strip for the checksum.
const int ROWS = 20;
const int ROW_H = 5;

LineStyle pen(int width = 1) { return LineStyle(*wxBLACK, width, wxPENSTYLE_SOLID); }

void box(Document& doc, int page, int x, int y, int w, int h) {
    doc.addElement(RectangleElement(page, wxPoint(x, y), wxSize(w, h), pen(), 1));
}

void line(Document& doc, int page, int x1, int y1, int x2, int y2, int width = 1) {
    doc.addElement(LineElement(page, wxPoint(x1, y1), wxPoint(x2, y2), pen(width)));
}

void text(Document& doc, int page, const wxString& value, int x, int y, int w,
          wxTextAttrAlignment align, const TextStyle& style) {
    doc.addElement(TextElement(page, value, wxPoint(x, y), w, align, style));
}

void label(Document& doc, int page, const wxString& value, int x, int y, int w,
           wxTextAttrAlignment align = wxTEXT_ALIGNMENT_LEFT) {
    text(doc, page, value, x, y, w, align, TextStyle::plain(8));
}

void value(Document& doc, int page, const wxString& v, int x, int y, int w,
           wxTextAttrAlignment align = wxTEXT_ALIGNMENT_LEFT) {
    text(doc, page, v, x, y, w, align, TextStyle::plain(10));
}
} // namespace

DphshPrint::DphshPrint(wxWindow* parent, const kwVetaArray& vety)
    : DocumentPrint(parent, TITLE), m_vety(vety) {
    setMarginLeft(5);
    setMarginRight(15);
    setMarginTop(5);
    setMarginBottom(10);
    setFooter(kwPrint::FOOTER_NONE);
    createDocument();
}

// Scans every row's attributes in order and returns the first match. A name present in several
// rows takes the earliest one, and a missing name gives an empty string.
wxString DphshPrint::atributValue(const wxString& name) const {
    for (size_t i = 0; i < m_vety.GetCount(); ++i) {
        const kwAtributArray list = m_vety[i].atributy();
        for (size_t j = 0; j < list.GetCount(); ++j)
            if (list[j].name() == name) return list[j].value();
    }
    return wxString();
}

// The number sits in a 22-wide box flush with the right edge as "page/pages", for example "2/3".
// The caption is right-aligned up to the box.
void DphshPrint::drawPageNumber(Document& doc, int page, int pages, int right) {
    label(doc, page, wxS("Pořadové číslo strany / Celkový počet stran"), 0, 15, right - 22,
          wxTEXT_ALIGNMENT_RIGHT);
    box(doc, page, right - 22, 14, 22, 6);
    value(doc, page, wxString::Format("%d/%d", page, pages), right - 22, 15, 22,
          wxTEXT_ALIGNMENT_CENTRE);
}

void DphshPrint::drawSectionA(Document& doc, int L, int R) {
    const int p = 1;
    const TextStyle caption = TextStyle::plain(8, true);
    text(doc, p, wxS("A. ODDÍL"), L, 12, 60, wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(12, true));
    label(doc, p, wxS("Finančnímu úřadu pro / Specializovanému finančnímu úřadu"), L, 18, 150);
    box(doc, p, L + 1, 23, 80, 6);
    // The office names are looked up in the code lists by the stored codes.
    value(doc, p, kwCiselniky::lookup(kwCiselniky::UFO, "c_ufo", atributValue("c_ufo"), "nazu_ufo"),
          L, 24, 80);
    label(doc, p, wxS("Územní pracoviště v, ve, pro"), L, 29, 150);
    box(doc, p, L + 1, 34, 80, 6);
    value(doc, p,
          kwCiselniky::lookup(kwCiselniky::PRACUFO, "c_pracufo", atributValue("c_pracufo"),
                              "nazu_pracufo"),
          L, 35, 80);
    label(doc, p, wxS("Daňové identifikační číslo"), L, 40, 150);
    box(doc, p, L + 1, 45, 60, 6);
    // The stored DIČ is printed after the "CZ" prefix.
    value(doc, p, "CZ" + atributValue("dic"), L, 46, 60);

    box(doc, p, R - 80, 23, 80, 35);
    text(doc, p, wxS("otisk podacího razítka finančního úřadu"), R - 80, 53, 80,
         wxTEXT_ALIGNMENT_CENTRE, TextStyle::plain(7));
    text(doc, p, wxS("SOUHRNNÉ HLÁŠENÍ"), L, 59, R - L, wxTEXT_ALIGNMENT_CENTRE,
         TextStyle::plain(22, true));
    text(doc, p, wxS("k dani z přidané hodnoty"), L, 68, R - L, wxTEXT_ALIGNMENT_CENTRE,
         TextStyle::plain(14, true));
    value(doc, p, wxS("podle § 102 zákona č. 235/2004 Sb., o dani z přidané hodnoty"), L, 75, R - L,
          wxTEXT_ALIGNMENT_CENTRE);
    box(doc, p, L + 48, 81, 20, 6);
    value(doc, p, atributValue("mesic"), L + 48, 82, 20, wxTEXT_ALIGNMENT_CENTRE);
    box(doc, p, L + 112, 81, 20, 6);
    value(doc, p, atributValue("ctvrt"), L + 112, 82, 20, wxTEXT_ALIGNMENT_CENTRE);
    box(doc, p, L + 146, 81, 20, 6);
    value(doc, p, atributValue("rok"), L + 146, 82, 20, wxTEXT_ALIGNMENT_CENTRE);
    value(doc, p, wxS("rok"), L + 132, 82, 14, wxTEXT_ALIGNMENT_RIGHT);
    value(doc, p, wxS("za kalendářní čtvrtletí"), L + 68, 82, 44, wxTEXT_ALIGNMENT_RIGHT);
    value(doc, p, wxS("za kalendářní měsíc"), L + 4, 82, 44, wxTEXT_ALIGNMENT_RIGHT);

    text(doc, p, wxS("Právnická osoba:"), L, 86, 45, wxTEXT_ALIGNMENT_LEFT, caption);
    label(doc, p, wxS("Obchodní jméno"), L, 90, 45);
    box(doc, p, L + 1, 94, R - L - 1, 6);
    box(doc, p, L + 1, 101, 115, 6);
    box(doc, p, L + 121, 101, R - L - 121, 6);

    text(doc, p, wxS("Fyzická osoba:"), L, 108, 45, wxTEXT_ALIGNMENT_LEFT, caption);
    label(doc, p, wxS("Příjmení"), L, 112, 45);
    label(doc, p, wxS("Jméno"), L + 100, 112, 45);
    label(doc, p, wxS("Titul"), L + 155, 112, 45);
    box(doc, p, L + 1, 116, 95, 6);
    box(doc, p, L + 101, 116, 50, 6);
    box(doc, p, L + 156, 116, R - L - 156, 6);
    value(doc, p, atributValue("prijmeni"), L, 117, 95);
    value(doc, p, atributValue("jmeno"), L + 100, 117, 50);
    value(doc, p, atributValue("titul"), L + 155, 117, 20);

    text(doc, p, wxS("Trvalé bydliště fyzické osoby nebo sídlo právnické osoby:"), L, 123, 145,
         wxTEXT_ALIGNMENT_LEFT, caption);
    label(doc, p, wxS("Obec"), L, 127, 45);
    label(doc, p, wxS("PSČ"), L + 150, 127, 45);
    box(doc, p, L + 1, 131, 145, 6);
    box(doc, p, L + 151, 131, R - L - 151, 6);
    value(doc, p, atributValue("naz_obce"), L, 132, 145);
    value(doc, p, atributValue("psc"), L + 150, 132, 25);
    label(doc, p, wxS("Ulice, část obce (číslo popisné / číslo orientační)"), L, 137, 145);
    box(doc, p, L + 1, 141, R - L - 1, 6);
    // The orientation number is appended after a slash only when present. For example, street
    // "Dlouhá", c_pop "12" and c_orient "3" print as "Dlouhá 12/3".
    wxString adresa = atributValue("ulice") + " " + atributValue("c_pop");
    if (!atributValue("c_orient").empty()) adresa += "/" + atributValue("c_orient");
    value(doc, p, adresa, L, 142, R - L - 1);
    label(doc, p, wxS("Stát"), L, 147, 145);
    box(doc, p, L + 1, 151, 75, 6);
    value(doc, p, atributValue("stat"), L, 152, 75);
    line(doc, p, L, 158, R, 158, 2);
    text(doc, p, wxS("B. ODDÍL"), L, 158, 60, wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(12, true));
}

// S shifts every column after the row number right by 15 when the storno column is drawn. The
// frame then widens from 175 to 190.
void DphshPrint::drawTable(Document& doc, int page, int L, int top, int S, bool storno) {
    const int grid = top + 7; // the line under the headers
    const int bottom = grid + ROWS * ROW_H;
    box(doc, page, L, top, 175 + S, 112);
    line(doc, page, L, grid, L + 175 + S, grid);
    // The slots are numbered 1 to 20 on every page, and the numbers restart on each page.
    for (int i = 1; i <= ROWS; ++i) {
        line(doc, page, L, grid + ROW_H * i, L + 175 + S, grid + ROW_H * i);
        label(doc, page, wxString::Format("%d", i), L, grid - 4 + ROW_H * i, 15,
              wxTEXT_ALIGNMENT_CENTRE);
    }
    wxArrayInt xs;
    xs.Add(L + 15);
    xs.Add(L + 30);
    if (storno) xs.Add(L + 45);
    xs.Add(L + 90 + S);
    xs.Add(L + 105 + S);
    for (size_t i = 0; i < xs.GetCount(); ++i)
        line(doc, page, xs[i], top, xs[i], bottom);
    // The value column's line runs 5 below the grid so it also frames the checksum cell.
    line(doc, page, L + 120 + S, top, L + 120 + S, bottom + 5);

    label(doc, page, wxS("Číslo\nřádku"), L, top, 15, wxTEXT_ALIGNMENT_CENTRE);
    if (storno) label(doc, page, wxS("Storno\nřádek"), L + 15, top, 15, wxTEXT_ALIGNMENT_CENTRE);
    label(doc, page, wxS("Kód\nzemě"), L + 15 + S, top, 15, wxTEXT_ALIGNMENT_CENTRE);
    label(doc, page, wxS("DIČ pořizovatele zboží"), L + 30 + S, top + 2, 60,
          wxTEXT_ALIGNMENT_CENTRE);
    label(doc, page, wxS("Kód\nplnění"), L + 90 + S, top, 15, wxTEXT_ALIGNMENT_CENTRE);
    label(doc, page, wxS("Počet\nplnění"), L + 105 + S, top, 15, wxTEXT_ALIGNMENT_CENTRE);
    label(doc, page, wxS("Celková hodnota plnění v Kč"), L + 120 + S, top + 2, 55,
          wxTEXT_ALIGNMENT_CENTRE);
    label(doc, page, wxS("Kontrolní součet řádků 1–20:"), L, bottom + 1, 90);
}

void DphshPrint::createDocument() {
    // The storno layout is used when shvies_forma is "N".
    const bool storno = atributValue("shvies_forma") == "N";
    const int R = pageWidth() - 10;
    const int S = storno ? 15 : 0;

    std::vector<const Veta*> rows;
    for (size_t i = 0; i < m_vety.GetCount(); ++i)
        if (m_vety[i].name() == "VetaR") rows.push_back(&m_vety[i]);
    // Every row gets a slot of its own, in list order, twenty to a page: a long list goes
    // on over as many pages as it needs.
    const int pages = rows.size() <= ROWS ? 1 : static_cast<int>((rows.size() + ROWS - 1) / ROWS);

    auto doc = std::make_shared<Document>();
    setDocument(doc);
    doc->setStyle(TextStyle::plain(8));

    for (int page = 1; page <= pages; ++page) {
        // On page 1 the narrower table without the storno column starts at 24, ending at 199. With
        // the column it starts at 10, ending at 200. Later pages always start at 10.
        const int L = page == 1 ? (storno ? 10 : 24) : 10;
        // Page 1's table starts at 163, just below the B heading that drawSectionA() puts at 158.
        // Later pages start near the top.
        const int top = page == 1 ? 163 : 23;
        drawPageNumber(*doc, page, pages, R);
        if (page == 1) drawSectionA(*doc, L, R);
        drawTable(*doc, page, L, top, S, storno);

        long long checksum = 0;
        const size_t first = static_cast<size_t>(page - 1) * ROWS;
        for (size_t k = first; k < rows.size() && k < first + ROWS; ++k) {
            const Veta& r = *rows[k];
            // Slot k - first sits 8 below the table top, one unit under the header line, and steps
            // down by ROW_H. For example, the third row of a page lands at top + 18.
            const int y = top + 8 + ROW_H * static_cast<int>(k - first);
            if (storno)
                label(*doc, page, r.atributValue("k_storno").empty() ? wxString() : wxString("X"),
                      L + 15, y, 15, wxTEXT_ALIGNMENT_CENTRE);
            label(*doc, page, r.atributValue("k_stat"), L + 15 + S, y, 15, wxTEXT_ALIGNMENT_CENTRE);
            label(*doc, page, r.atributValue("c_vat"), L + 30 + S, y, 60);
            label(*doc, page, r.atributValue("k_pln_eu"), L + 90 + S, y, 15,
                  wxTEXT_ALIGNMENT_CENTRE);
            label(*doc, page, r.atributValue("pln_pocet"), L + 105 + S, y, 15,
                  wxTEXT_ALIGNMENT_CENTRE);
            label(*doc, page, r.atributValue("pln_hodnota"), L + 120 + S, y, 55,
                  wxTEXT_ALIGNMENT_RIGHT);
            // The checksum covers this page's rows only and restarts on every page. For example,
            // values 100 and 250 print 350.
            checksum += r.atributValueLong("pln_hodnota");
        }
        label(*doc, page, wxString::Format("%lld", checksum), L + 120 + S, top + 108, 55,
              wxTEXT_ALIGNMENT_RIGHT);
        if (page > 1) line(*doc, page, 10, top + 113, R, top + 113, 2);
    }
    // The page count is set after all elements exist, so it matches the number drawn by
    // drawPageNumber().
    doc->setPages(pages);
}
