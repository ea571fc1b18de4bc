// The firm's logo and stamp from the kinds of picture file a firm has: a GIF whose background
// is a transparent colour, a phone's JPEG stored turned with its EXIF orientation, PNGs and
// JPEGs of every kind, a stamp photographed with a phone and one scanned on an A4 page. Read
// back from the built-in invoice's PDF, a template invoice's PDF and the preview.
#include "gui/prints/DokladPrintFixture.h"

#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "gui/template/kwDefaultTemplates.h"
#include "print/DocumentPrintout.h"
#include "print/TestPictures.h"
#include "print/kwPrint.h"

#include <wx/filename.h>
#include <wx/geometry.h>
#include <wx/tokenzr.h>

#include <cmath>
#include <random>

namespace {

// The resolution the pages are read back at.
constexpr int DPI = 150;
// The resolution a picture set smaller goes to the PDF at.
constexpr double PRINT_DPI = 300;

struct Placed {
    int page = 0;
    wxRect2DDouble box; // px of a rendering at DPI
};

// An image of a PDF as pdfimages lists it.
struct PdfImage {
    wxString type;
    int width, height, xPpi, yPpi;
};
std::vector<PdfImage> pdfImageList(const wxString& path) {
    std::vector<PdfImage> images;
    const wxString list =
        wxString::FromUTF8(runTool("pdfimages -list '" + path.utf8_string() + "' | tail -n +3"));
    for (const wxString& line : wxSplit(list, '\n')) {
        const wxArrayString f = wxStringTokenize(line, " ", wxTOKEN_STRTOK);
        if (f.size() < 14) continue;
        images.push_back({f[2], wxAtoi(f[3]), wxAtoi(f[4]), wxAtoi(f[12]), wxAtoi(f[13])});
    }
    return images;
}

class PictureKindsTest : public DokladPrintFixture {
protected:
    void SetUp() override {
        DokladPrintFixture::SetUp();
        ASSERT_TRUE(model->addFaktura(faktura(1, true, true), false));
        addPolozky(1, -1, 3);
    }

    // Where the print draws the picture of the proportions (width / height) closest to them.
    static Placed placedLike(const DocumentPrint& print, double proportions) {
        Placed found;
        double closest = 1e9;
        const double px = DPI / 25.4;
        for (const PlacedPicture& p : placedPictures(*printoutOf(print))) {
            const double width = p.right - p.left, height = p.bottom - p.top;
            const double off = std::abs(std::log(width / height / proportions));
            if (height <= 0 || off >= closest) continue;
            closest = off;
            found = {p.page,
                     wxRect2DDouble((p.left + kwPrint::PAGE_INSET) * px,
                                    (p.top + kwPrint::PAGE_INSET) * px, width * px, height * px)};
        }
        return found;
    }
};

} // namespace

// Each kind of file prints as a photo viewer shows it, on the invoice, the template invoice
// and the preview: each shape in its corner and its own colour, the paper's white where the
// picture is transparent, set into its box by the upright picture's proportions.
TEST_F(PictureKindsTest, EveryKindOfPicturePrintsUprightOnThePaper) {
    const wxString dir = printTestDir();
    PreviewRenderer previews;
    for (const PictureKind& kind : pictureKinds()) {
        SCOPED_TRACE(kind.name);
        setPictures(kind.write(dir), wxString());
        const double proportions = static_cast<double>(kind.upright.x) / kind.upright.y;
        FakturaPlatcePrint invoice(nullptr, faktura(1, true, true));
        FakturaXmlPrint templated(nullptr, faktura(1, true, true),
                                  kwDefaultTemplates::shippedPath(true));
        const Placed onInvoice = placedLike(invoice, proportions);
        const Placed onTemplate = placedLike(templated, proportions);
        const struct {
            const char* what;
            Placed placed;
            wxImage page;
        } renderings[] = {
            {"faktura", onInvoice,
             pdfPage(writePdf(invoice, wxString("obrazek-") + kind.name), DPI, onInvoice.page)},
            {"sablona", onTemplate,
             pdfPage(writePdf(templated, wxString("obrazek-sablona-") + kind.name), DPI,
                     onTemplate.page)},
            {"nahled", onInvoice,
             previews.page([&invoice] { invoice.Preview(true); }, wxSize(210, 297), DPI,
                           onInvoice.page)},
        };
        for (const auto& r : renderings) {
            SCOPED_TRACE(r.what);
            ASSERT_GT(r.placed.page, 0);
            EXPECT_NEAR(r.placed.box.m_width / r.placed.box.m_height, proportions,
                        proportions * 0.03);
            EXPECT_EQ(layoutFaults(r.page, r.placed.box, kind.colours), "");
        }
    }
}

