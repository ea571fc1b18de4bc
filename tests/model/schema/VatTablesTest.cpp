// The VAT code lists: the seed rows a new firm file gets, and the checks that
// put the lists back when an old or damaged file drifts from them.
#include "model/ModelTest.h"

#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

#include <vector>

namespace {

// The row expression for dphsazba passes each column through SQLite's quote() and joins them with
// '|', so a NULL reads NULL and a text stands in single quotes. The expected rows built with
// quoted() must use the same column order.
const char* const DPHSAZBA_ROW =
    "quote(id)||'|'||quote(sazba)||'|'||quote(rok)||'|'||quote(zakladni)";
// The same for dphdruh: thirteen columns in the order KindRow::text() writes them, where the
// column do is the one KindRow holds as to.
const char* const DPHDRUH_ROW =
    "quote(id)||'|'||quote(zkratka)||'|'||quote(popis)||'|'||quote(radky)||'|'||quote(plneni)||'|'"
    "||quote(vydaj)||'|'||quote(nabizet)||'|'||quote(kpp)||'|'||quote(krp)||'|'||quote(od)||'|'||"
    "quote(do)||'|'||quote(kraceny)||'|'||quote(kh)";

// One text per row, in id order, each column as SQLite's quote() gives it.
wxString dumpQuery(const char* table, const char* row) {
    // The ORDER BY sits in the inner query so the rows reach group_concat in id order; the newline
    // separator matches the one the expected rate text puts between rows.
    return wxString::Format(
        "SELECT group_concat(r, char(10)) FROM (SELECT %s AS r FROM %s ORDER BY id)", row, table);
}

// Prints a text as quote() does: nullptr becomes NULL and "R61" becomes 'R61'. A text holding a
// single quote would not match, since quote() doubles it.
wxString quoted(const char* text) {
    return text ? "'" + wxString::FromUTF8(text) + "'" : wxString("NULL");
}

// Any negative number prints NULL, so -1 marks a NULL column while 0 still prints 0.
wxString quoted(int value) { return value < 0 ? wxString("NULL") : wxString::Format("%d", value); }

// One expected dphsazba row, printed as id|sazba|rok|zakladni, the order of DPHSAZBA_ROW.
struct RateRow {
    int id;
    int sazba;
    int rok; // -1: NULL
    int zakladni;
};

// One expected dphdruh row with its fields in the column order of DPHDRUH_ROW; a nullptr text
// stands for NULL, and the int flags print as plain numbers unless negative.
struct KindRow {
    int id;
    const char* zkratka;
    const char* popis;
    const char* radky;
    int plneni, vydaj, nabizet;
    const char* kpp;
    int krp; // -1: NULL
    const char* od;
    const char* to;
    int kraceny;
    const char* kh;

    // The id goes in bare through %d, as quote() prints an integer; every other column goes
    // through quoted() so NULLs and texts take the dump's form.
    wxString text() const {
        return wxString::Format("%d", id) + "|" + quoted(zkratka) + "|" + quoted(popis) + "|" +
               quoted(radky) + "|" + quoted(plneni) + "|" + quoted(vydaj) + "|" + quoted(nabizet) +
               "|" + quoted(kpp) + "|" + quoted(krp) + "|" + quoted(od) + "|" + quoted(to) + "|" +
               quoted(kraceny) + "|" + quoted(kh);
    }
};

// A flag of every kind, ids 1 to 119 in order, in blocks of ten.
wxString flagsOfAllKinds(const char* blocks) {
    // The spaces only group the digits for reading. Once they are gone, eleven blocks of ten and a
    // last block of nine give 11 × 10 + 9 = 119 digits, one per kind.
    wxString flags(blocks);
    flags.Replace(" ", "");
    return flags;
}

} // namespace

