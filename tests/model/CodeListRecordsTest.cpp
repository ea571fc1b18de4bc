// Reading the downloaded code lists: sound files in full, and any unsound file refused with
// its name and nothing of it kept.
#include "model/CodeListRecords.h"

#include "support/TestSupport.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <functional>

namespace {

// Writes into the directory that kwCiselniky::path resolves to in tests, as the first test checks;
// an ASSERT in this void helper returns only from the helper, so the calling test still goes on
// after a failed write.
void writeList(const wxString& name, const wxString& content) {
    wxFFile file(testDataDir() + "/" + name, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_TRUE(file.Write(content, wxConvUTF8));
}

// A reader of one list as the table below calls it: true when both rows of the file were
// read, the code of the last row in value.
template <class Row>
std::function<bool(wxString*, int*)> lastCode(bool (*read)(std::vector<Row>&, wxString*),
                                              int (Row::*code)() const) {
    // value is set only after a successful read with at least one row, so back() never runs on an
    // empty vector; returning true only for exactly two rows fails a reader that drops or invents
    // a row.
    return [read, code](wxString* problem, int* value) {
        std::vector<Row> rows;
        const bool ok = read(rows, problem);
        if (ok && !rows.empty()) *value = (rows.back().*code)();
        return ok && rows.size() == 2;
    };
}

// TearDown removes all four lists so files written by one test are never read by the next.
class CodeListTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const wxString& name :
             {kwCiselniky::OKEC, kwCiselniky::OBCE, kwCiselniky::UFO, kwCiselniky::PRACUFO})
            wxRemoveFile(kwCiselniky::path(name));
    }
};

} // namespace

TEST_F(CodeListTest, SoundFilesAreReadInFull) {
    ASSERT_EQ(kwCiselniky::path("okec.xml"), testDataDir() + "/okec.xml");
    // An unknown attribute and a comment between rows must be passed over; code 62010 appears
    // twice so the order check below needs a stable sort.
    writeList("okec.xml", wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Ciselnik>"
                              "<Veta c_nace=\"62010\" naz_nace=\"Programování\" jine=\"x\"/>"
                              "<!-- poznámka -->"
                              "<Veta c_nace=\"01110\" naz_nace=\"Pěstování obilovin\"/>"
                              "<Veta c_nace=\"62010\" naz_nace=\"Druhé programování\"/>"
                              "</Ciselnik>"));
    kwOkecArray okec;
    wxString problem;
    ASSERT_TRUE(kwCiselniky::readOkec(okec, &problem)) << problem;
    ASSERT_EQ(okec.size(), 3u);
    // 01110 is read as the number 1110 and, as the smallest code, sorts first.
    EXPECT_EQ(okec[0].nace(), 1110) << "sorted by code, leading zero dropped";
    EXPECT_EQ(okec[1].nazev(), wxS("Programování")) << "equal codes keep the file's order";
    EXPECT_EQ(okec[0].lower(), wxS("pěstování obilovin"));

    // The attributes stand in another order than in the other lists, so they must be found by
    // name, not by position.
    writeList("pracufo.xml", "<Ciselnik><R nazu_pracufo=\"Praha 8\" c_pracufo=\"2008\" "
                             "c_pufo=\"8\" c_ufo=\"451\"/></Ciselnik>");
    kwPracufoArray pracufa;
    ASSERT_TRUE(kwCiselniky::readPracufo(pracufa, &problem)) << problem;
    ASSERT_EQ(pracufa.size(), 1u);
    EXPECT_EQ(pracufa[0].pracufo(), 2008);
    EXPECT_EQ(pracufa[0].pufo(), 8);
    EXPECT_EQ(pracufa[0].ufo(), 451);
}

