// What every window of the program owes the keyboard and screen readers, walked over its
// wizards page by page and its dialogs tab by tab: no two controls of one window share a
// mnemonic, and a control that shows no text of its own is known by its short help.
#include "model/ModelTest.h"
#include "support/WindowChecks.h"

#include "gui/dialogs/BankaDialog.h"
#include "gui/dialogs/BankyDialog.h"
#include "gui/dialogs/DatumDialog.h"
#include "gui/preferences/EmailPage.h"
#include "gui/dialogs/FakturaDialog.h"
#include "gui/preferences/FakturacePage.h"
#include "gui/dialogs/FauhradaDialog.h"
#include "gui/dialogs/FauhradyDialog.h"
#include "gui/dialogs/FirmaDialog.h"
#include "gui/dialogs/FirmaWizard.h"
#include "gui/dialogs/InventuraDialog.h"
#include "gui/dialogs/InventuryDialog.h"
#include "gui/dialogs/JizdaDialog.h"
#include "gui/dialogs/KontaktDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/MajetekDialog.h"
#include "gui/dialogs/NahradaDialog.h"
#include "gui/dialogs/NeuhrazeneDialog.h"
#include "gui/dialogs/OdeslaneDialog.h"
#include "gui/dialogs/PokladnaDialog.h"
#include "gui/dialogs/PokladnyDialog.h"
#include "gui/dialogs/PolozkaDialog.h"
#include "gui/dialogs/PredkontaceDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/dialogs/PrijemVydejDialog.h"
#include "gui/dialogs/RadaDialog.h"
#include "gui/preferences/RadyPage.h"
#include "gui/dialogs/SkladDialog.h"
#include "gui/dialogs/SkladyDialog.h"
#include "gui/dialogs/VozidlaDialog.h"
#include "gui/dialogs/VozidloDialog.h"
#include "gui/dialogs/ZalohaDialog.h"
#include "gui/dialogs/ZasobaDialog.h"
#include "gui/dialogs/ZasobyDialog.h"
#include "gui/dialogs/ZavpohDialog.h"
#include "gui/filters/BankaFilter.h"
#include "gui/filters/DenikFilter.h"
#include "gui/filters/JizdaFilter.h"
#include "gui/filters/MajetekFilter.h"
#include "gui/filters/SkladFilter.h"
#include "gui/filters/VydanaFilter.h"
#include "gui/filters/ZavazekFilter.h"
#include "gui/taxes/DphDruhyDialog.h"
#include "gui/taxes/Dphdp3Wizard.h"
#include "gui/taxes/Dphkh1Wizard.h"
#include "gui/taxes/DphshWizard.h"
#include "gui/taxes/MajetekZavazkyDialog.h"
#include "gui/taxes/PrijmyVydajeDialog.h"
#include "gui/taxes/PriznaniDialog.h"
#include "gui/taxes/SeznamDphDialog.h"
#include "gui/taxes/UlozeneDialog.h"
#include "gui/template/DokumentDialog.h"
#include "gui/template/LineDialog.h"
#include "gui/template/ParagraphDialog.h"
#include "gui/template/RectDialog.h"
#include "gui/template/RowDialog.h"
#include "gui/template/TemplateEditor.h"
#include "gui/template/TextDialog.h"
#include "kwClock.h"
#include "kwSettings.h"
#include "rodoApp.h"

#include <wx/preferences.h>
#include <wx/wizard.h>

#include <functional>
#include <memory>

namespace {

class ProgramWindowsTest : public ModelTest {
protected:
    // Calls the base set-up first, because the firm for 2026, the code list files and the vehicle
    // all go into what it prepares, and the Czech locale is made last, once the data is in place.
    void SetUp() override {
        ModelTest::SetUp();
        createFirm(2026);
        // The tax office code lists the taxpayer dialog offers.
        for (const auto& [file, list] : CODE_LISTS)
            writeFileBytes(testDataDir() + "/" + file, list);
        // A fatal failure here ends the set-up, so Google Test skips the test body and no window
        // is opened without the vehicle numbered 1.
        ASSERT_TRUE(model->addVozidlo(
            Vozidlo(1, wxS("Auto"), "1A2 3456", NahradaDialog::DRUH_OSOBNI, 6.5, true, 1)));
        // As the program shows them: with the toolkit's Czech texts, GTK's own included.
        m_locale.reset(rodoApp::createCzechLocale());
    }
    // Undoes the set-up in reverse order: the locale first, then the code list files written by
    // SetUp, and only then the base tear-down.
    void TearDown() override {
        m_locale.reset();
        for (const auto& list : CODE_LISTS)
            wxRemoveFile(testDataDir() + "/" + list.first);
        ModelTest::TearDown();
    }

