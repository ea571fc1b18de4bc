// DbModel: issued and received invoices, with the journal entries that paid
// them and the stock movements their lines made.
#include "model/DbModel.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "model/kwSavepoint.h"
#include "model/kwSqlDate.h"

#include <wx/log.h>

#include <vector>

namespace {

// hasUsableKurz accepts any rate for menaid 1.
const int MENA_CZK = 1;
// copyFaktura treats every other typid as an advance invoice when choosing the series.
const int FATYP_FAKTURA = 1;

const char* const SELECT_POHYBY = "SELECT zasobaid FROM pohybzasob WHERE fakturaid=%d";
const char* const DELETE_POHYBY = "DELETE FROM pohybzasob WHERE fakturaid=%d";

// The side of the invoices and the year, then what they owe (DbModel::kUhradeSql).
const char* const SELECT_VIEW =
    "SELECT faktura.id,faktura.cislo,faktura.popis,kontakt.jmeno,faktura.celkem,"
    "faktura.vystaveni,faktura.splatnost,faktura.platce,faktura.typid,(SELECT total(castka) FROM "
    "uhrada WHERE uhrada.fakturaid=faktura.id),%s FROM faktura INNER JOIN "
    "kontakt ON kontakt.id=faktura.protistranaid WHERE faktura.%s AND faktura.obdobirok=%d";

int changeCode(bool vydana) { return vydana ? CHANGE_FAKTURY_VYDANE : CHANGE_FAKTURY_PRIJATE; }

// Columns are read by name, so the query must return every faktura column, as SELECT * does.
// Absent values fall back to 0, empty strings or false.
Faktura readFaktura(wxSQLite3ResultSet& rs) {
    return Faktura(rs.GetInt("id", 0), rs.GetInt("protistranaid", 0),
                   rs.GetString("popis", wxEmptyString), rs.GetDouble("celkem", 0.0),
                   rs.GetString("cislo", wxEmptyString), rs.GetString("vs", wxEmptyString),
                   rs.GetString("ss", wxEmptyString), rs.GetString("ks", wxEmptyString),
                   rs.GetInt("typid", 0), rs.GetInt("uhradaid", 0), rs.GetInt("pokladnaid", 0),
                   rs.GetInt("bankaid", 0), rs.GetInt("menaid", 0), rs.GetInt("predkontaceid", 0),
                   rs.GetInt("obdobirok", 0), rs.GetInt("vydana", 0) != 0,
                   rs.GetInt("platce", 0) != 0, kwSqlDate(rs, "vystaveni"), kwSqlDate(rs, "duzp"),
                   kwSqlDate(rs, "dppd"), kwSqlDate(rs, "splatnost"), rs.GetInt("dphdruhid", 0),
                   rs.GetDouble("kurz", 0.0), rs.GetInt("pausal", 0));
}

kwFakturaArray readFaktury(wxSQLite3Database& db, const wxString& sql) {
    kwFakturaArray rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    while (rs.NextRow())
        rows.Add(readFaktura(rs));
    rs.Finalize();
    return rows;
}

// The list rows of SELECT_VIEW, each with the amount paid so far and what it owes.
kwFakturaViewArray fakturyView(wxSQLite3Database& db, const wxString& sql) {
    kwFakturaViewArray rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    while (rs.NextRow()) {
        int vystaveniDen, splatnostDen;
        // kwSqlDate also returns a day number through its last argument, and that number is kept
        // for sorting.
        const wxDateTime vystaveni = kwSqlDate(rs, 5, vystaveniDen);
        const wxDateTime splatnost = kwSqlDate(rs, 6, splatnostDen);
        FakturaView* row = new FakturaView(
            rs.GetInt(0, 0), rs.GetString(1, wxEmptyString), rs.GetString(2, wxEmptyString),
            rs.GetString(3, wxEmptyString), rs.GetDouble(4, 0.0), vystaveni, splatnost,
            rs.GetDouble(9, 0.0), rs.GetInt(7, 0) != 0, rs.GetInt(8, 0));
        // Column 10 comes from kUhradeSql in SELECT_VIEW.
        row->setKUhrade(rs.GetDouble(10, 0.0));
        // The days the sorts by date take.
        row->setVystaveniDen(vystaveniDen);
        row->setSplatnostDen(splatnostDen);
        rows.Add(row);
    }
    rs.Finalize();
    return rows;
}

// One double of the first row; 0 when there is none or it is NULL.
double scalarDouble(wxSQLite3Database& db, const wxString& sql) {
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    const double value = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return value;
}

// Collects the items that an invoice's movements touched. Callers read them before deleting the
// movements so they can still recount those items' stock afterwards. An item appears once per
// movement, so duplicates are possible.
std::vector<int> pohybyZasob(wxSQLite3Database& db, int fakturaid) {
    std::vector<int> zasoby;
    wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format(SELECT_POHYBY, fakturaid));
    while (rs.NextRow())
        zasoby.push_back(rs.GetInt(0, 0));
    rs.Finalize();
    return zasoby;
}

