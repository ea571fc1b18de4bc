#include "kwToolBar.h"

#include "kwGtk.h"

#include <wx/dcclient.h>

kwToolBar::kwToolBar(wxWindow* parent, const wxString& name)
    : wxToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER, name) {
    Bind(wxEVT_PAINT, &kwToolBar::OnToolbarPaint, this);
}

bool kwToolBar::Realize() {
    const bool realized = wxToolBar::Realize();
    for (size_t position = 0; position < GetToolsCount(); ++position) {
        const wxToolBarToolBase* tool = GetToolByPos(static_cast<int>(position));
        if (tool && tool->IsButton() && tool->GetLabel().empty() && !tool->GetShortHelp().empty())
            kwGtk::setToolAccessibleName(this, position, tool->GetShortHelp());
    }
    return realized;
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
