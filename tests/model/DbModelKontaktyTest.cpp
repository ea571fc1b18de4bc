// The address book: contacts, their addresses, copies and deletes.
#include "model/ModelTest.h"

#include "kwSettings.h"

#include <functional>
#include <vector>

namespace {

void expectSameKontakt(const Kontakt& actual, const Kontakt& expected) {
    EXPECT_EQ(actual.id(), expected.id());
    EXPECT_EQ(actual.nazev(), expected.nazev());
    EXPECT_EQ(actual.jmeno(), expected.jmeno());
    EXPECT_EQ(actual.ic(), expected.ic());
    EXPECT_EQ(actual.dic(), expected.dic());
    EXPECT_EQ(actual.email(), expected.email());
    EXPECT_EQ(actual.publicItem(), expected.publicItem());
    EXPECT_EQ(actual.adresaid(), expected.adresaid());
}

void expectSameAdresa(const Adresa& actual, const Adresa& expected) {
    EXPECT_EQ(actual.id(), expected.id());
    EXPECT_EQ(actual.ulice(), expected.ulice());
    EXPECT_EQ(actual.cp(), expected.cp());
    EXPECT_EQ(actual.misto(), expected.misto());
    EXPECT_EQ(actual.psc(), expected.psc());
    EXPECT_EQ(actual.zeme(), expected.zeme());
}

} // namespace

// Fixture for the address-book tests. createFirm gives each test a fresh firm that already holds
// contact 0 and addresses 0 and 1, as later assertions show.
class KontaktyTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm();
    }

    // A contact with an address of its own under the same id.
    Kontakt addPartner(int id, const wxString& nazev, bool visible = true) {
        // The address takes the contact's id. So addPartner(2, ...) makes address 2 and contact 2
        // pointing at it. The address goes in first because addKontakt refuses a contact whose
        // address row is missing.
        const Adresa adresa(id, wxS("Dlouhá"), "7", wxS("Brno"), "602 00", "CZ");
        EXPECT_TRUE(model->addAdresa(adresa));
        // The jmeno field is derived from the name: "Alfa" gives "Alfa s.r.o.". The address-book
        // listing test checks exactly that value.
        const Kontakt kontakt(id, nazev, nazev + " s.r.o.", "12345679", "CZ12345679",
                              "info@example.cz", visible, id);
        EXPECT_TRUE(model->addKontakt(kontakt));
        return kontakt;
    }
};

TEST_F(KontaktyTest, StoredContactAndAddressReadBack) {
    const Adresa adresa(5, wxS("Hlavní"), "12", "Praha", "110 00", wxS("Česko"));
    ASSERT_TRUE(model->addAdresa(adresa));
    const Kontakt kontakt(3, wxS("Žluťoučký kůň"), "Kun a.s.", "25596641", "CZ25596641",
                          "kun@example.cz", true, 5);
    ASSERT_TRUE(model->addKontakt(kontakt));

    expectSameAdresa(model->getAdresa(5), adresa);
    expectSameKontakt(model->getKontakt(3), kontakt);
    EXPECT_TRUE(model->hasKontakt(3));
    EXPECT_TRUE(model->hasKontakt(wxS("Žluťoučký kůň")));
    EXPECT_EQ(model->getKontaktIdByNazev(wxS("Žluťoučký kůň")), 3);
    EXPECT_EQ(model->getKontaktEmail(3), "kun@example.cz");
    EXPECT_TRUE(model->hasKontaktDic(3));
    EXPECT_EQ(model->kontaktDic(3), "CZ25596641");

    const kwKontaktArray all = model->kontakty();
    // Contact 0 is always present and not public. The stored contact is expected at index 1, after
    // it, so the list comes back with contact 0 first.
    ASSERT_EQ(all.size(), 2u); // with the hidden contact 0
    expectSameKontakt(all[1], kontakt);
    EXPECT_EQ(all[0].id(), 0);
    EXPECT_FALSE(all[0].publicItem());
}

