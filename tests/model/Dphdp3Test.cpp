// The VAT return: its form records, XML (checked against the official schema), the derived
// lines, the computation from a fixture firm's documents and the saved filings.
#include "model/ModelTest.h"
#include "support/SchemaCheck.h"

#include "kwClock.h"
#include "kwPaths.h"
#include "model/Dphdp3.h"
#include "model/kwDphdp3Vypocet.h"

#include <wx/filename.h>
#include <wx/ffile.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Resolves schema fixtures relative to kwPaths::resourcesDir(), so the test depends on the
// source-tree layout. If the schema is not found, xmllint exits non-zero and every schemaErrors
// call reports a failure.
wxString fixture(const wxString& name) {
    // The resources of the source tree lie beside its tests.
    return kwPaths::resourcesDir() + "/../tests/fixtures/xsd/" + name;
}

// xmllint's verdict on the file against the form's schema: empty when valid, else its
// complaints.
wxString schemaErrors(const wxString& path) {
    // The log sits beside the checked file, so that folder must be writable. It is deleted right
    // after reading, so no log file is left next to the filings.
    const wxString log = path + ".xmllint";
    // Both stdout and stderr go to the log. Whatever xmllint prints on success is discarded,
    // because a zero status returns an empty string.
    const wxString command = wxString::Format("xmllint --noout --schema '%s' '%s' >'%s' 2>&1",
                                              fixture("dphdp3_epo2.xsd"), path, log);
    // std::system gives the shell's exit status. A missing xmllint, an unreadable schema and an
    // invalid file all give non-zero and are reported the same way, through the log text.
    const int status = std::system(command.utf8_str());
    wxString text;
    wxFFile(log).ReadAll(&text);
    wxRemoveFile(log);
    // The trailing space keeps the result non-empty when the status is non-zero but the log is
    // empty. Without it, EXPECT_EQ(schemaErrors(...), "") would pass on such a failure.
    return status == 0 ? wxString() : text + " ";
}

// wxDateTime takes day, month, year in that order, and its Month enum starts at Jan = 0. So day(5,
// wxDateTime::Mar, 2024) is 5 March 2024.
wxDateTime day(int d, wxDateTime::Month m, int y) { return wxDateTime(d, m, y); }

} // namespace

// Checks the form's records and attribute list, and how each kind of value is stored and formatted
// as text.
TEST(Dphdp3Form, SchemaAndValueRules) {
    Dphdp3 form;
    // The test expects 8 records on a fresh form and 118 attributes across them, in a fixed order
    // from c_okec to uprav_odp.
    EXPECT_EQ(form.vety().GetCount(), 8u);
    const kwAtributArray all = form.atributy();
    ASSERT_EQ(all.GetCount(), 118u);
    EXPECT_EQ(all[0].name(), "c_okec");
    EXPECT_EQ(all[all.GetCount() - 1].name(), "uprav_odp");
    EXPECT_TRUE(form.isEmpty());

    // The year takes an int. A later double (2025.0) is not taken, so the stored text stays
    // "2024".
    form.setAtributValue("rok", 2024);
    EXPECT_EQ(form.atributValue("rok"), "2024");
    form.setAtributValue("rok", 2025.0);
    EXPECT_EQ(form.atributValue("rok"), "2024");
    // Amounts keep two decimals, so 1234.567 is stored as "1234.57".
    form.setAtributValue("obrat23", 1234.567);
    EXPECT_EQ(form.atributValue("obrat23"), "1234.57");
    // Every amount holds the schema's 14 whole digits, of either sign.
    form.setAtributValue("obrat23", 10000000.0);
    EXPECT_EQ(form.atributValue("obrat23"), "10000000.00");
    form.setAtributValue("dano", -99999999999999.0);
    EXPECT_EQ(form.atributValue("dano"), "-99999999999999.00");
    EXPECT_EQ(form.chybaCastky(), "");
    // A fifteenth digit is refused and named by the line of the form; the value stays.
    form.setAtributValue("obrat23", 100000000000000.0);
    EXPECT_EQ(form.atributValue("obrat23"), "10000000.00");
    // The expected message groups the digits with no-break spaces (U+00A0) and uses a decimal
    // comma. The comparison is exact, so an ordinary space would not match.
    const wxString nbsp(wxUniChar(0x00A0));
    EXPECT_EQ(form.chybaCastky(), wxS("Řádek 1 přiznání, základ daně: částka 100") + nbsp + "000" +
                                      nbsp + "000" + nbsp + "000" + nbsp +
                                      wxS("000,00 Kč má více číslic, než formulář přijme "
                                          "(nejvýše 14 číslic před desetinnou čárkou)."));
    // Once the line that caused the message holds a fitting amount, chybaCastky is empty again.
    form.setAtributValue("obrat23", 12.0);
    EXPECT_EQ(form.chybaCastky(), "");
    form.setAtributValue("koef_p20_nov", 999.99);
    EXPECT_EQ(form.atributValue("koef_p20_nov"), "999.99");
    // Dates are stored as dd.mm.yyyy. The attribute reports ATRIBUT_DATUM as its type.
    form.setAtributValue("d_poddp", day(5, wxDateTime::Mar, 2024));
    EXPECT_EQ(form.atributValue("d_poddp"), "05.03.2024");
    EXPECT_EQ(form.atributType("d_poddp"), ATRIBUT_DATUM);
    // An unknown attribute name gives type 0 rather than failing.
    EXPECT_EQ(form.atributType("nic"), 0);
    // clearData empties the values but keeps all 118 attributes, so the form can be refilled
    // without being rebuilt.
    form.clearData();
    EXPECT_TRUE(form.isEmpty());
    EXPECT_EQ(form.atributy().GetCount(), 118u);
}

