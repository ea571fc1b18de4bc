// The document model and its element kinds: sizes, sharing and drawing.
#include "print/PrintTestSupport.h"

#include "print/Document.h"
#include "print/ImageElement.h"
#include "print/LineElement.h"
#include "print/RectangleElement.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"
#include "print/TextParagraphElement.h"
#include "print/DocumentPrintout.h"
#include "print/kwPrint.h"
#include "print/kwTextWrap.h"

#include <qrcodegen.hpp>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/tokenzr.h>

#include <clocale>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

TextElement textAt(int page, int y, int height = 0) {
    TextElement e(page, "x", wxPoint(0, y), 50, wxTEXT_ALIGNMENT_LEFT);
    (void)height;
    return e;
}

// A white bitmap to draw on at one unit per millimetre times scale.
struct Canvas {
    Canvas() : bitmap(400, 400) {
        dc.SelectObject(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    wxColour at(int x, int y) {
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    wxBitmap bitmap;
    wxMemoryDC dc;
};

} // namespace

TEST(DocumentModel, NewDocumentDefaults) {
    Document doc;
    EXPECT_EQ(doc.pages(), 1);
    EXPECT_EQ(doc.marginLeft(), 10);
    EXPECT_EQ(doc.marginTop(), 10);
    EXPECT_EQ(doc.marginRight(), 10);
    EXPECT_EQ(doc.marginBottom(), 10);
    EXPECT_EQ(doc.footer(), kwPrint::FOOTER_PAGES);
    EXPECT_EQ(doc.style().font().GetPointSize(), 12);
    EXPECT_EQ(doc.style().fontColour(), *wxBLACK);
    EXPECT_EQ(doc.style().backColour(), *wxWHITE);
}

TEST(DocumentModel, PagesElementsSectionsAndSharing) {
    Document doc;
    doc.addElement(textAt(1, 10));
    doc.addElement(textAt(3, 20));
    doc.addElement(textAt(2, 30));
    doc.addElement(textAt(-1, 40));
    EXPECT_EQ(doc.pages(), 3);

    Document byPage;
    for (int page : {1, 2, 1, 2})
        byPage.addElement(textAt(page, 10 * page));
    const kwElementsArray second = byPage.elementsByPage(2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].get(), byPage.element(1));
    EXPECT_EQ(second[1].get(), byPage.element(3));

    // Section height: the lowest bottom edge.
    Document sections;
    RectangleElement a(1, wxPoint(0, 20), wxSize(10, 5), LineStyle::plain(), 0);
    RectangleElement b(1, wxPoint(0, 10), wxSize(10, 30), LineStyle::plain(), 0);
    a.setSection(DOCSECTION_POLOZKY);
    b.setSection(DOCSECTION_POLOZKY);
    sections.addElement(a);
    sections.addElement(b);
    EXPECT_EQ(sections.sectionHeight(DOCSECTION_POLOZKY), 40);
    EXPECT_EQ(sections.sectionHeight(DOCSECTION_DPH), 0);

    // Sorting: by section, then by y.
    Document sorted;
    const struct {
        DOCSECTION section;
        int y;
    } order[] = {{DOCSECTION_ZADNA, 5},
                 {DOCSECTION_HLAVICKA2, 30},
                 {DOCSECTION_HLAVICKA1, 50},
                 {DOCSECTION_HLAVICKA2, 10},
                 {DOCSECTION_HLAVICKA1, 20}};
    for (const auto& o : order) {
        TextElement e = textAt(1, o.y);
        e.setSection(o.section);
        sorted.addElement(e);
    }
    sorted.sortElements();
    const int expectedY[] = {20, 50, 10, 30, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sorted.element(i)->posY(), expectedY[i]) << i;

    // Deleting past the end changes nothing; a copy shares the elements.
    sorted.deleteElement(sorted.getElementsCount());
    EXPECT_EQ(sorted.getElementsCount(), 5u);
    Document copy = sorted;
    static_cast<TextElement*>(copy.element(0))->setPos(wxPoint(7, 77));
    EXPECT_EQ(sorted.element(0)->posY(), 77);
    copy.setElementSelection(1, true);
    EXPECT_TRUE(sorted.element(1)->selected());
    sorted.clearElementSelection();
    EXPECT_FALSE(copy.element(1)->selected());

    // Settings without elements.
    copy.setMarginLeft(25);
    copy.setHeaderCenterText(wxS("Hlavička"));
    copy.setFooter(kwPrint::FOOTER_TEXT);
    copy.setFooterText(wxS("Vlastní"));
    Document empty;
    empty.setFromDoc(copy);
    EXPECT_EQ(empty.getElementsCount(), 0u);
    EXPECT_EQ(empty.marginLeft(), 25);
    EXPECT_EQ(empty.headerCenterText(), wxS("Hlavička"));
    EXPECT_EQ(empty.footer(), kwPrint::FOOTER_TEXT);
    EXPECT_EQ(empty.footerText(), wxS("Vlastní"));
    EXPECT_EQ(empty.pages(), copy.pages());
}

TEST(Elements, HeightsAndSectionFlags) {
    const int oneLine8 = wxRound(1.2 * 8 * 25.4 / 72); // 3 mm
    // A table row holds the 3.3 mm its line of 8 points takes when drawn.
    const int rowLine8 = 4;

    LineElement up(1, wxPoint(0, 50), wxPoint(100, 40), LineStyle::plain());
    EXPECT_EQ(up.height(false), -10);
    EXPECT_EQ(up.height(true), -10) << "millimetres whatever is asked";
    up.setBorderBottom(true);
    EXPECT_EQ(up.height(false), 0);
    EXPECT_EQ(up.posY(), 0);

    RectangleElement box(1, wxPoint(5, 15), wxSize(30, 20), LineStyle::plain(), 0);
    EXPECT_EQ(box.height(false), 20);
    box.setAnchor(true);
    EXPECT_EQ(box.height(false), 0);
    EXPECT_EQ(box.posY(), 0);

    TextElement empty(1, "", wxPoint(0, 0), 50, wxTEXT_ALIGNMENT_LEFT);
    EXPECT_EQ(empty.height(false), oneLine8);
    TextElement feeds(1, "\n\n", wxPoint(0, 0), 50, wxTEXT_ALIGNMENT_LEFT);
    EXPECT_EQ(feeds.height(false), oneLine8);
    TextElement twoLines(1, "jedna\n\ndva", wxPoint(0, 0), 50, wxTEXT_ALIGNMENT_LEFT);
    EXPECT_EQ(twoLines.height(false), wxRound(2 * 1.2 * 8 * 25.4 / 72));
    const wxString word = wxS("Nejneobhospodařovávatelnějšími");
    TextElement longWord(1, word, wxPoint(0, 0), 10, wxTEXT_ALIGNMENT_LEFT);
    EXPECT_GT(longWord.height(false), 2 * oneLine8) << "a word too wide breaks inside itself";
    TextElement keyword(1, wxS("{firma-registrace}"), wxPoint(0, 0), 10, wxTEXT_ALIGNMENT_LEFT);
    EXPECT_EQ(keyword.height(false), oneLine8) << "a template's keyword stays whole";
    keyword.setForceSpace(true);
    EXPECT_GT(keyword.height(false), 2 * oneLine8) << "hard wrap breaks inside the keyword";

    // A row whose lists differ in length is not drawn and measures 0.
    wxArrayString values;
    values.Add("a");
    values.Add("b");
    values.Add("c");
    wxArrayInt widths;
    widths.Add(20);
    widths.Add(20);
    widths.Add(20);
    wxArrayInt two;
    two.Add(1);
    two.Add(3);
    TableRowElement row(1, values, wxPoint(0, 0), widths, two);
    EXPECT_EQ(row.height(false), 0);
    row.deleteCell(0);
    EXPECT_EQ(row.value().size(), 3u) << "a malformed row keeps its cells";
    row.addCellAlignment(wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(row.height(false), rowLine8);
    EXPECT_EQ(row.totalWidth(), 60);
    row.deleteCell(3);
    EXPECT_EQ(row.value().size(), 3u);
    row.deleteCell(1);
    EXPECT_EQ(row.cellValue(1), "c");
    EXPECT_EQ(row.cellWidth(7), 0);
    EXPECT_EQ(row.cellAlignment(7), wxTEXT_ALIGNMENT_LEFT);
    TableRowElement leftOnly(1, values, wxPoint(0, 0), widths);
    for (unsigned long i = 0; i < 3; ++i)
        EXPECT_EQ(leftOnly.cellAlignment(i), wxTEXT_ALIGNMENT_LEFT);
    TableRowElement none;
    EXPECT_EQ(none.height(false), rowLine8) << "an empty row is well-formed";
}

// A table row is as high as the lines it draws, one drawn line height apart: 1.2 times the
// point size a line, rounded to millimetres, and more where rounding down would leave the
// last line's descent below the bottom rule. A word wider than its cell is broken inside it.
TEST(Elements, TableRowsHoldTheLinesTheyDraw) {
    const struct Case {
        double points;
        const wchar_t* text;
        int width;
        int lines;
        int height;
    } cases[] = {
        {8, L"Kód", 20, 1, 4},       {8, L"Kód\nrežimu\nplnění", 20, 3, 10},
        {8, L"předmětu", 12, 2, 7},  {10, L"Popis", 40, 1, 5},
        {12, L"Šroubky", 60, 1, 5},  {12, L"Cena za mj\nbez DPH", 60, 2, 10},
        {16, L"Faktura", 100, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " pt " << wxString(c.text).utf8_string());
        wxArrayString values;
        values.Add(c.text);
        wxArrayInt widths;
        widths.Add(c.width);
        TableRowElement row(1, values, wxPoint(0, 0), widths, wxArrayInt(1, 1),
                            TextStyle::plain(c.points));
        const wxArrayString lines = kwTextWrap::screenLines(
            kwTextWrap::pieces(c.text), c.width, row.style().font(), TableRowElement::BREAKS);
        EXPECT_EQ(static_cast<int>(lines.size()), c.lines);
        EXPECT_EQ(row.height(false), c.height);
        EXPECT_GE(row.height(false), c.lines * kwTextWrap::drawnHeight(row.style().font()) - 0.1);
    }
}

// Splitting a block of lines at a height, as a page break does with a row taller than a page:
// the element keeps the lines that fit within the height, whole, and the rest comes back as an
// element of its kind at its place, with its look, going on where the lines stopped; no word
// is lost or repeated. A block that fits, a height below one line and an element not made of
// lines are not split.
TEST(Elements, ABlockOfLinesSplitsBetweenTwoOfThem) {
    wxString text;
    for (int i = 1; i <= 40; ++i)
        text << wxString::Format(wxS("Č%02d dodávka & montáž "), i);
    text.Trim();
    // The words an element prints, one after another, for each of its cells.
    const auto words = [](const Element& e) {
        wxArrayString texts;
        if (const auto* t = dynamic_cast<const TextElement*>(&e)) texts.Add(t->value());
        if (const auto* p = dynamic_cast<const TextParagraphElement*>(&e))
            texts.Add(wxJoin(p->value(), ' ', 0));
        if (const auto* r = dynamic_cast<const TableRowElement*>(&e)) texts = r->value();
        std::vector<wxString> out;
        for (const wxString& text : texts) {
            wxArrayString kept;
            for (const wxString& word : wxStringTokenize(text, " \n"))
                kept.Add(word);
            out.push_back(wxJoin(kept, ' ', 0));
        }
        return out;
    };
    // The words of the two parts read one after another.
    const auto joined = [&](const Element& top, const Element& rest) {
        std::vector<wxString> out = words(top);
        const std::vector<wxString> more = words(rest);
        for (size_t i = 0; i < out.size() && i < more.size(); ++i)
            out[i] = (out[i] + " " + more[i]).Trim().Trim(false);
        return out;
    };
    TextElement textElement(1, text, wxPoint(10, 20), 50, wxTEXT_ALIGNMENT_RIGHT,
                            TextStyle::plain(12, true));
    TextParagraphElement paragraph(
        1, wxSplit(wxS("Účel platby:\n") + text + wxS("\n \nKonec"), '\n', 0), wxPoint(10, 20), 80,
        wxTEXT_ALIGNMENT_LEFT, TextStyle::plain(12));
    paragraph.setBorder(true);
    wxArrayString cells;
    cells.Add(text);
    cells.Add(wxS("1\u00a0234,50"));
    cells.Add(wxS("ks"));
    wxArrayInt widths, alignments;
    for (int width : {50, 30, 20})
        widths.Add(width);
    for (int alignment : {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_CENTER, wxTEXT_ALIGNMENT_CENTER})
        alignments.Add(alignment);
    TableRowElement row(1, cells, wxPoint(5, 20), widths, alignments, TextStyle::plain(12));
    row.setBorder(true);

    const struct Case {
        const char* name;
        std::function<std::unique_ptr<Element>()> make;
    } cases[] = {
        {"text", [&] { return std::make_unique<TextElement>(textElement); }},
        {"paragraph", [&] { return std::make_unique<TextParagraphElement>(paragraph); }},
        {"row", [&] { return std::make_unique<TableRowElement>(row); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Element> whole = c.make();
        const int height = whole->height(false);
        ASSERT_GT(height, 60);
        for (int at : {40, 57, height - 6}) {
            SCOPED_TRACE(at);
            const std::unique_ptr<Element> top = c.make();
            const std::shared_ptr<Element> rest = top->splitOff(at);
            ASSERT_NE(rest, nullptr);
            EXPECT_LE(top->height(false), at);
            EXPECT_GT(top->height(false), at - 6) << "as many lines as fit";
            EXPECT_EQ(rest->elementType(), whole->elementType());
            EXPECT_EQ(rest->posY(), whole->posY());
            EXPECT_EQ(rest->page(), whole->page());
            EXPECT_EQ(rest->style().font(), whole->style().font());
            EXPECT_EQ(joined(*top, *rest), words(*whole));
            EXPECT_LE(top->height(false) + rest->height(false), height + 5);
            // The rest splits again where it is still too tall.
            const std::shared_ptr<Element> more = rest->splitOff(20);
            if (rest->height(false) > 25) {
                EXPECT_NE(more, nullptr);
            }
        }
        // Not split: it fits, or not even its first line does.
        for (int at : {height, height + 10, 3}) {
            const std::unique_ptr<Element> same = c.make();
            EXPECT_EQ(same->splitOff(at), nullptr) << at;
            EXPECT_EQ(words(*same), words(*whole));
        }
    }
    // The row's rules go with both parts; its numbers stay whole in the part that fits.
    TableRowElement top(row);
    const auto rest = std::static_pointer_cast<TableRowElement>(top.splitOff(40));
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(rest->border());
    EXPECT_EQ(top.cellValue(1), cells[1]);
    EXPECT_EQ(rest->cellValue(1), wxString());
    EXPECT_EQ(rest->cellValue(2), wxString());
    EXPECT_NE(rest->cellValue(0)[0], ' ') << "it goes on with the next word";
    LineElement line(1, wxPoint(0, 0), wxPoint(0, 100), LineStyle::plain());
    EXPECT_EQ(line.splitOff(50), nullptr);
}

// A word wider than its box, in a text, a paragraph and a table row's cell, drawn on a page
// as the preview and the PDF draw it: its lines stand within the box, the element's height
// counts every one of them, and they give the text back whole. A template's keyword stays
// whole on its line.
TEST(Elements, AWordWiderThanItsBoxIsDrawnWithinIt) {
    const wxString address =
        wxS("Objednávky: https://www.stavebniny-novak-a-synove.cz/eshop/objednavky/2026 & "
            "KABEL-CYKY-J-5x2,5-MM2");
    const wxString keyword = wxS("Kontakt: {firma-telefon}/{firma-email}");
    const wxString amount = wxS("1 234,50"); // the row's second cell, right of the box
    const int X = 20, Y = 30, W = 30;
    const struct Case {
        const char* kind;
        // Adds the element holding the value to the document.
        std::function<void(Document&, const wxString&)> add;
        wxString before, after; // what the element draws before and after the value
    } cases[] = {
        {"text",
         [&](Document& doc, const wxString& value) {
             doc.addElement(TextElement(1, value, wxPoint(X, Y), W, wxTEXT_ALIGNMENT_RIGHT));
         },
         wxString(), wxString()},
        {"paragraph",
         [&](Document& doc, const wxString& value) {
             wxArrayString lines;
             lines.Add(wxS("Odběratel:"));
             lines.Add(value);
             doc.addElement(
                 TextParagraphElement(1, lines, wxPoint(X, Y), W, wxTEXT_ALIGNMENT_LEFT));
         },
         wxS("Odběratel:"), wxString()},
        {"table row",
         [&](Document& doc, const wxString& value) {
             wxArrayString values;
             values.Add(value);
             values.Add(amount);
             wxArrayInt widths, aligns;
             widths.Add(W);
             widths.Add(25);
             aligns.Add(wxTEXT_ALIGNMENT_CENTRE);
             aligns.Add(wxTEXT_ALIGNMENT_RIGHT);
             doc.addElement(TableRowElement(1, values, wxPoint(X, Y), widths, aligns));
         },
         wxString(), amount},
    };
    for (const Case& c : cases)
        for (const wxString& value : {address, keyword}) {
            SCOPED_TRACE(testing::Message() << c.kind << ": " << value.utf8_string());
            auto doc = std::make_shared<Document>();
            c.add(*doc, value);
            const double bottom = Y + doc->element(0)->height(false);
            DocumentPrintout printout("Prvky");
            printout.setDocument(doc);
            printout.setFooter(kwPrint::FOOTER_NONE);
            printout.performPageSetup();
            const std::vector<PlacedText> drawn = placedTexts(printout);
            const bool row = doc->element(0)->elementType() == ELEMENT_TABLEROW;
            wxString joined, lines;
            int count = 0;
            for (const PlacedText& t : drawn) {
                EXPECT_EQ(t.page, 1) << t.text;
                joined += t.text;
                lines += t.text + "|";
                // A row holds the lines it draws; a text's lines advance by their measured
                // height, its height counts 1.2 times the point size a line.
                if (row) {
                    EXPECT_LE(t.bottom, bottom + 0.1) << t.text;
                }
                if (t.text != amount) ++count;
                // The keyword is wider than the text may grow, and yet stays whole.
                if (t.text.Contains(wxS("{firma-telefon}/{firma-email}"))) {
                    EXPECT_GT(t.right - t.left, 0.9 * W);
                }
                if (t.text == amount) {
                    EXPECT_GE(t.left, X + W);
                    EXPECT_LE(t.right, X + W + 25);
                } else if (value == address) {
                    EXPECT_GE(t.left, X) << t.text;
                    EXPECT_LE(t.right, X + W) << t.text;
                }
            }
            EXPECT_EQ(withoutBlanks(joined), withoutBlanks(c.before + value + c.after));
            if (!row) {
                EXPECT_EQ(doc->element(0)->height(false),
                          wxRound(count *
                                  kwTextWrap::lineHeight(doc->element(0)->style().font(), false)));
            }
            if (value == address) {
                EXPECT_GE(drawn.size(), 4u) << lines;
            } else {
                EXPECT_TRUE(lines.Contains(wxS("{firma-telefon}/{firma-email}|"))) << lines;
            }
        }
}

TEST(Elements, QrCodeMeasuresModulesPlusFrameAndCaption) {
    const wxString small = "A";
    const wxString medium = "abcdefghijklmnopq";
    ASSERT_EQ(ImageElement::qrModules(small), 21);
    ASSERT_EQ(ImageElement::qrModules(medium), 25);
    EXPECT_EQ(ImageElement(1, small, wxPoint(0, 0)).height(false), 33);
    EXPECT_EQ(ImageElement(1, medium, wxPoint(0, 0)).height(false), 37);

    Canvas canvas;
    ImageElement qr(1, medium, wxPoint(10, 10));
    const double scale = 3.7795;
    qr.DrawToDC(&canvas.dc, scale, 0, 0);
    EXPECT_EQ(qr.width(), 2 * static_cast<int>(4 * scale) + 25 * static_cast<int>(scale));
    // The finder pattern's corner module is dark.
    const int corner = static_cast<int>(10 * scale) + static_cast<int>(4 * scale);
    EXPECT_EQ(canvas.at(corner + 1, corner + 1), *wxBLACK);
}

TEST(Elements, QrTextIsUtf8WhateverTheLocale) {
    const wxString text =
        wxS("SPD*1.0*ACC:CZ6508000000192000145399*AM:100.00*CC:CZK*MSG:Příliš žluťoučký kůň");
    const int expected =
        qrcodegen::QrCode::encodeText(text.utf8_str().data(), qrcodegen::QrCode::Ecc::MEDIUM)
            .getSize();
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    const int inC = ImageElement::qrModules(text);
    std::setlocale(LC_CTYPE, saved.c_str());
    EXPECT_EQ(inC, expected);
    EXPECT_EQ(ImageElement::qrModules(text), expected);
}

TEST(Elements, MissingOrUnreadableImageIsSkippedWithAWarning) {
    wxInitAllImageHandlers();
    const wxString dir = printTestDir();
    const wxString broken = dir + "/rozbite.png";
    {
        wxFFile f(broken, "w");
        f.Write("toto není obrázek");
    }
    for (const wxString& path : {dir + "/chybi.png", broken}) {
        TestLog::clear();
        ImageElement image(1, path, wxPoint(10, 10), 40, wxTEXT_ALIGNMENT_LEFT);
        Canvas canvas;
        image.DrawToDC(&canvas.dc, 3.78, 0, 0);
        EXPECT_EQ(image.height(false), 0);
        EXPECT_EQ(image.imagePxSize(), wxSize(0, 0));
        EXPECT_TRUE(TestLog::contains(path)) << TestLog::joined();
        EXPECT_EQ(canvas.at(45, 45), *wxWHITE);
    }
    // No logo set: nothing drawn and nothing to warn about.
    TestLog::clear();
    ImageElement logo(1, ImageElement::LOGO, wxPoint(10, 10), 40, wxTEXT_ALIGNMENT_LEFT);
    Canvas canvas;
    logo.DrawToDC(&canvas.dc, 3.78, 0, 0);
    EXPECT_EQ(logo.height(false), 0);
    EXPECT_FALSE(TestLog::contains(wxS("Obrázek"))) << TestLog::joined();
}

TEST(Elements, BackgroundBorderAndSelection) {
    TextElement plain(1, "Text", wxPoint(10, 10), 40, wxTEXT_ALIGNMENT_LEFT);
    Canvas white;
    plain.DrawToDC(&white.dc, 3.78, 0, 0);
    EXPECT_EQ(white.at(150, 42), *wxWHITE) << "white background is not painted";

    TextElement yellow(1, "Text", wxPoint(10, 10), 40, wxTEXT_ALIGNMENT_LEFT,
                       TextStyle(TextStyle::printFont(8), *wxBLACK, *wxYELLOW));
    Canvas painted;
    yellow.DrawToDC(&painted.dc, 3.78, 0, 0);
    EXPECT_EQ(painted.at(150, 42), *wxYELLOW);

    // A 3-wide red line keeps its width at any scale.
    LineElement thick(1, wxPoint(10, 50), wxPoint(90, 50), LineStyle(*wxRED, 3, wxPENSTYLE_SOLID));
    Canvas lines;
    thick.DrawToDC(&lines.dc, 2.0, 0, 0);
    EXPECT_EQ(lines.at(100, 100), *wxRED);
    EXPECT_EQ(lines.at(100, 103), *wxWHITE);

    LineElement selected(1, wxPoint(10, 50), wxPoint(90, 50), LineStyle::plain());
    selected.setSelected(true);
    Canvas handles;
    selected.DrawToDC(&handles.dc, 2.0, 0, 0);
    EXPECT_EQ(handles.at(180, 101), *wxGREEN) << "handle at the end point";
}
