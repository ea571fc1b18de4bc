// Trip-log tables: ridic, phm, cenaphm, druhvozidla, nahradakm, vozidlo,
// jizda. Fuels, fuel prices, vehicle kinds and per-kilometre rates are code
// lists of the program: their checks put the seed rows back whenever a list
// drifts from them. Drivers, vehicles and trips are the user's: they survive
// every schema repair but a missing id column, and only a trip whose driver or
// vehicle is gone is deleted.
#include "model/DbModel.h"

#include "model/kwSavepoint.h"
#include "model/schema/SchemaTables.h"

#include <initializer_list>

// Only the CREATE statement and the closing nullptr that ends the list, with no INSERT. Drivers
// are the user's rows, so a newly created table starts empty, and nothing here gives a trip a
// driver to point at.
const char* sqlite_tb_ridic[] = {
    "CREATE TABLE ridic (id INTEGER PRIMARY KEY AUTOINCREMENT, jmeno TEXT)",
    nullptr,
};

// Seed fuels with ids written out, 1 to 5, so a reseed gives each fuel the same id again.
// cenaphm.phmid and vozidlo.phmid store these ids, and checkTableVozidlo fills a newly added phmid
// with 1, so id 1 has to stay in this list.
const char* sqlite_tb_phm[] = {
    "CREATE TABLE phm (id INTEGER PRIMARY KEY AUTOINCREMENT, jmeno TEXT)",
    "INSERT INTO phm (id, jmeno) VALUES (1, 'Benzín automobilový 95 oktanů')",
    "INSERT INTO phm (id, jmeno) VALUES (2, 'Benzín automobilový 98 oktanů')",
    "INSERT INTO phm (id, jmeno) VALUES (3, 'Motorová nafta')",
    "INSERT INTO phm (id, jmeno) VALUES (4, 'Ostatní')",
    "INSERT INTO phm (id, jmeno) VALUES (5, 'Elektřina')",
    nullptr,
};

