// Layout of a tab control: re-running the style's layout (several passes for dropped labels and
// conditional scroll buttons), keeping unmoved tabs from repainting, the two scroll-button
// children, the tooltip window, placing the active page, and the size and scroll messages.
#include "tabs/pvltabs_internal.h"

#include <stdlib.h>
#include <string.h>

// The style's layout runs at most this often per relayout: once, once more without labels,
// once more without conditional buttons.
static const int MAX_LAYOUT_PASSES = 3;

static const char BUTTON_CLASS[] = "Button";

static void MakeButton(PVLTABS_INSTANCE *ctl, HWND *phwnd, int id) {
    if (*phwnd && IsWindow(*phwnd)) return;
    *phwnd = CreateWindowExA(0, BUTTON_CLASS, "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 0, 0, ctl->hwnd,
                             (HMENU)(INT_PTR)id, PvlTabs_hInstRes, nullptr);
}

static void DropButton(HWND *phwnd) {
    if (*phwnd && IsWindow(*phwnd)) DestroyWindow(*phwnd);
    *phwnd = nullptr;
}

// Moves a button to its place (without repainting the control) and has it repainted there.
static void PlaceButton(PVLTABS_INSTANCE *ctl, HWND hwnd, POINT pt, BOOL fEnable) {
    if (!hwnd) return;
    if (!fEnable && GetFocus() == hwnd) SetFocus(ctl->hwnd);
    RECT rc;
    GetWindowRect(hwnd, &rc);
    MapWindowPoints(nullptr, ctl->hwnd, (POINT *)&rc, 2);
    if (rc.left != pt.x || rc.top != pt.y || rc.right - rc.left != ctl->cxButton || rc.bottom - rc.top != ctl->cyButton) {
        MoveWindow(hwnd, pt.x, pt.y, ctl->cxButton, ctl->cyButton, FALSE);
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    EnableWindow(hwnd, fEnable);
}

static void UpdateScrollButtons(PVLTABS_INSTANCE *ctl) {
    if (ctl->fScrollable && !ctl->fButtonsHidden && !ctl->fHideScrollButtons) {
        MakeButton(ctl, &ctl->hwndLeftButton, PVLTABS_ID_LEFTBUTTON);
        MakeButton(ctl, &ctl->hwndRightButton, PVLTABS_ID_RIGHTBUTTON);
        PlaceButton(ctl, ctl->hwndLeftButton, ctl->ptLeftButton, ctl->fLeftButton);
        PlaceButton(ctl, ctl->hwndRightButton, ctl->ptRightButton, ctl->fRightButton);
    } else {
        DropButton(&ctl->hwndLeftButton);
        DropButton(&ctl->hwndRightButton);
    }
}

// Runs the style's layout until labels, buttons and room agree.
static void RunLayoutPasses(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    const PVLTABS_STYLEOPS *ops = PVLTABS_OPS(ctl);
    ctl->fLabelsCut = FALSE;
    ctl->fDropPass = FALSE;
    ctl->fButtonsHidden = FALSE;
    for (int pass = 0; pass < MAX_LAYOUT_PASSES; pass++) {
        // Only the Wizard style hides its tabs, and it says so on every layout.
        ctl->fNoTabs = FALSE;
        ops->lpfnLayout(ctl, iTab, fShowCurrent);
        if (ctl->fDropText && ctl->fLabelsCut && !ctl->fDropPass) {
            ctl->fLabelsCut = FALSE;
            ctl->fDropPass = TRUE;
            continue;
        }
        if (!ctl->fScrollable) break;
        if (ctl->fCondScrollButtons && !ctl->fButtonsHidden && !ctl->fLeftButton && !ctl->fRightButton) {
            ctl->fButtonsHidden = TRUE;
            ctl->visibleLeftTab = 0;
            continue;
        }
        if ((ctl->fLeftButton || ctl->fRightButton) && ctl->fDropText && !ctl->fDropPass) {
            ctl->fLabelsCut = FALSE;
            ctl->fDropPass = TRUE;
            ctl->visibleLeftTab = 0;
            continue;
        }
        break;
    }
}

static BOOL SameGeometry(const PVLTABS_TAB *a, const PVLTABS_TAB *b) {
    return a->x == b->x && a->y == b->y && a->cxNatural == b->cxNatural && a->cyNatural == b->cyNatural &&
           a->cx == b->cx && a->cy == b->cy;
}

// Unites the regions of rgns[0..n) into rgns[0] and deletes the others. United in pairs, then
// pairs of pairs: each union costs what its two halves hold, so a hundred tabs cost a few times
// one tab's shape each, where uniting them one after the other costs the whole union each time.
static void UniteInPairs(HRGN *rgns, int n) {
    for (int step = 1; step < n; step *= 2) {
        for (int i = 0; i + step < n; i += 2 * step) {
            CombineRgn(rgns[i], rgns[i], rgns[i + step], RGN_OR);
            DeleteObject(rgns[i + step]);
        }
    }
}

// The tabs that kept their place and size and do not touch what was to be repainted before the
// layout, as one region (NULL for none): they stay valid.
static HRGN UnmovedTabs(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int nOld, HRGN rgnOldUpdate, int nOldType) {
    const int n = nOld < ctl->nTabs ? nOld : ctl->nTabs;
    // Without memory for the list the shapes are united one after the other.
    HRGN *kept = n > 0 ? (HRGN *)malloc(sizeof(HRGN) * n) : nullptr;
    int nKept = 0;
    HRGN unmoved = nullptr;
    HRGN both = nOldType == NULLREGION ? nullptr : CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < n; i++) {
        if (old[i].cx <= 0 || old[i].cy <= 0 || !SameGeometry(&old[i], &ctl->Tabs[i])) continue;
        HRGN rgn = PVLTABS_OPS(ctl)->lpfnCreateTabRgn(ctl, i, FALSE);
        if (!rgn) continue;
        // Most tabs lie wholly away from a small update region: their bounds tell so at once.
        RECT bounds;
        const bool fNear = nOldType != NULLREGION && GetRgnBox(rgn, &bounds) != NULLREGION && RectInRegion(rgnOldUpdate, &bounds);
        const bool fTouches = fNear && (!both || CombineRgn(both, rgn, rgnOldUpdate, RGN_AND) != NULLREGION);
        if (fTouches) {
            DeleteObject(rgn);
        } else if (kept) {
            kept[nKept++] = rgn;
        } else if (!unmoved) {
            unmoved = rgn;
        } else {
            // A tab without room in the union is simply repainted.
            CombineRgn(unmoved, unmoved, rgn, RGN_OR);
            DeleteObject(rgn);
        }
    }
    if (both) DeleteObject(both);
    if (kept) {
        UniteInPairs(kept, nKept);
        if (nKept) unmoved = kept[0];
        free(kept);
    }
    return unmoved;
}

