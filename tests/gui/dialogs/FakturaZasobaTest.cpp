// An invoice gets a stock line through the stock picker and the line dialog, end to end on a
// real firm file: the picker's choice, the movement the line issues, the stock it lowers, and
// what deleting the line takes back with it.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/dialogs/ZasobyDialog.h"
#include "kwClock.h"
#include "kwSettings.h"

#include <wx/listctrl.h>
#include <wx/numformatter.h>
#include <wx/textctrl.h>

using namespace setup;

namespace {

// Every date here falls in March 2026 and only the day varies; den(15) is 15 March 2026, the
// working date set in SetUp.
wxDateTime den(int day) { return wxDateTime(day, wxDateTime::Mar, 2026); }

// Picks the named stock item in the picker's tree and confirms it.
class PickZasoba : public wxExpectModalBase<ZasobyDialog, PickZasoba> {
public:
    explicit PickZasoba(const wxString& nazev) : m_nazev(nazev) {}

protected:
    // Walks two levels below the root, groups and then their items. A match is selected and a
    // selection-changed event is sent explicitly, so the dialog's handler sees the choice without
    // relying on SelectItem to raise it. OK is pressed whether or not anything matched.
    int OnInvoked(ZasobyDialog* dialog) const override {
        wxTreeCtrl* tree = dialog->tree();
        wxTreeItemIdValue skladCookie;
        for (wxTreeItemId sklad = tree->GetFirstChild(tree->GetRootItem(), skladCookie);
             sklad.IsOk(); sklad = tree->GetNextChild(tree->GetRootItem(), skladCookie)) {
            wxTreeItemIdValue cookie;
            for (wxTreeItemId item = tree->GetFirstChild(sklad, cookie); item.IsOk();
                 item = tree->GetNextChild(sklad, cookie)) {
                // There is no break, so a name found in several groups ends with its last
                // occurrence selected.
                if (tree->GetItemText(item) != m_nazev) continue;
                tree->SelectItem(item);
                wxTreeEvent event(wxEVT_TREE_SEL_CHANGED, tree, item);
                dialog->GetEventHandler()->ProcessEvent(event);
            }
        }
        press(*dialog, wxID_OK);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK) << m_nazev.utf8_string();
        return dialog->GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
    }

private:
    wxString m_nazev;
};

class FakturaZasobaTest : public ModelTest {
protected:
    // Sets up one store, one item and one receipt dated the 1st, before the working date of the
    // 15th. The clock pinned here is released in TearDown so it does not reach later tests.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        kwClock::pin(wxDateTime(20, wxDateTime::Apr, 2026, 10, 30, 15));
        kwSettings::instance()->setDatum(den(15));
        ASSERT_TRUE(model->addSklad(Sklad(1, wxS("Hlavní"), "", 0)));
        zasoba = model->getLastId("zasoba");
        ASSERT_TRUE(model->addZasoba(
            Zasoba(zasoba, "ZB1", wxS("Šroub"), "", 0, "ks", 0, 0, 1, 121.0, false, 21)));
        // This receipt is the item's only stock: the tests read 5 pieces worth 500 when no issue
        // exists, so issuing 2 leaves 3 worth 300.
        ASSERT_TRUE(
            model->addPohybzasob(Pohybzasob(model->getLastId("pohybzasob"), den(1), "PR1", 5, 100,
                                            true, false, -1, zasoba, 2026, false, -1)));
    }
    void TearDown() override {
        kwClock::unpin();
        ModelTest::TearDown();
    }

    int zasoba = -1;
};

} // namespace

