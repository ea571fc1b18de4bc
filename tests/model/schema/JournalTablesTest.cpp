// The journal, cash-register, bank-account, pre-posting, journal-column and
// number-series tables: their seed rows, and their checks run on files damaged
// the way old or broken installations leave them.
#include "model/ModelTest.h"

#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Fixed first part of every repair message; report() appends the titles of the repaired tables to
// it, so each expectation compares the whole posted message and not just a title.
const wxString REPORT_HEADER =
    wxS("Struktura databáze byla poškozená.\nByla obnovena, ale data mohou obsahovat chyby:\n");

// The repair message an open posts for these titles; none when there are none.
std::vector<wxString> report(const wxString& titles) {
    // No titles means the open must post nothing at all, so the expected list is empty rather than
    // a header with nothing after it.
    if (titles.empty()) return {};
    // One message holding the header and then the titles, each of which already ends in a newline.
    // For example, report("Pokladny\nPeněžní deník\n") yields a single element with both titles
    // after the header.
    return {REPORT_HEADER + titles};
}

// One column of the journal as its definition has it, to build older or
// damaged journal tables from.
struct DenikColumn {
    // Column name as written both in the CREATE TABLE text and in the column lists used to copy
    // rows.
    const char* name;
    const char* type;
    // The column's constraint text, empty when it has none. When denikDefinition drops
    // constraints, only the one starting with PRIMARY is kept.
    const char* constraint;
    // Full FOREIGN KEY table clause for a column that refers to another table, or nullptr. It is
    // emitted after all the columns, not beside its column.
    const char* key;
};

// The order matters: denikDefinition and denikColumnList follow it, and the missing-column test
// reads a column's index here as the cid it must hold after a rebuild. There are 16 entries, so a
// column that is only appended to a 15-column table lands at cid 15.
const DenikColumn DENIK_COLUMNS[] = {
    {"id", "INTEGER", "PRIMARY KEY AUTOINCREMENT", nullptr},
    {"datum", "TEXT", "", nullptr},
    {"cislo", "TEXT", "", nullptr},
    {"popis", "TEXT", "", nullptr},
    {"castka", "REAL", "", nullptr},
    {"castkacizi", "REAL", "", nullptr},
    {"kurz", "REAL", "", nullptr},
    {"reference", "TEXT", "", nullptr},
    {"pausal", "INTEGER", "NOT NULL", nullptr},
    {"menaid", "INTEGER", "NOT NULL", "FOREIGN KEY(menaid) REFERENCES mena(id) ON UPDATE CASCADE"},
    {"predkontaceid", "INTEGER", "NOT NULL",
     "FOREIGN KEY(predkontaceid) REFERENCES predkontace(id) ON UPDATE CASCADE"},
    {"pokladnaid", "INTEGER", "",
     "FOREIGN KEY(pokladnaid) REFERENCES pokladna(id) ON UPDATE CASCADE"},
    {"bankaid", "INTEGER", "", "FOREIGN KEY(bankaid) REFERENCES banka(id) ON UPDATE CASCADE"},
    {"vypis", "INTEGER", "", nullptr},
    {"protistranaid", "INTEGER", "NOT NULL DEFAULT 0",
     "FOREIGN KEY(protistranaid) REFERENCES kontakt(id) ON UPDATE CASCADE ON DELETE SET DEFAULT"},
    {"obdobirok", "INTEGER", "NOT NULL",
     "FOREIGN KEY(obdobirok) REFERENCES obdobi(rok) ON UPDATE CASCADE ON DELETE CASCADE"},
};

// Keys in the clause order of DENIK_COLUMNS, each as from|table|to|on_update|on_delete. A clause
// without ON DELETE reads back as NO ACTION. The tests reverse tableKeys' result before comparing
// against this list.
const std::vector<wxString> DENIK_KEYS = {
    "menaid|mena|id|CASCADE|NO ACTION",
    "predkontaceid|predkontace|id|CASCADE|NO ACTION",
    "pokladnaid|pokladna|id|CASCADE|NO ACTION",
    "bankaid|banka|id|CASCADE|NO ACTION",
    "protistranaid|kontakt|id|CASCADE|SET DEFAULT",
    "obdobirok|obdobi|rok|CASCADE|CASCADE",
};

// The journal table of an older or damaged file: every column but `without`,
// with or without the foreign keys and the NOT NULL constraints.
std::string denikDefinition(const std::string& without, bool keys, bool constraints) {
    // Column texts and key clauses are collected apart so that every FOREIGN KEY clause comes
    // after all column definitions, as SQLite's CREATE TABLE grammar requires.
    std::string columns;
    std::string clauses;
    for (const DenikColumn& c : DENIK_COLUMNS) {
        // Comparing a const char* with std::string compares the text. So without="" drops no
        // column and builds the full journal.
        if (c.name == without) continue;
        if (!columns.empty()) columns += ", ";
        columns += std::string(c.name) + " " + c.type;
        const std::string constraint = c.constraint;
        // rfind(…, 0) == 0 is a prefix test. The id column keeps PRIMARY KEY AUTOINCREMENT even
        // when constraints are off, so a damaged journal still numbers its rows by id. A column
        // with an empty constraint gets only a trailing space.
        if (constraints || constraint.rfind("PRIMARY", 0) == 0) columns += " " + constraint;
        // A key clause of the dropped column is skipped along with it, because the continue comes
        // first. Each clause starts with ", " so it can follow the last column directly.
        if (keys && c.key) clauses += std::string(", ") + c.key;
    }
    // Example: denikDefinition("vypis", true, true) gives 15 columns with their constraints,
    // followed by the six FOREIGN KEY clauses, inside one CREATE TABLE denik.
    return "CREATE TABLE denik (" + columns + clauses + ")";
}

// Comma list with no spaces, in definition order. The tests use the same list as the INSERT target
// and the SELECT source, so the two sides match column for column when rows are copied from the
// renamed old table.
std::string denikColumnList(const std::string& without) {
    std::string list;
    for (const DenikColumn& c : DENIK_COLUMNS) {
        if (c.name == without) continue;
        if (!list.empty()) list += ",";
        list += c.name;
    }
    return list;
}

// Turns tableKeys' wxArrayString into a std::vector so it can be reversed with std::reverse and
// compared with EXPECT_EQ against a vector literal.
std::vector<wxString> asVector(const wxArrayString& list) {
    return std::vector<wxString>(list.begin(), list.end());
}

} // namespace

// Adds helpers to ModelTest that read and damage the database file through a connection of their
// own instead of the model's. Tests can then see exactly what an open left on disk, and can build
// states the model itself would never write.
class JournalTablesTest : public ModelTest {
protected:
    // The rows of a query, columns joined by "|" and rows by ";", NULL as "NULL".
    wxString rawRows(const wxString& sql) {
        // A fresh connection on every call. The tests close the model's connection before reading
        // through it.
        wxSQLite3Database db;
        db.Open(dbPath());
        wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
        wxString rows;
        bool first = true;
        while (rs.NextRow()) {
            // The separator goes before every row but the first. An empty result therefore reads
            // as "", and a single row has no ';'.
            if (!first) rows += ";";
            first = false;
            for (int i = 0; i < rs.GetColumnCount(); ++i) {
                if (i > 0) rows += "|";
                // NULL is spelled out so it stays distinct from an empty text. Other values come
                // back in SQLite's text form, for example a REAL 2500.0 reads as "2500.0".
                rows += rs.IsNull(i) ? wxString("NULL") : rs.GetString(i);
            }
        }
        // The result set is finalized before Close so no open statement remains on the connection
        // being closed.
        rs.Finalize();
        db.Close();
        return rows;
    }

