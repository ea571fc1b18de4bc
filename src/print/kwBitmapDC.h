// A device context drawing on a bitmap as the PDF writer draws on its page: texts go
// through kept text layouts (kwTextDCImpl), set at the resolution the prints measure
// them at, where the toolkit's own bitmap context sets them larger or smaller with the
// desktop's font resolution. Its units are the bitmap's logical pixels; a bitmap made
// for a display's scale gets as many of the display's pixels as it holds.
#pragma once

#include <wx/dc.h>

class wxBitmap;

class kwBitmapDC : public wxDC {
public:
    // Draws on the bitmap until it goes; the bitmap must outlive it.
    explicit kwBitmapDC(wxBitmap& bitmap);
};
