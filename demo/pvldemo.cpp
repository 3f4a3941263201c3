/*
 * pvldemo.cpp - the demonstration program's entry and its main dialog: a tab control with
 * eight tabs whose pages are child dialogs (demopages.cpp), and the Close, Help, Next and
 * Order buttons. It is the reference use of the page protocol: the dialog drives the page
 * changes from the control's switching notifications.
 */
#include "demo/pvldemo.h"
#include <string.h>

HINSTANCE g_hInstance;
HFONT g_hfontDialog;
HFONT g_hfontTitle;
HFONT g_hfontTab;
char g_szHelpPath[MAX_PATH];
// WinHelpA by default; every help request below goes through this pointer.
DEMO_WINHELPPROC g_pfnWinHelp = WinHelpA;

static const char HELP_FILE_NAME[] = "PVLTABS.HLP";

/* One tab of the main control; its colours stay the same while it is the current tab. */
struct DEMO_TAB {
    LPCSTR lpszLabel;
    LPCSTR lpszToolTip;
    COLORREF colorBg;
    COLORREF colorFg;
    // Page callback of the tab, stored in its tab record by InitTabControl.
    PVLTABS_PAGECALLBACK lpfnCallback;
};

// Row order is tab order; "&" in a label marks its mnemonic letter, and Even More Samples keeps
// the library's colours.
static const DEMO_TAB s_DemoTabs[] = {
    { "&Features", "Overview Of Features", RGB(0, 0, 255), RGB(255, 255, 255), Features_Callback },
    { "&Samples", "Some Sample Tab Controls", RGB(0, 255, 0), RGB(0, 128, 128), Samples_Callback },
    { "&More Samples", "Some Sample Applications With Tab Controls", RGB(255, 255, 0), RGB(255, 0, 0),
      MoreSamples_Callback },
    { "&Even More Samples", "More Sample Tab Controls", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR,
      EvenMoreSamples_Callback },
    { "&Tab Wizard", "Tab Wizard Application", RGB(192, 192, 192), RGB(0, 0, 255), TabWizard_Callback },
    { "&Information", "If You Need More Information...", RGB(255, 255, 255), RGB(0, 0, 255),
      Information_Callback },
    { "Other &Products", "About Our Other Products...", RGB(0, 0, 128), RGB(0, 255, 0),
      OtherProducts_Callback },
    { "&Ordering Information", "How To Order PvlTabs/DLL", RGB(255, 0, 0), RGB(0, 255, 255), Ordering_Callback },
};

HFONT CreateDemoFont(int nPoints, int nWeight, LPCSTR lpszFace)
{
    HDC hdc = GetDC(NULL);
    // A negative height asks for character height in pixels: 8 points at 96 dots per inch give
    // -MulDiv(8, 96, 72) = -11.
    int nHeight = -MulDiv(nPoints, GetDeviceCaps(hdc, LOGPIXELSY), 72);
    ReleaseDC(NULL, hdc);
    return CreateFontA(nHeight, 0, 0, 0, nWeight, FALSE, FALSE, FALSE, 0, 0, 0, 0, 4, lpszFace);
}

/* EnumChildWindows visits every descendant; only the direct children get the font. */
struct SETFONTS_DATA {
    HWND hwndParent;
    HFONT hFont;
};

// Returns TRUE so the enumeration goes on through every descendant.
static BOOL CALLBACK SetChildFontsProc(HWND hwndChild, LPARAM lParam)
{
    const SETFONTS_DATA *data = (const SETFONTS_DATA *)lParam;
    if (GetParent(hwndChild) == data->hwndParent)
        SendMessage(hwndChild, WM_SETFONT, (WPARAM)data->hFont, FALSE);
    return TRUE;
}

void SetChildFonts(HWND hwnd, HFONT hFont)
{
    // NULL selects the shared dialog font.
    SETFONTS_DATA data = { hwnd, hFont ? hFont : g_hfontDialog };
    EnumChildWindows(hwnd, SetChildFontsProc, (LPARAM)&data);
}

