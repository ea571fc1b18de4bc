// Picture files of the kinds a firm has for its logo and stamp, made by the tests, and the
// check of what a print, a preview or a window made of them. Every picture shows, upright, a
// red disc in its top-left quarter, a green block in its top-right quarter, a blue block in
// its bottom-right quarter and nothing in its bottom-left quarter: transparent where the
// kind of file can say so, white where it cannot.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

// The colours of the disc and the two blocks (a grey file has greys of its own).
struct LayoutColours {
    wxColour disc{255, 0, 0}, right{0, 170, 0}, bottom{0, 0, 255};
};
extern const LayoutColours GREY_LAYOUT;

enum class Transparency {
    NONE,   // the empty places white
    BINARY, // transparent or opaque, nothing between
    SMOOTH  // the disc's edge fades out
};
// The upright picture of the size, as an image with alpha (fully opaque for NONE).
wxImage layoutPicture(int width, int height, Transparency transparency,
                      const LayoutColours& colours = LayoutColours());

enum class PngKind { RGBA, PALETTE, GREY, GREY_ALPHA, RGBA_16, INTERLACED };
// Writes the picture through libpng as that kind: PALETTE holds every colour and alpha the
// picture has in its palette, with a tRNS chunk when any is not opaque; GREY and RGBA_16
// keep the alpha as a grey+alpha or a 16-bit RGBA file would, GREY drops it on white.
void writePng(const wxString& path, const wxImage& picture, PngKind kind);

enum class JpegKind { BASELINE, PROGRESSIVE, CMYK, YCCK };
// Writes the upright picture (on white where it is transparent) through libjpeg. With
// `app1`, no JFIF segment is written and the APP1 segment of that content follows the SOI
// marker as a camera writes its EXIF block; with an orientation (1 to 8) the pixels are
// stored turned or mirrored so that the picture is upright when shown as the tag says.
void writeJpeg(const wxString& path, const wxImage& upright, JpegKind kind,
               const std::string& app1 = std::string(), int orientation = 1);
// The content of an EXIF APP1 segment ("Exif\0\0" and its TIFF structure) whose first IFD
// holds the Orientation tag and nothing else; in Motorola or Intel byte order.
std::string exifOrientation(int orientation, bool bigEndian = true);

// Writes a GIF of the picture's colours with a transparent index where its alpha is 0.
void writeTransparentGif(const wxString& path, const wxImage& picture);
// A logo of 300 × 100 pixels written into the folder twice: as a GIF with a transparent
// background and as a phone's JPEG stored turned as the orientation says.
std::vector<wxString> transparentAndTurnedLogos(const wxString& dir, int orientation);

// A kind of file the firm may have, as its picture: the file written into the folder and the
// size of the upright picture.
struct PictureKind {
    const char* name;
    std::function<wxString(const wxString& dir)> write;
    wxSize upright;
    LayoutColours colours;
};
// A GIF with a transparent colour small and large, JPEGs with each EXIF orientation, and
// the PNG and JPEG kinds that already print right.
std::vector<PictureKind> pictureKinds();

// What is wrong with the picture drawn in the box (px) of the rendering: each quarter must
// show its shape in its colour, the empty places white (the paper where the picture is
// transparent) and no pixel the toolkit's magenta. Empty when all is right.
wxString layoutFaults(const wxImage& rendering, const wxRect2DDouble& box,
                      const LayoutColours& colours = LayoutColours());
// The box of a picture of the proportions (width / height) on a rendering that shows no
// other colour: its top edge where the green starts, its right and bottom edges where the
// green and blue end. An empty box when no green or blue is shown.
wxRect2DDouble layoutBox(const wxImage& rendering, double proportions);
