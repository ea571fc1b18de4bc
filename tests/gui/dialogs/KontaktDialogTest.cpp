// The contact dialog on a real firm file: what it shows, what OK stores, the names it
// refuses, what Cancel removes and what a failed write leaves.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/KontaktDialog.h"
#include "support/UiDriver.h"

#include <wx/textctrl.h>

namespace {

class KontaktDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm();
        novak = addKontakt(wxS("Novák"), wxS("Jan Novák"), true);
        skryty = addKontakt(wxS("Skrytý"), "", false);
    }

    // A contact with an address of its own; the ids are those of the contact.
    int addKontakt(const wxString& nazev, const wxString& jmeno, bool listed) {
        // Both ids are read before their rows are added and become the new rows' ids, so the
        // address id is taken before the address is inserted and the contact id before the contact
        // that refers to it.
        const int adresaId = model->getLastId("adresa");
        const int id = model->getLastId("kontakt");
        EXPECT_TRUE(model->addAdresa(
            Adresa(adresaId, wxS("Dlouhá"), "5", "Praha", "11000", wxS("Česká republika"))));
        EXPECT_TRUE(model->addKontakt(
            Kontakt(id, nazev, jmeno, "12345679", "CZ12345679", "a@b.cz", listed, adresaId)));
        return id;
    }

    // Looks a child up by its window name. A missing or differently typed field is reported with
    // its name, and the null pointer is still returned to the caller.
    static wxTextCtrl* text(wxWindow& dialog, const char* name) {
        auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    // Unchanged when no row was added to the table.
    int nextId(const wxString& table) { return model->getLastId(table); }

    // Set in SetUp. novak is listed and has a business name; skryty is unlisted and has an empty
    // one.
    int novak = -1;
    int skryty = -1;
};

} // namespace

// Id -1 in new mode gives the entry title, nine empty fields and only the country filled in.
TEST_F(KontaktDialogTest, NewContactFormStartsEmptyWithTheCountry) {
    KontaktDialog dialog(nullptr, -1, KontaktDialog::MODE_NEW);
    EXPECT_EQ(dialog.GetTitle(), "Zadejte kontakt");
    for (const char* name : {"nazev", "jmeno", "ulice", "cp", "psc", "misto", "ic", "dic", "email"})
        EXPECT_EQ(text(dialog, name)->GetValue(), "") << name;
    EXPECT_EQ(text(dialog, "zeme")->GetValue(), wxS("Česká republika"));
}

// Edit and copy load the same contact and its address row into the fields. SCOPED_TRACE prints the
// mode number for the pass that fails.
TEST_F(KontaktDialogTest, ExistingContactIsShownWithItsAddress) {
    for (int mode : {KontaktDialog::MODE_EDIT, KontaktDialog::MODE_COPY}) {
        SCOPED_TRACE(mode);
        KontaktDialog dialog(nullptr, novak, mode);
        EXPECT_EQ(dialog.GetTitle(), "Kontakt");
        EXPECT_EQ(text(dialog, "nazev")->GetValue(), wxS("Novák"));
        EXPECT_EQ(text(dialog, "jmeno")->GetValue(), wxS("Jan Novák"));
        EXPECT_EQ(text(dialog, "ulice")->GetValue(), wxS("Dlouhá"));
        EXPECT_EQ(text(dialog, "cp")->GetValue(), "5");
        EXPECT_EQ(text(dialog, "psc")->GetValue(), "11000");
        EXPECT_EQ(text(dialog, "misto")->GetValue(), "Praha");
        EXPECT_EQ(text(dialog, "zeme")->GetValue(), wxS("Česká republika"));
        EXPECT_EQ(text(dialog, "ic")->GetValue(), "12345679");
        EXPECT_EQ(text(dialog, "dic")->GetValue(), "CZ12345679");
        EXPECT_EQ(text(dialog, "email")->GetValue(), "a@b.cz");
    }
}

