// DbModel: the cash journal. One entry per receipt or expense paid through a
// cash register or a bank account; the payment of a document is an entry plus
// its payment rows. Whether an entry is a receipt, and whether it counts for
// the tax base, is not stored on it but follows from its pre-posting.
#include "model/DbModel.h"

#include "kwSettings.h"
#include "model/kwSavepoint.h"
#include "model/kwStoredDate.h"

#include <wx/log.h>

#include <functional>

namespace {

const int MENA_CZK = 1;

// A stored "%Y-%m-%d" date; NULL or unreadable text gives the invalid date. day is the
// calendar day of the stored form (YYYYMMDD), 0 for other text.
wxDateTime readDatum(wxSQLite3ResultSet& rs, int column, int& day) {
    wxDateTime date;
    day = 0;
    const wxString text = rs.GetString(column, wxEmptyString);
    if (text.length() == 10 && kwStoredDate::parseCanonical(text, true, date, &day)) return date;
    wxString::const_iterator end;
    if (text.IsEmpty() || !date.ParseFormat(text, "%Y-%m-%d", &end) || end != text.end())
        return wxDateTime();
    return date;
}

// The columns newDenik reads, by position.
#define DENIK_COLUMNS                                                                              \
    "SELECT id,datum,cislo,popis,castka,castkacizi,kurz,reference,menaid,predkontaceid,"           \
    "pokladnaid,bankaid,vypis,protistranaid,obdobirok,pausal FROM denik "

Denik* newDenik(wxSQLite3ResultSet& rs) {
    int den;
    const wxDateTime datum = readDatum(rs, 1, den);
    Denik* denik = new Denik(
        rs.GetInt(0, 0), datum, rs.GetString(2, wxEmptyString), rs.GetString(3, wxEmptyString),
        rs.GetDouble(4, 0.0), rs.GetDouble(5, 0.0), rs.GetDouble(6, 0.0),
        rs.GetString(7, wxEmptyString), rs.GetInt(8, 0), rs.GetInt(9, 0), rs.GetInt(10, 0),
        rs.GetInt(11, 0), rs.GetInt(12, 0), rs.GetInt(13, 0), rs.GetInt(14, 0), rs.GetInt(15, 0));
    denik->setDatumDen(den); // the day the sort by date takes
    return denik;
}

// Binds the columns datum .. pausal, in table order, from parameter first on.
// A register or account that does not exist is stored as NULL, so that the
// foreign key holds and the entry is not taken for a cash or bank entry.
void bindDenikColumns(DbModel& model, wxSQLite3Statement& st, const Denik& d, int first) {
    int i = first;
    st.BindDate(i++, d.datum());
    st.Bind(i++, d.cislo());
    st.Bind(i++, d.popis());
    st.Bind(i++, d.castka());
    st.Bind(i++, d.castkacizi());
    st.Bind(i++, d.kurz());
    st.Bind(i++, d.reference());
    st.Bind(i++, d.menaid());
    st.Bind(i++, d.predkontaceid());
    if (model.hasPokladna(d.pokladnaid()))
        st.Bind(i++, d.pokladnaid());
    else
        st.BindNull(i++);
    if (model.hasBanka(d.bankaid()))
        st.Bind(i++, d.bankaid());
    else
        st.BindNull(i++);
    st.Bind(i++, d.vypis());
    st.Bind(i++, d.protistranaid());
    st.Bind(i++, d.obdobirok());
    st.Bind(i++, d.pausal());
}

const char* SELECT_ROK = DENIK_COLUMNS "WHERE obdobirok=%d%s ORDER BY datum";

// Conditions on the register or account as the row reads it (NULL as 0).
const char* const V_POKLADNE =
    " AND CAST(coalesce(pokladnaid,0) AS INTEGER) IN (SELECT id FROM pokladna)";
const char* const V_BANCE = " AND CAST(coalesce(bankaid,0) AS INTEGER) IN (SELECT id FROM banka)";

const char* VIEW_BANKA =
    "SELECT denik.id, denik.datum, denik.cislo, denik.popis, denik.castka, predkontace.prijem, "
    "banka.zkratka, denik.vypis FROM denik INNER JOIN predkontace ON predkontace.id = "
    "denik.predkontaceid INNER JOIN banka ON banka.id = denik.bankaid WHERE bankaid IN "
    "(SELECT id FROM banka) AND obdobirok=%d";

const char* VIEW_POKLADNA =
    "SELECT denik.id, denik.datum, denik.cislo, denik.popis, denik.castka, predkontace.prijem, "
    "pokladna.zkratka, denik.vypis FROM denik INNER JOIN predkontace ON predkontace.id = "
    "denik.predkontaceid INNER JOIN pokladna ON pokladna.id = denik.pokladnaid WHERE "
    "pokladnaid IN (SELECT id FROM pokladna) AND obdobirok=%d";

// The entries a query of DENIK_COLUMNS returns, those that keep() lets through.
kwDenikArray readDeniky(wxSQLite3Database& db, const wxString& sql,
                        const std::function<bool(const Denik&)>& keep = nullptr) {
    kwDenikArray rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    while (rs.NextRow()) {
        Denik* denik = newDenik(rs);
        if (!keep || keep(*denik))
            rows.Add(denik);
        else
            delete denik;
    }
    rs.Finalize();
    return rows;
}

void appendViews(wxSQLite3Database& db, const char* sql, int rok, kwDenikViewArray& rows) {
    wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format(sql, rok));
    while (rs.NextRow()) {
        int den;
        const wxDateTime datum = readDatum(rs, 1, den);
        DenikView* row =
            new DenikView(rs.GetInt(0, 0), datum, rs.GetString(2, wxEmptyString),
                          rs.GetString(3, wxEmptyString), rs.GetDouble(4, 0.0),
                          rs.GetInt(5, 0) != 0, rs.GetString(6, wxEmptyString), rs.GetInt(7, 0));
        row->setDatumDen(den); // the day the sort by date takes
        rows.Add(row);
    }
    rs.Finalize();
}

} // namespace

