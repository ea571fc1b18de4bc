// Backing up every firm file into a dated folder and restoring the current firm's
// file from such a copy: the commands of the "Systém" menu and of the closing offer.
#pragma once

#include <wx/string.h>

class wxWindow;

class kwZaloha {
public:
    // Asks for a folder and copies every registered firm file into it; the last-backup
    // date and folder change only after a complete copy. True when the backup was made.
    static bool zalohovat(wxWindow* parent);
    // After the typed "ANO" and a file whose firm name and IČ match the current firm,
    // replaces the current firm file with that copy and reopens it. The current firm
    // is open again whatever happened. True when the copy now is the firm's file; the
    // caller then re-evaluates the menus and the status bar.
    static bool obnovit(wxWindow* parent);

    // Replaces the current firm's file with the copy at the path and opens it; when the
    // copy cannot be put in place or opened, the previous file is opened again. When the
    // previous file cannot be put back, its copy beside the firm file is kept and the user
    // is told where it lies.
    static bool nahraditDatabazi(const wxString& path);

private:
    kwZaloha() = default;
};
