// Windows of the framework: creation through the hook, message maps and dispatch, command
// reflection, the handle map with permanent and temporary objects, subclassing, the last
// message and PostNcDestroy, the exception boundary and the pre-translation walk.
#include "mfctest.h"
#include "mfctest_res.h"
#include "afxstate.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using mfctest::App;
using mfctest::MessageBoxWatcher;

namespace {

// Shared log that handlers append to. Each test clears it before the sends whose order it checks
// and then compares the whole vector, so any extra entry fails the test.
std::vector<std::string> g_log;

// Client-relative rectangle used for every child control: 200 by 100 pixels at offset 10,10.
const RECT kRect = {10, 10, 210, 110};

// A top-level framework window (class "AfxWnd40s").
BOOL CreateTopLevel(CWnd& wnd, LPVOID lpParam = NULL) {
    // Passing NULL as the class name lets CreateEx choose the framework's default class, which the
    // creation test expects to be "AfxWnd40s". lpParam comes back in CREATESTRUCT::lpCreateParams.
    // A second call on an object that already has a window returns FALSE.
    return wnd.CreateEx(0, NULL, "Test", WS_OVERLAPPEDWINDOW, 20, 20, 300, 200, NULL, NULL, lpParam);
}

// ---------------------------------------------------------------------------------------
// Creation: the object gets its window before the first messages.

class CCreateLogWnd : public CWnd {
public:
    // Every message that reaches the object's WindowProc, in arrival order, so the test can
    // compare the positions of WM_NCCREATE and WM_CREATE.
    std::vector<UINT> seen;
    HWND hWndAtCreate = NULL;
    LPVOID lpParamAtCreate = NULL;
    // Entry point for all messages to the object. Logging before calling the base keeps the record
    // complete, even for messages the map has no row for.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        seen.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        // Captured inside WM_CREATE to prove m_hWnd is already set while the window is still being
        // created, not only after CreateEx returns.
        hWndAtCreate = m_hWnd;
        lpParamAtCreate = lpcs->lpCreateParams;
        return CWnd::OnCreate(lpcs);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CCreateLogWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(Creation, NcCreateAndCreateReachTheObject) {
    CCreateLogWnd wnd;
    int param = 0;
    ASSERT_TRUE(CreateTopLevel(wnd, &param));
    ASSERT_NE(nullptr, wnd.m_hWnd);
    EXPECT_EQ(wnd.m_hWnd, wnd.hWndAtCreate);
    EXPECT_EQ(&param, wnd.lpParamAtCreate);
    // Index of the first occurrence of a message in the log. It equals seen.size() when the
    // message never arrived, which the two ASSERT_LT lines rule out before the order is compared.
    auto pos = [&](UINT m) { return std::find(wnd.seen.begin(), wnd.seen.end(), m) - wnd.seen.begin(); };
    ASSERT_LT(pos(WM_NCCREATE), (long)wnd.seen.size());
    ASSERT_LT(pos(WM_CREATE), (long)wnd.seen.size());
    EXPECT_LT(pos(WM_NCCREATE), pos(WM_CREATE));
    // The created object is the permanent one for its handle, and the window's procedure is
    // AfxWndProc, so later messages are routed through the message map.
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    EXPECT_EQ((LONG_PTR)AfxWndProc, GetWindowLongPtr(wnd.m_hWnd, GWLP_WNDPROC));
    char szClass[32];
    GetClassName(wnd.m_hWnd, szClass, sizeof(szClass));
    EXPECT_STREQ("AfxWnd40s", szClass);
    // One window per object.
    EXPECT_FALSE(CreateTopLevel(wnd));
    // DestroyWindow leaves m_hWnd cleared once the window is gone, which the next line checks.
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(nullptr, wnd.m_hWnd);
}

// Counts PostNcDestroy calls, so a test can check there is exactly one per window lifetime,
// including a creation that never produced a window.
class CPostNcDestroyCounter : public CWnd {
public:
    int nPostNcDestroy = 0;
    void PostNcDestroy() override { nPostNcDestroy++; }
};

TEST(Creation, FailureBeforeTheWindowExistedLeavesNoObjectWaiting) {
    CPostNcDestroyCounter wnd;
    // The class name is registered nowhere, so CreateEx fails before any window exists.
    EXPECT_FALSE(wnd.CreateEx(0, "NoSuchClassAnywhere", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    EXPECT_EQ(1, wnd.nPostNcDestroy);  // the object learns that it has no window
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    // The next window created by anyone is not taken for the failed object's.
    HWND hWnd = ::CreateWindow("STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    // A window created right afterwards must not be bound to the failed object. Neither the map
    // nor wnd.m_hWnd changes, and destroying that window does not call PostNcDestroy a second
    // time.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    ::DestroyWindow(hWnd);
    EXPECT_EQ(1, wnd.nPostNcDestroy);
}

// Parent that creates two child controls from its own WM_CREATE handler. Returning -1 from
// OnCreate makes the parent's creation fail.
class CParentWithChild : public CWnd {
public:
    CListBox list;
    CStatic label;
    afx_msg int OnCreate(LPCREATESTRUCT) {
        if (!list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, kRect, this, 7))
            return -1;
        // Created without an ID, so the test expects GetDlgCtrlID to return 0xFFFF.
        return label.Create("Label", WS_CHILD | WS_VISIBLE, kRect, this) ? 0 : -1;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CParentWithChild, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(Creation, ChildrenCreatedDuringCreateAreTheirs) {
    CParentWithChild wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    // Children created while the parent is still inside WM_CREATE get permanent map entries and
    // the parent's real handle, so nested creation does not confuse which object a new window
    // belongs to.
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    EXPECT_EQ(&wnd.list, CWnd::FromHandlePermanent(wnd.list.m_hWnd));
    EXPECT_EQ(wnd.m_hWnd, ::GetParent(wnd.list.m_hWnd));
    EXPECT_EQ(7, wnd.list.GetDlgCtrlID());
    EXPECT_EQ(0xFFFF, wnd.label.GetDlgCtrlID());
    EXPECT_EQ("Label", pvltest::WindowText(wnd.label.m_hWnd));
    EXPECT_EQ("ListBox", pvltest::ClassName(wnd.list.m_hWnd));
    // AddString returns the zero-based index of the new item: 0 for "a", then 1 for "b". The count
    // after both is 2.
    EXPECT_EQ(0, wnd.list.AddString("a"));
    EXPECT_EQ(1, wnd.list.AddString("b"));
    EXPECT_EQ(1, wnd.list.SetCurSel(1));
    EXPECT_EQ(1, wnd.list.GetCurSel());
    EXPECT_EQ(2, wnd.list.GetCount());
}

TEST(Creation, ControlCreateMakesChildrenOfTheirClasses) {
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CEdit edit;
    CButton button;
    ASSERT_TRUE(edit.Create(WS_CHILD | ES_MULTILINE, kRect, &parent, 3));
    ASSERT_TRUE(button.Create("Push", WS_CHILD | BS_AUTOCHECKBOX, kRect, &parent, 4));
    EXPECT_EQ("Edit", pvltest::ClassName(edit.m_hWnd));
    EXPECT_EQ("Button", pvltest::ClassName(button.m_hWnd));
    EXPECT_EQ("Push", pvltest::WindowText(button.m_hWnd));
    edit.SetWindowText("text");
    CString s;
    edit.GetWindowText(s);
    EXPECT_STREQ("text", (LPCTSTR)s);
    // A control object that goes away takes its window with it.
    CListBox* pList = new CListBox;
    ASSERT_TRUE(pList->Create(WS_CHILD, kRect, &parent, 5));
    HWND hWndList = pList->m_hWnd;
    delete pList;
    EXPECT_FALSE(::IsWindow(hWndList));
}

// ---------------------------------------------------------------------------------------
// Message maps: chaining, signatures, handlers that delete their object.

class CBaseMapWnd : public CWnd {
public:
    // Logs cx only. The derived class has its own row for WM_SIZE, so "base.size" must never
    // appear in the log.
    afx_msg void OnSize(UINT nType, int cx, int cy) { g_log.push_back("base.size " + std::to_string(cx)); }
    // Logs without calling the default handler, so a WM_CLOSE routed here leaves the window alive,
    // which the dispatch test checks with IsWindow.
    afx_msg void OnClose() { g_log.push_back("base.close"); }
    afx_msg void OnCmdOne() { g_log.push_back("base.cmd1"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseMapWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_COMMAND(1001, OnCmdOne)
END_MESSAGE_MAP()

struct CMixin {
    // Second polymorphic base, inherited after CBaseMapWnd. OnSize reading tag checks that
    // handlers still run on the right object in a class with two bases.
    virtual ~CMixin() {}
    virtual void Touch() {}
};

class CDerivedMapWnd : public CBaseMapWnd, public CMixin {
public:
    // Read back by OnSize; the expected log text contains "tag 5".
    int tag = 5;
    afx_msg void OnSize(UINT nType, int cx, int cy) {
        g_log.push_back("derived.size " + std::to_string(nType) + " " + std::to_string(cx) + "x" +
                        std::to_string(cy) + " tag " + std::to_string(tag));
    }
    afx_msg void OnSetFocus(CWnd* pOldWnd) {
        g_log.push_back(std::string("derived.setfocus ") + (pOldWnd ? "old" : "none"));
        // pOldWnd may be NULL. GetSafeHwnd on a null pointer gives NULL, as the last menu test
        // checks.
        oldFocus = pOldWnd->GetSafeHwnd();
    }
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) {
        menuSeen = pMenu->GetSafeHmenu();
        g_log.push_back("derived.menuchar " + std::string(1, (char)nChar) + " " + std::to_string(nFlags));
        // The value is passed back unchanged through SendMessage, and the test compares it with
        // the same MAKELRESULT.
        return MAKELRESULT(2, MNC_EXECUTE);
    }
    // Raw ON_MESSAGE handler: both parameters arrive unconverted. For wParam 3 and lParam 5 it
    // returns 3*100+5 = 305.
    afx_msg LRESULT OnUser(WPARAM wParam, LPARAM lParam) { return wParam * 100 + lParam; }
    afx_msg void OnClicked() { g_log.push_back("derived.clicked"); }
    HWND oldFocus = NULL;
    HMENU menuSeen = NULL;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDerivedMapWnd, CBaseMapWnd)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_MENUCHAR()
    ON_MESSAGE(WM_USER + 5, OnUser)
    ON_BN_CLICKED(1002, OnClicked)
END_MESSAGE_MAP()

TEST(Dispatch, DerivedRowsFirstThenTheBaseChain) {
    CDerivedMapWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    g_log.clear();
    // SIZE_RESTORED is 0, so the derived row logs "derived.size 0 120x80 tag 5".
    wnd.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 80));
    wnd.SendMessage(WM_CLOSE);  // only the base has a row: the window stays
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(1001, 0), 0);           // a menu command
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(1001, 1), 0);           // an accelerator
    // BN_CLICKED in the high word with ID 1002 matches the ON_BN_CLICKED row. lParam is NULL, so
    // there is no child control to reflect to.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(1002, BN_CLICKED), 0);
    std::vector<std::string> expected = {"derived.size 0 120x80 tag 5", "base.close", "base.cmd1",
                                         "base.cmd1", "derived.clicked"};
    EXPECT_EQ(expected, g_log);
    EXPECT_TRUE(::IsWindow(wnd.m_hWnd));
    EXPECT_EQ(305, wnd.SendMessage(WM_USER + 5, 3, 5));
    // A message without a row gets the default processing.
    wnd.SetWindowText("title");
    EXPECT_EQ("title", pvltest::WindowText(wnd.m_hWnd));
}

TEST(Dispatch, FocusAndMenuCharHandlersGetObjectsForHandles) {
    CDerivedMapWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    HWND hWndOther = ::CreateWindow("STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    HMENU hMenu = ::CreateMenu();
    g_log.clear();
    // The handle in wParam reaches the handler as a CWnd pointer. The STATIC window has no
    // permanent object, yet the handler still gets an object whose handle is hWndOther.
    wnd.SendMessage(WM_SETFOCUS, (WPARAM)hWndOther, 0);
    EXPECT_EQ(hWndOther, wnd.oldFocus);
    // 'x' in the low word and MF_POPUP in the high word become nChar and nFlags, and the menu
    // handle in lParam becomes a CMenu pointer.
    LRESULT r = wnd.SendMessage(WM_MENUCHAR, MAKEWPARAM('x', MF_POPUP), (LPARAM)hMenu);
    EXPECT_EQ(MAKELRESULT(2, MNC_EXECUTE), r);
    EXPECT_EQ(hMenu, wnd.menuSeen);
    std::vector<std::string> expected = {"derived.setfocus old",
                                         "derived.menuchar x " + std::to_string(MF_POPUP)};
    EXPECT_EQ(expected, g_log);
    ::DestroyMenu(hMenu);
    ::DestroyWindow(hWndOther);
}

// A window whose handlers delete the object (and with it the window): nothing of the
// object may be touched after the handler returns.
class CSelfDeletingWnd : public CWnd, public mfctest::Poisoned {
public:
    // Reset by each test and incremented in the destructor. A count of exactly one per object
    // shows it was deleted once.
    static int nDestroyed;
    ~CSelfDeletingWnd() override { nDestroyed++; }
    // Deleting the object also destroys its window, as ObjectGoingAwayDestroysItsWindow shows for
    // a plain CWnd.
    afx_msg void OnClose() { delete this; }
    afx_msg void OnCmdDelete() { delete this; }
    afx_msg void OnReflectedDelete() { delete this; }
    // Only destroys the window. The object itself is deleted afterwards, by PostNcDestroy.
    afx_msg LRESULT OnUserDestroy(WPARAM, LPARAM) {
        DestroyWindow();
        return 1;
    }
    // Objects of this class must be heap-allocated, because both the handlers and PostNcDestroy
    // delete them.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};
int CSelfDeletingWnd::nDestroyed = 0;
BEGIN_MESSAGE_MAP(CSelfDeletingWnd, CWnd)
    ON_WM_CLOSE()
    ON_COMMAND(77, OnCmdDelete)
    ON_CONTROL_REFLECT(BN_DOUBLECLICKED, OnReflectedDelete)
    ON_MESSAGE(WM_USER + 1, OnUserDestroy)
END_MESSAGE_MAP()

TEST(Dispatch, HandlerDeletingItsObject) {
    // One row per route that ends in deletion during a single sent message.
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"WM_CLOSE handler deletes", WM_CLOSE, 0},
        {"command handler deletes", WM_COMMAND, MAKEWPARAM(77, 0)},
        {"destroyed in a handler, deleted in PostNcDestroy", WM_USER + 1, 0},
    };
    for (const Case& c : cases) {
        CSelfDeletingWnd::nDestroyed = 0;
        // A fresh object per case, since each one is deleted inside the message sent to it.
        CSelfDeletingWnd* p = new CSelfDeletingWnd;
        ASSERT_TRUE(CreateTopLevel(*p));
        HWND hWnd = p->m_hWnd;
        ::SendMessage(hWnd, c.message, c.wParam, 0);
        EXPECT_FALSE(::IsWindow(hWnd)) << c.what;
        // Exactly one destructor call shows the deletion in the handler and PostNcDestroy did not
        // both delete.
        EXPECT_EQ(1, CSelfDeletingWnd::nDestroyed) << c.what;
        // The handle's map entry is gone, even though the handle itself is no longer valid.
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd)) << c.what;
    }
}

TEST(Dispatch, ReflectedHandlerDeletingTheChild) {
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CSelfDeletingWnd::nDestroyed = 0;
    CSelfDeletingWnd* pChild = new CSelfDeletingWnd;
    // Created as a child with ID 9, so the parent's WM_COMMAND names it in both wParam and lParam.
    ASSERT_TRUE(pChild->Create(NULL, "", WS_CHILD, kRect, &parent, 9));
    HWND hWndChild = pChild->m_hWnd;
    // The parent's map has no row for BN_DOUBLECLICKED. The notification is reflected to the
    // child, whose reflect handler deletes it while the parent is still dispatching; the parent
    // must survive.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(9, BN_DOUBLECLICKED), (LPARAM)hWndChild);
    EXPECT_EQ(1, CSelfDeletingWnd::nDestroyed);
    EXPECT_FALSE(::IsWindow(hWndChild));
    EXPECT_TRUE(::IsWindow(parent.m_hWnd));
}

// ---------------------------------------------------------------------------------------
// Commands from children: OnCommand, then the child's OnChildNotify (reflection), then the
// parent's map.

class CReflectingChild : public CWnd {
public:
    // Logs, then lets the base try the child's reflect rows. A TRUE result means the notification
    // was handled there, and the parent's map is skipped.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        g_log.push_back("child.OnChildNotify");
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    afx_msg void OnReflectedChange() { g_log.push_back("child.reflected"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CReflectingChild, CWnd)
    ON_CONTROL_REFLECT(EN_CHANGE, OnReflectedChange)
END_MESSAGE_MAP()

class CCommandParent : public CWnd {
public:
    // Called first for every WM_COMMAND the parent receives. The base implementation does the
    // reflection and the map lookup.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        g_log.push_back("parent.OnCommand");
        return CWnd::OnCommand(wParam, lParam);
    }
    afx_msg void OnChildChange() { g_log.push_back("parent.change"); }
    afx_msg void OnChildUpdate() { g_log.push_back("parent.update"); }
    afx_msg void OnMenuCommand() { g_log.push_back("parent.menu"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CCommandParent, CWnd)
    ON_CONTROL(EN_CHANGE, 300, OnChildChange)
    ON_CONTROL(EN_UPDATE, 300, OnChildUpdate)
    ON_COMMAND(301, OnMenuCommand)
END_MESSAGE_MAP()

TEST(Reflection, OnCommandThenChildThenParentMap) {
    CCommandParent parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CReflectingChild child;
    // ID 300 matches both ON_CONTROL rows in the parent's map.
    ASSERT_TRUE(child.Create("EDIT", "", WS_CHILD, kRect, &parent, 300));
    // Same ID 300 but no CWnd object, so there is nothing to reflect to.
    HWND hWndPlain = ::CreateWindow("EDIT", "", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd,
                                    (HMENU)300, NULL, NULL);
    struct Case {
        const char* what;
        WPARAM wParam;
        HWND hWndCtl;
        std::vector<std::string> log;
    } cases[] = {
        {"reflected: the parent's map does not see it", MAKEWPARAM(300, EN_CHANGE), child.m_hWnd,
         {"parent.OnCommand", "child.OnChildNotify", "child.reflected"}},
        {"not reflected: on to the parent's map", MAKEWPARAM(300, EN_UPDATE), child.m_hWnd,
         {"parent.OnCommand", "child.OnChildNotify", "parent.update"}},
        {"a child without object: straight to the map", MAKEWPARAM(300, EN_CHANGE), hWndPlain,
         {"parent.OnCommand", "parent.change"}},
        {"a menu command", MAKEWPARAM(301, 0), NULL, {"parent.OnCommand", "parent.menu"}},
    };
    // g_log is cleared per case, so each expected vector holds only that send's calls.
    for (const Case& c : cases) {
        g_log.clear();
        parent.SendMessage(WM_COMMAND, c.wParam, (LPARAM)c.hWndCtl);
        EXPECT_EQ(c.log, g_log) << c.what;
    }
}

TEST(Reflection, LockoutSwallowsTheChildrensNotificationsOnly) {
    CCommandParent parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CReflectingChild child;
    ASSERT_TRUE(child.Create("EDIT", "", WS_CHILD, kRect, &parent, 300));
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Marks the parent as the window whose child notifications are locked out. It is reset to NULL
    // below so later tests are unaffected.
    pState->m_hLockoutNotifyWindow = parent.m_hWnd;
    g_log.clear();
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(300, EN_UPDATE), (LPARAM)child.m_hWnd);
    child.SetWindowText("changed");  // the edit control's own EN_CHANGE / EN_UPDATE
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(301, 0), 0);
    pState->m_hLockoutNotifyWindow = NULL;
    // Every notification reached OnCommand and went no further; the menu command did.
    ASSERT_GE(g_log.size(), 3u);
    EXPECT_EQ("parent.menu", g_log.back());
    // Every entry except the last is OnCommand, so neither child.reflected, parent.change nor
    // parent.update appeared.
    for (size_t i = 0; i + 1 < g_log.size(); i++)
        EXPECT_EQ("parent.OnCommand", g_log[i]) << i;
}

// ---------------------------------------------------------------------------------------
// The handle map.

class CCountingWnd : public CWnd {
public:
    // Counts destructor runs across all objects of the class.
    static int nDeleted;
    // What DestroyWindow returned in the most recent destructor.
    static BOOL bDestroyResult;
    // Like the wrapper classes: the destructor destroys the window it still has.
    ~CCountingWnd() override {
        nDeleted++;
        bDestroyResult = DestroyWindow();
    }
};
int CCountingWnd::nDeleted = 0;
BOOL CCountingWnd::bDestroyResult = TRUE;

TEST(HandleMap, TemporariesAreSharedUntilIdleAndNeverDestroyWindows) {
    HWND hWnd = ::CreateWindow("STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    // FromHandle(NULL) gives NULL rather than a temporary object.
    EXPECT_EQ(nullptr, CWnd::FromHandle(NULL));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    // A handle without a permanent object gets a temporary one. A second lookup returns the same
    // temporary, and it never becomes permanent.
    CWnd* pTemp = CWnd::FromHandle(hWnd);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(hWnd, pTemp->m_hWnd);
    EXPECT_EQ(pTemp, CWnd::FromHandle(hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    // A temporary of a class whose destructor destroys its window.
    CCountingWnd::nDeleted = 0;
    CCountingWnd* pDerived = new CCountingWnd;
    pDerived->m_hWnd = hWnd;
    // Puts a derived object into the map as the temporary for hWnd, so idle cleanup deletes an
    // object whose destructor tries to destroy the window.
    AfxGetThreadState()->m_windowMap.SetTemporary(hWnd, pDerived);
    EXPECT_EQ(pDerived, CWnd::FromHandle(hWnd));

    // With count 0 the temporaries survive. With count 1 they are deleted, and OnIdle returns
    // FALSE.
    App().OnIdle(0);  // the first idle pass keeps them
    EXPECT_EQ(0, CCountingWnd::nDeleted);
    EXPECT_FALSE(App().OnIdle(1));
    EXPECT_EQ(1, CCountingWnd::nDeleted);
    // FALSE shows the temporary had no handle left when it was deleted, so its destructor's
    // DestroyWindow did nothing and the window survives.
    EXPECT_FALSE(CCountingWnd::bDestroyResult);  // it had no window any more
    EXPECT_TRUE(::IsWindow(hWnd));
    EXPECT_EQ(0u, AfxGetThreadState()->m_windowMap.TemporaryCount());
    ::DestroyWindow(hWnd);
}

// Temporaries of windows, menus and GDI objects made round after round go at every idle
// time, with nothing they wrap: no window, GDI object or map entry stays behind.
TEST(HandleMap, TemporariesOfEveryRoundGoAtIdle) {
    CWnd wnd;
    // The new menu handle is passed as the menu argument, so the window's menu is a real menu that
    // the loop's lookups can wrap.
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "Temporaries", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, NULL, ::CreateMenu()));
    ::AppendMenu(::GetMenu(wnd.m_hWnd), MF_POPUP, (UINT_PTR)::CreatePopupMenu(), "&Popup");
    CStatic label;
    ASSERT_TRUE(label.Create("text", WS_CHILD, kRect, &wnd));
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Count of permanent entries before the rounds. The rounds may only add temporaries.
    const size_t nPermanent = pState->m_windowMap.PermanentCount();
    // The body runs round after round, and its result must equal a default LiveCounts, checked
    // below: nothing made in a round may outlive it.
    const pvltest::LiveCounts growth = pvltest::GrowthOver(40, [&] {
        EXPECT_EQ(label.GetParent()->m_hWnd, wnd.m_hWnd);
        // The desktop window has no permanent object, so FromHandle makes a temporary CWnd for it.
        EXPECT_NE(CWnd::FromHandle(::GetDesktopWindow()), nullptr);
        CMenu* pMenu = wnd.GetMenu();
        ASSERT_NE(pMenu, nullptr);
        // The popup has no permanent CMenu, so FromHandle makes a temporary menu object.
        EXPECT_NE(CMenu::FromHandle(::GetSubMenu(pMenu->m_hMenu, 0)), nullptr);
        {
            CClientDC dc(&wnd);
            // The stock font gets a temporary CFont, and SelectObject returns the previously
            // selected font as another object. Selecting it back restores the DC before the client
            // DC goes out of scope.
            CFont* pOld = dc.SelectObject(CFont::FromHandle((HFONT)::GetStockObject(ANSI_VAR_FONT)));
            EXPECT_NE(pOld, nullptr);
            dc.SelectObject(pOld);
        }
        EXPECT_GT(pState->m_windowMap.TemporaryCount(), 0u);
        EXPECT_GT(pState->m_gdiMap.TemporaryCount(), 0u);
        // Calls OnIdle with a rising count until it returns FALSE. After that, all three maps must
        // hold no temporaries.
        for (LONG lCount = 0; App().OnIdle(lCount); lCount++) {
        }
        EXPECT_EQ(pState->m_windowMap.TemporaryCount(), 0u);
        EXPECT_EQ(pState->m_menuMap.TemporaryCount(), 0u);
        EXPECT_EQ(pState->m_gdiMap.TemporaryCount(), 0u);
    });
    EXPECT_EQ(growth, pvltest::LiveCounts());
    EXPECT_EQ(pState->m_windowMap.PermanentCount(), nPermanent);
    // The menu still exists, because idle cleanup drops only the wrapper objects.
    EXPECT_TRUE(::IsMenu(::GetMenu(wnd.m_hWnd)));
    wnd.DestroyWindow();
}

TEST(HandleMap, PermanentObjectWinsOverTemporary) {
    HWND hWnd = ::CreateWindow("STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    CWnd* pTemp = CWnd::FromHandle(hWnd);
    CWnd wnd;
    // Attaching makes wnd the permanent object, which FromHandle prefers over the existing
    // temporary.
    ASSERT_TRUE(wnd.Attach(hWnd));
    EXPECT_EQ(&wnd, CWnd::FromHandle(hWnd));
    EXPECT_NE(pTemp, CWnd::FromHandle(hWnd));
    CWnd other;
    EXPECT_FALSE(other.Attach(hWnd));  // one permanent object per window
    EXPECT_EQ(hWnd, wnd.Detach());
    // After Detach, the old temporary is found again, so its entry survived while the permanent
    // object existed.
    EXPECT_EQ(pTemp, CWnd::FromHandle(hWnd));
    EXPECT_TRUE(::IsWindow(hWnd));
    // Deletes the temporaries before the window is destroyed.
    App().OnIdle(1);
    ::DestroyWindow(hWnd);
}

TEST(HandleMap, DestroyWindowOfAnAttachedWindowDetachesIt) {
    HWND hWnd = ::CreateWindow("STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    CWnd wnd;
    ASSERT_TRUE(wnd.Attach(hWnd));  // attached, not subclassed: WM_NCDESTROY never reaches it
    // The detaching therefore has to happen inside DestroyWindow itself: afterwards m_hWnd is NULL
    // and the map has no entry.
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_FALSE(wnd.DestroyWindow());  // no window: FALSE, nothing else
}

class CNcDestroyWnd : public CWnd {
public:
    // Kept outside the object because it is read after the object's scope has ended.
    struct Seen {
        bool called = false;
        // Start values that are neither NULL nor real, so the fields read NULL only if
        // PostNcDestroy ran and saw NULL.
        HWND hWndInPost = (HWND)1;
        CWnd* mapped = (CWnd*)1;
        bool oldProcSawNcDestroy = false;
    };
    Seen* seen = NULL;
    // Copy of the handle, since m_hWnd is already NULL when PostNcDestroy runs.
    HWND hWndOrig = NULL;
    void PostNcDestroy() override {
        seen->called = true;
        seen->hWndInPost = m_hWnd;
        seen->mapped = CWnd::FromHandlePermanent(hWndOrig);
    }
};

// The edit procedure captured before the framework subclasses the control. Every message is
// forwarded to it through CallWindowProc.
WNDPROC g_oldEditProc = NULL;
// Points at a flag to set when WM_NCDESTROY reaches the procedure below. It is NULL outside the
// test, so stray calls record nothing.
bool* g_pSawNcDestroy = NULL;
LRESULT CALLBACK WatchNcDestroyProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY && g_pSawNcDestroy != NULL)
        *g_pSawNcDestroy = true;
    return CallWindowProc(g_oldEditProc, hWnd, message, wParam, lParam);
}

TEST(HandleMap, NcDestroyPassesOnThenLeavesTheMapThenPostNcDestroy) {
    CNcDestroyWnd::Seen seen;
    HWND hWnd = ::CreateWindow("EDIT", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    // Installed before SubclassWindow, so this procedure becomes the one the object passes
    // messages on to.
    g_oldEditProc = (WNDPROC)SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)WatchNcDestroyProc);
    g_pSawNcDestroy = &seen.oldProcSawNcDestroy;
    {
        CNcDestroyWnd wnd;
        wnd.seen = &seen;
        wnd.hWndOrig = hWnd;
        ASSERT_TRUE(wnd.SubclassWindow(hWnd));
        ::DestroyWindow(hWnd);
        // m_hWnd is already cleared by the time DestroyWindow returns.
        EXPECT_EQ(nullptr, wnd.m_hWnd);
    }
    g_pSawNcDestroy = NULL;
    // Together these show the order: the old procedure saw WM_NCDESTROY, the map entry was gone,
    // and m_hWnd was NULL by the time PostNcDestroy ran.
    EXPECT_TRUE(seen.called);
    EXPECT_EQ(nullptr, seen.hWndInPost);
    EXPECT_EQ(nullptr, seen.mapped);
    EXPECT_TRUE(seen.oldProcSawNcDestroy);
}

TEST(HandleMap, ObjectGoingAwayDestroysItsWindow) {
    // Plain CWnd on the heap. Deleting it destroys its window and removes its map entry.
    CWnd* p = new CWnd;
    ASSERT_TRUE(CreateTopLevel(*p));
    HWND hWnd = p->m_hWnd;
    delete p;
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

// ---------------------------------------------------------------------------------------
// Subclassing controls of a dialog template.

INT_PTR CALLBACK PlainDlgProc(HWND, UINT message, WPARAM, LPARAM) {
    // TRUE for WM_INITDIALOG lets the dialog manager set the initial focus. FALSE for every other
    // message leaves it to the dialog manager's default processing.
    return message == WM_INITDIALOG;
}

// Owns a modeless dialog built from IDD_TEST_DIALOG for one test. The destructor destroys it only
// if it is still a window.
struct TestDialog {
    HWND hWnd;
    TestDialog() {
        hWnd = ::CreateDialog(::GetModuleHandle(NULL), MAKEINTRESOURCE(IDD_TEST_DIALOG), NULL, PlainDlgProc);
    }
    ~TestDialog() {
        if (::IsWindow(hWnd))
            ::DestroyWindow(hWnd);
    }
};

class CUpperEdit : public CEdit {
public:
    // Counts the WM_SETTEXT messages that reach the object through its map.
    int nSetText = 0;
    // Seen by the object, then carried out by the edit control's own procedure.
    afx_msg LRESULT OnSetTextMsg(WPARAM, LPARAM lParam) {
        nSetText++;
        // Default passes the current message on to the procedure the control had before
        // subclassing, so the text is actually set.
        return Default();
    }
    afx_msg LRESULT OnGetTextLengthMsg(WPARAM wParam, LPARAM lParam) {
        // For "hello" the control reports 5, so this returns 1005.
        return DefWindowProc(WM_GETTEXTLENGTH, wParam, lParam) + 1000;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CUpperEdit, CEdit)
    ON_MESSAGE(WM_SETTEXT, OnSetTextMsg)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLengthMsg)
END_MESSAGE_MAP()

TEST(Subclass, DlgItemKeepsTheOldProcedureForDefault) {
    TestDialog dlg;
    ASSERT_NE(nullptr, dlg.hWnd);
    CWnd dialog;
    // Attached rather than subclassed, so the dialog keeps its own procedure. Detach at the end
    // leaves the handle to TestDialog's destructor.
    ASSERT_TRUE(dialog.Attach(dlg.hWnd));
    HWND hWndEdit = ::GetDlgItem(dlg.hWnd, IDC_TEST_EDIT);
    // Compared again after UnsubclassWindow, to show the original procedure is put back.
    LONG_PTR oldProc = GetWindowLongPtr(hWndEdit, GWLP_WNDPROC);
    CUpperEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_TEST_EDIT, &dialog));
    EXPECT_EQ(hWndEdit, edit.m_hWnd);
    EXPECT_EQ(&edit, CWnd::FromHandlePermanent(hWndEdit));
    ::SetWindowText(hWndEdit, "hello");
    EXPECT_EQ(1, edit.nSetText);
    char sz[32];
    ::GetWindowText(hWndEdit, sz, sizeof(sz));  // WM_GETTEXT: no row, the edit control's own
    EXPECT_STREQ("hello", sz);
    EXPECT_EQ(1005, ::SendMessage(hWndEdit, WM_GETTEXTLENGTH, 0, 0));
    ::SendMessage(hWndEdit, EM_SETSEL, 1, 3);  // the control still works as an edit control
    DWORD start = 0, end = 0;
    ::SendMessage(hWndEdit, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(1u, start);
    EXPECT_EQ(3u, end);

    // The 3-D look asked for afterwards leaves the object's procedure and its rows in place.
    const LONG_PTR subclassedProc = GetWindowLongPtr(hWndEdit, GWLP_WNDPROC);
    EXPECT_TRUE(edit.SubclassCtl3d(3));
    EXPECT_EQ(subclassedProc, GetWindowLongPtr(hWndEdit, GWLP_WNDPROC));
    ::SetWindowText(hWndEdit, "hello");
    EXPECT_EQ(2, edit.nSetText);

    CUpperEdit second;
    EXPECT_FALSE(second.SubclassDlgItem(IDC_TEST_EDIT, &dialog));  // subclassed once only
    EXPECT_FALSE(second.SubclassDlgItem(999, &dialog));           // no such control
    EXPECT_EQ(nullptr, second.m_hWnd);
    EXPECT_FALSE(second.SubclassCtl3d());                          // no window to give the look

    // Returns the handle, restores the saved procedure and removes the permanent entry.
    EXPECT_EQ(hWndEdit, edit.UnsubclassWindow());
    EXPECT_EQ(oldProc, GetWindowLongPtr(hWndEdit, GWLP_WNDPROC));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWndEdit));
    dialog.Detach();
}

TEST(Subclass, DialogTakesTheApplicationDialogColours) {
    TestDialog dlg;
    CWnd dialog;
    // Subclassed this time, so WM_CTLCOLOR messages pass through the framework before the dialog
    // manager.
    ASSERT_TRUE(dialog.SubclassWindow(dlg.hWnd));
    HDC hDC = ::CreateCompatibleDC(NULL);
    HWND hWndLabel = ::GetDlgItem(dlg.hWnd, IDC_TEST_LABEL);
    HWND hWndReadOnly = ::GetDlgItem(dlg.hWnd, IDC_TEST_READONLY);
    // Without SetDialogBkColor the dialog manager answers.
    LRESULT before = dialog.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hDC, (LPARAM)hWndLabel);
    // Background colour first, then text colour. The answer below shows the brush the application
    // stores in m_hDlgBkBrush.
    App().SetDialogBkColor(RGB(0, 128, 64), RGB(200, 0, 0));
    LRESULT r = dialog.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hDC, (LPARAM)hWndLabel);
    EXPECT_EQ((LRESULT)App().m_hDlgBkBrush, r);
    EXPECT_NE(before, r);
    // Besides returning the brush, the handler sets the DC's background and text colours.
    EXPECT_EQ(RGB(0, 128, 64), ::GetBkColor(hDC));
    EXPECT_EQ(RGB(200, 0, 0), ::GetTextColor(hDC));
    EXPECT_EQ((LRESULT)App().m_hDlgBkBrush, dialog.SendMessage(WM_CTLCOLORDLG, (WPARAM)hDC, (LPARAM)dlg.hWnd));
    // The read-only edit also sends WM_CTLCOLORSTATIC, yet it gets a different brush.
    // WM_CTLCOLOREDIT does not get the brush either.
    EXPECT_NE((LRESULT)App().m_hDlgBkBrush,
              dialog.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hDC, (LPARAM)hWndReadOnly));
    EXPECT_NE((LRESULT)App().m_hDlgBkBrush, dialog.SendMessage(WM_CTLCOLOREDIT, (WPARAM)hDC, 0));
    // What the user sees: the dialog's background in the colour.
    auto dib = pvltest::Render(dlg.hWnd, true);
    // A pixel three in from the bottom-right corner of the rendered dialog must be the background
    // colour.
    EXPECT_EQ(RGB(0, 128, 64), dib->pixel(dib->width() - 3, dib->height() - 3));
    // Windows that are not dialogs keep their own colours.
    CWnd plain;
    ASSERT_TRUE(CreateTopLevel(plain));
    // A framework window that is not a dialog does not get the brush.
    EXPECT_NE((LRESULT)App().m_hDlgBkBrush, plain.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hDC, 0));
    ::DeleteObject(App().m_hDlgBkBrush);
    // The brush is held by the application object. Deleting it and clearing the field keeps later
    // tests from getting these colours.
    App().m_hDlgBkBrush = NULL;
    ::DeleteDC(hDC);
}

