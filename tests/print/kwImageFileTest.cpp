// Picture files as kwImageFile reads them: the size from the header of each format the
// prints take, and the limit past which a picture is refused.
#include "print/PrintTestSupport.h"

#include "kwImageFile.h"
#include "print/TestPictures.h"

#include <wx/anidecod.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/geometry.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/wfstream.h>

#include <functional>
#include <string>

namespace {

class kwImageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        wxInitAllImageHandlers();
        m_dir = printTestDir();
    }
    wxString path(const wxString& name) const { return m_dir + "/" + name; }

    wxString saved(const wxString& name, int width, int height, wxBitmapType type) const {
        return writePicture(path(name), width, height, type);
    }

    static std::string bytes(const wxString& file) {
        wxFFile in(file, "rb");
        std::string data(static_cast<size_t>(in.Length()), '\0');
        in.Read(data.data(), data.size());
        return data;
    }
    wxString written(const wxString& name, const std::string& data) const {
        wxFFile out(path(name), "wb");
        out.Write(data.data(), data.size());
        return path(name);
    }

    wxString m_dir;
};

} // namespace

TEST_F(kwImageFileTest, HeadersGiveTheSizeTheDecoderFinds) {
    struct Case {
        const char* name;
        wxBitmapType type;
    } cases[] = {{"a.png", wxBITMAP_TYPE_PNG},
                 {"a.jpg", wxBITMAP_TYPE_JPEG},
                 {"a.bmp", wxBITMAP_TYPE_BMP},
                 {"a.gif", wxBITMAP_TYPE_GIF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString file = saved(c.name, 37, 23, c.type);
        kwImageFile::Header header;
        ASSERT_TRUE(kwImageFile::readHeader(file, &header));
        EXPECT_EQ(header.type, c.type);
        const wxImage decoded(file, c.type);
        EXPECT_EQ(wxSize(header.width, header.height), decoded.GetSize());
        EXPECT_EQ(header.pixels, 37 * 23);

        // Cut short anywhere in its header, the file gives no size.
        const std::string whole = bytes(file);
        for (size_t cut : {0, 1, 2, 5, 9, 14, 20})
            EXPECT_FALSE(kwImageFile::readHeader(written("cut", whole.substr(0, cut)), &header))
                << cut;
    }
    // A JPEG's size stands after whatever segments precede its frame.
    std::string jpeg = bytes(saved("b.jpg", 640, 20, wxBITMAP_TYPE_JPEG));
    jpeg.insert(2, std::string("\xFF\xE1\x10\x02", 4) + std::string(0x1000, 'x'));
    kwImageFile::Header header;
    ASSERT_TRUE(kwImageFile::readHeader(written("exif.jpg", jpeg), &header));
    EXPECT_EQ(wxSize(header.width, header.height), wxSize(640, 20));

    for (const char* text : {"", "text", "GIF89a", "BM", "\x89PNG\r\n\x1a\n"})
        EXPECT_FALSE(kwImageFile::readHeader(written("other", text), &header)) << text;
    // Quietly: no box of the toolkit's.
    TestLog::clear();
    for (const wxString& none : {path("missing.png"), wxString(), m_dir})
        EXPECT_FALSE(kwImageFile::readHeader(none, &header)) << none;
    EXPECT_EQ(kwImageFile::tooLarge(wxString()), "");
    EXPECT_EQ(TestLog::joined(), "");
}

// The toolkit decodes every frame of a GIF, so the frames count together.
TEST_F(kwImageFileTest, EveryFrameOfAGifCounts) {
    wxImageArray frames;
    for (int n = 0; n < 3; ++n)
        frames.Add(wxImage(
            writePicture(path("frame.gif"), 40, 30, wxBITMAP_TYPE_GIF, wxColour(10 * n, 0, 0)),
            wxBITMAP_TYPE_GIF));
    {
        wxFFileOutputStream out(path("anim.gif"));
        ASSERT_TRUE(wxGIFHandler().SaveAnimation(frames, &out, false, 100));
    }
    kwImageFile::Header header;
    ASSERT_TRUE(kwImageFile::readHeader(path("anim.gif"), &header));
    EXPECT_EQ(wxSize(header.width, header.height), wxSize(40, 30));
    EXPECT_EQ(header.pixels, 3 * 40 * 30);
}

// Past the pixels it may decode to, or past the side a page can draw: a cairo context that
// fails to draw a picture draws nothing more, and the page comes out blank.
TEST_F(kwImageFileTest, OnlyAPictureBeyondTheLimitsIsTooLarge) {
    using Refusal = wxString (*)(const wxString&, int, int);
    struct Case {
        int width, height;
        Refusal refusal;
    } cases[] = {{5000, 5000, nullptr},           {32767, 762, nullptr},
                 {762, 32767, nullptr},           {5001, 5000, pictureTooLarge},
                 {20000, 20000, pictureTooLarge}, {40000, 600, pictureTooWide},
                 {600, 40000, pictureTooWide},    {32768, 1, pictureTooWide},
                 {25000000, 1, pictureTooWide}};
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("%d x %d", c.width, c.height).utf8_string());
        const wxString file = path(wxString::Format(wxS("obrázek %d×%d.png"), c.width, c.height));
        writeBlankPng(file, c.width, c.height);
        const wxString expected = c.refusal ? c.refusal(file, c.width, c.height) : wxString();
        EXPECT_EQ(kwImageFile::tooLarge(file), expected);
        wxString problem;
        if (c.refusal) {
            CountPngDecodes decodes;
            EXPECT_FALSE(kwImageFile::image(file, &problem).IsOk());
            EXPECT_EQ(problem, expected);
            EXPECT_EQ(decodes.count(), 0);
        }
    }
    // What is not a picture the header reader knows is no size problem: it is unreadable.
    const wxString text = written("text.png", "text");
    EXPECT_EQ(kwImageFile::tooLarge(text), "");
    wxString problem;
    EXPECT_FALSE(kwImageFile::bitmap(text, &problem).IsOk());
    EXPECT_EQ(problem, wxString::Format(wxS("Obrázek „%s“ nejde přečíst (program čte obrázky PNG, "
                                            "JPEG, GIF a BMP)."),
                                        text));
    EXPECT_FALSE(kwImageFile::image(path("missing.png"), &problem).IsOk());
    EXPECT_EQ(problem, wxString::Format(wxS("Obrázek „%s“ chybí."), path("missing.png")));
}

