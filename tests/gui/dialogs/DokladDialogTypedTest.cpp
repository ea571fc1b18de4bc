// What the invoice editor and the receivable/liability editor do through their common base
// (kwDokladDialog), run once for each: the flat-rate choice, what OK refuses or cannot write,
// a foreign currency and its rate, Cancel and copies, a changed document with payments, the
// rounding line, the header commands and the line commands.
#include "gui/dialogs/DokladFixture.h"

#include "gui/ExpectFauhrada.h"
#include "gui/ExpectMessage.h"
#include "gui/ExpectPausal.h"
#include "gui/ExpectPolozka.h"
#include "gui/PickRow.h"
#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "gui/taxes/DphDruhyDialog.h"
#include "support/UiDriver.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/numformatter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// The invoice editor. An outgoing document ("vydany") is an issued invoice, an incoming one a
// received invoice.
struct FakturaEditor {
    using Dialog = FakturaDialog;
    using Doklad = Faktura;
    // The table name goes into the raw SQL of the tests: triggers, updates and id lookups.
    static constexpr const char* TABLE = "faktura";
    // The description a document stored by the fixture carries, checked after a Cancel; the two
    // editors word it differently.
    static const wxString& ulozeny() {
        // A function-local static, so a reference to it stays valid after the call returns.
        static const wxString popis = wxS("Uložená");
        return popis;
    }
    // The title the line dialog must have when this editor opens it.
    static wxString polozkaTitle() { return wxS("Položka faktury"); }

    // The first argument 1 is passed as it stands; vydany picks an issued or a received invoice.
    static std::unique_ptr<Dialog> novy(bool vydany = true) {
        return std::make_unique<Dialog>(1, vydany, nullptr);
    }
    // Opens a stored document in the given kwDokladDialog mode, such as edit or copy.
    static std::unique_ptr<Dialog> open(int id, int mode) {
        return std::make_unique<Dialog>(id, nullptr, mode);
    }
    // The id of the document the editor works on; a new editor has already stored its row.
    static int id(const Dialog& dialog) { return dialog.fakturaId(); }
    // Stores a document with one line per value of celkem; menaid and kurz are its currency and
    // rate.
    static int store(DokladFixture& f, bool vydany, bool platce,
                     std::initializer_list<double> celkem, int menaid = 1, double kurz = 1.0) {
        // Passed on unchanged, because the invoice fixture takes the outgoing flag as it is.
        return f.storeFaktura(vydany, platce, celkem, menaid, kurz);
    }
    // Writes a line straight to the model and returns its id; an open editor sees it only after
    // updateData.
    static int addPolozka(DokladFixture& f, int id, double celkem, int sazbaid, bool zaokrouhleni,
                          const wxString& popis = wxS("Položka")) {
        return f.addFakturaPolozka(id, celkem, sazbaid, zaokrouhleni, popis);
    }
    // Records a payment of castka for the document and returns the id of the journal record, which
    // the tests check later.
    static int pay(DokladFixture& f, int id, double castka) { return f.payFaktura(id, castka); }
    // Returns the copy's id; the tests treat -1 as a failed copy.
    static int copy(DbModel* model, int id) { return model->copyFaktura(id); }
    // Tells whether the document row still exists, after a Cancel for instance.
    static bool has(DbModel* model, int id) { return model->hasFaktura(id); }
    static Doklad doklad(DbModel* model, int id) { return model->getFaktura(id); }
    static bool someUhrada(DbModel* model, int id) { return model->someUhradaForFaktura(id); }
    // The flat-rate percentage stored with the document.
    static int pausal(DbModel* model, int id) { return model->getFaktura(id).pausal(); }
    // The document's lines as the model holds them, in the order it returns them.
    static kwFaPolozkaArray polozky(DbModel* model, int id) {
        return model->fapolozkyByFakturaId(id);
    }
    // The document id goes in the invoice slot and -1 in the receivable/liability slot;
    // ZavpohEditor swaps the two. A rounding line gets the description that the rounding tests
    // look for.
    static FaPolozka polozka(int lineId, int id, double celkem, bool zaokrouhleni) {
        return FaPolozka(lineId, zaokrouhleni ? wxS("Zaokrouhlení") : wxS("Položka"), "ks", 1.0,
                         celkem, 0, 0.0, celkem, true, id, -1, -1, zaokrouhleni);
    }
    // The series, the list's change code and the editor's messages for the kind.
    static wxString rada(bool vydany) { return vydany ? "FV" : "FP"; }
    // The change code that the list of this kind of document must be sent.
    static int zmena(bool vydany) {
        return vydany ? CHANGE_FAKTURY_VYDANE : CHANGE_FAKTURY_PRIJATE;
    }
    // An invoice has one wording for both kinds, so the flag is ignored.
    static wxString zmenenoOtazka(bool) {
        return wxS("Faktura byla změněna\nPoužít nové hodnoty?\n(Úhrady budou smazány)");
    }
    // The error shown when an existing document cannot be updated.
    static wxString neulozeno(bool) { return wxS("Fakturu se nepodařilo uložit."); }
    // The error shown when a new document cannot even be inserted.
    static wxString nezalozeno(bool) { return wxS("Fakturu se nepodařilo založit."); }
};

// The receivable/liability editor. An outgoing document is a receivable, an incoming one a
// liability.
struct ZavpohEditor {
    using Dialog = ZavpohDialog;
    using Doklad = ZavPoh;
    static constexpr const char* TABLE = "zavpoh";
    static const wxString& ulozeny() {
        static const wxString popis = wxS("Uložený");
        return popis;
    }
    static wxString polozkaTitle() { return wxS("Položka závazku/pohledávky"); }

    // ZavpohDialog's flag is true for a liability, the incoming kind, so the outgoing flag is
    // negated.
    static std::unique_ptr<Dialog> novy(bool vydany = true) {
        // With the default vydany the editor opens a receivable.
        return std::make_unique<Dialog>(!vydany, nullptr);
    }
    // Takes the same arguments as the invoice editor, so the tests open both the same way.
    static std::unique_ptr<Dialog> open(int id, int mode) {
        return std::make_unique<Dialog>(id, nullptr, mode);
    }
    // Read from the editor, because a new editor stores its row before it is shown.
    static int id(const Dialog& dialog) { return dialog.zavpohId(); }
    static int store(DokladFixture& f, bool vydany, bool platce,
                     std::initializer_list<double> celkem, int menaid = 1, double kurz = 1.0) {
        // The fixture's flag also means a liability, so it is negated like the constructor's.
        return f.storeZavpoh(!vydany, platce, celkem, menaid, kurz);
    }
    static int addPolozka(DokladFixture& f, int id, double celkem, int sazbaid, bool zaokrouhleni,
                          const wxString& popis = wxS("Položka")) {
        // The line goes into the receivable/liability slot; the returned id is the new line's.
        return f.addZavpohPolozka(id, celkem, sazbaid, zaokrouhleni, popis);
    }
    // Returns the journal id of the payment, as for the invoice.
    static int pay(DokladFixture& f, int id, double castka) { return f.payZavpoh(id, castka); }
    // Returns the copy's id; -1 counts as failure.
    static int copy(DbModel* model, int id) { return model->copyZavPoh(id); }
    // There is no existence check for this kind, so a read row that is not valid counts as
    // missing.
    static bool has(DbModel* model, int id) { return model->getZavPoh(id).isValid(); }
    static Doklad doklad(DbModel* model, int id) { return model->getZavPoh(id); }
    static bool someUhrada(DbModel* model, int id) { return model->someUhradaForZavpoh(id); }
    // Read from the document like the invoice's value.
    static int pausal(DbModel* model, int id) { return model->getZavPoh(id).pausal(); }
    // Lines are looked up through the receivable/liability key rather than the invoice key.
    static kwFaPolozkaArray polozky(DbModel* model, int id) {
        return model->fapolozkyByZavpohId(id);
    }
    static FaPolozka polozka(int lineId, int id, double celkem, bool zaokrouhleni) {
        // Same line as the invoice editor's, but the document id sits in the second slot.
        return FaPolozka(lineId, zaokrouhleni ? wxS("Zaokrouhlení") : wxS("Položka"), "ks", 1.0,
                         celkem, 0, 0.0, celkem, true, -1, id, -1, zaokrouhleni);
    }
    // The series codes of a receivable and of a liability.
    static wxString rada(bool vydany) { return vydany ? "PO" : "ZA"; }
    // Each kind has its own change code, unlike the invoice pair.
    static int zmena(bool vydany) { return vydany ? CHANGE_POHLEDAVKY : CHANGE_ZAVAZKY; }
    // The liability message is worded for its own grammatical gender, so the flag picks the text.
    static wxString zmenenoOtazka(bool vydany) {
        return vydany ? wxS("Pohledávka byla změněna\nPoužít nové hodnoty?\n(Úhrady budou smazány)")
                      : wxS("Závazek byl změněn\nPoužít nové hodnoty?\n(Úhrady budou smazány)");
    }
    // Outgoing means a receivable here, so true gives the receivable's wording.
    static wxString neulozeno(bool vydany) {
        return vydany ? wxS("Pohledávku se nepodařilo uložit.")
                      : wxS("Závazek se nepodařilo uložit.");
    }
    // The messages for a document that could not be created, again one per kind.
    static wxString nezalozeno(bool vydany) {
        return vydany ? wxS("Pohledávku se nepodařilo založit.")
                      : wxS("Závazek se nepodařilo založit.");
    }
};

// Every test runs twice, once per editor, reaching everything through the Editor's static members
// so the same steps and checks cover both dialogs.
template <class Editor> class DokladDialogTypedTest : public DokladFixture {
protected:
    using Dialog = typename Editor::Dialog;

    // Null when the dialog has no text control of that name.
    static wxTextCtrl* text(wxWindow& dialog, const char* name) {
        return findNamed<wxTextCtrl>(dialog, name);
    }
    // The line goes straight to the model with the next free id, bypassing the dialog; the caller
    // refreshes the editor.
    void addPolozka(int id, double celkem, bool zaokrouhleni) {
        EXPECT_TRUE(model->addFaPolozka(
            Editor::polozka(model->getLastId("fapolozka"), id, celkem, zaokrouhleni)));
    }
    // A shorthand that passes this fixture to the editor's store.
    int store(bool vydany, bool platce, std::initializer_list<double> celkem, int menaid = 1,
              double kurz = 1.0) {
        return Editor::store(*this, vydany, platce, celkem, menaid, kurz);
    }
    // A line typed into the line dialog that the editor opens, whose title is checked.
    static void addLine(Dialog& dialog, const Radek& radek) {
        // ExpectPolozka fills the line dialog with radek and checks its title; the line is stored
        // when that dialog is confirmed.
        wxTEST_DIALOG(command(dialog, ID_DOKLAD_ADD_POLOZKA),
                      ExpectPolozka(radek, Editor::polozkaTitle()));
    }
    // Makes a row current the way a click does, so the toolbar and the menu follow the selection.
    static void select(Dialog& dialog, long row) {
        // The tests' line list, found by name.
        auto* list = findNamed<wxListCtrl>(dialog, "polozky");
        // Without the list there is no row to select, and the ASSERT ends the test.
        ASSERT_NE(list, nullptr);
        // The event is sent to the dialog rather than to the list, so the dialog's handler reacts.
        wxListEvent event(wxEVT_LIST_ITEM_SELECTED, list->GetId());
        // m_itemIndex is the row the handler reads as selected.
        event.m_itemIndex = row;
        // The dialog's own handler processes the event, so its selection state changes as it would
        // on a click.
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // The header fields OK requires.
    static void fillHeader(Dialog& dialog, const wxString& bankaPokladna,
                           const wxString& predkontace, const wxString& dphDruh) {
        // ChangeValue sets the text without a change event, so nothing reacts before OK reads the
        // field.
        text(dialog, "bankapokladna")->ChangeValue(bankaPokladna);
        // The posting template code that OK also checks.
        text(dialog, "predkontace")->ChangeValue(predkontace);
        // The VAT kind field does not exist on every form, so it is filled only when found.
        if (auto* druh = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("dphdruh")))
            druh->ChangeValue(dphDruh);
    }
    // The rounding line of the document; an invalid line when there is none.
    FaPolozka zaokrouhleni(int id) {
        // Read from the model, not from the dialog, so the result is what is actually stored.
        const kwFaPolozkaArray lines = Editor::polozky(model.get(), id);
        // The first rounding line found is returned.
        for (size_t i = 0; i < lines.GetCount(); ++i)
            if (lines[i].zaokrouhleni()) return lines[i];
        // A default FaPolozka answers false to zaokrouhleni(), and its id is -1.
        return FaPolozka();
    }
};

