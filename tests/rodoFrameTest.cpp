// The main window as the program starts it: loading the registered firm,
// re-creating a missing file, the menus that follow the firm, the navigation
// and the model's events.
#include "support/TestSupport.h"
#include "support/WindowChecks.h"

#include "gui/ExpectMessage.h"

#include "gui/dialogs/DatumDialog.h"
#include "gui/dialogs/FirmaPage.h"
#include "gui/dialogs/FirmaWizard.h"
#include "gui/dialogs/FauhradyDialog.h"
#include "gui/dialogs/InventuryDialog.h"
#include "gui/dialogs/SetupDialogsSupport.h"
#include "gui/dialogs/SkladDialog.h"
#include "gui/dialogs/KontaktyDialog.h"
#include "gui/dialogs/PredkontacesDialog.h"
#include "gui/dialogs/ZalohaDialog.h"
#include "gui/dialogs/ObdobiPage.h"
#include "gui/pages/HomePage.h"
#include "gui/pages/VydanaPage.h"
#include "gui/taxes/DphDruhyDialog.h"
#include "gui/taxes/Dphdp3Wizard.h"
#include "gui/taxes/DphshWizard.h"
#include "gui/taxes/MajetekZavazkyDialog.h"
#include "gui/taxes/PrijmyVydajeDialog.h"
#include "gui/taxes/PriznaniDialog.h"
#include "gui/taxes/SeznamDphDialog.h"
#include "gui/taxes/UlozeneDialog.h"
#include "kwBook.h"
#include "kwClock.h"
#include "kwGtk.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "model/DbModel.h"
#include "rodoApp.h"
#include "rodoFrame.h"

#include <wx/display.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/choicdlg.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/spinctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/wxsqlite3.h>

#include <map>

// The first-run wizard as the user goes through it: a firm on the first page,
// its year on the second, then Finish; or Cancel on the first page.
template <> class wxExpectModal<FirmaWizard> : public wxExpectModalBase<FirmaWizard> {
public:
    explicit wxExpectModal(bool finish) : m_finish(finish) {}

protected:
    int OnInvoked(FirmaWizard* wizard) const override {
        if (!m_finish) return wxID_CANCEL;
        wxWizardPage* firmaPage = wizard->GetFirstPage()->GetNext();
        dynamic_cast<wxTextCtrl*>(wizard->FindWindow("nazev"))->ChangeValue(wxS("Truhlářství"));
        dynamic_cast<wxTextCtrl*>(wizard->FindWindow("ic"))->ChangeValue("25596641");
        if (!leave(firmaPage)) return wxID_CANCEL;
        dynamic_cast<wxSpinCtrl*>(wizard->FindWindow("wxSpinCtrl"))->SetValue(2026);
        return leave(firmaPage->GetNext()) ? wxID_OK : wxID_CANCEL;
    }

private:
    static bool leave(wxWizardPage* page) {
        wxWizardEvent event(wxEVT_WIZARD_PAGE_CHANGING, wxID_ANY, true, page);
        event.SetEventObject(page);
        page->GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    }
    bool m_finish;
};

// A year picked in the period dialogs.
template <>
class wxExpectModal<wxSingleChoiceDialog> : public wxExpectModalBase<wxSingleChoiceDialog> {
public:
    explicit wxExpectModal(const wxString& choice) : m_choice(choice) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override {
        wxListBox* list = nullptr;
        for (wxWindow* child : dialog->GetChildren())
            if (!list) list = dynamic_cast<wxListBox*>(child);
        const int index = list ? list->FindString(m_choice) : wxNOT_FOUND;
        if (index == wxNOT_FOUND) return wxID_CANCEL;
        dialog->SetSelection(index);
        return wxID_OK;
    }

private:
    wxString m_choice;
};

// The typed confirmation of a firm delete.
template <> class wxExpectModal<wxTextEntryDialog> : public wxExpectModalBase<wxTextEntryDialog> {
public:
    explicit wxExpectModal(const wxString& typed) : m_typed(typed) {}

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override {
        dialog->SetValue(m_typed);
        return wxID_OK;
    }

private:
    wxString m_typed;
};

namespace {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        kwClock::pin(wxDateTime(15, wxDateTime::Jun, 2026, 9, 0));
        settings()->useFile(testDataDir() + "/frame-test.ini");
        TestLog::clear();
    }

    void TearDown() override {
        closeFrame();
        for (const wxString& name : created)
            wxRemoveFile(testDataDir() + "/" + name);
        wxRemoveFile(testDataDir() + "/frame-test.ini");
        settings()->useFile(kwSettings::defaultIniPath());
        kwClock::unpin();
    }

    static kwSettings* settings() { return kwSettings::instance(); }

    // A firm file as an earlier run left it, registered in the settings.
    void registerFirm(const wxString& dbname, const wxString& nazev, bool platce,
                      std::initializer_list<int> roky) {
        created.push_back(dbname);
        settings()->setDbname(dbname);
        {
            wxEvtHandler sink;
            DbModel model(&sink);
            ASSERT_TRUE(model.newDatabase());
            ASSERT_TRUE(model.tryExecuteUpdate("INSERT INTO adresa (id) VALUES (1)"));
            ASSERT_TRUE(model.setFirma(
                Firma(nazev, "12345679", "", "", platce, false, "", "", "", "", "", 1)));
            bool first = true;
            for (int rok : roky) {
                ASSERT_TRUE(model.addObdobi(Obdobi(rok, first)));
                first = false;
            }
            model.closeDatabase();
        }
        settings()->addDbnamePair(dbname, nazev + "_12345679");
    }

    rodoFrame* openFrame() {
        frame = new rodoFrame(nullptr, "roDO");
        flushEvents();
        return frame;
    }

    void flushEvents() {
        for (int i = 0; i < 5; ++i)
            wxTheApp->ProcessPendingEvents();
    }

    // The frame refused to start: it destroyed itself, and the program would end.
    void expectStartRefused() {
        EXPECT_TRUE(wxPendingDelete.Member(frame)) << "the frame must destroy itself";
        wxTheApp->ProcessIdle();
        frame = nullptr;
        delete DbModel::instance();
    }

    void closeFrame() {
        if (!frame) return;
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        delete DbModel::instance();
    }

    wxString status(int field) { return frame->GetStatusBar()->GetStatusText(field); }
    bool enabled(int id) { return frame->GetMenuBar()->IsEnabled(id); }

    rodoFrame* frame = nullptr;
    std::vector<wxString> created;
};

} // namespace

TEST_F(FrameTest, OpensTheRegisteredFirm) {
    registerFirm("rodo1.db", wxS("Pekárna Novák"), true, {2026});
    openFrame();
    ASSERT_TRUE(DbModel::instance()->isOpen());
    EXPECT_EQ(frame->navigation()->GetItemText(frame->navigation()->GetRootItem()),
              wxS("Pekárna Novák"));
    EXPECT_EQ(status(0), wxS("Pekárna Novák, IČ: 12345679"));
    EXPECT_EQ(status(1), "2026");
    EXPECT_TRUE(status(2).StartsWith("Datum: "));
    EXPECT_TRUE(frame->book()->HasPage(NAV_HOME));
    // One firm, one period: neither can be changed or deleted; a VAT payer gets the VAT items.
    EXPECT_FALSE(enabled(ID_CHANGE_FIRMA));
    EXPECT_FALSE(enabled(ID_DELETE_OBDOBI));
    for (int id : {ID_DPH_DRUH, ID_DPH_PRIZNANI, ID_DPH_KH, ID_DPH_SH, ID_DPH_SEZNAM, ID_ULOZENE})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_EQ(settings()->datum(), wxDateTime(15, wxDateTime::Jun, 2026));
}

TEST_F(FrameTest, MenusFollowFirmsPeriodsAndVatStatus) {
    registerFirm("rodo2.db", "Druha", false, {2026});
    registerFirm("rodo1.db", "Prvni", false, {2026, 2025});
    openFrame();
    EXPECT_TRUE(enabled(ID_CHANGE_FIRMA));
    EXPECT_TRUE(enabled(ID_DELETE_OBDOBI));
    for (int id : {ID_DPH_DRUH, ID_DPH_PRIZNANI, ID_DPH_KH, ID_DPH_SH, ID_DPH_SEZNAM, ID_ULOZENE})
        EXPECT_FALSE(enabled(id)) << id;
}

