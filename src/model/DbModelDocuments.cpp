// DbModel: what invoices and receivables/liabilities share: whether one
// exists, the date that places it into a VAT period, the VAT rates, and the
// payment method and pre-posting that a new document's first row can name.
#include "model/DbModel.h"

#include "kwClock.h"
#include "model/kwSqlDate.h"

namespace {

// The VAT date of a document read as platce, side flag, vystaveni, duzp, dppd:
// a VAT payer's document falls into the period of its duzp on the output side
// (issued invoices, receivables) and of its dppd on the input side; any other
// document into that of its issue date.
wxDateTime vatDate(wxSQLite3ResultSet& rs, bool outputSide) {
    if (rs.GetInt(0) == 0) return kwSqlDate(rs, 2);
    return kwSqlDate(rs, outputSide ? 3 : 4);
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

int DbModel::existingFauhradaId() {
    if (!modelActive()) return -1;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT id FROM fauhrada ORDER BY id<>1, id LIMIT 1");
    const int id = rs.NextRow() ? rs.GetInt(0) : -1;
    rs.Finalize();
    return id;
}

int DbModel::existingPredkontaceId(bool prijem) {
    if (!modelActive()) return -1;
    // A NULL direction counts as an expense, as everywhere else prijem is read.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT id FROM predkontace ORDER BY (coalesce(prijem,0)<>0)<>%d, id<>1, id LIMIT 1",
        prijem ? 1 : 0));
    const int id = rs.NextRow() ? rs.GetInt(0) : -1;
    rs.Finalize();
    return id;
}
