// How long a list's in-memory filter takes: 100,000 issued-invoice rows tested against the
// list's seven criteria, three of them active, beside a plain loop that makes the same
// three tests by hand. Prints one line:
//
//   filter-100k: model MS ms, limit MS ms, ratio R
//
// with the medians of several repeats.
#pragma once

void runFilterBench();
