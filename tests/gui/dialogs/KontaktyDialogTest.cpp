// The address book on a real firm file: which contacts it lists, how the selection
// drives the tools and the context menu, and what adding, copying, editing and
// deleting leave in the file.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/KontaktDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "support/UiDriver.h"

#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <memory>

namespace {

// Answers the contact dialog: types the name when one is given, then presses the button,
// so the dialog's own handlers decide what ShowModal returns.
class AnswerKontakt : public wxExpectModalBase<KontaktDialog, AnswerKontakt> {
public:
    // An empty nazev leaves the name field as the dialog filled it, as when a copy keeps its
    // generated name.
    explicit AnswerKontakt(int button, const wxString& nazev = wxString())
        : m_button(button), m_nazev(nazev) {}

protected:
    // Runs in place of the modal loop. The button event goes through the dialog's own handlers,
    // and whatever return code they set becomes the value ShowModal hands to the address book, so
    // a refused save yields 0.
    int OnInvoked(KontaktDialog* dialog) const override {
        auto* nazev = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("nazev"));
        EXPECT_NE(nazev, nullptr);
        if (nazev && !m_nazev.empty()) nazev->ChangeValue(m_nazev);
        wxCommandEvent event(wxEVT_BUTTON, m_button);
        event.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(event);
        return dialog->GetReturnCode();
    }

private:
    int m_button;
    wxString m_nazev;
};

// Three contacts, each with its own address: Novák and O'Brien are listed, Skrytý is not.
class KontaktyDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm();
        novak = addKontakt(wxS("Novák"), wxS("Jan Novák"), "12345679", true);
        obrien = addKontakt(wxS("O'Brien"), "", "25596641", true);
        skryty = addKontakt(wxS("Skrytý"), "", "", false);
    }

    // With the default adresaId of -1 a fresh address is created; any other id makes the contact
    // share that existing address.
    int addKontakt(const wxString& nazev, const wxString& jmeno, const wxString& ic, bool listed,
                   int adresaId = -1) {
        if (adresaId == -1) {
            adresaId = model->getLastId("adresa");
            EXPECT_TRUE(model->addAdresa(
                Adresa(adresaId, wxS("Dlouhá"), "5", "Praha", "11000", wxS("Česká republika"))));
        }
        const int id = model->getLastId("kontakt");
        EXPECT_TRUE(model->addKontakt(Kontakt(id, nazev, jmeno, ic, "", "", listed, adresaId)));
        return id;
    }

    static wxListCtrl* list(wxWindow& dialog) {
        auto* ctrl = dynamic_cast<wxListCtrl*>(dialog.FindWindow(ID_KONTAKTY_LIST));
        EXPECT_NE(ctrl, nullptr);
        return ctrl;
    }
    // Takes the first child that is a wxToolBar and fails the test when there is none.
    static wxToolBar* toolBar(wxWindow& dialog) {
        for (wxWindow* child : dialog.GetChildren())
            if (auto* bar = dynamic_cast<wxToolBar*>(child)) return bar;
        ADD_FAILURE() << "no toolbar";
        return nullptr;
    }
    // The ids of the tools that can be used now.
    static std::vector<int> enabledTools(wxWindow& dialog) {
        std::vector<int> ids;
        wxToolBar* bar = toolBar(dialog);
        for (int id : {ID_KONTAKT_ADD, ID_KONTAKT_EDIT, ID_KONTAKT_COPY, ID_KONTAKT_DELETE})
            if (bar->GetToolEnabled(id)) ids.push_back(id);
        return ids;
    }
    static std::vector<wxString> column(wxWindow& dialog, int col) {
        std::vector<wxString> texts;
        wxListCtrl* ctrl = list(dialog);
        for (int i = 0; i < ctrl->GetItemCount(); ++i)
            texts.push_back(ctrl->GetItemText(i, col));
        return texts;
    }
    // Sends the event the list control would send, with the row index, through the dialog's
    // handler. The row's selected state in the control itself is not set.
    static void listEvent(wxDialog& dialog, wxEventType type, long index) {
        wxListEvent event(type, ID_KONTAKTY_LIST);
        event.m_itemIndex = index;
        event.SetEventObject(list(dialog));
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // Selects the row showing the name, as a click on it does.
    static void select(wxDialog& dialog, const wxString& nazev) {
        const long row = list(dialog)->FindItem(-1, nazev);
        ASSERT_NE(row, -1) << nazev.utf8_string();
        listEvent(dialog, wxEVT_LIST_ITEM_SELECTED, row);
    }
    static std::vector<wxString> menuLabels(const wxMenu& menu) {
        std::vector<wxString> labels;
        for (const wxMenuItem* item : menu.GetMenuItems())
            labels.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabelText());
        return labels;
    }

    int novak = -1;
    int obrien = -1;
    int skryty = -1;
};

