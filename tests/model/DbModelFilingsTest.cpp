// The tax and mail side of the firm database: the sent-mail log, the saved
// filings with the files they name, and the taxpayer row.
#include "model/ModelTest.h"

#include "kwClock.h"
#include "kwSettings.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <unistd.h>

namespace {

// Shorthand for a date at midnight.
wxDateTime day(int d, wxDateTime::Month m, int y) { return wxDateTime(d, m, y); }

// Builds a filing for the months od to to of year rok. wxDateTime::Month counts from 0, so for
// January to March 2025: obdobi is 1 (a span), mesic is 0+1 = 1, ctvrtleti is 0/3+1 = 1, from is 1
// Jan and to is 31 Mar. A single month gives obdobi 0.
Ulozene filing(int id, int typ, const wxString& forma, int rok, wxDateTime::Month od,
               wxDateTime::Month to, const wxString& xml = wxString()) {
    const wxDateTime last = day(1, to, rok).GetLastMonthDay();
    return Ulozene(id, typ, wxS("Řádné přiznání ") + forma, forma, od == to ? 0 : 1, od + 1,
                   od / 3 + 1, rok, day(1, od, rok), last, xml);
}

// Compares every field, id included, so a column lost or swapped on the way through the table
// shows up by name.
void expectSameUlozene(const Ulozene& actual, const Ulozene& expected) {
    EXPECT_EQ(actual.id(), expected.id());
    EXPECT_EQ(actual.typ(), expected.typ());
    EXPECT_EQ(actual.popis(), expected.popis());
    EXPECT_EQ(actual.forma(), expected.forma());
    EXPECT_EQ(actual.obdobi(), expected.obdobi());
    EXPECT_EQ(actual.mesic(), expected.mesic());
    EXPECT_EQ(actual.ctvrtleti(), expected.ctvrtleti());
    EXPECT_EQ(actual.rok(), expected.rok());
    EXPECT_EQ(actual.from(), expected.from());
    EXPECT_EQ(actual.to(), expected.to());
    EXPECT_EQ(actual.xml(), expected.xml());
}

// Fills every taxpayer field with a distinct value, including a quote and diacritics, so any
// column dropped or swapped on storage is caught.
Priznani fullPriznani() {
    return Priznani(wxS("Jiří"), wxS("Dvořák"), "Ing.", wxS("Na Příkopě"), 12, "3a", "Praha",
                    "110 00", wxS("Česká republika"), "CZ7001011234", "jiri@example.cz", "abc123x",
                    "+420 600 000 000", 451, 2001, 620200, "Jana", wxS("Nová"), wxS("jednatelka"),
                    day(31, wxDateTime::Dec, 1970), "EV-1", "12345679", "Petr", "K1",
                    wxS("Daně 'n' spol."), wxS("Šťastný"), "F");
}

// The representative's birth date is compared only when the expected one is valid. Otherwise both
// sides need only agree that it is invalid.
void expectSamePriznani(const Priznani& a, const Priznani& e) {
    EXPECT_EQ(a.jmeno(), e.jmeno());
    EXPECT_EQ(a.prijmeni(), e.prijmeni());
    EXPECT_EQ(a.titul(), e.titul());
    EXPECT_EQ(a.ulice(), e.ulice());
    EXPECT_EQ(a.c_pop(), e.c_pop());
    EXPECT_EQ(a.c_orient(), e.c_orient());
    EXPECT_EQ(a.naz_obce(), e.naz_obce());
    EXPECT_EQ(a.psc(), e.psc());
    EXPECT_EQ(a.stat(), e.stat());
    EXPECT_EQ(a.dic(), e.dic());
    EXPECT_EQ(a.email(), e.email());
    EXPECT_EQ(a.id_dats(), e.id_dats());
    EXPECT_EQ(a.c_telef(), e.c_telef());
    EXPECT_EQ(a.c_ufo(), e.c_ufo());
    EXPECT_EQ(a.c_pracufo(), e.c_pracufo());
    EXPECT_EQ(a.c_okec(), e.c_okec());
    EXPECT_EQ(a.opr_jmeno(), e.opr_jmeno());
    EXPECT_EQ(a.opr_prijmeni(), e.opr_prijmeni());
    EXPECT_EQ(a.opr_postaveni(), e.opr_postaveni());
    EXPECT_EQ(a.zast_dat_nar().IsValid(), e.zast_dat_nar().IsValid());
    if (e.zast_dat_nar().IsValid()) {
        EXPECT_EQ(a.zast_dat_nar(), e.zast_dat_nar());
    }
    EXPECT_EQ(a.zast_ev_cislo(), e.zast_ev_cislo());
    EXPECT_EQ(a.zast_ic(), e.zast_ic());
    EXPECT_EQ(a.zast_jmeno(), e.zast_jmeno());
    EXPECT_EQ(a.zast_kod(), e.zast_kod());
    EXPECT_EQ(a.zast_nazev(), e.zast_nazev());
    EXPECT_EQ(a.zast_prijmeni(), e.zast_prijmeni());
    EXPECT_EQ(a.zast_typ(), e.zast_typ());
}

// Creates the missing folders and then creates or overwrites the file with a small XML body. An
// ASSERT failure here returns from this helper only, not from the calling test.
void writeFile(const wxString& path) {
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    wxFile file;
    ASSERT_TRUE(file.Create(path, true));
    ASSERT_TRUE(file.Write(wxString("<Pisemnost/>")));
}

} // namespace

