// DbModel: the schema operations every table check is built on, and the run
// of all checks at open.
#include "model/DbModel.h"

#include "kwSettings.h"
#include "model/kwSavepoint.h"
#include "model/schema/SchemaTables.h"

#include <wx/log.h>

#include <algorithm>

// Exact, case-sensitive match against each entry in turn; an empty list answers false.
bool hasString(const wxArrayString& list, const wxString& text) {
    for (const wxString& entry : list)
        if (entry == text) return true;
    return false;
}

// True as soon as one of names is absent from columns, so a single missing column is enough; an
// empty names list answers false.
bool lacksAny(const wxArrayString& columns, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (!hasString(columns, name)) return true;
    return false;
}

// Builds an SQL condition that holds when the column's value, with NULL read as 0, is not among
// the parent's values. For example, ("firmaid", "firma", "id") gives "CAST(coalesce(firmaid,0) AS
// INTEGER) NOT IN (SELECT id FROM firma)", so a NULL reference counts as pointing nowhere unless
// the parent has a row with key 0.
wxString pointsNowhere(const wxString& column, const wxString& parent,
                       const wxString& parentColumn) {
    return wxString::Format("CAST(coalesce(%s,0) AS INTEGER) NOT IN (SELECT %s FROM %s)", column,
                            parentColumn, parent);
}

// Doubles each embedded double quote before wrapping the name, so a"b becomes "a""b" and is read
// as one identifier.
wxString quotedName(const wxString& name) {
    wxString quoted = name;
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

// Takes the text after the first '(' of a CREATE statement and stops before its first ", FOREIGN
// KEY". For "CREATE TABLE x (id INTEGER, a TEXT, FOREIGN KEY(a) ...)" it gives "id INTEGER, a
// TEXT".
wxString columnDefinitions(const char* create) {
    const wxString text = wxString::FromUTF8(create).AfterFirst('(');
    return text.Left(text.Find(", FOREIGN KEY"));
}

// Two amounts are the same when they differ by at most 1e-12, or by at most 1e-8 of the larger
// magnitude. For 1000000 and 1000000.005 the difference 0.005 is below 0.01, so they match.
wxString sqlSameAmount(const wxString& a, const wxString& b) {
    return wxString::Format(
        "(abs((%s)-(%s)) <= 1e-12 OR abs((%s)-(%s)) <= 1e-8*max(abs(%s),abs(%s)))", a, b, a, b, a,
        b);
}

// table is a null-terminated array: entry 0 creates the table and the later entries insert its
// seed rows. seedsOnly starts at 1 and runs only the seeds.
bool DbModel::createDatabaseTable(const char** table, bool seedsOnly) {
    if (!modelActive()) return true;
    bool ok = true;
    for (int i = seedsOnly ? 1 : 0; table[i] != nullptr; ++i)
        ok = tryExecuteUpdate(wxString::FromUTF8(table[i])) && ok;
    return ok;
}

bool DbModel::createIndexes() {
    if (!modelActive()) return true;
    bool ok = true;
    for (int i = 0; sqlite_indexes[i] != nullptr; ++i)
        ok = tryExecuteUpdate(wxString::FromUTF8(sqlite_indexes[i])) && ok;
    return ok;
}

void DbModel::countStatements(unsigned long* counter) { m_db.countStatements(counter); }

// Gives no stamp while a transaction is open, so nothing is cached against changes that may still
// be undone.
std::optional<kwSqliteConnection::Stamp> DbModel::changeStamp() {
    if (m_db.inTransaction()) return std::nullopt;
    return m_db.changeStamp();
}

// Counts the entries after the create statement, so {create, seed1, seed2, nullptr} gives 2.
// table[0] must not be null.
int DbModel::rowsForInsertToTable(const char** table) {
    if (!modelActive()) return 0;
    int n = 0;
    while (table[n + 1] != nullptr)
        ++n;
    return n;
}

void DbModel::clearTable(const wxString& table) {
    if (!modelActive()) return;
    tryExecuteUpdate("DELETE FROM " + table);
}

wxArrayString DbModel::tableColumns(const wxString& table) {
    wxArrayString columns;
    if (!modelActive()) return columns;
    // Field 1 of each table_info row is the column name; a table that does not exist yields no
    // rows and an empty list.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format("PRAGMA table_info(%s)", table));
    while (rs.NextRow())
        columns.Add(rs.GetString(1));
    rs.Finalize();
    return columns;
}

bool DbModel::hasTableColumn(const wxString& table, const wxString& column) {
    if (!modelActive()) return false;
    return hasString(tableColumns(table), column);
}

// Both forms compare in SQL what reading each row would give: the text form
// reads NULL as the empty text, the integer form reads NULL as 0.
bool DbModel::hasTableId(const wxString& table, const wxString& column, const wxString& value) {
    if (!modelActive()) return false;
    // The table and the column are checked first, so a missing one answers false instead of making
    // the query fail.
    if (!m_db.TableExists(table) || !hasString(tableColumns(table), column)) return false;
    wxSQLite3Statement st = m_db.PrepareStatement(wxString::Format(
        "SELECT count(*) FROM %s WHERE coalesce(CAST(%s AS TEXT),'')=?", table, column));
    st.Bind(1, value);
    return st.ExecuteScalar() != 0;
}

bool DbModel::hasTableId(const wxString& table, const wxString& column, int value) {
    if (!modelActive()) return false;
    if (!m_db.TableExists(table) || !hasString(tableColumns(table), column)) return false;
    wxSQLite3Statement st = m_db.PrepareStatement(wxString::Format(
        "SELECT count(*) FROM %s WHERE CAST(coalesce(%s,0) AS INTEGER)=?", table, column));
    st.Bind(1, value);
    return st.ExecuteScalar() != 0;
}

int DbModel::tableRows(const wxString& table) {
    if (!modelActive()) return 0;
    if (!m_db.TableExists(table)) return 0;
    return countRows(table);
}

// Returns the number of rows the statement changed, or -1 when the model is inactive, the database
// is closed or the statement throws. A throw's error code goes to noteFailure.
int DbModel::executeChanges(const wxString& sql) {
    if (!modelActive() || !m_db.IsOpen()) return -1;
    try {
        return m_db.ExecuteUpdate(sql);
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v tryExecuteUpdate \"%s\": %s", sql, e.GetMessage());
        noteFailure(e.GetErrorCode());
        return -1;
    }
}

