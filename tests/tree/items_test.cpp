// Items and hierarchy: insertion and deletion with the delete callback, levels and the family
// queries, showing, expanding and collapsing, sorting, searching, copying and moving, and the
// mended deletion and move rules.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"
#include <cstring>
#include <utility>

using namespace treetest;

namespace {

// One delete callback call: the index it was given, its data plus the registered user data (so
// both values are checked at once), and the text still at that index.
struct Deleted {
    int index;
    DWORD_PTR data;
    std::string text;   // the text at the index during the call
};
// The callback is a plain function with no test object to write to, so it writes here. SetUp
// clears it for each test.
std::vector<Deleted> g_deleted;

// Calls the window procedure directly to read the text, which shows the item is still in the list
// while the callback runs.
void CALLBACK RecordDelete(HWND tree, int index, DWORD_PTR data, DWORD_PTR userData) {
    char buf[PVLTREE_MAXTEXT] = "";
    PvlTree_WindowProc(tree, PVLTREEM_GETTEXT, index, reinterpret_cast<LPARAM>(buf));
    g_deleted.push_back({index, data + userData, buf});
}

// Returns 1 when a > b and 0 otherwise, never a negative value. Only a positive result reorders
// two items, so equal data keeps the order it had.
int CALLBACK ByData(HWND, LPCSTR, LPCSTR, DWORD_PTR a, DWORD_PTR b) { return a > b ? 1 : 0; }

// The default order given as an application's own procedure.
int CALLBACK ByLstrcmp(HWND, LPCSTR a, LPCSTR b) { return lstrcmpA(a, b); }

}  // namespace

class Items : public TreeTest {
protected:
    // g_deleted is global and outlives each test, so it is emptied before each one.
    void SetUp() override {
        TreeTest::SetUp();
        g_deleted.clear();
    }
    // Registers RecordDelete with userData. The assert ends only this helper if registration
    // fails.
    void WatchDeletes(DWORD_PTR userData = 0) {
        PVLTREE_CALLBACK cb = {reinterpret_cast<FARPROC>(RecordDelete), userData};
        ASSERT_TRUE(Send(PVLTREEM_SETDELETECALLBACK, 0, reinterpret_cast<LPARAM>(&cb)));
    }
    void Collapse(int item) { ASSERT_TRUE(Send(PVLTREEM_EXPAND, item, MAKELPARAM(FALSE, FALSE))); }
};

TEST_F(Items, AddAndInsertKeepTextsLevelsAndIndexes) {
    EXPECT_EQ(Add("one"), 0);
    EXPECT_EQ(Add("three"), 1);
    EXPECT_EQ(Send(PVLTREEM_INSERTITEM, 1, reinterpret_cast<LPARAM>("two")), 1);
    // An index past the end appends, so the return value is the new item's index, 3, not 99.
    EXPECT_EQ(Send(PVLTREEM_INSERTITEM, 99, reinterpret_cast<LPARAM>("four")), 3);   // out of range appends
    // wParam -1 also appends. A NULL text gives an item whose text is empty.
    EXPECT_EQ(Send(PVLTREEM_INSERTITEM, static_cast<WPARAM>(-1), 0), 4);              // no text
    EXPECT_EQ(Texts(), (std::vector<std::string>{"one", "two", "three", "four", ""}));
    // Item 2 is now "three": length 5. An index past the end gives -1.
    EXPECT_EQ(Send(PVLTREEM_GETTEXTLEN, 2), 5);
    EXPECT_EQ(Send(PVLTREEM_GETTEXTLEN, 4), 0);
    EXPECT_EQ(Send(PVLTREEM_GETTEXTLEN, 5), -1);
    EXPECT_TRUE(Send(PVLTREEM_GETITEMENABLED, 0));
    EXPECT_TRUE(Send(PVLTREEM_GETITEMSHOWN, 0));
    EXPECT_EQ(Send(PVLTREEM_GETITEMDATA, 0), 0);
    EXPECT_TRUE(Send(PVLTREEM_SETTEXT, 4, reinterpret_cast<LPARAM>("five")));
    EXPECT_TRUE(Send(PVLTREEM_SETTEXT, 0, 0));   // NULL clears
    EXPECT_EQ(Text(0), "");
    EXPECT_FALSE(Send(PVLTREEM_SETTEXT, 5, reinterpret_cast<LPARAM>("x")));
}

