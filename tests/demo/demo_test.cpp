// Tests of the demonstration program. The program's own WinMain runs here with its resources:
// a thread timer fires inside the modal dialog's message loop and runs a test script against
// the live dialog, driving it with button clicks, keyboard input and mouse messages as a user
// would. The launcher is watched through copies of demo_probe, help through the WinHelp seam.
#include <gtest/gtest.h>
#include "demo/pvldemo.h"
#include "tests/support/pvltest.h"
#include <functional>
#include <string>
#include <vector>

using pvltest::ClassName;
using pvltest::WindowText;

namespace {

// ---- Running the program's dialog ----------------------------------------------------------

std::function<void(HWND)> g_script;
bool g_scriptRan = false;

HWND FindDemoDialog() {
    struct Search {
        HWND found = nullptr;
    } search;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            if (IsWindowVisible(hwnd) && ClassName(hwnd) == "PruvelGrayDialog" && GetDlgItem(hwnd, IDC_TABS)) {
                reinterpret_cast<Search*>(lParam)->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void CALLBACK ScriptTimer(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND hDlg = FindDemoDialog();
    g_scriptRan = true;
    if (!hDlg) {
        ADD_FAILURE() << "the demo dialog is not up";
        return;
    }
    g_script(hDlg);
    // A script that left the dialog running ends it as the Close button does.
    if (IsWindow(hDlg) && IsWindowVisible(hDlg)) SendMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
}

// Runs the program's WinMain; `script` runs once the dialog is up. Returns WinMain's result,
// which is the dialog's result.
int RunDemo(std::function<void(HWND)> script) {
    g_script = std::move(script);
    g_scriptRan = false;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, ScriptTimer);
    int result = WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(g_scriptRan) << "the dialog never ran its message loop";
    return result;
}

// The demo dialog's own loop, as DialogBox runs it: every message passes IsDialogMessage
// (and so the library's message-filter hook) first.
void Pump(HWND hDlg, DWORD ms = 0) {
    DWORD end = GetTickCount() + ms;
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!IsWindow(hDlg) || !IsDialogMessageA(hDlg, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        if (ms) Sleep(10);
    } while (ms && GetTickCount() < end);
}

HWND Tabs(HWND hDlg) { return GetDlgItem(hDlg, IDC_TABS); }
int CurrentTab(HWND hDlg) { return PvlTabs_GetCurrentTab(Tabs(hDlg)); }

void ClickButton(HWND hDlg, int id) {
    SendMessageA(GetDlgItem(hDlg, id), BM_CLICK, 0, 0);
    Pump(hDlg);
}

// The page windows: direct children of the dialog made from the page templates.
std::vector<HWND> Pages(HWND hDlg) {
    std::vector<HWND> pages;
    for (HWND child = GetWindow(hDlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (ClassName(child) == "PruvelGrayDialog") pages.push_back(child);
    return pages;
}

std::vector<HWND> VisiblePages(HWND hDlg) {
    std::vector<HWND> visible;
    for (HWND page : Pages(hDlg))
        if (IsWindowVisible(page)) visible.push_back(page);
    return visible;
}

HWND ActivePage(HWND hDlg) {
    PVLTABS_CONTROL ctl = {};
    PvlTabs_GetControlInfo(Tabs(hDlg), &ctl);
    return ctl.hwndSubDlg;
}

// Selects a tab as the Next button would, through the control's switching protocol.
void SelectTab(HWND hDlg, int iTab) {
    PvlTabs_SetCurrentTab(Tabs(hDlg), iTab);
    Pump(hDlg);
}

// Real keyboard input: the keys go down in order and up in reverse order.
void PressKeys(HWND hDlg, std::initializer_list<WORD> keys) {
    SetForegroundWindow(hDlg);
    std::vector<INPUT> inputs;
    for (WORD vk : keys) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        inputs.push_back(in);
    }
    for (auto it = keys.end(); it != keys.begin();) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = *--it;
        in.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(in);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Pump(hDlg, 300);
}

bool IsStyleAvailable(int style) { return PvlTabs_GetStyleInfo()[style].fAvailable != 0; }

const char* const kPageTitles[8] = {"Features", "Samples", "Samples", "Samples", "PvlTabs/DLL Wizard",
                                    "Information", "Other Products", "Ordering Information"};

// A control that only a given page has, to tell the pages apart.
const int kPageMarks[8] = {IDC_FEATURELIST, IDC_SAMPLE_MODERN, IDC_ICON_EXPERT, IDC_EVENMORE_LEFT,
                           IDC_WIZARDICON, IDC_INFO_LOGO, IDC_PRODUCTS_LOGO, IDC_ORDERING_LOGO};

// ---- Watching help --------------------------------------------------------------------------

struct HelpCall {
    HWND hwnd;
    std::string file;
    UINT command;
    ULONG_PTR data;
};
std::vector<HelpCall> g_helpCalls;

BOOL WINAPI RecordHelp(HWND hwnd, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    g_helpCalls.push_back({hwnd, lpszHelp ? lpszHelp : "", uCommand, dwData});
    return TRUE;
}

class DemoTest : public testing::Test {
protected:
    void SetUp() override {
        g_helpCalls.clear();
        savedWinHelp_ = g_pfnWinHelp;
        g_pfnWinHelp = RecordHelp;   // no test ever opens a help viewer
    }
    void TearDown() override { g_pfnWinHelp = savedWinHelp_; }

private:
    DEMO_WINHELPPROC savedWinHelp_ = nullptr;
};

// ---- Start state ------------------------------------------------------------------------------

TEST_F(DemoTest, StartsOnTheFeaturesPage) {
    RunDemo([](HWND hDlg) {
        EXPECT_EQ(WindowText(hDlg), "Features");
        EXPECT_EQ(WindowText(GetDlgItem(hDlg, IDC_TITLE)), "PvlTabs/DLL 2.1 Demo");
        EXPECT_EQ(CurrentTab(hDlg), 0);
        ASSERT_EQ(VisiblePages(hDlg).size(), 1u);
        HWND page = VisiblePages(hDlg)[0];
        EXPECT_EQ(ActivePage(hDlg), page);
        HWND list = GetDlgItem(page, IDC_FEATURELIST);
        ASSERT_TRUE(list);
        ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 26);
        char line[128];
        SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
        EXPECT_STREQ(line, "- Single or multiple tab rows");
        SendMessageA(list, LB_GETTEXT, 7, reinterpret_cast<LPARAM>(line));
        EXPECT_STREQ(line, "- \"Wizard\"-style dialogs");
        SendMessageA(list, LB_GETTEXT, 25, reinterpret_cast<LPARAM>(line));
        EXPECT_STREQ(line, "- DLLs support 16-bit and 32-bit applications");
        RECT rc;
        GetClientRect(list, &rc);
        EXPECT_EQ(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), 2 * rc.right);
        // The page lies directly behind the tab control and inside the dialog's client area.
        EXPECT_EQ(GetWindow(Tabs(hDlg), GW_HWNDNEXT), page);
        // The dialog is centred on the desktop.
        RECT rcDlg, rcDesk;
        GetWindowRect(hDlg, &rcDlg);
        GetWindowRect(GetDesktopWindow(), &rcDesk);
        EXPECT_NEAR(rcDlg.left + rcDlg.right, rcDesk.right, 1);
        EXPECT_NEAR(rcDlg.top + rcDlg.bottom, rcDesk.bottom, 1);
    });
}

TEST_F(DemoTest, MainTabsCarryTheirLabelsTooltipsColoursAndPages) {
    struct Row {
        const char* label;
        const char* tip;
        COLORREF bg, fg;
        PVLTABS_PAGECALLBACK callback;
    };
    const Row rows[8] = {
        {"&Features", "Overview Of Features", RGB(0, 0, 255), RGB(255, 255, 255), Features_Callback},
        {"&Samples", "Some Sample Tab Controls", RGB(0, 255, 0), RGB(0, 128, 128), Samples_Callback},
        {"&More Samples", "Some Sample Applications With Tab Controls", RGB(255, 255, 0), RGB(255, 0, 0),
         MoreSamples_Callback},
        {"&Even More Samples", "More Sample Tab Controls", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR,
         EvenMoreSamples_Callback},
        {"&Tab Wizard", "Tab Wizard Application", RGB(192, 192, 192), RGB(0, 0, 255), TabWizard_Callback},
        {"&Information", "If You Need More Information...", RGB(255, 255, 255), RGB(0, 0, 255),
         Information_Callback},
        {"Other &Products", "About Our Other Products...", RGB(0, 0, 128), RGB(0, 255, 0),
         OtherProducts_Callback},
        {"&Ordering Information", "How To Order PvlTabs/DLL", RGB(255, 0, 0), RGB(0, 255, 255),
         Ordering_Callback},
    };
    RunDemo([&](HWND hDlg) {
        HWND tabs = Tabs(hDlg);
        ASSERT_EQ(PvlTabs_GetTabCount(tabs), 8);
        for (int i = 0; i < 8; i++) {
            SCOPED_TRACE(rows[i].label);
            char text[128] = "";
            PvlTabs_GetTabLabel(tabs, i, text);
            EXPECT_STREQ(text, rows[i].label);
            PvlTabs_GetToolTip(tabs, i, text);
            EXPECT_STREQ(text, rows[i].tip);
            PVLTABS_TAB tab = {};
            ASSERT_TRUE(PvlTabs_GetTabInfo(tabs, i, &tab));
            EXPECT_EQ(tab.colorBg, rows[i].bg);
            EXPECT_EQ(tab.colorBgSel, rows[i].bg);
            EXPECT_EQ(tab.colorFg, rows[i].fg);
            EXPECT_EQ(tab.colorFgSel, rows[i].fg);
            EXPECT_TRUE(tab.fEnabled);
            EXPECT_EQ(tab.graph.location, 0);
            EXPECT_EQ(tab.graph.type, 0);
            EXPECT_EQ(tab.userData, 0u);
            EXPECT_EQ(tab.lpfnCallback, reinterpret_cast<DWORD_PTR>(rows[i].callback));
        }
        PVLTABS_CONTROL ctl = {};
        PvlTabs_GetControlInfo(tabs, &ctl);
        EXPECT_TRUE(ctl.fToolTips);
        if (IsStyleAvailable(PVLTABSSTYLE_SPIRAL_RIGHT_V)) {
            EXPECT_EQ(ctl.style, PVLTABSSTYLE_SPIRAL_RIGHT_V);
            EXPECT_EQ(ctl.nRows, 3);
            EXPECT_TRUE(ctl.fClientArea);
            EXPECT_TRUE(ctl.fDialog);
            EXPECT_TRUE(ctl.fBoldFont);
            EXPECT_FALSE(ctl.fScrollable || ctl.fMultiline || ctl.fFixed || ctl.fFillComplete || ctl.fTextOnly);
        }
        // The tab control shows the 10-point tab font, the title the 16-point bold title font.
        LOGFONTA lf = {};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(hDlg, IDC_TITLE), WM_GETFONT, 0, 0)),
                   sizeof lf, &lf);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
        EXPECT_EQ(lf.lfWeight, FW_BOLD);
    });
}

