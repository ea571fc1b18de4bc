// The text layout the PDF device context and the prints' screen measure and draw
// with: for every text and font its extent, descent and partial extents are those of
// Pango's own layout as the toolkit reads them, and what it draws is the same PDF, byte
// for byte, and the same pixels, also when it draws a text it laid out before others.
// The one-line texts it shapes directly must really go that way, or the comparison
// proves nothing. The screen the prints measure on gives what the toolkit's gives.
#include "support/TestSupport.h"

#include "print/TextStyle.h"
#include "print/kwScreenDC.h"
#include "print/kwTextLayout.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>
#include <wx/dcscreen.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum class Way { DIRECT, LAYOUT };

struct Case {
    const char* text; // UTF-8
    Way way;          // in a plain font
};

const Case CASES[] = {
    {"Peněžní deník", Way::DIRECT},
    {"Účetní rok 2026", Way::DIRECT},
    {"Příliš žluťoučký kůň úpěl ďábelské ódy", Way::DIRECT},
    {"ŘŠČŽÝÁÍÉŮÚĎŤŇ ěščřžýáíéůúďťň", Way::DIRECT},
    {"0123456789", Way::DIRECT},
    {"1\u00a0234\u00a0567,50 Kč", Way::DIRECT},
    {"-12,5 %", Way::DIRECT},
    {"PP00017", Way::DIRECT},
    {"14.3.2026", Way::DIRECT},
    {"a", Way::DIRECT},
    {" ", Way::DIRECT},
    {"  dvě  mezery  ", Way::DIRECT},
    {"office fi ffl AV To", Way::DIRECT},
    {"€ 100 § 7 ± × ÷ „uvozovky“ – …", Way::DIRECT},
    {"Ωμέγα, Кириллица and Latin", Way::DIRECT},
    {"e\u0301 combining", Way::DIRECT},
    {"", Way::LAYOUT},
    {"dva\nřádky", Way::LAYOUT},
    {"sloupec\tsloupec", Way::LAYOUT},
    {"konec\r", Way::LAYOUT},
    {"rozdě\u00adlit", Way::LAYOUT},
    {"řádek\u2028řádek", Way::LAYOUT},
    {"שלום עולם", Way::LAYOUT},
    {"Latin then עברית", Way::LAYOUT},
    {"\u0001 control", Way::LAYOUT},
    // None of the faces asked for has these ideographs: another font draws them where one
    // is installed, else the renderer draws boxes.
    {"漢字 a 😀", Way::LAYOUT},
    {"Kč 漢字", Way::LAYOUT},
    {"漢字", Way::LAYOUT},
};

struct FontCase {
    const char* name;
    wxFont font;
    bool plain; // no decoration: the direct way is open to it
};

std::vector<FontCase> fonts() {
    return {
        {"print 8", TextStyle::printFont(8), true},
        {"print 10 bold", TextStyle::printFont(10, true), true},
        {"sans 12.5 italic", wxFont(wxFontInfo(12.5).FaceName("DejaVu Sans").Italic()), true},
        {"serif 7", wxFont(wxFontInfo(7).FaceName("DejaVu Serif")), true},
        {"mono 14 bold", wxFont(wxFontInfo(14).FaceName("DejaVu Sans Mono").Bold()), true},
        {"print 10 underlined", wxFont(TextStyle::printFont(10)).Underlined(), false},
        {"print 9 struck", wxFont(TextStyle::printFont(9)).Strikethrough(), false},
    };
}

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct Measured {
    int width, height, descent;
    // The width up to each cluster's end, then the whole width for each character left.
    std::vector<int> partial;
};

