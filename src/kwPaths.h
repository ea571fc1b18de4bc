// Where the program's files live: the user's data folder and the resources
// (help book, print templates) that come with the program.
#pragma once

#include <wx/string.h>

class kwPaths {
public:
    // $HOME/.rodo (the account's home when HOME is unset), created private (mode 0700)
    // when missing and made private when others may enter it. The toolkit reads HOME
    // through the locale's encoding: only once the Czech locale is set does a home with
    // Czech letters read as itself rather than as the account's home.
    static wxString userDataDir();
    // Whether the program can keep files in the folder: it is there and may be written.
    static bool isWritableFolder(const wxString& folder);
    // What the user hears about a folder the program cannot write in.
    static wxString unwritableFolderText(const wxString& folder);
    // Whether the file lies inside the user data folder once every link on its way is
    // followed; a link that leads elsewhere, or nowhere, does not. A file not there yet
    // is judged by its folder.
    static bool isInUserDataDir(const wxString& path);
    // <prefix>/share/rodo when installed; the source tree's resources/ when the
    // program runs from its build tree.
    static wxString resourcesDir();
};
