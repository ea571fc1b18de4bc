// The firm wizard on real files: the pages' checks, the new firm file it makes and
// registers, cancelling on the first run and later, and a creation that fails.
#include "model/ModelTest.h"

#include "gui/ExpectMessage.h"
#include "gui/dialogs/FirmaPage.h"
#include "gui/dialogs/FirmaWizard.h"
#include "gui/dialogs/ObdobiPage.h"
#include "kwSettings.h"
#include "print/PrintTestSupport.h"
#include "rodoApp.h"

#include <wx/filepicker.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

namespace {

// Each test starts and ends with rodo1.db to rodo3.db absent from the test data folder, so the
// wizard's new firm file comes out as rodo1.db in every test that gets that far.
class FirmaWizardTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        removeFirmFiles();
    }
    // The folder that the failed-creation test makes in place of rodo1.db is removed here too, in
    // case an assertion ended that test before its own wxRmdir ran.
    void TearDown() override {
        ModelTest::TearDown();
        removeFirmFiles();
        wxRmdir(testDataDir() + "/rodo1.db");
    }

    // The names the wizard gives new firm files; the tests start without any.
    static void removeFirmFiles() {
        // The return value of wxRemoveFile is ignored, so a file that is already missing is no
        // error here.
        for (int n = 1; n <= 3; ++n)
            wxRemoveFile(testDataDir() + wxString::Format("/rodo%d.db", n));
    }

    // A firm that is open and registered, as when the add-firm command runs the wizard.
    void openRegisteredFirm() {
        // The test's own file is named first and then created. Registering it under
        // "Test_12345679", which is name and IČ joined by an underscore, gives the wizard a label
        // that new firms must not repeat.
        kwSettings::instance()->setDbname(dbname);
        createFirm();
        kwSettings::instance()->setDbmap({{dbname, "Test_12345679"}});
    }
    // First run: no firm file is named or registered.
    static void noFirm() {
        // An empty name and an empty map make the first-run state; such tests build the wizard
        // with true as its second argument.
        kwSettings::instance()->setDbname(wxEmptyString);
        kwSettings::instance()->setDbmap({});
    }

    // The chain is followed from the introduction page. dynamic_cast yields null if the next page
    // is of another type, which the first test asserts against.
    static FirmaPage* firmaPage(FirmaWizard& wizard) {
        return dynamic_cast<FirmaPage*>(wizard.GetFirstPage()->GetNext());
    }
    static ObdobiPage* obdobiPage(FirmaWizard& wizard) {
        return dynamic_cast<ObdobiPage*>(firmaPage(wizard)->GetNext());
    }
    // An ASSERT in a void helper ends only the helper, so a missing field is reported and the test
    // then goes on. ChangeValue sets the text without sending a text-changed event.
    static void type(wxWindow& wizard, const char* name, const wxString& value) {
        auto* field = dynamic_cast<wxTextCtrl*>(wizard.FindWindow(name));
        ASSERT_NE(field, nullptr) << name;
        field->ChangeValue(value);
    }
    // FindWindow returns the first window with the default spin control name, so this lookup
    // relies on the year control being the first one found under that name.
    static wxSpinCtrl* rok(wxWindow& wizard) {
        return dynamic_cast<wxSpinCtrl*>(wizard.FindWindow("wxSpinCtrl"));
    }

    // Next (or Finish) on the page, as the toolkit announces it; true when the page let go.
    static bool leave(wxWizardPage* page) {
        // Direction true means forward, as Next or Finish send it. A page handler that vetoes the
        // event leaves IsAllowed false, which is how an empty name makes leave return false.
        wxWizardEvent event(wxEVT_WIZARD_PAGE_CHANGING, wxID_ANY, true, page);
        event.SetEventObject(page);
        page->GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    }
    // The event names the firm page and has the wizard as its object, and it is processed from the
    // firm page's handler. After a No to the first-run question it comes back vetoed.
    static bool cancel(FirmaWizard& wizard) {
        wxWizardEvent event(wxEVT_WIZARD_CANCEL, wxID_ANY, false, firmaPage(wizard));
        event.SetEventObject(&wizard);
        firmaPage(wizard)->GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    }

    // Fills the firm page with a valid firm and passes both pages.
    static bool finish(FirmaWizard& wizard, const wxString& nazev, int year) {
        // "25596641" is an IČ the page accepts without the warning that "12345678" draws. If the
        // firm page refuses, the function returns before the year is set. Leaving the year page is
        // the Finish step, where the firm is created.
        type(wizard, "nazev", nazev);
        type(wizard, "ic", "25596641");
        if (!leave(firmaPage(wizard))) return false;
        rok(wizard)->SetValue(year);
        return leave(obdobiPage(wizard));
    }

    // A query on a firm file other than this test's own; the model lets it go first.
    wxString queryFile(const wxString& file, const wxString& sql) {
        // The model closes its connection so the file can be opened here. After this call the
        // model is closed, so the tests check the model before their first queryFile.
        model->closeDatabase();
        wxSQLite3Database db;
        db.Open(testDataDir() + "/" + file);
        wxSQLite3ResultSet rs = db.ExecuteQuery(sql);
        // Only the first column of the first row is read, and an empty string is returned when
        // there is no row. The queries join columns with '|' so that one value holds a whole row,
        // for example "2025:1" for year 2025 marked current.
        wxString value = rs.NextRow() ? rs.GetAsString(0) : wxString();
        rs.Finalize();
        db.Close();
        return value;
    }
};

} // namespace

