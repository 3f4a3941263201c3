// CWinApp: the application object. Exactly one exists per program (a global of a class
// derived from CWinApp); its constructor makes it the one AfxGetApp returns.
//
// Test programs (which have their own main) make the application like this:
//     struct CTestApp : CWinApp { BOOL InitInstance() override { return TRUE; } };
//     int main(int argc, char** argv) {
//         CTestApp app;                          // before any framework window exists
//         AfxWinInit(GetModuleHandle(NULL), NULL, "", SW_SHOW);
//         testing::InitGoogleTest(&argc, argv);
//         return RUN_ALL_TESTS();
//     }
// tests/mfc/mfctest_main.cpp does exactly this for every framework test program.
#pragma once
#include "afx.h"
#include "cwinthread.h"
#include <vector>

class CDocTemplate;
class CDocument;
class CPrintDialog;
class CRecentFileList;

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    virtual ~CWinApp();

    // Startup data (set by AfxWinInit).
    HINSTANCE m_hInstance;
    HINSTANCE m_hPrevInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    // The application name: the constructor's argument, else string AFX_IDS_APP_TITLE,
    // else the program file's name without extension. The caption of AfxMessageBox.
    LPCTSTR m_pszAppName;
    LPCTSTR m_pszExeName;       // program file name without folder and extension
    LPCTSTR m_pszProfileName;   // "<exe name>.INI", the private profile of the Profile functions

    virtual BOOL InitInstance() override;
    virtual int ExitInstance() override;

    // Dialog colours: dialogs answer WM_CTLCOLORDLG, WM_CTLCOLORSTATIC, WM_CTLCOLORBTN and
    // WM_CTLCOLORMSGBOX with this background and text colour.
    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));
    // The system draws three-dimensional controls itself: nothing to switch on.
    BOOL Enable3dControls();
    // Reads the profile's standard settings; nMaxMRU is the length of the recent-file list.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

    // Help (cwinapp_help.cpp): the help file, "<program path without extension>.HLP" unless
    // the program puts another malloc'ed path here (the application frees it).
    LPCTSTR m_pszHelpFilePath;
    // Asks the help viewer (through AfxWinHelpProc) for the application's help file, on
    // behalf of the main window.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // The message box of AfxMessageBox; nIDPrompt is its help context (0: none), the topic
    // F1 in the box asks WinHelp for.
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // Documents (cwinapp_doc.cpp). The application owns its templates and deletes them when
    // it goes away.
    void AddDocTemplate(CDocTemplate* pTemplate);
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    // Opens the file with the template whose extension it has (else the first); the
    // single-document template asks to save the current document first.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // The recent-file list (LoadStdProfileSettings makes it): the file goes to its top and
    // the main window's menu shows the list again.
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    // Commands ID_FILE_MRU_FILE1.. (through OnCmdMsg): opens that entry; an entry that
    // cannot be opened leaves the list.
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    // The recent files in hMenu (NULL: the main window's menu); FALSE when it has no place.
    BOOL UpdateRecentFileMenu(HMENU hMenu = NULL);
    // The Open or Save As dialog with the template's filter (and all files); fileName is the
    // name proposed and the one chosen. FALSE when cancelled.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);
    // Writes the recent-file list to the profile (ExitInstance does).
    void SaveStdProfileSettings();
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The wait cursor's count: 1 shows the hourglass, -1 ends one wait, 0 shows it again.
    void DoWaitCursor(int nCode);

    // Printing (cwinapp_print.cpp). The printer the application prints to, as the Print and
    // Print Setup dialogs last left it (orientation, paper...): NULL until first needed, then
    // the default printer's. The application owns both handles and frees them when it goes.
    HGLOBAL m_hDevMode = NULL;
    HGLOBAL m_hDevNames = NULL;
    // Puts the application's printer settings into pPrintDlg (the handles stay the
    // application's); FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    // Runs the Print or Print Setup dialog on the application's printer settings and keeps
    // the settings it leaves; IDOK or IDCANCEL.
    int DoPrintDialog(CPrintDialog* pPD);
    // The Print Setup command (a program maps ID_FILE_PRINT_SETUP to it).
    afx_msg void OnFilePrintSetup();

    // The program's icon resource (the resource handle); NULL when it has none.
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCE(nIDResource)); }

    CRecentFileList* m_pRecentFileList = NULL;
    int m_nWaitCursorCount = 0;
    HCURSOR m_hcurWaitCursorRestore = NULL;

    // Framework state.
    HBRUSH m_hDlgBkBrush;       // NULL until SetDialogBkColor
    COLORREF m_crDlgTextClr;
    UINT m_nMaxMRU;
    std::vector<CObject*> m_templateList;   // the CDocTemplate objects, owned

    afx_msg void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    // Sets the names once the instance handle is known (AfxWinInit).
    void SetAppNames();
    // Makes the recent-file list of m_nMaxMRU entries and reads it from the profile.
    void LoadRecentFileList();
    // lpszModuleBase: the program's path without its extension.
    void SetHelpFilePath(LPCTSTR lpszModuleBase);
    friend BOOL AFXAPI AfxWinInit(HINSTANCE, HINSTANCE, LPTSTR, int);
    CString m_strAppName, m_strExeName, m_strProfileName;
    LPCTSTR m_pszAppNameArg;
};

// Every help request of the framework goes through this pointer (WinHelp unless replaced, so
// that tests can see the requests without a help viewer).
typedef BOOL(WINAPI* AFX_WINHELPPROC)(HWND hWnd, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData);
extern AFX_WINHELPPROC AfxWinHelpProc;

CWinApp* AFXAPI AfxGetApp();
CWnd* AFXAPI AfxGetMainWnd();
HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
LPCTSTR AFXAPI AfxGetAppName();

// Program start: remembers the instance and command line, sets the application's names and
// registers the framework's window classes ("AfxWnd40s", "AfxFrameOrView40s").
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
// WinMain's body: AfxWinInit, InitInstance, then Run (or ExitInstance when InitInstance
// failed); returns the exit code.
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
