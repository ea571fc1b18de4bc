// The stock tables: what a new firm file gets (no warehouse), and the checks
// that repair old or damaged warehouses, items, stocktakings, their lines and
// stock movements without losing the user's rows, give items a warehouse and
// put opening balances in order.
#include "model/ModelTest.h"

#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

#include <string>
#include <vector>

namespace {

const wxString REPORT_HEADER =
    wxS("Struktura databáze byla poškozená.\nByla obnovena, ale data mohou obsahovat chyby:\n");

using Statements = std::vector<std::string>;

// Two warehouses (neither of them 1), two items, a stocktaking of each
// warehouse with one line each, and three movements: the opening balance of
// 2024, an issue of 2023 and an adjustment made by the stocktaking of 2024.
const Statements STOCK = {
    "INSERT INTO sklad (id,nazev,popis,ocenovani) VALUES (2,'Hlavní','',0)",
    "INSERT INTO sklad (id,nazev,popis,ocenovani) VALUES (3,'Sklad O''Neill','dílna',1)",
    "INSERT INTO zasoba (id,cislo,nazev,popis,ocenovani,mj,pocet,celkem,skladid,cenamj,bezdph,dph) "
    "VALUES (1,'Z1','Šroub','M6',0,'ks',10,50,2,7.5,1,21)",
    "INSERT INTO zasoba (id,cislo,nazev,popis,ocenovani,mj,pocet,celkem,skladid,cenamj,bezdph,dph) "
    "VALUES (4,'Z4','Matice',NULL,1,'ks',3,12,3,5,0,15)",
    "INSERT INTO inventura (id,datum,cislo,popis,provedl,skladid,obdobirok) VALUES "
    "(1,'2024-12-31','INV1','roční','Novák',2,2024)",
    "INSERT INTO inventura (id,datum,cislo,popis,provedl,skladid,obdobirok) VALUES "
    "(2,'2023-12-31','INV2',NULL,'Nová',3,2023)",
    "INSERT INTO ivpolozka (id,evidovano,zjisteno,zasobaid,inventuraid) VALUES (1,10,9,1,1)",
    "INSERT INTO ivpolozka (id,evidovano,zjisteno,zasobaid,inventuraid) VALUES (2,3,3,4,2)",
    "INSERT INTO pohybzasob (id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,inventuraid,"
    "fakturaid,zasobaid,obdobirok) VALUES (1,'2024-01-01 00:00:00','PS',10,5,1,1,0,NULL,NULL,1,"
    "2024)",
    "INSERT INTO pohybzasob (id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,inventuraid,"
    "fakturaid,zasobaid,obdobirok) VALUES (2,'2023-03-01 09:00:00','V1',-2,7.5,0,0,0,NULL,NULL,1,"
    "2023)",
    "INSERT INTO pohybzasob (id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,inventuraid,"
    "fakturaid,zasobaid,obdobirok) VALUES (3,'2024-12-31 12:00:00','I1',-1,5,0,0,1,1,NULL,1,2024)",
};

const char* const ZASOBA_COLUMNS =
    "id,cislo,nazev,popis,ocenovani,mj,pocet,celkem,skladid,cenamj,bezdph,dph";
const char* const INVENTURA_COLUMNS = "id,datum,cislo,popis,provedl,skladid,obdobirok";
const char* const IVPOLOZKA_COLUMNS = "id,evidovano,zjisteno,zasobaid,inventuraid";
const char* const POHYB_COLUMNS =
    "id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,inventuraid,fakturaid,zasobaid,"
    "obdobirok";

// The foreign-key texts of each table, sorted.
const char* const KEY_ZASOBA = "skladid|sklad|id|CASCADE|NO ACTION";
const char* const KEYS_INVENTURA =
    "obdobirok|obdobi|rok|CASCADE|CASCADE;skladid|sklad|id|CASCADE|NO ACTION";
const char* const KEYS_IVPOLOZKA =
    "inventuraid|inventura|id|CASCADE|CASCADE;zasobaid|zasoba|id|CASCADE|CASCADE";
const char* const KEYS_POHYB =
    "fakturaid|faktura|id|CASCADE|CASCADE;inventuraid|inventura|id|CASCADE|CASCADE;"
    "obdobirok|obdobi|rok|CASCADE|CASCADE;zasobaid|zasoba|id|CASCADE|CASCADE";

// The tables as an older version created them: the columns without any key.
const Statements OLD_ZASOBA = {"id INTEGER PRIMARY KEY AUTOINCREMENT",
                               "cislo TEXT",
                               "nazev TEXT",
                               "popis TEXT",
                               "ocenovani INTEGER",
                               "mj TEXT",
                               "pocet REAL",
                               "celkem REAL",
                               "skladid INTEGER",
                               "cenamj REAL",
                               "bezdph INTEGER",
                               "dph INTEGER"};
const Statements OLD_INVENTURA = {"id INTEGER PRIMARY KEY AUTOINCREMENT",
                                  "datum TEXT",
                                  "cislo TEXT",
                                  "popis TEXT",
                                  "provedl TEXT",
                                  "skladid INTEGER",
                                  "obdobirok INTEGER"};
const Statements OLD_IVPOLOZKA = {"id INTEGER PRIMARY KEY AUTOINCREMENT", "evidovano REAL",
                                  "zjisteno REAL", "zasobaid INTEGER", "inventuraid INTEGER"};
const Statements OLD_POHYB = {"id INTEGER PRIMARY KEY AUTOINCREMENT",
                              "datum TEXT",
                              "cislo TEXT",
                              "pocet REAL",
                              "cenamj REAL",
                              "prijemka INTEGER",
                              "pocatek INTEGER",
                              "inventura INTEGER",
                              "inventuraid INTEGER",
                              "fakturaid INTEGER",
                              "zasobaid INTEGER",
                              "obdobirok INTEGER"};

// Statements that turn a table into its old form without one column, keeping
// its rows and ids.
Statements oldTableWithout(const std::string& table, const Statements& definition,
                           const std::string& column) {
    std::string names, defs;
    for (const std::string& def : definition) {
        const std::string name = def.substr(0, def.find(' '));
        if (name == column) continue;
        names += (names.empty() ? "" : ",") + name;
        defs += (defs.empty() ? "" : ", ") + def;
    }
    return {"CREATE TABLE old_copy AS SELECT " + names + " FROM " + table, "DROP TABLE " + table,
            "CREATE TABLE " + table + " (" + defs + ")",
            "INSERT INTO " + table + " SELECT * FROM old_copy", "DROP TABLE old_copy"};
}

Statements oldTable(const std::string& table, const Statements& definition) {
    return oldTableWithout(table, definition, "");
}

Statements operator+(Statements first, const Statements& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::string movement(int id, const char* datum, int prijemka, int pocatek, int zasobaid,
                     int obdobirok) {
    return std::string(wxString::Format("INSERT INTO pohybzasob (id,datum,cislo,pocet,cenamj,"
                                        "prijemka,pocatek,inventura,zasobaid,obdobirok) VALUES "
                                        "(%d,'%s','P',1,1,%d,%d,0,%d,%d)",
                                        id, datum, prijemka, pocatek, zasobaid, obdobirok)
                           .utf8_str());
}

} // namespace

class StockTablesTest : public ModelTest {
protected:
    // A firm whose current year 2024 is not the calendar year, with 2023 too.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2024);
        exec({"INSERT INTO obdobi (rok,current) VALUES (2023,0)"});
    }

