// The control statement: its records, section C, the XML against the official schema,
// and the sections built from a firm's documents.
#include "model/ModelTest.h"
#include "support/SchemaCheck.h"
#include "support/TestSupport.h"

#include "model/AdminRecords.h"
#include "model/Dphkh1.h"
#include "model/Dphkh1Sestava.h"

#include <wx/ffile.h>
#include <wx/filename.h>

namespace {

// Tests the control statement model Dphkh1, its XML against the official schema, and the section
// builder Dphkh1Sestava; validates checks a written file against dphkh1_epo2.xsd through
// validatesAgainst. The helpers in the anonymous namespace build March 2024 documents, a header, a
// taxpayer and a statement with a row in every section, and popis renders records for
// order-independent comparison. The tests go from an empty model, through section C and the row
// and amount checks, to saving, reading and the schema. They then cover how the builder places
// amounts into rate columns, tests the limit, and numbers rows. A database fixture then inserts a
// firm's invoices and reads sections A.4, A.5, B.2 and B.3 from them.
bool validates(const wxString& file) { return validatesAgainst(file, "dphkh1_epo2.xsd"); }

// Builds a document with fixed issue and supply dates of 5 and 6 March 2024; the parts are copied
// into the array in the order given, and celkem defaults to 0.
DphDoklad doklad(const wxString& cislo, const wxString& dic,
                 std::initializer_list<DphForDoklad> parts, double celkem = 0.0) {
    kwDphForDokladArray dph;
    for (const DphForDoklad& part : parts)
        dph.Add(part);
    return DphDoklad(cislo, dic, wxDateTime(5, wxDateTime::Mar, 2024),
                     wxDateTime(6, wxDateTime::Mar, 2024), "x", "FV", dph, celkem, "1", "0", 0);
}

// The parts of a 2024 document: 21 % basic, 12 % reduced, 0 %.
DphDoklad doklad2024(const wxString& cislo, double z21, double z12, double z0,
                     double celkem = 0.0) {
    // Each part's tax is its base times the rate, so z21 = 1000 gives 210 and z12 = 500 gives 60.
    // The 0 % part always carries no tax.
    return doklad(cislo, "CZ12345678",
                  {DphForDoklad(21, true, z21, z21 * 0.21),
                   DphForDoklad(12, false, z12, z12 * 0.12), DphForDoklad(0, false, z0, 0.0)},
                  celkem);
}

// A monthly header for March 2024. d_zjist is always set here, yet the XML test expects it written
// only for forms N and E, so the writer decides whether it appears.
Dphkh1Hlavicka hlavicka(const wxString& forma = "B") {
    Dphkh1Hlavicka h;
    h.vyhotoveni = wxDateTime(10, wxDateTime::Apr, 2024);
    h.obdobi = 0;
    h.mesic = 3;
    h.rok = 2024;
    h.start = wxDateTime(1, wxDateTime::Mar, 2024);
    h.end = wxDateTime(31, wxDateTime::Mar, 2024);
    h.forma = forma;
    h.dzjist = wxDateTime(9, wxDateTime::Apr, 2024);
    return h;
}

// The taxpayer also gets a data box, which the full-statement test expects never to reach the XML.
Priznani priznani() {
    Priznani p;
    p.setDic("12345678");
    p.setC_ufo(451);
    p.setC_pracufo(2001);
    p.setPrijmeni(wxS("Novák"));
    p.setJmeno("Jan");
    p.setId_dats("abc1234");
    return p;
}

// A statement with a row in every section.
Dphkh1 plne(const wxString& forma = "B") {
    // The document numbers A1-1, A2-1, A4-1, B1-1 and B2-1 set here are the ones the error
    // messages in later tests quote.
    Dphkh1Oddily o;
    o.a1.Add(Dphkh1Sestava::vetaA1(doklad2024("A1-1", 1000, 0, 0), 0));
    o.a2.Add(Dphkh1Sestava::vetaA2(
        doklad("A2-1", "DE123456789", {DphForDoklad(21, true, 2000, 420)}), 0));
    // No builder from a document is used for A.3, so its row is filled attribute by attribute.
    Veta a3 = Dphkh1Sestava::prazdnaVeta("VetaA3", 0);
    a3.setAtributValue("c_evid_dd", wxString("A3-1"));
    a3.setAtributValue("dup", wxDateTime(4, wxDateTime::Mar, 2024));
    a3.setAtributValue("vatid_odb", wxString("87654321"));
    a3.setAtributValue("osv_plneni", 5000.0);
    o.a3.Add(a3);
    o.a4.Add(Dphkh1Sestava::vetaA4(doklad2024("A4-1", 20000, 1000, 0), 0));
    // The summary sections A.5 and B.3 are single records with id 1; their amounts are added with
    // pridejCastky rather than built from one document.
    o.a5 = Dphkh1::novaVeta("VetaA5", 1);
    Dphkh1Sestava::pridejCastky(o.a5, doklad2024("", 100, 50, 0).dph(), true);
    o.b1.Add(Dphkh1Sestava::vetaB1(doklad2024("B1-1", 300, 0, 0), 0));
    o.b2.Add(Dphkh1Sestava::vetaB2(doklad2024("B2-1", 0, 15000, 0), 0));
    o.b3 = Dphkh1::novaVeta("VetaB3", 1);
    Dphkh1Sestava::pridejCastky(o.b3, doklad2024("", 10, 0, 0).dph(), true);
    Dphkh1 kh;
    // sestav combines the header, the taxpayer and the sections into kh, which starts as a fresh
    // model.
    Dphkh1Sestava::sestav(kh, hlavicka(forma), priznani(), o);
    return kh;
}

// Each record's values by name: a row added by hand may order its attributes otherwise.
wxString popis(const kwVetaArray& vety) {
    // One line per record, in the form name:attr=value,attr=value. Attributes not meant for XML
    // are skipped, so values held only in memory do not spoil a comparison. An empty array gives
    // an empty string.
    wxString text;
    for (size_t i = 0; i < vety.GetCount(); ++i) {
        wxArrayString values;
        const kwAtributArray a = vety[i].atributy();
        for (size_t j = 0; j < a.GetCount(); ++j)
            if (a[j].isForXml()) values.Add(a[j].name() + "=" + a[j].value());
        // Sorting makes the text independent of attribute order, which differs between built rows
        // and rows read back.
        values.Sort();
        text += vety[i].name() + ":" + wxJoin(values, ',') + "\n";
    }
    return text;
}

} // namespace

