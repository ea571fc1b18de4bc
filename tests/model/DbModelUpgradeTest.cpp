// Older firm files brought up to the current schema: which steps of the
// ladder run for which stored version, and that a step stands or falls whole.
#include "model/ModelTest.h"

namespace {

const wxString REPORT_HEADER =
    wxS("Struktura databáze byla poškozená.\nByla obnovena, ale data mohou obsahovat chyby:\n");

struct LadderCase {
    const char* stored;      // version text stored in the file; nullptr: no row at all
    bool castkaciziCopied;   // step 1.30
    bool vatKindsReseeded;   // steps 1.20, 1.30 and 1.40.2
    bool bankAccountsRedone; // step 1.40.6
    bool fuelPricesReseeded; // step 1.40.7
};

const LadderCase LADDER[] = {
    {"1.20", true, true, true, true},
    {"1.30", false, true, true, true},
    {"1.40.0", false, true, true, true},
    {"1.40.1", false, true, true, true},
    {"1.40.2", false, false, true, true},
    {"1.40.5", false, false, true, true},
    {"1.40.6", false, false, false, true},
    {"1.40.7", false, false, false, false},
    {"1.40.12", false, false, false, false},
    {"1.40.13", false, false, false, false},
    // Unreadable versions are taken as current instead of re-running every step.
    {"", false, false, false, false},
    {"1", false, false, false, false},
    {"abc", false, false, false, false},
    {nullptr, false, false, false, false},
};

} // namespace

class UpgradeTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        ASSERT_TRUE(model->tryExecuteUpdate(
            "INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,menaid,predkontaceid,"
            "pokladnaid,protistranaid,obdobirok,pausal) "
            "VALUES (1,'2026-02-01','PP0001','Trzba',500,0,1,1,1,1,0,2026,0)"));
        ASSERT_TRUE(model->tryExecuteUpdate(
            "INSERT INTO banka (id,zkratka,popis,cislouctu,kodbanky,menaid,iban,bic) "
            "VALUES (2,'KB','Komercni','123-4567890','0100',1,'stary','stary')"));
        // The user's own choices: a VAT kind switched off and a fuel price edited.
        ASSERT_TRUE(model->tryExecuteUpdate("UPDATE dphdruh SET nabizet=1-nabizet WHERE id=1"));
        ASSERT_TRUE(model->tryExecuteUpdate("UPDATE cenaphm SET cena=99.5 WHERE id=1"));
        model->closeDatabase();
        nabizetBefore = rawInt("SELECT nabizet FROM dphdruh WHERE id=1");
    }

    // Stores the version text in the closed file; nullptr leaves no version row.
    void storeVersion(const char* stored) {
        if (stored) {
            wxString sql = wxString::Format("UPDATE version SET verze='%s'", stored);
            rawExec({sql.utf8_str().data()});
        } else {
            rawExec({"DELETE FROM version"});
        }
    }

    int nabizetBefore = -1;
};

TEST_F(UpgradeTest, EachStoredVersionRunsExactlyTheStepsAboveIt) {
    const wxString file = dbPath();
    const wxString pristine = file + ".pristine";
    ASSERT_TRUE(wxCopyFile(file, pristine));
    for (const LadderCase& c : LADDER) {
        SCOPED_TRACE(c.stored ? c.stored : "(no version row)");
        ASSERT_TRUE(wxCopyFile(pristine, file));
        storeVersion(c.stored);
        removeCopies();
        ASSERT_TRUE(model->openDatabase());
        model->closeDatabase();

        // A step that replaces a list the user may have changed comes after a copy.
        EXPECT_EQ(wxFileExists(copyAside()), c.vatKindsReseeded || c.fuelPricesReseeded);
        EXPECT_EQ(rawText("SELECT verze FROM version"), "1.40.13");
        EXPECT_EQ(rawInt("SELECT count(*) FROM version"), 1);
        EXPECT_EQ(rawInt("SELECT castkacizi=500 FROM denik WHERE id=1"), c.castkaciziCopied);
        EXPECT_EQ(rawInt("SELECT nabizet FROM dphdruh WHERE id=1") != nabizetBefore,
                  c.vatKindsReseeded);
        EXPECT_EQ(rawText("SELECT iban FROM banka WHERE id=2") == "CZ8601000001230004567890",
                  c.bankAccountsRedone);
        EXPECT_EQ(rawText("SELECT bic FROM banka WHERE id=2") == "KOMBCZPP", c.bankAccountsRedone);
        EXPECT_EQ(rawInt("SELECT cena<>99.5 FROM cenaphm WHERE id=1"), c.fuelPricesReseeded);
    }
    wxRemoveFile(pristine);
}

