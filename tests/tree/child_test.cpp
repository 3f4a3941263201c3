// In-place child windows: the tree asks its parent to close the child before it changes, the
// accept answer, and the thread hooks that turn TAB, ALT, Esc and presses outside the child
// into requests, driven with real input through the system's queue.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"
#include <algorithm>
#include <functional>

using namespace treetest;

namespace {

// The input is sent to whatever window is in the foreground, so the test window takes the
// foreground first. The wait lets the queued keys be processed before the caller checks their
// effect.
void TypeKey(WORD vk) {
    ASSERT_TRUE(ShownParent::TakeForeground());
    pvltest::TypeKeys({vk});
    pvltest::WaitForInput();
}

// The client point is converted to screen coordinates, and the assert makes sure the click really
// lands on hwnd rather than on something covering it.
void ClickAt(HWND hwnd, POINT client) {
    ASSERT_TRUE(ShownParent::TakeForeground());
    ClientToScreen(hwnd, &client);
    ASSERT_EQ(WindowFromPoint(client), hwnd) << "another window lies over the point";
    pvltest::SendInputs(pvltest::LeftClickAt(client));
    pvltest::WaitForInput();
}

}  // namespace

class Child : public TreeTest {
protected:
    // The edit is a child of the tree and is kept in child_ for the other helpers. It is multiline
    // by default, so that a Tab that gets through shows up in its text as "\t".
    HWND OpenEdit(const char *cls = "EDIT", DWORD style = ES_MULTILINE) {
        child_ = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, 20, 2, 100, 18, tree_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        return child_;
    }
    // The parent closes the child on the given request, as applications do.
    void CloseChildOn(WORD code) {
        // The handler checks IsWindow so that a second request, arriving after the child is
        // already gone, does not destroy a stale handle.
        parent_->onCommand = [this, code](const pvltest::Notification &n) {
            if (n.code == code && IsWindow(child_)) DestroyWindow(child_);
        };
    }
    // The tree's own notifications (the child's go to the parent through the tree too).
    std::vector<WORD> TreeCodes() const {
        // Keeps only notifications whose control is the tree itself, dropping those the child
        // sends through the tree.
        std::vector<WORD> out;
        for (const auto &n : parent_->notes) {
            if (n.hwndCtl == tree_) out.push_back(n.code);
        }
        return out;
    }
    HWND child_ = nullptr;
};

