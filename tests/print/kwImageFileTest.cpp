// Picture files as kwImageFile reads them: the size from the header of each format the
// prints take, and the limit past which a picture is refused.
#include "print/PrintTestSupport.h"

#include "kwImageFile.h"

#include <wx/anidecod.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/wfstream.h>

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

TEST_F(kwImageFileTest, OnlyAPictureBeyondTheLimitIsTooLarge) {
    struct Case {
        int width, height;
        bool tooLarge;
    } cases[] = {
        {5000, 5000, false}, {25000000, 1, false}, {5001, 5000, true}, {20000, 20000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("%d x %d", c.width, c.height).utf8_string());
        const wxString file = path(wxS("obrázek.png"));
        writeBlankPng(file, c.width, c.height);
        const wxString expected =
            c.tooLarge ? pictureTooLarge(file, c.width, c.height) : wxString();
        EXPECT_EQ(kwImageFile::tooLarge(file), expected);
        wxString problem;
        if (c.tooLarge) {
            EXPECT_FALSE(kwImageFile::image(file, &problem).IsOk());
            EXPECT_EQ(problem, expected);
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
