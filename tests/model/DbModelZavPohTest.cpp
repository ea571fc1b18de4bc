// Receivables and liabilities: the stored document, its change codes, the
// lists of the year, the delete with its payments, the copy with its lines
// and the VAT recapitulation.
#include "model/ModelTest.h"

#include "kwSettings.h"

#include <algorithm>
#include <vector>

namespace {

// Minus one marks an absent reference: the model stores it as NULL and reads it back as 0, as the
// NULL test below shows.
const int NONE = -1;
const int CZK = 1;
// Currency 2 counts as foreign here, so a document in it is stored only with a positive rate; CZK
// is accepted even with rate 0.
const int EUR = 2;
const int POK1 = 1;
const int BU1 = 1;
const int HOTOVE = 1;
const int PREVODEM = 2;
// Seeded pre-postings, numbered in the order they are created.
const int P001 = 1; // receipt
const int P002 = 2; // receipt
const int V001 = 4; // expense, the first one
const int DPHDRUH = 1;
const int PARTNER = 2;

// The year defaults to 2026, the year of the firm that SetUp creates, so dates fall in its open
// period.
wxDateTime day(int d, wxDateTime::Month m, int y = 2026) { return wxDateTime(d, m, y); }

// Builds a valid document from its id: the total is 100 × id and the number is the kind's prefix
// plus four digits, e.g. liability 7 gives "ZA0007" for 700.0. It is paid by transfer to account
// BU1 with no register, in CZK at rate 1.0, with the expense pre-posting for a liability and the
// receipt one otherwise, due 16 March.
ZavPoh doklad(int id, bool zavazek, int rok = 2026) {
    return ZavPoh(id, 0, wxString::Format("Doklad %d", id), 100.0 * id,
                  wxString::Format(zavazek ? "ZA%04d" : "PO%04d", id), "2026000001", PREVODEM, NONE,
                  BU1, CZK, zavazek ? V001 : P001, rok, zavazek, true, day(2, wxDateTime::Mar),
                  day(2, wxDateTime::Mar), day(3, wxDateTime::Mar), day(16, wxDateTime::Mar), NONE,
                  1.0, 0);
}

// Builds a line of two pieces at half the total each, e.g. celkem 50.0 gives 2 × 25.0. A sazbaid
// of 0 gives a line that the recapitulation lists under rate 0.
FaPolozka polozka(int id, int zavpohid, int sazbaid, double celkem, double dph) {
    return FaPolozka(id, wxString::Format(wxS("Položka '%d'"), id), "ks", 2.0, celkem / 2.0,
                     sazbaid, dph, celkem, false, NONE, zavpohid, NONE, false);
}

// Compares a document read back (a) with the one written (b) field by field; dates must be valid
// and fall on the same day, so a time part is ignored.
void expectSameZavPoh(const ZavPoh& a, const ZavPoh& b) {
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.protistranaid(), b.protistranaid());
    EXPECT_EQ(a.popis(), b.popis());
    EXPECT_DOUBLE_EQ(a.celkem(), b.celkem());
    EXPECT_EQ(a.cislo(), b.cislo());
    EXPECT_EQ(a.vs(), b.vs());
    EXPECT_EQ(a.uhradaid(), b.uhradaid());
    // Without a register, account or VAT kind (-1) the document reads back with 0.
    EXPECT_EQ(a.pokladnaid(), std::max(b.pokladnaid(), 0));
    EXPECT_EQ(a.bankaid(), std::max(b.bankaid(), 0));
    EXPECT_EQ(a.menaid(), b.menaid());
    EXPECT_EQ(a.predkontaceid(), b.predkontaceid());
    EXPECT_EQ(a.obdobirok(), b.obdobirok());
    EXPECT_EQ(a.zavazek(), b.zavazek());
    EXPECT_EQ(a.platce(), b.platce());
    EXPECT_TRUE(a.vystaveni().IsValid() && a.vystaveni().IsSameDate(b.vystaveni()));
    EXPECT_TRUE(a.duzp().IsValid() && a.duzp().IsSameDate(b.duzp()));
    EXPECT_TRUE(a.dppd().IsValid() && a.dppd().IsSameDate(b.dppd()));
    EXPECT_TRUE(a.splatnost().IsValid() && a.splatnost().IsSameDate(b.splatnost()));
    EXPECT_EQ(a.dphdruhid(), std::max(b.dphdruhid(), 0));
    EXPECT_DOUBLE_EQ(a.kurz(), b.kurz());
    EXPECT_EQ(a.pausal(), b.pausal());
}

