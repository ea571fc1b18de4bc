// Where the program's files live: the user's data folder and the resources
// (help book, print templates) that come with the program.
#pragma once

#include <wx/string.h>

class kwPaths {
public:
    // $HOME/.rodo, created private (mode 0700) when missing and made private
    // when others may enter it.
    static wxString userDataDir();
    // Whether the file lies inside the user data folder once every link on its way is
    // followed; a link that leads elsewhere, or nowhere, does not. A file not there yet
    // is judged by its folder.
    static bool isInUserDataDir(const wxString& path);
    // <prefix>/share/rodo when installed; the source tree's resources/ when the
    // program runs from its build tree.
    static wxString resourcesDir();
};
