#include "print/kwTextLayout.h"

#include <pango/pangocairo.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <cstdint>

kwTextLayout::~kwTextLayout() { clear(); }

void kwTextLayout::clear() {
    forgetLines();
    if (m_layout) g_object_unref(m_layout);
    if (m_fontAttrs) pango_attr_list_unref(m_fontAttrs);
    if (m_askedFont) g_object_unref(m_askedFont);
    m_layout = nullptr;
    m_fontAttrs = nullptr;
    m_askedFont = nullptr;
    m_context = nullptr;
    m_fontSet = false;
}

void kwTextLayout::clearRuns(Line& line) {
    for (const Run& run : line.runs) {
        pango_glyph_string_free(run.glyphs);
        pango_item_free(run.item);
    }
    line.runs.clear();
}

void kwTextLayout::forgetLines() {
    for (Line& line : m_lines) {
        clearRuns(line);
        line.valid = false;
        line.text.clear();
    }
    m_current = 0;
    m_next = 0;
    m_layoutLine = KEPT;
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
    return a.GetUnderlined() == b.GetUnderlined() && a.GetStrikethrough() == b.GetStrikethrough() &&
           pango_font_description_equal(a.GetNativeFontInfo()->description,
                                        b.GetNativeFontInfo()->description);
}

double kwTextLayout::resolution() {
    // A layout made for a cairo context takes its resolution from Pango's default cairo
    // font map unless its context is given one, which a layout here never is.
    return pango_cairo_font_map_get_resolution(
        reinterpret_cast<PangoCairoFontMap*>(pango_cairo_font_map_get_default()));
}

void kwTextLayout::setFont(const wxFont& font) {
    const PangoFontDescription* description = font.GetNativeFontInfo()->description;
    pango_layout_set_font_description(m_layout, description);
    // Attributes (underline, strike-through) belong to the font: none unless it sets them.
    pango_layout_set_attributes(m_layout, nullptr);
    font.GTKSetPangoAttrs(m_layout);
    // The layout hands its font to the itemizer as the first attribute of its list.
    if (m_fontAttrs) pango_attr_list_unref(m_fontAttrs);
    m_fontAttrs = pango_attr_list_new();
    pango_attr_list_insert(m_fontAttrs, pango_attr_font_desc_new(description));
    // Decorations are drawn by the layout's renderer; a variant may split items.
    m_plainFont = !font.GetUnderlined() && !font.GetStrikethrough() &&
                  pango_font_description_get_variant(description) == PANGO_VARIANT_NORMAL;
    // Loaded from the context as the itemizer loads it, so that the items of the
    // characters it has carry this very object.
    if (m_askedFont) g_object_unref(m_askedFont);
    m_askedFont = pango_context_load_font(pango_layout_get_context(m_layout), description);
    m_font = font;
}

void kwTextLayout::layOut(cairo_t* cr, const wxString& text, const wxFont& font) {
    // One Pango context serves every text on its cairo context: a new cairo context
    // makes a new one, a new transformation (scale) updates it.
    if (cr != m_context || !m_layout) {
        clear();
        m_layout = pango_cairo_create_layout(cr);
        m_context = cr;
        cairo_get_matrix(cr, &m_matrix);
    } else if (!sameTransformation(cr)) {
        pango_cairo_update_layout(cr, m_layout);
        cairo_get_matrix(cr, &m_matrix);
        // The font the context loads may differ under the new transformation.
        m_fontSet = false;
    }
    if (!m_fontSet || !sameFont(font, m_font)) {
        forgetLines();
        setFont(font);
        m_fontSet = true;
    }
    for (size_t i = 0; i < KEPT; ++i)
        if (m_lines[i].valid && m_lines[i].text == text) {
            m_current = i;
            return;
        }
    m_current = m_next;
    m_next = (m_next + 1) % KEPT;
    Line& line = m_lines[m_current];
    clearRuns(line);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    line.utf8.assign(utf8.data(), utf8.length());
    line.text = text;
    line.valid = true;
    if (!shapeLine(line)) {
        // The layout holds one text: the line it held before is laid out no longer.
        if (m_layoutLine < KEPT && m_layoutLine != m_current) {
            m_lines[m_layoutLine].valid = false;
            m_lines[m_layoutLine].text.clear();
        }
        m_layoutLine = m_current;
        pango_layout_set_text(m_layout, line.utf8.data(), static_cast<int>(line.utf8.size()));
    } else if (m_layoutLine == m_current) {
        m_layoutLine = KEPT;
    }
}

namespace {

// A character that makes the layout break the line or draw something of its own:
// controls (line and paragraph ends, tabs), NEL, the line and paragraph separators
// and the soft hyphen.
bool breaksOrDecorates(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7f) return true;
        if (c == 0xc2 && i + 1 < utf8.size()) {
            const unsigned char n = static_cast<unsigned char>(utf8[i + 1]);
            if (n == 0x85 || n == 0xad) return true;
        }
        if (c == 0xe2 && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0x80) {
            const unsigned char n = static_cast<unsigned char>(utf8[i + 2]);
            if (n == 0xa8 || n == 0xa9) return true;
        }
    }
    return false;
}

