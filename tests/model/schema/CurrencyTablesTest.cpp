// The currency, exchange-rate and bank-code lists: their seed rows, the
// damage that makes a check seed a list again (and the changes it leaves
// alone), and the BIC look-up by bank code.
#include "model/ModelTest.h"

#include "kwSettings.h"
#include "model/schema/SchemaTables.h"

#include <vector>

namespace {

// Reads the first column of the first row as a double on a connection of its own, or -1.0 when the
// query gives no row. The result set is finalized before the close, because SQLite will not close
// a connection that still has unfinished statements.
double rawDouble(const wxString& path, const wxString& sql) {
    wxSQLite3Database db;
    db.Open(path);
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
    const double value = rs.NextRow() ? rs.GetDouble(0) : -1.0;
    rs.Finalize();
    db.Close();
    return value;
}

// 500 rates as the daily download adds them, after the seed rows.
const char* const DOWNLOADED_RATES =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500) "
    "INSERT INTO kurz (datum,kod,hodnota,jednotny) "
    "SELECT date('2022-01-01','+'||i||' days'),'EUR',24.5,0 FROM n";

} // namespace

// Checks the seeds as a new firm stores them: the row counts, sample rows, the order of codes per
// date, and the bank columns.
TEST_F(ModelTest, NewDatabaseHoldsTheCurrencyRateAndBankSeeds) {
    createFirm();
    // The model's connection is closed so that the raw reads below open the file on their own
    // connections.
    model->closeDatabase();

    struct Range {
        const char* table;
        int rows;
    };
    // Together, count equal to max(id) and min(id) equal to 1 mean the ids run from 1 to the count
    // with no gap, provided they are unique. For example, mena holds ids 1 to 39.
    for (const Range& r : {Range{"mena", 39}, Range{"kurz", 95}, Range{"bankovniustav", 68}}) {
        const wxString t = r.table;
        EXPECT_EQ(rawInt("SELECT count(*) FROM " + t), r.rows) << r.table;
        EXPECT_EQ(rawInt("SELECT min(id) FROM " + t), 1) << r.table;
        EXPECT_EQ(rawInt("SELECT max(id) FROM " + t), r.rows) << r.table;
    }

    // The field for the column do is named `to` because `do` is a C++ keyword.
    struct MenaRow {
        int id;
        const char* kod;
        wxString nazev;
        const char* od;
        const char* to;
    };
    const MenaRow menaRows[] = {
        {1, "CZK", wxS("Česká koruna"), "2005-01-01", "2100-12-31"},
        {2, "EUR", "Euro", "2005-01-01", "2100-12-31"},
        {5, "BRL", wxS("Brazilský real"), "2008-01-01", "2100-12-31"},
        {14, "ILS", wxS("Izraelský šekel"), "2011-01-01", "2100-12-31"},
        {19, "LTL", wxS("Litevský litas"), "2005-01-01", "2014-12-31"},
        {20, "HUF", wxS("Maďarský forint"), "2005-01-01", "2100-12-31"},
        {24, "NZD", wxS("Novozélandský dolar"), "2005-01-01", "2100-12-31"},
        {26, "RON", wxS("Rumunské nové leu"), "2005-01-01", "2100-12-31"},
        {33, "GBP", wxS("Britská libra"), "2005-01-01", "2100-12-31"},
        {37, "LVL", wxS("Lotyšský lat"), "2005-01-01", "2013-12-31"},
        {39, "SIT", wxS("Slovinský tolar"), "2005-01-01", "2006-12-31"},
    };
    for (const MenaRow& m : menaRows) {
        const wxString row = wxString::Format(" FROM mena WHERE id=%d", m.id);
        EXPECT_EQ(rawText("SELECT kod" + row), m.kod) << m.id;
        EXPECT_EQ(rawText("SELECT nazev" + row), m.nazev) << m.id;
        EXPECT_EQ(rawText("SELECT od" + row), m.od) << m.id;
        EXPECT_EQ(rawText("SELECT do" + row), m.to) << m.id;
    }
    // There are as many distinct codes as rows, so no currency code appears twice in mena.
    EXPECT_EQ(rawInt("SELECT count(DISTINCT kod) FROM mena"), 39);

    struct KurzRow {
        int id;
        const char* datum;
        const char* kod;
        double hodnota;
    };
    const KurzRow kurzRows[] = {
        {1, "2005-01-01", "AUD", 17.43},   {4, "2005-01-01", "EUR", 30.465},
        {8, "2005-01-01", "JPY", 0.21817}, {15, "2005-01-01", "HUF", 0.12394},
        {17, "2005-01-01", "XDR", 34.617}, {28, "2005-01-01", "USD", 22.365},
        {35, "2020-12-11", "EUR", 26.33},  {40, "2020-12-11", "IDR", 0.001542},
        {61, "2020-12-11", "USD", 21.712}, {68, "2021-12-23", "EUR", 25.085},
        {94, "2021-12-23", "USD", 22.178},
    };
    for (const KurzRow& k : kurzRows) {
        const wxString row = wxString::Format(" FROM kurz WHERE id=%d", k.id);
        EXPECT_EQ(rawText("SELECT datum" + row), k.datum) << k.id;
        EXPECT_EQ(rawText("SELECT kod" + row), k.kod) << k.id;
        // Rates such as 0.001542 are compared as doubles, not as text, so the check does not
        // depend on how the value is formatted.
        EXPECT_DOUBLE_EQ(rawDouble(dbPath(), "SELECT hodnota" + row), k.hodnota) << k.id;
    }
    // The currencies of each date, in their order of insertion.
    const wxString codesOf = "SELECT group_concat(kod) FROM (SELECT kod FROM kurz WHERE ";
    // The ORDER BY id in the inner query makes the list follow insertion order. The first date
    // holds ids 1 to 29, with EUR at id 4 and USD at id 28, as in the sample rows above.
    EXPECT_EQ(rawText(codesOf + "datum='2005-01-01' ORDER BY id)"),
              "AUD,BGN,DKK,EUR,EEK,HKD,ISK,JPY,ZAR,KRW,CAD,CYP,LTL,LVL,HUF,MTL,XDR,NOK,NZD,PLN,"
              "ROL,SGD,SKK,SIT,SEK,CHF,TRL,USD,GBP");
    // Each later date holds 33 codes: ids 30 to 62 and 63 to 95. With 29 + 33 + 33 = 95 rows, this
    // matches the seed count. Id 35 is the 6th code of the list (EUR), and ids 61 and 94 are both
    // the 32nd (USD).
    const wxString later = "AUD,BRL,BGN,CNY,DKK,EUR,PHP,HKD,HRK,INR,IDR,ISK,ILS,JPY,ZAR,KRW,CAD,"
                           "HUF,MYR,MXN,XDR,NOK,NZD,PLN,RON,RUB,SGD,SEK,CHF,THB,TRY,USD,GBP";
    EXPECT_EQ(rawText(codesOf + "id BETWEEN 30 AND 62 AND datum='2020-12-11' ORDER BY id)"), later);
    EXPECT_EQ(rawText(codesOf + "id BETWEEN 63 AND 95 AND datum='2021-12-23' ORDER BY id)"), later);
    // None of the 95 seed rates has jednotny set, and each is positive.
    EXPECT_EQ(rawInt("SELECT count(*) FROM kurz WHERE jednotny=0 AND hodnota>0"), 95);

    struct BankRow {
        int id;
        const char* kod;
        const char* bic;
        wxString nazev;
    };
    const BankRow bankRows[] = {
        {1, "0100", "KOMBCZPP", wxS("Komerční banka, a.s.")},
        {2, "0300", "CEKOCZPP", wxS("Československá obchodní banka, a. s.")},
        {8, "2030", "", wxS("Československé úvěrní družstvo")},
        {27, "5800", "JTBPCZPP", "J & T BANKA, a.s."},
        {40, "7980", "", wxS("Wüstenrot hypoteční banka a.s.")},
        {46, "8150", "MIDLCZPP", wxS("HSBC France - pobočka Praha")},
        {50, "8200", "",
         wxS("PRIVAT BANK der Raiffeisenlandesbank Oberösterreich Aktiengesellschaft, pobočka "
             "Česká republika")},
        {61, "8272", "VPAYCZP2", wxS("VIVA PAYMENT SERVICES S.A. odštěpný závod")},
        {68, "8296", "", "PaySysEU s.r.o."},
    };
    for (const BankRow& b : bankRows) {
        const wxString row = wxString::Format(" FROM bankovniustav WHERE id=%d", b.id);
        EXPECT_EQ(rawText("SELECT kod" + row), b.kod) << b.id;
        EXPECT_EQ(rawText("SELECT bic" + row), b.bic) << b.id;
        EXPECT_EQ(rawText("SELECT nazev" + row), b.nazev) << b.id;
    }
    // Banks without a BIC store an empty string, never NULL. Twenty of the 68 banks are stored
    // that way, like ids 8, 40, 50 and 68 above.
    EXPECT_EQ(rawInt("SELECT count(*) FROM bankovniustav WHERE bic IS NULL"), 0);
    EXPECT_EQ(rawInt("SELECT count(*) FROM bankovniustav WHERE bic=''"), 20);
    EXPECT_EQ(rawInt("SELECT count(*) FROM bankovniustav WHERE aktivni=1"), 68);
    // Every bank code is four characters long and none repeats, which is why bicByKod can find a
    // bank by code alone.
    EXPECT_EQ(rawInt("SELECT count(DISTINCT kod) FROM bankovniustav WHERE length(kod)=4"), 68);
}

