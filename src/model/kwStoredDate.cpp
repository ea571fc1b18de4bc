#include "model/kwStoredDate.h"

wxDateTime kwStoredDate::parse(const wxString& text) {
    if (text.IsEmpty()) return wxDateTime();
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
        wxDateTime moment;
        wxString::const_iterator end;
        if (moment.ParseFormat(text, format, &end) && end == text.end()) return moment;
    }
    return wxDateTime();
}

wxDateTime kwStoredDate::read(wxSQLite3ResultSet& rs, const wxString& column) {
    return parse(rs.GetString(column, wxEmptyString));
}

wxDateTime kwStoredDate::read(wxSQLite3ResultSet& rs, int column) {
    return parse(rs.GetString(column, wxEmptyString));
}
