// Document and VAT data access: whether a document exists, and the date that
// places it into a VAT period.
#include "model/schema/DocumentFixture.h"

#include "kwSettings.h"

class DocumentAccessTest : public DocumentFixture {};

TEST_F(DocumentAccessTest, DocumentsAreFoundById) {
    addFaktura(3, "FV0003");
    addZavPoh(4, "ZA0004", true);
    ASSERT_TRUE(model->openDatabase());
    EXPECT_TRUE(model->hasFaktura(3));
    EXPECT_FALSE(model->hasFaktura(4));
    EXPECT_TRUE(model->hasZavPoh(4));
    EXPECT_FALSE(model->hasZavPoh(3));
    EXPECT_FALSE(model->hasFaktura(-1));
}

// A VAT payer's document falls into the period of its supply (duzp) on the
// output side and of its tax duty (dppd) on the input side; a non-payer's
// into that of its issue date.
TEST_F(DocumentAccessTest, VatDateDependsOnPayerAndSide) {
    struct Case {
        const char* what;
        bool zavpoh;
        const char* side; // vydana or zavazek
        const char* platce;
        wxDateTime expected;
    };
    const wxDateTime vystaveni(1, wxDateTime::Mar, 2026);
    const wxDateTime duzp(2, wxDateTime::Mar, 2026);
    const wxDateTime dppd(3, wxDateTime::Mar, 2026);
    const Case cases[] = {
        {"issued invoice", false, "1", "1", duzp},
        {"received invoice", false, "0", "1", dppd},
        {"non-payer's issued invoice", false, "1", "0", vystaveni},
        {"non-payer's received invoice", false, "0", "0", vystaveni},
        {"receivable", true, "0", "1", duzp},
        {"liability", true, "1", "1", dppd},
        {"non-payer's liability", true, "1", "0", vystaveni},
        {"payer flag NULL", true, "1", "NULL", vystaveni},
    };
    int id = 0;
    for (const Case& c : cases) {
        const Values set = {{c.zavpoh ? "zavazek" : "vydana", c.side}, {"platce", c.platce}};
        if (c.zavpoh) {
            addZavPoh(++id, "D", false, set);
        } else {
            addFaktura(++id, "D", set);
        }
    }
    ASSERT_TRUE(model->openDatabase());
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        const wxDateTime date = c.zavpoh ? model->getZavPohDuzp(id) : model->getFakturaDuzp(id);
        ASSERT_TRUE(date.IsValid());
        EXPECT_TRUE(date.IsSameDate(c.expected)) << date.FormatISODate();
    }
}

TEST_F(DocumentAccessTest, MissingOrUnreadableVatDates) {
    addFaktura(1, "FV0001", {{"duzp", "NULL"}});
    addFaktura(2, "FP0001", {{"vydana", "0"}, {"dppd", wxS("'nevím'")}});
    addZavPoh(1, "PO0001", false, {{"platce", "0"}, {"vystaveni", "''"}});
    ASSERT_TRUE(model->openDatabase());
    EXPECT_FALSE(model->getFakturaDuzp(1).IsValid());
    EXPECT_FALSE(model->getFakturaDuzp(2).IsValid());
    EXPECT_FALSE(model->getZavPohDuzp(1).IsValid());
    // No such document: today (pinned to 15 June 2026).
    const wxDateTime today(15, wxDateTime::Jun, 2026);
    EXPECT_TRUE(model->getFakturaDuzp(99).IsSameDate(today));
    EXPECT_TRUE(model->getZavPohDuzp(99).IsSameDate(today));
}

TEST_F(DocumentAccessTest, AnotherDataModelAnswersNeutrally) {
    addFaktura(1, "FV0001");
    addZavPoh(1, "ZA0001", true);
    ASSERT_TRUE(model->openDatabase());
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_FALSE(model->hasFaktura(1));
    EXPECT_FALSE(model->hasZavPoh(1));
    const wxDateTime today(15, wxDateTime::Jun, 2026);
    EXPECT_TRUE(model->getFakturaDuzp(1).IsSameDate(today));
    EXPECT_TRUE(model->getZavPohDuzp(1).IsSameDate(today));
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
}

// The document editors' transaction: one at a time, and undoing it tells the pages once of
// each change made meanwhile, so that they read the file as it is again.
class DokladTransactionTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
    }
    int addFaktura() {
        const wxDateTime datum(15, wxDateTime::Mar, 2026);
        const int id = model->getLastId("faktura");
        EXPECT_TRUE(
            model->addFaktura(Faktura(id, 0, "", 0.0, "", "", "", "", 1, 1, -1, -1, 1, 1, 2026,
                                      true, false, datum, datum, datum, datum, -1, 1.0, 0),
                              true));
        return id;
    }
};

TEST_F(DokladTransactionTest, RollbackUndoesTheWritesAndPostsEachCodeOnce) {
    ASSERT_TRUE(model->beginDoklad());
    EXPECT_TRUE(model->isDokladOpen());
    EXPECT_FALSE(model->beginDoklad());
    const int id = addFaktura();
    model->fireUpdated(CHANGE_ZASOBY);
    model->fireUpdated(CHANGE_FAKTURY_VYDANE);
    sink->clear();

    model->rollbackDoklad();
    EXPECT_FALSE(model->isDokladOpen());
    EXPECT_FALSE(model->hasFaktura(id));
    EXPECT_EQ(sink->updates(), (std::vector<int>{CHANGE_FAKTURY_VYDANE, CHANGE_ZASOBY}));
    // Nothing is posted twice once the transaction is gone.
    sink->clear();
    model->rollbackDoklad();
    EXPECT_TRUE(sink->updates().empty());
}

TEST_F(DokladTransactionTest, ClosedFileEndsTheTransactionWithoutKeepingIt) {
    ASSERT_TRUE(model->beginDoklad());
    const int id = addFaktura();
    reopen();
    EXPECT_FALSE(model->hasFaktura(id));
    ASSERT_TRUE(model->beginDoklad());
    model->rollbackDoklad();
}
