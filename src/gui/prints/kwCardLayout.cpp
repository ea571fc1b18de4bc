/*
 * Places card elements top-down in mm. at() is the left margin at the running offset below the top
 * margin. head draws the top edge, the title, the firm block and the rules, advancing the offset
 * through add. rule draws at the current offset without moving it, so the next add or skip decides
 * the spacing. finish must be the last call: it draws the bottom edge and the sides of the current
 * page's frame and sets the page count from m_page.
 */
#include "gui/prints/kwCardLayout.h"

#include "model/DbModel.h"

// m_right is an x coordinate, not a margin width: with page width 210 and right margin 15 it is
// 195. m_usable is the offset limit: a height of 297 with margins of 5 and 10 gives 272.
kwCardLayout::kwCardLayout(Document& document, const kwPageSettings& page, int pageWidth,
                           int pageHeight)
    : m_document(document), m_left(page.marginLeft()), m_right(pageWidth - page.marginRight()),
      m_top(page.marginTop()), m_usable(pageHeight - page.marginTop() - page.marginBottom() - 10) {}

void kwCardLayout::head(const wxString& title) {
    rule(true);
    add(TextElement(m_page, title, at(), width(), wxTEXT_ALIGNMENT_RIGHT,
                    TextStyle::plain(16, true)));
    rule(false);
    TextParagraphElement firm(m_page, firmBlock(), at(), width(), wxTEXT_ALIGNMENT_LEFT);
    firm.setStyle(m_document.style());
    add(firm);
    rule(false);
}

TextElement kwCardLayout::body(const wxString& text) const {
    TextElement element(m_page, text, at(), width(), wxTEXT_ALIGNMENT_LEFT);
    element.setStyle(m_document.style());
    return element;
}

TableRowElement kwCardLayout::row(const wxArrayString& cells, const wxArrayInt& widths,
                                  const wxArrayInt& alignments, bool border) const {
    TableRowElement element(m_page, cells, at(), widths, alignments);
    element.setStyle(m_document.style());
    element.setBorder(border);
    return element;
}

void kwCardLayout::rule(bool thickLine) {
    m_document.addElement(
        LineElement(m_page, at(), wxPoint(m_right, m_top + m_y), thickLine ? thick() : thin()));
}

// Draws on m_page, so it must run before the page number is advanced, as fit does. The sides start
// at the top margin of that page.
void kwCardLayout::closeFrame() {
    const int bottom = m_top + m_y;
    m_document.addElement(
        LineElement(m_page, wxPoint(m_left, bottom), wxPoint(m_right, bottom), thick()));
    m_document.addElement(
        LineElement(m_page, wxPoint(m_left, m_top), wxPoint(m_left, bottom), thick()));
    m_document.addElement(
        LineElement(m_page, wxPoint(m_right, m_top), wxPoint(m_right, bottom), thick()));
}

// The page count is taken from m_page, so every page opened by fit is counted.
void kwCardLayout::finish() {
    closeFrame();
    m_document.setPages(m_page);
}

wxArrayString kwCardLayout::firmBlock() {
    DbModel* model = DbModel::instance();
    const Firma firma = model->firma();
    const Adresa adresa = model->getAdresa(firma.adresaid());
    wxArrayString lines;
    lines.Add(firma.nazev());
    if (adresa.isValid()) {
        lines.Add(wxString::Format("%s %s", adresa.ulice(), adresa.cp()));
        lines.Add(wxString::Format("%s %s", adresa.psc(), adresa.misto()));
        lines.Add(adresa.zeme());
    } else {
        // Blank lines stand in for the three address lines, so the block keeps its height with or
        // without an address.
        lines.Add(" ");
        lines.Add(" ");
        lines.Add(" ");
    }
    lines.Add(" ");
    lines.Add(wxString::Format(wxS("IČ: %s"), firma.ic()));
    lines.Add(wxString::Format(wxS("DIČ: %s"), firma.dic()));
    // An empty text (a firm without a country) would take no line in the
    // paragraph; a blank keeps the block seven lines high.
    for (wxString& line : lines)
        if (line.IsEmpty()) line = " ";
    return lines;
}

// The constructor copies the margins once, so these must be set on the print before the layout is
// built.
void kwCardLayout::setSheetMargins(kwPageSettings& print) {
    print.setMarginLeft(5);
    print.setMarginRight(15);
    print.setMarginTop(5);
    print.setMarginBottom(10);
}
