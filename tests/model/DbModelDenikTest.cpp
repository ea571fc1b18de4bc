// The cash journal: single entries with their change codes and payments, and
// the journal, cash and bank lists and views of the current year.
#include "model/ModelTest.h"

#include "kwSettings.h"

#include <algorithm>
#include <vector>

namespace {

// Seeded pre-postings, numbered in the order they are created.
const int P001 = 1;  // "Prodej zboží", receipt, journal column 10 (taxable)
// Each constant is that pre-posting's id, and the journal column in its comment is checked against
// denikSloupecByDenikId.
const int V001 = 4;  // "Nákup materiálu", expense, column 13 (taxable)
const int P101 = 13; // "Vklad podnikatele", receipt, column 22 (outside the tax base)
const int V105 = 20; // "Osobní výdaj", expense, column 29 (outside the tax base)
// The loop over every seeded pre-posting in the tax test uses this count as its bound.
const int PREDKONTACE_COUNT = 23;

// NONE means no register or account; such an entry is stored as NULL and reads back as 0.
const int NONE = -1;
// POK1 and BU1 are the seeded register and account, which the views label "POK1" and "BU1".
const int POK1 = 1;
const int BU1 = 1;
const int EUR = 2; // any currency but the crown

// The year defaults to 2026, the year that SetUp creates.
wxDateTime day(int d, wxDateTime::Month m, int y = 2026) { return wxDateTime(d, m, y); }

// Builds an entry whose number, text and amount derive from its id: id 3 gives "PP0003", "Doklad
// 3", 300.0 in currency 1. The "PP" prefix is used whatever the entry's kind.
Denik entry(int id, int pokladna, int banka, int predkontace = P001,
            const wxDateTime& datum = day(10, wxDateTime::Mar), int rok = 2026) {
    return Denik(id, datum, wxString::Format("PP%04d", id), wxString::Format("Doklad %d", id),
                 100.0 * id, 0.0, 0.0, "", 1, predkontace, pokladna, banka, 0, 0, rok, 0);
}

// Compares every field, with the date compared by day only.
void expectSameDenik(const Denik& a, const Denik& b) {
    EXPECT_EQ(a.id(), b.id());
    EXPECT_TRUE(a.datum().IsValid() && a.datum().IsSameDate(b.datum()));
    EXPECT_EQ(a.cislo(), b.cislo());
    EXPECT_EQ(a.popis(), b.popis());
    EXPECT_DOUBLE_EQ(a.castka(), b.castka());
    EXPECT_DOUBLE_EQ(a.castkacizi(), b.castkacizi());
    EXPECT_DOUBLE_EQ(a.kurz(), b.kurz());
    EXPECT_EQ(a.reference(), b.reference());
    EXPECT_EQ(a.menaid(), b.menaid());
    EXPECT_EQ(a.predkontaceid(), b.predkontaceid());
    // Without a register or account (-1) the entry reads back with 0.
    EXPECT_EQ(a.pokladnaid(), std::max(b.pokladnaid(), 0));
    EXPECT_EQ(a.bankaid(), std::max(b.bankaid(), 0));
    EXPECT_EQ(a.vypis(), b.vypis());
    EXPECT_EQ(a.protistranaid(), b.protistranaid());
    EXPECT_EQ(a.obdobirok(), b.obdobirok());
    EXPECT_EQ(a.pausal(), b.pausal());
}

// Ids in array order, so the lists' sort order can be checked.
std::vector<int> ids(const kwDenikArray& rows) {
    std::vector<int> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].id());
    return result;
}

std::vector<int> ids(const kwDenikViewArray& rows) {
    std::vector<int> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].id());
    return result;
}

// For views, whose row order is not fixed, the comparison is made on sorted ids.
std::vector<int> sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

class DenikTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Every entry must belong to an existing year, so the firm is created with 2026.
        createFirm(2026);
        // A fixed settings date gives copyDenik a known date for its copies.
        kwSettings::instance()->setDatum(day(15, wxDateTime::Jun));
    }

    // The change codes posted since the last call.
    std::vector<int> posted() {
        // Returns the codes and clears the sink, so each check sees only the codes of its own
        // call.
        const std::vector<int> codes = sink->updates();
        sink->clear();
        return codes;
    }

    void add(const Denik& d) { ASSERT_TRUE(model->addDenik(d)) << d.id(); }

    // Writes the payment directly in SQL. %d truncates the amount to a whole number, so 1 is
    // stored as 1.
    void addUhrada(int denikid, double castka) {
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format("INSERT INTO uhrada (castka,denikid,obdobirok) VALUES (%d,%d,2026)",
                             int(castka), denikid)));
    }

    // What the file holds, read on a connection of its own after the model closed it.
    wxString storedAfterClose(const wxString& sql) {
        // The model has to close first, because its lock blocks the raw connection.
        model->closeDatabase();
        return rawText(sql);
    }
};

TEST_F(DenikTest, StoredEntryReadsBackWhole) {
    // The apostrophes in the text and the reference check quoting. The entry has a foreign amount
    // and rate but no account.
    const Denik d(3, day(28, wxDateTime::Feb), "PV0003", wxS("Nákup 'papíru' pro kancelář"), 2450.5,
                  100.25, 24.44, wxS("FA-2026/7 d'Or"), EUR, V001, POK1, NONE, 0, 0, 2026, 60);
    ASSERT_TRUE(model->addDenik(d));
    // A cash entry posts exactly one CHANGE_POKLADNA.
    EXPECT_EQ(posted(), std::vector<int>{CHANGE_POKLADNA});
    EXPECT_TRUE(model->hasDenik(3));
    expectSameDenik(model->getDenik(3), d);
}