// The wizard is built for the first run. The firm page has no previous page and the year page has
// no next one, so the flow is introduction, firm, year.
TEST_F(FirmaWizardTest, PagesFollowEachOtherWithoutWayBackToTheIntroduction) {
    FirmaWizard wizard(nullptr, true);
    EXPECT_EQ(wizard.GetTitle(), wxS("Průvodce přidáním firmy"));
    ASSERT_NE(firmaPage(wizard), nullptr);
    ASSERT_NE(obdobiPage(wizard), nullptr);
    EXPECT_EQ(firmaPage(wizard)->GetPrev(), nullptr);
    EXPECT_EQ(obdobiPage(wizard)->GetPrev(), firmaPage(wizard));
    EXPECT_EQ(obdobiPage(wizard)->GetNext(), nullptr);
    EXPECT_FALSE(wizard.success());

    auto* zeme = dynamic_cast<wxTextCtrl*>(wizard.FindWindow("zeme"));
    ASSERT_NE(zeme, nullptr);
    EXPECT_EQ(zeme->GetValue(), wxS("Česká republika"));
    // The clock is pinned to 2026.
    EXPECT_EQ(rok(wizard)->GetValue(), 2026);
    // The year range runs from 2005 to 2027, one year past the pinned 2026.
    EXPECT_EQ(rok(wizard)->GetMin(), 2005);
    EXPECT_EQ(rok(wizard)->GetMax(), 2027);
}

TEST_F(FirmaWizardTest, FirmPageRefusesMissingDataAndRegisteredLabels) {
    struct Case {
        const char* what;
        wxString nazev;
        wxString ic;
        wxString message;
    };
    const Case cases[] = {
        {"empty name", "", "25596641", wxS("Název nemůže být prázdný")},
        {"empty IČ", wxS("Nová"), "", wxS("IČ nemůže být prázdné")},
        {"registered label", "Test", "12345679", wxS("Firma Test, IČ 12345679 už existuje")},
    };
    // The registered label Test_12345679 is what the third case repeats exactly.
    openRegisteredFirm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FirmaWizard wizard(nullptr, false);
        type(wizard, "nazev", c.nazev);
        type(wizard, "ic", c.ic);
        // left starts true, so a leave call that never ran fails EXPECT_FALSE just as a page that
        // let go would.
        bool left = true;
        // wxTEST_DIALOG runs the expression and expects exactly the listed message box. A missing
        // or extra box fails the test.
        wxTEST_DIALOG(left = leave(firmaPage(wizard)),
                      ExpectMessage(c.message, wxS("Informace"), wxOK | wxICON_EXCLAMATION));
        EXPECT_FALSE(left);
    }
}

TEST_F(FirmaWizardTest, FirmPageLetsGoOfANewLabelAndOnlyWarnsOfABadIc) {
    openRegisteredFirm();
    FirmaWizard wizard(nullptr, false);
    // Same name as the registered firm, another IČ: another label.
    type(wizard, "nazev", "Test");
    // "Test" with 25596641 gives Test_25596641, which differs from the registered Test_12345679.
    type(wizard, "ic", "25596641");
    EXPECT_TRUE(leave(firmaPage(wizard)));

    type(wizard, "ic", "12345678");
    bool left = false;
    wxTEST_DIALOG(left = leave(firmaPage(wizard)),
                  ExpectMessage(wxS("IČ není platné"), wxS("Informace"), wxOK | wxCENTRE));
    EXPECT_TRUE(left);
}