    // Statements on the model's own connection with foreign keys off, as the
    // checks see the file during an open.
    void exec(const Statements& statements) {
        if (!model->isOpen()) {
            ASSERT_TRUE(model->openDatabase());
            sink->clear();
        }
        ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
        for (const std::string& sql : statements)
            ASSERT_TRUE(model->tryExecuteUpdate(wxString::FromUTF8(sql))) << sql;
    }

    // Empties the five stock tables, in their full definitions.
    void resetStock() {
        exec({"DROP TABLE pohybzasob", "DROP TABLE ivpolozka", "DROP TABLE inventura",
              "DROP TABLE zasoba", "DROP TABLE sklad", sqlite_tb_sklad[0], sqlite_tb_zasoba[0],
              sqlite_tb_inventura[0], sqlite_tb_ivpolozka[0], sqlite_tb_pohybzasob[0]});
    }

    // Runs one check and closes the file, so that the result can be read raw.
    bool run(bool (DbModel::*check)()) {
        bool answer = (model.get()->*check)();
        model->closeDatabase();
        return answer;
    }

    // The listed columns of every row in id order, each as SQLite's quote()
    // gives it, joined by "|", rows by ";". The model must have the file closed.
    wxString rows(const char* table, const wxString& columns) {
        wxString expr;
        for (const wxString& column : wxSplit(columns, ','))
            expr += (expr.empty() ? "quote(" : "||'|'||quote(") + column + ")";
        return rawText("SELECT group_concat(r, ';') FROM (SELECT " + expr + " AS r FROM " + table +
                       " ORDER BY id)");
    }

    // The table's foreign-key texts, sorted, joined by ";".
    wxString keys(const char* table) {
        return rawText(wxString::Format(
            "SELECT group_concat(k, ';') FROM (SELECT \"from\"||'|'||\"table\"||'|'||\"to\"||'|'"
            "||on_update||'|'||on_delete AS k FROM pragma_foreign_key_list('%s') ORDER BY k)",
            table));
    }
    wxString columnOrder(const char* table) {
        return rawText(wxString::Format(
            "SELECT group_concat(name) FROM (SELECT name FROM pragma_table_info('%s') ORDER BY "
            "cid)",
            table));
    }
    int notNull(const char* table, const char* column) {
        return rawInt(wxString::Format(
            "SELECT \"notnull\" FROM pragma_table_info('%s') WHERE name='%s'", table, column));
    }

    struct ColumnCase {
        const char* column;
        bool rebuilt;       // in the definition's column order afterwards
        const char* values; // id and the column of every row, after the check
        Statements setup;   // run before the column goes
    };

