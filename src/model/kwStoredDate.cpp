#include "model/kwStoredDate.h"

namespace {

// The value of n digits from position at; -1 when one of them is no digit.
int digits(const wxString& text, size_t at, size_t n) {
    int value = 0;
    for (size_t i = at; i < at + n; ++i) {
        const wxUniChar c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + static_cast<int>(c.GetValue() - '0');
    }
    return value;
}

} // namespace

bool kwStoredDate::parseCanonical(const wxString& text, bool whole, wxDateTime& result) {
    const size_t length = text.length();
    if (length < 10 || text[4] != '-' || text[7] != '-') return false;
    const bool withTime = length >= 19 && text[10] == ' ' && text[13] == ':' && text[16] == ':';
    if (whole && length != 10 && !(withTime && length == 19)) return false;
    // A date followed by anything but the time of day is left to the toolkit's parser.
    if (!whole && length != 10 && text[10] != ' ' && text[10] != 'T') return false;
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    const wxDateTime::Month mon = static_cast<wxDateTime::Month>(month - 1);
    if (day > wxDateTime::GetNumberOfDays(mon, year)) return false;
    int hour = 0, minute = 0, second = 0;
    if (whole && withTime) {
        hour = digits(text, 11, 2);
        minute = digits(text, 14, 2);
        second = digits(text, 17, 2);
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
            return false;
    }
    result = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), mon, year,
                        static_cast<wxDateTime::wxDateTime_t>(hour),
                        static_cast<wxDateTime::wxDateTime_t>(minute),
                        static_cast<wxDateTime::wxDateTime_t>(second));
    return true;
}

wxDateTime kwStoredDate::parse(const wxString& text) {
    if (text.IsEmpty()) return wxDateTime();
    wxDateTime moment;
    if (parseCanonical(text, true, moment)) return moment;
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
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
