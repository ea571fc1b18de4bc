// The asset tables: the six depreciation groups a firm file gets, and the
// checks that put the groups back, repair an old asset table keeping every
// asset, and make a damaged depreciation table anew with its rows.
#include "model/ModelTest.h"

#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

#include <vector>

namespace {

const wxString REPORT_HEADER =
    wxS("Struktura databáze byla poškozená.\nByla obnovena, ale data mohou obsahovat chyby:\n");

const char* const GROUP_ROW = "quote(id)||'|'||popis||'|'||quote(odpisovat)||'|'||quote(rov1)||'|'"
                              "||quote(rov2)||'|'||quote(rovzvy)||'|'||quote(zry1)||'|'||"
                              "quote(zry2)||'|'||quote(zryzvy)";

// Every column of an asset, as SQLite's quote() gives it.
const char* const ASSET_ROW = "quote(id)||'|'||quote(cislo)||'|'||quote(nazev)||'|'||quote(popis)"
                              "||'|'||quote(porizen)||'|'||quote(vyrazen)||'|'||"
                              "quote(datumvyrazeni)||'|'||quote(cena)||'|'||quote(typ)||'|'||"
                              "quote(odpis)||'|'||quote(skupinaid)";

const std::vector<const char*> SEED_GROUPS = {
    "1|1. - Nářadí, nástroje ...|3|20.0|40.0|33.3|3.0|4.0|3.0",
    "2|2. - Motorová vozidla, stroje ...|5|11.0|22.25|20.0|5.0|6.0|5.0",
    "3|3. - Trezory, kovové konstrukce ...|10|5.5|10.5|10.0|10.0|11.0|10.0",
    "4|4. - Budovy ze dřeva a plastů ...|20|2.15|5.15|5.0|20.0|21.0|20.0",
    "5|5. - Budovy, silnice, dálnice ...|30|1.4|3.4|3.4|30.0|31.0|30.0",
    "6|6. - Budovy hotelů, obchodních domů, muzea, školy ...|50|1.02|2.02|2.0|50.0|51.0|50.0",
};

// Three assets, one retired, one with a quote in its name and one in a group
// that is not among the seeds.
const char* const ASSETS[] = {
    "INSERT INTO majetek (id,cislo,nazev,popis,porizen,vyrazen,datumvyrazeni,cena,typ,odpis,"
    "skupinaid) VALUES (1,'M1','Auto','Octavia','2020-05-01',1,'2023-02-01',500000.5,2,1,2)",
    "INSERT INTO majetek (id,cislo,nazev,popis,porizen,vyrazen,datumvyrazeni,cena,typ,odpis,"
    "skupinaid) VALUES (5,'M5','O''Brien soustruh',NULL,'2021-01-10',0,NULL,90000,1,2,1)",
    "INSERT INTO majetek (id,cislo,nazev,popis,porizen,vyrazen,datumvyrazeni,cena,typ,odpis,"
    "skupinaid) VALUES (9,'M9','Sklad','hala','2019-07-01',0,NULL,2500000,3,1,7)",
};

const char* const DEPRECIATION[] = {
    "INSERT INTO odpis (id,rok,odpis,majetekid) VALUES (1,2020,55000,1)",
    "INSERT INTO odpis (id,rok,odpis,majetekid) VALUES (2,2021,111250,1)",
};

wxString joinedRows(const std::vector<const char*>& rows) {
    wxString text;
    for (const char* row : rows)
        text += (text.empty() ? "" : "\n") + wxString::FromUTF8(row);
    return text;
}

} // namespace

class AssetTablesTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm();
    }

    // Statements on the model's own connection with foreign keys off, as the
    // checks see the file during an open.
    void exec(std::initializer_list<const char*> statements) {
        if (!model->isOpen()) {
            ASSERT_TRUE(model->openDatabase());
            sink->clear();
        }
        ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
        for (const char* sql : statements)
            ASSERT_TRUE(model->tryExecuteUpdate(wxString::FromUTF8(sql))) << sql;
    }
    template <size_t N> void execAll(const char* const (&statements)[N]) {
        for (const char* sql : statements)
            exec({sql});
    }

    // Runs one check and closes the file, so that the result can be read raw.
    bool run(bool (DbModel::*check)()) {
        bool answer = (model.get()->*check)();
        model->closeDatabase();
        return answer;
    }

    // One text per row in id order; the model must have the file closed.
    wxString rows(const char* table, const char* row) {
        return rawText(wxString::Format(
            "SELECT group_concat(r, char(10)) FROM (SELECT %s AS r FROM %s ORDER BY id)", row,
            table));
    }
    wxString assets() { return rows("majetek", ASSET_ROW); }
    int notNull(const char* table, const char* column) {
        return rawInt(wxString::Format(
            "SELECT \"notnull\" FROM pragma_table_info('%s') WHERE name='%s'", table, column));
    }
};

TEST_F(AssetTablesTest, NewFileHoldsTheSixGroupsAndEmptyAssetTables) {
    EXPECT_EQ(model->rowsForInsertToTable(sqlite_tb_odpiskupina), 6);
    EXPECT_EQ(model->tableKeys("majetek"),
              wxArrayString(1, wxString("skupinaid|odpiskupina|id|CASCADE|NO ACTION")));
    EXPECT_EQ(model->tableKeys("odpis"),
              wxArrayString(1, wxString("majetekid|majetek|id|CASCADE|CASCADE")));
    EXPECT_TRUE(model->checkTableOdpiskupina());
    EXPECT_TRUE(model->checkTableMajetek());
    EXPECT_TRUE(model->checkTableOdpis());
    model->closeDatabase();
    EXPECT_EQ(rows("odpiskupina", GROUP_ROW), joinedRows(SEED_GROUPS));
    EXPECT_EQ(rawInt("SELECT count(*) FROM majetek"), 0);
    EXPECT_EQ(rawInt("SELECT count(*) FROM odpis"), 0);
    EXPECT_EQ(notNull("majetek", "typ"), 1);
    EXPECT_EQ(notNull("majetek", "odpis"), 1);
    EXPECT_EQ(notNull("odpis", "majetekid"), 1);
}

// Whatever the group list drifted to, the next open puts back the six seed
// groups, reports no repair and says only where the copy of the file made
// before is; the assets keep their group numbers.
TEST_F(AssetTablesTest, DriftedGroupListIsReseededAfterACopyAside) {
    struct Case {
        const char* what;
        std::vector<const char*> damage;
        bool copied;
    };
    const Case cases[] = {
        {"a seventh group",
         {"INSERT INTO odpiskupina (id,popis,odpisovat) VALUES (7,'7. - Vlastní',60)",
          "UPDATE odpiskupina SET rov1=99 WHERE id=1"},
         true},
        {"only five groups", {"DELETE FROM odpiskupina WHERE id=6"}, true},
        {"a column missing", {"ALTER TABLE odpiskupina DROP COLUMN zryzvy"}, true},
        {"no group table", {"DROP TABLE odpiskupina"}, false},
    };
    execAll(ASSETS);
    model->closeDatabase();
    for (const Case& c : cases) {
        rawExec({"PRAGMA foreign_keys=OFF"});
        for (const char* sql : c.damage)
            rawExec({sql});
        sink->clear();
        removeCopies();
        ASSERT_TRUE(model->openDatabase());
        EXPECT_EQ(sink->messages(), c.copied ? withCopyNote() : std::vector<wxString>()) << c.what;
        model->closeDatabase();
        EXPECT_EQ(rows("odpiskupina", GROUP_ROW), joinedRows(SEED_GROUPS)) << c.what;
        EXPECT_EQ(rawText("SELECT group_concat(skupinaid) FROM majetek"), "2,1,7") << c.what;
    }
}

