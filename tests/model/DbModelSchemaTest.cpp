// Schema operations and the checks of the administrative tables, run on
// files damaged the way old or broken installations leave them.
#include "model/ModelTest.h"

#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

namespace {
// The fixed start of the damage report; the title of each repaired table follows on its own line.
const wxString REPORT_HEADER =
    wxS("Struktura databáze byla poškozená.\nByla obnovena, ale data mohou obsahovat chyby:\n");
}

// A table or column that does not exist reads as 0 rows or empty lists, and hasTableId is false
// for it instead of failing.
TEST_F(ModelTest, SchemaOperationsOnMissingTablesAndColumns) {
    createFirm();
    EXPECT_EQ(model->tableRows("missing_table"), 0);
    EXPECT_TRUE(model->tableColumns("missing_table").IsEmpty());
    EXPECT_TRUE(model->tableKeys("missing_table").IsEmpty());
    EXPECT_FALSE(model->hasTableId("missing_table", "id", 0));
    EXPECT_FALSE(model->hasTableId("adresa", "nope", 0));
    EXPECT_FALSE(model->hasTableColumn("adresa", "ID")) << "column names are case-sensitive";
    EXPECT_TRUE(model->hasTableColumn("adresa", "psc"));

    EXPECT_EQ(model->rowsForInsertToTable(sqlite_tb_obdobi), 0);
    EXPECT_EQ(model->rowsForInsertToTable(sqlite_tb_smtp), 1);
    // A key reads as column|table|column|on update|on delete, matching the ON UPDATE CASCADE
    // checked in the contact rebuild test.
    EXPECT_EQ(model->tableKeys("kontakt"),
              wxArrayString(1, wxString("adresaid|adresa|id|CASCADE|NO ACTION")));
}

// A NULL cell matches both an empty string and 0. Text compares case-sensitively, and an integer
// id matches its text form "5".
TEST_F(ModelTest, HasTableIdReadsNullAsZeroOrEmpty) {
    createFirm();
    model->tryExecuteUpdate("INSERT INTO adresa (id, ulice, cp) VALUES (5, NULL, 'x')");
    EXPECT_TRUE(model->hasTableId("adresa", "ulice", wxString()));
    EXPECT_TRUE(model->hasTableId("adresa", "ulice", 0));
    EXPECT_TRUE(model->hasTableId("adresa", "cp", wxString("x")));
    EXPECT_FALSE(model->hasTableId("adresa", "cp", wxString("X")));
    EXPECT_TRUE(model->hasTableId("adresa", "id", wxString("5")));
    EXPECT_FALSE(model->hasTableId("adresa", "id", 6));
    // A value with a quote is data, not SQL.
    EXPECT_FALSE(model->hasTableId("adresa", "cp", wxString("x' OR '1'='1")));
}

// Columns compare as sets of names: order does not matter, and one extra column fails in either
// direction.
TEST_F(ModelTest, HasSameColumnsIgnoresOrder) {
    createFirm();
    model->tryExecuteUpdate("CREATE TABLE a1 (x, y, z)");
    model->tryExecuteUpdate("CREATE TABLE a2 (z, x, y)");
    model->tryExecuteUpdate("CREATE TABLE a3 (z, x, y, w)");
    EXPECT_TRUE(model->hasSameColumns("a1", "a2"));
    EXPECT_FALSE(model->hasSameColumns("a1", "a3"));
    EXPECT_FALSE(model->hasSameColumns("a3", "a1"));
}

TEST_F(ModelTest, SoundFileOpensWithoutReport) {
    createFirm();
    reopen();
    EXPECT_TRUE(sink->messages().empty());
}

// One open repairs several damaged tables and names them, in check order,
// in one message.
TEST_F(ModelTest, RepairsAreReportedInOneMessage) {
    // The file is closed so rawExec can damage it directly: adresa loses its zeme column, and
    // settings and ulozene are dropped.
    createFirm();
    model->closeDatabase();
    rawExec({"CREATE TABLE adresa2 (id INTEGER PRIMARY KEY, ulice TEXT, cp TEXT, misto TEXT, psc "
             "TEXT)",
             "INSERT INTO adresa2 SELECT id, ulice, cp, misto, psc FROM adresa",
             "DROP TABLE adresa", "ALTER TABLE adresa2 RENAME TO adresa", "DROP TABLE settings",
             "DROP TABLE ulozene"});
    ASSERT_TRUE(model->openDatabase());
    // Three repairs make one message, listed in the order of the checks.
    EXPECT_EQ(
        sink->messages(),
        std::vector<wxString>({REPORT_HEADER + wxS("Adresy\nNastavení\nUložená přiznání\n")}));
    model->closeDatabase();
    // The missing column is added back and both dropped tables are created again.
    EXPECT_EQ(rawInt("SELECT count(*) FROM pragma_table_info('adresa') WHERE name='zeme'"), 1);
    EXPECT_TRUE(rawTableExists("settings"));
    EXPECT_TRUE(rawTableExists("ulozene"));
}