TEST_F(FirmaWizardTest, FirmPageRefusesAPictureBeyondTheLimit) {
    const wxString huge = testDataDir() + wxS("/obří logo.png");
    // An 8000 by 8000 picture is written to a path with a space and Czech letters. pictureTooLarge
    // builds the refusal text expected for that path and size.
    writeBlankPng(huge, 8000, 8000);
    const wxString refusal = pictureTooLarge(huge, 8000, 8000);
    for (const char* picker : {"logo", "razitko"}) {
        SCOPED_TRACE(picker);
        FirmaWizard wizard(nullptr, false);
        type(wizard, "nazev", wxS("Nová"));
        type(wizard, "ic", "25596641");
        findNamed<wxFilePickerCtrl>(wizard, picker)->SetPath(huge);
        bool left = true;
        wxTEST_DIALOG(left = leave(firmaPage(wizard)),
                      ExpectMessage(refusal, wxS("Informace"), wxOK | wxICON_EXCLAMATION));
        EXPECT_FALSE(left);
        // Clearing the path lets the page go again, which shows that the refusal came from the
        // picture alone.
        findNamed<wxFilePickerCtrl>(wizard, picker)->SetPath(wxEmptyString);
        EXPECT_TRUE(leave(firmaPage(wizard)));
    }
}

TEST_F(FirmaWizardTest, FirstRunCreatesRodo1WithAddressFirmAndYear) {
    noFirm();
    FirmaWizard wizard(nullptr, true);
    type(wizard, "ulice", wxS("Nádražní"));
    type(wizard, "cp", "7");
    type(wizard, "psc", "37001");
    type(wizard, "misto", wxS("České Budějovice"));
    // The apostrophe here, and the quotes in the firm name, must reach the file unchanged, as the
    // first query checks.
    type(wizard, "email", "o'neil@nova.cz");
    auto* logo = dynamic_cast<wxFilePickerCtrl*>(wizard.FindWindow("logo"));
    ASSERT_NE(logo, nullptr);
    // A typed path is taken as it stands, file or not.
    logo->SetPath("/nikde/logo.png");

    // ASSERT stops the test here, because every check below depends on the firm having been
    // created.
    ASSERT_TRUE(finish(wizard, wxS("Nová 'firma'"), 2025));

    EXPECT_TRUE(wizard.success());
    kwSettings* settings = kwSettings::instance();
    EXPECT_EQ(settings->dbname(), "rodo1.db");
    EXPECT_EQ(settings->dbmap(),
              (std::map<wxString, wxString>{{"rodo1.db", wxS("Nová 'firma'_25596641")}}));
    EXPECT_TRUE(model->isOpen());
    EXPECT_EQ(model->currentRok(), 2025);
    EXPECT_EQ(model->firma().nazev(), wxS("Nová 'firma'"));

    // adresaid 1 ties the firm row to the address row with id 1, which the next query reads.
    EXPECT_EQ(queryFile("rodo1.db", "SELECT nazev || '|' || ic || '|' || email || '|' || logo || "
                                    "'|' || adresaid FROM firma"),
              wxS("Nová 'firma'|25596641|o'neil@nova.cz|/nikde/logo.png|1"));
    EXPECT_EQ(queryFile("rodo1.db", "SELECT ulice || '|' || cp || '|' || psc || '|' || misto || "
                                    "'|' || zeme FROM adresa WHERE id=1"),
              wxS("Nádražní|7|37001|České Budějovice|Česká republika"));
    // group_concat over every obdobi row yields exactly "2025:1", so there is one year, 2025,
    // marked current.
    EXPECT_EQ(queryFile("rodo1.db", "SELECT group_concat(rok || ':' || current) FROM obdobi"),
              "2025:1");
}

TEST_F(FirmaWizardTest, AddedFirmBecomesCurrentBesideTheOpenOne) {
    openRegisteredFirm();
    FirmaWizard wizard(nullptr, false);
    // The test firm stays registered and open when the wizard starts; afterwards rodo1.db is the
    // named file and both labels are in the map.
    ASSERT_TRUE(finish(wizard, wxS("Druhá"), 2026));

    EXPECT_TRUE(wizard.success());
    kwSettings* settings = kwSettings::instance();
    EXPECT_EQ(settings->dbname(), "rodo1.db");
    EXPECT_EQ(settings->dbmap(),
              (std::map<wxString, wxString>{{dbname, "Test_12345679"},
                                            {"rodo1.db", wxS("Druhá_25596641")}}));
    // The year the model had already: nothing to announce.
    EXPECT_TRUE(sink->updates().empty());
    EXPECT_EQ(queryFile("rodo1.db", "SELECT nazev FROM firma"), wxS("Druhá"));
    // queryFile has closed the model, yet the test's own file still reads Test, so the new firm
    // went only to rodo1.db.
    EXPECT_EQ(rawText("SELECT nazev FROM firma"), "Test");
}

