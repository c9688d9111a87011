#pragma once

// Timing helpers of the effects benches: every run is timed on its own, in turn with a
// memcpy of the same image, and the ratios come from the medians (the machines are shared
// and noisy).

#include <algorithm>
#include <chrono>
#include <vector>

namespace effectsBench {

using Clock = std::chrono::steady_clock;

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

} // namespace effectsBench
