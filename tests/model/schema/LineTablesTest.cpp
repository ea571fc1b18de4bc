// The document-line and payment tables: their definitions, and their checks
// on files damaged the way old or broken installations leave them; the lines'
// VAT, the documents' totals and the payments against their journal entries.
#include "model/schema/DocumentFixture.h"

#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

#include <vector>

namespace {

const wxString POLOZKY = wxS("Položky faktur, závazků a pohledávek\n");
const wxString UHRADY = wxS("Úhrady faktur, závazků a pohledávek\n");

const char* const FAPOLOZKA_KEYS = "fakturaid|faktura|id|CASCADE|CASCADE;"
                                   "sazbaid|dphsazba|id|CASCADE|CASCADE;"
                                   "zasobaid|zasoba|id|CASCADE|SET NULL;"
                                   "zavpohid|zavpoh|id|CASCADE|CASCADE";
const char* const UHRADA_KEYS = "denikid|denik|id|CASCADE|CASCADE;"
                                "fakturaid|faktura|id|CASCADE|CASCADE;"
                                "obdobirok|obdobi|rok|CASCADE|CASCADE;"
                                "zavpohid|zavpoh|id|CASCADE|CASCADE";

} // namespace

class LineTablesTest : public DocumentFixture {
protected:
    wxString keys(const wxString& table) {
        return rawRows("SELECT \"from\"||'|'||\"table\"||'|'||\"to\"||'|'||on_update||'|'||"
                       "on_delete AS k FROM pragma_foreign_key_list('" +
                       table + "') ORDER BY k");
    }

    double rawDouble(const wxString& sql) { return wxAtof(rawRows(sql)); }

    // A line that points at a missing invoice: deleting it is a repair, so
    // the open also recomputes every line.
    void addOrphanLine() { addLine(999, "777", "NULL", 1, 1); }

    // An invoice FV0001 of 1000.00, a liability ZA0001 of 500.00 and a
    // receivable PO0001 of 300.00.
    void addDocumentsToPay() {
        addFaktura(1, "FV0001", {{"celkem", "1000"}});
        addZavPoh(1, "ZA0001", true, {{"celkem", "500"}});
        addZavPoh(2, "PO0001", false, {{"celkem", "300"}});
    }

    // Two invoices and a liability whose totals are the sums of their lines.
    void addSoundDocumentsWithLines() {
        addFaktura(1, "FV0001", {{"celkem", "242"}});
        addFaktura(2, "FV0002", {{"celkem", "121"}});
        addZavPoh(1, "ZA0001", true, {{"celkem", "100"}});
        addLine(1, "1", "NULL", 2, 121, {{"dph", "42"}});
        addLine(2, "2", "NULL", 1, 121, {{"dph", "21"}});
        addLine(3, "NULL", "1", 1, 100, {{"sazbaid", "0"}});
    }
};

TEST_F(LineTablesTest, NewDatabaseHoldsTheTablesAsDefined) {
    EXPECT_EQ(keys("fapolozka"), FAPOLOZKA_KEYS);
    EXPECT_EQ(keys("uhrada"), UHRADA_KEYS);
    EXPECT_EQ(rawRows("SELECT name FROM pragma_table_info('fapolozka')"),
              "id;popis;mj;pocet;cenamj;sazbaid;dph;celkem;bezdph;fakturaid;zavpohid;zasobaid;"
              "zaokrouhleni");
    EXPECT_EQ(rawRows("SELECT name,\"notnull\" FROM pragma_table_info('uhrada')"),
              "id|0;castka|0;denikid|1;fakturaid|0;zavpohid|0;obdobirok|1");
}

// Sound lines and payments pass every open untouched and unreported.
TEST_F(LineTablesTest, SoundLinesAndPaymentsOpenUntouched) {
    addFaktura(1, "FV0001", {{"celkem", "242"}});
    addZavPoh(1, "ZA0001", true, {{"celkem", "100"}});
    addLine(1, "1", "NULL", 2, 121, {{"dph", "42"}});
    addLine(2, "NULL", "1", 1, 100, {{"sazbaid", "0"}});
    addDenik(1, 242);
    addDenik(2, 60);
    addUhrada(1, 242, 1, "1", "NULL");
    addUhrada(2, 60, 2, "NULL", "1");
    const wxString query = "SELECT * FROM fapolozka ORDER BY id";
    const wxString before = rawRows(query) + "#" + rawRows("SELECT * FROM uhrada ORDER BY id") +
                            "#" + rawRows("SELECT * FROM denik ORDER BY id");
    EXPECT_EQ(open(), report(""));
    EXPECT_EQ(rawRows(query) + "#" + rawRows("SELECT * FROM uhrada ORDER BY id") + "#" +
                  rawRows("SELECT * FROM denik ORDER BY id"),
              before);
}

