// DbModel: the address book, contacts and the postal addresses that contacts
// and the firm point to. None of these writers posts a change code: the
// dialogs that change contacts reload their own lists.
#include "model/DbModel.h"

#include "model/kwSavepoint.h"

#include <wx/log.h>

namespace {

// The public column becomes a bool, and any nonzero value counts as public.
Kontakt readKontakt(wxSQLite3ResultSet& rs) {
    return Kontakt(rs.GetInt("id", 0), rs.GetString("nazev", wxEmptyString),
                   rs.GetString("jmeno", wxEmptyString), rs.GetString("ic", wxEmptyString),
                   rs.GetString("dic", wxEmptyString), rs.GetString("email", wxEmptyString),
                   rs.GetInt("public", 0) != 0, rs.GetInt("adresaid", 0));
}

// Contact 0 is what documents fall back to when their partner is deleted.
const int KONTAKT_NONE = 0;
// Address 0 belongs to contact 0, address 1 to the firm.
const int FIRST_FREE_ADRESA = 2;

} // namespace

kwKontaktArray DbModel::kontakty() {
    kwKontaktArray kontakty;
    if (!modelActive()) return kontakty;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery("SELECT * FROM kontakt");
    while (rs.NextRow())
        kontakty.Add(readKontakt(rs));
    rs.Finalize();
    return kontakty;
}

bool DbModel::hasKontakt(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM kontakt WHERE id=%d", id)) !=
           0;
}

bool DbModel::hasKontakt(const wxString& nazev) {
    if (!modelActive()) return false;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT count(*) FROM kontakt WHERE nazev=?");
    st.Bind(1, nazev);
    return st.ExecuteScalar() != 0;
}

Kontakt DbModel::getKontakt(int id) {
    if (!modelActive()) return Kontakt();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM kontakt WHERE id=%d", id));
    const Kontakt kontakt = rs.NextRow() ? readKontakt(rs) : Kontakt();
    rs.Finalize();
    return kontakt;
}

int DbModel::getKontaktIdByNazev(const wxString& nazev) {
    // The count check comes first, so a name with no contact returns -1. If several contacts share
    // the name, ExecuteScalar yields the id from the first row.
    if (!modelActive() || !hasKontakt(nazev)) return -1;
    wxSQLite3Statement st = m_db.PrepareStatement("SELECT id FROM kontakt WHERE nazev=?");
    st.Bind(1, nazev);
    return st.ExecuteScalar();
}

wxString DbModel::getKontaktEmail(int id) {
    if (!modelActive()) return wxEmptyString;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT email FROM kontakt WHERE id=%d", id));
    const wxString email = rs.NextRow() ? rs.GetString(0, wxEmptyString) : wxString();
    rs.Finalize();
    return email;
}

// Both a missing contact and an empty DIC give false, since kontaktDic returns an empty string in
// either case.
bool DbModel::hasKontaktDic(int id) { return !kontaktDic(id).IsEmpty(); }

wxString DbModel::kontaktDic(int id) {
    if (!modelActive()) return wxEmptyString;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT dic FROM kontakt WHERE id=%d", id));
    const wxString dic = rs.NextRow() ? rs.GetString(0, wxEmptyString) : wxString();
    rs.Finalize();
    return dic;
}

