// The item store: the pointer array in outline order and an index over it, so that the tree
// stays fast with many items. The index is a segment tree over the item indexes holding, per
// range, the number of shown items and the lowest level: positions among the shown items,
// parents, siblings and the ends of subtrees are found in O(log n) instead of by walking the
// list. Appends and shown or level changes update it in place; moves of many pointers mark it
// stale, and the next query rebuilds it in one O(n) pass.
#include "tree/pvltree_internal.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Steps of the pointer array: room for 300 more at a time, at least half the size once large,
// so that long runs of appends copy the array only a logarithmic number of times.
constexpr int kGrowStep = 300;
constexpr int kShrinkSlack = 600;
constexpr int kMinLeaves = 64;
constexpr WORD kNoLevel = 0xFFFF;   // past the last item: deeper than any level

}  // namespace

struct tagPVLTREE_INDEX {
    int leaves = 0;                  // a power of two, at least the item count
    bool stale = true;
    std::vector<int> shown;          // shown items per node (node 1 the root)
    std::vector<WORD> minLevel;      // lowest level per node
};

namespace {

PVLTREE_INDEX *Index(PVLTREE_INSTANCE *ctl) {
    if (!ctl->index) ctl->index = new (std::nothrow) PVLTREE_INDEX();
    return ctl->index;
}

void MarkStale(PVLTREE_INSTANCE *ctl) {
    if (ctl->index) ctl->index->stale = true;
}

void Rebuild(PVLTREE_INSTANCE *ctl, PVLTREE_INDEX *ix) {
    int want = std::max(kMinLeaves, (ctl->count + ctl->freeSlots) * 2);
    if (ix->leaves < want || ix->leaves > 4 * want) {
        int leaves = kMinLeaves;
        while (leaves < want) leaves *= 2;
        ix->leaves = leaves;
        ix->shown.assign(2 * static_cast<size_t>(leaves), 0);
        ix->minLevel.assign(2 * static_cast<size_t>(leaves), kNoLevel);
    }
    const int n = ix->leaves;
    for (int i = 0; i < n; i++) {
        if (i < ctl->count) {
            const PVLTREE_ITEM *rec = ctl->items[i];
            ix->shown[n + i] = (rec->flags & PVLTREE_ITEM_SHOWN) ? 1 : 0;
            ix->minLevel[n + i] = rec->level;
        } else {
            ix->shown[n + i] = 0;
            ix->minLevel[n + i] = kNoLevel;
        }
    }
    for (int node = n - 1; node >= 1; node--) {
        ix->shown[node] = ix->shown[2 * node] + ix->shown[2 * node + 1];
        ix->minLevel[node] = std::min(ix->minLevel[2 * node], ix->minLevel[2 * node + 1]);
    }
    ix->stale = false;
}

// The index, current; NULL only without memory for it.
PVLTREE_INDEX *Fresh(PVLTREE_INSTANCE *ctl) {
    PVLTREE_INDEX *ix = Index(ctl);
    if (ix && (ix->stale || ix->leaves < ctl->count)) Rebuild(ctl, ix);
    return ix;
}

// Refreshes the leaf of item i and its ancestors (or leaves it to the next rebuild).
void UpdateLeaf(PVLTREE_INSTANCE *ctl, int i) {
    PVLTREE_INDEX *ix = ctl->index;
    if (!ix || ix->stale) return;
    if (i >= ix->leaves) {
        ix->stale = true;
        return;
    }
    int node = ix->leaves + i;
    if (i < ctl->count) {
        ix->shown[node] = (ctl->items[i]->flags & PVLTREE_ITEM_SHOWN) ? 1 : 0;
        ix->minLevel[node] = ctl->items[i]->level;
    } else {
        ix->shown[node] = 0;
        ix->minLevel[node] = kNoLevel;
    }
    for (node /= 2; node >= 1; node /= 2) {
        ix->shown[node] = ix->shown[2 * node] + ix->shown[2 * node + 1];
        ix->minLevel[node] = std::min(ix->minLevel[2 * node], ix->minLevel[2 * node + 1]);
    }
}

// The first index at or after from whose level is at most level, -1 for none.
int FirstAtMost(PVLTREE_INDEX *ix, int from, int level) {
    if (from < 0) from = 0;
    if (from >= ix->leaves) return -1;
    int node = ix->leaves + from;
    while (ix->minLevel[node] > level) {
        while (node & 1) node >>= 1;     // a right child: its parent's range is done
        if (node == 0) return -1;
        node++;                          // the right sibling's range comes next
    }
    while (node < ix->leaves) {
        node *= 2;
        if (ix->minLevel[node] > level) node++;
    }
    return node - ix->leaves;
}

// The last index at or before upTo whose level is at most level, -1 for none.
int LastAtMost(PVLTREE_INDEX *ix, int upTo, int level) {
    if (upTo < 0) return -1;
    if (upTo >= ix->leaves) upTo = ix->leaves - 1;
    int node = ix->leaves + upTo;
    while (ix->minLevel[node] > level) {
        while (!(node & 1)) node >>= 1;  // a left child: its parent's range is done
        if (node == 1) return -1;
        node--;                          // the left sibling's range comes next
    }
    while (node < ix->leaves) {
        node = 2 * node + 1;
        if (ix->minLevel[node] > level) node--;
    }
    return node - ix->leaves;
}

// Makes room for n more pointers; FALSE without memory.
bool Reserve(PVLTREE_INSTANCE *ctl, int n) {
    if (ctl->freeSlots >= n) return true;
    const int capacity = ctl->count + ctl->freeSlots;
    int want = capacity == 0 ? std::max(kGrowStep, n)
                             : std::max({ctl->count + kGrowStep, ctl->count + n, capacity + capacity / 2});
    auto *grown = static_cast<PVLTREE_ITEM **>(realloc(ctl->items, sizeof(PVLTREE_ITEM *) * static_cast<size_t>(want)));
    if (!grown) return false;
    ctl->items = grown;
    ctl->freeSlots = want - ctl->count;
    return true;
}

void ShrinkAfterRemoval(PVLTREE_INSTANCE *ctl) {
    if (ctl->count == 0) {
        free(ctl->items);
        ctl->items = nullptr;
        ctl->freeSlots = 0;
        return;
    }
    if (ctl->freeSlots > kShrinkSlack && ctl->freeSlots > ctl->count) {
        const int want = ctl->count + std::max(kGrowStep, ctl->count / 2);
        auto *shrunk = static_cast<PVLTREE_ITEM **>(realloc(ctl->items, sizeof(PVLTREE_ITEM *) * static_cast<size_t>(want)));
        if (shrunk) {
            ctl->items = shrunk;
            ctl->freeSlots = want - ctl->count;
        }
    }
}

int CountShown(PVLTREE_ITEM *const *recs, int n) {
    int shown = 0;
    for (int i = 0; i < n; i++) shown += (recs[i]->flags & PVLTREE_ITEM_SHOWN) ? 1 : 0;
    return shown;
}

}  // namespace

