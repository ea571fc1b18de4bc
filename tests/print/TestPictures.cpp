/*
 * Writes one test layout as PNG, JPEG and GIF files in several variants, and checks a rendering of
 * that layout for faults. layoutPicture draws the layout: a disc in the top-left quarter, coloured
 * blocks in both right quarters, and an empty bottom-left quarter, with a chosen kind of
 * transparency. writePng, writeJpeg (with exifOrientation) and writeTransparentGif store it in
 * different encodings. pictureKinds pairs each file name with a writer that takes a directory, the
 * picture's size and the colours expected back. On a rendering, layoutBox finds the picture's
 * rectangle from green and blue pixels, and layoutFaults samples the shapes and the empty places
 * inside that rectangle.
 */
#include "print/TestPictures.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <wx/geometry.h>
#include <wx/palette.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

// Three greys for the grey PNGs, so the expected colours stay the same when they are reduced to
// one channel.
const LayoutColours GREY_LAYOUT{{40, 40, 40}, {110, 110, 110}, {170, 170, 170}};

// Starts from opaque white, then colours each quarter by position. SMOOTH fades the disc's rim,
// BINARY gives only alpha 0 or 255, and NONE flattens everything onto white and leaves it opaque.
wxImage layoutPicture(int width, int height, Transparency transparency,
                      const LayoutColours& colours) {
    wxImage picture(width, height);
    picture.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    picture.InitAlpha();
    // For 300 × 100: halfW 150 and halfH 50, the disc centred at 75,25 with radius 20, and a
    // SMOOTH fade of max(2, 2.5) = 2.5 px.
    const int halfW = width / 2, halfH = height / 2;
    const double cx = halfW / 2.0, cy = halfH / 2.0;
    const double radius = std::min(halfW, halfH) * 0.4;
    // How far the disc's edge fades, in pixels.
    const double fade = transparency == Transparency::SMOOTH ? std::max(2.0, radius / 8) : 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const wxColour* colour = nullptr;
            unsigned char alpha = 255;
            if (x >= halfW && y < halfH) {
                colour = &colours.right;
            } else if (x >= halfW) {
                colour = &colours.bottom;
            } else if (y < halfH) {
                // Distance from the centre of the pixel, not from its corner. Inside the rim,
                // (radius - d) / fade lies in [0, 1), so the cast gives 0 to 14 and alpha 0 to
                // 238. With radius 20 and fade 2.5, d = 19 gives 6, so alpha is 102.
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= radius) {
                    colour = &colours.disc;
                    // In steps of 17, so that a palette holds every colour with its alpha.
                    if (fade > 0 && d > radius - fade)
                        alpha = static_cast<unsigned char>(15 * (radius - d) / fade) * 17;
                }
            }
            if (colour) picture.SetRGB(x, y, colour->Red(), colour->Green(), colour->Blue());
            // Uncoloured pixels (outside the disc, and the bottom-left quarter) keep the white set
            // at the start but become fully transparent.
            if (!colour) alpha = 0;
            if (transparency == Transparency::NONE) {
                // On white, as the picture would look.
                if (alpha < 255) {
                    // Mixes with white in proportion to alpha: c = 0 at alpha 136 gives 255 × 119
                    // / 255 = 119, and alpha 0 always gives 255.
                    const auto on = [alpha](int c) {
                        return (c * alpha + 255 * (255 - alpha)) / 255;
                    };
                    picture.SetRGB(x, y, on(picture.GetRed(x, y)), on(picture.GetGreen(x, y)),
                                   on(picture.GetBlue(x, y)));
                }
                alpha = 255;
            }
            picture.SetAlpha(x, y, alpha);
        }
    return picture;
}

namespace {

// Ordered by r, g, b, a so it can key std::map. This order also sets the palette indices in
// writePng.
struct Rgba {
    unsigned char r, g, b, a;
    bool operator<(const Rgba& o) const {
        return std::tie(r, g, b, a) < std::tie(o.r, o.g, o.b, o.a);
    }
};

// A picture with no alpha channel counts as fully opaque.
Rgba pixel(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
            image.HasAlpha() ? image.GetAlpha(x, y) : static_cast<unsigned char>(255)};
}

// Truncating mean of the channels: 10, 20, 31 gives 20.
unsigned char grey(const Rgba& p) { return static_cast<unsigned char>((p.r + p.g + p.b) / 3); }

} // namespace

