// The warehouse, stock card, movement, stocktaking and stock-picker dialogs on a real firm
// file: what they store, what they refuse with which message, and the stock that follows.
#include "model/ModelTest.h"

#include "gui/AmountEntry.h"
#include "gui/ExpectMessage.h"
#include "gui/dialogs/HtmlPage.h"
#include "gui/dialogs/InventuraDialog.h"
#include "gui/dialogs/InventuryDialog.h"
#include "gui/dialogs/PohybzasobDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/dialogs/SkladDialog.h"
#include "gui/dialogs/SkladyDialog.h"
#include "gui/dialogs/ZasobaDialog.h"
#include "gui/dialogs/ZasobyDialog.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "support/SpreadsheetCsv.h"

#include <functional>
#include <memory>

#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/ffile.h>
#include <wx/print.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/timectrl.h>

using namespace setup;

namespace {

// Every date the tests build lies in 2026, the year the fixture's firm is created for; March is
// the default month because most movements are booked then, ahead of the pinned April clock.
wxDateTime den(int day, wxDateTime::Month month = wxDateTime::Mar) {
    return wxDateTime(day, month, 2026);
}

// The icon flags the message checks expect: a refusal on input carries the exclamation icon, a
// taken-name notice the information icon; both offer only OK, so answering them cannot end the
// dialog under test.
const long WARN = wxOK | wxICON_EXCLAMATION;
const long INFO = wxOK | wxICON_INFORMATION;

// Chooses the kind of movement in the card's question.
class ChooseKind : public wxExpectModalBase<wxSingleChoiceDialog, ChooseKind> {
public:
    // True answers the question with the first entry and false with the second; the card's menu
    // command asks this question before it opens the movement dialog.
    explicit ChooseKind(bool prijem) : m_prijem(prijem) {}

protected:
    // The title check makes sure it is the movement-kind question that is answered, not some other
    // single-choice dialog the card might show.
    int OnInvoked(wxSingleChoiceDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), wxS("Typ pohybu"));
        dialog->SetSelection(m_prijem ? 0 : 1);
        return wxID_OK;
    }

private:
    bool m_prijem;
};

// Every test runs on a freshly created 2026 firm with a pinned clock, so booked times and the
// document numbers drawn from the firm's series are repeatable.
class StockDialogsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        // The clock's time of day is what new movements receive: a movement picked for 1 March is
        // stored as 01.03.2026 10:30:15, as the card test reads back.
        kwClock::pin(wxDateTime(20, wxDateTime::Apr, 2026, 10, 30, 15));
        // The working date of 15 April sits before the pinned 20 April clock; the pickers in the
        // tests are opened for their own dates instead.
        kwSettings::instance()->setDatum(den(15, wxDateTime::Apr));
    }
    // The clock is unpinned before the base teardown, so no later test sees this fixture's frozen
    // time.
    void TearDown() override {
        kwClock::unpin();
        ModelTest::TearDown();
    }

    // The id getLastId hands out is used for the new row and returned, so callers can refer to the
    // warehouse without reading it back.
    int addSklad(const wxString& nazev, int ocenovani = 0) {
        const int id = model->getLastId("sklad");
        EXPECT_TRUE(model->addSklad(Sklad(id, nazev, "", ocenovani)));
        return id;
    }
    // The item is built with a number formed from its id, so items added in one test never share a
    // number.
    int addZasoba(int skladid, const wxString& nazev, int ocenovani = 0) {
        const int id = model->getLastId("zasoba");
        EXPECT_TRUE(model->addZasoba(Zasoba(id, wxString::Format("ZB%d", id), nazev, "", ocenovani,
                                            "ks", 0, 0, skladid, 10, false, 21)));
        return id;
    }
    // Writes the movement straight through the model, bypassing the dialog's checks; the tests use
    // it to set up stock they then test the dialogs against.
    void pohyb(int zasobaid, const wxDateTime& datum, double pocet, double cena, bool prijem) {
        ASSERT_TRUE(
            model->addPohybzasob(Pohybzasob(model->getLastId("pohybzasob"), datum, "", pocet, cena,
                                            prijem, false, -1, zasobaid, 2026, false, -1)));
    }

    // A new movement through its dialog, confirmed; the dialog's end code.
    int novyPohyb(int zasobaid, bool prijem, const wxDateTime& datum, double pocet,
                  double cena = 0) {
        // The dialog is built without being shown; press runs its OK handling directly, so any
        // refusal message here would have to be expected by the caller.
        PohybzasobDialog dialog(nullptr, prijem, zasobaid);
        findNamed<wxDatePickerCtrl>(dialog, "datectrl")->SetValue(datum);
        findNamed<wxSpinCtrlDouble>(dialog, "pocet")->SetValue(pocet);
        // Only a receipt has a price field: the issue dialog has no control of that name, so
        // setting it on an issue would find nothing.
        if (prijem) findNamed<wxSpinCtrlDouble>(dialog, "cenamj")->SetValue(cena);
        press(dialog, wxID_OK);
        // The end code is wxID_OK when the movement was booked and stays 0 when the dialog refused
        // and remained open.
        return dialog.GetReturnCode();
    }
};

// ---- warehouses ---------------------------------------------------------------------------

