// CWnd: the window procedure, the exception boundary, message-map dispatch, command
// routing with reflection, and the last message of a window.
#include "afxwin.h"
#include "afxstate.h"
#include <exception>

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL)
        return ::DefWindowProc(hWnd, message, wParam, lParam);  // detached while subclassed
    return AfxCallWndProc(pWnd, hWnd, message, wParam, lParam);
}

// The answer of a message whose handler failed by an exception: a window whose creation
// failed is not created.
static LRESULT FailedMessageResult(UINT message) {
    return message == WM_CREATE ? -1 : 0;
}

// No exception may unwind into the system's code that sent the message: everything a
// handler throws ends here. A CUserException means the user has been told already.
LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    MSG oldMsg = pState->m_lastSentMsg;
    pState->m_lastSentMsg.hwnd = hWnd;
    pState->m_lastSentMsg.message = message;
    pState->m_lastSentMsg.wParam = wParam;
    pState->m_lastSentMsg.lParam = lParam;

    LRESULT lResult;
    try {
        lResult = pWnd->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        lResult = FailedMessageResult(message);
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
            e->ReportError(MB_ICONSTOP);
        e->Delete();
    } catch (...) {
        lResult = FailedMessageResult(message);
        CException().ReportError(MB_ICONSTOP);
    }

    // A window whose last message did not get through to OnNcDestroy (a WindowProc that kept
    // it, or a handler that threw) still leaves the map, so its object never holds a dead handle.
    if (message == WM_NCDESTROY) {
        if (CWnd* pStale = pState->m_windowMap.LookupPermanent(hWnd)) {
            pStale->m_pfnSuper = NULL;
            pStale->Detach();
        }
    }
    pState->m_lastSentMsg = oldMsg;
    return lResult;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    // A handler may delete this object; it then reports the message handled, and nothing
    // of the object is touched afterwards.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper != NULL)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

const AFX_MSGMAP_ENTRY* CWnd::FindMessageEntry(UINT nMsg, UINT nCode, UINT nID) const {
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
        if (const AFX_MSGMAP_ENTRY* lpEntry = AfxFindMessageEntry(pMap->lpEntries, nMsg, nCode, nID))
            return lpEntry;
    }
    return NULL;
}

