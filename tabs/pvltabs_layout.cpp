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

// TRUE when rgn covers the whole client area: then no tab can stay valid.
static BOOL CoversClient(PVLTABS_INSTANCE *ctl, HRGN rgn) {
    RECT rc, box;
    GetClientRect(ctl->hwnd, &rc);
    return GetRgnBox(rgn, &box) == SIMPLEREGION && box.left <= rc.left && box.top <= rc.top && box.right >= rc.right &&
           box.bottom >= rc.bottom;
}

// What waits to be repainted in the control, with what the caller would have invalidated first
// (rgnBefore) counted as waiting inside the control; *pfAll tells whether the update region
// itself covered the whole control. ERROR when the regions could not be made.
static int WaitingRgn(PVLTABS_INSTANCE *ctl, HRGN rgnBefore, HRGN rgnWaiting, BOOL *pfAll) {
    int nType = GetUpdateRgn(ctl->hwnd, rgnWaiting, FALSE);
    *pfAll = nType != ERROR && CoversClient(ctl, rgnWaiting);
    if (nType == ERROR || !rgnBefore) return nType;
    RECT rc;
    GetClientRect(ctl->hwnd, &rc);
    HRGN inside = CreateRectRgnIndirect(&rc);
    if (!inside || CombineRgn(inside, inside, rgnBefore, RGN_AND) == ERROR) nType = ERROR;
    else nType = CombineRgn(rgnWaiting, rgnWaiting, inside, RGN_OR);
    if (inside) DeleteObject(inside);
    return nType;
}

// Invalidates the whole control with erasing.
static void InvalidateWhole(PVLTABS_INSTANCE *ctl) {
    InvalidateRect(ctl->hwnd, nullptr, TRUE);
    ctl->fWholeErased = TRUE;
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
// once, only when some tab could stay valid, and added to at most once. Reading a region of many
// rectangles costs the square of their number, so one the last layout left is thinned first.
static void InvalidateChanged(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int nOld, HRGN rgnBefore,
                              BOOL fInvalidateCurrent, BOOL fLeftManyRects) {
    const BOOL fThin = fLeftManyRects && !HasNonClientArea(ctl);
    // After a change of rows nothing kept its place: everything is repainted, whatever waited.
    if (!PvlTabs_AnyUnmoved(ctl, old, nOld)) {
        InvalidateWhole(ctl);
        return;
    }
    HRGN waiting = CreateRectRgn(0, 0, 0, 0);
    int nType = ERROR;
    BOOL fAllWaiting = FALSE;
    if (waiting && !fThin) nType = WaitingRgn(ctl, rgnBefore, waiting, &fAllWaiting);
    PVLTABS_UNMOVED unmoved = {0, nullptr, nullptr, nullptr, nullptr};
    // What waits over the whole control leaves every tab to be repainted anyway.
    BOOL fWhole = !waiting || (!fThin && (nType == ERROR || CoversClient(ctl, waiting)));
    if (!fWhole) fWhole = !PvlTabs_UniteUnmoved(ctl, old, nOld, &unmoved);
    if (!fWhole && fThin) {
        ThinUpdateRgn(ctl, unmoved.rgnUnited);
        nType = WaitingRgn(ctl, rgnBefore, waiting, &fAllWaiting);
        fWhole = nType == ERROR || CoversClient(ctl, waiting);
    }
    if (!fWhole) fWhole = !PvlTabs_DropTouching(ctl, &unmoved, waiting, nType);
    if (!fWhole) {
        HRGN current = fInvalidateCurrent ? PvlTabs_TabUpdateRgn(ctl, ctl->iCurrentTab, TRUE) : nullptr;
        fWhole = !InvalidateAllBut(ctl, unmoved.rgnUnited, current);
        if (current) DeleteObject(current);
    }
    // Everything waits already, and so does the erasing when the control itself asked for it since
    // it last painted: invalidating again would be one more call to the window manager for nothing.
    if (fWhole && !(fAllWaiting && ctl->fWholeErased)) InvalidateWhole(ctl);
    PvlTabs_FreeUnmoved(&unmoved);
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
        PvlTabs_ForgetShapes(ctl);
        // The whole control covers what the caller would add.
        ctl->iFirstRowTab = 0;
        InvalidateWhole(ctl);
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
        // A layout that repaints everything mostly follows a change that moves tabs: the outlines
        // kept for the next switch would only wait to be found stale.
        PvlTabs_ForgetShapes(ctl);
        if (rgnBefore) InvalidateRgn(ctl->hwnd, rgnBefore, FALSE);
        InvalidateWhole(ctl);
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
    // Fails quietly where the common controls are missing: no tooltips then. A popup: a tooltip
    // created as an overlapped window is managed by an X window manager, which focuses it when
    // it is shown, taking the keyboard from the program.
    ctl->hwndToolTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, ctl->hwnd, nullptr,
                                       PvlTabs_hInstRes, nullptr);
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
