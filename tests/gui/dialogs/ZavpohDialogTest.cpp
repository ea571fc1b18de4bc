// The receivable and liability editor on a real firm file: the rows it builds for each kind
// of document, what OK stores and refuses, and the currency and its rate. What it does through
// the base it shares with the invoice editor is tested in DokladDialogTypedTest.
#include "gui/dialogs/DokladFixture.h"

#include "gui/ExpectFauhrada.h"
#include "gui/ExpectMessage.h"
#include "gui/ExpectPolozka.h"
#include "gui/PickRow.h"
#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "gui/taxes/DphDruhyDialog.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "support/UiDriver.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/numformatter.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Shorthand for reaching a named text field; every header field in these tests is read or filled
// through it.
wxTextCtrl* text(wxWindow& dialog, const char* name) { return findNamed<wxTextCtrl>(dialog, name); }

// Searches depth first, starting with the window itself, and returns true once any static text or
// static box carries exactly this label. Buttons and other controls with the same label do not
// count.
bool hasLabel(wxWindow* window, const wxString& label) {
    if ((dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxStaticBox*>(window)) &&
        window->GetLabel() == label)
        return true;
    for (wxWindow* child : window->GetChildren())
        if (hasLabel(child, label)) return true;
    return false;
}

// Each test builds its own editor on the fixture's firm file, so series counters, contacts and
// triggers changed in one test stay within that test.
class ZavpohDialogTest : public DokladFixture {
protected:
    // Sends a list selection event for the given row straight to the dialog's handler, as a click
    // on the items list would. The list control's own selection is left as it is.
    static void select(wxDialog& dialog, long row) {
        wxListEvent event(wxEVT_LIST_ITEM_SELECTED, ID_DOKLAD_POLOZKY);
        event.m_itemIndex = row;
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // The add command opens the item editor modally, so it has to run inside wxTEST_DIALOG.
    // ExpectPolozka then fills in the row and checks that the editor carries this title.
    static void addLine(ZavpohDialog& dialog, const Radek& radek) {
        wxTEST_DIALOG(command(dialog, ID_DOKLAD_ADD_POLOZKA),
                      ExpectPolozka(radek, wxS("Položka závazku/pohledávky")));
    }
    // ChangeValue sets the text without raising text events, so no picker or lookup runs until OK
    // validates the fields.
    static void fillHeader(ZavpohDialog& dialog, const wxString& bankaPokladna,
                           const wxString& predkontace, const wxString& dphDruh) {
        text(dialog, "bankapokladna")->ChangeValue(bankaPokladna);
        text(dialog, "predkontace")->ChangeValue(predkontace);
        // The VAT kind field exists only in a VAT payer's editor, so it is filled only when it can
        // be found.
        if (auto* druh = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("dphdruh")))
            druh->ChangeValue(dphDruh);
    }
    // Presses the rounding button; the layout test shows that this button is disabled while there
    // are no lines.
    static void zaokrouhlit(ZavpohDialog& dialog) { press(dialog, ID_DOKLAD_ZAOKROUHLIT); }

    // Returns the first stored line of the document that is flagged as rounding, or a
    // default-constructed line when there is none.
    FaPolozka zaokrouhleni(int zavpohId) {
        const kwFaPolozkaArray lines = model->fapolozkyByZavpohId(zavpohId);
        for (size_t i = 0; i < lines.GetCount(); ++i)
            if (lines[i].zaokrouhleni()) return lines[i];
        return FaPolozka();
    }
};

} // namespace

// ---- layout --------------------------------------------------------------------------------