// Each message that changes structure, selection or visibility must send exactly one CANCELCHILD,
// and must send it before anything else and before the item count changes. Text, data, row-header
// text and plain queries must not ask at all.
TEST_F(Child, ChangesAskTheParentToCloseTheChildFirst) {
    AddLevels({0, 0, 1, 0});
    struct Case {
        const char *what;
        std::function<void()> send;
        bool asks;
    } cases[] = {
        {"DELETEITEM", [this] { Send(PVLTREEM_DELETEITEM, 3); }, true},
        {"SETLEVEL", [this] { Send(PVLTREEM_SETLEVEL, 1, 1); }, true},
        {"EXPAND", [this] { Send(PVLTREEM_EXPAND, 0, MAKELPARAM(FALSE, FALSE)); }, true},
        {"SETCOLUMNSEX", [this] { Send(PVLTREEM_SETCOLUMNSEX, 0, 0); }, true},
        {"SETSEL", [this] { Send(PVLTREEM_SETSEL, 1); }, true},
        {"SETITEMSHOWN", [this] { Send(PVLTREEM_SETITEMSHOWN, 2, TRUE); }, true},
        {"SETITEMSHOWN FALSE", [this] { Send(PVLTREEM_SETITEMSHOWN, 2, FALSE); }, true},
        {"SETTEXT", [this] { Send(PVLTREEM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")); }, false},
        {"SETITEMDATA", [this] { Send(PVLTREEM_SETITEMDATA, 0, 5); }, false},
        {"SETROWHEADERTEXT", [this] { Send(PVLTREEM_SETROWHEADERTEXT, 0, reinterpret_cast<LPARAM>("r")); }, false},
        {"GETCOUNT", [this] { Send(PVLTREEM_GETCOUNT); }, false},
    };
    for (const Case &c : cases) {
        OpenEdit();
        // Starts at -1 so that a request that never arrived cannot match countBefore by chance.
        int countAtRequest = -1;
        parent_->onCommand = [&](const pvltest::Notification &n) {
            if (n.code != PVLTREEN_CANCELCHILD) return;
            countAtRequest = static_cast<int>(Send(PVLTREEM_GETCOUNT));
            DestroyWindow(child_);
        };
        const int countBefore = static_cast<int>(Send(PVLTREEM_GETCOUNT));
        parent_->clear();
        c.send();
        EXPECT_EQ(parent_->count(PVLTREEN_CANCELCHILD), c.asks ? 1 : 0) << c.what;
        if (c.asks && !Codes().empty()) {
            EXPECT_EQ(Codes().front(), PVLTREEN_CANCELCHILD) << c.what << ": before anything else";
            EXPECT_EQ(countAtRequest, countBefore) << c.what << ": before the change";
            EXPECT_FALSE(IsWindow(child_));
        }
        // The handler captures countAtRequest by reference, and that variable ends with this
        // iteration. The handler is cleared so that no later notification writes through a
        // dangling reference.
        parent_->onCommand = nullptr;
        // Cases that do not ask leave the child open, so it is destroyed here and the next
        // OpenEdit starts alone.
        if (IsWindow(child_)) DestroyWindow(child_);
    }
}

// The parent may change the items while it closes the child: a change of one item goes to the
// item the caller named, or is refused when that item went away.
TEST_F(Child, ChangesFollowTheirItemWhenTheParentChangesTheItemsMeanwhile) {
    // One 4 by 4 bitmap serves both the bitmap case and the picture case. The done checks compare
    // the stored handle against it.
    HBITMAP bitmap = MakeBitmap(4, 4, [](int, int) { return RGB(1, 2, 3); });
    PVLTREE_CELL cell = {PVLTREE_CELLVERSION, 2, 0, RGB(9, 9, 9), PVLTREE_NOCOLOR, PVLTREE_NOCOLOR, PVLTREE_NOCOLOR,
                         nullptr, nullptr, 0};
    PVLTREE_ROWHEADERCELL rowHeaderCell = {PVLTREE_CELLVERSION, 2, PVLTREE_NOCOLOR, PVLTREE_NOCOLOR, RGB(8, 8, 8),
                                           PVLTREE_NOCOLOR, nullptr, 0};
    // Looks up a text's position after the parent's insertion. It returns the item count when the
    // text is absent.
    auto indexOf = [this](const char *text) {
        const std::vector<std::string> texts = Texts();
        return static_cast<int>(std::find(texts.begin(), texts.end(), text) - texts.begin());
    };
    // Items a b(1) c d(1) e; the parent inserts "new" at 0, so that "c" goes from 2 to 3.
    struct Case {
        const char *what;
        std::function<LRESULT()> send;
        LRESULT whenAllGone;   // the result when the parent deletes every item instead
        std::function<bool()> done;
    } cases[] = {
        {"DELETEITEM", [&] { return Send(PVLTREEM_DELETEITEM, 2); }, -1,
         [&] { return Texts() == std::vector<std::string>{"new", "a", "b", "d", "e"}; }},
        {"DELETECHILDREN", [&] { return Send(PVLTREEM_DELETECHILDREN, 2); }, -1,
         [&] { return Texts() == std::vector<std::string>{"new", "a", "b", "c", "e"}; }},
        {"EXPAND", [&] { return Send(PVLTREEM_EXPAND, 2, MAKELPARAM(FALSE, FALSE)); }, FALSE,
         [&] { return !Send(PVLTREEM_GETITEMSHOWN, indexOf("d")) && Send(PVLTREEM_GETITEMSHOWN, indexOf("b")); }},
        {"SETITEMSHOWN", [&] { return Send(PVLTREEM_SETITEMSHOWN, 3, FALSE); }, FALSE,
         [&] { return !Send(PVLTREEM_GETITEMSHOWN, indexOf("d")); }},
        {"SETLEVEL", [&] { return Send(PVLTREEM_SETLEVEL, 2, 1); }, FALSE,
         [&] { return Send(PVLTREEM_GETLEVEL, indexOf("c")) == 1 && Send(PVLTREEM_GETLEVEL, indexOf("b")) == 1; }},
        {"SETITEMBITMAP", [&] { return Send(PVLTREEM_SETITEMBITMAP, 2, reinterpret_cast<LPARAM>(bitmap)); }, FALSE,
         [&] { return Send(PVLTREEM_GETITEMBITMAP, indexOf("c")) == reinterpret_cast<LRESULT>(bitmap); }},
        {"SETITEMPICTURE", [&] { return Send(PVLTREEM_SETITEMPICTURE, 2, reinterpret_cast<LPARAM>(bitmap)); }, FALSE,
         [&] { return Send(PVLTREEM_GETITEMPICTURE, indexOf("c")) == reinterpret_cast<LRESULT>(bitmap); }},
        {"SETCELL", [&] { return Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&cell)); }, FALSE,
         [&] {
             PVLTREE_CELL got = {};
             got.version = PVLTREE_CELLVERSION;
             got.item = indexOf("c");
             return Send(PVLTREEM_GETCELL, 0, reinterpret_cast<LPARAM>(&got)) && got.colorBg == RGB(9, 9, 9);
         }},
        {"SETROWHEADERCELL", [&] { return Send(PVLTREEM_SETROWHEADERCELL, 0, reinterpret_cast<LPARAM>(&rowHeaderCell)); },
         FALSE,
         [&] {
             PVLTREE_ROWHEADERCELL got = {};
             got.version = PVLTREE_CELLVERSION;
             got.item = indexOf("c");
             return Send(PVLTREEM_GETROWHEADERCELL, 0, reinterpret_cast<LPARAM>(&got)) && got.colorBg == RGB(8, 8, 8);
         }},
        {"INSERTITEM", [&] { return Send(PVLTREEM_INSERTITEM, 2, reinterpret_cast<LPARAM>("x")); }, -1,
         [&] { return Texts() == std::vector<std::string>{"new", "a", "b", "x", "c", "d", "e"}; }},
        {"COPYITEM", [&] { return Send(PVLTREEM_COPYITEM, 2, 4); }, -1,
         [&] { return Texts() == std::vector<std::string>{"new", "a", "b", "c", "d", "c", "e"}; }},
        {"MOVEITEM", [&] { return Send(PVLTREEM_MOVEITEM, 4, 0); }, -1,
         [&] { return Texts() == std::vector<std::string>{"new", "e", "a", "b", "c", "d"}; }},
        {"SORTCHILDREN", [&] { return Send(PVLTREEM_SORTCHILDREN, 2, 0); }, FALSE,
         [&] { return Texts() == std::vector<std::string>{"new", "a", "b", "c", "d", "e"}; }},
        {"SETTOPINDEX", [&] { return Send(PVLTREEM_SETTOPINDEX, 2); }, -1,
         [&] { return Send(PVLTREEM_GETTOPINDEX) == 0; }},
    };
    // In the first pass the parent inserts "new" at 0, and each change must land on the item it
    // named, now one index later. In the second pass the parent deletes every item, and each
    // change must return whenAllGone instead: -1 where an index is returned, FALSE where success
    // is returned.
    for (bool deleteAll : {false, true}) {
        for (const Case &c : cases) {
            // Each case starts from a freshly created tree with a, b(1), c, d(1), e and an open
            // edit. For example, MOVEITEM 4 before 0 names e and a; after the insertion they sit
            // at 5 and 1, so the result is new e a b c d.
            Create();
            AddLevels({0, 1, 0, 1, 0});
            OpenEdit();
            // The child is destroyed before the items change, as a parent answering the request
            // would do.
            parent_->onCommand = [&](const pvltest::Notification &n) {
                if (n.code != PVLTREEN_CANCELCHILD) return;
                DestroyWindow(child_);
                if (deleteAll) {
                    Send(PVLTREEM_DELETEALL);
                } else {
                    Send(PVLTREEM_INSERTITEM, 0, reinterpret_cast<LPARAM>("new"));
                }
            };
            const LRESULT result = c.send();
            parent_->onCommand = nullptr;
            EXPECT_EQ(parent_->count(PVLTREEN_CANCELCHILD), 1) << c.what;
            if (deleteAll) {
                EXPECT_EQ(result, c.whenAllGone) << c.what;
                EXPECT_EQ(Send(PVLTREEM_GETCOUNT), 0) << c.what;
            } else {
                EXPECT_TRUE(c.done()) << c.what;
            }
        }
    }
    DeleteObject(bitmap);
}

// The scroll bar that a change brings resizes the window in the middle of the change, which
// already asked the parent to close the child: it is not asked again.
TEST_F(Child, AChangeThatBringsAScrollBarAsksOnce) {
    // The small 200 by 100 client fills after a few rows. Each Add, including the one whose scroll
    // bar resizes the window mid-change, must produce exactly one request, even though the parent
    // keeps the child.
    Create(PVLTREES_NOTIFY, 200, 100);
    OpenEdit();   // the parent keeps it
    // The loop stops at the first item that brings WS_VSCROLL, with 30 items as a bound.
    for (int i = 0; i < 30 && !(GetWindowLongA(tree_, GWL_STYLE) & WS_VSCROLL); i++) {
        parent_->clear();
        Add("x");
        EXPECT_EQ(parent_->count(PVLTREEN_CANCELCHILD), 1) << "item " << i;
    }
    EXPECT_TRUE(GetWindowLongA(tree_, GWL_STYLE) & WS_VSCROLL);
    DestroyWindow(child_);
}

// WS_EX_NOPARENTNOTIFY keeps the edit's creation from being reported to the tree, so the tree does
// not know about it until the edit sends it something. Once the child is destroyed, requests stop
// again.
TEST_F(Child, AChildThatDidNotAnnounceItselfIsAskedForOnceItSpeaks) {
    AddLevels({0, 0, 0});
    child_ = CreateWindowExA(WS_EX_NOPARENTNOTIFY, "EDIT", "", WS_CHILD | WS_VISIBLE, 20, 2, 100, 18, tree_, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    Send(PVLTREEM_DELETEITEM, 0);
    EXPECT_EQ(parent_->count(PVLTREEN_CANCELCHILD), 0) << "the tree does not look for children on every change";
    SetWindowTextA(child_, "typed");   // the edit tells its parent, the tree, which forwards it
    parent_->clear();
    Send(PVLTREEM_DELETEITEM, 0);
    EXPECT_EQ(parent_->count(PVLTREEN_CANCELCHILD), 1);
    DestroyWindow(child_);
    parent_->clear();
    Send(PVLTREEM_DELETEITEM, 0);
    EXPECT_EQ(parent_->count(PVLTREEN_CANCELCHILD), 0);
}

// The parent answers by calling SETLEVEL 2,1 and keeps the child. The levels go from 0,0,0 to
// 0,0,1, and then deleting item 0 leaves 0,1. A single request shows that the nested change did
// not ask again.
TEST_F(Child, ClosingTheChildDoesNotRecurse) {
    AddLevels({0, 0, 0});
    OpenEdit();
    // A parent that answers by changing the tree again, and keeps the child.
    parent_->onCommand = [this](const pvltest::Notification &n) {
        if (n.code == PVLTREEN_CANCELCHILD) Send(PVLTREEM_SETLEVEL, 2, 1);
    };
    Send(PVLTREEM_DELETEITEM, 0);
    parent_->onCommand = nullptr;
    EXPECT_EQ(parent_->count(PVLTREEN_CANCELCHILD), 1);
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1}));
}

