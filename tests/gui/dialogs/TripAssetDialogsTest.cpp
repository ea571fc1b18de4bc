// The asset card, the vehicle list and dialog, the trip dialog and the travel compensation on
// a real firm file: what they store, what they refuse, and the compensation's figures.
#include "model/ModelTest.h"

#include "gui/AmountEntry.h"
#include "gui/ExpectMessage.h"
#include "gui/dialogs/JizdaDialog.h"
#include "gui/dialogs/MajetekDialog.h"
#include "gui/dialogs/NahradaDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/dialogs/VozidlaDialog.h"
#include "gui/dialogs/VozidloDialog.h"
#include "kwClock.h"
#include "kwSettings.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/choicdlg.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/timectrl.h>

using namespace setup;

namespace {

// Takes the preselected entry of a route or purpose picker.
class PickOffered : public wxExpectModalBase<wxSingleChoiceDialog, PickOffered> {
public:
protected:
    // Returns wxID_OK so the entry preselected at index 0 is taken, after checking the picker's
    // title and that index 0 is preselected; the trip test then expects that entry to land in the
    // route field.
    int OnInvoked(wxSingleChoiceDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), wxS("Výběr"));
        EXPECT_EQ(dialog->GetSelection(), 0);
        return wxID_OK;
    }
};

// ExpectMessage compares the message box's style against these flag sets; a new vehicle with an
// empty plate expects WARN, while an edited one expects INFO.
const long WARN = wxOK | wxICON_EXCLAMATION;
const long INFO = wxOK | wxICON_INFORMATION;

// Each test starts on a freshly created firm for 2026, with the clock pinned and the application's
// working date set, so every dialog default below is fixed.
class TripAssetDialogsTest : public ModelTest {
protected:
    // ModelTest::SetUp must run first so that model exists before createFirm. The clock is pinned
    // to 20 Apr 2026 14:37:15, while the working date is 10 Mar 2026, the date that the retirement
    // range, the trip defaults and the missing-price note are expected to show.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        kwClock::pin(wxDateTime(20, wxDateTime::Apr, 2026, 14, 37, 15));
        kwSettings::instance()->setDatum(wxDateTime(10, wxDateTime::Mar, 2026));
    }
    // Unpins the clock before the base teardown, so no later test runs on the pinned time.
    void TearDown() override {
        kwClock::unpin();
        ModelTest::TearDown();
    }

    // Uses the id getLastId returns as the new row's id and names the vehicle "Auto " plus the
    // plate, the name the delete prompt later quotes. A failed add is only recorded by
    // EXPECT_TRUE, and the id is returned anyway.
    int addVozidlo(const wxString& rz, int druh = 1, double spotreba = 6.5, bool soukrome = true) {
        const int id = model->getLastId("vozidlo");
        EXPECT_TRUE(
            model->addVozidlo(Vozidlo(id, wxS("Auto ") + rz, rz, druh, spotreba, soukrome, 1)));
        return id;
    }
    // Every trip is stored with driver id 1, so driver "Jan" is created with id 1 before the first
    // trip. Each trip starts two hours before the given end.
    int addJizda(int vozidlo, const wxDateTime& konec, int startkm, int endkm,
                 const wxString& cesta = wxS("Praha - Brno")) {
        const int id = model->getLastId("jizda");
        // The guard keeps a second trip from adding "Jan" again.
        if (!model->hasRidic(wxS("Jan"))) {
            EXPECT_TRUE(model->addRidic(Ridic(1, wxS("Jan"))));
        }
        EXPECT_TRUE(model->addJizda(Jizda(id, konec - wxTimeSpan::Hours(2), konec, startkm, endkm,
                                          cesta, wxS("Schůzka"), vozidlo, 1)));
        return id;
    }
};

// ---- assets --------------------------------------------------------------------------------

