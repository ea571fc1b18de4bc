// DbModel: warehouses, stock items and their movements, and the valuation that
// turns an item's movements into its quantity on hand and its stock value.
//
// The quantity and value stored on an item are a cache of its movements. From
// the second accounting year on, every item has one opening movement a year (a
// receipt dated 1 January 00:00:00 carrying the previous year's closing state),
// so a year is valued from its own opening movement and its own movements
// only: the stock of earlier years is never counted twice, whether the whole
// cache, one item or the state at a date is computed.
#include "model/DbModel.h"

#include "model/kwSavepoint.h"
#include "model/kwStoredDate.h"

#include <wx/log.h>

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

const int OCENOVANI_FIFO = 0;

Sklad readSklad(wxSQLite3ResultSet& rs) {
    return Sklad(rs.GetInt("id", 0), rs.GetString("nazev", wxEmptyString),
                 rs.GetString("popis", wxEmptyString), rs.GetInt("ocenovani", 0));
}

// The columns readZasoba reads, by position.
#define ZASOBA_COLUMNS                                                                             \
    "SELECT id,cislo,nazev,popis,ocenovani,mj,pocet,celkem,skladid,cenamj,bezdph,dph FROM zasoba "

Zasoba readZasoba(wxSQLite3ResultSet& rs) {
    return Zasoba(rs.GetInt(0, 0), rs.GetString(1, wxEmptyString), rs.GetString(2, wxEmptyString),
                  rs.GetString(3, wxEmptyString), rs.GetInt(4, 0), rs.GetString(5, wxEmptyString),
                  rs.GetDouble(6, 0.0), rs.GetDouble(7, 0.0), rs.GetInt(8, 0), rs.GetDouble(9, 0.0),
                  rs.GetInt(10, 0) != 0, rs.GetInt(11, 0));
}

// The columns newPohybzasob reads, by position.
#define POHYB_COLUMNS                                                                              \
    "SELECT id,datum,cislo,pocet,cenamj,prijemka,pocatek,fakturaid,zasobaid,obdobirok,inventura,"  \
    "inventuraid FROM pohybzasob "

// A NULL invoice or stocktaking reads as 0.
Pohybzasob* newPohybzasob(wxSQLite3ResultSet& rs) {
    return new Pohybzasob(
        rs.GetInt(0, 0), kwStoredDate::read(rs, 1), rs.GetString(2, wxEmptyString),
        rs.GetDouble(3, 0.0), rs.GetDouble(4, 0.0), rs.GetInt(5, 0) != 0, rs.GetInt(6, 0) != 0,
        rs.GetInt(7, 0), rs.GetInt(8, 0), rs.GetInt(9, 0), rs.GetInt(10, 0) != 0, rs.GetInt(11, 0));
}

// The movements of a query of POHYB_COLUMNS.
kwPohybzasobArray readPohyby(wxSQLite3ResultSet rs) {
    kwPohybzasobArray pohyby;
    while (rs.NextRow())
        pohyby.Add(newPohybzasob(rs));
    rs.Finalize();
    return pohyby;
}

// The first movement of a query of POHYB_COLUMNS; the default one when there is none.
Pohybzasob firstPohyb(wxSQLite3ResultSet rs) {
    const kwPohybzasobArray pohyby = readPohyby(rs);
    return pohyby.IsEmpty() ? Pohybzasob() : pohyby[0];
}

// By date and time; at the same moment an opening movement comes first, so that
// nothing dated 1 January 00:00:00 is valued before the stock carried into the
// year, and other movements follow in id order. A movement without a readable
// date stands first (the toolkit asserts when an invalid date is compared).
using DatumKey = std::tuple<bool, wxLongLong_t, bool, int>;
DatumKey datumOrder(const Pohybzasob& p) {
    const wxDateTime datum = p.datum();
    return {datum.IsValid(), datum.IsValid() ? datum.GetValue().GetValue() : 0, !p.pocatek(),
            p.id()};
}

