/*
 * Sets up the shared data of the document print tests and the helpers that inspect a print. SetUp
 * stores a VAT-paying firm with its address, one partner, three bank accounts and a cash register,
 * then looks up the ids of the 21 % and 12 % rates that item lines use. The faktura and zavpoh
 * factories return documents without storing them, while addPolozky stores lines for them. The
 * other helpers either write a print to PDF and run external tools over the file, or walk the
 * print's document elements by type to pick out pictures, rules and texts.
 */
#include "gui/prints/DokladPrintFixture.h"

#include "gui/template/kwDefaultTemplates.h"
#include "kwPaths.h"
#include "print/DocumentPrintout.h"
#include "rodoApp.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"

#include <wx/filename.h>
#include <wx/image.h>

// Address 1 is edited rather than added and becomes the firm's through the last Firma argument;
// address 2 is added for the partner through the last Kontakt argument. A fatal assert here ends
// SetUp, and the test body does not run.
void DokladPrintFixture::SetUp() {
    ModelTest::SetUp();
    createFirm();
    locale.reset(rodoApp::createCzechLocale());
    wxInitAllImageHandlers();
    ASSERT_TRUE(model->editAdresa(
        Adresa(1, wxS("Hlavní"), "12", "Praha", "110 00", wxS("Česká republika"))));
    firma = Firma(wxS("Stavby Novák s.r.o."), "12345679", "CZ12345679",
                  wxS("Zapsáno v obchodním rejstříku, oddíl C 1234"), true, false,
                  "+420 777 123 456", "info@novak.cz", "www.novak.cz", "", "", 1);
    ASSERT_TRUE(model->setFirma(firma));
    ASSERT_TRUE(
        model->addAdresa(Adresa(2, wxS("Dlouhá"), "7", "Brno", "602 00", wxS("Česká republika"))));
    ASSERT_TRUE(model->addKontakt(Kontakt(KONTAKT, wxS("Odběr s.r.o."), wxS("Odběr s.r.o."),
                                          "87654321", "CZ87654321", "", true, 2)));
    ASSERT_TRUE(model->addBanka(Banka(BANKA_KB, "KB", wxS("Běžný účet"), "123456789", "0100",
                                      "CZ6501000000000123456789", "", 1)));
    ASSERT_TRUE(model->addBanka(Banka(BANKA_FIO, "FIO", "Fio", "2000123456", "2010",
                                      "CZ2820100000002000123456", "FIOBCZPP", 1)));
    ASSERT_TRUE(model->addBanka(Banka(BANKA_BEZ, "CS", wxS("Bez IBAN"), "555", "0800", "", "", 1)));
    ASSERT_TRUE(model->addPokladna(Pokladna(POKLADNA, "HP", wxS("Hlavní pokladna"), 1)));
    // A negative id means the rate was not found. Stopping here keeps lines from being stored with
    // sazba21 still at -1.
    sazba21 = model->getDphSazbaId(21);
    sazba12 = model->getDphSazbaId(12);
    ASSERT_GE(sazba21, 0);
    ASSERT_GE(sazba12, 0);
}

// This undoes SetUp in reverse order: the locale goes first, then the model.
void DokladPrintFixture::TearDown() {
    locale.reset();
    ModelTest::TearDown();
}

// An empty path from CreatePDF signals failure. It is reported and returned as it is, and no
// picture is made. Otherwise pdftoppm renders only page 1 at 72 dpi into one PNG named after the
// print, with no page suffix because of -singlefile. The folder and its parents are created first
// if missing.
wxString DokladPrintFixture::writePdf(DocumentPrint& print, const wxString& name) {
    const wxString path = print.CreatePDF(name, name, false);
    EXPECT_FALSE(path.IsEmpty()) << name.utf8_string();
    if (path.IsEmpty()) return path;
    wxFileName::Mkdir(RODO_ARTEFACTS_DIR, 0755, wxPATH_MKDIR_FULL);
    runTool("pdftoppm -png -r 72 -f 1 -l 1 -singlefile '" + path.utf8_string() + "' '" +
            std::string(RODO_ARTEFACTS_DIR) + "/" + name.utf8_string() + "'");
    return path;
}

// The page is rendered at 200 dpi to printTestDir/qr.png, since pdftoppm adds the .png, and every
// call overwrites that file. zbarimg --raw prints only the decoded data and its errors go to
// /dev/null. Trim removes the trailing newline, so a page with no code gives an empty string.
wxString DokladPrintFixture::qrInPdf(const wxString& path, int page) {
    const std::string png = printTestDir().utf8_string() + "/qr";
    const std::string p = std::to_string(page);
    runTool("pdftoppm -png -r 200 -f " + p + " -l " + p + " -singlefile '" + path.utf8_string() +
            "' '" + png + "'");
    return wxString::FromUTF8(runTool("zbarimg --raw -q '" + png + ".png' 2>/dev/null")).Trim();
}

// Both pictures are saved in one setFirma call; setRazitko below changes only the stamp.
void DokladPrintFixture::setPictures(const wxString& logo, const wxString& stamp) {
    firma.setLogo(logo);
    firma.setRazitko(stamp);
    ASSERT_TRUE(model->setFirma(firma));
}

// The number is FV and the id in four digits, so id 1 gives FV0001. The total is 1210 in currency
// 1 at rate 1.0, dated 1, 2 and 3 March and due 15 March 2026. The VAT kind is left at -1.
Faktura DokladPrintFixture::faktura(int id, bool vydana, bool platce, int typid) const {
    return Faktura(id, KONTAKT, wxS("Stavební práce"), 1210.0, wxString::Format("FV%04d", id),
                   "2026000001", "", "", typid, UHRADA_PREVOD, -1, BANKA_KB, 1, -1, 2026, vydana,
                   platce, wxDateTime(1, wxDateTime::Mar, 2026),
                   wxDateTime(2, wxDateTime::Mar, 2026), wxDateTime(3, wxDateTime::Mar, 2026),
                   wxDateTime(15, wxDateTime::Mar, 2026), -1, 1.0, 0);
}