// A registered file that has gone is created again under its own name, with
// a placeholder firm whose label no registered firm carries yet.
TEST_F(FrameTest, MissingFirmFileIsCreatedAfresh) {
    settings()->addDbnamePair("x0.db", "ABC_0");
    settings()->addDbnamePair("x1.db", "ABC_1");
    settings()->addDbnamePair("rodo7.db", "Ztracena_1");
    settings()->setDbname("rodo7.db");
    created.push_back("rodo7.db");
    wxRemoveFile(testDataDir() + "/rodo7.db");

    wxTEST_DIALOG(openFrame(), wxExpectModal<wxMessageDialog>(wxID_OK).Describe(
                                   wxS("Nepodařilo se otevřít databázi\nByla vytvořena nová")));
    ASSERT_TRUE(wxFileExists(testDataDir() + "/rodo7.db"));
    EXPECT_EQ(DbModel::instance()->firma().nazev(), "ABC");
    EXPECT_EQ(DbModel::instance()->firma().ic(), "2");
    EXPECT_TRUE(DbModel::instance()->hasObdobi(2026));
    EXPECT_EQ(settings()->dbmap()["rodo7.db"], "ABC_2");
}

TEST_F(FrameTest, ModelMessageIsShownAsInformation) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    DbModel::instance()->fireMsg(wxS("Tabulka byla opravena"));
    wxTEST_DIALOG(flushEvents(), wxExpectModal<wxMessageDialog>(wxID_OK));
}

TEST_F(FrameTest, ModelUpdateRelabelsTheTreeAndMovesTheApplicationDate) {
    registerFirm("rodo1.db", "Stara", false, {2026, 2024});
    openFrame();
    Firma firma = DbModel::instance()->firma();
    firma.setNazev("Nova");
    DbModel::instance()->setFirma(firma);
    DbModel::instance()->setCurrentRok(2024);
    flushEvents();
    EXPECT_EQ(frame->navigation()->GetItemText(frame->navigation()->GetRootItem()), "Nova");
    EXPECT_EQ(status(0), wxS("Nova, IČ: 12345679"));
    EXPECT_EQ(status(1), "2024");
    EXPECT_EQ(settings()->datum(), wxDateTime(31, wxDateTime::Dec, 2024));
}

TEST_F(FrameTest, TripLogExistsOnlyFrom2018) {
    registerFirm("rodo1.db", "Firma", false, {2018, 2017});
    openFrame();
    auto hasJizdyMenu = [&] { return frame->GetMenuBar()->FindMenu(wxS("Jízdy")) != wxNOT_FOUND; };
    EXPECT_TRUE(hasJizdyMenu());
    DbModel::instance()->setCurrentRok(2017);
    frame->createRemoveJizdy();
    frame->createNavigation();
    EXPECT_FALSE(hasJizdyMenu());
    frame->selectNavigation(NAV_JIZDY);
    EXPECT_FALSE(frame->book()->HasPage(NAV_JIZDY));
    DbModel::instance()->setCurrentRok(2018);
    frame->createRemoveJizdy();
    frame->createNavigation();
    EXPECT_TRUE(hasJizdyMenu());
    frame->selectNavigation(NAV_JIZDY);
    EXPECT_TRUE(frame->book()->HasPage(NAV_JIZDY));
}

TEST_F(FrameTest, PagesAreCreatedOnTheirFirstSelection) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    EXPECT_FALSE(frame->book()->HasPage(NAV_VYDANE));
    frame->selectNavigation(NAV_VYDANE);
    EXPECT_TRUE(frame->book()->HasPage(NAV_VYDANE));
    const size_t pages = frame->book()->GetPageCount();
    frame->selectNavigation(NAV_HOME);
    frame->selectNavigation(NAV_VYDANE);
    EXPECT_EQ(frame->book()->GetPageCount(), pages);
    EXPECT_EQ(static_cast<kwPage*>(frame->book()->GetCurrentPage())->navigation(), NAV_VYDANE);
}

TEST_F(FrameTest, GeometryIsSavedOnCloseAndRestored) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    frame->SetSize(30, 40, 700, 500);
    closeFrame();
    EXPECT_EQ(settings()->w(), 700);
    EXPECT_EQ(settings()->h(), 500);
    EXPECT_FALSE(settings()->auiperspective().IsEmpty());
    // The next start reads them back from the file and opens the window there.
    settings()->useFile(testDataDir() + "/frame-test.ini");
    settings()->load();
    EXPECT_TRUE(settings()->windowSaved());
    EXPECT_EQ(settings()->w(), 700);
    EXPECT_EQ(settings()->h(), 500);
    EXPECT_TRUE(settings()->auiperspective().Contains("name=Navigation"));
    openFrame();
    EXPECT_EQ(frame->placement(), wxRect(30, 40, 700, 500));
}

namespace {
// Lets the X server and the toolkit handle what showing or moving the window asked for,
// until the window stands at the position or a few seconds have passed.
void waitForPosition(wxWindow* window, const wxPoint& position) {
    for (int i = 0; i < 300 && window->GetPosition() != position; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
}
} // namespace

// The saved geometry comes back as saved, even where a window manager places a new window
// itself: here the window is first put in the corner, as such a manager would map it.
TEST_F(FrameTest, SavedPositionAndSizeComeBackOnceShown) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    settings()->setX(120);
    settings()->setY(80);
    settings()->setW(700);
    settings()->setH(500);
    openFrame();
    EXPECT_EQ(frame->placement(), wxRect(120, 80, 700, 500));
    kwGtk::moveWindow(frame, wxPoint(0, 0));
    frame->Show();
    waitForPosition(frame, wxPoint(120, 80));
    EXPECT_EQ(frame->GetRect(), wxRect(120, 80, 700, 500));
}

// A first start (no geometry in the settings) opens a window of a good size, centred on the
// screen.
TEST_F(FrameTest, FirstStartOpensAWindowCentredOnTheScreen) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    ASSERT_FALSE(settings()->windowSaved());
    const wxRect area = wxDisplay().GetClientArea();
    openFrame();
    const wxRect first = frame->placement();
    EXPECT_TRUE(area.Contains(first)) << first.x << "," << first.y;
    EXPECT_GE(first.width, std::min(888, area.width));
    EXPECT_GE(first.height, std::min(666, area.height));
    EXPECT_GE(first.width, area.width * 4 / 5);
    EXPECT_NEAR(first.x + first.width / 2, area.x + area.width / 2, 1);
    EXPECT_NEAR(first.y + first.height / 2, area.y + area.height / 2, 1);
    frame->Show();
    waitForPosition(frame, first.GetPosition());
    EXPECT_EQ(frame->GetRect(), first);
}

// The main window on each of its pages: its menus and the page's controls each have a key
// of their own, and the pages' tool buttons are known by their short help.
TEST_F(FrameTest, MainWindowKeysAndToolNamesOnEveryPage) {
    registerFirm("rodo1.db", "Firma", true, {2026});
    openFrame();
    frame->Show();
    wxTheApp->ProcessIdle();
    for (int page = NAV_HOME; page <= NAV_JIZDY; ++page) {
        SCOPED_TRACE(page);
        frame->selectNavigation(static_cast<NAVIGATION>(page));
        const std::vector<wxString> shared = sharedMnemonics(frame);
        for (const wxString& line : shared)
            ADD_FAILURE() << line.utf8_string();
        for (const wxString& control : unnamedControls(frame))
            ADD_FAILURE() << "no accessible name: " << control.utf8_string();
    }
}

// First run: the wizard creates and opens the firm; loading opens nothing a
// second time and the window comes up with the new firm.
TEST_F(FrameTest, FirstRunWizardCreatesTheFirstFirm) {
    settings()->setDbname(wxEmptyString);
    settings()->setDbmap({});
    created.push_back("rodo1.db");
    wxRemoveFile(testDataDir() + "/rodo1.db");
    wxTEST_DIALOG(openFrame(), wxExpectModal<FirmaWizard>(true));
    ASSERT_TRUE(wxFileExists(testDataDir() + "/rodo1.db"));
    EXPECT_EQ(settings()->dbname(), "rodo1.db");
    EXPECT_EQ(settings()->dbmap()["rodo1.db"], wxS("Truhlářství_25596641"));
    EXPECT_EQ(frame->navigation()->GetItemText(frame->navigation()->GetRootItem()),
              wxS("Truhlářství"));
    EXPECT_EQ(DbModel::instance()->currentRok(), 2026);
    EXPECT_TRUE(DbModel::instance()->getAdresa(1).isValid());

    // The next start opens the file the wizard made.
    closeFrame();
    openFrame();
    EXPECT_EQ(DbModel::instance()->firma().nazev(), wxS("Truhlářství"));
}