    // For each case: the stock of STOCK, the column dropped (or, for a column
    // that is a key or NOT NULL, the table in its old form without keys and
    // without the column), then the check. It answers false, the column holds
    // the values, every other column is as it was, and the table has its keys.
    void expectAddedColumns(const char* table, const char* allColumns, const Statements& old,
                            bool (DbModel::*check)(), const std::vector<ColumnCase>& cases,
                            const char* expectedKeys) {
        for (const ColumnCase& c : cases) {
            resetStock();
            exec(STOCK);
            exec(c.setup);
            model->closeDatabase();
            wxString others = wxString(",") + allColumns + ",";
            others.Replace(wxString(",") + c.column + ",", ",");
            others = others.Mid(1, others.length() - 2);
            const wxString before = rows(table, others);
            exec(c.rebuilt ? oldTableWithout(table, old, c.column)
                           : Statements{std::string("ALTER TABLE ") + table + " DROP COLUMN " +
                                        c.column});
            EXPECT_FALSE(run(check)) << table << "." << c.column;
            EXPECT_EQ(rows(table, wxString("id,") + c.column), c.values)
                << table << "." << c.column;
            EXPECT_EQ(rows(table, others), before) << table << "." << c.column;
            if (c.rebuilt)
                EXPECT_EQ(columnOrder(table), allColumns) << table << "." << c.column;
            else
                EXPECT_EQ(columnOrder(table), others + "," + c.column) << table << "." << c.column;
            EXPECT_EQ(keys(table), expectedKeys) << table << "." << c.column;
        }
    }

    // An INSERT of a row with this id whose NOT NULL columns hold 0, whatever
    // the table's definition is; the model must have the file closed.
    std::string bareRow(const char* table, int id) {
        return std::string(
            rawText(wxString::Format("SELECT 'INSERT INTO %s ('||group_concat(name)||') VALUES "
                                     "('||group_concat(CASE WHEN pk THEN %d ELSE 0 END)||')' "
                                     "FROM pragma_table_info('%s') WHERE pk OR (\"notnull\" "
                                     "AND dflt_value IS NULL)",
                                     table, id, table))
                .utf8_str());
    }
};

// ---- a new file ---------------------------------------------------------------

TEST_F(StockTablesTest, NewFileHasEmptyStockTablesAndNoWarehouse) {
    const char* const tables[] = {"sklad", "zasoba", "inventura", "ivpolozka", "pohybzasob"};
    EXPECT_TRUE(model->checkTableSklad());
    EXPECT_TRUE(model->checkTableZasoba());
    EXPECT_TRUE(model->checkTableInventura());
    EXPECT_TRUE(model->checkTableIvpolozka());
    EXPECT_TRUE(model->checkTablePohybzasob());
    // An open without stock items makes no warehouse either.
    reopen();
    EXPECT_TRUE(sink->messages().empty());
    model->closeDatabase();
    for (const char* table : tables)
        EXPECT_EQ(rawInt(wxString("SELECT count(*) FROM ") + table), 0) << table;
    EXPECT_EQ(columnOrder("sklad"), "id,nazev,popis,ocenovani");
    EXPECT_EQ(columnOrder("zasoba"), ZASOBA_COLUMNS);
    EXPECT_EQ(columnOrder("inventura"), INVENTURA_COLUMNS);
    EXPECT_EQ(columnOrder("ivpolozka"), IVPOLOZKA_COLUMNS);
    EXPECT_EQ(columnOrder("pohybzasob"), POHYB_COLUMNS);
    EXPECT_EQ(keys("sklad"), "");
    EXPECT_EQ(keys("zasoba"), KEY_ZASOBA);
    EXPECT_EQ(keys("inventura"), KEYS_INVENTURA);
    EXPECT_EQ(keys("ivpolozka"), KEYS_IVPOLOZKA);
    EXPECT_EQ(keys("pohybzasob"), KEYS_POHYB);
}

TEST_F(StockTablesTest, SoundStockIsLeftAlone) {
    exec(STOCK);
    model->closeDatabase();
    const wxString before = rows("pohybzasob", POHYB_COLUMNS) + rows("zasoba", ZASOBA_COLUMNS) +
                            rows("inventura", INVENTURA_COLUMNS) +
                            rows("ivpolozka", IVPOLOZKA_COLUMNS) +
                            rows("sklad", "id,nazev,popis,ocenovani");
    ASSERT_TRUE(model->openDatabase());
    EXPECT_TRUE(sink->messages().empty());
    model->closeDatabase();
    EXPECT_EQ(rows("pohybzasob", POHYB_COLUMNS) + rows("zasoba", ZASOBA_COLUMNS) +
                  rows("inventura", INVENTURA_COLUMNS) + rows("ivpolozka", IVPOLOZKA_COLUMNS) +
                  rows("sklad", "id,nazev,popis,ocenovani"),
              before);
}

TEST_F(StockTablesTest, MissingTablesAreCreatedEmptyAndReported) {
    struct Case {
        const char* table;
        bool (DbModel::*check)();
        const char* columns;
    };
    const Case cases[] = {
        {"sklad", &DbModel::checkTableSklad, "id,nazev,popis,ocenovani"},
        {"zasoba", &DbModel::checkTableZasoba, ZASOBA_COLUMNS},
        {"inventura", &DbModel::checkTableInventura, INVENTURA_COLUMNS},
        {"ivpolozka", &DbModel::checkTableIvpolozka, IVPOLOZKA_COLUMNS},
        {"pohybzasob", &DbModel::checkTablePohybzasob, POHYB_COLUMNS},
    };
    for (const Case& c : cases) {
        exec({std::string("DROP TABLE ") + c.table});
        EXPECT_FALSE(run(c.check)) << c.table;
        EXPECT_EQ(columnOrder(c.table), c.columns) << c.table;
        EXPECT_EQ(rawInt(wxString("SELECT count(*) FROM ") + c.table), 0) << c.table;
    }
}