extern "C" {

PVLTREE_ITEM *PvlTree_AllocItem(PVLTREE_INSTANCE *ctl) {
    auto *rec = static_cast<PVLTREE_ITEM *>(calloc(1, PVLTREE_ITEMSIZE(ctl->columnCount)));
    if (rec) rec->flags = PVLTREE_ITEM_NEW;
    return rec;
}

void PvlTree_FreeItem(PVLTREE_INSTANCE *ctl, PVLTREE_ITEM *rec) {
    if (!rec) return;
    for (int c = 0; c < ctl->columnCount; c++) free(rec->texts[c]);
    free(rec->rowHeaderText);
    free(rec->cells);
    free(rec->rowHeaderCell);
    free(rec);
}

BOOL PvlTree_StoreInsert(PVLTREE_INSTANCE *ctl, int pos, PVLTREE_ITEM **recs, int n) {
    if (n <= 0) return TRUE;
    if (!Reserve(ctl, n)) return FALSE;
    if (pos < 0 || pos > ctl->count) pos = ctl->count;
    const bool append = pos == ctl->count;
    if (!append) {
        memmove(ctl->items + pos + n, ctl->items + pos,
                sizeof(PVLTREE_ITEM *) * static_cast<size_t>(ctl->count - pos));
    }
    memcpy(ctl->items + pos, recs, sizeof(PVLTREE_ITEM *) * static_cast<size_t>(n));
    ctl->count += n;
    ctl->freeSlots -= n;
    ctl->shownCount += CountShown(recs, n);
    if (append) {
        for (int i = pos; i < pos + n; i++) UpdateLeaf(ctl, i);
    } else {
        MarkStale(ctl);
    }
    return TRUE;
}

void PvlTree_StoreRemove(PVLTREE_INSTANCE *ctl, int first, int n) {
    if (n <= 0 || first < 0 || first + n > ctl->count) return;
    ctl->shownCount -= CountShown(ctl->items + first, n);
    const int oldCount = ctl->count;
    memmove(ctl->items + first, ctl->items + first + n,
            sizeof(PVLTREE_ITEM *) * static_cast<size_t>(oldCount - first - n));
    ctl->count -= n;
    ctl->freeSlots += n;
    if (first + n == oldCount) {
        for (int i = first; i < oldCount; i++) UpdateLeaf(ctl, i);
    } else {
        MarkStale(ctl);
    }
    ShrinkAfterRemoval(ctl);
}

void PvlTree_StoreReorder(PVLTREE_INSTANCE *ctl, int first, int n, PVLTREE_ITEM **recs) {
    if (n <= 0) return;
    memcpy(ctl->items + first, recs, sizeof(PVLTREE_ITEM *) * static_cast<size_t>(n));
    MarkStale(ctl);
}

void PvlTree_StoreClear(PVLTREE_INSTANCE *ctl) {
    for (int i = 0; i < ctl->count; i++) PvlTree_FreeItem(ctl, ctl->items[i]);
    free(ctl->items);
    ctl->items = nullptr;
    ctl->count = ctl->freeSlots = ctl->shownCount = 0;
    MarkStale(ctl);
}

void PvlTree_StoreDestroy(PVLTREE_INSTANCE *ctl) {
    PvlTree_StoreClear(ctl);
    delete ctl->index;
    ctl->index = nullptr;
}

void PvlTree_SetShown(PVLTREE_INSTANCE *ctl, int i, BOOL shown) {
    PVLTREE_ITEM *rec = ctl->items[i];
    const bool was = (rec->flags & PVLTREE_ITEM_SHOWN) != 0;
    if (was == (shown != FALSE)) return;
    if (shown) {
        rec->flags |= PVLTREE_ITEM_SHOWN;
        ctl->shownCount++;
    } else {
        rec->flags &= ~PVLTREE_ITEM_SHOWN;
        ctl->shownCount--;
    }
    UpdateLeaf(ctl, i);
}

void PvlTree_SetLevelRaw(PVLTREE_INSTANCE *ctl, int i, int level) {
    ctl->items[i]->level = static_cast<WORD>(level);
    UpdateLeaf(ctl, i);
}

int PvlTree_Level(PVLTREE_INSTANCE *ctl, int i) { return ctl->items[i]->level; }

BOOL PvlTree_IsShown(PVLTREE_INSTANCE *ctl, int i) {
    return (ctl->items[i]->flags & PVLTREE_ITEM_SHOWN) != 0;
}

int PvlTree_ShownPos(PVLTREE_INSTANCE *ctl, int i) {
    if (i <= 0) return 0;
    if (i >= ctl->count) return ctl->shownCount;
    PVLTREE_INDEX *ix = Fresh(ctl);
    if (!ix) return CountShown(ctl->items, i);
    int sum = 0;
    for (int l = ix->leaves, r = ix->leaves + i; l < r; l >>= 1, r >>= 1) {
        if (l & 1) sum += ix->shown[l++];
        if (r & 1) sum += ix->shown[--r];
    }
    return sum;
}

int PvlTree_ItemAtShownPos(PVLTREE_INSTANCE *ctl, int pos) {
    if (pos < 0 || pos >= ctl->shownCount) return 0;
    PVLTREE_INDEX *ix = Fresh(ctl);
    if (!ix) {
        for (int i = 0; i < ctl->count; i++) {
            if (PvlTree_IsShown(ctl, i) && pos-- == 0) return i;
        }
        return 0;
    }
    int node = 1;
    while (node < ix->leaves) {
        node *= 2;
        if (ix->shown[node] <= pos) {
            pos -= ix->shown[node];
            node++;
        }
    }
    return node - ix->leaves;
}

int PvlTree_NextShown(PVLTREE_INSTANCE *ctl, int i) {
    if (i + 1 >= ctl->count) return -1;
    const int pos = PvlTree_ShownPos(ctl, i + 1);
    return pos < ctl->shownCount ? PvlTree_ItemAtShownPos(ctl, pos) : -1;
}

int PvlTree_PrevShown(PVLTREE_INSTANCE *ctl, int i) {
    if (i <= 0) return -1;
    const int pos = PvlTree_ShownPos(ctl, std::min(i, ctl->count));
    return pos > 0 ? PvlTree_ItemAtShownPos(ctl, pos - 1) : -1;
}

int PvlTree_FirstShown(PVLTREE_INSTANCE *ctl) {
    return ctl->shownCount > 0 ? PvlTree_ItemAtShownPos(ctl, 0) : -1;
}

int PvlTree_LastShown(PVLTREE_INSTANCE *ctl) {
    return ctl->shownCount > 0 ? PvlTree_ItemAtShownPos(ctl, ctl->shownCount - 1) : -1;
}

int PvlTree_NextNotDeeper(PVLTREE_INSTANCE *ctl, int i, int level) {
    if (i + 1 >= ctl->count) return ctl->count;
    PVLTREE_INDEX *ix = Fresh(ctl);
    if (!ix) {
        for (int j = i + 1; j < ctl->count; j++) {
            if (PvlTree_Level(ctl, j) <= level) return j;
        }
        return ctl->count;
    }
    const int j = FirstAtMost(ix, i + 1, level);
    return (j < 0 || j >= ctl->count) ? ctl->count : j;
}

int PvlTree_PrevShallower(PVLTREE_INSTANCE *ctl, int i, int level) {
    if (i <= 0 || level <= 0) return -1;
    if (i > ctl->count) i = ctl->count;
    PVLTREE_INDEX *ix = Fresh(ctl);
    if (!ix) {
        for (int j = i - 1; j >= 0; j--) {
            if (PvlTree_Level(ctl, j) < level) return j;
        }
        return -1;
    }
    return LastAtMost(ix, i - 1, level - 1);
}

int PvlTree_Parent(PVLTREE_INSTANCE *ctl, int i) {
    return PvlTree_PrevShallower(ctl, i, PvlTree_Level(ctl, i));
}

int PvlTree_SubtreeEnd(PVLTREE_INSTANCE *ctl, int i) {
    return PvlTree_NextNotDeeper(ctl, i, PvlTree_Level(ctl, i));
}

BOOL PvlTree_HasChildren(PVLTREE_INSTANCE *ctl, int i) {
    return i + 1 < ctl->count && PvlTree_Level(ctl, i + 1) > PvlTree_Level(ctl, i);
}

BOOL PvlTree_IsExpanded(PVLTREE_INSTANCE *ctl, int i) {
    return PvlTree_IsShown(ctl, i) && PvlTree_HasChildren(ctl, i) && PvlTree_IsShown(ctl, i + 1);
}

BOOL PvlTree_HasLaterAt(PVLTREE_INSTANCE *ctl, int i, int parentLevel, int toLevel) {
    const int j = PvlTree_NextNotDeeper(ctl, i, toLevel);
    return j < ctl->count && PvlTree_Level(ctl, j) > parentLevel;
}

int PvlTree_DeepestLevel(PVLTREE_INSTANCE *ctl) {
    int deepest = 0;
    for (int i = 0; i < ctl->count; i++) deepest = std::max(deepest, PvlTree_Level(ctl, i));
    return deepest;
}

}  // extern "C"
