// DbModel: number series. Each series hands out document numbers made of its
// prefix, zeros up to the series' length and its next number. The table has
// no year: the next numbers are recomputed from the current year's documents
// whenever the year changes.
#include "model/DbModel.h"

#include "model/kwSavepoint.h"

#include <wx/log.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

Rada readRada(wxSQLite3ResultSet& rs) {
    return Rada(rs.GetString("id", wxEmptyString), rs.GetString("popis", wxEmptyString),
                rs.GetString("prefix", wxEmptyString), rs.GetInt("znaku", 0),
                rs.GetInt("cislo", 0));
}

// strtol's reading (leading blanks and a sign accepted, stops at the first
// non-digit); false when no digit was read or the value does not fit a long.
bool readLong(const wxString& text, long& value) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const char* start = utf8.data();
    char* end = nullptr;
    errno = 0;
    value = std::strtol(start, &end, 10);
    return end != start && errno != ERANGE;
}

// The year-bound series by the table that holds their documents, in the order
// the recomputation runs; ZB and MA number items that have no year.
struct RadaTable {
    const char* table;
    std::vector<const char*> rady;
};

const RadaTable RADY_BY_TABLE[] = {
    {"denik", {"PP", "PV", "BP", "BV"}},
    {"faktura", {"FV", "FP", "ZFV", "ZFP"}},
    {"zavpoh", {"PO", "ZA"}},
    {"pohybzasob", {"PR", "VY"}},
    {"inventura", {"IV"}},
};

} // namespace

kwRadaArray DbModel::rady() {
    kwRadaArray rady;
    if (!modelActive()) return rady;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM rada");
    while (rs.NextRow())
        rady.Add(readRada(rs));
    rs.Finalize();
    return rady;
}

bool DbModel::hasRada(const wxString& id) {
    if (!modelActive()) return false;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT count(*) FROM rada WHERE id=?");
    st.Bind(1, id);
    return st.ExecuteScalar() != 0;
}

Rada DbModel::getRada(const wxString& id) {
    if (!modelActive()) return Rada();
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT * FROM rada WHERE id=?");
    st.Bind(1, id);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    const Rada rada = rs.NextRow() ? readRada(rs) : Rada();
    rs.Finalize();
    return rada;
}

int DbModel::getRadaCislo(const wxString& id) {
    if (!hasRada(id)) return 0;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT cislo FROM rada WHERE id=?");
    st.Bind(1, id);
    return st.ExecuteScalar();
}

wxString DbModel::getCisloDokladu(const wxString& id) {
    if (!hasRada(id)) return wxEmptyString;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT prefix,cislo,znaku FROM rada WHERE id=?");
    st.Bind(1, id);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    wxString cislo;
    if (rs.NextRow()) {
        const wxString prefix = rs.GetString("prefix", wxEmptyString);
        const wxString number = rs.GetAsString("cislo");
        const int zeros = rs.GetInt("znaku", 0) - int(prefix.length()) - int(number.length());
        cislo = prefix + wxString('0', zeros > 0 ? zeros : 0) + number;
    }
    rs.Finalize();
    return cislo;
}

bool DbModel::increaseRadaCislo(const wxString& id) {
    if (!hasRada(id)) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement("UPDATE rada SET cislo=cislo+1 WHERE id=?");
        st.Bind(1, id);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v increaseRadaCislo: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::writeWithRada(const wxString& rada, const std::function<bool()>& write) {
    if (!modelActive()) return false;
    try {
        kwSavepoint savepoint(m_db);
        if (!write()) return false;
        if (hasRada(rada) && !increaseRadaCislo(rada)) return false;
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v writeWithRada: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editRada(const Rada& rada) {
    if (!hasRada(rada.id())) return false;
    try {
        wxSQLite3Statement st =
            m_db.PrepareStatement("UPDATE rada SET popis=?,prefix=?,znaku=?,cislo=? WHERE id=?");
        st.Bind(1, rada.popis());
        st.Bind(2, rada.prefix());
        st.Bind(3, rada.znaku());
        st.Bind(4, rada.cislo());
        st.Bind(5, rada.id());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editRada: %s", e.GetMessage());
        return false;
    }
    return true;
}

long DbModel::getCisloZDokladu(const wxString& cislo, int prefixLength, int nextNumber) {
    long value = 0;
    const wxString rest = prefixLength < 0 ? cislo : cislo.Mid(size_t(prefixLength));
    // Text without a number reads as 0, as strtol reads it; a number too large to hold
    // must not push the series past every number there is.
    if (!readLong(rest, value)) {
        if (errno == ERANGE) return nextNumber;
        value = 0;
    }
    if (value >= LONG_MAX || value + 1 <= nextNumber) return nextNumber;
    return value + 1;
}

bool DbModel::setDefaultRadaCislo() {
    if (!modelActive()) return false;
    try {
        // The stored prefix, not the series id, is what the documents were numbered with:
        // after the user changed a prefix, the id would miss the new numbers and hand them
        // out a second time.
        std::map<wxString, wxString> prefixes;
        wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT id,prefix FROM rada");
        while (rs.NextRow())
            prefixes[rs.GetString("id", wxEmptyString)] = rs.GetString("prefix", wxEmptyString);
        rs.Finalize();

        std::vector<std::pair<const char*, int>> next;
        for (const RadaTable& group : RADY_BY_TABLE) {
            std::vector<size_t> series;
            for (const char* id : group.rady) {
                if (prefixes.count(id) == 0) continue;
                series.push_back(next.size());
                next.emplace_back(id, 1);
            }
            wxSQLite3ResultSet docs = m_db.ExecuteQuery(wxString::Format(
                "SELECT cislo FROM %s WHERE obdobirok=%d", group.table, currentRok()));
            while (docs.NextRow()) {
                const wxString cislo = docs.GetString("cislo", wxEmptyString);
                // One number belongs to one series: the one with the longest prefix that is
                // followed by a digit (prefixes F and F2 would otherwise both claim F20001).
                int best = -1;
                size_t bestLength = 0;
                for (size_t i : series) {
                    const wxString& prefix = prefixes[next[i].first];
                    const size_t length = prefix.length();
                    if (!cislo.StartsWith(prefix) || cislo.length() <= length) continue;
                    const wxUniChar first = cislo[length];
                    if (first < '0' || first > '9') continue;
                    if (best < 0 || length > bestLength) {
                        best = int(i);
                        bestLength = length;
                    }
                }
                if (best < 0) continue;
                long value = 0;
                if (!readLong(cislo.Mid(bestLength), value) || value >= INT_MAX) continue;
                if (value + 1 > next[size_t(best)].second)
                    next[size_t(best)].second = int(value + 1);
            }
            docs.Finalize();
        }

        kwSavepoint savepoint(m_db);
        wxSQLite3Statement st = m_db.PrepareStatement("UPDATE rada SET cislo=? WHERE id=?");
        for (const auto& rada : next) {
            st.Bind(1, rada.second);
            st.Bind(2, wxString(rada.first));
            st.ExecuteUpdate();
            st.Reset();
        }
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v setDefaulRadaCislo: %s", e.GetMessage());
        return false;
    }
    return true;
}
