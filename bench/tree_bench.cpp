// The tree control against the system's tree view (SysTreeView32) on the work that must stay
// fast with many items: 100,000 items appended (a root, 9 children and 90 grandchildren in each
// hundred), 10,000 items inserted one by one in the middle and deleted again, all expanded and
// collapsed, scrolled to the end a page at a time, one screen painted, 10,000 siblings sorted
// and a 50,000-item subtree deleted. Both trees do each step in turn in one process; the program
// prints the time of each and the ratio of ours to the system's. Run by hand, not a test.
//   tree_bench                           the figures
//   tree_bench --profile <file> <words>  also samples our tree in the steps whose name holds
//                                        the words; name the samples with bench/profile.sh
#include "bench/benchtime.h"
#include "bench/sampler.h"
#include "tree/pvltree.h"
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 100000;
constexpr int kRootSpan = 100;       // a root, 9 children, 10 grandchildren under each child
constexpr int kMiddle = 50001;       // the first child of the root at 50,000
constexpr int kInserts = 10000;
constexpr int kSiblings = 10000;
constexpr int kSubtree = 50000;

const char *g_profilePath;
const char *g_profileStep;

int LevelAt(int i) {
    const int k = i % kRootSpan;
    if (k == 0) return 0;
    return (k - 1) % 11 == 0 ? 1 : 2;
}

// The steps, each done by one tree; an empty name only prepares the next step.
struct Step {
    std::string name;
    std::function<void()> work;
};

// Runs the steps; after each timed one, done(k, ms) with its number among the timed steps.
void RunSteps(const std::vector<Step> &steps, bool ours, const std::function<void(size_t, double)> &done) {
    size_t k = 0;
    for (const Step &step : steps) {
        if (step.name.empty()) {
            step.work();
            continue;
        }
        const bool sampled = ours && g_profilePath && step.name.find(g_profileStep) != std::string::npos;
        Sampler sampler(sampled ? g_profilePath : nullptr);
        done(k++, bench::Time(step.work));
    }
}

// Scrolls a page at a time to the end; returns the pages scrolled.
int ScrollToEnd(HWND tree, const std::function<LPARAM()> &top) {
    int pages = 0;
    for (LPARAM before = -1; before != top(); pages++) {
        before = top();
        SendMessageA(tree, WM_VSCROLL, SB_PAGEDOWN, 0);
        SendMessageA(tree, WM_VSCROLL, SB_ENDSCROLL, 0);
    }
    return pages;
}

void Paint(HWND tree) {
    InvalidateRect(tree, nullptr, FALSE);
    UpdateWindow(tree);
}

/* ---- Ours ---- */

LRESULT Send(HWND tree, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
    return PvlTree_WindowProc(tree, msg, wParam, lParam);
}

int AddOurs(HWND tree, const char *text, int level) {
    const int item = static_cast<int>(Send(tree, PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>(text)));
    if (level) Send(tree, PVLTREEM_SETLEVEL, item, level);
    return item;
}

