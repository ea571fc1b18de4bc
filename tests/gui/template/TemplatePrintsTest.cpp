// The template prints on a real firm file: keyword substitution, the sample print
// of the editor and the invoice print to PDF, with the invoice's lines and VAT
// rates repeated, the QR payment text and the faults they must not have.
#include "gui/template/TemplateTestSupport.h"

#include "gui/ExpectMessage.h"
#include "gui/prints/FakturaNeplatcePrint.h"
#include "gui/prints/FakturaPlatcePrint.h"
#include "gui/prints/FakturaXmlPrint.h"
#include "gui/template/TemplateKeywords.h"
#include "gui/template/TemplatePrint.h"
#include "kwClock.h"
#include "gui/template/kwDefaultTemplates.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"
#include "print/PrintTestSupport.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Builds a wxArrayString from wide literals in the order given; an empty list gives an empty
// array.
wxArrayString cells(std::initializer_list<const wchar_t*> values) {
    wxArrayString result;
    for (const wchar_t* value : values)
        result.Add(value);
    return result;
}

// Every cell gets width 40 and left alignment, and the row stands at x 10 with the given y, so the
// tests only choose the cell texts, the height in the section and the section.
TableRowElement row(const wxArrayString& values, int y, DOCSECTION section) {
    wxArrayInt widths, aligns;
    for (size_t i = 0; i < values.GetCount(); ++i) {
        widths.Add(40);
        aligns.Add(wxTEXT_ALIGNMENT_LEFT);
    }
    TableRowElement element(1, values, wxPoint(10, y), widths, aligns);
    element.setSection(section);
    return element;
}

// The cell texts of the document's table rows, row by row.
std::vector<wxString> rowTexts(const Document& document) {
    std::vector<wxString> result;
    for (const auto& element : document.elements())
        if (element->elementType() == ELEMENT_TABLEROW)
            result.push_back(wxJoin(static_cast<TableRowElement*>(element.get())->value(), '|'));
    return result;
}

// Splits on spaces, tabs and line ends into a multiset, so comparing two results ignores word
// order and line breaks but still counts each repeated word. An empty or blank text gives an empty
// set.
std::multiset<wxString> words(const wxString& text) {
    std::multiset<wxString> result;
    for (const wxString& word : wxStringTokenize(text, " \t\r\n\f"))
        result.insert(word);
    return result;
}

// Fixture on top of TemplateTest, which supplies the model, the firm, invoices and the scratch
// directory that these helpers write into.
class TemplatePrintsTest : public TemplateTest {
protected:
    // The save is checked with EXPECT, so the path is returned even when saving fails; the print
    // that loads it then fails visibly on its own.
    wxString writeTemplate(const Document& document, const wxString& name) {
        const wxString path = dir() + "/" + name;
        EXPECT_TRUE(document.saveToXml(path));
        return path;
    }
    // The stored invoice moved into euro at the rate.
    void toEuro(int id, double kurz) {
        // Reads the stored invoice, changes its currency id and rate, and writes it back.
        // ASSERT_TRUE in this void helper returns only from the helper, so the calling test goes
        // on after a failed edit.
        Faktura f = invoice(id);
        f.setMenaid(2);
        f.setKurz(kurz);
        ASSERT_TRUE(model->editFaktura(f));
    }
    // One row in DOCSECTION_POLOZKY repeated per invoice line, and one row in DOCSECTION_DPH
    // repeated per VAT rate. Both sit at y 0 of their section.
    Document itemTemplate() {
        Document doc;
        doc.addElement(row(cells({L"{polozka-popis}", L"{polozka-cenamj}", L"{polozka-sazba}"}), 0,
                           DOCSECTION_POLOZKY));
        doc.addElement(
            row(cells({L"{dph-sazba}", L"{dph-zaklad}", L"{dph-dph}"}), 0, DOCSECTION_DPH));
        return doc;
    }
};

// Each case lists a text and the expected answer of each of the five keyword tests.
TEST_F(TemplatePrintsTest, KeywordTestsMatchWholeKeywordsOnly) {
    struct Case {
        const wchar_t* text;
        bool faktura, firma, kontakt, polozka, sazba;
    } cases[] = {
        {L"č. {faktura-cislo}", true, false, false, false, false},
        {L"{firma-psc} {kontakt-misto}", false, true, true, false, false},
        {L"{polozka-mj} {dph-dph}", false, false, false, true, true},
        {L"{Faktura-cislo} {faktura-cislo {faktura-neco}", false, false, false, false, false},
        {L"", false, false, false, false, false},
    };
    // The trace names the text in UTF-8, so a failure shows which case broke. The fourth case
    // fails every test: a capitalised keyword, an unclosed brace and an unknown faktura keyword do
    // not count as whole keywords. The empty text matches nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.text).utf8_string());
        EXPECT_EQ(isRightFakturaTag(c.text), c.faktura);
        EXPECT_EQ(isRightFirmaTag(c.text), c.firma);
        EXPECT_EQ(isRightKontaktTag(c.text), c.kontakt);
        EXPECT_EQ(isRightPolozkaTag(c.text), c.polozka);
        EXPECT_EQ(isRightSazbaTag(c.text), c.sazba);
    }
}