// Writing skips every record with no value. Reading ignores unknown attributes but refuses a
// document whose structure is not the expected one.
TEST(Dphdp3Form, XmlLeavesOutEmptyRecordsAndReadsBack) {
    Dphdp3 form;
    form.setAtributValue("dokument", wxString("DP3"));
    const wxString xml = form.saveToString();
    // The writer always puts the program name and version on the root element, whatever the data.
    EXPECT_TRUE(xml.Contains("<Pisemnost nazevSW=\"rodo\" verzeSW=\"1.40.13\">"));
    // Only the filled record is written, as a self-closing element with its one attribute. Record
    // P holds nothing, so it does not appear at all.
    EXPECT_TRUE(xml.Contains("<VetaD dokument=\"DP3\"/>"));
    EXPECT_FALSE(xml.Contains("VetaP"));

    Dphdp3 back;
    EXPECT_TRUE(back.readFromString(xml));
    EXPECT_EQ(back.atributValue("dokument"), "DP3");
    // Foreign names inside the form are ignored; a foreign first child is refused.
    EXPECT_TRUE(back.readFromString(
        "<Pisemnost><DPHDP3><VetaX rok=\"2024\" cizi=\"1\"/></DPHDP3></Pisemnost>"));
    EXPECT_EQ(back.atributValue("rok"), "2024");
    // A first child other than DPHDP3 makes the read fail. isEmpty afterwards shows that the rok
    // value read by the previous call was cleared as well, so a failed read does not leave old
    // data behind.
    EXPECT_FALSE(back.readFromString("<Pisemnost><DPHSHV/><DPHDP3/></Pisemnost>"));
    EXPECT_TRUE(back.isEmpty());
    // A root other than Pisemnost is refused, as is a file that cannot be opened.
    EXPECT_FALSE(back.readFromString("<Jine><DPHDP3/></Jine>"));
    EXPECT_FALSE(back.readFromXml("/nonexistent/x.xml"));
}

// The three fill steps run in this order because each reads what the previous one wrote:
// fillRadek46 sums the deductions, fillRadek52 applies the coefficient, and fillVeta6 balances tax
// against deduction.
TEST(Dphdp3Form, DerivedLines) {
    Dphdp3 form;
    form.setAtributValue("odp_tuz23_nar", 1000.0);
    form.setAtributValue("odp_tuz23", 1001.0);
    form.setAtributValue("koef_p20_nov", 50.0);
    form.setAtributValue("dan23", 5000.0);
    form.fillRadek46();
    form.fillRadek52();
    form.fillVeta6();
    // Trace: odp_sum_kr 1001 × 50 % = 500.5, rounded away from zero to 501. odp_zocelk is 1000 +
    // 501 = 1501. The tax 5000 − 1501 = 3499 goes to dano_da, and dano_no stays empty.
    EXPECT_EQ(form.atributValue("odp_sum_nar"), "1000.00");
    EXPECT_EQ(form.atributValue("odp_sum_kr"), "1001.00");
    EXPECT_EQ(form.atributValue("odp_uprav_kf"), "501.00"); // 500.5 away from zero
    EXPECT_EQ(form.atributValue("dan_zocelk"), "5000.00");
    EXPECT_EQ(form.atributValue("odp_zocelk"), "1501.00");
    EXPECT_EQ(form.atributValue("dano_da"), "3499.00");
    EXPECT_EQ(form.atributValue("dano_no"), "");

    // With no amounts, the sums stay empty, but fillVeta6 still files a zero balance as dano_no
    // "0.00", so the return always has a result.
    Dphdp3 empty;
    empty.fillRadek46();
    empty.fillRadek52();
    empty.fillVeta6();
    EXPECT_EQ(empty.atributValue("odp_sum_nar"), "");
    EXPECT_EQ(empty.atributValue("dano_no"), "0.00");
}

// fillDodatecne replaces each amount with its difference against the earlier return, then
// recomputes the totals.
TEST(Dphdp3Form, SupplementaryDifferencesAndReasons) {
    Dphdp3 previous;
    previous.setAtributValue("dan23", 1000.0);
    previous.setAtributValue("dan5", 200.0);
    previous.setAtributValue("koef_p20_nov", 100.0);
    // The earlier return runs fillVeta6 so that its totals exist before the difference is taken.
    previous.fillVeta6();

    Dphdp3 now;
    now.setAtributValue("dan23", 1500.0);
    now.setAtributValue("obrat5", 300.0);
    now.setAtributValue("koef_p20_nov", 100.0);
    now.fillDodatecne(previous);
    // Traces: dan23 1500 − 1000 = 500, dan5 0 − 200 = −200, obrat5 300 − 0 = 300. The coefficient
    // 100 is kept as entered, not subtracted. The balance 300 lands in dano, while dano_da stays
    // empty.
    EXPECT_EQ(now.atributValue("dan23"), "500.00");
    EXPECT_EQ(now.atributValue("dan5"), "-200.00");
    EXPECT_EQ(now.atributValue("obrat5"), "300.00");
    EXPECT_EQ(now.atributValue("koef_p20_nov"), "100.00");
    EXPECT_EQ(now.atributValue("dan_zocelk"), "300.00");
    EXPECT_EQ(now.atributValue("dano_da"), "");
    EXPECT_EQ(now.atributValue("dano"), "300.00");

    // The reason is 73 'a', a blank line, then 'b'. It becomes three R records: 72 characters, the
    // remaining "a", and "b" with poradi 3. The blank line gives no record. The new records follow
    // the 8 existing ones, and each record's id equals its position.
    now.addVetaR(wxString('a', 73) + "\r\n\r\nb");
    ASSERT_EQ(now.vety().GetCount(), 11u);
    EXPECT_EQ(now.vety()[8].atributValue("t_prilohy"), wxString('a', 72));
    EXPECT_EQ(now.vety()[9].atributValue("t_prilohy"), "a");
    EXPECT_EQ(now.vety()[10].atributValue("poradi"), "3");
    EXPECT_EQ(now.vety()[10].id(), 10);
    EXPECT_TRUE(
        now.saveToString().Contains("<VetaR kod_sekce=\"D\" poradi=\"3\" t_prilohy=\"b\"/>"));
}

