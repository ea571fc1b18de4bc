// The bank account and cash register editors on a real firm file: what they show, the
// currency a stored record keeps, the bank picker and the IBAN, what OK stores or refuses
// and what a failed write leaves.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/BankaDialog.h"
#include "gui/dialogs/PokladnaDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"

#include <wx/choicdlg.h>

#include <memory>

using namespace setup;

namespace {

// Answers the bank picker: records what it offers and picks the bank with the code, or
// cancels when the code is empty.
class PickBank : public wxExpectModalBase<wxSingleChoiceDialog, PickBank> {
public:
    // When offered is given, it receives the list's entries before the picker picks or cancels.
    explicit PickBank(const wxString& kod, wxArrayString* offered = nullptr)
        : m_kod(kod), m_offered(offered) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), "Banky");
        wxListBox* list = nullptr;
        for (wxWindow* child : dialog->GetChildren())
            if (!list) list = dynamic_cast<wxListBox*>(child);
        EXPECT_NE(list, nullptr);
        if (!list) return wxID_CANCEL;
        // The picker has to open with its first entry preselected.
        EXPECT_EQ(dialog->GetSelection(), 0);
        // The entries are copied even on the cancel path below, so a test can check what was
        // offered without picking.
        if (m_offered) *m_offered = list->GetStrings();
        if (m_kod.empty()) return wxID_CANCEL;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            if (list->GetString(i).StartsWith(m_kod + " ")) {
                dialog->SetSelection(static_cast<int>(i));
                return wxID_OK;
            }
        // A code missing from the list fails the test and cancels the picker.
        ADD_FAILURE() << "no bank " << m_kod.utf8_string();
        return wxID_CANCEL;
    }

private:
    wxString m_kod;
    wxArrayString* m_offered;
};

// The two editors differ in their record; what they share is tested on both.
struct Editor {
    const char* what;
    const char* table;
    wxString newTitle;
    wxString editTitle;
    wxString failText;
    // Opens the editor for a record id with edit true, or for a new record with -1 and false.
    std::function<std::unique_ptr<wxDialog>(int id, bool edit)> open;
    // Stores a record of the editor's kind directly; its id.
    std::function<int(DbModel*, const wxString& zkratka, int menaid)> add;
    std::function<wxString(DbModel*, int id)> zkratka;
    std::function<int(DbModel*, int id)> menaid;
};

// Index 0 is the bank account editor, which the picker test uses directly.
const Editor EDITORS[] = {
    {"bank account", "banka", wxS("Zadejte bankovní účet"), wxS("Bankovní účet"),
     wxS("Bankovní účet se nepodařilo uložit."),
     [](int id, bool edit) { return std::make_unique<BankaDialog>(nullptr, id, edit); },
     [](DbModel* m, const wxString& zkratka, int menaid) {
         // The record is added under the id that getLastId gives before the insert, the same id a
         // new record from the dialog takes, so comparing getLastId before and after shows whether
         // anything was inserted.
         const int id = m->getLastId("banka");
         // The fixed account number, bank code and BIC are read back in
         // StoredRecordIsShownAndKeepsItsCurrency after the description is edited.
         EXPECT_TRUE(m->addBanka(Banka(id, zkratka, "Popis " + zkratka, "35-1234567890", "0300", "",
                                       "CEKOCZPP", menaid)));
         return id;
     },
     [](DbModel* m, int id) { return m->getBanka(id).zkratka(); },
     [](DbModel* m, int id) { return m->getBanka(id).menaid(); }},
    {"cash register", "pokladna", wxS("Zadejte pokladnu"), wxS("Pokladna"),
     wxS("Pokladnu se nepodařilo uložit."),
     [](int id, bool edit) { return std::make_unique<PokladnaDialog>(nullptr, id, edit); },
     [](DbModel* m, const wxString& zkratka, int menaid) {
         const int id = m->getLastId("pokladna");
         EXPECT_TRUE(m->addPokladna(Pokladna(id, zkratka, "Popis " + zkratka, menaid)));
         return id;
     },
     [](DbModel* m, int id) { return m->getPokladna(id).zkratka(); },
     [](DbModel* m, int id) { return m->getPokladna(id).menaid(); }},
};

class BankaDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The firm is created before the currencies are read, and nazvyMen keeps them in the order
        // model->meny() returns, which the new record's choice must match entry by entry.
        createFirm();
        const kwMenaArray meny = model->meny();
        for (size_t i = 0; i < meny.GetCount(); ++i)
            nazvyMen.push_back(model->nazevMena(meny[i].id()));
    }

    std::vector<wxString> nazvyMen;
};

} // namespace

