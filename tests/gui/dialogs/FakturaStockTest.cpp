// The invoice editor's stock lines on a real firm file: the movement a stock line issues and
// the date OK gives it, the stock level and stocktaking checks of OK, the lines that a
// stocktaking locks, and which changes of a paid invoice count as changes.
#include "gui/dialogs/DokladFixture.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "kwutils.h"
#include "support/UiDriver.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/numformatter.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Drives the invoice editor and its line dialog against the fixture's model and checks what
// pressing OK writes, moves or leaves alone. Each test first builds rows straight through the
// model (stock items with their movements, stocktakings, stored invoices with stock lines and
// payments), then opens the editor, edits its controls and presses OK, and finally reads the model
// back. Every date falls in 2026, March unless another month is given, so each case states its day
// relations (issue day, stocktaking day, movement day) as plain day numbers. Some tests make OK
// fail part way by adding a database trigger that aborts updates of movements, and then check that
// everything written before the failure was undone.
wxDateTime den(int day, wxDateTime::Month month = wxDateTime::Mar) {
    return wxDateTime(day, month, 2026);
}

// Finds the text control with the given name among the dialog's children through findNamed.
wxTextCtrl* text(wxWindow& dialog, const char* name) { return findNamed<wxTextCtrl>(dialog, name); }

// The tail that the add, edit and delete refusals share; each test puts the refusal's own opening
// phrase in front of it.
const wxString INVENTURA_KONEC =
    wxS("\nprotože datum poslední inventury\nje později než datum vystavení faktury");

// Expected low-stock message, with both numbers formatted to three decimals by
// kwutils::czechNumber. For example, nizsiStav(3.0, 3.5) must match what the editor shows for a
// level of 3 against an issue of 3.5.
wxString nizsiStav(double stav, double vydej) {
    return wxString::Format(wxS("Stav zásoby %s na skladě je nižší než požadovaný výdej %s"),
                            kwutils::czechNumber(stav, 3), kwutils::czechNumber(vydej, 3));
}

// A movement of the item outside any invoice.
struct Pohyb {
    // Day of the movement, counted in the item's level from that day on.
    wxDateTime datum;
    // Quantity moved, always positive; prijemka decides its sign.
    double pocet;
    // True for a receipt that adds to the level, false for an issue that subtracts. The decimal
    // case below needs 0.7 received and 0.4 issued to leave 0.3.
    bool prijemka;
};

class FakturaStockTest : public DokladFixture {
protected:
    // Adds warehouse 1 before any test creates items, then clears sink so that nothing from the
    // setup reaches a test.
    void SetUp() override {
        DokladFixture::SetUp();
        ASSERT_TRUE(model->addSklad(Sklad(1, "Sklad", "", 0)));
        sink->clear();
    }

    // A stock item with its movements.
    int addZasoba(const std::vector<Pohyb>& pohyby) {
        // The value from getLastId becomes the new row's key, and the item code Z<id> is built
        // from it. Repeated calls in one test, as the case loops make, therefore give distinct
        // items with separate levels.
        const int id = model->getLastId("zasoba");
        EXPECT_TRUE(model->addZasoba(Zasoba(id, wxString::Format("Z%d", id), wxS("Šroub"), "", 0,
                                            "ks", 0.0, 0.0, 1, 121.0, false, 21)));
        // Each movement carries invoice id -1, so no invoice owns it, and the same document code
        // whatever its direction.
        for (const Pohyb& p : pohyby)
            EXPECT_TRUE(model->addPohybzasob(Pohybzasob(model->getLastId("pohybzasob"), p.datum,
                                                        "PR0001", p.pocet, 100.0, p.prijemka, false,
                                                        -1, id, 2026, false, -1)));
        return id;
    }

    // A stocktaking of the item on the day.
    void addInventura(int zasoba, const wxDateTime& datum) {
        // Only the stocktaking's date matters to the tests; its line ties it to the item with
        // counted and booked quantities of 1.
        const int id = model->getLastId("inventura");
        ASSERT_TRUE(model->addInventura(Inventura(id, datum, "IN0001", "", "", 1, 2026)));
        ASSERT_TRUE(
            model->addIvPolozka(IvPolozka(model->getLastId("ivpolozka"), 1.0, 1.0, zasoba, id)));
    }