int kwSortPohybzasobByDatumAsc(Pohybzasob** a, Pohybzasob** b) {
    const auto x = datumOrder(**a);
    const auto y = datumOrder(**b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

const char* const STORE_STAV = "UPDATE zasoba SET pocet=?,celkem=? WHERE id=?";

void bindStav(wxSQLite3Statement& st, int zasobaid, double pocet, double celkem) {
    st.Bind(1, pocet);
    st.Bind(2, celkem);
    st.Bind(3, zasobaid);
}

// The years as an SQL list of integers.
wxString yearList(const wxArrayInt& roky) {
    wxString list;
    for (size_t i = 0; i < roky.GetCount(); ++i)
        list << (i ? "," : "") << roky[i];
    return list;
}

// Unit price of a state: its average, 0 for no quantity.
double averagePrice(double pocet, double celkem) { return pocet == 0.0 ? 0.0 : celkem / pocet; }

} // namespace

// ---- warehouses -----------------------------------------------------------

kwSkladArray DbModel::sklady() {
    kwSkladArray sklady;
    if (!modelActive()) return sklady;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM sklad");
    while (rs.NextRow())
        sklady.Add(readSklad(rs));
    rs.Finalize();
    return sklady;
}

Sklad DbModel::firstSklad() {
    if (!modelActive()) return Sklad();
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM sklad");
    const Sklad sklad = rs.NextRow() ? readSklad(rs) : Sklad();
    rs.Finalize();
    return sklad;
}

Sklad DbModel::getSklad(int id) {
    if (!modelActive()) return Sklad();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM sklad WHERE id=%d", id));
    const Sklad sklad = rs.NextRow() ? readSklad(rs) : Sklad();
    rs.Finalize();
    return sklad;
}

bool DbModel::hasSklad(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM sklad WHERE id=%d", id)) != 0;
}

bool DbModel::hasSklad(const wxString& nazev) {
    if (!modelActive()) return false;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT count(*) FROM sklad WHERE nazev=?");
    st.Bind(1, nazev);
    return st.ExecuteScalar() != 0;
}

wxString DbModel::getSkladNazevById(int id) {
    if (!modelActive()) return wxEmptyString;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT nazev FROM sklad WHERE id=%d", id));
    const wxString nazev = rs.NextRow() ? rs.GetString(0, wxEmptyString) : wxString();
    rs.Finalize();
    return nazev;
}

int DbModel::getSkladyCount() {
    if (!modelActive()) return 0;
    return m_db.ExecuteScalar("SELECT count(*) FROM sklad");
}

bool DbModel::isSkladUsed(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(
               wxString::Format("SELECT count(*) FROM zasoba WHERE skladid=%d", id)) != 0;
}

bool DbModel::addSklad(const Sklad& sklad) {
    if (hasSklad(sklad.id()) || !modelActive()) return false;
    try {
        wxSQLite3Statement st =
            m_db.PrepareStatement("INSERT INTO sklad(id,nazev,popis,ocenovani) VALUES(?,?,?,?)");
        st.Bind(1, sklad.id());
        st.Bind(2, sklad.nazev());
        st.Bind(3, sklad.popis());
        st.Bind(4, sklad.ocenovani());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addSklad: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editSklad(const Sklad& sklad) {
    if (!hasSklad(sklad.id()) || !modelActive()) return false;
    bool ok = true;
    try {
        wxSQLite3Statement st =
            m_db.PrepareStatement("UPDATE sklad SET nazev=?,popis=?,ocenovani=? WHERE id=?");
        st.Bind(1, sklad.nazev());
        st.Bind(2, sklad.popis());
        st.Bind(3, sklad.ocenovani());
        st.Bind(4, sklad.id());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editSklad: %s", e.GetMessage());
        ok = false;
    }
    fireUpdated(CHANGE_ZASOBY);
    return ok;
}

bool DbModel::deleteSklad(int id) {
    if (isSkladUsed(id)) {
        fireMsg(wxString::Format(wxS("Nelze smazat sklad\n%s\nprotože je použit v zásobách"),
                                 getSklad(id).nazev()));
        return false;
    }
    // A stocktaking keeps its warehouse; the database would refuse the delete anyway.
    if (modelActive() && m_db.ExecuteScalar(wxString::Format(
                             "SELECT count(*) FROM inventura WHERE skladid=%d", id)) != 0) {
        fireMsg(wxString::Format(wxS("Nelze smazat sklad\n%s\nprotože je použit v inventurách"),
                                 getSklad(id).nazev()));
        return false;
    }
    if (!modelActive()) return true;
    return tryExecuteUpdate(wxString::Format("DELETE FROM sklad WHERE id=%d", id));
}

// ---- stock items ----------------------------------------------------------

kwZasobaArray DbModel::zasoby() {
    kwZasobaArray zasoby;
    if (!modelActive()) return zasoby;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(ZASOBA_COLUMNS "ORDER BY cislo");
    while (rs.NextRow())
        zasoby.Add(readZasoba(rs));
    rs.Finalize();
    return zasoby;
}

kwZasobaArray DbModel::zasobyBySkladId(int skladid) {
    kwZasobaArray zasoby;
    if (!modelActive()) return zasoby;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format(ZASOBA_COLUMNS "WHERE skladid=%d", skladid));
    while (rs.NextRow())
        zasoby.Add(readZasoba(rs));
    rs.Finalize();
    return zasoby;
}

kwZasobaViewArray DbModel::zasobyview() {
    kwZasobaViewArray rows;
    if (!modelActive()) return rows;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        "SELECT zasoba.id,zasoba.cislo,zasoba.nazev,zasoba.pocet,zasoba.celkem,sklad.nazev FROM "
        "zasoba INNER JOIN sklad ON zasoba.skladid = sklad.id");
    while (rs.NextRow())
        rows.Add(new ZasobaView(rs.GetInt(0, 0), rs.GetString(1, wxEmptyString),
                                rs.GetString(2, wxEmptyString), rs.GetDouble(3, 0.0),
                                rs.GetDouble(4, 0.0), rs.GetString(5, wxEmptyString)));
    rs.Finalize();
    return rows;
}

Zasoba DbModel::getZasoba(int id) {
    if (!modelActive()) return Zasoba();
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(wxString::Format(ZASOBA_COLUMNS "WHERE id=%d", id));
    const Zasoba zasoba = rs.NextRow() ? readZasoba(rs) : Zasoba();
    rs.Finalize();
    return zasoba;
}

bool DbModel::hasZasoba(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM zasoba WHERE id=%d", id)) != 0;
}

int DbModel::getZasobyCount() {
    if (!modelActive()) return 0;
    return m_db.ExecuteScalar("SELECT count(*) FROM zasoba");
}

int DbModel::getZasobyCountBySkladId(int skladid) {
    if (!modelActive()) return 0;
    return m_db.ExecuteScalar(
        wxString::Format("SELECT count(*) FROM zasoba WHERE skladid=%d", skladid));
}

int DbModel::getFaPolozkyCountByZasobaId(int zasobaid) {
    if (!modelActive()) return 0;
    return m_db.ExecuteScalar(
        wxString::Format("SELECT count(*) FROM fapolozka WHERE zasobaid=%d", zasobaid));
}

bool DbModel::addZasoba(const Zasoba& zasoba) {
    if (hasZasoba(zasoba.id())) return false;
    bool ok = false;
    if (modelActive()) {
        try {
            wxSQLite3Statement st = m_db.PrepareStatement(
                "INSERT INTO zasoba(id,cislo,nazev,popis,ocenovani,mj,pocet,celkem,skladid,cenamj,"
                "bezdph,dph) VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
            st.Bind(1, zasoba.id());
            st.Bind(2, zasoba.cislo());
            st.Bind(3, zasoba.nazev());
            st.Bind(4, zasoba.popis());
            st.Bind(5, zasoba.ocenovani());
            st.Bind(6, zasoba.mj());
            st.Bind(7, zasoba.pocet());
            st.Bind(8, zasoba.celkem());
            st.Bind(9, zasoba.skladid());
            st.Bind(10, zasoba.cenamj());
            st.Bind(11, zasoba.bezdph());
            st.Bind(12, zasoba.dph());
            st.ExecuteUpdate();
            ok = true;
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v addZasoba: %s", e.GetMessage());
        }
    }
    fireUpdated(CHANGE_ZASOBY);
    return ok;
}

bool DbModel::editZasoba(const Zasoba& zasoba) {
    if (!hasZasoba(zasoba.id()) || !modelActive()) return false;
    bool ok = true;
    try {
        // A new valuation method and the state valued by it stand or fall together.
        kwSavepoint savepoint(m_db);
        const bool jineOcenovani = getZasoba(zasoba.id()).ocenovani() != zasoba.ocenovani();
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE zasoba SET cislo=?,nazev=?,popis=?,ocenovani=?,mj=?,skladid=?,cenamj=?,"
            "bezdph=?,dph=? WHERE id=?");
        st.Bind(1, zasoba.cislo());
        st.Bind(2, zasoba.nazev());
        st.Bind(3, zasoba.popis());
        st.Bind(4, zasoba.ocenovani());
        st.Bind(5, zasoba.mj());
        st.Bind(6, zasoba.skladid());
        st.Bind(7, zasoba.cenamj());
        st.Bind(8, zasoba.bezdph());
        st.Bind(9, zasoba.dph());
        st.Bind(10, zasoba.id());
        st.ExecuteUpdate();
        if (jineOcenovani) recomputeZasoba(zasoba.id());
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editZasoba: %s", e.GetMessage());
        ok = false;
    }
    fireUpdated(CHANGE_ZASOBY);
    return ok;
}

bool DbModel::deleteZasoba(int id) {
    // The item's movements and stocktaking lines go with it; invoice lines lose the link.
    const bool ok =
        !modelActive() || tryExecuteUpdate(wxString::Format("DELETE FROM zasoba WHERE id=%d", id));
    fireUpdated(CHANGE_ZASOBY);
    return ok;
}

int DbModel::copyZasoba(int id) {
    if (!modelActive()) return -1;
    const Zasoba zdroj = getZasoba(id);
    if (!zdroj.isValid()) return -1;
    const int newId = getLastId("zasoba");
    // The number is only offered: the stock-card dialog advances the series when the
    // user keeps the copy.
    const Zasoba kopie(newId, getCisloDokladu("ZB"), zdroj.nazev(), zdroj.popis(),
                       zdroj.ocenovani(), zdroj.mj(), 0.0, 0.0, zdroj.skladid(), zdroj.cenamj(),
                       zdroj.bezdph(), zdroj.dph());
    return addZasoba(kopie) ? newId : -1;
}

// ---- stock movements ------------------------------------------------------

kwPohybzasobArray DbModel::pohybyzasobByZasobaId(int zasobaid) {
    kwPohybzasobArray pohyby;
    if (!modelActive()) return pohyby;
    pohyby = readPohyby(
        m_db.ExecuteQuery(wxString::Format(POHYB_COLUMNS "WHERE zasobaid=%d", zasobaid)));
    pohyby.Sort(kwSortPohybzasobByDatumAsc);
    return pohyby;
}

bool DbModel::hasPohybzasob(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(
               wxString::Format("SELECT count(*) FROM pohybzasob WHERE id=%d", id)) != 0;
}

Pohybzasob DbModel::getPohybzasob(int id) {
    if (!modelActive()) return Pohybzasob();
    return firstPohyb(m_db.ExecuteQuery(wxString::Format(POHYB_COLUMNS "WHERE id=%d", id)));
}

Pohybzasob DbModel::getPohybzasobByInventura(int zasobaid, int inventuraid) {
    if (!modelActive()) return Pohybzasob();
    return firstPohyb(m_db.ExecuteQuery(wxString::Format(
        POHYB_COLUMNS "WHERE zasobaid=%d AND inventuraid=%d", zasobaid, inventuraid)));
}

Pohybzasob DbModel::getPohybzasobByFaktura(int zasobaid, int fakturaid) {
    if (!modelActive()) return Pohybzasob();
    return firstPohyb(m_db.ExecuteQuery(
        wxString::Format(POHYB_COLUMNS "WHERE zasobaid=%d AND fakturaid=%d", zasobaid, fakturaid)));
}

bool DbModel::hasInventura(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM inventura WHERE id=%d", id)) !=
           0;
}

void DbModel::bindPohybzasob(wxSQLite3Statement& st, const Pohybzasob& pohyb, int first) {
    int i = first;
    st.BindDateTime(i++, pohyb.datum());
    st.Bind(i++, pohyb.cislo());
    st.Bind(i++, pohyb.pocet());
    st.Bind(i++, pohyb.cenamj());
    st.Bind(i++, pohyb.prijemka());
    st.Bind(i++, pohyb.pocatek());
    // References to rows that do not exist are stored as NULL, so the foreign keys hold.
    if (hasFaktura(pohyb.fakturaid()))
        st.Bind(i++, pohyb.fakturaid());
    else
        st.BindNull(i++);
    st.Bind(i++, pohyb.zasobaid());
    st.Bind(i++, pohyb.obdobirok());
    st.Bind(i++, pohyb.inventura());
    if (hasInventura(pohyb.inventuraid()))
        st.Bind(i++, pohyb.inventuraid());
    else
        st.BindNull(i++);
}

void DbModel::insertPohybzasob(const Pohybzasob& pohyb) {
    wxSQLite3Statement st = m_db.PrepareStatement(
        "INSERT INTO pohybzasob(id,datum,cislo,pocet,cenamj,prijemka,pocatek,fakturaid,zasobaid,"
        "obdobirok,inventura,inventuraid) VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
    st.Bind(1, pohyb.id());
    bindPohybzasob(st, pohyb, 2);
    st.ExecuteUpdate();
}

bool DbModel::addPohybzasob(const Pohybzasob& pohyb) {
    if (hasPohybzasob(pohyb.id())) return false;
    bool ok = false;
    if (modelActive()) {
        try {
            // The movement and the item's state valued with it stand or fall together.
            kwSavepoint savepoint(m_db);
            insertPohybzasob(pohyb);
            recomputeZasoba(pohyb.zasobaid());
            savepoint.commit();
            ok = true;
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v addPohybzasob: %s", e.GetMessage());
        }
    }
    fireUpdated(CHANGE_ZASOBY);
    return ok;
}

bool DbModel::editPohybzasob(const Pohybzasob& pohyb) {
    if (!hasPohybzasob(pohyb.id())) return false;
    bool ok = true;
    try {
        kwSavepoint savepoint(m_db);
        const int puvodni = getPohybzasob(pohyb.id()).zasobaid();
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE pohybzasob SET datum=?,cislo=?,pocet=?,cenamj=?,prijemka=?,pocatek=?,"
            "fakturaid=?,zasobaid=?,obdobirok=?,inventura=?,inventuraid=? WHERE id=?");
        bindPohybzasob(st, pohyb, 1);
        st.Bind(12, pohyb.id());
        st.ExecuteUpdate();
        recomputeZasoba(pohyb.zasobaid());
        // The item the movement left holds its stock no longer.
        if (puvodni != pohyb.zasobaid()) recomputeZasoba(puvodni);
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editPohybzasob: %s", e.GetMessage());
        ok = false;
    }
    fireUpdated(CHANGE_ZASOBY);
    return ok;
}

bool DbModel::deletePohybzasob(int id) {
    bool ok = true;
    if (modelActive()) {
        try {
            kwSavepoint savepoint(m_db);
            const int zasobaid = getPohybzasob(id).zasobaid();
            m_db.ExecuteUpdate(wxString::Format("DELETE FROM pohybzasob WHERE id=%d", id));
            // For a movement that did not exist this refreshes every item.
            if (hasZasoba(zasobaid))
                recomputeZasoba(zasobaid);
            else
                recomputeVsechnyZasoby();
            savepoint.commit();
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v deletePohybzasob: %s", e.GetMessage());
            ok = false;
        }
    }
    fireUpdated(CHANGE_ZASOBY);
    return ok;
}

bool DbModel::editPohybzasobDatum(int zasobaid, int fakturaid, const wxDateTime& datum) {
    if (!modelActive()) return false;
    try {
        // Order decides the valuation, so the item's state follows its movements' dates.
        kwSavepoint savepoint(m_db);
        wxSQLite3Statement st =
            m_db.PrepareStatement("UPDATE pohybzasob SET datum=? WHERE zasobaid=? AND fakturaid=?");
        st.BindDateTime(1, datum);
        st.Bind(2, zasobaid);
        st.Bind(3, fakturaid);
        st.ExecuteUpdate();
        if (hasZasoba(zasobaid)) recomputeZasoba(zasobaid);
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editPohybzasobDatum: %s", e.GetMessage());
        return false;
    }
    return true;
}

// ---- valuation ------------------------------------------------------------

void DbModel::getZasobaStav(bool fifo, kwPohybzasobArray pohyby, double* pocet, double* celkem) {
    std::vector<const Pohybzasob*> ukazatele;
    ukazatele.reserve(pohyby.GetCount());
    for (size_t i = 0; i < pohyby.GetCount(); ++i)
        ukazatele.push_back(&pohyby[i]);
    valueMovements(fifo, ukazatele, pocet, celkem);
}

namespace {

// The order of kwSortPohybzasobByDatumAsc, with each movement's key computed once.
void sortByDatum(std::vector<const Pohybzasob*>& pohyby) {
    std::vector<std::pair<DatumKey, const Pohybzasob*>> keys;
    keys.reserve(pohyby.size());
    for (const Pohybzasob* p : pohyby)
        keys.emplace_back(datumOrder(*p), p);
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keys.size(); ++i)
        pohyby[i] = keys[i].second;
}

} // namespace

