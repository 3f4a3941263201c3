// A sampling profiler for the benchmarks: while it runs, another thread stops the measured
// thread about once a millisecond and notes where it is. perf and gprof see nothing of a
// program under wine, so the program samples itself: a sample is the instruction address and
// the return addresses of the stack, unwound with the unwind tables of the loaded modules.
// The file written has one sample a line: "-" when the instruction was in the system's code,
// then the addresses that lie in this program, relative to its image base in hex, for
// bench/profile.sh to name with addr2line.
#pragma once
#include <windows.h>

class Sampler {
public:
    // Starts sampling the calling thread when path is not NULL; does nothing otherwise.
    explicit Sampler(const char *path);
    ~Sampler();   // stops and writes the file
    Sampler(const Sampler &) = delete;
    Sampler &operator=(const Sampler &) = delete;

private:
    static DWORD WINAPI Run(LPVOID self);
    void TakeSample();

    const char *path_;
    HANDLE target_ = nullptr;
    HANDLE thread_ = nullptr;
    volatile LONG stop_ = 0;
    struct Samples;
    Samples *samples_ = nullptr;
};