// Fixture whose helpers read the firm file directly through rawText, so each test closes the model
// before calling them.
class VatTablesTest : public ModelTest {
protected:
    // The whole table as the model left it; the model must have the file closed.
    wxString rates() { return rawText(dumpQuery("dphsazba", DPHSAZBA_ROW)); }
    // The whole dphdruh list in the same form as rates(), used to compare a repaired list with the
    // seed one.
    wxString kinds() { return rawText(dumpQuery("dphdruh", DPHDRUH_ROW)); }
    // One kind looked up by id and returned in the DPHDRUH_ROW form, for comparing with
    // KindRow::text().
    wxString kind(int id) {
        return rawText(wxString::Format("SELECT %s FROM dphdruh WHERE id=%d", DPHDRUH_ROW, id));
    }
    // The ids matching a WHERE condition, comma-separated in id order. The condition goes in as
    // raw SQL, and the tests expect an empty text when no kind matches.
    wxString kindIds(const char* where) {
        return rawText(wxString("SELECT group_concat(id) FROM (SELECT id FROM dphdruh WHERE ") +
                       wxString::FromUTF8(where) + " ORDER BY id)");
    }
    // One column's values for every kind, run together with no separator in id order, for
    // comparing with flagsOfAllKinds.
    wxString kindFlags(const char* column) {
        return rawText(wxString("SELECT group_concat(v, '') FROM (SELECT ") + column +
                       " AS v FROM dphdruh ORDER BY id)");
    }
};

TEST_F(VatTablesTest, NewDatabaseHoldsTheRatesOfEveryYear) {
    // Within a year the reduced rates come first, then the basic one.
    const RateRow seeds[] = {
        {0, 0, -1, 0},     {1, 5, 2005, 0},   {2, 19, 2005, 1},  {3, 5, 2006, 0},
        {4, 19, 2006, 1},  {5, 5, 2007, 0},   {6, 19, 2007, 1},  {7, 9, 2008, 0},
        {8, 19, 2008, 1},  {9, 9, 2009, 0},   {10, 19, 2009, 1}, {11, 10, 2010, 0},
        {12, 20, 2010, 1}, {13, 10, 2011, 0}, {14, 20, 2011, 1}, {15, 14, 2012, 0},
        {16, 20, 2012, 1}, {17, 15, 2013, 0}, {18, 21, 2013, 1}, {19, 15, 2014, 0},
        {20, 21, 2014, 1}, {21, 10, 2015, 0}, {22, 15, 2015, 0}, {23, 21, 2015, 1},
        {24, 10, 2016, 0}, {25, 15, 2016, 0}, {26, 21, 2016, 1}, {27, 10, 2017, 0},
        {28, 15, 2017, 0}, {29, 21, 2017, 1}, {30, 10, 2018, 0}, {31, 15, 2018, 0},
        {32, 21, 2018, 1}, {33, 10, 2019, 0}, {34, 15, 2019, 0}, {35, 21, 2019, 1},
        {36, 10, 2020, 0}, {37, 15, 2020, 0}, {38, 21, 2020, 1}, {39, 10, 2021, 0},
        {40, 15, 2021, 0}, {41, 21, 2021, 1}, {42, 10, 2022, 0}, {43, 15, 2022, 0},
        {44, 21, 2022, 1}, {45, 10, 2023, 0}, {46, 15, 2023, 0}, {47, 21, 2023, 1},
        {48, 12, 2024, 0}, {49, 21, 2024, 1}, {50, 12, 2025, 0}, {51, 21, 2025, 1},
    };
    // The text is built row by row in the dump's form: the first seed, id 0 with no year, becomes
    // "0|0|NULL|0". A "\n" goes only between rows, as char(10) does in the dump.
    wxString expected;
    for (const RateRow& r : seeds) {
        if (!expected.empty()) expected += "\n";
        expected += wxString::Format("%d|%d|", r.id, r.sazba) + quoted(r.rok) +
                    wxString::Format("|%d", r.zakladni);
    }
    createFirm();
    // The seed row count is checked while the file is open: ids 0 to 51 make 52.
    EXPECT_EQ(model->rowsForInsertToTable(sqlite_tb_dphsazba), 52);
    // The model is closed before the raw read, as rates() requires.
    model->closeDatabase();
    EXPECT_EQ(rates(), expected);
}