// Centres the window on the desktop: a 400 x 300 window on a 1024 x 768 desktop goes to (312,
// 234); size, Z order and activation are kept.
void CenterDialog(HWND hwnd)
{
    RECT rcDesktop, rcWindow;
    GetWindowRect(GetDesktopWindow(), &rcDesktop);
    GetWindowRect(hwnd, &rcWindow);
    int cx = rcWindow.right - rcWindow.left;
    int cy = rcWindow.bottom - rcWindow.top;
    int x = rcDesktop.left + (rcDesktop.right - rcDesktop.left - cx) / 2;
    int y = rcDesktop.top + (rcDesktop.bottom - rcDesktop.top - cy) / 2;
    SetWindowPos(hwnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

static void InitTabControl(HWND hwndTab)
{
    PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, FALSE, 0);
    PvlTabs_SetVersion(hwndTab, PVLTABS_2_1);
    for (int i = 0; i < (int)(sizeof s_DemoTabs / sizeof s_DemoTabs[0]); i++) {
        const DEMO_TAB *demo = &s_DemoTabs[i];
        int iTab = PvlTabs_AddTab(hwndTab, demo->lpszLabel);
        PvlTabs_SetToolTip(hwndTab, iTab, demo->lpszToolTip);
        PVLTABS_TAB tab;
        memset(&tab, 0, sizeof tab);
        // Selected and unselected colours are the same, so the current tab keeps its colours.
        tab.colorBg = tab.colorBgSel = demo->colorBg;
        tab.colorFg = tab.colorFgSel = demo->colorFg;
        tab.fEnabled = TRUE;
        // The callback is stored as a DWORD_PTR in the tab record.
        tab.lpfnCallback = (DWORD_PTR)demo->lpfnCallback;
        PvlTabs_SetTabInfo(hwndTab, iTab, &tab);
    }
    PVLTABS_CONTROL ctl;
    memset(&ctl, 0, sizeof ctl);
    ctl.style = PVLTABSSTYLE_SPIRAL_RIGHT_V;
    ctl.nRows = 3;
    ctl.fClientArea = TRUE;
    ctl.fDialog = TRUE;
    ctl.fBoldFont = TRUE;
    ctl.fToolTips = TRUE;
    PvlTabs_SetControlInfo(hwndTab, &ctl);
    PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwndTab, NULL, TRUE);
}

static BOOL OnInitDialog(HWND hwnd)
{
    HWND hwndTab = GetDlgItem(hwnd, IDC_TABS);
    SetChildFonts(hwnd, NULL);
    // Created before the first page is activated, since the information pages' contact lines use
    // it.
    g_hfontTitle = CreateDemoFont(16, FW_BOLD, "Arial");
    SendDlgItemMessage(hwnd, IDC_TITLE, WM_SETFONT, (WPARAM)g_hfontTitle, TRUE);
    g_hfontTab = CreateDemoFont(10, FW_NORMAL, "Arial");
    InitTabControl(hwndTab);
    // The first page is activated before the dialog is registered with the library.
    PvlTabs_ActivatePage(hwnd, hwndTab, NULL, TRUE);
    PvlTabs_RegisterDialog(hwnd);
    SendMessage(hwndTab, WM_SETFONT, (WPARAM)g_hfontTab, TRUE);
    CenterDialog(hwnd);
    // FALSE tells the dialog manager not to set a default focus.
    return FALSE;
}

static void OnTabNotify(HWND hwnd, HWND hwndTab, UINT code)
{
    // The current page is asked to deactivate first; if it refuses, WM_CANCELMODE is sent to the
    // tab control to end its mouse capture or tracking.
    if (code == PVLTABSN_SWITCHING) {
        if (!PvlTabs_DeactivatePage(hwnd, hwndTab))
            SendMessage(hwndTab, WM_CANCELMODE, 0, 0);
    } else if (code == PVLTABSN_SWITCHED) {
        // After the switch the new current tab's page is activated.
        PvlTabs_ActivatePage(hwnd, hwndTab, NULL, FALSE);
    }
}

static void OnNext(HWND hwnd)
{
    HWND hwndTab = GetDlgItem(hwnd, IDC_TABS);
    PVLTABS_CONTROL ctl;
    memset(&ctl, 0, sizeof ctl);
    int iTab = PvlTabs_GetCurrentTab(hwndTab);
    PvlTabs_GetControlInfo(hwndTab, &ctl);
    int iNext = iTab + 1;
    // Wraps round: with 8 tabs and tab 7 current, iNext is 8, so tab 0 follows.
    if (iNext >= ctl.nTabs)
        iNext = 0;
    PvlTabs_SetCurrentTab(hwndTab, iNext);
}

