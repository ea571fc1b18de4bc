/*
 * Paints the rectangle preview with the element's pen and no fill, inset 20 pixels left and right
 * and 10 top and bottom. The inset applies whatever size the element stores, so a 400x180 client
 * area gives a 360x160 outline at (20, 10).
 */
#include "gui/template/RectangleCanvas.h"

#include <wx/dcclient.h>

// clang-format off
wxBEGIN_EVENT_TABLE(RectangleCanvas, wxPanel)
    EVT_PAINT(RectangleCanvas::OnPaint)
wxEND_EVENT_TABLE()

RectangleCanvas::RectangleCanvas(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
              wxTAB_TRAVERSAL | wxBORDER_THEME) {
    SetForegroundColour(*wxBLACK);
    SetBackgroundColour(*wxWHITE);
}

void RectangleCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetPen(m_element.lineStyle().pen());
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const wxSize size = GetClientSize();
    // A radius of 0 draws square corners. Any other value is passed to the drawing call as the
    // corner radius.
    if (m_element.fillet() != 0)
        dc.DrawRoundedRectangle(20, 10, size.x - 40, size.y - 20, m_element.fillet());
    else
        dc.DrawRectangle(20, 10, size.x - 40, size.y - 20);
}
