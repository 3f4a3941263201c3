// The page API: page callbacks create, keep or destroy the page of a tab; the application drives
// them from the switching notifications. Also the registration of windows that hold tab
// controls, and the small queries the keyboard navigation shares.
#include "tabs/pvltabs_internal.h"

#define TITLE_MAX 256   // window titles are read with at most 255 characters

// The instance of a live tab control. A window of another class may be handed in (a dialog's
// window long 0 is its message result), so the control's property decides first.
static PVLTABS_INSTANCE *TabInstance(HWND hwndTab) {
    if (!PvlTabs_IsTabControl(hwndTab)) return NULL;
    return PvlTabs_GetInstance(hwndTab);
}

// The instance for the functions that take a parent and a control.
static PVLTABS_INSTANCE *CheckedInstance(HWND hwndParent, HWND hwndTab) {
    if (!IsWindow(hwndParent)) return NULL;
    return TabInstance(hwndTab);
}

static BOOL HasCurrentTab(const PVLTABS_INSTANCE *ctl) {
    return ctl->iCurrentTab >= 0 && ctl->iCurrentTab < ctl->nTabs;
}

static PVLTABS_PAGECALLBACK Callback(const PVLTABS_TAB *tab) {
    return (PVLTABS_PAGECALLBACK)tab->lpfnCallback;
}

// The active page if it is still a window. An owner may destroy a page behind the control's
// back; the control then forgets it.
static HWND LivePage(PVLTABS_INSTANCE *ctl) {
    if (ctl->hwndSubDlg && !IsWindow(ctl->hwndSubDlg)) {
        ctl->hwndSubDlg = NULL;
        ctl->lpTabData = NULL;
    }
    return ctl->hwndSubDlg;
}

static BOOL IsInside(HWND hwndOuter, HWND hwnd) {
    return hwndOuter && hwnd && (hwnd == hwndOuter || IsChild(hwndOuter, hwnd));
}

static BOOL PageLetsGo(HWND hwndPage) {
    return SendMessageA(hwndPage, WM_QUERYENDSESSION, 0, 0) != 0;
}

