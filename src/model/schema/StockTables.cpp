// Stock tables: warehouses sklad, stock items zasoba, stocktakings inventura
// with their lines ivpolozka, and stock movements pohybzasob; each table's
// definition and its check. None of them has seed rows: a new firm has no
// warehouse until it keeps stock.
#include "model/DbModel.h"

#include "kwClock.h"
#include "model/schema/SchemaTables.h"
#include "model/schema/kwRowChecks.h"

#include <sqlite3.h>

#include <wx/log.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

const char* sqlite_tb_sklad[] = {
    "CREATE TABLE sklad (id INTEGER PRIMARY KEY AUTOINCREMENT, nazev TEXT, popis TEXT, ocenovani "
    "INTEGER NOT NULL)",
    nullptr,
};

const char* sqlite_tb_zasoba[] = {
    "CREATE TABLE zasoba (id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT, nazev TEXT, popis "
    "TEXT, ocenovani INTEGER NOT NULL, mj TEXT, pocet REAL, celkem REAL, skladid INTEGER NOT NULL, "
    "cenamj REAL, bezdph INTEGER, dph INTEGER, FOREIGN KEY(skladid) REFERENCES sklad(id) ON "
    "UPDATE CASCADE)",
    nullptr,
};

const char* sqlite_tb_inventura[] = {
    "CREATE TABLE inventura (id INTEGER PRIMARY KEY AUTOINCREMENT, datum TEXT, cislo TEXT, popis "
    "TEXT, provedl TEXT, skladid INTEGER NOT NULL, obdobirok INTEGER NOT NULL, FOREIGN "
    "KEY(skladid) REFERENCES sklad(id) ON UPDATE CASCADE, FOREIGN KEY(obdobirok) REFERENCES "
    "obdobi(rok) ON UPDATE CASCADE ON DELETE CASCADE)",
    nullptr,
};

const char* sqlite_tb_ivpolozka[] = {
    "CREATE TABLE ivpolozka (id INTEGER PRIMARY KEY AUTOINCREMENT, evidovano REAL, zjisteno REAL, "
    "zasobaid INTEGER NOT NULL, inventuraid INTEGER NOT NULL, FOREIGN KEY(zasobaid) REFERENCES "
    "zasoba(id) ON UPDATE CASCADE ON DELETE CASCADE, FOREIGN KEY(inventuraid) REFERENCES "
    "inventura(id) ON UPDATE CASCADE ON DELETE CASCADE)",
    nullptr,
};

const char* sqlite_tb_pohybzasob[] = {
    "CREATE TABLE pohybzasob (id INTEGER PRIMARY KEY AUTOINCREMENT, datum TEXT, cislo TEXT, pocet "
    "REAL, cenamj REAL, prijemka INTEGER, pocatek INTEGER, inventura INTEGER, inventuraid "
    "INTEGER, fakturaid INTEGER, zasobaid INTEGER NOT NULL, obdobirok INTEGER NOT NULL, FOREIGN "
    "KEY(inventuraid) REFERENCES inventura(id) ON UPDATE CASCADE ON DELETE CASCADE, FOREIGN "
    "KEY(fakturaid) REFERENCES faktura(id) ON UPDATE CASCADE ON DELETE CASCADE, FOREIGN "
    "KEY(zasobaid) REFERENCES zasoba(id) ON UPDATE CASCADE ON DELETE CASCADE, FOREIGN "
    "KEY(obdobirok) REFERENCES obdobi(rok) ON UPDATE CASCADE ON DELETE CASCADE)",
    nullptr,
};

