// Issued and received invoices: storing and reading, the change codes, the
// delete with payments and stock movements, the copy under a new number, the
// lists of the current year and the VAT recapitulation.
#include "model/FakturaFixture.h"

#include <vector>

namespace {

// Short names for the two change codes. The tests compare sink->updates() with vectors of codes by
// equality, so the order in which the model posts its codes matters as well as which codes it
// posts.
const int FV = CHANGE_FAKTURY_VYDANE;
const int FP = CHANGE_FAKTURY_PRIJATE;

// Dates are compared with IsSameDate, so only the day counts and any time part is ignored. The
// register, the bank account and the VAT kind are left out here because a -1 in them reads back as
// 0; the tests check those fields on their own.
void expectSameFaktura(const Faktura& a, const Faktura& b) {
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.protistranaid(), b.protistranaid());
    EXPECT_EQ(a.popis(), b.popis());
    EXPECT_DOUBLE_EQ(a.celkem(), b.celkem());
    EXPECT_EQ(a.cislo(), b.cislo());
    EXPECT_EQ(a.vs(), b.vs());
    EXPECT_EQ(a.ss(), b.ss());
    EXPECT_EQ(a.ks(), b.ks());
    EXPECT_EQ(a.typid(), b.typid());
    EXPECT_EQ(a.uhradaid(), b.uhradaid());
    EXPECT_EQ(a.menaid(), b.menaid());
    EXPECT_EQ(a.predkontaceid(), b.predkontaceid());
    EXPECT_EQ(a.obdobirok(), b.obdobirok());
    EXPECT_EQ(a.vydana(), b.vydana());
    EXPECT_EQ(a.platce(), b.platce());
    EXPECT_TRUE(a.vystaveni().IsSameDate(b.vystaveni()));
    EXPECT_TRUE(a.duzp().IsSameDate(b.duzp()));
    EXPECT_TRUE(a.dppd().IsSameDate(b.dppd()));
    EXPECT_TRUE(a.splatnost().IsSameDate(b.splatnost()));
    EXPECT_DOUBLE_EQ(a.kurz(), b.kurz());
    EXPECT_EQ(a.pausal(), b.pausal());
}

// Keeps the array's order, so comparing the result with a vector also checks the order in which a
// list comes back.
std::vector<wxString> cisla(const kwFakturaArray& rows) {
    std::vector<wxString> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].cislo());
    return result;
}

} // namespace

// Extends FakturaFixture with a paid invoice and an invoice that issued stock, for the delete and
// copy tests.
class FakturaTest : public FakturaFixture {
protected:
    // A bank payment of the invoice: journal entry and payment row.
    void addPlatba(int id, double castka, int fakturaid) {
        // The journal entry and the payment share one id, and that id is also passed as the
        // payment's third argument. This keeps the ids of the denik and uhrada rows in step, as
        // the "3|3|…" result of the delete test expects.
        addDenik(id, castka);
        addUhrada(id, castka, id, wxString::Format("%d", fakturaid), "NULL");
    }
    // Stock item 1 in the seeded warehouse: 10 pieces received in January, 2 of them
    // issued by the invoice's line.
    void addSkladovaPolozka(int fakturaid, int lineId) {
        // The invoice id as text, because it is spliced into the SQL of the movement and into the
        // line.
        const wxString faktura = wxString::Format("%d", fakturaid);
        // The item is stored with pocet 0, but after the model opens, getZasoba reports 8 (10
        // received minus 2 issued). The movements decide the count, not the stored column. Only
        // the issuing movement names the invoice.
        exec({wxS("INSERT INTO zasoba (id,cislo,nazev,popis,ocenovani,mj,pocet,celkem,skladid,"
                  "cenamj,bezdph,dph) VALUES (1,'Z1','Šroub','',0,'ks',0,0,1,10,1,21)"),
              "INSERT INTO pohybzasob (id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,"
              "inventuraid,fakturaid,zasobaid,obdobirok) VALUES (1,'2026-01-10','PR000001',10,5,1,"
              "0,0,NULL,NULL,1,2026)",
              "INSERT INTO pohybzasob (id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,"
              "inventuraid,fakturaid,zasobaid,obdobirok) VALUES (2,'2026-03-01','VY000001',2,0,0,"
              "0,0,NULL," +
                  faktura + ",1,2026)"});
        // The line names item 1. A copied line keeps that reference even though no movement is
        // copied with it.
        addLine(lineId, faktura, "NULL", 2, 10, {{"zasobaid", "1"}});
    }
};