// Keeps the model's order, so the list tests can check how rows are sorted.
std::vector<int> ids(const kwZavPohArray& rows) {
    std::vector<int> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].id());
    return result;
}

// Sorts the ids because the views' row order is not what these tests check.
std::vector<int> sortedIds(const kwZavPohViewArray& rows) {
    std::vector<int> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].id());
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace

class ZavPohTest : public ModelTest {
protected:
    // The firm is for 2026, the application date is 15 June and payment is due in 14 days; the
    // copy test relies on these, e.g. a due date of 15 June + 14 = 29 June.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        kwSettings::instance()->setDatum(day(15, wxDateTime::Jun));
        kwSettings::instance()->setSplatnost(14);
        ASSERT_TRUE(model->addAdresa(Adresa(2, wxS("Na Příkopě"), "12", "Praha", "11000", "CZ")));
        ASSERT_TRUE(model->addKontakt(Kontakt(PARTNER, wxS("Ořech & syn s.r.o."), wxS("Jan Ořech"),
                                              "12345679", "CZ12345679", "jan@orech.cz", true, 2)));
        // Clearing the sink and the log after the setup writes means each test sees only the codes
        // and messages that its own calls produce.
        sink->clear();
        TestLog::clear();
    }

    // Clears the sink after reading it, so each call returns just the codes posted since the
    // previous call.
    std::vector<int> posted() {
        const std::vector<int> codes = sink->updates();
        sink->clear();
        return codes;
    }

    void add(const ZavPoh& z) { ASSERT_TRUE(model->addZavPoh(z, false)) << z.id(); }

    void addLine(const FaPolozka& p) { ASSERT_TRUE(model->addFaPolozka(p)) << p.id(); }

    // A cash receipt booked as a payment of the document.
    void pay(int denikid, int zavpohid, double castka) {
        // The journal row is written first, so the payment row can name it by denikid.
        ASSERT_TRUE(
            model->addDenik(Denik(denikid, day(20, wxDateTime::Mar), "PP0001", wxS("Úhrada"),
                                  castka, castka, 1.0, "", CZK, P001, POK1, NONE, -1, 0, 2026, 0)));
        ASSERT_TRUE(model->addUhrada(
            Uhrada(model->getLastId("uhrada"), castka, denikid, NONE, zavpohid, 2026)));
    }

    // Runs the query outside the model with the model's connection closed, then reopens the
    // database so later calls work again.
    int count(const char* sql) {
        model->closeDatabase();
        const int value = rawInt(sql);
        reopen();
        return value;
    }

    wxString text(const wxString& sql) {
        model->closeDatabase();
        const wxString value = rawText(sql);
        reopen();
        return value;
    }
};

// Round trip of every field, including texts with apostrophes in the description, number and
// variable symbol.
TEST_F(ZavPohTest, StoredDocumentReadsBackWhole) {
    // Texts a user types, apostrophes included, travel as parameters.
    const ZavPoh z(7, PARTNER, wxS("Nájem 'kanceláře' za březen"), 1210.5, wxS("ZA'0007"),
                   wxS("20260'07"), HOTOVE, POK1, NONE, EUR, V001, 2026, true, true,
                   day(2, wxDateTime::Mar), day(3, wxDateTime::Mar), day(4, wxDateTime::Mar),
                   day(31, wxDateTime::Mar), DPHDRUH, 25.125, 60);
    // A liability added with notify set posts only the liability code.
    ASSERT_TRUE(model->addZavPoh(z, true));
    EXPECT_EQ(posted(), std::vector<int>{CHANGE_ZAVAZKY});
    EXPECT_TRUE(model->hasZavPoh(7));
    expectSameZavPoh(model->getZavPoh(7), z);

    ZavPoh changed = model->getZavPoh(7);
    // This text would break a query built by joining strings; reading it back unchanged shows that
    // it is stored as a value.
    changed.setPopis(wxS("O'Brien; DROP TABLE zavpoh; --"));
    changed.setCelkem(999.99);
    changed.setBankaid(BU1);
    // Moving from the register to the account: the register reads back as 0, which
    // expectSameZavPoh allows for -1.
    changed.setPokladnaid(NONE);
    changed.setSplatnost(day(30, wxDateTime::Apr));
    ASSERT_TRUE(model->editZavPoh(changed));
    EXPECT_EQ(posted(), std::vector<int>{CHANGE_ZAVAZKY});
    expectSameZavPoh(model->getZavPoh(7), changed);
}

