// DbModel: the trip log. Drivers, fuels with their dated prices, vehicle kinds
// with their yearly per-kilometre rates, vehicles, and the trips that a vehicle
// made with a driver. Fuel prices and rates are code lists seeded up to the
// last known year; a later year has none until they are stored for it, and the
// compensation dialog asks the user for them rather than pay by another year's.
#include "model/DbModel.h"

#include "model/kwSavepoint.h"
#include "model/kwStoredDate.h"

#include <wx/log.h>

namespace {

// Turns the current row of ridic into a Ridic. A NULL id reads as -1 and a NULL name as an empty
// string, through the defaults that GetInt and GetString return for NULL.
Ridic readRidic(wxSQLite3ResultSet& rs) {
    return Ridic(rs.GetInt("id", -1), rs.GetString("jmeno", wxEmptyString));
}

// Turns a vozidlo row into a Vozidlo. NULL ids (own, kind, fuel) read as -1 and NULL consumption
// as 0.0. The soukrome flag is stored as an integer, and any value but 0 means true.
Vozidlo readVozidlo(wxSQLite3ResultSet& rs) {
    return Vozidlo(rs.GetInt("id", -1), rs.GetString("jmeno", wxEmptyString),
                   rs.GetString("rz", wxEmptyString), rs.GetInt("druhvozidlaid", -1),
                   rs.GetDouble("spotreba", 0.0), rs.GetInt("soukrome", 0) != 0,
                   rs.GetInt("phmid", -1));
}

// Turns a jizda row into a Jizda. Both times go through kwStoredDate::read, NULL kilometre
// readings become 0, and NULL vehicle or driver ids become -1.
Jizda readJizda(wxSQLite3ResultSet& rs) {
    return Jizda(rs.GetInt("id", -1), kwStoredDate::read(rs, "startcas"),
                 kwStoredDate::read(rs, "endcas"), rs.GetInt("startkm", 0), rs.GetInt("endkm", 0),
                 rs.GetString("cesta", wxEmptyString), rs.GetString("ucel", wxEmptyString),
                 rs.GetInt("vozidloid", -1), rs.GetInt("ridicid", -1));
}

// The columns jmeno .. phmid of the vehicle, from parameter first on.
void bindVozidloColumns(wxSQLite3Statement& st, const Vozidlo& v, int first) {
    // Binds six parameters, first to first+5, so the caller's SQL must list the columns in exactly
    // this order. addVozidlo passes 2, with the id at 1. editVozidlo passes 1 and binds the id at
    // 7 for its WHERE clause.
    int i = first;
    st.Bind(i++, v.jmeno());
    st.Bind(i++, v.rz());
    st.Bind(i++, v.druhvozidla());
    st.Bind(i++, v.spotreba());
    st.Bind(i++, v.soukrome() ? 1 : 0);
    st.Bind(i++, v.phm());
}

// The columns vozidloid .. ridicid of the trip, from parameter first on. An invalid time
// cannot be bound: the wrapper throws and the trip is not stored.
void bindJizdaColumns(wxSQLite3Statement& st, const Jizda& j, int first) {
    // Binds eight parameters, first to first+7. addJizda passes 2, with the id at 1, so its
    // columns fill 2..9. editJizda passes 1 and binds the id at 9.
    int i = first;
    st.Bind(i++, j.vozidloid());
    st.BindDateTime(i++, j.startcas());
    st.BindDateTime(i++, j.endcas());
    st.Bind(i++, j.startkm());
    st.Bind(i++, j.endkm());
    st.Bind(i++, j.cesta());
    st.Bind(i++, j.ucel());
    st.Bind(i++, j.ridicid());
}

// Collects the first column of every row as text, with NULL turned into an empty string. The
// result set is finalized before the array is returned.
wxArrayString distinctTexts(wxSQLite3Database& db, const char* sql) {
    wxArrayString texts;
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    while (rs.NextRow())
        texts.Add(rs.GetString(0, wxEmptyString));
    rs.Finalize();
    return texts;
}

} // namespace

// ---- drivers ------------------------------------------------------------------

kwRidicArray DbModel::ridicy() {
    // Returns every driver in the order SQLite returns them, since there is no ORDER BY. When the
    // model is inactive the array is empty.
    kwRidicArray ridici;
    if (!modelActive()) return ridici;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM ridic");
    while (rs.NextRow())
        ridici.Add(readRidic(rs));
    rs.Finalize();
    return ridici;
}

bool DbModel::hasRidic(int id) {
    if (!modelActive()) return false;
    // The id is formatted into the SQL as an integer, so no quoting is needed.
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM ridic WHERE id=%d", id)) != 0;
}