// ---- Walking the pages ----------------------------------------------------------------------

TEST_F(DemoTest, NextWalksTheEightPagesTwiceKeepingAllButFeatures) {
    RunDemo([](HWND hDlg) {
        HWND firstVisit[8] = {};
        firstVisit[0] = ActivePage(hDlg);
        for (int step = 1; step <= 16; step++) {
            ClickButton(hDlg, IDC_NEXT);
            const int iTab = step % 8;
            SCOPED_TRACE("step " + std::to_string(step));
            ASSERT_EQ(CurrentTab(hDlg), iTab);
            EXPECT_EQ(WindowText(hDlg), kPageTitles[iTab]);
            std::vector<HWND> visible = VisiblePages(hDlg);
            ASSERT_EQ(visible.size(), 1u);
            HWND page = visible[0];
            EXPECT_EQ(ActivePage(hDlg), page);
            EXPECT_TRUE(IsWindowEnabled(page));
            EXPECT_TRUE(GetDlgItem(page, kPageMarks[iTab])) << "the page of tab " << iTab;
            if (step < 8) {
                firstVisit[iTab] = page;
            } else if (iTab == 0) {
                EXPECT_NE(page, firstVisit[0]);          // Features: a new window each visit
                EXPECT_FALSE(IsWindow(firstVisit[0]));   // and the old one is gone
                firstVisit[0] = page;
            } else {
                EXPECT_EQ(page, firstVisit[iTab]);       // the others keep theirs
            }
            // Every page kept while away is hidden and disabled; only Features is ever destroyed.
            for (HWND other : Pages(hDlg)) {
                if (other == page) continue;
                EXPECT_FALSE(IsWindowVisible(other));
                EXPECT_FALSE(IsWindowEnabled(other));
            }
            EXPECT_EQ(Pages(hDlg).size(), static_cast<size_t>(step < 8 ? step + 1 : 8));
        }
    });
}

