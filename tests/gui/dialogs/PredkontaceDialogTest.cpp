// The pre-posting editor on a real firm file: what it shows in each mode, how the
// direction drives the journal columns, what OK stores or refuses, what Cancel removes
// and what a failed write leaves.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/PredkontaceDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"

using namespace setup;

namespace {

// Fixture for the pre-posting editor on a newly created firm. It keeps the descriptions of the
// receipt and expense journal columns, in model order, so a test can compare the dialog's whole
// "sloupec" list with the list for its direction.
class PredkontaceDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The column lists are read from the firm, so createFirm has to run before the two loops
        // that copy them.
        createFirm();
        for (size_t i = 0; i < model->deniksloupcePrijem().GetCount(); ++i)
            prijmy.push_back(model->deniksloupcePrijem()[i].popis());
        for (size_t i = 0; i < model->deniksloupceVydaj().GetCount(); ++i)
            vydaje.push_back(model->deniksloupceVydaj()[i].popis());
    }

    static wxCheckBox* prijem(wxWindow& dialog) {
        // A missing window, or one of another class, records a failure here but still returns
        // null. The tests use the box only after this check has been reported.
        auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(ID_PREDKONTACE_PRIJEM));
        EXPECT_NE(box, nullptr);
        return box;
    }
    // Ticks or clears "Příjem" as a click does.
    static void setPrijem(wxWindow& dialog, bool value) {
        // SetValue alone sends no event. The command that follows runs the dialog's own checkbox
        // handler, and the tests rely on that handler to rebuild the column list for the new
        // direction.
        prijem(dialog)->SetValue(value);
        command(dialog, wxEVT_CHECKBOX, ID_PREDKONTACE_PRIJEM);
    }
    static void chooseSloupec(wxWindow& dialog, int sloupec) {
        // The choice holds only the columns of the current direction, so a column id is not an
        // index into it. The column is matched by its description instead. The ASSERT leaves only
        // this helper and puts the column id in the failure text.
        const wxString popis = DbModel::instance()->getDenikSloupec(sloupec).popis();
        ASSERT_TRUE(choice(dialog, "sloupec")->SetStringSelection(popis)) << sloupec;
    }
    // Templates are addressed by abbreviation, so the tests need not know the ids createFirm gave
    // them.
    int id(const wxString& zkratka) { return model->getPredkontaceIdByZkratka(zkratka); }

    // prijmy and vydaje are what the dialog should list when "Příjem" is ticked or cleared.
    std::vector<wxString> prijmy;
    std::vector<wxString> vydaje;
};

} // namespace

TEST_F(PredkontaceDialogTest, NewTemplateStartsAsReceiptAndTheColumnsFollowTheDirection) {
    PredkontaceDialog dialog(nullptr, -1, PredkontaceDialog::MODE_NEW);
    EXPECT_EQ(dialog.GetTitle(), wxS("Zadejte předkontaci"));
    EXPECT_EQ(text(dialog, "zkratka")->GetValue(), "");
    EXPECT_EQ(text(dialog, "popis")->GetValue(), "");
    EXPECT_TRUE(prijem(dialog)->GetValue());
    EXPECT_EQ(prijem(dialog)->GetLabel(), wxS("Příjem"));
    // More than one receipt column is needed so the selection can be moved off the first entry
    // before the direction switches.
    ASSERT_GT(prijmy.size(), 1u);
    EXPECT_EQ(entries(choice(dialog, "sloupec")), prijmy);
    EXPECT_EQ(choice(dialog, "sloupec")->GetSelection(), 0);

    // The selection is moved off 0 before each switch. The checks after it show that the switch
    // puts the selection back on the first column of the new list instead of keeping the old
    // index.
    choice(dialog, "sloupec")->SetSelection(2);
    setPrijem(dialog, false);
    EXPECT_EQ(entries(choice(dialog, "sloupec")), vydaje);
    EXPECT_EQ(choice(dialog, "sloupec")->GetSelection(), 0);
    choice(dialog, "sloupec")->SetSelection(3);
    setPrijem(dialog, true);
    EXPECT_EQ(entries(choice(dialog, "sloupec")), prijmy);
    EXPECT_EQ(choice(dialog, "sloupec")->GetSelection(), 0);
}

