// A device context on the toolkit's cairo graphics whose texts go through kept text
// layouts (kwTextLayout): measured and drawn as the toolkit measures and draws them,
// to the pixel, without the toolkit's new Pango context and layout for every text.
// Wrapping a text measures the text and the lines it tries, then measures and draws
// the lines it chose: all of that shares the few layouts kept.
#pragma once

#include "print/kwTextLayout.h"

#include <wx/dcgraph.h>

class kwTextDCImpl : public wxGCDCImpl {
public:
    // Measures and draws on cr, as does the graphics context made for it.
    kwTextDCImpl(wxDC* owner, cairo_t* cr);

    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* font) const override;
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override;
    // Drawn from the kept layout when it holds the text. The bounding box of what was
    // drawn, which the toolkit would measure the text again for, is of no use to a
    // PDF written page by page nor to measuring.
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override;

protected:
    // Forgets the kept layouts, before the cairo context goes.
    void forgetLayouts() { m_line.clear(); }

private:
    cairo_t* m_cr;
    mutable kwTextLayout m_line;
};
