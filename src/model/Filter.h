// One criterion of a list filter held in memory, and the criteria of one list. A list
// tests criterion i against the value of its column i; nothing here is ever stored.
#pragma once

#include <wx/datetime.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include <cstdint>

// The kind of value a criterion compares; it decides which value field carries meaning.
enum FilterType : int32_t {
    FILTER_DATE = 0,
    FILTER_TEXT = 1,
    FILTER_INT = 2,
    FILTER_DOUBLE = 3,
};

// The comparison, with the row's value on the left: ACTION_LESS with 100 keeps the rows
// below 100. Texts know only ACTION_EQUAL and ACTION_CONTAINS; the others only the first five.
enum FilterAction : int32_t {
    ACTION_LESS = 0,
    ACTION_LESS_EQUAL = 1,
    ACTION_EQUAL = 2,
    ACTION_GREATER_EQUAL = 3,
    ACTION_GREATER = 4,
    ACTION_CONTAINS = 5,
};

class Filter {
public:
    Filter(const FilterAction& action, bool active, const wxDateTime& datum);
    Filter(const FilterAction& action, bool active, const wxString& text);
    Filter(const FilterAction& action, bool active, int intvalue);
    Filter(const FilterAction& action, bool active, double doublevalue);
    Filter(const Filter& other) = default;
    Filter& operator=(const Filter& other) = default;

    FilterType type() const { return m_type; }
    void setType(const FilterType& value) { m_type = value; }
    FilterAction action() const { return m_action; }
    void setAction(const FilterAction& value) { m_action = value; }
    bool active() const { return m_active; }
    void setActive(bool value) { m_active = value; }
    wxDateTime datum() const { return m_datum; }
    void setDatum(const wxDateTime& value) { m_datum = value; }
    wxString text() const { return m_text; }
    void setText(const wxString& value) { m_text = value; }
    int intvalue() const { return m_intvalue; }
    void setIntvalue(int value) { m_intvalue = value; }
    double doublevalue() const { return m_doublevalue; }
    void setDoublevalue(double value) { m_doublevalue = value; }

    // Whether a row's value passes. An inactive criterion passes everything; a comparison
    // that the value's kind does not know passes nothing. The overload, not type(), says
    // which value field is compared.
    // Dates are compared to the millisecond, not by calendar day.
    bool matchFilter(const wxDateTime& value) const;
    // Texts are compared in lower case (the locale's case rules), without trimming.
    bool matchFilter(const wxString& value) const;
    bool matchFilter(int value) const;
    // Equal means within 1e-12, or within 1e-8 of the larger magnitude; the orderings
    // are exact.
    bool matchFilter(double value) const;

private:
    FilterType m_type;
    FilterAction m_action;
    bool m_active;
    wxDateTime m_datum;
    wxString m_text;
    int32_t m_intvalue;
    double m_doublevalue;
};
WX_DECLARE_OBJARRAY(Filter, kwFilterArray);
