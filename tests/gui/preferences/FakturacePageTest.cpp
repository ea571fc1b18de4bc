// The invoicing preferences page on a real firm file: the payment term it shows and
// where a change of it goes, in memory and in the open year's row.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/preferences/FakturacePage.h"
#include "gui/preferences/FakturacePanel.h"
#include "gui/preferences/RadyPage.h"
#include "kwSettings.h"
#include "rodoApp.h"

#include <wx/frame.h>
#include <wx/preferences.h>
#include <wx/spinctrl.h>

#include <memory>

namespace {

// Every test runs on a firm with the period 2026. The payment term held in the kwSettings
// singleton outlives the test, so it is saved here and restored in TearDown.
class FakturacePageTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        saved = kwSettings::instance()->splatnost();
        frame = new wxFrame(nullptr, wxID_ANY, "fakturace");
    }
    void TearDown() override {
        frame->Destroy();
        kwSettings::instance()->setSplatnost(saved);
        ModelTest::TearDown();
    }

    // The control is found by its window name; when it is missing, the failure is recorded and
    // null is returned.
    static wxSpinCtrl* spin(wxWindow& panel) {
        auto* ctrl = dynamic_cast<wxSpinCtrl*>(panel.FindWindow("splatnost"));
        EXPECT_NE(ctrl, nullptr);
        return ctrl;
    }
    // A step of the control as the user makes it: the value, then the control's event.
    static void step(wxWindow& panel, int value) {
        wxSpinCtrl* ctrl = spin(panel);
        ctrl->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, ctrl->GetId());
        event.SetEventObject(ctrl);
        event.SetPosition(ctrl->GetValue());
        ctrl->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* frame = nullptr;
    int saved = 0;
};

} // namespace

TEST_F(FakturacePageTest, PanelShowsTheTermInMemory) {
    FakturacePanel panel(frame);
    // 0 and 1000 are the limits of the control and 14 is a value between them.
    for (int days : {0, 14, 1000}) {
        kwSettings::instance()->setSplatnost(days);
        EXPECT_TRUE(panel.TransferDataToWindow());
        EXPECT_EQ(spin(panel)->GetValue(), days);
    }
}

TEST_F(FakturacePageTest, TermStaysBetweenZeroAndThousandDays) {
    FakturacePanel panel(frame);
    EXPECT_EQ(spin(panel)->GetMin(), 0);
    EXPECT_EQ(spin(panel)->GetMax(), 1000);
    // Values outside the range are clamped: 1001 becomes 1000 and -1 becomes 0.
    spin(panel)->SetValue(1001);
    EXPECT_EQ(spin(panel)->GetValue(), 1000);
    spin(panel)->SetValue(-1);
    EXPECT_EQ(spin(panel)->GetValue(), 0);
}

TEST_F(FakturacePageTest, SavedTermGoesToMemoryAndTheOpenYear) {
    // 2025 gets a row with 30 days, so the loop can show that only the 2026 row follows the saved
    // value.
    ASSERT_TRUE(model->editSettings(Settings(2025, 30)));
    FakturacePanel panel(frame);
    for (int days : {0, 21, 1000}) {
        SCOPED_TRACE(days);
        spin(panel)->SetValue(days);
        EXPECT_TRUE(panel.TransferDataFromWindow());
        EXPECT_EQ(kwSettings::instance()->splatnost(), days);
        EXPECT_EQ(model->getSplatnost(2026), days);
        // Another year keeps its own term.
        EXPECT_EQ(model->getSplatnost(2025), 30);
    }
}

TEST_F(FakturacePageTest, YearWithoutRowGetsOne) {
    // Without a row for 2026, saving must insert one and not just update an existing one.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM settings WHERE rok=2026"));
    ASSERT_FALSE(model->hasSettings(2026));
    FakturacePanel panel(frame);
    spin(panel)->SetValue(45);
    EXPECT_TRUE(panel.TransferDataFromWindow());
    EXPECT_TRUE(model->hasSettings(2026));
    EXPECT_EQ(model->getSplatnost(2026), 45);
}