TEST_F(StockDialogsTest, WarehouseDialogStoresAndRefusesEmptyAndTakenNames) {
    {
        // Minus one with false opens an empty dialog for a new warehouse; the edit case further
        // down passes a stored id with true.
        SkladDialog dialog(nullptr, -1, false);
        EXPECT_EQ(dialog.GetTitle(), wxS("Zadejte sklad"));
        EXPECT_EQ(entries(choice(dialog, "ocenovani")),
                  (std::vector<wxString>{wxS("FIFO"), wxS("Vážený aritmetický průměr")}));
        // An untouched dialog has an empty name, so OK is refused before anything is written.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Název nemůže být prázdný"), wxS("Informace"), WARN));
        // A refused OK never ends the modal dialog, so its end code stays 0 rather than a button
        // id.
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        // The description's line break is checked again after the store, to show that multi-line
        // text survives the write unchanged.
        type(dialog, {{"nazev", wxS("Hlavní")}, {"popis", wxS("Přízemí\nvlevo")}});
        choice(dialog, "ocenovani")->SetSelection(1);
        dialog.Show();
        saveScreenshot(&dialog, "sklad-dialog");
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    ASSERT_EQ(model->getSkladyCount(), 1);
    const Sklad ulozeny = model->firstSklad();
    EXPECT_EQ(ulozeny.nazev(), wxS("Hlavní"));
    EXPECT_EQ(ulozeny.popis(), wxS("Přízemí\nvlevo"));
    EXPECT_EQ(ulozeny.ocenovani(), 1);

    // The same name is taken, another case is another name; an unchanged name passes.
    {
        SkladDialog dialog(nullptr, -1, false);
        type(dialog, {{"nazev", wxS("Hlavní")}});
        // The taken-name notice comes with the information icon, not the exclamation icon the
        // empty name raised.
        wxTEST_DIALOG(
            press(dialog, wxID_OK),
            ExpectMessage(wxS("Název 'Hlavní' už existuje\nZvolte jiný"), wxS("Informace"), INFO));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        // Only the case of the first letter differs, yet the dialog takes it as a free name, so
        // the comparison with stored names is case-sensitive.
        type(dialog, {{"nazev", wxS("hlavní")}});
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    {
        // In edit mode the stored name is not counted as taken by its own record, which is why
        // retyping the same name is accepted.
        SkladDialog dialog(nullptr, ulozeny.id(), true);
        EXPECT_EQ(text(dialog, "nazev")->GetValue(), wxS("Hlavní"));
        type(dialog, {{"nazev", wxString()}});
        // The same empty-name text as for a new warehouse, but here it carries the information
        // icon.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Název nemůže být prázdný"), wxS("Informace"), INFO));
        type(dialog, {{"nazev", wxS("Hlavní")}, {"popis", wxS("jinde")}});
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    // The edit went through the same dialog path and changed only the description; the name stayed
    // as it was.
    EXPECT_EQ(model->getSklad(ulozeny.id()).popis(), wxS("jinde"));
}

// Two warehouses, and only the first holds an item; the second uses the other valuation method, so
// the list shows both method labels.
TEST_F(StockDialogsTest, WarehouseListEditsAndDeletesOnlyAnUnusedWarehouse) {
    const int hlavni = addSklad(wxS("Hlavní"));
    const int vedlejsi = addSklad(wxS("Vedlejší"), 1);
    addZasoba(hlavni, wxS("Šroub"));
    SkladyDialog dialog(nullptr);
    ListView view(dialog, ID_SKLADY_LIST);
    EXPECT_EQ(view.headers(),
              (std::vector<wxString>{wxS("Název"), wxS("Popis"), wxS("Oceňování zásob")}));
    EXPECT_EQ(view.column(2),
              (std::vector<wxString>{wxS("FIFO"), wxS("Vážený aritmetický průměr")}));
    // With no row selected only adding is possible; editing and deleting wait for a selection.
    EXPECT_EQ(view.enabledTools({ID_SKLAD_ADD, ID_SKLAD_EDIT, ID_SKLAD_DELETE}),
              std::vector<int>{ID_SKLAD_ADD});
    dialog.Show();
    saveScreenshot(&dialog, "sklady-dialog");

    view.select(wxS("Vedlejší"));
    // The confirmation is answered with OK and the unused warehouse goes, so both the model and
    // the list lose it.
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_SKLAD_DELETE),
                  ExpectMessage(wxS("Opravdu smazat sklad Vedlejší?"), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION));
    EXPECT_FALSE(model->hasSklad(vedlejsi));
    EXPECT_EQ(view.column(0), std::vector<wxString>{wxS("Hlavní")});

    // The warehouse that holds an item stays; the model tells why.
    sink->clear();
    // This second delete is also confirmed, but the model refuses it; the warehouse stays, and the
    // sink, cleared just before, catches exactly one message explaining the refusal.
    view.select(wxS("Hlavní"));
    wxTEST_DIALOG(
        command(dialog, wxEVT_MENU, ID_SKLAD_DELETE),
        ExpectMessage(wxS("Opravdu smazat sklad Hlavní?"), wxS("Dotaz"), wxOK | wxCANCEL));
    EXPECT_TRUE(model->hasSklad(hlavni));
    EXPECT_EQ(sink->messages(), std::vector<wxString>{wxS(
                                    "Nelze smazat sklad\nHlavní\nprotože je použit v zásobách")});
}

// ---- movements and stock card -------------------------------------------------------------

// Receipts of 10 at 5 and 10 at 7, then an issue of 15: five pieces are left, worth the last
// receipt's price by FIFO and the average price by the weighted average.
TEST_F(StockDialogsTest, StockCardBooksReceiptAndIssueValuedByItsMethod) {
    addSklad(wxS("Hlavní"));
    // Opening a card with no id creates the item's row at once, so movements can be booked against
    // it before the card's OK.
    ZasobaDialog card(nullptr);
    const int id = card.zasobaId();
    ASSERT_TRUE(model->hasZasoba(id)) << "the new card's row exists at once";
    EXPECT_EQ(text(card, "cislo")->GetValue(), model->getCisloDokladu("ZB"));
    type(card, {{"nazev", wxS("Šroub M6")}, {"mj", wxS("ks")}});

    const wxString pr = model->getCisloDokladu("PR");
    // The card first asks which kind of movement to add and then opens the movement dialog; both
    // modal dialogs are answered in the order they appear.
    wxTEST_DIALOG(command(card, wxEVT_MENU, ID_ZASOBA_ADD_POHYB), ChooseKind(true),
                  Answer<PohybzasobDialog>(wxID_OK, [](PohybzasobDialog& d) {
                      findNamed<wxDatePickerCtrl>(d, "datectrl")->SetValue(den(1));
                      findNamed<wxSpinCtrlDouble>(d, "pocet")->SetValue(10);
                      findNamed<wxSpinCtrlDouble>(d, "cenamj")->SetValue(5);
                  }));
    // Confirming a receipt draws a number from the receipt series, so the next number on offer
    // differs afterwards.
    EXPECT_NE(model->getCisloDokladu("PR"), pr) << "the receipt series advanced";
    EXPECT_EQ(novyPohyb(id, true, den(2), 10, 7), wxID_OK);
    // The second receipt of 10 at 7 was booked outside the card; this issue of 15 leaves 20 minus
    // 15, that is 5 pieces.
    wxTEST_DIALOG(command(card, wxEVT_MENU, ID_ZASOBA_ADD_POHYB), ChooseKind(false),
                  Answer<PohybzasobDialog>(wxID_OK, [](PohybzasobDialog& d) {
                      EXPECT_EQ(d.GetTitle(), wxS("Výdej ze skladu"));
                      // An issue takes its value from the stock on hand, so its dialog has no
                      // price control to look up.
                      EXPECT_EQ(d.FindWindow("cenamj"), nullptr) << "an issue has no price";
                      findNamed<wxDatePickerCtrl>(d, "datectrl")->SetValue(den(3));
                      findNamed<wxSpinCtrlDouble>(d, "pocet")->SetValue(15);
                  }));
    // Movements booked outside the card's own command are listed only after this refill.
    card.fillPohyby();
    ListView pohyby(card, ID_ZASOBA_POHYBY);
    EXPECT_EQ(pohyby.column(4), (std::vector<wxString>{"+10,000", "+10,000", "-15,000"}));
    EXPECT_EQ(pohyby.column(3),
              (std::vector<wxString>{wxS("Příjem na sklad"), wxS("Příjem na sklad"),
                                     wxS("Výdej ze skladu")}));
    // The row's time is the pinned clock's 10:30:15 on the day the picker chose, not midnight.
    EXPECT_EQ(pohyby.row(0)[0], "01.03.2026 10:30:15");
    EXPECT_EQ(findNamed<wxStaticText>(card, "stav")->GetLabel(), "5,000 ks");
    // By FIFO the issue of 15 uses the 10 at 5 and 5 of the 10 at 7; the 5 left are all priced at
    // 7, so 5 times 7 is 35.
    EXPECT_EQ(findNamed<wxStaticText>(card, "hodnota")->GetLabel(), wxS("35,00 Kč"));

    // The weighted average is stored at once, before OK.
    choice(card, "ocenovani")->SetSelection(1);
    command(card, wxEVT_CHOICE, ID_ZASOBA_OCENOVANI);
    // The average price is (10*5 + 10*7) / 20 = 6, so the 5 left are worth 30; changing the choice
    // revalues and stores the item at once.
    EXPECT_EQ(findNamed<wxStaticText>(card, "hodnota")->GetLabel(), wxS("30,00 Kč"));
    EXPECT_DOUBLE_EQ(model->getZasoba(id).celkem(), 30.0);
    card.Show();
    saveScreenshot(&card, "zasoba-dialog");

    const wxString zb = model->getCisloDokladu("ZB");
    // The item number shown on the card is taken from its series only when OK is pressed, which is
    // why the series moves between these two reads.
    press(card, wxID_OK);
    EXPECT_EQ(card.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model->getZasoba(id).nazev(), wxS("Šroub M6"));
    EXPECT_EQ(model->getZasoba(id).ocenovani(), 1);
    EXPECT_NE(model->getCisloDokladu("ZB"), zb);
}

// A new card that is cancelled removes the row it created at once, together with any movement
// booked on it meanwhile.
TEST_F(StockDialogsTest, CancelledNewCardTakesItsMovementsAlong) {
    addSklad(wxS("Hlavní"));
    ZasobaDialog card(nullptr);
    const int id = card.zasobaId();
    // A receipt of 3 at 2 is booked on the card's unsaved item, so the cancel below has a movement
    // to take along.
    EXPECT_EQ(novyPohyb(id, true, den(1), 3, 2), wxID_OK);
    // The name was never typed, so OK is refused and the card stays open for the cancel that
    // follows.
    wxTEST_DIALOG(press(card, wxID_OK),
                  ExpectMessage(wxS("Název nemůže být prázdný"), wxS("Informace"), WARN));
    press(card, wxID_CANCEL);
    EXPECT_FALSE(model->hasZasoba(id));
    EXPECT_EQ(model->pohybyzasobByZasobaId(id).GetCount(), 0u);
}

TEST_F(StockDialogsTest, MovementDialogRefusesZeroQuantityZeroPriceAndAnIssueOverStock) {
    const int id = addZasoba(addSklad(wxS("Hlavní")), wxS("Šroub"));
    // The receipt of 2.5 is set at noon on 1 March, later than the pinned clock's 10:30 on that
    // same day.
    pohyb(id, wxDateTime(1, wxDateTime::Mar, 2026, 12, 0, 0), 2.5, 4, true);
    {
        PohybzasobDialog dialog(nullptr, true, id);
        // Quantity is checked before price: with both still zero, only the zero-quantity message
        // appears.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Nulový příjem na sklad"), wxS("Informace"), WARN));
        findNamed<wxSpinCtrlDouble>(dialog, "pocet")->SetValue(1);
        // Once the quantity is 1, a zero unit price is what stops the receipt.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Nulová cena za měrnou jednotku"), wxS("Informace"), WARN));
        // Two refusals in a row, and the dialog is still open with its end code untouched.
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        dialog.Show();
        saveScreenshot(&dialog, "pohybzasob-dialog");
    }
    {
        PohybzasobDialog dialog(nullptr, false, id);
        // An issue is refused for zero quantity as well, with its own wording.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Nulový výdej ze skladu"), wxS("Informace"), WARN));
        // On 1 March at the clock's 10:30 the receipt of noon is not on stock yet.
        findNamed<wxDatePickerCtrl>(dialog, "datectrl")->SetValue(den(1));
        findNamed<wxSpinCtrlDouble>(dialog, "pocet")->SetValue(2);
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Stav zásoby 0,000 na skladě je nižší "
                                        "než požadovaný výdej 2,000"),
                                    wxS("Informace"), WARN));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
    }
    // An issue equal to the whole stock of 2.5, on the day after the receipt, is accepted and
    // leaves exactly zero.
    EXPECT_EQ(novyPohyb(id, false, den(2), 2.5), wxID_OK) << "the whole stock may leave";
    EXPECT_DOUBLE_EQ(model->getZasoba(id).pocet(), 0.0);
}