// A foreign currency with rate 0 would turn every CZK figure of the document
// (payments, VAT filings) into 0.
bool hasUsableKurz(const Faktura& f) { return f.menaid() == MENA_CZK || f.kurz() > 0.0; }

// Binds protistranaid .. pausal in table order from parameter first on. A
// register, account or VAT kind that does not exist is stored as NULL so that
// the foreign keys hold.
void bindFaktura(DbModel& model, wxSQLite3Statement& st, const Faktura& f, int first) {
    // Binds 23 values. addFaktura starts at 2 after the id and so ends at 24. editFaktura starts
    // at 1, ends at 23 and binds the id at 24.
    int i = first;
    st.Bind(i++, f.protistranaid());
    st.Bind(i++, f.popis());
    st.Bind(i++, f.celkem());
    st.Bind(i++, f.cislo());
    st.Bind(i++, f.vs());
    st.Bind(i++, f.ss());
    st.Bind(i++, f.ks());
    st.Bind(i++, f.typid());
    st.Bind(i++, f.uhradaid());
    if (model.hasPokladna(f.pokladnaid()))
        st.Bind(i++, f.pokladnaid());
    else
        st.BindNull(i++);
    if (model.hasBanka(f.bankaid()))
        st.Bind(i++, f.bankaid());
    else
        st.BindNull(i++);
    st.Bind(i++, f.menaid());
    st.Bind(i++, f.predkontaceid());
    st.Bind(i++, f.obdobirok());
    st.Bind(i++, f.vydana() ? 1 : 0);
    st.Bind(i++, f.platce() ? 1 : 0);
    st.BindDate(i++, f.vystaveni());
    st.BindDate(i++, f.duzp());
    st.BindDate(i++, f.dppd());
    st.BindDate(i++, f.splatnost());
    if (model.hasDphDruh(f.dphdruhid()))
        st.Bind(i++, f.dphdruhid());
    else
        st.BindNull(i++);
    st.Bind(i++, f.kurz());
    st.Bind(i++, f.pausal());
}

} // namespace