// Adding posts the code of the document's kind only when notify is set, while editing posts it
// every time.
TEST_F(ZavPohTest, ChangeCodeFollowsKindAndNotify) {
    struct Case {
        int id;
        bool zavazek;
        bool notify;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {1, false, false, {}},
        {2, false, true, {CHANGE_POHLEDAVKY}},
        {3, true, false, {}},
        {4, true, true, {CHANGE_ZAVAZKY}},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh id, so the add can only fail if the model refuses the document.
        ASSERT_TRUE(model->addZavPoh(doklad(c.id, c.zavazek), c.notify)) << c.id;
        EXPECT_EQ(posted(), c.codes) << c.id;
        EXPECT_TRUE(model->hasZavPoh(c.id)) << c.id;
        // The edit always tells the list of its kind.
        ASSERT_TRUE(model->editZavPoh(doklad(c.id, c.zavazek))) << c.id;
        EXPECT_EQ(posted(), std::vector<int>{c.zavazek ? CHANGE_ZAVAZKY : CHANGE_POHLEDAVKY});
    }
}

// A taken id is refused even when the new document is of the other kind, and an edit of an unknown
// id is refused; neither call posts a code.
TEST_F(ZavPohTest, TakenOrUnknownIdsAreNotWritten) {
    add(doklad(1, false));
    sink->clear();

    ZavPoh other = doklad(1, true);
    other.setPopis(wxS("jiný"));
    EXPECT_FALSE(model->addZavPoh(other, true));
    EXPECT_FALSE(model->editZavPoh(doklad(2, false)));
    EXPECT_TRUE(posted().empty());

    // The first document keeps its description and its kind, so the refused add changed nothing.
    EXPECT_EQ(model->getZavPoh(1).popis(), "Doklad 1");
    EXPECT_FALSE(model->getZavPoh(1).zavazek());
    EXPECT_FALSE(model->hasZavPoh(2));
    // An unknown id reads back as an invalid document, not as an error.
    EXPECT_FALSE(model->getZavPoh(2).isValid());
}

// A reference to a row that does not exist is stored as NULL instead of failing the write, like
// -1.
TEST_F(ZavPohTest, MissingReferencesAreStoredAsNull) {
    struct Case {
        int id;
        int pokladna;
        int banka;
        int dphdruh;
        const char* stored; // pokladnaid,bankaid,dphdruhid as SQLite quotes them
    };
    const Case cases[] = {
        {1, NONE, NONE, NONE, "NULL,NULL,NULL"},
        {2, POK1, NONE, DPHDRUH, "1,NULL,1"},
        {3, 77, 88, 99999, "NULL,NULL,NULL"},
        {4, NONE, BU1, NONE, "NULL,1,NULL"},
    };
    for (const Case& c : cases) {
        ZavPoh z = doklad(c.id, false);
        z.setPokladnaid(c.pokladna);
        z.setBankaid(c.banka);
        z.setDphdruhid(c.dphdruh);
        add(z);
        const ZavPoh stored = model->getZavPoh(c.id);
        // A NULL reference reads back as 0, so only a reference to an existing row keeps its id.
        EXPECT_EQ(stored.pokladnaid(), c.pokladna == POK1 ? POK1 : 0) << c.id;
        EXPECT_EQ(stored.bankaid(), c.banka == BU1 ? BU1 : 0) << c.id;
        EXPECT_EQ(stored.dphdruhid(), c.dphdruh == DPHDRUH ? DPHDRUH : 0) << c.id;
    }
    // Saving a read-back document keeps its missing references NULL.
    ASSERT_TRUE(model->editZavPoh(model->getZavPoh(1)));

    // quote() gives NULL for a null column and the bare number otherwise, so the expected strings
    // tell the two apart.
    model->closeDatabase();
    for (const Case& c : cases)
        EXPECT_EQ(rawText(wxString::Format("SELECT quote(pokladnaid)||','||quote(bankaid)||','||"
                                           "quote(dphdruhid) FROM zavpoh WHERE id=%d",
                                           c.id)),
                  c.stored)
            << c.id;
}

