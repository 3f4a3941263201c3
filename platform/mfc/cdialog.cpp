// CDialog: creation from a template (modeless and modal), the modal loop, initial data
// exchange, OK and Cancel.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName),
      m_pParentWnd(pParentWnd),
      m_bInModalLoop(FALSE),
      m_bEndModal(FALSE),
      m_nModalResult(-1) {}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(MAKEINTRESOURCE(nIDTemplate), pParentWnd) {}

CDialog::CDialog() : CDialog((LPCTSTR)NULL, NULL) {}

CDialog::~CDialog() {
    // A modeless dialog whose object goes first: the window must not outlive it.
    if (m_hWnd != NULL)
        DestroyWindow();
}

// The dialog manager's callback. Everything reaches the object through its window procedure
// (the dialog's class procedure, DefDlgProc, runs only as the object's default processing);
// nothing is left for this procedure to add.
INT_PTR CALLBACK CDialog::DialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

HWND CDialog::CreateFromTemplate(LPCTSTR lpszTemplateName, HWND hWndParent, BOOL* pbAttached) {
    *pbAttached = FALSE;
    HINSTANCE hInst = AfxGetResourceHandle();
    if (lpszTemplateName == NULL)
        return NULL;
    HRSRC hResource = ::FindResource(hInst, lpszTemplateName, RT_DIALOG);
    HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
    if (hTemplate == NULL)
        return NULL;
    return CreateFromMemory((LPCDLGTEMPLATE)::LockResource(hTemplate), hWndParent, pbAttached);
}

HWND CDialog::CreateFromMemory(LPCDLGTEMPLATE lpTemplate, HWND hWndParent, BOOL* pbAttached) {
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParam(AfxGetResourceHandle(), lpTemplate, hWndParent, DialogProc, 0);
    *pbAttached = AfxUnhookWindowCreate();
    if (!*pbAttached && hWnd != NULL) {
        // Made without reaching this object: not a window the object can run.
        ::DestroyWindow(hWnd);
        hWnd = NULL;
    }
    return hWnd;
}

