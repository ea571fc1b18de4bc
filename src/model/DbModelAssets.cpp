// DbModel: fixed assets and their yearly tax depreciation. Depreciation rows
// are only ever added, one per asset and calendar year; later years build on
// whatever the stored rows hold, so a change of an asset leaves its past years
// alone and lands in the final remainder.
#include "model/DbModel.h"

#include "kwClock.h"
#include "model/kwSqlDate.h"
#include "model/kwSavepoint.h"

#include <wx/log.h>

#include <cmath>

namespace {

// The codes stored in majetek.odpis for the two methods that get yearly rows; calculateOdpisy and
// getMajetekStav select only these, while the residual-value queries treat codes 0 and 3 as having
// nothing left to depreciate.
const int ODPIS_ROVNOMERNY = 1;
const int ODPIS_ZRYCHLENY = 2;

// Whole crowns, rounded down. The value is first rounded to a millionth, far finer than
// the data (prices in haléře, rates in hundredths) yet coarser than the binary error of
// the product, which would otherwise take a crown off an exact result (5500 x 1.4 % is
// 76.99999999999999 in binary).
double floorCrowns(double value) { return std::floor(std::round(value * 1e6) / 1e6); }

// Reads the current row by column name; a NULL column yields the fallback given next to it, so a
// NULL id becomes -1.
Odpiskupina readOdpiskupina(wxSQLite3ResultSet& rs) {
    return Odpiskupina(
        rs.GetInt("id", -1), rs.GetString("popis", wxEmptyString), rs.GetInt("odpisovat", 0),
        rs.GetDouble("rov1", 0.0), rs.GetDouble("rov2", 0.0), rs.GetDouble("rovzvy", 0.0),
        rs.GetDouble("zry1", 0.0), rs.GetDouble("zry2", 0.0), rs.GetDouble("zryzvy", 0.0));
}

Majetek readMajetek(wxSQLite3ResultSet& rs) {
    return Majetek(rs.GetInt("id", -1), rs.GetString("cislo", wxEmptyString),
                   rs.GetString("nazev", wxEmptyString), rs.GetString("popis", wxEmptyString),
                   kwSqlDate(rs, "porizen"), rs.GetInt("vyrazen", 0) != 0,
                   kwSqlDate(rs, "datumvyrazeni"), rs.GetDouble("cena", 0.0), rs.GetInt("typ", 0),
                   rs.GetInt("odpis", 0), rs.GetInt("skupinaid", -1));
}

// The columns cislo .. skupinaid in table order, from parameter first on. An invalid date
// cannot be bound: the wrapper throws and the asset is not stored.
void bindMajetekColumns(wxSQLite3Statement& st, const Majetek& m, int first) {
    // The order of these binds must match the column lists in addMajetek and editMajetek:
    // addMajetek starts at 2 because the id takes parameter 1, and editMajetek starts at 1 and
    // binds the id last, at 11.
    int i = first;
    st.Bind(i++, m.cislo());
    st.Bind(i++, m.nazev());
    st.Bind(i++, m.popis());
    st.BindDate(i++, m.porizen());
    st.Bind(i++, m.vyrazen() ? 1 : 0);
    st.BindDate(i++, m.datumvyrazeni());
    st.Bind(i++, m.cena());
    st.Bind(i++, m.typ());
    st.Bind(i++, m.odpis());
    st.Bind(i++, m.skupinaid());
}

} // namespace

// Every depreciation group in table order; the array stays empty when no model is open.
kwOdpiskupinaArray DbModel::odpiskupiny() {
    kwOdpiskupinaArray skupiny;
    if (!modelActive()) return skupiny;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM odpiskupina");
    while (rs.NextRow())
        skupiny.Add(readOdpiskupina(rs));
    rs.Finalize();
    return skupiny;
}

bool DbModel::hasOdpiskupina(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(
               wxString::Format("SELECT count(*) FROM odpiskupina WHERE id=%d", id)) != 0;
}

