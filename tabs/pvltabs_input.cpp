// Selection, switching and input: the set-current-tab protocol with its two notifications and
// the veto, hit testing, the mouse, the keyboard (arrows, paging, Home and End, Ctrl-scrolling,
// mnemonics) and the focus, which is either shown on the current tab or handed on to the page.
#include "tabs/pvltabs_internal.h"
#include <stdlib.h>

// True while the notification left the control alive; the parent may destroy it while it
// handles PVLTABSN_SWITCHING or PVLTABSN_SWITCHED.
static BOOL StillAlive(HWND hwnd, PVLTABS_INSTANCE *ctl) {
    return IsWindow(hwnd) && PvlTabs_GetInstance(hwnd) == ctl;
}

// Bounded by the records there are: with the redraw flag off the filler count is that of an
// older layout.
static int Positions(const PVLTABS_INSTANCE *ctl) {
    const int n = ctl->nTabs + ctl->nFillerTabs;
    return n < PVLTABS_MAXPOSITIONS ? n : PVLTABS_MAXPOSITIONS;
}

static BOOL CtrlHeld() {
    return GetKeyState(VK_CONTROL) < 0;
}

static BOOL HasParent(HWND hwnd) {
    return GetParent(hwnd) != NULL;
}

extern "C" {

LRESULT PvlTabs_OnSetCurrentTab(PVLTABS_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // An index that does not fit an int names no tab, whatever its low half says.
    const INT_PTR index = (INT_PTR)wParam;
    if (index < 0 || index >= ctl->nTabs || !ctl->Tabs[index].fEnabled) return -1;
    const int iTab = (int)index;
    if (iTab == ctl->iCurrentTab) return iTab;

    const HWND hwnd = ctl->hwnd;
    const BOOL fNotify = HasParent(hwnd);
    ctl->iNextTab = iTab;
    if (fNotify) {
        PvlTabs_Notify(ctl, PVLTABSN_SWITCHING);
        if (!StillAlive(hwnd, ctl)) return -1;
        if (ctl->iNextTab < 0) return -1;
        // The parent may have deleted tabs while it handled the notification.
        if (iTab >= ctl->nTabs) {
            ctl->iNextTab = -1;
            return -1;
        }
    }

    // The old current tab, the new layout and the new current tab are repainted: one update.
    HRGN rgnOld = ctl->iCurrentTab < ctl->nTabs ? PvlTabs_TabUpdateRgn(ctl, ctl->iCurrentTab, TRUE) : NULL;
    PvlTabs_RecalcLayoutAround(ctl, iTab, TRUE, TRUE, rgnOld, TRUE);
    if (rgnOld) DeleteObject(rgnOld);

    if (fNotify) {
        PvlTabs_Notify(ctl, PVLTABSN_SWITCHED);
        if (!StillAlive(hwnd, ctl)) return iTab;
    }
    return ctl->nTabs ? ctl->iCurrentTab : -1;
}

LRESULT PvlTabs_OnGetNextTab(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return ctl->iNextTab;
}

LRESULT PvlTabs_OnCancelMode(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    ctl->iNextTab = -1;
    return 0;
}

void PvlTabs_SelectTab(PVLTABS_INSTANCE *ctl, int iTab) {
    // Filler positions lie past the real tabs and are laid out disabled.
    if (iTab < 0 || iTab >= ctl->nTabs || !ctl->Tabs[iTab].fEnabled) {
        MessageBeep(0);
        return;
    }
    SendMessageA(ctl->hwnd, PVLTABSM_SETCURRENTTAB, (WPARAM)iTab, 0);
}

int PvlTabs_HitTest(PVLTABS_INSTANCE *ctl, int x, int y, int *piTab) {
    if (piTab) *piTab = -1;
    const PVLTABS_CREATETABRGN createRgn = PVLTABS_OPS(ctl)->lpfnCreateTabRgn;
    if (!createRgn) return 0;
    for (int i = 0; i < Positions(ctl); i++) {
        const PVLTABS_TAB *tab = &ctl->Tabs[i];
        if (tab->cx == 0 || tab->cy == 0) continue;
        HRGN hrgn = createRgn(ctl, i, FALSE);
        if (!hrgn) continue;
        HRGN hrgnRect = CreateRectRgn(tab->x, tab->y, tab->x + tab->cx, tab->y + tab->cy);
        BOOL fHit = FALSE;
        if (hrgnRect && CombineRgn(hrgn, hrgn, hrgnRect, RGN_AND) != ERROR) fHit = PtInRegion(hrgn, x, y);
        if (hrgnRect) DeleteObject(hrgnRect);
        DeleteObject(hrgn);
        if (fHit) {
            if (piTab) *piTab = i;
            return tab->fEnabled ? 1 : -1;
        }
    }
    return 0;
}

LRESULT PvlTabs_OnNcHitTest(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    ScreenToClient(ctl->hwnd, &pt);
    int iTab;
    return PvlTabs_HitTest(ctl, pt.x, pt.y, &iTab) ? HTCLIENT : HTTRANSPARENT;
}

LRESULT PvlTabs_OnMouseActivate(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    const DWORD pos = GetMessagePos();
    POINT pt = {(short)LOWORD(pos), (short)HIWORD(pos)};
    ScreenToClient(ctl->hwnd, &pt);
    int iTab;
    switch (PvlTabs_HitTest(ctl, pt.x, pt.y, &iTab)) {
    case -1:
        return MA_ACTIVATE;
    case 1:
        SetFocus(ctl->hwnd);
        return MA_ACTIVATE;
    default:
        return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
    }
}

LRESULT PvlTabs_OnMouseButton(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = ctl->hwnd;
    WORD code;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        int iTab;
        if (PvlTabs_HitTest(ctl, (short)LOWORD(lParam), (short)HIWORD(lParam), &iTab)) {
            PvlTabs_SelectTab(ctl, iTab);
            return 0;
        }
        code = msg == WM_LBUTTONDOWN ? PVLTABSN_LBUTTONDOWN : PVLTABSN_LBUTTONDBLCLK;
        break;
    }
    case WM_MBUTTONDOWN: code = PVLTABSN_MBUTTONDOWN; break;
    case WM_MBUTTONDBLCLK: code = PVLTABSN_MBUTTONDBLCLK; break;
    case WM_RBUTTONDOWN: code = PVLTABSN_RBUTTONDOWN; break;
    default: code = PVLTABSN_RBUTTONDBLCLK; break;
    }
    const LRESULT lResult = DefWindowProcA(hwnd, msg, wParam, lParam);
    if (StillAlive(hwnd, ctl)) PvlTabs_Notify(ctl, code);
    return lResult;
}

