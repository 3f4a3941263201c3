// CWinApp: the help file and help requests.
#include "afxwin.h"
#include <stdlib.h>
#include <string.h>

AFX_WINHELPPROC AfxWinHelpProc = ::WinHelpA;

// Beside the program, named after it: the framework's default help file.
void CWinApp::SetHelpFilePath() {
    TCHAR szPath[MAX_PATH + 4];
    DWORD n = ::GetModuleFileName(m_hInstance, szPath, MAX_PATH);
    szPath[n < MAX_PATH ? n : MAX_PATH - 1] = 0;
    LPTSTR pszName = szPath;
    for (LPTSTR p = szPath; *p; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':')
            pszName = p + 1;
    }
    if (LPTSTR pszExt = strrchr(pszName, '.'))
        *pszExt = 0;
    strcat(szPath, ".HLP");
    free((void*)m_pszHelpFilePath);
    m_pszHelpFilePath = _strdup(szPath);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    CWnd* pMainWnd = AfxGetMainWnd();
    AfxWinHelpProc(pMainWnd->GetSafeHwnd(), m_pszHelpFilePath, nCmd, dwData);
}
