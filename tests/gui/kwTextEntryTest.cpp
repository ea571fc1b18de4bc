// The guard of the text fields on a real firm file: a control character keeps every wizard's
// page at Next whatever the page's own handlers do, and a line break pasted into a one-line
// field of a dialog becomes a blank.
#include "model/ModelTest.h"

#include "gui/AmountEntry.h"
#include "gui/TextEntry.h"
#include "gui/dialogs/FirmaWizard.h"
#include "gui/dialogs/MajetekDialog.h"
#include "gui/taxes/Dp3Page3.h"
#include "gui/taxes/Dphdp3Wizard.h"
#include "gui/taxes/Dphkh1Wizard.h"
#include "gui/taxes/DphshWizard.h"
#include "gui/taxes/Kh1Page3.h"
#include "gui/taxes/ShPage1.h"
#include "kwClock.h"
#include "model/AdminRecords.h"

#include <wx/checkbox.h>
#include <wx/datectrl.h>
#include <wx/radiobut.h>

#include <functional>
#include <memory>

namespace {

// A wizard shown at a page filled so that it may be left, and the text field of the page
// that a row of the test spoils.
struct OpenPage {
    std::unique_ptr<wxWizard> wizard;
    wxWizardPage* page = nullptr;
    wxTextEntry* field = nullptr;
};

// The window's own text entry, or the first one inside it (a date picker's text).
wxTextEntry* textEntryOf(wxWindow* window) {
    if (auto* entry = dynamic_cast<wxTextEntry*>(window)) return entry;
    for (wxWindow* child : window->GetChildren())
        if (wxTextEntry* entry = textEntryOf(child)) return entry;
    return nullptr;
}

template <class T> T* firstChild(wxWindow* parent, std::function<bool(T*)> fits = nullptr) {
    for (wxWindow* child : parent->GetChildren()) {
        auto* control = dynamic_cast<T*>(child);
        if (control && (!fits || fits(control))) return control;
    }
    return nullptr;
}

// Ticks the check box or picks the radio button, and tells its page as a click does.
template <class T> void pick(T* control, wxEventType type) {
    control->SetValue(true);
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

class kwTextEntryTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2024);
        kwClock::pin(wxDateTime(15, wxDateTime::May, 2024, 10));
    }
    void TearDown() override {
        kwClock::unpin();
        ModelTest::TearDown();
    }

    // The firm wizard at the firm page, a new firm's name and IČ filled in, and the field.
    static OpenPage firmPage(const char* field, const wxString& value) {
        auto wizard = std::make_unique<FirmaWizard>(nullptr, false);
        wxWizardPage* page = wizard->GetFirstPage()->GetNext();
        findNamed<wxTextCtrl>(*wizard, "nazev")->ChangeValue(wxS("Truhlářství Novák"));
        findNamed<wxTextCtrl>(*wizard, "ic")->ChangeValue("25596641");
        wxTextEntry* entry = findNamed<wxTextCtrl>(*wizard, field);
        entry->ChangeValue(value);
        wizard->ShowPage(page);
        return {std::move(wizard), page, entry};
    }

    // The VAT return at its kind page, a supplementary return to a saved one chosen, so that
    // its reason can be written.
    OpenPage vatReturnReason() {
        EXPECT_TRUE(model->addUlozene(Ulozene(1, 0, wxS("Řádné přiznání Leden/2024"), "B", 0, 1, 0,
                                              2024, wxDateTime(1, wxDateTime::Jan, 2024),
                                              wxDateTime(31, wxDateTime::Jan, 2024),
                                              testDataDir() + "/dp3-1.xml")));
        auto wizard = std::make_unique<Dphdp3Wizard>(nullptr);
        Dp3Page3* page = wizard->kindPage();
        page->refill();
        wizard->ShowPage(page);
        pick(dynamic_cast<wxRadioButton*>(wizard->FindWindow(ID_DP3_DODATECNE)), wxEVT_RADIOBUTTON);
        wxTextEntry* reason =
            firstChild<wxTextCtrl>(page, [](wxTextCtrl* text) { return text->IsMultiLine(); });
        reason->ChangeValue(wxS("Opomenutá faktura\nz února"));
        return {std::move(wizard), page, reason};
    }

    // The control statement at its kind page, answering a call whose number is written.
    static OpenPage controlStatementCall() {
        auto wizard = std::make_unique<Dphkh1Wizard>(nullptr);
        Kh1Page3* page = wizard->page3();
        wizard->ShowPage(page);
        pick(page->m_vyzva, wxEVT_CHECKBOX);
        page->m_cislo[0]->ChangeValue("12345");
        return {std::move(wizard), page, page->m_cislo[0]};
    }

    // The EC sales list at its period page; the date of filling, as the picker shows it, is
    // its only text.
    static OpenPage ecSalesListDate() {
        auto wizard = std::make_unique<DphshWizard>(nullptr);
        ShPage1* page = wizard->page1();
        wizard->ShowPage(page);
        return {std::move(wizard), page, textEntryOf(firstChild<wxDatePickerCtrl>(page))};
    }
};

} // namespace

