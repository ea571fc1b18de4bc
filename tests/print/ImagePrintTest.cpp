// The pictures the prints place, from real files: a picture past the limit refused
// without being decoded, and an allowed one decoded once however often the elements
// showing it are measured and drawn.
#include "print/PrintTestSupport.h"

#include "print/ImageElement.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

class ImagePrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        wxInitAllImageHandlers();
        m_dir = printTestDir();
    }
    wxString path(const wxString& name) const { return m_dir + "/" + name; }

    wxString m_dir;
};

// Measures and draws the element as a print does.
void printOnce(ImageElement& element) {
    wxBitmap page(800, 800);
    wxMemoryDC dc(page);
    element.height(false);
    element.imagePxSize();
    element.DrawToDC(&dc, 3.78, 0, 0);
}

} // namespace

// A 10 kB file of 8000 × 8000 pixels would take 192 MB for each decoding, and the
// print decoded it three times for each element: it is refused from its header, at
// once, and the print says which file it leaves out and why.
TEST_F(ImagePrintTest, PictureBeyondTheLimitIsRefusedWithoutDecoding) {
    const wxString huge = path(wxS("obří logo.png"));
    writeBlankPng(huge, 8000, 8000);

    CountPngDecodes decodes;
    TestLog::clear();
    const double start = threadSeconds();
    ImageElement element(1, huge, wxPoint(10, 10), 80, wxTEXT_ALIGNMENT_LEFT);
    for (int page = 0; page < 3; ++page)
        printOnce(element);
    EXPECT_EQ(element.height(false), 0);
    EXPECT_EQ(element.imagePxSize(), wxSize(0, 0));
    EXPECT_LT(threadSeconds() - start, timeLimit(0.5));
    EXPECT_EQ(decodes.count(), 0);

    EXPECT_TRUE(TestLog::contains(pictureTooLarge(huge, 8000, 8000) + wxS(" Tisk jej vynechá.")))
        << TestLog::joined();

    // At the limit a picture is taken.
    const wxString allowed = path("5000.png");
    writeBlankPng(allowed, 5000, 5000);
    EXPECT_EQ(ImageElement(1, allowed, wxPoint(0, 0), 80, wxTEXT_ALIGNMENT_LEFT).imagePxSize(),
              wxSize(5000, 5000));
}

// A print measures its logo when it lays the page out and again on every page it draws,
// and a preview draws its pages again and again: the file is decoded once for all of it,
// and once more only when it changes.
TEST_F(ImagePrintTest, PictureIsDecodedOnceWhileItsFileStaysTheSame) {
    const wxString file =
        writePicture(path("logo.png"), 600, 300, wxBITMAP_TYPE_PNG, wxColour(200, 30, 30));
    CountPngDecodes decodes;
    ImageElement left(1, file, wxPoint(10, 10), 80, wxTEXT_ALIGNMENT_LEFT);
    ImageElement right(2, file, wxPoint(10, 10), 80, wxTEXT_ALIGNMENT_RIGHT);
    for (int page = 0; page < 3; ++page) {
        printOnce(left);
        printOnce(right);
    }
    EXPECT_EQ(left.imagePxSize(), wxSize(600, 300));
    EXPECT_EQ(decodes.count(), 1);

    // Drawn at its own size: its red shows where it stands.
    wxBitmap page(800, 800);
    {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        left.DrawToDC(&dc, 3.78, 0, 0);
    }
    const wxImage drawn = page.ConvertToImage();
    EXPECT_EQ(drawn.GetRed(100, 150), 200);
    EXPECT_EQ(drawn.GetGreen(100, 150), 30);

    writePicture(path("logo.png"), 300, 150);
    EXPECT_EQ(left.imagePxSize(), wxSize(300, 150));
    printOnce(left);
    EXPECT_EQ(decodes.count(), 2);
}
