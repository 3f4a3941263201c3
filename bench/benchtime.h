// Timing for the benchmarks: a millisecond clock and the median of repeated runs.
#pragma once
#include <windows.h>
#include <algorithm>
#include <vector>

namespace bench {

inline double Now() {
    static const LARGE_INTEGER freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(freq.QuadPart);
}

// Milliseconds that f() took.
template <typename F>
double Time(F f) {
    const double start = Now();
    f();
    return Now() - start;
}

// The median: one run disturbed by another program on the machine does not move it.
inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace bench
