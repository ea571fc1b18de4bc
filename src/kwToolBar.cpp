#include "kwToolBar.h"

#include <wx/dcclient.h>

kwToolBar::kwToolBar(wxWindow* parent)
    : wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER, wxToolBarNameStr) {
    Bind(wxEVT_PAINT, &kwToolBar::OnToolbarPaint, this);
}

// Not skipped: the toolkit's own background would paint over the parent's colour.
// GTK draws its native toolbar itself and sends it no paint event, so there
// the theme's toolbar background shows.
void kwToolBar::OnToolbarPaint(wxPaintEvent& event) {
    wxWindow* window = wxStaticCast(event.GetEventObject(), wxWindow);
    wxPaintDC dc(window);
    wxBrush brush(window->GetParent()->GetBackgroundColour(), wxBRUSHSTYLE_SOLID);
    dc.SetBackground(brush);
    dc.Clear();
}
