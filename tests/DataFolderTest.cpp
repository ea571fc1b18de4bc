// The program started and ended as a user does, on a data folder that takes no writes: a
// full one and a read-only one. The user hears once, in Czech, what is wrong with the
// folder and no box of the toolkit; the program ends cleanly and the firm file and the
// settings file stay as they were. Then on the homes the data folder is found in: one with
// Czech letters keeps everything of the program, and one where the folder cannot be made
// ends the start with the same single message.
#include "support/TestSupport.h"

#include "gui/ExpectMessage.h"
#include "kwClock.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "model/DbModel.h"
#include "rodoApp.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Set for the child process: "<case>|<home>|<how the folder is full>".
const char* const CHILD_ENV = "RODO_TEST_DATA_FOLDER_CHILD";
const char* const CHILD_FILTER = "DataFolderChild.*";
// How a full folder is made: a full tmpfs mounted on it, or, where the machine allows
// no mount, a file size limit of the child that refuses every byte.
const char* const FULL_TMPFS = "tmpfs";
const char* const FULL_LIMIT = "limit";

struct Case {
    const char* name;
    // The folder is full; otherwise it is read-only.
    bool full;
    // The help book's cache is there and fresh, so that nothing is written at start.
    bool helpCache;
};

const Case CASES[] = {
    {"plna", true, false},
    {"plna-s-napovedou", true, true},
    {"jen-pro-cteni", false, false},
};

const Case* caseNamed(const wxString& name) {
    for (const Case& c : CASES)
        if (name == c.name) return &c;
    return nullptr;
}

// Settings of one registered firm; the keys they lack make the next save a change.
std::string iniText() {
    return "[DB]\ndbcount=1\ndbmodel=0\ndbname=rodo1.db\ndbname0=rodo1.db\n"
           "dbfirma0=Pekárna_12345679\n[Backup]\nlastBackup=" +
           wxDateTime::Today().Format("%Y-%m-%d").ToStdString() + "\n";
}

// A firm file as the program makes it, with its firm and this year.
std::string firmFileBytes() {
    kwSettings* settings = kwSettings::instance();
    const wxString dbname = settings->dbname();
    settings->setDbname("slozka-firma.db");
    const wxString path = testDataDir() + "/slozka-firma.db";
    {
        wxEvtHandler sink;
        DbModel model(&sink);
        EXPECT_TRUE(model.newDatabase()) << model.openError();
        EXPECT_TRUE(model.tryExecuteUpdate("INSERT INTO adresa (id) VALUES (1)"));
        EXPECT_TRUE(model.setFirma(
            Firma(wxS("Pekárna"), "12345679", "", "", false, false, "", "", "", "", "", 1)));
        EXPECT_TRUE(model.addObdobi(Obdobi(wxDateTime::Today().GetYear(), true)));
        model.closeDatabase();
    }
    settings->setDbname(dbname);
    const std::string bytes = readFileBytes(path);
    wxRemoveFile(path);
    return bytes;
}

// Fills the file system of the folder to its last block.
void fill(const wxString& folder) {
    const int fd = ::open((folder + "/vypln").fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::vector<char> block(65536, 'x');
    for (size_t size : {block.size(), size_t(4096), size_t(1)})
        while (::write(fd, block.data(), size) > 0) {
        }
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
}

wxString fullText(const wxString& folder) {
    return wxString::Format(wxS("Složka %s je plná, program do ní nemůže nic uložit.\nUvolněte "
                                "místo na disku."),
                            folder);
}

// The program's own start and end in the child: OnInit as the program runs it, the main
// window (when there is one) closed, the toolkit's log shown as the program shows it.
// Gives what OnInit returned.
bool startAndEnd() {
    delete wxLog::SetActiveTarget(new wxLogGui);
    wxLog::SetVerbose(false);
    auto* app = dynamic_cast<rodoApp*>(wxTheApp);
    EXPECT_NE(app, nullptr);
    if (!app) return false;
    const bool started = app->rodoApp::OnInit();
    for (int i = 0; i < 3; ++i)
        wxTheApp->ProcessIdle();
    for (wxWindow* window : wxTopLevelWindows)
        if (!wxPendingDelete.Member(window)) window->Close();
    for (int i = 0; i < 3; ++i)
        wxTheApp->ProcessIdle();
    wxLog::FlushActive();
    return started;
}

} // namespace

