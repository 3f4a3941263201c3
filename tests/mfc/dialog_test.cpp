// CDialog and data exchange: modal dialogs run from real templates through their own loop
// (driven by a thread timer that runs inside whatever loop is current), the owner they take
// and give back, the pre-translation that reaches the dialog manager and the tab library's
// message-filter hook, modeless re-creation, and the exchange with its checks, its failure
// focus and its notification lockout.
#include "mfctest.h"
#include "tabs/pvltb.h"
#include "tests/mfc/dialog_test_rc.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A dialog of either template whose initialisation, exchange and destruction the tests see.
class CTestDialog : public CDialog {
public:
    // Both parameters have defaults, so a test that needs no owner or the tabbed template can
    // construct the dialog bare; the owner tests pass a parent explicitly.
    explicit CTestDialog(UINT nIDTemplate = IDD_DX_DIALOG, CWnd* pParent = NULL)
        : CDialog(nIDTemplate, pParent) {}

    int m_nCount = 0;
    UINT m_uSecond = 0;
    CString m_strName;
    CString m_strLimit;
    // The length DoDataExchange hands to DDV_MaxChars for m_strLimit; with 5, "abcde" passes and
    // "abcdef" is refused.
    int m_nMaxChars = 5;
    // When false, DoDataExchange returns at once, so neither the initial exchange nor UpdateData
    // touches any control; the tabbed-template test turns it off.
    bool m_bExchange = true;
    bool m_bBindEdit = false;        // DDX_Control of the name edit into m_edit
    bool m_bMissingControl = false;  // an exchange with a control the template lacks
    CEdit m_edit;

    // Counters only written by the overrides below; tests read them to see how often the framework
    // called each one.
    int nInitDialog = 0;
    int nNameChanges = 0;
    int nPostNcDestroy = 0;
    // Runs after the base initialisation, so the template's controls already exist when a test
    // fills them or calls EndDialog from here.
    std::function<void(CTestDialog&)> onInit;

    BOOL OnInitDialog() override {
        nInitDialog++;
        // The base result is kept and returned unchanged, so the hook cannot alter what the base
        // decided about the focus.
        const BOOL bResult = CDialog::OnInitDialog();
        if (onInit)
            onInit(*this);
        return bResult;
    }

    // The order matters: a failed check stops the exchange at that control, so members listed
    // later keep their old values. A bad count therefore leaves m_strName untouched. DDV_MaxChars
    // follows the DDX_Text it checks.
    void DoDataExchange(CDataExchange* pDX) override {
        if (!m_bExchange)
            return;
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDX_Text(pDX, IDC_LIMIT, m_strLimit);
        DDV_MaxChars(pDX, m_strLimit, m_nMaxChars);
        DDX_Text(pDX, IDC_SECOND, m_uSecond);
        if (m_bBindEdit)
            DDX_Control(pDX, IDC_NAME, m_edit);
        // 4242 is an ID the tests expect the template not to contain, so this exchange has no
        // control to reach.
        if (m_bMissingControl)
            DDX_Text(pDX, 4242, m_nCount);
    }

    // Only counts; nothing is deleted because every CTestDialog lives on the stack, and the same
    // object is created again in the modeless tests.
    void PostNcDestroy() override { nPostNcDestroy++; }

