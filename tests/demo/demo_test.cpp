// Tests of the demonstration program. The program's own WinMain runs here with its resources:
// a thread timer fires inside the modal dialog's message loop and runs a test script against
// the live dialog, driving it with button clicks, keyboard input and mouse messages as a user
// would. The launcher is watched through copies of demo_probe, help through the WinHelp seam.
#include <gtest/gtest.h>
#include "demo/pvldemo.h"
#include "tests/support/pvltest.h"
#include "tests/support/startprocess.h"
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using pvltest::ClassName;
using pvltest::WindowText;

namespace {

// ---- Running the program's dialog ----------------------------------------------------------

std::function<void(HWND)> g_script;
// Set by the timer once it has either run the script or given up waiting; RunDemo checks it after
// WinMain returns to catch a dialog whose loop never let the timer fire.
bool g_scriptRan = false;

// Searches only the current thread's top-level windows, since WinMain runs its dialog on this
// thread.
HWND FindDemoDialog() {
    struct Search {
        HWND found = nullptr;
    } search;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            // The IDC_TABS child tells the main dialog apart from any other visible window of the
            // same class that the thread may own.
            if (IsWindowVisible(hwnd) && ClassName(hwnd) == "PruvelGrayDialog" && GetDlgItem(hwnd, IDC_TABS)) {
                reinterpret_cast<Search*>(lParam)->found = hwnd;
                // Returning FALSE stops the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Counts the ticks spent waiting for the dialog; at 50 ms a tick, the limit of 100 in ScriptTimer
// gives it about five seconds.
int g_waitTicks = 0;

// Waits (for at most a few seconds) until the modal loop has shown the dialog, then runs the
// script once.
void CALLBACK ScriptTimer(HWND, UINT, UINT_PTR id, DWORD) {
    HWND hDlg = FindDemoDialog();
    // While no dialog is up and fewer than 100 ticks have passed, the timer stays and fires again.
    if (!hDlg && ++g_waitTicks < 100) return;
    // Killed before the script runs, because the script pumps messages itself and a live timer
    // would re-enter ScriptTimer and start the script a second time.
    KillTimer(nullptr, id);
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
    // The script is kept in a global because a timer procedure receives no user argument.
    g_script = std::move(script);
    g_scriptRan = false;
    g_waitTicks = 0;
    // A thread timer with no window: its WM_TIMER is dispatched by whatever loop is running,
    // including the modal dialog loop inside WinMain.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, ScriptTimer);
    // WinMain gets an empty command line and the module of the test executable, so the program's
    // resources are looked up in this executable.
    int result = WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL);
    // Also covers a WinMain that returned before the timer gave up.
    KillTimer(nullptr, timer);
    EXPECT_TRUE(g_scriptRan) << "the dialog never ran its message loop";
    return result;
}

// The demo dialog's own loop, as DialogBox runs it: every message passes IsDialogMessage
// (and so the library's message-filter hook) first.
void Pump(HWND hDlg, DWORD ms = 0) {
    // With ms 0 the loop body runs once and drains the queue without sleeping; otherwise it keeps
    // pumping in 10 ms steps until the time is up.
    DWORD end = GetTickCount() + ms;
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Once the dialog is destroyed its handle is no longer passed to IsDialogMessageA, and
            // every message is dispatched the ordinary way.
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
    // BM_CLICK is sent, so the button has done its work on return; Pump then delivers whatever
    // that work posted.
    SendMessageA(GetDlgItem(hDlg, id), BM_CLICK, 0, 0);
    Pump(hDlg);
}

// The page windows: direct children of the dialog made from the page templates.
std::vector<HWND> Pages(HWND hDlg) {
    // Pages kept while hidden count too, so the size of this list shows how many page windows
    // exist.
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

// Asks the tab control which page it holds rather than looking at visibility, so tests can compare
// the two.
HWND ActivePage(HWND hDlg) {
    PVLTABS_CONTROL ctl = {};
    PvlTabs_GetControlInfo(Tabs(hDlg), &ctl);
    return ctl.hwndSubDlg;
}

// Selects a tab as the Next button would, through the control's switching protocol.
void SelectTab(HWND hDlg, int iTab) {
    // The call goes through the control, which may refuse the switch; Pump then lets posted
    // follow-up messages run.
    PvlTabs_SetCurrentTab(Tabs(hDlg), iTab);
    Pump(hDlg);
}

// Keyboard input as the system queues it for the focus window, with the modifier keys held
// in the thread's key state. Test programs share one display, so no test moves the real
// keyboard or mouse. The last key is the one pressed; Alt makes it a system key, which
// TranslateMessage turns into WM_SYSCHAR.
void PressKeys(HWND hDlg, std::initializer_list<WORD> keys) {
    BYTE saved[256], state[256];
    GetKeyboardState(saved);
    // The saved state is restored at the end so no modifier stays held for the next test.
    memcpy(state, saved, sizeof state);
    WORD key = 0;
    bool alt = false;
    for (WORD vk : keys) {
        // Modifiers are only marked as down, with the high bit 0x80 of their key state, and are
        // never posted as keys of their own.
        if (vk == VK_CONTROL || vk == VK_SHIFT || vk == VK_MENU) {
            state[vk] |= 0x80;
            alt |= vk == VK_MENU;
        } else {
            // The last non-modifier key in the list is the one pressed.
            key = vk;
        }
    }
    SetKeyboardState(state);
    // Falls back to the dialog when nothing has the focus, as the system would deliver the key to
    // the active window.
    HWND target = GetFocus() ? GetFocus() : hDlg;
    // The scan code goes into bits 16 to 23 of lParam.
    const LPARAM scan = MapVirtualKeyA(key, MAPVK_VK_TO_VSC) << 16;
    // lParam carries a repeat count of 1, and bit 29 (the context code) when Alt is held, which
    // marks the key as a system key.
    PostMessageA(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | scan | (alt ? 1 << 29 : 0));
    Pump(hDlg);
    // The key-down may have destroyed the target, for instance by ending the dialog, so the key-up
    // is posted only to a window that still exists.
    if (IsWindow(target))
        PostMessageA(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, 1 | scan | (alt ? 1 << 29 : 0) | 0xC0000000);
    Pump(hDlg);
    SetKeyboardState(saved);
}


// Indexed by tab: the dialog's caption for each page, with tabs 1 to 3 all showing "Samples".
const char* const kPageTitles[8] = {"Features", "Samples", "Samples", "Samples", "PvlTabs/DLL Wizard",
                                    "Information", "Other Products", "Ordering Information"};

// A control that only a given page has, to tell the pages apart.
const int kPageMarks[8] = {IDC_FEATURELIST, IDC_SAMPLE_MODERN, IDC_ICON_EXPERT, IDC_EVENMORE_LEFT,
                           IDC_WIZARDICON, IDC_INFO_LOGO, IDC_PRODUCTS_LOGO, IDC_ORDERING_LOGO};

// ---- Watching help --------------------------------------------------------------------------

struct HelpCall {
    // The window the help call was made for, the help file path, the help command and its data.
    HWND hwnd;
    std::string file;
    UINT command;
    ULONG_PTR data;
};
// Every call in the order made; cleared in each DemoTest::SetUp.
std::vector<HelpCall> g_helpCalls;

// Records the call and answers TRUE, so the program sees help as opened; a null file name is
// recorded as an empty string.
BOOL WINAPI RecordHelp(HWND hwnd, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    g_helpCalls.push_back({hwnd, lpszHelp ? lpszHelp : "", uCommand, dwData});
    return TRUE;
}

// Swaps the program's WinHelp entry point for RecordHelp for each test and puts the previous one
// back afterwards.
class DemoTest : public testing::Test {
protected:
    void SetUp() override {
        g_helpCalls.clear();
        savedWinHelp_ = g_pfnWinHelp;
        g_pfnWinHelp = RecordHelp;   // no test ever opens a help viewer
    }
    void TearDown() override { g_pfnWinHelp = savedWinHelp_; }

private:
    // The entry point found at SetUp, put back in TearDown.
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
        // Twenty-six lines; the first, the eighth and the last are checked by text.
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
        // The horizontal extent is set to twice the list's client width, so the list can scroll
        // sideways.
        EXPECT_EQ(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), 2 * rc.right);
        // The page lies directly behind the tab control and inside the dialog's client area.
        EXPECT_EQ(GetWindow(Tabs(hDlg), GW_HWNDNEXT), page);
        // The dialog is centred on the desktop.
        RECT rcDlg, rcDesk;
        GetWindowRect(hDlg, &rcDlg);
        GetWindowRect(GetDesktopWindow(), &rcDesk);
        // Centred means left + right equals the desktop's width, to within 1 for odd sizes: on a
        // desktop 1024 wide, a dialog 400 wide lies from 312 to 712, and 312 + 712 = 1024.
        EXPECT_NEAR(rcDlg.left + rcDlg.right, rcDesk.right, 1);
        EXPECT_NEAR(rcDlg.top + rcDlg.bottom, rcDesk.bottom, 1);
    });
}

