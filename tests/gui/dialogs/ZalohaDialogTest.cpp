// Backing up the firm files and restoring the current firm from a copy, on real firm
// files: what the closing offer shows, which folders and settings a backup leaves, and
// which copies a restore refuses, always with the current firm open and intact.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/ZalohaDialog.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwZaloha.h"

#include <wx/button.h>
#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/stopwatch.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/ffile.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

namespace {

// The dialog's static texts, one line each, as the user reads them.
wxString labels(wxWindow* window) {
    wxString text;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            if (!text.empty()) text += "\n";
            text += label->GetLabel();
        }
    }
    return text;
}

// The folder dialog keeps the chosen folder in a member its GTK version fills only when
// the user accepts; a test that answers it without showing sets that member itself.
struct DirDialogPath : wxDirDialog {
    static void set(wxDirDialog* dialog, const wxString& path) {
        dialog->*(&DirDialogPath::m_path) = path;
    }
};

// Chooses the folder in the folder dialog; without a folder it is cancelled, unless the
// dialog is to be accepted with no folder chosen.
class AnswerDir : public wxExpectModalBase<wxDirDialog, AnswerDir> {
public:
    explicit AnswerDir(const wxString& folder, bool acceptEmpty = false)
        : m_folder(folder), m_acceptEmpty(acceptEmpty) {}

protected:
    int OnInvoked(wxDirDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), wxS("Adresář pro zálohy"));
        if (m_folder.empty() && !m_acceptEmpty) return wxID_CANCEL;
        DirDialogPath::set(dialog, m_folder);
        return wxID_OK;
    }

private:
    wxString m_folder;
    bool m_acceptEmpty;
};

// Types the text into the restore confirmation, checking its message and caption.
class AnswerText : public wxExpectModalBase<wxTextEntryDialog, AnswerText> {
public:
    AnswerText(const wxString& text, int button, const wxString& message = wxString())
        : m_text(text), m_button(button), m_message(message) {}

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), wxS("Obnovení dat"));
        if (!m_message.empty()) {
            EXPECT_EQ(labels(dialog), m_message);
        }
        EXPECT_EQ(dialog->GetValue(), wxString());
        dialog->SetValue(m_text);
        return m_button;
    }

private:
    wxString m_text;
    int m_button;
    wxString m_message;
};

// Picks the file in the file-open dialog; an empty path cancels it.
class AnswerFile : public wxExpectModalBase<wxFileDialog, AnswerFile> {
public:
    explicit AnswerFile(const wxString& path) : m_path(path) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), wxS("Otevřít soubor databáze"));
        EXPECT_EQ(dialog->GetWildcard(), wxS("Soubor databáze (*.db)|*.db"));
        if (m_path.empty()) return wxID_CANCEL;
        dialog->SetPath(m_path);
        return wxID_OK;
    }

private:
    wxString m_path;
};

const wxString FIRMA_LABEL = "Test_12345679";
const wxString OBNOVENO = wxS("Data byla obnovena");
const wxString NEZDARILO = wxS("Data se nepodařilo obnovit");
const wxString NESOUHLASI = wxS("Data se nepodařilo obnovit.\nNesouhlasí název firmy a IČ");

ExpectMessage message(const wxString& text) {
    return ExpectMessage(text, wxMessageBoxCaptionStr, wxOK);
}

class ZalohaTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm();
        kwSettings* settings = kwSettings::instance();
        settings->setDbmap({{dbname, FIRMA_LABEL}});
        settings->setDbcount(1);
        settings->setLastBackup(wxDateTime());
        settings->setBackupPath(wxString());
        folder = testDataDir() + "/../zalohy-" + dbname;
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        ASSERT_TRUE(wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL));
    }

    void TearDown() override {
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        kwSettings::instance()->setDbmap({});
        kwSettings::instance()->setDbcount(0);
        ModelTest::TearDown();
    }

    // A copy of the firm file as it is now, under the name given.
    wxString copyFirm(const wxString& name) {
        const wxString path = folder + "/" + name;
        model->closeDatabase();
        EXPECT_TRUE(wxCopyFile(dbPath(), path, true));
        EXPECT_TRUE(model->openDatabase());
        model->fillData();
        return path;
    }

    // A row entered after the backup, which a restore takes away.
    void changeFirm() {
        ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO adresa (id) VALUES (7)"));
        ASSERT_TRUE(changed());
    }
    bool changed() { return model->getLastId("adresa") == 8; }

    // The firm is open, still the firm it was, and its file keeps its registered name.
    void expectFirmOpen() {
        EXPECT_TRUE(model->isOpen());
        EXPECT_EQ(model->firma().nazev(), "Test");
        EXPECT_EQ(kwSettings::instance()->dbname(), dbname);
        EXPECT_TRUE(wxFileExists(dbPath()));
        EXPECT_FALSE(wxFileExists(dbPath() + ".obnova"));
        EXPECT_FALSE(wxFileExists(dbPath() + ".puvodni"));
    }

    wxString folder;
};