    // Each pair is a file name under the test data directory and the XML it holds, one record per
    // list; SetUp and TearDown both walk this one table, so every file written is removed again.
    static constexpr std::pair<const char*, const char*> CODE_LISTS[] = {
        {"obce.xml", "<Ciselnik><R naz_obce=\"PRAHA 8\" psc=\"18000\" c_fu=\"8\"/></Ciselnik>"},
        {"ufo.xml", "<Ciselnik><R nazu_ufo=\"FÚ pro hl. m. Prahu\" c_ufo=\"451\"/></Ciselnik>"},
        {"pracufo.xml", "<Ciselnik><R nazu_pracufo=\"ÚP pro Prahu 8\" c_pracufo=\"2008\" "
                        "c_pufo=\"8\" c_ufo=\"451\"/></Ciselnik>"},
    };

    // A preferences page in a dialog of its own, as the preferences editor holds it.
    static wxDialog* preferences(wxPreferencesPage* page) {
        // The page object is deleted when this function returns, while the window it created stays
        // with the dialog as its child and goes with it on Destroy.
        std::unique_ptr<wxPreferencesPage> owned(page);
        auto* dialog = new wxDialog(nullptr, wxID_ANY, page->GetName());
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // Proportion 1 with wxEXPAND lets the page take all the room the dialog gives it.
        sizer->Add(page->CreateWindow(dialog), 1, wxEXPAND);
        // Sizes the dialog to the page's minimum size, so the page is laid out before any check
        // reads its controls.
        dialog->SetSizerAndFit(sizer);
        return dialog;
    }

    // The name is what SCOPED_TRACE prints on a failure; make builds a new window each time it is
    // called, and the caller must destroy it.
    struct Window {
        const char* name;
        std::function<wxDialog*()> make;
    };