TEST_F(BankaDialogTest, NewRecordOpensEmptyWithTheFirstCurrencyOfTheYear) {
    for (const Editor& e : EDITORS) {
        SCOPED_TRACE(e.what);
        auto dialog = e.open(-1, false);
        EXPECT_EQ(dialog->GetTitle(), e.newTitle);
        EXPECT_EQ(text(*dialog, "zkratka")->GetValue(), "");
        EXPECT_EQ(text(*dialog, "popis")->GetValue(), "");
        EXPECT_EQ(entries(choice(*dialog, "mena")), nazvyMen);
        // The first currency is preselected, so OK without touching the choice stores Kč.
        EXPECT_EQ(choice(*dialog, "mena")->GetStringSelection(), wxS("Kč - Česká koruna"));
        EXPECT_TRUE(choice(*dialog, "mena")->IsEnabled());
    }
    // The fields only the bank account editor has are checked on it alone.
    BankaDialog dialog(nullptr, -1, false);
    for (const char* name : {"cislouctu", "kodbanky", "iban", "bic"})
        EXPECT_EQ(text(dialog, name)->GetValue(), "") << name;
    EXPECT_EQ(dialog.FindWindow(ID_BANKA_KOD)->GetToolTipText(), wxS("Vyberte kód banky"));
    EXPECT_EQ(dialog.FindWindow(ID_BANKA_IBAN)->GetToolTipText(), wxS("Spočítat IBAN"));
}