// A default-constructed group stands for a missing id or a closed model, so callers should test
// hasOdpiskupina first.
Odpiskupina DbModel::getOdpiskupina(int id) {
    if (!modelActive()) return Odpiskupina();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM odpiskupina WHERE id=%d", id));
    const Odpiskupina skupina = rs.NextRow() ? readOdpiskupina(rs) : Odpiskupina();
    rs.Finalize();
    return skupina;
}

// Only assets acquired in or before the model's current year, ordered by number. An asset whose
// porizen gives no year makes STRFTIME return NULL, so the comparison fails and the asset is left
// out.
kwMajetekArray DbModel::majetek() {
    kwMajetekArray assets;
    if (!modelActive()) return assets;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT * FROM majetek WHERE CAST(STRFTIME('%%Y',porizen) AS INTEGER) <= %d ORDER BY cislo",
        currentRok()));
    while (rs.NextRow())
        assets.Add(readMajetek(rs));
    rs.Finalize();
    return assets;
}

// Column 8 is the residual value and is passed before the two text columns, which are built from
// the typ and odpis codes. Unlike majetek, the result has no ORDER BY.
kwMajetekViewArray DbModel::majetekview() {
    kwMajetekViewArray rows;
    if (!modelActive()) return rows;
    // The residual value as getZustatkovaCenaMajetku computes it, in the same query.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT id,cislo,nazev,porizen,vyrazen,cena,typ,odpis,CASE WHEN odpis=0 OR odpis=3 THEN 0 "
        "ELSE cena-(SELECT TOTAL(odpis.odpis) FROM odpis WHERE odpis.majetekid=majetek.id AND "
        "odpis.rok<=%d) END FROM majetek WHERE CAST(STRFTIME('%%Y',porizen) AS INTEGER) <= %d",
        currentRok(), currentRok()));
    while (rs.NextRow()) {
        int porizenDen;
        const wxDateTime porizen = kwSqlDate(rs, 3, porizenDen);
        MajetekView* row = new MajetekView(
            rs.GetInt(0, -1), rs.GetString(1, wxEmptyString), rs.GetString(2, wxEmptyString),
            porizen, rs.GetInt(4, 0) != 0, rs.GetDouble(5, 0.0), rs.GetDouble(8, 0.0),
            majetekTypAsString(rs.GetInt(6, 0)), majetekOdpisAsString(rs.GetInt(7, 0)));
        row->setPorizenDen(porizenDen); // the day the sort by date takes
        rows.Add(row);
    }
    rs.Finalize();
    return rows;
}

bool DbModel::hasMajetek(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM majetek WHERE id=%d", id)) !=
           0;
}

Majetek DbModel::getMajetek(int id) {
    if (!modelActive()) return Majetek();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM majetek WHERE id=%d", id));
    const Majetek m = rs.NextRow() ? readMajetek(rs) : Majetek();
    rs.Finalize();
    return m;
}

// Price minus all depreciation rows up to the current year; TOTAL gives 0.0 when there are no
// rows. For example, a price of 100000 with rows of 20000 and 32000 leaves 48000. An unknown id
// also yields 0.0.
double DbModel::getZustatkovaCenaMajetku(int id) {
    if (!modelActive()) return 0.0;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT CASE WHEN majetek.odpis=0 OR majetek.odpis=3 THEN 0 ELSE "
        "majetek.cena-(SELECT TOTAL(odpis.odpis) FROM odpis WHERE odpis.majetekid=%d AND "
        "odpis.rok<=%d) END FROM majetek WHERE majetek.id=%d",
        id, currentRok(), id));
    const double value = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return value;
}

