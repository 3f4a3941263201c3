// codegen_bench: the wizard's three code generators on the largest layout it makes: 128 tabs
// with labels of 39 characters and tooltips of 79, full of characters C must escape, a bitmap
// or an icon on every third tab, colours and a font. Each generator runs many times; prints
// the median time of one whole C, C++/MFC and C++/OWL text (10 ms each at most wanted), and
// of filling a code page with it as each activation does (generation and the edit control).
#include <afxwin.h>
#include "pvltbm.cpp"
#include "wizard/edview.h"
#include "benchtime.h"
#include <stdio.h>

static WIZARD_LAYOUT g_layout;
static HWND g_hwndSample;
const WIZARD_LAYOUT* EdViewLayout() { return &g_layout; }
HWND EdViewSampleTabs() { return g_hwndSample; }

// A text of the given length that starts with the tab's number and goes on through pieces
// that each need escaping somewhere.
static void HostileText(char* text, size_t length, int index, const char* lead) {
    static const char* const pieces[] = {
        "\"q\" ", "\\", "*/", "/*", "%d%%", "?" "?/", "&Mn", "\xe9\xfc\xdf", "\r\n", "$$m_Tab",
    };
    size_t n = (size_t)snprintf(text, length + 1, "%s%d ", lead, index);
    for (int k = index; n < length; k++)
        for (const char* p = pieces[k % 10]; *p != '\0' && n < length; p++)
            text[n++] = *p;
    text[length] = '\0';
}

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
        char label[40], tip[80];
        HostileText(label, 39, i, "");
        HostileText(tip, 79, i, "Tip ");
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

template <class View> static double TimeView(const WIZARD_LAYOUT& layout, HWND hwndSample, size_t* pLength) {
    std::vector<double> times;
    for (int run = 0; run < 31; run++) {
        View* view = new View;
        CString text;
        times.push_back(bench::Time([&] { view->GenerateText(layout, hwndSample, text); }));
        *pLength = text.GetLength();
        delete view;
    }
    return bench::Median(times);
}

// A code page's window, made as the tabbed view makes it, filled as each activation fills it.
template <class View> static double TimePage(CWnd* pParent, size_t* pShown) {
    View* view = new View;
    CCreateContext context;
    view->SetCreateContext(&context);
    std::vector<double> times;
    if (view->Create(pParent, &view->m_createContext)) {
        for (int run = 0; run < 11; run++) {
            times.push_back(bench::Time([&] { view->GenerateCode(); }));
            *pShown = (size_t)view->GetWindowTextLength();
        }
        view->DestroyWindow();   // deletes the view
    } else {
        delete view;
    }
    return bench::Median(times);
}

int main() {
    SetNewLayout(g_layout);
    g_layout.colors.colorBg = RGB(10, 20, 30);
    g_layout.logFont.lfWeight = FW_BOLD;
    g_hwndSample = MakeSample(g_layout);
    if (PvlTabs_GetTabCount(g_hwndSample) != PVLTABS_MAXTABS) {
        printf("the sample tab control could not be made (run on a display)\n");
        return 1;
    }
    size_t nC = 0, nMFC = 0, nOWL = 0;
    double c = TimeView<CCEdView>(g_layout, g_hwndSample, &nC);
    double mfc = TimeView<CMFCEdView>(g_layout, g_hwndSample, &nMFC);
    double owl = TimeView<COWLEdView>(g_layout, g_hwndSample, &nOWL);
    printf("code generation, 128 tabs, labels of 39 and tooltips of 79 characters (median of 31 runs; each under 10 ms wanted)\n");
    printf("  C        %7.3f ms  %6u bytes\n", c, (unsigned)nC);
    printf("  C++/MFC  %7.3f ms  %6u bytes\n", mfc, (unsigned)nMFC);
    printf("  C++/OWL  %7.3f ms  %6u bytes\n", owl, (unsigned)nOWL);

    CWnd parent;
    parent.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 600, 400, NULL, NULL);
    size_t shownC = 0, shownMFC = 0, shownOWL = 0;
    double pageC = TimePage<CCEdView>(&parent, &shownC);
    double pageMFC = TimePage<CMFCEdView>(&parent, &shownMFC);
    double pageOWL = TimePage<COWLEdView>(&parent, &shownOWL);
    printf("code page filled on activation: generation and edit control (median of 11 runs)\n");
    printf("  C        %7.3f ms  %6u characters shown\n", pageC, (unsigned)shownC);
    printf("  C++/MFC  %7.3f ms  %6u characters shown\n", pageMFC, (unsigned)shownMFC);
    printf("  C++/OWL  %7.3f ms  %6u characters shown\n", pageOWL, (unsigned)shownOWL);
    parent.DestroyWindow();
    return 0;
}
