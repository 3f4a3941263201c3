// CWnd: the per-thread handle map (permanent and temporary objects).
#include "afxwin.h"
#include "afxstate.h"

// Handles map to objects per thread, so every lookup uses the calling thread's state. Attach and
// Detach add and remove an object's permanent entry and keep m_hWnd in step with it.
CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
    return AfxGetThreadState()->m_windowMap.FromHandle(hWnd);
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
    return hWnd != NULL ? AfxGetThreadState()->m_windowMap.LookupPermanent(hWnd) : NULL;
}

void PASCAL CWnd::DeleteTempMap() {
    AfxGetThreadState()->m_windowMap.DeleteTemp();
}

BOOL CWnd::Attach(HWND hWndNew) {
    if (hWndNew == NULL || m_hWnd != NULL)
        return FALSE;
    CWndHandleMap& map = AfxGetThreadState()->m_windowMap;
    if (map.LookupPermanent(hWndNew) != NULL)
        return FALSE;  // one permanent object per window
    map.SetPermanent(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

// Returns the handle the object held, or NULL for an object without a window; m_hWnd ends NULL
// either way.
HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd != NULL)
        AfxGetThreadState()->m_windowMap.RemovePermanent(hWnd, this);
    m_hWnd = NULL;
    return hWnd;
}
