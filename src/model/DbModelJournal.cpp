// DbModel: journal and money data: the cash journal, cash registers, bank
// accounts with their balances, currencies, exchange rates and bank codes.
#include "model/DbModel.h"

#include <wx/log.h>

// Looks up the BIC of the bank whose code is kod in the bankovniustav table. It returns an empty
// string when the model is inactive or no row matches, so callers cannot tell an unknown code from
// a bank without a BIC.
wxString DbModel::bicByKod(const wxString& kod) {
    if (!modelActive()) return wxEmptyString;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT bic FROM bankovniustav WHERE kod=?");
    st.Bind(1, kod);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    // Only the first matching row is read. A NULL bic column also comes back as an empty string
    // through the default.
    const wxString bic = rs.NextRow() ? rs.GetString(0, wxEmptyString) : wxString();
    rs.Finalize();
    return bic;
}

namespace {

// The crown is always currency 1 and is shown in its Czech short form.
const int MENA_CZK = 1;

// Pre-postings that the payment writers look up by abbreviation.
const char* const RESERVED_PREDKONTACE[] = {"P102", "V102"};

// Columns are read by name, so the SELECT * column order does not matter. A NULL or missing column
// yields 0 or an empty string.
Mena readMena(wxSQLite3ResultSet& rs) {
    return Mena(rs.GetInt("id", 0), rs.GetString("kod", wxEmptyString),
                rs.GetString("nazev", wxEmptyString));
}

// The prijem and danovy integer flags become bools, and any nonzero value counts as true.
DenikSloupec readDenikSloupec(wxSQLite3ResultSet& rs) {
    return DenikSloupec(rs.GetInt("sloupec", 0), rs.GetString("popis", wxEmptyString),
                        rs.GetInt("prijem", 0) != 0, rs.GetInt("danovy", 0) != 0);
}

// deniksloupecid holds a journal column number. isPredkontaceDanova matches it against
// deniksloupec.sloupec, not against an id.
Predkontace readPredkontace(wxSQLite3ResultSet& rs) {
    return Predkontace(rs.GetInt("id", 0), rs.GetString("zkratka", wxEmptyString),
                       rs.GetString("popis", wxEmptyString), rs.GetInt("prijem", 0) != 0,
                       rs.GetInt("deniksloupecid", 0));
}

Pokladna readPokladna(wxSQLite3ResultSet& rs) {
    return Pokladna(rs.GetInt("id", 0), rs.GetString("zkratka", wxEmptyString),
                    rs.GetString("popis", wxEmptyString), rs.GetInt("menaid", 0));
}

Banka readBanka(wxSQLite3ResultSet& rs) {
    return Banka(rs.GetInt("id", 0), rs.GetString("zkratka", wxEmptyString),
                 rs.GetString("popis", wxEmptyString), rs.GetString("cislouctu", wxEmptyString),
                 rs.GetString("kodbanky", wxEmptyString), rs.GetString("iban", wxEmptyString),
                 rs.GetString("bic", wxEmptyString), rs.GetInt("menaid", 0));
}

// The result set is taken by value and drained row by row. With no rows it returns an empty array.
template <class Array, class Reader> Array readAll(wxSQLite3ResultSet rs, Reader read) {
    Array rows;
    while (rs.NextRow())
        rows.Add(read(rs));
    // Finalizing releases the statement behind the result set as soon as all rows are read.
    rs.Finalize();
    return rows;
}

// The first row, or the default record (id -1) when there is none.
template <class Record, class Reader> Record readFirst(wxSQLite3ResultSet rs, Reader read) {
    Record record;
    if (rs.NextRow()) record = read(rs);
    rs.Finalize();
    return record;
}

// Reads column 0 of the first row only, and gives an empty string when the query returns nothing.
wxString firstText(wxSQLite3ResultSet rs) {
    const wxString text = rs.NextRow() ? rs.GetString(0, wxEmptyString) : wxString();
    rs.Finalize();
    return text;
}

// An SQL SUM over no matching rows returns a single NULL row. The 0.0 default turns that into
// zero, so an account with no entries reports a balance of 0.
double firstDouble(wxSQLite3ResultSet rs) {
    const double value = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return value;
}

// The text is bound as parameter 1 instead of being formatted into the SQL. Every sql passed here
// must have exactly one placeholder.
wxSQLite3ResultSet queryText(wxSQLite3Database& db, const char* sql, const wxString& text) {
    wxSQLite3Statement st = db.PrepareStatement(sql);
    st.Bind(1, text);
    return st.ExecuteQuery();
}

int scalarText(wxSQLite3Database& db, const char* sql, const wxString& text) {
    wxSQLite3Statement st = db.PrepareStatement(sql);
    st.Bind(1, text);
    return st.ExecuteScalar();
}

// The table name is formatted straight into the SQL, so only literal table names from this file
// are passed.
bool rowExists(wxSQLite3Database& db, const char* table, int id) {
    return db.ExecuteScalar(wxString::Format("SELECT count(*) FROM %s WHERE id=%d", table, id)) !=
           0;
}

// Cash registers and bank accounts are twins; a journal entry names one of
// them in the column <table>id.
struct Ucet {
    // Table name, which also forms the foreign-key column name <table>id in the document tables.
    const char* table;
    // Takes two %s arguments, filled with the record's abbreviation and description.
    const wchar_t* usedMessage;
    // Shown when a delete would remove the only remaining row of the table.
    const wchar_t* lastMessage;
};

const Ucet POKLADNA = {
    "pokladna",
    L"Nelze smazat pokladnu\n%s\n%s\nprotože je použita v dokladech",
    L"Nelze smazat poslední pokladnu,\nv programu musí alespoň jedna existovat",
};

const Ucet BANKA = {
    "banka",
    L"Nelze smazat bankovní účet\n%s\n%s\nprotože je použit v dokladech",
    L"Nelze smazat poslední bankovní účet,\nv programu musí alespoň jeden existovat",
};

// Checks the denik, faktura and zavpoh tables in turn and stops at the first one that references
// the id.
bool isUcetUsed(wxSQLite3Database& db, const Ucet& ucet, int id) {
    for (const char* doklady : {"denik", "faktura", "zavpoh"}) {
        // For POKLADNA this expands to, for example, SELECT count(*) FROM faktura WHERE
        // pokladnaid=<id>.
        if (db.ExecuteScalar(wxString::Format("SELECT count(*) FROM %s WHERE %sid=%d", doklady,
                                              ucet.table, id)) != 0)
            return true;
    }
    return false;
}

// Receipts add and expenses subtract, in the register's (account's) own
// currency: the CZK amount for the crown, the foreign amount otherwise.
wxString stavSql(const Ucet& ucet) {
    // The result is itself a format string with one %d for the register or account id, so callers
    // must pass it through wxString::Format. Example: in a crown register, a receipt of 100 and an
    // expense of 30 sum to 70 from castka. For a register in any other currency, castkacizi is
    // summed instead.
    const wxString t = ucet.table;
    return "SELECT SUM(CASE WHEN predkontace.prijem=1 THEN (CASE WHEN " + t +
           ".menaid=1 THEN castka ELSE castkacizi END) ELSE -(CASE WHEN " + t +
           ".menaid=1 THEN castka ELSE castkacizi END) END) FROM denik INNER JOIN " + t + " ON " +
           t + ".id = denik." + t +
           "id INNER JOIN predkontace ON predkontace.id = denik.predkontaceid WHERE " + t + "id=%d";
}

// CZK total of the entries of every register (account) that still exists,
// dated on or before the day.
double stavKeDni(wxSQLite3Database& db, const Ucet& ucet, const wxDateTime& datum) {
    // An invalid date gives 0.0 without touching the database.
    if (!datum.IsValid()) return 0.0;
    const wxString t = ucet.table;
    // Unlike stavSql, this always sums castka, the CZK amount, across all registers or accounts.
    // The correlated count(*) acts as a boolean, so entries whose register or account row was
    // deleted count as 0 and drop out of the total.
    wxSQLite3Statement st = db.PrepareStatement(
        "SELECT SUM(CASE WHEN predkontace.prijem=1 THEN castka ELSE -castka END) FROM denik "
        "INNER JOIN predkontace ON predkontace.id = denik.predkontaceid WHERE (SELECT count(*) "
        "FROM " +
        t + " WHERE " + t + ".id=denik." + t + "id) AND datum < date(?)");
    // The bound is the day after datum and the comparison is strict. For a day D the bound is D+1,
    // so entries dated D still pass.
    st.Bind(1, (datum + wxDateSpan(0, 0, 0, 1)).FormatISODate());
    return firstDouble(st.ExecuteQuery());
}

} // namespace

