#pragma once

// Timing helpers of the ratio benchmarks, which run ours and the reference in turn and
// compare the medians of their per-iteration times.

#include <algorithm>
#include <ctime>
#include <vector>

namespace benchtiming {

// CPU seconds of the calling thread.
inline double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace benchtiming