HWND CDialog::GetSystemDialogOwner() const {
    HWND hWndParent = m_pParentWnd->GetSafeHwnd();
    if (hWndParent == NULL)
        hWndParent = AfxGetMainWnd()->GetSafeHwnd();
    while (hWndParent != NULL && (::GetWindowLong(hWndParent, GWL_STYLE) & WS_CHILD))
        hWndParent = ::GetParent(hWndParent);
    return hWndParent;
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
    return CreateModeless(lpszTemplateName, NULL, pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    return CreateModeless(NULL, lpDialogTemplate, pParentWnd);
}

BOOL CDialog::CreateModeless(LPCTSTR lpszTemplateName, LPCDLGTEMPLATE lpTemplate, CWnd* pParentWnd) {
    if (m_hWnd != NULL)
        return FALSE;
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    m_bInModalLoop = FALSE;
    m_bEndModal = FALSE;
    BOOL bAttached;
    const HWND hWndParent = pParentWnd->GetSafeHwnd();
    if ((lpTemplate != NULL ? CreateFromMemory(lpTemplate, hWndParent, &bAttached)
                            : CreateFromTemplate(lpszTemplateName, hWndParent, &bAttached)) != NULL)
        return TRUE;
    // As for every failed creation: the object hears of its end when no window reached it
    // (a window that was made and destroyed again has told it through WM_NCDESTROY).
    if (!bAttached)
        PostNcDestroy();
    return FALSE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

int CDialog::DoModal() {
    if (m_hWnd != NULL)
        return -1;

    // A modal dialog is owned by a top-level window: the parent's, else the main window.
    HWND hWndOwner = NULL;
    if (m_pParentWnd != NULL && m_pParentWnd->m_hWnd != NULL)
        hWndOwner = m_pParentWnd->GetTopLevelParent()->GetSafeHwnd();
    if (hWndOwner == NULL) {
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd != this)
            hWndOwner = pMainWnd->GetSafeHwnd();
    }
    // A window that is disabled already is under another modal window (a dialog run from a
    // dialog): that one, the owner's last active popup, owns this dialog in turn.
    if (hWndOwner != NULL && !::IsWindowEnabled(hWndOwner)) {
        HWND hWndPopup = ::GetLastActivePopup(hWndOwner);
        if (hWndPopup != NULL && ::IsWindowEnabled(hWndPopup))
            hWndOwner = hWndPopup;
    }
    BOOL bEnableOwner = FALSE;
    if (hWndOwner != NULL && ::IsWindowEnabled(hWndOwner)) {
        ::EnableWindow(hWndOwner, FALSE);
        bEnableOwner = TRUE;
    }

    m_bInModalLoop = TRUE;
    m_bEndModal = FALSE;
    m_nModalResult = -1;
    BOOL bAttached;
    if (CreateFromTemplate(m_lpszTemplateName, hWndOwner, &bAttached) != NULL) {
        if (!m_bEndModal && m_hWnd != NULL)
            ShowWindow(SW_SHOWNORMAL);
        // The same pre-translation as the main loop: keys reach the dialog manager (and with
        // it the thread's message-filter hooks) through PreTranslateMessage.
        CWinThread* pThread = AfxGetThread();
        while (!m_bEndModal && m_hWnd != NULL) {
            MSG msg;
            BOOL bQuit;
            if (pThread != NULL) {
                bQuit = !pThread->PumpMessage();
                msg = pThread->m_msgCur;
            } else if (!(bQuit = !::GetMessage(&msg, NULL, 0, 0)) &&
                       !CWnd::WalkPreTranslateTree(NULL, &msg)) {
                // A program without application object: the same walk, without a main window.
                ::TranslateMessage(&msg);
                ::DispatchMessage(&msg);
            }
            if (bQuit) {
                // The program is ending: the loop that waits for WM_QUIT gets it again.
                ::PostQuitMessage((int)msg.wParam);
                break;
            }
        }
    }
    m_bInModalLoop = FALSE;

    // The owner is enabled and activated before the dialog goes, so that the system does not
    // hand the activation to another program's window meanwhile.
    if (bEnableOwner)
        ::EnableWindow(hWndOwner, TRUE);
    if (hWndOwner != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndOwner);
    if (m_hWnd != NULL) {
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        DestroyWindow();
    }
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
    if (m_bInModalLoop) {
        m_nModalResult = nResult;
        m_bEndModal = TRUE;
        // Wakes the loop when the call did not come from a message it dispatched.
        if (m_hWnd != NULL)
            ::PostMessage(m_hWnd, WM_NULL, 0, 0);
    } else if (m_hWnd != NULL) {
        ::EndDialog(m_hWnd, nResult);   // a modeless dialog is only hidden
    }
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;   // the dialog manager puts the focus on the first control
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;   // the user has been told; the focus is on the control to correct
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (m_hWnd == NULL)
        return FALSE;
    // Keyboard and mouse input inside the dialog goes to the dialog manager: Tab, arrows,
    // mnemonics, Return and Escape. IsDialogMessage first runs the thread's message-filter
    // hooks with MSGF_DIALOGBOX, which is how the tab library's keyboard handling sees it.
    const UINT message = pMsg->message;
    const BOOL bInput = (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
                        (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
    if (!bInput || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)))
        return FALSE;
    if (LeavesKeyToMainWindow(pMsg)) {
        // IsDialogMessage would only show it to the hooks and hand it to the control; the
        // message loop hands it on once the main window's accelerators have let it pass.
        return ::CallMsgFilter(pMsg, MSGF_DIALOGBOX);
    }
    return ::IsDialogMessage(m_hWnd, pMsg);
}

// The dialog manager takes every key of the dialog, also those it only hands to the focused
// control: a modeless top-level dialog that is not the main window leaves such a key to the
// rest of the pre-translation, so that the main window's accelerators work while the dialog
// is active (its owner is the next window of the walk; an unowned dialog's key goes to the
// main window last). Its navigation keys, Return and Escape, and the keys of a control that
// asks for them or takes text stay with the dialog; so does every key of a modal dialog and
// of a child dialog.
BOOL CDialog::LeavesKeyToMainWindow(const MSG* pMsg) const {
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return FALSE;
    if (m_bInModalLoop || (GetStyle() & WS_CHILD) || AfxGetMainWnd() == this)
        return FALSE;
    switch (pMsg->wParam) {
    case VK_TAB:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL:
        return FALSE;
    }
    const UINT nCode = (UINT)::SendMessage(pMsg->hwnd, WM_GETDLGCODE, pMsg->wParam, (LPARAM)pMsg);
    return !(nCode & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTCHARS));
}