using Editors = ::testing::Types<FakturaEditor, ZavpohEditor>;
// Each TYPED_TEST below is instantiated once for each editor in Editors.
TYPED_TEST_SUITE(DokladDialogTypedTest, Editors);

// Entering a flat rate adds it to the choice in descending text order and selects it; a value
// already there changes nothing; OK stores the selection, and a stored odd value joins the usual
// list when the document is reopened.
TYPED_TEST(DokladDialogTypedTest, FlatRateValueIsAddedInTextOrder) {
    // A company that is not a VAT payer.
    this->firma(false, true);
    // A new outgoing document.
    auto dialog = TypeParam::novy();
    // Taken before OK, so the stored value can be read after the dialog has ended.
    const int id = TypeParam::id(*dialog);
    // The flat-rate choice the rest of the test inspects.
    auto* pausal = findNamed<wxChoice>(*dialog, "pausal");
    // Without the choice the test ends here.
    ASSERT_NE(pausal, nullptr);
    // 60 is preselected for a new document.
    EXPECT_EQ(pausal->GetStringSelection(), "60");
    // The prompt starts at 1, which the user confirms.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_PAUSAL_ADD), ExpectPausal(1));
    // The new 1 sits between 30 and 0 and the list grows to six entries.
    EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), "80,60,40,30,1,0");
    // The new value is selected at once.
    EXPECT_EQ(pausal->GetStringSelection(), "1");
    // A value that is there already changes nothing, not even the selection.
    pausal->SetStringSelection("40");
    // 60 is already in the list: the list and the selection of 40 stay.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_PAUSAL_ADD), ExpectPausal(60));
    // The list is the same six entries as before.
    EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), "80,60,40,30,1,0");
    // The earlier selection is kept.
    EXPECT_EQ(pausal->GetStringSelection(), "40");
    // -1, as the number prompt returns when it is cancelled, adds nothing either.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_PAUSAL_ADD), ExpectPausal(-1));
    // Still six entries after the cancelled prompt.
    EXPECT_EQ(pausal->GetCount(), 6u);
    // Text order, not numeric: 5 goes between 50 and 40.
    pausal->SetStringSelection("80");
    // The prompt answered with 5 while 80 is selected.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_PAUSAL_ADD), ExpectPausal(5));
    // Compared as text in descending order, 5 comes after 60 because 5 is less than 6, and before
    // 40 because 5 is more than 4.
    EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), "80,60,5,40,30,1,0");
    // As with 1, the new value is selected.
    EXPECT_EQ(pausal->GetStringSelection(), "5");

    // OK requires this field, so it is filled before OK is pressed.
    this->text(*dialog, "bankapokladna")->ChangeValue("POK1");
    // The second field that OK requires.
    this->text(*dialog, "predkontace")->ChangeValue("P001");
    // Writes the document with the flat rate now selected.
    press(*dialog, wxID_OK);
    // The stored flat rate is the 5 chosen last.
    EXPECT_EQ(TypeParam::pausal(this->model.get(), id), 5);
    // The editor is destroyed before the table is changed by hand.
    dialog.reset();

    // A stored value that is not among the usual ones is offered with them.
    ASSERT_TRUE(this->model->tryExecuteUpdate(
        wxString::Format("UPDATE %s SET pausal=50 WHERE id=%d", TypeParam::TABLE, id)));
    // Opened in edit mode, so the choice is built from the stored row.
    typename TypeParam::Dialog stored(id, nullptr, kwDokladDialog::MODE_EDIT);
    // The choice of the reopened editor.
    pausal = findNamed<wxChoice>(stored, "pausal");
    // Without the choice the test ends.
    ASSERT_NE(pausal, nullptr);
    // 50 is placed in the same text order, and 1 and 5 are gone, since they lived only in the
    // first editor's list.
    EXPECT_EQ(wxJoin(pausal->GetStrings(), ','), "80,60,50,40,30,0");
    // The stored value is the one selected.
    EXPECT_EQ(pausal->GetStringSelection(), "50");
    // Cancel leaves the stored row as it is.
    press(stored, wxID_CANCEL);
}

// A document whose only line is a rounding line has nothing to round.
TYPED_TEST(DokladDialogTypedTest, OnlyRoundingLinesLeaveNothingToRound) {
    auto dialog = TypeParam::novy();
    // A rounding line of 0.5 written straight to the model.
    this->addPolozka(TypeParam::id(*dialog), 0.5, true);
    // Makes the editor load the line that was written behind its back.
    dialog->updateData();
    // The round command is off when the only line is a rounding line.
    EXPECT_FALSE(findNamed<wxButton>(*dialog, "zaokrouhlit")->IsEnabled());
    // The document's description field now shows the line's text.
    EXPECT_EQ(this->text(*dialog, "popis")->GetValue(), wxS("Zaokrouhlení"));
    // Cancelling a new document also deletes it.
    press(*dialog, wxID_CANCEL);
}

// Sums that differ from a whole number only by binary rounding need no rounding line.
TYPED_TEST(DokladDialogTypedTest, SumsThatAreWholeUpToBinaryFractionsNeedNoRounding) {
    // A new document to add lines to.
    auto dialog = TypeParam::novy();
    // The id the lines are written under.
    const int id = TypeParam::id(*dialog);
    // In doubles, 0.10 + 2.70 + 0.20 comes to 3.0000000000000004 rather than exactly 3; the editor
    // still has to treat it as whole.
    for (double celkem : {0.10, 2.70, 0.20})
        this->addPolozka(id, celkem, false);
    // Loads the three lines into the editor.
    dialog->updateData();
    // The id the next line would take; if it is unchanged afterwards, no line was added.
    const int lines = this->model->getLastId("fapolozka");
    // The command answers with the not-needed message instead of adding a line.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_ZAOKROUHLIT),
                  ExpectMessage(wxS("Zaokrouhlení není potřeba"), wxS("Informace"),
                                wxOK | wxICON_EXCLAMATION));
    // No line has been written.
    EXPECT_EQ(this->model->getLastId("fapolozka"), lines);
    // The lines as stored, read again.
    const kwFaPolozkaArray polozky = TypeParam::polozky(this->model.get(), id);
    // Still the three lines written above.
    ASSERT_EQ(polozky.GetCount(), 3u);
    // None of them has been turned into a rounding line.
    for (size_t i = 0; i < polozky.GetCount(); ++i)
        EXPECT_FALSE(polozky[i].zaokrouhleni());
    // Cancel deletes the new document with its lines.
    press(*dialog, wxID_CANCEL);
}

// ---- OK ---------------------------------------------------------------------------------------

TYPED_TEST(DokladDialogTypedTest, ExistingCounterpartyIsFoundByItsNameAndNotAddedAgain) {
    // A counterparty typed by a name that a stored contact has is linked to that contact; no new
    // contact is added, and the stored address is not overwritten.
    DbModel* model = this->model.get();
    // One of the names contains an apostrophe, so the lookup by name has to cope with a quote in
    // the text.
    for (const wxString& nazev : {wxString(wxS("Novák a syn")), wxString(wxS("D'Artagnan"))}) {
        // Failures are reported under the name being tried.
        SCOPED_TRACE(nazev);
        const int kontakt = this->addKontakt(nazev);
        // The next contact id; if it is unchanged afterwards, no contact was added.
        const int kontakty = model->getLastId("kontakt");
        // A fresh editor for each name.
        auto dialog = TypeParam::novy();
        // The fields OK requires, with no VAT kind.
        this->fillHeader(*dialog, "POK1", "P001", "");
        // The name typed is exactly the stored contact's name.
        this->text(*dialog, "nazev")->ChangeValue(nazev);
        // A different street is typed, to show that the stored address wins.
        this->text(*dialog, "ulice")->ChangeValue("Jinde");
        // Writes the document and looks up its counterparty.
        press(*dialog, wxID_OK);
        // OK ended the editor.
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        // The document points at the contact that was already stored.
        EXPECT_EQ(TypeParam::doklad(model, TypeParam::id(*dialog)).protistranaid(), kontakt);
        // No contact row was added.
        EXPECT_EQ(model->getLastId("kontakt"), kontakty);
        // The stored street is still the contact's own, not the typed one.
        EXPECT_EQ(model->getAdresa(model->getKontakt(kontakt).adresaid()).ulice(), wxS("Dlouhá"));
    }
}

// When the update of a document fails, the editor reports it and stays open with the typed values,
// and no series number is used up; once the write can succeed, OK stores the document.
TYPED_TEST(DokladDialogTypedTest, FailedWriteKeepsTheEditorOpenAndTheSeries) {
    // The model that the raw SQL below changes.
    DbModel* model = this->model.get();
    // A new outgoing document, whose row already exists.
    auto dialog = TypeParam::novy();
    // Taken now, while the editor is still open.
    const int id = TypeParam::id(*dialog);
    // The fields OK requires.
    this->fillHeader(*dialog, "POK1", "P001", "");
    // A value that must survive the failed write.
    this->text(*dialog, "popis")->ChangeValue(wxS("Nedokončená"));
    // A new document's row is inserted when the editor opens, so OK only updates it; this trigger
    // makes every update of the table fail.
    ASSERT_TRUE(model->tryExecuteUpdate(
        wxString::Format("CREATE TRIGGER refuse BEFORE UPDATE ON %s BEGIN SELECT RAISE(ABORT, "
                         "'x'); END",
                         TypeParam::TABLE)));
    // The error named for the document's kind is shown.
    wxTEST_DIALOG(press(*dialog, wxID_OK),
                  ExpectMessage(TypeParam::neulozeno(true), wxS("Chyba"), wxOK | wxICON_ERROR));
    // A return code of 0 means the editor did not end.
    EXPECT_EQ(dialog->GetReturnCode(), 0);
    // The typed description is still in the field.
    EXPECT_EQ(this->text(*dialog, "popis")->GetValue(), wxS("Nedokončená"));
    // The series is still at 1: the failed write took no number.
    EXPECT_EQ(model->getRadaCislo(TypeParam::rada(true)), 1);
    // Without the trigger the same OK can succeed.
    ASSERT_TRUE(model->tryExecuteUpdate("DROP TRIGGER refuse"));
    // The second OK writes what is in the fields.
    press(*dialog, wxID_OK);
    // This time OK ends the editor.
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    // The description typed before the failure is what was stored.
    EXPECT_EQ(TypeParam::doklad(model, id).popis(), wxS("Nedokončená"));
    // Only the successful write moves the series from 1 to 2.
    EXPECT_EQ(model->getRadaCislo(TypeParam::rada(true)), 2);
}

// When a new document's row cannot be inserted, the editor reports the error and ShowModal returns
// Cancel without the editor ever opening.
TYPED_TEST(DokladDialogTypedTest, NewDocumentWhoseRowCannotBeWrittenIsReportedAndNeverOpens) {
    // The model the trigger is created on.
    DbModel* model = this->model.get();
    // This time the insert made when the editor is created fails.
    ASSERT_TRUE(model->tryExecuteUpdate(
        wxString::Format("CREATE TRIGGER refuse BEFORE INSERT ON %s BEGIN SELECT RAISE(ABORT, "
                         "'x'); END",
                         TypeParam::TABLE)));
    // Checked for both kinds, with the trigger still in place.
    for (bool vydany : {true, false}) {
        // Failures name the kind.
        SCOPED_TRACE(vydany ? "outgoing" : "incoming");
        // The id the refused row would have taken.
        const int doklady = model->getLastId(TypeParam::TABLE);
        // The editor is created while the insert fails.
        auto dialog = TypeParam::novy(vydany);
        // Set inside the wxTEST_DIALOG expression below.
        int result = 0;
        // The only modal window expected is the error message; the editor itself never opens.
        wxTEST_DIALOG(
            result = dialog->ShowModal(),
            ExpectMessage(TypeParam::nezalozeno(vydany), wxS("Chyba"), wxOK | wxICON_ERROR));
        // Cancel is returned so that callers do not take the document as created.
        EXPECT_EQ(result, wxID_CANCEL);
        // No row exists under that id.
        EXPECT_FALSE(TypeParam::has(model, doklady));
        // The next id has not moved.
        EXPECT_EQ(model->getLastId(TypeParam::TABLE), doklady);
        // The model holds no document open from this editor.
        EXPECT_FALSE(model->isDokladOpen());
    }
}

