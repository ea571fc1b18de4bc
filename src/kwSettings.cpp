#include "kwSettings.h"

#include "kwClock.h"
#include "kwPaths.h"
#include "kwutils.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

// The maker's addresses the build was given (cmake -DRODO_WEB_SITE=... -DRODO_EMAIL=...).
#ifndef RODO_WEB_SITE
#define RODO_WEB_SITE ""
#endif
#ifndef RODO_EMAIL
#define RODO_EMAIL ""
#endif

namespace {

const char* const INI_FILE = "rodo.ini";
const char* const DATE_FORMAT = "%Y-%m-%d";
// How many names beside the settings file are tried for setting an unreadable one aside.
const int MAX_ASIDE_NAMES = 1000;

// The navigation pane docked left, 202 pixels wide; the page book in the centre.
const char* const DEFAULT_AUIPERSPECTIVE =
    "layout2|name=Navigation;caption=Navigation;state=17404;dir=4;layer=0;row=0;pos=0;"
    "prop=100000;bestw=200;besth=100;minw=100;minh=100;maxw=-1;maxh=-1;floatx=-1;floaty=-1;"
    "floatw=-1;floath=-1|name=Book;caption=Book;state=256;dir=5;layer=0;row=0;pos=0;"
    "prop=100000;bestw=20;besth=20;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;"
    "floatw=-1;floath=-1|dock_size(4,0,0)=202|dock_size(5,0,0)=20|";

// A template file that has gone away falls back to the built-in layout.
wxString existingSablona(const wxString& sablona) {
    if (sablona != kwSettings::SABLONA_INTERNAL && !wxFileExists(sablona))
        return kwSettings::SABLONA_INTERNAL;
    return sablona;
}

wxString isoDate(const wxDateTime& date) {
    return date.IsValid() ? date.Format(DATE_FORMAT) : wxString();
}

// Limits of the numbers the file holds.
const long MAX_POSITION = 100000;
const long MIN_SIZE = 100;
const long MAX_SIZE = 100000;
const long MAX_DBCOUNT = 100000;

// A whole number within the bounds; anything else in the file keeps the value we have.
// Read as text, so that an overflow or a word meets no assertion of the toolkit.
int readInt(wxConfigBase* config, const char* key, int value, long least, long most) {
    wxString text;
    long number = 0;
    if (!config->Read(key, &text)) return value;
    text.Trim(true).Trim(false);
    if (!text.ToLong(&number, 10) || number < least || number > most) return value;
    return static_cast<int>(number);
}

bool readBool(wxConfigBase* config, const char* key, bool value) {
    wxString text;
    if (!config->Read(key, &text)) return value;
    text.Trim(true).Trim(false);
    if (text == "1") return true;
    if (text == "0") return false;
    return value;
}

// Firm files are plain names inside the data folder: nothing from the ini file may
// lead the program to open, back up or delete a file elsewhere.
bool isPlainFileName(const wxString& name) {
    if (name.empty() || name.StartsWith(".") || name.Contains("/") || name.Contains("\\"))
        return false;
    for (wxUniChar c : name)
        if (c.GetValue() < 0x20 || c.GetValue() == 0x7F) return false;
    return name == wxFileName(name).GetFullName();
}

// The file can be read, holds no NUL byte and is UTF-8 text.
bool isReadableText(const wxString& path) {
    wxFFile file(path, "rb");
    if (!file.IsOpened()) return false;
    std::string bytes;
    char buffer[4096];
    size_t count;
    while ((count = file.Read(buffer, sizeof(buffer))) > 0)
        bytes.append(buffer, count);
    if (file.Error()) return false;
    if (bytes.find('\0') != std::string::npos) return false;
    return bytes.empty() || !wxString::FromUTF8(bytes.data(), bytes.size()).empty();
}

// Whether the key is one the program reads: a fixed one, or a firm's entry within the count.
bool isProgramKey(const wxString& key, long dbcount) {
    for (const char* fixed : kwIniKey::FIXED)
        if (key == fixed) return true;
    for (const char* format : kwIniKey::FIRM_FORMATS) {
        wxString rest;
        long n = -1;
        if (key.StartsWith(wxString(format).BeforeFirst('%'), &rest) && rest.ToLong(&n, 10) &&
            n >= 0 && n < dbcount && key == wxString::Format(format, static_cast<int>(n)))
            return true;
    }
    return false;
}

// Whether a key the program reads lies in the group (a path without the trailing "/").
bool holdsProgramKeys(const wxString& group) {
    const wxString prefix = group + "/";
    for (const char* fixed : kwIniKey::FIXED)
        if (wxString(fixed).StartsWith(prefix)) return true;
    for (const char* format : kwIniKey::FIRM_FORMATS)
        if (wxString(format).StartsWith(prefix)) return true;
    return false;
}

// The settings file is replaced only whole: the toolkit's own flush removes the old file
// before it renames the new one into place, and a program killed in between left no
// settings at all, so that the next start took the user for a new one.
class IniFile : public wxFileConfig {
public:
    // Application and vendor names come from the application object. An empty path: no
    // file is read, and none is written.
    explicit IniFile(const wxString& path)
        : wxFileConfig(wxEmptyString, wxEmptyString, path, wxEmptyString,
                       (path.empty() ? 0 : wxCONFIG_USE_LOCAL_FILE) | wxCONFIG_USE_GLOBAL_FILE,
                       wxConvAuto()),
          m_path(path) {
        // Nothing is written when the configuration goes, only when the program saves.
        DisableAutoSave();
    }

