// The firm file's life cycle: creation, the exclusive lock, guarded
// statements, new ids, the caches and the model's events.
#include "model/ModelTest.h"

#include "kwSettings.h"

#include <wx/filename.h>

namespace {
const char* const ADMIN_TABLES[] = {"version", "adresa",   "kontakt",  "firma",  "obdobi",
                                    "settings", "smtp",    "odeslany", "priznani", "ulozene"};
}

// newDatabase writes the file, the raw helpers read it on a connection of their own, and that is
// only possible after closeDatabase has released the exclusive lock shown further down.
TEST_F(ModelTest, NewDatabaseHoldsTheAdministrativeTablesWithSeedRows) {
    ASSERT_TRUE(model->newDatabase());
    ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO obdobi(rok,current) VALUES(2026,1)"));
    model->closeDatabase();

    // Each name in ADMIN_TABLES must exist, and a failure reports the table's name.
    for (const char* table : ADMIN_TABLES) EXPECT_TRUE(rawTableExists(table)) << table;
    // The version table holds exactly one row with this exact text.
    EXPECT_EQ(rawText("SELECT verze FROM version"), "1.40.13");
    EXPECT_EQ(rawInt("SELECT count(*) FROM version"), 1);
    // The seeded adresa and kontakt rows both use id 0; firma stays empty until a firm is set.
    EXPECT_EQ(rawInt("SELECT count(*) FROM adresa WHERE id=0 AND ulice IS NULL"), 1);
    EXPECT_EQ(rawInt("SELECT count(*) FROM kontakt WHERE id=0 AND adresaid=0 AND public=0"), 1);
    EXPECT_EQ(rawInt("SELECT count(*) FROM firma"), 0);
    // The smtp row is seeded with port 25, a default body and subject, and an empty server.
    EXPECT_EQ(rawInt("SELECT port FROM smtp"), 25);
    EXPECT_EQ(rawText("SELECT text FROM smtp"), wxS("Dobrý den,\nv příloze Vám zasíláme fakturu"));
    EXPECT_EQ(rawText("SELECT subject FROM smtp"), "Faktura");
    EXPECT_TRUE(rawText("SELECT server FROM smtp").IsEmpty());
}

TEST_F(ModelTest, ForeignKeysAreOnAfterNewAndOpen) {
    createFirm();
    // A contact at a missing address is refused only when enforcement is on.
    EXPECT_FALSE(model->tryExecuteUpdate("INSERT INTO kontakt (id,adresaid) VALUES (5,77)"));
    // reopen runs the same check on a fresh connection, because SQLite foreign-key enforcement is
    // set per connection and has to be switched on again at each open.
    reopen();
    EXPECT_FALSE(model->tryExecuteUpdate("INSERT INTO kontakt (id,adresaid) VALUES (5,77)"));
}

TEST_F(ModelTest, OpenFileIsLockedAgainstOtherConnections) {
    createFirm();
    wxSQLite3Database other;
    other.Open(dbPath());
    // With a 100 ms busy timeout the second connection fails quickly instead of waiting for the
    // lock.
    other.SetBusyTimeout(100);
    // The read has to throw "database is locked"; a successful read is reported as a failure.
    try {
        other.ExecuteScalar("SELECT count(*) FROM version");
        ADD_FAILURE() << "a second connection read the locked file";
    } catch (wxSQLite3Exception& e) {
        EXPECT_TRUE(e.GetMessage().Contains("database is locked")) << e.GetMessage();
    }
    other.Close();

    // Closing releases the lock, so a raw read then succeeds.
    EXPECT_TRUE(model->closeDatabase());
    EXPECT_EQ(rawInt("SELECT count(*) FROM version"), 1);
}

TEST_F(ModelTest, StatementsAreGuardedAndLogged) {
    // Nothing open: the statement is not run, only logged.
    EXPECT_TRUE(model->closeDatabase());
    EXPECT_FALSE(model->tryExecuteUpdate("CREATE TABLE x (a)"));
    EXPECT_TRUE(TestLog::contains("Database neni otevrena"));

    // On an open file a failing statement is caught, so it yields false, and the log quotes the
    // statement text.
    createFirm();
    EXPECT_FALSE(model->tryExecuteUpdate("INSERT INTO nonsense VALUES (1)"));
    EXPECT_TRUE(TestLog::contains("Chyba v tryExecuteUpdate \"INSERT INTO nonsense VALUES (1)\": "))
        << TestLog::joined();
}

TEST_F(ModelTest, LastIdIsLargestIdPlusOne) {
    createFirm();
    // An unknown table and an empty table both give 1.
    EXPECT_EQ(model->getLastId("nothing_here"), 1);
    EXPECT_EQ(model->getLastId("odeslany"), 1);
    // With ids 41 and 3 the result is 41 + 1 = 42, which is the maximum plus one and neither the
    // row count nor the last id inserted.
    model->tryExecuteUpdate("INSERT INTO odeslany (id) VALUES (41)");
    model->tryExecuteUpdate("INSERT INTO odeslany (id) VALUES (3)");
    EXPECT_EQ(model->getLastId("odeslany"), 42);
}