// Names are compared whole, with case and accents.
TEST_F(KontaktyTest, LookUpByNameIsExact) {
    addPartner(2, "Alfa");
    // Each case pairs a spelling with the expected id, where -1 means not found. hasKontakt must
    // agree with getKontaktIdByNazev for every case.
    struct Case {
        const wchar_t* nazev;
        int id;
    } cases[] = {
        {L"Alfa", 2}, {L"alfa", -1}, {L"Alfa ", -1}, {L"Alf", -1}, {L"Álfa", -1}, {L"", -1},
    };
    for (const Case& c : cases) {
        // The trace labels each failure with the name being tried, so a failing case can be told
        // apart inside the loop.
        SCOPED_TRACE(wxString(c.nazev).utf8_string());
        EXPECT_EQ(model->hasKontakt(wxString(c.nazev)), c.id != -1);
        EXPECT_EQ(model->getKontaktIdByNazev(wxString(c.nazev)), c.id);
    }
}

// Typed text reaches SQL only as a bound value: quotes neither break a
// statement nor change what it means.
TEST_F(KontaktyTest, NamesWithQuotesWorkEverywhere) {
    const Kontakt obrien = addPartner(2, "O'Brien");
    addPartner(3, "Alfa");

    EXPECT_TRUE(model->hasKontakt("O'Brien"));
    EXPECT_EQ(model->getKontaktIdByNazev("O'Brien"), 2);
    // If this text were spliced into a WHERE clause, it would match every row. As a bound value it
    // matches no contact.
    EXPECT_FALSE(model->hasKontakt("x' OR '1'='1"));
    EXPECT_EQ(model->getKontaktIdByNazev("x' OR '1'='1"), -1);
    EXPECT_FALSE(model->hasKontakt("Alfa'--"));

    Kontakt edited = obrien;
    edited.setJmeno("Mc'Donald \"&\" O'Brien");
    EXPECT_TRUE(model->editKontakt(edited));
    expectSameKontakt(model->getKontakt(2), edited);
    // Every address field holds a quote, down to the one-character postcode and country, so each
    // bound column is exercised.
    ASSERT_TRUE(model->editAdresa(Adresa(2, "Rue d'Alsace", "1'", "L'Isle", "'", "'")));
    EXPECT_EQ(model->getAdresa(2).ulice(), "Rue d'Alsace");

    // The copy's generated name "O'Brien (1)" must be stored and then found again with the quote
    // intact. The unrelated contact 3 keeps its name.
    const int copy = model->copyKontakt(2);
    ASSERT_GT(copy, 0);
    EXPECT_EQ(model->getKontakt(copy).nazev(), "O'Brien (1)");
    EXPECT_EQ(model->getKontaktIdByNazev("O'Brien (1)"), copy);
    EXPECT_EQ(model->getKontakt(3).nazev(), "Alfa");
}