wxString staticText(wxWindow* dialog) {
    for (wxWindow* child : dialog->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child)) return text->GetLabel();
    return wxString();
}

// ---- the closing offer -------------------------------------------------------

TEST_F(ZalohaTest, OfferShowsTheAgeOfTheLastBackupInWholeDays) {
    struct Case {
        const char* name;
        wxDateTime lastBackup;
        wxDateTime today;
        int days;
    };
    const Case cases[] = {
        {"twenty days", wxDateTime(26, wxDateTime::May, 2026),
         wxDateTime(15, wxDateTime::Jun, 2026, 10, 30), 20},
        // Summer time starts on 29 March 2026: the span is an hour short of 20 days.
        {"across the clock change", wxDateTime(10, wxDateTime::Mar, 2026, 23, 0),
         wxDateTime(30, wxDateTime::Mar, 2026, 0, 30), 20},
        {"backed up today", wxDateTime(15, wxDateTime::Jun, 2026),
         wxDateTime(15, wxDateTime::Jun, 2026, 23, 59), 0},
        {"never backed up", wxDateTime(), wxDateTime(15, wxDateTime::Jun, 2026), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwClock::pin(c.today);
        kwSettings::instance()->setLastBackup(c.lastBackup);
        ZalohaDialog dialog(nullptr);
        EXPECT_EQ(dialog.GetTitle(), wxS("Záloha dat aplikace"));
        EXPECT_EQ(staticText(&dialog),
                  wxString::Format(wxS("Zálohy dat aplikace jsou %d dní staré"), c.days));
        auto* zalohovat = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
        auto* nezalohovat = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL));
        ASSERT_NE(zalohovat, nullptr);
        ASSERT_NE(nezalohovat, nullptr);
        EXPECT_EQ(zalohovat->GetLabel(), wxS("Zálohovat"));
        EXPECT_EQ(nezalohovat->GetLabel(), wxS("Nezálohovat"));
    }
}

TEST_F(ZalohaTest, OfferIsCreatableByClassName) {
    wxObject* object = wxCreateDynamicObject("ZalohaDialog");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(dynamic_cast<ZalohaDialog*>(object), nullptr);
    delete object;
}

TEST_F(ZalohaTest, DecliningTheOfferBacksNothingUp) {
    ZalohaDialog dialog(nullptr);
    wxCommandEvent event(wxEVT_BUTTON, wxID_CANCEL);
    dialog.GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    EXPECT_FALSE(kwSettings::instance()->lastBackup().IsValid());
}

TEST_F(ZalohaTest, OfferEndsWithOkWhateverTheBackupDid) {
    struct Case {
        const char* name;
        bool cancelFolder;
        bool withFirms;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"folder dialog cancelled", true, true, nullptr},
        {"copy failed", false, false, L"Vytvoření zálohy se nezdařilo"},
        {"backed up", false, true, L"Vytvoření zálohy proběhlo úspěšně"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwSettings::instance()->setLastBackup(wxDateTime());
        kwSettings::instance()->setBackupPath(wxString());
        if (!c.withFirms) kwSettings::instance()->setDbmap({});
        ZalohaDialog dialog(nullptr);
        wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
        if (c.message) {
            wxTEST_DIALOG(dialog.GetEventHandler()->ProcessEvent(event), AnswerDir(folder),
                          message(c.message));
        } else {
            wxTEST_DIALOG(dialog.GetEventHandler()->ProcessEvent(event), AnswerDir(wxString()));
        }
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        const bool saved = c.withFirms && !c.cancelFolder;
        EXPECT_EQ(kwSettings::instance()->lastBackup().IsValid(), saved);
        EXPECT_EQ(kwSettings::instance()->backupPath(), saved ? folder : wxString());
        kwSettings::instance()->setDbmap({{dbname, FIRMA_LABEL}});
    }
}

