// The shared harness of the benchmarks: a measure runs the program's code and
// its physical limit (the bare query or plain sort of the same data) in turns,
// several times, and prints one line with the medians:
//
//   NAME: model MS ms, limit MS ms, ratio R
//
// so that the ratios of two runs can be compared line by line.
#pragma once

#include "model/DbModel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double elapsedMs(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The time of one call of f, in milliseconds.
template <typename F> double timeMs(F&& f) {
    const Clock::time_point start = Clock::now();
    f();
    return elapsedMs(start);
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Milliseconds with two decimals, and four below one millisecond, so that a time of a few
// microseconds still shows its digits.
inline std::string formatMs(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, ms < 1.0 ? "%.4f" : "%.2f", ms);
    return text;
}

inline void printRatio(const std::string& name, double model, double limit) {
    std::printf("%s: model %s ms, limit %s ms, ratio %.2f\n", name.c_str(), formatMs(model).c_str(),
                formatMs(limit).c_str(), limit > 0 ? model / limit : 0.0);
    std::fflush(stdout);
}

// Gives the memory freed so far back to the system, so that what is allocated next starts
// from fresh pages, as after other work or under memory pressure, instead of reusing what
// the previous repeat left behind.
inline void releaseMemory() {
    DbModel::releaseSortMemory();
    malloc_trim(0);
}

// Keeps a computed value alive so that the compiler cannot drop the work.
inline void keep(double value) {
    static volatile double sink = 0;
    sink = sink + value;
}

// The times of every measure, model and limit side, printed at the end with
// their medians. The sides may be taken in separate phases (the firm file is
// open in the model, or closed and read by a bare connection) or interleaved
// by the caller, repeat by repeat.
class Ratios {
public:
    explicit Ratios(int repeats) : m_repeats(std::max(1, repeats)) {}
    int repeats() const { return m_repeats; }

    void addModel(const std::string& name, double ms) { entry(name).model.push_back(ms); }
    void addLimit(const std::string& name, double ms) { entry(name).limit.push_back(ms); }

    // Runs f repeats times; f returns the milliseconds of its run, so that it can leave
    // its set-up untimed (see timeMs).
    void model(const std::string& name, const std::function<double()>& f) {
        for (int i = 0; i < m_repeats; ++i)
            addModel(name, f());
    }
    void limit(const std::string& name, const std::function<double()>& f) {
        for (int i = 0; i < m_repeats; ++i)
            addLimit(name, f());
    }
    // The same with each run timed whole.
    template <typename F> void modelCall(const std::string& name, F f) {
        model(name, [&] { return timeMs(f); });
    }
    template <typename F> void limitCall(const std::string& name, F f) {
        limit(name, [&] { return timeMs(f); });
    }

    // One line per measure, in the order the measures were first named.
    void print() const {
        for (const Entry& e : m_entries)
            printRatio(e.name, median(e.model), median(e.limit));
    }

private:
    struct Entry {
        std::string name;
        std::vector<double> model;
        std::vector<double> limit;
    };
    Entry& entry(const std::string& name) {
        for (Entry& e : m_entries)
            if (e.name == name) return e;
        m_entries.push_back(Entry{name, {}, {}});
        return m_entries.back();
    }

    int m_repeats;
    std::vector<Entry> m_entries;
};

} // namespace bench
