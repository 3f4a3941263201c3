// CWnd: the default handlers of the activation, colour, sizing, drag-icon and menu messages
// that frames, views and dialogs name in their maps.
#include "afxwin.h"
#include "afxstate.h"

void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return (HCURSOR)Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }

HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT) {
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    if (HBRUSH hbr = OnDialogCtlColor(msg.message, pDC->GetSafeHdc(), pWnd->GetSafeHwnd()))
        return hbr;
    return (HBRUSH)Default();
}
