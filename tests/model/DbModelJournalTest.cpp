// Currencies, journal columns, pre-postings, cash registers, bank accounts
// with their balances, and bank codes.
#include "model/ModelTest.h"

#include "kwSettings.h"

#include <functional>
#include <vector>

namespace {

// Used as a lookup key together with a lone apostrophe and a trailing comment marker. Every lookup
// must find nothing, which holds only if the text is compared as a value and not made part of the
// statement.
const wchar_t* const INJECTION = L"x' OR '1'='1";

// Collects the journal-column numbers in the order the rows were returned, so a whole list can be
// compared with one EXPECT_EQ.
std::vector<int> sloupce(const kwDenikSloupecArray& rows) {
    std::vector<int> numbers;
    for (size_t i = 0; i < rows.size(); ++i)
        numbers.push_back(rows[i].sloupec());
    return numbers;
}

// Linear scan by code; it tells whether meny() included a currency without relying on its position
// in the list.
bool hasKod(const kwMenaArray& meny, const wxString& kod) {
    for (size_t i = 0; i < meny.size(); ++i)
        if (meny[i].kod() == kod) return true;
    return false;
}

} // namespace

// Every test starts in a firm created for 2024. The fixture adds raw SQL writers for journal
// entries, invoices and receivables, which make a register, account or pre-posting count as used
// without going through the model's own writers.
class JournalMoneyTest : public ModelTest {
protected:
    // The base SetUp runs first. 2024 is then the current year that the opening-balance checks
    // below start from.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2024);
    }

    // For an unknown abbreviation this throws wxSQLite3Exception, as a later test shows, so it is
    // called only with abbreviations that exist.
    int predkontaceId(const char* zkratka) { return model->getPredkontaceIdByZkratka(zkratka); }

    // A journal entry written straight into the table; amounts are whole
    // crowns so that the statement does not depend on the decimal separator.
    // A register or account id of 0 leaves the column NULL.
    void addDenik(const char* datum, int rok, const char* predkontace, int castka, int castkacizi,
                  int pokladnaid, int bankaid) {
        // The counter is static, so ids keep counting across calls and across tests in the
        // process. Two entries therefore never share an id, even after the table has been emptied
        // with DELETE.
        static int id = 0;
        // Turns 0 into the SQL word NULL, so an entry tied to a register leaves the bank column
        // empty, and the reverse.
        const auto idOrNull = [](int value) {
            return value == 0 ? wxString("NULL") : wxString::Format("%d", value);
        };
        // Every entry is written with menaid 1 and kurz 1. castka is the CZK amount and castkacizi
        // the amount in the register's own currency; the EUR balance checks read the latter.
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO denik (id,datum,cislo,castka,castkacizi,kurz,pausal,menaid,"
            "predkontaceid,pokladnaid,bankaid,protistranaid,obdobirok) "
            "VALUES (%d,'%s','D',%d,%d,1,0,1,%d,%s,%s,0,%d)",
            ++id, datum, castka, castkacizi, predkontaceId(predkontace), idOrNull(pokladnaid),
            idOrNull(bankaid), rok)));
    }

    // Inserts an invoice row that names only the pre-posting and, unless the id is 0, the register
    // or account; ids of 0 are written as NULL.
    void addFaktura(int predkontaceid, int pokladnaid, int bankaid) {
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO faktura (typid,uhradaid,menaid,predkontaceid,obdobirok,pokladnaid,"
            "bankaid) VALUES (1,1,1,%d,2024,%s,%s)",
            predkontaceid, pokladnaid ? wxString::Format("%d", pokladnaid) : wxString("NULL"),
            bankaid ? wxString::Format("%d", bankaid) : wxString("NULL"))));
    }

    // Same as addFaktura, for the receivable table; the two differ only in the typid column the
    // invoice row sets.
    void addZavPoh(int predkontaceid, int pokladnaid, int bankaid) {
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO zavpoh (uhradaid,menaid,predkontaceid,obdobirok,pokladnaid,bankaid) "
            "VALUES (1,1,%d,2024,%s,%s)",
            predkontaceid, pokladnaid ? wxString::Format("%d", pokladnaid) : wxString("NULL"),
            bankaid ? wxString::Format("%d", bankaid) : wxString("NULL"))));
    }

    // Makes every statement of the kind on the table fail, as a locked or
    // damaged file would.
    void refuse(const char* when, const char* table) {
        // The trigger's name embeds the event and the table, so several refusals can exist side by
        // side. RAISE(ABORT) makes each matching statement fail and backs out its change, while
        // other statements still succeed.
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format("CREATE TRIGGER refuse_%s_%s BEFORE %s ON %s BEGIN "
                             "SELECT RAISE(ABORT,'refused'); END",
                             when, table, when, table)));
    }
};

// ---- currencies -------------------------------------------------------------

// Validity is judged by whole years: a currency that ends on 31 December is
// listed through that year, one that starts on 1 July from its first day.
TEST_F(JournalMoneyTest, CurrenciesAreListedForTheWholeYearsOfTheirValidity) {
    // The extra years exist only so setCurrentRok can switch to them.
    ASSERT_TRUE(model->addObdobi(Obdobi(2014, false)));
    ASSERT_TRUE(model->addObdobi(Obdobi(2015, false)));
    ASSERT_TRUE(model->addObdobi(Obdobi(2023, false)));
    // USD now starts on 1 July 2024, inside the year, yet 2024 still lists it and 2023 does not.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE mena SET od='2024-07-01' WHERE kod='USD'"));
    // rok is the current year that is set; litas and dolar say whether LTL and USD are expected.
    // CZK is expected in every year.
    struct Case {
        int rok;
        bool litas;
        bool dolar;
    } cases[] = {
        {2014, true, false}, {2015, false, false}, {2023, false, false}, {2024, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rok);
        ASSERT_TRUE(model->setCurrentRok(c.rok));
        const kwMenaArray meny = model->meny();
        EXPECT_EQ(hasKod(meny, "LTL"), c.litas);
        EXPECT_EQ(hasKod(meny, "USD"), c.dolar);
        EXPECT_TRUE(hasKod(meny, "CZK"));
    }
}