TEST_F(TripAssetDialogsTest, AssetCardStoresANewAssetWithItsDepreciationPlan) {
    // The next asset number is read before the dialog opens, so the end of the test can show that
    // saving used it up.
    const wxString ma = model->getCisloDokladu("MA");
    int id = -1;
    {
        MajetekDialog dialog(nullptr);
        // The new card has an id before anything is saved; the model is queried by it afterwards.
        id = dialog.majetekId();
        // A new card is prefilled with the same number getCisloDokladu returned.
        EXPECT_EQ(text(dialog, "cislo")->GetValue(), ma);
        EXPECT_EQ(choice(dialog, "typ")->GetSelection(), 0);
        EXPECT_EQ(choice(dialog, "odpis")->GetSelection(), 1);
        // A new card hides the retire button; only an existing card can be retired.
        EXPECT_FALSE(dialog.FindWindow(ID_MAJETEK_VYRADIT)->IsShown());
        EXPECT_TRUE(choice(dialog, "skupina")->IsShown());

        // A small asset is not depreciated: the group row goes, and comes back.
        choice(dialog, "typ")->SetSelection(2);
        // SetSelection sends no event, so the choice event is sent by hand to make the card react
        // to the type change.
        command(dialog, wxEVT_CHOICE, ID_MAJETEK_TYP);
        // For type index 2 the depreciation picker is forced to index 0 and disabled, and the
        // group row is hidden.
        EXPECT_EQ(choice(dialog, "odpis")->GetSelection(), 0);
        EXPECT_FALSE(choice(dialog, "odpis")->IsEnabled());
        EXPECT_FALSE(choice(dialog, "skupina")->IsShown());
        choice(dialog, "typ")->SetSelection(0);
        command(dialog, wxEVT_CHOICE, ID_MAJETEK_TYP);
        // Going back to type 0 restores depreciation index 1 and shows the group row again.
        EXPECT_EQ(choice(dialog, "odpis")->GetSelection(), 1);
        EXPECT_TRUE(choice(dialog, "skupina")->IsShown());

        // Shown, the card puts the price into its field; the user types afterwards.
        dialog.Show();
        // The price field gets non-numeric text, to provoke the number check on OK.
        type(dialog, {{"nazev", wxS("Soustruh")}, {"cena", wxS("cena")}});
        findNamed<wxDatePickerCtrl>(dialog, "datectrl")
            ->SetValue(wxDateTime(15, wxDateTime::Jan, 2026));
        // The refusal leaves the return code at 0, which means the dialog was not closed.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Cena majetku musí být číslo"), wxS("Informace"), WARN));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        type(dialog, {{"cena", wxS("120000")}});
        // Group index 1 is chosen; the stored group id is later compared with odpiskupiny()[1].
        choice(dialog, "skupina")->SetSelection(1);
        saveScreenshot(&dialog, "majetek-dialog");
        // With a numeric price the same OK now saves and closes with wxID_OK.
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    const Majetek m = model->getMajetek(id);
    ASSERT_TRUE(m.isValid());
    EXPECT_EQ(m.nazev(), wxS("Soustruh"));
    EXPECT_DOUBLE_EQ(m.cena(), 120000.0);
    // Type index 0 is expected to be stored as 1, while depreciation index 1 is expected to be
    // stored as 1 unchanged.
    EXPECT_EQ(m.typ(), 1);
    EXPECT_EQ(m.odpis(), 1);
    EXPECT_EQ(m.skupinaid(), model->odpiskupiny()[1].id());
    EXPECT_FALSE(m.vyrazen());
    // The card is not retired, yet it is expected to hold 1 Jan 2026 as its retirement date.
    EXPECT_EQ(m.datumvyrazeni(), wxDateTime(1, wxDateTime::Jan, 2026));
    // Saving used up the number, so the next one differs.
    EXPECT_NE(model->getCisloDokladu("MA"), ma);

    // The stored card yields the yearly straight-line depreciation.
    ASSERT_TRUE(model->calculateOdpisy());
    const kwOdpisArray plan = model->odpisyMajetku(id, 2026);
    // One plan entry for 2026, the year the card was entered in.
    ASSERT_EQ(plan.GetCount(), 1u);
    const Odpiskupina skupina = model->odpiskupiny()[1];
    // The expected figure comes from the model's own straight-line calculator, using the chosen
    // group's rov1 rate, so no amount is written out here.
    EXPECT_DOUBLE_EQ(plan[0].odpis(), DbModel::calculateRovnomernyOdpis(120000.0, skupina.rov1()));
}

// The card is stored directly, with values that the assertion message calls excluded from
// depreciation; that is why the group row is hidden in edit mode.
TEST_F(TripAssetDialogsTest, AssetEditLocksTheDepreciationBasisAndRetires) {
    const int id = model->getLastId("majetek");
    ASSERT_TRUE(model->addMajetek(
        Majetek(id, "MA1", wxS("Vrtačka"), "", wxDateTime(1, wxDateTime::Feb, 2026), false,
                wxDateTime(1, wxDateTime::Jan, 2026), 50000, 1, 3, model->odpiskupiny()[0].id())));
    const wxString ma = model->getCisloDokladu("MA");
    // Edit mode is expected to lock the type and the price, the basis of the depreciation.
    MajetekDialog dialog(nullptr, id, MajetekDialog::UPRAVA);
    EXPECT_FALSE(choice(dialog, "typ")->IsEnabled());
    EXPECT_FALSE(text(dialog, "cena")->IsEnabled());
    EXPECT_FALSE(choice(dialog, "skupina")->IsShown()) << "excluded from depreciation";
    // Pressing retire brings up the retirement date picker.
    press(dialog, ID_MAJETEK_VYRADIT);
    auto* vyrazeni = findNamed<wxDatePickerCtrl>(dialog, "vyrazeni");
    EXPECT_TRUE(vyrazeni->IsShown());
    wxDateTime od;
    wxDateTime po;
    // The allowed retirement dates run from the card's 1 Feb 2026 date up to the working date set
    // in SetUp.
    ASSERT_TRUE(vyrazeni->GetRange(&od, &po));
    EXPECT_TRUE(od.IsSameDate(wxDateTime(1, wxDateTime::Feb, 2026)));
    EXPECT_TRUE(po.IsSameDate(wxDateTime(10, wxDateTime::Mar, 2026)));
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(model->getMajetek(id).vyrazen());
    // Without a date being picked, the stored retirement date is the upper bound, 10 Mar 2026.
    EXPECT_TRUE(
        model->getMajetek(id).datumvyrazeni().IsSameDate(wxDateTime(10, wxDateTime::Mar, 2026)));
    // An edit does not draw a new asset number.
    EXPECT_EQ(model->getCisloDokladu("MA"), ma) << "an edit uses no number";
}

TEST_F(TripAssetDialogsTest, CancelledAssetCopyLeavesNoTrace) {
    const int id = model->getLastId("majetek");
    ASSERT_TRUE(model->addMajetek(
        Majetek(id, "MA1", wxS("Vrtačka"), "", wxDateTime(1, wxDateTime::Feb, 2026), false,
                wxDateTime(1, wxDateTime::Jan, 2026), 50000, 1, 1, model->odpiskupiny()[0].id())));
    // copyMajetek already writes the copy to the file, so cancelling the dialog has to remove that
    // row.
    const int kopie = model->copyMajetek(id);
    MajetekDialog dialog(nullptr, kopie, MajetekDialog::KOPIE);
    // Unlike edit mode, a copy leaves the type editable.
    EXPECT_TRUE(choice(dialog, "typ")->IsEnabled());
    press(dialog, wxID_CANCEL);
    EXPECT_FALSE(model->hasMajetek(kopie));
}

TEST_F(TripAssetDialogsTest, AssetWithoutDepreciationGroupsIsRefusedWithAMessage) {
    // With every group deleted, the group picker opens empty.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM odpiskupina"));
    MajetekDialog dialog(nullptr);
    EXPECT_EQ(choice(dialog, "skupina")->GetCount(), 0u);
    type(dialog, {{"nazev", wxS("Soustruh")}, {"cena", wxS("1000")}});
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("Nejsou zadány odpisové skupiny,\nmajetek nelze odepisovat"),
                                wxS("Informace"), WARN));
    // The refusal keeps the dialog open and writes no card under the id it reserved.
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_FALSE(model->hasMajetek(dialog.majetekId()));
}

