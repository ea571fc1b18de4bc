// A CSV file read back as a spreadsheet opens it: records end at CR, LF or CR LF outside
// double quotes, a quoted cell holds anything (its quotes doubled), and a cell whose first
// character past blanks is "=", "+", "-" or "@" is taken for a formula.
#pragma once

#include <wx/ffile.h>
#include <wx/regex.h>
#include <wx/string.h>

#include <vector>

using CsvRecord = std::vector<wxString>;

inline std::vector<CsvRecord> spreadsheetRecords(const wxString& text, wxUniChar separator = ',') {
    std::vector<CsvRecord> records;
    CsvRecord record;
    wxString cell;
    bool quoted = false;
    bool any = false;
    const auto endCell = [&] {
        record.push_back(cell);
        cell.clear();
    };
    const auto endRecord = [&] {
        endCell();
        records.push_back(record);
        record.clear();
        any = false;
    };
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.length() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == separator) {
            endCell();
            any = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.length() && text[i + 1] == '\n') ++i;
            endRecord();
        } else {
            cell += c;
            any = true;
        }
    }
    if (any || !cell.empty()) endRecord();
    return records;
}

// The records of the file, read as UTF-8; none when it cannot be read.
inline std::vector<CsvRecord> spreadsheetFile(const wxString& path, wxUniChar separator = ',') {
    wxString text;
    wxFFile file(path, "rb");
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvUTF8)) return {};
    return spreadsheetRecords(text, separator);
}

// What a Czech spreadsheet takes for a number: digits with a decimal comma, either sign,
// with the crown sign of a currency cell.
inline bool spreadsheetNumber(const wxString& cell) {
    static const wxRegEx number(wxS("^-?[0-9]+(,[0-9]+)?( Kč)?$"), wxRE_EXTENDED);
    return number.Matches(cell);
}

// What a spreadsheet takes for a formula: a cell that is no number and whose first
// character past blanks is one that starts a formula.
inline bool spreadsheetFormula(const wxString& cell) {
    const size_t first = cell.find_first_not_of(' ');
    return first != wxString::npos && wxString("=+-@").Contains(cell[first]) &&
           !spreadsheetNumber(cell);
}
