#include "kwZaloha.h"

#include "gui/kwDialogs.h"
#include "gui/kwOpenFileDialog.h"
#include "kwArt.h"
#include "kwClock.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "model/DbModel.h"

#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/splash.h>
#include <wx/textdlg.h>
#include <wx/wxsqlite3.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <memory>

namespace {

const wxString NEZDARILO = wxS("Data se nepodařilo obnovit");
const int BUSY_TIMEOUT_MS = 2000;

// The registered file name of the current firm, when it is a plain name inside the user
// data folder; a name from the ini file that would lead elsewhere gives empty text.
wxString firmaPath() {
    const wxString dbname = kwSettings::instance()->dbname();
    const wxFileName name(dbname);
    if (dbname.empty() || name.GetFullName() != dbname ||
        kwutils::normalizeFilename(name.GetName()) != name.GetName())
        return wxString();
    return kwPaths::userDataDir() + "/" + dbname;
}

// Name and IČ of the first firm row of the file; false when the file is not one of this
// program's databases.
bool readFirma(wxSQLite3Database& db, wxString& nazev, wxString& ic) {
    try {
        if (!db.TableExists("firma")) return false;
        wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT nazev,ic FROM firma");
        if (!rs.NextRow()) return false;
        nazev = rs.GetString("nazev");
        ic = rs.GetString("ic");
        rs.Finalize();
        return true;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("obnovit: %s", e.GetMessage());
        return false;
    }
}

// A file that is no database of this program can make the schema check throw.
bool openFirma(DbModel* model) {
    try {
        return model->openDatabase();
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("openDatabase: %s", e.GetMessage());
        model->closeDatabase();
        return false;
    }
}

bool reopen(DbModel* model) {
    if (!openFirma(model)) {
        const wxString reason = model->openError();
        kwDialogs::error(nullptr,
                         reason.empty() ? wxString(wxS("Nepodařilo se otevřít databázi")) : reason);
        return false;
    }
    model->fillData();
    return true;
}

} // namespace

bool kwZaloha::zalohovat(wxWindow* parent) {
    kwSettings* settings = kwSettings::instance();
    wxDirDialog dialog(parent, wxS("Adresář pro zálohy"), settings->backupPath(),
                       wxDD_DEFAULT_STYLE | wxRESIZE_BORDER);
    if (dialog.ShowModal() != wxID_OK) return false;
    const wxString folder = dialog.GetPath();
    // Without a folder the dated folder would land in the file system's root.
    if (folder.empty()) return false;
    if (!kwutils::zalohaDat(folder)) {
        kwDialogs::message(nullptr, wxS("Vytvoření zálohy se nezdařilo"));
        return false;
    }
    settings->setLastBackup(kwClock::today());
    settings->setBackupPath(folder);
    kwDialogs::message(nullptr, wxS("Vytvoření zálohy proběhlo úspěšně"));
    return true;
}