TEST_F(FakturacePageTest, EachStepIsStoredAtOnceWhereTheEditorHasNoOkButton) {
    FakturacePanel panel(frame);
    step(panel, 60);
    // Whether a step is stored at once depends on the platform's preferences editor; where it is
    // not, the term in memory stays at the value saved in SetUp.
    if (wxPreferencesEditor::ShouldApplyChangesImmediately()) {
        EXPECT_EQ(kwSettings::instance()->splatnost(), 60);
        EXPECT_EQ(model->getSplatnost(2026), 60);
    } else {
        EXPECT_EQ(kwSettings::instance()->splatnost(), saved);
    }
}

TEST_F(FakturacePageTest, FailedWriteTellsTheUser) {
    struct Case {
        const char* what;
        bool hasRow;
        const char* trigger;
    };
    // The first trigger refuses the update of the existing row; the second case deletes the row
    // first, so the save becomes an insert, and that trigger refuses the insert.
    const Case cases[] = {
        {"row refused", true,
         "CREATE TRIGGER refuse BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"new row refused", false,
         "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'x'); END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int stored = model->getSplatnost(2026);
        if (!c.hasRow) {
            ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM settings WHERE rok=2026"));
        }
        ASSERT_TRUE(model->tryExecuteUpdate(c.trigger));
        FakturacePanel panel(frame);
        // Adding 7 makes the new value differ from the stored one, so an unchanged row shows that
        // the write did not happen.
        spin(panel)->SetValue(stored + 7);
        bool ok = true;
        // The save runs inside wxTEST_DIALOG, which expects exactly this error box with its text,
        // title and style, and ok keeps the value the save returned.
        wxTEST_DIALOG(ok = panel.TransferDataFromWindow(),
                      ExpectMessage(wxS("Splatnost se nepodařilo uložit."), wxS("Chyba"),
                                    wxOK | wxICON_ERROR));
        EXPECT_FALSE(ok);
        // A refused insert leaves the year without a row; a refused update leaves the old term in
        // place.
        EXPECT_EQ(model->hasSettings(2026), c.hasRow);
        if (c.hasRow) {
            EXPECT_EQ(model->getSplatnost(2026), stored);
        }
        // The running program uses the new term until the period is switched.
        EXPECT_EQ(kwSettings::instance()->splatnost(), stored + 7);
        // The trigger is dropped so that the next case and the teardown can write to settings
        // again.
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
    }
}

TEST_F(FakturacePageTest, PreferencesPageMakesThePanel) {
    FakturacePage page;
    EXPECT_EQ(page.GetName(), "Fakturace");
    const wxBitmap icon = page.GetLargeIcon();
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);
    wxWindow* window = page.CreateWindow(frame);
    EXPECT_NE(dynamic_cast<FakturacePanel*>(window), nullptr);
    EXPECT_EQ(window->GetParent(), frame);
}

// The preferences editor as the program opens it: both pages, the toolkit's texts in Czech.
TEST_F(FakturacePageTest, PreferencesEditorInCzech) {
    // The locale is kept in a unique_ptr, so it stays active until the test ends and the editor's
    // texts are Czech.
    std::unique_ptr<wxLocale> locale(rodoApp::createCzechLocale());
    frame->Show();
    wxPreferencesEditor editor(wxEmptyString);
    editor.AddPage(new FakturacePage());
    editor.AddPage(new RadyPage());
    editor.Show(frame);
    wxTopLevelWindow* window = nullptr;
    // The editor's window is taken as the shown top-level window other than the test frame; if
    // several were shown, the last one found is used.
    for (wxWindow* top : wxTopLevelWindows)
        if (top != frame && top->IsShown()) window = dynamic_cast<wxTopLevelWindow*>(top);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->GetTitle(), "Preferences");
    EXPECT_FALSE(window->GetTitle().IsEmpty());
    saveScreenshot(window, "preferences");
    // Idle processing after Dismiss lets the editor's window be destroyed before TearDown destroys
    // the frame.
    editor.Dismiss();
    wxTheApp->ProcessIdle();
}
