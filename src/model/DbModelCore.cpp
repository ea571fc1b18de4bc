// DbModel: life cycle of the firm database, guarded statements, new ids,
// the caches and the model's events.
#include "model/DbModel.h"

#include "kwClock.h"
#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

#include "kwPaths.h"
#include "kwutils.h"
#include "model/kwSqliteJournals.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

wxDEFINE_EVENT(MODEL_UPDATED, wxCommandEvent);
wxDEFINE_EVENT(MODEL_MSG, wxCommandEvent);

DbModel* DbModel::m_this = nullptr;

namespace {
// Flags of the open: read-write, and created when missing.
const int OPEN_CREATE = WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE;
// A file another program holds is given up after this wait instead of the
// wrapper's minute.
const int BUSY_TIMEOUT_MS = 2000;

wxString notFirmFile(const wxString& path) {
    return wxString::Format(wxS("Soubor %s není databáze firmy programu rodo."), path);
}

wxString newerVersion(const wxString& path, const wxString& verze) {
    return wxString::Format(wxS("Soubor %s uložila novější verze programu rodo (verze databáze "
                                "%s).\nTato verze programu s ním pracovat neumí; soubor zůstal "
                                "beze změny."),
                            path, verze);
}

// SQLite opens the rollback journal without following a link, and a folder of its name is
// no journal: beside either, the firm file could take no change.
wxString unusableJournal(const wxString& path) {
    const wxString journal = kwSqliteJournals::journalBase(path) + "-journal";
    struct stat info;
    if (lstat(journal.fn_str(), &info) != 0 || S_ISREG(info.st_mode)) return wxString();
    const wxString what = S_ISLNK(info.st_mode)   ? wxS("je odkaz")
                          : S_ISDIR(info.st_mode) ? wxS("je složka")
                                                  : wxS("není obyčejný soubor");
    return wxString::Format(wxS("Deník změn %s vedle souboru %s %s, program ho nemůže použít."
                                "\nFirmu nelze otevřít, dokud tam leží."),
                            journal, path, what);
}

wxString leadsOutside(const wxString& path) {
    return wxString::Format(wxS("Soubor %s odkazuje mimo složku dat programu %s, firmu z něj "
                                "nelze otevřít."),
                            path, kwPaths::userDataDir());
}
} // namespace

DbModel::DbModel(wxEvtHandler* parent)
    : m_parent(parent), m_currentRok(kwClock::today().GetYear()) {
    m_this = this;
}

DbModel::~DbModel() {
    if (modelActive() && m_db.IsOpen()) {
        try {
            m_db.Close();
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Close error: %s", e.GetMessage());
        }
    }
    if (m_this == this) m_this = nullptr;
}

DbModel* DbModel::instance() { return m_this; }

bool DbModel::modelActive() const { return kwSettings::instance()->dbmodel() == DBMODEL_SQLITE; }

bool DbModel::isOpen() const { return m_db.IsOpen(); }

void DbModel::initModel() { wxSQLite3Database::InitializeSQLite(); }

void DbModel::shutdownModel() { wxSQLite3Database::ShutdownSQLite(); }

wxString DbModel::getVersion() {
    if (!modelActive()) return wxEmptyString;
    return wxSQLite3Database::GetWrapperVersion() + "\n" + "SQLite3 " +
           wxSQLite3Database::GetVersion();
}

wxString DbModel::databasePath() const {
    return kwPaths::userDataDir() + "/" + kwSettings::instance()->dbname();
}

wxString DbModel::failureText(int code, const wxString& path) {
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return wxString::Format(wxS("Soubor %s používá jiný program.\nZavřete ho a zkuste to "
                                    "znovu."),
                                path);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return wxString::Format(wxS("Soubor %s je poškozený nebo to není databáze."), path);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return wxString::Format(wxS("Do souboru %s nelze zapisovat."), path);
    case SQLITE_FULL:
        return wxString::Format(wxS("Soubor %s nelze zapsat: disk je plný."), path);
    default:
        return wxString::Format(wxS("Soubor %s se nepodařilo otevřít."), path);
    }
}

wxString DbModel::openError() const { return m_openError; }

