// The item index of a long tree: single inserts, removals, level changes and expanding in the
// middle of thousands of items (many blocks of the index, blocks split and emptied), with the
// family queries and the shown rows checked against a plain walk over the read-back levels and
// shown flags after every few changes.
#include "tree_fixture.h"
#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace treetest;

namespace {

constexpr int kItems = 1500;
constexpr int kSteps = 600;
constexpr int kCheckEvery = 25;

}  // namespace

class Store : public TreeTest {
protected:
    std::vector<int> levels_;
    std::vector<bool> shown_;

    void ReadBack() {
        const int n = static_cast<int>(Send(PVLTREEM_GETCOUNT));
        levels_.assign(static_cast<size_t>(n), 0);
        shown_.assign(static_cast<size_t>(n), false);
        for (int i = 0; i < n; i++) {
            levels_[static_cast<size_t>(i)] = static_cast<int>(Send(PVLTREEM_GETLEVEL, i));
            shown_[static_cast<size_t>(i)] = Send(PVLTREEM_GETITEMSHOWN, i) != 0;
        }
    }
    int Level(int i) const { return levels_[static_cast<size_t>(i)]; }
    int Count() const { return static_cast<int>(levels_.size()); }

    // What a walk over the list says.
    int WalkParent(int i) const {
        for (int j = i - 1; j >= 0; j--) {
            if (Level(j) < Level(i)) return j;
        }
        return -1;
    }
    int WalkSibling(int i, int step) const {
        for (int j = i + step; j >= 0 && j < Count(); j += step) {
            if (Level(j) <= Level(i)) return Level(j) == Level(i) ? j : -1;
        }
        return -1;
    }

    void CheckFamily(const char *when) {
        ReadBack();
        for (int i = 0; i < Count(); i++) {
            ASSERT_EQ(Send(PVLTREEM_GETPARENT, i), WalkParent(i)) << when << ", item " << i;
            ASSERT_EQ(Send(PVLTREEM_GETSIBLING, i, PVLTREE_SIBLING_NEXT), WalkSibling(i, 1)) << when << ", item " << i;
            ASSERT_EQ(Send(PVLTREEM_GETSIBLING, i, PVLTREE_SIBLING_PREV), WalkSibling(i, -1)) << when << ", item " << i;
        }
    }

    // Each shown item from the top on sits in its row, and ITEMFROMPOINT finds it there.
    void ExpectRowsBelowTheTop() {
        const std::vector<int> shown = ShownItems();
        const int top = static_cast<int>(Send(PVLTREEM_GETTOPINDEX));
        const auto at = std::find(shown.begin(), shown.end(), top);
        ASSERT_NE(at, shown.end()) << "top item " << top << " is not shown";
        const int height = static_cast<int>(Send(PVLTREEM_GETITEMHEIGHT));
        const int fullRows = static_cast<int>(Send(PVLTREEM_GETFULLVISIBLECOUNT));
        for (int r = 0; r < fullRows && at + r < shown.end(); r++) {
            const int item = *(at + r);
            RECT rc;
            ASSERT_EQ(Send(PVLTREEM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rc)), 0) << "item " << item;
            EXPECT_EQ(rc.top, r * height) << "item " << item << " in row " << r;
            POINT pt = {1, r * height + height / 2};
            EXPECT_EQ(Send(PVLTREEM_ITEMFROMPOINT, 0, reinterpret_cast<LPARAM>(&pt)), item) << "row " << r;
        }
        if (at != shown.begin()) {
            RECT rc;
            EXPECT_EQ(Send(PVLTREEM_GETITEMRECT, *(at - 1), reinterpret_cast<LPARAM>(&rc)), -1) << "above the top row";
        }
    }

    // The rows below a top item chosen at random are the next shown items, one row apart.
    void CheckRows(int seed) {
        std::vector<int> rows;
        for (int i = 0; i < Count(); i++) {
            if (shown_[static_cast<size_t>(i)]) rows.push_back(i);
        }
        ASSERT_FALSE(rows.empty());
        Send(PVLTREEM_SETTOPINDEX, rows[static_cast<size_t>(seed) % rows.size()]);
        const int top = static_cast<int>(Send(PVLTREEM_GETTOPINDEX));
        size_t k = 0;
        while (k < rows.size() && rows[k] != top) k++;
        ASSERT_LT(k, rows.size()) << "top item " << top << " is not shown";
        const int height = static_cast<int>(Send(PVLTREEM_GETITEMHEIGHT));
        RECT first;
        ASSERT_EQ(Send(PVLTREEM_GETITEMRECT, top, reinterpret_cast<LPARAM>(&first)), 0);
        for (size_t r = 1; r < 5 && k + r < rows.size(); r++) {
            RECT rc;
            ASSERT_EQ(Send(PVLTREEM_GETITEMRECT, rows[k + r], reinterpret_cast<LPARAM>(&rc)), 0);
            EXPECT_EQ(rc.top - first.top, static_cast<int>(r) * height) << "row " << r << " below item " << top;
        }
    }
};