// ---- currencies -------------------------------------------------------------

kwMenaArray DbModel::meny() {
    // Only currencies whose validity years od..do include the current year are returned.
    if (!modelActive()) return kwMenaArray();
    // %% escapes the percent for wxString::Format, so SQLite receives strftime('%Y', ...). The
    // same current year fills both placeholders.
    return readAll<kwMenaArray>(
        m_db.ExecuteQuery(
            wxString::Format("SELECT * FROM mena WHERE CAST(strftime('%%Y',od) AS INTEGER)<=%d AND "
                             "CAST(strftime('%%Y',do) AS INTEGER)>=%d",
                             currentRok(), currentRok())),
        readMena);
}

// Each call re-runs meny(). An index past the end yields a default Mena rather than failing.
Mena DbModel::itemMena(unsigned long n) {
    const kwMenaArray all = meny();
    return n < all.size() ? all[n] : Mena();
}

Mena DbModel::getMena(int id) {
    if (!modelActive()) return Mena();
    return readFirst<Mena>(
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM mena WHERE id=%d", id)), readMena);
}

Mena DbModel::getMena(const wxString& kod) {
    if (!modelActive()) return Mena();
    return readFirst<Mena>(queryText(m_db, "SELECT * FROM mena WHERE kod=?", kod), readMena);
}

bool DbModel::hasMena(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM mena WHERE id=%d", id)) != 0;
}

bool DbModel::hasMena(const wxString& kod) {
    if (!modelActive()) return false;
    return scalarText(m_db, "SELECT count(*) FROM mena WHERE kod=?", kod) != 0;
}

wxString DbModel::zkratkaMena(int id) {
    // Currency 1 is answered before the activity check, so it works even with no open database.
    if (id == MENA_CZK) return wxS("Kč");
    if (!modelActive()) return wxEmptyString;
    return firstText(m_db.ExecuteQuery(wxString::Format("SELECT kod FROM mena WHERE id=%d", id)));
}

wxString DbModel::kodMena(int id) {
    // An unknown id, or an inactive model since hasMena then returns false, falls back to "CZK".
    // Currency 1 is read from the table like any other.
    if (!hasMena(id)) return "CZK";
    return firstText(m_db.ExecuteQuery(wxString::Format("SELECT kod FROM mena WHERE id=%d", id)));
}

wxString DbModel::nazevMena(int id) {
    // Other currencies are shown as code and name joined by " - ".
    if (id == MENA_CZK) return wxS("Kč - Česká koruna");
    if (!modelActive()) return wxEmptyString;
    return firstText(
        m_db.ExecuteQuery(wxString::Format("SELECT kod||' - '||nazev FROM mena WHERE id=%d", id)));
}

// ---- journal columns --------------------------------------------------------

DenikSloupec DbModel::getDenikSloupec(int sloupec) {
    if (!modelActive()) return DenikSloupec();
    // The journal column is looked up by its sloupec number, not by an id.
    return readFirst<DenikSloupec>(
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM deniksloupec WHERE sloupec=%d", sloupec)),
        readDenikSloupec);
}

bool DbModel::hasDenikSloupec(int sloupec) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM deniksloupec WHERE sloupec=%d",
                                               sloupec)) != 0;
}