TEST_F(AssetTablesTest, SixGroupsWithOtherRatesAreLeftAlone) {
    exec({"UPDATE odpiskupina SET rov1=12.5, popis='Vlastní' WHERE id=2"});
    EXPECT_TRUE(run(&DbModel::checkTableOdpiskupina));
    EXPECT_EQ(rawText("SELECT popis||'|'||rov1 FROM odpiskupina WHERE id=2"), wxS("Vlastní|12.5"));
    EXPECT_EQ(rawInt("SELECT count(*) FROM odpiskupina"), 6);
}

// An asset table of an older version gains each missing column with its
// backfill; typ, odpis and the group key come with a rebuild that keeps every
// asset with its id and values and brings the NOT NULL constraints.
TEST_F(AssetTablesTest, OldAssetTableGainsItsColumnsAndKeepsEveryAsset) {
    struct Case {
        const char* column;
        std::vector<const char*> damage;
        const char* expected; // the three assets afterwards
    };
    const char* const dropSkupinaid[] = {
        "CREATE TABLE m2 (id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT, nazev TEXT, popis "
        "TEXT, porizen TEXT, vyrazen INTEGER, datumvyrazeni TEXT, cena REAL, typ INTEGER NOT NULL, "
        "odpis INTEGER NOT NULL)",
        "INSERT INTO m2 SELECT id,cislo,nazev,popis,porizen,vyrazen,datumvyrazeni,cena,typ,odpis "
        "FROM majetek",
        "DROP TABLE majetek",
        "ALTER TABLE m2 RENAME TO majetek",
    };
    const Case cases[] = {
        {"cislo",
         {"ALTER TABLE majetek DROP COLUMN cislo"},
         "1|NULL|'Auto'|'Octavia'|'2020-05-01'|1|'2023-02-01'|500000.5|2|1|2\n"
         "5|NULL|'O''Brien soustruh'|NULL|'2021-01-10'|0|NULL|90000.0|1|2|1\n"
         "9|NULL|'Sklad'|'hala'|'2019-07-01'|0|NULL|2500000.0|3|1|7"},
        {"porizen",
         {"ALTER TABLE majetek DROP COLUMN porizen"},
         "1|'M1'|'Auto'|'Octavia'|'2016-01-01'|1|'2023-02-01'|500000.5|2|1|2\n"
         "5|'M5'|'O''Brien soustruh'|NULL|'2016-01-01'|0|NULL|90000.0|1|2|1\n"
         "9|'M9'|'Sklad'|'hala'|'2016-01-01'|0|NULL|2500000.0|3|1|7"},
        {"vyrazen",
         {"ALTER TABLE majetek DROP COLUMN vyrazen"},
         "1|'M1'|'Auto'|'Octavia'|'2020-05-01'|0|'2023-02-01'|500000.5|2|1|2\n"
         "5|'M5'|'O''Brien soustruh'|NULL|'2021-01-10'|0|NULL|90000.0|1|2|1\n"
         "9|'M9'|'Sklad'|'hala'|'2019-07-01'|0|NULL|2500000.0|3|1|7"},
        {"datumvyrazeni",
         {"ALTER TABLE majetek DROP COLUMN datumvyrazeni"},
         "1|'M1'|'Auto'|'Octavia'|'2020-05-01'|1|'2016-01-01'|500000.5|2|1|2\n"
         "5|'M5'|'O''Brien soustruh'|NULL|'2021-01-10'|0|'2016-01-01'|90000.0|1|2|1\n"
         "9|'M9'|'Sklad'|'hala'|'2019-07-01'|0|'2016-01-01'|2500000.0|3|1|7"},
        {"cena",
         {"ALTER TABLE majetek DROP COLUMN cena"},
         "1|'M1'|'Auto'|'Octavia'|'2020-05-01'|1|'2023-02-01'|0.0|2|1|2\n"
         "5|'M5'|'O''Brien soustruh'|NULL|'2021-01-10'|0|NULL|0.0|1|2|1\n"
         "9|'M9'|'Sklad'|'hala'|'2019-07-01'|0|NULL|0.0|3|1|7"},
        {"typ",
         {"ALTER TABLE majetek DROP COLUMN typ"},
         "1|'M1'|'Auto'|'Octavia'|'2020-05-01'|1|'2023-02-01'|500000.5|0|1|2\n"
         "5|'M5'|'O''Brien soustruh'|NULL|'2021-01-10'|0|NULL|90000.0|0|2|1\n"
         "9|'M9'|'Sklad'|'hala'|'2019-07-01'|0|NULL|2500000.0|0|1|7"},
        {"odpis",
         {"ALTER TABLE majetek DROP COLUMN odpis"},
         "1|'M1'|'Auto'|'Octavia'|'2020-05-01'|1|'2023-02-01'|500000.5|2|0|2\n"
         "5|'M5'|'O''Brien soustruh'|NULL|'2021-01-10'|0|NULL|90000.0|1|0|1\n"
         "9|'M9'|'Sklad'|'hala'|'2019-07-01'|0|NULL|2500000.0|3|0|7"},
        {"skupinaid",
         {dropSkupinaid[0], dropSkupinaid[1], dropSkupinaid[2], dropSkupinaid[3]},
         "1|'M1'|'Auto'|'Octavia'|'2020-05-01'|1|'2023-02-01'|500000.5|2|1|1\n"
         "5|'M5'|'O''Brien soustruh'|NULL|'2021-01-10'|0|NULL|90000.0|1|2|1\n"
         "9|'M9'|'Sklad'|'hala'|'2019-07-01'|0|NULL|2500000.0|3|1|1"},
    };
    for (const Case& c : cases) {
        exec({"DROP TABLE majetek", sqlite_tb_majetek[0]});
        execAll(ASSETS);
        for (const char* sql : c.damage)
            exec({sql});
        EXPECT_FALSE(run(&DbModel::checkTableMajetek)) << c.column;
        EXPECT_EQ(assets(), c.expected) << c.column;
        EXPECT_EQ(rawInt("SELECT count(*) FROM pragma_foreign_key_list('majetek') WHERE "
                         "\"from\"='skupinaid' AND \"table\"='odpiskupina' AND "
                         "on_update='CASCADE' AND on_delete='NO ACTION'"),
                  1)
            << c.column;
        EXPECT_EQ(notNull("majetek", "typ"), 1) << c.column;
        EXPECT_EQ(notNull("majetek", "odpis"), 1) << c.column;
    }
}