TEST_F(Items, InsertedItemBecomesParentOfDeeperItemsAfterIt) {
    AddLevels({0, 1, 2});
    // Inserted at 2, the new item takes level 0. The level-2 item that follows it is now its
    // child.
    EXPECT_EQ(Send(PVLTREEM_INSERTITEM, 2, reinterpret_cast<LPARAM>("new")), 2);
    EXPECT_EQ(Send(PVLTREEM_GETLEVEL, 2), 0);
    EXPECT_EQ(Send(PVLTREEM_GETPARENT, 3), 2);
}

TEST_F(Items, InsertFollowsSelectionCaretAndAnchor) {
    AddLevels({0, 0, 0, 0});
    Send(PVLTREEM_SETSEL, 2);
    Send(PVLTREEM_SETCARET, 3);
    // Inserting before them moves the selection and caret from 2 and 3 to 3 and 4, so they stay on
    // the same items.
    Send(PVLTREEM_INSERTITEM, 1, reinterpret_cast<LPARAM>("x"));
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 3);
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 4);
    EXPECT_EQ(Send(PVLTREEM_GETITEMSEL, 3), 1);
}

TEST_F(Items, FamilyQueriesOverAFixedLevelList) {
    AddLevels({0, 1, 2, 2, 1, 0, 1, 3, 1});
    struct Row { int parent, root, first, last, prev, next, all, direct, child, lastDesc; };
    // Each row gives, for item i: parent, root, first and last sibling, previous and next sibling,
    // all descendants, direct children, first child and last descendant. -1 means none. Level-0
    // items have no parent or root. Item 6 has one descendant but no direct child, since item 7 is
    // two levels deeper, yet item 7 is still its first child.
    const Row rows[] = {
        {-1, -1, 0, 5, -1, 5, 4, 2, 1, 4},   // 0
        {0, 0, 1, 4, -1, 4, 2, 2, 2, 3},     // 1
        {1, 0, 2, 3, -1, 3, 0, 0, -1, -1},   // 2
        {1, 0, 2, 3, 2, -1, 0, 0, -1, -1},   // 3
        {0, 0, 1, 4, 1, -1, 0, 0, -1, -1},   // 4
        {-1, -1, 0, 5, 0, -1, 3, 2, 6, 8},   // 5
        {5, 5, 6, 8, -1, 8, 1, 0, 7, 7},     // 6 (its child is two levels deeper)
        {6, 5, 7, 7, -1, -1, 0, 0, -1, -1},  // 7
        {5, 5, 6, 8, 6, -1, 0, 0, -1, -1},   // 8
    };
    for (int i = 0; i < 9; i++) {
        SCOPED_TRACE(i);
        const Row &r = rows[i];
        EXPECT_EQ(Send(PVLTREEM_GETPARENT, i), r.parent);
        EXPECT_EQ(Send(PVLTREEM_GETROOT, i), r.root);
        EXPECT_EQ(Send(PVLTREEM_GETSIBLING, i, PVLTREE_SIBLING_FIRST), r.first);
        EXPECT_EQ(Send(PVLTREEM_GETSIBLING, i, PVLTREE_SIBLING_LAST), r.last);
        EXPECT_EQ(Send(PVLTREEM_GETSIBLING, i, PVLTREE_SIBLING_PREV), r.prev);
        EXPECT_EQ(Send(PVLTREEM_GETSIBLING, i, PVLTREE_SIBLING_NEXT), r.next);
        EXPECT_EQ(Send(PVLTREEM_GETCHILDCOUNT, i, TRUE), r.all);
        EXPECT_EQ(Send(PVLTREEM_GETCHILDCOUNT, i, FALSE), r.direct);
        EXPECT_EQ(Send(PVLTREEM_GETCHILD, i, PVLTREE_CHILD_FIRST), r.child);
        EXPECT_EQ(Send(PVLTREEM_GETCHILD, i, PVLTREE_CHILD_LASTDESCENDANT), r.lastDesc);
    }
    // Bad items and selectors
    for (UINT msg : {PVLTREEM_GETPARENT, PVLTREEM_GETROOT, PVLTREEM_GETCHILDCOUNT, PVLTREEM_GETLEVEL}) {
        // Index 9 is one past the end and -1 is negative; both give -1.
        EXPECT_EQ(Send(msg, 9), -1);
        EXPECT_EQ(Send(msg, static_cast<WPARAM>(-1)), -1);
    }
    // Selector 5 for siblings and 3 for children are not known values.
    EXPECT_EQ(Send(PVLTREEM_GETSIBLING, 0, 5), -1);
    EXPECT_EQ(Send(PVLTREEM_GETCHILD, 0, 3), -1);
}

