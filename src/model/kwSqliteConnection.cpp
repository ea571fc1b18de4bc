/*
 * Adds raw SQLite calls to the wrapper's connection. A counted Open and SQLite's total changes
 * make the change stamp, and a trace callback counts statements. copyTo snapshots the open
 * database through the backup API into an exclusively created hidden file, then links it into
 * place. kwSqliteRows steps a prepared statement directly and throws SQLite errors as the
 * wrapper's exception.
 */
#include "model/kwSqliteConnection.h"

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <random>
#include <string>

namespace {
// SQLite calls this at each statement start, passing the counter registered in countStatements.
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
    // Registering again replaces the earlier counter; mask 0 turns tracing off.
    if (counter)
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, countStatement, counter);
    else
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
}

bool kwSqliteConnection::copyTo(const wxString& path) {
    if (!IsOpen()) return false;
    // "/a/b.db" splits into folder "/a/" and name "b.db"; a path without a slash gives folder "",
    // the current directory.
    const std::string target(path.fn_str());
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
    // A hidden name of its own until the copy is whole, so that a copy cut short never
    // passes for one.
    std::random_device entropy;
    std::string temp;
    int fd = -1;
    // O_EXCL claims a name no other file holds. Only a name clash retries, any other error fails
    // at once, and after 100 clashes the copy is abandoned.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "." + name + "." + std::to_string(entropy());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    ::close(fd);

    sqlite3* copy = nullptr;
    // The empty file opens as an empty database, for the backup to fill.
    bool ok = sqlite3_open_v2(temp.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* backup =
            sqlite3_backup_init(copy, "main", static_cast<sqlite3*>(GetDatabaseHandle()), "main");
        // Step -1 copies every page in one pass. Finish still runs after a failed step to free the
        // backup, and its result also counts toward ok.
        ok = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = backup != nullptr && sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    ok = sqlite3_close(copy) == SQLITE_OK && ok;
    // link(2) gives the copy its name without ever taking the name of a file already there.
    ok = ok && ::link(temp.c_str(), target.c_str()) == 0;
    ::unlink(temp.c_str());
    ::unlink((temp + "-journal").c_str());
    // Syncing the folder makes the new name durable, not only the file's contents.
    if (ok) {
        const int dir =
            ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            fsync(dir);
            ::close(dir);
        }
    }
    return ok;
}

// A closed connection keeps changes at -1, which no open connection's count equals.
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
        // The error is read before finalizing, so the message is that of the failed prepare.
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

// The view points into SQLite's buffer and holds only until the next step, another conversion of
// the column, or the end of the rows.
std::string_view kwSqliteRows::text(int column) const {
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text),
            static_cast<size_t>(sqlite3_column_bytes(m_statement, column))};
}
