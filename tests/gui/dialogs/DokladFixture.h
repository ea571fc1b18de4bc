// What the tests of the document editors start from: a firm of 2026 whose application date is
// 15 March, the clock pinned at 20 April, invoices due in 14 days, no stored exchange rates,
// and the ids of the usual VAT rates and pre-postings; and the stored documents, lines and
// payments that the tests of both editors start from.
#pragma once

#include "model/ModelTest.h"

#include "kwClock.h"
#include "kwSettings.h"

#include <initializer_list>
#include <numeric>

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

public:
    // The application date of the tests; made at run time, once the time zone is set.
    static wxDateTime datum() { return wxDateTime(15, wxDateTime::Mar, 2026); }

    // A stored invoice as OK leaves it, with lines of the given totals at 21 % (VAT inside)
    // for a payer and without VAT otherwise.
    int storeFaktura(bool vydana, bool platce, std::initializer_list<double> celkem, int menaid = 1,
                     double kurz = 1.0) {
        const int id = model->getLastId("faktura");
        const double total = std::accumulate(celkem.begin(), celkem.end(), 0.0);
        EXPECT_TRUE(model->addFaktura(
            Faktura(id, 0, wxS("Uložená"), total, "FV0042", "2026000042", "", "0308", 1, 1, 1, -1,
                    menaid, vydana ? p001 : v001, 2026, vydana, platce, datum(), datum(), datum(),
                    datum() + wxDateSpan::Days(14),
                    platce ? model->getDphDruhIdByZkratka(vydana ? "R1,2" : "R40,41") : -1, kurz,
                    0),
            false));
        for (double c : celkem)
            addFakturaPolozka(id, c, platce ? sazba21 : 0, false);
        return id;
    }
    // The same for a receivable or liability.
    int storeZavpoh(bool zavazek, bool platce, std::initializer_list<double> celkem, int menaid = 1,
                    double kurz = 1.0) {
        const int id = model->getLastId("zavpoh");
        const double total = std::accumulate(celkem.begin(), celkem.end(), 0.0);
        EXPECT_TRUE(model->addZavPoh(
            ZavPoh(id, 0, wxS("Uložený"), total, zavazek ? "ZA0042" : "PO0042", "2026000042", 1, 1,
                   -1, menaid, zavazek ? v001 : p001, 2026, zavazek, platce, datum(), datum(),
                   datum(), datum() + wxDateSpan::Days(14),
                   platce ? model->getDphDruhIdByZkratka(zavazek ? "R40,41" : "R1,2") : -1, kurz,
                   0),
            false));
        for (double c : celkem)
            addZavpohPolozka(id, c, platce ? sazba21 : 0, false);
        return id;
    }

    // A line of the total, VAT of 21 % inside unless the rate is none; its id.
    int addFakturaPolozka(int fakturaId, double celkem, int sazbaid, bool zaokrouhleni,
                          const wxString& popis = wxS("Položka")) {
        const int id = model->getLastId("fapolozka");
        EXPECT_TRUE(model->addFaPolozka(FaPolozka(id, popis, "ks", 1.0, celkem, sazbaid,
                                                  dph21(celkem, sazbaid), celkem, false, fakturaId,
                                                  -1, -1, zaokrouhleni)));
        return id;
    }
    // The same for a receivable or liability, where a line without a rate is without VAT.
    int addZavpohPolozka(int zavpohId, double celkem, int sazbaid, bool zaokrouhleni,
                         const wxString& popis = wxS("Položka")) {
        const int id = model->getLastId("fapolozka");
        EXPECT_TRUE(model->addFaPolozka(FaPolozka(id, popis, "ks", 1.0, celkem, sazbaid,
                                                  dph21(celkem, sazbaid), celkem, sazbaid == 0, -1,
                                                  zavpohId, -1, zaokrouhleni)));
        return id;
    }

    // A cash payment of the invoice or the receivable/liability with its journal entry; the
    // entry's id.
    int payFaktura(int fakturaId, double castka) { return pay(fakturaId, -1, castka); }
    int payZavpoh(int zavpohId, double castka) { return pay(-1, zavpohId, castka); }

    // An address-book contact in Dlouhá 5, Praha 11000, with its address; its id.
    int addKontakt(const wxString& nazev) {
        const int adresa = model->getLastId("adresa");
        const int id = model->getLastId("kontakt");
        EXPECT_TRUE(model->addAdresa(
            Adresa(adresa, wxS("Dlouhá"), "5", "Praha", "11000", wxS("Česká republika"))));
        EXPECT_TRUE(model->addKontakt(Kontakt(id, nazev, wxS("Jan Novák"), "12345679", "CZ12345679",
                                              "jan@novak.cz", true, adresa)));
        return id;
    }

    // The change code was posted since the sink was last cleared.
    bool posted(int code) {
        for (int c : sink->updates())
            if (c == code) return true;
        return false;
    }

protected:
    void firma(bool platce, bool pausal) {
        ASSERT_TRUE(model->setFirma(Firma("Test", "12345679", "CZ12345679", "", platce, pausal, "",
                                          "info@firma.cz", "", "", "", 1)));
    }

    static double dph21(double celkem, int sazbaid) {
        return sazbaid == 0 ? 0.0 : celkem * 21.0 / 121.0;
    }
    int pay(int fakturaId, int zavpohId, double castka) {
        const int denik = model->getLastId("denik");
        EXPECT_TRUE(model->addDenik(Denik(denik, datum(), "PP0001", "Platba", castka, 0.0, 1.0, "",
                                          1, p001, 1, -1, -1, 0, 2026, 0)));
        EXPECT_TRUE(model->addUhrada(
            Uhrada(model->getLastId("uhrada"), castka, denik, fakturaId, zavpohId, 2026)));
        return denik;
    }

public:
    int sazba21 = -1;
    int sazba12 = -1;
    int p001 = -1;
    int v001 = -1;
};
