#include "kwPaths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {
// The path with every link resolved; empty when some part of it does not exist.
wxString resolved(const wxString& path) {
    char buffer[PATH_MAX];
    if (path.empty() || !realpath(path.fn_str(), buffer)) return wxString();
    return wxString(buffer, wxConvFile);
}
} // namespace

wxString kwPaths::userDataDir() {
    const wxString dir = wxStandardPaths::Get().GetUserDataDir();
    if (!wxDirExists(dir)) {
        // A folder that cannot be made is the program's to tell, in its own words, when
        // it starts.
        wxLogNull quiet;
        wxMkdir(dir, 0700);
    }
    // The folder holds the firms' books: a folder left open to others by an
    // earlier version or by hand is closed again.
    struct stat info;
    if (stat(dir.fn_str(), &info) == 0 && (info.st_mode & 077) != 0)
        chmod(dir.fn_str(), info.st_mode & 0700);
    return dir;
}

bool kwPaths::isWritableFolder(const wxString& folder) {
    return wxDirExists(folder) && faccessat(AT_FDCWD, folder.fn_str(), W_OK, AT_EACCESS) == 0;
}

wxString kwPaths::unwritableFolderText(const wxString& folder) {
    return wxString::Format(wxS("Do složky %s nelze zapisovat."), folder);
}

bool kwPaths::isInUserDataDir(const wxString& path) {
    const wxString folder = resolved(userDataDir());
    if (folder.empty()) return false;
    wxString real;
    struct stat info;
    if (lstat(path.fn_str(), &info) == 0) {
        real = resolved(path);
    } else {
        const wxFileName name(path);
        const wxString dir = resolved(name.GetPath());
        if (!dir.empty()) real = dir + "/" + name.GetFullName();
    }
    return !real.empty() && real.StartsWith(folder + "/");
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
