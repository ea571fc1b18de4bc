#include "model/kwSqliteConnection.h"

#include <sqlite3.h>

namespace {
int countStatement(unsigned, void* counter, void*, void*) {
    ++*static_cast<unsigned long*>(counter);
    return 0;
}
} // namespace

void kwSqliteConnection::countStatements(unsigned long* counter) {
    if (!IsOpen()) return;
    sqlite3* db = static_cast<sqlite3*>(GetDatabaseHandle());
    if (counter)
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, countStatement, counter);
    else
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
}
