// DbModel: what invoices and receivables/liabilities share: whether one
// exists, the date that places it into a VAT period, the VAT rates, and the
// payment method and pre-posting that a new document's first row can name.
#include "model/DbModel.h"

#include "kwClock.h"
#include "model/kwSavepoint.h"
#include "model/kwSqlDate.h"

#include <wx/log.h>

#include <algorithm>

namespace {

// A VAT payer's document falls into the period of its duzp on the output side
// (issued invoices, receivables) and of its dppd on the input side; any other
// document into that of its issue date.
wxDateTime vatDate(bool platce, bool outputSide, const wxDateTime& vystaveni,
                   const wxDateTime& duzp, const wxDateTime& dppd) {
    // A non-payer's document is placed by its issue date alone, so its duzp and dppd are ignored
    // here.
    if (!platce) return vystaveni;
    return outputSide ? duzp : dppd;
}

// The VAT date of a document read as platce, side flag, vystaveni, duzp, dppd.
wxDateTime vatDate(wxSQLite3ResultSet& rs, bool outputSide) {
    // Reads columns 0, 2, 3 and 4. Column 1 is left to the caller, who turns it into the side flag
    // before this call.
    return vatDate(rs.GetInt(0) != 0, outputSide, kwSqlDate(rs, 2), kwSqlDate(rs, 3),
                   kwSqlDate(rs, 4));
}

} // namespace

// Inactive models report no invoice. Callers such as storeFaktura treat a false result as a failed
// store.
bool DbModel::hasFaktura(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM faktura WHERE id=%d", id)) !=
           0;
}

bool DbModel::hasZavPoh(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM zavpoh WHERE id=%d", id)) != 0;
}

// The vydana column gives the side. For example, an issued invoice of a VAT payer yields its duzp,
// and a received one yields its dppd. A missing row or an inactive model yields today.
wxDateTime DbModel::getFakturaDuzp(int id) {
    if (!modelActive()) return kwClock::today();
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        wxString::Format("SELECT platce,vydana,vystaveni,duzp,dppd FROM faktura WHERE id=%d", id));
    const wxDateTime date = rs.NextRow() ? vatDate(rs, rs.GetInt(1) != 0) : kwClock::today();
    rs.Finalize();
    return date;
}

// A zavazek of 0 marks a receivable, which is the output side, so the flag is inverted before it
// is passed on. A missing row yields today.
wxDateTime DbModel::getZavPohDuzp(int id) {
    if (!modelActive()) return kwClock::today();
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        wxString::Format("SELECT platce,zavazek,vystaveni,duzp,dppd FROM zavpoh WHERE id=%d", id));
    const wxDateTime date = rs.NextRow() ? vatDate(rs, rs.GetInt(1) == 0) : kwClock::today();
    rs.Finalize();
    return date;
}

// Works on the unsaved object rather than the stored row, so an invoice being edited is placed by
// the dates the editor now holds.
wxDateTime DbModel::datumDph(const Faktura& faktura) {
    return vatDate(faktura.platce(), faktura.vydana(), faktura.vystaveni(), faktura.duzp(),
                   faktura.dppd());
}

// A liability (zavazek true) is input side and takes its dppd. A receivable is output side and
// takes its duzp.
wxDateTime DbModel::datumDph(const ZavPoh& zavpoh) {
    return vatDate(zavpoh.platce(), !zavpoh.zavazek(), zavpoh.vystaveni(), zavpoh.duzp(),
                   zavpoh.dppd());
}

int DbModel::getDphSazbaValue(int id) {
    if (!modelActive()) return 0;
    return m_db.ExecuteScalar(wxString::Format("SELECT sazba FROM dphsazba WHERE id=%d", id));
}

// Columns are read by name with defaults, so a missing id returns a default-constructed DphSazba.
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

// `id<>1` sorts false first, so the row with id 1 wins whenever it exists. Otherwise the lowest id
// wins. For example, ids {4,7} give 4. An empty table gives -1.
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
    // The direction only orders the rows and does not filter them. When no row has the wanted
    // direction, the other direction's id 1, or else its lowest id, is still returned rather than
    // -1.
    const int id = rs.NextRow() ? rs.GetInt(0) : -1;
    rs.Finalize();
    return id;
}

// ---- document editors ----------------------------------------------------------

