/*
 * Paints the preview of a text element. It fills the back in the element's back colour over its
 * width and height, then draws the text split into pieces with its font, colours, alignment and
 * breaks.
 */
#include "gui/template/TextCanvas.h"

#include "gui/template/kwPreviewText.h"
#include "kwutils.h"
#include "print/kwScreenDC.h"
#include "print/kwTextWrap.h"

#include <wx/dcclient.h>

// clang-format off
wxBEGIN_EVENT_TABLE(TextCanvas, wxPanel)
    EVT_PAINT(TextCanvas::OnPaint)
wxEND_EVENT_TABLE()

TextCanvas::TextCanvas(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
              wxTAB_TRAVERSAL | wxBORDER_THEME) {
    SetForegroundColour(*wxBLACK);
    SetBackgroundColour(*wxWHITE);
}

void TextCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // Transparent mode draws the text without a background box of its own over the filled back.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const TextStyle style = m_element.style();
    dc.SetFont(style.font());
    dc.SetTextForeground(style.fontColour());
    dc.SetTextBackground(style.backColour());
    // The element's width is in mm and is turned into screen pixels at the screen's ppi before it
    // is used for both the fill and the wrapping.
    const int width = kwutils::mmToPx(m_element.width(), kwScreenDC::ppi());
    kwPreviewText::fillBack(dc, style.backColour(), width, m_element.height(true));
    kwPreviewText::draw(dc, kwTextWrap::pieces(m_element.value()), 10, width,
                        m_element.alignment(), m_element.breaks());
}
