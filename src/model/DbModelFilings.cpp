// DbModel: the tax and mail side of the firm database: the taxpayer row that
// heads every electronic filing, the log of invoices sent by e-mail, and the
// register of saved filings, each row naming the XML file that holds one.
#include "model/DbModel.h"

#include "kwClock.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "model/kwSqlDate.h"
#include "model/kwStoredDate.h"
#include "model/kwSavepoint.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <climits>
#include <cstdlib>

namespace {

// Missing id or numeric columns read as -1, so a broken row cannot be mistaken for a real id. The
// cas column is read through kwStoredDate.
Odeslany readOdeslany(wxSQLite3ResultSet& rs) {
    return Odeslany(rs.GetInt("id", -1), kwStoredDate::read(rs, "cas"),
                    rs.GetString("faktura", wxEmptyString),
                    rs.GetString("prijemce", wxEmptyString));
}

Ulozene readUlozene(wxSQLite3ResultSet& rs) {
    return Ulozene(rs.GetInt("id", -1), rs.GetInt("typ", -1), rs.GetString("popis", wxEmptyString),
                   rs.GetString("forma", wxEmptyString), rs.GetInt("obdobi", -1),
                   rs.GetInt("mesic", -1), rs.GetInt("ctvrtleti", -1), rs.GetInt("rok", -1),
                   kwSqlDate(rs, "od"), kwSqlDate(rs, "do"), rs.GetString("xml", wxEmptyString));
}

// Takes the result set by value, walks it to the end and finalizes it, so callers can pass the
// result of ExecuteQuery straight in.
kwUlozeneArray readUlozeneRows(wxSQLite3ResultSet rs) {
    kwUlozeneArray rows;
    while (rs.NextRow())
        rows.Add(readUlozene(rs));
    rs.Finalize();
    return rows;
}

// The columns typ .. xml of the filing, from parameter first on. An invalid period day
// cannot be bound: the wrapper throws and the filing is not stored.
void bindUlozeneColumns(wxSQLite3Statement& st, const Ulozene& u, int first) {
    // The bind order must match both column lists. addUlozene starts at 2 after the id;
    // editUlozene starts at 1 and binds the id 11th for its WHERE.
    int i = first;
    st.Bind(i++, u.typ());
    st.Bind(i++, u.popis());
    st.Bind(i++, u.forma());
    st.Bind(i++, u.obdobi());
    st.Bind(i++, u.mesic());
    st.Bind(i++, u.ctvrtleti());
    st.Bind(i++, u.rok());
    st.BindDate(i++, u.from());
    st.BindDate(i++, u.to());
    st.Bind(i++, u.xml());
}

// The folder with every link resolved; empty when it does not exist.
wxString realFolder(const wxString& folder) {
    char resolved[PATH_MAX];
    // realpath resolves "..", "." and symbolic links, and fails when the path does not exist.
    // Either a failure or an empty folder gives the empty result.
    if (folder.IsEmpty() || !realpath(folder.fn_str(), resolved)) return wxString();
    return wxString(resolved, wxConvFile);
}

} // namespace

// Judged on the real folders, so that neither ".." nor a linked folder leads out of it.
bool DbModel::isInXmlFolder(const wxString& path) {
    const wxString xmlFolder = realFolder(kwPaths::userDataDir() + "/xml");
    const wxString folder = realFolder(wxFileName(path).GetPath());
    // If either side cannot be resolved, the file is rejected, so nothing counts as inside a
    // folder that cannot be checked.
    if (xmlFolder.IsEmpty() || folder.IsEmpty()) return false;
    // The trailing slash stops a sibling folder whose name merely begins with "xml" from matching
    // by prefix.
    return folder == xmlFolder || folder.StartsWith(xmlFolder + "/");
}

Priznani DbModel::priznani() const { return m_priznani; }