// A receipt's quantity field reaches further than the forms: a longer quantity is
// refused at OK, named as the field shows it, and nothing is booked.
TEST_F(StockDialogsTest, ReceiptQuantityTheFormsCannotHoldIsRefused) {
    const int id = addZasoba(addSklad(wxS("Hlavní")), wxS("Šroub"));
    struct Case {
        const char* typed;
        const char* shown; // the whole digits the field shows
    };
    // Each typed text is cut back to at most fourteen whole digits by the field itself; 1e308 ends
    // at the same ceiling as the twenty nines.
    const Case cases[] = {
        {"12345678901234", "12345678901234"},
        {"99999999999999999999", "99999999999999"},
        {"1e308", "99999999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PohybzasobDialog dialog(nullptr, true, id);
        dialog.Show();
        auto* pocet = findNamed<wxSpinCtrlDouble>(dialog, "pocet");
        // The value is set as text, so the field parses and clamps it just as it would a typed
        // entry.
        pocet->SetValue(wxString(c.typed));
        findNamed<wxSpinCtrlDouble>(dialog, "cenamj")->SetValue(4);
        const wxString shown = pocet->GetTextValue();
        // Its three decimals follow the locale's separator.
        EXPECT_EQ(shown.Left(shown.length() - 4), c.shown) << shown;
        // The refusal names the value as the field shows it, so the check uses the text read back
        // from the control rather than the typed one.
        wxTEST_DIALOG(amounts::click(dialog, wxID_OK), amounts::refusal(shown));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        // After a refusal, focus returns to the quantity field so it can be corrected.
        EXPECT_EQ(wxWindow::FindFocus(), pocet);
        EXPECT_EQ(model->pohybyzasobByZasobaId(id).GetCount(), 0u);
    }
    PohybzasobDialog dialog(nullptr, true, id);
    dialog.Show();
    // Thirteen whole digits with a half fit what the forms can hold, so this receipt is booked and
    // its quantity is kept exactly.
    findNamed<wxSpinCtrlDouble>(dialog, "pocet")->SetValue(9999999999999.5);
    findNamed<wxSpinCtrlDouble>(dialog, "cenamj")->SetValue(4);
    amounts::click(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_DOUBLE_EQ(model->getZasoba(id).pocet(), 9999999999999.5);
}

TEST_F(StockDialogsTest, EditingAMovementCannotMakeALaterStockNegative) {
    const int id = addZasoba(addSklad(wxS("Hlavní")), wxS("Šroub"));
    // Receipt of 10 on 1 March at 8:00, then an issue of 8 on 5 March at 9:00; stock runs 10, then
    // 2.
    pohyb(id, wxDateTime(1, wxDateTime::Mar, 2026, 8, 0, 0), 10, 5, true);
    pohyb(id, wxDateTime(5, wxDateTime::Mar, 2026, 9, 0, 0), 8, 0, false);
    const int prijem = model->pohybyzasobByZasobaId(id)[0].id();
    {
        // Opening with only a movement id edits that stored receipt; its date is locked and only
        // the quantity changes here.
        PohybzasobDialog dialog(nullptr, prijem);
        EXPECT_EQ(dialog.GetTitle(), wxS("Příjem na sklad"));
        EXPECT_FALSE(findNamed<wxDatePickerCtrl>(dialog, "datectrl")->IsEnabled());
        findNamed<wxSpinCtrlDouble>(dialog, "pocet")->SetValue(5);
        // Lowering the receipt to 5 would take stock to 5 minus 8, that is minus 3, just after the
        // issue; the message names that moment as 09:00:01, one second past the issue.
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(wxS("Po této změně by stav zásoby k "
                                        "05.03.2026 09:00:01 klesl na -3,000.\n"
                                        "Stav zásoby nemůže být záporný."),
                                    wxS("Informace"), WARN));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        // At 8 the stock after the issue is 8 minus 8, that is 0, which is allowed.
        findNamed<wxSpinCtrlDouble>(dialog, "pocet")->SetValue(8);
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    EXPECT_DOUBLE_EQ(model->getPohybzasob(prijem).pocet(), 8.0);
    // The item's stock follows the edited receipt: 8 in and 8 out leaves nothing.
    EXPECT_DOUBLE_EQ(model->getZasoba(id).pocet(), 0.0);
}

TEST_F(StockDialogsTest, FailedMovementWriteKeepsTheDialogOpen) {
    const int id = addZasoba(addSklad(wxS("Hlavní")), wxS("Šroub"));
    // The trigger aborts every insert of a movement, so the dialog's write fails while its checks
    // all pass.
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TRIGGER zadny BEFORE INSERT ON pohybzasob "
                                        "BEGIN SELECT RAISE(ABORT, 'zakazano'); END"));
    const wxString pr = model->getCisloDokladu("PR");
    PohybzasobDialog dialog(nullptr, true, id);
    findNamed<wxSpinCtrlDouble>(dialog, "pocet")->SetValue(1);
    findNamed<wxSpinCtrlDouble>(dialog, "cenamj")->SetValue(1);
    // A failed write shows the error message and leaves the dialog open with the values entered.
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Pohyb zásoby se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // The receipt number is not used up when the movement could not be stored.
    EXPECT_EQ(model->getCisloDokladu("PR"), pr);

    // The number series and the movement stand or fall together.
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER zadny"));
    // Now the movement insert would succeed, but updating the number series aborts; the movement
    // must not be kept without its number.
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TRIGGER zadna_rada BEFORE UPDATE ON rada "
                                        "BEGIN SELECT RAISE(ABORT, 'zakazano'); END"));
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Pohyb zásoby se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // Neither the movement nor any stock is left behind after the series update failed.
    EXPECT_EQ(model->pohybyzasobByZasobaId(id).GetCount(), 0u);
    EXPECT_DOUBLE_EQ(model->getZasoba(id).pocet(), 0.0);
}

