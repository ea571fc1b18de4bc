// The open's repairs on firm files damaged by hand or by another program, and on what other
// programs leave in and beside a firm file: nothing the program does not understand is
// destroyed. A repair that drops, makes anew or rewrites a table comes after a dated copy of
// the whole file beside it and keeps every row, or the file is refused as it was; a file of a
// newer version is refused untouched; triggers the program never made are dropped after the
// copy; a journal of another database beside the file is moved aside before SQLite reads it.
#include "model/schema/DocumentFixture.h"

#include "kwSettings.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

// The dated name beside a file that the open gives a copy or a file it moves aside, for the
// day the tests' clock is pinned to.
wxString dated(const wxString& path) { return path + ".2026-06-15"; }

// Runs the statements on a connection of a child process that then ends without committing
// or closing anything, as a program killed half-way does.
void endsHalfWay(const wxString& path, const char* sql) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open(path.utf8_str(), &db) != SQLITE_OK) _exit(2);
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

class OpenRepairTest : public DocumentFixture {
protected:
    void TearDown() override {
        model->closeDatabase();
        for (const wxString& file : besideFirmFile())
            wxRemoveFile(testDataDir() + "/" + file);
        DocumentFixture::TearDown();
    }

    // The files whose names begin with the firm file's, the file itself left out.
    wxArrayString besideFirmFile() const {
        wxArrayString files;
        wxDir dir(testDataDir());
        wxString name;
        for (bool more = dir.GetFirst(&name, dbname + "*", wxDIR_FILES); more;
             more = dir.GetNext(&name))
            if (name != dbname) files.Add(name);
        files.Sort();
        return files;
    }

    // What the program set beside the firm file: the files there but SQLite's own journals.
    wxArrayString setAside() const {
        wxArrayString files;
        for (const wxString& name : besideFirmFile())
            if (name != dbname + "-journal" && name != dbname + "-wal") files.Add(name);
        return files;
    }

    // Opens the file as at start-up; the messages the open posted.
    std::vector<wxString> openAndRead() {
        sink->clear();
        if (model->openDatabase())
            model->fillData();
        else
            ADD_FAILURE() << model->openError();
        return sink->messages();
    }
};

// Any check that would make a table anew keeps its rows: those whose key column was renamed
// by hand, or that lack a column, come back with the columns of the definition and every row
// under its own key, and the copy beside the file holds the table as it was.
TEST_F(OpenRepairTest, TableMadeAnewKeepsEveryRowAndTheFileIsCopiedAsideFirst) {
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* before; // the damaged table's rows, in the file and in its copy
        const char* after;  // the same rows in the repaired file
    };
    const Case cases[] = {
        {"contacts whose id column was renamed",
         [this] {
             exec({wxS("INSERT INTO kontakt (id,nazev,jmeno,ic,adresaid) VALUES "
                       "(5,'Novák s.r.o.','Novák','12345679',0), (9,'O''Brien','O''Brien','',0)"),
                   "ALTER TABLE kontakt RENAME COLUMN id TO cislo"});
         },
         "SELECT cislo,nazev,jmeno,ic,adresaid FROM kontakt ORDER BY cislo",
         "SELECT id,nazev,jmeno,ic,adresaid FROM kontakt ORDER BY id"},
        {"invoices whose id column was renamed",
         [this] {
             addFaktura(3, "FV0003");
             addFaktura(8, "FV0008");
             exec({"ALTER TABLE faktura RENAME COLUMN id TO klic"});
         },
         "SELECT klic,cislo,vs,protistranaid FROM faktura ORDER BY klic",
         "SELECT id,cislo,vs,protistranaid FROM faktura ORDER BY id"},
        {"mail settings that lack a column",
         [this] {
             exec({"UPDATE smtp SET server='smtp.firma.cz', username='ucetni', port=587",
                   "ALTER TABLE smtp DROP COLUMN text"});
         },
         "SELECT server,username,port FROM smtp", "SELECT server,username,port FROM smtp"},
        {"periods whose year column was renamed",
         [this] {
             exec({"INSERT INTO obdobi (rok,current) VALUES (2025,0)",
                   "ALTER TABLE obdobi RENAME COLUMN rok TO roky"});
         },
         "SELECT roky,current FROM obdobi ORDER BY roky",
         "SELECT rok,current FROM obdobi ORDER BY rok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxRemoveFile(dbPath());
        createFirm(2026);
        model->closeDatabase();
        c.damage();
        const wxString rows = rawRows(c.before);
        ASSERT_FALSE(rows.IsEmpty());

        const std::vector<wxString> messages = openAndRead();
        model->closeDatabase();
        EXPECT_EQ(rawRows(c.after), rows);
        const wxString copy = dated(dbname);
        EXPECT_EQ(setAside(), wxArrayString(1, &copy)) << "one copy per open";
        ASSERT_TRUE(wxFileExists(dated(dbPath())));
        EXPECT_EQ(rawRows(c.before, dated(dbPath())), rows) << "the copy lacks rows";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].Contains(dated(dbPath()))) << messages[0];
        wxRemoveFile(dated(dbPath()));
    }
}