// A database another program marked as its own is no firm file, whatever version row and
// firm it holds: it is refused as it is, without an upgrade, a copy or a journal beside it.
// Unmarked, as this program leaves its files, the same file opens and is brought up to date.
TEST_F(UpgradeTest, FileOfAnotherProgramIsRefusedUntouchedWhateverItsVersion) {
    const wxString file = dbPath();
    const wxString pristine = file + ".pristine";
    ASSERT_TRUE(wxCopyFile(file, pristine));
    const wxString refused =
        wxString::Format(wxS("Soubor %s není databáze firmy programu rodo."), file);
    for (const LadderCase& c : LADDER) {
        SCOPED_TRACE(c.stored ? c.stored : "(no version row)");
        ASSERT_TRUE(wxCopyFile(pristine, file));
        storeVersion(c.stored);
        // A GeoPackage's id, and one whose top bit is set.
        for (const char* id : {"PRAGMA application_id=1196444487", "PRAGMA application_id=-2"}) {
            SCOPED_TRACE(id);
            rawExec({id});
            const std::string before = readFileBytes(file);
            removeCopies();
            sink->clear();
            EXPECT_FALSE(model->openDatabase());
            EXPECT_FALSE(model->isOpen());
            EXPECT_EQ(model->openError(), refused);
            EXPECT_TRUE(readFileBytes(file) == before) << "the file was written";
            EXPECT_FALSE(wxFileExists(copyAside()));
            EXPECT_FALSE(wxFileExists(file + "-journal"));
            EXPECT_TRUE(sink->messages().empty());
        }
        rawExec({"PRAGMA application_id=0"});
        ASSERT_TRUE(model->openDatabase()) << model->openError();
        model->closeDatabase();
        EXPECT_EQ(rawText("SELECT verze FROM version"), "1.40.13");
    }
    wxRemoveFile(pristine);
}

TEST_F(UpgradeTest, FileWithoutVersionTableIsCurrent) {
    rawExec({"DROP TABLE version"});
    ASSERT_TRUE(model->openDatabase());
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT verze FROM version"), "1.40.13");
    EXPECT_EQ(rawInt("SELECT castkacizi FROM denik WHERE id=1"), 0);
    EXPECT_EQ(rawInt("SELECT nabizet FROM dphdruh WHERE id=1"), nabizetBefore);
}

// A step that fails half-way leaves neither its work nor its new version
// behind, and the ladder stops there; the next open goes on from it.
TEST_F(UpgradeTest, FailedStepLeavesItsVersionAndRunsAgainNextTime) {
    // Step 1.30 copies the journal's amounts, then cannot create the warehouse table
    // where a view of that name stands.
    rawExec({"UPDATE version SET verze='1.20'", "DROP TABLE sklad",
             "CREATE VIEW sklad AS SELECT 1 AS id"});
    ASSERT_TRUE(model->openDatabase());
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT verze FROM version"), "1.20");
    EXPECT_EQ(rawInt("SELECT castkacizi FROM denik WHERE id=1"), 0);
    // The step's own table work was undone with it; later steps did not run.
    EXPECT_EQ(rawInt("SELECT nabizet FROM dphdruh WHERE id=1"), nabizetBefore);
    EXPECT_EQ(rawText("SELECT iban FROM banka WHERE id=2"), "stary");

    rawExec({"DROP VIEW sklad"});
    ASSERT_TRUE(model->openDatabase());
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT verze FROM version"), "1.40.13");
    EXPECT_EQ(rawInt("SELECT castkacizi FROM denik WHERE id=1"), 500);
    EXPECT_EQ(rawText("SELECT iban FROM banka WHERE id=2"), "CZ8601000001230004567890");
}

// A file of the oldest known version: the tables and columns of later
// versions are missing and come back; the user's rows stay.
TEST_F(UpgradeTest, VersionOneTwentyFileGainsLaterTablesAndKeepsItsRows) {
    rawExec({"UPDATE version SET verze='1.20'", "DROP TABLE jizda", "DROP TABLE vozidlo",
             "DROP TABLE nahradakm", "DROP TABLE druhvozidla", "DROP TABLE cenaphm",
             "DROP TABLE phm", "DROP TABLE ridic", "DROP TABLE bankovniustav",
             "ALTER TABLE kontakt DROP COLUMN jmeno",
             "INSERT INTO kontakt (id,nazev,public,adresaid) VALUES (4,'Odběratel',1,0)",
             "ALTER TABLE kurz DROP COLUMN jednotny"});
    ASSERT_TRUE(model->openDatabase());
    model->closeDatabase();
    for (const char* table : {"ridic", "phm", "cenaphm", "druhvozidla", "nahradakm", "vozidlo",
                              "jizda", "bankovniustav"})
        EXPECT_TRUE(rawTableExists(table)) << table;
    EXPECT_EQ(rawText("SELECT jmeno FROM kontakt WHERE id=4"), wxS("Odběratel"));
    EXPECT_EQ(rawInt("SELECT count(*) FROM kurz WHERE jednotny IS NULL"), 0);
    EXPECT_EQ(rawInt("SELECT count(*) FROM denik"), 1);
    EXPECT_EQ(rawText("SELECT verze FROM version"), "1.40.13");
}

TEST_F(UpgradeTest, RepairedTablesAreReportedInCheckOrder) {
    rawExec({"ALTER TABLE faktura DROP COLUMN ss", "ALTER TABLE adresa DROP COLUMN zeme"});
    sink->clear();
    ASSERT_TRUE(model->openDatabase());
    EXPECT_EQ(sink->messages(), std::vector<wxString>({REPORT_HEADER + "Adresy\nFaktury\n"}));
}