TEST_F(StockTablesTest, ChecksStayIdleForAnotherDataModel) {
    exec({"DROP TABLE sklad", "DROP TABLE pohybzasob"});
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->checkTableSklad());
    EXPECT_TRUE(model->checkTableZasoba());
    EXPECT_TRUE(model->checkTableInventura());
    EXPECT_TRUE(model->checkTableIvpolozka());
    EXPECT_TRUE(model->checkTablePohybzasob());
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    model->closeDatabase();
    EXPECT_FALSE(rawTableExists("sklad"));
    EXPECT_FALSE(rawTableExists("pohybzasob"));
}

// ---- warehouses and items -------------------------------------------------------

// Items need a warehouse: those whose warehouse is missing move to the first
// warehouse there is, or to warehouse 1 "Sklad" made for them when there is
// none. Making it alone is no repair.
TEST_F(StockTablesTest, ItemsWithoutAWarehouseFindOne) {
    struct Case {
        const char* what;
        Statements setup;
        bool answer;
        const char* warehouses; // id, nazev, popis, ocenovani
        const char* items;      // id, skladid
    };
    const std::string item = "INSERT INTO zasoba (id,nazev,ocenovani,skladid) VALUES ";
    const Case cases[] = {
        {"no items, no warehouse", {}, true, "", ""},
        {"no items",
         {"INSERT INTO sklad (id,nazev,ocenovani) VALUES (4,'A',0)"},
         true,
         "4|'A'|NULL|0",
         ""},
        {"every item in warehouse 1",
         {item + "(1,'a',0,1)", item + "(4,'b',0,1)"},
         true,
         "1|'Sklad'|NULL|0",
         "1|1;4|1"},
        {"items elsewhere",
         {item + "(1,'a',0,1)", item + "(4,'b',0,3)", item + "(6,'c',0,-2)"},
         false,
         "1|'Sklad'|NULL|0",
         "1|1;4|1;6|1"},
        {"to the first warehouse, not to 1",
         {"INSERT INTO sklad (id,nazev,ocenovani) VALUES (5,'Pět',0)",
          "INSERT INTO sklad (id,nazev,ocenovani) VALUES (3,'Tři',1)", item + "(1,'a',0,5)",
          item + "(4,'b',0,1)", item + "(6,'c',0,9)"},
         false,
         "3|'Tři'|NULL|1;5|'Pět'|NULL|0",
         "1|5;4|3;6|3"},
    };
    for (const Case& c : cases) {
        resetStock();
        exec(c.setup);
        EXPECT_EQ(run(&DbModel::checkTableZasoba), c.answer) << c.what;
        EXPECT_EQ(rows("sklad", "id,nazev,popis,ocenovani"), wxString::FromUTF8(c.warehouses))
            << c.what;
        EXPECT_EQ(rows("zasoba", "id,skladid"), c.items) << c.what;
    }
}

// A NULL warehouse reads as 0: orphaned unless a warehouse 0 exists.
TEST_F(StockTablesTest, ItemWithoutWarehouseIdCountsAsInWarehouseZero) {
    const Statements nullable = {
        "DROP TABLE zasoba",
        "CREATE TABLE zasoba (id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT, nazev TEXT, popis "
        "TEXT, ocenovani INTEGER NOT NULL, mj TEXT, pocet REAL, celkem REAL, skladid INTEGER, "
        "cenamj REAL, bezdph INTEGER, dph INTEGER, FOREIGN KEY(skladid) REFERENCES sklad(id) ON "
        "UPDATE CASCADE)",
        "INSERT INTO zasoba (id,nazev,ocenovani,skladid) VALUES (1,'a',0,NULL)",
        "INSERT INTO zasoba (id,nazev,ocenovani,skladid) VALUES (2,'b',0,7)"};
    exec(nullable);
    exec({"INSERT INTO sklad (id,nazev,ocenovani) VALUES (0,'Nula',0)"});
    EXPECT_FALSE(run(&DbModel::checkTableZasoba));
    EXPECT_EQ(rows("zasoba", "id,skladid"), "1|NULL;2|0");

    exec(nullable);
    exec({"DELETE FROM sklad", "INSERT INTO sklad (id,nazev,ocenovani) VALUES (8,'Osm',0)"});
    EXPECT_FALSE(run(&DbModel::checkTableZasoba));
    EXPECT_EQ(rows("zasoba", "id,skladid"), "1|8;2|8");
}

// A warehouse table missing a column is created anew. At the same open the
// items go to the default warehouse, and the stocktakings of the warehouses
// that are gone go with their lines, while their movements stay unlinked.
TEST_F(StockTablesTest, WarehouseTableMissingAColumnKeepsItsWarehousesAndStocktakings) {
    exec(STOCK);
    model->closeDatabase();
    rawExec({"ALTER TABLE sklad DROP COLUMN ocenovani", "ALTER TABLE sklad DROP COLUMN popis"});
    ASSERT_TRUE(model->openDatabase());
    EXPECT_EQ(sink->messages(), withCopyNote(REPORT_HEADER + wxS("Sklady\n")));
    model->closeDatabase();
    EXPECT_EQ(rows("sklad", "id,nazev,popis,ocenovani"),
              wxS("2|'Hlavní'|NULL|0;3|'Sklad O''Neill'|NULL|0"));
    EXPECT_EQ(notNull("sklad", "ocenovani"), 1);
    EXPECT_EQ(rows("zasoba", "id,skladid"), "1|2;4|3");
    EXPECT_EQ(rawInt("SELECT count(*) FROM inventura"), 2);
    EXPECT_EQ(rawInt("SELECT count(*) FROM ivpolozka"), 2);
    EXPECT_EQ(rows("pohybzasob", "id,inventura,inventuraid"), "1|0|NULL;2|0|NULL;3|1|1");
}

