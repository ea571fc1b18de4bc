// The simplified journal and the cash book of a fixed firm, written to PDF and
// compared with what they printed when the references were made: every word of
// every page with its place (pdftotext -bbox), and page 1 and a middle page of
// each as pixels (pdftoppm). A faster print path must print the same.
//
// The references live in tests/fixtures/print; running the test with
// RODO_WRITE_PRINT_REFS=1 writes them anew from the code as it is.
#include "model/ModelTest.h"
#include "print/PrintTestSupport.h"

#include "gui/prints/PokladniKnihaPrint.h"
#include "gui/prints/SimpleDenikPrint.h"

#include <wx/filename.h>
#include <wx/image.h>

namespace {

const int JOURNAL_ENTRIES = 300;

// Page `page` of the file as a PNG at 100 dpi.
wxString renderPage(const wxString& pdf, int page, const wxString& stem) {
    runTool(wxString::Format("pdftoppm -f %d -l %d -r 100 -singlefile -png '%s' '%s'", page, page,
                             pdf, stem)
                .utf8_string());
    return stem + ".png";
}

// How many pixels differ; -1 when the sizes differ or a file cannot be read.
long differingPixels(const wxString& a, const wxString& b) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage left, right;
    if (!left.LoadFile(a, wxBITMAP_TYPE_PNG) || !right.LoadFile(b, wxBITMAP_TYPE_PNG)) return -1;
    if (left.GetSize() != right.GetSize()) return -1;
    const unsigned char* p = left.GetData();
    const unsigned char* q = right.GetData();
    const long pixels = static_cast<long>(left.GetWidth()) * left.GetHeight();
    long differ = 0;
    for (long i = 0; i < pixels; ++i, p += 3, q += 3)
        if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) ++differ;
    return differ;
}

class BookReferenceTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        dir = printTestDir();
    }

    void sql(const wxString& statement) {
        ASSERT_TRUE(model->tryExecuteUpdate(statement)) << statement;
    }

    // Three cash registers and a bank account; entries spread over them, some
    // with descriptions long enough to wrap, receipts and expenses, taxed and not.
    void fill() {
        const int second = model->getLastId("pokladna");
        ASSERT_TRUE(model->addPokladna(Pokladna(second, "POK2", wxS("Prodejna Žižkov"), 1)));
        ASSERT_TRUE(model->addPokladna(Pokladna(second + 1, "POK3", wxS("Sklad Úvaly"), 1)));
        const int banka = model->getLastId("banka");
        ASSERT_TRUE(model->addBanka(
            Banka(banka, "KB", wxS("Běžný účet"), "123", "0100", wxEmptyString, wxEmptyString, 1)));
        sql("BEGIN");
        for (int i = 1; i <= JOURNAL_ENTRIES; ++i) {
            // Registers 1, 2, 3 get 150, 30 and 90 entries, the bank the rest.
            const int slot = i % 10;
            const int pokladna = slot < 5 ? 1 : slot == 5 ? second : slot < 9 ? second + 1 : 0;
            const wxString popis =
                i % 7 == 0 ? wxString::Format(wxS("Nákup kancelářských potřeb a drobného "
                                                  "materiálu pro provozovnu č. %d"),
                                              i)
                           : wxString::Format(wxS("Platba č. %d – ýáíé"), i);
            sql(wxString::Format(
                "INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,pausal,menaid,"
                "predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok) VALUES "
                "(%d,'2026-%02d-%02d','PD%04d','%s',%d.%02d,0,1,0,1,%d,%s,%s,%d,0,2026)",
                i, 1 + i % 12, 1 + i % 28, i, popis, 50 + (i * 37) % 9000, (i * 13) % 100,
                1 + i % 20, pokladna ? wxString::Format("%d", pokladna) : wxString("NULL"),
                pokladna ? wxString("NULL") : wxString::Format("%d", banka),
                pokladna ? 0 : 1 + i % 12));
        }
        sql("COMMIT");
    }

    // Writes the print, then compares (or, when writing references, stores) its
    // placed words and its first and middle pages.
    void check(kwTablePrint& print, const wxString& name) {
        const wxString pdf = dir + "/" + name + ".pdf";
        ASSERT_TRUE(print.writePdf(pdf, name));
        const int pages = pdfPages(pdf);
        ASSERT_GE(pages, 3) << "the book spans pages, so a middle page differs from the first";
        const wxString words = placedWords(pdf, pages);
        ASSERT_FALSE(words.IsEmpty());
        const wxString refWords = printRefDir() + "/" + name + ".words";
        if (writingPrintRefs()) {
            wxFileName::Mkdir(printRefDir(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            writeUtf8(refWords, words);
        } else {
            const wxString expected = readUtf8(refWords);
            ASSERT_FALSE(expected.IsEmpty()) << "missing reference " << refWords;
            EXPECT_EQ(words, expected) << name << ": a word moved or changed";
        }
        const wxString artefacts = wxString::FromUTF8(RODO_ARTEFACTS_DIR);
        wxFileName::Mkdir(artefacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        for (int page : {1, (pages + 1) / 2}) {
            SCOPED_TRACE(page);
            const wxString stem = wxString::Format("%s-p%d", name, page);
            // Rendered in the test's own folder: the suite runs at several desktop settings
            // at once, and the copy among the artefacts is only for a person to look at.
            const wxString png = renderPage(pdf, page, dir + "/" + stem);
            ASSERT_TRUE(wxFileExists(png));
            wxCopyFile(png, artefacts + "/print-ref-" + stem + ".png");
            const wxString ref = printRefDir() + "/" + stem + ".png";
            if (writingPrintRefs()) {
                ASSERT_TRUE(wxCopyFile(png, ref));
                continue;
            }
            ASSERT_TRUE(wxFileExists(ref)) << "missing reference " << ref;
            EXPECT_EQ(differingPixels(png, ref), 0) << png << " against " << ref;
        }
    }

    wxString dir;
};

TEST_F(BookReferenceTest, TheSimplifiedJournalPrintsAsItsReferences) {
    fill();
    SimpleDenikPrint print(nullptr);
    check(print, "denik-zjednoduseny");
}

TEST_F(BookReferenceTest, TheCashBookOfThreeRegistersPrintsAsItsReferences) {
    fill();
    PokladniKnihaPrint print(nullptr);
    ASSERT_EQ(print.tables().size(), 3u);
    check(print, "pokladni-kniha");
}

// The comparison itself: one changed pixel is found.
TEST_F(BookReferenceTest, AChangedPixelIsCounted) {
    wxImage image(20, 10);
    image.SetRGB(wxRect(0, 0, 20, 10), 255, 255, 255);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const wxString a = dir + "/a.png", b = dir + "/b.png";
    ASSERT_TRUE(image.SaveFile(a, wxBITMAP_TYPE_PNG));
    image.SetRGB(7, 3, 254, 255, 255);
    ASSERT_TRUE(image.SaveFile(b, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(differingPixels(a, a), 0);
    EXPECT_EQ(differingPixels(a, b), 1);
    EXPECT_EQ(differingPixels(a, dir + "/none.png"), -1);
}

} // namespace
