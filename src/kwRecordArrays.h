// Handing on the records of the toolkit's object arrays (WX_DECLARE_OBJARRAY) without
// copying them: such an array owns its records through pointers and has no move of its
// own, so its assignment copies every record.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Takes every record out of the array, in index order; the array is left empty.
template <class Array>
std::vector<std::unique_ptr<typename Array::value_type>> kwTakeRecords(Array& rows) {
    std::vector<std::unique_ptr<typename Array::value_type>> taken(rows.GetCount());
    // From the end, so that no detach moves the pointers behind it.
    for (size_t i = rows.GetCount(); i-- > 0;)
        taken[i].reset(rows.Detach(i));
    return taken;
}

// Replaces the rows by the records of all for which keep is true, tested in index order;
// the records are moved, all is left empty and the others are freed.
template <class Array, class Keep> void kwMoveRecords(Array& rows, Array&& all, Keep keep) {
    rows.Clear();
    auto taken = kwTakeRecords(all);
    for (auto& record : taken)
        if (keep(*record)) rows.Add(record.release());
}