TEST_F(ZavpohDialogTest, RowsFollowTheKindOfDocumentAndTheFirm) {
    // One row of the table: the firm's VAT status and flat-rate flag, the kind of document, the
    // named controls that must exist or must be missing, and the title, payment label and series
    // prefix expected.
    struct Case {
        const char* what;
        bool platce;
        bool pausal;
        bool zavazek;
        std::vector<const char*> present;
        std::vector<const char*> absent;
        const char* title;
        const char* uhraditLabel;
        const char* cislo;
    };
    // Covers a non-payer receivable, a payer liability, a flat-rate payer receivable and a
    // flat-rate non-payer liability. Date, rate and VAT summary rows appear only when the firm
    // pays VAT, and the flat-rate choice only for a payer who is also flat rate.
    const Case cases[] = {
        {"receivable, non-payer",
         false,
         false,
         false,
         {},
         {"duzp", "dppd", "dphdruh", "kurz", "kurzdownload", "dphsouhrn", "pausal"},
         "Pohledávka",
         "Uhradit na",
         "PO"},
        {"liability, VAT payer",
         true,
         false,
         true,
         {"duzp", "dppd", "dphdruh", "kurz", "dphsouhrn"},
         {"pausal"},
         "Závazek",
         "Uhradit z",
         "ZA"},
        {"receivable, flat-rate VAT payer",
         true,
         true,
         false,
         {"duzp", "dphdruh", "kurz", "dphsouhrn", "pausal"},
         {"dppd"},
         "Pohledávka",
         "Uhradit na",
         "PO"},
        {"liability, flat-rate firm",
         false,
         true,
         true,
         {},
         {"pausal", "kurz", "duzp"},
         "Závazek",
         "Uhradit z",
         "ZA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The firm is reconfigured before each dialog is built, because the editor decides its
        // rows when it is constructed.
        firma(c.platce, c.pausal);
        ZavpohDialog dialog(c.zavazek, nullptr);
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8(c.title));
        for (const char* name : c.present)
            EXPECT_NE(dialog.FindWindow(name), nullptr) << name;
        for (const char* name : c.absent)
            EXPECT_EQ(dialog.FindWindow(name), nullptr) << name;
        EXPECT_TRUE(hasLabel(&dialog, wxString::FromUTF8(c.uhraditLabel)));
        EXPECT_TRUE(hasLabel(&dialog, wxS("Protistrana")));
        EXPECT_TRUE(hasLabel(&dialog, wxS("Položky")));
        // Only the prefix is checked here; the full number and symbol are tested in the series
        // test below.
        EXPECT_TRUE(text(dialog, "cislo")->GetValue().StartsWith(c.cislo));
        EXPECT_EQ(findNamed<wxChoice>(dialog, "uhrada")->GetStringSelection(), wxS("Hotově"));
        // A new document is issued on the application date and falls due 14 days later.
        EXPECT_EQ(findNamed<wxDatePickerCtrl>(dialog, "vystaveni")->GetValue(), datum());
        EXPECT_EQ(findNamed<wxDatePickerCtrl>(dialog, "splatnost")->GetValue(),
                  datum() + wxDateSpan::Days(14));
        EXPECT_EQ(findNamed<wxChoice>(dialog, "mena")->GetStringSelection(),
                  wxS("Kč - Česká koruna"));
        // The home currency has a rate of exactly 1. Where the rate field exists, it stays hidden
        // until another currency is chosen.
        EXPECT_DOUBLE_EQ(dialog.kurz(), 1.0);
        if (wxWindow* kurz = dialog.FindWindow("kurz")) {
            EXPECT_FALSE(kurz->IsShown());
        }
        // With no lines there is nothing to round, and with no contact picked there is nothing to
        // clear.
        EXPECT_FALSE(findNamed<wxButton>(dialog, "zaokrouhlit")->IsEnabled());
        EXPECT_EQ(findNamed<wxStaticText>(dialog, "celkem")->GetLabel(), "0,00");
        EXPECT_TRUE(findNamed<wxButton>(dialog, "kontakt")->IsEnabled());
        EXPECT_FALSE(findNamed<wxBitmapButton>(dialog, "clearkontakt")->IsEnabled());
        auto* list = findNamed<wxListCtrl>(dialog, "polozky");
        EXPECT_EQ(list->GetColumnCount(), 5);
        // A flat-rate payer chooses from the listed percentages, starting at 60; other firms have
        // no such choice.
        if (auto* pausal = dynamic_cast<wxChoice*>(dialog.FindWindow("pausal"))) {
            EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), "80,60,40,30,0");
            EXPECT_EQ(pausal->GetStringSelection(), "60");
        }
        // Each dialog is cancelled before the next case reconfigures the firm.
        press(dialog, wxID_CANCEL);
    }
}

TEST_F(ZavpohDialogTest, NumberAndSymbolComeFromTheSeriesOfTheKind) {
    // Only the liability series is moved to 12, so the two kinds prove that each takes its own
    // counter: PO0001 and ZA0012.
    ASSERT_TRUE(model->tryExecuteUpdate("UPDATE rada SET cislo=12 WHERE id='ZA'"));
    struct Case {
        bool zavazek;
        const char* cislo;
        const char* vs;
    };
    // The variable symbol is the year followed by the series counter padded to six digits, e.g. 12
    // gives 2026000012.
    const Case cases[] = {{false, "PO0001", "2026000001"}, {true, "ZA0012", "2026000012"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cislo);
        ZavpohDialog dialog(c.zavazek, nullptr);
        EXPECT_EQ(text(dialog, "cislo")->GetValue(), c.cislo);
        EXPECT_EQ(text(dialog, "vs")->GetValue(), c.vs);
        press(dialog, wxID_CANCEL);
    }
}

