// Our tab control against the system's (SysTabControl32, multiline) on the work it exists for:
// 128 tabs labelled "Tab number N" in 16 rows of an 800 x 600 control, both with the same font.
// Times adding the tabs, painting them, a relayout (the width toggled between 800 and 780) and
// selecting each tab in turn (PVLTABSM_SETCURRENTTAB against TCM_SETCURSEL), each the median of
// several rounds taken in turns, and prints each as the ratio of our time to the system's.
// A program run by hand, not a test: timings depend on the machine and what else runs on it.
//   tabs_bench                          the figures
//   tabs_bench --profile <file> <work>  samples our control alone doing one work (add, paint,
//                                       relayout or switch) many times; name the samples with
//                                       bench/profile.sh
#include "bench/benchtime.h"
#include "bench/sampler.h"
#include "tabs/pvltb.h"
#include <commctrl.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr int kTabs = 128;
constexpr int kRows = 16;
constexpr int kWidth = 800;
constexpr int kNarrow = 780;
constexpr int kHeight = 600;
constexpr int kRounds = 9;
constexpr int kProfileRounds = 60;

HINSTANCE g_instance;
HWND g_frame;
HFONT g_font;

std::string Label(int i) { return "Tab number " + std::to_string(i + 1); }

// One of the two controls: made empty, then driven through its own messages.
struct Control {
    const char *name;
    std::function<HWND()> create;
    std::function<void(HWND, int)> add;
    std::function<void(HWND, int)> select;
    std::function<int(HWND)> rows;
    HWND hwnd = nullptr;
};

HWND CreateOurs() {
    HWND hwnd = CreateWindowExA(0, "PruvelTabControl32", "", WS_CHILD | WS_VISIBLE | PVLTABSSTYLE_STANDARD, 10, 10, kWidth,
                                kHeight, g_frame, reinterpret_cast<HMENU>(1), g_instance, nullptr);
    PVLTABS_CONTROL info = {};
    SendMessageA(hwnd, PVLTABSM_GETCONTROLINFO, 0, reinterpret_cast<LPARAM>(&info));
    info.nRows = kRows;
    SendMessageA(hwnd, PVLTABSM_SETCONTROLINFO, 0, reinterpret_cast<LPARAM>(&info));
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
    return hwnd;
}

HWND CreateSystem() {
    HWND hwnd = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | TCS_MULTILINE, 10, 10, kWidth, kHeight,
                                g_frame, reinterpret_cast<HMENU>(2), g_instance, nullptr);
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
    return hwnd;
}

Control Ours() {
    return {"ours", CreateOurs,
            [](HWND hwnd, int i) {
                SendMessageA(hwnd, PVLTABSM_ADDTAB, 0, reinterpret_cast<LPARAM>(Label(i).c_str()));
            },
            [](HWND hwnd, int i) { SendMessageA(hwnd, PVLTABSM_SETCURRENTTAB, static_cast<WPARAM>(i), 0); },
            [](HWND hwnd) {
                PVLTABS_CONTROL info = {};
                SendMessageA(hwnd, PVLTABSM_GETCONTROLINFO, 0, reinterpret_cast<LPARAM>(&info));
                return info.nRows;
            }};
}

Control System() {
    return {"system", CreateSystem,
            [](HWND hwnd, int i) {
                std::string label = Label(i);
                TCITEMA item = {};
                item.mask = TCIF_TEXT;
                item.pszText = &label[0];
                SendMessageA(hwnd, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            },
            [](HWND hwnd, int i) { SendMessageA(hwnd, TCM_SETCURSEL, static_cast<WPARAM>(i), 0); },
            [](HWND hwnd) { return static_cast<int>(SendMessageA(hwnd, TCM_GETROWCOUNT, 0, 0)); }};
}

// Nothing waits to be painted between two measured steps.
void Settle(HWND hwnd) {
    ValidateRect(hwnd, nullptr);
    ValidateRect(g_frame, nullptr);
}

// One round of each work on a control; each returns milliseconds per unit of the work.
double AddRound(Control &c) {
    if (c.hwnd) DestroyWindow(c.hwnd);
    c.hwnd = c.create();
    Settle(c.hwnd);
    return bench::Time([&] {
        for (int i = 0; i < kTabs; i++) c.add(c.hwnd, i);
    });
}

double PaintRound(Control &c) {
    return bench::Time([&] {
        InvalidateRect(c.hwnd, nullptr, TRUE);
        UpdateWindow(c.hwnd);
    });
}

double RelayoutRound(Control &c) {
    double ms = 0;
    for (int width : {kNarrow, kWidth}) {
        Settle(c.hwnd);
        ms += bench::Time([&] {
            SetWindowPos(c.hwnd, nullptr, 0, 0, width, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        });
    }
    Settle(c.hwnd);
    return ms / 2;
}

double SwitchRound(Control &c) {
    Settle(c.hwnd);
    const double ms = bench::Time([&] {
        for (int i = 1; i <= kTabs; i++) c.select(c.hwnd, i % kTabs);
    });
    Settle(c.hwnd);
    return ms / kTabs;
}

struct Work {
    const char *name;
    const char *unit;
    double (*round)(Control &);
};

const Work kWorks[] = {
    {"add", "128 tabs", AddRound},
    {"paint", "all tabs", PaintRound},
    {"relayout", "a width change", RelayoutRound},
    {"switch", "a tab selected", SwitchRound},
};

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void MakeFrame() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = g_instance;
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = "PvlTabsBench";
    RegisterClassA(&wc);
    g_frame = CreateWindowExA(0, wc.lpszClassName, "tabs bench", WS_POPUP | WS_VISIBLE, 0, 0, kWidth + 20, kHeight + 20,
                              nullptr, nullptr, g_instance, nullptr);
    g_font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Liberation Sans");
}

}  // namespace

int main(int argc, char **argv) {
    g_instance = GetModuleHandleA(nullptr);
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    PvlTabs_RegisterClasses(g_instance, nullptr, FALSE);
    MakeFrame();

    if (argc == 4 && std::strcmp(argv[1], "--profile") == 0) {
        for (const Work &w : kWorks) {
            if (std::strcmp(w.name, argv[3]) != 0) continue;
            Control ours = Ours();
            AddRound(ours);
            Sampler sampler(argv[2]);
            for (int r = 0; r < kProfileRounds; r++) w.round(ours);
            return 0;
        }
        std::fprintf(stderr, "no work named %s (add, paint, relayout, switch)\n", argv[3]);
        return 1;
    }

    Control ours = Ours(), system = System();
    std::printf("%d tabs \"Tab number N\", %d x %d, the same font; medians of %d rounds\n", kTabs, kWidth, kHeight,
                kRounds);
    std::printf("%-10s %-16s %12s %12s %8s\n", "work", "per", "ours ms", "system ms", "ratio");
    std::fflush(stdout);
    for (const Work &w : kWorks) {
        std::vector<double> a, b;
        for (int r = 0; r < kRounds; r++) {
            a.push_back(w.round(ours));
            b.push_back(w.round(system));
        }
        const double ms = bench::Median(a), sys = bench::Median(b);
        std::printf("%-10s %-16s %12.3f %12.3f %7.2fx\n", w.name, w.unit, ms, sys, sys > 0 ? ms / sys : 0.0);
        std::fflush(stdout);
    }
    std::printf("rows: ours %d, system %d\n", ours.rows(ours.hwnd), system.rows(system.hwnd));
    DestroyWindow(g_frame);
    DeleteObject(g_font);
    return 0;
}
