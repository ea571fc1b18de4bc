// DbModel: the lines of invoices and of receivables/liabilities, and the VAT
// that a line's price contains.
#include "model/DbModel.h"

#include "model/kwSavepoint.h"

#include <wx/log.h>

#include <cmath>

namespace {

FaPolozka readPolozka(wxSQLite3ResultSet& rs) {
    // Flags stored as integers become true when nonzero. Owner and stock ids that bindId stored as
    // NULL read back as 0.
    return FaPolozka(rs.GetInt("id", 0), rs.GetString("popis", wxEmptyString),
                     rs.GetString("mj", wxEmptyString), rs.GetDouble("pocet", 0.0),
                     rs.GetDouble("cenamj", 0.0), rs.GetInt("sazbaid", 0), rs.GetDouble("dph", 0.0),
                     rs.GetDouble("celkem", 0.0), rs.GetInt("bezdph", 0) != 0,
                     rs.GetInt("fakturaid", 0), rs.GetInt("zavpohid", 0), rs.GetInt("zasobaid", 0),
                     rs.GetInt("zaokrouhleni", 0) != 0);
}

// The caller supplies the whole query. Rows are kept in the order the query returns them.
kwFaPolozkaArray readPolozky(wxSQLite3Database& db, const wxString& sql) {
    kwFaPolozkaArray rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    while (rs.NextRow())
        rows.Add(readPolozka(rs));
    rs.Finalize();
    return rows;
}

double sumDph(wxSQLite3Database& db, const wxString& sql) {
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    // SUM over no rows is NULL, which the default turns into 0.0, so a document without lines has
    // VAT 0.
    const double sum = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return sum;
}

void bindId(wxSQLite3Statement& st, int index, bool exists, int id) {
    if (exists)
        st.Bind(index, id);
    else
        st.BindNull(index);
}

// Binds popis .. zaokrouhleni in table order from parameter first on. An owner
// or stock item that does not exist is stored as NULL so that the foreign keys
// hold; the VAT rate is bound as it is, and a missing one makes the write fail.
void bindFaPolozka(DbModel& model, wxSQLite3Statement& st, const FaPolozka& p, int first) {
    int i = first;
    st.Bind(i++, p.popis());
    st.Bind(i++, p.mj());
    st.Bind(i++, p.pocet());
    st.Bind(i++, p.cenamj());
    st.Bind(i++, p.sazbaid());
    st.Bind(i++, p.dph());
    st.Bind(i++, p.celkem());
    st.Bind(i++, p.bezdph() ? 1 : 0);
    // Each existence check is its own query, so binding one line runs three lookups before the
    // write.
    bindId(st, i++, model.hasFaktura(p.fakturaid()), p.fakturaid());
    bindId(st, i++, model.hasZavPoh(p.zavpohid()), p.zavpohid());
    bindId(st, i++, model.hasZasoba(p.zasobaid()), p.zasobaid());
    // Twelve values are bound. Starting from 2 they end at 13, matching the INSERT's 13
    // placeholders. Starting from 1 they end at 12, leaving 13 for WHERE id.
    st.Bind(i++, p.zaokrouhleni() ? 1 : 0);
}

} // namespace

bool DbModel::addFaPolozka(const FaPolozka& polozka) {
    if (!modelActive()) return false;
    try {
        // The check sits inside try because its query can throw too. A duplicate id returns false
        // and writes nothing.
        if (hasFaPolozka(polozka.id())) return false;
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO fapolozka(id,popis,mj,pocet,cenamj,sazbaid,dph,celkem,bezdph,fakturaid,"
            "zavpohid,zasobaid,zaokrouhleni) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)");
        st.Bind(1, polozka.id());
        bindFaPolozka(*this, st, polozka, 2);
        st.ExecuteUpdate();
        return true;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addFaPolozka: %s", e.GetMessage());
        return false;
    }
}

bool DbModel::hasFaPolozka(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM fapolozka WHERE id=%d", id)) !=
           0;
}

bool DbModel::editFaPolozka(const FaPolozka& polozka) {
    if (!modelActive()) return false;
    try {
        if (!hasFaPolozka(polozka.id())) return false;
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE fapolozka SET popis=?,mj=?,pocet=?,cenamj=?,sazbaid=?,dph=?,celkem=?,bezdph=?,"
            "fakturaid=?,zavpohid=?,zasobaid=?,zaokrouhleni=? WHERE id=?");
        bindFaPolozka(*this, st, polozka, 1);
        // The twelve SET values take parameters 1 to 12, so the id is parameter 13.
        st.Bind(13, polozka.id());
        st.ExecuteUpdate();
        return true;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editFaPolozka: %s", e.GetMessage());
        return false;
    }
}

FaPolozka DbModel::getFaPolozka(int id) {
    if (!modelActive()) return FaPolozka();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM fapolozka WHERE id=%d", id));
    const FaPolozka polozka = rs.NextRow() ? readPolozka(rs) : FaPolozka();
    rs.Finalize();
    return polozka;
}

