// Unsafe input and resource use: bounded text copies, NULL pointers in lParam, the window
// long after destruction, and no GDI objects or memory left behind by trees that come and go.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"
#include <cstring>
#include <random>
#include <sstream>
#include <string>

using namespace treetest;

class Mends : public TreeTest {};

// The tree holds a 5000-character item text and row header text, far longer than PVLTREE_MAXTEXT,
// and each get message is sent with no buffer size.
TEST_F(Mends, TextCopiesWithoutABufferSizeStopAtTheDocumentedMaximum) {
    const std::string longText(5000, 'q');
    Add(longText.c_str());
    Send(PVLTREEM_SETROWHEADERTEXT, 0, reinterpret_cast<LPARAM>(longText.c_str()));
    for (UINT msg : {PVLTREEM_GETTEXT, PVLTREEM_GETROWHEADERTEXT}) {
        SCOPED_TRACE(msg);
        // The buffer is PVLTREE_MAXTEXT bytes plus 64 bytes filled with '#', so any write past the
        // maximum changes a '#'.
        std::string buf(PVLTREE_MAXTEXT + 64, '#');
        // The copy stops at PVLTREE_MAXTEXT - 1 characters, and the terminator goes in the last
        // byte the maximum allows.
        EXPECT_EQ(Send(msg, 0, reinterpret_cast<LPARAM>(&buf[0])), PVLTREE_MAXTEXT - 1);
        EXPECT_EQ(buf[PVLTREE_MAXTEXT - 1], '\0');
        // The 64 bytes from index PVLTREE_MAXTEXT on must still be '#', so nothing was written
        // beyond the maximum.
        EXPECT_EQ(buf.substr(PVLTREE_MAXTEXT), std::string(64, '#'));
    }
    EXPECT_EQ(Send(PVLTREEM_GETTEXTLEN, 0), 5000);   // the length still tells the whole text
}

TEST_F(Mends, NullPointersInLParamAreRefusedOrIgnored) {
    // The tree gets two items first, so the add and insert cases below have existing items to
    // place the new one among.
    AddLevels({0, 1});
    struct Case { UINT msg; WPARAM wParam; LRESULT expect; };
    // Each case is a message, its wParam and the result expected when lParam is 0. For example,
    // with two items present, PVLTREEM_ADDITEM is expected to return index 2 and
    // PVLTREEM_INSERTITEM index 0.
    const Case cases[] = {
        {PVLTREEM_GETTEXT, 0, -1},
        {PVLTREEM_GETROWHEADERTEXT, 0, -1},
        {PVLTREEM_GETCOLUMNTITLE, 10, -1},
        {PVLTREEM_GETROWTITLE, 10, -1},
        {PVLTREEM_ITEMFROMPOINT, 0, -1},
        {PVLTREEM_INSERTPOSFROMPOINT, 0, -1},
        {PVLTREEM_GETITEMRECT, 0, 0},
        {PVLTREEM_GETHEADERRECT, static_cast<WPARAM>(-1), 0},
        {PVLTREEM_GETROWHEADERRECT, static_cast<WPARAM>(-1), 0},
        {PVLTREEM_GETROWTITLERECT, 0, 0},
        {PVLTREEM_SETCELL, 0, FALSE},
        {PVLTREEM_GETCELL, 0, FALSE},
        {PVLTREEM_SETROWHEADERCELL, 0, FALSE},
        {PVLTREEM_GETROWHEADERCELL, 0, FALSE},
        {PVLTREEM_SETCOLUMNS, 2, FALSE},
        {PVLTREEM_SETCOLUMNSEX, 2, FALSE},
        {PVLTREEM_GETCOLUMNS, 0, 1},
        {PVLTREEM_GETCOLUMNSEX, 0, 1},
        {PVLTREEM_FINDSTRING, 0, -1},
        {PVLTREEM_FINDSTRINGEXACT, 0, -1},
        {PVLTREEM_SETDELETECALLBACK, 0, TRUE},
        {PVLTREEM_SETPAINTCALLBACK, 0, TRUE},
        {PVLTREEM_SETLEFTPICTURES, 0, TRUE},
        {PVLTREEM_SETPICTURES, 0, TRUE},
        {PVLTREEM_SETCOLUMNTITLE, 0, TRUE},
        {PVLTREEM_SETROWTITLE, 0, TRUE},
        {PVLTREEM_SETTEXT, 0, TRUE},
        {PVLTREEM_SETROWHEADERTEXT, 0, TRUE},
        {PVLTREEM_ADDITEM, 0, 2},
        {PVLTREEM_INSERTITEM, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.msg);
        EXPECT_EQ(Send(c.msg, c.wParam, 0), c.expect);
    }
    int column = 0;
    // A null column pointer must give the same cell rectangle as a pointer to column 0.
    EXPECT_EQ(Send(PVLTREEM_GETCELLRECT, 0, 0), Send(PVLTREEM_GETCELLRECT, 0, reinterpret_cast<LPARAM>(&column)));
}

