/* mainfrm.cpp - pvlpages' main window. */
#include "samples/pages/mainfrm.h"
#include "samples/pages/viewclass.h"

// The frame uses the view's window class and forwards Alt+letter keys that match no menu entry to
// the active view.
IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_MENUCHAR()
END_MESSAGE_MAP()

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    UseTestViewClass(cs);
    return CFrameWnd::PreCreateWindow(cs);
}

LRESULT CMainFrame::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    LRESULT lResult = CFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
    CView* pView = GetActiveView();
    // Zero means the frame found no menu match, so the view's tab mnemonics get a try.
    if (lResult == 0 && pView != NULL)
        lResult = pView->SendMessage(WM_MENUCHAR, MAKEWPARAM(nChar, nFlags),
                                     (LPARAM)(pMenu != NULL ? pMenu->m_hMenu : NULL));
    return lResult;
}