kwDenikSloupecArray DbModel::deniksloupcePrijem() {
    if (!modelActive()) return kwDenikSloupecArray();
    return readAll<kwDenikSloupecArray>(
        m_db.ExecuteQuery("SELECT * FROM deniksloupec WHERE prijem=1"), readDenikSloupec);
}

kwDenikSloupecArray DbModel::deniksloupceVydaj() {
    if (!modelActive()) return kwDenikSloupecArray();
    return readAll<kwDenikSloupecArray>(
        m_db.ExecuteQuery("SELECT * FROM deniksloupec WHERE prijem=0"), readDenikSloupec);
}

// ---- pre-postings -----------------------------------------------------------

kwPredkontaceArray DbModel::predkontace() {
    if (!modelActive()) return kwPredkontaceArray();
    return readAll<kwPredkontaceArray>(m_db.ExecuteQuery("SELECT * FROM predkontace"),
                                       readPredkontace);
}

kwPredkontaceArray DbModel::predkontacePrijem() {
    if (!modelActive()) return kwPredkontaceArray();
    return readAll<kwPredkontaceArray>(
        m_db.ExecuteQuery("SELECT * FROM predkontace WHERE prijem=1"), readPredkontace);
}

kwPredkontaceArray DbModel::predkontaceVydaj() {
    if (!modelActive()) return kwPredkontaceArray();
    return readAll<kwPredkontaceArray>(
        m_db.ExecuteQuery("SELECT * FROM predkontace WHERE prijem=0"), readPredkontace);
}

