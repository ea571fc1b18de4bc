// The dialog of every command that opens a file, and the kinds of file those dialogs
// list. It takes only a file that exists, and lists the files of its kinds whatever
// the case of their names: a camera names its photos IMG_0001.JPG.
#pragma once

#include <wx/filedlg.h>

#include <initializer_list>

class kwOpenFileDialog : public wxFileDialog {
public:
    // Starts in folder with file proposed (either may be empty).
    kwOpenFileDialog(wxWindow* parent, const wxString& message, const wxString& folder,
                     const wxString& file, const wxString& wildcard);

    // One filter of the files with one of the endings, each written in lower case without
    // its dot: "label (*.a;*.b)|*.a;*.b".
    static wxString wildcard(const wxString& label, std::initializer_list<const char*> endings);
    // The pictures of the firm's logo and stamp and of a template's picture element: the
    // kinds the prints decode.
    static wxString pictures();
    // Print templates, opened and saved.
    static wxString templates();
    // Copies of a firm file, as the backup writes them.
    static wxString backups();
};
