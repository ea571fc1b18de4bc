/*
 * Paints the line preview as a horizontal line across the panel's middle with the element's pen.
 * Each end is inset by the pen width plus 2 pixels, so a width of 3 on a 250-pixel panel runs from
 * x 5 to x 245.
 */
#include "gui/template/LineCanvas.h"

#include <wx/dcclient.h>

// clang-format off
wxBEGIN_EVENT_TABLE(LineCanvas, wxPanel)
    EVT_PAINT(LineCanvas::OnPaint)
wxEND_EVENT_TABLE()

LineCanvas::LineCanvas(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
              wxTAB_TRAVERSAL | wxBORDER_THEME) {
    SetForegroundColour(*wxBLACK);
    SetBackgroundColour(*wxWHITE);
}

void LineCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const LineStyle style = m_element.lineStyle();
    dc.SetPen(style.pen());
    const wxSize size = GetClientSize();
    dc.DrawLine(style.width() + 2, size.y / 2, size.x - style.width() - 2, size.y / 2);
}