    // A stock line of the invoice with its movement, as the line dialog leaves them.
    void addStockLine(int fakturaId, bool vydana, int zasoba, double pocet,
                      const wxDateTime& datum) {
        // The line's total is 121 per unit times pocet, and it links to the item through zasoba.
        ASSERT_TRUE(model->addFaPolozka(FaPolozka(model->getLastId("fapolozka"), wxS("Šroub"), "ks",
                                                  pocet, 121.0, 0, 0.0, 121.0 * pocet, false,
                                                  fakturaId, -1, zasoba, false)));
        // The movement carries the invoice's id so that getPohybzasobByFaktura finds it. Its
        // direction is !vydana: an issued invoice takes stock out, a received one brings it in.
        ASSERT_TRUE(model->addPohybzasob(Pohybzasob(model->getLastId("pohybzasob"), datum, "VY0001",
                                                    pocet, 0.0, !vydana, false, fakturaId, zasoba,
                                                    2026, false, -1)));
    }

    // A stored non-payer invoice paid in cash from POK1, issued on 15 March.
    int storeFaktura(bool vydana) {
        // Issued invoices get pre-posting p001 and received ones v001. The issue, tax and payment
        // dates are all 15 March and the due date is 29 March.
        const int id = model->getLastId("faktura");
        EXPECT_TRUE(
            model->addFaktura(Faktura(id, 0, wxS("Uložená"), 0.0, "FV0042", "2026000042", "", "", 1,
                                      1, 1, -1, 1, vydana ? p001 : v001, 2026, vydana, false,
                                      den(15), den(15), den(15), den(29), -1, 1.0, 0),
                              false));
        return id;
    }

    // ChangeValue sends no text event, so these codes take effect only when OK collects the header
    // fields. POK1 names the cash register and the pre-posting code matches the invoice's
    // direction.
    void fillHeader(FakturaDialog& dialog, bool vydana) {
        text(dialog, "bankapokladna")->ChangeValue("POK1");
        text(dialog, "predkontace")->ChangeValue(vydana ? "P001" : "V001");
    }
};

} // namespace

// ---- the movement of a stock line ----------------------------------------------------------

TEST_F(FakturaStockTest, StockLineIssuesThroughAMovementThatOkMovesToTheIssueDay) {
    // Item level: 5 received on 1 March.
    const int zasoba = addZasoba({{den(1), 5.0, true}});
    FakturaDialog dialog(1, true, nullptr);
    const int id = dialog.fakturaId();
    {
        // The line dialog gets the date the editor offers for lines, and 15 March as its second
        // date.
        PolozkaDialog polozka(zasoba, &dialog, id, false, dialog.datumForPolozky(), den(15));
        // Typed with three decimals and no grouping, in the form the line dialog reads back.
        text(polozka, "pocet")
            ->ChangeValue(wxNumberFormatter::ToString(2.0, 3, wxNumberFormatter::Style_None));
        // Recomputes the line's values from the typed quantity before OK, as typing would have
        // done.
        polozka.calculateValues();
        press(polozka, wxID_OK);
        ASSERT_EQ(polozka.GetReturnCode(), wxID_OK);
    }
    dialog.updateData();
    EXPECT_EQ(dialog.getPolozkaImage(0, 5), 0);
    Pohybzasob m = model->getPohybzasobByFaktura(zasoba, id);
    ASSERT_TRUE(m.isValid());
    EXPECT_FALSE(m.prijemka());
    EXPECT_DOUBLE_EQ(m.pocet(), 2.0);
    // Before OK, the movement keeps the date and time the line dialog gave it, not the invoice's
    // issue day.
    EXPECT_EQ(m.datum(), wxDateTime(15, wxDateTime::Mar, 2026, 10, 30, 15));

    setDate(dialog, "vystaveni", den(10));
    fillHeader(dialog, true);
    // OK moves the movement to the issue day with the time of day taken from the clock. Pinning
    // the clock at 08:05 therefore gives 10 March 08:05:00.
    kwClock::pin(wxDateTime(21, wxDateTime::Apr, 2026, 8, 5, 0));
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    m = model->getPohybzasobByFaktura(zasoba, id);
    EXPECT_EQ(m.datum(), wxDateTime(10, wxDateTime::Mar, 2026, 8, 5, 0));
    // 5 received less 2 issued leaves 3, both in the level on 11 March and in the item's own
    // count.
    EXPECT_DOUBLE_EQ(model->stavZasobyToDate(zasoba, den(11)), 3.0);
    EXPECT_DOUBLE_EQ(model->getZasoba(zasoba).pocet(), 3.0);
}

