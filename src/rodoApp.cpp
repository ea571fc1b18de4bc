#include "rodoApp.h"

#include "gui/dialogs/FakturacePage.h"
#include "gui/dialogs/RadyPage.h"
#include "gui/kwDialogs.h"
#include "kwArt.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "rodoFrame.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/preferences.h>
#include <wx/snglinst.h>
#include <wx/sysopt.h>
#include <wx/wxsqlite3.h>

#include <exception>

rodoApp::rodoApp() : m_checker(nullptr), m_locale(nullptr), m_frame(nullptr) {}

rodoApp::~rodoApp() = default;

bool rodoApp::OnInit() {
    SetAppName("rodo");
    m_checker = new wxSingleInstanceChecker("rodo", wxEmptyString);
    if (m_checker->IsAnotherRunning()) {
        wxLogError(wxS("roDO už běží"));
        delete m_checker;
        m_checker = nullptr;
        return false;
    }
    wxInitAllImageHandlers();
    kwSettings::instance()->load();
    if (!kwSettings::instance()->iniProblem().empty())
        kwDialogs::warn(nullptr, kwSettings::instance()->iniProblem());
    wxSystemOptions::SetOption("mac.listctrl.always_use_generic", 1);

    // The program speaks Czech: amounts with a decimal comma, Czech dates.
    wxLocale::AddCatalogLookupPathPrefix("../Resources/locale");
    m_locale = new wxLocale;
    if (!m_locale->Init(wxLANGUAGE_CZECH, wxLOCALE_LOAD_DEFAULT))
        m_locale->Init(wxLANGUAGE_DEFAULT, wxLOCALE_LOAD_DEFAULT);

    m_frame = new rodoFrame(nullptr, "roDO");
    m_frame->SetIcon(kwArt::appIcon());
    m_frame->Show(true);
    return true;
}

int rodoApp::OnExit() {
    delete m_checker;
    m_checker = nullptr;
    return wxApp::OnExit();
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
    m_prefsEditor->Show(parent);
}

void rodoApp::DismissPreferencesEditor() {
    if (m_prefsEditor) m_prefsEditor->Dismiss();
}
