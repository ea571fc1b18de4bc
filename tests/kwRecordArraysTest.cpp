// Records handed on from one object array to another: moved, never copied.
#include "support/TestSupport.h"

#include "kwRecordArrays.h"

#include <wx/dynarray.h>

#include <vector>

namespace {

// A record that counts its copies and its deaths.
struct Counted {
    // Each copy, whether by constructor or assignment, adds to copies, and each destruction adds
    // to destroyed. The counters are shared by all instances, so a test resets them just before
    // the call it measures.
    explicit Counted(int v) : value(v) {}
    Counted(const Counted& other) : value(other.value) { ++copies; }
    Counted& operator=(const Counted& other) {
        value = other.value;
        ++copies;
        return *this;
    }
    ~Counted() { ++destroyed; }
    int value;
    static inline int copies = 0;
    static inline int destroyed = 0;
};

WX_DECLARE_OBJARRAY(Counted, CountedArray);

} // namespace

#include <wx/arrimpl.cpp>
WX_DEFINE_OBJARRAY(CountedArray);

namespace {

// Holds the values 0 to count-1 in order, each allocated separately, so every record has its own
// address.
CountedArray numbers(int count) {
    CountedArray rows;
    for (int i = 0; i < count; ++i)
        rows.Add(new Counted(i));
    return rows;
}

// Records each element's address, so a test can tell a moved record (same address) from a copy
// (new address).
std::vector<const Counted*> addresses(const CountedArray& rows) {
    std::vector<const Counted*> result;
    for (size_t i = 0; i < rows.GetCount(); ++i)
        result.push_back(&rows[i]);
    return result;
}

TEST(kwRecordArraysTest, TakingLeavesTheArrayEmptyAndKeepsEveryRecordInOrder) {
    CountedArray rows = numbers(4);
    const std::vector<const Counted*> before = addresses(rows);
    // Counters are reset after setup, so only what kwTakeRecords does is counted.
    Counted::copies = 0;
    Counted::destroyed = 0;
    auto taken = kwTakeRecords(rows);
    EXPECT_EQ(rows.GetCount(), 0u);
    ASSERT_EQ(taken.size(), 4u);
    for (size_t i = 0; i < taken.size(); ++i) {
        // The same address at the same index means the record itself was handed over in its
        // original order.
        EXPECT_EQ(taken[i].get(), before[i]);
        EXPECT_EQ(taken[i]->value, static_cast<int>(i));
    }
    EXPECT_EQ(Counted::copies, 0);
    EXPECT_EQ(Counted::destroyed, 0);
}

TEST(kwRecordArraysTest, EveryRecordKeptIsMovedNotCopied) {
    CountedArray all = numbers(1000);
    const std::vector<const Counted*> before = addresses(all);
    CountedArray rows;
    rows.Add(new Counted(-1));
    Counted::copies = 0;
    Counted::destroyed = 0;
    // The predicate keeps every record. The row that was in rows before is replaced, so its
    // destruction is the only one counted.
    kwMoveRecords(rows, std::move(all), [](const Counted&) { return true; });
    EXPECT_EQ(Counted::copies, 0);
    // Only the row that stood there before is gone.
    EXPECT_EQ(Counted::destroyed, 1);
    EXPECT_EQ(all.GetCount(), 0u);
    // All 1000 records now sit in rows at the addresses they had in all, so none was copied.
    EXPECT_EQ(addresses(rows), before);
    for (size_t i = 0; i < rows.GetCount(); ++i)
        EXPECT_EQ(rows[i].value, static_cast<int>(i));
}

TEST(kwRecordArraysTest, OnlyThePassingRecordsAreKeptInOrderAndTheOthersFreed) {
    CountedArray all = numbers(10);
    const std::vector<const Counted*> before = addresses(all);
    CountedArray rows;
    std::vector<int> tested;
    Counted::copies = 0;
    Counted::destroyed = 0;
    // The lambda records each value it is asked about, so the test can check that every record is
    // tested once, in order.
    kwMoveRecords(rows, std::move(all), [&tested](const Counted& row) {
        tested.push_back(row.value);
        return row.value % 3 == 1;
    });
    EXPECT_EQ(tested, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Counted::copies, 0);
    // Of the values 0 to 9, only 1, 4 and 7 give a remainder of 1 when divided by 3. Those three
    // are kept, and the other 7 are destroyed.
    EXPECT_EQ(Counted::destroyed, 7);
    ASSERT_EQ(rows.GetCount(), 3u);
    EXPECT_EQ(rows[0].value, 1);
    EXPECT_EQ(rows[1].value, 4);
    EXPECT_EQ(rows[2].value, 7);
    // The kept records are the originals at indexes 1, 4 and 7, now packed at 0, 1 and 2.
    EXPECT_EQ(&rows[0], before[1]);
    EXPECT_EQ(&rows[1], before[4]);
    EXPECT_EQ(&rows[2], before[7]);
}

} // namespace