// ---- OK ------------------------------------------------------------------------------------

TEST_F(ZavpohDialogTest, NewReceivableOfAVatPayerIsStoredWithItsLinesAndVat) {
    firma(true, false);
    const int kontaktId = model->getLastId("kontakt");
    // Constructing the editor already creates a stored record with an id. Its number stays empty
    // until OK, as the failure tests check.
    ZavpohDialog dialog(false, nullptr);
    const int id = dialog.zavpohId();
    ASSERT_TRUE(model->getZavPoh(id).isValid());
    // The unfinished document is not announced to the lists.
    EXPECT_FALSE(posted(CHANGE_POHLEDAVKY));

    // 10 × 100 with 21 % added on top gives 1000 + 210 = 1210. The second line's 2 × 50 = 100
    // already includes 12 %, so it splits into 89.29 and 10.71. The total is 1310.
    addLine(dialog, {wxS("Práce"), 10.0, 100.0, 21, true});
    addLine(dialog, {wxS("Materiál"), 2.0, 50.0, 12, false});
    EXPECT_EQ(findNamed<wxStaticText>(dialog, "celkem")->GetLabel(), grouped("1_310,00"));
    // With no description typed, the text of the first line becomes the document's description.
    EXPECT_EQ(text(dialog, "popis")->GetValue(), wxS("Práce"));
    auto* souhrn = findNamed<wxListCtrl>(dialog, "dphsouhrn");
    // At least three rows are expected: the two rates used here plus the 0 % row checked below.
    ASSERT_GE(souhrn->GetItemCount(), 3);
    const char* const rows[][4] = {{"21%", "1_000,00", "210,00", "1_210,00"},
                                   {"12%", "89,29", "10,71", "100,00"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(souhrn->GetItemText(r, c), grouped(rows[r][c])) << r << c;
    // Every rate of the year has a row, the unused ones too.
    EXPECT_EQ(souhrn->GetItemText(souhrn->GetItemCount() - 1, 0), "0%");
    EXPECT_EQ(souhrn->GetItemText(souhrn->GetItemCount() - 1, 3), "0,00");

    fillHeader(dialog, "POK1", "P001", "R1,2");
    text(dialog, "nazev")->ChangeValue(wxS("O'Brien s.r.o."));
    text(dialog, "ulice")->ChangeValue(wxS("Nádražní"));
    text(dialog, "ic")->ChangeValue("25596641");
    // Clearing the sink leaves only the notices that OK itself posts to be checked.
    sink->clear();
    press(dialog, wxID_OK);

    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const ZavPoh z = model->getZavPoh(id);
    EXPECT_EQ(z.cislo(), "PO0001");
    EXPECT_EQ(z.vs(), "2026000001");
    EXPECT_EQ(z.popis(), wxS("Práce"));
    EXPECT_DOUBLE_EQ(z.celkem(), 1310.0);
    EXPECT_FALSE(z.zavazek());
    EXPECT_TRUE(z.platce());
    // Payment method 1 is the cash option ("Hotově") that the editor starts with, which is why the
    // register code POK1 is accepted and stored as register 1.
    EXPECT_EQ(z.uhradaid(), 1);
    EXPECT_EQ(z.pokladnaid(), 1);
    EXPECT_EQ(z.predkontaceid(), p001);
    EXPECT_EQ(z.dphdruhid(), model->getDphDruhIdByZkratka("R1,2"));
    EXPECT_EQ(z.menaid(), 1);
    EXPECT_DOUBLE_EQ(z.kurz(), 1.0);
    EXPECT_EQ(z.vystaveni(), datum());
    EXPECT_EQ(z.duzp(), datum());
    EXPECT_EQ(z.dppd(), datum());
    EXPECT_EQ(z.splatnost(), datum() + wxDateSpan::Days(14));
    EXPECT_EQ(z.obdobirok(), 2026);
    EXPECT_EQ(model->fapolozkyByZavpohId(id).GetCount(), 2u);
    // The VAT of a line priced with VAT included is its price × rate / (100 + rate). Here that
    // gives 210 + 10.714… ≈ 220.71.
    EXPECT_DOUBLE_EQ(model->dphZavPoh(id), 210.0 + 100.0 * 12.0 / 112.0);

    EXPECT_EQ(z.protistranaid(), kontaktId);
    const Kontakt k = model->getKontakt(kontaktId);
    EXPECT_EQ(k.nazev(), wxS("O'Brien s.r.o."));
    EXPECT_EQ(k.ic(), "25596641");
    // The counterparty is stored as a contact with its own address row, and that contact is marked
    // public.
    EXPECT_TRUE(k.publicItem());
    EXPECT_EQ(model->getAdresa(k.adresaid()).ulice(), wxS("Nádražní"));

    // OK advances only the receivable series; the liability series stays at 1.
    EXPECT_EQ(model->getCisloDokladu("PO"), "PO0002");
    EXPECT_EQ(model->getRadaCislo("ZA"), 1);
    EXPECT_TRUE(posted(CHANGE_POHLEDAVKY));
    EXPECT_FALSE(posted(CHANGE_ZAVAZKY));
    EXPECT_FALSE(TestLog::contains("Chyba"));
}

TEST_F(ZavpohDialogTest, NewLiabilityOfANonPayerIsStoredWithoutVat) {
    ZavpohDialog dialog(true, nullptr);
    const int id = dialog.zavpohId();
    addLine(dialog, {wxS("Nájem"), 1.0, 5000.0, 0, false});
    // Paying by transfer makes the register field take a bank account code, so BU1 is stored as
    // bank 1 and no cash register is stored.
    choose(dialog, "uhrada", wxS("Převodem"));
    fillHeader(dialog, "BU1", "V001", "");
    // A number typed over the proposed one is stored; the series still moves by one.
    text(dialog, "cislo")->ChangeValue("ZA-X");
    const int kontakty = model->getLastId("kontakt");
    sink->clear();
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    const ZavPoh z = model->getZavPoh(id);
    EXPECT_EQ(z.cislo(), "ZA-X");
    EXPECT_TRUE(z.zavazek());
    EXPECT_FALSE(z.platce());
    EXPECT_DOUBLE_EQ(z.celkem(), 5000.0);
    EXPECT_EQ(z.uhradaid(), 2);
    EXPECT_EQ(z.bankaid(), 1);
    EXPECT_EQ(z.pokladnaid(), 0);
    EXPECT_EQ(z.predkontaceid(), v001);
    // Without VAT every date is the issue date and there is no VAT kind.
    EXPECT_EQ(z.duzp(), z.vystaveni());
    EXPECT_EQ(z.dppd(), z.vystaveni());
    EXPECT_EQ(z.dphdruhid(), 0);
    // An empty name is no counterparty.
    EXPECT_EQ(z.protistranaid(), 0);
    EXPECT_EQ(model->getLastId("kontakt"), kontakty);
    // The series moves from 1 to 2 even though the proposed number was overwritten.
    EXPECT_EQ(model->getRadaCislo("ZA"), 2);
    EXPECT_EQ(model->getRadaCislo("PO"), 1);
    EXPECT_TRUE(posted(CHANGE_ZAVAZKY));
    EXPECT_DOUBLE_EQ(model->dphZavPoh(id), 0.0);
}

TEST_F(ZavpohDialogTest, CounterpartyThatCannotBeStoredKeepsTheEditorOpen) {
    ZavpohDialog dialog(false, nullptr);
    const int id = dialog.zavpohId();
    fillHeader(dialog, "POK1", "P001", "");
    text(dialog, "nazev")->ChangeValue(wxS("Nový odběratel"));
    text(dialog, "ulice")->ChangeValue(wxS("Krátká"));
    const int adresy = model->getLastId("adresa");
    // The trigger makes the contact insert fail, which is a step after the address could already
    // have been written.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "CREATE TRIGGER refuse BEFORE INSERT ON kontakt BEGIN SELECT RAISE(ABORT, 'x'); END"));
    wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Pohledávku se nepodařilo uložit."),
                                                        wxS("Chyba"), wxOK | wxICON_ERROR));
    // A return code of 0 means OK did not close the editor.
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    // No address is left without its contact, and the document is not stored.
    EXPECT_EQ(model->getLastId("adresa"), adresy);
    EXPECT_EQ(model->getZavPoh(id).cislo(), "");
    EXPECT_EQ(model->getRadaCislo("PO"), 1);
    // Once the trigger is dropped, the same editor stores the document on a second OK, so the
    // failed attempt left it usable.
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model->getKontakt(model->getZavPoh(id).protistranaid()).nazev(),
              wxS("Nový odběratel"));
}

