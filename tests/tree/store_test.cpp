// The item index of a long tree: single inserts, removals, level changes and expanding in the
// middle of thousands of items (many blocks of the index, blocks split and emptied), with the
// family queries and the shown rows checked against a plain walk over the read-back levels and
// shown flags after every few changes.
#include "tree_fixture.h"
#include <cstdlib>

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