// Each case damages one list in a raw connection and reopens the file; the
// probe is a query that answers 1 when the list is as it should be after.
// None of these repairs is reported.
TEST_F(ModelTest, CodeListsAreSeededAgainOnlyWhenDamaged) {
    // One kind of damage per case. rowsAfter is the row count the model reports after the open,
    // and reseeded says whether a copy note and a copy aside are expected.
    struct Case {
        const char* what;
        std::vector<const char*> damage;
        const char* table;
        int rowsAfter;
        const char* probe;
        bool reseeded; // the file is then copied aside first, and the user told so
    };
    // From the cases: a missing table is created again without a copy. mena is seeded again when
    // it does not hold exactly 39 rows or lacks a column, and bankovniustav when it does not hold
    // exactly 68 rows or lacks a column. kurz is seeded again below 95 rows or without jednotny,
    // even with 595 rows. For example, deleting ids 17 and 50 and adding one rate leaves 94 rows,
    // so kurz is seeded again with ids 1 to 95 and three XDR rates.
    const Case cases[] = {
        {"mena missing",
         {"DROP TABLE mena"},
         "mena",
         39,
         "SELECT kod='CZK' FROM mena WHERE id=1",
         false},
        {"mena with a row added and a name changed",
         {"INSERT INTO mena (id,kod,nazev,od,do) VALUES (40,'XXX','X','2020-01-01','2100-12-31')",
          "UPDATE mena SET nazev='Zmeneno' WHERE id=2"},
         "mena",
         39,
         "SELECT (SELECT count(*) FROM mena WHERE id=40)=0 AND nazev='Euro' FROM mena WHERE id=2",
         true},
        {"mena with a row deleted",
         {"DELETE FROM mena WHERE id=3"},
         "mena",
         39,
         "SELECT kod='USD' FROM mena WHERE id=3",
         true},
        {"mena without the column do",
         {"ALTER TABLE mena DROP COLUMN do"},
         "mena",
         39,
         "SELECT do='2014-12-31' FROM mena WHERE id=19",
         true},
        {"mena with its 39 rows edited is left alone",
         {"UPDATE mena SET nazev='Zmeneno' WHERE id=2"},
         "mena",
         39,
         "SELECT nazev='Zmeneno' FROM mena WHERE id=2",
         false},
        {"kurz missing",
         {"DROP TABLE kurz"},
         "kurz",
         95,
         "SELECT kod='AUD' AND hodnota=17.43 FROM kurz WHERE id=1",
         false},
        // Below the seed count: whatever it held, only the seeds come back,
        // with the ids 1 to 95 again.
        {"kurz with 94 rows",
         {"DELETE FROM kurz WHERE id IN (17,50)",
          "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2024-03-01','EUR',25.3,0)"},
         "kurz",
         95,
         "SELECT max(id)=95 AND sum(kod='XDR')=3 AND sum(datum='2024-03-01')=0 FROM kurz",
         true},
        {"kurz with downloaded rates is left alone",
         {DOWNLOADED_RATES},
         "kurz",
         595,
         "SELECT count(*)=500 FROM kurz WHERE id>95 AND hodnota=24.5",
         false},
        {"kurz that lost seed rows but holds as many downloaded ones is left alone",
         {"DELETE FROM kurz WHERE id<=5",
          "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2024-03-01','EUR',25.3,0)",
          "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2024-03-02','EUR',25.2,0)",
          "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2024-03-03','EUR',25.1,0)",
          "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2024-03-04','EUR',25.4,0)",
          "INSERT INTO kurz (datum,kod,hodnota,jednotny) VALUES ('2024-01-01','EUR',24.9,1)"},
         "kurz",
         95,
         "SELECT min(id)=6 AND sum(jednotny)=1 FROM kurz",
         false},
        {"kurz without the column jednotny loses its downloaded rates",
         {DOWNLOADED_RATES, "ALTER TABLE kurz DROP COLUMN jednotny"},
         "kurz",
         95,
         "SELECT max(id)=95 AND sum(jednotny)=0 FROM kurz",
         true},
        {"bankovniustav missing",
         {"DROP TABLE bankovniustav"},
         "bankovniustav",
         68,
         "SELECT bic='KOMBCZPP' FROM bankovniustav WHERE kod='0100'",
         false},
        {"bankovniustav with 68 rows and edited BICs is left alone",
         {"UPDATE bankovniustav SET bic='EDITCZPP' WHERE kod IN ('0100','2030')"},
         "bankovniustav",
         68,
         "SELECT count(*)=2 FROM bankovniustav WHERE bic='EDITCZPP'",
         false},
        {"bankovniustav with 67 rows",
         {"DELETE FROM bankovniustav WHERE kod='2010'"},
         "bankovniustav",
         68,
         "SELECT id=6 AND bic='FIOBCZPP' FROM bankovniustav WHERE kod='2010'",
         true},
        {"bankovniustav with 69 rows",
         {"INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES ('Nova','9999','NOVACZPP',1)",
          "UPDATE bankovniustav SET bic='EDITCZPP' WHERE kod='0100'"},
         "bankovniustav",
         68,
         "SELECT (SELECT count(*) FROM bankovniustav WHERE kod='9999')=0 AND bic='KOMBCZPP' "
         "FROM bankovniustav WHERE kod='0100'",
         true},
        {"bankovniustav without the column aktivni",
         {"ALTER TABLE bankovniustav DROP COLUMN aktivni"},
         "bankovniustav",
         68,
         "SELECT sum(aktivni)=68 FROM bankovniustav",
         true},
    };
    // Each case starts from a new file. The old file and any copies from earlier cases are
    // removed, so that the copy check sees only this open's copy. The firm is closed again so that
    // the damage runs on a raw connection.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->closeDatabase();
        wxRemoveFile(dbPath());
        removeCopies();
        createFirm();
        model->closeDatabase();
        for (const char* sql : c.damage)
            rawExec({sql});
        // Opening runs the list checks, and any repair happens here.
        ASSERT_TRUE(model->openDatabase());
        // The only message expected is the copy note, and only for a list that was seeded again
        // over a file that held it.
        EXPECT_EQ(sink->messages(), c.reseeded ? withCopyNote() : std::vector<wxString>());
        EXPECT_EQ(wxFileExists(copyAside()), c.reseeded);
        // The row count is read while the model is open. The file is then closed before the probe,
        // which runs on its own connection.
        EXPECT_EQ(model->tableRows(c.table), c.rowsAfter);
        model->closeDatabase();
        EXPECT_EQ(rawInt(c.probe), 1);
    }
}