LRESULT PvlTabs_OnMouseMove(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = ctl->hwnd;
    PvlTabs_Notify(ctl, PVLTABSN_MOUSEMOVE);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The position of the row before or after the front row whose centre lies nearest to the
// current tab's; the first of equal distances wins.
static int NearestInRow(PVLTABS_INSTANCE *ctl, int iStart) {
    const BOOL fHorizontal = (GetWindowLongA(ctl->hwnd, GWL_STYLE) & (PVLTABSF_HORIZONTAL << 8)) != 0;
    const PVLTABS_TAB *cur = &ctl->Tabs[ctl->iCurrentTab];
    const int ref = fHorizontal ? cur->x + cur->cxNatural / 2 : cur->y + cur->cyNatural / 2;
    const int nPos = Positions(ctl);
    int iBest = -1, best = 0;
    for (int n = 0, i = iStart; n < nPos; n++, i = (i + 1) % nPos) {
        const PVLTABS_TAB *tab = &ctl->Tabs[i];
        const int centre = fHorizontal ? tab->x + tab->cxNatural / 2 : tab->y + tab->cyNatural / 2;
        const int dist = abs(centre - ref);
        if (iBest < 0 || dist < best) {
            iBest = i;
            best = dist;
        }
        if (ctl->fLastInRow[i]) break;
    }
    return iBest;
}

// Handles one key; the control may be gone afterwards.
static void HandleKey(PVLTABS_INSTANCE *ctl, UINT vk) {
    const int nPos = Positions(ctl);
    const int iFirst = ctl->iFirstRowTab;
    const int nFront = ctl->nTabsInRow[0];
    const int iLast = iFirst + nFront - 1;
    const int iCur = ctl->iCurrentTab;
    switch (vk) {
    case VK_UP:
    case VK_PRIOR:
        if (ctl->nRows > 1 && nPos > 0) PvlTabs_SelectTab(ctl, NearestInRow(ctl, (iFirst + nFront) % nPos));
        break;
    case VK_DOWN:
    case VK_NEXT:
        if (ctl->nRows > 1 && nPos > 0) {
            const int p = iFirst ? iFirst : nPos;
            PvlTabs_SelectTab(ctl, NearestInRow(ctl, ((p - ctl->nTabsInRow[ctl->nRows - 1]) % nPos + nPos) % nPos));
        }
        break;
    case VK_HOME:
        PvlTabs_SelectTab(ctl, iFirst);
        break;
    case VK_END:
        if (nFront > 0) PvlTabs_SelectTab(ctl, iLast);
        break;
    case VK_LEFT:
    case VK_SUBTRACT:
        if (CtrlHeld() && SendMessageA(ctl->hwnd, PVLTABSM_SCROLLTABS, TRUE, 0) != -1) break;
        if (nFront > 0) PvlTabs_SelectTab(ctl, iCur <= iFirst || iCur > iLast ? iLast : iCur - 1);
        break;
    case VK_RIGHT:
    case VK_ADD:
        if (CtrlHeld() && SendMessageA(ctl->hwnd, PVLTABSM_SCROLLTABS, FALSE, 0) != -1) break;
        if (nFront > 0) PvlTabs_SelectTab(ctl, iCur >= iLast || iCur < iFirst ? iFirst : iCur + 1);
        break;
    }
}

LRESULT PvlTabs_OnKeyDown(PVLTABS_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // The key as pressed, before the style maps it: its character follows in WM_CHAR.
    ctl->chKeypad = wParam == VK_ADD ? '+' : wParam == VK_SUBTRACT ? '-' : 0;
    if (ctl->nTabs == 0) return 0;
    const HWND hwnd = ctl->hwnd;
    const PVLTABS_MAPKEY mapKey = PVLTABS_OPS(ctl)->lpfnMapKey;
    HandleKey(ctl, mapKey ? mapKey(ctl, (UINT)wParam) : (UINT)wParam);
    UpdateWindow(hwnd);
    return 0;
}

LRESULT PvlTabs_OnChar(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The '+' or '-' of the keypad key that has just switched the tab is taken without a beep;
    // the same character typed any other way is no mnemonic like any other.
    const BOOL fKeypadChar = msg == WM_CHAR && ctl->chKeypad && (UINT)wParam == ctl->chKeypad;
    if (msg == WM_CHAR) ctl->chKeypad = 0;
    const int iTab = PvlTabs_FindMnemonicTab(ctl, (UINT)wParam);
    if (iTab >= 0) {
        PvlTabs_SelectTab(ctl, iTab);
        return 0;
    }
    // An Alt+letter that no label claims belongs to the window's menu, which the default
    // procedure opens; without a menu it beeps there, so the control does not beep as well.
    if (msg == WM_SYSCHAR) return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
    if (!fKeypadChar) MessageBeep(0);
    return 0;
}

LRESULT PvlTabs_OnGetDlgCode(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    LRESULT code = DLGC_WANTARROWS;
    const MSG *pmsg = (const MSG *)lParam;
    if (!pmsg) return code;
    const UINT ch = (UINT)pmsg->wParam;
    if (pmsg->message == WM_CHAR && (ch == '+' || ch == '-' || PvlTabs_FindMnemonicTab(ctl, ch) >= 0))
        code |= DLGC_WANTMESSAGE;
    else if (pmsg->message == WM_SYSCHAR && PvlTabs_FindMnemonicTab(ctl, ch) >= 0)
        code |= DLGC_WANTMESSAGE;
    return code;
}

LRESULT PvlTabs_OnSetFocus(PVLTABS_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const HWND hwnd = ctl->hwnd;
    if (IsWindowVisible(hwnd) && !ctl->fNoTabs) {
        if (ctl->nTabs) PvlTabs_InvalidateTab(ctl, ctl->iCurrentTab, FALSE);
        PvlTabs_Notify(ctl, PVLTABSN_SETFOCUS);
        return 0;
    }
    const HWND hwndPage = ctl->hwndSubDlg;
    if (!hwndPage || !IsWindow(hwndPage)) return 0;

    const HWND hwndLost = (HWND)wParam;
    if (hwndLost && (hwndLost == hwndPage || IsChild(hwndPage, hwndLost))) {
        // Backwards out of the page: the control shows nothing, so the focus goes on to the
        // tab stop before it.
        if (PvlTabs_fFocusGuard) return 0;
        const HWND hwndParent = GetParent(hwnd);
        const HWND hwndPrev = hwndParent ? GetNextDlgTabItem(hwndParent, hwnd, TRUE) : NULL;
        if (hwndPrev && hwndPrev != hwnd) {
            PvlTabs_fFocusGuard = TRUE;
            SetFocus(hwndPrev);
            PvlTabs_fFocusGuard = FALSE;
        }
        return 0;
    }
    HWND hwndTarget = hwndPage;
    if (PvlTabs_fNewShell) {
        const HWND hwndFirst = PvlTabs_FirstTabStop(hwndPage);
        if (hwndFirst) hwndTarget = hwndFirst;
    }
    if (hwndTarget != hwndLost) SetFocus(hwndTarget);
    return 0;
}

LRESULT PvlTabs_OnKillFocus(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    if (ctl->nTabs) PvlTabs_InvalidateTab(ctl, ctl->iCurrentTab, FALSE);
    PvlTabs_Notify(ctl, PVLTABSN_KILLFOCUS);
    return 0;
}

}  // extern "C"
