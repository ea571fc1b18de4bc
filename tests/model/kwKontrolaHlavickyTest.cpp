// The checks of a document's or an entry's header at OK: each problem alone names its field
// with its Czech text, and of two problems the first in the order of the fields wins.
#include "model/ModelTest.h"
#include "model/kwKontrolaHlavicky.h"

#include <cmath>
#include <functional>

namespace {

using K = kwKontrolaHlavicky;

class KontrolaHlavickyTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2025);
    }

    // A VAT payer's issued invoice paid into the firm's cash box: nothing to refuse.
    static K::Hlavicka spravna() {
        // Each case starts from this header and changes only what it tests. POK1, BU1, P001 and
        // R1,2 have to exist in the firm that SetUp creates.
        K::Hlavicka h;
        h.formular = K::DOKLAD;
        h.pokladnou = true;
        h.bankaPokladna = wxS("POK1");
        h.predkontace = wxS("P001");
        h.platce = true;
        h.dphDruh = wxS("R1,2");
        h.datumDph = wxDateTime(10, wxDateTime::Mar, 2025);
        h.prijaty = false;
        h.menaId = K::MENA_CZK;
        h.kurz = 1.0;
        return h;
    }
};

// A change to the correct header, with the field and the exact text prvniProblem must return for
// it.
struct Pripad {
    const char* what;
    std::function<void(K::Hlavicka&)> zmena;
    K::Pole pole;
    wxString text;
};

// A date on which the VAT kind R1,2 is not yet valid.
const wxDateTime PRED_PLATNOSTI(1, wxDateTime::Jun, 2010);

// Switches the header to EUR with the given rate.
void cizi(K::Hlavicka& h, double kurz) {
    h.menaId = 2;
    h.menaKod = wxS("EUR");
    h.kurz = kurz;
}

} // namespace

// The wording of an empty register depends on the form. A document says "Úhrada", while an entry
// names a cash box or a bank account according to pokladnou. A cash box's code used as a bank
// account is not found, so codes are looked up only in the register that pokladnou selects. The
// date is called DUZP for an issued document and DPPD for a received one. Non-payers and entries
// skip the VAT kind check. A document's foreign rate must be above zero. An entry's missing or NaN
// rate produces a text naming the currency code. Crowns ignore the rate.
TEST_F(KontrolaHlavickyTest, EachProblemAloneNamesItsFieldAndText) {
    const Pripad cases[] = {
        {"right document", [](K::Hlavicka&) {}, K::ZADNE, wxString()},
        {"right bank account",
         [](K::Hlavicka& h) {
             h.pokladnou = false;
             h.bankaPokladna = wxS("BU1");
         },
         K::ZADNE, wxString()},
        {"empty register of a document", [](K::Hlavicka& h) { h.bankaPokladna.clear(); },
         K::BANKA_POKLADNA, wxS("Úhrada nemůže být prázdná")},
        {"empty cash box of an entry",
         [](K::Hlavicka& h) {
             h.formular = K::PRIJEM_VYDEJ;
             h.bankaPokladna.clear();
         },
         K::BANKA_POKLADNA, wxS("Pokladna nemůže být prázdná")},
        {"empty bank account of an entry",
         [](K::Hlavicka& h) {
             h.formular = K::PRIJEM_VYDEJ;
             h.pokladnou = false;
             h.bankaPokladna.clear();
         },
         K::BANKA_POKLADNA, wxS("Bankovní účet nemůže být prázdný")},
        {"unknown cash box", [](K::Hlavicka& h) { h.bankaPokladna = wxS("POK9"); },
         K::BANKA_POKLADNA, wxS("Pokladna POK9 neexistuje")},
        {"a cash box's code as the bank account", [](K::Hlavicka& h) { h.pokladnou = false; },
         K::BANKA_POKLADNA, wxS("Bankovní účet POK1 neexistuje")},
        {"empty pre-posting", [](K::Hlavicka& h) { h.predkontace.clear(); }, K::PREDKONTACE,
         wxS("Předkontace nemůže být prázdná")},
        {"unknown pre-posting", [](K::Hlavicka& h) { h.predkontace = wxS("P999"); }, K::PREDKONTACE,
         wxS("Předkontace P999 neexistuje")},
        {"empty VAT kind", [](K::Hlavicka& h) { h.dphDruh.clear(); }, K::DPH_DRUH,
         wxS("Členění DPH nemůže být prázdné")},
        {"unknown VAT kind", [](K::Hlavicka& h) { h.dphDruh = wxS("R99"); }, K::DPH_DRUH,
         wxS("Členění DPH R99 neexistuje")},
        {"VAT kind not yet valid on DUZP", [](K::Hlavicka& h) { h.datumDph = PRED_PLATNOSTI; },
         K::DPH_DRUH,
         wxString::Format(wxS("Členění DPH R1,2 není platné pro DUZP %s"),
                          PRED_PLATNOSTI.FormatDate())},
        {"VAT kind not yet valid on DPPD",
         [](K::Hlavicka& h) {
             h.datumDph = PRED_PLATNOSTI;
             h.prijaty = true;
         },
         K::DPH_DRUH,
         wxString::Format(wxS("Členění DPH R1,2 není platné pro DPPD %s"),
                          PRED_PLATNOSTI.FormatDate())},
        {"a non-payer names no VAT kind",
         [](K::Hlavicka& h) {
             h.platce = false;
             h.dphDruh.clear();
         },
         K::ZADNE, wxString()},
        {"an entry names no VAT kind",
         [](K::Hlavicka& h) {
             h.formular = K::PRIJEM_VYDEJ;
             h.dphDruh.clear();
         },
         K::ZADNE, wxString()},
        {"foreign currency with its rate", [](K::Hlavicka& h) { cizi(h, 25.125); }, K::ZADNE,
         wxString()},
        {"document in a foreign currency without a rate", [](K::Hlavicka& h) { cizi(h, 0.0); },
         K::KURZ, wxS("Kurz musí být větší než nula")},
        {"document in a foreign currency with a negative rate",
         [](K::Hlavicka& h) { cizi(h, -1.0); }, K::KURZ, wxS("Kurz musí být větší než nula")},
        {"entry in a foreign currency whose rate is no number",
         [](K::Hlavicka& h) {
             h.formular = K::PRIJEM_VYDEJ;
             cizi(h, std::nan(""));
         },
         K::KURZ, wxS("Zadejte kurz měny EUR")},
        {"entry in a foreign currency with a zero rate",
         [](K::Hlavicka& h) {
             h.formular = K::PRIJEM_VYDEJ;
             cizi(h, 0.0);
         },
         K::KURZ, wxS("Zadejte kurz měny EUR")},
        {"crowns need no rate", [](K::Hlavicka& h) { h.kurz = 0.0; }, K::ZADNE, wxString()},
    };
    for (const Pripad& c : cases) {
        SCOPED_TRACE(c.what);
        K::Hlavicka h = spravna();
        c.zmena(h);
        const K::Problem problem = K::prvniProblem(*model, h);
        EXPECT_EQ(problem.pole, c.pole);
        EXPECT_EQ(problem.text, c.text);
        // The problem converts to true exactly when it names a field.
        EXPECT_EQ(static_cast<bool>(problem), c.pole != K::ZADNE);
    }
}