TEST_F(DenikTest, RegisterOrAccountIsStoredOnlyWhenItExists) {
    struct Case {
        int id;
        int pokladna;
        int banka;
        int change;
        const char* stored; // pokladnaid,bankaid as SQLite quotes them
    };
    // Ids 7 and 9 do not exist, so they are stored as NULL. An entry with neither a register nor
    // an account posts CHANGE_BANKA, and one with both posts CHANGE_POKLADNA.
    const Case cases[] = {
        {1, POK1, NONE, CHANGE_POKLADNA, "1,NULL"}, {2, NONE, BU1, CHANGE_BANKA, "NULL,1"},
        {3, NONE, NONE, CHANGE_BANKA, "NULL,NULL"}, {4, 7, 9, CHANGE_BANKA, "NULL,NULL"},
        {5, POK1, BU1, CHANGE_POKLADNA, "1,1"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(model->addDenik(entry(c.id, c.pokladna, c.banka))) << c.id;
        EXPECT_EQ(posted(), std::vector<int>{c.change}) << c.id;
        const Denik stored = model->getDenik(c.id);
        // Where the table holds NULL, the id reads back as 0.
        EXPECT_EQ(stored.pokladnaid(), c.pokladna == POK1 ? POK1 : 0) << c.id;
        EXPECT_EQ(stored.bankaid(), c.banka == BU1 ? BU1 : 0) << c.id;
    }
    // Saving a read-back bank entry (register 0) keeps its register NULL.
    ASSERT_TRUE(model->editDenik(model->getDenik(2)));
    EXPECT_EQ(posted(), std::vector<int>{CHANGE_BANKA});

    model->closeDatabase();
    // quote() tells NULL apart from 0 in the stored text.
    for (const Case& c : cases)
        EXPECT_EQ(
            rawText(wxString::Format(
                "SELECT quote(pokladnaid)||','||quote(bankaid) FROM denik WHERE id=%d", c.id)),
            c.stored)
            << c.id;
}

TEST_F(DenikTest, TakenOrUnknownIdsAreNotWritten) {
    add(entry(1, POK1, NONE));
    sink->clear();

    // Id 1 is taken, so adding again is refused instead of overwriting; editing the unknown id 2
    // is refused as well.
    Denik other = entry(1, NONE, BU1);
    other.setPopis("jiný");
    EXPECT_FALSE(model->addDenik(other));
    EXPECT_FALSE(model->editDenik(entry(2, POK1, NONE)));

    // Neither refusal posts any code, and the first entry keeps its text.
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(model->getDenik(1).popis(), "Doklad 1");
    EXPECT_FALSE(model->hasDenik(2));
    EXPECT_FALSE(model->getDenik(2).isValid());
    EXPECT_EQ(model->getDenik(2).id(), -1);
}

TEST_F(DenikTest, RefusedWritesSayFalseAndStillPostTheirCode) {
    struct Case {
        const char* what;
        Denik denik;
        int change;
    };
    Denik bezData = entry(1, POK1, NONE);
    bezData.setDatum(wxDateTime());
    // Each case fails inside the insert: a date that is not valid, pre-posting 999 that does not
    // exist, and year 2020 that was never added.
    const Case cases[] = {
        {"invalid date", bezData, CHANGE_POKLADNA},
        {"unknown pre-posting", entry(2, NONE, BU1, 999), CHANGE_BANKA},
        {"unknown year", entry(3, POK1, NONE, P001, day(1, wxDateTime::Jan, 2020), 2020),
         CHANGE_POKLADNA},
    };
    for (const Case& c : cases) {
        // The log is cleared for each case, so the message found belongs to that case.
        TestLog::clear();
        EXPECT_FALSE(model->addDenik(c.denik)) << c.what;
        EXPECT_FALSE(model->hasDenik(c.denik.id())) << c.what;
        EXPECT_EQ(posted(), std::vector<int>{c.change}) << c.what;
        EXPECT_TRUE(TestLog::contains("Chyba v addDenik")) << c.what;
    }

    add(entry(4, POK1, NONE));
    sink->clear();
    TestLog::clear();
    // An edit to an unknown pre-posting is refused, logged and still posts its code, and the
    // stored pre-posting stays P001.
    EXPECT_FALSE(model->editDenik(entry(4, POK1, NONE, 999)));
    EXPECT_EQ(posted(), std::vector<int>{CHANGE_POKLADNA});
    EXPECT_TRUE(TestLog::contains("Chyba v editDenik"));
    EXPECT_EQ(model->getDenik(4).predkontaceid(), P001);
}

TEST_F(DenikTest, EditChangesTheEntryAndKeepsItsPaymentInStep) {
    struct Case {
        int mena;
        double castka;
        double castkacizi;
        const char* paid;
    };
    // A payment is in the paid document's currency: crowns, or the foreign amount.
    const Case cases[] = {
        {1, 1210.0, 0.0, "1210.0"},
        {EUR, 1210.0, 50.0, "50.0"},
    };
    // Case i writes entry i+1, a bank entry given a payment of 1 so that the edit visibly changes
    // it.
    for (size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        const int id = int(i) + 1;
        add(entry(id, NONE, BU1));
        // For the crown case the payment becomes castka (1210.0); for EUR it becomes castkacizi
        // (50.0).
        addUhrada(id, 1);
        EXPECT_TRUE(model->isDenikUhrada(id));
        Denik d = entry(id, NONE, BU1, V001, day(2, wxDateTime::Apr));
        d.setMenaid(c.mena);
        d.setCastka(c.castka);
        d.setCastkacizi(c.castkacizi);
        d.setKurz(24.2);
        d.setPopis(wxS("Úhrada 'FV0001'"));
        d.setVypis(4);
        sink->clear();
        ASSERT_TRUE(model->editDenik(d));
        EXPECT_EQ(posted(), std::vector<int>{CHANGE_BANKA});
        expectSameDenik(model->getDenik(id), d);
    }
    add(entry(3, POK1, NONE));
    // An entry without any payment row reports false.
    EXPECT_FALSE(model->isDenikUhrada(3));

    model->closeDatabase();
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(rawText(wxString::Format("SELECT quote(castka) FROM uhrada WHERE denikid=%d",
                                           int(i) + 1)),
                  cases[i].paid);
}

TEST_F(DenikTest, EditIsUndoneWhenItsPaymentCannotFollow) {
    add(entry(1, POK1, NONE));
    addUhrada(1, 100);
    // This temporary trigger aborts every update of uhrada, so the payment step of editDenik fails
    // after the entry itself has been updated.
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TEMP TRIGGER uhrada_ro BEFORE UPDATE ON uhrada "
                                        "BEGIN SELECT RAISE(ABORT,'zamceno'); END"));
    sink->clear();
    Denik d = entry(1, POK1, NONE);
    d.setCastka(999.0);
    d.setPopis("změna");

    // The failed payment step rolls back the whole edit: the amount stays 100.0 and the text stays
    // unchanged.
    EXPECT_FALSE(model->editDenik(d));

    EXPECT_EQ(posted(), std::vector<int>{CHANGE_POKLADNA});
    EXPECT_DOUBLE_EQ(model->getDenik(1).castka(), 100.0);
    EXPECT_EQ(model->getDenik(1).popis(), "Doklad 1");
    // The temporary trigger belongs only to the model's connection, and the fresh read shows the
    // stored payment is unchanged.
    EXPECT_EQ(storedAfterClose("SELECT quote(castka) FROM uhrada WHERE denikid=1"), "100.0");
}

