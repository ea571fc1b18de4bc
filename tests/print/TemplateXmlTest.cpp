// The print-template file: a document written and read back, and what the
// reader does with files that are not quite templates.
#include "print/PrintTestSupport.h"
#include "support/SchemaCheck.h"

#include "kwXmlFile.h"
#include "print/Document.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"

#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/xml/xml.h>

namespace {

// Creates or truncates a file in the shared test folder, writes the content as UTF-8 and returns
// its full path. The file is closed when f goes out of scope at the return, so a reader opening
// the path sees the whole content.
wxString writeFile(const wxString& name, const wxString& content) {
    const wxString path = printTestDir() + "/" + name;
    wxFFile f(path, "w");
    f.Write(content, wxConvUTF8);
    return path;
}

// XML declaration put in front of every hand-written template below.
const char* const HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// The four parts a template root holds before its Elements, so hand-written files differ only in
// what their test is about, such as the root's name or an image path.
const char* const PARTS =
    "<Margins Left=\"1\" Top=\"2\" Bottom=\"3\" Right=\"4\"/><Header/><Footer/><TextStyle/>";

// Builds a document that uses every element kind and most settings: margins that are not the
// defaults, header texts with Czech letters and the XML-special &, < and ", a footer text and a
// bold 11-point style. Elements go in as text, paragraph, table row, logo, QR image, line and
// rectangle, and the round-trip test relies on that order when it reads them back by index 0 to 6.
Document sampleDocument() {
    Document doc;
    doc.setMarginLeft(12);
    doc.setMarginTop(14);
    doc.setMarginBottom(16);
    doc.setMarginRight(18);
    doc.setHeaderLeftText(wxS("Firma Příliš"));
    doc.setHeaderCenterText(wxS("Faktura & <daňový doklad>"));
    doc.setHeaderRightText("\"2026\"");
    doc.setHeaderLine(true);
    doc.setFooter(kwPrint::FOOTER_TEXT);
    doc.setFooterText(wxS("Děkujeme"));
    doc.setStyle(TextStyle(TextStyle::printFont(11, true), wxColour(10, 20, 30), *wxWHITE));

    // A two-line value, right alignment and an italic face whose name holds a blank, so the
    // read-back shows how newlines, alignment and the face come back.
    TextElement text(1, wxS("Odběratel:\nJan Novák"), wxPoint(15, 20), 90, wxTEXT_ALIGNMENT_RIGHT,
                     TextStyle(wxFont(wxFontInfo(9).FaceName("DejaVu Sans").Italic()), *wxRED,
                               wxColour(255, 255, 200)));
    text.setForceSpace(true);
    text.setSection(DOCSECTION_HLAVICKA2);
    doc.addElement(text);

    wxArrayString lines;
    lines.Add(wxS("Řádek 1"));
    lines.Add(wxS("Řádek 2"));
    TextParagraphElement paragraph(1, lines, wxPoint(5, 40), 60, wxTEXT_ALIGNMENT_CENTRE);
    paragraph.setBorder(true);
    paragraph.setBorderStyle(LineStyle(*wxBLUE, 2, wxPENSTYLE_DOT));
    doc.addElement(paragraph);

    wxArrayString cells;
    cells.Add("A");
    cells.Add(wxS("Částka"));
    cells.Add("C");
    wxArrayInt widths;
    widths.Add(30);
    widths.Add(40);
    wxArrayInt alignments;
    alignments.Add(wxTEXT_ALIGNMENT_RIGHT);
    // The round-trip test expects each list back at its own length, 3, 2 and 1, not padded or cut
    // to match the others.
    TableRowElement row(2, cells, wxPoint(10, 60), widths, alignments); // lists differ in length
    row.setBorder(true);
    row.setSection(DOCSECTION_POLOZKY);
    doc.addElement(row);

    doc.addElement(
        ImageElement(1, ImageElement::LOGO, wxPoint(150, 10), 45, wxTEXT_ALIGNMENT_RIGHT));
    // Built from payment text rather than a file path. The reader gives back a QR image without
    // that text.
    ImageElement qr(1, "SPD*1.0*AM:10.00", wxPoint(10, 200));
    doc.addElement(qr);

    LineElement line(1, wxPoint(10, 100), wxPoint(200, 100),
                     LineStyle(*wxBLACK, 1, wxPENSTYLE_LONG_DASH));
    // Anchor and bottom border are set and the top border is not, so the read-back can tell the
    // two borders apart.
    line.setAnchor(true);
    line.setBorderBottom(true);
    doc.addElement(line);
    RectangleElement rect(1, wxPoint(10, 110), wxSize(80, 30), LineStyle::plain(), 4);
    rect.setAnchor(true);
    rect.setSection(DOCSECTION_PATICKA1);
    doc.addElement(rect);
    return doc;
}

// Casts element i to T and records a non-fatal failure naming the index when it is not one. It
// returns the cast pointer either way.
template <class T> T* as(Document& doc, unsigned long i) {
    T* e = dynamic_cast<T*>(doc.element(i));
    EXPECT_NE(e, nullptr) << "element " << i;
    return e;
}

} // namespace