void DbModel::valueMovements(bool fifo, std::vector<const Pohybzasob*> pohyby, double* pocet,
                             double* celkem) {
    *pocet = 0.0;
    *celkem = 0.0;
    sortByDatum(pohyby);
    const size_t n = pohyby.size();
    if (fifo) {
        // What is left of each receipt once the issues have taken from the earliest receipts
        // before them. An issue never takes from a later receipt nor below zero.
        std::vector<double> zbyva(n, 0.0);
        for (size_t i = 0; i < n; ++i)
            if (pohyby[i]->prijemka()) zbyva[i] = pohyby[i]->pocet();
        // Receipts before `prvni` are used up, so no issue needs to look at them again.
        size_t prvni = 0;
        for (size_t i = 0; i < n; ++i) {
            if (pohyby[i]->prijemka()) continue;
            double otevreno = pohyby[i]->pocet();
            while (prvni < i && zbyva[prvni] == 0.0)
                ++prvni;
            for (size_t j = prvni; j < i && otevreno != 0.0; ++j) {
                if (otevreno > zbyva[j]) {
                    otevreno -= zbyva[j];
                    zbyva[j] = 0.0;
                } else {
                    zbyva[j] -= otevreno;
                    otevreno = 0.0;
                }
            }
        }
        for (size_t i = 0; i < n; ++i) {
            if (!pohyby[i]->prijemka()) continue;
            *pocet += zbyva[i];
            *celkem += zbyva[i] * pohyby[i]->cenamj();
        }
        return;
    }
    // Weighted average: an issue leaves at the average of the stock before it.
    double hodnota = 0.0;
    double mnozstvi = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Pohybzasob& p = *pohyby[i];
        if (p.prijemka()) {
            *pocet += p.pocet();
            mnozstvi += p.pocet();
            hodnota += p.pocet() * p.cenamj();
        } else {
            *pocet -= p.pocet();
            if (mnozstvi == 0.0)
                hodnota = 0.0;
            else
                hodnota -= p.pocet() * (hodnota / mnozstvi);
            mnozstvi -= p.pocet();
        }
    }
    *celkem = mnozstvi == 0.0 ? 0.0 : *pocet * (hodnota / mnozstvi);
}