// Each condition goes in parentheses and they are joined with OR, so {"a=1", "b IS NULL"} gives
// "(a=1) OR (b IS NULL)". An empty list answers false without running a query.
bool DbModel::anyRowWhere(const wxString& table, const wxArrayString& conditions) {
    if (conditions.IsEmpty()) return false;
    wxString where;
    for (const wxString& condition : conditions)
        where << (where.IsEmpty() ? "(" : " OR (") << condition << ")";
    return m_db.ExecuteScalar("SELECT EXISTS(SELECT 1 FROM " + table + " WHERE " + where + ")") !=
           0;
}

void DbModel::addCheckNote(const wxString& note) { m_checkNotes.Add(note); }

// One cache for invoices and one for every other document name. The totals are read again only
// when the file's change stamp differs from the one they were read at.
const kwIdValues& DbModel::checkedTotals(const char* document) {
    CheckedTotals& kept = wxString(document) == "faktura" ? m_checkedFaktury : m_checkedZavpoh;
    if (!(kept.stamp == m_db.changeStamp())) {
        kept.totals = kwReadIdValues(
            m_db, wxString::Format("SELECT id, coalesce(celkem,0) FROM %s", document).utf8_str());
        kept.stamp = m_db.changeStamp();
    }
    return kept.totals;
}

// Stores totals computed elsewhere under the current stamp, so checkedTotals reuses them until the
// file changes.
void DbModel::keepCheckedTotals(const char* document, kwIdValues totals) {
    CheckedTotals& kept = wxString(document) == "faktura" ? m_checkedFaktury : m_checkedZavpoh;
    kept.totals = std::move(totals);
    kept.stamp = m_db.changeStamp();
}

int DbModel::countRows(const wxString& table) {
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM %s", table));
}

// Each foreign key becomes "from|table|to|on_update|on_delete", so the keys of two tables can be
// compared as plain strings.
wxArrayString DbModel::tableKeys(const wxString& table) {
    wxArrayString keys;
    if (!modelActive()) return keys;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("PRAGMA foreign_key_list(%s)", table));
    while (rs.NextRow()) {
        keys.Add(rs.GetString("from") + "|" + rs.GetString("table") + "|" + rs.GetString("to") +
                 "|" + rs.GetString("on_update") + "|" + rs.GetString("on_delete"));
    }
    rs.Finalize();
    return keys;
}