TEST_F(KontaktyTest, WritersThatFindTheirCheckFailedWriteNothing) {
    const Kontakt alfa = addPartner(2, "Alfa");
    // The log is cleared after setup, so only these writes count. The final check expects no
    // message at all: every refusal here comes from the model's own check, not from a failed
    // statement.
    TestLog::clear();
    // Row counts are taken before the writes. All five cases must leave both tables at these
    // counts.
    const int kontakty = model->tableRows("kontakt");
    const int adresy = model->tableRows("adresa");

    struct Case {
        const char* what;
        std::function<bool()> write;
    } cases[] = {
        {"contact id taken",
         [&] { return model->addKontakt(Kontakt(2, "Beta", "", "", "", "", true, 1)); }},
        {"contact without address row",
         [&] { return model->addKontakt(Kontakt(9, "Beta", "", "", "", "", true, 77)); }},
        {"edit of a missing contact",
         [&] { return model->editKontakt(Kontakt(9, "Beta", "", "", "", "", true, 1)); }},
        {"address id taken", [&] { return model->addAdresa(Adresa(2, "X", "", "", "", "")); }},
        {"edit of a missing address",
         [&] { return model->editAdresa(Adresa(77, "X", "", "", "", "")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.write());
    }
    EXPECT_EQ(model->tableRows("kontakt"), kontakty);
    EXPECT_EQ(model->tableRows("adresa"), adresy);
    expectSameKontakt(model->getKontakt(2), alfa);
    EXPECT_EQ(model->getAdresa(2).ulice(), wxS("Dlouhá"));
    EXPECT_FALSE(model->hasKontakt("Beta"));
    EXPECT_TRUE(TestLog::messages().empty()) << TestLog::joined().utf8_string();
}

TEST_F(KontaktyTest, EditsStoreEveryField) {
    addPartner(2, "Alfa");
    ASSERT_TRUE(model->addAdresa(Adresa(3, "", "", "", "", "")));
    // Every field differs from addPartner's values, including a false publicItem, an empty DIC and
    // a new address id. A column left out of the update would therefore fail the comparison.
    const Kontakt kontakt(2, "Beta", "Beta a.s.", "00006947", "", "b@example.cz", false, 3);
    ASSERT_TRUE(model->editKontakt(kontakt));
    expectSameKontakt(model->getKontakt(2), kontakt);

    // postcode and town are bound in another order than in the insert
    const Adresa adresa(3, wxS("Nová"), "1", "Ostrava", "700 30", "SK");
    ASSERT_TRUE(model->editAdresa(adresa));
    expectSameAdresa(model->getAdresa(3), adresa);
}

// Unlike the silent refusals above, this edit fails with "Chyba v editKontakt" in the log. The
// stored contact keeps its old address id.
TEST_F(KontaktyTest, EditNamingAMissingAddressFailsAndSaysSo) {
    const Kontakt alfa = addPartner(2, "Alfa");
    Kontakt broken = alfa;
    broken.setAdresaid(77);
    TestLog::clear();
    EXPECT_FALSE(model->editKontakt(broken));
    EXPECT_TRUE(TestLog::contains("Chyba v editKontakt"));
    expectSameKontakt(model->getKontakt(2), alfa);
}

TEST_F(KontaktyTest, CopyTakesTheFirstFreeNumberAndItsOwnAddress) {
    const Kontakt alfa = addPartner(2, "Alfa");
    addPartner(3, "Alfa (1)");
    addPartner(4, "Alfa (2)");
    const int adresy = model->tableRows("adresa");

    // "Alfa (1)" and "Alfa (2)" are taken, so the copy becomes "Alfa (3)". Its id 5 is one past
    // the largest contact id, 4, used here.
    const int copy = model->copyKontakt(2);
    EXPECT_EQ(copy, 5);
    const Kontakt kopie = model->getKontakt(copy);
    EXPECT_EQ(kopie.nazev(), "Alfa (3)");
    // The copy must match the source in every field except id, name and address id.
    expectSameKontakt(kopie, Kontakt(copy, "Alfa (3)", alfa.jmeno(), alfa.ic(), alfa.dic(),
                                     alfa.email(), alfa.publicItem(), kopie.adresaid()));
    // The copy gets a new address row with the same contents instead of sharing the source's row.
    // That way, editing one address never changes the other.
    EXPECT_EQ(model->tableRows("adresa"), adresy + 1);
    EXPECT_NE(kopie.adresaid(), alfa.adresaid());
    const Adresa zdroj = model->getAdresa(alfa.adresaid());
    expectSameAdresa(model->getAdresa(kopie.adresaid()),
                     Adresa(kopie.adresaid(), zdroj.ulice(), zdroj.cp(), zdroj.misto(), zdroj.psc(),
                            zdroj.zeme()));
    expectSameKontakt(model->getKontakt(2), alfa);

    // a copy of a copy numbers its own name
    EXPECT_EQ(model->getKontakt(model->copyKontakt(3)).nazev(), "Alfa (1) (1)");
}

TEST_F(KontaktyTest, CopyOfAMissingContactWritesNothing) {
    const int kontakty = model->tableRows("kontakt");
    const int adresy = model->tableRows("adresa");
    // A missing source yields -1, and neither table gains a row.
    EXPECT_EQ(model->copyKontakt(42), -1);
    EXPECT_EQ(model->tableRows("kontakt"), kontakty);
    EXPECT_EQ(model->tableRows("adresa"), adresy);
}

// The copy's address and contact stand or fall together, and the failure is
// reported instead of an id of a row that does not exist.
TEST_F(KontaktyTest, FailedCopyLeavesNoStrayAddress) {
    addPartner(2, "Alfa");
    // The trigger aborts any contact insert whose name looks like "x (n)", which is exactly the
    // copy's name. The address count must also stay unchanged, so the copy's address insert is
    // undone together with the failed contact insert.
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TRIGGER refuse_copy BEFORE INSERT ON kontakt "
                                        "WHEN NEW.nazev LIKE '% (%)' BEGIN "
                                        "SELECT RAISE(ABORT, 'refused'); END"));
    const int kontakty = model->tableRows("kontakt");
    const int adresy = model->tableRows("adresa");
    EXPECT_EQ(model->copyKontakt(2), -1);
    EXPECT_EQ(model->tableRows("kontakt"), kontakty);
    EXPECT_EQ(model->tableRows("adresa"), adresy);
}