kwPohybzasobArray DbModel::pohybyZasobyBefore(int zasobaid, const wxDateTime& datum) {
    kwPohybzasobArray pohyby;
    if (!modelActive()) return pohyby;
    // The movements from the year of the latest opening movement before the moment on: the
    // opening carries everything before its year. Without one, all the item's movements.
    wxSQLite3Statement st = m_db.PrepareStatement(
        POHYB_COLUMNS
        "WHERE zasobaid=?1 AND obdobirok>=coalesce((SELECT obdobirok "
        "FROM pohybzasob WHERE zasobaid=?1 AND pocatek=1 AND datum<?2 ORDER BY datum DESC, id "
        "DESC LIMIT 1),0)");
    st.Bind(1, zasobaid);
    st.BindDateTime(2, datum);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
        Pohybzasob* pohyb = newPohybzasob(rs);
        if (!pohyb->datum().IsValid() || pohyb->datum().IsEarlierThan(datum))
            pohyby.Add(pohyb);
        else
            delete pohyb;
    }
    rs.Finalize();
    return pohyby;
}

void DbModel::getZasobaStav(int zasobaid, const wxDateTime& datum, double* pocet, double* celkem) {
    const bool fifo = !hasZasoba(zasobaid) || getZasoba(zasobaid).ocenovani() == OCENOVANI_FIFO;
    getZasobaStav(fifo, pohybyZasobyBefore(zasobaid, datum), pocet, celkem);
}