TEST_F(FakturaTest, StoresEveryColumnAndReadsItBack) {
    openModel();
    const Faktura f = faktura(1);
    // false asks for no change code. Nothing here depends on the sink.
    ASSERT_TRUE(model->addFaktura(f, false));
    expectSameFaktura(model->getFaktura(1), f);
    // Register and VAT kind -1 are stored as NULL and read back as 0; account 1 exists.
    EXPECT_EQ(model->getFaktura(1).pokladnaid(), 0);
    EXPECT_EQ(model->getFaktura(1).bankaid(), 1);
    EXPECT_EQ(model->getFaktura(1).dphdruhid(), 0);
    // stored() joins the columns with '|' and shows NULL as the word NULL. The issue date is kept
    // as a bare ISO date.
    EXPECT_EQ(stored("SELECT pokladnaid,bankaid,dphdruhid,vystaveni FROM faktura"),
              "NULL|1|NULL|2026-03-01");
    EXPECT_TRUE(model->isFakturaVydana(1));
    EXPECT_EQ(model->getFakturaCisloById(1), "FV0001");
    EXPECT_TRUE(model->getFakturaVystaveni(1).IsSameDate(wxDateTime(1, wxDateTime::Mar, 2026)));
}

// The notify flag decides whether a code is posted at all. The invoice's kind decides which code:
// FV for issued, FP for received.
TEST_F(FakturaTest, AddPostsTheCodeOfItsKindOnlyWhenAsked) {
    openModel();
    struct Case {
        const char* what;
        bool vydana;
        bool notify;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"issued, silent", true, false, {}},
        {"issued", true, true, {FV}},
        {"received", false, true, {FP}},
    };
    // Each case takes the next id, so every case writes a fresh row. Row 3 is the received one
    // checked after the loop.
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(model->addFaktura(faktura(++id, c.vydana), c.notify));
        EXPECT_EQ(sink->updates(), c.codes);
        sink->clear();
    }
    EXPECT_FALSE(model->isFakturaVydana(3));
}

// A clash with an existing id returns false and posts nothing, even with notify set. A failed
// insert in the next test still posts its code.
TEST_F(FakturaTest, AddOfATakenIdChangesAndPostsNothing) {
    openModel();
    ASSERT_TRUE(model->addFaktura(faktura(1), false));
    Faktura other = faktura(1);
    other.setPopis("Jiná");
    // The stored row keeps the first description, so the clash does not overwrite it.
    EXPECT_FALSE(model->addFaktura(other, true));
    EXPECT_TRUE(sink->updates().empty());
    EXPECT_EQ(model->getFaktura(1).popis(), faktura(1).popis());
}

