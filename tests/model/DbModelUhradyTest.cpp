// Payments of invoices and receivables/liabilities with their journal entries,
// the paid, overdue and any-payment tests, the outstanding balances in CZK and
// the lists of unpaid documents.
#include "model/ModelTest.h"

#include "kwSettings.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// -1 marks an absent reference: no document, no bank, no VAT kind. A payment given -1 for the
// document it does not pay stores NULL there, as PaymentPostsTheCodeOfItsDocument checks through
// quote().
const int NONE = -1;
const int CZK = 1;
// doklad gives a document in this currency the rate 25; a CZK document gets rate 1.
const int EUR = 2;
const int POK1 = 1;
const int BU1 = 1;
// doklad gives VYDANA and POHLEDAVKA documents this predkontace, and pay gives it to their cash
// entries; PRIJATA and ZAVAZEK get V001.
const int P001 = 1;  // receipt
const int V001 = 4;  // expense
// Used only for the VAT share of a split payment, so the entry read back can be told from the base
// share.
const int P102 = 14; // "DPH příjem"
// The contact SetUp creates; doklad links every document to it unless a test passes another
// partner.
const int PARTNER = 2;

// The year defaults to 2026, the firm's own year from SetUp, so most dates need only a day and a
// month.
wxDateTime day(int d, wxDateTime::Month m, int y = 2026) { return wxDateTime(d, m, y); }

// The kinds of document a payment can pay.
enum Kind { VYDANA, PRIJATA, POHLEDAVKA, ZAVAZEK };

// Invoices live in table faktura and the other two kinds in zavpoh, so every helper that touches a
// document branches on this test. Ids of the two tables are separate: invoice 1 and receivable 1
// can coexist.
bool isFaktura(Kind kind) { return kind == VYDANA || kind == PRIJATA; }

// Takes the vector by value and sorts the copy, so tests compare id sets without depending on the
// order the model returns rows or posts codes.
std::vector<int> sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// Works for any model array that has GetCount(), operator[] and id() on its rows; it returns the
// ids sorted.
template <typename Rows> std::vector<int> sortedIds(const Rows& rows) {
    std::vector<int> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].id());
    return sorted(result);
}

} // namespace

// Each test starts from a firm with periods 2025, 2026 and 2027, one partner, an empty change sink
// and an empty log. The helpers write documents and payments through the model, except invoices,
// which go in by SQL.
class UhradyTest : public ModelTest {
protected:
    // The three periods let documents and payments fall before, in and after the application year.
    // The change sink and log are cleared last, so the codes and messages of the setup's own
    // inserts never reach a test.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
        ASSERT_TRUE(model->addObdobi(Obdobi(2027, false)));
        // The application date drives the overdue tests;
        // OverdueMeansUnpaidAndDueBeforeTheApplicationDate moves it to 20 June.
        kwSettings::instance()->setDatum(day(15, wxDateTime::Jun));
        ASSERT_TRUE(model->addAdresa(Adresa(2, "", "", "", "", "")));
        ASSERT_TRUE(model->addKontakt(
            Kontakt(PARTNER, wxS("Ořech s.r.o."), wxS("Jan Ořech"), "", "", "", true, 2)));
        sink->clear();
        TestLog::clear();
    }

    // Returns the codes posted since the last clear and clears them. Two calls in a row therefore
    // see disjoint codes, and a test can check each step on its own.
    std::vector<int> posted() {
        const std::vector<int> codes = sink->updates();
        sink->clear();
        return codes;
    }

    // A document of the kind: invoices are written as the invoice editor leaves them.
    void doklad(Kind kind, int id, double celkem, int menaid = CZK, int rok = 2026,
                const wxDateTime& splatnost = day(30, wxDateTime::Jun), int partner = PARTNER) {
        // Invoices are written straight into faktura with SQL. The issue and tax dates are always
        // 2 March 2026 whatever rok is; only the year column, the currency, the due date and the
        // rate vary. An EUR invoice stores rate 25.
        if (isFaktura(kind)) {
            ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
                "INSERT INTO faktura (id,protistranaid,popis,celkem,cislo,vs,ss,ks,typid,uhradaid,"
                "menaid,predkontaceid,obdobirok,vydana,platce,vystaveni,duzp,dppd,splatnost,kurz,"
                "pausal) VALUES (%d,%d,'Faktura %d',%s,'F%04d','','','',2,2,%d,%d,%d,%d,1,"
                "'2026-03-02','2026-03-02','2026-03-02','%s',%s,0)",
                id, partner, id, wxString::FromCDouble(celkem), id, menaid,
                kind == VYDANA ? P001 : V001, rok, kind == VYDANA ? 1 : 0,
                splatnost.FormatISODate(), menaid == CZK ? "1" : "25")));
        } else {
            // Receivables and liabilities go through addZavPoh with the same fixed dates of 2
            // March, predkontace V001 for a liability and P001 for a receivable, and rate 25 for a
            // foreign currency.
            const bool zavazek = kind == ZAVAZEK;
            ASSERT_TRUE(model->addZavPoh(ZavPoh(id, partner, wxString::Format("Doklad %d", id),
                                                celkem, wxString::Format("ZP%04d", id), "", 2, NONE,
                                                BU1, menaid, zavazek ? V001 : P001, rok, zavazek,
                                                false, day(2, wxDateTime::Mar),
                                                day(2, wxDateTime::Mar), day(2, wxDateTime::Mar),
                                                splatnost, NONE, menaid == CZK ? 1.0 : 25.0, 0),
                                         false));
        }
    }

    // A cash entry and its payment row, in the document's currency.
    void pay(Kind kind, int id, double castka, int rok = 2026) {
        // The id this returns becomes the new entry's id. In DeletingPaymentsTakesTheirEntries
        // three calls create entries 1, 2 and 3 in turn.
        const int denikid = model->getLastId("denik");
        // The entry is always a CZK cash-desk entry numbered PP0001, dated 10 March of the
        // payment's year. rok lets BalancesCountWhatIsStillOwed book payments in a later year than
        // their document.
        ASSERT_TRUE(model->addDenik(Denik(denikid, day(10, wxDateTime::Mar, rok), "PP0001",
                                          wxS("Úhrada"), castka, castka, 1.0, "", CZK,
                                          kind == VYDANA || kind == POHLEDAVKA ? P001 : V001, POK1,
                                          NONE, -1, 0, rok, 0)));
        // Exactly one of the two document references is set: the invoice id for VYDANA and
        // PRIJATA, the zavpoh id otherwise. PaymentOfNoSingleDocumentOrWithTakenIdIsRefused shows
        // that two or none are refused.
        ASSERT_TRUE(model->addUhrada(Uhrada(model->getLastId("uhrada"), castka, denikid,
                                            isFaktura(kind) ? id : NONE,
                                            isFaktura(kind) ? NONE : id, rok)));
    }

    // These three helpers call the faktura or the zavpoh variant of the model's query, so one loop
    // can check both tables.
    bool uhrazena(Kind kind, int id) {
        return isFaktura(kind) ? model->isFakturaUhrazena(id) : model->isZavpohUhrazena(id);
    }
    double zbyva(Kind kind, int id) {
        return isFaktura(kind) ? model->zbyvaUhraditFaktura(id) : model->zbyvaUhraditZavpoh(id);
    }
    bool poSplatnosti(Kind kind, int id) {
        return isFaktura(kind) ? model->isFakturaPosplatnosti(id) : model->isZavpohPosplatnosti(id);
    }

    // The journal entry of a split payment: base or VAT share, numbers left to the model.
    Denik podil(double castka, int predkontace, int pokladna, int banka) {
        // Id 0 and an empty number leave both to addUhradaDenik.
        // SplitPaymentIsWrittenWithItsEntriesAndNumbers reads back the ids 2, 3, 4, 5 and the
        // numbers PP0002 to PP0005 that the model gave them.
        return Denik(0, day(10, wxDateTime::Jun), "", wxS("Úhrada pohledávky PO0001"), castka,
                     castka, 1.0, "PO0001", CZK, predkontace, pokladna, banka,
                     banka == NONE ? -1 : 3, PARTNER, 2026, 0);
    }

    // Each rate is dated 31 December of its year, and the true flag marks it uniform.
    // ForeignDocumentTests removes exactly these rows with DELETE ... WHERE jednotny=1.
    void addJednotnyKurz(const char* kod, int rok, double hodnota) {
        ASSERT_TRUE(model->addKurz(
            Kurz(model->getLastId("kurz"), day(31, wxDateTime::Dec, rok), hodnota, kod, true)));
    }

    // The model's database is closed for the raw read and reopened after it, so the test goes on
    // against the same file with a fresh model.
    wxString stored(const wxString& sql) {
        model->closeDatabase();
        const wxString value = rawText(sql);
        reopen();
        return value;
    }
};