TEST_F(BankaDialogTest, NewRecordIsStoredUnderTheNextIdAsTyped) {
    const int banka = model->getLastId("banka");
    {
        BankaDialog dialog(nullptr, -1, false);
        // Apostrophes, the euro sign and Czech letters check that every text is stored exactly as
        // typed.
        type(dialog, {{"zkratka", wxS("O'Brien €")},
                      {"popis", wxS("Účet 'spořicí'")},
                      {"cislouctu", "19-2000145399"},
                      {"kodbanky", "08'00"},
                      {"iban", "CZ6508000000192000145399"},
                      {"bic", "GIBACZPX"}});
        choice(dialog, "mena")->SetStringSelection(wxS("EUR - Euro"));
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    const Banka b = model->getBanka(banka);
    EXPECT_EQ(b.zkratka(), wxS("O'Brien €"));
    EXPECT_EQ(b.popis(), wxS("Účet 'spořicí'"));
    EXPECT_EQ(b.cislouctu(), "19-2000145399");
    EXPECT_EQ(b.kodbanky(), "08'00");
    EXPECT_EQ(b.iban(), "CZ6508000000192000145399");
    EXPECT_EQ(b.bic(), "GIBACZPX");
    // "EUR - Euro" is stored as currency id 2; below, "USD - Americký dolar" is stored as 3.
    EXPECT_EQ(b.menaid(), 2);

    const int pokladna = model->getLastId("pokladna");
    PokladnaDialog dialog(nullptr, -1, false);
    type(dialog, {{"zkratka", "O'Kasa"}, {"popis", wxS("Příruční")}});
    choice(dialog, "mena")->SetStringSelection(wxS("USD - Americký dolar"));
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const Pokladna p = model->getPokladna(pokladna);
    EXPECT_EQ(p.zkratka(), "O'Kasa");
    EXPECT_EQ(p.popis(), wxS("Příruční"));
    EXPECT_EQ(p.menaid(), 3);
}

TEST_F(BankaDialogTest, StoredRecordIsShownAndKeepsItsCurrency) {
    for (const Editor& e : EDITORS) {
        SCOPED_TRACE(e.what);
        // Currency id 2 is EUR, the entry the disabled choice is expected to show.
        const int id = e.add(model.get(), "EU1", 2);
        auto dialog = e.open(id, true);
        EXPECT_EQ(dialog->GetTitle(), e.editTitle);
        EXPECT_EQ(text(*dialog, "zkratka")->GetValue(), "EU1");
        EXPECT_EQ(text(*dialog, "popis")->GetValue(), "Popis EU1");
        // A stored record's currency cannot be changed, and OK leaves its currency id at 2.
        EXPECT_FALSE(choice(*dialog, "mena")->IsEnabled());
        EXPECT_EQ(choice(*dialog, "mena")->GetStringSelection(), "EUR - Euro");
        type(*dialog, {{"popis", wxS("Eurový")}});
        press(*dialog, wxID_OK);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        EXPECT_EQ(e.menaid(model.get(), id), 2);
        EXPECT_EQ(e.zkratka(model.get(), id), "EU1");
    }
    // The bank-only fields that were not typed keep the values add stored.
    const Banka b = model->getBanka(model->getBankaIdByZkratka("EU1"));
    EXPECT_EQ(b.popis(), wxS("Eurový"));
    EXPECT_EQ(b.cislouctu(), "35-1234567890");
    EXPECT_EQ(b.bic(), "CEKOCZPP");
    BankaDialog dialog(nullptr, b.id(), true);
    EXPECT_EQ(text(dialog, "cislouctu")->GetValue(), "35-1234567890");
    EXPECT_EQ(text(dialog, "kodbanky")->GetValue(), "0300");
    EXPECT_EQ(text(dialog, "bic")->GetValue(), "CEKOCZPP");
}

TEST_F(BankaDialogTest, StoredCurrencyOutsideTheYearIsKept) {
    // The Lithuanian litas ended in 2014: the year's list does not offer it.
    for (const Editor& e : EDITORS) {
        SCOPED_TRACE(e.what);
        const int id = e.add(model.get(), "LT", 19);
        auto dialog = e.open(id, true);
        // The stored currency is absent from the choice, so nothing is selected, yet OK keeps id
        // 19 rather than storing an empty or first choice.
        EXPECT_EQ(choice(*dialog, "mena")->GetSelection(), wxNOT_FOUND);
        type(*dialog, {{"popis", "Litas"}});
        press(*dialog, wxID_OK);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        EXPECT_EQ(e.menaid(model.get(), id), 19);
    }
}

TEST_F(BankaDialogTest, NewRecordWithoutAnyCurrencyIsRefused) {
    // Moving every currency's od date into the future leaves the choice with no entry at all.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE mena SET od='2030-01-01'"));
    for (const Editor& e : EDITORS) {
        SCOPED_TRACE(e.what);
        const int next = model->getLastId(e.table);
        auto dialog = e.open(-1, false);
        EXPECT_EQ(choice(*dialog, "mena")->GetCount(), 0u);
        type(*dialog, {{"zkratka", "X"}});
        wxTEST_DIALOG(press(*dialog, wxID_OK),
                      ExpectMessage(wxS("Vyberte měnu"), wxS("Informace"), wxOK));
        // The return code stays 0 because the refused OK never ends the editor.
        EXPECT_EQ(dialog->GetReturnCode(), 0);
        // An unchanged getLastId shows no record was inserted.
        EXPECT_EQ(model->getLastId(e.table), next);
    }
}

TEST_F(BankaDialogTest, AbbreviationIsRefusedEmptyOrTakenAndTheEditorStaysOpen) {
    struct Case {
        const char* what;
        bool edit;
        wxString zkratka;
        wxString message;
        long icon;
    };
    const wxString taken = wxS("Zkratka '%s' už existuje\nZvolte jinou");
    // An empty abbreviation is refused with an exclamation icon for a new record and an
    // information icon when editing; a taken one always with information.
    const Case cases[] = {
        {"new, empty", false, "", wxS("Zkratka nemůže být prázdná"), wxICON_EXCLAMATION},
        {"edit, empty", true, "", wxS("Zkratka nemůže být prázdná"), wxICON_INFORMATION},
        {"new, taken", false, "A'1", wxString::Format(taken, "A'1"), wxICON_INFORMATION},
        {"edit, another's", true, "A'1", wxString::Format(taken, "A'1"), wxICON_INFORMATION},
    };
    for (const Editor& e : EDITORS) {
        const int first = e.add(model.get(), "A'1", 1);
        // The second record is the one edited; the first holds the abbreviation "A'1" that the
        // taken cases collide with.
        const int second = e.add(model.get(), "B'2", 1);
        const int next = model->getLastId(e.table);
        for (const Case& c : cases) {
            SCOPED_TRACE(wxString(e.what) + ", " + c.what);
            auto dialog = e.open(c.edit ? second : -1, c.edit);
            type(*dialog, {{"zkratka", c.zkratka}, {"popis", wxS("Změna")}});
            wxTEST_DIALOG(press(*dialog, wxID_OK),
                          ExpectMessage(c.message, wxS("Informace"), wxOK | c.icon));
            EXPECT_EQ(dialog->GetReturnCode(), 0);
            EXPECT_EQ(text(*dialog, "zkratka")->GetValue(), c.zkratka);
            EXPECT_EQ(model->getLastId(e.table), next);
            // After each refusal the edited record still has its own abbreviation.
            EXPECT_EQ(e.zkratka(model.get(), second), "B'2");
        }
        // Its own abbreviation, quote and all, passes; another letter case is another one.
        for (const wxString& zkratka : {wxString("B'2"), wxString("a'1")}) {
            // First "B'2" is kept unchanged, then "a'1" differs from the first record's "A'1" only
            // in letter case and is accepted, so the uniqueness check is case-sensitive; the
            // second record ends as "a'1".
            auto dialog = e.open(second, true);
            type(*dialog, {{"zkratka", zkratka}});
            press(*dialog, wxID_OK);
            EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
            EXPECT_EQ(e.zkratka(model.get(), second), zkratka);
        }
        // The first record is untouched by the edits of the second.
        EXPECT_EQ(e.zkratka(model.get(), first), "A'1");
    }
}

TEST_F(BankaDialogTest, FailedWriteIsReportedAndTheEditorStaysOpen) {
    for (const Editor& e : EDITORS) {
        const int stored = e.add(model.get(), "K1", 1);
        const int next = model->getLastId(e.table);
        for (const char* when : {"INSERT", "UPDATE"}) {
            // An UPDATE trigger is tested by editing the stored record, an INSERT trigger by
            // creating a new one.
            const bool edit = wxString(when) == "UPDATE";
            SCOPED_TRACE(wxString(e.what) + ", " + when);
            // The SQLite trigger aborts each INSERT or UPDATE on the table with RAISE(ABORT), so
            // the editor's write fails whatever it holds.
            ASSERT_TRUE(model->tryExecuteUpdate(
                wxString::Format("CREATE TRIGGER refuse BEFORE %s ON %s BEGIN SELECT "
                                 "RAISE(ABORT, 'x'); END",
                                 when, e.table)));
            auto dialog = e.open(edit ? stored : -1, edit);
            type(*dialog, {{"zkratka", "K2"}});
            wxTEST_DIALOG(press(*dialog, wxID_OK),
                          ExpectMessage(e.failText, wxS("Chyba"), wxOK | wxICON_ERROR));
            EXPECT_EQ(dialog->GetReturnCode(), 0);
            // The typed text stays in the field, so the user can try again.
            EXPECT_EQ(text(*dialog, "zkratka")->GetValue(), "K2");
            EXPECT_EQ(model->getLastId(e.table), next);
            EXPECT_EQ(e.zkratka(model.get(), stored), "K1");
            // The trigger is dropped after each pass so the next statement kind can create it
            // under the same name.
            ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
        }
    }
}

TEST_F(BankaDialogTest, CancelWritesNothing) {
    for (const Editor& e : EDITORS) {
        SCOPED_TRACE(e.what);
        const int stored = e.add(model.get(), "K1", 1);
        const int next = model->getLastId(e.table);
        // Both a new record and an edited one are cancelled after typing.
        for (bool edit : {false, true}) {
            auto dialog = e.open(edit ? stored : -1, edit);
            type(*dialog, {{"zkratka", "K9"}});
            press(*dialog, wxID_CANCEL);
            EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
        }
        EXPECT_EQ(model->getLastId(e.table), next);
        EXPECT_EQ(e.zkratka(model.get(), stored), "K1");
    }
}

TEST_F(BankaDialogTest, IbanIsComputedFromBankCodeAndAccountNumber) {
    struct Case {
        const char* kod;
        const char* ucet;
        const char* iban;
    };
    // The bank code is padded to four digits and the account's prefix and number to six and ten:
    // "123-4567890" with "0100" gives "0100" + "000123" + "0004567890" after the two check digits,
    // and "800" becomes "0800".
    const Case cases[] = {
        {"0300", "35-1234567890", "CZ5503000000351234567890"},
        {"0300", "1234567890", "CZ9103000000001234567890"},
        {"0100", "123-4567890", "CZ8601000001230004567890"},
        {"800", "19-2000145399", "CZ6508000000192000145399"},
    };
    BankaDialog dialog(nullptr, -1, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ucet);
        // The old IBAN text "staré" proves the press replaces the field; the same dialog serves
        // every case.
        type(dialog, {{"kodbanky", c.kod}, {"cislouctu", c.ucet}, {"iban", wxS("staré")}});
        press(dialog, ID_BANKA_IBAN);
        EXPECT_EQ(text(dialog, "iban")->GetValue(), c.iban);
    }
}

