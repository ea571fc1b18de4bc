// The payment methods: the list with its cash-register flag, adding a method through its
// editor, and deleting one where the model allows it.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/FauhradyDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"

#include <wx/checkbox.h>

#include <memory>

using setup::Answer;
using setup::ListView;

namespace {

class FauhradyDialogTest : public ModelTest {
protected:
    // The new firm comes with two payment methods, ids 1 and 2, listed in that order by the tests
    // below.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
    }

    // Reads only the image index of column 1 in the given row. The tests read 0 for a method with
    // the flag set and 1 for one without, as the method added with pokladnou true shows.
    static int flagImage(wxListCtrl* list, long row) {
        wxListItem item;
        item.SetId(row);
        item.SetColumn(1);
        item.SetMask(wxLIST_MASK_IMAGE);
        list->GetItem(item);
        return item.GetImage();
    }

    static std::function<void(FauhradaDialog&)> fill(const wxString& text, bool pokladnou) {
        // The lambda keeps copies of its arguments so it can run after fill returns; ChangeValue
        // sets the text without sending a text event.
        return [text, pokladnou](FauhradaDialog& editor) {
            editor.uhradaCtrl()->ChangeValue(text);
            editor.pokladnouCtrl()->SetValue(pokladnou);
        };
    }

    // An invoice that pays by the method.
    void useMethod(int uhradaid) {
        const wxDateTime d(2, wxDateTime::Mar, 2026);
        // An invoice whose payment is the given method keeps that method from being deleted; the
        // sink is cleared afterwards so tests see only what follows.
        ASSERT_TRUE(model->addFaktura(Faktura(model->getLastId("faktura"), 0, wxS("Služby"), 100,
                                              "FV1", "1", "", "", 1, uhradaid, 1, 1, 1, 1, 2026,
                                              true, false, d, d, d, d, -1, 1.0, 0),
                                      false));
        sink->clear();
    }
};

} // namespace

TEST_F(FauhradyDialogTest, ListsTheSeededMethodsWithTheFirstSelected) {
    FauhradyDialog dialog(nullptr);
    const ListView view(dialog, ID_FAUHRADY_LIST);
    EXPECT_EQ(dialog.GetTitle(), wxS("Úhrady"));
    EXPECT_EQ(view.headers(), (std::vector<wxString>{"Popis", "Pokladnou"}));
    EXPECT_EQ(view.column(0), (std::vector<wxString>{wxS("Hotově"), wxS("Převodem")}));
    EXPECT_EQ(flagImage(view.list(), 0), 0);
    EXPECT_EQ(flagImage(view.list(), 1), 1);
    EXPECT_EQ(dialog.selectedID(), 1);
    EXPECT_EQ(view.enabledTools({ID_FAUHRADA_ADD, ID_FAUHRADA_DELETE}),
              (std::vector<int>{ID_FAUHRADA_ADD, ID_FAUHRADA_DELETE}));

    // Activating a row only selects it.
    view.event(wxEVT_LIST_ITEM_ACTIVATED, 1);
    EXPECT_EQ(dialog.selectedID(), 2);
    // The return code stays 0, so activating a row does not close the dialog.
    EXPECT_EQ(dialog.GetReturnCode(), 0);

    // Without a selection only adding is offered.
    view.event(wxEVT_LIST_ITEM_DESELECTED, 1);
    EXPECT_EQ(dialog.selectedID(), -1);
    EXPECT_EQ(view.enabledTools({ID_FAUHRADA_ADD, ID_FAUHRADA_DELETE}),
              (std::vector<int>{ID_FAUHRADA_ADD}));
    // createContextMenu hands its menu to the caller, so unique_ptr frees it, and reset frees the
    // first menu before taking the second. With a row selected the menu adds a separator and the
    // delete entry.
    std::unique_ptr<wxMenu> menu(dialog.createContextMenu());
    EXPECT_EQ(setup::menuLabels(*menu), (std::vector<wxString>{wxS("Přidat úhradu")}));
    view.select(wxS("Převodem"));
    menu.reset(dialog.createContextMenu());
    EXPECT_EQ(setup::menuLabels(*menu),
              (std::vector<wxString>{wxS("Přidat úhradu"), "-", wxS("Smazat úhradu")}));
}

TEST_F(FauhradyDialogTest, AddedMethodsAreListedAsTyped) {
    FauhradyDialog dialog(nullptr);
    const ListView view(dialog, ID_FAUHRADY_LIST);
    // Letter case and blanks make a different method; an apostrophe is a letter like others.
    wxTEST_DIALOG(setup::command(dialog, wxEVT_MENU, ID_FAUHRADA_ADD),
                  Answer<FauhradaDialog>(wxID_OK, fill(wxS(" hotově d'Or "), true)));
    wxTEST_DIALOG(setup::command(dialog, wxEVT_MENU, ID_FAUHRADA_ADD),
                  Answer<FauhradaDialog>(wxID_OK, fill(wxS("Kartou"), false)));
    // Rows are listed in the order added, not sorted: the name with a leading blank comes after
    // the seeded two.
    EXPECT_EQ(view.column(0), (std::vector<wxString>{wxS("Hotově"), wxS("Převodem"),
                                                     wxS(" hotově d'Or "), wxS("Kartou")}));
    EXPECT_EQ(flagImage(view.list(), 2), 0);
    EXPECT_EQ(flagImage(view.list(), 3), 1);
    // The list is reloaded with its first row selected.
    EXPECT_EQ(dialog.selectedID(), 1);
    EXPECT_EQ(model->getLastFaUhrada().uhrada(), wxS("Kartou"));
    // The stored text keeps its leading and trailing blanks, since it is found by exactly the
    // typed text.
    EXPECT_TRUE(model->faUhradaPokladnou(model->getFaUhradaByPopis(wxS(" hotově d'Or "))));

    // Cancel stores nothing.
    wxTEST_DIALOG(setup::command(dialog, wxEVT_MENU, ID_FAUHRADA_ADD),
                  Answer<FauhradaDialog>(wxID_CANCEL, fill(wxS("Šekem"), false)));
    EXPECT_EQ(view.list()->GetItemCount(), 4);
    EXPECT_FALSE(model->hasFaUhrada(wxS("Šekem")));
}

