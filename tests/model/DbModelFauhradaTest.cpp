// Invoice types and payment methods: the seeded lists, adding and finding
// methods by name, and deleting them under the in-use and last-one guards.
#include "model/FakturaFixture.h"

#include <vector>

namespace {

// Collects each row's method name in array order, so a whole list can be checked against an
// expected vector in one assertion.
std::vector<wxString> nazvy(const kwFaUhradaArray& rows) {
    std::vector<wxString> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(rows[i].uhrada());
    return result;
}

// Expected text the model sends to the message sink when a deletion is refused because documents
// use the method. The %s takes the method's name as getFaUhrada returns it.
const wxString POUZITA = wxS("Nelze smazat úhradu\n%s\nprotože je použita v dokladech");
// Expected text for a refusal by the last-one guard. It has no placeholder, so it is compared as
// it stands.
const wxString POSLEDNI =
    wxS("Nelze smazat poslední úhradu,\nv programu musí alespoň jedna existovat");

} // namespace

// The fixture is used unchanged. Each test seeds any documents it needs and only then calls
// openModel.
class FauhradaTest : public FakturaFixture {};

// itemFaTyp takes a zero-based position, not an id. Position 0 gives id 1, position 1 gives id 2,
// and position 2, past the two seeded types, gives an invalid row instead of throwing.
TEST_F(FauhradaTest, InvoiceTypesByPosition) {
    openModel();
    const wxArrayString typy = model->getFaTypyAsStrings();
    ASSERT_EQ(typy.GetCount(), 2u);
    EXPECT_EQ(typy[0], "Faktura");
    EXPECT_EQ(typy[1], wxS("Zálohová faktura"));
    EXPECT_EQ(model->itemFaTyp(0).id(), 1);
    EXPECT_EQ(model->itemFaTyp(1).id(), 2);
    EXPECT_EQ(model->itemFaTyp(1).typ(), typy[1]);
    EXPECT_FALSE(model->itemFaTyp(2).isValid());
}

// Asking the cash flag of a missing id throws wxSQLite3Exception, while getFaUhrada of the same id
// returns an invalid row. Callers must treat the two lookups differently.
TEST_F(FauhradaTest, SeededMethodsAndTheirCashFlag) {
    openModel();
    EXPECT_EQ(nazvy(model->fauhrady()), (std::vector<wxString>{wxS("Hotově"), wxS("Převodem")}));
    EXPECT_TRUE(model->faUhradaPokladnou(1));
    EXPECT_FALSE(model->faUhradaPokladnou(2));
    EXPECT_THROW(model->faUhradaPokladnou(3), wxSQLite3Exception);
    EXPECT_EQ(model->firstFaUhrada(), 1);
    EXPECT_EQ(model->getFaUhrada(2).uhrada(), wxS("Převodem"));
    EXPECT_FALSE(model->getFaUhrada(3).isValid());
}