// The update region after a layout that keeps unmoved tabs valid: the whole control but those
// tabs, plus what the caller adds (rgnAfter). The window manager is asked once, to add that to
// the update region: what was to be repainted before lies outside the unmoved tabs anyway.
// FALSE when a region could not be made: then nothing was changed.
static BOOL InvalidateAllBut(PVLTABS_INSTANCE *ctl, HRGN unmoved, HRGN rgnAfter) {
    RECT rc;
    GetClientRect(ctl->hwnd, &rc);
    HRGN rgn = CreateRectRgnIndirect(&rc);
    if (!rgn) return FALSE;
    if ((unmoved && CombineRgn(rgn, rgn, unmoved, RGN_DIFF) == ERROR) ||
        (rgnAfter && CombineRgn(rgn, rgn, rgnAfter, RGN_OR) == ERROR)) {
        DeleteObject(rgn);
        return FALSE;
    }
    InvalidateRgn(ctl->hwnd, rgn, TRUE);
    DeleteObject(rgn);
    return TRUE;
}

extern "C" void PvlTabs_RecalcLayout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent, BOOL fKeepValid) {
    PvlTabs_RecalcLayoutAround(ctl, iTab, fShowCurrent, fKeepValid, nullptr, FALSE);
}

// Each change of the update region is a call to the window manager, and so is reading it: a
// layout that keeps unmoved tabs valid reads it once and adds to it once, with what its caller
// would have invalidated before (rgnBefore) and after it (the current tab) in the same call.
extern "C" void PvlTabs_RecalcLayoutAround(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent, BOOL fKeepValid,
                                          HRGN rgnBefore, BOOL fInvalidateCurrent) {
    PvlTabs_DestroyToolTips(ctl);
    if (ctl->nTabs <= 0) {
        // The whole control covers what the caller would add.
        ctl->iFirstRowTab = 0;
        InvalidateRect(ctl->hwnd, nullptr, TRUE);
        return;
    }
    const PVLTABS_STYLEOPS *ops = PVLTABS_OPS(ctl);
    if (!ops->lpfnLayout) {
        if (rgnBefore) InvalidateRgn(ctl->hwnd, rgnBefore, FALSE);
        if (fInvalidateCurrent) PvlTabs_InvalidateTab(ctl, ctl->iCurrentTab, TRUE);
        return;
    }
    if (ctl->fClientArea) {
        RECT rcPage;
        ops->lpfnGetClientRect(ctl, &rcPage);
        if (IsRectEmpty(&rcPage)) fKeepValid = FALSE;
    }

    HRGN rgnOldUpdate = nullptr;
    int nOldType = ERROR;
    PVLTABS_TAB *old = nullptr;
    const int nOld = ctl->nTabs;
    if (fKeepValid) {
        rgnOldUpdate = CreateRectRgn(0, 0, 0, 0);
        if (rgnOldUpdate) nOldType = GetUpdateRgn(ctl->hwnd, rgnOldUpdate, FALSE);
        // What the caller would have invalidated first counts as waiting, inside the control.
        if (nOldType != ERROR && rgnBefore) {
            RECT rc;
            GetClientRect(ctl->hwnd, &rc);
            HRGN inside = CreateRectRgnIndirect(&rc);
            if (!inside || CombineRgn(inside, inside, rgnBefore, RGN_AND) == ERROR ||
                (nOldType = CombineRgn(rgnOldUpdate, rgnOldUpdate, inside, RGN_OR)) == ERROR) {
                // Without the regions it is done as it would have been.
                InvalidateRgn(ctl->hwnd, rgnBefore, FALSE);
                nOldType = GetUpdateRgn(ctl->hwnd, rgnOldUpdate, FALSE);
            }
            if (inside) DeleteObject(inside);
        }
        // Without memory for the copy every tab is simply repainted.
        if (nOldType != ERROR) old = (PVLTABS_TAB *)malloc(sizeof(PVLTABS_TAB) * nOld);
        if (old) memcpy(old, ctl->Tabs, sizeof(PVLTABS_TAB) * nOld);
    }

    if (!old) {
        if (rgnBefore) InvalidateRgn(ctl->hwnd, rgnBefore, FALSE);
        InvalidateRect(ctl->hwnd, nullptr, TRUE);
    }
    RunLayoutPasses(ctl, iTab, fShowCurrent);

    if (old) {
        HRGN unmoved = UnmovedTabs(ctl, old, nOld, rgnOldUpdate, nOldType);
        HRGN current = fInvalidateCurrent ? PvlTabs_TabUpdateRgn(ctl, ctl->iCurrentTab, TRUE) : nullptr;
        if (InvalidateAllBut(ctl, unmoved, current)) {
            fInvalidateCurrent = FALSE;
        } else {
            InvalidateRect(ctl->hwnd, nullptr, TRUE);
            if (unmoved) ValidateRgn(ctl->hwnd, unmoved);
        }
        if (unmoved) DeleteObject(unmoved);
        if (current) DeleteObject(current);
    }
    free(old);
    if (rgnOldUpdate) DeleteObject(rgnOldUpdate);
    if (fInvalidateCurrent) PvlTabs_InvalidateTab(ctl, ctl->iCurrentTab, TRUE);

    UpdateScrollButtons(ctl);
    PvlTabs_UpdateToolTips(ctl);
}