// Every test in this suite starts with a firm created for the year 2025.
class FilingsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2025);
    }
};

// The clock is pinned to 2 Jan 2026, so odeslane lists only mail sent in 2026. The entry from 31
// Dec 2025 is not listed, though it stays in the table.
TEST_F(FilingsTest, SentMailLogShowsTodaysYear) {
    kwClock::pin(wxDateTime(2, wxDateTime::Jan, 2026, 10, 0));
    const Odeslany stary(1, wxDateTime(31, wxDateTime::Dec, 2025, 23, 59, 30), "FV2025/120",
                         "a@b.cz");
    const Odeslany novy(2, wxDateTime(2, wxDateTime::Jan, 2026, 8, 5), "FV0001",
                        wxS("O'Neil <oneil@example.cz>"));
    ASSERT_TRUE(model->addOdeslany(stary));
    ASSERT_TRUE(model->addOdeslany(novy));

    const kwOdeslanyArray rows = model->odeslane();
    ASSERT_EQ(rows.GetCount(), 1u);
    EXPECT_EQ(rows[0].id(), 2);
    EXPECT_EQ(rows[0].cas(), novy.cas());
    EXPECT_EQ(rows[0].faktura(), "FV0001");
    EXPECT_EQ(rows[0].prijemce(), novy.prijemce());
    EXPECT_TRUE(model->hasOdeslany(1)) << "earlier years stay in the table";

    // A second row with id 2 is refused and the first one stays. A row with an invalid send time
    // is refused and logged as an addOdeslany error.
    EXPECT_FALSE(model->addOdeslany(Odeslany(2, novy.cas(), "FV0002", "c@d.cz")));
    EXPECT_EQ(model->odeslane()[0].faktura(), "FV0001");
    EXPECT_FALSE(model->addOdeslany(Odeslany(3, wxDateTime(), "FV0003", "c@d.cz")));
    EXPECT_FALSE(model->hasOdeslany(3));
    EXPECT_TRUE(TestLog::contains("Chyba v addOdeslany"));
    EXPECT_TRUE(sink->updates().empty()) << "the log announces nothing";
}

