// The printout base: pages, footer kinds and where header and footer stand on
// a PDF sheet.
#include "print/PrintTestSupport.h"

#include "print/kwPdfDC.h"
#include "print/TextStyle.h"
#include "print/kwPrint.h"

#include <algorithm>
#include <vector>

namespace {

// Top and left edges (pt) of the first word pdftotext finds.
wxPoint2DDouble wordAt(const wxString& path, const wxString& word) {
    for (const PdfWord& found : pdfWords(path))
        if (found.text == word) return wxPoint2DDouble(found.xMin, found.yMin);
    return wxPoint2DDouble(-1, -1);
}

} // namespace

TEST(kwPrintBase, DefaultsPagesAndFooterKinds) {
    kwPrint print("Tisk");
    print.performPageSetup();
    EXPECT_EQ(print.printData().GetPaperId(), wxPAPER_A4);
    EXPECT_EQ(print.printData().GetOrientation(), wxPORTRAIT);
    EXPECT_EQ(print.pages(), 1);
    EXPECT_EQ(print.footerFor(1), wxS("Stránka 1 z 1"));
    EXPECT_EQ(print.headerLeftText(), wxString());

    print.setPages(3);
    EXPECT_FALSE(print.HasPage(0));
    EXPECT_TRUE(print.HasPage(3));
    EXPECT_FALSE(print.HasPage(4));
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    print.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 3);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 3);

    EXPECT_EQ(print.footerFor(2), wxS("Stránka 2 z 3"));
    print.setFooter(kwPrint::FOOTER_TEXT);
    EXPECT_EQ(print.footerFor(2), wxString()) << "own text, but empty";
    print.setFooterText(wxS("Vlastní patička"));
    EXPECT_EQ(print.footerFor(2), wxS("Vlastní patička"));
    print.setFooter(kwPrint::FOOTER_NONE);
    EXPECT_EQ(print.footerFor(2), wxString());
    print.setFooter(static_cast<kwPrint::Footer>(7));
    EXPECT_EQ(print.footerFor(2), wxS("Stránka 2 z 3")) << "an unknown kind numbers pages";
}

TEST(kwPrintBase, WithoutAContextThePageFailsWithALoggedError) {
    kwPrint print("Tisk");
    TestLog::clear();
    EXPECT_FALSE(print.OnPrintPage(1));
    EXPECT_TRUE(TestLog::contains(wxS("Chyba při přípravě tisku, ukončuji tisk")));
}

TEST(kwPrintBase, HeaderAndFooterKeepTheirDistanceFromThePdfSheetEdges) {
    kwPrint print("Tisk");
    print.setHeaderLeftText(wxS("Levá"));
    print.setHeaderRightText(wxS("Pravá"));
    print.setHeaderLine(true);
    print.setPages(2);
    print.performPageSetup();
    const wxString path = printTestDir() + "/hlavicka.pdf";
    ASSERT_TRUE(kwPdfDC::writePrintout(&print, path, "Tisk"));
    EXPECT_EQ(pdfPages(path), 2);
    const double mm = 72 / 25.4;
    const wxPoint2DDouble left = wordAt(path, wxS("Levá"));
    EXPECT_NEAR(left.m_x, 15 * mm, 0.8) << "within one 96-dpi unit";
    // The text's bottom stands 10 mm from the top: its top is one line above.
    EXPECT_GT(left.m_y, 5 * mm);
    EXPECT_LT(left.m_y, 10 * mm);
    const wxPoint2DDouble right = wordAt(path, wxS("Pravá"));
    EXPECT_GT(right.m_x, 150 * mm);
    EXPECT_LT(right.m_x, 200 * mm);
    const wxPoint2DDouble footer = wordAt(path, wxS("Stránka"));
    EXPECT_NEAR(footer.m_y, (297 - 10) * mm, 1.5);
}