TEST_F(Items, SetLevelClampsAndShowsTheNewParent) {
    AddLevels({0, 0, 0});
    // Levels are clamped: 200 becomes PVLTREE_MAXLEVEL and -5 becomes 0. Index 3 is past the end
    // and is refused.
    EXPECT_TRUE(Send(PVLTREEM_SETLEVEL, 1, 200));
    EXPECT_EQ(Send(PVLTREEM_GETLEVEL, 1), PVLTREE_MAXLEVEL);
    EXPECT_TRUE(Send(PVLTREEM_SETLEVEL, 1, -5));
    EXPECT_EQ(Send(PVLTREEM_GETLEVEL, 1), 0);
    EXPECT_FALSE(Send(PVLTREEM_SETLEVEL, 3, 1));
    // Going under a collapsed parent expands it.
    AddLevels({1});          // child of item 2
    Collapse(2);
    // Item 1 becomes a child of 0. Item 3 stays hidden under collapsed item 2, which now shows as
    // index 2.
    EXPECT_TRUE(Send(PVLTREEM_SETLEVEL, 1, 1));
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1, 2}));
    // Left are a, the collapsed former item 2 at index 1 and its hidden child at 2. "new" is
    // appended at 3.
    Send(PVLTREEM_DELETEITEM, 1);
    EXPECT_TRUE(Send(PVLTREEM_INSERTITEM, 3, reinterpret_cast<LPARAM>("new")) == 3);
    // Making item 3 level 1 puts it under item 1, which is collapsed. Item 1 is expanded, so its
    // hidden child 2 appears as well.
    EXPECT_TRUE(Send(PVLTREEM_SETLEVEL, 3, 1));   // under collapsed item 1 with a hidden child
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Send(PVLTREEM_GETEXPANDED, 1));
}

TEST_F(Items, ExpandShowsDirectChildrenAndAllLevelsOnRequest) {
    AddLevels({0, 1, 2, 1, 0});   // A(B(C) D) E
    Collapse(1);
    // B is collapsed before A, so a plain expansion of A shows B in its collapsed state.
    Collapse(0);
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 4}));
    EXPECT_FALSE(Send(PVLTREEM_GETEXPANDED, 0));
    // Nested expansion is lost: B comes back collapsed.
    EXPECT_TRUE(Send(PVLTREEM_EXPAND, 0, MAKELPARAM(TRUE, FALSE)));
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_FALSE(Send(PVLTREEM_GETEXPANDED, 1));
    // All levels, also below an item that is already expanded.
    EXPECT_TRUE(Send(PVLTREEM_EXPAND, 0, MAKELPARAM(TRUE, TRUE)));
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Refusals: bad item, no children, hidden item.
    EXPECT_FALSE(Send(PVLTREEM_EXPAND, 9, MAKELPARAM(TRUE, FALSE)));
    // Item 2 (C) has no children. After the collapse item 1 (B) is hidden, and both are refused.
    EXPECT_FALSE(Send(PVLTREEM_EXPAND, 2, MAKELPARAM(TRUE, FALSE)));
    Collapse(0);
    EXPECT_FALSE(Send(PVLTREEM_EXPAND, 1, MAKELPARAM(TRUE, FALSE)));
    EXPECT_TRUE(Send(PVLTREEM_EXPAND, 0, MAKELPARAM(FALSE, FALSE)));   // already collapsed
}

TEST_F(Items, CollapseMovesAHiddenCaretToTheItemBefore) {
    AddLevels({0, 1, 2, 0});
    Send(PVLTREEM_SETCARET, 2);
    parent_->clear();
    Collapse(0);
    // The caret was on C, hidden by the collapse. It moves back to A at index 0.
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 0);
    EXPECT_TRUE(parent_->notes.empty()) << Codes()[0];   // no caret notification
}

TEST_F(Items, SetItemShownExpandsAncestorsOrCollapsesTheParent) {
    AddLevels({0, 1, 2});
    Collapse(0);
    // Showing C expands A and B, its ancestors.
    EXPECT_TRUE(Send(PVLTREEM_SETITEMSHOWN, 2, TRUE));
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1, 2}));
    // Hiding C collapses its parent B.
    EXPECT_TRUE(Send(PVLTREEM_SETITEMSHOWN, 2, FALSE));
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Send(PVLTREEM_SETITEMSHOWN, 2, FALSE));    // already hidden
    EXPECT_FALSE(Send(PVLTREEM_SETITEMSHOWN, 0, FALSE));   // level 0 cannot hide
    EXPECT_FALSE(Send(PVLTREEM_SETITEMSHOWN, 3, TRUE));
}

