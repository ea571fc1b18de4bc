// DbModel: payments of invoices and receivables/liabilities (table uhrada),
// each booked by one journal entry; the paid, overdue and any-payment tests;
// the outstanding balances in CZK and the lists of unpaid documents.
//
// A document is paid when its payments, of any year, fall short of what it owes
// (DbModel::kUhrade: its total, less the VAT the firm declares itself) by no more
// than half a haléř: shares of a split payment are not rounded, and their sum
// misses the total by binary noise.
#include "model/DbModel.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "model/kwCastka.h"
#include "model/kwSavepoint.h"
#include "model/kwSqlDate.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Currency id 1 is the one whose amounts are summed as they stand. Every other currency is
// converted at a uniform rate.
const int MENA_CZK = 1;

// Invoices and receivables/liabilities differ here only in their table and in
// the column by which a payment, and a line, names them.
struct Doklady {
    const char* table;
    const char* uhradaColumn;
};
const Doklady FAKTURY = {"faktura", "fakturaid"};
const Doklady ZAVPOHY = {"zavpoh", "zavpohid"};

// Returns the first column of the first row as a double. A missing row or a NULL value gives 0.0.
double firstReal(wxSQLite3Database& db, const wxString& sql) {
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    const double value = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return value;
}

// One document with its total, what it owes and the sum paid on it.
struct Stav {
    // These fields hold, in order: the document id, its currency id, its total, what it owes per
    // kUhradeSql, and the sum of the payments counted.
    int id;
    int menaid;
    double celkem;
    double kUhrade;
    double uhrazeno;
};

// Payments of every year count, unless a balance asks for the state at the end of one.
const int VSECHNY_UHRADY = -1;

// Walks the documents that the condition selects, in table order, until visit
// answers false. With uhradyDoRoku set only the payments of period years up to it
// count as paid.
void eachDoklad(wxSQLite3Database& db, const Doklady& d, const wxString& where,
                const std::function<bool(const Stav&)>& visit, int uhradyDoRoku = VSECHNY_UHRADY) {
    // VSECHNY_UHRADY adds nothing to the payment subquery. Any other year appends a condition, so
    // payments booked in later period years do not count as paid.
    const wxString doRoku = uhradyDoRoku == VSECHNY_UHRADY
                                ? wxString()
                                : wxString::Format(" AND u.obdobirok<=%d", uhradyDoRoku);
    // total() yields 0.0, not NULL, when a document has no payments, so uhrazeno is 0 for it. The
    // where text is inserted verbatim; callers build it from integers only.
    wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format(
        "SELECT d.id,d.menaid,d.celkem,%s,(SELECT total(u.castka) FROM uhrada u WHERE "
        "u.%s=d.id%s) FROM %s d WHERE %s",
        DbModel::kUhradeSql("d", d.uhradaColumn), d.uhradaColumn, doRoku, d.table, where));
    while (rs.NextRow()) {
        const Stav stav = {rs.GetInt(0, 0), rs.GetInt(1, 0), rs.GetDouble(2, 0.0),
                           rs.GetDouble(3, 0.0), rs.GetDouble(4, 0.0)};
        // When visit answers false the walk ends early. The result set is still finalized below.
        if (!visit(stav)) break;
    }
    rs.Finalize();
}

// The uniform rates of a year are published after it ends: the current
// calendar year is valued at those of the year before.
int valuationYear(int rok) { return rok == kwClock::today().GetYear() ? rok - 1 : rok; }

// What the documents still owed at the end of the year, in CZK: a payment of a
// later year does not lower it.
double outstanding(DbModel& model, wxSQLite3Database& db, const Doklady& d, const wxString& where,
                   int rok) {
    // Each document not yet paid adds kUhrade minus uhrazeno. A foreign currency is converted at
    // the uniform rate of the valuation year. For example, 1000 owed in a foreign currency with
    // 400 paid, at a rate of 25, adds 600 × 25 = 15000 CZK.
    double sum = 0.0;
    eachDoklad(
        db, d, where,
        [&](const Stav& s) {
            if (DbModel::isUhrazeno(s.kUhrade, s.uhrazeno)) return true;
            const double zbyva = s.kUhrade - s.uhrazeno;
            sum += s.menaid == MENA_CZK ? zbyva
                                        : zbyva * model.getJednotnyKurz(model.zkratkaMena(s.menaid),
                                                                        valuationYear(rok));
            return true;
        },
        rok);
    return sum;
}

