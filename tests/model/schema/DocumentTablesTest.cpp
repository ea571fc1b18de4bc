// The invoice-type, payment-method, invoice and receivable/liability tables:
// their definitions and seed rows, and their checks run on files damaged the
// way old or broken installations leave them.
#include "model/schema/DocumentFixture.h"

#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

#include <algorithm>

namespace {

const wxString FAKTURY = wxS("Faktury\n");
const wxString ZAVPOH = wxS("Závazky a pohledávky\n");
const wxString FAUHRADA = wxS("Typy úhrad faktur, závazků a pohledávek\n");

const char* const FATYP_SEEDS = "1|Faktura;2|Zálohová faktura";
const char* const FAUHRADA_SEEDS = "1|Hotově|1;2|Převodem|0";

const std::vector<wxString> FAKTURA_KEYS = {
    "bankaid|banka|id|CASCADE|NO ACTION",
    "dphdruhid|dphdruh|id|CASCADE|NO ACTION",
    "menaid|mena|id|CASCADE|NO ACTION",
    "obdobirok|obdobi|rok|CASCADE|CASCADE",
    "pokladnaid|pokladna|id|CASCADE|NO ACTION",
    "predkontaceid|predkontace|id|CASCADE|NO ACTION",
    "protistranaid|kontakt|id|CASCADE|SET DEFAULT",
    "typid|fatyp|id|CASCADE|NO ACTION",
    "uhradaid|fauhrada|id|CASCADE|NO ACTION",
};

} // namespace