bool DbModel::refuseOpen(const wxString& reason) {
    m_openError = reason;
    for (const wxString& note : m_openNotes)
        m_openError << "\n\n" << note;
    m_openNotes.Clear();
    if (m_db.IsOpen()) {
        try {
            m_db.Close();
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Close error: %s", e.GetMessage());
        }
    }
    return false;
}

void DbModel::postOpenNotes() {
    if (!m_openNotes.IsEmpty()) fireMsg(wxJoin(m_openNotes, '\n', '\0'));
    m_openNotes.Clear();
}

bool DbModel::setAsideForeignJournals(const wxString& path) {
    const wxString base = kwSqliteJournals::journalBase(path);
    for (const char* suffix : kwSqliteJournals::SUFFIXES) {
        if (!kwSqliteJournals::isForeign(path, suffix)) continue;
        const wxString journal = base + suffix;
        const wxString aside = kwutils::datedFreePath(journal);
        bool moved = false;
        {
            wxLogNull quiet;
            moved = !aside.empty() && wxRenameFile(journal, aside, false);
        }
        if (!moved)
            return refuseOpen(wxString::Format(wxS("Vedle souboru %s leží soubor %s, který k "
                                                   "němu nepatří, a nepodařilo se ho přesunout."
                                                   "\nFirmu nelze otevřít, dokud tam leží."),
                                               path, journal));
        m_openNotes.Add(wxString::Format(wxS("Vedle souboru %s ležel soubor %s, který k němu "
                                             "nepatří.\nProgram ho nepoužil a přesunul ho do "
                                             "souboru %s."),
                                         path, journal, aside));
    }
    return true;
}

bool DbModel::openFile(const wxString& path, int flags, const char* caller) {
    m_openError.clear();
    m_openNotes.Clear();
    // A firm file that is a link to a file elsewhere would have the program lock, repair
    // and write a file that is not its own, as a firm name leading out of the folder would.
    if (!kwPaths::isInUserDataDir(path)) return refuseOpen(leadsOutside(path));
    // A folder the program cannot write keeps SQLite from its journal: every
    // change would fail, so the file is not opened for work at all.
    const wxString folder = wxFileName(path).GetPath();
    if (!kwPaths::isWritableFolder(folder))
        return refuseOpen(kwPaths::unwritableFolderText(folder));
    // This program leaves the application id 0; a database another program marked as its
    // own is none of the firm's, whatever tables it holds, and nothing of it is touched.
    if (kwSqliteJournals::applicationId(path) != 0) return refuseOpen(notFirmFile(path));
    const wxString journalProblem = unusableJournal(path);
    if (!journalProblem.empty()) return refuseOpen(journalProblem);
    // SQLite replays the journal it finds beside the file into it when it first reads it,
    // whichever database wrote the journal: one of another database goes aside first.
    if (!setAsideForeignJournals(path)) return false;
    try {
        // Only the model's thread uses its connection: SQLite need not lock it at each call.
        m_db.Open(path, wxEmptyString, flags | WXSQLITE_OPEN_NOMUTEX);
        m_db.SetBusyTimeout(BUSY_TIMEOUT_MS);
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("%s: %s", caller, e.GetMessage());
        return refuseOpen(failureText(e.GetErrorCode(), path));
    }
    // SQLite falls back to reading a file it may not write.
    if (m_db.IsReadOnly())
        return refuseOpen(wxString::Format(wxS("Do souboru %s nelze zapisovat."), path));
    // The empty exclusive transaction takes the lock; the exclusive locking
    // mode keeps it until the close, so no other process touches the file.
    // Without the lock the file is not used.
    try {
        m_db.ExecuteUpdate("PRAGMA locking_mode = EXCLUSIVE;");
        m_db.ExecuteUpdate("BEGIN EXCLUSIVE;");
        m_db.ExecuteUpdate("COMMIT;");
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("%s: %s", caller, e.GetMessage());
        return refuseOpen(failureText(e.GetErrorCode(), path));
    }
    return true;
}

