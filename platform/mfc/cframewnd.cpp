// CFrameWnd: creation from a resource, the view, layout, focus, titles, command routing and
// closing.
#include "afxwin.h"

#include <vector>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

// Views are created with a border, which they turn into a sunken edge.
static const DWORD s_dwViewStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

CFrameWnd::CFrameWnd() : m_hAccelTable(NULL), m_pViewActive(NULL) {}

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
    // Bars along the sides, when frames get them, take their part of the client area first;
    // the pane fills the rest.
    RECT rc;
    GetClientRect(&rc);
    HWND hWndPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (hWndPane != NULL)
        ::SetWindowPos(hWndPane, NULL, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    // The frame itself has nothing to type into: the focus goes on to its active view (so
    // also whenever the frame is activated again, which first focuses the frame).
    if (m_pViewActive != NULL && m_pViewActive->m_hWnd != NULL)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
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
    // The main window closes its document, which destroys the frame with its view (and the
    // frame's destruction ends the program); any other frame just goes.
    CDocument* pDoc = GetActiveDocument();
    CWinApp* pApp = AfxGetApp();
    HWND hWnd = m_hWnd;
    if (pDoc != NULL && pApp != NULL && pApp->m_pMainWnd == this) {
        pDoc->OnCloseDocument();
        if (!::IsWindow(hWnd))
            return;   // destroyed, and this object with it
    }
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy() {
    delete this;
}