// Runs calculateOdpisy first, so rows exist up to today's year before the sum is taken. Only
// depreciation of years before next's year is subtracted. For the last day of a year, next falls
// in the following year, so that year's row counts. For any other day, only earlier years count.
double DbModel::getMajetekStav(const wxDateTime& datum, bool hmotny) {
    calculateOdpisy();
    if (!modelActive() || !datum.IsValid()) return 0.0;
    // Acquired before the next day: an asset bought on the day itself counts.
    const wxDateTime next = datum.GetDateOnly() + wxDateSpan::Day();
    // The depreciation is subtracted only for the assets whose price is summed.
    const wxString which = wxString::Format(
        "majetek.porizen < date(?) AND majetek.vyrazen=0 AND %s AND "
        "(majetek.odpis=%d OR majetek.odpis=%d)",
        hmotny ? "majetek.typ=1" : "majetek.typ<>1", ODPIS_ROVNOMERNY, ODPIS_ZRYCHLENY);
    // The same filter appears in the subquery and in the outer query, and it holds one placeholder
    // each, so both are bound to next. If no asset matches, SUM is NULL, the subtraction stays
    // NULL and the fallback 0.0 is returned.
    wxSQLite3Statement st = m_db.PrepareStatement(wxString::Format(
        "SELECT SUM(majetek.cena)-(SELECT TOTAL(odpis.odpis) FROM odpis WHERE odpis.rok<%d AND "
        "odpis.majetekid IN (SELECT majetek.id FROM majetek WHERE %s)) FROM majetek WHERE %s",
        next.GetYear(), which, which));
    st.Bind(1, next.FormatISODate());
    st.Bind(2, next.FormatISODate());
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    const double value = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return value;
}

bool DbModel::hasOdpis(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM odpis WHERE id=%d", id)) != 0;
}

// Cumulative depreciation through rok inclusive, 0.0 if there are none; calculateOdpisy relies on
// this when it computes the last year and the accelerated years.
double DbModel::getOdpisy(int majetekid, int rok) {
    if (!modelActive()) return 0.0;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT TOTAL(odpis) FROM odpis WHERE majetekid=%d AND rok<=%d", majetekid, rok));
    const double total = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return total;
}

// A rok of -1 means the model's current year; rows come oldest first.
kwOdpisArray DbModel::odpisyMajetku(int majetekid, int rok) {
    kwOdpisArray odpisy;
    if (!modelActive()) return odpisy;
    if (rok == -1) rok = currentRok();
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT * FROM odpis WHERE majetekid=%d AND rok<=%d ORDER BY rok ASC", majetekid, rok));
    while (rs.NextRow())
        odpisy.Add(Odpis(rs.GetInt("id", -1), rs.GetInt("rok", 0), rs.GetDouble("odpis", 0.0),
                         rs.GetInt("majetekid", -1)));
    rs.Finalize();
    return odpisy;
}

// An existing id is refused before anything is written. Listeners are notified even when the
// insert fails or the model is closed.
bool DbModel::addMajetek(const Majetek& majetek) {
    if (hasMajetek(majetek.id())) return false;
    bool ok = false;
    if (modelActive()) {
        try {
            wxSQLite3Statement st = m_db.PrepareStatement(
                "INSERT INTO majetek(id,cislo,nazev,popis,porizen,vyrazen,datumvyrazeni,cena,typ,"
                "odpis,skupinaid) VALUES(?,?,?,?,?,?,?,?,?,?,?)");
            st.Bind(1, majetek.id());
            bindMajetekColumns(st, majetek, 2);
            st.ExecuteUpdate();
            ok = true;
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v addMajetek: %s", e.GetMessage());
        }
    }
    fireUpdated(CHANGE_MAJETEK);
    return ok;
}