    // One column of the journal entries in id order.
    wxString denikValues(const wxString& column) {
        // Ordered by id, so in the firm of createFirmWithEntries entry 5 (cash) comes before entry
        // 9 (bank). For example, denikValues("bankaid") gives "NULL;3".
        return rawRows("SELECT " + column + " FROM denik ORDER BY id");
    }

    // Damages the file as another program would: foreign keys are not enforced,
    // and renaming a table leaves the references of other tables alone.
    void damage(const std::vector<std::string>& statements) {
        wxSQLite3Database db;
        db.Open(dbPath());
        // With foreign keys off, statements may delete referenced rows, drop referenced tables or
        // leave references dangling. These are exactly the states the open's repairs must handle.
        db.ExecuteUpdate("PRAGMA foreign_keys=OFF");
        // With legacy renaming, "ALTER TABLE banka RENAME TO b2" does not rewrite the keys of
        // denik and the other referring tables to point at b2. Those keys keep naming banka for
        // the new table that takes the name.
        db.ExecuteUpdate("PRAGMA legacy_alter_table=ON");
        for (const std::string& sql : statements)
            db.ExecuteUpdate(wxString::FromUTF8(sql));
        db.Close();
    }

    // Goes through the model's own connection, so it needs the database to be open. An ASSERT_TRUE
    // failing inside this void helper returns only from the helper; the calling test carries on.
    void exec(const char* sql) { ASSERT_TRUE(model->tryExecuteUpdate(wxString::FromUTF8(sql))); }

    // A firm with a second register and account, a period 2025 and two journal
    // entries: 5 in cash register 3, 9 on bank account 3 in euros.
    void createFirmWithEntries() {
        createFirm(2026);
        // Period 2025 is added as not current, so both entries belong to a year that later repairs
        // can tell apart from the fallback year 2026 seen in the expectations.
        exec("INSERT INTO obdobi (rok,current) VALUES (2025,0)");
        // Id 3 rather than 2 leaves a gap. Tests can then tell the seed register 1 from this one,
        // and can see that a repair keeps ids instead of renumbering them.
        exec("INSERT INTO pokladna (id,zkratka,popis,menaid) VALUES (3,'POK3','Druhá pokladna',1)");
        // A second account in currency 2, used by entry 9. Its stored IBAN and BIC serve as given
        // values that the bank repairs must keep unchanged.
        exec("INSERT INTO banka (id,zkratka,popis,cislouctu,kodbanky,iban,bic,menaid) VALUES "
             "(3,'BU3','Eurový účet','19-2000145399','0800','CZ6508000000192000145399',"
             "'GIBACZPX',2)");
        // Entry 5 is a cash entry: register 3, no bank account, pre-posting 2, currency 1, period
        // 2025.
        exec("INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,reference,pausal,"
             "menaid,predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok) VALUES "
             "(5,'2025-02-01','PP0001','Tržba',121.5,121.5,1.0,'FV0001',0,1,2,3,NULL,NULL,0,"
             "2025)");
        // Entry 9 is a bank entry: account 3, no register, currency 2 at rate 25.0, pre-posting 4,
        // statement 7, pausal 60, period 2025.
        exec("INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,reference,pausal,"
             "menaid,predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok) VALUES "
             "(9,'2025-03-01','BV0001','Nájem',2500.0,100.0,25.0,'2025/3',60,2,4,NULL,3,7,0,"
             "2025)");
        // Closed so that damage() and rawRows work on the file exactly as the next open will find
        // it.
        model->closeDatabase();
    }
};

// ---- seed rows --------------------------------------------------------------

TEST_F(JournalTablesTest, NewDatabaseHoldsTheSeedRows) {
    createFirm();
    // Closed before the raw reads so they see the file as the creation left it.
    model->closeDatabase();

    EXPECT_EQ(rawRows("SELECT id,zkratka,popis,menaid FROM pokladna"),
              wxS("1|POK1|Výchozí pokladna|1"));
    // typeof checks that the account number and bank code are stored as the text "0", not as the
    // integer 0. The IBAN and BIC start out NULL.
    EXPECT_EQ(rawRows("SELECT id,zkratka,popis,cislouctu,typeof(cislouctu),kodbanky,"
                      "typeof(kodbanky),iban,bic,menaid FROM banka"),
              wxS("1|BU1|Výchozí bankovní účet|0|text|0|text|NULL|NULL|1"));
    EXPECT_EQ(rawInt("SELECT count(*) FROM denik"), 0);

    // Journal columns 10 to 32, each with its side (prijem 1 for income) and whether it counts for
    // tax (danovy).
    const char* const columns[] = {
        "10|Prodej zboží (příjem ovlivňující základ daně)|1|1",
        "11|Prodej výrobků a služeb (příjem ovlivňující základ daně)|1|1",
        "12|Ostatní (příjem ovlivňující základ daně)|1|1",
        "13|Nákup materiálu (výdaj ovlivňující základ daně)|0|1",
        "14|Nákup zboží (výdaj ovlivňující základ daně)|0|1",
        "15|Nákup drobného majetku (výdaj ovlivňující základ daně)|0|1",
        "16|Mzdy (výdaj ovlivňující základ daně)|0|1",
        "17|Daň ze mzdy (výdaj ovlivňující základ daně)|0|1",
        "18|Sociální pojištění (výdaj ovlivňující základ daně)|0|1",
        "19|Zdravotní pojištění (výdaj ovlivňující základ daně)|0|1",
        "20|Režie (výdaj ovlivňující základ daně)|0|1",
        "21|Ostatní (výdaj ovlivňující základ daně)|0|1",
        "22|Vklad podnikatele (příjem neovlivňující základ daně)|1|0",
        "23|DPH (příjem neovlivňující základ daně)|1|0",
        "24|Ostatní (příjem neovlivňující základ daně)|1|0",
        "25|Nákup dlouhodobého majetku (výdaj neovlivňující základ daně)|0|0",
        "26|DPH (výdaj neovlivňující základ daně)|0|0",
        "27|Sociální a zdravotní pojištění (výdaj neovlivňující základ daně)|0|0",
        "28|Daň z příjmu (výdaj neovlivňující základ daně)|0|0",
        "29|Osobní (výdaj neovlivňující základ daně)|0|0",
        "30|Ostatní (výdaj neovlivňující základ daně)|0|0",
        "31|Průběžné položky - příjem|0|0",
        "32|Průběžné položky - výdaj|1|0",
    };
    // Reused for all three lists and cleared between them. Joining with ';' gives the same shape
    // as rawRows, so each list is compared as one string.
    wxArrayString expected;
    for (const char* row : columns)
        expected.Add(wxString::FromUTF8(row));
    EXPECT_EQ(rawRows("SELECT sloupec,popis,prijem,danovy FROM deniksloupec ORDER BY sloupec"),
              wxJoin(expected, ';', 0));

    // Each pre-posting has the same side as the journal column it points to, which the pre-posting
    // repair test checks with a join. That is why P201, an income, points to column 32 and V201 to
    // column 31.
    const char* const predkontace[] = {
        "1|P001|Prodej zboží|1|10",
        "2|P002|Prodej výrobků a služeb|1|11",
        "3|P003|Ostatní daňový příjem|1|12",
        "4|V001|Nákup materiálu|0|13",
        "5|V002|Nákup zboží|0|14",
        "6|V003|Nákup drobného majetku|0|15",
        "7|V004|Mzdy|0|16",
        "8|V005|Daň ze mzdy|0|17",
        "9|V006|Sociální pojištění zaměstanci|0|18",
        "10|V007|Zdravotní pojištění zaměstnanci|0|19",
        "11|V008|Režie|0|20",
        "12|V009|Ostatní daňový výdaj|0|21",
        "13|P101|Vklad podnikatele|1|22",
        "14|P102|DPH příjem|1|23",
        "15|P103|Ostatní nedaňový příjem|1|24",
        "16|V101|Nákup dlouhodobého majetku|0|25",
        "17|V102|DPH výdaj|0|26",
        "18|V103|Sociální a zdravotní pojištění|0|27",
        "19|V104|Daň z příjmu|0|28",
        "20|V105|Osobní výdaj|0|29",
        "21|V106|Ostatní nedaňový výdaj|0|30",
        "22|P201|Příjem z průběžných položek|1|32",
        "23|V201|Výdaj do průběžných položek|0|31",
    };
    expected.clear();
    for (const char* row : predkontace)
        expected.Add(wxString::FromUTF8(row));
    EXPECT_EQ(rawRows("SELECT id,zkratka,popis,prijem,deniksloupecid FROM predkontace ORDER BY id"),
              wxJoin(expected, ';', 0));

    const char* const rady[] = {
        "PP|Příjmový pokladní doklad",
        "PV|Výdajový pokladní doklad",
        "BP|Příjmový bankovní doklad",
        "BV|Výdajový bankovní doklad",
        "FV|Faktura vydaná",
        "FP|Faktura přijatá",
        "ZFV|Zálohová faktura vydaná",
        "ZFP|Zálohová faktura přijatá",
        "PO|Pohledávka",
        "ZA|Závazek",
        "MA|Majetek",
        "ZB|Zásoba",
        "PR|Příjemka",
        "VY|Výdejka",
        "IV|Inventura",
    };
    expected.clear();
    for (const char* row : rady) {
        const wxString text = wxString::FromUTF8(row);
        // Every series uses its id as its prefix too, with width 6 and next number 1. For example,
        // "PP|Příjmový pokladní doklad" is expected as "PP|Příjmový pokladní doklad|PP|6|1".
        expected.Add(text + "|" + text.BeforeFirst('|') + "|6|1");
    }
    // Ordered by rowid, the insertion order, because sorting the text ids would give a different
    // order.
    EXPECT_EQ(rawRows("SELECT id,popis,prefix,znaku,cislo FROM rada ORDER BY rowid"),
              wxJoin(expected, ';', 0));
}

