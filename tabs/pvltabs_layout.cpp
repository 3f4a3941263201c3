// Layout, scroll buttons, tooltips and page placement: placeholder until built.
#include "tabs/pvltabs_internal.h"

extern "C" {
void PvlTabs_RecalcLayout(PVLTABS_INSTANCE *, int, BOOL, BOOL) {}
void PvlTabs_PositionPage(PVLTABS_INSTANCE *) {}
void PvlTabs_UpdateToolTips(PVLTABS_INSTANCE *) {}
void PvlTabs_DestroyToolTips(PVLTABS_INSTANCE *) {}
LRESULT PvlTabs_OnSize(PVLTABS_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTabs_OnScrollButton(PVLTABS_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTabs_OnEnable(PVLTABS_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT PvlTabs_OnCalcControlSize(PVLTABS_INSTANCE *, UINT, WPARAM, LPARAM) { return FALSE; }
LRESULT PvlTabs_OnScrollTabs(PVLTABS_INSTANCE *, UINT, WPARAM, LPARAM) { return -1; }
LRESULT PvlTabs_OnAdjustPage(PVLTABS_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
}