    // The program's wizards and main dialogs, as far as they open on a firm without documents.
    std::vector<Window> windows() {
        // Built once per call of windows() and copied into the lambda that captures it, so the
        // dialog receives the same trip each time it is made.
        const Jizda jizda(1, wxDateTime(2, wxDateTime::Mar, 2026, 8, 0, 0),
                          wxDateTime(2, wxDateTime::Mar, 2026, 10, 0, 0), 1000, 1100, "", "", 1, 1);
        // Captured by value by the PolozkaDialog, ZasobyDialog and DphDruhyDialog lambdas, so it
        // outlives this function.
        const wxDateTime datum(1, wxDateTime::Mar, 2026);
        // Each test calls windows() anew, so the two tests never share a window; the preferences
        // pages are wrapped by preferences() so that they too come out as dialogs.
        return {
            {"FirmaWizard", [] { return new FirmaWizard(nullptr, true); }},
            {"Dphdp3Wizard", [] { return new Dphdp3Wizard(nullptr); }},
            {"Dphkh1Wizard", [] { return new Dphkh1Wizard(nullptr); }},
            {"DphshWizard", [] { return new DphshWizard(nullptr); }},
            {"FirmaDialog", [] { return new FirmaDialog(nullptr, true); }},
            {"KontaktDialog",
             [] { return new KontaktDialog(nullptr, -1, KontaktDialog::MODE_NEW); }},
            {"KontaktyDialog", [] { return new KontaktyDialog(nullptr, true); }},
            {"DatumDialog", [] { return new DatumDialog(nullptr); }},
            {"RadaDialog", [] { return new RadaDialog(nullptr, "FV"); }},
            {"FauhradaDialog", [] { return new FauhradaDialog(nullptr); }},
            {"FauhradyDialog", [] { return new FauhradyDialog(nullptr); }},
            {"PokladnaDialog", [] { return new PokladnaDialog(nullptr, -1, false); }},
            {"PokladnyDialog", [] { return new PokladnyDialog(nullptr, false); }},
            {"BankaDialog", [] { return new BankaDialog(nullptr, -1, false); }},
            {"BankyDialog", [] { return new BankyDialog(nullptr, false); }},
            {"PredkontaceDialog",
             [] { return new PredkontaceDialog(nullptr, -1, PredkontaceDialog::MODE_NEW); }},
            {"PredkontacesDialog",
             [] { return new PredkontacesDialog(nullptr, false, PredkontacesDialog::vsechny); }},
            {"NeuhrazeneDialog", [] { return new NeuhrazeneDialog(nullptr); }},
            {"FakturaDialog", [] { return new FakturaDialog(1, true, nullptr); }},
            {"ZavpohDialog", [] { return new ZavpohDialog(false, nullptr); }},
            {"PolozkaDialog", [datum] { return new PolozkaDialog(1, -1, nullptr, true, datum); }},
            {"PrijemVydejDialog",
             [] {
                 return new PrijemVydejDialog(nullptr, -1, PrijemVydejDialog::MODE_NEW, true, true,
                                              false);
             }},
            {"SkladDialog", [] { return new SkladDialog(nullptr, -1, false); }},
            {"SkladyDialog", [] { return new SkladyDialog(nullptr); }},
            {"ZasobaDialog", [] { return new ZasobaDialog(nullptr); }},
            {"ZasobyDialog", [datum] { return new ZasobyDialog(nullptr, datum); }},
            {"InventuraDialog", [] { return new InventuraDialog(nullptr); }},
            {"InventuryDialog", [] { return new InventuryDialog(nullptr); }},
            {"MajetekDialog", [] { return new MajetekDialog(nullptr); }},
            {"JizdaDialog", [] { return new JizdaDialog(nullptr); }},
            {"NahradaDialog", [jizda] { return new NahradaDialog(nullptr, jizda); }},
            {"VozidloDialog", [] { return new VozidloDialog(nullptr, -1, VozidloDialog::NOVE); }},
            {"VozidlaDialog", [] { return new VozidlaDialog(nullptr, false); }},
            {"ZalohaDialog", [] { return new ZalohaDialog(nullptr); }},
            {"OdeslaneDialog", [] { return new OdeslaneDialog(nullptr); }},
            {"UlozeneDialog", [] { return new UlozeneDialog(nullptr); }},
            {"DphDruhyDialog",
             [datum] {
                 return new DphDruhyDialog(nullptr, false, DphDruhyDialog::Vsechny, datum);
             }},
            {"SeznamDphDialog", [] { return new SeznamDphDialog(nullptr); }},
            {"PriznaniDialog", [] { return new PriznaniDialog(nullptr, false); }},
            {"PrijmyVydajeDialog", [] { return new PrijmyVydajeDialog(nullptr); }},
            {"MajetekZavazkyDialog", [] { return new MajetekZavazkyDialog(nullptr); }},
            {"VydanaFilter", [] { return new VydanaFilter(nullptr); }},
            {"ZavazekFilter", [] { return new ZavazekFilter(nullptr); }},
            {"BankaFilter", [] { return new BankaFilter(nullptr); }},
            {"DenikFilter", [] { return new DenikFilter(nullptr); }},
            {"MajetekFilter", [] { return new MajetekFilter(nullptr); }},
            {"SkladFilter", [] { return new SkladFilter(nullptr); }},
            {"JizdaFilter", [] { return new JizdaFilter(nullptr); }},
            {"TemplateEditor", [] { return new TemplateEditor(nullptr); }},
            {"DokumentDialog", [] { return new DokumentDialog(nullptr, Document()); }},
            {"LineDialog", [] { return new LineDialog(nullptr); }},
            {"RectDialog", [] { return new RectDialog(nullptr); }},
            {"ParagraphDialog", [] { return new ParagraphDialog(nullptr, TextStyle::plain(12)); }},
            {"RowDialog", [] { return new RowDialog(nullptr, TextStyle::plain(12)); }},
            {"TextDialog", [] { return new TextDialog(nullptr, TextStyle::plain(12)); }},
            {"FakturacePage", [] { return preferences(new FakturacePage()); }},
            {"RadyPage", [] { return preferences(new RadyPage()); }},
            {"EmailPage", [] { return preferences(new EmailPage()); }},
        };
    }

