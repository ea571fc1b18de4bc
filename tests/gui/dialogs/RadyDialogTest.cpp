// The number-series dialog and the preferences page that lists the series, on a real
// firm file: what they show, the limits of the numbers, what OK and Cancel leave in the
// file and what a failed write leaves.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/RadaDialog.h"
#include "gui/preferences/RadyPage.h"
#include "gui/preferences/RadyPanel.h"
#include "support/UiDriver.h"

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Answers the series dialog: sets the prefix when one is given, then presses the button,
// so the dialog's own handlers decide what ShowModal returns.
class AnswerRada : public wxExpectModalBase<RadaDialog, AnswerRada> {
public:
    // m_button is the id of the button whose handler runs. An empty prefix leaves the field as the
    // dialog filled it from the series.
    explicit AnswerRada(int button, const wxString& prefix = wxString())
        : m_button(button), m_prefix(prefix) {}

protected:
    int OnInvoked(RadaDialog* dialog) const override {
        // The control is looked up by its window name. A missing one is reported but does not stop
        // the button from being pressed.
        auto* prefix = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("prefix"));
        EXPECT_NE(prefix, nullptr);
        if (prefix && !m_prefix.empty()) prefix->SetValue(m_prefix);
        // The button event runs the same handler a click would, so OK goes through the dialog's
        // own saving and closing.
        wxCommandEvent event(wxEVT_BUTTON, m_button);
        event.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(event);
        // The code returned is whatever the handler left in the dialog, not m_button. An OK the
        // dialog refuses therefore does not read as OK.
        return dialog->GetReturnCode();
    }

private:
    int m_button;
    wxString m_prefix;
};

// Each test starts on a newly created firm file in which the series FV has known values. Later
// checks compare against those values.
class RadyDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm();
        // The series is FV, with prefix FV, 8 characters and current number 125. The list test,
        // the Cancel test and the failed-write test all expect exactly these three values back.
        ASSERT_TRUE(model->editRada(Rada("FV", wxS("Faktury vydané"), "FV", 8, 125)));
    }

    // Each lookup helper finds a control by its window name. A missing control is recorded as a
    // failure and null is returned.
    static wxTextCtrl* prefix(wxWindow& dialog) {
        auto* ctrl = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("prefix"));
        EXPECT_NE(ctrl, nullptr);
        return ctrl;
    }
    static wxSpinCtrl* spin(wxWindow& dialog, const char* name) {
        auto* ctrl = dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(name));
        EXPECT_NE(ctrl, nullptr) << name;
        return ctrl;
    }
    // An empty string comes back when the label is missing, so the caller's comparison fails
    // instead of dereferencing null.
    static wxString popis(wxWindow& dialog) {
        auto* ctrl = dynamic_cast<wxStaticText*>(dialog.FindWindow("popis"));
        EXPECT_NE(ctrl, nullptr);
        return ctrl ? ctrl->GetLabelText() : wxString();
    }
    // The current number as the user sets it: the value, then the control's event.
    static void setCislo(wxDialog& dialog, int value) {
        // Setting the value alone sends no wxEVT_SPINCTRL, so the event the dialog listens to is
        // built by hand afterwards.
        wxSpinCtrl* cislo = spin(dialog, "cislo");
        cislo->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, ID_RADA_CISLO);
        event.SetEventObject(cislo);
        // The position is read back from the control after SetValue, so the handler sees the value
        // the control kept, not the one that was asked for.
        event.SetPosition(cislo->GetValue());
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // Only prefix, character count and current number are compared; the description is checked
    // separately where it matters.
    static void expectRada(const Rada& rada, const wxString& prefix, int znaku, int cislo) {
        EXPECT_EQ(rada.prefix(), prefix);
        EXPECT_EQ(rada.znaku(), znaku);
        EXPECT_EQ(rada.cislo(), cislo);
    }
};

} // namespace