bool DbModel::addKontakt(const Kontakt& kontakt) {
    // The address must already exist, which is why copyKontakt adds the address before the
    // contact. A clashing id is also refused.
    if (hasKontakt(kontakt.id()) || !hasAdresa(kontakt.adresaid()) || !modelActive()) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO kontakt(id,nazev,jmeno,ic,dic,email,public,adresaid) "
            "VALUES(?,?,?,?,?,?,?,?)");
        st.Bind(1, kontakt.id());
        st.Bind(2, kontakt.nazev());
        st.Bind(3, kontakt.jmeno());
        st.Bind(4, kontakt.ic());
        st.Bind(5, kontakt.dic());
        st.Bind(6, kontakt.email());
        st.Bind(7, kontakt.publicItem() ? 1 : 0);
        st.Bind(8, kontakt.adresaid());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addKontakt: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editKontakt(const Kontakt& kontakt) {
    // adresaid is written without checking that the address exists, unlike addKontakt.
    if (!hasKontakt(kontakt.id()) || !modelActive()) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE kontakt SET nazev=?,jmeno=?,ic=?,dic=?,email=?,public=?,adresaid=? WHERE id=?");
        st.Bind(1, kontakt.nazev());
        st.Bind(2, kontakt.jmeno());
        st.Bind(3, kontakt.ic());
        st.Bind(4, kontakt.dic());
        st.Bind(5, kontakt.email());
        st.Bind(6, kontakt.publicItem() ? 1 : 0);
        st.Bind(7, kontakt.adresaid());
        st.Bind(8, kontakt.id());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editKontakt: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::deleteKontakt(int id) {
    // Without contact 0 the documents of a deleted partner would have nothing to fall back to.
    if (id == KONTAKT_NONE) return false;
    return tryExecuteUpdate(wxString::Format("DELETE FROM kontakt WHERE id=%d", id));
}

int DbModel::copyKontakt(int id) {
    // An unknown source contact gives -1 before any savepoint is opened.
    if (!hasKontakt(id)) return -1;
    const Kontakt zdroj = getKontakt(id);
    try {
        // The copy and its address stand or fall together.
        kwSavepoint savepoint(m_db);
        // The new address copies every field of the source address except its id.
        const int adresaId = getLastId("adresa");
        const Adresa a = getAdresa(zdroj.adresaid());
        if (!addAdresa(Adresa(adresaId, a.ulice(), a.cp(), a.misto(), a.psc(), a.zeme())))
            return -1;
        // The contact id is taken only after the address insert, so getLastId for kontakt and for
        // adresa are asked separately.
        const int kontaktId = getLastId("kontakt");
        // With k contacts at most k of the names "(1)" .. "(k+1)" are taken, so the search
        // always ends.
        const int limit = m_db.ExecuteScalar("SELECT count(*) FROM kontakt") + 1;
        wxString nazev;
        // Example: for a source named N, the loop tries "N (1)", "N (2)" and so on, and keeps the
        // first name that no contact has.
        for (int n = 1; n <= limit; ++n) {
            nazev = wxString::Format("%s (%d)", zdroj.nazev(), n);
            if (!hasKontakt(nazev)) break;
        }
        // The new contact points at the freshly copied address, so later edits to either contact's
        // address do not affect the other.
        if (!addKontakt(Kontakt(kontaktId, nazev, zdroj.jmeno(), zdroj.ic(), zdroj.dic(),
                                zdroj.email(), zdroj.publicItem(), adresaId)))
            return -1;
        // Only this path commits. The earlier returns and the catch block leave the savepoint
        // without committing.
        savepoint.commit();
        return kontaktId;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v copyKontakt: %s", e.GetMessage());
        return -1;
    }
}

// Only public contacts are listed, and the inner join drops any contact whose address row is
// missing.
kwKontaktViewArray DbModel::kontaktyview() {
    kwKontaktViewArray rows;
    if (!modelActive()) return rows;
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        "SELECT kontakt.id,kontakt.nazev,kontakt.jmeno,kontakt.ic,"
        "adresa.ulice||' '||adresa.cp||', '||adresa.psc||' '||adresa.misto FROM kontakt "
        "INNER JOIN adresa ON adresa.id=kontakt.adresaid WHERE kontakt.public=1");
    while (rs.NextRow())
        rows.Add(KontaktView(rs.GetInt(0, 0), rs.GetString(1, wxEmptyString),
                             rs.GetString(2, wxEmptyString), rs.GetString(3, wxEmptyString),
                             rs.GetString(4, wxEmptyString)));
    rs.Finalize();
    return rows;
}

bool DbModel::hasAdresa(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM adresa WHERE id=%d", id)) != 0;
}

Adresa DbModel::getAdresa(int id) {
    if (!modelActive()) return Adresa();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM adresa WHERE id=%d", id));
    Adresa adresa;
    if (rs.NextRow())
        adresa = Adresa(rs.GetInt("id", 0), rs.GetString("ulice", wxEmptyString),
                        rs.GetString("cp", wxEmptyString), rs.GetString("misto", wxEmptyString),
                        rs.GetString("psc", wxEmptyString), rs.GetString("zeme", wxEmptyString));
    rs.Finalize();
    return adresa;
}

bool DbModel::addAdresa(const Adresa& adresa) {
    // Refuses an id already taken, so callers must supply a fresh id, as copyKontakt does with
    // getLastId.
    if (hasAdresa(adresa.id()) || !modelActive()) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO adresa(id,ulice,cp,misto,psc,zeme) VALUES(?,?,?,?,?,?)");
        st.Bind(1, adresa.id());
        st.Bind(2, adresa.ulice());
        st.Bind(3, adresa.cp());
        st.Bind(4, adresa.misto());
        st.Bind(5, adresa.psc());
        st.Bind(6, adresa.zeme());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addAdresa: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editAdresa(const Adresa& adresa) {
    if (!hasAdresa(adresa.id()) || !modelActive()) return false;
    try {
        wxSQLite3Statement st =
            m_db.PrepareStatement("UPDATE adresa SET ulice=?,cp=?,psc=?,misto=?,zeme=? WHERE id=?");
        st.Bind(1, adresa.ulice());
        st.Bind(2, adresa.cp());
        st.Bind(3, adresa.psc());
        st.Bind(4, adresa.misto());
        st.Bind(5, adresa.zeme());
        st.Bind(6, adresa.id());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editAdresa: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::deleteAdresa(int id) {
    // Addresses 0 and 1 are never deleted.
    if (id < FIRST_FREE_ADRESA) return false;
    // An address still referenced by any contact is kept, and the user is told why.
    if (modelActive() && m_db.ExecuteScalar(wxString::Format(
                             "SELECT count(*) FROM kontakt WHERE adresaid=%d", id)) != 0) {
        fireMsg(wxS("Nelze smazat adresu\nprotože je použita v kontaktech"));
        return false;
    }
    return tryExecuteUpdate(wxString::Format("DELETE FROM adresa WHERE id=%d", id));
}
