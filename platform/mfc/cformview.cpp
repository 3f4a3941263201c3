// CFormView: creation from the template, joining the document, scrolling and the initial
// data exchange.
#include "afxwin.h"
#include "afxext.h"
#include <vector>

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_HSCROLL, OnHScrollMessage)
    ON_MESSAGE(WM_VSCROLL, OnVScrollMessage)
END_MESSAGE_MAP()

// A line of scrolling is this part of the visible page.
static const int LINES_PER_PAGE = 10;

// The template's dialog bits that would make it a top-level dialog.
static const DWORD TOPLEVEL_DS_BITS = DS_MODALFRAME | DS_SYSMODAL | DS_SETFOREGROUND | DS_CENTER | DS_CENTERMOUSE;
static const DWORD FRAME_EX_STYLES =
    WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME | WS_EX_APPWINDOW | WS_EX_TOOLWINDOW;

CFormView::CFormView(LPCTSTR lpszTemplateName)
    : m_lpszTemplateName(lpszTemplateName), m_pCreateContext(NULL), m_sizeTotal{0, 0}, m_ptScroll{0, 0},
      m_bInsideUpdate(FALSE) {}

CFormView::CFormView(UINT nIDTemplate) : CFormView(MAKEINTRESOURCE(nIDTemplate)) {}

// Everything reaches the view through its window procedure; the dialog manager's callback
// has nothing to add (and sets no focus at WM_INITDIALOG: a view takes the focus when it is
// activated).
static INT_PTR CALLBACK FormDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwRequestedStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext) {
    // The class chain's PreCreateWindow decides the styles, as for any view.
    CREATESTRUCT cs;
    ZeroMemory(&cs, sizeof(cs));
    cs.style = dwRequestedStyle | WS_CHILD;
    cs.hwndParent = pParentWnd->GetSafeHwnd();
    cs.hMenu = (HMENU)(UINT_PTR)nID;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = pContext;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = m_lpszTemplateName != NULL ? ::FindResource(hInst, m_lpszTemplateName, RT_DIALOG) : NULL;
    const void* pRes = hRes != NULL ? ::LockResource(::LoadResource(hInst, hRes)) : NULL;
    if (pRes == NULL || !PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }

    // A copy of the template made a child of the requested style (shown only once it is
    // placed), with the template's own dialog bits (font, look).
    const BYTE* pBegin = static_cast<const BYTE*>(pRes);
    std::vector<BYTE> tmpl(pBegin, pBegin + ::SizeofResource(hInst, hRes));
    if (tmpl.size() < sizeof(DLGTEMPLATE)) {
        PostNcDestroy();
        return FALSE;
    }
    DWORD* pStyle;
    DWORD* pExStyle;
    if (((const WORD*)tmpl.data())[1] == 0xFFFF) {   // DIALOGEX: version, signature, help id, ...
        pExStyle = (DWORD*)(tmpl.data() + 8);
        pStyle = (DWORD*)(tmpl.data() + 12);
    } else {
        pStyle = (DWORD*)tmpl.data();
        pExStyle = (DWORD*)(tmpl.data() + 4);
    }
    *pStyle = (*pStyle & 0xFFFF & ~TOPLEVEL_DS_BITS) | (cs.style & 0xFFFF0000 & ~WS_VISIBLE) | WS_CHILD;
    *pExStyle = (*pExStyle & ~FRAME_EX_STYLES) | cs.dwExStyle;

    // A form's template may hold common controls (up-down controls).
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&icc);

    m_pCreateContext = pContext;
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParam(hInst, (LPCDLGTEMPLATE)tmpl.data(), cs.hwndParent, FormDialogProc, 0);
    const BOOL bAttached = AfxUnhookWindowCreate();
    if (hWnd == NULL || !bAttached) {
        // A window that reached the object and failed has told it (WM_NCDESTROY); the object
        // hears of its end here otherwise.
        if (hWnd != NULL)
            ::DestroyWindow(hWnd);
        if (!bAttached)
            PostNcDestroy();
        return FALSE;
    }
    m_pCreateContext = NULL;

    RECT rcTemplate;
    ::GetClientRect(hWnd, &rcTemplate);
    m_sizeTotal.cx = rcTemplate.right;
    m_sizeTotal.cy = rcTemplate.bottom;
    ::SetWindowLongPtr(hWnd, GWLP_ID, (LONG_PTR)nID);
    ::SetWindowPos(hWnd, NULL, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollBars();
    if (dwRequestedStyle & WS_VISIBLE)
        ::ShowWindow(hWnd, SW_SHOWNORMAL);
    return TRUE;
}