TEST_F(FilingsTest, SavedFilingReadsBackAsStored) {
    // The description carries a quote to check it survives the round trip. xml is only a stored
    // path; the file need not exist for the row to be saved.
    const Ulozene u(4, 0, wxS("Opravné přiznání 'leden'"), "O", 0, 1, 1, 2025,
                    day(1, wxDateTime::Jan, 2025), day(31, wxDateTime::Jan, 2025),
                    testDataDir() + "/xml/DPHDP3-1.xml");
    ASSERT_TRUE(model->addUlozene(u));
    expectSameUlozene(model->getUlozene(4), u);
    EXPECT_TRUE(model->hasUlozene(4));
    EXPECT_EQ(model->ulozeneXml(4), u.xml());
    EXPECT_EQ(model->getUlozeneCount(), 1);
    ASSERT_EQ(model->ulozene().GetCount(), 1u);
    expectSameUlozene(model->ulozene()[0], u);

    // A missing id gives an invalid row and an empty path, not an exception.
    EXPECT_FALSE(model->getUlozene(5).isValid());
    EXPECT_EQ(model->ulozeneXml(5), wxString());
    // Inserting under a taken id fails and leaves the stored filing exactly as it was.
    EXPECT_FALSE(model->addUlozene(filing(4, 1, "R", 2025, wxDateTime::Feb, wxDateTime::Feb)));
    expectSameUlozene(model->getUlozene(4), u);

    // editUlozene finds the row by id and rewrites form, path and last day. With id 5, which has
    // no row, it returns false and creates nothing.
    Ulozene zmena = u;
    zmena.setForma("E");
    zmena.setXml(testDataDir() + "/xml/DPHDP3-2.xml");
    zmena.setTo(day(28, wxDateTime::Feb, 2025));
    EXPECT_TRUE(model->editUlozene(zmena));
    expectSameUlozene(model->getUlozene(4), zmena);
    zmena.setId(5);
    EXPECT_FALSE(model->editUlozene(zmena));
    EXPECT_FALSE(model->hasUlozene(5));

    // A filing whose start date is invalid is refused and logged as an addUlozene error.
    Ulozene bezData = filing(6, 0, "B", 2025, wxDateTime::Mar, wxDateTime::Mar);
    bezData.setFrom(wxDateTime());
    EXPECT_FALSE(model->addUlozene(bezData));
    EXPECT_FALSE(model->hasUlozene(6));
    EXPECT_TRUE(TestLog::contains("Chyba v addUlozene"));
    EXPECT_TRUE(sink->updates().empty());
}

// Three filings cover January 2025; the two kind 0 rows differ only by form letter, and the third
// is a kind 1 quarter.
TEST_F(FilingsTest, FilingIsFoundByItsKey) {
    const Ulozene leden = filing(1, 0, "B", 2025, wxDateTime::Jan, wxDateTime::Jan);
    ASSERT_TRUE(model->addUlozene(leden));
    ASSERT_TRUE(model->addUlozene(filing(2, 0, "O", 2025, wxDateTime::Jan, wxDateTime::Jan)));
    ASSERT_TRUE(model->addUlozene(filing(3, 1, "R", 2025, wxDateTime::Jan, wxDateTime::Mar)));

    const wxDateTime od = day(1, wxDateTime::Jan, 2025);
    const wxDateTime to = day(31, wxDateTime::Jan, 2025);
    // getUlozeneId must match kind, form letter, kind of period and both dates, and it compares
    // dates by calendar day only, so times on the same days still find row 1. Any mismatch, a
    // quote-laden letter or an invalid start gives -1, and hasUlozene agrees.
    struct Case {
        const char* name;
        int typ;
        wxString forma;
        int obdobi;
        wxDateTime od;
        wxDateTime to;
        int id;
    } cases[] = {
        {"regular return", 0, "B", 0, od, to, 1},
        {"corrective return of the same month", 0, "O", 0, od, to, 2},
        {"only the day counts", 0, "B", 0, wxDateTime(1, wxDateTime::Jan, 2025, 23, 59),
         wxDateTime(31, wxDateTime::Jan, 2025, 12, 0), 1},
        {"another form letter", 0, "D", 0, od, to, -1},
        {"another kind", 1, "B", 0, od, to, -1},
        {"another kind of period", 0, "B", 1, od, to, -1},
        {"another last day", 0, "B", 0, od, day(30, wxDateTime::Jan, 2025), -1},
        {"EC sales list of the quarter", 1, "R", 1, od, day(31, wxDateTime::Mar, 2025), 3},
        {"a quote in the letter", 0, "B' OR '1'='1", 0, od, to, -1},
        {"no period", 0, "B", 0, wxDateTime(), to, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model->getUlozeneId(c.typ, c.forma, c.obdobi, c.od, c.to), c.id) << c.name;
        EXPECT_EQ(model->hasUlozene(c.typ, c.forma, c.obdobi, c.od, c.to), c.id != -1) << c.name;
    }
}