/* Buttons and keys meet here: a button click comes back as a command without control. */
static void OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    // A nonzero lParam marks a message from a control.
    if (lParam) {
        if (id == IDC_TABS) {
            OnTabNotify(hwnd, (HWND)lParam, code);
        } else if (code == BN_CLICKED
                   && (id == IDOK || id == IDCANCEL || id == IDC_ORDERBUTTON || id == IDC_HELPBUTTON || id == IDC_NEXT)) {
            // A click is sent again as WM_COMMAND with its id and lParam 0, so clicks and keys
            // such as Return and Escape reach the switch below by one path.
            SendMessage(hwnd, WM_COMMAND, id, 0);
        }
        return;
    }
    switch (id) {
    case IDC_NEXT:
        OnNext(hwnd);
        break;
    case IDC_HELPBUTTON:
        g_pfnWinHelp(hwnd, g_szHelpPath, HELP_FINDER, 0);
        break;
    case IDC_ORDERBUTTON:
        g_pfnWinHelp(hwnd, g_szHelpPath, HELP_CONTEXT, HELPCONTEXT_ORDERING);
        break;
    case IDOK:
        // The dialog stays open unless the library reports that closing is possible.
        if (PvlTabs_ClosePossible(hwnd, GetDlgItem(hwnd, IDC_TABS)))
            EndDialog(hwnd, 1);
        break;
    case IDCANCEL:
        // Close or Escape ends the dialog without asking the pages.
        EndDialog(hwnd, 0);
        break;
    }
}

static void OnDestroy(HWND hwnd)
{
    // Closes the help viewer, then unregisters the dialog and releases the pages while the tab
    // control still exists, as children are destroyed only after their parent's WM_DESTROY.
    g_pfnWinHelp(hwnd, g_szHelpPath, HELP_QUIT, 0);
    PvlTabs_UnregisterDialog(hwnd);
    PvlTabs_Destroy(hwnd, GetDlgItem(hwnd, IDC_TABS));
}

/* The title and tab fonts are released only here, once every child that shows them
   (the title, the tab control, the pages' contact lines) has been destroyed. */
static void OnNcDestroy(void)
{
    if (g_hfontTitle) {
        DeleteObject(g_hfontTitle);
        g_hfontTitle = NULL;
    }
    if (g_hfontTab) {
        DeleteObject(g_hfontTab);
        g_hfontTab = NULL;
    }
}

// Every message, handled here or not, also reaches the library, whose verdict is returned, except
// WM_INITDIALOG, which returns OnInitDialog's FALSE.
INT_PTR CALLBACK DemoDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        return OnInitDialog(hwnd);
    case WM_COMMAND:
        OnCommand(hwnd, wParam, lParam);
        break;
    case WM_DESTROY:
        OnDestroy(hwnd);
        break;
    case WM_NCDESTROY:
        OnNcDestroy();
        break;
    }
    return PvlTabs_HandleDialogMessage(hwnd, msg, wParam, lParam) ? TRUE : FALSE;
}

/* The help file lives beside the program: its drive and folder with the help file's name. */
static void MakeHelpPath(void)
{
    char szModule[MAX_PATH];
    DWORD cch = GetModuleFileNameA(NULL, szModule, sizeof szModule);
    // A failed or truncated module name leaves an empty string, so the help path becomes the bare
    // file name.
    if (cch == 0 || cch >= sizeof szModule)
        szModule[0] = '\0';
    char *pszName = strrchr(szModule, '\\');
    // Length of the folder with its last backslash: "C:\Demo\pvldemo.exe" gives 8, and the path
    // "C:\Demo\PVLTABS.HLP".
    size_t cchFolder = pszName ? (size_t)(pszName + 1 - szModule) : 0;
    g_szHelpPath[0] = '\0';
    // sizeof HELP_FILE_NAME counts its terminating zero, so the check and the copy include it; a
    // result that would not fit leaves the path empty.
    if (cchFolder + sizeof HELP_FILE_NAME <= sizeof g_szHelpPath) {
        memcpy(g_szHelpPath, szModule, cchFolder);
        memcpy(g_szHelpPath + cchFolder, HELP_FILE_NAME, sizeof HELP_FILE_NAME);
    }
}

/* The exit code is the dialog's result: 1 after Return, 0 after Close or Escape. */
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    g_hInstance = hInstance;
    PvlTabs_RegisterClasses(hInstance, hPrevInstance, FALSE);
    PvlTabs_RegisterApp(hInstance);
    g_hfontDialog = CreateDemoFont(8, FW_NORMAL, "MS Sans Serif");
    MakeHelpPath();
    // Modal, without an owner window; it returns once EndDialog has been called.
    INT_PTR nResult = DialogBoxParamA(hInstance, MAKEINTRESOURCE(IDD_DEMO), NULL, DemoDlgProc, 0);
    // The dialog font is deleted only after every window using it is gone.
    DeleteObject(g_hfontDialog);
    g_hfontDialog = NULL;
    PvlTabs_UnregisterApp(hInstance);
    return (int)nResult;
}