TEST_F(Store, SingleChangesInTheMiddleOfALongTreeKeepTheFamilyAndTheRows) {
    srand(11);
    int level = 0;
    for (int i = 0; i < kItems; i++) {
        level = i == 0 ? 0 : rand() % (level + 2 > 4 ? 4 : level + 2);
        Add("item", level);
    }
    for (int i = 0; i < kItems; i += 7) {
        if (Send(PVLTREEM_GETLEVEL, i) < 2) Send(PVLTREEM_EXPAND, i, MAKELPARAM(FALSE, FALSE));
    }
    ASSERT_NO_FATAL_FAILURE(CheckFamily("at the start"));

    for (int step = 1; step <= kSteps; step++) {
        const int n = static_cast<int>(Send(PVLTREEM_GETCOUNT));
        const int at = kItems / 3 + rand() % (kItems / 3);   // the middle third
        switch (rand() % 5) {
        case 0:
        case 1:   // a run of inserts at one place, as a program fills a branch
            for (int k = 0; k < 20; k++) {
                const int item = static_cast<int>(Send(PVLTREEM_INSERTITEM, at, reinterpret_cast<LPARAM>("new")));
                ASSERT_EQ(item, at);
                Send(PVLTREEM_SETLEVEL, item, rand() % 4);
            }
            break;
        case 2:
            for (int k = 0; k < 20 && at < n - k; k++) Send(PVLTREEM_DELETEITEM, at);
            break;
        case 3:
            Send(PVLTREEM_SETLEVEL, at, rand() % 4);
            break;
        case 4:
            Send(PVLTREEM_EXPAND, at, MAKELPARAM(rand() % 2, FALSE));
            break;
        }
        if (step % kCheckEvery == 0) {
            ASSERT_NO_FATAL_FAILURE(CheckFamily("after a change"));
            ASSERT_NO_FATAL_FAILURE(CheckRows(step));
        }
    }
}

// Scrolling remembers where the top item sits among the shown items; every change that moves
// items or shows or hides them above the top row must make the rows found anew.
TEST_F(Store, RowsFollowChangesAboveTheTopRow) {
    struct Change {
        const char *name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"insert above", [this] { Send(PVLTREEM_INSERTITEM, 2, reinterpret_cast<LPARAM>("new")); }},
        {"delete above", [this] { Send(PVLTREEM_DELETEITEM, 2); }},
        {"collapse above", [this] { Send(PVLTREEM_EXPAND, 1, MAKELPARAM(FALSE, FALSE)); }},
        {"expand above", [this] { Send(PVLTREEM_EXPAND, 4, MAKELPARAM(TRUE, TRUE)); }},
        {"sort the roots", [this] { Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(-1), 0); }},
        {"hide one above", [this] { Send(PVLTREEM_SETITEMSHOWN, 2, FALSE); }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        Create(PVLTREES_NOTIFY, 200, 160);
        // Roots with three children each, the texts in falling order so that a sort moves them.
        const char *names[] = {"z", "y", "x", "w", "v", "u", "t", "s", "r", "q", "p", "o"};
        for (const char *name : names) {
            Add(name, 0);
            for (int k = 0; k < 3; k++) Add("child", 1);
        }
        Send(PVLTREEM_EXPAND, 4, MAKELPARAM(FALSE, FALSE));   // the second root collapsed
        Send(PVLTREEM_SETTOPINDEX, 20);
        ASSERT_NO_FATAL_FAILURE(ExpectRowsBelowTheTop());
        change.apply();
        ASSERT_NO_FATAL_FAILURE(ExpectRowsBelowTheTop());
        // Scrolling on from there goes by shown items too.
        const std::vector<int> before = ShownItems();
        const int top = static_cast<int>(Send(PVLTREEM_GETTOPINDEX));
        Send(WM_VSCROLL, SB_LINEDOWN, 0);
        const auto at = std::find(before.begin(), before.end(), top);
        ASSERT_NE(at, before.end());
        ASSERT_NE(at + 1, before.end());
        EXPECT_EQ(Send(PVLTREEM_GETTOPINDEX), *(at + 1));
        ASSERT_NO_FATAL_FAILURE(ExpectRowsBelowTheTop());
    }
}