int CFormView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The dialog manager does not pass the creation context on: the view joins its document
    // with the one Create keeps.
    CREATESTRUCT cs = *lpCreateStruct;
    cs.lpCreateParams = m_pCreateContext;
    return CView::OnCreate(&cs);
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return CView::PreTranslateMessage(pMsg);
    // The dialog keys would take every key: the frame's accelerators go first.
    if (CFrameWnd* pFrame = GetParentFrame()) {
        if (pFrame->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return ::IsDialogMessage(m_hWnd, pMsg);
}

void CFormView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateScrollBars();
}

void CFormView::UpdateScrollBars() {
    if (m_hWnd == NULL || m_bInsideUpdate || m_sizeTotal.cx <= 0 || m_sizeTotal.cy <= 0)
        return;   // (no size before the template's size is known)
    // Showing one bar narrows the client area (sends WM_SIZE) and may call for the other:
    // twice over settles it.
    m_bInsideUpdate = TRUE;
    for (int nPass = 0; nPass < 2; nPass++) {
        RECT rc;
        GetClientRect(&rc);
        SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
        si.nMax = m_sizeTotal.cx - 1;
        si.nPage = (UINT)rc.right;
        ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
        si.nMax = m_sizeTotal.cy - 1;
        si.nPage = (UINT)rc.bottom;
        ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
    }
    m_bInsideUpdate = FALSE;
    // The system keeps the positions inside the new ranges; the controls follow them.
    POINT pt = {::GetScrollPos(m_hWnd, SB_HORZ), ::GetScrollPos(m_hWnd, SB_VERT)};
    ScrollToPosition(pt);
}

void CFormView::ScrollToPosition(POINT pt) {
    const int dx = m_ptScroll.x - pt.x;
    const int dy = m_ptScroll.y - pt.y;
    if (dx == 0 && dy == 0)
        return;
    m_ptScroll = pt;
    ::SetScrollPos(m_hWnd, SB_HORZ, pt.x, TRUE);
    ::SetScrollPos(m_hWnd, SB_VERT, pt.y, TRUE);
    ::ScrollWindowEx(m_hWnd, dx, dy, NULL, NULL, NULL, NULL, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void CFormView::OnScroll(int nBar, UINT nSBCode) {
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    if (!::GetScrollInfo(m_hWnd, nBar, &si))
        return;
    const int nLine = (int)si.nPage / LINES_PER_PAGE > 0 ? (int)si.nPage / LINES_PER_PAGE : 1;
    const int nMaxPos = si.nMax - (int)si.nPage + 1 > 0 ? si.nMax - (int)si.nPage + 1 : 0;
    int nPos = si.nPos;
    switch (nSBCode) {
    case SB_LINEUP: nPos -= nLine; break;
    case SB_LINEDOWN: nPos += nLine; break;
    case SB_PAGEUP: nPos -= (int)si.nPage; break;
    case SB_PAGEDOWN: nPos += (int)si.nPage; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nPos = si.nTrackPos; break;
    case SB_TOP: nPos = 0; break;
    case SB_BOTTOM: nPos = nMaxPos; break;
    default: return;
    }
    nPos = nPos < 0 ? 0 : (nPos > nMaxPos ? nMaxPos : nPos);
    POINT pt = m_ptScroll;
    (nBar == SB_HORZ ? pt.x : pt.y) = nPos;
    ScrollToPosition(pt);
}

// Scroll messages of the form's own bars (lParam NULL); those of its controls (up-down
// controls, scroll-bar controls) keep their default handling.
LRESULT CFormView::OnHScrollMessage(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0)
        return Default();
    OnScroll(SB_HORZ, LOWORD(wParam));
    return 0;
}

LRESULT CFormView::OnVScrollMessage(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0)
        return Default();
    OnScroll(SB_VERT, LOWORD(wParam));
    return 0;
}