class DocumentTablesTest : public DocumentFixture {
protected:
    // The table's foreign-key texts, sorted.
    std::vector<wxString> keys(const wxString& table) {
        const wxString rows = rawRows("SELECT \"from\",\"table\",\"to\",on_update,on_delete "
                                      "FROM pragma_foreign_key_list('" +
                                      table + "')");
        std::vector<wxString> keys;
        for (const wxString& key : wxSplit(rows, ';'))
            keys.push_back(key);
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    wxString columnNames(const wxString& table) {
        return rawRows("SELECT name FROM pragma_table_info('" + table + "')");
    }

    // The column names of a definition, in its order.
    static wxString definedColumns(const char** definition) {
        wxString names;
        const wxString body = wxString::FromUTF8(definition[0]).AfterFirst('(');
        for (const wxString& part : wxSplit(body, ',')) {
            const wxString item = part.Strip(wxString::both);
            if (item.StartsWith("FOREIGN KEY")) break;
            names += (names.IsEmpty() ? "" : ";") + item.BeforeFirst(' ');
        }
        return names;
    }

    std::vector<wxString> zavpohKeys() {
        std::vector<wxString> expected = FAKTURA_KEYS;
        expected.erase(std::find(expected.begin(), expected.end(),
                                 wxString("typid|fatyp|id|CASCADE|NO ACTION")));
        return expected;
    }
};

TEST_F(DocumentTablesTest, NewDatabaseHoldsTheTablesAsDefined) {
    EXPECT_EQ(rawRows("SELECT id,typ FROM fatyp ORDER BY id"), wxString::FromUTF8(FATYP_SEEDS));
    EXPECT_EQ(rawRows("SELECT id,uhrada,pokladnou FROM fauhrada ORDER BY id"),
              wxString::FromUTF8(FAUHRADA_SEEDS));
    EXPECT_EQ(keys("faktura"), FAKTURA_KEYS);
    EXPECT_EQ(keys("zavpoh"), zavpohKeys());
    EXPECT_EQ(columnNames("zavpoh"),
              "id;protistranaid;popis;celkem;cislo;vs;uhradaid;pokladnaid;bankaid;menaid;"
              "predkontaceid;obdobirok;zavazek;platce;vystaveni;duzp;dppd;splatnost;dphdruhid;"
              "kurz;pausal");
    // Only an invoice must name a partner.
    EXPECT_EQ(rawRows("SELECT \"notnull\",dflt_value FROM pragma_table_info('faktura') "
                      "WHERE name='protistranaid'"),
              "1|0");
    EXPECT_EQ(rawRows("SELECT \"notnull\",dflt_value FROM pragma_table_info('zavpoh') "
                      "WHERE name='protistranaid'"),
              "0|0");
}

// Sound documents of both sides and both kinds of firm pass every open
// untouched and unreported.
TEST_F(DocumentTablesTest, SoundDocumentsOpenUntouched) {
    addFaktura(1, "FV0001", {{"kurz", "25.3"}, {"menaid", "2"}, {"pokladnaid", "1"}});
    addFaktura(2, "FP0001", {{"vydana", "0"}, {"protistranaid", "0"}, {"bankaid", "NULL"}});
    addFaktura(3, "FV0002", {{"platce", "0"}, {"dphdruhid", "81"}});
    addZavPoh(1, "ZA0001", true, {{"platce", "0"}, {"dphdruhid", "80"}});
    addZavPoh(2, "PO0001", false, {{"pausal", "60"}});
    const wxString before = rawRows("SELECT * FROM faktura ORDER BY id") + "#" +
                            rawRows("SELECT * FROM zavpoh ORDER BY id");
    EXPECT_EQ(open(), report(""));
    EXPECT_EQ(rawRows("SELECT * FROM faktura ORDER BY id") + "#" +
                  rawRows("SELECT * FROM zavpoh ORDER BY id"),
              before);
}

// The invoice types are the program's own list: any other state comes back
// to the two seed rows and no repair is reported; where rows were replaced,
// the user is told where the copy of the file made before is.
TEST_F(DocumentTablesTest, InvoiceTypesComeBackUnreported) {
    const struct {
        const char* damage;
        bool copied;
    } cases[] = {
        {"DELETE FROM fatyp WHERE id=2", true},
        {"INSERT INTO fatyp (id,typ) VALUES (3,'Dobropis')", true},
        {"DELETE FROM fatyp", false},
        {"ALTER TABLE fatyp DROP COLUMN typ", true},
        {"DROP TABLE fatyp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        exec({c.damage});
        EXPECT_EQ(open(), c.copied ? reportAfterCopy("") : report(""));
        EXPECT_EQ(rawRows("SELECT id,typ FROM fatyp ORDER BY id"), wxString::FromUTF8(FATYP_SEEDS));
    }
}

// Payment methods are the user's list: an empty or missing one gets the seed rows, one that
// lacks a column is made anew keeping its rows (the column is then empty), after a copy.
TEST_F(DocumentTablesTest, PaymentMethodsAreReseededOnlyWhenEmpty) {
    struct Case {
        const char* damage;
        const char* rows;
        bool reported;
        bool copied;
    };
    const Case cases[] = {
        {"DELETE FROM fauhrada", FAUHRADA_SEEDS, true, false},
        {"ALTER TABLE fauhrada DROP COLUMN pokladnou", "1|Hotově|NULL;2|Převodem|NULL", true, true},
        {"DROP TABLE fauhrada", FAUHRADA_SEEDS, true, false},
        {"INSERT INTO fauhrada (id,uhrada,pokladnou) VALUES (3,'Kartou',0),(4,'Dobírka',0),"
         "(5,'Zápočet',0)",
         "1|Hotově|1;2|Převodem|0;3|Kartou|0;4|Dobírka|0;5|Zápočet|0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        exec({wxString::FromUTF8(c.damage)});
        const wxString lines = c.reported ? FAUHRADA : "";
        EXPECT_EQ(open(), c.copied ? reportAfterCopy(lines) : report(lines));
        EXPECT_EQ(rawRows("SELECT id,uhrada,pokladnou FROM fauhrada ORDER BY id"),
                  wxString::FromUTF8(c.rows));
    }
}

// A missing document table comes back empty. One without ids cannot keep its documents
// apart from one another: the file is refused as it is.
TEST_F(DocumentTablesTest, MissingDocumentTablesComeBackEmptyAndIdlessOnesAreRefused) {
    struct Case {
        const char** definition;
        const char* table;
        bool dropped; // else: without its id column
        wxString title;
    };
    const Case cases[] = {
        {sqlite_tb_faktura, "faktura", true, FAKTURY},
        {sqlite_tb_faktura, "faktura", false, FAKTURY},
        {sqlite_tb_zavpoh, "zavpoh", true, ZAVPOH},
        {sqlite_tb_zavpoh, "zavpoh", false, ZAVPOH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.table) + (c.dropped ? " dropped" : " without id"));
        if (c.dropped) {
            exec({wxString("DROP TABLE ") + c.table});
        } else {
            recreateWithout(c.definition, "id", true);
            if (wxString(c.table) == "faktura") {
                addFaktura(1, "FV0001");
            } else {
                addZavPoh(1, "ZA0001", true);
            }
        }
        if (!c.dropped) {
            const std::string before = readFileBytes(dbPath());
            EXPECT_FALSE(model->openDatabase());
            EXPECT_TRUE(readFileBytes(dbPath()) == before);
            exec({wxString("DROP TABLE ") + c.table});
            exec({wxString::FromUTF8(c.definition[0])});
            continue;
        }
        EXPECT_EQ(open(), report(c.title));
        EXPECT_EQ(columnNames(c.table), definedColumns(c.definition));
        EXPECT_EQ(keys(c.table), wxString(c.table) == "faktura" ? FAKTURA_KEYS : zavpohKeys());
        EXPECT_EQ(rawInt(wxString("SELECT count(*) FROM ") + c.table), 0);
    }
}

// An older table gains each missing column with its value; a column that
// carries a foreign key makes the table be rebuilt from its definition, so it
// also takes its defined place. The rows stay, with their ids.
TEST_F(DocumentTablesTest, OlderDocumentTablesGainEachMissingColumn) {
    struct Case {
        const char** definition;
        const char* table;
        const char* column;
        const char* valueAfter; // SQL condition on the row
        bool rebuilt;
    };
    const Case cases[] = {
        {sqlite_tb_faktura, "faktura", "protistranaid", "protistranaid=0", true},
        {sqlite_tb_faktura, "faktura", "popis", "popis IS NULL", false},
        {sqlite_tb_faktura, "faktura", "celkem", "celkem=0", false},
        {sqlite_tb_faktura, "faktura", "cislo", "cislo IS NULL", false},
        {sqlite_tb_faktura, "faktura", "vs", "vs IS NULL", false},
        {sqlite_tb_faktura, "faktura", "ss", "ss IS NULL", false},
        {sqlite_tb_faktura, "faktura", "ks", "ks IS NULL", false},
        {sqlite_tb_faktura, "faktura", "typid", "typid=1", true},
        {sqlite_tb_faktura, "faktura", "uhradaid", "uhradaid=1", true},
        {sqlite_tb_faktura, "faktura", "pokladnaid", "pokladnaid=1", true},
        {sqlite_tb_faktura, "faktura", "bankaid", "bankaid IS NULL", true},
        {sqlite_tb_faktura, "faktura", "menaid", "menaid=1", true},
        {sqlite_tb_faktura, "faktura", "predkontaceid", "predkontaceid=1", true},
        {sqlite_tb_faktura, "faktura", "obdobirok", "obdobirok=2026", true},
        {sqlite_tb_faktura, "faktura", "vydana", "vydana=1", false},
        // A non-payer's issued invoice then also takes the output-side kind.
        {sqlite_tb_faktura, "faktura", "platce", "platce=0 AND dphdruhid=81", false},
        {sqlite_tb_faktura, "faktura", "vystaveni", "vystaveni='2026-06-15'", false},
        {sqlite_tb_faktura, "faktura", "duzp", "duzp='2026-06-15'", false},
        {sqlite_tb_faktura, "faktura", "dppd", "dppd='2026-03-02'", false},
        {sqlite_tb_faktura, "faktura", "splatnost", "splatnost='2026-06-15'", false},
        {sqlite_tb_faktura, "faktura", "dphdruhid", "dphdruhid=1", true},
        {sqlite_tb_faktura, "faktura", "kurz", "kurz=1", false},
        {sqlite_tb_faktura, "faktura", "pausal", "pausal=0", false},
        {sqlite_tb_zavpoh, "zavpoh", "protistranaid", "protistranaid=0", true},
        {sqlite_tb_zavpoh, "zavpoh", "zavazek", "zavazek=1", false},
        {sqlite_tb_zavpoh, "zavpoh", "dppd", "dppd='2026-03-02'", false},
        {sqlite_tb_zavpoh, "zavpoh", "uhradaid", "uhradaid=1", true},
        {sqlite_tb_zavpoh, "zavpoh", "dphdruhid", "dphdruhid=1", true},
    };
    for (const Case& c : cases) {
        const wxString table = c.table;
        SCOPED_TRACE(table + " without " + c.column);
        recreateWithout(c.definition, c.column, true);
        if (table == "faktura") {
            addFaktura(4, "FV0004");
            addFaktura(9, "FV0009", {{"celkem", "121"}});
        } else {
            addZavPoh(4, "ZA0004", true);
            addZavPoh(9, "ZA0009", true, {{"celkem", "121"}});
        }
        const wxString title = table == "faktura" ? FAKTURY : ZAVPOH;
        // A rebuild rewrites the table: the file is copied aside first.
        EXPECT_EQ(open(), c.rebuilt ? reportAfterCopy(title) : report(title));
        EXPECT_EQ(rawRows("SELECT id FROM " + table + " ORDER BY id"), "4;9");
        EXPECT_EQ(rawInt("SELECT count(*) FROM " + table + " WHERE " + c.valueAfter), 2);
        if (wxString(c.column) != "celkem") {
            EXPECT_EQ(rawInt("SELECT celkem FROM " + table + " WHERE id=9"), 121);
        }
        const wxString names = columnNames(table);
        if (c.rebuilt) {
            EXPECT_EQ(names, definedColumns(c.definition));
        } else {
            EXPECT_EQ(names.AfterLast(';'), c.column) << "added at the end, not rebuilt";
        }
        EXPECT_EQ(keys(table), table == "faktura" ? FAKTURA_KEYS : zavpohKeys());
    }
}

// A table whose foreign keys are missing is rebuilt with every row, id and
// value; values that its NOT NULL columns would refuse are repaired instead
// of losing the row.
TEST_F(DocumentTablesTest, RebuildForKeysKeepsEveryRowAndValue) {
    recreateWithout(sqlite_tb_faktura, "", false, false);
    recreateWithout(sqlite_tb_zavpoh, "", false, false);
    addFaktura(3, "FV0003",
               {{"popis", "'O''Brien s.r.o.'"},
                {"celkem", "1234.5"},
                {"kurz", "25.3"},
                {"menaid", "2"},
                {"pausal", "60"}});
    addFaktura(7, "FP0007", {{"vydana", "0"}, {"typid", "2"}, {"pokladnaid", "1"}});
    addFaktura(12, "FV0012",
               {{"protistranaid", "NULL"},
                {"typid", "NULL"},
                {"uhradaid", "NULL"},
                {"menaid", "NULL"},
                {"predkontaceid", "NULL"},
                {"obdobirok", "NULL"}});
    addZavPoh(5, "ZA0005", true, {{"celkem", "99.9"}, {"protistranaid", "NULL"}});
    addZavPoh(6, "PO0006", false, {{"uhradaid", "NULL"}, {"obdobirok", "NULL"}});
    const wxString sound = rawRows("SELECT * FROM faktura WHERE id<12 ORDER BY id") + "#" +
                           rawRows("SELECT * FROM zavpoh WHERE id=5");

    EXPECT_EQ(open(), reportAfterCopy(FAKTURY + ZAVPOH));
    EXPECT_EQ(keys("faktura"), FAKTURA_KEYS);
    EXPECT_EQ(keys("zavpoh"), zavpohKeys());
    EXPECT_EQ(rawRows("SELECT * FROM faktura WHERE id<12 ORDER BY id") + "#" +
                  rawRows("SELECT * FROM zavpoh WHERE id=5"),
              sound);
    EXPECT_EQ(rawRows("SELECT protistranaid,typid,uhradaid,menaid,predkontaceid,obdobirok,cislo "
                      "FROM faktura WHERE id=12"),
              "0|1|1|1|1|2026|FV0012");
    EXPECT_EQ(rawRows("SELECT uhradaid,obdobirok,cislo FROM zavpoh WHERE id=6"), "1|2026|PO0006");
    // With its keys back the table answers true at the next open.
    EXPECT_EQ(open(), report(""));
}

// A column that the definition does not know makes the column sets differ:
// the table is never rebuilt, keeps its rows and is reported at every open.
TEST_F(DocumentTablesTest, TableWithAForeignColumnIsNeverRebuilt) {
    recreateWithout(sqlite_tb_faktura, "", false);
    exec({"ALTER TABLE faktura ADD COLUMN poznamka TEXT"});
    addFaktura(1, "FV0001", {{"poznamka", wxS("'vlastní'")}});
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(open(), report(FAKTURY));
        EXPECT_EQ(rawRows("SELECT id,cislo,poznamka FROM faktura"), wxS("1|FV0001|vlastní"));
        EXPECT_TRUE(keys("faktura").empty());
    }
}

// Values that point nowhere are repaired, every row at once; values that are
// sound, or none by design (no cash register), stay.
TEST_F(DocumentTablesTest, ValuesThatPointNowhereAreRepaired) {
    struct Case {
        DocumentFixture::Values set;
        const char* valueAfter; // SQL condition on the row
        bool invoiceOnly;
    };
    const Case repaired[] = {
        {{{"kurz", "0"}}, "kurz=1", false},
        {{{"kurz", "NULL"}}, "kurz=1", false},
        {{{"kurz", "-0.5"}}, "kurz=1", false},
        {{{"protistranaid", "44"}}, "protistranaid=0", false},
        {{{"typid", "5"}}, "typid=1", true},
        {{{"uhradaid", "9"}}, "uhradaid=1", false},
        {{{"pokladnaid", "7"}}, "pokladnaid=1", false},
        {{{"bankaid", "9"}}, "bankaid=1", false},
        {{{"menaid", "99"}}, "menaid=1", false},
        {{{"predkontaceid", "999"}}, "predkontaceid=1", false},
        {{{"obdobirok", "2019"}}, "obdobirok=2026", false},
        {{{"dphdruhid", "999"}}, "dphdruhid=1", false},
        {{{"dphdruhid", "NULL"}}, "dphdruhid=1", false},
    };
    const Case kept[] = {
        {{{"kurz", "25.3"}}, "kurz=25.3", false},
        {{{"protistranaid", "0"}}, "protistranaid=0", false},
        {{{"pokladnaid", "0"}}, "pokladnaid=0", false},
        {{{"pokladnaid", "NULL"}}, "pokladnaid IS NULL", false},
        {{{"bankaid", "NULL"}}, "bankaid IS NULL", false},
        {{{"typid", "2"}}, "typid=2", true},
        {{{"dphdruhid", "5"}}, "dphdruhid=5", false},
    };
    struct Group {
        const Case* begin;
        const Case* end;
        bool reported;
    };
    for (const Group& group : {Group{std::begin(repaired), std::end(repaired), true},
                               Group{std::begin(kept), std::end(kept), false}}) {
        SCOPED_TRACE(group.reported ? "repaired" : "kept");
        exec({"DELETE FROM faktura", "DELETE FROM zavpoh"});
        int id = 0;
        for (const Case* c = group.begin; c != group.end; ++c) {
            addFaktura(++id, "FV", c->set);
            if (!c->invoiceOnly) addZavPoh(id, "ZA", true, c->set);
        }
        EXPECT_EQ(open(), report(group.reported ? FAKTURY + ZAVPOH : ""));
        id = 0;
        for (const Case* c = group.begin; c != group.end; ++c) {
            ++id;
            SCOPED_TRACE(c->valueAfter);
            const wxString where = wxString::Format(" WHERE id=%d AND ", id) + c->valueAfter;
            EXPECT_EQ(rawInt("SELECT count(*) FROM faktura" + where), 1);
            if (!c->invoiceOnly) {
                EXPECT_EQ(rawInt("SELECT count(*) FROM zavpoh" + where), 1);
            }
        }
    }
}

// The open reads each document once and judges its values as SQL does: a reference
// counts as CAST(coalesce(value,0) AS INTEGER) reads it, so a real names the row of its
// truncated value and a text the row of its leading number (none: 0); a text is never
// "0 or none" and never a rate at or below 0.
TEST_F(DocumentTablesTest, ValuesOfOtherKindsAreJudgedAsSqlReadsThem) {
    struct Case {
        const char* what;
        DocumentFixture::Values set;
        const char* valueAfter; // SQL condition on the row
        bool reported;
    };
    const Case cases[] = {
        {"a text rate is above 0", {{"kurz", "'abc'"}}, "kurz='abc'", false},
        {"a real partner names its truncated value",
         {{"protistranaid", "0.7"}},
         "protistranaid=0.7",
         false},
        {"a real partner beyond every contact",
         {{"protistranaid", "44.5"}},
         "protistranaid=0",
         true},
        {"a text currency names its leading number", {{"menaid", "'1x'"}}, "menaid='1x'", false},
        {"a text currency without a number names none", {{"menaid", "'x'"}}, "menaid=1", true},
        {"a text register is set and names none", {{"pokladnaid", "'x'"}}, "pokladnaid=1", true},
        {"a real register below 1 is set and names none",
         {{"pokladnaid", "0.5"}},
         "pokladnaid=1",
         true},
        {"a real account that names one", {{"bankaid", "1.25"}}, "bankaid=1.25", false},
        {"a text year names its leading number",
         {{"obdobirok", "'2026x'"}},
         "obdobirok='2026x'",
         false},
        {"a text VAT kind of a payer without a number",
         {{"dphdruhid", "'x'"}},
         "dphdruhid=1",
         true},
        {"a real payment method of no row", {{"uhradaid", "3.5"}}, "uhradaid=1", true},
        {"a text payer flag is set", {{"platce", "'x'"}, {"dphdruhid", "5"}}, "dphdruhid=5", false},
        {"a non-payer's text VAT kind is another kind",
         {{"platce", "0"}, {"dphdruhid", "'81x'"}},
         "dphdruhid=81",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec({"DELETE FROM faktura", "DELETE FROM zavpoh"});
        addFaktura(1, "FV0001", c.set);
        addZavPoh(1, "PO0001", false, c.set);
        EXPECT_EQ(open(), report(c.reported ? FAKTURY + ZAVPOH : ""));
        const wxString where = wxString(" WHERE id=1 AND ") + c.valueAfter;
        EXPECT_EQ(rawInt("SELECT count(*) FROM faktura" + where), 1);
        EXPECT_EQ(rawInt("SELECT count(*) FROM zavpoh" + where), 1);
    }
}

// A non-payer's documents carry the VAT kind without effect on VAT of their
// side, whatever they held: 81 (output) for issued invoices and receivables,
// 80 (input) for received invoices and liabilities. This is not reported.
TEST_F(DocumentTablesTest, NonPayerDocumentsTakeTheVatKindOfTheirSide) {
    addFaktura(1, "FV0001", {{"platce", "0"}, {"dphdruhid", "1"}});
    addFaktura(2, "FP0001", {{"platce", "0"}, {"vydana", "0"}, {"dphdruhid", "81"}});
    addFaktura(3, "FV0002", {{"platce", "NULL"}, {"dphdruhid", "NULL"}});
    addFaktura(4, "FV0003", {{"platce", "1"}, {"dphdruhid", "5"}});
    addZavPoh(1, "PO0001", false, {{"platce", "0"}, {"dphdruhid", "80"}});
    addZavPoh(2, "ZA0001", true, {{"platce", "0"}, {"dphdruhid", "999"}});
    EXPECT_EQ(open(), report(""));
    EXPECT_EQ(rawRows("SELECT id,dphdruhid FROM faktura ORDER BY id"), "1|81;2|80;3|81;4|5");
    EXPECT_EQ(rawRows("SELECT id,dphdruhid FROM zavpoh ORDER BY id"), "1|81;2|80");
}

TEST_F(DocumentTablesTest, ThisYearsPeriodIsAddedSilently) {
    exec({"INSERT INTO obdobi (rok,current) VALUES (2025,1)", "DELETE FROM obdobi WHERE rok=2026"});
    EXPECT_EQ(open(), report(""));
    EXPECT_EQ(rawRows("SELECT rok,current FROM obdobi ORDER BY rok"), "2025|1;2026|0");
}

TEST_F(DocumentTablesTest, ChecksStayIdleForAnotherDataModel) {
    ASSERT_TRUE(model->openDatabase());
    for (const char* damage :
         {"DELETE FROM fauhrada", "DELETE FROM fatyp", "ALTER TABLE faktura DROP COLUMN dppd",
          "ALTER TABLE zavpoh DROP COLUMN kurz"})
        ASSERT_TRUE(model->tryExecuteUpdate(damage));

    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->checkTableFatyp());
    EXPECT_TRUE(model->checkTableFauhrada());
    EXPECT_TRUE(model->checkTableFaktura());
    EXPECT_TRUE(model->checkTableZavpoh());
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_EQ(model->tableRows("fauhrada"), 0);
    EXPECT_EQ(model->tableRows("fatyp"), 0);
    EXPECT_FALSE(model->hasTableColumn("faktura", "dppd"));
    EXPECT_FALSE(model->hasTableColumn("zavpoh", "kurz"));

    EXPECT_TRUE(model->checkTableFatyp());
    EXPECT_FALSE(model->checkTableFauhrada());
    EXPECT_FALSE(model->checkTableFaktura());
    EXPECT_FALSE(model->checkTableZavpoh());
    EXPECT_EQ(model->tableRows("fatyp"), 2);
    EXPECT_EQ(model->tableRows("fauhrada"), 2);
    EXPECT_TRUE(model->hasTableColumn("faktura", "dppd"));
    EXPECT_TRUE(model->hasTableColumn("zavpoh", "kurz"));
}