// The exchange rate and the VAT in crowns: a text, a paragraph line or a table row naming the
// rate is left out of an invoice in crowns, and so are the rows of the VAT in crowns; an
// invoice in another currency fills them from its rate. The sample print shows them filled.
TEST_F(TemplatePrintsTest, RateAndVatInCrownsFillAForeignInvoiceOnly) {
    // The -kc VAT keywords count for isRightSazbaKcTag and not for isRightSazbaTag, and the plain
    // VAT keywords count only for the latter. That split is what lets the crown rows be dropped
    // while the plain rows repeat.
    EXPECT_TRUE(isRightFakturaTag(wxS("kurz {faktura-kurz}")));
    EXPECT_TRUE(isRightSazbaKcTag(wxS("{dph-zaklad-kc} Kč")));
    EXPECT_TRUE(isRightSazbaKcTag(wxS("{dph-dph-kc}")));
    EXPECT_FALSE(isRightSazbaKcTag(wxS("{dph-zaklad} {dph-dph} {dph-sazba}")));
    EXPECT_FALSE(isRightSazbaTag(wxS("{dph-zaklad-kc} {dph-dph-kc}")));

    // The firm pays VAT, so the DPH row is filled for both invoices.
    setPlatce(true);
    Document doc;
    // A lone text whose only keywords are the rate and the currency, placed in DOCSECTION_CELKEM.
    TextElement kurz(1, wxS("Kurz: {faktura-kurz} Kč/{faktura-mena}"), wxPoint(10, 0), 100,
                     wxTEXT_ALIGNMENT_LEFT);
    kurz.setSection(DOCSECTION_CELKEM);
    doc.addElement(kurz);
    // Only the paragraph's second line names the rate, so only that line should vanish from an
    // invoice in crowns.
    TextParagraphElement odstavec(
        1, cells({L"Forma úhrady: {faktura-uhrada}", L"Kurz {faktura-kurz}"}), wxPoint(10, 0), 100,
        wxTEXT_ALIGNMENT_LEFT);
    odstavec.setSection(DOCSECTION_HLAVICKA3);
    doc.addElement(odstavec);
    // A heading row that names the rate, and beneath it at y 5 a row of the VAT in crowns. Both
    // sit in DOCSECTION_PATICKA3.
    doc.addElement(
        row(cells({L"Sazba (kurz {faktura-kurz})", L"Základ (Kč)"}), 0, DOCSECTION_PATICKA3));
    doc.addElement(
        row(cells({L"{dph-sazba}", L"{dph-zaklad-kc}", L"{dph-dph-kc}"}), 5, DOCSECTION_PATICKA3));
    doc.addElement(row(cells({L"{dph-sazba}", L"{dph-zaklad}", L"{dph-dph}"}), 0, DOCSECTION_DPH));
    const wxString path = writeTemplate(doc, "kurz.xml");

    // Prints every text as is, every paragraph's lines joined by '/' and every row's cells joined
    // by '|', one element per line. The result shows both what stays and in what order.
    auto shown = [](const Document& document) {
        wxString out;
        for (const auto& e : document.elements()) {
            if (auto* t = dynamic_cast<TextElement*>(e.get())) out += t->value() + "\n";
            if (auto* p = dynamic_cast<TextParagraphElement*>(e.get()))
                out += wxJoin(p->value(), '/') + "\n";
            if (auto* r = dynamic_cast<TableRowElement*>(e.get()))
                out += wxJoin(r->value(), '|') + "\n";
        }
        return out;
    };
    // 121 and 242 at 21% give bases 100 and 200, so the single DPH row reads 300,00 and 63,00. In
    // crowns, all that is left is the first paragraph line and that row.
    const int koruny = addInvoice({{wxS("Šroubky"), 121}, {wxS("Matky"), 242}}, 363, 7);
    FakturaXmlPrint vKorunach(nullptr, invoice(koruny), path);
    EXPECT_EQ(shown(*vKorunach.document()), wxS("Forma úhrady: Převodem\n21%|300,00|63,00\n"));

    // A separate invoice is added so that the crown invoice above is left unchanged.
    const int eura = addInvoice({{wxS("Šroubky"), 121}, {wxS("Matky"), 242}}, 363, 8);
    toEuro(eura, 24.5);
    FakturaXmlPrint vEurech(nullptr, invoice(eura), path);
    // At 24.5: 300 × 24,5 = 7 350,00 and 63 × 24,5 = 1 543,50. The rate prints with three
    // decimals, as 24,500.
    EXPECT_EQ(shown(*vEurech.document()),
              wxString(wxS("Kurz: 24,500 Kč/EUR\nForma úhrady: Převodem/Kurz 24,500\n"
                           "Sazba (kurz 24,500)|Základ (Kč)\n")) +
                  grouped("21%|7_350,00|1_543,50\n") + wxS("21%|300,00|63,00\n"));
    // A rate of the central bank for a hundred units, per unit.
    toEuro(eura, 0.16123);
    FakturaXmlPrint maly(nullptr, invoice(eura), path);
    // Only the first line is checked, which shows that a small rate keeps all five of its decimals
    // rather than being cut to three.
    EXPECT_TRUE(shown(*maly.document()).StartsWith(wxS("Kurz: 0,16123 Kč/EUR\n")));

    // The sample print fills the rate as 25,000 with the crown as currency. It repeats the crown
    // row for the sample rates 21% and 15% on a base of 2 500: 2 500 × 0,21 = 525 and 2 500 × 0,15
    // = 375.
    TemplatePrint sample(nullptr, wxS("Šablona"), doc);
    const wxString vzor = shown(*sample.document());
    EXPECT_TRUE(vzor.Contains(wxS("Kurz: 25,000 Kč/Kč"))) << vzor;
    EXPECT_TRUE(vzor.Contains(grouped("21%|2_500,00|525,00\n15%|2_500,00|375,00"))) << vzor;
}

TEST_F(TemplatePrintsTest, SampleTextsGetSampleInvoiceAndRealFirm) {
    // An empty template is enough here, since parseLine only substitutes keywords in the text it
    // is given.
    TemplatePrint print(nullptr, wxS("Šablona"), Document());
    EXPECT_EQ(print.parseLine(wxS("Faktura - daňový doklad č. {faktura-cislo}")),
              wxS("Faktura - daňový doklad č. FV0001"));
    // The firm's fields come from the test's real firm, while the contact name comes from the
    // sample invoice.
    EXPECT_EQ(print.parseLine(wxS("{firma-psc} {firma-misto}, {kontakt-nazev}")),
              wxS("11000 Praha, RuZe s.r.o"));
    // The sample's dates follow the program's clock.
    kwClock::pin(wxDateTime(2, wxDateTime::Mar, 2021, 9, 0));
    // Built without a time, so that FormatDate gives the same date string as the pinned clock.
    const wxDateTime today(2, wxDateTime::Mar, 2021);
    EXPECT_EQ(print.parseLine(wxS("{faktura-vystaveni} {faktura-duzp}")),
              today.FormatDate() + " " + today.FormatDate());
    // The due date is the pinned day plus the number of days the model holds for the current year.
    EXPECT_EQ(print.parseLine(wxS("{faktura-splatnost}")),
              (today + wxDateSpan::Days(model->getSplatnost(model->currentRok()))).FormatDate());
    // Unknown, misspelt and line keywords print as written.
    EXPECT_EQ(print.parseLine(wxS("{Faktura-cislo} {faktura-cislo {polozka-popis}")),
              wxS("{Faktura-cislo} {faktura-cislo {polozka-popis}"));
}

// Payer: three sample lines of 100,00 at 21, 15 and 0, and one DPH row per rate, with VAT of
// 21,00, 15,00 and 0,00.
TEST_F(TemplatePrintsTest, SamplePrintRepeatsRowsByTheFirmsVatStatus) {
    setPlatce(true);
    {
        // The block only keeps this print's name apart from the non-payer print below.
        TemplatePrint print(nullptr, wxS("Šablona"), itemTemplate());
        EXPECT_EQ(rowTexts(*print.document()),
                  (std::vector<wxString>{wxS("Položka č.1|100,00|21"), wxS("Položka č.2|100,00|15"),
                                         wxS("Položka č.3|100,00|0"), wxS("21%|100,00|21,00"),
                                         wxS("15%|100,00|15,00"), wxS("0%|100,00|0,00")}));
    }
    // Non-payer: the unit price includes VAT (121,00, 115,00, 100,00), and the DPH row is left
    // with its keywords unfilled instead of repeating.
    setPlatce(false);
    TemplatePrint print(nullptr, wxS("Šablona"), itemTemplate());
    EXPECT_EQ(rowTexts(*print.document()),
              (std::vector<wxString>{wxS("Položka č.1|121,00|21"), wxS("Položka č.2|115,00|15"),
                                     wxS("Položka č.3|100,00|0"),
                                     wxS("{dph-sazba}|{dph-zaklad}|{dph-dph}")}));
}