// A price the forms cannot hold is refused at OK, and no asset is written.
TEST_F(TripAssetDialogsTest, AssetPriceTheFormsCannotHoldIsRefused) {
    // amounts::refused() supplies texts the forms cannot hold; SCOPED_TRACE names the one that
    // fails.
    for (const wxString& typed : amounts::refused()) {
        SCOPED_TRACE(typed.utf8_string());
        MajetekDialog dialog(nullptr);
        // The dialog is shown so that the focus check below has a real window to test.
        dialog.Show();
        // A valid group is chosen so the price is the only reason left for a refusal.
        choice(dialog, "skupina")->SetSelection(1);
        type(dialog, {{"nazev", wxS("Soustruh")}, {"cena", typed}});
        // amounts::refusal(typed) gives the message expected for that particular text.
        wxTEST_DIALOG(amounts::click(dialog, wxID_OK), amounts::refusal(typed));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        // After the refusal, focus is back in the price field, ready for correction.
        EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow("cena"));
        EXPECT_FALSE(model->hasMajetek(dialog.majetekId()));
    }
    // The boundary value, written with a decimal comma, is accepted and stored as
    // 9999999999999.99.
    MajetekDialog dialog(nullptr);
    dialog.Show();
    choice(dialog, "skupina")->SetSelection(1);
    type(dialog, {{"nazev", wxS("Soustruh")}, {"cena", "9999999999999,99"}});
    amounts::click(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_DOUBLE_EQ(model->getMajetek(dialog.majetekId()).cena(), 9999999999999.99);
}

// ---- vehicles ------------------------------------------------------------------------------

TEST_F(TripAssetDialogsTest, VehicleDialogRefusesEmptyAndTakenPlates) {
    // The first vehicle whose plate the new one later collides with.
    const int prvni = addVozidlo("1A2 3456");
    {
        // Id -1 with NOVE opens an empty dialog for a new vehicle.
        VozidloDialog dialog(nullptr, -1, VozidloDialog::NOVE);
        EXPECT_EQ(dialog.GetTitle(), wxS("Zadejte vozidlo"));
        // An empty plate is refused first, before the duplicate check.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("RZ nemůže být prázdná"), wxS("Informace"), WARN));
        type(dialog, {{"rz", "1A2 3456"}, {"jmeno", wxS("Škoda")}});
        // A plate already in the file is refused, and the message names it.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("RZ 1A2 3456 už existuje"), wxS("Informace"), WARN));
        // Another case is another plate; a name with an apostrophe is stored as typed.
        type(dialog, {{"rz", "1a2 3456"}, {"jmeno", wxS("O'Brienův vůz")}});
        // Consumption 5.75 is expected back exactly, so the spinner keeps two decimals.
        findNamed<wxSpinCtrlDouble>(dialog, "spotreba")->SetValue(5.75);
        findNamed<wxCheckBox>(dialog, "soukrome")->SetValue(true);
        // Fuel index 2 is expected to be stored as 3.
        choice(dialog, "phm")->SetSelection(2);
        // The dialog is shown only for the screenshot, after it is filled in.
        dialog.Show();
        saveScreenshot(&dialog, "vozidlo-dialog");
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    // The lower-case plate is looked up, so finding it proves it became a separate vehicle.
    const Vozidlo nove = model->getVozidlo(model->getVozidloIdByRz("1a2 3456"));
    EXPECT_EQ(nove.jmeno(), wxS("O'Brienův vůz"));
    EXPECT_DOUBLE_EQ(nove.spotreba(), 5.75);
    // The vehicle kind is never set in the dialog; 1 is what the new dialog stores.
    EXPECT_EQ(nove.druhvozidla(), 1);
    EXPECT_EQ(nove.phm(), 3);
    EXPECT_TRUE(nove.soukrome());
    {
        // Edit mode opens with the stored plate, for the checks that follow.
        VozidloDialog dialog(nullptr, prvni, VozidloDialog::UPRAVA);
        EXPECT_EQ(text(dialog, "rz")->GetValue(), "1A2 3456");
        type(dialog, {{"rz", wxString()}});
        // The edit refusal expects INFO, where the new dialog expected WARN.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("RZ nemůže být prázdná"), wxS("Informace"), INFO));
        // Typing the vehicle's own plate back passes the duplicate check.
        type(dialog, {{"rz", "1A2 3456"}, {"jmeno", wxS("Služební")}});
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK) << "an unchanged plate passes";
    }
    EXPECT_EQ(model->getVozidlo(prvni).jmeno(), wxS("Služební"));
}