TEST_F(Child, NoRequestWithoutNotifyStyleOrWhileHiddenOrNotRedrawing) {
    // The three setups are: a tree created without the notify style, a hidden tree, and a tree
    // with redrawing off. Each is applied to a fresh tree before an item and an edit are added.
    const std::function<void()> setups[] = {
        [this] { Create(0); },
        [this] { ShowWindow(tree_, SW_HIDE); },
        [this] { Send(WM_SETREDRAW, FALSE); },
    };
    for (const auto &setup : setups) {
        Create();
        setup();
        Add("a");
        OpenEdit();
        parent_->clear();
        Send(PVLTREEM_DELETEITEM, 0);
        EXPECT_EQ(parent_->count(PVLTREEN_CANCELCHILD), 0);
        DestroyWindow(child_);
    }
}

// The return value is TRUE when there is no child, when the parent closes the child, or when the
// notify style is off. It is FALSE only when the parent keeps the child. The accept count
// accumulates over the test, and it stays at 2 once the notify style is removed, so no
// notification is sent then.
TEST_F(Child, AcceptAnswersWhetherTheChildWentAway) {
    EXPECT_TRUE(PvlTree_AcceptChild(tree_)) << "no child: nothing to accept";
    OpenEdit();
    CloseChildOn(PVLTREEN_ACCEPTCHILD);
    EXPECT_TRUE(PvlTree_AcceptChild(tree_));
    EXPECT_FALSE(IsWindow(child_));

    OpenEdit();
    parent_->onCommand = nullptr;   // the parent keeps it (its value is invalid, say)
    EXPECT_FALSE(PvlTree_AcceptChild(tree_));
    EXPECT_EQ(parent_->count(PVLTREEN_ACCEPTCHILD), 2);

    SetWindowLongA(tree_, GWL_STYLE, GetWindowLongA(tree_, GWL_STYLE) & ~PVLTREES_NOTIFY);
    EXPECT_TRUE(PvlTree_AcceptChild(tree_));
    EXPECT_EQ(parent_->count(PVLTREEN_ACCEPTCHILD), 2);
    DestroyWindow(child_);
}