// Every kind of document posts exactly its own change code when paid. Each round uses the same
// number for the entry, the payment and the document.
TEST_F(UhradyTest, PaymentPostsTheCodeOfItsDocument) {
    struct Case {
        Kind kind;
        int code;
        const char* references; // fakturaid,zavpohid as stored
    };
    const Case cases[] = {
        {VYDANA, CHANGE_FAKTURY_VYDANE, "1,NULL"},
        {PRIJATA, CHANGE_FAKTURY_PRIJATE, "2,NULL"},
        {POHLEDAVKA, CHANGE_POHLEDAVKY, "NULL,3"},
        {ZAVAZEK, CHANGE_ZAVAZKY, "NULL,4"},
    };
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        doklad(c.kind, id, 100.0);
        // Each payment needs its own journal entry first; entry id equals the document id in every
        // round.
        ASSERT_TRUE(model->addDenik(Denik(id, day(10, wxDateTime::Mar), "PP", "", 10.0, 10.0, 1.0,
                                          "", CZK, P001, POK1, NONE, -1, 0, 2026, 0)));
        // The entry's insert posted its own codes; clearing them leaves only the payment's code
        // for posted() to see.
        sink->clear();
        // The record carries -1 for the document it does not pay.
        EXPECT_TRUE(model->addUhrada(Uhrada(id, 10.0, id, isFaktura(c.kind) ? id : NONE,
                                            isFaktura(c.kind) ? NONE : id, 2026)));
        EXPECT_EQ(posted(), std::vector<int>{c.code}) << id;
        EXPECT_TRUE(model->hasUhrada(id));
    }
    // &c - cases is the case's index, so index + 1 is the id the first loop gave its payment.
    for (const Case& c : cases)
        EXPECT_EQ(stored(wxString::Format(
                      "SELECT quote(fakturaid)||','||quote(zavpohid) FROM uhrada WHERE id=%d",
                      int(&c - cases) + 1)),
                  c.references);
}

