// Asset tables: the depreciation groups odpiskupina (a code list), the assets
// majetek and their yearly depreciation odpis; each table's definition with
// its seed rows, and its check.
#include "model/DbModel.h"

#include "model/schema/SchemaTables.h"

// Six groups with fixed ids 1 to 6; majetek.skupinaid refers to them, and a migrated asset that
// had no group column gets group 1.
const char* sqlite_tb_odpiskupina[] = {
    "CREATE TABLE odpiskupina (id INTEGER PRIMARY KEY AUTOINCREMENT, popis TEXT, odpisovat "
    "INTEGER, rov1 REAL, rov2 REAL, rovzvy REAL, zry1 REAL, zry2 REAL, zryzvy REAL)",
    "INSERT INTO odpiskupina (id, popis, odpisovat, rov1, rov2, rovzvy, zry1, zry2, zryzvy) "
    "VALUES (1, '1. - Nářadí, nástroje ...', 3, 20, 40, 33.3, 3, 4, 3)",
    "INSERT INTO odpiskupina (id, popis, odpisovat, rov1, rov2, rovzvy, zry1, zry2, zryzvy) "
    "VALUES (2, '2. - Motorová vozidla, stroje ...', 5, 11, 22.25, 20, 5, 6, 5)",
    "INSERT INTO odpiskupina (id, popis, odpisovat, rov1, rov2, rovzvy, zry1, zry2, zryzvy) "
    "VALUES (3, '3. - Trezory, kovové konstrukce ...', 10, 5.5, 10.5, 10, 10, 11, 10)",
    "INSERT INTO odpiskupina (id, popis, odpisovat, rov1, rov2, rovzvy, zry1, zry2, zryzvy) "
    "VALUES (4, '4. - Budovy ze dřeva a plastů ...', 20, 2.15, 5.15, 5, 20, 21, 20)",
    "INSERT INTO odpiskupina (id, popis, odpisovat, rov1, rov2, rovzvy, zry1, zry2, zryzvy) "
    "VALUES (5, '5. - Budovy, silnice, dálnice ...', 30, 1.4, 3.4, 3.4, 30, 31, 30)",
    "INSERT INTO odpiskupina (id, popis, odpisovat, rov1, rov2, rovzvy, zry1, zry2, zryzvy) "
    "VALUES (6, '6. - Budovy hotelů, obchodních domů, muzea, školy ...', 50, 1.02, 2.02, 2, 50, "
    "51, 50)",
    nullptr,
};

// typ and odpis are NOT NULL; the ALTERs in checkTableMajetek add them without that constraint,
// and the rebuild they trigger brings it.
const char* sqlite_tb_majetek[] = {
    "CREATE TABLE majetek (id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT, nazev TEXT, popis "
    "TEXT, porizen TEXT, vyrazen INTEGER, datumvyrazeni TEXT, cena REAL, typ INTEGER NOT NULL, "
    "odpis INTEGER NOT NULL, skupinaid INTEGER, FOREIGN KEY(skupinaid) REFERENCES "
    "odpiskupina(id) ON UPDATE CASCADE)",
    nullptr,
};

// Deleting an asset deletes its yearly rows through ON DELETE CASCADE, and the key test in
// checkTableOdpis requires that action too.
const char* sqlite_tb_odpis[] = {
    "CREATE TABLE odpis (id INTEGER PRIMARY KEY AUTOINCREMENT, rok INTEGER NOT NULL, odpis REAL, "
    "majetekid INTEGER NOT NULL, FOREIGN KEY(majetekid) REFERENCES majetek(id) ON UPDATE CASCADE "
    "ON DELETE CASCADE)",
    nullptr,
};

namespace {} // namespace

// The groups are the program's own list: any other content is replaced by the
// six seed rows, and that is never reported.
bool DbModel::checkTableOdpiskupina() {
    // Returns true on every path, so even a recreated group list is not reported.
    if (!modelActive()) return true;
    if (!m_db.TableExists("odpiskupina")) {
        createDatabaseTable(sqlite_tb_odpiskupina, false);
        return true;
    }
    const bool columnMissing =
        lacksAny(tableColumns("odpiskupina"),
                 {"id", "popis", "odpisovat", "rov1", "rov2", "rovzvy", "zry1", "zry2", "zryzvy"});
    // Compares the row count with the number of seed INSERTs: an added seventh row, or a deleted
    // one, gets the table recreated with the six seeds, while the same count with other contents
    // passes.
    const bool otherCount = tableRows("odpiskupina") != rowsForInsertToTable(sqlite_tb_odpiskupina);
    if (columnMissing || otherCount) recreateTable("odpiskupina", sqlite_tb_odpiskupina);
    return true;
}