// The card locks movements before its last stocktaking, adjustments and invoice movements.
TEST_F(StockDialogsTest, CardOffersEditAndDeleteOnlyForItsOwnOpenMovements) {
    const int sklad = addSklad(wxS("Hlavní"));
    const int id = addZasoba(sklad, wxS("Šroub"));
    // A receipt of 10 on 1 March and an issue of 1 on 20 March; before any stocktaking both can be
    // edited.
    pohyb(id, den(1), 10, 5, true);
    pohyb(id, den(20), 1, 0, false);
    // UPRAVA opens the existing item for editing; cancelling in that mode must not delete it, as
    // the last check shows.
    ZasobaDialog card(nullptr, id, ZasobaDialog::UPRAVA);
    ListView pohyby(card, ID_ZASOBA_POHYBY);
    const std::vector<int> tools{ID_ZASOBA_ADD_POHYB, ID_ZASOBA_EDIT_POHYB, ID_ZASOBA_DELETE_POHYB};
    // Selecting a row is sent as the list event, so the card updates its tools just as on a click.
    pohyby.event(wxEVT_LIST_ITEM_SELECTED, 0);
    EXPECT_TRUE(card.isEditDeleteEnabled());

    // A stocktaking on 10 March closes what lies before that day.
    ASSERT_TRUE(model->saveInventura(
        Inventura(1, wxDateTime(10, wxDateTime::Mar, 2026, 14, 0, 0), "IV1", "", "", sklad, 2026),
        [&] {
            kwIvPolozkaArray p;
            p.Add(IvPolozka(-1, 10, 10, id, 1));
            return p;
        }(),
        true));
    card.fillPohyby();
    // The list now runs receipt, the stocktaking's movement, then the issue; only the issue of 20
    // March lies after 10 March and is not the stocktaking's own, so only it may be edited or
    // deleted.
    for (long row = 0; row < 3; ++row) {
        pohyby.event(wxEVT_LIST_ITEM_SELECTED, row);
        const wxString druh = pohyby.row(row)[3];
        EXPECT_EQ(card.isEditDeleteEnabled(), druh == wxS("Výdej ze skladu")) << row;
    }
    // The third column carries the stocktaking's number only on its own movement, even though that
    // movement comes from a count equal to the recorded stock.
    EXPECT_EQ(pohyby.column(2), (std::vector<wxString>{"", "IV1", ""}));
    press(card, wxID_CANCEL);
    EXPECT_TRUE(model->hasZasoba(id)) << "cancel of an edit card deletes nothing";
}