// The 2024 filings are forms D and E; 2025 has B, O and D in kind 0 and one kind 1 quarter.
TEST_F(FilingsTest, ReturnsAndSalesListsOfAYear) {
    ASSERT_TRUE(model->addUlozene(filing(1, 0, "D", 2024, wxDateTime::Jan, wxDateTime::Jan)));
    ASSERT_TRUE(model->addUlozene(filing(2, 0, "E", 2024, wxDateTime::Feb, wxDateTime::Feb)));
    ASSERT_TRUE(model->addUlozene(filing(3, 0, "B", 2025, wxDateTime::Jan, wxDateTime::Jan)));
    ASSERT_TRUE(model->addUlozene(filing(4, 0, "O", 2025, wxDateTime::Jan, wxDateTime::Jan)));
    ASSERT_TRUE(model->addUlozene(filing(5, 0, "D", 2025, wxDateTime::Jan, wxDateTime::Jan)));
    // Before any kind 1 filing exists, someUlozeneDphShv answers false.
    EXPECT_FALSE(model->someUlozeneDphShv());
    ASSERT_TRUE(model->addUlozene(filing(6, 1, "R", 2025, wxDateTime::Jan, wxDateTime::Mar)));

    // With the flag true, only the B and O filings count here: 2024 gives none and 2025 gives B
    // then O. With false, every kind 0 filing of the year counts.
    EXPECT_FALSE(model->someUlozeneDphDp3(2024, true)) << "only supplementary returns";
    EXPECT_TRUE(model->someUlozeneDphDp3(2024, false));
    EXPECT_EQ(model->ulozeneDphDp3(2024, true).GetCount(), 0u);
    EXPECT_EQ(model->ulozeneDphDp3(2024, false).GetCount(), 2u);
    const kwUlozeneArray amendable = model->ulozeneDphDp3(2025, true);
    ASSERT_EQ(amendable.GetCount(), 2u);
    EXPECT_EQ(amendable[0].forma() + amendable[1].forma(), "BO");
    EXPECT_EQ(model->ulozeneDphDp3(2025, false).GetCount(), 3u);
    EXPECT_FALSE(model->someUlozeneDphDp3(2023, false));

    // ulozeneDphShv lists the one kind 1 filing, while getUlozeneCount counts all six filings
    // regardless of kind or year.
    EXPECT_TRUE(model->someUlozeneDphShv());
    ASSERT_EQ(model->ulozeneDphShv().GetCount(), 1u);
    EXPECT_EQ(model->ulozeneDphShv()[0].id(), 6);
    EXPECT_EQ(model->getUlozeneCount(), 6);
}