// Unlike a taken id, a write refused by the database returns false, still posts the code of its
// kind and logs the method's error message.
TEST_F(ZavPohTest, RefusedWritesSayFalseAndStillPostTheirCode) {
    struct Case {
        const char* what;
        ZavPoh zavpoh;
    };
    ZavPoh bezSplatnosti = doklad(1, false);
    // An empty wxDateTime is invalid, which makes the due date unusable.
    bezSplatnosti.setSplatnost(wxDateTime());
    ZavPoh neznamaMena = doklad(2, true);
    // Currency 999 does not exist.
    neznamaMena.setMenaid(999);
    const Case cases[] = {
        {"invalid due date", bezSplatnosti},
        {"unknown currency", neznamaMena},
        {"unknown year", doklad(3, false, 2020)},
    };
    for (const Case& c : cases) {
        TestLog::clear();
        EXPECT_FALSE(model->addZavPoh(c.zavpoh, true)) << c.what;
        EXPECT_FALSE(model->hasZavPoh(c.zavpoh.id())) << c.what;
        EXPECT_EQ(posted(),
                  std::vector<int>{c.zavpoh.zavazek() ? CHANGE_ZAVAZKY : CHANGE_POHLEDAVKY})
            << c.what;
        EXPECT_TRUE(TestLog::contains("Chyba v addZavPoh")) << c.what;
    }

    add(doklad(4, false));
    sink->clear();
    TestLog::clear();
    ZavPoh bezData = doklad(4, false);
    bezData.setVystaveni(wxDateTime());
    bezData.setPopis(wxS("nový popis"));
    EXPECT_FALSE(model->editZavPoh(bezData));
    EXPECT_EQ(posted(), std::vector<int>{CHANGE_POHLEDAVKY});
    EXPECT_TRUE(TestLog::contains("Chyba v editZavPoh"));
    // The unchanged description shows that the failed edit wrote nothing, not even the fields that
    // were valid.
    EXPECT_EQ(model->getZavPoh(4).popis(), "Doklad 4");
}

// A foreign currency with a rate of zero or less is refused on add and on edit; CZK passes with
// rate 0.
TEST_F(ZavPohTest, ForeignCurrencyNeedsAPositiveRate) {
    struct Case {
        int mena;
        double kurz;
        bool stored;
    };
    const Case cases[] = {
        {EUR, 0.0, false}, {EUR, -25.0, false}, {EUR, 25.5, true}, {CZK, 0.0, true}};
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        ZavPoh z = doklad(id, true);
        z.setMenaid(c.mena);
        z.setKurz(c.kurz);
        EXPECT_EQ(model->addZavPoh(z, false), c.stored) << id;
        EXPECT_EQ(model->hasZavPoh(id), c.stored) << id;

        // An existing document cannot lose its rate either.
        const int edited = 10 + id;
        // Each case edits its own fresh document, id 11 to 14, so the cases do not affect each
        // other.
        add(doklad(edited, true));
        z.setId(edited);
        EXPECT_EQ(model->editZavPoh(z), c.stored) << id;
        // A refused edit leaves the CZK that doklad gave the document.
        EXPECT_EQ(model->getZavPoh(edited).menaid(), c.stored ? c.mena : CZK) << id;
    }
    EXPECT_TRUE(TestLog::contains("Chyba v addZavPoh"));
    EXPECT_TRUE(TestLog::contains("Chyba v editZavPoh"));
}