TEST_F(KontaktyTest, DeletedContactLeavesItsAddress) {
    addPartner(2, "Alfa");
    EXPECT_TRUE(model->deleteKontakt(2));
    EXPECT_FALSE(model->hasKontakt(2));
    EXPECT_TRUE(model->hasAdresa(2));
}

// Contact 0 is the "no partner" row that documents fall back to.
TEST_F(KontaktyTest, NoPartnerContactIsNeverDeleted) {
    // Deleting contact 0 is refused, and the row remains.
    EXPECT_FALSE(model->deleteKontakt(0));
    EXPECT_TRUE(model->hasKontakt(0));
}

TEST_F(KontaktyTest, ReservedAddressesAreNeverDeleted) {
    // Ids 0 and 1 are the reserved addresses, and -1 exists nowhere. None of them may be deleted,
    // and unlike an address in use, none produces a message for the user.
    for (int id : {0, 1, -1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(model->deleteAdresa(id));
    }
    EXPECT_TRUE(model->hasAdresa(0));
    EXPECT_TRUE(model->hasAdresa(1));
    EXPECT_TRUE(sink->messages().empty());
}

TEST_F(KontaktyTest, AddressInUseStaysAndTheUserIsTold) {
    addPartner(2, "Alfa");
    // The refusal produces exactly one user message and no update notification.
    EXPECT_FALSE(model->deleteAdresa(2));
    EXPECT_TRUE(model->hasAdresa(2));
    const std::vector<wxString> messages = sink->messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], wxS("Nelze smazat adresu\nprotože je použita v kontaktech"));
    EXPECT_TRUE(sink->updates().empty());

    // Once the only contact using address 2 is gone, the same delete succeeds.
    ASSERT_TRUE(model->deleteKontakt(2));
    EXPECT_TRUE(model->deleteAdresa(2));
    EXPECT_FALSE(model->hasAdresa(2));
}

TEST_F(KontaktyTest, DicAndEmailOfMissingOrEmptyFields) {
    ASSERT_TRUE(model->addAdresa(Adresa(2, "", "", "", "", "")));
    ASSERT_TRUE(model->addKontakt(Kontakt(2, "Bez DIC", "", "", "", "", true, 2)));
    // The email is forced to NULL directly, so the reader's NULL handling is tested separately
    // from the empty DIC string.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE kontakt SET email=NULL WHERE id=2"));

    EXPECT_FALSE(model->hasKontaktDic(2));
    EXPECT_EQ(model->kontaktDic(2), "");
    EXPECT_EQ(model->getKontaktEmail(2), "");
    // For an unknown id 42, every reader answers empty, false, invalid or -1 rather than failing.
    EXPECT_FALSE(model->hasKontaktDic(42));
    EXPECT_EQ(model->kontaktDic(42), "");
    EXPECT_EQ(model->getKontaktEmail(42), "");
    EXPECT_FALSE(model->getKontakt(42).isValid());
    EXPECT_FALSE(model->getAdresa(42).isValid());
    EXPECT_EQ(model->getKontaktIdByNazev("Nikdo"), -1);
}