// hasMajetek already returns false for a closed model, which is why no separate modelActive check
// follows. Stored depreciation rows are not recomputed, so a changed price shows up only in years
// that have no row yet.
bool DbModel::editMajetek(const Majetek& majetek) {
    if (!hasMajetek(majetek.id())) return false;
    bool ok = false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE majetek SET cislo=?,nazev=?,popis=?,porizen=?,vyrazen=?,datumvyrazeni=?,"
            "cena=?,typ=?,odpis=?,skupinaid=? WHERE id=?");
        bindMajetekColumns(st, majetek, 1);
        st.Bind(11, majetek.id());
        st.ExecuteUpdate();
        ok = true;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editMajetek: %s", e.GetMessage());
    }
    fireUpdated(CHANGE_MAJETEK);
    return ok;
}

// Only the asset row is deleted here; whatever tryExecuteUpdate reports is returned, and listeners
// are told in either case.
bool DbModel::deleteMajetek(int id) {
    const bool ok = tryExecuteUpdate(wxString::Format("DELETE FROM majetek WHERE id=%d", id));
    fireUpdated(CHANGE_MAJETEK);
    return ok;
}

// The copy takes a fresh id from getLastId and a new MA document number, and every other field
// comes from the source. No depreciation rows are copied, so calculateOdpisy later builds them
// from the acquisition year. The result is -1 if the source is missing or the insert fails.
int DbModel::copyMajetek(int id) {
    if (!hasMajetek(id)) return -1;
    const Majetek zdroj = getMajetek(id);
    const int newId = getLastId("majetek");
    const Majetek kopie(newId, getCisloDokladu("MA"), zdroj.nazev(), zdroj.popis(), zdroj.porizen(),
                        zdroj.vyrazen(), zdroj.datumvyrazeni(), zdroj.cena(), zdroj.typ(),
                        zdroj.odpis(), zdroj.skupinaid());
    return addMajetek(kopie) ? newId : -1;
}

// Refuses an id that is already stored and notifies listeners whatever the outcome.
bool DbModel::addOdpis(const Odpis& odpis) {
    if (hasOdpis(odpis.id())) return false;
    bool ok = false;
    if (modelActive()) {
        try {
            wxSQLite3Statement st =
                m_db.PrepareStatement("INSERT INTO odpis(id,rok,odpis,majetekid) VALUES(?,?,?,?)");
            st.Bind(1, odpis.id());
            st.Bind(2, odpis.rok());
            st.Bind(3, odpis.odpis());
            st.Bind(4, odpis.majetekid());
            st.ExecuteUpdate();
            ok = true;
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v addOdpis: %s", e.GetMessage());
        }
    }
    fireUpdated(CHANGE_MAJETEK);
    return ok;
}

