// The printout base: pages, footer kinds and where header and footer stand on
// a PDF sheet.
#include "print/PrintTestSupport.h"

#include "print/kwPdfDC.h"
#include "print/TextStyle.h"
#include "print/kwPrint.h"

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
