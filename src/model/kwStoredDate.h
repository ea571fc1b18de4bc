// Date-times as the firm database stores them: "%Y-%m-%d %H:%M:%S" in local
// time, or a bare "%Y-%m-%d" that stands for midnight. The wrapper's own
// GetDateTime refuses the bare date, so date-time columns are read through here.
#pragma once

#include <wx/datetime.h>
#include <wx/wxsqlite3.h>

class kwStoredDate {
public:
    // The invalid date for empty or unreadable text.
    static wxDateTime parse(const wxString& text);
    // The invalid date for NULL.
    static wxDateTime read(wxSQLite3ResultSet& rs, const wxString& column);
    static wxDateTime read(wxSQLite3ResultSet& rs, int column);
};
