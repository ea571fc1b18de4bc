// The printout base: pages, footer kinds and where header and footer stand on
// a PDF sheet.
#include "print/PrintTestSupport.h"

#include "print/kwPdfDC.h"
#include "print/kwPrint.h"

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
