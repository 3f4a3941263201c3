// Tree items and hierarchy: insertion, deletion with the delete callback, texts and item
// attributes, levels, parents, children and siblings, showing, expanding and collapsing,
// sorting, searching, and copying and moving items.
#include "tree/pvltree_internal.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kWin32sMaxItems = 32000;

enum { kSortSimple, kSortEx };
constexpr int kCompareEqual = 2;     // CompareString's answers
constexpr int kCompareGreater = 3;

PVLTREE_ITEM *Rec(PVLTREE_INSTANCE *ctl, int i) { return ctl->items[i]; }

int ItemArg(PVLTREE_INSTANCE *ctl, WPARAM wParam) { return static_cast<int>(static_cast<INT_PTR>(wParam)); }

// An index after [first, first + n) was removed: -1 inside, shifted down after it.
int IndexAfterRemoval(int index, int first, int n) {
    if (index < first) return index;
    return index < first + n ? -1 : index - n;
}

// Removes the records [first, first + n) as one block, calling the delete callback for each in
// order with the index first (where each would be when the ones before it are gone; during the
// call the record sits there), then fixes the indexes the instance keeps.
void DeleteBlock(PVLTREE_INSTANCE *ctl, int first, int n) {
    if (n <= 0) return;
    std::vector<PVLTREE_ITEM *> recs(ctl->items + first, ctl->items + first + n);
    if (ctl->deleteProc) {
        for (int k = 0; k < n; k++) {
            ctl->items[first] = recs[k];
            ctl->deleteProc(ctl->hwnd, first, recs[k]->data, ctl->deleteData);
        }
        std::copy(recs.begin(), recs.end(), ctl->items + first);
    }
    const int oldCaret = ctl->caret;
    const int oldTop = ctl->top;
    PvlTree_StoreRemove(ctl, first, n);
    for (PVLTREE_ITEM *rec : recs) PvlTree_FreeItem(ctl, rec);

    ctl->selected = IndexAfterRemoval(ctl->selected, first, n);
    ctl->anchor = IndexAfterRemoval(ctl->anchor, first, n);
    ctl->dropTarget = IndexAfterRemoval(ctl->dropTarget, first, n);
    ctl->pressItem = IndexAfterRemoval(ctl->pressItem, first, n);
    ctl->buttonPressItem = IndexAfterRemoval(ctl->buttonPressItem, first, n);
    if (ctl->count == 0) {
        ctl->caret = ctl->top = 0;
        return;
    }
    // The caret of a deleted item goes to the nearest shown item, the one before it first.
    if (oldCaret >= first + n) {
        ctl->caret = oldCaret - n;
    } else if (oldCaret >= first) {
        int caret = PvlTree_PrevShown(ctl, first);
        if (caret < 0) caret = PvlTree_NextShown(ctl, first - 1);
        ctl->caret = std::max(caret, 0);
    }
    // The top row keeps its item; a deleted top item gives way to the next shown item.
    if (oldTop >= first + n) {
        ctl->top = oldTop - n;
    } else if (oldTop >= first) {
        int top = PvlTree_NextShown(ctl, first - 1);
        if (top < 0) top = PvlTree_PrevShown(ctl, first);
        ctl->top = std::max(top, 0);
    }
}

int InsertItem(PVLTREE_INSTANCE *ctl, int pos, const char *text) {
    const bool append = pos < 0 || pos >= ctl->count;
    if (!append && !PvlTree_MakeShown(ctl, pos)) return -1;
    pos = PvlTree_CloseChildKeeping(ctl, append ? -1 : pos);
    if (ctl->destroyed) return -1;
    if (append) {
        pos = ctl->count;
    } else if (pos < 0 || !PvlTree_MakeShown(ctl, pos)) {
        return -1;   // the parent took the item away, or hid it beyond showing, meanwhile
    }
    if (ctl->win32s && ctl->count >= kWin32sMaxItems) return -1;
    PVLTREE_ITEM *rec = PvlTree_AllocItem(ctl);
    if (!rec) return -1;
    if (text && !(rec->texts[0] = PvlTree_DupText(text))) {
        PvlTree_FreeItem(ctl, rec);
        return -1;
    }
    const bool hadItems = ctl->count > 0;
    if (!PvlTree_StoreInsert(ctl, pos, &rec, 1)) {
        PvlTree_FreeItem(ctl, rec);
        return -1;
    }
    for (int *index : {&ctl->selected, &ctl->dropTarget, &ctl->anchor}) {
        if (*index >= pos) ++*index;
    }
    if (hadItems && ctl->caret >= pos) ctl->caret++;
    // From the previous sibling, whose connecting line now goes on to the new item.
    const int prevSibling = PvlTree_PrevShallower(ctl, pos, 1);
    PvlTree_RedrawItem(ctl, prevSibling >= 0 ? prevSibling : pos, TRUE);
    PvlTree_UpdateScrollBars(ctl, TRUE, FALSE);
    return pos;
}