TEST_F(DemoTest, KeyboardSwitchesTabsFromInsideAPage) {
    RunDemo([](HWND hDlg) {
        SelectTab(hDlg, 7);
        ASSERT_EQ(CurrentTab(hDlg), 7);
        struct Case {
            const char* what;
            std::initializer_list<WORD> keys;
            int from, to;
        };
        const Case cases[] = {
            {"Ctrl+Tab wraps from the last tab to the first", {VK_CONTROL, VK_TAB}, 7, 0},
            {"Ctrl+Shift+Tab wraps from the first tab to the last", {VK_CONTROL, VK_SHIFT, VK_TAB}, 0, 7},
            {"Ctrl+Tab steps forward", {VK_CONTROL, VK_TAB}, 2, 3},
            {"Alt+O picks Ordering Information", {VK_MENU, 'O'}, 1, 7},
            {"Alt+P picks Other Products", {VK_MENU, 'P'}, 0, 6},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SelectTab(hDlg, c.from);
            // The focus is deep in the page, on its first tab stop (or the page itself).
            HWND page = ActivePage(hDlg);
            HWND focus = GetNextDlgTabItem(page, nullptr, FALSE);
            SetFocus(focus ? focus : page);
            PressKeys(hDlg, c.keys);
            EXPECT_EQ(CurrentTab(hDlg), c.to);
            EXPECT_EQ(WindowText(hDlg), kPageTitles[c.to]);
            EXPECT_EQ(VisiblePages(hDlg).size(), 1u);
        }
    });
}