namespace {

// Bytes in use on every heap of the process (the C runtime's included).
long long HeapBytesInUse() {
    // GetProcessHeaps returns the total number of heaps, which can exceed 64, so the loop below is
    // also bounded by the array size.
    HANDLE heaps[64];
    const DWORD n = GetProcessHeaps(64, heaps);
    long long busy = 0;
    for (DWORD i = 0; i < n && i < 64; i++) {
        // A zeroed entry, whose lpData is NULL, makes HeapWalk start from the first block of the
        // heap.
        PROCESS_HEAP_ENTRY entry = {};
        // The heap is locked so that no other thread changes it while it is walked.
        HeapLock(heaps[i]);
        while (HeapWalk(heaps[i], &entry)) {
            // Only busy blocks count, by their requested size cbData, so free blocks and heap
            // overhead are left out.
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
        }
        HeapUnlock(heaps[i]);
    }
    return busy;
}

// What is off in the state the tree's code relies on, "" when nothing: shown items under
// shown, expanded parents only, the shown count, a caret on a shown item (0 when empty), the
// top item, the single selection and its bit, the anchor and the drop target in range.
std::string Unsound(const PVLTREE_INSTANCE *ctl, bool multiple) {
    std::ostringstream out;
    int shown = 0, selectedBits = 0;
    for (int i = 0; i < ctl->count; i++) {
        const PVLTREE_ITEM *rec = ctl->items[i];
        // The parent is the nearest earlier item with a smaller level. For levels 0, 1, 1, item 2
        // scans back past item 1 (level 1 ≥ 1) and stops at item 0.
        int parent = i - 1;
        while (parent >= 0 && ctl->items[parent]->level >= rec->level) parent--;
        if (rec->flags & PVLTREE_ITEM_SHOWN) {
            shown++;
            // Both the parent and the item right after it, its first child, must be shown; a
            // hidden first child stands for a collapsed parent.
            if (parent >= 0 && !(ctl->items[parent]->flags & ctl->items[parent + 1]->flags & PVLTREE_ITEM_SHOWN)) {
                out << "item " << i << " shown under a hidden or collapsed parent; ";
            }
        } else if (parent < 0) {
            out << "item " << i << " without a parent hidden; ";
        }
        if (rec->flags & PVLTREE_ITEM_SELECTED) selectedBits++;
    }
    if (shown != ctl->shownCount) out << "shown count " << ctl->shownCount << " for " << shown << "; ";
    // On an empty tree the caret must be exactly 0; otherwise it must index a shown item.
    if (ctl->count == 0 ? ctl->caret != 0
                        : ctl->caret < 0 || ctl->caret >= ctl->count || !(ctl->items[ctl->caret]->flags & PVLTREE_ITEM_SHOWN)) {
        out << "caret " << ctl->caret << "; ";
    }
    if (ctl->top < 0 || (ctl->count > 0 && ctl->top >= ctl->count)) out << "top " << ctl->top << "; ";
    // This check runs only with single selection. The selected index stays below count, exactly
    // one item carries the SELECTED bit when the index is 0 or more and none when it is below 0,
    // and the selected item carries that bit.
    if (!multiple && (ctl->selected >= ctl->count || selectedBits != (ctl->selected >= 0 ? 1 : 0) ||
                      (ctl->selected >= 0 && !(ctl->items[ctl->selected]->flags & PVLTREE_ITEM_SELECTED)))) {
        out << "selection " << ctl->selected << " with " << selectedBits << " bits; ";
    }
    if (ctl->anchor >= ctl->count) out << "anchor " << ctl->anchor << "; ";
    // The drop target may range from -1 to count inclusive.
    if (ctl->dropTarget < -1 || ctl->dropTarget > ctl->count) out << "drop target " << ctl->dropTarget << "; ";
    return out.str();
}

// g_treeProc holds the tree's own window procedure, and g_longAfterNcDestroy holds the window long
// read just after the tree handled WM_NCDESTROY.
WNDPROC g_treeProc = nullptr;
LONG_PTR g_longAfterNcDestroy = 0;

LRESULT CALLBACK WatchNcDestroy(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The tree handles the message first, so the read below sees what its own WM_NCDESTROY
    // handling left at offset 0, while the window still exists.
    LRESULT result = CallWindowProcA(g_treeProc, hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) g_longAfterNcDestroy = GetWindowLongPtrA(hwnd, 0);
    return result;
}

}  // namespace