TEST_F(Items, DeletingACollapsedItemTakesItsHiddenDescendantsWithOneCallbackEach) {
    WatchDeletes(1000);
    AddLevels({0, 0, 1, 2, 1, 0});
    for (int i = 0; i < 6; i++) Send(PVLTREEM_SETITEMDATA, i, i);
    Collapse(1);
    // B is collapsed, so C, D and E go with it. The return value is the number of items left: a
    // and f, 2.
    EXPECT_EQ(Send(PVLTREEM_DELETEITEM, 1), 2);
    ASSERT_EQ(g_deleted.size(), 4u);
    for (int k = 0; k < 4; k++) {
        // Each later item slides down to index 1 as the one before is removed, so every call sees
        // index 1. The calls come in index order: data 1000 + 1 to 1000 + 4 and texts b to e.
        EXPECT_EQ(g_deleted[k].index, 1);
        EXPECT_EQ(g_deleted[k].data, 1000u + 1 + k);   // in index order
        EXPECT_EQ(g_deleted[k].text, std::string(1, static_cast<char>('b' + k)));
    }
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "f"}));
    // Only two items remain, so index 2 is past the end.
    EXPECT_EQ(Send(PVLTREEM_DELETEITEM, 2), -1);
}

TEST_F(Items, DeleteChildrenAndDeleteAllCallBackForEveryItem) {
    WatchDeletes();
    AddLevels({0, 1, 2, 1, 0});
    // B, C and D go, three callbacks. The return is the number of items left, A and E.
    EXPECT_EQ(Send(PVLTREEM_DELETECHILDREN, 0), 2);
    EXPECT_EQ(g_deleted.size(), 3u);
    g_deleted.clear();
    Send(PVLTREEM_SETTEXTCOLUMN, 0);
    EXPECT_EQ(Send(PVLTREEM_DELETEALL), 0);
    ASSERT_EQ(g_deleted.size(), 2u);
    // Delete-all removes from the front, so both calls see index 0.
    EXPECT_EQ(g_deleted[0].index, 0);
    EXPECT_EQ(g_deleted[1].index, 0);
    EXPECT_EQ(Send(PVLTREEM_GETCOUNT), 0);
    // With no items the caret is 0 and there is no selection (-1).
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 0);
    EXPECT_EQ(Send(PVLTREEM_GETSEL), -1);
    // Destroying the window deletes what is left, with the callback.
    g_deleted.clear();
    AddLevels({0, 0, 0});
    DestroyWindow(tree_);
    EXPECT_EQ(g_deleted.size(), 3u);
}

TEST_F(Items, DeletingAnExpandedItemHandsItsChildrenToTheItemBefore) {
    // The item before is a leaf: the children become its own, shown.
    AddLevels({0, 0, 1, 1});
    // B is expanded, so its children c and d stay and belong to a, the leaf before it. The return
    // is 3 items left.
    EXPECT_EQ(Send(PVLTREEM_DELETEITEM, 1), 3);
    EXPECT_EQ(Send(PVLTREEM_GETPARENT, 1), 0);
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Send(PVLTREEM_GETEXPANDED, 0));
}

TEST_F(Items, ChildrenHandedToACollapsedItemAreHiddenWithItsOwn) {
    AddLevels({0, 1, 0, 1, 2});   // A(a1) B(b1(b11))
    Collapse(0);
    Send(PVLTREEM_SETCARET, 4);
    // B's children b1 and b11 go to A, which is collapsed, so they stay hidden along with a1. The
    // caret was on b11 and moves to a shown item.
    EXPECT_EQ(Send(PVLTREEM_DELETEITEM, 2), 4);
    EXPECT_EQ(Send(PVLTREEM_GETPARENT, 2), 0);
    EXPECT_EQ(ShownItems(), (std::vector<int>{0}));
    EXPECT_FALSE(Send(PVLTREEM_GETEXPANDED, 0));
    EXPECT_TRUE(Send(PVLTREEM_GETITEMSHOWN, Send(PVLTREEM_GETCARET)));
}