TEST_F(JournalMoneyTest, CurrencyRowsWithoutDatesAreNeverListed) {
    // A EUR row with no start date and a USD end that is not a date both drop out of the list,
    // while an untouched currency such as GBP stays.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE mena SET od=NULL WHERE kod='EUR'"));
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE mena SET do='nikdy' WHERE kod='USD'"));
    const kwMenaArray meny = model->meny();
    EXPECT_FALSE(hasKod(meny, "EUR"));
    EXPECT_FALSE(hasKod(meny, "USD"));
    EXPECT_TRUE(hasKod(meny, "GBP"));
}

// The dialogs fill a choice from meny() and map the chosen position back with itemMena.
TEST_F(JournalMoneyTest, ItemMenaFollowsTheOrderOfMeny) {
    const kwMenaArray meny = model->meny();
    ASSERT_GT(meny.size(), 2u);
    // The first entry has id 1, which the currency texts test shows is CZK.
    EXPECT_EQ(meny[0].id(), 1);
    for (size_t k = 0; k < meny.size(); ++k) {
        SCOPED_TRACE(k);
        const Mena item = model->itemMena(k);
        EXPECT_EQ(item.id(), meny[k].id());
        EXPECT_EQ(item.kod(), meny[k].kod());
        EXPECT_EQ(item.nazev(), meny[k].nazev());
    }
    // An index equal to the list's length is past the end and yields an empty Mena with id -1.
    EXPECT_EQ(model->itemMena(meny.size()).id(), -1);
    EXPECT_FALSE(model->itemMena(meny.size()).isValid());
}

// Id 999 does not exist. Its abbreviation and name come back empty, while its code still falls
// back to CZK.
TEST_F(JournalMoneyTest, CurrencyTexts) {
    struct Case {
        int id;
        const wchar_t* zkratka;
        const char* kod;
        const wchar_t* nazev;
    } cases[] = {
        {1, L"Kč", "CZK", L"Kč - Česká koruna"},
        {2, L"EUR", "EUR", L"EUR - Euro"},
        {999, L"", "CZK", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(model->zkratkaMena(c.id), wxString(c.zkratka));
        EXPECT_EQ(model->kodMena(c.id), c.kod);
        EXPECT_EQ(model->nazevMena(c.id), wxString(c.nazev));
        EXPECT_EQ(model->hasMena(c.id), c.id != 999);
        EXPECT_EQ(model->getMena(c.id).isValid(), c.id != 999);
    }
    // getMena by code returns the bare name, while nazevMena prefixes the abbreviation and a dash.
    const Mena eur = model->getMena("EUR");
    EXPECT_EQ(eur.id(), 2);
    EXPECT_EQ(eur.nazev(), "Euro");
    EXPECT_EQ(model->getMena(1).kod(), "CZK");
    EXPECT_EQ(model->getMena(999).id(), -1);
}

// ---- journal columns --------------------------------------------------------

TEST_F(JournalMoneyTest, JournalColumnsSplitIntoIncomeAndExpense) {
    // Columns 10 to 12, 22 to 24 and 32 are income and the rest are expense. Both lists come back
    // in ascending number.
    EXPECT_EQ(sloupce(model->deniksloupcePrijem()), (std::vector<int>{10, 11, 12, 22, 23, 24, 32}));
    EXPECT_EQ(sloupce(model->deniksloupceVydaj()),
              (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20, 21, 25, 26, 27, 28, 29, 30, 31}));

    // Column 10 is income and counts for the tax; column 25 is neither.
    const DenikSloupec prodej = model->getDenikSloupec(10);
    EXPECT_TRUE(prodej.prijem());
    EXPECT_TRUE(prodej.danovy());
    EXPECT_EQ(prodej.popis(), wxS("Prodej zboží (příjem ovlivňující základ daně)"));
    const DenikSloupec majetek = model->getDenikSloupec(25);
    EXPECT_FALSE(majetek.prijem());
    EXPECT_FALSE(majetek.danovy());

    // Column 99 is missing and reads as an invalid record, while 32, the highest column, exists.
    EXPECT_FALSE(model->getDenikSloupec(99).isValid());
    EXPECT_FALSE(model->hasDenikSloupec(99));
    EXPECT_TRUE(model->hasDenikSloupec(32));
}

// ---- pre-postings -----------------------------------------------------------

