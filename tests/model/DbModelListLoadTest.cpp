// How the lists are loaded: the indexes they rely on, sums read in the same
// query as the rows (a fixed number of statements whatever the number of rows),
// and the stored dates read by hand exactly as the toolkit's parser reads them.
#include "model/FakturaFixture.h"
#include "model/schema/SchemaTables.h"

#include "model/kwStoredDate.h"

#include <functional>
#include <map>

namespace {

// Counts the entries of sqlite_indexes up to the null pointer that ends it, so the array must end
// with nullptr; the result is the number of indexes a new file is expected to hold.
int indexCount() {
    int n = 0;
    while (sqlite_indexes[n] != nullptr)
        ++n;
    return n;
}

} // namespace

// ---- indexes ------------------------------------------------------------------------------

class IndexesTest : public ModelTest {
protected:
    wxString indexes() {
        // The underscore is escaped because LIKE takes a bare '_' as any one character. Names are
        // sorted in the subquery so that two calls give comparable strings: the same set of
        // indexes yields the same text.
        return rawText("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE "
                       "type='index' AND name LIKE 'idx\\_%' ESCAPE '\\' ORDER BY name)");
    }
};

TEST_F(IndexesTest, NewFileHasEveryIndex) {
    createFirm();
    model->closeDatabase();
    // Every index the schema lists must exist after a new firm is created, no more and no fewer
    // than sqlite_indexes names.
    EXPECT_EQ(rawInt("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'idx_%'"),
              indexCount());
    // Each named index must appear exactly once, so a rename in sqlite_indexes that keeps the
    // count would still fail here.
    for (const char* name : {"idx_uhrada_fakturaid", "idx_uhrada_zavpohid", "idx_uhrada_denikid",
                             "idx_fapolozka_fakturaid", "idx_pohybzasob_zasobaid",
                             "idx_denik_obdobirok", "idx_denik_pokladnaid", "idx_denik_bankaid"})
        EXPECT_EQ(rawInt(wxString::Format(
                      "SELECT count(*) FROM sqlite_master WHERE type='index' AND name='%s'", name)),
                  1)
            << name;
}

TEST_F(IndexesTest, OpenAddsMissingIndexesAndLeavesPresentOnesAlone) {
    createFirm();
    model->closeDatabase();
    const wxString all = indexes();
    // Three indexes are dropped and one untouched row is added, so the reopen must bring back
    // exactly those three and leave the user's data as it was.
    rawExec({"INSERT INTO adresa(id,ulice) VALUES(7,'Dlouhá')", "DROP INDEX idx_uhrada_fakturaid",
             "DROP INDEX idx_denik_obdobirok", "DROP INDEX idx_pohybzasob_zasobaid"});
    // The root page of an index that was not dropped is kept, so it can be compared after the
    // reopen.
    const int kept = rawInt("SELECT rootpage FROM sqlite_master WHERE name='idx_uhrada_denikid'");
    // Guards that the drops took effect; otherwise the equality after reopen would prove nothing.
    ASSERT_NE(indexes(), all);

    // Cleared so that only messages posted by this reopen are checked below.
    sink->clear();
    reopen();
    model->closeDatabase();
    EXPECT_EQ(indexes(), all);
    // The index that was there is the same b-tree: never dropped and built again.
    EXPECT_EQ(rawInt("SELECT rootpage FROM sqlite_master WHERE name='idx_uhrada_denikid'"), kept);
    EXPECT_EQ(rawText("SELECT ulice FROM adresa WHERE id=7"), wxS("Dlouhá"));
    // Indexes are no repair of the user's data: nothing to report.
    EXPECT_TRUE(sink->messages().empty());
}

