// DbModel: stocktakings, each the counting of one warehouse on one date, with
// one line per item (quantity in the books and quantity counted). The
// differences are stored as adjustment movements of the stocktaking, which
// the movement writers value like any other movement.
#include "model/DbModel.h"

#include "model/kwSavepoint.h"
#include "model/kwStoredDate.h"

#include <wx/log.h>

namespace {

// Missing columns read as 0, and datum is read through kwStoredDate.
Inventura readInventura(wxSQLite3ResultSet& rs) {
    return Inventura(rs.GetInt("id", 0), kwStoredDate::read(rs, "datum"),
                     rs.GetString("cislo", wxEmptyString), rs.GetString("popis", wxEmptyString),
                     rs.GetString("provedl", wxEmptyString), rs.GetInt("skladid", 0),
                     rs.GetInt("obdobirok", 0));
}

IvPolozka readIvPolozka(wxSQLite3ResultSet& rs) {
    return IvPolozka(rs.GetInt("id", 0), rs.GetDouble("evidovano", 0.0),
                     rs.GetDouble("zjisteno", 0.0), rs.GetInt("zasobaid", 0),
                     rs.GetInt("inventuraid", 0));
}

// Binds the columns datum .. obdobirok, in table order, from parameter first on.
void bindInventura(wxSQLite3Statement& st, const Inventura& inventura, int first) {
    int i = first;
    st.BindDateTime(i++, inventura.datum());
    st.Bind(i++, inventura.cislo());
    st.Bind(i++, inventura.popis());
    st.Bind(i++, inventura.provedl());
    st.Bind(i++, inventura.skladid());
    st.Bind(i++, inventura.obdobirok());
}

// Binds the columns evidovano .. inventuraid, in table order, from parameter first on.
void bindIvPolozka(wxSQLite3Statement& st, const IvPolozka& polozka, int first) {
    int i = first;
    st.Bind(i++, polozka.evidovano());
    st.Bind(i++, polozka.zjisteno());
    st.Bind(i++, polozka.zasobaid());
    st.Bind(i++, polozka.inventuraid());
}

} // namespace

kwInventuraArray DbModel::inventury() {
    kwInventuraArray inventury;
    if (!modelActive()) return inventury;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        wxString::Format("SELECT * FROM inventura WHERE obdobirok=%d", currentRok()));
    while (rs.NextRow())
        inventury.Add(readInventura(rs));
    rs.Finalize();
    return inventury;
}

Inventura DbModel::getInventura(int id) {
    if (!modelActive()) return Inventura();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM inventura WHERE id=%d", id));
    const Inventura inventura = rs.NextRow() ? readInventura(rs) : Inventura();
    rs.Finalize();
    return inventura;
}

wxString DbModel::getInventuraCisloById(int id) {
    if (!modelActive()) return wxEmptyString;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT cislo FROM inventura WHERE id=%d", id));
    // An unknown id gives empty text.
    const wxString cislo = rs.NextRow() ? rs.GetString(0, wxEmptyString) : wxString();
    rs.Finalize();
    return cislo;
}

