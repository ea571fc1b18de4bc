// The EC sales list model: its header and rows, the filing XML it writes (checked against
// the tax administration's schema) and what it reads back.
#include "support/SchemaCheck.h"
#include "support/TestSupport.h"

#include "model/Dphshv.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdio>

namespace {

// Runs the command through the shell and collects everything it writes to standard output, in
// blocks of up to 4096 bytes until fread returns 0. If popen fails, the result is simply empty.
// The exit status from pclose is dropped, so a caller that needs it must have the command print
// it.
std::string runTool(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The schema each written list is checked against, under the fixtures directory the build passes
// in as RODO_FIXTURES_DIR.
wxString schemaPath() { return wxString::FromUTF8(RODO_FIXTURES_DIR) + "/xsd/dphshv_epo2.xsd"; }

// xmllint's verdict: "" when the file is valid, else its complaint.
wxString schemaErrors(const wxString& path) {
    // Standard error is folded into the captured text and the trailing echo prints xmllint's exit
    // status. Validity is therefore read from the status line, not from whether any text came
    // back.
    const std::string out = runTool("xmllint --noout --schema '" + schemaPath().utf8_string() +
                                    "' '" + path.utf8_string() + "' 2>&1; echo rc=$?");
    // Any other status returns the whole output, including the complaint and the status line, so a
    // failing check prints xmllint's own message in the test report.
    if (out.find("rc=0") != std::string::npos) return wxString();
    return wxString::FromUTF8(out);
}

// The quarterly flag chooses whether the period goes into "ctvrt" or "mesic".
// ListIsValidAndReadsBackEqual checks that only the chosen one reaches the file.
Dphshv filledList(int rows, bool quarterly = true) {
    Dphshv list;
    list.setAtributValue("d_poddp", wxDateTime(20, wxDateTime::Apr, 2024));
    list.setAtributValue("dokument", wxString("SHV"));
    list.setAtributValue("k_uladis", wxString("DPH"));
    if (quarterly)
        list.setAtributValue("ctvrt", 1);
    else
        list.setAtributValue("mesic", 3);
    list.setAtributValue("rok", 2024);
    list.setAtributValue("shvies_forma", wxString("R"));
    list.setAtributValue("c_ufo", 451);
    list.setAtributValue("c_pracufo", 2001);
    list.setAtributValue("dic", wxString("12345679"));
    list.setAtributValue("prijmeni", wxS("Novák"));
    // The ampersand makes the writer escape it and the reader restore it;
    // ListIsValidAndReadsBackEqual compares the value after the round trip.
    list.setAtributValue("jmeno", wxS("Jan & syn"));
    list.setAtributValue("typ_ds", wxString("F"));
    list.setAtributValue("ulice", wxS("Hlavní"));
    list.setAtributValue("c_pop", 12);
    for (int i = 1; i <= rows; ++i) {
        // Row i gets id 100 + i, c_rad i, a zero-padded nine-digit c_vat, k_pln_eu i % 4,
        // pln_pocet i and pln_hodnota 1000·i. Row 3, for example, has id 103, c_vat "000000003",
        // k_pln_eu 3 and value 3000. The ids are what setAtributValue(id, ...) addresses later.
        Veta row = Dphshv::newVetaR(100 + i);
        row.setAtributValue("c_rad", i);
        row.setAtributValue("k_stat", wxString("DE"));
        row.setAtributValue("c_vat", wxString::Format("%09d", i));
        row.setAtributValue("k_pln_eu", i % 4);
        row.setAtributValue("pln_pocet", i);
        row.setAtributValue("pln_hodnota", 1000 * i);
        list.addVetaR(row);
    }
    return list;
}

// Every record's name and attributes with their values, one line per record.
wxString dump(const Dphshv& list) {
    // Attributes with an empty value are skipped, so an attribute held as empty and one that is
    // absent dump the same.
    wxString text;
    const kwVetaArray vety = list.vety();
    for (size_t i = 0; i < vety.GetCount(); ++i) {
        text += vety[i].name() + ":";
        const kwAtributArray a = vety[i].atributy();
        for (size_t j = 0; j < a.GetCount(); ++j)
            if (!a[j].value().empty()) text += " " + a[j].name() + "=" + a[j].value();
        text += "\n";
    }
    return text;
}

class DphshvTest : public ::testing::Test {
protected:
    // The process id keeps parallel test processes off each other's files. The name "shv" in
    // process 4242 gives "<temp dir>/shv-4242.xml".
    wxString path(const wxString& name) const {
        return wxFileName::GetTempDir() + "/" + name +
               wxString::Format("-%lu.xml", wxGetProcessId());
    }
};

} // namespace

// A row's value takes the schema's 14 digits of either sign (a cancelled supply is negative);
// a fifteenth is named by the row, a saved file with one is read back naming it too.
TEST_F(DphshvTest, ValuesHoldFourteenDigitsOrNameTheRow) {
    Dphshv list = filledList(2);
    list.setAtributValue(101, "pln_hodnota", 99999999999999LL);
    list.setAtributValue(102, "pln_hodnota", -99999999999999LL);
    EXPECT_EQ(list.chybaCastky(), "");
    const wxString file = path("shv-velke");
    ASSERT_TRUE(list.saveToXml(file));
    EXPECT_EQ(schemaErrors(file), wxString());
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(file));
    EXPECT_EQ(dump(back), dump(list));
    // vety() starts with the two header records, so row 102, the second row, sits at index 3.
    EXPECT_EQ(back.vety()[3].atributValueLong("pln_hodnota"), -99999999999999LL);