// Only a file in the program's own folder of saved filings is ever removed.
TEST_F(FilingsTest, DeletingAFilingRemovesOnlyItsOwnFile) {
    // Sets up the program's xml folder, a folder outside it, and a symlink odkaz inside xml
    // pointing outside. A stale link from an earlier run is removed first, so symlink does not
    // fail on an existing name.
    const wxString xmlDir = testDataDir() + "/xml";
    const wxString venku = testDataDir() + "/venku";
    wxFileName::Mkdir(xmlDir, 0700, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(venku, 0700, wxPATH_MKDIR_FULL);
    wxRemoveFile(xmlDir + "/odkaz");
    ASSERT_EQ(symlink(venku.fn_str(), (xmlDir + "/odkaz").fn_str()), 0);

    // Each case stores a filing naming the path, then deletes it. The row always goes, but the
    // file is removed only when it lies inside the xml folder.
    struct Case {
        const char* name;
        wxString xml; // the path the row names
        bool create;  // the file exists
        bool removed; // the file is gone afterwards
        bool told;    // the user is told that it stays
    } cases[] = {
        {"own file", xmlDir + "/DPHDP3-1.xml", true, true, false},
        {"own file already gone", xmlDir + "/DPHDP3-2.xml", false, false, false},
        {"no file named", wxString(), false, false, false},
        {"file elsewhere", testDataDir() + "/cizi.xml", true, false, true},
        {"way out through ..", xmlDir + "/../cizi2.xml", true, false, true},
        {"way out through a link", xmlDir + "/odkaz/cizi3.xml", true, false, true},
        {"a firm file", testDataDir() + "/" + dbname, true, false, true},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        // The firm database already exists and must not be overwritten with XML.
        if (c.create && c.xml != testDataDir() + "/" + dbname) writeFile(c.xml);
        ASSERT_TRUE(
            model->addUlozene(filing(id, 0, "B", 2025, wxDateTime::Jan, wxDateTime::Jan, c.xml)));
        // Clearing here means only messages from deleteUlozene are counted.
        sink->clear();

        EXPECT_TRUE(model->deleteUlozene(id));
        EXPECT_FALSE(model->hasUlozene(id));
        if (c.create) {
            EXPECT_EQ(wxFileName::FileExists(c.xml), !c.removed);
        }
        const std::vector<wxString> messages = sink->messages();
        ASSERT_EQ(messages.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_TRUE(messages[0].Contains(c.xml));
            EXPECT_TRUE(messages[0].Contains(wxS("nebyl smazán")));
        }
    }
    // The model is still open and its table still readable, which shows the firm database case
    // left the file intact.
    EXPECT_FALSE(model->deleteUlozene(99)) << "no such filing";
    EXPECT_TRUE(model->isOpen());
    EXPECT_GT(model->getLastId("ulozene"), 0) << "the firm file is still there and readable";
}

// A trigger aborts every delete on ulozene. deleteUlozene returns false, and both the row and its
// file remain.
TEST_F(FilingsTest, AFilingWhoseRowStaysKeepsItsFile) {
    const wxString path = testDataDir() + "/xml/DPHSHV-1.xml";
    writeFile(path);
    ASSERT_TRUE(model->addUlozene(filing(1, 1, "R", 2025, wxDateTime::Jan, wxDateTime::Mar, path)));
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER no_delete BEFORE DELETE ON ulozene BEGIN SELECT RAISE(ABORT, 'zakazano'); "
        "END"));
    EXPECT_FALSE(model->deleteUlozene(1));
    EXPECT_TRUE(model->hasUlozene(1));
    EXPECT_TRUE(wxFileName::FileExists(path));
}

// setPriznani inserts a row when the table is empty and updates it afterwards, so two calls leave
// one row and announce nothing. After reopen and fillData the cache holds the same values.
TEST_F(FilingsTest, TaxpayerRowIsCreatedOnceAndHoldsEveryField) {
    ASSERT_EQ(model->tableRows("priznani"), 0);
    const Priznani p = fullPriznani();
    EXPECT_TRUE(model->setPriznani(p));
    expectSamePriznani(model->priznani(), p);
    EXPECT_TRUE(model->setPriznani(p));
    EXPECT_EQ(model->tableRows("priznani"), 1);
    EXPECT_TRUE(sink->updates().empty());

    reopen();
    model->fillData();
    expectSamePriznani(model->priznani(), p);
    model->closeDatabase();
    // The raw check shows the birth date is stored as text in year-month-day form.
    EXPECT_EQ(rawText("SELECT jmeno FROM priznani"), wxS("Jiří")) << "the placeholder name is gone";
    EXPECT_EQ(rawText("SELECT zast_dat_nar FROM priznani"), "1970-12-31");
}