// A group key with another action, or none at all, makes the table be rebuilt;
// assets with a NULL type or method, which the rebuilt table would refuse, are
// kept with 0.
TEST_F(AssetTablesTest, AssetTableWithAnotherGroupKeyIsRebuiltWithItsRows) {
    const char* const definitions[] = {
        "CREATE TABLE majetek (id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT, nazev TEXT, popis "
        "TEXT, porizen TEXT, vyrazen INTEGER, datumvyrazeni TEXT, cena REAL, typ INTEGER, "
        "odpis INTEGER, skupinaid INTEGER, FOREIGN KEY(skupinaid) REFERENCES odpiskupina(id) ON "
        "UPDATE CASCADE ON DELETE CASCADE)",
        "CREATE TABLE majetek (id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT, nazev TEXT, popis "
        "TEXT, porizen TEXT, vyrazen INTEGER, datumvyrazeni TEXT, cena REAL, typ INTEGER, "
        "odpis INTEGER, skupinaid INTEGER)",
    };
    for (const char* definition : definitions) {
        exec({"DROP TABLE majetek", definition});
        execAll(ASSETS);
        exec(
            {"UPDATE majetek SET typ=NULL WHERE id=5", "UPDATE majetek SET odpis=NULL WHERE id=9"});
        EXPECT_FALSE(run(&DbModel::checkTableMajetek)) << definition;
        EXPECT_EQ(assets(), "1|'M1'|'Auto'|'Octavia'|'2020-05-01'|1|'2023-02-01'|500000.5|2|1|2\n"
                            "5|'M5'|'O''Brien soustruh'|NULL|'2021-01-10'|0|NULL|90000.0|0|2|1\n"
                            "9|'M9'|'Sklad'|'hala'|'2019-07-01'|0|NULL|2500000.0|3|0|7")
            << definition;
        EXPECT_EQ(rawText("SELECT group_concat(\"table\"||'|'||on_update||'|'||on_delete) FROM "
                          "pragma_foreign_key_list('majetek')"),
                  "odpiskupina|CASCADE|NO ACTION")
            << definition;
        EXPECT_FALSE(rawTableExists("majetek_t"));
    }
    // Rebuilt once, the table is sound at the next open.
    ASSERT_TRUE(model->openDatabase());
    EXPECT_TRUE(sink->messages().empty());
}