TEST_F(VatTablesTest, NewDatabaseHoldsTheVatKindsAsListed) {
    const char* const od = "2011-01-01";
    const char* const to = "2100-01-01";
    // A sample of kinds checked in full. It covers NULL kpp and krp, kinds with their own dates
    // such as 54 ending 2021-09-30 and 55 starting 2021-10-01, and the -K kinds; the next test
    // cross-checks the rest.
    const KindRow samples[] = {
        {1, "R1,2",
         "Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku (např. §13, §14, §8)",
         "1,2", 0, 0, 1, nullptr, 0, od, to, 0, "A4,A5"},
        {9, "R7,8,42", "Dovoz zboží (§23 odst.3 - 5) - v plné výši", "7,8,42", 0, 1, 0, nullptr, -1,
         od, to, 0, nullptr},
        {16, "R10,11,43,44-1-K",
         "Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb - Zlato "
         "- "
         "krácený odpočet",
         "10,11,43,44", 0, 1, 0, "1", -1, od, to, 1, "B1"},
        {54, "R24", "Zasílání zboží do jiného členského státu (§8)", "24", 0, 0, 0, nullptr, -1, od,
         "2021-09-30", 0, nullptr},
        {55, "R24", "Vybraná plnění (§ 110b odst. 2)", "24", 0, 0, 0, nullptr, -1, "2021-10-01", to,
         0, nullptr},
        {68, "R26-Z",
         "Ostatní uskutečněná plnění s nárokem na odpočet daně (např. §24a, §67, §68, §69, §70, "
         "§89, §90, §92) - Invetiční zlato",
         "26", 0, 0, 0, nullptr, -1, od, to, 0, "A3"},
        {76, "R40,41,47", "Hodnota pořízeného majetku (§4 odst.3  písm.d,e)", "40,41,47", 1, 1, 0,
         nullptr, -1, od, to, 0, "B2,B3"},
        {79, "R61", "Vrácení daně (§84)", "61", 1, 1, 0, nullptr, -1, od, to, 0, nullptr},
        {80, "R0P", "Bez vlivu na DPH - na vstupu", "0", 1, 1, 1, nullptr, -1, od, to, 0, nullptr},
        {81, "R0P", "Bez vlivu na DPH - na výstupu", "0", 0, 0, 1, nullptr, -1, od, to, 0, nullptr},
        {94, "R1,2-C",
         "Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku (např. §13, §14, §8) - "
         "Zvláštní režim pro cestovní službu",
         "1,2", 0, 0, 0, nullptr, 1, "2016-01-01", to, 0, "A4,A5"},
        {95, "R1,2-P",
         "Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku (např. §13, §14, §8) - "
         "Zvláštní režim pro použité zboží",
         "1,2", 0, 0, 0, nullptr, 2, "2016-01-01", to, 0, "A4,A5"},
        {103, "R25-1a",
         "Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel služeb - "
         "Zlato – zprostředkování dodání investičního zlata",
         "25", 0, 0, 0, "1a", -1, "2017-07-01", to, 0, "A1"},
        // 114, 117 and 118 carry no suffix.
        {114, "R10,11,43,44-6-K",
         "Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb - Dodání "
         "zboží poskytnutého původně jako záruka",
         "10,11,43,44", 0, 1, 0, "6", -1, "2017-07-01", to, 1, "B1"},
        {117, "R10,11,43,44-7",
         "Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce služeb - Dodání "
         "zboží po postoupení výhrady vlastnictví",
         "10,11,43,44", 0, 1, 0, "7", -1, "2017-07-01", to, 0, "B1"},
        {119, "R25-7",
         "Režim přenesení daňové povinnosti (§92a) - dodavatel zboží nebo poskytovatel služeb - "
         "Dodání zboží po postoupení výhrady vlastnictví",
         "25", 0, 0, 0, "7", -1, "2017-07-01", to, 0, "A1"},
    };
    createFirm();
    EXPECT_EQ(model->rowsForInsertToTable(sqlite_tb_dphdruh), 119);
    model->closeDatabase();
    // Count, min and max pin the number of kinds and both ends of the id range.
    EXPECT_EQ(rawInt("SELECT count(*) FROM dphdruh"), 119);
    EXPECT_EQ(rawInt("SELECT min(id) FROM dphdruh"), 1);
    EXPECT_EQ(rawInt("SELECT max(id) FROM dphdruh"), 119);
    // Each sample is compared by its own id, so a failure names the one row that differs.
    for (const KindRow& k : samples)
        EXPECT_EQ(kind(k.id), k.text());
}

