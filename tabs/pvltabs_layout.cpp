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

// An update region of more rectangles than this is thinned before it is read back (reading costs
// the square of their number, thinning one more call to the window manager).
static const DWORD MANY_RECTS = 100;

// A few tabs that cannot stay valid are cut out of the union of the unmoved ones; for more the
// union of the rest is made anew.
static const int FEW_TOUCHING = 8;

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

// The shapes of the tabs that kept their place and size through a layout, with their bounds.
struct UnmovedShapes {
    HRGN *rgns;
    RECT *bounds;
    int n;
};

static void FreeShapes(UnmovedShapes *shapes) {
    for (int i = 0; i < shapes->n; i++) DeleteObject(shapes->rgns[i]);
    free(shapes->rgns);
    free(shapes->bounds);
    shapes->rgns = nullptr;
    shapes->bounds = nullptr;
    shapes->n = 0;
}

// TRUE when tab i was shown before the layout (old) and kept its place and size through it.
static BOOL KeptPlace(const PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int i) {
    return old[i].cx > 0 && old[i].cy > 0 && SameGeometry(&old[i], &ctl->Tabs[i]);
}

// TRUE when some tab kept its place and size through the layout: only such a tab can stay valid.
static BOOL AnyUnmoved(const PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int nOld) {
    const int n = nOld < ctl->nTabs ? nOld : ctl->nTabs;
    for (int i = 0; i < n; i++)
        if (KeptPlace(ctl, old, i)) return TRUE;
    return FALSE;
}

// FALSE without memory for the lists.
static BOOL CollectUnmoved(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int nOld, UnmovedShapes *shapes) {
    const int n = nOld < ctl->nTabs ? nOld : ctl->nTabs;
    shapes->n = 0;
    shapes->rgns = (HRGN *)malloc(sizeof(HRGN) * (n > 0 ? n : 1));
    shapes->bounds = (RECT *)malloc(sizeof(RECT) * (n > 0 ? n : 1));
    if (!shapes->rgns || !shapes->bounds) {
        FreeShapes(shapes);
        return FALSE;
    }
    for (int i = 0; i < n; i++) {
        if (!KeptPlace(ctl, old, i)) continue;
        HRGN rgn = PVLTABS_OPS(ctl)->lpfnCreateTabRgn(ctl, i, FALSE);
        if (!rgn) continue;
        if (GetRgnBox(rgn, &shapes->bounds[shapes->n]) == NULLREGION) {
            DeleteObject(rgn);
            continue;
        }
        shapes->rgns[shapes->n++] = rgn;
    }
    return TRUE;
}

// The union of the shapes not marked in skip (NULL: all) as a new region, the shapes left as they
// are; NULL when a region could not be made.
static HRGN UniteShapes(const UnmovedShapes *shapes, const BOOL *skip) {
    HRGN *copies = (HRGN *)malloc(sizeof(HRGN) * (shapes->n > 0 ? shapes->n : 1));
    if (!copies) return nullptr;
    int n = 0;
    BOOL fOk = TRUE;
    for (int i = 0; i < shapes->n; i++) {
        if (skip && skip[i]) continue;
        copies[n] = CreateRectRgn(0, 0, 0, 0);
        if (!copies[n] || CombineRgn(copies[n], shapes->rgns[i], nullptr, RGN_COPY) == ERROR) fOk = FALSE;
        n++;
    }
    HRGN all = nullptr;
    if (!fOk) {
        for (int k = 0; k < n; k++)
            if (copies[k]) DeleteObject(copies[k]);
    } else if (n == 0) {
        all = CreateRectRgn(0, 0, 0, 0);
    } else {
        UniteInPairs(copies, n);
        all = copies[0];
    }
    free(copies);
    return all;
}

static BOOL OverlapsMarked(const UnmovedShapes *shapes, const BOOL *marked, int j) {
    for (int i = 0; i < shapes->n; i++) {
        RECT overlap;
        if (marked[i] && IntersectRect(&overlap, &shapes->bounds[i], &shapes->bounds[j])) return TRUE;
    }
    return FALSE;
}