extern "C" {

BOOL WINAPI PvlTabs_IsTabControl(HWND hwnd) {
    return hwnd && IsWindow(hwnd) && GetPropA(hwnd, PVLTABS_PROP_TABCONTROL) != NULL;
}

BOOL WINAPI PvlTabs_HasActivePage(HWND hwnd) {
    PVLTABS_INSTANCE *ctl = TabInstance(hwnd);
    return ctl && LivePage(ctl) != NULL;
}

BOOL WINAPI PvlTabs_ActivatePage(HWND hwndParent, HWND hwndTab, HWND hwndFrame, BOOL fInit) {
    PVLTABS_INSTANCE *ctl = CheckedInstance(hwndParent, hwndTab);
    if (!ctl || !HasCurrentTab(ctl)) return FALSE;
    if (hwndFrame) ctl->hwndFrame = hwndFrame;

    const int iTab = ctl->iCurrentTab;
    const PVLTABS_PAGECALLBACK callback = Callback(&ctl->Tabs[iTab]);
    if (!callback) return TRUE;
    if (!fInit) UpdateWindow(hwndTab);

    HWND hwndPage = ctl->Tabs[iTab].hwndPage;
    if (hwndPage && IsWindow(hwndPage)) {
        EnableWindow(hwndPage, TRUE);
        ShowWindow(hwndPage, SW_SHOWNA);
        callback(TRUE, hwndParent, hwndPage, hwndTab);
        PvlTabs_SetPageActive(hwndPage, hwndTab, NULL);
        return TRUE;
    }

    ctl->Tabs[iTab].hwndPage = NULL;   // a kept page that its owner destroyed is made anew
    hwndPage = callback(TRUE, hwndParent, NULL, hwndTab);
    if (!hwndPage) return FALSE;
    ctl = TabInstance(hwndTab);
    if (ctl && iTab < ctl->nTabs) ctl->Tabs[iTab].hwndPage = hwndPage;
    return TRUE;
}

BOOL WINAPI PvlTabs_DeactivatePage(HWND hwndParent, HWND hwndTab) {
    PVLTABS_INSTANCE *ctl = CheckedInstance(hwndParent, hwndTab);
    if (!ctl) return FALSE;
    if (!HasCurrentTab(ctl) || !LivePage(ctl)) return TRUE;

    const HWND hwndPage = ctl->hwndSubDlg;
    if (!PageLetsGo(hwndPage)) return FALSE;
    // The page may have done anything while it answered.
    if (!(ctl = TabInstance(hwndTab)) || !HasCurrentTab(ctl)) return TRUE;

    const int iTab = ctl->iCurrentTab;
    const PVLTABS_PAGECALLBACK callback = Callback(&ctl->Tabs[iTab]);
    if (!callback) return TRUE;

    const HWND hwndFocus = GetFocus();
    if (IsInside(ctl->Tabs[iTab].hwndPage, hwndFocus) || IsInside(hwndPage, hwndFocus)) SetFocus(hwndTab);

    const HWND hwndKept = callback(FALSE, hwndParent, hwndPage, hwndTab);
    if (hwndKept && IsWindow(hwndPage)) {
        ShowWindow(hwndPage, SW_HIDE);
        EnableWindow(hwndPage, FALSE);
    }
    if (!(ctl = TabInstance(hwndTab))) return TRUE;
    if (!hwndKept && iTab < ctl->nTabs) ctl->Tabs[iTab].hwndPage = NULL;
    ctl->hwndSubDlg = NULL;
    ctl->lpTabData = NULL;
    return TRUE;
}

BOOL WINAPI PvlTabs_ClosePossible(HWND hwndParent, HWND hwndTab) {
    PVLTABS_INSTANCE *ctl = CheckedInstance(hwndParent, hwndTab);
    if (!ctl) return FALSE;
    if (!HasCurrentTab(ctl) || !LivePage(ctl)) return TRUE;
    return PageLetsGo(ctl->hwndSubDlg);
}

BOOL WINAPI PvlTabs_Destroy(HWND hwndParent, HWND hwndTab) {
    PVLTABS_INSTANCE *ctl = CheckedInstance(hwndParent, hwndTab);
    if (!ctl) return FALSE;
    for (int i = 0; i < ctl->nTabs; i++) {
        const PVLTABS_PAGECALLBACK callback = Callback(&ctl->Tabs[i]);
        const HWND hwndPage = ctl->Tabs[i].hwndPage;
        if (!callback || !hwndPage) continue;
        ctl->Tabs[i].hwndPage = NULL;
        if (IsWindow(hwndPage)) callback(FALSE, NULL, hwndPage, hwndTab);
        if (!(ctl = TabInstance(hwndTab))) return TRUE;
    }
    ctl->hwndSubDlg = NULL;
    ctl->lpTabData = NULL;
    return TRUE;
}

void WINAPI PvlTabs_SetPageActive(HWND hwndPage, HWND hwndTab, LPVOID lpData) {
    PVLTABS_INSTANCE *ctl = TabInstance(hwndTab);
    if (!ctl || !IsWindow(hwndPage) || ctl->hwndSubDlg == hwndPage) return;
    ctl->hwndSubDlg = hwndPage;
    ctl->lpTabData = lpData;

    LONG style = GetWindowLongA(hwndPage, GWL_STYLE) & ~(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_GROUP);
    if (ctl->nVersion < PVLTABS_2_1) style &= ~WS_TABSTOP;
    SetWindowLongA(hwndPage, GWL_STYLE, style);
    if (PvlTabs_fNewShell)
        SetWindowLongA(hwndPage, GWL_EXSTYLE, GetWindowLongA(hwndPage, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    SetWindowPos(hwndPage, NULL, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    const HWND hwndParent = GetParent(hwndTab);
    RECT rc;
    BOOL fPlace = FALSE;
    if (ctl->fClientArea && !ctl->hwndFrame && PVLTABS_OPS(ctl)->lpfnGetClientRect) {
        PVLTABS_OPS(ctl)->lpfnGetClientRect(ctl, &rc);
        MapWindowPoints(hwndTab, hwndParent, (POINT *)&rc, 2);
        fPlace = TRUE;
    } else if (ctl->hwndFrame && IsWindow(ctl->hwndFrame)) {
        GetClientRect(ctl->hwndFrame, &rc);
        MapWindowPoints(ctl->hwndFrame, hwndParent, (POINT *)&rc, 2);
        fPlace = TRUE;
    }
    if (fPlace)
        SetWindowPos(hwndPage, NULL, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    // The page lies directly behind the control, so that the keyboard navigation finds the
    // control from its page and clicks beside the tabs reach the page.
    SetWindowPos(hwndPage, hwndTab, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    if (ctl->nVersion < PVLTABS_2_1) PvlTabs_CopyWindowTitle(hwndPage, hwndParent);
    if (!(GetWindowLongA(hwndPage, GWL_STYLE) & WS_VISIBLE)) ShowWindow(hwndPage, SW_SHOWNA);
}

BOOL WINAPI PvlTabs_SetPageInactive(HWND hwndTab) {
    PVLTABS_INSTANCE *ctl = TabInstance(hwndTab);
    if (!ctl) return FALSE;
    ctl->hwndSubDlg = NULL;
    ctl->lpTabData = NULL;
    return TRUE;
}

void WINAPI PvlTabs_CopyWindowTitle(HWND hwndFrom, HWND hwndTo) {
    char szTitle[TITLE_MAX];
    if (!hwndFrom || !hwndTo || GetWindowTextA(hwndFrom, szTitle, TITLE_MAX) <= 0) return;
    SetWindowTextA(hwndTo, szTitle);
}

void WINAPI PvlTabs_RegisterDialog(HWND hwnd) {
    if (!IsWindow(hwnd)) return;
    if (PvlTabs_fNewShell)
        SetWindowLongA(hwnd, GWL_EXSTYLE, GetWindowLongA(hwnd, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    SetPropA(hwnd, PVLTABS_PROP_DIALOG, (HANDLE)1);
}

BOOL WINAPI PvlTabs_UnregisterDialog(HWND hwnd) {
    if (!hwnd) return FALSE;
    RemovePropA(hwnd, PVLTABS_PROP_FOCUS);
    RemovePropA(hwnd, PVLTABS_PROP_IDLE);
    return RemovePropA(hwnd, PVLTABS_PROP_DIALOG) != NULL;
}

BOOL WINAPI PvlTabs_IsRegisteredDialog(HWND hwnd) {
    return hwnd && GetPropA(hwnd, PVLTABS_PROP_DIALOG) != NULL;
}

HWND WINAPI PvlTabs_GetTabControlOfPage(HWND hwnd) {
    if (!hwnd || !(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) return NULL;
    for (HWND hwndPrev = GetWindow(hwnd, GW_HWNDPREV); hwndPrev; hwndPrev = GetWindow(hwndPrev, GW_HWNDPREV)) {
        const LONG style = GetWindowLongA(hwndPrev, GWL_STYLE);
        const BOOL fVisible = (style & WS_VISIBLE) != 0;
        const BOOL fEnabled = !(style & WS_DISABLED);
        if (!fVisible && !fEnabled) continue;   // a kept page of another tab
        if (!fVisible || !fEnabled) return NULL;
        return PvlTabs_HasActivePage(hwndPrev) ? hwndPrev : NULL;
    }
    return NULL;
}

}  // extern "C"