bool DbModel::addFaktura(const Faktura& faktura, bool notify) {
    if (!modelActive()) return false;
    bool ok = false;
    try {
        // An existing id is refused before any notification, so notify has no effect on this path.
        if (hasFaktura(faktura.id())) return false;
        if (!hasUsableKurz(faktura)) {
            wxLogDebug(wxS("Chyba v addFaktura: doklad v cizí měně bez kurzu"));
        } else {
            Faktura row = faktura;
            // A missing payment method or pre-posting is replaced by the preferred existing one.
            // The pre-posting matches the side, with issued invoices counting as income. If a
            // table is empty, -1 is stored.
            if (!hasFaUhrada(row.uhradaid())) row.setUhradaid(existingFauhradaId());
            if (!hasPredkontace(row.predkontaceid()))
                row.setPredkontaceid(existingPredkontaceId(row.vydana()));
            wxSQLite3Statement st = m_db.PrepareStatement(
                "INSERT INTO faktura(id,protistranaid,popis,celkem,cislo,vs,ss,ks,typid,uhradaid,"
                "pokladnaid,bankaid,menaid,predkontaceid,obdobirok,vydana,platce,vystaveni,duzp,"
                "dppd,splatnost,dphdruhid,kurz,pausal) "
                "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
            st.Bind(1, row.id());
            bindFaktura(*this, st, row, 2);
            st.ExecuteUpdate();
            ok = true;
        }
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addFaktura: %s", e.GetMessage());
    }
    // Fires after a rejected foreign-currency document too, whenever notify is set.
    if (notify) fireUpdated(changeCode(faktura.vydana()));
    return ok;
}

bool DbModel::editFaktura(const Faktura& faktura) {
    if (!modelActive()) return false;
    bool ok = false;
    try {
        // Unlike addFaktura, this path stores uhradaid and predkontaceid exactly as given, without
        // substitution.
        if (!hasFaktura(faktura.id())) return false;
        if (!hasUsableKurz(faktura)) {
            wxLogDebug(wxS("Chyba v editFaktura: doklad v cizí měně bez kurzu"));
        } else {
            wxSQLite3Statement st = m_db.PrepareStatement(
                "UPDATE faktura SET protistranaid=?,popis=?,celkem=?,cislo=?,vs=?,ss=?,ks=?,"
                "typid=?,uhradaid=?,pokladnaid=?,bankaid=?,menaid=?,predkontaceid=?,obdobirok=?,"
                "vydana=?,platce=?,vystaveni=?,duzp=?,dppd=?,splatnost=?,dphdruhid=?,kurz=?,"
                "pausal=? WHERE id=?");
            bindFaktura(*this, st, faktura, 1);
            st.Bind(24, faktura.id());
            st.ExecuteUpdate();
            ok = true;
        }
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editFaktura: %s", e.GetMessage());
    }
    // The pages reload after a failure too, so that they show what is really stored.
    fireUpdated(changeCode(faktura.vydana()));
    return ok;
}

Faktura DbModel::getFaktura(int id) {
    if (!modelActive()) return Faktura();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM faktura WHERE id=%d", id));
    const Faktura faktura = rs.NextRow() ? readFaktura(rs) : Faktura();
    rs.Finalize();
    return faktura;
}

bool DbModel::deleteFaktura(int id, bool notify) {
    if (!modelActive() || !hasFaktura(id)) return false;
    // The side is read before the row is gone, because the final notification needs it.
    const bool vydana = isFakturaVydana(id);
    bool ok = false;
    try {
        // An invoice must not go and leave the journal entries that paid it or
        // the stock it moved, nor lose them and stay itself.
        kwSavepoint savepoint(m_db);
        const std::vector<int> zasoby = pohybyZasob(m_db, id);
        // The schema deletes the lines and the payment rows with the invoice.
        ok = deleteUhradyDeniky("fakturaid", id) >= 0 &&
             executeChanges(wxString::Format(DELETE_POHYBY, id)) >= 0 &&
             executeChanges(wxString::Format("DELETE FROM faktura WHERE id=%d", id)) > 0;
        // Each item's stock is recomputed from the movements that remain. Any failure stops the
        // loop and leaves the savepoint uncommitted.
        for (size_t i = 0; ok && i < zasoby.size(); ++i)
            ok = updateStavZasob(zasoby[i]);
        if (ok) savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v deleteFaktura: %s", e.GetMessage());
        ok = false;
    }
    // All three pages are told to reload even when the delete failed.
    fireUpdated(CHANGE_BANKA);
    fireUpdated(CHANGE_POKLADNA);
    fireUpdated(CHANGE_ZASOBY);
    if (notify) fireUpdated(changeCode(vydana));
    return ok;
}

bool DbModel::deleteUhradaByFakturaId(int id) {
    if (!modelActive()) return false;
    const int deleted = deleteUhradyDeniky("fakturaid", id);
    // Whichever registers and accounts the entries used.
    fireUpdated(CHANGE_BANKA);
    fireUpdated(CHANGE_POKLADNA);
    // A negative count means failure and 0 means there were no entries. Both return false.
    return deleted > 0;
}

bool DbModel::deletePohybyzasobByFakturaId(int id, bool remove) {
    if (!modelActive()) return false;
    // Items are read before the delete, because afterwards the movements can no longer name them.
    const std::vector<int> zasoby = pohybyZasob(m_db, id);
    try {
        // The items' stock must always count exactly the movements there are.
        kwSavepoint savepoint(m_db);
        // With remove false, nothing is deleted and the stock of the affected items is only
        // recounted.
        bool ok = !remove || tryExecuteUpdate(wxString::Format(DELETE_POHYBY, id));
        for (size_t i = 0; ok && i < zasoby.size(); ++i)
            ok = updateStavZasob(zasoby[i]);
        if (ok) savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v deletePohybyzasobByFakturaId: %s", e.GetMessage());
    }
    fireUpdated(CHANGE_ZASOBY);
    // The result reports whether the invoice had any movement when called, independent of the
    // writes.
    return !zasoby.empty();
}

bool DbModel::isFakturaVydana(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT vydana FROM faktura WHERE id=%d", id)) != 0;
}

kwFakturaArray DbModel::vystavene() {
    if (!modelActive()) return kwFakturaArray();
    // Returns full invoice objects of the current year with vydana=1, ordered by number.
    return readFaktury(m_db,
                       wxString::Format("SELECT * FROM faktura WHERE vydana=1 AND obdobirok=%d "
                                        "ORDER BY cislo",
                                        currentRok()));
}

kwFakturaArray DbModel::prijate() {
    if (!modelActive()) return kwFakturaArray();
    // Received invoices are those with vydana<>1, in the current year, ordered by number.
    return readFaktury(m_db,
                       wxString::Format("SELECT * FROM faktura WHERE vydana<>1 AND obdobirok=%d "
                                        "ORDER BY cislo",
                                        currentRok()));
}

// Same rows as vystavene, but as list views that carry the paid total and the owed amount.
kwFakturaViewArray DbModel::vystaveneview() {
    if (!modelActive()) return kwFakturaViewArray();
    return fakturyView(m_db, wxString::Format(SELECT_VIEW, kUhradeSql("faktura", "fakturaid"),
                                              "vydana=1", currentRok()));
}

kwFakturaViewArray DbModel::prijateview() {
    if (!modelActive()) return kwFakturaViewArray();
    return fakturyView(m_db, wxString::Format(SELECT_VIEW, kUhradeSql("faktura", "fakturaid"),
                                              "vydana<>1", currentRok()));
}

double DbModel::uhrazenoByFakturaId(int id) {
    if (!modelActive()) return 0.0;
    // total() sums to 0.0 for an invoice without payments, so a missing invoice also reads as
    // nothing paid.
    return scalarDouble(
        m_db, wxString::Format("SELECT total(castka) FROM uhrada WHERE fakturaid=%d", id));
}

int DbModel::copyFaktura(int id) {
    if (!modelActive() || !hasFaktura(id)) return -1;
    const Faktura zdroj = getFaktura(id);
    const int newId = getLastId("faktura");
    // Any type other than FATYP_FAKTURA is taken as an advance invoice, with the Z-prefixed
    // series.
    const bool zalohova = zdroj.typid() != FATYP_FAKTURA;
    const wxString rada = zdroj.vydana() ? (zalohova ? "ZFV" : "FV") : (zalohova ? "ZFP" : "FP");
    // The variable symbol is the current year followed by the series counter zero-padded to six
    // digits. For example, counter 42 appends 000042.
    const wxString vs = wxString::Format("%d%06d", currentRok(), getRadaCislo(rada));
    // All three dates take the date from the settings, or today when none is set. Due date is that
    // date plus the configured number of days.
    wxDateTime datum = kwSettings::instance()->datum();
    if (!datum.IsValid()) datum = kwClock::today();
    const wxDateTime splatnost = datum + wxDateSpan::Days(kwSettings::instance()->splatnost());
    const Faktura kopie(newId, zdroj.protistranaid(), zdroj.popis(), zdroj.celkem(),
                        getCisloDokladu(rada), vs, zdroj.ss(), zdroj.ks(), zdroj.typid(),
                        zdroj.uhradaid(), zdroj.pokladnaid(), zdroj.bankaid(), zdroj.menaid(),
                        zdroj.predkontaceid(), zdroj.obdobirok(), zdroj.vydana(), zdroj.platce(),
                        datum, datum, datum, splatnost, zdroj.dphdruhid(), zdroj.kurz(),
                        zdroj.pausal());
    bool ok = false;
    try {
        kwSavepoint savepoint(m_db);
        // Lines without their invoice would belong to no document.
        if (!addFaktura(kopie, false)) return -1;
        const kwFaPolozkaArray polozky = fapolozkyByFakturaId(id);
        for (size_t i = 0; i < polozky.GetCount(); ++i) {
            FaPolozka polozka = polozky[i];
            // Each copied line gets a new id and points at the copy, so the source invoice keeps
            // its own lines.
            polozka.setId(getLastId("fapolozka"));
            polozka.setFakturaid(newId);
            if (!addFaPolozka(polozka)) return -1;
        }
        savepoint.commit();
        ok = true;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v copyFaktura: %s", e.GetMessage());
    }
    // A failed copy returns -1 without notifying, so the lists are not reloaded.
    if (!ok) return -1;
    fireUpdated(changeCode(kopie.vydana()));
    return newId;
}

kwFaDphSazbaArray DbModel::dphFakturaSouhrn(int id, bool convert) {
    kwFaDphSazbaArray rows;
    if (!modelActive() || !hasFaktura(id)) return rows;
    // With convert set, the amounts are multiplied by the invoice's rate. Otherwise the factor is
    // 1.
    const double faktor =
        convert ? scalarDouble(m_db, wxString::Format("SELECT kurz FROM faktura WHERE id = %d", id))
                : 1.0;
    // Groups the lines by VAT rate, highest rate first. The base is the line totals minus their
    // VAT.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT dphsazba.sazba,sum(fapolozka.celkem)-sum(fapolozka.dph),sum(fapolozka.dph) FROM "
        "fapolozka INNER JOIN dphsazba ON dphsazba.id = fapolozka.sazbaid WHERE "
        "fapolozka.fakturaid=%d GROUP BY fapolozka.sazbaid ORDER BY dphsazba.sazba DESC",
        id));
    // Example: rate 25, lines with celkem 121 and dph 21 give base 100·25 = 2500 and VAT 525. An
    // invoice without lines gives an empty array.
    while (rs.NextRow())
        rows.Add(FaDphSazba(rs.GetInt(0, 0), rs.GetDouble(1, 0.0) * faktor,
                            rs.GetDouble(2, 0.0) * faktor));
    rs.Finalize();
    return rows;
}

wxString DbModel::getFakturaCisloById(int id) {
    if (!modelActive()) return wxString();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT cislo FROM faktura WHERE id=%d", id));
    // An unknown id or a NULL number gives an empty string.
    const wxString cislo = rs.NextRow() ? rs.GetString(0, wxEmptyString) : wxString();
    rs.Finalize();
    return cislo;
}

wxDateTime DbModel::getFakturaVystaveni(int id) {
    if (!modelActive()) return kwClock::today();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT vystaveni FROM faktura WHERE id=%d", id));
    // An unknown id or an inactive model yields today, as getFakturaDuzp does.
    const wxDateTime vystaveni = rs.NextRow() ? kwSqlDate(rs, 0) : kwClock::today();
    rs.Finalize();
    return vystaveni;
}