// A GIF refused for its frames together names what they make together; a file whose header
// is fine and whose content the decoder refuses says so, not that its format is unknown.
TEST_F(kwImageFileTest, EachRefusalNamesWhatStopsThePicture) {
    const auto le16 = [](unsigned value) {
        return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    };
    // Frames of the sizes without a palette; one byte of pixel data each, as only the
    // header is read.
    const auto gif = [&le16](std::initializer_list<wxSize> frames) {
        std::string data = "GIF89a" + le16(frames.begin()->x) + le16(frames.begin()->y);
        data += std::string("\0\0\0", 3);
        for (const wxSize& frame : frames)
            data += "\x2C" + le16(0) + le16(0) + le16(frame.x) + le16(frame.y) +
                    std::string("\0\x02\x01\0\0", 5);
        return data + "\x3B";
    };
    const std::string png = bytes(saved("a.png", 37, 23, wxBITMAP_TYPE_PNG));
    const std::string jpeg = bytes(saved("a.jpg", 37, 23, wxBITMAP_TYPE_JPEG));
    const std::string bmp = bytes(saved("a.bmp", 37, 23, wxBITMAP_TYPE_BMP));
    std::string badGif = bytes(saved("a.gif", 37, 23, wxBITMAP_TYPE_GIF));
    // A code size of 0 opens the first frame's data: its descriptor follows the palette.
    const unsigned flags = static_cast<unsigned char>(badGif[10]);
    const size_t palette = flags & 0x80 ? 3u << ((flags & 7) + 1) : 0;
    badGif[badGif.find('\x2C', 13 + palette) + 10] = '\0';
    const auto undecodable = [](const char* format, const wxString& file) {
        return wxString::Format(wxS("Obrázek %s „%s“ se nepodařilo přečíst: soubor je poškozený "
                                    "nebo v podobě, kterou program nezná."),
                                format, file);
    };
    struct Case {
        const char* name;
        std::string data;
        std::function<wxString(const wxString&)> problem;
        bool tooLarge;
    };
    const Case cases[] = {
        {"frames.gif", gif({{5000, 2000}, {5000, 2000}, {5000, 2000}}),
         [](const wxString& file) {
             return wxString::Format(wxS("Obrázek „%s“ má ve všech snímcích dohromady "
                                         "30\u00a0000\u00a0000 pixelů, program přijme obrázek "
                                         "nejvýše o 25 milionech pixelů."),
                                     file);
         },
         true},
        {"frame.gif", gif({{6000, 5000}}),
         [](const wxString& file) { return pictureTooLarge(file, 6000, 5000); }, true},
        {"wide-frame.gif", gif({{40000, 600}}),
         [](const wxString& file) { return pictureTooWide(file, 40000, 600); }, true},
        {"header-only.png", png.substr(0, 33),
         [&](const wxString& file) { return undecodable("PNG", file); }, false},
        {"no-scan.jpg", jpeg.substr(0, jpeg.find("\xFF\xDA")),
         [&](const wxString& file) { return undecodable("JPEG", file); }, false},
        {"header-only.bmp", bmp.substr(0, 54),
         [&](const wxString& file) { return undecodable("BMP", file); }, false},
        {"bad-code-size.gif", badGif,
         [&](const wxString& file) { return undecodable("GIF", file); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString file = written(c.name, c.data);
        kwImageFile::Header header;
        ASSERT_TRUE(kwImageFile::readHeader(file, &header));
        const wxString expected = c.problem(file);
        EXPECT_EQ(kwImageFile::tooLarge(file), c.tooLarge ? expected : wxString());
        wxString problem;
        EXPECT_FALSE(kwImageFile::image(file, &problem).IsOk());
        EXPECT_EQ(problem, expected);
    }
}

// A GIF whose codes are wider than the toolkit's decoder holds (a code size of 12 and more)
// would make it free its tables twice: it is refused as unreadable, never decoded.
TEST_F(kwImageFileTest, AGifOfCodesTooWideForTheDecoderIsNotDecoded) {
    std::string data = bytes(saved("a.gif", 37, 23, wxBITMAP_TYPE_GIF));
    const unsigned flags = static_cast<unsigned char>(data[10]);
    const size_t palette = flags & 0x80 ? 3u << ((flags & 7) + 1) : 0;
    const size_t codeSize = data.find('\x2C', 13 + palette) + 10;
    for (char size : {'\x0C', '\x0F', '\xFF'}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(size)));
        data[codeSize] = size;
        const wxString file = written("wide-codes.gif", data);
        kwImageFile::Header header;
        EXPECT_FALSE(kwImageFile::readHeader(file, &header));
        wxString problem;
        EXPECT_FALSE(kwImageFile::image(file, &problem).IsOk());
        EXPECT_TRUE(problem.Contains(wxS("nejde přečíst"))) << problem;
    }
}