TEST_F(JournalTablesTest, SeedCountsAndForeignKeysOfTheDefinitions) {
    createFirm();
    struct Case {
        const char** array;
        const char* table;
        int seeds;
        std::vector<wxString> keys;
    };
    const Case cases[] = {
        {sqlite_tb_pokladna, "pokladna", 1, {"menaid|mena|id|CASCADE|NO ACTION"}},
        {sqlite_tb_banka, "banka", 1, {"menaid|mena|id|CASCADE|NO ACTION"}},
        {sqlite_tb_deniksloupec, "deniksloupec", 23, {}},
        {sqlite_tb_predkontace,
         "predkontace",
         23,
         {"deniksloupecid|deniksloupec|sloupec|CASCADE|NO ACTION"}},
        {sqlite_tb_denik, "denik", 0, DENIK_KEYS},
        {sqlite_tb_rada, "rada", 15, {}},
    };
    for (const Case& c : cases) {
        // rowsForInsertToTable counts the seed rows in a definition array. It must agree with the
        // number of rows the table holds after createFirm.
        EXPECT_EQ(model->rowsForInsertToTable(c.array), c.seeds) << c.table;
        EXPECT_EQ(model->tableRows(c.table), c.seeds) << c.table;
        // SQLite lists the keys of a table last clause first.
        std::vector<wxString> keys = asVector(model->tableKeys(c.table));
        std::reverse(keys.begin(), keys.end());
        EXPECT_EQ(keys, c.keys) << c.table;
    }
    model->closeDatabase();
    // Only the journal columns that are NOT NULL or have a default. protistranaid alone has a
    // default, 0, which its ON DELETE SET DEFAULT key falls back to.
    EXPECT_EQ(rawRows("SELECT name,\"notnull\",dflt_value FROM pragma_table_info('denik') "
                      "WHERE \"notnull\"=1 OR dflt_value IS NOT NULL ORDER BY cid"),
              "pausal|1|NULL;menaid|1|NULL;predkontaceid|1|NULL;protistranaid|1|0;"
              "obdobirok|1|NULL");
}

// ---- answers, titles and the model-kind gate --------------------------------

TEST_F(JournalTablesTest, SoundTablesAnswerTrueAndOpenWithoutReport) {
    createFirmWithEntries();
    // A sound file opens without any message, and every check then answers true.
    ASSERT_TRUE(model->openDatabase());
    EXPECT_TRUE(sink->messages().empty());
    EXPECT_TRUE(model->checkTablePokladna());
    EXPECT_TRUE(model->checkTableBanka());
    EXPECT_TRUE(model->checkTableDeniksloupec());
    EXPECT_TRUE(model->checkTablePredkontace());
    EXPECT_TRUE(model->checkTableDenik());
    EXPECT_TRUE(model->checkTableRada());
    model->closeDatabase();
    // The open left both entries as they were, including the NULL of the register or account each
    // entry does not use.
    EXPECT_EQ(rawRows("SELECT id,pokladnaid,bankaid,menaid,predkontaceid,obdobirok,vypis FROM "
                      "denik ORDER BY id"),
              "5|3|NULL|1|2|2025|NULL;9|NULL|3|2|4|2025|7");
}

TEST_F(JournalTablesTest, OtherModelKindAnswersTrueWithoutTouchingTheFile) {
    createFirm();
    // The damage is done through the model while the kind is still SQLite.
    exec("DELETE FROM pokladna");
    exec("DELETE FROM predkontace");
    // Under any other data model kind the checks answer true without touching the file.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->checkTablePokladna());
    EXPECT_TRUE(model->checkTableBanka());
    EXPECT_TRUE(model->checkTableDeniksloupec());
    EXPECT_TRUE(model->checkTablePredkontace());
    EXPECT_TRUE(model->checkTableDenik());
    EXPECT_TRUE(model->checkTableRada());
    // Restored before the reads below so the rest of the fixture works on SQLite again.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    // Still no rows: the checks run under the other kind repaired nothing.
    EXPECT_EQ(model->tableRows("pokladna"), 0);
    EXPECT_EQ(model->tableRows("predkontace"), 0);
}

TEST_F(JournalTablesTest, MissingTableIsCreatedWithItsSeeds) {
    struct Case {
        const char* table;
        int rows;
        wxString titles;
    };
    // The journal column and number series lists have no title, because recreating them is not
    // reported. The journal itself comes back empty, with zero rows.
    const Case cases[] = {
        {"pokladna", 1, wxS("Pokladny\n")},
        {"banka", 1, wxS("Bankovní účty\n")},
        {"deniksloupec", 23, ""},
        {"predkontace", 23, wxS("Předkontace\n")},
        {"denik", 0, wxS("Peněžní deník\n")},
        {"rada", 15, ""},
    };
    createFirm();
    model->closeDatabase();
    for (const Case& c : cases) {
        // The tables are dropped one at a time on the same file. Each open repairs its table
        // before the next one is dropped.
        damage({(std::string("DROP TABLE ") + c.table).c_str()});
        // Cleared before each open so the comparison sees only that open's messages.
        sink->clear();
        ASSERT_TRUE(model->openDatabase());
        EXPECT_EQ(sink->messages(), report(c.titles)) << c.table;
        model->closeDatabase();
        EXPECT_EQ(rawInt(wxString("SELECT count(*) FROM ") + c.table), c.rows) << c.table;
    }
}