// An anchored vertical line in the item section, which the layout should stretch over the rows it
// stands beside.
TEST_F(TemplatePrintsTest, SampleLayoutFitsAnchoredLinesToTheirSection) {
    setPlatce(true);
    Document doc = itemTemplate();
    LineElement anchored(1, wxPoint(100, 40), wxPoint(100, 90), LineStyle::plain());
    anchored.setSection(DOCSECTION_POLOZKY);
    anchored.setAnchor(true);
    doc.addElement(anchored);
    doc.setHeaderCenterText(wxS("Hlavička"));
    TemplatePrint print(nullptr, wxS("Šablona"), doc);
    const kwElementsArray items = print.document()->elementsBySection(DOCSECTION_POLOZKY);
    // Starting values no element can reach, so the first row sets both bounds. The line itself is
    // kept out of the bounds it is measured against.
    int rowsTop = 1000, rowsBottom = 0;
    LineElement* line = nullptr;
    for (const auto& element : items) {
        if (element->elementType() == ELEMENT_LINE) {
            line = static_cast<LineElement*>(element.get());
            continue;
        }
        rowsTop = std::min(rowsTop, element->posY());
        rowsBottom = std::max(rowsBottom, element->posY() + element->height(false));
    }
    ASSERT_NE(line, nullptr);
    // Section 3 follows the empty sections 0 to 2 right at the top margin.
    EXPECT_EQ(rowsTop, doc.marginTop());
    // The line's template ends, 40 and 90, are replaced by the top and bottom of the three
    // repeated item rows.
    EXPECT_EQ(line->start().y, rowsTop);
    EXPECT_EQ(line->end().y, rowsBottom);
    // The header text is taken over from the template document unchanged.
    EXPECT_EQ(print.headerCenterText(), wxS("Hlavička"));
}

// Two invoice lines at one rate: the item row repeats twice and the DPH row once.
TEST_F(TemplatePrintsTest, RepeatedRowsStackUnderTheTemplateRow) {
    setPlatce(true);
    const int id = addInvoice({{wxS("Šroubky"), 121}, {wxS("Matky"), 242}}, 363);
    FakturaXmlPrint print(nullptr, invoice(id), writeTemplate(itemTemplate(), "rows.xml"));
    ASSERT_TRUE(print.isReady());
    std::vector<int> ys;
    for (const auto& element : print.document()->elementsBySection(DOCSECTION_POLOZKY))
        ys.push_back(element->posY());
    // Exactly two elements in the section means the template row itself does not stay beside its
    // copies.
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_GT(ys[1], ys[0]);
    EXPECT_EQ(rowTexts(*print.document()),
              (std::vector<wxString>{wxS("Šroubky|100,00|21"), wxS("Matky|200,00|21"),
                                     wxS("21%|300,00|63,00")}));
}

// What grows when filled pushes down what stands beneath it in its section and shares part
// of its width, by what it takes past the room the template gave it; what stands beneath
// that moves with it, gaps kept; what stands beside it, what the template itself lays over
// a picture of a file, and lines and rectangles stay. The sections after it follow.
TEST_F(TemplatePrintsTest, WhatStandsBeneathAGrownElementMovesDown) {
    // A 120 × 40 logo for the firm, so that the logo image has a real height once filled.
    setPlatce(true);
    Firma firma = model->firma();
    firma.setLogo(writePicture(dir() + "/logo.png", 120, 40));
    ASSERT_TRUE(model->setFirma(firma));
    const int id = addInvoice({{wxS("Šroubky"), 121}, {wxS("Matky"), 242}}, 363);

    Document doc;
    // Adds a left-aligned text 40 wide at the given place and section.
    auto text = [&](const wxString& value, int x, int y, DOCSECTION section) {
        TextElement element(1, value, wxPoint(x, y), 40, wxTEXT_ALIGNMENT_LEFT);
        element.setSection(section);
        doc.addElement(element);
    };
    // The customer's name in a column too narrow for it: one line written, two filled.
    wxArrayString name;
    name.Add(wxS("{kontakt-nazev}"));
    // The paragraph is only 20 wide at x 110. The texts at x 110 beneath it share its column and
    // are pushed down; "Vedle" at x 10 is beside it and stays put.
    TextParagraphElement paragraph(1, name, wxPoint(110, 0), 20, wxTEXT_ALIGNMENT_LEFT);
    paragraph.setSection(DOCSECTION_HLAVICKA2);
    doc.addElement(paragraph);
    text(wxS("IČ: {kontakt-ic}"), 110, 3, DOCSECTION_HLAVICKA2);
    // DIČ stands 17 below IČ in the template, a gap that is kept when IČ moves.
    text(wxS("DIČ: {kontakt-dic}"), 110, 20, DOCSECTION_HLAVICKA2);
    text(wxS("Vedle"), 10, 3, DOCSECTION_HLAVICKA2);
    // A text the template lays over a picture of a file.
    ImageElement file(1, writePicture(dir() + "/obrazek.png", 80, 80), wxPoint(60, 30), 40,
                      wxTEXT_ALIGNMENT_LEFT);
    file.setSection(DOCSECTION_HLAVICKA2);
    doc.addElement(file);
    text(wxS("Přes obrázek"), 60, 35, DOCSECTION_HLAVICKA2);
    // The firm's logo, which the template holds without height, with texts beneath it.
    ImageElement logo(1, kwLogoKeyword, wxPoint(10, 40), 40, wxTEXT_ALIGNMENT_LEFT);
    logo.setSection(DOCSECTION_HLAVICKA2);
    doc.addElement(logo);
    text(wxS("Pod logem"), 10, 41, DOCSECTION_HLAVICKA2);
    text(wxS("Níže"), 10, 60, DOCSECTION_HLAVICKA2);
    // The rule at y 4 and the frame at y 2 cross the growing paragraph, yet both stay where the
    // template put them.
    LineElement rule(1, wxPoint(10, 4), wxPoint(200, 4), LineStyle::plain());
    rule.setSection(DOCSECTION_HLAVICKA2);
    doc.addElement(rule);
    RectangleElement frame(1, wxPoint(105, 2), wxSize(50, 10), LineStyle::plain(), 0);
    frame.setSection(DOCSECTION_HLAVICKA2);
    doc.addElement(frame);
    // At y 0 of the next section, so its place shows where that section begins.
    text(wxS("Další oddíl"), 10, 0, DOCSECTION_HLAVICKA3);
    // The item row repeats for the two lines; the text under it moves below both.
    doc.addElement(row(cells({L"{polozka-popis}"}), 0, DOCSECTION_POLOZKY));
    // At y 6 of the item section, below the single template row that grows into two.
    text(wxS("Děkujeme"), 10, 6, DOCSECTION_POLOZKY);

    FakturaXmlPrint print(nullptr, invoice(id), writeTemplate(doc, "roste.xml"));
    ASSERT_TRUE(print.isReady());
    // The printed elements are keyed by their filled text, so each key used below must be unique.
    // Image slot 1 is the logo and slot 0 the file picture.
    std::map<wxString, Element*> printed;
    Element* image[2] = {};
    for (const auto& element : print.document()->elements()) {
        if (auto* t = dynamic_cast<TextElement*>(element.get())) printed[t->value()] = t;
        if (auto* p = dynamic_cast<TextParagraphElement*>(element.get()))
            printed[p->value()[0]] = p;
        if (auto* r = dynamic_cast<TableRowElement*>(element.get())) printed[r->cellValue(0)] = r;
        if (auto* i = dynamic_cast<ImageElement*>(element.get()))
            image[i->path() == kwLogoKeyword] = i;
        if (auto* l = dynamic_cast<LineElement*>(element.get())) printed["rule"] = l;
        if (auto* r = dynamic_cast<RectangleElement*>(element.get())) printed["frame"] = r;
    }
    // Every key is checked before the lambdas below look it up with operator[], which would
    // otherwise add a null entry.
    for (const char* key :
         {"Odběratel s.r.o.", "IČ: 87654321", "DIČ: CZ87654321", "Vedle", "Přes obrázek",
          "Pod logem", "Níže", "Další oddíl", "Šroubky", "Matky", "Děkujeme", "rule", "frame"})
        ASSERT_TRUE(printed.count(wxString::FromUTF8(key))) << key;
    ASSERT_TRUE(image[0] && image[1]);
    auto y = [&](const char* key) { return printed[wxString::FromUTF8(key)]->posY(); };
    auto bottom = [&](const char* key) {
        return y(key) + printed[wxString::FromUTF8(key)]->height(false);
    };
    // Section 1 starts 5 mm above the top margin, under the empty section 0.
    const int top = doc.marginTop() - 5;
    // A single line is not taller than 3, so a greater height shows the name wrapped.
    ASSERT_GT(bottom("Odběratel s.r.o.") - y("Odběratel s.r.o."), 3) << "the name takes two lines";
    EXPECT_EQ(y("Odběratel s.r.o."), top);
    // IČ at template y 3 moves to the paragraph's bottom, which means it moves by what the
    // paragraph grew past its room.
    EXPECT_EQ(y("IČ: 87654321"), bottom("Odběratel s.r.o."));
    EXPECT_EQ(y("DIČ: CZ87654321") - y("IČ: 87654321"), 17);
    EXPECT_EQ(y("Vedle"), top + 3);
    EXPECT_EQ(image[0]->posY(), top + 30);
    EXPECT_EQ(y("Přes obrázek"), top + 35);
    EXPECT_EQ(image[1]->posY(), top + 40);
    // The logo has no template height, so "Pod logem" ends up at the logo's filled bottom rather
    // than at top + 41.
    EXPECT_EQ(y("Pod logem"), top + 40 + image[1]->height(false));
    EXPECT_EQ(y("Níže") - y("Pod logem"), 19);
    const auto* line = static_cast<LineElement*>(printed["rule"]);
    EXPECT_EQ(line->start().y, top + 4);
    EXPECT_EQ(line->end().y, top + 4);
    EXPECT_EQ(static_cast<RectangleElement*>(printed["frame"])->start().y, top + 2);
    // "Další oddíl" stands at y 0 of its section, so that section starts exactly where "Níže", the
    // lowest element of the section before, now ends.
    EXPECT_EQ(y("Další oddíl"), bottom("Níže"));
    EXPECT_EQ(y("Matky"), bottom("Šroubky"));
    // The two repeated rows stack, and "Děkujeme" lands at the bottom of the second one.
    EXPECT_EQ(y("Děkujeme"), bottom("Matky"));

    // The sample print moves them alike, from its own top.
    TemplatePrint sample(nullptr, wxS("Šablona"), doc);
    // Zero stays if an element is not found, which would then fail the comparisons below.
    int pod = 0, obrazek = 0, logoBottom = 0;
    for (const auto& element : sample.document()->elements()) {
        if (auto* t = dynamic_cast<TextElement*>(element.get());
            t && t->value() == wxS("Pod logem"))
            pod = t->posY();
        if (auto* i = dynamic_cast<ImageElement*>(element.get()); i && i->path() == kwLogoKeyword)
            logoBottom = i->posY() + i->height(false);
        if (auto* t = dynamic_cast<TextElement*>(element.get());
            t && t->value() == wxS("Přes obrázek"))
            obrazek = t->posY();
    }
    EXPECT_EQ(pod, logoBottom);
    // In the sample this section starts at the top margin itself, whereas in the invoice print it
    // starts 5 above it.
    EXPECT_EQ(obrazek, doc.marginTop() + 35);
}

