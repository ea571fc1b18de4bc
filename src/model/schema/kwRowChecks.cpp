/*
 * Builds tables of values by record id from query rows, and judges one column of a row the way the
 * checks' SQL conditions would judge it. fromRows chooses how much of the id range goes into the
 * vector from the largest id, and every other id goes into the map. kwReadIdValues and
 * kwParentKeys feed it rows from a query. kwParentKeys gives nothing whenever SQL would answer
 * otherwise than a look-up among integers. The kwRowCheck functions switch on the column's storage
 * class, so NULL, numbers and text each get SQL's answer.
 */
#include "model/schema/kwRowChecks.h"

#include <sqlite3.h>

#include <wx/string.h>

#include <algorithm>

kwIdValues kwIdValues::fromRows(const std::vector<std::pair<long long, double>>& rows) {
    // Starting at 0 means rows holding only ids of 0 or below leave the vector empty, and every id
    // goes to the map.
    long long highest = 0;
    for (const auto& row : rows)
        highest = std::max(highest, row.first);
    // Dense unless the ids leave more gaps than rows.
    const size_t dense =
        static_cast<unsigned long long>(highest) <= 2 * rows.size() + 1024 ? highest : 0;
    // Example: 3 rows with a highest id of 2000 give 2000 > 6 + 1024, so dense is 0 and all three
    // ids go to the map. A highest id of 900 would give a vector for ids 1..900.
    kwIdValues values(dense);
    // A duplicate id keeps the value of its last row.
    for (const auto& row : rows)
        values[row.first] = row.second;
    return values;
}

kwIdValues kwReadIdValues(kwSqliteConnection& db, const char* sql) {
    std::vector<std::pair<long long, double>> rows;
    kwSqliteRows rs(db, sql);
    while (rs.next())
        rows.emplace_back(rs.integer(0), rs.real(1));
    return kwIdValues::fromRows(rows);
}

std::optional<kwIdValues> kwParentKeys(kwSqliteConnection& db, const char* parent,
                                       const char* column) {
    // A missing table gives nothing before any query runs.
    if (!db.TableExists(parent)) return std::nullopt;
    std::vector<std::pair<long long, double>> keys;
    try {
        // Unquoted, a missing column is an error rather than a text.
        kwSqliteRows rs(db, wxString::Format("SELECT %s FROM %s", column, parent).utf8_str());
        while (rs.next()) {
            // A NULL, real or text key ends the look-up, so the caller leaves the judging to SQL.
            if (rs.type(0) != SQLITE_INTEGER) return std::nullopt;
            keys.emplace_back(rs.integer(0), 0.0);
        }
    } catch (wxSQLite3Exception&) {
        return std::nullopt;
    }
    return kwIdValues::fromRows(keys);
}

namespace kwRowCheck {

bool isSet(const kwSqliteRows& rs, int column) {
    switch (rs.type(column)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        return rs.integer(column) != 0;
    case SQLITE_FLOAT:
        return rs.real(column) != 0.0;
    default:
        // A text or blob is never equal to 0, so it counts as set.
        return true;
    }
}

bool notPositive(const kwSqliteRows& rs, int column) {
    switch (rs.type(column)) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
        return rs.integer(column) <= 0;
    case SQLITE_FLOAT:
        return rs.real(column) <= 0.0;
    default:
        // A text or blob sorts above every number, so it is never at or below 0.
        return false;
    }
}

bool isNot(const kwSqliteRows& rs, int column, long long value) {
    switch (rs.type(column)) {
    case SQLITE_INTEGER:
        return rs.integer(column) != value;
    case SQLITE_FLOAT:
        // A real such as 3.0 equals the integer 3.
        return rs.real(column) != static_cast<double>(value);
    default:
        // NULL, text and blob never equal an integer.
        return true;
    }
}

} // namespace kwRowCheck