TEST_F(TripAssetDialogsTest, VehicleListCopiesAndTellsWhichTripsGoWithADeletedVehicle) {
    const int auto1 = addVozidlo("1A2 3456");
    addVozidlo("2B3 4567", 1, 7.0, false);
    // One trip in 2025 and two in 2026 give the per-year counts in the delete prompt; the readings
    // run 0 to 100 to 150 to 170.
    addJizda(auto1, wxDateTime(5, wxDateTime::Dec, 2025, 10, 0, 0), 0, 100);
    addJizda(auto1, wxDateTime(6, wxDateTime::Jan, 2026, 10, 0, 0), 100, 150);
    addJizda(auto1, wxDateTime(7, wxDateTime::Jan, 2026, 10, 0, 0), 150, 170);

    VozidlaDialog dialog(nullptr, false);
    ListView view(dialog, ID_VOZIDLA_LIST);
    // Column 2 shows consumption with a decimal comma and two decimals: 6.5 becomes "6,50" and 7.0
    // becomes "7,00".
    EXPECT_EQ(view.column(2), (std::vector<wxString>{"6,50", "7,00"}));
    const std::vector<int> tools{ID_VOZIDLO_ADD, ID_VOZIDLO_EDIT, ID_VOZIDLO_COPY,
                                 ID_VOZIDLO_DELETE};
    // With nothing selected only Add is enabled.
    EXPECT_EQ(view.enabledTools(tools), std::vector<int>{ID_VOZIDLO_ADD});
    dialog.Show();
    saveScreenshot(&dialog, "vozidla-dialog");

    // A copy with the same plate is refused, and cancelled it is gone.
    view.select("1A2 3456");
    // Selecting a row enables all four tools.
    EXPECT_EQ(view.enabledTools(tools), tools);
    // The copy opens prefilled with the same plate, and its OK is refused as a duplicate. Answer
    // then closes it with cancel, after which the list deletes the copy.
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_VOZIDLO_COPY),
                  Answer<VozidloDialog>(wxID_CANCEL,
                                        [](VozidloDialog& copy) {
                                            EXPECT_EQ(text(copy, "rz")->GetValue(), "1A2 3456");
                                            press(copy, wxID_OK);
                                        }),
                  ExpectMessage(wxS("RZ 1A2 3456 už existuje"), wxS("Informace"), WARN));
    // The cancelled copy is gone from both the file and the list.
    EXPECT_EQ(model->getVozidlaCount(), 2);
    EXPECT_EQ(view.column(0), (std::vector<wxString>{"1A2 3456", "2B3 4567"}));

    view.select("1A2 3456");
    // Answered with cancel. The prompt lists the trips by year with their plural forms: "1 jízda"
    // and "2 jízdy".
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_VOZIDLO_DELETE),
                  ExpectMessage(wxS("Opravdu smazat vozidlo 1A2 3456\nAuto 1A2 3456?\n\n"
                                    "S vozidlem se smažou i jeho jízdy:\n"
                                    "v roce 2025: 1 jízda\nv roce 2026: 2 jízdy"),
                                wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION, wxID_CANCEL));
    EXPECT_TRUE(model->hasVozidlo(auto1)) << "cancelled";
    view.select("2B3 4567");
    // A vehicle without trips gets a prompt with no trip lines. The list below shows that this
    // deletion went through.
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_VOZIDLO_DELETE),
                  ExpectMessage(wxS("Opravdu smazat vozidlo 2B3 4567\nAuto 2B3 4567?"),
                                wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION));
    EXPECT_EQ(view.column(0), std::vector<wxString>{"1A2 3456"});
}

// A cancelled copy the file will not let go is named to the user and listed, as the file
// holds it.
TEST_F(TripAssetDialogsTest, CancelledVehicleCopyThatCannotGoIsToldAndListed) {
    addVozidlo("1A2 3456");
    // The trigger aborts every delete on vozidlo, so the copy cannot be removed when it is
    // cancelled.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE DELETE ON vozidlo BEGIN SELECT RAISE(ABORT, 'x'); END"));
    VozidlaDialog dialog(nullptr, false);
    ListView view(dialog, ID_VOZIDLA_LIST);
    view.select("1A2 3456");
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_VOZIDLO_COPY), Answer<VozidloDialog>(wxID_CANCEL),
                  ExpectMessage(wxS("Kopii vozidla 1A2 3456 se nepodařilo smazat."), wxS("Chyba"),
                                wxOK | wxICON_ERROR));
    // The copy stays in the file and is listed, so the list shows two rows with the same plate.
    EXPECT_EQ(model->getVozidlaCount(), 2);
    EXPECT_EQ(view.column(0), (std::vector<wxString>{"1A2 3456", "1A2 3456"}));
}