    // Writes the file when its text changed; false, errno saying why, when it could not.
    bool Flush(bool = false) override {
        if (m_path.empty()) return true;
        std::string text;
        if (!serialize(text)) return false;
        // The reader takes no larger file: what the program does not know goes first.
        if (text.size() > static_cast<size_t>(kwSettings::MAX_INI_BYTES)) {
            dropUnknownKeys(wxString(), readInt(this, kwIniKey::DB_DBCOUNT, 0, 0, MAX_DBCOUNT));
            if (!serialize(text)) return false;
            if (text.size() > static_cast<size_t>(kwSettings::MAX_INI_BYTES)) {
                errno = E2BIG;
                return false;
            }
        }
        if (text == fileBytes(m_path)) return true;
        // The file names the firms and their IČ; it is the user's own.
        return kwutils::replaceFile(m_path, text, true);
    }

private:
    bool serialize(std::string& text) {
        wxMemoryOutputStream out;
        if (!Save(out, wxConvUTF8)) return false;
        text.assign(out.GetLength(), '\0');
        out.CopyTo(text.data(), text.size());
        return true;
    }

    // Deletes the entries of the group (a path without the trailing "/", empty for the
    // root) that the program does not read, and its subgroups that hold none it does.
    void dropUnknownKeys(const wxString& group, long dbcount) {
        SetPath(group.empty() ? wxString("/") : group);
        wxArrayString entries;
        wxArrayString groups;
        wxString name;
        long cookie = 0;
        for (bool more = GetFirstEntry(name, cookie); more; more = GetNextEntry(name, cookie))
            entries.Add(group + "/" + name);
        for (bool more = GetFirstGroup(name, cookie); more; more = GetNextGroup(name, cookie))
            groups.Add(group + "/" + name);
        SetPath("/");
        for (const wxString& entry : entries)
            if (!isProgramKey(entry, dbcount)) DeleteEntry(entry, false);
        for (const wxString& subgroup : groups) {
            if (holdsProgramKeys(subgroup))
                dropUnknownKeys(subgroup, dbcount);
            else
                DeleteGroup(subgroup);
        }
    }