// Fuel prices by validity period, 48 rows with ids 1 to 48, grouped in yearly blocks. Where one
// year holds two rows for the same phmid, the second starts the day after the first ends, so one
// fuel's periods chain without a gap. Fuel 4 is priced 0 in every block, and fuel 5 has rows only
// from the third block on. The dates are ISO text, so comparing them as strings keeps date order.
// Appending a row changes the row count, which makes checkTableCenaphm reseed an existing table at
// its next run.
const char* sqlite_tb_cenaphm[] = {
    "CREATE TABLE cenaphm (id INTEGER PRIMARY KEY AUTOINCREMENT, phmid INTEGER, cena REAL, "
    "validfrom TEXT, validto TEXT, FOREIGN KEY(phmid) REFERENCES phm(id) ON UPDATE CASCADE ON "
    "DELETE CASCADE)",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (1, 1, 30.50, '2018-01-01', "
    "'2018-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (2, 2, 32.80, '2018-01-01', "
    "'2018-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (3, 3, 29.80, '2018-01-01', "
    "'2018-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (4, 4, 0, '2018-01-01', "
    "'2018-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (5, 1, 33.10, '2019-01-01', "
    "'2019-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (6, 2, 37.10, '2019-01-01', "
    "'2019-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (7, 3, 33.60, '2019-01-01', "
    "'2019-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (8, 4, 0, '2019-01-01', "
    "'2019-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (9, 1, 32.0, '2020-01-01', "
    "'2020-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (10, 2, 36.0, '2020-01-01', "
    "'2020-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (11, 3, 31.80, '2020-01-01', "
    "'2020-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (12, 4, 0, '2020-01-01', "
    "'2020-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (13, 5, 4.80, '2020-01-01', "
    "'2020-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (14, 1, 27.80, '2021-01-01', "
    "'2021-10-18')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (15, 2, 31.50, '2021-01-01', "
    "'2021-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (16, 3, 27.20, '2021-01-01', "
    "'2021-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (17, 4, 0, '2021-01-01', "
    "'2021-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (18, 5, 5, '2021-01-01', "
    "'2021-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (19, 1, 33.80, '2021-10-19', "
    "'2021-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (20, 1, 37.10, '2022-01-01', "
    "'2022-05-13')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (21, 2, 40.50, '2022-01-01', "
    "'2022-08-19')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (22, 3, 36.10, '2022-01-01', "
    "'2022-05-13')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (23, 4, 0, '2022-01-01', "
    "'2022-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (24, 5, 4.10, '2022-01-01', "
    "'2022-03-11')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (25, 5, 6.00, '2022-03-12', "
    "'2022-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (26, 1, 44.50, '2022-05-14', "
    "'2022-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (27, 3, 47.10, '2022-05-14', "
    "'2022-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (28, 2, 51.40, '2022-08-20', "
    "'2022-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (29, 1, 41.2, '2023-01-01', "
    "'2023-03-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (30, 2, 45.2, '2023-01-01', "
    "'2023-03-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (31, 3, 44.1, '2023-01-01', "
    "'2023-03-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (32, 4, 0, '2023-01-01', "
    "'2023-03-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (33, 5, 6, '2023-01-01', "
    "'2023-03-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (34, 1, 41.2, '2023-04-01', "
    "'2023-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (35, 2, 45.2, '2023-04-01', "
    "'2023-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (36, 3, 44.1, '2023-04-01', "
    "'2023-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (37, 4, 0, '2023-04-01', "
    "'2023-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (38, 5, 8.2, '2023-04-01', "
    "'2023-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (39, 1, 38.2, '2024-01-01', "
    "'2024-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (40, 2, 42.6, '2024-01-01', "
    "'2024-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (41, 3, 38.7, '2024-01-01', "
    "'2024-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (42, 4, 0, '2024-01-01', "
    "'2024-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (43, 5, 7.7, '2024-01-01', "
    "'2024-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (44, 1, 35.8, '2025-01-01', "
    "'2025-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (45, 2, 40.5, '2025-01-01', "
    "'2025-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (46, 3, 34.7, '2025-01-01', "
    "'2025-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (47, 4, 0, '2025-01-01', "
    "'2025-12-31')",
    "INSERT INTO cenaphm (id, phmid, cena, validfrom, validto) VALUES (48, 5, 7.7, '2025-01-01', "
    "'2025-12-31')",
    nullptr,
};

// Kind 0 is not a vehicle but the supplement for a trailer; the rates of
// kind 0 refer to it.
const char* sqlite_tb_druhvozidla[] = {
    "CREATE TABLE druhvozidla (id INTEGER PRIMARY KEY AUTOINCREMENT, jmeno TEXT)",
    "INSERT INTO druhvozidla (id, jmeno) VALUES (1, 'Osobní silniční motorové vozidlo')",
    "INSERT INTO druhvozidla (id, jmeno) VALUES (2, 'Jednostopé vozidlo nebo tříkolka')",
    "INSERT INTO druhvozidla (id, jmeno) VALUES (3, 'Nákladní automobil, autobus, traktor')",
    "INSERT INTO druhvozidla (id, jmeno) VALUES (0, 'Při použití přívěsu k motorovému vozidlu')",
    nullptr,
};

// One block of four rates per year, in the order of vehicle kinds 1, 2, 3, 0.
const char* sqlite_tb_nahradakm[] = {
    "CREATE TABLE nahradakm (id INTEGER PRIMARY KEY AUTOINCREMENT, druhvozidlaid INTEGER, nahrada "
    "REAL, rok INTEGER, FOREIGN KEY(druhvozidlaid) REFERENCES druhvozidla(id) ON UPDATE CASCADE "
    "ON DELETE CASCADE)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (1, 1, 4.00, 2018)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (2, 2, 1.10, 2018)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (3, 3, 8.00, 2018)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (4, 0, 4.60, 2018)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (5, 1, 4.10, 2019)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (6, 2, 1.10, 2019)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (7, 3, 8.20, 2019)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (8, 0, 4.715, 2019)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (9, 1, 4.20, 2020)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (10, 2, 1.10, 2020)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (11, 3, 8.40, 2020)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (12, 0, 4.83, 2020)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (13, 1, 4.40, 2021)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (14, 2, 1.20, 2021)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (15, 3, 8.80, 2021)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (16, 0, 5.06, 2021)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (17, 1, 4.70, 2022)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (18, 2, 1.30, 2022)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (19, 3, 9.40, 2022)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (20, 0, 5.405, 2022)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (21, 1, 5.20, 2023)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (22, 2, 1.40, 2023)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (23, 3, 10.40, 2023)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (24, 0, 5.98, 2023)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (25, 1, 5.60, 2024)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (26, 2, 1.50, 2024)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (27, 3, 11.20, 2024)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (28, 0, 6.44, 2024)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (29, 1, 5.80, 2025)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (30, 2, 1.60, 2025)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (31, 3, 11.60, 2025)",
    "INSERT INTO nahradakm (id, druhvozidlaid, nahrada, rok) VALUES (32, 0, 6.67, 2025)",
    nullptr,
};

// Vehicles belong to the user, so there are no seed rows. druhvozidlaid and phmid point into the
// two code lists. The check compares the table's keys with VOZIDLO_DRUH_KEY and VOZIDLO_PHM_KEY,
// not with this statement, so a change to either FOREIGN KEY clause needs the matching change in
// its string.
const char* sqlite_tb_vozidlo[] = {
    "CREATE TABLE vozidlo (id INTEGER PRIMARY KEY AUTOINCREMENT, druhvozidlaid INTEGER, spotreba "
    "REAL, rz TEXT, jmeno TEXT, soukrome INTEGER, phmid INTEGER, FOREIGN KEY(druhvozidlaid) "
    "REFERENCES druhvozidla(id) ON UPDATE CASCADE ON DELETE CASCADE, FOREIGN KEY(phmid) "
    "REFERENCES phm(id) ON UPDATE CASCADE ON DELETE CASCADE)",
    nullptr,
};

// Trips belong to the user, so there are no seed rows. Besides the cascade clauses on both
// references, checkTableJizda deletes trips whose driver or vehicle row is gone. The kilometre
// readings are INTEGER and the times TEXT.
const char* sqlite_tb_jizda[] = {
    "CREATE TABLE jizda (id INTEGER PRIMARY KEY AUTOINCREMENT, vozidloid INTEGER, ridicid "
    "INTEGER, startcas TEXT, endcas TEXT, startkm INTEGER, endkm INTEGER, cesta TEXT, ucel TEXT, "
    "FOREIGN KEY(vozidloid) REFERENCES vozidlo(id) ON UPDATE CASCADE ON DELETE CASCADE, FOREIGN "
    "KEY(ridicid) REFERENCES ridic(id) ON UPDATE CASCADE ON DELETE CASCADE)",
    nullptr,
};

namespace {

// Each key string mirrors one FOREIGN KEY clause of the CREATE statements above: child column,
// parent table, parent column, ON UPDATE action and ON DELETE action, joined by '|'. A check looks
// for this exact text among the results of tableKeys.
const char* const CENAPHM_KEY = "phmid|phm|id|CASCADE|CASCADE";
// Same text as VOZIDLO_DRUH_KEY, since both tables point at druhvozidla(id) from a column of the
// same name.
const char* const NAHRADAKM_KEY = "druhvozidlaid|druhvozidla|id|CASCADE|CASCADE";
const char* const VOZIDLO_DRUH_KEY = "druhvozidlaid|druhvozidla|id|CASCADE|CASCADE";
// Same text as CENAPHM_KEY, since both tables point at phm(id) from a column named phmid.
const char* const VOZIDLO_PHM_KEY = "phmid|phm|id|CASCADE|CASCADE";
// jizda carries two keys, and checkTableJizda requires both of them.
const char* const JIZDA_VOZIDLO_KEY = "vozidloid|vozidlo|id|CASCADE|CASCADE";
const char* const JIZDA_RIDIC_KEY = "ridicid|ridic|id|CASCADE|CASCADE";

} // namespace

// Returns true when there is nothing to do, including when the model is inactive. Returns false
// after any repair attempt. Each branch makes one repair and returns at once, so one call never
// both adds a column and creates or remakes the table.
bool DbModel::checkTableRidic() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("ridic")) {
        createDatabaseTable(sqlite_tb_ridic, false);
        return false;
    }
    // The column names are read once and reused for both tests below.
    wxArrayString columns = tableColumns("ridic");
    if (!hasString(columns, "id")) {
        // Unlike the ALTER below, this branch does not keep the existing drivers.
        remakeTable("ridic", sqlite_tb_ridic);
        return false;
    }
    if (!hasString(columns, "jmeno")) {
        // The new jmeno is NULL in every existing row, because no fill statement follows.
        // checkTableVozidlo, by contrast, writes defaults after adding its columns.
        tryExecuteUpdate("ALTER TABLE ridic ADD COLUMN jmeno TEXT");
        return false;
    }
    return true;
}