// Adds the missing depreciation rows for every asset using method 1 or 2 that has a group; the
// inner join leaves assets without a group out. Rows that already exist are skipped and never
// changed. The year limit comes from the system clock, not from the model's current year.
bool DbModel::calculateOdpisy() {
    if (!modelActive()) {
        fireUpdated(CHANGE_MAJETEK);
        return false;
    }
    bool ok = true;
    try {
        // Each year builds on the rows of the years before it, so one row that cannot be
        // stored undoes the whole run rather than leave later years computed without it.
        kwSavepoint savepoint(m_db);
        const int dnes = kwClock::today().GetYear();
        wxSQLite3Table t = m_db.GetTable(wxString::Format(
            "SELECT majetek.id,CAST(STRFTIME('%%Y',majetek.porizen) AS INTEGER) AS rok,"
            "majetek.cena,majetek.odpis,odpiskupina.odpisovat,odpiskupina.rov1,odpiskupina.rov2,"
            "odpiskupina.zry1,odpiskupina.zry2 FROM majetek INNER JOIN odpiskupina ON "
            "odpiskupina.id=majetek.skupinaid WHERE majetek.odpis=%d OR majetek.odpis=%d",
            ODPIS_ROVNOMERNY, ODPIS_ZRYCHLENY));
        for (int row = 0; ok && row < t.GetRowCount(); ++row) {
            t.SetRow(row);
            // An asset without a readable acquisition date has no year to start from.
            if (t.IsNull("rok")) continue;
            const int id = t.GetInt("id");
            const int porizen = t.GetInt("rok");
            const double cena = t.GetDouble("cena");
            const bool rovnomerny = t.GetInt("odpis") == ODPIS_ROVNOMERNY;
            const int let = t.GetInt("odpisovat");
            // Years run from the acquisition year through the group's last year, but not past
            // today's year. With odpisovat 5, acquisition year Y and today Y+2, rows for Y, Y+1
            // and Y+2 are added, and Y+3 and Y+4 follow in later runs. A group with odpisovat 0
            // gets none.
            for (int i = 0; ok && i < let && porizen + i <= dnes; ++i) {
                const int rok = porizen + i;
                if (m_db.ExecuteScalar(wxString::Format(
                        "SELECT count(*) FROM odpis WHERE majetekid=%d AND rok=%d", id, rok)) != 0)
                    continue;
                // The first-year rule comes first: a group of one year has no remainder year.
                double castka;
                // The first year takes rov1 as a percentage for straight-line, so 100000 at 20
                // gives 20000, or the price divided by zry1 for accelerated, so 100000 / 5 gives
                // 20000. The last year takes whatever remains: a price of 100000 with 80000
                // already stored gives 20000. Every year in between uses rov2, or zry2 through
                // calculateZrychlenyOdpis.
                if (i == 0)
                    castka = rovnomerny ? calculateRovnomernyOdpis(cena, t.GetDouble("rov1"))
                                        : floorCrowns(cena / t.GetDouble("zry1"));
                else if (i == let - 1)
                    castka = cena - getOdpisy(id, rok - 1);
                else
                    castka = rovnomerny ? calculateRovnomernyOdpis(cena, t.GetDouble("rov2"))
                                        : calculateZrychlenyOdpis(cena, t.GetDouble("zry2"), rok,
                                                                  id, porizen);
                // A failed insert sets ok to false, which ends both loops and prevents the
                // savepoint from being committed.
                ok = addOdpis(Odpis(getLastId("odpis"), rok, castka, id));
            }
        }
        if (ok) savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v calculateOdpisy: %s", e.GetMessage());
        ok = false;
    }
    fireUpdated(CHANGE_MAJETEK);
    return ok;
}

// The rate is a percentage of the full price: 100000 at 10.5 gives 10500.
double DbModel::calculateRovnomernyOdpis(double cena, double sazba) {
    return floorCrowns(cena * sazba / 100.0);
}

// Twice the remaining value divided by the coefficient less the years since acquisition. getOdpisy
// counts through rok, but calculateOdpisy calls this only when rok has no row yet, so only earlier
// years are included. For example, 100000 with 20000 already stored, zry2 6 and one year elapsed
// gives 2 × 80000 / 5 = 32000.
double DbModel::calculateZrychlenyOdpis(double cena, double koeficient, int rok, int majetekid,
                                        int rokPorizeni) {
    return floorCrowns(2.0 * (cena - getOdpisy(majetekid, rok)) /
                       (koeficient - (rok - rokPorizeni)));
}

// Code 1 is the tangible kind that getMajetekStav selects with hmotny set, and its typ<>1 branch
// takes code 2 together with every other code, which this switch shows as small assets.
wxString DbModel::majetekTypAsString(int typ) {
    switch (typ) {
    case 1:
        return wxS("Dlouhodobý hmotný");
    case 2:
        return wxS("Dlouhodobý nehmotný");
    default:
        return wxS("Drobný");
    }
}

// Codes 0 to 2 have names of their own, and every other code, 3 included, is shown as excluded.
wxString DbModel::majetekOdpisAsString(int odpis) {
    switch (odpis) {
    case 0:
        return wxS("Bez odpisů");
    case 1:
        return wxS("Rovnoměrný");
    case 2:
        return wxS("Zrychlený");
    default:
        return wxS("Vyloučený");
    }
}
