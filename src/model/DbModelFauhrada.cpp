// DbModel: the invoice types, which the schema fixes, and the payment methods
// that the user keeps.
#include "model/DbModel.h"

#include <wx/log.h>

namespace {

FaUhrada readFaUhrada(wxSQLite3ResultSet& rs) {
    return FaUhrada(rs.GetInt("id", 0), rs.GetString("uhrada", wxEmptyString),
                    rs.GetInt("pokladnou", 0) != 0);
}

FaUhrada readOneFaUhrada(wxSQLite3Database& db, const wxString& sql) {
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    // Only the first row counts. An empty result gives a default-constructed FaUhrada, which
    // getFaUhrada and getLastFaUhrada pass on for an unknown id or an empty table.
    const FaUhrada uhrada = rs.NextRow() ? readFaUhrada(rs) : FaUhrada();
    rs.Finalize();
    return uhrada;
}

} // namespace

FaTyp DbModel::itemFaTyp(unsigned long n) {
    if (!modelActive()) return FaTyp();
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM fatyp ORDER BY id");
    FaTyp typ;
    // Steps through the rows in id order, counting from zero, so n=2 yields the third type. An n
    // past the last row leaves typ default-constructed.
    for (unsigned long i = 0; rs.NextRow(); ++i) {
        if (i == n) {
            typ = FaTyp(rs.GetInt("id", 0), rs.GetString("typ", wxEmptyString));
            break;
        }
    }
    rs.Finalize();
    return typ;
}

wxArrayString DbModel::getFaTypyAsStrings() {
    wxArrayString typy;
    if (!modelActive()) return typy;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT typ FROM fatyp ORDER BY id");
    while (rs.NextRow())
        typy.Add(rs.GetString(0, wxEmptyString));
    rs.Finalize();
    return typy;
}

kwFaUhradaArray DbModel::fauhrady() {
    kwFaUhradaArray rows;
    if (!modelActive()) return rows;
    // There is no ORDER BY, so the rows come in whatever order SQLite returns them.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM fauhrada");
    while (rs.NextRow())
        rows.Add(readFaUhrada(rs));
    rs.Finalize();
    return rows;
}

bool DbModel::addFaUhrada(const FaUhrada& uhrada) {
    if (!modelActive()) return false;
    try {
        // A duplicate id is refused before the insert, so the call returns false without touching
        // the table.
        if (hasFaUhrada(uhrada.id())) return false;
        wxSQLite3Statement st =
            m_db.PrepareStatement("INSERT INTO fauhrada(id,uhrada,pokladnou) VALUES(?,?,?)");
        st.Bind(1, uhrada.id());
        st.Bind(2, uhrada.uhrada());
        // The flag is stored as 1 or 0, which matches the nonzero test in readFaUhrada.
        st.Bind(3, uhrada.pokladnou() ? 1 : 0);
        st.ExecuteUpdate();
        return true;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addFaUhrada: %s", e.GetMessage());
        return false;
    }
}

bool DbModel::hasFaUhrada(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM fauhrada WHERE id=%d", id)) !=
           0;
}

bool DbModel::hasFaUhrada(const wxString& uhrada) {
    if (!modelActive()) return false;
    // This lookup has no try block, so a database error propagates to the caller instead of
    // turning into false.
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT count(*) FROM fauhrada WHERE uhrada=?");
    st.Bind(1, uhrada);
    return st.ExecuteScalar() != 0;
}

FaUhrada DbModel::getFaUhrada(int id) {
    if (!modelActive()) return FaUhrada();
    return readOneFaUhrada(m_db, wxString::Format("SELECT * FROM fauhrada WHERE id=%d", id));
}

FaUhrada DbModel::getLastFaUhrada() {
    if (!modelActive()) return FaUhrada();
    return readOneFaUhrada(m_db, "SELECT * FROM fauhrada WHERE id=(SELECT max(id) FROM fauhrada)");
}

int DbModel::getFaUhradaByPopis(const wxString& uhrada) {
    if (!modelActive()) return -1;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT id FROM fauhrada WHERE uhrada=?");
    st.Bind(1, uhrada);
    return st.ExecuteScalar();
}

bool DbModel::faUhradaPokladnou(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT pokladnou FROM fauhrada WHERE id=%d", id)) !=
           0;
}

int DbModel::firstFaUhrada() {
    if (!modelActive()) return -1;
    // Without ORDER BY, the row that LIMIT 1 picks is up to SQLite.
    return m_db.ExecuteScalar("SELECT id FROM fauhrada LIMIT 1");
}

bool DbModel::isFauhradaUsed(int id) {
    if (!modelActive()) return false;
    // A method counts as used if any row in faktura or in zavpoh refers to it. The second count
    // runs only when the first one is zero.
    return m_db.ExecuteScalar(
               wxString::Format("SELECT count(*) FROM faktura WHERE uhradaid=%d", id)) != 0 ||
           m_db.ExecuteScalar(
               wxString::Format("SELECT count(*) FROM zavpoh WHERE uhradaid=%d", id)) != 0;
}

bool DbModel::deleteFauhrada(int id) {
    if (!modelActive()) return false;
    // Deletion is refused with a message to the user in two cases, checked in this order:
    // documents use the method, or it is the only method left.
    if (isFauhradaUsed(id)) {
        fireMsg(wxString::Format(wxS("Nelze smazat úhradu\n%s\nprotože je použita v dokladech"),
                                 getFaUhrada(id).uhrada()));
        return false;
    }
    if (m_db.ExecuteScalar("SELECT count(*) FROM fauhrada") == 1) {
        fireMsg(wxS("Nelze smazat poslední úhradu,\nv programu musí alespoň jedna existovat"));
        return false;
    }
    // Succeeds only when a row was actually removed. An id that is not in the table deletes
    // nothing and returns false.
    return executeChanges(wxString::Format("DELETE FROM fauhrada WHERE id=%d", id)) > 0;
}