void AfterExpand(PVLTREE_INSTANCE *ctl, int item) {
    PvlTree_RedrawItem(ctl, item, TRUE);
    PvlTree_UpdateScrollBars(ctl, TRUE, FALSE);
}

// Expands a shown item with children that is not expanded (redrawn); TRUE when it is expanded.
bool EnsureExpanded(PVLTREE_INSTANCE *ctl, int item) {
    if (!PvlTree_HasChildren(ctl, item) || PvlTree_IsExpanded(ctl, item)) return true;
    if (!PvlTree_IsShown(ctl, item)) return false;
    PvlTree_ExpandRaw(ctl, item, TRUE, FALSE);
    AfterExpand(ctl, item);
    return true;
}

int DeleteItem(PVLTREE_INSTANCE *ctl, int item) {
    item = PvlTree_CloseChildKeeping(ctl, item);
    if (item < 0) return -1;
    const int parent = PvlTree_Parent(ctl, item);
    const bool hasChildren = PvlTree_HasChildren(ctl, item) != FALSE;
    const bool expanded = PvlTree_IsExpanded(ctl, item) != FALSE;
    const int end = PvlTree_SubtreeEnd(ctl, item);
    DeleteBlock(ctl, item, (hasChildren && !expanded) ? end - item : 1);
    if (hasChildren && expanded) {
        // The children now belong to the item before them; under a collapsed or hidden parent
        // they are hidden with its other children.
        const int newParent = PvlTree_Parent(ctl, item);
        if (newParent >= 0 && (!PvlTree_IsShown(ctl, newParent) || !PvlTree_IsShown(ctl, newParent + 1))) {
            PvlTree_HideRange(ctl, item, end - 1);
        }
    }
    PvlTree_RedrawItem(ctl, parent >= 0 ? parent : 0, TRUE);
    PvlTree_UpdateScrollBars(ctl, TRUE, FALSE);
    return ctl->count;
}

// The user's order of two siblings, given by their places among the siblings: a result of 1
// or more puts A after B. With the simple procedure a missing text never moves, so siblings
// without text split the run into parts sorted on their own.
struct SortOrder {
    SortOrder(PVLTREE_INSTANCE *c, int k, PVLTREE_COMPAREPROC s, PVLTREE_COMPAREPROCEX e)
        : ctl(c), kind(k), simple(s), ex(e) {}

    PVLTREE_INSTANCE *ctl;
    int kind;
    PVLTREE_COMPAREPROC simple;
    PVLTREE_COMPAREPROCEX ex;
    std::vector<int> starts;          // the first item of each sibling, in the list's order
    // The default order (lstrcmpA's): each sibling's text turned once into the wide characters
    // that lstrcmpA makes of it at every comparison.
    std::vector<std::wstring> wide;
    std::vector<std::string> keys;    // their sort keys, when all could be made
    LCID locale = 0;

    int CompareWide(int siblingA, int siblingB) const {
        const std::wstring &wa = wide[static_cast<size_t>(siblingA)];
        const std::wstring &wb = wide[static_cast<size_t>(siblingB)];
        return CompareStringW(locale, 0, wa.data(), static_cast<int>(wa.size()), wb.data(), static_cast<int>(wb.size()));
    }

    bool After(int siblingA, int siblingB) const {
        if (!wide.empty()) return CompareWide(siblingA, siblingB) == kCompareGreater;
        const int a = starts[static_cast<size_t>(siblingA)];
        const int b = starts[static_cast<size_t>(siblingB)];
        const char *ta = PvlTree_ItemText(ctl, a, ctl->textColumn);
        const char *tb = PvlTree_ItemText(ctl, b, ctl->textColumn);
        if (kind == kSortSimple) return simple(ctl->hwnd, ta, tb) >= 1;
        return ex(ctl->hwnd, ta, tb, Rec(ctl, a)->data, Rec(ctl, b)->data) >= 1;
    }
};

// A stable merge sort of siblings: the same order as exchanging neighbours while A
// belongs after B, with each comparison made as (earlier, later).
void MergeSort(std::vector<int> &v, std::vector<int> &tmp, size_t lo, size_t hi, const SortOrder &order) {
    if (hi - lo < 2) return;
    const size_t mid = lo + (hi - lo) / 2;
    MergeSort(v, tmp, lo, mid, order);
    MergeSort(v, tmp, mid, hi, order);
    size_t i = lo, j = mid, k = lo;
    while (i < mid && j < hi) tmp[k++] = order.After(v[i], v[j]) ? v[j++] : v[i++];
    while (i < mid) tmp[k++] = v[i++];
    while (j < hi) tmp[k++] = v[j++];
    std::copy(tmp.begin() + static_cast<std::ptrdiff_t>(lo), tmp.begin() + static_cast<std::ptrdiff_t>(hi),
              v.begin() + static_cast<std::ptrdiff_t>(lo));
}

