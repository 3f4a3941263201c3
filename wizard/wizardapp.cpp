// wizardapp.cpp - pvlwizard's application object. The tab library's MFC classes are compiled
// here, once for the program.
#include "wizard/wizardapp.h"

#include <stdlib.h>
#include <string.h>

#include "color/pvlclr.h"
#include "decor/pvldec.h"
#include "tree/pvltree.h"
#include "wizard/aboutdlg.h"
#include "wizard/mainfrm.h"
#include "wizard/resource.h"
#include "wizard/wizarddoc.h"
#include "wizard/wizardview.h"

#include "mfc/pvltbm.cpp"

// Only a file name: InitInstance joins it to the drive and directory of the program file.
static const char HELP_FILE[] = "PvlTabs.hlp";
static const int MAX_RECENT_FILES = 8;

// ID_HELP and ID_HELP_CONTENTS share OnHelpContents; New, Open and the wizard's own Print Setup
// identifier go straight to CWinApp's handlers.
BEGIN_MESSAGE_MAP(CWizardApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
    ON_COMMAND(ID_HELP, OnHelpContents)
    ON_COMMAND(ID_HELP_SEARCH, OnHelpSearch)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP_WIZ, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CWizardApp theApp;

CWizardApp::CWizardApp()
    : m_pSampleTabs(NULL), m_pSampleDlg(NULL)
{
    m_szHelpPath[0] = '\0';
}

// One companion control: its classes, then (only when they are there) the application's
// private classes, whose result does not matter.
static BOOL RegisterControl(BOOL (WINAPI *pfnClass)(HINSTANCE, HINSTANCE, BOOL), BOOL (WINAPI *pfnApp)(HINSTANCE),
                            HINSTANCE hInstance, HINSTANCE hPrevInstance)
{
    // A failed class registration returns before pfnApp runs, so no application registration is
    // made for a control whose classes are missing.
    if (!pfnClass(hInstance, hPrevInstance, FALSE)) return FALSE;
    pfnApp(hInstance);
    return TRUE;
}

BOOL CWizardApp::InitInstance()
{
    Enable3dControls();
    LoadStdProfileSettings(MAX_RECENT_FILES);

    // The || chain stops at the first control that fails, so the later controls are not registered
    // and start-up ends with FALSE.
    if (!RegisterControl(PvlTree_RegisterClass, PvlTree_RegisterApp, m_hInstance, m_hPrevInstance) ||
        !RegisterControl(PvlTabs_RegisterClasses, PvlTabs_RegisterApp, m_hInstance, m_hPrevInstance) ||
        !RegisterControl(PvlColor_RegisterClass, PvlColor_RegisterApp, m_hInstance, m_hPrevInstance) ||
        !RegisterControl(PvlDecor_RegisterClasses, PvlDecor_RegisterApp, m_hInstance, m_hPrevInstance))
        return FALSE;

    HDC hdc = ::GetDC(NULL);
    int cyPixels = ::GetDeviceCaps(hdc, LOGPIXELSY);
    ::ReleaseDC(NULL, hdc);
    // A negative height asks for the character height: at 96 dots per inch MulDiv(-8, 96, 72)
    // rounds -10.67 to -11 pixels.
    m_fontDialog.CreateFont(MulDiv(-8, cyPixels, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");

    // The help file lies beside the program file, wherever the program is started from.
    char szModule[MAX_PATH], szDrive[_MAX_DRIVE], szDir[_MAX_DIR];
    ::GetModuleFileNameA(m_hInstance, szModule, sizeof(szModule));
    _splitpath(szModule, szDrive, szDir, NULL, NULL);
    _makepath(m_szHelpPath, szDrive, szDir, HELP_FILE, NULL);
    // The earlier help path is freed before the copy of m_szHelpPath takes its place; ExitInstance
    // frees that copy.
    free((void*)m_pszHelpFilePath);
    m_pszHelpFilePath = _strdup(m_szHelpPath);

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CWizardDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CWizardView)));
    // Makes the first document, frame and view through the template just added, so the program
    // opens on a new layout.
    OnFileNew();
    return TRUE;
}

int CWizardApp::ExitInstance()
{
    // All four application registrations are undone before any class is unregistered.
    PvlDecor_UnregisterApp(m_hInstance);
    PvlColor_UnregisterApp(m_hInstance);
    PvlTabs_UnregisterApp(m_hInstance);
    PvlTree_UnregisterApp(m_hInstance);
    PvlTabs_UnregisterClasses(m_hInstance);
    PvlTree_UnregisterClass(m_hInstance);
    PvlColor_UnregisterClass(m_hInstance);
    PvlDecor_UnregisterClasses(m_hInstance);
    // The help path is the application's: freed once, here.
    free((void*)m_pszHelpFilePath);
    m_pszHelpFilePath = NULL;
    return CWinApp::ExitInstance();
}

void CWizardApp::SetChildFonts(CWnd* pWnd)
{
    // GW_HWNDNEXT walks the siblings of the first child, so grandchildren keep their fonts; lParam
    // FALSE asks for no redraw.
    for (HWND hwndChild = ::GetWindow(pWnd->m_hWnd, GW_CHILD); hwndChild != NULL;
         hwndChild = ::GetWindow(hwndChild, GW_HWNDNEXT))
        ::SendMessage(hwndChild, WM_SETFONT, (WPARAM)(HFONT)m_fontDialog, FALSE);
}

void CWizardApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CWizardApp::OnHelpContents()
{
    // HELP_FINDER opens the contents of the help file named by m_pszHelpFilePath.
    WinHelp(0, HELP_FINDER);
}

void CWizardApp::OnHelpSearch()
{
    WinHelp((DWORD_PTR)"", HELP_PARTIALKEY);
}
