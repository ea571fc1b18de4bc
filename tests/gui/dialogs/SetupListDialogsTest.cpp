// The lists of pre-postings, bank accounts and cash registers on a real firm file: what
// they show, how the selection drives tools and menu, picking, and what adding, editing,
// copying and deleting through them leave in the file.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/BankaDialog.h"
#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/PokladnaDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/PredkontaceDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/pages/BankaPage.h"
#include "gui/pages/PokladnaPage.h"

#include <memory>

using namespace setup;

namespace {

// The three lists differ in their records; what they share is tested on each.
struct ListKind {
    // The name used in SCOPED_TRACE, so a failure says which of the three lists it came from.
    const char* what;
    int listId;
    // Add is always first, and the tests rely on that through tools.front(). The rest need a
    // selected row.
    std::vector<int> tools;
    // The three dialogs are made through their common base, so one loop can drive them in pick
    // mode (true) or manage mode (false).
    std::function<std::unique_ptr<kwRecordListDialog>(bool pick)> open;
    // The ids of the records in table order.
    std::function<std::vector<long>(DbModel*)> ids;
};

// The ids in the model's query order, which is the order of the list rows. Row i's selectedID is
// compared with element i.
std::vector<long> predkontaceIds(DbModel* m) {
    std::vector<long> ids;
    const kwPredkontaceArray rows = m->predkontace();
    for (size_t i = 0; i < rows.GetCount(); ++i)
        ids.push_back(rows[i].id());
    return ids;
}

std::vector<long> bankaIds(DbModel* m) {
    std::vector<long> ids;
    const kwBankaArray rows = m->banky();
    for (size_t i = 0; i < rows.GetCount(); ++i)
        ids.push_back(rows[i].id());
    return ids;
}

std::vector<long> pokladnaIds(DbModel* m) {
    std::vector<long> ids;
    const kwPokladnaArray rows = m->pokladny();
    for (size_t i = 0; i < rows.GetCount(); ++i)
        ids.push_back(rows[i].id());
    return ids;
}

// The order matters: the cases of later tests use LISTS[0] to LISTS[2], and the menus vector goes
// by the same index.
const ListKind LISTS[] = {
    {"pre-postings",
     ID_PREDKONTACE_LIST,
     {ID_PREDKONTACE_ADD, ID_PREDKONTACE_EDIT, ID_PREDKONTACE_COPY, ID_PREDKONTACE_DELETE},
     [](bool pick) {
         // vsechny lists every pre-posting, so its rows match model->predkontace() and
         // predkontaceIds.
         return std::make_unique<PredkontacesDialog>(nullptr, pick, PredkontacesDialog::vsechny);
     },
     predkontaceIds},
    {"bank accounts",
     ID_BANKY_LIST,
     {ID_BANKA_ADD, ID_BANKA_EDIT, ID_BANKA_DELETE},
     [](bool pick) { return std::make_unique<BankyDialog>(nullptr, pick); },
     bankaIds},
    {"cash registers",
     ID_POKLADNY_LIST,
     {ID_POKLADNA_ADD, ID_POKLADNA_EDIT, ID_POKLADNA_DELETE},
     [](bool pick) { return std::make_unique<PokladnyDialog>(nullptr, pick); },
     pokladnaIds},
};

// It is filled with the pre-posting's abbreviation and then its description, for example "O'D" and
// its text.
const wxString ASK_PREDKONTACE = wxS("Opravdu smazat předkontaci %s\n%s?");

class SetupListDialogsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm();
    }

    int predkontace(const wxString& zkratka) { return model->getPredkontaceIdByZkratka(zkratka); }

    // The id getLastId gives is used as the new record's id and returned, so a test can find the
    // record again.
    int addBanka(const wxString& zkratka, const wxString& popis, int menaid) {
        const int id = model->getLastId("banka");
        EXPECT_TRUE(model->addBanka(Banka(id, zkratka, popis, "", "", "", "", menaid)));
        return id;
    }
    int addPokladna(const wxString& zkratka, const wxString& popis, int menaid) {
        const int id = model->getLastId("pokladna");
        EXPECT_TRUE(model->addPokladna(Pokladna(id, zkratka, popis, menaid)));
        return id;
    }
    // A journal entry of the register or the account; castkacizi in its currency.
    void addDenik(const char* predkontaceZkratka, double castka, double castkacizi, int menaid,
                  int pokladnaid, int bankaid) {
        // The date and document fields are fixed because only the amounts, the currency, the
        // template and the register or account matter to these tests.
        const int id = model->getLastId("denik");
        EXPECT_TRUE(
            model->addDenik(Denik(id, wxDateTime(1, wxDateTime::Mar, 2026), "D1", "Pohyb", castka,
                                  castkacizi, 25.0, "", menaid, predkontace(predkontaceZkratka),
                                  pokladnaid, bankaid, bankaid == -1 ? -1 : 1, 0, 2026, 0)));
    }
    // The picture of a row's "Daňový" cell.
    static int image(wxListCtrl* list, long row) {
        // Column 3 holds no text; its image shows the tax flag, 0 for a tax template and 1
        // otherwise.
        wxListItem item;
        item.SetId(row);
        item.SetColumn(3);
        item.SetMask(wxLIST_MASK_IMAGE);
        EXPECT_TRUE(list->GetItem(item));
        return item.GetImage();
    }
};

} // namespace