TEST_F(BankaDialogTest, IbanNeedsBankCodeFirstAndThenTheAccountNumber) {
    BankaDialog dialog(nullptr, -1, false);
    type(dialog, {{"cislouctu", "35-1234567890"}, {"bic", "STARY"}});
    // Without a code the picker opens; the IBAN waits for the next press.
    wxTEST_DIALOG(press(dialog, ID_BANKA_IBAN),
                  ExpectMessage(wxS("Kód banky nemůže být prázdný"), wxS("Informace"),
                                wxOK | wxICON_EXCLAMATION),
                  PickBank("0300"));
    // The picked bank fills the code and the BIC, but the IBAN is left empty until the next press.
    EXPECT_EQ(text(dialog, "kodbanky")->GetValue(), "0300");
    EXPECT_EQ(text(dialog, "bic")->GetValue(), "CEKOCZPP");
    EXPECT_EQ(text(dialog, "iban")->GetValue(), "");
    press(dialog, ID_BANKA_IBAN);
    EXPECT_EQ(text(dialog, "iban")->GetValue(), "CZ5503000000351234567890");

    // With the account number emptied, the press is refused and the earlier IBAN stays.
    type(dialog, {{"cislouctu", ""}});
    wxTEST_DIALOG(press(dialog, ID_BANKA_IBAN),
                  ExpectMessage(wxS("Číslo účtu nemůže být prázdné"), wxS("Informace"),
                                wxOK | wxICON_EXCLAMATION));
    EXPECT_EQ(text(dialog, "iban")->GetValue(), "CZ5503000000351234567890");

    // A picker cancelled after the message changes nothing.
    type(dialog, {{"kodbanky", ""}, {"cislouctu", "1"}});
    wxTEST_DIALOG(press(dialog, ID_BANKA_IBAN),
                  ExpectMessage(wxS("Kód banky nemůže být prázdný"), wxS("Informace"), wxOK),
                  PickBank(""));
    // The cancelled picker leaves the code empty and the BIC from the earlier pick in place.
    EXPECT_EQ(text(dialog, "kodbanky")->GetValue(), "");
    EXPECT_EQ(text(dialog, "bic")->GetValue(), "CEKOCZPP");
}