bool DbModel::hasRidic(const wxString& jmeno) {
    if (!modelActive()) return false;
    // The name is bound as a parameter, so quotes or other characters in it match literally and
    // cannot break the statement.
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT count(*) FROM ridic WHERE jmeno=?");
    st.Bind(1, jmeno);
    return st.ExecuteScalar() != 0;
}

Ridic DbModel::getRidic(int id) {
    if (!modelActive()) return Ridic();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM ridic WHERE id=%d", id));
    // With no row, a default-constructed Ridic comes back. The same happens when the model is
    // inactive.
    const Ridic ridic = rs.NextRow() ? readRidic(rs) : Ridic();
    rs.Finalize();
    return ridic;
}

Ridic DbModel::getRidic(const wxString& jmeno) {
    if (!modelActive()) return Ridic();
    // ORDER BY id makes the lowest id win when several drivers share a name. saveJizda relies on
    // this lookup to reuse an existing driver.
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT * FROM ridic WHERE jmeno=? ORDER BY id");
    st.Bind(1, jmeno);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    const Ridic ridic = rs.NextRow() ? readRidic(rs) : Ridic();
    rs.Finalize();
    return ridic;
}

// For an unknown id this gives the name held by a default Ridic.
wxString DbModel::jmenoRidic(int id) { return getRidic(id).jmeno(); }

bool DbModel::addRidic(const Ridic& ridic) {
    // An id already present is refused before any insert. A SQL error is logged at debug level and
    // returned as false. No update is fired, so callers that need one fire it themselves.
    if (!modelActive() || hasRidic(ridic.id())) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement("INSERT INTO ridic(id,jmeno) VALUES(?,?)");
        st.Bind(1, ridic.id());
        st.Bind(2, ridic.jmeno());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addRidic: %s", e.GetMessage());
        return false;
    }
    return true;
}

// ---- fuels, vehicle kinds, rates ------------------------------------------------

kwPhmArray DbModel::phm() {
    kwPhmArray paliva;
    if (!modelActive()) return paliva;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM phm");
    while (rs.NextRow())
        paliva.Add(Phm(rs.GetInt("id", -1), rs.GetString("jmeno", wxEmptyString)));
    rs.Finalize();
    return paliva;
}

namespace {

// The price rows of the fuel whose period holds the day; both ends belong to it and ISO
// texts compare in time order.
const char* const CENA_PHM_DNE =
    "FROM cenaphm WHERE phmid=%d AND validfrom <= date(?) AND validto >= date(?)";

} // namespace

// The day is formatted as an ISO date and bound twice, once for each end of the period. A period
// running from the first to the last day of a year thus matches every day of that year, both ends
// included. An invalid date gives false without a query.
bool DbModel::hasCenaPhm(int phm, const wxDateTime& datum) {
    if (!modelActive() || !datum.IsValid()) return false;
    const wxString den = datum.FormatISODate();
    wxSQLite3Statement st =
        m_db.PrepareStatement(wxString::Format(wxString("SELECT count(*) ") + CENA_PHM_DNE, phm));
    st.Bind(1, den);
    st.Bind(2, den);
    return st.ExecuteScalar() != 0;
}

// Returns the price of the first period that holds the day, or 0.0 when none does. Because a
// stored price of 0.0 looks the same, callers test hasCenaPhm to tell the cases apart.
double DbModel::cenaPhm(int phm, const wxDateTime& datum) {
    if (!modelActive() || !datum.IsValid()) return 0.0;
    const wxString den = datum.FormatISODate();
    wxSQLite3Statement st =
        m_db.PrepareStatement(wxString::Format(wxString("SELECT cena ") + CENA_PHM_DNE, phm));
    st.Bind(1, den);
    st.Bind(2, den);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    const double cena = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return cena;
}

// The result holds the real vehicle kinds only, so a dialog listing them never offers the trailer
// slot.
kwDruhVozidlaArray DbModel::druhvozidel() {
    kwDruhVozidlaArray druhy;
    if (!modelActive()) return druhy;
    // Row 0 is the slot of the rate with a trailer, not a kind of vehicle.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM druhvozidla WHERE id<>0");
    while (rs.NextRow())
        druhy.Add(DruhVozidla(rs.GetInt("id", -1), rs.GetString("jmeno", wxEmptyString)));
    rs.Finalize();
    return druhy;
}

// The test is for exactly this kind and year. There is no fallback to an earlier year, so a year
// without stored rates answers false here.
bool DbModel::hasNahradaKm(int druhvozidla, int rok) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(
               wxString::Format("SELECT count(*) FROM nahradakm WHERE druhvozidlaid=%d AND rok=%d",
                                druhvozidla, rok)) != 0;
}