// Pango's layout, set up and asked as the toolkit's cairo context does.
struct Reference {
    PangoLayout* layout = nullptr;
    ~Reference() {
        if (layout) g_object_unref(layout);
    }
    Measured layOut(cairo_t* cr, const std::string& text, const wxFont& font) {
        if (!layout) layout = pango_cairo_create_layout(cr);
        pango_cairo_update_layout(cr, layout);
        pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
        pango_layout_set_attributes(layout, nullptr);
        font.GTKSetPangoAttrs(layout);
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        Measured m{0, 0, 0, {}};
        pango_layout_get_pixel_size(layout, &m.width, &m.height);
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        m.descent = m.height - PANGO_PIXELS(pango_layout_iter_get_baseline(iter));
        pango_layout_iter_free(iter);
        // The toolkit's partial extents: cluster by cluster through the layout.
        int width = 0;
        if (!text.empty()) {
            iter = pango_layout_get_iter(layout);
            do {
                PangoRectangle logical;
                pango_layout_iter_get_cluster_extents(iter, nullptr, &logical);
                width += logical.width;
                m.partial.push_back(PANGO_PIXELS(width));
            } while (pango_layout_iter_next_cluster(iter));
            pango_layout_iter_free(iter);
        }
        const size_t length = wxString::FromUTF8(text).length();
        m.partial.resize(std::min(m.partial.size(), length));
        m.partial.resize(length, PANGO_PIXELS(width));
        return m;
    }
    void draw(cairo_t* cr, double x, double y, const wxColour& colour) {
        cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0,
                              colour.Blue() / 255.0, colour.Alpha() / 255.0);
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, layout);
    }
};

// Where the i-th text of a pass goes: three columns, half units on every other text.
double columnX(size_t i) { return 20 + static_cast<double>(i % 3) * 240 + (i % 2) * 0.5; }
double rowY(size_t i) { return 30 + static_cast<double>(i) * 21; }

// Every case drawn twice on cr, the second time under a larger scale, by the reference
// or by kwTextLayout; the extents go to measured and the ways taken to direct.
void drawCases(cairo_t* cr, const wxFont& font, bool useReference, std::vector<Measured>* measured,
               std::vector<bool>* direct) {
    const wxColour colour(10, 80, 30);
    Reference reference;
    kwTextLayout line;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) cairo_scale(cr, 1.25, 1.25);
        for (size_t i = 0; i < std::size(CASES); ++i) {
            const std::string text = CASES[i].text;
            if (useReference) {
                measured->push_back(reference.layOut(cr, text, font));
                reference.draw(cr, columnX(i), rowY(i), colour);
            } else {
                const wxString wx = wxString::FromUTF8(text);
                Measured m{0, 0, 0, {}};
                line.layOut(cr, wx, font);
                line.extent(&m.width, &m.height, &m.descent);
                wxArrayInt partial;
                line.partialExtents(wx.length(), partial);
                m.partial.assign(partial.begin(), partial.end());
                measured->push_back(m);
                direct->push_back(line.shapedDirectly());
                // Other texts laid out between, one of each way, must not change what is
                // kept of this one.
                line.layOut(cr, wxString::FromUTF8(CASES[(i + 1) % std::size(CASES)].text), font);
                line.layOut(cr, wxS("dva\nřádky"), font);
                line.layOut(cr, wx, font);
                int width = 0;
                line.extent(&width, nullptr, nullptr);
                EXPECT_EQ(width, m.width) << text;
                line.draw(cr, columnX(i), rowY(i), colour);
            }
        }
    }
}

struct Output {
    std::string pdf;
    std::vector<unsigned char> pixels;
    std::vector<Measured> measured;
    std::vector<bool> direct;
};

Output render(const wxFont& font, bool useReference) {
    Output out;
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(appendTo, &out.pdf, 595, 842);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATE_DATE, "2026-03-01T10:00:00Z");
    cairo_t* cr = cairo_create(pdf);
    cairo_scale(cr, 0.75, 0.75); // the PDF context's 96 units per inch
    drawCases(cr, font, useReference, &out.measured, &out.direct);
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    cairo_surface_destroy(pdf);

    // An image surface draws without the text and so takes the other branch.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 900, 1400);
    cr = cairo_create(image);
    cairo_scale(cr, 1.5, 1.5);
    std::vector<Measured> ignored;
    std::vector<bool> ignoredWays;
    drawCases(cr, font, useReference, &ignored, &ignoredWays);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    out.pixels.assign(data, data + cairo_image_surface_get_stride(image) * 1400);
    cairo_surface_destroy(image);
    return out;
}

} // namespace

