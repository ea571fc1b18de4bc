#include "model/ModelTest.h"

#include "kwSettings.h"
#include "kwutils.h"

namespace {

// A firm whose current year is 2026 with 2025 before it, and the application
// date 15 June 2026, so that "yesterday" and "today" are fixed.
class PrehledTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        savedDatum = kwSettings::instance()->datum();
        kwSettings::instance()->setDatum(wxDateTime(15, wxDateTime::Jun, 2026));
        createFirm(2026);
        ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
        // Payments must name a journal entry; one of zero crowns changes no sum.
        platbaDenikId = addDenik(2026, "P103", 0.0);
    }

    void TearDown() override {
        kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
        kwSettings::instance()->setDatum(savedDatum);
        ModelTest::TearDown();
    }

    int lastId(const char* table) { return model->getLastId(table) - 1; }

    int addDenik(int rok, const char* zkratka, double castka) {
        EXPECT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO denik (datum,castka,pausal,menaid,predkontaceid,obdobirok) VALUES "
            "('%d-03-01',%s,0,1,(SELECT id FROM predkontace WHERE zkratka='%s'),%d)",
            rok, wxString::FromCDouble(castka), zkratka, rok)));
        return lastId("denik");
    }

    // A document of the table (faktura or zavpoh); side is the value of its
    // vydana or zavazek column.
    int addDoklad(const char* table, int side, int rok, int menaid, double celkem,
                  const char* splatnost) {
        const bool faktura = wxString(table) == "faktura";
        EXPECT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO %s (celkem,%suhradaid,menaid,predkontaceid,obdobirok,%s,splatnost) "
            "VALUES (%s,%s1,%d,1,%d,%d,'%s')",
            table, faktura ? "typid," : "", faktura ? "vydana" : "zavazek",
            wxString::FromCDouble(celkem), faktura ? "1," : "", menaid, rok, side, splatnost)));
        return lastId(table);
    }

    void pay(const char* table, int id, double castka, int rok = 2026) {
        const char* column = wxString(table) == "faktura" ? "fakturaid" : "zavpohid";
        EXPECT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO uhrada (castka,denikid,%s,obdobirok) VALUES (%s,%d,%d,%d)", column,
            wxString::FromCDouble(castka), platbaDenikId, id, rok)));
    }

    wxDateTime savedDatum;
    int platbaDenikId = 0;
};

// The four document blocks are twins; each case names what sets one apart.
struct BlockCase {
    const char* name;
    wxString (DbModel::*method)();
    const char* table;
    int side;
    int otherSide;
    const wchar_t* heading;
    const wchar_t* countLine;
    const wchar_t* none;
};

const BlockCase BLOCKS[] = {
    {"vydane", &DbModel::homepageVydane, "faktura", 1, 0, L"<b>Vydané faktury:</b><br>",
     L"Vydáno faktur v %s: %d<br>", L"Zatím nevydána žádná faktura<br><br>"},
    {"prijate", &DbModel::homepagePrijate, "faktura", 0, 1, L"<b>Přijaté faktury:</b><br>",
     L"Přijato faktur v %s: %d<br>", L"Zatím nepřijata žádná faktura<br><br>"},
    {"pohledavky", &DbModel::homepagePohledavky, "zavpoh", 0, 1, L"<b>Pohledávky:</b><br>",
     L"Pohledávky v %s: %d<br>", L"Zatím žádné pohledávky<br><br>"},
    {"zavazky", &DbModel::homepageZavazky, "zavpoh", 1, 0, L"<b>Závazky:</b><br>",
     L"Závazky v %s: %d<br>", L"Zatím žádné závazky<br><br>"},
};

wxString group(const BlockCase& b, const wxString& mena, int pocet, const char* za,
               const char* uhrazeno, int poSplatnosti) {
    wxString text = wxString::Format(wxString(b.countLine), mena, pocet);
    text += wxString::Format("Za: %s %s<br>Z toho uhrazeno: %s %s<br>", grouped(za), mena,
                             grouped(uhrazeno), mena);
    if (poSplatnosti)
        text += wxString::Format("Z toho po splatnosti: <font color=\"red\">%d</font><br>",
                                 poSplatnosti);
    return text + "<br>";
}