namespace {

// SQL condition on a row: its column names no row of parent(parentColumn).
// Both sides read as hasTableId reads them, as integers with NULL as 0; a
// parent table or column that is missing names no row at all.
wxString namesNoRow(DbModel& model, const char* column, const char* parent,
                    const char* parentColumn) {
    if (!hasString(model.tableColumns(parent), parentColumn)) return "1";
    return pointsNowhere(column, parent, parentColumn);
}

const char* const SKLAD_KEY = "skladid|sklad|id|CASCADE|NO ACTION";

// Whether a movement needs one of the repairs of checkTablePohybzasob, judged from one
// read as their SQL conditions judge it ("CAST(coalesce(x,0) AS INTEGER)" is the value
// read as an integer). An opening balance that repeats an item and year of another
// counts as needing one (as one of item 0 and year 0 does); a parent whose keys are not plain
// integers counts too, so the statements then judge for themselves.
bool movementsNeedRepair(kwSqliteConnection& db) {
    const std::optional<kwIdValues> inventury = kwParentKeys(db, "inventura", "id");
    const std::optional<kwIdValues> faktury = kwParentKeys(db, "faktura", "id");
    const std::optional<kwIdValues> zasoby = kwParentKeys(db, "zasoba", "id");
    const std::optional<kwIdValues> roky = kwParentKeys(db, "obdobi", "rok");
    if (!inventury || !faktury || !zasoby || !roky) return true;
    using kwRowCheck::namesNoKey;
    // Item and year of the opening balances; the window's first row compares with 0 and 0.
    std::set<std::pair<long long, long long>> openings = {{0, 0}};
    kwSqliteRows rs(db, "SELECT inventuraid, fakturaid, zasobaid, obdobirok, pocatek, datum "
                        "FROM pohybzasob");
    while (rs.next()) {
        if ((rs.integer(0) != 0 && namesNoKey(rs, 0, *inventury)) ||
            (rs.integer(1) != 0 && namesNoKey(rs, 1, *faktury)) || namesNoKey(rs, 2, *zasoby) ||
            namesNoKey(rs, 3, *roky))
            return true;
        if (rs.integer(4) == 0) continue;
        const long long rok = rs.integer(3);
        if (!openings.emplace(rs.integer(2), rok).second) return true;
        const std::string start = std::to_string(rok) + "-01-01 00:00:00";
        if (rs.type(5) != SQLITE_TEXT || rs.text(5) != start) return true;
    }
    return false;
}

} // namespace

bool DbModel::checkTableSklad() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("sklad")) {
        createDatabaseTable(sqlite_tb_sklad, false);
        return false;
    }
    const wxArrayString columns = tableColumns("sklad");
    if (!hasString(columns, "id")) {
        remakeTable("sklad", sqlite_tb_sklad);
        return false;
    }
    // The warehouses keep their rows: dropping them would take every
    // stocktaking along and move every item to a new warehouse.
    if (!lacksAny(columns, {"nazev", "popis", "ocenovani"})) return true;
    for (const char* name : {"nazev", "popis"})
        if (!hasString(columns, name))
            tryExecuteUpdate(wxString("ALTER TABLE sklad ADD COLUMN ") + name + " TEXT");
    if (!hasString(columns, "ocenovani")) {
        tryExecuteUpdate("ALTER TABLE sklad ADD COLUMN ocenovani INTEGER");
        rebuildTable("sklad", sqlite_tb_sklad,
                     "id INTEGER PRIMARY KEY AUTOINCREMENT, nazev TEXT, popis TEXT, "
                     "ocenovani INTEGER NOT NULL",
                     {"UPDATE sklad SET ocenovani=0 WHERE ocenovani IS NULL"});
    }
    return false;
}