bool DbModel::hasDenik(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM denik WHERE id=%d", id)) != 0;
}

bool DbModel::hasPokladna(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM pokladna WHERE id=%d", id)) !=
           0;
}

bool DbModel::hasBanka(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM banka WHERE id=%d", id)) != 0;
}

Denik DbModel::getDenik(int id) {
    if (!modelActive()) return Denik();
    const kwDenikArray rows = readDeniky(m_db, wxString::Format(DENIK_COLUMNS "WHERE id=%d", id));
    return rows.IsEmpty() ? Denik() : rows[0];
}

bool DbModel::isDenikUhrada(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(
               wxString::Format("SELECT count(*) FROM uhrada WHERE denikid=%d", id)) != 0;
}

bool DbModel::isDenikPrijem(int id) {
    if (!modelActive()) return false;
    return isPredkontacePrijem(
        m_db.ExecuteScalar(wxString::Format("SELECT predkontaceid FROM denik WHERE id=%d", id)));
}

bool DbModel::isDenikDanovy(int id) {
    if (!modelActive()) return false;
    return isPredkontaceDanova(
        m_db.ExecuteScalar(wxString::Format("SELECT predkontaceid FROM denik WHERE id=%d", id)));
}

bool DbModel::addDenik(const Denik& denik) {
    if (hasDenik(denik.id())) return false;
    bool ok = false;
    if (modelActive()) {
        try {
            wxSQLite3Statement st = m_db.PrepareStatement(
                "INSERT INTO denik(id,datum,cislo,popis,castka,castkacizi,kurz,reference,menaid,"
                "predkontaceid,pokladnaid,bankaid,vypis,protistranaid,obdobirok,pausal) "
                "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
            st.Bind(1, denik.id());
            bindDenikColumns(*this, st, denik, 2);
            st.ExecuteUpdate();
            ok = true;
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v addDenik: %s", e.GetMessage());
        }
    }
    // The pages reload after a failure too, so that they show what is really stored.
    fireUpdated(hasPokladna(denik.pokladnaid()) ? CHANGE_POKLADNA : CHANGE_BANKA);
    return ok;
}

bool DbModel::editDenik(const Denik& denik) {
    if (!hasDenik(denik.id())) return false;
    bool ok = false;
    try {
        // A payment's amount must never disagree with its entry.
        kwSavepoint savepoint(m_db);
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE denik SET datum=?,cislo=?,popis=?,castka=?,castkacizi=?,kurz=?,reference=?,"
            "menaid=?,predkontaceid=?,pokladnaid=?,bankaid=?,vypis=?,protistranaid=?,obdobirok=?,"
            "pausal=? WHERE id=?");
        bindDenikColumns(*this, st, denik, 1);
        st.Bind(16, denik.id());
        st.ExecuteUpdate();
        if (isDenikUhrada(denik.id())) {
            // A payment is kept in the currency of the document it pays.
            wxSQLite3Statement uhrada =
                m_db.PrepareStatement("UPDATE uhrada SET castka=? WHERE denikid=?");
            uhrada.Bind(1, denik.menaid() == MENA_CZK ? denik.castka() : denik.castkacizi());
            uhrada.Bind(2, denik.id());
            uhrada.ExecuteUpdate();
        }
        savepoint.commit();
        ok = true;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editDenik: %s", e.GetMessage());
    }
    fireUpdated(hasPokladna(denik.pokladnaid()) ? CHANGE_POKLADNA : CHANGE_BANKA);
    return ok;
}

