// A number per record id: a table over the ids while they are dense, as ids from the
// database are, and a map for the ids far beyond the others.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <unordered_map>
#include <vector>

class kwIdKeys {
public:
    // What get answers for an id that was never set.
    explicit kwIdKeys(int absent = INT_MIN) : m_absent(absent) {}

    // Keys asked for only by the records given: an id above theirs is not kept, and the table
    // covers their ids from the start when they are dense.
    template <typename Array>
    kwIdKeys(int absent, const Array& records) : m_absent(absent), m_last(-1) {
        for (size_t i = 0; i < records.GetCount(); ++i)
            m_last = std::max(m_last, records[i].id());
        m_count = records.GetCount();
        if (m_last >= 0 && static_cast<size_t>(m_last) <= limit())
            m_table.assign(static_cast<size_t>(m_last) + 1, m_absent);
    }

    void clear() {
        m_table.clear();
        m_map.clear();
        m_count = 0;
    }

    void set(int id, int key) {
        if (m_last != INT_MAX && id > m_last) return;
        ++m_count;
        if (id >= 0 && static_cast<size_t>(id) < limit()) {
            if (static_cast<size_t>(id) >= m_table.size()) m_table.resize(id + 1, m_absent);
            m_table[id] = key;
        } else {
            m_map[id] = key;
        }
    }

    int get(int id) const {
        if (id >= 0 && static_cast<size_t>(id) < m_table.size()) {
            // An id set while the table was shorter went to the map.
            if (m_table[id] != m_absent || m_map.empty()) return m_table[id];
        }
        const auto found = m_map.find(id);
        return found == m_map.end() ? m_absent : found->second;
    }

    int absent() const { return m_absent; }

private:
    size_t limit() const { return 4 * m_count + 1024; }

    int m_absent;
    int m_last = INT_MAX; // the largest id kept
    size_t m_count = 0;
    std::vector<int> m_table;
    std::unordered_map<int, int> m_map;
};