// Turning tab-ends-child off sets the property to 1. Turning it back on removes the property, so
// its absence is the default.
TEST_F(Child, TabEndsChildIsTheAbsenceOfTheTabOkProperty) {
    EXPECT_TRUE(Send(PVLTREEM_GETTABENDSCHILD));
    Send(PVLTREEM_SETTABENDSCHILD, FALSE);
    EXPECT_FALSE(Send(PVLTREEM_GETTABENDSCHILD));
    EXPECT_EQ(GetPropA(tree_, PVLTREE_PROP_TABOK), reinterpret_cast<HANDLE>(1));
    Send(PVLTREEM_SETTABENDSCHILD, TRUE);
    EXPECT_TRUE(Send(PVLTREEM_GETTABENDSCHILD));
    EXPECT_EQ(GetPropA(tree_, PVLTREE_PROP_TABOK), nullptr);
}

// The hooks see only input that comes through the thread's queue: the tree's window is shown
// and real keys and presses are sent.
class Hooks : public Child {
protected:
    // The shown parent is shared by the whole suite and released once, after its last test.
    static void TearDownTestSuite() { ShownParent::Release(); }
    // RegisterApp installs the thread's mouse and keyboard hooks. The tree is then moved into a
    // shown parent, since real input reaches only visible windows.
    void SetUp() override {
        Child::SetUp();
        ASSERT_TRUE(PvlTree_RegisterApp(GetModuleHandleA(nullptr)));
        MoveToShownParent();
        AddLevels({0, 0, 0, 0});
    }
    void TearDown() override {
        PvlTree_UnregisterApp(GetModuleHandleA(nullptr));
        LeaveShownParent();
        Child::TearDown();
    }
    // The hooks act on the focused child. Clearing the notes here leaves only the notifications
    // that the next input produces.
    void EditWithFocus() {
        OpenEdit();
        SetFocus(child_);
        ASSERT_EQ(GetFocus(), child_);
        parent_->clear();
    }
    // The point lies 10 pixels in from the row's right end, away from the edit that sits near the
    // left.
    POINT RowMiddle(int item) const {
        RECT rc;
        Send(PVLTREEM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rc));
        return {rc.right - 10, (rc.top + rc.bottom) / 2};
    }
};