// The default order of the siblings [lo, hi): sorted by their sort keys byte by byte, far
// cheaper than CompareString at every comparison, then each pair of neighbours checked with
// CompareString; the result is the stable sort that the merge sort gives whenever every pair
// agrees. Should one not (the keys and the comparison disagree on some text), the siblings
// are sorted by the merge sort after all.
void SortByKeys(std::vector<int> &v, std::vector<int> &tmp, size_t lo, size_t hi, const SortOrder &order) {
    const auto first = v.begin() + static_cast<std::ptrdiff_t>(lo);
    const auto last = v.begin() + static_cast<std::ptrdiff_t>(hi);
    std::stable_sort(first, last, [&order](int a, int b) {
        return order.keys[static_cast<size_t>(a)] < order.keys[static_cast<size_t>(b)];
    });
    for (size_t k = lo; k + 1 < hi; k++) {
        const int answer = order.CompareWide(v[k], v[k + 1]);
        if (answer == kCompareGreater || (answer == kCompareEqual && v[k] > v[k + 1]) || answer == 0) {
            std::sort(first, last);   // back to the list's order
            MergeSort(v, tmp, lo, hi, order);
            return;
        }
    }
}

// Comparisons with lstrcmpA convert both texts with the ANSI code page and compare them in
// the thread's locale; a sort makes each conversion once. Without memory for them the sort
// compares with lstrcmpA itself.
void WidenTexts(PVLTREE_INSTANCE *ctl, SortOrder *order) {
    try {
        std::vector<std::wstring> wide(order->starts.size());
        for (size_t k = 0; k < wide.size(); k++) {
            const char *text = PvlTree_ItemText(ctl, order->starts[k], ctl->textColumn);
            if (!text) continue;
            const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
            if (n <= 1) continue;
            std::wstring &w = wide[k];
            w.resize(static_cast<size_t>(n));
            MultiByteToWideChar(CP_ACP, 0, text, -1, &w[0], n);
            w.resize(static_cast<size_t>(n - 1));
        }
        order->wide.swap(wide);
        order->locale = GetThreadLocale();
    } catch (const std::bad_alloc &) {
        order->wide.clear();
        return;
    }
    try {
        std::vector<std::string> keys(order->wide.size());
        for (size_t k = 0; k < keys.size(); k++) {
            const std::wstring &w = order->wide[k];
            // Counted by the terminator: an empty text has a key too.
            const int n = LCMapStringW(order->locale, LCMAP_SORTKEY, w.c_str(), -1, nullptr, 0);
            if (n <= 0) return;
            keys[k].resize(static_cast<size_t>(n));
            LCMapStringW(order->locale, LCMAP_SORTKEY, w.c_str(), -1, reinterpret_cast<WCHAR *>(&keys[k][0]), n);
        }
        order->keys.swap(keys);
    } catch (const std::bad_alloc &) {
        order->keys.clear();
    }
}

LRESULT SortChildren(PVLTREE_INSTANCE *ctl, WPARAM wParam, SortOrder order) {
    const int named = PvlTree_IndexArg(ctl, wParam);
    if (named < -1 || named >= ctl->count) return FALSE;
    const int parent = PvlTree_CloseChildKeeping(ctl, named);
    if (parent < 0 && named >= 0) return FALSE;   // the parent took the item away meanwhile
    const int first = parent + 1;
    if (first >= ctl->count || (parent >= 0 && !PvlTree_HasChildren(ctl, parent))) return TRUE;
    const int level = PvlTree_Level(ctl, first);
    std::vector<int> starts;
    int end = first;
    while (end < ctl->count && PvlTree_Level(ctl, end) == level) {
        starts.push_back(end);
        end = PvlTree_NextNotDeeper(ctl, end, level);
    }
    if (starts.size() < 2) return TRUE;

    const int topPos = PvlTree_ShownPos(ctl, ctl->top);
    const int caretPos = PvlTree_ShownPos(ctl, ctl->caret);
    if (!PvlTree_HasStyle(ctl, PVLTREES_MULTIPLESEL)) PvlTree_SetSel(ctl, -1);

    std::vector<int> order_(starts.size()), tmp(starts.size());
    for (size_t k = 0; k < order_.size(); k++) order_[k] = static_cast<int>(k);
    order.starts = starts;
    if (order.kind == kSortSimple && order.simple == PvlTree_DefaultCompare) WidenTexts(ctl, &order);
    if (order.kind == kSortSimple) {
        size_t runStart = 0;
        for (size_t k = 0; k <= order_.size(); k++) {
            if (k == order_.size() || !PvlTree_ItemText(ctl, starts[k], ctl->textColumn)) {
                if (order.keys.empty()) {
                    MergeSort(order_, tmp, runStart, k, order);
                } else {
                    SortByKeys(order_, tmp, runStart, k, order);
                }
                runStart = k + 1;
            }
        }
    } else {
        MergeSort(order_, tmp, 0, order_.size(), order);
    }
    if (ctl->destroyed) return FALSE;

    std::vector<PVLTREE_ITEM *> recs;
    recs.reserve(static_cast<size_t>(end - first));
    for (int sibling : order_) {
        const int start = starts[static_cast<size_t>(sibling)];
        const int size = PvlTree_SubtreeEnd(ctl, start) - start;
        recs.insert(recs.end(), ctl->items + start, ctl->items + start + size);
    }
    PvlTree_StoreReorder(ctl, first, end - first, recs.data());
    ctl->anchor = -1;

    // Both are in place before the parent hears of either: the old indexes name other records
    // now, and the parent may change the items when it hears.
    const int newTop = PvlTree_ItemAtShownPos(ctl, topPos);
    const int newCaret = caretPos < ctl->shownCount ? PvlTree_ItemAtShownPos(ctl, caretPos) : ctl->caret;
    const bool topMoved = newTop != ctl->top;
    const bool caretMoved = newCaret != ctl->caret;
    ctl->top = newTop;
    ctl->caret = newCaret;
    PvlTree_RedrawItem(ctl, std::min(first, ctl->count - 1), TRUE);
    if (topMoved && !PvlTree_NotifyStyle(ctl, PVLTREEN_TOPCHANGE)) return TRUE;
    if (caretMoved) PvlTree_NotifyStyle(ctl, PVLTREEN_CARETCHANGE);
    return TRUE;
}