Predkontace DbModel::getPredkontace(int id) {
    if (!modelActive()) return Predkontace();
    return readFirst<Predkontace>(
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM predkontace WHERE id=%d", id)),
        readPredkontace);
}

Predkontace DbModel::getPredkontace(const wxString& zkratka) {
    if (!modelActive()) return Predkontace();
    return readFirst<Predkontace>(
        queryText(m_db, "SELECT * FROM predkontace WHERE zkratka=?", zkratka), readPredkontace);
}

bool DbModel::hasPredkontace(int id) {
    if (!modelActive()) return false;
    return rowExists(m_db, "predkontace", id);
}

bool DbModel::hasPredkontace(const wxString& zkratka) {
    if (!modelActive()) return false;
    return scalarText(m_db, "SELECT count(*) FROM predkontace WHERE zkratka=?", zkratka) != 0;
}

int DbModel::getPredkontaceIdByZkratka(const wxString& zkratka) {
    if (!modelActive()) return -1;
    // Returns whatever ExecuteScalar yields for the first matching id. A duplicate abbreviation
    // still gives a single value.
    return scalarText(m_db, "SELECT id FROM predkontace WHERE zkratka=?", zkratka);
}

int DbModel::firstPredkontace() {
    if (!modelActive()) return -1;
    return m_db.ExecuteScalar("SELECT id FROM predkontace LIMIT 1");
}

bool DbModel::isPredkontacePrijem(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT prijem FROM predkontace WHERE id=%d", id)) !=
           0;
}

bool DbModel::isPredkontaceDanova(int id) {
    if (!modelActive()) return false;
    // The tax flag belongs to the journal column named by the pre-posting, so two lookups are
    // chained in one query.
    return m_db.ExecuteScalar(wxString::Format(
               "SELECT danovy FROM deniksloupec WHERE sloupec=(SELECT deniksloupecid FROM "
               "predkontace WHERE id=%d)",
               id)) != 0;
}

bool DbModel::isPredkontaceUsed(int id) {
    if (!modelActive()) return false;
    // Adds the counts of the three document tables in one query. Any reference from any of them
    // makes the result nonzero.
    return m_db.ExecuteScalar(wxString::Format(
               "SELECT (SELECT count(*) FROM denik WHERE predkontaceid=%d)+(SELECT count(*) FROM "
               "zavpoh WHERE predkontaceid=%d)+(SELECT count(*) FROM faktura WHERE "
               "predkontaceid=%d)",
               id, id, id)) != 0;
}

bool DbModel::addPredkontace(const Predkontace& predkontace) {
    // Both the id and the abbreviation must be new. copyPredkontace depends on the abbreviation
    // check to reject a clash.
    if (!modelActive() || hasPredkontace(predkontace.id()) || hasPredkontace(predkontace.zkratka()))
        return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO predkontace(id,zkratka,popis,prijem,deniksloupecid) VALUES(?,?,?,?,?)");
        st.Bind(1, predkontace.id());
        st.Bind(2, predkontace.zkratka());
        st.Bind(3, predkontace.popis());
        // SQLite has no bool type, so the flag is stored as 0 or 1, matching the prijem=1 and
        // prijem=0 filters above.
        st.Bind(4, predkontace.prijem() ? 1 : 0);
        st.Bind(5, predkontace.deniksloupecid());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addPredkontace: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editPredkontace(const Predkontace& predkontace) {
    if (!modelActive() || !hasPredkontace(predkontace.id())) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE predkontace SET zkratka=?,popis=?,prijem=?,deniksloupecid=? WHERE id=?");
        st.Bind(1, predkontace.zkratka());
        st.Bind(2, predkontace.popis());
        st.Bind(3, predkontace.prijem() ? 1 : 0);
        st.Bind(4, predkontace.deniksloupecid());
        st.Bind(5, predkontace.id());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editPredkontace: %s", e.GetMessage());
        return false;
    }
    return true;
}

