// Lines of invoices and of receivables/liabilities: storing and reading, the
// lines of a document and their VAT, and the VAT a line's price contains
// before and after the change of 1 April 2019.
#include "model/FakturaFixture.h"

#include <vector>

namespace {

// Collects the ids in the array's order, so the tests compare a document's lines, order included,
// with a plain std::vector that gtest can print on failure.
std::vector<int> ids(const kwFaPolozkaArray& rows) {
    std::vector<int> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].id());
    return result;
}

// The time is midnight. A later hour on this day still uses the rounded coefficient, as the case
// at 18:30 shows.
const wxDateTime POSLEDNI_DEN_KOEFICIENTU(31, wxDateTime::Mar, 2019);
const wxDateTime PRVNI_DEN_PRESNE(1, wxDateTime::Apr, 2019);

} // namespace

class PolozkyTest : public FakturaFixture {
protected:
    // Invoices 1 and 2, receivable/liability 1 and stock item 1 are the only owner rows. Every
    // invoice, receivable/liability or stock id other than these, as used by the tests below,
    // refers to nothing.
    void SetUp() override {
        FakturaFixture::SetUp();
        addFaktura(1, "FV0001");
        addFaktura(2, "FV0002");
        addZavPoh(1, "ZA0001", true);
        exec({wxS("INSERT INTO zasoba (id,cislo,nazev,popis,ocenovani,mj,pocet,celkem,skladid,"
                  "cenamj,bezdph,dph) VALUES (1,'Z1','Šroub','',0,'ks',10,100,1,10,1,21)")});
        openModel();
    }
};

TEST_F(PolozkyTest, StoresEveryColumnAndReadsItBack) {
    const FaPolozka p(1, wxS("Šroub 'M8'"), "ks", 2.5, 12.4, sazba21, 5.38, 31.0, true, 1, -1, 1,
                      false);
    ASSERT_TRUE(model->addFaPolozka(p));
    const FaPolozka back = model->getFaPolozka(1);
    EXPECT_TRUE(back.isValid());
    // No receivable/liability (-1) reads back as 0.
    FaPolozka expected = p;
    // Every other field must read back exactly as it was written, the quoted description and the
    // bezdph flag included.
    expected.setZavpohid(0);
    EXPECT_FALSE(back != expected);
    EXPECT_EQ(back.popis(), p.popis());
    EXPECT_TRUE(back.bezdph());
    EXPECT_FALSE(back.zaokrouhleni());
    // The stored values come joined by '|', with SQL NULL spelled out.
    EXPECT_EQ(stored("SELECT fakturaid,zavpohid,zasobaid FROM fapolozka"), "1|NULL|1");
    // Storing a line is expected to leave the sink's list of updates empty.
    EXPECT_TRUE(sink->updates().empty());
}

TEST_F(PolozkyTest, OwnersAndStockItemsThatDoNotExistAreStoredAsNull) {
    struct Case {
        const char* what;
        int fakturaid;
        int zavpohid;
        int zasobaid;
        const char* stored;
    };
    // An id that refers to no row is stored as NULL rather than rejected, so addFaPolozka still
    // succeeds in every case.
    const Case cases[] = {
        {"none of them", -1, -1, -1, "NULL|NULL|NULL"},
        {"receivable/liability line", -1, 1, -1, "NULL|1|NULL"},
        {"unknown invoice and item", 9, -1, 7, "NULL|NULL|NULL"},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        ASSERT_TRUE(model->addFaPolozka(FaPolozka(id, "x", "", 1, 1, 0, 0, 1, false, c.fakturaid,
                                                  c.zavpohid, c.zasobaid, false)));
        EXPECT_EQ(stored(wxString::Format(
                      "SELECT fakturaid,zavpohid,zasobaid FROM fapolozka WHERE id=%d", id)),
                  c.stored);
        const FaPolozka back = model->getFaPolozka(id);
        // No case names invoice 1 or item 1, so both always read back as 0.
        EXPECT_EQ(back.fakturaid(), 0);
        EXPECT_EQ(back.zasobaid(), 0);
    }
    // A line of no invoice is in no invoice's list.
    EXPECT_TRUE(model->fapolozkyByFakturaId(9).IsEmpty());
    // Of the three lines only the second names receivable/liability 1. The first and third store
    // NULL there.
    EXPECT_EQ(ids(model->fapolozkyByZavpohId(1)), std::vector<int>{2});
}