template <typename Match>
LRESULT Find(PVLTREE_INSTANCE *ctl, WPARAM wParam, Match match) {
    const int start = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, start)) return -1;
    for (int i = start; i < ctl->count; i++) {
        const char *text = PvlTree_ItemText(ctl, i, ctl->textColumn);
        if (text && match(i, text)) return i;
    }
    return -1;
}

// Copies everything of src but descendants and the selection into the new item at dst.
void CopyAttributes(PVLTREE_INSTANCE *ctl, int dst, int src) {
    PVLTREE_ITEM *to = Rec(ctl, dst);
    const PVLTREE_ITEM *from = Rec(ctl, src);
    to->flags = (to->flags & ~(PVLTREE_ITEM_SELECTED | PVLTREE_ITEM_ENABLED)) | (from->flags & PVLTREE_ITEM_ENABLED);
    to->hBitmap = from->hBitmap;
    to->hPicture = from->hPicture;
    to->data = from->data;
    if (from->rowHeaderCell) {
        to->rowHeaderCell = static_cast<PVLTREE_ROWHEADERDATA *>(malloc(sizeof(PVLTREE_ROWHEADERDATA)));
        if (to->rowHeaderCell) *to->rowHeaderCell = *from->rowHeaderCell;
    }
    to->rowHeaderText = PvlTree_DupText(from->rowHeaderText);
    if (from->cells) {
        const size_t size = sizeof(PVLTREE_CELLDATA) * static_cast<size_t>(ctl->columnCount);
        to->cells = static_cast<PVLTREE_CELLDATA *>(malloc(size));
        if (to->cells) memcpy(to->cells, from->cells, size);
    }
    for (int c = 0; c < ctl->columnCount; c++) to->texts[c] = PvlTree_DupText(from->texts[c]);
}

// The parent may change the items while the in-place child closes and when the tree width
// changes: both items are found again by their records after each.
int CopyItem(PVLTREE_INSTANCE *ctl, int src, int pos) {
    const PVLTREE_ITEM *source = Rec(ctl, src);
    int copy = InsertItem(ctl, pos, nullptr);
    if (copy < 0) return -1;
    const PVLTREE_ITEM *made = Rec(ctl, copy);
    src = PvlTree_Refind(ctl, copy <= src ? src + 1 : src, source);
    if (src < 0) {
        // The source went away meanwhile: nothing to copy, and the blank item goes too.
        const PVLTREE_DELETEPROC deleteProc = ctl->deleteProc;
        ctl->deleteProc = nullptr;
        DeleteBlock(ctl, copy, 1);
        ctl->deleteProc = deleteProc;
        PvlTree_RedrawItem(ctl, copy, TRUE);
        PvlTree_UpdateScrollBars(ctl, TRUE, FALSE);
        return -1;
    }
    PvlTree_OnSetLevel(ctl, PVLTREEM_SETLEVEL, static_cast<WPARAM>(copy), PvlTree_Level(ctl, src));
    if (ctl->destroyed) return -1;
    copy = PvlTree_Refind(ctl, copy, made);
    src = PvlTree_Refind(ctl, src, source);
    if (copy < 0) return -1;
    if (src >= 0) CopyAttributes(ctl, copy, src);
    PvlTree_RedrawItem(ctl, copy, FALSE);
    return copy;
}