TEST_F(DenikTest, DeleteTakesThePaymentsAndPostsTheEntrysKind) {
    add(entry(1, POK1, NONE));
    add(entry(2, NONE, BU1));
    add(entry(3, POK1, BU1));
    addUhrada(1, 100);
    sink->clear();

    struct Case {
        int id;
        int change;
    };
    const Case cases[] = {
        {1, CHANGE_POKLADNA}, {2, CHANGE_BANKA}, {3, CHANGE_POKLADNA}, {42, CHANGE_BANKA}};
    for (const Case& c : cases) {
        EXPECT_TRUE(model->deleteDenik(c.id)) << c.id;
        EXPECT_EQ(posted(), std::vector<int>{c.change}) << c.id;
        EXPECT_FALSE(model->hasDenik(c.id)) << c.id;
    }
    EXPECT_FALSE(model->isDenikUhrada(1));
    // Deleting entry 1 also removed its payment row.
    EXPECT_EQ(storedAfterClose("SELECT count(*) FROM uhrada"), "0");
}

TEST_F(DenikTest, CopyTakesTheSeriesNumberWithoutAdvancingIt) {
    // With every series counter at 7, each copy's number is its series plus "0007".
    ASSERT_TRUE(
        model->tryExecuteUpdate("UPDATE rada SET cislo=7 WHERE id IN ('PP','PV','BP','BV')"));
    struct Case {
        int pokladna;
        int banka;
        int predkontace;
        const char* cislo;
        int change;
    };
    // The series comes from the kind and the direction. A cash receipt gives PP and a cash expense
    // PV; a bank receipt gives BP and a bank expense BV. Both register and account count as cash,
    // neither counts as bank.
    const Case cases[] = {
        {POK1, NONE, P001, "PP0007", CHANGE_POKLADNA},
        {POK1, BU1, V001, "PV0007", CHANGE_POKLADNA},
        {NONE, BU1, P101, "BP0007", CHANGE_BANKA},
        {NONE, NONE, V105, "BV0007", CHANGE_BANKA},
    };
    // Sources get ids 11, 13, 15, 17, and each copy takes the next id as the highest id plus one.
    int id = 10;
    for (const Case& c : cases) {
        Denik zdroj = entry(++id, c.pokladna, c.banka, c.predkontace, day(3, wxDateTime::Feb));
        zdroj.setReference("VS 2026'01");
        zdroj.setCastkacizi(12.5);
        zdroj.setMenaid(EUR);
        zdroj.setProtistranaid(0);
        zdroj.setVypis(3);
        zdroj.setPausal(40);
        add(zdroj);
        sink->clear();

        const int kopieId = model->copyDenik(id);

        ASSERT_EQ(kopieId, id + 1) << c.cislo;
        EXPECT_EQ(posted(), std::vector<int>{c.change}) << c.cislo;
        Denik expected = model->getDenik(id);
        expected.setId(kopieId);
        expected.setCislo(c.cislo);
        // Apart from its id and number, the copy takes the settings date and otherwise equals its
        // source.
        expected.setDatum(day(15, wxDateTime::Jun));
        expectSameDenik(model->getDenik(kopieId), expected);
        // Steps past the copy's id, so the next source gets a fresh one.
        ++id;
    }
    // Copying reads the counters and never advances them.
    for (const char* rada : {"PP", "PV", "BP", "BV"})
        EXPECT_EQ(model->getRadaCislo(rada), 7) << rada;

    sink->clear();
    // Copying an unknown id gives -1, adds no row, not even at the next free id, and posts
    // nothing.
    EXPECT_EQ(model->copyDenik(99), -1);
    EXPECT_FALSE(model->hasDenik(99));
    EXPECT_FALSE(model->hasDenik(id + 1));
    EXPECT_TRUE(posted().empty());
}