// Numbered ZP and the id, paid to BANKA_FIO, dated 1 April and due 20 April 2026. zavazek picks a
// liability over a receivable.
ZavPoh DokladPrintFixture::zavpoh(int id, bool zavazek, bool platce) const {
    return ZavPoh(id, KONTAKT, wxS("Nájem"), 1210.0, wxString::Format("ZP%04d", id), "2026000777",
                  UHRADA_PREVOD, -1, BANKA_FIO, 1, -1, 2026, zavazek, platce,
                  wxDateTime(1, wxDateTime::Apr, 2026), wxDateTime(1, wxDateTime::Apr, 2026),
                  wxDateTime(1, wxDateTime::Apr, 2026), wxDateTime(20, wxDateTime::Apr, 2026), -1,
                  1.0, 0);
}

// nextId is static, so line ids keep rising across calls and tests in the process and do not
// collide. Names restart per call: count 2 stores Položka číslo 1 and 2, each 1 ks at 100 with VAT
// 21 and total 121. ASSERT_TRUE only returns from this helper, so the caller carries on.
void DokladPrintFixture::addPolozky(int fakturaid, int zavpohid, int count) {
    static int nextId = 1;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(model->addFaPolozka(
            FaPolozka(nextId++, wxString::Format(wxS("Položka číslo %d"), i + 1), "ks", 1.0, 100.0,
                      sazba21, 21.0, 121.0, true, fakturaid, zavpohid, -1, false)));
}

// This writes a solid 120-pixel-wide PNG at one fixed path, so a second call overwrites the first.
wxString DokladPrintFixture::stampFile(int heightPx) {
    wxImage image(120, heightPx);
    image.SetRGB(wxRect(0, 0, 120, heightPx), 40, 40, 160);
    const wxString path = printTestDir() + "/razitko.png";
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

void DokladPrintFixture::setRazitko(const wxString& path) {
    firma.setRazitko(path);
    ASSERT_TRUE(model->setFirma(firma));
}

// A failed save is reported, but the path is still returned.
wxString DokladPrintFixture::builtTemplate(bool platce) {
    const wxString path =
        printTestDir() + (platce ? "/vychozi-platce.xml" : "/vychozi-neplatce.xml");
    EXPECT_TRUE(
        (platce ? kwDefaultTemplates::platce() : kwDefaultTemplates::neplatce()).saveToXml(path));
    return path;
}

// Each pass builds a fresh printout and draws it at the given width factor. FromCDouble keeps a
// decimal point despite the Czech locale, so the header reads "drawn 1.08 times as wide".
wxString DokladPrintFixture::recordOf(const DocumentPrint& print) {
    wxString record;
    for (double wider : {1.0, 1.08}) {
        std::unique_ptr<DocumentPrintout> printout = printoutOf(print);
        record << "drawn " << wxString::FromCDouble(wider, 2) << " times as wide\n"
               << describePages(recordPrintout(*printout, wider));
    }
    return record;
}

// Only image elements flagged as QR codes are kept, in document order across all pages.
std::vector<ImageElement*> DokladPrintFixture::qrCodes(DocumentPrint& print) {
    std::vector<ImageElement*> out;
    for (const auto& e : print.document()->elements())
        if (auto* image = dynamic_cast<ImageElement*>(e.get()); image && image->isqrcode())
            out.push_back(image);
    return out;
}

// Pictures of zero height are skipped. A QR code's width is its module count plus 8 rather than
// its image width. Both corners move by shift, so a picture at (10, 20) with shift 5 starts at
// (15, 25).
std::vector<DokladPrintFixture::PictureBox>
DokladPrintFixture::pictureBoxes(const DocumentPrint& print, double shift) {
    std::vector<PictureBox> out;
    for (const auto& e : print.document()->elements()) {
        const auto* image = dynamic_cast<const ImageElement*>(e.get());
        if (!image || image->height(false) == 0) continue;
        const int width =
            image->isqrcode() ? ImageElement::qrModules(image->qrcodetxt()) + 8 : image->width();
        const double x = image->pos().x + shift, y = image->pos().y + shift;
        out.push_back({image, image->page(), x, y, x + width, y + image->height(false)});
    }
    return out;
}

// Only lines on that page whose style width equals width exactly are kept. The frame tests rely on
// the document order they come back in.
std::vector<LineElement*> DokladPrintFixture::lines(DocumentPrint& print, int page, int width) {
    std::vector<LineElement*> out;
    for (const auto& e : print.document()->elementsByPage(page))
        if (auto* line = dynamic_cast<LineElement*>(e.get());
            line && line->lineStyle().width() == width)
            out.push_back(line);
    return out;
}

// A plain text becomes one line, a paragraph's lines are joined by newlines, and a table row's
// cells by '|'. A recapitulation row therefore reads 21%|200,00|42,00.
wxString DokladPrintFixture::texts(DocumentPrint& print) {
    wxString out;
    for (const auto& e : print.document()->elements()) {
        if (auto* t = dynamic_cast<TextElement*>(e.get())) out += t->value() + "\n";
        if (auto* p = dynamic_cast<TextParagraphElement*>(e.get()))
            out += wxJoin(p->value(), '\n') + "\n";
        if (auto* r = dynamic_cast<TableRowElement*>(e.get()))
            out += wxJoin(r->value(), '|') + "\n";
    }
    return out;
}
