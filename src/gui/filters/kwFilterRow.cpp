/*
 * Builds the rows of a filter dialog: each maker picks a kind and a switched-off starting
 * criterion, then sets only the fields that kind uses (range, entries, numbers, selected entry).
 * The fields a maker does not set keep their defaults of 0 or empty.
 */
#include "gui/filters/kwFilterRow.h"

#include "kwSettings.h"

kwFilterRow::kwFilterRow(Kind kind, const wxString& label, const Filter& initial)
    : m_kind(kind), m_label(label), m_initial(initial) {}

kwFilterRow kwFilterRow::text(const wxString& label) {
    return kwFilterRow(TEXT, label, Filter(ACTION_EQUAL, false, wxString()));
}

kwFilterRow kwFilterRow::date(const wxString& label) {
    // The date is read from the settings when the row is made, so a row kept across a change of
    // the application date starts with the old date.
    return kwFilterRow(DATE, label, Filter(ACTION_LESS, false, kwSettings::instance()->datum()));
}

kwFilterRow kwFilterRow::real(const wxString& label, double max) {
    // Only the upper end is set; m_min stays 0, the lower end of the amounts.
    kwFilterRow row(REAL, label, Filter(ACTION_LESS, false, 0.0));
    row.m_max = max;
    return row;
}

kwFilterRow kwFilterRow::integer(const wxString& label, int min, int max, FilterAction action,
                                 int value) {
    // Unlike the other makers, this one takes its starting comparison from the caller.
    kwFilterRow row(INTEGER, label, Filter(action, false, value));
    row.m_min = min;
    row.m_max = max;
    return row;
}

kwFilterRow kwFilterRow::fixedNumbers(const wxString& label, const wxArrayString& entries,
                                      const std::vector<int>& values, int value, int selected) {
    // selected is an index into entries and picks the entry shown first, while value is the number
    // the criterion holds.
    kwFilterRow row(FIXED, label, Filter(ACTION_EQUAL, false, value));
    row.m_entries = entries;
    row.m_values = values;
    row.m_selected = selected;
    return row;
}

kwFilterRow kwFilterRow::fixedTexts(const wxString& label, const wxArrayString& entries) {
    // values stays empty, which is what tells a fixed-texts row from fixedNumbers, and m_selected
    // stays 0, the first entry.
    kwFilterRow row(FIXED, label, Filter(ACTION_EQUAL, false, wxString()));
    row.m_entries = entries;
    return row;
}