// ---- backup ------------------------------------------------------------------

TEST_F(ZalohaTest, BackupCopiesEveryFirmIntoTodaysFolderAndOverwritesOnTheSameDay) {
    kwSettings::instance()->setBackupPath(folder);
    const wxString copy = folder + "/rodo-2026-06-15/" + FIRMA_LABEL + ".db";
    bool ok = false;
    wxTEST_DIALOG(ok = kwZaloha::zalohovat(nullptr), AnswerDir(folder),
                  message(wxS("Vytvoření zálohy proběhlo úspěšně")));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(wxFileExists(copy));
    EXPECT_EQ(kwSettings::instance()->lastBackup(), wxDateTime(15, wxDateTime::Jun, 2026));
    EXPECT_EQ(kwSettings::instance()->backupPath(), folder);

    // The second backup of the day replaces the copy with the firm as it is now.
    changeFirm();
    wxTEST_DIALOG(ok = kwZaloha::zalohovat(nullptr), AnswerDir(folder),
                  message(wxS("Vytvoření zálohy proběhlo úspěšně")));
    EXPECT_TRUE(ok);
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    EXPECT_EQ(files.size(), 1u);
    ASSERT_TRUE(wxFileExists(copy));
    model->closeDatabase();
    wxSQLite3Database db;
    db.Open(copy);
    EXPECT_EQ(db.ExecuteScalar("SELECT COUNT(*) FROM adresa WHERE id = 7"), 1);
    db.Close();
    ASSERT_TRUE(model->openDatabase());
}

// An accepted folder dialog without a folder must not back up into the root folder.
TEST_F(ZalohaTest, BackupWithoutAFolderDoesNothing) {
    bool ok = true;
    wxTEST_DIALOG(ok = kwZaloha::zalohovat(nullptr), AnswerDir(wxString(), true));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(wxDirExists("/rodo-2026-06-15"));
    EXPECT_FALSE(kwSettings::instance()->lastBackup().IsValid());
}

TEST_F(ZalohaTest, FailedBackupKeepsTheLastBackupSettings) {
    const wxDateTime earlier(1, wxDateTime::May, 2026);
    kwSettings::instance()->setLastBackup(earlier);
    kwSettings::instance()->setBackupPath("/tmp");
    // A file where the dated folder should go makes every copy fail.
    wxFFile(folder + "/rodo-2026-06-15", "w").Close();
    bool ok = true;
    wxTEST_DIALOG(ok = kwZaloha::zalohovat(nullptr), AnswerDir(folder),
                  message(wxS("Vytvoření zálohy se nezdařilo")));
    EXPECT_FALSE(ok);
    EXPECT_EQ(kwSettings::instance()->lastBackup(), earlier);
    EXPECT_EQ(kwSettings::instance()->backupPath(), "/tmp");
}

// ---- restore -----------------------------------------------------------------

