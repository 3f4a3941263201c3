// Selection, switching and input: the set-current-tab protocol with its notifications and the
// veto, hit testing, clicks, keys, mnemonics and the focus.
#include "tests/tabs/tabs_fixture.h"

#include <string>
#include <vector>

namespace {

using tabstest::Instance;

const char *const kLabels[] = {"&Alpha", "&Beta", "&Gamma", "&Delta"};

// Holds keys down in the thread's keyboard state for the life of the object.
class HeldKeys {
public:
    explicit HeldKeys(std::initializer_list<int> keys) {
        GetKeyboardState(saved_);
        BYTE state[256];
        memcpy(state, saved_, sizeof state);
        for (int vk : keys) state[vk] |= 0x80;
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(saved_); }

private:
    BYTE saved_[256];
};

class InputTest : public tabstest::TabsTest {
protected:
    void SetUp() override {
        tabstest::TabsTest::SetUp();
        ShowWindow(parent->hwnd(), SW_SHOW);
        for (const char *label : kLabels) (void)PvlTabs_AddTab(tabs, label);
        parent->onCommand = [this](const pvltest::Notification &note) {
            if (note.hwndCtl != tabs || note.code != PVLTABSN_SWITCHING) return;
            currentWhileSwitching.push_back(PvlTabs_GetCurrentTab(tabs));
            nextWhileSwitching.push_back(PvlTabs_GetNextTab(tabs));
            if (veto) SendMessageA(tabs, WM_CANCELMODE, 0, 0);
        };
    }
    PVLTABS_TAB Tab(int iTab) const {
        PVLTABS_TAB tab = {};
        (void)PvlTabs_GetTabInfo(tabs, iTab, &tab);
        return tab;
    }
    void Disable(int iTab) {
        PVLTABS_TAB tab = Tab(iTab);
        tab.fEnabled = FALSE;
        (void)PvlTabs_SetTabInfo(tabs, iTab, &tab);
    }
    POINT Centre(int iTab) const {
        const PVLTABS_TAB tab = Tab(iTab);
        return {tab.x + tab.cx / 2, tab.y + tab.cy / 2};
    }
    // A point in the row of tabs beyond the last tab.
    POINT BesideTabs() const {
        const PVLTABS_TAB last = Tab(PvlTabs_GetTabCount(tabs) - 1);
        return {last.x + last.cx + 20, last.y + last.cy / 2};
    }
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { return SendMessageA(tabs, msg, wParam, lParam); }
    LRESULT Click(UINT msg, POINT pt) { return Send(msg, 0, MAKELPARAM(pt.x, pt.y)); }
    std::vector<WORD> Codes() const {
        std::vector<WORD> codes;
        for (const auto &note : parent->notes)
            if (note.hwndCtl == tabs && note.code != PVLTABSN_MOUSEMOVE) codes.push_back(note.code);
        return codes;
    }

    bool veto = false;
    std::vector<int> currentWhileSwitching, nextWhileSwitching;
};

const std::vector<WORD> kSwitchCodes = {PVLTABSN_SWITCHING, PVLTABSN_SWITCHED};

TEST_F(InputTest, SwitchNamesTheTargetWhileSwitchingAndKeepsItAfterwards) {
    parent->clear();
    EXPECT_EQ(PvlTabs_SetCurrentTab(tabs, 2), 2);
    EXPECT_EQ(Codes(), kSwitchCodes);
    ASSERT_EQ(nextWhileSwitching.size(), 1u);
    EXPECT_EQ(nextWhileSwitching[0], 2);
    EXPECT_EQ(currentWhileSwitching[0], 0);   // the page API still sees the tab being left
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 2);
    EXPECT_EQ(PvlTabs_GetNextTab(tabs), 2);
}

TEST_F(InputTest, RefusedSelectionsChangeNothingAndNotifyNobody) {
    Disable(3);
    struct Case {
        INT_PTR index;
        int result;
    } cases[] = {{-1, -1}, {4, -1}, {1000, -1}, {3, -1},
#ifdef _WIN64
                 {static_cast<INT_PTR>(0x100000001LL), -1},   // tab 1 only in its low half
#endif
                 {0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        parent->clear();
        EXPECT_EQ(PvlTabs_WindowProc(tabs, PVLTABSM_SETCURRENTTAB, static_cast<WPARAM>(c.index), 0), c.result);
        EXPECT_TRUE(Codes().empty());
        EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 0);
    }
}

