/*
 * Tests the process-wide kwSettings instance against ini files in a folder that SetUp makes empty
 * each time. Each test writes a file or starts from none, calls useFile and then load (through
 * reload or loadIni), changes values through setters, and calls save before reading the file back.
 * The clock is pinned to 17 May 2024, so defaults derived from today are fixed. TearDown points
 * the instance back at the default ini and reloads it, since the instance outlives every test. The
 * cases cover defaults, the firm map's rules, what save writes, the size limit, and setting aside
 * files that cannot be read.
 */
#include "support/TestSupport.h"

#include "kwClock.h"
#include "kwSettings.h"

#include <wx/config.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<wxString, wxString>>;

// Copies the map in its key order, so comparing with Entries checks the order as well as the
// contents.
Entries entries(const std::map<wxString, wxString>& map) { return Entries(map.begin(), map.end()); }

wxDateTime date(int day, wxDateTime::Month month, int year) { return wxDateTime(day, month, year); }

class kwSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Today's date defaults, datum and lastBackup, are taken from this pinned time.
        kwClock::pin(wxDateTime(17, wxDateTime::May, 2024, 10, 30));
        m_dir = testDataDir() + "/settings-test";
        // Removes anything a failed run left behind, so every test starts with no ini file in an
        // empty folder.
        wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE);
        ASSERT_TRUE(wxMkdir(m_dir, 0700));
    }

    void TearDown() override {
        kwClock::unpin();
        // Points the shared instance back at the user's real settings file, so later tests and
        // code do not keep the deleted test file.
        settings()->useFile(kwSettings::defaultIniPath());
        settings()->load();
        wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE);
    }

    static kwSettings* settings() { return kwSettings::instance(); }

    wxString path(const wxString& name) const { return m_dir + "/" + name; }
    wxString iniPath() const { return path("rodo.ini"); }

    // Writes the text as UTF-8 under the test folder and returns the full path, which the template
    // tests store as a setting.
    wxString writeFile(const wxString& name, const wxString& text) const {
        wxFile file(path(name), wxFile::write);
        EXPECT_TRUE(file.IsOpened());
        file.Write(text, wxConvUTF8);
        return path(name);
    }

    // Puts the text into the test's ini file and loads the settings from it.
    kwSettings* loadIni(const wxString& text) {
        writeFile("rodo.ini", text);
        return reload();
    }

    // Starts over from the test's ini file as the program does at start-up.
    kwSettings* reload() {
        // The order matters: useFile picks the file, and load then reads it.
        settings()->useFile(iniPath());
        settings()->load();
        return settings();
    }

    // Reads the saved file back as UTF-8, failing the test if it cannot be opened or read.
    wxString savedIni() const {
        wxString text;
        wxFile file(iniPath());
        EXPECT_TRUE(file.IsOpened() && file.ReadAll(&text, wxConvUTF8));
        return text;
    }

    wxString m_dir;
};

TEST_F(kwSettingsTest, FreshInstallationGivesDefaults) {
    // No ini file exists yet, so every value below is the built-in default.
    kwSettings* s = reload();

    EXPECT_FALSE(s->windowSaved()) << "a first start places the window itself";
    EXPECT_EQ(s->x(), 50);
    EXPECT_EQ(s->y(), 50);
    EXPECT_EQ(s->w(), 888);
    EXPECT_EQ(s->h(), 666);
    EXPECT_FALSE(s->maximized());
    EXPECT_TRUE(s->auiperspective().StartsWith("layout2|name=Navigation;caption=Navigation;"));
    EXPECT_TRUE(s->auiperspective().EndsWith("|dock_size(4,0,0)=202|dock_size(5,0,0)=20|"));
    EXPECT_EQ(s->dbcount(), 0);
    EXPECT_EQ(s->dbmodel(), DBMODEL_SQLITE);
    EXPECT_EQ(s->dbname(), "");
    EXPECT_TRUE(s->dbmap().empty());
    EXPECT_EQ(s->splatnost(), 14);
    // Equal to the pinned clock's day, not a fixed date.
    EXPECT_EQ(s->datum(), date(17, wxDateTime::May, 2024));
    EXPECT_EQ(s->fakturaSablona(), "internal");
    EXPECT_EQ(s->zalohaSablona(), "internal");
    EXPECT_EQ(s->lastBackup(), date(17, wxDateTime::May, 2024));
    EXPECT_EQ(s->backupPath(), wxGetHomeDir());
    EXPECT_TRUE(s->firmy().empty());
    // loading never writes
    EXPECT_FALSE(wxFileExists(iniPath()));
}