extern "C" void PvlTabs_DestroyToolTips(PVLTABS_INSTANCE *ctl) {
    if (ctl->hwndToolTip && IsWindow(ctl->hwndToolTip)) DestroyWindow(ctl->hwndToolTip);
    ctl->hwndToolTip = nullptr;
}

extern "C" void PvlTabs_UpdateToolTips(PVLTABS_INSTANCE *ctl) {
    PvlTabs_DestroyToolTips(ctl);
    if (!ctl->fToolTips || !ctl->fRedraw || ctl->nTabs <= 0 || !IsWindowEnabled(ctl->hwnd)) return;
    // Fails quietly where the common controls are missing: no tooltips then.
    ctl->hwndToolTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, ctl->hwnd, nullptr, PvlTabs_hInstRes, nullptr);
    if (!ctl->hwndToolTip) return;
    for (int i = 0; i < ctl->nTabs; i++) {
        PVLTABS_TAB *tab = &ctl->Tabs[i];
        if (tab->cx < 1 || tab->cy < 1 || !tab->lpszToolTip) continue;
        TOOLINFOA ti;
        memset(&ti, 0, sizeof ti);
        ti.cbSize = TTTOOLINFOA_V2_SIZE;
        ti.hwnd = ctl->hwnd;
        ti.uId = (UINT_PTR)i;
        SetRect(&ti.rect, tab->x, tab->y, tab->x + tab->cx, tab->y + tab->cy);
        ti.hinst = PvlTabs_hInstRes;
        ti.lpszText = tab->lpszToolTip;
        SendMessageA(ctl->hwndToolTip, TTM_ADDTOOLA, 0, (LPARAM)&ti);
    }
}

