// The firm's logo and stamp from the picture files a firm has: a designer's logo of
// 1200 × 400 pixels, a narrow one of 600 × 60, a stamp scanned at 300 dpi. Each is drawn
// inside the box its print gives it and on the paper, over no text, on the built-in
// invoices, the receivable, the invoices printed by the shipped templates and the
// template editor's sample print; ordinary pictures print as their references.
#include "gui/prints/DokladPrintFixture.h"

#include "gui/prints/FakturaNeplatcePrint.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "gui/prints/ZavpohPrint.h"
#include "gui/template/TemplatePrint.h"
#include "gui/template/kwDefaultTemplates.h"
#include "print/DocumentPrintout.h"
#include "print/ImageElement.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// Places are whole millimetres and a picture's box is rounded to the device's units.
constexpr double SLACK = 0.3;

struct Box {
    int page;
    double left, top, right, bottom;
    // An element's box that shows the firm's logo or stamp.
    bool firm = false;
};

wxString describe(const Box& box) {
    return wxString::Format(wxS("str. %d, %.1f–%.1f × %.1f–%.1f mm"), box.page, box.left, box.right,
                            box.top, box.bottom);
}

bool inside(const Box& inner, const Box& outer) {
    return inner.page == outer.page && inner.left >= outer.left - SLACK &&
           inner.right <= outer.right + SLACK && inner.top >= outer.top - SLACK &&
           inner.bottom <= outer.bottom + SLACK;
}

bool overlap(const Box& a, const Box& b) {
    return a.page == b.page && std::min(a.right, b.right) - std::max(a.left, b.left) > SLACK &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > SLACK;
}

class FirmPicturesTest : public DokladPrintFixture {
protected:
    void SetUp() override {
        DokladPrintFixture::SetUp();
        ASSERT_TRUE(model->addFaktura(faktura(1, true, true), false));
        addPolozky(1, -1, 3);
        ASSERT_TRUE(model->addFaktura(faktura(2, true, false), false));
        addPolozky(2, -1, 3);
        ASSERT_TRUE(model->addZavPoh(zavpoh(1, false, true), false));
        addPolozky(-1, 1, 3);
    }

    // The prints that show the firm's pictures: the built-in invoices, the receivable, the
    // invoices of the shipped templates and the editor's sample print of those templates.
    struct Print {
        const char* name;
        std::function<std::unique_ptr<DocumentPrint>()> make;
        // Where the printout draws the document against where its elements stand (mm): the
        // sample print draws 5 mm up and left where an invoice draws 5 mm down and right.
        double shift;
        bool sample;
    };
    std::vector<Print> prints() {
        const auto shipped = [](bool platce) {
            Document source;
            EXPECT_TRUE(source.readFromXml(kwDefaultTemplates::shippedPath(platce)));
            return source;
        };
        return {
            {"faktura-platce",
             [this] {
                 return std::make_unique<FakturaPlatcePrint>(nullptr, faktura(1, true, true));
             },
             0, false},
            {"faktura-neplatce",
             [this] {
                 return std::make_unique<FakturaNeplatcePrint>(nullptr, faktura(2, true, false));
             },
             0, false},
            {"pohledavka",
             [this] { return std::make_unique<ZavpohPrint>(nullptr, zavpoh(1, false, true)); }, 0,
             false},
            {"sablona-platce",
             [this] {
                 return std::make_unique<FakturaXmlPrint>(nullptr, faktura(1, true, true),
                                                          kwDefaultTemplates::shippedPath(true));
             },
             0, false},
            {"sablona-neplatce",
             [this] {
                 return std::make_unique<FakturaXmlPrint>(nullptr, faktura(2, true, false),
                                                          kwDefaultTemplates::shippedPath(false));
             },
             0, false},
            {"ukazka-platce",
             [shipped] {
                 return std::make_unique<TemplatePrint>(nullptr, wxS("Šablona"), shipped(true));
             },
             -10, true},
            {"ukazka-neplatce",
             [shipped] {
                 return std::make_unique<TemplatePrint>(nullptr, wxS("Šablona"), shipped(false));
             },
             -10, true},
        };
    }

    // The boxes the print's picture elements give, in the printout's millimetres.
    static std::vector<Box> elementBoxes(const DocumentPrint& print, double shift) {
        std::vector<Box> out;
        for (const PictureBox& p : pictureBoxes(print, shift))
            out.push_back({p.page, p.left, p.top, p.right, p.bottom, p.image->isFirmPicture()});
        return out;
    }
    static std::vector<Box> drawnPictures(const DocumentPrint& print) {
        std::vector<Box> out;
        for (const PlacedPicture& p : placedPictures(*printoutOf(print)))
            out.push_back({p.page, p.left, p.top, p.right, p.bottom});
        return out;
    }
    static std::vector<std::pair<wxString, Box>> drawnTexts(const DocumentPrint& print) {
        std::vector<std::pair<wxString, Box>> out;
        for (const PlacedText& t : placedTexts(*printoutOf(print)))
            if (!t.text.Strip(wxString::both).IsEmpty())
                out.push_back({t.text, {t.page, t.left, t.top, t.right, t.bottom}});
        return out;
    }
};

} // namespace