// Cross-checks over all 119 kinds, so that a slip in any row shows.
TEST_F(VatTablesTest, EveryVatKindIsConsistentWithItsCode) {
    createFirm();
    model->closeDatabase();
    // Each string holds one digit per kind, id 1 first. For example, the ninth block of nabizet
    // starts with 1, so kind 81 is offered.
    EXPECT_EQ(kindFlags("plneni"), flagsOfAllKinds("0000000000 0000000000 0000000000 0000000000 "
                                                   "0000000000 0000000000 0000000010 1011111011 "
                                                   "0000000000 0000000000 0000000000 000000000"));
    EXPECT_EQ(kindFlags("vydaj"), flagsOfAllKinds("0111111111 1111111111 1111111111 1111111111 "
                                                  "1111111110 0000000000 0000000010 1011111011 "
                                                  "0111111111 0000011101 1101110111 011101110"));
    EXPECT_EQ(kindFlags("nabizet"), flagsOfAllKinds("1000000000 0000000000 0000000000 0000000000 "
                                                    "0000000000 0000000000 0000000000 0001100001 "
                                                    "1000000000 0000000000 0000000000 000000000"));
    EXPECT_EQ(kindFlags("kraceny"), flagsOfAllKinds("0001001001 0010010010 0100100100 1001001001 "
                                                    "0010010010 0000000000 0000000000 0000101000 "
                                                    "0001001001 0000000100 0100010001 000100010"));

    // The code is "R" and the return lines, then the subject code and "-K" for
    // a reduced deduction; only the two kinds without effect on VAT differ.
    EXPECT_EQ(
        kindIds("zkratka <> 'R'||radky AND substr(zkratka,1,length(radky)+2) <> 'R'||radky||'-'"),
        "80,81");
    // Checks both ways at once: a kind with a -K code but kraceny 0, or with kraceny 1 and no -K,
    // would show.
    EXPECT_EQ(kindIds("(zkratka LIKE '%-K') <> (kraceny=1)"), "");
    // For a kind with kpp set, the code is rebuilt from its parts. Kind 16 gives
    // 'R'||'10,11,43,44'||'-'||'1'||'-K' = R10,11,43,44-1-K, its listed code.
    EXPECT_EQ(kindIds("kpp IS NOT NULL AND zkratka <> 'R'||radky||'-'||kpp||"
                      "CASE kraceny WHEN 1 THEN '-K' ELSE '' END"),
              "");
    // kpp is set exactly on the kinds in section A1 or B1; coalesce makes a NULL kh count as
    // outside both.
    EXPECT_EQ(kindIds("(kpp IS NOT NULL) <> (coalesce(kh,'') IN ('A1','B1'))"), "");
    // krp is NULL on every kind except these three.
    EXPECT_EQ(kindIds("krp IS NOT NULL"), "1,94,95");

    // Sections of the control statement.
    EXPECT_EQ(kindIds("kh='A1'"),
              "56,57,58,59,60,61,62,63,64,65,66,91,92,93,99,103,107,111,115,119");
    EXPECT_EQ(kindIds("kh='A2'"), "2,3,4,5,6,7,11,12,13,47,48,49");
    EXPECT_EQ(kindIds("kh='A3'"), "68");
    EXPECT_EQ(kindIds("kh='A4,A5'"), "1,94,95");
    EXPECT_EQ(kindIds("kh='B2,B3'"), "74,75,76,77");
    EXPECT_EQ(kindIds("kh IS NULL"), "8,9,10,50,51,52,53,54,55,67,69,70,71,72,73,78,79,80,81");
    // B1 is checked by count rather than by listing its ids.
    EXPECT_EQ(rawInt("SELECT count(*) FROM dphdruh WHERE kh='B1'"), 60);

    // Descriptions: the reverse-charge texts by side, and the suffixes.
    EXPECT_EQ(kindIds("kpp IS NOT NULL AND radky LIKE '10,11%' AND popis NOT LIKE "
                      "'Režim přenesení daňové povinnosti (§92a) - odběratel zboží nebo příjemce "
                      "služeb - %'"),
              "");
    EXPECT_EQ(kindIds("kpp IS NOT NULL AND radky='25' AND popis NOT LIKE 'Režim přenesení daňové "
                      "povinnosti (§92a) - dodavatel zboží nebo poskytovatel služeb - %'"),
              "");
    // Among the reduced-deduction kinds, only 114 and 118 lack the suffix in their text, in line
    // with the note on 114 in the sample list.
    EXPECT_EQ(kindIds("kraceny=1 AND popis NOT LIKE '% - krácený odpočet'"), "114,118");
    EXPECT_EQ(kindIds("popis LIKE '% - krácený odpočet' AND kraceny=0"), "");
    // A full-deduction kind on lines ending in 42 or 43,44 says "v plné výši", with 117 as the one
    // exception.
    EXPECT_EQ(kindIds("kraceny=0 AND (radky LIKE '%,43,44' OR radky LIKE '%,42') AND popis NOT "
                      "LIKE '% - v plné výši'"),
              "117");
    EXPECT_EQ(kindIds("popis LIKE '% - v plné výši' AND NOT (kraceny=0 AND (radky LIKE '%,43,44' "
                      "OR radky LIKE '%,42'))"),
              "");

    // Validity: every kind from 2011 on, save these groups.
    struct Validity {
        int first, last;
        const char* od;
        const char* to;
    };
    // Inclusive id ranges with their od and do dates, which together cover ids 1 to 119.
    const Validity validity[] = {
        {1, 53, "2011-01-01", "2100-01-01"},  {54, 54, "2011-01-01", "2021-09-30"},
        {55, 55, "2021-10-01", "2100-01-01"}, {56, 81, "2011-01-01", "2100-01-01"},
        {82, 93, "2016-02-01", "2100-01-01"}, {94, 95, "2016-01-01", "2100-01-01"},
        {96, 99, "2016-10-01", "2100-01-01"}, {100, 119, "2017-07-01", "2100-01-01"},
    };
    for (const Validity& v : validity) {
        // The count must equal the range size; for example, 82..93 needs 12 rows. A single row
        // with other dates fails, and the streamed range names the group.
        EXPECT_EQ(rawInt(wxString::Format("SELECT count(*) FROM dphdruh WHERE id BETWEEN %d AND %d "
                                          "AND od='%s' AND do='%s'",
                                          v.first, v.last, v.od, v.to)),
                  v.last - v.first + 1)
            << v.first << ".." << v.last;
    }
}