// ---- currency -----------------------------------------------------------------------------------

TYPED_TEST(DokladDialogTypedTest, ForeignCurrencyNeedsARateAndSumsVatInCrowns) {
    // A VAT-paying company, so the lines and the summary carry VAT.
    this->firma(true, false);
    // The model the checks read.
    DbModel* model = this->model.get();
    // Outgoing and incoming documents go through the same steps.
    for (bool vydany : {true, false}) {
        // Failures name the kind.
        SCOPED_TRACE(vydany ? "outgoing" : "incoming");
        // A new document of the kind.
        auto dialog = TypeParam::novy(vydany);
        // The id of that new document.
        const int id = TypeParam::id(*dialog);
        // One line of 1 x 100 at 21 %; with the summary figures below, its total comes to 121 in
        // euro.
        this->addLine(*dialog, {wxS("Služba"), 1.0, 100.0, 21, true});
        // Outgoing and incoming documents use different posting templates and VAT kinds.
        this->fillHeader(*dialog, "POK1", vydany ? "P001" : "V001", vydany ? "R1,2" : "R40,41");
        // A counterparty name, which must not become a contact while OK refuses.
        this->text(*dialog, "nazev")->ChangeValue(wxS("Cizinec"));
        // No euro rate is stored: the rate becomes 0 and OK refuses before writing anything.
        choose(*dialog, "mena", "EUR - Euro");
        // The rate row is shown for a foreign currency.
        EXPECT_TRUE(dialog->FindWindow("kurz")->IsShown());
        // No euro rate is stored, so the rate is 0.
        EXPECT_DOUBLE_EQ(dialog->kurz(), 0.0);
        // The rate can still be downloaded.
        EXPECT_TRUE(findNamed<wxBitmapButton>(*dialog, "kurzdownload")->IsEnabled());
        // The next contact id, to check that no contact is added.
        const int kontakty = model->getLastId("kontakt");
        // OK refuses with the rate message.
        wxTEST_DIALOG(press(*dialog, wxID_OK),
                      ExpectMessage(wxS("Kurz musí být větší než nula"), wxS("Informace"),
                                    wxOK | wxICON_EXCLAMATION));
        // The editor did not end.
        EXPECT_EQ(dialog->GetReturnCode(), 0);
        // The typed name was not added as a contact.
        EXPECT_EQ(model->getLastId("kontakt"), kontakty);
        // The document got no number.
        EXPECT_EQ(TypeParam::doklad(model, id).cislo(), "");
        // The series did not move.
        EXPECT_EQ(model->getRadaCislo(TypeParam::rada(vydany)), 1);

        // Only an incoming document of a payer has the day of the right to deduct.
        if (!vydany) {
            // A rate stored for the day of the right to deduct is found when that day changes.
            ASSERT_TRUE(
                model->addKurz(Kurz(model->getLastId("kurz"), this->datum() - wxDateSpan::Days(2),
                                    25.0, "EUR", false)));
            // The rate stored for two days earlier is taken when that day is set to one day
            // earlier; the rate does not have to be of the day itself.
            setDate(*dialog, "dppd", this->datum() - wxDateSpan::Days(1));
            // The rate now shows 25.
            EXPECT_DOUBLE_EQ(dialog->kurz(), 25.0);
            // Only an earlier day's rate: the day's own may still be fetched.
            EXPECT_TRUE(findNamed<wxBitmapButton>(*dialog, "kurzdownload")->IsEnabled());
            // Column 3 is in crowns: 121 x 25 = 3025.
            EXPECT_EQ(findNamed<wxListCtrl>(*dialog, "dphsouhrn")->GetItemText(0, 3),
                      grouped("3_025,00"));
        }

        // A rate typed by the user is taken, and the summary in crowns follows it.
        this->text(*dialog, "kurz")
            ->SetValue(wxNumberFormatter::ToString(25.5, 6, wxNumberFormatter::Style_None));
        // SetValue, unlike ChangeValue, sends a text event, so the editor takes the typed rate at
        // once.
        EXPECT_DOUBLE_EQ(dialog->kurz(), 25.5);
        // 121 x 25.5 = 3085.5.
        EXPECT_EQ(findNamed<wxListCtrl>(*dialog, "dphsouhrn")->GetItemText(0, 3),
                  grouped("3_085,50"));
        // With a rate above zero OK is accepted.
        press(*dialog, wxID_OK);
        // OK ended the editor.
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        // The euro was stored with the document.
        EXPECT_EQ(TypeParam::doklad(model, id).menaid(), 2);
        // The typed rate was stored, not the day's rate.
        EXPECT_DOUBLE_EQ(TypeParam::doklad(model, id).kurz(), 25.5);
        // The successful write took a series number.
        EXPECT_EQ(model->getRadaCislo(TypeParam::rada(vydany)), 2);
    }
}

// A stored euro document offers only its own currency, shows its own rate, and converts the VAT
// summary with that rate, whatever the day's stored rate is.
TYPED_TEST(DokladDialogTypedTest, StoredForeignDocumentOffersOnlyItsCurrencyAndRate) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the rates are stored in.
    DbModel* model = this->model.get();
    // One case per stored rate of the day.
    struct Case {
        const char* what;
        // The total of the document's single line.
        double celkem;
        double kurzDne; // the stored rate of the day
        // The crown amount expected in column 3 of the summary.
        const char* souhrn;
    };
    // The document's rate of 24.5 is what converts: 100 x 24.5 = 2450 and 121 x 24.5 = 2964.5,
    // even when the day's rate is 25.
    const Case cases[] = {
        {"the day's rate is the document's", 100.0, 24.5, "2_450,00"},
        {"the day's rate differs", 121.0, 25.0, "2_964,50"},
    };
    // Each case stores its own rate and document.
    for (const Case& c : cases) {
        // Failures name the case.
        SCOPED_TRACE(c.what);
        // Clears every rate, so only the rate of this case exists.
        ASSERT_TRUE(model->tryExecuteUpdate("DELETE FROM kurz"));
        // The day's rate for this case.
        ASSERT_TRUE(
            model->addKurz(Kurz(model->getLastId("kurz"), this->datum(), c.kurzDne, "EUR", false)));
        // An outgoing payer's document in currency 2 at rate 24.5.
        const int id = this->store(true, true, {c.celkem}, 2, 24.5);
        // Opened for editing.
        auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
        // The currency choice.
        auto* mena = findNamed<wxChoice>(*dialog, "mena");
        // The choice offers nothing but the document's currency.
        ASSERT_EQ(mena->GetCount(), 1u);
        // That single entry is the euro.
        EXPECT_EQ(mena->GetString(0), "EUR - Euro");
        // And it is the one selected.
        EXPECT_EQ(mena->GetStringSelection(), "EUR - Euro");
        // The rate row is shown.
        EXPECT_TRUE(dialog->FindWindow("kurz")->IsShown());
        // The document's rate, not the day's.
        EXPECT_DOUBLE_EQ(dialog->kurz(), 24.5);
        // The field shows the rate with six decimals and a decimal comma.
        EXPECT_EQ(this->text(*dialog, "kurz")->GetValue(), "24,500000");
        // The day's rate is stored: nothing to download.
        EXPECT_FALSE(findNamed<wxBitmapButton>(*dialog, "kurzdownload")->IsEnabled());
        // The number stored by the fixture, made of the series code and 0042.
        EXPECT_EQ(this->text(*dialog, "cislo")->GetValue(), TypeParam::rada(true) + "0042");
        // The posting template stored with the document.
        EXPECT_EQ(this->text(*dialog, "predkontace")->GetValue(), "P001");
        // The VAT kind stored with the document.
        EXPECT_EQ(this->text(*dialog, "dphdruh")->GetValue(), "R1,2");
        // The cash register stored with the document.
        EXPECT_EQ(this->text(*dialog, "bankapokladna")->GetValue(), "POK1");
        // The VAT summary is in crowns.
        auto* souhrn = findNamed<wxListCtrl>(*dialog, "dphsouhrn");
        // The first summary row is the 21 % rate.
        EXPECT_EQ(souhrn->GetItemText(0, 0), "21%");
        // The crown total worked out in the case table.
        EXPECT_EQ(souhrn->GetItemText(0, 3), grouped(c.souhrn));
        // Cancel leaves the stored document unchanged.
        press(*dialog, wxID_CANCEL);
    }
}

// ---- Cancel and copy --------------------------------------------------------------------------

TYPED_TEST(DokladDialogTypedTest, CancelOfANewDocumentDeletesItWithItsLines) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the checks read.
    DbModel* model = this->model.get();
    // Both kinds of document.
    for (bool vydany : {true, false}) {
        // Failures name the kind.
        SCOPED_TRACE(vydany ? "outgoing" : "incoming");
        // The id the next document will take.
        const int doklady = model->getLastId(TypeParam::TABLE);
        // A new document of the kind.
        auto dialog = TypeParam::novy(vydany);
        // The id the editor's row got.
        const int id = TypeParam::id(*dialog);
        // The editor inserted its row at once under the next free id.
        EXPECT_EQ(id, doklady);
        // A first line added through the line dialog.
        this->addLine(*dialog, {wxS("Zboží"), 1.0, 500.0, 21, true});
        // A second line added the same way.
        this->addLine(*dialog, {wxS("Doprava"), 1.0, 100.0, 21, true});
        // Both lines are really stored before Cancel.
        ASSERT_EQ(TypeParam::polozky(model, id).GetCount(), 2u);
        // Drops the notices posted so far, so only what Cancel posts is checked.
        this->sink->clear();
        // Cancel the new document.
        press(*dialog, wxID_CANCEL);
        // Cancel is the return code.
        EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
        // The document row is gone.
        EXPECT_FALSE(TypeParam::has(model, id));
        // Its lines are gone too.
        EXPECT_EQ(TypeParam::polozky(model, id).GetCount(), 0u);
        // The next id is back where it was, so the deleted row's id is free again.
        EXPECT_EQ(model->getLastId(TypeParam::TABLE), doklady);
        // The series did not move.
        EXPECT_EQ(model->getRadaCislo(TypeParam::rada(vydany)), 1);
        // The list was never told about the document, so Cancel sends it no change.
        EXPECT_FALSE(this->posted(TypeParam::zmena(vydany)));
    }
}

// Closing the window deletes a new document just as Cancel does.
TYPED_TEST(DokladDialogTypedTest, ClosingTheWindowCancelsToo) {
    // A new incoming document.
    auto dialog = TypeParam::novy(false);
    // The id of its row.
    const int id = TypeParam::id(*dialog);
    // The toolkit turns a close into Cancel only for a dialog on the screen.
    dialog->Show();
    // Closing the shown dialog makes the toolkit's default close handling end it with Cancel.
    dialog->Close();
    // The close was turned into Cancel.
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    // The new document was deleted, as on Cancel.
    EXPECT_FALSE(TypeParam::has(this->model.get(), id));
}