// A wrong row count is put right silently: the list belongs to the program.
bool DbModel::checkTablePhm() {
    // A code list is never altered in place: any missing column recreates the whole list, because
    // its rows come from the seeds anyway.
    if (!modelActive()) return true;
    if (!m_db.TableExists("phm")) {
        createDatabaseTable(sqlite_tb_phm, false);
        return false;
    }
    if (lacksAny(tableColumns("phm"), {"id", "jmeno"})) {
        recreateTable("phm", sqlite_tb_phm);
        return false;
    }
    // With five seed fuels, a table of four or six rows is recreated here, yet the function still
    // returns true.
    if (tableRows("phm") != rowsForInsertToTable(sqlite_tb_phm))
        recreateTable("phm", sqlite_tb_phm);
    return true;
}

// The key is read after the count test: a list reseeded for its count has its
// key again and is not reported.
bool DbModel::checkTableCenaphm() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("cenaphm")) {
        createDatabaseTable(sqlite_tb_cenaphm, false);
        return false;
    }
    // Five columns are required. Extra columns do not count as drift, because only missing ones
    // are tested.
    if (lacksAny(tableColumns("cenaphm"), {"id", "phmid", "cena", "validfrom", "validto"})) {
        recreateTable("cenaphm", sqlite_tb_cenaphm);
        return false;
    }
    // The seed count is 48. A mismatch reseeds the table but does not return; control goes on to
    // the key test.
    if (tableRows("cenaphm") != rowsForInsertToTable(sqlite_tb_cenaphm))
        recreateTable("cenaphm", sqlite_tb_cenaphm);
    // A table that has all five columns and 48 rows but no cascade clause on phmid fails here. It
    // is recreated and false is returned.
    if (!hasString(tableKeys("cenaphm"), CENAPHM_KEY)) {
        recreateTable("cenaphm", sqlite_tb_cenaphm);
        return false;
    }
    return true;
}