// A refused payment posts no code and leaves the earlier rows as they were. Only a failing insert
// after the checks, here one naming an unknown entry, still posts its document's code.
TEST_F(UhradyTest, PaymentOfNoSingleDocumentOrWithTakenIdIsRefused) {
    doklad(VYDANA, 1, 100.0);
    doklad(POHLEDAVKA, 1, 100.0);
    doklad(ZAVAZEK, 2, 100.0);
    ASSERT_TRUE(model->addDenik(Denik(1, day(10, wxDateTime::Mar), "PP", "", 10.0, 10.0, 1.0, "",
                                      CZK, P001, POK1, NONE, -1, 0, 2026, 0)));
    // Payment 1 pays liability 2 with 10.00; the cases below then try to reuse its id or to break
    // the one-document rule.
    ASSERT_TRUE(model->addUhrada(Uhrada(1, 10.0, 1, NONE, 2, 2026)));
    sink->clear();

    struct Case {
        const char* what;
        Uhrada uhrada;
    };
    const Case cases[] = {
        {"taken id", Uhrada(1, 99.0, 1, 1, NONE, 2026)},
        {"no document", Uhrada(2, 10.0, 1, NONE, NONE, 2026)},
        {"unknown documents", Uhrada(3, 10.0, 1, 77, 88, 2026)},
        {"two documents", Uhrada(4, 10.0, 1, 1, 1, 2026)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(model->addUhrada(c.uhrada)) << c.what;
        EXPECT_TRUE(posted().empty()) << c.what;
    }
    EXPECT_FALSE(model->hasUhrada(2));
    EXPECT_FALSE(model->hasUhrada(3));
    EXPECT_FALSE(model->hasUhrada(4));
    // Still 10.00: the refused payment with taken id 1 and amount 99 neither replaced nor added to
    // payment 1.
    EXPECT_DOUBLE_EQ(model->uhrazenoByZavpohId(2), 10.0);
    // Neither the taken-id case nor the two-documents case, both naming invoice 1, left a payment
    // on it.
    EXPECT_FALSE(model->someUhradaForFaktura(1));

    // A journal entry that does not exist: the insert fails, the list still reloads.
    TestLog::clear();
    // Entry 999 does not exist. The refusal comes from the insert itself, which is why the
    // issued-invoice code is still posted and the error is logged.
    EXPECT_FALSE(model->addUhrada(Uhrada(5, 10.0, 999, 1, NONE, 2026)));
    EXPECT_EQ(posted(), std::vector<int>{CHANGE_FAKTURY_VYDANE});
    EXPECT_TRUE(TestLog::contains("Chyba v addUhrada"));
    EXPECT_FALSE(model->hasUhrada(5));
}

// Payments count as full once they fall short of the total by less than half a haler: 999.996 of
// 1000 is paid, while 999.99 still leaves 0.01. A zero or negative total counts as paid with
// nothing left, and an overpayment leaves 0, not a negative rest.
TEST_F(UhradyTest, PaidWithinHalfAHaler) {
    // The shares of a split payment of 1210.00 with 210.00 VAT, as the payment dialog computes
    // them: their sum misses the total in the last bits.
    auto split = [](double paid) {
        // For 151.00 the shares are 151/1210*1000 = 124.793... and 151/1210*210 = 26.206...; with
        // the shares of 1059.00 they add up to 1210 only within rounding.
        return std::vector<double>{paid / 1210.0 * 1000.0, paid / 1210.0 * 210.0};
    };
    std::vector<double> splitPayments = split(151.0);
    for (double share : split(1059.0))
        splitPayments.push_back(share);

    struct Case {
        const char* what;
        double celkem;
        std::vector<double> payments;
        bool paid;
        double rest;
    };
    const Case cases[] = {
        {"in two parts", 1000.0, {600.0, 400.0}, true, 0.0},
        {"part only", 1000.0, {600.0}, false, 400.0},
        {"overpaid", 1000.0, {600.0, 500.0}, true, 0.0},
        {"zero total", 0.0, {}, true, 0.0},
        {"credit note", -100.0, {}, true, 0.0},
        {"split payments", 1210.0, splitPayments, true, 0.0},
        {"short by 0.004", 1000.0, {999.996}, true, 0.0},
        {"short by a haler", 1000.0, {999.99}, false, 0.01},
        {"nothing paid", 80.5, {}, false, 80.5},
    };
    int id = 0;
    // ids keep counting across both kinds: invoices get 1 to 9 and liabilities 10 to 18, one fresh
    // document per case.
    for (Kind kind : {VYDANA, ZAVAZEK}) {
        for (const Case& c : cases) {
            ++id;
            doklad(kind, id, c.celkem);
            for (double castka : c.payments)
                pay(kind, id, castka);
            EXPECT_EQ(uhrazena(kind, id), c.paid) << c.what;
            EXPECT_NEAR(zbyva(kind, id), c.rest, 1e-9) << c.what;
            double sum = 0.0;
            for (double castka : c.payments)
                sum += castka;
            // The static test gets the same answer from the plain sum, so the rule does not depend
            // on the rows being stored.
            EXPECT_EQ(DbModel::isUhrazeno(c.celkem, sum), c.paid) << c.what;
        }
    }
    // id is now 18, the liability of the last case, which had no payments.
    EXPECT_DOUBLE_EQ(model->uhrazenoByZavpohId(id), 0.0);

    // A document that does not exist is neither paid nor owes anything.
    EXPECT_FALSE(model->isFakturaUhrazena(999));
    EXPECT_FALSE(model->isZavpohUhrazena(999));
    EXPECT_DOUBLE_EQ(model->zbyvaUhraditFaktura(999), 0.0);
    EXPECT_DOUBLE_EQ(model->uhrazenoByZavpohId(999), 0.0);
}

// A document is overdue only when it is still unpaid and its due date lies strictly before the
// application date. Due on the day itself is not overdue. A partial payment does not clear the
// flag, and a zero total is never overdue.
TEST_F(UhradyTest, OverdueMeansUnpaidAndDueBeforeTheApplicationDate) {
    // The application date, not today (15 June), decides.
    kwSettings::instance()->setDatum(day(20, wxDateTime::Jun));
    struct Case {
        const char* what;
        double celkem;
        wxDateTime splatnost;
        double paid;
        bool overdue;
    };
    const Case cases[] = {
        {"due yesterday", 100.0, day(19, wxDateTime::Jun), 0.0, true},
        {"due on the day", 100.0, day(20, wxDateTime::Jun), 0.0, false},
        {"due tomorrow", 100.0, day(21, wxDateTime::Jun), 0.0, false},
        {"partly paid, due last year", 100.0, day(1, wxDateTime::Dec, 2025), 99.0, true},
        {"paid", 100.0, day(19, wxDateTime::Jun), 100.0, false},
        {"zero total", 0.0, day(1, wxDateTime::Jan), 0.0, false},
    };
    int id = 0;
    // Received invoices get ids 1 to 6 and receivables 7 to 12.
    for (Kind kind : {PRIJATA, POHLEDAVKA}) {
        for (const Case& c : cases) {
            ++id;
            doklad(kind, id, c.celkem, CZK, 2026, c.splatnost);
            // No payment row is written for a case with nothing paid.
            if (c.paid > 0.0) pay(kind, id, c.paid);
            EXPECT_EQ(poSplatnosti(kind, id), c.overdue) << c.what;
        }
    }
    EXPECT_FALSE(model->isFakturaPosplatnosti(999));
    EXPECT_FALSE(model->isZavpohPosplatnosti(999));
}

// Receivable 1 and invoice 1 share an id in separate tables, so the checks below also prove that
// the two lookups do not mix them up.
TEST_F(UhradyTest, PayingEntriesOfADocument) {
    doklad(POHLEDAVKA, 1, 1000.0);
    doklad(VYDANA, 1, 1000.0);
    doklad(POHLEDAVKA, 2, 1000.0);
    EXPECT_FALSE(model->someUhradaForZavpoh(1));
    EXPECT_FALSE(model->someUhradaForFaktura(1));
    EXPECT_EQ(model->denikUhradForZavpoh(1).GetCount(), 0u);

    // A foreign entry with distinct values in every field: 250 CZK equal to 10 EUR at rate 25, and
    // 60 as its last field, which reads back as pausal().
    const Denik prijem(1, day(20, wxDateTime::Mar), "PP0007", wxS("Úhrada pohledávky ZP0001"),
                       250.0, 10.0, 25.0, "ZP0001", EUR, P001, POK1, NONE, -1, PARTNER, 2026, 60);
    ASSERT_TRUE(model->addDenik(prijem));
    ASSERT_TRUE(model->addUhrada(Uhrada(1, 10.0, 1, NONE, 1, 2026)));
    // Entry 1 is taken, so these two payments get entries 2 and 3, the ids checked at the end.
    pay(VYDANA, 1, 100.0);
    pay(VYDANA, 1, 200.0);

    EXPECT_TRUE(model->someUhradaForZavpoh(1));
    EXPECT_FALSE(model->someUhradaForZavpoh(2));
    EXPECT_TRUE(model->someUhradaForFaktura(1));

    const kwDenikArray entries = model->denikUhradForZavpoh(1);
    ASSERT_EQ(entries.GetCount(), 1u);
    const Denik& d = entries[0];
    EXPECT_EQ(d.id(), 1);
    EXPECT_TRUE(d.datum().IsSameDate(prijem.datum()));
    EXPECT_EQ(d.cislo(), "PP0007");
    EXPECT_EQ(d.popis(), prijem.popis());
    EXPECT_DOUBLE_EQ(d.castka(), 250.0);
    EXPECT_DOUBLE_EQ(d.castkacizi(), 10.0);
    EXPECT_DOUBLE_EQ(d.kurz(), 25.0);
    EXPECT_EQ(d.reference(), "ZP0001");
    EXPECT_EQ(d.menaid(), EUR);
    EXPECT_EQ(d.predkontaceid(), P001);
    EXPECT_EQ(d.pokladnaid(), POK1);
    // The entry was written with NONE (-1) as its bank and reads back 0.
    EXPECT_EQ(d.bankaid(), 0);
    EXPECT_EQ(d.protistranaid(), PARTNER);
    EXPECT_EQ(d.obdobirok(), 2026);
    EXPECT_EQ(d.pausal(), 60);

    EXPECT_EQ(sortedIds(model->denikUhradForFaktura(1)), (std::vector<int>{2, 3}));
}

// Deleting the payments of a liability removes each payment and its journal entry, but leaves the
// other liability's payments and the document itself. The bank and cash codes are posted whether
// or not anything was deleted.
TEST_F(UhradyTest, DeletingPaymentsTakesTheirEntries) {
    doklad(ZAVAZEK, 1, 1000.0);
    doklad(ZAVAZEK, 2, 1000.0);
    sink->clear();
    // With no payments the delete reports false, yet the two codes below are still posted.
    EXPECT_FALSE(model->deleteUhradaByZavpohId(1));
    EXPECT_EQ(posted(), (std::vector<int>{CHANGE_BANKA, CHANGE_POKLADNA}));

    // Entries 1 and 2 belong to liability 1 and entry 3 to liability 2, which is how the deletions
    // below are told apart.
    pay(ZAVAZEK, 1, 100.0);
    pay(ZAVAZEK, 1, 200.0);
    pay(ZAVAZEK, 2, 300.0);
    sink->clear();
    EXPECT_TRUE(model->deleteUhradaByZavpohId(1));
    EXPECT_EQ(posted(), (std::vector<int>{CHANGE_BANKA, CHANGE_POKLADNA}));
    EXPECT_FALSE(model->hasDenik(1));
    EXPECT_FALSE(model->hasDenik(2));
    EXPECT_FALSE(model->hasUhrada(1));
    EXPECT_FALSE(model->hasUhrada(2));
    EXPECT_DOUBLE_EQ(model->uhrazenoByZavpohId(1), 0.0);
    EXPECT_TRUE(model->hasDenik(3));
    EXPECT_DOUBLE_EQ(model->uhrazenoByZavpohId(2), 300.0);
    EXPECT_TRUE(model->hasZavPoh(1));
}

// Both entries of each split take the next numbers of series PP, and both payments are tied to
// those entries in order. The ids and entry ids passed in are replaced.
TEST_F(UhradyTest, SplitPaymentIsWrittenWithItsEntriesAndNumbers) {
    doklad(POHLEDAVKA, 1, 1210.0);
    // Entry 1 already holds PP0001, and increaseRadaCislo moves the series past it, so the first
    // split starts at PP0002.
    ASSERT_TRUE(model->addDenik(Denik(1, day(1, wxDateTime::Jun), "PP0001", wxS("jiný"), 5.0, 5.0,
                                      1.0, "", CZK, P001, POK1, NONE, -1, 0, 2026, 0)));
    ASSERT_TRUE(model->increaseRadaCislo("PP"));
    sink->clear();

    struct Case {
        double paid;
        int firstDenik;
        const char* firstCislo;
        const char* secondCislo;
    };
    // Each split uses two entries and two numbers: the first takes entries 2 and 3 (PP0002 and
    // PP0003), the second 4 and 5.
    const Case cases[] = {{151.0, 2, "PP0002", "PP0003"}, {1059.0, 4, "PP0004", "PP0005"}};
    for (const Case& c : cases) {
        const double base = c.paid / 1210.0 * 1000.0;
        const double vat = c.paid / 1210.0 * 210.0;
        kwDenikArray deniky;
        deniky.Add(podil(base, P001, POK1, NONE));
        deniky.Add(podil(vat, P102, POK1, NONE));
        kwUhradaArray uhrady;
        // Ids and entries are the model's to give.
        uhrady.Add(Uhrada(77, base, 77, NONE, 1, 2026));
        uhrady.Add(Uhrada(77, vat, 77, NONE, 1, 2026));
        ASSERT_TRUE(model->addUhradaDenik(deniky, uhrady, "PP")) << c.paid;
        // Each entry posts a cash code and each payment a receivable code. Sorting removes any
        // dependence on the order they were posted in.
        EXPECT_EQ(sorted(posted()), (std::vector<int>{CHANGE_POKLADNA, CHANGE_POKLADNA,
                                                      CHANGE_POHLEDAVKY, CHANGE_POHLEDAVKY}));

        const Denik first = model->getDenik(c.firstDenik);
        const Denik second = model->getDenik(c.firstDenik + 1);
        EXPECT_EQ(first.cislo(), c.firstCislo);
        EXPECT_EQ(second.cislo(), c.secondCislo);
        EXPECT_DOUBLE_EQ(first.castka(), base);
        EXPECT_DOUBLE_EQ(second.castka(), vat);
        EXPECT_EQ(second.predkontaceid(), P102);
        EXPECT_EQ(first.reference(), "PO0001");
        EXPECT_EQ(
            stored(wxString::Format("SELECT group_concat(denikid) FROM (SELECT denikid FROM uhrada "
                                    "WHERE zavpohid=1 AND denikid>=%d ORDER BY id)",
                                    c.firstDenik)),
            wxString::Format("%d,%d", c.firstDenik, c.firstDenik + 1));
    }
    // PP0001 to PP0005 are used, so the series now gives 6.
    EXPECT_EQ(model->getRadaCislo("PP"), 6);
    // 151.00 and 1059.00 pay 1210.00, whatever the shares' last bits.
    EXPECT_TRUE(model->isZavpohUhrazena(1));
    EXPECT_DOUBLE_EQ(model->zbyvaUhraditZavpoh(1), 0.0);
}

// When any part of a split fails, nothing is kept: no entry, no payment, and the series BV stays
// at 1. The cases break the VAT entry (unknown predkontace 999), the second payment (liability 55
// does not exist), or the pairing (two entries, one payment).
TEST_F(UhradyTest, SplitPaymentThatFailsHalfwayLeavesNothing) {
    doklad(ZAVAZEK, 1, 1210.0);
    sink->clear();
    struct Case {
        const char* what;
        int vatPredkontace;
        int uhrady;
        int zavpohid;
    };
    const Case cases[] = {
        {"VAT entry refused", 999, 2, 1},
        {"payment of no document", V001, 2, 55},
        {"one payment short", V001, 1, 1},
    };
    // Both entries are bank entries on BU1, so any codes that are posted can only be the bank or
    // cash codes checked below.
    for (const Case& c : cases) {
        kwDenikArray deniky;
        deniky.Add(podil(500.0, V001, NONE, BU1));
        deniky.Add(podil(105.0, c.vatPredkontace, NONE, BU1));
        kwUhradaArray uhrady;
        uhrady.Add(Uhrada(0, 500.0, 0, NONE, 1, 2026));
        if (c.uhrady > 1) uhrady.Add(Uhrada(0, 105.0, 0, NONE, c.zavpohid, 2026));
        EXPECT_FALSE(model->addUhradaDenik(deniky, uhrady, "BV")) << c.what;
        EXPECT_FALSE(model->hasDenik(1)) << c.what;
        EXPECT_FALSE(model->hasUhrada(1)) << c.what;
        EXPECT_FALSE(model->someUhradaForZavpoh(1)) << c.what;
        EXPECT_EQ(model->getRadaCislo("BV"), 1) << c.what;
        // No document's list needs to reload for a payment that is not there.
        for (int code : posted())
            EXPECT_TRUE(code == CHANGE_BANKA || code == CHANGE_POKLADNA) << c.what;
    }
}

// With no documents both balances are 0 and nothing is foreign. The uniform-rate check holds
// because no foreign document needs a rate.
TEST_F(UhradyTest, EmptyFirmOwesNothing) {
    EXPECT_DOUBLE_EQ(model->getPohledavkyStav(2026), 0.0);
    EXPECT_DOUBLE_EQ(model->getZavazkyStav(2026), 0.0);
    EXPECT_FALSE(model->hasPohledavkyDluhyCizi(2026));
    EXPECT_TRUE(model->hasJednotneKurzyForPohledavkyDluhy(2026));
    EXPECT_FALSE(model->someNeuhrazenaFakturaOrZavpoh());
    EXPECT_EQ(model->neuhrazeneFakturyView().GetCount(), 0u);
    EXPECT_EQ(model->neuhrazeneZavpohyView().GetCount(), 0u);
}

// A balance counts what is still owed on documents of the year and of earlier years, but not later
// ones. Payments are counted only up to that year.
TEST_F(UhradyTest, BalancesCountWhatIsStillOwed) {
    doklad(VYDANA, 1, 1000.0);
    pay(VYDANA, 1, 300.0);
    doklad(POHLEDAVKA, 1, 500.0, CZK, 2025);
    doklad(POHLEDAVKA, 2, 200.0);
    pay(POHLEDAVKA, 2, 200.0);
    doklad(PRIJATA, 2, 400.0);
    doklad(ZAVAZEK, 3, 250.0);
    pay(ZAVAZEK, 3, 50.0);
    // Of a later year: not counted for 2026.
    doklad(VYDANA, 4, 9000.0, CZK, 2027);
    doklad(ZAVAZEK, 4, 9000.0, CZK, 2027);
    // A split payment that reaches the total owes nothing.
    doklad(POHLEDAVKA, 5, 1210.0);
    for (double paid : {151.0, 1059.0}) {
        pay(POHLEDAVKA, 5, paid / 1210.0 * 1000.0);
        pay(POHLEDAVKA, 5, paid / 1210.0 * 210.0);
    }

    // Receivables: invoice 1000 - 300 = 700 plus the 2025 receivable of 500. Receivable 2 is fully
    // paid and receivable 5 is paid by its split shares.
    EXPECT_DOUBLE_EQ(model->getPohledavkyStav(2026), 700.0 + 500.0);
    // Liabilities: received invoice 400 plus liability 3, 250 - 50 = 200.
    EXPECT_DOUBLE_EQ(model->getZavazkyStav(2026), 400.0 + 200.0);
    EXPECT_DOUBLE_EQ(model->getPohledavkyStav(2025), 500.0);
    EXPECT_DOUBLE_EQ(model->getZavazkyStav(2025), 0.0);
    // 2027 adds the issued invoice of 9000 from that year.
    EXPECT_DOUBLE_EQ(model->getPohledavkyStav(2027), 700.0 + 500.0 + 9000.0);

    // A payment of a later year leaves the balance of an earlier one as it stood then.
    pay(POHLEDAVKA, 1, 125.0, 2027);
    pay(ZAVAZEK, 3, 200.0, 2027);
    EXPECT_DOUBLE_EQ(model->getPohledavkyStav(2025), 500.0);
    EXPECT_DOUBLE_EQ(model->getPohledavkyStav(2026), 700.0 + 500.0);
    EXPECT_DOUBLE_EQ(model->getZavazkyStav(2026), 400.0 + 200.0);
    // The 2027 payment of 125 brings receivable 1 to 375, so the total is 700 + 375 + 9000 =
    // 10075, the sum written as 575 + 500 + 9000.
    EXPECT_DOUBLE_EQ(model->getPohledavkyStav(2027), 575.0 + 500.0 + 9000.0);
    // The 2027 payment of 200 clears liability 3 (250 - 50 - 200 = 0); 400 plus the 9000 liability
    // of 2027 remain.
    EXPECT_DOUBLE_EQ(model->getZavazkyStav(2027), 400.0 + 9000.0);
}

// The EUR received invoice of 100 is from 2025. The EUR liability of 40 is from 2026 and has 10
// paid, leaving 30.
TEST_F(UhradyTest, ForeignBalanceIsValuedAtTheUniformRate) {
    doklad(PRIJATA, 1, 100.0, EUR, 2025);
    doklad(ZAVAZEK, 2, 40.0, EUR, 2026);
    pay(ZAVAZEK, 2, 10.0);
    // Without a uniform rate the foreign amount enters unconverted.
    EXPECT_DOUBLE_EQ(model->getZavazkyStav(2025), 100.0);
    EXPECT_FALSE(model->hasJednotneKurzyForPohledavkyDluhy(2025));

    addJednotnyKurz("EUR", 2025, 24.5);
    addJednotnyKurz("EUR", 2026, 30.0);
    // 100 EUR at the 2025 uniform rate: 100 * 24.5 = 2450.
    EXPECT_DOUBLE_EQ(model->getZavazkyStav(2025), 2450.0);
    // Today's year (2026) has no uniform rate yet: the year before values it.
    EXPECT_DOUBLE_EQ(model->getZavazkyStav(2026), (100.0 + 30.0) * 24.5);
    EXPECT_TRUE(model->hasJednotneKurzyForPohledavkyDluhy(2025));
    EXPECT_TRUE(model->hasJednotneKurzyForPohledavkyDluhy(2026));
    // Both foreign documents are liabilities, so receivables owe nothing.
    EXPECT_DOUBLE_EQ(model->getPohledavkyStav(2026), 0.0);
}

// The two tests split on overpayment. An overpaid foreign document is not counted as owed, yet it
// still needs a uniform rate. One settled within half a haler needs neither.
TEST_F(UhradyTest, ForeignDocumentTests) {
    struct Case {
        const char* what;
        Kind kind;
        double paid;
        bool unpaid;    // hasPohledavkyDluhyCizi
        bool needsRate; // hasJednotneKurzyForPohledavkyDluhy is false without the rate
    };
    const Case cases[] = {
        {"unpaid invoice", VYDANA, 0.0, true, true},
        {"unpaid liability", ZAVAZEK, 40.0, true, true},
        {"unpaid receivable", POHLEDAVKA, 99.99, true, true},
        {"overpaid received invoice", PRIJATA, 120.0, false, true},
        {"paid to half a haler", POHLEDAVKA, 99.9999995, false, false},
        {"paid exactly", ZAVAZEK, 100.0, false, false},
    };
    // Each case starts with no documents and no uniform rates, so the cases cannot affect one
    // another.
    for (const Case& c : cases) {
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM faktura"));
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM zavpoh"));
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM kurz WHERE jednotny=1"));
        // A crown document never needs a rate, whatever it owes.
        doklad(VYDANA, 50, 1000.0);
        doklad(c.kind, 1, 100.0, EUR, 2025);
        if (c.paid > 0.0) pay(c.kind, 1, c.paid);

        EXPECT_EQ(model->hasPohledavkyDluhyCizi(2026), c.unpaid) << c.what;
        // The foreign document is of 2025 and not counted for 2024.
        EXPECT_FALSE(model->hasPohledavkyDluhyCizi(2024)) << c.what;
        EXPECT_EQ(model->hasJednotneKurzyForPohledavkyDluhy(2026), !c.needsRate) << c.what;
        addJednotnyKurz("EUR", 2025, 25.0);
        EXPECT_TRUE(model->hasJednotneKurzyForPohledavkyDluhy(2026)) << c.what;
        const bool pohledavka = c.kind == VYDANA || c.kind == POHLEDAVKA;
        // Example: a receivable of 100 EUR paid 99.99 owes 0.01 * 25 = 0.25 CZK. Settled or
        // overpaid documents add 0.
        const double owed = c.unpaid ? (100.0 - c.paid) * 25.0 : 0.0;
        EXPECT_NEAR(pohledavka ? model->getPohledavkyStav(2026) - 1000.0
                               : model->getZavazkyStav(2026),
                    owed, 1e-9)
            << c.what;
    }
}

TEST_F(UhradyTest, AnyUnpaidDocumentOfAnyYear) {
    doklad(VYDANA, 1, 100.0);
    pay(VYDANA, 1, 100.0);
    doklad(ZAVAZEK, 1, 0.0);
    EXPECT_FALSE(model->someNeuhrazenaFakturaOrZavpoh());

    doklad(POHLEDAVKA, 2, 100.0, CZK, 2025);
    EXPECT_TRUE(model->someNeuhrazenaFakturaOrZavpoh());
    pay(POHLEDAVKA, 2, 99.999);
    EXPECT_FALSE(model->someNeuhrazenaFakturaOrZavpoh());

    doklad(PRIJATA, 3, 100.0, CZK, 2027);
    EXPECT_TRUE(model->someNeuhrazenaFakturaOrZavpoh());
}

// The unpaid lists keep documents of 2026 and earlier that still owe. They leave out fully paid
// ones, those of 2027, and those whose partner no longer exists.
TEST_F(UhradyTest, UnpaidListsHoldTheDocumentsStillOwed) {
    doklad(VYDANA, 1, 1000.0);
    pay(VYDANA, 1, 250.0);
    doklad(PRIJATA, 2, 500.0, CZK, 2025);
    doklad(VYDANA, 3, 100.0);
    pay(VYDANA, 3, 100.0);
    doklad(VYDANA, 4, 100.0, CZK, 2027);
    // 299.999 paid of 300 is within half a haler, so receivable 1 is left out.
    doklad(POHLEDAVKA, 1, 300.0, CZK, 2025);
    pay(POHLEDAVKA, 1, 299.999);
    doklad(ZAVAZEK, 2, 300.0);
    pay(ZAVAZEK, 2, 100.0);
    doklad(POHLEDAVKA, 3, 50.0);
    doklad(ZAVAZEK, 4, 50.0, CZK, 2027);
    // A partner that an older file lost: such a document is not listed.
    doklad(VYDANA, 5, 100.0);
    doklad(POHLEDAVKA, 5, 100.0);
    // Foreign keys are switched off only to store the missing partner 99, then switched back on.
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE faktura SET protistranaid=99 WHERE id=5"));
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE zavpoh SET protistranaid=99 WHERE id=5"));
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=ON"));

    const kwFakturaViewArray faktury = model->neuhrazeneFakturyView();
    // Invoice 3 is paid, invoice 4 is of 2027 and invoice 5 has lost its partner, which leaves 1
    // and 2.
    EXPECT_EQ(sortedIds(faktury), (std::vector<int>{1, 2}));
    for (size_t i = 0; i < faktury.GetCount(); ++i) {
        const FakturaView& row = faktury[i];
        if (row.id() != 1) continue;
        EXPECT_EQ(row.cislo(), "F0001");
        EXPECT_EQ(row.popis(), "Faktura 1");
        // Invoices show the person's name.
        EXPECT_EQ(row.protistrana(), wxS("Jan Ořech"));
        EXPECT_DOUBLE_EQ(row.celkem(), 1000.0);
        EXPECT_DOUBLE_EQ(row.uhrazeno(), 250.0);
        EXPECT_TRUE(row.vystaveni().IsSameDate(day(2, wxDateTime::Mar)));
        EXPECT_TRUE(row.splatnost().IsSameDate(day(30, wxDateTime::Jun)));
        EXPECT_TRUE(row.platce());
        EXPECT_EQ(row.typid(), 2);
    }

    const kwZavPohViewArray zavpohy = model->neuhrazeneZavpohyView();
    // Zavpoh 1 is paid to 0.001, 4 is of 2027 and 5 has lost its partner, which leaves 2 and 3.
    EXPECT_EQ(sortedIds(zavpohy), (std::vector<int>{2, 3}));
    for (size_t i = 0; i < zavpohy.GetCount(); ++i) {
        const ZavPohView& row = zavpohy[i];
        if (row.id() != 2) continue;
        EXPECT_EQ(row.cislo(), "ZP0002");
        // Unlike invoices, these rows show the firm's name of the contact, not the person's.
        EXPECT_EQ(row.protistrana(), wxS("Ořech s.r.o."));
        EXPECT_DOUBLE_EQ(row.celkem(), 300.0);
        EXPECT_DOUBLE_EQ(row.uhrazeno(), 100.0);
    }
}

// ---- what a document owes ------------------------------------------------------------------

namespace {

// A line of 1 000 at 21 %, its VAT and its total as the editors store them.
FaPolozka radek(Kind kind, int id) {
    // One piece at 1000 with 210 of VAT and 1210 in all, tied to the invoice or the zavpoh of the
    // given id. The 47 is passed through as it stands.
    return FaPolozka(-1, wxS("Práce"), "ks", 1.0, 1000.0, 47, 210.0, 1210.0, true,
                     isFaktura(kind) ? id : NONE, isFaktura(kind) ? NONE : id, NONE, false);
}

} // namespace

// Each document here has a 1210 total whose single line carries 210 of VAT, and a VAT kind that
// decides whether it owes 1210 or only 1000.
class OwedTest : public UhradyTest {
protected:
    // A document of 1 210 whose line carries 210 of VAT, of the VAT kind (none for nullptr).
    void dokladSDph(Kind kind, int id, const char* druh, double uhrazeno, int menaid = CZK) {
        // The line is added after the document, since it refers to the document's id.
        doklad(kind, id, 1210.0, menaid);
        FaPolozka polozka = radek(kind, id);
        polozka.setId(model->getLastId("fapolozka"));
        ASSERT_TRUE(model->addFaPolozka(polozka));
        const int druhId = druh ? model->getDphDruhIdByZkratka(druh) : NONE;
        // The VAT kind and platce=1 are set by SQL after the insert. A null druh stores NULL, i.e.
        // no kind.
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "UPDATE %s SET dphdruhid=%s, platce=1 WHERE id=%d",
            isFaktura(kind) ? "faktura" : "zavpoh",
            druhId == NONE ? wxString("NULL") : wxString::Format("%d", druhId), id)));
        if (uhrazeno > 0.0) pay(kind, id, uhrazeno);
    }
    // Asks kUhrade of a freshly loaded document, which is the amount checked against the list rows
    // below.
    double owed(Kind kind, int id) {
        return isFaktura(kind) ? model->kUhrade(model->getFaktura(id))
                               : model->kUhrade(model->getZavPoh(id));
    }
};