// Both records fail inside the insert: one has an invalid due date, the other unknown type 99. In
// each case the model logs "Chyba v addFaktura" and returns false, but the notify flag still posts
// FV.
TEST_F(FakturaTest, AFailedInsertSaysSoAndStillPostsTheCode) {
    openModel();
    struct Case {
        const char* what;
        Faktura record;
    };
    Faktura bezSplatnosti = faktura(1);
    bezSplatnosti.setSplatnost(wxDateTime());
    Faktura neznamyTyp = faktura(1);
    neznamyTyp.setTypid(99);
    const Case cases[] = {{"invalid due date", bezSplatnosti}, {"unknown type", neznamyTyp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is cleared per case, so contains() sees only this case's message.
        TestLog::clear();
        EXPECT_FALSE(model->addFaktura(c.record, true));
        EXPECT_TRUE(TestLog::contains("Chyba v addFaktura"));
        EXPECT_EQ(sink->updates(), std::vector<int>{FV});
        sink->clear();
        EXPECT_FALSE(model->hasFaktura(1));
    }
}

// A rate of 0 would make every CZK figure of a foreign-currency invoice 0.
TEST_F(FakturaTest, ForeignCurrencyIsNeverStoredWithoutARate) {
    openModel();
    // The fixture's id of the foreign currency used here.
    const int EUR = 2;
    Faktura eur = faktura(1);
    eur.setMenaid(EUR);
    eur.setKurz(0.0);
    // With rate 0 the row is refused before anything is written.
    EXPECT_FALSE(model->addFaktura(eur, false));
    EXPECT_TRUE(TestLog::contains("Chyba v addFaktura"));
    EXPECT_FALSE(model->hasFaktura(1));

    eur.setKurz(24.5);
    ASSERT_TRUE(model->addFaktura(eur, false));
    // Both 0 and a negative rate are refused on edit, and the stored rate stays 24.5.
    for (double kurz : {0.0, -1.0}) {
        TestLog::clear();
        eur.setKurz(kurz);
        EXPECT_FALSE(model->editFaktura(eur)) << kurz;
        EXPECT_TRUE(TestLog::contains("Chyba v editFaktura"));
        EXPECT_DOUBLE_EQ(model->getFaktura(1).kurz(), 24.5);
    }
    // The crown needs no rate of its own.
    Faktura czk = faktura(2);
    // faktura(2) keeps the fixture's default currency, so rate 0 passes there.
    czk.setKurz(0.0);
    EXPECT_TRUE(model->addFaktura(czk, false));
}

// The editor writes a new invoice's first row with payment method 1 and
// pre-posting 1 at once; the user may have deleted either.
TEST_F(FakturaTest, NewRowTakesAnExistingPaymentMethodAndPrePosting) {
    openModel();
    // Payment method 1 and pre-postings 1 and 4 are removed. A new row that names them must fall
    // back to rows that still exist.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM fauhrada WHERE id=1"));
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM predkontace WHERE id IN (1,4)"));
    struct Case {
        const char* what;
        bool vydana;
        int predkontace;
    };
    // P002 is the first receipt left, V002 the first expense.
    const Case cases[] = {{"issued", true, 2}, {"received", false, 5}};
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Faktura f = faktura(++id, c.vydana);
        f.setUhradaid(1);
        f.setPredkontaceid(1);
        ASSERT_TRUE(model->addFaktura(f, false));
        // Method 2 is the one left, so both kinds end up with it.
        EXPECT_EQ(model->getFaktura(id).uhradaid(), 2);
        EXPECT_EQ(model->getFaktura(id).predkontaceid(), c.predkontace);
    }
}

// With no payment method at all, the insert fails and leaves no row behind.
TEST_F(FakturaTest, NewRowWithoutAnyPaymentMethodFailsWithoutTrace) {
    openModel();
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM fauhrada"));
    EXPECT_FALSE(model->addFaktura(faktura(1), false));
    EXPECT_FALSE(model->hasFaktura(1));
    // Its caller writes no lines then; a line that still came would name no invoice.
    EXPECT_TRUE(model->fapolozkyByFakturaId(1).IsEmpty());
}