// A table whose rows cannot all be kept (no key that says which row is which, or a column
// the rows need that the table lacks) is not made anew: the file is refused as it was, and no
// copy of it is left behind.
TEST_F(OpenRepairTest, RepairThatWouldLoseRowsRefusesTheFileUntouched) {
    struct Case {
        const char* what;
        std::vector<wxString> damage;
    };
    const Case cases[] = {
        {"contacts without any key",
         {"DROP TABLE kontakt",
          "CREATE TABLE kontakt (nazev TEXT, jmeno TEXT, ic TEXT, dic TEXT, email TEXT, public "
          "INTEGER, adresaid INTEGER)",
          wxS("INSERT INTO kontakt (nazev,ic,adresaid) VALUES ('Novák s.r.o.','12345679',0), "
              "('Dvořák','',0)")}},
        {"saved filings without a column every filing must have",
         {"INSERT INTO ulozene (id,typ,popis,forma,obdobi,rok,xml) VALUES "
          "(1,1,'DPH 2026/05','B',1,2026,'DPHDP3-1.xml')",
          "ALTER TABLE ulozene DROP COLUMN popis"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxRemoveFile(dbPath());
        createFirm(2026);
        model->closeDatabase();
        // A table the open would repair besides, so that the refusal undoes work done.
        exec({"DROP TABLE settings"});
        exec(c.damage);
        const std::string before = readFileBytes(dbPath());

        sink->clear();
        EXPECT_FALSE(model->openDatabase());
        EXPECT_FALSE(model->isOpen());
        EXPECT_EQ(model->openError(),
                  wxString::Format(wxS("Soubor %s je poškozený a jeho opravou by se ztratily "
                                       "záznamy.\nSoubor zůstal beze změny."),
                                   dbPath()));
        EXPECT_TRUE(readFileBytes(dbPath()) == before) << "the file was written";
        EXPECT_TRUE(setAside().IsEmpty());
        EXPECT_TRUE(sink->messages().empty());
    }
}

// A trigger in the file runs whatever it says whenever the program writes its table; the
// program makes none, so every one is foreign. It is dropped only once the copy of the file
// is beside it, and the user is told.
TEST_F(OpenRepairTest, ForeignTriggerIsDroppedAfterTheCopyAsideAndTheJournalKeepsItsEntries) {
    addDenik(1, 1210.0);
    addDenik(2, 300.0);
    exec({"CREATE TRIGGER smaz_denik AFTER INSERT ON faktura BEGIN DELETE FROM denik; END",
          wxS("CREATE TRIGGER \"jiný \"\"spouštěč\"\"\" AFTER UPDATE ON kontakt BEGIN "
              "UPDATE firma SET nazev='X'; END")});
    const wxString triggers = rawRows("SELECT name FROM sqlite_master WHERE type='trigger' "
                                      "ORDER BY name");

    const std::vector<wxString> messages = openAndRead();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Contains("smaz_denik")) << messages[0];
    EXPECT_TRUE(messages[0].Contains(wxS("jiný \"spouštěč\""))) << messages[0];
    EXPECT_TRUE(messages[0].Contains(dated(dbPath()))) << messages[0];
    model->closeDatabase();
    EXPECT_EQ(rawRows("SELECT name FROM sqlite_master WHERE type='trigger'"), "");
    EXPECT_EQ(rawRows("SELECT name FROM sqlite_master WHERE type='trigger' ORDER BY name",
                      dated(dbPath())),
              triggers);
    EXPECT_EQ(rawRows("SELECT id FROM denik ORDER BY id", dated(dbPath())), "1;2");

    // The next invoice leaves the journal as it was.
    addFaktura(4, "FV0004");
    ASSERT_TRUE(model->openDatabase());
    model->closeDatabase();
    EXPECT_EQ(rawRows("SELECT id FROM denik ORDER BY id"), "1;2");
    EXPECT_EQ(rawRows("SELECT nazev FROM firma"), "Test");
}

// A file that a newer version of the program wrote is refused with a word, never upgraded,
// repaired or written.
TEST_F(OpenRepairTest, FileOfANewerVersionIsRefusedUntouched) {
    for (const char* verze : {"1.40.14", "1.41.0", "1.50", "2.0", "1.40.13.2"}) {
        SCOPED_TRACE(verze);
        wxRemoveFile(dbPath());
        createFirm(2026);
        model->closeDatabase();
        exec({wxString::Format("UPDATE version SET verze='%s'", verze), "DROP TABLE settings"});
        const std::string before = readFileBytes(dbPath());

        sink->clear();
        EXPECT_FALSE(model->openDatabase());
        EXPECT_FALSE(model->isOpen());
        EXPECT_EQ(model->openError(),
                  wxString::Format(wxS("Soubor %s uložila novější verze programu rodo (verze "
                                       "databáze %s).\nTato verze programu s ním pracovat "
                                       "neumí; soubor zůstal beze změny."),
                                   dbPath(), verze));
        EXPECT_TRUE(readFileBytes(dbPath()) == before) << "the file was written";
        EXPECT_TRUE(setAside().IsEmpty());
        EXPECT_TRUE(sink->messages().empty());
    }
    // The program's own version and older ones open as ever.
    exec({"UPDATE version SET verze='1.40.13'"});
    EXPECT_TRUE(model->openDatabase()) << model->openError();
}

// SQLite replays the journal it finds beside a database into it, whatever database wrote
// it. One of another database is moved aside before SQLite opens the firm file; the firm
// file's own, left by a crash, still rolls the unfinished change back.
TEST_F(OpenRepairTest, JournalOfAnotherDatabaseIsMovedAsideAndTheFirmFilesOwnStillWorks) {
    struct Case {
        const char* what;
        const char* suffix;   // of the journal's name
        const char* other;    // what another database's program did before it was killed
        const char* ownCrash; // what a program killed in the firm file itself did
    };
    const Case cases[] = {
        {"write-ahead log of another database", "-wal",
         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE cizi (x); "
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<300) "
         "INSERT INTO cizi SELECT printf('%0200d', i) FROM n;",
         nullptr},
        {"rollback journal of another database", "-journal",
         "PRAGMA page_size=1024; CREATE TABLE cizi (x); "
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<300) "
         "INSERT INTO cizi SELECT printf('%0200d', i) FROM n; "
         "PRAGMA cache_size=2; BEGIN; UPDATE cizi SET x='zmeneno';",
         nullptr},
        {"rollback journal the firm file's own crash left", "-journal", nullptr,
         "PRAGMA cache_size=2; BEGIN; UPDATE kontakt SET nazev='zmeneno'; "
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<300) "
         "INSERT INTO adresa (id, ulice) SELECT 1000+i, printf('%0200d', i) FROM n;"},
    };
    const char* const firmRows =
        "SELECT (SELECT group_concat(id||':'||nazev) FROM kontakt), (SELECT count(*) FROM "
        "adresa), (SELECT count(*) FROM sqlite_master WHERE name='cizi')";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const wxString& file : besideFirmFile())
            wxRemoveFile(testDataDir() + "/" + file);
        wxRemoveFile(dbPath());
        createFirm(2026);
        model->closeDatabase();
        exec({wxS("INSERT INTO kontakt (id,nazev,adresaid) VALUES (5,'Novák s.r.o.',0)")});
        const wxString rows = rawRows(firmRows);
        const wxString journal = dbPath() + c.suffix;
        std::string stray;
        if (c.other) {
            const wxString other = testDataDir() + "/jina.db";
            endsHalfWay(other, c.other);
            stray = readFileBytes(other + c.suffix);
            ASSERT_GT(stray.size(), 4096u);
            writeFileBytes(journal, stray);
            for (const char* file : {"", "-wal", "-shm", "-journal"})
                wxRemoveFile(other + file);
        } else {
            const std::string before = readFileBytes(dbPath());
            endsHalfWay(dbPath(), c.ownCrash);
            ASSERT_TRUE(wxFileExists(journal));
            ASSERT_FALSE(readFileBytes(dbPath()) == before) << "the crash wrote nothing";
        }

        const std::vector<wxString> messages = openAndRead();
        model->closeDatabase();
        EXPECT_EQ(rawRows(firmRows), rows) << "the firm file took in a change not its own";
        if (c.other) {
            const wxString moved = dated(journal);
            EXPECT_TRUE(readFileBytes(moved) == stray) << "the journal was not kept whole";
            EXPECT_EQ(messages, std::vector<wxString>({wxString::Format(
                                    wxS("Vedle souboru %s ležel soubor %s, který k němu "
                                        "nepatří.\nProgram ho nepoužil a přesunul ho do "
                                        "souboru %s."),
                                    dbPath(), journal, moved)}));
        } else {
            EXPECT_TRUE(setAside().IsEmpty());
            EXPECT_TRUE(messages.empty());
        }
    }
}