double DbModel::stavZasobyToDate(int zasobaid, const wxDateTime& datum) {
    const kwPohybzasobArray pohyby = pohybyZasobyBefore(zasobaid, datum);
    double pocet = 0.0;
    for (size_t i = 0; i < pohyby.GetCount(); ++i)
        pocet += pohyby[i].prijemka() ? pohyby[i].pocet() : -pohyby[i].pocet();
    return pocet;
}

double DbModel::getZasobyStav(const wxDateTime& datum) {
    const kwZasobaArray zasoby = this->zasoby();
    double soucet = 0.0;
    for (size_t i = 0; i < zasoby.GetCount(); ++i) {
        double pocet = 0.0;
        double celkem = 0.0;
        getZasobaStav(zasoby[i].id(), datum, &pocet, &celkem);
        soucet += celkem;
    }
    return soucet;
}

double DbModel::zasobaNakupniCena(int zasobaid) {
    if (!modelActive()) return 0.0;
    // Only a receipt carries a purchase price; of two at the same moment the later entered.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        wxString::Format("SELECT cenamj FROM pohybzasob WHERE zasobaid=%d AND prijemka=1 AND "
                         "datum=(SELECT max(datum) FROM pohybzasob WHERE zasobaid=%d AND "
                         "prijemka=1) ORDER BY id DESC",
                         zasobaid, zasobaid));
    const double cena = rs.NextRow() ? rs.GetDouble(0, 0.0) : 0.0;
    rs.Finalize();
    return cena;
}