// Saves sampleDocument, reads it into a second document, and compares the document settings first
// and then each element's own fields.
TEST(TemplateXml, RoundTripGivesBackAnEqualDocument) {
    Document doc = sampleDocument();
    const wxString path = printTestDir() + "/sablona.xml";
    ASSERT_TRUE(doc.saveToXml(path));

    Document read;
    // A successful read must discard this placeholder. The count check further down passes only if
    // readFromXml replaces the elements rather than appending to them: 7, not 8.
    read.addElement(TextElement()); // replaced by the file's elements
    ASSERT_TRUE(read.readFromXml(path));
    EXPECT_EQ(read.marginLeft(), 12);
    EXPECT_EQ(read.marginTop(), 14);
    EXPECT_EQ(read.marginBottom(), 16);
    EXPECT_EQ(read.marginRight(), 18);
    EXPECT_EQ(read.headerLeftText(), doc.headerLeftText());
    EXPECT_EQ(read.headerCenterText(), doc.headerCenterText());
    EXPECT_EQ(read.headerRightText(), doc.headerRightText());
    EXPECT_TRUE(read.headerLine());
    EXPECT_EQ(read.footer(), kwPrint::FOOTER_TEXT);
    EXPECT_EQ(read.footerText(), doc.footerText());
    EXPECT_EQ(read.style().font().GetPointSize(), 11);
    EXPECT_EQ(read.style().font().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(read.style().fontColour(), wxColour(10, 20, 30));
    // ASSERT so that the indexed casts below never run past the elements that were read.
    ASSERT_EQ(read.getElementsCount(), doc.getElementsCount());

    // Kind, page and section are compared for every element; the checks after the loop go kind by
    // kind.
    for (unsigned long i = 0; i < doc.getElementsCount(); ++i) {
        EXPECT_EQ(read.element(i)->elementType(), doc.element(i)->elementType()) << i;
        EXPECT_EQ(read.element(i)->page(), doc.element(i)->page()) << i;
        EXPECT_EQ(read.element(i)->section(), doc.element(i)->section()) << i;
    }
    TextElement* text = as<TextElement>(read, 0);
    TextElement* textWas = as<TextElement>(doc, 0);
    EXPECT_EQ(text->value(), textWas->value());
    EXPECT_EQ(text->pos(), textWas->pos());
    EXPECT_EQ(text->width(), 90);
    EXPECT_EQ(text->alignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_TRUE(text->forceSpace());
    EXPECT_EQ(text->style().font().GetFaceName(), "DejaVuSans") << "blanks leave the face";
    EXPECT_EQ(text->style().font().GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(text->style().fontColour(), *wxRED);
    EXPECT_EQ(text->style().backColour(), wxColour(255, 255, 200));

    TextParagraphElement* paragraph = as<TextParagraphElement>(read, 1);
    EXPECT_EQ(paragraph->value(), as<TextParagraphElement>(doc, 1)->value());
    EXPECT_TRUE(paragraph->border());
    EXPECT_EQ(paragraph->borderStyle().lineColour(), *wxBLUE);
    EXPECT_EQ(paragraph->borderStyle().width(), 2);
    EXPECT_EQ(paragraph->borderStyle().style(), wxPENSTYLE_DOT);
    EXPECT_EQ(paragraph->alignment(), wxTEXT_ALIGNMENT_CENTRE);

    TableRowElement* row = as<TableRowElement>(read, 2);
    // The three cells, two widths and one alignment come back exactly as written.
    EXPECT_EQ(row->value().size(), 3u);
    EXPECT_EQ(row->width().size(), 2u);
    EXPECT_EQ(row->alignment().size(), 1u);
    EXPECT_EQ(row->cellValue(1), wxS("Částka"));
    EXPECT_EQ(row->cellWidth(1), 40);
    EXPECT_EQ(row->cellAlignment(0), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_TRUE(row->border());

    ImageElement* logo = as<ImageElement>(read, 3);
    EXPECT_EQ(logo->path(), ImageElement::LOGO);
    EXPECT_EQ(logo->width(), 45);
    EXPECT_FALSE(logo->isqrcode());
    ImageElement* qr = as<ImageElement>(read, 4);
    EXPECT_TRUE(qr->isqrcode());
    EXPECT_EQ(qr->path(), ImageElement::QR);
    EXPECT_EQ(qr->qrcodetxt(), wxString()) << "the payment text is not stored";

    LineElement* line = as<LineElement>(read, 5);
    EXPECT_EQ(line->end(), wxPoint(200, 100));
    EXPECT_TRUE(line->anchor());
    EXPECT_FALSE(line->borderTop());
    EXPECT_TRUE(line->borderBottom());
    EXPECT_EQ(line->lineStyle().style(), wxPENSTYLE_LONG_DASH);
    RectangleElement* rect = as<RectangleElement>(read, 6);
    EXPECT_EQ(rect->size(), wxSize(80, 30));
    EXPECT_EQ(rect->fillet(), 4);
    EXPECT_TRUE(rect->anchor());
}

// Pins the exact written form of a near-default document: two-space indentation, default margins
// of 10, empty header and footer, and the text element's attributes in a fixed order. Renaming or
// reordering an attribute fails here.
TEST(TemplateXml, WrittenTreeHasTheFiveParts) {
    Document doc;
    doc.addElement(TextElement(1, "Text", wxPoint(15, 20), 90, wxTEXT_ALIGNMENT_LEFT));
    const wxString path = printTestDir() + "/jednoducha.xml";
    ASSERT_TRUE(doc.saveToXml(path));
    wxString xml;
    wxFFile(path).ReadAll(&xml, wxConvUTF8);
    // The font attribute is matched only up to "12,", so the rest of the font description is not
    // pinned.
    EXPECT_TRUE(
        xml.Contains("<rodoDocument>\n  <Margins Left=\"10\" Top=\"10\" Bottom=\"10\" "
                     "Right=\"10\"/>\n  <Header Left=\"\" Center=\"\" Right=\"\" "
                     "Line=\"0\"/>\n  <Footer Type=\"0\" Text=\"\"/>\n  <TextStyle Font=\"12,"))
        << xml;
    EXPECT_TRUE(xml.Contains("FontColour=\"black\" BackColour=\"white\"/>")) << xml;
    // A text element given no section is written with Section 9, and its left alignment as 1.
    EXPECT_TRUE(xml.Contains("<Element Type=\"1\" Section=\"9\" Value=\"Text\" X=\"15\" Y=\"20\" "
                             "Width=\"90\" Alignment=\"1\" Page=\"1\" ForceSpace=\"0\">"))
        << xml;

    // An empty document is saved and read into one that holds a placeholder. The result must be
    // zero elements, so an empty element list still replaces what was there.
    Document none;
    ASSERT_TRUE(none.saveToXml(path));
    Document back;
    back.addElement(TextElement());
    ASSERT_TRUE(back.readFromXml(path));
    EXPECT_EQ(back.getElementsCount(), 0u);
}

TEST(TemplateXml, SavingWhereItCannotBeWrittenFailsAndKeepsTheOldFile) {
    Document doc = sampleDocument();
    // The save fails when the target folder does not exist.
    EXPECT_FALSE(doc.saveToXml("/nonexistent-folder/sablona.xml"));
    const wxString path = writeFile("stara.xml", "stara");
    const wxString blocked = printTestDir() + "/slozka.xml";
    // A directory with a subdirectory inside stands at the target path. The save must fail and
    // leave the directory and its contents in place.
    ASSERT_TRUE(wxFileName::Mkdir(blocked + "/uvnitr", 0700, wxPATH_MKDIR_FULL));
    EXPECT_FALSE(doc.saveToXml(blocked));
    EXPECT_TRUE(wxDirExists(blocked + "/uvnitr"));
    // An existing file that is not XML is overwritten, and the new template reads back with every
    // element.
    ASSERT_TRUE(doc.saveToXml(path));
    Document back;
    EXPECT_TRUE(back.readFromXml(path));
    EXPECT_EQ(back.getElementsCount(), doc.getElementsCount());
}

// Left is present but empty, Top is set, and Right and Bottom are absent.
TEST(TemplateXml, AbsentAndEmptyAttributesAndUnknownKinds) {
    const wxString path = writeFile(
        "neuplna.xml",
        wxString(HEAD) +
            "<rodoDocument><Margins Left=\"\" Top=\"7\"/><Header/><Footer/><TextStyle/><Elements>"
            "<Element Type=\"0\"/><Element Type=\"7\"/><Element Type=\"-1\"/>"
            "<Element Type=\"text\"/><Element/>"
            "<Element Type=\"1\"/>"
            "<Element Type=\"5\" EndX=\"x\"/>"
            "</Elements></rodoDocument>");
    Document doc;
    // Of the seven Element nodes only Type 1 and Type 5 are kept. Types 0, 7 and -1, a non-number
    // and a missing Type are skipped without failing the read.
    ASSERT_TRUE(doc.readFromXml(path));
    EXPECT_EQ(doc.marginLeft(), 0) << "present but empty reads as 0";
    EXPECT_EQ(doc.marginTop(), 7);
    EXPECT_EQ(doc.marginRight(), 10) << "absent takes the default";
    ASSERT_EQ(doc.getElementsCount(), 2u);
    TextElement* text = dynamic_cast<TextElement*>(doc.element(0));
    ASSERT_NE(text, nullptr);
    // Absent attributes take the element's own defaults. Its font is 8 points, against the 12
    // points written for a default document style in the five-parts test.
    EXPECT_EQ(text->value(), wxString());
    EXPECT_EQ(text->pos(), wxPoint(0, 0));
    EXPECT_EQ(text->alignment(), wxTEXT_ALIGNMENT_LEFT);
    EXPECT_EQ(text->section(), DOCSECTION_ZADNA);
    EXPECT_EQ(text->page(), 1);
    EXPECT_FALSE(text->forceSpace());
    EXPECT_EQ(text->style().font().GetPointSize(), 8);
    LineElement* line = dynamic_cast<LineElement*>(doc.element(1));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->end().x, 0) << "an unparsable number reads as 0";
    // The line has no LineStyle child and reads with a width of 1.
    EXPECT_EQ(line->lineStyle().width(), 1);
}

// Every case must fail and leave both the margin and the single element untouched, so nothing in
// the document may change before the file is known to be a template.
TEST(TemplateXml, FilesThatAreNoTemplateLeaveTheDocumentAsItWas) {
    const struct {
        const char* what;
        wxString path;
    } files[] = {
        {"missing file", printTestDir() + "/neni.xml"},
        {"malformed", writeFile("rozbita.xml", wxString(HEAD) + "<rodoDocument><Margins>")},
        {"other root", writeFile("jina.xml", wxString(HEAD) + "<RodoDocument>" + PARTS +
                                                 "<Elements/></RodoDocument>")},
        {"root missing its parts",
         writeFile("kratka.xml", wxString(HEAD) + "<rodoDocument><Margins/></rodoDocument>")},
        {"not XML at all", writeFile("text.xml", wxS("Tohle není šablona."))},
    };
    // Covers a missing file, a cut-off tree, a root differing only in letter case, a root with
    // Margins alone, and plain text. Each case gets a fresh document so one case cannot affect the
    // next.
    for (const auto& f : files) {
        Document doc;
        doc.setMarginLeft(33);
        doc.addElement(TextElement(1, "zůstane", wxPoint(1, 1), 10, wxTEXT_ALIGNMENT_LEFT));
        EXPECT_FALSE(doc.readFromXml(f.path)) << f.what;
        EXPECT_EQ(doc.getElementsCount(), 1u) << f.what;
        EXPECT_EQ(doc.marginLeft(), 33) << f.what;
    }
}

TEST(TemplateXml, ImagePathOfTheQrKeywordReadsAsQrCode) {
    const wxString path = writeFile(
        "qr.xml", wxString(HEAD) + "<rodoDocument>" + PARTS +
                      "<Elements><Element Type=\"4\" Path=\"{qr-platba}\" X=\"5\" Y=\"6\"/>"
                      "<Element Type=\"4\" Path=\"/nikde/logo.png\"/></Elements></rodoDocument>");
    Document doc;
    ASSERT_TRUE(doc.readFromXml(path));
    ASSERT_EQ(doc.getElementsCount(), 2u);
    // Both nodes are Type 4 and read as images. Only the {qr-platba} path sets the QR flag; a file
    // path does not.
    EXPECT_TRUE(static_cast<ImageElement*>(doc.element(0))->isqrcode());
    EXPECT_FALSE(static_cast<ImageElement*>(doc.element(1))->isqrcode());
    // A template naming a file that is not there prints without it.
    TestLog::clear();
    wxBitmap bitmap(100, 100);
    wxMemoryDC dc(bitmap);
    // Drawing an image whose file is missing must not stop the test; the missing path is expected
    // in the log instead.
    doc.element(1)->DrawToDC(&dc, 3.78, 0, 0);
    EXPECT_TRUE(TestLog::contains("/nikde/logo.png")) << TestLog::joined();
}

// A TextStyle reads only from a node named TextStyle. A node of another name or a null node
// returns false and keeps the earlier 8 points, not the 20 in the Font attribute.
TEST(TemplateXml, StyleNodesOfAnotherNameAreRefused) {
    TextStyle style = TextStyle::plain(8);
    wxXmlNode wrong(wxXML_ELEMENT_NODE, "LineStyle");
    wrong.AddAttribute("Font", "20,70,90,400,0,Sans");
    EXPECT_FALSE(style.fromXmlNode(&wrong));
    EXPECT_EQ(style.font().GetPointSize(), 8);
    EXPECT_FALSE(style.fromXmlNode(nullptr));

    // A correctly named node whose font string has seven comma-separated fields is still accepted.
    // The font then falls back instead of keeping the earlier 8 points or taking the 20 in the
    // string.
    wxXmlNode bad(wxXML_ELEMENT_NODE, "TextStyle");
    bad.AddAttribute("Font", "20,70,90,400,0,Face,Extra");
    EXPECT_TRUE(style.fromXmlNode(&bad));
    EXPECT_EQ(style.font().GetPointSize(), 12) << "a malformed font gives the 12-point default";
}

// A text pasted from a word processor with its line break (U+000B) is saved as a template
// that every XML reader takes; the break is a blank.
TEST(TemplateXml, ControlCharacterInATextIsSavedAsABlank) {
    Document doc;
    // \v is the U+000B break named above. The \x01 in the element value is another control
    // character, which also comes back as a blank while the newline stays.
    doc.setHeaderLeftText(wxS("Firma\vs.r.o."));
    doc.addElement(
        TextElement(1, wxS("Odběratel\x01:\nJan"), wxPoint(15, 20), 90, wxTEXT_ALIGNMENT_LEFT));
    const wxString path = printTestDir() + "/ridici-znaky.xml";
    ASSERT_TRUE(doc.saveToXml(path));
    // wellFormed checks the written file itself. A raw control character is not allowed in XML
    // 1.0, so the blanks must already be in the file, not only in what this reader gives back.
    EXPECT_TRUE(wellFormed(path));
    Document back;
    ASSERT_TRUE(back.readFromXml(path));
    EXPECT_EQ(back.headerLeftText(), wxS("Firma s.r.o."));
    ASSERT_EQ(back.getElementsCount(), 1u);
    auto* text = dynamic_cast<TextElement*>(back.element(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->value(), wxS("Odběratel :\nJan"));
}

// The program's templates are at most 71 kB. A template of 50 MB took minutes to read and
// more to print: past its limit a template is refused at once, and the user is told so;
// one at the limit, of the elements the shipped templates hold, reads in a moment.
TEST(TemplateXml, TemplatePastItsLimitIsRefusedAtOnce) {
    // Pins the limit at 262,144 bytes so the sizes in the cases and the 256 kB in the expected
    // message stay in step with it.
    ASSERT_EQ(Document::MAX_TEMPLATE_BYTES, 256 * 1024);
    const wxString path = printTestDir() + wxS("/velká šablona.xml");
    struct Case {
        size_t bytes;
        bool read;
    } cases[] = {{256 * 1024, true}, {256 * 1024 + 1, false}, {50u << 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string text = templateOfSize(c.bytes, TEMPLATE_TEXT_ELEMENT);
        // Confirms the helper built a file of exactly the case's size, so the boundary being
        // tested is the real one.
        ASSERT_EQ(text.size(), c.bytes);
        {
            // Binary mode keeps the byte count exact, and the inner scope closes the file before
            // it is read.
            wxFFile file(path, "wb");
            ASSERT_TRUE(file.Write(text.data(), text.size()) == text.size());
        }
        Document doc;
        const double start = threadSeconds();
        EXPECT_EQ(doc.readFromXml(path), c.read);
        // Measured in thread time. The bound is 2 s for a file that reads and 0.1 s for one that
        // is refused, which shows the size is checked before parsing.
        EXPECT_LT(threadSeconds() - start, timeLimit(c.read ? 2.0 : 0.1));
        // A file that reads holds more than 1,000 elements, so a read that stopped early fails
        // here. A refused one leaves the new document at or below that.
        EXPECT_EQ(doc.getElementsCount() > 1000, c.read);
        // tooLarge gives the message for the user: empty when the file is within the limit,
        // otherwise a sentence naming the path. The path here holds a blank and an accented
        // letter.
        EXPECT_EQ(Document::tooLarge(path),
                  c.read ? wxString()
                         : wxString::Format(wxS("Šablona „%s“ je větší než 256 kB, takovou "
                                                "program nečte."),
                                            path));
    }
}

// What the reader refuses is never written: a template that would be larger than the
// reader's limit is not saved, and the file it would have replaced stays.
TEST(TemplateXml, TemplatePastItsLimitIsNeverWritten) {
    const wxString path = printTestDir() + wxS("/rostouci.xml");
    Document doc;
    doc.addElement(TextElement(1, wxS("Dodavatel"), wxPoint(15, 20), 90, wxTEXT_ALIGNMENT_LEFT));
    // The first save is small, and its size is recorded as the starting point.
    ASSERT_TRUE(doc.saveToXml(path));
    EXPECT_EQ(doc.tooLargeToSave(), wxString());
    const wxULongLong saved = wxFileName::GetSize(path);
    // Adds 100 elements at a time and saves after each batch, each save required to succeed, until
    // the file passes 9/10 of the limit. In integer arithmetic that is 262,144 * 9 / 10 = 235,929
    // bytes.
    while (wxFileName::GetSize(path) <= Document::MAX_TEMPLATE_BYTES * 9 / 10) {
        for (int i = 0; i < 100; ++i)
            doc.addElement(TextElement(1, wxS("Položka s popisem"), wxPoint(15, 20), 90,
                                       wxTEXT_ALIGNMENT_LEFT));
        ASSERT_TRUE(doc.saveToXml(path));
    }
    // Up to the limit every save reads back.
    Document back;
    EXPECT_TRUE(back.readFromXml(path));
    EXPECT_EQ(back.getElementsCount(), doc.getElementsCount());
    const wxULongLong atLimit = wxFileName::GetSize(path);
    EXPECT_GT(atLimit, saved);
    // Three hundred more elements push the document past the limit. tooLargeToSave must now name
    // the problem, and saveToXml must refuse without touching the file, whose size stays atLimit.
    for (int i = 0; i < 300; ++i)
        doc.addElement(
            TextElement(1, wxS("Položka s popisem"), wxPoint(15, 20), 90, wxTEXT_ALIGNMENT_LEFT));
    EXPECT_EQ(doc.tooLargeToSave(),
              wxS("Šablona by byla větší než 256 kB, takovou program nečte. Uberte z ní prvky."));
    EXPECT_FALSE(doc.saveToXml(path));
    EXPECT_EQ(wxFileName::GetSize(path), atLimit);
    // The kept file still reads, so a refused save leaves no partial file behind.
    EXPECT_TRUE(back.readFromXml(path));
}

// Nor is a text the reader would refuse: a paragraph's line and a table cell are each the
// text of a node, and one taking a byte more than kwXmlFile::MAX_TEXT in the file keeps the
// template from being written, the old file staying and tooLargeToSave naming the text; at
// the limit each is written and read back whole. A text element's value stands in its tag,
// which the reader takes far longer, so a template made before the one limit still saves.
TEST(TemplateXml, TextPastTheReadersLimitIsNeverWritten) {
    const wxString path = printTestDir() + wxS("/texty.xml");
    // 455 times "&" and "<" (nine bytes) and a letter: 4,096 bytes.
    wxString limit;
    for (int i = 0; i < 455; ++i)
        limit += "&<";
    limit += "a";
    // Confirms that the built text, counted as it stands in the file, is exactly
    // kwXmlFile::MAX_TEXT bytes.
    ASSERT_EQ(kwXmlFile::textBytes(limit), kwXmlFile::MAX_TEXT);
    const wxString past = limit + wxS("č"); // two bytes more
    wxArrayString lines;
    lines.Add(wxS("Platební podmínky:"));
    // The paragraph's second line and the row's second cell are each exactly at the limit. The
    // document must save and read back with both whole.
    lines.Add(limit);
    wxArrayString cells;
    cells.Add(wxS("{polozka-popis}"));
    cells.Add(limit);
    wxArrayInt widths, alignments;
    for (int i = 0; i < 2; ++i) {
        widths.Add(50);
        alignments.Add(wxTEXT_ALIGNMENT_LEFT);
    }
    Document doc;
    doc.addElement(TextElement(1, wxS("Faktura"), wxPoint(10, 10), 90, wxTEXT_ALIGNMENT_LEFT));
    doc.addElement(TextParagraphElement(1, lines, wxPoint(10, 20), 190, wxTEXT_ALIGNMENT_LEFT));
    doc.addElement(TableRowElement(1, cells, wxPoint(10, 60), widths, alignments));
    EXPECT_EQ(doc.tooLargeToSave(), wxString());
    ASSERT_TRUE(doc.saveToXml(path));
    Document back;
    ASSERT_TRUE(back.readFromXml(path));
    EXPECT_EQ(static_cast<TextParagraphElement*>(back.element(1))->value(), lines);
    EXPECT_EQ(static_cast<TableRowElement*>(back.element(2))->value(), cells);
    // Size of the good file, used to show that the two refused saves below leave it unchanged.
    const wxULongLong saved = wxFileName::GetSize(path);

    const wxString sentence =
        wxS("Šablonu nelze uložit, program by ji znovu nepřečetl. %s zabere v souboru šablony "
            "4098 bajtů, smí nejvýše 4096 (písmeno s diakritikou zabere 2 bajty, znak & 5, "
            "znak < nebo > 4). Text zkraťte.");
    auto* paragraph = static_cast<TextParagraphElement*>(doc.element(1));
    lines[1] = past;
    paragraph->setValue(lines);
    EXPECT_EQ(doc.tooLargeToSave(),
              wxString::Format(sentence, wxS("Řádek 2 textového odstavce (prvek 2 v seznamu)")));
    EXPECT_FALSE(doc.saveToXml(path));
    // The paragraph goes back to the limit, so only the cell is too long and the message names the
    // cell.
    lines[1] = limit;
    paragraph->setValue(lines);
    auto* row = static_cast<TableRowElement*>(doc.element(2));
    row->setCellValue(1, past);
    EXPECT_EQ(doc.tooLargeToSave(),
              wxString::Format(sentence, wxS("Buňka 2 řádku tabulky (prvek 3 v seznamu)")));
    EXPECT_FALSE(doc.saveToXml(path));
    EXPECT_EQ(wxFileName::GetSize(path), saved);
    EXPECT_TRUE(back.readFromXml(path));

    // A value in a tag: past the text's limit, within the tag's.
    row->setCellValue(1, limit);
    // 8,192 letters is twice MAX_TEXT, yet the document saves and reads. A text element's value is
    // written as its Value attribute, as the five-parts test shows, and the text limit does not
    // apply to it.
    static_cast<TextElement*>(doc.element(0))->setValue(wxString('a', 8192));
    EXPECT_EQ(doc.tooLargeToSave(), wxString());
    EXPECT_TRUE(doc.saveToXml(path));
    EXPECT_TRUE(back.readFromXml(path));
}

// A text of a template's paragraph is handed to the toolkit line by line, and it copied
// the text gathered so far for every line: 128 kB of short lines took 15 s, a megabyte
// eight minutes. A text past the limit is refused at once; a template at its limit made
// of texts at theirs reads in a moment.
TEST(TemplateXml, LongTextIsRefusedAtOnce) {
    std::string lines;
    // Appends "a\n" until the string reaches MAX_TEXT, then cuts it to exactly MAX_TEXT bytes. At
    // 4,096 that is 2,048 short lines, the last ending in a newline.
    while (lines.size() < kwXmlFile::MAX_TEXT)
        lines += "a\n";
    lines.resize(kwXmlFile::MAX_TEXT);
    // Builds one Type 2 element, read as a paragraph, whose value is the text of a single Value
    // node, with empty TextStyle and LineStyle children.
    const auto paragraph = [](const std::string& value) {
        return "<Element Type=\"2\" Section=\"1\" X=\"10\" Y=\"6\" Width=\"95\" Alignment=\"1\" "
               "Border=\"0\" Page=\"1\"><TextStyle/><LineStyle/><Values><Value>" +
               value + "</Value></Values></Element>\n";
    };
    const wxString path = printTestDir() + "/text.xml";
    // Binary mode writes exactly the given bytes. On failure the ASSERT inside the lambda only
    // returns from the lambda, not from the test.
    const auto write = [&path](const std::string& text) {
        wxFFile file(path, "wb");
        ASSERT_TRUE(file.Write(text.data(), text.size()) == text.size());
    };

    // A template exactly at MAX_TEMPLATE_BYTES, built by templateOfSize from paragraphs whose text
    // is at MAX_TEXT. This is the largest case the reader accepts, and it must still read within 2
    // s.
    write(templateOfSize(Document::MAX_TEMPLATE_BYTES, paragraph(lines)));
    Document doc;
    double start = threadSeconds();
    ASSERT_TRUE(doc.readFromXml(path));
    EXPECT_LT(threadSeconds() - start, timeLimit(2.0));
    auto* read = dynamic_cast<TextParagraphElement*>(doc.element(0));
    ASSERT_NE(read, nullptr);
    // The first Value comes back byte for byte, newlines included, so the reader neither trims nor
    // splits it.
    EXPECT_EQ(read->value()[0].utf8_string(), lines);

    // Two texts past the limit: one byte more (4,097), and a letter followed by 65,536 newlines
    // (65,537 bytes), the many-short-lines case described above. Each sits in a 200 kB template,
    // below the file limit, so only the text limit can refuse it, within 0.1 s.
    for (const std::string& longer : {lines + "a", "a" + std::string(64 * 1024, '\n')}) {
        write(templateOfSize(200 * 1024, paragraph(longer)));
        start = threadSeconds();
        EXPECT_FALSE(doc.readFromXml(path)) << longer.size();
        EXPECT_LT(threadSeconds() - start, timeLimit(0.1));
    }
}