// Pictures larger than their boxes: each drawn inside its element's box and the paper, over
// no text, on every print that shows them; and the room a picture takes leaves the parties
// and the first item on the first page of an invoice.
TEST_F(FirmPicturesTest, LargePicturesStayInsideTheirBoxesAndThePaper) {
    const wxString dir = printTestDir();
    const struct Pictures {
        const char* name;
        int logoWidth, logoHeight, stampWidth, stampHeight;
        // Whether both are set smaller than their own size.
        bool smaller = true;
    } sets[] = {
        {"logo 1200 × 400, razítko 600 × 600", 1200, 400, 600, 600},
        {"logo 600 × 60, razítko 600 × 600", 600, 60, 600, 600},
        // Taller than wide: the height alone bounds them.
        {"logo 150 × 1200, razítko 200 × 900", 150, 1200, 200, 900},
        // The tallest that keeps its own size, and the room it always took.
        {"logo 300 × 170, razítko 160 × 160", 300, 170, 160, 160, false},
    };
    for (const Pictures& set : sets) {
        const wxString logo =
            writePicture(dir + wxString::Format("/logo-%dx%d.png", set.logoWidth, set.logoHeight),
                         set.logoWidth, set.logoHeight, wxBITMAP_TYPE_PNG, wxColour(20, 20, 20));
        const wxString stamp = writePicture(
            dir + wxString::Format("/razitko-%dx%d.png", set.stampWidth, set.stampHeight),
            set.stampWidth, set.stampHeight, wxBITMAP_TYPE_PNG, wxColour(30, 30, 150));
        setPictures(logo, stamp);
        for (const Print& p : prints()) {
            SCOPED_TRACE(wxString::Format("%s, %s", p.name, set.name).utf8_string());
            const std::unique_ptr<DocumentPrint> print = p.make();
            const std::vector<Box> boxes = elementBoxes(*print, p.shift);
            const std::vector<Box> pictures = drawnPictures(*print);
            // The logo and the stamp, and the QR code where the print has one.
            ASSERT_GE(pictures.size(), 2u);
            const Box paper = {0, -kwPrint::PAGE_INSET, -kwPrint::PAGE_INSET,
                               210 - kwPrint::PAGE_INSET, 297 - kwPrint::PAGE_INSET};
            for (const Box& picture : pictures) {
                bool inItsBox = false;
                for (const Box& box : boxes)
                    if (inside(picture, box)) {
                        inItsBox = true;
                        // What is set smaller takes the room it is drawn in, no more.
                        if (box.firm && set.smaller) {
                            EXPECT_LT((box.bottom - box.top) - (picture.bottom - picture.top),
                                      1 + SLACK)
                                << describe(picture) << " in " << describe(box);
                        }
                    }
                EXPECT_TRUE(inItsBox) << describe(picture);
                EXPECT_TRUE(inside(
                    picture, Box{picture.page, paper.left, paper.top, paper.right, paper.bottom}))
                    << describe(picture);
            }
            const auto texts = drawnTexts(*print);
            for (const Box& picture : pictures)
                for (const auto& [text, box] : texts)
                    if (text != wxS("QR Platba")) {
                        EXPECT_FALSE(overlap(picture, box))
                            << describe(picture) << " over „" << text << "“ " << describe(box);
                    }
            // The parties and the first item stand on the first page.
            if (!p.sample) {
                bool firstItem = false, customer = false;
                for (const auto& [text, box] : texts) {
                    firstItem =
                        firstItem || (box.page == 1 && text.Contains(wxS("Položka číslo 1")));
                    customer = customer || (box.page == 1 && text.Contains(wxS("87654321")));
                }
                EXPECT_TRUE(firstItem && customer);
            }
            // For a person to look at (the sample print makes no PDF).
            if (!p.sample)
                writePdf(*print, wxString::Format("obrazky-%s-%dx%d", p.name, set.logoWidth,
                                                  set.logoHeight));
        }
    }
}

// Pictures that fit their boxes and the height print as they always did: the references
// were recorded before pictures were ever set smaller. The sample print is left out: it
// lays its page out anew when its body grows past the footer.
TEST_F(FirmPicturesTest, PicturesThatFitPrintAsTheirReferences) {
    const wxString dir = printTestDir();
    setPictures(
        writePicture(dir + "/logo.png", 300, 100, wxBITMAP_TYPE_PNG, wxColour(20, 20, 20)),
        writePicture(dir + "/razitko.png", 160, 160, wxBITMAP_TYPE_PNG, wxColour(30, 30, 150)));
    for (const Print& p : prints()) {
        if (p.sample) continue;
        SCOPED_TRACE(p.name);
        const std::unique_ptr<DocumentPrint> print = p.make();
        expectAsPrintRef(wxString("obrazky-") + p.name,
                         recordOf(*print) +
                             describePictures(recordPrintout(*printoutOf(*print), 1.0)));
    }
}
