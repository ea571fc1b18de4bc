// DbModel: exchange rates. Daily rates and uniform yearly rates share the table
// kurz; jednotny tells them apart, and a uniform rate is dated 31 December of
// its year.
#include "model/DbModel.h"

#include <wx/log.h>

namespace {

// The one date format for reading and for SQLite's date(). Year-month-day text compares in date
// order, which the <= and BETWEEN conditions below depend on.
const char* const DATE_FORMAT = "%Y-%m-%d";

// A stored "%Y-%m-%d" date; NULL or unreadable text gives the invalid date.
wxDateTime readDatum(wxSQLite3ResultSet& rs) {
    wxDateTime date;
    const wxString text = rs.GetString("datum", wxEmptyString);
    // The parse must end at the text's end, so text such as "2020-01-05x" is refused even though
    // its start is a valid date.
    wxString::const_iterator end;
    if (text.IsEmpty() || !date.ParseFormat(text, DATE_FORMAT, &end) || end != text.end())
        return wxDateTime();
    return date;
}

Kurz readKurz(wxSQLite3ResultSet& rs) {
    // Missing or NULL columns fall back to 0 or empty text. Any nonzero jednotny reads as a
    // uniform rate.
    return Kurz(rs.GetInt("id", 0), readDatum(rs), rs.GetDouble("hodnota", 0.0),
                rs.GetString("kod", wxEmptyString), rs.GetInt("jednotny", 0) != 0);
}

wxString isoDate(const wxDateTime& date) {
    return date.IsValid() ? date.Format(DATE_FORMAT) : wxString();
}

} // namespace

bool DbModel::addKurz(const Kurz& kurz) {
    // An id already held by a daily rate is refused before the insert. If the insert throws, the
    // error is logged and the call returns false.
    if (!modelActive() || hasKurz(kurz.id())) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO kurz(id,datum,hodnota,kod,jednotny) VALUES(?,?,?,?,?)");
        st.Bind(1, kurz.id());
        st.BindDate(2, kurz.datum());
        st.Bind(3, kurz.hodnota());
        st.Bind(4, kurz.kod());
        st.Bind(5, kurz.jednotny() ? 1 : 0);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addKurz: %s", e.GetMessage());
        return false;
    }
    return true;
}

// Counts only daily rates, so an id held by a uniform rate gives false here.
bool DbModel::hasKurz(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(
               wxString::Format("SELECT count(*) FROM kurz WHERE id=%d AND jednotny=0", id)) != 0;
}

// Unlike hasKurz(int), this reads the row whatever its kind.
Kurz DbModel::getKurz(int id) {
    if (!modelActive()) return Kurz();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM kurz WHERE id=%d", id));
    const Kurz kurz = rs.NextRow() ? readKurz(rs) : Kurz();
    rs.Finalize();
    return kurz;
}

Kurz DbModel::getKurz(const wxString& kod, const wxDateTime& datum) {
    // The crown is the base currency: its rate needs neither a database nor a row.
    if (kod == "CZK") return Kurz(0, wxDateTime(1, wxDateTime::Jan, 2005), 1.0, kod, false);
    if (!modelActive()) return Kurz();
    // Gives the newest daily rate dated on or before datum, so a day without its own rate takes
    // the last earlier one. For example, with rates on the 3rd and the 6th, asking for the 5th
    // gives the 3rd. An invalid datum binds empty text, and date('') is NULL, so no row matches
    // and the default Kurz is returned.
    wxSQLite3Statement st =
        m_db.PrepareStatement("SELECT * FROM kurz WHERE kod=? AND jednotny=0 AND "
                              "datum <= date(?) ORDER BY datum DESC");
    st.Bind(1, kod);
    st.Bind(2, isoDate(datum));
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    const Kurz kurz = rs.NextRow() ? readKurz(rs) : Kurz();
    rs.Finalize();
    return kurz;
}

bool DbModel::hasKurz(const wxString& kod) {
    if (!modelActive()) return false;
    wxSQLite3Statement st =
        m_db.PrepareStatement("SELECT count(*) FROM kurz WHERE kod=? AND jednotny=0");
    st.Bind(1, kod);
    return st.ExecuteScalar() != 0;
}

bool DbModel::hasKurz(const wxString& kod, const wxDateTime& datum) {
    if (!modelActive()) return false;
    // Needs the exact day, unlike getKurz, which also accepts earlier days.
    wxSQLite3Statement st = m_db.PrepareStatement(
        "SELECT count(*) FROM kurz WHERE kod=? AND datum = date(?) AND jednotny=0");
    st.Bind(1, kod);
    st.Bind(2, isoDate(datum));
    return st.ExecuteScalar() != 0;
}

bool DbModel::hasJednotnyKurz(int rok, const wxString& kod) {
    if (!modelActive()) return false;
    // A uniform rate counts whatever day of the year it is dated. Only rok goes into the SQL text,
    // as a number; kod is bound.
    wxSQLite3Statement st = m_db.PrepareStatement(
        wxString::Format("SELECT count(*) FROM kurz WHERE kod=? AND jednotny=1 AND "
                         "datum BETWEEN '%d-01-01' AND '%d-12-31'",
                         rok, rok));
    st.Bind(1, kod);
    return st.ExecuteScalar() != 0;
}

double DbModel::getJednotnyKurz(const wxString& kod, int rok) {
    if (!modelActive()) return 1.0;
    wxSQLite3Statement st = m_db.PrepareStatement(
        wxString::Format("SELECT hodnota FROM kurz WHERE kod=? AND jednotny=1 AND "
                         "datum BETWEEN '%d-01-01' AND '%d-12-31'",
                         rok, rok));
    st.Bind(1, kod);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    // Both an inactive model and a year without a uniform rate give 1.0, so a missing rate looks
    // like a rate of exactly 1.
    const double hodnota = rs.NextRow() ? rs.GetDouble(0, 1.0) : 1.0;
    rs.Finalize();
    return hodnota;
}