TEST_F(SetupListDialogsTest, PredkontaceListShowsTheTemplatesOfItsType) {
    // A receipt template whose abbreviation and description contain apostrophes shows whether they
    // reach the list unchanged.
    ASSERT_TRUE(model->addPredkontace(
        Predkontace(model->getLastId("predkontace"), "O'P", wxS("Nedaňový 'příjem'"), true, 24)));
    struct Case {
        PredkontacesDialog::PType type;
        kwPredkontaceArray rows;
    };
    // The model's rows for each type are read before the dialogs open and serve as the expected
    // list, in the same order.
    const Case cases[] = {
        {PredkontacesDialog::vsechny, model->predkontace()},
        {PredkontacesDialog::prijmy, model->predkontacePrijem()},
        {PredkontacesDialog::vydaje, model->predkontaceVydaj()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PredkontacesDialog dialog(nullptr, false, c.type);
        const ListView view(dialog, ID_PREDKONTACE_LIST);
        EXPECT_EQ(dialog.GetTitle(), wxS("Předkontace"));
        EXPECT_EQ(view.headers(),
                  std::vector<wxString>({"Zkratka", "Popis", "Typ", wxS("Daňový")}));
        ASSERT_EQ(view.list()->GetItemCount(), static_cast<int>(c.rows.GetCount()));
        for (size_t i = 0; i < c.rows.GetCount(); ++i) {
            const Predkontace& p = c.rows[i];
            EXPECT_EQ(view.row(static_cast<long>(i)),
                      std::vector<wxString>(
                          {p.zkratka(), p.popis(), p.prijem() ? wxS("Příjem") : wxS("Výdaj"), ""}));
            EXPECT_EQ(image(view.list(), static_cast<long>(i)),
                      model->isPredkontaceDanova(p.id()) ? 0 : 1)
                << p.zkratka();
        }
        // A list opened to manage records starts with nothing selected.
        EXPECT_EQ(dialog.selectedID(), -1);
    }
    PredkontacesDialog dialog(nullptr, false, PredkontacesDialog::vsechny);
    const ListView view(dialog, ID_PREDKONTACE_LIST);
    EXPECT_EQ(view.row(view.list()->FindItem(-1, "O'P")),
              std::vector<wxString>({"O'P", wxS("Nedaňový 'příjem'"), wxS("Příjem"), ""}));
    EXPECT_EQ(image(view.list(), view.list()->FindItem(-1, "V004")), 0);
    EXPECT_EQ(image(view.list(), view.list()->FindItem(-1, "P101")), 1);
}

TEST_F(SetupListDialogsTest, AccountsAndRegistersShowTheirBalanceInTheirOwnCurrency) {
    // The account and register use currency 2, so their balances are shown from castkacizi, not
    // castka.
    const int eurUcet = addBanka("EU'R", wxS("Eurový účet"), 2);
    const int eurKasa = addPokladna("EUK", wxS("Eurová pokladna"), 2);
    addDenik("P001", 2500.0, 100.0, 2, -1, eurUcet);
    addDenik("V001", 750.0, 30.0, 2, -1, eurUcet);
    addDenik("P002", 1234.5, 0.0, 1, 1, -1);
    addDenik("V002", 12.0, 0.5, 2, eurKasa, -1);
    {
        BankyDialog dialog(nullptr, false);
        const ListView view(dialog, ID_BANKY_LIST);
        EXPECT_EQ(dialog.GetTitle(), wxS("Bankovní účty"));
        EXPECT_EQ(view.headers(),
                  std::vector<wxString>({"Zkratka", "Popis", wxS("Zůstatek"), wxS("Měna")}));
        wxListItem column;
        column.SetMask(wxLIST_MASK_FORMAT);
        view.list()->GetColumn(2, column);
        EXPECT_EQ(column.GetAlign(), wxLIST_FORMAT_RIGHT);
        // BU1 has no entries, hence 0,00. EU'R gets receipt P001 of 100 and expense V001 of 30, so
        // 100 - 30 = 70,00; the 2500 and 750 do not count.
        EXPECT_EQ(view.row(0),
                  std::vector<wxString>({"BU1", wxS("Výchozí bankovní účet"), "0,00", wxS("Kč")}));
        EXPECT_EQ(view.row(1), std::vector<wxString>({"EU'R", wxS("Eurový účet"), "70,00", "EUR"}));
    }
    PokladnyDialog dialog(nullptr, false);
    const ListView view(dialog, ID_POKLADNY_LIST);
    EXPECT_EQ(dialog.GetTitle(), "Pokladny");
    EXPECT_EQ(view.headers(),
              std::vector<wxString>({"Zkratka", "Popis", wxS("Zůstatek"), wxS("Měna")}));
    // POK1, register 1 in currency 1, gets only the receipt of 1234.5. EUK gets only an expense of
    // 0.5 in its own currency, so it shows -0,50.
    EXPECT_EQ(view.row(0), std::vector<wxString>(
                               {"POK1", wxS("Výchozí pokladna"), grouped("1_234,50"), wxS("Kč")}));
    EXPECT_EQ(view.row(1), std::vector<wxString>({"EUK", wxS("Eurová pokladna"), "-0,50", "EUR"}));
}

TEST_F(SetupListDialogsTest, SelectionDrivesToolsAndContextMenu) {
    // A second account and register make sure that row 1, which the loop selects, exists in every
    // list.
    addBanka("B2", wxS("Druhý"), 1);
    addPokladna("K2", wxS("Druhá"), 1);
    const std::vector<std::vector<wxString>> menus = {
        {wxS("Přidat předkontaci"), "-", wxS("Upravit předkontaci"), wxS("Kopírovat předkontaci"),
         wxS("Smazat předkontaci")},
        {wxS("Přidat bankovní účet"), "-", wxS("Upravit bankovní účet"),
         wxS("Smazat bankovní účet")},
        {wxS("Přidat pokladnu"), "-", wxS("Upravit pokladnu"), wxS("Smazat pokladnu")},
    };
    for (size_t k = 0; k < std::size(LISTS); ++k) {
        const ListKind& kind = LISTS[k];
        SCOPED_TRACE(kind.what);
        auto dialog = kind.open(false);
        const ListView view(*dialog, kind.listId);
        const std::vector<int> addOnly = {kind.tools.front()};
        // With no selection only Add is enabled.
        EXPECT_EQ(view.enabledTools(kind.tools), addOnly);
        for (size_t t = 0; t < kind.tools.size(); ++t)
            EXPECT_EQ(view.toolBar()->GetToolShortHelp(kind.tools[t]), menus[k][t ? t + 1 : 0]);
        // createContextMenu hands over a new menu, which the unique_ptr deletes.
        std::unique_ptr<wxMenu> menu(dialog->createContextMenu());
        // With no selection the menu offers only the Add entry.
        EXPECT_EQ(menuLabels(*menu), std::vector<wxString>({menus[k].front()}));

        view.event(wxEVT_LIST_ITEM_SELECTED, 1);
        // Selecting row 1 makes selectedID the id of the record in row 1.
        EXPECT_EQ(dialog->selectedID(), kind.ids(model.get())[1]);
        EXPECT_EQ(view.enabledTools(kind.tools), kind.tools);
        menu.reset(dialog->createContextMenu());
        EXPECT_EQ(menuLabels(*menu), menus[k]);
        // The entries reach the same handlers as the tools.
        for (size_t t = 0; t < kind.tools.size(); ++t)
            EXPECT_NE(menu->FindItem(kind.tools[t]), nullptr);

        view.event(wxEVT_LIST_ITEM_DESELECTED, 1);
        EXPECT_EQ(dialog->selectedID(), -1);
        EXPECT_EQ(view.enabledTools(kind.tools), addOnly);

        // With nothing selected the commands need no answer: no editor, no question.
        const int rows = view.list()->GetItemCount();
        // No wxTEST_DIALOG wraps these commands, so an editor or a question opened without a
        // selection would fail the test. Rows and stored records must stay as they were.
        for (size_t t = 1; t < kind.tools.size(); ++t)
            command(*dialog, wxEVT_MENU, kind.tools[t]);
        EXPECT_EQ(view.list()->GetItemCount(), rows);
        EXPECT_EQ(kind.ids(model.get()).size(), static_cast<size_t>(rows));

        press(*dialog, wxID_CANCEL);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    }
}

TEST_F(SetupListDialogsTest, PickModeChoosesTheFirstRowOrTheActivatedOne) {
    addBanka("B2", wxS("Druhý"), 1);
    addPokladna("K2", wxS("Druhá"), 1);
    for (const ListKind& kind : LISTS) {
        SCOPED_TRACE(kind.what);
        const std::vector<long> ids = kind.ids(model.get());
        {
            // A picker opens with the first row chosen and every tool enabled, and labels its OK
            // button Vybrat.
            auto dialog = kind.open(true);
            auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK));
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->GetLabel(), "&Vybrat");
            EXPECT_EQ(dialog->selectedID(), ids[0]);
            EXPECT_EQ(ListView(*dialog, kind.listId).enabledTools(kind.tools), kind.tools);
            press(*dialog, wxID_OK);
            EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
            EXPECT_EQ(dialog->selectedID(), ids[0]);
        }
        {
            // Activation chooses at once, without opening the editor.
            auto dialog = kind.open(true);
            // In pick mode, activating row 1 ends the dialog with OK and that row's id.
            ListView(*dialog, kind.listId).event(wxEVT_LIST_ITEM_ACTIVATED, 1);
            EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
            EXPECT_EQ(dialog->selectedID(), ids[1]);
        }
        // The manager's OK reads as the toolkit has it and selects nothing.
        auto dialog = kind.open(false);
        auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK));
        ASSERT_NE(ok, nullptr);
        EXPECT_NE(ok->GetLabel(), "&Vybrat");
        press(*dialog, wxID_OK);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        // In manage mode, OK ends the dialog without choosing any record.
        EXPECT_EQ(dialog->selectedID(), -1);
    }
}