// A GIF's transparent colour comes out of the toolkit's decoder as a mask of magenta: the
// picture holds it as transparency instead, as a PNG with alpha does, so that whatever
// draws it shows the paper there. A picture without a mask is left as it was decoded.
TEST_F(kwImageFileTest, AMaskedColourBecomesTransparent) {
    const wxImage upright = layoutPicture(60, 40, Transparency::BINARY);
    writeTransparentGif(path("mask.gif"), upright);
    ASSERT_TRUE(wxImage(path("mask.gif"), wxBITMAP_TYPE_GIF).HasMask());
    const wxImage gif = kwImageFile::image(path("mask.gif"));
    ASSERT_TRUE(gif.IsOk());
    EXPECT_FALSE(gif.HasMask());
    ASSERT_TRUE(gif.HasAlpha());
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(gif.GetAlpha(x, y), upright.GetAlpha(x, y)) << x << ", " << y;
            if (upright.GetAlpha(x, y) > 0) {
                ASSERT_EQ(gif.GetRed(x, y), upright.GetRed(x, y)) << x << ", " << y;
                ASSERT_EQ(gif.GetGreen(x, y), upright.GetGreen(x, y)) << x << ", " << y;
                ASSERT_EQ(gif.GetBlue(x, y), upright.GetBlue(x, y)) << x << ", " << y;
            }
        }
    // Drawn onto white without its mask, as every print draws, the bottom left stays white.
    wxBitmap page(60, 40);
    {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.DrawBitmap(kwImageFile::bitmap(path("mask.gif")), 0, 0, false);
    }
    EXPECT_EQ(layoutFaults(page.ConvertToImage(), wxRect2DDouble(0, 0, 60, 40)), "");

    for (const char* name : {"plain.png", "plain.jpg", "plain.gif"}) {
        SCOPED_TRACE(name);
        const wxString file = saved(name, 30, 20,
                                    wxString(name).EndsWith("png")   ? wxBITMAP_TYPE_PNG
                                    : wxString(name).EndsWith("jpg") ? wxBITMAP_TYPE_JPEG
                                                                     : wxBITMAP_TYPE_GIF);
        const wxImage decoded = kwImageFile::image(file);
        ASSERT_TRUE(decoded.IsOk());
        EXPECT_FALSE(decoded.HasAlpha());
        EXPECT_FALSE(decoded.HasMask());
        EXPECT_EQ(decoded.GetRed(5, 5), wxImage(file).GetRed(5, 5));
    }
}

