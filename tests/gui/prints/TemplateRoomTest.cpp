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

#include <wx/filename.h>

#include <memory>
#include <vector>

namespace {

// What a print's boxes may share where they meet: places are whole millimetres and a
// text's lines advance by what the font measures, so a block's drawn foot may lie a few
// tenths past its counted height.
constexpr double TOUCH = 0.5;

struct Box {
    wxString what;
    int page;
    double left, top, right, bottom;
};

bool overlap(const Box& a, const Box& b) {
    return a.page == b.page && std::min(a.right, b.right) - std::max(a.left, b.left) > TOUCH &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > TOUCH;
}

wxString describe(const Box& box) {
    return wxString::Format(wxS("„%s“ (str. %d, %.1f–%.1f × %.1f–%.1f mm)"), box.what, box.page,
                            box.left, box.right, box.top, box.bottom);
}

class TemplateRoomTest : public DokladPrintFixture {
protected:
    void setLogo(const wxString& path) {
        firma.setLogo(path);
        ASSERT_TRUE(model->setFirma(firma));
    }
    void setCustomer(const wxString& jmeno, const wxString& ulice) {
        Kontakt kontakt = model->getKontakt(KONTAKT);
        kontakt.setNazev(jmeno);
        kontakt.setJmeno(jmeno);
        ASSERT_TRUE(model->editKontakt(kontakt));
        Adresa adresa = model->getAdresa(kontakt.adresaid());
        adresa.setUlice(ulice);
        ASSERT_TRUE(model->editAdresa(adresa));
    }
    Faktura addFaktura(int id, bool platce) {
        const Faktura f = faktura(id, true, platce);
        EXPECT_TRUE(model->addFaktura(f, false));
        addPolozky(id, -1, 2);
        return f;
    }

    // The texts as the printout draws them and the pictures as the document places them,
    // both in the document's millimetres.
    static std::vector<Box> texts(const DocumentPrint& print) {
        std::vector<Box> out;
        for (const PlacedText& t : placedTexts(*printoutOf(print)))
            out.push_back({t.text.Strip(wxString::both), t.page, t.left, t.top, t.right, t.bottom});
        return out;
    }
    // shift: where the printout draws the document, against where the recorded texts
    // are placed (the sample print draws 10 mm up and left of an invoice).
    static std::vector<Box> pictures(const DocumentPrint& print, double shift) {
        std::vector<Box> out;
        for (const PictureBox& p : pictureBoxes(print, shift))
            out.push_back({p.image->isqrcode() ? wxString(wxS("QR")) : p.image->path(), p.page,
                           p.left, p.top, p.right, p.bottom});
        return out;
    }
    static const Box* find(const std::vector<Box>& boxes, const wxString& what,
                           double rightOf = -1000) {
        for (const Box& box : boxes)
            if (box.what == what && box.left > rightOf) return &box;
        return nullptr;
    }
    // No picture covers a text (but the QR code its own caption), no text another.
    static void expectNothingOver(const std::vector<Box>& drawn, const std::vector<Box>& images) {
        for (const Box& image : images)
            for (const Box& text : drawn)
                if (!(image.what == wxS("QR") && text.what == wxS("QR Platba"))) {
                    EXPECT_FALSE(overlap(image, text))
                        << describe(image) << " over " << describe(text);
                }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_FALSE(overlap(drawn[i], drawn[j]))
                    << describe(drawn[i]) << " over " << describe(drawn[j]);
    }
};

} // namespace

