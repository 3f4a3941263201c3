// Timings of the tree operations that must stay fast with many items: 100,000 items appended,
// all expanded and collapsed, scrolled to the end a page at a time, one screen painted, 10,000
// siblings sorted and a 50,000-item subtree deleted. A program, not a test: it prints the
// time of each step; each should stay well under a second under wine.
#include "tree/pvltree.h"
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 100000;
constexpr int kRootSpan = 100;       // a root, 9 children, 10 grandchildren under each child
constexpr int kSiblings = 10000;
constexpr int kSubtree = 50000;

double Now() {
    static LARGE_INTEGER freq = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(freq.QuadPart);
}

LRESULT Send(HWND tree, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
    return PvlTree_WindowProc(tree, msg, wParam, lParam);
}

struct Step {
    const char *name;
    double ms;
};
std::vector<Step> g_steps;

template <typename F>
void Time(const char *name, F f) {
    const double start = Now();
    f();
    g_steps.push_back({name, Now() - start});
    std::printf("%-44s %9.1f ms\n", name, g_steps.back().ms);
    std::fflush(stdout);
}

int LevelAt(int i) {
    const int k = i % kRootSpan;
    if (k == 0) return 0;
    return (k - 1) % 11 == 0 ? 1 : 2;
}

HWND NewTree(HWND parent) {
    return CreateWindowExA(0, PVLTREE_CLASS, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | PVLTREES_NOTIFY, 0, 0,
                           400, 600, parent, reinterpret_cast<HMENU>(1), GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

int main() {
    std::printf("tree timings under this machine's wine\n");
    std::fflush(stdout);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    PvlTree_RegisterClass(instance, nullptr, FALSE);
    HWND frame = CreateWindowExA(0, "STATIC", "tree bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 420, 640,
                                 nullptr, nullptr, instance, nullptr);
    HWND tree = NewTree(frame);
    char text[32];

    Time("append 100,000 items (levels 0-2)", [&] {
        for (int i = 0; i < kItems; i++) {
            std::snprintf(text, sizeof text, "Item %d", i);
            const int item = static_cast<int>(Send(tree, PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>(text)));
            const int level = LevelAt(i);
            if (level) Send(tree, PVLTREEM_SETLEVEL, item, level);
        }
    });
    Time("collapse all 1,000 roots", [&] {
        for (int i = 0; i < kItems; i += kRootSpan) Send(tree, PVLTREEM_EXPAND, i, MAKELPARAM(FALSE, FALSE));
    });
    UpdateWindow(tree);
    Time("expand all 1,000 roots, all levels", [&] {
        for (int i = 0; i < kItems; i += kRootSpan) Send(tree, PVLTREEM_EXPAND, i, MAKELPARAM(TRUE, TRUE));
    });
    // Scrolling with every page painted, through the collapsed outline; and through the
    // expanded one with the window hidden: what finding the rows costs, without the drawing
    // (2,700 paints take seconds under wine whatever the tree does).
    auto scrollToEnd = [&] {
        int pages = 0;
        for (LRESULT top = -1; top != Send(tree, PVLTREEM_GETTOPINDEX); pages++) {
            top = Send(tree, PVLTREEM_GETTOPINDEX);
            SendMessageA(tree, WM_VSCROLL, SB_PAGEDOWN, 0);
            SendMessageA(tree, WM_VSCROLL, SB_ENDSCROLL, 0);
        }
        return pages;
    };
    int pages = 0;
    Time("scroll 100,000 shown rows to the end, hidden", [&] {
        ShowWindow(tree, SW_HIDE);
        pages = scrollToEnd();
        ShowWindow(tree, SW_SHOW);
    });
    std::printf("  (%d pages, top item %d)\n", pages, static_cast<int>(Send(tree, PVLTREEM_GETTOPINDEX)));
    Time("paint one screen", [&] {
        InvalidateRect(tree, nullptr, FALSE);
        UpdateWindow(tree);
    });
    Time("collapse all 1,000 roots", [&] {
        for (int i = 0; i < kItems; i += kRootSpan) Send(tree, PVLTREEM_EXPAND, i, MAKELPARAM(FALSE, FALSE));
    });
    Send(tree, PVLTREEM_SETTOPINDEX, 0);
    UpdateWindow(tree);
    Time("scroll 1,000 shown rows to the end, painted", [&] { pages = scrollToEnd(); });
    std::printf("  (%d pages, top item %d)\n", pages, static_cast<int>(Send(tree, PVLTREEM_GETTOPINDEX)));
    Time("delete all 100,000 items", [&] { Send(tree, PVLTREEM_DELETEALL); });

    // 10,000 siblings under one root, in a scrambled order.
    Send(tree, PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>("root"));
    srand(7);
    for (int i = 0; i < kSiblings; i++) {
        std::snprintf(text, sizeof text, "%08d", rand() * 32768 + rand());
        const int item = static_cast<int>(Send(tree, PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>(text)));
        Send(tree, PVLTREEM_SETLEVEL, item, 1);
    }
    Time("sort 10,000 siblings", [&] { Send(tree, PVLTREEM_SORTCHILDREN, 0, 0); });
    Send(tree, PVLTREEM_DELETEALL);

    // A collapsed subtree of 50,000 items between two others.
    Send(tree, PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>("before"));
    Send(tree, PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>("subtree"));
    for (int i = 1; i < kSubtree; i++) {
        const int item = static_cast<int>(Send(tree, PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>("x")));
        Send(tree, PVLTREEM_SETLEVEL, item, 1 + i % 3);
    }
    Send(tree, PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>("after"));
    Send(tree, PVLTREEM_EXPAND, 1, MAKELPARAM(FALSE, FALSE));
    Time("delete a collapsed 50,000-item subtree", [&] { Send(tree, PVLTREEM_DELETEITEM, 1); });
    std::printf("  (%d items left)\n", static_cast<int>(Send(tree, PVLTREEM_GETCOUNT)));

    DestroyWindow(frame);
    double worst = 0;
    for (const Step &s : g_steps) worst = s.ms > worst ? s.ms : worst;
    std::printf("slowest step: %.1f ms\n", worst);
    return 0;
}
