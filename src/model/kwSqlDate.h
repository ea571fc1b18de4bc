// Dates as the firm database keeps them: "%Y-%m-%d" text, written through the
// wrapper's date binding.
#pragma once

#include <wx/datetime.h>
#include <wx/wxsqlite3.h>

// The stored date of the column; NULL, empty or unreadable text gives the invalid date.
wxDateTime kwSqlDate(wxSQLite3ResultSet& rs, int column);
wxDateTime kwSqlDate(wxSQLite3ResultSet& rs, const wxString& column);
// The same, with the calendar day of the stored form in day (YYYYMMDD), 0 for other text: the
// day a list sorts the row by, without converting the date back.
wxDateTime kwSqlDate(wxSQLite3ResultSet& rs, int column, int& day);
