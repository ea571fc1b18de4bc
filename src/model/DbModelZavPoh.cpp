// DbModel: receivables and liabilities, the documents of table zavpoh. They are
// the twins of invoices without type and the specific and constant symbols; a
// liability has zavazek 1, any other stored flag makes a receivable, and a row
// whose flag is NULL belongs to neither list.
#include "model/DbModel.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "model/kwSavepoint.h"
#include "model/kwSqlDate.h"

#include <wx/log.h>

namespace {

// Currency id for which hasUsableKurz needs no rate.
const int MENA_CZK = 1;

// Only 1 makes a liability, as in the list statements (zavazek=1, zavazek<>1).
bool readZavazek(wxSQLite3ResultSet& rs) { return rs.GetInt("zavazek", 0) == 1; }

// Maps a zavpoh row in the constructor's order. A NULL register, account or kind reads as 0.
ZavPoh readZavPoh(wxSQLite3ResultSet& rs) {
    return ZavPoh(rs.GetInt("id", 0), rs.GetInt("protistranaid", 0),
                  rs.GetString("popis", wxEmptyString), rs.GetDouble("celkem", 0.0),
                  rs.GetString("cislo", wxEmptyString), rs.GetString("vs", wxEmptyString),
                  rs.GetInt("uhradaid", 0), rs.GetInt("pokladnaid", 0), rs.GetInt("bankaid", 0),
                  rs.GetInt("menaid", 0), rs.GetInt("predkontaceid", 0), rs.GetInt("obdobirok", 0),
                  readZavazek(rs), rs.GetInt("platce", 0) != 0, kwSqlDate(rs, "vystaveni"),
                  kwSqlDate(rs, "duzp"), kwSqlDate(rs, "dppd"), kwSqlDate(rs, "splatnost"),
                  rs.GetInt("dphdruhid", 0), rs.GetDouble("kurz", 0.0), rs.GetInt("pausal", 0));
}

// Which list's pages fireUpdated reloads.
int changeCode(bool zavazek) { return zavazek ? CHANGE_ZAVAZKY : CHANGE_POHLEDAVKY; }

// Binds protistranaid .. pausal, in table order, from parameter first on. An
// optional register, account or VAT kind that names no row is stored as NULL.
void bindZavPohColumns(DbModel& model, wxSQLite3Statement& st, const ZavPoh& z, int first) {
    // Binds 20 values. With first 2 they fill ?2..?21 of the INSERT; with first 1 they fill
    // ?1..?20 of the UPDATE, leaving ?21 for the id. The order must match both column lists.
    int i = first;
    st.Bind(i++, z.protistranaid());
    st.Bind(i++, z.popis());
    st.Bind(i++, z.celkem());
    st.Bind(i++, z.cislo());
    st.Bind(i++, z.vs());
    st.Bind(i++, z.uhradaid());
    if (model.hasPokladna(z.pokladnaid()))
        st.Bind(i++, z.pokladnaid());
    else
        st.BindNull(i++);
    if (model.hasBanka(z.bankaid()))
        st.Bind(i++, z.bankaid());
    else
        st.BindNull(i++);
    st.Bind(i++, z.menaid());
    st.Bind(i++, z.predkontaceid());
    st.Bind(i++, z.obdobirok());
    st.Bind(i++, z.zavazek() ? 1 : 0);
    st.Bind(i++, z.platce() ? 1 : 0);
    st.BindDate(i++, z.vystaveni());
    st.BindDate(i++, z.duzp());
    st.BindDate(i++, z.dppd());
    st.BindDate(i++, z.splatnost());
    if (model.hasDphDruh(z.dphdruhid()))
        st.Bind(i++, z.dphdruhid());
    else
        st.BindNull(i++);
    st.Bind(i++, z.kurz());
    st.Bind(i++, z.pausal());
}

// A foreign amount without a rate would enter every CZK sum as 0.
bool hasUsableKurz(const ZavPoh& z) { return z.menaid() == MENA_CZK || z.kurz() > 0.0; }

} // namespace