int DbModel::copyPredkontace(int id) {
    if (!modelActive()) return -1;
    const Predkontace zdroj = getPredkontace(id);
    if (!zdroj.isValid()) return -1;
    // The copy's id comes from getLastId before any insert, so the copy takes the id that
    // getLastId returns.
    const int newId = getLastId("predkontace");
    // With k pre-postings at most k of the numbers 1 .. k+1 are taken, so the
    // search always ends.
    const int limit = m_db.ExecuteScalar("SELECT count(*) FROM predkontace") + 1;
    wxString zkratka;
    // The suffix is appended without a separator. For a source abbreviation P, the loop tries P1,
    // P2 and so on and keeps the first that is free.
    for (int n = 1; n <= limit; ++n) {
        zkratka = wxString::Format("%s%d", zdroj.zkratka(), n);
        if (!hasPredkontace(zkratka)) break;
    }
    // When the insert is rejected or throws, no id is returned and -1 signals the failure.
    if (!addPredkontace(
            Predkontace(newId, zkratka, zdroj.popis(), zdroj.prijem(), zdroj.deniksloupecid())))
        return -1;
    return newId;
}

bool DbModel::deletePredkontace(int id) {
    // The used check runs first, so the user is told why a referenced pre-posting stays. For an
    // unknown id getPredkontace gives a default record, and the validity check below then returns
    // false.
    if (isPredkontaceUsed(id)) {
        const Predkontace p = getPredkontace(id);
        fireMsg(wxString::Format(wxS("Nelze smazat předkontaci\n%s\n%s\nprotože je použita v "
                                     "dokladech"),
                                 p.zkratka(), p.popis()));
        return false;
    }
    const Predkontace p = getPredkontace(id);
    if (!p.isValid()) return false;
    // The reserved abbreviations are refused silently, without a message.
    for (const char* reserved : RESERVED_PREDKONTACE)
        if (p.zkratka() == reserved) return false;
    return tryExecuteUpdate(wxString::Format("DELETE FROM predkontace WHERE id=%d", id));
}

// ---- cash registers ---------------------------------------------------------

kwPokladnaArray DbModel::pokladny() {
    if (!modelActive()) return kwPokladnaArray();
    return readAll<kwPokladnaArray>(m_db.ExecuteQuery("SELECT * FROM pokladna"), readPokladna);
}

