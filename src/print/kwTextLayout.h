// A text laid out once by Pango on a cairo context, kept so that measuring it and
// then drawing it cost one layout; the next text reuses the layout and its Pango
// context. It lays the text out exactly as the toolkit's
// cairo graphics context does (the font's Pango description and attributes, the
// context's transformation), so what it measures and draws matches the toolkit's
// own measuring and drawing to the pixel.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <cairo.h>

typedef struct _PangoLayout PangoLayout;

class kwTextLayout {
public:
    kwTextLayout() = default;
    ~kwTextLayout();
    kwTextLayout(const kwTextLayout&) = delete;
    kwTextLayout& operator=(const kwTextLayout&) = delete;

    // Lays the text out in the font on cr, unless the same text in the same font
    // under the same transformation is laid out already.
    void layOut(cairo_t* cr, const wxString& text, const wxFont& font);
    // The extent in whole logical units and the descent below the baseline, as the
    // toolkit's text extent reports them.
    void extent(int* width, int* height, int* descent) const;
    // Draws the laid-out text in the colour with its top-left corner at x, y.
    void draw(cairo_t* cr, double x, double y, const wxColour& colour) const;
    // Forgets the layout (the context it was made for is going away).
    void clear();

    // Whether the two fonts lay text out alike: the same Pango description and attributes.
    static bool sameFont(const wxFont& a, const wxFont& b);

private:
    bool sameTransformation(cairo_t* cr) const;

    PangoLayout* m_layout = nullptr;
    cairo_t* m_context = nullptr;
    cairo_matrix_t m_matrix{};
    wxString m_text;
    wxFont m_font;
    bool m_laidOut = false;
};