bool DbModel::deleteDenik(int id) {
    // The kind must be known before the row is gone.
    const bool pokladna =
        !modelActive() ||
        m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM pokladna WHERE id = (SELECT "
                                            "denik.pokladnaid FROM denik WHERE id=%d)",
                                            id)) != 0;
    const bool ok = tryExecuteUpdate(wxString::Format("DELETE FROM denik WHERE id=%d", id));
    fireUpdated(pokladna ? CHANGE_POKLADNA : CHANGE_BANKA);
    return ok;
}

bool DbModel::storeDenik(const Denik& denik, bool isNew, const Kontakt& kontakt,
                         const Adresa& adresa, const wxString& rada) {
    if (!modelActive()) return false;
    try {
        // A number taken from a series that did not advance would be issued twice, and a
        // counterparty added for an entry that was not stored would be a stray contact.
        kwSavepoint savepoint(m_db);
        if (kontakt.isValid() && !(addAdresa(adresa) && addKontakt(kontakt))) return false;
        if (!(isNew ? addDenik(denik) : editDenik(denik))) return false;
        if (!rada.IsEmpty() && hasRada(rada) && !increaseRadaCislo(rada)) return false;
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v storeDenik: %s", e.GetMessage());
        return false;
    }
    return true;
}

int DbModel::copyDenik(int id) {
    if (!hasDenik(id)) return -1;
    const Denik zdroj = getDenik(id);
    const int newId = getLastId("denik");
    const bool prijem = isPredkontacePrijem(zdroj.predkontaceid());
    const wxString rada =
        hasPokladna(zdroj.pokladnaid()) ? (prijem ? "PP" : "PV") : (prijem ? "BP" : "BV");
    const Denik kopie(newId, kwSettings::instance()->datum(), getCisloDokladu(rada), zdroj.popis(),
                      zdroj.castka(), zdroj.castkacizi(), zdroj.kurz(), zdroj.reference(),
                      zdroj.menaid(), zdroj.predkontaceid(), zdroj.pokladnaid(), zdroj.bankaid(),
                      zdroj.vypis(), zdroj.protistranaid(), zdroj.obdobirok(), zdroj.pausal());
    return addDenik(kopie) ? newId : -1;
}