    // The raw handle from GetDlgItem, which is NULL when the dialog has no window or no such
    // control.
    HWND Item(int nID) const { return ::GetDlgItem(m_hWnd, nID); }
    std::string ItemText(int nID) const { return pvltest::WindowText(Item(nID)); }

protected:
    // Counts EN_CHANGE from the name edit, which lets the tests tell when the exchange lockout
    // swallows a notification.
    afx_msg void OnNameChange() { nNameChanges++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
    ON_CONTROL(EN_CHANGE, IDC_NAME, OnNameChange)
END_MESSAGE_MAP()

// Steps run one per tick of a thread timer; the timer's messages are dispatched by every
// loop of the thread (the dialog's own, a message box's), so a step runs inside the loop that
// is current and returns to it. When the steps are done and the dialog still runs, it is ended
// with kGaveUp so that a fault never hangs the program.
const int kGaveUp = 4711;

// Only one Script may exist at a time, because the timer callback receives no user pointer and
// finds its script through s_pScript alone.
class Script {
public:
    Script(CDialog& dlg, std::vector<std::function<void()>> steps) : m_dlg(dlg), m_steps(std::move(steps)) {
        s_pScript = this;
        // A timer with no window has its WM_TIMER dispatched straight to Tick by whichever loop
        // calls DispatchMessage. The returned ID is the only handle for killing it again.
        m_idTimer = ::SetTimer(NULL, 0, 20, Tick);
    }
    ~Script() {
        ::KillTimer(NULL, m_idTimer);
        s_pScript = NULL;
    }
    size_t StepsRun() const { return m_next; }

private:
    // Each tick runs at most one step.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        Script* self = s_pScript;
        if (self == NULL)
            return;
        if (self->m_next < self->m_steps.size()) {
            // The index moves on before the step is called. A step that opens a nested modal loop
            // therefore isn't rerun by ticks arriving inside that loop; those ticks run the
            // following steps instead.
            self->m_next++;
            self->m_steps[self->m_next - 1]();
        } else if (++self->m_idleTicks > 100 && self->m_dlg.m_hWnd != NULL) {
            self->m_dlg.EndDialog(kGaveUp);
        }
    }
    static Script* s_pScript;
    CDialog& m_dlg;
    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
    int m_idleTicks = 0;
    UINT_PTR m_idTimer = 0;
};
Script* Script::s_pScript = NULL;

// The Script lives exactly as long as DoModal. Its destructor kills the timer and clears s_pScript
// after the loop returns, so no tick reaches a later test.
int RunModal(CDialog& dlg, std::vector<std::function<void()>> steps) {
    Script script(dlg, std::move(steps));
    return dlg.DoModal();
}

// Sets the modifier keys of the thread's keyboard state, as held by a user.
void HoldModifiers(std::initializer_list<int> held) {
    // Each byte holds one key's state, and bit 0x80 means the key is down.
    BYTE state[256];
    ::GetKeyboardState(state);
    // Both the generic and the left-hand codes are cleared first, so an empty list releases every
    // modifier.
    for (int vk : {VK_SHIFT, VK_LSHIFT, VK_CONTROL, VK_LCONTROL, VK_MENU, VK_LMENU})
        state[vk] = 0;
    for (int vk : held) {
        state[vk] |= 0x80;
        // The left-hand variant is pressed too. Any code other than VK_SHIFT or VK_CONTROL maps to
        // VK_LMENU; for example {VK_CONTROL} sets VK_CONTROL and VK_LCONTROL.
        state[vk == VK_SHIFT ? VK_LSHIFT : vk == VK_CONTROL ? VK_LCONTROL : VK_LMENU] |= 0x80;
    }
    ::SetKeyboardState(state);
}

// A key press posted to the window with the focus, as the system queues a user's key.
void PressKey(UINT vk) {
    const HWND hWndTarget = ::GetFocus();
    // Repeat count 1 sits in bits 0–15 and the scan code in bits 16–23. The key-up adds bits 30
    // and 31, meaning the key was down and is now going up. The keys are posted so they pass
    // through the loop's pre-translation, which a sent message would skip.
    const LPARAM lParam = 1 | ((LPARAM)::MapVirtualKey(vk, 0) << 16);
    ::PostMessage(hWndTarget, WM_KEYDOWN, vk, lParam);
    ::PostMessage(hWndTarget, WM_KEYUP, vk, lParam | 0xC0000000);
}

// Posted rather than sent, so the step returns to the loop first and the dialog handles the click
// there, as it would a real button press.
void Click(CDialog& dlg, int nID) {
    ::PostMessage(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(dlg.m_hWnd, nID));
}

// A top-level framework window made the program's main window while it lives.
class MainWindow {
public:
    explicit MainWindow(bool bMain = true) : m_bMain(bMain) {
        // The window is made the app's main window only when bMain is set, and DoModal can then
        // pick it as the owner. Bringing it to the foreground and pumping makes it active before
        // the test starts.
        wnd.CreateEx(0, NULL, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200, NULL, NULL);
        if (bMain)
            mfctest::App().m_pMainWnd = &wnd;
        ::SetForegroundWindow(wnd.m_hWnd);
        mfctest::PumpMessages();
    }
    // m_pMainWnd is cleared before the window is destroyed, so the app never points at a dead
    // window.
    ~MainWindow() {
        if (m_bMain)
            mfctest::App().m_pMainWnd = NULL;
        wnd.DestroyWindow();
    }
    CWnd wnd;

private:
    bool m_bMain;
};

// ---- Modal dialogs ------------------------------------------------------------------------

TEST(DialogModal, InitialExchangeFillsTheControlsAndOkReadsThemBack) {
    CTestDialog dlg;
    dlg.m_nCount = 12;
    dlg.m_strName = "first";
    dlg.m_uSecond = 7;
    std::string countShown, nameShown, secondShown;
    const int nResult = RunModal(dlg, {[&] {
                                           countShown = dlg.ItemText(IDC_COUNT);
                                           nameShown = dlg.ItemText(IDC_NAME);
                                           secondShown = dlg.ItemText(IDC_SECOND);
                                           ::SetWindowText(dlg.Item(IDC_COUNT), " -34 ");
                                           ::SetWindowText(dlg.Item(IDC_NAME), "second");
                                           Click(dlg, IDOK);
                                       }});
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(countShown, "12");
    EXPECT_EQ(nameShown, "first");
    EXPECT_EQ(secondShown, "7");
    EXPECT_EQ(dlg.m_nCount, -34);
    EXPECT_EQ(dlg.m_strName, "second");
    EXPECT_EQ(dlg.nInitDialog, 1);
    EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);   // the window is gone when DoModal returns
}

