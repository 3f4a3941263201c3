// CPreviewBar: the preview's buttons, their layout, their update and their letters.
#include "afxwin.h"
#include "afxext.h"
#include "ccmdui.h"
#include "cpreviewbar.h"

IMPLEMENT_DYNAMIC(CPreviewBar, CControlBar)

// Pixels around and between the buttons, and around a button's text.
static const int BAR_MARGIN = 4;
static const int BUTTON_GAP = 6;
static const int BUTTON_PAD_X = 16;
static const int BUTTON_PAD_Y = 10;

static const struct {
    UINT nID;
    LPCTSTR lpszText;   // NULL: the framework's text of the id
} s_buttons[] = {
    {AFX_ID_PREVIEW_PRINT, "&Print..."},
    {AFX_ID_PREVIEW_NEXT, "&Next Page"},
    {AFX_ID_PREVIEW_PREV, "Pre&v Page"},
    {AFX_ID_PREVIEW_NUMPAGE, NULL},
    {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In"},
    {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out"},
    {AFX_ID_PREVIEW_CLOSE, "&Close"},
};

// A button's state as the command's update handlers set it.
class CPreviewButtonCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        // A disabled button must not keep the focus (the keys would go nowhere).
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd)
            ::SetFocus(::GetParent(::GetParent(m_pOther->m_hWnd)));
        m_pOther->EnableWindow(bOn);
    }
    void SetCheck(int) override {}
    void SetText(LPCTSTR lpszText) override {
        CString strOld;
        m_pOther->GetWindowText(strOld);
        if (lpszText != NULL && strOld != lpszText)
            m_pOther->SetWindowText(lpszText);
    }
};

BEGIN_MESSAGE_MAP(CPreviewBar, CControlBar)
    ON_MESSAGE(WM_ERASEBKGND, OnEraseBkgnd)
END_MESSAGE_MAP()

CPreviewBar::CPreviewBar() : m_cyButton(0) {}

CPreviewBar::~CPreviewBar() {
    DestroyWindow();
}

BOOL CPreviewBar::Create(CWnd* pParentWnd) {
    if (!CreateBar(_afxWnd, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | CBRS_TOP, 0, pParentWnd,
                   AFX_IDW_PREVIEW_BAR))
        return FALSE;
    HFONT hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
    // Every button is as wide as the widest text (the page-count button changes its text).
    const CString strOnePage = AfxLoadDocString(AFX_IDS_ONEPAGE);
    const CString strTwoPage = AfxLoadDocString(AFX_IDS_TWOPAGE);
    int cxText = 0, cyText = 0;
    for (const auto& button : s_buttons) {
        LPCTSTR texts[] = {button.lpszText != NULL ? button.lpszText : (LPCTSTR)strOnePage, strTwoPage};
        for (LPCTSTR lpsz : texts) {
            RECT rc = {0, 0, 0, 0};
            ::DrawText(hDC, lpsz, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
            cxText = rc.right > cxText ? rc.right : cxText;
            cyText = rc.bottom > cyText ? rc.bottom : cyText;
        }
    }
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(m_hWnd, hDC);

    const int cxButton = cxText + BUTTON_PAD_X;
    m_cyButton = cyText + BUTTON_PAD_Y;
    int x = BAR_MARGIN;
    for (const auto& button : s_buttons) {
        LPCTSTR lpszText = button.lpszText != NULL ? button.lpszText : (LPCTSTR)strTwoPage;
        HWND hWndButton = ::CreateWindow("BUTTON", lpszText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                         x, BAR_MARGIN, cxButton, m_cyButton, m_hWnd,
                                         (HMENU)(UINT_PTR)button.nID, AfxGetInstanceHandle(), NULL);
        if (hWndButton == NULL)
            return FALSE;
        ::SendMessage(hWndButton, WM_SETFONT, (WPARAM)hFont, FALSE);
        m_buttons.push_back(hWndButton);
        x += cxButton + BUTTON_GAP;
    }
    RecalcFrameLayout();
    return TRUE;
}

SIZE CPreviewBar::CalcFixedLayout(BOOL, BOOL) {
    SIZE size = {0, m_cyButton + 2 * BAR_MARGIN};
    return size;
}

// A click is the frame's command, as if it came from a menu.
BOOL CPreviewBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED || lParam == 0)
        return CControlBar::OnCommand(wParam, lParam);
    CFrameWnd* pFrame = GetBarFrame();
    if (pFrame == NULL)
        return TRUE;
    const HWND hWndButton = (HWND)lParam;
    const HWND hWndFrame = pFrame->m_hWnd;
    pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(LOWORD(wParam), 0), 0);
    // The click took the focus to the button; the page, with its keys, has it back.
    if (::GetFocus() == hWndButton) {
        const HWND hWndPage = ::GetDlgItem(hWndFrame, AFX_IDW_PANE_FIRST);
        if (hWndPage != NULL && ::IsWindowVisible(hWndPage))
            ::SetFocus(hWndPage);
    }
    return TRUE;
}