// A missing version row is written back without any message.
TEST_F(ModelTest, VersionRowComesBackUnreported) {
    createFirm();
    model->closeDatabase();
    rawExec({"DELETE FROM version"});
    ASSERT_TRUE(model->openDatabase());
    EXPECT_TRUE(sink->messages().empty());
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT verze FROM version"), "1.40.13");
}

TEST_F(ModelTest, MissingAddressesOfContactsAreRestored) {
    createFirm();
    model->closeDatabase();
    // Address 0 is deleted, and four contacts point at two addresses that do not exist, 7 three
    // times and 9 once.
    rawExec({"PRAGMA foreign_keys=OFF", "DELETE FROM adresa WHERE id=0",
             "INSERT INTO kontakt (id,nazev,adresaid) VALUES (1,'a',7)",
             "INSERT INTO kontakt (id,nazev,adresaid) VALUES (2,'b',7)",
             "INSERT INTO kontakt (id,nazev,adresaid) VALUES (3,'c',7)",
             "INSERT INTO kontakt (id,nazev,adresaid) VALUES (4,'d',9)"});
    ASSERT_TRUE(model->openDatabase());
    EXPECT_EQ(sink->messages(),
              std::vector<wxString>({REPORT_HEADER + wxS("Adresy\nOdběratelé a dodavatelé\n")}));
    model->closeDatabase();
    // Each missing address is created once, however many contacts refer to it, and the deleted
    // address 0 comes back as well.
    EXPECT_EQ(rawInt("SELECT count(*) FROM adresa WHERE id IN (0,7,9)"), 3);
    EXPECT_EQ(rawInt("SELECT count(*) FROM adresa"), 4); // 0, 1 (the firm's), 7, 9
}

TEST_F(ModelTest, OldContactTableGainsColumnsAndKeyAndKeepsItsRows) {
    createFirm();
    model->closeDatabase();
    // A contact table with only nazev and ic, and no jmeno, adresaid or key.
    rawExec({"DROP TABLE kontakt",
             "CREATE TABLE kontakt (id INTEGER PRIMARY KEY AUTOINCREMENT, nazev TEXT, ic TEXT)",
             "INSERT INTO kontakt (id,nazev,ic) VALUES (0,NULL,NULL)",
             "INSERT INTO kontakt (id,nazev,ic) VALUES (12,'Novák s.r.o.','12345679')",
             "INSERT INTO kontakt (id,nazev,ic) VALUES (30,'O''Brien','')"});
    ASSERT_TRUE(model->openDatabase());
    model->closeDatabase();
    EXPECT_EQ(rawInt("SELECT count(*) FROM kontakt"), 3);
    // The new jmeno column is filled from nazev. The apostrophe in O'Brien survives the copy, and
    // adresaid defaults to 0.
    EXPECT_EQ(rawText("SELECT jmeno FROM kontakt WHERE id=12"), wxS("Novák s.r.o."));
    EXPECT_EQ(rawText("SELECT jmeno FROM kontakt WHERE id=30"), "O'Brien");
    EXPECT_EQ(rawInt("SELECT adresaid FROM kontakt WHERE id=30"), 0);
    EXPECT_EQ(rawInt("SELECT count(*) FROM pragma_foreign_key_list('kontakt') "
                     "WHERE \"table\"='adresa' AND on_update='CASCADE'"),
              1);
}

// A contact table without its foreign key whose addresses are partly NULL:
// the NOT NULL column of the new definition would refuse those rows, so they
// are pointed at the placeholder address instead of being lost.
TEST_F(ModelTest, RebuildKeepsRowsThatTheNewDefinitionWouldRefuse) {
    createFirm();
    model->closeDatabase();
    rawExec(
        {"DROP TABLE kontakt",
         "CREATE TABLE kontakt (id INTEGER PRIMARY KEY AUTOINCREMENT, nazev TEXT, jmeno TEXT, "
         "ic TEXT, dic TEXT, email TEXT, public INTEGER, adresaid INTEGER)",
         "INSERT INTO kontakt (id,adresaid,public) VALUES (0,0,0)",
         "INSERT INTO kontakt (id,nazev,jmeno,public,adresaid) VALUES (5,'Alfa','Alfa',1,1)",
         "INSERT INTO kontakt (id,nazev,jmeno,public,adresaid) VALUES (6,'Beta','Beta',1,NULL)"});
    ASSERT_TRUE(model->openDatabase());
    model->closeDatabase();
    // No row is lost: row 6 with its NULL address now points at 0, and row 5 keeps 1.
    EXPECT_EQ(rawInt("SELECT count(*) FROM kontakt"), 3);
    EXPECT_EQ(rawInt("SELECT adresaid FROM kontakt WHERE id=6"), 0);
    EXPECT_EQ(rawInt("SELECT adresaid FROM kontakt WHERE id=5"), 1);
    EXPECT_EQ(rawInt("SELECT count(*) FROM pragma_foreign_key_list('kontakt')"), 1);
}