// Tab and Alt each send one ACCEPTCHILD, and Esc sends one CANCELCHILD. In every case the edit's
// text stays empty, because the hook consumes the key.
TEST_F(Hooks, TabAndAltAcceptEscapeCancelsAndTheKeysAreSwallowed) {
    struct Case {
        WORD vk;
        WORD code;
    } cases[] = {{VK_TAB, PVLTREEN_ACCEPTCHILD}, {VK_MENU, PVLTREEN_ACCEPTCHILD}, {VK_ESCAPE, PVLTREEN_CANCELCHILD}};
    for (const Case &c : cases) {
        EditWithFocus();
        TypeKey(c.vk);
        EXPECT_EQ(TreeCodes(), std::vector<WORD>{c.code}) << c.vk;
        EXPECT_EQ(pvltest::WindowText(child_), "") << c.vk << " never reaches the edit";
        DestroyWindow(child_);
    }
}

// With tab-ends-child off, Tab is typed into the multiline edit, but Esc is still turned into a
// cancel request.
TEST_F(Hooks, TabOkLetsTabReachTheChild) {
    Send(PVLTREEM_SETTABENDSCHILD, FALSE);
    EditWithFocus();
    TypeKey(VK_TAB);
    EXPECT_EQ(pvltest::WindowText(child_), "\t");
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(parent_->count(PVLTREEN_CANCELCHILD), 1) << "Esc still cancels";
    EXPECT_EQ(parent_->count(PVLTREEN_ACCEPTCHILD), 0);
    DestroyWindow(child_);
}