TEST_F(InputTest, CancelModeDuringSwitchingVetoesTheSwitch) {
    veto = true;
    parent->clear();
    EXPECT_EQ(PvlTabs_SetCurrentTab(tabs, 1), -1);
    EXPECT_EQ(Codes(), std::vector<WORD>{PVLTABSN_SWITCHING});
    EXPECT_EQ(PvlTabs_GetNextTab(tabs), -1);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 0);
    EXPECT_EQ(ctl()->iCurrentTab, 0);
}

TEST(InputNoParent, ControlWithoutParentSwitchesWithoutNotifications) {
    tabstest::RegisterLibrary();
    const HWND tabs = CreateWindowExA(0, PVLTABS_CLASS_GLOBAL, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, Instance(), nullptr);
    ASSERT_NE(tabs, nullptr);
    (void)PvlTabs_AddTab(tabs, "One");
    (void)PvlTabs_AddTab(tabs, "Two");
    EXPECT_EQ(PvlTabs_SetCurrentTab(tabs, 1), 1);
    EXPECT_EQ(PvlTabs_GetNextTab(tabs), 1);
    DestroyWindow(tabs);
}

// The parent may delete tabs or destroy the control while it handles a notification.
TEST_F(InputTest, ParentThatDeletesTabsOrTheControlDuringANotificationIsSurvived) {
    struct Case {
        const char *name;
        WORD code;          // notification during which the parent acts
        bool destroy;       // destroy the control, else delete all tabs
        int result;
    } cases[] = {
        {"delete while switching", PVLTABSN_SWITCHING, false, -1},
        {"destroy while switching", PVLTABSN_SWITCHING, true, -1},
        {"delete when switched", PVLTABSN_SWITCHED, false, -1},
        {"destroy when switched", PVLTABSN_SWITCHED, true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!IsWindow(tabs)) tabs = tabstest::CreateTabs(parent->hwnd());
        PvlTabs_DeleteAllTabs(tabs);
        for (const char *label : kLabels) (void)PvlTabs_AddTab(tabs, label);
        parent->onCommand = [&](const pvltest::Notification &note) {
            if (note.hwndCtl != tabs || note.code != c.code) return;
            if (c.destroy)
                DestroyWindow(tabs);
            else
                PvlTabs_DeleteAllTabs(tabs);
        };
        EXPECT_EQ(PvlTabs_SetCurrentTab(tabs, 2), c.result);
        EXPECT_EQ(IsWindow(tabs) != FALSE, !c.destroy);
        if (!c.destroy) {
            EXPECT_EQ(PvlTabs_GetTabCount(tabs), 0);
        }
    }
}

TEST_F(InputTest, HitTestFindsEnabledAndDisabledTabs) {
    Disable(2);
    int iTab = 99;
    EXPECT_EQ(PvlTabs_HitTest(ctl(), Centre(1).x, Centre(1).y, &iTab), 1);
    EXPECT_EQ(iTab, 1);
    EXPECT_EQ(PvlTabs_HitTest(ctl(), Centre(2).x, Centre(2).y, &iTab), -1);
    EXPECT_EQ(iTab, 2);
    EXPECT_EQ(PvlTabs_HitTest(ctl(), BesideTabs().x, BesideTabs().y, &iTab), 0);
    RECT rc;
    GetClientRect(tabs, &rc);
    EXPECT_EQ(PvlTabs_HitTest(ctl(), rc.right / 2, rc.bottom - 10, &iTab), 0);   // on the page area
}

TEST_F(InputTest, NcHitTestIsTransparentBesideTheTabs) {
    Disable(3);
    // A window under the control, as a page lies under it.
    const HWND under = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 10, 10, 300, 200, parent->hwnd(), nullptr, Instance(), nullptr);
    SetWindowPos(under, tabs, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    UpdateWindow(parent->hwnd());

    struct Case {
        POINT pt;
        LRESULT hit;
        HWND window;
    } cases[] = {
        {Centre(1), HTCLIENT, tabs},
        {Centre(3), HTCLIENT, tabs},   // a disabled tab still takes the click (and beeps)
        {BesideTabs(), HTTRANSPARENT, under},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pt.x);
        POINT screen = c.pt;
        ClientToScreen(tabs, &screen);
        EXPECT_EQ(Send(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), c.hit);
        EXPECT_EQ(WindowFromPoint(screen), c.window);
    }
    DestroyWindow(under);
}

