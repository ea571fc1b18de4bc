// The application object: refuses a second copy for the same user, prepares
// the process and shows the main window.
#pragma once

#include <wx/app.h>

#include <memory>

class rodoFrame;
class wxLocale;
class wxPreferencesEditor;
class wxSingleInstanceChecker;

class rodoApp : public wxApp {
public:
    rodoApp();
    ~rodoApp() override;

    bool OnInit() override;
    int OnExit() override;
    // An error that escapes an event handler is shown in Czech; the program goes on
    // when the error is one it knows.
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;

    // Opens a fresh preferences editor over the parent, replacing the last one.
    void ShowPreferencesEditor(wxWindow* parent);
    void DismissPreferencesEditor();

private:
    wxSingleInstanceChecker* m_checker;
    wxLocale* m_locale;
    std::unique_ptr<wxPreferencesEditor> m_prefsEditor;
    rodoFrame* m_frame;
};

wxDECLARE_APP(rodoApp);