// Settings that name no firm (the settings file lost, or set aside as unreadable) with firm
// files in the data folder: no first-run wizard over the firms, which are registered in the
// order of their files, the first one opened. Files that hold no firm are left out.
TEST_F(FrameTest, FirmFilesWithoutSettingsAreOpenedInsteadOfTheFirstRunWizard) {
    registerFirm("rodo2.db", wxS("Pekárna"), false, {2026});
    registerFirm("rodo1.db", wxS("Truhlářství"), true, {2025, 2026});
    for (const char* name : {"a-cizi.db", "b-bez-firmy.db"})
        created.push_back(name);
    {
        wxFFile other(testDataDir() + "/a-cizi.db", "w");
        ASSERT_TRUE(other.Write("toto není databáze"));
    }
    {
        wxSQLite3Database empty;
        empty.Open(testDataDir() + "/b-bez-firmy.db");
        empty.ExecuteUpdate("CREATE TABLE firma (nazev TEXT, ic TEXT)");
        empty.Close();
    }
    settings()->useFile(testDataDir() + "/frame-test.ini");
    ASSERT_FALSE(wxFileExists(settings()->iniPath()));
    settings()->load();
    ASSERT_TRUE(settings()->dbmap().empty());

    openFrame();
    ASSERT_TRUE(DbModel::instance()->isOpen());
    EXPECT_EQ(settings()->dbname(), "rodo1.db");
    const std::map<wxString, wxString> firmy = {{"rodo1.db", wxS("Truhlářství_12345679")},
                                                {"rodo2.db", wxS("Pekárna_12345679")}};
    EXPECT_EQ(settings()->dbmap(), firmy);
    EXPECT_EQ(settings()->dbcount(), 2);
    EXPECT_EQ(status(0), wxS("Truhlářství, IČ: 12345679"));
    EXPECT_TRUE(enabled(ID_CHANGE_FIRMA));

    // The next start finds them in the settings file.
    closeFrame();
    settings()->useFile(testDataDir() + "/frame-test.ini");
    settings()->load();
    EXPECT_EQ(settings()->dbmap(), firmy);
    EXPECT_EQ(settings()->dbname(), "rodo1.db");
}

TEST_F(FrameTest, CancelledFirstRunEndsTheProgram) {
    settings()->setDbname(wxEmptyString);
    settings()->setDbmap({});
    wxTEST_DIALOG(frame = new rodoFrame(nullptr, "roDO"), wxExpectModal<FirmaWizard>(false));
    EXPECT_FALSE(wxFileExists(testDataDir() + "/rodo1.db"));
    expectStartRefused();
}

// Adding a period proposes the year before the current one and switches to it.
TEST_F(FrameTest, AddPeriodSwitchesToTheNewYear) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    wxCommandEvent event(wxEVT_MENU, ID_ADD_OBDOBI);
    wxTEST_DIALOG(frame->OnAddObdobi(event),
                  wxExpectDismissableModal<wxNumberEntryDialog>(wxID_OK));
    flushEvents();
    EXPECT_EQ(DbModel::instance()->currentRok(), 2025);
    EXPECT_TRUE(DbModel::instance()->hasObdobi(2026));
    EXPECT_TRUE(enabled(ID_DELETE_OBDOBI));
    EXPECT_EQ(status(1), "2025");
    wxTEST_DIALOG(frame->OnAddObdobi(event),
                  wxExpectDismissableModal<wxNumberEntryDialog>(wxID_CANCEL));
    EXPECT_EQ(DbModel::instance()->getObdobiCount(), 2);
}

TEST_F(FrameTest, ChangeAndDeletePeriods) {
    registerFirm("rodo1.db", "Firma", false, {2026, 2025, 2024});
    openFrame();
    wxCommandEvent change(wxEVT_MENU, ID_CHANGE_OBDOBI);
    wxTEST_DIALOG(frame->OnChangeObdobi(change), wxExpectModal<wxSingleChoiceDialog>("2024"));
    flushEvents();
    EXPECT_EQ(DbModel::instance()->currentRok(), 2024);
    EXPECT_EQ(settings()->datum(), wxDateTime(31, wxDateTime::Dec, 2024));

    // Deleting the current year, then picking the year to work in.
    wxCommandEvent remove(wxEVT_MENU, ID_DELETE_OBDOBI);
    // Cancelling the question deletes nothing.
    wxTEST_DIALOG(frame->OnDeleteObdobi(remove), wxExpectModal<wxSingleChoiceDialog>("2024"),
                  wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_TRUE(DbModel::instance()->hasObdobi(2024));
    wxTEST_DIALOG(frame->OnDeleteObdobi(remove), wxExpectModal<wxSingleChoiceDialog>("2024"),
                  wxExpectModal<wxMessageDialog>(wxID_OK),
                  wxExpectModal<wxSingleChoiceDialog>("2025"));
    flushEvents();
    EXPECT_FALSE(DbModel::instance()->hasObdobi(2024));
    EXPECT_EQ(DbModel::instance()->currentRok(), 2025);
    EXPECT_TRUE(enabled(ID_DELETE_OBDOBI));
    wxTEST_DIALOG(frame->OnDeleteObdobi(remove), wxExpectModal<wxSingleChoiceDialog>("2026"),
                  wxExpectModal<wxMessageDialog>(wxID_OK),
                  wxExpectModal<wxSingleChoiceDialog>("2025"));
    EXPECT_FALSE(enabled(ID_DELETE_OBDOBI)) << "one period left";
}

TEST_F(FrameTest, ApplicationDateStaysInTheCurrentYear) {
    registerFirm("rodo1.db", "Firma", false, {2023});
    openFrame();
    DatumDialog dialog(frame);
    wxDateTime from, to;
    ASSERT_TRUE(dialog.picker()->GetRange(&from, &to));
    EXPECT_EQ(from, wxDateTime(1, wxDateTime::Jan, 2023));
    EXPECT_EQ(to, wxDateTime(31, wxDateTime::Dec, 2023));
    dialog.picker()->SetValue(wxDateTime(3, wxDateTime::Mar, 2023));
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog.OnOk(ok);
    EXPECT_EQ(settings()->datum(), wxDateTime(3, wxDateTime::Mar, 2023));
    frame->updateStatusText();
    EXPECT_EQ(status(2), "Datum: 3.3.2023");
}

TEST_F(FrameTest, AboutBoxNamesTheLibrariesItRunsWith) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    const wxAboutDialogInfo info = frame->aboutInfo();
    EXPECT_EQ(info.GetName(), "rodo");
    EXPECT_EQ(info.GetVersion(), "1.40.13");
    const wxString text = info.GetDescription();
    EXPECT_TRUE(text.Contains(wxGetLibraryVersionInfo().GetVersionString())) << text;
    EXPECT_TRUE(text.Contains("SQLite3 " + wxSQLite3Database::GetVersion())) << text;
    EXPECT_TRUE(text.Contains("LibCurl ")) << text;
    EXPECT_TRUE(text.Contains("cairo ")) << text;
    // Rights on one line, the makers, the licence.
    EXPECT_FALSE(info.GetCopyright().IsEmpty());
    EXPECT_FALSE(info.GetCopyright().Contains("\n"));
    ASSERT_EQ(info.GetDevelopers().size(), 1u);
    EXPECT_TRUE(info.HasLicence());
    EXPECT_TRUE(info.GetLicence().Contains(wxS("bez jakékoli záruky"))) << info.GetLicence();
    EXPECT_EQ(info.GetIcon().GetWidth(), 64);
    // As the program shows it: with the toolkit's Czech texts.
    std::unique_ptr<wxLocale> locale(rodoApp::createCzechLocale());
    wxGenericAboutDialog box(info, frame);
    box.Show();
    saveScreenshot(&box, "about");
}