std::vector<Step> OurSteps(HWND tree) {
    auto top = [tree] { return static_cast<LPARAM>(Send(tree, PVLTREEM_GETTOPINDEX)); };
    auto collapseRoots = [tree] {
        for (int i = 0; i < kItems; i += kRootSpan) Send(tree, PVLTREEM_EXPAND, i, MAKELPARAM(FALSE, FALSE));
    };
    return {
        {"append 100,000 items (levels 0-2)", [tree] {
             char text[32];
             for (int i = 0; i < kItems; i++) {
                 std::snprintf(text, sizeof text, "Item %d", i);
                 AddOurs(tree, text, LevelAt(i));
             }
         }},
        {"insert 10,000 items one by one at 50,001", [tree] {
             for (int i = 0; i < kInserts; i++) {
                 Send(tree, PVLTREEM_INSERTITEM, kMiddle, reinterpret_cast<LPARAM>("inserted"));
             }
         }},
        {"delete them one by one at 50,001", [tree] {
             for (int i = 0; i < kInserts; i++) Send(tree, PVLTREEM_DELETEITEM, kMiddle);
         }},
        {"collapse all 1,000 roots", collapseRoots},
        {"", [tree] { UpdateWindow(tree); }},
        {"expand all 1,000 roots, all levels", [tree] {
             for (int i = 0; i < kItems; i += kRootSpan) Send(tree, PVLTREEM_EXPAND, i, MAKELPARAM(TRUE, TRUE));
         }},
        {"scroll 100,000 shown rows to the end, hidden", [tree, top] {
             ShowWindow(tree, SW_HIDE);
             ScrollToEnd(tree, top);
             ShowWindow(tree, SW_SHOW);
         }},
        {"paint one screen", [tree] { Paint(tree); }},
        {"collapse all 1,000 roots", collapseRoots},
        {"", [tree] {
             Send(tree, PVLTREEM_SETTOPINDEX, 0);
             UpdateWindow(tree);
         }},
        {"scroll 1,000 shown rows to the end, painted", [tree, top] { ScrollToEnd(tree, top); }},
        {"delete all 100,000 items", [tree] { Send(tree, PVLTREEM_DELETEALL); }},
        {"", [tree] {
             // 10,000 siblings under one root, in a scrambled order.
             Send(tree, PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>("root"));
             srand(7);
             char text[32];
             for (int i = 0; i < kSiblings; i++) {
                 std::snprintf(text, sizeof text, "%08d", rand() * 32768 + rand());
                 AddOurs(tree, text, 1);
             }
         }},
        {"sort 10,000 siblings", [tree] { Send(tree, PVLTREEM_SORTCHILDREN, 0, 0); }},
        {"", [tree] {
             // A collapsed subtree of 50,000 items between two others.
             Send(tree, PVLTREEM_DELETEALL);
             AddOurs(tree, "before", 0);
             AddOurs(tree, "subtree", 0);
             for (int i = 1; i < kSubtree; i++) AddOurs(tree, "x", 1 + i % 3);
             AddOurs(tree, "after", 0);
             Send(tree, PVLTREEM_EXPAND, 1, MAKELPARAM(FALSE, FALSE));
         }},
        {"delete a collapsed 50,000-item subtree", [tree] { Send(tree, PVLTREEM_DELETEITEM, 1); }},
    };
}

/* ---- The system's ---- */

HTREEITEM AddSystem(HWND tree, HTREEITEM parent, HTREEITEM after, const char *text) {
    TVINSERTSTRUCTA ins = {};
    ins.hParent = parent;
    ins.hInsertAfter = after;
    ins.item.mask = TVIF_TEXT;
    ins.item.pszText = const_cast<char *>(text);
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ins)));
}

HTREEITEM Next(HWND tree, HTREEITEM item, UINT how) {
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
}