TEST_F(SetupListDialogsTest, PickerOfAnEmptyListReturnsNoRecord) {
    // With every register deleted, the picker has no first row to choose. OK still returns
    // wxID_OK, with -1 as the id.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM pokladna"));
    PokladnyDialog dialog(nullptr, true);
    const ListView view(dialog, ID_POKLADNY_LIST);
    EXPECT_EQ(view.list()->GetItemCount(), 0);
    EXPECT_EQ(view.enabledTools({ID_POKLADNA_ADD, ID_POKLADNA_EDIT, ID_POKLADNA_DELETE}),
              std::vector<int>({ID_POKLADNA_ADD}));
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.selectedID(), -1);
}

TEST_F(SetupListDialogsTest, AddedRecordIsListedAndAPickerChoosesTheFirstRowAgain) {
    {
        BankyDialog dialog(nullptr, true);
        const ListView view(dialog, ID_BANKY_LIST);
        // Row 0 is selected before adding, so the check below shows what the refill chose and not
        // the earlier choice.
        view.event(wxEVT_LIST_ITEM_SELECTED, 0);
        wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_BANKA_ADD),
                      Answer<BankaDialog>(wxID_OK, [](BankaDialog& editor) {
                          type(editor, {{"zkratka", "O'B"}, {"popis", wxS("Nový účet")}});
                      }));
        EXPECT_EQ(view.column(0), std::vector<wxString>({"BU1", "O'B"}));
        // After the refill, the picker chooses the first row again; BU1 has id 1.
        EXPECT_EQ(dialog.selectedID(), 1);
    }
    {
        PokladnyDialog dialog(nullptr, false);
        const ListView view(dialog, ID_POKLADNY_LIST);
        view.select("POK1");
        wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_POKLADNA_ADD),
                      Answer<PokladnaDialog>(wxID_OK, [](PokladnaDialog& editor) {
                          type(editor, {{"zkratka", "K'2"}});
                      }));
        EXPECT_EQ(view.column(0), std::vector<wxString>({"POK1", "K'2"}));
        // In manage mode the refill after adding leaves nothing selected.
        EXPECT_EQ(dialog.selectedID(), -1);
        // A cancelled editor leaves the list as it was.
        wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_POKLADNA_ADD),
                      Answer<PokladnaDialog>(wxID_CANCEL));
        // The cancelled editor adds no row: the list still has POK1 and K'2.
        EXPECT_EQ(view.column(0).size(), 2u);
    }
    // A template added as an expense to the receipts' list is stored but not listed.
    PredkontacesDialog dialog(nullptr, false, PredkontacesDialog::prijmy);
    const ListView view(dialog, ID_PREDKONTACE_LIST);
    const int rows = view.list()->GetItemCount();
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_PREDKONTACE_ADD),
                  Answer<PredkontaceDialog>(wxID_OK, [](PredkontaceDialog& editor) {
                      type(editor, {{"zkratka", "V'X"}});
                      auto* box =
                          dynamic_cast<wxCheckBox*>(editor.FindWindow(ID_PREDKONTACE_PRIJEM));
                      box->SetValue(false);
                      // SetValue on a check box sends no event, so the editor's handler is run
                      // through command().
                      command(editor, wxEVT_CHECKBOX, ID_PREDKONTACE_PRIJEM);
                  }));
    EXPECT_TRUE(model->hasPredkontace(wxString("V'X")));
    EXPECT_EQ(view.list()->GetItemCount(), rows);
    EXPECT_EQ(view.list()->FindItem(-1, "V'X"), -1);
}