// Unlike phm, a wrong row count is reported here. Columns and count share one branch, so three or
// five rows instead of the four seeds (id 0 included) recreate the list and return false.
bool DbModel::checkTableDruhVozidla() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("druhvozidla")) {
        createDatabaseTable(sqlite_tb_druhvozidla, false);
        return false;
    }
    if (lacksAny(tableColumns("druhvozidla"), {"id", "jmeno"}) ||
        tableRows("druhvozidla") != rowsForInsertToTable(sqlite_tb_druhvozidla)) {
        recreateTable("druhvozidla", sqlite_tb_druhvozidla);
        return false;
    }
    return true;
}

// Keys are tested together with the columns and before the count. A table without the cascade
// clause on druhvozidlaid therefore returns false from that branch and skips the count test for
// this call.
bool DbModel::checkTableNahradakm() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("nahradakm")) {
        createDatabaseTable(sqlite_tb_nahradakm, false);
        return false;
    }
    if (lacksAny(tableColumns("nahradakm"), {"id", "druhvozidlaid", "nahrada", "rok"}) ||
        !hasString(tableKeys("nahradakm"), NAHRADAKM_KEY)) {
        recreateTable("nahradakm", sqlite_tb_nahradakm);
        return false;
    }
    // The seed count is 32: eight yearly blocks of four. In every block the kind-0 rate equals the
    // kind-1 rate times 1.15, for example 4.00 to 4.60 and 4.10 to 4.715, so an appended year
    // keeps that pair in step. A wrong count reseeds silently and still returns true.
    if (tableRows("nahradakm") != rowsForInsertToTable(sqlite_tb_nahradakm))
        recreateTable("nahradakm", sqlite_tb_nahradakm);
    return true;
}

// Vehicles whose kind or fuel names no row are left alone.
bool DbModel::checkTableVozidlo() {
    // Returns false when the table was created or remade, when a column was added, or when a
    // foreign key was missing. Otherwise it returns true. ok carries the result, while rebuild
    // decides whether rebuildTable runs.
    if (!modelActive()) return true;
    if (!m_db.TableExists("vozidlo")) {
        createDatabaseTable(sqlite_tb_vozidlo, false);
        return false;
    }
    wxArrayString columns = tableColumns("vozidlo");
    // Without id the vehicles are not kept. Every later repair in this function leaves the
    // existing vehicles in place.
    if (!hasString(columns, "id")) {
        remakeTable("vozidlo", sqlite_tb_vozidlo);
        return false;
    }
    // rebuild is passed to addMissingColumns and may come back set. The key test below can also
    // set it, and the rebuild then runs once for both causes.
    bool rebuild = false;
    // Each entry gives a column, the ALTER that adds it and an UPDATE that fills the existing
    // rows. The UPDATE is empty for rz and jmeno, which stay NULL. druhvozidlaid and phmid are
    // filled with 1, a seeded id in both druhvozidla and phm, so old vehicles point at real rows.
    // spotreba gets 0.0 and soukrome 0. ok becomes false whenever addMissingColumns returns true.
    bool ok = !addMissingColumns(
        columns,
        {
            {"druhvozidlaid", "ALTER TABLE vozidlo ADD COLUMN druhvozidlaid INTEGER",
             "UPDATE vozidlo SET druhvozidlaid=1", true},
            {"phmid", "ALTER TABLE vozidlo ADD COLUMN phmid INTEGER", "UPDATE vozidlo SET phmid=1",
             true},
            {"spotreba", "ALTER TABLE vozidlo ADD COLUMN spotreba REAL",
             "UPDATE vozidlo SET spotreba=0.0", false},
            {"rz", "ALTER TABLE vozidlo ADD COLUMN rz TEXT", "", false},
            {"jmeno", "ALTER TABLE vozidlo ADD COLUMN jmeno TEXT", "", false},
            {"soukrome", "ALTER TABLE vozidlo ADD COLUMN soukrome INTEGER",
             "UPDATE vozidlo SET soukrome=0", true},
        },
        rebuild);
    // A table with every column present can still lack the key clauses. SQLite's ALTER TABLE
    // cannot add a foreign key, so this case can only be mended by the rebuild.
    if (lacksAny(tableKeys("vozidlo"), {VOZIDLO_DRUH_KEY, VOZIDLO_PHM_KEY})) {
        rebuild = true;
        ok = false;
    }
    if (rebuild) {
        // This column list names the same seven columns, in the same order, as the CREATE in
        // sqlite_tb_vozidlo. Keep the two in step whenever a column is added.
        rebuildTable("vozidlo", sqlite_tb_vozidlo,
                     "id INTEGER PRIMARY KEY AUTOINCREMENT, druhvozidlaid INTEGER, spotreba REAL, "
                     "rz TEXT, jmeno TEXT, soukrome INTEGER,phmid INTEGER",
                     {});
    }
    // True only when no column was added and both keys were already present.
    return ok;
}

