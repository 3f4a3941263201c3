// Drawing and measuring helpers of the style painters: placeholder until built.
#include "tabs/pvltabs_internal.h"

extern "C" {
void PvlTabs_DrawLine(HDC, int, int, int, int) {}
int PvlTabs_FillRect(HDC, const RECT *, HBRUSH) { return 0; }
void PvlTabs_FillSelectedRect(PVLTABS_INSTANCE *, const PVLTABS_TAB *, HDC, int, int, int, int) {}
void PvlTabs_GetGraphicSize(PVLTABS_INSTANCE *, const PVLTABS_TAB *, int *pcx, int *pcy) { *pcx = *pcy = 0; }
void PvlTabs_GetLabelSize(PVLTABS_INSTANCE *, HDC, const PVLTABS_TAB *, int *pcx, int *pcy) { *pcx = *pcy = 0; }
void PvlTabs_GetVerticalLabelSize(PVLTABS_INSTANCE *, HDC, const PVLTABS_TAB *, int *pcx, int *pcy) { *pcx = *pcy = 0; }
void PvlTabs_DrawLabelUp(HDC, LPCSTR, int, const RECT *) {}
void PvlTabs_DrawLabelDown(HDC, LPCSTR, int, const RECT *) {}
void PvlTabs_GetMaxTabSize(PVLTABS_INSTANCE *, int *pcx, int *pcy) { *pcx = *pcy = 0; }
void PvlTabs_ExcludeClipRgn(PVLTABS_INSTANCE *, HDC, HRGN) {}
}