bool DbModel::setPriznani(const Priznani& row) {
    // The cache takes the new row first and is put back only if the database write throws. With an
    // inactive model or a closed database, the call succeeds with the cache alone.
    const Priznani previous = m_priznani;
    m_priznani = row;
    if (!modelActive() || !m_db.IsOpen()) return true;
    try {
        // The insert of the placeholder row and the update run under one savepoint and are
        // committed only together.
        kwSavepoint savepoint(m_db);
        // The table has no key: this writer alone gives it its single row.
        if (m_db.ExecuteScalar("SELECT count(*) FROM priznani") == 0)
            m_db.ExecuteUpdate("INSERT into priznani (jmeno) VALUES ('Ruze')");
        // The UPDATE has no WHERE clause, so it writes every row. The insert above guarantees
        // there is at least that one row.
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE priznani SET jmeno=?,prijmeni=?,titul=?,ulice=?,c_pop=?,c_orient=?,naz_obce=?,"
            "psc=?,stat=?,dic=?,email=?,id_dats=?,c_telef=?,c_ufo=?,c_pracufo=?,c_okec=?,"
            "opr_jmeno=?,opr_prijmeni=?,opr_postaveni=?,zast_dat_nar=?,zast_ev_cislo=?,zast_ic=?,"
            "zast_jmeno=?,zast_kod=?,zast_nazev=?,zast_prijmeni=?,zast_typ=?");
        const Priznani& p = m_priznani;
        int n = 1;
        st.Bind(n++, p.jmeno());
        st.Bind(n++, p.prijmeni());
        st.Bind(n++, p.titul());
        st.Bind(n++, p.ulice());
        st.Bind(n++, p.c_pop());
        st.Bind(n++, p.c_orient());
        st.Bind(n++, p.naz_obce());
        st.Bind(n++, p.psc());
        st.Bind(n++, p.stat());
        st.Bind(n++, p.dic());
        st.Bind(n++, p.email());
        st.Bind(n++, p.id_dats());
        st.Bind(n++, p.c_telef());
        st.Bind(n++, p.c_ufo());
        st.Bind(n++, p.c_pracufo());
        st.Bind(n++, p.c_okec());
        st.Bind(n++, p.opr_jmeno());
        st.Bind(n++, p.opr_prijmeni());
        st.Bind(n++, p.opr_postaveni());
        // No date of birth is stored as the empty text, which reads back as no date.
        st.Bind(n++, p.zast_dat_nar().IsValid() ? p.zast_dat_nar().FormatISODate() : wxString());
        st.Bind(n++, p.zast_ev_cislo());
        st.Bind(n++, p.zast_ic());
        st.Bind(n++, p.zast_jmeno());
        st.Bind(n++, p.zast_kod());
        st.Bind(n++, p.zast_nazev());
        st.Bind(n++, p.zast_prijmeni());
        st.Bind(n++, p.zast_typ());
        st.ExecuteUpdate();
        savepoint.commit();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v setPriznani: %s", e.GetMessage());
        // The cache goes back to the previous row, so it does not claim data that was never
        // written.
        m_priznani = previous;
        return false;
    }
    return true;
}

kwOdeslanyArray DbModel::odeslane() {
    kwOdeslanyArray rows;
    if (!modelActive()) return rows;
    // Lists only mails sent in the current calendar year according to kwClock. The doubled %%
    // keeps strftime's %Y intact through wxString::Format.
    wxSQLite3ResultSet rs = m_db.ExecuteQuery(
        wxString::Format("SELECT * FROM odeslany WHERE CAST(strftime('%%Y',cas) AS INTEGER)=%d",
                         kwClock::today().GetYear()));
    while (rs.NextRow())
        rows.Add(readOdeslany(rs));
    rs.Finalize();
    return rows;
}

bool DbModel::hasOdeslany(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM odeslany WHERE id=%d", id)) !=
           0;
}

bool DbModel::addOdeslany(const Odeslany& odeslany) {
    // A duplicate id is refused before any statement is prepared.
    if (!modelActive() || hasOdeslany(odeslany.id())) return false;
    try {
        wxSQLite3Statement st =
            m_db.PrepareStatement("INSERT INTO odeslany(id,cas,faktura,prijemce) VALUES(?,?,?,?)");
        st.Bind(1, odeslany.id());
        // cas is bound as a date and time, unlike the date-only bindings used for filing periods.
        st.BindDateTime(2, odeslany.cas());
        st.Bind(3, odeslany.faktura());
        st.Bind(4, odeslany.prijemce());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addOdeslany: %s", e.GetMessage());
        return false;
    }
    return true;
}

kwUlozeneArray DbModel::ulozene() {
    if (!modelActive()) return kwUlozeneArray();
    return readUlozeneRows(m_db.ExecuteQuery("SELECT * FROM ulozene"));
}

bool DbModel::hasUlozene(int id) {
    if (!modelActive()) return false;
    return m_db.ExecuteScalar(wxString::Format("SELECT count(*) FROM ulozene WHERE id=%d", id)) !=
           0;
}

Ulozene DbModel::getUlozene(int id) {
    if (!modelActive()) return Ulozene();
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT * FROM ulozene WHERE id=%d", id));
    const Ulozene u = rs.NextRow() ? readUlozene(rs) : Ulozene();
    rs.Finalize();
    return u;
}

bool DbModel::hasUlozene(int typ, const wxString& forma, int obdobi, const wxDateTime& od,
                         const wxDateTime& to) {
    // Any matching filing counts; the id lookup returns -1 when there is none.
    return getUlozeneId(typ, forma, obdobi, od, to) != -1;
}

int DbModel::getUlozeneId(int typ, const wxString& forma, int obdobi, const wxDateTime& od,
                          const wxDateTime& to) {
    // An invalid period date could not match a stored row, so the lookup returns -1 without
    // querying.
    if (!modelActive() || !od.IsValid() || !to.IsValid()) return -1;
    // typ and obdobi are formatted into the text as integers, while forma and both dates are
    // bound. date() on each bound ISO string gives the text that od and do are compared against.
    wxSQLite3Statement st = m_db.PrepareStatement(
        wxString::Format("SELECT id FROM ulozene WHERE typ=%d AND forma=? AND obdobi=%d AND "
                         "od=date(?) AND do=date(?) ORDER BY id LIMIT 1",
                         typ, obdobi));
    st.Bind(1, forma);
    st.Bind(2, od.FormatISODate());
    st.Bind(3, to.FormatISODate());
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    // When several filings match, ORDER BY id LIMIT 1 returns the lowest id. No matching row gives
    // -1.
    const int id = rs.NextRow() ? rs.GetInt(0, -1) : -1;
    rs.Finalize();
    return id;
}