// Moves a window over a rectangle given in the coordinates of hwndFrom.
static void MovePageOver(HWND hwndPage, HWND hwndFrom, HWND hwndParent, RECT rc) {
    MapWindowPoints(hwndFrom, hwndParent, (POINT *)&rc, 2);
    MoveWindow(hwndPage, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

extern "C" void PvlTabs_PositionPage(PVLTABS_INSTANCE *ctl) {
    if (!ctl->hwndSubDlg) return;
    HWND hwndParent = GetParent(ctl->hwnd);
    if (ctl->fClientArea && !ctl->hwndFrame) {
        RECT rc;
        PVLTABS_OPS(ctl)->lpfnGetClientRect(ctl, &rc);
        MovePageOver(ctl->hwndSubDlg, ctl->hwnd, hwndParent, rc);
    } else if (ctl->nVersion == PVLTABS_2_1 && ctl->hwndFrame) {
        RECT rc;
        GetClientRect(ctl->hwndFrame, &rc);
        MovePageOver(ctl->hwndSubDlg, ctl->hwndFrame, hwndParent, rc);
    }
}

extern "C" LRESULT PvlTabs_OnSize(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (wParam != SIZE_MINIMIZED) {
        GetClientRect(ctl->hwnd, &ctl->rcClient);
        ctl->visibleLeftTab = 0;
        if (ctl->fRedraw) {
            PvlTabs_RecalcLayout(ctl, ctl->iCurrentTab, TRUE, TRUE);
            PvlTabs_PositionPage(ctl);
        }
    }
    PvlTabs_Notify(ctl, PVLTABSN_SIZECHANGED);
    return 0;
}

extern "C" LRESULT PvlTabs_OnScrollButton(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!lParam) return 0;
    const int id = LOWORD(wParam);
    if (id != PVLTABS_ID_LEFTBUTTON && id != PVLTABS_ID_RIGHTBUTTON) return 0;
    const int before = ctl->visibleLeftTab;
    PvlTabs_WindowProc(ctl->hwnd, PVLTABSM_SCROLLTABS, id == PVLTABS_ID_LEFTBUTTON, 0);
    if (ctl->visibleLeftTab != before) PvlTabs_Notify(ctl, PVLTABSN_SCROLLED);
    return 0;
}

extern "C" LRESULT PvlTabs_OnEnable(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    PvlTabs_UpdateToolTips(ctl);
    return 0;
}

extern "C" LRESULT PvlTabs_OnCalcControlSize(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    RECT *prc = (RECT *)lParam;
    if (!prc || !ctl->fClientArea) return FALSE;
    const int cxWanted = prc->right - prc->left, cyWanted = prc->bottom - prc->top;
    if (cxWanted < 0 || cyWanted < 0) return FALSE;
    RECT rcCtl, rcPage;
    GetClientRect(ctl->hwnd, &rcCtl);
    PVLTABS_OPS(ctl)->lpfnGetClientRect(ctl, &rcPage);
    SetRect(prc, 0, 0, rcCtl.right - rcCtl.left - (rcPage.right - rcPage.left) + cxWanted,
            rcCtl.bottom - rcCtl.top - (rcPage.bottom - rcPage.top) + cyWanted);
    return TRUE;
}

extern "C" LRESULT PvlTabs_OnScrollTabs(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!ctl->fScrollable) return -1;
    const int before = ctl->visibleLeftTab;
    // While the redraw flag is off the two flags are those of the last layout: the position
    // must still stay on a tab.
    if (wParam && ctl->fLeftButton && ctl->visibleLeftTab > 0) ctl->visibleLeftTab--;
    else if (!wParam && ctl->fRightButton && ctl->visibleLeftTab < ctl->nTabs - 1) ctl->visibleLeftTab++;
    if (ctl->visibleLeftTab != before && ctl->fRedraw) {
        PvlTabs_RecalcLayout(ctl, ctl->iCurrentTab, FALSE, FALSE);
        PvlTabs_PositionPage(ctl);
    }
    return ctl->visibleLeftTab;
}

extern "C" LRESULT PvlTabs_OnAdjustPage(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    PvlTabs_PositionPage(ctl);
    return 0;
}