TEST_F(ZavPohTest, NewDocumentRowDoesNotNeedMethodOrPrePostingOne) {
    // What the editor writes when it opens a new document: method 1 and pre-posting 1.
    auto placeholder = [](int id, bool zavazek) {
        // A blank document with no partner, register or account, dated on the application date.
        return ZavPoh(id, 0, "", 0.0, "", "", 1, NONE, NONE, CZK, 1, 2026, zavazek, false,
                      day(15, wxDateTime::Jun), day(15, wxDateTime::Jun), day(15, wxDateTime::Jun),
                      day(15, wxDateTime::Jun), NONE, 1.0, 0);
    };
    // With payment method 1 and pre-posting 1 gone, the model must find other values: method
    // PREVODEM, and P002 or V001 depending on the kind.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM fauhrada WHERE id=1"));
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM predkontace WHERE id=1"));

    ASSERT_TRUE(model->addZavPoh(placeholder(1, false), false));
    ASSERT_TRUE(model->addZavPoh(placeholder(2, true), false));
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(model->getZavPoh(1).uhradaid(), PREVODEM);
    // A receivable takes a receipt pre-posting, a liability an expense one.
    EXPECT_EQ(model->getZavPoh(1).predkontaceid(), P002);
    EXPECT_EQ(model->getZavPoh(2).predkontaceid(), V001);

    // With no payment method at all the row cannot be written, and the caller learns it.
    ASSERT_TRUE(model->deleteZavPoh(1, false));
    ASSERT_TRUE(model->deleteZavPoh(2, false));
    // With every payment method gone the model has nothing to fall back on.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM fauhrada"));
    TestLog::clear();
    EXPECT_FALSE(model->addZavPoh(placeholder(3, false), false));
    EXPECT_FALSE(model->hasZavPoh(3));
    EXPECT_TRUE(TestLog::contains("Chyba v addZavPoh"));
}

// Each list holds only the current year's documents of one kind; the liability list is sorted by
// number, so ZA0001 (id 2) comes before ZA0002 (id 1).
TEST_F(ZavPohTest, ListsHoldTheCurrentYearByKind) {
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    ZavPoh z2 = doklad(1, true);
    z2.setCislo("ZA0002");
    z2.setProtistranaid(PARTNER);
    ZavPoh z1 = doklad(2, true);
    z1.setCislo("ZA0001");
    add(z2);
    add(z1);
    add(doklad(3, false));
    add(doklad(4, false)); // flag 2 below
    add(doklad(5, true));  // flag NULL below
    add(doklad(6, true, 2025));
    add(doklad(7, false, 2025));
    ZavPoh bezPartnera = doklad(8, false);
    add(bezPartnera);
    // A flag of 2 puts the row among receivables, where it reads back as false; a NULL flag puts
    // it in neither list.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE zavpoh SET zavazek=2 WHERE id=4"));
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE zavpoh SET zavazek=NULL WHERE id=5"));
    // A partner that an older file lost.
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
    // Foreign keys are off only for this update, so the row can name partner 99, which does not
    // exist.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE zavpoh SET protistranaid=99 WHERE id=8"));
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=ON"));
    // Two payments of document 1, 40.0 and 10.25, give a paid sum of 50.25 in the view.
    pay(1, 1, 40.0);
    pay(2, 1, 10.25);

    EXPECT_EQ(ids(model->zavazky()), (std::vector<int>{2, 1}));
    // Receivable 8 is listed even though its partner is lost; 2025 documents 6 and 7 are not.
    EXPECT_EQ(ids(model->pohledavky()), (std::vector<int>{3, 4, 8}));
    EXPECT_EQ(model->pohledavky()[1].zavazek(), false);

    const kwZavPohViewArray zavazky = model->zavazkyview();
    EXPECT_EQ(sortedIds(zavazky), (std::vector<int>{1, 2}));
    // The views leave out receivable 8, whose partner cannot be found, and liability 5, whose flag
    // is NULL.
    EXPECT_EQ(sortedIds(model->pohledavkyview()), (std::vector<int>{3, 4}));
    for (size_t i = 0; i < zavazky.GetCount(); ++i) {
        const ZavPohView& row = zavazky[i];
        if (row.id() != 1) continue;
        EXPECT_EQ(row.cislo(), "ZA0002");
        EXPECT_EQ(row.popis(), "Doklad 1");
        // Receivables and liabilities show the company name, not the person's.
        EXPECT_EQ(row.protistrana(), wxS("Ořech & syn s.r.o."));
        EXPECT_DOUBLE_EQ(row.celkem(), 100.0);
        EXPECT_TRUE(row.vystaveni().IsSameDate(day(2, wxDateTime::Mar)));
        EXPECT_TRUE(row.splatnost().IsSameDate(day(16, wxDateTime::Mar)));
        EXPECT_DOUBLE_EQ(row.uhrazeno(), 50.25);
    }
}

