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

namespace {

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The fields of the stored forms, as parseCanonical describes them.
bool readCanonical(const wxString& text, bool whole, Fields& f) {
    const size_t length = text.length();
    if (length < 10 || text[4] != '-' || text[7] != '-') return false;
    const bool withTime = length >= 19 && text[10] == ' ' && text[13] == ':' && text[16] == ':';
    if (whole && length != 10 && !(withTime && length == 19)) return false;
    // A date followed by anything but the time of day is left to the toolkit's parser.
    if (!whole && length != 10 && text[10] != ' ' && text[10] != 'T') return false;
    f.year = digits(text, 0, 4);
    f.month = digits(text, 5, 2);
    f.day = digits(text, 8, 2);
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1) return false;
    if (f.day > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(f.month - 1), f.year))
        return false;
    if (whole && withTime) {
        f.hour = digits(text, 11, 2);
        f.minute = digits(text, 14, 2);
        f.second = digits(text, 17, 2);
        if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 ||
            f.second > 59)
            return false;
    }
    return true;
}

} // namespace

bool kwStoredDate::parseCanonical(const wxString& text, bool whole, wxDateTime& result) {
    Fields f;
    if (!readCanonical(text, whole, f)) return false;
    result = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(f.day),
                        static_cast<wxDateTime::Month>(f.month - 1), f.year,
                        static_cast<wxDateTime::wxDateTime_t>(f.hour),
                        static_cast<wxDateTime::wxDateTime_t>(f.minute),
                        static_cast<wxDateTime::wxDateTime_t>(f.second));
    return true;
}

int kwStoredDate::canonicalDay(const wxString& text) {
    Fields f;
    return readCanonical(text, false, f) ? f.year * 10000 + f.month * 100 + f.day : 0;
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