TEST_F(SetupListDialogsTest, EditOpensTheSelectedRecordFromToolAndActivation) {
    const int banka = addBanka("B'2", wxS("Druhý"), 2);
    {
        BankyDialog dialog(nullptr, false);
        const ListView view(dialog, ID_BANKY_LIST);
        view.select("B'2");
        // The editor opens on the selected account, B'2. Its renamed abbreviation is stored, and
        // the list is refilled with no selection.
        wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_BANKA_EDIT),
                      Answer<BankaDialog>(wxID_OK, [](BankaDialog& editor) {
                          EXPECT_EQ(editor.GetTitle(), wxS("Bankovní účet"));
                          EXPECT_EQ(text(editor, "zkratka")->GetValue(), "B'2");
                          type(editor, {{"zkratka", "B'3"}});
                      }));
        EXPECT_EQ(model->getBanka(banka).zkratka(), "B'3");
        EXPECT_EQ(view.column(0), std::vector<wxString>({"BU1", "B'3"}));
        EXPECT_EQ(dialog.selectedID(), -1);
    }
    {
        PokladnyDialog dialog(nullptr, false);
        // Activating row 0 opens POK1, register id 1, in the editor. The list dialog itself stays
        // open with return code 0.
        wxTEST_DIALOG(ListView(dialog, ID_POKLADNY_LIST).event(wxEVT_LIST_ITEM_ACTIVATED, 0),
                      Answer<PokladnaDialog>(wxID_OK, [](PokladnaDialog& editor) {
                          type(editor, {{"popis", wxS("Hlavní pokladna")}});
                      }));
        EXPECT_EQ(model->getPokladna(1).popis(), wxS("Hlavní pokladna"));
        EXPECT_EQ(ListView(dialog, ID_POKLADNY_LIST).row(0)[1], wxS("Hlavní pokladna"));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
    }
    PredkontacesDialog dialog(nullptr, false, PredkontacesDialog::vsechny);
    const ListView view(dialog, ID_PREDKONTACE_LIST);
    const long row = view.select("V004");
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_PREDKONTACE_EDIT),
                  Answer<PredkontaceDialog>(wxID_OK, [](PredkontaceDialog& editor) {
                      EXPECT_EQ(editor.GetTitle(), wxS("Předkontace"));
                      type(editor, {{"popis", wxS("Mzdy 'hrubé'")}});
                  }));
    EXPECT_EQ(view.row(row)[1], wxS("Mzdy 'hrubé'"));
    // An editor refused and given up stores nothing and leaves the list alone.
    view.select("V004");
    // The editor refuses P001 because another template already uses it. Answer then gives up with
    // Cancel, so the row keeps V004 and the description from the first edit.
    wxTEST_DIALOG(view.event(wxEVT_LIST_ITEM_ACTIVATED, row),
                  Answer<PredkontaceDialog>(wxID_OK,
                                            [](PredkontaceDialog& editor) {
                                                type(editor, {{"zkratka", "P001"}});
                                            }),
                  ExpectMessage(wxS("Zkratka 'P001' už existuje\nZvolte jinou"), wxS("Informace"),
                                wxOK | wxICON_INFORMATION));
    EXPECT_EQ(view.row(row)[0], "V004");
    EXPECT_EQ(model->getPredkontace(predkontace("V004")).popis(), wxS("Mzdy 'hrubé'"));
}