TEST_F(kwSettingsTest, LoadsEveryKeyOfAHandWrittenFile) {
    // The template file must exist, or the setting falls back to "internal". The name holds a
    // space and a non-ASCII letter.
    const wxString sablona = writeFile(wxS("šablona faktury.xml"), "<x/>");
    kwSettings* s = loadIni(wxString::Format(
        wxS("[GUI]\nx=10\ny=20\nw=1024\nh=768\nmaximized=1\nauiperspective=layout2|name=Book|\n"
            "[DB]\ndbcount=1\ndbmodel=0\ndbname=rodo1.db\n"
            "dbname0=rodo1.db\ndbfirma0=Alfa_12345678\n"
            "[Template]\nfaktura=%s\nzaloha=internal\n"
            "[Backup]\nlastBackup=2023-01-15\nbackupPath=/media/záloha\n"),
        sablona));

    // Any window key in the file counts as a saved window position.
    EXPECT_TRUE(s->windowSaved());
    EXPECT_EQ(s->x(), 10);
    EXPECT_EQ(s->y(), 20);
    EXPECT_EQ(s->w(), 1024);
    EXPECT_EQ(s->h(), 768);
    EXPECT_TRUE(s->maximized());
    EXPECT_EQ(s->auiperspective(), "layout2|name=Book|");
    EXPECT_EQ(s->dbcount(), 1);
    EXPECT_EQ(s->dbname(), "rodo1.db");
    EXPECT_EQ(entries(s->dbmap()), (Entries{{"rodo1.db", "Alfa_12345678"}}));
    EXPECT_EQ(s->fakturaSablona(), sablona);
    EXPECT_EQ(s->zalohaSablona(), "internal");
    EXPECT_EQ(s->lastBackup(), date(15, wxDateTime::Jan, 2023));
    EXPECT_EQ(s->backupPath(), wxString::FromUTF8("/media/záloha"));
}

TEST_F(kwSettingsTest, LoadsFirmMap) {
    struct Case {
        const char* name;
        const char* dbSection;
        int dbcount;
        const char* dbname;
        Entries map;
    } cases[] = {
        {"a count of 0 clears the selected file",
         "dbcount=0\ndbname=rodo1.db\ndbname0=rodo1.db\ndbfirma0=Alfa_1\n",
         0,
         "",
         {}},
        {"a missing count reads no entries",
         "dbname=rodo1.db\ndbname0=rodo1.db\ndbfirma0=Alfa_1\n",
         0,
         "",
         {}},
        {"a repeated label keeps the entry read first",
         "dbcount=2\ndbname=rodo2.db\ndbname0=rodo2.db\ndbfirma0=Alfa_1\n"
         "dbname1=rodo1.db\ndbfirma1=Alfa_1\n",
         2,
         "rodo2.db",
         {{"rodo2.db", "Alfa_1"}}},
        {"a repeated file keeps its first label",
         "dbcount=2\ndbname=rodo1.db\ndbname0=rodo1.db\ndbfirma0=Alfa_1\n"
         "dbname1=rodo1.db\ndbfirma1=Beta_2\n",
         2,
         "rodo1.db",
         {{"rodo1.db", "Alfa_1"}}},
        {"no selected file takes the first in code-point order",
         "dbcount=2\ndbname=\ndbname0=rodo2.db\ndbfirma0=Beta_2\n"
         "dbname1=rodo10.db\ndbfirma1=Gama_3\n",
         2,
         "rodo10.db",
         {{"rodo10.db", "Gama_3"}, {"rodo2.db", "Beta_2"}}},
        {"an entry without a file name is skipped",
         "dbcount=3\ndbname=rodo3.db\ndbname0=rodo1.db\ndbfirma0=Alfa_1\n"
         "dbfirma1=Beta_2\ndbname2=rodo3.db\ndbfirma2=Gama_3\n",
         3,
         "rodo3.db",
         {{"rodo1.db", "Alfa_1"}, {"rodo3.db", "Gama_3"}}},
        {"entries at or above the count are not read",
         "dbcount=1\ndbname=rodo1.db\ndbname0=rodo1.db\ndbfirma0=Alfa_1\n"
         "dbname1=rodo2.db\ndbfirma1=Beta_2\n",
         1,
         "rodo1.db",
         {{"rodo1.db", "Alfa_1"}}},
        {"all entries skipped leaves no file selected", "dbcount=1\ndbfirma0=Alfa_1\n", 1, "", {}},
    };
    // loadIni rewrites the whole file each time, so no case sees the previous one's keys.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwSettings* s = loadIni(wxString("[DB]\n") + c.dbSection);
        // dbcount is the count read from the file even when repeated entries leave the map
        // smaller.
        EXPECT_EQ(s->dbcount(), c.dbcount);
        EXPECT_EQ(s->dbname(), c.dbname);
        EXPECT_EQ(entries(s->dbmap()), c.map);
    }
}

// 3 names no known back end; the value read is replaced by SQLite's 0, and that is what save
// writes.
TEST_F(kwSettingsTest, UnknownBackEndBecomesSqlite) {
    kwSettings* s = loadIni("[DB]\ndbmodel=3\n");
    EXPECT_EQ(s->dbmodel(), DBMODEL_SQLITE);
    ASSERT_TRUE(s->save());
    EXPECT_TRUE(savedIni().Contains("dbmodel=0\n"));
}

TEST_F(kwSettingsTest, SaveWritesTheTrueCountAfterARepeatedLabel) {
    kwSettings* s = loadIni("[DB]\ndbcount=2\ndbname=rodo2.db\ndbname0=rodo2.db\n"
                            "dbfirma0=Alfa_1\ndbname1=rodo1.db\ndbfirma1=Alfa_1\n");
    ASSERT_EQ(s->dbcount(), 2);
    ASSERT_TRUE(s->save());
    // The file said 2, but the map holds one entry after the repeated label, and save writes the
    // map's size.
    EXPECT_TRUE(savedIni().Contains("dbcount=1\n"));

    s = reload();
    EXPECT_EQ(s->dbcount(), 1);
    EXPECT_EQ(s->dbname(), "rodo2.db");
    EXPECT_EQ(entries(s->dbmap()), (Entries{{"rodo2.db", "Alfa_1"}}));
}