// The edit is changed but Cancel is clicked, so m_nCount must stay 5, showing that Cancel reads
// nothing back.
TEST(DialogModal, CancelEndsWithoutReadingTheControls) {
    CTestDialog dlg;
    dlg.m_nCount = 5;
    const int nResult = RunModal(dlg, {[&] {
                                           ::SetWindowText(dlg.Item(IDC_COUNT), "99");
                                           Click(dlg, IDCANCEL);
                                       }});
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(dlg.m_nCount, 5);
}

// Modal dialogs run again and again (accepted, refused by a check with its message box and
// then accepted, cancelled, with a control bound by the exchange) and modeless ones made and
// destroyed leave no window, GDI object or block once idle time came.
TEST(DialogRepeated, LeavesNothing) {
    MainWindow main;
    struct Case {
        const char* name;
        bool bModal, bBindEdit;
        // Each entry becomes one step that types the text and clicks OK; an empty list becomes a
        // single Cancel step.
        std::vector<std::pair<int, const char*>> typed;   // then OK, else Cancel
        int nResult;
    };
    // In "refused once", "abc" fails the integer check with one message box and the dialog stays
    // open; the second step's "4" is then accepted, ending with IDOK.
    const Case cases[] = {
        {"accepted", true, false, {{IDC_COUNT, "3"}}, IDOK},
        {"refused once", true, false, {{IDC_COUNT, "abc"}, {IDC_COUNT, "4"}}, IDOK},
        {"cancelled", true, false, {}, IDCANCEL},
        {"bound control", true, true, {{IDC_NAME, "bound"}}, IDOK},
        {"modeless", false, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pvltest::GrowthOver(20, [&] {
            {
                CTestDialog dlg(IDD_DX_DIALOG, &main.wnd);
                dlg.m_bBindEdit = c.bBindEdit;
                mfctest::MessageBoxWatcher watcher;
                if (!c.bModal) {
                    // The modeless case reads once with UpdateData(TRUE), which with m_bBindEdit
                    // also subclasses the name edit, and then destroys the window.
                    ASSERT_TRUE(dlg.Create(IDD_DX_DIALOG, &main.wnd));
                    EXPECT_TRUE(dlg.UpdateData(TRUE));
                    dlg.DestroyWindow();
                } else {
                    std::vector<std::function<void()>> steps;
                    for (const auto& t : c.typed)
                        steps.push_back([&dlg, t] {
                            ::SetWindowText(dlg.Item(t.first), t.second);
                            Click(dlg, IDOK);
                        });
                    if (c.typed.empty())
                        steps.push_back([&dlg] { Click(dlg, IDCANCEL); });
                    EXPECT_EQ(RunModal(dlg, steps), c.nResult);
                    // A message box is expected only when there was more than one typed entry,
                    // that is, when the first entry was refused.
                    EXPECT_EQ(watcher.boxes.size(), c.typed.size() > 1 ? 1u : 0u);
                }
            }
            // OnIdle is called with a rising count until it reports no more work, as the
            // framework's idle loop does, so anything freed only at idle time is gone before the
            // counts are compared.
            for (LONG lCount = 0; mfctest::App().OnIdle(lCount); lCount++) {
            }
        }), pvltest::LiveCounts());
    }
}

