// The settings that belong to the user's installation rather than to a firm:
// window geometry, docking layout, the firm database files with their labels,
// print templates and the last backup. They live in rodo.ini in the user data
// directory; the application date and the default payment term live in memory only.
#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <map>

// Database back-end; one SQLite file per firm is the only one.
enum DBMODEL { DBMODEL_SQLITE = 0 };

// Keys of rodo.ini. They are absolute so that a path someone left set on the shared
// wxConfig cannot move them.
namespace kwIniKey {
constexpr const char* GUI_X = "/GUI/x";
constexpr const char* GUI_Y = "/GUI/y";
constexpr const char* GUI_W = "/GUI/w";
constexpr const char* GUI_H = "/GUI/h";
constexpr const char* GUI_MAXIMIZED = "/GUI/maximized";
constexpr const char* GUI_AUIPERSPECTIVE = "/GUI/auiperspective";
constexpr const char* DB_DBCOUNT = "/DB/dbcount";
constexpr const char* DB_DBMODEL = "/DB/dbmodel";
constexpr const char* DB_DBNAME = "/DB/dbname";
// Formats taking the index of a map entry, 0 .. dbcount-1.
constexpr const char* DB_DBNAME_N = "/DB/dbname%d";
constexpr const char* DB_DBFIRMA_N = "/DB/dbfirma%d";
constexpr const char* TEMPLATE_FAKTURA = "/Template/faktura";
constexpr const char* TEMPLATE_ZALOHA = "/Template/zaloha";
constexpr const char* BACKUP_LASTBACKUP = "/Backup/lastBackup";
constexpr const char* BACKUP_BACKUPPATH = "/Backup/backupPath";
// Base addresses (scheme and host, no trailing "/") of the servers the downloads use.
constexpr const char* NET_KURZY = "/Net/kurzy";
constexpr const char* NET_CISELNIKY = "/Net/ciselniky";
constexpr const char* NET_UPDATE = "/Net/update";
// A PEM file of the certificates the mail server's is checked against; empty = the
// system's trusted authorities.
constexpr const char* NET_SMTPCA = "/Net/smtpCa";
// The maker's web address and e-mail for the About box. Read only: the program never
// writes them, so that a file does not keep what an older build gave.
constexpr const char* ABOUT_WEB = "/About/web";
constexpr const char* ABOUT_EMAIL = "/About/email";
// Every key above but the formats of a firm's entries: the keys the program knows, which
// a file grown past its limit keeps when the rest is dropped.
constexpr const char* FIXED[] = {GUI_X,
                                 GUI_Y,
                                 GUI_W,
                                 GUI_H,
                                 GUI_MAXIMIZED,
                                 GUI_AUIPERSPECTIVE,
                                 DB_DBCOUNT,
                                 DB_DBMODEL,
                                 DB_DBNAME,
                                 TEMPLATE_FAKTURA,
                                 TEMPLATE_ZALOHA,
                                 BACKUP_LASTBACKUP,
                                 BACKUP_BACKUPPATH,
                                 NET_KURZY,
                                 NET_CISELNIKY,
                                 NET_UPDATE,
                                 NET_SMTPCA,
                                 ABOUT_WEB,
                                 ABOUT_EMAIL};
constexpr const char* FIRM_FORMATS[] = {DB_DBNAME_N, DB_DBFIRMA_N};
} // namespace kwIniKey

class kwSettings {
public:
    // The print-template choice that means the built-in layout.
    static constexpr const char* SABLONA_INTERNAL = "internal";
    // The largest ini file read, and written. The program writes a few kilobytes (some 80
    // bytes a firm), and the toolkit reads under a megabyte a second at every start; a
    // larger file is set aside as an unreadable one is.
    static constexpr long MAX_INI_BYTES = 256 * 1024;

    // The process-wide settings, created (with defaults, not yet loaded) on the first call.
    static kwSettings* instance();

    kwSettings(const kwSettings&) = delete;
    kwSettings& operator=(const kwSettings&) = delete;

    // rodo.ini in the user data directory; the directory is created (mode 0700) when missing.
    static wxString defaultIniPath();

    // From now on the settings are kept in the ini file at the path: a file configuration
    // for it becomes the process-wide wxConfig and every member returns to its default.
    // Nothing is read before load().
    void useFile(const wxString& iniPath);
    wxString iniPath() const { return m_iniPath; }
    // What the user must hear about the ini file: one that could not be read, or was
    // larger than MAX_INI_BYTES, was set aside beside it, or, when that failed, left as it
    // was, neither read nor written. Empty when the file was fine.
    wxString iniProblem() const { return m_iniProblem; }

    // A missing file or key leaves the member's current value.
    void load();
    // Writes every stored setting to the file, replacing it whole; false when it could not
    // be written, saveError() then holding the system's error (errno). Keys the program
    // does not know are dropped when the file would grow past MAX_INI_BYTES; one that would
    // still be larger is not written. A file that could be neither read nor set aside is
    // left as it is.
    bool save();
    int saveError() const { return m_saveError; }

