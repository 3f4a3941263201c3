// CView: joining the document, painting, updates, activation and self-deletion.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(NULL) {}

CView::~CView() {
    // The document is reached only when the view joined one.
    if (m_pDocument != NULL)
        m_pDocument->RemoveView(this);   // may close the document: it is not used afterwards
}

CFrameWnd* CView::GetParentFrame() const {
    if (m_hWnd == NULL)
        return NULL;
    // Only windows with a permanent C++ object count. The walk stops at the first window that is
    // not a child, so it never climbs from a top-level window to its owner.
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(pWnd);
        if (!(::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD))
            break;
    }
    return NULL;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    // Views without a class of their own get the shared frame/view window class.
    if (cs.lpszClass == NULL)
        cs.lpszClass = _afxWndFrameOrView;
    // The view draws the sunken edge its frame would otherwise carry.
    if (cs.style & WS_BORDER) {
        cs.style &= ~WS_BORDER;
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return CWnd::PreCreateWindow(cs);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // With no document, a command the view does not handle goes unhandled.
    return m_pDocument != NULL && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // lpCreateParams is read as the frame's CCreateContext. Without one, or without a current
    // document, the view joins no document.
    CCreateContext* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (pContext != NULL && pContext->m_pCurrentDoc != NULL)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    // A frame never keeps a dying view as its active one.
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(NULL, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy() {
    // Every view must therefore be allocated with new. Nothing may touch it after its window's
    // last message.
    delete this;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate() {
    // The first update is handled like a document change with no sender and no hint, which by
    // default repaints everything.
    OnUpdate(NULL, 0, NULL);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
    // Only this view's own activation acts here, and only while it still has a window.
    if (!bActivate || pActivateView != this || m_hWnd == NULL)
        return;
    CWnd* pTop = GetTopLevelParent();
    // A view in a window that is not active leaves the focus where it is.
    if (pTop != NULL && ::GetActiveWindow() == pTop->m_hWnd)
        SetFocus();
}
