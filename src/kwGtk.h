// The few GTK calls the toolkit does not offer: placing a shown top-level window,
// the accessible names of controls (the toolkit has no accessibility interface
// on GTK) and file choosers' filters that ignore the case of names. GTK's
// development files are not among the build's dependencies, so the functions are
// looked up in the running process, where the toolkit has loaded GTK; where they
// are missing every call does nothing.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxToolBar;
class wxTopLevelWindow;
class wxWindow;

class kwGtk {
public:
    // Asks the window manager to put the window's frame at the position now. A window
    // manager may place a new window where it likes, ignoring the position the toolkit
    // asked for before the window was shown; a request made once it is shown is obeyed.
    static void moveWindow(wxTopLevelWindow* window, const wxPoint& position);

    // The name screen readers and test drivers know the control by.
    static void setAccessibleName(wxWindow* window, const wxString& name);
    static wxString accessibleName(wxWindow* window);
    // The same for the button of the tool at the position (counted as the toolkit
    // counts tools, separators included) of a realized tool bar.
    static void setToolAccessibleName(wxToolBar* toolBar, size_t position, const wxString& name);
    static wxString toolAccessibleName(wxToolBar* toolBar, size_t position);

    // Makes every filter of a file chooser (a file dialog, or a file picker's button)
    // also list the names its patterns match in other letter cases. GTK matches a
    // pattern as written, so "*.jpg" alone would hide a camera's IMG_0001.JPG, which
    // the choosers of other desktops show. Does nothing to a window that is no chooser.
    static void matchAnyCase(wxWindow* chooser);
    // The pattern matching what a plain pattern (letters, digits, dots and stars, as the
    // program's wildcards are written) matches, its letters in either case: "*.jpg"
    // gives "*.[jJ][pP][gG]".
    static wxString anyCasePattern(const wxString& pattern);

    // The GTK (or GLib) function of the name, or null where the process has none.
    template <class Function> static Function* function(const char* name) {
        return reinterpret_cast<Function*>(lookup(name));
    }

private:
    static void* lookup(const char* name);
};