bool DbModel::addInventura(const Inventura& inventura) {
    // A taken id or an inactive model is refused before anything is bound.
    if (hasInventura(inventura.id()) || !modelActive()) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO inventura(id,datum,cislo,popis,provedl,skladid,obdobirok) "
            "VALUES(?,?,?,?,?,?,?)");
        st.Bind(1, inventura.id());
        // The id goes first, so the other columns start at parameter 2. editInventura binds them
        // from 1 and binds the id 7th for its WHERE.
        bindInventura(st, inventura, 2);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addInventura: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editInventura(const Inventura& inventura) {
    if (!hasInventura(inventura.id()) || !modelActive()) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE inventura SET datum=?,cislo=?,popis=?,provedl=?,skladid=?,obdobirok=? "
            "WHERE id=?");
        bindInventura(st, inventura, 1);
        st.Bind(7, inventura.id());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editInventura: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::saveInventura(const Inventura& inventura, const kwIvPolozkaArray& polozky,
                            bool nova) {
    if (!modelActive()) return false;
    try {
        // The stocktaking, its lines, the adjustment movements and the series counter are all
        // written under one savepoint. It is committed only if every write succeeded, and any
        // false result leaves before the commit.
        kwSavepoint savepoint(m_db);
        bool zapsano = nova ? addInventura(inventura) : editInventura(inventura);
        // The loop stops after the first failed write, because zapsano is tested before each line.
        for (size_t i = 0; zapsano && i < polozky.GetCount(); ++i) {
            IvPolozka polozka = polozky[i];
            polozka.setInventuraid(inventura.id());
            // A new line takes its id from getLastId, while an edited line keeps its own id.
            if (nova) polozka.setId(getLastId("ivpolozka"));
            zapsano = nova ? addIvPolozka(polozka) : editIvPolozka(polozka);

            // The difference decides the movement. Counting 12 against 10 in the books gives a
            // receipt of 2; counting 7 gives an issue of 3.
            const double rozdil = polozka.zjisteno() - polozka.evidovano();
            const bool prijem = rozdil >= 0;
            double pocet = 0.0;
            double celkem = 0.0;
            // The item's quantity and total value at the stocktaking date give the unit price of a
            // receipt. For example, 10 pieces worth 250 give 25 per piece.
            getZasobaStav(polozka.zasobaid(), inventura.datum(), &pocet, &celkem);
            // An issue is valued by the item's method when the item is recomputed.
            const double cenamj = (rozdil == 0 || !prijem || pocet == 0) ? 0.0 : celkem / pocet;
            // When editing, the movement already made for this item and stocktaking is reused with
            // its id and number. A new stocktaking always creates a fresh movement.
            const Pohybzasob ulozeny =
                nova ? Pohybzasob() : getPohybzasobByInventura(polozka.zasobaid(), inventura.id());
            const bool existuje = ulozeny.isValid();
            // A zero difference still yields a movement: a receipt of quantity 0.
            const Pohybzasob pohyb(existuje ? ulozeny.id() : getLastId("pohybzasob"),
                                   inventura.datum(), existuje ? ulozeny.cislo() : wxString(),
                                   prijem ? rozdil : -rozdil, cenamj, prijem, false, -1,
                                   polozka.zasobaid(), currentRok(), true, inventura.id());
            // The && stops a failed line write from being hidden by a successful movement write.
            zapsano = zapsano && (existuje ? editPohybzasob(pohyb) : addPohybzasob(pohyb));
        }
        // The IV number series advances only for a new stocktaking, and only if that series
        // exists.
        if (nova && hasRada("IV")) zapsano = zapsano && increaseRadaCislo("IV");
        if (!zapsano) return false;
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v saveInventura: %s", e.GetMessage());
        return false;
    }
    return true;
}

wxArrayInt DbModel::removeInventuraPohyby(int id) {
    // Item ids are collected before the delete, because the movements that name them are gone
    // afterwards. Each item is then recomputed without them. There is no savepoint here, so the
    // callers wrap it in one.
    wxArrayInt zasoby;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        wxString::Format("SELECT zasobaid FROM pohybzasob WHERE inventuraid=%d", id));
    while (rs.NextRow())
        zasoby.Add(rs.GetInt(0));
    rs.Finalize();
    m_db.ExecuteUpdate(wxString::Format("DELETE FROM pohybzasob WHERE inventuraid=%d", id));
    for (size_t i = 0; i < zasoby.GetCount(); ++i)
        recomputeZasoba(zasoby[i]);
    return zasoby;
}

bool DbModel::deletePohybyzasobByInventuraId(int id) {
    bool smazano = false;
    if (modelActive()) {
        try {
            kwSavepoint savepoint(m_db);
            // True only when at least one adjustment movement existed.
            smazano = !removeInventuraPohyby(id).IsEmpty();
            savepoint.commit();
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v deletePohybyzasobByInventuraId: %s", e.GetMessage());
            smazano = false;
        }
    }
    // Listeners are told even when the model is inactive or the delete failed.
    fireUpdated(CHANGE_ZASOBY);
    return smazano;
}