TEST_F(Items, DeletingTheCaretMovesItToTheNearestShownItem) {
    AddLevels({0, 1, 0, 0});   // A(a1 hidden) B C
    // Collapsing A hides a1 at index 1.
    Collapse(0);
    Send(PVLTREEM_SETCARET, 2);
    Send(PVLTREEM_DELETEITEM, 2);
    // The caret goes to the nearest shown item before B, which is A at 0 and not the hidden a1.
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 0);   // not the hidden a1 before it
    Send(PVLTREEM_SETCARET, 0);
    // A is collapsed, so deleting it takes hidden a1 too. d, once at index 3, is now the first
    // item and gets the caret.
    Send(PVLTREEM_DELETEITEM, 0);            // the first: the next shown item
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 0);
    EXPECT_EQ(Text(0), "d");
}

TEST_F(Items, DeletingAboveTheTopRowKeepsTheView) {
    for (int i = 0; i < 40; i++) Add(std::to_string(i).c_str());
    Send(PVLTREEM_SETTOPINDEX, 20);
    // Item 3 is above the top row, so the top index drops from 20 to 19 and the same item, "20",
    // stays on top.
    Send(PVLTREEM_DELETEITEM, 3);
    EXPECT_EQ(Send(PVLTREEM_GETTOPINDEX), 19);
    EXPECT_EQ(Text(19), "20");
    Send(PVLTREEM_DELETEITEM, 19);           // the top item itself: the next one takes the row
    EXPECT_EQ(Text(static_cast<int>(Send(PVLTREEM_GETTOPINDEX))), "21");
}

TEST_F(Items, PointerArrayGrowsAndShrinksInSteps) {
    PVLTREE_INSTANCE *ctl = PvlTree_GetInstance(tree_);
    ASSERT_NE(ctl, nullptr);
    Add("x");
    // The array grows 300 slots at a time, so one item leaves 299 free.
    EXPECT_EQ(ctl->freeSlots, 299);
    for (int i = 1; i < 300; i++) Add("x");
    EXPECT_EQ(ctl->freeSlots, 0);
    // The 301st item grows the array to 600 slots.
    Add("x");
    EXPECT_EQ(ctl->count + ctl->freeSlots, 600);
    for (int i = 0; i < 301; i++) Send(PVLTREEM_DELETEITEM, 0);
    // Deleting every item frees the array entirely, and the next add allocates 300 slots again.
    EXPECT_EQ(ctl->items, nullptr);
    EXPECT_EQ(ctl->freeSlots, 0);
    Add("x");
    EXPECT_EQ(ctl->freeSlots, 299);
}

TEST_F(Items, ShrinksOnceMoreThan600SlotsAreFree) {
    PVLTREE_INSTANCE *ctl = PvlTree_GetInstance(tree_);
    for (int i = 0; i < 900; i++) Add("x");
    // 900 items fill three steps exactly, so no slot is free.
    const int capacity = ctl->count + ctl->freeSlots;
    for (int i = 0; i < 600; i++) Send(PVLTREEM_DELETEITEM, 0);
    // After 600 deletions, 300 items remain with 600 free slots: the limit, still kept.
    EXPECT_EQ(ctl->count + ctl->freeSlots, capacity);   // exactly 600 free: kept
    Send(PVLTREEM_DELETEITEM, 0);
    // The 601st free slot triggers a shrink, after which no more than 600 slots are free.
    EXPECT_LT(ctl->count + ctl->freeSlots, capacity);
    EXPECT_LE(ctl->freeSlots, 600);
}

TEST_F(Items, SortMovesEachChildWithItsChildrenAndKeepsTheCaretRow) {
    AddLevels({0, 1, 2, 1, 2, 1, 2});
    const char *texts[] = {"P", "Beta", "b1", "Alpha", "a1", "Gamma", "g1"};
    for (int i = 0; i < 7; i++) Send(PVLTREEM_SETTEXT, i, reinterpret_cast<LPARAM>(texts[i]));
    Send(PVLTREEM_SETSEL, 1);
    Send(PVLTREEM_SETCARET, 3);
    // Sorting P's children by text moves Alpha, Beta and Gamma, each taking its level-2 child
    // along. Levels come out in the same pattern.
    EXPECT_TRUE(Send(PVLTREEM_SORTCHILDREN, 0, 0));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"P", "Alpha", "a1", "Beta", "b1", "Gamma", "g1"}));
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 2, 1, 2, 1, 2}));
    // The caret was on index 3 (Alpha) and stays on index 3, now Beta: the row is kept, not the
    // item.
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 3);
    EXPECT_EQ(Send(PVLTREEM_GETSEL), -1);   // a single selection is dropped
    // Index 7 is past the end. Item 2 is a leaf, so the sort succeeds with nothing to do.
    EXPECT_FALSE(Send(PVLTREEM_SORTCHILDREN, 7, 0));
    EXPECT_TRUE(Send(PVLTREEM_SORTCHILDREN, 2, 0));   // no children: nothing to do
}