bool DbModel::setZasobaStav(int zasobaid, double pocet, double celkem) {
    if (!modelActive()) return false;
    try {
        storeZasobaStav(zasobaid, pocet, celkem);
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v setZasobaStav: %s", e.GetMessage());
        return false;
    }
    return true;
}

void DbModel::storeZasobaStav(int zasobaid, double pocet, double celkem) {
    wxSQLite3Statement st = m_db.PrepareStatement(STORE_STAV);
    bindStav(st, zasobaid, pocet, celkem);
    st.ExecuteUpdate();
}

bool DbModel::changeZasobaOcenovani(int zasobaid, int ocenovani) {
    bool ok = false;
    if (modelActive()) {
        try {
            kwSavepoint savepoint(m_db);
            wxSQLite3Statement st =
                m_db.PrepareStatement("UPDATE zasoba SET ocenovani=? WHERE id=?");
            st.Bind(1, ocenovani);
            st.Bind(2, zasobaid);
            st.ExecuteUpdate();
            if (hasZasoba(zasobaid)) recomputeZasoba(zasobaid);
            savepoint.commit();
            ok = true;
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v changeZasobaOcenovani: %s", e.GetMessage());
        }
    }
    fireUpdated(CHANGE_ZASOBY);
    return ok;
}

// ---- the stored state -----------------------------------------------------

