// CCmdUI: menu items, the update route and the idle update of the windows.
#include "afxwin.h"

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(NULL), m_nIndexMax(0), m_pOther(NULL), m_bEnableChanged(FALSE),
      m_bContinueRouting(FALSE) {}

// The base class updates menu items; the bars' items override these three.
void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu != NULL)
        ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu != NULL)
        ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetText(LPCTSTR lpszText) {
    if (m_pMenu == NULL || lpszText == NULL)
        return;
    // The new text keeps the item's command and its enabled and checked state.
    const UINT nState = ::GetMenuState(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION) &
                        (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    ::ModifyMenu(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    m_bEnableChanged = FALSE;
    if (pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, NULL))
        return TRUE;
    if (!bDisableIfNoHndler || m_bEnableChanged)
        return FALSE;
    // No update handler decided: the item is usable exactly when someone handles its command.
    AFX_CMDHANDLERINFO info = {NULL, NULL};
    Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, NULL, &info));
    return TRUE;
}

// The windows are listed first: an update handler may create or destroy windows.
static void CollectFrameworkWindows(HWND hWnd, std::vector<HWND>& list) {
    for (HWND hWndChild = ::GetWindow(hWnd, GW_CHILD); hWndChild != NULL;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        if (CWnd::FromHandlePermanent(hWndChild) != NULL)
            list.push_back(hWndChild);
        CollectFrameworkWindows(hWndChild, list);
    }
}

void AFXAPI AfxIdleUpdateCmdUI(CWnd* pMainWnd) {
    // A hidden main window shows nothing to update.
    if (pMainWnd == NULL || pMainWnd->m_hWnd == NULL || !pMainWnd->IsWindowVisible())
        return;
    std::vector<HWND> windows(1, pMainWnd->m_hWnd);
    CollectFrameworkWindows(pMainWnd->m_hWnd, windows);
    for (HWND hWnd : windows) {
        if (CWnd::FromHandlePermanent(hWnd) != NULL)
            ::SendMessage(hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
    }
}