// Cancelling an edit puts back the lines the document was opened with, even after lines were added
// and deleted.
TYPED_TEST(DokladDialogTypedTest, CancelOfAnEditedDocumentRestoresTheLinesItOpenedWith) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the checks read.
    DbModel* model = this->model.get();
    // Both kinds of document.
    for (bool vydany : {true, false}) {
        // Failures name the kind.
        SCOPED_TRACE(vydany ? "outgoing" : "incoming");
        // A stored document with two lines, 121 and 242.
        const int id = this->store(vydany, true, {121.0, 242.0});
        // The lines as stored before any editing.
        const kwFaPolozkaArray before = TypeParam::polozky(model, id);
        {
            // Header changes alone write nothing.
            auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
            // A header change only.
            this->text(*dialog, "popis")->ChangeValue(wxS("Jiný"));
            // The next line id, to show that Cancel writes no line.
            const int lines = model->getLastId("fapolozka");
            // Cancel after a header change.
            press(*dialog, wxID_CANCEL);
            // Cancel is the return code.
            EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
            // The stored description is unchanged.
            EXPECT_EQ(TypeParam::doklad(model, id).popis(), TypeParam::ulozeny());
            // No line row was written.
            EXPECT_EQ(model->getLastId("fapolozka"), lines);
        }
        // The same document opened again, this time for changes to its lines.
        auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
        // Adding a line writes it at once.
        this->addLine(*dialog, {wxS("Navíc"), 1.0, 10.0, 21, true});
        // The line list of the editor.
        auto* list = findNamed<wxListCtrl>(*dialog, "polozky");
        // The two stored lines and the new one.
        ASSERT_EQ(list->GetItemCount(), 3);
        // Selects the first stored line.
        this->select(*dialog, 0);
        // Deleting asks for confirmation, naming the line.
        wxTEST_DIALOG(command(*dialog, ID_DOKLAD_DELETE_POLOZKA),
                      ExpectMessage(wxS("Opravdu smazat položku:\nPoložka?"), wxS("Dotaz"),
                                    wxOK | wxCANCEL | wxICON_QUESTION));
        // The deletion took effect before Cancel.
        ASSERT_EQ(list->GetItemCount(), 2);
        // Cancel undoes both the added and the deleted line.
        press(*dialog, wxID_CANCEL);

        // Both arrays are sorted the same way, so the comparison does not depend on the order the
        // model returns.
        kwFaPolozkaArray after = TypeParam::polozky(model, id);
        // A copy of the lines taken before editing.
        kwFaPolozkaArray expected = before;
        // Sorted with the model's own order.
        model->sortFaPolozky(after);
        // Sorted the same way as the lines read now.
        model->sortFaPolozky(expected);
        // As many lines as before.
        ASSERT_EQ(after.GetCount(), expected.GetCount());
        // Line by line.
        for (size_t i = 0; i < after.GetCount(); ++i) {
            // The deleted line came back under its old id, not as a new row.
            EXPECT_EQ(after[i].id(), expected[i].id());
            // Each line equals its original in every field that != compares.
            EXPECT_FALSE(after[i] != expected[i]) << i;
        }
        // The total is back to 121 + 242 = 363.
        EXPECT_DOUBLE_EQ(TypeParam::doklad(model, id).celkem(), 363.0);
    }
}

// A copy gets the next number of the series; Cancel deletes it without using up the number, and OK
// stores it and advances the series, while the source keeps its number.
TYPED_TEST(DokladDialogTypedTest, CopyIsStoredUnderTheNextNumberOrDeletedOnCancel) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the checks read.
    DbModel* model = this->model.get();
    // The series of outgoing documents.
    const wxString rada = TypeParam::rada(true);
    // The source document with one line of 121.
    const int source = this->store(true, true, {121.0});
    // The source's number, checked again at the end.
    const wxString cislo = TypeParam::doklad(model, source).cislo();
    // Cancel is tried first, so the copy kept by OK is the only one left in the end.
    for (bool ok : {false, true}) {
        // Failures say whether OK or Cancel was pressed.
        SCOPED_TRACE(ok);
        // A new copy of the same source in each round.
        const int copy = TypeParam::copy(model, source);
        // The copy must exist before the editor opens it.
        ASSERT_NE(copy, -1);
        // Opened in copy mode.
        auto dialog = TypeParam::open(copy, kwDokladDialog::MODE_COPY);
        // The series is still at 1, so the copy shows the first number of the series, not the
        // source's.
        EXPECT_EQ(this->text(*dialog, "cislo")->GetValue(), rada + "0001");
        // The source's single line was copied too.
        EXPECT_EQ(findNamed<wxListCtrl>(*dialog, "polozky")->GetItemCount(), 1);
        // Only what Cancel or OK posts is checked.
        this->sink->clear();
        // The first round cancels.
        if (!ok) {
            // Cancel in copy mode.
            press(*dialog, wxID_CANCEL);
            // The copy row is gone.
            EXPECT_FALSE(TypeParam::has(model, copy));
            // Its lines are gone too.
            EXPECT_EQ(TypeParam::polozky(model, copy).GetCount(), 0u);
            // The list showed the copy, so it is told that it went.
            EXPECT_TRUE(this->posted(TypeParam::zmena(true)));
            // The series was not advanced.
            EXPECT_EQ(model->getRadaCislo(rada), 1);
            // The next round copies the source again and presses OK.
            continue;
        }
        // OK in copy mode.
        press(*dialog, wxID_OK);
        // OK ended the editor.
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        // The copy is stored under the number it showed.
        EXPECT_EQ(TypeParam::doklad(model, copy).cislo(), rada + "0001");
        // That number was taken from the series, which moved on.
        EXPECT_EQ(model->getRadaCislo(rada), 2);
        // The list is told about the new document.
        EXPECT_TRUE(this->posted(TypeParam::zmena(true)));
    }
    // Neither round touched the source's number.
    EXPECT_EQ(TypeParam::doklad(model, source).cislo(), cislo);
}

// OK on an edited stored document writes the change and notifies the list but takes no new series
// number.
TYPED_TEST(DokladDialogTypedTest, EditingAndConfirmingNeverAdvancesTheSeries) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the checks read.
    DbModel* model = this->model.get();
    // Both kinds of document.
    for (bool vydany : {true, false}) {
        // Failures name the kind and the VAT setting.
        SCOPED_TRACE(vydany ? "outgoing, VAT" : "incoming, no VAT");
        // The outgoing document is a payer's one with 121; the incoming one has no VAT and 100.
        const int id = this->store(vydany, vydany, {vydany ? 121.0 : 100.0});
        // Opened for editing.
        auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
        // A changed description.
        this->text(*dialog, "popis")->ChangeValue(wxS("Jiný popis"));
        // Only what OK posts is checked.
        this->sink->clear();
        // OK writes the change.
        press(*dialog, wxID_OK);
        // OK ended the editor.
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        // The new description was stored.
        EXPECT_EQ(TypeParam::doklad(model, id).popis(), wxS("Jiný popis"));
        // The series stayed at 1: the stored number is kept.
        EXPECT_EQ(model->getRadaCislo(TypeParam::rada(vydany)), 1);
        // The list of that kind is told about the change.
        EXPECT_TRUE(this->posted(TypeParam::zmena(vydany)));
    }
}

// ---- a changed document with payments ---------------------------------------------------------

TYPED_TEST(DokladDialogTypedTest, ChangedDocumentWithPaymentsAsksBeforeDroppingThem) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the checks read.
    DbModel* model = this->model.get();
    struct Case {
        // The label shown on failure.
        const char* what;
        bool change; // a line added and a transfer from BU1; else the fields that do not count
        int answer;  // to the question; 0 for none expected
        // The editor's expected return code.
        int result;
        // Whether the payment and its journal record still exist afterwards.
        bool paymentsKept;
    };
    // The first case changes only fields that leave the payments valid; the other two make a
    // change that voids them and answer the question one way or the other.
    const Case cases[] = {
        {"description, symbol, due date, counterparty: no question", false, 0, wxID_OK, true},
        {"line and payment method, question cancelled", true, wxID_CANCEL, wxID_CANCEL, true},
        {"line and payment method, question confirmed", true, wxID_OK, wxID_OK, false},
    };
    // Each case runs for both kinds.
    for (bool vydany : {true, false}) {
        // A fresh document and payment for every case.
        for (const Case& c : cases) {
            // Failures name the kind and the case.
            SCOPED_TRACE(wxString::Format("%s, %s", vydany ? "outgoing" : "incoming", c.what));
            // A stored payer's document of 121.
            const int id = this->store(vydany, true, {121.0});
            // A full payment, whose journal id is kept to check that it survives.
            const int denik = TypeParam::pay(*this, id, 121.0);
            // Opened for editing.
            auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
            // Changes that void the payments.
            if (c.change) {
                // A new line of 10 before VAT.
                this->addLine(*dialog, {wxS("Navíc"), 1.0, 10.0, 21, true});
                // A transfer instead of the stored method.
                choose(*dialog, "uhrada", wxS("Převodem"));
                // The bank account the transfer goes through.
                this->text(*dialog, "bankapokladna")->ChangeValue("BU1");
            } else {
                // Fields that leave the payments valid.
                this->text(*dialog, "popis")->ChangeValue(wxS("Jen popis"));
                // A new symbol.
                this->text(*dialog, "vs")->ChangeValue("123");
                // A new due date, 30 days on.
                findNamed<wxDatePickerCtrl>(*dialog, "splatnost")
                    ->SetValue(this->datum() + wxDateSpan::Days(30));
                // A new counterparty name.
                this->text(*dialog, "nazev")->ChangeValue(wxS("Jiný partner"));
            }
            // Only what OK posts is checked.
            this->sink->clear();
            // The answer in the case is what the question receives when it appears.
            const ExpectMessage question(TypeParam::zmenenoOtazka(vydany), wxS("Dotaz"),
                                         wxOK | wxCANCEL | wxICON_QUESTION, c.answer);
            // The question is expected only when the case has an answer; otherwise a plain press
            // is used and no question is expected.
            if (c.answer) {
                // The question must appear and gets the case's answer.
                wxTEST_DIALOG(press(*dialog, wxID_OK), question);
            } else {
                // A plain OK with no question expected.
                press(*dialog, wxID_OK);
            }
            // The return code of the case.
            EXPECT_EQ(dialog->GetReturnCode(), c.result);
            // The payment survives unless the question was confirmed.
            EXPECT_EQ(TypeParam::someUhrada(model, id), c.paymentsKept);
            // The journal record goes together with the payment.
            EXPECT_EQ(model->hasDenik(denik), c.paymentsKept);
            // The document as stored now.
            const auto d = TypeParam::doklad(model, id);
            // A cancelled question cancels the whole editor.
            if (c.result == wxID_CANCEL) {
                // The whole editor was cancelled: the header as stored, the lines as they were.
                EXPECT_EQ(d.uhradaid(), 1);
                // The added line was taken back.
                EXPECT_EQ(TypeParam::polozky(model, id).GetCount(), 1u);
            } else if (c.change) {
                // The transfer method chosen in the editor.
                EXPECT_EQ(d.uhradaid(), 2);
                // The account that was typed.
                EXPECT_EQ(d.bankaid(), 1);
                // 121 + 10 with 21 % VAT on top: 121 + 12.10 = 133.10.
                EXPECT_NEAR(d.celkem(), 133.10, 1e-9);
                // The document now goes through a bank account, so the bank list is told too.
                EXPECT_TRUE(this->posted(CHANGE_BANKA));
                // The document's own list is told.
                EXPECT_TRUE(this->posted(TypeParam::zmena(vydany)));
            } else {
                // The description was written.
                EXPECT_EQ(d.popis(), wxS("Jen popis"));
                // The due date was written.
                EXPECT_EQ(d.splatnost(), this->datum() + wxDateSpan::Days(30));
            }
        }
    }
}

// A document without payments is written with no question, even after changes that would void
// payments; a question here would fail the test.
TYPED_TEST(DokladDialogTypedTest, UnpaidDocumentIsNeverAsked) {
    // A VAT-paying company.
    this->firma(true, false);
    // A stored payer's document of 121 without payments.
    const int id = this->store(true, true, {121.0});
    // Opened for editing.
    auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
    // A new line of 10 before VAT.
    this->addLine(*dialog, {wxS("Navíc"), 1.0, 10.0, 21, true});
    // A transfer instead of the stored method.
    choose(*dialog, "uhrada", wxS("Převodem"));
    // The account of the transfer.
    this->text(*dialog, "bankapokladna")->ChangeValue("BU1");
    // A plain OK: no question is expected.
    press(*dialog, wxID_OK);
    // The editor ended with OK.
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    // 121 + 12.10 = 133.10.
    EXPECT_NEAR(TypeParam::doklad(this->model.get(), id).celkem(), 133.10, 1e-9);
}