bool DbModel::updateStavZasob(int zasobaid) {
    if (!modelActive() || !m_db.IsOpen()) return false;
    try {
        // Either every item is refreshed or none: a half-done refresh would leave some items
        // valued from openings that others have not yet been given.
        kwSavepoint savepoint(m_db);
        if (hasZasoba(zasobaid))
            recomputeZasoba(zasobaid);
        else
            recomputeVsechnyZasoby();
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v updateStavZasob: %s", e.GetMessage());
        return false;
    }
    return true;
}

wxArrayInt DbModel::stockYears() {
    wxArrayInt roky;
    if (!m_db.TableExists("pohybzasob")) return roky;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT rok FROM obdobi ORDER BY rok ASC");
    while (rs.NextRow()) {
        const int rok = rs.GetInt(0);
        // A year after the current one is neither valued nor opened yet.
        if (rok <= currentRok()) roky.Add(rok);
    }
    rs.Finalize();
    return roky;
}

void DbModel::recomputeVsechnyZasoby() {
    const wxArrayInt roky = stockYears();
    const kwZasobaArray zasoby = this->zasoby();
    // One ordered read of every movement of the years, handed out item by item.
    std::unordered_map<int, kwPohybzasobArray> pohyby;
    if (!roky.IsEmpty()) {
        wxSQLite3ResultSet rs =
            m_db.ExecuteQuery(POHYB_COLUMNS "WHERE obdobirok IN (" + yearList(roky) +
                              ") ORDER BY zasobaid, obdobirok, datum, id");
        while (rs.NextRow()) {
            Pohybzasob* pohyb = newPohybzasob(rs);
            pohyby[pohyb->zasobaid()].Add(pohyb);
        }
        rs.Finalize();
    }
    const kwPohybzasobArray none;
    wxSQLite3Statement store = m_db.PrepareStatement(STORE_STAV);
    for (size_t i = 0; i < zasoby.GetCount(); ++i) {
        const auto found = pohyby.find(zasoby[i].id());
        double pocet = 0.0;
        double celkem = 0.0;
        recomputeZasoba(zasoby[i], roky, found == pohyby.end() ? none : found->second, pocet,
                        celkem);
        // An item whose stored state is already right is not written again.
        if (pocet == zasoby[i].pocet() && celkem == zasoby[i].celkem()) continue;
        bindStav(store, zasoby[i].id(), pocet, celkem);
        store.ExecuteUpdate();
        store.Reset();
    }
}