// The initial minimum of 6 matches the rule the next test's cases follow: prefix FV gives 2, and
// 125 counts as 4 digits because fewer than four are counted as four.
TEST_F(RadyDialogTest, DialogShowsTheSeries) {
    RadaDialog dialog(nullptr, "FV");
    EXPECT_EQ(dialog.GetTitle(), wxS("Číselná řada"));
    EXPECT_EQ(popis(dialog), wxS("Faktury vydané"));
    EXPECT_EQ(prefix(dialog)->GetValue(), "FV");
    EXPECT_EQ(spin(dialog, "znaku")->GetValue(), 8);
    EXPECT_EQ(spin(dialog, "cislo")->GetValue(), 125);
    EXPECT_EQ(spin(dialog, "znaku")->GetMin(), 6);
    EXPECT_EQ(spin(dialog, "znaku")->GetMax(), 100);
    EXPECT_EQ(spin(dialog, "cislo")->GetMin(), 1);
    EXPECT_EQ(spin(dialog, "cislo")->GetMax(), 9999999);
}

// The field keeps only the first six characters typed, so G and H never arrive.
TEST_F(RadyDialogTest, PrefixTakesAtMostSixCharacters) {
    RadaDialog dialog(nullptr, "FV");
    // ChangeValue empties the field without a change event, so the typing below starts from
    // nothing.
    prefix(dialog)->ChangeValue("");
    // One character at a time, as typed.
    for (const char* key : {"A", "B", "C", "D", "E", "F", "G", "H"})
        prefix(dialog)->WriteText(key);
    EXPECT_EQ(prefix(dialog)->GetValue(), "ABCDEF");
}

TEST_F(RadyDialogTest, CharacterCountLeavesRoomForPrefixAndNumber) {
    struct Case {
        const char* prefix;
        int cislo;
        int minZnaku;
    };
    // Each case gives the minimum expected as the prefix length plus the number's digit count,
    // with at least four digits counted. For example, ABC with 5 gives 3 + 4 = 7, and ABCDEF with
    // 9999999 gives 6 + 7 = 13. The pair 9999 and 10000 checks the step from four to five digits.
    const Case cases[] = {
        {"FV", 125, 6}, {"FV", 123456, 8},       {"ABC", 5, 7},   {"", 1, 4},
        {"", 12345, 5}, {"ABCDEF", 9999999, 13}, {"FV", 9999, 6}, {"FV", 10000, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("%s %d", c.prefix, c.cislo));
        // A new dialog per case keeps the range left by the previous case from leaking into this
        // one.
        RadaDialog dialog(nullptr, "FV");
        // The prefix's own change event updates the range as well as the number's.
        prefix(dialog)->SetValue(c.prefix);
        setCislo(dialog, c.cislo);
        EXPECT_EQ(spin(dialog, "znaku")->GetMin(), c.minZnaku);
        EXPECT_EQ(spin(dialog, "znaku")->GetMax(), 100);
        // A count below the minimum cannot be held.
        spin(dialog, "znaku")->SetValue(0);
        EXPECT_EQ(spin(dialog, "znaku")->GetValue(), c.minZnaku);
    }
}

// With the number still 125, counted as 4 digits, ABCDEF gives 6 + 4 = 10 and F gives 1 + 4 = 5.
// The minimum therefore falls as well as rises.
TEST_F(RadyDialogTest, ShorterPrefixLowersTheMinimumAgain) {
    RadaDialog dialog(nullptr, "FV");
    prefix(dialog)->SetValue("ABCDEF");
    EXPECT_EQ(spin(dialog, "znaku")->GetMin(), 10);
    prefix(dialog)->SetValue("F");
    EXPECT_EQ(spin(dialog, "znaku")->GetMin(), 5);
}

// 0 and -5 are both held at the lower bound 1, and 10000000 at the upper bound 9999999.
TEST_F(RadyDialogTest, CurrentNumberStaysBetweenOneAndNineNines) {
    RadaDialog dialog(nullptr, "FV");
    for (int value : {0, -5}) {
        setCislo(dialog, value);
        EXPECT_EQ(spin(dialog, "cislo")->GetValue(), 1) << value;
    }
    setCislo(dialog, 10000000);
    EXPECT_EQ(spin(dialog, "cislo")->GetValue(), 9999999);
}