// When OK refuses because of a bad VAT kind or rate, no question is asked, the payments stay, and
// no counterparty is added.
TYPED_TEST(DokladDialogTypedTest, RefusedOkKeepsThePaymentsOfAChangedDocument) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the checks read.
    DbModel* model = this->model.get();
    // A euro rate of 25 for the document's day.
    ASSERT_TRUE(model->addKurz(Kurz(model->getLastId("kurz"), this->datum(), 25.0, "EUR", false)));
    struct Case {
        // The label shown on failure.
        const char* what;
        // The VAT kind typed into the field.
        const char* dphDruh;
        // The rate typed; null leaves the stored rate in the field.
        const char* kurz;
        // The message OK must show.
        wxString message;
    };
    // The unknown kind contains an apostrophe, and the message quotes it back; the second case
    // empties the rate.
    const Case cases[] = {
        {"unknown VAT kind", "R'X", nullptr, wxS("Členění DPH R'X neexistuje")},
        {"rate cleared", "R1,2", "", wxS("Kurz musí být větší než nula")},
    };
    // A fresh paid document for each case.
    for (const Case& c : cases) {
        // Failures name the case.
        SCOPED_TRACE(c.what);
        // A euro document of 121 at rate 25.
        const int id = this->store(true, true, {121.0}, 2, 25.0);
        // A full payment, whose journal id is kept.
        const int denik = TypeParam::pay(*this, id, 121.0);
        // Opened for editing.
        auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
        // Changes that void the payments, and a new counterparty.
        choose(*dialog, "uhrada", wxS("Převodem"));
        // The account of the transfer.
        this->text(*dialog, "bankapokladna")->ChangeValue("BU1");
        // The VAT kind of the case.
        this->text(*dialog, "dphdruh")->ChangeValue(c.dphDruh);
        // The rate is typed only when the case has one; the empty string of the second case
        // empties the field.
        if (c.kurz) this->text(*dialog, "kurz")->SetValue(c.kurz);
        // A name that matches no contact, so a write would add a contact.
        this->text(*dialog, "nazev")->ChangeValue(wxS("Nový partner"));
        // The next contact id.
        const int kontakty = model->getLastId("kontakt");
        // The checks come first: no question, no payment lost, no counterparty added.
        const ExpectMessage message(c.message, wxS("Informace"), wxOK | wxICON_EXCLAMATION);
        // A case with a rate value, even an empty one, expects only the message.
        if (c.kurz) {
            // Only the message is expected.
            wxTEST_DIALOG(press(*dialog, wxID_OK), message);
        } else {
            // For the unknown kind the VAT kind list also opens after the message and is
            // cancelled.
            wxTEST_DIALOG(press(*dialog, wxID_OK), message,
                          wxExpectDismissableModal<DphDruhyDialog>(wxID_CANCEL));
        }
        // The editor did not end.
        EXPECT_EQ(dialog->GetReturnCode(), 0);
        // The journal record is still there.
        EXPECT_TRUE(model->hasDenik(denik));
        // The payment is still there.
        EXPECT_TRUE(TypeParam::someUhrada(model, id));
        // No contact was added.
        EXPECT_EQ(model->getLastId("kontakt"), kontakty);
        // The stored method is unchanged.
        EXPECT_EQ(TypeParam::doklad(model, id).uhradaid(), 1);
        // The editor is cancelled before the next case.
        press(*dialog, wxID_CANCEL);
    }
}

// The question is confirmed, but the write then fails; the payments survive, since they are
// removed only together with a successful write.
TYPED_TEST(DokladDialogTypedTest, FailedWriteKeepsThePaymentsOfAChangedDocument) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the trigger is created on.
    DbModel* model = this->model.get();
    // A stored payer's document of 121.
    const int id = this->store(true, true, {121.0});
    // A full payment, whose journal id is kept.
    const int denik = TypeParam::pay(*this, id, 121.0);
    // Opened for editing.
    auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
    // A change that voids the payments.
    choose(*dialog, "uhrada", wxS("Převodem"));
    // The account of the transfer.
    this->text(*dialog, "bankapokladna")->ChangeValue("BU1");
    // Every update of the document's table fails from here on.
    ASSERT_TRUE(model->tryExecuteUpdate(
        wxString::Format("CREATE TRIGGER refuse BEFORE UPDATE ON %s BEGIN SELECT RAISE(ABORT, "
                         "'x'); END",
                         TypeParam::TABLE)));
    // The question comes first and is confirmed; the error of the failed update follows.
    wxTEST_DIALOG(press(*dialog, wxID_OK),
                  ExpectMessage(TypeParam::zmenenoOtazka(true), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION, wxID_OK),
                  ExpectMessage(TypeParam::neulozeno(true), wxS("Chyba"), wxOK | wxICON_ERROR));
    // The editor stays open.
    EXPECT_EQ(dialog->GetReturnCode(), 0);
    // The journal record survived the confirmed question.
    EXPECT_TRUE(model->hasDenik(denik));
    // The payment survived too.
    EXPECT_TRUE(TypeParam::someUhrada(model, id));
    // The stored method is unchanged.
    EXPECT_EQ(TypeParam::doklad(model, id).uhradaid(), 1);
}

// ---- rounding ---------------------------------------------------------------------------------

TYPED_TEST(DokladDialogTypedTest, RoundingLineMakesTheTotalWhole) {
    // The model the checks read.
    DbModel* model = this->model.get();
    // One case per combination of document, payer, method and lines.
    struct Case {
        const char* what;
        // Stored documents are opened after their lines are written, new ones are refreshed after
        // it.
        bool stored; // a stored document opened for editing; else a new one
        // Whether the company is a VAT payer.
        bool platce;
        // Cash, left as the new editor's default, or a transfer chosen below.
        bool hotove;
        // The lines' amounts.
        std::vector<double> celkem; // lines at 21 % for a VAT payer
        // Puts the payer's lines at 0 % instead of 21 %.
        bool bezSazby;              // the lines at 0 % instead
        // The expected amount of the rounding line.
        double castka;
        // The rate of the rounding line; 0 means no rate at all.
        int sazba; // percent of the rounding line
        // The expected total label.
        const char* total;
    };
    // Each case rounds the lines' sum to a whole number: 10 + 0.56 = 10.56 needs 0.44 to make 11;
    // 120.40 needs 0.60 to make 121; -10.40 needs +0.40 to make -10, towards zero.
    const Case cases[] = {
        {"new, transfer: the highest rate of the lines",
         false,
         true,
         false,
         {10.0, 0.56},
         false,
         0.44,
         21,
         "11,00"},
        {"new, cash: no VAT", false, true, true, {10.56}, false, 0.44, 0, "11,00"},
        {"new, no rated line: the basic rate",
         false,
         true,
         false,
         {10.56},
         true,
         0.44,
         21,
         "11,00"},
        {"new, negative total", false, true, false, {-10.40}, false, 0.40, 21, "-10,00"},
        {"new, non-payer", false, false, false, {10.56}, false, 0.44, 0, "11,00"},
        {"stored, transfer, 21 %", true, true, false, {100.40, 20.0}, false, 0.60, 21, "121,00"},
        {"stored, cash: no VAT", true, true, true, {120.40}, false, 0.60, 0, "121,00"},
        {"stored, lines at 0 %: the basic rate",
         true,
         true,
         false,
         {120.40},
         true,
         0.60,
         21,
         "121,00"},
        {"stored, negative total rounds towards zero",
         true,
         true,
         false,
         {-10.40},
         false,
         0.40,
         21,
         "-10,00"},
        {"stored, non-payer", true, false, false, {120.40}, true, 0.60, 0, "121,00"},
    };
    // Each case sets up its own company and document.
    for (const Case& c : cases) {
        // Failures name the case.
        SCOPED_TRACE(c.what);
        // The payer setting of the case.
        this->firma(c.platce, false);
        // Created in either branch below.
        std::unique_ptr<typename TypeParam::Dialog> dialog;
        // Set in either branch below.
        int id = -1;
        // A stored outgoing document with no lines yet.
        if (c.stored)
            id = this->store(true, c.platce, {});
        else {
            // A new outgoing document.
            dialog = TypeParam::novy();
            // The id of the new document's row.
            id = TypeParam::id(*dialog);
        }
        // Only a payer's lines carry 21 %, and only when the case does not ask for 0 %.
        for (double celkem : c.celkem)
            TypeParam::addPolozka(*this, id, celkem, c.platce && !c.bezSazby ? this->sazba21 : 0,
                                  false);
        // A stored document is opened only now, so the editor loads the lines just written.
        if (c.stored) dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
        // A new editor starts with cash, so only the transfer cases change the method.
        if (!c.hotove) choose(*dialog, "uhrada", wxS("Převodem"));
        // The new editor does not know about the lines written behind its back until this refresh.
        dialog->updateData();
        // With these lines there is something to round.
        ASSERT_TRUE(findNamed<wxButton>(*dialog, "zaokrouhlit")->IsEnabled());
        // The id the rounding line should take.
        const int line = model->getLastId("fapolozka");
        // The round command.
        press(*dialog, ID_DOKLAD_ZAOKROUHLIT);

        // The rounding line as stored.
        const FaPolozka p = this->zaokrouhleni(id);
        // A rounding line exists.
        ASSERT_TRUE(p.zaokrouhleni());
        // It took the next free id.
        EXPECT_EQ(p.id(), line);
        // With the description the tests look for.
        EXPECT_EQ(p.popis(), wxS("Zaokrouhlení"));
        // With no unit.
        EXPECT_EQ(p.mj(), "");
        // A quantity of 1.
        EXPECT_DOUBLE_EQ(p.pocet(), 1.0);
        // The amount worked out in the case table.
        EXPECT_NEAR(p.celkem(), c.castka, 1e-9);
        // Its unit price equals its total.
        EXPECT_DOUBLE_EQ(p.cenamj(), p.celkem());
        // 0 means no rate id at all; otherwise the id of the case's rate.
        EXPECT_EQ(p.sazbaid(), c.sazba == 0 ? 0 : model->getDphSazbaId(c.sazba));
        // The VAT is contained in the amount: 0.44 x 21 / 121 is about 0.0764, and 0 % gives 0.
        EXPECT_NEAR(p.dph(), c.castka * c.sazba / (100.0 + c.sazba), 1e-9);
        // Only a non-payer's rounding line is marked as having no VAT.
        EXPECT_EQ(p.bezdph(), !c.platce);
        // The total label shows the whole number.
        EXPECT_EQ(findNamed<wxStaticText>(*dialog, "celkem")->GetLabel(), c.total);
        // Cancel takes the rounding line back.
        press(*dialog, wxID_CANCEL);
    }
}