// A write the file refuses is told, and the dialog stays open with what was entered.
TEST_F(TripAssetDialogsTest, FailedWritesOfVehicleAndAssetKeepTheirDialogsOpen) {
    const int vozidlo = addVozidlo("1A2 3456");
    // Insert and update triggers are created on both tables; the format string uses the table name
    // twice, once in the trigger name and once as its target.
    for (const char* table : {"vozidlo", "majetek"}) {
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format("CREATE TRIGGER zadny_insert_%s BEFORE INSERT ON %s "
                             "BEGIN SELECT RAISE(ABORT, 'x'); END",
                             table, table)));
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format("CREATE TRIGGER zadny_update_%s BEFORE UPDATE ON %s "
                             "BEGIN SELECT RAISE(ABORT, 'x'); END",
                             table, table)));
    }
    {
        VozidloDialog dialog(nullptr, -1, VozidloDialog::NOVE);
        type(dialog, {{"rz", "9Z9 9999"}});
        // The refused insert is reported as an error naming the plate, and return code 0 shows the
        // dialog stayed open.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Vozidlo 9Z9 9999 se nepodařilo uložit."), wxS("Chyba"),
                                    wxOK | wxICON_ERROR));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
    }
    {
        VozidloDialog dialog(nullptr, vozidlo, VozidloDialog::UPRAVA);
        type(dialog, {{"jmeno", wxS("Jiné")}});
        // The update of an existing vehicle is refused the same way.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Vozidlo 1A2 3456 se nepodařilo uložit."), wxS("Chyba"),
                                    wxOK | wxICON_ERROR));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
    }
    {
        // The asset number is read first, so the end of the block can show that a failed insert
        // does not use it up.
        const wxString ma = model->getCisloDokladu("MA");
        MajetekDialog dialog(nullptr);
        type(dialog, {{"nazev", wxS("Soustruh")}, {"cena", "100"}});
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxString::Format(wxS("Majetek %s se nepodařilo uložit."), ma),
                                    wxS("Chyba"), wxOK | wxICON_ERROR));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(model->getCisloDokladu("MA"), ma) << "no number used";
    }
    // Only the vehicle added before the triggers exists.
    EXPECT_EQ(model->getVozidlaCount(), 1);
}

// ---- trips ---------------------------------------------------------------------------------

TEST_F(TripAssetDialogsTest, NewTripTakesOdometerAndTimeDefaultsAndAddsTheDriver) {
    const int auto1 = addVozidlo("1A2 3456");
    const int auto2 = addVozidlo("2B3 4567");
    addJizda(auto1, wxDateTime(2, wxDateTime::Mar, 2026, 10, 0, 0), 900, 950, wxS("Praha - Plzeň"));
    // The 2027 trip ends at 2000, but the start reading is expected to come from the 2026 trip
    // ending at 950.
    addJizda(auto1, wxDateTime(2, wxDateTime::Jan, 2027, 10, 0, 0), 950, 2000);
    // The second vehicle's last reading, 20, is the start taken after switching vehicles.
    addJizda(auto2, wxDateTime(3, wxDateTime::Mar, 2026, 10, 0, 0), 10, 20);

    JizdaDialog dialog(nullptr);
    // With the clock pinned at 14:37, the new trip is expected to start at 13:00 and end at 14:00
    // on the working date.
    EXPECT_EQ(dialog.createDateTime(true), wxDateTime(10, wxDateTime::Mar, 2026, 13, 0, 0));
    EXPECT_EQ(dialog.createDateTime(false), wxDateTime(10, wxDateTime::Mar, 2026, 14, 0, 0));
    EXPECT_EQ(text(dialog, "startkm")->GetValue(), "950")
        << "a trip of a later year is not counted";
    // The end reading defaults to one above the start: 950 gives 951.
    EXPECT_EQ(text(dialog, "endkm")->GetValue(), "951");

    // Another vehicle brings its own start; the end follows only when it falls below.
    choice(dialog, "vozidlo")->SetSelection(1);
    // The second vehicle brings start 20. End 951 is not below it, so it stays.
    command(dialog, wxEVT_CHOICE, ID_JIZDA_VOZIDLO);
    EXPECT_EQ(text(dialog, "startkm")->GetValue(), "20");
    EXPECT_EQ(text(dialog, "endkm")->GetValue(), "951");
    // SetValue fires a text event; the start of 1000 passes the end of 951, so the end follows to
    // 1001.
    text(dialog, "startkm")->SetValue("1000");
    EXPECT_EQ(text(dialog, "endkm")->GetValue(), "1001");

    // The driver box is prefilled with the first driver.
    EXPECT_EQ(findNamed<wxComboBox>(dialog, "ridic")->GetValue(), wxS("Jan")) << "the first driver";
    findNamed<wxComboBox>(dialog, "ridic")->SetValue(wxString());
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("Jméno řidiče nemůže být prázdné"), wxS("Informace"), WARN));
    // "jan" differs from "Jan" only in case; the checks at the end show that it became a new
    // driver.
    findNamed<wxComboBox>(dialog, "ridic")->SetValue(wxS("jan"));
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("Cesta nemůže být prázdná"), wxS("Informace"), WARN));
    // The route picker preselects "Praha - Plzeň", the first vehicle's route, even though the
    // chosen vehicle's own trip went "Praha - Brno".
    wxTEST_DIALOG(press(dialog, ID_JIZDA_CESTA), PickOffered());
    EXPECT_EQ(text(dialog, "cesta")->GetValue(), wxS("Praha - Plzeň"));
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("Účel cesty nemůže být prázdný"), wxS("Informace"), WARN));
    type(dialog, {{"ucel", wxS("Jednání")}});
    dialog.Show();
    saveScreenshot(&dialog, "jizda-dialog");
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);

    const Ridic ridic = model->getRidic(wxS("jan"));
    ASSERT_TRUE(ridic.isValid()) << "a name in another case is a new driver";
    EXPECT_NE(ridic.id(), model->getRidic(wxS("Jan")).id());
    // The second vehicle now has its seeded trip and the new one at index 1.
    const kwJizdaArray jizdy = model->jizdyByVozidlo(auto2);
    ASSERT_EQ(jizdy.GetCount(), 2u);
    EXPECT_EQ(jizdy[1].startkm(), 1000);
    EXPECT_EQ(jizdy[1].endkm(), 1001);
    EXPECT_EQ(jizdy[1].ridicid(), ridic.id());
}

