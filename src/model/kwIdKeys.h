// A number per record id: a table over the ids while they are dense, as ids from the
// database are, and a map for ids far beyond the others.
#pragma once

#include <climits>
#include <cstddef>
#include <unordered_map>
#include <vector>

class kwIdKeys {
public:
    // What get answers for an id that was never set.
    explicit kwIdKeys(int absent = INT_MIN) : m_absent(absent) {}

    void clear() {
        m_table.clear();
        m_map.clear();
        m_count = 0;
    }

    void set(int id, int key) {
        ++m_count;
        const size_t limit = 4 * m_count + 1024;
        if (id >= 0 && static_cast<size_t>(id) < limit) {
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
    int m_absent;
    size_t m_count = 0;
    std::vector<int> m_table;
    std::unordered_map<int, int> m_map;
};