// An item table of an older version gains each missing column with its
// backfill and keeps its items. ocenovani and skladid, which the definition
// makes NOT NULL or a key, come with a rebuild.
TEST_F(StockTablesTest, OldItemTableGainsItsColumns) {
    expectAddedColumns("zasoba", ZASOBA_COLUMNS, OLD_ZASOBA, &DbModel::checkTableZasoba,
                       {
                           {"cislo", false, "1|NULL;4|NULL", {}},
                           {"nazev", false, "1|NULL;4|NULL", {}},
                           {"popis", false, "1|NULL;4|NULL", {}},
                           {"ocenovani", true, "1|0;4|0", {}},
                           {"mj", false, "1|NULL;4|NULL", {}},
                           {"pocet", false, "1|0.0;4|0.0", {}},
                           {"celkem", false, "1|0.0;4|0.0", {}},
                           {"cenamj", false, "1|0.0;4|0.0", {}},
                           {"bezdph", false, "1|0;4|0", {}},
                           {"dph", false, "1|0;4|0", {}},
                           // Backfilled with 1, which is no warehouse here:
                           // the first warehouse takes the items.
                           {"skladid", true, "1|2;4|2", {}},
                       },
                       KEY_ZASOBA);
}

// An item table without its key is rebuilt with every item and id; items
// whose valuation or warehouse is NULL, which the rebuilt table would refuse,
// are kept with valuation 0 and warehouse 1.
TEST_F(StockTablesTest, ItemTableWithoutItsKeyKeepsEveryItem) {
    exec(STOCK);
    exec(oldTable("zasoba", OLD_ZASOBA));
    exec({"INSERT INTO sklad (id,nazev,ocenovani) VALUES (1,'Jedna',0)",
          "INSERT INTO zasoba (id,nazev,ocenovani,skladid) VALUES (7,'Bez ocenění',NULL,3)",
          "INSERT INTO zasoba (id,nazev,ocenovani,skladid) VALUES (9,'Bez skladu',2,NULL)"});
    EXPECT_FALSE(run(&DbModel::checkTableZasoba));
    EXPECT_EQ(rows("zasoba", ZASOBA_COLUMNS),
              wxString::FromUTF8("1|'Z1'|'Šroub'|'M6'|0|'ks'|10.0|50.0|2|7.5|1|21;"
                                 "4|'Z4'|'Matice'|NULL|1|'ks'|3.0|12.0|3|5.0|0|15;"
                                 "7|NULL|'Bez ocenění'|NULL|0|NULL|NULL|NULL|3|NULL|NULL|NULL;"
                                 "9|NULL|'Bez skladu'|NULL|2|NULL|NULL|NULL|1|NULL|NULL|NULL"));
    EXPECT_EQ(keys("zasoba"), KEY_ZASOBA);
    EXPECT_EQ(notNull("zasoba", "skladid"), 1);
    EXPECT_FALSE(rawTableExists("zasoba_t"));
}

// Items without any key cannot be kept apart: the table stays as it is, and the open is
// refused with the file untouched.
TEST_F(StockTablesTest, ItemTableWithoutIdRefusesTheFile) {
    exec({"DROP TABLE zasoba", "CREATE TABLE zasoba (nazev TEXT, skladid INTEGER)",
          "INSERT INTO zasoba VALUES ('a', 5)"});
    EXPECT_FALSE(run(&DbModel::checkTableZasoba));
    EXPECT_EQ(columnOrder("zasoba"), "nazev,skladid");
    EXPECT_EQ(rawInt("SELECT count(*) FROM zasoba"), 1);
    const std::string before = readFileBytes(dbPath());
    EXPECT_FALSE(model->openDatabase());
    EXPECT_TRUE(readFileBytes(dbPath()) == before);
}

// ---- stocktakings and their lines -----------------------------------------------

TEST_F(StockTablesTest, OldStocktakingTableGainsItsColumns) {
    expectAddedColumns("inventura", INVENTURA_COLUMNS, OLD_INVENTURA, &DbModel::checkTableInventura,
                       {
                           {"datum", false, "1|NULL;2|NULL", {}},
                           {"cislo", false, "1|NULL;2|NULL", {}},
                           {"popis", false, "1|NULL;2|NULL", {}},
                           {"provedl", false, "1|NULL;2|NULL", {}},
                           {"skladid",
                            true,
                            "1|1;2|1",
                            {"INSERT INTO sklad (id,nazev,ocenovani) VALUES (1,'J',0)"}},
                           // The model's current year, not the calendar year 2026.
                           {"obdobirok", true, "1|2024;2|2024", {}},
                       },
                       KEYS_INVENTURA);
}