TEST_F(FakturaTest, EditWritesAnExistingInvoiceAndAlwaysPostsItsCode) {
    openModel();
    // Editing an id that is not stored returns false and posts nothing.
    EXPECT_FALSE(model->editFaktura(faktura(1)));
    EXPECT_TRUE(sink->updates().empty());

    ASSERT_TRUE(model->addFaktura(faktura(1), false));
    // The edit turns the invoice into a received one, so the posted code is FP, the code of the
    // new kind.
    Faktura f = faktura(1, false);
    // The apostrophes check that the description reaches the database quoted and comes back
    // unchanged.
    f.setPopis(wxS("Nájem za 'březen'"));
    f.setPokladnaid(1);
    // Bank -1 is read back as 0, the same as in the insert.
    f.setBankaid(-1);
    f.setCelkem(500.5);
    ASSERT_TRUE(model->editFaktura(f));
    EXPECT_EQ(sink->updates(), std::vector<int>{FP});
    sink->clear();
    expectSameFaktura(model->getFaktura(1), f);
    EXPECT_EQ(model->getFaktura(1).pokladnaid(), 1);
    EXPECT_EQ(model->getFaktura(1).bankaid(), 0);

    // A failing update changes nothing but the pages still reload.
    Faktura bad = f;
    // Unknown type 99 makes the update fail. The new description must then not be stored.
    bad.setTypid(99);
    bad.setPopis("Nic");
    EXPECT_FALSE(model->editFaktura(bad));
    EXPECT_TRUE(TestLog::contains("Chyba v editFaktura"));
    EXPECT_EQ(sink->updates(), std::vector<int>{FP});
    EXPECT_EQ(model->getFaktura(1).popis(), f.popis());
}

// Each lookup has its own answer for a missing invoice: an invalid object, an empty number,
// today's date, a paid total of 0, an empty recapitulation, and an exception from isFakturaVydana.
TEST_F(FakturaTest, LookupsOfAMissingInvoice) {
    openModel();
    EXPECT_FALSE(model->getFaktura(7).isValid());
    EXPECT_EQ(model->getFakturaCisloById(7), "");
    // Today is pinned to 15 June 2026.
    EXPECT_TRUE(model->getFakturaVystaveni(7).IsSameDate(wxDateTime(15, wxDateTime::Jun, 2026)));
    EXPECT_DOUBLE_EQ(model->uhrazenoByFakturaId(7), 0.0);
    EXPECT_TRUE(model->dphFakturaSouhrn(7, true).IsEmpty());
    EXPECT_THROW(model->isFakturaVydana(7), wxSQLite3Exception);
}

TEST_F(FakturaTest, ListsHoldTheCurrentYearByNumber) {
    ASSERT_TRUE(model->openDatabase());
    // A second period (2025) exists, so invoice 5 of 2025 must drop out of the lists of the
    // current year.
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    model->closeDatabase();
    addFaktura(1, "FV0003");
    addFaktura(2, "FV0001");
    addFaktura(3, "FP0002", {{"vydana", "0"}});
    addFaktura(4, "FP0001", {{"vydana", "0"}});
    addFaktura(5, "FV0002", {{"obdobirok", "2025"}});
    // An invoice with vydana NULL is neither issued nor received, so it appears in neither list.
    addFaktura(6, "FX0001", {{"vydana", "NULL"}});
    // Contact 0 is the counterparty of the fixture's invoices, so its name shows in the view rows.
    exec({wxS("UPDATE kontakt SET jmeno='Jan Novák' WHERE id=0")});
    addDenik(1, 100.0);
    // Invoice 2 gets two payments, 100 + 50.25 = 150.25; invoice 1 gets none.
    addUhrada(1, 100.0, 1, "2", "NULL");
    addDenik(2, 50.25);
    addUhrada(2, 50.25, 2, "2", "NULL");
    openModel();

    // Both lists are ordered by number, not by id: ids 2 and 1 give FV0001 and then FV0003.
    EXPECT_EQ(cisla(model->vystavene()), (std::vector<wxString>{"FV0001", "FV0003"}));
    EXPECT_EQ(cisla(model->prijate()), (std::vector<wxString>{"FP0001", "FP0002"}));

    const kwFakturaViewArray rows = model->vystaveneview();
    ASSERT_EQ(rows.GetCount(), 2u);
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const FakturaView& row = rows[i];
        SCOPED_TRACE(row.cislo());
        EXPECT_EQ(row.protistrana(), wxS("Jan Novák"));
        EXPECT_TRUE(row.platce());
        EXPECT_EQ(row.typid(), 1);
        EXPECT_TRUE(row.splatnost().IsSameDate(wxDateTime(15, wxDateTime::Mar, 2026)));
        EXPECT_DOUBLE_EQ(row.uhrazeno(), row.id() == 2 ? 150.25 : 0.0);
    }
    EXPECT_EQ(model->prijateview().GetCount(), 2u);
    EXPECT_DOUBLE_EQ(model->uhrazenoByFakturaId(2), 150.25);
}