TEST(Dphkh1Model, NewModelHoldsTheTwoEmptyHeaderRecords) {
    Dphkh1 kh;
    // A new model already holds the header records, and VetaD comes with its 12 attributes.
    ASSERT_EQ(kh.getVetyCount(), 2u);
    EXPECT_EQ(kh.vety()[0].name(), "VetaD");
    EXPECT_EQ(kh.vety()[0].atributy().GetCount(), 12u);
    EXPECT_EQ(kh.vety()[1].name(), "VetaP");
    EXPECT_TRUE(kh.isEmpty());
    // An empty model writes no VetaD at all.
    EXPECT_FALSE(kh.saveToString().Contains("<VetaD"));

    // rok is an integer attribute: the test expects 12345 and the double 2024.0 both to leave it
    // empty, and only the int 2024 to be stored.
    kh.setAtributValue("rok", 12345);
    EXPECT_TRUE(kh.atributValue("rok").empty());
    kh.setAtributValue("rok", 2024.0);
    EXPECT_TRUE(kh.atributValue("rok").empty());
    kh.setAtributValue("rok", 2024);
    EXPECT_EQ(kh.atributValueInt("rok"), 2024);
    kh.setAtributValue("typ_platce", wxString("x"));
    EXPECT_EQ(kh.atributType("rok"), ATRIBUT_INT);
    EXPECT_EQ(kh.atributType("typ_platce"), 0);
}

// fillVetaC sums the rows into section C, and isNulove tells whether the statement has any amount
// at all.
TEST(Dphkh1Model, SectionCSumsTheRowsAndDecidesNil) {
    Dphkh1 kh;
    Veta a1 = Dphkh1::novaVeta("VetaA1", 0);
    a1.setAtributValue("zakl_dane1", 1000.5);
    kh.addVeta(a1);
    Veta b1 = Dphkh1::novaVeta("VetaB1", 0);
    b1.setAtributValue("zakl_dane1", 100.0);
    b1.setAtributValue("zakl_dane2", 50.0);
    b1.setAtributValue("zakl_dane3", 25.0);
    kh.addVeta(b1);
    kh.fillVetaC();
    const kwVetaArray vety = kh.vety();
    // Section C is appended after VetaD, VetaP, A.1 and B.1, with id 5.
    EXPECT_EQ(vety.Last().id(), 5);
    // A.1's base goes to pln_rez_pren, written with two decimals: 1000.5 becomes 1000.50.
    EXPECT_EQ(kh.atributValue("pln_rez_pren"), "1000.50");
    EXPECT_EQ(kh.atributValue("rez_pren23"), "100.00");
    // The B.1 row's columns 2 and 3 add up into one line: 50 + 25 = 75.00. Column 1 goes to
    // rez_pren23.
    EXPECT_EQ(kh.atributValue("rez_pren5"), "75.00");
    // With no A.4 or A.5 row, obrat23 is zero and still written as 0.00.
    EXPECT_EQ(kh.atributValue("obrat23"), "0.00");
    EXPECT_FALSE(kh.isNulove());

    Dphkh1 nil;
    Veta a3 = Dphkh1::novaVeta("VetaA3", 0);
    a3.setAtributValue("osv_plneni", 0.0);
    nil.addVeta(a3);
    nil.fillVetaC();
    // A lone A.3 row of 0.00 leaves the statement nil.
    EXPECT_TRUE(nil.isNulove());
    // After section C is removed and the A.3 row is re-added at 0.01, the statement is no longer
    // nil without fillVetaC being called again.
    nil.removeVety("VetaC");
    nil.removeVety("VetaA3");
    a3.setAtributValue("osv_plneni", 0.01);
    nil.addVeta(a3);
    EXPECT_FALSE(nil.isNulove());
}

