// What a list page adds to the model: the journal page and the issued-invoice page load and
// re-sort the firm's rows, beside the model's own query and sort of the same rows. Prints
//
//   page NAME load/SIZE: model MS ms, limit MS ms, ratio R
//
// where "model" is the page and "limit" the model alone. Needs a display (run under
// xvfb-run); without one the measures are left out.
#pragma once

#include <string>

class DbModel;
namespace bench {
class Ratios;
}

// True when the toolkit runs with a display, so that pages can be made.
bool pageBenchAvailable();
void measurePages(DbModel& model, bench::Ratios& ratios, const std::string& suffix);
