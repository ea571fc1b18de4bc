// The bare side of the measures: what SQLite alone does for the same rows. Each list the
// pages show has its bare query, returning the same rows and columns on the benches' firm
// (current year 2026); the open has its bare scan of the tables it reads.
#pragma once

#include <wx/wxsqlite3.h>

#include <cstddef>
#include <string>

namespace bench {

struct BareList {
    const char* name; // the model's list, as list_bench names it ("list denik", ...)
    const char* sql;
    const char* types; // each column's type: i(nt), d(ouble), s(tring)
};

// Every list, in list_bench's order; an entry with a null name ends it.
extern const BareList BARE_LISTS[];
// The bare query of the named list; the program ends when there is none.
const BareList& bareList(const std::string& name);

// Reads every row of the query, each column as its type; a sum of what was read.
double bareRead(wxSQLite3Database& db, const char* sql, const char* types);
// Reads every row of the query into memory, as a list keeps its rows: the numbers and the
// texts of each row in plain arrays, allocated by the call. The number of rows.
size_t bareLoad(wxSQLite3Database& db, const char* sql, const char* types);
// Reads the columns of every table the open reads; a sum of what was read.
double bareTablesScan(wxSQLite3Database& db);

} // namespace bench