TEST_F(DemoTest, MainTabsCarryTheirLabelsTooltipsColoursAndPages) {
    // The expected label, tooltip, colours and page callback of one main tab.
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
    // Each row's colours hold for the selected and the unselected tab alike.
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
            // The tab stores its page callback as a DWORD_PTR, so the function pointer is compared
            // in that form.
            EXPECT_EQ(tab.lpfnCallback, reinterpret_cast<DWORD_PTR>(rows[i].callback));
        }
        PVLTABS_CONTROL ctl = {};
        PvlTabs_GetControlInfo(tabs, &ctl);
        EXPECT_TRUE(ctl.fToolTips);
        EXPECT_EQ(ctl.style, PVLTABSSTYLE_SPIRAL_RIGHT_V);
        // Three rows of tabs with the spiral style.
        EXPECT_EQ(ctl.nRows, 3);
        EXPECT_TRUE(ctl.fClientArea);
        EXPECT_TRUE(ctl.fDialog);
        EXPECT_TRUE(ctl.fBoldFont);
        EXPECT_FALSE(ctl.fScrollable || ctl.fMultiline || ctl.fFixed || ctl.fFillComplete || ctl.fTextOnly);
        // The tab control shows the 10-point tab font, the title the 16-point bold title font.
        LOGFONTA lf = {};
        // Only the title's font is checked here; its face and weight come from the font object the
        // control shows.
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(hDlg, IDC_TITLE), WM_GETFONT, 0, 0)),
                   sizeof lf, &lf);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
        EXPECT_EQ(lf.lfWeight, FW_BOLD);
    });
}

// ---- Walking the pages ----------------------------------------------------------------------

TEST_F(DemoTest, NextWalksTheEightPagesTwiceKeepingAllButFeatures) {
    // Sixteen clicks walk every page twice, and step % 8 gives the tab reached: step 8 and step 16
    // wrap back to Features, tab 0.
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
            // The first round records the window of each page; the second compares against it.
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
            // Features lives only while it is current.
            EXPECT_EQ(Pages(hDlg).size(), static_cast<size_t>(std::min(step, 7) + (iTab == 0)));
        }
    });
}

TEST_F(DemoTest, KeyboardSwitchesTabsFromInsideAPage) {
    RunDemo([](HWND hDlg) {
        // Each case below selects its own start page, so this only checks that the last tab can be
        // reached directly.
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
            // GetNextDlgTabItem with no start window returns the page's first tab stop, or null
            // when it has none.
            HWND focus = GetNextDlgTabItem(page, nullptr, FALSE);
            SetFocus(focus ? focus : page);
            PressKeys(hDlg, c.keys);
            // The switch must happen although the focus lies inside the page, not on the tab
            // control.
            EXPECT_EQ(CurrentTab(hDlg), c.to);
            EXPECT_EQ(WindowText(hDlg), kPageTitles[c.to]);
            EXPECT_EQ(VisiblePages(hDlg).size(), 1u);
        }
    });
}

// ---- Ending the dialog ----------------------------------------------------------------------

// Makes a page refuse to be left, as a page with unfinished input would.
LRESULT CALLBACK RefusingPageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The previous procedure is kept as a window property, so the subclass works for any page
    // without a global.
    WNDPROC old = reinterpret_cast<WNDPROC>(GetPropA(hwnd, "DemoTestOldProc"));
    // Answering 0 to WM_QUERYENDSESSION is how the page refuses; every other message goes on to
    // the previous procedure.
    if (msg == WM_QUERYENDSESSION) return 0;
    return CallWindowProcA(old, hwnd, msg, wParam, lParam);
}

