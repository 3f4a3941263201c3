// CFrameWnd: creation from a resource, the view, layout, focus, titles, command routing,
// menu updates and prompts, the bars' commands and closing.
#include "afxwin.h"
#include "afxext.h"
#include "cpreviewview.h"

#include <vector>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

// The first id of the system's own commands (system menu): never disabled for want of a
// handler.
static const UINT ID_FIRST_SYSCOMMAND = 0xF000;
static const char s_szIdleMessage[] = "Ready";

const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

// Views are created with a border, which they turn into a sunken edge.
static const DWORD s_dwViewStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

CFrameWnd::CFrameWnd() : m_hAccelTable(NULL), m_pViewActive(NULL), m_nIDLastMessage(0), m_hWndFocusSaved(NULL) {}

CFrameWnd::~CFrameWnd() {}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL) {
        hMenu = ::LoadMenu(AfxGetResourceHandle(), lpszMenuName);
        if (hMenu == NULL) {
            PostNcDestroy();
            return FALSE;
        }
    }
    m_strTitle = lpszWindowName;
    // rectDefault's width is CW_USEDEFAULT too: computed without signed overflow.
    const int cx = (int)((UINT)rect.right - (UINT)rect.left);
    const int cy = (int)((UINT)rect.bottom - (UINT)rect.top);
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, cx, cy,
                  pParentWnd->GetSafeHwnd(), hMenu, pContext)) {
        // The object may be gone (PostNcDestroy): only the local menu is cleaned up. A window
        // that existed has destroyed its menu with it.
        if (hMenu != NULL && ::IsMenu(hMenu))
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    HINSTANCE hInst = AfxGetResourceHandle();
    CString strFull;
    if (strFull.LoadString(nIDResource)) {
        LPCTSTR psz = strFull;
        LPCTSTR pszEnd = psz;
        while (*pszEnd != 0 && *pszEnd != '\n')
            ++pszEnd;
        CString strTitle;
        const int nLen = (int)(pszEnd - psz);
        lstrcpyn(strTitle.GetBuffer(nLen), psz, nLen + 1);
        strTitle.ReleaseBuffer(nLen);
        m_strTitle = strTitle;
    }
    LPCTSTR lpszMenu = ::FindResource(hInst, MAKEINTRESOURCE(nIDResource), RT_MENU) != NULL
                           ? MAKEINTRESOURCE(nIDResource)
                           : NULL;
    const CString strTitle = m_strTitle;
    if (!Create(NULL, strTitle, dwDefaultStyle, rectDefault, pParentWnd, lpszMenu, 0, pContext))
        return FALSE;
    HICON hIcon = ::LoadIcon(hInst, MAKEINTRESOURCE(nIDResource));
    if (hIcon != NULL)
        SendMessage(WM_SETICON, ICON_BIG, (LPARAM)hIcon);
    m_hAccelTable = ::LoadAccelerators(hInst, MAKEINTRESOURCE(nIDResource));
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == NULL)
        cs.lpszClass = _afxWndFrameOrView;
    // Every system the programs run on has the new shell: "document - program" titles.
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    return CWnd::PreCreateWindow(cs);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!OnCreateClient(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams)))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (pContext != NULL && pContext->m_pNewViewClass != NULL)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != NULL;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    if (pContext == NULL || pContext->m_pNewViewClass == NULL)
        return NULL;
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    if (pObject == NULL)
        return NULL;
    if (!pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete pObject;
        return NULL;
    }
    CWnd* pView = static_cast<CWnd*>(pObject);
    const RECT rcEmpty = {0, 0, 0, 0};
    // A view that fails is gone afterwards (it deletes itself in PostNcDestroy).
    if (!pView->Create(NULL, NULL, s_dwViewStyle, rcEmpty, this, nID, pContext))
        return NULL;
    return pView;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // No view is active while the old one hears that it is no longer.
    m_pViewActive = NULL;
    if (pViewOld != NULL && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew != NULL && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pViewActive != NULL ? m_pViewActive->GetDocument() : NULL;
}

