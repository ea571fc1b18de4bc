// The VAT rates of the firm database as the price computations read them.
#include "model/ModelTest.h"

#include "kwSettings.h"

class DphSazbaTest : public ModelTest {};

TEST_F(DphSazbaTest, RateIsReadById) {
    createFirm();
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO dphsazba (id,sazba,rok,zakladni) VALUES (901,21,2026,1),(902,12,2026,0)"));

    EXPECT_EQ(model->getDphSazbaValue(901), 21);
    EXPECT_EQ(model->getDphSazbaValue(902), 12);
    // id 0 is the seeded 0 % rate
    EXPECT_EQ(model->getDphSazbaValue(0), 0);

    const DphSazba zakladni = model->getDphSazba(901);
    EXPECT_EQ(zakladni.id(), 901);
    EXPECT_EQ(zakladni.sazba(), 21);
    EXPECT_EQ(zakladni.rok(), 2026);
    EXPECT_TRUE(zakladni.zakladni());
    const DphSazba snizena = model->getDphSazba(902);
    EXPECT_EQ(snizena.sazba(), 12);
    EXPECT_FALSE(snizena.zakladni());
}

TEST_F(DphSazbaTest, UnknownIdGivesTheDefaultRowOrThrowsForTheValue) {
    createFirm();
    const DphSazba none = model->getDphSazba(12345);
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.sazba(), 0);
    // A price must not silently lose its VAT share to a missing rate.
    EXPECT_THROW(model->getDphSazbaValue(12345), wxSQLite3Exception);
}

TEST_F(DphSazbaTest, InactiveModelAnswersZero) {
    createFirm();
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_EQ(model->getDphSazbaValue(0), 0);
    EXPECT_EQ(model->getDphSazbaValue(12345), 0);
    EXPECT_FALSE(model->getDphSazba(0).isValid());
}