// The delete removes the document's payments with their journal rows and its lines, and posts the
// bank and register codes in every case; the code of its own kind is posted only with notify.
TEST_F(ZavPohTest, DeleteTakesPaymentsLinesAndRow) {
    struct Case {
        bool notify;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {true, {CHANGE_BANKA, CHANGE_POKLADNA, CHANGE_POHLEDAVKY}},
        {false, {CHANGE_BANKA, CHANGE_POKLADNA}},
    };
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        add(doklad(id, false));
        addLine(polozka(10 * id + 1, id, 0, 50.0, 0.0));
        addLine(polozka(10 * id + 2, id, 0, 50.0, 0.0));
        pay(10 * id + 1, id, 30.0);
        pay(10 * id + 2, id, 20.0);
        // A payment of another document stays.
        add(doklad(100 + id, false));
        pay(10 * id + 3, 100 + id, 5.0);
        sink->clear();

        EXPECT_TRUE(model->deleteZavPoh(id, c.notify));
        EXPECT_EQ(posted(), c.codes);
        EXPECT_FALSE(model->hasZavPoh(id));
        EXPECT_FALSE(model->hasDenik(10 * id + 1));
        EXPECT_FALSE(model->hasDenik(10 * id + 2));
        EXPECT_TRUE(model->hasDenik(10 * id + 3));
        EXPECT_EQ(model->fapolozkyByZavpohId(id).GetCount(), 0u);
        EXPECT_FALSE(model->someUhradaForZavpoh(id));
        EXPECT_TRUE(model->someUhradaForZavpoh(100 + id));
    }
    // After both cases only the payments of documents 101 and 102 remain, and no line is left.
    EXPECT_EQ(count("SELECT count(*) FROM uhrada"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM fapolozka"), 0);
}

// A trigger makes the final row delete fail, so the earlier steps of the delete must be undone as
// well.
TEST_F(ZavPohTest, DeleteIsAllOrNothing) {
    add(doklad(1, true));
    addLine(polozka(1, 1, 0, 100.0, 0.0));
    pay(1, 1, 60.0);
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TRIGGER keep BEFORE DELETE ON zavpoh BEGIN "
                                        "SELECT RAISE(ABORT,'kept'); END"));
    sink->clear();

    EXPECT_FALSE(model->deleteZavPoh(1, true));
    EXPECT_TRUE(model->hasZavPoh(1));
    // The payment was not taken from a document that stays.
    EXPECT_TRUE(model->hasDenik(1));
    EXPECT_DOUBLE_EQ(model->uhrazenoByZavpohId(1), 60.0);
    EXPECT_EQ(model->fapolozkyByZavpohId(1).GetCount(), 1u);
}

// An unknown id returns false, posts nothing and leaves the payments of other documents alone.
TEST_F(ZavPohTest, DeleteOfAMissingDocumentDoesNothing) {
    add(doklad(1, false));
    pay(1, 1, 60.0);
    sink->clear();
    EXPECT_FALSE(model->deleteZavPoh(2, true));
    EXPECT_TRUE(posted().empty());
    EXPECT_TRUE(model->hasDenik(1));
}