// When the copy cannot hold every row the table is left exactly as it was.
TEST_F(ModelTest, FailedRebuildLeavesTableAndRowsAlone) {
    createFirm();
    model->closeDatabase();
    // A text id such as 'x-1' cannot be carried into the new table, so the rebuild fails.
    rawExec({"DROP TABLE kontakt",
             "CREATE TABLE kontakt (id TEXT, nazev TEXT, jmeno TEXT, ic TEXT, dic TEXT, "
             "email TEXT, public INTEGER, adresaid INTEGER NOT NULL)",
             "INSERT INTO kontakt (id,adresaid,public) VALUES ('0',0,0)",
             "INSERT INTO kontakt (id,nazev,adresaid) VALUES ('x-1','Text id',0)"});
    ASSERT_TRUE(model->openDatabase());
    // The failed repair still produces exactly one message.
    EXPECT_EQ(sink->messages().size(), 1u);
    model->closeDatabase();
    // Both rows and their text stay as they were, no key was added, and no kontakt_t table is left
    // behind.
    EXPECT_EQ(rawInt("SELECT count(*) FROM kontakt"), 2);
    EXPECT_EQ(rawText("SELECT nazev FROM kontakt WHERE id='x-1'"), "Text id");
    EXPECT_EQ(rawInt("SELECT count(*) FROM pragma_foreign_key_list('kontakt')"), 0);
    EXPECT_FALSE(rawTableExists("kontakt_t"));
}

TEST_F(ModelTest, FirmTableRebuiltForItsKeyKeepsEveryValue) {
    createFirm();
    model->setFirma(Firma("Alfa", "12345679", "CZ12345679", "reg", true, true, "777", "a@b.cz",
                          "www", "logo.png", "razitko.png", 1));
    model->closeDatabase();
    // The firm table loses its adresaid column and key, and the firm's address row 1 is deleted.
    rawExec({"DROP TABLE firma",
             "CREATE TABLE firma (nazev TEXT, ic TEXT, dic TEXT, registrace TEXT, platce INTEGER, "
             "pausal INTEGER, telefon TEXT, email TEXT, www TEXT, logo TEXT, razitko TEXT)",
             "INSERT INTO firma VALUES ('Alfa','12345679','CZ12345679','reg',1,1,'777','a@b.cz',"
             "'www','logo.png','razitko.png')",
             "DELETE FROM adresa WHERE id=1"});
    ASSERT_TRUE(model->openDatabase());
    // fillData loads the firm after the open, so firma() shows the repaired values. The copy kept
    // every value and linked the firm to address 1 again.
    model->fillData();
    Firma f = model->firma();
    EXPECT_EQ(f.nazev(), "Alfa");
    EXPECT_EQ(f.dic(), "CZ12345679");
    EXPECT_EQ(f.razitko(), "razitko.png");
    EXPECT_EQ(f.adresaid(), 1);
    EXPECT_TRUE(f.pausal());
    model->closeDatabase();
    // Address 1 is created again and the rebuilt table gains its key.
    EXPECT_EQ(rawInt("SELECT count(*) FROM adresa WHERE id=1"), 1);
    EXPECT_EQ(rawInt("SELECT count(*) FROM pragma_foreign_key_list('firma')"), 1);
}

// labels are the names the settings map gives to other files; ic is the identifier the placeholder
// firm must get.
struct PlaceholderCase {
    std::vector<const char*> labels;
    const char* ic;
};

// The placeholder is named ABC, and its ic is the lowest n for which ABC_n is not yet a label:
// nothing gives 0, ABC_0 and ABC_1 give 2, and ABC_1 alone gives 0.
TEST_F(ModelTest, EmptyFirmTableGetsAPlaceholderWithAFreeLabel) {
    const PlaceholderCase cases[] = {
        {{}, "0"},
        {{"ABC_0", "ABC_1"}, "2"},
        {{"ABC_1"}, "0"},
    };
    createFirm();
    for (const PlaceholderCase& c : cases) {
        std::map<wxString, wxString> map;
        int n = 0;
        // Only the labels matter: the file names x0.db, x1.db and so on just keep the keys apart.
        for (const char* label : c.labels)
            map[wxString::Format("x%d.db", n++)] = label;
        kwSettings::instance()->setDbmap(map);
        // A file without its firm row is not opened; the check itself still mends one.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM firma"));
        // checkDb is called directly, without reopening, so each case runs on the same file.
        ASSERT_TRUE(model->checkDb());
        model->fillData();
        EXPECT_EQ(model->firma().nazev(), "ABC");
        EXPECT_EQ(model->firma().ic(), c.ic);
    }
}