TEST_F(IndexesTest, RebuiltTableGetsItsIndexesBack) {
    createFirm();
    model->closeDatabase();
    // A payments table without its keys is rebuilt by the open, which drops the old one.
    rawExec({"DROP TABLE uhrada",
             "CREATE TABLE uhrada (id INTEGER PRIMARY KEY, castka REAL, denikid INTEGER, "
             "fakturaid INTEGER, zavpohid INTEGER, obdobirok INTEGER)"});
    reopen();
    model->closeDatabase();
    // Three is the number of idx_uhrada_ names checked above (fakturaid, zavpohid and denikid), so
    // the rebuilt table must carry all of them.
    EXPECT_EQ(rawInt("SELECT count(*) FROM sqlite_master WHERE type='index' AND "
                     "tbl_name='uhrada' AND name LIKE 'idx_%'"),
              3);
}

// ---- lists with their sums ------------------------------------------------------------------

class ListLoadTest : public FakturaFixture {
protected:
    // Statements the model starts for one call of load.
    unsigned long statements(const std::function<void()>& load) {
        // The counter is handed to the model by address, and counting stops when nullptr is
        // passed, so count holds only the statements started by load().
        unsigned long count = 0;
        model->countStatements(&count);
        load();
        model->countStatements(nullptr);
        return count;
    }

    // Maps each row's id to its paid sum; if two rows share an id, the later one wins. This works
    // with any array that offers GetCount, operator[], id() and uhrazeno().
    template <typename Array> static std::map<int, double> paid(const Array& rows) {
        std::map<int, double> sums;
        for (size_t i = 0; i < rows.GetCount(); ++i)
            sums[rows[i].id()] = rows[i].uhrazeno();
        return sums;
    }
};

TEST_F(ListLoadTest, PaidSumsCountEachDocumentsOwnPartialPayments) {
    // Invoice 1 and receivable 1 share the id; each has payments of its own.
    addFaktura(1, "FV0001");
    // Invoice 2 gets no payment, so it must still be listed, with a sum of 0.0.
    addFaktura(2, "FV0002");
    addFaktura(3, "FP0001", {{"vydana", "0"}});
    // The last argument chooses the list: false rows appear among the pohledavky, and true rows
    // among the zavazky.
    addZavPoh(1, "PO0001", false);
    addZavPoh(2, "ZA0001", true);
    addZavPoh(3, "PO0002", false);
    // Journal entries 1 to 7 are the ones the seven payments below refer to by their third
    // argument.
    for (int i = 1; i <= 7; ++i)
        addDenik(i, 10.0 * i);
    // The fourth argument names the invoice a payment belongs to, and the fifth the receivable or
    // payable. Invoice 1 gets 100 + 50.25 = 150.25, while receivable 1 gets 30 + 0.1 + 0.2 from
    // its own three payments, not the invoice's.
    addUhrada(1, 100.0, 1, "1", "NULL");
    addUhrada(2, 50.25, 2, "1", "NULL");
    addUhrada(3, 30.0, 3, "NULL", "1");
    addUhrada(4, 0.1, 4, "NULL", "1");
    addUhrada(5, 0.2, 5, "NULL", "1");
    addUhrada(6, 77.0, 6, "3", "NULL");
    addUhrada(7, 12.5, 7, "NULL", "2");
    openModel();

    const std::map<int, double> vystavene = paid(model->vystaveneview());
    ASSERT_EQ(vystavene.size(), 2u);
    EXPECT_DOUBLE_EQ(vystavene.at(1), 150.25);
    EXPECT_DOUBLE_EQ(vystavene.at(2), 0.0);
    const std::map<int, double> prijate = paid(model->prijateview());
    ASSERT_EQ(prijate.size(), 1u);
    EXPECT_DOUBLE_EQ(prijate.at(3), 77.0);
    const std::map<int, double> pohledavky = paid(model->pohledavkyview());
    ASSERT_EQ(pohledavky.size(), 2u);
    EXPECT_DOUBLE_EQ(pohledavky.at(1), 30.0 + 0.1 + 0.2);
    EXPECT_DOUBLE_EQ(pohledavky.at(3), 0.0);
    const std::map<int, double> zavazky = paid(model->zavazkyview());
    ASSERT_EQ(zavazky.size(), 1u);
    EXPECT_DOUBLE_EQ(zavazky.at(2), 12.5);
    // The sums agree with the single look-ups.
    EXPECT_DOUBLE_EQ(model->uhrazenoByFakturaId(1), vystavene.at(1));
    EXPECT_DOUBLE_EQ(model->uhrazenoByZavpohId(1), pohledavky.at(1));
}