    // What the file holds now; empty when it cannot be read.
    static std::string fileBytes(const wxString& path) {
        std::ifstream in(path.fn_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    wxString m_path;
};

} // namespace

kwSettings* kwSettings::instance() {
    static kwSettings settings;
    return &settings;
}

kwSettings::kwSettings() { useFile(defaultIniPath()); }

wxString kwSettings::defaultIniPath() {
    return wxFileName(kwPaths::userDataDir(), INI_FILE).GetFullPath();
}

void kwSettings::useFile(const wxString& iniPath) {
    m_iniPath = iniPath;
    m_iniProblem.clear();
    m_saveError = 0;
    // A file neither read nor set aside is not written either: what the user was told of it
    // stays true.
    auto* config = new IniFile(setAsideUnreadable(iniPath) ? iniPath : wxString());
    // Firm labels and folder names are data: a "$" in them is not an environment variable.
    config->SetExpandEnvVars(false);
    // The process-wide configuration belongs to wx, which deletes it when the application
    // exits; the one it replaces is ours to delete.
    delete wxConfigBase::Set(config);
    setDefaults();
}

bool kwSettings::setAsideUnreadable(const wxString& iniPath) {
    if (!wxFileExists(iniPath)) return true;
    const wxFileName file(iniPath);
    wxString problem;
    if (file.GetSize() > MAX_INI_BYTES)
        problem = wxString::Format(wxS("Soubor nastavení %s je větší než %ld kB, takový program "
                                       "nečte."),
                                   iniPath, MAX_INI_BYTES / 1024);
    else if (!isReadableText(iniPath))
        problem = wxString::Format(wxS("Soubor nastavení %s nešel přečíst."), iniPath);
    else
        return true;
    // The configuration would forget what it cannot read and overwrite the file with
    // the rest at the next save: the old file goes aside first, under a free name. Any
    // entry takes a name: a folder, or a link leading nowhere, too.
    wxString kept;
    for (int n = 0; n < MAX_ASIDE_NAMES && kept.empty(); ++n) {
        const wxString candidate =
            n == 0 ? iniPath + ".necitelny" : wxString::Format("%s.necitelny%d", iniPath, n);
        struct stat info;
        if (lstat(candidate.fn_str(), &info) != 0 && errno == ENOENT) kept = candidate;
    }
    m_iniProblem = problem;
    bool moved = false;
    if (!kept.empty()) {
        wxLogNull quiet;
        moved = wxRenameFile(iniPath, kept, false);
    }
    if (moved)
        m_iniProblem += wxString::Format(
            wxS("\nZůstal uložen jako %s, program začíná s výchozím nastavením."), kept);
    else
        m_iniProblem += wxS("\nNepodařilo se ho přesunout stranou: zůstává beze změny, program "
                            "začíná s výchozím nastavením a tentokrát nastavení neuloží.");
    return moved;
}

void kwSettings::setDefaults() {
    m_windowSaved = false;
    m_x = 50;
    m_y = 50;
    m_w = 888;
    m_h = 666;
    m_maximized = false;
    m_auiperspective = DEFAULT_AUIPERSPECTIVE;
    m_dbcount = 0;
    m_dbmodel = DBMODEL_SQLITE;
    m_dbname.clear();
    m_dbmap.clear();
    m_splatnost = 14;
    m_datum = kwClock::today();
    m_fakturaSablona = SABLONA_INTERNAL;
    m_zalohaSablona = SABLONA_INTERNAL;
    m_lastBackup = kwClock::today();
    m_backupPath = wxGetHomeDir();
    m_netKurzy = "https://www.cnb.cz";
    m_netCiselniky = "https://adisepo.financnisprava.cz";
    m_netUpdate.clear();
    m_netSmtpCa.clear();
    m_aboutWeb = wxString::FromUTF8(RODO_WEB_SITE);
    m_aboutEmail = wxString::FromUTF8(RODO_EMAIL);
}

void kwSettings::load() {
    wxConfigBase* config = wxConfigBase::Get(false);
    if (!config) return;
    using namespace kwIniKey;

    m_windowSaved = m_windowSaved || (config->HasEntry(GUI_X) && config->HasEntry(GUI_Y));
    m_x = readInt(config, GUI_X, m_x, -MAX_POSITION, MAX_POSITION);
    m_y = readInt(config, GUI_Y, m_y, -MAX_POSITION, MAX_POSITION);
    m_w = readInt(config, GUI_W, m_w, MIN_SIZE, MAX_SIZE);
    m_h = readInt(config, GUI_H, m_h, MIN_SIZE, MAX_SIZE);
    m_maximized = readBool(config, GUI_MAXIMIZED, m_maximized);
    m_auiperspective = config->Read(GUI_AUIPERSPECTIVE, m_auiperspective);
    m_dbcount = readInt(config, DB_DBCOUNT, m_dbcount, 0, MAX_DBCOUNT);
    // SQLite is the only back-end: whatever kind the file names, it is this one.
    m_dbmodel = DBMODEL_SQLITE;

    m_dbname = config->Read(DB_DBNAME, m_dbname);
    if (m_dbcount == 0 || !isPlainFileName(m_dbname)) m_dbname.clear();

    // dbcount keeps the value read even when entries are skipped; the next save
    // writes the true number.
    m_dbmap.clear();
    for (int n = 0; n < m_dbcount; ++n) {
        const wxString dbname = config->Read(wxString::Format(DB_DBNAME_N, n), wxString());
        const wxString firma = config->Read(wxString::Format(DB_DBFIRMA_N, n), wxString());
        if (isPlainFileName(dbname) && !firmaExists(firma)) m_dbmap.emplace(dbname, firma);
    }
    if (m_dbcount != 0 && m_dbname.empty() && !m_dbmap.empty()) m_dbname = m_dbmap.begin()->first;

    m_fakturaSablona = existingSablona(config->Read(TEMPLATE_FAKTURA, m_fakturaSablona));
    m_zalohaSablona = existingSablona(config->Read(TEMPLATE_ZALOHA, m_zalohaSablona));

    // Text that does not begin with a valid date keeps the date we have.
    const wxString lastBackup = config->Read(BACKUP_LASTBACKUP, isoDate(m_lastBackup));
    wxDateTime parsed;
    wxString::const_iterator end;
    if (parsed.ParseFormat(lastBackup, DATE_FORMAT, &end) && parsed.IsValid())
        m_lastBackup = parsed;
    m_backupPath = config->Read(BACKUP_BACKUPPATH, m_backupPath);
    m_netKurzy = config->Read(NET_KURZY, m_netKurzy);
    m_netCiselniky = config->Read(NET_CISELNIKY, m_netCiselniky);
    m_netUpdate = config->Read(NET_UPDATE, m_netUpdate);
    m_netSmtpCa = config->Read(NET_SMTPCA, m_netSmtpCa);
    m_aboutWeb = config->Read(ABOUT_WEB, m_aboutWeb).Trim().Trim(false);
    m_aboutEmail = config->Read(ABOUT_EMAIL, m_aboutEmail).Trim().Trim(false);
}

bool kwSettings::save() {
    wxConfigBase* config = wxConfigBase::Get(false);
    if (!config) return false;
    using namespace kwIniKey;

    config->Write(GUI_X, m_x);
    config->Write(GUI_Y, m_y);
    config->Write(GUI_W, m_w);
    config->Write(GUI_H, m_h);
    config->Write(GUI_MAXIMIZED, m_maximized);
    config->Write(GUI_AUIPERSPECTIVE, m_auiperspective);
    // The true number of firms, which may be less than a dbcount loaded with skipped entries.
    config->Write(DB_DBCOUNT, static_cast<int>(m_dbmap.size()));
    config->Write(DB_DBMODEL, static_cast<int>(m_dbmodel));
    config->Write(DB_DBNAME, m_dbname);
    int n = 0;
    for (const auto& [dbname, firma] : m_dbmap) {
        config->Write(wxString::Format(DB_DBNAME_N, n), dbname);
        config->Write(wxString::Format(DB_DBFIRMA_N, n), firma);
        ++n;
    }
    config->Write(TEMPLATE_FAKTURA, m_fakturaSablona);
    config->Write(TEMPLATE_ZALOHA, m_zalohaSablona);
    config->Write(BACKUP_LASTBACKUP, isoDate(m_lastBackup));
    config->Write(BACKUP_BACKUPPATH, m_backupPath);
    config->Write(NET_KURZY, m_netKurzy);
    config->Write(NET_CISELNIKY, m_netCiselniky);
    config->Write(NET_UPDATE, m_netUpdate);
    config->Write(NET_SMTPCA, m_netSmtpCa);
    const bool saved = config->Flush();
    m_saveError = saved ? 0 : errno;
    return saved;
}

bool kwSettings::firmaExists(const wxString& firma) const {
    for (const auto& entry : m_dbmap)
        if (entry.second == firma) return true;
    return false;
}

void kwSettings::addDbnamePair(const wxString& dbname, const wxString& firma) {
    if (m_dbmap.emplace(dbname, firma).second) ++m_dbcount;
}

void kwSettings::editDbnamePair(const wxString& dbname, const wxString& firma) {
    auto it = m_dbmap.find(dbname);
    if (it != m_dbmap.end()) it->second = firma;
}

wxString kwSettings::dbnameByFirma(const wxString& firma) const {
    for (const auto& entry : m_dbmap)
        if (entry.second == firma) return entry.first;
    return wxString();
}

bool kwSettings::deleteFirma(const wxString& firma) {
    for (auto it = m_dbmap.begin(); it != m_dbmap.end(); ++it) {
        if (it->second != firma) continue;
        m_dbmap.erase(it);
        if (--m_dbcount == 0) m_dbname.clear();
        return true;
    }
    return false;
}

void kwSettings::setDbname() {
    if (!m_dbmap.empty()) m_dbname = m_dbmap.begin()->first;
}

wxArrayString kwSettings::firmy() const {
    wxArrayString lines;
    for (const auto& entry : m_dbmap) {
        // The IČ follows the last underscore; a firm name may hold underscores of its own.
        const wxString& firma = entry.second;
        lines.Add(wxString::Format(wxS("%s, IČ: %s"), firma.BeforeLast('_'), firma.AfterLast('_')));
    }
    return lines;
}