// The checks of lines and payments on a sound file only read: with the file closed to
// writes, no statement of theirs fails. The same checks after one kind of damage do try
// to write, and their failed repair is logged, so that a write is seen.
TEST_F(LineTablesTest, SoundFileRunsNoRepairStatement) {
    struct Case {
        const char* what;
        std::vector<wxString> damage; // run on the open file
        bool writes;
    };
    const Case cases[] = {
        {"sound", {}, false},
        {"invoice total off", {"UPDATE faktura SET celkem=1 WHERE id=1"}, true},
        {"liability total off", {"UPDATE zavpoh SET celkem=1 WHERE id=1"}, true},
        {"line of no invoice", {"UPDATE fapolozka SET fakturaid=77 WHERE id=1"}, true},
        {"line of a missing rate", {"UPDATE fapolozka SET sazbaid=999 WHERE id=2"}, true},
        // Overpaid documents and payments that do not fit are named, never changed.
        {"invoice overpaid",
         {"UPDATE uhrada SET castka=500 WHERE id=2", "UPDATE denik SET castkacizi=500 WHERE id=2"},
         false},
        {"payment of no invoice", {"UPDATE uhrada SET fakturaid=77 WHERE id=1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec({"DELETE FROM fapolozka", "DELETE FROM uhrada", "DELETE FROM denik",
              "DELETE FROM faktura", "DELETE FROM zavpoh"});
        addSoundDocumentsWithLines();
        addDenik(1, 242);
        addDenik(2, 121);
        addDenik(3, 60);
        addUhrada(1, 242, 1, "1", "NULL");
        addUhrada(2, 121, 2, "2", "NULL");
        addUhrada(3, 60, 3, "NULL", "1");
        ASSERT_EQ(open(), report(""));

        ASSERT_TRUE(model->openDatabase());
        ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
        for (const wxString& damage : c.damage)
            ASSERT_TRUE(model->tryExecuteUpdate(damage));
        ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA query_only=ON"));
        TestLog::clear();
        model->checkTableFapolozka();
        model->checkTableUhrada();
        const bool wrote = !TestLog::messages().empty();
        ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA query_only=OFF"));
        model->closeDatabase();
        EXPECT_EQ(wrote, c.writes) << TestLog::joined();
    }
}