// The maker's web address and e-mail show as the settings (or the build) give them; where
// none is given, none shows, and never one made up in its place.
TEST_F(FrameTest, AboutBoxShowsOnlyTheMakersAddressesGiven) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    struct Case {
        const char* web;
        const char* email;
        const char* developer;
    } const cases[] = {
        {"", "", "Vývojáři programu rodo"},
        {"https://www.rodo.cz", "", "Vývojáři programu rodo"},
        {"", "info@rodo.cz", "Vývojáři programu rodo <info@rodo.cz>"},
        {"https://www.rodo.cz", "info@rodo.cz", "Vývojáři programu rodo <info@rodo.cz>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.web) + " " + c.email);
        settings()->setAboutWeb(c.web);
        settings()->setAboutEmail(c.email);
        const wxAboutDialogInfo info = frame->aboutInfo();
        EXPECT_EQ(info.HasWebSite(), *c.web != '\0');
        EXPECT_EQ(info.GetWebSiteURL(), c.web);
        ASSERT_EQ(info.GetDevelopers().size(), 1u);
        EXPECT_EQ(info.GetDevelopers()[0], wxString::FromUTF8(c.developer));
    }
    // What a build without addresses starts with: nothing, and no placeholder, neither an
    // address nor the toolkit catalog's "translator-credits" in place of the translators.
    settings()->useFile(testDataDir() + "/frame-test.ini");
    const wxAboutDialogInfo info = frame->aboutInfo();
    for (const wxString& text : {info.GetWebSiteURL(), info.GetDevelopers()[0],
                                 info.GetDescription(), info.GetCopyright()})
        EXPECT_FALSE(text.Contains("example")) << text;
    ASSERT_TRUE(info.HasTranslators());
    EXPECT_EQ(info.GetTranslators()[0], wxS("čeští překladatelé knihovny wxWidgets"));
}

// The settings file is anyone's to edit: only an http(s) address becomes the web link and
// only a plain e-mail address (with or without "mailto:") the mail link; a "javascript:",
// "file:" or "data:" link, or an address that hides one, shows nothing in its place.
TEST_F(FrameTest, AboutBoxLinksOnlyToTheWebAndMail) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    struct Case {
        const char* web;
        const char* email;
        const char* site; // the web link shown, "" for none
        const char* mail; // the address shown, "" for none
    } const cases[] = {
        {"https://www.rodo.cz", "info@rodo.cz", "https://www.rodo.cz", "info@rodo.cz"},
        {"HTTP://rodo.cz/o-programu", "mailto:info@rodo.cz", "HTTP://rodo.cz/o-programu",
         "info@rodo.cz"},
        {"javascript:alert(1)", "javascript:alert(1)", "", ""},
        {"file:///etc/passwd", "file:///etc/passwd@x", "", ""},
        {"data:text/html,<script>alert(1)</script>", "MAILTO:javascript:alert(1)@x", "", ""},
        {" https://x.cz/a b", "a@b.cz> <http://jinam.cz", "", ""},
        {"https://", "info@rodo.cz?subject=x", "", ""},
        {"ftp://rodo.cz", "@rodo.cz", "", ""},
    };
    const wxString ini = testDataDir() + "/about.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.web) + " " + c.email);
        {
            wxFFile file(ini, "wb");
            ASSERT_TRUE(file.IsOpened());
            file.Write(wxString::Format("[About]\nweb=%s\nemail=%s\n", c.web, c.email));
        }
        settings()->useFile(ini);
        settings()->load();
        const wxAboutDialogInfo info = frame->aboutInfo();
        EXPECT_EQ(info.HasWebSite(), *c.site != '\0');
        EXPECT_EQ(info.GetWebSiteURL(), c.site);
        ASSERT_EQ(info.GetDevelopers().size(), 1u);
        const wxString developer = wxS("Vývojáři programu rodo");
        EXPECT_EQ(info.GetDevelopers()[0], *c.mail ? developer + " <" + c.mail + ">" : developer);
    }
    wxRemoveFile(ini);
    settings()->useFile(testDataDir() + "/frame-test.ini");
}

TEST_F(FrameTest, AddressBookCommandOpensTheAddressBook) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    wxCommandEvent event(wxEVT_MENU, ID_ADRESAR);
    wxTEST_DIALOG(frame->OnAdresar(event), wxExpectDismissableModal<KontaktyDialog>(wxID_CANCEL));
}

TEST_F(FrameTest, PrePostingCommandOpensThePrePostingList) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    wxCommandEvent event(wxEVT_MENU, ID_PREDKONTACE);
    wxTEST_DIALOG(frame->OnPredkontace(event),
                  wxExpectDismissableModal<PredkontacesDialog>(wxID_CANCEL));
}

TEST_F(FrameTest, PaymentMethodCommandOpensThePaymentMethods) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    wxCommandEvent event(wxEVT_MENU, ID_FAUHRADY);
    wxTEST_DIALOG(frame->OnFauhrady(event), wxExpectDismissableModal<FauhradyDialog>(wxID_CANCEL));
}

TEST_F(FrameTest, TaxOverviewAndSavedFilingCommandsOpenTheirWindows) {
    registerFirm("rodo1.db", "Firma", true, {2026});
    openFrame();
    wxCommandEvent ulozene(wxEVT_MENU, ID_ULOZENE);
    wxTEST_DIALOG(frame->OnUlozene(ulozene),
                  ExpectMessage(wxS("Žádná uložená přiznání"), wxS("Informace"),
                                wxOK | wxICON_INFORMATION));
    ASSERT_TRUE(DbModel::instance()->addUlozene(
        Ulozene(1, 0, wxS("Březen 2026"), "B", 0, 3, 0, 2026, wxDateTime(1, wxDateTime::Mar, 2026),
                wxDateTime(31, wxDateTime::Mar, 2026), "")));
    wxTEST_DIALOG(frame->OnUlozene(ulozene), wxExpectDismissableModal<UlozeneDialog>(wxID_OK));
    wxCommandEvent prijmy(wxEVT_MENU, ID_DP_PRIJMY_VYDAJE);
    wxTEST_DIALOG(frame->OnPrijmyVydaje(prijmy),
                  wxExpectDismissableModal<PrijmyVydajeDialog>(wxID_OK));
    wxCommandEvent majetek(wxEVT_MENU, ID_DP_MAJETEK_ZAVAZKY);
    wxTEST_DIALOG(frame->OnMajetekZavazky(majetek),
                  wxExpectDismissableModal<MajetekZavazkyDialog>(wxID_OK));
    // Spelled as Czech spells it, in the menu and in the window's title.
    const wxString prehled = wxS("Přehled majetku a závazků");
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(ID_DP_MAJETEK_ZAVAZKY), prehled);
    EXPECT_EQ(frame->GetMenuBar()->GetHelpString(ID_DP_MAJETEK_ZAVAZKY), prehled);
    MajetekZavazkyDialog dialog(frame);
    EXPECT_EQ(dialog.GetTitle(), prehled);
}

// Without an update server set, one message says so plainly: no second box from the
// log and no ini key names.
TEST_F(FrameTest, VersionCheckWithoutUpdateServerSaysItIsNotSet) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    settings()->setNetUpdate(wxEmptyString);
    TestLog::clear();
    wxCommandEvent event(wxEVT_MENU, ID_CHECK_VERSION);
    wxTEST_DIALOG(frame->OnCheckVersion(event),
                  ExpectMessage(wxS("Adresa serveru s aktualizacemi programu není nastavena."),
                                "Informace", wxOK | wxICON_INFORMATION, wxID_OK));
    EXPECT_TRUE(TestLog::messages().empty()) << TestLog::joined();
}

TEST_F(FrameTest, ChangeFirmOpensTheChosenFirm) {
    registerFirm("rodo2.db", "Beta", true, {2025});
    registerFirm("rodo1.db", "Alfa", false, {2026});
    openFrame();
    wxCommandEvent event(wxEVT_MENU, ID_CHANGE_FIRMA);
    event.SetInt(-1);
    wxTEST_DIALOG(frame->OnChangeFirma(event),
                  wxExpectModal<wxSingleChoiceDialog>(wxS("Beta, IČ: 12345679")));
    flushEvents();
    EXPECT_EQ(settings()->dbname(), "rodo2.db");
    EXPECT_EQ(DbModel::instance()->firma().nazev(), "Beta");
    EXPECT_EQ(status(1), "2025");
    EXPECT_TRUE(enabled(ID_DPH_PRIZNANI));
    EXPECT_EQ(settings()->datum(), wxDateTime(31, wxDateTime::Dec, 2025));
}