// The checks run as at an open: foreign keys off. Even a list they seed again
// answers true, so these tables are never named in the repair message.
TEST_F(ModelTest, CodeListChecksAnswerTrue) {
    createFirm();
    // Foreign keys are turned off first, as the checks run at an open, so dropping or altering
    // tables that others refer to is not stopped by key checks.
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TABLE mena"));
    ASSERT_TRUE(model->tryExecuteUpdate("ALTER TABLE kurz DROP COLUMN jednotny"));
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM bankovniustav WHERE id=1"));
    // Each check repairs its list and still answers true: mena is created again, kurz regains its
    // column, and bankovniustav regains id 1.
    EXPECT_TRUE(model->checkTableMena());
    EXPECT_TRUE(model->checkTableKurz());
    EXPECT_TRUE(model->checkTableBankovniustav());
    EXPECT_EQ(model->tableRows("mena"), 39);
    EXPECT_TRUE(model->hasTableColumn("kurz", "jednotny"));
    // The BIC of 0100 comes back because the bank list was seeded again after losing id 1.
    EXPECT_EQ(model->bicByKod("0100"), "KOMBCZPP");
}

TEST_F(ModelTest, CodeListChecksDoNothingForAnotherModelKind) {
    createFirm();
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TABLE mena"));
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM kurz WHERE id>1"));
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TABLE bankovniustav"));
    // With another model kind set, the checks leave every table as it is.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->checkTableMena());
    EXPECT_TRUE(model->checkTableKurz());
    EXPECT_TRUE(model->checkTableBankovniustav());
    // Without its table the look-up would throw: it ran no query.
    EXPECT_EQ(model->bicByKod("0100"), "");
    // The setting is restored before the state is read, because the settings instance outlives
    // this test. The reads then show the damage untouched: no mena, one rate, and no
    // bankovniustav.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_TRUE(model->tableColumns("mena").IsEmpty());
    EXPECT_EQ(model->tableRows("kurz"), 1);
    EXPECT_TRUE(model->tableColumns("bankovniustav").IsEmpty());
}