// A taxpayer's text with characters XML cannot carry: the statement is still well-formed
// and valid, each such character a blank.
TEST(Dphkh1Xml, ControlCharactersOfTheTaxpayerAreWrittenAsBlanks) {
    Dphkh1 kh = plne("B");
    // A vertical tab and a NUL are characters XML 1.0 cannot hold.
    kh.setAtributValue("prijmeni", wxS("Nov\vák"));
    kh.setAtributValue("jmeno", wxString("Ja") + wxUniChar(0) + "n");
    const wxString file = wxFileName::CreateTempFileName("kh") + ".xml";
    ASSERT_TRUE(kh.saveToXml(file));
    EXPECT_TRUE(wellFormed(file));
    EXPECT_TRUE(validates(file)) << kh.saveToString();
    Dphkh1 back;
    ASSERT_TRUE(back.readFromXml(file));
    // After a round trip each such character reads back as one blank.
    EXPECT_EQ(back.atributValue("prijmeni"), wxS("Nov ák"));
    EXPECT_EQ(back.atributValue("jmeno"), "Ja n");
    wxRemoveFile(file);
}

// Every section, the taxpayer and a follow-up's date: the file passes the official schema
// and reads back into a fresh model record for record.
TEST(Dphkh1Xml, FullStatementValidatesAndReadsBackEqual) {
    // Runs once per filing form, so the form-dependent parts of the writer are each covered.
    for (const char* forma : {"B", "O", "N", "E"}) {
        SCOPED_TRACE(forma);
        const Dphkh1 kh = plne(forma);
        const wxString file = wxFileName::CreateTempFileName("kh") + ".xml";
        ASSERT_TRUE(kh.saveToXml(file));
        EXPECT_TRUE(validates(file)) << kh.saveToString();
        const wxString xml = kh.saveToString();
        EXPECT_TRUE(xml.Contains("<VetaA3")) << xml;
        EXPECT_TRUE(xml.Contains("<VetaC")) << xml;
        // The schema knows no data box on the taxpayer's record.
        EXPECT_FALSE(xml.Contains("id_dats")) << xml;
        // The date of discovery is written only for forms N and E, although the header always
        // holds it.
        EXPECT_EQ(xml.Contains("d_zjist"), wxString(forma) == "N" || wxString(forma) == "E");

        Dphkh1 back;
        ASSERT_TRUE(back.readFromXml(file));
        // The comparison goes through popis because records read back may order their attributes
        // differently.
        EXPECT_EQ(popis(back.vety()), popis(kh.vety()));
        wxRemoveFile(file);
    }
}