namespace {

// Only one editor savepoint exists at a time, so a fixed name is enough. beginDoklad refuses a
// second one.
const char* const DOKLAD_SAVEPOINT = "kw_doklad";

// Turns a writer's refusal into the failure of the whole store.
void nutne(bool ok, const char* krok) {
    // The thrown wxSQLite3Exception is caught by storeDoklad or storeFaPolozka, which roll back to
    // their savepoint.
    if (!ok) throw wxSQLite3Exception(WXSQLITE_ERROR, wxString::Format("%s selhal", krok));
}

} // namespace

bool DbModel::beginDoklad() {
    if (!modelActive() || !m_db.IsOpen()) return false;
    // A savepoint the connection no longer holds (the file was closed meanwhile) is gone.
    if (!m_dokladSavepoint.empty() && m_db.GetAutoCommit()) {
        m_dokladSavepoint.clear();
        m_dokladChanges.clear();
    }
    if (!m_dokladSavepoint.empty()) return false;
    try {
        m_db.Savepoint(DOKLAD_SAVEPOINT);
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v beginDoklad: %s", e.GetMessage());
        return false;
    }
    // The name is recorded only after Savepoint succeeded, so isDokladOpen never reports a
    // savepoint the database lacks.
    m_dokladSavepoint = DOKLAD_SAVEPOINT;
    m_dokladChanges.clear();
    return true;
}

bool DbModel::isDokladOpen() const { return !m_dokladSavepoint.empty(); }

void DbModel::rollbackDoklad() {
    if (m_dokladSavepoint.empty()) return;
    try {
        // Rollback keeps the savepoint on the stack, so it must also be released to end the
        // transaction it opened.
        m_db.Rollback(m_dokladSavepoint);
        m_db.ReleaseSavepoint(m_dokladSavepoint);
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v rollbackDoklad: %s", e.GetMessage());
    }
    // State is cleared even if the rollback threw, so a later beginDoklad can start afresh.
    m_dokladSavepoint.clear();
    std::vector<int> zmeny;
    zmeny.swap(m_dokladChanges);
    // Fires each distinct change code once, in order of first appearance. For example, [3,5,3]
    // fires 3 and then 5. The list is swapped out first, so listeners that touch the model do not
    // see or grow it.
    for (size_t i = 0; i < zmeny.size(); ++i)
        if (std::find(zmeny.begin(), zmeny.begin() + i, zmeny[i]) == zmeny.begin() + i)
            fireUpdated(zmeny[i]);
}

// Returns an existing id (kontakt already stored, or another contact of the same name) or 0 for a
// nameless counterpart. Only otherwise does it insert a new address and contact, with ids from
// getLastId. Failures throw through nutne.
int DbModel::storeProtistrana(const Kontakt& kontakt, const Adresa& adresa) {
    if (kontakt.id() != -1) return kontakt.id();
    if (kontakt.nazev().empty()) return 0;
    if (hasKontakt(kontakt.nazev())) return getKontaktIdByNazev(kontakt.nazev());
    Adresa novaAdresa = adresa;
    novaAdresa.setId(getLastId("adresa"));
    Kontakt novy = kontakt;
    novy.setId(getLastId("kontakt"));
    novy.setAdresaid(novaAdresa.id());
    novy.setPublicItem(true);
    // The contact names its address, so the address goes first.
    nutne(addAdresa(novaAdresa), "addAdresa");
    nutne(addKontakt(novy), "addKontakt");
    return novy.id();
}