// A contact whose address row is missing, or an id taken as having no contact row, leaves every
// field empty. That includes the country, which new mode fills in.
TEST_F(KontaktDialogTest, ContactWithoutReadableAddressOpensEmpty) {
    const int sirotek = model->getLastId("kontakt");
    // With foreign keys off, the insert is not refused for pointing at address 999.
    ASSERT_TRUE(model->tryExecuteUpdate("PRAGMA foreign_keys=OFF"));
    ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
        "INSERT INTO kontakt(id,nazev,public,adresaid) VALUES(%d,'Sirotek',1,999)", sirotek)));
    struct Case {
        const char* what;
        int id;
    };
    const Case cases[] = {{"address missing", sirotek}, {"contact missing", 4242}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KontaktDialog dialog(nullptr, c.id, KontaktDialog::MODE_EDIT);
        EXPECT_EQ(text(dialog, "nazev")->GetValue(), "");
        EXPECT_EQ(text(dialog, "zeme")->GetValue(), "");
    }
}

// The ids read before the dialog opens are the ones the new contact and its address must receive.
// The apostrophes and ampersand check that such text is stored exactly as typed.
TEST_F(KontaktDialogTest, NewContactGetsTheNextIdsAndIsListed) {
    const int kontaktId = model->getLastId("kontakt");
    const int adresaId = model->getLastId("adresa");
    KontaktDialog dialog(nullptr, -1, KontaktDialog::MODE_NEW);
    text(dialog, "nazev")->ChangeValue(wxS("O'Brien & syn"));
    text(dialog, "ulice")->ChangeValue(wxS("Na Příkopě"));
    text(dialog, "cp")->ChangeValue("12/3");
    text(dialog, "psc")->ChangeValue("60200");
    text(dialog, "misto")->ChangeValue("Brno");
    text(dialog, "ic")->ChangeValue("25596641");
    text(dialog, "dic")->ChangeValue("CZ25596641");
    text(dialog, "email")->ChangeValue("o'brien@syn.cz");

    press(dialog, wxID_OK);

    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.kontaktId(), kontaktId);
    const Kontakt k = model->getKontakt(kontaktId);
    EXPECT_EQ(k.nazev(), wxS("O'Brien & syn"));
    // An empty business name takes the name.
    EXPECT_EQ(k.jmeno(), wxS("O'Brien & syn"));
    EXPECT_EQ(k.ic(), "25596641");
    EXPECT_EQ(k.dic(), "CZ25596641");
    EXPECT_EQ(k.email(), "o'brien@syn.cz");
    EXPECT_TRUE(k.publicItem());
    EXPECT_EQ(k.adresaid(), adresaId);
    const Adresa a = model->getAdresa(adresaId);
    EXPECT_EQ(a.ulice() + "|" + a.cp() + "|" + a.psc() + "|" + a.misto() + "|" + a.zeme(),
              wxS("Na Příkopě|12/3|60200|Brno|Česká republika"));
    // The new contact must be among the rows of kontaktyview, found by a scan over all of them.
    const kwKontaktViewArray rows = model->kontaktyview();
    bool listed = false;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        listed = listed || rows[i].id() == kontaktId;
    EXPECT_TRUE(listed);
}

// Editing the unlisted contact stores the changed fields, keeps the untouched name and marks the
// contact listed. The other contact stays as it was.
TEST_F(KontaktDialogTest, EditStoresTheFieldsAndMakesTheContactListed) {
    KontaktDialog dialog(nullptr, skryty, KontaktDialog::MODE_EDIT);
    text(dialog, "jmeno")->ChangeValue(wxS("Skrytý s.r.o."));
    text(dialog, "misto")->ChangeValue(wxS("Plzeň"));
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const Kontakt k = model->getKontakt(skryty);
    EXPECT_EQ(k.nazev(), wxS("Skrytý"));
    EXPECT_EQ(k.jmeno(), wxS("Skrytý s.r.o."));
    EXPECT_TRUE(k.publicItem());
    EXPECT_EQ(model->getAdresa(k.adresaid()).misto(), wxS("Plzeň"));
    EXPECT_EQ(model->getKontakt(novak).nazev(), wxS("Novák"));
}