// Returns 0.0 when the year has no rate for the kind, which matches a stored zero. Use
// hasNahradaKm first to distinguish them.
double DbModel::nahradaKm(int druhvozidla, int rok) {
    if (!modelActive()) return 0.0;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT nahrada FROM nahradakm WHERE druhvozidlaid=%d AND rok=%d", druhvozidla, rok));
    const double nahrada = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return nahrada;
}

// ---- vehicles -------------------------------------------------------------------

kwVozidloArray DbModel::vozidla() {
    kwVozidloArray vozidla;
    if (!modelActive()) return vozidla;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM vozidlo");
    while (rs.NextRow())
        vozidla.Add(readVozidlo(rs));
    rs.Finalize();
    return vozidla;
}

// Returns 0 when the model is inactive, as well as when the table is empty.
int DbModel::getVozidlaCount() {
    if (!modelActive()) return 0;
    return m_db.ExecuteScalar("SELECT count(*) FROM vozidlo");
}

bool DbModel::hasVozidlo(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM vozidlo WHERE id=%d", id)) !=
           0;
}

bool DbModel::hasVozidlo(const wxString& rz) {
    if (!modelActive()) return false;
    // The plate is bound as a parameter. Because copies share plates, more than one row can match.
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT count(*) FROM vozidlo WHERE rz=?");
    st.Bind(1, rz);
    return st.ExecuteScalar() != 0;
}

// Returns a default Vozidlo when the id is unknown or the model is inactive.
Vozidlo DbModel::getVozidlo(int id) {
    if (!modelActive()) return Vozidlo();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM vozidlo WHERE id=%d", id));
    const Vozidlo vozidlo = rs.NextRow() ? readVozidlo(rs) : Vozidlo();
    rs.Finalize();
    return vozidlo;
}

int DbModel::getVozidloIdByRz(const wxString& rz) {
    if (!modelActive()) return -1;
    // When copies share a plate, the lowest id wins. -1 means no vehicle has this plate, or the
    // model is inactive.
    wxSQLite3Statement st =
        m_db.PrepareStatement("SELECT id FROM vozidlo WHERE rz=? ORDER BY id LIMIT 1");
    st.Bind(1, rz);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    const int id = rs.NextRow() ? rs.GetInt(0, -1) : -1;
    rs.Finalize();
    return id;
}

bool DbModel::addVozidlo(const Vozidlo& vozidlo) {
    // The id is bound at 1 and the columns at 2..7. No update event is fired here. copyVozidlo
    // reports its result only through the id it returns.
    if (!modelActive() || hasVozidlo(vozidlo.id())) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO vozidlo(id,jmeno,rz,druhvozidlaid,spotreba,soukrome,phmid) "
            "VALUES(?,?,?,?,?,?,?)");
        st.Bind(1, vozidlo.id());
        bindVozidloColumns(st, vozidlo, 2);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addVozidlo: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editVozidlo(const Vozidlo& vozidlo) {
    // hasVozidlo also answers false when the model is inactive, so this check guards both cases.
    if (!hasVozidlo(vozidlo.id())) return false;
    bool ok = false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE vozidlo SET jmeno=?,rz=?,druhvozidlaid=?,spotreba=?,soukrome=?,phmid=? "
            "WHERE id=?");
        bindVozidloColumns(st, vozidlo, 1);
        st.Bind(7, vozidlo.id());
        st.ExecuteUpdate();
        ok = true;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editVozidlo: %s", e.GetMessage());
    }
    // Fired even when the update failed. The trip views show the vehicle's name and plate
    // (jizdyview joins them), so they must be refreshed after any attempt.
    fireUpdated(CHANGE_JIZDY);
    return ok;
}

bool DbModel::deleteVozidlo(int id) {
    // CHANGE_JIZDY is fired whatever the outcome. Once the vehicle row is gone, its trips no
    // longer pass the inner join in jizdyview.
    const bool ok = tryExecuteUpdate(wxString::Format("DELETE FROM vozidlo WHERE id=%d", id));
    fireUpdated(CHANGE_JIZDY);
    return ok;
}

int DbModel::copyVozidlo(int id) {
    if (!hasVozidlo(id)) return -1;
    const Vozidlo zdroj = getVozidlo(id);
    // The new id is whatever getLastId gives for the vozidlo table. It is fixed before the insert
    // so it can be returned.
    const int newId = getLastId("vozidlo");
    // The plate is copied too: the vehicle dialog opened on the copy makes it unique.
    const Vozidlo kopie(newId, zdroj.jmeno(), zdroj.rz(), zdroj.druhvozidla(), zdroj.spotreba(),
                        zdroj.soukrome(), zdroj.phm());
    // Returns the copy's id, or -1 when the source is missing or the insert fails.
    return addVozidlo(kopie) ? newId : -1;
}