TEST_F(ListLoadTest, ListLoadRunsAFixedNumberOfStatements) {
    struct Load {
        const char* name;
        // Returns the number of rows the load produced, which the test checks so that a count is
        // never taken of an empty list.
        std::function<size_t()> run;
    };
    std::vector<Load> loads = {
        {"vystaveneview", [this] { return model->vystaveneview().GetCount(); }},
        {"prijateview", [this] { return model->prijateview().GetCount(); }},
        {"pohledavkyview", [this] { return model->pohledavkyview().GetCount(); }},
        {"zavazkyview", [this] { return model->zavazkyview().GetCount(); }},
        {"denik", [this] { return model->denik().GetCount(); }},
        {"denikBanka", [this] { return model->denikBanka().GetCount(); }},
        {"denikPokladna", [this] { return model->denikPokladna().GetCount(); }},
        {"denikview", [this] { return model->denikview().GetCount(); }},
        {"majetekview", [this] { return model->majetekview().GetCount(); }},
        {"zasobyview", [this] { return model->zasobyview().GetCount(); }},
        {"jizdyview", [this] { return model->jizdyview().GetCount(); }},
    };
    // The journal sorts whose keys live in the database read them once, not per row.
    for (const DbModel::DSort column : {DbModel::DSORT_PRIJEM, DbModel::DSORT_POKLADNA,
                                        DbModel::DSORT_BANKA, DbModel::DSORT_SLOUPEC})
        loads.push_back({"sortDenik", [this, column] {
                             // The journal is loaded inside the measured call, so the count covers
                             // the load plus the sort.
                             kwDenikArray rows = model->denik();
                             model->sortDenik(rows, column, true);
                             return rows.GetCount();
                         }});
    // Shared by every call of addRows, so the second call carries on from where the first stopped.
    // Received invoices and payables use 1000+next, and cash entries use 5000+next, so no id
    // collides.
    int next = 1;
    // Adds n of every kind of row the lists show, each document with a payment.
    auto addRows = [&](int n) {
        for (int i = 0; i < n; ++i, ++next) {
            const wxString id = wxString::Format("%d", next);
            addFaktura(next, "FV" + id);
            addFaktura(1000 + next, "FP" + id, {{"vydana", "0"}});
            addZavPoh(next, "PO" + id, false);
            addZavPoh(1000 + next, "ZA" + id, true);
            addDenik(next, 5.0);
            // Payment next pays issued invoice next, and payment 1000+next pays receivable next,
            // so every document's sum comes from a joined row.
            addUhrada(next, 1.0, next, id, "NULL");
            addUhrada(1000 + next, 1.0, next, "NULL", id);
            // A cash entry, an asset and one depreciation row for it, so the journal, cash and
            // asset lists each grow by one row per call.
            exec({wxString::Format("INSERT INTO denik(id,datum,cislo,popis,castka,castkacizi,kurz,"
                                   "reference,menaid,predkontaceid,pokladnaid,bankaid,vypis,"
                                   "protistranaid,obdobirok,pausal) VALUES(%d,'2026-04-01','PP',"
                                   "'',1,1,1,'',1,1,1,NULL,0,0,2026,0)",
                                   5000 + next),
                  wxString::Format("INSERT INTO majetek(id,cislo,nazev,popis,porizen,vyrazen,cena,"
                                   "typ,odpis,skupinaid) VALUES(%d,'MA','','','2025-01-01',0,1000,"
                                   "0,1,1)",
                                   next),
                  wxString::Format("INSERT INTO odpis(rok,odpis,majetekid) VALUES(2025,100,%d)",
                                   next)});
        }
    };
    // A single store, driver and vehicle are inserted once, because every stock item and trip
    // below refers to id 1.
    exec({"INSERT INTO sklad(id,nazev,popis,ocenovani) VALUES(1,'S','',0)",
          "INSERT INTO ridic(id,jmeno) VALUES(1,'R')",
          "INSERT INTO vozidlo(id,druhvozidlaid,spotreba,rz,jmeno,soukrome,phmid) "
          "VALUES(1,1,5,'1A1','V',0,1)"});
    // Adds ids from to from+n-1; called as (1,1) and then (2,9), it gives ids 1 to 10 with no
    // clash.
    auto addStockAndTrips = [&](int from, int n) {
        for (int i = from; i < from + n; ++i)
            exec({wxString::Format("INSERT INTO zasoba(id,cislo,nazev,popis,ocenovani,mj,pocet,"
                                   "celkem,skladid,cenamj,bezdph,dph) VALUES(%d,'Z','','',0,'ks',"
                                   "0,0,1,1,0,21)",
                                   i),
                  wxString::Format("INSERT INTO jizda(id,vozidloid,ridicid,startcas,endcas,"
                                   "startkm,endkm,cesta,ucel) VALUES(%d,1,1,'2026-02-01 "
                                   "08:00:00','2026-02-01 09:00:00',0,10,'A','B')",
                                   i)});
    };
    // One row of each kind is added first; the statement count each load needs with it becomes the
    // baseline in few.
    addRows(1);
    addStockAndTrips(1, 1);
    openModel();
    std::vector<unsigned long> few;
    for (const Load& load : loads) {
        size_t rows = 0;
        // rows is captured by reference, so the lambda reports the row count out of the measured
        // call.
        few.push_back(statements([&] { rows = load.run(); }));
        EXPECT_GE(rows, 1u) << load.name;
    }

    model->closeDatabase();
    // Nine more of each makes ten. A query run per row would add nine statements to a load, so an
    // equal count shows that the sums come from the list query itself.
    addRows(9);
    addStockAndTrips(2, 9);
    openModel();
    for (size_t i = 0; i < loads.size(); ++i) {
        size_t rows = 0;
        EXPECT_EQ(statements([&] { rows = loads[i].run(); }), few[i]) << loads[i].name;
        EXPECT_GE(rows, 10u) << loads[i].name;
    }
}