// Due before the application date; a document due on that day is not late yet.
bool isPoSplatnosti(const wxDateTime& splatnost) {
    // The date set in the application settings wins. Today's date is used only when that setting
    // is invalid. An invalid due date never counts as late.
    wxDateTime datum = kwSettings::instance()->datum();
    if (!datum.IsValid()) datum = kwClock::today();
    return splatnost.IsValid() && splatnost.GetDateOnly().IsEarlierThan(datum.GetDateOnly());
}

} // namespace

bool DbModel::isUhrazeno(double kUhrade, double uhrazeno) {
    // The tolerance described above is applied by kwCastka. For example, 1000 owed against 999.996
    // paid falls short by 0.004 and counts as paid.
    return kwCastka::isUhrazeno(kUhrade, uhrazeno);
}

double DbModel::zbyvaUhradit(double kUhrade, double uhrazeno) {
    // Returns 0.0 once the shortfall is within tolerance, and the plain difference otherwise.
    return isUhrazeno(kUhrade, uhrazeno) ? 0.0 : kUhrade - uhrazeno;
}

double DbModel::pozadovano(double celkem, double kUhrade, double uhrazeno) {
    // When the payments match the full total, the full total is what was asked; otherwise it is
    // kUhrade. With a total of 1210 and 1000 owed, paying 1210 asks 1210, while paying 600 asks
    // 1000.
    return kwCastka::isStejna(uhrazeno, celkem) ? celkem : kUhrade;
}

double DbModel::nedoplatek(double celkem, double kUhrade, double uhrazeno) {
    const double castka = pozadovano(celkem, kUhrade, uhrazeno);
    // Returns a negative value when more was paid than asked. With 1000 owed and 1100 paid on a
    // total of 1210, the result is 1000 − 1100 = −100.
    return kwCastka::isStejna(uhrazeno, castka) ? 0.0 : castka - uhrazeno;
}

// ---- payments ----------------------------------------------------------------

bool DbModel::hasUhrada(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM uhrada WHERE id=%d", id)) != 0;
}

// Returns 0 unless exactly one of the two documents exists. Otherwise the code names the view to
// refresh: issued or received invoices, or liabilities (zavazek = 1) versus receivables.
int DbModel::uhradaChangeCode(const Uhrada& uhrada) {
    const bool faktura = hasFaktura(uhrada.fakturaid());
    const bool zavpoh = hasZavPoh(uhrada.zavpohid());
    if (faktura == zavpoh) return 0;
    if (faktura)
        return isFakturaVydana(uhrada.fakturaid()) ? CHANGE_FAKTURY_VYDANE : CHANGE_FAKTURY_PRIJATE;
    return m_db.ExecuteScalar(
               wxString::Format("SELECT zavazek FROM zavpoh WHERE id=%d", uhrada.zavpohid())) == 1
               ? CHANGE_ZAVAZKY
               : CHANGE_POHLEDAVKY;
}

// Has no modelActive test and fires no event, so callers do both. A document id is stored only
// when that document exists and is NULL otherwise. A failure is logged under addUhrada's name.
bool DbModel::insertUhrada(const Uhrada& uhrada) {
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO uhrada(id,castka,denikid,fakturaid,zavpohid,obdobirok) "
            "VALUES(?,?,?,?,?,?)");
        st.Bind(1, uhrada.id());
        st.Bind(2, uhrada.castka());
        st.Bind(3, uhrada.denikid());
        if (hasFaktura(uhrada.fakturaid()))
            st.Bind(4, uhrada.fakturaid());
        else
            st.BindNull(4);
        if (hasZavPoh(uhrada.zavpohid()))
            st.Bind(5, uhrada.zavpohid());
        else
            st.BindNull(5);
        st.Bind(6, uhrada.obdobirok());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addUhrada: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::addUhrada(const Uhrada& uhrada) {
    if (!modelActive() || hasUhrada(uhrada.id())) return false;
    // A payment must name exactly one existing document. Both or neither are refused before any
    // insert.
    const int code = uhradaChangeCode(uhrada);
    if (code == 0) {
        wxLogDebug(wxS("Chyba v addUhrada: úhrada musí patřit právě jednomu dokladu (%d, %d)"),
                   uhrada.fakturaid(), uhrada.zavpohid());
        return false;
    }
    const bool ok = insertUhrada(uhrada);
    // Fired even when the insert failed.
    fireUpdated(code);
    return ok;
}

