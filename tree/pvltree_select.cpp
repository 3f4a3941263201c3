// Selection, caret and keyboard: the caret item, the single selection and the selected bits of
// a multiple-selection tree, the messages that set them without notifications, the user's
// selection step (keyboard and mouse) with its notifications, the keys, and the dialog code.
#include "tree/pvltree_internal.h"
#include <algorithm>

namespace {

// A parent's WM_VKEYTOITEM answer of -2 ends the key, -1 keeps the caret as the key's item, and
// any other value names the item to act on.
constexpr LRESULT kParentHandledKey = -2;   // WM_VKEYTOITEM answers
constexpr LRESULT kDefaultKey = -1;

bool MultipleSel(PVLTREE_INSTANCE *ctl) { return PvlTree_HasStyle(ctl, PVLTREES_MULTIPLESEL) != FALSE; }

// No bounds check: callers pass an index below ctl->count.
bool IsSelected(PVLTREE_INSTANCE *ctl, int i) { return (ctl->items[i]->flags & PVLTREE_ITEM_SELECTED) != 0; }

// Sets or clears an item's selected bit; redraws the row when it changes.
void SetItemSelected(PVLTREE_INSTANCE *ctl, int i, bool select) {
    PVLTREE_ITEM *rec = ctl->items[i];
    const DWORD flags = select ? (rec->flags | PVLTREE_ITEM_SELECTED) : (rec->flags & ~PVLTREE_ITEM_SELECTED);
    // An unchanged bit costs no redraw.
    if (flags == rec->flags) return;
    rec->flags = flags;
    PvlTree_RedrawItem(ctl, i, FALSE);
}

// A caret that names no shown item (the parent changed the items inside a notification while
// the caret was on its way) goes to the shown item nearest to where it was going.
void KeepCaretSound(PVLTREE_INSTANCE *ctl, int toward) {
    if (ctl->count == 0) {
        ctl->caret = 0;
        return;
    }
    if (PvlTree_ValidItem(ctl, ctl->caret) && PvlTree_IsShown(ctl, ctl->caret)) return;
    // Example: with 5 items and toward 7, toward becomes 4; if item 4 is hidden, the nearest shown
    // item before it is taken, else the nearest after it, else 0.
    toward = std::max(0, std::min(toward, ctl->count - 1));
    int caret = PvlTree_IsShown(ctl, toward) ? toward : PvlTree_PrevShown(ctl, toward);
    if (caret < 0) caret = PvlTree_NextShown(ctl, toward);
    ctl->caret = std::max(caret, 0);
}

// Only the new caret row is to be drawn with the focus rectangle: the old one is redrawn
// and forgotten before the caret moves. FALSE: the tree died or the item went away.
bool MoveCaretFrom(PVLTREE_INSTANCE *ctl, int *item, const PVLTREE_ITEM *rec) {
    const int old = ctl->caret;
    // Caret -1 makes PvlTree_MoveCaret go through PvlTree_SetCaret even if the move fails, and
    // then KeepCaretSound below puts the caret back near the old item.
    if (old != *item && PvlTree_HasFocus(ctl)) {
        PvlTree_RedrawItem(ctl, old, FALSE);
        ctl->caret = -1;
    }
    // PvlTree_MoveCaret answers FALSE when the tree was destroyed or the caret notification
    // answered FALSE.
    if (!PvlTree_MoveCaret(ctl, *item)) return false;
    KeepCaretSound(ctl, old);
    *item = PvlTree_Refind(ctl, *item, rec);
    return *item >= 0;
}

BOOL UserSelectSingle(PVLTREE_INSTANCE *ctl, int item, BOOL shift) {
    const PVLTREE_ITEM *rec = ctl->items[item];
    // The anchor is the fixed end of a Shift range: it moves with each unshifted step and is set
    // by the first step of all.
    if (ctl->anchor == -1 || !shift) ctl->anchor = item;
    if (item != ctl->selected) {
        const bool had = ctl->selected >= 0;
        // The old selection is dropped before PVLTREEN_SELCANCEL, so the parent sees nothing
        // selected; if the parent removes the new item meanwhile, the step ends with TRUE and
        // nothing selected.
        PvlTree_SetSel(ctl, -1);
        if (had) {
            if (!PvlTree_NotifyStyle(ctl, PVLTREEN_SELCANCEL)) return FALSE;
            if ((item = PvlTree_Refind(ctl, item, rec)) < 0) return TRUE;
        }
    }
    // A failed caret move ends the step; only a destroyed tree makes it FALSE.
    if (!MoveCaretFrom(ctl, &item, rec)) return !ctl->destroyed;
    // PVLTREEN_SELCHANGE goes out only when PvlTree_SetSel succeeded and the item really became
    // the selection.
    if (item != ctl->selected && PvlTree_SetSel(ctl, item) == 0 && ctl->selected == item) {
        return PvlTree_NotifyStyle(ctl, PVLTREEN_SELCHANGE);
    }
    return TRUE;
}

BOOL UserSelectMultiple(PVLTREE_INSTANCE *ctl, int item, BOOL select, BOOL shift, BOOL ctrl) {
    const PVLTREE_ITEM *rec = ctl->items[item];
    const bool range = ctl->anchor >= 0 && ctl->caret >= 0;
    int first = item, last = item;
    bool clear = true;
    // Shift+Ctrl adds the anchor-to-item range to the selection, Ctrl alone keeps the others and
    // sets only the item, Shift alone selects the range and clears all else, and a plain step
    // keeps only the item. With no anchor or caret, Shift acts on the item alone.
    if (shift && ctrl) {
        if (range) {
            first = std::min(ctl->anchor, item);
            last = std::max(ctl->anchor, item);
            clear = false;
        }
    } else if (ctrl) {
        clear = false;
    } else if (shift && range) {
        first = std::min(ctl->anchor, item);
        last = std::max(ctl->anchor, item);
    }
    // The range above used the old anchor; only now does the anchor move.
    if (ctl->anchor == -1 || !shift) ctl->anchor = item;
    if (clear) {
        for (int i = 0; i < ctl->count; i++) {
            if ((i < first || i > last) && IsSelected(ctl, i)) SetItemSelected(ctl, i, false);
        }
    }
    const int before = item;
    if (!MoveCaretFrom(ctl, &item, rec)) return !ctl->destroyed;
    // The parent may have moved the items meanwhile: the range moves with the item.
    first += item - before;
    last += item - before;
    // Example: range 2..6 with the item moved from 6 to 8 gives 4..8, then cut to the last item if
    // the tree shrank.
    first = std::max(first, 0);
    last = std::min(last, ctl->count - 1);
    for (int i = first; i <= last; i++) SetItemSelected(ctl, i, select != FALSE);
    // PVLTREEN_SELCHANGE is sent even if no bit changed.
    return PvlTree_NotifyStyle(ctl, PVLTREEN_SELCHANGE);
}

// The target of a navigation key, -1 for none.
int KeyTarget(PVLTREE_INSTANCE *ctl, UINT vk) {
    // Every target is computed from the caret; page keys move by fullRows shown positions.
    // Example: caret at shown position 3 with 10 full rows: Page Up goes to position 0 and Page
    // Down to 13, or to the last shown position if there are fewer.
    if (ctl->shownCount == 0) return -1;
    const int pos = PvlTree_ShownPos(ctl, ctl->caret);
    const int lastPos = ctl->shownCount - 1;
    switch (vk) {
    case VK_PRIOR: return PvlTree_ItemAtShownPos(ctl, std::max(pos - ctl->fullRows, 0));
    case VK_NEXT: return PvlTree_ItemAtShownPos(ctl, std::min(pos + ctl->fullRows, lastPos));
    case VK_HOME: return PvlTree_FirstShown(ctl);
    case VK_END: return PvlTree_LastShown(ctl);
    case VK_LEFT: case VK_UP: {
        const int prev = PvlTree_PrevShown(ctl, ctl->caret);
        // Left and Right move like Up and Down and never expand or collapse; at either end the
        // first or last shown item is the target.
        return prev >= 0 ? prev : PvlTree_FirstShown(ctl);
    }
    case VK_RIGHT: case VK_DOWN: {
        const int next = PvlTree_NextShown(ctl, ctl->caret);
        return next >= 0 ? next : PvlTree_LastShown(ctl);
    }
    default: return -1;
    }
}

// While a drag is armed or the drop auto-scroll runs, keys move only the caret and Escape ends the
// mode.
bool MouseModeKeepsCaretOnly(PVLTREE_INSTANCE *ctl) { return ctl->dragArmed || ctl->dropAutoScroll; }

bool WantsKey(PVLTREE_INSTANCE *ctl, WPARAM vk) {
    switch (vk) {
    case VK_RETURN: case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT:
    case VK_UP: case VK_RIGHT: case VK_DOWN: case VK_SELECT: case VK_ADD: case VK_SUBTRACT:
        return true;
    case VK_ESCAPE:
        // Escape is wanted only in that mode, so otherwise a dialog still gets it.
        return MouseModeKeepsCaretOnly(ctl);
    default:
        return false;
    }
}

}  // namespace