TEST_F(Items, SortIsStableAndItemsWithoutTextStayPut) {
    const char *texts[] = {"d", "b1", nullptr, "c", "a", "b2"};
    for (const char *t : texts) Send(PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>(t));
    // wParam -1 sorts the level-0 items. The item without text splits them: [d, b1] becomes [b1,
    // d] and [c, a, b2] becomes [a, b2, c], each side on its own.
    EXPECT_TRUE(Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(-1), 0));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b1", "d", "", "a", "b2", "c"}));
}

// Without a procedure the sort orders as lstrcmpA does: case, hyphens and apostrophes, accents,
// digits, spaces and equal texts (which keep their order).
TEST_F(Items, SortWithoutAProcedureOrdersAsLstrcmpA) {
    const char *texts[] = {"b", "B", "a-b", "ab", "a'c", "ac", "co-op", "coop", "\xe9t\xe9", "ete", "Ete",
                           "10", "9", "1 0", "_x", "x_", "~", "", "same", "Same", "same", "\xc4rger", "Arger",
                           "zz", "Z", "a b", "a  b", "\xdf", "ss", "-", "'"};
    const int n = static_cast<int>(sizeof texts / sizeof texts[0]);
    std::vector<std::string> byDefault, byProcedure;
    for (auto proc : {static_cast<PVLTREE_COMPAREPROC>(nullptr), ByLstrcmp}) {
        Send(PVLTREEM_DELETEALL);
        for (int i = 0; i < n; i++) {
            Add(texts[i]);
            // The data records each item's place before sorting, so the "index:text" strings show
            // the order of equal texts as well as the texts.
            Send(PVLTREEM_SETITEMDATA, i, i);
        }
        ASSERT_TRUE(Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(proc)));
        std::vector<std::string> &order = proc ? byProcedure : byDefault;
        for (int i = 0; i < n; i++) order.push_back(std::to_string(Send(PVLTREEM_GETITEMDATA, i)) + ":" + Text(i));
    }
    // The default comparison must give exactly the order, including that of equal texts, that an
    // application's lstrcmpA procedure gives.
    EXPECT_EQ(byDefault, byProcedure);
}

TEST_F(Items, SortExComparesDataAndMatchesNeighbourExchange) {
    const DWORD_PTR data[] = {5, 3, 5, 1, 3, 0};
    for (int i = 0; i < 6; i++) {
        Add(std::to_string(i).c_str());
        Send(PVLTREEM_SETITEMDATA, i, data[i]);
    }
    EXPECT_TRUE(Send(PVLTREEM_SORTCHILDRENEX, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(ByData)));
    // An ascending sort on data 5, 3, 5, 1, 3, 0 that keeps ties in order: 0 (item 5), 1 (item 3),
    // 3 (items 1 then 4), 5 (items 0 then 2).
    EXPECT_EQ(Texts(), (std::vector<std::string>{"5", "3", "1", "4", "0", "2"}));
}

TEST_F(Items, SortNotifiesACaretThatLandsOnAnotherIndex) {
    AddLevels({0, 0, 1});
    Send(PVLTREEM_SETTEXT, 0, reinterpret_cast<LPARAM>("z"));
    Send(PVLTREEM_SETTEXT, 1, reinterpret_cast<LPARAM>("y"));
    Collapse(1);
    Send(PVLTREEM_SETCARET, 1);
    parent_->clear();
    // Texts are z, y and its child c (from AddLevels), with y collapsed. Sorting the level-0 items
    // puts y and its hidden c before z.
    Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(-1), 0);   // y(hidden child) z
    EXPECT_EQ(Texts(), (std::vector<std::string>{"y", "c", "z"}));
    // The caret keeps the second shown row, which is now z at index 2. Its index changed, so a
    // caret notification is sent.
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 2);                      // the second row is now z at 2
    EXPECT_EQ(Codes(), (std::vector<WORD>{PVLTREEN_CARETCHANGE}));
}