// A recomputed rounding keeps the same rounding line and gives it the new amount, and deletes it
// once the sum is whole.
TYPED_TEST(DokladDialogTypedTest, RoundingLineIsReusedAndDroppedWhenNotNeeded) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the checks read.
    DbModel* model = this->model.get();
    // The message that the sum is already whole.
    const ExpectMessage notNeeded(wxS("Zaokrouhlení není potřeba"), wxS("Informace"),
                                  wxOK | wxICON_EXCLAMATION);
    {
        // Lines written straight to the model.
        SCOPED_TRACE("lines changed in the file");
        // A new document.
        auto dialog = TypeParam::novy();
        // The id of its row.
        const int id = TypeParam::id(*dialog);
        // A transfer, so the rounding line carries VAT.
        choose(*dialog, "uhrada", wxS("Převodem"));
        // 10.56 at 21 %, which needs 0.44 of rounding.
        const int line = TypeParam::addPolozka(*this, id, 10.56, this->sazba21, false);
        // The editor learns about the line.
        dialog->updateData();
        // The id the rounding line should take.
        const int zaokrouhleni = model->getLastId("fapolozka");
        // The rounding line is written.
        press(*dialog, ID_DOKLAD_ZAOKROUHLIT);
        // It exists under the expected id.
        ASSERT_TRUE(model->hasFaPolozka(zaokrouhleni));

        // After a change of the lines the same rounding line takes the new amount.
        FaPolozka p = model->getFaPolozka(line);
        // 10.25 needs 0.75 to make 11.
        p.setCelkem(10.25);
        // The line is rewritten in the model.
        ASSERT_TRUE(model->editFaPolozka(p));
        // The editor learns about the change.
        dialog->updateData();
        // Rounding again.
        press(*dialog, ID_DOKLAD_ZAOKROUHLIT);
        // The same rounding line now holds 0.75.
        EXPECT_NEAR(model->getFaPolozka(zaokrouhleni).celkem(), 0.75, 1e-9);
        // The changed line and the one rounding line: none was added.
        EXPECT_EQ(TypeParam::polozky(model, id).GetCount(), 2u);

        // Whole again: the rounding line goes.
        p.setCelkem(10.0);
        // 10.0 is already whole.
        ASSERT_TRUE(model->editFaPolozka(p));
        // The editor learns about the change.
        dialog->updateData();
        // The not-needed message is shown.
        wxTEST_DIALOG(press(*dialog, ID_DOKLAD_ZAOKROUHLIT), notNeeded);
        // The rounding line was deleted.
        EXPECT_FALSE(model->hasFaPolozka(zaokrouhleni));
        // Only the ordinary line is left.
        EXPECT_EQ(TypeParam::polozky(model, id).GetCount(), 1u);
        // Cancel deletes the new document.
        press(*dialog, wxID_CANCEL);
    }
    {
        // Lines added through the line dialog.
        SCOPED_TRACE("lines added through the line dialog");
        // A stored incoming payer's document of 120.40.
        const int id = this->store(false, true, {120.40});
        // Opened for editing.
        auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
        // 0.60 makes 121.
        press(*dialog, ID_DOKLAD_ZAOKROUHLIT);
        // The id of the rounding line, which must be reused below.
        const int first = this->zaokrouhleni(id).id();
        // A rounding line exists.
        ASSERT_NE(first, -1);
        // The sum of the other lines is now 120.70.
        this->addLine(*dialog, {wxS("Další"), 1.0, 0.30, 21, false});
        // Rounding again.
        press(*dialog, ID_DOKLAD_ZAOKROUHLIT);
        // The same line is reused.
        EXPECT_EQ(this->zaokrouhleni(id).id(), first);
        // 120.70 needs 0.30.
        EXPECT_NEAR(this->zaokrouhleni(id).celkem(), 0.30, 1e-9);
        // 120.40 + 0.30 + 0.30 = 121: nothing left to round, and the line goes.
        this->addLine(*dialog, {wxS("Poslední"), 1.0, 0.30, 21, false});
        // The not-needed message is shown.
        wxTEST_DIALOG(press(*dialog, ID_DOKLAD_ZAOKROUHLIT), notNeeded);
        // The rounding line is gone.
        EXPECT_FALSE(this->zaokrouhleni(id).zaokrouhleni());
        // The total is whole without it.
        EXPECT_EQ(findNamed<wxStaticText>(*dialog, "celkem")->GetLabel(), "121,00");
        // Cancel takes the changes back.
        press(*dialog, wxID_CANCEL);
    }
}

// The rounding line takes the rate of the lines even when that rate belongs to another year.
TYPED_TEST(DokladDialogTypedTest, RoundingTakesTheRateOfALineOfAnotherYear) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the rates are read from.
    DbModel* model = this->model.get();
    // Stays -1 when no such rate is found.
    int sazba19 = -1;
    // Ids 1 to 199 are scanned until the 19 % rate of 2005 turns up; the search stops at the first
    // match.
    for (int i = 1; i < 200 && sazba19 == -1; ++i) {
        // The rate under id i.
        const DphSazba s = model->getDphSazba(i);
        // Matched by both percentage and year.
        if (s.sazba() == 19 && s.rok() == 2005) sazba19 = i;
    }
    // Without that rate the test ends.
    ASSERT_NE(sazba19, -1);
    // A new document.
    auto dialog = TypeParam::novy();
    // A transfer, so the rounding line carries VAT.
    choose(*dialog, "uhrada", wxS("Převodem"));
    // A line at the 2005 rate.
    TypeParam::addPolozka(*this, TypeParam::id(*dialog), 10.56, sazba19, false);
    // The editor learns about the line.
    dialog->updateData();
    // The id the rounding line should take.
    const int zaokrouhleni = model->getLastId("fapolozka");
    // The round command.
    press(*dialog, ID_DOKLAD_ZAOKROUHLIT);
    // The rounding line as stored.
    const FaPolozka p = model->getFaPolozka(zaokrouhleni);
    // It took the line's rate.
    EXPECT_EQ(p.sazbaid(), sazba19);
    // The VAT contained in 0.44 at 19 %: 0.44 x 19 / 119.
    EXPECT_NEAR(p.dph(), 0.44 * 19.0 / 119.0, 1e-9);
    // Cancel deletes the new document.
    press(*dialog, wxID_CANCEL);
}

// When no basic rate exists for the year, the round command only tells the user.
TYPED_TEST(DokladDialogTypedTest, RoundingWithoutABasicVatRateTellsTheUser) {
    // A VAT-paying company.
    this->firma(true, false);
    // A new document.
    auto dialog = TypeParam::novy();
    // The id of its row.
    const int id = TypeParam::id(*dialog);
    // A transfer, so a rate would be needed.
    choose(*dialog, "uhrada", wxS("Převodem"));
    // A line of 10.5 at 0 %, which leaves no line rate to use.
    this->addLine(*dialog, {wxS("Bez DPH"), 1.0, 10.5, 0, true});
    // Every rate loses its basic flag, so there is no fallback either.
    ASSERT_TRUE(this->model->tryExecuteUpdate("UPDATE dphsazba SET zakladni=0"));
    // The message names the year of the document.
    const wxString zprava = wxS("Rok 2026 nemá základní sazbu DPH,\nzaokrouhlení nelze spočítat.");
    // The message is shown instead of a line being added.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_ZAOKROUHLIT),
                  ExpectMessage(zprava, wxS("Informace"), wxOK | wxICON_EXCLAMATION));
    // No rounding line was added.
    EXPECT_EQ(TypeParam::polozky(this->model.get(), id).GetCount(), 1u);
    // Cancel deletes the new document.
    press(*dialog, wxID_CANCEL);
}

// OK recomputes a stored rounding line before writing, from the lines as they are now.
TYPED_TEST(DokladDialogTypedTest, OkBringsTheRoundingLineUpToDate) {
    // The model the checks read.
    DbModel* model = this->model.get();
    {
        // A line changed in the model.
        SCOPED_TRACE("a line changed in the file, VAT payer");
        // A VAT-paying company.
        this->firma(true, false);
        // A stored document of 10.56.
        const int id = this->store(true, true, {10.56});
        // With its rounding line of 0.44, the total is 11.
        const int zaokrouhleni =
            TypeParam::addPolozka(*this, id, 0.44, 0, true, wxS("Zaokrouhlení"));
        // The id of the first line the model returns.
        const int line = TypeParam::polozky(model, id)[0].id();
        // That line as stored.
        FaPolozka p = model->getFaPolozka(line);
        // 10.70 plus the old 0.44 would give 11.14.
        p.setCelkem(10.70);
        // The line is rewritten behind the editor's back.
        ASSERT_TRUE(model->editFaPolozka(p));
        // The editor opens with the changed line.
        auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
        // OK alone, with no round command.
        press(*dialog, wxID_OK);
        // OK ended the editor.
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        // 10.70 needs 0.30 to make 11.
        EXPECT_NEAR(model->getFaPolozka(zaokrouhleni).celkem(), 0.30, 1e-9);
        // The stored total is whole again.
        EXPECT_NEAR(TypeParam::doklad(model, id).celkem(), 11.0, 1e-9);
    }
    {
        // A line added through the line dialog.
        SCOPED_TRACE("a line added through the line dialog, non-payer");
        // A company that is not a VAT payer.
        this->firma(false, false);
        // A stored document of 100.40.
        const int id = this->store(true, false, {100.40});
        // With its rounding line of 0.60.
        TypeParam::addPolozka(*this, id, 0.60, 0, true, wxS("Zaokrouhlení"));
        // Opened for editing.
        auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
        // The other lines now come to 100.90.
        this->addLine(*dialog, {wxS("Další"), 1.0, 0.50, 0, false});
        // The fields OK requires.
        this->fillHeader(*dialog, "POK1", "P001", "");
        // OK alone.
        press(*dialog, wxID_OK);
        // OK ended the editor.
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        // 100.90 needs 0.10 to make 101.
        EXPECT_NEAR(this->zaokrouhleni(id).celkem(), 0.10, 1e-9);
        // The stored total is whole.
        EXPECT_NEAR(TypeParam::doklad(model, id).celkem(), 101.0, 1e-9);
    }
}

// ---- header commands --------------------------------------------------------------------------

TYPED_TEST(DokladDialogTypedTest, PaymentMethodKeepsOnlyAFittingRegisterOrAccount) {
    // Choosing a transfer clears a cash register code but keeps a bank account code.
    auto dialog = TypeParam::novy();
    // A cash register code.
    this->text(*dialog, "bankapokladna")->ChangeValue("POK1");
    // Changing to a transfer.
    choose(*dialog, "uhrada", wxS("Převodem"));
    // The cash register is cleared, since it does not fit a transfer.
    EXPECT_EQ(this->text(*dialog, "bankapokladna")->GetValue(), "");
    // A bank account code.
    this->text(*dialog, "bankapokladna")->ChangeValue("BU1");
    // The same choice again.
    choose(*dialog, "uhrada", wxS("Převodem"));
    // The account fits the transfer and is kept.
    EXPECT_EQ(this->text(*dialog, "bankapokladna")->GetValue(), "BU1");
    // Cancel deletes the new document.
    press(*dialog, wxID_CANCEL);
}

// A payment method added from the editor joins the choice and is selected, and a method paid
// through a bank drops a cash register code.
TYPED_TEST(DokladDialogTypedTest, NewPaymentMethodIsChosenAtOnce) {
    // The model the checks read.
    DbModel* model = this->model.get();
    // A new document.
    auto dialog = TypeParam::novy();
    // The payment method choice.
    auto* uhrada = findNamed<wxChoice>(*dialog, "uhrada");
    // The number of methods before any is added.
    const unsigned int count = uhrada->GetCount();
    // A cash register code.
    this->text(*dialog, "bankapokladna")->ChangeValue("POK1");
    // The method dialog is cancelled.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_ADD_UHRADA),
                  wxExpectDismissableModal<FauhradaDialog>(wxID_CANCEL));
    // A cancelled dialog adds no method.
    EXPECT_EQ(uhrada->GetCount(), count);
    // The default cash method stays selected.
    EXPECT_EQ(uhrada->GetStringSelection(), wxS("Hotově"));

    // The method dialog is filled with a card method and confirmed.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_ADD_UHRADA), ExpectFauhrada(wxS("Kartou"), false));
    // One method more.
    EXPECT_EQ(uhrada->GetCount(), count + 1);
    // The new method is selected.
    EXPECT_EQ(uhrada->GetStringSelection(), wxS("Kartou"));
    // Paid through a bank account: the cash register no longer fits.
    EXPECT_EQ(this->text(*dialog, "bankapokladna")->GetValue(), "");
    // A bank account and the other required fields.
    this->fillHeader(*dialog, "BU1", "P001", "");
    // OK writes the document.
    press(*dialog, wxID_OK);
    // OK ended the editor.
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    // The document as stored.
    const auto d = TypeParam::doklad(model, TypeParam::id(*dialog));
    // The document uses the newest method row.
    EXPECT_EQ(d.uhradaid(), model->getLastFaUhrada().id());
    // That row is the card method.
    EXPECT_EQ(model->getFaUhrada(d.uhradaid()).uhrada(), wxS("Kartou"));
    // The account id of the typed bank account.
    EXPECT_EQ(d.bankaid(), 1);
}