// How the header sets its three texts on a portrait page: a left or right text that does
// not fit beside the title breaks into lines in the room it has (a word too wide for it
// inside itself), the title whole in the centre; a text that fits, or one beside a title
// too wide to leave it room, is drawn on its one line as ever. No two texts drawn overlap
// or comes within 2 mm of another (but beside a title too wide), none leaves the paper,
// and the rule lies under the last line.
TEST(kwPrintBase, AHeaderTextTooWideBesideTheTitleBreaksIntoLinesInItsRoom) {
    const wxString name = wxS("Krajská správa a údržba silnic Středočeského kraje, příspěvková "
                              "organizace");
    const wxString address = wxS("www.krajska-sprava-a-udrzba-silnic-stredoceskeho-kraje.cz");
    const wxString wideTitle = wxS("Přehled o příjmech a výdajích, majetku a závazcích za celé "
                                   "účetní období roku 2025 – opravný");
    struct Case {
        const char* what;
        wxString left, centre, right;
        // Lines expected of the left and the right text; 0: more than one.
        size_t leftLines, rightLines;
        bool apart;
    };
    const std::vector<Case> cases{
        {"a long name beside the title", name, wxS("Pokladní kniha"), wxS("Účetní rok 2025"), 0, 1,
         true},
        {"a long right text beside the title", wxS("Firma s.r.o."), wxS("Pokladní kniha"), name, 1,
         0, true},
        {"a web address without blanks", address, wxS("Pokladní kniha"), wxString(), 0, 0, true},
        {"no title: the left text keeps clear of the right one", name + " " + name, wxString(),
         wxS("Účetní rok 2025"), 0, 1, true},
        {"a long name alone fits the band", name, wxString(), wxString(), 1, 0, true},
        {"a title too wide leaves the texts beside it as they were", name, wideTitle,
         wxS("Účetní rok 2025"), 1, 1, false},
    };
    const double perMm = 96 / 25.4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kwPrint print("Tisk");
        print.setHeaderLeftText(c.left);
        print.setHeaderCenterText(c.centre);
        print.setHeaderRightText(c.right);
        print.setHeaderLine(true);
        print.setFooter(kwPrint::FOOTER_NONE);
        print.performPageSetup();
        const std::vector<DrawnPage> pages = recordPrintout(print, 1.0);
        ASSERT_EQ(pages.size(), 1u);
        const DrawnPage& page = pages[0];
        ASSERT_EQ(page.rules.size(), 1u);
        const DrawnRule& rule = page.rules[0];
        wxString left, right;
        size_t leftLines = 0, rightLines = 0;
        for (const DrawnText& t : page.texts) {
            EXPECT_GE(t.x, 0) << t.text;
            if (c.apart) {
                EXPECT_LE(t.x + t.width, 210 * perMm) << t.text;
            }
            EXPECT_LE(t.y + t.height, rule.y1 + 1) << t.text << " below the rule";
            if (std::abs(t.x - 15 * perMm) < 1) {
                left += t.text;
                ++leftLines;
            } else if (std::abs(t.x + t.width - 200 * perMm) < 1) {
                right += t.text;
                ++rightLines;
            }
        }
        EXPECT_EQ(withoutBlanks(left), withoutBlanks(c.left));
        EXPECT_EQ(withoutBlanks(right), withoutBlanks(c.right));
        const auto expectLines = [](size_t got, const wxString& text, size_t n) {
            if (text.IsEmpty())
                EXPECT_EQ(got, 0u);
            else if (n == 0)
                EXPECT_GT(got, 1u) << text;
            else
                EXPECT_EQ(got, n) << text;
        };
        expectLines(leftLines, c.left, c.leftLines);
        expectLines(rightLines, c.right, c.rightLines);
        // One line of the 10-point font (1.2 times its size) under another.
        const size_t rows = std::max({leftLines, rightLines, size_t(1)});
        EXPECT_NEAR(rule.y1, (10 + (rows - 1) * 1.2 * 10 * 25.4 / 72) * perMm, 1);
        if (!c.centre.IsEmpty()) {
            const auto title = std::find_if(page.texts.begin(), page.texts.end(),
                                            [&](const DrawnText& t) { return t.text == c.centre; });
            ASSERT_NE(title, page.texts.end()) << "the title whole";
            EXPECT_NEAR(title->x + title->width / 2, 107.5 * perMm, 1);
        }
        if (!c.apart) continue;
        for (size_t i = 0; i < page.texts.size(); ++i)
            for (size_t j = i + 1; j < page.texts.size(); ++j) {
                const DrawnText& a = page.texts[i];
                const DrawnText& b = page.texts[j];
                const double across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
                const double down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
                if (across > -2 * perMm && down > 0)
                    ADD_FAILURE() << "'" << a.text << "' within 2 mm of '" << b.text << "'";
            }
    }
}