// A stamp photographed with a phone and an A4 page scanned at 300 dpi with the stamp on it
// go into the PDF with the pixels their drawn size needs at 300 dpi, not their own: the
// invoice is a PDF of an ordinary size, and the stamp still shows as it is.
TEST_F(PictureKindsTest, APhotoOrAScanOfTheStampGoesIntoThePdfAtPrintResolution) {
    const wxString dir = printTestDir();
    std::mt19937 random(73);
    // A camera's and a scanner's noise, which no compression takes away.
    const auto noisy = [&random](wxImage picture, int amount) {
        std::uniform_int_distribution<int> noise(-amount, amount);
        unsigned char* data = picture.GetData();
        const size_t size = static_cast<size_t>(picture.GetWidth()) * picture.GetHeight() * 3;
        for (size_t i = 0; i < size; ++i)
            data[i] = static_cast<unsigned char>(std::clamp(data[i] + noise(random), 0, 255));
        return picture;
    };
    const struct {
        const char* name;
        int width, height;
        // The size (mm) it is drawn at: 60 mm wide or 45 mm tall, whichever bounds it.
        double drawnWidth, drawnHeight;
    } stamps[] = {
        {"razitko-foto.jpg", 4032, 3024, 60, 45},
        {"razitko-sken.png", 2480, 3508, 45.0 * 2480 / 3508, 45},
    };
    for (const auto& s : stamps) {
        SCOPED_TRACE(s.name);
        const wxString path = dir + "/" + s.name;
        const wxImage picture = noisy(layoutPicture(s.width, s.height, Transparency::NONE),
                                      s.width > s.height ? 12 : 6);
        if (path.EndsWith(".jpg"))
            writeJpeg(path, picture, JpegKind::BASELINE);
        else
            writePng(path, picture, PngKind::RGBA);
        setPictures(wxString(), path);
        FakturaPlatcePrint invoice(nullptr, faktura(1, true, true));
        const Placed placed = placedLike(invoice, static_cast<double>(s.width) / s.height);
        ASSERT_GT(placed.page, 0);
        EXPECT_NEAR(placed.box.m_width / DPI * 25.4, s.drawnWidth, 0.3);
        EXPECT_NEAR(placed.box.m_height / DPI * 25.4, s.drawnHeight, 0.3);

        const wxString pdf = writePdf(invoice, wxFileName(s.name).GetName());
        ASSERT_FALSE(pdf.IsEmpty());
        EXPECT_LE(wxFileName::GetSize(pdf), wxULongLong(2 * 1024 * 1024));
        // The stamp is the largest picture of the invoice; the QR code is the other.
        const std::vector<PdfImage> images = pdfImageList(pdf);
        ASSERT_FALSE(images.empty());
        const PdfImage stamp = *std::max_element(images.begin(), images.end(),
                                                 [](const PdfImage& a, const PdfImage& b) {
                                                     return a.width * a.height < b.width * b.height;
                                                 });
        EXPECT_EQ(stamp.width, static_cast<int>(std::ceil(s.drawnWidth / 25.4 * PRINT_DPI)));
        EXPECT_EQ(stamp.height, static_cast<int>(std::ceil(s.drawnHeight / 25.4 * PRINT_DPI)));
        for (int ppi : {stamp.xPpi, stamp.yPpi}) {
            EXPECT_LE(ppi, PRINT_DPI + 1);
            EXPECT_GE(ppi, PRINT_DPI - 1);
        }
        EXPECT_EQ(layoutFaults(pdfPage(pdf, DPI, placed.page), placed.box), "");
    }
}
