// Text drawing the preview panels of the element dialogs share: pieces wrapped
// within 90 % of a width in pixels and placed one under another.
#pragma once

#include "print/kwTextWrap.h"

#include <wx/arrstr.h>

class wxDC;

class kwPreviewText {
public:
    // Draws the pieces from y 10 down, broken as the element breaks them, each line placed
    // in the box [left, left + width): 2 px in for alignment 1, 2 px short of the right
    // edge for 3, centred otherwise.
    static void draw(wxDC& dc, const wxArrayString& pieces, int left, int width, int alignment,
                     kwTextWrap::Breaks breaks);
    // Fills the rectangle at (10, 10) in the colour unless it is white.
    static void fillBack(wxDC& dc, const wxColour& colour, int width, int height);
};
