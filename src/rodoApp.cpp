#include "rodoApp.h"

#include "gui/dialogs/FakturacePage.h"
#include "gui/dialogs/RadyPage.h"
#include "kwArt.h"
#include "kwPaths.h"
#include "kwSettings.h"
#include "rodoFrame.h"

#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/log.h>
#include <wx/preferences.h>
#include <wx/snglinst.h>
#include <wx/sysopt.h>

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
    wxSystemOptions::SetOption("mac.listctrl.always_use_generic", 1);

    m_locale = createCzechLocale();

    m_frame = new rodoFrame(nullptr, "roDO");
    m_frame->SetIcon(kwArt::appIcon());
    m_frame->Show(true);
    return true;
}

int rodoApp::OnExit() {
    delete m_checker;
    m_checker = nullptr;
    delete m_locale;
    m_locale = nullptr;
    return wxApp::OnExit();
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

void rodoApp::ShowPreferencesEditor(wxWindow* parent) {
    m_prefsEditor = std::make_unique<wxPreferencesEditor>(wxEmptyString);
    m_prefsEditor->AddPage(new FakturacePage());
    m_prefsEditor->AddPage(new RadyPage());
    m_prefsEditor->Show(parent);
}

void rodoApp::DismissPreferencesEditor() {
    if (m_prefsEditor) m_prefsEditor->Dismiss();
}