const std::vector<int> ADD_ONLY = {ID_KONTAKT_ADD};
const std::vector<int> ALL_TOOLS = {ID_KONTAKT_ADD, ID_KONTAKT_EDIT, ID_KONTAKT_COPY,
                                    ID_KONTAKT_DELETE};

} // namespace

// Only the two listed contacts appear, and the unlisted Skrytý does not. The address column joins
// street, number, postcode and town, as in "Dlouhá 5, 11000 Praha". Nothing is selected at the
// start, so only the add tool is on.
TEST_F(KontaktyDialogTest, ListsThePublicContactsWithNothingSelected) {
    KontaktyDialog dialog(nullptr, false);
    EXPECT_EQ(dialog.GetTitle(), "Kontakty");
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    ASSERT_EQ(list(dialog)->GetColumnCount(), 4);
    std::vector<wxString> headers;
    for (int c = 0; c < 4; ++c) {
        list(dialog)->GetColumn(c, header);
        headers.push_back(header.GetText());
    }
    EXPECT_EQ(headers,
              std::vector<wxString>({wxS("Název"), wxS("Obchodní jméno"), wxS("IČ"), "Adresa"}));
    EXPECT_EQ(column(dialog, 0), std::vector<wxString>({wxS("Novák"), wxS("O'Brien")}));
    EXPECT_EQ(column(dialog, 1), std::vector<wxString>({wxS("Jan Novák"), ""}));
    EXPECT_EQ(column(dialog, 2), std::vector<wxString>({"12345679", "25596641"}));
    EXPECT_EQ(column(dialog, 3)[0], wxS("Dlouhá 5, 11000 Praha"));
    EXPECT_EQ(dialog.selectedID(), -1);
    EXPECT_EQ(enabledTools(dialog), ADD_ONLY);
    EXPECT_EQ(toolBar(dialog)->GetToolShortHelp(ID_KONTAKT_COPY), wxS("Kopírovat kontakt"));

    command(dialog, wxEVT_BUTTON, wxID_CANCEL);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
}

TEST_F(KontaktyDialogTest, SelectionDrivesToolsAndContextMenu) {
    KontaktyDialog dialog(nullptr, false);
    // The test owns the returned menu. The menu is rebuilt after each selection change to see the
    // new items.
    std::unique_ptr<wxMenu> menu(dialog.createContextMenu());
    EXPECT_EQ(menuLabels(*menu), std::vector<wxString>({wxS("Přidat kontakt")}));

    select(dialog, wxS("O'Brien"));
    EXPECT_EQ(dialog.selectedID(), obrien);
    EXPECT_EQ(enabledTools(dialog), ALL_TOOLS);
    menu.reset(dialog.createContextMenu());
    EXPECT_EQ(menuLabels(*menu),
              std::vector<wxString>({wxS("Přidat kontakt"), "-", wxS("Upravit kontakt"),
                                     wxS("Kopírovat kontakt"), wxS("Smazat kontakt")}));

    // Deselecting row 1, the O'Brien row, clears the selection and turns the tools off again.
    listEvent(dialog, wxEVT_LIST_ITEM_DESELECTED, 1);
    EXPECT_EQ(dialog.selectedID(), -1);
    EXPECT_EQ(enabledTools(dialog), ADD_ONLY);

    // With nothing selected the commands do nothing: no dialog, no question.
    for (int id : {ID_KONTAKT_EDIT, ID_KONTAKT_COPY, ID_KONTAKT_DELETE})
        command(dialog, wxEVT_MENU, id);
    // No wxTEST_DIALOG wraps these commands, and the row count is unchanged, so the delete command
    // removed nothing.
    EXPECT_EQ(column(dialog, 0).size(), 2u);
}

