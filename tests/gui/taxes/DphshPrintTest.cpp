// The printed EC sales list: section A from the header records, the rows twenty to a
// page over as many pages as they need, each page with the checksum of its own rows.
#include "print/PrintTestSupport.h"

#include "gui/taxes/DphshPrint.h"
#include "kwPaths.h"
#include "model/Dphshv.h"
#include "model/ModelTest.h"
#include "print/TextElement.h"

#include <wx/ffile.h>

#include <set>
#include <vector>

namespace {

// A list of the given rows' values, every odd row cancelled unless only values are asked.
Dphshv list(const std::vector<long long>& values, const wxString& forma, bool storno = true) {
    Dphshv l;
    l.setAtributValue("ctvrt", 1);
    l.setAtributValue("rok", 2024);
    l.setAtributValue("shvies_forma", forma);
    l.setAtributValue("c_ufo", 451);
    l.setAtributValue("dic", wxString("12345679"));
    l.setAtributValue("prijmeni", wxS("Novák"));
    l.setAtributValue("ulice", wxS("Hlavní"));
    l.setAtributValue("c_pop", 12);
    l.setAtributValue("c_orient", wxString("3"));
    for (int i = 1; i <= static_cast<int>(values.size()); ++i) {
        Veta row = Dphshv::newVetaR(i + 1);
        row.setAtributValue("c_rad", i);
        row.setAtributValue("k_stat", wxString("DE"));
        row.setAtributValue("c_vat", wxString::Format("V%08d", i));
        row.setAtributValue("k_pln_eu", 0);
        row.setAtributValue("pln_pocet", 1);
        row.setAtributValue("pln_hodnota", values[i - 1]);
        if (storno && i % 2) row.setAtributValue("k_storno", wxString("A"));
        l.addVetaR(row);
    }
    return l;
}

// Rows of 1000, 2000, ... crowns.
Dphshv list(int rows, const wxString& forma) {
    std::vector<long long> values;
    for (int i = 1; i <= rows; ++i)
        values.push_back(1000LL * i);
    return list(values, forma);
}

class DphshPrintTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2024);
        frame = new wxFrame(nullptr, wxID_ANY, "rodo");
    }
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        ModelTest::TearDown();
    }
    wxFrame* frame = nullptr;
};

} // namespace

// Rows past the fortieth go on to a third page; none is dropped and each page sums its own.
TEST_F(DphshPrintTest, LongListGoesOnOverAsManyPagesAsItNeeds) {
    wxFFile ufo(kwPaths::userDataDir() + "/ufo.xml", "w");
    ufo.Write(wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ciselnik><R c_ufo=\"451\" "
                  "nazu_ufo=\"Finanční úřad pro hlavní město Prahu\"/></Ciselnik>"),
              wxConvUTF8);
    ufo.Close();
    DphshPrint print(frame, list(45, "R").vety());
    ASSERT_EQ(print.document()->pages(), 3);
    const wxString path = print.CreatePDF("shv", wxS("Souhrnné hlášení VIES"), false);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(pdfPages(path), 3);
    const wxString page1 = pdfText(path, 1);
    EXPECT_TRUE(page1.Contains(wxS("Finanční úřad pro hlavní město Prahu"))) << page1;
    EXPECT_TRUE(page1.Contains("CZ12345679"));
    EXPECT_TRUE(page1.Contains(wxS("Hlavní 12/3")));
    EXPECT_TRUE(page1.Contains("1/3"));
    EXPECT_TRUE(page1.Contains("210000")) << page1; // 1000 × (1 + … + 20)
    EXPECT_FALSE(page1.Contains(wxS("Stránka")));
    const wxString page2 = pdfText(path, 2);
    EXPECT_TRUE(page2.Contains("2/3"));
    EXPECT_TRUE(page2.Contains("610000")) << page2; // rows 21 to 40
    const wxString page3 = pdfText(path, 3);
    EXPECT_TRUE(page3.Contains("3/3"));
    EXPECT_TRUE(page3.Contains("V00000045")) << page3;
    EXPECT_TRUE(page3.Contains("215000")) << page3; // rows 41 to 45
    const wxString all = pdfText(path);
    for (int i = 1; i <= 45; ++i)
        EXPECT_TRUE(all.Contains(wxString::Format("V%08d", i))) << i;
}

// Rows land by their place in the list: a repeated or missing row number overprints nothing.
TEST_F(DphshPrintTest, RowsArePlacedByPositionNotByNumber) {
    Dphshv l = list(3, "N");
    kwVetaArray vety = l.vety();
    vety[3].setAtributValue("c_rad", 1);
    vety[4].clearAtributValue("c_rad");
    DphshPrint print(frame, vety);
    ASSERT_EQ(print.document()->pages(), 1);
    std::set<int> ys;
    int storno = 0;
    for (const auto& element : print.document()->elementsByPage(1)) {
        const auto* text = dynamic_cast<const TextElement*>(element.get());
        if (!text) continue;
        if (text->value().StartsWith("V0000")) ys.insert(text->pos().y);
        if (text->value() == "X") ++storno;
    }
    EXPECT_EQ(ys, (std::set<int>{171, 176, 181}));
    EXPECT_EQ(storno, 2);
}

// Values and page totals past two billion crowns are printed whole.
TEST_F(DphshPrintTest, ValuesPastTwoBillionArePrintedWhole) {
    const Dphshv l = list({3000000000LL, 3000000000LL, 3000000000LL, 99999999999999LL}, "R", false);
    DphshPrint print(frame, l.vety());
    ASSERT_EQ(print.document()->pages(), 1);
    std::multiset<wxString> texts;
    for (const auto& element : print.document()->elementsByPage(1))
        if (const auto* text = dynamic_cast<const TextElement*>(element.get()))
            texts.insert(text->value());
    EXPECT_EQ(texts.count("3000000000"), 3u);
    EXPECT_EQ(texts.count("99999999999999"), 1u);
    EXPECT_EQ(texts.count("100008999999999"), 1u); // the page's checksum
    const wxString path = print.CreatePDF("shv-big", wxS("Souhrnné hlášení VIES"), false);
    ASSERT_FALSE(path.empty());
    const wxString page = pdfText(path, 1);
    EXPECT_TRUE(page.Contains("3000000000")) << page;
    EXPECT_TRUE(page.Contains("99999999999999")) << page;
    EXPECT_TRUE(page.Contains("100008999999999")) << page;
}