bool DbModel::checkFirmFile(const wxString& path) {
    // Only reads: a file that is not sound or not a firm file is left as it was.
    // A file shorter than its header says was cut off. Damage inside a page shows
    // when the checks read it and rolls the whole open back; the cell-size checks
    // find a damaged page before SQLite writes into it.
    try {
        m_db.ExecuteUpdate("PRAGMA cell_size_check=ON");
        const unsigned long long pages = m_db.ExecuteScalar("PRAGMA page_count");
        const unsigned long long pageSize = m_db.ExecuteScalar("PRAGMA page_size");
        // In a write-ahead log the newest pages may not be in the file itself yet.
        wxSQLite3ResultSet mode = m_db.ExecuteQuery("PRAGMA journal_mode");
        const bool wal = mode.NextRow() && mode.GetString(0).IsSameAs("wal", false);
        mode.Finalize();
        if (!wal && wxFileName::GetSize(path).GetValue() < pages * pageSize)
            return refuseOpen(failureText(SQLITE_CORRUPT, path));
        if (!m_db.TableExists("firma") || m_db.ExecuteScalar("SELECT count(*) FROM firma") < 1)
            return refuseOpen(notFirmFile(path));
        // What a newer version changed in the file this one cannot know, nor repair.
        wxString verze;
        if (newerSchema(verze)) return refuseOpen(newerVersion(path, verze));
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("checkFirmFile: %s", e.GetMessage());
        return refuseOpen(failureText(e.GetErrorCode(), path));
    }
    return true;
}

bool DbModel::openDatabase() {
    if (!modelActive()) return false;
    const wxString path = databasePath();
    if (!wxFileExists(path))
        return refuseOpen(wxString::Format(wxS("Soubor %s neexistuje."), path));
    // Taking the lock would give an empty file a database header.
    if (wxFileName::GetSize(path) == 0) return refuseOpen(notFirmFile(path));
    m_copyAside.clear();
    if (!openFile(path, WXSQLITE_OPEN_READWRITE, "openDatabase")) return false;
    if (!checkFirmFile(path)) return false;
    // The checks run with foreign keys off, so their rebuilds do not cascade.
    bool checked = false;
    wxString failure;
    try {
        checked = checkDb();
        if (!checked)
            failure = m_checkRefusal.empty() ? failureText(SQLITE_READONLY, path) : m_checkRefusal;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("checkDb: %s", e.GetMessage());
        failure = failureText(e.GetErrorCode(), path);
    }
    if (!checked) {
        // Nothing of the repairs stayed: the copy of the file as it still is would only
        // stand in the way.
        if (!m_copyAside.empty()) wxRemoveFile(m_copyAside);
        m_copyAside.clear();
        return refuseOpen(failure);
    }
    m_db.EnableForeignKeySupport(true);
    postOpenNotes();
    return true;
}

bool DbModel::newDatabase() {
    if (!modelActive()) return false;
    const wxString path = databasePath();
    // The file holds the firm's books: the user's alone, as are its journals,
    // which SQLite creates with the file's mode.
    bool created = false;
    if (!wxFileExists(path)) {
        const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        created = fd >= 0;
        if (created) ::close(fd);
    }
    bool ok = openFile(path, OPEN_CREATE, "newDatabase");
    if (ok) {
        m_db.EnableForeignKeySupport(true);
        if (!createDatabase()) ok = refuseOpen(failureText(SQLITE_READONLY, path));
    }
    if (ok) postOpenNotes();
    // A file begun here and left unfinished would later pass for a foreign one.
    if (!ok && created) wxRemoveFile(path);
    return ok;
}

bool DbModel::closeDatabase() {
    if (!modelActive()) return false;
    if (!m_db.IsOpen()) return true;
    tryExecuteUpdate("PRAGMA locking_mode = NORMAL;");
    try {
        m_db.Close();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Close error: %s", e.GetMessage());
    }
    return true;
}

bool DbModel::tryExecuteUpdate(const wxString& sql) {
    if (!modelActive()) return false;
    if (!m_db.IsOpen()) {
        wxLogDebug("Database neni otevrena");
        return false;
    }
    try {
        m_db.ExecuteUpdate(sql);
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("Chyba v tryExecuteUpdate \"%s\": %s", sql, e.GetMessage());
        noteFailure(e.GetErrorCode());
        return false;
    }
    return true;
}

void DbModel::noteFailure(int code) {
    // The file could not be written at all, which no repair gets round.
    switch (code) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        m_writeFailed = true;
        break;
    default:
        break;
    }
}