// Picking a euro account locks a new document to the euro and loads the newest earlier rate; a
// crown account gives all currencies back.
TYPED_TEST(DokladDialogTypedTest, ForeignAccountDecidesTheCurrencyOfANewDocument) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the account and rate are stored in.
    DbModel* model = this->model.get();
    // A euro account in currency 2.
    ASSERT_TRUE(model->addBanka(
        Banka(model->getLastId("banka"), "EUR1", wxS("Eurový účet"), "123", "0100", "", "", 2)));
    // A euro rate of 24.4 stored for 10 March 2026.
    ASSERT_TRUE(model->addKurz(
        Kurz(model->getLastId("kurz"), wxDateTime(10, wxDateTime::Mar, 2026), 24.4, "EUR", false)));
    // A new document.
    auto dialog = TypeParam::novy();
    // A transfer, so an account can be picked.
    choose(*dialog, "uhrada", wxS("Převodem"));
    // The currency choice.
    auto* mena = findNamed<wxChoice>(*dialog, "mena");
    // Before the pick every currency is offered.
    EXPECT_GT(mena->GetCount(), 1u);
    // A euro account picked for the document restricts the currency and loads the newest euro
    // rate before the day.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_BANKAPOKLADNA), PickRow<BankyDialog>(1));
    // The euro account's code is filled in.
    EXPECT_EQ(this->text(*dialog, "bankapokladna")->GetValue(), "EUR1");
    // Only the account's currency is offered.
    EXPECT_EQ(mena->GetCount(), 1u);
    // The document's currency follows the account.
    EXPECT_EQ(dialog->getMenaId(), 2);
    // The stored rate of 24.4 is loaded.
    EXPECT_DOUBLE_EQ(dialog->kurz(), 24.4);
    // The rate row is shown.
    EXPECT_TRUE(dialog->FindWindow("kurz")->IsShown());
    // No rate of the day itself: it may still be fetched.
    EXPECT_TRUE(findNamed<wxBitmapButton>(*dialog, "kurzdownload")->IsEnabled());

    // Back to the crown account: every currency again, the rate 1 and the row hidden.
    this->text(*dialog, "bankapokladna")->ChangeValue("BU1");
    // Choosing the same method checks the account again.
    choose(*dialog, "uhrada", wxS("Převodem"));
    // Every currency again.
    EXPECT_GT(mena->GetCount(), 1u);
    // Back to currency 1.
    EXPECT_EQ(dialog->getMenaId(), 1);
    // The rate returns to 1.
    EXPECT_DOUBLE_EQ(dialog->kurz(), 1.0);
    // The rate row is hidden.
    EXPECT_FALSE(dialog->FindWindow("kurz")->IsShown());
    // Cancel deletes the new document.
    press(*dialog, wxID_CANCEL);
}

// Switching to cash drops a euro account and its currency, rate and currency lock.
TYPED_TEST(DokladDialogTypedTest, CashDropsAForeignAccountWithTheDaysRate) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the account and rate are stored in.
    DbModel* model = this->model.get();
    // The account code contains an apostrophe, so it has to be carried through the pick unchanged.
    ASSERT_TRUE(model->addBanka(
        Banka(model->getLastId("banka"), "EU'R", wxS("Eurový účet"), "123", "0100", "", "", 2)));
    // A euro rate of 25 for the document's own day.
    ASSERT_TRUE(model->addKurz(Kurz(model->getLastId("kurz"), this->datum(), 25.0, "EUR", false)));
    // A new document.
    auto dialog = TypeParam::novy();
    // A transfer, so an account can be picked.
    choose(*dialog, "uhrada", wxS("Převodem"));
    // The account is picked from the banks dialog.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_BANKAPOKLADNA), PickRow<BankyDialog>(1));
    // The code arrived with its apostrophe intact.
    EXPECT_EQ(this->text(*dialog, "bankapokladna")->GetValue(), "EU'R");
    // The currency choice.
    auto* mena = findNamed<wxChoice>(*dialog, "mena");
    // Only the account's currency is offered.
    ASSERT_EQ(mena->GetCount(), 1u);
    // The document's currency follows the account.
    EXPECT_EQ(dialog->getMenaId(), 2);
    // The day's rate of 25 is loaded.
    EXPECT_DOUBLE_EQ(dialog->kurz(), 25.0);
    // The day's own rate is stored: nothing to fetch.
    EXPECT_FALSE(findNamed<wxBitmapButton>(*dialog, "kurzdownload")->IsEnabled());
    // A cash method drops the account, and the currency list opens again.
    choose(*dialog, "uhrada", wxS("Hotově"));
    // The account is dropped.
    EXPECT_EQ(this->text(*dialog, "bankapokladna")->GetValue(), "");
    // Every currency again.
    EXPECT_GT(mena->GetCount(), 1u);
    // Back to currency 1.
    EXPECT_EQ(dialog->getMenaId(), 1);
    // The rate returns to 1.
    EXPECT_DOUBLE_EQ(dialog->kurz(), 1.0);
    // Cancel deletes the new document.
    press(*dialog, wxID_CANCEL);
}

// A changed issue date moves the due date and the tax day, and for an incoming payer's document
// the day of the right to deduct follows the tax day.
TYPED_TEST(DokladDialogTypedTest, DatesMoveTogether) {
    // One case per payer and direction.
    struct Case {
        bool platce;
        bool vydany;
    };
    // The issue date every case sets.
    const wxDateTime novy(20, wxDateTime::Mar, 2026);
    // Three cases: payer incoming, payer outgoing and non-payer incoming.
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
        // Failures name the case.
        SCOPED_TRACE(wxString::Format("payer %d, outgoing %d", c.platce, c.vydany));
        // The payer setting of the case.
        this->firma(c.platce, false);
        // A new document of the case's kind.
        auto dialog = TypeParam::novy(c.vydany);
        // The issue date is moved.
        setDate(*dialog, "vystaveni", novy);
        // The due date is 14 days later: 20 March gives 3 April.
        EXPECT_EQ(findNamed<wxDatePickerCtrl>(*dialog, "splatnost")->GetValue(),
                  novy + wxDateSpan::Days(14));
        // Only a payer's document has a tax day to check.
        if (c.platce) {
            // The tax day follows the issue date.
            EXPECT_EQ(findNamed<wxDatePickerCtrl>(*dialog, "duzp")->GetValue(), novy);
        }
        // Only an incoming document of a payer has the day of the right to deduct, and it
        // follows the tax day, earlier or later.
        if (c.platce && !c.vydany) {
            // The deduction day follows as well.
            EXPECT_EQ(findNamed<wxDatePickerCtrl>(*dialog, "dppd")->GetValue(), novy);
            // Moved one day later, then to 18 March, two days before the issue date.
            for (const wxDateTime& duzp :
                 {novy + wxDateSpan::Days(1), wxDateTime(18, wxDateTime::Mar, 2026)}) {
                // The tax day is changed.
                setDate(*dialog, "duzp", duzp);
                // The deduction day takes the same date.
                EXPECT_EQ(findNamed<wxDatePickerCtrl>(*dialog, "dppd")->GetValue(), duzp);
            }
            // Crowns: nothing to download.
            EXPECT_FALSE(findNamed<wxBitmapButton>(*dialog, "kurzdownload")->IsEnabled());
        } else {
            // The control does not exist on the other forms.
            EXPECT_EQ(dialog->FindWindow("dppd"), nullptr);
        }
        // Cancel deletes the new document.
        press(*dialog, wxID_CANCEL);
    }
}

// A contact picked from the address book fills and locks the counterparty fields and is linked on
// OK; clearing it empties and unlocks them.
TYPED_TEST(DokladDialogTypedTest, CounterpartyIsPickedFromTheAddressBookOrCleared) {
    // The model the checks read.
    DbModel* model = this->model.get();
    // The contact that the address book dialog returns here.
    const int kontakt = this->addKontakt(wxS("Novák a syn"));
    // A new document.
    auto dialog = TypeParam::novy();
    // The address book is confirmed with OK.
    wxTEST_DIALOG(press(*dialog, ID_DOKLAD_KONTAKT),
                  wxExpectDismissableModal<KontaktyDialog>(wxID_OK));
    // The contact's name was filled in.
    EXPECT_EQ(this->text(*dialog, "nazev")->GetValue(), wxS("Novák a syn"));
    // Its postcode too.
    EXPECT_EQ(this->text(*dialog, "psc")->GetValue(), "11000");
    // Its VAT id too.
    EXPECT_EQ(this->text(*dialog, "dic")->GetValue(), "CZ12345679");
    // Fields taken from a linked contact cannot be edited.
    EXPECT_FALSE(this->text(*dialog, "email")->IsEnabled());
    // The clear button is on.
    EXPECT_TRUE(findNamed<wxBitmapButton>(*dialog, "clearkontakt")->IsEnabled());
    // The fields OK requires.
    this->fillHeader(*dialog, "POK1", "P001", "");
    // OK writes the link.
    press(*dialog, wxID_OK);
    // The document points at the contact.
    EXPECT_EQ(TypeParam::doklad(model, TypeParam::id(*dialog)).protistranaid(), kontakt);

    // A second editor, for the clear command.
    auto other = TypeParam::novy();
    // The contact is picked again.
    wxTEST_DIALOG(press(*other, ID_DOKLAD_KONTAKT),
                  wxExpectDismissableModal<KontaktyDialog>(wxID_OK));
    // Clearing the counterparty.
    press(*other, ID_DOKLAD_CLEAR_KONTAKT);
    // Each counterparty field.
    for (const char* name :
         {"nazev", "jmeno", "ulice", "cp", "psc", "misto", "zeme", "ic", "dic", "email"}) {
        // Is empty.
        EXPECT_EQ(this->text(*other, name)->GetValue(), "") << name;
        // And editable again.
        EXPECT_TRUE(this->text(*other, name)->IsEnabled()) << name;
    }
    // The pick button is on again.
    EXPECT_TRUE(findNamed<wxButton>(*other, "kontakt")->IsEnabled());
    // There is nothing left to clear.
    EXPECT_FALSE(findNamed<wxBitmapButton>(*other, "clearkontakt")->IsEnabled());
    // Cancel deletes the new document.
    press(*other, wxID_CANCEL);
}

// A stored document linked to a contact opens with the contact's values locked; clearing unlinks
// it, and OK stores 0 as its counterparty.
TYPED_TEST(DokladDialogTypedTest, StoredCounterpartyStartsLinkedUntilCleared) {
    // The model the records are added to.
    DbModel* model = this->model.get();
    // Both next ids are read before the adds, because the contact refers to the address by id.
    const int adresa = model->getLastId("adresa");
    // The id the contact will take.
    const int kontakt = model->getLastId("kontakt");
    // The address the contact refers to.
    ASSERT_TRUE(model->addAdresa(Adresa(adresa, wxS("Dlouhá"), "5", "Praha", "11000", "CZ")));
    // The contact, linked to that address.
    ASSERT_TRUE(model->addKontakt(Kontakt(kontakt, wxS("Dodavatel"), wxS("Jan Novák"), "123",
                                          "CZ123", "jan@novak.cz", true, adresa)));
    // A stored incoming document without VAT.
    const int id = this->store(false, false, {100.0});
    // The link is made in SQL, since the document was stored without one.
    ASSERT_TRUE(model->tryExecuteUpdate(wxString::Format(
        "UPDATE %s SET protistranaid=%d WHERE id=%d", TypeParam::TABLE, kontakt, id)));
    // Opened for editing.
    auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
    // The linked contact's name is shown.
    EXPECT_EQ(this->text(*dialog, "nazev")->GetValue(), wxS("Dodavatel"));
    // Its street is taken from its address.
    EXPECT_EQ(this->text(*dialog, "ulice")->GetValue(), wxS("Dlouhá"));
    // Linked fields cannot be edited.
    EXPECT_FALSE(this->text(*dialog, "nazev")->IsEnabled());
    // The pick button is off while a contact is linked.
    EXPECT_FALSE(findNamed<wxButton>(*dialog, "kontakt")->IsEnabled());
    // The clear button is on.
    EXPECT_TRUE(findNamed<wxBitmapButton>(*dialog, "clearkontakt")->IsEnabled());
    // Clearing the counterparty.
    press(*dialog, ID_DOKLAD_CLEAR_KONTAKT);
    // The name is emptied.
    EXPECT_EQ(this->text(*dialog, "nazev")->GetValue(), "");
    // The e-mail too.
    EXPECT_EQ(this->text(*dialog, "email")->GetValue(), "");
    // The name can be edited again.
    EXPECT_TRUE(this->text(*dialog, "nazev")->IsEnabled());
    // There is nothing left to clear.
    EXPECT_FALSE(findNamed<wxBitmapButton>(*dialog, "clearkontakt")->IsEnabled());
    // The fields OK requires, with an incoming posting template.
    this->fillHeader(*dialog, "POK1", "V001", "");
    // OK writes the unlinked document.
    press(*dialog, wxID_OK);
    // 0 is what the document stores once it has no counterparty.
    EXPECT_EQ(TypeParam::doklad(model, id).protistranaid(), 0);
}

