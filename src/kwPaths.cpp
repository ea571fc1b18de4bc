#include "kwPaths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString kwPaths::userDataDir() {
    const wxString dir = wxStandardPaths::Get().GetUserDataDir();
    if (!wxDirExists(dir)) wxMkdir(dir, 0700);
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