// Runs only in the child process that the test below starts: the program's own start
// (rodoApp::OnInit) with the toolkit's log boxes as the program has them, the main window
// closed, and the end of the program as the test program's main ends it.
TEST(DataFolderChild, StartsAndEndsAsTheProgram) {
    const char* env = std::getenv(CHILD_ENV);
    if (!env) GTEST_SKIP() << "runs as the child of DataFolderTest";
    const wxArrayString parts = wxSplit(wxString::FromUTF8(env), '|', 0);
    ASSERT_EQ(parts.size(), 3u);
    const Case* pripad = caseNamed(parts[0]);
    ASSERT_NE(pripad, nullptr) << parts[0];
    setenv("HOME", parts[1].utf8_str(), 1);
    const wxString folder = parts[1] + "/.rodo";
    kwSettings::instance()->useFile(kwSettings::defaultIniPath());
    ASSERT_EQ(kwSettings::defaultIniPath(), folder + "/rodo.ini");

    std::unique_ptr<WithoutWriteAccess> readOnly;
    if (!pripad->full) readOnly = std::make_unique<WithoutWriteAccess>(folder);
    if (parts[2] == FULL_LIMIT) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        limit.rlim_cur = 0;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    const wxString text = pripad->full
                              ? fullText(folder)
                              : wxString::Format(wxS("Do složky %s nelze zapisovat."), folder);
    bool started = false;
    wxTEST_DIALOG(started = startAndEnd(), ExpectMessage(text, wxS("Chyba"), wxOK | wxICON_ERROR));
    // A full folder is found out only when something is written: the main window tells and
    // goes. A folder that takes no writes at all ends the start before any window.
    EXPECT_EQ(started, pripad->full);
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

TEST(DataFolderTest, FullOrReadOnlyFolderIsToldOnceAndTheProgramEndsCleanly) {
    const std::string firm = firmFileBytes();
    ASSERT_FALSE(firm.empty());
    for (const Case& pripad : CASES) {
        SCOPED_TRACE(pripad.name);
        const wxString home = wxFileName::GetHomeDir() + "/slozka-" + pripad.name;
        const wxString folder = home + "/.rodo";
        wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
        ASSERT_TRUE(wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL));
        std::string full;
        if (pripad.full) {
            full = mount("tmpfs", folder.fn_str(), "tmpfs", 0, "size=2m,mode=0700") == 0
                       ? FULL_TMPFS
                       : FULL_LIMIT;
        }
        writeFileBytes(folder + "/rodo1.db", firm);
        writeFileBytes(folder + "/rodo.ini", iniText());
        std::string cache;
        if (pripad.helpCache) {
            wxHtmlHelpController help(wxHF_DEFAULT_STYLE, nullptr);
            help.SetTempDir(folder);
            ASSERT_TRUE(
                help.AddBook(wxFileName(kwPaths::resourcesDir() + "/help/rodo.hhp"), false));
            cache = readFileBytes(folder + "/rodo.hhp.cached");
            ASSERT_FALSE(cache.empty());
        }
        if (full == FULL_TMPFS) fill(folder);
        const std::string ini = readFileBytes(folder + "/rodo.ini");

        const ChildEnd end =
            runTestChild(CHILD_FILTER, CHILD_ENV,
                         (wxString(pripad.name) + "|" + home + "|" + full).utf8_string());
        EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
        EXPECT_EQ(end.code, 0);
        EXPECT_EQ(readFileBytes(folder + "/rodo1.db"), firm) << "the firm file changed";
        EXPECT_EQ(readFileBytes(folder + "/rodo.ini"), ini) << "the settings file changed";
        // A cache the toolkit could not finish is not left to be read as whole; a whole one
        // stays.
        EXPECT_EQ(readFileBytes(folder + "/rodo.hhp.cached"), cache);

        if (full == FULL_TMPFS) {
            EXPECT_EQ(umount(folder.fn_str()), 0) << errno;
        }
        wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    }
}