TEST_F(kwSettingsTest, DeletingTheOnlyFirmLeavesNoneOnDisk) {
    kwSettings* s = loadIni("[DB]\ndbcount=1\ndbname=rodo1.db\ndbname0=rodo1.db\n"
                            "dbfirma0=Alfa_1\n");
    // Removing the last firm also clears the selected file and brings the count to 0.
    ASSERT_TRUE(s->deleteFirma("Alfa_1"));
    EXPECT_EQ(s->dbname(), "");
    EXPECT_EQ(s->dbcount(), 0);
    ASSERT_TRUE(s->save());
    EXPECT_TRUE(savedIni().Contains("dbcount=0\n"));

    s = reload();
    EXPECT_EQ(s->dbcount(), 0);
    EXPECT_EQ(s->dbname(), "");
    EXPECT_TRUE(s->dbmap().empty());
}

TEST_F(kwSettingsTest, SavedFileKeepsMapOrderAndDateFormat) {
    kwSettings* s = reload();
    // "rodo10.db" sorts before "rodo2.db" because '1' precedes '2'. So the saved index 0 holds
    // rodo10.db even though it was added second.
    s->addDbnamePair("rodo2.db", "Beta_2");
    s->addDbnamePair("rodo10.db", "Gama_3");
    s->setDbname("rodo2.db");
    s->setMaximized(true);
    s->setLastBackup(date(5, wxDateTime::Mar, 2023));
    ASSERT_TRUE(s->save());

    const wxString ini = savedIni();
    for (const char* line :
         {"[GUI]\n", "maximized=1\n", "[DB]\n", "dbcount=2\n", "dbname=rodo2.db\n",
          "dbname0=rodo10.db\n", "dbfirma0=Gama_3\n", "dbname1=rodo2.db\n", "dbfirma1=Beta_2\n",
          "[Template]\n", "faktura=internal\n", "[Backup]\n", "lastBackup=2023-03-05\n"}) {
        // The date is written as year-month-day, for example 2023-03-05.
        EXPECT_TRUE(ini.Contains(line)) << line << " missing in:\n" << ini;
    }
}

// Everything that is stored comes back; the memory-only values do not reach the file.
TEST_F(kwSettingsTest, SaveAndLoadRoundTrip) {
    const wxString faktura = writeFile(wxS("šablona faktury.xml"), "<x/>");
    const wxString zaloha = writeFile(wxS("záloha.xml"), "<x/>");
    // The labels hold quotes, $HOME, %d, a backslash, leading and trailing spaces, ';' and '='.
    // These are characters an ini reader or writer could expand, escape or trim, and each must
    // come back unchanged.
    const Entries firms = {
        {"rodo1.db", "Alfa \"Beta\" s.r.o._12345678"},
        {"rodo2.db", "Cena $HOME %d \\n_87654321"},
        {"rodo3.db", wxS("  Čeněk; a syn = ok  _11111111")},
    };

    kwSettings* s = reload();
    // Negative and large coordinates are kept as given, without being limited to a screen.
    s->setX(-20);
    s->setY(1400);
    s->setW(1920);
    s->setH(1080);
    s->setMaximized(true);
    s->setAuiperspective("layout2|name=Book;caption=Book|");
    for (const auto& [dbname, firma] : firms)
        s->addDbnamePair(dbname, firma);
    s->setDbname("rodo3.db");
    s->setFakturaSablona(faktura);
    s->setZalohaSablona(zaloha);
    s->setLastBackup(date(29, wxDateTime::Feb, 2024));
    s->setBackupPath(wxString::FromUTF8("/home/jana/Zálohy $HOME"));
    // splatnost and datum live only in memory. After the reload below they are again 14 and the
    // pinned date.
    s->setSplatnost(30);
    s->setDatum(date(1, wxDateTime::Jan, 2020));
    ASSERT_TRUE(s->save());

    s = reload();
    EXPECT_EQ(s->x(), -20);
    EXPECT_EQ(s->y(), 1400);
    EXPECT_EQ(s->w(), 1920);
    EXPECT_EQ(s->h(), 1080);
    EXPECT_TRUE(s->maximized());
    EXPECT_EQ(s->auiperspective(), "layout2|name=Book;caption=Book|");
    EXPECT_EQ(s->dbcount(), 3);
    EXPECT_EQ(s->dbname(), "rodo3.db");
    EXPECT_EQ(entries(s->dbmap()), firms);
    EXPECT_EQ(s->fakturaSablona(), faktura);
    EXPECT_EQ(s->zalohaSablona(), zaloha);
    EXPECT_EQ(s->lastBackup(), date(29, wxDateTime::Feb, 2024));
    EXPECT_EQ(s->backupPath(), wxString::FromUTF8("/home/jana/Zálohy $HOME"));
    EXPECT_EQ(s->splatnost(), 14);
    EXPECT_EQ(s->datum(), date(17, wxDateTime::May, 2024));
    EXPECT_FALSE(savedIni().Contains("splatnost"));
    EXPECT_FALSE(savedIni().Contains("datum"));
}