TEST_F(TripAssetDialogsTest, TripRefusesAnEndReadingBelowTheStartOrAnEmptyOne) {
    addVozidlo("1A2 3456");
    JizdaDialog dialog(nullptr);
    // A fresh firm has no drivers, so "Jan" is new here.
    findNamed<wxComboBox>(dialog, "ridic")->SetValue(wxS("Jan"));
    type(dialog, {{"cesta", wxS("Praha")}, {"ucel", wxS("Nákup")}});
    text(dialog, "startkm")->SetValue("500");
    text(dialog, "endkm")->SetValue("400");
    // End 400 below start 500 is refused.
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("Konečný stav tachometru nemůže být nižší než počáteční"),
                                wxS("Informace"), WARN));
    // An empty end reading is refused with the whole-number message.
    text(dialog, "endkm")->SetValue("");
    wxTEST_DIALOG(
        press(dialog, wxID_OK),
        ExpectMessage(wxS("Konečný stav tachometru musí být celé číslo"), wxS("Informace"), WARN));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // The refused saves did not create the driver either; -1 is the id of a driver not found.
    EXPECT_EQ(model->getRidic(wxS("Jan")).id(), -1) << "no driver without the trip";
    text(dialog, "endkm")->SetValue("520");
    // A valid end of 520 lets the same dialog save.
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
}

TEST_F(TripAssetDialogsTest, FailedTripWriteKeepsTheDialogOpenAndAddsNoDriver) {
    addVozidlo("1A2 3456");
    // The trigger aborts every trip insert, so the save must fail after validation has passed.
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TRIGGER zadna BEFORE INSERT ON jizda "
                                        "BEGIN SELECT RAISE(ABORT, 'zakazano'); END"));
    JizdaDialog dialog(nullptr);
    findNamed<wxComboBox>(dialog, "ridic")->SetValue(wxS("Nový řidič"));
    type(dialog, {{"cesta", wxS("Praha")}, {"ucel", wxS("Nákup")}});
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Jízdu se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // The new driver is not left in the file without its trip.
    EXPECT_FALSE(model->hasRidic(wxS("Nový řidič")));
}

TEST_F(TripAssetDialogsTest, TripTimesStayInOrderAndACancelledCopyGoes) {
    const int auto1 = addVozidlo("1A2 3456");
    const int id = addJizda(auto1, wxDateTime(2, wxDateTime::Mar, 2026, 10, 0, 0), 0, 10);
    const int kopie = model->copyJizda(id);
    // The copy keeps the original's times, 08:00 to 10:00 on 2 Mar 2026.
    JizdaDialog dialog(nullptr, kopie, JizdaDialog::KOPIE);
    EXPECT_EQ(dialog.createDateTime(true), wxDateTime(2, wxDateTime::Mar, 2026, 8, 0, 0));
    findNamed<wxDatePickerCtrl>(dialog, "startdatum")
        ->SetValue(wxDateTime(4, wxDateTime::Mar, 2026));
    // SetValue on the picker sends no date event, so one is built and passed straight to OnDate.
    wxDateEvent posun(findNamed<wxDatePickerCtrl>(dialog, "startdatum"),
                      wxDateTime(4, wxDateTime::Mar, 2026), wxEVT_DATE_CHANGED);
    dialog.OnDate(posun);
    // After the start moves to 4 Mar, the end is expected on 4 Mar at 08:00, not left on 2 Mar.
    EXPECT_EQ(dialog.createDateTime(false), wxDateTime(4, wxDateTime::Mar, 2026, 8, 0, 0));
    // Cancelling deletes only the copy; the original trip stays.
    press(dialog, wxID_CANCEL);
    EXPECT_FALSE(model->hasJizda(kopie));
    EXPECT_TRUE(model->hasJizda(id));
}

// ---- travel compensation -------------------------------------------------------------------

struct NahradaCase {
    // Distance of the trip in km; the trip is built to run from 1000 to 1000 plus km.
    int km;
    // Rate per km typed into the dialog.
    double sazba;
    // Vehicle consumption; the expected fuel figures match km × consumption / 100 × price, so 123
    // × 6.5 / 100 × 41.20 = 329.394.
    double spotreba;
    // Fuel price typed into the dialog.
    double cena;
    // Expected rounded label texts; the km figure is km × rate, so 123 × 5.20 = 639.6 shows as
    // "640 Kč".
    const char* zaKm;
    const char* zaPhm;
};