void DbModel::rememberPredkontace(const kwDenikArray& rows) {
    // Rows read inside a transaction may yet be undone without the stamp noticing.
    if (m_db.inTransaction()) {
        m_predkontaceById.clear();
        m_predkontaceStamp = kwSqliteConnection::Stamp();
        return;
    }
    const kwSqliteConnection::Stamp stamp = m_db.changeStamp();
    if (!(stamp == m_predkontaceStamp)) {
        m_predkontaceById.clear();
        m_predkontaceStamp = stamp;
    }
    for (size_t i = 0; i < rows.GetCount(); ++i)
        m_predkontaceById.set(rows[i].id(), rows[i].predkontaceid());
}

kwDenikArray DbModel::denik() {
    if (!modelActive()) return kwDenikArray();
    kwDenikArray rows = readDeniky(m_db, wxString::Format(SELECT_ROK, currentRok(), ""));
    rememberPredkontace(rows);
    return rows;
}

kwDenikArray DbModel::denikPokladna() {
    if (!modelActive()) return kwDenikArray();
    kwDenikArray rows = readDeniky(m_db, wxString::Format(SELECT_ROK, currentRok(), V_POKLADNE));
    rememberPredkontace(rows);
    return rows;
}

kwDenikArray DbModel::denikBanka() {
    if (!modelActive()) return kwDenikArray();
    kwDenikArray rows = readDeniky(m_db, wxString::Format(SELECT_ROK, currentRok(), V_BANCE));
    rememberPredkontace(rows);
    return rows;
}

kwDenikArray DbModel::denikPokladnaById(int pokladnaid) {
    if (!modelActive()) return kwDenikArray();
    return readDeniky(m_db, wxString::Format(DENIK_COLUMNS "WHERE obdobirok=%d AND "
                                                           "pokladnaid=%d ORDER BY datum",
                                             currentRok(), pokladnaid));
}

kwDenikArray DbModel::denikBankaById(int bankaid) {
    if (!modelActive()) return kwDenikArray();
    return readDeniky(m_db, wxString::Format(DENIK_COLUMNS
                                             "WHERE obdobirok=%d AND bankaid=%d ORDER BY datum",
                                             currentRok(), bankaid));
}

kwDenikArray DbModel::danovePrijmyVydajeForRok(int rok) {
    if (!modelActive()) return kwDenikArray();
    return readDeniky(m_db, wxString::Format(DENIK_COLUMNS "WHERE obdobirok=%d", rok),
                      [this](const Denik& d) { return isPredkontaceDanova(d.predkontaceid()); });
}

kwDenikViewArray DbModel::denikviewBanka() {
    kwDenikViewArray rows;
    if (!modelActive()) return rows;
    appendViews(m_db, VIEW_BANKA, currentRok(), rows);
    return rows;
}

kwDenikViewArray DbModel::denikviewPokladna() {
    kwDenikViewArray rows;
    if (!modelActive()) return rows;
    appendViews(m_db, VIEW_POKLADNA, currentRok(), rows);
    return rows;
}

kwDenikViewArray DbModel::denikview() {
    kwDenikViewArray rows;
    if (!modelActive()) return rows;
    appendViews(m_db, VIEW_BANKA, currentRok(), rows);
    appendViews(m_db, VIEW_POKLADNA, currentRok(), rows);
    return rows;
}

int DbModel::denikSloupecByDenikId(int id) {
    if (!hasDenik(id)) return -1;
    return m_db.ExecuteScalar(wxString::Format(
        "SELECT deniksloupecid FROM predkontace WHERE id=(SELECT predkontaceid FROM denik "
        "WHERE id=%d)",
        id));
}

int DbModel::getLastVypis(int bankaid) {
    if (!hasBanka(bankaid)) return 1;
    int vypis = m_db.ExecuteScalar(wxString::Format(
        "SELECT max(vypis) FROM denik WHERE bankaid=%d AND obdobirok=%d", bankaid, currentRok()));
    if (vypis < 1) ++vypis;
    return vypis;
}