    // This value has fifteen digits. The next check expects the stored text to keep its previous
    // value, while chybaCastky still reports the rejected amount.
    list.setAtributValue(102, "pln_hodnota", 100000000000000LL);
    EXPECT_EQ(list.vety()[3].atributValue("pln_hodnota"), "-99999999999999");
    // The expected message groups the amount's thousands with no-break spaces (U+00A0), as in 100
    // 000 000 000 000. It names the row by its position 2, by DE000000002 (country plus c_vat),
    // and by its k_pln_eu value 2.
    const wxString nbsp(wxUniChar(0x00A0));
    const wxString chyba = wxS("Řádek 2 hlášení (DE000000002, kód plnění 2), celková hodnota "
                               "plnění: částka 100") +
                           nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp +
                           wxS("000 Kč má více číslic, než formulář přijme (nejvýše 14 číslic).");
    EXPECT_EQ(list.chybaCastky(), chyba);

    // A file from elsewhere holding such a value: read, the row names it.
    wxString text;
    ASSERT_TRUE(wxFFile(file).ReadAll(&text, wxConvUTF8));
    // Exactly one occurrence must be replaced, the value of row 102, so the text read differs from
    // the saved file only in that amount.
    ASSERT_TRUE(text.Replace("\"-99999999999999\"", "\"100000000000000\"") == 1) << text;
    ASSERT_TRUE(back.readFromString(text));
    EXPECT_EQ(back.chybaCastky(), chyba);
    wxRemoveFile(file);
}

// A taxpayer's text with characters XML cannot carry: the list is still well-formed and
// valid, each such character a blank.
TEST_F(DphshvTest, ControlCharactersOfTheTaxpayerAreWrittenAsBlanks) {
    Dphshv list = filledList(1);
    // A vertical tab is a control character XML 1.0 cannot carry, and U+FFFF lies outside XML's
    // allowed characters. Each one is expected back as one blank.
    list.setAtributValue("prijmeni", wxS("Nov\vák"));
    list.setAtributValue("ulice", wxS("Hlavní") + wxString(wxUniChar(0xFFFF)));
    const wxString file = path("shv-ridici");
    ASSERT_TRUE(list.saveToXml(file));
    EXPECT_TRUE(wellFormed(file));
    EXPECT_EQ(schemaErrors(file), wxString());
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(file));
    EXPECT_EQ(back.atributValue("prijmeni"), wxS("Nov ák"));
    EXPECT_EQ(back.atributValue("ulice"), wxS("Hlavní "));
    wxRemoveFile(file);
}

