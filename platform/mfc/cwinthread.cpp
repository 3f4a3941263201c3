// CWinThread: the message loop with idle processing and the pre-translation walk.
#include "afxwin.h"
#include "afxstate.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() : m_pMainWnd(NULL), m_msgCur(), m_ptCursorLast{-1, -1}, m_nMsgLast(0) {}

BOOL CWinThread::InitInstance() {
    return FALSE;
}

int CWinThread::Run() {
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        while (bIdle && !::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage() {
    if (!::GetMessage(&m_msgCur, NULL, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

// Every permanent window object from the message's window up to the main window may take
// the message (dialog navigation, accelerators) before it is dispatched; a window of another
// top-level tree (a modeless window without an owner) is walked up to its top, and what its
// windows leave then gets a last chance through the main window's pre-translation, so that
// the main window's accelerators work while such a window is active. (An owned window's walk
// reaches the main window through its owner already.)
BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    CWnd* pMainWnd = AfxGetMainWnd();
    const HWND hWndMain = pMainWnd->GetSafeHwnd();
    if (CWnd::WalkPreTranslateTree(hWndMain, pMsg))
        return TRUE;
    if (hWndMain == NULL || pMsg->hwnd == NULL)
        return FALSE;
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        if (hWnd == hWndMain)
            return FALSE;   // the walk has asked the main window
    }
    return pMainWnd->PreTranslateMessage(pMsg);
}

BOOL CWinThread::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        // Menus are updated as they open; the bars (toolbar buttons, status-bar panes) now.
        AfxIdleUpdateCmdUI(m_pMainWnd);
        return TRUE;  // a first pass for the programs' own idle work; clean-up comes next
    }
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    pState->m_windowMap.DeleteTemp();
    pState->m_menuMap.DeleteTemp();
    pState->m_gdiMap.DeleteTemp();
    return FALSE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        // A mouse move that did not move (sent after every repaint) is no activity.
        if (m_nMsgLast == pMsg->message && m_ptCursorLast.x == pMsg->pt.x &&
            m_ptCursorLast.y == pMsg->pt.y)
            return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;  // 0x0118: the caret's timer
}

int CWinThread::ExitInstance() {
    return (int)m_msgCur.wParam;
}

CWinThread* AFXAPI AfxGetThread() {
    return AfxGetApp();
}