// A word processor's line break in a field of any page of the four wizards keeps the page at
// Next with the message, the character selected, though the page or the wizard handles the
// page change itself; with the character deleted the page goes on to the next one.
TEST_F(kwTextEntryTest, ControlCharacterKeepsTheWizardPage) {
    struct Case {
        const char* what;
        std::function<OpenPage()> open;
        // Where the line break goes into the field's text.
        size_t at;
    };
    const Case cases[] = {
        {"firm wizard, name", [] { return firmPage("nazev", wxS("Truhlářství Novák")); }, 11},
        {"firm wizard, DIČ", [] { return firmPage("dic", "CZ25596641"); }, 2},
        {"firm wizard, street", [] { return firmPage("ulice", wxS("Nádražní")); }, 8},
        {"VAT return, reason", [this] { return vatReturnReason(); }, 9},
        {"control statement, number of the call", [] { return controlStatementCall(); }, 3},
        {"EC sales list, date of filling", [] { return ecSalesListDate(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPage open = c.open();
        ASSERT_NE(open.field, nullptr);
        wxWizard& wizard = *open.wizard;
        ASSERT_EQ(wizard.GetCurrentPage(), open.page);
        const wxString taken = open.field->GetValue();

        open.field->ChangeValue(taken.Left(c.at) + wxUniChar(0x0B) + taken.Mid(c.at));
        wxTEST_DIALOG(amounts::click(wizard, wxID_FORWARD), textentry::refusal("U+000B", false));
        EXPECT_EQ(wizard.GetCurrentPage(), open.page);
        // Next once more would go on from the next page, and the firm wizard make its firm.
        if (wizard.GetCurrentPage() != open.page) continue;
        long from = 0;
        long to = 0;
        open.field->GetSelection(&from, &to);
        EXPECT_EQ(from, static_cast<long>(c.at));
        EXPECT_EQ(to, static_cast<long>(c.at) + 1);

        open.field->Remove(from, to);
        EXPECT_EQ(open.field->GetValue(), taken);
        amounts::click(wizard, wxID_FORWARD);
        EXPECT_EQ(wizard.GetCurrentPage(), open.page->GetNext());
    }
}

// The guard comes first, and the page's own check still runs once the fields pass it.
TEST_F(kwTextEntryTest, PageChecksItsFieldsAfterTheGuard) {
    OpenPage open = firmPage("ic", wxEmptyString);
    wxWizard& wizard = *open.wizard;
    wxTextCtrl* nazev = findNamed<wxTextCtrl>(wizard, "nazev");
    nazev->ChangeValue(wxS("Truhlářství\vNovák"));
    wxTEST_DIALOG(amounts::click(wizard, wxID_FORWARD), textentry::refusal("U+000B", false));
    EXPECT_EQ(wizard.GetCurrentPage(), open.page);

    nazev->ChangeValue(wxS("Truhlářství Novák"));
    wxTEST_DIALOG(
        amounts::click(wizard, wxID_FORWARD),
        ExpectMessage(wxS("IČ nemůže být prázdné"), wxS("Informace"), wxOK | wxICON_EXCLAMATION));
    EXPECT_EQ(wizard.GetCurrentPage(), open.page);

    open.field->ChangeValue("25596641");
    amounts::click(wizard, wxID_FORWARD);
    EXPECT_EQ(wizard.GetCurrentPage(), open.page->GetNext());
}

// A line break pasted into a one-line field (an asset's name) becomes one blank, however the
// other program ends its lines, with no message; the multi-line description keeps its lines.
// Both are stored as the fields show them.
TEST_F(kwTextEntryTest, LineBreakPastedIntoAOneLineFieldBecomesABlank) {
    struct Case {
        const char* what;
        std::string pasted;
        wxString shown;
    };
    const Case cases[] = {
        {"CR LF", "Kancelářský\r\nstůl", wxS("Kancelářský stůl")},
        {"LF", "Kancelářský\nstůl", wxS("Kancelářský stůl")},
        {"CR", "Kancelářský\rstůl", wxS("Kancelářský stůl")},
        {"line separator", "Kancelářský\u2028stůl", wxS("Kancelářský stůl")},
        {"paragraph separator", "Kancelářský\u2029stůl", wxS("Kancelářský stůl")},
        {"three lines", "Stůl\r\nbuk\nmasiv", wxS("Stůl buk masiv")},
    };
    MajetekDialog dialog(nullptr);
    const int id = dialog.majetekId();
    dialog.Show();
    wxTextCtrl* nazev = findNamed<wxTextCtrl>(dialog, "nazev");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nazev->ChangeValue(wxEmptyString);
        textentry::putOnClipboard(c.pasted);
        textentry::paste(nazev);
        EXPECT_EQ(nazev->GetValue(), c.shown);
    }
    // Without a paste the toolkit reports (the middle button pastes the selection so).
    nazev->ChangeValue(wxEmptyString);
    nazev->WriteText(wxS("Stůl\r\nbuk\nmasiv"));
    EXPECT_EQ(nazev->GetValue(), wxS("Stůl buk masiv"));
    wxTextCtrl* popis = findNamed<wxTextCtrl>(dialog, "popis");
    textentry::putOnClipboard("Dub\nmasiv\nlakovaný");
    textentry::paste(popis);
    EXPECT_EQ(popis->GetValue(), wxS("Dub\nmasiv\nlakovaný"));

    findNamed<wxTextCtrl>(dialog, "cena")->ChangeValue("12000");
    amounts::click(dialog, wxID_OK);
    ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    reopen();
    const Majetek stored = model->getMajetek(id);
    EXPECT_EQ(stored.nazev(), wxS("Stůl buk masiv"));
    EXPECT_EQ(stored.popis(), wxS("Dub\nmasiv\nlakovaný"));
}