TEST_F(PrehledTest, JournalSumsTakeTheColumnOfThePrePostingAndTheCurrentYearOnly) {
    // P001 (row id 1) points to column 10: a join on the row id would find no column.
    addDenik(2026, "P001", 1000.0); // tax-relevant income
    addDenik(2026, "P101", 300.25); // income outside the tax base
    addDenik(2026, "V001", 200.0);  // tax-relevant expense
    addDenik(2026, "V101", 50.5);   // expense outside the tax base
    addDenik(2025, "P001", 999.0);  // another year
    addDenik(2025, "V001", 999.0);

    EXPECT_EQ(model->homepagePrijmy(),
              grouped("<b>Příjmy:</b><br>Daňové: 1_000,00 Kč<br>Celkem: 1_300,25 Kč<br><br>"));
    EXPECT_EQ(model->homepageVydaje(),
              wxS("<b>Výdaje:</b><br>Daňové: 200,00 Kč<br>Celkem: 250,50 Kč<br><br>"));
}

// The journal sums as four statements read them, one per sum; the model reads all
// four in one statement.
wxString fourSumsSql(bool prijem, bool danove, int rok) {
    return wxString::Format(
        "SELECT sum(denik.castka) FROM denik INNER JOIN predkontace ON "
        "predkontace.id=denik.predkontaceid INNER JOIN deniksloupec ON "
        "deniksloupec.sloupec=predkontace.deniksloupecid WHERE deniksloupec.prijem=%d%s AND "
        "denik.obdobirok=%d",
        prijem ? 1 : 0, danove ? " AND deniksloupec.danovy=1" : "", rok);
}

TEST_F(PrehledTest, OneReadOfTheJournalGivesTheFourSumsOfFourReads) {
    // Every kind of column, amounts that binary fractions cannot hold, negative and zero
    // amounts, the first and last day of the year, an entry dated in the next year but
    // booked in this one, other years, entries whose pre-posting is missing or whose
    // pre-posting's column is missing.
    struct Zapis {
        const char* datum;
        const char* zkratka;
        double castka;
        int rok;
    };
    const Zapis zapisy[] = {
        {"2026-01-01", "P001", 0.1, 2026},    {"2026-12-31", "P001", 1234.56, 2026},
        {"2027-01-02", "P002", 0.2, 2026},    {"2026-06-15", "P003", -50.05, 2026},
        {"2026-02-28", "P101", 0.3, 2026},    {"2026-03-31", "P102", 210.21, 2026},
        {"2026-04-30", "P103", 0.0, 2026},    {"2026-05-01", "V001", 99999999.99, 2026},
        {"2026-07-01", "V002", 0.7, 2026},    {"2026-08-31", "V009", 13.37, 2026},
        {"2026-09-30", "V101", 1.1, 2026},    {"2026-10-31", "V102", -0.01, 2026},
        {"2026-11-30", "V104", 2.2, 2026},    {"2025-12-31", "P001", 777.77, 2025},
        {"2026-01-01", "V001", 888.88, 2025}, {"2027-01-01", "P001", 999.99, 2027},
        {"2026-12-31", "V101", 555.55, 2027}, {"2026-06-01", "P001", 3.3, 2026},
    };
    ASSERT_TRUE(model->addObdobi(Obdobi(2027, false)));
    for (const Zapis& z : zapisy)
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO denik (datum,castka,pausal,menaid,predkontaceid,obdobirok) VALUES "
            "('%s',%s,0,1,(SELECT id FROM predkontace WHERE zkratka='%s'),%d)",
            z.datum, wxString::FromCDouble(z.castka, 2), z.zkratka, z.rok)))
            << z.zkratka << " " << TestLog::joined();
    model->closeDatabase();
    rawExec({"INSERT INTO denik (datum,castka,pausal,menaid,predkontaceid,obdobirok) VALUES "
             "('2026-06-02',40.4,0,1,9999,2026)",
             "INSERT INTO predkontace (zkratka,popis,prijem,deniksloupecid) VALUES "
             "('P999','Bez sloupce',1,999)",
             "INSERT INTO denik (datum,castka,pausal,menaid,predkontaceid,obdobirok) VALUES "
             "('2026-06-03',60.6,0,1,(SELECT id FROM predkontace WHERE zkratka='P999'),2026)"});
    // The sums are read from the file as the open's checks leave it.
    ASSERT_TRUE(model->openDatabase());
    model->closeDatabase();
    const double prijmy = rawReal(fourSumsSql(true, false, 2026));
    const double prijmyDanove = rawReal(fourSumsSql(true, true, 2026));
    const double vydaje = rawReal(fourSumsSql(false, false, 2026));
    const double vydajeDanove = rawReal(fourSumsSql(false, true, 2026));
    ASSERT_TRUE(model->openDatabase());
    model->fillData();

    unsigned long statements = 0;
    model->countStatements(&statements);
    const DbModel::DenikSoucty soucty = model->homepageDenikSoucty();
    model->countStatements(nullptr);
    EXPECT_EQ(statements, 1u);
    EXPECT_DOUBLE_EQ(soucty.prijmy, prijmy);
    EXPECT_DOUBLE_EQ(soucty.prijmyDanove, prijmyDanove);
    EXPECT_DOUBLE_EQ(soucty.vydaje, vydaje);
    EXPECT_DOUBLE_EQ(soucty.vydajeDanove, vydajeDanove);
    // The sums differ from each other, so that a sum taken from the wrong place shows.
    EXPECT_NE(prijmy, prijmyDanove);
    EXPECT_NE(vydaje, vydajeDanove);
    EXPECT_NE(prijmy, vydaje);

    // The page's two fragments, from one read, are those of the four sums.
    const wxString expected =
        wxS("<b>Příjmy:</b><br>Daňové: ") + kwutils::czechAmount(prijmyDanove) +
        wxS(" Kč<br>Celkem: ") + kwutils::czechAmount(prijmy) + wxS(" Kč<br><br>") +
        wxS("<b>Výdaje:</b><br>Daňové: ") + kwutils::czechAmount(vydajeDanove) +
        wxS(" Kč<br>Celkem: ") + kwutils::czechAmount(vydaje) + wxS(" Kč<br><br>");
    statements = 0;
    model->countStatements(&statements);
    const wxString fragments = model->homepagePrijmyVydaje();
    model->countStatements(nullptr);
    EXPECT_EQ(statements, 1u);
    EXPECT_EQ(fragments, expected);
    EXPECT_EQ(model->homepagePrijmy() + model->homepageVydaje(), expected);
}

