// The control statement's check print written to PDF: the identification page, each section
// where the form places it, and long sections continued on further pages.
#include "support/TestSupport.h"

#include "gui/taxes/Dphkh1Print.h"
#include "model/AdminRecords.h"
#include "model/Dphkh1Sestava.h"
#include "model/CodeListRecords.h"
#include "print/PrintTestSupport.h"
#include "print/TableRowElement.h"
#include "print/TextElement.h"

#include <wx/ffile.h>
#include <wx/filename.h>

namespace {

DphDoklad doklad(const wxString& cislo, double z21, double z12) {
    kwDphForDokladArray dph;
    dph.Add(DphForDoklad(21, true, z21, z21 * 0.21));
    dph.Add(DphForDoklad(12, false, z12, z12 * 0.12));
    dph.Add(DphForDoklad(0, false, 0, 0));
    return DphDoklad(cislo, "CZ12345678", wxDateTime(5, wxDateTime::Mar, 2024),
                     wxDateTime(6, wxDateTime::Mar, 2024), "x", "FV", dph, 0, "1", "0", 0);
}

// A March 2024 statement with `a4` rows in A.4 and one row in every other section.
Dphkh1 statement(int a4, const wxString& vyzvaOdp = wxString()) {
    Dphkh1Hlavicka h;
    h.vyhotoveni = wxDateTime(10, wxDateTime::Apr, 2024);
    h.obdobi = 0;
    h.mesic = 3;
    h.rok = 2024;
    h.start = wxDateTime(1, wxDateTime::Mar, 2024);
    h.end = wxDateTime(31, wxDateTime::Mar, 2024);
    h.forma = "N";
    h.dzjist = wxDateTime(9, wxDateTime::Apr, 2024);
    h.vyzvaOdp = vyzvaOdp;
    if (!vyzvaOdp.empty()) h.cJedVyzvy = "1/02/0003-00004-000005";
    Priznani p;
    p.setDic("12345679");
    p.setPrijmeni(wxS("Nováková"));
    p.setJmeno("Eva");
    p.setNaz_obce("Brno");
    p.setUlice(wxS("Dlouhá"));
    p.setC_pop(12);
    p.setC_orient("3a");
    Dphkh1Oddily o;
    o.a1.Add(Dphkh1Sestava::vetaA1(doklad("PA1", 1000, 0), 0));
    o.a2.Add(Dphkh1Sestava::vetaA2(doklad("PA2", 2000, 0), 0));
    Veta a3 = Dphkh1Sestava::prazdnaVeta("VetaA3", 0);
    a3.setAtributValue("c_evid_dd", wxString("PA3"));
    a3.setAtributValue("vatid_odb", wxString("87654321"));
    a3.setAtributValue("osv_plneni", 5000.0);
    o.a3.Add(a3);
    for (int i = 0; i < a4; ++i)
        o.a4.Add(Dphkh1Sestava::vetaA4(doklad(wxString::Format("RADA4-%03d", i + 1), 20000, 0), i));
    o.a5 = Dphkh1::novaVeta("VetaA5", 1);
    Dphkh1Sestava::pridejCastky(o.a5, doklad("", 123.45, 0).dph(), true);
    o.b1.Add(Dphkh1Sestava::vetaB1(doklad("PB1", 300, 0), 0));
    o.b2.Add(Dphkh1Sestava::vetaB2(doklad("PB2", 0, 15000), 0));
    o.b3 = Dphkh1::novaVeta("VetaB3", 1);
    Dphkh1Sestava::pridejCastky(o.b3, doklad("", 10, 0).dph(), true);
    Dphkh1 kh;
    Dphkh1Sestava::sestav(kh, h, p, o);
    return kh;
}

wxString pdf(const Dphkh1& kh, const wxString& name) {
    Dphkh1Print print(nullptr, kh.vety());
    const wxString path = print.CreatePDF(name, wxS("Kontrolní hlášení DPH"), false);
    EXPECT_FALSE(path.empty());
    return path;
}

} // namespace

