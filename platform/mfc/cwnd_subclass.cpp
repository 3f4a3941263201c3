// CWnd: subclassing existing windows.
#include "afxwin.h"

// Attaches the object to an existing window and installs AfxWndProc, keeping the old procedure in
// m_pfnSuper. UnsubclassWindow puts that procedure back only while AfxWndProc is still installed,
// then detaches.
BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd))
        return FALSE;
    WNDPROC oldProc = (WNDPROC)::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
    // AfxWndProc is never stored as the old procedure, since DefWindowProc would then call back
    // into AfxWndProc.
    if (oldProc != AfxWndProc)
        m_pfnSuper = oldProc;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), nID);
    return hWndControl != NULL && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow() {
    if (m_hWnd == NULL)
        return NULL;
    if (m_pfnSuper != NULL &&
        (WNDPROC)::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC) == AfxWndProc)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = NULL;
    return Detach();
}

BOOL CWnd::SubclassCtl3d(int nControlType) {
    (void)nControlType;
    return m_hWnd != NULL;
}
