// The firm row, the accounting years, the per-year settings, the SMTP and
// taxpayer rows, and the caches that mirror them.
#include "model/ModelTest.h"

#include "model/kwModelUtils.h"

namespace {
// Builds a firm whose name and address id vary per test, while every other field is fixed.
Firma firmaNamed(const wxString& nazev, int adresaid = 1) {
    return Firma(nazev, "12345679", "CZ12345679", "", true, false, "", "info@firma.cz", "", "", "",
                 adresaid);
}

// Makes every write to a table fail, the way a damaged or read-only file would.
void refuseWrites(DbModel& model, const char* table) {
    // One BEFORE trigger per operation raises ABORT, so every insert, update and delete on the
    // table fails. The op and table are in the trigger name, so several tables can be locked in
    // one database.
    for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
        ASSERT_TRUE(model.tryExecuteUpdate(
            wxString::Format("CREATE TRIGGER no_%s_%s BEFORE %s ON %s BEGIN SELECT "
                             "RAISE(ABORT, 'zakazano'); END",
                             op, table, op, table)));
    }
}
} // namespace

// After the table is emptied, the first setFirma inserts without announcing. The second updates
// the single row and announces CHANGE_ALL, yet adresaid stays 1 although Beta carries 7.
TEST_F(ModelTest, SetFirmaInsertsOnceThenUpdatesEveryColumnButAddress) {
    createFirm();
    model->tryExecuteUpdate("DELETE FROM firma");
    EXPECT_TRUE(model->setFirma(firmaNamed("Alfa", 1)));
    EXPECT_TRUE(sink->updates().empty()) << "the first insert announces nothing";

    EXPECT_TRUE(model->setFirma(firmaNamed("Beta", 7)));
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ALL}));
    model->closeDatabase();
    EXPECT_EQ(rawInt("SELECT count(*) FROM firma"), 1);
    EXPECT_EQ(rawText("SELECT nazev FROM firma"), "Beta");
    EXPECT_EQ(rawInt("SELECT adresaid FROM firma"), 1);
}

// No createFirm here, so the database is closed; setFirma still returns true and changes only the
// cache.
TEST_F(ModelTest, SetFirmaWithClosedDatabaseChangesOnlyTheCache) {
    EXPECT_TRUE(model->setFirma(firmaNamed(wxS("Jen v paměti"))));
    EXPECT_EQ(model->firma().nazev(), wxS("Jen v paměti"));
}

// Each setter first succeeds. Once triggers lock all four tables, each returns false and its cache
// keeps the earlier value.
TEST_F(ModelTest, FailedWritesLeaveTheCachesAsTheyWere) {
    createFirm();
    model->setFirma(firmaNamed("Alfa"));
    Smtp smtp = model->smtp();
    smtp.setServer("smtp.alfa.cz");
    model->setSmtp(smtp);
    Priznani p;
    p.setJmeno("Jan");
    model->setPriznani(p);
    refuseWrites(*model, "firma");
    refuseWrites(*model, "smtp");
    refuseWrites(*model, "priznani");
    refuseWrites(*model, "obdobi");

    EXPECT_FALSE(model->setFirma(firmaNamed("Beta")));
    EXPECT_EQ(model->firma().nazev(), "Alfa");
    smtp.setServer("jiny.cz");
    EXPECT_FALSE(model->setSmtp(smtp));
    EXPECT_EQ(model->smtp().server(), "smtp.alfa.cz");
    EXPECT_FALSE(model->setSmtpSender("x@y.cz"));
    EXPECT_EQ(model->smtp().sender(), "info@firma.cz");
    p.setJmeno("Petr");
    EXPECT_FALSE(model->setPriznani(p));
    EXPECT_EQ(model->priznani().jmeno(), "Jan");
    sink->clear();
    // The refused year switch leaves currentRok unchanged and sends no update.
    EXPECT_FALSE(model->setCurrentRok(2027));
    EXPECT_EQ(model->currentRok(), 2026);
    EXPECT_TRUE(sink->updates().empty());
}

// Setting the year already current returns true with no announcement. A missing year is inserted,
// made current and announced with CHANGE_ALL. Switching back leaves exactly one row flagged
// current.
TEST_F(ModelTest, SetCurrentRokMovesTheOneCurrentFlag) {
    createFirm(2025);
    EXPECT_TRUE(model->setCurrentRok(2025));
    EXPECT_TRUE(sink->updates().empty()) << "the same year changes nothing";

    EXPECT_TRUE(model->setCurrentRok(2027)); // missing year is inserted as current
    EXPECT_EQ(model->currentRok(), 2027);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ALL}));
    EXPECT_TRUE(model->setCurrentRok(2025));
    model->closeDatabase();
    EXPECT_EQ(rawInt("SELECT count(*) FROM obdobi WHERE current=1"), 1);
    EXPECT_EQ(rawInt("SELECT rok FROM obdobi WHERE current=1"), 2025);
}

