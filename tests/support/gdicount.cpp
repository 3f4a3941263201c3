// Counts the GDI objects and DCs that the test build creates and deletes (and a thread's
// windows, for what repeated actions leave behind). Every call of a
// wrapped function from the test program or the libraries linked into it goes through its
// import pointer; the link step (-Wl,--wrap=__imp_Name) points those references at the
// pointers defined here, which call the real import pointer and keep the books.
#include "pvltest.h"
#include <cstdlib>
#include <new>
#include <ostream>
#include <set>

namespace {

// The books take their memory from malloc, outside the count of operator new's blocks.
template <typename T> struct BookAllocator {
    using value_type = T;
    BookAllocator() = default;
    template <typename U> BookAllocator(const BookAllocator<U>&) {}
    T* allocate(size_t n) {
        if (void* p = std::malloc(n * sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, size_t) { std::free(p); }
    template <typename U> bool operator==(const BookAllocator<U>&) const { return true; }
    template <typename U> bool operator!=(const BookAllocator<U>&) const { return false; }
};
template <typename T> using Book = std::set<T, std::less<T>, BookAllocator<T>>;
template <typename T> using MultiBook = std::multiset<T, std::less<T>, BookAllocator<T>>;

// A book is made at its first use and never destroyed: static objects of the program delete
// their GDI objects after main returns (the wizard's global bitmaps), later than the atexit
// destruction of a book made after them, and erasing from a destroyed set walks freed nodes.
template <typename B> B& Lasting() {
    alignas(B) static unsigned char storage[sizeof(B)];
    static B* book = new (storage) B;
    return *book;
}
Book<HGDIOBJ>& Objects() { return Lasting<Book<HGDIOBJ>>(); }
Book<HDC>& CreatedDCs() { return Lasting<Book<HDC>>(); }
MultiBook<HDC>& BorrowedDCs() { return Lasting<MultiBook<HDC>>(); }

template <typename T> T AddObject(T h) { if (h) Objects().insert(reinterpret_cast<HGDIOBJ>(h)); return h; }
HDC AddCreatedDC(HDC h) { if (h) CreatedDCs().insert(h); return h; }
HDC AddBorrowedDC(HDC h) { if (h) BorrowedDCs().insert(h); return h; }

// Creator<&real, Signature>::Call forwards to the real function and records the object made.
template <auto* Real, typename Sig> struct Creator;
template <auto* Real, typename R, typename... A> struct Creator<Real, R(WINAPI*)(A...)> {
    static R WINAPI Call(A... a) { return AddObject((*Real)(a...)); }
};

}  // namespace

#define PVL_REAL(fn) __real___imp_##fn
#define PVL_DECLARE_REAL(fn) extern "C" decltype(&::fn) PVL_REAL(fn);
#define PVL_COUNT_CREATOR(fn)                                                      \
    PVL_DECLARE_REAL(fn)                                                           \
    extern "C" decltype(&::fn) __wrap___imp_##fn;                                 \
    decltype(&::fn) __wrap___imp_##fn = &Creator<&PVL_REAL(fn), decltype(&::fn)>::Call;

PVL_COUNT_CREATOR(CreatePen)
PVL_COUNT_CREATOR(CreatePenIndirect)
PVL_COUNT_CREATOR(ExtCreatePen)
PVL_COUNT_CREATOR(CreateSolidBrush)
PVL_COUNT_CREATOR(CreateBrushIndirect)
PVL_COUNT_CREATOR(CreateHatchBrush)
PVL_COUNT_CREATOR(CreatePatternBrush)
PVL_COUNT_CREATOR(CreateDIBPatternBrushPt)
PVL_COUNT_CREATOR(CreateFontA)
PVL_COUNT_CREATOR(CreateFontIndirectA)
PVL_COUNT_CREATOR(CreateFontW)
PVL_COUNT_CREATOR(CreateFontIndirectW)
PVL_COUNT_CREATOR(CreateBitmap)
PVL_COUNT_CREATOR(CreateBitmapIndirect)
PVL_COUNT_CREATOR(CreateCompatibleBitmap)
PVL_COUNT_CREATOR(CreateDIBitmap)
PVL_COUNT_CREATOR(CreateDIBSection)
PVL_COUNT_CREATOR(CreateDiscardableBitmap)
PVL_COUNT_CREATOR(CreateRectRgn)
PVL_COUNT_CREATOR(CreateRectRgnIndirect)
PVL_COUNT_CREATOR(CreateEllipticRgn)
PVL_COUNT_CREATOR(CreateEllipticRgnIndirect)
PVL_COUNT_CREATOR(CreateRoundRectRgn)
PVL_COUNT_CREATOR(CreatePolygonRgn)
PVL_COUNT_CREATOR(CreatePolyPolygonRgn)
PVL_COUNT_CREATOR(ExtCreateRegion)
PVL_COUNT_CREATOR(CreatePalette)
PVL_COUNT_CREATOR(LoadBitmapA)

PVL_DECLARE_REAL(LoadImageA)
PVL_DECLARE_REAL(CopyImage)
PVL_DECLARE_REAL(DeleteObject)
PVL_DECLARE_REAL(CreateCompatibleDC)
PVL_DECLARE_REAL(CreateDCA)
PVL_DECLARE_REAL(CreateICA)
PVL_DECLARE_REAL(DeleteDC)
PVL_DECLARE_REAL(GetDC)
PVL_DECLARE_REAL(GetWindowDC)
PVL_DECLARE_REAL(GetDCEx)
PVL_DECLARE_REAL(ReleaseDC)

namespace {

// Only bitmaps are GDI objects; icons and cursors loaded the same way are USER objects.
HANDLE WINAPI CountLoadImageA(HINSTANCE hinst, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    HANDLE h = PVL_REAL(LoadImageA)(hinst, name, type, cx, cy, flags);
    return type == IMAGE_BITMAP ? AddObject(h) : h;
}
HANDLE WINAPI CountCopyImage(HANDLE h, UINT type, int cx, int cy, UINT flags) {
    HANDLE copy = PVL_REAL(CopyImage)(h, type, cx, cy, flags);
    if (type == IMAGE_BITMAP && (flags & LR_COPYDELETEORG) && copy) Objects().erase(h);
    return type == IMAGE_BITMAP ? AddObject(copy) : copy;
}
BOOL WINAPI CountDeleteObject(HGDIOBJ h) {
    Objects().erase(h);
    return PVL_REAL(DeleteObject)(h);
}
HDC WINAPI CountCreateCompatibleDC(HDC hdc) { return AddCreatedDC(PVL_REAL(CreateCompatibleDC)(hdc)); }
HDC WINAPI CountCreateDCA(LPCSTR a, LPCSTR b, LPCSTR c, const DEVMODEA* d) { return AddCreatedDC(PVL_REAL(CreateDCA)(a, b, c, d)); }
HDC WINAPI CountCreateICA(LPCSTR a, LPCSTR b, LPCSTR c, const DEVMODEA* d) { return AddCreatedDC(PVL_REAL(CreateICA)(a, b, c, d)); }
BOOL WINAPI CountDeleteDC(HDC hdc) {
    CreatedDCs().erase(hdc);
    return PVL_REAL(DeleteDC)(hdc);
}
HDC WINAPI CountGetDC(HWND hwnd) { return AddBorrowedDC(PVL_REAL(GetDC)(hwnd)); }
HDC WINAPI CountGetWindowDC(HWND hwnd) { return AddBorrowedDC(PVL_REAL(GetWindowDC)(hwnd)); }
HDC WINAPI CountGetDCEx(HWND hwnd, HRGN rgn, DWORD flags) { return AddBorrowedDC(PVL_REAL(GetDCEx)(hwnd, rgn, flags)); }
int WINAPI CountReleaseDC(HWND hwnd, HDC hdc) {
    auto it = BorrowedDCs().find(hdc);
    if (it != BorrowedDCs().end()) BorrowedDCs().erase(it);
    return PVL_REAL(ReleaseDC)(hwnd, hdc);
}

}  // namespace

extern "C" {
decltype(&::LoadImageA) __wrap___imp_LoadImageA = CountLoadImageA;
decltype(&::CopyImage) __wrap___imp_CopyImage = CountCopyImage;
decltype(&::DeleteObject) __wrap___imp_DeleteObject = CountDeleteObject;
decltype(&::CreateCompatibleDC) __wrap___imp_CreateCompatibleDC = CountCreateCompatibleDC;
decltype(&::CreateDCA) __wrap___imp_CreateDCA = CountCreateDCA;
decltype(&::CreateICA) __wrap___imp_CreateICA = CountCreateICA;
decltype(&::DeleteDC) __wrap___imp_DeleteDC = CountDeleteDC;
decltype(&::GetDC) __wrap___imp_GetDC = CountGetDC;
decltype(&::GetWindowDC) __wrap___imp_GetWindowDC = CountGetWindowDC;
decltype(&::GetDCEx) __wrap___imp_GetDCEx = CountGetDCEx;
decltype(&::ReleaseDC) __wrap___imp_ReleaseDC = CountReleaseDC;
}

namespace pvltest {
long LiveGdiObjects() { return static_cast<long>(Objects().size()); }
long LiveDCs() { return static_cast<long>(CreatedDCs().size() + BorrowedDCs().size()); }
}  // namespace pvltest

namespace pvltest {

static BOOL CALLBACK CountChild(HWND, LPARAM lParam) {
    ++*reinterpret_cast<long*>(lParam);
    return TRUE;
}

static BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM lParam) {
    ++*reinterpret_cast<long*>(lParam);
    EnumChildWindows(hwnd, CountChild, lParam);   // every descendant, not only the children
    return TRUE;
}

long ThreadWindows(DWORD idThread) {
    long n = 0;
    EnumThreadWindows(idThread ? idThread : GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&n));
    return n;
}

LiveCounts LiveCounts::Now() {
    LiveCounts c;
    c.gdi = LiveGdiObjects();
    c.dcs = LiveDCs();
    c.windows = ThreadWindows();
    c.heap = LiveHeapBlocks();
    c.process = LiveProcessHeapBlocks();
    return c;
}

std::ostream& operator<<(std::ostream& os, const LiveCounts& c) {
    return os << "{gdi " << c.gdi << ", dcs " << c.dcs << ", windows " << c.windows << ", heap " << c.heap << ", process " << c.process << "}";
}

LiveCounts GrowthOver(int n, const std::function<void()>& action) {
    action();
    PumpMessages();
    const LiveCounts before = LiveCounts::Now();
    for (int i = 0; i < n; i++) action();
    PumpMessages();
    const LiveCounts after = LiveCounts::Now();
    LiveCounts growth;
    growth.gdi = after.gdi - before.gdi;
    growth.dcs = after.dcs - before.dcs;
    growth.windows = after.windows - before.windows;
    growth.heap = after.heap - before.heap;
    growth.process = after.process - before.process;
    return growth;
}

}  // namespace pvltest