TEST_F(RadyDialogTest, OkStoresTheSeries) {
    RadaDialog dialog(nullptr, "FV");
    // The prefix holds an apostrophe, so the stored value must come back with it unchanged.
    prefix(dialog)->SetValue("F'V");
    setCislo(dialog, 4321);
    // 10 is above the minimum of 3 + 4 = 7 that the prefix F'V and the number 4321 allow, so the
    // control keeps it.
    spin(dialog, "znaku")->SetValue(10);
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const Rada rada = model->getRada("FV");
    expectRada(rada, "F'V", 10, 4321);
    EXPECT_EQ(rada.popis(), wxS("Faktury vydané"));
    // The document number is the prefix followed by the current number zero-padded to fill the
    // character count. F'V takes 3 of the 10 characters, so 4321 is padded to 7 digits:
    // F'V0004321.
    EXPECT_EQ(model->getCisloDokladu("FV"), "F'V0004321");
}

TEST_F(RadyDialogTest, DescriptionWithAmpersandIsStoredAsItWas) {
    // The description holds an ampersand. OK must write back the stored text, not a label changed
    // by it.
    ASSERT_TRUE(model->editRada(Rada("FV", wxS("Zboží & služby"), "FV", 8, 125)));
    RadaDialog dialog(nullptr, "FV");
    EXPECT_EQ(popis(dialog), wxS("Zboží & služby"));
    press(dialog, wxID_OK);
    EXPECT_EQ(model->getRada("FV").popis(), wxS("Zboží & služby"));
}

// All three fields are changed before Cancel, so an unchanged series shows that nothing was
// written.
TEST_F(RadyDialogTest, CancelStoresNothing) {
    RadaDialog dialog(nullptr, "FV");
    prefix(dialog)->SetValue("X");
    setCislo(dialog, 77);
    spin(dialog, "znaku")->SetValue(20);
    press(dialog, wxID_CANCEL);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    expectRada(model->getRada("FV"), "FV", 8, 125);
}

TEST_F(RadyDialogTest, FailedWriteTellsTheUserAndKeepsTheDialog) {
    // The trigger aborts every UPDATE on rada, so the write that OK makes fails in the database.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE UPDATE ON rada BEGIN SELECT RAISE(ABORT, 'x'); END"));
    RadaDialog dialog(nullptr, "FV");
    prefix(dialog)->SetValue("X");
    // The error box is expected and answered by wxTEST_DIALOG. Without it the unexpected modal
    // would fail the test.
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Číselnou řadu se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    // A return code of 0 shows that the failed OK did not end the dialog. The user's prefix is
    // still in the field.
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(prefix(dialog)->GetValue(), "X");
    expectRada(model->getRada("FV"), "FV", 8, 125);
}

TEST_F(RadyDialogTest, UnknownSeriesOpensAsCreatedAndStoresNothing) {
    // The count is taken first so the test can show that no row of any id was added, not just that
    // NIC is absent.
    const int count = int(model->rady().GetCount());
    RadaDialog dialog(nullptr, "NIC");
    EXPECT_EQ(popis(dialog), "");
    EXPECT_EQ(prefix(dialog)->GetValue(), "");
    // An unknown series shows an empty prefix, a count of 0 and a number of 1. OK then fails with
    // the same error as a refused write.
    EXPECT_EQ(spin(dialog, "znaku")->GetValue(), 0);
    EXPECT_EQ(spin(dialog, "cislo")->GetValue(), 1);
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Číselnou řadu se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_FALSE(model->hasRada("NIC"));
    EXPECT_EQ(int(model->rady().GetCount()), count);
}

namespace {

// Panels need a parent window, so each test gets its own frame, which TearDown destroys before the
// model fixture tears down.
class RadyPanelTest : public RadyDialogTest {
protected:
    void SetUp() override {
        RadyDialogTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "rady");
    }
    void TearDown() override {
        frame->Destroy();
        RadyDialogTest::TearDown();
    }