// ---------------------------------------------------------------------------------------
// The exception boundary.

class CThrowingWnd : public CWnd {
public:
    // Which exception OnCreate and OnSize throw. None throws nothing.
    enum Kind { None, User, Framework, Std, Int } createKind = None, sizeKind = None;
    bool postNcDestroyCalled = false;
    // Throws an exception of the chosen kind: a user exception, a heap CException, a standard
    // exception or a plain int.
    static void Throw(Kind k) {
        switch (k) {
        case User: AfxThrowUserException();
        case Framework: throw new CException;
        case Std: throw std::runtime_error("bad");
        case Int: throw 5;
        case None: break;
        }
    }
    afx_msg int OnCreate(LPCREATESTRUCT) {
        Throw(createKind);
        // Reached only for None; returning 0 lets creation continue.
        return 0;
    }
    afx_msg void OnSize(UINT, int, int) { Throw(sizeKind); }
    // Records that the object was told its window is gone, even when creation failed.
    void PostNcDestroy() override { postNcDestroyCalled = true; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

TEST(ExceptionBoundary, FailedCreateReturnsMinusOneAndUserExceptionIsSilent) {
    struct Case {
        CThrowingWnd::Kind kind;
        // Message boxes expected: none for the user exception and one for each other kind.
        size_t boxes;
    } cases[] = {
        {CThrowingWnd::User, 0},
        {CThrowingWnd::Framework, 1},
        {CThrowingWnd::Std, 1},
        {CThrowingWnd::Int, 1},
    };
    for (const Case& c : cases) {
        MessageBoxWatcher watcher;
        CThrowingWnd wnd;
        wnd.createKind = c.kind;
        // The exception ends creation: CreateEx fails, no window is left, and PostNcDestroy still
        // runs.
        EXPECT_FALSE(CreateTopLevel(wnd)) << c.kind;
        EXPECT_EQ(nullptr, wnd.m_hWnd) << c.kind;
        EXPECT_TRUE(wnd.postNcDestroyCalled) << c.kind;
        ASSERT_EQ(c.boxes, watcher.boxes.size()) << c.kind;
        if (c.boxes) {
            EXPECT_EQ("Framework Test Application", watcher.boxes[0].caption);
        }
    }
}

TEST(ExceptionBoundary, OtherMessagesGoOnAfterAnException) {
    MessageBoxWatcher watcher;
    CThrowingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    wnd.sizeKind = CThrowingWnd::User;
    // The exception escapes OnSize, yet SendMessage returns 0, and for a user exception no box
    // appears.
    EXPECT_EQ(0, wnd.SendMessage(WM_SIZE, 0, MAKELPARAM(5, 5)));
    EXPECT_EQ(0u, watcher.boxes.size());
    wnd.sizeKind = CThrowingWnd::Std;
    ::SetWindowPos(wnd.m_hWnd, NULL, 0, 0, 250, 150, SWP_NOMOVE | SWP_NOZORDER);  // from the system
    // A standard exception from a WM_SIZE sent by the system shows exactly one box and leaves the
    // window alive.
    EXPECT_EQ(1u, watcher.boxes.size());
    EXPECT_TRUE(::IsWindow(wnd.m_hWnd));
    wnd.sizeKind = CThrowingWnd::None;
    // The last message is restored after the exception: Default() of an outer message
    // still passes that message on.
    wnd.SetWindowText("still working");
    EXPECT_EQ("still working", pvltest::WindowText(wnd.m_hWnd));
}

// ---------------------------------------------------------------------------------------
// The pre-translation walk.

std::vector<std::pair<int, MSG>> g_filtered;
// Hook handle needed by CallNextHookEx; the walk test releases it at its end.
HHOOK g_hFilterHook = NULL;
LRESULT CALLBACK MsgFilterHook(int nCode, WPARAM wParam, LPARAM lParam) {
    // Negative codes must be passed on untouched, as hook procedures require. Every other call is
    // stored with a copy of its message.
    if (nCode >= 0)
        g_filtered.push_back({nCode, *(MSG*)lParam});
    return CallNextHookEx(g_hFilterHook, nCode, wParam, lParam);
}

// Every queued message through the application's loop step (with its pre-translation).
void PumpThroughApp() {
    MSG msg;
    // PM_NOREMOVE only checks that a message is waiting. PumpMessage itself takes the message and
    // handles it, pre-translation included.
    while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE))
        App().PumpMessage();
}

