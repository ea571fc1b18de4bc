#include "model/kwSqliteConnection.h"

#include <sqlite3.h>

namespace {
int countStatement(unsigned, void* counter, void*, void*) {
    ++*static_cast<unsigned long*>(counter);
    return 0;
}
} // namespace

void kwSqliteConnection::Open(const wxString& fileName, const wxString& key, int flags) {
    // A new opening is a change of its own: SQLite's count of changes starts again.
    ++m_openings;
    wxSQLite3Database::Open(fileName, key, flags);
}

void kwSqliteConnection::countStatements(unsigned long* counter) {
    if (!IsOpen()) return;
    sqlite3* db = static_cast<sqlite3*>(GetDatabaseHandle());
    if (counter)
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, countStatement, counter);
    else
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
}

kwSqliteConnection::Stamp kwSqliteConnection::changeStamp() {
    Stamp stamp;
    stamp.openings = m_openings;
    // Every row inserted, changed or deleted, by triggers and foreign-key actions too.
    if (IsOpen())
        stamp.changes = sqlite3_total_changes64(static_cast<sqlite3*>(GetDatabaseHandle()));
    return stamp;
}

bool kwSqliteConnection::inTransaction() {
    return IsOpen() && sqlite3_get_autocommit(static_cast<sqlite3*>(GetDatabaseHandle())) == 0;
}