TEST_F(SetupListDialogsTest, CopyIsKeptByOkAndGoneAfterCancel) {
    ASSERT_TRUE(model->addPredkontace(
        Predkontace(model->getLastId("predkontace"), "O'V", wxS("Výdaj 'x'"), false, 21)));
    PredkontacesDialog dialog(nullptr, false, PredkontacesDialog::vsechny);
    const ListView view(dialog, ID_PREDKONTACE_LIST);
    const std::vector<wxString> before = view.column(0);
    // This is the id a copy would get, so the cancelled copy can be shown gone by id as well as by
    // abbreviation.
    const int next = model->getLastId("predkontace");

    view.select("O'V");
    // The editor opens on a copy already in the file. Its abbreviation is the original's with 1
    // appended, here O'V1.
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_PREDKONTACE_COPY),
                  Answer<PredkontaceDialog>(wxID_CANCEL, [](PredkontaceDialog& editor) {
                      EXPECT_EQ(text(editor, "zkratka")->GetValue(), "O'V1");
                  }));
    // Cancel removes the copy, so neither its abbreviation nor its id remains and the list is
    // unchanged.
    EXPECT_EQ(view.column(0), before);
    EXPECT_FALSE(model->hasPredkontace(wxString("O'V1")));
    EXPECT_FALSE(model->hasPredkontace(next));

    view.select("O'V");
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_PREDKONTACE_COPY),
                  Answer<PredkontaceDialog>(wxID_OK, [](PredkontaceDialog& editor) {
                      type(editor, {{"popis", wxS("Kopie 'x'")}});
                  }));
    std::vector<wxString> after = before;
    after.push_back("O'V1");
    EXPECT_EQ(view.column(0), after);
    const Predkontace kopie = model->getPredkontace(wxString("O'V1"));
    // OK keeps the copy with the new description. The income flag false and the column 21 come
    // from the original O'V.
    EXPECT_EQ(kopie.popis(), wxS("Kopie 'x'"));
    EXPECT_FALSE(kopie.prijem());
    EXPECT_EQ(kopie.deniksloupecid(), 21);
}