bool kwZaloha::obnovit(wxWindow* parent) {
    DbModel* model = DbModel::instance();
    if (!model) return false;
    kwSettings* settings = kwSettings::instance();
    const Firma firma = model->firma();

    wxTextEntryDialog confirm(
        parent,
        wxString::Format(wxS("Pro obnovení dat firmy\n%s, IČ: %s\nze zálohy.\nZadejte ANO\n"
                             "(Přepíše aktuální data)"),
                         firma.nazev(), firma.ic()),
        wxS("Obnovení dat"), wxString(), wxOK | wxCANCEL | wxCENTRE);
    if (confirm.ShowModal() != wxID_OK || confirm.GetValue() != "ANO") return false;

    kwOpenFileDialog open(parent, wxS("Otevřít soubor databáze"), settings->backupPath(),
                          wxString(), kwOpenFileDialog::backups());
    if (open.ShowModal() != wxID_OK) return false;
    wxString path = open.GetPath();
    // The GTK chooser answers GetPath from its widget, which may hold no selection when
    // the path was set on the dialog; the dialog's own folder and name are the same choice.
    if (path.empty() && !open.GetFilename().empty())
        path = wxFileName(open.GetDirectory(), open.GetFilename()).GetFullPath();
    if (path.empty()) {
        kwDialogs::message(nullptr, NEZDARILO);
        return false;
    }

    {
        wxSQLite3Database zaloha;
        try {
            zaloha.Open(path, wxString(), WXSQLITE_OPEN_READONLY);
            // A copy another program holds is given up within seconds.
            zaloha.SetBusyTimeout(BUSY_TIMEOUT_MS);
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("obnovit: %s", e.GetMessage());
            kwDialogs::message(nullptr, NEZDARILO);
            return false;
        }
        wxString nazev;
        wxString ic;
        // A copy is taken only when SQLite finds it whole; its schema is not trusted to run
        // code of its own while it is read.
        bool sound = false;
        try {
            zaloha.ExecuteUpdate("PRAGMA trusted_schema=OFF");
            wxSQLite3ResultSet rs = zaloha.ExecuteQuery("PRAGMA integrity_check");
            sound = rs.NextRow() && rs.GetString(0) == "ok";
            rs.Finalize();
        } catch (wxSQLite3Exception& e) {
            wxLogDebug("obnovit: %s", e.GetMessage());
            if (e.GetErrorCode() == SQLITE_BUSY || e.GetErrorCode() == SQLITE_LOCKED) {
                zaloha.Close();
                kwDialogs::message(nullptr, DbModel::failureText(e.GetErrorCode(), path));
                return false;
            }
        }
        const bool read = sound && readFirma(zaloha, nazev, ic);
        zaloha.Close();
        if (!read) {
            kwDialogs::message(nullptr, NEZDARILO);
            return false;
        }
        if (nazev != firma.nazev() || ic != firma.ic()) {
            kwDialogs::message(nullptr,
                               wxS("Data se nepodařilo obnovit.\nNesouhlasí název firmy a IČ"));
            return false;
        }
    }

    std::unique_ptr<wxSplashScreen> splash(new wxSplashScreen(
        kwArt::splash(), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_NO_TIMEOUT, 0, nullptr, wxID_ANY,
        wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP));
    wxYield();
    const bool ok = nahraditDatabazi(path);
    splash->Close(true);
    splash.reset();

    if (model->isOpen()) {
        const Firma nova = model->firma();
        settings->editDbnamePair(settings->dbname(), nova.nazev() + "_" + nova.ic());
    }
    kwDialogs::message(nullptr, ok ? wxString(wxS("Data byla obnovena")) : NEZDARILO);
    return ok;
}

bool kwZaloha::nahraditDatabazi(const wxString& path) {
    DbModel* model = DbModel::instance();
    const wxString target = firmaPath();
    if (!model || target.empty()) return false;
    // The copy is made complete beside the firm file before the firm is closed, so a
    // failed copy leaves the firm as it was.
    const wxString novy = target + ".obnova";
    const wxString puvodni = target + ".puvodni";
    {
        wxLogNull quiet;
        if (!wxCopyFile(path, novy, true)) {
            wxRemoveFile(novy);
            return false;
        }
    }
    model->closeDatabase();
    bool ok;
    {
        wxLogNull quiet;
        // The previous file stays aside until the copy has opened as a firm database.
        // The copy carries the backup's mode; the firm file is the user's alone. A rename
        // within the folder either puts the copy in place whole or leaves the firm file as
        // it was; it never falls back on a copy that could fail halfway.
        ok = wxCopyFile(target, puvodni, true) && chmod(novy.fn_str(), 0600) == 0 &&
             wxRename(novy, target) == 0;
    }
    if (ok && openFirma(model)) {
        model->fillData();
        wxRemoveFile(puvodni);
        return true;
    }
    // Until the copy took its place the firm file was never touched.
    bool naMiste = !ok;
    {
        wxLogNull quiet;
        if (ok) naMiste = wxRenameFile(puvodni, target, true);
        wxRemoveFile(novy);
        // The previous file may now be the only one left: it goes only once it is back.
        if (naMiste) wxRemoveFile(puvodni);
    }
    if (!naMiste)
        kwDialogs::error(nullptr,
                         wxString::Format(wxS("Původní soubor firmy se nepodařilo vrátit "
                                              "na místo.\nJeho kopie zůstala v souboru\n%s"),
                                          puvodni));
    reopen(model);
    return false;
}