// Whole crowns as the formatter rounds the stored double: 639.6 up, 329.394 down, 25 x 4.10
// just below 102.5 down, exact halves to the even neighbour.
const NahradaCase NAHRADY[] = {
    {123, 5.20, 6.5, 41.20, "640 Kč", "329 Kč"}, {25, 4.10, 0.0, 0.0, "102 Kč", "0 Kč"},
    {43, 0.50, 0.0, 0.0, "22 Kč", "0 Kč"}, // 21.5
    {41, 0.50, 0.0, 0.0, "20 Kč", "0 Kč"}, // 20.5
    {0, 5.20, 6.5, 41.20, "0 Kč", "0 Kč"},       {100, 5.80, 10.0, 35.5, "580 Kč", "355 Kč"},
};

TEST_F(TripAssetDialogsTest, CompensationFiguresOfTheWorkedCases) {
    for (const NahradaCase& c : NAHRADY) {
        SCOPED_TRACE(c.km);
        // Each case gets its own plate, RZ plus the km, and a kind-2 vehicle.
        const int vozidlo = addVozidlo(wxString::Format("RZ%d", c.km), 2, c.spotreba);
        const Jizda jizda(1, wxDateTime(2, wxDateTime::Mar, 2026, 8, 0, 0),
                          wxDateTime(2, wxDateTime::Mar, 2026, 10, 0, 0), 1000, 1000 + c.km, "", "",
                          vozidlo, 1);
        NahradaDialog dialog(nullptr, jizda);
        // The rate and price are set directly, over whatever the dialog started with.
        findNamed<wxSpinCtrlDouble>(dialog, "sazba")->SetValue(c.sazba);
        findNamed<wxSpinCtrlDouble>(dialog, "cena")->SetValue(c.cena);
        // Before the first calculation the label shows no amount.
        EXPECT_EQ(findNamed<wxStaticText>(dialog, "textkm")->GetLabel(),
                  wxS("Náhrada za ujeté km"));
        // Apply runs the calculation and fills both labels.
        press(dialog, wxID_APPLY);
        EXPECT_EQ(findNamed<wxStaticText>(dialog, "textkm")->GetLabel(),
                  wxS("Náhrada za ujeté km: ") + wxString::FromUTF8(c.zaKm));
        EXPECT_EQ(findNamed<wxStaticText>(dialog, "textphm")->GetLabel(),
                  wxS("Náhrada za spotřebované palivo: ") + wxString::FromUTF8(c.zaPhm));
        // The stored product is not rounded: 639.6 stays 639.6, and only the label rounds it.
        EXPECT_DOUBLE_EQ(dialog.nahradaZaKm(), c.km * c.sazba) << "kept unrounded";
        // A kind-2 vehicle gets no trailer box.
        EXPECT_EQ(dialog.FindWindow("vozik"), nullptr) << "only a passenger car has a trailer";
    }
}

// Rates per km of the trip's year and fuel prices on the application date, stored beside
// the seeded years that end with 2025.
class CompensationRatesTest : public TripAssetDialogsTest {
protected:
    // Stores a 2026 rate for a vehicle kind; FromCDouble writes a decimal point whatever the
    // locale, as SQL needs.
    void storeRate(int druh, double nahrada) {
        ASSERT_TRUE(model->tryExecuteUpdate(
            wxString::Format("INSERT INTO nahradakm (druhvozidlaid, nahrada, rok) VALUES (%d, %s, "
                             "2026)",
                             druh, wxString::FromCDouble(nahrada))));
    }
    // Stores a price for fuel id 1, valid for all of 2026.
    void storePrice(double cena) {
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "INSERT INTO cenaphm (phmid, cena, validfrom, validto) VALUES (1, %s, '2026-01-01', "
            "'2026-12-31')",
            wxString::FromCDouble(cena))));
    }
    // Removes every 2026 rate and every price still valid in 2026, so each case starts with only
    // the seeded years.
    void forget2026() {
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM nahradakm WHERE rok=2026"));
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM cenaphm WHERE validto>='2026-01-01'"));
    }
    // The trip runs from 1000 to 1123 km, so every figure below is for 123 km.
    Jizda march(int vozidlo) const {
        return Jizda(1, wxDateTime(2, wxDateTime::Mar, 2026, 8, 0, 0),
                     wxDateTime(2, wxDateTime::Mar, 2026, 10, 0, 0), 1000, 1123, "", "", vozidlo,
                     1);
    }
    // The note under the rate and the price; empty while it is hidden.
    static wxString note(NahradaDialog& dialog) {
        // "(no note)" stands for a missing label, kept apart from a hidden one, which gives an
        // empty string.
        auto* text = findNamed<wxStaticText>(dialog, "chybi");
        if (!text) return wxS("(no note)");
        return text->IsShown() ? text->GetLabel() : wxString();
    }
};

// The rate note names the trip's year, 2026.
const wxString NO_RATE = wxS("Sazba náhrady za km pro rok 2026 není uložena, zadejte ji.");
const wxString NO_TRAILER_RATE =
    wxS("Sazba náhrady za km s přívěsným vozíkem pro rok 2026 není uložena, zadejte ji.");

