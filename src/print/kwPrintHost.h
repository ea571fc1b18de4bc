// What the print framework needs from the program above it: the open firm's name, logo
// and stamp, and where the user wants a PDF saved. The framework knows neither the model
// nor the program's dialogs; the application installs the host when it starts.
#pragma once

#include <wx/string.h>

class wxWindow;

class kwPrintHost {
public:
    virtual ~kwPrintHost() = default;

    // The open firm's name, the author of every PDF; empty when none is open.
    virtual wxString firmaNazev() const = 0;
    // The files of the firm's logo and stamp that templates name by keyword; empty
    // when none is set.
    virtual wxString firmaLogo() const = 0;
    virtual wxString firmaRazitko() const = 0;
    // Asks where to save a PDF offered as fileName; empty when the user cancelled.
    virtual wxString askPdfPath(wxWindow* parent, const wxString& message,
                                const wxString& fileName) = 0;

    // The installed host, or null: then prints show no firm and a PDF path cannot be
    // asked for.
    static kwPrintHost* get();
    // The host lives as long as the program; null uninstalls it.
    static void install(kwPrintHost* host);
};
