// Selection, caret and keyboard: placeholder until the interaction is built. The caret, the
// single selection and makeVisible already work as the item code needs them.
#include "tree/pvltree_internal.h"

#define PVLTREE_PLACEHOLDER(name, result) \
    LRESULT name(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return result; }

extern "C" {

int PvlTree_SetCaret(PVLTREE_INSTANCE *ctl, int item) {
    if (ctl->count == 0) {
        if (item != 0) return -1;
    } else if (!PvlTree_ValidItem(ctl, item) || !PvlTree_MakeShown(ctl, item)) {
        return -1;
    }
    if (item == ctl->caret) return 0;
    if (!PvlTree_MakeVisible(ctl, item)) return 0;
    if (PvlTree_HasFocus(ctl)) PvlTree_RedrawItem(ctl, ctl->caret, FALSE);
    ctl->caret = item;
    PvlTree_RedrawItem(ctl, item, FALSE);
    return 0;
}

int PvlTree_SetSel(PVLTREE_INSTANCE *ctl, int item) {
    if (PvlTree_HasStyle(ctl, PVLTREES_MULTIPLESEL) || item < -1 || item >= ctl->count) return -1;
    if (item == ctl->selected) return 0;
    if (ctl->selected >= 0) {
        ctl->items[ctl->selected]->flags &= ~PVLTREE_ITEM_SELECTED;
        PvlTree_RedrawItem(ctl, ctl->selected, FALSE);
    }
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
    PvlTree_SetCaret(ctl, item);
    if (ctl->destroyed) return FALSE;
    return PvlTree_NotifyStyle(ctl, PVLTREEN_CARETCHANGE);
}

BOOL PvlTree_MakeVisible(PVLTREE_INSTANCE *ctl, int item) {
    PvlTree_CloseChild(ctl);
    if (!PvlTree_ValidItem(ctl, item) || !PvlTree_MakeShown(ctl, item)) return TRUE;
    const int pos = PvlTree_ShownPos(ctl, item);
    const int topPos = PvlTree_ShownPos(ctl, ctl->top);
    if (pos < topPos) return PvlTree_SetTopNotify(ctl, item);
    if (pos >= topPos + ctl->fullRows) {
        return PvlTree_SetTopNotify(ctl, PvlTree_ItemAtShownPos(ctl, pos - ctl->fullRows + 1));
    }
    return TRUE;
}

BOOL PvlTree_UserSelect(PVLTREE_INSTANCE *, int, BOOL, BOOL, BOOL) { return TRUE; }

LRESULT PvlTree_OnGetCaret(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->caret; }
LRESULT PvlTree_OnSetCaret(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    return PvlTree_SetCaret(ctl, static_cast<int>(wParam));
}
LRESULT PvlTree_OnGetSel(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return PvlTree_HasStyle(ctl, PVLTREES_MULTIPLESEL) ? -1 : ctl->selected;
}
LRESULT PvlTree_OnSetSel(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    return PvlTree_SetSel(ctl, PvlTree_IndexArg(ctl, wParam));
}
LRESULT PvlTree_OnGetItemSel(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    int item = static_cast<int>(wParam);
    if (!PvlTree_ValidItem(ctl, item)) return -1;
    return (ctl->items[item]->flags & PVLTREE_ITEM_SELECTED) ? 1 : 0;
}
PVLTREE_PLACEHOLDER(PvlTree_OnSetItemSel, -1)
PVLTREE_PLACEHOLDER(PvlTree_OnSelItemRange, -1)
PVLTREE_PLACEHOLDER(PvlTree_OnGetSelCount, -1)
PVLTREE_PLACEHOLDER(PvlTree_OnGetSelItems, -1)
LRESULT PvlTree_OnGetInactiveSel(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->inactiveSel; }
PVLTREE_PLACEHOLDER(PvlTree_OnSetInactiveSel, 0)
LRESULT PvlTree_OnMakeItemVisible(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_MakeVisible(ctl, static_cast<int>(wParam));
    return 0;
}
PVLTREE_PLACEHOLDER(PvlTree_OnKeyDown, 0)
PVLTREE_PLACEHOLDER(PvlTree_OnGetDlgCode, DLGC_WANTARROWS)

}  // extern "C"
