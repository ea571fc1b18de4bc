// Runs a print command of a page or dialog: a print reads the firm file while it
// is built, and a file that cannot be read is told to the user in Czech instead
// of reaching the toolkit.
#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

class kwPrintCommand {
public:
    // what: the print's name for the message ("knihu inventur").
    static bool run(wxWindow* parent, const wxString& what, const std::function<void()>& command);
    // Binds the menu command id of the window to run the print.
    static void bind(wxWindow* window, int id, const wxString& what,
                     const std::function<void()>& command);
};