TEST_F(TemplatePrintsTest, DefaultTemplatesPrintTheInvoiceToPdf) {
    // Each pass changes the firm's VAT status and adds its own invoice, using a different third
    // argument.
    for (bool platce : {true, false}) {
        SCOPED_TRACE(platce ? "payer" : "non-payer");
        setPlatce(platce);
        const int id =
            addInvoice({{wxS("Šroubky"), 121}, {wxS("Matky"), 242}}, 363, platce ? 7 : 8);
        const wxString path = writeTemplate(
            platce ? kwDefaultTemplates::platce() : kwDefaultTemplates::neplatce(), "default.xml");
        FakturaXmlPrint print(nullptr, invoice(id), path);
        // The title given here is what the heading is expected to show below.
        const wxString pdf =
            print.CreatePDF(platce ? "platce" : "neplatce", "Faktura č. FV2026/7", false);
        ASSERT_FALSE(pdf.IsEmpty());
        EXPECT_EQ(pdfPages(pdf), 1);
        // pdftotext may end a line where the two columns of the page meet.
        wxString text = pdfText(pdf);
        text.Replace("\n", " ");
        // The phrases are checked as substrings of the flattened text, so a phrase must not be
        // split across the two columns.
        for (const wchar_t* expected :
             {L"Faktura - daňový doklad č. FV2026/7", L"Test", L"Dlouhá 5", L"11000 Praha",
              L"Odběratel s.r.o.", L"Krátká 7", L"IČ: 87654321", L"Šroubky", L"Matky",
              L"CELKEM K ÚHRADĚ: 363,00 Kč", L"Převodem", L"123456789/0100",
              L"Variabilní symbol: 2026000007", L"QR Platba", L"razítko, podpis"})
            EXPECT_TRUE(text.Contains(expected)) << wxString(expected).utf8_string() << "\n"
                                                 << text.utf8_string();
        // Only the payer template prints the VAT recap and the 21% rate.
        EXPECT_EQ(text.Contains(wxS("Rekapitulace DPH")), platce);
        EXPECT_EQ(text.Contains(wxS("21%")), platce);
        // Any '{' left in the text means some keyword was not substituted.
        EXPECT_FALSE(text.Contains(wxS("{"))) << text.utf8_string();
    }
}

TEST_F(TemplatePrintsTest, DefaultTemplatesShowWhatTheBuiltInInvoiceShows) {
    // All four combinations of VAT status and currency. Each one adds its own invoice, with a
    // third argument of 7 or 8 raised by 2 for euro.
    for (bool platce : {true, false})
        for (bool euro : {false, true}) {
            SCOPED_TRACE(platce ? "payer" : "non-payer");
            SCOPED_TRACE(euro ? "euro" : "crowns");
            setPlatce(platce);
            const int id = addInvoice({{wxS("Šroubky M8"), 121}, {wxS("Matky M8"), 242}}, 363,
                                      (platce ? 7 : 8) + (euro ? 2 : 0));
            if (euro) toEuro(id, 25.125);
            std::unique_ptr<DocumentPrint> builtIn;
            if (platce)
                builtIn = std::make_unique<FakturaPlatcePrint>(nullptr, invoice(id));
            else
                builtIn = std::make_unique<FakturaNeplatcePrint>(nullptr, invoice(id));
            // The print built into the program, for comparison with the default template filled
            // for the same invoice.
            const wxString builtInText = pdfText(builtIn->CreatePDF("vestavena", "Faktura", false));
            FakturaXmlPrint print(nullptr, invoice(id),
                                  writeTemplate(platce ? kwDefaultTemplates::platce()
                                                       : kwDefaultTemplates::neplatce(),
                                                "default.xml"));
            const wxString templateText = pdfText(print.CreatePDF("sablona", "Faktura", false));
            // The same words, whatever the order the two layouts put them in; the template
            // also labels the empty specific symbol.
            const std::multiset<wxString> builtInWords = words(builtInText);
            std::multiset<wxString> templateWords = words(templateText);
            // erase by key removes every copy, so expecting 1 proves "Specifický" occurs exactly
            // once. "symbol:" also ends other labels, so only one copy of it is removed through
            // the iterator.
            ASSERT_EQ(templateWords.erase(wxS("Specifický")), 1u);
            const auto symbol = templateWords.find(wxS("symbol:"));
            ASSERT_NE(symbol, templateWords.end());
            templateWords.erase(symbol);
            EXPECT_EQ(templateWords, builtInWords);
            // Both item names keep their "M8", so the word occurs exactly twice.
            EXPECT_TRUE(builtInWords.count(wxS("M8")) == 2);
            // In euro a payer's document also gives its rate and the VAT in crowns: 300 x 25,125
            // = 7 537,50 and 63 x 25,125 = 1 582,875.
            for (const wchar_t* word : {L"25,125", L"537,50", L"582,88"})
                EXPECT_EQ(builtInWords.count(word) == 1, platce && euro) << wxString(word);
        }
}