// A row the filing would refuse is named before anything is written: its section, row
// number and document, and the value it lacks.
TEST(Dphkh1Xml, RowWithoutARequiredValueIsNamed) {
    // The full statement has no faulty row, so the check returns an empty string.
    EXPECT_EQ(plne().chybaRadku(), wxString());
    struct Case {
        const char* veta;
        const char* atribut;
        const char* value;
        const char* message;
    };
    // Each case empties or spoils one attribute of the first row of one section and gives the
    // exact message expected.
    const Case cases[] = {
        {"VetaA1", "kod_pred_pl", "",
         "Oddíl A.1, řádek 1, doklad A1-1: chybí kód předmětu plnění."},
        {"VetaA2", "dppd", "", "Oddíl A.2, řádek 1, doklad A2-1: chybí DPPD."},
        {"VetaA3", "c_evid_dd", "",
         "Oddíl A.3, řádek 1, doklad : chybí evidenční číslo daňového dokladu."},
        {"VetaA4", "dic_odb", "", "Oddíl A.4, řádek 1, doklad A4-1: chybí DIČ odběratele."},
        {"VetaA4", "dic_odb", "CZ1234",
         "Oddíl A.4, řádek 1, doklad A4-1: DIČ odběratele se zapisuje jen číslicemi, bez kódu "
         "státu (nejvýše 10)."},
        {"VetaA4", "zdph_44", "",
         "Oddíl A.4, řádek 1, doklad A4-1: chybí označení opravy u nedobytné pohledávky."},
        {"VetaB1", "duzp", "", "Oddíl B.1, řádek 1, doklad B1-1: chybí DUZP."},
        {"VetaB2", "pomer", "", "Oddíl B.2, řádek 1, doklad B2-1: chybí označení poměru."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.veta) + " " + c.atribut + "=" + c.value);
        Dphkh1 kh = plne();
        kwVetaArray vety = kh.vety();
        for (size_t i = 0; i < vety.GetCount(); ++i)
            if (vety[i].name() == c.veta) {
                // For A.3 the document number itself is cleared, so the message shows an empty
                // number after doklad.
                if (wxString(c.veta) == "VetaA3") vety[i].clearAtributValue("c_evid_dd");
                vety[i].setAtributValue(c.atribut, wxString(c.value));
            }
        // The edited rows are put back with setVety before the check runs.
        kh.setVety(vety);
        EXPECT_EQ(kh.chybaRadku(), wxString::FromUTF8(c.message));
        // The schema agrees: such a file would be refused.
        const wxString file = wxFileName::CreateTempFileName("kh") + ".xml";
        ASSERT_TRUE(kh.saveToXml(file));
        // Each refused row also fails the schema, so the check and the schema agree.
        EXPECT_FALSE(validates(file));
        wxRemoveFile(file);
    }
}