TEST_F(ListLoadTest, AssetListCarriesTheResidualValueOfEachAsset) {
    // Asset 1 costs 1000, with depreciation of 100 in 2024, 250 in 2026 and 999 in 2027. Asset 3
    // is acquired in 2027.
    exec({"INSERT INTO majetek(id,cislo,nazev,popis,porizen,vyrazen,cena,typ,odpis,skupinaid) "
          "VALUES(1,'MA1','Stroj','','2024-05-01',0,1000,0,1,1)",
          "INSERT INTO majetek(id,cislo,nazev,popis,porizen,vyrazen,cena,typ,odpis,skupinaid) "
          "VALUES(2,'MA2','Auto','','2025-05-01',0,5000,0,3,1)",
          "INSERT INTO majetek(id,cislo,nazev,popis,porizen,vyrazen,cena,typ,odpis,skupinaid) "
          "VALUES(3,'MA3','Budoucí','','2027-05-01',0,5000,0,1,1)",
          "INSERT INTO odpis(rok,odpis,majetekid) VALUES(2024,100,1)",
          "INSERT INTO odpis(rok,odpis,majetekid) VALUES(2026,250,1)",
          "INSERT INTO odpis(rok,odpis,majetekid) VALUES(2027,999,1)"});
    openModel();
    const kwMajetekViewArray rows = model->majetekview();
    // Only two assets are listed: the one acquired in 2027 is left out.
    ASSERT_EQ(rows.GetCount(), 2u);
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        SCOPED_TRACE(rows[i].cislo());
        EXPECT_DOUBLE_EQ(rows[i].zustatkovaCena(), model->getZustatkovaCenaMajetku(rows[i].id()));
        // For asset 1 the expected value is 650 = 1000 − 100 − 250, so the 2027 row is not
        // subtracted. Asset 2, which has no depreciation rows, is expected at 0.
        EXPECT_DOUBLE_EQ(rows[i].zustatkovaCena(), rows[i].id() == 1 ? 650.0 : 0.0);
    }
}