TEST_F(FirmaWizardTest, FirstRunCancelAsksAndOnlyYesEndsIt) {
    noFirm();
    FirmaWizard wizard(nullptr, true);
    const wxString question = wxS("Opravdu chcete ukončit průvodce?\n(Aplikace se ukončí)");
    // The first cancel is answered No and must come back vetoed; the second is answered Yes and
    // lets the wizard end. No file is left behind.
    bool cancelled = true;
    wxTEST_DIALOG(cancelled = cancel(wizard),
                  ExpectMessage(question, wxS("Dotaz"), wxYES_NO | wxICON_QUESTION, wxID_NO));
    EXPECT_FALSE(cancelled);
    wxTEST_DIALOG(cancelled = cancel(wizard),
                  ExpectMessage(question, wxS("Dotaz"), wxYES_NO | wxICON_QUESTION, wxID_YES));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(wizard.success());
    EXPECT_FALSE(wxFileExists(testDataDir() + "/rodo1.db"));
}

TEST_F(FirmaWizardTest, LaterCancelAsksNothingAndLeavesTheOpenFirm) {
    openRegisteredFirm();
    FirmaWizard wizard(nullptr, false);
    type(wizard, "nazev", wxS("Nová"));
    type(wizard, "ic", "25596641");
    ASSERT_TRUE(leave(firmaPage(wizard)));
    // No wxTEST_DIALOG wraps this cancel, so the added-firm wizard must end without showing any
    // question.
    EXPECT_TRUE(cancel(wizard));
    EXPECT_FALSE(wizard.success());
    EXPECT_TRUE(model->isOpen());
    EXPECT_EQ(kwSettings::instance()->dbname(), dbname);
    EXPECT_EQ(kwSettings::instance()->dbmap().size(), 1u);
    EXPECT_FALSE(wxFileExists(testDataDir() + "/rodo1.db"));
}

TEST_F(FirmaWizardTest, FailedCreationKeepsTheWizardAndRestoresTheOpenFirm) {
    struct Case {
        const char* what;
        bool firstRun;
    };
    const Case cases[] = {{"first run", true}, {"added firm", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.firstRun) {
            noFirm();
        } else {
            openRegisteredFirm();
            // The year is set so the check after the failure shows the model back at 2026 and not
            // at the 2024 chosen in the wizard.
            model->setCurrentRok(2026);
        }
        // The settings are recorded before the wizard runs; the failure must leave them exactly as
        // they were.
        const auto mapBefore = kwSettings::instance()->dbmap();
        const wxString dbnameBefore = kwSettings::instance()->dbname();
        // The free name is taken by a folder, where no database file can be made.
        ASSERT_TRUE(wxMkdir(testDataDir() + "/rodo1.db", 0700));

        FirmaWizard wizard(nullptr, c.firstRun);
        bool finished = true;
        wxTEST_DIALOG(
            finished = finish(wizard, wxS("Nová"), 2024),
            ExpectMessage(wxS("Firmu se nepodařilo založit."), wxS("Chyba"), wxOK | wxICON_ERROR));
        // After the error box the year page vetoes Finish, so the wizard stays open.
        EXPECT_FALSE(finished);
        EXPECT_FALSE(wizard.success());
        EXPECT_EQ(kwSettings::instance()->dbname(), dbnameBefore);
        EXPECT_EQ(kwSettings::instance()->dbmap(), mapBefore);
        EXPECT_TRUE(wxDirExists(testDataDir() + "/rodo1.db"));
        if (!c.firstRun) {
            EXPECT_TRUE(model->isOpen());
            EXPECT_EQ(model->firma().nazev(), "Test");
            EXPECT_EQ(model->currentRok(), 2026);
        }
        // The folder is removed before the next case, which asserts that wxMkdir can make it
        // again.
        ASSERT_TRUE(wxRmdir(testDataDir() + "/rodo1.db"));
    }
}