TEST_F(PredkontaceDialogTest, StoredTemplateIsShownWithItsDirectionAndColumn) {
    struct Case {
        int mode;
        const char* zkratka;
        wxString popis;
        bool prijem;
        int sloupec;
    };
    // Two edits and a copy, covering one receipt and two expense templates. Each column id is the
    // one the firm stores for the template, compared through its description because that is all
    // the choice shows.
    const Case cases[] = {
        {PredkontaceDialog::MODE_EDIT, "V004", wxS("Mzdy"), false, 16},
        {PredkontaceDialog::MODE_EDIT, "P101", wxS("Vklad podnikatele"), true, 22},
        {PredkontaceDialog::MODE_COPY, "V201", wxS("Výdaj do průběžných položek"), false, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zkratka);
        PredkontaceDialog dialog(nullptr, id(c.zkratka), c.mode);
        EXPECT_EQ(dialog.GetTitle(), wxS("Předkontace"));
        EXPECT_EQ(text(dialog, "zkratka")->GetValue(), c.zkratka);
        EXPECT_EQ(text(dialog, "popis")->GetValue(), c.popis);
        EXPECT_EQ(prijem(dialog)->GetValue(), c.prijem);
        EXPECT_EQ(entries(choice(dialog, "sloupec")), c.prijem ? prijmy : vydaje);
        EXPECT_EQ(choice(dialog, "sloupec")->GetStringSelection(),
                  model->getDenikSloupec(c.sloupec).popis());
    }
}

TEST_F(PredkontaceDialogTest, OkStoresANewTemplateUnderTheNextId) {
    // Read before the dialog opens; the test expects the new row under this value, the id the next
    // insert receives.
    const int next = model->getLastId("predkontace");
    PredkontaceDialog dialog(nullptr, -1, PredkontaceDialog::MODE_NEW);
    // Typed text is stored as it stands: the quote, the blanks, the letter case.
    type(dialog, {{"zkratka", wxS(" O'P1 ")}, {"popis", wxS("Dotace 'obce'")}});
    setPrijem(dialog, false);
    // Column 21 is picked after "Příjem" was cleared, so it has to be among the expense columns
    // the list now shows.
    chooseSloupec(dialog, 21);
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const Predkontace stored = model->getPredkontace(next);
    EXPECT_EQ(stored.zkratka(), wxS(" O'P1 "));
    EXPECT_EQ(stored.popis(), wxS("Dotace 'obce'"));
    EXPECT_FALSE(stored.prijem());
    EXPECT_EQ(stored.deniksloupecid(), 21);
}

TEST_F(PredkontaceDialogTest, OkUpdatesTheEditedTemplateIncludingItsDirection) {
    const int p003 = id("P003");
    // Opened on P003 itself, so its own abbreviation, left in the "zkratka" field, must not count
    // as taken.
    PredkontaceDialog dialog(nullptr, p003, PredkontaceDialog::MODE_EDIT);
    // The template's own abbreviation passes the uniqueness check.
    type(dialog, {{"popis", wxS("Jiný výdaj")}});
    setPrijem(dialog, false);
    chooseSloupec(dialog, 30);
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const Predkontace stored = model->getPredkontace(p003);
    EXPECT_EQ(stored.zkratka(), "P003");
    EXPECT_EQ(stored.popis(), wxS("Jiný výdaj"));
    EXPECT_FALSE(stored.prijem());
    EXPECT_EQ(stored.deniksloupecid(), 30);
    EXPECT_FALSE(model->isPredkontaceDanova(p003));
}