// Invoice 1 has two payments (600 + 400), a stock line and a plain line. Invoice 2's payment and
// line must survive its deletion.
TEST_F(FakturaTest, DeleteTakesPaymentsStockAndLinesWithTheInvoice) {
    addFaktura(1, "FV0001");
    addPlatba(1, 600.0, 1);
    addPlatba(2, 400.0, 1);
    addSkladovaPolozka(1, 1);
    addLine(2, "1", "NULL", 1, 1000);
    // Another invoice's payment and line stay.
    addFaktura(2, "FV0002");
    addPlatba(3, 10.0, 2);
    addLine(3, "2", "NULL", 1, 10);
    openModel();
    // 10 received minus 2 issued through invoice 1's line.
    ASSERT_DOUBLE_EQ(model->getZasoba(1).pocet(), 8.0);

    EXPECT_TRUE(model->deleteFaktura(1, true));
    // Once the issuing movement is gone, the item counts 10 again.
    EXPECT_DOUBLE_EQ(model->getZasoba(1).pocet(), 10.0);
    // One code per kind of data touched, in this order, with the invoice's own code last.
    EXPECT_EQ(sink->updates(),
              (std::vector<int>{CHANGE_BANKA, CHANGE_POKLADNA, CHANGE_ZASOBY, FV}));
    EXPECT_FALSE(model->hasFaktura(1));
    // Only the rows with id 3, which belong to invoice 2, remain. No movement names an invoice any
    // more, and the stock item itself stays.
    EXPECT_EQ(stored("SELECT (SELECT group_concat(id) FROM denik),(SELECT group_concat(id) FROM "
                     "uhrada),(SELECT group_concat(id) FROM fapolozka),(SELECT count(*) FROM "
                     "pohybzasob WHERE fakturaid IS NOT NULL),(SELECT count(*) FROM zasoba)"),
              "3|3|3|0|1");

    sink->clear();
    // notify false drops only the invoice's own code. The bank, cash and stock codes are still
    // posted.
    EXPECT_TRUE(model->deleteFaktura(2, false));
    EXPECT_EQ(sink->updates(), (std::vector<int>{CHANGE_BANKA, CHANGE_POKLADNA, CHANGE_ZASOBY}));
}

TEST_F(FakturaTest, DeleteIsWholeOrNothing) {
    addFaktura(1, "FV0001");
    addPlatba(1, 600.0, 1);
    addSkladovaPolozka(1, 1);
    openModel();
    // The temporary trigger aborts the final delete of the invoice row. The payments and stock
    // movements deleted before it must come back.
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TEMP TRIGGER faktura_stay BEFORE DELETE ON "
                                        "faktura BEGIN SELECT RAISE(ABORT,'zamceno'); END"));
    // The trigger's message reaches the log, and the call returns false.
    EXPECT_FALSE(model->deleteFaktura(1, true));
    EXPECT_TRUE(TestLog::contains("zamceno"));
    EXPECT_TRUE(model->hasFaktura(1));
    EXPECT_TRUE(model->someUhradaForFaktura(1));
    EXPECT_DOUBLE_EQ(model->uhrazenoByFakturaId(1), 600.0);
    EXPECT_EQ(model->fapolozkyByFakturaId(1).GetCount(), 1u);
    EXPECT_DOUBLE_EQ(model->getZasoba(1).pocet(), 8.0);
    EXPECT_EQ(stored("SELECT count(*) FROM pohybzasob WHERE fakturaid=1"), "1");
}

// A missing id returns false before any code is posted.
TEST_F(FakturaTest, DeleteOfAMissingInvoiceDoesNothing) {
    openModel();
    EXPECT_FALSE(model->deleteFaktura(9, true));
    EXPECT_TRUE(sink->updates().empty());
}