TEST_F(FirmaWizardTest, NoFileNameForTheNewFirmIsReportedBeforeAnythingCloses) {
    openRegisteredFirm();
    // Only the SQLite back-end has firm files to name.
    kwSettings::instance()->setDbmodel(static_cast<DBMODEL>(1));
    FirmaWizard wizard(nullptr, false);
    bool finished = true;
    wxTEST_DIALOG(finished = finish(wizard, wxS("Nová"), 2026),
                  ExpectMessage(wxS("Pro novou firmu nelze vytvořit soubor databáze."),
                                wxS("Chyba"), wxOK | wxICON_ERROR));
    EXPECT_FALSE(finished);
    EXPECT_FALSE(wizard.success());
    EXPECT_TRUE(model->isOpen());
    EXPECT_EQ(kwSettings::instance()->dbname(), dbname);
}

namespace {
// Steps through the running wizard as the user does, by its buttons.
using WizardSteps = std::function<void(FirmaWizard*)>;
} // namespace

// When RunWizard shows the wizard modally, OnInvoked runs the steps against the live wizard and
// then returns wxID_CANCEL as its result, so RunWizard comes back false.
template <> class wxExpectModal<FirmaWizard> : public wxExpectModalBase<FirmaWizard> {
public:
    explicit wxExpectModal(WizardSteps steps) : m_steps(std::move(steps)) {}

protected:
    int OnInvoked(FirmaWizard* wizard) const override {
        m_steps(wizard);
        return wxID_CANCEL;
    }

private:
    // The steps are called once for each modal invocation.
    WizardSteps m_steps;
};

namespace {
// The wizard's buttons are found by their standard ids; null when no window has the id or it is
// not a wxButton.
wxButton* wizardButton(FirmaWizard* wizard, int id) {
    return dynamic_cast<wxButton*>(wizard->FindWindow(id));
}
// A click on the button; false when it cannot be clicked.
bool press(FirmaWizard* wizard, int id) {
    wxButton* button = wizardButton(wizard, id);
    // A disabled button is how the wizard makes Back unavailable, so press reports false and sends
    // no event.
    if (!button || !button->IsEnabled()) return false;
    // The click event goes to the button's own handler, as a real click would, and the wizard
    // turns the page from there.
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    return true;
}
} // namespace

// Back is never available where there is no page to go back to: on the firm page,
// also after Next and Back from the year page. Whatever is pressed, the wizard runs on.
TEST_F(FirmaWizardTest, BackIsUnavailableOnTheFirmPage) {
    // As the program runs it: with the toolkit's Czech texts on the buttons.
    std::unique_ptr<wxLocale> locale(rodoApp::createCzechLocale());
    noFirm();
    FirmaWizard wizard(nullptr, true);
    // shown is set only when the steps reach their end, because an ASSERT inside the lambda
    // returns from the lambda alone. The check after the run catches steps that stopped early.
    wxPanel* shown = nullptr;
    auto steps = [&](FirmaWizard* w) {
        EXPECT_EQ(w->GetCurrentPage(), w->GetFirstPage());
        EXPECT_FALSE(press(w, wxID_BACKWARD));
        ASSERT_TRUE(press(w, wxID_FORWARD));
        EXPECT_EQ(w->GetCurrentPage(), firmaPage(*w));
        EXPECT_FALSE(press(w, wxID_BACKWARD)) << "Back on the firm page";
        EXPECT_EQ(w->GetCurrentPage(), firmaPage(*w));
        type(*w, "nazev", wxS("Truhlářství"));
        type(*w, "ic", "25596641");
        ASSERT_TRUE(press(w, wxID_FORWARD));
        EXPECT_EQ(w->GetCurrentPage(), obdobiPage(*w));
        ASSERT_TRUE(press(w, wxID_BACKWARD));
        EXPECT_EQ(w->GetCurrentPage(), firmaPage(*w));
        EXPECT_FALSE(press(w, wxID_BACKWARD)) << "Back on the firm page after Next and Back";
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(w->FindWindow("nazev"))->GetValue(),
                  wxS("Truhlářství"));
        shown = w->GetCurrentPage();
        EXPECT_EQ(wizardButton(w, wxID_CANCEL)->GetLabelText(), "Storno");
        // The wizard is shown only for the screenshot and hidden again before the steps return.
        w->Show();
        saveScreenshot(w, "firma-wizard");
        w->Hide();
    };
    bool finished = true;
    // RunWizard starts from the introduction page. The steps above run inside it, and their cancel
    // result makes finished false.
    wxTEST_DIALOG(finished = wizard.RunWizard(wizard.GetFirstPage()),
                  wxExpectModal<FirmaWizard>(steps));
    EXPECT_FALSE(finished);
    EXPECT_EQ(shown, firmaPage(wizard));
}
