// Counts the blocks the test program has allocated with operator new and not yet deleted (the
// program links the C++ library statically, so every new and delete of the program, its
// libraries and the library's own containers comes here), and the blocks in use in every heap
// of the process (what malloc, GlobalAlloc and LocalAlloc hand out, and what the system's
// libraries keep for the program): what a repeated action leaves behind shows up even when it
// holds no window or GDI object.
#include "pvltest.h"
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_blocks{0};
}

void* operator new(std::size_t n) {
    if (n == 0)
        n = 1;
    for (;;) {
        if (void* p = std::malloc(n)) {
            g_blocks++;
            return p;
        }
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* p) noexcept {
    if (p == nullptr)
        return;
    g_blocks--;
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

namespace pvltest {
long LiveHeapBlocks() { return g_blocks.load(); }

long LiveProcessHeapBlocks() {
    HANDLE heaps[64];
    const DWORD nHeaps = GetProcessHeaps(64, heaps);   // more than fit: the first 64
    long n = 0;
    for (DWORD i = 0; i < nHeaps && i < 64; i++) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) n++;
        HeapUnlock(heaps[i]);
    }
    return n;
}
}  // namespace pvltest