// A font cairo can draw with (else the layout's renderer draws boxes).
bool drawable(PangoFont* font) {
    if (!font) return false;
    cairo_scaled_font_t* scaled =
        pango_cairo_font_get_scaled_font(reinterpret_cast<PangoCairoFont*>(font));
    return scaled && cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS;
}

// The run's advance in Pango units. Pango sums it in an int, which a line of a few
// million units (a name of half a million characters) overflows; this sum does not.
int64_t advance(const PangoGlyphString* glyphs) {
    int64_t sum = 0;
    for (int i = 0; i < glyphs->num_glyphs; ++i)
        sum += glyphs->glyphs[i].geometry.width;
    return sum;
}

// Whole pixels below and above a position in Pango units, as PANGO_PIXELS_FLOOR and
// PANGO_PIXELS_CEIL round it.
int64_t pixelsFloor(int64_t units) {
    return units >= 0 ? units / PANGO_SCALE : -((-units + PANGO_SCALE - 1) / PANGO_SCALE);
}
int64_t pixelsCeil(int64_t units) { return -pixelsFloor(-units); }
// The nearest whole pixel, as PANGO_PIXELS rounds, without its cast to an int.
int pixels(int64_t units) { return static_cast<int>(pixelsFloor(units + PANGO_SCALE / 2)); }

} // namespace

bool kwTextLayout::shapeLine(Line& line) {
    // An empty line takes its height from the font's metrics, as the layout measures it.
    const std::string& utf8 = line.utf8;
    if (!m_plainFont || utf8.empty() || breaksOrDecorates(utf8)) return false;
    PangoContext* context = pango_layout_get_context(m_layout);
    // The layout's paragraph direction: the text's own, else the context's (the layout
    // still asks the function Pango has deprecated for callers).
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    PangoDirection direction = pango_find_base_dir(utf8.data(), static_cast<int>(utf8.size()));
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (direction == PANGO_DIRECTION_NEUTRAL) direction = pango_context_get_base_dir(context);
    if (direction == PANGO_DIRECTION_RTL || direction == PANGO_DIRECTION_WEAK_RTL) return false;
    GList* items = pango_itemize_with_base_dir(context, direction, utf8.data(), 0,
                                               static_cast<int>(utf8.size()), m_fontAttrs, nullptr);
    const PangoShapeFlags flags = pango_context_get_round_glyph_positions(context)
                                      ? PANGO_SHAPE_ROUND_POSITIONS
                                      : PANGO_SHAPE_NONE;
    bool direct = true;
    for (GList* l = items; l; l = l->next) {
        PangoItem* item = static_cast<PangoItem*>(l->data);
        Run run{item, pango_glyph_string_new()};
        line.runs.push_back(run);
        // Right-to-left runs are reordered by the layout, and a glyph a font lacks is
        // drawn by its renderer as a box. The layout may shift a run in a font standing
        // in for the one asked for up or down, to line its baseline up with the line's
        // first run, by rules of its own that no call returns.
        if (!direct || (item->analysis.level & 1) || item->analysis.font != m_askedFont ||
            !drawable(item->analysis.font)) {
            direct = false;
            continue;
        }
        pango_shape_item(item, utf8.data(), static_cast<int>(utf8.size()), nullptr, run.glyphs,
                         flags);
        for (int g = 0; g < run.glyphs->num_glyphs; ++g)
            if (run.glyphs->glyphs[g].glyph & PANGO_GLYPH_UNKNOWN_FLAG) direct = false;
    }
    g_list_free(items);
    if (!direct || line.runs.empty()) {
        clearRuns(line);
        return false;
    }
    // The line's logical rectangle as the layout unites its runs' rectangles, from the
    // origin on.
    auto& box = line.logical;
    box = {0, 0, 0, 0};
    int64_t x = 0;
    for (const Run& run : line.runs) {
        PangoRectangle logical;
        pango_glyph_string_extents(run.glyphs, run.item->analysis.font, nullptr, &logical);
        const int64_t width = advance(run.glyphs);
        const int64_t start = std::min<int64_t>(box.x, x + logical.x);
        box.width = std::max(box.x + box.width, x + logical.x + width) - start;
        box.x = start;
        const int top = std::min(box.y, logical.y);
        box.height = std::max(box.y + box.height, logical.y + logical.height) - top;
        box.y = top;
        x += width;
    }
    return true;
}

void kwTextLayout::extent(int* width, int* height, int* descent) const {
    int w = 0, h = 0, baseline = 0;
    const Line& kept = line();
    if (!kept.runs.empty()) {
        // The layout's rectangle has the line's top at 0 and its baseline below; it is
        // rounded out to whole pixels as pango_extents_to_pixels rounds it.
        w = static_cast<int>(pixelsCeil(kept.logical.x + kept.logical.width) -
                             pixelsFloor(kept.logical.x));
        h = static_cast<int>(pixelsCeil(kept.logical.height));
        baseline = -kept.logical.y;
    } else if (m_layout && kept.valid) {
        pango_layout_get_pixel_size(m_layout, &w, &h);
        if (descent) {
            PangoLayoutIter* iter = pango_layout_get_iter(m_layout);
            baseline = pango_layout_iter_get_baseline(iter);
            pango_layout_iter_free(iter);
        }
    }
    if (width) *width = w;
    if (height) *height = h;
    if (descent) *descent = h - PANGO_PIXELS(baseline);
}

