// Keyboard navigation of tabbed dialogs and windows: real modal dialogs from templates whose
// pages are child dialogs, driven with keys posted into the dialog's own loop, through the
// message-filter hook and through the two handle functions; a registered main window with its
// own loop; the default push button that follows the focus.
#include "tests/tabs/tabs_fixture.h"
#include "tests/tabs/tabs_test_rc.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using tabstest::Instance;

const int kPages = 3;
const char *const kTabLabels[kPages] = {"&Alpha", "&Beta", "&Gamma"};
const UINT_PTR kStepTimer = 1;
const UINT_PTR kGiveUpTimer = 2;
const UINT kStepMs = 15;
const UINT kGiveUpMs = pvltest::kInputBoundMs;   // only a failing dialog takes that long

struct Command {
    HWND hwnd;   // the window that received it
    int id;
    int code;
};

class TabbedHost;
TabbedHost *g_host = nullptr;

// Sets the modifier keys of the thread's keyboard state, as held by a user while the next keys
// are processed.
void HoldModifiers(const std::vector<int> &held) {
    BYTE state[256];
    GetKeyboardState(state);
    for (int vk : {VK_SHIFT, VK_LSHIFT, VK_CONTROL, VK_LCONTROL, VK_MENU, VK_LMENU}) state[vk] = 0;
    for (int vk : held) {
        state[vk] |= 0x80;
        state[vk == VK_SHIFT ? VK_LSHIFT : vk == VK_CONTROL ? VK_LCONTROL : VK_LMENU] |= 0x80;
    }
    SetKeyboardState(state);
}

// Posts a key press to the window with the focus, as the system queues a user's key; Alt makes
// it a system key, which the loop's TranslateMessage turns into WM_SYSCHAR. What looks at the
// outcome waits until the key is through (pvltest::InputPending).
void PressKey(UINT vk, const std::vector<int> &held = {}) {
    HoldModifiers(held);
    bool alt = false;
    for (int m : held) alt |= m == VK_MENU;
    pvltest::PostKey(GetFocus(), vk, alt);
}

int CountDefaultButtons(HWND hwnd) {
    int n = 0;
    EnumChildWindows(
        hwnd,
        [](HWND w, LPARAM lp) -> BOOL {
            if (pvltest::ClassName(w) == "Button" && (GetWindowLongA(w, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                ++*reinterpret_cast<int *>(lp);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&n));
    return n;
}

// The thread's own top-level windows (not the input method's, which the system keeps).
int CountThreadWindows() {
    int n = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM lp) -> BOOL {
            if (lstrcmpiA(pvltest::ClassName(w).c_str(), "IME") != 0) ++*reinterpret_cast<int *>(lp);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&n));
    return n;
}

// What the dialogs and windows below share: the tab control with three tabs whose pages are
// the child dialogs IDD_NAV_PAGE_A to _C (kept when left), the switching protocol, and a record
// of the commands that reached the host and the pages.
class TabbedHost {
public:
    int version = PVLTABS_2_1;
    bool refuseLeave = false;                  // the pages refuse to be left
    std::function<void(HWND page, int id)> onPageCommand;
    HWND host = nullptr;
    HWND tabs = nullptr;
    HWND pages[kPages] = {};
    std::vector<Command> commands;
    int closeRequests = 0;
    int closesAllowed = 0;

    HWND PageItem(int iPage, int id) const { return GetDlgItem(pages[iPage], id); }
    HWND Item(int id) const { return GetDlgItem(host, id); }
    int CurrentTab() const { return PvlTabs_GetCurrentTab(tabs); }
    int Clicks(HWND hwnd, int id) const {
        int n = 0;
        for (const Command &c : commands) n += c.hwnd == hwnd && c.id == id && c.code == BN_CLICKED;
        return n;
    }

    // The window's start, as the protocol asks for it.
    void Start(HWND hwnd, bool fRegister) {
        g_host = this;
        host = hwnd;
        tabs = GetDlgItem(hwnd, IDC_TABS);
        PvlTabs_SetVersion(tabs, version);
        for (const char *label : kTabLabels) {
            const int i = PvlTabs_AddTab(tabs, label);
            PVLTABS_TAB tab = {};
            PvlTabs_GetTabInfo(tabs, i, &tab);
            tab.lpfnCallback = reinterpret_cast<DWORD_PTR>(PageCallback);
            PvlTabs_SetTabInfo(tabs, i, &tab);
        }
        PvlTabs_ActivatePage(hwnd, tabs, nullptr, TRUE);
        if (fRegister) PvlTabs_RegisterDialog(hwnd);
    }

    // WM_COMMAND of the host: the two notifications of the control, everything else recorded.
    void OnCommand(WPARAM wParam, LPARAM lParam) {
        if (reinterpret_cast<HWND>(lParam) == tabs && tabs) {
            if (HIWORD(wParam) == PVLTABSN_SWITCHING && !PvlTabs_DeactivatePage(host, tabs))
                SendMessageA(tabs, WM_CANCELMODE, 0, 0);
            if (HIWORD(wParam) == PVLTABSN_SWITCHED) PvlTabs_ActivatePage(host, tabs, nullptr, FALSE);
            return;
        }
        commands.push_back({host, LOWORD(wParam), HIWORD(wParam)});
    }

    void OnClose() {
        closeRequests++;
        closesAllowed += PvlTabs_ClosePossible(host, tabs) != FALSE;
    }

    void Stop() {
        PvlTabs_UnregisterDialog(host);
        PvlTabs_Destroy(host, tabs);
    }

    static HWND CALLBACK PageCallback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab) {
        if (fCreate) {
            if (hwndPage) return hwndPage;
            const int i = PvlTabs_GetCurrentTab(hwndTab);
            const HWND page = CreateDialogParamA(Instance(), MAKEINTRESOURCEA(IDD_NAV_PAGE_A + i), hwndOwner, PageProc,
                                                 reinterpret_cast<LPARAM>(hwndTab));
            if (g_host && i >= 0 && i < kPages) g_host->pages[i] = page;
            return page;
        }
        if (hwndOwner) return hwndPage;
        DestroyWindow(hwndPage);
        return nullptr;
    }

    static INT_PTR CALLBACK PageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        switch (msg) {
        case WM_INITDIALOG:
            PvlTabs_SetPageActive(hwnd, reinterpret_cast<HWND>(lParam), nullptr);
            return !PvlTabs_IsRegisteredDialog(GetParent(hwnd));
        case WM_QUERYENDSESSION:
            SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, !(g_host && g_host->refuseLeave));
            return TRUE;
        case WM_COMMAND:
            if (g_host) {
                g_host->commands.push_back({hwnd, LOWORD(wParam), HIWORD(wParam)});
                if (g_host->onPageCommand && HIWORD(wParam) == BN_CLICKED) g_host->onPageCommand(hwnd, LOWORD(wParam));
            }
            return TRUE;
        }
        return PvlTabs_HandleDialogMessage(hwnd, msg, wParam, lParam);
    }
};