// An index through moving the block [src, end) so that it starts at dst.
int IndexAfterMove(int index, int src, int end, int dst) {
    const int n = end - src;
    if (index >= src && index < end) return index - src + dst;
    if (dst > src && index >= end && index < dst + n) return index - n;
    if (dst < src && index >= dst && index < src) return index + n;
    return index;
}

// Moves a collapsed item with its hidden descendants as one block; the item ends shown, not
// selected, under the parent its place gives it, and stays collapsed.
int MoveSubtree(PVLTREE_INSTANCE *ctl, int src, int pos) {
    const bool append = pos < 0 || pos >= ctl->count;
    if (!append && !PvlTree_MakeShown(ctl, pos)) return -1;
    // The parent may change the items while the in-place child closes.
    const PVLTREE_ITEM *source = Rec(ctl, src);
    pos = PvlTree_CloseChildKeeping(ctl, append ? -1 : pos);
    if ((src = PvlTree_Refind(ctl, src, source)) < 0) return -1;
    if (append) {
        pos = ctl->count;
    } else if (pos < 0 || !PvlTree_MakeShown(ctl, pos)) {
        return -1;
    }
    const int end = PvlTree_SubtreeEnd(ctl, src);
    const int n = end - src;
    int dst = src;
    if (pos > end || pos < src) {
        dst = pos > end ? pos - n : pos;
        const int lo = std::min(src, pos);
        const int hi = std::max(end, pos);
        std::vector<PVLTREE_ITEM *> recs;
        recs.reserve(static_cast<size_t>(hi - lo));
        if (pos > end) {
            recs.insert(recs.end(), ctl->items + end, ctl->items + pos);
            recs.insert(recs.end(), ctl->items + src, ctl->items + end);
        } else {
            recs.insert(recs.end(), ctl->items + src, ctl->items + end);
            recs.insert(recs.end(), ctl->items + pos, ctl->items + src);
        }
        PvlTree_StoreReorder(ctl, lo, hi - lo, recs.data());
        for (int *index : {&ctl->selected, &ctl->anchor, &ctl->dropTarget, &ctl->caret, &ctl->top,
                           &ctl->pressItem, &ctl->buttonPressItem}) {
            if (*index >= 0 && *index < ctl->count) *index = IndexAfterMove(*index, src, end, dst);
        }
    }
    PVLTREE_ITEM *moved = Rec(ctl, dst);
    moved->flags &= ~PVLTREE_ITEM_SELECTED;
    if (ctl->selected == dst) ctl->selected = -1;

    const int parent = PvlTree_Parent(ctl, dst);
    if (parent >= 0) {
        if (!PvlTree_MakeShown(ctl, parent)) return -1;
        if (!PvlTree_IsExpanded(ctl, parent)) PvlTree_ExpandRaw(ctl, parent, TRUE, FALSE);
    }
    PvlTree_SetShown(ctl, dst, TRUE);
    // Deeper items right after the block now belong to the collapsed item: hidden with it.
    const int adoptedEnd = PvlTree_NextNotDeeper(ctl, dst + n - 1, PvlTree_Level(ctl, dst));
    if (adoptedEnd > dst + n) PvlTree_HideRange(ctl, dst + n, adoptedEnd);

    PvlTree_RedrawItem(ctl, std::max(0, std::min({src, pos, parent >= 0 ? parent : src})), TRUE);
    PvlTree_UpdateScrollBars(ctl, TRUE, FALSE);
    return dst;
}

}  // namespace