void kwTextLayout::partialExtents(size_t length, wxArrayInt& widths) const {
    widths.clear();
    int64_t width = 0;
    const Line& kept = line();
    if (!kept.runs.empty()) {
        // A cluster is the run's glyphs that stand for the same characters.
        for (const Run& run : kept.runs) {
            const PangoGlyphString* glyphs = run.glyphs;
            for (int i = 0; i < glyphs->num_glyphs;) {
                const int cluster = glyphs->log_clusters[i];
                for (; i < glyphs->num_glyphs && glyphs->log_clusters[i] == cluster; ++i)
                    width += glyphs->glyphs[i].geometry.width;
                widths.Add(pixels(width));
            }
        }
    } else if (m_layout && kept.valid && !kept.text.empty()) {
        PangoLayoutIter* iter = pango_layout_get_iter(m_layout);
        do {
            PangoRectangle logical;
            pango_layout_iter_get_cluster_extents(iter, nullptr, &logical);
            width += logical.width;
            widths.Add(pixels(width));
        } while (pango_layout_iter_next_cluster(iter));
        pango_layout_iter_free(iter);
    }
    if (widths.size() > length) widths.RemoveAt(length, widths.size() - length);
    while (widths.size() < length)
        widths.Add(pixels(width));
}

void kwTextLayout::draw(cairo_t* cr, double x, double y, const wxColour& colour) const {
    const Line& kept = line();
    if (!m_layout || !kept.valid) return;
    cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
    cairo_move_to(cr, x, y);
    if (kept.runs.empty()) {
        pango_cairo_show_layout(cr, m_layout);
        return;
    }
    // As the layout's renderer: the origin is the current point as cairo returns it,
    // each run starts where the glyphs of the ones before it end, on the line's
    // baseline; the current point is set back afterwards.
    double originX = 0, originY = 0;
    cairo_get_current_point(cr, &originX, &originY);
    const bool withClusters = cairo_surface_has_show_text_glyphs(cairo_get_target(cr));
    int64_t runX = kept.logical.x;
    for (const Run& run : kept.runs) {
        drawRun(cr, kept, run, originX, originY, runX, -kept.logical.y, withClusters);
        runX += advance(run.glyphs);
    }
    cairo_move_to(cr, originX, originY);
}

// One run's glyphs at x, y (Pango units from the origin), each with the text it stands
// for where the surface keeps text (a PDF's text stays extractable), in the run's font
// and the context's source.
void kwTextLayout::drawRun(cairo_t* cr, const Line& line, const Run& run, double originX,
                           double originY, int64_t x, int y, bool withClusters) const {
    const PangoGlyphString* glyphs = run.glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    if (withClusters) {
        PangoGlyphItem glyphItem{};
        glyphItem.item = run.item;
        glyphItem.glyphs = run.glyphs;
        PangoGlyphItemIter iter;
        if (pango_glyph_item_iter_init_start(&iter, &glyphItem, line.utf8.data())) {
            do {
                int glyphCount = iter.end_glyph - iter.start_glyph;
                for (int i = iter.start_glyph; i < iter.end_glyph; ++i)
                    if (glyphs->glyphs[i].glyph == PANGO_GLYPH_EMPTY) --glyphCount;
                clusters.push_back({iter.end_index - iter.start_index, glyphCount});
            } while (pango_glyph_item_iter_next_cluster(&iter));
        }
    }
    const double baseX = originX + static_cast<double>(x) / PANGO_SCALE;
    const double baseY = originY + static_cast<double>(y) / PANGO_SCALE;
    std::vector<cairo_glyph_t> placed;
    placed.reserve(glyphs->num_glyphs);
    int64_t position = 0;
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = glyphs->glyphs[i];
        if (info.glyph != PANGO_GLYPH_EMPTY) {
            const double gx =
                baseX + static_cast<double>(position + info.geometry.x_offset) / PANGO_SCALE;
            const double gy =
                info.geometry.y_offset == 0
                    ? baseY
                    : baseY + static_cast<double>(info.geometry.y_offset) / PANGO_SCALE;
            placed.push_back({info.glyph, gx, gy});
        }
        position += info.geometry.width;
    }
    cairo_save(cr);
    cairo_set_scaled_font(cr, pango_cairo_font_get_scaled_font(
                                  reinterpret_cast<PangoCairoFont*>(run.item->analysis.font)));
    if (withClusters)
        cairo_show_text_glyphs(cr, line.utf8.data() + run.item->offset, run.item->length,
                               placed.data(), static_cast<int>(placed.size()), clusters.data(),
                               static_cast<int>(clusters.size()),
                               static_cast<cairo_text_cluster_flags_t>(0));
    else
        cairo_show_glyphs(cr, placed.data(), static_cast<int>(placed.size()));
    cairo_restore(cr);
}