TEST_F(FauhradaTest, AddedMethodsAreFoundByExactName) {
    openModel();
    // The new method takes the id that getLastId reports, and getLastFaUhrada then returns that
    // same row with its cash flag.
    const int id = model->getLastId("fauhrada");
    // The name mixes diacritics and an apostrophe, so it must survive quoting on the way in and
    // still match exactly on the way back.
    ASSERT_TRUE(model->addFaUhrada(FaUhrada(id, wxS("Šek od O'Briena"), true)));
    EXPECT_EQ(model->getLastFaUhrada().id(), id);
    EXPECT_TRUE(model->getLastFaUhrada().pokladnou());

    struct Case {
        wxString name;
        bool found;
    };
    // Lookup is exact. The lowercase "hotově" misses "Hotově", a quoted SQL fragment is matched as
    // plain text and finds nothing, and the empty name matches no row.
    const Case cases[] = {
        {wxS("Šek od O'Briena"), true}, {wxS("Hotově"), true}, {wxS("hotově"), false},
        {"' OR '1'='1", false},         {"", false},
    };
    // On a miss hasFaUhrada answers false, while getFaUhradaByPopis throws. A caller should check
    // with hasFaUhrada before asking for the id.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.utf8_string());
        EXPECT_EQ(model->hasFaUhrada(c.name), c.found);
        if (c.found) {
            EXPECT_GT(model->getFaUhradaByPopis(c.name), 0);
        } else {
            EXPECT_THROW(model->getFaUhradaByPopis(c.name), wxSQLite3Exception);
        }
    }
    EXPECT_EQ(model->getFaUhradaByPopis(wxS("Šek od O'Briena")), id);

    // A taken id keeps its method; a taken name is the dialogs' business.
    EXPECT_FALSE(model->addFaUhrada(FaUhrada(id, "Jiná", false)));
    // The refused insert under a taken id left the first name in place.
    EXPECT_EQ(model->getFaUhrada(id).uhrada(), wxS("Šek od O'Briena"));
    // A duplicate name under a fresh id is accepted, giving two seeded rows plus two added ones,
    // hence the count of 4.
    EXPECT_TRUE(model->addFaUhrada(FaUhrada(id + 1, wxS("Hotově"), true)));
    EXPECT_EQ(model->fauhrady().GetCount(), 4u);
    // Adding payment methods sends no update notice to the sink.
    EXPECT_TRUE(sink->updates().empty());
}

// Method 1 is referenced by an invoice and method 2 by the row addZavPoh creates. Both count as
// used, so neither may be deleted.
TEST_F(FauhradaTest, AMethodInUseStays) {
    addFaktura(1, "FV0001", {{"uhradaid", "1"}});
    addZavPoh(1, "ZA0001", true, {{"uhradaid", "2"}});
    openModel();
    EXPECT_TRUE(model->isFauhradaUsed(1));
    EXPECT_TRUE(model->isFauhradaUsed(2));
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(model->deleteFauhrada(id));
        // Each refusal sends exactly one message, formatted with the stored name. The sink is
        // cleared so the next id starts with no messages.
        EXPECT_EQ(sink->messages(), std::vector<wxString>{wxString::Format(
                                        POUZITA, model->getFaUhrada(id).uhrada())});
        EXPECT_TRUE(model->hasFaUhrada(id));
        sink->clear();
    }
    EXPECT_TRUE(sink->updates().empty());
}

// The unused method 2 deletes without a message. Method 1 is then the only one left, so the
// last-one guard refuses it and it stays as the last row.
TEST_F(FauhradaTest, TheLastMethodStays) {
    openModel();
    EXPECT_FALSE(model->isFauhradaUsed(2));
    EXPECT_TRUE(model->deleteFauhrada(2));
    EXPECT_TRUE(sink->messages().empty());
    EXPECT_FALSE(model->hasFaUhrada(2));

    EXPECT_FALSE(model->deleteFauhrada(1));
    EXPECT_EQ(sink->messages(), std::vector<wxString>{POSLEDNI});
    EXPECT_TRUE(model->hasFaUhrada(1));
    EXPECT_EQ(model->getLastFaUhrada().id(), 1);
}

// An unknown id returns false, shows no message and leaves both seeded rows.
TEST_F(FauhradaTest, DeletingAMissingMethodDeletesNothing) {
    openModel();
    EXPECT_FALSE(model->deleteFauhrada(9));
    EXPECT_TRUE(sink->messages().empty());
    EXPECT_EQ(model->fauhrady().GetCount(), 2u);
}

// Once a raw DELETE empties the table, the list is empty and getLastFaUhrada is invalid, but
// firstFaUhrada throws instead of answering.
TEST_F(FauhradaTest, AnEmptyListAnswersEmptyOrThrows) {
    openModel();
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM fauhrada"));
    EXPECT_TRUE(model->fauhrady().IsEmpty());
    EXPECT_FALSE(model->getLastFaUhrada().isValid());
    EXPECT_THROW(model->firstFaUhrada(), wxSQLite3Exception);
}
