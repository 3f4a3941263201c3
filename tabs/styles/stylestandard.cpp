// Standard style, tabs on top: placeholder until built.
#include "tabs/styles/pvlstyles.h"

extern "C" {
void StyleStandard_MeasureTab(PVLTABS_INSTANCE *, PVLTABS_TAB *, int *pcx, int *pcy) { *pcx = *pcy = 0; }
void StyleStandard_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL) { ctl->iCurrentTab = iTab; }
void StyleStandard_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) { *prc = ctl->rcClient; }
void StyleStandard_Paint(PVLTABS_INSTANCE *, HDC) {}
void StyleStandard_LoadScrollBitmap(PVLTABS_INSTANCE *) {}
UINT StyleStandard_MapKey(PVLTABS_INSTANCE *, UINT vk) { return vk; }
void StyleStandard_CreateFonts(PVLTABS_INSTANCE *) {}
HRGN StyleStandard_CreateTabRgn(PVLTABS_INSTANCE *, int, BOOL) { return CreateRectRgn(0, 0, 0, 0); }
}
