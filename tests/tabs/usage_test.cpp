// A program written as the usage comment of pvltb.h tells, its two-page dialog sketch word for
// word, used as a person uses it: the page of each tab shows over the page area when the tab is
// chosen with the mouse and with Ctrl+Tab, and Tab walks from the tabs through the page, out of
// its last control and round to the tabs. Real input, given from a timer in the dialog's own
// modal loop once the input before it has been taken.
#include "tests/tabs/tabs_fixture.h"
#include "tests/tabs/tabs_test_rc.h"

#include <functional>
#include <string>
#include <vector>

namespace {

#define IDD_MAIN  IDD_USAGE_MAIN
#define IDD_PAGE0 IDD_USAGE_PAGE0

HINSTANCE hInst;

// ---- The sketch of pvltb.h, as it stands there ----

static INT_PTR CALLBACK PageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        PvlTabs_SetPageActive(hwnd, (HWND)lParam, NULL);
        return !PvlTabs_IsRegisteredDialog(GetParent(hwnd));
    }
    return PvlTabs_HandleDialogMessage(hwnd, msg, wParam, lParam);
}

static HWND CALLBACK PageCallback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    if (fCreate)
        return CreateDialogParam(hInst, MAKEINTRESOURCE(IDD_PAGE0 + PvlTabs_GetCurrentTab(hwndTab)),
                                 hwndOwner, PageProc, (LPARAM)hwndTab);
    DestroyWindow(hwndPage);
    return NULL;
}

static INT_PTR CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    static const char *const labels[2] = { "&General", "&Details" };
    HWND hwndTab = GetDlgItem(hwnd, IDC_TABS);
    PVLTABS_TAB tab;
    int i;
    switch (msg) {
    case WM_INITDIALOG:
        PvlTabs_SetVersion(hwndTab, PVLTABS_2_1);
        for (i = 0; i < 2; i++) {
            PvlTabs_AddTab(hwndTab, labels[i]);
            PvlTabs_GetTabInfo(hwndTab, i, &tab);
            tab.lpfnCallback = (DWORD_PTR)PageCallback;
            PvlTabs_SetTabInfo(hwndTab, i, &tab);
        }
        PvlTabs_ActivatePage(hwnd, hwndTab, NULL, TRUE);
        PvlTabs_RegisterDialog(hwnd);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_TABS && (HWND)lParam == hwndTab) {
            if (HIWORD(wParam) == PVLTABSN_SWITCHING && !PvlTabs_DeactivatePage(hwnd, hwndTab))
                SendMessage(hwndTab, WM_CANCELMODE, 0, 0);
            else if (HIWORD(wParam) == PVLTABSN_SWITCHED)
                PvlTabs_ActivatePage(hwnd, hwndTab, NULL, FALSE);
            return TRUE;
        }
        if ((LOWORD(wParam) == IDOK && PvlTabs_ClosePossible(hwnd, hwndTab)) || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hwnd, LOWORD(wParam));
            return TRUE;
        }
        break;
    case WM_DESTROY:
        PvlTabs_UnregisterDialog(hwnd);
        PvlTabs_Destroy(hwnd, hwndTab);
        break;
    }
    return PvlTabs_HandleDialogMessage(hwnd, msg, wParam, lParam);
}

// ---- The user ----

const UINT kStepMs = 15;

// The dialog while it runs; its steps run one per tick of a thread timer, which the modal loop
// dispatches like any message: the first once the dialog shows and is active, each next one
// once the input given before it has been taken.
struct User {
    HWND dialog = nullptr;
    std::vector<std::function<void()>> steps;
    size_t next = 0;
    bool inStep = false;
    DWORD started = 0;
    std::vector<HWND> pagesSeen;
};
User *g_user = nullptr;

HWND Tabs() { return GetDlgItem(g_user->dialog, IDC_TABS); }

HWND ActivePage() {
    PVLTABS_CONTROL ctl = {};
    PvlTabs_GetControlInfo(Tabs(), &ctl);
    return ctl.hwndSubDlg;
}

HWND PageItem(int id) { return GetDlgItem(ActivePage(), id); }

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    User &u = *g_user;
    if (!u.dialog) {
        const HWND active = GetActiveWindow();
        if (active && GetDlgItem(active, IDC_TABS) && IsWindowVisible(active) && GetForegroundWindow() == active)
            u.dialog = active;
    }
    if (GetTickCount() - u.started > pvltest::kInputBoundMs) {
        ADD_FAILURE() << "the steps did not finish: " << u.next << " of " << u.steps.size() << " run; "
                      << pvltest::InputPendingReport();
        pvltest::ForgetPendingInput();
        u.next = u.steps.size();
        if (u.dialog) EndDialog(u.dialog, -1);
        return;
    }
    if (!u.dialog || u.inStep || pvltest::InputPending() != 0 || u.next == u.steps.size()) return;
    u.inStep = true;
    u.steps[u.next++]();
    u.inStep = false;
}