// In pick mode OK is labelled "&Vybrat", the first row starts selected, and OK returns wxID_OK
// with that contact chosen.
TEST_F(KontaktyDialogTest, PickModeChoosesTheFirstRowOrTheActivatedOne) {
    {
        KontaktyDialog dialog(nullptr, true);
        auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetLabel(), "&Vybrat");
        EXPECT_EQ(dialog.selectedID(), novak);
        EXPECT_EQ(enabledTools(dialog), ALL_TOOLS);
        command(dialog, wxEVT_BUTTON, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(dialog.selectedID(), novak);
    }
    KontaktyDialog dialog(nullptr, true);
    // Activation chooses at once, without opening the contact.
    listEvent(dialog, wxEVT_LIST_ITEM_ACTIVATED, 1);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.selectedID(), obrien);
}

// Only the unlisted Skrytý is left, so the list is empty. OK still returns wxID_OK with selectedID
// -1, so the caller must check the id.
TEST_F(KontaktyDialogTest, EmptyAddressBookPicksNothing) {
    for (int id : {novak, obrien}) {
        const int adresa = model->getKontakt(id).adresaid();
        ASSERT_TRUE(model->deleteKontakt(id));
        ASSERT_TRUE(model->deleteAdresa(adresa));
    }
    KontaktyDialog dialog(nullptr, true);
    EXPECT_EQ(list(dialog)->GetItemCount(), 0);
    EXPECT_EQ(dialog.selectedID(), -1);
    EXPECT_EQ(enabledTools(dialog), ADD_ONLY);
    command(dialog, wxEVT_BUTTON, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.selectedID(), -1);
}

TEST_F(KontaktyDialogTest, AddedContactIsListedAndTheSelectionCleared) {
    KontaktyDialog dialog(nullptr, false);
    select(dialog, wxS("Novák"));
    // Novák was selected before; after the new contact is added it is listed and the selection is
    // empty.
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_KONTAKT_ADD),
                  AnswerKontakt(wxID_OK, wxS("Veselá")));
    EXPECT_EQ(column(dialog, 0),
              std::vector<wxString>({wxS("Novák"), wxS("O'Brien"), wxS("Veselá")}));
    EXPECT_EQ(dialog.selectedID(), -1);
    EXPECT_EQ(enabledTools(dialog), ADD_ONLY);

    // A name typed and then cancelled adds no row.
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_KONTAKT_ADD), AnswerKontakt(wxID_CANCEL, "Nic"));
    EXPECT_EQ(column(dialog, 0).size(), 3u);
}

// After an edit the list shows the new name and the selection is cleared. Outside pick mode,
// activating row 0 opens the contact and does not end the address book, so its return code stays
// 0.
TEST_F(KontaktyDialogTest, EditOpensTheSelectedContactFromToolAndActivation) {
    KontaktyDialog dialog(nullptr, false);
    select(dialog, wxS("O'Brien"));
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_KONTAKT_EDIT),
                  AnswerKontakt(wxID_OK, wxS("O'Brien a syn")));
    EXPECT_EQ(model->getKontakt(obrien).nazev(), wxS("O'Brien a syn"));
    EXPECT_EQ(column(dialog, 0), std::vector<wxString>({wxS("Novák"), wxS("O'Brien a syn")}));
    EXPECT_EQ(enabledTools(dialog), ADD_ONLY);

    wxTEST_DIALOG(listEvent(dialog, wxEVT_LIST_ITEM_ACTIVATED, 0),
                  AnswerKontakt(wxID_OK, wxS("Novák ml.")));
    EXPECT_EQ(model->getKontakt(novak).nazev(), wxS("Novák ml."));
    EXPECT_EQ(column(dialog, 0)[0], wxS("Novák ml."));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
}