// A modal dialog from IDD_NAV_DIALOG. The steps run one per timer tick from the dialog's own
// loop: the first once the dialog shows and is active, each next one once the keys pressed
// before it have been through the loop (and the hook). The loop shows the dialog only when it
// first finds its queue empty, and on a busy machine the first tick can come before that: a
// hidden tab control hands the focus on to its page.
class ModalDialog : public TabbedHost {
public:
    bool registerDialog = true;
    std::vector<std::function<void()>> steps;

    INT_PTR Run() {
        return DialogBoxParamA(Instance(), MAKEINTRESOURCEA(IDD_NAV_DIALOG), nullptr, DialogProc,
                               reinterpret_cast<LPARAM>(this));
    }

private:
    size_t next_ = 0;
    bool inStep_ = false;

    static bool Shown(HWND hwnd) {
        return IsWindowVisible(hwnd) && GetActiveWindow() == hwnd && GetForegroundWindow() == hwnd;
    }

    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto *self = reinterpret_cast<ModalDialog *>(GetWindowLongPtrA(hwnd, DWLP_USER));
        switch (msg) {
        case WM_INITDIALOG:
            self = reinterpret_cast<ModalDialog *>(lParam);
            SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
            self->Start(hwnd, self->registerDialog);
            SetTimer(hwnd, kStepTimer, kStepMs, nullptr);
            SetTimer(hwnd, kGiveUpTimer, kGiveUpMs, nullptr);
            return TRUE;
        case WM_TIMER:
            if (wParam == kGiveUpTimer) {
                ADD_FAILURE() << "the dialog's steps did not finish: " << self->next_ << " of " << self->steps.size()
                              << " run; active window " << GetActiveWindow() << ", the dialog " << hwnd << "; "
                              << pvltest::InputPendingReport();
                pvltest::ForgetPendingInput();
                EndDialog(hwnd, -1);
            } else if (!self->inStep_ && pvltest::InputPending() == 0 &&
                       (self->next_ > 0 || self->Shown(hwnd))) {
                if (self->next_ == self->steps.size()) {
                    HoldModifiers({});
                    EndDialog(hwnd, 1);
                } else {
                    self->inStep_ = true;
                    self->steps[self->next_++]();
                    self->inStep_ = false;
                }
            }
            return TRUE;
        case WM_COMMAND:
            if (self) self->OnCommand(wParam, lParam);
            return TRUE;
        case WM_CLOSE:
            if (self) self->OnClose();
            return TRUE;
        case WM_DESTROY:
            if (self) self->Stop();
            break;
        }
        return PvlTabs_HandleDialogMessage(hwnd, msg, wParam, lParam);
    }
};

// Registers the application (the hook) for the test, with the new-shell flag forced as asked.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        tabstest::RegisterLibrary();
        threadWindows = CountThreadWindows();
        ASSERT_TRUE(PvlTabs_RegisterApp(Instance()));
        ASSERT_NE(PvlTabs_hHook, nullptr);
        savedShell = PvlTabs_fNewShell;
    }
    void TearDown() override {
        HoldModifiers({});
        PvlTabs_SetNewShellForTesting(savedShell);
        PvlTabs_UnregisterApp(Instance());
        g_host = nullptr;
        // Nothing stays behind: no hook, no page, no window.
        EXPECT_EQ(PvlTabs_hHook, nullptr);
        EXPECT_EQ(PvlTabs_pMsgInProgress, nullptr);
        EXPECT_EQ(CountThreadWindows(), threadWindows);
    }
    BOOL savedShell = TRUE;
    int threadWindows = 0;
};

// One key and where the focus must be afterwards.
struct FocusStep {
    UINT vk;
    std::vector<int> held;
    std::function<HWND(const TabbedHost &)> focus;
};

void AddFocusSteps(ModalDialog &d, const std::vector<FocusStep> &table) {
    for (size_t i = 0; i < table.size(); i++) {
        d.steps.push_back([&d, &table, i] { PressKey(table[i].vk, table[i].held); });
        d.steps.push_back([&d, &table, i] {
            SCOPED_TRACE(testing::Message() << "key " << i << " (vk " << table[i].vk << ")");
            EXPECT_EQ(GetFocus(), table[i].focus(d));
            EXPECT_EQ(CountDefaultButtons(d.host), 1);
        });
    }
}

HWND TabsOf(const TabbedHost &d) { return d.tabs; }
std::function<HWND(const TabbedHost &)> PageItemOf(int iPage, int id) {
    return [iPage, id](const TabbedHost &d) { return d.PageItem(iPage, id); };
}
std::function<HWND(const TabbedHost &)> ItemOf(int id) {
    return [id](const TabbedHost &d) { return d.Item(id); };
}

const std::vector<FocusStep> kTabbing = {
    {VK_TAB, {}, PageItemOf(0, IDC_PAGE_EDIT)},        // from the tabs into the page
    {VK_TAB, {}, PageItemOf(0, IDC_PAGE_BUTTON)},
    {VK_TAB, {}, PageItemOf(0, IDC_PAGE_CHECK)},
    {VK_TAB, {}, ItemOf(IDC_NAV_NAME)},                // out of the page, on after it
    {VK_TAB, {}, ItemOf(IDOK)},
    {VK_TAB, {}, ItemOf(IDCANCEL)},
    {VK_TAB, {}, TabsOf},                              // the hidden button is passed over; wrap
    {VK_TAB, {VK_SHIFT}, ItemOf(IDCANCEL)},
    {VK_TAB, {VK_SHIFT}, ItemOf(IDOK)},
    {VK_TAB, {VK_SHIFT}, ItemOf(IDC_NAV_NAME)},
    {VK_TAB, {VK_SHIFT}, PageItemOf(0, IDC_PAGE_CHECK)},   // back into the page at its end
    {VK_TAB, {VK_SHIFT}, PageItemOf(0, IDC_PAGE_BUTTON)},
    {VK_TAB, {VK_SHIFT}, PageItemOf(0, IDC_PAGE_EDIT)},
    {VK_TAB, {VK_SHIFT}, TabsOf},                      // from the page's first onto the tabs
};

class DialogShellTest : public DialogTest, public ::testing::WithParamInterface<BOOL> {};