bool DbModel::checkTableZasoba() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("zasoba")) {
        createDatabaseTable(sqlite_tb_zasoba, false);
        return false;
    }
    wxArrayString columns = tableColumns("zasoba");
    if (!hasString(columns, "id")) {
        remakeTable("zasoba", sqlite_tb_zasoba);
        return false;
    }
    bool rebuild = false;
    bool ok = !addMissingColumns(
        columns,
        {
            {"cislo", "ALTER TABLE zasoba ADD COLUMN cislo TEXT", "", false},
            {"nazev", "ALTER TABLE zasoba ADD COLUMN nazev TEXT", "", false},
            {"popis", "ALTER TABLE zasoba ADD COLUMN popis TEXT", "", false},
            {"ocenovani", "ALTER TABLE zasoba ADD COLUMN ocenovani INTEGER",
             "UPDATE zasoba SET ocenovani=0", true},
            {"mj", "ALTER TABLE zasoba ADD COLUMN mj TEXT", "", false},
            {"pocet", "ALTER TABLE zasoba ADD COLUMN pocet REAL", "UPDATE zasoba SET pocet=0",
             false},
            {"celkem", "ALTER TABLE zasoba ADD COLUMN celkem REAL", "UPDATE zasoba SET celkem=0",
             false},
            {"cenamj", "ALTER TABLE zasoba ADD COLUMN cenamj REAL", "UPDATE zasoba SET cenamj=0",
             false},
            {"bezdph", "ALTER TABLE zasoba ADD COLUMN bezdph INTEGER", "UPDATE zasoba SET bezdph=0",
             false},
            {"dph", "ALTER TABLE zasoba ADD COLUMN dph INTEGER", "UPDATE zasoba SET dph=0", false},
            {"skladid", "ALTER TABLE zasoba ADD COLUMN skladid INTEGER",
             "UPDATE zasoba SET skladid=1", true},
        },
        rebuild);
    if (!hasString(tableKeys("zasoba"), SKLAD_KEY)) {
        rebuild = true;
        ok = false;
    }
    if (rebuild) {
        rebuildTable("zasoba", sqlite_tb_zasoba,
                     "id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT, nazev TEXT, popis TEXT, "
                     "ocenovani INTEGER NOT NULL, mj TEXT, pocet REAL, celkem REAL, skladid "
                     "INTEGER NOT NULL, cenamj REAL, bezdph INTEGER, dph INTEGER",
                     {"UPDATE zasoba SET ocenovani=0 WHERE ocenovani IS NULL",
                      "UPDATE zasoba SET skladid=1 WHERE skladid IS NULL"});
    }
    if (tableRows("zasoba") != 0) {
        // Items need a warehouse: the first one there is, or the default
        // warehouse made for them. Making it alone is no repair to report.
        int sklad = 1;
        if (tableRows("sklad") == 0) {
            tryExecuteUpdate("INSERT INTO sklad (id, nazev, ocenovani) VALUES (1, 'Sklad', 0)");
        } else {
            wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT id FROM sklad");
            if (rs.NextRow()) sklad = rs.GetInt(0);
            rs.Finalize();
        }
        if (executeChanges(wxString::Format("UPDATE zasoba SET skladid=%d WHERE ", sklad) +
                           namesNoRow(*this, "skladid", "sklad", "id")) > 0)
            ok = false;
    }
    return ok;
}

bool DbModel::checkTableInventura() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("inventura")) {
        createDatabaseTable(sqlite_tb_inventura, false);
        return false;
    }
    wxArrayString columns = tableColumns("inventura");
    if (!hasString(columns, "id")) {
        remakeTable("inventura", sqlite_tb_inventura);
        return false;
    }
    const wxString setYear = wxString::Format("UPDATE inventura SET obdobirok=%d", currentRok());
    bool rebuild = false;
    bool ok = !addMissingColumns(
        columns,
        {
            {"datum", "ALTER TABLE inventura ADD COLUMN datum TEXT", "", false},
            {"cislo", "ALTER TABLE inventura ADD COLUMN cislo TEXT", "", false},
            {"popis", "ALTER TABLE inventura ADD COLUMN popis TEXT", "", false},
            {"provedl", "ALTER TABLE inventura ADD COLUMN provedl TEXT", "", false},
            {"skladid", "ALTER TABLE inventura ADD COLUMN skladid INTEGER",
             "UPDATE inventura SET skladid=1", true},
            {"obdobirok", "ALTER TABLE inventura ADD COLUMN obdobirok INTEGER", setYear, true},
        },
        rebuild);
    const wxArrayString keys = tableKeys("inventura");
    if (!hasString(keys, SKLAD_KEY) || !hasString(keys, "obdobirok|obdobi|rok|CASCADE|CASCADE")) {
        rebuild = true;
        ok = false;
    }
    if (rebuild) {
        const std::string yearFix = (setYear + " WHERE obdobirok IS NULL").utf8_string();
        rebuildTable("inventura", sqlite_tb_inventura,
                     "id INTEGER PRIMARY KEY AUTOINCREMENT, datum TEXT, cislo TEXT, popis TEXT, "
                     "provedl TEXT, skladid INTEGER NOT NULL, obdobirok INTEGER NOT NULL",
                     {"UPDATE inventura SET skladid=1 WHERE skladid IS NULL", yearFix.c_str()});
    }
    if (executeChanges("DELETE FROM inventura WHERE " +
                       namesNoRow(*this, "skladid", "sklad", "id")) > 0)
        ok = false;
    if (executeChanges("DELETE FROM inventura WHERE " +
                       namesNoRow(*this, "obdobirok", "obdobi", "rok")) > 0)
        ok = false;
    return ok;
}