// A phone stores its photo as the sensor read it and says in the EXIF Orientation tag how
// it stands: the picture comes out upright, as a photo viewer shows it, and the header gives
// the upright size, in either byte order of the EXIF block.
TEST_F(kwImageFileTest, AJpegIsTurnedUprightAsItsExifOrientationSays) {
    const wxImage upright = layoutPicture(90, 40, Transparency::NONE);
    for (bool bigEndian : {true, false})
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(wxString::Format("orientation %d, %s", orientation,
                                          bigEndian ? "Motorola" : "Intel")
                             .utf8_string());
            const wxString file = path(wxString::Format("o%d%d.jpg", orientation, bigEndian));
            writeJpeg(file, upright, JpegKind::BASELINE, exifOrientation(orientation, bigEndian),
                      orientation);
            const bool sideways = orientation >= 5;
            ASSERT_EQ(wxImage(file).GetSize(), sideways ? wxSize(40, 90) : wxSize(90, 40));
            kwImageFile::Header header;
            ASSERT_TRUE(kwImageFile::readHeader(file, &header));
            EXPECT_EQ(wxSize(header.width, header.height), wxSize(90, 40));
            EXPECT_EQ(header.pixels, 90 * 40);
            const wxImage decoded = kwImageFile::image(file);
            ASSERT_EQ(decoded.GetSize(), wxSize(90, 40));
            EXPECT_EQ(layoutFaults(decoded, wxRect2DDouble(0, 0, 90, 40)), "");
        }
}