// ---- code lists: journal columns and number series ---------------------------

// The two lists the program owns go back to their seeds whenever a column is
// missing or the row count differs, and are never reported as repaired; the
// user is told only where the copy of the file made before is.
TEST_F(JournalTablesTest, CodeListsAreReseededWithoutARepairReport) {
    struct Case {
        const char* table;
        std::vector<const char*> damage;
        bool reseeded;
    };
    // The list is reseeded when its row count or its columns differ. A row whose text changed
    // while the count stayed the same is kept as the user left it.
    const Case cases[] = {
        {"deniksloupec",
         {"INSERT INTO deniksloupec (sloupec,popis,prijem,danovy) VALUES (40,'Navíc',1,1)"},
         true},
        {"deniksloupec", {"DELETE FROM deniksloupec WHERE sloupec=32"}, true},
        {"deniksloupec", {"ALTER TABLE deniksloupec DROP COLUMN danovy"}, true},
        {"deniksloupec", {"UPDATE deniksloupec SET popis='Jiný text' WHERE sloupec=20"}, false},
        {"rada",
         {"INSERT INTO rada (id,popis,prefix,znaku,cislo) VALUES ('XX','Navíc','XX',6,1)",
          "UPDATE rada SET cislo=42"},
         true},
        {"rada", {"DELETE FROM rada WHERE id='IV'", "UPDATE rada SET prefix='F-'"}, true},
        {"rada", {"ALTER TABLE rada DROP COLUMN znaku"}, true},
        {"rada", {"UPDATE rada SET prefix='2026-', cislo=17 WHERE id='FV'"}, false},
    };
    createFirm();
    model->closeDatabase();
    // The seeded states are captured once, before any damage, as the reference for reseeded cases
    // and for the reset after each case.
    const wxString seededColumns = rawRows("SELECT * FROM deniksloupec ORDER BY sloupec");
    const wxString seededSeries = rawRows("SELECT * FROM rada ORDER BY id");
    for (const Case& c : cases) {
        const wxString what = wxString(c.table) + ": " + wxString::FromUTF8(c.damage.front());
        // ORDER BY 1 sorts by the first column, whatever the table's key column is named.
        const wxString query = wxString("SELECT * FROM ") + c.table + " ORDER BY 1";
        const wxString seeded = wxString(c.table) == "rada" ? seededSeries : seededColumns;
        // Builds the vector of std::string from the case's range of const char*.
        damage({c.damage.begin(), c.damage.end()});
        // The damaged state is kept for the cases where the open must leave the list alone.
        const wxString damaged = rawRows(query);
        sink->clear();
        // Called before the open, as in the other repair tests, so any copy expected in the report
        // belongs to this case.
        removeCopies();
        ASSERT_TRUE(model->openDatabase());
        // No repair is reported; a list replaced by its seeds was copied aside first.
        EXPECT_EQ(sink->messages(), c.reseeded ? reportAfterCopy("") : report("")) << what;
        // Checked after the repair: the list must now pass its own check.
        EXPECT_TRUE(wxString(c.table) == "rada" ? model->checkTableRada()
                                                : model->checkTableDeniksloupec())
            << what;
        model->closeDatabase();
        EXPECT_EQ(rawRows(query), c.reseeded ? seeded : damaged) << what;
        // Back to the seeds for the next case.
        damage({(std::string("DELETE FROM ") + c.table).c_str()});
        ASSERT_TRUE(model->openDatabase());
        model->closeDatabase();
        // ASSERT rather than EXPECT, so a reset that fails stops the test instead of corrupting
        // every later case.
        ASSERT_EQ(rawRows(query), seeded);
    }
}

// ---- cash registers -----------------------------------------------------------