bool DbModel::checkTableIvpolozka() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("ivpolozka")) {
        createDatabaseTable(sqlite_tb_ivpolozka, false);
        return false;
    }
    wxArrayString columns = tableColumns("ivpolozka");
    if (!hasString(columns, "id")) {
        remakeTable("ivpolozka", sqlite_tb_ivpolozka);
        return false;
    }
    bool rebuild = false;
    bool ok =
        !addMissingColumns(columns,
                           {
                               {"evidovano", "ALTER TABLE ivpolozka ADD COLUMN evidovano REAL",
                                "UPDATE ivpolozka SET evidovano=0", false},
                               {"zjisteno", "ALTER TABLE ivpolozka ADD COLUMN zjisteno REAL",
                                "UPDATE ivpolozka SET zjisteno=0", false},
                           },
                           rebuild);
    // A line must say which item and stocktaking it counts: without those columns only an
    // empty table is made anew, and a table with lines refuses the file.
    if (lacksAny(columns, {"zasobaid", "inventuraid"})) {
        remakeTable("ivpolozka", sqlite_tb_ivpolozka);
        ok = false;
    }
    const wxArrayString keys = tableKeys("ivpolozka");
    if (!hasString(keys, "zasobaid|zasoba|id|CASCADE|CASCADE") ||
        !hasString(keys, "inventuraid|inventura|id|CASCADE|CASCADE")) {
        ok = false;
        // A NULL key reads as 0 below, so such a line goes unless a row 0 exists.
        rebuildTable("ivpolozka", sqlite_tb_ivpolozka,
                     "id INTEGER PRIMARY KEY AUTOINCREMENT, evidovano REAL, zjisteno REAL, "
                     "zasobaid INTEGER NOT NULL, inventuraid INTEGER NOT NULL",
                     {"UPDATE ivpolozka SET zasobaid=0 WHERE zasobaid IS NULL",
                      "UPDATE ivpolozka SET inventuraid=0 WHERE inventuraid IS NULL"});
    }
    if (executeChanges("DELETE FROM ivpolozka WHERE " +
                       namesNoRow(*this, "zasobaid", "zasoba", "id")) > 0)
        ok = false;
    if (executeChanges("DELETE FROM ivpolozka WHERE " +
                       namesNoRow(*this, "inventuraid", "inventura", "id")) > 0)
        ok = false;
    return ok;
}