// The template files the program ships are the templates it builds, byte for byte: what
// measures their texts (the rows' and paragraphs' places follow from it) measures them as
// when the files were written.
TEST_F(TemplatePrintsTest, ShippedDefaultTemplatesAreTheBuiltOnes) {
    // Both files are read as UTF-8 and compared whole, so any change in the layout code that moves
    // a place or an attribute fails here.
    for (bool platce : {true, false}) {
        SCOPED_TRACE(platce ? "payer" : "non-payer");
        wxString shipped, built;
        // shippedPath gives the file the program ships for the given VAT status; a missing or
        // unreadable file fails the read.
        ASSERT_TRUE(wxFFile(kwDefaultTemplates::shippedPath(platce)).ReadAll(&shipped, wxConvUTF8));
        const wxString path = writeTemplate(
            platce ? kwDefaultTemplates::platce() : kwDefaultTemplates::neplatce(), "built.xml");
        ASSERT_TRUE(wxFFile(path).ReadAll(&built, wxConvUTF8));
        EXPECT_FALSE(shipped.IsEmpty());
        EXPECT_EQ(built, shipped);
    }
}

TEST_F(TemplatePrintsTest, ShippedDefaultTemplatesPrintAsTheBuiltOnes) {
    // One line of 121, in crowns and in euro, for each VAT status.
    for (bool platce : {true, false})
        for (bool euro : {false, true}) {
            SCOPED_TRACE(platce ? "payer" : "non-payer");
            SCOPED_TRACE(euro ? "euro" : "crowns");
            setPlatce(platce);
            const int id =
                addInvoice({{wxS("Šroubky"), 121}}, 121, (platce ? 7 : 8) + (euro ? 2 : 0));
            if (euro) toEuro(id, 25.125);
            const wxString shipped = kwDefaultTemplates::shippedPath(platce);
            ASSERT_TRUE(wxFileExists(shipped)) << shipped.utf8_string();
            const wxString built = writeTemplate(platce ? kwDefaultTemplates::platce()
                                                        : kwDefaultTemplates::neplatce(),
                                                 "built.xml");
            // Both prints get the same invoice, so any difference in their PDF text comes from the
            // templates alone.
            FakturaXmlPrint fromShipped(nullptr, invoice(id), shipped);
            FakturaXmlPrint fromBuilt(nullptr, invoice(id), built);
            ASSERT_TRUE(fromShipped.isReady());
            const wxString text = pdfText(fromShipped.CreatePDF("shipped", "Faktura", false));
            EXPECT_EQ(text, pdfText(fromBuilt.CreatePDF("built", "Faktura", false)));
            // The rate text shows only in the payer's euro print, and only there is the comparison
            // above more than a crown layout.
            EXPECT_EQ(text.Contains(wxS("25,125 Kč/EUR")), platce && euro) << text;
        }
}