TEST_F(StockDialogsTest, VatPayerCardStoresThePriceWithItsRate) {
    // The firm is replaced with data for which the card offers VAT rates and the picker shows VAT
    // lines.
    ASSERT_TRUE(model->setFirma(Firma("Test", "12345679", "CZ12345679", "", true, false, "",
                                      "info@firma.cz", "", "", "", 1)));
    const int id = addZasoba(addSklad(wxS("Hlavní")), wxS("Šroub"));
    {
        ZasobaDialog card(nullptr, id, ZasobaDialog::UPRAVA);
        const std::vector<wxString> sazby = entries(choice(card, "dph"));
        ASSERT_FALSE(sazby.empty());
        // The item was stored at 21 by addZasoba, and the card selects the matching rate.
        EXPECT_EQ(choice(card, "dph")->GetStringSelection(), "21%");
        findNamed<wxCheckBox>(card, "bezdph")->SetValue(false);
        // The last rate in the list is chosen; the store below shows it is the 0 % rate.
        choice(card, "dph")->SetSelection(static_cast<int>(sazby.size()) - 1);
        press(card, wxID_OK);
        EXPECT_EQ(card.GetReturnCode(), wxID_OK);
    }
    EXPECT_EQ(model->getZasoba(id).dph(), 0) << "the last entry is the 0 % rate";
    EXPECT_FALSE(model->getZasoba(id).bezdph());
    {
        // The picker shows a VAT payer the VAT data of the price.
        ZasobyDialog picker(nullptr, wxDateTime(15, wxDateTime::Apr, 2026));
        HtmlPage* page = picker.page();
        page->updateZasoba(id, wxDateTime(15, wxDateTime::Apr, 2026));
        EXPECT_TRUE(page->page().Contains(wxS("<tr><td>Bez DPH:</td><td>Ne</td></tr>")));
        EXPECT_TRUE(page->page().Contains(wxS("<tr><td>Sazba daně:</td><td>0%</td></tr>")));
    }

    // A year without any rate: the card says so and stores the 0 % rate.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM dphsazba"));
    // After every rate has been deleted, the card opens with an empty rate choice.
    ZasobaDialog card(nullptr, id, ZasobaDialog::UPRAVA);
    EXPECT_EQ(choice(card, "dph")->GetCount(), 0u);
    // With no rate to choose from, OK tells about storing at 0 % and still closes the dialog.
    wxTEST_DIALOG(press(card, wxID_OK),
                  ExpectMessage(wxS("Účetní rok nemá žádné sazby DPH,\ncena se uloží se sazbou "
                                    "0 %."),
                                wxS("Informace"), wxOK));
    EXPECT_EQ(card.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model->getZasoba(id).dph(), 0);
}

// A write the file refuses is told, and the dialog stays open with what was entered.
TEST_F(StockDialogsTest, FailedWritesKeepTheRecordDialogsOpen) {
    const int sklad = addSklad(wxS("Hlavní"));
    const int zasoba = addZasoba(sklad, wxS("Šroub"));
    // Each case opens one record dialog and fills it just enough for its checks to pass, so only
    // the write itself can fail.
    struct Case {
        const char* table;
        std::function<std::unique_ptr<wxDialog>()> open;
        std::function<void(wxDialog&)> fill;
        wxString message;
    };
    // New and edited warehouses differ in path, one insert and one update; the item card is opened
    // for editing, so its store is an update.
    const Case cases[] = {
        {"sklad", [] { return std::make_unique<SkladDialog>(nullptr, -1, false); },
         [](wxDialog& d) {
             type(d, {{"nazev", wxS("Nový")}});
         },
         wxS("Sklad se nepodařilo uložit.")},
        {"sklad", [sklad] { return std::make_unique<SkladDialog>(nullptr, sklad, true); },
         [](wxDialog& d) {
             type(d, {{"nazev", wxS("Jiný")}});
         },
         wxS("Sklad se nepodařilo uložit.")},
        {"zasoba",
         [zasoba] { return std::make_unique<ZasobaDialog>(nullptr, zasoba, ZasobaDialog::UPRAVA); },
         [](wxDialog& d) {
             type(d, {{"nazev", wxS("Matka")}});
         },
         wxS("Zásobu se nepodařilo uložit.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Both insert and update are blocked on the case's table, so whichever statement the
        // dialog runs is the one that aborts.
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "CREATE TRIGGER zadny_insert BEFORE INSERT ON %s BEGIN SELECT RAISE(ABORT, 'x'); END",
            c.table)));
        ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
            "CREATE TRIGGER zadny_update BEFORE UPDATE ON %s BEGIN SELECT RAISE(ABORT, 'x'); END",
            c.table)));
        std::unique_ptr<wxDialog> dialog = c.open();
        c.fill(*dialog);
        wxTEST_DIALOG(press(*dialog, wxID_OK),
                      ExpectMessage(c.message, wxS("Chyba"), wxOK | wxICON_ERROR));
        // The error leaves the dialog open, just as a refused input does.
        EXPECT_EQ(dialog->GetReturnCode(), 0);
        // The triggers are dropped after each case so the next case's table, and the reads at the
        // end, are not blocked.
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER zadny_insert"));
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER zadny_update"));
    }
    // Neither the edited warehouse nor the edited item kept the name typed into its failed dialog.
    EXPECT_EQ(model->getSklad(sklad).nazev(), wxS("Hlavní"));
    EXPECT_EQ(model->getZasoba(zasoba).nazev(), wxS("Šroub"));
}

// ---- stocktakings --------------------------------------------------------------------------

class StocktakingTest : public StockDialogsTest {
protected:
    void SetUp() override {
        StockDialogsTest::SetUp();
        // One warehouse with two items: 20 screws on hand from receipts 10 at 5 and 10 at 7, worth
        // 120, and 4 nuts.
        sklad = addSklad(wxS("Hlavní"));
        sroub = addZasoba(sklad, wxS("Šroub"));
        matka = addZasoba(sklad, wxS("Matka"));
        pohyb(sroub, den(1), 10, 5, true);
        pohyb(sroub, den(2), 10, 7, true);
        pohyb(matka, den(1), 4, 2, true);
    }

    // A new stocktaking on 10 April at 12:00 with the counted quantities typed in.
    int inventura(const std::vector<wxString>& zjisteno, int expected = wxID_OK) {
        // A new stocktaking lists one grid row per item of the chosen warehouse, and the counts
        // are typed row by row in that order.
        InventuraDialog dialog(nullptr);
        findNamed<wxDatePickerCtrl>(dialog, "datectrl")->SetValue(den(10, wxDateTime::Apr));
        findNamed<wxTimePickerCtrl>(dialog, "timectrl")
            ->SetValue(wxDateTime(10, wxDateTime::Apr, 2026, 12, 0, 0));
        // SetValue on a date picker raises no change event, so the handler is called directly to
        // reload the grid for the new date.
        wxDateEvent changed(findNamed<wxDatePickerCtrl>(dialog, "datectrl"),
                            den(10, wxDateTime::Apr), wxEVT_DATE_CHANGED);
        dialog.OnDatum(changed);
        auto* grid = findNamed<wxGrid>(dialog, "polozky");
        for (size_t i = 0; i < zjisteno.size(); ++i)
            grid->SetCellValue(static_cast<int>(i), InventuraDialog::COL_ZJISTENO, zjisteno[i]);
        press(dialog, wxID_OK);
        // When a refusal is expected the dialog stays open, so its end code is 0 rather than the
        // passed value.
        EXPECT_EQ(dialog.GetReturnCode(), expected == wxID_OK ? wxID_OK : 0);
        return dialog.GetReturnCode();
    }

    // The ids are set in SetUp; the -1 starting values only matter if that setup fails.
    int sklad = -1;
    int sroub = -1;
    int matka = -1;
};

