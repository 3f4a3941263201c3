#include "bench/sampler.h"
#include <psapi.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A loaded module with its unwind table: the system's unwinder needs only the function entry,
// and finding that here takes no lock that the stopped thread may hold.
struct Module {
    ULONG_PTR base = 0, end = 0;
    const RUNTIME_FUNCTION *functions = nullptr;
    DWORD count = 0;
};

Module Describe(HMODULE handle) {
    Module m;
    auto *image = reinterpret_cast<BYTE *>(handle);
    auto *dos = reinterpret_cast<IMAGE_DOS_HEADER *>(image);
    auto *nt = reinterpret_cast<IMAGE_NT_HEADERS *>(image + dos->e_lfanew);
    m.base = reinterpret_cast<ULONG_PTR>(image);
    m.end = m.base + nt->OptionalHeader.SizeOfImage;
    const IMAGE_DATA_DIRECTORY &dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXCEPTION];
    if (dir.VirtualAddress && dir.Size) {
        m.functions = reinterpret_cast<const RUNTIME_FUNCTION *>(image + dir.VirtualAddress);
        m.count = dir.Size / sizeof(RUNTIME_FUNCTION);
    }
    return m;
}

const RUNTIME_FUNCTION *FindFunction(const Module &m, ULONG_PTR pc) {
    const DWORD rva = static_cast<DWORD>(pc - m.base);
    DWORD lo = 0, hi = m.count;
    while (lo < hi) {
        const DWORD mid = (lo + hi) / 2;
        if (rva < m.functions[mid].BeginAddress) hi = mid;
        else if (rva >= m.functions[mid].EndAddress) lo = mid + 1;
        else return &m.functions[mid];
    }
    return nullptr;
}

constexpr size_t kMaxModules = 256;
constexpr size_t kMaxFrames = 64;

}  // namespace

struct Sampler::Samples {
    Module modules[kMaxModules];
    size_t moduleCount = 0;
    Module image;   // this program
    std::vector<std::string> lines;

    const Module *ModuleOf(ULONG_PTR pc) const {
        for (size_t k = 0; k < moduleCount; k++) {
            if (pc >= modules[k].base && pc < modules[k].end) return &modules[k];
        }
        return nullptr;
    }
};

Sampler::Sampler(const char *path) : path_(path) {
    if (!path_) return;
    samples_ = new Samples();
    // The modules loaded now: the measured work loads no more.
    HMODULE handles[kMaxModules];
    DWORD needed = 0;
    if (EnumProcessModules(GetCurrentProcess(), handles, sizeof handles, &needed)) {
        for (DWORD k = 0; k < needed / sizeof(HMODULE) && k < kMaxModules; k++) {
            samples_->modules[samples_->moduleCount++] = Describe(handles[k]);
        }
    }
    samples_->image = Describe(GetModuleHandleA(nullptr));
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &target_, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

Sampler::~Sampler() {
    if (!path_) return;
    InterlockedExchange(&stop_, 1);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(target_);
    if (FILE *f = std::fopen(path_, "w")) {
        for (const std::string &line : samples_->lines) std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
        std::printf("profile: %u samples written to %s\n", static_cast<unsigned>(samples_->lines.size()), path_);
    }
    delete samples_;
}

DWORD WINAPI Sampler::Run(LPVOID self) {
    auto *sampler = static_cast<Sampler *>(self);
    while (!sampler->stop_) {
        Sleep(1);
        sampler->TakeSample();
    }
    return 0;
}

// The stopped thread's stack is unwound frame by frame with the modules' unwind tables; nothing
// that may take a lock runs meanwhile (the thread may hold the heap's): the addresses are
// copied out first and written down after it runs on.
void Sampler::TakeSample() {
    if (SuspendThread(target_) == static_cast<DWORD>(-1)) return;
    ULONG_PTR frames[kMaxFrames];
    size_t n = 0;
    CONTEXT context = {};
    context.ContextFlags = CONTEXT_FULL;
    if (GetThreadContext(target_, &context)) {
        while (n < kMaxFrames && context.Rip) {
            frames[n++] = context.Rip;
            const Module *m = samples_->ModuleOf(context.Rip);
            if (!m) break;   // code without an unwind table: the walk ends here
            const RUNTIME_FUNCTION *fn = FindFunction(*m, context.Rip);
            if (fn) {
                PVOID handlerData = nullptr;
                ULONG64 frame = 0;
                RtlVirtualUnwind(UNW_FLAG_NHANDLER, m->base, context.Rip, const_cast<RUNTIME_FUNCTION *>(fn), &context,
                                 &handlerData, &frame, nullptr);
            } else {
                // A leaf function: its return address is on top of the stack.
                context.Rip = *reinterpret_cast<const ULONG_PTR *>(context.Rsp);
                context.Rsp += sizeof(ULONG_PTR);
            }
        }
    }
    ResumeThread(target_);
    if (n == 0) return;
    // The instruction first ("-" in the system's code), then the program's own frames.
    const Module &image = samples_->image;
    std::string line = frames[0] >= image.base && frames[0] < image.end ? "" : "-";
    char word[24];
    for (size_t k = 0; k < n; k++) {
        if (frames[k] < image.base || frames[k] >= image.end) continue;
        // A return address points after its call: one byte back names the calling line.
        std::snprintf(word, sizeof word, line.empty() ? "%llx" : " %llx",
                      static_cast<unsigned long long>(frames[k] - image.base - (k ? 1 : 0)));
        line += word;
    }
    samples_->lines.push_back(line);
}