// Makes the union of all unmoved tabs (*pall, replaced or changed) the union of those that touch
// nothing waiting to be repainted: they stay valid. FALSE when a region or a list could not be
// made.
static BOOL RemoveTouching(const UnmovedShapes *shapes, HRGN *pall, HRGN waiting, int nWaitingType) {
    if (nWaitingType == NULLREGION || shapes->n == 0) return TRUE;
    BOOL *touches = (BOOL *)calloc(shapes->n, sizeof(BOOL));
    HRGN both = CreateRectRgn(0, 0, 0, 0);
    BOOL fOk = touches && both;
    int nTouching = 0;
    for (int i = 0; fOk && i < shapes->n; i++) {
        // Most tabs lie wholly away from a small update region: their bounds tell so at once.
        if (!RectInRegion(waiting, &shapes->bounds[i])) continue;
        if (CombineRgn(both, shapes->rgns[i], waiting, RGN_AND) == NULLREGION) continue;
        touches[i] = TRUE;
        nTouching++;
    }
    if (fOk && nTouching > FEW_TOUCHING) {
        HRGN rest = UniteShapes(shapes, touches);
        if (rest) {
            DeleteObject(*pall);
            *pall = rest;
        } else {
            fOk = FALSE;
        }
    } else if (fOk && nTouching) {
        // Cut out whole, the touching shapes take along what they share with others: those are
        // put back.
        for (int i = 0; fOk && i < shapes->n; i++)
            if (touches[i] && CombineRgn(*pall, *pall, shapes->rgns[i], RGN_DIFF) == ERROR) fOk = FALSE;
        for (int j = 0; fOk && j < shapes->n; j++)
            if (!touches[j] && OverlapsMarked(shapes, touches, j) &&
                CombineRgn(*pall, *pall, shapes->rgns[j], RGN_OR) == ERROR)
                fOk = FALSE;
    }
    if (both) DeleteObject(both);
    free(touches);
    return fOk;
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
    ctl->fLeftManyRects = GetRegionData(rgn, 0, nullptr) > sizeof(RGNDATAHEADER) + MANY_RECTS * sizeof(RECT);
    DeleteObject(rgn);
    return TRUE;
}

// What waits to be repainted in the control, with what the caller would have invalidated first
// (rgnBefore) counted as waiting inside the control. ERROR when the regions could not be made.
static int WaitingRgn(PVLTABS_INSTANCE *ctl, HRGN rgnBefore, HRGN rgnWaiting) {
    int nType = GetUpdateRgn(ctl->hwnd, rgnWaiting, FALSE);
    if (nType == ERROR || !rgnBefore) return nType;
    RECT rc;
    GetClientRect(ctl->hwnd, &rc);
    HRGN inside = CreateRectRgnIndirect(&rc);
    if (!inside || CombineRgn(inside, inside, rgnBefore, RGN_AND) == ERROR) nType = ERROR;
    else nType = CombineRgn(rgnWaiting, rgnWaiting, inside, RGN_OR);
    if (inside) DeleteObject(inside);
    return nType;
}

// TRUE when rgn covers the whole client area: then no tab can stay valid.
static BOOL CoversClient(PVLTABS_INSTANCE *ctl, HRGN rgn) {
    RECT rc, box;
    GetClientRect(ctl->hwnd, &rc);
    return GetRgnBox(rgn, &box) == SIMPLEREGION && box.left <= rc.left && box.top <= rc.top && box.right >= rc.right &&
           box.bottom >= rc.bottom;
}

static BOOL HasNonClientArea(PVLTABS_INSTANCE *ctl) {
    RECT rcWindow, rcClient;
    GetWindowRect(ctl->hwnd, &rcWindow);
    GetClientRect(ctl->hwnd, &rcClient);
    return rcWindow.right - rcWindow.left != rcClient.right || rcWindow.bottom - rcWindow.top != rcClient.bottom;
}

// Outside the unmoved tabs (all) the layout repaints everything anyway: what waits there is
// validated first, so that the update region read back holds only what waits over those tabs, a
// few rectangles where the whole would be hundreds. An update region emptied so drops a pending
// frame repaint with it: only a control without a frame is thinned.
static void ThinUpdateRgn(PVLTABS_INSTANCE *ctl, HRGN all) {
    RECT rc;
    GetClientRect(ctl->hwnd, &rc);
    HRGN outside = CreateRectRgnIndirect(&rc);
    if (outside && CombineRgn(outside, outside, all, RGN_DIFF) != ERROR)
        RedrawWindow(ctl->hwnd, nullptr, outside, RDW_VALIDATE | RDW_NOCHILDREN);
    if (outside) DeleteObject(outside);
}