TEST_F(PredkontaceDialogTest, AbbreviationIsRefusedEmptyOrTakenAndTheEditorStaysOpen) {
    // A template "O'Neil" is stored first. Later cases can then find an abbreviation with a quote
    // as taken and open it as a copy source.
    PredkontaceDialog quoted(nullptr, -1, PredkontaceDialog::MODE_NEW);
    type(quoted, {{"zkratka", "O'Neil"}});
    press(quoted, wxID_OK);
    ASSERT_EQ(quoted.GetReturnCode(), wxID_OK);

    struct Case {
        const char* what;
        int mode;
        const char* source;
        wxString zkratka;
        wxString message;
        long icon;
    };
    const wxString taken = wxS("Zkratka '%s' už existuje\nZvolte jinou");
    // An empty abbreviation is expected with the exclamation icon in new mode and with the
    // information icon in edit and copy. Every taken case uses the information icon and puts the
    // typed abbreviation into the format message.
    const Case cases[] = {
        {"new, empty", PredkontaceDialog::MODE_NEW, nullptr, "", wxS("Zkratka nemůže být prázdná"),
         wxICON_EXCLAMATION},
        {"edit, empty", PredkontaceDialog::MODE_EDIT, "V004", "", wxS("Zkratka nemůže být prázdná"),
         wxICON_INFORMATION},
        {"copy, empty", PredkontaceDialog::MODE_COPY, "V004", "", wxS("Zkratka nemůže být prázdná"),
         wxICON_INFORMATION},
        {"new, taken", PredkontaceDialog::MODE_NEW, nullptr, "V004",
         wxString::Format(taken, "V004"), wxICON_INFORMATION},
        {"new, taken with a quote", PredkontaceDialog::MODE_NEW, nullptr, "O'Neil",
         wxString::Format(taken, "O'Neil"), wxICON_INFORMATION},
        {"edit, another's", PredkontaceDialog::MODE_EDIT, "V004", "P001",
         wxString::Format(taken, "P001"), wxICON_INFORMATION},
        {"copy, the source's", PredkontaceDialog::MODE_COPY, "O'Neil", "V004",
         wxString::Format(taken, "V004"), wxICON_INFORMATION},
    };
    // Taken once for all cases: no refused OK may insert a row, so the value must stay the same
    // through the loop.
    const int next = model->getLastId("predkontace");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int edited = c.source ? id(c.source) : -1;
        // In new mode edited is -1; this snapshot is read but compared only when the case has a
        // source.
        const Predkontace before = model->getPredkontace(edited);
        PredkontaceDialog dialog(nullptr, edited, c.mode);
        type(dialog, {{"zkratka", c.zkratka}, {"popis", wxS("Změna")}});
        // wxTEST_DIALOG expects exactly this message box from the OK press. The dialog does not
        // end, so its return code stays 0.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(c.message, wxS("Informace"), wxOK | c.icon));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        // The refused abbreviation stays in the field for the user to correct.
        EXPECT_EQ(text(dialog, "zkratka")->GetValue(), c.zkratka);
        EXPECT_EQ(model->getLastId("predkontace"), next);
        if (c.source) {
            // The popis "Změna" typed in the same dialog must not reach the stored row when OK is
            // refused.
            EXPECT_EQ(model->getPredkontace(edited).popis(), before.popis());
        }
    }
}

// The existence check tells letter case apart, so "v004" is stored beside the firm's "V004".
TEST_F(PredkontaceDialogTest, AbbreviationDifferingOnlyInCaseIsNew) {
    PredkontaceDialog dialog(nullptr, -1, PredkontaceDialog::MODE_NEW);
    type(dialog, {{"zkratka", "v004"}});
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(model->hasPredkontace(wxString("v004")));
    EXPECT_TRUE(model->hasPredkontace(wxString("V004")));
}

TEST_F(PredkontaceDialogTest, CopyIsKeptByOkAndDeletedByCancel) {
    // copyPredkontace inserts the copy before the dialog opens. The dialog then proposes the
    // source's abbreviation with "1" appended, "V0041".
    const int kopie = model->copyPredkontace(id("V004"));
    {
        PredkontaceDialog dialog(nullptr, kopie, PredkontaceDialog::MODE_COPY);
        EXPECT_EQ(text(dialog, "zkratka")->GetValue(), "V0041");
        // Cancel of a copy deletes the row copyPredkontace made. The block closes the dialog
        // before hasPredkontace is checked.
        press(dialog, wxID_CANCEL);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    }
    EXPECT_FALSE(model->hasPredkontace(kopie));
    EXPECT_TRUE(model->hasPredkontace(wxString("V004")));
    // The close box gives the copy up as Cancel does.
    const int zavrena = model->copyPredkontace(id("V004"));
    {
        PredkontaceDialog dialog(nullptr, zavrena, PredkontaceDialog::MODE_COPY);
        // A close becomes Cancel only for a dialog that is shown, so Show comes first.
        dialog.Show();
        dialog.Close();
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    }
    EXPECT_FALSE(model->hasPredkontace(zavrena));

    const int druha = model->copyPredkontace(id("V004"));
    PredkontaceDialog dialog(nullptr, druha, PredkontaceDialog::MODE_COPY);
    // OK keeps the copy under the proposed abbreviation without any typing.
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model->getPredkontace(druha).zkratka(), "V0041");

    // Cancel of an edit or a new template deletes nothing.
    for (int mode : {PredkontaceDialog::MODE_EDIT, PredkontaceDialog::MODE_NEW}) {
        // Edit mode reopens the kept copy and new mode gets -1; Cancel in either must leave druha
        // in place.
        PredkontaceDialog other(nullptr, mode == PredkontaceDialog::MODE_NEW ? -1 : druha, mode);
        press(other, wxID_CANCEL);
        EXPECT_EQ(other.GetReturnCode(), wxID_CANCEL);
        EXPECT_TRUE(model->hasPredkontace(druha));
    }
}