TEST_F(ModelTest, PeriodTableRepairs) {
    createFirm(2024);
    // No period marked current: the newest becomes current, unreported.
    model->tryExecuteUpdate("INSERT INTO obdobi(rok,current) VALUES(2025,0)");
    // After this, no year is marked current.
    model->tryExecuteUpdate("UPDATE obdobi SET current=0");
    sink->clear();
    reopen();
    EXPECT_TRUE(sink->messages().empty());
    model->fillData();
    // The newest year, 2025, was made current on reopen, and no message was shown.
    EXPECT_EQ(model->currentRok(), 2025);

    // Without the column current the pinned year 2026 has no row to mark;
    // the newest year becomes current and the repair is reported.
    model->closeDatabase();
    // obdobi is rebuilt without its current column and without any 2026 row.
    rawExec({"CREATE TABLE o2 (rok INTEGER PRIMARY KEY)",
             "INSERT INTO o2 SELECT rok FROM obdobi WHERE rok<>2026", "DROP TABLE obdobi",
             "ALTER TABLE o2 RENAME TO obdobi"});
    ASSERT_TRUE(model->openDatabase());
    EXPECT_EQ(sink->messages().back(), REPORT_HEADER + wxS("Období\n"));
    model->fillData();
    EXPECT_EQ(model->currentRok(), 2025);
}

// The firm can be loaded in the same open that re-created its period table.
TEST_F(ModelTest, MissingPeriodTableComesBackWithThisYearCurrent) {
    createFirm(2024);
    model->closeDatabase();
    // Foreign keys are switched off for the raw drop of obdobi.
    rawExec({"PRAGMA foreign_keys=OFF", "DROP TABLE obdobi"});
    ASSERT_TRUE(model->openDatabase());
    // The firm loads in the same open that created obdobi again, and 2026 is current.
    ASSERT_NO_THROW(model->fillData());
    EXPECT_EQ(model->currentRok(), 2026);
    EXPECT_EQ(sink->messages().back(), REPORT_HEADER + wxS("Období\n"));
}

// The small tables are made anew with their columns and keep their rows.
TEST_F(ModelTest, SmallTablesMissingAColumnAreMadeAnewWithTheirRows) {
    struct Case {
        const char* damage;
        wxString title;
        const char* table;
        int rowsAfter;
    };
    const Case cases[] = {
        {"ALTER TABLE smtp DROP COLUMN ssl", "SMTP\n", "smtp", 1},
        {"ALTER TABLE settings DROP COLUMN splatnost", wxS("Nastavení\n"), "settings", 1},
        {"ALTER TABLE odeslany DROP COLUMN prijemce", wxS("Odeslané faktury\n"), "odeslany", 1},
        {"ALTER TABLE priznani DROP COLUMN zast_typ", wxS("Nastavení plátce\n"), "priznani", 1},
        {"ALTER TABLE ulozene DROP COLUMN xml", wxS("Uložená přiznání\n"), "ulozene", 1},
    };
    createFirm();
    // Every table in the cases gets one row, so rowsAfter 1 proves the rows were copied into the
    // new table.
    model->tryExecuteUpdate("INSERT INTO settings VALUES (2026, 30)");
    model->tryExecuteUpdate(
        "INSERT INTO odeslany (cas,faktura) VALUES ('2026-01-01 10:00:00','1')");
    model->tryExecuteUpdate("INSERT INTO priznani (jmeno) VALUES ('Jan')");
    model->tryExecuteUpdate("INSERT INTO ulozene (typ,popis,forma,obdobi) VALUES (0,'p','B',0)");
    for (const Case& c : cases) {
        model->closeDatabase();
        sink->clear();
        rawExec({c.damage});
        // Copies from the previous case are removed before each damaged open.
        removeCopies();
        ASSERT_TRUE(model->openDatabase());
        EXPECT_EQ(sink->messages(), withCopyNote(REPORT_HEADER + c.title)) << c.damage;
        model->closeDatabase();
        EXPECT_EQ(rawInt(wxString("SELECT count(*) FROM ") + c.table), c.rowsAfter) << c.damage;
        // The dropped column is the last word of the damage statement: "...DROP COLUMN ssl" gives
        // ssl.
        const wxString column = wxString(c.damage).AfterLast(' ');
        EXPECT_EQ(rawInt(wxString::Format("SELECT count(*) FROM pragma_table_info('%s') WHERE "
                                          "name='%s'",
                                          c.table, column)),
                  1)
            << c.damage;
        // Reopens so the next case's closeDatabase finds an open model.
        ASSERT_TRUE(model->openDatabase());
    }
}