TEST_F(InputTest, MouseButtonsSelectTabsOrNotifyTheParent) {
    Disable(3);
    struct Case {
        UINT msg;
        bool onTab;
        int tab;                 // clicked tab when onTab
        std::vector<WORD> codes;
        int current;
    } cases[] = {
        {WM_LBUTTONDOWN, true, 2, kSwitchCodes, 2},
        {WM_LBUTTONDBLCLK, true, 1, kSwitchCodes, 1},
        {WM_LBUTTONDOWN, true, 3, {}, 1},   // disabled: beeps only
        {WM_LBUTTONDOWN, false, 0, {PVLTABSN_LBUTTONDOWN}, 1},
        {WM_LBUTTONDBLCLK, false, 0, {PVLTABSN_LBUTTONDBLCLK}, 1},
        {WM_RBUTTONDOWN, true, 2, {PVLTABSN_RBUTTONDOWN}, 1},
        {WM_RBUTTONDBLCLK, true, 2, {PVLTABSN_RBUTTONDBLCLK}, 1},
        {WM_MBUTTONDOWN, true, 2, {PVLTABSN_MBUTTONDOWN}, 1},
        {WM_MBUTTONDBLCLK, false, 0, {PVLTABSN_MBUTTONDBLCLK}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "msg " << c.msg << " tab " << c.tab);
        parent->clear();
        Click(c.msg, c.onTab ? Centre(c.tab) : BesideTabs());
        EXPECT_EQ(Codes(), c.codes);
        EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), c.current);
    }
    parent->clear();
    Click(WM_MOUSEMOVE, Centre(0));
    EXPECT_EQ(parent->count(PVLTABSN_MOUSEMOVE), 1);
}

TEST_F(InputTest, MouseActivationTakesTheFocusOnlyOverAnEnabledTab) {
    Disable(3);
    const HWND other = CreateWindowExA(0, "BUTTON", "Other", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 230, 80, 24,
                                       parent->hwnd(), nullptr, Instance(), nullptr);
    struct Case {
        POINT pt;
        bool takesFocus;
    } cases[] = {{Centre(1), true}, {Centre(3), false}, {BesideTabs(), false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pt.x);
        SetFocus(other);
        // The message position is where the cursor was when the last message was queued. On a
        // Wine desktop of its own the cursor reaches its place through the X server, a moment
        // after SetCursorPos: place it again until a queued message carries the new position.
        POINT screen = c.pt;
        ClientToScreen(tabs, &screen);
        const DWORD wanted = static_cast<DWORD>(MAKELONG(screen.x, screen.y));
        for (int tries = 0; tries < 100; tries++) {
            SetCursorPos(screen.x, screen.y);
            PostMessageA(parent->hwnd(), WM_NULL, 0, 0);
            MSG msg;
            ASSERT_TRUE(PeekMessageA(&msg, parent->hwnd(), WM_NULL, WM_NULL, PM_REMOVE));
            if (GetMessagePos() == wanted) break;
            Sleep(20);
        }
        ASSERT_EQ(GetMessagePos(), wanted);
        EXPECT_EQ(Send(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(parent->hwnd()), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
                  MA_ACTIVATE);
        EXPECT_EQ(GetFocus(), c.takesFocus ? tabs : other);
    }
    DestroyWindow(other);
}

TEST_F(InputTest, FillerPositionsAreHitButNeverSelected) {
    (void)PvlTabs_DeleteTab(tabs, 3);
    PVLTABS_CONTROL info = tabstest::ControlInfo(tabs);
    info.nRows = 2;
    info.fFixed = TRUE;   // rows of equal tabs, completed with a filler position
    info.nRowTabs = 2;
    info.fFillComplete = TRUE;
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &info));
    ASSERT_EQ(ctl()->nFillerTabs, 1);
    const PVLTABS_TAB &filler = ctl()->Tabs[3];
    const POINT pt = {filler.x + filler.cx / 2, filler.y + filler.cy / 2};
    int iTab = -1;
    EXPECT_EQ(PvlTabs_HitTest(ctl(), pt.x, pt.y, &iTab), -1);
    EXPECT_EQ(iTab, 3);
    parent->clear();
    Click(WM_LBUTTONDOWN, pt);
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 0);
}

struct KeyCase {
    int start;
    UINT vk;
    bool ctrl;
    int expected;
};

