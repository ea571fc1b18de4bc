/*
 * Paints the paragraph preview with a fixed offset of 10 pixels. It draws a background in the
 * style's back colour, an optional border rectangle, and the element's lines split into pieces and
 * aligned within the paragraph's width. The width is stored in millimetres and converted to screen
 * pixels with the screen's ppi.
 */
#include "gui/template/ParagraphCanvas.h"

#include "gui/template/kwPreviewText.h"
#include "kwutils.h"
#include "print/kwScreenDC.h"
#include "print/kwTextWrap.h"

#include <wx/dcclient.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ParagraphCanvas, wxPanel)
    EVT_PAINT(ParagraphCanvas::OnPaint)
wxEND_EVENT_TABLE()

ParagraphCanvas::ParagraphCanvas(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
              wxTAB_TRAVERSAL | wxBORDER_THEME) {
    SetForegroundColour(*wxBLACK);
    SetBackgroundColour(*wxWHITE);
}

void ParagraphCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const TextStyle style = m_element.style();
    dc.SetFont(style.font());
    // Only the width is converted from millimetres. height(true) goes to the drawing calls
    // unchanged.
    const int width = kwutils::mmToPx(m_element.width(), kwScreenDC::ppi());
    const int height = m_element.height(true);
    kwPreviewText::fillBack(dc, style.backColour(), width, height);
    if (m_element.border()) {
        dc.SetPen(m_element.borderStyle().pen());
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // The border rectangle starts at (10, 10), the same offset the text is drawn from.
        dc.DrawRectangle(10, 10, width, height);
    }
    dc.SetTextForeground(style.fontColour());
    dc.SetTextBackground(style.backColour());
    wxArrayString pieces;
    // Every stored line is split by kwTextWrap::pieces and all pieces are gathered into one list.
    // draw then lays them out in order.
    for (const wxString& line : m_element.value())
        for (const wxString& piece : kwTextWrap::pieces(line)) pieces.Add(piece);
    kwPreviewText::draw(dc, pieces, 10, width, m_element.alignment(),
                        TextParagraphElement::BREAKS);
}
