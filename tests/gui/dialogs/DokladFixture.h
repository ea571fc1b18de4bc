// What the tests of the document editors start from: a firm of 2026 whose application date is
// 15 March, the clock pinned at 20 April, invoices due in 14 days, no stored exchange rates,
// and the ids of the usual VAT rates and pre-postings.
#pragma once

#include "model/ModelTest.h"

#include "kwClock.h"
#include "kwSettings.h"

class DokladFixture : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        kwClock::pin(wxDateTime(20, wxDateTime::Apr, 2026, 10, 30, 15));
        kwSettings::instance()->setDatum(wxDateTime(15, wxDateTime::Mar, 2026));
        kwSettings::instance()->setSplatnost(14);
        sazba21 = model->getDphSazbaId(21);
        sazba12 = model->getDphSazbaId(12);
        p001 = model->getPredkontaceIdByZkratka("P001");
        v001 = model->getPredkontaceIdByZkratka("V001");
        // Each test stores the exchange rates it needs.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM kurz"));
        sink->clear();
    }
    void TearDown() override {
        kwClock::unpin();
        ModelTest::TearDown();
    }

    void firma(bool platce, bool pausal) {
        ASSERT_TRUE(model->setFirma(Firma("Test", "12345679", "CZ12345679", "", platce, pausal, "",
                                          "info@firma.cz", "", "", "", 1)));
    }

    int sazba21 = -1;
    int sazba12 = -1;
    int p001 = -1;
    int v001 = -1;
};