TEST_F(KontaktyDialogTest, CopyIsKeptOnOkAndRemovedOnCancel) {
    KontaktyDialog dialog(nullptr, false);
    // These are the ids the copy's rows would receive.
    const int kontakty = model->getLastId("kontakt");
    const int adresy = model->getLastId("adresa");
    select(dialog, wxS("O'Brien"));
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_KONTAKT_COPY), AnswerKontakt(wxID_CANCEL));
    EXPECT_EQ(column(dialog, 0), std::vector<wxString>({wxS("Novák"), wxS("O'Brien")}));
    EXPECT_EQ(model->getKontaktIdByNazev(wxS("O'Brien (1)")), -1);
    // No address row exists at the id a copied address would have taken, so Cancel removed the
    // copy's address too.
    EXPECT_FALSE(model->hasAdresa(adresy));

    select(dialog, wxS("O'Brien"));
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_KONTAKT_COPY), AnswerKontakt(wxID_OK));
    EXPECT_EQ(column(dialog, 0),
              std::vector<wxString>({wxS("Novák"), wxS("O'Brien"), wxS("O'Brien (1)")}));
    const int kopie = model->getKontaktIdByNazev(wxS("O'Brien (1)"));
    EXPECT_GE(kopie, kontakty);
    // A kept copy has an id at or above the counter read before it was made, and its own address
    // row.
    EXPECT_NE(model->getKontakt(kopie).adresaid(), model->getKontakt(obrien).adresaid());
}

// Answering Cancel to the question keeps the contact. Answering OK removes the contact and its
// address and clears the selection; the unlisted Skrytý is untouched.
TEST_F(KontaktyDialogTest, DeleteAsksAndRemovesContactAndAddress) {
    const int adresa = model->getKontakt(obrien).adresaid();
    KontaktyDialog dialog(nullptr, false);
    select(dialog, wxS("O'Brien"));
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_KONTAKT_DELETE),
                  ExpectMessage(wxS("Opravdu smazat kontakt O'Brien?"), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION, wxID_CANCEL));
    EXPECT_TRUE(model->hasKontakt(obrien));
    EXPECT_EQ(column(dialog, 0).size(), 2u);

    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_KONTAKT_DELETE),
                  ExpectMessage(wxS("Opravdu smazat kontakt O'Brien?"), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK));
    EXPECT_FALSE(model->hasKontakt(obrien));
    EXPECT_FALSE(model->hasAdresa(adresa));
    EXPECT_EQ(column(dialog, 0), std::vector<wxString>({wxS("Novák")}));
    EXPECT_EQ(dialog.selectedID(), -1);
    EXPECT_TRUE(model->hasKontakt(skryty));
}

TEST_F(KontaktyDialogTest, SharedAddressStaysWhenOneOfItsContactsIsDeleted) {
    const int adresa = model->getKontakt(novak).adresaid();
    // Nováková shares Novák's address, so deleting Novák must keep that row.
    addKontakt(wxS("Nováková"), "", "", true, adresa);
    KontaktyDialog dialog(nullptr, false);
    // The sink is emptied after the dialog is built, so only messages from the delete are
    // compared.
    sink->clear();
    select(dialog, wxS("Novák"));
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_KONTAKT_DELETE),
                  ExpectMessage(wxS("Opravdu smazat kontakt Novák?"), wxS("Dotaz"), wxOK));
    EXPECT_FALSE(model->hasKontakt(novak));
    EXPECT_TRUE(model->hasAdresa(adresa));
    EXPECT_EQ(sink->messages(),
              std::vector<wxString>({wxS("Nelze smazat adresu\nprotože je použita v kontaktech")}));
    EXPECT_EQ(column(dialog, 0), std::vector<wxString>({wxS("O'Brien"), wxS("Nováková")}));
}