TEST(DialogModal, OwnerIsTheMainWindowDisabledWhileTheDialogRuns) {
    MainWindow main;
    CTestDialog dlg;
    HWND hWndOwner = NULL;
    BOOL bOwnerEnabled = TRUE;
    const int nResult = RunModal(dlg, {[&] {
                                           // Read inside the dialog's loop, where the owner must
                                           // be disabled; after the loop, the owner is expected
                                           // enabled and active again.
                                           hWndOwner = ::GetWindow(dlg.m_hWnd, GW_OWNER);
                                           bOwnerEnabled = ::IsWindowEnabled(main.wnd.m_hWnd);
                                           Click(dlg, IDCANCEL);
                                       }});
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(hWndOwner, main.wnd.m_hWnd);
    EXPECT_FALSE(bOwnerEnabled);
    EXPECT_TRUE(::IsWindowEnabled(main.wnd.m_hWnd));
    EXPECT_EQ(::GetActiveWindow(), main.wnd.m_hWnd);
}

TEST(DialogModal, OwnerOfAChildParentIsItsTopLevelWindowAndAnOtherTopLevelParentLeavesTheMainWindowAlone) {
    MainWindow main;
    CWnd child;
    const RECT rc = {10, 10, 60, 40};
    ASSERT_TRUE(child.Create(NULL, "child", WS_CHILD | WS_VISIBLE, rc, &main.wnd, 5));
    {
        // The parent is a child window, so the owner must become its top-level window, which is
        // the main window.
        CTestDialog dlg(IDD_DX_DIALOG, &child);
        HWND hWndOwner = NULL;
        RunModal(dlg, {[&] {
                           hWndOwner = ::GetWindow(dlg.m_hWnd, GW_OWNER);
                           Click(dlg, IDCANCEL);
                       }});
        EXPECT_EQ(hWndOwner, main.wnd.m_hWnd);
    }
    {
        // Passing false keeps this window from becoming the main window, so the main window must
        // stay enabled while only this parent is disabled.
        MainWindow other(false);
        CTestDialog dlg(IDD_DX_DIALOG, &other.wnd);
        HWND hWndOwner = NULL;
        BOOL bMainEnabled = FALSE, bOtherEnabled = TRUE;
        RunModal(dlg, {[&] {
                           hWndOwner = ::GetWindow(dlg.m_hWnd, GW_OWNER);
                           bMainEnabled = ::IsWindowEnabled(main.wnd.m_hWnd);
                           bOtherEnabled = ::IsWindowEnabled(other.wnd.m_hWnd);
                           Click(dlg, IDCANCEL);
                       }});
        EXPECT_EQ(hWndOwner, other.wnd.m_hWnd);
        EXPECT_TRUE(bMainEnabled);
        EXPECT_FALSE(bOtherEnabled);
        EXPECT_TRUE(::IsWindowEnabled(other.wnd.m_hWnd));
    }
}

TEST(DialogModal, ADialogRunFromADialogIsOwnedByItAndDisablesIt) {
    MainWindow main;
    CTestDialog outer, inner;
    HWND hWndInnerOwner = NULL, hWndOuter = NULL;
    BOOL bOuterEnabled = TRUE, bOuterEnabledAfter = FALSE, bMainEnabled = TRUE;
    int nInner = 0;
    // Step one opens the inner dialog inside its own tick, and step two then runs inside the inner
    // loop. When step two clicks OK, inner.DoModal returns and step one carries on to cancel the
    // outer dialog.
    RunModal(outer, {[&] {
                         // A nested loop inside a step: the timer keeps running the steps below
                         // (they belong to the inner dialog) until it ends.
                         hWndOuter = outer.m_hWnd;
                         nInner = inner.DoModal();
                         bOuterEnabledAfter = ::IsWindowEnabled(hWndOuter);
                         Click(outer, IDCANCEL);
                     },
                     [&] {
                         hWndInnerOwner = ::GetWindow(inner.m_hWnd, GW_OWNER);
                         bOuterEnabled = ::IsWindowEnabled(outer.m_hWnd);
                         bMainEnabled = ::IsWindowEnabled(main.wnd.m_hWnd);
                         Click(inner, IDOK);
                     }});
    EXPECT_EQ(nInner, IDOK);
    EXPECT_EQ(hWndInnerOwner, hWndOuter);
    EXPECT_FALSE(bOuterEnabled);
    EXPECT_FALSE(bMainEnabled);
    EXPECT_TRUE(bOuterEnabledAfter);
    EXPECT_TRUE(::IsWindowEnabled(main.wnd.m_hWnd));
}

