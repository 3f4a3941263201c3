// Temporary stubs.
#include "tree/pvltree_internal.h"
extern "C" {
BOOL PvlTree_MakeShown(PVLTREE_INSTANCE *, int ) { return 0; }
void PvlTree_ExpandRaw(PVLTREE_INSTANCE *, int , BOOL , BOOL ) {}
void PvlTree_HideRange(PVLTREE_INSTANCE *, int , int ) {}
void PvlTree_DeleteAllItems(PVLTREE_INSTANCE *) {}
const char * PvlTree_ItemText(PVLTREE_INSTANCE *, int , int ) { return 0; }
LRESULT PvlTree_OnAddItem(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnInsertItem(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetText(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetText(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetTextLen(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnDeleteItem(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnDeleteChildren(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnDeleteAll(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetLevel(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetLevel(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetItemShown(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetItemShown(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetItemBitmap(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetItemPicture(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetExpanded(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnExpand(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetItemEnabled(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetItemEnabled(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetCount(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetItemData(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetItemData(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetParent(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRoot(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetSibling(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetChildCount(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetChild(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSortChildren(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSortChildrenEx(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnFindItemData(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnFindString(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnFindStringExact(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnCopyItem(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnMoveItem(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
}