TEST_F(Mends, AfterNcDestroyWindowLongZeroMarksNoInstance) {
    // The subclass chain relies on g_treeProc being set here, before any message reaches
    // WatchNcDestroy.
    g_treeProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(tree_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchNcDestroy)));
    Add("x");
    DestroyWindow(tree_);
    EXPECT_EQ(g_longAfterNcDestroy, PVLTREE_NOINSTANCE);
}

// Each round creates a tree, fills it with columns, 2000 items, row headers and cells, moves,
// copies and deletes some items, then destroys it.
TEST_F(Mends, TreesThatComeAndGoLeaveNoMemoryBehind) {
    auto fill = [this] {
        Create();
        std::vector<PVLTREE_COLUMNEX> cols(3);
        for (auto &c : cols) {
            c.width = 40;
            c.title = const_cast<char *>("title");
        }
        Send(PVLTREEM_SETCOLUMNSEX, cols.size(), reinterpret_cast<LPARAM>(cols.data()));
        Send(PVLTREEM_SETROWTITLE, 0, reinterpret_cast<LPARAM>("corner"));
        PVLTREE_COLUMN *shortCols = nullptr;
        Send(PVLTREEM_GETCOLUMNS, 0, reinterpret_cast<LPARAM>(&shortCols));
        for (int i = 0; i < 2000; i++) {
            // Levels cycle through 0, 1 and 2, so the tree has nested parents to sort, move and
            // copy.
            Add("some item text", i % 3);
            Send(PVLTREEM_SETROWHEADERTEXT, i, reinterpret_cast<LPARAM>("row"));
            PVLTREE_CELL cell = {PVLTREE_CELLVERSION, i, 1, RGB(1, 2, 3)};
            Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&cell));
            PVLTREE_ROWHEADERCELL rh = {PVLTREE_CELLVERSION, i};
            Send(PVLTREEM_SETROWHEADERCELL, 0, reinterpret_cast<LPARAM>(&rh));
        }
        Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(-1), 0);
        Send(PVLTREEM_MOVEITEM, 0, 1500);
        Send(PVLTREEM_COPYITEM, 3, 0);
        Send(PVLTREEM_DELETEITEM, 10);
        DestroyWindow(tree_);
    };
    // Two warm-up rounds run before the baseline, so one-time allocations of the process or the
    // window class do not count as growth.
    fill();
    fill();
    const long long before = HeapBytesInUse();
    // Ten rounds allocate about ten megabytes in all; growth under 64 KiB means each round
    // released almost everything it made.
    for (int round = 0; round < 10; round++) fill();
    // One round allocates about a megabyte (texts, cells and records of 2000 items).
    EXPECT_LT(HeapBytesInUse() - before, 64 * 1024);
}