TEST_F(PrehledTest, AYearWithoutDataShowsZerosAndTheNoDocumentTexts) {
    addDenik(2025, "P001", 500.0);
    addDoklad("faktura", 1, 2025, 1, 100.0, "2025-02-01");
    EXPECT_EQ(model->homepagePrijmy(),
              wxS("<b>Příjmy:</b><br>Daňové: 0,00 Kč<br>Celkem: 0,00 Kč<br><br>"));
    EXPECT_EQ(model->homepageVydaje(),
              wxS("<b>Výdaje:</b><br>Daňové: 0,00 Kč<br>Celkem: 0,00 Kč<br><br>"));
    for (const BlockCase& b : BLOCKS)
        EXPECT_EQ((model.get()->*b.method)(), wxString(b.heading) + wxString(b.none)) << b.name;
}

TEST_F(PrehledTest, IssuedInvoicesOfTheExample) {
    pay("faktura", addDoklad("faktura", 1, 2026, 1, 1000.0, "2026-05-01"), 1000.0);
    addDoklad("faktura", 1, 2026, 1, 500.0, "2026-06-01");
    EXPECT_EQ(model->homepageVydane(),
              grouped("<b>Vydané faktury:</b><br>Vydáno faktur v Kč: 2<br>Za: 1_500,00 Kč<br>"
                      "Z toho uhrazeno: 1_000,00 Kč<br>"
                      "Z toho po splatnosti: <font color=\"red\">1</font><br><br>"));
}