// An empty name in any mode, or a name another contact already has, whether listed or not, is
// refused. An empty name in edit or copy mode gets the information icon; every other refusal gets
// the exclamation icon.
TEST_F(KontaktDialogTest, RefusedNamesWriteNothingAndKeepTheDialogOpen) {
    struct Case {
        const char* what;
        int mode;
        wxString nazev;
        wxString message;
        long icon;
    };
    const Case cases[] = {
        {"new, empty", KontaktDialog::MODE_NEW, "", wxS("Název nemůže být prázdný"),
         wxICON_EXCLAMATION},
        {"edit, empty", KontaktDialog::MODE_EDIT, "", wxS("Název nemůže být prázdný"),
         wxICON_INFORMATION},
        {"copy, empty", KontaktDialog::MODE_COPY, "", wxS("Název nemůže být prázdný"),
         wxICON_INFORMATION},
        {"new, taken", KontaktDialog::MODE_NEW, wxS("Novák"), wxS("Název Novák už existuje"),
         wxICON_EXCLAMATION},
        {"new, taken by an unlisted contact", KontaktDialog::MODE_NEW, wxS("Skrytý"),
         wxS("Název Skrytý už existuje"), wxICON_EXCLAMATION},
        {"edit, renamed to an unlisted contact", KontaktDialog::MODE_EDIT, wxS("Skrytý"),
         wxS("Název Skrytý už existuje"), wxICON_EXCLAMATION},
    };
    // The counters are read once, so every case must leave the tables with no new row.
    const int kontakty = nextId("kontakt");
    const int adresy = nextId("adresa");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case opens on novak's id, also in new mode. So "Novák" clashes in new mode, while
        // AcceptedNames shows it is accepted when editing novak.
        KontaktDialog dialog(nullptr, novak, c.mode);
        text(dialog, "nazev")->ChangeValue(c.nazev);
        text(dialog, "ulice")->ChangeValue("Jinde");
        // The press must raise exactly this message box; wxTEST_DIALOG answers it in place of the
        // user.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(c.message, wxS("Informace"), wxOK | c.icon));
        // A return code of 0 means the dialog was not ended, and the typed street is still in its
        // field.
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(text(dialog, "ulice")->GetValue(), "Jinde");
        EXPECT_EQ(model->getKontakt(novak).nazev(), wxS("Novák"));
        EXPECT_EQ(model->getAdresa(model->getKontakt(novak).adresaid()).ulice(), wxS("Dlouhá"));
        EXPECT_EQ(nextId("kontakt"), kontakty);
        EXPECT_EQ(nextId("adresa"), adresy);
    }
}