// The table over the payer's and the non-payer's invoice, from the shipped template and
// from a default template the editor built while the firm had a smaller logo: with the logo of 300
// × 100 and the stamp of 160 × 160 pixels the firm has now, and with a customer whose name or
// street takes two lines.
TEST_F(TemplateRoomTest, WhatGrowsPushesDownWhatStandsBeneathIt) {
    const wxString dir = printTestDir();
    const wxString smallLogo = writePicture(dir + "/logo-maly.png", 150, 40);
    const wxString logo = writePicture(dir + "/logo.png", 300, 100);
    const wxString stamp = writePicture(dir + "/razitko.png", 160, 160, wxBITMAP_TYPE_PNG, *wxBLUE);
    // The editor's default templates, made for the small logo.
    setLogo(smallLogo);
    const Document editorPlatce = kwDefaultTemplates::platce();
    const Document editorNeplatce = kwDefaultTemplates::neplatce();
    const wxString editorPlatcePath = dir + "/editor-platce.xml";
    const wxString editorNeplatcePath = dir + "/editor-neplatce.xml";
    ASSERT_TRUE(editorPlatce.saveToXml(editorPlatcePath));
    ASSERT_TRUE(editorNeplatce.saveToXml(editorNeplatcePath));
    const Faktura platce = addFaktura(1, true);
    const Faktura neplatce = addFaktura(2, false);

    enum Situation { PICTURES, LONG_NAME, LONG_STREET };
    const wxString shipped[] = {kwDefaultTemplates::shippedPath(false),
                                kwDefaultTemplates::shippedPath(true)};
    const wxString editor[] = {editorNeplatcePath, editorPlatcePath};
    const struct Case {
        const char* name;
        bool platce;
        bool fromEditor;
        Situation situation;
    } cases[] = {
        {"dodana-platce-obrazky", true, false, PICTURES},
        {"dodana-neplatce-obrazky", false, false, PICTURES},
        {"editor-platce-obrazky", true, true, PICTURES},
        {"editor-neplatce-obrazky", false, true, PICTURES},
        {"dodana-platce-nazev", true, false, LONG_NAME},
        {"dodana-neplatce-ulice", false, false, LONG_STREET},
        {"editor-platce-ulice", true, true, LONG_STREET},
        {"editor-neplatce-nazev", false, true, LONG_NAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLogo(c.situation == PICTURES ? logo : wxString());
        setRazitko(c.situation == PICTURES ? stamp : wxString());
        switch (c.situation) {
        case PICTURES:
            setCustomer(wxS("Odběr s.r.o."), wxS("Dlouhá"));
            break;
        case LONG_NAME:
            setCustomer(wxS("Stavební společnost Novák a synové Dolní Břežany s.r.o."),
                        wxS("Dlouhá"));
            break;
        case LONG_STREET:
            setCustomer(wxS("Odběr & syn s.r.o."),
                        wxS("Nábřeží Kapitána Jaroše u Štvanického ostrova, vchod z Dukelské"));
            break;
        }
        const auto print = std::make_unique<FakturaXmlPrint>(
            nullptr, c.platce ? platce : neplatce, (c.fromEditor ? editor : shipped)[c.platce]);
        ASSERT_TRUE(print->isReady());
        const std::vector<Box> drawn = texts(*print);
        const std::vector<Box> images = pictures(*print, 0);

        expectNothingOver(drawn, images);

        // The supplier's block under the logo, the caption under the stamp.
        const Box* supplier = find(drawn, wxS("Dodavatel:"));
        ASSERT_NE(supplier, nullptr);
        if (const Box* logoBox = find(images, kwLogoKeyword)) {
            EXPECT_GE(supplier->top, logoBox->bottom - TOUCH);
            // As close under it as a template made for this logo puts it.
            EXPECT_LE(supplier->top, logoBox->bottom + 1 + TOUCH);
        } else {
            EXPECT_NE(c.situation, PICTURES) << "the logo prints";
        }
        if (const Box* stampBox = find(images, kwRazitkoKeyword)) {
            const Box* caption = find(drawn, wxS("razítko, podpis"));
            ASSERT_NE(caption, nullptr);
            EXPECT_GE(caption->top, stampBox->bottom - TOUCH);
        } else {
            EXPECT_NE(c.situation, PICTURES) << "the stamp prints";
        }

        // The customer's IČ and DIČ under the last line of its address, and in that order.
        const double middle = supplier->right;
        const Box* country = find(drawn, wxS("Česká republika"), middle);
        const Box* ic = find(drawn, wxS("IČ: 87654321"));
        ASSERT_NE(country, nullptr);
        ASSERT_NE(ic, nullptr);
        EXPECT_GE(ic->top, country->bottom - TOUCH);
        if (c.platce) {
            const Box* dic = find(drawn, wxS("DIČ: CZ87654321"));
            ASSERT_NE(dic, nullptr);
            EXPECT_GE(dic->top, ic->bottom - TOUCH);
        }
        // The long name and street read whole.
        wxString right;
        for (const Box& text : drawn)
            if (text.left >= middle) right += text.what + " ";
        if (c.situation == LONG_NAME) {
            EXPECT_TRUE(right.Contains(wxS("Stavební společnost Novák a synové")) &&
                        right.Contains(wxS("Dolní Břežany s.r.o.")))
                << right;
        }

        // For a person to look at.
        writePdf(*print, wxString("sablona-misto-") + c.name);
    }

    // The editor's sample print makes room alike.
    setLogo(logo);
    setRazitko(stamp);
    const TemplatePrint sample(nullptr, wxS("Šablona"), editorPlatce);
    const std::vector<Box> drawn = texts(sample);
    // It draws 5 mm up and left where an invoice draws 5 mm down and right.
    const std::vector<Box> images = pictures(sample, -10);
    const Box* logoBox = find(images, kwLogoKeyword);
    const Box* stampBox = find(images, kwRazitkoKeyword);
    const Box* supplier = find(drawn, wxS("Dodavatel:"));
    const Box* caption = find(drawn, wxS("razítko, podpis"));
    ASSERT_TRUE(logoBox && stampBox && supplier && caption);
    EXPECT_GE(supplier->top, logoBox->bottom - TOUCH);
    EXPECT_LE(supplier->top, logoBox->bottom + 1 + TOUCH);
    EXPECT_GE(caption->top, stampBox->bottom - TOUCH);
    for (const Box& text : drawn)
        EXPECT_FALSE(overlap(*logoBox, text)) << describe(text);
}

// The editor's sample print of either shipped template, for the firm with the logo of 300 × 100
// and the stamp of 160 × 160 pixels: its pages are laid out as the invoice printed by the
// template lays them out, what does not fit above the footer going on to the next page, so
// that no text stands over another, no picture over a text, and the footer ends the last page.
TEST_F(TemplateRoomTest, TheSamplePrintLaysOutItsPagesAsTheInvoicePrints) {
    const wxString dir = printTestDir();
    setLogo(writePicture(dir + "/logo.png", 300, 100));
    setRazitko(writePicture(dir + "/razitko.png", 160, 160, wxBITMAP_TYPE_PNG, *wxBLUE));
    for (bool platce : {true, false}) {
        SCOPED_TRACE(platce ? "platce" : "neplatce");
        Document source;
        ASSERT_TRUE(source.readFromXml(kwDefaultTemplates::shippedPath(platce)));
        TemplatePrint sample(nullptr, wxS("Šablona"), source);
        const Document& document = *sample.document();
        const std::vector<Box> drawn = texts(sample);
        // It draws 5 mm up and left where an invoice draws 5 mm down and right.
        expectNothingOver(drawn, pictures(sample, -10));

        // The footer's sections, and the page's own footer, on the last page; every page
        // numbered.
        for (DOCSECTION section : {DOCSECTION_PATICKA3, DOCSECTION_PATICKA2, DOCSECTION_PATICKA1})
            for (const auto& element : document.elementsBySection(section))
                EXPECT_EQ(element->page(), document.pages()) << "section " << section;
        const Box* caption = find(drawn, wxS("razítko, podpis"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->page, document.pages());
        for (int page = 1; page <= document.pages(); ++page)
            EXPECT_NE(find(drawn, wxString::Format(wxS("Stránka %d z %d"), page, document.pages())),
                      nullptr)
                << page;

        // For a person to look at: the sample has no PDF command of its own, but draws on a
        // PDF as on the preview.
        const wxString name = wxString("sablona-vzor-") + (platce ? "platce" : "neplatce");
        const wxString pdf = sample.DocumentPrint::CreatePDF(name, name, false);
        ASSERT_FALSE(pdf.IsEmpty());
        EXPECT_EQ(pdfPages(pdf), document.pages());
        wxFileName::Mkdir(RODO_ARTEFACTS_DIR, 0755, wxPATH_MKDIR_FULL);
        runTool("pdftoppm -png -r 72 '" + pdf.utf8_string() + "' '" +
                std::string(RODO_ARTEFACTS_DIR) + "/" + name.utf8_string() + "'");
    }
}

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