// Compares only the sorted column names: the order and the types of the columns do not matter.
bool DbModel::hasSameColumns(const wxString& table, const wxString& other) {
    wxArrayString a = tableColumns(table);
    wxArrayString b = tableColumns(other);
    a.Sort();
    b.Sort();
    if (a.GetCount() != b.GetCount()) return false;
    for (size_t i = 0; i < a.GetCount(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Each missing column gets its own savepoint, so the ALTER and its backfill are committed together
// or not at all. The column still sets rebuild and counts as changed when its statements fail.
bool DbModel::addMissingColumns(const wxArrayString& columns, const AddedColumn* added,
                                size_t count, bool& rebuild) {
    bool changed = false;
    for (size_t i = 0; i < count; ++i) {
        const AddedColumn& c = added[i];
        if (hasString(columns, c.name)) continue;
        kwSavepoint savepoint(m_db);
        if (tryExecuteUpdate(c.alter) && (c.backfill.IsEmpty() || tryExecuteUpdate(c.backfill)))
            savepoint.commit();
        if (c.rebuild) rebuild = true;
        changed = true;
    }
    return changed;
}

// Drops the table and creates it again from its definition together with its seed rows. Nothing is
// copied back into it.
bool DbModel::recreateTable(const wxString& table, const char** definition) {
    // An empty table loses nothing by the drop.
    if (m_db.TableExists(table) && countRows(table) > 0) needCopyAside();
    // Either the table comes back whole with its seed rows, or the old one stays.
    kwSavepoint savepoint(m_db);
    if (!tryExecuteUpdate("DROP TABLE " + table) || !createDatabaseTable(definition, false))
        return false;
    savepoint.commit();
    return true;
}

// Copies the rows through a temporary table made from columnDefs, which must have exactly the
// table's column names. The nullFixes run first, and the table is then recreated from
// definition[0] alone, without seed rows.
bool DbModel::rebuildTable(const wxString& table, const char** definition,
                           const wxString& columnDefs,
                           std::initializer_list<const char*> nullFixes) {
    const wxString copy = table + "_t";
    kwSavepoint savepoint(m_db);
    bool ok = tryExecuteUpdate("CREATE TEMPORARY TABLE " + copy + " (" + columnDefs + ")");
    bool rebuilt = false;
    if (ok && hasSameColumns(table, copy)) {
        for (const char* fix : nullFixes)
            ok = ok && tryExecuteUpdate(fix);
        const int rows = countRows(table);
        // The copy's own column list names the source columns, so the values land in the copy's
        // order whatever order the old table had.
        ok = ok && tryExecuteUpdate("INSERT INTO " + copy + " SELECT " +
                                    wxJoin(tableColumns(copy), ',') + " FROM " + table);
        // Never drop the table unless its copy holds every row. A rebuild that gets this far
        // rewrites the table: the file is copied aside first; one that stops here is undone
        // and needs no copy.
        ok = ok && countRows(copy) == rows;
        if (ok) needCopyAside();
        ok = ok && tryExecuteUpdate("DROP TABLE " + table);
        ok = ok && tryExecuteUpdate(wxString::FromUTF8(definition[0]));
        ok = ok && tryExecuteUpdate("INSERT INTO " + table + " SELECT * FROM " + copy);
        // A second count check after the copy back: the rebuild counts as done only if no row was
        // lost in either direction.
        ok = ok && countRows(table) == rows;
        rebuilt = ok;
    }
    // The temporary copy is dropped only when every step so far succeeded.
    if (ok) tryExecuteUpdate("DROP TABLE " + copy);
    if (rebuilt) {
        savepoint.commit();
    } else {
        wxLogDebug(wxS("Tabulku %s se nepodařilo přestavět, zůstává beze změny"), table);
    }
    return rebuilt;
}

// Recreates the table from definition[0] and carries over the old rows. New columns that share a
// name with an old column are copied by name, a key column missing from the old table takes the
// old integer key, and the remaining new columns take the SQL expression in fills or, when fills
// has none, their default.
bool DbModel::remakeTable(const wxString& table, const char** definition,
                          const std::vector<std::pair<wxString, wxString>>& fills) {
    if (!modelActive()) return true;
    const int rows = countRows(table);
    if (rows == 0) return recreateTable(table, definition);
    needCopyAside();

    // The old table's columns, and the one that holds its rows' integer keys (the table's
    // row id under a name of its own), whatever it is called.
    wxArrayString old;
    wxString oldKey;
    int keyColumns = 0;
    {
        wxSQLite3ResultSet rs = m_db.ExecuteQuery("PRAGMA table_info(" + table + ")");
        while (rs.NextRow()) {
            old.Add(rs.GetString("name"));
            // A nonzero pk field marks a column that belongs to the primary key.
            if (rs.GetInt("pk") == 0) continue;
            ++keyColumns;
            if (rs.GetString("type").IsSameAs("INTEGER", false)) oldKey = rs.GetString("name");
        }
        rs.Finalize();
    }
    // A composite key or no key at all gives no single integer key to carry over, so a new key
    // column then fails the copy.
    if (keyColumns != 1) oldKey.clear();

    const wxString stary = table + "_stary";
    kwSavepoint savepoint(m_db);
    // Every old row must be in the temporary copy before the old table is dropped.
    bool ok = tryExecuteUpdate("CREATE TEMPORARY TABLE " + stary + " AS SELECT * FROM " + table) &&
              countRows("temp." + stary) == rows && tryExecuteUpdate("DROP TABLE " + table) &&
              tryExecuteUpdate(wxString::FromUTF8(definition[0]));
    wxString columns;
    wxString values;
    if (ok) {
        wxSQLite3ResultSet rs = m_db.ExecuteQuery("PRAGMA table_info(" + table + ")");
        while (ok && rs.NextRow()) {
            const wxString name = rs.GetString("name");
            wxString value;
            if (hasString(old, name)) {
                value = name;
            } else if (rs.GetInt("pk") != 0) {
                // Rows whose keys are lost cannot be told apart by what refers to them.
                if (oldKey.empty()) ok = false;
                value = quotedName(oldKey);
            } else {
                const auto fill = std::find_if(fills.begin(), fills.end(),
                                               [&](const auto& f) { return f.first == name; });
                // A column left out of the INSERT takes the default of the new definition.
                if (fill == fills.end()) continue;
                value = fill->second;
            }
            columns << (columns.empty() ? "" : ",") << name;
            values << (values.empty() ? "" : ",") << value;
        }
        rs.Finalize();
    }
    ok = ok &&
         tryExecuteUpdate("INSERT INTO " + table + " (" + columns + ") SELECT " + values +
                          " FROM temp." + stary) &&
         countRows(table) == rows && tryExecuteUpdate("DROP TABLE temp." + stary);
    if (!ok) {
        wxLogDebug(wxS("Tabulku %s nelze obnovit se všemi řádky, soubor zůstává beze změny"),
                   table);
        // Keeps a message for the user naming the database file; the savepoint is not committed.
        m_checkRefusal = wxString::Format(wxS("Soubor %s je poškozený a jeho opravou by se "
                                              "ztratily záznamy.\nSoubor zůstal beze změny."),
                                          databasePath());
        return false;
    }
    savepoint.commit();
    return true;
}

bool DbModel::createDatabase() {
    // Every table comes after the tables its foreign keys name.
    static const char** const tables[] = {
        sqlite_tb_version,      sqlite_tb_adresa,      sqlite_tb_kontakt,
        sqlite_tb_firma,        sqlite_tb_obdobi,      sqlite_tb_dphsazba,
        sqlite_tb_dphdruh,      sqlite_tb_mena,        sqlite_tb_kurz,
        sqlite_tb_pokladna,     sqlite_tb_banka,       sqlite_tb_bankovniustav,
        sqlite_tb_deniksloupec, sqlite_tb_predkontace, sqlite_tb_denik,
        sqlite_tb_rada,         sqlite_tb_fatyp,       sqlite_tb_fauhrada,
        sqlite_tb_faktura,      sqlite_tb_zavpoh,      sqlite_tb_sklad,
        sqlite_tb_zasoba,       sqlite_tb_fapolozka,   sqlite_tb_uhrada,
        sqlite_tb_odpiskupina,  sqlite_tb_majetek,     sqlite_tb_odpis,
        sqlite_tb_settings,     sqlite_tb_smtp,        sqlite_tb_odeslany,
        sqlite_tb_priznani,     sqlite_tb_ulozene,     sqlite_tb_inventura,
        sqlite_tb_ivpolozka,    sqlite_tb_pohybzasob,  sqlite_tb_ridic,
        sqlite_tb_phm,          sqlite_tb_cenaphm,     sqlite_tb_druhvozidla,
        sqlite_tb_nahradakm,    sqlite_tb_vozidlo,     sqlite_tb_jizda,
    };
    // One transaction: a new file holds the whole schema or nothing of it.
    kwSavepoint savepoint(m_db);
    bool ok = true;
    // Every table is attempted even after one fails, but the indexes are made only when all the
    // tables were created.
    for (const char** table : tables)
        ok = createDatabaseTable(table, false) && ok;
    if (!ok || !createIndexes()) return false;
    savepoint.commit();
    return true;
}