void MakePageRefuse(HWND page) {
    // SetWindowLongPtrA returns the procedure it replaces, which is stored for RefusingPageProc to
    // call.
    SetPropA(page, "DemoTestOldProc",
             reinterpret_cast<HANDLE>(SetWindowLongPtrA(page, GWLP_WNDPROC,
                                                        reinterpret_cast<LONG_PTR>(RefusingPageProc))));
}

void AllowPage(HWND page) {
    // RemovePropA hands back the stored procedure and drops the property in one step.
    SetWindowLongPtrA(page, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RemovePropA(page, "DemoTestOldProc")));
}

TEST_F(DemoTest, CloseEndsTheDialogEvenWhenThePageRefusesToBeLeft) {
    int result = RunDemo([](HWND hDlg) {
        SelectTab(hDlg, 5);
        MakePageRefuse(ActivePage(hDlg));
        // Next must be refused, so the tab stays 5.
        ClickButton(hDlg, IDC_NEXT);   // the refusing page keeps its tab
        EXPECT_EQ(CurrentTab(hDlg), 5);
        ClickButton(hDlg, IDCANCEL);
        // Cancel ends the dialog despite the refusal, and WinMain returns 0.
        EXPECT_FALSE(IsWindowVisible(hDlg));
    });
    EXPECT_EQ(result, 0);
}

// Return ends the dialog with 1 once the page agrees; while it refuses, neither Return nor a tab
// switch gets through.
TEST_F(DemoTest, ReturnEndsTheDialogOnlyWhenThePageAgrees) {
    int result = RunDemo([](HWND hDlg) {
        HWND page = ActivePage(hDlg);
        MakePageRefuse(page);
        SetFocus(GetDlgItem(page, IDC_FEATURELIST));
        PressKeys(hDlg, {VK_RETURN});
        EXPECT_TRUE(IsWindowVisible(hDlg)) << "Return ended the dialog although the page refused";
        // The refusal also blocks switching to another tab.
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
        // The focus is put on a sample control inside the page, so Escape reaches the page first.
        SetFocus(GetDlgItem(page, IDC_EVENMORE_TOP));
        ASSERT_TRUE(IsChild(page, GetFocus()));
        PressKeys(hDlg, {VK_ESCAPE});
        EXPECT_FALSE(IsWindowVisible(hDlg));
    });
    // Escape ends the dialog with 0, the same result as Cancel.
    EXPECT_EQ(result, 0);
}

// ---- Help -----------------------------------------------------------------------------------

TEST_F(DemoTest, HelpAndOrderAskForTheHelpFileBesideTheProgram) {
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, sizeof module);
    std::string expected(module);
    // WinMain runs in this process, so the help file is expected in the test executable's folder.
    expected = expected.substr(0, expected.rfind('\\') + 1) + "PVLTABS.HLP";
    HWND dialog = nullptr;
    RunDemo([&](HWND hDlg) {
        dialog = hDlg;
        ClickButton(hDlg, IDC_HELPBUTTON);
        ClickButton(hDlg, IDC_ORDERBUTTON);
        // The three actions give the first three calls; HELP_QUIT, the fourth, comes after them,
        // once the script is over and the dialog is ending.
        PressKeys(hDlg, {VK_MENU, 'H'});   // the button's mnemonic
    });
    ASSERT_EQ(g_helpCalls.size(), 4u);
    const UINT commands[4] = {HELP_FINDER, HELP_CONTEXT, HELP_FINDER, HELP_QUIT};
    // Only the Order button passes data: context 2200 with HELP_CONTEXT.
    const ULONG_PTR data[4] = {0, 2200, 0, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(g_helpCalls[i].hwnd, dialog);
        EXPECT_EQ(g_helpCalls[i].file, expected);
        EXPECT_EQ(g_helpCalls[i].command, commands[i]) << "call " << i;
        EXPECT_EQ(g_helpCalls[i].data, data[i]) << "call " << i;
    }
}

// ---- Layout ---------------------------------------------------------------------------------

RECT RectIn(HWND parent, HWND child) {
    RECT rc;
    GetWindowRect(child, &rc);
    // Maps the two corner points from screen coordinates into the parent's client coordinates.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The visible children of a dialog lie inside it without overlapping each other, and every
// static text fits its rectangle in the font it shows.
void ExpectReadableLayout(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child) && ClassName(child) != "PruvelGrayDialog") children.push_back(child);
    for (size_t i = 0; i < children.size(); i++) {
        const RECT rc = RectIn(dialog, children[i]);
        const std::string name = ClassName(children[i]) + " " + std::to_string(GetDlgCtrlID(children[i])) + " \"" +
                                 WindowText(children[i]).substr(0, 30) + "\"";
        // The child must lie within the parent's client area, which starts at 0,0.
        EXPECT_TRUE(rc.left >= 0 && rc.top >= 0 && rc.right <= client.right && rc.bottom <= client.bottom)
            << name << " reaches outside its dialog";
        for (size_t j = i + 1; j < children.size(); j++) {
            RECT other = RectIn(dialog, children[j]), both;
            // IntersectRect is nonzero only for a non-empty overlap, so controls whose edges touch
            // do not count as overlapping.
            EXPECT_FALSE(IntersectRect(&both, &rc, &other))
                << name << " overlaps " << ClassName(children[j]) << " " << GetDlgCtrlID(children[j]);
        }
        const LONG style = GetWindowLongA(children[i], GWL_STYLE);
        const LONG type = style & SS_TYPEMASK;
        // Only left-aligned and centred static texts are measured for fit.
        if (ClassName(children[i]) != "Static" || (type != SS_LEFT && type != SS_CENTER)) continue;
        std::string text = WindowText(children[i]);
        HDC hdc = GetDC(children[i]);
        HGDIOBJ old = SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageA(children[i], WM_GETFONT, 0, 0)));
        // The width is fixed at the control's width; DT_CALCRECT with DT_WORDBREAK wraps the text
        // to it and sets the bottom to the height needed.
        RECT need = {0, 0, rc.right - rc.left, 0};
        DrawTextA(hdc, text.c_str(), -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS |
                                                    ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0));
        SelectObject(hdc, old);
        ReleaseDC(children[i], hdc);
        EXPECT_LE(need.bottom, rc.bottom - rc.top) << name << " is cut off at the bottom";
        // A single word wider than the control extends the measured right edge past the width.
        EXPECT_LE(need.right, rc.right - rc.left) << name << " is cut off at the side";
    }
}