// A stocktaking table with a key missing is rebuilt keeping every stocktaking;
// one whose year is NULL gets the current year instead of being lost.
TEST_F(StockTablesTest, StocktakingTableWithoutItsKeysKeepsEveryStocktaking) {
    exec(STOCK);
    exec(oldTable("inventura", OLD_INVENTURA));
    exec({"INSERT INTO inventura (id,cislo,skladid,obdobirok) VALUES (5,'INV5',3,NULL)"});
    EXPECT_FALSE(run(&DbModel::checkTableInventura));
    EXPECT_EQ(rows("inventura", INVENTURA_COLUMNS),
              wxString::FromUTF8("1|'2024-12-31'|'INV1'|'roční'|'Novák'|2|2024;"
                                 "2|'2023-12-31'|'INV2'|NULL|'Nová'|3|2023;"
                                 "5|NULL|'INV5'|NULL|NULL|3|2024"));
    EXPECT_EQ(keys("inventura"), KEYS_INVENTURA);
    EXPECT_FALSE(rawTableExists("inventura_t"));
}

// Stocktakings of a warehouse or year that is gone are deleted.
TEST_F(StockTablesTest, StocktakingsOfMissingWarehousesOrYearsAreDeleted) {
    struct Case {
        const char* what;
        Statements damage;
        bool answer;
        const char* left;
    };
    const Case cases[] = {
        {"sound", {}, true, "1;2"},
        {"warehouse gone", {"DELETE FROM sklad WHERE id=3"}, false, "1"},
        {"year gone", {"DELETE FROM obdobi WHERE rok=2023"}, false, "1"},
        {"both",
         {"UPDATE inventura SET skladid=8 WHERE id=2", "UPDATE inventura SET obdobirok=2019 "
                                                       "WHERE id=1"},
         false,
         ""},
    };
    for (const Case& c : cases) {
        resetStock();
        exec({"INSERT OR IGNORE INTO obdobi (rok,current) VALUES (2023,0)"});
        exec(STOCK);
        exec(c.damage);
        EXPECT_EQ(run(&DbModel::checkTableInventura), c.answer) << c.what;
        EXPECT_EQ(rows("inventura", "id"), c.left) << c.what;
    }
}

TEST_F(StockTablesTest, OldStocktakingLineTableGainsItsCounts) {
    expectAddedColumns("ivpolozka", IVPOLOZKA_COLUMNS, OLD_IVPOLOZKA, &DbModel::checkTableIvpolozka,
                       {
                           {"evidovano", false, "1|0.0;2|0.0", {}},
                           {"zjisteno", false, "1|0.0;2|0.0", {}},
                       },
                       KEYS_IVPOLOZKA);
}

// A line that does not say which item or stocktaking it counts cannot be kept: without
// either column the lines stay as they are and the open is refused with the file untouched.
TEST_F(StockTablesTest, StocktakingLinesWithoutItemOrStocktakingRefuseTheFile) {
    for (const char* column : {"zasobaid", "inventuraid"}) {
        resetStock();
        exec(STOCK);
        exec(oldTableWithout("ivpolozka", OLD_IVPOLOZKA, column));
        EXPECT_FALSE(run(&DbModel::checkTableIvpolozka)) << column;
        EXPECT_EQ(rawInt("SELECT count(*) FROM ivpolozka"), 2) << column;
        const std::string before = readFileBytes(dbPath());
        EXPECT_FALSE(model->openDatabase()) << column;
        EXPECT_TRUE(readFileBytes(dbPath()) == before) << column;
        // Without its lines the file opens again for the next case.
        rawExec({"DELETE FROM ivpolozka"});
    }
}

// Without its keys the line table is rebuilt with every line; lines of an item
// or stocktaking that is gone are deleted, a NULL one included.
TEST_F(StockTablesTest, StocktakingLinesAreRebuiltAndCleanedUp) {
    struct Case {
        const char* what;
        Statements damage;
        bool answer;
        const char* left;
    };
    const Case cases[] = {
        {"sound", {}, true, "1|10.0|9.0|1|1;2|3.0|3.0|4|2"},
        {"no keys", oldTable("ivpolozka", OLD_IVPOLOZKA), false, "1|10.0|9.0|1|1;2|3.0|3.0|4|2"},
        {"item gone", {"DELETE FROM zasoba WHERE id=4"}, false, "1|10.0|9.0|1|1"},
        {"stocktaking gone", {"DELETE FROM inventura WHERE id=1"}, false, "2|3.0|3.0|4|2"},
        {"no keys and a NULL item",
         oldTable("ivpolozka", OLD_IVPOLOZKA) +
             Statements{"INSERT INTO ivpolozka (id,evidovano,zjisteno,zasobaid,inventuraid) "
                        "VALUES (3,1,1,NULL,1)"},
         false, "1|10.0|9.0|1|1;2|3.0|3.0|4|2"},
    };
    for (const Case& c : cases) {
        resetStock();
        exec(STOCK);
        exec(c.damage);
        EXPECT_EQ(run(&DbModel::checkTableIvpolozka), c.answer) << c.what;
        EXPECT_EQ(rows("ivpolozka", IVPOLOZKA_COLUMNS), c.left) << c.what;
        EXPECT_EQ(keys("ivpolozka"), KEYS_IVPOLOZKA) << c.what;
    }
}