// The default templates print on A4 as the built-in invoice does: every element of the page
// inside the frame, the heading under its top line and the signature above its bottom line.
TEST_F(TemplatePrintsTest, DefaultTemplatesPrintEveryElementInsideTheirFrame) {
    // Each combination is checked both for the shipped file and for the file just built.
    for (bool platce : {true, false})
        for (bool euro : {false, true}) {
            SCOPED_TRACE(euro ? "euro" : "crowns");
            setPlatce(platce);
            const int id =
                addInvoice({{wxS("Šroubky"), 121}}, 121, (platce ? 7 : 8) + (euro ? 2 : 0));
            if (euro) toEuro(id, 25.125);
            const wxString built = writeTemplate(platce ? kwDefaultTemplates::platce()
                                                        : kwDefaultTemplates::neplatce(),
                                                 "built.xml");
            for (const wxString& path : {kwDefaultTemplates::shippedPath(platce), built}) {
                SCOPED_TRACE((platce ? "payer " : "non-payer ") + path.utf8_string());
                FakturaXmlPrint print(nullptr, invoice(id), path);
                ASSERT_TRUE(print.isReady());
                // The frame: the thick lines of the page, as the built-in invoice draws them.
                int top = 1000, bottom = 0;
                for (const auto& element : print.document()->elementsBySection(DOCSECTION_ZADNA)) {
                    if (element->elementType() != ELEMENT_LINE) continue;
                    const auto* line = static_cast<LineElement*>(element.get());
                    top = std::min({top, line->start().y, line->end().y});
                    bottom = std::max({bottom, line->start().y, line->end().y});
                }
                ASSERT_LT(top, bottom);
                // 277 is the lowest point the built-in invoice's frame reaches.
                EXPECT_LE(bottom, 277) << "no lower than the built-in invoice's frame reaches";
                int texts = 0;
                // Only page 1 is checked, and the frame's own elements are skipped.
                for (const auto& element : print.document()->elementsByPage(1)) {
                    if (element->section() == DOCSECTION_ZADNA) continue;
                    int from = element->posY();
                    int to = from + element->height(false);
                    if (element->elementType() == ELEMENT_LINE) {
                        const auto* line = static_cast<LineElement*>(element.get());
                        // For a line, its two ends are used instead of its y and height.
                        from = std::min(line->start().y, line->end().y);
                        to = std::max(line->start().y, line->end().y);
                    }
                    // Texts are counted and traced by their value, so a failure names the text
                    // that lies outside the frame.
                    if (element->elementType() == ELEMENT_TEXT) {
                        ++texts;
                        SCOPED_TRACE(
                            static_cast<TextElement*>(element.get())->value().utf8_string());
                        EXPECT_GE(from, top);
                        EXPECT_LE(to, bottom);
                        continue;
                    }
                    EXPECT_GE(from, top) << "element of kind " << element->elementType();
                    EXPECT_LE(to, bottom) << "element of kind " << element->elementType();
                }
                // More than three texts shows that the page was really filled and that the checks
                // above were not run on an empty page.
                EXPECT_GT(texts, 3);
            }
            // The payer's page 1 is rendered at 80 dpi into RODO_ARTEFACTS_DIR, with a name that
            // ends in -euro for the euro invoice.
            if (platce) {
                // Kept for a person to look at.
                const wxString pdf =
                    FakturaXmlPrint(nullptr, invoice(id), kwDefaultTemplates::shippedPath(true))
                        .CreatePDF("sablona-ramecek", "Faktura", false);
                wxFileName::Mkdir(RODO_ARTEFACTS_DIR, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
                runTool(("pdftoppm -f 1 -l 1 -r 80 -singlefile -png '" + pdf + "' '" +
                         wxString(RODO_ARTEFACTS_DIR) + "/faktura-sablona-platce" +
                         (euro ? "-euro" : "") + "'")
                            .utf8_string());
            }
        }
}

// 0.1 + 0.2 is not exactly 0.3 as a double, yet it must print as 0.30. A million must print in
// full with two decimals.
TEST_F(TemplatePrintsTest, QrAmountIsTheTwoDecimalPaymentAmount) {
    struct Case {
        double celkem;
        const char* amount;
    } cases[] = {{1000000, "*AM:1000000.00*"}, {1234.5, "*AM:1234.50*"}, {0.1 + 0.2, "*AM:0.30*"}};
    // Each case adds an invoice without lines for its total; the third argument goes 11, 12, 13.
    int id = 10;
    for (const Case& c : cases) {
        addInvoice({}, c.celkem, ++id);
        // An empty template is enough, since qrtext is read from the print object itself.
        FakturaXmlPrint print(nullptr, invoice(id), writeTemplate(Document(), "empty.xml"));
        const wxString qr = print.qrtext();
        EXPECT_TRUE(qr.Contains(c.amount)) << qr.utf8_string();
        // The text around the amount is fixed for these invoices, and only the amount between them
        // changes.
        EXPECT_TRUE(qr.StartsWith(wxS("SPD*1.0*ACC:CZ6508000000192000145399*AM:")));
        EXPECT_TRUE(qr.EndsWith(wxS("*CC:CZK*DT:20260329*X-VS:2026000007*X-KS:0308")))
            << qr.utf8_string();
    }
}

TEST_F(TemplatePrintsTest, QrImagePrintsOnlyForABankPayment) {
    Document doc;
    // A QR image element in DOCSECTION_PATICKA1 placed by its sample text.
    ImageElement qr(1, kwSampleQrText, wxPoint(12, 2));
    qr.setSection(DOCSECTION_PATICKA1);
    doc.addElement(qr);
    const wxString path = writeTemplate(doc, "qr.xml");
    const int id = addInvoice({}, 500);
    // Builds a new print on each call, so it sees the invoice as stored at that moment. It returns
    // an empty string when the section holds no element.
    auto images = [&]() {
        FakturaXmlPrint print(nullptr, invoice(id), path);
        kwElementsArray result = print.document()->elementsBySection(DOCSECTION_PATICKA1);
        return result.empty() ? wxString()
                              : static_cast<ImageElement*>(result[0].get())->qrcodetxt();
    };
    EXPECT_TRUE(images().Contains(wxS("*AM:500.00*")));
    Faktura hotove = invoice(id);
    // After the payment kind is set to 1 and stored, the print keeps no element in the section at
    // all.
    hotove.setUhradaid(1);
    ASSERT_TRUE(model->editFaktura(hotove));
    EXPECT_TRUE(images().IsEmpty());
}

TEST_F(TemplatePrintsTest, LinesThatDoNotFitGoOnTheNextPage) {
    setPlatce(true);
    std::vector<std::pair<wxString, double>> lines;
    // Two-digit numbers keep the names distinct and stop one name from containing another:
    // "Položka 1" would also match "Položka 10".
    for (int i = 1; i <= 70; ++i)
        lines.push_back({wxString::Format(wxS("Položka %02d"), i), 121});
    // Seventy lines of 121 each, so the total is 70 × 121 = 8 470.
    const int id = addInvoice(lines, 70 * 121);
    FakturaXmlPrint print(nullptr, invoice(id),
                          writeTemplate(kwDefaultTemplates::platce(), "long.xml"));
    const wxString pdf = print.CreatePDF("dlouha", "Faktura", false);
    ASSERT_FALSE(pdf.IsEmpty());
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 2);
    const wxString all = pdfText(pdf);
    for (int i = 1; i <= 70; ++i)
        EXPECT_TRUE(all.Contains(wxString::Format(wxS("Položka %02d"), i))) << i;
    // The totals and the footer follow the last line; nothing lies below a page's
    // printable area.
    EXPECT_TRUE(pdfText(pdf, pages).Contains(wxS("CELKEM K ÚHRADĚ")));
    EXPECT_TRUE(pdfText(pdf, pages).Contains(wxS("razítko, podpis")));
    EXPECT_FALSE(pdfText(pdf, 1).Contains(wxS("CELKEM K ÚHRADĚ")));
    // 297 is the height of an A4 page. Each element's bottom must stay above the bottom margin on
    // whatever page it lands.
    for (const auto& element : print.document()->elements())
        EXPECT_LE(element->posY() + element->height(false), 297 - print.document()->marginBottom())
            << element->elementType() << " on page " << element->page();
}

// The firm's logo in the template is decoded once for the whole print; a picture of the
// template past the limit is left out undecoded, the print saying which and why.
TEST_F(TemplatePrintsTest, TemplatePicturesAreDecodedOnceOrLeftOut) {
    setPlatce(true);
    const int id = addInvoice({{wxS("Šroubky"), 121}}, 121);
    Firma firma = model->firma();
    // A 400 × 150 logo, which also lets pdfimages below pick it out by its size.
    firma.setLogo(writePicture(dir() + "/logo.png", 400, 150));
    ASSERT_TRUE(model->setFirma(firma));
    const wxString huge = dir() + wxS("/obří obrázek.png");
    // An 8000 × 8000 picture, which is over the size limit.
    writeBlankPng(huge, 8000, 8000);
    // Counts decodes from this point on, so the template built below is counted too, and so is the
    // measuring of the logo it causes.
    CountPngDecodes decodes;
    // Laying the template out measures the logo too.
    Document templ = kwDefaultTemplates::platce();
    ImageElement picture(1, huge, wxPoint(120, 5), 60, wxTEXT_ALIGNMENT_LEFT);
    picture.setSection(DOCSECTION_HLAVICKA2);
    templ.addElement(picture);
    const wxString path = writeTemplate(templ, "obrazky.xml");

    // Clearing the log first keeps only this print's messages.
    TestLog::clear();
    FakturaXmlPrint print(nullptr, invoice(id), path);
    const wxString pdf = print.CreatePDF("obrazky", "Faktura", false);
    ASSERT_FALSE(pdf.IsEmpty());
    // One decode in all, for the logo. The huge picture is never decoded.
    EXPECT_EQ(decodes.count(), 1);
    EXPECT_TRUE(TestLog::contains(pictureTooLarge(huge, 8000, 8000))) << TestLog::joined();
    // The PDF holds exactly one image of 400 by 150, which means the logo appears once and the
    // huge picture is left out.
    EXPECT_EQ(runTool("pdfimages -list '" + pdf.utf8_string() + "' | grep -c ' 400   150 '"),
              "1\n");
    EXPECT_TRUE(pdfText(pdf).Contains(wxS("Šroubky")));
}

