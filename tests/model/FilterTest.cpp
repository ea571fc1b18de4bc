// The filter criterion: which row values each comparison of each value kind keeps, and
// what copying a list's criteria leaves to the list it came from.
#include "support/TestSupport.h"

#include "model/Filter.h"

#include <clocale>
#include <functional>
#include <string>

namespace {

// Made at run time, once the time zone is set.
wxDateTime at(int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    // Every moment falls in March 2026. The millisecond is a separate field, so noon and noon plus
    // one millisecond differ only there.
    return wxDateTime(
        static_cast<wxDateTime::wxDateTime_t>(day), wxDateTime::Mar, 2026,
        static_cast<wxDateTime::wxDateTime_t>(hour), static_cast<wxDateTime::wxDateTime_t>(minute),
        static_cast<wxDateTime::wxDateTime_t>(second), static_cast<wxDateTime::wxDateTime_t>(ms));
}

// One criterion, one row value, and whether the row is kept.
struct Case {
    std::string what;
    // A factory rather than a Filter, so each run gets a fresh criterion that the test may switch
    // off.
    std::function<Filter()> criterion;
    // Holds the row value and calls the matchFilter overload of its own kind, so one loop covers
    // dates, texts, integers and reals.
    std::function<bool(const Filter&)> match;
    bool kept;
};

// The moments arrive as function pointers, so each wxDateTime is made only when the case runs. The
// lambdas copy the action, the pointers and the flag.
Case date(const std::string& what, FilterAction action, wxDateTime (*criterion)(),
          wxDateTime (*row)(), bool kept) {
    return {what, [=] { return Filter(action, true, criterion()); },
            [=](const Filter& f) { return f.matchFilter(row()); }, kept};
}
Case text(const std::string& what, FilterAction action, const wxString& criterion,
          const wxString& row, bool kept) {
    return {what, [=] { return Filter(action, true, criterion); },
            [=](const Filter& f) { return f.matchFilter(row); }, kept};
}
Case integer(const std::string& what, FilterAction action, int criterion, int row, bool kept) {
    return {what, [=] { return Filter(action, true, criterion); },
            [=](const Filter& f) { return f.matchFilter(row); }, kept};
}
Case real(const std::string& what, FilterAction action, double criterion, double row, bool kept) {
    return {what, [=] { return Filter(action, true, criterion); },
            [=](const Filter& f) { return f.matchFilter(row); }, kept};
}

// Midnight and noon of 10 March, noon plus one millisecond, and midnight of 11 March. invalid is a
// default wxDateTime, which is not valid.
wxDateTime midnight() { return at(10); }
wxDateTime noon() { return at(10, 12); }
wxDateTime noonAndAMillisecond() { return at(10, 12, 0, 0, 1); }
wxDateTime nextMidnight() { return at(11); }
wxDateTime invalid() { return wxDateTime(); }

std::vector<Case> cases() {
    // Each case compares the row value against the criterion, with the row on the left. For
    // example, "int > negative" keeps -4 because -4 > -5. For reals, a relative difference of 1e-9
    // or an absolute one of 1e-12 count as equal, while 1e-7 relative or 1e-11 absolute do not.
    // Orderings stay exact, so 1e-13 is both equal to 0 and greater than it. Texts keep nothing
    // under an ordering, and no kind but text keeps anything under contains.
    return {
        // Dates: whole moments to the millisecond, not calendar days.
        date("date < later moment of the day", ACTION_LESS, noon, midnight, true),
        date("date < same moment", ACTION_LESS, noon, noon, false),
        date("date < one millisecond earlier", ACTION_LESS, noonAndAMillisecond, noon, true),
        date("date < later day", ACTION_LESS, noon, nextMidnight, false),
        date("date <= same moment", ACTION_LESS_EQUAL, noon, noon, true),
        date("date <= one millisecond later", ACTION_LESS_EQUAL, noon, noonAndAMillisecond, false),
        date("date <= earlier", ACTION_LESS_EQUAL, noon, midnight, true),
        date("date = both midnight", ACTION_EQUAL, midnight, midnight, true),
        date("date = same day, other time", ACTION_EQUAL, midnight, noon, false),
        date("date = one millisecond apart", ACTION_EQUAL, noon, noonAndAMillisecond, false),
        date("date >= same moment", ACTION_GREATER_EQUAL, noon, noon, true),
        date("date >= one millisecond later", ACTION_GREATER_EQUAL, noon, noonAndAMillisecond,
             true),
        date("date >= earlier", ACTION_GREATER_EQUAL, noon, midnight, false),
        date("date > later the same day", ACTION_GREATER, midnight, noon, true),
        date("date > same moment", ACTION_GREATER, noon, noon, false),
        date("date contains", ACTION_CONTAINS, noon, noon, false),
        date("date row without a date", ACTION_GREATER, midnight, invalid, false),
        date("date criterion without a date", ACTION_LESS, invalid, noon, false),

        // Texts: lower-cased, untrimmed; only equal and contains.
        text("text = other case", ACTION_EQUAL, "abc", "ABC", true),
        text("text = other text", ACTION_EQUAL, "abc", "abd", false),
        text("text = trailing blank", ACTION_EQUAL, "abc ", "abc", false),
        text("text = empty matches empty", ACTION_EQUAL, "", "", true),
        text("text = empty rejects text", ACTION_EQUAL, "", "abc", false),
        text("text contains other case", ACTION_CONTAINS, "b", "ABC", true),
        text("text contains missing", ACTION_CONTAINS, "x", "ABC", false),
        text("text contains empty", ACTION_CONTAINS, "", "ABC", true),
        text("text contains longer", ACTION_CONTAINS, "abcd", "abc", false),
        text("text <", ACTION_LESS, "b", "a", false),
        text("text <=", ACTION_LESS_EQUAL, "a", "a", false),
        text("text >=", ACTION_GREATER_EQUAL, "a", "a", false),
        text("text >", ACTION_GREATER, "a", "b", false),

        // Integers: exact.
        integer("int < below", ACTION_LESS, 100, 99, true),
        integer("int < same", ACTION_LESS, 100, 100, false),
        integer("int <= same", ACTION_LESS_EQUAL, 100, 100, true),
        integer("int <= above", ACTION_LESS_EQUAL, 100, 101, false),
        integer("int = same", ACTION_EQUAL, 100, 100, true),
        integer("int = other", ACTION_EQUAL, 100, 101, false),
        integer("int >= same", ACTION_GREATER_EQUAL, 100, 100, true),
        integer("int >= below", ACTION_GREATER_EQUAL, 100, 99, false),
        integer("int > above", ACTION_GREATER, 100, 101, true),
        integer("int > same", ACTION_GREATER, 100, 100, false),
        integer("int > negative", ACTION_GREATER, -5, -4, true),
        integer("int contains", ACTION_CONTAINS, 100, 100, false),

        // Reals: equal within tolerance, orderings exact.
        real("real < below", ACTION_LESS, 100.0, 99.99, true),
        real("real < a hair below", ACTION_LESS, 100.0, 100.0 - 1e-10, true),
        real("real < same", ACTION_LESS, 100.0, 100.0, false),
        real("real <= same", ACTION_LESS_EQUAL, 100.0, 100.0, true),
        real("real <= a hair above", ACTION_LESS_EQUAL, 100.0, 100.0 + 1e-10, false),
        real("real = relative 1e-9", ACTION_EQUAL, 100.0, 100.0000001, true),
        real("real = relative 1e-7", ACTION_EQUAL, 100.0, 100.00001, false),
        real("real = absolute 1e-12", ACTION_EQUAL, 0.0, 1e-12, true),
        real("real = absolute 1e-11", ACTION_EQUAL, 0.0, 1e-11, false),
        real("real = 0 and 1e-13", ACTION_EQUAL, 0.0, 1e-13, true),
        real("real = sums of cents", ACTION_EQUAL, 0.3, 0.1 + 0.2, true),
        real("real >= same", ACTION_GREATER_EQUAL, 100.0, 100.0, true),
        real("real >= below", ACTION_GREATER_EQUAL, 100.0, 99.99, false),
        real("real > 0 and 1e-13", ACTION_GREATER, 0.0, 1e-13, true),
        real("real > same", ACTION_GREATER, 100.0, 100.0, false),
        real("real contains", ACTION_CONTAINS, 1.0, 1.0, false),
    };
}

// Sets LC_CTYPE for the scope; false when the locale is not installed.
class CtypeLocale {
public:
    // The query with nullptr changes nothing. Its result is copied at once because the C library
    // may overwrite that buffer on the next setlocale call.
    explicit CtypeLocale(const char* name) : m_saved(std::setlocale(LC_CTYPE, nullptr)) {
        m_ok = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    // Restores the locale in force at construction, even when switching to the requested one
    // failed.
    ~CtypeLocale() { std::setlocale(LC_CTYPE, m_saved.c_str()); }
    bool ok() const { return m_ok; }

private:
    std::string m_saved;
    bool m_ok;
};

} // namespace

// SCOPED_TRACE tags every failure with the case's label. Each case is also checked inactive, which
// must keep the row whatever its action or kind, even for invalid dates and unsupported actions.
TEST(Filter, EachComparisonOfEachKindKeepsTheRightRows) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        Filter criterion = c.criterion();
        EXPECT_EQ(c.match(criterion), c.kept);
        // Switched off, the same criterion keeps every row.
        criterion.setActive(false);
        EXPECT_TRUE(c.match(criterion));
    }
}