TEST_F(DemoTest, EveryDialogIsLaidOutReadably) {
    RunDemo([](HWND hDlg) {
        {
            SCOPED_TRACE("main dialog");
            ExpectReadableLayout(hDlg);
        }
        for (int iTab = 0; iTab < 8; iTab++) {
            SCOPED_TRACE(std::string("page ") + kPageTitles[iTab] + " of tab " + std::to_string(iTab));
            // Selecting each tab in turn also creates any page that does not exist yet.
            SelectTab(hDlg, iTab);
            HWND page = ActivePage(hDlg);
            ASSERT_TRUE(page);
            ExpectReadableLayout(page);
            // The page covers no tab: it lies in the page area, inside the tab control.
            RECT rcPage, rcTabs, both;
            GetWindowRect(page, &rcPage);
            GetWindowRect(Tabs(hDlg), &rcTabs);
            // The intersection equals the page's rectangle only when the whole page lies within
            // the tab control's window rectangle.
            EXPECT_TRUE(IntersectRect(&both, &rcPage, &rcTabs) && EqualRect(&both, &rcPage));
        }
    });
}

// ---- Sample controls ------------------------------------------------------------------------

struct SampleRow {
    // The main tab whose page holds the control, followed by the settings that
    // PvlTabs_GetControlInfo is expected to report for it.
    int iTab;           // the main tab whose page holds the control
    int id;
    int style, nRows, margin;
    BOOL clientArea, multiline, scrollable, bold, fillComplete;
    int nTabs;
};

// Four controls on the Samples page and two with a tab per letter on the Even More Samples page.
const SampleRow kSamples[] = {
    {1, IDC_SAMPLE_MODERN, PVLTABSSTYLE_MODERN_I, 2, 5, FALSE, FALSE, FALSE, FALSE, TRUE, 6},
    {1, IDC_SAMPLE_LEFT, PVLTABSSTYLE_STANDARD_II_LEFT_V, 2, 0, FALSE, FALSE, FALSE, FALSE, FALSE, 6},
    {1, IDC_SAMPLE_RIGHT, PVLTABSSTYLE_STANDARD_II_RIGHT_V, 2, 0, FALSE, FALSE, FALSE, FALSE, FALSE, 6},
    {1, IDC_SAMPLE_BOTTOM, PVLTABSSTYLE_MODERN_I_BOTTOM, 1, 0, TRUE, TRUE, TRUE, TRUE, FALSE, 5},
    {3, IDC_EVENMORE_TOP, PVLTABSSTYLE_MODERN_I, 2, 5, FALSE, FALSE, FALSE, FALSE, TRUE, 26},
    {3, IDC_EVENMORE_LEFT, PVLTABSSTYLE_MODERN_I_LEFT_V, 1, 5, FALSE, FALSE, TRUE, FALSE, FALSE, 26},
};

std::string Label(HWND tabs, int i) {
    // The label is copied into a 64-byte buffer, and the string ends at its first null.
    char text[64] = "";
    PvlTabs_GetTabLabel(tabs, i, text);
    return text;
}

std::string Tip(HWND tabs, int i) {
    char text[64] = "";
    PvlTabs_GetToolTip(tabs, i, text);
    return text;
}

TEST_F(DemoTest, SampleControlsHaveTheirStylesAndSettings) {
    RunDemo([](HWND hDlg) {
        for (const SampleRow& row : kSamples) {
            SCOPED_TRACE("control " + std::to_string(row.id));
            // The page is selected before the control is looked up, since a page's controls exist
            // only after its tab has been shown.
            SelectTab(hDlg, row.iTab);
            HWND tabs = GetDlgItem(ActivePage(hDlg), row.id);
            ASSERT_TRUE(tabs);
            EXPECT_EQ(ClassName(tabs), "PruvelTabControl");
            EXPECT_EQ(PvlTabs_GetTabCount(tabs), row.nTabs);
            PVLTABS_CONTROL ctl = {};
            PvlTabs_GetControlInfo(tabs, &ctl);
            EXPECT_EQ(ctl.nTabs, row.nTabs);
            EXPECT_TRUE(ctl.fToolTips);
            EXPECT_EQ(ctl.style, row.style);
            EXPECT_EQ(ctl.nRows, row.nRows);
            EXPECT_EQ(ctl.leftMargin, row.margin);
            EXPECT_EQ(ctl.rightMargin, row.margin);
            EXPECT_EQ(ctl.fClientArea, row.clientArea);
            EXPECT_EQ(ctl.fMultiline, row.multiline);
            EXPECT_EQ(ctl.fScrollable, row.scrollable);
            EXPECT_EQ(ctl.fBoldFont, row.bold);
            EXPECT_EQ(ctl.fFillComplete, row.fillComplete);
            EXPECT_TRUE(ctl.fDialog);
            // Settings no sample control uses.
            EXPECT_FALSE(ctl.fFixed || ctl.fTextOnly || ctl.fHideScrollButtons);
        }
    });
}