bool DbModel::addUhradaDenik(const kwDenikArray& deniky, const kwUhradaArray& uhrady,
                             const wxString& rada) {
    // deniky[i] and uhrady[i] form a pair: the entry that books the payment, and the payment
    // itself. Empty arrays or a count mismatch are refused.
    if (!modelActive() || deniky.IsEmpty() || deniky.GetCount() != uhrady.GetCount()) return false;
    std::vector<int> codes;
    bool ok = true;
    try {
        // All pairs are written under one savepoint. commit runs only when every pair succeeded,
        // so either all of them are stored or none is.
        kwSavepoint savepoint(m_db);
        for (size_t i = 0; ok && i < deniky.GetCount(); ++i) {
            Denik denik = deniky[i];
            // Every entry takes a fresh id and the next number of series rada. Its payment takes a
            // fresh id and points to that entry.
            denik.setId(getLastId("denik"));
            denik.setCislo(getCisloDokladu(rada));
            Uhrada uhrada = uhrady[i];
            uhrada.setId(getLastId("uhrada"));
            uhrada.setDenikid(denik.id());
            const int code = uhradaChangeCode(uhrada);
            if (code == 0)
                wxLogDebug(wxS("Chyba v addUhrada: úhrada musí patřit právě jednomu dokladu"));
            // A series that does not exist numbers nothing and is not advanced.
            ok = code != 0 && addDenik(denik) && insertUhrada(uhrada) &&
                 (!hasRada(rada) || increaseRadaCislo(rada));
            codes.push_back(code);
        }
        if (ok) savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addUhradaDenik: %s", e.GetMessage());
        ok = false;
    }
    // Events are fired only after commit, one per payment, even when several share a code.
    if (ok)
        for (int code : codes)
            fireUpdated(code);
    return ok;
}

double DbModel::uhrazenoByZavpohId(int zavpohId) {
    if (!modelActive()) return 0.0;
    // Counts payments of every year. total() gives 0.0 when there are none.
    return firstReal(
        m_db, wxString::Format("SELECT total(castka) FROM uhrada WHERE zavpohid=%d", zavpohId));
}

bool DbModel::someUhradaForFaktura(int fakturaId) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(
               wxString::Format("SELECT count(*) FROM uhrada WHERE fakturaid=%d", fakturaId)) != 0;
}

bool DbModel::someUhradaForZavpoh(int zavpohId) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(
               wxString::Format("SELECT count(*) FROM uhrada WHERE zavpohid=%d", zavpohId)) != 0;
}

// The entry ids are gathered and the result set finalized first. Only then does getDenik run its
// own queries, one per id. column is inserted verbatim, and the two callers pass fixed column
// names.
kwDenikArray DbModel::denikUhrad(const char* column, int id) {
    kwDenikArray rows;
    if (!modelActive()) return rows;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT id FROM denik WHERE id IN (SELECT denikid FROM uhrada WHERE %s=%d)", column, id));
    std::vector<int> ids;
    while (rs.NextRow())
        ids.push_back(rs.GetInt(0, 0));
    rs.Finalize();
    for (int denikid : ids)
        rows.Add(getDenik(denikid));
    return rows;
}

kwDenikArray DbModel::denikUhradForFaktura(int fakturaId) {
    return denikUhrad("fakturaid", fakturaId);
}

kwDenikArray DbModel::denikUhradForZavpoh(int zavpohId) { return denikUhrad("zavpohid", zavpohId); }

// Returns what executeChanges reports, which deleteUhradaByZavpohId treats as the number of
// entries deleted.
int DbModel::deleteUhradyDeniky(const char* column, int id) {
    // The payment rows go with their entries by the schema's cascade.
    return executeChanges(wxString::Format(
        "DELETE FROM denik WHERE id IN (SELECT denikid FROM uhrada WHERE %s=%d)", column, id));
}