// The current tab's page shows, and over the control's page area: the page the tab names, visible,
// placed on the page area and the window found at its centre.
void ExpectPageOf(int iTab) {
    static const char *const kPageTexts[2] = {"General page", "Details page"};
    SCOPED_TRACE(testing::Message() << "tab " << iTab);
    EXPECT_EQ(PvlTabs_GetCurrentTab(Tabs()), iTab);
    const HWND page = ActivePage();
    ASSERT_NE(page, nullptr);
    g_user->pagesSeen.push_back(page);
    EXPECT_TRUE(IsWindowVisible(page));
    EXPECT_EQ(pvltest::WindowText(GetDlgItem(page, IDC_PAGE_LABEL)), kPageTexts[iTab]);

    PVLTABS_CONTROL ctl = {};
    PvlTabs_GetControlInfo(Tabs(), &ctl);
    RECT area = ctl.ClientRect, placed;
    MapWindowPoints(Tabs(), nullptr, reinterpret_cast<POINT *>(&area), 2);
    GetWindowRect(page, &placed);
    EXPECT_TRUE(EqualRect(&area, &placed)) << "page area " << area.left << "," << area.top << "-" << area.right << ","
                                           << area.bottom << ", page " << placed.left << "," << placed.top << "-"
                                           << placed.right << "," << placed.bottom;
    const POINT centre = {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    const HWND shown = WindowFromPoint(centre);
    EXPECT_TRUE(shown == page || IsChild(page, shown)) << "the window at the page area's centre is "
                                                       << pvltest::ClassName(shown);
}

// A left click on the tab, the press and the release carrying its point.
void ClickTab(int iTab) {
    PVLTABS_TAB tab = {};
    ASSERT_TRUE(PvlTabs_GetTabInfo(Tabs(), iTab, &tab));
    POINT pt = {tab.x + tab.cx / 2, tab.y + tab.cy / 2};
    ClientToScreen(Tabs(), &pt);
    ASSERT_EQ(WindowFromPoint(pt), Tabs()) << "another window lies over the tab";
    pvltest::SendInputs(pvltest::LeftClickAt(pt));
}

class Usage : public ::testing::Test {
protected:
    void SetUp() override {
        hInst = tabstest::Instance();
        ASSERT_TRUE(PvlTabs_RegisterClasses(hInst, nullptr, FALSE));
        ASSERT_TRUE(PvlTabs_RegisterApp(hInst));
    }
    void TearDown() override {
        PvlTabs_UnregisterApp(hInst);
        g_user = nullptr;
    }
};

TEST_F(Usage, DialogWrittenAsTheHeaderTellsShowsEachPageByMouseAndCtrlTabAndTabsRoundThePage) {
    User u;
    g_user = &u;
    u.steps = {
        [] { ExpectPageOf(0); },
        [] { ClickTab(1); },
        [] {
            ExpectPageOf(1);
            EXPECT_EQ(GetFocus(), Tabs());
        },
        [] { ClickTab(0); },
        [] { ExpectPageOf(0); },
        [] { pvltest::TypeKeys({VK_CONTROL, VK_TAB}); },
        [] { ExpectPageOf(1); },
        [] { pvltest::TypeKeys({VK_CONTROL, VK_TAB}); },   // past the last tab, round to the first
        [] { ExpectPageOf(0); },
        [] { pvltest::TypeKeys({VK_CONTROL, VK_SHIFT, VK_TAB}); },
        [] { ExpectPageOf(1); },
    };
    // Tab from the tabs, where Ctrl+Tab leaves the focus, through the page and round.
    struct FocusStep {
        const char *where;
        std::function<HWND()> focus;
    };
    const std::vector<FocusStep> kTabbing = {
        {"the page's edit", [] { return PageItem(IDC_PAGE_EDIT); }},
        {"the page's last control", [] { return PageItem(IDC_PAGE_CHECK); }},
        {"OK, after the page", [] { return GetDlgItem(g_user->dialog, IDOK); }},
        {"Cancel", [] { return GetDlgItem(g_user->dialog, IDCANCEL); }},
        {"the tabs", [] { return Tabs(); }},
    };
    u.steps.push_back([] { EXPECT_EQ(GetFocus(), Tabs()); });
    for (const FocusStep &step : kTabbing) {
        u.steps.push_back([] { pvltest::TypeKeys({VK_TAB}); });
        u.steps.push_back([&step] { EXPECT_EQ(GetFocus(), step.focus()) << "Tab should reach " << step.where; });
    }
    u.steps.push_back([] { PostMessageA(g_user->dialog, WM_COMMAND, IDOK, 0); });

    u.started = GetTickCount();
    const UINT_PTR timer = SetTimer(nullptr, 0, kStepMs, Tick);
    ASSERT_NE(timer, 0u);
    const INT_PTR result = DialogBox(hInst, MAKEINTRESOURCE(IDD_MAIN), NULL, MainProc);
    KillTimer(nullptr, timer);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(u.next, u.steps.size());
    // The pages went with the dialog.
    for (HWND page : u.pagesSeen) EXPECT_FALSE(IsWindow(page));
}

}  // namespace