// A parent that destroys the tree while the tree asks it to close its child: the message in
// progress gives up, and whatever it had made is released with the tree.
TEST_F(Mends, ATreeDestroyedWhileAChangeIsInProgressLeavesNothingBehind) {
    // The same column array is reused by every round.
    std::vector<PVLTREE_COLUMNEX> cols(3);
    for (auto &c : cols) {
        c.width = 40;
        c.title = const_cast<char *>("title");
    }
    auto round = [&] {
        Create();
        HWND tree = tree_;
        // The EDIT child gives PVLTREEM_SETCOLUMNSEX an in-place child that it asks the parent to
        // close.
        CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 16, tree, nullptr, GetModuleHandleA(nullptr),
                        nullptr);
        // The parent destroys the tree in the middle of the PVLTREEM_SETCOLUMNSEX call that sent
        // the notification.
        parent_->onCommand = [tree](const pvltest::Notification &n) {
            if (n.code == PVLTREEN_CANCELCHILD) DestroyWindow(tree);
        };
        const LRESULT result = Send(PVLTREEM_SETCOLUMNSEX, cols.size(), reinterpret_cast<LPARAM>(cols.data()));
        // The handler is cleared before the next round so that it never sees another tree.
        parent_->onCommand = nullptr;
        EXPECT_FALSE(IsWindow(tree));
        return result;
    };
    EXPECT_FALSE(round()) << "the columns of a destroyed tree are not set";
    // One more round runs before the baseline, as a warm-up.
    round();
    const long long before = HeapBytesInUse();
    // Two hundred rounds must add less than 16 KiB, so each interrupted change frees what it had
    // made.
    for (int i = 0; i < 200; i++) round();
    EXPECT_LT(HeapBytesInUse() - before, 16 * 1024);
}