extern "C" {

const char *PvlTree_ItemText(PVLTREE_INSTANCE *ctl, int i, int column) {
    if (!PvlTree_ValidItem(ctl, i) || !PvlTree_ValidColumn(ctl, column)) return nullptr;
    return Rec(ctl, i)->texts[column];
}

BOOL PvlTree_MakeShown(PVLTREE_INSTANCE *ctl, int i) {
    if (!PvlTree_ValidItem(ctl, i)) return FALSE;
    if (PvlTree_IsShown(ctl, i)) return TRUE;
    const int parent = PvlTree_Parent(ctl, i);
    if (parent < 0 || !PvlTree_MakeShown(ctl, parent)) return FALSE;
    PvlTree_ExpandRaw(ctl, parent, TRUE, FALSE);
    AfterExpand(ctl, parent);
    return PvlTree_IsShown(ctl, i);
}

void PvlTree_HideRange(PVLTREE_INSTANCE *ctl, int first, int end) {
    for (int j = first; j < end;) {
        if (!PvlTree_IsShown(ctl, j)) {
            j = std::min(end, PvlTree_SubtreeEnd(ctl, j));   // hidden items hide their descendants
            continue;
        }
        if (j == ctl->caret) {
            int caret = PvlTree_PrevShown(ctl, j);
            if (caret < 0) caret = PvlTree_NextShown(ctl, j);
            PvlTree_RedrawItem(ctl, j, FALSE);
            ctl->caret = std::max(caret, 0);
            PvlTree_RedrawItem(ctl, ctl->caret, FALSE);
        }
        PvlTree_SetShown(ctl, j, FALSE);
        j++;
    }
}

void PvlTree_ExpandRaw(PVLTREE_INSTANCE *ctl, int item, BOOL expand, BOOL all) {
    const int end = PvlTree_SubtreeEnd(ctl, item);
    if (!expand) {
        PvlTree_HideRange(ctl, item + 1, end);
        return;
    }
    int limit = item + 1 < end ? PvlTree_Level(ctl, item + 1) : 0;
    for (int j = item + 1; j < end;) {
        const int level = PvlTree_Level(ctl, j);
        if (!all && level > limit) {
            j = PvlTree_SubtreeEnd(ctl, j);   // its descendants are deeper still: skipped too
            continue;
        }
        PvlTree_SetShown(ctl, j, TRUE);
        if (!all && PvlTree_HasChildren(ctl, j) && level < limit) limit = level;
        j++;
    }
}

void PvlTree_DeleteAllItems(PVLTREE_INSTANCE *ctl) {
    PvlTree_CloseChild(ctl);
    if (ctl->deleteProc) {
        for (int i = 0; i < ctl->count; i++) ctl->deleteProc(ctl->hwnd, 0, Rec(ctl, i)->data, ctl->deleteData);
    }
    PvlTree_StoreClear(ctl);
    ctl->top = 0;
    ctl->selected = ctl->anchor = -1;
    ctl->caret = ctl->shownCount = ctl->count = ctl->freeSlots = 0;
    ctl->deepestLevel = 0;
    ctl->hpos = 0;
    ctl->textColumn = 0;
    ctl->dropTarget = -1;
    ctl->treeWidth = 0;
    ctl->pressItem = ctl->buttonPressItem = -1;
    PvlTree_InvalidateAll(ctl, FALSE);
    PvlTree_UpdateScrollBars(ctl, TRUE, TRUE);
}

LRESULT PvlTree_OnAddItem(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    return InsertItem(ctl, -1, reinterpret_cast<const char *>(lParam));
}

LRESULT PvlTree_OnInsertItem(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    return InsertItem(ctl, PvlTree_IndexArg(ctl, wParam), reinterpret_cast<const char *>(lParam));
}

LRESULT PvlTree_OnGetText(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    char *buf = reinterpret_cast<char *>(lParam);
    if (buf) buf[0] = '\0';
    const int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item) || !buf) return -1;
    return PvlTree_CopyText(buf, PVLTREE_MAXTEXT, PvlTree_ItemText(ctl, item, ctl->textColumn));
}

LRESULT PvlTree_OnSetText(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return FALSE;
    const char *text = reinterpret_cast<const char *>(lParam);
    char *copy = PvlTree_DupText(text);
    if (text && !copy) return FALSE;
    char *&slot = Rec(ctl, item)->texts[ctl->textColumn];
    free(slot);
    slot = copy;
    PvlTree_RedrawItem(ctl, item, FALSE);
    return TRUE;
}

LRESULT PvlTree_OnGetTextLen(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return -1;
    const char *text = PvlTree_ItemText(ctl, item, ctl->textColumn);
    return text ? static_cast<LRESULT>(strlen(text)) : 0;
}

LRESULT PvlTree_OnDeleteItem(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return -1;
    return DeleteItem(ctl, item);
}

LRESULT PvlTree_OnDeleteChildren(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return -1;
    if ((item = PvlTree_CloseChildKeeping(ctl, item)) < 0) return -1;
    DeleteBlock(ctl, item + 1, PvlTree_SubtreeEnd(ctl, item) - item - 1);
    PvlTree_RedrawItem(ctl, item, TRUE);
    PvlTree_UpdateScrollBars(ctl, TRUE, FALSE);
    return ctl->count;
}

LRESULT PvlTree_OnDeleteAll(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    PvlTree_DeleteAllItems(ctl);
    return 0;
}

LRESULT PvlTree_OnGetLevel(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    return PvlTree_ValidItem(ctl, item) ? PvlTree_Level(ctl, item) : -1;
}