TEST_F(FakturaTest, PaymentsOfAnInvoiceAreDeletedWithTheirJournalEntries) {
    addFaktura(1, "FV0001");
    addFaktura(2, "FV0002");
    addPlatba(1, 600.0, 1);
    openModel();
    struct Case {
        const char* what;
        int id;
        bool had;
    };
    const Case cases[] = {{"paid", 1, true}, {"again", 1, false}, {"never paid", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result tells whether any payment was there. The bank and cash codes are posted on
        // every call, even when nothing was deleted.
        EXPECT_EQ(model->deleteUhradaByFakturaId(c.id), c.had);
        EXPECT_EQ(sink->updates(), (std::vector<int>{CHANGE_BANKA, CHANGE_POKLADNA}));
        sink->clear();
    }
    EXPECT_TRUE(model->hasFaktura(1));
    // The journal entry went with its payment, while the invoice stays.
    EXPECT_EQ(stored("SELECT (SELECT count(*) FROM denik),(SELECT count(*) FROM uhrada)"), "0|0");
}

TEST_F(FakturaTest, StockMovementsOfAnInvoice) {
    addFaktura(1, "FV0001");
    addFaktura(2, "FV0002");
    addSkladovaPolozka(1, 1);
    openModel();
    // Invoice 2 has no movements, so the call returns false yet still posts the stock code.
    EXPECT_FALSE(model->deletePohybyzasobByFakturaId(2, true));
    EXPECT_EQ(sink->updates(), std::vector<int>{CHANGE_ZASOBY});
    sink->clear();
    // Without remove the movements stay; only the stock is recomputed.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE zasoba SET pocet=0 WHERE id=1"));
    EXPECT_TRUE(model->deletePohybyzasobByFakturaId(1, false));
    EXPECT_DOUBLE_EQ(model->getZasoba(1).pocet(), 8.0);
    EXPECT_TRUE(model->deletePohybyzasobByFakturaId(1, true));
    EXPECT_DOUBLE_EQ(model->getZasoba(1).pocet(), 10.0);
    // One stock code for each of the two calls since the clear.
    EXPECT_EQ(sink->updates(), (std::vector<int>{CHANGE_ZASOBY, CHANGE_ZASOBY}));
    // The line stays and names its item; only the movement is gone.
    EXPECT_EQ(stored("SELECT (SELECT count(*) FROM pohybzasob WHERE fakturaid=1),(SELECT zasobaid "
                     "FROM fapolozka)"),
              "0|1");
}

TEST_F(FakturaTest, CopyIsNumberedFromTheSeriesOfItsKindAndType) {
    openModel();
    // Series FV continues at 12, while the other series start at 1. Period 2025 is added for the
    // source invoices.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE rada SET cislo=12 WHERE id='FV'"));
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    struct Case {
        const char* what;
        bool vydana;
        int typid;
        const char* rada;
        int dalsi;
        const char* cislo;
        const char* vs;
        int code;
    };
    // Each number fills six characters with the series prefix and a zero-padded count. The
    // variable symbol is 2026 followed by the count padded to six digits, even though the copy
    // stays in period 2025.
    const Case cases[] = {
        {"issued invoice", true, 1, "FV", 12, "FV0012", "2026000012", FV},
        {"issued advance invoice", true, 2, "ZFV", 1, "ZFV001", "2026000001", FV},
        {"received invoice", false, 1, "FP", 1, "FP0001", "2026000001", FP},
        {"received advance invoice", false, 2, "ZFP", 1, "ZFP001", "2026000001", FP},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Faktura zdroj = faktura(++id, c.vydana, c.typid);
        zdroj.setObdobirok(2025);
        ASSERT_TRUE(model->addFaktura(zdroj, false));
        // getLastId gives the id under which the new line is stored. One line carries 21 % VAT,
        // the other has no rate.
        ASSERT_TRUE(
            model->addFaPolozka(polozka(model->getLastId("fapolozka"), id, sazba21, 210, 1210)));
        ASSERT_TRUE(model->addFaPolozka(polozka(model->getLastId("fapolozka"), id, 0, 0, 5)));
        sink->clear();

        const int kopie = model->copyFaktura(id);
        // Ids stay consecutive because id moves on to the copy at the end of each case.
        ASSERT_EQ(kopie, id + 1);
        EXPECT_EQ(sink->updates(), std::vector<int>{c.code});
        const Faktura f = model->getFaktura(kopie);
        EXPECT_EQ(f.cislo(), c.cislo);
        EXPECT_EQ(f.vs(), c.vs);
        EXPECT_EQ(f.obdobirok(), 2025);
        EXPECT_EQ(f.popis(), zdroj.popis());
        EXPECT_EQ(f.typid(), c.typid);
        EXPECT_EQ(f.vydana(), c.vydana);
        const wxDateTime datum(15, wxDateTime::Jun, 2026);
        // The copy is dated today (pinned to 15 June 2026) and falls due on 29 June, 14 days
        // later.
        EXPECT_TRUE(f.vystaveni().IsSameDate(datum));
        EXPECT_TRUE(f.duzp().IsSameDate(datum));
        EXPECT_TRUE(f.dppd().IsSameDate(datum));
        EXPECT_TRUE(f.splatnost().IsSameDate(wxDateTime(29, wxDateTime::Jun, 2026)));
        const kwFaPolozkaArray radky = model->fapolozkyByFakturaId(kopie);
        ASSERT_EQ(radky.GetCount(), 2u);
        EXPECT_EQ(radky[0].sazbaid(), sazba21);
        EXPECT_DOUBLE_EQ(radky[0].dph(), 210.0);
        // Every fixture line has the same description, so an empty line stands in for the expected
        // text.
        EXPECT_EQ(radky[1].popis(), polozka(0, 0, 0, 0, 0).popis());
        EXPECT_EQ(model->fapolozkyByFakturaId(id).GetCount(), 2u);
        // The copy leaves the next number to the editor that confirms it.
        EXPECT_EQ(model->getRadaCislo(c.rada), c.dalsi);
        id = kopie;
    }
}

// The copied line still names item 1, but invoice 2 has no movement and no payment.
TEST_F(FakturaTest, CopyTakesNeitherPaymentsNorStockMovements) {
    addFaktura(1, "FV0001");
    addPlatba(1, 600.0, 1);
    addSkladovaPolozka(1, 1);
    openModel();
    const int kopie = model->copyFaktura(1);
    ASSERT_EQ(kopie, 2);
    EXPECT_FALSE(model->someUhradaForFaktura(kopie));
    EXPECT_EQ(stored("SELECT zasobaid, (SELECT count(*) FROM pohybzasob WHERE fakturaid=2) FROM "
                     "fapolozka WHERE fakturaid=2"),
              "1|0");
}

TEST_F(FakturaTest, CopyIsWholeOrNothing) {
    addFaktura(1, "FV0001");
    addLine(1, "1", "NULL", 1, 100);
    addLine(2, "1", "NULL", 2, 100);
    openModel();
    // The trigger refuses only the second line (pocet 2), so the first line and the invoice row
    // would already be written when the copy fails.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TEMP TRIGGER druhy_radek BEFORE INSERT ON fapolozka WHEN NEW.pocet=2 BEGIN "
        "SELECT RAISE(ABORT,'plno'); END"));
    // The failure undoes the whole copy: the result is -1, no code is posted, and no invoice 2
    // remains.
    EXPECT_EQ(model->copyFaktura(1), -1);
    EXPECT_TRUE(sink->updates().empty());
    EXPECT_FALSE(model->hasFaktura(2));
    EXPECT_EQ(stored("SELECT group_concat(id) FROM fapolozka"), "1,2");

    // A missing source also gives -1.
    EXPECT_EQ(model->copyFaktura(99), -1);
}