LRESULT CPreviewBar::OnEraseBkgnd(WPARAM wParam, LPARAM) {
    RECT rc;
    GetClientRect(&rc);
    ::FillRect((HDC)wParam, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

// The letter a button's text underlines, in upper case; 0 when there is none ("&&" is an "&").
static TCHAR MnemonicOf(HWND hWndButton) {
    TCHAR szText[64];
    ::GetWindowText(hWndButton, szText, sizeof(szText) / sizeof(szText[0]));
    for (LPCTSTR p = szText; *p != '\0'; p++) {
        if (*p != '&')
            continue;
        if (*++p == '\0')
            break;
        if (*p != '&')
            return (TCHAR)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)(BYTE)*p);
    }
    return 0;
}

BOOL CPreviewBar::PressMnemonic(const MSG* pMsg) {
    if ((pMsg->message != WM_SYSCHAR && pMsg->message != WM_CHAR) || (BYTE)pMsg->wParam == 0 || m_buttons.empty())
        return FALSE;
    if (pMsg->message == WM_CHAR &&
        (::SendMessage(pMsg->hwnd, WM_GETDLGCODE, pMsg->wParam, (LPARAM)pMsg) & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)))
        return FALSE;
    const TCHAR chTyped = (TCHAR)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)(BYTE)pMsg->wParam);
    size_t nFirst = 0;
    for (size_t i = 0; i < m_buttons.size(); i++) {
        if (m_buttons[i] == pMsg->hwnd)
            nFirst = i;
    }
    BOOL bTaken = FALSE;
    for (size_t n = 0; n < m_buttons.size(); n++) {
        HWND hWndButton = m_buttons[(nFirst + n) % m_buttons.size()];
        if (MnemonicOf(hWndButton) != chTyped)
            continue;
        bTaken = TRUE;
        if (::IsWindowEnabled(hWndButton)) {
            ::SendMessage(hWndButton, BM_CLICK, 0, 0);
            break;
        }
    }
    return bTaken;
}

// Reached for the keys of a focused button (the buttons have no objects of their own). A key
// the page wants (paging, Esc) is the page's: it goes on, past the frame's accelerators, to
// the page as if typed there.
BOOL CPreviewBar::PreTranslateMessage(MSG* pMsg) {
    if (PressMnemonic(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && ::GetParent(pMsg->hwnd) == m_hWnd) {
        const HWND hWndPage = ::GetDlgItem(::GetParent(m_hWnd), AFX_IDW_PANE_FIRST);
        if (hWndPage != NULL &&
            (::SendMessage(hWndPage, WM_GETDLGCODE, pMsg->wParam, (LPARAM)pMsg) & DLGC_WANTMESSAGE))
            pMsg->hwnd = hWndPage;
    }
    return CControlBar::PreTranslateMessage(pMsg);
}

void CPreviewBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CPreviewButtonCmdUI state;
    state.m_nIndexMax = (UINT)m_buttons.size();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        HWND hWndButton = m_buttons[state.m_nIndex];
        state.m_nID = (UINT)::GetDlgCtrlID(hWndButton);
        state.m_pOther = CWnd::FromHandle(hWndButton);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