// Drift of any kind brings the seed list back whole; the checks answer true,
// so the open reports no repair, only where the copy of the file made before
// the list was replaced is.
TEST_F(VatTablesTest, DriftedListsAreReseeded) {
    // One damage to apply and the list it hits, so the matching dump is compared afterwards.
    struct Case {
        const char* what;
        std::vector<const char*> damage;
        bool rates; // dphsazba, else dphdruh
    };
    // The older-list case toggles flags and also deletes a row, which changes the row count. That
    // list is reseeded and the toggles are lost, unlike the toggles alone in
    // ToggledOfferFlagsAreKept.
    const Case cases[] = {
        {"a deleted rate", {"DELETE FROM dphsazba WHERE id=30"}, true},
        {"the 0 % rate deleted", {"DELETE FROM dphsazba WHERE id=0"}, true},
        {"a 2026 rate added",
         {"INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2026,1)"},
         true},
        {"an emptied list", {"DELETE FROM dphsazba"}, true},
        {"a missing column", {"ALTER TABLE dphsazba DROP COLUMN zakladni"}, true},
        {"a column in other case", {"ALTER TABLE dphsazba RENAME COLUMN rok TO ROK"}, true},
        {"an older list with toggled flags",
         {"UPDATE dphdruh SET nabizet=1-nabizet WHERE id IN (2,74,80)",
          "DELETE FROM dphdruh WHERE id=119"},
         false},
        {"a kind added", {"INSERT INTO dphdruh (zkratka,radky) VALUES ('R99','99')"}, false},
        {"kh missing", {"ALTER TABLE dphdruh DROP COLUMN kh"}, false},
        {"do missing", {"ALTER TABLE dphdruh DROP COLUMN \"do\""}, false},
    };
    createFirm();
    model->closeDatabase();
    // The seed dumps are taken once from the fresh firm, and every case must come back to them, so
    // each case starts from the file the previous one left repaired.
    const wxString seedRates = rates();
    const wxString seedKinds = kinds();
    for (const Case& c : cases) {
        // Messages and copies from the previous case are cleared, so each expectation concerns
        // this case's open alone.
        sink->clear();
        removeCopies();
        for (const char* sql : c.damage)
            rawExec({sql});
        ASSERT_TRUE(model->openDatabase()) << c.what;
        // An emptied list loses nothing and is not copied first.
        const bool copied = wxString(c.what) != "an emptied list";
        EXPECT_EQ(sink->messages(), copied ? withCopyNote() : std::vector<wxString>()) << c.what;
        model->closeDatabase();
        // The dump is taken after closing; the list the case damaged must equal its seed dump
        // exactly.
        EXPECT_EQ(c.rates ? rates() : kinds(), c.rates ? seedRates : seedKinds) << c.what;
    }
}