void CFrameWnd::RecalcLayout(BOOL) {
    if (m_hWnd == NULL)
        return;
    // The visible bars take their part of the client area first (a bar hidden takes none,
    // also while the frame itself is not shown yet); the pane fills the rest.
    RECT rc;
    GetClientRect(&rc);
    for (HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD); hWndChild != NULL;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        CWnd* pWnd = FromHandlePermanent(hWndChild);
        if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) ||
            !(::GetWindowLongPtr(hWndChild, GWL_STYLE) & WS_VISIBLE))
            continue;
        CControlBar* pBar = static_cast<CControlBar*>(pWnd);
        const int cyBar = pBar->CalcFixedLayout(TRUE, TRUE).cy;
        const int cyRoom = rc.bottom - rc.top;
        const int cy = cyBar < cyRoom ? cyBar : cyRoom;
        int y;
        if (pBar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
            y = rc.bottom - cy;
            rc.bottom -= cy;
        } else {
            y = rc.top;
            rc.top += cy;
        }
        ::SetWindowPos(hWndChild, NULL, rc.left, y, rc.right - rc.left, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HWND hWndPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (hWndPane != NULL)
        ::SetWindowPos(hWndPane, NULL, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A frame minimized while no other window takes the activation stays active, and a
    // restore focuses the frame itself: its focused window is noted here as well, and the
    // focus taken from it. A frame activated while minimized gives up the focus it takes (no
    // window inside a minimized one can have it); it passes it on once it is restored.
    if (nType == SIZE_MINIMIZED) {
        SaveFocus();
        DropFocus();
        return;
    }
    RecalcLayout();
    if (::GetFocus() == m_hWnd)
        PassFocusOn();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    if (::IsIconic(m_hWnd)) {
        DropFocus();   // activated while minimized: the activation focuses the frame
        return;
    }
    if (!PassFocusOn())
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::DropFocus() {
    // Under Wine the focused window keeps the focus when its frame is minimized, and takes
    // the keys the user types at the minimized frame, out of sight. With the focus on
    // nothing, as Windows leaves a minimized active window, the keys come to the frame as
    // system keys (Return restores it) and reach no window inside.
    HWND hWndFocus = ::GetFocus();
    if (hWndFocus == m_hWnd || FocusedChild() != NULL)
        ::SetFocus(NULL);
}

BOOL CFrameWnd::PassFocusOn() {
    // The frame itself has nothing to type into: the focus goes on to the window that had it
    // when the frame was left, or else to the active view.
    if (RestoreFocus())
        return TRUE;
    if (m_pViewActive == NULL || m_pViewActive->m_hWnd == NULL)
        return FALSE;
    m_pViewActive->SetFocus();
    return TRUE;
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    if (nState == WA_INACTIVE) {
        SaveFocus();   // still the frame's focus: the system takes it away after this message
    } else if (!bMinimized) {
        // A focus already back inside (a restore may give it before this message comes) stays
        // where it is; the default would focus the frame, and so the active view.
        if (FocusedChild() != NULL || PassFocusOn()) {
            KeepOwnedWindowsAbove();   // the focus came in: Wine's display put the frame on top
            return;
        }
    }
    CWnd::OnActivate(nState, pWndOther, bMinimized);
}

HWND CFrameWnd::FocusedChild() const {
    HWND hWndFocus = ::GetFocus();
    return hWndFocus != NULL && ::IsChild(m_hWnd, hWndFocus) ? hWndFocus : NULL;
}

void CFrameWnd::SaveFocus() {
    if (HWND hWndFocus = FocusedChild())
        m_hWndFocusSaved = hWndFocus;
}

BOOL CFrameWnd::RestoreFocus() {
    // Kept after use: a restore activates the frame and then focuses the frame itself, and
    // both must find it. Gone, hidden or disabled since (a page switched away): the caller
    // falls back on the active view.
    HWND hWnd = m_hWndFocusSaved;
    if (hWnd == NULL || !::IsWindow(hWnd) || !::IsChild(m_hWnd, hWnd) || !::IsWindowVisible(hWnd))
        return FALSE;
    ::SetFocus(hWnd);
    return ::GetFocus() == hWnd;
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (::IsIconic(m_hWnd))
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
}

// WM_INITIALUPDATE to every framework window inside the frame, parents before children.
// The handlers may create and destroy windows (a view switching its pages): the windows are
// listed first and each is sent the message only while it is still there.
static void CollectDescendants(HWND hWnd, std::vector<HWND>& list) {
    for (HWND hWndChild = ::GetWindow(hWnd, GW_CHILD); hWndChild != NULL;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        list.push_back(hWndChild);
        CollectDescendants(hWndChild, list);
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    if (m_pViewActive == NULL) {
        CWnd* pPane = FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
        if (pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CView)))
            SetActiveView(static_cast<CView*>(pPane), FALSE);
    }
    if (bMakeVisible) {
        std::vector<HWND> windows;
        CollectDescendants(m_hWnd, windows);
        for (HWND hWnd : windows) {
            if (::IsWindow(hWnd) && FromHandlePermanent(hWnd) != NULL)
                ::SendMessage(hWnd, WM_INITIALUPDATE, 0, 0);
        }
        // The main window is shown the way the program was started, the first time only.
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        if (pApp != NULL && pApp->m_pMainWnd == this) {
            nCmdShow = pApp->m_nCmdShow;
            pApp->m_nCmdShow = -1;
        }
        ActivateFrame(nCmdShow);
        if (m_pViewActive != NULL)
            m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (m_hWnd == NULL || !(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* pDoc = GetActiveDocument();
    UpdateFrameTitleForDocument(bAddToTitle && pDoc != NULL ? (LPCTSTR)pDoc->GetTitle() : NULL);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName) {
    CString strText;
    const BOOL bDoc = lpszDocName != NULL && *lpszDocName != 0;
    if (GetStyle() & FWS_PREFIXTITLE) {
        if (bDoc) {
            strText = lpszDocName;
            strText += " - ";
        }
        strText += m_strTitle;
    } else {
        strText = m_strTitle;
        if (bDoc) {
            strText += " - ";
            strText += lpszDocName;
        }
    }
    CString strOld;
    GetWindowText(strOld);
    if (strOld != strText)
        SetWindowText(strText);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // Reached after the windows inside the frame (the walk goes up from the message's
    // window), so a view that handles a key keeps it from the accelerators.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable != NULL &&
        ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The active view (which passes it on to its document), then the frame, then the
    // application. A handler may destroy the frame: nothing of it is touched after one ran.
    if (m_pViewActive != NULL && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnClose() {
    // Print preview ends first: the frame's own view, with its document, is the pane again.
    CWnd* pPreview = FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
    if (pPreview != NULL && pPreview->IsKindOf(RUNTIME_CLASS(CPreviewView)))
        static_cast<CPreviewView*>(pPreview)->End();
    // The document's changes are saved first, or the user cancels the closing. Then the main
    // window closes its document, which destroys the frame with its view (and the frame's
    // destruction ends the program); any other frame just goes.
    CDocument* pDoc = GetActiveDocument();
    if (pDoc == NULL) {
        // No view is active (a page that went, a frame never activated): the pane's document.
        CWnd* pPane = FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
        if (pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CView)))
            pDoc = static_cast<CView*>(pPane)->GetDocument();
    }
    HWND hWnd = m_hWnd;
    if (pDoc != NULL && !pDoc->SaveModified())
        return;
    if (!::IsWindow(hWnd))
        return;   // gone while the user was asked
    CWinApp* pApp = AfxGetApp();
    if (pDoc != NULL && pApp != NULL && pApp->m_pMainWnd == this) {
        pDoc->OnCloseDocument();
        if (!::IsWindow(hWnd))
            return;   // destroyed, and this object with it
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    // The main window's end is the program's: a help viewer it opened stays open until WinHelp
    // hears that its caller is done, with the window and file the program asked it for.
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this)
        pApp->WinHelp(0, HELP_QUIT);
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy() {
    delete this;
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
    CWnd* pWnd = FromHandlePermanent(::GetDlgItem(m_hWnd, (int)nID));
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) ? static_cast<CControlBar*>(pWnd) : NULL;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID) {
    CControlBar* pBar = GetControlBar(nID);
    if (pBar == NULL)
        return FALSE;
    ShowControlBar(pBar, !(pBar->GetStyle() & WS_VISIBLE), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    // Without the bar the toggle does nothing here (OnBarCheck passes it on): disabled unless
    // a later target of the route takes the item.
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == NULL) {
        pCmdUI->Enable(FALSE);
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
    int nVirtKey;
    switch (pCmdUI->m_nID) {
    case ID_INDICATOR_CAPS: nVirtKey = VK_CAPITAL; break;
    case ID_INDICATOR_NUM: nVirtKey = VK_NUMLOCK; break;
    case ID_INDICATOR_SCRL: nVirtKey = VK_SCROLL; break;
    default: pCmdUI->ContinueRouting(); return;
    }
    pCmdUI->Enable(::GetKeyState(nVirtKey) & 1);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
    CWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    if (bSysMenu || pPopupMenu == NULL)
        return;
    // Every command item of the popup asks the route for its state; separators and nested
    // popups are left alone. A handler may replace items (see CCmdUI::m_nIndexMax).
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = (UINT)::GetMenuItemCount(pPopupMenu->m_hMenu);
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        const UINT nID = ::GetMenuItemID(pPopupMenu->m_hMenu, (int)state.m_nIndex);
        if (nID == 0 || nID == (UINT)-1)
            continue;
        state.m_nID = nID;
        state.DoUpdate(this, nID < ID_FIRST_SYSCOMMAND);
    }
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) {
    CWnd::OnMenuSelect(nItemID, nFlags, hSysMenu);
    if (nFlags == 0xFFFF && hSysMenu == NULL)
        SetMessageText(AFX_IDS_IDLEMESSAGE);   // the menu closed
    else if (nFlags & (MF_SEPARATOR | MF_POPUP | MF_SYSMENU))
        SetMessageText("");
    else
        SetMessageText(nItemID);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    // The idle prompt appears once a status bar is there to show it.
    if (m_nIDLastMessage == 0 && GetControlBar(AFX_IDW_STATUS_BAR) != NULL)
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    KeepOwnedWindowsAbove();
    return 0;
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    // The prompt is the string's first line; the second is the button's tooltip.
    CString strFull;
    if (!strFull.LoadString(nID)) {
        rMessage = nID == AFX_IDS_IDLEMESSAGE ? s_szIdleMessage : "";
        return;
    }
    AfxExtractSubString(rMessage, strFull, 0);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
    CWnd* pWnd = FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_STATUS_BAR));
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CStatusBar)))
        static_cast<CStatusBar*>(pWnd)->SetPaneText(0, lpszText);
    m_nIDLastMessage = (UINT)-1;
}

void CFrameWnd::SetMessageText(UINT nID) {
    CString strMessage;
    GetMessageString(nID, strMessage);
    SetMessageText(strMessage);
    m_nIDLastMessage = nID;
}