// Each kind of damage alone is found by the one read of the lines and repaired as before.
TEST_F(LineTablesTest, EachRepairOfLinesIsFoundAlone) {
    struct Case {
        const char* what;
        std::vector<wxString> damage;
        const char* query;
        const char* after;
        bool reported;
    };
    const Case cases[] = {
        {"missing rate",
         {"UPDATE fapolozka SET sazbaid=999 WHERE id=2"},
         "SELECT id,sazbaid FROM fapolozka ORDER BY id",
         "1|35;2|0;3|0",
         true},
        {"line of no invoice",
         {"UPDATE fapolozka SET fakturaid=77 WHERE id=2"},
         "SELECT id FROM fapolozka ORDER BY id",
         "1;3",
         true},
        {"line of no liability",
         {"UPDATE fapolozka SET zavpohid=88 WHERE id=3"},
         "SELECT id FROM fapolozka ORDER BY id",
         "1;2",
         true},
        {"missing stock item",
         {"UPDATE fapolozka SET zasobaid=5 WHERE id=1"},
         "SELECT id,zasobaid FROM fapolozka ORDER BY id",
         "1|NULL;2|NULL;3|NULL",
         false},
        {"invoice total off",
         {"UPDATE faktura SET celkem=7 WHERE id=2"},
         "SELECT id,celkem FROM faktura ORDER BY id",
         "1|242.0;2|121.0",
         false},
        {"liability total off",
         {"UPDATE zavpoh SET celkem=NULL"},
         "SELECT id,celkem FROM zavpoh ORDER BY id",
         "1|100.0",
         false},
        {"invoice total off by less than the tolerance",
         {"UPDATE faktura SET celkem=121.000000001 WHERE id=2"},
         "SELECT id,celkem FROM faktura ORDER BY id",
         "1|242.0;2|121.000000001",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec({"DELETE FROM fapolozka", "DELETE FROM faktura", "DELETE FROM zavpoh"});
        addSoundDocumentsWithLines();
        ASSERT_EQ(open(), report(""));
        exec(c.damage);
        EXPECT_EQ(open(), report(c.reported ? POLOZKY : wxString()));
        EXPECT_EQ(rawRows(c.query), c.after);
    }
}

// Documents keep their totals when the line table comes back empty: a
// document without lines is never re-summed. Lines without ids cannot be
// kept apart: their file is refused as it is.
TEST_F(LineTablesTest, NewOrEmptiedLineTableLeavesDocumentTotals) {
    for (bool dropped : {true, false}) {
        SCOPED_TRACE(dropped ? "dropped" : "without id");
        exec({"DELETE FROM faktura", "DELETE FROM zavpoh"});
        addFaktura(1, "FV0001", {{"celkem", "1000"}});
        addZavPoh(1, "ZA0001", true, {{"celkem", "250.5"}});
        if (dropped) {
            exec({"DROP TABLE fapolozka"});
        } else {
            recreateWithout(sqlite_tb_fapolozka, "id", true);
            addLine(0, "1", "NULL", 1, 5);
            const std::string before = readFileBytes(dbPath());
            EXPECT_FALSE(model->openDatabase());
            EXPECT_TRUE(readFileBytes(dbPath()) == before);
            exec({"DROP TABLE fapolozka"});
        }
        EXPECT_EQ(open(), report(POLOZKY));
        EXPECT_EQ(keys("fapolozka"), FAPOLOZKA_KEYS);
        EXPECT_EQ(rawInt("SELECT count(*) FROM fapolozka"), 0);
        EXPECT_EQ(rawRows("SELECT celkem FROM faktura"), "1000.0");
        EXPECT_EQ(rawRows("SELECT celkem FROM zavpoh"), "250.5");
    }
}

// The VAT of a line computed from quantity, unit price, rate and document:
// a price including VAT gave its VAT through a coefficient rounded to four
// places until 31 March 2019 and exactly from 1 April 2019.
TEST_F(LineTablesTest, RepairingOpenRecomputesEveryLine) {
    struct Case {
        const char* what;
        const char* fakturaid;
        const char* zavpohid;
        double pocet;
        double cenamj;
        DocumentFixture::Values set;
        double dph;
        double celkem;
    };
    // Invoice 1 issued on 1 April 2019, 2 issued on 31 March 2019, 3 received
    // with its tax duty on 31 March 2019, 4 of a non-payer, 5 without a
    // readable VAT date; liability 1 with its tax duty on 1 March 2019,
    // receivable 2 of a non-payer.
    addFaktura(1, "FV0001", {{"duzp", "'2019-04-01'"}, {"dppd", "'2019-03-31'"}});
    addFaktura(2, "FV0002", {{"duzp", "'2019-03-31'"}, {"dppd", "'2019-04-01'"}});
    addFaktura(3, "FP0001", {{"vydana", "0"}, {"duzp", "'2019-04-01'"}, {"dppd", "'2019-03-31'"}});
    addFaktura(4, "FV0003", {{"platce", "0"}, {"duzp", "'2019-03-01'"}});
    addFaktura(5, "FV0004", {{"duzp", "'bez data'"}});
    addZavPoh(1, "ZA0001", true, {{"duzp", "'2019-04-01'"}, {"dppd", "'2019-03-01'"}});
    addZavPoh(2, "PO0001", false, {{"platce", "0"}});
    const Case cases[] = {
        {"21 % included, after the change", "1", "NULL", 2, 121, {}, 42.0, 242.0},
        {"21 % included, on the last day before", "2", "NULL", 2, 121, {}, 42.0112, 242.0},
        {"received invoice: dppd decides", "3", "NULL", 2, 121, {}, 42.0112, 242.0},
        {"liability: dppd decides", "NULL", "1", 2, 121, {}, 42.0112, 242.0},
        {"21 % on top", "1", "NULL", 2, 100, {{"bezdph", "1"}}, 42.0, 242.0},
        {"21 % on top, before the change", "2", "NULL", 2, 100, {{"bezdph", "1"}}, 42.0, 242.0},
        {"15 % included, before", "2", "NULL", 1, 115, {{"sazbaid", "34"}}, 14.996, 115.0},
        {"10 % included, before", "2", "NULL", 1, 110, {{"sazbaid", "33"}}, 9.999, 110.0},
        {"10 % included, after", "1", "NULL", 1, 110, {{"sazbaid", "33"}}, 10.0, 110.0},
        {"non-payer", "4", "NULL", 2, 100, {{"bezdph", "1"}}, 0.0, 200.0},
        {"unreadable VAT date: today's rule", "5", "NULL", 2, 121, {}, 42.0, 242.0},
        {"both documents: the receivable decides", "1", "2", 2, 121, {}, 0.0, 242.0},
        {"no document: a non-payer's line", "NULL", "NULL", 2, 100, {{"bezdph", "1"}}, 0.0, 200.0},
        {"0 % rate", "1", "NULL", 3, 10, {{"sazbaid", "0"}}, 0.0, 30.0},
    };
    int id = 0;
    for (const Case& c : cases) {
        DocumentFixture::Values set = c.set;
        set.push_back({"dph", "1"});
        set.push_back({"celkem", "1"});
        addLine(++id, c.fakturaid, c.zavpohid, c.pocet, c.cenamj, set);
    }
    addOrphanLine();
    EXPECT_EQ(open(), report(POLOZKY));
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString where = wxString::Format(" FROM fapolozka WHERE id=%d", ++id);
        EXPECT_NEAR(rawDouble("SELECT dph" + where), c.dph, 1e-9);
        EXPECT_NEAR(rawDouble("SELECT celkem" + where), c.celkem, 1e-9);
        EXPECT_NEAR(rawDouble("SELECT pocet" + where), c.pocet, 1e-12);
        EXPECT_NEAR(rawDouble("SELECT cenamj" + where), c.cenamj, 1e-12);
    }
}