TEST(Dphkh1PrintPdf, EverySectionOnItsPageAndLongSectionsContinue) {
    const int rows = 150;
    const wxString path = pdf(statement(rows), "kh1-full");
    ASSERT_FALSE(path.empty());
    // Kept for a person to look at.
    wxFileName::Mkdir(RODO_ARTEFACTS_DIR, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxCopyFile(path, wxString(RODO_ARTEFACTS_DIR) + "/kh1-full.pdf");
    // 1 identification, A.1, A.2, A.3, A.4 over four pages (47 rows of 4 mm a page after
    // the first), B.1, B.2, summaries.
    const int pages = pdfPages(path);
    EXPECT_EQ(pages, 11);
    EXPECT_TRUE(pdfInfoField(path, "Page size").StartsWith("841"))
        << pdfInfoField(path, "Page size");

    const wxString first = pdfText(path, 1);
    for (const char* text :
         {"KONTROLNÍ HLÁŠENÍ", "Kontrolní tisk, neslouží k podání", "CZ12345679", "následné",
          "Nováková", "Dlouhá 12/3a", "Brno", "09.04.2024", "10.04.2024", "Stránka 1 z 11"})
        EXPECT_TRUE(first.Contains(wxString::FromUTF8(text))) << text << "\n" << first;

    EXPECT_TRUE(pdfText(path, 2).Contains("A.1.")) << pdfText(path, 2);
    EXPECT_TRUE(pdfText(path, 2).Contains("PA1"));
    EXPECT_TRUE(pdfText(path, 3).Contains("PA2"));
    EXPECT_TRUE(pdfText(path, 3).Contains("DE") || pdfText(path, 3).Contains("CZ12345678"));
    EXPECT_TRUE(pdfText(path, 4).Contains("87654321"));
    EXPECT_TRUE(pdfText(path, 5).Contains("A.4."));

    // Every A.4 row once, none dropped, none twice; the header only on the first page.
    wxString all;
    for (int page = 5; page <= 8; ++page)
        all += pdfText(path, page);
    for (int i = 1; i <= rows; ++i) {
        const wxString cislo = wxString::Format("RADA4-%03d", i);
        EXPECT_EQ(all.Freq('\n') > 0 ? static_cast<int>(all.find(cislo) != wxString::npos) : 0, 1)
            << cislo;
        EXPECT_EQ(all.find(cislo), all.rfind(cislo)) << cislo;
    }
    EXPECT_FALSE(pdfText(path, 6).Contains("A.4."));
    EXPECT_TRUE(pdfText(path, 8).Contains("RADA4-150"));
    EXPECT_TRUE(pdfText(path, 9).Contains("B.1."));
    EXPECT_TRUE(pdfText(path, 9).Contains("PB1"));
    // Amounts in the Czech form (the text of a PDF gives the no-break space as a plain one).
    EXPECT_TRUE(pdfText(path, 10).Contains(wxS("15 000,00"))) << pdfText(path, 10);
    EXPECT_FALSE(pdfText(path, 10).Contains("15000.00"));

    const wxString last = pdfText(path, 11);
    for (const char* text : {"A.5.", "B.3.", "C. ODDÍL", "123,45", "3+4+5+6+9+12+13",
                             "3 000 123,45", "Stránka 11 z 11"})
        EXPECT_TRUE(last.Contains(wxString::FromUTF8(text))) << text << "\n" << last;
    EXPECT_FALSE(last.Contains("3000123.45"));
}

// Every word of the tables lies within its cell, between the rules of its row, on every page
// of the sections: a row is as high as its text, and each heading fits its column.
TEST(Dphkh1PrintPdf, RowsHoldTheirTextBetweenTheirRules) {
    Dphkh1 kh = statement(3);
    Dphkh1Print print(nullptr, kh.vety());
    const wxString path = pdf(kh, "kh1-rows");
    ASSERT_FALSE(path.empty());
    // The PDF draws the document 5 mm right of and below its places; pdftotext measures in
    // points.
    const auto pt = [](double mm) { return (mm + 5) * 72 / 25.4; };
    const double tolerance = 0.5;
    int checked = 0;
    for (int page = 2; page <= print.document()->pages(); ++page) {
        std::vector<const TableRowElement*> rows;
        for (const auto& element : print.document()->elementsByPage(page))
            if (element->elementType() == ELEMENT_TABLEROW)
                rows.push_back(static_cast<const TableRowElement*>(element.get()));
        ASSERT_FALSE(rows.empty()) << "page " << page;
        for (const PdfWord& word : pdfWords(path, page)) {
            const double middle = (word.yMin + word.yMax) / 2;
            for (const TableRowElement* row : rows) {
                const double top = pt(row->pos().y);
                const double bottom = pt(row->pos().y + row->height(false));
                if (middle < top || middle > bottom) continue;
                SCOPED_TRACE(wxString::Format("page %d, \"%s\"", page, word.text).utf8_string());
                ++checked;
                EXPECT_GE(word.yMin, top - tolerance);
                EXPECT_LE(word.yMax, bottom + tolerance);
                double left = row->pos().x;
                for (size_t cell = 0; cell < row->value().size(); ++cell) {
                    const double right = left + row->cellWidth(cell);
                    if ((word.xMin + word.xMax) / 2 < pt(right)) {
                        EXPECT_GE(word.xMin, pt(left) - tolerance) << "cell " << cell;
                        EXPECT_LE(word.xMax, pt(right) + tolerance) << "cell " << cell;
                        break;
                    }
                    left = right;
                }
            }
        }
    }
    // The headings and rows of eight sections, the document numbers among them.
    EXPECT_GT(checked, 200);
    EXPECT_TRUE(pdfText(path).Contains("RADA4-003"));
}

TEST(Dphkh1PrintPdf, QuickReplyPrintsTheIdentificationPageAlone) {
    const wxString path = pdf(statement(3, "P"), "kh1-reply");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(pdfPages(path), 1);
    const wxString text = pdfText(path, 1);
    EXPECT_TRUE(text.Contains(wxS("Potvrzuji správnost naposledy podaného KH"))) << text;
    EXPECT_TRUE(text.Contains("1/02/0003-00004-000005")) << text;
}

TEST(Dphkh1PrintPdf, WordingFollowsThePeriodEnd) {
    struct Case {
        const char* mesic;
        const char* ctvrt;
        const char* zdobdDo;
        bool newXml;
    };
    const Case cases[] = {{"8", "", "", false},         {"9", "", "", true},
                          {"", "3", "", true},          {"", "", "29.09.2019", false},
                          {"", "", "30.09.2019", true}, {"1", "", "30.09.2019", true}};
    for (const Case& c : cases) {
        Dphkh1 kh;
        kh.setAtributValue("rok", 2019);
        kh.setAtributValue("mesic", wxString(c.mesic));
        kh.setAtributValue("ctvrt", wxString(c.ctvrt));
        kh.setAtributValue("zdobd_do", wxString(c.zdobdDo));
        Dphkh1Print print(nullptr, kh.vety());
        EXPECT_EQ(print.newXML(), c.newXml) << c.mesic << c.ctvrt << c.zdobdDo;
        EXPECT_TRUE(print.atributValue("nic").empty());
    }
}

// The tax office and its workplace are named from the downloaded code lists. A list that is
// damaged or no code list leaves the box empty, and the XML parser logs nothing that the
// user would see.
TEST(Dphkh1PrintPdf, CodeListsNameTheOfficeOrLeaveItEmptyQuietly) {
    const wxString office = wxS("Finanční úřad pro hlavní město Prahu");
    const wxString workplace = wxS("Územní pracoviště pro Prahu 1");
    struct Case {
        const char* what;
        wxString ufo;
        wxString pracufo;
        bool named;
    };
    const Case cases[] = {
        {"sound lists",
         wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ciselnik><R c_ufo=\"451\" nazu_ufo=\"") +
             office + "\"/></Ciselnik>",
         wxS("<Ciselnik><R c_pracufo=\"2001\" nazu_pracufo=\"") + workplace + "\"/></Ciselnik>",
         true},
        {"damaged XML", "<Ciselnik><R c_ufo=\"451\" nazu_ufo=", "<Ciselnik><R", false},
        {"no code list", "<Seznam><R c_ufo=\"451\" nazu_ufo=\"x\"/></Seznam>", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& file : {std::make_pair(kwCiselniky::UFO, c.ufo),
                                 std::make_pair(kwCiselniky::PRACUFO, c.pracufo)}) {
            wxFFile out(testDataDir() + "/" + file.first, "w");
            ASSERT_TRUE(out.Write(file.second, wxConvUTF8));
        }
        Dphkh1 kh = statement(1);
        kh.setAtributValue("c_ufo", 451);
        kh.setAtributValue("c_pracufo", 2001);
        TestLog::clear();
        Dphkh1Print print(nullptr, kh.vety());
        EXPECT_EQ(TestLog::joined(), wxString());
        wxArrayString texts;
        for (const auto& element : print.document()->elements())
            if (element->elementType() == ELEMENT_TEXT)
                texts.Add(static_cast<TextElement*>(element.get())->value());
        EXPECT_EQ(texts.Index(office) != wxNOT_FOUND, c.named);
        EXPECT_EQ(texts.Index(workplace) != wxNOT_FOUND, c.named);
    }
    wxRemoveFile(kwCiselniky::path(kwCiselniky::UFO));
    wxRemoveFile(kwCiselniky::path(kwCiselniky::PRACUFO));
}
