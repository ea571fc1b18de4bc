/*
 * Draws the preview panels' text and background: each piece is wrapped to 90 % of the box, and its
 * lines are stacked downward.
 */
#include "gui/template/kwPreviewText.h"

#include "print/kwTextWrap.h"

#include <wx/dc.h>

void kwPreviewText::draw(wxDC& dc, const wxArrayString& pieces, int left, int width, int alignment,
                         kwTextWrap::Breaks breaks) {
    int y = 10;
    for (const wxString& piece : pieces) {
        for (const wxString& line : kwTextWrap::wrap(piece, 0.9 * width, dc, breaks)) {
            wxCoord w = 0, h = 0;
            dc.GetTextExtent(line, &w, &h);
            int offset = (width - w) / 2;
            if (alignment == wxTEXT_ALIGNMENT_LEFT)
                offset = 2;
            else if (alignment == wxTEXT_ALIGNMENT_RIGHT)
                offset = width - w - 2;
            dc.DrawText(line, left + offset, y);
            y += h;
        }
    }
}

void kwPreviewText::fillBack(wxDC& dc, const wxColour& colour, int width, int height) {
    // White is skipped, so the panel's own background shows instead.
    if (colour == *wxWHITE) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(10, 10, width, height);
}