// A stocktaking whose warehouse is gone goes at the next open, its lines with
// it; its movements stay, no longer linked to it.
TEST_F(StockTablesTest, RemovedStocktakingTakesItsLinesAndUnlinksItsMovements) {
    exec(STOCK);
    model->closeDatabase();
    rawExec({"DELETE FROM sklad WHERE id=2", "UPDATE zasoba SET skladid=3"});
    ASSERT_TRUE(model->openDatabase());
    EXPECT_EQ(
        sink->messages(),
        std::vector<wxString>({REPORT_HEADER + wxS("Inventury\nPoložky inventur\nPohyb zásob\n")}));
    model->closeDatabase();
    EXPECT_EQ(rows("inventura", "id"), "2");
    EXPECT_EQ(rows("ivpolozka", "id"), "2");
    EXPECT_EQ(rows("pohybzasob", "id,pocet,inventura,inventuraid"),
              "1|10.0|0|NULL;2|-2.0|0|NULL;3|-1.0|0|NULL");
}

// ---- stock movements ----------------------------------------------------------

TEST_F(StockTablesTest, OldMovementTableGainsItsColumns) {
    expectAddedColumns(
        "pohybzasob", POHYB_COLUMNS, OLD_POHYB, &DbModel::checkTablePohybzasob,
        {
            // Now, as the clock is pinned; the opening balance then gets 1 January.
            {"datum",
             false,
             "1|'2024-01-01 00:00:00';2|'2026-06-15 10:30:00';3|'2026-06-15 10:30:00'",
             {}},
            {"cislo", false, "1|NULL;2|NULL;3|NULL", {}},
            {"pocet", false, "1|0.0;2|0.0;3|0.0", {}},
            {"cenamj", false, "1|0.0;2|0.0;3|0.0", {}},
            {"prijemka", false, "1|1;2|1;3|1", {}},
            {"pocatek", false, "1|0;2|0;3|0", {}},
            {"inventura", false, "1|0;2|0;3|0", {}},
            {"inventuraid", true, "1|NULL;2|NULL;3|NULL", {}},
            {"fakturaid", true, "1|NULL;2|NULL;3|NULL", {}},
            // The model's current year, not the calendar year 2026.
            {"obdobirok", true, "1|2024;2|2024;3|2024", {}},
        },
        KEYS_POHYB);
}

// Movements that do not name their item cannot be kept: the open is refused with the file
// untouched; the table without movements is made anew.
TEST_F(StockTablesTest, MovementTableWithoutItemColumnRefusesTheFileUnlessEmpty) {
    exec(STOCK);
    exec(oldTableWithout("pohybzasob", OLD_POHYB, "zasobaid"));
    EXPECT_FALSE(run(&DbModel::checkTablePohybzasob));
    EXPECT_EQ(rawInt("SELECT count(*) FROM pohybzasob"), 3);
    const std::string before = readFileBytes(dbPath());
    EXPECT_FALSE(model->openDatabase());
    EXPECT_TRUE(readFileBytes(dbPath()) == before);

    rawExec({"DELETE FROM pohybzasob"});
    ASSERT_TRUE(model->openDatabase());
    model->closeDatabase();
    EXPECT_EQ(columnOrder("pohybzasob"), POHYB_COLUMNS);
    EXPECT_EQ(keys("pohybzasob"), KEYS_POHYB);
}

// Without its keys the movement table is rebuilt with every movement, id and
// date; a movement without a year, which the rebuilt table would refuse, gets
// the current year, and one without an item goes like any movement whose item
// is missing.
TEST_F(StockTablesTest, MovementTableWithoutItsKeysKeepsEveryMovement) {
    exec(STOCK);
    model->closeDatabase();
    const wxString before = rows("pohybzasob", POHYB_COLUMNS);
    exec(oldTable("pohybzasob", OLD_POHYB));
    exec({"INSERT INTO pohybzasob (id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,"
          "zasobaid,obdobirok) VALUES (8,'2024-05-05 05:05:05','P8',4,2,1,0,0,4,NULL)",
          "INSERT INTO pohybzasob (id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,"
          "zasobaid,obdobirok) VALUES (9,'2024-05-06 05:05:05','P9',4,2,1,0,0,NULL,2024)"});
    EXPECT_FALSE(run(&DbModel::checkTablePohybzasob));
    EXPECT_EQ(rows("pohybzasob", POHYB_COLUMNS),
              before + ";8|'2024-05-05 05:05:05'|'P8'|4.0|2.0|1|0|0|NULL|NULL|4|2024");
    EXPECT_EQ(keys("pohybzasob"), KEYS_POHYB);
    EXPECT_EQ(notNull("pohybzasob", "obdobirok"), 1);
    EXPECT_FALSE(rawTableExists("pohybzasob_t"));
}

