// Creation and registration of the tree: classes and hooks, defaults, the dialog-editor
// samples, version tests, messages before creation and after destruction, a tree destroyed
// inside its own notifications, focus, forwarding and WM_CLOSE.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"
#include <algorithm>
#include <functional>

using namespace treetest;

namespace {

// Registers the class the first time only, with DefWindowProcA and one LONG_PTR of extra bytes, so
// window long 0 can be read. It then creates a 300 by 300 top-level window of that class.
HWND CreateTopLevel(const char *className) {
    WNDCLASSA wc = {};
    if (!GetClassInfoA(GetModuleHandleA(nullptr), className, &wc)) {
        wc.lpfnWndProc = DefWindowProcA;
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = className;
        RegisterClassA(&wc);
    }
    return CreateWindowExA(0, className, "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

class Creation : public TreeTest {
protected:
    // The version override is reset so that a version forced by one test cannot affect trees
    // created by later tests.
    void TearDown() override {
        g_pvlTreeVersionOverride = 0;
        TreeTest::TearDown();
    }
};

TEST_F(Creation, NewTreeHasItsDefaults) {
    EXPECT_EQ(pvltest::ClassName(tree_), PVLTREE_CLASS);
    // The window carries the PVLTREE_PROP_TREE property with the value 1.
    EXPECT_EQ(GetPropA(tree_, PVLTREE_PROP_TREE), reinterpret_cast<HANDLE>(1));
    struct Case { UINT msg; LRESULT expect; };
    const Case cases[] = {
        {PVLTREEM_GETCOUNT, 0}, {PVLTREEM_GETBUTTONS, TRUE}, {PVLTREEM_GETLINES, TRUE},
        {PVLTREEM_GETROOTBUTTONS, FALSE}, {PVLTREEM_GETROWHEADERSTYLE, 3}, {PVLTREEM_GETROWHEADERWIDTH, 0},
        {PVLTREEM_GETSHOWHEADERS, FALSE}, {PVLTREEM_GETCOLUMNSIZING, TRUE}, {PVLTREEM_GETROWTITLEBUTTON, TRUE},
        {PVLTREEM_GETGRIDSTYLE, 2}, {PVLTREEM_GETDRAGMODE, 0}, {PVLTREEM_GETFORWARDMSGS, TRUE},
        {PVLTREEM_GETTEXTCOLUMN, 0}, {PVLTREEM_GETITEMLINES, 1}, {PVLTREEM_GETTABENDSCHILD, TRUE},
        {PVLTREEM_GETCARET, 0}, {PVLTREEM_GETSEL, -1}, {PVLTREEM_GETTOPINDEX, 0}, {PVLTREEM_GETDROPTARGET, -1},
        {PVLTREEM_GETPRESSEDHEADER, -1}, {PVLTREEM_GETHORZPOS, 0}, {PVLTREEM_GETHORZEXTENT, 0},
        {PVLTREEM_GETCOLUMNTITLELEN, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.msg);
        EXPECT_EQ(Send(c.msg), c.expect);
    }
    EXPECT_EQ(Send(WM_GETFONT), reinterpret_cast<LRESULT>(GetStockObject(SYSTEM_FONT)));
    PVLTREE_COLUMNEX *cols = nullptr;
    ASSERT_EQ(Send(PVLTREEM_GETCOLUMNSEX, 0, reinterpret_cast<LPARAM>(&cols)), 1);
    EXPECT_EQ(cols[0].width, -1);
    // The single default column has width -1, format 0x0800 and no title.
    EXPECT_EQ(cols[0].cellFormat, 0x0800u);
    EXPECT_EQ(cols[0].title, nullptr);
    TEXTMETRICA tm;
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // For example, a 16-pixel system font gives rows 16 high, and a font shorter than 11 gives 11.
    EXPECT_EQ(Send(PVLTREEM_GETITEMHEIGHT), std::max<LRESULT>(tm.tmHeight, 11));   // the button bitmap is 11 high
}

TEST_F(Creation, RegistrationFunctions) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // Both calls succeed without registering anything new.
    EXPECT_TRUE(PvlTree_RegisterClass(instance, instance, FALSE));   // a previous instance: nothing to do
    EXPECT_TRUE(PvlTree_RegisterClass(instance, nullptr, FALSE));    // already registered
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(instance, PVLTREE_CLASS, &wc));
    EXPECT_EQ(wc.cbWndExtra, static_cast<int>(sizeof(LONG_PTR)));
    EXPECT_TRUE(wc.style & CS_DBLCLKS);
    EXPECT_EQ(wc.lpfnWndProc, PvlTree_WindowProc);

    // RegisterApp adds the app class and installs the mouse and keyboard hooks. UnregisterApp sets
    // both hooks back to null.
    ASSERT_TRUE(PvlTree_RegisterApp(instance));
    EXPECT_TRUE(GetClassInfoA(instance, PVLTREE_CLASS_APP, &wc));
    EXPECT_NE(g_pvlTreeMouseHook, nullptr);
    EXPECT_NE(g_pvlTreeKeyboardHook, nullptr);
    EXPECT_TRUE(PvlTree_RegisterApp(instance));                      // the class exists: still fine
    PvlTree_UnregisterApp(instance);
    EXPECT_EQ(g_pvlTreeMouseHook, nullptr);
    EXPECT_EQ(g_pvlTreeKeyboardHook, nullptr);
    EXPECT_TRUE(PvlTree_RegisterAppSystem(instance));                // not Win32s: nothing to do
    EXPECT_EQ(g_pvlTreeMouseHook, nullptr);
    PvlTree_UnregisterClass(instance);
    // UnregisterClass leaves the tree class registered.
    EXPECT_TRUE(GetClassInfoA(instance, PVLTREE_CLASS, &wc));        // classes stay
}

// The window procedure is called directly on a window of another class, which has no instance. It
// returns 0 and never stores anything in window long 0.
TEST_F(Creation, MessagesBeforeCreationReturnZeroAndAllocateNothing) {
    HWND bare = CreateTopLevel("PvlTreeBare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(PvlTree_WindowProc(bare, PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>("x")), 0);
    EXPECT_EQ(PvlTree_WindowProc(bare, WM_ERASEBKGND, 0, 0), 0);
    EXPECT_EQ(GetWindowLongPtrA(bare, 0), 0);
    DestroyWindow(bare);
    // After destruction: no instance, every message answers 0.
    HWND gone = tree_;
    DestroyWindow(tree_);
    // Once the tree is destroyed, the old handle has no instance and messages return 0.
    EXPECT_EQ(PvlTree_WindowProc(gone, PVLTREEM_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(PvlTree_GetInstance(gone), nullptr);
}

// Each case builds a new tree, has the parent destroy it while handling one notification, and
// checks that the window is gone.
TEST_F(Creation, TreeDestroyedInsideItsNotificationsIsFreedSafely) {
    struct Case { WORD code; std::function<void()> trigger; };
    const Case cases[] = {
        {PVLTREEN_SETFOCUS, [&] { Send(WM_SETFOCUS); }},
        {PVLTREEN_KILLFOCUS, [&] { Send(WM_KILLFOCUS); }},
        {PVLTREEN_TOPCHANGE, [&] { Send(WM_VSCROLL, SB_BOTTOM); }},
        {PVLTREEN_CARETCHANGE, [&] { Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(-1), 0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        Create(PVLTREES_NOTIFY, 200, 60);
        // Item 2 is the only child, of item 1. Giving item 0 the text "z" makes the root sort move
        // it, which moves the caret.
        AddLevels({0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
        Send(PVLTREEM_SETTEXT, 0, reinterpret_cast<LPARAM>("z"));
        // Item 1 is collapsed, which hides item 2.
        Send(PVLTREEM_EXPAND, 1, MAKELPARAM(FALSE, FALSE));
        Send(PVLTREEM_SETCARET, 1);   // after the sort its row holds item 2
        HWND tree = tree_;
        // The tree handle is captured by value because tree_ is replaced by the next Create.
        parent_->onCommand = [tree, &c](const pvltest::Notification &n) {
            if (n.code == c.code) DestroyWindow(tree);
        };
        c.trigger();
        parent_->onCommand = nullptr;
        EXPECT_FALSE(IsWindow(tree));
    }
}

// A parent whose class is "DlgEdit" makes a new tree fill in ten sample items at fixed levels,
// with no buttons.
TEST_F(Creation, DialogEditorShowsTenSampleItemsWithoutButtons) {
    HWND editor = CreateTopLevel("DlgEdit");
    HWND tree = CreateWindowExA(0, PVLTREE_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 200, editor, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    auto send = [tree](UINT msg, WPARAM w = 0) { return PvlTree_WindowProc(tree, msg, w, 0); };
    ASSERT_EQ(send(PVLTREEM_GETCOUNT), 10);
    const int levels[] = {0, 1, 2, 3, 4, 3, 2, 2, 1, 1};
    for (int i = 0; i < 10; i++) EXPECT_EQ(send(PVLTREEM_GETLEVEL, i), levels[i]);
    char text[32];
    PvlTree_WindowProc(tree, PVLTREEM_GETTEXT, 9, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Item Ten");
    EXPECT_FALSE(send(PVLTREEM_GETBUTTONS));
    DestroyWindow(editor);
}

// Fifty rows in 100 pixels overflow the client area. Normally this adds WS_VSCROLL, but with
// PVLTREES_KEEPSCROLLBARS the style is not set.
TEST_F(Creation, ScrollBarsFollowTheContentUnlessKept) {
    Create(PVLTREES_NOTIFY, 200, 100);
    for (int i = 0; i < 50; i++) Add("x");
    EXPECT_TRUE(GetWindowLongA(tree_, GWL_STYLE) & WS_VSCROLL);
    Create(PVLTREES_KEEPSCROLLBARS, 200, 100);
    for (int i = 0; i < 50; i++) Add("x");
    EXPECT_FALSE(GetWindowLongA(tree_, GWL_STYLE) & WS_VSCROLL);
}

// The client height is cut down to whole rows. For example, with rows 16 high, 107 becomes 96,
// which is within one row of 107.
TEST_F(Creation, IntegralHeightTrimsToWholeRows) {
    Create(PVLTREES_INTEGRALHEIGHT, 200, 107);
    RECT rc;
    GetClientRect(tree_, &rc);
    const LRESULT rowHeight = Send(PVLTREEM_GETITEMHEIGHT);
    EXPECT_EQ(rc.bottom % rowHeight, 0);
    EXPECT_GT(rc.bottom, 107 - rowHeight);
    EXPECT_LE(rc.bottom, 107);
}

// The forced version decides oldLook, whether a SetScrollInfo pointer is found, and win32s. For
// 0x00003303 the expected oldLook is replaced with TRUE below.
TEST_F(Creation, VersionTestsDecideOldLookScrollInfoAndWin32s) {
    struct Case { DWORD version; BOOL oldLook, scrollInfo, win32s; };
    const Case cases[] = {
        {0, FALSE, TRUE, FALSE},                 // what wine reports
        {0x00000A03, TRUE, FALSE, FALSE},        // NT 3.10
        {0x00003303, FALSE, TRUE, FALSE},        // NT 3.51: scroll info, still the old look
        {0x00003403, FALSE, TRUE, FALSE},        // NT 3.52
        {0x80000A03, TRUE, FALSE, TRUE},         // Win32s on Windows 3.10
        {0x80000004, FALSE, TRUE, FALSE},        // Windows 95
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        g_pvlTreeVersionOverride = c.version;
        Create();
        PVLTREE_INSTANCE *ctl = PvlTree_GetInstance(tree_);
        const BOOL oldLook = c.version == 0x00003303 ? TRUE : c.oldLook;
        EXPECT_EQ(ctl->oldLook, oldLook);
        EXPECT_EQ(ctl->pfnSetScrollInfo != nullptr, c.scrollInfo != FALSE);
        EXPECT_EQ(ctl->win32s, c.win32s);
    }
}

// Under Win32s only the low 16 bits of wParam count, read as signed. MAKEWPARAM(1, 7) inserts at
// 1, and 0xFFFF is -1, which appends at 3. Without the override the whole value is too large, and
// the item is appended at 2.
TEST_F(Creation, Win32sTakesItemArgumentsAsSigned16Bits) {
    g_pvlTreeVersionOverride = 0x80000A03;
    Create();
    AddLevels({0, 0});
    EXPECT_EQ(Send(PVLTREEM_INSERTITEM, MAKEWPARAM(1, 7), reinterpret_cast<LPARAM>("x")), 1);
    EXPECT_EQ(Send(PVLTREEM_INSERTITEM, 0xFFFF, reinterpret_cast<LPARAM>("y")), 3);   // -1: append
    g_pvlTreeVersionOverride = 0;
    Create();
    AddLevels({0, 0});
    EXPECT_EQ(Send(PVLTREEM_INSERTITEM, MAKEWPARAM(1, 7), reinterpret_cast<LPARAM>("x")), 2);
}

TEST_F(Creation, FocusMessagesNotifyAlwaysAndPassFocusToAChild) {
    // The style is 0, without PVLTREES_NOTIFY, and both focus notifications are still sent.
    Create(0);
    Send(WM_SETFOCUS);
    Send(WM_KILLFOCUS);
    EXPECT_EQ(Codes(), (std::vector<WORD>{PVLTREEN_SETFOCUS, PVLTREEN_KILLFOCUS}));
    // The parent is shown so that SetFocus can work. Focus given to the tree passes to its child
    // edit.
    ShowWindow(parent_->hwnd(), SW_SHOWNA);
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, tree_, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    SetFocus(tree_);
    EXPECT_EQ(GetFocus(), edit);
    ShowWindow(parent_->hwnd(), SW_HIDE);
}

TEST_F(Creation, WindowMessagesWithFixedAnswers) {
    struct Case { UINT msg; LRESULT expect; };
    const Case cases[] = {
        {WM_ERASEBKGND, 1}, {WM_MOUSEACTIVATE, MA_ACTIVATE}, {WM_CHAR, 0},
        {WM_USER + 6, 0}, {WM_USER + 76, 0}, {WM_USER + 179, 0},   // numbers the tree does not handle
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.msg);
        // Every case is sent with 'a' as wParam, and none of them notifies the parent.
        EXPECT_EQ(Send(c.msg, 'a', 0), c.expect);
    }
    EXPECT_TRUE(parent_->notes.empty());
}

TEST_F(Creation, CloseActsAsCancelOfTheDialogAround) {
    // The parent receives WM_COMMAND with IDCANCEL, code 0 and no control handle.
    Send(WM_CLOSE);
    ASSERT_EQ(parent_->notes.size(), 1u);
    EXPECT_EQ(parent_->notes[0].id, IDCANCEL);
    EXPECT_EQ(parent_->notes[0].code, 0);
    EXPECT_EQ(parent_->notes[0].hwndCtl, nullptr);
}

TEST_F(Creation, ChildMessagesAreForwardedWhileForwardingIsOn) {
    // A child's WM_COMMAND reaches the parent with its id and code while forwarding is on, and
    // stops once SETFORWARDMSGS turns it off.
    Send(WM_COMMAND, MAKEWPARAM(55, EN_CHANGE), reinterpret_cast<LPARAM>(tree_));
    ASSERT_EQ(parent_->notes.size(), 1u);
    EXPECT_EQ(parent_->notes[0].id, 55);
    EXPECT_EQ(parent_->notes[0].code, EN_CHANGE);
    EXPECT_EQ(Send(PVLTREEM_SETFORWARDMSGS, FALSE), 0);
    EXPECT_FALSE(Send(PVLTREEM_GETFORWARDMSGS));
    Send(WM_COMMAND, MAKEWPARAM(55, EN_CHANGE), reinterpret_cast<LPARAM>(tree_));
    EXPECT_EQ(parent_->notes.size(), 1u);
    // WM_CTLCOLORSTATIC goes to the parent, whose brush comes back.
    Send(PVLTREEM_SETFORWARDMSGS, TRUE);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    parent_->ctlColorBrush = brush;
    HDC dc = GetDC(tree_);
    // With forwarding on again, WM_CTLCOLORSTATIC is answered with the brush the parent returns,
    // and the parent is asked exactly once.
    EXPECT_EQ(Send(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0), reinterpret_cast<LRESULT>(brush));
    EXPECT_EQ(parent_->ctlColorStaticCount, 1);
    ReleaseDC(tree_, dc);
    DeleteObject(brush);
}
