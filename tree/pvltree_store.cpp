// The item store: the pointer array in outline order and an index over it, so that the tree
// stays fast with many items. The index holds, per item, whether it is shown and its level, in
// blocks of about a hundred items in outline order, with a segment tree over the blocks holding
// per range the number of items, the number of shown items and the lowest level: positions
// among the shown items, parents, siblings and the ends of subtrees are found in O(log n) plus a
// scan of one block instead of by walking the list. A single insert or removal anywhere, and
// shown or level changes, update one block and its path in place (a block that grows too large
// is split, an empty one dropped, and the tree over the blocks rebuilt, O(n / block)); moves of
// many pointers mark the index stale, and the next query rebuilds it in one O(n) pass.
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
constexpr WORD kNoLevel = 0xFFFF;   // past the last item: deeper than any level
// Blocks are made this large; one that grows to twice that is split in two.
constexpr int kBlockItems = 128;
// Inserts and removals of up to this many items at once update the index item by item.
constexpr int kInPlaceItems = 64;

// The items of one block: their levels and whether each is shown, with the two summaries.
struct Block {
    std::vector<WORD> level;
    std::vector<BYTE> shown;
    int shownCount = 0;
    WORD minLevel = kNoLevel;

    int Size() const { return static_cast<int>(level.size()); }
    void Summarize() {
        shownCount = 0;
        minLevel = kNoLevel;
        for (size_t k = 0; k < level.size(); k++) {
            shownCount += shown[k];
            minLevel = std::min(minLevel, level[k]);
        }
    }
};

}  // namespace

struct tagPVLTREE_INDEX {
    bool stale = true;
    int total = 0;                   // items indexed
    std::vector<Block> blocks;
    int leaves = 1;                  // a power of two, at least the block count
    std::vector<int> count;          // items per node (node 1 the root, leaves the blocks)
    std::vector<int> shown;          // shown items per node
    std::vector<WORD> minLevel;      // lowest level per node
    // The last two positions found among the shown items, with their items: scrolling asks
    // again and again for the position of the top item and of the one that replaces it, and
    // for the item at that position.
    // Forgotten whenever items come, go, move or are shown or hidden.
    int memoItem[2] = {-1, -1};
    int memoPos[2] = {0, 0};
    bool memoShown[2] = {false, false};   // a hidden item is not the item at its position
    int memoNext = 0;
};