// An EXIF block that says nothing of the orientation, or cannot be read, leaves the picture
// as it is stored: never refused for it, no message, no crash.
TEST_F(kwImageFileTest, AJpegWithoutAUsableOrientationIsDrawnAsStored) {
    const std::string good = exifOrientation(6);
    const auto withValue = [&good](unsigned value) {
        std::string exif = good;
        exif[6 + 8 + 2 + 8] = static_cast<char>(value >> 8);
        exif[6 + 8 + 2 + 9] = static_cast<char>(value & 0xFF);
        return exif;
    };
    std::string longFormat = good;
    longFormat[6 + 8 + 2 + 3] = 4; // LONG, not SHORT
    std::string farIfd = good;
    farIfd[6 + 4] = '\x7F';
    std::string badOrder = good;
    badOrder[6] = 'X';
    badOrder[7] = 'Y';
    const struct {
        const char* name;
        std::string exif;
    } cases[] = {
        {"no tag", std::string("Exif\0\0", 6) + good.substr(6, 8) + std::string(6, '\0')},
        {"value 0", withValue(0)},
        {"value 9", withValue(9)},
        {"value 0xFFFF", withValue(0xFFFF)},
        {"long format", longFormat},
        {"IFD past the end", farIfd},
        {"unknown byte order", badOrder},
        {"cut in the entry", good.substr(0, 6 + 8 + 2 + 5)},
        {"header only", std::string("Exif\0\0", 6)},
        {"garbage", std::string("Exif\0\0", 6) + std::string(200, '\xA5')},
    };
    const wxImage upright = layoutPicture(90, 40, Transparency::NONE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString file = path("damaged.jpg");
        writeJpeg(file, upright, JpegKind::BASELINE, c.exif);
        TestLog::clear();
        kwImageFile::Header header;
        ASSERT_TRUE(kwImageFile::readHeader(file, &header));
        EXPECT_EQ(wxSize(header.width, header.height), wxSize(90, 40));
        wxString problem;
        const wxImage decoded = kwImageFile::image(file, &problem);
        EXPECT_EQ(problem, "");
        ASSERT_TRUE(decoded.IsOk());
        EXPECT_EQ(layoutFaults(decoded, wxRect2DDouble(0, 0, 90, 40)), "");
        EXPECT_EQ(TestLog::joined(), "");
    }
}

// A firm's photo or scan drawn a few centimetres wide needs a fraction of its pixels: asked
// for no larger than a size, the picture is resampled to it smoothly, averaging its pixels
// rather than dropping them, and only that is kept, decoded once while the file stays the
// same. A picture within the size keeps its own pixels; the limits hold all the same.
TEST_F(kwImageFileTest, APictureAskedSmallerIsResampledSmoothlyAndOnlyThatIsKept) {
    // Columns of one pixel, black and white by turns: set to half its width, averaging makes
    // them grey where dropping every other pixel leaves black or white.
    wxImage stripes(400, 300);
    for (int x = 0; x < 400; ++x) {
        const unsigned char value = x % 2 ? 255 : 0;
        stripes.SetRGB(wxRect(x, 0, 1, 300), value, value, value);
    }
    const wxString file = path("stripes.png");
    ASSERT_TRUE(stripes.SaveFile(file, wxBITMAP_TYPE_PNG));
    CountPngDecodes decodes;
    for (int round = 0; round < 3; ++round) {
        const wxImage small = kwImageFile::image(file, wxSize(200, 150));
        ASSERT_EQ(small.GetSize(), wxSize(200, 150));
        for (int x = 10; x < 190; x += 7)
            ASSERT_NEAR(small.GetRed(x, 75), 128, 30) << x;
        EXPECT_EQ(kwImageFile::bitmap(file, wxSize(200, 150)).GetSize(), wxSize(200, 150));
    }
    EXPECT_EQ(decodes.count(), 1);
    // The whole picture was not kept: its own size is decoded anew, and then serves whoever
    // asks for a size it fits in.
    EXPECT_EQ(kwImageFile::image(file).GetSize(), wxSize(400, 300));
    EXPECT_EQ(kwImageFile::image(file, wxSize(400, 300)).GetSize(), wxSize(400, 300));
    EXPECT_EQ(kwImageFile::bitmap(file, wxSize(1000, 1000)).GetSize(), wxSize(400, 300));
    EXPECT_EQ(decodes.count(), 2);

    const wxString huge = path("huge.png");
    writeBlankPng(huge, 8000, 8000);
    wxString problem;
    EXPECT_FALSE(kwImageFile::image(huge, wxSize(100, 100), &problem).IsOk());
    EXPECT_EQ(problem, pictureTooLarge(huge, 8000, 8000));
    EXPECT_EQ(decodes.count(), 2);
}