// After each OK the typed name finds the dialog's contact, so the name was stored as typed. The
// clash check therefore tells case apart and counts blanks: " Skrytý " is stored with its blanks
// and does not clash with "Skrytý".
TEST_F(KontaktDialogTest, AcceptedNames) {
    struct Case {
        const char* what;
        int mode;
        wxString nazev;
    };
    const Case cases[] = {
        {"own name kept", KontaktDialog::MODE_EDIT, wxS("Novák")},
        {"differs in case only", KontaktDialog::MODE_NEW, wxS("NOVÁK")},
        {"blanks only are not empty", KontaktDialog::MODE_NEW, "   "},
        {"apostrophe", KontaktDialog::MODE_EDIT, wxS("Nov'ák")},
        {"surrounded by blanks", KontaktDialog::MODE_NEW, wxS(" Skrytý ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only new mode starts from id -1; the other modes open novak.
        KontaktDialog dialog(nullptr, c.mode == KontaktDialog::MODE_NEW ? -1 : novak, c.mode);
        text(dialog, "nazev")->ChangeValue(c.nazev);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(model->getKontaktIdByNazev(c.nazev), dialog.kontaktId());
    }
}

// Cancel in new or edit mode writes and removes nothing, not even an existing copy. Cancel in copy
// mode removes the copy and its own address and leaves the original and its address.
TEST_F(KontaktDialogTest, CancelRemovesOnlyAnUnfinishedCopy) {
    // copyKontakt returns the copy's id, or -1 when it fails. The copy is named "Novák (1)".
    const int kopie = model->copyKontakt(novak);
    ASSERT_NE(kopie, -1);
    const int kopieAdresa = model->getKontakt(kopie).adresaid();
    // The counters are read after the copy, so the loop checks only that Cancel adds no row.
    const int kontakty = nextId("kontakt");
    const int adresy = nextId("adresa");
    for (int mode : {KontaktDialog::MODE_NEW, KontaktDialog::MODE_EDIT}) {
        SCOPED_TRACE(mode);
        KontaktDialog dialog(nullptr, mode == KontaktDialog::MODE_NEW ? -1 : novak, mode);
        text(dialog, "nazev")->ChangeValue(wxS("Jiný"));
        press(dialog, wxID_CANCEL);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
        EXPECT_EQ(model->getKontakt(novak).nazev(), wxS("Novák"));
        EXPECT_TRUE(model->hasKontakt(kopie));
        EXPECT_EQ(nextId("kontakt"), kontakty);
        EXPECT_EQ(nextId("adresa"), adresy);
    }

    KontaktDialog dialog(nullptr, kopie, KontaktDialog::MODE_COPY);
    EXPECT_EQ(text(dialog, "nazev")->GetValue(), wxS("Novák (1)"));
    press(dialog, wxID_CANCEL);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    EXPECT_FALSE(model->hasKontakt(kopie));
    EXPECT_FALSE(model->hasAdresa(kopieAdresa));
    EXPECT_TRUE(model->hasKontakt(novak));
    EXPECT_TRUE(model->hasAdresa(model->getKontakt(novak).adresaid()));
}

TEST_F(KontaktDialogTest, ClosingTheWindowCancelsACopyToo) {
    const int kopie = model->copyKontakt(novak);
    ASSERT_NE(kopie, -1);
    const int kopieAdresa = model->getKontakt(kopie).adresaid();
    KontaktDialog dialog(nullptr, kopie, KontaktDialog::MODE_COPY);
    // The toolkit turns a close into Cancel only for a dialog on the screen.
    dialog.Show();
    // Close on the shown dialog takes the Cancel path, so the unfinished copy and its address are
    // removed.
    dialog.Close();
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    EXPECT_FALSE(model->hasKontakt(kopie));
    EXPECT_FALSE(model->hasAdresa(kopieAdresa));
}

// Pressing OK without touching the generated name keeps the copy. The copy's address row is not
// the original's.
TEST_F(KontaktDialogTest, FinishedCopyIsStoredUnderItsNewName) {
    const int kopie = model->copyKontakt(novak);
    ASSERT_NE(kopie, -1);
    KontaktDialog dialog(nullptr, kopie, KontaktDialog::MODE_COPY);
    // The copy's own generated name is no clash.
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model->getKontakt(kopie).nazev(), wxS("Novák (1)"));
    EXPECT_NE(model->getKontakt(kopie).adresaid(), model->getKontakt(novak).adresaid());
}

// A trigger refuses one insert or update of the address or the contact. The dialog then reports an
// error, stays open with the typed values, and leaves novak and both tables as they were.
TEST_F(KontaktDialogTest, FailedWriteTellsTheUserAndKeepsTheDialogAndTheData) {
    struct Case {
        const char* what;
        int mode;
        const char* trigger;
    };
    const Case cases[] = {
        {"new address refused", KontaktDialog::MODE_NEW,
         "CREATE TRIGGER refuse BEFORE INSERT ON adresa BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"new contact refused", KontaktDialog::MODE_NEW,
         "CREATE TRIGGER refuse BEFORE INSERT ON kontakt BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"edited address refused", KontaktDialog::MODE_EDIT,
         "CREATE TRIGGER refuse BEFORE UPDATE ON adresa BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"edited contact refused", KontaktDialog::MODE_EDIT,
         "CREATE TRIGGER refuse BEFORE UPDATE ON kontakt BEGIN SELECT RAISE(ABORT, 'x'); END"},
    };
    const int kontakty = nextId("kontakt");
    const int adresy = nextId("adresa");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The trigger exists before the dialog opens. It is dropped at the end of each case so the
        // next case can create its own trigger named refuse.
        ASSERT_TRUE(model->tryExecuteUpdate(c.trigger));
        KontaktDialog dialog(nullptr, c.mode == KontaktDialog::MODE_NEW ? -1 : novak, c.mode);
        text(dialog, "nazev")->ChangeValue(wxS("Nový"));
        text(dialog, "ulice")->ChangeValue("Jinde");
        wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Kontakt se nepodařilo uložit."),
                                                            wxS("Chyba"), wxOK | wxICON_ERROR));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(text(dialog, "nazev")->GetValue(), wxS("Nový"));
        EXPECT_EQ(model->getKontakt(novak).nazev(), wxS("Novák"));
        // Address and contact are stored together or not at all.
        EXPECT_EQ(model->getAdresa(model->getKontakt(novak).adresaid()).ulice(), wxS("Dlouhá"));
        EXPECT_EQ(nextId("kontakt"), kontakty);
        EXPECT_EQ(nextId("adresa"), adresy);
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
    }
}