TEST_F(DemoTest, SampleTabsShowTheirLabelsColoursAndGraphics) {
    RunDemo([](HWND hDlg) {
        SelectTab(hDlg, 1);
        HWND page = ActivePage(hDlg);
        const char* const names[6] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};
        // Six-tab controls: labels, tooltips, and bitmap 131 left of the first label.
        for (int id : {IDC_SAMPLE_MODERN, IDC_SAMPLE_LEFT, IDC_SAMPLE_RIGHT}) {
            HWND tabs = GetDlgItem(page, id);
            for (int i = 0; i < 6; i++) {
                SCOPED_TRACE("control " + std::to_string(id) + " tab " + std::to_string(i));
                EXPECT_EQ(Label(tabs, i), names[i]);
                EXPECT_EQ(Tip(tabs, i), std::string(names[i]) + " Tab");
                PVLTABS_TAB tab = {};
                PvlTabs_GetTabInfo(tabs, i, &tab);
                EXPECT_TRUE(tab.fEnabled);
                EXPECT_EQ(tab.colorBgSel, tab.colorBg);
                EXPECT_EQ(tab.colorFgSel, tab.colorFg);
                // Of the three six-tab controls only the modern one has colours; the left and
                // right ones use PVLTABS_NOCOLOR.
                if (id != IDC_SAMPLE_MODERN) EXPECT_EQ(tab.colorBg, PVLTABS_NOCOLOR);
                if (i == 0) {
                    EXPECT_EQ(tab.graph.location, PVLTABS_GRAPH_LEFT);
                    ASSERT_EQ(tab.graph.type, PVLTABS_GRAPH_BITMAP);
                    BITMAP bm = {};
                    ASSERT_EQ(GetObjectType(tab.graph.item.hBitmap), static_cast<DWORD>(OBJ_BITMAP));
                    GetObjectA(tab.graph.item.hBitmap, sizeof bm, &bm);
                    EXPECT_EQ(bm.bmWidth, 16);
                    EXPECT_EQ(bm.bmHeight, 16);
                } else {
                    EXPECT_EQ(tab.graph.type, 0);
                }
            }
        }
        // Background and foreground of each tab of the modern control, in tab order.
        const COLORREF modern[6][2] = {{RGB(0, 255, 255), RGB(0, 0, 255)}, {RGB(0, 255, 0), RGB(255, 0, 0)},
                                       {RGB(255, 255, 255), RGB(0, 0, 255)}, {RGB(0, 0, 255), RGB(0, 255, 255)},
                                       {RGB(255, 0, 0), RGB(0, 255, 0)}, {RGB(128, 128, 128), RGB(0, 0, 0)}};
        for (int i = 0; i < 6; i++) {
            PVLTABS_TAB tab = {};
            PvlTabs_GetTabInfo(GetDlgItem(page, IDC_SAMPLE_MODERN), i, &tab);
            EXPECT_EQ(tab.colorBg, modern[i][0]) << "tab " << i;
            EXPECT_EQ(tab.colorFg, modern[i][1]) << "tab " << i;
        }
        // The bottom control: icon 1 on every tab, in five placements, one label of two lines.
        struct BottomTab {
            const char* label;
            COLORREF bg, fg;
            WORD location;
        };
        const BottomTab bottom[5] = {
            {"First", RGB(0, 255, 255), RGB(0, 0, 255), PVLTABS_GRAPH_TOP},
            {"Second", RGB(0, 255, 0), RGB(255, 0, 0), PVLTABS_GRAPH_BOTTOM},
            {"Third", RGB(128, 128, 128), RGB(0, 255, 255), PVLTABS_GRAPH_LEFT},
            {"Fourth", RGB(0, 0, 255), RGB(0, 255, 255), PVLTABS_GRAPH_RIGHT},
            {"Fifth\r\n(Last)", RGB(255, 0, 0), RGB(0, 255, 0), PVLTABS_GRAPH_LEFT},
        };
        HWND bottomTabs = GetDlgItem(page, IDC_SAMPLE_BOTTOM);
        // The bottom control must clip its children when it paints.
        EXPECT_TRUE(GetWindowLongA(bottomTabs, GWL_STYLE) & WS_CLIPCHILDREN);
        for (int i = 0; i < 5; i++) {
            SCOPED_TRACE(bottom[i].label);
            EXPECT_EQ(Label(bottomTabs, i), bottom[i].label);
            EXPECT_EQ(Tip(bottomTabs, i), std::string(names[i]) + " Tab");
            PVLTABS_TAB tab = {};
            PvlTabs_GetTabInfo(bottomTabs, i, &tab);
            EXPECT_EQ(tab.colorBg, bottom[i].bg);
            EXPECT_EQ(tab.colorFg, bottom[i].fg);
            EXPECT_EQ(tab.colorBgSel, bottom[i].bg);
            EXPECT_EQ(tab.colorFgSel, bottom[i].fg);
            EXPECT_EQ(tab.graph.location, bottom[i].location);
            ASSERT_EQ(tab.graph.type, PVLTABS_GRAPH_ICON);
            ICONINFO info = {};
            // GetIconInfo makes copies of the icon's colour and mask bitmaps, which the caller has
            // to delete.
            ASSERT_TRUE(GetIconInfo(tab.graph.item.hIcon, &info));
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
        // The lettered controls: "&A" to "&Z", white when selected.
        SelectTab(hDlg, 3);
        for (int id : {IDC_EVENMORE_TOP, IDC_EVENMORE_LEFT}) {
            HWND tabs = GetDlgItem(ActivePage(hDlg), id);
            for (int i = 0; i < 26; i++) {
                // A one-letter string with its terminating null.
                const char letter[2] = {static_cast<char>('A' + i), 0};
                EXPECT_EQ(Label(tabs, i), std::string("&") + letter);
                EXPECT_EQ(Tip(tabs, i), letter);
                PVLTABS_TAB tab = {};
                PvlTabs_GetTabInfo(tabs, i, &tab);
                EXPECT_EQ(tab.colorBg, PVLTABS_NOCOLOR);
                EXPECT_EQ(tab.colorFg, PVLTABS_NOCOLOR);
                EXPECT_EQ(tab.colorBgSel, RGB(255, 255, 255));
                EXPECT_EQ(tab.colorFgSel, RGB(0, 0, 0));
                EXPECT_TRUE(tab.fEnabled);
            }
        }
    });
}

// ---- The launcher ---------------------------------------------------------------------------

// Finds the launcher's failure box while it runs its own loop, notes its texts and closes it.
struct FailureBox {
    // The box's caption and message, and how many boxes the timer has closed.
    std::string caption, text;
    int seen = 0;
};
// Reset by each test before it clicks, so seen starts at 0.
FailureBox g_box;

// A thread timer procedure that fires inside the message box's own modal loop, which is the only
// loop running while the box is open.
void CALLBACK CloseFailureBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM) -> BOOL {
            // A message box is a dialog of class #32770; it is matched by its caption.
            if (ClassName(hwnd) != "#32770" || !IsWindowVisible(hwnd) || WindowText(hwnd) != "PvlTabs Demo")
                return TRUE;
            g_box.caption = WindowText(hwnd);
            // The last static child with text is taken as the message; the box's icon static has
            // no text.
            for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                if (ClassName(child) == "Static" && !WindowText(child).empty()) g_box.text = WindowText(child);
            g_box.seen++;
            // IDOK closes the box and lets the launcher's call return.
            SendMessageA(hwnd, WM_COMMAND, IDOK, 0);
            return FALSE;
        },
        0);
}