// Only "ANO" exactly deletes; the firm then left is opened again.
TEST_F(FrameTest, DeleteFirmNeedsTheTypedConfirmation) {
    registerFirm("rodo2.db", "Beta", false, {2026});
    registerFirm("rodo1.db", "Alfa", false, {2026});
    openFrame();
    wxCommandEvent event(wxEVT_MENU, ID_DELETE_FIRMA);
    for (const wxString& typed : {wxString("ano"), wxString(" ANO"), wxString("Ano")}) {
        wxTEST_DIALOG(frame->OnDeleteFirma(event),
                      wxExpectModal<wxSingleChoiceDialog>(wxS("Beta, IČ: 12345679")),
                      wxExpectModal<wxTextEntryDialog>(typed));
        EXPECT_TRUE(wxFileExists(testDataDir() + "/rodo2.db")) << typed;
        EXPECT_TRUE(DbModel::instance()->isOpen());
    }
    wxTEST_DIALOG(frame->OnDeleteFirma(event),
                  wxExpectModal<wxSingleChoiceDialog>(wxS("Beta, IČ: 12345679")),
                  wxExpectModal<wxTextEntryDialog>("ANO"),
                  wxExpectModal<wxSingleChoiceDialog>(wxS("Alfa, IČ: 12345679")));
    EXPECT_FALSE(wxFileExists(testDataDir() + "/rodo2.db"));
    EXPECT_EQ(settings()->dbmap().size(), 1u);
    EXPECT_TRUE(DbModel::instance()->isOpen());
    EXPECT_EQ(DbModel::instance()->firma().nazev(), "Alfa");
    EXPECT_FALSE(enabled(ID_CHANGE_FIRMA));
}

// Closing offers a backup only when the last one is more than 14 days old.
TEST_F(FrameTest, BackupIsOfferedAtClosingAfterTwoWeeks) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    settings()->setLastBackup(wxDateTime(1, wxDateTime::Jun, 2026)); // 14 days before today
    wxCommandEvent quit(wxEVT_MENU, wxID_EXIT);
    frame->OnQuit(quit);
    wxTheApp->ProcessIdle();
    frame = nullptr;
    delete DbModel::instance();

    openFrame();
    settings()->setLastBackup(wxDateTime(31, wxDateTime::May, 2026)); // 15 days
    wxTEST_DIALOG(frame->OnQuit(quit), wxExpectDismissableModal<ZalohaDialog>(wxID_CANCEL));
    wxTheApp->ProcessIdle();
    frame = nullptr;
    delete DbModel::instance();
}

TEST_F(FrameTest, BalancesOfRegistersAndAccountsInTheirCurrencies) {
    registerFirm("rodo1.db", "Firma", false, {2026, 2025});
    openFrame();
    DbModel* model = DbModel::instance();
    // A receipt of 100.50 last year and an expense of 20 this year in the register POK1.
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,menaid,predkontaceid,"
        "pokladnaid,protistranaid,obdobirok,pausal) "
        "VALUES (1,'2025-05-01','PP1','a',100.5,100.5,1,1,1,1,0,2025,0)"));
    ASSERT_TRUE(model->tryExecuteUpdate(
        "INSERT INTO denik (id,datum,cislo,popis,castka,castkacizi,kurz,menaid,predkontaceid,"
        "pokladnaid,protistranaid,obdobirok,pausal) VALUES (2,'2026-02-01','PV1','b',20,20,1,1,"
        "(SELECT min(id) FROM predkontace WHERE prijem=0),1,0,2026,0)"));
    const wxString text = frame->stavPokladenBank();
    EXPECT_TRUE(text.StartsWith("Pokladny:\n")) << text;
    EXPECT_TRUE(text.Contains(wxS("(POK1): 80,50 Kč\n"))) << text;
    EXPECT_TRUE(text.Contains(wxS("Banky:\n"))) << text;
    EXPECT_TRUE(text.Contains(wxS("(BU1): 0,00 Kč\n"))) << text;
}

// The default payment term follows the open firm and year.
TEST_F(FrameTest, PaymentTermIsLoadedWithTheFirmAndTheYear) {
    registerFirm("rodo2.db", "Beta", false, {2026});
    registerFirm("rodo1.db", "Alfa", false, {2026, 2025});
    {
        settings()->setDbname("rodo1.db");
        wxEvtHandler sink;
        DbModel model(&sink);
        ASSERT_TRUE(model.openDatabase());
        model.editSettings(Settings(2026, 30));
        model.editSettings(Settings(2025, 21));
        model.closeDatabase();
    }
    settings()->setSplatnost(14);
    openFrame();
    EXPECT_EQ(settings()->splatnost(), 30);
    wxCommandEvent change(wxEVT_MENU, ID_CHANGE_OBDOBI);
    wxTEST_DIALOG(frame->OnChangeObdobi(change), wxExpectModal<wxSingleChoiceDialog>("2025"));
    EXPECT_EQ(settings()->splatnost(), 21);
    wxCommandEvent firm(wxEVT_MENU, ID_CHANGE_FIRMA);
    firm.SetInt(-1);
    wxTEST_DIALOG(frame->OnChangeFirma(firm),
                  wxExpectModal<wxSingleChoiceDialog>(wxS("Beta, IČ: 12345679")));
    EXPECT_EQ(settings()->splatnost(), 14);
}

// A firm added through the wizard becomes the open firm; nothing of the
// previous firm stays in the caches.
TEST_F(FrameTest, AddedFirmIsOpenedWithItsOwnCaches) {
    registerFirm("rodo1.db", "Alfa", true, {2025});
    created.push_back("rodo2.db");
    wxRemoveFile(testDataDir() + "/rodo2.db");
    openFrame();
    Smtp smtp = DbModel::instance()->smtp();
    smtp.setServer("smtp.alfa.cz");
    DbModel::instance()->setSmtp(smtp);
    wxCommandEvent event(wxEVT_MENU, ID_ADD_FIRMA);
    event.SetInt(-1);
    wxTEST_DIALOG(frame->OnAddFirma(event), wxExpectModal<FirmaWizard>(true));
    flushEvents();
    EXPECT_EQ(DbModel::instance()->firma().nazev(), wxS("Truhlářství"));
    EXPECT_TRUE(DbModel::instance()->smtp().server().IsEmpty());
    EXPECT_EQ(DbModel::instance()->currentRok(), 2026);
    EXPECT_EQ(settings()->dbmap().size(), 2u);
    EXPECT_TRUE(enabled(ID_CHANGE_FIRMA));
    EXPECT_FALSE(enabled(ID_DPH_PRIZNANI));
    EXPECT_EQ(frame->navigation()->GetItemText(frame->navigation()->GetRootItem()),
              wxS("Truhlářství"));
}

// The help book is UTF-8: its title, contents and page read as Czech.
TEST_F(FrameTest, HelpBookReadsCzech) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    wxCommandEvent event(wxEVT_MENU, wxID_HELP);
    frame->OnHelp(event);
    wxHtmlHelpWindow* window = frame->help().GetHelpWindow();
    ASSERT_NE(window, nullptr);
    const wxHtmlBookRecArray& books = window->GetData()->GetBookRecArray();
    ASSERT_EQ(books.size(), 1u);
    EXPECT_EQ(books[0].GetTitle(), wxS("Nápověda aplikace rodo"));
    EXPECT_EQ(window->GetData()->GetContentsArray()[0].name, wxS("Nápověda aplikace rodo"));
    EXPECT_EQ(window->GetHtmlWindow()->GetOpenedPageTitle(), wxS("Nápověda aplikace rodo"));
    // The parsed book's cache is kept with the user's data, not among the program's files.
    EXPECT_FALSE(wxFileExists(kwPaths::resourcesDir() + "/rodo.hhp.cached"));
    EXPECT_FALSE(wxFileExists(kwPaths::resourcesDir() + "/help/rodo.hhp.cached"));
    if (wxWindow* helpFrame = wxGetTopLevelParent(window)) saveScreenshot(helpFrame, "help");
    frame->help().Quit();
}