TEST_F(ZalohaTest, RestoreFromADifferentlyNamedCopyKeepsTheFirmsFileName) {
    const wxString copy = copyFirm(wxS("záloha firmy.db"));
    // A copy readable by others still becomes a private firm file.
    chmod(copy.fn_str(), 0644);
    changeFirm();
    kwSettings::instance()->setDbmap({{dbname, "zastaraly_popis"}});
    bool ok = false;
    wxTEST_DIALOG(ok = kwZaloha::obnovit(nullptr),
                  AnswerText("ANO", wxID_OK,
                             wxS("Pro obnovení dat firmy\nTest, IČ: 12345679\nze zálohy.\n"
                                 "Zadejte ANO\n(Přepíše aktuální data)")),
                  AnswerFile(copy), message(OBNOVENO));
    EXPECT_TRUE(ok);
    expectFirmOpen();
    EXPECT_FALSE(changed());
    EXPECT_TRUE(wxFileExists(copy));
    EXPECT_EQ(kwSettings::instance()->dbmap().at(dbname), FIRMA_LABEL);
    EXPECT_EQ(kwSettings::instance()->dbmap().size(), 1u);
    struct stat info;
    ASSERT_EQ(stat(dbPath().fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ZalohaTest, RestoreNeedsAnoTypedExactly) {
    struct Case {
        const char* text;
        int button;
    };
    const Case cases[] = {{"ano", wxID_OK},
                          {"", wxID_OK},
                          {" ANO", wxID_OK},
                          {"ANO ", wxID_OK},
                          {"ANO", wxID_CANCEL}};
    const wxString copy = copyFirm("firma.db");
    changeFirm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool ok = true;
        // No file dialog may follow: the hook fails the test on one.
        wxTEST_DIALOG(ok = kwZaloha::obnovit(nullptr), AnswerText(c.text, c.button));
        EXPECT_FALSE(ok);
        expectFirmOpen();
        EXPECT_TRUE(changed());
    }
}

TEST_F(ZalohaTest, RestoreRefusesACopyOfAnotherFirmOrOfNoFirm) {
    struct Case {
        const char* name;
        std::vector<const char*> statements;
        const wxString* message;
    };
    const Case cases[] = {
        {"another firm's name", {"UPDATE firma SET nazev = 'Jiná'"}, &NESOUHLASI},
        {"the firm's name before an edit", {"UPDATE firma SET nazev = 'test'"}, &NESOUHLASI},
        {"another IČ", {"UPDATE firma SET ic = '25596641'"}, &NESOUHLASI},
        {"no IČ", {"UPDATE firma SET ic = ''"}, &NESOUHLASI},
        {"no firm row", {"DELETE FROM firma"}, &NEZDARILO},
        {"no firm table", {"PRAGMA foreign_keys = OFF", "DROP TABLE firma"}, &NEZDARILO},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString copy = copyFirm(wxString::Format("kopie%d.db", ++n));
        {
            wxSQLite3Database db;
            db.Open(copy);
            for (const char* sql : c.statements)
                db.ExecuteUpdate(wxString::FromUTF8(sql));
            db.Close();
        }
        if (n == 1) changeFirm();
        bool ok = true;
        wxTEST_DIALOG(ok = kwZaloha::obnovit(nullptr), AnswerText("ANO", wxID_OK), AnswerFile(copy),
                      message(*c.message));
        EXPECT_FALSE(ok);
        expectFirmOpen();
        EXPECT_TRUE(changed());
    }
}

TEST_F(ZalohaTest, RestoreRefusesAFileThatIsNoDatabase) {
    const wxString path = folder + "/text.db";
    {
        wxFFile file(path, "w");
        file.Write(wxString('x', 4096));
    }
    changeFirm();
    bool ok = true;
    wxTEST_DIALOG(ok = kwZaloha::obnovit(nullptr), AnswerText("ANO", wxID_OK), AnswerFile(path),
                  message(NEZDARILO));
    EXPECT_FALSE(ok);
    expectFirmOpen();
    EXPECT_TRUE(changed());
}

TEST_F(ZalohaTest, CancelledFileChoiceChangesNothing) {
    changeFirm();
    bool ok = true;
    wxTEST_DIALOG(ok = kwZaloha::obnovit(nullptr), AnswerText("ANO", wxID_OK),
                  AnswerFile(wxString()));
    EXPECT_FALSE(ok);
    expectFirmOpen();
    EXPECT_TRUE(changed());
}

// The firm's file is replaced only by a copy that opens as a firm database; otherwise the
// previous file is open again with everything entered since.
TEST_F(ZalohaTest, FailedReplacementReopensThePreviousFile) {
    const wxString text = folder + "/text.db";
    {
        wxFFile file(text, "w");
        file.Write(wxString('x', 4096));
    }
    struct Case {
        const char* name;
        wxString path;
    };
    const Case cases[] = {{"missing copy", folder + "/chybi.db"}, {"not a database", text}};
    changeFirm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(kwZaloha::nahraditDatabazi(c.path));
        expectFirmOpen();
        EXPECT_TRUE(changed());
    }
}

