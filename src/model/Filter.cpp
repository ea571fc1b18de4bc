/*
 * Carries out the matching for one criterion of a list filter. Each constructor fixes the kind and
 * fills only its own value field, leaving the unused numeric fields at zero and the text and date
 * empty. Each matchFilter overload checks m_active first, so an inactive criterion passes before
 * its action is read. It then compares the row's value with the field of its own overload; an
 * action the overload does not handle falls to default and rejects the row.
 */
#include "model/Filter.h"

#include "kwutils.h"

#include <wx/arrimpl.cpp>

// Emits the code for kwFilterArray declared in the header; wx/arrimpl.cpp has to be included
// before it.
WX_DEFINE_OBJARRAY(kwFilterArray);

Filter::Filter(const FilterAction& action, bool active, const wxDateTime& datum)
    : m_type(FILTER_DATE), m_action(action), m_active(active), m_datum(datum), m_intvalue(0),
      m_doublevalue(0.0) {}

Filter::Filter(const FilterAction& action, bool active, const wxString& text)
    : m_type(FILTER_TEXT), m_action(action), m_active(active), m_text(text), m_intvalue(0),
      m_doublevalue(0.0) {}

Filter::Filter(const FilterAction& action, bool active, int intvalue)
    : m_type(FILTER_INT), m_action(action), m_active(active), m_intvalue(intvalue),
      m_doublevalue(0.0) {}

Filter::Filter(const FilterAction& action, bool active, double doublevalue)
    : m_type(FILTER_DOUBLE), m_action(action), m_active(active), m_intvalue(0),
      m_doublevalue(doublevalue) {}

bool Filter::matchFilter(const wxDateTime& value) const {
    if (!m_active) return true;
    // The toolkit's comparisons assert on an invalid date; an empty date in a row
    // or a criterion is simply not matched.
    if (!value.IsValid() || !m_datum.IsValid()) return false;
    switch (m_action) {
    case ACTION_LESS:
        return value.IsEarlierThan(m_datum);
    case ACTION_LESS_EQUAL:
        // Full timestamps are compared: a value at 10:00 against a criterion at midnight of the
        // same day is later, so LESS_EQUAL rejects it.
        return value.IsEarlierThan(m_datum) || value.IsEqualTo(m_datum);
    case ACTION_EQUAL:
        return value.IsEqualTo(m_datum);
    case ACTION_GREATER_EQUAL:
        return value.IsLaterThan(m_datum) || value.IsEqualTo(m_datum);
    case ACTION_GREATER:
        return value.IsLaterThan(m_datum);
    default:
        return false;
    }
}

bool Filter::matchFilter(const wxString& value) const {
    if (!m_active) return true;
    switch (m_action) {
    case ACTION_EQUAL:
        // Example: "Praha" equals "PRAHA", but "Praha " does not.
        return value.Lower() == m_text.Lower();
    case ACTION_CONTAINS:
        // An empty criterion text is found in every string, so an active CONTAINS with "" keeps
        // every row.
        return value.Lower().Contains(m_text.Lower());
    default:
        return false;
    }
}

bool Filter::matchFilter(int value) const {
    if (!m_active) return true;
    switch (m_action) {
    case ACTION_LESS:
        return value < m_intvalue;
    case ACTION_LESS_EQUAL:
        return value <= m_intvalue;
    case ACTION_EQUAL:
        return value == m_intvalue;
    case ACTION_GREATER_EQUAL:
        return value >= m_intvalue;
    case ACTION_GREATER:
        return value > m_intvalue;
    default:
        return false;
    }
}

bool Filter::matchFilter(double value) const {
    if (!m_active) return true;
    switch (m_action) {
    case ACTION_LESS:
        return value < m_doublevalue;
    case ACTION_LESS_EQUAL:
        return value <= m_doublevalue;
    case ACTION_EQUAL:
        // Equality is left to kwutils::isSameDouble with the tolerances 1e-12 and 1e-8; the
        // ordering cases beside it take no tolerance.
        return kwutils::isSameDouble(value, m_doublevalue, 1e-12, 1e-8);
    case ACTION_GREATER_EQUAL:
        return value >= m_doublevalue;
    case ACTION_GREATER:
        return value > m_doublevalue;
    default:
        return false;
    }
}