TEST_F(FakturaTest, RecapitulationSumsEachRateRowHighestFirst) {
    openModel();
    Faktura f = faktura(1);
    f.setMenaid(2);
    f.setKurz(25.0);
    // Currency 2 at rate 25, so the CZK recapitulation is 25 times the invoice's own.
    ASSERT_TRUE(model->addFaktura(f, false));
    // Two lines at 21 % of 2025, one at 21 % of 2019 (a row of its own), one at 12 %,
    // a 0 % line and a rounding line at 12 %.
    const FaPolozka lines[] = {
        polozka(1, 1, sazba21, 21.0, 121.0),
        polozka(2, 1, sazba21, 42.0, 242.0),
        polozka(3, 1, sazba21z2019, 2.1, 12.1),
        polozka(4, 1, sazba12, 12.0, 112.0),
        polozka(5, 1, 0, 0.0, 50.0),
        FaPolozka(6, wxS("Zaokrouhlení"), "", 1, 0.4, sazba12, 0.04, 0.4, false, 1, -1, -1, true),
    };
    for (const FaPolozka& p : lines)
        ASSERT_TRUE(model->addFaPolozka(p));

    struct Expected {
        int sazba;
        double zaklad;
        double dph;
    };
    // The base is each line's total less its VAT. At 21 % of 2025: (121-21)+(242-42)=300, with VAT
    // 63. The 2019 row: 12.1-2.1=10. At 12 %: 100 plus the rounding line's 0.4-0.04=0.36, so
    // 100.36 with VAT 12.04. At 0 %: 50.
    const std::vector<Expected> expected = {
        {21, 300.0, 63.0}, {21, 10.0, 2.1}, {12, 100.36, 12.04}, {0, 50.0, 0.0}};
    for (bool convert : {false, true}) {
        SCOPED_TRACE(convert ? "in CZK" : "in the invoice's currency");
        const double faktor = convert ? 25.0 : 1.0;
        const kwFaDphSazbaArray souhrn = model->dphFakturaSouhrn(1, convert);
        ASSERT_EQ(souhrn.GetCount(), expected.size());
        // The two 21 % rows come in either order.
        const bool swapped = souhrn[0].dph() < souhrn[1].dph();
        for (size_t i = 0; i < expected.size(); ++i) {
            const size_t at = swapped && i < 2 ? 1 - i : i;
            EXPECT_EQ(souhrn[at].sazba(), expected[i].sazba);
            EXPECT_NEAR(souhrn[at].zaklad(), expected[i].zaklad * faktor, 1e-9);
            EXPECT_NEAR(souhrn[at].dph(), expected[i].dph * faktor, 1e-9);
        }
    }
}

