// The screen as the prints measure their texts on it: through kept text layouts on the
// screen's own cairo context (kwTextDCImpl), which cost a fraction of the toolkit's
// measuring and measure as the toolkit's cairo graphics do at the desktop's usual font
// resolution. Unlike wxScreenDC, neither its extents nor its resolution follow the
// desktop's scale or font resolution: a print is the same pages on every computer.
// Only for measuring: a book's table measures every cell with text, and the cells
// that fitting it to the paper makes wrap again, line by line.
#pragma once

#include <wx/dc.h>

class kwScreenDC : public wxDC {
public:
    kwScreenDC();

    // Dots per inch of the units the prints measure their texts in and lay their pages out
    // in, which is what this context reports as its resolution: the resolution its texts'
    // points are set at. The display's own resolution counts its device pixels (192 on a
    // desktop at scale 2, where a text still measures as at scale 1), so a print laid out
    // by it would come out at half size.
    static int ppi();
};
