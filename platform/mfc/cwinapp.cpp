// CWinApp: the application object, its names, dialog colours and profile.
#include "afxwin.h"
#include "afxstate.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

static CWinApp* s_pApp = NULL;

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_hInstance(NULL), m_hPrevInstance(NULL), m_lpCmdLine(NULL), m_nCmdShow(SW_SHOWNORMAL),
      m_pszAppName(NULL), m_pszExeName(NULL), m_pszProfileName(NULL), m_hDlgBkBrush(NULL),
      m_crDlgTextClr(RGB(0, 0, 0)), m_nMaxMRU(0), m_pszAppNameArg(lpszAppName) {
    m_pszHelpFilePath = NULL;
    s_pApp = this;
}

CWinApp::~CWinApp() {
    for (CObject* pTemplate : m_templateList)
        delete pTemplate;
    m_templateList.clear();
    delete m_pRecentFileList;
    if (m_hDlgBkBrush != NULL)
        ::DeleteObject(m_hDlgBkBrush);
    free((void*)m_pszHelpFilePath);
    if (m_hDevMode != NULL)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames != NULL)
        ::GlobalFree(m_hDevNames);
    if (s_pApp == this)
        s_pApp = NULL;
}

void CWinApp::SetAppNames() {
    TCHAR szPath[MAX_PATH];
    DWORD n = ::GetModuleFileName(m_hInstance, szPath, MAX_PATH);
    szPath[n < MAX_PATH ? n : MAX_PATH - 1] = 0;
    LPTSTR pszName = szPath;
    for (LPTSTR p = szPath; *p; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':')
            pszName = p + 1;
    }
    if (LPTSTR pszExt = strrchr(pszName, '.'))
        *pszExt = 0;
    m_strExeName = pszName;
    m_pszExeName = m_strExeName;

    if (m_pszAppNameArg != NULL)
        m_strAppName = m_pszAppNameArg;
    else if (!m_strAppName.LoadString(AFX_IDS_APP_TITLE))
        m_strAppName = m_strExeName;
    m_pszAppName = m_strAppName;

    // No folder: the profile lives in the Windows folder.
    m_strProfileName = m_strExeName + ".INI";
    m_pszProfileName = m_strProfileName;
    SetHelpFilePath(szPath);   // the program's path, its extension cut off above
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    return CWinThread::ExitInstance();
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText) {
    if (m_hDlgBkBrush != NULL)
        ::DeleteObject(m_hDlgBkBrush);
    m_hDlgBkBrush = ::CreateSolidBrush(clrCtlBk);
    m_crDlgTextClr = clrCtlText;
}

BOOL CWinApp::Enable3dControls() {
    return TRUE;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    m_nMaxMRU = nMaxMRU;
    LoadRecentFileList();   // cwinapp_doc.cpp
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
    return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
    TCHAR szValue[16];
    wsprintf(szValue, "%d", nValue);
    return ::WritePrivateProfileString(lpszSection, lpszEntry, szValue, m_pszProfileName);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
    if (lpszDefault == NULL)
        lpszDefault = "";
    // The profile functions give no length in advance: grow until the value fits.
    for (DWORD nSize = 256;; nSize *= 2) {
        CString s;
        DWORD n = ::GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault, s.GetBuffer(nSize),
                                            nSize + 1, m_pszProfileName);
        if (n < nSize - 1 || nSize >= 65536) {
            s.ReleaseBuffer(n);
            return s;
        }
    }
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
    return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

// F1 in a box with a help context: the box hands its context here instead of sending WM_HELP
// to its owner, whose Help command would open the help contents over the topic.
static void CALLBACK MessageBoxHelp(LPHELPINFO lpHelpInfo) {
    if (CWinApp* pApp = AfxGetApp())
        pApp->WinHelp(lpHelpInfo->dwContextId, HELP_CONTEXT);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) {
    // Owned by the window the user works in (the last active popup of the main window),
    // so the box is modal to it.
    HWND hWndOwner = ::GetActiveWindow();
    if (hWndOwner == NULL)
        hWndOwner = m_pMainWnd->GetSafeHwnd();
    if (hWndOwner != NULL)
        hWndOwner = ::GetLastActivePopup(hWndOwner);
    if (hWndOwner != NULL && !::IsWindowEnabled(hWndOwner))
        hWndOwner = NULL;
    MSGBOXPARAMS params = {};
    params.cbSize = sizeof(params);
    params.hwndOwner = hWndOwner;
    params.lpszText = lpszPrompt;
    params.lpszCaption = m_pszAppName;
    params.dwStyle = nType;
    // nIDPrompt is the box's help context, 0 for none: F1 then goes to the owner as before.
    params.dwContextHelpId = nIDPrompt;
    params.lpfnMsgBoxCallback = nIDPrompt != 0 ? MessageBoxHelp : NULL;
    return ::MessageBoxIndirect(&params);
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != NULL)
        m_pMainWnd->PostMessage(WM_CLOSE);
}

CWinApp* AFXAPI AfxGetApp() {
    return s_pApp;
}

CWnd* AFXAPI AfxGetMainWnd() {
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL ? pApp->m_pMainWnd : NULL;
}

HINSTANCE AFXAPI AfxGetInstanceHandle() {
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->m_hInstance != NULL ? pApp->m_hInstance : ::GetModuleHandle(NULL);
}

HINSTANCE AFXAPI AfxGetResourceHandle() {
    return AfxGetInstanceHandle();
}

LPCTSTR AFXAPI AfxGetAppName() {
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL ? pApp->m_pszAppName : NULL;
}
