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
    // The stored forms "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS" read by hand, as the toolkit's
    // parser would read them; false for any other text, which the parser must judge. When
    // whole is false the text may go on after the date (" ..." or "T..."), whose time is
    // then not read.
    // day, when given, receives the calendar day of the text as YYYYMMDD, taken from its
    // digits: the day of the local moment it stands for.
    static bool parseCanonical(const wxString& text, bool whole, wxDateTime& result,
                               int* day = nullptr);
    // The invalid date for NULL.
    static wxDateTime read(wxSQLite3ResultSet& rs, const wxString& column);
    static wxDateTime read(wxSQLite3ResultSet& rs, int column);
    // The same, with the calendar day of a stored form in day (YYYYMMDD), 0 for other text:
    // the day a list sorts the row by, without converting the moment back.
    static wxDateTime read(wxSQLite3ResultSet& rs, int column, int& day);
};