TEST_F(kwSettingsTest, TemplateWithoutFileFallsBackToInternal) {
    const wxString existing = writeFile("faktura.xml", "<x/>");
    const wxString deleted = writeFile("smazana.xml", "<x/>");
    // The path now names nothing, which is the "deleted file" case.
    ASSERT_TRUE(wxRemoveFile(deleted));

    struct Case {
        const char* name;
        wxString stored;
        wxString expected;
    } cases[] = {
        {"built-in", "internal", "internal"},  {"existing file", existing, existing},
        {"deleted file", deleted, "internal"}, {"empty path", "", "internal"},
        {"a folder", m_dir, "internal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwSettings* s = loadIni("[Template]\nfaktura=" + c.stored + "\nzaloha=" + c.stored + "\n");
        EXPECT_EQ(s->fakturaSablona(), c.expected);
        EXPECT_EQ(s->zalohaSablona(), c.expected);
    }
}

TEST_F(kwSettingsTest, LastBackupKeepsTodayUnlessTextStartsWithADate) {
    const wxDateTime today = date(17, wxDateTime::May, 2024);
    struct Case {
        const char* ini;
        wxDateTime expected;
    } cases[] = {
        {"[Backup]\nlastBackup=2023-01-15\n", date(15, wxDateTime::Jan, 2023)},
        {"[Backup]\nlastBackup=2023-01-15T08:00\n", date(15, wxDateTime::Jan, 2023)},
        {"[Backup]\nlastBackup=2024-02-29\n", date(29, wxDateTime::Feb, 2024)},
        {"[Backup]\n", today},
        {"[Backup]\nlastBackup=\n", today},
        {"[Backup]\nlastBackup=nikdy\n", today},
        {"[Backup]\nlastBackup=15.01.2023\n", today},
        {"[Backup]\nlastBackup=2023-02-30\n", today},
        {"[Backup]\nlastBackup=2023-13-01\n", today},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        EXPECT_EQ(loadIni(c.ini)->lastBackup(), c.expected);
    }
}

TEST_F(kwSettingsTest, SettingsAreTheProcessWideConfiguration) {
    reload();
    // Get(false) returns the global configuration without creating one. A key written through it
    // is seen by load, so kwSettings reads that same object.
    wxConfigBase* config = wxConfigBase::Get(false);
    ASSERT_NE(config, nullptr);
    config->Write(kwIniKey::GUI_W, 1234);
    settings()->load();
    EXPECT_EQ(settings()->w(), 1234);
}

TEST_F(kwSettingsTest, NothingIsWrittenWithoutSave) {
    kwSettings* s = reload();
    s->setX(1);
    s->addDbnamePair("rodo1.db", "Alfa_1");
    // setDbname with no argument selects a file from the map; even with these changes in memory,
    // nothing may reach a file.
    s->setDbname();
    // Switching files deletes the configuration object, which would flush pending writes.
    s->useFile(path("other.ini"));
    EXPECT_FALSE(wxFileExists(iniPath()));
    EXPECT_FALSE(wxFileExists(path("other.ini")));
}

// The folder does not exist, so the file cannot be created, and save reports the failure by
// returning false.
TEST_F(kwSettingsTest, SaveReportsAFileThatCannotBeWritten) {
    settings()->useFile(path("missing-folder/rodo.ini"));
    settings()->load();
    EXPECT_FALSE(settings()->save());
}

TEST_F(kwSettingsTest, MapOperationsKeepCountAndSelection) {
    kwSettings* s = reload();

    s->addDbnamePair("rodo1.db", "Alfa_1");
    // Adding a file that is already in the map keeps its first label and does not raise the count.
    s->addDbnamePair("rodo1.db", "Beta_2");
    EXPECT_EQ(s->dbcount(), 1);
    EXPECT_EQ(entries(s->dbmap()), (Entries{{"rodo1.db", "Alfa_1"}}));
    s->addDbnamePair("rodo2.db", "Beta_2");
    EXPECT_EQ(s->dbcount(), 2);

    s->editDbnamePair("rodo1.db", "Alfa_9");
    // Editing a file that is not in the map adds nothing.
    s->editDbnamePair("rodo9.db", "Nikdo_0");
    EXPECT_EQ(entries(s->dbmap()), (Entries{{"rodo1.db", "Alfa_9"}, {"rodo2.db", "Beta_2"}}));

    EXPECT_TRUE(s->firmaExists("Alfa_9"));
    // Labels are matched whole and with case, so neither a different case nor a prefix matches.
    EXPECT_FALSE(s->firmaExists("alfa_9"));
    EXPECT_FALSE(s->firmaExists("Alfa_"));

    s->setDbname("rodo2.db");
    EXPECT_FALSE(s->deleteFirma("Nikdo_0"));
    EXPECT_EQ(s->dbcount(), 2);
    EXPECT_TRUE(s->deleteFirma("Beta_2"));
    EXPECT_EQ(s->dbcount(), 1);
    // another firm is left, so the selection is the caller's to change
    EXPECT_EQ(s->dbname(), "rodo2.db");
    // With no argument, the selection moves to the first file in map order, here rodo1.db.
    s->setDbname();
    EXPECT_EQ(s->dbname(), "rodo1.db");
}

TEST_F(kwSettingsTest, RepeatedLabelsResolveInMapOrder) {
    kwSettings* s = reload();
    // The count is set by hand and the map replaced whole. Both files with label "Stejna_1" are
    // present.
    s->setDbcount(3);
    s->setDbmap({{"rodo2.db", "Stejna_1"}, {"rodo10.db", "Stejna_1"}, {"rodo3.db", "Jina_2"}});
    EXPECT_EQ(s->dbcount(), 3);

    // Of the two files with that label, the first in map order wins: rodo10.db sorts before
    // rodo2.db.
    EXPECT_EQ(s->dbnameByFirma("Stejna_1"), "rodo10.db");
    EXPECT_EQ(s->dbnameByFirma("Nikdo_0"), "");
    // deleteFirma removes only the entry that dbnameByFirma would return, and lowers the count by
    // one.
    ASSERT_TRUE(s->deleteFirma("Stejna_1"));
    EXPECT_EQ(entries(s->dbmap()), (Entries{{"rodo2.db", "Stejna_1"}, {"rodo3.db", "Jina_2"}}));
    EXPECT_EQ(s->dbcount(), 2);
}

TEST_F(kwSettingsTest, SetDbnameOnEmptyMapKeepsSelection) {
    kwSettings* s = reload();
    s->setDbname("rodo7.db");
    // With an empty map there is nothing to select, so the earlier choice stays.
    s->setDbname();
    EXPECT_EQ(s->dbname(), "rodo7.db");
}

TEST_F(kwSettingsTest, FirmyDividesAtTheLastUnderscore) {
    struct Case {
        const char* dbname;
        const char* firma;
        const char* line;
    } cases[] = {
        {"rodo1.db", "Alfa_s.r.o._12345678", "Alfa_s.r.o., IČ: 12345678"},
        {"rodo2.db", "BezPodtrzitka", ", IČ: BezPodtrzitka"},
        {"rodo3.db", "Firma_", "Firma, IČ: "},
        {"rodo4.db", "Čeněk & syn_87654321", "Čeněk & syn, IČ: 87654321"},
        {"rodo5.db", "_123", ", IČ: 123"},
    };
    kwSettings* s = reload();
    for (const Case& c : cases)
        s->addDbnamePair(wxString::FromUTF8(c.dbname), wxString::FromUTF8(c.firma));

    const wxArrayString firmy = s->firmy();
    // firmy lists the map in key order. rodo1 to rodo5 sort in the same order as the cases, so
    // index i matches case i.
    ASSERT_EQ(firmy.size(), std::size(cases));
    for (size_t i = 0; i < firmy.size(); ++i)
        EXPECT_EQ(firmy[i], wxString::FromUTF8(cases[i].line));
}

// The user data directory is created private, whatever the umask allows.
TEST(kwSettingsDataDir, CreatedWithMode0700) {
    const wxString oldHome = wxGetHomeDir();
    // mkdtemp replaces the trailing X's with a unique suffix, so the HOME used here belongs to
    // this test alone.
    std::string home = std::string(::testing::TempDir()) + "rodo-settings-home-XXXXXX";
    ASSERT_NE(mkdtemp(home.data()), nullptr);
    setenv("HOME", home.c_str(), 1);
    // With umask 0, the new folder gets exactly the mode the program asks for, so 0700 proves the
    // program asked for it rather than a mask removing bits.
    const mode_t oldMask = umask(0);

    const wxString ini = kwSettings::defaultIniPath();

    // HOME and the mask are restored before the checks, so a failed expectation leaves the process
    // environment as it was.
    umask(oldMask);
    setenv("HOME", oldHome.utf8_str(), 1);

    EXPECT_EQ(ini, wxString(home) + "/.rodo/rodo.ini");
    struct stat info;
    ASSERT_EQ(stat((home + "/.rodo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Masking with 07777 keeps the permission bits together with the set-id and sticky bits, so
    // any extra bit makes the check fail.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
}

} // namespace

TEST_F(kwSettingsTest, ServerAddressesDefaultAndRoundTrip) {
    kwSettings* s = reload();
    // With no [Net] section, these built-in addresses are used and the update address is empty.
    EXPECT_EQ(s->netKurzy(), "https://www.cnb.cz");
    EXPECT_EQ(s->netCiselniky(), "https://adisepo.financnisprava.cz");
    EXPECT_EQ(s->netUpdate(), "");

    s = loadIni("[Net]\nkurzy=http://127.0.0.1:1\nupdate=https://rodo.example\n");
    EXPECT_EQ(s->netKurzy(), "http://127.0.0.1:1");
    // A key missing from the section keeps its default while the others are taken from the file.
    EXPECT_EQ(s->netCiselniky(), "https://adisepo.financnisprava.cz");
    EXPECT_EQ(s->netUpdate(), "https://rodo.example");

    s->setNetCiselniky("http://127.0.0.1:2");
    ASSERT_TRUE(s->save());
    s = reload();
    EXPECT_EQ(s->netKurzy(), "http://127.0.0.1:1");
    EXPECT_EQ(s->netCiselniky(), "http://127.0.0.1:2");
    EXPECT_EQ(s->netUpdate(), "https://rodo.example");
}

// The maker's addresses for the About box: what the file says, else the build's (none in a
// build that was given none); the program never writes them, so a file keeps only what a
// person put there.
TEST_F(kwSettingsTest, MakersAddressesAreReadButNeverWritten) {
    kwSettings* s = reload();
    for (const wxString& address : {s->aboutWeb(), s->aboutEmail()})
        EXPECT_FALSE(address.Contains("example")) << address;
    s->setX(5);
    ASSERT_TRUE(s->save());
    // Saving with no [About] section in the file does not create one.
    EXPECT_FALSE(savedIni().Contains("[About]")) << savedIni();

    // Spaces around the values are trimmed on reading.
    s = loadIni("[About]\nweb= https://www.rodo.cz \nemail=info@rodo.cz\n");
    EXPECT_EQ(s->aboutWeb(), "https://www.rodo.cz");
    EXPECT_EQ(s->aboutEmail(), "info@rodo.cz");
    s->setX(7);
    ASSERT_TRUE(s->save());
    s = reload();
    EXPECT_EQ(s->x(), 7);
    // The [About] lines a person wrote survive a save by the program.
    EXPECT_EQ(s->aboutWeb(), "https://www.rodo.cz");
    EXPECT_EQ(s->aboutEmail(), "info@rodo.cz");
}

// Numbers that are out of range or no numbers at all keep the defaults, without the
// toolkit's assertion or warning.
TEST_F(kwSettingsTest, NumbersOutOfRangeOrUnreadableKeepTheirDefaults) {
    // Cleared first, so that any log message raised while reading the bad numbers below makes the
    // test fail.
    TestLog::clear();
    // x overflows an int, y and dbcount are not numbers, w and h are not positive, and maximized
    // is neither 0 nor 1. Each falls back to its default, and a dbcount of 0 reads no firm.
    kwSettings* s = loadIni("[GUI]\nx=99999999999\ny=abc\nw=-5\nh=0\nmaximized=7\n"
                            "[DB]\ndbcount=zwei\ndbname=rodo1.db\ndbname0=rodo1.db\n"
                            "dbfirma0=Alfa_12345678\n");
    EXPECT_EQ(s->x(), 50);
    EXPECT_EQ(s->y(), 50);
    EXPECT_EQ(s->w(), 888);
    EXPECT_EQ(s->h(), 666);
    EXPECT_FALSE(s->maximized());
    EXPECT_EQ(s->dbcount(), 0);
    EXPECT_TRUE(s->dbmap().empty());
    EXPECT_TRUE(TestLog::messages().empty()) << TestLog::joined();
    // A negative x and a number with spaces around it are both accepted.
    s = loadIni("[GUI]\nx=-20\ny= 30 \nw=1200\nh=900\nmaximized=1\n");
    EXPECT_EQ(s->x(), -20);
    EXPECT_EQ(s->y(), 30);
    EXPECT_EQ(s->w(), 1200);
    EXPECT_EQ(s->h(), 900);
    EXPECT_TRUE(s->maximized());
}

// A firm file named in the ini file is a plain name inside the data folder, or it is
// not taken at all.
TEST_F(kwSettingsTest, FirmFileNamesLeadingOutOfTheDataFolderAreDropped) {
    kwSettings* s = loadIni("[DB]\ndbcount=5\ndbname=../cizi.db\n"
                            "dbname0=../../etc/passwd\ndbfirma0=A_1\n"
                            "dbname1=/tmp/x.db\ndbfirma1=B_2\n"
                            "dbname2=.skryty.db\ndbfirma2=C_3\n"
                            "dbname3=sub/d.db\ndbfirma3=D_4\n"
                            "dbname4=rodo4.db\ndbfirma4=E_5\n");
    // Names with a parent step, an absolute path, a leading dot or a subfolder are all dropped,
    // and only rodo4.db is kept.
    EXPECT_EQ(entries(s->dbmap()), (Entries{{"rodo4.db", "E_5"}}));
    // The selected "../cizi.db" was dropped, so the first file left in the map is selected.
    EXPECT_EQ(s->dbname(), "rodo4.db");
}

// An ini file that cannot be read is kept beside under a free name and the user is
// told, instead of its firms being forgotten at the next save.
TEST_F(kwSettingsTest, UnreadableIniIsSetAsideAndReported) {
    // The length is given explicitly, so the embedded NUL and the bytes after it stay in the
    // string.
    const std::string binary("[DB]\ndbcount=1\ndbname0=rodo1.db\0\xff\xfe\x01garbage", 36);
    // The second pass finds the first name taken by the first pass's copy, so the file goes to the
    // name with a 1 appended.
    for (const wxString& kept : {iniPath() + ".necitelny", iniPath() + ".necitelny1"}) {
        {
            wxFile file(iniPath(), wxFile::write);
            ASSERT_TRUE(file.Write(binary.data(), binary.size()));
        }
        kwSettings* s = reload();
        EXPECT_EQ(s->iniProblem(),
                  wxString::Format(wxS("Soubor nastavení %s nešel přečíst.\nZůstal uložen jako "
                                       "%s, program začíná s výchozím nastavením."),
                                   iniPath(), kept));
        EXPECT_TRUE(s->dbmap().empty());
        ASSERT_TRUE(wxFileExists(kept));
        wxFile file(kept);
        std::string bytes(binary.size() + 10, ' ');
        bytes.resize(file.Read(&bytes[0], bytes.size()));
        // The copy set aside is byte for byte the unreadable file.
        EXPECT_EQ(bytes, binary);
        // Saving now writes a new, readable settings file, even though the old one was unreadable.
        EXPECT_TRUE(s->save());
    }
    // A readable file raises nothing.
    EXPECT_TRUE(reload()->iniProblem().empty());
}

namespace {

// A settings file of the size in bytes that names one firm, then many small groups: the
// shape the toolkit's reader takes longest over.
std::string iniOfSize(size_t size) {
    // The one firm is in the first part, so a file cut at the limit still names it when read.
    std::string text = "[DB]\ndbcount=1\ndbname=rodo1.db\ndbname0=rodo1.db\ndbfirma0=Alfa_1\n";
    for (int n = 0; text.size() < size; ++n)
        text += "[G" + std::to_string(n) + "]\nk=v\n";
    // The groups can overshoot the size. Cutting to size-1 and adding a newline makes the text
    // exactly size bytes long and ending with a line break, though the last group may be cut
    // short.
    text.resize(size - 1);
    return text + "\n";
}

} // namespace

// A real rodo.ini is a few kilobytes. The toolkit reads one at under a megabyte a second,
// so a file of 10 MB held every start up for 13 s: a file past the limit is no file the
// program wrote, and it is set aside and reported as an unreadable one is, at once.
TEST_F(kwSettingsTest, IniBeyondTheLimitIsSetAsideAndReported) {
    // The limit is 256 KiB, 262144 bytes. The messages below state it as "256 kB".
    ASSERT_EQ(kwSettings::MAX_INI_BYTES, 256 * 1024);
    // Sizes just past the limit and 10 MiB, the size the comment above gives for a slow start-up.
    for (size_t size : {static_cast<size_t>(kwSettings::MAX_INI_BYTES) + 1, size_t{10} << 20}) {
        SCOPED_TRACE(size);
        const std::string big = iniOfSize(size);
        {
            wxFile file(iniPath(), wxFile::write);
            ASSERT_TRUE(file.Write(big.data(), big.size()));
        }
        // Measures the thread's time, so reload must refuse the file without parsing it, within
        // the bound given to timeLimit.
        const double start = threadSeconds();
        kwSettings* s = reload();
        EXPECT_LT(threadSeconds() - start, timeLimit(0.2));
        const wxString kept = iniPath() + ".necitelny";
        EXPECT_EQ(s->iniProblem(),
                  wxString::Format(wxS("Soubor nastavení %s je větší než 256 kB, takový program "
                                       "nečte.\nZůstal uložen jako %s, program začíná s výchozím "
                                       "nastavením."),
                                   iniPath(), kept));
        EXPECT_TRUE(s->dbmap().empty());
        ASSERT_TRUE(wxFileExists(kept));
        // The file was moved aside, not copied, so nothing is left under the settings name.
        EXPECT_FALSE(wxFileExists(iniPath()));
        wxFile file(kept);
        std::string bytes(big.size() + 10, ' ');
        bytes.resize(file.Read(&bytes[0], bytes.size()));
        EXPECT_TRUE(bytes == big);
        wxRemoveFile(kept);
    }
}

TEST_F(kwSettingsTest, IniAtTheLimitIsReadInAMoment) {
    // Exactly 262144 bytes, which is not past the limit, so the file is read and its firm kept.
    const std::string big = iniOfSize(kwSettings::MAX_INI_BYTES);
    {
        wxFile file(iniPath(), wxFile::write);
        ASSERT_TRUE(file.Write(big.data(), big.size()));
    }
    const double start = threadSeconds();
    kwSettings* s = reload();
    EXPECT_LT(threadSeconds() - start, timeLimit(1.0));
    EXPECT_TRUE(s->iniProblem().empty());
    EXPECT_EQ(entries(s->dbmap()), (Entries{{"rodo1.db", "Alfa_1"}}));
}

// Whatever already has the first name beside the settings file, a folder or a link leading
// nowhere too, the file past the limit goes aside under the next name, and what had the
// name stays as it was.
TEST_F(kwSettingsTest, IniPastTheLimitGoesAsideUnderTheNextFreeName) {
    const std::string big = iniOfSize(kwSettings::MAX_INI_BYTES + 1);
    const wxString taken = iniPath() + ".necitelny";
    const wxString kept = iniPath() + ".necitelny1";
    struct Case {
        const char* what;
        std::function<void()> take;
    };
    // A folder, a link that leads nowhere, and a plain file each take the first name beside the
    // settings file.
    const Case cases[] = {
        {"folder", [&] { ASSERT_TRUE(wxFileName::Mkdir(taken, 0700)); }},
        {"link leading nowhere", [&] { ASSERT_EQ(symlink("nikam", taken.fn_str()), 0); }},
        {"file", [&] { writeFileBytes(taken, "starsi"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.take();
        // writeFileBytes is given the full contents and length, so big is written whole.
        writeFileBytes(iniPath(), big);
        kwSettings* s = reload();
        EXPECT_EQ(s->iniProblem(),
                  wxString::Format(wxS("Soubor nastavení %s je větší než 256 kB, takový program "
                                       "nečte."),
                                   iniPath()) +
                      wxString::Format(wxS("\nZůstal uložen jako %s, program začíná s výchozím "
                                           "nastavením."),
                                       kept));
        EXPECT_TRUE(s->dbmap().empty());
        EXPECT_TRUE(readFileBytes(kept) == big) << "the file was not kept whole";
        ASSERT_TRUE(s->save());
        // save writes the program's own values to a new file, not the oversized text.
        EXPECT_LT(readFileBytes(iniPath()).size(), 10000u);
        struct stat info;
        // lstat examines the link itself. stat would follow the dangling link and fail.
        ASSERT_EQ(lstat(taken.fn_str(), &info), 0);
        if (S_ISDIR(info.st_mode)) {
            ASSERT_TRUE(wxFileName::Rmdir(taken));
        } else {
            if (S_ISREG(info.st_mode)) {
                // The older file under the taken name keeps its contents.
                EXPECT_EQ(readFileBytes(taken), "starsi");
            }
            ASSERT_EQ(unlink(taken.fn_str()), 0);
        }
        ASSERT_TRUE(wxRemoveFile(kept));
    }
}

// A settings file past the limit, or unreadable, that cannot be set aside is neither read
// nor written back: the notice that it is not read stays true.
TEST_F(kwSettingsTest, IniThatCannotBeSetAsideIsNeitherReadNorWritten) {
    const std::string big = iniOfSize(kwSettings::MAX_INI_BYTES + 1);
    const std::string binary("[DB]\ndbcount=1\ndbname0=rodo1.db\0\xff\xfe", 32);
    const wxString left = wxS("\nNepodařilo se ho přesunout stranou: zůstává beze změny, "
                              "program začíná s výchozím nastavením a tentokrát nastavení "
                              "neuloží.");
    // Each case pairs the bytes to write with the first sentence of the notice. The sentence about
    // the file staying where it is comes after it.
    const std::pair<const std::string*, wxString> cases[] = {
        {&big, wxString::Format(wxS("Soubor nastavení %s je větší než 256 kB, takový program "
                                    "nečte."),
                                iniPath())},
        {&binary, wxString::Format(wxS("Soubor nastavení %s nešel přečíst."), iniPath())},
    };
    for (const auto& [bytes, problem] : cases) {
        SCOPED_TRACE(problem.utf8_string());
        writeFileBytes(iniPath(), *bytes);
        kwSettings* s = nullptr;
        {
            // reload runs while WithoutWriteAccess holds the folder, the case in which the file
            // cannot be set aside.
            WithoutWriteAccess folder(m_dir);
            s = reload();
        }
        EXPECT_EQ(s->iniProblem(), problem + left);
        EXPECT_TRUE(s->dbmap().empty());
        s->setX(123);
        s->addDbnamePair("rodo2.db", "Beta_2");
        // save reports success while leaving the file as it was: the bytes compared below are the
        // ones written before.
        EXPECT_TRUE(s->save());
        EXPECT_TRUE(readFileBytes(iniPath()) == *bytes) << "the file was written";
        wxDir dir(m_dir);
        wxString name;
        // The folder holds only rodo.ini, so no copy set aside and no other file was made.
        EXPECT_TRUE(dir.GetFirst(&name) && name == "rodo.ini" && !dir.GetNext(&name)) << name;
    }
}

// The program never writes a settings file its next start would refuse: a file grown to the
// limit with keys the program does not know loses them when saving would take it past the
// limit, and keeps every key the program reads, so that the next start reads it whole.
TEST_F(kwSettingsTest, SavedIniStaysWithinTheLimitWithTheKeysTheProgramKnows) {
    // The file mixes keys the program reads with ones it does not: stary, [Cizi] and its nested
    // group, and dbname7 at an index above the count.
    std::string grown = "[GUI]\nx=10\nstary=1\n[Net]\nupdate=https://rodo.example\n"
                        "[About]\nweb=https://www.rodo.cz\n[Cizi]\n[Cizi/Vnorena]\nk=v\n"
                        "[DB]\ndbcount=2\ndbname=rodo1.db\ndbname0=rodo1.db\ndbfirma0=Alfa_1\n"
                        "dbname1=rodo2.db\ndbfirma1=Beta_2\ndbname7=zbytek.db\ndbfirma7=Zbytek_7\n";
    // A group is added only while the total stays within the limit, so the file is one the program
    // still reads.
    for (int n = 0;; ++n) {
        const std::string group = "[G" + std::to_string(n) + "]\nk=v\n";
        if (grown.size() + group.size() > static_cast<size_t>(kwSettings::MAX_INI_BYTES)) break;
        grown += group;
    }
    writeFileBytes(iniPath(), grown);
    kwSettings* s = reload();
    ASSERT_TRUE(s->iniProblem().empty());
    // The new firm and the changed x make the saved text larger than the file read, which is what
    // pushes it past the limit.
    s->addDbnamePair("rodo3.db", wxS("Gama s.r.o._3"));
    s->setX(20);
    ASSERT_TRUE(s->save());

    const std::string saved = readFileBytes(iniPath());
    EXPECT_LE(saved.size(), static_cast<size_t>(kwSettings::MAX_INI_BYTES));
    // The unknown keys, and the entry above the count, are the ones dropped to fit within the
    // limit.
    for (const char* dropped : {"[G0]", "stary", "[Cizi", "zbytek", "dbname7"})
        EXPECT_EQ(saved.find(dropped), std::string::npos) << dropped;
    s = reload();
    EXPECT_TRUE(s->iniProblem().empty()) << s->iniProblem();
    EXPECT_EQ(s->x(), 20);
    // Keys the program reads from [Net] and [About] are kept even though they are not part of the
    // firm map.
    EXPECT_EQ(s->netUpdate(), "https://rodo.example");
    EXPECT_EQ(s->aboutWeb(), "https://www.rodo.cz");
    EXPECT_EQ(entries(s->dbmap()), (Entries{{"rodo1.db", "Alfa_1"},
                                            {"rodo2.db", "Beta_2"},
                                            {"rodo3.db", wxS("Gama s.r.o._3")}}));
    EXPECT_EQ(s->dbname(), "rodo1.db");

    // Within the limit nothing is dropped.
    writeFileBytes(iniPath(), "[Cizi]\nk=v\n");
    // A file this small stays within the limit, so save keeps the unknown [Cizi] group.
    ASSERT_TRUE(reload()->save());
    EXPECT_NE(readFileBytes(iniPath()).find("[Cizi]"), std::string::npos);

    // What the program itself keeps past the limit is not written at all.
    const std::string before = readFileBytes(iniPath());
    // A path of 262144 characters alone is past the limit. No dropping helps, so save fails and
    // leaves the file as it was.
    s->setBackupPath(wxString('x', kwSettings::MAX_INI_BYTES));
    EXPECT_FALSE(s->save());
    EXPECT_TRUE(readFileBytes(iniPath()) == before);
}