bool DbModel::deleteInventura(int id) {
    bool ok = true;
    if (modelActive()) {
        try {
            // The stocktaking goes with its adjustments and the items' state without them, or
            // nothing changes.
            kwSavepoint savepoint(m_db);
            removeInventuraPohyby(id);
            // The adjustment movements are removed before the stocktaking row itself.
            m_db.ExecuteUpdate(wxString::Format("DELETE FROM inventura WHERE id=%d", id));
            savepoint.commit();
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Chyba v deleteInventura: %s", e.GetMessage());
            ok = false;
        }
    }
    // Once for the adjustments, once for the stocktaking.
    fireUpdated(CHANGE_ZASOBY);
    fireUpdated(CHANGE_ZASOBY);
    return ok;
}

wxDateTime DbModel::lastInventuraDate(const wxString& sql) {
    wxDateTime datum;
    if (modelActive()) {
        wxSQLite3ResultSet rs = m_db.ExecuteQuery(sql);
        // max() over no rows still returns one row holding NULL, which reads as an invalid date.
        if (rs.NextRow()) datum = kwStoredDate::read(rs, 0);
        rs.Finalize();
    }
    // Without a stocktaking this year, the whole year is open to changes.
    if (!datum.IsValid()) return wxDateTime(1, wxDateTime::Jan, currentRok(), 0, 0, 0, 0);
    // The time of day is dropped, so callers compare whole days.
    return datum.GetDateOnly();
}

wxDateTime DbModel::getInventuraLastDateForSklad(int skladid) {
    return lastInventuraDate(
        wxString::Format("SELECT max(datum) FROM inventura WHERE skladid=%d AND obdobirok=%d",
                         skladid, currentRok()));
}

wxDateTime DbModel::getInventuraLastDateForZasoba(int zasobaid) {
    return lastInventuraDate(
        wxString::Format("SELECT max(datum) FROM inventura WHERE id IN (SELECT inventuraid FROM "
                         "ivpolozka WHERE zasobaid=%d) AND obdobirok=%d",
                         zasobaid, currentRok()));
}

kwIvPolozkaArray DbModel::ivpolozkyByInventuraId(int id) {
    kwIvPolozkaArray polozky;
    if (!modelActive()) return polozky;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM ivpolozka WHERE inventuraid=%d", id));
    while (rs.NextRow())
        polozky.Add(readIvPolozka(rs));
    rs.Finalize();
    return polozky;
}

bool DbModel::hasIvPolozka(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM ivpolozka WHERE id=%d", id)) !=
           0;
}

bool DbModel::addIvPolozka(const IvPolozka& polozka) {
    // A line is stored only for a stocktaking and an item that exist.
    if (hasIvPolozka(polozka.id()) || !hasInventura(polozka.inventuraid()) ||
        !hasZasoba(polozka.zasobaid()) || !modelActive())
        return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO ivpolozka(id,evidovano,zjisteno,zasobaid,inventuraid) VALUES(?,?,?,?,?)");
        // The id goes first and the rest start at parameter 2. editIvPolozka binds them from 1 and
        // binds the id 5th.
        st.Bind(1, polozka.id());
        bindIvPolozka(st, polozka, 2);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addIvPolozka: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editIvPolozka(const IvPolozka& polozka) {
    // Applies the same existence checks as addIvPolozka, except that the line itself must already
    // exist.
    if (!hasIvPolozka(polozka.id()) || !hasInventura(polozka.inventuraid()) ||
        !hasZasoba(polozka.zasobaid()) || !modelActive())
        return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE ivpolozka SET evidovano=?,zjisteno=?,zasobaid=?,inventuraid=? WHERE id=?");
        bindIvPolozka(st, polozka, 1);
        st.Bind(5, polozka.id());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editIvPolozka: %s", e.GetMessage());
        return false;
    }
    return true;
}