int DbModel::getUlozeneCount() {
    if (!modelActive()) return 0;
    return m_db.ExecuteScalar("SELECT count(*) FROM ulozene");
}

bool DbModel::someUlozeneDphShv() {
    if (!modelActive()) return false;
    // Counts filings of typ 1, the same filter that ulozeneDphShv uses to list them.
    return m_db.ExecuteScalar("SELECT count(*) FROM ulozene WHERE typ=1") != 0;
}

kwUlozeneArray DbModel::ulozeneDphShv() {
    if (!modelActive()) return kwUlozeneArray();
    return readUlozeneRows(m_db.ExecuteQuery("SELECT * FROM ulozene WHERE typ=1"));
}

bool DbModel::someUlozeneDphDp3(int rok, bool radneOpravne) {
    if (!modelActive()) return false;
    // With radneOpravne, the count for the given year is narrowed to forma B or O. Otherwise every
    // typ 0 filing of that year counts. ulozeneDphDp3 lists rows with the same two filters.
    return m_db.ExecuteScalar(wxString::Format(
               radneOpravne ? "SELECT count(*) FROM ulozene WHERE rok=%d AND typ=0 AND "
                              "(forma='B' OR forma='O')"
                            : "SELECT count(*) FROM ulozene WHERE rok=%d AND typ=0",
               rok)) != 0;
}

kwUlozeneArray DbModel::ulozeneDphDp3(int rok, bool radneOpravne) {
    if (!modelActive()) return kwUlozeneArray();
    return readUlozeneRows(m_db.ExecuteQuery(wxString::Format(
        radneOpravne ? "SELECT * FROM ulozene WHERE rok=%d AND typ=0 AND (forma='B' OR forma='O')"
                     : "SELECT * FROM ulozene WHERE rok=%d AND typ=0",
        rok)));
}

wxString DbModel::ulozeneXml(int id) {
    // hasUlozene also checks modelActive, so an inactive model or an unknown id both give empty
    // text.
    if (!hasUlozene(id)) return wxEmptyString;
    wxSQLite3ResultSet rs =
        m_db.ExecuteQuery(wxString::Format("SELECT xml FROM ulozene WHERE id=%d", id));
    const wxString xml = rs.NextRow() ? rs.GetString(0, wxEmptyString) : wxString();
    rs.Finalize();
    return xml;
}

bool DbModel::addUlozene(const Ulozene& ulozene) {
    if (!modelActive() || hasUlozene(ulozene.id())) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "INSERT INTO ulozene(id,typ,popis,forma,obdobi,mesic,ctvrtleti,rok,od,do,xml) "
            "VALUES(?,?,?,?,?,?,?,?,?,?,?)");
        st.Bind(1, ulozene.id());
        bindUlozeneColumns(st, ulozene, 2);
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v addUlozene: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::editUlozene(const Ulozene& ulozene) {
    // Only an existing id is updated. hasUlozene also gives false on an inactive model, so that
    // case needs no separate check.
    if (!hasUlozene(ulozene.id())) return false;
    try {
        wxSQLite3Statement st = m_db.PrepareStatement(
            "UPDATE ulozene SET typ=?,popis=?,forma=?,obdobi=?,mesic=?,ctvrtleti=?,rok=?,od=?,"
            "do=?,xml=? WHERE id=?");
        bindUlozeneColumns(st, ulozene, 1);
        st.Bind(11, ulozene.id());
        st.ExecuteUpdate();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v editUlozene: %s", e.GetMessage());
        return false;
    }
    return true;
}

bool DbModel::deleteUlozene(int id) {
    if (!modelActive()) return false;
    // The row is read before it is deleted, because its xml path is still needed once the row is
    // gone.
    const Ulozene u = getUlozene(id);
    if (!u.isValid()) return false;
    // The row goes first: a row that stays must not be left naming a deleted file.
    if (!tryExecuteUpdate(wxString::Format("DELETE FROM ulozene WHERE id=%d", id))) return false;
    const wxString path = u.xml();
    // If no file is named, or the file is already gone, deleting the row is all there is to do.
    if (path.IsEmpty() || !wxFileName::FileExists(path)) return true;
    // A file outside the folder of saved filings stays on disk and the user is told. The call
    // still returns true, because the row itself was deleted.
    if (isInXmlFolder(path))
        wxRemoveFile(path);
    else
        fireMsg(wxString::Format(
            wxS("Soubor\n%s\nneleží ve složce uložených přiznání, proto nebyl smazán."), path));
    return true;
}
