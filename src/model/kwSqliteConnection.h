// The firm database's connection: the wrapper's, plus what the wrapper does not
// offer of SQLite itself.
#pragma once

#include <wx/wxsqlite3.h>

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

    Stamp changeStamp();
    // Whether a transaction or savepoint is open, whose writes could still be undone.
    bool inTransaction();

private:
    unsigned long long m_openings = 0;
};
