#include "model/kwStoredDate.h"

#include <climits>
#include <unordered_map>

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

// Days from 1 January 1970 to the day of the proleptic Gregorian calendar.
long long daysFromCivil(int year, int month, int day) {
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yoe = year - era * 400;
    const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The moment as the toolkit's constructor gives it.
wxDateTime localMoment(const Fields& f) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(f.day),
                      static_cast<wxDateTime::Month>(f.month - 1), f.year,
                      static_cast<wxDateTime::wxDateTime_t>(f.hour),
                      static_cast<wxDateTime::wxDateTime_t>(f.minute),
                      static_cast<wxDateTime::wxDateTime_t>(f.second));
}

// The toolkit converts each local time through the C library, which is slow
// for the thousands of rows of a list. Within one day the zone's offset only
// changes on the days clocks change; for every other day it is found once and
// the moment computed from it, giving exactly what the constructor gives.
wxDateTime fastLocalMoment(const Fields& f) {
    const long long civil = daysFromCivil(f.year, f.month, f.day) * 86400;
    const int key = f.year * 10000 + f.month * 100 + f.day;
    // Day -> offset in seconds, or LLONG_MIN for a day whose offset changes.
    thread_local std::unordered_map<int, long long> offsets;
    auto found = offsets.find(key);
    if (found == offsets.end()) {
        long long offset = LLONG_MIN;
        Fields first = f;
        first.hour = first.minute = first.second = 0;
        Fields last = f;
        last.hour = 23;
        last.minute = last.second = 59;
        const wxDateTime a = localMoment(first);
        const wxDateTime b = localMoment(last);
        if (a.IsValid() && b.IsValid()) {
            const long long offsetA = civil - a.GetValue().GetValue() / 1000;
            const long long offsetB = civil + 86399 - b.GetValue().GetValue() / 1000;
            if (offsetA == offsetB && a.GetValue().GetValue() % 1000 == 0) offset = offsetA;
        }
        if (offsets.size() > 100000) offsets.clear();
        found = offsets.emplace(key, offset).first;
    }
    if (found->second == LLONG_MIN) return localMoment(f);
    const long long seconds = civil + f.hour * 3600 + f.minute * 60 + f.second - found->second;
    return wxDateTime(wxLongLong(seconds * 1000));
}

} // namespace

bool kwStoredDate::parseCanonical(const wxString& text, bool whole, wxDateTime& result, int* day) {
    Fields f;
    if (!readCanonical(text, whole, f)) return false;
    result = fastLocalMoment(f);
    if (day != nullptr) *day = f.year * 10000 + f.month * 100 + f.day;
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

wxDateTime kwStoredDate::read(wxSQLite3ResultSet& rs, int column, int& day) {
    const wxString text = rs.GetString(column, wxEmptyString);
    day = 0;
    wxDateTime moment;
    if (parseCanonical(text, true, moment, &day)) return moment;
    return parse(text);
}