// The keys are still consumed, but without the notify style the tree sends nothing at all.
TEST_F(Hooks, WithoutNotifyStyleTheKeysAreSwallowedSilently) {
    SetWindowLongA(tree_, GWL_STYLE, GetWindowLongA(tree_, GWL_STYLE) & ~PVLTREES_NOTIFY);
    EditWithFocus();
    TypeKey(VK_TAB);
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(pvltest::WindowText(child_), "");
    EXPECT_TRUE(TreeCodes().empty());
    DestroyWindow(child_);
}

// If the parent closes the child, the press continues to the tree and selects row 2. If the parent
// keeps the child, a press on row 3 is swallowed and the selection stays at 2. A press inside the
// child is no request at all.
TEST_F(Hooks, PressOutsideTheChildAcceptsItThenGoesOnOrIsSwallowed) {
    EditWithFocus();
    CloseChildOn(PVLTREEN_ACCEPTCHILD);
    ClickAt(tree_, RowMiddle(2));
    EXPECT_EQ(parent_->count(PVLTREEN_ACCEPTCHILD), 1);
    EXPECT_FALSE(IsWindow(child_));
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 2) << "the press went on to the tree";

    EditWithFocus();
    parent_->onCommand = nullptr;   // the parent keeps the child
    ClickAt(tree_, RowMiddle(3));
    EXPECT_EQ(parent_->count(PVLTREEN_ACCEPTCHILD), 1);
    EXPECT_TRUE(IsWindow(child_));
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 2) << "the press was swallowed";

    // The long text and a caret at 0 make a click in the middle move the selection start above 0,
    // which proves that the edit received the press.
    SetWindowTextA(child_, "0123456789012345");
    SendMessageA(child_, EM_SETSEL, 0, 0);
    parent_->clear();
    RECT rc;
    GetClientRect(child_, &rc);
    ClickAt(child_, {rc.right / 2, rc.bottom / 2});
    EXPECT_EQ(parent_->count(PVLTREEN_ACCEPTCHILD), 0) << "a press in the child itself";
    EXPECT_GT(LOWORD(SendMessageA(child_, EM_GETSEL, 0, 0)), 0) << "the press reached the child: its caret moved";
    DestroyWindow(child_);
}