// ---- trips ----------------------------------------------------------------------

kwJizdaViewArray DbModel::jizdyview() {
    // Shows only trips whose end time falls in currentRok(). Thanks to the inner joins, a trip
    // whose vehicle or driver row is missing is left out.
    kwJizdaViewArray rows;
    if (!modelActive()) return rows;
    // '%%Y' reaches SQLite as '%Y' once wxString::Format has consumed its own escape. The fourth
    // column is the distance: start 12500 and end 12620 give 120. The seventh joins the vehicle's
    // name and plate with a space.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT jizda.id,jizda.startcas,jizda.endcas,jizda.endkm-jizda.startkm,jizda.cesta,"
        "jizda.ucel,vozidlo.jmeno||' '||vozidlo.rz,ridic.jmeno,vozidlo.soukrome FROM jizda "
        "INNER JOIN vozidlo ON vozidlo.id=jizda.vozidloid INNER JOIN ridic ON "
        "ridic.id=jizda.ridicid WHERE CAST(strftime('%%Y',jizda.endcas) AS INTEGER)=%d",
        currentRok()));
    while (rs.NextRow()) {
        int endDen;
        // The overload with a third argument also hands back, in endDen, the day value used for
        // sorting.
        const wxDateTime end = kwStoredDate::read(rs, 2, endDen);
        JizdaView* row = new JizdaView(
            rs.GetInt(0, -1), kwStoredDate::read(rs, 1), end, rs.GetInt(3, 0),
            rs.GetString(4, wxEmptyString), rs.GetString(5, wxEmptyString),
            rs.GetString(6, wxEmptyString), rs.GetString(7, wxEmptyString), rs.GetInt(8, 0) != 0);
        row->setEndcasDen(endDen); // the day the sort by date takes
        rows.Add(row);
    }
    rs.Finalize();
    return rows;
}

bool DbModel::hasJizda(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM jizda WHERE id=%d", id)) != 0;
}

Jizda DbModel::getJizda(int id) {
    if (!modelActive()) return Jizda();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM jizda WHERE id=%d", id));
    const Jizda jizda = rs.NextRow() ? readJizda(rs) : Jizda();
    rs.Finalize();
    return jizda;
}

bool DbModel::addJizda(const Jizda& jizda) {
    // hasJizda is false when the model is inactive, so that case falls through and only skips the
    // insert below.
    if (hasJizda(jizda.id())) return false;
    bool ok = false;
    if (modelActive()) {
        try {
            wxSQLite3Statement st = m_db.PrepareStatement(
                "INSERT INTO jizda(id,vozidloid,startcas,endcas,startkm,endkm,cesta,ucel,ridicid) "
                "VALUES(?,?,?,?,?,?,?,?,?)");
            st.Bind(1, jizda.id());
            bindJizdaColumns(st, jizda, 2);
            st.ExecuteUpdate();
            ok = true;
        } catch (wxSQLite3Exception& e) {
            // An invalid start or end time makes the bind throw. The exception lands here and the
            // trip is not stored.
            wxLogDebug("Chyba v addJizda: %s", e.GetMessage());
        }
    }
    // The trip views are told to refresh even when nothing was inserted.
    fireUpdated(CHANGE_JIZDY);
    return ok;
}

bool DbModel::editJizda(const Jizda& jizda) {
    // The columns are bound at 1..8 and the id at 9 for the WHERE clause.
    if (!hasJizda(jizda.id())) return false;
    bool ok = false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE jizda SET vozidloid=?,startcas=?,endcas=?,startkm=?,endkm=?,cesta=?,ucel=?,"
            "ridicid=? WHERE id=?");
        bindJizdaColumns(st, jizda, 1);
        st.Bind(9, jizda.id());
        st.ExecuteUpdate();
        ok = true;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editJizda: %s", e.GetMessage());
    }
    fireUpdated(CHANGE_JIZDY);
    return ok;
}

bool DbModel::deleteJizda(int id) {
    // CHANGE_JIZDY is fired whether or not the delete succeeded.
    const bool ok = tryExecuteUpdate(wxString::Format("DELETE FROM jizda WHERE id=%d", id));
    fireUpdated(CHANGE_JIZDY);
    return ok;
}