TEST_F(JournalMoneyTest, PrePostingsAnswerReceiptAndTaxFromTheirColumn) {
    // The new firm holds 23 pre-postings. Since the lengths of the income and expense lists add up
    // to the total and the two lists hold only their own kind, they split the rows with no overlap
    // and nothing left over.
    const kwPredkontaceArray all = model->predkontace();
    ASSERT_EQ(all.size(), 23u);
    EXPECT_EQ(model->predkontacePrijem().size() + model->predkontaceVydaj().size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const Predkontace& p = all[i];
        SCOPED_TRACE(p.zkratka().utf8_string());
        EXPECT_EQ(model->isPredkontacePrijem(p.id()), p.prijem());
        // Columns 10 to 21 count for the tax base, 22 to 32 do not.
        EXPECT_EQ(model->isPredkontaceDanova(p.id()), p.deniksloupecid() <= 21);
        // Every abbreviation maps back to its own id, and no pre-posting is used by a document in
        // an empty firm.
        EXPECT_EQ(model->getPredkontaceIdByZkratka(p.zkratka()), p.id());
        EXPECT_FALSE(model->isPredkontaceUsed(p.id()));
    }
    const kwPredkontaceArray prijem = model->predkontacePrijem();
    for (size_t i = 0; i < prijem.size(); ++i)
        EXPECT_TRUE(prijem[i].prijem());
    const kwPredkontaceArray vydaj = model->predkontaceVydaj();
    for (size_t i = 0; i < vydaj.size(); ++i)
        EXPECT_FALSE(vydaj[i].prijem());
    // firstPredkontace gives the id of the first entry of predkontace().
    EXPECT_EQ(model->firstPredkontace(), all[0].id());

    // P102 posts to column 23, an income column that does not count for the tax.
    const Predkontace dph = model->getPredkontace("P102");
    EXPECT_EQ(dph.popis(), wxS("DPH příjem"));
    EXPECT_EQ(dph.deniksloupecid(), 23);
    EXPECT_FALSE(model->getPredkontace(999).isValid());
    EXPECT_FALSE(model->getPredkontace("P999").isValid());
}

// The getters above return an invalid record for an unknown row, but these questions throw
// wxSQLite3Exception for an unknown id or abbreviation. firstPredkontace throws the same way on an
// empty table.
TEST_F(JournalMoneyTest, PrePostingQuestionsAboutMissingRowsThrow) {
    EXPECT_THROW(model->getPredkontaceIdByZkratka("P999"), wxSQLite3Exception);
    EXPECT_THROW(model->isPredkontacePrijem(999), wxSQLite3Exception);
    EXPECT_THROW(model->isPredkontaceDanova(999), wxSQLite3Exception);
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM predkontace"));
    EXPECT_THROW(model->firstPredkontace(), wxSQLite3Exception);
}

TEST_F(JournalMoneyTest, PrePostingWritersRefuseTakenIdsAndAbbreviations) {
    // getLastId supplies an id that is not yet taken, so the add succeeds.
    const int id = model->getLastId("predkontace");
    const Predkontace nova(id, "P900", wxS("Nájem"), true, 12);
    ASSERT_TRUE(model->addPredkontace(nova));
    const Predkontace read = model->getPredkontace(id);
    EXPECT_EQ(read.zkratka(), "P900");
    EXPECT_EQ(read.popis(), wxS("Nájem"));
    EXPECT_TRUE(read.prijem());
    EXPECT_EQ(read.deniksloupecid(), 12);

    // The row count is kept so the checks can show that no refused write inserted anything.
    const int rows = model->tableRows("predkontace");
    // logged names the error text expected in the log; it is nullptr where the log is not checked.
    struct Case {
        const char* what;
        std::function<bool()> write;
        const char* logged;
    } cases[] = {
        {"id taken", [&] { return model->addPredkontace(Predkontace(id, "P901", "", true, 12)); },
         nullptr},
        {"abbreviation taken",
         [&] { return model->addPredkontace(Predkontace(id + 1, "P900", "", true, 12)); }, nullptr},
        {"journal column missing",
         [&] { return model->addPredkontace(Predkontace(id + 1, "P901", "", true, 99)); },
         "Chyba v addPredkontace"},
        {"edit of a missing row",
         [&] { return model->editPredkontace(Predkontace(id + 5, "P901", "", true, 12)); },
         nullptr},
        {"edit to a missing column",
         [&] { return model->editPredkontace(Predkontace(id, "P900", "", true, 99)); },
         "Chyba v editPredkontace"},
    };
    // The log is cleared for each case, so a matching text can only come from that case's own
    // write.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestLog::clear();
        EXPECT_FALSE(c.write());
        if (c.logged) {
            EXPECT_TRUE(TestLog::contains(c.logged)) << TestLog::joined();
        }
    }
    EXPECT_EQ(model->tableRows("predkontace"), rows);
    // The failed edit to column 99 left the original column 12 in place.
    EXPECT_EQ(model->getPredkontace(id).deniksloupecid(), 12);

    // One edit may change the abbreviation, the direction and the column at once.
    ASSERT_TRUE(model->editPredkontace(Predkontace(id, "V900", wxS("Nájem placený"), false, 20)));
    const Predkontace edited = model->getPredkontace(id);
    EXPECT_EQ(edited.zkratka(), "V900");
    EXPECT_FALSE(edited.prijem());
    EXPECT_EQ(edited.deniksloupecid(), 20);
    // Pre-postings are reloaded by their own dialogs.
    EXPECT_TRUE(sink->updates().empty());
}

// A copy appends a counter to the source abbreviation and takes the first result that is free:
// P001 gives P0011, then P0012. The first copy receives id 24 while the firm holds 23
// pre-postings.
TEST_F(JournalMoneyTest, CopiesTakeTheFirstFreeNumberedAbbreviation) {
    const Predkontace zdroj = model->getPredkontace("P001");
    const int first = model->copyPredkontace(zdroj.id());
    ASSERT_EQ(first, 24);
    const Predkontace copy = model->getPredkontace(first);
    EXPECT_EQ(copy.zkratka(), "P0011");
    EXPECT_EQ(copy.popis(), zdroj.popis());
    EXPECT_EQ(copy.prijem(), zdroj.prijem());
    EXPECT_EQ(copy.deniksloupecid(), zdroj.deniksloupecid());
    EXPECT_EQ(model->getPredkontace(model->copyPredkontace(zdroj.id())).zkratka(), "P0012");

    // Every name that the counter passes is taken but the last.
    const int v004 = model->getPredkontaceIdByZkratka("V004");
    // V0041 to V0043 are taken, so the counter moves on to 4.
    for (const char* taken : {"V0041", "V0042", "V0043"})
        ASSERT_TRUE(model->addPredkontace(
            Predkontace(model->getLastId("predkontace"), taken, "", false, 13)));
    EXPECT_EQ(model->getPredkontace(model->copyPredkontace(v004)).zkratka(), "V0044");
    // Copying, like the other pre-posting writers, sends no notice.
    EXPECT_TRUE(sink->updates().empty());
}