// Runs hlavicka, the payment deletion, potom and the series increment inside a nested savepoint
// "kw_doklad_ok". A throw from any step rolls back only to that savepoint. The editor's savepoint
// from beginDoklad survives, so the caller can still retry or call rollbackDoklad.
bool DbModel::storeDoklad(const char* column, int id, bool smazatUhrady, const wxString& rada,
                          const std::function<void()>& hlavicka,
                          const std::function<void()>& potom) {
    if (!modelActive() || !m_db.IsOpen()) return false;
    const wxString ok = "kw_doklad_ok";
    bool ulozeno = false;
    try {
        m_db.Savepoint(ok);
        try {
            hlavicka();
            // The document now stands, so the payments that its change voids can go.
            if (smazatUhrady) nutne(deleteUhradyDeniky(column, id) >= 0, "deleteUhradyDeniky");
            if (potom) potom();
            // The series counter advances only when the whole document stored, and only for a
            // series that exists.
            if (!rada.empty() && hasRada(rada)) nutne(increaseRadaCislo(rada), "increaseRadaCislo");
            // Releasing the editor's savepoint releases this one with it.
            m_db.ReleaseSavepoint(m_dokladSavepoint.empty() ? ok : m_dokladSavepoint);
            // After a successful release the editor session has ended, so isDokladOpen turns
            // false.
            m_dokladSavepoint.clear();
            m_dokladChanges.clear();
            ulozeno = true;
        } catch (wxSQLite3Exception& e) {
            wxLogDebug(wxS("Chyba v uložení dokladu %d: %s"), id, e.GetMessage());
            m_db.Rollback(ok);
            m_db.ReleaseSavepoint(ok);
        }
    } catch (wxSQLite3Exception& e) {
        // Reached when the savepoint cannot be opened, or when the rollback in the inner handler
        // itself fails.
        wxLogDebug(wxS("Chyba při uložení dokladu %d: %s"), id, e.GetMessage());
    }
    // Cash and bank pages are notified whenever payments were to be deleted, even if the store
    // failed.
    if (smazatUhrady) {
        fireUpdated(CHANGE_BANKA);
        fireUpdated(CHANGE_POKLADNA);
    }
    return ulozeno;
}

// faktura is taken by value so hlavicka can set its protistranaid before editFaktura writes it.
bool DbModel::storeFaktura(Faktura faktura, const Kontakt& kontakt, const Adresa& adresa,
                           bool smazatUhrady, const wxDateTime& datumPohybu, const wxString& rada) {
    const int id = faktura.id();
    // hasFaktura must hold, so this path only updates an invoice added earlier. A missing one
    // aborts the store.
    const auto hlavicka = [&] {
        nutne(hasFaktura(id), "hasFaktura");
        faktura.setProtistranaid(storeProtistrana(kontakt, adresa));
        nutne(editFaktura(faktura), "editFaktura");
    };
    // Re-dates only those movements whose stock item still exists. Lines without a stored item are
    // skipped without failing.
    const auto pohyby = [&] {
        const kwFaPolozkaArray polozky = fapolozkyByFakturaId(id);
        for (size_t i = 0; i < polozky.GetCount(); ++i) {
            const int zasobaid = polozky[i].zasobaid();
            if (hasZasoba(zasobaid))
                nutne(editPohybzasobDatum(zasobaid, id, datumPohybu), "editPohybzasobDatum");
        }
    };
    return storeDoklad("fakturaid", id, smazatUhrady, rada, hlavicka, pohyby);
}

bool DbModel::storeZavPoh(ZavPoh zavpoh, const Kontakt& kontakt, const Adresa& adresa,
                          bool smazatUhrady, const wxString& rada) {
    const int id = zavpoh.id();
    const auto hlavicka = [&] {
        nutne(hasZavPoh(id), "hasZavPoh");
        zavpoh.setProtistranaid(storeProtistrana(kontakt, adresa));
        nutne(editZavPoh(zavpoh), "editZavPoh");
    };
    // Receivables and liabilities have no stock movements, so there is no second step.
    return storeDoklad("zavpohid", id, smazatUhrady, rada, hlavicka, nullptr);
}

bool DbModel::storeFaPolozka(const FaPolozka& polozka, const Pohybzasob& pohyb,
                             const wxString& rada) {
    if (!modelActive()) return false;
    try {
        // The movement and the line are written together or not at all. commit is reached only
        // when no nutne threw.
        kwSavepoint savepoint(m_db);
        // Each record is updated when its id already exists and inserted otherwise, so the same
        // call serves new and edited lines.
        if (pohyb.isValid())
            nutne(hasPohybzasob(pohyb.id()) ? editPohybzasob(pohyb) : addPohybzasob(pohyb),
                  "pohyb");
        nutne(hasFaPolozka(polozka.id()) ? editFaPolozka(polozka) : addFaPolozka(polozka),
              "polozka");
        if (!rada.empty() && hasRada(rada)) nutne(increaseRadaCislo(rada), "increaseRadaCislo");
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v storeFaPolozka: %s", e.GetMessage());
        return false;
    }
    return true;
}