bool DbModel::deleteUhradaByZavpohId(int zavpohId) {
    if (!modelActive()) return false;
    const int deleted = deleteUhradyDeniky("zavpohid", zavpohId);
    // Both the bank view and the cash view are refreshed, since the deleted entries may appear in
    // either. The method returns true only when something was deleted.
    fireUpdated(CHANGE_BANKA);
    fireUpdated(CHANGE_POKLADNA);
    return deleted > 0;
}

// ---- paid state ---------------------------------------------------------------

bool DbModel::stavDokladu(const char* table, const char* column, int id, double& kUhrade,
                          double& uhrazeno) {
    // Reads one document through eachDoklad and stops after its row. It returns false when the id
    // is unknown, and the output arguments are then left unchanged.
    if (!modelActive()) return false;
    bool found = false;
    eachDoklad(m_db, {table, column}, wxString::Format("d.id=%d", id), [&](const Stav& s) {
        found = true;
        kUhrade = s.kUhrade;
        uhrazeno = s.uhrazeno;
        return false;
    });
    return found;
}

double DbModel::zbyvaUhraditFaktura(int fakturaId) {
    double kUhrade = 0.0, uhrazeno = 0.0;
    // An unknown invoice gives 0.0, the same as a paid one.
    if (!stavDokladu(FAKTURY.table, FAKTURY.uhradaColumn, fakturaId, kUhrade, uhrazeno)) return 0.0;
    return zbyvaUhradit(kUhrade, uhrazeno);
}

double DbModel::zbyvaUhraditZavpoh(int zavpohId) {
    double kUhrade = 0.0, uhrazeno = 0.0;
    if (!stavDokladu(ZAVPOHY.table, ZAVPOHY.uhradaColumn, zavpohId, kUhrade, uhrazeno)) return 0.0;
    return zbyvaUhradit(kUhrade, uhrazeno);
}

bool DbModel::isFakturaUhrazena(int fakturaId) {
    double kUhrade = 0.0, uhrazeno = 0.0;
    // An unknown invoice counts as unpaid.
    return stavDokladu(FAKTURY.table, FAKTURY.uhradaColumn, fakturaId, kUhrade, uhrazeno) &&
           isUhrazeno(kUhrade, uhrazeno);
}

bool DbModel::isZavpohUhrazena(int zavpohId) {
    double kUhrade = 0.0, uhrazeno = 0.0;
    return stavDokladu(ZAVPOHY.table, ZAVPOHY.uhradaColumn, zavpohId, kUhrade, uhrazeno) &&
           isUhrazeno(kUhrade, uhrazeno);
}

bool DbModel::isFakturaPosplatnosti(int fakturaId) {
    // Missing or paid documents are never late. Only an unpaid one is checked against its due
    // date.
    if (!hasFaktura(fakturaId) || isFakturaUhrazena(fakturaId)) return false;
    return isPoSplatnosti(getFaktura(fakturaId).splatnost());
}

bool DbModel::isZavpohPosplatnosti(int zavpohId) {
    if (!hasZavPoh(zavpohId) || isZavpohUhrazena(zavpohId)) return false;
    return isPoSplatnosti(getZavPoh(zavpohId).splatnost());
}

// ---- balances and unpaid documents -------------------------------------------------

double DbModel::getPohledavkyStav(int rok) {
    // Receivables are issued invoices plus zavpoh rows that are not liabilities, from period years
    // up to rok. Payments of later years are ignored.
    if (!modelActive()) return 0.0;
    return outstanding(*this, m_db, FAKTURY,
                       wxString::Format("d.obdobirok<=%d AND d.vydana=1", rok), rok) +
           outstanding(*this, m_db, ZAVPOHY,
                       wxString::Format("d.obdobirok<=%d AND d.zavazek<>1", rok), rok);
}

double DbModel::getZavazkyStav(int rok) {
    if (!modelActive()) return 0.0;
    // Liabilities mirror the receivables: received invoices plus zavpoh rows with zavazek = 1.
    return outstanding(*this, m_db, FAKTURY,
                       wxString::Format("d.obdobirok<=%d AND d.vydana<>1", rok), rok) +
           outstanding(*this, m_db, ZAVPOHY,
                       wxString::Format("d.obdobirok<=%d AND d.zavazek=1", rok), rok);
}

