// The layout of the card and sheet prints: elements placed top-down in whole
// millimetres inside a frame of thick lines, with a running offset y below the
// top margin. A fitted element that would end below the usable height (page
// height less both margins and 10 mm) closes the page's frame and opens the
// next page at the top margin.
#pragma once

#include "print/Document.h"
#include "print/LineElement.h"
#include "print/LineStyle.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"
#include "print/kwPageFlow.h"
#include "print/kwPageSettings.h"

#include <wx/arrstr.h>

#include <initializer_list>

class kwCardLayout {
public:
    kwCardLayout(Document& document, const kwPageSettings& page, int pageWidth, int pageHeight);

    int left() const { return m_left; }
    int right() const { return m_right; }
    int top() const { return m_top; }
    int width() const { return m_right - m_left; }
    int page() const { return m_page; }
    int offset() const { return m_y; }
    // Where the next element starts.
    wxPoint at() const { return wxPoint(m_left, m_top + m_y); }

    // The frame's top edge, the title (right-aligned), a rule, the firm block
    // and a rule; all on page 1.
    void head(const wxString& title);
    // A left-aligned text in the document's style across the content width at
    // the running offset.
    TextElement body(const wxString& text) const;
    // A row of cells in the document's style at the running offset.
    TableRowElement row(const wxArrayString& cells, const wxArrayInt& widths,
                        const wxArrayInt& alignments, bool border) const;

    // A line across the content at the running offset.
    void rule(bool thick);
    // Adds the element where it stands; y grows by its height plus extra mm.
    template <typename E> void add(E element, int extra = 0) {
        const int h = element.height(false);
        m_document.addElement(element);
        m_y += h + extra;
    }
    // Adds the element at the running offset of the current page, or at the
    // top of the next page when it does not fit; topLine draws the frame's top
    // edge on that new page. One taller than a page goes on from page to page,
    // each page it goes on to opening with the frame's top edge.
    template <typename E> void fit(E element, bool topLine) {
        element.setPage(m_page);
        element.setPos(at());
        kwPageFlow::place(
            element, m_y, m_usable, [this](const E& e) { m_document.addElement(e); },
            [this, topLine](E& e, bool continued) {
                closeFrame();
                ++m_page;
                m_y = 0;
                e.setPage(m_page);
                e.setPos(at());
                if (topLine || continued) rule(true);
            });
    }
    // A body text fitted as fit does, without the frame's top edge on a new page.
    void text(const wxString& text) { fit(body(text), false); }
    // Leaves mm of room below the running offset.
    void skip(int mm) { m_y += mm; }
    // Closes the frame on the current page and sets the document's page count.
    void finish();

    // The firm's name, address, a blank line, IČ and DIČ; blank address lines
    // when the firm has no address.
    static wxArrayString firmBlock();
    // The margins of the stock card and the sheets: left 5, right 15, top 5,
    // bottom 10 mm.
    static void setSheetMargins(kwPageSettings& print);
    static LineStyle thick() { return LineStyle(*wxBLACK, 3, wxPENSTYLE_SOLID); }
    static LineStyle thin() { return LineStyle(*wxBLACK, 1, wxPENSTYLE_SOLID); }

private:
    void closeFrame();

    Document& m_document;
    int m_left, m_right, m_top, m_usable;
    int m_page = 1;
    int m_y = 0;
};

// A wxArrayInt of the values (cell widths, alignments).
inline wxArrayInt kwInts(std::initializer_list<int> values) {
    wxArrayInt array;
    for (int v : values)
        array.Add(v);
    return array;
}
// A wxArrayString of the texts.
inline wxArrayString kwTexts(std::initializer_list<wxString> values) {
    wxArrayString array;
    for (const wxString& v : values)
        array.Add(v);
    return array;
}