TEST(DialogModal, WithoutMainWindowOrParentTheDialogHasNoOwner) {
    CTestDialog dlg;
    // Starts non-NULL, so the expectation also catches a step that never ran.
    HWND hWndOwner = (HWND)1;
    RunModal(dlg, {[&] {
                       hWndOwner = ::GetWindow(dlg.m_hWnd, GW_OWNER);
                       Click(dlg, IDCANCEL);
                   }});
    EXPECT_EQ(hWndOwner, (HWND)NULL);
}

// Keys posted into the dialog's loop reach the dialog manager through the pre-translation
// walk (Tab moves the focus, Escape cancels), and with it the thread's message-filter hooks.
HHOOK s_hFilterHook = NULL;
// s_hFilterHook is global because CallNextHookEx needs the hook handle inside the callback.
std::vector<std::pair<int, WPARAM>> s_filtered;   // (hook code, key) of WM_KEYDOWN

LRESULT CALLBACK RecordFilter(int nCode, WPARAM wParam, LPARAM lParam) {
    const MSG* pMsg = (const MSG*)lParam;
    // A negative code must be passed on without processing. Only key-downs are kept, so each key
    // press records one entry.
    if (nCode >= 0 && pMsg->message == WM_KEYDOWN)
        s_filtered.push_back({nCode, pMsg->wParam});
    return ::CallNextHookEx(s_hFilterHook, nCode, wParam, lParam);
}

TEST(DialogModal, KeysGoThroughTheDialogManagerAndTheMessageFilterHooks) {
    MainWindow main;
    s_filtered.clear();
    // A thread hook needs no module handle, only this thread's ID.
    s_hFilterHook = ::SetWindowsHookEx(WH_MSGFILTER, RecordFilter, NULL, ::GetCurrentThreadId());
    CTestDialog dlg;
    HWND hWndFocusAfterTab = NULL, hWndName = NULL;
    const int nResult = RunModal(dlg, {[&] {
                                           hWndName = dlg.Item(IDC_NAME);
                                           ::SetFocus(dlg.Item(IDC_COUNT));
                                           PressKey(VK_TAB);
                                       },
                                       [&] {
                                           hWndFocusAfterTab = ::GetFocus();
                                           PressKey(VK_ESCAPE);
                                       }});
    ::UnhookWindowsHookEx(s_hFilterHook);
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(hWndFocusAfterTab, hWndName);
    // Both keys must reach the hook with MSGF_DIALOGBOX, which shows they passed through the
    // dialog manager's message handling.
    const std::vector<std::pair<int, WPARAM>> expected = {{MSGF_DIALOGBOX, VK_TAB}, {MSGF_DIALOGBOX, VK_ESCAPE}};
    EXPECT_EQ(s_filtered, expected);
}

TEST(DialogModal, CtrlTabInsideTheDialogSwitchesTheTabLibrarysTabs) {
    const HINSTANCE hInst = ::GetModuleHandle(NULL);
    // Registering classes and the app must succeed before the template's tab control can be
    // created.
    ASSERT_TRUE(PvlTabs_RegisterClasses(hInst, NULL, FALSE));
    ASSERT_TRUE(PvlTabs_RegisterApp(hInst));
    CTestDialog dlg(IDD_TABBED_DIALOG);
    dlg.m_bExchange = false;
    // The tabs are added in the initialisation hook, once the tab control from the template
    // exists, and the dialog is registered with the library there too.
    dlg.onInit = [](CTestDialog& d) {
        HWND hWndTabs = d.Item(IDC_TABS);
        for (const char* label : {"&Alpha", "&Beta", "&Gamma"})
            PvlTabs_AddTab(hWndTabs, label);
        PvlTabs_SetVersion(hWndTabs, PVLTABS_2_1);
        PvlTabs_RegisterDialog(d.m_hWnd);
    };
    int nAfterCtrlTab = -1, nAfterMnemonic = -1;
    RunModal(dlg, {[&] {
                       ::SetFocus(dlg.Item(IDC_TABS));
                       HoldModifiers({VK_CONTROL});
                       PressKey(VK_TAB);
                   },
                   [&] {
                       // Modifiers are released before reading, so later keys aren't seen as held.
                       HoldModifiers({});
                       nAfterCtrlTab = PvlTabs_GetCurrentTab(dlg.Item(IDC_TABS));
                       // Alt+G, a tab's mnemonic, from the OK button.
                       ::SetFocus(dlg.Item(IDOK));
                       HoldModifiers({VK_MENU});
                       // Bit 29 marks Alt as down, as WM_SYSKEYDOWN carries it.
                       const LPARAM lParam = 1 | ((LPARAM)::MapVirtualKey('G', 0) << 16) | 0x20000000;
                       ::PostMessage(::GetFocus(), WM_SYSKEYDOWN, 'G', lParam);
                   },
                   [&] {},
                   [&] {
                       HoldModifiers({});
                       nAfterMnemonic = PvlTabs_GetCurrentTab(dlg.Item(IDC_TABS));
                       Click(dlg, IDCANCEL);
                   }});
    PvlTabs_UnregisterApp(hInst);
    // One Ctrl+Tab moves to tab 1. 'G' is the mnemonic of "&Gamma", the third tab, index 2.
    EXPECT_EQ(nAfterCtrlTab, 1);
    EXPECT_EQ(nAfterMnemonic, 2);
}