TEST_P(DialogShellTest, TabAndShiftTabMoveIntoOutOfAndThroughThePages) {
    PvlTabs_SetNewShellForTesting(GetParam());
    ModalDialog d;
    d.steps.push_back([&d] { SetFocus(d.tabs); });
    AddFocusSteps(d, kTabbing);
    EXPECT_EQ(d.Run(), 1);
}

TEST_P(DialogShellTest, ArrowKeysInAPageMoveWithinItsGroup) {
    PvlTabs_SetNewShellForTesting(GetParam());
    ModalDialog d;
    d.steps.push_back([&d] { SetFocus(d.PageItem(0, IDC_PAGE_BUTTON)); });
    d.steps.push_back([] { PressKey(VK_DOWN); });
    d.steps.push_back([&d] { EXPECT_EQ(GetFocus(), d.PageItem(0, IDC_PAGE_CHECK)); });
    EXPECT_EQ(d.Run(), 1);
}

TEST_P(DialogShellTest, EscapeInAPageCancelsTheDialog) {
    PvlTabs_SetNewShellForTesting(GetParam());
    for (int version : {PVLTABS_2_0, PVLTABS_2_1}) {
        SCOPED_TRACE(version);
        ModalDialog d;
        d.version = version;
        d.steps.push_back([&d] { SetFocus(d.PageItem(0, IDC_PAGE_EDIT)); });
        d.steps.push_back([] { PressKey(VK_ESCAPE); });
        d.steps.push_back([&d] { EXPECT_EQ(d.Clicks(d.host, IDCANCEL), 1); });
        EXPECT_EQ(d.Run(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shells, DialogShellTest, ::testing::Values(TRUE, FALSE),
                         [](const ::testing::TestParamInfo<BOOL> &info) { return info.param ? "NewShell" : "OldSystem"; });

TEST_F(DialogTest, CtrlTabSwitchesTabsAtVersion21Only) {
    struct Case {
        int version;
        std::vector<int> tabsAfter;   // after Ctrl+Tab, Ctrl+Tab, Ctrl+Tab, Ctrl+Shift+Tab
    } cases[] = {
        {PVLTABS_2_1, {1, 2, 0, 2}},
        {PVLTABS_2_0, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        ModalDialog d;
        d.version = c.version;
        d.steps.push_back([&d] { SetFocus(d.PageItem(0, IDC_PAGE_EDIT)); });
        for (size_t i = 0; i < c.tabsAfter.size(); i++) {
            const bool back = i == 3;
            d.steps.push_back([back] { PressKey(VK_TAB, back ? std::vector<int>{VK_CONTROL, VK_SHIFT} : std::vector<int>{VK_CONTROL}); });
            d.steps.push_back([&d, &c, i] {
                EXPECT_EQ(d.CurrentTab(), c.tabsAfter[i]);
                if (c.version == PVLTABS_2_1) {
                    EXPECT_EQ(GetFocus(), d.tabs);
                }
                EXPECT_EQ(CountDefaultButtons(d.host), 1);
            });
        }
        EXPECT_EQ(d.Run(), 1);
    }
}

TEST_F(DialogTest, CtrlTabPassesOverADisabledTab) {
    ModalDialog d;
    d.steps.push_back([&d] {
        PVLTABS_TAB tab = {};
        PvlTabs_GetTabInfo(d.tabs, 1, &tab);
        tab.fEnabled = FALSE;
        PvlTabs_SetTabInfo(d.tabs, 1, &tab);
        SetFocus(d.tabs);
        PressKey(VK_TAB, {VK_CONTROL});
    });
    d.steps.push_back([&d] { EXPECT_EQ(d.CurrentTab(), 2); });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(DialogTest, CtrlTabNeverSwitchesAWizardStyleControl) {
    ASSERT_TRUE(PvlTabs_StyleInfo[PVLTABSSTYLE_WIZARD].fAvailable);
    ModalDialog d;
    d.steps.push_back([&d] {
        PVLTABS_CONTROL info = tabstest::ControlInfo(d.tabs);
        info.style = PVLTABSSTYLE_WIZARD;
        ASSERT_TRUE(PvlTabs_SetControlInfo(d.tabs, &info));
        SetFocus(d.PageItem(0, IDC_PAGE_EDIT));
        PressKey(VK_TAB, {VK_CONTROL});
    });
    d.steps.push_back([&d] { EXPECT_EQ(d.CurrentTab(), 0); });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(DialogTest, AltMnemonicsReachTabsAndControlsInAndOutsideThePage) {
    ModalDialog d;
    // A tab's mnemonic switches even with the focus deep in a page.
    d.steps.push_back([&d] { SetFocus(d.PageItem(0, IDC_PAGE_EDIT)); });
    d.steps.push_back([] { PressKey('B', {VK_MENU}); });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.CurrentTab(), 1);
        EXPECT_EQ(GetFocus(), d.tabs);
        PressKey('A', {VK_MENU});
    });
    // A label's mnemonic in the page moves the focus to the tab stop after the label, from
    // outside the page and from inside it.
    d.steps.push_back([&d] {
        EXPECT_EQ(d.CurrentTab(), 0);
        SetFocus(d.Item(IDC_NAV_NAME));
        PressKey('F', {VK_MENU});
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(GetFocus(), d.PageItem(0, IDC_PAGE_EDIT));
        SetFocus(d.PageItem(0, IDC_PAGE_BUTTON));
        PressKey('F', {VK_MENU});
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(GetFocus(), d.PageItem(0, IDC_PAGE_EDIT));
        // A push button of the page, from outside: pressed, reported to the page.
        SetFocus(d.Item(IDC_NAV_NAME));
        PressKey('Y', {VK_MENU});
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.Clicks(d.pages[0], IDC_PAGE_BUTTON), 1);
        // A check box of the page, from outside: focused and clicked.
        PressKey('K', {VK_MENU});
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(GetFocus(), d.PageItem(0, IDC_PAGE_CHECK));
        EXPECT_EQ(SendMessageA(d.PageItem(0, IDC_PAGE_CHECK), BM_GETCHECK, 0, 0), BST_CHECKED);
        // The dialog's own label, from inside the page.
        PressKey('N', {VK_MENU});
    });
    d.steps.push_back([&d] { EXPECT_EQ(GetFocus(), d.Item(IDC_NAV_NAME)); });
    EXPECT_EQ(d.Run(), 1);
}

// An edit whose dialog code asks for the Alt+letters themselves (DLGC_WANTMESSAGE for
// WM_SYSCHAR only).
WNDPROC g_editProc = nullptr;
LRESULT CALLBACK AltLetterEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const LRESULT lResult = CallWindowProcA(g_editProc, hwnd, msg, wParam, lParam);
    const MSG *pmsg = reinterpret_cast<const MSG *>(lParam);
    return msg == WM_GETDLGCODE && pmsg && pmsg->message == WM_SYSCHAR ? lResult | DLGC_WANTMESSAGE : lResult;
}

// An Alt+letter as the dialog manager shows it to the hook: TRUE when the library took it.
BOOL HookTakesAltLetter(HWND hwnd, char ch) {
    MSG msg = {hwnd, WM_SYSCHAR, static_cast<WPARAM>(ch), 0x20000001, 0, {0, 0}};
    return CallMsgFilterA(&msg, MSGF_DIALOGBOX);
}

// DLGC_WANTALLKEYS is the bit of DLGC_WANTMESSAGE: a multi-line edit, which answers it to every
// question, still lets a tab's Alt+letter through; a control that asks for the Alt+letter keeps
// it. (Pressed as keys in a dialog without a menu, a letter held back would still come to the
// tabs through the menu loop's WM_MENUCHAR; a main window's menu bar has no such way back.)
TEST_F(DialogTest, AltMnemonicsPassAMultiLineEditButNotAControlThatAsksForThem) {
    ModalDialog d;
    d.steps.push_back([&d] {
        const HWND multiLine = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN,
                                               150, 7, 40, 40, d.pages[0], nullptr, Instance(), nullptr);
        ASSERT_NE(multiLine, nullptr);
        ASSERT_TRUE(SendMessageA(multiLine, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS);
        SetFocus(multiLine);
        EXPECT_TRUE(HookTakesAltLetter(multiLine, 'b'));
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.CurrentTab(), 1);
        EXPECT_EQ(GetFocus(), d.tabs);
        const HWND edit = d.PageItem(1, IDC_PAGE_EDIT);
        g_editProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AltLetterEditProc)));
        SetFocus(edit);
        EXPECT_FALSE(HookTakesAltLetter(edit, 'a'));
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.CurrentTab(), 1);
        EXPECT_EQ(GetFocus(), d.PageItem(1, IDC_PAGE_EDIT));
    });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(DialogTest, ReturnPressesTheButtonThatShowsTheDefaultLook) {
    ModalDialog d;
    d.steps.push_back([&d] { SetFocus(d.tabs); });
    d.steps.push_back([] { PressKey(VK_TAB); });   // onto the page's edit
    d.steps.push_back([] { PressKey(VK_TAB); });   // onto the page's push button
    d.steps.push_back([&d] {
        const HWND button = d.PageItem(0, IDC_PAGE_BUTTON);
        ASSERT_EQ(GetFocus(), button);
        EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_EQ(GetWindowLongA(d.Item(IDOK), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
        EXPECT_EQ(CountDefaultButtons(d.host), 1);
        PressKey(VK_RETURN);
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.Clicks(d.pages[0], IDC_PAGE_BUTTON), 1);
        EXPECT_EQ(d.Clicks(d.host, IDOK), 0);
        PressKey(VK_TAB, {VK_SHIFT});   // back onto the edit
    });
    d.steps.push_back([&d] {
        ASSERT_EQ(GetFocus(), d.PageItem(0, IDC_PAGE_EDIT));
        EXPECT_EQ(GetWindowLongA(d.Item(IDOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_EQ(CountDefaultButtons(d.host), 1);
        PressKey(VK_RETURN);
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.Clicks(d.host, IDOK), 1);
        EXPECT_EQ(d.Clicks(d.pages[0], IDC_PAGE_BUTTON), 1);
        // On to the dialog's Cancel button: Cancel shows the look and takes Return.
        SetFocus(d.Item(IDOK));
        PressKey(VK_TAB);
    });
    d.steps.push_back([&d] {
        ASSERT_EQ(GetFocus(), d.Item(IDCANCEL));
        EXPECT_EQ(GetWindowLongA(d.Item(IDCANCEL), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_EQ(CountDefaultButtons(d.host), 1);
        PressKey(VK_RETURN);
    });
    d.steps.push_back([&d] { EXPECT_EQ(d.Clicks(d.host, IDCANCEL), 1); });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(DialogTest, DefaultLookLeavesAPageButtonWhenItsTabIsLeft) {
    ModalDialog d;
    d.steps.push_back([&d] { SetFocus(d.PageItem(0, IDC_PAGE_BUTTON)); });
    d.steps.push_back([&d] {
        EXPECT_EQ(GetWindowLongA(d.PageItem(0, IDC_PAGE_BUTTON), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        PressKey(VK_TAB, {VK_CONTROL});
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.CurrentTab(), 1);
        EXPECT_EQ(GetWindowLongA(d.PageItem(0, IDC_PAGE_BUTTON), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
        EXPECT_EQ(GetWindowLongA(d.Item(IDOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_EQ(CountDefaultButtons(d.host), 1);
    });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(DialogTest, CloseInAPageAsksTheDialogWhichAsksThePage) {
    ModalDialog d;
    d.steps.push_back([&d] { PostMessageA(d.pages[0], WM_CLOSE, 0, 0); });   // through the hook
    d.steps.push_back([&d] {
        EXPECT_EQ(d.closeRequests, 1);
        EXPECT_EQ(d.closesAllowed, 1);
        d.refuseLeave = true;
        PostMessageA(d.PageItem(0, IDC_PAGE_EDIT), WM_CLOSE, 0, 0);   // a control inside the page
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.closeRequests, 2);
        EXPECT_EQ(d.closesAllowed, 1);
        EXPECT_TRUE(IsWindow(d.PageItem(0, IDC_PAGE_EDIT)));
        SendMessageA(d.pages[0], WM_CLOSE, 0, 0);   // through the page's handle function
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.closeRequests, 3);
        EXPECT_EQ(d.closesAllowed, 1);
        EXPECT_TRUE(IsWindow(d.pages[0]));
        d.refuseLeave = false;
    });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(DialogTest, PageThatRefusesToBeLeftKeepsTheKeysOnItsTab) {
    ModalDialog d;
    d.steps.push_back([&d] {
        d.refuseLeave = true;
        SetFocus(d.PageItem(0, IDC_PAGE_EDIT));
        PressKey('B', {VK_MENU});
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.CurrentTab(), 0);
        EXPECT_EQ(PvlTabs_GetNextTab(d.tabs), -1);
        PressKey(VK_TAB, {VK_CONTROL});
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.CurrentTab(), 0);
        EXPECT_TRUE(IsWindowVisible(d.pages[0]));
        d.refuseLeave = false;
    });
    EXPECT_EQ(d.Run(), 1);
}

// Return's WM_COMMAND can run a modal loop inside the hook; the message being processed must
// be the same before and after it.
INT_PTR CALLBACK EndAtOnceProc(HWND hwnd, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_INITDIALOG) PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
    if (msg == WM_COMMAND) EndDialog(hwnd, 1);
    return msg == WM_INITDIALOG || msg == WM_COMMAND;
}

TEST_F(DialogTest, ModalLoopInsideTheHookLeavesTheMessageInProgressAsItWas) {
    ModalDialog d;
    MSG *before = nullptr, *after = nullptr;
    d.onPageCommand = [&](HWND page, int id) {
        if (id != IDC_PAGE_BUTTON) return;
        before = PvlTabs_pMsgInProgress;
        DialogBoxParamA(Instance(), MAKEINTRESOURCEA(IDD_NAV_PAGE_C), page, EndAtOnceProc, 0);
        after = PvlTabs_pMsgInProgress;
    };
    d.steps.push_back([&d] { SetFocus(d.PageItem(0, IDC_PAGE_BUTTON)); });
    d.steps.push_back([] { PressKey(VK_RETURN); });
    d.steps.push_back([&] {
        ASSERT_EQ(d.Clicks(d.pages[0], IDC_PAGE_BUTTON), 1);
        EXPECT_NE(before, nullptr);
        EXPECT_EQ(after, before);
    });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(DialogTest, HiddenWindowsTakeNoMnemonic) {
    ModalDialog d;
    d.steps.push_back([&d] {
        // "&Hidden" is an invisible button of the dialog; "Appl&y" lies on the kept page of a
        // tab that is not current.
        ASSERT_EQ(PvlTabs_SetCurrentTab(d.tabs, 1), 1);
        ASSERT_FALSE(IsWindowVisible(d.pages[0]));
        SetFocus(d.PageItem(1, IDC_PAGE_EDIT));
        EXPECT_FALSE(PvlTabs_HandleDialogMessage(d.host, WM_MENUCHAR, MAKEWPARAM('h', MF_SYSMENU), 0));
        EXPECT_FALSE(PvlTabs_HandleDialogMessage(d.host, WM_MENUCHAR, MAKEWPARAM('y', MF_SYSMENU), 0));
        EXPECT_TRUE(PvlTabs_HandleDialogMessage(d.host, WM_MENUCHAR, MAKEWPARAM('v', MF_SYSMENU), 0));
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.Clicks(d.host, IDC_NAV_HIDDEN), 0);
        EXPECT_EQ(d.Clicks(d.pages[0], IDC_PAGE_BUTTON), 0);
        EXPECT_EQ(d.Clicks(d.pages[1], IDC_PAGE_BUTTON), 1);
    });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(DialogTest, WindowsOutsideARegisteredOneAreLeftAlone) {
    ModalDialog d;
    d.registerDialog = false;
    d.version = PVLTABS_2_1;
    d.steps.push_back([&d] {
        SetFocus(d.PageItem(0, IDC_PAGE_EDIT));
        PressKey(VK_TAB, {VK_CONTROL});
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.CurrentTab(), 0);
        EXPECT_FALSE(PvlTabs_HandleDialogMessage(d.host, WM_MENUCHAR, MAKEWPARAM('b', MF_SYSMENU), 0));
        EXPECT_FALSE(PvlTabs_HandleDialogMessage(d.pages[0], WM_CLOSE, 0, 0));
        EXPECT_EQ(d.CurrentTab(), 0);
    });
    EXPECT_EQ(d.Run(), 1);
}

// ---- The focus when the dialog is left and comes back ----------------------------------------

void Minimize(HWND hwnd) {
    SendMessageA(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    pvltest::PumpMessages();
}
void Restore(HWND hwnd) {
    SendMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    pvltest::PumpMessages();
}
void Activate(HWND hwnd) {
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
    pvltest::PumpMessages();
}

// Minimized, a dialog may stay the active window (no other takes the activation) and never
// hear that it was left; each way back finds the control that had the focus, in its page. One
// gone or hidden meanwhile leaves the focus to the dialog's first tab stop, the tab control,
// never on the dialog itself.
TEST_F(DialogTest, LeftAndBackTheDialogGivesTheFocusBackToThePageControlThatHadIt) {
    struct Way {
        const char *name;
        void (*leave)(HWND dlg, HWND other);
        void (*back)(HWND dlg, HWND other);
    };
    const Way ways[] = {
        {"minimized and restored", [](HWND dlg, HWND) { Minimize(dlg); }, [](HWND dlg, HWND) { Restore(dlg); }},
        {"minimized, activated again while minimized, then restored",
         [](HWND dlg, HWND other) {
             Minimize(dlg);
             Activate(other);
             Activate(dlg);
         },
         [](HWND dlg, HWND) { Restore(dlg); }},
        {"another window active, then the dialog again", [](HWND, HWND other) { Activate(other); },
         [](HWND dlg, HWND) { Activate(dlg); }},
    };
    struct Meanwhile {
        const char *name;
        void (*act)(const TabbedHost &d, HWND edit);
        bool kept;   // the edit can have the focus again
    };
    const Meanwhile meanwhiles[] = {
        {"nothing", [](const TabbedHost &, HWND) {}, true},
        {"its page switched away and kept hidden", [](const TabbedHost &d, HWND) { PvlTabs_SetCurrentTab(d.tabs, 1); },
         false},
        {"it destroyed", [](const TabbedHost &, HWND edit) { DestroyWindow(edit); }, false},
    };
    ModalDialog d;
    d.steps.push_back([&] {
        const HWND other = CreateWindowA("STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 10, 200, 100,
                                         nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(other, nullptr);
        for (const Way &way : ways) {
            for (const Meanwhile &meanwhile : meanwhiles) {
                SCOPED_TRACE(std::string(way.name) + ", meanwhile " + meanwhile.name);
                PvlTabs_SetCurrentTab(d.tabs, 0);
                Activate(d.host);
                // An edit of its own in the first page, below the page's tab stops.
                const HWND edit = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 4, 60, 80,
                                                16, d.pages[0], nullptr, nullptr, nullptr);
                SetFocus(edit);
                ASSERT_EQ(GetFocus(), edit);
                way.leave(d.host, other);
                // Minimized, neither the dialog nor a window inside it has the focus to take keys.
                if (IsIconic(d.host)) {
                    const HWND focus = GetFocus();
                    EXPECT_TRUE(focus == nullptr || GetAncestor(focus, GA_ROOT) != d.host)
                        << pvltest::ClassName(focus);
                }
                meanwhile.act(d, edit);
                way.back(d.host, other);
                EXPECT_FALSE(IsIconic(d.host));
                EXPECT_EQ(GetActiveWindow(), d.host);
                EXPECT_EQ(GetFocus(), meanwhile.kept ? edit : d.tabs) << pvltest::ClassName(GetFocus());
                DestroyWindow(edit);
            }
        }
        DestroyWindow(other);
        PvlTabs_SetCurrentTab(d.tabs, 0);
    });
    EXPECT_EQ(d.Run(), 1);
}

// What a message of another thread, sent while the dialog is being activated, finds: the focus
// when it is handled.
HWND g_focusWhenSent = nullptr;
WNDPROC g_dialogProc = nullptr;
HANDLE g_sender = nullptr;

DWORD WINAPI SendFromOtherThread(LPVOID receiver) {
    SendMessageA(static_cast<HWND>(receiver), WM_APP, 0, 0);
    return 0;
}

LRESULT CALLBACK NoteFocusProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_APP) {
        g_focusWhenSent = GetFocus();
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The dialog's first activation message starts the other thread's message and waits until it
// is there to be taken in.
LRESULT CALLBACK SendOnActivationProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCACTIVATE && wParam && !g_sender) {
        g_sender = CreateThread(nullptr, 0, SendFromOtherThread, GetPropA(hwnd, "DialogTestReceiver"), 0, nullptr);
        const DWORD start = GetTickCount();
        while (g_sender && !(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) &&
               GetTickCount() - start < pvltest::kInputBoundMs)
            Sleep(1);
    }
    return CallWindowProcA(g_dialogProc, hwnd, msg, wParam, lParam);
}

// An activation runs to its end, the focus back inside, before anything else is taken in: what
// the processing does with the activation messages looks at no queue (a PeekMessage there would
// take in the messages of other threads, and under Wine a window manager's events, with the
// focus still on the window that had it before).
TEST_F(DialogTest, ActivatedTheDialogTakesInNothingBeforeTheFocusIsBack) {
    ModalDialog d;
    d.steps.push_back([&d] {
        const HWND other = CreateWindowA("STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 10, 200, 100,
                                         nullptr, nullptr, nullptr, nullptr);
        const HWND receiver = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(other && receiver);
        SetWindowLongPtrA(receiver, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NoteFocusProc));
        const HWND edit = d.PageItem(0, IDC_PAGE_EDIT);
        SetFocus(edit);
        Activate(other);
        ASSERT_EQ(GetActiveWindow(), other);
        g_focusWhenSent = nullptr;
        g_sender = nullptr;
        SetPropA(d.host, "DialogTestReceiver", receiver);
        g_dialogProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(d.host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SendOnActivationProc)));
        SetActiveWindow(d.host);
        SetWindowLongPtrA(d.host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_dialogProc));
        RemovePropA(d.host, "DialogTestReceiver");
        ASSERT_NE(g_sender, nullptr);
        while (MsgWaitForMultipleObjects(1, &g_sender, FALSE, pvltest::kInputBoundMs, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
            pvltest::PumpMessages();
        CloseHandle(g_sender);
        EXPECT_EQ(GetActiveWindow(), d.host);
        EXPECT_EQ(GetFocus(), edit) << pvltest::ClassName(GetFocus());
        EXPECT_EQ(g_focusWhenSent, edit) << "the other thread's message came in with the focus on "
                                         << pvltest::ClassName(g_focusWhenSent);
        DestroyWindow(receiver);
        DestroyWindow(other);
    });
    EXPECT_EQ(d.Run(), 1);
}

// Without the hook the dialog and its pages reach the same processing through
// PvlTabs_HandleDialogMessage.
class HandleFunctionTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        PvlTabs_UnregisterApp(Instance());
    }
};

TEST_F(HandleFunctionTest, MenuCharSwitchesTabsAndClosesTheMenu) {
    ModalDialog d;
    d.steps.push_back([&d] {
        SetFocus(d.PageItem(0, IDC_PAGE_EDIT));
        EXPECT_EQ(SendMessageA(d.host, WM_MENUCHAR, MAKEWPARAM('g', MF_SYSMENU), 0), MAKELONG(0, MNC_CLOSE));
        EXPECT_EQ(GetWindowLongPtrA(d.host, DWLP_MSGRESULT), MAKELONG(0, MNC_CLOSE));
    });
    d.steps.push_back([&d] {
        EXPECT_EQ(d.CurrentTab(), 2);
        // No mnemonic: the menu loop decides, with the default answer.
        EXPECT_NE(SendMessageA(d.host, WM_MENUCHAR, MAKEWPARAM('q', MF_SYSMENU), 0), MAKELONG(0, MNC_CLOSE));
    });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(HandleFunctionTest, DoubledAmpersandMarksNoMnemonic) {
    ModalDialog d;
    d.steps.push_back([&d] {
        // Shown as "R&D Name:": only 'n' is marked.
        SetWindowTextA(d.Item(IDC_NAV_NAME_LABEL), "R&&D &Name:");
        SetFocus(d.PageItem(0, IDC_PAGE_EDIT));
        EXPECT_NE(SendMessageA(d.host, WM_MENUCHAR, MAKEWPARAM('d', MF_SYSMENU), 0), MAKELONG(0, MNC_CLOSE));
        EXPECT_EQ(GetFocus(), d.PageItem(0, IDC_PAGE_EDIT));
        EXPECT_EQ(SendMessageA(d.host, WM_MENUCHAR, MAKEWPARAM('n', MF_SYSMENU), 0), MAKELONG(0, MNC_CLOSE));
        EXPECT_EQ(GetFocus(), d.Item(IDC_NAV_NAME));
    });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(HandleFunctionTest, OldSystemTabsThroughPagesByNextDlgCtl) {
    PvlTabs_SetNewShellForTesting(FALSE);
    ModalDialog d;
    d.steps.push_back([&d] { SetFocus(d.tabs); });
    AddFocusSteps(d, kTabbing);
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(HandleFunctionTest, WithoutRegisteredIdleMessageNoQueuedMessageIsTaken) {
    const UINT savedIdle = PvlTabs_uIdleMessage;
    PvlTabs_uIdleMessage = 0;
    ModalDialog d;
    d.steps.push_back([&d] {
        EXPECT_FALSE(PvlTabs_HandleDialogMessage(d.host, WM_NULL, 0, 0));
        PostMessageA(d.host, WM_NULL, 0, 0);
        PostMessageA(d.host, WM_APP, 0, 0);
        EXPECT_FALSE(PvlTabs_HandleDialogMessage(d.host, WM_PAINT, 0, 0));
        MSG msg;
        EXPECT_TRUE(PeekMessageA(&msg, d.host, WM_NULL, WM_NULL, PM_NOREMOVE));
        EXPECT_TRUE(PeekMessageA(&msg, d.host, WM_APP, WM_APP, PM_NOREMOVE));
    });
    EXPECT_EQ(d.Run(), 1);
    PvlTabs_uIdleMessage = savedIdle;
}

TEST_F(DialogTest, IdleMessageWaitsOnceAndRunsTheDefaultButtonTracking) {
    ModalDialog d;
    d.steps.push_back([&d] {
        SetFocus(d.PageItem(0, IDC_PAGE_BUTTON));
        // Several messages in a row leave a single idle message for the dialog.
        for (int i = 0; i < 3; i++) EXPECT_FALSE(PvlTabs_HandleDialogMessage(d.host, WM_PAINT, 0, 0));
        MSG msg;
        int waiting = 0;
        while (PeekMessageA(&msg, d.host, PvlTabs_uIdleMessage, PvlTabs_uIdleMessage, PM_REMOVE)) waiting++;
        EXPECT_EQ(waiting, 1);
        EXPECT_TRUE(PvlTabs_HandleDialogMessage(d.host, PvlTabs_uIdleMessage, 0, 0));
        EXPECT_EQ(GetWindowLongA(d.PageItem(0, IDC_PAGE_BUTTON), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_EQ(CountDefaultButtons(d.host), 1);
    });
    EXPECT_EQ(d.Run(), 1);
}

// The activation messages still ask for the idle message, but run nothing another thread has
// sent meanwhile: Wine's request to activate the dialog again, run inside its deactivation,
// would be lost. Other messages may run it (the PeekMessage that takes a waiting idle message).
TEST_F(DialogTest, TheActivationMessagesRunNoMessageSentByAnotherThread) {
    const struct {
        UINT msg;
        WPARAM wParam;
        bool runsSent;
    } cases[] = {
        {WM_NCACTIVATE, FALSE, false}, {WM_ACTIVATE, WA_INACTIVE, false}, {WM_NCACTIVATE, TRUE, false},
        {WM_ACTIVATE, WA_ACTIVE, false}, {WM_PAINT, 0, true},
    };
    ModalDialog d;
    d.steps.push_back([&] {
        const HWND check = d.PageItem(0, IDC_PAGE_CHECK);
        ASSERT_NE(check, nullptr);
        for (const auto &c : cases) {
            SCOPED_TRACE("message " + std::to_string(c.msg) + ", wParam " + std::to_string(c.wParam));
            SendMessageA(check, BM_SETCHECK, BST_UNCHECKED, 0);
            pvltest::PumpMessages();
            // Sent and waiting: the thread that sent it has ended.
            const HANDLE sender = CreateThread(nullptr, 0, [](LPVOID check) -> DWORD {
                return SendNotifyMessageA(static_cast<HWND>(check), BM_SETCHECK, BST_CHECKED, 0);
            }, check, 0, nullptr);
            ASSERT_NE(sender, nullptr);
            WaitForSingleObject(sender, INFINITE);
            CloseHandle(sender);

            PvlTabs_HandleDialogMessage(d.host, c.msg, c.wParam, 0);
            EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), c.runsSent ? BST_CHECKED : BST_UNCHECKED);
            MSG msg;
            EXPECT_TRUE(PeekMessageA(&msg, d.host, PvlTabs_uIdleMessage, PvlTabs_uIdleMessage, PM_NOREMOVE));
            pvltest::PumpMessages();
            EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
        }
    });
    EXPECT_EQ(d.Run(), 1);
}

// A main window that holds the tab control, registered with PvlTabs_RegisterWindow; its
// procedure and its loop hand messages to PvlTabs_HandleWindowMessage first.
class MainWindow : public TabbedHost {
public:
    MainWindow() {
        WNDCLASSA wc = {};
        if (!GetClassInfoA(Instance(), kClass, &wc)) {
            wc.lpfnWndProc = Proc;
            wc.hInstance = Instance();
            wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            wc.lpszClassName = kClass;
            RegisterClassA(&wc);
        }
    }
    ~MainWindow() {
        if (IsWindow(host)) DestroyWindow(host);
    }

    void Create() {
        const HWND hwnd = CreateWindowExA(0, kClass, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 380, nullptr,
                                          nullptr, Instance(), this);
        CreateChild(hwnd, PVLTABS_CLASS_GLOBAL, "", WS_TABSTOP, 10, 10, 470, 230, IDC_TABS);
        CreateChild(hwnd, "EDIT", "", WS_TABSTOP | WS_BORDER, 10, 260, 150, 24, IDC_NAV_NAME);
        CreateChild(hwnd, "BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 300, 260, 80, 24, IDOK);
        Start(hwnd, true);
        SetFocus(tabs);
        Pump();
    }

    // What the window's loop does with a message before translating and dispatching it; TRUE
    // when that took the message.
    std::function<BOOL(MSG &)> preTranslate = [this](MSG &msg) {
        // The library first, then the dialog manager (for the newer systems' own tabbing through
        // control parents).
        LRESULT lResult;
        return PvlTabs_HandleWindowMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam, &lResult) ||
               IsDialogMessageA(host, &msg);
    };

    void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (preTranslate(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    void Key(UINT vk, const std::vector<int> &held = {}) {
        PressKey(vk, held);
        pvltest::WaitForInput([this] { Pump(); });
        HoldModifiers({});
    }

private:
    static constexpr const char *kClass = "PvlTestTabbedMain";

    static void CreateChild(HWND parent, const char *cls, const char *text, DWORD style, int x, int y, int cx, int cy, int id) {
        CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
    }

    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_NCCREATE)
            SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA *>(lParam)->lpCreateParams));
        auto *self = reinterpret_cast<MainWindow *>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        LRESULT lResult;
        if (self && self->tabs && PvlTabs_HandleWindowMessage(hwnd, msg, wParam, lParam, &lResult)) return lResult;
        switch (msg) {
        case WM_COMMAND:
            if (self) self->OnCommand(wParam, lParam);
            return 0;
        case WM_CLOSE:
            if (self) self->OnClose();
            return 0;
        case WM_DESTROY:
            if (self) self->Stop();
            break;
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
};

class MainWindowTest : public DialogTest, public ::testing::WithParamInterface<BOOL> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        PvlTabs_UnregisterApp(Instance());   // only the handle functions
    }
};

TEST_P(MainWindowTest, KeysOfATabbedMainWindow) {
    PvlTabs_SetNewShellForTesting(GetParam());
    MainWindow w;
    w.Create();
    ASSERT_EQ(GetFocus(), w.tabs);

    w.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), w.PageItem(0, IDC_PAGE_EDIT));
    w.Key(VK_TAB);
    w.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), w.PageItem(0, IDC_PAGE_CHECK));
    w.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), w.Item(IDC_NAV_NAME));
    w.Key(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), w.PageItem(0, IDC_PAGE_CHECK));

    // Ctrl+Tab, and a tab's mnemonic from inside the page.
    w.Key(VK_TAB, {VK_CONTROL});
    EXPECT_EQ(w.CurrentTab(), 1);
    SetFocus(w.PageItem(1, IDC_PAGE_EDIT));
    w.Key('G', {VK_MENU});
    EXPECT_EQ(w.CurrentTab(), 2);
    LRESULT lResult = -1;
    EXPECT_TRUE(PvlTabs_HandleWindowMessage(w.host, WM_MENUCHAR, MAKEWPARAM('a', MF_SYSMENU), 0, &lResult));
    EXPECT_EQ(lResult, MAKELONG(0, MNC_CLOSE));
    w.Pump();
    EXPECT_EQ(w.CurrentTab(), 0);

    // Return on the page's button presses it; on the page's edit it goes to the window, whose
    // loop makes it the default command, as it makes Escape Cancel.
    SetFocus(w.PageItem(0, IDC_PAGE_BUTTON));
    w.Pump();
    EXPECT_EQ(CountDefaultButtons(w.host), 1);
    w.Key(VK_RETURN);
    EXPECT_EQ(w.Clicks(w.pages[0], IDC_PAGE_BUTTON), 1);
    SetFocus(w.PageItem(0, IDC_PAGE_EDIT));
    w.Pump();
    EXPECT_EQ(CountDefaultButtons(w.host), 1);
    EXPECT_EQ(GetWindowLongA(w.Item(IDOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    w.Key(VK_RETURN);
    EXPECT_EQ(w.Clicks(w.host, IDOK), 1);
    w.Key(VK_ESCAPE);
    EXPECT_EQ(w.Clicks(w.host, IDCANCEL), 1);
    EXPECT_EQ(w.Clicks(w.pages[0], IDC_PAGE_BUTTON), 1);

    // WM_CLOSE in a page closes (asks) the window.
    PostMessageA(w.pages[0], WM_CLOSE, 0, 0);
    w.Pump();
    EXPECT_EQ(w.closeRequests, 1);
    EXPECT_EQ(w.closesAllowed, 1);
    EXPECT_TRUE(IsWindow(w.pages[0]));

    DestroyWindow(w.host);
    for (HWND page : w.pages) EXPECT_FALSE(IsWindow(page));
}

INSTANTIATE_TEST_SUITE_P(Shells, MainWindowTest, ::testing::Values(TRUE, FALSE),
                         [](const ::testing::TestParamInfo<BOOL> &info) { return info.param ? "NewShell" : "OldSystem"; });

// How the platform reaches the hook: IsDialogMessage calls it with MSGF_DIALOGBOX, so a modal
// dialog's loop does, once per message; a class library's loop calls CallMsgFilter with
// MSGF_MAINLOOP; other codes (the menu loop's MSGF_MENU, say) are passed on untouched. A hook
// set after the library's runs before it and watches.
struct HookCall {
    int code;
    WPARAM vk;
};
std::vector<HookCall> g_hookCalls;
HHOOK g_watchHook = nullptr;

LRESULT CALLBACK WatchHook(int code, WPARAM wParam, LPARAM lParam) {
    const MSG *msg = reinterpret_cast<const MSG *>(lParam);
    if (code >= 0 && msg->message == WM_KEYDOWN) g_hookCalls.push_back({code, msg->wParam});
    return CallNextHookEx(g_watchHook, code, wParam, lParam);
}

class HookTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        g_hookCalls.clear();
        g_watchHook = SetWindowsHookExA(WH_MSGFILTER, WatchHook, nullptr, GetCurrentThreadId());
        ASSERT_NE(g_watchHook, nullptr);
    }
    void TearDown() override {
        UnhookWindowsHookEx(g_watchHook);
        DialogTest::TearDown();
    }
};