// Lines are recomputed only on an open that repaired the line table, and then
// only those whose total is off; the documents' totals follow the lines at
// every open.
TEST_F(LineTablesTest, LinesAreRecomputedOnlyWhenTheTableWasRepaired) {
    addFaktura(1, "FV0001", {{"celkem", "0"}});
    addLine(1, "1", "NULL", 2, 121, {{"dph", "5"}, {"celkem", "242"}});
    addLine(2, "1", "NULL", 2, 121, {{"dph", "5"}, {"celkem", "100"}});

    EXPECT_EQ(open(), report(""));
    EXPECT_EQ(rawRows("SELECT id,dph,celkem FROM fapolozka ORDER BY id"),
              "1|5.0|242.0;2|5.0|100.0");
    EXPECT_EQ(rawRows("SELECT celkem FROM faktura"), "342.0");

    addOrphanLine();
    EXPECT_EQ(open(), report(POLOZKY));
    // The first line's total was right, so its VAT stays as stored.
    EXPECT_EQ(rawRows("SELECT id,dph,celkem FROM fapolozka ORDER BY id"),
              "1|5.0|242.0;2|42.0|242.0");
    EXPECT_EQ(rawRows("SELECT celkem FROM faktura"), "484.0");
}

TEST_F(LineTablesTest, DocumentTotalsFollowTheirLinesUnreported) {
    addFaktura(1, "FV0001", {{"celkem", "240"}});
    addFaktura(2, "FV0002", {{"celkem", "500"}});
    addFaktura(3, "FV0003", {{"celkem", "242.000000001"}});
    addFaktura(4, "FV0004", {{"celkem", "NULL"}});
    addZavPoh(1, "ZA0001", true, {{"celkem", "0"}});
    addZavPoh(2, "PO0001", false, {{"celkem", "77"}});
    addLine(1, "1", "NULL", 2, 121);
    addLine(2, "3", "NULL", 2, 121);
    addLine(3, "NULL", "1", 1, 100);
    addLine(4, "NULL", "1", 1, 50.25);
    addLine(5, "4", "NULL", 1, 10, {{"celkem", "NULL"}});
    addLine(6, "4", "NULL", 1, 10);
    EXPECT_EQ(open(), report(""));
    // Invoice 2 has no lines; invoice 3 differs from its lines by less than
    // the tolerance and is not rewritten.
    EXPECT_EQ(rawRows("SELECT id,celkem FROM faktura ORDER BY id"),
              "1|242.0;2|500.0;3|242.000000001;4|10.0");
    EXPECT_EQ(rawRows("SELECT id,celkem FROM zavpoh ORDER BY id"), "1|150.25;2|77.0");
}

// References that point nowhere: lines of missing documents are deleted,
// a missing rate becomes the 0 % rate, a missing stock item is cleared.
TEST_F(LineTablesTest, LinesThatPointNowhereAreRepaired) {
    addFaktura(1, "FV0001");
    addZavPoh(1, "ZA0001", true);
    exec({"INSERT INTO sklad (id,nazev,ocenovani) VALUES (1,'Sklad',0)",
          wxS("INSERT INTO zasoba (id,nazev,ocenovani,skladid) VALUES (3,'Šroub',0,1)")});
    addLine(1, "1", "NULL", 1, 10, {{"zasobaid", "3"}});
    addLine(2, "77", "NULL", 1, 10);
    addLine(3, "NULL", "88", 1, 10);
    addLine(4, "NULL", "NULL", 1, 10);
    addLine(5, "0", "0", 1, 10);
    addLine(6, "NULL", "1", 1, 10, {{"zasobaid", "5"}});
    addLine(7, "1", "NULL", 1, 10, {{"sazbaid", "999"}, {"zasobaid", "0"}});
    EXPECT_EQ(open(), report(POLOZKY));
    EXPECT_EQ(rawRows("SELECT id,sazbaid,zasobaid FROM fapolozka ORDER BY id"),
              "1|35|3;4|35|NULL;5|35|NULL;6|35|NULL;7|0|0");
}