    static wxListCtrl* list(wxWindow& panel) {
        auto* ctrl = dynamic_cast<wxListCtrl*>(panel.FindWindow(ID_RADY_LIST));
        EXPECT_NE(ctrl, nullptr);
        return ctrl;
    }
    // Index -1 stands for a click outside any row. The event goes through the panel's handler, as
    // one from the list would.
    static void listEvent(wxWindow& panel, wxEventType type, long index) {
        wxListEvent event(type, ID_RADY_LIST);
        event.m_itemIndex = index;
        event.SetEventObject(list(panel));
        panel.GetEventHandler()->ProcessEvent(event);
    }
    static void menu(wxWindow& panel, int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        panel.GetEventHandler()->ProcessEvent(event);
    }
    // The list row of the series.
    long row(const wxString& id) {
        const kwRadaArray rady = model->rady();
        for (size_t i = 0; i < rady.GetCount(); ++i)
            if (rady[i].id() == id) return long(i);
        ADD_FAILURE() << id;
        return -1;
    }

    wxFrame* frame = nullptr;
};

} // namespace

TEST_F(RadyPanelTest, ListShowsEverySeriesInQueryOrder) {
    RadyPanel panel(frame);
    wxListCtrl* ctrl = list(panel);
    ASSERT_EQ(ctrl->GetColumnCount(), 4);
    const char* headers[] = {"Popis", "Prefix", "Znaků", "Aktuální číslo"};
    for (int col = 0; col < 4; ++col) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT);
        ctrl->GetColumn(col, item);
        EXPECT_EQ(item.GetText(), wxString::FromUTF8(headers[col]));
    }
    const kwRadaArray rady = model->rady();
    // The later row lookups need the series that createFirm stores. Fewer than fifteen would mean
    // the firm was not filled.
    ASSERT_GE(rady.GetCount(), 15u);
    ASSERT_EQ(size_t(ctrl->GetItemCount()), rady.GetCount());
    for (size_t i = 0; i < rady.GetCount(); ++i) {
        SCOPED_TRACE(rady[i].id());
        EXPECT_EQ(ctrl->GetItemText(long(i), 0), rady[i].popis());
        EXPECT_EQ(ctrl->GetItemText(long(i), 1), rady[i].prefix());
        EXPECT_EQ(ctrl->GetItemText(long(i), 2), wxString::Format("%d", rady[i].znaku()));
        EXPECT_EQ(ctrl->GetItemText(long(i), 3), wxString::Format("%d", rady[i].cislo()));
    }
    // The FV row shows 125, the number SetUp stored. A freshly filled panel has nothing selected.
    EXPECT_EQ(ctrl->GetItemText(row("FV"), 3), "125");
    EXPECT_EQ(panel.selectedId(), "");
}

// Selection follows select and deselect events, and setSelectedId takes a row index. An index past
// the last row selects nothing, and fillList always clears the selection.
TEST_F(RadyPanelTest, SelectionFollowsTheListAndEveryReloadClearsIt) {
    RadyPanel panel(frame);
    listEvent(panel, wxEVT_LIST_ITEM_SELECTED, row("FV"));
    EXPECT_EQ(panel.selectedId(), "FV");
    listEvent(panel, wxEVT_LIST_ITEM_DESELECTED, row("FV"));
    EXPECT_EQ(panel.selectedId(), "");
    panel.setSelectedId(row("PO"));
    EXPECT_EQ(panel.selectedId(), "PO");
    // The row count is one past the last row, so no series matches it.
    panel.setSelectedId(long(model->rady().GetCount()));
    EXPECT_EQ(panel.selectedId(), "");
    panel.setSelectedId(row("PO"));
    panel.fillList();
    EXPECT_EQ(panel.selectedId(), "");
}