// A refused copy is reported without a question; a refused delete is reported after the question.
// In both cases the list and both counters stay unchanged. An unchanged adresa counter on the
// refused copy shows that no copied address is left behind.
TEST_F(KontaktyDialogTest, FailedCopyOrDeleteIsReportedAndChangesNothing) {
    struct Case {
        const char* what;
        int command;
        const char* trigger;
        wxString message;
        bool asks;
    };
    const Case cases[] = {
        {"copy refused", ID_KONTAKT_COPY,
         "CREATE TRIGGER refuse BEFORE INSERT ON kontakt BEGIN SELECT RAISE(ABORT, 'x'); END",
         wxS("Kontakt se nepodařilo zkopírovat."), false},
        {"delete refused", ID_KONTAKT_DELETE,
         "CREATE TRIGGER refuse BEFORE DELETE ON kontakt BEGIN SELECT RAISE(ABORT, 'x'); END",
         wxS("Kontakt se nepodařilo smazat."), true},
    };
    const int kontakty = model->getLastId("kontakt");
    const int adresy = model->getLastId("adresa");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(model->tryExecuteUpdate(c.trigger));
        KontaktyDialog dialog(nullptr, false);
        select(dialog, wxS("Novák"));
        const ExpectMessage error(c.message, wxS("Chyba"), wxOK | wxICON_ERROR);
        if (c.asks) {
            // wxTEST_DIALOG expects the question first and then the error box, in that order.
            wxTEST_DIALOG(command(dialog, wxEVT_MENU, c.command),
                          ExpectMessage(wxS("Opravdu smazat kontakt Novák?"), wxS("Dotaz"), wxOK),
                          error);
        } else {
            wxTEST_DIALOG(command(dialog, wxEVT_MENU, c.command), error);
        }
        EXPECT_EQ(column(dialog, 0), std::vector<wxString>({wxS("Novák"), wxS("O'Brien")}));
        EXPECT_EQ(model->getLastId("kontakt"), kontakty);
        EXPECT_EQ(model->getLastId("adresa"), adresy);
        // Dropping the trigger lets the next case create its own trigger under the same name.
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
    }
}

TEST_F(KontaktyDialogTest, InvoiceOfADeletedContactStaysWithContactZero) {
    // Each lookup column takes the smallest id of its table, so the insert needs no known ids.
    ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
        "INSERT INTO faktura(protistranaid,typid,uhradaid,menaid,predkontaceid,obdobirok,cislo) "
        "SELECT %d,(SELECT min(id) FROM fatyp),(SELECT min(id) FROM fauhrada),"
        "(SELECT min(id) FROM mena),(SELECT min(id) FROM predkontace),2026,'F1'",
        obrien)));
    KontaktyDialog dialog(nullptr, false);
    select(dialog, wxS("O'Brien"));
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_KONTAKT_DELETE),
                  ExpectMessage(wxS("Opravdu smazat kontakt O'Brien?"), wxS("Dotaz"), wxOK));
    EXPECT_FALSE(model->hasKontakt(obrien));
    // The model is closed before rawInt reads the invoice table.
    model->closeDatabase();
    // The invoice is kept, and its counterparty id is now 0.
    EXPECT_EQ(rawInt("SELECT count(*) FROM faktura WHERE cislo='F1' AND protistranaid=0"), 1);
}

// A copy's " (1)" shows in full in the name column, and the address book can be resized.
TEST_F(KontaktyDialogTest, NameColumnShowsACopysWholeName) {
    KontaktyDialog dialog(nullptr, false);
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
    const wxString nazev = wxS("Stavební společnost O'Brien a partneři (1)");
    select(dialog, wxS("O'Brien"));
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_KONTAKT_COPY), AnswerKontakt(wxID_OK, nazev));
    ASSERT_NE(list(dialog)->FindItem(-1, nazev), -1);
    // The name column is at least as wide as the full name's text, so the " (1)" suffix is shown.
    EXPECT_GE(list(dialog)->GetColumnWidth(0), list(dialog)->GetTextExtent(nazev).x);
}