namespace {

PVLTREE_INDEX *Index(PVLTREE_INSTANCE *ctl) {
    if (!ctl->index) ctl->index = new (std::nothrow) PVLTREE_INDEX();
    return ctl->index;
}

void Forget(PVLTREE_INSTANCE *ctl) {
    if (ctl->index) ctl->index->memoItem[0] = ctl->index->memoItem[1] = -1;
}

void MarkStale(PVLTREE_INSTANCE *ctl) {
    if (ctl->index) ctl->index->stale = true;
    Forget(ctl);
}

int Remembered(const PVLTREE_INDEX *ix, int i) {
    if (ix->memoItem[0] == i) return ix->memoPos[0];
    if (ix->memoItem[1] == i) return ix->memoPos[1];
    return -1;
}

void Remember(PVLTREE_INDEX *ix, int i, int pos, bool shown) {
    if (Remembered(ix, i) >= 0) return;
    ix->memoItem[ix->memoNext] = i;
    ix->memoPos[ix->memoNext] = pos;
    ix->memoShown[ix->memoNext] = shown;
    ix->memoNext ^= 1;
}

BYTE ShownOf(const PVLTREE_ITEM *rec) { return (rec->flags & PVLTREE_ITEM_SHOWN) ? 1 : 0; }

void SetNode(PVLTREE_INDEX *ix, int node) {
    ix->count[node] = ix->count[2 * node] + ix->count[2 * node + 1];
    ix->shown[node] = ix->shown[2 * node] + ix->shown[2 * node + 1];
    ix->minLevel[node] = std::min(ix->minLevel[2 * node], ix->minLevel[2 * node + 1]);
}

void SetBlockLeaf(PVLTREE_INDEX *ix, int b) {
    const int node = ix->leaves + b;
    const Block &block = ix->blocks[static_cast<size_t>(b)];
    ix->count[node] = block.Size();
    ix->shown[node] = block.shownCount;
    ix->minLevel[node] = block.minLevel;
}

// The tree over the blocks, made anew (after blocks came or went).
void BuildTop(PVLTREE_INDEX *ix) {
    const int nb = static_cast<int>(ix->blocks.size());
    int leaves = 1;
    while (leaves < nb) leaves *= 2;
    ix->leaves = leaves;
    ix->count.assign(2 * static_cast<size_t>(leaves), 0);
    ix->shown.assign(2 * static_cast<size_t>(leaves), 0);
    ix->minLevel.assign(2 * static_cast<size_t>(leaves), kNoLevel);
    for (int b = 0; b < nb; b++) SetBlockLeaf(ix, b);
    for (int node = leaves - 1; node >= 1; node--) SetNode(ix, node);
}

// The summaries of block b and of every range above it.
void UpdateTop(PVLTREE_INDEX *ix, int b) {
    SetBlockLeaf(ix, b);
    for (int node = (ix->leaves + b) / 2; node >= 1; node /= 2) SetNode(ix, node);
}

void Rebuild(PVLTREE_INSTANCE *ctl, PVLTREE_INDEX *ix) {
    ix->blocks.clear();
    for (int first = 0; first < ctl->count; first += kBlockItems) {
        const int n = std::min(kBlockItems, ctl->count - first);
        Block block;
        block.level.resize(static_cast<size_t>(n));
        block.shown.resize(static_cast<size_t>(n));
        for (int k = 0; k < n; k++) {
            const PVLTREE_ITEM *rec = ctl->items[first + k];
            block.level[static_cast<size_t>(k)] = rec->level;
            block.shown[static_cast<size_t>(k)] = ShownOf(rec);
        }
        block.Summarize();
        ix->blocks.push_back(std::move(block));
    }
    BuildTop(ix);
    ix->total = ctl->count;
    ix->stale = false;
}

// The index, current; NULL only without memory for it.
PVLTREE_INDEX *Fresh(PVLTREE_INSTANCE *ctl) {
    PVLTREE_INDEX *ix = Index(ctl);
    if (!ix || (!ix->stale && ix->total == ctl->count)) return ix;
    try {
        Rebuild(ctl, ix);
    } catch (const std::bad_alloc &) {
        ix->stale = true;
        return nullptr;
    }
    return ix;
}

// The block holding item i (0 <= i < total) and i's place in it.
int Locate(const PVLTREE_INDEX *ix, int i, int *offset) {
    int node = 1;
    while (node < ix->leaves) {
        node *= 2;
        if (ix->count[node] <= i) {
            i -= ix->count[node];
            node++;
        }
    }
    *offset = i;
    return node - ix->leaves;
}

// The items, or the shown items, in the blocks before block b.
int Before(const PVLTREE_INDEX *ix, const std::vector<int> &sums, int b) {
    int sum = 0;
    for (int node = ix->leaves + b; node > 1; node /= 2) {
        if (node & 1) sum += sums[node - 1];
    }
    return sum;
}

// The index is usable for an update in place: current, and indexing count items.
bool InPlace(PVLTREE_INSTANCE *ctl, int count) {
    return ctl->index && !ctl->index->stale && ctl->index->total == count;
}

// Runs an update in place; without memory the index is left to the next rebuild.
template <typename F>
void Update(PVLTREE_INSTANCE *ctl, F f) {
    try {
        f(ctl->index);
    } catch (const std::bad_alloc &) {
        ctl->index->stale = true;
    }
}

// A new item i (items after it moved up) with the values of its record.
void IndexInsert(PVLTREE_INDEX *ix, int i, const PVLTREE_ITEM *rec) {
    int b, off;
    if (ix->blocks.empty()) {
        ix->blocks.emplace_back();
        BuildTop(ix);
        b = off = 0;
    } else if (i >= ix->total) {
        b = static_cast<int>(ix->blocks.size()) - 1;
        off = ix->blocks.back().Size();
    } else {
        b = Locate(ix, i, &off);
    }
    Block &block = ix->blocks[static_cast<size_t>(b)];
    block.level.insert(block.level.begin() + off, rec->level);
    block.shown.insert(block.shown.begin() + off, ShownOf(rec));
    block.shownCount += ShownOf(rec);
    block.minLevel = std::min(block.minLevel, rec->level);
    ix->total++;
    if (block.Size() >= 2 * kBlockItems) {
        Block later;
        later.level.assign(block.level.begin() + kBlockItems, block.level.end());
        later.shown.assign(block.shown.begin() + kBlockItems, block.shown.end());
        block.level.resize(kBlockItems);
        block.shown.resize(kBlockItems);
        block.Summarize();
        later.Summarize();
        ix->blocks.insert(ix->blocks.begin() + b + 1, std::move(later));
        BuildTop(ix);
    } else {
        UpdateTop(ix, b);
    }
}

// Item i goes (items after it move down).
void IndexRemove(PVLTREE_INDEX *ix, int i) {
    int off;
    const int b = Locate(ix, i, &off);
    Block &block = ix->blocks[static_cast<size_t>(b)];
    const WORD level = block.level[static_cast<size_t>(off)];
    block.shownCount -= block.shown[static_cast<size_t>(off)];
    block.level.erase(block.level.begin() + off);
    block.shown.erase(block.shown.begin() + off);
    ix->total--;
    if (block.level.empty()) {
        ix->blocks.erase(ix->blocks.begin() + b);
        BuildTop(ix);
        // Many blocks left small by removals are gathered again by the next rebuild.
        if (ix->blocks.size() > 8 + 2 * static_cast<size_t>(ix->total / kBlockItems)) ix->stale = true;
        return;
    }
    if (level == block.minLevel) block.Summarize();
    UpdateTop(ix, b);
}

// The values of item i taken again from its record.
void IndexSet(PVLTREE_INDEX *ix, int i, const PVLTREE_ITEM *rec) {
    int off;
    const int b = Locate(ix, i, &off);
    Block &block = ix->blocks[static_cast<size_t>(b)];
    const WORD oldLevel = block.level[static_cast<size_t>(off)];
    block.shownCount += ShownOf(rec) - block.shown[static_cast<size_t>(off)];
    block.level[static_cast<size_t>(off)] = rec->level;
    block.shown[static_cast<size_t>(off)] = ShownOf(rec);
    if (rec->level < block.minLevel) block.minLevel = rec->level;
    else if (oldLevel == block.minLevel && rec->level > oldLevel) block.Summarize();
    UpdateTop(ix, b);
}

// Refreshes item i of the index (or leaves it to the next rebuild).
void UpdateLeaf(PVLTREE_INSTANCE *ctl, int i) {
    if (!InPlace(ctl, ctl->count) || i < 0 || i >= ctl->count) return;
    Update(ctl, [&](PVLTREE_INDEX *ix) { IndexSet(ix, i, ctl->items[i]); });
}

// The first block at or after block b whose lowest level is at most level, -1 for none.
int FirstBlockAtMost(const PVLTREE_INDEX *ix, int b, int level) {
    if (b >= static_cast<int>(ix->blocks.size())) return -1;
    int node = ix->leaves + b;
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

// The last block at or before block b whose lowest level is at most level, -1 for none.
int LastBlockAtMost(const PVLTREE_INDEX *ix, int b, int level) {
    if (b < 0) return -1;
    int node = ix->leaves + b;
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

// The first index at or after from whose level is at most level, -1 for none.
int FirstAtMost(const PVLTREE_INDEX *ix, int from, int level) {
    if (from < 0) from = 0;
    if (from >= ix->total) return -1;
    int off;
    int b = Locate(ix, from, &off);
    for (;;) {
        const Block &block = ix->blocks[static_cast<size_t>(b)];
        if (block.minLevel <= level) {
            for (int k = off; k < block.Size(); k++) {
                if (block.level[static_cast<size_t>(k)] <= level) return Before(ix, ix->count, b) + k;
            }
        }
        if ((b = FirstBlockAtMost(ix, b + 1, level)) < 0) return -1;
        off = 0;
    }
}

// The last index at or before upTo whose level is at most level, -1 for none.
int LastAtMost(const PVLTREE_INDEX *ix, int upTo, int level) {
    if (upTo < 0 || ix->total == 0) return -1;
    if (upTo >= ix->total) upTo = ix->total - 1;
    int off;
    int b = Locate(ix, upTo, &off);
    for (;;) {
        const Block &block = ix->blocks[static_cast<size_t>(b)];
        if (block.minLevel <= level) {
            for (int k = off; k >= 0; k--) {
                if (block.level[static_cast<size_t>(k)] <= level) return Before(ix, ix->count, b) + k;
            }
        }
        if ((b = LastBlockAtMost(ix, b - 1, level)) < 0) return -1;
        off = ix->blocks[static_cast<size_t>(b)].Size() - 1;
    }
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
    const int oldCount = ctl->count;
    Forget(ctl);
    ctl->count += n;
    ctl->freeSlots -= n;
    ctl->shownCount += CountShown(recs, n);
    if (InPlace(ctl, oldCount) && (append || n <= kInPlaceItems)) {
        Update(ctl, [&](PVLTREE_INDEX *ix) {
            for (int k = 0; k < n; k++) IndexInsert(ix, pos + k, recs[k]);
        });
    } else {
        MarkStale(ctl);
    }
    return TRUE;
}

void PvlTree_StoreRemove(PVLTREE_INSTANCE *ctl, int first, int n) {
    if (n <= 0 || first < 0 || first + n > ctl->count) return;
    ctl->shownCount -= CountShown(ctl->items + first, n);
    Forget(ctl);
    const int oldCount = ctl->count;
    memmove(ctl->items + first, ctl->items + first + n,
            sizeof(PVLTREE_ITEM *) * static_cast<size_t>(oldCount - first - n));
    ctl->count -= n;
    ctl->freeSlots += n;
    if (InPlace(ctl, oldCount) && (first + n == oldCount || n <= kInPlaceItems)) {
        // From the last, so that a removal at the end never moves the others.
        Update(ctl, [&](PVLTREE_INDEX *ix) {
            for (int i = first + n - 1; i >= first; i--) IndexRemove(ix, i);
        });
    } else {
        MarkStale(ctl);
    }
    ShrinkAfterRemoval(ctl);
}

void PvlTree_StoreReorder(PVLTREE_INSTANCE *ctl, int first, int n, PVLTREE_ITEM **recs) {
    if (n <= 0) return;
    Forget(ctl);
    memcpy(ctl->items + first, recs, sizeof(PVLTREE_ITEM *) * static_cast<size_t>(n));
    if (InPlace(ctl, ctl->count) && n <= kInPlaceItems) {
        Update(ctl, [&](PVLTREE_INDEX *ix) {
            for (int i = first; i < first + n; i++) IndexSet(ix, i, ctl->items[i]);
        });
    } else {
        MarkStale(ctl);
    }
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
    Forget(ctl);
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
    const int known = Remembered(ix, i);
    if (known >= 0) return known;
    int off;
    const int b = Locate(ix, i, &off);
    const Block &block = ix->blocks[static_cast<size_t>(b)];
    int sum = Before(ix, ix->shown, b);
    for (int k = 0; k < off; k++) sum += block.shown[static_cast<size_t>(k)];
    Remember(ix, i, sum, block.shown[static_cast<size_t>(off)] != 0);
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
    for (int k = 0; k < 2; k++) {
        if (ix->memoItem[k] >= 0 && ix->memoShown[k] && ix->memoPos[k] == pos) return ix->memoItem[k];
    }
    const int wanted = pos;
    int node = 1, items = 0;
    while (node < ix->leaves) {
        node *= 2;
        if (ix->shown[node] <= pos) {
            pos -= ix->shown[node];
            items += ix->count[node];
            node++;
        }
    }
    const Block &block = ix->blocks[static_cast<size_t>(node - ix->leaves)];
    for (int k = 0; k < block.Size(); k++) {
        if (block.shown[static_cast<size_t>(k)] && pos-- == 0) {
            Remember(ix, items + k, wanted, true);
            return items + k;
        }
    }
    return 0;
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