TEST_F(FakturaTest, AnotherDataModelReadsAndWritesNothing) {
    addFaktura(1, "FV0001");
    addLine(1, "1", "NULL", 1, 100);
    openModel();
    // Any model other than SQLite is switched on here, so reads give empty or neutral answers and
    // writes fail.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_FALSE(model->getFaktura(1).isValid());
    EXPECT_TRUE(model->fapolozkyByFakturaId(1).IsEmpty());
    EXPECT_TRUE(model->fauhrady().IsEmpty());
    // A lookup by description answers -1 under this model.
    EXPECT_EQ(model->getFaUhradaByPopis(wxS("Hotově")), -1);
    EXPECT_FALSE(model->addFaktura(faktura(2), true));
    EXPECT_FALSE(model->addFaPolozka(polozka(2, 1, 0, 0, 1)));
    EXPECT_FALSE(model->addFaUhrada(FaUhrada(3, "Karta", false)));
    EXPECT_FALSE(model->deleteFaktura(1, true));
    EXPECT_EQ(model->copyFaktura(1), -1);
    // SQLite is switched back before the checks, so stored() reads the real file. That file still
    // holds invoice 1, its line and the two payment methods, untouched.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_TRUE(sink->updates().empty());
    EXPECT_EQ(stored("SELECT (SELECT group_concat(id) FROM faktura),(SELECT group_concat(id) FROM "
                     "fapolozka),(SELECT count(*) FROM fauhrada)"),
              "1|1|2");
}