void DbModel::recomputeZasoba(int zasobaid) {
    const Zasoba zasoba = getZasoba(zasobaid);
    if (!zasoba.isValid()) return;
    const wxArrayInt roky = stockYears();
    kwPohybzasobArray pohyby;
    if (!roky.IsEmpty())
        pohyby = readPohyby(m_db.ExecuteQuery(wxString::Format(POHYB_COLUMNS "WHERE zasobaid=%d "
                                                                             "AND obdobirok IN (",
                                                               zasoba.id()) +
                                              yearList(roky) + ") ORDER BY obdobirok, datum, id"));
    double pocet = 0.0;
    double celkem = 0.0;
    recomputeZasoba(zasoba, roky, pohyby, pocet, celkem);
    storeZasobaStav(zasoba.id(), pocet, celkem);
}

void DbModel::recomputeZasoba(const Zasoba& zasoba, const wxArrayInt& roky,
                              const kwPohybzasobArray& vsechny, double& pocet, double& celkem) {
    const bool fifo = zasoba.ocenovani() == OCENOVANI_FIFO;
    pocet = 0.0;
    celkem = 0.0;
    size_t next = 0; // the item's movements come by year, then by date and id
    for (size_t r = 0; r < roky.GetCount(); ++r) {
        const int rok = roky[r];
        // The year's movements are valued where they are; only a changed or new opening
        // movement is a copy of its own.
        std::vector<const Pohybzasob*> pohyby;
        while (next < vsechny.GetCount() && vsechny[next].obdobirok() < rok)
            ++next;
        // The year's opening movement is known by its flag, not by its place: another
        // movement dated 1 January 00:00:00 may come first.
        int pocatek = -1;
        for (; next < vsechny.GetCount() && vsechny[next].obdobirok() == rok; ++next) {
            pohyby.push_back(&vsechny[next]);
            if (r > 0 && pocatek < 0 && pohyby.back()->pocatek())
                pocatek = static_cast<int>(pohyby.size()) - 1;
        }
        Pohybzasob otevreni;
        // The earliest year has nothing to carry over: an opening movement there is an
        // ordinary receipt.
        if (r > 0) {
            const double cena = averagePrice(pocet, celkem);
            if (pocatek >= 0) {
                if (pohyby[pocatek]->pocet() != pocet || pohyby[pocatek]->cenamj() != cena) {
                    otevreni = *pohyby[pocatek];
                    wxSQLite3Statement st =
                        m_db.PrepareStatement("UPDATE pohybzasob SET pocet=?,cenamj=? WHERE id=?");
                    st.Bind(1, pocet);
                    st.Bind(2, cena);
                    st.Bind(3, otevreni.id());
                    st.ExecuteUpdate();
                    otevreni.setPocet(pocet);
                    otevreni.setCenamj(cena);
                    pohyby[pocatek] = &otevreni;
                }
            } else {
                otevreni = Pohybzasob(
                    getLastId("pohybzasob"), wxDateTime(1, wxDateTime::Jan, rok, 0, 0, 0, 0),
                    wxEmptyString, pocet, cena, true, true, -1, zasoba.id(), rok, false, -1);
                insertPohybzasob(otevreni);
                pohyby.push_back(&otevreni);
            }
        }
        valueMovements(fifo, pohyby, &pocet, &celkem);
    }
}