// addObdobi refuses a year that exists and keeps its flag. getObdobiAsStrings lists years in
// ascending order and leaves out the year it is given (-1 leaves out none). maxRok is 0 on an
// empty table.
TEST_F(ModelTest, PeriodQueries) {
    createFirm(2022);
    EXPECT_TRUE(model->addObdobi(Obdobi(2024, false)));
    EXPECT_TRUE(model->addObdobi(Obdobi(2016, false)));
    // An existing year keeps its flag.
    EXPECT_FALSE(model->addObdobi(Obdobi(2024, true)));

    wxArrayString all = model->getObdobiAsStrings(-1);
    EXPECT_EQ(wxJoin(all, ','), "2016,2022,2024");
    EXPECT_EQ(wxJoin(model->getObdobiAsStrings(2016), ','), "2022,2024");
    EXPECT_EQ(model->maxRok(), 2024);
    EXPECT_EQ(model->getObdobiCount(), 3);
    EXPECT_TRUE(model->hasObdobiGreaterThan(2022));
    EXPECT_FALSE(model->hasObdobiGreaterThan(2024));

    model->tryExecuteUpdate("DELETE FROM obdobi");
    EXPECT_EQ(model->maxRok(), 0);
}

TEST_F(ModelTest, DeleteObdobiTellsTheOutcomeAndNeverStrandsTheCurrentYear) {
    createFirm(2025);
    model->addObdobi(Obdobi(2023, false));
    model->addObdobi(Obdobi(2024, false));

    EXPECT_FALSE(model->deleteObdobi(2019)) << "no such year";
    EXPECT_TRUE(model->deleteObdobi(2023));
    EXPECT_EQ(model->currentRok(), 2025);

    // Deleting the current year makes the newest remaining year current.
    sink->clear();
    EXPECT_TRUE(model->deleteObdobi(2025));
    EXPECT_EQ(model->currentRok(), 2024);
    EXPECT_EQ(sink->updates(), std::vector<int>({CHANGE_ALL}));

    // The last year stays.
    EXPECT_FALSE(model->deleteObdobi(2024));
    EXPECT_TRUE(model->hasObdobi(2024));
    model->closeDatabase();
    EXPECT_EQ(rawInt("SELECT rok FROM obdobi WHERE current=1"), 2024);
}

// doklad references obdobi with ON DELETE CASCADE. The count of 1 after deleting 2024 shows the
// model's connection enforces foreign keys.
TEST_F(ModelTest, DeleteObdobiCascadesToTheYearsRows) {
    createFirm(2025);
    model->addObdobi(Obdobi(2024, false));
    model->tryExecuteUpdate(
        "CREATE TABLE doklad (id INTEGER PRIMARY KEY, obdobirok INTEGER, FOREIGN KEY(obdobirok) "
        "REFERENCES obdobi(rok) ON UPDATE CASCADE ON DELETE CASCADE)");
    model->tryExecuteUpdate("INSERT INTO doklad VALUES (1, 2024)");
    model->tryExecuteUpdate("INSERT INTO doklad VALUES (2, 2025)");
    EXPECT_TRUE(model->deleteObdobi(2024));
    EXPECT_EQ(model->tableRows("doklad"), 1);
}

// getSplatnost gives 14 for a year with no settings and stores that default row. editSettings
// inserts when no row exists, and addSettings refuses a year that already has one.
TEST_F(ModelTest, DueDaysPerYear) {
    createFirm();
    EXPECT_FALSE(model->hasSettings(2026));
    EXPECT_EQ(model->getSplatnost(2026), 14);
    EXPECT_TRUE(model->hasSettings(2026)) << "the first read leaves the default row behind";
    EXPECT_TRUE(model->editSettings(Settings(2026, 30)));
    EXPECT_EQ(model->getSplatnost(2026), 30);
    EXPECT_TRUE(model->editSettings(Settings(2027, 21))); // no row yet: inserted
    EXPECT_EQ(model->getSplatnost(2027), 21);
    EXPECT_FALSE(model->addSettings(Settings(2027, 5)));
    EXPECT_EQ(model->getSplatnost(2027), 21);

    model->closeDatabase();
    EXPECT_FALSE(model->hasSettings(2026)) << "closed database answers false, no exception";
}