// Amounts that cancel out up to the noise of binary fractions (0.1 + 0.2 - 0.3 is not 0) are
// no amount: the derived lines leave them out, and a balance within the noise is an excess
// deduction of 0.00, not an own tax.
TEST(Dphdp3Form, NoiseOfSummingIsNoAmount) {
    // Each case sets lines that are zero, or equal, only up to binary rounding. It then checks
    // both the stored text and that "-0.00" never reaches the XML.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> lines;
        std::vector<std::pair<const char*, const char*>> expected;
    };
    // In the third case 0.1 + 0.2 is 0.30000000000000004, just above the deduction 0.3, yet the
    // balance is filed as dano_no 0.00. In the last case 0.31 − 0.30 is a real haléř and goes to
    // dano_da.
    const Case cases[] = {
        {"line 46 whose deductions cancel",
         {{"odp_tuz23_nar", 0.1},
          {"odp_tuz5_nar", 0.2},
          {"odp_cu_nar", -0.3},
          {"odp_tuz23", 0.1},
          {"odp_tuz5", 0.2},
          {"odp_cu", -0.3},
          {"koef_p20_nov", 100.0}},
         {{"odp_sum_nar", ""},
          {"odp_sum_kr", ""},
          {"odp_uprav_kf", ""},
          {"odp_zocelk", ""},
          {"dano_da", ""},
          {"dano_no", "0.00"}}},
        {"tax taken back by the refund of line 61",
         {{"dan23", 0.1}, {"dan5", 0.2}, {"dan_vrac", 0.3}},
         {{"dan_zocelk", ""}, {"dano_da", ""}, {"dano_no", "0.00"}}},
        {"tax above the deduction by the noise only",
         {{"dan23", 0.1}, {"dan5", 0.2}, {"uprav_odp", 0.3}},
         {{"dan_zocelk", "0.30"}, {"odp_zocelk", "0.30"}, {"dano_da", ""}, {"dano_no", "0.00"}}},
        {"deduction above the tax by the noise only",
         {{"dan23", 0.3}, {"vypor_odp", 0.1}, {"uprav_odp", 0.2}},
         {{"dan_zocelk", "0.30"}, {"odp_zocelk", "0.30"}, {"dano_da", ""}, {"dano_no", "0.00"}}},
        {"tax above the deduction by a haléř",
         {{"dan23", 0.31}, {"uprav_odp", 0.3}},
         {{"dano_da", "0.01"}, {"dano_no", ""}}},
    };
    // A fresh form per case keeps values from one case out of the next. SCOPED_TRACE names the
    // failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dphdp3 form;
        for (const auto& line : c.lines)
            form.setAtributValue(line.first, line.second);
        form.fillRadek46();
        form.fillRadek52();
        form.fillVeta6();
        for (const auto& value : c.expected)
            EXPECT_EQ(form.atributValue(value.first), wxString(value.second)) << value.first;
        EXPECT_FALSE(form.saveToString().Contains("\"-0.00\""));
    }

    // A line of the supplemented return that differs by less than half a haléř did not change.
    Dphdp3 previous;
    // Set as text, so the earlier return holds 1000.001. The difference of −0.001 is below half a
    // haléř, so dan23 and its total stay empty and dano is "0.00".
    previous.setAtributValue("dan23", wxString("1000.001"));
    previous.fillVeta6();
    Dphdp3 now;
    now.setAtributValue("dan23", 1000.0);
    now.fillDodatecne(previous);
    EXPECT_EQ(now.atributValue("dan23"), "");
    EXPECT_EQ(now.atributValue("dan_zocelk"), "");
    EXPECT_EQ(now.atributValue("dano"), "0.00");
}

