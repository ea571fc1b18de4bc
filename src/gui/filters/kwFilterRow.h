// One row of a filter dialog: its label, the kind of control that holds its value and the
// criterion a list starts with for it (switched off).
#pragma once

#include "model/Filter.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class kwFilterRow {
public:
    enum Kind {
        TEXT,    // "Rovno" or "Obsahuje" a typed text
        DATE,    // the five date comparisons and a date of the accounting year
        REAL,    // the five number comparisons and an amount with two decimals
        INTEGER, // the five number comparisons and a whole number
        FIXED,   // "Rovno" one of a few fixed entries
    };

    // Starts as "Rovno" an empty text.
    static kwFilterRow text(const wxString& label);
    // Starts as "Starší než" the application date.
    static kwFilterRow date(const wxString& label);
    // From 0 to max; starts as "Menší než" 0.
    static kwFilterRow real(const wxString& label, double max);
    // From min to max; starts with the comparison and the number given.
    static kwFilterRow integer(const wxString& label, int min, int max, FilterAction action,
                               int value);
    // Entries that stand for the numbers beside them; starts as "Rovno" the value, with the
    // entry `selected` chosen until a criterion's number names another.
    static kwFilterRow fixedNumbers(const wxString& label, const wxArrayString& entries,
                                    const std::vector<int>& values, int value, int selected);
    // Entries whose text is the value; starts as "Rovno" an empty text, with the first
    // entry chosen until a criterion's text names another.
    static kwFilterRow fixedTexts(const wxString& label, const wxArrayString& entries);

    Kind kind() const { return m_kind; }
    wxString label() const { return m_label; }
    // The criterion a list starts with, switched off.
    const Filter& initial() const { return m_initial; }
    void setInitial(const Filter& initial) { m_initial = initial; }
    double min() const { return m_min; }
    double max() const { return m_max; }
    const wxArrayString& entries() const { return m_entries; }
    // The numbers the entries of fixedNumbers stand for; empty for fixed texts.
    const std::vector<int>& values() const { return m_values; }
    int selected() const { return m_selected; }

private:
    kwFilterRow(Kind kind, const wxString& label, const Filter& initial);

    Kind m_kind;
    wxString m_label;
    Filter m_initial;
    double m_min = 0;
    double m_max = 0;
    wxArrayString m_entries;
    std::vector<int> m_values;
    int m_selected = 0;
};