TEST(Filter, ConstructorsSetTheKindAndNeutralValues) {
    // The second argument is the active flag; the third picks the constructor, and with it the
    // kind.
    const Filter date(ACTION_LESS, false, at(1));
    const Filter text(ACTION_EQUAL, true, wxString("x"));
    const Filter integer(ACTION_GREATER, false, 7);
    const Filter real(ACTION_LESS_EQUAL, true, 2.5);
    EXPECT_EQ(date.type(), FILTER_DATE);
    EXPECT_EQ(text.type(), FILTER_TEXT);
    EXPECT_EQ(integer.type(), FILTER_INT);
    EXPECT_EQ(real.type(), FILTER_DOUBLE);
    EXPECT_EQ(text.action(), ACTION_EQUAL);
    EXPECT_TRUE(text.active());
    EXPECT_FALSE(integer.active());
    EXPECT_TRUE(date.datum().IsEqualTo(at(1)));
    EXPECT_EQ(integer.intvalue(), 7);
    EXPECT_DOUBLE_EQ(real.doublevalue(), 2.5);
    // The value fields of other kinds stay neutral.
    EXPECT_FALSE(text.datum().IsValid());
    EXPECT_TRUE(date.text().empty());
    EXPECT_EQ(real.intvalue(), 0);
    EXPECT_EQ(integer.doublevalue(), 0.0);
}