// A picture wider or taller than cairo draws left the template's whole page blank: as the
// firm's stored logo and as a picture of the template it is left out with a word why, and
// the invoice holds every text it holds without them.
TEST_F(TemplatePrintsTest, PictureLargerThanAPageDrawsIsLeftOut) {
    setPlatce(true);
    const int id = addInvoice({{wxS("Šroubky"), 121}, {wxS("Matky"), 242}}, 363);
    // The same template without either picture, printed first as the reference for both texts and
    // images.
    FakturaXmlPrint bare(nullptr, invoice(id),
                         writeTemplate(kwDefaultTemplates::platce(), "bez-obrazku.xml"));
    const wxString withoutPictures = bare.CreatePDF("bez-obrazku", "Faktura", false);
    ASSERT_TRUE(pdfText(withoutPictures).Contains(wxS("Matky")));

    const wxString logo = dir() + wxS("/široké logo.png");
    const wxString picture = dir() + wxS("/vysoký obrázek.png");
    // The logo is 40000 wide and the template picture is 40000 tall; either one alone is beyond
    // what the page can draw.
    writeBlankPng(logo, 40000, 600);
    writeBlankPng(picture, 600, 40000);
    Firma firma = model->firma();
    firma.setLogo(logo);
    ASSERT_TRUE(model->setFirma(firma));
    // The model is reopened and its data filled again before printing, so the logo reaches the
    // print from the stored firm.
    reopen();
    model->fillData();
    Document templ = kwDefaultTemplates::platce();
    ImageElement element(1, picture, wxPoint(120, 5), 60, wxTEXT_ALIGNMENT_LEFT);
    element.setSection(DOCSECTION_HLAVICKA2);
    templ.addElement(element);

    TestLog::clear();
    FakturaXmlPrint print(nullptr, invoice(id), writeTemplate(templ, "velke-obrazky.xml"));
    const wxString pdf = print.CreatePDF("velke-obrazky", "Faktura", false);
    ASSERT_FALSE(pdf.IsEmpty());
    // Both refusals come from pictureTooWide, the tall picture included. Each must end with the
    // print's note that the picture is left out.
    for (const wxString& refusal :
         {pictureTooWide(logo, 40000, 600), pictureTooWide(picture, 600, 40000)})
        EXPECT_TRUE(TestLog::contains(refusal + wxS(" Tisk jej vynechá."))) << TestLog::joined();
    // Same words and same images as the print without pictures: dropping the two pictures lost
    // nothing else.
    EXPECT_EQ(words(pdfText(pdf)), words(pdfText(withoutPictures)));
    EXPECT_EQ(pdfImages(pdf), pdfImages(withoutPictures));
}

TEST_F(TemplatePrintsTest, UnreadableTemplateStopsThePrintWithAMessage) {
    const int id = addInvoice({{wxS("Šroubky"), 121}}, 121);
    const wxString path = dir() + "/broken.xml";
    {
        wxFFile file(path, "w");
        file.Write("<rodoDocument><Elements>");
    }
    // A truncated file and a missing one must give the same message, with the path in it.
    for (const wxString& bad : {path, dir() + "/missing.xml"}) {
        FakturaXmlPrint print(nullptr, invoice(id), bad);
        EXPECT_FALSE(print.isReady());
        const wxString message =
            wxString::Format(wxS("Šablonu faktury „%s“ nelze načíst, faktura se netiskne."), bad);
        // wxTEST_DIALOG expects exactly this error box while CreatePDF runs, and CreatePDF must
        // return an empty path.
        wxTEST_DIALOG(EXPECT_TRUE(print.CreatePDF("rozbita", "Faktura", false).IsEmpty()),
                      ExpectMessage(message, wxS("Chyba"), wxICON_ERROR));
        // No PDF is left behind under the test data directory.
        EXPECT_FALSE(wxFileExists(testDataDir() + "/rozbita.pdf"));
        // A preview is refused with the same message.
        wxTEST_DIALOG(print.Preview(true), ExpectMessage(message, wxS("Chyba"), wxICON_ERROR));
    }
}

// A template of 50 MB took minutes to read and more to print: it is refused at once and
// the user hears why. One at the limit, of the shipped templates' elements or of
// paragraphs of the longest texts, reads and prints in a moment.
TEST_F(TemplatePrintsTest, TemplatesPrintInAMomentOrAreRefusedSayingWhy) {
    const int id = addInvoice({{wxS("Šroubky"), 121}}, 121);
    const wxString path = dir() + wxS("/velká.xml");
    const auto write = [&path](const std::string& text) {
        wxFFile file(path, "wb");
        ASSERT_TRUE(file.Write(text.data(), text.size()) == text.size());
    };
    // 50 << 20 = 52 428 800 bytes, well over the 256 kB limit, which the message names.
    write(templateOfSize(50u << 20, TEMPLATE_TEXT_ELEMENT));
    // Thread CPU time, so a slow or busy machine does not fail the bound by itself.
    double start = threadSeconds();
    {
        FakturaXmlPrint print(nullptr, invoice(id), path);
        EXPECT_FALSE(print.isReady());
        wxTEST_DIALOG(EXPECT_TRUE(print.CreatePDF("velka", "Faktura", false).IsEmpty()),
                      ExpectMessage(wxString::Format(wxS("Šablona „%s“ je větší než 256 kB, "
                                                         "takovou program nečte. Faktura se "
                                                         "netiskne."),
                                                     path),
                                    wxS("Chyba"), wxICON_ERROR));
    }
    // Half a second through timeLimit, so the file is turned down by its size before any parsing.
    EXPECT_LT(threadSeconds() - start, timeLimit(0.5));

    std::string lines;
    // 2048 lines of "a", exactly 4096 characters after substr, as the text of one paragraph.
    while (lines.size() < 4096)
        lines += "a\n";
    const std::string paragraph =
        "<Element Type=\"2\" Section=\"0\" X=\"10\" Y=\"6\" Width=\"95\" Alignment=\"1\" "
        "Border=\"0\" Page=\"1\"><TextStyle/><LineStyle/><Values><Value>" +
        lines.substr(0, 4096) + "</Value></Values></Element>\n";
    for (const std::string& element : {std::string(TEMPLATE_TEXT_ELEMENT), paragraph}) {
        // A template of exactly 256 kB, filled either with the shipped text element or with the
        // long paragraph, must still load and print.
        write(templateOfSize(256 * 1024, element));
        start = threadSeconds();
        FakturaXmlPrint print(nullptr, invoice(id), path);
        ASSERT_TRUE(print.isReady());
        const wxString pdf = print.CreatePDF("velka", "Faktura", false);
        ASSERT_FALSE(pdf.IsEmpty());
        EXPECT_LT(threadSeconds() - start, timeLimit(10.0));
    }
}