    // Runs the check over every page of the window: a wizard's pages one after another,
    // a dialog's tabs one after another.
    static void forEachPage(wxDialog* dialog,
                            const std::function<void(const wxString& page)>& check) {
        // A plain dialog has one page of its own, so only its tabs are walked, with no wizard
        // numbering.
        auto* wizard = dynamic_cast<wxWizard*>(dialog);
        if (!wizard) {
            forEachBookPage(dialog, check);
            return;
        }
        // The start of the chain is the first child in child order that is a wizard page and has
        // no previous page; the !first test keeps a later page without a predecessor from
        // replacing it.
        wxWizardPage* first = nullptr;
        for (wxWindow* child : wizard->GetChildren())
            if (auto* page = dynamic_cast<wxWizardPage*>(child); page && !first && !page->GetPrev())
                first = page;
        int number = 1;
        // Follows GetNext from the first page and stops at the end of the chain, or at page 40 if
        // the chain loops back on itself; number counts from 1 and names the page in reports.
        for (wxWizardPage* page = first; page && number <= 40; page = page->GetNext(), ++number) {
            // As if coming back to the page: the page left checks nothing on the way back.
            wizard->ShowPage(page, false);
            // A fatal failure here returns from forEachPage, so no page after one the wizard would
            // not show is checked.
            ASSERT_EQ(wizard->GetCurrentPage(), page) << number;
            // The report label joins page and tab: page 2 with a tab called Adresa gives "stránka
            // 2 Adresa", and page 2 without tabs gives just "stránka 2".
            forEachBookPage(wizard, [&](const wxString& tab) {
                check(wxString::Format(wxS("stránka %d"), number) +
                      (tab.empty() ? wxString() : " " + tab));
            });
        }
    }

    // Kept for the whole test so the dialogs are built with the Czech texts, and released before
    // the base tear-down.
    std::unique_ptr<wxLocale> m_locale;
};

// Ends every line with a newline, so {"a", "b"} gives "a\nb\n" and an empty list gives an empty
// string, which keeps the failure message empty when nothing was found.
wxString joined(const std::vector<wxString>& lines) {
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

// The check runs again after each page or tab is shown, so a clash is reported with the page on
// which it appears.
TEST_F(ProgramWindowsTest, NoTwoControlsOfAWindowShareAMnemonic) {
    for (const Window& window : windows()) {
        SCOPED_TRACE(window.name);
        wxDialog* dialog = window.make();
        ASSERT_NE(dialog, nullptr);
        forEachPage(dialog, [&](const wxString& page) {
            const std::vector<wxString> shared = sharedMnemonics(dialog);
            EXPECT_TRUE(shared.empty()) << page.utf8_string() << "\n"
                                        << joined(shared).utf8_string();
        });
        // Destroy leaves a top-level window to be deleted in idle time, so ProcessIdle lets it go
        // before the next window is made, and the windows do not pile up over the loop.
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
}

// Checks each window only as it opens, without turning its pages or tabs.
TEST_F(ProgramWindowsTest, ControlsWithoutTextAreKnownByTheirShortHelp) {
    for (const Window& window : windows()) {
        SCOPED_TRACE(window.name);
        wxDialog* dialog = window.make();
        ASSERT_NE(dialog, nullptr);
        // Each entry is one control that shows no text and has no short help; an empty list means
        // the window passes.
        const std::vector<wxString> unnamed = unnamedControls(dialog);
        EXPECT_TRUE(unnamed.empty()) << joined(unnamed).utf8_string();
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
}

// The first-run wizard's page without a way back: Back and Cancel each have a key of their own.
TEST_F(ProgramWindowsTest, WizardBackAndCancelHaveKeysOfTheirOwn) {
    // Made on the stack, so the wizard is destroyed when the test ends, without Destroy.
    FirmaWizard wizard(nullptr, true);
    // Goes forward from the first page to the second, the page the test is about.
    wizard.ShowPage(wizard.GetFirstPage()->GetNext());
    wxWindow* back = wizard.FindWindow(wxID_BACKWARD);
    ASSERT_NE(back, nullptr);
    // Back is disabled on this page, yet its label and key are still checked.
    EXPECT_FALSE(back->IsEnabled());
    // The ampersand before p makes p the key of Back, and that key must not be the one Cancel
    // uses.
    EXPECT_EQ(back->GetLabel(), wxS("< Z&pět"));
    // The second call to sharedMnemonics runs only when the check fails, to put the clashing
    // labels in the message.
    EXPECT_TRUE(sharedMnemonics(&wizard).empty()) << joined(sharedMnemonics(&wizard)).utf8_string();
}