extern "C" {

int PvlTree_Refind(PVLTREE_INSTANCE *ctl, int item, const PVLTREE_ITEM *rec) {
    // The index is kept when it still holds the record; otherwise a linear search finds the
    // record's new index, or -1 when it was removed.
    if (PvlTree_ValidItem(ctl, item) && ctl->items[item] == rec) return item;
    for (int i = 0; i < ctl->count; i++) {
        if (ctl->items[i] == rec) return i;
    }
    return -1;
}

int PvlTree_SetCaret(PVLTREE_INSTANCE *ctl, int item) {
    // An empty tree accepts only caret 0; any other tree needs a valid item that PvlTree_MakeShown
    // can show, else -1. Every other outcome, even a refused move, is 0.
    if (ctl->count == 0) {
        if (item != 0) return -1;
    } else if (!PvlTree_ValidItem(ctl, item) || !PvlTree_MakeShown(ctl, item)) {
        return -1;
    }
    if (item == ctl->caret) return 0;
    if (ctl->count > 0) {
        // Scrolling the item into view tells the parent, which may change the items.
        const PVLTREE_ITEM *rec = ctl->items[item];
        // A FALSE from scrolling leaves the caret where it was.
        if (!PvlTree_MakeVisible(ctl, item)) return 0;
        const int wanted = item;
        item = PvlTree_Refind(ctl, item, rec);
        if (item < 0 || !PvlTree_IsShown(ctl, item)) {
            // The item went away or was hidden during scrolling: the caret goes to the shown item
            // nearest its index.
            KeepCaretSound(ctl, wanted);
            return 0;
        }
        if (item == ctl->caret) return 0;
    }
    // The old row is redrawn only with focus, the only time it bears the focus rectangle.
    if (PvlTree_HasFocus(ctl)) PvlTree_RedrawItem(ctl, ctl->caret, FALSE);
    ctl->caret = item;
    PvlTree_RedrawItem(ctl, item, FALSE);
    return 0;
}

int PvlTree_SetSel(PVLTREE_INSTANCE *ctl, int item) {
    // Single selection only; -1 clears it, and any other index must be within ctl->count.
    if (MultipleSel(ctl) || item < -1 || item >= ctl->count) return -1;
    if (item == ctl->selected) return 0;
    if (ctl->selected >= 0) {
        ctl->items[ctl->selected]->flags &= ~PVLTREE_ITEM_SELECTED;
        PvlTree_RedrawItem(ctl, ctl->selected, FALSE);
    }
    // The old selection is cleared first, so an item that cannot be shown leaves nothing selected
    // and returns -1.
    ctl->selected = -1;
    if (item < 0) return 0;
    if (!PvlTree_MakeShown(ctl, item)) return -1;
    ctl->selected = item;
    ctl->items[item]->flags |= PVLTREE_ITEM_SELECTED;
    PvlTree_RedrawItem(ctl, item, FALSE);
    return 0;
}

BOOL PvlTree_MoveCaret(PVLTREE_INSTANCE *ctl, int item) {
    if (item == ctl->caret) return TRUE;
    // PVLTREEN_CARETCHANGE is sent even when PvlTree_SetCaret refused the move.
    PvlTree_SetCaret(ctl, item);
    if (ctl->destroyed) return FALSE;
    return PvlTree_NotifyStyle(ctl, PVLTREEN_CARETCHANGE);
}

BOOL PvlTree_MakeVisible(PVLTREE_INSTANCE *ctl, int item) {
    PvlTree_CloseChild(ctl);
    // An invalid item, or one that cannot be shown, asks for nothing and answers TRUE.
    if (!PvlTree_ValidItem(ctl, item) || !PvlTree_MakeShown(ctl, item)) return TRUE;
    const int pos = PvlTree_ShownPos(ctl, item);
    const int topPos = PvlTree_ShownPos(ctl, ctl->top);
    if (pos < topPos) return PvlTree_SetTopNotify(ctl, item);
    if (pos >= topPos + ctl->fullRows) {
        // Example: top at shown position 5, 10 full rows, item at 20: the new top is position 11,
        // making the item the last full row.
        return PvlTree_SetTopNotify(ctl, PvlTree_ItemAtShownPos(ctl, pos - ctl->fullRows + 1));
    }
    return TRUE;
}

BOOL PvlTree_UserSelect(PVLTREE_INSTANCE *ctl, int item, BOOL select, BOOL shift, BOOL ctrl) {
    if (!PvlTree_ValidItem(ctl, item)) return TRUE;
    if (MultipleSel(ctl)) return UserSelectMultiple(ctl, item, select, shift, ctrl);
    return UserSelectSingle(ctl, item, shift);
}

BOOL PvlTree_SelectionStep(PVLTREE_INSTANCE *ctl, int item, BOOL shift) {
    if (!PvlTree_ValidItem(ctl, item)) return TRUE;
    if (!MultipleSel(ctl)) return UserSelectSingle(ctl, item, shift);
    if (ctl->anchor == -1 || !shift) ctl->anchor = item;
    // In a multiple-selection tree this step moves only the caret and anchor and leaves every
    // selected bit alone; FALSE only when the tree was destroyed.
    return MoveCaretFrom(ctl, &item, ctl->items[item]) || !ctl->destroyed;
}

LRESULT PvlTree_OnGetCaret(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->caret; }

LRESULT PvlTree_OnSetCaret(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // Any open child is closed before the caret moves.
    PvlTree_CloseChild(ctl);
    return PvlTree_SetCaret(ctl, static_cast<int>(wParam));
}

LRESULT PvlTree_OnGetSel(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    // A multiple-selection tree has no single selection to report.
    return MultipleSel(ctl) ? -1 : ctl->selected;
}

LRESULT PvlTree_OnSetSel(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    return PvlTree_SetSel(ctl, PvlTree_IndexArg(ctl, wParam));
}

LRESULT PvlTree_OnGetItemSel(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = static_cast<int>(wParam);
    if (!PvlTree_ValidItem(ctl, item)) return -1;
    return IsSelected(ctl, item) ? 1 : 0;
}

LRESULT PvlTree_OnSetItemSel(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int item = static_cast<int>(lParam);
    // wParam nonzero selects, zero deselects; item -1 covers all items, and on an empty tree that
    // touches nothing and still answers 0.
    if (!MultipleSel(ctl) || (item != -1 && !PvlTree_ValidItem(ctl, item))) return -1;
    const int first = item == -1 ? 0 : item;
    const int last = item == -1 ? ctl->count - 1 : item;
    for (int i = first; i <= last; i++) SetItemSelected(ctl, i, wParam != 0);
    return 0;
}

LRESULT PvlTree_OnSelItemRange(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    // Both ends come from 16-bit halves of lParam; first above last passes the checks, changes
    // nothing and answers 0.
    const int first = LOWORD(lParam);
    const int last = HIWORD(lParam);
    if (!MultipleSel(ctl) || !PvlTree_ValidItem(ctl, first) || !PvlTree_ValidItem(ctl, last)) return -1;
    for (int i = first; i <= last; i++) SetItemSelected(ctl, i, wParam != 0);
    return 0;
}

LRESULT PvlTree_OnGetSelCount(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    if (!MultipleSel(ctl)) return -1;
    int n = 0;
    for (int i = 0; i < ctl->count; i++) n += IsSelected(ctl, i);
    return n;
}

LRESULT PvlTree_OnGetSelItems(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int size = static_cast<int>(wParam);
    int *out = reinterpret_cast<int *>(lParam);
    if (!MultipleSel(ctl) || size < 1 || !out) return -1;
    int n = 0;
    // Indices go out in ascending order; selected items beyond size are left out of the count
    // returned.
    for (int i = 0; i < ctl->count && n < size; i++) {
        if (IsSelected(ctl, i)) out[n++] = i;
    }
    return n;
}

LRESULT PvlTree_OnGetInactiveSel(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->inactiveSel; }

LRESULT PvlTree_OnSetInactiveSel(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // Values above 2 become mode 0.
    const int mode = wParam <= 2 ? static_cast<int>(wParam) : 0;
    if (mode == ctl->inactiveSel) return 0;
    ctl->inactiveSel = mode;
    PvlTree_RedrawSelectedRows(ctl);
    return 0;
}

LRESULT PvlTree_OnMakeItemVisible(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_MakeVisible(ctl, static_cast<int>(wParam));
    return 0;
}

LRESULT PvlTree_OnKeyDown(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    if (ctl->caret < 0) return 0;
    const UINT vk = static_cast<UINT>(wParam);
    // The parent's answer may change item, which only Add and Subtract use; navigation targets
    // still start from the caret.
    int item = ctl->caret;
    HWND parent = GetParent(ctl->hwnd);
    if (PvlTree_HasStyle(ctl, PVLTREES_WANTKEYBOARDINPUT) && parent) {
        const LRESULT answer = SendMessageA(parent, WM_VKEYTOITEM, MAKEWPARAM(vk, ctl->caret),
                                            reinterpret_cast<LPARAM>(ctl->hwnd));
        // The parent may have destroyed the tree or removed the caret while handling
        // WM_VKEYTOITEM.
        if (ctl->destroyed || answer == kParentHandledKey) return 0;
        if (answer != kDefaultKey) {
            if (!PvlTree_ValidItem(ctl, static_cast<int>(answer))) return 0;
            item = static_cast<int>(answer);
        }
        if (ctl->caret < 0) return 0;
    }
    int target = -1;
    switch (vk) {
    case VK_RETURN:
        // Enter is passed on as a double-click on the item area; a FALSE answer ends the key.
        if (!PvlTree_Notify(ctl, PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_ITEM)) return 0;
        break;
    case VK_ESCAPE:
        if (MouseModeKeepsCaretOnly(ctl)) PvlTree_EndMouseMode(ctl);
        break;
    case VK_ADD: case VK_SUBTRACT:
        // The caret of an empty tree names no item to expand or collapse.
        if (PvlTree_ValidItem(ctl, item) && (vk == VK_ADD) != (PvlTree_IsExpanded(ctl, item) != FALSE)) {
            if (!PvlTree_Notify(ctl, PVLTREEN_LBUTTONDOWN + PVLTREEAREA_BUTTON)) return 0;
        }
        break;
    default:
        target = KeyTarget(ctl, vk);
        break;
    }
    if (ctl->destroyed) return 0;
    if (target >= 0) {
        // In a mouse mode only the caret moves; the selection stays.
        if (MouseModeKeepsCaretOnly(ctl)) {
            if (!PvlTree_MoveCaret(ctl, target)) return 0;
        } else if (target != ctl->caret) {
            // Shift and Ctrl are read from the current key state and passed to the user's
            // selection step.
            if (!PvlTree_UserSelect(ctl, target, TRUE, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0)) return 0;
        }
    }
    UpdateWindow(ctl->hwnd);
    return 0;
}

LRESULT PvlTree_OnGetDlgCode(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    const auto *msg = reinterpret_cast<const MSG *>(lParam);
    // Without a message the tree asks only for arrow keys.
    if (msg) {
        if (msg->message == WM_KEYDOWN && WantsKey(ctl, msg->wParam)) return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
        if (msg->message == WM_CHAR) {
            switch (msg->wParam) {
            // Enter, newline, plus and minus characters are taken whole, matching the keys
            // OnKeyDown acts on.
            case '\n': case '\r': case '+': case '-': return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
            // Any other character is the tree's to ignore, as a list box's: a dialog would
            // take a bare letter for an underlined one and press a button or switch a page.
            default: return DLGC_WANTARROWS | DLGC_WANTCHARS;
            }
        }
    }
    return DLGC_WANTARROWS;
}

}  // extern "C"