TEST(DialogModal, EndDialogDuringInitialisationEndsBeforeTheLoop) {
    CTestDialog dlg;
    dlg.onInit = [](CTestDialog& d) { d.EndDialog(42); };
    bool bVisibleSeen = false;
    // The step can only run after the window is gone, since the dialog ends before its loop, so
    // the flag stays false.
    const int nResult = RunModal(dlg, {[&] { bVisibleSeen = dlg.m_hWnd != NULL; }});
    EXPECT_EQ(nResult, 42);
    EXPECT_FALSE(bVisibleSeen);
    EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
}

TEST(DialogModal, AMissingTemplateFailsAndLeavesTheOwnerEnabled) {
    MainWindow main;
    CTestDialog dlg(IDD_MISSING);
    // -1 with no OnInitDialog call, and the owner is never left disabled.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_TRUE(::IsWindowEnabled(main.wnd.m_hWnd));
    EXPECT_EQ(dlg.nInitDialog, 0);
}

TEST(DialogModal, QuitDuringTheLoopEndsTheDialogAndIsPostedAgain) {
    CTestDialog dlg;
    // The quit arrives inside the dialog's loop. DoModal returns -1, and the quit with its code 7
    // is expected to be queued again for the outer loop.
    const int nResult = RunModal(dlg, {[&] { ::PostQuitMessage(7); }});
    EXPECT_EQ(nResult, -1);
    EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
    MSG msg;
    // Removing the WM_QUIT here keeps it from ending the loops of later tests.
    ASSERT_TRUE(::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST(DialogModal, AWindowDestroyedFromOutsideEndsTheLoopAndGivesTheOwnerBack) {
    MainWindow main;
    CTestDialog dlg;
    // The window is destroyed directly, without EndDialog, yet DoModal must still return -1 and
    // give the owner back.
    const int nResult = RunModal(dlg, {[&] { ::DestroyWindow(dlg.m_hWnd); }});
    EXPECT_EQ(nResult, -1);
    EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
    EXPECT_TRUE(::IsWindowEnabled(main.wnd.m_hWnd));
}

TEST(DialogModal, OkWithATextThatFailsItsCheckKeepsTheDialogOpenWithTheFocusOnTheControl) {
    mfctest::MessageBoxWatcher watcher;
    CTestDialog dlg;
    HWND hWndFocus = NULL, hWndCount = NULL;
    DWORD dwSel = 0;
    bool bStillOpen = false;
    const int nResult = RunModal(dlg, {[&] {
                                           ::SetWindowText(dlg.Item(IDC_COUNT), "12x");
                                           Click(dlg, IDOK);
                                       },
                                       [&] {
                                           bStillOpen = dlg.m_hWnd != NULL;
                                           hWndFocus = ::GetFocus();
                                           hWndCount = dlg.Item(IDC_COUNT);
                                           dwSel = (DWORD)::SendMessage(dlg.Item(IDC_COUNT), EM_GETSEL, 0, 0);
                                           Click(dlg, IDCANCEL);
                                       }});
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(bStillOpen);
    EXPECT_EQ(hWndFocus, hWndCount);
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "Please enter an integer.");
    EXPECT_EQ(LOWORD(dwSel), 0);
    // The selection runs from 0 to 3, the length of "12x".
    EXPECT_EQ(HIWORD(dwSel), 3);   // the whole text selected
}

// ---- Modeless dialogs ---------------------------------------------------------------------

TEST(DialogModeless, CreateAgainAfterTheWindowWasDestroyed) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_DX_DIALOG));
    const HWND hWndFirst = dlg.m_hWnd;
    // A second Create while the window lives returns FALSE and keeps the first handle.
    EXPECT_FALSE(dlg.Create(IDD_DX_DIALOG));   // one window at a time
    EXPECT_EQ(dlg.m_hWnd, hWndFirst);
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
    EXPECT_EQ(dlg.nPostNcDestroy, 1);

    dlg.m_nCount = 3;
    ASSERT_TRUE(dlg.Create(IDD_DX_DIALOG));
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    // The second OnInitDialog and the count "3" show the re-created window ran the whole
    // initialisation, including the exchange.
    EXPECT_EQ(dlg.nInitDialog, 2);
    EXPECT_EQ(dlg.ItemText(IDC_COUNT), "3");
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);

    // EndDialog only hides a modeless dialog.
    dlg.ShowWindow(SW_SHOW);
    // On a modeless dialog EndDialog leaves the window alive and only hides it.
    dlg.EndDialog(IDOK);
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(dlg.m_hWnd));
}