// A template file is written by the editor, whose fields keep every number within
// reason; one holding a number outside its range was made by hand or damaged. Such
// a file is refused as unreadable, before it could print pages without end or
// draw where no paper reaches. Each case changes one number of the shipped
// template (the first place the text occurs) or adds one element.
TEST_F(TemplatePrintsTest, NumbersOutsideTheirRangesMakeTheTemplateUnreadable) {
    setPlatce(true);
    const int id = addInvoice({{wxS("Šroubky"), 121}}, 121);
    wxString shipped;
    ASSERT_TRUE(wxFFile(kwDefaultTemplates::shippedPath(true)).ReadAll(&shipped, wxConvUTF8));
    // An element placed first in the elements list, with the given height and fillet.
    auto rectangle = [](const wxString& height, const wxString& fillet) {
        return "<Elements><Element Type=\"6\" Section=\"9\" StartX=\"10\" StartY=\"270\" "
               "Width=\"190\" Height=\"" +
               height + "\" anchor=\"0\" fillet=\"" + fillet +
               "\" Page=\"1\"><LineStyle Colour=\"black\" Width=\"1\" Style=\"100\"/></Element>";
    };
    // Shadows the file's row helper within this test. It gives a row of the given number of cells,
    // each one wide and with alignment 1.
    auto row = [](int cells) {
        wxString values, widths, alignments;
        for (int i = 0; i < cells; ++i) {
            values += "<Value>x</Value>";
            widths += "<Width>1</Width>";
            alignments += "<Alignment>1</Alignment>";
        }
        return "<Elements><Element Type=\"3\" Section=\"9\" X=\"10\" Y=\"280\" Border=\"0\" "
               "Page=\"1\"><TextStyle Font=\"8,74,90,400,0,DejaVu Sans\" FontColour=\"black\" "
               "BackColour=\"white\"/><LineStyle Colour=\"black\" Width=\"1\" Style=\"100\"/>"
               "<Values>" +
               values + "</Values><Widths>" + widths + "</Widths><Alignments>" + alignments +
               "</Alignments></Element>";
    };
    // Each case replaces the first occurrence of find, or adds an element by prefixing it to the
    // list, and states whether the file must be refused.
    const struct Case {
        const char* what;
        wxString find;
        wxString replace;
        bool refused;
    } cases[] = {
        {"as shipped", "", "", false},
        {"page 2", " Page=\"1\"", " Page=\"2\"", false},
        {"page 2000000000", " Page=\"1\"", " Page=\"2000000000\"", true},
        {"page 0", " Page=\"1\"", " Page=\"0\"", true},
        {"page -5", " Page=\"1\"", " Page=\"-5\"", true},
        {"section 99", " Section=\"9\"", " Section=\"99\"", true},
        {"section -1", " Section=\"9\"", " Section=\"-1\"", true},
        {"alignment 99", " Alignment=\"3\"", " Alignment=\"99\"", true},
        {"alignment -1", " Alignment=\"3\"", " Alignment=\"-1\"", true},
        {"left margin near INT_MAX", " Left=\"10\"", " Left=\"2147483647\"", true},
        {"negative top margin", " Top=\"15\"", " Top=\"-1\"", true},
        {"footer kind 3", "<Footer Type=\"0\"", "<Footer Type=\"3\"", true},
        {"header rule 2", " Line=\"0\"", " Line=\"2\"", true},
        {"x near INT_MAX", " X=\"10\"", " X=\"2147483647\"", true},
        {"y near INT_MIN", " Y=\"0\"", " Y=\"-2147483648\"", true},
        {"line end past a long", " EndX=\"200\"", " EndX=\"99999999999999999999\"", true},
        {"text width near INT_MAX", " Width=\"190\"", " Width=\"2147483647\"", true},
        {"image width near INT_MAX", " Width=\"95\"", " Width=\"2147483647\"", true},
        {"cell width near INT_MAX", "<Width>50</Width>", "<Width>2147483647</Width>", true},
        {"cell alignment 99", "<Alignment>1</Alignment>", "<Alignment>99</Alignment>", true},
        {"row of 100 cells", "<Elements>", row(100), false},
        {"row of 101 cells", "<Elements>", row(101), true},
        {"line width near INT_MAX", " Width=\"3\"", " Width=\"2147483647\"", true},
        {"pen style 99", " Style=\"100\"", " Style=\"99\"", true},
        {"pen style 105 (dashes the file cannot give)", " Style=\"100\"", " Style=\"105\"", true},
        {"flag 2", " anchor=\"0\"", " anchor=\"2\"", true},
        {"font of 2000000000 points", "Font=\"12,", "Font=\"2000000000,", true},
        {"font of 0 points", "Font=\"12,", "Font=\"0,", true},
        {"font family 5", ",74,90,", ",5,90,", true},
        {"font style 91", ",74,90,", ",74,91,", true},
        {"font weight 5000", ",90,700,", ",90,5000,", true},
        {"font weight 150", ",90,700,", ",90,150,", true},
        {"font weight 92, the old bold", ",90,700,", ",90,92,", false},
        {"font underline 2", ",700,0,", ",700,2,", true},
        {"colour of a fraction", "FontColour=\"black\"", "FontColour=\"rgba(10, 20, 30, 0.502)\"",
         false},
        {"colour component 300", "FontColour=\"black\"", "FontColour=\"rgb(300, 0, 0)\"", true},
        {"colour component -1", "FontColour=\"black\"", "FontColour=\"rgb(0, -1, 0)\"", true},
        {"colour alpha 7", "BackColour=\"white\"", "BackColour=\"rgba(255, 255, 255, 7)\"", true},
        {"rounded rectangle", "<Elements>", rectangle("10", "4"), false},
        {"negative fillet", "<Elements>", rectangle("10", "-3"), true},
        {"fillet 100000", "<Elements>", rectangle("10", "100000"), true},
        {"rectangle height near INT_MAX", "<Elements>", rectangle("2147483647", "0"), true},
    };
    // The built template prints once as the reference for the unchanged shipped file, and that
    // print is gone before the cases start.
    wxString builtText;
    {
        FakturaXmlPrint built(nullptr, invoice(id),
                              writeTemplate(kwDefaultTemplates::platce(), "built.xml"));
        builtText = pdfText(built.CreatePDF("built", "Faktura", false));
        ASSERT_TRUE(builtText.Contains(wxS("CELKEM K ÚHRADĚ")));
    }
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxString content = shipped;
        if (!c.find.IsEmpty()) {
            // Replace with false changes only the first occurrence. The ASSERT fails, and stops
            // the test, when the text is not in the file, so no case can pass without changing
            // anything.
            ASSERT_TRUE(content.Replace(c.find, c.replace, false));
        }
        // Numbered files and PDF names keep each case's output apart.
        const wxString path = dir() + wxString::Format("/sablona%02d.xml", ++n);
        // The temporary wxFFile is closed at the end of the statement, before the print opens the
        // file.
        ASSERT_TRUE(wxFFile(path, "w").Write(content, wxConvUTF8));
        FakturaXmlPrint print(nullptr, invoice(id), path);
        EXPECT_EQ(print.isReady(), !c.refused);
        // After a wrong isReady the case goes no further, because printing a file that should have
        // been refused could run without end.
        if (print.isReady() != !c.refused) continue; // a refused one would print, maybe for ever
        const wxString pdfName = wxString::Format("sablona%02d", n);
        if (c.refused) {
            const wxString message = wxString::Format(
                wxS("Šablonu faktury „%s“ nelze načíst, faktura se netiskne."), path);
            wxTEST_DIALOG(EXPECT_TRUE(print.CreatePDF(pdfName, "Faktura", false).IsEmpty()),
                          ExpectMessage(message, wxS("Chyba"), wxICON_ERROR));
            EXPECT_FALSE(wxFileExists(testDataDir() + "/" + pdfName + ".pdf"));
            continue;
        }
        const wxString pdf = print.CreatePDF(pdfName, "Faktura", false);
        ASSERT_FALSE(pdf.IsEmpty());
        // Only the unchanged file must match the built template's text exactly.
        if (c.find.IsEmpty()) {
            EXPECT_EQ(pdfText(pdf), builtText);
        }
        EXPECT_TRUE(pdfText(pdf).Contains(wxS("CELKEM K ÚHRADĚ")));
        // Only the case that moves elements to page 2 gives two pages. A row of 100 cells, a font
        // weight of 92, a colour with a fractional alpha and a rounded rectangle all still fit one
        // page.
        EXPECT_EQ(pdfPages(pdf), c.replace == " Page=\"2\"" ? 2 : 1);
    }
}

} // namespace
