// The screen as the prints measure their texts on it: the extents, partial extents
// and resolution that wxScreenDC gives, through kept text layouts on the screen's
// own cairo context (kwTextDCImpl), which cost a fraction of the toolkit's measuring.
// Only for measuring: a book's table measures every cell with text, and the cells
// that fitting it to the paper makes wrap again, line by line.
#pragma once

#include <wx/dc.h>

class kwScreenDC : public wxDC {
public:
    kwScreenDC();
};