bool DbModel::addPokladna(const Pokladna& pokladna) {
    // Only a clashing id is refused here. Abbreviations are not checked for duplicates.
    if (!modelActive() || rowExists(m_db, "pokladna", pokladna.id())) return false;
    try {
        wxSQLite3Statement st =
            m_db.PrepareStatement("INSERT INTO pokladna(id,zkratka,popis,menaid) VALUES(?,?,?,?)");
        st.Bind(1, pokladna.id());
        st.Bind(2, pokladna.zkratka());
        st.Bind(3, pokladna.popis());
        st.Bind(4, pokladna.menaid());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addPokladna: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editPokladna(const Pokladna& pokladna) {
    if (!modelActive() || !rowExists(m_db, "pokladna", pokladna.id())) return false;
    bool ok = true;
    try {
        wxSQLite3Statement st =
            m_db.PrepareStatement("UPDATE pokladna SET zkratka=?,popis=?,menaid=? WHERE id=?");
        st.Bind(1, pokladna.zkratka());
        st.Bind(2, pokladna.popis());
        st.Bind(3, pokladna.menaid());
        st.Bind(4, pokladna.id());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editPokladna: %s", e.GetMessage());
        ok = false;
    }
    // The cash pages reload either way, so they show what the database holds.
    fireUpdated(CHANGE_POKLADNA);
    return ok;
}

Pokladna DbModel::getPokladna(int id) {
    if (!modelActive()) return Pokladna();
    return readFirst<Pokladna>(
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM pokladna WHERE id=%d", id)),
        readPokladna);
}

Pokladna DbModel::getPokladna(const wxString& zkratka) {
    if (!modelActive()) return Pokladna();
    return readFirst<Pokladna>(queryText(m_db, "SELECT * FROM pokladna WHERE zkratka=?", zkratka),
                               readPokladna);
}

bool DbModel::deletePokladna(int id) {
    // The used check runs before the last-register check, so a register that is both used and the
    // last one reports only that it is used.
    if (isPokladnaUsed(id)) {
        const Pokladna p = getPokladna(id);
        fireMsg(wxString::Format(POKLADNA.usedMessage, p.zkratka(), p.popis()));
        return false;
    }
    if (!modelActive()) return false;
    // At least one register must remain, so deleting the only row is refused with a message.
    if (m_db.ExecuteScalar("SELECT count(*) FROM pokladna") == 1) {
        fireMsg(POKLADNA.lastMessage);
        return false;
    }
    return tryExecuteUpdate(wxString::Format("DELETE FROM pokladna WHERE id=%d", id));
}

bool DbModel::isPokladnaUsed(int id) {
    if (!modelActive()) return false;
    return isUcetUsed(m_db, POKLADNA, id);
}

bool DbModel::hasPokladna(const wxString& zkratka) {
    if (!modelActive()) return false;
    return scalarText(m_db, "SELECT count(*) FROM pokladna WHERE zkratka=?", zkratka) != 0;
}

int DbModel::getPokladnaIdByZkratka(const wxString& zkratka) {
    if (!modelActive()) return -1;
    return scalarText(m_db, "SELECT id FROM pokladna WHERE zkratka=?", zkratka);
}

double DbModel::getPokladnaStav(int id) {
    if (!modelActive()) return 0.0;
    // Total of all entries of this register in its own currency, across every period.
    return firstDouble(m_db.ExecuteQuery(wxString::Format(stavSql(POKLADNA), id)));
}

double DbModel::getPokladnaZustatek(int id) {
    if (!modelActive()) return 0.0;
    // Appends a filter on obdobirok, so only entries from years before the current one are summed.
    // The format arguments are the id followed by the year, matching the order of the two %d
    // placeholders.
    return firstDouble(m_db.ExecuteQuery(
        wxString::Format(stavSql(POKLADNA) + " AND obdobirok<%d", id, currentRok())));
}

double DbModel::getPokladnyStav(const wxDateTime& datum) {
    if (!modelActive()) return 0.0;
    // Unlike getPokladnaStav, this is a CZK total over all registers up to and including the given
    // day.
    return stavKeDni(m_db, POKLADNA, datum);
}

wxString DbModel::getPokladnaZkratka(int id) {
    if (!modelActive()) return wxEmptyString;
    return firstText(
        m_db.ExecuteQuery(wxString::Format("SELECT zkratka FROM pokladna WHERE id=%d", id)));
}

// ---- bank accounts ----------------------------------------------------------

kwBankaArray DbModel::banky() {
    if (!modelActive()) return kwBankaArray();
    return readAll<kwBankaArray>(m_db.ExecuteQuery("SELECT * FROM banka"), readBanka);
}

bool DbModel::addBanka(const Banka& banka) {
    if (!modelActive() || rowExists(m_db, "banka", banka.id())) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO banka(id,zkratka,popis,cislouctu,kodbanky,menaid,iban,bic) "
            "VALUES(?,?,?,?,?,?,?,?)");
        st.Bind(1, banka.id());
        st.Bind(2, banka.zkratka());
        st.Bind(3, banka.popis());
        st.Bind(4, banka.cislouctu());
        st.Bind(5, banka.kodbanky());
        st.Bind(6, banka.menaid());
        st.Bind(7, banka.iban());
        st.Bind(8, banka.bic());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addBanka: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editBanka(const Banka& banka) {
    if (!modelActive() || !rowExists(m_db, "banka", banka.id())) return false;
    bool ok = true;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE banka SET zkratka=?,popis=?,menaid=?,cislouctu=?,kodbanky=?,iban=?,bic=? "
            "WHERE id=?");
        st.Bind(1, banka.zkratka());
        st.Bind(2, banka.popis());
        st.Bind(3, banka.menaid());
        st.Bind(4, banka.cislouctu());
        st.Bind(5, banka.kodbanky());
        st.Bind(6, banka.iban());
        st.Bind(7, banka.bic());
        st.Bind(8, banka.id());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editBanka: %s", e.GetMessage());
        ok = false;
    }
    // The bank pages reload either way, so they show what the database holds.
    fireUpdated(CHANGE_BANKA);
    return ok;
}

