// The firm database's connection: the wrapper's, plus what the wrapper does not
// offer of SQLite itself.
#pragma once

#include <wx/wxsqlite3.h>

class kwSqliteConnection : public wxSQLite3Database {
public:
    // Counts each statement the open connection starts into *counter, until called with
    // nullptr or the connection closes.
    void countStatements(unsigned long* counter);
};
