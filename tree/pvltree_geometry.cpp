// Temporary stubs.
#include "tree/pvltree_internal.h"
extern "C" {
int PvlTree_HeaderHeight(PVLTREE_INSTANCE *) { return 0; }
int PvlTree_RowHeaderWidth(PVLTREE_INSTANCE *) { return 0; }
void PvlTree_GetItemArea(PVLTREE_INSTANCE *, RECT *) {}
int PvlTree_ItemBitmapArea(PVLTREE_INSTANCE *) { return 0; }
int PvlTree_LeftPictureArea(PVLTREE_INSTANCE *) { return 0; }
int PvlTree_ButtonWidth(PVLTREE_INSTANCE *) { return 0; }
int PvlTree_RootButtonArea(PVLTREE_INSTANCE *) { return 0; }
int PvlTree_IndentStep(PVLTREE_INSTANCE *) { return 0; }
int PvlTree_Indent(PVLTREE_INSTANCE *, int ) { return 0; }
int PvlTree_PictureArea(PVLTREE_INSTANCE *) { return 0; }
int PvlTree_LinesX1(PVLTREE_INSTANCE *) { return 0; }
int PvlTree_TextStart(PVLTREE_INSTANCE *, int ) { return 0; }
int PvlTree_ColumnStart(PVLTREE_INSTANCE *, int , int ) { return 0; }
int PvlTree_ColumnWidth(PVLTREE_INSTANCE *, int , int ) { return 0; }
int PvlTree_RowOfItem(PVLTREE_INSTANCE *, int ) { return 0; }
int PvlTree_ItemInRow(PVLTREE_INSTANCE *, int ) { return 0; }
BOOL PvlTree_GetItemRowRect(PVLTREE_INSTANCE *, int , RECT *) { return 0; }
BOOL PvlTree_GetCellRect(PVLTREE_INSTANCE *, int , int , RECT *) { return 0; }
void PvlTree_GetHeaderRect(PVLTREE_INSTANCE *, int , RECT *) {}
void PvlTree_GetRowTitleRect(PVLTREE_INSTANCE *, RECT *) {}
void PvlTree_GetRowHeaderRect(PVLTREE_INSTANCE *, int , RECT *) {}
int PvlTree_ColumnFromX(PVLTREE_INSTANCE *, int ) { return 0; }
BOOL PvlTree_CanDraw(PVLTREE_INSTANCE *) { return 0; }
void PvlTree_RedrawItem(PVLTREE_INSTANCE *, int , BOOL ) {}
void PvlTree_RedrawWholeRow(PVLTREE_INSTANCE *, int ) {}
void PvlTree_RedrawRowHeaderCell(PVLTREE_INSTANCE *, int ) {}
void PvlTree_RedrawRowHeader(PVLTREE_INSTANCE *) {}
void PvlTree_RedrawAllRows(PVLTREE_INSTANCE *) {}
void PvlTree_RedrawHeader(PVLTREE_INSTANCE *) {}
void PvlTree_RedrawRowTitle(PVLTREE_INSTANCE *) {}
void PvlTree_RedrawSelectedRows(PVLTREE_INSTANCE *) {}
void PvlTree_InvalidateAll(PVLTREE_INSTANCE *, BOOL ) {}
void PvlTree_RecalcRowHeight(PVLTREE_INSTANCE *) {}
void PvlTree_RecalcRows(PVLTREE_INSTANCE *) {}
void PvlTree_RecalcTreeWidth(PVLTREE_INSTANCE *) {}
void PvlTree_SetDeepestLevel(PVLTREE_INSTANCE *, int ) {}
void PvlTree_UpdateScrollBars(PVLTREE_INSTANCE *, BOOL , BOOL ) {}
int PvlTree_SetTopIndex(PVLTREE_INSTANCE *, int ) { return 0; }
BOOL PvlTree_SetTopNotify(PVLTREE_INSTANCE *, int ) { return 0; }
BOOL PvlTree_SetHorzPos(PVLTREE_INSTANCE *, int ) { return 0; }
BOOL PvlTree_SetHposNotify(PVLTREE_INSTANCE *, int ) { return 0; }
void PvlTree_CalcHorzExtent(PVLTREE_INSTANCE *) {}
int PvlTree_MaxHorzPos(PVLTREE_INSTANCE *) { return 0; }
void PvlTree_SetFont(PVLTREE_INSTANCE *, HFONT , BOOL ) {}
void PvlTree_AdjustHeight(PVLTREE_INSTANCE *, int ) {}
LRESULT PvlTree_OnSize(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnVScroll(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnHScroll(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetFont(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetFont(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetItemHeight(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetItemLines(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetItemLines(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetItemRect(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetCellRect(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetHeaderRect(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowHeaderRect(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowTitleRect(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnItemFromPoint(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnInsertPosFromPoint(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetVisibleCount(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetFullVisibleCount(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetTopIndex(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetTopIndex(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetHorzExtent(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetHorzExtent(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnCalcHorzExtent(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetHorzPos(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetHorzPos(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnMakeColumnVisible(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnAdjustHeight(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetTreeWidth(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetDisableNoScroll(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetLines(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetLines(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetButtons(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetButtons(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRootButtons(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRootButtons(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetButtonBitmap(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetItemBitmap(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetItemBitmaps(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetItemPicture(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetLeftPictures(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetLeftPictures(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetPictures(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetPictures(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSet3DItems(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGet3DItems(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetGridLines(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetGridLines(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetGridStyle(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetGridStyle(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetTextHighlight(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetTextHighlight(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
}