// The copy gets the next id, a number from its kind's series, the application date as every date,
// and copies of the lines but not of the payments.
TEST_F(ZavPohTest, CopyTakesNextNumberApplicationDateAndLines) {
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    // With the series at 12 the copy is numbered ZA0012, and getRadaCislo still reads 12 after the
    // copy.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE rada SET cislo=12 WHERE id='ZA'"));
    ZavPoh zdroj = doklad(3, true, 2025);
    zdroj.setProtistranaid(PARTNER);
    zdroj.setMenaid(EUR);
    zdroj.setKurz(24.75);
    zdroj.setPausal(30);
    zdroj.setDphdruhid(DPHDRUH);
    add(zdroj);
    addLine(polozka(1, 3, 0, 10.0, 0.0));
    addLine(polozka(2, 3, 0, 20.0, 0.0));
    FaPolozka zaokrouhleni = polozka(3, 3, 0, 0.4, 0.0);
    zaokrouhleni.setZaokrouhleni(true);
    addLine(zaokrouhleni);
    pay(1, 3, 5.0);
    sink->clear();

    const int kopie = model->copyZavPoh(3);
    ASSERT_EQ(kopie, 4);
    EXPECT_EQ(posted(), std::vector<int>{CHANGE_ZAVAZKY});

    // Partner, currency, rate, pausal, VAT kind and year 2025 come from the source; only the id,
    // the numbers and the dates differ.
    ZavPoh expected = zdroj;
    expected.setId(4);
    expected.setCislo("ZA0012");
    // The current year and the series' next number, six digits.
    expected.setVs("2026000012");
    expected.setVystaveni(day(15, wxDateTime::Jun));
    expected.setDuzp(day(15, wxDateTime::Jun));
    expected.setDppd(day(15, wxDateTime::Jun));
    // The application date of 15 June plus the 14 days set in SetUp.
    expected.setSplatnost(day(29, wxDateTime::Jun));
    expectSameZavPoh(model->getZavPoh(4), expected);
    EXPECT_EQ(model->getRadaCislo("ZA"), 12);
    EXPECT_FALSE(model->someUhradaForZavpoh(4));

    const kwFaPolozkaArray zdrojove = model->fapolozkyByZavpohId(3);
    const kwFaPolozkaArray nove = model->fapolozkyByZavpohId(4);
    ASSERT_EQ(zdrojove.GetCount(), 3u);
    ASSERT_EQ(nove.GetCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The copied lines get the next free ids, 4 to 6, in the source's order.
        EXPECT_EQ(nove[i].id(), int(4 + i));
        EXPECT_EQ(nove[i].zavpohid(), 4);
        FaPolozka same = nove[i];
        same.setId(zdrojove[i].id());
        same.setZavpohid(3);
        // Once the id and owner are set back to the source's, the copy must match the source line
        // in every field.
        EXPECT_FALSE(same != zdrojove[i]) << i;
        EXPECT_EQ(nove[i].zaokrouhleni(), zdrojove[i].zaokrouhleni()) << i;
    }
}

TEST_F(ZavPohTest, CopyOfAReceivableUsesItsSeries) {
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE rada SET cislo=1234567 WHERE id='PO'"));
    add(doklad(1, false));
    sink->clear();
    ASSERT_EQ(model->copyZavPoh(1), 2);
    EXPECT_EQ(posted(), std::vector<int>{CHANGE_POHLEDAVKY});
    // Seven digits already exceed the four-digit width, so the number is not cut.
    EXPECT_EQ(model->getZavPoh(2).cislo(), "PO1234567");
    // A number of more than six digits is not padded.
    EXPECT_EQ(model->getZavPoh(2).vs(), "20261234567");
    EXPECT_FALSE(model->getZavPoh(2).zavazek());
}