bool DbModel::checkTablePohybzasob() {
    if (!modelActive()) return true;
    if (!m_db.TableExists("pohybzasob")) {
        createDatabaseTable(sqlite_tb_pohybzasob, false);
        return false;
    }
    wxArrayString columns = tableColumns("pohybzasob");
    // A movement must name its item: without that column only an empty table is made anew,
    // and a table with movements refuses the file.
    if (lacksAny(columns, {"id", "zasobaid"})) {
        remakeTable("pohybzasob", sqlite_tb_pohybzasob);
        return false;
    }
    bool ok = true;
    if (!hasString(columns, "datum")) {
        tryExecuteUpdate("ALTER TABLE pohybzasob ADD COLUMN datum TEXT");
        try {
            wxSQLite3Statement st = m_db.PrepareStatement("UPDATE pohybzasob SET datum=?");
            st.Bind(1, kwClock::now().Format("%Y-%m-%d %H:%M:%S"));
            st.ExecuteUpdate();
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v checkTablePohybzasob: %s", e.GetMessage());
        }
        ok = false;
    }
    const wxString setYear = wxString::Format("UPDATE pohybzasob SET obdobirok=%d", currentRok());
    bool rebuild = false;
    if (addMissingColumns(
            columns,
            {
                {"cislo", "ALTER TABLE pohybzasob ADD COLUMN cislo TEXT", "", false},
                {"pocet", "ALTER TABLE pohybzasob ADD COLUMN pocet REAL",
                 "UPDATE pohybzasob SET pocet=0", false},
                {"cenamj", "ALTER TABLE pohybzasob ADD COLUMN cenamj REAL",
                 "UPDATE pohybzasob SET cenamj=0", false},
                {"prijemka", "ALTER TABLE pohybzasob ADD COLUMN prijemka INTEGER",
                 "UPDATE pohybzasob SET prijemka=1", false},
                {"pocatek", "ALTER TABLE pohybzasob ADD COLUMN pocatek INTEGER",
                 "UPDATE pohybzasob SET pocatek=0", false},
                {"inventura", "ALTER TABLE pohybzasob ADD COLUMN inventura INTEGER",
                 "UPDATE pohybzasob SET inventura=0", false},
                {"inventuraid", "ALTER TABLE pohybzasob ADD COLUMN inventuraid INTEGER",
                 "UPDATE pohybzasob SET inventuraid=null", true},
                {"fakturaid", "ALTER TABLE pohybzasob ADD COLUMN fakturaid INTEGER",
                 "UPDATE pohybzasob SET fakturaid=null", true},
                {"obdobirok", "ALTER TABLE pohybzasob ADD COLUMN obdobirok INTEGER", setYear, true},
            },
            rebuild))
        ok = false;
    const wxArrayString keys = tableKeys("pohybzasob");
    if (lacksAny(keys,
                 {"inventuraid|inventura|id|CASCADE|CASCADE",
                  "fakturaid|faktura|id|CASCADE|CASCADE", "zasobaid|zasoba|id|CASCADE|CASCADE",
                  "obdobirok|obdobi|rok|CASCADE|CASCADE"})) {
        rebuild = true;
        ok = false;
    }
    if (rebuild) {
        const std::string yearFix = (setYear + " WHERE obdobirok IS NULL").utf8_string();
        // A NULL item reads as 0 below, so such a movement goes unless item 0 exists.
        rebuildTable("pohybzasob", sqlite_tb_pohybzasob,
                     "id INTEGER PRIMARY KEY AUTOINCREMENT, datum TEXT, cislo TEXT, pocet REAL, "
                     "cenamj REAL, prijemka INTEGER, pocatek INTEGER, inventura INTEGER, "
                     "inventuraid INTEGER, fakturaid INTEGER, zasobaid INTEGER NOT NULL, "
                     "obdobirok INTEGER NOT NULL",
                     {"UPDATE pohybzasob SET zasobaid=0 WHERE zasobaid IS NULL", yearFix.c_str()});
    }

    // The repairs below run only when one read of the movements finds one of them needed.
    if (!movementsNeedRepair(m_db)) return ok;
    // Links to a stocktaking or invoice that is gone are dropped; the movement stays.
    if (executeChanges("UPDATE pohybzasob SET inventuraid=null, inventura=0 WHERE "
                       "CAST(coalesce(inventuraid,0) AS INTEGER)<>0 AND " +
                       namesNoRow(*this, "inventuraid", "inventura", "id")) > 0)
        ok = false;
    if (executeChanges("UPDATE pohybzasob SET fakturaid=null WHERE "
                       "CAST(coalesce(fakturaid,0) AS INTEGER)<>0 AND " +
                       namesNoRow(*this, "fakturaid", "faktura", "id")) > 0)
        ok = false;
    if (executeChanges("DELETE FROM pohybzasob WHERE " +
                       namesNoRow(*this, "zasobaid", "zasoba", "id")) > 0)
        ok = false;
    if (executeChanges(setYear + " WHERE " + namesNoRow(*this, "obdobirok", "obdobi", "rok")) > 0)
        ok = false;

    // An item has one opening balance a year, dated 1 January 00:00:00. Taken
    // in the order of item and date, an opening balance that repeats the item
    // and year of the one before it stops being one (not reported). Each one
    // left then follows one of another item or year, as it did before, and
    // gets the date of its year.
    executeChanges(
        "UPDATE pohybzasob SET pocatek=0 WHERE id IN (SELECT id FROM (SELECT id, "
        "y=lag(y,1,0) OVER w AND z=lag(z,1,0) OVER w AS further FROM (SELECT id, zasobaid, "
        "datum, CAST(coalesce(obdobirok,0) AS INTEGER) AS y, CAST(coalesce(zasobaid,0) AS "
        "INTEGER) AS z FROM pohybzasob WHERE CAST(coalesce(pocatek,0) AS INTEGER)<>0) "
        "WINDOW w AS (ORDER BY zasobaid, datum, id)) WHERE further)");
    if (executeChanges("UPDATE pohybzasob SET datum=printf('%d-01-01 00:00:00', "
                       "CAST(coalesce(obdobirok,0) AS INTEGER)), prijemka=1 WHERE "
                       "CAST(coalesce(pocatek,0) AS INTEGER)<>0 AND datum IS NOT "
                       "printf('%d-01-01 00:00:00', CAST(coalesce(obdobirok,0) AS INTEGER))") > 0)
        ok = false;
    return ok;
}