// Each test runs in a folder of its own as the current folder, holding copies of demo_probe under
// two of the program names.
class LauncherTest : public DemoTest {
protected:
    // A folder that holds stand-ins for pvlpages and pvlexpert only, as the current folder.
    void SetUp() override {
        DemoTest::SetUp();
        char temp[MAX_PATH], module[MAX_PATH], cwd[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        // The process id in the folder's name keeps test runs in separate processes apart.
        folder_ = std::string(temp) + "pvldemo_launch_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(folder_.c_str(), nullptr);
        GetModuleFileNameA(nullptr, module, sizeof module);
        std::string probe(module);
        probe = probe.substr(0, probe.rfind('\\') + 1) + "demo_probe.exe";
        // Only these two names exist, so starting any other program fails and brings the failure
        // box.
        for (const char* name : {"pvlpages.EXE", "pvlexpert.EXE"})
            ASSERT_TRUE(CopyFileA(probe.c_str(), (folder_ + "\\" + name).c_str(), FALSE)) << probe;
        GetCurrentDirectoryA(sizeof cwd, cwd);
        savedCwd_ = cwd;
        // The copies write launched.log into their current folder, which the checks then read from
        // here.
        SetCurrentDirectoryA(folder_.c_str());
        g_box = FailureBox();
    }
    void TearDown() override {
        SetCurrentDirectoryA(savedCwd_.c_str());
        for (const char* name : {"pvlpages.EXE", "pvlexpert.EXE", "launched.log"}) {
            std::string path = folder_ + "\\" + name;
            // A copy that is still running keeps its file locked, so the delete is retried up to
            // 50 times, 100 ms apart: five seconds at most.
            for (int i = 0; i < 50 && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; i++) {
                if (DeleteFileA(path.c_str())) break;
                Sleep(100);   // a stand-in that is still ending
            }
        }
        // RemoveDirectoryA succeeds only on an empty folder.
        RemoveDirectoryA(folder_.c_str());
        DemoTest::TearDown();
    }

    // The programs started so far, in order, after waiting until `expected` have reported
    // and a little longer for any extra one.
    std::vector<std::string> Launched(HWND hDlg, size_t expected) {
        std::vector<std::string> names;
        // 200 rounds of 100 ms: at most 20 seconds. The break needs round 10, so even with
        // expected 0 it waits about a second for a start that should not happen.
        for (int round = 0; round < 200; round++) {   // at most 20 s, at least 1 s
            names.clear();
            FILE* f = fopen((folder_ + "\\launched.log").c_str(), "r");
            char line[MAX_PATH];
            while (f && fgets(line, sizeof line, f)) names.push_back(std::string(line, strcspn(line, "\r\n")));
            if (f) fclose(f);
            if (names.size() >= expected && round >= 10) break;
            // Pumping while waiting keeps the dialog answering.
            Pump(hDlg, 100);
        }
        return names;
    }

    std::string folder_, savedCwd_;
};

POINT CentreOf(HWND hwnd) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    // The centre in screen coordinates, as ClickScreen takes it.
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// Mouse input as the system delivers it to the page under a screen point: the icons are
// static controls, transparent to the mouse. A double-click is a press, a release, the
// double-click message and a release.
void ClickScreen(HWND hDlg, POINT pt, int clicks) {
    HWND page = ActivePage(hDlg);
    // The point is turned into page client coordinates, as the system would give them in mouse
    // messages.
    ScreenToClient(page, &pt);
    const LPARAM at = MAKELPARAM(pt.x, pt.y);
    for (int i = 0; i < clicks; i++) {
        // The second and later presses are posted as WM_LBUTTONDBLCLK, each followed by its
        // release.
        PostMessageA(page, i == 0 ? WM_LBUTTONDOWN : WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessageA(page, WM_LBUTTONUP, 0, at);
    }
    Pump(hDlg);
}

TEST_F(LauncherTest, AClickOnAnIconStartsItsProgramOnce) {
    RunDemo([this](HWND hDlg) {
        SelectTab(hDlg, 2);
        HWND page = ActivePage(hDlg);
        // A single click must start exactly one program.
        ClickScreen(hDlg, CentreOf(GetDlgItem(page, IDC_ICON_PAGES)), 1);
        EXPECT_EQ(Launched(hDlg, 1), std::vector<std::string>{"pvlpages.EXE"});
        // A double-click brings a button-down and a double-click message: one more start.
        ClickScreen(hDlg, CentreOf(GetDlgItem(page, IDC_ICON_EXPERT)), 2);
        // The double-click starts one more program, not two.
        EXPECT_EQ(Launched(hDlg, 2), (std::vector<std::string>{"pvlpages.EXE", "pvlexpert.EXE"}));
        EXPECT_EQ(g_box.seen, 0);
    });
}

TEST_F(LauncherTest, AClickBesideTheIconsStartsNothing) {
    RunDemo([this](HWND hDlg) {
        SelectTab(hDlg, 2);
        HWND page = ActivePage(hDlg);
        RECT rc;
        GetWindowRect(GetDlgItem(page, IDC_ICON_PAGES), &rc);
        // Three points near the icon that belong to no icon.
        const POINT beside[] = {
            {rc.right + 2, (rc.top + rc.bottom) / 2},         // right of the icon, on its text
            {(rc.left + rc.right) / 2, rc.bottom + 2},        // between two icons
            {(rc.left + rc.right) / 2, rc.top - 40},          // above the icons, on the page's text
        };
        for (POINT pt : beside) ClickScreen(hDlg, pt, 1);
        // With expected 0, Launched waits its minimum of about a second for a start that must not
        // come.
        EXPECT_TRUE(Launched(hDlg, 0).empty());
        EXPECT_EQ(g_box.seen, 0);
    });
}

TEST_F(LauncherTest, AMissingProgramShowsTheFailureBox) {
    struct Case {
        int iTab, idIcon;
        const char* text;
    };
    const Case cases[] = {
        {2, IDC_ICON_SIMPLE, "Can't start pvlsimple.EXE."},
        {2, IDC_ICON_WIDGET, "Can't start pvlwidget.EXE."},
        {4, IDC_WIZARDICON, "Can't start pvlwizard.EXE."},
    };
    RunDemo([&](HWND hDlg) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            g_box = FailureBox();
            SelectTab(hDlg, c.iTab);
            // The timer is set before the click because the failure box runs its own modal loop
            // and ClickScreen does not return until the box has closed.
            UINT_PTR timer = SetTimer(nullptr, 0, 100, CloseFailureBox);
            ClickScreen(hDlg, CentreOf(GetDlgItem(ActivePage(hDlg), c.idIcon)), 1);
            KillTimer(nullptr, timer);
            EXPECT_EQ(g_box.seen, 1);
            EXPECT_EQ(g_box.caption, "PvlTabs Demo");
            EXPECT_EQ(g_box.text, c.text);
            EXPECT_TRUE(IsWindowEnabled(hDlg));   // the task-modal box gave the dialog back
        }
        // None of these three programs exists in the folder, so nothing is logged.
        EXPECT_TRUE(Launched(hDlg, 0).empty());
    });
}