// The check itself tells a foreign record from a valid one.
// A row's amounts take the schema's 15 whole digits of either sign and a control line of
// section C 17; past them an amount is named by section, row and document, never left out.
TEST(Dphkh1Xml, AmountsHoldTheSchemasDigitsOrAreNamed) {
    // The messages group thousands with a no-break space and use a decimal comma.
    const wxString nbsp(wxUniChar(0x00A0));
    // 1 000 000 000 000 000,00 as the message shows it.
    const wxString biliarda =
        "1" + nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp + wxS("000,00");
    struct Case {
        const char* what;
        std::vector<double> a4; // bases at the basic rate, one A.4 row each
        double a1;              // the A.1 row's base; 0 for none
        const char* obrat23;    // section C's line 1
        wxString chyba;
    };
    // Fifteen whole digits either side of zero pass. Two such rows give obrat23
    // 1999999999999998.00, a 16-digit control line that section C's 17 digits still hold.
    const std::vector<Case> cases = {
        {"fifteen nines", {999999999999999.0}, 0, "999999999999999.00", ""},
        {"fifteen nines below zero", {-999999999999999.0}, 0, "-999999999999999.00", ""},
        {"a control line past a row's digits",
         {999999999999999.0, 999999999999999.0},
         0,
         "1999999999999998.00",
         ""},
        {"sixteen digits in an A.4 row",
         {1e15},
         0,
         "0.00",
         wxS("Oddíl A.4, řádek 1, doklad A4-1, základ daně pro základní sazbu: částka ") +
             biliarda +
             wxS(" Kč má více číslic, než formulář přijme (nejvýše 15 číslic před desetinnou "
                 "čárkou).")},
        // A.1 requires its base: the amount is named, not the base as missing.
        {"sixteen digits in an A.1 row",
         {},
         1e15,
         "0.00",
         wxS("Oddíl A.1, řádek 1, doklad A1-1, základ daně: částka ") + biliarda +
             wxS(" Kč má více číslic, než formulář přijme (nejvýše 15 číslic před desetinnou "
                 "čárkou).")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dphkh1Oddily o;
        // Each A.4 row gets the next id and a document number from the running count: A4-1, A4-2.
        for (double zaklad : c.a4)
            o.a4.Add(Dphkh1Sestava::vetaA4(
                doklad("A4-" + wxString::Format("%u", static_cast<unsigned>(o.a4.GetCount() + 1)),
                       "CZ12345678", {DphForDoklad(21, true, zaklad, zaklad * 0.21)}),
                static_cast<int>(o.a4.GetCount())));
        // An a1 of 0 means the case has no A.1 row.
        if (c.a1 != 0) o.a1.Add(Dphkh1Sestava::vetaA1(doklad2024("A1-1", c.a1, 0, 0), 0));
        Dphkh1 kh;
        Dphkh1Sestava::sestav(kh, hlavicka(), priznani(), o);
        EXPECT_EQ(kh.atributValue("obrat23"), c.obrat23);
        EXPECT_EQ(kh.chybaCastky(), c.chyba);
        // Only statements without an amount error are written and read back.
        if (!c.chyba.empty()) continue;
        // All valid cases write the same file in the test data folder, each overwriting the last.
        const wxString file = testDataDir() + "/kh-velke.xml";
        ASSERT_TRUE(kh.saveToXml(file));
        EXPECT_TRUE(validates(file)) << kh.saveToString();
        Dphkh1 back;
        ASSERT_TRUE(back.readFromXml(file));
        // The read-back statement writes text identical to the original, so the large amounts keep
        // every digit.
        EXPECT_EQ(back.saveToString(), kh.saveToString());
        EXPECT_EQ(back.chybaCastky(), "");
    }

    // The control lines take 17 digits and name an eighteenth by the line of the return.
    Dphkh1 kh;
    // A control line holds 17 whole digits: 12345678901234568 is written in full.
    Veta c = Dphkh1::novaVeta("VetaC", 3);
    c.setAtributValue("pln23", 12345678901234568.0);
    EXPECT_EQ(c.atributValue("pln23"), "12345678901234568.00");
    // -1e17 has 18 whole digits, and the message names it by the lines of the return that the
    // field sums rather than by a row number.
    c.setAtributValue("celk_zd_a2", -1e17);
    kh.addVeta(c);
    EXPECT_TRUE(kh.chybaCastky().StartsWith(wxS("Oddíl C, řádek DaP 3+4+5+6+9+12+13: částka -100") +
                                            nbsp + "000"))
        << kh.chybaCastky();
    // A summary section is named without a row.
    Veta a5 = Dphkh1::novaVeta("VetaA5", 1);
    // A.5 is a single summary record, so its message gives the section and column but no row
    // number.
    a5.setAtributValue("dan2", 1e15);
    Dphkh1 souhrn;
    souhrn.addVeta(a5);
    EXPECT_TRUE(souhrn.chybaCastky().StartsWith(wxS("Oddíl A.5, daň pro 1. sníženou sazbu: ")))
        << souhrn.chybaCastky();
}

TEST(Dphkh1Xml, SchemaCheckRefusesAForeignRecord) {
    const wxString file = wxFileName::CreateTempFileName("kh") + ".xml";
    wxFFile out(file, "w");
    ASSERT_TRUE(out.Write("<Pisemnost><DPHKH1><VetaX rok=\"2024\"/></DPHKH1></Pisemnost>"));
    out.Close();
    // Checking that the schema file exists first makes sure the refusal comes from the foreign
    // VetaX record, not from a missing schema.
    EXPECT_TRUE(wxFileExists(schemaFixture("dphkh1_epo2.xsd")));
    EXPECT_FALSE(validates(file));
    wxRemoveFile(file);
}

TEST(Dphkh1Xml, ReaderRefusesOtherFilesAndClearsValues) {
    Dphkh1 kh = plne();
    // An empty string is refused, and the failed read leaves the model empty, with none of the
    // full statement left.
    EXPECT_FALSE(kh.readFromString(""));
    EXPECT_TRUE(kh.isEmpty());
    Dphkh1 other = plne();
    // A document of another form, DPHSHV, is refused and also clears the model.
    EXPECT_FALSE(
        other.readFromString("<Pisemnost><DPHSHV><VetaD rok=\"2024\"/></DPHSHV></Pisemnost>"));
    EXPECT_TRUE(other.isEmpty());
    // A wrong root element and a missing file are both refused.
    EXPECT_FALSE(other.readFromString("<Jine><DPHKH1/></Jine>"));
    EXPECT_FALSE(other.readFromXml("/nonexistent/kh.xml"));
}

// A file that cannot be written is reported; a good save replaces the file whole.
TEST(Dphkh1Xml, FailedSaveSaysSoAndGoodSaveLeavesNoTemporaryFile) {
    const Dphkh1 kh = plne();
    // Saving into a folder that does not exist returns false.
    EXPECT_FALSE(kh.saveToXml("/nonexistent-folder/kh.xml"));
    const wxString file = wxFileName::CreateTempFileName("kh") + ".xml";
    ASSERT_TRUE(kh.saveToXml(file));
    // The same path is overwritten with form O, and no temporary file may stay beside it.
    ASSERT_TRUE(plne("O").saveToXml(file));
    EXPECT_TRUE(temporaryFilesBeside(file).empty());
    Dphkh1 back;
    ASSERT_TRUE(back.readFromXml(file));
    EXPECT_EQ(back.atributValue("khdph_forma"), "O");
    wxRemoveFile(file);
}

// From 2024 there is one reduced rate: the 0 % part has no column, and a reduced rate goes
// to column 2 by its value, never to column 3 by its position.
TEST(Dphkh1Sections, AmountsGoToTheColumnOfTheirRate) {
    // For 2024 the 12 % part goes to column 2 and the 0 % part of 300 goes nowhere, so column 3
    // stays empty.
    const Veta a2 = Dphkh1Sestava::vetaA2(doklad2024("X", 1000, 500, 300), 0);
    EXPECT_EQ(a2.atributValue("zakl_dane1"), "1000.00");
    EXPECT_EQ(a2.atributValue("dan1"), "210.00");
    EXPECT_EQ(a2.atributValue("zakl_dane2"), "500.00");
    EXPECT_EQ(a2.atributValue("dan2"), "60.00");
    EXPECT_EQ(a2.atributValue("zakl_dane3"), "");
    EXPECT_EQ(a2.atributValue("dan3"), "");

    // Two reduced rates (2019): 15 % to column 2, 10 % to column 3, whatever the order.
    const DphDoklad d2019 =
        doklad("Y", "CZ1",
               {DphForDoklad(10, false, 100, 10), DphForDoklad(21, true, 200, 42),
                DphForDoklad(0, false, 7, 0), DphForDoklad(15, false, 300, 45)});
    // With 10 %, 21 %, 0 % and 15 % given in that order, 21 % goes to column 1, 15 % to 2 and 10 %
    // to 3; the 0 % amount of 7 appears nowhere.
    const Veta b1 = Dphkh1Sestava::vetaB1(d2019, 0);
    EXPECT_EQ(b1.atributValue("zakl_dane1"), "200.00");
    EXPECT_EQ(b1.atributValue("zakl_dane2"), "300.00");
    EXPECT_EQ(b1.atributValue("zakl_dane3"), "100.00");
    EXPECT_EQ(b1.atributValue("dan3"), "10.00");

    // A summary row fills every column; the 0 % amount still lands in none.
    Veta a5 = Dphkh1::novaVeta("VetaA5", 1);
    // A summary row with only a 0 % part still fills its columns with 0.00.
    Dphkh1Sestava::pridejCastky(a5, doklad2024("Z", 0, 0, 999).dph(), true);
    EXPECT_EQ(a5.atributValue("zakl_dane3"), "0.00");
    EXPECT_EQ(a5.atributValue("zakl_dane2"), "0.00");
}

TEST(Dphkh1Sections, LimitComparesTheCzkAmountOfTheDocument) {
    struct Case {
        const char* what;
        DphDoklad doklad;
        bool nad;
    };
    // The limit is 10,000 CZK and it is not exceeded at exactly that amount. A credit note is
    // compared by its size, so -18150 is above and -1210 below.
    const Case cases[] = {
        {"exactly 10,000 CZK", doklad2024("a", 10000.0 / 1.21, 0, 0, 10000), false},
        {"just above", doklad2024("b", 8265, 0, 0, 10000.65), true},
        // 500 EUR stored, 12,100 CZK in its parts.
        {"foreign currency", doklad2024("c", 10000, 0, 0, 500), true},
        {"credit note above", doklad2024("d", -15000, 0, 0, -18150), true},
        {"credit note below", doklad2024("e", -1000, 0, 0, -1210), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dphkh1Sestava::nadLimit(c.doklad), c.nad) << c.what;
}

TEST(Dphkh1Sections, CorrectionRowsAsTheFilingCarriesThem) {
    Veta row = Dphkh1Sestava::vetaA4(doklad2024("X", 1000, 0, 0), 0);
    EXPECT_EQ(popis(kwVetaArray()), "");
    // Without a zdph_44 mark, an empty column 2 comes back as 0.00.
    EXPECT_EQ(Dphkh1Sestava::fixVetaA4B2(row).atributValue("zakl_dane2"), "0.00");
    row.setAtributValue("zdph_44", wxString("P"));
    // With mark P the empty column stays empty and the base of 1000.00 is kept.
    const Veta p = Dphkh1Sestava::fixVetaA4B2(row);
    EXPECT_EQ(p.atributValue("zakl_dane2"), "");
    EXPECT_EQ(p.atributValue("zakl_dane1"), "1000.00");
    row.setAtributValue("zdph_44", wxString("A"));
    // With mark A the base is cleared and only the tax of 210.00 remains.
    const Veta a = Dphkh1Sestava::fixVetaA4B2(row);
    EXPECT_EQ(a.atributValue("zakl_dane1"), "");
    EXPECT_EQ(a.atributValue("dan1"), "210.00");
}

// Rows deleted and added on a page still reach the statement numbered 1, 2, 3 …
TEST(Dphkh1Sections, RowNumbersStayUniqueAfterDeletesAndAdditions) {
    kwVetaArray rows;
    for (int i = 0; i < 3; ++i)
        rows.Add(Dphkh1Sestava::vetaA1(doklad2024("X", 1, 0, 0), i));
    rows.RemoveAt(0);
    // After the first row is removed, the ids left are 1 and 2, and the new blank row also gets id
    // 2. Both then carry row number 3, as the next line checks.
    rows.Add(Dphkh1Sestava::prazdnaVeta("VetaA1", rows.GetCount()));
    EXPECT_EQ(rows[1].atributValue("c_radku"), rows[2].atributValue("c_radku"));
    // precisluj renumbers in array order: row numbers 1..n and ids 0..n-1.
    Dphkh1Sestava::precisluj(rows);
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        EXPECT_EQ(rows[i].atributValueInt("c_radku"), static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i].id(), static_cast<int>(i));
    }

    kwVetaArray a3;
    for (int i = 0; i < 3; ++i)
        a3.Add(Dphkh1Sestava::prazdnaVeta("VetaA3", i));
    a3[0].setAtributValue("k_stat", wxString("")); // names nobody
    // Of three blank A.3 rows, prorezA3 keeps two, and the second is numbered 2.
    Dphkh1Sestava::prorezA3(a3);
    ASSERT_EQ(a3.GetCount(), 2u);
    EXPECT_EQ(a3[1].atributValue("c_radku"), "2");
}