// ---- stored dates -------------------------------------------------------------------------

// Every hour of every day of years inside and outside the C library's range, each day
// read more than once, so that a day's remembered zone offset is used as well as found.
TEST(StoredDates, EveryHourOfTheYearReadsAsTheToolkitReadsIt) {
    for (int year : {1969, 2026, 2040}) {
        SCOPED_TRACE(year);
        // Steps one calendar day at a time until the year changes, so leap years and both
        // summer-time changes are covered.
        for (wxDateTime day(1, wxDateTime::Jan, year); day.GetYear() == year;
             day += wxDateSpan::Day()) {
            // Pass 0 reads hh:00:00 and pass 1 reads hh:30:59, so each day is parsed twice with
            // different text, for example "2026-03-29 02:30:59".
            for (int pass = 0; pass < 2; ++pass) {
                for (int hour = 0; hour < 24; ++hour) {
                    const wxString text =
                        day.Format("%Y-%m-%d ") +
                        wxString::Format("%02d:%02d:%02d", hour, pass * 30, pass * 59);
                    wxDateTime expected;
                    wxString::const_iterator end;
                    // The toolkit's own parse of the same text is the reference value.
                    ASSERT_TRUE(expected.ParseFormat(text, "%Y-%m-%d %H:%M:%S", &end));
                    const wxDateTime read = kwStoredDate::parse(text);
                    ASSERT_TRUE(read.IsValid()) << text;
                    // GetValue is milliseconds since the epoch, so the comparison is of the exact
                    // moment, not only of the calendar fields. ASSERT stops at the first mismatch
                    // instead of reporting thousands of them.
                    ASSERT_EQ(read.GetValue(), expected.GetValue()) << text;
                }
            }
        }
    }
}

TEST(StoredDates, HandReadingAgreesWithTheToolkitsParser) {
    // Ordinary days, month ends, leap days, both changes of summer time (a moment that
    // does not exist and one that exists twice) and texts that are no stored date.
    const char* const texts[] = {
        "2026-01-01",
        "2026-12-31",
        "2024-02-29",
        "2026-03-29",
        "2026-10-25",
        "1999-07-15",
        "2026-01-01 00:00:00",
        "2026-06-30 23:59:59",
        "2026-03-29 02:30:00",
        "2026-10-25 02:30:00",
        "2026-03-29 03:00:00",
        "2026-10-25 01:59:59",
        "2025-02-29",
        "2026-13-01",
        "2026-04-31",
        "2026-00-10",
        "2026-1-5",
        "26-01-05",
        "2026-01-05x",
        "2026-01-05 8:00:00",
        "2026-01-05 24:00:00",
        "abcd-ef-gh",
        "",
        "2026-01-05T10:00:00",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const wxString s(text);
        wxDateTime expected;
        for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
            wxDateTime moment;
            wxString::const_iterator end;
            // The reference tries the full form first and then the date alone, and accepts a parse
            // only if it consumed the whole text. For example, "2026-01-05x" leaves "x" unread, so
            // expected stays invalid. Empty text is never parsed, so it stays invalid too.
            if (!s.IsEmpty() && moment.ParseFormat(s, format, &end) && end == s.end()) {
                expected = moment;
                break;
            }
        }
        const wxDateTime read = kwStoredDate::parse(s);
        // Both readers must agree on whether the text is a stored date before their values are
        // compared.
        ASSERT_EQ(read.IsValid(), expected.IsValid());
        if (expected.IsValid()) {
            EXPECT_EQ(read.GetValue(), expected.GetValue());
        }

        // The date-only reading lets text follow the date.
        wxDateTime date;
        wxString::const_iterator end;
        // The end position is not required here, so "2026-01-05x" parses as 5 January.
        const bool parsed = !s.IsEmpty() && date.ParseFormat(s, "%Y-%m-%d", &end);
        wxDateTime fast;
        // Only one direction is checked: parseCanonical may refuse text the toolkit accepts, but
        // whatever it accepts must parse the same way.
        if (kwStoredDate::parseCanonical(s, false, fast)) {
            ASSERT_TRUE(parsed);
            EXPECT_EQ(fast.GetValue(), date.GetValue());
        }

        // The day given with a stored form is the local calendar day of the moment read.
        for (bool whole : {true, false}) {
            wxDateTime moment;
            int day = -1;
            // The day comes out as yyyymmdd of the local calendar date, e.g. 2026-06-30 23:59:59
            // gives 20260630; tm.mon counts from 0, hence the +1. On failure, day must still hold
            // the -1 it was given.
            if (kwStoredDate::parseCanonical(s, whole, moment, &day)) {
                const wxDateTime::Tm tm = moment.GetTm();
                EXPECT_EQ(day, tm.year * 10000 + (tm.mon + 1) * 100 + tm.mday) << whole;
            } else {
                EXPECT_EQ(day, -1) << whole;
            }
        }
    }
}