TEST(DialogModeless, AMissingTemplateFailsAndTheObjectHearsOfItsEnd) {
    CTestDialog dlg;
    // Even a failed Create reaches PostNcDestroy once, so the object hears of its end without ever
    // initialising.
    EXPECT_FALSE(dlg.Create(IDD_MISSING));
    EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
    EXPECT_EQ(dlg.nPostNcDestroy, 1);
    EXPECT_EQ(dlg.nInitDialog, 0);
}

TEST(DialogModeless, TheApplicationsDialogColoursPaintTheDialog) {
    CWinApp& app = mfctest::App();
    // Green background and yellow text; the pixel three in from the bottom-right corner is
    // expected to show the background colour.
    app.SetDialogBkColor(RGB(0, 128, 0), RGB(255, 255, 0));
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_DX_DIALOG));
    dlg.ShowWindow(SW_SHOW);
    auto dib = pvltest::Render(dlg.m_hWnd);
    EXPECT_EQ(dib->pixel(dib->width() - 3, dib->height() - 3), RGB(0, 128, 0));
    dlg.DestroyWindow();
    ::DeleteObject(app.m_hDlgBkBrush);
    app.m_hDlgBkBrush = NULL;
}

// ---- Data exchange ------------------------------------------------------------------------

class Exchange : public testing::Test {
protected:
    void SetUp() override {
        // The dialog is shown and brought to the foreground, then messages are pumped, so the
        // focus checks after a failed exchange find the control focused.
        ASSERT_TRUE(dlg.Create(IDD_DX_DIALOG));
        dlg.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(dlg.m_hWnd);
        mfctest::PumpMessages();
    }
    void SetText(int nID, const char* psz) { ::SetWindowText(dlg.Item(nID), psz); }
    CTestDialog dlg;
};

TEST_F(Exchange, NumbersAreReadOnlyWhenTheWholeTextIsANumberInRange) {
    struct Case {
        int nID;
        const char* text;
        bool ok;
        long long value;
    };
    const Case cases[] = {
        {IDC_COUNT, "42", true, 42},
        {IDC_COUNT, "  -7 ", true, -7},
        {IDC_COUNT, "+8", true, 8},
        {IDC_COUNT, "-2147483648", true, -2147483648LL},
        {IDC_COUNT, "2147483647", true, 2147483647},
        {IDC_COUNT, "2147483648", false, 0},
        {IDC_COUNT, "99999999999999999999", false, 0},
        {IDC_COUNT, "", false, 0},
        {IDC_COUNT, "4 2", false, 0},
        {IDC_COUNT, "abc", false, 0},
        {IDC_COUNT, "-", false, 0},
        {IDC_SECOND, "4294967295", true, 4294967295LL},
        {IDC_SECOND, "4294967296", false, 0},
        {IDC_SECOND, "-1", false, 0},
        {IDC_SECOND, "0", true, 0},
    };
    // Each case resets both controls to "0" first, so only the tested control can fail. The
    // members start at 1, so an accepted value must really have been written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetText(IDC_COUNT, "0");
        SetText(IDC_SECOND, "0");
        SetText(c.nID, c.text);
        dlg.m_nCount = 1;
        dlg.m_uSecond = 1;
        mfctest::MessageBoxWatcher watcher;
        const BOOL bOk = dlg.UpdateData(TRUE);
        EXPECT_EQ(bOk, c.ok ? TRUE : FALSE);
        if (c.ok) {
            EXPECT_TRUE(watcher.boxes.empty());
            EXPECT_EQ(c.nID == IDC_COUNT ? (long long)dlg.m_nCount : (long long)dlg.m_uSecond, c.value);
        } else {
            ASSERT_EQ(watcher.boxes.size(), 1u);
            EXPECT_EQ(watcher.boxes[0].text,
                      c.nID == IDC_COUNT ? "Please enter an integer." : "Please enter a positive integer.");
            EXPECT_EQ(::GetFocus(), dlg.Item(c.nID));
        }
    }
}