TEST_F(ModelTest, FillDataReadsCachesAndPostsOneLoadEvent) {
    ASSERT_TRUE(model->newDatabase());
    // Of the two years, the one with current=1 (2025) becomes currentRok.
    model->tryExecuteUpdate("INSERT INTO obdobi(rok,current) VALUES(2024,0)");
    model->tryExecuteUpdate("INSERT INTO obdobi(rok,current) VALUES(2025,1)");
    model->tryExecuteUpdate("INSERT INTO adresa (id) VALUES (1)");
    model->tryExecuteUpdate("INSERT INTO firma (nazev,ic,email,platce,pausal,adresaid) "
                            "VALUES ('Alfa','12345679','alfa@example.cz',1,0,1)");
    // Removing the smtp row checks that fillData seeds it again.
    model->tryExecuteUpdate("DELETE FROM smtp");
    // The sink is cleared, so only the events from fillData are counted.
    sink->clear();

    model->fillData();
    // Posted, not sent: nothing arrives before the event loop turns.
    EXPECT_EQ(model->currentRok(), 2025);
    EXPECT_EQ(model->firma().nazev(), "Alfa");
    EXPECT_TRUE(model->isFirmaPlatce());
    // A missing SMTP row is seeded again, its sender taken from the firm.
    EXPECT_EQ(model->smtp().port(), 25);
    EXPECT_EQ(model->smtp().sender(), "alfa@example.cz");
    // No taxpayer row yet: the cache stays empty.
    EXPECT_FALSE(model->priznani().isValid());
    // The whole load yields a single CHANGE_ALL, not one event per cache.
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ALL}));
}

TEST_F(ModelTest, FireMsgPostsTheText) {
    model->fireMsg(wxS("Zpráva"));
    EXPECT_EQ(sink->messages(), std::vector<wxString>({wxS("Zpráva")}));
}

TEST_F(ModelTest, OtherModelKindGivesNeutralResults) {
    createFirm();
    // With the settings switched to model kind 1, every call below gives its neutral value without
    // touching the file: 1, empty, false, -1, 14 or 0 rows, and true for both table checks.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_EQ(model->getLastId("odeslany"), 1);
    EXPECT_TRUE(model->getVersion().IsEmpty());
    EXPECT_FALSE(model->tryExecuteUpdate("DELETE FROM obdobi"));
    EXPECT_FALSE(model->hasObdobi(2026));
    EXPECT_EQ(model->maxRok(), -1);
    EXPECT_EQ(model->getSplatnost(2026), 14);
    EXPECT_TRUE(model->tableColumns("firma").IsEmpty());
    EXPECT_EQ(model->tableRows("obdobi"), 0);
    EXPECT_TRUE(model->checkTableFirma());
    EXPECT_TRUE(model->hasSameColumns("firma", "obdobi"));
    EXPECT_FALSE(model->closeDatabase());
    // The current year still changes in memory and is announced.
    model->setCurrentRok(2030);
    EXPECT_EQ(model->currentRok(), 2030);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ALL}));
    // After DBMODEL_SQLITE is restored, the year is still present, so the earlier DELETE never
    // ran.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_TRUE(model->hasObdobi(2026));
}

TEST_F(ModelTest, VersionNamesWrapperAndLibrary) {
    wxString version = model->getVersion();
    // The text carries the wrapper part, then a line with "SQLite3 " and the library version at
    // its end.
    EXPECT_TRUE(version.Contains("\nSQLite3 ")) << version;
    EXPECT_TRUE(version.EndsWith(wxSQLite3Database::GetVersion()));
}

TEST_F(ModelTest, DataFolderIsPrivate) {
    wxString dir = testDataDir();
    wxRmdir(dir); // only succeeds when empty; the check below needs a fresh folder then
    createFirm();
    wxStructStat st;
    ASSERT_EQ(wxStat(dir, &st), 0);
    // Only the permission bits are compared: read, write and enter for the owner, nothing for
    // group or others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Labels refreshed from the files before the current firm is opened.
TEST_F(ModelTest, UpdateDbFirmaRefreshesLabelsOfTheFiles) {
    createFirm();
    // Setting the firm gives the open file the label nazev_ic, here "Beta_87654321".
    model->setFirma(Firma("Beta", "87654321", "", "", false, false, "", "", "", "", "", 1));
    model->closeDatabase();

    const wxString missing = "never_created.db";
    // The file is removed first, so that the map entry really points at an absent file.
    wxRemoveFile(testDataDir() + "/" + missing);
    std::map<wxString, wxString> map = {
        {dbname, "stary nazev"},                 // no underscore: refreshed
        {"a_done.db", "Gama_12345678"},          // ends in digits: left alone
        {"b_done.db", "Delta_"},                 // ends in "_": left alone
        {missing, "Chybi"},                      // missing file: label kept
    };
    kwSettings::instance()->setDbmap(map);
    // updateDbFirma rewrites the labels that the comments in the map mark as refreshed, and reads
    // each such file to do so.
    model->updateDbFirma();

    std::map<wxString, wxString> after = kwSettings::instance()->dbmap();
    EXPECT_EQ(after[dbname], "Beta_87654321");
    EXPECT_EQ(after["a_done.db"], "Gama_12345678");
    EXPECT_EQ(after["b_done.db"], "Delta_");
    EXPECT_EQ(after[missing], "Chybi");
    // Refreshing labels must not create a file for a map entry whose file is missing.
    EXPECT_FALSE(wxFileExists(testDataDir() + "/" + missing)) << "a missing firm file was created";
    // updateDbFirma leaves the model closed.
    EXPECT_FALSE(model->isOpen());
}