// ---- the home the data folder lies in ------------------------------------------------

namespace {

// Set for the child process: "<case>|<home>"; the case "bez-home" leaves HOME unset.
const char* const HOME_CHILD_ENV = "RODO_TEST_HOME_CHILD";
const char* const HOME_CHILD_FILTER = "HomeChild.*";
const char* const CZECH_HOME = "cesky";
const char* const HOME_UNDER_FILE = "pod-souborem";
const char* const HOME_READ_ONLY = "jen-pro-cteni";
const char* const NO_HOME = "bez-home";
// The account the child runs as, when it runs as root, in the case without a home: its
// entry's home is a folder that cannot be made.
const uid_t NOBODY = 65534;

// The home of the account in the system's user list, which the toolkit takes when HOME is
// unset or cannot be read.
wxString accountHome() {
    const passwd* entry = getpwuid(getuid());
    return entry ? wxString(entry->pw_dir, wxConvFile) : wxString();
}

// What lies in the folder and below it, folders too, with sizes and change times; empty
// when the folder is not there.
std::vector<std::string> contents(const wxString& folder) {
    class Lister : public wxDirTraverser {
    public:
        std::vector<std::string> found;
        wxDirTraverseResult OnFile(const wxString& path) override {
            add(path);
            return wxDIR_CONTINUE;
        }
        wxDirTraverseResult OnDir(const wxString& path) override {
            add(path);
            return wxDIR_CONTINUE;
        }

    private:
        void add(const wxString& path) {
            struct stat info;
            if (lstat(path.fn_str(), &info) != 0) return;
            found.push_back(path.utf8_string() + " " + std::to_string(info.st_size) + " " +
                            std::to_string(info.st_mtim.tv_sec) + "." +
                            std::to_string(info.st_mtim.tv_nsec));
        }
    } lister;
    wxLogNull quiet;
    wxDir dir(folder);
    if (dir.IsOpened())
        dir.Traverse(lister, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    return lister.found;
}

} // namespace

// Runs only in the child process that the tests below start. The program starts in the C
// library's own locale, as every program does before it sets one.
TEST(HomeChild, StartsAndEndsAsTheProgram) {
    const char* env = std::getenv(HOME_CHILD_ENV);
    if (!env) GTEST_SKIP() << "runs as the child of HomeTest";
    const wxArrayString parts = wxSplit(wxString::FromUTF8(env), '|', 0);
    ASSERT_EQ(parts.size(), 2u);
    const wxString pripad = parts[0];
    ProcessLocale startLocale("C");
    ASSERT_TRUE(startLocale.active());

    if (pripad == NO_HOME) {
        unsetenv("HOME");
        if (geteuid() == 0) {
            ASSERT_EQ(setresgid(NOBODY, NOBODY, NOBODY), 0);
            ASSERT_EQ(setresuid(NOBODY, NOBODY, NOBODY), 0);
        }
    } else {
        ASSERT_EQ(setenv("HOME", parts[1].utf8_str(), 1), 0);
    }
    std::unique_ptr<WithoutWriteAccess> readOnly;
    if (pripad == HOME_READ_ONLY) readOnly = std::make_unique<WithoutWriteAccess>(parts[1]);

    if (pripad == CZECH_HOME) {
        const wxString folder = parts[1] + "/.rodo";
        ASSERT_TRUE(startAndEnd());
        EXPECT_TRUE(wxFileExists(folder + "/rodo.lock"));
        EXPECT_EQ(kwSettings::instance()->iniPath(), folder + "/rodo.ini");
        EXPECT_EQ(kwPaths::userDataDir(), folder);
        return;
    }
    const wxString folder = (pripad == NO_HOME ? accountHome() : parts[1]) + "/.rodo";
    bool started = true;
    wxTEST_DIALOG(started = startAndEnd(),
                  ExpectMessage(wxString::Format(wxS("Do složky %s nelze zapisovat."), folder),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_FALSE(started) << "the program went on without a data folder";
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

// A home with Czech letters, apart from the account's home: the settings, the lock, the help
// book's cache and the firm all live in it, and nothing is written in the account's home.
TEST(HomeTest, HomeWithCzechLettersHoldsTheSettingsAndTheFirm) {
    const wxString home = wxFileName::GetHomeDir() + wxS("/Účetnictví-Žluťoučký");
    const wxString folder = home + "/.rodo";
    ASSERT_NE(accountHome(), home);
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL));
    writeFileBytes(folder + "/rodo1.db", firmFileBytes());
    writeFileBytes(folder + "/rodo.ini", iniText());
    const std::vector<std::string> accountBefore = contents(accountHome() + "/.rodo");

    const ChildEnd end = runTestChild(HOME_CHILD_FILTER, HOME_CHILD_ENV,
                                      (wxString(CZECH_HOME) + "|" + home).utf8_string());
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.code, 0);
    // The settings were read there (the firm it names opened without the first-run wizard)
    // and written there at the end: the window's place is kept.
    const std::string ini = readFileBytes(folder + "/rodo.ini");
    EXPECT_NE(ini.find("[GUI]"), std::string::npos) << ini;
    EXPECT_NE(ini.find(wxString(wxS("dbfirma0=Pekárna_12345679")).utf8_string()), std::string::npos)
        << ini;
    EXPECT_TRUE(wxFileExists(folder + "/rodo.hhp.cached"));
    EXPECT_EQ(contents(accountHome() + "/.rodo"), accountBefore)
        << "the program wrote in the account's home";
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
}

// A home in which no data folder can be made: the program's own message naming the folder,
// once, and an end; no box of the toolkit, no first-run wizard, nothing written.
TEST(HomeTest, HomeWithoutRoomForTheDataFolderIsToldOnceAndTheProgramEnds) {
    const wxString base = wxFileName::GetHomeDir() + "/domovy";
    wxFileName::Rmdir(base, wxPATH_RMDIR_RECURSIVE);
    ASSERT_TRUE(wxFileName::Mkdir(base, 0700, wxPATH_MKDIR_FULL));
    // A path under a regular file stops root as well as anybody.
    writeFileBytes(base + "/soubor", "neni slozka\n");
    ASSERT_TRUE(wxFileName::Mkdir(base + "/domov", 0700));
    const struct {
        const char* name;
        wxString home;
    } cases[] = {
        {HOME_UNDER_FILE, base + "/soubor/domov"},
        {HOME_READ_ONLY, base + "/domov"},
    };
    const std::vector<std::string> accountBefore = contents(accountHome() + "/.rodo");
    for (const auto& pripad : cases) {
        SCOPED_TRACE(pripad.name);
        const std::vector<std::string> before = contents(base);
        const ChildEnd end =
            runTestChild(HOME_CHILD_FILTER, HOME_CHILD_ENV,
                         (wxString(pripad.name) + "|" + pripad.home).utf8_string());
        EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
        EXPECT_EQ(end.code, 0);
        EXPECT_EQ(contents(base), before) << "something was written";
    }
    EXPECT_EQ(contents(accountHome() + "/.rodo"), accountBefore)
        << "the program wrote in the account's home";
    wxFileName::Rmdir(base, wxPATH_RMDIR_RECURSIVE);
}

// Without HOME the account's home from the system's user list is the home, as for every
// program; the account "nobody" has one that cannot be made.
TEST(HomeTest, UnsetHomeOfAnAccountWithoutAHomeIsToldOnceAndTheProgramEnds) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can start the program as another account";
    const passwd* nobody = getpwuid(NOBODY);
    ASSERT_NE(nobody, nullptr);
    ASSERT_FALSE(wxDirExists(wxString(nobody->pw_dir, wxConvFile)))
        << "the account nobody has a home here";
    const ChildEnd end =
        runTestChild(HOME_CHILD_FILTER, HOME_CHILD_ENV, std::string(NO_HOME) + "|");
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.code, 0);
    EXPECT_FALSE(wxDirExists(wxString(nobody->pw_dir, wxConvFile)));
}