// Repaints what a layout changed, given the tabs as they were before it (old): the whole control
// but the tabs that kept their place and size and touch nothing that was waiting (rgnBefore
// counting as waiting), plus the current tab's enlarged region with fInvalidateCurrent. Each
// change of the update region is a call to the window manager, and so is reading it: it is read
// once, only when some tab could stay valid, and added to once. Reading a region of many
// rectangles costs the square of their number, so one the last layout left is thinned first.
static void InvalidateChanged(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int nOld, HRGN rgnBefore,
                              BOOL fInvalidateCurrent, BOOL fLeftManyRects) {
    const BOOL fThin = fLeftManyRects && !HasNonClientArea(ctl);
    // After a change of rows nothing kept its place: everything is repainted, whatever waited.
    if (!AnyUnmoved(ctl, old, nOld)) {
        InvalidateRect(ctl->hwnd, nullptr, TRUE);
        return;
    }
    HRGN waiting = CreateRectRgn(0, 0, 0, 0);
    int nType = ERROR;
    if (waiting && !fThin) nType = WaitingRgn(ctl, rgnBefore, waiting);
    UnmovedShapes shapes = {nullptr, nullptr, 0};
    HRGN unmoved = nullptr;
    // What waits over the whole control leaves every tab to be repainted anyway.
    BOOL fWhole = !waiting || (!fThin && (nType == ERROR || CoversClient(ctl, waiting)));
    if (!fWhole) fWhole = !CollectUnmoved(ctl, old, nOld, &shapes);
    if (!fWhole) fWhole = !(unmoved = UniteShapes(&shapes, nullptr));
    if (!fWhole && fThin) {
        ThinUpdateRgn(ctl, unmoved);
        nType = WaitingRgn(ctl, rgnBefore, waiting);
        fWhole = nType == ERROR || CoversClient(ctl, waiting);
    }
    if (!fWhole) fWhole = !RemoveTouching(&shapes, &unmoved, waiting, nType);
    if (!fWhole) {
        HRGN current = fInvalidateCurrent ? PvlTabs_TabUpdateRgn(ctl, ctl->iCurrentTab, TRUE) : nullptr;
        fWhole = !InvalidateAllBut(ctl, unmoved, current);
        if (current) DeleteObject(current);
    }
    if (fWhole) InvalidateRect(ctl->hwnd, nullptr, TRUE);
    if (unmoved) DeleteObject(unmoved);
    FreeShapes(&shapes);
    if (waiting) DeleteObject(waiting);
}

extern "C" void PvlTabs_RecalcLayout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent, BOOL fKeepValid) {
    PvlTabs_RecalcLayoutAround(ctl, iTab, fShowCurrent, fKeepValid, nullptr, FALSE);
}

// The layout itself leaves the update region alone, so what waited before it is read after it,
// and only when the new layout leaves some tab where it was.
extern "C" void PvlTabs_RecalcLayoutAround(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent, BOOL fKeepValid,
                                          HRGN rgnBefore, BOOL fInvalidateCurrent) {
    PvlTabs_DestroyToolTips(ctl);
    // Set again by a layout that leaves many rectangles to repaint.
    const BOOL fLeftManyRects = ctl->fLeftManyRects;
    ctl->fLeftManyRects = FALSE;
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

    // Without memory for the copy every tab is simply repainted.
    const int nOld = ctl->nTabs;
    PVLTABS_TAB *old = fKeepValid ? (PVLTABS_TAB *)malloc(sizeof(PVLTABS_TAB) * nOld) : nullptr;
    if (old) {
        memcpy(old, ctl->Tabs, sizeof(PVLTABS_TAB) * nOld);
    } else {
        if (rgnBefore) InvalidateRgn(ctl->hwnd, rgnBefore, FALSE);
        InvalidateRect(ctl->hwnd, nullptr, TRUE);
    }
    RunLayoutPasses(ctl, iTab, fShowCurrent);

    if (old) {
        InvalidateChanged(ctl, old, nOld, rgnBefore, fInvalidateCurrent, fLeftManyRects);
        fInvalidateCurrent = FALSE;
        free(old);
    }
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