// The listing holds only public contacts that have an address row. Hidden contact 3 and the public
// orphan 5 are both left out, leaving contacts 2 and 4.
TEST_F(KontaktyTest, AddressBookListsPublicContactsWithTheirAddressLine) {
    addPartner(2, "Alfa");
    addPartner(3, "Skryty", false);
    ASSERT_TRUE(model->addAdresa(Adresa(4, "", "", "", "", "")));
    ASSERT_TRUE(model->addKontakt(Kontakt(4, "Bez ulice", "", "", "", "", true, 4)));
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE adresa SET ulice=NULL WHERE id=4"));
    // A contact whose address row is gone, as an older file may hold.
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys = OFF"));
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO kontakt (id,nazev,public,adresaid) VALUES (5,'Sirotek',1,99)"));
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys = ON"));

    const kwKontaktViewArray rows = model->kontaktyview();
    ASSERT_EQ(rows.size(), 2u);
    // The order of the rows is not assumed, so each row is picked by its id.
    const KontaktView& alfa = rows[0].id() == 2 ? rows[0] : rows[1];
    const KontaktView& bezUlice = rows[0].id() == 2 ? rows[1] : rows[0];
    EXPECT_EQ(alfa.nazev(), "Alfa");
    EXPECT_EQ(alfa.jmeno(), "Alfa s.r.o.");
    EXPECT_EQ(alfa.ic(), "12345679");
    // The address line is "ulice cp, psc misto": Dlouhá, 7, 602 00 and Brno give "Dlouhá 7, 602 00
    // Brno".
    EXPECT_EQ(alfa.adresa(), wxS("Dlouhá 7, 602 00 Brno"));
    EXPECT_EQ(bezUlice.id(), 4);
    // With a NULL street and every other part empty, the line is empty rather than a stray ", "
    // fragment.
    EXPECT_EQ(bezUlice.adresa(), "");
}

TEST_F(KontaktyTest, AnotherBackEndReadsAndWritesNothing) {
    addPartner(2, "Alfa");
    // Any dbmodel other than DBMODEL_SQLITE makes every reader answer empty, invalid or -1 and
    // every writer return false.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));

    EXPECT_TRUE(model->kontakty().empty());
    EXPECT_TRUE(model->kontaktyview().empty());
    EXPECT_FALSE(model->hasKontakt(2));
    EXPECT_FALSE(model->hasKontakt("Alfa"));
    EXPECT_FALSE(model->hasAdresa(2));
    EXPECT_FALSE(model->hasKontaktDic(2));
    EXPECT_EQ(model->getKontaktIdByNazev("Alfa"), -1);
    EXPECT_FALSE(model->getKontakt(2).isValid());
    EXPECT_FALSE(model->getAdresa(2).isValid());
    EXPECT_EQ(model->getKontaktEmail(2), "");
    EXPECT_EQ(model->kontaktDic(2), "");
    EXPECT_EQ(model->copyKontakt(2), -1);
    EXPECT_FALSE(model->addAdresa(Adresa(3, "X", "", "", "", "")));
    EXPECT_FALSE(model->addKontakt(Kontakt(3, "Beta", "", "", "", "", true, 2)));
    EXPECT_FALSE(model->editKontakt(Kontakt(2, "Zmena", "", "", "", "", true, 2)));
    EXPECT_FALSE(model->editAdresa(Adresa(2, "Zmena", "", "", "", "")));
    EXPECT_FALSE(model->deleteKontakt(2));
    EXPECT_FALSE(model->deleteAdresa(2));

    // Back on SQLite, the tables still hold contacts 0 and 2 and addresses 0, 1 and 2, so nothing
    // was written while the other back end was set.
    kwSettings::instance()->setDbmodel(DBMODEL_SQLITE);
    EXPECT_EQ(model->tableRows("kontakt"), 2);
    EXPECT_EQ(model->tableRows("adresa"), 3);
    EXPECT_EQ(model->getKontakt(2).nazev(), "Alfa");
    EXPECT_EQ(model->getAdresa(2).ulice(), wxS("Dlouhá"));
    EXPECT_TRUE(sink->messages().empty());
}
