#include "model/kwSqlDate.h"

#include "model/kwStoredDate.h"

wxDateTime kwSqlDate(wxSQLite3ResultSet& rs, int column) {
    int day;
    return kwSqlDate(rs, column, day);
}

wxDateTime kwSqlDate(wxSQLite3ResultSet& rs, int column, int& day) {
    const wxString text = rs.GetString(column, wxEmptyString);
    wxDateTime date;
    day = 0;
    // The stored form is read by hand, as a list reads thousands of them; anything else goes
    // through the toolkit's parser.
    if (kwStoredDate::parseCanonical(text, false, date, &day)) return date;
    wxString::const_iterator end;
    // Text after the date (a time of day written by older programs) does not spoil it.
    if (text.IsEmpty() || !date.ParseFormat(text, "%Y-%m-%d", &end)) return wxDateTime();
    return date;
}

wxDateTime kwSqlDate(wxSQLite3ResultSet& rs, const wxString& column) {
    return kwSqlDate(rs, rs.FindColumnIndex(column));
}
