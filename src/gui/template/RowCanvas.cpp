/*
 * Paints the table-row preview from a fixed offset of 10 pixels. It draws a background as wide as
 * the row's total width, an optional border, and each cell's text split into pieces and aligned
 * within that cell's width. Widths are stored in millimetres and converted with the screen's ppi.
 * Cells are laid out left to right, each starting where the previous one ended.
 */
#include "gui/template/RowCanvas.h"

#include "gui/template/kwPreviewText.h"
#include "kwutils.h"
#include "print/kwScreenDC.h"
#include "print/kwTextWrap.h"

#include <wx/dcclient.h>

// clang-format off
wxBEGIN_EVENT_TABLE(RowCanvas, wxPanel)
    EVT_PAINT(RowCanvas::OnPaint)
wxEND_EVENT_TABLE()

RowCanvas::RowCanvas(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
              wxTAB_TRAVERSAL | wxBORDER_THEME) {
    SetForegroundColour(*wxBLACK);
    SetBackgroundColour(*wxWHITE);
}

void RowCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxArrayString values = m_element.value();
    const wxArrayInt widths = m_element.width();
    const wxArrayInt aligns = m_element.alignment();
    // If the three arrays differ in length the row is not well formed, and nothing is drawn, not
    // even the background.
    if (widths.GetCount() != values.GetCount() || aligns.GetCount() != values.GetCount()) return;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const TextStyle style = m_element.style();
    dc.SetFont(style.font());
    const int height = m_element.height(true);
    const int rowWidth = kwutils::mmToPx(m_element.totalWidth(), kwScreenDC::ppi());
    kwPreviewText::fillBack(dc, style.backColour(), rowWidth, height);
    if (m_element.border()) {
        dc.SetPen(m_element.borderStyle().pen());
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // The border is a top and a bottom line across the whole row, plus a vertical line at the
        // left edge and one after each cell. Two cells therefore give three vertical lines.
        dc.DrawLine(10, 10, 10 + rowWidth, 10);
        dc.DrawLine(10, 10 + height, 10 + rowWidth, 10 + height);
        int x = 10;
        dc.DrawLine(x, 10, x, 10 + height);
        for (int w : widths) {
            x += kwutils::mmToPx(w, kwScreenDC::ppi());
            dc.DrawLine(x, 10, x, 10 + height);
        }
    }
    dc.SetTextForeground(style.fontColour());
    dc.SetTextBackground(style.backColour());
    int left = 10;
    // widths[i] and aligns[i] pair with values[i]; the length check above guarantees the indices
    // exist.
    for (size_t i = 0; i < values.GetCount(); ++i) {
        const int width = kwutils::mmToPx(widths[i], kwScreenDC::ppi());
        kwPreviewText::draw(dc, kwTextWrap::pieces(values[i]), left, width, aligns[i],
                            TableRowElement::BREAKS);
        left += width;
    }
}