TEST_F(LineTablesTest, MissingStockItemAloneIsNotReported) {
    addFaktura(1, "FV0001", {{"celkem", "10"}});
    addLine(1, "1", "NULL", 1, 10, {{"zasobaid", "5"}});
    EXPECT_EQ(open(), report(""));
    EXPECT_EQ(rawRows("SELECT zasobaid FROM fapolozka"), "NULL");
}

// An older line table gains each missing column; a column with a foreign
// key makes the table be rebuilt with its keys. Lines keep their ids.
TEST_F(LineTablesTest, OlderLineTableGainsEachMissingColumn) {
    struct Case {
        const char* column;
        const char* valueAfter; // SQL condition true for every line
        bool rebuilt;
    };
    const Case cases[] = {
        {"popis", "popis IS NULL", false},
        {"mj", "mj IS NULL", false},
        {"pocet", "pocet=0 AND celkem=0", false},
        {"cenamj", "cenamj=0 AND celkem=0", false},
        {"dph", "dph=0 AND celkem=242", false},
        {"bezdph", "bezdph=0", false},
        {"sazbaid", "sazbaid=0", true},
        {"fakturaid", "fakturaid IS NULL", true},
        {"zavpohid", "zavpohid IS NULL", true},
        {"zasobaid", "zasobaid IS NULL", true},
        {"zaokrouhleni", "zaokrouhleni=0", false},
    };
    addFaktura(1, "FV0001", {{"celkem", "484"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        recreateWithout(sqlite_tb_fapolozka, c.column, true);
        addLine(4, "1", "NULL", 2, 121, {{"dph", "42"}});
        addLine(9, "1", "NULL", 2, 121, {{"dph", "42"}});
        EXPECT_EQ(open(), c.rebuilt ? reportAfterCopy(POLOZKY) : report(POLOZKY));
        EXPECT_EQ(rawRows("SELECT id FROM fapolozka ORDER BY id"), "4;9");
        EXPECT_EQ(rawInt(wxString("SELECT count(*) FROM fapolozka WHERE ") + c.valueAfter), 2);
        const wxString names = rawRows("SELECT name FROM pragma_table_info('fapolozka')");
        if (c.rebuilt) {
            EXPECT_EQ(names, "id;popis;mj;pocet;cenamj;sazbaid;dph;celkem;bezdph;fakturaid;"
                             "zavpohid;zasobaid;zaokrouhleni");
        } else {
            EXPECT_EQ(names.AfterLast(';'), c.column);
        }
        EXPECT_EQ(keys("fapolozka"), FAPOLOZKA_KEYS);
    }
}

// A line table that gains its total keeps quantities, prices and VAT: each
// line's total (and VAT) is computed from them, and the documents are summed
// from those totals instead of being zeroed.
TEST_F(LineTablesTest, LinesGainingTheirTotalHaveItComputed) {
    addFaktura(1, "FV0001", {{"celkem", "484"}});
    addFaktura(2, "FV0002", {{"platce", "0"}, {"celkem", "200"}});
    addZavPoh(1, "ZA0001", true, {{"celkem", "121"}});
    recreateWithout(sqlite_tb_fapolozka, "celkem", true);
    addLine(1, "1", "NULL", 2, 121, {{"dph", "42"}});
    addLine(2, "1", "NULL", 2, 100, {{"bezdph", "1"}, {"dph", "0"}});
    addLine(3, "2", "NULL", 2, 100, {{"bezdph", "1"}});
    addLine(4, "NULL", "1", 1, 121, {{"dph", "21"}});
    EXPECT_EQ(open(), report(POLOZKY));
    EXPECT_EQ(rawRows("SELECT id,pocet,cenamj,round(dph,6),celkem FROM fapolozka ORDER BY id"),
              "1|2.0|121.0|42.0|242.0;2|2.0|100.0|42.0|242.0;3|2.0|100.0|0.0|200.0;"
              "4|1.0|121.0|21.0|121.0");
    EXPECT_EQ(rawRows("SELECT id,celkem FROM faktura ORDER BY id"), "1|484.0;2|200.0");
    EXPECT_EQ(rawRows("SELECT celkem FROM zavpoh"), "121.0");
}

// A line table without its foreign keys is rebuilt with every line, id and
// value.
TEST_F(LineTablesTest, RebuildForKeysKeepsEveryLine) {
    addFaktura(1, "FV0001", {{"celkem", "342.5"}});
    addZavPoh(2, "ZA0002", true, {{"celkem", "10"}});
    exec({"INSERT INTO sklad (id,nazev,ocenovani) VALUES (1,'Sklad',0)",
          wxS("INSERT INTO zasoba (id,nazev,ocenovani,skladid) VALUES (3,'Šroub',0,1)")});
    recreateWithout(sqlite_tb_fapolozka, "", false);
    addLine(5, "1", "NULL", 2, 121, {{"dph", "42"}, {"popis", "'O''Brien: oprava'"}});
    addLine(11, "1", "NULL", 1, 100.5, {{"sazbaid", "0"}, {"zasobaid", "3"}, {"mj", "'ks'"}});
    addLine(12, "1", "NULL", 1, 0, {{"sazbaid", "0"}, {"zaokrouhleni", "1"}});
    addLine(20, "NULL", "2", 1, 10, {{"sazbaid", "0"}});
    const wxString before = rawRows("SELECT * FROM fapolozka ORDER BY id");
    EXPECT_EQ(open(), reportAfterCopy(POLOZKY));
    EXPECT_EQ(keys("fapolozka"), FAPOLOZKA_KEYS);
    EXPECT_EQ(rawRows("SELECT * FROM fapolozka ORDER BY id"), before);
    EXPECT_EQ(open(), report(""));
}

TEST_F(LineTablesTest, MissingPaymentTableIsCreated) {
    exec({"DROP TABLE uhrada"});
    EXPECT_EQ(open(), report(UHRADY));
    EXPECT_EQ(keys("uhrada"), UHRADA_KEYS);
}

// A payment table that gains its amount takes it from the journal entries.
TEST_F(LineTablesTest, PaymentsGainingTheirAmountTakeItFromTheJournal) {
    addDocumentsToPay();
    recreateWithout(sqlite_tb_uhrada, "castka", true);
    addDenik(1, 250.5);
    addDenik(2, 120);
    addUhrada(1, 0, 1, "1", "NULL");
    addUhrada(2, 0, 2, "NULL", "1");
    EXPECT_EQ(open(), report(UHRADY));
    EXPECT_EQ(rawRows("SELECT id,castka FROM uhrada ORDER BY id"), "1|250.5;2|120.0");
    EXPECT_EQ(rawRows("SELECT name FROM pragma_table_info('uhrada') ORDER BY cid DESC LIMIT 1"),
              "castka");
}

// Payments are cash and bank records: a payment table that lacks a column
// keeps its rows and gains the column, with the year of the journal entry
// for a missing year.
TEST_F(LineTablesTest, OlderPaymentTableKeepsItsPayments) {
    struct Case {
        const char* column;
        const char* rows; // id, castka, denikid, fakturaid, zavpohid, obdobirok
    };
    const Case cases[] = {
        {"obdobirok", "1|1000.0|1|1|NULL|2025;2|60.0|2|NULL|1|2026"},
        {"fakturaid", "1|1000.0|1|NULL|NULL|2026;2|60.0|2|NULL|1|2026"},
        {"zavpohid", "1|1000.0|1|1|NULL|2026;2|60.0|2|NULL|NULL|2026"},
        {"id", "1|1000.0|1|1|NULL|2026;2|60.0|2|NULL|1|2026"},
    };
    addDocumentsToPay();
    exec({"INSERT INTO obdobi (rok,current) VALUES (2025,0)"});
    addDenik(1, 1000);
    addDenik(2, 60);
    exec({"UPDATE denik SET obdobirok=2025 WHERE id=1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        recreateWithout(sqlite_tb_uhrada, c.column, true);
        addUhrada(1, 1000, 1, "1", "NULL", {{"obdobirok", "2026"}});
        addUhrada(2, 60, 2, "NULL", "1");
        EXPECT_EQ(open(), reportAfterCopy(UHRADY));
        EXPECT_EQ(rawRows("SELECT * FROM uhrada ORDER BY id"), c.rows);
        EXPECT_EQ(keys("uhrada"), UHRADA_KEYS);
        EXPECT_EQ(rawInt("SELECT count(*) FROM denik"), 2);
    }
}

// Which journal entry records a payment cannot be restored: a table with
// payments that lacks denikid stays as it is and is reported; an empty one
// is simply re-created.
TEST_F(LineTablesTest, PaymentTableWithoutJournalLinkIsLeftAlone) {
    addDocumentsToPay();
    recreateWithout(sqlite_tb_uhrada, "denikid", true);
    addUhrada(1, 1000, 1, "1", "NULL");
    const wxString note =
        wxS("Úhrady faktur, závazků a pohledávek nemají vazbu na peněžní deník; tabulka zůstala "
            "beze změny\n");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(open(), report(UHRADY + note));
        EXPECT_EQ(rawRows("SELECT * FROM uhrada"), "1|1000.0|1|NULL|2026");
    }
    exec({"DELETE FROM uhrada"});
    EXPECT_EQ(open(), report(UHRADY));
    EXPECT_EQ(keys("uhrada"), UHRADA_KEYS);
}

// The rebuild repairs a missing year from the journal entry; a payment
// without its journal entry has no value to take, so the rebuild is refused
// and the table keeps every payment until the user settles it.
TEST_F(LineTablesTest, RebuildForKeysKeepsEveryPayment) {
    addDocumentsToPay();
    recreateWithout(sqlite_tb_uhrada, "", false, false);
    addDenik(1, 600);
    addDenik(2, 60);
    exec({"INSERT INTO obdobi (rok,current) VALUES (2025,0)",
          "UPDATE denik SET obdobirok=2025 WHERE id=2"});
    addUhrada(3, 600, 1, "1", "NULL");
    addUhrada(8, 60, 2, "NULL", "1", {{"obdobirok", "NULL"}});
    addUhrada(9, 60, 2, "NULL", "1", {{"obdobirok", "NULL"}, {"denikid", "NULL"}});
    const wxString notes = wxS("Úhrada č. 9 dokladu ZA0001: chybí její zápis v peněžním deníku\n"
                               "Úhrada č. 8 dokladu ZA0001: chybí účetní období\n"
                               "Úhrada č. 9 dokladu ZA0001: chybí účetní období\n");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(open(), report(UHRADY + notes));
        EXPECT_EQ(rawRows("SELECT * FROM uhrada ORDER BY id"),
                  "3|600.0|1|1|NULL|2026;8|60.0|2|NULL|1|NULL;9|60.0|NULL|NULL|1|NULL");
        EXPECT_EQ(keys("uhrada"), "");
    }

    exec({"UPDATE uhrada SET denikid=2 WHERE id=9"});
    EXPECT_EQ(open(), reportAfterCopy(UHRADY));
    EXPECT_EQ(rawRows("SELECT * FROM uhrada ORDER BY id"),
              "3|600.0|1|1|NULL|2026;8|60.0|2|NULL|1|2025;9|60.0|2|NULL|1|2025");
    EXPECT_EQ(keys("uhrada"), UHRADA_KEYS);
}

// Payments that do not fit their journal entry or their document are named
// for the user; no payment and no journal entry is deleted at open.
TEST_F(LineTablesTest, PaymentsThatDoNotFitAreReportedNotDeleted) {
    struct Payment {
        int id;
        double castka;
        int denikid;
        const char* fakturaid;
        const char* zavpohid;
        int obdobirok;
    };
    struct Case {
        const char* what;
        std::vector<Payment> payments;
        std::vector<std::pair<int, double>> entries; // denik id, castkacizi
        const char* notes;
    };
    const Case cases[] = {
        {"journal entry gone",
         {{1, 100, 50, "1", "NULL", 2026}},
         {},
         "Úhrada č. 1 dokladu FV0001: chybí její zápis v peněžním deníku\n"},
        {"amount differs from the journal entry",
         {{1, 100, 1, "1", "NULL", 2026}},
         {{1, 90}},
         "Úhrada č. 1 dokladu FV0001: částka se liší od zápisu v peněžním deníku\n"},
        {"invoice paid twice over",
         {{1, 600, 1, "1", "NULL", 2026}, {2, 600, 2, "1", "NULL", 2026}},
         {{1, 600}, {2, 600}},
         "Faktura FV0001: úhrady převyšují částku dokladu\n"},
        {"invoice paid exactly",
         {{1, 600, 1, "1", "NULL", 2026}, {2, 400, 2, "1", "NULL", 2026}},
         {{1, 600}, {2, 400}},
         ""},
        {"invoice paid beyond by less than the tolerance",
         {{1, 1000.000000001, 1, "1", "NULL", 2026}},
         {{1, 1000.000000001}},
         ""},
        {"liability overpaid",
         {{1, 300, 1, "NULL", "1", 2026}, {2, 300, 2, "NULL", "1", 2026}},
         {{1, 300}, {2, 300}},
         "Závazek ZA0001: úhrady převyšují částku dokladu\n"},
        {"receivable overpaid",
         {{1, 300.01, 1, "NULL", "2", 2026}},
         {{1, 300.01}},
         "Pohledávka PO0001: úhrady převyšují částku dokladu\n"},
        {"invoice gone",
         {{1, 100, 1, "77", "NULL", 2026}},
         {{1, 100}},
         "Úhrada č. 1: hrazená faktura neexistuje\n"},
        {"receivable or liability gone",
         {{1, 100, 1, "NULL", "88", 2026}},
         {{1, 100}},
         "Úhrada č. 1: hrazený závazek či pohledávka neexistuje\n"},
        {"period gone",
         {{1, 100, 1, "1", "NULL", 2019}},
         {{1, 100}},
         "Úhrada č. 1 dokladu FV0001: účetní období 2019 neexistuje\n"},
    };
    addDocumentsToPay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec({"DELETE FROM uhrada", "DELETE FROM denik"});
        for (const auto& entry : c.entries)
            addDenik(entry.first, entry.second);
        for (const Payment& p : c.payments)
            addUhrada(p.id, p.castka, p.denikid, p.fakturaid, p.zavpohid,
                      {{"obdobirok", wxString::Format("%d", p.obdobirok)}});
        const wxString before =
            rawRows("SELECT * FROM uhrada ORDER BY id") + "#" + rawRows("SELECT * FROM denik");
        const wxString notes = wxString::FromUTF8(c.notes);
        EXPECT_EQ(open(), report(notes.IsEmpty() ? notes : UHRADY + notes));
        EXPECT_EQ(rawRows("SELECT * FROM uhrada ORDER BY id") + "#" +
                      rawRows("SELECT * FROM denik"),
                  before);
    }
}