// The old indexes name other items after a sort: the parent hears of a new top row with the
// caret already on its new item, so that what it reads or changes then is sound.
TEST_F(Items, SortTellsOfANewTopRowWithTheCaretAlreadyInPlace) {
    Create(PVLTREES_NOTIFY, 200, 10);   // one row
    AddLevels({0, 1, 1, 0, 0});
    const char *texts[] = {"z", nullptr, nullptr, "y", "x"};
    for (int i = 0; i < 5; i++) {
        if (texts[i]) Send(PVLTREEM_SETTEXT, i, reinterpret_cast<LPARAM>(texts[i]));
    }
    Collapse(0);                        // z (b and c hidden), y, x
    Send(PVLTREEM_SETCARET, 4);         // x, the third row
    // Shown rows are z, y and x. The top is y at index 3 and the caret is on x, the third row.
    Send(PVLTREEM_SETTOPINDEX, 3);      // y, the second row
    std::string caretAtTopChange;
    BOOL caretShown = FALSE;
    parent_->onCommand = [&](const pvltest::Notification &n) {
        if (n.code != PVLTREEN_TOPCHANGE) return;
        const int caret = static_cast<int>(Send(PVLTREEM_GETCARET));
        caretAtTopChange = Text(caret);
        caretShown = static_cast<BOOL>(Send(PVLTREEM_GETITEMSHOWN, caret));
    };
    parent_->clear();
    Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(-1), 0);
    parent_->onCommand = nullptr;
    // x, y and z are sorted; b and c follow z, still hidden.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"x", "y", "z", "b", "c"}));
    // y stays the top row but its index went from 3 to 1, so TOPCHANGE comes first. Then
    // CARETCHANGE follows, because the caret kept the third row, now z at index 2.
    EXPECT_EQ(Codes(), (std::vector<WORD>{PVLTREEN_TOPCHANGE, PVLTREEN_CARETCHANGE}));
    EXPECT_EQ(Text(static_cast<int>(Send(PVLTREEM_GETTOPINDEX))), "y");
    EXPECT_EQ(caretAtTopChange, "z") << "the item in the caret's row";
    EXPECT_TRUE(caretShown);
    EXPECT_EQ(Text(static_cast<int>(Send(PVLTREEM_GETCARET))), "z");
}

TEST_F(Items, FindMessages) {
    const char *texts[] = {"xab", "abc", nullptr, "ABC", "Abd"};
    for (const char *t : texts) Send(PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>(t));
    for (int i = 0; i < 5; i++) Send(PVLTREEM_SETITEMDATA, i, 10 + i);
    struct Case { UINT msg; int start; LPARAM what; int expect; };
    const Case cases[] = {
        {PVLTREEM_FINDSTRING, 0, reinterpret_cast<LPARAM>("AB"), 1},
        {PVLTREEM_FINDSTRING, 2, reinterpret_cast<LPARAM>("ab"), 3},
        {PVLTREEM_FINDSTRING, 4, reinterpret_cast<LPARAM>("abc"), -1},   // no wrap
        {PVLTREEM_FINDSTRING, 1, reinterpret_cast<LPARAM>(""), 1},       // empty matches text
        {PVLTREEM_FINDSTRING, 2, reinterpret_cast<LPARAM>(""), 3},       // not an item without text
        {PVLTREEM_FINDSTRING, 5, reinterpret_cast<LPARAM>("a"), -1},     // bad start
        {PVLTREEM_FINDSTRING, 0, 0, -1},                                 // no text at all
        {PVLTREEM_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>("abc"), 1},
        {PVLTREEM_FINDSTRINGEXACT, 2, reinterpret_cast<LPARAM>("abc"), 3},
        {PVLTREEM_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>("ab"), -1},
        {PVLTREEM_FINDSTRINGEXACT, 0, 0, -1},
        {PVLTREEM_FINDITEMDATA, 0, 13, 3},
        {PVLTREEM_FINDITEMDATA, 0, 12, -1},                              // its item has no text
        {PVLTREEM_FINDITEMDATA, static_cast<int>(-1), 10, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.msg << " from " << c.start);
        EXPECT_EQ(Send(c.msg, static_cast<WPARAM>(c.start), c.what), c.expect);
    }
}