LRESULT PvlTree_OnSetLevel(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int level = static_cast<int>(std::max<LPARAM>(0, std::min<LPARAM>(lParam, PVLTREE_MAXLEVEL)));
    int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return FALSE;
    item = PvlTree_CloseChildKeeping(ctl, item);
    if (!PvlTree_MakeShown(ctl, item) || !EnsureExpanded(ctl, item)) return FALSE;
    const int old = PvlTree_Level(ctl, item);
    if (level > old) {
        const int parent = PvlTree_PrevShallower(ctl, item, level);
        if (parent >= 0 && (!PvlTree_MakeShown(ctl, parent) || !EnsureExpanded(ctl, parent))) return FALSE;
    }
    PvlTree_SetLevelRaw(ctl, item, level);
    if (level > ctl->deepestLevel) {
        PvlTree_SetDeepestLevel(ctl, level);
        if (ctl->destroyed) return FALSE;
    }
    // The rows whose connecting lines change: back to the first item not deeper than the
    // deeper of the two levels, and on over the items deeper than it.
    const int reach = std::max(level, old);
    const int from = PvlTree_PrevShallower(ctl, item, reach + 1);
    const int to = PvlTree_NextNotDeeper(ctl, item, reach);
    PvlTree_RedrawRange(ctl, std::max(from, 0), to - 1);
    return TRUE;
}

LRESULT PvlTree_OnGetItemShown(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    return PvlTree_ValidItem(ctl, item) && PvlTree_IsShown(ctl, item);
}

LRESULT PvlTree_OnSetItemShown(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return FALSE;
    if ((item = PvlTree_CloseChildKeeping(ctl, item)) < 0) return FALSE;
    if (lParam) return PvlTree_MakeShown(ctl, item);
    if (!PvlTree_IsShown(ctl, item)) return TRUE;
    const int parent = PvlTree_Parent(ctl, item);
    if (parent < 0) return FALSE;
    // A shown item's parent is shown and expanded: collapse it (the child was asked already).
    PvlTree_ExpandRaw(ctl, parent, FALSE, FALSE);
    AfterExpand(ctl, parent);
    return TRUE;
}

LRESULT PvlTree_OnGetItemBitmap(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    return PvlTree_ValidItem(ctl, item) ? reinterpret_cast<LRESULT>(Rec(ctl, item)->hBitmap) : 0;
}

LRESULT PvlTree_OnGetItemPicture(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    return PvlTree_ValidItem(ctl, item) ? reinterpret_cast<LRESULT>(Rec(ctl, item)->hPicture) : 0;
}

LRESULT PvlTree_OnGetExpanded(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    return PvlTree_ValidItem(ctl, item) && PvlTree_IsExpanded(ctl, item);
}

// Expanding shows the direct children (their own children come back collapsed); HIWORD TRUE
// shows every descendant, also below an item that was already expanded.
LRESULT PvlTree_OnExpand(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    int item = ItemArg(ctl, wParam);
    const BOOL expand = LOWORD(lParam) != 0;
    const BOOL all = HIWORD(lParam) != 0;
    if (!PvlTree_ValidItem(ctl, item) || !PvlTree_IsShown(ctl, item) || !PvlTree_HasChildren(ctl, item)) return FALSE;
    item = PvlTree_CloseChildKeeping(ctl, item);
    if (item < 0 || !PvlTree_IsShown(ctl, item) || !PvlTree_HasChildren(ctl, item)) return FALSE;
    const BOOL expanded = PvlTree_IsExpanded(ctl, item);
    if (!expand && !expanded) return TRUE;
    if (expand && expanded && !all) return TRUE;
    PvlTree_ExpandRaw(ctl, item, expand, all);
    AfterExpand(ctl, item);
    return TRUE;
}

LRESULT PvlTree_OnGetItemEnabled(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    return PvlTree_ValidItem(ctl, item) && (Rec(ctl, item)->flags & PVLTREE_ITEM_ENABLED);
}

LRESULT PvlTree_OnSetItemEnabled(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return 0;
    if (lParam) {
        Rec(ctl, item)->flags |= PVLTREE_ITEM_ENABLED;
    } else {
        Rec(ctl, item)->flags &= ~PVLTREE_ITEM_ENABLED;
    }
    PvlTree_RedrawWholeRow(ctl, item);
    return TRUE;
}

LRESULT PvlTree_OnGetCount(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->count; }

LRESULT PvlTree_OnGetItemData(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    return PvlTree_ValidItem(ctl, item) ? static_cast<LRESULT>(Rec(ctl, item)->data) : -1;
}

LRESULT PvlTree_OnSetItemData(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return -1;
    Rec(ctl, item)->data = static_cast<DWORD_PTR>(lParam);
    return 0;
}

LRESULT PvlTree_OnGetParent(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    return PvlTree_ValidItem(ctl, item) ? PvlTree_Parent(ctl, item) : -1;
}

LRESULT PvlTree_OnGetRoot(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item) || PvlTree_Level(ctl, item) == 0) return -1;
    return PvlTree_PrevShallower(ctl, item, 1);
}

