// CWnd: construction, destruction, attributes and the default message handlers.
#include "afxwin.h"
#include "afxstate.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL) {}

// An object that still has a window takes it with it; a temporary never gets here with a
// handle (the handle map clears it first).
CWnd::~CWnd() {
    if (m_hWnd != NULL && ::IsWindow(m_hWnd))
        CWnd::DestroyWindow();
    if (m_hWnd != NULL)
        UnsubclassWindow();
}

HWND CWnd::GetSafeHwnd() const {
    // Called on a NULL object by design: keep the compiler from assuming `this` is set.
    const CWnd* p = this;
    __asm__("" : "+r"(p));
    return p != NULL ? p->m_hWnd : NULL;
}

BOOL CWnd::DestroyWindow() {
    HWND hWnd = m_hWnd;
    if (hWnd == NULL)
        return FALSE;
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    CWnd* pPermanent = pState->m_windowMap.LookupPermanent(hWnd);
    BOOL bResult = ::DestroyWindow(hWnd);
    // The object may have deleted itself in PostNcDestroy: only a window that is still
    // mapped to it (attached without subclassing, so WM_NCDESTROY never reached it) proves
    // that it is alive, and is detached here.
    if (pPermanent == this) {
        if (pState->m_windowMap.LookupPermanent(hWnd) == this && !::IsWindow(hWnd))
            Detach();
    }
    return bResult;
}

void CWnd::PostNcDestroy() {}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    // Up through the parents (an owned popup's "parent" is its owner); only permanent
    // objects take part, windows without one are passed over.
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

void CWnd::GetWindowText(CString& rString) const {
    int nLen = ::GetWindowTextLength(m_hWnd);
    ::GetWindowText(m_hWnd, rString.GetBuffer(nLen), nLen + 1);
    rString.ReleaseBuffer();
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    ::SendMessage(m_hWnd, WM_SETFONT, (WPARAM)pFont->GetSafeHandle(), bRedraw);
}

CMenu* CWnd::GetMenu() const {
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

CWnd* CWnd::GetTopLevelParent() const {
    HWND hWnd = m_hWnd;
    for (HWND h = hWnd; h != NULL; h = ::GetParent(h)) {
        hWnd = h;
        if (!(::GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD))
            break;
    }
    return FromHandle(hWnd);
}

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
LRESULT CWnd::OnMenuChar(UINT, UINT, CMenu*) { return Default(); }