// Due dates around the application date, payments short of, near and above the
// total, an earlier year's debt and a document of the other side.
TEST_F(PrehledTest, CountsTotalsPaymentsAndOverdueDocumentsOfEachBlock) {
    for (const BlockCase& b : BLOCKS) {
        SCOPED_TRACE(b.name);
        const char* t = b.table;
        pay(t, addDoklad(t, b.side, 2026, 1, 1000.0, "2026-06-14"), 400.0);  // overdue, part paid
        addDoklad(t, b.side, 2026, 1, 500.0, "2026-06-15");                  // due today: not yet
        pay(t, addDoklad(t, b.side, 2026, 1, 300.0, "2026-01-01"), 299.996); // paid within 0.005
        pay(t, addDoklad(t, b.side, 2026, 1, 200.0, "2026-01-01"), 250.0);   // overpaid
        addDoklad(t, b.side, 2025, 1, 700.0, "2025-12-31");        // earlier year, overdue
        addDoklad(t, b.otherSide, 2026, 1, 10000.0, "2026-01-01"); // the other block's

        EXPECT_EQ((model.get()->*b.method)(),
                  wxString(b.heading) + group(b, wxS("Kč"), 4, "2_000,00", "950,00", 2));
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM uhrada"));
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format("DELETE FROM %s", t)));
    }
}

// The overdue count stands on its own: a fully paid current year does not hide
// an earlier year's unpaid document past its due date.
TEST_F(PrehledTest, OverdueDocumentsOfAnEarlierYearShowBesideAFullyPaidYear) {
    for (const BlockCase& b : BLOCKS) {
        SCOPED_TRACE(b.name);
        const char* t = b.table;
        pay(t, addDoklad(t, b.side, 2026, 1, 100.0, "2026-02-01"), 100.0);
        addDoklad(t, b.side, 2025, 1, 700.0, "2025-11-30");
        EXPECT_EQ((model.get()->*b.method)(),
                  wxString(b.heading) + group(b, wxS("Kč"), 1, "100,00", "100,00", 1));

        // Once paid, in the year it was paid, it is no longer overdue.
        pay(t, lastId(t), 700.0, 2025);
        EXPECT_EQ((model.get()->*b.method)(),
                  wxString(b.heading) + group(b, wxS("Kč"), 1, "100,00", "100,00", 0));
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM uhrada"));
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format("DELETE FROM %s", t)));
    }
}

TEST_F(PrehledTest, AnUnpaidGroupWithNothingPastDueHasNoOverdueLine) {
    addDoklad("zavpoh", 1, 2026, 1, 800.0, "2026-12-31");
    EXPECT_EQ(model->homepageZavazky(),
              wxString(BLOCKS[3].heading) + group(BLOCKS[3], wxS("Kč"), 1, "800,00", "0,00", 0));
}

TEST_F(PrehledTest, EachCurrencyIsAGroupOfItsOwn) {
    pay("faktura", addDoklad("faktura", 1, 2026, 1, 1210.0, "2026-07-01"), 1210.0);
    addDoklad("faktura", 1, 2026, 2, 40.0, "2026-06-01");
    pay("faktura", addDoklad("faktura", 1, 2026, 2, 60.5, "2026-06-01"), 20.0);
    addDoklad("faktura", 1, 2025, 2, 5.0, "2025-06-01");
    // An overdue crown invoice of the earlier year does not count among euros.
    addDoklad("faktura", 1, 2025, 1, 5.0, "2025-06-01");

    const wxString text = model->homepageVydane();
    const wxString kc = group(BLOCKS[0], wxS("Kč"), 1, "1_210,00", "1_210,00", 1);
    const wxString eur = group(BLOCKS[0], "EUR", 2, "100,50", "20,00", 3);
    EXPECT_TRUE(text.StartsWith(BLOCKS[0].heading)) << text;
    EXPECT_TRUE(text.Contains(kc)) << text;
    EXPECT_TRUE(text.Contains(eur)) << text;
    EXPECT_EQ(text.length(), wxString(BLOCKS[0].heading).length() + kc.length() + eur.length());
}