namespace {
NAVIGATION shownPage(rodoFrame* frame) {
    auto* page = dynamic_cast<kwPage*>(frame->book()->GetCurrentPage());
    return page ? page->navigation() : NAV_GROUP;
}
} // namespace

// After every change of the period or the firm the start page of the open firm is shown
// with the tree's root selected, whatever page was shown before.
TEST_F(FrameTest, StartPageFollowsPeriodAndFirmChanges) {
    registerFirm("rodo2.db", "Beta", false, {2026});
    registerFirm("rodo1.db", "Alfa", false, {2026, 2025, 2024});
    openFrame();
    auto showInvoices = [&] {
        frame->selectNavigation(NAV_VYDANE);
        ASSERT_EQ(shownPage(frame), NAV_VYDANE);
    };
    auto expectStartPage = [&](const char* after) {
        flushEvents();
        EXPECT_EQ(shownPage(frame), NAV_HOME) << after;
        EXPECT_EQ(frame->navigation()->GetSelection(), frame->navigation()->GetRootItem()) << after;
    };

    showInvoices();
    wxCommandEvent add(wxEVT_MENU, ID_ADD_OBDOBI);
    wxTEST_DIALOG(frame->OnAddObdobi(add), wxExpectDismissableModal<wxNumberEntryDialog>(wxID_OK));
    expectStartPage("period added");

    showInvoices();
    wxCommandEvent change(wxEVT_MENU, ID_CHANGE_OBDOBI);
    wxTEST_DIALOG(frame->OnChangeObdobi(change), wxExpectModal<wxSingleChoiceDialog>("2024"));
    expectStartPage("period changed");

    showInvoices();
    wxCommandEvent remove(wxEVT_MENU, ID_DELETE_OBDOBI);
    wxTEST_DIALOG(frame->OnDeleteObdobi(remove), wxExpectModal<wxSingleChoiceDialog>("2024"),
                  wxExpectModal<wxMessageDialog>(wxID_OK),
                  wxExpectModal<wxSingleChoiceDialog>("2026"));
    expectStartPage("period deleted");

    showInvoices();
    wxCommandEvent firm(wxEVT_MENU, ID_CHANGE_FIRMA);
    firm.SetInt(-1);
    wxTEST_DIALOG(frame->OnChangeFirma(firm),
                  wxExpectModal<wxSingleChoiceDialog>(wxS("Beta, IČ: 12345679")));
    expectStartPage("firm changed");

    showInvoices();
    created.push_back("rodo3.db");
    wxRemoveFile(testDataDir() + "/rodo3.db");
    wxCommandEvent added(wxEVT_MENU, ID_ADD_FIRMA);
    added.SetInt(-1);
    wxTEST_DIALOG(frame->OnAddFirma(added), wxExpectModal<FirmaWizard>(true));
    expectStartPage("firm added");

    // The restore command, here given up at its confirmation.
    showInvoices();
    wxCommandEvent restore(wxEVT_MENU, ID_OBNOVA);
    wxTEST_DIALOG(frame->OnObnova(restore), wxExpectModal<wxTextEntryDialog>("ne"));
    expectStartPage("restore");
}

// A click on the selected root shows the start page also when another page is shown.
TEST_F(FrameTest, ClickOnTheSelectedRootShowsTheStartPage) {
    registerFirm("rodo1.db", "Alfa", false, {2026});
    openFrame();
    frame->book()->AppendPage(new VydanaPage(frame->book()));
    ASSERT_EQ(shownPage(frame), NAV_VYDANE);
    wxTreeCtrl* tree = frame->navigation();
    ASSERT_EQ(tree->GetSelection(), tree->GetRootItem());
    wxTreeEvent click(wxEVT_TREE_ITEM_ACTIVATED, tree, tree->GetRootItem());
    tree->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(shownPage(frame), NAV_HOME);
}

TEST_F(FrameTest, SingleClickOnTheSelectedRootShowsTheStartPage) {
    registerFirm("rodo1.db", "Alfa", false, {2026});
    openFrame();
    frame->book()->AppendPage(new VydanaPage(frame->book()));
    ASSERT_EQ(shownPage(frame), NAV_VYDANE);
    wxTreeCtrl* tree = frame->navigation();
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(tree->GetRootItem(), rect, true));
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(rect.GetPosition() + wxPoint(3, rect.height / 2));
    click.SetEventObject(tree);
    tree->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(shownPage(frame), NAV_HOME);
}

// The journal's tree node reads as the journal is called.
TEST_F(FrameTest, JournalNodeIsPenezniDenik) {
    registerFirm("rodo1.db", "Alfa", false, {2026});
    openFrame();
    frame->selectNavigation(NAV_DENIK);
    wxTreeCtrl* tree = frame->navigation();
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), wxS("Peněžní deník"));
}

// The saved geometry comes back at the next start, and never off the screen.
TEST_F(FrameTest, SavedPositionIsRestoredOnTheScreen) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    frame->SetSize(wxRect(60, 70, 640, 480));
    closeFrame();
    EXPECT_EQ(settings()->x(), 60);
    EXPECT_EQ(settings()->y(), 70);
    openFrame();
    EXPECT_EQ(frame->GetRect(), wxRect(60, 70, 640, 480));
    closeFrame();

    const wxRect area = wxDisplay(0u).GetClientArea();
    struct Case {
        wxRect saved;
        wxRect expected;
    } const cases[] = {
        {wxRect(60, 70, 640, 480), wxRect(60, 70, 640, 480)},
        {wxRect(5000, 4000, 640, 480),
         wxRect(area.GetRight() + 1 - 640, area.GetBottom() + 1 - 480, 640, 480)},
        {wxRect(-3000, -50, 640, 480), wxRect(area.x, area.y, 640, 480)},
        {wxRect(10, 10, 9000, 9000), area},
        {wxRect(10, 10, 20, 20), wxRect(10, 10, 400, 300)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rodoFrame::keptOnScreen(c.saved), c.expected)
            << c.saved.x << "," << c.saved.y << " " << c.saved.width << "x" << c.saved.height;
}

// A first run given up in the wizard leaves the saved geometry as it was.
TEST_F(FrameTest, CancelledFirstRunStoresNoGeometry) {
    settings()->setDbname(wxEmptyString);
    settings()->setDbmap({});
    settings()->setX(11);
    settings()->setW(777);
    settings()->setAuiperspective(wxEmptyString);
    wxTEST_DIALOG(frame = new rodoFrame(nullptr, "roDO"), wxExpectModal<FirmaWizard>(false));
    wxTheApp->ProcessIdle();
    frame = nullptr;
    delete DbModel::instance();
    settings()->load();
    EXPECT_EQ(settings()->x(), 11);
    EXPECT_EQ(settings()->w(), 777);
    EXPECT_TRUE(settings()->auiperspective().IsEmpty());
}

// The status bar shows the whole firm name and IČ.
TEST_F(FrameTest, StatusBarShowsTheWholeFirm) {
    const wxString nazev = wxS("Truhlářství Novák a synové, výroba nábytku, spol. s r. o.");
    registerFirm("rodo1.db", nazev, false, {2026});
    openFrame();
    frame->SetSize(900, 600);
    frame->SendSizeEvent();
    wxStatusBar* bar = frame->GetStatusBar();
    wxRect field;
    ASSERT_TRUE(bar->GetFieldRect(0, field));
    EXPECT_GE(field.width, bar->GetTextExtent(status(0)).x) << status(0);
    // Narrower windows cut the text visibly and show it whole as a tooltip.
    EXPECT_TRUE(bar->HasFlag(wxSTB_SHOW_TIPS));
    EXPECT_TRUE(bar->HasFlag(wxSTB_ELLIPSIZE_END));
    saveScreenshot(frame, "main-window");
}

