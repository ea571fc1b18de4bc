// The flat toolbar at the top of dialogs, pages and editors; it paints its
// background in the colour of the window it sits in.
#pragma once

#include <wx/toolbar.h>

class kwToolBar : public wxToolBar {
public:
    explicit kwToolBar(wxWindow* parent, const wxString& name = wxToolBarNameStr);

    // Lays out the tools added so far; a tool button without a label of its own is
    // known to screen readers and test drivers by its short help.
    bool Realize() override;

    void OnToolbarPaint(wxPaintEvent& event);
};