int DbModel::copyJizda(int id) {
    if (!hasJizda(id)) return -1;
    const Jizda zdroj = getJizda(id);
    // The copy keeps the times, readings, route, purpose, vehicle and driver. Only the id differs.
    const int newId = getLastId("jizda");
    const Jizda kopie(newId, zdroj.startcas(), zdroj.endcas(), zdroj.startkm(), zdroj.endkm(),
                      zdroj.cesta(), zdroj.ucel(), zdroj.vozidloid(), zdroj.ridicid());
    // Returns the new id, or -1 when the source is missing or the insert fails.
    return addJizda(kopie) ? newId : -1;
}

wxArrayString DbModel::cesty() {
    if (!modelActive()) return wxArrayString();
    // Covers trips of every year, not only currentRok(). A NULL route shows up as one empty
    // string.
    return distinctTexts(m_db, "SELECT DISTINCT cesta FROM jizda");
}

int DbModel::cestyCount() {
    if (!modelActive()) return 0;
    // count(DISTINCT) skips NULL, while cesty() lists NULL as an empty string. If some trip has no
    // route, the two can differ by one.
    return m_db.ExecuteScalar("SELECT count(DISTINCT cesta) FROM jizda");
}

wxArrayString DbModel::ucely() {
    if (!modelActive()) return wxArrayString();
    return distinctTexts(m_db, "SELECT DISTINCT ucel FROM jizda");
}

int DbModel::ucelyCount() {
    if (!modelActive()) return 0;
    // As with cestyCount, NULL purposes are not counted here, though ucely() lists them as an
    // empty string.
    return m_db.ExecuteScalar("SELECT count(DISTINCT ucel) FROM jizda");
}

int DbModel::tachometrEnd(int vozidlo) {
    if (!modelActive()) return 0;
    // Trips ending after the current year do not count; without trips max() is NULL.
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT max(endkm) FROM jizda WHERE vozidloid=%d AND "
                                           "CAST(strftime('%%Y',endcas) AS INTEGER)<=%d",
                                           vozidlo, currentRok()));
    // GetInt's default turns that NULL into 0, so a vehicle with no trips up to the current year
    // starts from 0 km.
    const int km = rs.NextRow() ? rs.GetInt(0, 0) : 0;
    rs.Finalize();
    return km;
}

kwJizdaArray DbModel::jizdyByVozidlo(int vozidlo) {
    kwJizdaArray jizdy;
    if (!modelActive()) return jizdy;
    // Covers only trips of this vehicle that end in currentRok(). They are sorted by endcas as
    // stored, so the order follows the stored text.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT id,startcas,endcas,startkm,endkm,cesta,ucel,vozidloid,ridicid FROM jizda WHERE "
        "CAST(strftime('%%Y',jizda.endcas) AS INTEGER)=%d AND jizda.vozidloid=%d "
        "ORDER BY jizda.endcas",
        currentRok(), vozidlo));
    while (rs.NextRow())
        jizdy.Add(readJizda(rs));
    rs.Finalize();
    return jizdy;
}

std::vector<std::pair<int, int>> DbModel::jizdyVozidlaPoRocich(int vozidlo) {
    std::vector<std::pair<int, int>> roky;
    if (!modelActive()) return roky;
    // Yields one (year, count) pair per year in which the vehicle's trips end, in ascending year
    // order. Years with no trips are absent.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(
        "SELECT CAST(strftime('%%Y',endcas) AS INTEGER) AS rok, count(*) FROM jizda WHERE "
        "vozidloid=%d GROUP BY rok ORDER BY rok",
        vozidlo));
    while (rs.NextRow())
        roky.emplace_back(rs.GetInt(0), rs.GetInt(1));
    rs.Finalize();
    return roky;
}

bool DbModel::saveJizda(const Jizda& jizda, const wxString& ridic, bool nova) {
    if (!modelActive()) return false;
    try {
        // The driver's creation and the trip write share one savepoint. commit runs only when both
        // succeed, so a failed trip does not leave an uncommitted new driver behind.
        kwSavepoint savepoint(m_db);
        // An id of -1 is taken to mean that no driver has this name. The driver is then created
        // under the id getLastId gives.
        int ridicid = getRidic(ridic).id();
        bool ok = true;
        if (ridicid == -1) {
            ridicid = getLastId("ridic");
            ok = addRidic(Ridic(ridicid, ridic));
        }
        Jizda zaznam(jizda);
        zaznam.setRidicid(ridicid);
        // The short-circuit skips the trip write when adding the driver failed. nova decides
        // between insert and update.
        ok = ok && (nova ? addJizda(zaznam) : editJizda(zaznam));
        if (!ok) return false;
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v saveJizda: %s", e.GetMessage());
        return false;
    }
    return true;
}
