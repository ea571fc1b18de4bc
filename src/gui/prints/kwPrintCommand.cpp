/*
 * Wraps a print command so that a wxSQLite3Exception thrown while it reads the firm file becomes a
 * Czech error box and a false result; bind() attaches that wrapper to a menu id.
 */
#include "gui/prints/kwPrintCommand.h"

#include "gui/kwDialogs.h"

#include <wx/event.h>
#include <wx/log.h>
#include <wx/window.h>
#include <wx/wxsqlite3.h>

bool kwPrintCommand::run(wxWindow* parent, const wxString& what,
                         const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const wxSQLite3Exception& e) {
        wxLogDebug("print: %s", e.GetMessage());
        kwDialogs::error(parent, wxString::Format(wxS("Tisk (%s) nelze připravit: data firmy "
                                                      "se nepodařilo přečíst."),
                                                  what));
        return false;
    }
}

void kwPrintCommand::bind(wxWindow* window, int id, const wxString& what,
                          const std::function<void()>& command) {
    // The lambda holds copies of what and command, so they outlive the caller; run()'s result is
    // dropped, the box having told any failure.
    window->Bind(
        wxEVT_MENU, [window, what, command](wxCommandEvent&) { run(window, what, command); }, id);
}