TEST_F(InputTest, KeysMoveAlongOneRowAndWrapAround) {
    const KeyCase cases[] = {
        {0, VK_LEFT, false, 3}, {3, VK_RIGHT, false, 0}, {1, VK_LEFT, false, 0}, {1, VK_RIGHT, false, 2},
        {2, VK_SUBTRACT, false, 1}, {2, VK_ADD, false, 3}, {2, VK_HOME, false, 0}, {1, VK_END, false, 3},
        // One row: the row keys do nothing; nor does any other key.
        {2, VK_UP, false, 2}, {2, VK_DOWN, false, 2}, {2, VK_PRIOR, false, 2}, {2, VK_NEXT, false, 2},
        {2, VK_SPACE, false, 2},
        // Ctrl on a control that cannot scroll: the arrows switch as without it.
        {0, VK_LEFT, true, 3}, {3, VK_RIGHT, true, 0},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " key " << c.vk << " ctrl " << c.ctrl);
        ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, c.start), c.start);
        HeldKeys held(c.ctrl ? std::initializer_list<int>{VK_CONTROL} : std::initializer_list<int>{});
        Send(WM_KEYDOWN, c.vk, 1);
        EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), c.expected);
    }
}

TEST_F(InputTest, DisabledTargetOfAKeyStopsTheKey) {
    Disable(1);
    Send(WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 0);
}

TEST_F(InputTest, CtrlArrowsScrollAScrollableRowWithoutSwitching) {
    PvlTabs_DeleteAllTabs(tabs);
    for (int i = 0; i < 16; i++) (void)PvlTabs_AddTab(tabs, "A rather long label");
    PVLTABS_CONTROL info = tabstest::ControlInfo(tabs);
    info.fScrollable = TRUE;
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &info));
    ASSERT_TRUE(tabstest::ControlInfo(tabs).fRightButton);
    parent->clear();
    {
        HeldKeys ctrl({VK_CONTROL});
        Send(WM_KEYDOWN, VK_RIGHT, 1);
        EXPECT_EQ(tabstest::ControlInfo(tabs).visibleLeftTab, 1);
        Send(WM_KEYDOWN, VK_LEFT, 1);
        EXPECT_EQ(tabstest::ControlInfo(tabs).visibleLeftTab, 0);
        // Nothing left to scroll towards the first tab: still no switch.
        Send(WM_KEYDOWN, VK_LEFT, 1);
        EXPECT_EQ(tabstest::ControlInfo(tabs).visibleLeftTab, 0);
    }
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 0);
    EXPECT_EQ(parent->count(PVLTABSN_SWITCHING), 0);
    Send(WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 1);
}

TEST_F(InputTest, RowKeysMoveToTheNearestTabOfTheNextOrPreviousRow) {
    PvlTabs_DeleteAllTabs(tabs);
    for (int i = 0; i < 6; i++) (void)PvlTabs_AddTab(tabs, "Tab");
    PVLTABS_CONTROL info = tabstest::ControlInfo(tabs);
    info.nRows = 3;
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &info));
    // Three rows of two equal tabs, each row further back shifted along by the row offset: with
    // tab 0 or 1 current the front row is {0, 1}, the next one {2, 3}, the last {4, 5}.
    ASSERT_EQ(ctl()->nTabsInRow[0], 2);
    ASSERT_EQ(ctl()->nTabsInRow[1], 2);
    const KeyCase cases[] = {
        {1, VK_UP, false, 3}, {1, VK_PRIOR, false, 3}, {0, VK_UP, false, 2},
        {1, VK_DOWN, false, 4}, {1, VK_NEXT, false, 4}, {0, VK_DOWN, false, 4},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " key " << c.vk);
        ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, c.start), c.start);
        ASSERT_EQ(ctl()->iFirstRowTab, 0);
        Send(WM_KEYDOWN, c.vk, 1);
        EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), c.expected);
        // The new tab's row is now the front row.
        EXPECT_EQ(ctl()->iFirstRowTab, c.expected & ~1);
    }
}

TEST_F(InputTest, MnemonicsSelectTheirTabAndOtherCharactersDoNot) {
    Disable(3);
    struct Case {
        UINT msg;
        char ch;
        int expected;
        int beeps;
    } cases[] = {
        {WM_CHAR, 'b', 1, 0}, {WM_CHAR, 'G', 2, 0}, {WM_SYSCHAR, 'a', 0, 0}, {WM_SYSCHAR, 'B', 1, 0},
        {WM_CHAR, 'z', 1, 1},   // no mnemonic
        {WM_CHAR, 'd', 1, 1},   // the disabled tab's mnemonic
        {WM_CHAR, '+', 1, 1},   // no mnemonic, and no keypad + before it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ch);
        const long beeps = pvltest::OwnBeeps();
        EXPECT_EQ(Send(c.msg, static_cast<BYTE>(c.ch), 1), 0);
        EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), c.expected);
        EXPECT_EQ(pvltest::OwnBeeps() - beeps, c.beeps);
    }
}