TEST(kwTextLayoutTest, MeasuresAndDrawsAsPangosLayout) {
    for (const FontCase& f : fonts()) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(f.font.IsOk());
        const Output reference = render(f.font, true);
        const Output ours = render(f.font, false);
        ASSERT_EQ(reference.measured.size(), ours.measured.size());
        for (size_t i = 0; i < ours.measured.size(); ++i) {
            const Case& c = CASES[i % std::size(CASES)];
            SCOPED_TRACE(c.text);
            EXPECT_EQ(reference.measured[i].width, ours.measured[i].width);
            EXPECT_EQ(reference.measured[i].height, ours.measured[i].height);
            EXPECT_EQ(reference.measured[i].descent, ours.measured[i].descent);
            EXPECT_EQ(reference.measured[i].partial, ours.measured[i].partial);
            EXPECT_EQ(ours.direct[i], f.plain && c.way == Way::DIRECT);
        }
        // A fault shows somewhere in the file's compressed streams as a difference of bytes.
        EXPECT_TRUE(reference.pdf == ours.pdf) << "the PDFs differ";
        EXPECT_GT(ours.pdf.size(), 1000u);
        EXPECT_TRUE(reference.pixels == ours.pixels) << "the pixels differ";
    }
}

TEST(kwTextLayoutTest, FontsLayOutAlikeByTheirDescriptionAndDecoration) {
    const wxFont base = TextStyle::printFont(10);
    struct FontPair {
        const char* name;
        wxFont other;
        bool same;
    };
    const FontPair pairs[] = {
        {"the same object", base, true},
        {"another object alike", TextStyle::printFont(10), true},
        {"another size", TextStyle::printFont(10.5), false},
        {"bold", TextStyle::printFont(10, true), false},
        {"italic", wxFont(TextStyle::printFont(10)).Italic(), false},
        {"another face", wxFont(wxFontInfo(10).FaceName("DejaVu Serif")), false},
        {"underlined", wxFont(TextStyle::printFont(10)).Underlined(), false},
        {"struck through", wxFont(TextStyle::printFont(10)).Strikethrough(), false},
    };
    for (const FontPair& p : pairs) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(kwTextLayout::sameFont(base, p.other), p.same);
        EXPECT_EQ(kwTextLayout::sameFont(p.other, base), p.same);
    }
}

// The prints measure their cells on kwScreenDC: every text in every font gives there
// what the toolkit's own screen context gives, whole and character by character.
TEST(kwTextLayoutTest, ThePrintsScreenMeasuresAsTheToolkitsScreen) {
    wxScreenDC toolkit;
    kwScreenDC ours;
    EXPECT_EQ(ours.GetPPI(), toolkit.GetPPI());
    EXPECT_EQ(ours.GetSize(), toolkit.GetSize());
    for (const FontCase& f : fonts()) {
        SCOPED_TRACE(f.name);
        toolkit.SetFont(f.font);
        ours.SetFont(f.font);
        for (const Case& c : CASES) {
            const wxString text = wxString::FromUTF8(c.text);
            SCOPED_TRACE(c.text);
            wxCoord w = -1, h = -1, d = -1, e = -1, ow = -2, oh = -2, od = -2, oe = -2;
            toolkit.GetTextExtent(text, &w, &h, &d, &e);
            ours.GetTextExtent(text, &ow, &oh, &od, &oe);
            EXPECT_EQ(ow, w);
            EXPECT_EQ(oh, h);
            EXPECT_EQ(od, d);
            EXPECT_EQ(oe, e);
            wxArrayInt widths, ourWidths;
            EXPECT_EQ(ours.GetPartialTextExtents(text, ourWidths),
                      toolkit.GetPartialTextExtents(text, widths));
            EXPECT_EQ(std::vector<int>(ourWidths.begin(), ourWidths.end()),
                      std::vector<int>(widths.begin(), widths.end()));
        }
    }
}