TEST_F(FauhradyDialogTest, EditorRefusesAnEmptyOrExistingText) {
    struct Case {
        wxString typed;
        ExpectMessage message;
    };
    // Each case uses a fresh editor. The empty text and the duplicate get different icons; in both
    // the editor stays open with return code 0 and only the seeded two methods remain.
    const Case cases[] = {
        {"", ExpectMessage(wxS("Popis nemůže být prázdný"), wxS("Informace"),
                           wxOK | wxICON_EXCLAMATION)},
        {wxS("Převodem"), ExpectMessage(wxS("Úhrada 'Převodem' už existuje\nZvolte jinou"),
                                        wxS("Informace"), wxOK | wxICON_INFORMATION)},
    };
    for (const Case& c : cases) {
        FauhradaDialog editor(nullptr);
        EXPECT_EQ(editor.GetTitle(), wxS("Zadejte úhradu"));
        EXPECT_FALSE(editor.pokladnouCtrl()->GetValue());
        editor.uhradaCtrl()->ChangeValue(c.typed);
        wxTEST_DIALOG(setup::press(editor, wxID_OK), c.message);
        EXPECT_EQ(editor.GetReturnCode(), 0);
        EXPECT_EQ(model->fauhrady().GetCount(), 2u);
    }
}

TEST_F(FauhradyDialogTest, EditorThatCannotStoreSaysSoAndStaysOpen) {
    // A trigger aborting every insert into the table makes the store fail; the editor reports it
    // as an error and stays open.
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TRIGGER refuse BEFORE INSERT ON fauhrada "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    FauhradaDialog editor(nullptr);
    editor.uhradaCtrl()->ChangeValue(wxS("Kartou"));
    wxTEST_DIALOG(setup::press(editor, wxID_OK), ExpectMessage(wxS("Úhradu se nepodařilo uložit."),
                                                               wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(editor.GetReturnCode(), 0);
    EXPECT_FALSE(model->hasFaUhrada(wxS("Kartou")));
}

TEST_F(FauhradyDialogTest, DeleteAsksAndIsRefusedForAMethodInUseAndTheLastOne) {
    // Method 1 is now used by an invoice and method 2 is not.
    useMethod(1);
    FauhradyDialog dialog(nullptr);
    const ListView view(dialog, ID_FAUHRADY_LIST);
    // Builds the expected confirmation together with the answer the test gives to it.
    const auto question = [](const wxString& text, int answer) {
        return ExpectMessage(text, wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION, answer);
    };

    view.select(wxS("Převodem"));
    wxTEST_DIALOG(setup::command(dialog, wxEVT_MENU, ID_FAUHRADA_DELETE),
                  question(wxS("Opravdu smazat úhradu Převodem?"), wxID_CANCEL));
    EXPECT_TRUE(model->hasFaUhrada(2));

    wxTEST_DIALOG(setup::command(dialog, wxEVT_MENU, ID_FAUHRADA_DELETE),
                  question(wxS("Opravdu smazat úhradu Převodem?"), wxID_OK));
    EXPECT_FALSE(model->hasFaUhrada(2));
    EXPECT_EQ(view.column(0), (std::vector<wxString>{wxS("Hotově")}));
    // Deleting an unused method reports nothing through the sink.
    EXPECT_EQ(sink->messages(), std::vector<wxString>());

    // In use by the invoice.
    wxTEST_DIALOG(setup::command(dialog, wxEVT_MENU, ID_FAUHRADA_DELETE),
                  question(wxS("Opravdu smazat úhradu Hotově?"), wxID_OK));
    // A method in use is refused after the question is confirmed, and the refusal goes to the sink
    // rather than to a message box.
    EXPECT_TRUE(model->hasFaUhrada(1));
    EXPECT_EQ(sink->messages(),
              (std::vector<wxString>{
                  wxS("Nelze smazat úhradu\nHotově\nprotože je použita v dokladech")}));
    EXPECT_EQ(view.column(0), (std::vector<wxString>{wxS("Hotově")}));

    // The last one, once no document uses it.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM faktura"));
    sink->clear();
    wxTEST_DIALOG(setup::command(dialog, wxEVT_MENU, ID_FAUHRADA_DELETE),
                  question(wxS("Opravdu smazat úhradu Hotově?"), wxID_OK));
    EXPECT_TRUE(model->hasFaUhrada(1));
    EXPECT_EQ(sink->messages(),
              (std::vector<wxString>{
                  wxS("Nelze smazat poslední úhradu,\nv programu musí alespoň jedna existovat")}));

    // Nothing selected: nothing to delete and no question.
    view.event(wxEVT_LIST_ITEM_DESELECTED, 0);
    // Called outside wxTEST_DIALOG, since with no selection no question is expected.
    setup::command(dialog, wxEVT_MENU, ID_FAUHRADA_DELETE);
    EXPECT_TRUE(model->hasFaUhrada(1));
}