TEST_F(SetupListDialogsTest, FailedCopyIsReportedAndOpensNoEditor) {
    // The trigger aborts every insert into predkontace, so the copy cannot be made. Only the error
    // box is expected: no editor opens.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE INSERT ON predkontace BEGIN SELECT RAISE(ABORT, 'x'); END"));
    PredkontacesDialog dialog(nullptr, false, PredkontacesDialog::vsechny);
    const ListView view(dialog, ID_PREDKONTACE_LIST);
    const std::vector<wxString> before = view.column(0);
    view.select("V004");
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_PREDKONTACE_COPY),
                  ExpectMessage(wxS("Předkontaci se nepodařilo zkopírovat."), wxS("Chyba"),
                                wxOK | wxICON_ERROR));
    EXPECT_EQ(view.column(0), before);
}

// A cancelled copy the file will not let go is named to the user and listed, as the file
// holds it.
TEST_F(SetupListDialogsTest, CancelledCopyThatCannotGoIsToldAndListed) {
    // The trigger aborts every delete from predkontace, so the copy made on opening cannot be
    // removed when the editor is cancelled.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE DELETE ON predkontace BEGIN SELECT RAISE(ABORT, 'x'); END"));
    PredkontacesDialog dialog(nullptr, false, PredkontacesDialog::vsechny);
    const ListView view(dialog, ID_PREDKONTACE_LIST);
    std::vector<wxString> after = view.column(0);
    after.push_back("V0041");
    view.select("V004");
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_PREDKONTACE_COPY),
                  Answer<PredkontaceDialog>(wxID_CANCEL),
                  ExpectMessage(wxS("Kopii předkontace V0041 se nepodařilo smazat."), wxS("Chyba"),
                                wxOK | wxICON_ERROR));
    // The copy V0041 stays in the file, and the refilled list shows it last.
    EXPECT_TRUE(model->hasPredkontace(wxString("V0041")));
    EXPECT_EQ(view.column(0), after);
}

