// A text laid out once by Pango on a cairo context, kept so that measuring it and
// then drawing it cost one layout; the next text reuses the Pango context. It lays
// the text out exactly as the toolkit's cairo graphics context does (the font's
// Pango description and attributes, the context's transformation), so what it
// measures and draws matches the toolkit's own measuring and drawing to the pixel.
//
// Most texts of a print are one line in one plain font. Those are itemized and
// shaped directly and drawn run by run as Pango's layout renderer draws the runs
// of its single line, which spares the layout's line breaking and its lines; any
// other text (several lines, tabs, right-to-left, decorations, glyphs the fonts
// lack, characters another font than the one asked for draws) goes through a
// PangoLayout.
//
// The last few texts laid out in one font stay laid out: wrapping a text measures
// the lines it tries, and then the lines it chose are measured and drawn again.
#pragma once

#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/font.h>
#include <wx/string.h>

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoItem PangoItem;
typedef struct _PangoGlyphString PangoGlyphString;
typedef struct _PangoAttrList PangoAttrList;
typedef struct _PangoFont PangoFont;

class kwTextLayout {
public:
    kwTextLayout() = default;
    ~kwTextLayout();
    kwTextLayout(const kwTextLayout&) = delete;
    kwTextLayout& operator=(const kwTextLayout&) = delete;

    // Lays the text out in the font on cr, unless the same text in the same font
    // under the same transformation is still laid out from before; either way the
    // text is the one measured and drawn next.
    void layOut(cairo_t* cr, const wxString& text, const wxFont& font);
    // The extent in whole logical units and the descent below the baseline, as the
    // toolkit's text extent reports them.
    void extent(int* width, int* height, int* descent) const;
    // The width up to the end of each cluster of glyphs, in whole logical units, one a
    // cluster in visual order and then the whole width again until there are length,
    // as the toolkit's cairo graphics context reports a text's partial extents.
    void partialExtents(size_t length, wxArrayInt& widths) const;
    // Draws the laid-out text in the colour with its top-left corner at x, y.
    void draw(cairo_t* cr, double x, double y, const wxColour& colour) const;
    // Forgets the layout (the context it was made for is going away).
    void clear();

    // Whether the two fonts lay text out alike: the same Pango description and attributes.
    static bool sameFont(const wxFont& a, const wxFont& b);
    // The resolution a layout sets its fonts' points at: how many of a context's units
    // make an inch of text, whatever the display's scale or the desktop's font resolution.
    static double resolution();
    // Whether the last text laid out went the direct way rather than through a PangoLayout.
    bool shapedDirectly() const { return !line().runs.empty(); }

private:
    // One item of the line and its glyphs.
    struct Run {
        PangoItem* item;
        PangoGlyphString* glyphs;
    };
    // A text laid out: shaped directly into runs in visual order with its logical
    // rectangle (Pango units, the baseline at y = 0), or, without runs, the text
    // the PangoLayout holds.
    struct Line {
        bool valid = false;
        wxString text;
        std::string utf8;
        std::vector<Run> runs;
        // Its horizontal sums are wider than an int: a line of a few million units holds
        // more Pango units than an int does.
        struct {
            int64_t x;
            int y;
            int64_t width;
            int height;
        } logical{};
    };
    // How many texts stay laid out.
    static const size_t KEPT = 4;

    const Line& line() const { return m_lines[m_current]; }
    bool sameTransformation(cairo_t* cr) const;
    void setFont(const wxFont& font);
    // Itemizes and shapes the line's text as the layout would for a one-line
    // paragraph; false (and nothing kept) where the layout would do more than that.
    bool shapeLine(Line& line);
    static void clearRuns(Line& line);
    void forgetLines();
    void drawRun(cairo_t* cr, const Line& line, const Run& run, double originX, double originY,
                 int64_t x, int y, bool withClusters) const;

    PangoLayout* m_layout = nullptr;
    cairo_t* m_context = nullptr;
    cairo_matrix_t m_matrix{};
    wxFont m_font;
    bool m_fontSet = false;

    // The font as the layout's attribute list would carry it to the itemizer.
    PangoAttrList* m_fontAttrs = nullptr;
    bool m_plainFont = false;
    // The font the description loads, which draws every character it has.
    PangoFont* m_askedFont = nullptr;
    // The texts laid out in m_font, the one measured and drawn, the one replaced
    // next, and the one the PangoLayout holds (KEPT for none).
    Line m_lines[KEPT];
    size_t m_current = 0;
    size_t m_next = 0;
    size_t m_layoutLine = KEPT;
};