int DbModel::getLastId(const wxString& table) {
    if (!modelActive()) return 1;
    if (!m_db.TableExists(table)) return 1;
    return m_db.ExecuteScalar(wxString::Format("SELECT max(id) FROM %s", table)) + 1;
}

void DbModel::fillFirma() {
    wxSQLite3Table t = m_db.GetTable("SELECT * FROM firma");
    if (t.GetRowCount() < 1) return;
    t.SetRow(0);
    m_firma.setNazev(t.GetString("nazev", wxEmptyString));
    m_firma.setIc(t.GetString("ic", wxEmptyString));
    m_firma.setDic(t.GetString("dic", wxEmptyString));
    m_firma.setRegistrace(t.GetString("registrace", wxEmptyString));
    m_firma.setPlatce(t.GetBool("platce"));
    m_firma.setTelefon(t.GetString("telefon", wxEmptyString));
    m_firma.setEmail(t.GetString("email", wxEmptyString));
    m_firma.setWww(t.GetString("www", wxEmptyString));
    m_firma.setLogo(t.GetString("logo", wxEmptyString));
    m_firma.setRazitko(t.GetString("razitko", wxEmptyString));
    m_firma.setAdresaid(t.GetInt("adresaid", 0));
    m_firma.setPausal(t.GetBool("pausal"));
}

void DbModel::fillSmtp() {
    wxSQLite3Table t = m_db.GetTable("SELECT * FROM smtp");
    if (t.GetRowCount() < 1) {
        createDatabaseTable(sqlite_tb_smtp, true);
        t = m_db.GetTable("SELECT * FROM smtp");
        if (t.GetRowCount() < 1) return;
    }
    t.SetRow(0);
    m_smtp.setAutentifikace(t.GetBool("autentifikace"));
    m_smtp.setPort(t.GetInt("port", 0));
    m_smtp.setSender(t.GetString("sender", wxEmptyString));
    m_smtp.setServer(t.GetString("server", wxEmptyString));
    m_smtp.setTls(t.GetInt("ssl", 0));
    m_smtp.setSubject(t.GetString("subject", wxEmptyString));
    m_smtp.setText(t.GetString("text", wxEmptyString));
    m_smtp.setUsername(t.GetString("username", wxEmptyString));
    if (m_smtp.sender().IsEmpty()) m_smtp.setSender(m_firma.email());
    const wxString filePassword = t.GetString("password", wxEmptyString);
    m_smtpKept = Smtp();
    if (!filePassword.IsEmpty()) {
        m_smtp.setPassword(filePassword);
        moveSmtpPasswordToStore(filePassword);
    } else if (kwSecretStore* store = secretStore()) {
        m_smtp.setPassword(store->lookup(smtpSecretFirma(), m_smtp.server(), m_smtp.username()));
        if (!m_smtp.password().IsEmpty()) m_smtpKept = m_smtp;
    } else {
        m_smtp.setPassword(wxString());
    }
}

void DbModel::fillPriznani() {
    wxSQLite3Table t = m_db.GetTable("SELECT * FROM priznani");
    if (t.GetRowCount() < 1) return;
    t.SetRow(0);
    Priznani& p = m_priznani;
    p.setC_okec(t.GetInt("c_okec", 0));
    p.setC_orient(t.GetString("c_orient", wxEmptyString));
    p.setC_pop(t.GetInt("c_pop", 0));
    p.setC_pracufo(t.GetInt("c_pracufo", 0));
    p.setC_telef(t.GetString("c_telef", wxEmptyString));
    p.setC_ufo(t.GetInt("c_ufo", 0));
    p.setDic(t.GetString("dic", wxEmptyString));
    p.setEmail(t.GetString("email", wxEmptyString));
    p.setId_dats(t.GetString("id_dats", wxEmptyString));
    p.setJmeno(t.GetString("jmeno", wxEmptyString));
    p.setNaz_obce(t.GetString("naz_obce", wxEmptyString));
    p.setOpr_jmeno(t.GetString("opr_jmeno", wxEmptyString));
    p.setOpr_postaveni(t.GetString("opr_postaveni", wxEmptyString));
    p.setOpr_prijmeni(t.GetString("opr_prijmeni", wxEmptyString));
    p.setPrijmeni(t.GetString("prijmeni", wxEmptyString));
    p.setPsc(t.GetString("psc", wxEmptyString));
    p.setStat(t.GetString("stat", wxEmptyString));
    p.setTitul(t.GetString("titul", wxEmptyString));
    p.setUlice(t.GetString("ulice", wxEmptyString));
    wxDateTime narozen;
    wxString text = t.GetString("zast_dat_nar", wxEmptyString);
    wxString::const_iterator end;
    if (text.IsEmpty() || !narozen.ParseFormat(text, "%Y-%m-%d", &end)) narozen = wxDateTime();
    p.setZast_dat_nar(narozen);
    p.setZast_ev_cislo(t.GetString("zast_ev_cislo", wxEmptyString));
    p.setZast_ic(t.GetString("zast_ic", wxEmptyString));
    p.setZast_jmeno(t.GetString("zast_jmeno", wxEmptyString));
    p.setZast_kod(t.GetString("zast_kod", wxEmptyString));
    p.setZast_nazev(t.GetString("zast_nazev", wxEmptyString));
    p.setZast_prijmeni(t.GetString("zast_prijmeni", wxEmptyString));
    p.setZast_typ(t.GetString("zast_typ", wxEmptyString));
}