TEST_F(ZavpohDialogTest, IncompleteHeaderIsRefusedFieldByField) {
    firma(true, false);
    struct Case {
        const char* what;
        const char* bankaPokladna;
        const char* predkontace;
        const char* dphDruh;
        wxString message;
    };
    // Each refusal also opens the picker of its field; the picker is cancelled.
    const Case cases[] = {
        {"no register", "", "V001", "R40,41", wxS("Úhrada nemůže být prázdná")},
        {"unknown register", "P'1", "V001", "R40,41", wxS("Pokladna P'1 neexistuje")},
        {"no pre-posting", "POK1", "", "R40,41", wxS("Předkontace nemůže být prázdná")},
        {"unknown pre-posting", "POK1", "V'X", "R40,41", wxS("Předkontace V'X neexistuje")},
        {"no VAT kind", "POK1", "V001", "", wxS("Členění DPH nemůže být prázdné")},
        {"unknown VAT kind", "POK1", "V001", "R'X", wxS("Členění DPH R'X neexistuje")},
    };
    // A single editor goes through every case. After each refusal nothing may be stored: no
    // number, no new contact, and no series step.
    ZavpohDialog dialog(true, nullptr);
    const int id = dialog.zavpohId();
    addLine(dialog, {wxS("Služba"), 1.0, 121.0, 21, false});
    text(dialog, "nazev")->ChangeValue(wxS("Nový"));
    const int kontakty = model->getLastId("kontakt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillHeader(dialog, wxString::FromUTF8(c.bankaPokladna), wxString::FromUTF8(c.predkontace),
                   wxString::FromUTF8(c.dphDruh));
        const ExpectMessage message(c.message, wxS("Informace"), wxOK | wxICON_EXCLAMATION);
        // The expected picker depends on the field that was refused. VAT kind and pre-posting
        // fields have their own pickers; the register falls to the cash register picker because
        // the payment method is still cash.
        if (wxString(c.what).Contains("VAT kind")) {
            wxTEST_DIALOG(press(dialog, wxID_OK), message,
                          wxExpectDismissableModal<DphDruhyDialog>(wxID_CANCEL));
        } else if (wxString(c.what).Contains("pre-posting")) {
            wxTEST_DIALOG(press(dialog, wxID_OK), message,
                          wxExpectDismissableModal<PredkontacesDialog>(wxID_CANCEL));
        } else {
            wxTEST_DIALOG(press(dialog, wxID_OK), message,
                          wxExpectDismissableModal<PokladnyDialog>(wxID_CANCEL));
        }
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_EQ(model->getZavPoh(id).cislo(), "");
        EXPECT_EQ(model->getLastId("kontakt"), kontakty);
        EXPECT_EQ(model->getRadaCislo("ZA"), 1);
    }
    // A kind that is not valid on the liability's DPPD names that date.
    ASSERT_TRUE(
        model->tryExecuteUpdate("UPDATE dphdruh SET do='2020-12-31' WHERE zkratka='R40,41'"));
    fillHeader(dialog, "POK1", "V001", "R40,41");
    wxTEST_DIALOG(press(dialog, wxID_OK),
                  ExpectMessage(wxString::Format(wxS("Členění DPH R40,41 není platné pro DPPD %s"),
                                                 datum().FormatDate()),
                                wxS("Informace"), wxOK | wxICON_EXCLAMATION),
                  wxExpectDismissableModal<DphDruhyDialog>(wxID_CANCEL));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(model->getZavPoh(id).cislo(), "");
}