// ---- lines ------------------------------------------------------------------------------------

TYPED_TEST(DokladDialogTypedTest, LineListOfANewDocumentOffersWhatFitsTheSelection) {
    // A VAT-paying company.
    this->firma(true, false);
    // A new document.
    auto dialog = TypeParam::novy();
    // The id of its row.
    const int id = TypeParam::id(*dialog);
    // The toolbar of the line list.
    auto* tools = findNamed<wxToolBar>(*dialog, "polozkytools");
    // Adding is always possible.
    EXPECT_TRUE(tools->GetToolEnabled(ID_DOKLAD_ADD_POLOZKA));
    // Nothing is selected, so nothing can be edited.
    EXPECT_FALSE(tools->GetToolEnabled(ID_DOKLAD_EDIT_POLOZKA));
    // Nor deleted.
    EXPECT_FALSE(tools->GetToolEnabled(ID_DOKLAD_DELETE_POLOZKA));

    // A line of 1.5 at a price of 1210 that includes 21 % VAT.
    this->addLine(*dialog, {wxS("Práce"), 1.5, 1210.0, 21, false});
    // Column 0 is the description.
    EXPECT_EQ(dialog->getPolozkaText(0, 0), wxS("Práce"));
    // Column 1 is the quantity with three decimals.
    EXPECT_EQ(dialog->getPolozkaText(0, 1), "1,500");
    // No unit was given.
    EXPECT_EQ(dialog->getPolozkaText(0, 2), "");
    // The unit price without VAT, its VAT taken out as the line's own VAT is: by the exact
    // share for a VAT date of 2026, so that 1,5 x the price and the VAT make the total.
    EXPECT_EQ(dialog->getPolozkaText(0, 3), grouped("1_000,00"));
    // 1.5 x 1210 = 1815.
    EXPECT_EQ(dialog->getPolozkaText(0, 4), grouped("1_815,00"));
    // Columns 5 and 6 are empty for this line.
    EXPECT_EQ(dialog->getPolozkaText(0, 5), "");
    // Column 6 as well.
    EXPECT_EQ(dialog->getPolozkaText(0, 6), "");
    // There is no second row.
    EXPECT_EQ(dialog->getPolozkaText(1, 0), "");
    // Nor a row -1.
    EXPECT_EQ(dialog->getPolozkaText(-1, 0), "");
    // No image in column 5.
    EXPECT_EQ(dialog->getPolozkaImage(0, 5), -1);
    // The new line is selected, so it can be edited.
    EXPECT_TRUE(tools->GetToolEnabled(ID_DOKLAD_EDIT_POLOZKA));
    // And deleted.
    EXPECT_TRUE(tools->GetToolEnabled(ID_DOKLAD_DELETE_POLOZKA));
    {
        // The menu is owned here and deleted when the block ends.
        std::unique_ptr<wxMenu> menu(dialog->createPolozkyMenu());
        // An ordinary line can be edited from the menu.
        EXPECT_NE(menu->FindItem(ID_DOKLAD_EDIT_POLOZKA), nullptr);
        // And deleted.
        EXPECT_NE(menu->FindItem(ID_DOKLAD_DELETE_POLOZKA), nullptr);
    }

    // A rounding line is deleted but never edited.
    TypeParam::addPolozka(*this, id, 0.5, 0, true, wxS("Zaokrouhlení"));
    // The editor learns about the line.
    dialog->updateData();
    // The rounding line is selected.
    this->select(*dialog, 1);
    // It cannot be edited.
    EXPECT_FALSE(tools->GetToolEnabled(ID_DOKLAD_EDIT_POLOZKA));
    // It can be deleted.
    EXPECT_TRUE(tools->GetToolEnabled(ID_DOKLAD_DELETE_POLOZKA));
    {
        // The menu follows the same rule.
        std::unique_ptr<wxMenu> menu(dialog->createPolozkyMenu());
        // No edit item for a rounding line.
        EXPECT_EQ(menu->FindItem(ID_DOKLAD_EDIT_POLOZKA), nullptr);
        // A delete item for it.
        EXPECT_NE(menu->FindItem(ID_DOKLAD_DELETE_POLOZKA), nullptr);
    }
    // Activating the rounding line opens nothing.
    auto* list = findNamed<wxListCtrl>(*dialog, "polozky");
    // An activation of row 1, which holds the rounding line.
    wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    // The row the handler reads.
    activate.m_itemIndex = 1;
    // No dialog is expected to open in response.
    dialog->GetEventHandler()->ProcessEvent(activate);

    // Removing the selection.
    wxListEvent deselect(wxEVT_LIST_ITEM_DESELECTED, list->GetId());
    // The dialog's handler reacts as to a deselecting click.
    dialog->GetEventHandler()->ProcessEvent(deselect);
    // The menu without a selection.
    std::unique_ptr<wxMenu> menu(dialog->createPolozkyMenu());
    // Without a selection the menu holds only the add item.
    EXPECT_EQ(menu->GetMenuItemCount(), 1u);
    // And that item is add.
    EXPECT_NE(menu->FindItem(ID_DOKLAD_ADD_POLOZKA), nullptr);
    // Nothing selected, nothing to delete.
    EXPECT_FALSE(tools->GetToolEnabled(ID_DOKLAD_DELETE_POLOZKA));
    // Cancel deletes the new document.
    press(*dialog, wxID_CANCEL);
}

// A stored document's list starts with its first row selected; deleting the last row falls back to
// row 0, and Cancel gives the deleted line back.
TYPED_TEST(DokladDialogTypedTest, LineListOfAStoredDocumentSelectsAndDeletesRows) {
    // A VAT-paying company.
    this->firma(true, false);
    // The model the lines are written to.
    DbModel* model = this->model.get();
    // A stored document without lines.
    const int id = this->store(true, true, {});
    // A line of 100 at 21 %.
    const int hruba = TypeParam::addPolozka(*this, id, 100.0, this->sazba21, false, wxS("Hrubá"));
    // The line as stored.
    FaPolozka p = model->getFaPolozka(hruba);
    // A unit for the line.
    p.setMj("hod");
    // The unit is written to the model.
    ASSERT_TRUE(model->editFaPolozka(p));
    // A rounding line of 0.40, the last row.
    TypeParam::addPolozka(*this, id, 0.40, this->sazba21, true, wxS("Zaokrouhlení"));
    // Opened for editing.
    auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
    // The refresh selects the first row.
    EXPECT_EQ(dialog->selectedPolozka(), 0);
    // Column 0 is the description.
    EXPECT_EQ(dialog->getPolozkaText(0, 0), wxS("Hrubá"));
    // Column 1 is the quantity.
    EXPECT_EQ(dialog->getPolozkaText(0, 1), "1,000");
    // Column 2 is the unit set above.
    EXPECT_EQ(dialog->getPolozkaText(0, 2), "hod");
    // The price without VAT: 100 / 1.21 = 82.64.
    EXPECT_EQ(dialog->getPolozkaText(0, 3), "82,64");
    // Column 4 is the line's total.
    EXPECT_EQ(dialog->getPolozkaText(0, 4), "100,00");
    // Row -1 and row 2 are both outside the two rows.
    for (long row : {-1L, 2L})
        EXPECT_EQ(dialog->getPolozkaText(row, 0), "") << row;
    // Column 5 is empty for an ordinary line.
    EXPECT_EQ(dialog->getPolozkaText(0, 5), "");
    // The toolbar of the line list.
    auto* tools = findNamed<wxToolBar>(*dialog, "polozkytools");
    // The selected first row can be edited.
    EXPECT_TRUE(tools->GetToolEnabled(ID_DOKLAD_EDIT_POLOZKA));
    // And deleted.
    EXPECT_TRUE(tools->GetToolEnabled(ID_DOKLAD_DELETE_POLOZKA));

    // The rounding line is selected.
    this->select(*dialog, 1);
    // The menu for that selection.
    std::unique_ptr<wxMenu> menu(dialog->createPolozkyMenu());
    // Adding is offered.
    EXPECT_NE(menu->FindItem(ID_DOKLAD_ADD_POLOZKA), nullptr);
    // Editing is not.
    EXPECT_EQ(menu->FindItem(ID_DOKLAD_EDIT_POLOZKA), nullptr);
    // Deleting is.
    EXPECT_NE(menu->FindItem(ID_DOKLAD_DELETE_POLOZKA), nullptr);

    // Deleting the last row falls back to row 0.
    wxTEST_DIALOG(command(*dialog, ID_DOKLAD_DELETE_POLOZKA),
                  ExpectMessage(wxS("Opravdu smazat položku:\nZaokrouhlení?"), wxS("Dotaz"),
                                wxOK | wxCANCEL | wxICON_QUESTION));
    // One line is left in the model.
    EXPECT_EQ(TypeParam::polozky(model, id).GetCount(), 1u);
    // Row 0 is selected now.
    EXPECT_EQ(dialog->selectedPolozka(), 0);
    // Cancel of the edit.
    press(*dialog, wxID_CANCEL);
    // Cancel gives the deleted line back.
    EXPECT_EQ(TypeParam::polozky(model, id).GetCount(), 2u);
}

// A line changed in the line dialog is stored and shown at once, and Cancel restores it.
TYPED_TEST(DokladDialogTypedTest, LineIsEditedThroughTheLineDialog) {
    // The model the lines are read from.
    DbModel* model = this->model.get();
    // One case per payer setting.
    struct Case {
        const char* what;
        // The payer setting of the case.
        bool platce;
        // The total of the single stored line.
        double stored;
        // What the line dialog is filled with.
        Radek radek;
        // The line's total after the edit.
        double celkem;
        // The expected total label.
        const char* total;
    };
    // For the payer, 2 x 100 with 21 % on top gives 242; for the non-payer, 2 x 75 gives 150.
    const Case cases[] = {
        {"VAT payer", true, 121.0, {wxS("Opraveno"), 2.0, 100.0, 21, true}, 242.0, "242,00"},
        {"non-payer", false, 100.0, {wxS("Změněná"), 2.0, 75.0, 0, false}, 150.0, "150,00"},
    };
    // Each case stores its own document.
    for (const Case& c : cases) {
        // Failures name the case.
        SCOPED_TRACE(c.what);
        // The payer setting of the case.
        this->firma(c.platce, false);
        // A stored outgoing document with one line.
        const int id = this->store(true, c.platce, {c.stored});
        // The id of that line.
        const int line = TypeParam::polozky(model, id)[0].id();
        // Opened for editing.
        auto dialog = TypeParam::open(id, kwDokladDialog::MODE_EDIT);
        // The line is selected, so the edit command knows which one.
        this->select(*dialog, 0);
        // The line dialog is filled with the case's values and confirmed.
        wxTEST_DIALOG(command(*dialog, ID_DOKLAD_EDIT_POLOZKA),
                      ExpectPolozka(c.radek, TypeParam::polozkaTitle()));
        // The description was written at once.
        EXPECT_EQ(model->getFaPolozka(line).popis(), c.radek.popis);
        // So was the total.
        EXPECT_DOUBLE_EQ(model->getFaPolozka(line).celkem(), c.celkem);
        // The list shows the new description.
        EXPECT_EQ(dialog->getPolozkaText(0, 0), c.radek.popis);
        // The total label follows.
        EXPECT_EQ(findNamed<wxStaticText>(*dialog, "celkem")->GetLabel(), c.total);
        // Cancel takes the change back.
        press(*dialog, wxID_CANCEL);
        // Cancel put back the description the fixture stored.
        EXPECT_EQ(model->getFaPolozka(line).popis(), wxS("Položka"));
        // And the total that was stored.
        EXPECT_DOUBLE_EQ(model->getFaPolozka(line).celkem(), c.stored);
    }
}

} // namespace