TEST_F(ModelTest, BicByKod) {
    createFirm();
    // A bank with a NULL BIC, to show that the look-up answers an empty string for it.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES ('Bez BIC','9998',NULL,1)"));
    // The doubled quote stores the code 9' 1, so a code can hold a quote.
    ASSERT_TRUE(model->tryExecuteUpdate("INSERT INTO bankovniustav (nazev,kod,bic,aktivni) VALUES "
                                        "('Apostrof','9'' 1','QUOTCZPP',1)"));
    struct Case {
        const char* kod;
        const char* bic;
    };
    const Case cases[] = {
        {"0100", "KOMBCZPP"},
        {"0800", "GIBACZPX"},
        {"8296", ""},            // listed without a BIC
        {"9997", ""},            // not listed
        {"", ""},                // no code at all
        {"9998", ""},            // a NULL BIC
        {"0100' OR '1'='1", ""}, // a quote is part of the code, not of the SQL
        {"0100'", ""},
        {"9' 1", "QUOTCZPP"},
    };
    // The look-up answers the BIC of the one row whose code equals the whole argument, and an
    // empty string otherwise. A code containing quote characters matches only a row storing those
    // same characters, as 9' 1 does.
    for (const Case& c : cases)
        EXPECT_EQ(model->bicByKod(c.kod), c.bic) << c.kod;
}

// A missing list is the caller's to hear of, not an empty answer.
TEST_F(ModelTest, BicByKodPassesQueryFailures) {
    createFirm();
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TABLE bankovniustav"));
    // Once the table is dropped, the look-up's query fails, and the exception reaches the caller
    // instead of an empty answer.
    EXPECT_THROW(model->bicByKod("0100"), wxSQLite3Exception);
}
