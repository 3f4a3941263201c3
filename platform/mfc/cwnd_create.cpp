// CWnd: window creation through the thread's creation hook.
#include "afxwin.h"
#include "afxstate.h"

// Windows the system creates on its own while a program's window is being made (the input
// method's default window) are not the window the object waits for.
static BOOL IsSystemHelperWindow(HWND hWnd) {
    TCHAR szClass[8];
    return ::GetClassName(hWnd, szClass, sizeof(szClass) / sizeof(TCHAR)) > 0 &&
           lstrcmpi(szClass, "IME") == 0;
}

// The first window created after AfxHookWindowCreate becomes the waiting object's: it is
// attached and subclassed before it receives its first message.
static LRESULT CALLBACK AfxCbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam) {
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (nCode == HCBT_CREATEWND && pState->m_pWndInit != NULL) {
        HWND hWnd = (HWND)wParam;
        if (!IsSystemHelperWindow(hWnd)) {
            CWnd* pWnd = pState->m_pWndInit;
            pState->m_pWndInit = NULL;
            pWnd->SubclassWindow(hWnd);
        }
    }
    return ::CallNextHookEx(pState->m_hHookCbt, nCode, wParam, lParam);
}

// The hook stays installed for the thread once set: windows created inside another
// window's creation (children made in WM_CREATE) use it while the outer creation runs.
void AFXAPI AfxHookWindowCreate(CWnd* pWnd) {
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->m_hHookCbt == NULL)
        pState->m_hHookCbt = ::SetWindowsHookEx(WH_CBT, AfxCbtFilterHook, NULL, ::GetCurrentThreadId());
    pState->m_pWndInit = pWnd;
}

BOOL AFXAPI AfxUnhookWindowCreate() {
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->m_pWndInit != NULL) {
        pState->m_pWndInit = NULL;
        return FALSE;  // no window was created for the object
    }
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam) {
    if (m_hWnd != NULL)
        return FALSE;  // one window per object
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance,
                                 cs.lpCreateParams);
    // A window that failed in WM_NCCREATE or WM_CREATE has had its WM_NCDESTROY and
    // PostNcDestroy (which may have deleted this object); one that never existed has not.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    return hWnd != NULL;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    (HMENU)(UINT_PTR)nID, (LPVOID)pContext);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == NULL) {
        if (!AfxRegisterFrameworkClasses(cs.hInstance))
            return FALSE;
        cs.lpszClass = _afxWnd;
    }
    return TRUE;
}