TEST(Dphkh1Sections, QuickReplyHoldsOnlyTheHeader) {
    Dphkh1Hlavicka h = hlavicka();
    // A header that answers a call gives a call number and answer P.
    h.cJedVyzvy = "123/05/2019-00007-000042";
    h.vyzvaOdp = "P";
    Dphkh1Oddily o;
    o.a1.Add(Dphkh1Sestava::vetaA1(doklad2024("A1-1", 1000, 0, 0), 0));
    Dphkh1 kh;
    Dphkh1Sestava::sestav(kh, h, priznani(), o);
    // Even with an A.1 row given, sestav keeps only VetaD and VetaP, and the result still passes
    // the schema.
    ASSERT_EQ(kh.getVetyCount(), 2u);
    EXPECT_EQ(kh.atributValue("vyzva_odp"), "P");
    const wxString file = wxFileName::CreateTempFileName("kh") + ".xml";
    ASSERT_TRUE(kh.saveToXml(file));
    EXPECT_TRUE(validates(file)) << kh.saveToString();
    wxRemoveFile(file);
}

// ---- the sections of a firm's month -----------------------------------------------

class Dphkh1FirmTest : public ModelTest {
protected:
    // Creates a 2024 firm and two public contacts: 5 with a DIČ and 6 without. vydej and prijem
    // take the first VAT kind id for the keys "A4,A5" and "B2,B3" and are used as each invoice's
    // kind.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2024);
        exec("INSERT INTO kontakt (id,nazev,dic,public,adresaid) VALUES "
             "(5,'Partner s DIC','CZ12345678',1,0),(6,'Partner bez DIC','',1,0)");
        vydej = model->getDphDruhIdByKh("A4,A5")[0];
        prijem = model->getDphDruhIdByKh("B2,B3")[0];
    }

    // Fails the test on any SQL that does not execute, printing the statement.
    void exec(const wxString& sql) { ASSERT_TRUE(model->tryExecuteUpdate(sql)) << sql; }

    // An invoice of March 2024 with one line at the rate; kurz converts to CZK.
    void faktura(int id, bool vydana, int kontakt, int sazba, double celkem, double dph,
                 const char* kurz = "1") {
        // FromCDouble always writes a decimal point, whatever the locale. Issued invoices take the
        // vydej kind and received ones the prijem kind.
        exec(wxString::Format(
            "INSERT INTO faktura (id,protistranaid,popis,celkem,cislo,typid,uhradaid,menaid,"
            "predkontaceid,obdobirok,vydana,platce,vystaveni,duzp,dppd,splatnost,dphdruhid,"
            "kurz,pausal) VALUES (%d,%d,'Doklad',%s,'F%d',1,2,1,1,2024,%d,1,'2024-03-05',"
            "'2024-03-05','2024-03-05','2024-03-20',%d,%s,0)",
            id, kontakt, wxString::FromCDouble(celkem), id, vydana ? 1 : 0, vydana ? vydej : prijem,
            kurz));
        // Rate 0 is stored as sazbaid 0; any other rate is looked up among 2024's rates by a
        // subquery.
        const wxString sazbaid =
            sazba == 0
                ? wxString("0")
                : wxString::Format("(SELECT id FROM dphsazba WHERE rok=2024 AND sazba=%d)", sazba);
        // A single line with one piece priced at the whole amount, so the line total equals the
        // invoice total.
        exec(wxString::Format(
            "INSERT INTO fapolozka (popis,mj,pocet,cenamj,sazbaid,dph,celkem,bezdph,fakturaid,"
            "zaokrouhleni) VALUES ('x','ks',1,%s,%s,%s,%s,0,%d,0)",
            wxString::FromCDouble(celkem), sazbaid, wxString::FromCDouble(dph),
            wxString::FromCDouble(celkem), id));
    }

    // Sections are read for the period of March 2024.
    wxDateTime start{1, wxDateTime::Mar, 2024};
    wxDateTime end{31, wxDateTime::Mar, 2024};
    int vydej = 0;
    int prijem = 0;
};