class CPreTranslateWnd : public CWnd {
public:
    std::string name;
    bool dialogNavigation = false;
    // Logs the window's name for each WM_KEYDOWN, so g_log records the order in which the objects
    // were asked.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN)
            g_log.push_back(name);
        // As a view holding tabbed pages does: the dialog manager's navigation.
        return dialogNavigation && ::IsDialogMessage(m_hWnd, pMsg);
    }
};

TEST(PreTranslate, WalkReachesTheMessageFilterThroughDialogNavigation) {
    CPreTranslateWnd outer, host;
    outer.name = "outer";
    host.name = "host";
    host.dialogNavigation = true;
    ASSERT_TRUE(CreateTopLevel(outer));
    ASSERT_TRUE(host.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kRect, &outer, 1));
    // Children without objects: the walk passes over them.
    HWND hWndEdit = ::CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 20,
                                   host.m_hWnd, (HMENU)2, NULL, NULL);
    HWND hWndButton = ::CreateWindow("BUTTON", "b", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 30, 50,
                                     20, host.m_hWnd, (HMENU)3, NULL, NULL);
    ASSERT_NE(nullptr, hWndButton);
    // Hook for this thread only. IsDialogMessage reports the messages it handles to it with the
    // code MSGF_DIALOGBOX.
    g_hFilterHook = SetWindowsHookEx(WH_MSGFILTER, MsgFilterHook, NULL, GetCurrentThreadId());
    // The walk goes up from the target window and stops at the main window, so outer is made main
    // here.
    App().m_pMainWnd = &outer;
    struct Case {
        const char* what;
        bool hostNavigates;
        std::vector<std::string> walk;
        bool filtered;
    } cases[] = {
        {"the host's dialog navigation takes the key", true, {"host"}, true},
        {"no navigation: on up to the main window", false, {"host", "outer"}, false},
    };
    for (const Case& c : cases) {
        host.dialogNavigation = c.hostNavigates;
        g_log.clear();
        g_filtered.clear();
        mfctest::PumpMessages();
        ::PostMessage(hWndEdit, WM_KEYDOWN, VK_TAB, 0);
        PumpThroughApp();
        EXPECT_EQ(c.walk, g_log) << c.what;
        // Set only when the filter saw the Tab key-down for the edit in dialog-box context, which
        // happens only when host called IsDialogMessage.
        bool sawTab = false;
        for (auto& f : g_filtered)
            sawTab |= f.first == MSGF_DIALOGBOX && f.second.message == WM_KEYDOWN &&
                      f.second.wParam == VK_TAB && f.second.hwnd == hWndEdit;
        EXPECT_EQ(c.filtered, sawTab) << c.what;
    }
    // The walk ends at the main window: windows above it are not asked.
    App().m_pMainWnd = &host;
    host.dialogNavigation = false;
    g_log.clear();
    mfctest::PumpMessages();
    ::PostMessage(hWndEdit, WM_KEYDOWN, 'A', 0);
    PumpThroughApp();
    // With host as the main window, outer above it is never asked.
    EXPECT_EQ(std::vector<std::string>{"host"}, g_log);
    // Cleared so that later message pumps do not use a window this test destroys.
    App().m_pMainWnd = NULL;
    UnhookWindowsHookEx(g_hFilterHook);
}