// A received document whose VAT the firm declares itself asks the supplier for the base; one
// paid with that VAT asks what was paid and is settled; neither is overdue once paid.
TEST_F(PrehledTest, DocumentsOfSelfDeclaredVatAskForWhatTheyOwe) {
    const int reverseCharge = model->getDphDruhIdByZkratka("R10,11,43,44-4");
    const int domestic = model->getDphDruhIdByZkratka("R40,41");
    for (const BlockCase& b : {BLOCKS[1], BLOCKS[3]}) {
        SCOPED_TRACE(b.name);
        const char* t = b.table;
        const char* column = wxString(t) == "faktura" ? "fakturaid" : "zavpohid";
        // A document of 1 210 whose line carries 210 of VAT, of the kind, paid the amount.
        auto doklad = [&](int druh, double uhrazeno) {
            const int id = addDoklad(t, b.side, 2026, 1, 1210.0, "2026-06-01");
            EXPECT_TRUE(model->tryExecuteUpdate(
                wxString::Format("UPDATE %s SET dphdruhid=%d, platce=1 WHERE id=%d", t, druh, id)));
            EXPECT_TRUE(model->tryExecuteUpdate(wxString::Format(
                "INSERT INTO fapolozka (pocet,cenamj,sazbaid,dph,celkem,bezdph,%s) "
                "VALUES (1,1000,47,210,1210,1,%d)",
                column, id)));
            if (uhrazeno > 0.0) pay(t, id, uhrazeno);
        };
        doklad(reverseCharge, 0.0);    // asks 1 000, overdue
        doklad(reverseCharge, 1000.0); // asks 1 000, paid
        doklad(reverseCharge, 1210.0); // asks 1 210, paid
        doklad(domestic, 1000.0);      // asks 1 210, overdue
        EXPECT_EQ((model.get()->*b.method)(),
                  wxString(b.heading) + group(b, wxS("Kč"), 4, "4_420,00", "3_210,00", 2));
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM uhrada"));
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format("DELETE FROM %s", t)));
    }
}

// A currency code is text of the file: it shows literally, never as markup.
TEST_F(PrehledTest, CurrencyCodesAreEscaped) {
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE mena SET kod='<i>&' WHERE id=2"));
    for (const BlockCase& b : BLOCKS) {
        SCOPED_TRACE(b.name);
        addDoklad(b.table, b.side, 2026, 2, 10.0, "2026-07-01");
        const wxString text = (model.get()->*b.method)();
        EXPECT_TRUE(text.Contains(group(b, "&lt;i&gt;&amp;", 1, "10,00", "0,00", 0))) << text;
        EXPECT_FALSE(text.Contains("<i>")) << text;
    }
}

TEST_F(PrehledTest, OverdueIsJudgedAgainstTheApplicationDate) {
    addDoklad("faktura", 0, 2026, 1, 100.0, "2026-03-10");
    const wxString notYet =
        wxString(BLOCKS[1].heading) + group(BLOCKS[1], wxS("Kč"), 1, "100,00", "0,00", 0);
    const wxString overdue =
        wxString(BLOCKS[1].heading) + group(BLOCKS[1], wxS("Kč"), 1, "100,00", "0,00", 1);
    kwSettings::instance()->setDatum(wxDateTime(10, wxDateTime::Mar, 2026));
    EXPECT_EQ(model->homepagePrijate(), notYet);
    kwSettings::instance()->setDatum(wxDateTime(11, wxDateTime::Mar, 2026));
    EXPECT_EQ(model->homepagePrijate(), overdue);
}

TEST_F(PrehledTest, AnotherBackEndShowsZerosAndHeadingsOnly) {
    addDenik(2026, "P001", 1000.0);
    addDoklad("faktura", 1, 2026, 1, 100.0, "2026-01-01");
    addDoklad("zavpoh", 0, 2026, 1, 100.0, "2026-01-01");
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    const wxString prijmy = model->homepagePrijmy();
    const wxString vydane = model->homepageVydane();
    const wxString pohledavky = model->homepagePohledavky();
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_EQ(prijmy, wxS("<b>Příjmy:</b><br>Daňové: 0,00 Kč<br>Celkem: 0,00 Kč<br><br>"));
    EXPECT_EQ(vydane, wxString(BLOCKS[0].heading));
    EXPECT_EQ(pohledavky, wxString(BLOCKS[2].heading));
}

TEST_F(PrehledTest, AFailingQueryThrows) {
    model->closeDatabase();
    EXPECT_THROW(model->homepagePrijmy(), wxSQLite3Exception);
    EXPECT_THROW(model->homepageZavazky(), wxSQLite3Exception);
    ASSERT_TRUE(model->openDatabase());
}

} // namespace