// Notifications are sent while the tree is busy: a parent may change the items inside any of
// them (and close or keep an in-place child). Random presses, moves, keys and changes, with a
// parent that changes the items inside random notifications, leave the tree sound after every
// step.
TEST_F(Mends, ParentChangingItemsInsideAnyNotificationLeavesTheTreeSound) {
    for (bool multiple : {false, true}) {
        for (unsigned seed = 1; seed <= 60; seed++) {
            Create(PVLTREES_NOTIFY | PVLTREES_DRAGDROP | (multiple ? PVLTREES_MULTIPLESEL : 0), 200, 100);
            std::mt19937 rng(seed);
            // rnd(n) returns 0 to n - 1, and 0 when n ≤ 0. For example, rnd(count + 2) - 1 with 12
            // items gives -1 to 12, one step beyond each end.
            auto rnd = [&rng](int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(n)); };
            for (int i = 0; i < 12; i++) Add("item", rnd(3));
            Send(PVLTREEM_SETDRAGMODE, static_cast<WPARAM>(rnd(6)));
            Send(PVLTREEM_SETDROPSTYLE, 0, rnd(3));
            int depth = 0;
            // Changes made inside the handler can raise more notifications; depth lets changes run
            // only at the first two levels of nesting, and each runs in half of the notifications.
            parent_->onCommand = [&](const pvltest::Notification &n) {
                if (n.code == PVLTREEN_CANCELCHILD && rnd(2)) DestroyWindow(GetWindow(tree_, GW_CHILD));
                if (depth > 1 || rnd(2)) return;
                depth++;
                const int count = static_cast<int>(Send(PVLTREEM_GETCOUNT));
                switch (rnd(9)) {
                case 0: Send(PVLTREEM_DELETEITEM, 0); break;
                case 1: Send(PVLTREEM_DELETEITEM, static_cast<WPARAM>(count - 1)); break;
                case 2: Send(PVLTREEM_INSERTITEM, 0, reinterpret_cast<LPARAM>("new")); break;
                case 3: Send(PVLTREEM_EXPAND, 0, MAKELPARAM(FALSE, FALSE)); break;
                case 4: Send(PVLTREEM_SETLEVEL, static_cast<WPARAM>(rnd(count)), rnd(3)); break;
                case 5: Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(-1), 0); break;
                case 6: Send(PVLTREEM_MOVEITEM, static_cast<WPARAM>(rnd(count)), rnd(count + 1)); break;
                case 7: Send(PVLTREEM_DELETECHILDREN, static_cast<WPARAM>(rnd(count))); break;
                // rnd(9) only reaches this branch for 8, and it deletes all items one time in
                // four.
                default: if (!rnd(4)) Send(PVLTREEM_DELETEALL); break;
                }
                depth--;
            };
            std::ostringstream steps;
            for (int step = 0; step < 60; step++) {
                // The instance is read anew each step because the handler may have changed the
                // count.
                PVLTREE_INSTANCE *ctl = PvlTree_GetInstance(tree_);
                const int count = ctl->count;
                const int item = rnd(count + 2) - 1;
                // Points run from -5 to 204 across and -5 to 104 down, slightly past the edges of
                // the 200 by 100 window.
                const LPARAM pt = MAKELPARAM(rnd(210) - 5, rnd(110) - 5);
                const WPARAM keys = (rnd(3) ? 0 : MK_SHIFT) | (rnd(3) ? 0 : MK_CONTROL);
                // One step in six adds an EDIT child when none exists, so notifications that ask
                // the parent to close it occur.
                if (!rnd(6) && !GetWindow(tree_, GW_CHILD)) {
                    CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 20, 2, 100, 18, tree_, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
                }
                // rnd(20) makes op range over 0 to 19, and 19 takes the default branch, which
                // resizes the window.
                const int op = rnd(20);
                steps << op << "(" << item << ") ";
                switch (op) {
                case 0: Add("item"); break;
                case 1: Send(WM_KEYDOWN, rnd(2) ? VK_DOWN : VK_END); break;
                case 2: Send(WM_KEYDOWN, rnd(2) ? VK_UP : VK_PRIOR); break;
                case 3: Send(WM_LBUTTONDOWN, MK_LBUTTON | keys, pt); break;
                case 4: Send(WM_MOUSEMOVE, MK_LBUTTON | keys, pt); break;
                case 5: Send(WM_LBUTTONUP, keys, pt); break;
                case 6: Send(WM_LBUTTONDBLCLK, MK_LBUTTON | keys, pt); break;
                case 7: Send(PVLTREEM_SETDROPTARGET, static_cast<WPARAM>(item), rnd(2)); break;
                case 8: Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(item), 0); break;
                case 9: Send(PVLTREEM_SETCARET, static_cast<WPARAM>(item)); break;
                case 10: Send(WM_VSCROLL, rnd(2) ? SB_LINEDOWN : SB_PAGEDOWN); break;
                // A timer message carrying the drag-scroll procedure drives drag scrolling without
                // a real timer.
                case 11: Send(WM_TIMER, 1, reinterpret_cast<LPARAM>(PvlTree_DragScrollTimerProc)); break;
                case 12: Send(PVLTREEM_SETLEVEL, static_cast<WPARAM>(item), rnd(4)); break;
                case 13: Send(PVLTREEM_DELETEITEM, static_cast<WPARAM>(item)); break;
                case 14: Send(PVLTREEM_INSERTITEM, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>("new")); break;
                case 15: Send(PVLTREEM_COPYITEM, static_cast<WPARAM>(item), rnd(count + 1)); break;
                case 16: Send(PVLTREEM_MOVEITEM, static_cast<WPARAM>(item), rnd(count + 1)); break;
                case 17: Send(PVLTREEM_EXPAND, static_cast<WPARAM>(item), MAKELPARAM(rnd(2), rnd(2))); break;
                case 18: Send(PVLTREEM_SETHORZEXTENT, static_cast<WPARAM>(rnd(600))); break;
                default: SetWindowPos(tree_, nullptr, 0, 0, 100 + rnd(150), 40 + rnd(120), SWP_NOMOVE | SWP_NOZORDER); break;
                }
                // The state is checked after every step, and the first fault ends this seed with
                // the seed and the steps so far.
                const std::string unsound = Unsound(PvlTree_GetInstance(tree_), multiple);
                if (!unsound.empty()) {
                    ADD_FAILURE() << (multiple ? "multiple" : "single") << " selection, seed " << seed << ": " << unsound
                                  << "\n  after steps " << steps.str();
                    break;
                }
            }
            parent_->onCommand = nullptr;
            // WM_CANCELMODE ends any press or drag still in progress before the next tree is
            // created.
            Send(WM_CANCELMODE);
            // Testing stops at the first seed that failed, so its report is not buried under later
            // ones.
            if (HasFailure()) return;
        }
    }
}