// The labels of the firms are read from the files at start, before any open: a log of
// another database beside a file is not read for it, and is left where it is for the open.
TEST_F(OpenRepairTest, FirmLabelIsReadPastALogOfAnotherDatabase) {
    const wxString other = testDataDir() + "/jina.db";
    endsHalfWay(other, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                       "CREATE TABLE firma (nazev TEXT, ic TEXT); "
                       "INSERT INTO firma VALUES ('Cizí firma', '99999999');");
    const std::string stray = readFileBytes(other + "-wal");
    ASSERT_FALSE(stray.empty());
    for (const char* file : {"", "-wal", "-shm"})
        wxRemoveFile(other + file);
    writeFileBytes(dbPath() + "-wal", stray);
    const std::string before = readFileBytes(dbPath());

    kwSettings::instance()->setDbmap({{dbname, "bez podtrzitka"}});
    model->updateDbFirma();
    EXPECT_EQ(kwSettings::instance()->dbmap().at(dbname), "Test_12345679");
    EXPECT_TRUE(readFileBytes(dbPath()) == before);
    EXPECT_TRUE(readFileBytes(dbPath() + "-wal") == stray);
    EXPECT_FALSE(wxFileExists(dbPath() + "-shm"));
}

// A database another program marked as its own is no firm file, though it holds a firm
// table: the labels read at start take no firm from it, and it is not written.
TEST_F(OpenRepairTest, FirmLabelIsNotTakenFromADatabaseOfAnotherProgram) {
    exec({"PRAGMA application_id=1196444487"});
    const std::string before = readFileBytes(dbPath());
    // As at the first start, where a file that yields no label is no firm's.
    kwSettings::instance()->setDbmap({{dbname, ""}});
    model->updateDbFirma();
    EXPECT_EQ(kwSettings::instance()->dbmap().at(dbname), "");
    EXPECT_TRUE(readFileBytes(dbPath()) == before) << "the file was written";

    exec({"PRAGMA application_id=0"});
    model->updateDbFirma();
    EXPECT_EQ(kwSettings::instance()->dbmap().at(dbname), "Test_12345679");
}