TEST_F(CodeListTest, UnsoundFilesAreRefusedWithTheirName) {
    struct Case {
        const char* what;
        const char* content; // nullptr: no file at all
        const char* told;
    };
    const Case cases[] = {
        {"missing", nullptr, "nebyl nalezen"},
        {"cut off", "<Ciselnik><R naz_obce=\"Praha\" psc=\"18000\" c_fu=\"8\"/><R naz_ob",
         "nejde o platný soubor XML"},
        {"not XML", "PK\x03\x04 zip", "nejde o platný soubor XML"},
        {"another root", "<Seznam><R naz_obce=\"Praha\" psc=\"18000\" c_fu=\"8\"/></Seznam>",
         "není číselník"},
        {"no rows", "<Ciselnik></Ciselnik>", "je prázdný"},
        {"row without a code",
         "<Ciselnik><R naz_obce=\"Praha\" psc=\"18000\" c_fu=\"8\"/>"
         "<R naz_obce=\"Brno\" psc=\"60200\"/></Ciselnik>",
         "řádek 2 nemá údaj c_fu"},
        {"code not a number",
         "<Ciselnik><R naz_obce=\"Praha\" psc=\"18000\" c_fu=\"8\"/>"
         "<R naz_obce=\"Brno\" psc=\"6O200\" c_fu=\"3\"/></Ciselnik>",
         "řádek 2 má neplatný kód 6O200"},
        {"text among rows",
         "<Ciselnik><R naz_obce=\"Praha\" psc=\"18000\" c_fu=\"8\"/>text"
         "</Ciselnik>",
         "řádek 2"},
    };
    for (const Case& c : cases) {
        // Removing the file first leaves the missing case with no file from the case before it.
        wxRemoveFile(kwCiselniky::path("obce.xml"));
        if (c.content) writeList("obce.xml", wxString::FromUTF8(c.content));
        kwObecArray obce;
        // A stale row seeded before each read shows that a refused read empties the array rather
        // than keeping old or half-read rows.
        obce.emplace_back("stará", 1, 1);
        wxString problem;
        EXPECT_FALSE(kwCiselniky::readObce(obce, &problem)) << c.what;
        EXPECT_TRUE(obce.empty()) << c.what << ": nothing half-read";
        // Every refusal must name both the file's full path and the specific reason.
        EXPECT_TRUE(problem.Contains(kwCiselniky::path("obce.xml"))) << c.what << ": " << problem;
        EXPECT_TRUE(problem.Contains(wxString::FromUTF8(c.told))) << c.what << ": " << problem;
    }
}

// A code is read as the number it is, or the file is refused: a code too big for its type
// would otherwise come back as 0 or as a negative code.
TEST_F(CodeListTest, CodesThatDoNotFitTheirTypeRefuseTheWholeFile) {
    struct Case {
        const char* code;
        bool fits;
        int value;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 alone is out of int range
    // before negation; the refused cases lie just past each end of int, past the unsigned 32-bit
    // range, past signed 64 bits and past 64 bits.
    const Case cases[] = {
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"+451", true, 451},
        {"00000000000000000451", true, 451},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"4294967297", false, 0},
        {"12345678901234567890", false, 0},
        {"99999999999999999999999999", false, 0},
    };
    // Every reader, with the code in one of its code attributes and a sound row before it.
    struct List {
        const wxString* name;
        const char* row;
        std::function<bool(wxString*, int*)> read;
    };
    // Each row template puts %s in one code attribute; the other codes stay fixed so only that one
    // varies.
    const List lists[] = {
        {&kwCiselniky::OKEC, "<R c_nace=\"%s\" naz_nace=\"Činnost\"/>",
         lastCode(&kwCiselniky::readOkec, &Okec::nace)},
        {&kwCiselniky::OBCE, "<R naz_obce=\"Obec\" psc=\"%s\" c_fu=\"8\"/>",
         lastCode(&kwCiselniky::readObce, &Obec::psc)},
        {&kwCiselniky::UFO, "<R nazu_ufo=\"Úřad\" c_ufo=\"%s\"/>",
         lastCode(&kwCiselniky::readUfo, &Ufo::ufo)},
        {&kwCiselniky::PRACUFO,
         "<R nazu_pracufo=\"Pracoviště\" c_pracufo=\"2008\" c_pufo=\"%s\" c_ufo=\"451\"/>",
         lastCode(&kwCiselniky::readPracufo, &Pracufo::pufo)},
    };
    for (const List& list : lists) {
        for (const Case& c : cases) {
            SCOPED_TRACE(list.name->utf8_string() + " " + c.code);
            // The first row holds the smallest code, so the sorted activities keep the
            // case's row last.
            const wxString first = wxString::Format(wxString::FromUTF8(list.row), "-2147483648");
            const wxString tested = wxString::Format(wxString::FromUTF8(list.row), c.code);
            writeList(*list.name, "<Ciselnik>" + first + tested + "</Ciselnik>");
            wxString problem;
            int value = 0;
            EXPECT_EQ(list.read(&problem, &value), c.fits) << problem;
            if (c.fits) {
                EXPECT_EQ(value, c.value);
                EXPECT_TRUE(problem.empty());
            } else {
                // The whole message is compared, so the path, the row number and the code text
                // exactly as written must all appear in it.
                EXPECT_EQ(problem, wxString::Format(wxS("Číselník %s je poškozený (řádek 2 má "
                                                        "neplatný kód %s)."),
                                                    kwCiselniky::path(*list.name), c.code));
            }
        }
    }
    // code itself turns an out-of-range text into 0 and accepts surrounding spaces and leading
    // zeros.
    EXPECT_EQ(kwCiselniky::code("2147483648"), 0);
    EXPECT_EQ(kwCiselniky::code(" 01110 "), 1110);
}
