// Temporary stubs.
#include "tree/pvltree_internal.h"
extern "C" {
int PvlTree_OptColumnWidth(PVLTREE_INSTANCE *, int ) { return 0; }
const char * PvlTree_RowHeaderText(PVLTREE_INSTANCE *, int , char *) { return 0; }
void PvlTree_FreeColumns(PVLTREE_INSTANCE *) {}
BOOL PvlTree_SetColumnsEx(PVLTREE_INSTANCE *, int , const PVLTREE_COLUMNEX *) { return 0; }
LRESULT PvlTree_OnSetColumns(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetColumns(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetColumnsEx(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetColumnsEx(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetColumnTitle(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetColumnTitle(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetColumnTitleLen(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetTextColumn(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetTextColumn(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetHeaderFont(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetHeaderFont(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetShowHeaders(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetShowHeaders(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetHeaderButtons(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetHeaderButtons(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetPressedHeader(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetPressedHeader(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetColumnSizing(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetColumnSizing(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetOptColumnWidth(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnAutoSizeColumn(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetCell(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetCell(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetEllipsis(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetEllipsis(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowHeaderCell(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowHeaderCell(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowHeaderStyle(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowHeaderStyle(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowHeaderFlags(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowHeaderFlags(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowHeaderTextLen(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowHeaderText(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowHeaderText(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowHeaderFont(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowHeaderFont(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetOptRowHeaderWidth(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowHeaderWidth(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowHeaderWidth(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowTitleButton(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowTitleButton(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowTitleBitmap(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowTitleBitmap(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowTitleBmpStyle(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowTitleBmpStyle(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowTitle(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowTitle(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowTitleLen(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowTitleFlags(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowTitleFlags(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnGetRowTitlePressed(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTree_OnSetRowTitlePressed(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
}