// Stocktakings count a warehouse: without one the command asks for it first and stops when
// the user gives none.
TEST_F(FrameTest, StocktakingsCommandAsksForAWarehouseFirst) {
    registerFirm("rodo1.db", wxS("Pekárna Novák"), false, {2026});
    openFrame();
    wxCommandEvent event(wxEVT_MENU, ID_INVENTURY);
    wxTEST_DIALOG(frame->OnInventury(event),
                  wxExpectDismissableModal<SkladDialog>(wxID_CANCEL).Describe("warehouse"));
    EXPECT_EQ(DbModel::instance()->getSkladyCount(), 0);

    wxTEST_DIALOG(frame->OnInventury(event),
                  setup::Answer<SkladDialog>(wxID_OK,
                                             [](SkladDialog& sklad) {
                                                 setup::type(sklad, {{"nazev", wxS("Hlavní")}});
                                             }),
                  wxExpectDismissableModal<InventuryDialog>(wxID_OK).Describe("stocktakings"));
    EXPECT_EQ(DbModel::instance()->getSkladyCount(), 1);

    // With a warehouse the list opens at once.
    wxTEST_DIALOG(frame->OnInventury(event),
                  wxExpectDismissableModal<InventuryDialog>(wxID_CANCEL));
}

// ---- firm files that cannot be used, and failed writes ----------------------

namespace {
ExpectMessage expectError(const wxString& text) {
    return ExpectMessage(text, wxS("Chyba"), wxOK | wxICON_ERROR);
}
} // namespace

// A firm file that is no use is refused at start-up with the reason and the file's
// name, and the program ends instead of waiting or opening it anyway.
TEST_F(FrameTest, UnusableFirmFileEndsTheStartWithItsReason) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    const wxString path = testDataDir() + "/rodo1.db";
    {
        OtherProcessLock other(path);
        ASSERT_TRUE(other.holds());
        wxTEST_DIALOG(frame = new rodoFrame(nullptr, "roDO"),
                      expectError(wxString::Format(wxS("Soubor %s používá jiný program.\n"
                                                       "Zavřete ho a zkuste to znovu."),
                                                   path)));
        expectStartRefused();
    }
    {
        wxSQLite3Database other;
        other.Open(path);
        other.ExecuteUpdate("DELETE FROM firma");
        other.Close();
    }
    wxTEST_DIALOG(
        frame = new rodoFrame(nullptr, "roDO"),
        expectError(wxString::Format(wxS("Soubor %s není databáze firmy programu rodo."), path)));
    expectStartRefused();
}

// A registered file that has gone and cannot be created again is not reported as created.
TEST_F(FrameTest, MissingFirmFileThatCannotBeCreatedIsReported) {
    settings()->addDbnamePair("rodo7.db", "Ztracena_1");
    settings()->setDbname("rodo7.db");
    created.push_back("rodo7.db");
    {
        WithoutWriteAccess readOnly(testDataDir());
        wxTEST_DIALOG(
            frame = new rodoFrame(nullptr, "roDO"),
            expectError(wxString::Format(wxS("Do složky %s nelze zapisovat."), testDataDir())));
    }
    EXPECT_FALSE(wxFileExists(testDataDir() + "/rodo7.db"));
    expectStartRefused();
}

// At a firm change the reason is shown, the file is left as it was and the firm open
// before comes back.
TEST_F(FrameTest, FirmChangeToAnUnusableFileKeepsTheOpenFirm) {
    registerFirm("rodo2.db", "Beta", false, {2025});
    registerFirm("rodo1.db", "Alfa", false, {2026});
    openFrame();
    const wxString path = testDataDir() + "/rodo2.db";
    wxCommandEvent event(wxEVT_MENU, ID_CHANGE_FIRMA);
    event.SetInt(-1);
    auto expectAlfaOpen = [this]() {
        EXPECT_TRUE(DbModel::instance()->isOpen());
        EXPECT_EQ(DbModel::instance()->firma().nazev(), "Alfa");
        EXPECT_EQ(settings()->dbname(), "rodo1.db");
    };
    {
        OtherProcessLock other(path);
        ASSERT_TRUE(other.holds());
        wxTEST_DIALOG(frame->OnChangeFirma(event),
                      wxExpectModal<wxSingleChoiceDialog>(wxS("Beta, IČ: 12345679")),
                      expectError(wxString::Format(wxS("Soubor %s používá jiný program.\n"
                                                       "Zavřete ho a zkuste to znovu."),
                                                   path)));
        expectAlfaOpen();
    }
    // Another program's database under the firm's name.
    wxRemoveFile(path);
    {
        wxSQLite3Database other;
        other.Open(path);
        other.ExecuteUpdate("CREATE TABLE notes (id INTEGER, text TEXT)");
        other.Close();
    }
    const wxULongLong size = wxFileName::GetSize(path);
    wxTEST_DIALOG(
        frame->OnChangeFirma(event), wxExpectModal<wxSingleChoiceDialog>(wxS("Beta, IČ: 12345679")),
        expectError(wxString::Format(wxS("Soubor %s není databáze firmy programu rodo."), path)));
    expectAlfaOpen();
    EXPECT_EQ(wxFileName::GetSize(path), size);
}

// Period changes the file refuses are reported, and the year stays.
TEST_F(FrameTest, PeriodWritesTheFileRefusesAreReported) {
    registerFirm("rodo1.db", "Firma", false, {2026, 2025});
    openFrame();
    const wxString path = testDataDir() + "/rodo1.db";
    ASSERT_TRUE(DbModel::instance()->tryExecuteUpdate("PRAGMA query_only = ON"));

    wxCommandEvent add(wxEVT_MENU, ID_ADD_OBDOBI);
    wxTEST_DIALOG(frame->OnAddObdobi(add), wxExpectDismissableModal<wxNumberEntryDialog>(wxID_OK),
                  expectError(wxString::Format(
                      wxS("Období 2025 se nepodařilo uložit do souboru firmy %s."), path)));
    wxCommandEvent change(wxEVT_MENU, ID_CHANGE_OBDOBI);
    wxTEST_DIALOG(frame->OnChangeObdobi(change), wxExpectModal<wxSingleChoiceDialog>("2025"),
                  expectError(wxString::Format(
                      wxS("Období 2025 se nepodařilo uložit do souboru firmy %s."), path)));
    wxCommandEvent remove(wxEVT_MENU, ID_DELETE_OBDOBI);
    wxTEST_DIALOG(frame->OnDeleteObdobi(remove), wxExpectModal<wxSingleChoiceDialog>("2025"),
                  wxExpectModal<wxMessageDialog>(wxID_OK),
                  expectError(wxString::Format(
                      wxS("Období 2025 se nepodařilo smazat ze souboru firmy %s."), path)));
    flushEvents();
    EXPECT_EQ(DbModel::instance()->currentRok(), 2026);
    EXPECT_EQ(status(1), "2026");
    ASSERT_TRUE(DbModel::instance()->tryExecuteUpdate("PRAGMA query_only = OFF"));
    EXPECT_TRUE(DbModel::instance()->hasObdobi(2025));
}

// A firm whose file cannot be removed stays registered, and the user hears why.
TEST_F(FrameTest, FirmWhoseFileCannotBeRemovedStays) {
    registerFirm("rodo2.db", "Beta", false, {2026});
    registerFirm("rodo1.db", "Alfa", false, {2026});
    openFrame();
    wxCommandEvent event(wxEVT_MENU, ID_DELETE_FIRMA);
    {
        WithoutWriteAccess readOnly(testDataDir());
        wxTEST_DIALOG(
            frame->OnDeleteFirma(event),
            wxExpectModal<wxSingleChoiceDialog>(wxS("Beta, IČ: 12345679")),
            wxExpectModal<wxTextEntryDialog>("ANO"),
            expectError(wxString::Format(wxS("Soubor %s se nepodařilo smazat, firma zůstává."),
                                         testDataDir() + "/rodo2.db")));
    }
    EXPECT_TRUE(wxFileExists(testDataDir() + "/rodo2.db"));
    EXPECT_EQ(settings()->dbmap().size(), 2u);
    EXPECT_TRUE(DbModel::instance()->isOpen());
    EXPECT_EQ(DbModel::instance()->firma().nazev(), "Alfa");
}

// Settings that cannot be saved at closing are reported with the file's name.
TEST_F(FrameTest, SettingsThatCannotBeSavedAtClosingAreReported) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    const wxString folder = testDataDir() + "/ini";
    wxMkdir(folder, 0700);
    settings()->useFile(folder + "/rodo.ini");
    {
        WithoutWriteAccess readOnly(folder);
        wxTEST_DIALOG(closeFrame(), expectError(wxString::Format(
                                        wxS("Nastavení se nepodařilo uložit do souboru %s."),
                                        folder + "/rodo.ini")));
    }
    wxRmdir(folder);
}