// A fixture firm of 2024 with one VAT kind per kind of line and documents in February and
// March.
class Dphdp3VypocetTest : public ModelTest {
protected:
    // Inserts its own VAT kinds and documents after createFirm. fillData then loads them into the
    // model, so each test starts from the same March 2024 data.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2024);
        // Contact 5 is the counterparty that every document inserted by doklad refers to.
        exec("INSERT INTO kontakt (id,nazev,dic,public,adresaid) VALUES (5,'Partner',"
             "'CZ12345678',1,0)");
        // Own kinds, so the seeded ones (which hold no documents) do not matter.
        exec("INSERT INTO dphdruh (id,zkratka,radky,kraceny,od,do) VALUES "
             "(901,'T12','1,2',0,'2011-01-01','2100-01-01'),"
             "(902,'T34','3,4,43,44',0,'2011-01-01','2100-01-01'),"
             "(903,'T40','40,41',1,'2011-01-01','2100-01-01'),"
             "(904,'T47','40,41,47',0,'2011-01-01','2100-01-01'),"
             "(905,'T20','20',0,'2011-01-01','2100-01-01'),"
             "(906,'T50','50',0,'2011-01-01','2100-01-01'),"
             "(907,'T42','7,8,42',1,'2011-01-01','2100-01-01'),"
             "(908,'TX','1, 2',0,'2011-01-01','2100-01-01')");
        // id, vydana, kind, date, lines (rate, total, tax)
        doklad(1, true, 901, "2024-03-05", {{21, 1210, 210}, {12, 112, 12}, {0, 50, 0}});
        // Bases come from total minus tax, because doklad writes bezdph as 0. So document 1's 1210
        // − 210 = 1000 and this February document's 2420 − 420 = 2000. That is why obrat23 differs
        // between March and the quarter.
        doklad(2, true, 901, "2024-02-10", {{21, 2420, 420}});
        doklad(3, false, 902, "2024-03-06", {{21, 605, 105}, {12, 224, 24}});
        doklad(4, false, 903, "2024-03-07", {{21, 363, 63}});
        doklad(5, false, 904, "2024-03-08", {{21, 242, 42}});
        doklad(6, true, 905, "2024-03-09", {{0, 700, 0}});
        doklad(7, true, 906, "2024-03-10", {{0, 400, 0}});
        doklad(8, false, 907, "2024-03-11", {{21, 121, 21}});
        // Half a crown both in the base and in the tax: stored as whole crowns away from 0.
        doklad(9, true, 901, "2024-03-12", {{21, 3.0, 0.5}});
        // A kind whose line text is not written exactly as a key falls on no line.
        doklad(10, true, 908, "2024-03-13", {{21, 12100, 2100}});
        ASSERT_TRUE(model->setPriznani(
            Priznani("Jan", wxS("Novák"), "", wxS("Dlouhá"), 12, "3a", "Praha", "11000",
                     wxS("ČESKÁ REPUBLIKA"), "12345678", "jan@example.cz", "", "777111222", 451,
                     2001, 620000, "", "", "", day(1, wxDateTime::Jan, 1970), "", "87654321", "Eva",
                     "2", "Poradci s.r.o.", "Nová", "P")));
        // fillData runs after all inserts, so the model sees the fixture firm's kinds, documents
        // and return data.
        model->fillData();
    }

    // One document line: rate in percent (0 for none), total including tax, and tax.
    struct Radek {
        int sazba;
        double celkem;
        double dph;
    };

    // ASSERT_TRUE inside a void helper only returns from the helper. A failed insert is reported
    // with its SQL, but the caller goes on.
    void exec(const wxString& sql) { ASSERT_TRUE(model->tryExecuteUpdate(sql)) << sql; }

    // Issue, tax-point, deduction and due dates all get the same date, so the document falls in
    // one period whichever date is used. The header total is 0 and the exchange rate is 1.
    void doklad(int id, bool vydana, int druh, const wxString& datum,
                std::initializer_list<Radek> radky) {
        exec(wxString::Format(
            "INSERT INTO faktura (id,protistranaid,popis,celkem,cislo,typid,uhradaid,menaid,"
            "predkontaceid,obdobirok,vydana,platce,vystaveni,duzp,dppd,splatnost,dphdruhid,kurz,"
            "pausal) VALUES (%d,5,'Doklad',0,'D%d',1,2,1,1,2024,%d,1,'%s','%s','%s','%s',%d,1,0)",
            id, id, vydana ? 1 : 0, datum, datum, datum, datum, druh));
        // Rate 0 writes sazbaid 0. Any other rate looks up the 2024 row for that percentage, so a
        // rate missing from dphsazba leaves sazbaid NULL. FromCDouble uses a decimal point
        // whatever the locale, which keeps the SQL valid.
        for (const Radek& r : radky)
            exec(wxString::Format(
                "INSERT INTO fapolozka (popis,mj,pocet,cenamj,sazbaid,dph,celkem,bezdph,fakturaid,"
                "zaokrouhleni) VALUES ('x','ks',1,%s,%s,%s,%s,0,%d,0)",
                wxString::FromCDouble(r.celkem, 2),
                r.sazba == 0
                    ? wxString("0")
                    : wxString::Format("(SELECT id FROM dphsazba WHERE rok=2024 AND sazba=%d)",
                                       r.sazba),
                wxString::FromCDouble(r.dph, 2), wxString::FromCDouble(r.celkem, 2), id));
    }

    // m is 1-based: month 3 becomes wxDateTime::Mar (value 2). The period runs from its first to
    // its last day. Completion date 20 April and coefficient 80 are the same for every test.
    static kwDphdp3Vypocet::Volby mesic(int m) {
        kwDphdp3Vypocet::Volby v;
        v.vyhotoveni = day(20, wxDateTime::Apr, 2024);
        v.obdobi = 0;
        v.mesic = m;
        v.rok = 2024;
        v.start = day(1, static_cast<wxDateTime::Month>(m - 1), 2024);
        v.end = wxDateTime(v.start).SetToLastMonthDay();
        v.koefP20Nov = 80.0;
        return v;
    }

    // The first quarter: same options as January, but ending 31 March, with obdobi 1 and the
    // quarter set in place of the month.
    static kwDphdp3Vypocet::Volby ctvrtleti1() {
        kwDphdp3Vypocet::Volby v = mesic(1);
        v.obdobi = 1;
        v.mesic = 0;
        v.ctvrtleti = 1;
        v.end = day(31, wxDateTime::Mar, 2024);
        return v;
    }
};