// Another year's rate or price is never offered as the trip's own: a year without them
// starts from 0 and the dialog says what is missing.
TEST_F(CompensationRatesTest, AYearWithoutStoredRatesStartsFromZeroAndSaysSo) {
    // The price note names the working date, 10.03.2026, not the trip's date of 2 Mar.
    const wxString noPrice = wxS("Cena PHM ke dni 10.03.2026 není uložena, zadejte ji.");
    struct Case {
        const char* name;
        double sazba; // stored for 2026 when not 0
        double cena;
        wxString note;
    };
    // When both are missing, the rate note comes first, with a newline before the price note.
    const Case cases[] = {
        {"nothing stored for the year", 0, 0, NO_RATE + "\n" + noPrice},
        {"the rate only", 6.10, 0, noPrice},
        {"the price only", 0, 37.90, NO_RATE},
        {"both", 6.10, 37.90, wxString()},
    };
    // A kind-2 vehicle, so storeRate(2, …) is the rate it looks up.
    const int vozidlo = addVozidlo("1A2 3456", 2, 6.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first clears 2026, so rows from the previous case cannot be offered.
        forget2026();
        if (c.sazba != 0) storeRate(2, c.sazba);
        if (c.cena != 0) storePrice(c.cena);
        NahradaDialog dialog(nullptr, march(vozidlo));
        EXPECT_DOUBLE_EQ(findNamed<wxSpinCtrlDouble>(dialog, "sazba")->GetValue(), c.sazba);
        EXPECT_DOUBLE_EQ(findNamed<wxSpinCtrlDouble>(dialog, "cena")->GetValue(), c.cena);
        EXPECT_EQ(note(dialog), c.note);
        // Only the case with nothing stored is shown and captured.
        if (c.sazba == 0 && c.cena == 0) {
            dialog.Show();
            saveScreenshot(&dialog, "nahrada-bez-sazby");
        }
    }
}

TEST_F(CompensationRatesTest, StartsFromTheStoredRateAndPriceAndFollowsTheTrailer) {
    // A kind-1 vehicle, which the trailer box requires.
    const int vozidlo = addVozidlo("1A2 3456", 1, 6.5);
    const double osobni = 6.10;
    const double prives = 7.40;
    storeRate(1, osobni);
    // The trailer rate is stored under vehicle kind 0.
    storeRate(0, prives);
    storePrice(37.90);
    NahradaDialog dialog(nullptr, march(vozidlo));
    auto* sazba = findNamed<wxSpinCtrlDouble>(dialog, "sazba");
    EXPECT_DOUBLE_EQ(sazba->GetValue(), osobni);
    EXPECT_DOUBLE_EQ(findNamed<wxSpinCtrlDouble>(dialog, "cena")->GetValue(), 37.90);
    EXPECT_EQ(note(dialog), wxString());
    // The sheet shows amounts: printing waits for the first calculation.
    wxWindow* tisk = dialog.FindWindow(wxID_PRINT);
    ASSERT_NE(tisk, nullptr);
    // Print stays disabled until the first calculation.
    EXPECT_FALSE(tisk->IsEnabled());

    auto* vozik = findNamed<wxCheckBox>(dialog, "vozik");
    vozik->SetValue(true);
    // SetValue on a checkbox sends no event, so the checkbox event is sent by hand.
    command(dialog, wxEVT_CHECKBOX, ID_NAHRADA_VOZIK);
    // The trailer rate replaces the shown rate, but no amount is computed yet.
    EXPECT_DOUBLE_EQ(sazba->GetValue(), prives);
    EXPECT_EQ(findNamed<wxStaticText>(dialog, "textkm")->GetLabel(), wxS("Náhrada za ujeté km"))
        << "no amounts before the first calculation";
    EXPECT_FALSE(tisk->IsEnabled()) << "the trailer box calculates nothing yet";
    press(dialog, wxID_APPLY);
    // The first Apply enables printing.
    EXPECT_TRUE(tisk->IsEnabled());
    vozik->SetValue(false);
    command(dialog, wxEVT_CHECKBOX, ID_NAHRADA_VOZIK);
    EXPECT_DOUBLE_EQ(sazba->GetValue(), osobni);
    // After a calculation, toggling the box recomputes the label: 123 × 6.10, formatted by castka.
    EXPECT_EQ(findNamed<wxStaticText>(dialog, "textkm")->GetLabel(),
              wxS("Náhrada za ujeté km: ") + NahradaDialog::castka(123 * osobni));
    dialog.Show();
    saveScreenshot(&dialog, "nahrada-dialog");

    // Without a trailer rate of the year the box gives 0 and says so, and clearing it
    // takes the stored rate back.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM nahradakm WHERE druhvozidlaid=0"));
    vozik->SetValue(true);
    command(dialog, wxEVT_CHECKBOX, ID_NAHRADA_VOZIK);
    // With no trailer rate the box sets 0, shows the note and recomputes the label to 0 Kč.
    EXPECT_DOUBLE_EQ(sazba->GetValue(), 0.0);
    EXPECT_EQ(note(dialog), NO_TRAILER_RATE);
    EXPECT_EQ(findNamed<wxStaticText>(dialog, "textkm")->GetLabel(),
              wxS("Náhrada za ujeté km: 0 Kč"));
    vozik->SetValue(false);
    command(dialog, wxEVT_CHECKBOX, ID_NAHRADA_VOZIK);
    // Clearing the box brings back the stored rate and hides the note.
    EXPECT_DOUBLE_EQ(sazba->GetValue(), osobni);
    EXPECT_EQ(note(dialog), wxString());
}

} // namespace
