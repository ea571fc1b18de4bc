// Loading the picture files the prints place: the firm's logo and stamp and the images
// of print templates. What a picture costs is its pixel count, not its file's size: a
// 400 kB PNG may hold 20000 × 20000 pixels, more than a gigabyte once decoded. So the
// size is read from the file's header first, and a picture past MAX_PIXELS or MAX_SIDE,
// or one whose header cannot be read, is never decoded. A picture that passes is decoded
// once and made into a bitmap once, and both are kept for as long as the file stays the
// same: a print draws the same logo on every page, and a preview draws its pages again
// and again.
//
// A picture comes out as a photo viewer shows it, whoever draws it: a JPEG turned or
// mirrored as its EXIF Orientation tag says (read with libexif), and a colour the file
// marks transparent (a GIF's transparent index, which the toolkit decodes as a mask of
// magenta) made transparent in an alpha channel, as a PNG's transparency is. A picture
// asked for no larger than a size is kept resampled to it, not at its own size: a phone's
// photo of a stamp drawn 6 cm wide needs a thirtieth of its pixels.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

class kwImageFile {
public:
    // A picture is printed one pixel to a point, so a real logo or stamp is a few hundred
    // pixels across; 25 million pixels (5000 × 5000) is far more than any page holds and
    // still decodes in a moment.
    static constexpr long long MAX_PIXELS = 25000000;
    // Cairo makes no drawing surface wider or taller than this, and a cairo context that
    // fails to draw a picture draws nothing more: the page it stands on would be blank.
    static constexpr int MAX_SIDE = 32767;

    struct Header {
        wxBitmapType type = wxBITMAP_TYPE_INVALID;
        // The upright picture's size (of its first frame for a GIF): a JPEG's sides are
        // swapped when its orientation turns it by a quarter.
        int width = 0;
        int height = 0;
        // A JPEG's EXIF orientation (2 to 8: turned, mirrored or both); 1, as stored, for
        // every other file and for a JPEG without a valid tag.
        int orientation = 1;
        // What decoding it would make: all frames of a GIF together.
        long long pixels = 0;
    };
    // The header of a PNG, JPEG, GIF or BMP file; false for any other file and for one
    // whose header is cut short or gives no size.
    static bool readHeader(const wxString& path, Header* header);

    // A Czech sentence naming the file when its header shows more than MAX_PIXELS or a side
    // longer than MAX_SIDE; empty for any other file.
    static wxString tooLarge(const wxString& path);

    // The decoded picture, upright; an invalid image, with a Czech sentence naming the file
    // in *problem, when the file is missing, is not a picture the header reader knows, is
    // too large or cannot be decoded.
    static wxImage image(const wxString& path, wxString* problem = nullptr);
    // The picture no wider than most.x and no taller than most.y pixels: a larger one is
    // resampled to that size with a smoothing filter, one within it keeps its own pixels;
    // a size without pixels (wxDefaultSize) bounds nothing. On the terms of image().
    static wxImage image(const wxString& path, const wxSize& most, wxString* problem = nullptr);
    // The picture as a bitmap to draw, on the same terms.
    static wxBitmap bitmap(const wxString& path, wxString* problem = nullptr);
    static wxBitmap bitmap(const wxString& path, const wxSize& most, wxString* problem = nullptr);
};
