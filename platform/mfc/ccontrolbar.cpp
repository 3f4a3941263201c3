// CControlBar: creation, the frame of a bar and the idle update.
#include "afxwin.h"
#include "afxext.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar() : m_dwStyle(0) {}

CControlBar::~CControlBar() {
    DestroyWindow();
}

BOOL CControlBar::CreateBar(LPCTSTR lpszClass, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd, UINT nID) {
    // The bar window classes belong to the common controls, so they are registered before the
    // window is created.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    // The CBRS_* low word stays in m_dwStyle and is cleared from the window style: for
    // WS_CHILD|CBRS_TOP, m_dwStyle keeps CBRS_TOP and the window gets WS_CHILD plus dwCtrlStyle.
    m_dwStyle = dwStyle & CBRS_ALL;
    const RECT rcEmpty = {0, 0, 0, 0};
    if (!CWnd::Create(lpszClass, NULL, (dwStyle & ~CBRS_ALL) | dwCtrlStyle, rcEmpty, pParentWnd, nID))
        return FALSE;
    // The window starts with an empty rectangle; the frame's layout gives it its size.
    RecalcFrameLayout();
    return TRUE;
}

CFrameWnd* CControlBar::GetBarFrame() const {
    // Only a parent that has a permanent framework object can count as the frame.
    CWnd* pParent = FromHandlePermanent(::GetParent(m_hWnd));
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(pParent)
                                                                          : NULL;
}

void CControlBar::RecalcFrameLayout() {
    if (CFrameWnd* pFrame = GetBarFrame())
        pFrame->RecalcLayout();
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    // A hidden bar shows nothing; its items are updated when it is shown again.
    CFrameWnd* pFrame = GetBarFrame();
    // wParam carries the bDisableIfNoHndler flag that AfxIdleUpdateCmdUI sends, which is TRUE.
    if (pFrame != NULL && (GetStyle() & WS_VISIBLE))
        OnUpdateCmdUI(pFrame, (BOOL)wParam);
    return 0;
}