// The journal-column key is the stored entry's: an entry not in the file comes first, and
// a stored entry whose pre-posting is gone stops the sort before any row moves.
// The sort by journal column keeps the pre-postings a journal list has just read, but only
// while nothing in the file can have changed since: after each kind of change it follows
// the file as denikSloupecByDenikId reads it.
TEST_F(ListLoadTest, KeptJournalColumnsGiveWayToEveryChangeOfTheFile) {
    for (int i = 1; i <= 4; ++i)
        addDenik(i, 10.0 * i);
    // These point an entry at the lowest-id pre-posting of the highest or the lowest journal
    // column.
    const char* const toHighest =
        "UPDATE denik SET predkontaceid=(SELECT min(id) FROM predkontace WHERE "
        "deniksloupecid=(SELECT max(deniksloupecid) FROM predkontace)) WHERE id=%d";
    const char* const toLowest =
        "UPDATE denik SET predkontaceid=(SELECT min(id) FROM predkontace WHERE "
        "deniksloupecid=(SELECT min(deniksloupecid) FROM predkontace)) WHERE id=%d";
    // Entry 1 gets the highest column and entry 4 the lowest, so in ascending order entry 1 ends
    // up last.
    exec({wxString::Format(toHighest, 1), wxString::Format(toLowest, 4)});
    openModel();

    auto ids = [](const kwDenikArray& rows) {
        std::vector<int> result;
        for (size_t i = 0; i < rows.GetCount(); ++i)
            result.push_back(rows[i].id());
        return result;
    };
    // The order of the rows by the file's own answer for each entry, then by id.
    auto fileOrder = [&](const kwDenikArray& rows) {
        std::vector<std::pair<int, int>> keyed;
        for (size_t i = 0; i < rows.GetCount(); ++i)
            keyed.emplace_back(model->denikSloupecByDenikId(rows[i].id()), rows[i].id());
        std::sort(keyed.begin(), keyed.end());
        std::vector<int> result;
        for (const auto& k : keyed)
            result.push_back(k.second);
        return result;
    };
    // Takes rows by value: each call sorts a copy, so rows keeps its loaded order and its kept
    // columns for the next call.
    auto sortedIds = [&](kwDenikArray rows) {
        model->sortDenik(rows, DbModel::DSORT_SLOUPEC, true);
        return ids(rows);
    };
    // Runs through the model's own connection, so the model can see that the file has changed.
    auto change = [&](const wxString& sql) { ASSERT_TRUE(model->tryExecuteUpdate(sql)); };

    // Unchanged: the entries need no reading, only the pre-postings' columns.
    kwDenikArray rows = model->denik();
    ASSERT_EQ(rows.GetCount(), 4u);
    // On unchanged data the sort starts one statement and reads no entries.
    EXPECT_EQ(statements([&] { sortedIds(rows); }), 1u);
    EXPECT_EQ(sortedIds(rows), fileOrder(rows));
    EXPECT_EQ(sortedIds(rows).back(), 1);

    {
        SCOPED_TRACE("an entry written");
        // The rows are loaded before the change, so the columns they keep are stale when the sort
        // runs.
        rows = model->denik();
        change(wxString::Format(toLowest, 1));
        EXPECT_EQ(sortedIds(rows), fileOrder(rows));
    }
    {
        SCOPED_TRACE("a pre-posting renumbered, its entries following it");
        rows = model->denik();
        change("UPDATE predkontace SET id=9000 WHERE id=(SELECT predkontaceid FROM denik WHERE "
               "id=2)");
        // Confirms that entry 2 followed the renumbered pre-posting, so the file's answer really
        // has changed.
        ASSERT_EQ(model->getDenik(2).predkontaceid(), 9000);
        EXPECT_EQ(sortedIds(rows), fileOrder(rows));
    }
    {
        SCOPED_TRACE("a change undone");
        // The rows are read inside the savepoint and the change is then rolled back, so the kept
        // columns describe a state the file no longer has.
        change("SAVEPOINT zkouska");
        change(wxString::Format(toHighest, 3));
        rows = model->denik();
        change("ROLLBACK TO zkouska");
        change("RELEASE zkouska");
        EXPECT_EQ(sortedIds(rows), fileOrder(rows));
    }
    {
        SCOPED_TRACE("the file changed by another program while the firm was closed");
        rows = model->denik();
        model->closeDatabase();
        // Written past the model while it is closed, so the model cannot have seen this change
        // itself.
        rawExec({"UPDATE denik SET predkontaceid=(SELECT min(id) FROM predkontace WHERE "
                 "deniksloupecid=(SELECT max(deniksloupecid) FROM predkontace)) WHERE id=4"});
        openModel();
        EXPECT_EQ(sortedIds(rows), fileOrder(rows));
    }
    {
        SCOPED_TRACE("every entry deleted at once");
        rows = model->denik();
        change("DELETE FROM denik");
        EXPECT_EQ(sortedIds(rows), fileOrder(rows));
        // With no entry left stored, the expected result is plain id order.
        EXPECT_EQ(sortedIds(rows), (std::vector<int>{1, 2, 3, 4}));
    }
}