// The payments are judged against the documents' totals as the line check left them:
// a total the lines raised is no longer overpaid, one they lowered is; whether the
// document check found the document sound or repaired it.
TEST_F(LineTablesTest, PaymentsAreJudgedAgainstTotalsTheLinesGave) {
    struct Case {
        const char* what;
        const char* stored; // the document's total before the open
        double line;        // its only line's total
        DocumentFixture::Values set;
        const char* notes;
    };
    const wxString faktury = wxS("Faktury\n");
    const Case cases[] = {
        {"lines raise a sound invoice's total", "100", 300, {}, ""},
        {"lines lower a sound invoice's total",
         "300",
         100,
         {},
         "Faktura FV0001: úhrady převyšují částku dokladu\n"},
        {"lines raise a repaired invoice's total", "100", 300, {{"kurz", "0"}}, ""},
        {"lines lower a repaired invoice's total",
         "300",
         100,
         {{"kurz", "0"}},
         "Faktura FV0001: úhrady převyšují částku dokladu\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec({"DELETE FROM uhrada", "DELETE FROM denik", "DELETE FROM fapolozka",
              "DELETE FROM faktura"});
        DocumentFixture::Values set = c.set;
        set.push_back({"celkem", c.stored});
        addFaktura(1, "FV0001", set);
        addLine(1, "1", "NULL", 1, c.line);
        addDenik(1, 200);
        addUhrada(1, 200, 1, "1", "NULL");
        const wxString notes = wxString::FromUTF8(c.notes);
        const wxString repaired = c.set.empty() ? wxString() : faktury;
        EXPECT_EQ(open(), report(repaired + (notes.IsEmpty() ? notes : UHRADY + notes)));
        EXPECT_EQ(rawRows("SELECT celkem FROM faktura"), wxString::FromCDouble(c.line, 1));
    }
}

