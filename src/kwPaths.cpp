#include "kwPaths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <sys/stat.h>

wxString kwPaths::userDataDir() {
    const wxString dir = wxStandardPaths::Get().GetUserDataDir();
    if (!wxDirExists(dir)) wxMkdir(dir, 0700);
    // The folder holds the firms' books: a folder left open to others by an
    // earlier version or by hand is closed again.
    struct stat info;
    if (stat(dir.fn_str(), &info) == 0 && (info.st_mode & 077) != 0)
        chmod(dir.fn_str(), info.st_mode & 0700);
    return dir;
}

wxString kwPaths::resourcesDir() {
    const wxString installed = wxStandardPaths::Get().GetResourcesDir();
    if (wxDirExists(installed + "/help")) return installed;
#ifdef RODO_SOURCE_DIR
    const wxString tree = wxString::FromUTF8(RODO_SOURCE_DIR) + "/resources";
    if (wxDirExists(tree)) return tree;
#endif
    return installed;
}