// The fields are checked in this order: register, pre-posting, VAT kind, rate. Only the first
// problem is reported, even when a later field is also wrong.
TEST_F(KontrolaHlavickyTest, TheFirstOfTwoProblemsWins) {
    const Pripad cases[] = {
        {"empty register before empty pre-posting",
         [](K::Hlavicka& h) {
             h.bankaPokladna.clear();
             h.predkontace.clear();
         },
         K::BANKA_POKLADNA, wxS("Úhrada nemůže být prázdná")},
        {"unknown cash box before a missing rate",
         [](K::Hlavicka& h) {
             h.bankaPokladna = wxS("X");
             cizi(h, 0.0);
         },
         K::BANKA_POKLADNA, wxS("Pokladna X neexistuje")},
        {"unknown pre-posting before an unknown VAT kind",
         [](K::Hlavicka& h) {
             h.predkontace = wxS("P999");
             h.dphDruh = wxS("R99");
         },
         K::PREDKONTACE, wxS("Předkontace P999 neexistuje")},
        {"empty VAT kind before a missing rate",
         [](K::Hlavicka& h) {
             h.dphDruh.clear();
             cizi(h, 0.0);
         },
         K::DPH_DRUH, wxS("Členění DPH nemůže být prázdné")},
        {"entry: unknown bank account before an empty pre-posting",
         [](K::Hlavicka& h) {
             h.formular = K::PRIJEM_VYDEJ;
             h.pokladnou = false;
             h.bankaPokladna = wxS("BU9");
             h.predkontace.clear();
         },
         K::BANKA_POKLADNA, wxS("Bankovní účet BU9 neexistuje")},
        {"entry: unknown pre-posting before a missing rate",
         [](K::Hlavicka& h) {
             h.formular = K::PRIJEM_VYDEJ;
             h.predkontace = wxS("V999");
             cizi(h, std::nan(""));
         },
         K::PREDKONTACE, wxS("Předkontace V999 neexistuje")},
    };
    for (const Pripad& c : cases) {
        SCOPED_TRACE(c.what);
        K::Hlavicka h = spravna();
        c.zmena(h);
        const K::Problem problem = K::prvniProblem(*model, h);
        EXPECT_EQ(problem.pole, c.pole);
        EXPECT_EQ(problem.text, c.text);
    }
}

// Each lookup returns the model's id for a known code. It returns −1 for an unknown or empty code,
// or for a code from the other register, such as a bank account's code asked of the cash boxes.
TEST_F(KontrolaHlavickyTest, CodesGiveTheirIdsAndUnknownCodesNone) {
    EXPECT_EQ(K::pokladnaId(*model, wxS("POK1")), model->getPokladnaIdByZkratka(wxS("POK1")));
    EXPECT_GT(K::pokladnaId(*model, wxS("POK1")), 0);
    EXPECT_EQ(K::pokladnaId(*model, wxS("BU1")), -1);
    EXPECT_EQ(K::bankaId(*model, wxS("BU1")), model->getBankaIdByZkratka(wxS("BU1")));
    EXPECT_GT(K::bankaId(*model, wxS("BU1")), 0);
    EXPECT_EQ(K::bankaId(*model, wxS("POK1")), -1);
    EXPECT_EQ(K::predkontaceId(*model, wxS("P001")), model->getPredkontaceIdByZkratka(wxS("P001")));
    EXPECT_GT(K::predkontaceId(*model, wxS("P001")), 0);
    EXPECT_EQ(K::predkontaceId(*model, wxS("P999")), -1);
    EXPECT_EQ(K::dphDruhId(*model, wxS("R1,2")), model->getDphDruhIdByZkratka(wxS("R1,2")));
    EXPECT_GT(K::dphDruhId(*model, wxS("R1,2")), 0);
    EXPECT_EQ(K::dphDruhId(*model, wxString()), -1);
}