bool DbModel::hasPohledavkyDluhyCizi(int rok) {
    if (!modelActive()) return false;
    const wxString where = wxString::Format("d.obdobirok<=%d AND d.menaid<>%d", rok, MENA_CZK);
    bool found = false;
    // Sets found for the current document and stops the walk at the first one unpaid at the end of
    // rok. The second table is scanned only if the first had none.
    auto visit = [&](const Stav& s) {
        found = !isUhrazeno(s.kUhrade, s.uhrazeno);
        return !found;
    };
    eachDoklad(m_db, FAKTURY, where, visit, rok);
    if (!found) eachDoklad(m_db, ZAVPOHY, where, visit, rok);
    return found;
}

bool DbModel::hasJednotneKurzyForPohledavkyDluhy(int rok) {
    return modelActive() && chybejiciJednotneKurzy(rok).empty();
}

// Lists each currency and valuation year that is still needed and has no uniform rate, every pair
// once, in the order first met. Both tables are scanned in full.
std::vector<ChybejiciKurz> DbModel::chybejiciJednotneKurzy(int rok) {
    std::vector<ChybejiciKurz> chybi;
    if (!modelActive()) return chybi;
    const wxString where = wxString::Format("d.obdobirok<=%d AND d.menaid<>%d", rok, MENA_CZK);
    // An overpaid document is not settled either: its excess is valued too.
    auto visit = [&](const Stav& s) {
        if (kwCastka::isNula(nedoplatek(s.celkem, s.kUhrade, s.uhrazeno))) return true;
        const ChybejiciKurz kurz = {zkratkaMena(s.menaid), valuationYear(rok)};
        if (std::find(chybi.begin(), chybi.end(), kurz) == chybi.end() &&
            !hasJednotnyKurz(kurz.rok, kurz.kod))
            chybi.push_back(kurz);
        return true;
    };
    eachDoklad(m_db, FAKTURY, where, visit, rok);
    eachDoklad(m_db, ZAVPOHY, where, visit, rok);
    return chybi;
}

bool DbModel::someNeuhrazenaFakturaOrZavpoh() {
    if (!modelActive()) return false;
    bool found = false;
    auto visit = [&](const Stav& s) {
        found = !isUhrazeno(s.kUhrade, s.uhrazeno);
        return !found;
    };
    // The condition "1" selects every document. Payments of all years count.
    eachDoklad(m_db, FAKTURY, "1", visit);
    if (!found) eachDoklad(m_db, ZAVPOHY, "1", visit);
    return found;
}

kwFakturaViewArray DbModel::neuhrazeneFakturyView() {
    kwFakturaViewArray rows;
    if (!modelActive()) return rows;
    // Covers invoices of period years up to currentRok(), with their payments of any year. The
    // inner join leaves out an invoice whose counterparty row is missing.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT faktura.id,faktura.cislo,faktura.popis,kontakt.jmeno,faktura.celkem,"
        "faktura.vystaveni,faktura.splatnost,faktura.platce,faktura.typid,(SELECT "
        "total(uhrada.castka) FROM uhrada WHERE uhrada.fakturaid=faktura.id),%s FROM faktura "
        "INNER JOIN kontakt ON kontakt.id=faktura.protistranaid WHERE faktura.obdobirok<=%d",
        kUhradeSql("faktura", "fakturaid"), currentRok()));
    while (rs.NextRow()) {
        const double kUhrade = rs.GetDouble(10, 0.0);
        const double uhrazeno = rs.GetDouble(9, 0.0);
        // Paid invoices are filtered out here rather than in SQL, so the same tolerance as
        // isUhrazeno applies.
        if (isUhrazeno(kUhrade, uhrazeno)) continue;
        FakturaView row(rs.GetInt(0, 0), rs.GetString(1, wxEmptyString),
                        rs.GetString(2, wxEmptyString), rs.GetString(3, wxEmptyString),
                        rs.GetDouble(4, 0.0), kwSqlDate(rs, 5), kwSqlDate(rs, 6), uhrazeno,
                        rs.GetInt(7, 0) != 0, rs.GetInt(8, 0));
        row.setKUhrade(kUhrade);
        rows.Add(row);
    }
    rs.Finalize();
    return rows;
}

kwZavPohViewArray DbModel::neuhrazeneZavpohyView() {
    // Lists receivables and liabilities of period years up to currentRok() through zavPohView.
    return zavPohView(wxString::Format("zavpoh.obdobirok<=%d", currentRok()), true);
}