// Keys as the user presses them, taken by a loop that hands every message to the dialog manager,
// which translates a key (its character follows in WM_CHAR) and asks the control with
// WM_GETDLGCODE whether it wants that character. The keypad's + and - switch the tab, and the
// '+' or '-' that follows is taken without a beep, unless a label claims it as its mnemonic, which
// then selects its tab; a character that no label claims beeps once, the main keyboard's '-' too.
TEST_F(InputTest, KeypadPlusAndMinusSwitchTheTabWithoutABeep) {
    const HWND top = parent->hwnd();
    std::string chars;   // the characters that reached the control, as the loop took them
    const auto pump = [&] {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_CHAR && msg.hwnd == tabs) chars += static_cast<char>(msg.wParam);
            if (!IsDialogMessageA(top, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    };
    // Keyboard input goes to the foreground window's focus.
    SetForegroundWindow(top);
    SetFocus(tabs);
    for (const DWORD start = GetTickCount(); GetForegroundWindow() != top && GetTickCount() - start < 10000;) {
        pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        SetForegroundWindow(top);
    }
    ASSERT_EQ(GetForegroundWindow(), top);
    ASSERT_EQ(GetFocus(), tabs);

    struct Case {
        const char *name;
        const char *label3;   // the label of tab 3
        WORD vk;
        int start;
        const char *chars;   // what the key typed
        int expected;
        long beeps;
    } cases[] = {
        {"keypad +", "&Delta", VK_ADD, 1, "+", 2, 0},
        {"keypad -", "&Delta", VK_SUBTRACT, 1, "-", 0, 0},
        {"keypad + past the last tab", "&Delta", VK_ADD, 3, "+", 0, 0},
        {"keypad - before the first tab", "&Delta", VK_SUBTRACT, 0, "-", 3, 0},
        {"a letter that no label claims", "&Delta", 'Z', 1, "z", 1, 1},
        {"the main keyboard's -", "&Delta", VK_OEM_MINUS, 1, "-", 1, 1},
        // The key moves on to tab 1, and its '+' then selects the tab that claims it.
        {"keypad + that a label claims", "&+Delta", VK_ADD, 0, "+", 3, 0},
        {"a mnemonic", "&+Delta", 'G', 0, "g", 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PvlTabs_SetTabLabel(tabs, 3, c.label3));
        ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, c.start), c.start);
        pump();
        chars.clear();
        const long beeps = pvltest::OwnBeeps();
        pvltest::TypeKeys({c.vk});
        ASSERT_TRUE(pvltest::WaitForInput(pump));
        EXPECT_EQ(chars, c.chars);
        EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), c.expected);
        EXPECT_EQ(pvltest::OwnBeeps() - beeps, c.beeps);
        EXPECT_EQ(GetFocus(), tabs);
    }
}

// An Alt+letter that no label claims is the window's menu's, as the default procedure gives it:
// the menu opens the popup of that letter, and without a menu bar the system menu is asked (and
// beeps), so the control must not beep as well. A letter that a label claims still selects its
// tab and reaches no menu.
TEST_F(InputTest, AnAltLetterThatNoLabelClaimsReachesTheMenu) {
    HMENU bar = CreateMenu(), file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 100, "&New");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    ASSERT_TRUE(SetMenu(parent->hwnd(), bar));
    pvltest::MenuWatch watch(parent->hwnd());
    const LPARAM alt = 0x20000001;   // one character, typed with Alt held
    const long beeps = pvltest::OwnBeeps();

    EXPECT_EQ(Send(WM_SYSCHAR, 'f', alt), 0);
    EXPECT_EQ(watch.popups, std::vector<HMENU>{file});
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 0);

    EXPECT_EQ(Send(WM_SYSCHAR, 'g', alt), 0);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 2);
    EXPECT_EQ(watch.popups.size(), 1u);
    EXPECT_TRUE(watch.menuChars.empty());

    SetMenu(parent->hwnd(), nullptr);
    EXPECT_EQ(Send(WM_SYSCHAR, 'q', alt), 0);
    EXPECT_EQ(watch.menuChars, std::vector<WORD>{'q'});
    EXPECT_EQ(watch.popups.size(), 1u);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 2);
    EXPECT_EQ(pvltest::OwnBeeps(), beeps);
    DestroyMenu(bar);
}

