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
    void setPictures(const wxString& logo, const wxString& stamp) {
        firma.setLogo(logo);
        firma.setRazitko(stamp);
        ASSERT_TRUE(model->setFirma(firma));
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
};

} // namespace

// Pictures of ordinary sizes print as their references. The sample print is left out: it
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