// A file whose journal was lost names the first payments one by one and
// counts the rest, so that the message stays readable.
TEST_F(LineTablesTest, ManyFindingsOfOneKindAreCounted) {
    addDocumentsToPay();
    for (int id = 1; id <= 25; ++id)
        addUhrada(id, 10, 100 + id, "1", "NULL");
    const std::vector<wxString> messages = open();
    ASSERT_EQ(messages.size(), 1u);
    wxString expected = REPORT_HEADER + UHRADY;
    for (int id = 1; id <= 20; ++id)
        expected += wxString::Format(
            wxS("Úhrada č. %d dokladu FV0001: chybí její zápis v peněžním deníku\n"), id);
    expected += wxS("… a dalších případů: 5\n");
    EXPECT_EQ(messages[0], expected);
    EXPECT_EQ(rawInt("SELECT count(*) FROM uhrada"), 25);
}

TEST_F(LineTablesTest, ChecksStayIdleForAnotherDataModel) {
    addDocumentsToPay();
    ASSERT_TRUE(model->openDatabase());
    for (const char* damage :
         {"PRAGMA foreign_keys=OFF", "INSERT INTO fapolozka (id,fakturaid) VALUES (1,77)",
          "INSERT INTO uhrada (id,castka,denikid,fakturaid,obdobirok) VALUES (1,10,50,1,2026)",
          "ALTER TABLE fapolozka DROP COLUMN mj", "UPDATE faktura SET celkem=1"})
        ASSERT_TRUE(model->tryExecuteUpdate(damage));

    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->checkTableFapolozka());
    EXPECT_TRUE(model->checkTableUhrada());
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_FALSE(model->hasTableColumn("fapolozka", "mj"));
    EXPECT_EQ(model->tableRows("fapolozka"), 1);

    EXPECT_FALSE(model->checkTableFapolozka());
    EXPECT_FALSE(model->checkTableUhrada());
    EXPECT_TRUE(model->hasTableColumn("fapolozka", "mj"));
    EXPECT_EQ(model->tableRows("fapolozka"), 0);
    EXPECT_EQ(model->tableRows("uhrada"), 1);
}
