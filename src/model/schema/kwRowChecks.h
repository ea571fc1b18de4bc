// What the open's table checks share: values by id read once, the keys of a parent
// table, and each row's values judged in C++ as the checks' SQL conditions judge them,
// so that a sound file is read once per table and never looked up row by row.
#pragma once

#include "model/kwSqliteConnection.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// Amounts (or mere presence) by record id. The ids of a table run mostly from 1 without
// many gaps, so they index a vector; an id far from that range (or below 1) goes to a map.
class kwIdValues {
public:
    // Room for ids 1..dense in the vector.
    explicit kwIdValues(size_t dense = 0) : m_values(dense + 1, 0.0), m_present(dense + 1, 0) {}
    // The values of the rows given (id, value), the vector sized by their ids unless
    // the ids leave more gaps than rows.
    static kwIdValues fromRows(const std::vector<std::pair<long long, double>>& rows);

    bool count(long long id) const { return find(id) != nullptr; }
    const double* find(long long id) const {
        if (inVector(id)) return m_present[id] ? &m_values[id] : nullptr;
        const auto found = m_others.find(id);
        return found == m_others.end() ? nullptr : &found->second;
    }
    // The amount of the id, 0 when it had none.
    double& operator[](long long id) {
        if (!inVector(id)) return m_others[id];
        m_present[id] = 1;
        return m_values[id];
    }
    size_t denseRoom() const { return m_values.size() - 1; }
    template <typename Visit> void forEach(Visit visit) const {
        for (size_t id = 1; id < m_values.size(); ++id)
            if (m_present[id]) visit(static_cast<long long>(id), m_values[id]);
        for (const auto& other : m_others)
            visit(other.first, other.second);
    }

private:
    bool inVector(long long id) const {
        return id >= 1 && static_cast<unsigned long long>(id) < m_values.size();
    }

    std::vector<double> m_values;
    std::vector<char> m_present;
    std::unordered_map<long long, double> m_others;
};

// Values by id from a query of two columns, the id (read as an integer) and its value.
kwIdValues kwReadIdValues(kwSqliteConnection& db, const char* sql);

// The keys of parent.column when every one of them is a plain integer, as the keys of
// the parents the checks name are. Nothing when the table or column is missing or a
// key is of another kind (NULL, a real, a text): SQL's NOT IN then answers otherwise
// than a look-up among integers, so the caller leaves the judging to SQL.
std::optional<kwIdValues> kwParentKeys(kwSqliteConnection& db, const char* parent,
                                       const char* column);

// One row's values judged as the checks' SQL conditions judge them.
namespace kwRowCheck {
// "coalesce(x,0)<>0": not NULL and no number equal to 0 (a text or blob always differs
// from 0); "coalesce(x,0)=0" is its negation.
bool isSet(const kwSqliteRows& rs, int column);
// "coalesce(x,0)<=0": NULL or a number not above 0 (a text or blob sorts above numbers).
bool notPositive(const kwSqliteRows& rs, int column);
// pointsNowhere: the value read as CAST(coalesce(x,0) AS INTEGER) reads it (NULL as 0,
// a real cut to its integer part, a text by its leading number) is no key of the parent.
inline bool namesNoKey(const kwSqliteRows& rs, int column, const kwIdValues& keys) {
    return !keys.count(rs.integer(column));
}
// "x IS NOT value" for an integer value: only a number equal to it is the same.
bool isNot(const kwSqliteRows& rs, int column, long long value);
} // namespace kwRowCheck