TEST_F(BankaDialogTest, PickerOffersActiveBanksForANewAccountAndAllWhenEditing) {
    // The inactive bank (aktivni 0) makes the full list exactly one entry longer than the active
    // one.
    ASSERT_TRUE(model->tryExecuteUpdate(wxS("INSERT INTO bankovniustav (nazev,kod,bic,aktivni) "
                                            "VALUES ('Zaniklá banka','0999','ZANICZPP',0)")));
    const wxArrayString active = model->kodyBankSNazvem(true);
    const wxArrayString all = model->kodyBankSNazvem(false);
    ASSERT_EQ(all.GetCount(), active.GetCount() + 1);

    wxArrayString offered;
    BankaDialog fresh(nullptr, -1, false);
    // A new account is offered only the active banks; cancelling leaves the code empty.
    wxTEST_DIALOG(press(fresh, ID_BANKA_KOD), PickBank("", &offered));
    EXPECT_EQ(offered, active);
    EXPECT_EQ(text(fresh, "kodbanky")->GetValue(), "");

    const int id = EDITORS[0].add(model.get(), "K1", 1);
    BankaDialog edited(nullptr, id, true);
    // An edited account is offered every bank, so the inactive 0999 can be picked and fills its
    // code and BIC.
    wxTEST_DIALOG(press(edited, ID_BANKA_KOD), PickBank("0999", &offered));
    EXPECT_EQ(offered, all);
    EXPECT_EQ(text(edited, "kodbanky")->GetValue(), "0999");
    EXPECT_EQ(text(edited, "bic")->GetValue(), "ZANICZPP");

    // A bank without a BIC empties the field; a code typed by hand leaves it alone.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE bankovniustav SET bic=NULL WHERE kod='0999'"));
    // Picking a bank whose BIC is NULL clears the field.
    wxTEST_DIALOG(press(edited, ID_BANKA_KOD), PickBank("0999"));
    EXPECT_EQ(text(edited, "bic")->GetValue(), "");
    type(edited, {{"bic", "RUCNI"}, {"kodbanky", "0100"}});
    // A code typed by hand and the IBAN press do not touch the BIC; only picking a bank sets it.
    press(edited, ID_BANKA_IBAN);
    EXPECT_EQ(text(edited, "bic")->GetValue(), "RUCNI");
}