// A table with a column the definition does not know cannot be copied: it
// keeps its columns, keys and rows, and is reported again at every open.
TEST_F(AssetTablesTest, AssetTableWithAForeignColumnIsLeftWholeAndReportedAgain) {
    exec({"DROP TABLE majetek",
          "CREATE TABLE majetek (id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT, nazev TEXT, "
          "popis TEXT, porizen TEXT, vyrazen INTEGER, datumvyrazeni TEXT, cena REAL, typ INTEGER "
          "NOT NULL, odpis INTEGER NOT NULL, skupinaid INTEGER, umisteni TEXT)"});
    execAll(ASSETS);
    exec({"UPDATE majetek SET umisteni='Dílna'"});
    EXPECT_FALSE(run(&DbModel::checkTableMajetek));
    for (int open = 0; open < 2; ++open) {
        sink->clear();
        ASSERT_TRUE(model->openDatabase());
        EXPECT_EQ(sink->messages(), std::vector<wxString>({REPORT_HEADER + "Majetek\n"}));
        model->closeDatabase();
        EXPECT_EQ(rawInt(wxS("SELECT count(*) FROM majetek WHERE umisteni='Dílna'")), 3);
        EXPECT_EQ(rawInt("SELECT count(*) FROM pragma_foreign_key_list('majetek')"), 0);
        EXPECT_FALSE(rawTableExists("majetek_t"));
    }
}

// An asset table whose id column was renamed is made anew with every asset under its id,
// and the depreciation rows, whose key SQLite renamed with it, get their key back; one whose
// rows have no key at all is refused as it is.
TEST_F(AssetTablesTest, AssetTableWithoutIdKeepsItsAssetsOrRefusesTheFile) {
    execAll(ASSETS);
    execAll(DEPRECIATION);
    exec({"ALTER TABLE majetek RENAME COLUMN id TO poradi"});
    model->closeDatabase();
    const wxString before = rawText("SELECT group_concat(poradi||'|'||cislo||'|'||cena) FROM "
                                    "majetek");
    ASSERT_TRUE(model->openDatabase());
    EXPECT_EQ(sink->messages(), withCopyNote(REPORT_HEADER + "Majetek\nOdpisy majetku\n"));
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT group_concat(id||'|'||cislo||'|'||cena) FROM majetek"), before);
    EXPECT_EQ(rawInt("SELECT count(*) FROM pragma_table_info('majetek')"), 11);
    EXPECT_EQ(rawText("SELECT group_concat(\"to\") FROM pragma_foreign_key_list('odpis')"), "id");
    EXPECT_EQ(rawInt("SELECT count(*) FROM odpis"), 2);

    rawExec({"DROP TABLE majetek", "CREATE TABLE majetek (cislo TEXT, nazev TEXT)",
             "INSERT INTO majetek VALUES ('M1','Auto')"});
    EXPECT_FALSE(model->openDatabase());
    EXPECT_TRUE(model->openError().StartsWith(wxS("Soubor ") + dbPath() + wxS(" je poškozený")));
    EXPECT_EQ(rawText("SELECT group_concat(cislo||'|'||nazev) FROM majetek"), "M1|Auto");
}