// A trip whose driver or vehicle no longer exists is deleted. A NULL
// reference counts as 0, so it stands only when a driver or vehicle 0 exists.
bool DbModel::checkTableJizda() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("jizda")) {
        createDatabaseTable(sqlite_tb_jizda, false);
        return false;
    }
    // The column names are read once and reused for the id test and for addMissingColumns.
    wxArrayString columns = tableColumns("jizda");
    if (!hasString(columns, "id")) {
        // Without id the trips are not kept. Every later repair in this function leaves the
        // existing trips in place.
        remakeTable("jizda", sqlite_tb_jizda);
        return false;
    }
    bool rebuild = false;
    // vozidloid and ridicid are filled with 1, but ridic and vozidlo have no seed rows. Such trips
    // stand only where a driver 1 and a vehicle 1 exist; otherwise the deletes below remove them
    // in this same call. The times, kilometres, cesta and ucel stay NULL.
    bool ok = !addMissingColumns(
        columns,
        {
            {"vozidloid", "ALTER TABLE jizda ADD COLUMN vozidloid INTEGER",
             "UPDATE jizda SET vozidloid=1", true},
            {"ridicid", "ALTER TABLE jizda ADD COLUMN ridicid INTEGER",
             "UPDATE jizda SET ridicid=1", true},
            {"startcas", "ALTER TABLE jizda ADD COLUMN startcas TEXT", "", false},
            {"endcas", "ALTER TABLE jizda ADD COLUMN endcas TEXT", "", false},
            {"startkm", "ALTER TABLE jizda ADD COLUMN startkm INTEGER", "", false},
            {"endkm", "ALTER TABLE jizda ADD COLUMN endkm INTEGER", "", false},
            {"cesta", "ALTER TABLE jizda ADD COLUMN cesta TEXT", "", false},
            {"ucel", "ALTER TABLE jizda ADD COLUMN ucel TEXT", "", false},
        },
        rebuild);
    // Both keys have to be present, so a table carrying only one of them is rebuilt too.
    if (lacksAny(tableKeys("jizda"), {JIZDA_VOZIDLO_KEY, JIZDA_RIDIC_KEY})) {
        rebuild = true;
        ok = false;
    }
    if (rebuild) {
        // The same nine columns in the order of the CREATE in sqlite_tb_jizda. Keep this list in
        // step with that statement.
        rebuildTable("jizda", sqlite_tb_jizda,
                     "id INTEGER PRIMARY KEY AUTOINCREMENT, vozidloid INTEGER, ridicid INTEGER, "
                     "startcas TEXT, endcas TEXT, startkm INTEGER, endkm INTEGER, cesta TEXT, "
                     "ucel TEXT",
                     {});
    }
    // The deletes run after the columns exist and any rebuild is done, so both reference columns
    // can be read. A delete that removes at least one trip makes the result false. One that
    // removes none leaves ok as it was.
    if (executeChanges("DELETE FROM jizda WHERE " + pointsNowhere("ridicid", "ridic", "id")) > 0)
        ok = false;
    if (executeChanges("DELETE FROM jizda WHERE " + pointsNowhere("vozidloid", "vozidlo", "id")) >
        0)
        ok = false;
    // True only when no column was added, both keys were present and no trip was deleted.
    return ok;
}
