// Wizard style: the control keeps its tabs, current tab and pages but never shows a tab; the
// whole control is the page, and the application moves between pages itself.
#include "tabs/styles/stylecommon.h"

#include <string.h>

extern "C" void StyleWizard_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy) {
    *pcx = *pcy = 0;
}

// After any layout the control describes itself as one row with a page area and no scrolling,
// and nothing a previous style laid out is left to be hit or painted.
extern "C" void StyleWizard_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    ctl->fLeftButton = ctl->fRightButton = FALSE;
    ctl->visibleLeftTab = 0;
    ctl->naturalSize = 0;
    ctl->nRowTabs = 0;
    ctl->nRows = 1;
    memset(ctl->nTabsInRow, 0, sizeof ctl->nTabsInRow);
    ctl->nTabsInRow[0] = ctl->nTabs;
    ctl->fClientArea = TRUE;
    ctl->fScrollable = ctl->fHideScrollButtons = ctl->fCondScrollButtons = FALSE;
    ctl->nRowValue1 = ctl->nRowValue2 = 0;
    // Filler positions of a previous style would stay hittable behind the page.
    ctl->nFillerTabs = 0;
    ctl->iFirstRowTab = 0;
    memset(ctl->fFirstInRow, 0, sizeof ctl->fFirstInRow);
    memset(ctl->fLastInRow, 0, sizeof ctl->fLastInRow);
    // The core hands the focus on to the page.
    ctl->fNoTabs = TRUE;
    for (int i = 0; i < PVLTABS_MAXPOSITIONS; i++) {
        PVLTABS_TAB *tab = &ctl->Tabs[i];
        tab->x = tab->y = tab->cxNatural = tab->cyNatural = tab->cx = tab->cy = 0;
    }
    ctl->iCurrentTab = iTab;
}

extern "C" void StyleWizard_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    SetRect(prc, 0, 0, ctl->rcClient.right, ctl->rcClient.bottom);
}

extern "C" void StyleWizard_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {}

extern "C" void StyleWizard_LoadScrollBitmap(PVLTABS_INSTANCE *ctl) {
    PvlStyle_LoadScrollBitmap(ctl, PVLTABS_IDB_HSCROLL);
}

extern "C" UINT StyleWizard_MapKey(PVLTABS_INSTANCE *ctl, UINT vk) { return vk; }

extern "C" HRGN StyleWizard_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) { return nullptr; }