TEST(Filter, OverloadOfAnotherKindComparesWithTheNeutralValue) {
    // An integer criterion asked about a real compares with its neutral 0.0.
    const Filter integer(ACTION_EQUAL, true, 7);
    EXPECT_TRUE(integer.matchFilter(0.0));
    EXPECT_FALSE(integer.matchFilter(7.0));
    // A text criterion asked about a date has no date to compare with.
    const Filter text(ACTION_EQUAL, true, wxString("x"));
    // A text criterion holds an invalid datum, so any date fails, just as with the invalid date
    // criterion among the cases.
    EXPECT_FALSE(text.matchFilter(at(1)));
    // The same criterion still compares texts without regard to case.
    EXPECT_TRUE(text.matchFilter(wxString("X")));
}

TEST(Filter, CzechLettersCompareIgnoringCaseInTheCzechLocale) {
    CtypeLocale czech("cs_CZ.UTF-8");
    // Skipping rather than failing keeps the suite usable on machines without that locale.
    if (!czech.ok()) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
    const Filter equal(ACTION_EQUAL, true, wxString(wxS("Čeřovský Žďár")));
    EXPECT_TRUE(equal.matchFilter(wxString(wxS("čeřovský žďár"))));
    EXPECT_TRUE(equal.matchFilter(wxString(wxS("ČEŘOVSKÝ ŽĎÁR"))));
    // Letters with and without diacritics stay different; only case is folded.
    EXPECT_FALSE(equal.matchFilter(wxString(wxS("Cerovsky Zdar"))));
    const Filter contains(ACTION_CONTAINS, true, wxString(wxS("ř")));
    EXPECT_TRUE(contains.matchFilter(wxString(wxS("KOVÁŘ"))));
    EXPECT_FALSE(contains.matchFilter(wxString(wxS("Kovar"))));
    const Filter upper(ACTION_CONTAINS, true, wxString(wxS("ŽĎ")));
    EXPECT_TRUE(upper.matchFilter(wxString(wxS("žďár"))));
}

TEST(FilterArray, CopyIsIndependentAndKeepsTheOrder) {
    kwFilterArray owner;
    owner.Add(Filter(ACTION_LESS, false, at(1)));
    owner.Add(Filter(ACTION_EQUAL, false, wxString("a")));
    owner.Add(Filter(ACTION_GREATER, false, 3));
    owner.Add(Filter(ACTION_LESS, false, 4.5));

    // The copy must be deep: each change made through it below, including a removal, must leave
    // the owner's four criteria as they were.
    kwFilterArray copy(owner);
    copy[1].setText("b");
    copy[1].setActive(true);
    copy[2].setAction(ACTION_EQUAL);
    copy.RemoveAt(3);
    ASSERT_EQ(owner.GetCount(), 4u);
    EXPECT_EQ(owner[1].text(), "a");
    EXPECT_FALSE(owner[1].active());
    EXPECT_EQ(owner[2].action(), ACTION_GREATER);

    // Assigned back, the owner holds the copy's criteria in the copy's order.
    owner = copy;
    ASSERT_EQ(owner.GetCount(), 3u);
    EXPECT_EQ(owner[0].type(), FILTER_DATE);
    EXPECT_EQ(owner[1].text(), "b");
    EXPECT_TRUE(owner[1].active());
    EXPECT_EQ(owner[2].action(), ACTION_EQUAL);
    // After assignment the two arrays are separate again, so later edits to the copy do not reach
    // the owner.
    copy[1].setText("c");
    EXPECT_EQ(owner[1].text(), "b");

    kwFilterArray moved;
    moved.Add(Filter(ACTION_EQUAL, true, 1));
    // Move assignment replaces the one criterion moved held before with the copy's three.
    moved = std::move(copy);
    ASSERT_EQ(moved.GetCount(), 3u);
    EXPECT_EQ(moved[2].type(), FILTER_INT);
}