// An invalid representative's birth date is stored and reads back as invalid after reopening.
TEST_F(FilingsTest, TaxpayerWithoutRepresentativesBirthDateIsStored) {
    Priznani p = fullPriznani();
    p.setZast_dat_nar(wxDateTime());
    EXPECT_TRUE(model->setPriznani(p));
    reopen();
    model->fillData();
    expectSamePriznani(model->priznani(), p);
}

// With two rows already present, setPriznani updates both rather than one, so both carry the new
// name.
TEST_F(FilingsTest, EveryTaxpayerRowGetsTheValues) {
    ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO priznani (jmeno) VALUES ('A')"));
    ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO priznani (jmeno) VALUES ('B')"));
    Priznani p;
    p.setJmeno("Karel");
    EXPECT_TRUE(model->setPriznani(p));
    model->closeDatabase();
    EXPECT_EQ(rawInt("SELECT count(*) FROM priznani WHERE jmeno='Karel'"), 2);
}

// The trigger aborts every update, so setPriznani returns false, the cache keeps its earlier value
// and the error is logged. The table stays empty, so the row inserted for the update does not
// remain.
TEST_F(FilingsTest, RefusedTaxpayerRowLeavesCacheAndTable) {
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER no_update BEFORE UPDATE ON priznani BEGIN SELECT RAISE(ABORT, 'zakazano'); "
        "END"));
    const Priznani before = model->priznani();
    EXPECT_FALSE(model->setPriznani(fullPriznani()));
    expectSamePriznani(model->priznani(), before);
    EXPECT_EQ(model->tableRows("priznani"), 0) << "the new row goes with the refused update";
    EXPECT_TRUE(TestLog::contains("Chyba v setPriznani"));
}

// With the database closed, setPriznani still returns true and fills the cache, but the raw count
// shows nothing was written.
TEST_F(FilingsTest, TaxpayerWithoutDatabaseChangesOnlyTheCache) {
    model->closeDatabase();
    EXPECT_TRUE(model->setPriznani(fullPriznani()));
    expectSamePriznani(model->priznani(), fullPriznani());
    EXPECT_EQ(rawInt("SELECT count(*) FROM priznani"), 0);
}

// With this dbmodel setting, the filing and mail queries answer empty, 0 or -1, and deleting or
// logging fails. setPriznani still updates the cache.
TEST_F(FilingsTest, SwitchedOffModel) {
    const wxString path = testDataDir() + "/xml/DPHDP3-9.xml";
    writeFile(path);
    ASSERT_TRUE(model->addUlozene(filing(1, 0, "B", 2025, wxDateTime::Jan, wxDateTime::Jan, path)));
    ASSERT_TRUE(model->addOdeslany(Odeslany(1, kwClock::now(), "FV1", "a@b.cz")));
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_EQ(model->ulozene().GetCount(), 0u);
    EXPECT_EQ(model->odeslane().GetCount(), 0u);
    EXPECT_EQ(model->getUlozeneCount(), 0);
    EXPECT_EQ(model->getUlozeneId(0, "B", 0, day(1, wxDateTime::Jan, 2025),
                                  day(31, wxDateTime::Jan, 2025)),
              -1);
    EXPECT_EQ(model->ulozeneXml(1), wxString());
    EXPECT_FALSE(model->deleteUlozene(1));
    EXPECT_FALSE(model->addOdeslany(Odeslany(2, kwClock::now(), "FV2", "a@b.cz")));
    EXPECT_TRUE(model->setPriznani(fullPriznani()));
    expectSamePriznani(model->priznani(), fullPriznani());
    // After switching back, the earlier filing and its file are intact, mail 2 was never stored,
    // and no taxpayer row was written.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);

    EXPECT_TRUE(model->hasUlozene(1));
    EXPECT_TRUE(wxFileName::FileExists(path));
    EXPECT_FALSE(model->hasOdeslany(2));
    EXPECT_EQ(model->tableRows("priznani"), 0);
}