// The handles of this process (GetProcessHandleCount answers 0 under wine): every handle
// value that the system recognises.
int LiveHandles() {
    int n = 0;
    // Handle values are multiples of 4, so every fourth value up to 0x4000 is tried.
    for (ULONG_PTR value = 4; value < 0x4000; value += 4) {
        DWORD flags;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) n++;
    }
    return n;
}

TEST_F(LauncherTest, StartingAProgramKeepsNoHandleOfIt) {
    RunDemo([this](HWND hDlg) {
        int before = LiveHandles();
        for (int i = 0; i < 3; i++) StartProgram(hDlg, "pvlpages.EXE");
        ASSERT_EQ(Launched(hDlg, 3).size(), 3u);
        // The same count before and after three starts means no process or thread handle was kept.
        EXPECT_EQ(LiveHandles(), before);
    });
}

// ---- Fonts and the logo ---------------------------------------------------------------------

// Notes, when a window is destroyed, whether the font it shows is still a font.
std::vector<std::pair<HFONT, bool>> g_fontsAtDestroy;

LRESULT CALLBACK NoteFontProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The previous procedure is kept as a window property, as in RefusingPageProc.
    WNDPROC old = reinterpret_cast<WNDPROC>(GetPropA(hwnd, "DemoTestFontProc"));
    if (msg == WM_DESTROY) {
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
        // GetObjectType returns OBJ_FONT only while the font object still exists.
        g_fontsAtDestroy.push_back({font, GetObjectType(font) == OBJ_FONT});
    }
    return CallWindowProcA(old, hwnd, msg, wParam, lParam);
}

void NoteFontAtDestroy(HWND hwnd) {
    // SetWindowLongPtrA returns the procedure it replaces, stored for NoteFontProc.
    SetPropA(hwnd, "DemoTestFontProc",
             reinterpret_cast<HANDLE>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NoteFontProc))));
}

TEST_F(DemoTest, FontsOutliveTheWindowsThatShowThem) {
    g_fontsAtDestroy.clear();
    HFONT title = nullptr, tab = nullptr;
    RunDemo([&](HWND hDlg) {
        // The globals are read while the dialog runs; after WinMain the test checks that they were
        // cleared.
        title = g_hfontTitle;
        tab = g_hfontTab;
        NoteFontAtDestroy(GetDlgItem(hDlg, IDC_TITLE));
        for (int iTab : {5, 6, 7}) {   // the contact lines of the three information pages
            SelectTab(hDlg, iTab);
            HWND page = ActivePage(hDlg);
            // Each page has only one of these ids, so GetDlgItem returns null for the other two.
            for (int id : {IDC_INFO_CONTACT, IDC_PRODUCTS_CONTACT, IDC_ORDERING_CONTACT})
                if (HWND line = GetDlgItem(page, id)) {
                    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(line, WM_GETFONT, 0, 0)), g_hfontTitle);
                    NoteFontAtDestroy(line);
                }
        }
    });
    // Four destroyed windows: the title and one contact line on each of the three pages.
    ASSERT_EQ(g_fontsAtDestroy.size(), 4u);
    for (const auto& [font, alive] : g_fontsAtDestroy) {
        EXPECT_EQ(font, title);
        EXPECT_TRUE(alive) << "a font was deleted while a window still showed it";
    }
    // ...and released once the windows are gone.
    EXPECT_EQ(GetObjectType(title), 0u);
    EXPECT_EQ(GetObjectType(tab), 0u);
    EXPECT_EQ(g_hfontTitle, nullptr);
    EXPECT_EQ(g_hfontTab, nullptr);
}

// Exact pure blue, the colour the logo is drawn in.
bool IsBlue(COLORREF c) { return c == RGB(0, 0, 255); }