TEST_F(StocktakingTest, BooksTheDifferencesAsMovementsOfTheStocktaking) {
    {
        InventuraDialog dialog(nullptr);
        auto* grid = findNamed<wxGrid>(dialog, "polozky");
        // Two rows, one for each item of the only warehouse.
        ASSERT_EQ(grid->GetNumberRows(), 2);
        dialog.Show();
        saveScreenshot(&dialog, "inventura-dialog");
    }
    const wxString iv = model->getCisloDokladu("IV");
    // Šroub: 20 recorded, 22 counted; Matka: 4 recorded, 1 counted.
    ASSERT_EQ(inventura({"22", "1"}), wxID_OK);
    const kwInventuraArray inventury = model->inventury();
    ASSERT_EQ(inventury.GetCount(), 1u);
    EXPECT_EQ(inventury[0].cislo(), iv);
    EXPECT_EQ(inventury[0].datum(), wxDateTime(10, wxDateTime::Apr, 2026, 12, 0, 0));
    EXPECT_NE(model->getCisloDokladu("IV"), iv);
    const kwIvPolozkaArray polozky = model->ivpolozkyByInventuraId(inventury[0].id());
    ASSERT_EQ(polozky.GetCount(), 2u);
    // The recorded quantity is the stock at the stocktaking's moment, 10 plus 10 for the screws.
    EXPECT_DOUBLE_EQ(polozky[0].evidovano(), 20.0);
    EXPECT_DOUBLE_EQ(polozky[0].zjisteno(), 22.0);

    // The surplus enters at the average unit value before the stocktaking (120 / 20).
    const Pohybzasob prebytek = model->getPohybzasobByInventura(sroub, inventury[0].id());
    // A count above the record books a receipt for the surplus of 22 minus 20, that is 2.
    EXPECT_TRUE(prebytek.prijemka());
    EXPECT_DOUBLE_EQ(prebytek.pocet(), 2.0);
    // The value before the stocktaking is 120 for 20 pieces, so each surplus piece enters at 6.
    EXPECT_DOUBLE_EQ(prebytek.cenamj(), 6.0);
    const Pohybzasob manko = model->getPohybzasobByInventura(matka, inventury[0].id());
    EXPECT_FALSE(manko.prijemka());
    // A count below the record books an issue for the shortfall of 4 minus 1, that is 3.
    EXPECT_DOUBLE_EQ(manko.pocet(), 3.0);
    EXPECT_DOUBLE_EQ(model->getZasoba(sroub).pocet(), 22.0);
    EXPECT_DOUBLE_EQ(model->getZasoba(matka).pocet(), 1.0);
    {
        // The picker gives the stocktaking's day, whatever its time.
        ZasobyDialog picker(nullptr, wxDateTime(20, wxDateTime::Apr, 2026));
        picker.page()->updateZasoba(sroub, wxDateTime(20, wxDateTime::Apr, 2026));
        // The stocktaking was stored at 12:00, yet the picker prints its day at midnight.
        EXPECT_TRUE(picker.page()->page().Contains(wxS("<td>10.04.2026 00:00:00</td>")));
    }

    // Editing rewrites the counted quantities and the movements at the stored moment.
    {
        // Opening with a stored id and true edits the stocktaking; the warehouse can no longer
        // change.
        InventuraDialog dialog(nullptr, inventury[0].id(), true);
        // The grid's rows belong to the warehouse already chosen, so switching it would not fit
        // the stored counts.
        EXPECT_FALSE(findNamed<wxChoice>(dialog, "sklad")->IsEnabled());
        findNamed<wxGrid>(dialog, "polozky")->SetCellValue(1, InventuraDialog::COL_ZJISTENO, "4");
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    // Counting 4 nuts where 4 were recorded leaves no difference, and the stock returns to 4.
    EXPECT_DOUBLE_EQ(model->getZasoba(matka).pocet(), 4.0);
    // The nuts keep two movements, the receipt and the stocktaking's own, the latter now rewritten
    // rather than added to.
    EXPECT_EQ(model->pohybyzasobByZasobaId(matka).GetCount(), 2u);
}

TEST_F(StocktakingTest, RefusesCountsThatAreNoNumberOrNegative) {
    // A negative number, letters, and a number followed by letters are each refused, and no
    // stocktaking is stored for any of them.
    for (const wxString& zly : {wxString("-1"), wxString("abc"), wxString("2x")}) {
        wxTEST_DIALOG(inventura({zly, "4"}, 0),
                      ExpectMessage(wxS("Zjištěný stav zásoby Šroub musí být nezáporné číslo"),
                                    wxS("Informace"), WARN));
        EXPECT_EQ(model->inventury().GetCount(), 0u) << zly;
    }
    // An emptied cell counts nothing; a decimal point is read as well as the locale's comma.
    ASSERT_EQ(inventura({"", "1.5"}), wxID_OK);
    // The empty screw cell counts zero, so all 20 screws go out as shortfall.
    EXPECT_DOUBLE_EQ(model->getZasoba(sroub).pocet(), 0.0);
    EXPECT_DOUBLE_EQ(model->getZasoba(matka).pocet(), 1.5);
}

// A count longer than the forms hold is refused with the reason; a text with an
// exponent or not-a-number is no count at all.
TEST_F(StocktakingTest, RefusesCountsTheFormsCannotHold) {
    const wxString noNumber = wxS("Zjištěný stav zásoby Šroub musí být nezáporné číslo");
    struct Case {
        const char* typed;
        bool tooLong;
    };
    // Digit strings beyond what the forms hold, with or without group spaces, are refused as too
    // long; an exponent, nan or inf is refused as not a number at all.
    const Case cases[] = {
        {"12345678901234", true},
        {"99999999999999999999", true},
        {"1 234 567 890 123 456,5", true},
        {"1e308", false},
        {"1,5e3", false},
        {"nan", false},
        {"inf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.tooLong) {
            // Too-long texts are named as they were typed, since the grid cell shows them as
            // typed.
            wxTEST_DIALOG(inventura({c.typed, "4"}, 0), amounts::refusal(c.typed));
        } else {
            wxTEST_DIALOG(inventura({c.typed, "4"}, 0),
                          ExpectMessage(noNumber, wxS("Informace"), WARN));
        }
        EXPECT_EQ(model->inventury().GetCount(), 0u);
    }
    // Thirteen whole digits with spaces between groups and a decimal comma are read as one number
    // and stored exactly.
    ASSERT_EQ(inventura({"9 999 999 999 999,5", "4"}), wxID_OK);
    EXPECT_DOUBLE_EQ(model->getZasoba(sroub).pocet(), 9999999999999.5);
}

TEST_F(StocktakingTest, FailedWriteLeavesNothingOfTheStocktaking) {
    // Only the nut row, counted 1, aborts its insert, so the write fails partway through the
    // stocktaking's items.
    ASSERT_TRUE(model->tryExecuteUpdate("CREATE TRIGGER zadna BEFORE INSERT ON ivpolozka "
                                        "WHEN NEW.zjisteno = 1 "
                                        "BEGIN SELECT RAISE(ABORT, 'zakazano'); END"));
    const wxString iv = model->getCisloDokladu("IV");
    // The error message names the number the stocktaking would have taken, which is why that
    // number is read first.
    wxTEST_DIALOG(inventura({"22", "1"}, 0),
                  ExpectMessage(wxString::Format(wxS("Inventuru %s se nepodařilo uložit."), iv),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(model->inventury().GetCount(), 0u);
    // Nothing of the stocktaking remains: no header, no difference movement, and the stock and
    // series are as they were before.
    EXPECT_EQ(model->pohybyzasobByZasobaId(sroub).GetCount(), 2u);
    EXPECT_DOUBLE_EQ(model->getZasoba(sroub).pocet(), 20.0);
    EXPECT_EQ(model->getCisloDokladu("IV"), iv);
}

TEST_F(StockDialogsTest, StocktakingWithoutAWarehouseIsRefusedWithAMessage) {
    InventuraDialog dialog(nullptr);
    // With no warehouse there are no items, so the grid starts empty.
    EXPECT_EQ(findNamed<wxGrid>(dialog, "polozky")->GetNumberRows(), 0);
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxS("Inventura potřebuje sklad.\nNejdříve zadejte sklad."),
                                wxS("Informace"), WARN));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(model->inventury().GetCount(), 0u);
}

// Movements entered on the stocktaking's day come after it, each after the one before, so a
// receipt and a following issue of that day both count.
TEST_F(StocktakingTest, MovementsOnTheStocktakingDayFollowItInOrder) {
    // The nuts are counted at 3, so the stocktaking itself leaves 3 on stock at 12:00:00 on 10
    // April.
    ASSERT_EQ(inventura({"20", "3"}), wxID_OK);
    // A receipt of 4 picked for that same day is placed one second after the stocktaking instead
    // of at the clock's time.
    EXPECT_EQ(novyPohyb(matka, true, den(10, wxDateTime::Apr), 4, 2), wxID_OK);
    EXPECT_EQ(novyPohyb(matka, false, den(10, wxDateTime::Apr), 6), wxID_OK);
    const kwPohybzasobArray pohyby = model->pohybyzasobByZasobaId(matka);
    ASSERT_EQ(pohyby.GetCount(), 4u);
    // Movements on the day follow the stocktaking at 12:00:01 and 12:00:02, one second after the
    // movement before.
    EXPECT_EQ(pohyby[2].datum(), wxDateTime(10, wxDateTime::Apr, 2026, 12, 0, 1));
    EXPECT_EQ(pohyby[3].datum(), wxDateTime(10, wxDateTime::Apr, 2026, 12, 0, 2));
    // 3 counted, plus 4 received, minus 6 issued leaves 1.
    EXPECT_DOUBLE_EQ(model->getZasoba(matka).pocet(), 1.0);
    wxDateTime po = wxDateTime(10, wxDateTime::Apr, 2026, 12, 0, 1);
    // Stock at 12:00:01 excludes the receipt stamped at exactly that moment, so only the counted 3
    // is seen.
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(matka, po), 3.0) << "counted before the receipt";
}