TEST(PreTranslate, TakenMessagesAreNotDispatched) {
    struct CEater : CWnd {
        // Takes only WM_USER + 9. Returning TRUE means the message is not dispatched.
        BOOL PreTranslateMessage(MSG* pMsg) override { return pMsg->message == WM_USER + 9; }
    };
    CEater eater;
    ASSERT_TRUE(CreateTopLevel(eater));
    CCreateLogWnd child;
    ASSERT_TRUE(child.Create(NULL, "", WS_CHILD, kRect, &eater, 1));
    mfctest::PumpMessages();
    child.seen.clear();
    // Both are posted to the child, and the parent's PreTranslateMessage is asked about each one
    // as the walk goes up.
    child.PostMessage(WM_USER + 9);
    child.PostMessage(WM_USER + 10);
    // One PumpMessage per posted message. Each returns TRUE because neither message is WM_QUIT.
    ASSERT_TRUE(App().PumpMessage());
    ASSERT_TRUE(App().PumpMessage());
    // The child's WindowProc saw only WM_USER + 10; the eaten message never reached it.
    EXPECT_EQ(std::vector<UINT>{WM_USER + 10}, child.seen);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// GDI objects and DCs: each object gives back what it holds.

class CPaintingWnd : public CWnd {
public:
    // Colour the paint handler fills the client area with. The test reads it back at 5,5.
    COLORREF fill = RGB(10, 20, 30);
    int nPaints = 0;
    afx_msg void OnPaint() {
        // CPaintDC begins and ends the paint, so the DC is released when the handler returns.
        CPaintDC dc(this);
        nPaints++;
        RECT rc;
        GetClientRect(&rc);
        HBRUSH hbr = ::CreateSolidBrush(fill);
        ::FillRect(dc, &rc, hbr);
        ::DeleteObject(hbr);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPaintingWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(Gdi, ObjectsAndDCsAreGivenBack) {
    // Baseline counts. After the window is destroyed and the brush deleted, both must be back at
    // these values.
    long objects = pvltest::LiveGdiObjects(), dcs = pvltest::LiveDCs();
    CPaintingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "Paint", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 150, NULL, NULL));
    wnd.UpdateWindow();
    EXPECT_GE(wnd.nPaints, 1);
    {
        CFont font;
        ASSERT_TRUE(font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
        // A second CreateFont on an object that already holds a font fails. The count check below
        // shows it made no extra object.
        EXPECT_FALSE(font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
        CStatic label;
        ASSERT_TRUE(label.Create("text", WS_CHILD, kRect, &wnd));
        // FALSE asks the label not to redraw. WM_GETFONT then returns the same handle.
        label.SetFont(&font, FALSE);
        EXPECT_EQ((WPARAM)(HFONT)font, (WPARAM)label.SendMessage(WM_GETFONT));
        CClientDC client(&wnd);
        CWindowDC screen(NULL);
        EXPECT_GT(screen.GetDeviceCaps(LOGPIXELSY), 0);
        // What the paint handler drew is on the window.
        EXPECT_EQ(RGB(10, 20, 30), ::GetPixel(client, 5, 5));
        // Exactly one object beyond the baseline, the font; the paint handler deletes its brush
        // before returning.
        EXPECT_EQ(objects + 1, pvltest::LiveGdiObjects());
    }
    // Default colours first, then new ones. The second call must replace the first brush, leaving
    // a single brush alive.
    App().SetDialogBkColor();
    App().SetDialogBkColor(RGB(1, 2, 3));
    EXPECT_EQ(objects + 1, pvltest::LiveGdiObjects());
    ::DeleteObject(App().m_hDlgBkBrush);
    App().m_hDlgBkBrush = NULL;
    wnd.DestroyWindow();
    // Window destroyed and brush deleted, so the object and DC counts match the baseline.
    EXPECT_EQ(objects, pvltest::LiveGdiObjects());
    EXPECT_EQ(dcs, pvltest::LiveDCs());
}

TEST(Gdi, MenuObjectsAndTemporaries) {
    CWnd wnd;
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_STRING, 1, "Item");
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "Menu", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, NULL, hMenu));
    // The menu has no permanent CMenu, so GetMenu returns a temporary that FromHandle finds as
    // well.
    CMenu* pTemp = wnd.GetMenu();
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(hMenu, pTemp->GetSafeHmenu());
    EXPECT_EQ(pTemp, CMenu::FromHandle(hMenu));
    App().OnIdle(1);  // the temporary goes, the menu stays
    EXPECT_TRUE(::IsMenu(hMenu));
    {
        CMenu menu;
        // The attached object is permanent, so GetMenu now returns it. Detach before the scope
        // ends keeps the menu alive when the object goes.
        ASSERT_TRUE(menu.Attach(hMenu));
        EXPECT_EQ(&menu, wnd.GetMenu());
        EXPECT_EQ(hMenu, menu.Detach());
    }
    EXPECT_TRUE(::IsMenu(hMenu));
    CMenu* pOwned = new CMenu;
    // The new popup menu belongs to pOwned, so deleting the object destroys the menu.
    ASSERT_TRUE(pOwned->Attach(::CreatePopupMenu()));
    HMENU hOwned = *pOwned;
    delete pOwned;
    EXPECT_FALSE(::IsMenu(hOwned));  // a menu object takes its menu with it
    // The safe handle of no object is NULL (programs pass pParent->GetSafeHwnd() without a parent).
    CMenu* volatile pNoMenu = NULL;
    // The pointers are volatile, so the calls are made on a NULL that is loaded at run time.
    CWnd* volatile pNoWnd = NULL;
    EXPECT_EQ(nullptr, pNoMenu->GetSafeHmenu());
    EXPECT_EQ(nullptr, pNoWnd->GetSafeHwnd());
}