TEST_F(SetupListDialogsTest, DeleteAsksFirstAndRemovesTheRecord) {
    const int predkontaceId = model->getLastId("predkontace");
    ASSERT_TRUE(
        model->addPredkontace(Predkontace(predkontaceId, "O'D", wxS("Dar 'obci'"), false, 30)));
    const int bankaId = addBanka("B'2", wxS("Účet 'druhý'"), 1);
    const int pokladnaId = addPokladna("K'2", wxS("Pokladna 'druhá'"), 1);
    struct Case {
        const ListKind& kind;
        wxString zkratka;
        wxString question;
        std::function<bool()> exists;
    };
    const Case cases[] = {
        {LISTS[0], "O'D", wxString::Format(ASK_PREDKONTACE, "O'D", wxS("Dar 'obci'")),
         [&] { return model->hasPredkontace(predkontaceId); }},
        {LISTS[1], "B'2", wxS("Opravdu smazat bankovní účet Účet 'druhý'?"),
         [&] { return model->hasBanka(bankaId); }},
        {LISTS[2], "K'2", wxS("Opravdu smazat pokladnu Pokladna 'druhá'?"),
         [&] { return model->hasPokladna(pokladnaId); }},
    };
    // The delete tools are listed in the same order as cases.
    const int deleteTool[] = {ID_PREDKONTACE_DELETE, ID_BANKA_DELETE, ID_POKLADNA_DELETE};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.kind.what);
        auto dialog = c.kind.open(false);
        const ListView view(*dialog, c.kind.listId);
        const int rows = view.list()->GetItemCount();
        view.select(c.zkratka);
        // The first question is answered Cancel, so the record and the row count must stay.
        wxTEST_DIALOG(command(*dialog, wxEVT_MENU, deleteTool[k]),
                      ExpectMessage(c.question, wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION,
                                    wxID_CANCEL));
        EXPECT_TRUE(c.exists());
        EXPECT_EQ(view.list()->GetItemCount(), rows);

        // The same question answered OK deletes the record and its row, and clears the selection.
        wxTEST_DIALOG(
            command(*dialog, wxEVT_MENU, deleteTool[k]),
            ExpectMessage(c.question, wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK));
        EXPECT_FALSE(c.exists());
        EXPECT_EQ(view.list()->GetItemCount(), rows - 1);
        EXPECT_EQ(view.list()->FindItem(-1, c.zkratka), -1);
        EXPECT_EQ(dialog->selectedID(), -1);
        // The sink holds what the model tells the main window. Empty means the delete ran without
        // a complaint.
        EXPECT_EQ(sink->messages(), std::vector<wxString>());
    }
}

