// CStatusBar: creation, panes and their widths, layout and the idle update of the indicators.
#include "afxwin.h"
#include "afxext.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
END_MESSAGE_MAP()

// Room around an indicator's text inside its pane.
static const int PANE_CX_PADDING = 4;
// The sunken edges above and below the panes' text.
static const int PANE_CY_EDGES = 4;

// An indicator's state as its command's update handler sets it.
class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        static_cast<CStatusBar*>(m_pOther)->EnablePane((int)m_nIndex, bOn);
    }
    void SetCheck(int) override {}
    void SetText(LPCTSTR lpszText) override {
        static_cast<CStatusBar*>(m_pOther)->SetPaneText((int)m_nIndex, lpszText);
    }
};

CStatusBar::CStatusBar() {}

CStatusBar::~CStatusBar() {
    DestroyWindow();
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    // The frame places the bar; a sizing frame gets the grip in the corner.
    DWORD dwCtrlStyle = CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (pParentWnd != NULL && (pParentWnd->GetStyle() & WS_THICKFRAME))
        dwCtrlStyle |= SBARS_SIZEGRIP;
    return CreateBar(STATUSCLASSNAME, dwStyle, dwCtrlStyle, pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    if (m_hWnd == NULL || lpIDArray == NULL || nIDCount <= 0)
        return FALSE;
    BOOL bResult = TRUE;
    m_panes.clear();
    for (int i = 0; i < nIDCount; i++) {
        Pane pane = {lpIDArray[i], CString(), TRUE};
        if (pane.nID != ID_SEPARATOR && !pane.strText.LoadString(pane.nID))
            bResult = FALSE;
        m_panes.push_back(pane);
    }
    UpdateParts();
    return bResult;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate) {
    if (nIndex < 0 || nIndex >= (int)m_panes.size())
        return FALSE;
    Pane& pane = m_panes[nIndex];
    const CString strNew = lpszNewText != NULL ? lpszNewText : "";
    if (pane.strText == strNew)
        return TRUE;
    pane.strText = strNew;
    if (pane.bOn)
        SendMessage(SB_SETTEXT, nIndex, (LPARAM)(LPCTSTR)pane.strText);
    if (bUpdate)
        UpdateWindow();
    return TRUE;
}

void CStatusBar::EnablePane(int nIndex, BOOL bOn) {
    if (nIndex < 0 || nIndex >= (int)m_panes.size() || m_panes[nIndex].bOn == bOn)
        return;
    // A pane that is off keeps its text but shows none.
    m_panes[nIndex].bOn = bOn;
    SendMessage(SB_SETTEXT, nIndex, (LPARAM)(bOn ? (LPCTSTR)m_panes[nIndex].strText : ""));
}

HFONT CStatusBar::GetBarFont() const {
    HFONT hFont = (HFONT)::SendMessage(m_hWnd, WM_GETFONT, 0, 0);
    return hFont != NULL ? hFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
}

void CStatusBar::UpdateParts() {
    if (m_hWnd == NULL || m_panes.empty())
        return;
    int borders[3] = {0, 0, 0};   // horizontal, vertical, between panes
    SendMessage(SB_GETBORDERS, 0, (LPARAM)borders);
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hOldFont = ::SelectObject(hDC, GetBarFont());
    RECT rc;
    GetClientRect(&rc);
    int x = rc.right - borders[0];
    if (GetStyle() & SBARS_SIZEGRIP)
        x -= ::GetSystemMetrics(SM_CXVSCROLL);
    // From the right: each indicator as wide as its text; the first pane gets what is left.
    const int nPanes = (int)m_panes.size();
    std::vector<int> rights(nPanes);
    rights[nPanes - 1] = -1;
    for (int i = nPanes - 1; i > 0; i--) {
        SIZE size = {0, 0};
        const Pane& pane = m_panes[i];
        ::GetTextExtentPoint32(hDC, pane.strText, lstrlen(pane.strText), &size);
        x -= size.cx + 2 * PANE_CX_PADDING;
        rights[i - 1] = x > 0 ? x : 0;
        x -= borders[2];
    }
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(m_hWnd, hDC);
    SendMessage(SB_SETPARTS, nPanes, (LPARAM)rights.data());
    for (int i = 0; i < nPanes; i++)
        SendMessage(SB_SETTEXT, i, (LPARAM)(m_panes[i].bOn ? (LPCTSTR)m_panes[i].strText : ""));
}

SIZE CStatusBar::CalcFixedLayout(BOOL, BOOL) {
    int borders[3] = {0, 0, 0};
    SendMessage(SB_GETBORDERS, 0, (LPARAM)borders);
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hOldFont = ::SelectObject(hDC, GetBarFont());
    TEXTMETRIC tm;
    ::GetTextMetrics(hDC, &tm);
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(m_hWnd, hDC);
    SIZE size = {32767, (int)tm.tmHeight + 2 * borders[1] + PANE_CY_EDGES};
    return size;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    // Indicators nobody handles stay as they are (never disabled for want of a handler).
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)m_panes.size();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = m_panes[state.m_nIndex].nID;
        if (state.m_nID != ID_SEPARATOR)
            state.DoUpdate(pTarget, FALSE);
    }
}

void CStatusBar::OnSize(UINT nType, int cx, int cy) {
    CControlBar::OnSize(nType, cx, cy);
    UpdateParts();
}

LRESULT CStatusBar::OnSetFont(WPARAM, LPARAM) {
    // Another font: other pane widths and another height.
    LRESULT lResult = Default();
    UpdateParts();
    RecalcFrameLayout();
    return lResult;
}