TEST_F(PolozkyTest, WritersChangeOnlyWhatTheyMay) {
    // The second argument is the line's invoice, as the check of fakturaid after the failed writes
    // shows.
    ASSERT_TRUE(model->addFaPolozka(polozka(1, 1, sazba21, 21, 121)));
    // A taken id keeps its line; a missing one is not created by an edit.
    EXPECT_FALSE(model->addFaPolozka(polozka(1, 2, 0, 0, 5)));
    EXPECT_FALSE(model->editFaPolozka(polozka(2, 1, 0, 0, 5)));
    EXPECT_FALSE(model->hasFaPolozka(2));
    EXPECT_EQ(model->getFaPolozka(1).fakturaid(), 1);

    FaPolozka zmena = polozka(1, 2, sazba12, 12, 112);
    // Read back, no owner and no stock item are 0.
    zmena.setZavpohid(0);
    zmena.setZasobaid(0);
    zmena.setPopis(wxS("Oprava 'střechy'"));
    zmena.setZaokrouhleni(true);
    ASSERT_TRUE(model->editFaPolozka(zmena));
    const FaPolozka back = model->getFaPolozka(1);
    EXPECT_FALSE(back != zmena);
    EXPECT_TRUE(back.zaokrouhleni());

    // A VAT rate that does not exist breaks the foreign key.
    FaPolozka bezSazby = polozka(3, 1, 999, 0, 1);
    EXPECT_FALSE(model->addFaPolozka(bezSazby));
    EXPECT_TRUE(TestLog::contains("Chyba v addFaPolozka"));
    EXPECT_FALSE(model->hasFaPolozka(3));
    zmena.setSazbaid(999);
    EXPECT_FALSE(model->editFaPolozka(zmena));
    EXPECT_TRUE(TestLog::contains("Chyba v editFaPolozka"));
    // The failed edit leaves the rate that the last successful edit wrote.
    EXPECT_EQ(model->getFaPolozka(1).sazbaid(), sazba12);

    EXPECT_FALSE(model->getFaPolozka(42).isValid());
    EXPECT_TRUE(sink->updates().empty());
}