void DbModel::fillData() {
    if (modelActive()) {
        fillFirma();
        m_currentRok = m_db.ExecuteScalar("SELECT rok FROM obdobi WHERE current=1");
        fillSmtp();
        fillPriznani();
        updateStavZasob(-1);
    }
    fireUpdated(CHANGE_ALL);
}

void DbModel::fireUpdated(int code) {
    // A cancelled document editor posts these again once its writes are undone.
    if (!m_dokladSavepoint.empty()) m_dokladChanges.push_back(code);
    wxCommandEvent event(MODEL_UPDATED, 0);
    event.SetId(code);
    if (m_parent) wxPostEvent(m_parent, event);
}

void DbModel::fireMsg(const wxString& text) {
    wxCommandEvent event(MODEL_MSG, 0);
    event.SetString(text);
    if (m_parent) wxPostEvent(m_parent, event);
}

namespace {
// A label already has the firm form name_IČ when it holds "_" and ends in
// "_" or in a digit.
bool isFirmLabel(const wxString& label) {
    if (!label.Contains("_")) return false;
    wxString last = label.Right(1);
    return last == "_" || last.IsNumber();
}
} // namespace

void DbModel::updateDbFirma() {
    // It reads each file on the model's own connection, which must be free.
    if (!modelActive() || m_db.IsOpen()) return;
    const wxString dir = kwPaths::userDataDir();
    for (const auto& entry : kwSettings::instance()->dbmap()) {
        if (isFirmLabel(entry.second)) continue;
        wxString path = dir + "/" + entry.first;
        // Only reads: a listed file that is missing is not created here, one another
        // program holds keeps its label, and a link out of the folder is no firm's file.
        // Nor is a database another program marked as its own.
        if (!wxFileExists(path) || !kwPaths::isInUserDataDir(path) ||
            kwSqliteJournals::applicationId(path) != 0)
            continue;
        try {
            // A journal of another database beside the file would show that database's
            // firm: the file is read as it stands, and the open moves the journal aside.
            if (kwSqliteJournals::hasForeignJournal(path))
                m_db.Open(kwSqliteJournals::fileAloneUri(path), wxEmptyString,
                          WXSQLITE_OPEN_READONLY | WXSQLITE_OPEN_URI);
            else
                m_db.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY);
            m_db.SetBusyTimeout(BUSY_TIMEOUT_MS);
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("%s", e.GetMessage());
            continue;
        }
        try {
            wxArrayString columns = tableColumns("firma");
            if (hasString(columns, "nazev") && hasString(columns, "ic")) {
                wxSQLite3ResultSet rs = m_db.ExecuteQuery("select nazev || '_' || ic from firma");
                wxString label = rs.NextRow() ? rs.GetString(0, wxEmptyString) : wxString();
                rs.Finalize();
                kwSettings::instance()->editDbnamePair(entry.first, label);
            }
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("%s", e.GetMessage());
        }
        try {
            m_db.Close();
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("Close error: %s", e.GetMessage());
        }
    }
}