// A window that carries a help context (SetWindowContextHelpId), or lies in one: F1 there asks
// for that topic, which the window answers itself (a message box with a help context does,
// CWinApp::DoMessageBox), so it is not the Help command's business.
static BOOL IsInHelpContext(const HELPINFO* pHelpInfo) {
    if (pHelpInfo == NULL || pHelpInfo->iContextType != HELPINFO_WINDOW)
        return FALSE;
    for (HWND hWnd = (HWND)pHelpInfo->hItemHandle; hWnd != NULL;
         hWnd = (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(hWnd) : NULL) {
        if (::GetWindowContextHelpId(hWnd) != 0)
            return TRUE;
    }
    return FALSE;
}

// F1 makes the system send WM_HELP to the focused window, which passes it on to its parent
// until a window that is no child takes it (a message box passes it to its owner). There it
// becomes the framework's Help command (ID_HELP) to the main window, unless Shift, Ctrl or Alt
// is held (the system's own help modes) or the request came from a window with a topic of its
// own, whose help would be covered by the contents.
static BOOL SendHelpCommand(HWND hWnd, const HELPINFO* pHelpInfo) {
    if (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD)
        return FALSE;
    if (::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_MENU) < 0)
        return FALSE;
    if (IsInHelpContext(pHelpInfo))
        return TRUE;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd == NULL || pMainWnd->m_hWnd == NULL)
        return FALSE;
    pMainWnd->SendMessage(WM_COMMAND, ID_HELP);
    return TRUE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT lResult = 0;
        if (!OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }
    if (message == WM_NCDESTROY) {
        OnNcDestroy();
        *pResult = 0;
        return TRUE;
    }

    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        // All seven colour messages share the map's one WM_CTLCOLOR row.
        if (const AFX_MSGMAP_ENTRY* lpColor = FindMessageEntry(WM_CTLCOLOR, 0, 0)) {
            CDC dc;
            dc.Attach((HDC)wParam);
            HBRUSH hbr = (this->*AfxFromPmsg<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(lpColor->pfn))(
                &dc, FromHandle((HWND)lParam), message - WM_CTLCOLORMSGBOX);
            dc.Detach();   // the system's DC: never deleted here
            *pResult = (LRESULT)hbr;
            return TRUE;
        }
    }

    const AFX_MSGMAP_ENTRY* lpEntry = FindMessageEntry(message, 0, 0);
    if (lpEntry == NULL) {
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            if (HBRUSH hbr = OnDialogCtlColor(message, (HDC)wParam, (HWND)lParam)) {
                *pResult = (LRESULT)hbr;
                return TRUE;
            }
        }
        if (message == WM_HELP && SendHelpCommand(m_hWnd, (const HELPINFO*)lParam)) {
            *pResult = TRUE;
            return TRUE;
        }
        return FALSE;
    }

    // The result is stored through pResult (the caller's), never in the object.
    AFX_PMSG pfn = lpEntry->pfn;
    switch (lpEntry->nSig) {
    case AfxSig_vv:
        (this->*AfxFromPmsg<void (CWnd::*)()>(pfn))();
        *pResult = 0;
        break;
    case AfxSig_is:
        *pResult = (this->*AfxFromPmsg<int (CWnd::*)(LPCREATESTRUCT)>(pfn))((LPCREATESTRUCT)lParam);
        break;
    case AfxSig_vwii:
        (this->*AfxFromPmsg<void (CWnd::*)(UINT, int, int)>(pfn))(
            (UINT)wParam, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam));
        *pResult = 0;
        break;
    case AfxSig_vW:
        (this->*AfxFromPmsg<void (CWnd::*)(CWnd*)>(pfn))(FromHandle((HWND)wParam));
        *pResult = 0;
        break;
    case AfxSig_lwwM:
        *pResult = (this->*AfxFromPmsg<LRESULT (CWnd::*)(UINT, UINT, CMenu*)>(pfn))(
            LOWORD(wParam), HIWORD(wParam), CMenu::FromHandle((HMENU)lParam));
        break;
    case AfxSig_lwl:
        *pResult = (this->*AfxFromPmsg<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    case AfxSig_vwWb:
        (this->*AfxFromPmsg<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(
            LOWORD(wParam), FromHandle((HWND)lParam), (BOOL)HIWORD(wParam));
        *pResult = 0;
        break;
    case AfxSig_vMMI:
        (this->*AfxFromPmsg<void (CWnd::*)(MINMAXINFO*)>(pfn))((MINMAXINFO*)lParam);
        *pResult = 0;
        break;
    case AfxSig_hv:
        *pResult = (LRESULT)(this->*AfxFromPmsg<HCURSOR (CWnd::*)()>(pfn))();
        break;
    case AfxSig_vMwb:
        (this->*AfxFromPmsg<void (CWnd::*)(CMenu*, UINT, BOOL)>(pfn))(
            CMenu::FromHandle((HMENU)wParam), LOWORD(lParam), (BOOL)HIWORD(lParam));
        *pResult = 0;
        break;
    case AfxSig_vwwh:
        (this->*AfxFromPmsg<void (CWnd::*)(UINT, UINT, HMENU)>(pfn))(LOWORD(wParam), HIWORD(wParam),
                                                                     (HMENU)lParam);
        *pResult = 0;
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

// A control's notification goes first to the control itself (reflection), then to this
// window's command handlers. Menus and accelerators (no control window) are commands.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = (HWND)lParam;
    int nCode = HIWORD(wParam);
    if (hWndCtrl == NULL) {
        nCode = CN_COMMAND;
    } else {
        if (AfxGetThreadState()->m_hLockoutNotifyWindow == m_hWnd)
            return TRUE;  // swallowed while this window's data exchange runs
        if (ReflectToChild(hWndCtrl, WM_COMMAND, wParam, lParam, NULL))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* pNMHDR = (const NMHDR*)lParam;
    if (pNMHDR == NULL || pNMHDR->hwndFrom == NULL)
        return FALSE;
    if (AfxGetThreadState()->m_hLockoutNotifyWindow == m_hWnd)
        return TRUE;
    if (ReflectToChild(pNMHDR->hwndFrom, WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;
    // Then this window's ON_NOTIFY row for the control's id and the code.
    const AFX_MSGMAP_ENTRY* lpEntry = FindMessageEntry(WM_NOTIFY, pNMHDR->code, (UINT)pNMHDR->idFrom);
    if (lpEntry == NULL || lpEntry->nSig != AfxSig_vNMHDRpl)
        return FALSE;
    *pResult = 0;
    (this->*AfxFromPmsg<void (CWnd::*)(NMHDR*, LRESULT*)>(lpEntry->pfn))((NMHDR*)lParam, pResult);
    return TRUE;
}

BOOL PASCAL CWnd::ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam,
                                 LRESULT* pResult) {
    CWnd* pChild = FromHandlePermanent(hWndChild);
    return pChild != NULL && pChild->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_COMMAND)
        return FALSE;
    const AFX_MSGMAP_ENTRY* lpEntry = FindMessageEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
    if (lpEntry == NULL || lpEntry->nSig != AfxSig_vv)
        return FALSE;
    if (pResult != NULL)
        *pResult = 0;
    (this->*lpEntry->pfn)();
    return TRUE;
}

// The window's last message: the old procedure sees it first (controls free their data
// there), then the object lets go of the window, then PostNcDestroy may delete the object.
void CWnd::OnNcDestroy() {
    Default();
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL && pThread->m_pMainWnd == this) {
        pThread->m_pMainWnd = NULL;
        ::PostQuitMessage(0);
    }
    UnsubclassWindow();
    PostNcDestroy();
}

HBRUSH CWnd::OnDialogCtlColor(UINT message, HDC hDC, HWND hWndCtl) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || pApp->m_hDlgBkBrush == NULL)
        return NULL;
    if (message != WM_CTLCOLORDLG && message != WM_CTLCOLORSTATIC && message != WM_CTLCOLORBTN)
        return NULL;
    if ((ATOM)::GetClassLongPtr(m_hWnd, GCW_ATOM) != (ATOM)(UINT_PTR)WC_DIALOG)
        return NULL;  // only dialogs take the application's dialog colours
    TCHAR szClass[8];
    if (message == WM_CTLCOLORSTATIC && ::GetClassName(hWndCtl, szClass, 8) > 0 &&
        lstrcmpi(szClass, "Edit") == 0)
        return NULL;  // a read-only edit control keeps its own background
    LOGBRUSH lb;
    ::GetObject(pApp->m_hDlgBkBrush, sizeof(lb), &lb);
    ::SetBkColor(hDC, lb.lbColor);
    ::SetTextColor(hDC, pApp->m_crDlgTextClr);
    return pApp->m_hDlgBkBrush;
}