TEST_F(PolozkyTest, LinesAndTheirVatPerDocument) {
    // With no lines, both sums are 0 rather than an error.
    EXPECT_DOUBLE_EQ(model->dphFaktury(1), 0.0);
    EXPECT_DOUBLE_EQ(model->dphZavPoh(1), 0.0);
    const FaPolozka lines[] = {
        polozka(1, 1, sazba21, 21.0, 121.0),
        polozka(2, 2, sazba21, 2.1, 12.1),
        polozka(3, 1, sazba12, 12.0, 112.0),
        polozka(4, -1, sazba21, 42.0, 242.0, 1),
        // The rounding line counts like any other.
        FaPolozka(5, wxS("Zaokrouhlení"), "", 1, 0.4, sazba21, 0.07, 0.4, false, 1, -1, -1, true),
    };
    for (const FaPolozka& p : lines)
        ASSERT_TRUE(model->addFaPolozka(p));
    EXPECT_EQ(ids(model->fapolozkyByFakturaId(1)), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(ids(model->fapolozkyByZavpohId(1)), std::vector<int>{4});
    EXPECT_NEAR(model->dphFaktury(1), 33.07, 1e-9);
    EXPECT_DOUBLE_EQ(model->dphZavPoh(1), 42.0);

    EXPECT_TRUE(model->deleteFaPolozka(3));
    EXPECT_EQ(ids(model->fapolozkyByFakturaId(1)), (std::vector<int>{1, 5}));
    EXPECT_TRUE(model->deleteFaPolozkyByZavpohId(1));
    EXPECT_TRUE(model->fapolozkyByZavpohId(1).IsEmpty());
    // Deleting the lines by their owner keeps the receivable/liability itself.
    EXPECT_TRUE(model->hasZavPoh(1));
    EXPECT_TRUE(sink->updates().empty());
}

TEST_F(PolozkyTest, DeletingAnInvoicesLinesLeavesItsStockMovementsAndHeader) {
    ASSERT_TRUE(model->addFaPolozka(
        FaPolozka(1, wxS("Šroub"), "ks", 2, 10, sazba21, 0, 20, true, 1, -1, 1, false)));
    ASSERT_TRUE(model->addFaPolozka(polozka(2, 2, sazba21, 21, 121)));
    // The stock movement is written while the model is closed, and the model is reopened
    // afterwards.
    model->closeDatabase();
    exec({"INSERT INTO pohybzasob (id,datum,cislo,pocet,cenamj,prijemka,pocatek,inventura,"
          "inventuraid,fakturaid,zasobaid,obdobirok) VALUES (1,'2026-03-01','VY000001',2,0,0,0,0,"
          "NULL,1,1,2026)"});
    openModel();

    EXPECT_TRUE(model->deleteFaPolozkyByFakturaId(1));
    EXPECT_TRUE(model->fapolozkyByFakturaId(1).IsEmpty());
    EXPECT_EQ(ids(model->fapolozkyByFakturaId(2)), std::vector<int>{2});
    EXPECT_TRUE(model->hasFaktura(1));
    EXPECT_TRUE(sink->updates().empty());
    // Removing the invoice's lines leaves the movement that points to invoice 1.
    EXPECT_EQ(stored("SELECT count(*) FROM pohybzasob WHERE fakturaid=1"), "1");
}

// Czech VAT law computed the VAT contained in a price with the share r / (100 + r)
// rounded to four places up to 31 March 2019, and with the exact share since.
TEST_F(PolozkyTest, VatOfALineBeforeAndAfterApril2019) {
    struct Case {
        const char* what;
        double pocet;
        double cenamj;
        bool bezdph;
        int sazba;
        wxDateTime datum;
        double dph;
        double celkem;
    };
    // The shares work out as follows. 21 / 121 = 0.17355… rounds to 0.1736, so 1000 with VAT
    // contains 173.6 before the change and 173.5537… after it. 15 / 115 rounds to 0.1304, so 3 ×
    // 100 contains 39.12. A price without VAT adds its VAT instead: 2 × 500 = 1000 plus 210 gives
    // 1210, whatever the date.
    const Case cases[] = {
        {"price with VAT, coefficient", 1, 1000, false, 21, POSLEDNI_DEN_KOEFICIENTU, 173.6, 1000},
        {"price with VAT, exact share", 1, 1000, false, 21, PRVNI_DEN_PRESNE, 1000.0 * 21 / 121,
         1000},
        {"coefficient 0.1304", 3, 100, false, 15, POSLEDNI_DEN_KOEFICIENTU, 39.12, 300},
        {"a time of day on the last day", 1, 1000, false, 21,
         wxDateTime(31, wxDateTime::Mar, 2019, 18, 30), 173.6, 1000},
        // 28 / 128 is 0.21875: the coefficient rounds its half up to 0.2188.
        {"half of the fourth place", 1, 10000, false, 28, POSLEDNI_DEN_KOEFICIENTU, 2188, 10000},
        {"negative price", 1, -1000, false, 21, POSLEDNI_DEN_KOEFICIENTU, -173.6, -1000},
        {"price without VAT, before", 2, 500, true, 21, POSLEDNI_DEN_KOEFICIENTU, 210, 1210},
        {"price without VAT, after", 2, 500, true, 21, PRVNI_DEN_PRESNE, 210, 1210},
        {"no date counts as the present law", 1, 1000, false, 21, wxDateTime(), 1000.0 * 21 / 121,
         1000},
        {"zero rate", 4, 25, false, 0, PRVNI_DEN_PRESNE, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rate id 0 and the VAT and total of -1 are placeholders. They must all be overwritten
        // by the computation, or the expectations fail.
        FaPolozka p(1, "x", "ks", c.pocet, c.cenamj, 0, -1, -1, c.bezdph, 1, -1, -1, false);
        // The rate in percent comes from the case, not from the line's rate id.
        DbModel::spoctiPolozku(p, c.sazba, c.datum);
        EXPECT_NEAR(p.dph(), c.dph, 1e-9);
        EXPECT_NEAR(p.celkem(), c.celkem, 1e-9);
    }
    // The tolerance of 1e-12 shows the contained VAT is returned unrounded. For example, 0.44 × 21
    // / 121 = 0.0763…, not a whole number of hundredths.
    EXPECT_NEAR(DbModel::dphZCastky(0.44, 21, PRVNI_DEN_PRESNE), 0.44 * 21 / 121, 1e-12);
    EXPECT_NEAR(DbModel::dphZCastky(0.44, 21, POSLEDNI_DEN_KOEFICIENTU), 0.44 * 0.1736, 1e-12);
}

// The sums of an invoice's lines follow the VAT date its lines were computed for.
TEST_F(PolozkyTest, InvoiceSumsOfLinesComputedBeforeAndAfterApril2019) {
    struct Case {
        const char* what;
        wxDateTime datum;
        double dph21;
        double dph15;
    };
    // Before the change, the 21 % lines total 1000 + 2 × 500 = 2000 and contain 2 × 173.6 = 347.2.
    // The 15 % line, 5 × 100 = 500, contains 65.2.
    const Case cases[] = {
        {"VAT date 31 March 2019", POSLEDNI_DEN_KOEFICIENTU, 2 * 173.6, 500 * 0.1304},
        {"VAT date 1 April 2019", PRVNI_DEN_PRESNE, 2 * 1000.0 * 21 / 121, 500.0 * 15 / 115},
    };
    int fakturaid = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own invoice, 11 and then 12, so the sums of the two dates never mix.
        Faktura f = faktura(++fakturaid);
        f.setDuzp(c.datum);
        ASSERT_TRUE(model->addFaktura(f, false));
        struct Line {
            double pocet;
            double cenamj;
            int sazbaid;
            int sazba;
        };
        const Line lines[] = {
            {1, 1000, sazba21z2019, 21}, {2, 500, sazba21z2019, 21}, {5, 100, sazba15z2019, 15}};
        for (const Line& l : lines) {
            // getLastId gives the id the next line takes, so each line gets a fresh id.
            FaPolozka p(model->getLastId("fapolozka"), "x", "ks", l.pocet, l.cenamj, l.sazbaid, 0,
                        0, false, fakturaid, -1, -1, false);
            // Each line is computed for the invoice's VAT date, which is what makes the two cases
            // differ.
            DbModel::spoctiPolozku(p, l.sazba, f.duzp());
            ASSERT_TRUE(model->addFaPolozka(p));
        }
        EXPECT_NEAR(model->dphFaktury(fakturaid), c.dph21 + c.dph15, 1e-9);
        const kwFaDphSazbaArray souhrn = model->dphFakturaSouhrn(fakturaid, false);
        // The summary holds one entry per rate, with 21 % first. Its base is the total less the
        // VAT, for example 2000 − 347.2 = 1652.8.
        ASSERT_EQ(souhrn.GetCount(), 2u);
        EXPECT_EQ(souhrn[0].sazba(), 21);
        EXPECT_NEAR(souhrn[0].dph(), c.dph21, 1e-9);
        EXPECT_NEAR(souhrn[0].zaklad(), 2000 - c.dph21, 1e-9);
        EXPECT_EQ(souhrn[1].sazba(), 15);
        EXPECT_NEAR(souhrn[1].dph(), c.dph15, 1e-9);
        EXPECT_NEAR(souhrn[1].zaklad(), 500 - c.dph15, 1e-9);
    }
}
