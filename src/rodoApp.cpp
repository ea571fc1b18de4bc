#include "rodoApp.h"

#include "gui/preferences/FakturacePage.h"
#include "gui/dialogs/DokladHost.h"
#include "gui/preferences/EmailPage.h"
#include "gui/preferences/RadyPage.h"
#include "mail/kwKeyring.h"
#include "model/DbModel.h"
#include "gui/kwDialogs.h"
#include "gui/kwOkLabelHook.h"
#include "gui/prints/FirmaPrintHost.h"
#include "kwArt.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "kwSingleInstance.h"
#include "rodoFrame.h"

#include <wx/intl.h>
#include <wx/toplevel.h>
#include <wx/translation.h>
#include <wx/log.h>
#include <wx/preferences.h>
#include <wx/sysopt.h>
#include <wx/wxsqlite3.h>

#include <exception>

rodoApp::rodoApp() : m_locale(nullptr), m_frame(nullptr) { connectLayers(); }

void rodoApp::connectLayers() {
    static FirmaPrintHost printHost;
    kwPrintHost::install(&printHost);
    static DokladHost dokladHost;
    kwDokladHost::install(&dokladHost);
}

rodoApp::~rodoApp() = default;

bool rodoApp::OnInit() {
    SetAppName("rodo");
#ifdef NDEBUG
    // The toolkit's developer checks stay out of the user's way in a release build.
    wxDisableAsserts();
#endif
    // First of all: every path below lies in the data folder, found from HOME, which the
    // toolkit reads as the locale encodes it. Before the locale a HOME with Czech letters
    // is not read at all and the account's home is taken in its place, so the settings
    // and the lock would lie in one home and the firm in another.
    m_locale = createCzechLocale();
    wxInitAllImageHandlers();
    m_okLabels = std::make_unique<kwOkLabelHook>();
    m_okLabels->Register();

    // Without a data folder it can write in, nothing the user did would be kept (the
    // first-run wizard's firm, the settings): the program says so once and ends before
    // any window, with a failure status.
    const wxString dataDir = kwPaths::userDataDir();
    if (!kwPaths::isWritableFolder(dataDir)) {
        kwDialogs::error(nullptr, kwPaths::unwritableFolderText(dataDir));
        // The toolkit calls OnExit only after a start that succeeded.
        delete m_locale;
        m_locale = nullptr;
        return false;
    }
    m_instance = std::make_unique<kwSingleInstance>();
    if (m_instance->anotherRunning()) {
        m_instance.reset();
        // Refusing to start would end the process with a failure status.
        m_handedOver = true;
        return true;
    }
    kwSettings::instance()->load();
    if (!kwSettings::instance()->iniProblem().empty())
        kwDialogs::warn(nullptr, kwSettings::instance()->iniProblem());
    wxSystemOptions::SetOption("mac.listctrl.always_use_generic", 1);

    // Mail-server passwords live in the desktop keyring, never in the firm file.
    static kwKeyring keyring;
    DbModel::setSecretStore(&keyring);

    // Listening already while the first-run wizard asks for the firm.
    m_instance->listen(&rodoApp::raiseWindows);
    m_frame = new rodoFrame(nullptr, "roDO");
    m_frame->SetIcon(kwArt::appIcon());
    m_frame->Show(true);
    return true;
}

int rodoApp::OnRun() { return m_handedOver ? 0 : wxApp::OnRun(); }

int rodoApp::OnExit() {
    m_instance.reset();
    m_okLabels.reset();
    delete m_locale;
    m_locale = nullptr;
    const int code = wxApp::OnExit();
    // The toolkit flushes its log once more when the application object is gone and no
    // message box can be made any longer: a message logged that late ended the program
    // with a crash. From here on messages go to the standard error output.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return code;
}

wxLocale* rodoApp::createCzechLocale() {
    // The program speaks Czech: amounts with a decimal comma, Czech dates, and the
    // toolkit's catalog (Debian wx3.2-i18n) wherever the program or the system keeps it.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(kwPaths::resourcesDir() + "/locale");
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix("/usr/share/locale");
    auto* locale = new wxLocale;
    if (!locale->Init(wxLANGUAGE_CZECH, wxLOCALE_LOAD_DEFAULT))
        locale->Init(wxLANGUAGE_DEFAULT, wxLOCALE_LOAD_DEFAULT);
    return locale;
}

void rodoApp::raiseWindows() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (!top || !top->IsShown() || wxPendingDelete.Member(top)) continue;
        top->Iconize(false);
        top->Raise();
        top->RequestUserAttention();
    }
}

bool rodoApp::OnExceptionInMainLoop() {
    // A failed query or write leaves the file as it was (writers work in savepoints),
    // so the user is told and the program goes on; anything else is not ours to judge.
    try {
        throw;
    } catch (wxSQLite3Exception& e) {
        wxLogDebug("OnExceptionInMainLoop: %s", e.GetMessage());
        kwDialogs::error(GetTopWindow(), wxString::Format(wxS("Při práci se souborem firmy %s "
                                                              "došlo k chybě.\nOperace nebyla "
                                                              "dokončena."),
                                                          kwPaths::userDataDir() + "/" +
                                                              kwSettings::instance()->dbname()));
        return true;
    } catch (std::exception& e) {
        wxLogDebug("OnExceptionInMainLoop: %s", e.what());
        kwDialogs::error(GetTopWindow(), wxS("Došlo k chybě.\nOperace nebyla dokončena."));
        return true;
    } catch (...) {
        OnUnhandledException();
        return false;
    }
}

void rodoApp::OnUnhandledException() {
    kwDialogs::error(nullptr, wxS("Došlo k neočekávané chybě.\nProgram bude ukončen."));
}

void rodoApp::ShowPreferencesEditor(wxWindow* parent) {
    m_prefsEditor = std::make_unique<wxPreferencesEditor>(wxEmptyString);
    m_prefsEditor->AddPage(new FakturacePage());
    m_prefsEditor->AddPage(new RadyPage());
    m_prefsEditor->AddPage(new EmailPage());
    m_prefsEditor->Show(parent);
}

void rodoApp::DismissPreferencesEditor() {
    if (m_prefsEditor) m_prefsEditor->Dismiss();
}