// The first time SQLite opens the file while the object lives, a folder (with a file in
// it) takes the file's name: nothing can then be moved over that name, while the folder
// around it stays writable.
class NameTakenOnOpen {
public:
    explicit NameTakenOnOpen(const wxString& path) {
        s_path = path.utf8_string();
        s_taken = false;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&NameTakenOnOpen::onOpen));
    }
    ~NameTakenOnOpen() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&NameTakenOnOpen::onOpen));
    }
    NameTakenOnOpen(const NameTakenOnOpen&) = delete;
    NameTakenOnOpen& operator=(const NameTakenOnOpen&) = delete;
    bool taken() const { return s_taken; }
    // The folder goes again, so that the name is free.
    void free() {
        unlink((s_path + "/obsah").c_str());
        rmdir(s_path.c_str());
    }

private:
    static int onOpen(sqlite3* db, const char**, const sqlite3_api_routines*) {
        const char* name = sqlite3_db_filename(db, "main");
        if (s_taken || !name || s_path != name) return SQLITE_OK;
        s_taken = unlink(s_path.c_str()) == 0 && mkdir(s_path.c_str(), 0700) == 0;
        wxFFile((s_path + "/obsah").c_str(), "w").Close();
        return SQLITE_OK;
    }
    static inline std::string s_path;
    static inline bool s_taken = false;
};

// The copy of the previous file is removed only once that file is back in place: when it
// cannot go back, the copy stays, the user is told where it lies, and nothing entered is lost.
TEST_F(ZalohaTest, PreviousFileThatCannotGoBackIsKeptAndTheUserToldWhere) {
    const wxString text = folder + "/text.db";
    {
        wxFFile file(text, "w");
        file.Write(wxString('x', 4096));
    }
    changeFirm();
    const wxString puvodni = dbPath() + ".puvodni";
    bool ok = true;
    {
        NameTakenOnOpen taken(dbPath());
        wxTEST_DIALOG(
            ok = kwZaloha::nahraditDatabazi(text),
            ExpectMessage(wxString::Format(wxS("Původní soubor firmy se nepodařilo vrátit na "
                                               "místo.\nJeho kopie zůstala v souboru\n%s"),
                                           puvodni),
                          wxS("Chyba"), wxOK | wxICON_ERROR),
            ExpectMessage(wxString::Format(wxS("Soubor %s neexistuje."), dbPath()), wxS("Chyba"),
                          wxOK | wxICON_ERROR));
        ASSERT_TRUE(taken.taken());
        taken.free();
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(model->isOpen());
    EXPECT_FALSE(wxFileExists(dbPath() + ".obnova"));
    ASSERT_TRUE(wxFileExists(puvodni));

    // The kept copy is the firm as it was, with what was entered last.
    ASSERT_TRUE(wxRenameFile(puvodni, dbPath()));
    ASSERT_TRUE(model->openDatabase());
    model->fillData();
    expectFirmOpen();
    EXPECT_TRUE(changed());
}

TEST_F(ZalohaTest, ReplacementRefusesAFirmFileNameLeadingOutOfTheDataFolder) {
    const wxString copy = copyFirm("firma.db");
    const wxString outside = testDataDir() + "/../venku.db";
    wxRemoveFile(outside);
    kwSettings::instance()->setDbname("../venku.db");
    EXPECT_FALSE(kwZaloha::nahraditDatabazi(copy));
    EXPECT_FALSE(wxFileExists(outside));
    kwSettings::instance()->setDbname(dbname);
    expectFirmOpen();
}

} // namespace

// A copy that another program holds is given up within seconds, with the reason.
TEST_F(ZalohaTest, RestoreFromACopyAnotherProgramHoldsSaysSo) {
    const wxString copy = copyFirm("firma.db");
    changeFirm();
    OtherProcessLock other(copy);
    ASSERT_TRUE(other.holds());
    bool ok = true;
    wxStopWatch watch;
    wxTEST_DIALOG(ok = kwZaloha::obnovit(nullptr), AnswerText("ANO", wxID_OK), AnswerFile(copy),
                  message(wxString::Format(wxS("Soubor %s používá jiný program.\n"
                                               "Zavřete ho a zkuste to znovu."),
                                           copy)));
    EXPECT_LT(watch.Time(), 5000);
    EXPECT_FALSE(ok);
    expectFirmOpen();
    EXPECT_TRUE(changed());
}
