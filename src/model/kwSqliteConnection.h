// The firm database's connection: the wrapper's, plus what the wrapper does not
// offer of SQLite itself.
#pragma once

#include <wx/wxsqlite3.h>

#include <string_view>

class kwSqliteConnection : public wxSQLite3Database {
public:
    // What the rows of the file have been through on this connection. Two equal stamps, the
    // first taken outside any transaction, mean no row can have changed in between: each
    // row the connection writes (by triggers and foreign-key actions too) and each opening
    // makes the stamp differ.
    struct Stamp {
        unsigned long long openings = 0;
        long long changes = -1;
        bool operator==(const Stamp& other) const {
            return openings == other.openings && changes == other.changes;
        }
    };

    // The wrapper's Open, counted.
    void Open(const wxString& fileName, const wxString& key, int flags);

    // Counts each statement the open connection starts into *counter, until called with
    // nullptr or the connection closes.
    void countStatements(unsigned long* counter);

    // Copies the open database whole, as its connection reads it, into a new file at the path
    // (mode 0600) through SQLite's backup, which keeps the connection's lock: a copy of the
    // file's bytes would have to open the file a second time, and closing that would let the
    // lock go. The file appears under its name only once complete and never replaces one
    // already there; false when the copy could not be made, leaving nothing behind.
    bool copyTo(const wxString& path);

    Stamp changeStamp();
    // Whether a transaction or savepoint is open, whose writes could still be undone.
    bool inTransaction();

private:
    friend class kwSqliteRows;
    unsigned long long m_openings = 0;
};

typedef struct sqlite3_stmt sqlite3_stmt;

// The rows of one query read straight from SQLite, for the checks that read whole
// tables at every open: the wrapper's result set checks its statement and wraps
// each value on every call. Errors throw the wrapper's exception.
class kwSqliteRows {
public:
    kwSqliteRows(kwSqliteConnection& db, const char* sql);
    ~kwSqliteRows();
    kwSqliteRows(const kwSqliteRows&) = delete;
    kwSqliteRows& operator=(const kwSqliteRows&) = delete;

    // Moves to the next row; false past the last.
    bool next();
    // SQLite's storage class of the column's value (SQLITE_INTEGER, SQLITE_NULL, ...).
    int type(int column) const;
    bool isNull(int column) const;
    // The value as SQLite converts it (NULL as 0).
    long long integer(int column) const;
    double real(int column) const;
    // The value as text, as SQLite converts it (NULL as empty).
    std::string_view text(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
    void* m_db = nullptr;
};
