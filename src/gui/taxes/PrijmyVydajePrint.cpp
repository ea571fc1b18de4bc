/*
 * Lays out the income and expense overview over as many pages as it needs. createDocument resets
 * the running height m_y and the page m_page, writes the title and the firm paragraph, then one
 * section of bordered rows for income and one for expenses, each closed by a bold total, and ends
 * with the profit or loss line. row builds an element at the current m_y, and placeRow moves it to
 * the top of the next page when it would not fit, so m_y is always measured from the top margin of
 * the current page. An empty overview prints one notice instead of the sections.
 */
#include "gui/taxes/PrijmyVydajePrint.h"

#include "gui/taxes/kwFirmaOdstavec.h"
#include "kwutils.h"
#include "model/kwPrijmyVydaje.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"

namespace {
const int MARGIN = 10;
const int VALUE_WIDTH = 50;
const int GAP = 5;
} // namespace

PrijmyVydajePrint::PrijmyVydajePrint(wxWindow* parent, int rok, bool pausal)
    : DocumentPrint(parent, wxS("Přehled příjmů a výdajů")), rok(rok), pausal(pausal) {
    setMarginLeft(MARGIN);
    setMarginRight(MARGIN);
    setMarginTop(MARGIN);
    setMarginBottom(MARGIN);
    createDocument();
}

// The description cell takes the whole text width except the last VALUE_WIDTH, which holds the
// right-aligned amount; a text width of 190 gives cells of 140 and 50.
TableRowElement PrijmyVydajePrint::row(const wxString& popis, double castka, bool bold) const {
    wxArrayString cells;
    cells.Add(popis);
    cells.Add(kwutils::czechAmount(castka));
    const int width = pageWidth() - marginLeft() - marginRight();
    wxArrayInt widths;
    widths.Add(width - VALUE_WIDTH);
    widths.Add(VALUE_WIDTH);
    wxArrayInt alignments;
    alignments.Add(wxTEXT_ALIGNMENT_LEFT);
    alignments.Add(wxTEXT_ALIGNMENT_RIGHT);
    TableRowElement element(m_page, cells, wxPoint(marginLeft(), marginTop() + m_y), widths,
                            alignments, bold ? TextStyle::plain(12, true) : document()->style());
    element.setBorder(true);
    return element;
}

void PrijmyVydajePrint::placeRow(Document& doc, TableRowElement element) {
    // 10 units stay free above the bottom margin in addition to the margin itself.
    const int available = pageHeight() - marginTop() - marginBottom() - 10;
    const int height = element.height(false);
    if (m_y + height > available) {
        ++m_page;
        element.setPage(m_page);
        element.setPos(wxPoint(marginLeft(), marginTop()));
        // On a new page the row sits at the top margin, so m_y becomes just its own height.
        m_y = height;
    } else {
        m_y += height;
    }
    doc.addElement(element);
}

void PrijmyVydajePrint::createDocument() {
    auto doc = std::make_shared<Document>();
    setDocument(doc);
    // Both are reset first so the layout starts on page 1 at the top, whatever an earlier layout
    // left in them.
    m_y = 0;
    m_page = 1;
    const int width = pageWidth() - marginLeft() - marginRight();
    // Titles and headings are added at m_y without the page check that placeRow makes, so they
    // stay on the current page even near its end.
    auto text = [&](const wxString& value, double points) {
        TextElement element(m_page, value, wxPoint(marginLeft(), marginTop() + m_y), width,
                            wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(points, true));
        doc->addElement(element);
        m_y += element.height(false);
    };

    text(wxString::Format(wxS("Přehled daňových příjmů a výdajů za rok %d"), rok), 14);
    const TextParagraphElement firma = kwFirmaOdstavec::create(
        m_page, wxPoint(marginLeft(), marginTop() + m_y), width, doc->style());
    doc->addElement(firma);
    m_y += firma.height(false);

    const kwPrijmyVydaje prehled(rok, pausal);
    if (prehled.prazdny()) {
        m_y += GAP;
        text(wxS("Žádné daňové příjmy a výdaje"), 14);
        return;
    }
    auto section = [&](const wxString& heading, const std::vector<kwPrijmyVydaje::Radek>& rows,
                       double total) {
        m_y += GAP;
        text(heading, 12);
        for (const kwPrijmyVydaje::Radek& r : rows)
            placeRow(*doc, row(r.popis, r.castka, false));
        placeRow(*doc, row(wxS("Celkem"), total, true));
    };
    section(wxS("Daňové příjmy"), prehled.prijmy(), prehled.prijmyCelkem());
    // The expense heading follows the pausal flag, and the kwPrijmyVydaje built with the same flag
    // supplies the matching rows.
    section(pausal ? wxS("Paušální výdaje") : wxS("Daňové výdaje"), prehled.vydaje(),
            prehled.vydajeCelkem());

    m_y += GAP;
    // zisk() picks the label only; the amount printed is vysledek() as it stands.
    TextElement vysledek(m_page,
                         (prehled.zisk() ? wxS("Zisk: ") : wxS("Ztráta: ")) +
                             kwutils::czechAmount(prehled.vysledek()),
                         wxPoint(marginLeft(), marginTop() + m_y), width, wxTEXT_ALIGNMENT_LEFT,
                         TextStyle::plain(12, true));
    const int available = pageHeight() - marginTop() - marginBottom() - 10;
    // Same page-break test as placeRow; m_y is not advanced afterwards because nothing follows
    // this line.
    if (m_y + vysledek.height(false) > available) {
        ++m_page;
        vysledek.setPage(m_page);
        vysledek.setPos(wxPoint(marginLeft(), marginTop()));
    }
    doc->addElement(vysledek);
}