TEST_F(HookTest, ModalDialogLoopCallsTheHookOncePerMessageWithTheDialogCode) {
    ModalDialog d;
    d.steps.push_back([&d] {
        SetFocus(d.PageItem(0, IDC_PAGE_EDIT));
        g_hookCalls.clear();
        PressKey(VK_TAB, {VK_CONTROL});
    });
    d.steps.push_back([&d] {
        ASSERT_EQ(g_hookCalls.size(), 1u);
        EXPECT_EQ(g_hookCalls[0].code, MSGF_DIALOGBOX);
        EXPECT_EQ(g_hookCalls[0].vk, static_cast<WPARAM>(VK_TAB));
        EXPECT_EQ(d.CurrentTab(), 1);
    });
    EXPECT_EQ(d.Run(), 1);
}

TEST_F(HookTest, LoopsOfTheirOwnReachTheProcessingThroughTheHook) {
    const int kMainLoop = 8;   // MSGF_MAINLOOP, the code of class-library message loops
    struct Case {
        const char *name;
        std::function<BOOL(MainWindow &, MSG &)> preTranslate;
        int code;
        bool switches;
    } cases[] = {
        {"IsDialogMessage", [](MainWindow &w, MSG &msg) { return IsDialogMessageA(w.host, &msg); }, MSGF_DIALOGBOX, true},
        {"CallMsgFilter, main loop", [](MainWindow &, MSG &msg) { return CallMsgFilterA(&msg, kMainLoop); }, kMainLoop, true},
        {"CallMsgFilter, menu", [](MainWindow &, MSG &msg) { return CallMsgFilterA(&msg, MSGF_MENU); }, MSGF_MENU, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MainWindow w;
        w.Create();
        w.preTranslate = [&w, &c](MSG &msg) { return c.preTranslate(w, msg); };
        SetFocus(w.PageItem(0, IDC_PAGE_EDIT));
        g_hookCalls.clear();
        w.Key(VK_TAB, {VK_CONTROL});
        ASSERT_EQ(g_hookCalls.size(), 1u);
        EXPECT_EQ(g_hookCalls[0].code, c.code);
        EXPECT_EQ(w.CurrentTab(), c.switches ? 1 : 0);
    }
}

}  // namespace