std::vector<Step> SystemSteps(HWND tree) {
    // The roots and the items of the 50,000-item subtree, kept as the steps make them.
    static std::vector<HTREEITEM> roots, children;
    static HTREEITEM middle, subtree;
    auto top = [tree] { return reinterpret_cast<LPARAM>(Next(tree, nullptr, TVGN_FIRSTVISIBLE)); };
    // Under wine the tree view finds all its rows again after every change while it redraws:
    // 1,000 inserts take minutes. It changes with redraw off (and redraws once after), to its
    // advantage; only painting and the painted scrolling run with redraw on.
    auto quiet = [tree](std::function<void()> work) {
        return [tree, work] {
            SendMessageA(tree, WM_SETREDRAW, FALSE, 0);
            work();
            SendMessageA(tree, WM_SETREDRAW, TRUE, 0);
        };
    };
    auto collapseRoots = [] (HWND t) {
        for (HTREEITEM root : roots) SendMessageA(t, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(root));
    };
    return {
        {"append", quiet([tree] {
             char text[32];
             HTREEITEM last[3] = {};
             for (int i = 0; i < kItems; i++) {
                 std::snprintf(text, sizeof text, "Item %d", i);
                 const int level = LevelAt(i);
                 last[level] = AddSystem(tree, level ? last[level - 1] : TVI_ROOT, TVI_LAST, text);
                 if (level == 0) roots.push_back(last[0]);
                 if (level == 1) children.push_back(last[1]);
             }
             middle = roots[kMiddle / kRootSpan];
             SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(middle));
         })},
        {"insert", quiet([tree] {
             for (int i = 0; i < kInserts; i++) AddSystem(tree, middle, TVI_FIRST, "inserted");
         })},
        {"delete", quiet([tree] {
             for (int i = 0; i < kInserts; i++) {
                 SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(Next(tree, middle, TVGN_CHILD)));
             }
         })},
        {"collapse", quiet([tree, collapseRoots] { collapseRoots(tree); })},
        {"", [tree] { UpdateWindow(tree); }},
        {"expand", quiet([tree] {
             // The children under collapsed roots first: the tree view then has fewer rows to find.
             for (HTREEITEM child : children) SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(child));
             for (HTREEITEM root : roots) SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
         })},
        {"scroll hidden", [tree, top] {
             ShowWindow(tree, SW_HIDE);
             ScrollToEnd(tree, top);
             ShowWindow(tree, SW_SHOW);
         }},
        {"paint", [tree] { Paint(tree); }},
        {"collapse", quiet([tree, collapseRoots] { collapseRoots(tree); })},
        {"", [tree] {
             SendMessageA(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(roots[0]));
             UpdateWindow(tree);
         }},
        {"scroll painted", [tree, top] { ScrollToEnd(tree, top); }},
        {"delete all", quiet([tree] { SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)); })},
        {"", quiet([tree] {
             HTREEITEM root = AddSystem(tree, TVI_ROOT, TVI_LAST, "root");
             srand(7);
             char text[32];
             for (int i = 0; i < kSiblings; i++) {
                 std::snprintf(text, sizeof text, "%08d", rand() * 32768 + rand());
                 AddSystem(tree, root, TVI_LAST, text);
             }
             middle = root;
         })},
        {"sort", quiet([tree] { SendMessageA(tree, TVM_SORTCHILDREN, FALSE, reinterpret_cast<LPARAM>(middle)); })},
        {"", quiet([tree] {
             SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
             AddSystem(tree, TVI_ROOT, TVI_LAST, "before");
             subtree = AddSystem(tree, TVI_ROOT, TVI_LAST, "subtree");
             HTREEITEM last[4] = {subtree};
             for (int i = 1; i < kSubtree; i++) {
                 const int level = 1 + i % 3;
                 last[level] = AddSystem(tree, last[level - 1], TVI_LAST, "x");
             }
             AddSystem(tree, TVI_ROOT, TVI_LAST, "after");
             SendMessageA(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(subtree));
         })},
        {"delete subtree", quiet([tree] { SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(subtree)); })},
    };
}

}  // namespace

int main(int argc, char **argv) {
    if (argc == 4 && std::strcmp(argv[1], "--profile") == 0) {
        g_profilePath = argv[2];
        g_profileStep = argv[3];
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    PvlTree_RegisterClass(instance, nullptr, FALSE);
    HWND frame = CreateWindowExA(0, "STATIC", "tree bench", WS_POPUP | WS_VISIBLE, 0, 0, 820, 620, nullptr, nullptr,
                                 instance, nullptr);
    HWND ours = CreateWindowExA(0, PVLTREE_CLASS, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | PVLTREES_NOTIFY, 0, 0, 400,
                                600, frame, reinterpret_cast<HMENU>(1), instance, nullptr);
    HWND system = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | TVS_HASLINES |
                                  TVS_HASBUTTONS | TVS_LINESATROOT, 410, 0, 400, 600, frame,
                                  reinterpret_cast<HMENU>(2), instance, nullptr);
    // The same font in both.
    SendMessageA(system, WM_SETFONT, SendMessageA(ours, WM_GETFONT, 0, 0), FALSE);
    // The frame painted once before the steps: else the first tree hidden pays for erasing
    // the whole frame, which was never painted.
    UpdateWindow(frame);

    // Ours first, then the system's, each row printed as the system's step ends.
    const std::vector<Step> ourSteps = OurSteps(ours);
    std::vector<std::string> names;
    std::vector<double> times;
    RunSteps(ourSteps, true, [&](size_t k, double ms) { times.push_back(ms); });
    for (const Step &step : ourSteps) {
        if (!step.name.empty()) names.push_back(step.name);
    }
    std::printf("%-46s %10s %10s %8s\n", "100,000-item tree", "ours ms", "system ms", "ratio");
    std::fflush(stdout);
    RunSteps(SystemSteps(system), false, [&](size_t k, double ms) {
        std::printf("%-46s %10.1f %10.1f %7.2fx\n", names[k].c_str(), times[k], ms, ms > 0 ? times[k] / ms : 0.0);
        std::fflush(stdout);
    });
    DestroyWindow(frame);
    return 0;
}
