// Invoices printed by the default templates with what a firm and its customers bring:
// the firm's logo and stamp taller than the template was made for, a customer whose
// name or street takes two lines. What an element takes beyond the room the template
// gave it pushes down what stands beneath it, so that no picture covers a text and no
// text another; a firm without pictures and a customer whose lines fit print as their
// references.
#include "gui/prints/DokladPrintFixture.h"

#include "gui/prints/FakturaXmlPrint.h"
#include "gui/template/TemplateKeywords.h"
#include "gui/template/TemplatePrint.h"
#include "gui/template/kwDefaultTemplates.h"
#include "print/DocumentPrintout.h"
#include "print/ImageElement.h"
#include "print/TextElement.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

class TemplateRoomTest : public DokladPrintFixture {
protected:
    void setLogo(const wxString& path) {
        firma.setLogo(path);
        ASSERT_TRUE(model->setFirma(firma));
    }
    Faktura addFaktura(int id, bool platce) {
        const Faktura f = faktura(id, true, platce);
        EXPECT_TRUE(model->addFaktura(f, false));
        addPolozky(id, -1, 2);
        return f;
    }
};

} // namespace

// A firm without pictures and a customer whose lines fit: the shipped templates and the
// templates the editor made for a smaller logo print as before, text for text.
TEST_F(TemplateRoomTest, WhatFitsPrintsAsItsReference) {
    const wxString dir = printTestDir();
    setLogo(writePicture(dir + "/logo-maly.png", 150, 40));
    const wxString editorPlatce = dir + "/editor-platce.xml";
    const wxString editorNeplatce = dir + "/editor-neplatce.xml";
    ASSERT_TRUE(kwDefaultTemplates::platce().saveToXml(editorPlatce));
    ASSERT_TRUE(kwDefaultTemplates::neplatce().saveToXml(editorNeplatce));
    setLogo(wxString());
    const Faktura platce = addFaktura(1, true);
    const Faktura neplatce = addFaktura(2, false);
    const struct Case {
        const char* name;
        const Faktura& faktura;
        wxString path;
    } cases[] = {
        {"sablona-kratka-platce", platce, kwDefaultTemplates::shippedPath(true)},
        {"sablona-kratka-neplatce", neplatce, kwDefaultTemplates::shippedPath(false)},
        {"sablona-kratka-editor-platce", platce, editorPlatce},
        {"sablona-kratka-editor-neplatce", neplatce, editorNeplatce},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FakturaXmlPrint print(nullptr, c.faktura, c.path);
        ASSERT_TRUE(print.isReady());
        expectAsPrintRef(c.name, recordOf(print));
    }
}
