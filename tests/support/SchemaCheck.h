// xmllint's verdict on a file: well-formed XML, and a filing valid against an official
// schema kept in tests/fixtures/xsd.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <cstdlib>

inline wxString schemaFixture(const wxString& name) {
    // The compiler may name this header relative to the build folder, the parent of the
    // artefacts folder; the tests run from another folder.
    wxFileName path(wxString::FromUTF8(__FILE__));
    wxFileName build = wxFileName::DirName(RODO_ARTEFACTS_DIR);
    build.RemoveLastDir();
    if (path.IsRelative()) path.MakeAbsolute(build.GetPath());
    path.RemoveLastDir();
    path.AppendDir("fixtures");
    path.AppendDir("xsd");
    path.SetFullName(name);
    path.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return path.GetFullPath();
}

inline bool validatesAgainst(const wxString& file, const wxString& schema) {
    const wxString command = wxString::Format("xmllint --noout --schema '%s' '%s' 2>/dev/null",
                                              schemaFixture(schema), file);
    return std::system(command.utf8_str()) == 0;
}

inline bool wellFormed(const wxString& file) {
    const wxString command = wxString::Format("xmllint --noout '%s' 2>/dev/null", file);
    return std::system(command.utf8_str()) == 0;
}