// Each failure returns -1 and posts nothing; the document, its lines and the series value stay as
// they were.
TEST_F(ZavPohTest, FailedCopyLeavesNeitherDocumentNorLines) {
    struct Case {
        const char* what;
        std::vector<const char*> setup;
    };
    const Case cases[] = {
        {"missing document", {"DELETE FROM zavpoh WHERE id=1"}},
        // An older file may hold a foreign document without a rate.
        {"foreign document without rate", {"UPDATE zavpoh SET menaid=2, kurz=0 WHERE id=1"}},
        {"refused line",
         {"CREATE TRIGGER refuse BEFORE INSERT ON fapolozka WHEN NEW.zavpohid<>1 BEGIN "
          "SELECT RAISE(ABORT,'refused'); END"}},
    };
    for (const Case& c : cases) {
        // Each case starts again from one liability with two lines, and no trigger left over from
        // a previous case.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM zavpoh"));
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER IF EXISTS refuse"));
        add(doklad(1, true));
        addLine(polozka(1, 1, 0, 10.0, 0.0));
        addLine(polozka(2, 1, 0, 20.0, 0.0));
        for (const char* sql : c.setup)
            ASSERT_TRUE(model->tryExecuteUpdate(sql)) << c.what;
        sink->clear();

        EXPECT_EQ(model->copyZavPoh(1), -1) << c.what;
        EXPECT_TRUE(posted().empty()) << c.what;
        EXPECT_FALSE(model->hasZavPoh(2)) << c.what;
        EXPECT_FALSE(model->hasFaPolozka(3)) << c.what;
        // The series counter still reads 1 after each failed copy.
        EXPECT_EQ(model->getRadaCislo("ZA"), 1) << c.what;
    }
    // No line of another document, nor one with no owner, is left after the three failures.
    EXPECT_EQ(count("SELECT count(*) FROM fapolozka WHERE zavpohid IS NULL OR zavpohid<>1"), 0);
}

TEST_F(ZavPohTest, VatRecapitulationPerRateRow) {
    model->closeDatabase();
    // The rate ids are read from the 2025 rate rows.
    const int sazba21 = rawInt("SELECT id FROM dphsazba WHERE rok=2025 AND sazba=21");
    const int sazba12 = rawInt("SELECT id FROM dphsazba WHERE rok=2025 AND sazba=12");
    reopen();

    ZavPoh z = doklad(1, false);
    z.setMenaid(EUR);
    z.setKurz(25.0);
    add(z);
    // For 12 %: base 112 - 12 = 100, VAT 12. For 21 %: bases 121 - 21 = 100 and 242 - 42 = 200, so
    // 300 in all, with VAT 21 + 42 = 63.
    addLine(polozka(1, 1, sazba12, 112.0, 12.0));
    addLine(polozka(2, 1, sazba21, 121.0, 21.0));
    addLine(polozka(3, 1, 0, 50.0, 0.0));
    addLine(polozka(4, 1, sazba21, 242.0, 42.0));
    add(doklad(2, false));
    // This line belongs to document 2, so document 1's recapitulation must leave it out.
    addLine(polozka(5, 2, sazba21, 1000.0, 100.0));

    struct Case {
        bool convert;
        double factor;
    };
    // With conversion the sums are multiplied by the document's rate of 25, e.g. a base of 300
    // becomes 7500; without it they stay in the document's currency.
    for (const Case& c : {Case{false, 1.0}, Case{true, 25.0}}) {
        const kwFaDphSazbaArray souhrn = model->dphZavPohSouhrn(1, c.convert);
        ASSERT_EQ(souhrn.GetCount(), 3u) << c.convert;
        // The rows come in descending order of rate: 21, then 12, then 0.
        EXPECT_EQ(souhrn[0].sazba(), 21);
        EXPECT_DOUBLE_EQ(souhrn[0].zaklad(), 300.0 * c.factor);
        EXPECT_DOUBLE_EQ(souhrn[0].dph(), 63.0 * c.factor);
        EXPECT_EQ(souhrn[1].sazba(), 12);
        EXPECT_DOUBLE_EQ(souhrn[1].zaklad(), 100.0 * c.factor);
        EXPECT_DOUBLE_EQ(souhrn[1].dph(), 12.0 * c.factor);
        EXPECT_EQ(souhrn[2].sazba(), 0);
        EXPECT_DOUBLE_EQ(souhrn[2].zaklad(), 50.0 * c.factor);
        EXPECT_DOUBLE_EQ(souhrn[2].dph(), 0.0);
    }
    // Document 3 does not exist, so the recapitulation is empty.
    EXPECT_EQ(model->dphZavPohSouhrn(3, false).GetCount(), 0u);
}