bool DbModel::deleteFaPolozka(int id) {
    if (!modelActive()) return false;
    // Read before deleting, because after the DELETE the line's invoice and stock item can no
    // longer be found from its id.
    const FaPolozka polozka = getFaPolozka(id);
    bool pohyb = false;
    try {
        // A stock line of an invoice goes with its movement and the item's state without it,
        // or nothing changes.
        kwSavepoint savepoint(m_db);
        m_db.ExecuteUpdate(wxString::Format("DELETE FROM fapolozka WHERE id=%d", id));
        const int fakturaid = polozka.fakturaid();
        const int zasobaid = polozka.zasobaid();
        // Another line of the same item still needs the invoice's movement of it.
        if (fakturaid > 0 && hasZasoba(zasobaid) &&
            m_db.ExecuteScalar(wxString::Format(
                "SELECT count(*) FROM fapolozka WHERE fakturaid=%d AND zasobaid=%d", fakturaid,
                zasobaid)) == 0) {
            // pohyb is true only when a movement row was really deleted. Only then is the item's
            // state recomputed and, later, the change announced.
            pohyb = m_db.ExecuteUpdate(wxString::Format(
                        "DELETE FROM pohybzasob WHERE fakturaid=%d AND zasobaid=%d", fakturaid,
                        zasobaid)) > 0;
            if (pohyb) recomputeZasoba(zasobaid);
        }
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v deleteFaPolozka: %s", e.GetMessage());
        return false;
    }
    // Sent only after the commit has succeeded and outside try, so a failed write sends no
    // notification.
    if (pohyb) fireUpdated(CHANGE_ZASOBY);
    return true;
}

kwFaPolozkaArray DbModel::fapolozkyByFakturaId(int id) {
    if (!modelActive()) return kwFaPolozkaArray();
    return readPolozky(
        m_db, wxString::Format("SELECT * FROM fapolozka WHERE fakturaid=%d ORDER BY id", id));
}

kwFaPolozkaArray DbModel::fapolozkyByZavpohId(int id) {
    if (!modelActive()) return kwFaPolozkaArray();
    return readPolozky(
        m_db, wxString::Format("SELECT * FROM fapolozka WHERE zavpohid=%d ORDER BY id", id));
}

double DbModel::dphFaktury(int id) {
    if (!modelActive()) return 0.0;
    // The invoice's VAT is the sum of its lines' stored dph, as set by spoctiPolozku.
    return sumDph(m_db, wxString::Format("SELECT SUM(dph) FROM fapolozka WHERE fakturaid=%d", id));
}

double DbModel::dphZavPoh(int id) {
    if (!modelActive()) return 0.0;
    return sumDph(m_db, wxString::Format("SELECT SUM(dph) FROM fapolozka WHERE zavpohid=%d", id));
}

bool DbModel::deleteFaPolozkyByFakturaId(int id) {
    // A plain delete of the lines: unlike deleteFaPolozka, it touches neither stock movements nor
    // item states.
    return tryExecuteUpdate(wxString::Format("DELETE FROM fapolozka WHERE fakturaid=%d", id));
}

bool DbModel::deleteFaPolozkyByZavpohId(int id) {
    return tryExecuteUpdate(wxString::Format("DELETE FROM fapolozka WHERE zavpohid=%d", id));
}

double DbModel::dphZCastky(double castka, int sazba, const wxDateTime& datumDph) {
    // Computes the VAT contained in a gross amount; sazba is a percentage such as 21. After 31
    // March 2019, or with an invalid date, the exact fraction is used: 121 at 21 % gives 121 ×
    // 21/121 = 21. Up to that day the fraction is first rounded to four places: 21/121 = 0.17355…
    // becomes 0.1736, so 121 gives 21.0056.
    const double r = sazba;
    const wxDateTime posledniDenKoeficientu(31, wxDateTime::Mar, 2019);
    if (!datumDph.IsValid() || datumDph.GetDateOnly() > posledniDenKoeficientu)
        return castka * (r / (100.0 + r));
    // std::round rounds halves away from zero, as the law asks.
    const double koeficient = std::round(r / (100.0 + r) * 10000.0);
    return (castka * koeficient) / 10000.0;
}

void DbModel::spoctiPolozku(FaPolozka& polozka, int sazba, const wxDateTime& datumDph) {
    // With bezdph, pocet × cenamj is a net amount and VAT is added on top: 2 × 100 at 21 % gives
    // dph 42 and celkem 242. Otherwise the amount already contains VAT, which is taken out of it,
    // and celkem stays 200.
    const double castka = polozka.pocet() * polozka.cenamj();
    const double dph =
        polozka.bezdph() ? castka * (sazba / 100.0) : dphZCastky(castka, sazba, datumDph);
    polozka.setDph(dph);
    polozka.setCelkem((polozka.bezdph() ? dph : 0.0) + polozka.cenamj() * polozka.pocet());
}