// Every line that the documents feed, for March alone and for the first quarter.
TEST_F(Dphdp3VypocetTest, LinesOfAMonthAndAQuarter) {
    struct Case {
        const char* name;
        const char* mesic;
        const char* ctvrtleti;
    };
    // Totals trace: dan_zocelk 211 + 12 + 105 + 24 + 21 = 373, and the quarter adds February's 420
    // for 793. odp_sum_nar 105 + 24 + 42 = 171, and odp_sum_kr 63 + 21 = 84. odp_zocelk 171 + 67 =
    // 238. dano_da 373 − 238 = 135 for March and 793 − 238 = 555 for the quarter.
    const Case cases[] = {
        {"obrat23", "1003.00", "3003.00"}, // 1000 + 2.5 rounded up; February adds 2000
        {"dan23", "211.00", "631.00"},     // 210 + 0.5 rounded up
        {"obrat5", "100.00", "100.00"},    // the 12 % rate is the reduced column
        {"dan5", "12.00", "12.00"},
        {"p_zb23", "500.00", "500.00"}, // "3,4,43,44" on lines 3 and 4 ...
        {"dan_pzb23", "105.00", "105.00"},
        {"p_zb5", "200.00", "200.00"},
        {"dan_pzb5", "24.00", "24.00"},
        {"nar_zdp23", "500.00", "500.00"}, // ... and on line 43 and 44 in full
        {"od_zdp23", "105.00", "105.00"},
        {"odkr_zdp23", "", ""},
        {"nar_zdp5", "200.00", "200.00"},
        {"od_zdp5", "24.00", "24.00"},
        {"dov_zb23", "100.00", "100.00"}, // "7,8,42" on line 7 ...
        {"dan_dzb23", "21.00", "21.00"},
        {"dov_cu", "100.00", "100.00"}, // ... and on line 42, reduced
        {"odp_cu", "21.00", "21.00"},
        {"odp_cu_nar", "", ""},
        {"dod_zb", "700.00", "700.00"},  // rate 0 counts on line 20
        {"pln23", "500.00", "500.00"},   // both kinds of line 40
        {"odp_tuz23", "63.00", "63.00"}, // the reduced kind
        {"odp_tuz23_nar", "42.00", "42.00"},
        {"nar_maj", "200.00", "200.00"}, // only "40,41,47" on line 47
        {"od_maj", "42.00", "42.00"},
        {"plnosv_kf", "400.00", "400.00"},
        {"koef_p20_nov", "80.00", "80.00"},
        {"odp_sum_nar", "171.00", "171.00"},
        {"odp_sum_kr", "84.00", "84.00"},
        {"odp_uprav_kf", "67.00", "67.00"}, // 84 * 80 % = 67.2
        {"dan_zocelk", "373.00", "793.00"},
        {"odp_zocelk", "238.00", "238.00"},
        {"dano_da", "135.00", "555.00"},
        {"dano_no", "", ""},
        {"trans", "", ""},
        {"mesic", "3", ""},
        {"ctvrt", "", "1"},
        {"rok", "2024", "2024"},
        {"dapdph_forma", "B", "B"},
        {"d_poddp", "20.04.2024", "20.04.2024"},
        {"c_okec", "620000", "620000"},
        {"dic", "12345678", "12345678"},
        {"c_pop", "12", "12"},
        {"typ_ds", "F", "F"},
        {"zast_ic", "87654321", "87654321"}, // a legal-person signatory
        {"zast_dat_nar", "", ""},
    };
    Dphdp3 month;
    kwDphdp3Vypocet::fillData(*model, month, mesic(3));
    Dphdp3 quarter;
    kwDphdp3Vypocet::fillData(*model, quarter, ctvrtleti1());
    for (const Case& c : cases) {
        EXPECT_EQ(month.atributValue(c.name), c.mesic) << c.name;
        EXPECT_EQ(quarter.atributValue(c.name), c.ctvrtleti) << c.name;
    }

    // Each form is saved, checked against the schema, and read back. Every attribute is then
    // compared by position, which relies on both forms listing attributes in the same order.
    for (const Dphdp3* form : {&month, &quarter}) {
        // The same file is overwritten for each form.
        const wxString path = testDataDir() + "/dp3.xml";
        ASSERT_TRUE(form->saveToXml(path));
        EXPECT_EQ(schemaErrors(path), "") << form->saveToString();
        Dphdp3 back;
        ASSERT_TRUE(back.readFromXml(path));
        const kwAtributArray a = form->atributy();
        const kwAtributArray b = back.atributy();
        ASSERT_EQ(a.GetCount(), b.GetCount());
        for (size_t i = 0; i < a.GetCount(); ++i)
            EXPECT_EQ(a[i].value(), b[i].value()) << a[i].name();
    }
}

// Months of ten million crowns and more: every amount within the schema's 14 digits is filed
// whole and comes back whole from the saved filing; an amount past them is named by its line,
// never left out of a return that would still validate.
TEST_F(Dphdp3VypocetTest, LargeMonthsFileEveryAmountOrNameItsLine) {
    const wxString nbsp(wxUniChar(0x00A0));
    struct Case {
        const char* what;
        int mesic;
        std::vector<Radek> radky; // one issued invoice of kind "1,2" each
        std::vector<std::pair<const char*, const char*>> expected;
        wxString chyba;
    };
    const std::vector<Case> cases = {
        {"two invoices of 6 000 000 + 21 %",
         6,
         {{21, 7260000, 1260000}, {21, 7260000, 1260000}},
         {{"obrat23", "12000000.00"},
          {"dan23", "2520000.00"},
          {"dan_zocelk", "2520000.00"},
          {"dano_da", "2520000.00"}},
         ""},
        {"a line at the amount fields' limit",
         7,
         {{21, 12099999999998.79, 2099999999999.79}},
         {{"obrat23", "9999999999999.00"},
          {"dan23", "2100000000000.00"},
          {"dano_da", "2100000000000.00"}},
         ""},
        {"fourteen digits",
         8,
         {{21, 60500000000000, 10500000000000}, {21, 60499999999998.79, 10499999999999.79}},
         {{"obrat23", "99999999999999.00"},
          {"dan23", "21000000000000.00"},
          {"dan_zocelk", "21000000000000.00"},
          {"dano_da", "21000000000000.00"}},
         ""},
        {"a fifteenth digit",
         9,
         {{21, 60500000000000, 10500000000000}, {21, 60500000000000, 10500000000000}},
         {{"obrat23", ""}, {"dan23", "21000000000000.00"}},
         wxS("Řádek 1 přiznání, základ daně: částka 100") + nbsp + "000" + nbsp + "000" + nbsp +
             "000" + nbsp +
             wxS("000,00 Kč má více číslic, než formulář přijme (nejvýše 14 číslic před "
                 "desetinnou čárkou).")},
    };
    // Ids start above the fixture's 1–10. Each case uses its own month, because the invoices stay
    // in the shared database and would otherwise add up.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Radek& r : c.radky) {
            ++id;
            doklad(id, true, 901, wxString::Format("2024-%02d-10", c.mesic), {r});
        }
        const kwDphdp3Vypocet::Volby v = mesic(c.mesic);
        Dphdp3 form;
        kwDphdp3Vypocet::fillData(*model, form, v);
        for (const auto& value : c.expected)
            EXPECT_EQ(form.atributValue(value.first), value.second) << value.first;
        EXPECT_EQ(form.chybaCastky(), c.chyba);
        // A return with a refused amount is not saved, so the round trip below runs only for cases
        // that fit.
        if (!c.chyba.empty()) continue;

        wxString error;
        ASSERT_TRUE(kwDphdp3Vypocet::uloz(*model, form, v, Ulozene(), &error)) << error;
        // The saved row is found by form "B" and the month's start and end.
        const Ulozene row = model->getUlozene(model->getUlozeneId(0, "B", 0, v.start, v.end));
        EXPECT_EQ(schemaErrors(row.xml()), "") << form.saveToString();
        Dphdp3 back;
        ASSERT_TRUE(back.readFromXml(row.xml()));
        EXPECT_EQ(back.chybaCastky(), "");
        for (const auto& value : c.expected)
            EXPECT_EQ(back.atributValue(value.first), value.second) << value.first;
        // The later tests number their saved files from 1.
        wxRemoveFile(row.xml());
    }
}