TEST_F(ListLoadTest, JournalColumnSortTakesTheStoredEntries) {
    addDenik(1, 10.0);
    addDenik(2, 20.0);
    addDenik(3, 30.0);
    exec({"UPDATE denik SET predkontaceid=(SELECT min(id) FROM predkontace WHERE "
          "deniksloupecid=(SELECT max(deniksloupecid) FROM predkontace)) WHERE id=1",
          "UPDATE denik SET predkontaceid=(SELECT min(id) FROM predkontace WHERE "
          "deniksloupecid=(SELECT min(deniksloupecid) FROM predkontace)) WHERE id=3"});
    openModel();
    kwDenikArray rows = model->denik();
    ASSERT_EQ(rows.GetCount(), 3u);
    // A copy with id 99, which is not in the file, must sort first. Entry 1, with the highest
    // column, must sort last.
    Denik neulozeny = rows[0];
    neulozeny.setId(99);
    rows.Add(neulozeny);

    model->sortDenik(rows, DbModel::DSORT_SLOUPEC, true);
    std::vector<int> ids;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        ids.push_back(rows[i].id());
    ASSERT_EQ(ids.front(), 99);
    EXPECT_EQ(ids.back(), 1);
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_LE(model->denikSloupecByDenikId(ids[i - 1]), model->denikSloupecByDenikId(ids[i]));

    // Foreign keys are switched off so that entry 2 can point at pre-posting 9999, which does not
    // exist.
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE denik SET predkontaceid=9999 WHERE id=2"));
    // The first element's address is kept, to show after the throw that the array was neither
    // moved nor reordered.
    const Denik* first = &rows[0];
    EXPECT_ANY_THROW(model->sortDenik(rows, DbModel::DSORT_SLOUPEC, false));
    EXPECT_EQ(&rows[0], first);
    EXPECT_EQ(rows[0].id(), 99);
}