TEST_F(FakturaStockTest, MovementThatCannotBeMovedKeepsTheEditorOpen) {
    const int zasoba = addZasoba({{den(1), 5.0, true}});
    FakturaDialog dialog(1, true, nullptr);
    addStockLine(dialog.fakturaId(), true, zasoba, 1.0, dialog.datumForPolozky());
    dialog.updateData();
    setDate(dialog, "vystaveni", den(10));
    fillHeader(dialog, true);
    // The trigger aborts any update of a movement, so the move to 10 March fails in the middle of
    // OK.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE UPDATE ON pohybzasob BEGIN SELECT RAISE(ABORT, 'x'); END"));
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Fakturu se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    // A return code of 0 means the editor was not ended and stays open.
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // The FV series is unchanged: the number OK took for the invoice was rolled back with the
    // rest.
    EXPECT_EQ(model->getRadaCislo("FV"), 1);
    // The header written before the movements is undone with them.
    EXPECT_EQ(model->getFaktura(dialog.fakturaId()).cislo(), "");
}

// Same failure as above, on a paid invoice whose number change makes OK first ask whether to
// delete the payments.
TEST_F(FakturaStockTest, OkThatCannotMoveTheMovementsKeepsThePaymentsItWouldVoid) {
    const int zasoba = addZasoba({{den(1), 5.0, true}});
    const int id = storeFaktura(true);
    addStockLine(id, true, zasoba, 1.0, wxDateTime(15, wxDateTime::Mar, 2026, 9, 0, 0));
    const int denik = payFaktura(id, 100.0);
    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    text(dialog, "cislo")->ChangeValue("FV0043");
    setDate(dialog, "vystaveni", den(10));
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE UPDATE ON pohybzasob BEGIN SELECT RAISE(ABORT, 'x'); END"));
    // The question is answered OK, so the payments' deletion runs before the failing movement
    // update.
    wxTEST_DIALOG(
        press(dialog, wxID_OK),
        ExpectMessage(wxS("Faktura byla změněna\nPoužít nové hodnoty?\n(Úhrady budou "
                          "smazány)"),
                      wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK),
        ExpectMessage(wxS("Fakturu se nepodařilo uložit."), wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // The header and the payments' deletion came before the movements; both are undone.
    EXPECT_TRUE(model->someUhradaForFaktura(id));
    EXPECT_TRUE(model->hasDenik(denik));
    EXPECT_EQ(model->getFaktura(id).cislo(), "FV0042");
    EXPECT_EQ(model->getPohybzasobByFaktura(zasoba, id).datum(),
              wxDateTime(15, wxDateTime::Mar, 2026, 9, 0, 0));
    // The trigger is dropped before Cancel so that it affects only the OK under test.
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
    press(dialog, wxID_CANCEL);
}

// ---- the checks of OK ----------------------------------------------------------------------

TEST_F(FakturaStockTest, OkChecksTheStockOfEachLineAtTheIssueDay) {
    // Every case gets a fresh item, so stock never carries over between cases; the line's movement
    // always starts on 15 March at 09:00.
    struct Case {
        const char* what;
        bool vydana;
        bool stored;                // an edited stored invoice, else a new one
        std::vector<Pohyb> pohyby;  // of the item, outside the invoice
        double pocet;               // of the line and its movement dated 15 March
        wxDateTime vystaveni;       // the issue day when OK is pressed
        std::vector<int> inventury; // days of March with a stocktaking of the item
        wxString message;           // empty when OK passes
    };
    // Stocktaking refusals open with the "cannot add" phrase and use an information icon; the
    // low-stock refusal uses an exclamation icon (see the icon choice below).
    const wxString pozdeji = wxS("Položku nelze přidat,") + INVENTURA_KONEC;
    // Worked numbers. Received 3 on 1 March and 0.5 on 12 March gives a level of 3 on 10 March,
    // below 3.5, although 15 March would reach 3.5. In doubles 0.7 - 0.4 is a little under 0.3, so
    // the check must tolerate that rounding. Moving a stored issue of 3 to 20 March passes only
    // because its own movement is left out of the level. A stocktaking on the issue day passes,
    // one a day later refuses. A received invoice has no level to check but still meets the
    // stocktaking rule. A stored unchanged line passes despite a later stocktaking.
    const Case cases[] = {
        {"level equal to the issue", true, false, {{den(1), 3.0, true}}, 3.0, den(10), {}, ""},
        {"issue above the level",
         true,
         false,
         {{den(1), 3.0, true}, {den(12), 0.5, true}},
         3.5,
         den(10),
         {},
         nizsiStav(3.0, 3.5)},
        {"level summed from decimals just below the issue",
         true,
         false,
         {{den(1), 0.7, true}, {den(2), 0.4, false}},
         0.3,
         den(15),
         {},
         ""},
        {"issue day moved later: the issue is not counted against itself",
         true,
         true,
         {{den(1), 3.0, true}},
         3.0,
         den(20),
         {},
         ""},
        {"received invoice: no level", false, false, {}, 100.0, den(10), {}, ""},
        {"stocktaking on the issue day",
         true,
         false,
         {{den(1), 3.0, true}},
         1.0,
         den(15),
         {15},
         ""},
        {"stocktaking a day after the issue",
         true,
         false,
         {{den(1), 3.0, true}},
         1.0,
         den(15),
         {16},
         pozdeji},
        {"received invoice behind a stocktaking", false, false, {}, 1.0, den(10), {12}, pozdeji},
        {"unchanged stored line behind a stocktaking",
         true,
         true,
         {{den(1), 3.0, true}},
         1.0,
         den(15),
         {16},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int zasoba = addZasoba(c.pohyby);
        for (int day : c.inventury)
            addInventura(zasoba, den(day));
        // A stored invoice gets its line before the editor opens, so the editor loads it as an
        // existing line. A new invoice only has an id once the editor exists, so its line is added
        // afterwards and updateData reloads the lines.
        const int stored = c.stored ? storeFaktura(c.vydana) : -1;
        if (c.stored)
            addStockLine(stored, c.vydana, zasoba, c.pocet,
                         wxDateTime(15, wxDateTime::Mar, 2026, 9, 0, 0));
        std::unique_ptr<FakturaDialog> editor(
            c.stored ? new FakturaDialog(stored, nullptr, FakturaDialog::MODE_EDIT)
                     : new FakturaDialog(1, c.vydana, nullptr));
        FakturaDialog& dialog = *editor;
        const int id = dialog.fakturaId();
        if (!c.stored) {
            addStockLine(id, c.vydana, zasoba, c.pocet,
                         wxDateTime(15, wxDateTime::Mar, 2026, 9, 0, 0));
            dialog.updateData();
        }
        setDate(dialog, "vystaveni", c.vystaveni);
        fillHeader(dialog, c.vydana);
        // Received invoices draw from the FP series and issued ones from FV. The series number and
        // the stored row are kept so that a refusal can be shown to have written nothing.
        const wxString rada = c.vydana ? "FV" : "FP";
        const int cislo = model->getRadaCislo(rada);
        const Faktura pred = model->getFaktura(id);

        if (c.message.empty()) {
            press(dialog, wxID_OK);
            EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
            // A passing OK leaves the movement on the issue day.
            EXPECT_TRUE(model->getPohybzasobByFaktura(zasoba, id).datum().IsSameDate(c.vystaveni));
            continue;
        }
        // Stocktaking refusals show an information icon; the low-stock refusal shows an
        // exclamation.
        const long icon = c.message == pozdeji ? wxICON_INFORMATION : wxICON_EXCLAMATION;
        wxTEST_DIALOG(press(dialog, wxID_OK),
                      ExpectMessage(c.message, wxS("Informace"), wxOK | icon));
        // Refused before anything was written.
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(model->getPohybzasobByFaktura(zasoba, id).datum(),
                  wxDateTime(15, wxDateTime::Mar, 2026, 9, 0, 0));
        EXPECT_EQ(model->getFaktura(id).vystaveni(), pred.vystaveni());
        EXPECT_EQ(model->getFaktura(id).cislo(), pred.cislo());
        EXPECT_EQ(model->getRadaCislo(rada), cislo);
    }
}

// The movement may hold the quantity as stock arithmetic left it, a rounding error beside the
// line's typed one: the line is still unchanged, and a later stocktaking does not lock it.
TEST_F(FakturaStockTest, UnchangedLineWhoseMovementIsARoundingErrorApartPassesAStocktaking) {
    // The stocktaking on 16 March follows the 15 March issue day. Per the "unchanged stored line"
    // case, it refuses the line only if the line counts as changed.
    const int zasoba = addZasoba({{den(1), 3.0, true}});
    addInventura(zasoba, den(16));
    const int id = storeFaktura(true);
    // In doubles this sum is not exactly 0.3, while the line keeps the typed 0.3.
    const double pocet = 0.1 + 0.2;
    // Makes sure the movement and the line really differ, so the test exercises the tolerance.
    ASSERT_NE(pocet, 0.3);
    ASSERT_TRUE(
        model->addFaPolozka(FaPolozka(model->getLastId("fapolozka"), wxS("Šroub"), "ks", 0.3, 121.0,
                                      0, 0.0, 121.0 * 0.3, false, id, -1, zasoba, false)));
    const wxDateTime datum(15, wxDateTime::Mar, 2026, 9, 0, 0);
    ASSERT_TRUE(
        model->addPohybzasob(Pohybzasob(model->getLastId("pohybzasob"), datum, "VY0001", pocet, 0.0,
                                        false, false, id, zasoba, 2026, false, -1)));
    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    fillHeader(dialog, true);
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(model->getPohybzasobByFaktura(zasoba, id).datum().IsSameDate(den(15)));
}

TEST_F(FakturaStockTest, RefusedStockLineAsksNothingAndKeepsThePayments) {
    // The same numbers as the "issue above the level" case: 3 on stock on 10 March against an
    // issue of 3.5.
    const int zasoba = addZasoba({{den(1), 3.0, true}, {den(12), 0.5, true}});
    const int id = storeFaktura(true);
    addStockLine(id, true, zasoba, 3.5, wxDateTime(15, wxDateTime::Mar, 2026, 9, 0, 0));
    const int denik = payFaktura(id, 100.0);
    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    // A change that voids the payments, and an issue day with too little on stock.
    text(dialog, "cislo")->ChangeValue("FV0043");
    setDate(dialog, "vystaveni", den(10));
    // Only the stock message appears: the check refuses before the question about deleting
    // payments is asked.
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(nizsiStav(3.0, 3.5), wxS("Informace"), wxOK | wxICON_EXCLAMATION));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_TRUE(model->someUhradaForFaktura(id));
    EXPECT_TRUE(model->hasDenik(denik));
    EXPECT_EQ(model->getFaktura(id).cislo(), "FV0042");
}

TEST_F(FakturaStockTest, LineOfAnItemBehindAStocktakingCannotBeEditedOrDeleted) {
    const int zasoba = addZasoba({{den(1), 3.0, true}});
    const int id = storeFaktura(true);
    addStockLine(id, true, zasoba, 1.0, wxDateTime(15, wxDateTime::Mar, 2026, 9, 0, 0));
    // The stocktaking is dated at midnight of 15 March, before the movement's 09:00.
    addInventura(zasoba, den(15));
    {
        FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
        // Its midnight precedes any time of the issue day.
        EXPECT_TRUE(dialog.isPolozkaEditable(zasoba));
        // A line with item -1 has no stock to lock and stays editable here.
        EXPECT_TRUE(dialog.isPolozkaEditable(-1));
    }
    addInventura(zasoba, den(16));
    FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
    // A stocktaking on 16 March, after the 15 March issue day, locks the line with the item.
    EXPECT_FALSE(dialog.isPolozkaEditable(zasoba));
    EXPECT_TRUE(dialog.isPolozkaEditable(-1));
    // Both commands are refused with their own opening phrase; the line and its movement stay as
    // they were.
    wxTEST_DIALOG(command(dialog, ID_DOKLAD_EDIT_POLOZKA),
                  ExpectMessage(wxS("Položku nelze upravit,") + INVENTURA_KONEC, wxS("Informace"),
                                wxOK | wxICON_INFORMATION));
    wxTEST_DIALOG(command(dialog, ID_DOKLAD_DELETE_POLOZKA),
                  ExpectMessage(wxS("Položku nelze smazat,") + INVENTURA_KONEC, wxS("Informace"),
                                wxOK | wxICON_INFORMATION));
    ASSERT_EQ(model->fapolozkyByFakturaId(id).GetCount(), 1u);
    EXPECT_DOUBLE_EQ(model->fapolozkyByFakturaId(id)[0].pocet(), 1.0);
    EXPECT_TRUE(model->getPohybzasobByFaktura(zasoba, id).isValid());
    // An issue day after the stocktaking frees the line.
    setDate(dialog, "vystaveni", den(17));
    EXPECT_TRUE(dialog.isPolozkaEditable(zasoba));
}

// ---- changes of a paid invoice -------------------------------------------------------------

TEST_F(FakturaStockTest, ChangedPaidInvoiceIsDetectedByTheComparedFieldsOnly) {
    firma(true, true);
    const int pokladna = model->getLastId("pokladna");
    // The apostrophes in these codes pass a quote character through the lookups by code.
    ASSERT_TRUE(model->addPokladna(Pokladna(pokladna, wxS("PO'K"), wxS("Pokladna"), 1)));
    ASSERT_TRUE(model->addBanka(
        Banka(model->getLastId("banka"), wxS("B'2"), wxS("Účet"), "", "", "", "", 1)));
    // A change of the payment method fetches the day's rate again; it must be the stored one.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM kurz"));
    ASSERT_TRUE(model->addKurz(Kurz(model->getLastId("kurz"), den(15), 25.0, "EUR", false)));

    using Change = std::function<void(FakturaDialog&, Faktura&, int)>;
    // Changes the stored row after the editor has shown it.
    auto store = [this](std::function<void(Faktura&)> set) {
        return [this, set](FakturaDialog&, Faktura& f, int) {
            set(f);
            ASSERT_TRUE(model->editFaktura(f));
        };
    };
    // Replaces the stored lines and reloads them into the editor, so only the totals and VAT that
    // the comparison sums can differ.
    auto lines = [this](std::vector<std::pair<double, double>> celkemDph) {
        return [this, celkemDph](FakturaDialog& dialog, Faktura&, int id) {
            ASSERT_TRUE(model->deleteFaPolozkyByFakturaId(id));
            for (const auto& [celkem, dph] : celkemDph)
                ASSERT_TRUE(model->addFaPolozka(FaPolozka(model->getLastId("fapolozka"),
                                                          wxS("Jiná"), "ks", 1.0, celkem, 0, dph,
                                                          celkem, false, id, -1, -1, false)));
            dialog.updateData();
        };
    };
    struct Case {
        const char* what;
        bool vydana;
        Change change;
        // Expected isEdited once the invoice has a payment.
        bool edited;
    };
    // The stored lines total 0.3 with VAT 0.03. Differences under half a haléř count as equal: 0.1
    // + 0.204 = 0.304 and VAT 0.01 + 0.024 = 0.034 do not count, while 0.31 and VAT 0.04 do. An
    // issued invoice compares DUZP but not DPPD, and a received one compares DPPD but not DUZP. A
    // number differing only in letter case counts as a change.
    const Case cases[] = {
        {"nothing", true, [](FakturaDialog&, Faktura&, int) {}, false},
        {"description, symbols, due date and partner", true,
         [](FakturaDialog& d, Faktura&, int) {
             text(d, "popis")->ChangeValue(wxS("Jiný popis"));
             text(d, "vs")->ChangeValue("1");
             text(d, "ks")->ChangeValue("2");
             findNamed<wxDatePickerCtrl>(d, "splatnost")->SetValue(den(31));
             text(d, "nazev")->ChangeValue(wxS("Jiný partner"));
         },
         false},
        {"number", true,
         [](FakturaDialog& d, Faktura&, int) { text(d, "cislo")->ChangeValue("FV0043"); }, true},
        {"number in another case", true,
         [](FakturaDialog& d, Faktura&, int) { text(d, "cislo")->ChangeValue("fv0042"); }, true},
        {"currency", true, store([](Faktura& f) { f.setMenaid(1); }), true},
        {"payment method", true, store([](Faktura& f) { f.setUhradaid(2); }), true},
        {"cash register", true, store([](Faktura& f) { f.setPokladnaid(1); }), true},
        {"bank account of a transfer", true,
         [this](FakturaDialog& d, Faktura& f, int) {
             // The editor shows BU1, while the stored row names the bank whose id is one above
             // BU1's, so the accounts differ.
             choose(d, "uhrada", wxS("Převodem"));
             text(d, "bankapokladna")->ChangeValue("BU1");
             f.setUhradaid(2);
             f.setPokladnaid(-1);
             f.setBankaid(model->getBankaIdByZkratka("BU1") + 1);
             ASSERT_TRUE(model->editFaktura(f));
         },
         true},
        {"same bank account of a transfer", true,
         [this](FakturaDialog& d, Faktura& f, int) {
             // Here the stored row and the editor both name B'2, so switching to transfer alone is
             // not a change.
             choose(d, "uhrada", wxS("Převodem"));
             text(d, "bankapokladna")->ChangeValue(wxS("B'2"));
             f.setUhradaid(2);
             f.setPokladnaid(-1);
             f.setBankaid(model->getBankaIdByZkratka(wxS("B'2")));
             ASSERT_TRUE(model->editFaktura(f));
         },
         false},
        {"pre-posting", true, store([this](Faktura& f) { f.setPredkontaceid(v001); }), true},
        {"issue date", true, store([](Faktura& f) { f.setVystaveni(den(14)); }), true},
        {"DUZP of an issued invoice", true, store([](Faktura& f) { f.setDuzp(den(14)); }), true},
        {"DPPD of an issued invoice", true, store([](Faktura& f) { f.setDppd(den(14)); }), false},
        {"DPPD of a received invoice", false, store([](Faktura& f) { f.setDppd(den(14)); }), true},
        {"DUZP of a received invoice", false, store([](Faktura& f) { f.setDuzp(den(14)); }), false},
        {"VAT kind", true,
         store([this](Faktura& f) { f.setDphdruhid(model->getDphDruhIdByZkratka("R40,41")); }),
         true},
        {"flat-rate share", true,
         [](FakturaDialog& d, Faktura&, int) { choose(d, "pausal", "80"); }, true},
        {"flat-rate share of a received invoice", false, store([](Faktura& f) { f.setPausal(60); }),
         true},
        {"rate by a millionth", true, store([](Faktura& f) { f.setKurz(25.000001); }), true},
        {"a line more", true, lines({{0.1, 0.01}, {0.2, 0.02}, {1.0, 0.0}}), true},
        {"another VAT", true, lines({{0.1, 0.01}, {0.2, 0.03}}), true},
        {"lines replaced by one of the same total and VAT", true, lines({{0.3, 0.03}}), false},
        // Amounts are the same within half a haléř.
        {"a total less than half a haléř higher", true, lines({{0.1, 0.01}, {0.204, 0.02}}), false},
        {"a total a haléř higher", true, lines({{0.1, 0.01}, {0.21, 0.02}}), true},
        {"VAT less than half a haléř higher", true, lines({{0.1, 0.01}, {0.2, 0.024}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int id = model->getLastId("faktura");
        // The total 0.3 matches the two lines added next, each with VAT of a tenth of its total,
        // and the stored rate is 25.0 like the only rate left in the table.
        Faktura f(id, 0, wxS("Uložená"), 0.3, "FV0042", "2026000042", "", "0308", 1, 1, pokladna,
                  -1, 2, c.vydana ? p001 : v001, 2026, c.vydana, true, den(15), den(15), den(15),
                  den(29), model->getDphDruhIdByZkratka(c.vydana ? "R1,2" : "R40,41"), 25.0, 0);
        ASSERT_TRUE(model->addFaktura(f, false));
        for (double celkem : {0.1, 0.2})
            ASSERT_TRUE(model->addFaPolozka(FaPolozka(model->getLastId("fapolozka"), wxS("Položka"),
                                                      "ks", 1.0, celkem, 0, celkem / 10.0, celkem,
                                                      false, id, -1, -1, false)));
        FakturaDialog dialog(id, nullptr, FakturaDialog::MODE_EDIT);
        // Applied after the editor has loaded the invoice.
        c.change(dialog, f, id);
        // Without a payment nothing counts as a change.
        EXPECT_FALSE(dialog.isEdited());
        // A payment of the whole 0.3 makes the comparison count.
        payFaktura(id, 0.3);
        EXPECT_EQ(dialog.isEdited(), c.edited);
    }
}

// Even with a payment and a changed number, an editor opened in new or copy mode reports no
// change.
TEST_F(FakturaStockTest, NewAndCopiedInvoicesAreNeverChanged) {
    const int id = storeFaktura(true);
    payFaktura(id, 100.0);
    for (int mode : {FakturaDialog::MODE_NEW, FakturaDialog::MODE_COPY}) {
        SCOPED_TRACE(mode);
        FakturaDialog dialog(id, nullptr, mode);
        text(dialog, "cislo")->ChangeValue("FV0099");
        EXPECT_FALSE(dialog.isEdited());
    }
}