TEST(DemoLogo, FillsItsRectangleAndLeavesNothingBehind) {
    // The bitmap starts magenta, so every blue pixel in it comes from the logo.
    pvltest::Dib dib(260, 70, RGB(255, 0, 255));
    const RECT rc = {10, 10, 235, 49};   // logical 18,750 x 3,000 into 225 x 39 pixels
    HGDIOBJ pen = GetCurrentObject(dib.dc(), OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(dib.dc(), OBJ_BRUSH);
    long objects = pvltest::LiveGdiObjects();
    // Five paints, so that an object kept by each paint would change the count.
    for (int i = 0; i < 5; i++) DrawLogo(dib.dc(), &rc);
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects) << "a paint left a GDI object behind";
    // The pen, the brush and the mapping mode must be put back after the logo is drawn.
    EXPECT_EQ(GetCurrentObject(dib.dc(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dib.dc(), OBJ_BRUSH), brush);
    EXPECT_EQ(GetMapMode(dib.dc()), MM_TEXT);

    int blue = 0;
    for (int y = 0; y < dib.height(); y++)
        for (int x = 0; x < dib.width(); x++) {
            if (!IsBlue(dib.pixel(x, y))) continue;
            blue++;
            // The rectangle's right and bottom edges count as inside.
            EXPECT_TRUE(x >= rc.left && x <= rc.right && y >= rc.top && y <= rc.bottom)
                << "logo pixel outside its rectangle at " << x << "," << y;
        }
    // Over 300 blue pixels, so the logo was really drawn.
    EXPECT_GT(blue, 300);
    // The card's left edge runs at logical x 0 (pixel column 10) from y 200 to 2,000, that is
    // from pixel row 46 up to row 23; the card inside is filled white.
    EXPECT_TRUE(IsBlue(dib.pixel(10, 35)));
    // Column 9 lies just left of the card's edge at column 10.
    EXPECT_FALSE(IsBlue(dib.pixel(9, 35)));
    EXPECT_EQ(dib.pixel(28, 27), RGB(255, 255, 255));
    // The top bar of the "T" lies at logical y 2,800, pixel row 12 or 13, from x 132 to 154.
    EXPECT_TRUE(IsBlue(dib.pixel(143, 12)) || IsBlue(dib.pixel(143, 13)));
}

TEST_F(DemoTest, InformationPagesDrawTheLogoInsideItsPlaceholder) {
    RunDemo([](HWND hDlg) {
        const int logos[3][2] = {{5, IDC_INFO_LOGO}, {7, IDC_ORDERING_LOGO}, {6, IDC_PRODUCTS_LOGO}};
        for (const auto& logo : logos) {
            SCOPED_TRACE("tab " + std::to_string(logo[0]));
            SelectTab(hDlg, logo[0]);
            HWND page = ActivePage(hDlg);
            HWND placeholder = GetDlgItem(page, logo[1]);
            ASSERT_TRUE(placeholder);
            // The placeholder is hidden; the page draws the logo into its rectangle.
            EXPECT_FALSE(IsWindowVisible(placeholder));
            RECT rc;
            GetWindowRect(placeholder, &rc);
            MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&rc), 2);
            // What the page shows on the screen.
            RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            RECT rcPage;
            GetClientRect(page, &rcPage);
            pvltest::Dib shot(rcPage.right, rcPage.bottom);
            HDC hdc = GetDC(page);
            // Copies the page's client area as it now stands on screen into the bitmap.
            BitBlt(shot.dc(), 0, 0, rcPage.right, rcPage.bottom, hdc, 0, 0, SRCCOPY);
            ReleaseDC(page, hdc);
            int inside = 0;
            for (int y = rc.top; y <= rc.bottom; y++)
                for (int x = rc.left; x <= rc.right; x++) inside += IsBlue(shot.pixel(x, y));
            EXPECT_GT(inside, 300);
            // On tabs 5 and 7 the logo's blue must stay inside the placeholder's rectangle.
            if (logo[0] != 6) {   // Other Products has icons with blue in them below the logo
                int outside = 0;
                for (int y = 0; y < shot.height(); y++)
                    for (int x = 0; x < shot.width(); x++)
                        if (x < rc.left || x > rc.right || y < rc.top || y > rc.bottom)
                            outside += IsBlue(shot.pixel(x, y));
                EXPECT_EQ(outside, 0);
            }
        }
    });
}

// ---- The program itself -----------------------------------------------------------------------

HWND FindTopWindowOf(DWORD pid, const char* title) {
    // FindWindowExA with no parent walks the top-level windows with this title; the process id
    // picks the program's own.
    for (HWND hwnd = FindWindowExA(nullptr, nullptr, nullptr, title); hwnd;
         hwnd = FindWindowExA(nullptr, hwnd, nullptr, title)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if (owner == pid) return hwnd;
    }
    return nullptr;
}

// The bounds only stop a hang: a program's start on a busy machine can take a minute.
const DWORD kStartBound = 90000, kStepBound = 60000;

// Polls every 50 ms and checks once more after the time is up, so a condition met at the last
// moment still counts; the unsigned difference of tick counts survives their wrap.
bool WaitFor(const std::function<bool()>& done, DWORD ms) {
    for (const DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(50)) {
        if (done()) return true;
    }
    return done();
}

TEST(DemoProgram, StartsOnFeaturesWalksOnAndEndsWithClose) {
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, sizeof module);
    std::string exe(module);
    exe = exe.substr(0, exe.rfind('\\') + 1) + "pvldemo.exe";
    PROCESS_INFORMATION pi = {};
    std::string why;
    // The path is quoted so a folder with spaces in its name still gives one argument.
    ASSERT_TRUE(pvltest::StartProcess("\"" + exe + "\"", nullptr, nullptr, FALSE, &pi, &why)) << why;
    HWND hDlg = nullptr;
    // The lambda stores the found window in hDlg as it searches.
    EXPECT_TRUE(WaitFor([&] { return (hDlg = FindTopWindowOf(pi.dwProcessId, "Features")) != nullptr; }, kStartBound));
    if (hDlg) {
        HWND tabs = GetDlgItem(hDlg, IDC_TABS);
        EXPECT_EQ(SendMessageA(tabs, PVLTABSM_GETTABCOUNT, 0, 0), 8);
        EXPECT_EQ(SendMessageA(tabs, PVLTABSM_GETCURRENTTAB, 0, 0), 0);
        EXPECT_EQ(WindowText(GetDlgItem(hDlg, IDC_TITLE)), "PvlTabs/DLL 2.1 Demo");
        // Posted rather than sent, so the test is not held up while the other process handles the
        // click.
        PostMessageA(GetDlgItem(hDlg, IDC_NEXT), BM_CLICK, 0, 0);
        EXPECT_TRUE(WaitFor([&] { return WindowText(hDlg) == "Samples"; }, kStepBound));
        EXPECT_EQ(SendMessageA(tabs, PVLTABSM_GETCURRENTTAB, 0, 0), 1);
        // Cancel ends the program, which must then exit with code 0.
        PostMessageA(GetDlgItem(hDlg, IDCANCEL), BM_CLICK, 0, 0);
    }
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, kStepBound), WAIT_OBJECT_0);
    // 1234 is a value the program is not expected to return; it remains if GetExitCodeProcess
    // fails.
    DWORD code = 1234;
    GetExitCodeProcess(pi.hProcess, &code);
    EXPECT_EQ(code, 0u);
    // A program still running after the wait is ended, so the test leaves no process behind.
    if (code == STILL_ACTIVE) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

}  // namespace