// Links to a stocktaking or an invoice that is gone are dropped and the
// movement stays; a movement of a missing item goes; a year that is no period
// becomes the current year. Links of 0 are left as they are.
TEST_F(StockTablesTest, MovementReferencesAreRepaired) {
    struct Case {
        const char* what;
        Statements damage;
        bool answer;
        const char* columns;
        const char* after;
    };
    const Case cases[] = {
        {"sound",
         {},
         true,
         "id,inventura,inventuraid,fakturaid",
         "1|0|NULL|NULL;2|0|NULL|NULL;"
         "3|1|1|NULL"},
        {"stocktaking gone",
         {"DELETE FROM inventura WHERE id=1"},
         false,
         "id,pocet,inventura,inventuraid",
         "1|10.0|0|NULL;2|-2.0|0|NULL;3|-1.0|0|NULL"},
        {"links of 0",
         {"UPDATE pohybzasob SET inventuraid=0, inventura=1, fakturaid=0 WHERE id=2"},
         true,
         "id,inventura,inventuraid,fakturaid",
         "1|0|NULL|NULL;2|1|0|0;3|1|1|NULL"},
        {"invoice gone",
         {"UPDATE pohybzasob SET fakturaid=77 WHERE id=2",
          "UPDATE pohybzasob SET fakturaid=5 WHERE id=3"},
         false,
         "id,pocet,cenamj,fakturaid",
         "1|10.0|5.0|NULL;2|-2.0|7.5|NULL;3|-1.0|5.0|5"},
        {"no invoice table",
         {"UPDATE pohybzasob SET fakturaid=5 WHERE id=3", "DROP TABLE faktura"},
         false,
         "id,fakturaid",
         "1|NULL;2|NULL;3|NULL"},
        // Links are read as CAST(coalesce(link,0) AS INTEGER) reads them.
        {"a text link without a number is none",
         {"UPDATE pohybzasob SET inventuraid='x' WHERE id=2"},
         true,
         "id,inventuraid",
         "1|NULL;2|'x';3|1"},
        {"a real link names its truncated value",
         {"UPDATE pohybzasob SET fakturaid=5.5 WHERE id=3"},
         true,
         "id,fakturaid",
         "1|NULL;2|NULL;3|5.5"},
        {"a real link to no invoice",
         {"UPDATE pohybzasob SET fakturaid=77.5 WHERE id=3"},
         false,
         "id,fakturaid",
         "1|NULL;2|NULL;3|NULL"},
        {"item gone", {"DELETE FROM zasoba WHERE id=1"}, false, "id", ""},
        {"year no period",
         {"UPDATE pohybzasob SET obdobirok=2019 WHERE id=2"},
         false,
         "id,obdobirok",
         "1|2024;2|2024;3|2024"},
    };
    for (const Case& c : cases) {
        resetStock();
        model->closeDatabase();
        const std::string invoice = bareRow("faktura", 5);
        exec({"DELETE FROM faktura", invoice});
        exec(STOCK);
        exec(c.damage);
        EXPECT_EQ(run(&DbModel::checkTablePohybzasob), c.answer) << c.what;
        EXPECT_EQ(rows("pohybzasob", c.columns), c.after) << c.what;
    }
}

// Each item has one opening balance a year, dated 1 January 00:00:00 and a
// receipt. Taken in the order of item and date, an opening balance that
// repeats the item and year of the one before it stops being one, unreported.
TEST_F(StockTablesTest, OpeningBalancesArePutInOrder) {
    struct Case {
        const char* what;
        Statements movements;
        bool answer;
        const char* after; // id, datum, prijemka, pocatek
    };
    const Case cases[] = {
        {"two of one item and year",
         {movement(1, "2023-03-05 10:00:00", 0, 1, 1, 2023),
          movement(2, "2023-07-01 08:00:00", 0, 1, 1, 2023)},
         false,
         "1|'2023-01-01 00:00:00'|1|1;2|'2023-07-01 08:00:00'|0|0"},
        {"the first already in order",
         {movement(1, "2023-01-01 00:00:00", 0, 1, 1, 2023),
          movement(2, "2023-02-01 00:00:00", 1, 1, 1, 2023)},
         true,
         "1|'2023-01-01 00:00:00'|0|1;2|'2023-02-01 00:00:00'|1|0"},
        {"other items and years",
         {movement(1, "2024-02-01 10:00:00", 0, 1, 1, 2024),
          movement(2, "2023-02-01 10:00:00", 0, 1, 1, 2023),
          movement(3, "2023-01-01 00:00:00", 1, 1, 4, 2023)},
         false,
         "1|'2024-01-01 00:00:00'|1|1;2|'2023-01-01 00:00:00'|1|1;"
         "3|'2023-01-01 00:00:00'|1|1"},
        {"other movements in between",
         {movement(1, "2023-01-01 00:00:00", 1, 1, 1, 2023),
          movement(2, "2023-01-05 00:00:00", 0, 0, 1, 2023),
          movement(3, "2023-02-01 00:00:00", 1, 1, 1, 2023)},
         true,
         "1|'2023-01-01 00:00:00'|1|1;2|'2023-01-05 00:00:00'|0|0;"
         "3|'2023-02-01 00:00:00'|1|0"},
        {"a year between two of another",
         {movement(1, "2023-01-01 00:00:00", 1, 1, 1, 2023),
          movement(2, "2023-06-01 00:00:00", 1, 1, 1, 2024),
          movement(3, "2023-07-01 00:00:00", 1, 1, 1, 2023)},
         false,
         "1|'2023-01-01 00:00:00'|1|1;2|'2024-01-01 00:00:00'|1|1;"
         "3|'2023-01-01 00:00:00'|1|1"},
        {"a date that is no date",
         {movement(1, "x", 0, 1, 4, 2024)},
         false,
         "1|'2024-01-01 00:00:00'|1|1"},
    };
    for (const Case& c : cases) {
        resetStock();
        exec(STOCK);
        exec({"DELETE FROM pohybzasob"});
        exec(c.movements);
        EXPECT_EQ(run(&DbModel::checkTablePohybzasob), c.answer) << c.what;
        EXPECT_EQ(rows("pohybzasob", "id,datum,prijemka,pocatek"), c.after) << c.what;
    }
}
