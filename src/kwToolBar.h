// The flat toolbar at the top of dialogs, pages and editors; it paints its
// background in the colour of the window it sits in.
#pragma once

#include <wx/toolbar.h>

class kwToolBar : public wxToolBar {
public:
    explicit kwToolBar(wxWindow* parent);

    void OnToolbarPaint(wxPaintEvent& event);
};