    // ---- main window -------------------------------------------------------
    // True once the window's position is known: read from the file or set since.
    bool windowSaved() const { return m_windowSaved; }
    int x() const { return m_x; }
    void setX(int x) {
        m_x = x;
        m_windowSaved = true;
    }
    int y() const { return m_y; }
    void setY(int y) {
        m_y = y;
        m_windowSaved = true;
    }
    int w() const { return m_w; }
    void setW(int w) { m_w = w; }
    int h() const { return m_h; }
    void setH(int h) { m_h = h; }
    bool maximized() const { return m_maximized; }
    void setMaximized(bool maximized) { m_maximized = maximized; }
    wxString auiperspective() const { return m_auiperspective; }
    void setAuiperspective(const wxString& perspective) { m_auiperspective = perspective; }

    // ---- firm databases ----------------------------------------------------
    // dbcount follows the map operations below, but after load() it is the count read
    // from the file even when some entries were skipped.
    int dbcount() const { return m_dbcount; }
    void setDbcount(int count) { m_dbcount = count; }
    DBMODEL dbmodel() const { return m_dbmodel; }
    void setDbmodel(DBMODEL model) { m_dbmodel = model; }
    // File name (no folder) of the firm database that is opened.
    wxString dbname() const { return m_dbname; }
    void setDbname(const wxString& dbname) { m_dbname = dbname; }
    // Firm database file name -> firm label ("name_IČ"), in code-point order of the names.
    std::map<wxString, wxString> dbmap() const { return m_dbmap; }
    // Replaces the map; dbcount stays as it is.
    void setDbmap(const std::map<wxString, wxString>& dbmap) { m_dbmap = dbmap; }

    bool firmaExists(const wxString& firma) const;
    // Inserts the pair unless the file name is already there.
    void addDbnamePair(const wxString& dbname, const wxString& firma);
    // Relabels an existing file name; an unknown one is ignored.
    void editDbnamePair(const wxString& dbname, const wxString& firma);
    // The file name of the first entry with this label, empty when there is none.
    wxString dbnameByFirma(const wxString& firma) const;
    // Removes the first entry with this label; with the last firm gone no file stays selected.
    bool deleteFirma(const wxString& firma);
    // Selects the first file of the map; an empty map changes nothing.
    void setDbname();
    // One "name, IČ: number" line per firm, in map order, for choosing a firm.
    wxArrayString firmy() const;

    // ---- memory only -------------------------------------------------------
    // Default payment term in days.
    int splatnost() const { return m_splatnost; }
    void setSplatnost(int days) { m_splatnost = days; }
    // The date new documents and due-date checks take as today.
    wxDateTime datum() const { return m_datum; }
    void setDatum(const wxDateTime& datum) { m_datum = datum; }

    // ---- print templates: "internal" or the path of a template file ------
    wxString fakturaSablona() const { return m_fakturaSablona; }
    void setFakturaSablona(const wxString& sablona) { m_fakturaSablona = sablona; }
    wxString zalohaSablona() const { return m_zalohaSablona; }
    void setZalohaSablona(const wxString& sablona) { m_zalohaSablona = sablona; }

    // ---- backup ------------------------------------------------------------
    wxDateTime lastBackup() const { return m_lastBackup; }
    void setLastBackup(const wxDateTime& date) { m_lastBackup = date; }
    wxString backupPath() const { return m_backupPath; }
    void setBackupPath(const wxString& path) { m_backupPath = path; }

    // ---- servers -----------------------------------------------------------
    // The central bank's daily rates.
    wxString netKurzy() const { return m_netKurzy; }
    void setNetKurzy(const wxString& url) { m_netKurzy = url; }
    // The tax administration's code lists.
    wxString netCiselniky() const { return m_netCiselniky; }
    void setNetCiselniky(const wxString& url) { m_netCiselniky = url; }
    // The program's own server (uniform rates, newest version); empty when not set.
    wxString netUpdate() const { return m_netUpdate; }
    void setNetUpdate(const wxString& url) { m_netUpdate = url; }
    wxString netSmtpCa() const { return m_netSmtpCa; }
    void setNetSmtpCa(const wxString& path) { m_netSmtpCa = path; }

    // ---- the maker, as the About box names it --------------------------------
    // From the file, else what the build was given; empty when neither gives one.
    wxString aboutWeb() const { return m_aboutWeb; }
    void setAboutWeb(const wxString& url) { m_aboutWeb = url; }
    wxString aboutEmail() const { return m_aboutEmail; }
    void setAboutEmail(const wxString& address) { m_aboutEmail = address; }

private:
    kwSettings();
    void setDefaults();
    // Renames an ini file that is too large or cannot be read as text, so that saving
    // never replaces it; false when such a file is still there.
    bool setAsideUnreadable(const wxString& iniPath);

    wxString m_iniPath;
    wxString m_iniProblem;
    int m_saveError = 0;

    bool m_windowSaved;
    int m_x;
    int m_y;
    int m_w;
    int m_h;
    bool m_maximized;
    wxString m_auiperspective;
    int m_dbcount;
    DBMODEL m_dbmodel;
    wxString m_dbname;
    std::map<wxString, wxString> m_dbmap;
    int m_splatnost;
    wxDateTime m_datum;
    wxString m_fakturaSablona;
    wxString m_zalohaSablona;
    wxDateTime m_lastBackup;
    wxString m_backupPath;
    wxString m_netKurzy;
    wxString m_netCiselniky;
    wxString m_netUpdate;
    wxString m_netSmtpCa;
    wxString m_aboutWeb;
    wxString m_aboutEmail;
};
