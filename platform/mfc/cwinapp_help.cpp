// CWinApp: the help file and help requests.
#include "afxwin.h"
#include <stdlib.h>
#include <string.h>

AFX_WINHELPPROC AfxWinHelpProc = ::WinHelpA;

// Beside the program, named after it: the framework's default help file.
void CWinApp::SetHelpFilePath(LPCTSTR lpszModuleBase) {
    const CString strPath = CString(lpszModuleBase) + ".HLP";
    free((void*)m_pszHelpFilePath);
    m_pszHelpFilePath = _strdup(strPath);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    CWnd* pMainWnd = AfxGetMainWnd();
    AfxWinHelpProc(pMainWnd->GetSafeHwnd(), m_pszHelpFilePath, nCmd, dwData);
}
