// The wizard's layout files: saving and opening a layout of 128 tabs (labels, two-line tooltips
// with quotes, some colours and graphics), opening including the rebuild of the control's tabs
// and the settings applied to it. Prints the median of several rounds of each, and for
// comparison one save of the same layout key by key through the profile functions (the
// single-key helpers), which is what the layout file avoids.
// A program run by hand, not a test: timings depend on the machine and what else runs on it.
#include "bench/benchtime.h"
#include "wizard/layoutfile.h"
#include "wizard/samplegraphics.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 9;

void FillTabs(HWND hwnd) {
    PvlTabs_DeleteAllTabs(hwnd);
    for (int i = 0; i < PVLTABS_MAXTABS; i++) {
        std::string label = "Tab &" + std::to_string(i);
        std::string tip = "The \"tooltip\" of tab " + std::to_string(i) + "\r\nsecond line";
        PvlTabs_AddTab(hwnd, label.c_str());
        PvlTabs_SetToolTip(hwnd, i, tip.c_str());
        PVLTABS_TAB tab = {};
        PvlTabs_GetTabInfo(hwnd, i, &tab);
        if (i % 3 == 0) tab.colorBg = RGB(i, 0, 0);
        if (i % 4 == 0) {
            tab.graph.location = PVLTABS_GRAPH_LEFT;
            tab.graph.type = PVLTABS_GRAPH_BITMAP;
            tab.graph.item.hBitmap = static_cast<HBITMAP>(g_bmpSampleSmall.GetSafeHandle());
        }
        tab.fEnabled = i % 5 != 0;
        PvlTabs_SetTabInfo(hwnd, i, &tab);
    }
}

// The same layout written key by key with the single-key helpers.
void SaveKeyByKey(const char *path, HWND hwnd) {
    const char *control = "PVLTABS_CONTROL";
    TabFileWriteString(path, control, "PVLTABS", "V2.1", nullptr);
    TabFileWriteLong(path, control, "nTabs", 1, PvlTabs_GetTabCount(hwnd));
    for (int i = 0; i < PvlTabs_GetTabCount(hwnd); i++) {
        PVLTABS_TAB tab = {};
        PvlTabs_GetTabInfo(hwnd, i, &tab);
        std::string section = "Tab" + std::to_string(i);
        char quoted[TABFILE_CBTIP];
        QuoteString(tab.lpszLabel, quoted, TABFILE_CBLABEL);
        TabFileWriteString(path, section.c_str(), "Label", quoted, "\"\"");
        QuoteString(tab.lpszToolTip ? tab.lpszToolTip : "", quoted, TABFILE_CBTIP);
        TabFileWriteString(path, section.c_str(), "Tip", quoted, "\"\"");
        TabFileWriteLong(path, section.c_str(), "colorBg", -1, static_cast<long>(tab.colorBg));
        TabFileWriteLong(path, section.c_str(), "colorFg", -1, static_cast<long>(tab.colorFg));
        TabFileWriteLong(path, section.c_str(), "colorBgSel", -1, static_cast<long>(tab.colorBgSel));
        TabFileWriteLong(path, section.c_str(), "colorFgSel", -1, static_cast<long>(tab.colorFgSel));
        TabFileWriteLong(path, section.c_str(), "location", 0, tab.graph.location);
        TabFileWriteLong(path, section.c_str(), "type", 0, tab.graph.type);
        TabFileWriteLong(path, section.c_str(), "fEnabled", 1, tab.fEnabled);
        TabFileWriteLong(path, section.c_str(), "userData", 0, static_cast<long>(tab.userData));
    }
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path);
}

}  // namespace

int main() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    PvlTabs_RegisterClasses(instance, nullptr, FALSE);
    g_bmpSampleSmall.Attach(CreateBitmap(10, 10, 1, 32, nullptr));
    g_bmpSampleLarge.Attach(CreateBitmap(32, 32, 1, 32, nullptr));
    g_hSampleIcon = LoadIcon(nullptr, IDI_APPLICATION);
    HWND frame = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700, nullptr, nullptr, instance, nullptr);
    HWND source = CreateWindowExA(0, "PruvelTabControl32", "", WS_CHILD | WS_VISIBLE, 10, 10, 800, 600, frame,
                                  reinterpret_cast<HMENU>(1), instance, nullptr);
    HWND sample = CreateWindowExA(0, "PruvelTabControl32", "", WS_CHILD | WS_VISIBLE, 10, 10, 800, 600, frame,
                                  reinterpret_cast<HMENU>(2), instance, nullptr);
    FillTabs(source);

    char folder[MAX_PATH];
    GetTempPathA(sizeof(folder), folder);
    std::string path = std::string(folder) + "layoutfile_bench.tab";
    WIZARD_LAYOUT layout;
    SetNewLayout(layout);
    layout.fMultiline = TRUE;
    layout.nRows = 8;

    std::vector<double> saves, opens;
    for (int round = 0; round < kRounds; round++) {
        saves.push_back(bench::Time([&] {
            // As the document saves: the file created empty, then written.
            HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            CloseHandle(file);
            WriteTabFile(path.c_str(), layout, source, 400, 300);
        }));
        opens.push_back(bench::Time([&] {
            WIZARD_LAYOUT read;
            SetNewLayout(read);
            int cx, cy;
            ReadTabFile(path.c_str(), read, sample, cx, cy);
        }));
    }
    TabFileDiscard(path.c_str());
    double keyByKey = bench::Time([&] { SaveKeyByKey(path.c_str(), source); });
    TabFileDiscard(path.c_str());

    printf("layout of %d tabs (%d in the sample after opening)\n", PVLTABS_MAXTABS, PvlTabs_GetTabCount(sample));
    printf("  save             %8.1f ms (median of %d)\n", bench::Median(saves), kRounds);
    printf("  open and apply   %8.1f ms (median of %d)\n", bench::Median(opens), kRounds);
    printf("  save key by key  %8.1f ms (once, through the profile functions)\n", keyByKey);
    DestroyWindow(frame);
    g_bmpSampleSmall.DeleteObject();
    g_bmpSampleLarge.DeleteObject();
    return 0;
}