TEST_F(ZavpohDialogTest, NewDocumentNeedsNeitherTheFirstPaymentMethodNorTheFirstPrePosting) {
    // With payment method 1 and pre-posting 1 deleted, the editor has to fall back to what
    // remains: transfer, and a bank code for the register field.
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM fauhrada WHERE id=1"));
    ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM predkontace WHERE id=1"));
    ASSERT_FALSE(model->hasFaUhrada(1));
    ZavpohDialog dialog(false, nullptr);
    const int id = dialog.zavpohId();
    ASSERT_TRUE(model->getZavPoh(id).isValid());
    EXPECT_EQ(findNamed<wxChoice>(dialog, "uhrada")->GetStringSelection(), wxS("Převodem"));
    fillHeader(dialog, "BU1", "P002", "");
    press(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model->getZavPoh(id).uhradaid(), 2);
    EXPECT_EQ(model->getZavPoh(id).predkontaceid(), model->getPredkontaceIdByZkratka("P002"));
}

// ---- OK in one go --------------------------------------------------------------------------

// OK stores the counterparty, the document, the voided payments and the series in one go: a
// step that fails late leaves what the earlier steps wrote undone and the editor open.
TEST_F(ZavpohDialogTest, OkThatFailsAtALaterStepLeavesTheFileAsItWas) {
    firma(true, false);
    {
        SCOPED_TRACE("the payments of a changed document cannot go");
        // Sets up a stored receivable of 121 with a payment of 121 in the journal; the payment's
        // journal id is kept so it can be checked after the failure.
        const int id = storeZavpoh(false, true, {121.0});
        const int denik = payZavpoh(id, 121.0);
        ZavpohDialog dialog(id, nullptr, ZavpohDialog::MODE_EDIT);
        text(dialog, "cislo")->ChangeValue("PO0099");
        text(dialog, "nazev")->ChangeValue(wxS("Nový odběratel"));
        const int kontakty = model->getLastId("kontakt");
        // The trigger refuses to delete journal rows, so voiding the payments fails after the
        // counterparty and document steps have already run.
        ASSERT_TRUE(model->tryExecuteUpdate(
            "CREATE TRIGGER refuse BEFORE DELETE ON denik BEGIN SELECT RAISE(ABORT, 'x'); END"));
        // Changing a paid document first asks whether to use the new values and delete the
        // payments; answering OK leads to the error.
        wxTEST_DIALOG(
            press(dialog, wxID_OK),
            ExpectMessage(wxS("Pohledávka byla změněna\nPoužít nové hodnoty?\n(Úhrady budou "
                              "smazány)"),
                          wxS("Dotaz"), wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK),
            ExpectMessage(wxS("Pohledávku se nepodařilo uložit."), wxS("Chyba"),
                          wxOK | wxICON_ERROR));
        // All of it is undone: the payment is still there, the old number is kept, and no contact
        // was added.
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        EXPECT_TRUE(model->hasDenik(denik));
        EXPECT_TRUE(model->someUhradaForZavpoh(id));
        EXPECT_NE(model->getZavPoh(id).cislo(), "PO0099");
        EXPECT_EQ(model->getLastId("kontakt"), kontakty);
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
        press(dialog, wxID_CANCEL);
    }
    {
        SCOPED_TRACE("the series of a new document cannot advance");
        ZavpohDialog dialog(false, nullptr);
        const int id = dialog.zavpohId();
        fillHeader(dialog, "POK1", "P001", "R1,2");
        text(dialog, "popis")->ChangeValue(wxS("Nová"));
        text(dialog, "nazev")->ChangeValue(wxS("Jiný odběratel"));
        const int kontakty = model->getLastId("kontakt");
        const int adresy = model->getLastId("adresa");
        // The trigger blocks the series update, which is the last step of OK for a new document.
        ASSERT_TRUE(model->tryExecuteUpdate(
            "CREATE TRIGGER refuse BEFORE UPDATE ON rada BEGIN SELECT RAISE(ABORT, 'x'); END"));
        wxTEST_DIALOG(press(dialog, wxID_OK), ExpectMessage(wxS("Pohledávku se nepodařilo uložit."),
                                                            wxS("Chyba"), wxOK | wxICON_ERROR));
        EXPECT_EQ(dialog.GetReturnCode(), 0);
        // An empty description shows that the document row was rolled back along with the contact
        // and the address.
        EXPECT_EQ(model->getZavPoh(id).popis(), "");
        EXPECT_EQ(model->getLastId("kontakt"), kontakty);
        EXPECT_EQ(model->getLastId("adresa"), adresy);
        EXPECT_EQ(model->getRadaCislo("PO"), 1);
        ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
        // Without the trigger the same editor completes, and the series moves from 1 to 2.
        press(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(model->getZavPoh(id).popis(), wxS("Nová"));
        EXPECT_EQ(model->getKontakt(model->getZavPoh(id).protistranaid()).nazev(),
                  wxS("Jiný odběratel"));
        EXPECT_EQ(model->getRadaCislo("PO"), 2);
    }
}