LRESULT PvlTree_OnGetSibling(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return -1;
    const int level = PvlTree_Level(ctl, item);
    switch (lParam) {
    case PVLTREE_SIBLING_FIRST:
        return PvlTree_NextNotDeeper(ctl, PvlTree_PrevShallower(ctl, item, level), level);
    case PVLTREE_SIBLING_LAST:
        return PvlTree_PrevShallower(ctl, PvlTree_NextNotDeeper(ctl, item, level - 1), level + 1);
    case PVLTREE_SIBLING_PREV: {
        const int prev = PvlTree_PrevShallower(ctl, item, level + 1);
        return (prev >= 0 && PvlTree_Level(ctl, prev) == level) ? prev : -1;
    }
    case PVLTREE_SIBLING_NEXT: {
        const int next = PvlTree_NextNotDeeper(ctl, item, level);
        return (next < ctl->count && PvlTree_Level(ctl, next) == level) ? next : -1;
    }
    default:
        return -1;
    }
}

LRESULT PvlTree_OnGetChildCount(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return -1;
    const int end = PvlTree_SubtreeEnd(ctl, item);
    if (lParam) return end - item - 1;
    const int childLevel = PvlTree_Level(ctl, item) + 1;
    int children = 0;
    for (int j = item + 1; j < end; j = PvlTree_SubtreeEnd(ctl, j)) children += PvlTree_Level(ctl, j) == childLevel;
    return children;
}

LRESULT PvlTree_OnGetChild(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int item = ItemArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, item)) return -1;
    if (lParam == PVLTREE_CHILD_FIRST) return PvlTree_HasChildren(ctl, item) ? item + 1 : -1;
    if (lParam == PVLTREE_CHILD_LASTDESCENDANT) {
        const int last = PvlTree_SubtreeEnd(ctl, item) - 1;
        return last > item ? last : -1;
    }
    return -1;
}

LRESULT PvlTree_OnSortChildren(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    auto proc = reinterpret_cast<PVLTREE_COMPAREPROC>(lParam);
    return SortChildren(ctl, wParam, SortOrder{ctl, kSortSimple, proc ? proc : PvlTree_DefaultCompare, nullptr});
}

LRESULT PvlTree_OnSortChildrenEx(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    auto proc = reinterpret_cast<PVLTREE_COMPAREPROCEX>(lParam);
    if (!proc) return SortChildren(ctl, wParam, SortOrder{ctl, kSortSimple, PvlTree_DefaultCompare, nullptr});
    return SortChildren(ctl, wParam, SortOrder{ctl, kSortEx, nullptr, proc});
}

LRESULT PvlTree_OnFindItemData(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    return Find(ctl, wParam, [&](int i, const char *) { return Rec(ctl, i)->data == static_cast<DWORD_PTR>(lParam); });
}

LRESULT PvlTree_OnFindString(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const char *search = reinterpret_cast<const char *>(lParam);
    if (!search) return -1;
    const size_t n = strlen(search);
    return Find(ctl, wParam, [&](int, const char *text) { return _strnicmp(text, search, n) == 0; });
}

LRESULT PvlTree_OnFindStringExact(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const char *search = reinterpret_cast<const char *>(lParam);
    if (!search) return -1;
    return Find(ctl, wParam, [&](int, const char *text) { return lstrcmpiA(text, search) == 0; });
}

LRESULT PvlTree_OnCopyItem(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int src = PvlTree_IndexArg(ctl, wParam);
    if (!PvlTree_ValidItem(ctl, src)) return -1;
    return CopyItem(ctl, src, static_cast<int>(lParam));
}

// A collapsed item moves with its hidden descendants; any other item is copied to the place
// and the source deleted without the delete callback (an expanded source leaves its children).
LRESULT PvlTree_OnMoveItem(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int src = ItemArg(ctl, wParam);
    const int pos = static_cast<int>(lParam);
    if (!PvlTree_ValidItem(ctl, src)) return -1;
    const int end = PvlTree_SubtreeEnd(ctl, src);
    const bool intoItself = pos > src && pos < end;
    if (PvlTree_HasChildren(ctl, src) && !PvlTree_IsExpanded(ctl, src) && !intoItself) return MoveSubtree(ctl, src, pos);
    const PVLTREE_ITEM *source = Rec(ctl, src);
    const int copy = CopyItem(ctl, src, pos);
    if (copy < 0) return -1;
    const PVLTREE_ITEM *made = Rec(ctl, copy);
    const int from = PvlTree_Refind(ctl, copy <= src ? src + 1 : src, source);
    if (from >= 0) {
        const PVLTREE_DELETEPROC deleteProc = ctl->deleteProc;
        ctl->deleteProc = nullptr;
        DeleteItem(ctl, from);
        ctl->deleteProc = deleteProc;
    }
    return PvlTree_Refind(ctl, from >= 0 && from < copy ? copy - 1 : copy, made);
}

}  // extern "C"