TEST_F(InputTest, DialogCodeWantsArrowsAndTheCharactersItUses) {
    struct Case {
        UINT msg;
        WPARAM ch;
        LRESULT code;
    } cases[] = {
        {WM_CHAR, 'b', DLGC_WANTARROWS | DLGC_WANTMESSAGE}, {WM_CHAR, '+', DLGC_WANTARROWS | DLGC_WANTMESSAGE},
        {WM_CHAR, '-', DLGC_WANTARROWS | DLGC_WANTMESSAGE}, {WM_CHAR, 'z', DLGC_WANTARROWS},
        {WM_SYSCHAR, 'D', DLGC_WANTARROWS | DLGC_WANTMESSAGE}, {WM_SYSCHAR, '+', DLGC_WANTARROWS},
        {WM_KEYDOWN, VK_TAB, DLGC_WANTARROWS},
    };
    EXPECT_EQ(Send(WM_GETDLGCODE), DLGC_WANTARROWS);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.msg << " " << c.ch);
        MSG msg = {tabs, c.msg, c.ch, 1, 0, {0, 0}};
        EXPECT_EQ(Send(WM_GETDLGCODE, c.ch, reinterpret_cast<LPARAM>(&msg)), c.code);
    }
}

TEST_F(InputTest, FocusIsShownOnTheTabsAndReported) {
    const HWND other = CreateWindowExA(0, "BUTTON", "Other", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 230, 80, 24,
                                       parent->hwnd(), nullptr, Instance(), nullptr);
    SetFocus(other);
    parent->clear();
    SetFocus(tabs);
    EXPECT_EQ(GetFocus(), tabs);
    SetFocus(other);
    EXPECT_EQ(Codes(), (std::vector<WORD>{PVLTABSN_SETFOCUS, PVLTABSN_KILLFOCUS}));
    DestroyWindow(other);
}

// A control that shows no tabs (one of the Wizard style, or a hidden one) hands the focus on.
class FocusHandOnTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        before = CreateChild("BUTTON", WS_TABSTOP, parent->hwnd());
        SetWindowPos(before, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        page = CreateChild("STATIC", 0, parent->hwnd());
        first = CreateChild("EDIT", WS_TABSTOP | WS_BORDER, page);
        PvlTabs_SetPageActive(page, tabs, nullptr);
        ASSERT_EQ(GetWindow(tabs, GW_HWNDNEXT), page);
    }
    void TearDown() override {
        PvlTabs_SetNewShellForTesting(savedShell);
        InputTest::TearDown();
    }
    HWND CreateChild(const char *cls, DWORD style, HWND hwndParent) {
        return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, 20, 240, 80, 24, hwndParent, nullptr, Instance(), nullptr);
    }
    HWND before = nullptr, page = nullptr, first = nullptr;
    BOOL savedShell = PvlTabs_fNewShell;
};

TEST_F(FocusHandOnTest, FocusGoesToThePageAndBackwardsOutOfIt) {
    ASSERT_TRUE(PvlTabs_StyleInfo[PVLTABSSTYLE_WIZARD].fAvailable);
    struct Case {
        const char *name;
        bool hidden;           // a hidden Standard control, else a Wizard-style one
        BOOL fNewShell;
        bool toFirstTabStop;   // else to the page itself
    } cases[] = {
        {"Wizard, new shell", false, TRUE, true},
        {"Wizard, old system", false, FALSE, false},
        {"hidden, new shell", true, TRUE, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PvlTabs_SetNewShellForTesting(c.fNewShell);
        PVLTABS_CONTROL info = tabstest::ControlInfo(tabs);
        info.style = c.hidden ? PVLTABSSTYLE_STANDARD : PVLTABSSTYLE_WIZARD;
        ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &info));
        ASSERT_EQ(ctl()->fNoTabs, !c.hidden);
        ShowWindow(tabs, c.hidden ? SW_HIDE : SW_SHOWNA);
        SetFocus(before);
        parent->clear();
        SetFocus(tabs);
        EXPECT_EQ(GetFocus(), c.toFirstTabStop ? first : page);
        EXPECT_EQ(parent->count(PVLTABSN_SETFOCUS), 0);

        // Backwards out of the page: on to the tab stop before the control.
        SetFocus(first);
        SetFocus(tabs);
        EXPECT_EQ(GetFocus(), before);
    }
}

}  // namespace
