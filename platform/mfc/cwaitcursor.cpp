// The wait cursor: counted by the application, so nested waits show it until the outer one
// ends and the cursor from before the first comes back.
#include "afxwin.h"

CWaitCursor::CWaitCursor() {
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(1);
}

CWaitCursor::~CWaitCursor() {
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(-1);
}

void CWaitCursor::Restore() {
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(0);
}

void CCmdTarget::BeginWaitCursor() {
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor() {
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor() {
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(0);
}

void CWinApp::DoWaitCursor(int nCode) {
    if (nCode > 0) {
        HCURSOR hcurPrev = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
        if (m_nWaitCursorCount++ == 0)
            m_hcurWaitCursorRestore = hcurPrev;
    } else if (nCode < 0) {
        if (m_nWaitCursorCount > 0 && --m_nWaitCursorCount == 0)
            ::SetCursor(m_hcurWaitCursorRestore);
    } else if (m_nWaitCursorCount > 0) {
        ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    }
}