// The cache keeps the password while the stored column stays empty or NULL. setSmtpSender rewrites
// only the sender column.
TEST_F(ModelTest, SmtpPasswordNeverReachesTheFile) {
    createFirm();
    Smtp smtp("smtp.firma.cz", 465, true, true, "ucetni", "tajne-heslo", "ucetni@firma.cz",
              "Faktura", "Text");
    EXPECT_TRUE(model->setSmtp(smtp));
    EXPECT_EQ(model->smtp().password(), "tajne-heslo");
    EXPECT_TRUE(model->setSmtpSender("jiny@firma.cz"));
    model->closeDatabase();
    EXPECT_EQ(rawText("SELECT server FROM smtp"), "smtp.firma.cz");
    EXPECT_EQ(rawInt("SELECT port FROM smtp"), 465);
    EXPECT_EQ(rawText("SELECT sender FROM smtp"), "jiny@firma.cz");
    EXPECT_TRUE(rawText("SELECT coalesce(password,'') FROM smtp").IsEmpty());
}

// With no smtp row, setSmtp returns true and changes the cache but inserts nothing.
TEST_F(ModelTest, SetSmtpOnATableWithoutRowOnlyChangesTheCache) {
    createFirm();
    model->tryExecuteUpdate("DELETE FROM smtp");
    Smtp smtp("s", 25, false, false, "", "", "", "", "");
    EXPECT_TRUE(model->setSmtp(smtp));
    EXPECT_EQ(model->smtp().server(), "s");
    EXPECT_EQ(model->tableRows("smtp"), 0);
}

// The second call updates the same single row. Reopening and fillData read every changed column
// back from the file.
TEST_F(ModelTest, SetPriznaniCreatesTheSingleRowAndReadsBack) {
    createFirm();
    Priznani p;
    p.setJmeno("Jan");
    p.setPrijmeni(wxS("Novák"));
    p.setC_ufo(451);
    p.setZast_dat_nar(wxDateTime(3, wxDateTime::Mar, 1980));
    EXPECT_TRUE(model->setPriznani(p));
    p.setUlice(wxS("Dlouhá"));
    EXPECT_TRUE(model->setPriznani(p));
    EXPECT_EQ(model->tableRows("priznani"), 1);

    reopen();
    model->fillData();
    Priznani back = model->priznani();
    EXPECT_EQ(back.prijmeni(), wxS("Novák"));
    EXPECT_EQ(back.ulice(), wxS("Dlouhá"));
    EXPECT_EQ(back.c_ufo(), 451);
    EXPECT_EQ(back.zast_dat_nar(), wxDateTime(3, wxDateTime::Mar, 1980));

    // Without a date of birth the row still stores and reads back as no date.
    p.setZast_dat_nar(wxDateTime());
    EXPECT_TRUE(model->setPriznani(p));
    reopen();
    model->fillData();
    EXPECT_FALSE(model->priznani().zast_dat_nar().IsValid());
}

// Unknown codes fall back: types 3 and 9 give the same text as 0, and methods 3 and 7 both give
// the text of 3.
TEST(MajetekTexts, KindAndMethodNames) {
    const std::pair<int, const wchar_t*> typy[] = {
        {0, L"Drobný"}, {1, L"Dlouhodobý hmotný"}, {2, L"Dlouhodobý nehmotný"}, {3, L"Drobný"},
        {9, L"Drobný"}};
    for (auto [code, text] : typy) EXPECT_EQ(DbModel::majetekTypAsString(code), text) << code;
    const std::pair<int, const wchar_t*> odpisy[] = {
        {0, L"Bez odpisů"}, {1, L"Rovnoměrný"}, {2, L"Zrychlený"}, {3, L"Vyloučený"},
        {7, L"Vyloučený"}};
    for (auto [code, text] : odpisy) EXPECT_EQ(DbModel::majetekOdpisAsString(code), text) << code;
}

// The application date follows the open year: today inside it, else its last day.
TEST_F(ModelTest, TodayForObdobiFollowsTheCurrentYear) {
    // Inside the open year the result is today's date as the fixture's clock gives it, here 15 Jun
    // 2026.
    createFirm(2026);
    EXPECT_EQ(kwModelUtils::todayForObdobi(), wxDateTime(15, wxDateTime::Jun, 2026));
    // Once 2024 is current, today lies outside it, so the result is that year's last day.
    model->setCurrentRok(2024);
    EXPECT_EQ(kwModelUtils::todayForObdobi(), wxDateTime(31, wxDateTime::Dec, 2024));
}