// The PDF context keeps the line it measured last to draw it without laying it out
// again: a measurement or a drawing after another text, font or scale must not get
// the kept line's figures or letters.
TEST(kwPdfContext, TheKeptLineServesOnlyTheSameTextFontAndScale) {
    const wxFont small = TextStyle::printFont(8), big = TextStyle::printFont(20),
                 bold = TextStyle::printFont(8, true);
    struct Step {
        const char* text;
        const wxFont* font;
        double scale;
    };
    const std::vector<Step> steps{{"Alfa", &small, 1},   {"Alfa", &small, 1}, {"Alfa", &big, 1},
                                  {"Beta", &big, 1},     {"Alfa", &bold, 1},  {"Alfa", &bold, 2},
                                  {"Příliš", &small, 2}, {"Alfa", &small, 1}};
    const wxString dir = printTestDir();
    kwPdfDC kept(dir + "/kept.pdf");
    ASSERT_TRUE(kept.IsOk());
    for (const Step& step : steps) {
        SCOPED_TRACE(wxString::Format("%s %g %g", step.text, step.font->GetFractionalPointSize(),
                                      step.scale));
        kwPdfDC fresh(dir + "/fresh.pdf");
        fresh.SetUserScale(step.scale, step.scale);
        fresh.SetFont(*step.font);
        wxCoord fw = 0, fh = 0, fd = 0;
        fresh.GetTextExtent(wxString::FromUTF8(step.text), &fw, &fh, &fd);
        kept.SetUserScale(step.scale, step.scale);
        kept.SetFont(*step.font);
        wxCoord kw = 0, kh = 0, kd = 0;
        kept.GetTextExtent(wxString::FromUTF8(step.text), &kw, &kh, &kd);
        EXPECT_EQ(kw, fw);
        EXPECT_EQ(kh, fh);
        EXPECT_EQ(kd, fd);
        // The font given to the call wins over the context's own.
        kept.GetTextExtent(wxString::FromUTF8(step.text), &kw, &kh, nullptr, nullptr, &big);
        fresh.GetTextExtent(wxString::FromUTF8(step.text), &fw, &fh, nullptr, nullptr, &big);
        EXPECT_EQ(kw, fw);
    }
}

TEST(kwPdfContext, ADrawnLineIsTheTextGivenNotTheOneMeasuredBefore) {
    const wxString path = printTestDir() + "/drawn.pdf";
    {
        kwPdfDC dc(path);
        ASSERT_TRUE(dc.IsOk());
        dc.StartPage();
        dc.SetFont(TextStyle::printFont(10));
        wxCoord w = 0, h = 0;
        dc.GetTextExtent("Alfa", &w, &h);
        dc.DrawText("Beta", 100, 100);
        dc.GetTextExtent("Gama", &w, &h);
        dc.SetFont(TextStyle::printFont(24));
        dc.DrawText("Gama", 100, 300);
        dc.EndPage();
        ASSERT_TRUE(dc.finish());
    }
    const std::vector<PdfWord> words = pdfWords(path);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "Beta");
    EXPECT_EQ(words[1].text, "Gama");
    EXPECT_GT(words[1].yMax - words[1].yMin, 2 * (words[0].yMax - words[0].yMin))
        << "drawn in the font set after measuring, not the measured one";
}

// A counterparty's name of half a million characters is one line some four million
// units wide: its advances, summed in Pango's units (1/1024 of a unit), pass what an int
// holds. It is measured as long as it is and drawn from where it starts.
TEST(kwPdfContext, ALineMillionsOfUnitsWideIsMeasuredAndDrawnWhole) {
    const wxString piece = wxS("Odběratel");
    wxString hundred, name;
    for (int i = 0; i < 100; ++i)
        hundred += piece;
    for (int i = 0; i < 560; ++i)
        name += hundred;
    ASSERT_GT(name.length(), 500000u);

    const wxString path = printTestDir() + "/dlouhe-jmeno.pdf";
    {
        kwPdfDC dc(path);
        ASSERT_TRUE(dc.IsOk());
        dc.StartPage();
        dc.SetFont(TextStyle::printFont(12));
        wxCoord hundredWidth = 0, nameWidth = 0, h = 0;
        dc.GetTextExtent(hundred, &hundredWidth, &h);
        dc.GetTextExtent(name, &nameWidth, &h);
        ASSERT_GT(static_cast<double>(hundredWidth) * 560 * 1024, 2147483647.0);
        EXPECT_NEAR(nameWidth, 560.0 * hundredWidth, 560.0);
        dc.DrawText(name, 20, 100);
        dc.DrawText(wxS("Konec"), 20, 200);
        dc.EndPage();
        ASSERT_TRUE(dc.finish());
    }
    const std::vector<PdfWord> words = pdfWords(path);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_TRUE(words[0].text.StartsWith(piece + piece + piece)) << words[0].text.Left(40);
    // The line starts where it was drawn: 20 units are 15 points.
    EXPECT_NEAR(words[0].xMin, 15, 1);
    EXPECT_EQ(words[1].text, wxS("Konec"));
}