TEST_F(Items, CopyItemCopiesTheItemButNotItsDescendantsOrSelection) {
    // Two 50-wide columns, so items carry a second text.
    Send(PVLTREEM_SETCOLUMNS, 2, reinterpret_cast<LPARAM>(std::vector<PVLTREE_COLUMN>(2, {50, 0, 0, nullptr}).data()));
    AddLevels({0, 1, 2, 0});
    Send(PVLTREEM_SETTEXTCOLUMN, 1);
    Send(PVLTREEM_SETTEXT, 1, reinterpret_cast<LPARAM>("second"));
    Send(PVLTREEM_SETTEXTCOLUMN, 0);
    Send(PVLTREEM_SETITEMDATA, 1, 77);
    Send(PVLTREEM_SETITEMENABLED, 1, FALSE);
    Send(PVLTREEM_SETSEL, 1);
    Send(PVLTREEM_SETROWHEADERTEXT, 1, reinterpret_cast<LPARAM>("rh"));
    // The copy goes to index 4, the end. It takes b's texts in both columns, its level, data,
    // disabled state and row-header text, but not its selection. Its child c is not copied: the
    // count grows by one.
    EXPECT_EQ(Send(PVLTREEM_COPYITEM, 1, 4), 4);
    EXPECT_EQ(Send(PVLTREEM_GETCOUNT), 5);
    EXPECT_EQ(Text(4), "b");
    EXPECT_EQ(Send(PVLTREEM_GETLEVEL, 4), 1);
    EXPECT_EQ(Send(PVLTREEM_GETITEMDATA, 4), 77);
    EXPECT_FALSE(Send(PVLTREEM_GETITEMENABLED, 4));
    EXPECT_EQ(Send(PVLTREEM_GETITEMSEL, 4), 0);
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERTEXTLEN, 4), 2);
    Send(PVLTREEM_SETTEXTCOLUMN, 1);
    EXPECT_EQ(Text(4), "second");
    EXPECT_EQ(Send(PVLTREEM_COPYITEM, 9, 0), -1);
}

TEST_F(Items, MoveItemReturnsWhereTheItemNowIs) {
    struct Case { int src, pos, expect; const char *order; };
    const Case cases[] = {
        {5, 2, 2, "abfcdegh"},
        {2, 6, 5, "abdefcgh"},
        {0, 99, 7, "bcdefgha"},
        {3, 3, 3, "abcdefgh"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        Send(PVLTREEM_DELETEALL);
        AddLevels({0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(Send(PVLTREEM_MOVEITEM, c.src, c.pos), c.expect);
        std::string order;
        for (const std::string &t : Texts()) order += t;
        EXPECT_EQ(order, c.order);
    }
    EXPECT_EQ(Send(PVLTREEM_MOVEITEM, 8, 0), -1);
}

TEST_F(Items, MovingACollapsedItemMovesItsWholeSubtreeWithoutCallbacks) {
    WatchDeletes();
    AddLevels({0, 1, 2, 1, 0, 0});   // a(b(c) d) e f
    Collapse(0);
    // a is collapsed, so its hidden b, c and d travel with it to the end. a lands at index 2, and
    // nothing is deleted.
    EXPECT_EQ(Send(PVLTREEM_MOVEITEM, 0, 6), 2);
    EXPECT_TRUE(g_deleted.empty());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"e", "f", "a", "b", "c", "d"}));
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 0, 1, 2, 1}));
    // The moved subtree stays hidden; only e, f and a show.
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Send(PVLTREEM_MOVEITEM, 2, 1), 1);   // and back up between e and f
    EXPECT_EQ(Texts(), (std::vector<std::string>{"e", "a", "b", "c", "d", "f"}));
    EXPECT_EQ(Send(PVLTREEM_GETCOUNT), 6);
}

TEST_F(Items, MovingAnExpandedItemLeavesItsChildren) {
    WatchDeletes();
    AddLevels({0, 1, 0});   // a(b) c
    // a is expanded, so b stays where it was and a alone moves to the end, at index 2.
    EXPECT_EQ(Send(PVLTREEM_MOVEITEM, 0, 3), 2);
    EXPECT_TRUE(g_deleted.empty());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(Items, MessagesOnAnEmptyTree) {
    EXPECT_EQ(Send(PVLTREEM_GETCOUNT), 0);
    // On an empty tree a caret of 0 is accepted and 1 is refused.
    EXPECT_EQ(Send(PVLTREEM_SETCARET, 0), 0);
    EXPECT_EQ(Send(PVLTREEM_SETCARET, 1), -1);
    EXPECT_EQ(Send(PVLTREEM_DELETEITEM, 0), -1);
    EXPECT_TRUE(Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(-1), 0));
    EXPECT_EQ(Send(PVLTREEM_GETITEMDATA, 0), -1);
    // Data queries and updates on a missing item return -1.
    EXPECT_EQ(Send(PVLTREEM_SETITEMDATA, 0, 1), -1);
    EXPECT_EQ(Send(PVLTREEM_GETITEMSHOWN, 0), 0);
}