// A query that fails under a menu command does not end the program: the user gets a
// Czech box and the window goes on.
TEST_F(FrameTest, FailedQueryUnderACommandIsShownAndTheProgramGoesOn) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    ASSERT_TRUE(DbModel::instance()->tryExecuteUpdate("PRAGMA foreign_keys = OFF"));
    ASSERT_TRUE(DbModel::instance()->tryExecuteUpdate("DROP TABLE pokladna"));
    wxCommandEvent balances(wxEVT_MENU, ID_STAV_POKLADEN_BANK);
    balances.SetEventObject(frame);
    wxTEST_DIALOG(frame->HandleWindowEvent(balances),
                  expectError(wxString::Format(wxS("Při práci se souborem firmy %s došlo k chybě.\n"
                                                   "Operace nebyla dokončena."),
                                               testDataDir() + "/rodo1.db")));
    EXPECT_FALSE(wxPendingDelete.Member(frame));
    EXPECT_TRUE(DbModel::instance()->isOpen());
    EXPECT_EQ(DbModel::instance()->firma().nazev(), "Firma");
}

// ---- VAT commands -----------------------------------------------------------------------

namespace {

void writeCodeList(const wxString& name, const wxString& content) {
    wxFFile file(testDataDir() + "/" + name, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_TRUE(file.Write(content, wxConvUTF8));
}

const wxString FILING_QUESTION =
    wxS("Je třeba stáhnout číselníky potřebné pro přiznání.\nStáhnout teď?");

} // namespace

TEST_F(FrameTest, VatListCommandsOpenTheirDialogs) {
    registerFirm("rodo1.db", "Platce", true, {2026});
    openFrame();
    EXPECT_TRUE(enabled(ID_DPH_DRUH));
    EXPECT_TRUE(enabled(ID_DPH_SEZNAM));
    wxCommandEvent druh(wxEVT_MENU, ID_DPH_DRUH);
    wxTEST_DIALOG(frame->ProcessWindowEvent(druh),
                  wxExpectDismissableModal<DphDruhyDialog>(wxID_CANCEL));
    wxCommandEvent seznam(wxEVT_MENU, ID_DPH_SEZNAM);
    wxTEST_DIALOG(frame->ProcessWindowEvent(seznam),
                  wxExpectDismissableModal<SeznamDphDialog>(wxID_OK));
}

TEST_F(FrameTest, FilingChecksCodeListsAndTaxpayerFirst) {
    registerFirm("rodo1.db", "Platce", true, {2026});
    const std::vector<wxString> lists = {"okec.xml", "ufo.xml", "pracufo.xml", "zeme.xml",
                                         "obce.xml"};
    for (const wxString& name : lists)
        wxRemoveFile(testDataDir() + "/" + name);
    openFrame();
    wxCommandEvent priznani(wxEVT_MENU, ID_DPH_PRIZNANI);
    // Without code lists: the question; Cancel starts nothing.
    wxTEST_DIALOG(frame->ProcessWindowEvent(priznani),
                  ExpectMessage(FILING_QUESTION, wxS("Dotaz"), wxOK | wxCANCEL, wxID_CANCEL));

    for (const wxString& name : lists) {
        created.push_back(name);
        writeCodeList(name, wxS("<Ciselnik><R c_nace=\"62010\" naz_nace=\"Programování\" "
                                "naz_obce=\"PRAHA 8\" psc=\"18000\" c_fu=\"8\" nazu_ufo=\"FÚ\" "
                                "c_ufo=\"451\" nazu_pracufo=\"ÚP\" c_pracufo=\"2008\" "
                                "c_pufo=\"8\"/></Ciselnik>"));
    }
    // Fresh code lists and no taxpayer yet: the taxpayer dialog comes first, and its Cancel
    // starts no filing.
    wxTEST_DIALOG(frame->ProcessWindowEvent(priznani),
                  wxExpectDismissableModal<PriznaniDialog>(wxID_CANCEL));
    // Confirmed, the command goes on to the VAT return wizard.
    wxTEST_DIALOG(frame->ProcessWindowEvent(priznani),
                  wxExpectDismissableModal<PriznaniDialog>(wxID_OK),
                  wxExpectDismissableModal<Dphdp3Wizard>(wxID_CANCEL));
    // With both in place the EC sales list command opens its wizard.
    Priznani platce = DbModel::instance()->priznani();
    platce.setJmeno(wxS("Jan"));
    ASSERT_TRUE(DbModel::instance()->setPriznani(platce));
    wxCommandEvent sh(wxEVT_MENU, ID_DPH_SH);
    wxTEST_DIALOG(frame->ProcessWindowEvent(sh),
                  wxExpectDismissableModal<DphshWizard>(wxID_CANCEL));
}

TEST_F(FrameTest, ControlStatementNeedsAYearAfter2015) {
    registerFirm("rodo1.db", "Platce", true, {2015, 2014});
    openFrame();
    // A new firm file starts with the current year; this firm kept only the old ones.
    ASSERT_TRUE(DbModel::instance()->tryExecuteUpdate("DELETE FROM obdobi WHERE rok>2015"));
    wxCommandEvent kh(wxEVT_MENU, ID_DPH_KH);
    wxTEST_DIALOG(
        frame->ProcessWindowEvent(kh),
        ExpectMessage(wxS("Kontrolní hlášení se podává až od roku 2016."), wxS("Informace"), wxOK));
}

TEST_F(FrameTest, FailedCodeListDownloadIsToldAndStartsNothing) {
    registerFirm("rodo1.db", "Platce", true, {2026});
    for (const char* name : {"okec.xml", "ufo.xml", "pracufo.xml", "zeme.xml", "obce.xml"})
        wxRemoveFile(testDataDir() + "/" + name);
    openFrame();
    // Nothing listens on the discard port of this machine.
    settings()->setNetCiselniky("http://127.0.0.1:9");
    wxCommandEvent sh(wxEVT_MENU, ID_DPH_SH);
    wxTEST_DIALOG(
        frame->ProcessWindowEvent(sh),
        ExpectMessage(wxS("Je třeba stáhnout číselníky potřebné pro hlášení.\nStáhnout teď?"),
                      wxS("Dotaz"), wxOK | wxCANCEL),
        wxExpectModal<wxMessageDialog>(wxID_OK).Describe("download failure"));
    EXPECT_FALSE(wxFileExists(testDataDir() + "/okec.xml"));
}

namespace {
HomePage* homePage(rodoFrame* frame) {
    for (size_t n = 0; n < frame->book()->GetPageCount(); ++n)
        if (auto* home = dynamic_cast<HomePage*>(frame->book()->GetPage(n))) return home;
    return nullptr;
}
} // namespace

// The start page reads the year's figures once at start, the change code of the open
// included, and not while another page is shown; back on it, the user sees them fresh.
TEST_F(FrameTest, StartPageIsComposedOnceAtStartAndOnlyWhileShown) {
    registerFirm("rodo1.db", "Firma", false, {2026});
    openFrame();
    HomePage* home = homePage(frame);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->compositions(), 1);

    frame->selectNavigation(NAV_VYDANE);
    frame->selectNavigation(NAV_DENIK);
    flushEvents();
    EXPECT_EQ(home->compositions(), 1);

    DbModel* model = DbModel::instance();
    ASSERT_TRUE(model->addDenik(Denik(model->getLastId("denik"),
                                      wxDateTime(2, wxDateTime::Mar, 2026), "PP1", wxS("Tržba"),
                                      321.0, 321.0, 1.0, "", 1, 1, 0, 0, 0, 0, 2026, 0)));
    flushEvents();
    EXPECT_EQ(home->compositions(), 1);

    frame->selectNavigation(NAV_HOME);
    EXPECT_EQ(home->compositions(), 2);
    auto* html = dynamic_cast<wxHtmlWindow*>(home->FindWindow("htmlWindow"));
    ASSERT_NE(html, nullptr);
    EXPECT_TRUE(html->ToText().Contains(wxS("Celkem: 321,00 Kč"))) << html->ToText();
}