// What a document owes is one rule: the model's answer for the document, the list rows, the
// unpaid lists, the paid test and the balances agree, before and after an open of the file.
TEST_F(OwedTest, OwedAmountIsOneRuleForOneDocumentAndForTheLists) {
    struct Case {
        Kind kind;
        const char* druh;
        double uhrazeno;
        double owed;  // of a document of 1 210 whose lines carry 210 of VAT
        double zbyva; // what is left to pay
    };
    // zbyva is owed minus paid, except that payments reaching the full 1210 or within half a haler
    // of what is owed leave 0. For example, ZAVAZEK "R5,6,43,44" paid 1210 owes 1000 and has 0
    // left.
    const Case cases[] = {
        // Reverse charge, an acquisition, an import: the firm declares the VAT itself.
        {PRIJATA, "R10,11,43,44-4", 0.0, 1000.0, 1000.0},
        {PRIJATA, "R3,4,43,44", 400.0, 1000.0, 600.0},
        {PRIJATA, "R7,8,42", 1000.0, 1000.0, 0.0},
        {ZAVAZEK, "R10,11-4", 999.996, 1000.0, 0.0},
        {ZAVAZEK, "R5,6,43,44", 1210.0, 1000.0, 0.0}, // paid with the VAT: paid
        {ZAVAZEK, "R3,4", 0.0, 1000.0, 1000.0},
        // The supplier charges the VAT; no kind; the documents of the other side.
        {PRIJATA, "R40,41", 1000.0, 1210.0, 210.0},
        {ZAVAZEK, "R40,41", 0.0, 1210.0, 1210.0},
        {PRIJATA, nullptr, 0.0, 1210.0, 1210.0},
        {VYDANA, "R1,2", 210.0, 1210.0, 1000.0},
        {POHLEDAVKA, nullptr, 1210.0, 1210.0, 0.0},
        {POHLEDAVKA, "R1,2", 0.0, 1210.0, 1210.0},
    };
    int id = 0;
    for (const Case& c : cases)
        dokladSDph(c.kind, ++id, c.druh, c.uhrazeno);

    // The second pass repeats every check after the reopen at the end of the first, so stored
    // values and computed ones must agree.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as stored" : "after an open");
        std::map<int, double> listed;
        auto list = [&](const auto& rows, Kind kind) {
            for (size_t i = 0; i < rows.GetCount(); ++i)
                listed[rows[i].id() * 4 + kind] = rows[i].kUhrade();
        };
        list(model->vystaveneview(), VYDANA);
        list(model->prijateview(), PRIJATA);
        list(model->pohledavkyview(), POHLEDAVKA);
        list(model->zavazkyview(), ZAVAZEK);
        std::map<int, double> unpaid;
        const kwFakturaViewArray faktury = model->neuhrazeneFakturyView();
        for (size_t i = 0; i < faktury.GetCount(); ++i)
            unpaid[faktury[i].id()] = faktury[i].kUhrade();
        const kwZavPohViewArray zavpohy = model->neuhrazeneZavpohyView();
        for (size_t i = 0; i < zavpohy.GetCount(); ++i)
            unpaid[-zavpohy[i].id()] = zavpohy[i].kUhrade();

        double pohledavky = 0.0;
        double zavazky = 0.0;
        id = 0;
        for (const Case& c : cases) {
            ++id;
            SCOPED_TRACE(
                wxString::Format("document %d, %s", id, c.druh ? c.druh : "no kind").utf8_string());
            EXPECT_DOUBLE_EQ(owed(c.kind, id), c.owed);
            EXPECT_DOUBLE_EQ(listed[id * 4 + c.kind], c.owed);
            EXPECT_NEAR(zbyva(c.kind, id), c.zbyva, 1e-9);
            EXPECT_EQ(uhrazena(c.kind, id), c.zbyva == 0.0);
            const int key = isFaktura(c.kind) ? id : -id;
            EXPECT_EQ(unpaid.count(key), c.zbyva == 0.0 ? 0u : 1u);
            if (unpaid.count(key)) {
                EXPECT_DOUBLE_EQ(unpaid[key], c.owed);
            }
            (c.kind == VYDANA || c.kind == POHLEDAVKA ? pohledavky : zavazky) += c.zbyva;
        }
        EXPECT_NEAR(model->getPohledavkyStav(2026), pohledavky, 1e-9);
        EXPECT_NEAR(model->getZavazkyStav(2026), zavazky, 1e-9);
        EXPECT_TRUE(model->someNeuhrazenaFakturaOrZavpoh());
        reopen();
    }
}

