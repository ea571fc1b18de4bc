#include "print/kwTextLayout.h"

#include <pango/pangocairo.h>
#include <wx/fontutil.h>

kwTextLayout::~kwTextLayout() { clear(); }

void kwTextLayout::clear() {
    if (m_layout) g_object_unref(m_layout);
    m_layout = nullptr;
    m_context = nullptr;
    m_text.clear();
    m_laidOut = false;
}

bool kwTextLayout::sameTransformation(cairo_t* cr) const {
    cairo_matrix_t now;
    cairo_get_matrix(cr, &now);
    return now.xx == m_matrix.xx && now.yx == m_matrix.yx && now.xy == m_matrix.xy &&
           now.yy == m_matrix.yy && now.x0 == m_matrix.x0 && now.y0 == m_matrix.y0;
}

// The same layout for both: the toolkit's own comparison measures each font on a screen
// context when the two are distinct objects, which costs more than the layout it saves.
bool kwTextLayout::sameFont(const wxFont& a, const wxFont& b) {
    if (a.IsSameAs(b)) return true;
    if (!a.IsOk() || !b.IsOk()) return false;
    return a.GetUnderlined() == b.GetUnderlined() &&
           a.GetStrikethrough() == b.GetStrikethrough() &&
           pango_font_description_equal(a.GetNativeFontInfo()->description,
                                        b.GetNativeFontInfo()->description);
}

void kwTextLayout::layOut(cairo_t* cr, const wxString& text, const wxFont& font) {
    // One layout serves every text on its context: a new context makes a new one,
    // a new transformation (scale) updates it.
    if (cr != m_context || !m_layout) {
        clear();
        m_layout = pango_cairo_create_layout(cr);
        m_context = cr;
        cairo_get_matrix(cr, &m_matrix);
    } else if (!sameTransformation(cr)) {
        pango_cairo_update_layout(cr, m_layout);
        cairo_get_matrix(cr, &m_matrix);
        m_laidOut = false;
    }
    const bool fontKept = m_laidOut && sameFont(font, m_font);
    if (fontKept && text == m_text) return;
    if (!fontKept) {
        pango_layout_set_font_description(m_layout, font.GetNativeFontInfo()->description);
        // Attributes (underline, strike-through) belong to the font: none unless it sets them.
        pango_layout_set_attributes(m_layout, nullptr);
        font.GTKSetPangoAttrs(m_layout);
        m_font = font;
    }
    const wxScopedCharBuffer utf8 = text.utf8_str();
    pango_layout_set_text(m_layout, utf8.data(), static_cast<int>(utf8.length()));
    m_text = text;
    m_laidOut = true;
}

void kwTextLayout::extent(int* width, int* height, int* descent) const {
    int w = 0, h = 0;
    if (m_layout) pango_layout_get_pixel_size(m_layout, &w, &h);
    if (width) *width = w;
    if (height) *height = h;
    if (descent) {
        int baseline = 0;
        if (m_layout) {
            PangoLayoutIter* iter = pango_layout_get_iter(m_layout);
            baseline = pango_layout_iter_get_baseline(iter);
            pango_layout_iter_free(iter);
        }
        *descent = h - PANGO_PIXELS(baseline);
    }
}

void kwTextLayout::draw(cairo_t* cr, double x, double y, const wxColour& colour) const {
    if (!m_layout) return;
    cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, m_layout);
}