// A depreciation table whose asset key differs is made anew with every row; one that lacks
// the year its rows need cannot keep them and the file is refused as it is.
TEST_F(AssetTablesTest, DamagedDepreciationTableKeepsItsRowsOrRefusesTheFile) {
    struct Case {
        const char* what;
        std::vector<const char*> damage; // run after the two rows are in
        bool kept;
    };
    const Case cases[] = {
        {"key without ON DELETE",
         {"CREATE TABLE o2 (id INTEGER PRIMARY KEY AUTOINCREMENT, rok INTEGER NOT NULL, odpis "
          "REAL, majetekid INTEGER NOT NULL, FOREIGN KEY(majetekid) REFERENCES majetek(id) ON "
          "UPDATE CASCADE)",
          "INSERT INTO o2 SELECT * FROM odpis", "DROP TABLE odpis",
          "ALTER TABLE o2 RENAME TO odpis"},
         true},
        {"no key",
         {"CREATE TABLE o2 (id INTEGER PRIMARY KEY, rok INTEGER, odpis REAL, majetekid INTEGER)",
          "INSERT INTO o2 SELECT * FROM odpis", "DROP TABLE odpis",
          "ALTER TABLE o2 RENAME TO odpis"},
         true},
        {"rok missing", {"ALTER TABLE odpis DROP COLUMN rok"}, false},
    };
    execAll(ASSETS);
    model->closeDatabase();
    const char* const rows = "SELECT group_concat(id||'|'||odpis||'|'||majetekid) FROM odpis";
    for (const Case& c : cases) {
        rawExec({"DELETE FROM odpis", DEPRECIATION[0], DEPRECIATION[1]});
        for (const char* sql : c.damage)
            rawExec({sql});
        const wxString before = rawText(rows);
        sink->clear();
        removeCopies();
        EXPECT_EQ(model->openDatabase(), c.kept) << c.what;
        model->closeDatabase();
        EXPECT_EQ(rawText(rows), before) << c.what;
        EXPECT_EQ(rawInt("SELECT count(*) FROM majetek"), 3) << c.what;
        if (!c.kept) {
            EXPECT_TRUE(sink->messages().empty()) << c.what;
            continue;
        }
        EXPECT_EQ(sink->messages(), withCopyNote(REPORT_HEADER + "Odpisy majetku\n")) << c.what;
        EXPECT_EQ(rawText("SELECT group_concat(\"from\"||'|'||\"table\"||'|'||on_update||'|'||"
                          "on_delete) FROM pragma_foreign_key_list('odpis')"),
                  "majetekid|majetek|CASCADE|CASCADE")
            << c.what;
    }
}

// Depreciation rows of an asset that is gone are not the check's business.
TEST_F(AssetTablesTest, SoundDepreciationTableKeepsRowsOfMissingAssets) {
    execAll(DEPRECIATION);
    EXPECT_TRUE(run(&DbModel::checkTableOdpis));
    EXPECT_EQ(rawInt("SELECT count(*) FROM odpis"), 2);
}

TEST_F(AssetTablesTest, MissingTablesAreCreatedAndOnlyTheAssetTablesReported) {
    struct Case {
        const char* table;
        bool (DbModel::*check)();
        bool answer;
        int rows;
    };
    const Case cases[] = {
        {"odpiskupina", &DbModel::checkTableOdpiskupina, true, 6},
        {"majetek", &DbModel::checkTableMajetek, false, 0},
        {"odpis", &DbModel::checkTableOdpis, false, 0},
    };
    for (const Case& c : cases) {
        exec({(std::string("DROP TABLE ") + c.table).c_str()});
        EXPECT_EQ(run(c.check), c.answer) << c.table;
        EXPECT_EQ(rawInt(wxString("SELECT count(*) FROM ") + c.table), c.rows) << c.table;
    }
}

TEST_F(AssetTablesTest, ChecksStayIdleForAnotherDataModel) {
    exec({"DROP TABLE majetek", "DROP TABLE odpis", "DELETE FROM odpiskupina"});
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->checkTableOdpiskupina());
    EXPECT_TRUE(model->checkTableMajetek());
    EXPECT_TRUE(model->checkTableOdpis());
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    model->closeDatabase();
    EXPECT_FALSE(rawTableExists("majetek"));
    EXPECT_FALSE(rawTableExists("odpis"));
    EXPECT_EQ(rawInt("SELECT count(*) FROM odpiskupina"), 0);
}