TEST_F(DenikTest, ReceiptAndTaxFlagsFollowThePrePosting) {
    struct Case {
        int predkontace;
        bool prijem;
        bool danovy;
        int sloupec;
    };
    const Case cases[] = {
        {P001, true, true, 10},
        {V001, false, true, 13},
        {P101, true, false, 22},
        {V105, false, false, 29},
    };
    int id = 0;
    for (const Case& c : cases) {
        add(entry(++id, POK1, NONE, c.predkontace));
        EXPECT_EQ(model->isDenikPrijem(id), c.prijem) << c.predkontace;
        EXPECT_EQ(model->isDenikDanovy(id), c.danovy) << c.predkontace;
        EXPECT_EQ(model->denikSloupecByDenikId(id), c.sloupec) << c.predkontace;
    }
    // For an unknown id the column lookup gives -1, while the two flags throw instead.
    EXPECT_EQ(model->denikSloupecByDenikId(99), -1);
    EXPECT_THROW(model->isDenikPrijem(99), wxSQLite3Exception);
    EXPECT_THROW(model->isDenikDanovy(99), wxSQLite3Exception);
}

TEST_F(DenikTest, ListsOfTheCurrentYearByKind) {
    // Year 2025 is added but 2026 stays current, so entry 6 is left out of every list.
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    add(entry(1, POK1, NONE, P001, day(5, wxDateTime::Mar)));
    add(entry(2, NONE, BU1, V001, day(20, wxDateTime::Jan)));
    add(entry(3, POK1, NONE, V001, day(1, wxDateTime::Mar)));
    add(entry(4, NONE, NONE, P001, day(15, wxDateTime::Feb)));
    add(entry(5, POK1, BU1, P101, day(1, wxDateTime::Apr)));
    add(entry(6, POK1, BU1, P001, day(1, wxDateTime::Jun, 2025), 2025));

    // Sorted by date: 2 (20 Jan), 4 (15 Feb), 3 (1 Mar), 1 (5 Mar), 5 (1 Apr). Entry 4 has neither
    // a register nor an account, so it shows only in the full journal.
    EXPECT_EQ(ids(model->denik()), (std::vector<int>{2, 4, 3, 1, 5}));
    EXPECT_EQ(ids(model->denikPokladna()), (std::vector<int>{3, 1, 5}));
    EXPECT_EQ(ids(model->denikBanka()), (std::vector<int>{2, 5}));
    EXPECT_EQ(ids(model->denikPokladnaById(POK1)), (std::vector<int>{3, 1, 5}));
    EXPECT_EQ(ids(model->denikBankaById(BU1)), (std::vector<int>{2, 5}));
    // An unknown register gives an empty list.
    EXPECT_EQ(model->denikPokladnaById(7).GetCount(), 0u);
    // Index 3 of the date order holds entry 1.
    expectSameDenik(model->denik()[3], entry(1, POK1, NONE, P001, day(5, wxDateTime::Mar)));

    // The views come in table order, which the database chooses.
    EXPECT_EQ(sorted(ids(model->denikviewBanka())), (std::vector<int>{2, 5}));
    EXPECT_EQ(sorted(ids(model->denikviewPokladna())), (std::vector<int>{1, 3, 5}));
    // Bank rows first; an entry with both a register and an account comes twice.
    const kwDenikViewArray view = model->denikview();
    ASSERT_EQ(view.GetCount(), 5u);
    const std::vector<int> all = ids(view);
    EXPECT_EQ(sorted({all[0], all[1]}), (std::vector<int>{2, 5}));
    EXPECT_EQ(sorted({all[2], all[3], all[4]}), (std::vector<int>{1, 3, 5}));
    for (size_t i = 0; i < view.GetCount(); ++i)
        EXPECT_EQ(view[i].pokladnabanka(), i < 2 ? "BU1" : "POK1") << i;

    // The search starts past the two bank rows, so it finds entry 1's cash row.
    const size_t at = size_t(std::find(all.begin() + 2, all.end(), 1) - all.begin());
    ASSERT_LT(at, all.size());
    const DenikView& prijem = view[at];
    EXPECT_TRUE(prijem.prijem());
    EXPECT_TRUE(prijem.datum().IsSameDate(day(5, wxDateTime::Mar)));
    EXPECT_EQ(prijem.cislo(), "PP0001");
    EXPECT_EQ(prijem.popis(), "Doklad 1");
    EXPECT_DOUBLE_EQ(prijem.castka(), 100.0);
    // Entry 2 pays with V001, an expense; entry 5's P101 is a receipt.
    for (size_t i = 0; i < view.GetCount(); ++i)
        EXPECT_EQ(view[i].prijem(), view[i].id() != 2 && view[i].id() != 3) << view[i].id();
}