// The hook procedure is called directly. A press on a child of the desktop returns 0 and sends no
// request. A non-client press on the window around the tree sends one accept request, and because
// the parent keeps the child, it returns 1 and the press is swallowed.
TEST_F(Hooks, PressOnAChildOfTheDesktopIsNoRequest) {
    EditWithFocus();
    // Drop-down lists of combo boxes are such windows.
    HWND list = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_CHILD | WS_VISIBLE, 300, 300, 60, 40,
                                GetDesktopWindow(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(list, nullptr);
    MOUSEHOOKSTRUCT mh = {};
    mh.hwnd = list;
    EXPECT_EQ(PvlTree_MouseHookProc(HC_ACTION, WM_LBUTTONDOWN, reinterpret_cast<LPARAM>(&mh)), 0);
    mh.hwnd = parent_->hwnd();
    EXPECT_EQ(PvlTree_MouseHookProc(HC_ACTION, WM_NCLBUTTONDOWN, reinterpret_cast<LPARAM>(&mh)), 1)
        << "a press on the window around the tree, the child kept";
    EXPECT_EQ(parent_->count(PVLTREEN_ACCEPTCHILD), 1);
    DestroyWindow(list);
    DestroyWindow(child_);
}

// A KF_MENUMODE or KF_UP flag in the high word of lParam makes the hook pass the key on with 0 and
// send nothing. A plain Tab press returns 1 and sends one accept request.
TEST_F(Hooks, KeysInMenuModeAreNotLookedAt) {
    EditWithFocus();
    const LPARAM menuMode = static_cast<LPARAM>(KF_MENUMODE) << 16;
    EXPECT_EQ(PvlTree_KeyboardHookProc(HC_ACTION, VK_TAB, menuMode), 0);
    EXPECT_EQ(PvlTree_KeyboardHookProc(HC_ACTION, VK_TAB, static_cast<LPARAM>(KF_UP) << 16), 0) << "key going up";
    EXPECT_TRUE(TreeCodes().empty());
    EXPECT_EQ(PvlTree_KeyboardHookProc(HC_ACTION, VK_TAB, 0), 1);
    EXPECT_EQ(TreeCodes(), std::vector<WORD>{PVLTREEN_ACCEPTCHILD});
    DestroyWindow(child_);
}

// After unregistering, both hook handles are null. Tab then reaches the edit as text and no accept
// request is sent.
TEST_F(Hooks, UnregisteringTheAppRemovesTheHooks) {
    PvlTree_UnregisterApp(GetModuleHandleA(nullptr));
    EXPECT_EQ(g_pvlTreeMouseHook, nullptr);
    EXPECT_EQ(g_pvlTreeKeyboardHook, nullptr);
    EditWithFocus();
    TypeKey(VK_TAB);
    EXPECT_EQ(pvltest::WindowText(child_), "\t");
    EXPECT_EQ(parent_->count(PVLTREEN_ACCEPTCHILD), 0);
    DestroyWindow(child_);
}
