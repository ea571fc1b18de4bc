// The application object: refuses a second copy for the same user (raising the
// first one's window), prepares
// the process and shows the main window.
#pragma once

#include <wx/app.h>

#include <memory>

class kwOkLabelHook;
class rodoFrame;
class wxLocale;
class wxPreferencesEditor;
class kwSingleInstance;

class rodoApp : public wxApp {
public:
    rodoApp();
    ~rodoApp() override;

    // A start beside a running copy hands over to it (that copy comes to the front) and
    // ends here, successfully: it did what the user asked.
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    // An error that escapes an event handler is shown in Czech; the program goes on
    // when the error is one it knows.
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;

    // The Czech locale with the toolkit's own Czech texts (stock buttons, wizard,
    // message captions, help window); the previous locale returns when it is deleted.
    static wxLocale* createCzechLocale();
    // What a second start asks of the running copy: its windows come to the front.
    static void raiseWindows();
    // Hands the lower layers what they ask of the program above them (the print
    // framework its firm and its save dialog, the document editors their pickers); the
    // constructor calls it.
    static void connectLayers();

    // Opens a fresh preferences editor over the parent, replacing the last one.
    void ShowPreferencesEditor(wxWindow* parent);
    void DismissPreferencesEditor();

private:
    std::unique_ptr<kwSingleInstance> m_instance;
    // Another copy runs and was asked to come to the front; this one has nothing to show.
    bool m_handedOver = false;
    std::unique_ptr<kwOkLabelHook> m_okLabels;
    wxLocale* m_locale;
    std::unique_ptr<wxPreferencesEditor> m_prefsEditor;
    rodoFrame* m_frame;
};

wxDECLARE_APP(rodoApp);
