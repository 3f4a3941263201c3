// codegen_bench: the wizard's three code generators on a layout of 128 tabs (labels and
// tooltips of every tab, a bitmap or an icon on every third tab, colours and a font), each run
// many times; prints the median time of one C, one C++/MFC and one C++/OWL text. The figure
// to stay under is 10 ms each.
#include <afxwin.h>
#include "pvltbm.cpp"
#include "wizard/edview.h"
#include "benchtime.h"
#include <stdio.h>

const WIZARD_LAYOUT* EdViewLayout() { return NULL; }
HWND EdViewSampleTabs() { return NULL; }

static HWND MakeSample(WIZARD_LAYOUT& layout) {
    HINSTANCE hInst = GetModuleHandle(NULL);
    PvlTabs_RegisterClasses(hInst, NULL, FALSE);
    HWND hwndParent = CreateWindow("STATIC", "", WS_POPUP, 0, 0, 600, 400, NULL, NULL, hInst, NULL);
    HWND hwndTab = CreateWindow("PruvelTabControl32", "", WS_CHILD, 0, 0, 580, 380, hwndParent,
                                (HMENU)(INT_PTR)101, hInst, NULL);
    ApplyLayoutControlSettings(hwndTab, layout);
    ReadLayoutControlSettings(hwndTab, layout);
    HBITMAP hBitmap = LoadBitmap(NULL, MAKEINTRESOURCE(32754));   // OBM_CLOSE
    HICON hIcon = LoadIcon(NULL, IDI_APPLICATION);
    for (int i = 0; i < PVLTABS_MAXTABS; i++) {
        char label[80], tip[80];
        snprintf(label, sizeof label, "Tab &%d \"%s\"", i, i % 2 ? "odd" : "even");
        snprintf(tip, sizeof tip, "The tooltip of tab %d, with a backslash \\ in it", i);
        int index = PvlTabs_AddTab(hwndTab, label);
        PvlTabs_SetToolTip(hwndTab, index, tip);
        PVLTABS_TAB tab;
        memset(&tab, 0, sizeof tab);
        PvlTabs_GetTabInfo(hwndTab, index, &tab);
        tab.colorBg = RGB(i, 2 * i, 255 - i);
        if (i % 3 == 0) {
            tab.graph.location = PVLTABS_GRAPH_LEFT;
            tab.graph.type = i % 2 ? PVLTABS_GRAPH_ICON : PVLTABS_GRAPH_BITMAP;
            if (i % 2)
                tab.graph.item.hIcon = hIcon;
            else
                tab.graph.item.hBitmap = hBitmap;
        }
        PvlTabs_SetTabInfo(hwndTab, index, &tab);
    }
    return hwndTab;
}

// The texts of 128 tabs outgrow the 65,000-byte buffer: they end with a note, and the time
// covers everything up to it.
template <class View> static double TimeView(const WIZARD_LAYOUT& layout, HWND hwndSample, size_t* pLength, bool* pCut) {
    std::vector<double> times;
    for (int run = 0; run < 31; run++) {
        View* view = new View;
        CString text;
        times.push_back(bench::Time([&] { view->GenerateText(layout, hwndSample, text); }));
        *pLength = text.GetLength();
        *pCut = strstr(text, "did not fit into 65,000 bytes") != NULL;
        delete view;
    }
    return bench::Median(times);
}

int main() {
    WIZARD_LAYOUT layout;
    SetNewLayout(layout);
    layout.colors.colorBg = RGB(10, 20, 30);
    layout.logFont.lfWeight = FW_BOLD;
    HWND hwndSample = MakeSample(layout);
    size_t nC = 0, nMFC = 0, nOWL = 0;
    bool cutC = false, cutMFC = false, cutOWL = false;
    double c = TimeView<CCEdView>(layout, hwndSample, &nC, &cutC);
    double mfc = TimeView<CMFCEdView>(layout, hwndSample, &nMFC, &cutMFC);
    double owl = TimeView<COWLEdView>(layout, hwndSample, &nOWL, &cutOWL);
    printf("code generation, 128 tabs (median of 31 runs; each under 10 ms wanted)\n");
    printf("  C        %7.3f ms  %6u bytes%s\n", c, (unsigned)nC, cutC ? "  (cut at the buffer's end)" : "");
    printf("  C++/MFC  %7.3f ms  %6u bytes%s\n", mfc, (unsigned)nMFC, cutMFC ? "  (cut at the buffer's end)" : "");
    printf("  C++/OWL  %7.3f ms  %6u bytes%s\n", owl, (unsigned)nOWL, cutOWL ? "  (cut at the buffer's end)" : "");
    return 0;
}