// Month 5 has no documents. The return is marked trans "N", leaves the coefficient and dano_no
// empty, and still validates.
TEST_F(Dphdp3VypocetTest, PeriodWithoutDocuments) {
    Dphdp3 form;
    kwDphdp3Vypocet::fillData(*model, form, mesic(5));
    EXPECT_EQ(form.atributValue("trans"), "N");
    EXPECT_EQ(form.atributValue("koef_p20_nov"), "");
    EXPECT_EQ(form.atributValue("dano_no"), "");
    const wxString path = testDataDir() + "/empty.xml";
    ASSERT_TRUE(form.saveToXml(path));
    EXPECT_EQ(schemaErrors(path), "");

    // A settlement deduction alone still gives the derived lines.
    kwDphdp3Vypocet::Volby v = mesic(5);
    v.vyporOdp = 150.0;
    v.koefP20Vypor = 75.5;
    Dphdp3 settled;
    kwDphdp3Vypocet::fillData(*model, settled, v);
    EXPECT_EQ(settled.atributValue("trans"), "");
    EXPECT_EQ(settled.atributValue("koef_p20_vypor"), "75.50");
    EXPECT_EQ(settled.atributValue("odp_zocelk"), "150.00");
    EXPECT_EQ(settled.atributValue("dano_no"), "150.00");
}

