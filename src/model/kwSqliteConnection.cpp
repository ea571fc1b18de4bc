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

kwSqliteRows::kwSqliteRows(kwSqliteConnection& db, const char* sql) : m_db(db.GetDatabaseHandle()) {
    sqlite3* handle = static_cast<sqlite3*>(m_db);
    if (!handle) throw wxSQLite3Exception(SQLITE_MISUSE, "database not open");
    if (sqlite3_prepare_v2(handle, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
        const int code = sqlite3_errcode(handle);
        const wxString message = wxString::FromUTF8(sqlite3_errmsg(handle));
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        throw wxSQLite3Exception(code, message);
    }
}

kwSqliteRows::~kwSqliteRows() { sqlite3_finalize(m_statement); }

bool kwSqliteRows::next() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3* handle = static_cast<sqlite3*>(m_db);
    throw wxSQLite3Exception(sqlite3_extended_errcode(handle),
                             wxString::FromUTF8(sqlite3_errmsg(handle)));
}

int kwSqliteRows::type(int column) const { return sqlite3_column_type(m_statement, column); }

bool kwSqliteRows::isNull(int column) const { return type(column) == SQLITE_NULL; }

long long kwSqliteRows::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double kwSqliteRows::real(int column) const { return sqlite3_column_double(m_statement, column); }

std::string_view kwSqliteRows::text(int column) const {
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text),
            static_cast<size_t>(sqlite3_column_bytes(m_statement, column))};
}