// A phone's photo asked for at a small fraction of its size is decoded reduced: it comes out
// at the size asked, upright and in its colours, whatever kind of JPEG it is.
TEST_F(kwImageFileTest, AJpegAskedMuchSmallerComesOutUprightInItsColours) {
    const wxImage upright = layoutPicture(1600, 1200, Transparency::NONE);
    const struct {
        const char* name;
        JpegKind kind;
        int orientation;
    } cases[] = {
        {"baseline", JpegKind::BASELINE, 1},
        {"progressive", JpegKind::PROGRESSIVE, 1},
        {"cmyk", JpegKind::CMYK, 1},
        {"ycck", JpegKind::YCCK, 1},
        {"turned", JpegKind::BASELINE, 6},
        {"mirrored and turned", JpegKind::BASELINE, 7},
        {"upside down", JpegKind::PROGRESSIVE, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString file = path(wxString(c.name) + ".jpg");
        writeJpeg(file, upright, c.kind, exifOrientation(c.orientation), c.orientation);
        // A tenth of it, and a size just below its own.
        for (const wxSize& most : {wxSize(160, 120), wxSize(1500, 1125)}) {
            const wxImage decoded = kwImageFile::image(file, most);
            ASSERT_EQ(decoded.GetSize(), most);
            EXPECT_EQ(layoutFaults(decoded, wxRect2DDouble(0, 0, most.x, most.y)), "");
        }
    }
}

// A photo asked for much smaller is decoded by a decoder of its own: a file cut short or
// damaged in its scan, or with an EXIF block of nothing but noise, gives what the toolkit's
// decoder gives for it at its own size (the picture, or the same sentence naming the file),
// at the size asked and never a crash.
TEST_F(kwImageFileTest, ADamagedPhotoAskedSmallerFaresAsAtItsOwnSize) {
    const wxString good = path("foto.jpg");
    writeJpeg(good, layoutPicture(1600, 1200, Transparency::NONE), JpegKind::PROGRESSIVE);
    const std::string jpeg = bytes(good);
    const size_t scan = jpeg.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    std::string noisyExif = "\xFF\xE1\xFF\xFF" + std::string("Exif\0\0", 6);
    for (size_t i = noisyExif.size(); i < 0xFFFF + 2; ++i)
        noisyExif += static_cast<char>((i * 131) ^ (i >> 3));
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"no-scan.jpg", jpeg.substr(0, scan)},
        {"half-scan.jpg", jpeg.substr(0, scan + (jpeg.size() - scan) / 2)},
        {"scan-overwritten.jpg",
         jpeg.substr(0, scan + 40) + std::string(2000, '\x5A') + jpeg.substr(scan + 2040)},
        {"noise-exif.jpg", jpeg.substr(0, 2) + noisyExif + jpeg.substr(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString file = written(c.name, c.data);
        wxString own, small;
        const bool whole = kwImageFile::image(file, &own).IsOk();
        const wxImage reduced = kwImageFile::image(file, wxSize(160, 120), &small);
        EXPECT_EQ(reduced.IsOk(), whole);
        EXPECT_EQ(small, own);
        if (reduced.IsOk()) {
            EXPECT_EQ(reduced.GetSize(), wxSize(160, 120));
        }
    }
}