// Takes the document by value so it can replace a payment method or pre-posting that does not
// exist. An id already stored is refused.
bool DbModel::insertZavPoh(ZavPoh zavpoh) {
    if (!modelActive() || hasZavPoh(zavpoh.id())) return false;
    if (!hasUsableKurz(zavpoh)) {
        wxLogDebug(wxS("Chyba v addZavPoh: doklad v cizí měně bez kurzu (%g)"), zavpoh.kurz());
        return false;
    }
    try {
        // A new document's editor writes its first row with payment method 1 and
        // pre-posting 1, which the user may have deleted; the row takes existing
        // ones instead until the editor's OK stores the chosen values.
        if (!hasFaUhrada(zavpoh.uhradaid())) zavpoh.setUhradaid(existingFauhradaId());
        if (!hasPredkontace(zavpoh.predkontaceid()))
            zavpoh.setPredkontaceid(existingPredkontaceId(!zavpoh.zavazek()));
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO zavpoh(id,protistranaid,popis,celkem,cislo,vs,uhradaid,pokladnaid,"
            "bankaid,menaid,predkontaceid,obdobirok,zavazek,platce,vystaveni,duzp,dppd,splatnost,"
            "dphdruhid,kurz,pausal) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        st.Bind(1, zavpoh.id());
        bindZavPohColumns(*this, st, zavpoh, 2);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addZavPoh: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::addZavPoh(const ZavPoh& zavpoh, bool notify) {
    // A duplicate id returns false without notifying.
    if (hasZavPoh(zavpoh.id())) return false;
    const bool ok = insertZavPoh(zavpoh);
    // The pages reload after a failure too, so that they show what is really stored.
    if (notify) fireUpdated(changeCode(zavpoh.zavazek()));
    return ok;
}

bool DbModel::editZavPoh(const ZavPoh& zavpoh) {
    // An unknown id returns false without notifying. Every other path reloads the pages, even when
    // the update fails.
    if (!hasZavPoh(zavpoh.id())) return false;
    bool ok = false;
    if (!hasUsableKurz(zavpoh)) {
        wxLogDebug(wxS("Chyba v editZavPoh: doklad v cizí měně bez kurzu (%g)"), zavpoh.kurz());
    } else {
        try {
            wxSQLite3Statement st = m_db.PrepareStatement(
                "UPDATE zavpoh SET protistranaid=?,popis=?,celkem=?,cislo=?,vs=?,uhradaid=?,"
                "pokladnaid=?,bankaid=?,menaid=?,predkontaceid=?,obdobirok=?,zavazek=?,platce=?,"
                "vystaveni=?,duzp=?,dppd=?,splatnost=?,dphdruhid=?,kurz=?,pausal=? WHERE id=?");
            bindZavPohColumns(*this, st, zavpoh, 1);
            st.Bind(21, zavpoh.id());
            st.ExecuteUpdate();
            ok = true;
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v editZavPoh: %s", e.GetMessage());
        }
    }
    fireUpdated(changeCode(zavpoh.zavazek()));
    return ok;
}

ZavPoh DbModel::getZavPoh(int id) {
    if (!modelActive()) return ZavPoh();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM zavpoh WHERE id=%d", id));
    const ZavPoh zavpoh = rs.NextRow() ? readZavPoh(rs) : ZavPoh();
    rs.Finalize();
    return zavpoh;
}

bool DbModel::deleteZavPoh(int id, bool notify) {
    if (!hasZavPoh(id)) return false;
    // The flag is read before the row goes, because the notification needs it. Only the value 1
    // counts as a liability.
    const bool zavazek =
        m_db.ExecuteScalar(wxString::Format("SELECT zavazek FROM zavpoh WHERE id=%d", id)) == 1;
    bool ok = false;
    try {
        // A document must not lose its payments and stay itself, nor go and
        // leave the journal entries that paid it.
        kwSavepoint savepoint(m_db);
        // A negative result from deleteUhradyDeniky means the payments were not removed, and the
        // document is then kept.
        if (deleteUhradyDeniky("zavpohid", id) >= 0 &&
            tryExecuteUpdate(wxString::Format("DELETE FROM zavpoh WHERE id=%d", id))) {
            savepoint.commit();
            ok = true;
        }
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v deleteZavPoh: %s", e.GetMessage());
    }
    // Removing payments touches journal entries, so the bank and cash pages reload even if nothing
    // was deleted.
    fireUpdated(CHANGE_BANKA);
    fireUpdated(CHANGE_POKLADNA);
    if (notify) fireUpdated(changeCode(zavazek));
    return ok;
}

kwZavPohArray DbModel::zavazky() {
    kwZavPohArray rows;
    if (!modelActive()) return rows;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT * FROM zavpoh WHERE zavazek=1 AND obdobirok=%d ORDER BY cislo", currentRok()));
    while (rs.NextRow())
        rows.Add(readZavPoh(rs));
    rs.Finalize();
    return rows;
}

kwZavPohArray DbModel::pohledavky() {
    kwZavPohArray rows;
    if (!modelActive()) return rows;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT * FROM zavpoh WHERE zavazek<>1 AND obdobirok=%d ORDER BY cislo", currentRok()));
    while (rs.NextRow())
        rows.Add(readZavPoh(rs));
    rs.Finalize();
    return rows;
}

kwZavPohViewArray DbModel::zavPohView(const wxString& where, bool neuhrazene) {
    kwZavPohViewArray rows;
    if (!modelActive()) return rows;
    // where is pasted into the SQL as it stands. Column 7 is the sum paid and column 8 the amount
    // to pay. The inner join drops any document whose partner row is missing.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        "SELECT zavpoh.id,zavpoh.cislo,zavpoh.popis,kontakt.nazev,zavpoh.celkem,zavpoh.vystaveni,"
        "zavpoh.splatnost,(SELECT total(castka) FROM uhrada WHERE uhrada.zavpohid=zavpoh.id)," +
        kUhradeSql("zavpoh", "zavpohid") +
        " FROM zavpoh INNER JOIN kontakt ON kontakt.id=zavpoh.protistranaid WHERE " + where);
    while (rs.NextRow()) {
        const int id = rs.GetInt(0, 0);
        const double celkem = rs.GetDouble(4, 0.0);
        const double uhrazeno = rs.GetDouble(7, 0.0);
        const double kUhrade = rs.GetDouble(8, 0.0);
        // With neuhrazene set, documents that isUhrazeno reports as paid are skipped.
        if (neuhrazene && isUhrazeno(kUhrade, uhrazeno)) continue;
        int vystaveniDen, splatnostDen;
        const wxDateTime vystaveni = kwSqlDate(rs, 5, vystaveniDen);
        const wxDateTime splatnost = kwSqlDate(rs, 6, splatnostDen);
        ZavPohView* row =
            new ZavPohView(id, rs.GetString(1, wxEmptyString), rs.GetString(2, wxEmptyString),
                           rs.GetString(3, wxEmptyString), celkem, vystaveni, splatnost, uhrazeno);
        row->setKUhrade(kUhrade);
        // The days the sorts by date take.
        row->setVystaveniDen(vystaveniDen);
        row->setSplatnostDen(splatnostDen);
        // The object array takes ownership of the heap row.
        rows.Add(row);
    }
    rs.Finalize();
    return rows;
}

kwZavPohViewArray DbModel::zavazkyview() {
    return zavPohView(wxString::Format("zavpoh.zavazek=1 AND zavpoh.obdobirok=%d", currentRok()),
                      false);
}

kwZavPohViewArray DbModel::pohledavkyview() {
    return zavPohView(wxString::Format("zavpoh.zavazek<>1 AND zavpoh.obdobirok=%d", currentRok()),
                      false);
}

int DbModel::copyZavPoh(int id) {
    if (!hasZavPoh(id)) return -1;
    const ZavPoh zdroj = getZavPoh(id);
    const wxString rada = zdroj.zavazek() ? "ZA" : "PO";
    wxDateTime datum = kwSettings::instance()->datum();
    if (!datum.IsValid()) datum = kwClock::today();

    ZavPoh kopie = zdroj;
    kopie.setId(getLastId("zavpoh"));
    kopie.setCislo(getCisloDokladu(rada));
    // The variable symbol is the year followed by the series number padded to six digits. Example:
    // year 2024 and number 37 give 2024000037.
    kopie.setVs(wxString::Format("%d%06d", currentRok(), getRadaCislo(rada)));
    kopie.setVystaveni(datum);
    kopie.setDuzp(datum);
    kopie.setDppd(datum);
    // Every date becomes the settings date, or today if that is invalid; the due date adds the
    // configured number of days.
    kopie.setSplatnost(datum + wxDateSpan::Days(kwSettings::instance()->splatnost()));

    bool ok = false;
    try {
        // Lines without their document would be left behind by a half copy.
        kwSavepoint savepoint(m_db);
        ok = insertZavPoh(kopie);
        const kwFaPolozkaArray polozky = ok ? fapolozkyByZavpohId(id) : kwFaPolozkaArray();
        for (size_t i = 0; ok && i < polozky.GetCount(); ++i) {
            FaPolozka polozka = polozky[i];
            polozka.setId(getLastId("fapolozka"));
            polozka.setZavpohid(kopie.id());
            // Each line gets a fresh id and points to the copy. The first failure stops the loop
            // and the copy is not committed.
            ok = addFaPolozka(polozka);
        }
        if (ok) savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v copyZavPoh: %s", e.GetMessage());
        ok = false;
    }
    // -1 covers both an unknown source and a failed copy; only a success notifies.
    if (!ok) return -1;
    fireUpdated(changeCode(kopie.zavazek()));
    return kopie.id();
}

kwFaDphSazbaArray DbModel::dphZavPohSouhrn(int id, bool convert) {
    kwFaDphSazbaArray rows;
    if (!hasZavPoh(id)) return rows;
    double factor = 1.0;
    if (convert) {
        wxSQLite3ResultSet rs =
            m_db.ExecuteQuery(wxString::Format("SELECT kurz FROM zavpoh WHERE id=%d", id));
        // With convert set, amounts are multiplied by the stored kurz, which is 0 when the row
        // cannot be read.
        factor = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
        rs.Finalize();
    }
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT dphsazba.sazba,sum(fapolozka.celkem)-sum(fapolozka.dph),sum(fapolozka.dph) FROM "
        "fapolozka INNER JOIN dphsazba ON dphsazba.id = fapolozka.sazbaid WHERE "
        "fapolozka.zavpohid=%d GROUP BY fapolozka.sazbaid ORDER BY dphsazba.sazba DESC",
        id));
    while (rs.NextRow())
        rows.Add(FaDphSazba(rs.GetInt(0, 0), rs.GetDouble(1, 0.0) * factor,
                            rs.GetDouble(2, 0.0) * factor));
    rs.Finalize();
    return rows;
}