TEST_F(VatTablesTest, MissingListsAreCreatedWithTheirSeedRows) {
    createFirm();
    model->closeDatabase();
    const wxString seedRates = rates();
    const wxString seedKinds = kinds();
    // Both lists are dropped while the model has the file closed.
    rawExec({"DROP TABLE dphsazba", "DROP TABLE dphdruh"});
    ASSERT_TRUE(model->openDatabase());
    // Creating a missing list gives no message at all, not even the copy note.
    EXPECT_TRUE(sink->messages().empty());
    model->closeDatabase();
    EXPECT_EQ(rates(), seedRates);
    EXPECT_EQ(kinds(), seedKinds);
}

// The one change the program makes to these lists keeps the row count, and so
// survives every open.
TEST_F(VatTablesTest, ToggledOfferFlagsAreKept) {
    createFirm();
    model->closeDatabase();
    // In the seed only kinds 1, 74, 75, 80 and 81 have nabizet=1. Toggling 1, 2 and 80 leaves 2,
    // 74, 75 and 81, as the last line expects.
    rawExec({"UPDATE dphdruh SET nabizet=1-nabizet WHERE id IN (1,2,80)"});
    // Two opens show that a later open doesn't reseed the kept flags either.
    reopen();
    reopen();
    EXPECT_TRUE(sink->messages().empty());
    model->closeDatabase();
    EXPECT_EQ(kindIds("nabizet=1"), "2,74,75,81");
}

// The checks run before foreign keys come on: reseeding a list neither
// deletes nor repoints the rows that refer to its ids.
TEST_F(VatTablesTest, ReseedLeavesReferringRowsAlone) {
    createFirm();
    model->closeDatabase();
    // doklad refers to rates 51 and 0 and kinds 80 and 119 through cascading keys. The added rate
    // and the deleted kind 3 make both lists drift, so both are reseeded.
    rawExec({"CREATE TABLE doklad (id INTEGER PRIMARY KEY, sazbaid INTEGER, dphdruhid INTEGER, "
             "FOREIGN KEY(sazbaid) REFERENCES dphsazba(id) ON UPDATE CASCADE ON DELETE CASCADE, "
             "FOREIGN KEY(dphdruhid) REFERENCES dphdruh(id) ON UPDATE CASCADE ON DELETE CASCADE)",
             "INSERT INTO doklad VALUES (1, 51, 80)", "INSERT INTO doklad VALUES (2, 0, 119)",
             "INSERT INTO dphsazba (sazba,rok,zakladni) VALUES (21,2026,1)",
             "DELETE FROM dphdruh WHERE id=3"});
    ASSERT_TRUE(model->openDatabase());
    model->closeDatabase();
    EXPECT_EQ(rawInt("SELECT count(*) FROM dphsazba"), 52);
    EXPECT_EQ(rawInt("SELECT count(*) FROM dphdruh"), 119);
    // The referring rows are unchanged; had foreign keys been on during the reseed, the cascades
    // would have deleted or changed them.
    EXPECT_EQ(rawText("SELECT group_concat(id||':'||sazbaid||':'||dphdruhid, ' ') FROM doklad"),
              "1:51:80 2:0:119");
}

TEST_F(VatTablesTest, ChecksAnswerTrueAndStayIdleForAnotherDataModel) {
    createFirm();
    // The damage is done through the open model, without closing it first.
    model->tryExecuteUpdate("DELETE FROM dphsazba WHERE id=1");
    model->tryExecuteUpdate("ALTER TABLE dphdruh DROP COLUMN kh");

    // With a data model other than DBMODEL_SQLITE, both checks still answer true but leave the
    // damage in place: 51 rates and no kh column.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->checkTableDphsazba());
    EXPECT_TRUE(model->checkTableDphdruh());
    // Back on DBMODEL_SQLITE, the same calls repair both lists while the file stays open.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_EQ(model->tableRows("dphsazba"), 51);
    EXPECT_FALSE(model->hasTableColumn("dphdruh", "kh"));

    EXPECT_TRUE(model->checkTableDphsazba());
    EXPECT_TRUE(model->checkTableDphdruh());
    EXPECT_EQ(model->tableRows("dphsazba"), 52);
    EXPECT_TRUE(model->hasTableId("dphsazba", "id", 1));
    EXPECT_TRUE(model->hasTableColumn("dphdruh", "kh"));
    EXPECT_EQ(model->tableRows("dphdruh"), 119);
}
