// The program started and ended as a user does, on a data folder that takes no writes: a
// full one and a read-only one. The user hears once, in Czech, what is wrong with the
// folder and no box of the toolkit; the program ends cleanly and the firm file and the
// settings file stay as they were.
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
    // The program's own log target and level: what the toolkit logs shows as its boxes.
    delete wxLog::SetActiveTarget(new wxLogGui);
    wxLog::SetVerbose(false);

    auto run = [] {
        auto* app = dynamic_cast<rodoApp*>(wxTheApp);
        ASSERT_NE(app, nullptr);
        ASSERT_TRUE(app->rodoApp::OnInit());
        for (int i = 0; i < 3; ++i)
            wxTheApp->ProcessIdle();
        for (wxWindow* window : wxTopLevelWindows)
            if (!wxPendingDelete.Member(window)) window->Close();
        for (int i = 0; i < 3; ++i)
            wxTheApp->ProcessIdle();
        wxLog::FlushActive();
    };
    const wxString text = pripad->full
                              ? fullText(folder)
                              : wxString::Format(wxS("Do složky %s nelze zapisovat."), folder);
    wxTEST_DIALOG(run(), ExpectMessage(text, wxS("Chyba"), wxOK | wxICON_ERROR));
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