bool DbModel::checkTableMajetek() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("majetek")) {
        createDatabaseTable(sqlite_tb_majetek, false);
        return false;
    }
    wxArrayString columns = tableColumns("majetek");
    // An asset table without id is remade whole; otherwise missing columns are added and old rows
    // filled by each entry's UPDATE.
    if (!hasString(columns, "id")) {
        remakeTable("majetek", sqlite_tb_majetek);
        return false;
    }
    bool ok = true;
    bool rebuild = false;
    static const AddedColumn added[] = {
        {"cislo", "ALTER TABLE majetek ADD COLUMN cislo TEXT", "", false},
        {"nazev", "ALTER TABLE majetek ADD COLUMN nazev TEXT", "", false},
        {"popis", "ALTER TABLE majetek ADD COLUMN popis TEXT", "", false},
        {"porizen", "ALTER TABLE majetek ADD COLUMN porizen TEXT",
         "UPDATE majetek SET porizen='2016-01-01'", false},
        {"vyrazen", "ALTER TABLE majetek ADD COLUMN vyrazen INTEGER",
         "UPDATE majetek SET vyrazen=0", false},
        {"datumvyrazeni", "ALTER TABLE majetek ADD COLUMN datumvyrazeni TEXT",
         "UPDATE majetek SET datumvyrazeni='2016-01-01'", false},
        {"cena", "ALTER TABLE majetek ADD COLUMN cena REAL", "UPDATE majetek SET cena=0", false},
        {"typ", "ALTER TABLE majetek ADD COLUMN typ INTEGER", "UPDATE majetek SET typ=0", true},
        {"odpis", "ALTER TABLE majetek ADD COLUMN odpis INTEGER", "UPDATE majetek SET odpis=0",
         true},
        // The group key comes with the rebuild that the key test below asks for.
        {"skupinaid", "ALTER TABLE majetek ADD COLUMN skupinaid INTEGER",
         "UPDATE majetek SET skupinaid=1", false},
    };
    if (addMissingColumns(columns, added, rebuild)) ok = false;
    // Matches ON UPDATE CASCADE with no delete action on skupinaid; a table lacking this key is
    // rebuilt, and this is also how a newly added skupinaid gets its key.
    if (!hasString(tableKeys("majetek"), "skupinaid|odpiskupina|id|CASCADE|NO ACTION")) {
        rebuild = true;
        ok = false;
    }
    if (rebuild) {
        // The UPDATEs set NULL typ and odpis to 0 so the rows fit the NOT NULL columns of the
        // rebuilt table.
        rebuildTable("majetek", sqlite_tb_majetek,
                     "id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT, nazev TEXT, popis TEXT, "
                     "porizen TEXT, vyrazen INTEGER, datumvyrazeni TEXT, cena REAL, typ INTEGER "
                     "NOT NULL, odpis INTEGER NOT NULL, skupinaid INTEGER",
                     {"UPDATE majetek SET typ=0 WHERE typ IS NULL",
                      "UPDATE majetek SET odpis=0 WHERE odpis IS NULL"});
    }
    return ok;
}

// A damaged depreciation table is created empty rather than rebuilt: the
// depreciation run inserts the missing yearly rows of every asset again.
bool DbModel::checkTableOdpis() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("odpis")) {
        createDatabaseTable(sqlite_tb_odpis, false);
        return false;
    }
    // The key string ends in CASCADE twice because this table must also delete its rows together
    // with their asset.
    if (lacksAny(tableColumns("odpis"), {"id", "rok", "odpis", "majetekid"}) ||
        !hasString(tableKeys("odpis"), "majetekid|majetek|id|CASCADE|CASCADE")) {
        remakeTable("odpis", sqlite_tb_odpis);
        return false;
    }
    return true;
}