TEST_F(Exchange, MaxCharsLimitsTheControlAndRefusesALongerText) {
    dlg.m_nMaxChars = 5;
    dlg.m_strLimit = "abc";
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    // Loading the member also sets the edit's length limit from DDV_MaxChars, here 5.
    EXPECT_EQ(::SendMessage(dlg.Item(IDC_LIMIT), EM_GETLIMITTEXT, 0, 0), 5);
    EXPECT_EQ(dlg.ItemText(IDC_LIMIT), "abc");

    SetText(IDC_LIMIT, "abcde");   // as long as allowed
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_strLimit, "abcde");

    // SetWindowText places six characters past the edit's limit, so only the save-side check can
    // refuse them.
    SetText(IDC_LIMIT, "abcdef");  // set by the program, past the control's limit
    mfctest::MessageBoxWatcher watcher;
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "Please enter no more than 5 characters.");
    EXPECT_EQ(::GetFocus(), dlg.Item(IDC_LIMIT));
    const DWORD dwSel = (DWORD)::SendMessage(dlg.Item(IDC_LIMIT), EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(dwSel), 0);
    // The whole six-character text is selected, from 0 to 6.
    EXPECT_EQ(HIWORD(dwSel), 6);
}

TEST_F(Exchange, AFailedCheckStopsTheExchangeAtTheFailingControl) {
    dlg.m_strName = "kept";
    SetText(IDC_COUNT, "bad");
    SetText(IDC_NAME, "changed");
    mfctest::MessageBoxWatcher watcher;
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    // The name comes after the count in DoDataExchange, so the failed count stops the exchange
    // before the name is read.
    EXPECT_EQ(dlg.m_strName, "kept");   // the exchange stopped before the name
}

TEST_F(Exchange, TheWindowsOwnNotificationsAreSwallowedWhileTheExchangeRuns) {
    dlg.nNameChanges = 0;
    dlg.m_strName = "from the member";
    // Writing the member into the edit raises EN_CHANGE during the exchange, and the count stays 0
    // because the notification is swallowed.
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(dlg.ItemText(IDC_NAME), "from the member");
    EXPECT_EQ(dlg.nNameChanges, 0);

    SetText(IDC_NAME, "typed");   // outside an exchange the notification arrives
    EXPECT_EQ(dlg.nNameChanges, 1);

    // A failed exchange lifts the lockout too.
    SetText(IDC_COUNT, "bad");
    {
        mfctest::MessageBoxWatcher watcher;
        // This exchange fails at the count, but the lockout must still be lifted afterwards, so
        // the next change is counted.
        EXPECT_FALSE(dlg.UpdateData(TRUE));
    }
    SetText(IDC_NAME, "typed again");
    EXPECT_EQ(dlg.nNameChanges, 2);
}

TEST_F(Exchange, ControlIsSubclassedOnceAcrossExchanges) {
    dlg.m_bBindEdit = true;
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        // Load, save and load again; each pass binds the same edit, yet it is attached only once.
        EXPECT_TRUE(dlg.UpdateData(i % 2 == 0 ? FALSE : TRUE));
    }
    EXPECT_EQ(dlg.m_edit.m_hWnd, dlg.Item(IDC_NAME));
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.Item(IDC_NAME)), &dlg.m_edit);
    // The control still works through its own procedure (its text goes through the object).
    dlg.m_edit.SetWindowText("through the object");
    EXPECT_EQ(dlg.ItemText(IDC_NAME), "through the object");
    dlg.DestroyWindow();
    // Destroying the dialog also detaches the bound edit's handle.
    EXPECT_EQ(dlg.m_edit.m_hWnd, (HWND)NULL);
}

TEST_F(Exchange, AControlTheTemplateLacksFailsTheExchangeWithoutABox) {
    dlg.m_bMissingControl = true;
    mfctest::MessageBoxWatcher watcher;
    // With no control for ID 4242, both directions fail without showing a box.
    EXPECT_FALSE(dlg.UpdateData(FALSE));
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_TRUE(watcher.boxes.empty());
}

TEST(ExchangeWithoutWindow, UpdateDataOfAnObjectWithoutAWindowFails) {
    CTestDialog dlg;
    // An object that never created a window has nothing to exchange with, so both directions fail.
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_FALSE(dlg.UpdateData(FALSE));
}

}  // namespace