// Encodes the picture as the PngKind asks, writing the file at path. A failing ASSERT returns
// early from this void function. A libpng error longjmps to the setjmp branch, which frees the
// structures, closes the file and fails the test.
void writePng(const wxString& path, const wxImage& picture, PngKind kind) {
    FILE* file = fopen(path.fn_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by longjmp to this point. Its code runs only on that return, never on
    // the first call.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(file);
        FAIL() << "libpng failed to write " << path;
    }
    png_init_io(png, file);
    const int width = picture.GetWidth(), height = picture.GetHeight();
    // RGBA and INTERLACED keep these 8-bit, four-channel defaults.
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA, depth = 8, channels = 4;
    switch (kind) {
    case PngKind::PALETTE:
        colourType = PNG_COLOR_TYPE_PALETTE;
        channels = 1;
        break;
    case PngKind::GREY:
        colourType = PNG_COLOR_TYPE_GRAY;
        channels = 1;
        break;
    case PngKind::GREY_ALPHA:
        colourType = PNG_COLOR_TYPE_GRAY_ALPHA;
        channels = 2;
        break;
    case PngKind::RGBA_16:
        depth = 16;
        break;
    default:
        break;
    }
    const bool interlaced = kind == PngKind::INTERLACED;
    png_set_IHDR(png, info, width, height, depth, colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::map<Rgba, int> index;
    // First pass: every distinct RGBA, alpha included, becomes one palette entry. The loop below
    // then numbers the entries in map order.
    if (kind == PngKind::PALETTE) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                index.emplace(pixel(picture, x, y), 0);
        // A PNG palette holds at most 256 entries.
        ASSERT_LE(index.size(), 256u) << path;
        std::vector<png_color> palette;
        std::vector<png_byte> alphas;
        for (auto& [colour, i] : index) {
            i = static_cast<int>(palette.size());
            palette.push_back({colour.r, colour.g, colour.b});
            alphas.push_back(colour.a);
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        // tRNS gives one alpha per palette entry, in the same order. It is written only when some
        // entry is not opaque.
        if (std::any_of(alphas.begin(), alphas.end(), [](png_byte a) { return a < 255; }))
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    // With Adam7, libpng returns the number of passes, and each pass needs every row again,
    // picking its own pixels. That is why all rows are built in full before writing.
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    std::vector<std::vector<png_byte>> rows(height);
    for (int y = 0; y < height; ++y) {
        std::vector<png_byte>& row = rows[y];
        row.reserve(static_cast<size_t>(width) * channels * depth / 8);
        for (int x = 0; x < width; ++x) {
            const Rgba p = pixel(picture, x, y);
            // PNG stores 16-bit samples high byte first. Repeating the byte gives v × 257, so 255
            // becomes 65535 and 128 becomes 32896.
            const auto put = [&row, depth](unsigned char value) {
                row.push_back(value);
                if (depth == 16) row.push_back(value);
            };
            switch (kind) {
            case PngKind::PALETTE:
                // Always found, because the first pass entered every pixel's RGBA.
                row.push_back(static_cast<png_byte>(index[p]));
                break;
            case PngKind::GREY: {
                const int a = p.a;
                // Plain grey has no alpha, so the grey is flattened onto white, as the NONE layout
                // does.
                row.push_back(static_cast<png_byte>((grey(p) * a + 255 * (255 - a)) / 255));
                break;
            }
            case PngKind::GREY_ALPHA:
                row.push_back(grey(p));
                row.push_back(p.a);
                break;
            default:
                put(p.r);
                put(p.g);
                put(p.b);
                put(p.a);
            }
        }
    }
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y)
            png_write_row(png, rows[y].data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    fclose(file);
}

namespace {

// The stored pixel that shows at (x, y) of the upright picture, as the EXIF orientation
// defines it: where row 0 and column 0 of the stored picture stand upright.
wxPoint storedAt(int orientation, int x, int y, int storedWidth, int storedHeight) {
    // w and h are the stored sizes, already swapped for the sideways orientations 5–8. For 6 with
    // a 300 × 100 upright picture, the stored picture is 100 × 300, and upright 0,0 comes from
    // stored 0,299.
    const int w = storedWidth, h = storedHeight;
    switch (orientation) {
    case 2:
        return {w - 1 - x, y};
    case 3:
        return {w - 1 - x, h - 1 - y};
    case 4:
        return {x, h - 1 - y};
    case 5:
        return {y, x};
    case 6:
        return {y, h - 1 - x};
    case 7:
        return {w - 1 - y, h - 1 - x};
    case 8:
        return {w - 1 - y, x};
    default:
        return {x, y};
    }
}

} // namespace

// Flattens the upright picture onto white and rearranges it into stored order for the orientation.
// It then compresses it as RGB, or as four-channel CMYK/YCCK. A non-empty app1 goes into an APP1
// marker in place of the JFIF header.
void writeJpeg(const wxString& path, const wxImage& upright, JpegKind kind, const std::string& app1,
               int orientation) {
    // Orientations 5–8 turn the picture a quarter, so the stored width is the upright height.
    const bool sideways = orientation >= 5 && orientation <= 8;
    const int width = sideways ? upright.GetHeight() : upright.GetWidth();
    const int height = sideways ? upright.GetWidth() : upright.GetHeight();
    std::vector<unsigned char> stored(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < upright.GetHeight(); ++y)
        for (int x = 0; x < upright.GetWidth(); ++x) {
            const wxPoint at = storedAt(orientation, x, y, width, height);
            const Rgba p = pixel(upright, x, y);
            // Flattens onto white: alpha 0 gives white whatever the RGB.
            const auto on = [&p](int c) { return (c * p.a + 255 * (255 - p.a)) / 255; };
            unsigned char* out = &stored[(static_cast<size_t>(at.y) * width + at.x) * 3];
            out[0] = static_cast<unsigned char>(on(p.r));
            out[1] = static_cast<unsigned char>(on(p.g));
            out[2] = static_cast<unsigned char>(on(p.b));
        }
    FILE* file = fopen(path.fn_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    const bool cmyk = kind == JpegKind::CMYK || kind == JpegKind::YCCK;
    jpeg.image_width = static_cast<JDIMENSION>(width);
    jpeg.image_height = static_cast<JDIMENSION>(height);
    jpeg.input_components = cmyk ? 4 : 3;
    jpeg.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // jpeg_set_defaults bases its choices on in_color_space, so it must follow that setting. The
    // quality and colourspace calls must come after it, or the defaults would overwrite them.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 92, TRUE);
    // With YCCK, libjpeg converts the CMYK input to YCCK as it writes. CMYK keeps the four
    // channels as given.
    if (cmyk) jpeg_set_colorspace(&jpeg, kind == JpegKind::YCCK ? JCS_YCCK : JCS_CMYK);
    if (kind == JpegKind::PROGRESSIVE) jpeg_simple_progression(&jpeg);
    // With an EXIF block, the file's first segment after SOI is that APP1, not a JFIF APP0.
    if (!app1.empty()) jpeg.write_JFIF_header = FALSE;
    jpeg_start_compress(&jpeg, TRUE);
    // libjpeg accepts extra markers only after jpeg_start_compress and before the first scanline.
    if (!app1.empty())
        jpeg_write_marker(&jpeg, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(app1.data()),
                          static_cast<unsigned>(app1.size()));
    // One scanline buffer, refilled for each row from the stored RGB.
    std::vector<unsigned char> row(static_cast<size_t>(width) * jpeg.input_components);
    for (int y = 0; y < height; ++y) {
        const unsigned char* in = &stored[static_cast<size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            if (cmyk) {
                // Adobe's inverted CMYK, as every CMYK JPEG stores it: no black ink, and each
                // ink's value the light it leaves.
                row[4 * x] = in[3 * x];
                row[4 * x + 1] = in[3 * x + 1];
                row[4 * x + 2] = in[3 * x + 2];
                row[4 * x + 3] = 255;
            } else {
                std::copy(in + 3 * x, in + 3 * x + 3, &row[3 * x]);
            }
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    fclose(file);
}

// Builds an APP1 payload: "Exif" and two NUL bytes, then a 26-byte TIFF block, 32 bytes in all.
// u16 puts the low byte first for "II" and the high byte first for "MM", so u32(8) in "II" gives
// the bytes 8, 0, 0, 0.
std::string exifOrientation(int orientation, bool bigEndian) {
    const auto u16 = [bigEndian](unsigned v) {
        return bigEndian ? std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}
                         : std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    };
    const auto u32 = [&u16, bigEndian](unsigned long v) {
        return bigEndian ? u16(v >> 16) + u16(v & 0xFFFF) : u16(v & 0xFFFF) + u16(v >> 16);
    };
    // The TIFF header, then IFD0 at offset 8: one entry (tag 0x0112, SHORT, one value, held
    // left-justified in the entry's four bytes) and no next IFD.
    std::string tiff = (bigEndian ? std::string("MM") : std::string("II")) + u16(42) + u32(8);
    tiff += u16(1) + u16(0x0112) + u16(3) + u32(1) + u16(static_cast<unsigned>(orientation)) +
            u16(0) + u32(0);
    // The length 6 keeps both NUL bytes, which a plain C-string constructor would drop.
    return std::string("Exif\0\0", 6) + tiff;
}

// GIF transparency is all or nothing. Alpha 0 becomes the key colour, and any other alpha is
// written as its colour at full strength, without flattening. Palette entries are the distinct RGB
// values in first-seen order, with the key at index 0.
void writeTransparentGif(const wxString& path, const wxImage& picture) {
    wxImage gif(picture.GetWidth(), picture.GetHeight());
    std::vector<Rgba> colours;
    // A colour the picture does not show stands where it is transparent.
    const Rgba key{255, 255, 254, 255};
    colours.push_back(key);
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            Rgba p = pixel(picture, x, y);
            p = p.a == 0 ? key : Rgba{p.r, p.g, p.b, 255};
            gif.SetRGB(x, y, p.r, p.g, p.b);
            if (std::none_of(colours.begin(), colours.end(), [&p](const Rgba& c) {
                    return c.r == p.r && c.g == p.g && c.b == p.b;
                }))
                colours.push_back(p);
        }
    // A GIF palette holds at most 256 colours.
    ASSERT_LE(colours.size(), 256u) << path;
    std::vector<unsigned char> r, g, b;
    for (const Rgba& c : colours) {
        r.push_back(c.r);
        g.push_back(c.g);
        b.push_back(c.b);
    }
    gif.SetPalette(wxPalette(static_cast<int>(colours.size()), r.data(), g.data(), b.data()));
    // The mask colour is what the GIF handler writes as transparent.
    gif.SetMaskColour(key.r, key.g, key.b);
    // Registers the image handlers only if the GIF handler is not there yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF)) wxInitAllImageHandlers();
    ASSERT_TRUE(gif.SaveFile(path, wxBITMAP_TYPE_GIF)) << path;
}

// Writes a 300 × 100 BINARY layout to dir twice: as a transparent GIF, and as a JPEG stored turned
// for orientation with a matching EXIF tag. Returns the two paths, GIF first.
std::vector<wxString> transparentAndTurnedLogos(const wxString& dir, int orientation) {
    const wxImage upright = layoutPicture(300, 100, Transparency::BINARY);
    const wxString gif = dir + "/logo.gif";
    writeTransparentGif(gif, upright);
    const wxString photo = dir + "/logo.jpg";
    writeJpeg(photo, upright, JpegKind::BASELINE, exifOrientation(orientation), orientation);
    return {gif, photo};
}

// Each PictureKind holds a name, a writer that creates the file in a given directory and returns
// its path, the upright size, and the colours expected. No file is written until a writer is
// called.
std::vector<PictureKind> pictureKinds() {
    // The writer captures name, kind, transparency and colours by value, so it still holds them
    // after this lambda returns.
    const auto png = [](const char* name, PngKind kind, Transparency transparency,
                        const LayoutColours& colours = LayoutColours()) {
        return PictureKind{name,
                           [=](const wxString& dir) {
                               const wxString path = dir + "/" + name + ".png";
                               writePng(path, layoutPicture(300, 100, transparency, colours), kind);
                               return path;
                           },
                           {300, 100},
                           colours};
    };
    const auto jpeg = [](const char* name, JpegKind kind, int orientation) {
        return PictureKind{name,
                           [=](const wxString& dir) {
                               const wxString path = dir + "/" + name + ".jpg";
                               // Orientation 0 means no EXIF block. max(1, 0) = 1 reaches
                               // storedAt's default case, so the picture is stored upright.
                               writeJpeg(path, layoutPicture(300, 100, Transparency::NONE), kind,
                                         orientation > 0 ? exifOrientation(orientation)
                                                         : std::string(),
                                         std::max(1, orientation));
                               return path;
                           },
                           {300, 100},
                           LayoutColours()};
    };
    const auto gif = [](const char* name, int width, int height) {
        return PictureKind{name,
                           [=](const wxString& dir) {
                               const wxString path = dir + "/" + name + ".gif";
                               writeTransparentGif(
                                   path, layoutPicture(width, height, Transparency::BINARY));
                               return path;
                           },
                           {width, height},
                           LayoutColours()};
    };
    return {
        gif("gif-pruhledny", 300, 100),
        // Larger than its box and 45 mm: set smaller.
        gif("gif-pruhledny-velky", 1500, 500),
        jpeg("jpeg-orientace-1", JpegKind::BASELINE, 1),
        jpeg("jpeg-orientace-2", JpegKind::BASELINE, 2),
        jpeg("jpeg-orientace-3", JpegKind::BASELINE, 3),
        jpeg("jpeg-orientace-4", JpegKind::BASELINE, 4),
        jpeg("jpeg-orientace-5", JpegKind::BASELINE, 5),
        jpeg("jpeg-orientace-6", JpegKind::BASELINE, 6),
        jpeg("jpeg-orientace-7", JpegKind::PROGRESSIVE, 7),
        jpeg("jpeg-orientace-8", JpegKind::BASELINE, 8),
        png("png-alfa", PngKind::RGBA, Transparency::SMOOTH),
        png("png-alfa-0-255", PngKind::RGBA, Transparency::BINARY),
        png("png-paleta-trns", PngKind::PALETTE, Transparency::BINARY),
        png("png-paleta-alfa", PngKind::PALETTE, Transparency::SMOOTH),
        png("png-sedy", PngKind::GREY, Transparency::NONE, GREY_LAYOUT),
        png("png-sedy-alfa", PngKind::GREY_ALPHA, Transparency::SMOOTH, GREY_LAYOUT),
        png("png-16bit", PngKind::RGBA_16, Transparency::SMOOTH),
        png("png-prokladany", PngKind::INTERLACED, Transparency::SMOOTH),
        jpeg("jpeg", JpegKind::BASELINE, 0),
        jpeg("jpeg-progresivni", JpegKind::PROGRESSIVE, 0),
        jpeg("jpeg-cmyk", JpegKind::CMYK, 0),
        jpeg("jpeg-ycck", JpegKind::YCCK, 0),
    };
}

namespace {

// Channel means over count pixels. A count of 0 means no pixel was sampled.
struct Mean {
    double r = 0, g = 0, b = 0;
    int count = 0;
};

// The pixels of the part of the box (its fractions from its left and top edge).
template <class F>
void eachPixel(const wxImage& image, const wxRect2DDouble& box, double fromX, double toX,
               double fromY, double toY, F f) {
    // Rounding the start up and the end down keeps only pixels that lie wholly inside the part,
    // clamped to the image. Box x 10, width 300 and fractions 0.2–0.3 give pixels 70 to 99.
    const int x0 = std::max(0, static_cast<int>(std::ceil(box.m_x + box.m_width * fromX)));
    const int x1 =
        std::min(image.GetWidth(), static_cast<int>(std::floor(box.m_x + box.m_width * toX)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(box.m_y + box.m_height * fromY)));
    const int y1 =
        std::min(image.GetHeight(), static_cast<int>(std::floor(box.m_y + box.m_height * toY)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            f(x, y);
}

Mean meanOf(const wxImage& image, const wxRect2DDouble& box, double fromX, double toX, double fromY,
            double toY) {
    Mean mean;
    eachPixel(image, box, fromX, toX, fromY, toY, [&](int x, int y) {
        mean.r += image.GetRed(x, y);
        mean.g += image.GetGreen(x, y);
        mean.b += image.GetBlue(x, y);
        ++mean.count;
    });
    // Empty parts keep zero means, and near rejects them by their count.
    if (mean.count > 0) {
        mean.r /= mean.count;
        mean.g /= mean.count;
        mean.b /= mean.count;
    }
    return mean;
}

bool near(const Mean& mean, const wxColour& colour) {
    // Up to 45 per channel is allowed, for scaling and compression.
    const double slack = 45;
    return mean.count > 0 && std::abs(mean.r - colour.Red()) <= slack &&
           std::abs(mean.g - colour.Green()) <= slack && std::abs(mean.b - colour.Blue()) <= slack;
}

wxString describe(const Mean& mean) {
    return mean.count == 0 ? wxString("nothing")
                           : wxString::Format("%.0f,%.0f,%.0f", mean.r, mean.g, mean.b);
}

} // namespace

// Checks a rendering against the layout, with box as the picture's rectangle in rendering pixels.
// Returns an empty string when every check passes; otherwise it returns the faults, each ending in
// "; ".
wxString layoutFaults(const wxImage& rendering, const wxRect2DDouble& box,
                      const LayoutColours& colours) {
    // A missing rendering or a box under 8 px is reported on its own, and no other check is run.
    if (!rendering.IsOk() || box.m_width < 8 || box.m_height < 8)
        return wxString::Format("no picture found (box %.1f × %.1f px)", box.m_width, box.m_height);
    wxString faults;
    // The middle of each shape, clear of its edges.
    const struct {
        const char* where;
        double fromX, toX, fromY, toY;
        wxColour colour;
    } shapes[] = {
        {"disc top left", 0.2, 0.3, 0.2, 0.3, colours.disc},
        {"block top right", 0.6, 0.9, 0.1, 0.4, colours.right},
        {"block bottom right", 0.6, 0.9, 0.6, 0.9, colours.bottom},
    };
    // For 300 × 100, the disc sample is 60–90 × 20–30. That stays within 15 px of the disc's
    // centre at 75,25, inside its radius of 20.
    for (const auto& s : shapes) {
        const Mean mean = meanOf(rendering, box, s.fromX, s.toX, s.fromY, s.toY);
        if (!near(mean, s.colour))
            faults += wxString::Format("%s: %s, not %d,%d,%d; ", s.where, describe(mean),
                                       s.colour.Red(), s.colour.Green(), s.colour.Blue());
    }
    // The empty places: the bottom-left quarter and the corner of the disc's quarter.
    const struct {
        const char* where;
        double fromX, toX, fromY, toY;
    } empty[] = {{"bottom left", 0.06, 0.44, 0.56, 0.94},
                 {"corner top left", 0.01, 0.06, 0.03, 0.1}};
    // A pixel counts as dark when any channel is below 225, and the first dark pixel is quoted.
    // For 300 × 100, the corner sample 3–18 × 3–10 lies left of the disc, which spans x 55–95.
    for (const auto& e : empty) {
        int dark = 0;
        wxString first;
        eachPixel(rendering, box, e.fromX, e.toX, e.fromY, e.toY, [&](int x, int y) {
            const int r = rendering.GetRed(x, y), g = rendering.GetGreen(x, y),
                      b = rendering.GetBlue(x, y);
            if (std::min({r, g, b}) < 225) {
                if (dark++ == 0) first = wxString::Format("%d,%d,%d at %d,%d", r, g, b, x, y);
            }
        });
        if (dark > 0)
            faults += wxString::Format("%s: %d pixels not white (%s); ", e.where, dark, first);
    }
    // Checks the whole box, not only the sampled parts.
    int magenta = 0;
    eachPixel(rendering, box, 0, 1, 0, 1, [&](int x, int y) {
        if (rendering.GetRed(x, y) > 180 && rendering.GetBlue(x, y) > 180 &&
            rendering.GetGreen(x, y) < 120)
            ++magenta;
    });
    if (magenta > 0) faults += wxString::Format("%d magenta pixels; ", magenta);
    return faults;
}

// Scans the whole rendering. Green pixels give the top edge, blue pixels the bottom edge, and
// either of them the right edge. The width follows from the height times proportions.
wxRect2DDouble layoutBox(const wxImage& rendering, double proportions) {
    int top = rendering.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < rendering.GetHeight(); ++y)
        for (int x = 0; x < rendering.GetWidth(); ++x) {
            const int r = rendering.GetRed(x, y), g = rendering.GetGreen(x, y),
                      b = rendering.GetBlue(x, y);
            const bool green = g > 100 && r < 90 && b < 90;
            const bool blue = b > 100 && r < 90 && g < 90;
            if (green) top = std::min(top, y);
            if (green || blue) right = std::max(right, x);
            if (blue) bottom = std::max(bottom, y);
        }
    // With no green pixel, top stays at the image height. With no blue pixel, bottom stays at -1.
    // Either case gives the default zero-sized rectangle, which layoutFaults reports as no
    // picture.
    if (right < 0 || bottom < top) return wxRect2DDouble();
    const double height = bottom + 1 - top;
    // Top 20, bottom 119, right 409 and proportions 3 give height 100, width 300 and x = 410 - 300
    // = 110.
    return wxRect2DDouble(right + 1 - height * proportions, top, height * proportions, height);
}