TEST_F(JournalTablesTest, CashRegisterRepairs) {
    struct Case {
        const char* what;
        std::vector<const char*> damage;
        const char* registers; // id|zkratka|popis|menaid after the open
        const char* entryRegisters;
        wxString titles;
        // True when the repair rewrote the table, which the report then reflects as made after a
        // copy of the file.
        bool copied; // the table was rewritten, after a copy of the file
    };
    const Case cases[] = {
        {"emptied by the user: the default register comes back and the entries follow it",
         {"DELETE FROM pokladna"},
         "1|POK1|Výchozí pokladna|1",
         "1;NULL",
         wxS("Pokladny\nPeněžní deník\n"),
         false},
        // SQLite renamed the column in the keys of the tables that refer to it too: they
        // are rebuilt with their keys put back.
        {"with its id column renamed: made anew with its registers",
         {"ALTER TABLE pokladna RENAME COLUMN id TO cislo"},
         "1|POK1|Výchozí pokladna|1;3|POK3|Druhá pokladna|1",
         "3;NULL",
         wxS("Pokladny\nPeněžní deník\nFaktury\nZávazky a pohledávky\n"),
         true},
        {"without its foreign key: rebuilt with its registers",
         {"CREATE TABLE p2 (id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
          "menaid INTEGER)",
          "INSERT INTO p2 SELECT * FROM pokladna", "UPDATE p2 SET zkratka='O''Neil' WHERE id=3",
          "UPDATE p2 SET menaid=NULL WHERE id=1", "DROP TABLE pokladna",
          "ALTER TABLE p2 RENAME TO pokladna"},
         "1|POK1|Výchozí pokladna|1;3|O'Neil|Druhá pokladna|1",
         "3;NULL",
         wxS("Pokladny\n"),
         true},
        {"without its currency: every register in CZK, then rebuilt",
         {"CREATE TABLE p2 (id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT)",
          "INSERT INTO p2 SELECT id,zkratka,popis FROM pokladna", "DROP TABLE pokladna",
          "ALTER TABLE p2 RENAME TO pokladna"},
         "1|POK1|Výchozí pokladna|1;3|POK3|Druhá pokladna|1",
         "3;NULL",
         wxS("Pokladny\n"),
         true},
        {"without its short code: the column is added",
         {"ALTER TABLE pokladna DROP COLUMN zkratka"},
         "1|NULL|Výchozí pokladna|1;3|NULL|Druhá pokladna|1",
         "3;NULL",
         wxS("Pokladny\n"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh firm. The file is removed at the end of the case so the
        // next creation starts anew.
        createFirmWithEntries();
        damage({c.damage.begin(), c.damage.end()});
        sink->clear();
        removeCopies();
        ASSERT_TRUE(model->openDatabase());
        EXPECT_EQ(sink->messages(), c.copied ? reportAfterCopy(c.titles) : report(c.titles));
        // In every case the register table ends up with its currency key.
        EXPECT_EQ(asVector(model->tableKeys("pokladna")),
                  std::vector<wxString>{"menaid|mena|id|CASCADE|NO ACTION"});
        model->closeDatabase();
        EXPECT_EQ(rawRows("SELECT id,zkratka,popis,menaid FROM pokladna ORDER BY id"),
                  wxString::FromUTF8(c.registers));
        // Entry 5 keeps register 3 while that register survives. When the table was emptied it
        // moves to the recreated register 1, and bank entry 9 stays NULL throughout.
        EXPECT_EQ(denikValues("pokladnaid"), c.entryRegisters);
        EXPECT_EQ(rawInt("SELECT count(*) FROM denik"), 2);
        // A second open finds nothing left to repair.
        sink->clear();
        ASSERT_TRUE(model->openDatabase());
        EXPECT_TRUE(sink->messages().empty());
        model->closeDatabase();
        wxRemoveFile(dbPath());
    }
}

// ---- bank accounts ------------------------------------------------------------

TEST_F(JournalTablesTest, BankAccountRepairs) {
    struct Case {
        const char* what;
        std::vector<const char*> damage;
        const char* accounts; // id|zkratka|cislouctu|kodbanky|iban|bic|menaid after the open
        const char* entryAccounts;
        bool copied;            // the table was rewritten, after a copy of the file
        bool referencesRebuilt; // the tables that refer to it got their keys back
    };
    // The account table without iban and bic, plus two extra accounts: one with a number and bank
    // code and one with neither. The IBAN computation is thus seen on each kind of row.
    const char* const noIbanNoBic[] = {
        "CREATE TABLE b2 (id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
        "cislouctu TEXT, kodbanky TEXT, menaid INTEGER NOT NULL, FOREIGN KEY(menaid) "
        "REFERENCES mena(id) ON UPDATE CASCADE)",
        "INSERT INTO b2 SELECT id,zkratka,popis,cislouctu,kodbanky,menaid FROM banka",
        "INSERT INTO b2 (id,zkratka,popis,cislouctu,kodbanky,menaid) VALUES "
        "(4,'O''Hara','Účet','2000145399','0800',1)",
        "INSERT INTO b2 (id,zkratka,popis,cislouctu,kodbanky,menaid) VALUES "
        "(6,'Bez čísla','Účet',NULL,NULL,1)",
        "DROP TABLE banka",
        "ALTER TABLE b2 RENAME TO banka",
    };
    // The first case lists the array's statements one by one because Case holds a std::vector.
    const Case cases[] = {
        {"without iban and bic: both added, every IBAN computed, no BIC",
         {noIbanNoBic[0], noIbanNoBic[1], noIbanNoBic[2], noIbanNoBic[3], noIbanNoBic[4],
          noIbanNoBic[5]},
         "1|BU1|0|0|CZ7900000000000000000000|NULL|1;"
         "3|BU3|19-2000145399|0800|CZ6508000000192000145399|NULL|2;"
         "4|O'Hara|2000145399|0800|CZ7908000000002000145399|NULL|1;"
         "6|Bez čísla|NULL|NULL|CZ7900000000000000000000|NULL|1",
         "NULL;3",
         false,
         false},
        {"without iban and its foreign key: rebuilt with its accounts, IBANs computed",
         {"CREATE TABLE b2 (id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
          "cislouctu TEXT, kodbanky TEXT, bic TEXT, menaid INTEGER)",
          "INSERT INTO b2 SELECT id,zkratka,popis,cislouctu,kodbanky,bic,menaid FROM banka",
          "UPDATE b2 SET menaid=NULL WHERE id=1", "DROP TABLE banka",
          "ALTER TABLE b2 RENAME TO banka"},
         "1|BU1|0|0|CZ7900000000000000000000|NULL|1;"
         "3|BU3|19-2000145399|0800|CZ6508000000192000145399|GIBACZPX|2",
         "NULL;3",
         true,
         false},
        {"without its currency: every account in CZK, then rebuilt",
         {"ALTER TABLE banka RENAME TO b2",
          "CREATE TABLE banka (id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
          "cislouctu TEXT, kodbanky TEXT, iban TEXT, bic TEXT)",
          "INSERT INTO banka SELECT id,zkratka,popis,cislouctu,kodbanky,iban,bic FROM b2",
          "DROP TABLE b2"},
         "1|BU1|0|0|NULL|NULL|1;"
         "3|BU3|19-2000145399|0800|CZ6508000000192000145399|GIBACZPX|1",
         "NULL;3",
         true,
         false},
        {"emptied: the default account comes back and the entries follow it",
         {"DELETE FROM banka"},
         "1|BU1|0|0|NULL|NULL|1",
         "NULL;1",
         false,
         false},
        {"with its id column renamed and without iban: made anew with its accounts, IBANs "
         "computed",
         {"ALTER TABLE banka DROP COLUMN iban", "ALTER TABLE banka RENAME COLUMN id TO cislo"},
         "1|BU1|0|0|CZ7900000000000000000000|NULL|1;"
         "3|BU3|19-2000145399|0800|CZ6508000000192000145399|GIBACZPX|2",
         "NULL;3",
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        createFirmWithEntries();
        damage({c.damage.begin(), c.damage.end()});
        sink->clear();
        removeCopies();
        ASSERT_TRUE(model->openDatabase());
        // The entries count as moved whenever bankaid is not the untouched "NULL;3"; a move adds
        // the journal's title.
        const bool entriesMoved = wxString(c.entryAccounts) != "NULL;3";
        // For example, the emptied case has moved entries and no rebuilt references, so the titles
        // are "Bankovní účty\nPeněžní deník\n". The renamed-id case also adds the titles of the
        // two document tables.
        const wxString titles =
            wxS("Bankovní účty\n") +
            (entriesMoved || c.referencesRebuilt ? wxS("Peněžní deník\n") : wxString()) +
            (c.referencesRebuilt ? wxS("Faktury\nZávazky a pohledávky\n") : wxString());
        EXPECT_EQ(sink->messages(), c.copied ? reportAfterCopy(titles) : report(titles));
        EXPECT_EQ(asVector(model->tableKeys("banka")),
                  std::vector<wxString>{"menaid|mena|id|CASCADE|NO ACTION"});
        model->closeDatabase();
        EXPECT_EQ(rawRows("SELECT id,zkratka,cislouctu,kodbanky,iban,bic,menaid FROM banka "
                          "ORDER BY id"),
                  wxString::FromUTF8(c.accounts));
        EXPECT_EQ(denikValues("bankaid"), c.entryAccounts);
        sink->clear();
        ASSERT_TRUE(model->openDatabase());
        // The second open must find nothing left to repair.
        EXPECT_TRUE(sink->messages().empty());
        model->closeDatabase();
        wxRemoveFile(dbPath());
    }
}

// ---- pre-postings -------------------------------------------------------------

// The user deleted every pre-posting: the seeds come back with ids after the
// highest the table ever held, and entries follow the lowest of them.
TEST_F(JournalTablesTest, EmptiedPrePostingsAreSeededAgainWithFreshIds) {
    createFirmWithEntries();
    ASSERT_TRUE(model->openDatabase());
    // A user row with id 30 is added, so the table has held an id above every seed.
    exec("INSERT INTO predkontace (id,zkratka,popis,prijem,deniksloupecid) VALUES "
         "(30,'X001','Vlastní',0,21)");
    model->closeDatabase();
    damage({"DELETE FROM predkontace"});
    ASSERT_TRUE(model->openDatabase());
    // The entries pointed at the deleted pre-postings 2 and 4, so the journal is reported as well.
    EXPECT_EQ(sink->messages(), report(wxS("Předkontace\nPeněžní deník\n")));
    model->closeDatabase();
    // As the test's title says, the 23 seeds take ids after the highest ever held. With 30 held,
    // they become 31 to 53.
    EXPECT_EQ(rawRows("SELECT count(*),min(id),max(id) FROM predkontace"), "23|31|53");
    EXPECT_EQ(rawRows("SELECT zkratka FROM predkontace WHERE id IN (31,53) ORDER BY id"),
              "P001;V201");
    // Both entries now point at 31, the lowest pre-posting present.
    EXPECT_EQ(denikValues("predkontaceid"), "31;31");
}

TEST_F(JournalTablesTest, PrePostingRepairsKeepTheUsersRows) {
    struct Case {
        const char* what;
        std::vector<const char*> damage;
        // Rows with id 30 and up are the user's; the seeds take ids 1 to 23.
        const char* userRows; // rows with id 30 and up after the open
        int rows;
        bool copied; // the table was rewritten, after a copy of the file
    };
    // In the first case, rows 31 and 32 have no journal column. They get the other taxable column
    // of their side: 12 for income and 21 for expense. That makes 23 seeds plus 3 user rows, 26 in
    // all.
    const Case cases[] = {
        {"without its foreign key: rebuilt, a missing journal column by side",
         {"CREATE TABLE p2 (id INTEGER PRIMARY KEY AUTOINCREMENT, zkratka TEXT, popis TEXT, "
          "prijem INTEGER, deniksloupecid INTEGER)",
          "INSERT INTO p2 SELECT * FROM predkontace",
          "INSERT INTO p2 VALUES (31,'X002','Bez sloupce příjem',1,NULL)",
          "INSERT INTO p2 VALUES (32,'X003','Bez sloupce výdaj',0,NULL)", "DROP TABLE predkontace",
          "ALTER TABLE p2 RENAME TO predkontace"},
         "30|X001|Vlastní|0|21;31|X002|Bez sloupce příjem|1|12;32|X003|Bez sloupce výdaj|0|21",
         26,
         true},
        {"without its side: taken from the journal column",
         {"ALTER TABLE predkontace DROP COLUMN prijem"},
         "30|X001|Vlastní|0|21",
         24,
         false},
        {"without its description: the column is added",
         {"ALTER TABLE predkontace DROP COLUMN popis"},
         "30|X001|NULL|0|21",
         24,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        createFirmWithEntries();
        ASSERT_TRUE(model->openDatabase());
        exec("INSERT INTO predkontace (id,zkratka,popis,prijem,deniksloupecid) VALUES "
             "(30,'X001','Vlastní',0,21)");
        model->closeDatabase();
        damage({c.damage.begin(), c.damage.end()});
        sink->clear();
        removeCopies();
        ASSERT_TRUE(model->openDatabase());
        EXPECT_EQ(sink->messages(),
                  c.copied ? reportAfterCopy(wxS("Předkontace\n")) : report(wxS("Předkontace\n")));
        EXPECT_EQ(asVector(model->tableKeys("predkontace")),
                  std::vector<wxString>{"deniksloupecid|deniksloupec|sloupec|CASCADE|NO ACTION"});
        model->closeDatabase();
        EXPECT_EQ(rawInt("SELECT count(*) FROM predkontace"), c.rows);
        EXPECT_EQ(rawRows("SELECT id,zkratka,popis,prijem,deniksloupecid FROM predkontace "
                          "WHERE id>=30 ORDER BY id"),
                  wxString::FromUTF8(c.userRows));
        // Every pre-posting has the same side as its journal column, so the join counts all rows.
        EXPECT_EQ(rawInt("SELECT count(*) FROM predkontace p JOIN deniksloupec d "
                         "ON d.sloupec=p.deniksloupecid WHERE p.prijem=d.prijem"),
                  c.rows);
        // The entries keep their pre-postings 2 and 4 through every repair.
        EXPECT_EQ(denikValues("predkontaceid"), "2;4");
        wxRemoveFile(dbPath());
    }
}

// A list without its journal column is made anew with its pre-postings, each in the "other"
// taxable column of its side; the entries keep their pre-postings.
TEST_F(JournalTablesTest, PrePostingsWithoutJournalColumnKeepTheirRows) {
    createFirmWithEntries();
    ASSERT_TRUE(model->openDatabase());
    exec("INSERT INTO predkontace (id,zkratka,popis,prijem,deniksloupecid) VALUES "
         "(30,'X001','Vlastní',0,21)");
    model->closeDatabase();
    // The pre-posting table is rebuilt with neither deniksloupecid nor AUTOINCREMENT, copying
    // every row.
    damage({"ALTER TABLE predkontace RENAME TO p2",
            "CREATE TABLE predkontace (id INTEGER PRIMARY KEY, zkratka TEXT, popis TEXT, "
            "prijem INTEGER)",
            "INSERT INTO predkontace SELECT id,zkratka,popis,prijem FROM p2", "DROP TABLE p2"});
    ASSERT_TRUE(model->openDatabase());
    EXPECT_EQ(sink->messages(), reportAfterCopy(wxS("Předkontace\n")));
    model->closeDatabase();
    // 23 seeds plus user row 30: 24 rows with ids from 1 to 30, none lost or renumbered.
    EXPECT_EQ(rawRows("SELECT count(*),min(id),max(id) FROM predkontace"), "24|1|30");
    // Seed 1, an income, goes to column 12 instead of its seeded 10. Row 30, an expense, goes to
    // 21.
    EXPECT_EQ(rawRows("SELECT id,deniksloupecid FROM predkontace WHERE id IN (1,30) ORDER BY id"),
              "1|12;30|21");
    EXPECT_EQ(denikValues("predkontaceid"), "2;4");
}

// ---- journal: columns of older files ----------------------------------------

// Each column an older journal lacks is added with what existing entries get
// in it; the columns with a key or a NOT NULL constraint also rebuild the
// table, which puts them in their place in the definition.
TEST_F(JournalTablesTest, MissingJournalColumnsAreAddedAndBackfilled) {
    struct Case {
        const char* column;
        const char* values; // of entries 5 (cash) and 9 (bank) after the open
        bool rebuild;
    };
    // In each case the old journal lacks one column. values gives what entries 5 and 9 hold in it
    // afterwards, and rebuild says whether the table was rewritten, putting the column back at its
    // place in the definition.
    const Case cases[] = {
        {"datum", "NULL;NULL", false},
        {"cislo", "NULL;NULL", false},
        {"castka", "0.0;0.0", false},
        {"castkacizi", "0.0;0.0", false},
        {"kurz", "1.0;1.0", false},
        {"reference", "NULL;NULL", false},
        {"pausal", "0;0", true},
        {"menaid", "1;1", true},
        {"predkontaceid", "1;1", true},
        // The bank entry does not become a cash entry as well.
        {"pokladnaid", "1;NULL", true},
        {"bankaid", "NULL;NULL", true},
        {"vypis", "-1;-1", true},
        {"protistranaid", "0;0", true},
        {"obdobirok", "2026;2026", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        createFirmWithEntries();
        const std::string list = denikColumnList(c.column);
        const std::string create = denikDefinition(c.column, true, true);
        // Copies the entries column for column, omitting the missing one.
        const std::string copy = "INSERT INTO denik (" + list + ") SELECT " + list + " FROM d2";
        damage({"ALTER TABLE denik RENAME TO d2", create.c_str(), copy.c_str(), "DROP TABLE d2"});
        removeCopies();
        ASSERT_TRUE(model->openDatabase());
        EXPECT_EQ(sink->messages(), c.rebuild ? reportAfterCopy(wxS("Peněžní deník\n"))
                                              : report(wxS("Peněžní deník\n")));
        // Six keys in every case, whether the table was rebuilt or the column only appended.
        EXPECT_EQ(model->tableKeys("denik").size(), 6u);
        model->closeDatabase();
        // CAST AS TEXT makes a REAL read "0.0" and an INTEGER read "0", so the stored type is
        // checked along with the value.
        EXPECT_EQ(
            rawRows(wxString::Format("SELECT CAST(%s AS TEXT) FROM denik ORDER BY id", c.column)),
            c.values);
        EXPECT_EQ(rawRows("SELECT id,popis FROM denik ORDER BY id"), wxS("5|Tržba;9|Nájem"));
        // The column's index in DENIK_COLUMNS, which is its cid in a table rebuilt from the
        // definition.
        const int definitionPosition = static_cast<int>(
            std::find_if(std::begin(DENIK_COLUMNS), std::end(DENIK_COLUMNS),
                         [&](const DenikColumn& d) { return std::string(d.name) == c.column; }) -
            std::begin(DENIK_COLUMNS));
        // An appended column takes the last cid, 15; a rebuilt table places the column at its
        // definition index.
        EXPECT_EQ(rawInt(wxString::Format("SELECT cid FROM pragma_table_info('denik') "
                                          "WHERE name='%s'",
                                          c.column)),
                  c.rebuild ? definitionPosition : 15);
        sink->clear();
        ASSERT_TRUE(model->openDatabase());
        EXPECT_TRUE(sink->messages().empty());
        model->closeDatabase();
        wxRemoveFile(dbPath());
    }
}

// A journal without an id column keeps its entries: they are numbered in
// their stored order and the table gets its key back.
TEST_F(JournalTablesTest, JournalWithoutIdsKeepsItsEntries) {
    createFirmWithEntries();
    const std::string list = denikColumnList("id");
    const std::string create = denikDefinition("id", true, true);
    // ORDER BY id copies entry 5 before entry 9. The repair then numbers them 1 and 2 in that
    // stored order.
    const std::string copy =
        "INSERT INTO denik (" + list + ") SELECT " + list + " FROM d2 ORDER BY id";
    damage({"ALTER TABLE denik RENAME TO d2", create.c_str(), copy.c_str(), "DROP TABLE d2"});
    ASSERT_TRUE(model->openDatabase());
    EXPECT_EQ(sink->messages(), reportAfterCopy(wxS("Peněžní deník\n")));
    model->closeDatabase();
    EXPECT_EQ(rawRows("SELECT id,popis,castka,pokladnaid,bankaid FROM denik ORDER BY id"),
              wxS("1|Tržba|121.5|3|NULL;2|Nájem|2500.0|NULL|3"));
    // pk 1 means id is the primary key again.
    EXPECT_EQ(rawInt("SELECT pk FROM pragma_table_info('denik') WHERE name='id'"), 1);
    EXPECT_EQ(rawInt("SELECT count(*) FROM pragma_foreign_key_list('denik')"), 6);
}

// ---- journal: foreign keys ------------------------------------------------------

// A journal without its keys is rebuilt with every entry and id; entries the
// new NOT NULL columns would refuse get what the reference repairs would give.
TEST_F(JournalTablesTest, JournalWithoutKeysIsRebuiltWithEveryEntry) {
    createFirmWithEntries();
    // A journal with no keys and no NOT NULL constraints, so rows the full definition would refuse
    // can be stored.
    const std::string create = denikDefinition("", false, false);
    // Entry 12 holds NULL in columns that are NOT NULL in the definition. uhrada_ref points to it
    // by id, to show that the rebuild keeps ids other tables rely on.
    damage({"ALTER TABLE denik RENAME TO d2", create.c_str(), "INSERT INTO denik SELECT * FROM d2",
            "DROP TABLE d2",
            "INSERT INTO denik (id,popis,pausal,menaid,predkontaceid,pokladnaid,protistranaid,"
            "obdobirok) VALUES (12,'Prázdný',NULL,NULL,NULL,3,NULL,NULL)",
            "CREATE TABLE uhrada_ref (denikid INTEGER)", "INSERT INTO uhrada_ref VALUES (12)"});
    ASSERT_TRUE(model->openDatabase());
    EXPECT_EQ(sink->messages(), reportAfterCopy(wxS("Peněžní deník\n")));
    std::vector<wxString> keys = asVector(model->tableKeys("denik"));
    std::reverse(keys.begin(), keys.end());
    EXPECT_EQ(keys, DENIK_KEYS);
    model->closeDatabase();
    // Entry 12 gets pausal 0, currency 1, pre-posting 1, contact 0 and period 2026, and keeps
    // register 3. Entries 5 and 9 are unchanged.
    EXPECT_EQ(rawRows("SELECT id,popis,pausal,menaid,predkontaceid,pokladnaid,protistranaid,"
                      "obdobirok FROM denik ORDER BY id"),
              wxS("5|Tržba|0|1|2|3|0|2025;9|Nájem|60|2|4|NULL|0|2025;"
                  "12|Prázdný|0|1|1|3|0|2026"));
    EXPECT_EQ(rawRows("SELECT d.popis FROM uhrada_ref u JOIN denik d ON d.id=u.denikid"),
              wxS("Prázdný"));
    // The rebuild leaves no working table named denik_t behind.
    EXPECT_FALSE(rawTableExists("denik_t"));
}

// When the copy cannot take every entry the journal is left as it was, and
// reported again at the next open.
TEST_F(JournalTablesTest, FailedJournalRebuildLosesNothing) {
    createFirmWithEntries();
    const std::string create = denikDefinition("", false, false);
    // The id column loses its primary key, so the text id 'x-1' can be stored.
    std::string loose = create;
    loose.replace(loose.find("id INTEGER PRIMARY KEY AUTOINCREMENT"),
                  std::string("id INTEGER PRIMARY KEY AUTOINCREMENT").size(), "id");
    damage({"ALTER TABLE denik RENAME TO d2", loose.c_str(), "INSERT INTO denik SELECT * FROM d2",
            "DROP TABLE d2",
            "INSERT INTO denik (id,popis,pausal,menaid,predkontaceid,protistranaid,obdobirok) "
            "VALUES ('x-1','Textové číslo',0,1,1,0,2026)"});
    // Opened twice: a failed rebuild leaves the journal as it was, so each open reports it again.
    for (int open = 0; open < 2; ++open) {
        sink->clear();
        ASSERT_TRUE(model->openDatabase());
        // A rebuild that cannot copy every entry drops nothing and needs no copy of the file.
        EXPECT_EQ(sink->messages(), report(wxS("Peněžní deník\n")));
        model->closeDatabase();
        // Ordered by rowid, because ordering by the mixed-type id column would sort the text id
        // differently.
        EXPECT_EQ(rawRows("SELECT id,popis FROM denik ORDER BY rowid"),
                  wxS("5|Tržba;9|Nájem;x-1|Textové číslo"));
        // No keys were added, since the rebuild was not kept.
        EXPECT_EQ(rawInt("SELECT count(*) FROM pragma_foreign_key_list('denik')"), 0);
        EXPECT_FALSE(rawTableExists("denik_t"));
    }
}

// ---- journal: references --------------------------------------------------------

TEST_F(JournalTablesTest, DanglingJournalReferencesAreRepointed) {
    struct Case {
        const char* what;
        std::vector<const char*> damage;
        const char* column;
        const char* values; // of entries 5 (cash) and 9 (bank) after the open
        bool reported;
    };
    // In the pre-posting case, ids 1 and 2 are deleted, so entry 5 (2) moves to 3, the lowest
    // left, while entry 9 keeps 4. A register of 0 means none: it stays and nothing is reported.
    const Case cases[] = {
        {"a missing currency becomes CZK",
         {"UPDATE denik SET menaid=99 WHERE id=9"},
         "menaid",
         "1;1",
         true},
        {"a missing pre-posting becomes the lowest one",
         {"DELETE FROM predkontace WHERE id<=2"},
         "predkontaceid",
         "3;4",
         true},
        {"a missing register becomes the lowest one, bank entries keep none",
         {"INSERT INTO pokladna (id,zkratka,popis,menaid) VALUES (2,'POK2','Třetí',1)",
          "DELETE FROM pokladna WHERE id IN (1,3)"},
         "pokladnaid",
         "2;NULL",
         true},
        {"register 0 means none",
         {"UPDATE denik SET pokladnaid=0 WHERE id=9"},
         "pokladnaid",
         "3;0",
         false},
        {"a missing account becomes the lowest one, cash entries keep none",
         {"DELETE FROM banka WHERE id=3"},
         "bankaid",
         "NULL;1",
         true},
        {"a missing counterparty becomes the placeholder contact",
         {"UPDATE denik SET protistranaid=77 WHERE id=5"},
         "protistranaid",
         "0;0",
         true},
        {"a year without a period moves to the current year",
         {"UPDATE denik SET obdobirok=2019 WHERE id=5"},
         "obdobirok",
         "2026;2025",
         true},
        {"a year whose period was deleted moves too",
         {"DELETE FROM obdobi WHERE rok=2025"},
         "obdobirok",
         "2026;2026",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        createFirmWithEntries();
        damage({c.damage.begin(), c.damage.end()});
        ASSERT_TRUE(model->openDatabase());
        EXPECT_EQ(sink->messages(), report(c.reported ? wxS("Peněžní deník\n") : wxString()));
        model->closeDatabase();
        EXPECT_EQ(denikValues(c.column), c.values);
        wxRemoveFile(dbPath());
    }
}

// The open reads the entries once and judges their references as SQL does: a value
// counts as CAST(coalesce(value,0) AS INTEGER) reads it (a real by its truncated value, a
// text by its leading number, none: 0), and for the registers a text is never "none".
TEST_F(JournalTablesTest, ReferencesOfOtherKindsAreJudgedAsSqlReadsThem) {
    struct Case {
        const char* what;
        const char* damage;
        const char* column;
        const char* values; // of entries 5 (cash) and 9 (bank) after the open
        bool reported;
    };
    // Examples: '2x' is read as 2, an existing currency, so it is kept. 'x' is read as 0 and
    // becomes 1. 2.5 is read as 2 and kept. A text or 0.5 register counts as set, names no
    // register, and becomes 1 even for bank entry 9. Contact 0.5 is read as 0, the placeholder,
    // and is kept.
    const Case cases[] = {
        {"a text currency names its leading number", "UPDATE denik SET menaid='2x' WHERE id=9",
         "menaid", "1;2x", false},
        {"a text currency without a number names none", "UPDATE denik SET menaid='x' WHERE id=9",
         "menaid", "1;1", true},
        {"a real currency names its truncated value", "UPDATE denik SET menaid=2.5 WHERE id=9",
         "menaid", "1;2.5", false},
        {"a text register is set and names none", "UPDATE denik SET pokladnaid='x' WHERE id=9",
         "pokladnaid", "3;1", true},
        {"a real register below 1 is set and names none",
         "UPDATE denik SET pokladnaid=0.5 WHERE id=9", "pokladnaid", "3;1", true},
        {"a real account names its truncated value", "UPDATE denik SET bankaid=3.9 WHERE id=9",
         "bankaid", "NULL;3.9", false},
        {"a text year names its leading number", "UPDATE denik SET obdobirok='2025x' WHERE id=5",
         "obdobirok", "2025x;2025", false},
        {"a real counterparty names the placeholder",
         "UPDATE denik SET protistranaid=0.5 WHERE id=5", "protistranaid", "0.5;0", false},
        {"a pre-posting whose row was deleted", "DELETE FROM predkontace WHERE id=4",
         "predkontaceid", "2;1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        createFirmWithEntries();
        // A single statement per case, wrapped into the vector damage() takes.
        damage({c.damage});
        ASSERT_TRUE(model->openDatabase());
        EXPECT_EQ(sink->messages(), report(c.reported ? wxS("Peněžní deník\n") : wxString()));
        model->closeDatabase();
        EXPECT_EQ(denikValues(c.column), c.values);
        wxRemoveFile(dbPath());
    }
}

// A file opened in a year it has no period for gets that year, not current,
// without a report; entries of a year without a period move into it.
TEST_F(JournalTablesTest, CurrentYearGetsAPeriodAtEveryOpen) {
    createFirm(2024);
    // The entry belongs to 2024, the firm's current period.
    exec("INSERT INTO denik (id,popis,pausal,menaid,predkontaceid,pokladnaid,protistranaid,"
         "obdobirok) VALUES (1,'Vklad',0,1,13,1,0,2024)");
    model->closeDatabase();
    ASSERT_TRUE(model->openDatabase());
    // Adding the year's period is silent: there is no message, and 2024 stays current.
    EXPECT_TRUE(sink->messages().empty());
    model->closeDatabase();
    EXPECT_EQ(rawRows("SELECT rok,current FROM obdobi ORDER BY rok"), "2024|1;2026|0");
    EXPECT_EQ(denikValues("obdobirok"), "2024");

    // The 2026 period is deleted and the entry moved to a year without a period. The open
    // recreates 2026, still not current, and moves the entry into it, reporting only the journal.
    damage({"DELETE FROM obdobi WHERE rok=2026", "UPDATE denik SET obdobirok=2019"});
    ASSERT_TRUE(model->openDatabase());
    EXPECT_EQ(sink->messages(), report(wxS("Peněžní deník\n")));
    model->closeDatabase();
    EXPECT_EQ(rawRows("SELECT rok,current FROM obdobi ORDER BY rok"), "2024|1;2026|0");
    EXPECT_EQ(denikValues("obdobirok"), "2026");
}

// ---- size ----------------------------------------------------------------------

// The reference repairs work on all entries at once: a large journal whose
// every entry points nowhere is repaired within the time of an open. The bound
// leaves room for a loaded two-core machine; a repair row by row takes minutes.
TEST_F(JournalTablesTest, LargeJournalIsRepairedQuickly) {
    createFirm();
    model->closeDatabase();
    // 100000 entries, each pointing nowhere: currency 99, pre-posting 999, contact 9999, year
    // 2019. CASE without ELSE gives NULL, so odd entries name register 99 and even ones account
    // 99.
    damage({"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<100000) "
            "INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,pausal,menaid,"
            "predkontaceid,pokladnaid,bankaid,protistranaid,obdobirok) "
            "SELECT i,'2026-01-01','PP'||i,'Doklad',100,100,1,0,99,999,CASE WHEN i%2 THEN 99 END,"
            "CASE WHEN i%2=0 THEN 99 END,9999,2019 FROM n"});
    // steady_clock is used so that changes to the wall clock cannot distort the measured open.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(model->openDatabase());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The bound passes through timeLimit rather than being a fixed 10 seconds.
    EXPECT_LT(seconds, timeLimit(10.0));
    EXPECT_EQ(sink->messages(), report(wxS("Peněžní deník\n")));
    model->closeDatabase();
    // All entries are repaired: currency 1, pre-posting 1, contact 0, period 2026. Exactly half
    // keep a register and half an account, each now 1, so no entry gained the other kind.
    EXPECT_EQ(rawRows("SELECT count(*),min(menaid),max(menaid),min(predkontaceid),"
                      "max(predkontaceid),max(protistranaid),min(obdobirok),max(obdobirok),"
                      "count(pokladnaid),max(pokladnaid),count(bankaid),max(bankaid) FROM denik"),
              "100000|1|1|1|1|0|2026|2026|50000|1|50000|1");
}