TEST_F(RadyPanelTest, RightClickOutsideAnyRowShowsNoMenu) {
    RadyPanel panel(frame);
    panel.setSelectedId(row("FV"));
    // A menu would wait for the user here; the test would not come back.
    listEvent(panel, wxEVT_LIST_ITEM_RIGHT_CLICK, -1);
    // The right click outside the rows also clears the selection that was set just before.
    EXPECT_EQ(panel.selectedId(), "");
}

TEST_F(RadyPanelTest, EditWithoutSelectionOpensNothing) {
    RadyPanel panel(frame);
    // An unexpected dialog fails the test.
    menu(panel, ID_EDIT_RADA);
    EXPECT_EQ(panel.selectedId(), "");
}

TEST_F(RadyPanelTest, OkInTheDialogReloadsTheList) {
    RadyPanel panel(frame);
    const long fv = row("FV");
    // Activating the FV row opens the series dialog. AnswerRada sets the prefix to FA and presses
    // OK, after which both the file and the row's prefix column show FA.
    wxTEST_DIALOG(listEvent(panel, wxEVT_LIST_ITEM_ACTIVATED, fv), AnswerRada(wxID_OK, "FA"));
    EXPECT_EQ(model->getRada("FV").prefix(), "FA");
    EXPECT_EQ(list(panel)->GetItemText(fv, 1), "FA");
    // The reload after OK clears the selection, as every fillList does.
    EXPECT_EQ(panel.selectedId(), "");

    // The selection is set again because the reload cleared it and the edit command needs one.
    panel.setSelectedId(fv);
    wxTEST_DIALOG(menu(panel, ID_EDIT_RADA), AnswerRada(wxID_OK, "FB"));
    EXPECT_EQ(list(panel)->GetItemText(fv, 1), "FB");
}

// Cancel stores nothing and causes no reload, so the row and the selection FV stay as they were.
TEST_F(RadyPanelTest, CancelInTheDialogKeepsListAndSelection) {
    RadyPanel panel(frame);
    const long fv = row("FV");
    wxTEST_DIALOG(listEvent(panel, wxEVT_LIST_ITEM_ACTIVATED, fv), AnswerRada(wxID_CANCEL, "FA"));
    EXPECT_EQ(model->getRada("FV").prefix(), "FV");
    EXPECT_EQ(list(panel)->GetItemText(fv, 1), "FV");
    EXPECT_EQ(panel.selectedId(), "FV");
}

// The page gives the name and a 32 by 32 icon, and creates a RadyPanel as a child of the window it
// is given.
TEST_F(RadyPanelTest, PreferencesPageMakesThePanel) {
    RadyPage page;
    EXPECT_EQ(page.GetName(), wxS("Číselné řady"));
    const wxBitmap icon = page.GetLargeIcon();
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);
    EXPECT_EQ(icon.GetHeight(), 32);
    wxWindow* window = page.CreateWindow(frame);
    EXPECT_NE(dynamic_cast<RadyPanel*>(window), nullptr);
    EXPECT_EQ(window->GetParent(), frame);
}

// The preferences' series list shows every series without scrolling.
TEST_F(RadyDialogTest, SeriesListShowsAllItsRows) {
    // The frame is sized to the panel's best size by SetSizerAndFit, so the check below measures
    // the size the panel itself asks for.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "rady");
    auto* panel = new RadyPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, 1, wxEXPAND);
    frame->SetSizerAndFit(sizer);
    frame->Show();
    wxListCtrl* list = dynamic_cast<wxListCtrl*>(panel->FindWindow(ID_RADY_LIST));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->GetItemCount(), 5);
    // Repeated yields let the pending size and paint events run, so GetCountPerPage reflects the
    // shown size.
    for (int i = 0; i < 10; ++i)
        wxYield();
    // A page holding at least as many rows as the list has means no row needs scrolling.
    EXPECT_GE(list->GetCountPerPage(), list->GetItemCount());
    saveScreenshot(frame, "rady-panel");
    frame->Destroy();
    // Destroy only schedules the frame's deletion, and idle processing is where wx carries it out.
    // The frame is then gone before the fixture tears down.
    wxTheApp->ProcessIdle();
}