// The signed rest the lists show: nothing once the payments reach what the document owes or
// its whole total; what is overpaid beyond what it owes otherwise.
TEST_F(OwedTest, RestIsNoneOncePaidUnderEitherRule) {
    // nedoplatek(celkem, kUhrade, uhrazeno) yields the signed rest that the lists show.
    struct Case {
        double celkem, kUhrade, uhrazeno, nedoplatek;
    };
    // Paying 1210 of 1000 owed gives 0 because it reaches the total. Paying 1100 gives 1000 - 1100
    // = -100, and paying 1300 gives -300, measured against what is owed. With 1210 owed, 1300
    // gives -90.
    const Case cases[] = {
        {1210.0, 1000.0, 0.0, 1000.0},    {1210.0, 1000.0, 400.0, 600.0},
        {1210.0, 1000.0, 1000.0, 0.0},    {1210.0, 1000.0, 1210.0, 0.0},
        {1210.0, 1000.0, 1209.996, 0.0},  {1210.0, 1000.0, 1100.0, -100.0},
        {1210.0, 1000.0, 1300.0, -300.0}, {1210.0, 1210.0, 1000.0, 210.0},
        {1210.0, 1210.0, 1300.0, -90.0},  {1210.0, 1210.0, 1210.004, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            wxString::Format("%g of %g, total %g", c.uhrazeno, c.kUhrade, c.celkem).utf8_string());
        EXPECT_NEAR(DbModel::nedoplatek(c.celkem, c.kUhrade, c.uhrazeno), c.nedoplatek, 1e-9);
        // A zero or negative rest always means paid; 1209.996 and 1210.004 fall within half a
        // haler.
        EXPECT_EQ(DbModel::isUhrazeno(c.kUhrade, c.uhrazeno), c.nedoplatek <= 0.0);
    }
}

// A foreign document settled under either rule needs no uniform rate; one overpaid does.
TEST_F(OwedTest, ForeignDocumentSettledUnderEitherRuleNeedsNoRate) {
    struct Case {
        const char* what;
        double uhrazeno;
        bool needsRate;
    };
    const Case cases[] = {
        {"paid what it owes", 1000.0, false},
        {"paid with the VAT", 1210.0, false},
        {"paid in part", 500.0, true},
        {"overpaid", 1100.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM faktura"));
        // The document owes 1000 in EUR because of its kind. The cases pay exactly that, the full
        // 1210, less, or an amount between the two.
        dokladSDph(PRIJATA, 1, "R10,11,43,44-4", c.uhrazeno, EUR);
        EXPECT_EQ(model->hasJednotneKurzyForPohledavkyDluhy(2026), !c.needsRate);
        // Overpaying 1100 leaves nothing counted as owed, yet a rate is still needed, as
        // ForeignDocumentTests also shows.
        EXPECT_EQ(model->hasPohledavkyDluhyCizi(2026), c.uhrazeno < 1000.0);
    }
}