TEST_F(StocktakingTest, ListShowsSumsDeletesAndExportsCsv) {
    ASSERT_EQ(inventura({"22", "1"}), wxID_OK);
    const int prvni = model->inventury()[0].id();
    // A description with a comma and a name with quotes and a line break are set, so the list and
    // the export have texts to quote.
    ASSERT_TRUE(model->editInventura(Inventura(prvni, model->getInventura(prvni).datum(), "IV-1",
                                               wxS("Sklad, přízemí"), wxS("Jan \"Honza\"\nNovák"),
                                               sklad, 2026)));
    // A second stocktaking without items has nothing recorded or counted, so both its sums are
    // zero.
    ASSERT_TRUE(model->saveInventura(Inventura(model->getLastId("inventura"),
                                               wxDateTime(12, wxDateTime::Apr, 2026, 8, 5, 9),
                                               "IV-2", "", "", sklad, 2026),
                                     kwIvPolozkaArray(), true));

    // The list's numbers are formatted under the Czech locale, with a decimal comma.
    wxLocale czech(wxLANGUAGE_CZECH, wxLOCALE_DONT_LOAD_DEFAULT);
    InventuryDialog dialog(nullptr);
    ListView view(dialog, ID_INVENTURY_LIST);
    const std::vector<int> tools{ID_INVENTURA_ADD,   ID_INVENTURA_EDIT,  ID_INVENTURA_DELETE,
                                 ID_INVENTURA_PRINT, ID_INVENTURY_PRINT, ID_INVENTURY_EXPORT};
    // With no row selected only adding, printing the book and exporting are on; the tools that
    // work on one stocktaking wait for a selection.
    EXPECT_EQ(view.enabledTools(tools),
              (std::vector<int>{ID_INVENTURA_ADD, ID_INVENTURY_PRINT, ID_INVENTURY_EXPORT}));
    // The sums add up the items: recorded 20 plus 4 is 24, counted 22 plus 1 is 23.
    EXPECT_EQ(view.row(0),
              (std::vector<wxString>{"10.04.2026 12:00:00", "IV-1", wxS("Sklad, přízemí"),
                                     wxS("Jan \"Honza\"\nNovák"), "24,000", "23,000"}));
    EXPECT_EQ(view.row(1)[4], "0,000");
    view.event(wxEVT_LIST_ITEM_SELECTED, 0);
    EXPECT_EQ(view.enabledTools(tools),
              (std::vector<int>{ID_INVENTURA_ADD, ID_INVENTURA_EDIT, ID_INVENTURA_DELETE,
                                ID_INVENTURA_PRINT, ID_INVENTURY_PRINT, ID_INVENTURY_EXPORT}));
    // Both prints open their preview, titled by the print.
    for (int tool : {ID_INVENTURA_PRINT, ID_INVENTURY_PRINT}) {
        command(dialog, wxEVT_MENU, tool);
        // The preview is found among the top-level windows, skipping any frame already being
        // deleted from an earlier round.
        wxPreviewFrame* preview = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<wxPreviewFrame*>(w))
                if (!frame->IsBeingDeleted()) preview = frame;
        ASSERT_NE(preview, nullptr) << tool;
        EXPECT_EQ(preview->GetTitle(),
                  tool == ID_INVENTURA_PRINT ? wxString("Inventura") : wxS("Kniha inventur"));
        // Closing with force and then processing idle time destroys the frame, so the next print's
        // preview is the only live one.
        preview->Close(true);
        wxTheApp->ProcessIdle();
    }
    dialog.Show();
    saveScreenshot(&dialog, "inventury-dialog");

    const wxString path = testDataDir() + "/inventury";
    // The file dialog cancelled writes nothing; the chosen name gets its extension.
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_INVENTURY_EXPORT),
                  wxExpectModal<wxFileDialog>(wxEmptyString, wxID_CANCEL));
    // Cancelling the file dialog leaves no file at the path.
    EXPECT_FALSE(wxFileExists(path + ".csv"));
    // The quantities are written as the list pages' exports write numbers, under any locale.
    for (const char* locale : {"cs_CZ.UTF-8", "C"}) {
        SCOPED_TRACE(locale);
        // The export is run under a Czech and a plain C process locale; the CSV must come out the
        // same under both.
        ProcessLocale running(locale);
        ASSERT_TRUE(running.active());
        // The path is given without an extension, and the export appends the CSV extension itself.
        dialog.exportTo(path);
        wxString csv;
        {
            wxFFile file(path + ".csv", "rb");
            ASSERT_TRUE(file.IsOpened()) << "the extension is added";
            file.ReadAll(&csv, wxConvUTF8);
        }
        // A line break in the name becomes a space, quotes are doubled inside a quoted cell, and
        // numbers with a decimal comma are quoted.
        EXPECT_EQ(csv,
                  wxS("Datum,Číslo,Popis,Provedl,Evidovaný stav,Zjištěný stav\n"
                      "10.04.2026 12:00:00,IV-1,\"Sklad, přízemí\",\"Jan \"\"Honza\"\" Novák\","
                      "\"24,000\",\"23,000\"\n"
                      "12.04.2026 08:05:09,IV-2,,,\"0,000\",\"0,000\"\n"));
    }

    // Deleting takes the stocktaking's movements along and revalues the items.
    view.event(wxEVT_LIST_ITEM_SELECTED, 0);
    wxTEST_DIALOG(command(dialog, wxEVT_MENU, ID_INVENTURA_DELETE),
                  ExpectMessage(wxS("Opravdu smazat inventuru\nIV-1\nSklad, přízemí?"),
                                wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION));
    EXPECT_EQ(view.column(1), std::vector<wxString>{"IV-2"});
    // The deleted stocktaking's difference movements go with it, so the screws are back at 20 and
    // the nuts at 4.
    EXPECT_DOUBLE_EQ(model->getZasoba(sroub).pocet(), 20.0);
    EXPECT_DOUBLE_EQ(model->getZasoba(matka).pocet(), 4.0);
}