TEST_F(PredkontaceDialogTest, TemplateWithoutAColumnOfItsDirectionIsNotStored) {
    // A receipt template booked in an expense column: no column of its direction is chosen.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE predkontace SET deniksloupecid=13 WHERE "
                                        "zkratka='P001'"));
    // P001 is a receipt template. After this update its stored column is not in the receipt list,
    // so the dialog can select nothing.
    const int p001 = id("P001");
    {
        PredkontaceDialog dialog(nullptr, p001, PredkontaceDialog::MODE_EDIT);
        EXPECT_EQ(choice(dialog, "sloupec")->GetSelection(), wxNOT_FOUND);
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Vyberte sloupec deníku"), wxS("Informace"), wxOK));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        // The refusal leaves the stored column 13 as it was.
        EXPECT_EQ(model->getPredkontace(p001).deniksloupecid(), 13);

        // Choosing one lets it through.
        choice(dialog, "sloupec")->SetSelection(1);
        // Entry 1 of the receipt list is column 11 in this firm, which is what OK must store.
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(model->getPredkontace(p001).deniksloupecid(), 11);
    }
    // A template deleted meanwhile opens empty and cannot be stored either.
    const int gone = model->getLastId("predkontace");
    // An id no row has yet, so the dialog finds nothing: empty fields, "Příjem" ticked, and an
    // empty column list, unlike new mode, which fills it.
    PredkontaceDialog dialog(nullptr, gone, PredkontaceDialog::MODE_EDIT);
    EXPECT_EQ(text(dialog, "zkratka")->GetValue(), "");
    EXPECT_TRUE(prijem(dialog)->GetValue());
    EXPECT_EQ(choice(dialog, "sloupec")->GetCount(), 0u);
    type(dialog, {{"zkratka", "X1"}});
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("Vyberte sloupec deníku"), wxS("Informace"), wxOK));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // Even with an abbreviation typed, the refusal for the missing column keeps anything from
    // being stored under that id.
    EXPECT_FALSE(model->hasPredkontace(gone));
}

// Each case adds a trigger that makes SQLite abort the write the dialog tries. The dialog must
// report it, stay open with the typed text, and leave both the id counter and V004 as they were.
TEST_F(PredkontaceDialogTest, FailedWriteIsReportedAndTheEditorStaysOpen) {
    struct Case {
        const char* what;
        int mode;
        const char* trigger;
    };
    const Case cases[] = {
        {"insert", PredkontaceDialog::MODE_NEW,
         "CREATE TRIGGER refuse BEFORE INSERT ON predkontace BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"update", PredkontaceDialog::MODE_EDIT,
         "CREATE TRIGGER refuse BEFORE UPDATE ON predkontace BEGIN SELECT RAISE(ABORT, 'x'); END"},
    };
    const int v004 = id("V004");
    const int next = model->getLastId("predkontace");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(model->tryExecuteUpdate(c.trigger));
        // New mode inserts, so the insert trigger refuses it; edit mode opens V004, so the update
        // trigger refuses renaming it to NEW1.
        PredkontaceDialog dialog(nullptr, c.mode == PredkontaceDialog::MODE_NEW ? -1 : v004,
                                 c.mode);
        type(dialog, {{"zkratka", "NEW1"}});
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Předkontaci se nepodařilo uložit."), wxS("Chyba"),
                                    wxOK | wxICON_ERROR));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(text(dialog, "zkratka")->GetValue(), "NEW1");
        EXPECT_EQ(model->getLastId("predkontace"), next);
        // V004 must keep its abbreviation both in the insert case and after the refused update.
        EXPECT_EQ(model->getPredkontace(v004).zkratka(), "V004");
        // The trigger is dropped at the end of each case; otherwise the next case's CREATE TRIGGER
        // with the same name would fail.
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
    }
}