TEST_F(Dphkh1FirmTest, DocumentsAboveTheLimitItemisedTheRestSummed) {
    // F1: 12100 with DIČ is above the limit, giving base 12100 - 2100 = 10000.
    faktura(1, true, 5, 21, 12100, 2100);    // above, partner with DIČ: A.4
    faktura(2, true, 5, 21, 10000, 1735.54); // exactly the limit: A.5
    faktura(3, true, 6, 21, 24200, 4200);    // above, no DIČ: A.5
    // F4: credit note -14520 with tax -2520 gives base -12000.00.
    faktura(4, true, 5, 21, -14520, -2520);  // credit note above: A.4
    // F5: 560 EUR at rate 25 is 14000 CZK with tax 1500, so base 12500.
    faktura(5, true, 5, 12, 560, 60, "25");  // 560 EUR = 14,000 CZK: A.4
    faktura(6, true, 5, 0, 3000, 0);         // 0 %: A.5, in no rate's base
    faktura(7, false, 5, 12, 11200, 1200);   // received above: B.2

    // A.4 takes only issued documents above the limit with a partner holding a DIČ: F1, F4 and F5,
    // in that order.
    const kwVetaArray a4 = Dphkh1Sestava::nactiA4(start, end);
    wxString cisla;
    for (size_t i = 0; i < a4.GetCount(); ++i)
        cisla += a4[i].atributValue("c_evid_dd") + " ";
    EXPECT_EQ(cisla, "F1 F4 F5 ");
    EXPECT_EQ(a4[1].atributValue("zakl_dane1"), "-12000.00");
    EXPECT_EQ(a4[2].atributValue("zakl_dane2"), "12500.00");
    EXPECT_EQ(a4[2].atributValue("dan2"), "1500.00");
    EXPECT_EQ(a4[2].atributValue("zakl_dane3"), "");
    // The partner's DIČ is written without its country code.
    EXPECT_EQ(a4[0].atributValue("dic_odb"), "12345678");

    const Veta a5 = Dphkh1Sestava::nactiA5(start, end);
    // A.5 sums F2 (10000 - 1735.54 = 8264.46) and F3 (24200 - 4200 = 20000). F6 at 0 % adds
    // nothing to any base.
    EXPECT_EQ(a5.atributValue("zakl_dane1"), wxString::Format("%.2f", 8264.46 + 20000.0));
    EXPECT_EQ(a5.atributValue("zakl_dane2"), "0.00");
    EXPECT_EQ(a5.atributValue("zakl_dane3"), "0.00");

    const kwVetaArray b2 = Dphkh1Sestava::nactiB2(start, end);
    ASSERT_EQ(b2.GetCount(), 1u);
    // F7 received at 12 %: 11200 - 1200 = 10000 in column 2.
    EXPECT_EQ(b2[0].atributValue("zakl_dane2"), "10000.00");
    EXPECT_EQ(Dphkh1Sestava::nactiB3(start, end).atributValue("zakl_dane2"), "0.00");
}