TEST_F(FakturaZasobaTest, StockLineThroughThePickerIssuesAndItsDeletionTakesTheIssueBack) {
    FakturaDialog dialog(1, true, nullptr);
    const int faktura = dialog.fakturaId();
    // The menu command opens the picker and then the line dialog, answered in that order.
    // ChangeValue sets the count to 2 without a text event, so calculateValues is called by hand
    // to recompute the line before its OK.
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_DOKLAD_ADD_ZASOBA), PickZasoba(wxS("Šroub")),
                  Answer<PolozkaDialog>(wxID_OK, [](PolozkaDialog& polozka) {
                      text(polozka, "pocet")
                          ->ChangeValue(
                              wxNumberFormatter::ToString(2.0, 3, wxNumberFormatter::Style_None));
                      polozka.calculateValues();
                  }));
    const kwFaPolozkaArray polozky = model->fapolozkyByFakturaId(faktura);
    ASSERT_EQ(polozky.GetCount(), 1u);
    EXPECT_EQ(polozky[0].zasobaid(), zasoba);
    const Pohybzasob vydej = model->getPohybzasobByFaktura(zasoba, faktura);
    ASSERT_TRUE(vydej.isValid());
    EXPECT_FALSE(vydej.prijemka());
    EXPECT_DOUBLE_EQ(vydej.pocet(), 2.0);
    // 5 received minus 2 issued leaves 3, valued 3 × 100 = 300.
    EXPECT_DOUBLE_EQ(model->getZasoba(zasoba).pocet(), 3.0);
    EXPECT_DOUBLE_EQ(model->getZasoba(zasoba).celkem(), 300.0);

    // The line deleted in the editor goes with its issue, and the item is valued without it.
    sink->clear();
    auto* list = dynamic_cast<wxListCtrl*>(dialog.FindWindow("polozky"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 1);
    // The selection is delivered as a list event so the dialog knows which row the delete command
    // works on; row 0 is the only one.
    wxListEvent select(wxEVT_LIST_ITEM_SELECTED, list->GetId());
    select.m_itemIndex = 0;
    dialog.GetEventHandler()->ProcessEvent(select);
    // The deletion asks first; the answer ExpectMessage gives by default lets it proceed, as the
    // checks below show.
    wxTEST_DIALOG(
        command(dialog, wxEVT_MENU, ID_DOKLAD_DELETE_POLOZKA),
        ExpectMessage(wxString::Format(wxS("Opravdu smazat položku:\n%s?"), polozky[0].popis()),
                      wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION));
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_FALSE(model->hasFaPolozka(polozky[0].id()));
    EXPECT_FALSE(model->getPohybzasobByFaktura(zasoba, faktura).isValid());
    EXPECT_DOUBLE_EQ(model->getZasoba(zasoba).pocet(), 5.0);
    EXPECT_DOUBLE_EQ(model->getZasoba(zasoba).celkem(), 500.0);
    // The sink was cleared before the deletion, so these updates come from it alone and must
    // include the stock change.
    const std::vector<int> updates = sink->updates();
    EXPECT_NE(std::find(updates.begin(), updates.end(), CHANGE_ZASOBY), updates.end());
    press(dialog, wxID_CANCEL);
}

TEST_F(FakturaZasobaTest, LineDeletionThatCannotRevalueLeavesLineAndIssue) {
    FakturaDialog dialog(1, true, nullptr);
    const int faktura = dialog.fakturaId();
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_DOKLAD_ADD_ZASOBA), PickZasoba(wxS("Šroub")),
                  Answer<PolozkaDialog>(wxID_OK, [](PolozkaDialog& polozka) {
                      text(polozka, "pocet")
                          ->ChangeValue(
                              wxNumberFormatter::ToString(1.0, 3, wxNumberFormatter::Style_None));
                      polozka.calculateValues();
                  }));
    const int polozka = model->fapolozkyByFakturaId(faktura)[0].id();
    // A trigger that aborts every update of the item's row makes revaluing the stock fail, so
    // deleting the line through the model must fail as a whole: the line and its issue both stay.
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TRIGGER zadny BEFORE UPDATE ON zasoba "
                                        "BEGIN SELECT RAISE(ABORT, 'zakazano'); END"));
    EXPECT_FALSE(model->deleteFaPolozka(polozka));
    EXPECT_TRUE(model->hasFaPolozka(polozka));
    EXPECT_TRUE(model->getPohybzasobByFaktura(zasoba, faktura).isValid());
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER zadny"));
    press(dialog, wxID_CANCEL);
}

TEST_F(FakturaZasobaTest, PickerCancelledAddsNoLine) {
    FakturaDialog dialog(1, true, nullptr);
    // The picker is dismissed with cancel, so no line dialog follows and nothing is stored.
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_DOKLAD_ADD_ZASOBA),
                  wxExpectDismissableModal<ZasobyDialog>(wxID_CANCEL));
    EXPECT_EQ(model->fapolozkyByFakturaId(dialog.fakturaId()).GetCount(), 0u);
    press(dialog, wxID_CANCEL);
}