TEST_F(DenikTest, TaxRelevantEntriesOfAYear) {
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    // One entry of the earlier year per seeded pre-posting, and one of this year.
    for (int predkontace = 1; predkontace <= PREDKONTACE_COUNT; ++predkontace)
        add(entry(predkontace, POK1, NONE, predkontace, day(1, wxDateTime::May, 2025), 2025));
    add(entry(50, POK1, NONE, P001));

    std::vector<int> danove;
    for (int id = 1; id <= 12; ++id) // P001-P003 and V001-V009
        danove.push_back(id);
    EXPECT_EQ(ids(model->danovePrijmyVydajeForRok(2025)), danove);
    EXPECT_EQ(ids(model->danovePrijmyVydajeForRok(2026)), std::vector<int>{50});
    // A year that has no entries gives an empty list.
    EXPECT_EQ(model->danovePrijmyVydajeForRok(2024).GetCount(), 0u);
    // The journal list shows only the current year.
    EXPECT_EQ(ids(model->denik()), std::vector<int>{50});
}

TEST_F(DenikTest, ProposedStatementNumberIsTheHighestOfTheYear) {
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    // With no statements the proposal is 1.
    EXPECT_EQ(model->getLastVypis(BU1), 1);

    Denik d = entry(1, NONE, BU1);
    d.setVypis(3);
    add(d);
    d = entry(2, NONE, BU1);
    d.setVypis(5);
    add(d);
    d = entry(3, NONE, BU1, P001, day(1, wxDateTime::Dec, 2025), 2025);
    d.setVypis(9);
    add(d);
    // A cash entry with a statement number is not the account's.
    d = entry(4, POK1, NONE);
    d.setVypis(8);
    add(d);

    // Of 3, 5, 9 and 8, only this year's entries for BU1 count, so the highest is 5. An unknown
    // account gives 1.
    EXPECT_EQ(model->getLastVypis(BU1), 5);
    EXPECT_EQ(model->getLastVypis(77), 1);
}

TEST_F(DenikTest, InactiveModelReadsNothingAndWritesNothing) {
    add(entry(1, POK1, NONE));
    sink->clear();
    // Under model kind 1 every read gives its neutral value, and isDenikPrijem returns false
    // instead of throwing.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));

    EXPECT_FALSE(model->hasDenik(1));
    EXPECT_FALSE(model->hasPokladna(POK1));
    EXPECT_FALSE(model->hasBanka(BU1));
    EXPECT_FALSE(model->getDenik(1).isValid());
    EXPECT_FALSE(model->isDenikUhrada(1));
    EXPECT_FALSE(model->isDenikPrijem(1));
    EXPECT_FALSE(model->isDenikDanovy(1));
    EXPECT_EQ(model->copyDenik(1), -1);
    EXPECT_FALSE(model->editDenik(entry(1, POK1, NONE)));
    EXPECT_FALSE(model->addDenik(entry(2, POK1, NONE)));
    EXPECT_EQ(model->denik().GetCount(), 0u);
    EXPECT_EQ(model->denikview().GetCount(), 0u);
    EXPECT_EQ(model->danovePrijmyVydajeForRok(2026).GetCount(), 0u);
    EXPECT_EQ(model->denikSloupecByDenikId(1), -1);
    EXPECT_EQ(model->getLastVypis(BU1), 1);
    EXPECT_FALSE(model->deleteDenik(1));
    // Across all these refused calls, only two codes are posted, in this order.
    EXPECT_EQ(posted(), (std::vector<int>{CHANGE_BANKA, CHANGE_POKLADNA}));

    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    // After the switch back, entry 1 is still there and entry 2 was never added.
    EXPECT_TRUE(model->hasDenik(1));
    EXPECT_FALSE(model->hasDenik(2));
}