Banka DbModel::getBanka(int id) {
    if (!modelActive()) return Banka();
    return readFirst<Banka>(
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM banka WHERE id=%d", id)), readBanka);
}

Banka DbModel::getBanka(const wxString& zkratka) {
    if (!modelActive()) return Banka();
    return readFirst<Banka>(queryText(m_db, "SELECT * FROM banka WHERE zkratka=?", zkratka),
                            readBanka);
}

bool DbModel::deleteBanka(int id) {
    if (isBankaUsed(id)) {
        const Banka b = getBanka(id);
        fireMsg(wxString::Format(BANKA.usedMessage, b.zkratka(), b.popis()));
        return false;
    }
    if (!modelActive()) return false;
    if (m_db.ExecuteScalar("SELECT count(*) FROM banka") == 1) {
        fireMsg(BANKA.lastMessage);
        return false;
    }
    return tryExecuteUpdate(wxString::Format("DELETE FROM banka WHERE id=%d", id));
}

bool DbModel::isBankaUsed(int id) {
    if (!modelActive()) return false;
    return isUcetUsed(m_db, BANKA, id);
}

bool DbModel::hasBanka(const wxString& zkratka) {
    if (!modelActive()) return false;
    return scalarText(m_db, "SELECT count(*) FROM banka WHERE zkratka=?", zkratka) != 0;
}

int DbModel::getBankaIdByZkratka(const wxString& zkratka) {
    if (!modelActive()) return -1;
    wxSQLite3ResultSet rs = queryText(m_db, "SELECT id FROM banka WHERE zkratka=?", zkratka);
    // A missing abbreviation yields 0 here, while the pokladna and predkontace lookups return the
    // raw ExecuteScalar result.
    const int id = rs.NextRow() ? rs.GetInt(0, 0) : 0;
    rs.Finalize();
    return id;
}

double DbModel::getBankaStav(int id) {
    if (!modelActive()) return 0.0;
    // Uses the same per-currency sum as the cash registers, with banka.menaid choosing the amount
    // column.
    return firstDouble(m_db.ExecuteQuery(wxString::Format(stavSql(BANKA), id)));
}

double DbModel::getBankaZustatek(int id) {
    if (!modelActive()) return 0.0;
    // Same shape as getPokladnaZustatek: the id first, then the current year for the obdobirok
    // bound.
    return firstDouble(m_db.ExecuteQuery(
        wxString::Format(stavSql(BANKA) + " AND obdobirok<%d", id, currentRok())));
}

double DbModel::getBankyStav(const wxDateTime& datum) {
    if (!modelActive()) return 0.0;
    return stavKeDni(m_db, BANKA, datum);
}

wxString DbModel::getBankaZkratka(int id) {
    if (!modelActive()) return wxEmptyString;
    return firstText(
        m_db.ExecuteQuery(wxString::Format("SELECT zkratka FROM banka WHERE id=%d", id)));
}

// ---- bank codes -------------------------------------------------------------

wxArrayString DbModel::kodyBank(bool aktivni) {
    // With aktivni set, only rows marked aktivni=1 are listed. Otherwise every bank code is
    // listed.
    wxArrayString kody;
    if (!modelActive()) return kody;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(aktivni ? "SELECT kod FROM bankovniustav WHERE aktivni=1"
                                  : "SELECT kod FROM bankovniustav");
    while (rs.NextRow())
        kody.Add(rs.GetString(0, wxEmptyString));
    rs.Finalize();
    return kody;
}

wxArrayString DbModel::kodyBankSNazvem(bool aktivni) {
    wxArrayString kody;
    if (!modelActive()) return kody;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(aktivni ? "SELECT kod || ' ' || nazev FROM bankovniustav WHERE aktivni=1"
                                  : "SELECT kod || ' ' || nazev FROM bankovniustav");
    while (rs.NextRow())
        kody.Add(rs.GetString(0, wxEmptyString));
    rs.Finalize();
    return kody;
}

bool DbModel::hasKod(const wxString& kod) {
    // Counts matches on the bound code, so codes that differ in any character count as different
    // codes.
    if (!modelActive()) return false;
    return scalarText(m_db, "SELECT count(*) FROM bankovniustav WHERE kod=?", kod) != 0;
}