// The settlement deduction comes out of a coefficient with any decimals, while line 53 takes
// whole crowns like every amount of the return: it is filed rounded, and the lines summed from
// it with it.
TEST_F(Dphdp3VypocetTest, SettlementDeductionIsFiledInWholeCrowns) {
    struct Case {
        double vyporOdp;
        const char* filed;
    };
    // Rounded to the nearest crown: 1234.56 → 1235, −1234.44 → −1234, 0.6 → 1. The same rounded
    // value appears in vypor_odp and in the total summed from it.
    const Case cases[] = {{1234.56, "1235.00"}, {-1234.44, "-1234.00"}, {0.6, "1.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vyporOdp);
        kwDphdp3Vypocet::Volby v = mesic(5);
        v.vyporOdp = c.vyporOdp;
        v.koefP20Vypor = 83.3333;
        Dphdp3 form;
        kwDphdp3Vypocet::fillData(*model, form, v);
        EXPECT_EQ(form.atributValue("vypor_odp"), c.filed);
        EXPECT_EQ(form.atributValue("odp_zocelk"), c.filed);
        // The same path is overwritten for each case.
        const wxString path = testDataDir() + "/settlement.xml";
        ASSERT_TRUE(form.saveToXml(path));
        EXPECT_EQ(schemaErrors(path), "");
    }
}

// Document sums and a settlement deduction that are zero up to the noise of summing write no
// line: neither "0.00" nor "-0.00" reaches the file.
TEST_F(Dphdp3VypocetTest, SumsThatCancelWriteNoLine) {
    // The three June lines sum to 0.1 + 0.2 − 0.3, which is not exactly 0 in binary, so the
    // month's sums are zero only up to the noise.
    doklad(20, true, 901, "2024-06-03", {{21, 0.1, 0}});
    doklad(21, true, 901, "2024-06-04", {{21, 0.2, 0}});
    doklad(22, true, 901, "2024-06-05", {{21, -0.3, 0}});
    kwDphdp3Vypocet::Volby june = mesic(6);
    // A settlement deduction that is zero but for the noise of its computation.
    kwDphdp3Vypocet::Volby may = mesic(5);
    may.koefP20Vypor = 50.0;
    // About 5.5e-17. May has no documents, so this noise is the only possible content, and the
    // expected trans "N" shows it is treated as no deduction at all.
    may.vyporOdp = 0.1 + 0.2 - 0.3;
    struct Case {
        const char* what;
        kwDphdp3Vypocet::Volby volby;
        std::vector<std::pair<const char*, const char*>> expected;
    };
    const Case cases[] = {
        {"documents that cancel",
         june,
         {{"obrat23", ""}, {"dan23", ""}, {"trans", ""}, {"dano_da", ""}, {"dano_no", "0.00"}}},
        {"no documents, no settlement",
         may,
         {{"trans", "N"},
          {"koef_p20_vypor", ""},
          {"vypor_odp", ""},
          {"odp_zocelk", ""},
          {"dano_no", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dphdp3 form;
        kwDphdp3Vypocet::fillData(*model, form, c.volby);
        for (const auto& value : c.expected)
            EXPECT_EQ(form.atributValue(value.first), wxString(value.second)) << value.first;
        const wxString xml = form.saveToString();
        // obrat23 must be absent as an attribute, not written as 0.00.
        EXPECT_FALSE(xml.Contains("obrat23=")) << xml;
        EXPECT_FALSE(xml.Contains("\"-0.00\"")) << xml;
    }
}

// The expected numbers fit a coefficient of (600000 + 200000) / (600000 + 200000 + 200000) = 80 %.
// They also fit a deduction of 40000 × 80 % − 22500 − 10000 × 80 % = 1500, where the current
// return's coefficient is the 80.0 passed in.
TEST(Dphdp3Koeficient, SettlementFromSavedAndCurrentReturns) {
    const wxString path = testDataDir() + "/saved-koef.xml";
    Dphdp3 saved;
    saved.setAtributValue("obrat23", 600000.0);
    saved.setAtributValue("plnosv_kf", 200000.0);
    saved.setAtributValue("odp_sum_kr", 30000.0);
    saved.setAtributValue("odp_uprav_kf", 22500.0);
    ASSERT_TRUE(saved.saveToXml(path));
    Dphdp3 current;
    current.setAtributValue("obrat23", 200000.0);
    current.setAtributValue("odp_sum_kr", 10000.0);
    double koef = -1.0, odp = -1.0;
    ASSERT_TRUE(kwDphdp3Vypocet::vypoctiKoefP20Vypor({path}, current, 80.0, koef, odp));
    EXPECT_NEAR(koef, 80.0, 1e-9);
    EXPECT_NEAR(odp, 1500.0, 1e-6);

    // No supplies at all: refused, the values stay.
    koef = -1.0;
    odp = -1.0;
    // With no saved files and an empty form there are no supplies. The call returns false and
    // leaves both outputs unchanged.
    EXPECT_FALSE(kwDphdp3Vypocet::vypoctiKoefP20Vypor({}, Dphdp3(), 80.0, koef, odp));
    EXPECT_EQ(koef, -1.0);
    EXPECT_EQ(odp, -1.0);
}

// uloz keys rows by form and period. A repeat save of the same form updates its row, while another
// form for the same period gets its own row and file.
TEST_F(Dphdp3VypocetTest, SavingKeepsEachFormItsOwnRowAndFile) {
    Dphdp3 form;
    kwDphdp3Vypocet::Volby v = mesic(3);
    kwDphdp3Vypocet::fillData(*model, form, v);
    wxString error;
    ASSERT_TRUE(kwDphdp3Vypocet::uloz(*model, form, v, Ulozene(), &error)) << error;
    // Saved twice: one row, updated.
    ASSERT_TRUE(kwDphdp3Vypocet::uloz(*model, form, v, Ulozene(), &error)) << error;
    kwUlozeneArray rows = model->ulozene();
    ASSERT_EQ(rows.GetCount(), 1u);
    const Ulozene radne = rows[0];
    EXPECT_EQ(radne.popis(), wxS("Řádné přiznání Březen/2024"));
    EXPECT_EQ(radne.forma(), "B");
    EXPECT_EQ(radne.ctvrtleti(), 0);
    // The file is named after the form and numbered. The first saved filing in a fresh data folder
    // is DPHDP3-1.xml.
    EXPECT_EQ(wxFileName(radne.xml()).GetFullName(), "DPHDP3-1.xml");
    EXPECT_EQ(schemaErrors(radne.xml()), "");

    // The corrective return gets a row and a file of its own; the regular one stays.
    v.forma = "O";
    Dphdp3 opravne;
    kwDphdp3Vypocet::fillData(*model, opravne, v);
    ASSERT_TRUE(kwDphdp3Vypocet::uloz(*model, opravne, v, Ulozene(), &error)) << error;
    rows = model->ulozene();
    ASSERT_EQ(rows.GetCount(), 2u);
    EXPECT_EQ(model->getUlozene(radne.id()).forma(), "B");
    EXPECT_EQ(model->getUlozene(radne.id()).popis(), radne.popis());
    Dphdp3 stillRegular;
    ASSERT_TRUE(stillRegular.readFromXml(radne.xml()));
    EXPECT_EQ(stillRegular.atributValue("dapdph_forma"), "B");

    // A supplementary return: differences against the amended filing, reasons appended.
    exec("INSERT INTO faktura (id,protistranaid,popis,celkem,cislo,typid,uhradaid,menaid,"
         "predkontaceid,obdobirok,vydana,platce,vystaveni,duzp,dppd,splatnost,dphdruhid,kurz,"
         "pausal) VALUES (20,5,'Doklad',0,'D20',1,2,1,1,2024,1,1,'2024-03-20','2024-03-20',"
         "'2024-03-20','2024-03-20',901,1,0)");
    exec("INSERT INTO fapolozka (popis,mj,pocet,cenamj,sazbaid,dph,celkem,bezdph,fakturaid,"
         "zaokrouhleni) VALUES ('x','ks',1,121,(SELECT id FROM dphsazba WHERE rok=2024 AND "
         "sazba=21),21,121,0,20,0)");
    // fillData takes the period from the amended row, so mesic is "3" even though these options
    // name April. The differences against the regular return are dan23 232 − 211 = 21 and obrat23
    // 100. obrat5 is unchanged and stays empty.
    kwDphdp3Vypocet::Volby d = mesic(4); // the period page shows another month
    d.forma = "D";
    d.ulozeneId = radne.id();
    d.dzjist = day(2, wxDateTime::May, 2024);
    d.duvod = wxS("Opomenutá faktura");
    Dphdp3 dodatecne;
    kwDphdp3Vypocet::fillData(*model, dodatecne, d);
    EXPECT_EQ(dodatecne.atributValue("mesic"), "3");
    EXPECT_EQ(dodatecne.atributValue("dan23"), "21.00");
    EXPECT_EQ(dodatecne.atributValue("obrat23"), "100.00");
    EXPECT_EQ(dodatecne.atributValue("obrat5"), "");
    EXPECT_EQ(dodatecne.atributValue("dano"), "21.00");
    EXPECT_EQ(dodatecne.atributValue("d_zjist"), "02.05.2024");
    ASSERT_TRUE(kwDphdp3Vypocet::uloz(*model, dodatecne, d, radne, &error)) << error;
    rows = model->ulozene();
    ASSERT_EQ(rows.GetCount(), 3u);
    // The supplementary row is looked up by form "D" and the period of the amended filing.
    const Ulozene saved =
        model->getUlozene(model->getUlozeneId(0, "D", 0, radne.from(), radne.to()));
    EXPECT_EQ(saved.popis(), wxS("Dodatečné přiznání Březen/2024"));
    EXPECT_EQ(schemaErrors(saved.xml()), "");
}

// Texts of the taxpayer stored with characters that XML cannot carry (a line break pasted
// from a word processor, U+0001, U+FFFE) and a reason typed with a NUL: the return filed is
// well-formed and valid, each such character a blank.
TEST_F(Dphdp3VypocetTest, ControlCharactersNeverReachTheFiling) {
    Priznani p = model->priznani();
    p.setJmeno(wxS("Jan\vml."));
    p.setPrijmeni(wxS("Nov\x01ák"));
    p.setUlice(wxS("Dlouhá") + wxString(wxUniChar(0xFFFE)));
    ASSERT_TRUE(model->setPriznani(p));
    // Reopening and reloading proves the control characters survive the database unchanged, so any
    // cleaning must happen when the filing is written.
    reopen();
    model->fillData();
    ASSERT_EQ(model->priznani().jmeno(), wxS("Jan\vml."));

    Dphdp3 radne;
    kwDphdp3Vypocet::Volby v = mesic(3);
    kwDphdp3Vypocet::fillData(*model, radne, v);
    wxString error;
    ASSERT_TRUE(kwDphdp3Vypocet::uloz(*model, radne, v, Ulozene(), &error)) << error;
    const Ulozene saved = model->ulozene()[0];
    EXPECT_TRUE(wellFormed(saved.xml()));
    EXPECT_EQ(schemaErrors(saved.xml()), "");
    Dphdp3 back;
    ASSERT_TRUE(back.readFromXml(saved.xml()));
    // Each character that XML cannot carry becomes one space, so text lengths are kept: "Jan\vml."
    // reads back as "Jan ml.".
    EXPECT_EQ(back.atributValue("jmeno"), wxS("Jan ml."));
    EXPECT_EQ(back.atributValue("prijmeni"), wxS("Nov ák"));
    EXPECT_EQ(back.atributValue("ulice"), wxS("Dlouhá "));

    kwDphdp3Vypocet::Volby d = mesic(3);
    d.forma = "D";
    d.ulozeneId = saved.id();
    d.dzjist = day(2, wxDateTime::May, 2024);
    // wxString holds the embedded NUL, and the NUL also reaches the reason text written as
    // t_prilohy.
    d.duvod = wxString(wxS("Opomenutá")) + wxUniChar(0) + wxS("faktura");
    Dphdp3 dodatecne;
    kwDphdp3Vypocet::fillData(*model, dodatecne, d);
    // ".xml" is appended to the name CreateTempFileName returns, so the return is written to a
    // different file than the one that call creates.
    const wxString path = wxFileName::CreateTempFileName("rodo-dp3") + ".xml";
    ASSERT_TRUE(dodatecne.saveToXml(path));
    EXPECT_TRUE(wellFormed(path));
    EXPECT_EQ(schemaErrors(path), "");
    wxString xml;
    ASSERT_TRUE(wxFFile(path).ReadAll(&xml, wxConvUTF8));
    EXPECT_TRUE(xml.Contains(wxS("t_prilohy=\"Opomenutá faktura\""))) << xml;
    wxRemoveFile(path);
}

// A row naming a file elsewhere is updated with a new file; the foreign file stays.
TEST_F(Dphdp3VypocetTest, FileOutsideTheDataFolderIsNotReplaced) {
    // A file outside the data folder with known content, so the test can tell whether uloz
    // overwrote it.
    const wxString outside = wxFileName::CreateTempFileName("rodo-dp3");
    {
        wxFFile file(outside, "w");
        file.Write("cizi");
    }
    kwDphdp3Vypocet::Volby v = mesic(3);
    // A row with id 7 for the same form and March period already points at the outside file, so
    // uloz updates this row instead of inserting one.
    ASSERT_TRUE(model->addUlozene(Ulozene(7, 0, wxS("Řádné přiznání Březen/2024"), "B", 0, 3, 0,
                                          2024, v.start, v.end, outside)));
    Dphdp3 form;
    kwDphdp3Vypocet::fillData(*model, form, v);
    wxString error;
    wxString notice;
    ASSERT_TRUE(kwDphdp3Vypocet::uloz(*model, form, v, Ulozene(), &error, &notice)) << error;
    wxString content;
    wxFFile(outside).ReadAll(&content);
    EXPECT_EQ(content, "cizi");
    const Ulozene row = model->getUlozene(7);
    // The row now names a new file inside the folder of saved filings. The notice names both
    // files.
    EXPECT_TRUE(DbModel::isInXmlFolder(row.xml())) << row.xml();
    EXPECT_EQ(notice, wxS("Soubor\n") + outside +
                          wxS("\nneleží ve složce uložených podání, proto nebyl přepsán.\n"
                              "Podání bylo uloženo do souboru\n") +
                          row.xml() + ".");
    EXPECT_EQ(model->ulozene().GetCount(), 1u);
    wxRemoveFile(outside);
}

TEST_F(Dphdp3VypocetTest, FailedWriteInsertsNoRow) {
    Dphdp3 form;
    kwDphdp3Vypocet::Volby v = mesic(3);
    kwDphdp3Vypocet::fillData(*model, form, v);
    // The folder of saved filings cannot be created: a file stands where it should be.
    const wxString xmlDir = kwPaths::userDataDir() + "/xml";
    // The saved-filings folder is removed, then a plain file is created at its path, so creating
    // the folder fails.
    if (wxDirExists(xmlDir)) wxFileName::Rmdir(xmlDir, wxPATH_RMDIR_RECURSIVE);
    wxFFile blocker(xmlDir, "w");
    blocker.Close();
    wxString error;
    // The failed write is reported through the return value and a non-empty error, and no row is
    // inserted for a file that does not exist.
    EXPECT_FALSE(kwDphdp3Vypocet::uloz(*model, form, v, Ulozene(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(model->ulozene().GetCount(), 0u);
    // The blocking file is removed so later tests can create the folder again.
    wxRemoveFile(xmlDir);
}