TEST_F(SetupListDialogsTest, RefusedDeleteLeavesTheRowAndTheModelTellsWhy) {
    const int banka = addBanka("B2", wxS("Účet 'v dokladech'"), 1);
    const int pokladna = addPokladna("K2", wxS("Pokladna 'v dokladech'"), 1);
    // The account entry uses template V004 and the register entry uses P001, so V004, B2 and K2
    // are all in use.
    addDenik("V004", 100.0, 0.0, 1, -1, banka);
    addDenik("P001", 100.0, 0.0, 1, pokladna, -1);
    struct Case {
        const char* what;
        const ListKind& kind;
        int tool;
        wxString zkratka;
        wxString question;
        // What the model tells the main window, which shows it; empty for a silent refusal.
        wxString message;
    };
    const Case cases[] = {
        {"pre-posting in use", LISTS[0], ID_PREDKONTACE_DELETE, "V004",
         wxString::Format(ASK_PREDKONTACE, "V004", "Mzdy"),
         wxS("Nelze smazat předkontaci\nV004\nMzdy\nprotože je použita v dokladech")},
        {"VAT template", LISTS[0], ID_PREDKONTACE_DELETE, "P102",
         wxString::Format(ASK_PREDKONTACE, "P102", wxS("DPH příjem")), ""},
        {"account in use", LISTS[1], ID_BANKA_DELETE, "B2",
         wxS("Opravdu smazat bankovní účet Účet 'v dokladech'?"),
         wxS("Nelze smazat bankovní účet\nB2\nÚčet 'v dokladech'\nprotože je použit v dokladech")},
        {"register in use", LISTS[2], ID_POKLADNA_DELETE, "K2",
         wxS("Opravdu smazat pokladnu Pokladna 'v dokladech'?"),
         wxS("Nelze smazat pokladnu\nK2\nPokladna 'v dokladech'\nprotože je použita v "
             "dokladech")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sink is cleared per case, so only this case's message is compared.
        sink->clear();
        auto dialog = c.kind.open(false);
        const ListView view(*dialog, c.kind.listId);
        const std::vector<wxString> before = view.column(0);
        view.select(c.zkratka);
        // The question is answered and the delete is refused afterwards. The list and the stored
        // records must not change.
        wxTEST_DIALOG(command(*dialog, wxEVT_MENU, c.tool),
                      ExpectMessage(c.question, wxS("Dotaz"), wxOK | wxICON_QUESTION));
        EXPECT_EQ(view.column(0), before);
        EXPECT_EQ(c.kind.ids(model.get()).size(), before.size());
        const std::vector<wxString> expected =
            c.message.empty() ? std::vector<wxString>() : std::vector<wxString>({c.message});
        EXPECT_EQ(sink->messages(), expected);
    }
}

TEST_F(SetupListDialogsTest, LastAccountAndLastRegisterStay) {
    struct Case {
        const ListKind& kind;
        int tool;
        wxString question;
        wxString message;
    };
    const Case cases[] = {
        {LISTS[1], ID_BANKA_DELETE, wxS("Opravdu smazat bankovní účet Výchozí bankovní účet?"),
         wxS("Nelze smazat poslední bankovní účet,\nv programu musí alespoň jeden existovat")},
        {LISTS[2], ID_POKLADNA_DELETE, wxS("Opravdu smazat pokladnu Výchozí pokladna?"),
         wxS("Nelze smazat poslední pokladnu,\nv programu musí alespoň jedna existovat")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.what);
        sink->clear();
        // A picker has the first and only row chosen, so the delete acts on it without select().
        auto dialog = c.kind.open(true);
        const ListView view(*dialog, c.kind.listId);
        // The question is answered, but the model refuses to remove the last record and says why
        // through the sink.
        wxTEST_DIALOG(command(*dialog, wxEVT_MENU, c.tool),
                      ExpectMessage(c.question, wxS("Dotaz"), wxOK | wxICON_QUESTION));
        EXPECT_EQ(view.list()->GetItemCount(), 1);
        EXPECT_EQ(c.kind.ids(model.get()).size(), 1u);
        EXPECT_EQ(sink->messages(), std::vector<wxString>({c.message}));
        // The picker has its record chosen again after the refill.
        EXPECT_EQ(dialog->selectedID(), 1);
    }
}

TEST_F(SetupListDialogsTest, CashAndBankPagesOpenTheirListsToMaintainThem) {
    // The pages are children of the stack frame and are deleted with it at the end of the test.
    wxFrame frame(nullptr, wxID_ANY, "rodo");
    auto* pokladna = new PokladnaPage(&frame);
    auto* banka = new BankaPage(&frame);
    wxCommandEvent seznamPokladen(wxEVT_MENU, ID_POKLADNAPAGE_SEZNAM);
    wxCommandEvent seznamBank(wxEVT_MENU, ID_BANKAPAGE_SEZNAM);
    // The cash page's list command opens the registers list with the page as its parent, in manage
    // mode (OK is not Vybrat). Cancel ends it.
    wxTEST_DIALOG(pokladna->ProcessWindowEvent(seznamPokladen),
                  Answer<PokladnyDialog>(wxID_CANCEL, [pokladna](PokladnyDialog& dialog) {
                      EXPECT_EQ(dialog.GetParent(), pokladna);
                      EXPECT_NE(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK))->GetLabel(),
                                "&Vybrat");
                  }));
    // The bank page opens the accounts list in the same way; manage mode shows as nothing being
    // selected.
    wxTEST_DIALOG(banka->ProcessWindowEvent(seznamBank),
                  Answer<BankyDialog>(wxID_CANCEL, [banka](BankyDialog& dialog) {
                      EXPECT_EQ(dialog.GetParent(), banka);
                      EXPECT_EQ(dialog.selectedID(), -1);
                  }));
}
