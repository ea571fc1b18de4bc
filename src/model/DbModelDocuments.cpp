// DbModel: invoices, receivables and liabilities with their lines and
// payments, invoice types and payment methods, VAT rates and VAT kinds, and
// the document sets that the VAT filings are built from.
#include "model/DbModel.h"

#include "kwClock.h"

namespace {

// A stored "%Y-%m-%d" date; NULL or unreadable text gives the invalid date.
wxDateTime sqlDate(wxSQLite3ResultSet& rs, int column) {
    wxDateTime date;
    const wxString text = rs.GetString(column, wxEmptyString);
    wxString::const_iterator end;
    if (text.IsEmpty() || !date.ParseFormat(text, "%Y-%m-%d", &end)) return wxDateTime();
    return date;
}

// The VAT date of a document read as platce, side flag, vystaveni, duzp, dppd:
// a VAT payer's document falls into the period of its duzp on the output side
// (issued invoices, receivables) and of its dppd on the input side; any other
// document into that of its issue date.
wxDateTime vatDate(wxSQLite3ResultSet& rs, bool outputSide) {
    if (rs.GetInt(0) == 0) return sqlDate(rs, 2);
    return sqlDate(rs, outputSide ? 3 : 4);
}

} // namespace

bool DbModel::hasFaktura(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM faktura WHERE id=%d", id)) !=
           0;
}

bool DbModel::hasZavPoh(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM zavpoh WHERE id=%d", id)) != 0;
}

wxDateTime DbModel::getFakturaDuzp(int id) {
    if (!modelActive()) return kwClock::today();
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        wxString::Format("SELECT platce,vydana,vystaveni,duzp,dppd FROM faktura WHERE id=%d", id));
    const wxDateTime date = rs.NextRow() ? vatDate(rs, rs.GetInt(1) != 0) : kwClock::today();
    rs.Finalize();
    return date;
}

wxDateTime DbModel::getZavPohDuzp(int id) {
    if (!modelActive()) return kwClock::today();
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        wxString::Format("SELECT platce,zavazek,vystaveni,duzp,dppd FROM zavpoh WHERE id=%d", id));
    const wxDateTime date = rs.NextRow() ? vatDate(rs, rs.GetInt(1) == 0) : kwClock::today();
    rs.Finalize();
    return date;
}

int DbModel::getDphSazbaValue(int id) {
    if (!modelActive()) return 0;
    return m_db.ExecuteScalar(wxString::Format("SELECT sazba FROM dphsazba WHERE id=%d", id));
}

DphSazba DbModel::getDphSazba(int id) {
    if (!modelActive()) return DphSazba();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM dphsazba WHERE id=%d", id));
    DphSazba sazba;
    if (rs.NextRow())
        sazba = DphSazba(rs.GetInt("id", -1), rs.GetInt("sazba", 0), rs.GetInt("rok", 0),
                         rs.GetInt("zakladni", 0) != 0);
    rs.Finalize();
    return sazba;
}