// SQLite opens the rollback journal beside a database without following a link, and a
// folder of that name is no journal either: the firm file could take no change. The open
// names the journal and leaves it, and the firm file, as they are.
TEST_F(OpenRepairTest, JournalThatIsALinkOrAFolderIsNamedAndLeftAsItIs) {
    const wxString journal = dbPath() + "-journal";
    const wxString target = testDataDir() + "/cil";
    auto linkTo = [&](const std::string* bytes) {
        if (bytes)
            writeFileBytes(target, *bytes);
        else
            ASSERT_TRUE(wxFileName::Mkdir(target, 0700));
        ASSERT_EQ(symlink(target.fn_str(), journal.fn_str()), 0);
    };
    const std::string nothing;
    const std::string ended(512, '\0');
    const std::string notes = "poznamky";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* is;
    };
    const Case cases[] = {
        {"link leading nowhere", [&] { ASSERT_EQ(symlink(target.fn_str(), journal.fn_str()), 0); },
         "je odkaz"},
        {"link to an empty file", [&] { linkTo(&nothing); }, "je odkaz"},
        {"link to a journal SQLite is done with", [&] { linkTo(&ended); }, "je odkaz"},
        {"link to another file", [&] { linkTo(&notes); }, "je odkaz"},
        {"link to a folder", [&] { linkTo(nullptr); }, "je odkaz"},
        {"folder", [&] { ASSERT_TRUE(wxFileName::Mkdir(journal, 0700)); }, "je složka"},
    };
    // A repair for the open to write.
    exec({"DROP TABLE settings"});
    const std::string before = readFileBytes(dbPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // What the link leads to, when it is a file.
        auto targetBytes = [&] { return wxFileExists(target) ? readFileBytes(target) : ""; };
        const std::string targetBefore = targetBytes();
        sink->clear();
        EXPECT_FALSE(model->openDatabase());
        EXPECT_FALSE(model->isOpen());
        EXPECT_EQ(model->openError(),
                  wxString::Format(wxS("Deník změn %s vedle souboru %s %s, program ho nemůže "
                                       "použít.\nFirmu nelze otevřít, dokud tam leží."),
                                   journal, dbPath(), wxString::FromUTF8(c.is)));
        EXPECT_TRUE(readFileBytes(dbPath()) == before) << "the firm file was written";
        EXPECT_TRUE(setAside().IsEmpty());
        EXPECT_TRUE(sink->messages().empty());
        struct stat info;
        ASSERT_EQ(lstat(journal.fn_str(), &info), 0) << "the journal was moved";
        if (S_ISLNK(info.st_mode)) {
            char link[4096];
            const ssize_t length = readlink(journal.fn_str(), link, sizeof(link));
            EXPECT_EQ(wxString(link, wxConvFile, length > 0 ? length : 0), target);
            EXPECT_TRUE(targetBytes() == targetBefore) << "the linked file was written";
            ASSERT_EQ(unlink(journal.fn_str()), 0);
        } else {
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            ASSERT_TRUE(wxFileName::Rmdir(journal));
        }
        if (wxFileExists(target))
            wxRemoveFile(target);
        else if (wxDirExists(target))
            wxFileName::Rmdir(target);
    }
    // Without them, the file opens and is repaired.
    EXPECT_EQ(openAndRead().size(), 1u);
}

// A sound file needs no repair and gets no copy, however often it is opened.
TEST_F(OpenRepairTest, SoundFileIsNeverCopiedAside) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(openAndRead().empty());
        model->closeDatabase();
    }
    EXPECT_TRUE(setAside().IsEmpty());
}

} // namespace