// ---- Ending the dialog ----------------------------------------------------------------------

// Makes a page refuse to be left, as a page with unfinished input would.
LRESULT CALLBACK RefusingPageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WNDPROC old = reinterpret_cast<WNDPROC>(GetPropA(hwnd, "DemoTestOldProc"));
    if (msg == WM_QUERYENDSESSION) return 0;
    return CallWindowProcA(old, hwnd, msg, wParam, lParam);
}

void MakePageRefuse(HWND page) {
    SetPropA(page, "DemoTestOldProc",
             reinterpret_cast<HANDLE>(SetWindowLongPtrA(page, GWLP_WNDPROC,
                                                        reinterpret_cast<LONG_PTR>(RefusingPageProc))));
}

void AllowPage(HWND page) {
    SetWindowLongPtrA(page, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RemovePropA(page, "DemoTestOldProc")));
}

TEST_F(DemoTest, CloseEndsTheDialogEvenWhenThePageRefusesToBeLeft) {
    int result = RunDemo([](HWND hDlg) {
        SelectTab(hDlg, 5);
        MakePageRefuse(ActivePage(hDlg));
        ClickButton(hDlg, IDC_NEXT);   // the refusing page keeps its tab
        EXPECT_EQ(CurrentTab(hDlg), 5);
        ClickButton(hDlg, IDCANCEL);
        EXPECT_FALSE(IsWindowVisible(hDlg));
    });
    EXPECT_EQ(result, 0);
}

TEST_F(DemoTest, ReturnEndsTheDialogOnlyWhenThePageAgrees) {
    int result = RunDemo([](HWND hDlg) {
        HWND page = ActivePage(hDlg);
        MakePageRefuse(page);
        SetFocus(GetDlgItem(page, IDC_FEATURELIST));
        PressKeys(hDlg, {VK_RETURN});
        EXPECT_TRUE(IsWindowVisible(hDlg)) << "Return ended the dialog although the page refused";
        SelectTab(hDlg, 1);   // nor may the page be left
        EXPECT_EQ(CurrentTab(hDlg), 0);
        AllowPage(page);
        SetFocus(GetDlgItem(page, IDC_FEATURELIST));
        PressKeys(hDlg, {VK_RETURN});
        EXPECT_FALSE(IsWindowVisible(hDlg));
    });
    EXPECT_EQ(result, 1);
}

TEST_F(DemoTest, EscapeInsideAPageClosesTheDialog) {
    int result = RunDemo([](HWND hDlg) {
        SelectTab(hDlg, 3);
        HWND page = ActivePage(hDlg);
        SetFocus(GetDlgItem(page, IDC_EVENMORE_TOP));
        ASSERT_TRUE(IsChild(page, GetFocus()));
        PressKeys(hDlg, {VK_ESCAPE});
        EXPECT_FALSE(IsWindowVisible(hDlg));
    });
    EXPECT_EQ(result, 0);
}

// ---- Help -----------------------------------------------------------------------------------

TEST_F(DemoTest, HelpAndOrderAskForTheHelpFileBesideTheProgram) {
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, sizeof module);
    std::string expected(module);
    expected = expected.substr(0, expected.rfind('\\') + 1) + "PVLTABS.HLP";
    HWND dialog = nullptr;
    RunDemo([&](HWND hDlg) {
        dialog = hDlg;
        ClickButton(hDlg, IDC_HELPBUTTON);
        ClickButton(hDlg, IDC_ORDERBUTTON);
        PressKeys(hDlg, {VK_MENU, 'H'});   // the button's mnemonic
    });
    ASSERT_EQ(g_helpCalls.size(), 4u);
    const UINT commands[4] = {HELP_FINDER, HELP_CONTEXT, HELP_FINDER, HELP_QUIT};
    const ULONG_PTR data[4] = {0, 2200, 0, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(g_helpCalls[i].hwnd, dialog);
        EXPECT_EQ(g_helpCalls[i].file, expected);
        EXPECT_EQ(g_helpCalls[i].command, commands[i]) << "call " << i;
        EXPECT_EQ(g_helpCalls[i].data, data[i]) << "call " << i;
    }
}

}  // namespace