// Who counted and what was counted are texts: a formula among them shows as text and a
// line break keeps the stocktaking on its line.
TEST_F(StocktakingTest, ExportKeepsTextsTexts) {
    // The number starts with a minus, the description holds a carriage return and the name starts
    // with an equals sign; each could break a spreadsheet cell or row.
    ASSERT_TRUE(model->saveInventura(
        Inventura(model->getLastId("inventura"), wxDateTime(12, wxDateTime::Apr, 2026, 8, 5, 9),
                  "-IV", wxS("Sklad\rpřízemí"), wxS("=cmd|' /C calc'!A0"), sklad, 2026),
        kwIvPolozkaArray(), true));
    InventuryDialog dialog(nullptr);
    const wxString path = testDataDir() + "/inventury.csv";
    dialog.exportTo(path);
    const std::vector<CsvRecord> records = spreadsheetFile(path);
    ASSERT_EQ(records.size(), 2u);
    // Cells that would start with a minus or an equals sign get a leading apostrophe, and the
    // carriage return becomes a space.
    EXPECT_EQ(records[1], (CsvRecord{"12.04.2026 08:05:09", "'-IV", wxS("Sklad přízemí"),
                                     wxS("'=cmd|' /C calc'!A0"), "0,000", "0,000"}));
    for (const wxString& cell : records[1])
        EXPECT_FALSE(spreadsheetFormula(cell)) << cell;
}

// ---- stock picker --------------------------------------------------------------------------

TEST_F(StockDialogsTest, PickerChoosesOnlyAnItemAndEscapesItsTexts) {
    // Angle brackets and an ampersand in the warehouse name must come out as entities on the HTML
    // page.
    const int sklad = addSklad(wxS("Hlavní <b>&</b>"));
    addSklad(wxS("Prázdný"));
    const int id = model->getLastId("zasoba");
    ASSERT_TRUE(
        model->addZasoba(Zasoba(id, "ZB1", wxS("Šroub <i>M6</i>"), wxS("ocel & zinek\nbalení"), 0,
                                "ks", 0, 0, sklad, 12.5, false, 21)));
    pohyb(id, den(1), 10, 5, true);
    // The second receipt of 3 on 20 April lies after the picker's 15 April, so it must not count.
    pohyb(id, den(20, wxDateTime::Apr), 3, 6, true);

    ZasobyDialog dialog(nullptr, den(15, wxDateTime::Apr));
    wxTreeCtrl* tree = dialog.tree();
    auto* vybrat = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    ASSERT_NE(vybrat, nullptr);
    // Nothing is chosen yet, so the choose button is off and the picker holds no item id.
    EXPECT_FALSE(vybrat->IsEnabled());
    EXPECT_EQ(dialog.zasobaId(), -1);
    EXPECT_TRUE(dialog.page()->page().Contains(wxS("Seznam skladů a zásob")));

    // Selecting an item alone raises no change event, so the event is sent to the dialog's handler
    // by hand.
    auto select = [&](const wxTreeItemId& item) {
        tree->SelectItem(item);
        wxTreeEvent event(wxEVT_TREE_SEL_CHANGED, tree, item);
        dialog.GetEventHandler()->ProcessEvent(event);
    };
    wxTreeItemIdValue cookie;
    const wxTreeItemId skladUzel = tree->GetFirstChild(tree->GetRootItem(), cookie);
    // Both warehouses hang under the root, the empty one included.
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), 2u);
    select(skladUzel);
    // A warehouse node shows its page but is no item, so choosing stays off.
    EXPECT_FALSE(vybrat->IsEnabled());
    EXPECT_TRUE(dialog.page()->page().Contains(wxS("<b>Hlavní &lt;b&gt;&amp;&lt;/b&gt;</b>")));

    wxTreeItemIdValue cookie2;
    select(tree->GetFirstChild(skladUzel, cookie2));
    // An item node turns the choose button on and sets the picker's item id.
    EXPECT_TRUE(vybrat->IsEnabled());
    EXPECT_EQ(dialog.zasobaId(), id);
    const wxString page = dialog.page()->page();
    EXPECT_TRUE(page.Contains(wxS("<b>Šroub &lt;i&gt;M6&lt;/i&gt;</b>"))) << page;
    EXPECT_TRUE(page.Contains(wxS("ocel &amp; zinek<br/>balení"))) << page;
    // On 15 April only the 1 March receipt counts, so 10 pieces are on stock.
    EXPECT_TRUE(page.Contains(wxS("<td>10,000 ks</td>"))) << "the receipt of 20 April is later";
    // The value is 10 pieces at the receipt price of 5, that is 50.
    EXPECT_TRUE(page.Contains(wxS("<td>50,00 Kč</td>"))) << page;
    EXPECT_FALSE(page.Contains(wxS("Bez DPH"))) << "not a VAT payer";
    // With no stocktaking stored, the page shows 1 January of the firm's year at midnight.
    EXPECT_TRUE(page.Contains(wxS("<td>01.01.2026 00:00:00</td>"))) << page;
    dialog.Show();
    saveScreenshot(&dialog, "zasoby-dialog");

    // OK ends the picker with the chosen item's id still available to the caller.
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.zasobaId(), id);
}

} // namespace