TEST_F(JournalMoneyTest, CopyOfNothingOrAFailedCopySaysSo) {
    const int rows = model->tableRows("predkontace");
    // Copying a missing id returns -1. With every INSERT on the table refused, copying an existing
    // row also returns -1 and the row count stays the same.
    EXPECT_EQ(model->copyPredkontace(999), -1);
    refuse("INSERT", "predkontace");
    EXPECT_EQ(model->copyPredkontace(model->getPredkontaceIdByZkratka("P001")), -1);
    EXPECT_EQ(model->tableRows("predkontace"), rows);
}

// A pre-posting named by any document stays, and the user learns which one it is.
TEST_F(JournalMoneyTest, UsedPrePostingIsNotDeleted) {
    // Each case ties the fresh copy P0011 to one kind of document. The journal entry names it by
    // abbreviation; the invoice and the receivable use its id.
    struct Case {
        const char* what;
        std::function<void(int)> use;
    } cases[] = {
        {"journal entry", [&](int) { addDenik("2024-03-01", 2024, "P0011", 10, 0, 1, 0); }},
        {"invoice", [&](int id) { addFaktura(id, 0, 0); }},
        {"receivable", [&](int id) { addZavPoh(id, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All documents and the old copy are removed first, so only this case's use exists and the
        // new copy gets P0011 again.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM denik"));
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM faktura"));
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM zavpoh"));
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM predkontace WHERE zkratka='P0011'"));
        const int id = model->copyPredkontace(model->getPredkontaceIdByZkratka("P001"));
        ASSERT_EQ(model->getPredkontace(id).zkratka(), "P0011");
        c.use(id);
        // Clears the notices from setup, so only the message from the refused delete is compared.
        sink->clear();

        EXPECT_TRUE(model->isPredkontaceUsed(id));
        EXPECT_FALSE(model->deletePredkontace(id));
        EXPECT_TRUE(model->hasPredkontace(id));
        // The message shows the copy's abbreviation and the description it took from P001.
        EXPECT_EQ(sink->messages(),
                  std::vector<wxString>{wxS("Nelze smazat předkontaci\nP0011\nProdej zboží\n"
                                            "protože je použita v dokladech")});
    }
}

TEST_F(JournalMoneyTest, PrePostingDeletion) {
    const int lower = model->getLastId("predkontace");
    // The lower-case p102 is a different abbreviation, so only the exact P102 and V102 are held
    // back.
    ASSERT_TRUE(model->addPredkontace(Predkontace(lower, "p102", "", true, 23)));
    struct Case {
        const char* what;
        int id;
        bool deleted;
    } cases[] = {
        // Held for the VAT share of payments, whether or not anything uses them.
        {"P102", model->getPredkontaceIdByZkratka("P102"), false},
        {"V102", model->getPredkontaceIdByZkratka("V102"), false},
        {"p102 in lower case", lower, true},
        {"unused", model->getPredkontaceIdByZkratka("V009"), true},
        {"missing", 999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model->deletePredkontace(c.id), c.deleted);
        // A row reported as deleted must really be gone. Held and missing ids fail the delete.
        EXPECT_FALSE(model->hasPredkontace(c.id) && c.deleted);
    }
    EXPECT_TRUE(model->hasPredkontace("P102"));
    EXPECT_TRUE(model->hasPredkontace("V102"));
    // Refusing the two held rows shows no message, and none of the deletes sends a notice.
    EXPECT_TRUE(sink->messages().empty());
    EXPECT_TRUE(sink->updates().empty());
}

TEST_F(JournalMoneyTest, FailedDeletesSaySo) {
    refuse("DELETE", "predkontace");
    refuse("DELETE", "pokladna");
    refuse("DELETE", "banka");
    // A second register and account are added so that neither delete is stopped by the rule that
    // keeps the last one; the failure then comes from the triggers alone.
    ASSERT_TRUE(model->addPokladna(Pokladna(2, "POK2", "", 1)));
    ASSERT_TRUE(model->addBanka(Banka(2, "BU2", "", "", "", "", "", 1)));
    EXPECT_FALSE(model->deletePredkontace(model->getPredkontaceIdByZkratka("V009")));
    EXPECT_FALSE(model->deletePokladna(2));
    EXPECT_FALSE(model->deleteBanka(2));
    EXPECT_TRUE(model->hasPredkontace("V009"));
    EXPECT_TRUE(model->hasPokladna("POK2"));
    EXPECT_TRUE(model->hasBanka("BU2"));
}

// ---- cash registers and bank accounts ----------------------------------------

TEST_F(JournalMoneyTest, RegisterAndAccountWriters) {
    // Both belong to currency 2, which is EUR.
    const Pokladna eurPokladna(2, wxS("POKEUR"), wxS("Eurová pokladna"), 2);
    const Banka eurBanka(2, "BUEUR", wxS("Eurový účet"), "1234567890", "0100",
                         "CZ6501000000001234567890", "KOMBCZPP", 2);
    ASSERT_TRUE(model->addPokladna(eurPokladna));
    ASSERT_TRUE(model->addBanka(eurBanka));
    EXPECT_TRUE(sink->updates().empty()); // adding never posts

    const Pokladna p = model->getPokladna(2);
    EXPECT_EQ(p.zkratka(), "POKEUR");
    EXPECT_EQ(p.popis(), wxS("Eurová pokladna"));
    EXPECT_EQ(p.menaid(), 2);
    const Banka b = model->getBanka("BUEUR");
    EXPECT_EQ(b.id(), 2);
    EXPECT_EQ(b.cislouctu(), "1234567890");
    EXPECT_EQ(b.kodbanky(), "0100");
    EXPECT_EQ(b.iban(), "CZ6501000000001234567890");
    EXPECT_EQ(b.bic(), "KOMBCZPP");
    EXPECT_EQ(b.menaid(), 2);
    EXPECT_EQ(model->pokladny().size(), 2u);
    EXPECT_EQ(model->banky().size(), 2u);
    EXPECT_EQ(model->getPokladnaZkratka(2), "POKEUR");
    EXPECT_EQ(model->getBankaZkratka(2), "BUEUR");
    EXPECT_EQ(model->getPokladnaIdByZkratka("POKEUR"), 2);
    EXPECT_EQ(model->getBankaIdByZkratka("BUEUR"), 2);

    // codes lists the notices expected. Edits of an existing row announce their page even when the
    // database rejects them. Edits of a missing id and all adds announce nothing.
    struct Case {
        const char* what;
        std::function<bool()> write;
        bool written;
        std::vector<int> codes;
        const char* logged;
    } cases[] = {
        {"register edited",
         [&] { return model->editPokladna(Pokladna(2, "POK2", "", 1)); },
         true,
         {CHANGE_POKLADNA},
         nullptr},
        {"account edited",
         [&] { return model->editBanka(Banka(2, "BU2", "", "", "", "", "", 1)); },
         true,
         {CHANGE_BANKA},
         nullptr},
        // The pages reload after a failed edit as well, so they show what is stored.
        {"register edit to a missing currency",
         [&] { return model->editPokladna(Pokladna(2, "X", "", 999)); },
         false,
         {CHANGE_POKLADNA},
         "Chyba v editPokladna"},
        {"account edit to a missing currency",
         [&] { return model->editBanka(Banka(2, "X", "", "", "", "", "", 999)); },
         false,
         {CHANGE_BANKA},
         "Chyba v editBanka"},
        {"edit of a missing register",
         [&] { return model->editPokladna(Pokladna(9, "X", "", 1)); },
         false,
         {},
         nullptr},
        {"edit of a missing account",
         [&] { return model->editBanka(Banka(9, "X", "", "", "", "", "", 1)); },
         false,
         {},
         nullptr},
        {"register id taken",
         [&] { return model->addPokladna(Pokladna(2, "X", "", 1)); },
         false,
         {},
         nullptr},
        {"account id taken",
         [&] { return model->addBanka(Banka(2, "X", "", "", "", "", "", 1)); },
         false,
         {},
         nullptr},
        {"register in a missing currency",
         [&] { return model->addPokladna(Pokladna(3, "X", "", 999)); },
         false,
         {},
         "Chyba v addPokladna"},
        {"account in a missing currency",
         [&] { return model->addBanka(Banka(3, "X", "", "", "", "", "", 999)); },
         false,
         {},
         "Chyba v addBanka"},
    };
    // Each case starts with an empty sink and an empty log.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink->clear();
        TestLog::clear();
        EXPECT_EQ(c.write(), c.written);
        EXPECT_EQ(sink->updates(), c.codes);
        if (c.logged) {
            EXPECT_TRUE(TestLog::contains(c.logged)) << TestLog::joined();
        }
    }
    // Only the first two edits took effect: register 2 is POK2 in currency 1 and account 2 has
    // lost its BIC. The refused adds left two of each.
    EXPECT_EQ(model->getPokladna(2).zkratka(), "POK2");
    EXPECT_EQ(model->getPokladna(2).menaid(), 1);
    EXPECT_EQ(model->getBanka(2).zkratka(), "BU2");
    EXPECT_EQ(model->getBanka(2).bic(), "");
    EXPECT_EQ(model->pokladny().size(), 2u);
    EXPECT_EQ(model->banky().size(), 2u);
}

TEST_F(JournalMoneyTest, MissingRegistersAndAccountsReadAsEmpty) {
    // Missing rows, looked up by id or by abbreviation, read as empty objects with ids of -1.
    for (const Pokladna& p : {model->getPokladna(9), model->getPokladna("POK9")}) {
        EXPECT_EQ(p.id(), -1);
        EXPECT_EQ(p.menaid(), -1);
        EXPECT_EQ(p.zkratka(), "");
        EXPECT_FALSE(p.isValid());
    }
    for (const Banka& b : {model->getBanka(9), model->getBanka("BU9")}) {
        EXPECT_EQ(b.id(), -1);
        EXPECT_EQ(b.menaid(), -1);
        EXPECT_EQ(b.iban(), "");
        EXPECT_FALSE(b.isValid());
    }
    EXPECT_EQ(model->getPokladnaZkratka(9), "");
    EXPECT_EQ(model->getBankaZkratka(9), "");
    // The id lookups by abbreviation differ: a missing account gives 0, while a missing register
    // throws.
    EXPECT_EQ(model->getBankaIdByZkratka("BU9"), 0);
    EXPECT_THROW(model->getPokladnaIdByZkratka("POK9"), wxSQLite3Exception);
    EXPECT_FALSE(model->hasPokladna("POK9"));
    EXPECT_FALSE(model->hasBanka("BU9"));
    EXPECT_TRUE(model->hasPokladna("POK1"));
    EXPECT_TRUE(model->hasBanka("BU1"));
}

// Registers and accounts are twins: the same cases run against both.
class UcetTest : public JournalMoneyTest {
protected:
    // One row of the table of twins: the writers and readers for one kind, cash telling addEntry
    // which id column to fill, and the two refusal texts that deleting must show.
    struct Twin {
        const char* name;
        std::function<bool(int, const wxString&, int)> add;
        std::function<bool(int)> remove;
        std::function<bool(int)> has;
        std::function<bool(int)> used;
        std::function<double(int)> stav;
        std::function<double(int)> zustatek;
        std::function<double(const wxDateTime&)> stavKeDni;
        bool cash;
        const wchar_t* usedMessage;
        const wchar_t* lastMessage;
    };

    std::vector<Twin> twins() {
        // The lambdas capture the raw model pointer, so they stay usable only while the fixture's
        // model exists.
        DbModel* m = model.get();
        return {
            {"cash register",
             [m](int id, const wxString& z, int mena) {
                 return m->addPokladna(Pokladna(id, z, wxS("Pokladna ") + z, mena));
             },
             [m](int id) { return m->deletePokladna(id); },
             [m](int id) { return m->getPokladna(id).isValid(); },
             [m](int id) { return m->isPokladnaUsed(id); },
             [m](int id) { return m->getPokladnaStav(id); },
             [m](int id) { return m->getPokladnaZustatek(id); },
             [m](const wxDateTime& d) { return m->getPokladnyStav(d); }, true,
             L"Nelze smazat pokladnu\nPOK1\nVýchozí pokladna\nprotože je použita v dokladech",
             L"Nelze smazat poslední pokladnu,\nv programu musí alespoň jedna existovat"},
            {"bank account",
             [m](int id, const wxString& z, int mena) {
                 return m->addBanka(Banka(id, z, wxS("Účet ") + z, "", "", "", "", mena));
             },
             [m](int id) { return m->deleteBanka(id); },
             [m](int id) { return m->getBanka(id).isValid(); },
             [m](int id) { return m->isBankaUsed(id); },
             [m](int id) { return m->getBankaStav(id); },
             [m](int id) { return m->getBankaZustatek(id); },
             [m](const wxDateTime& d) { return m->getBankyStav(d); }, false,
             L"Nelze smazat bankovní účet\nBU1\nVýchozí bankovní účet\nprotože je použit v "
             L"dokladech",
             L"Nelze smazat poslední bankovní účet,\nv programu musí alespoň jeden existovat"},
        };
    }

    // Posts to the register column for the cash twin and to the account column for the bank twin;
    // the other column stays NULL.
    void addEntry(const Twin& t, const char* datum, int rok, const char* predkontace, int castka,
                  int castkacizi, int id) {
        addDenik(datum, rok, predkontace, castka, castkacizi, t.cash ? id : 0, t.cash ? 0 : id);
    }
};

// Receipts add and expenses subtract, in the register's own currency; the
// opening balance is what the years before the current one left.
TEST_F(UcetTest, BalancesInTheirOwnCurrency) {
    ASSERT_TRUE(model->addObdobi(Obdobi(2023, false)));
    // Setup runs for both twins first, so every id has identical entries in the register and the
    // account columns before anything is checked.
    for (const Twin& t : twins()) {
        SCOPED_TRACE(t.name);
        // Id 2 is kept in EUR, and id 3 is kept in CZK with no entries, for both kinds.
        ASSERT_TRUE(t.add(2, "EUR", 2));
        ASSERT_TRUE(t.add(3, "NIC", 1));
        // CZK register 1: receipts 1000 and 50, an expense of 300.
        addEntry(t, "2023-12-31", 2023, "P001", 1000, 0, 1);
        addEntry(t, "2024-01-01", 2024, "V001", 300, 0, 1);
        addEntry(t, "2024-03-01", 2024, "P003", 50, 0, 1);
        // EUR register 2: 100 EUR in, 50 EUR out.
        addEntry(t, "2023-06-01", 2023, "P002", 2500, 100, 2);
        addEntry(t, "2024-02-01", 2024, "V002", 1250, 50, 2);
    }
    for (const Twin& t : twins()) {
        SCOPED_TRACE(t.name);
        // The other twin's identical entries would double every sum if they were counted.
        EXPECT_DOUBLE_EQ(t.stav(1), 750.0);
        // The state is 1000 - 300 + 50 = 750, while the opening balance holds only the 2023
        // receipt of 1000, the one entry before the current year 2024.
        EXPECT_DOUBLE_EQ(t.zustatek(1), 1000.0);
        // The EUR register counts in euros: 100 - 50 = 50, of which the 100 comes from 2023.
        EXPECT_DOUBLE_EQ(t.stav(2), 50.0);
        EXPECT_DOUBLE_EQ(t.zustatek(2), 100.0);
        EXPECT_DOUBLE_EQ(t.stav(3), 0.0);
        EXPECT_DOUBLE_EQ(t.zustatek(3), 0.0);
        // A missing id sums to 0.
        EXPECT_DOUBLE_EQ(t.stav(99), 0.0);

        // The total to a day is in CZK and includes that day.
        struct Day {
            wxDateTime datum;
            double stav;
        } days[] = {
            {wxDateTime(31, wxDateTime::May, 2023), 0.0},
            {wxDateTime(1, wxDateTime::Jun, 2023), 2500.0},
            {wxDateTime(31, wxDateTime::Dec, 2023), 3500.0},
            {wxDateTime(1, wxDateTime::Jan, 2024), 3200.0},
            {wxDateTime(31, wxDateTime::Dec, 2024), 3200.0 - 1250.0 + 50.0},
        };
        // All registers count together, in CZK: 2500 on 1 June 2023, 3500 after the receipt of
        // 1000 on 31 December, and 3200 after the expense of 300 on 1 January. By the end of 2024
        // the EUR expense of 1250 is subtracted and the receipt of 50 added.
        for (const Day& d : days) {
            SCOPED_TRACE(d.datum.FormatISODate().utf8_string());
            EXPECT_DOUBLE_EQ(t.stavKeDni(d.datum), d.stav);
        }
    }
}

TEST_F(UcetTest, OpeningBalanceFollowsTheCurrentYear) {
    ASSERT_TRUE(model->addObdobi(Obdobi(2023, false)));
    ASSERT_TRUE(model->addObdobi(Obdobi(2025, false)));
    for (const Twin& t : twins()) {
        // The entries are +100 in 2023, +20 in 2024 and -5 in 2025.
        addEntry(t, "2023-05-01", 2023, "P001", 100, 0, 1);
        addEntry(t, "2024-05-01", 2024, "P001", 20, 0, 1);
        addEntry(t, "2025-05-01", 2025, "V001", 5, 0, 1);
    }
    struct Case {
        int rok;
        double zustatek;
    } cases[] = {{2023, 0.0}, {2024, 100.0}, {2025, 120.0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(model->setCurrentRok(c.rok));
        for (const Twin& t : twins()) {
            SCOPED_TRACE(wxString::Format("%s %d", t.name, c.rok).utf8_string());
            EXPECT_DOUBLE_EQ(t.zustatek(1), c.zustatek);
            // The state counts every year whatever the current one is, so it stays 115.
            EXPECT_DOUBLE_EQ(t.stav(1), 115.0);
        }
    }
}

TEST_F(UcetTest, DeletionRefusedWhileUsedOrLast) {
    for (const Twin& t : twins()) {
        SCOPED_TRACE(t.name);
        sink->clear();
        // Id 1 is the only one at first, so deleting it is refused as the last one.
        EXPECT_FALSE(t.remove(1));
        EXPECT_TRUE(t.has(1));
        EXPECT_EQ(sink->messages(), std::vector<wxString>{t.lastMessage});

        // A second one exists now, so from here on it is the use check that refuses id 1.
        ASSERT_TRUE(t.add(2, "DRUHA", 1));
        struct Use {
            const char* what;
            std::function<void()> use;
        } uses[] = {
            {"journal entry", [&] { addEntry(t, "2024-03-01", 2024, "P001", 10, 0, 1); }},
            {"invoice", [&] { addFaktura(predkontaceId("P001"), t.cash, !t.cash); }},
            {"receivable", [&] { addZavPoh(predkontaceId("P001"), t.cash, !t.cash); }},
        };
        for (const Use& u : uses) {
            SCOPED_TRACE(u.what);
            ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM denik"));
            ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM faktura"));
            ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM zavpoh"));
            u.use();
            sink->clear();
            EXPECT_TRUE(t.used(1));
            EXPECT_FALSE(t.remove(1));
            EXPECT_TRUE(t.has(1));
            EXPECT_EQ(sink->messages(), std::vector<wxString>{t.usedMessage});
        }

        sink->clear();
        EXPECT_FALSE(t.used(2));
        // The unused second one is deleted with no message and no notice.
        EXPECT_TRUE(t.remove(2));
        EXPECT_FALSE(t.has(2));
        EXPECT_TRUE(sink->messages().empty());
        EXPECT_TRUE(sink->updates().empty());
    }
}

// ---- typed texts as bound parameters -----------------------------------------

// Abbreviations and codes with apostrophes work, and a quote never widens a match.
TEST_F(JournalMoneyTest, TypedTextsWithQuotesWorkEverywhere) {
    const int id = model->getLastId("predkontace");
    // Apostrophes in every text column are written, found and edited, and a copy keeps the
    // apostrophe in P'011.
    ASSERT_TRUE(model->addPredkontace(Predkontace(id, "P'01", "O'Brien", true, 10)));
    EXPECT_TRUE(model->hasPredkontace("P'01"));
    EXPECT_EQ(model->getPredkontace("P'01").popis(), "O'Brien");
    EXPECT_EQ(model->getPredkontaceIdByZkratka("P'01"), id);
    EXPECT_EQ(model->getPredkontace(model->copyPredkontace(id)).zkratka(), "P'011");
    ASSERT_TRUE(model->editPredkontace(Predkontace(id, "P'02'", "'", true, 10)));
    EXPECT_EQ(model->getPredkontace(id).zkratka(), "P'02'");

    ASSERT_TRUE(model->addPokladna(Pokladna(2, "K'1", "Rue d'Alsace", 1)));
    ASSERT_TRUE(model->editPokladna(Pokladna(2, "K'2", "Rue d'Alsace", 1)));
    EXPECT_TRUE(model->hasPokladna("K'2"));
    EXPECT_EQ(model->getPokladna("K'2").id(), 2);
    EXPECT_EQ(model->getPokladnaIdByZkratka("K'2"), 2);
    EXPECT_EQ(model->getPokladnaZkratka(2), "K'2");

    ASSERT_TRUE(model->addBanka(Banka(2, "B'1", "L'Isle", "1'2", "0'100", "'", "'", 1)));
    ASSERT_TRUE(model->editBanka(Banka(2, "B'2", "L'Isle", "1'2", "0'100", "'", "'", 1)));
    EXPECT_TRUE(model->hasBanka("B'2"));
    EXPECT_EQ(model->getBanka("B'2").kodbanky(), "0'100");
    EXPECT_EQ(model->getBankaIdByZkratka("B'2"), 2);

    EXPECT_TRUE(model->hasMena("EUR"));
    // 0100 is one of the bank codes the new firm holds.
    EXPECT_TRUE(model->hasKod("0100"));
    EXPECT_EQ(model->bicByKod("0100"), "KOMBCZPP");

    const wxString injection(INJECTION);
    // None of these texts matches anything: the getters give invalid records, the account id
    // lookup gives 0 and the BIC comes back empty. The pre-posting id lookup throws, as it does
    // for any unknown text.
    for (const wxString& text : {injection, wxString("'"), wxString("EUR'--")}) {
        SCOPED_TRACE(text.utf8_string());
        EXPECT_FALSE(model->hasPredkontace(text));
        EXPECT_FALSE(model->getPredkontace(text).isValid());
        EXPECT_THROW(model->getPredkontaceIdByZkratka(text), wxSQLite3Exception);
        EXPECT_FALSE(model->hasPokladna(text));
        EXPECT_FALSE(model->getPokladna(text).isValid());
        EXPECT_FALSE(model->hasBanka(text));
        EXPECT_FALSE(model->getBanka(text).isValid());
        EXPECT_EQ(model->getBankaIdByZkratka(text), 0);
        EXPECT_FALSE(model->hasMena(text));
        EXPECT_FALSE(model->getMena(text).isValid());
        EXPECT_FALSE(model->hasKod(text));
        EXPECT_EQ(model->bicByKod(text), "");
    }
}

// ---- bank codes -------------------------------------------------------------

TEST_F(JournalMoneyTest, BankCodesOfActiveOrAllBanks) {
    // false asks for all banks and true for active ones only. In the new firm all 68 are active,
    // so both calls agree.
    const wxArrayString kody = model->kodyBank(false);
    const wxArrayString sNazvem = model->kodyBankSNazvem(false);
    ASSERT_EQ(kody.size(), 68u);
    EXPECT_EQ(model->kodyBank(true), kody);
    EXPECT_EQ(model->kodyBankSNazvem(true), sNazvem);
    EXPECT_EQ(kody[0], "0100");
    EXPECT_EQ(sNazvem[0], wxS("0100 Komerční banka, a.s."));
    // The bank-account dialog takes the code from the first four characters.
    for (size_t i = 0; i < kody.size(); ++i)
        EXPECT_EQ(sNazvem[i].Left(4), kody[i]);

    // Deactivating one bank drops it from both active lists only; hasKod still finds its code.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE bankovniustav SET aktivni=0 WHERE kod='0100'"));
    EXPECT_EQ(model->kodyBank(true).size(), 67u);
    EXPECT_EQ(model->kodyBankSNazvem(true).size(), 67u);
    EXPECT_EQ(model->kodyBank(true).Index("0100"), wxNOT_FOUND);
    EXPECT_EQ(model->kodyBank(false).size(), 68u);
    EXPECT_TRUE(model->hasKod("0100"));
    EXPECT_FALSE(model->hasKod("9999"));
    EXPECT_EQ(model->bicByKod("9999"), "");
}

// ---- inactive model ---------------------------------------------------------

TEST_F(JournalMoneyTest, InactiveModelAnswersEmpty) {
    // Under model kind 1 the readers return empty or default values. Currency 1 still answers its
    // texts while 2 gives empty ones, and kodMena falls back to CZK. The writers and deletes
    // return false and send nothing.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    EXPECT_TRUE(model->meny().empty());
    EXPECT_EQ(model->itemMena(0).id(), -1);
    EXPECT_EQ(model->zkratkaMena(1), wxS("Kč"));
    EXPECT_EQ(model->nazevMena(1), wxS("Kč - Česká koruna"));
    EXPECT_EQ(model->zkratkaMena(2), "");
    EXPECT_EQ(model->nazevMena(2), "");
    EXPECT_EQ(model->kodMena(2), "CZK");
    EXPECT_FALSE(model->hasMena(1));
    EXPECT_TRUE(model->deniksloupcePrijem().empty());
    EXPECT_FALSE(model->getDenikSloupec(10).isValid());

    EXPECT_TRUE(model->predkontace().empty());
    EXPECT_FALSE(model->getPredkontace(1).isValid());
    // The id lookups and firstPredkontace return -1 here instead of throwing as they do for
    // missing rows.
    EXPECT_EQ(model->getPredkontaceIdByZkratka("P001"), -1);
    EXPECT_EQ(model->firstPredkontace(), -1);
    EXPECT_FALSE(model->isPredkontacePrijem(1));
    EXPECT_FALSE(model->isPredkontaceDanova(1));
    EXPECT_EQ(model->copyPredkontace(1), -1);
    EXPECT_FALSE(model->addPredkontace(Predkontace(100, "X", "", true, 10)));
    EXPECT_FALSE(model->deletePredkontace(1));

    EXPECT_TRUE(model->pokladny().empty());
    EXPECT_TRUE(model->banky().empty());
    EXPECT_FALSE(model->addPokladna(Pokladna(5, "X", "", 1)));
    EXPECT_FALSE(model->editPokladna(Pokladna(1, "X", "", 1)));
    EXPECT_FALSE(model->editBanka(Banka(1, "X", "", "", "", "", "", 1)));
    EXPECT_FALSE(model->deletePokladna(1));
    EXPECT_FALSE(model->deleteBanka(1));
    EXPECT_EQ(model->getPokladnaIdByZkratka("POK1"), -1);
    EXPECT_EQ(model->getBankaIdByZkratka("BU1"), -1);
    EXPECT_DOUBLE_EQ(model->getPokladnaStav(1), 0.0);
    EXPECT_DOUBLE_EQ(model->getBankyStav(wxDateTime(1, wxDateTime::Jan, 2024)), 0.0);
    EXPECT_TRUE(model->kodyBank(false).empty());
    EXPECT_FALSE(model->hasKod("0100"));
    EXPECT_TRUE(sink->updates().empty());
    EXPECT_TRUE(sink->messages().empty());

    // Restoring DBMODEL_SQLITE shows nothing was written or removed: POK1 is intact and the 23
    // pre-postings remain.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_EQ(model->getPokladnaZkratka(1), "POK1");
    EXPECT_EQ(model->tableRows("predkontace"), 23);
}