TEST_F(Dphkh1FirmTest, TaxOfAHandEnteredBaseUsesTheYearsRates) {
    // 1234.56 × 12 % = 148.1472, rounded to 148.15. A negative base gives a negative tax.
    EXPECT_DOUBLE_EQ(Dphkh1Sestava::dan(1234.56, 2, 2024), 148.15);
    EXPECT_DOUBLE_EQ(Dphkh1Sestava::dan(-1000, 1, 2024), -210.0);
    // The third column is taxed at the second reduced rate, which a year with a single
    // reduced rate (2024) gives as that rate.
    const struct {
        int rok;
        int sloupec;
        int sazba;
    } cases[] = {{2023, 1, 21}, {2023, 2, 15}, {2023, 3, 10},
                 {2024, 1, 21}, {2024, 2, 12}, {2024, 3, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString::Format("%d, column %d", c.rok, c.sloupec).ToStdString());
        // In 2024 columns 2 and 3 both use 12 %, so a base of 1000 gives a tax of 120 in either.
        EXPECT_EQ(Dphkh1Sestava::sazba(c.sloupec, c.rok), c.sazba);
        EXPECT_DOUBLE_EQ(Dphkh1Sestava::dan(1000, c.sloupec, c.rok), 10.0 * c.sazba);
    }
}