TEST_F(DphshvTest, FreshListWritesAnEmptyForm) {
    Dphshv list;
    EXPECT_TRUE(list.isEmpty());
    // Even a list with no values writes the XML declaration, the Pisemnost root and an empty
    // DPHSHV element.
    const wxString xml = list.saveToString();
    EXPECT_TRUE(xml.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << xml;
    EXPECT_NE(xml.Find("<Pisemnost nazevSW=\"rodo\" verzeSW=\"1.40.13\">"), wxNOT_FOUND) << xml;
    EXPECT_NE(xml.Find("<DPHSHV/>"), wxNOT_FOUND) << xml;
    EXPECT_EQ(list.atributType("rok"), ATRIBUT_INT);
    // An unknown attribute name reports ATRIBUT_NONE and reads as 0, rather than failing.
    EXPECT_EQ(list.atributType("nic"), ATRIBUT_NONE);
    EXPECT_EQ(list.atributValueInt("nic"), 0);
}

TEST_F(DphshvTest, ListIsValidAndReadsBackEqual) {
    // Both period kinds go through the same checks and the same temporary path, which each pass
    // removes at its end.
    for (bool quarterly : {true, false}) {
        const Dphshv list = filledList(3, quarterly);
        const wxString file = path("shv");
        ASSERT_TRUE(list.saveToXml(file));
        EXPECT_EQ(schemaErrors(file), wxString());
        wxString text;
        ASSERT_TRUE(wxFFile(file).ReadAll(&text, wxConvUTF8));
        EXPECT_EQ(text.Find("mesic=") == wxNOT_FOUND, quarterly) << text;
        EXPECT_EQ(text.Find("ctvrt=") == wxNOT_FOUND, !quarterly) << text;
        // The expected row shows the attributes written in alphabetical order of their names, not
        // in the order filledList set them.
        EXPECT_NE(text.Find("<VetaR c_rad=\"1\" c_vat=\"000000001\" k_pln_eu=\"1\" k_stat=\"DE\" "
                            "pln_hodnota=\"1000\" pln_pocet=\"1\"/>"),
                  wxNOT_FOUND)
            << text;

        Dphshv back;
        back.addVetaR(Dphshv::newVetaR(9)); // a read replaces what was there
        ASSERT_TRUE(back.readFromXml(file));
        EXPECT_EQ(dump(back), dump(list));
        const kwVetaArray vety = back.vety();
        // Two header records plus three rows; the row added before the read is gone. The read rows
        // carry ids equal to their index, not filledList's 101 to 103. dump leaves ids out, so the
        // lists still compare equal.
        ASSERT_EQ(vety.GetCount(), 5u);
        EXPECT_EQ(vety[2].id(), 2);
        EXPECT_EQ(vety[4].id(), 4);
        EXPECT_EQ(back.atributValue("jmeno"), wxS("Jan & syn"));
        // A lookup of c_rad on the list itself is expected to give the first row's value.
        EXPECT_EQ(back.atributValue("c_rad"), "1");
        wxRemoveFile(file);
    }
}

// The schema takes row numbers of two digits: a list of more rows goes to the file as its
// pages of twenty and still reads back with every number.
TEST_F(DphshvTest, RowNumbersFromHundredAreWrittenAndReadBack) {
    const Dphshv list = filledList(105);
    // Row n sits at index n + 1, behind the two header records. With pages of twenty, 105 rows
    // make five full pages and a sixth of five.
    EXPECT_EQ(list.vety()[106].atributValue("c_rad"), "105");
    const wxString file = path("shv-long");
    ASSERT_TRUE(list.saveToXml(file));
    EXPECT_EQ(schemaErrors(file), wxString());
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(file));
    EXPECT_EQ(dump(back), dump(list));
    wxRemoveFile(file);
}

TEST_F(DphshvTest, ReadRejectsOtherDocumentsAndKeepsOddRows) {
    // The input text, whether readFromString should succeed, and the dump of the rows expected
    // after the header records.
    struct Case {
        const char* xml;
        bool ok;
        const char* rows;
    };
    // The fourth case expects the row to survive without its thirteen-digit c_vat. The other
    // failing cases are another form under Pisemnost, another root, cut-off text and empty text.
    const Case cases[] = {
        {"<Pisemnost><DPHSHV/></Pisemnost>", true, ""},
        {"<Pisemnost><DPHDP3><VetaD rok=\"2024\"/></DPHDP3></Pisemnost>", false, ""},
        {"<Jine><DPHSHV><VetaD rok=\"2024\"/></DPHSHV></Jine>", false, ""},
        {"<Pisemnost><DPHSHV><VetaR c_rad=\"1\" c_vat=\"1234567890123\" k_stat=\"AT\"/>"
         "</DPHSHV></Pisemnost>",
         true, "VetaR: c_rad=1 k_stat=AT\n"},
        {"<Pisemnost><DPHSHV", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        Dphshv list = filledList(2);
        EXPECT_EQ(list.readFromString(wxString::FromUTF8(c.xml)), c.ok) << c.xml;
        const wxString all = dump(list);
        // Success or not, the list is expected to end with empty header records and only the rows
        // read. So even a failed read clears the two rows and the header values of filledList.
        EXPECT_EQ(all, "VetaD:\nVetaP:\n" + wxString::FromUTF8(c.rows)) << c.xml;
    }
    Dphshv missing;
    // A path with no file behind it also makes the read fail.
    EXPECT_FALSE(missing.readFromXml(path("none")));
}

TEST_F(DphshvTest, FailedWriteKeepsTheOldFile) {
    const Dphshv list = filledList(1);
    EXPECT_FALSE(list.saveToXml("/nonexistent-folder/shv.xml"));
    const wxString file = path("shv-keep");
    ASSERT_TRUE(list.saveToXml(file));
    {
        // A folder that takes no new file makes the new write fail.
        WithoutWriteAccess readOnly(wxFileName(file).GetPath());
        // The second write of a two-row list must fail. Afterwards no temporary file may remain
        // beside the target, and the target must still read as the first, one-row list: two header
        // records plus one row.
        EXPECT_FALSE(filledList(2).saveToXml(file));
    }
    EXPECT_TRUE(temporaryFilesBeside(file).empty());
    Dphshv back;
    ASSERT_TRUE(back.readFromXml(file));
    EXPECT_EQ(back.vety().GetCount(), 3u);
    wxRemoveFile(file);
}
