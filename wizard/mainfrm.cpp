// mainfrm.cpp - the main frame: creation with toolbar, status bar and the Sample dialog, and
// the placement kept in the profile.
#include "wizard/mainfrm.h"

#include "wizard/celledit.h"
#include "wizard/cellgrid.h"
#include "wizard/formpage.h"
#include "wizard/resource.h"
#include "wizard/sampledlg.h"
#include "wizard/windowclass.h"
#include "wizard/windowplacement.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

static const char MAINFRAME_CLASS[] = "PvlWizardFrame";
static const char SECTION_SETTINGS[] = "Settings";
static const char KEY_WINDOWPOS[] = "WindowPos";

static const UINT s_buttons[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE,
    ID_SEPARATOR,
    ID_FILE_PRINT_PREVIEW_WIZ, ID_FILE_PRINT_WIZ,
    ID_SEPARATOR,
    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
    ID_SEPARATOR,
    ID_APP_ABOUT,
};

static const UINT s_indicators[] = {
    ID_SEPARATOR,   // the message pane
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

// The Edit commands on an edit control of a form page: the Class Info names, the cell editors
// of the Tabs and ToolTips grids, the Style page's numbers. The frame's accelerators take the
// keys before the page's dialog keys would let the control see them, and no view handles the
// commands there, so the frame gives them to the edit control itself, and enables them by
// what the control holds. (The code pages are edit views: they handle them as views.)
struct PageEditCommand {
    UINT nID;
    UINT message;                       // what the edit control is sent
    BOOL (*pfnEnabled)(HWND hwndEdit);  // whether there is something to act on
};

static BOOL HasSelection(HWND hwndEdit)
{
    DWORD nStart = 0, nEnd = 0;
    ::SendMessage(hwndEdit, EM_GETSEL, (WPARAM)&nStart, (LPARAM)&nEnd);
    return nStart != nEnd;
}

static BOOL IsWritable(HWND hwndEdit)
{
    return (::GetWindowLong(hwndEdit, GWL_STYLE) & ES_READONLY) == 0;
}

static BOOL CanUndo(HWND hwndEdit) { return ::SendMessage(hwndEdit, EM_CANUNDO, 0, 0) != 0; }
static BOOL CanCut(HWND hwndEdit) { return HasSelection(hwndEdit) && IsWritable(hwndEdit); }
static BOOL CanPaste(HWND hwndEdit) { return IsWritable(hwndEdit) && ::IsClipboardFormatAvailable(CF_TEXT); }

static const PageEditCommand s_pageEditCommands[] = {
    {ID_EDIT_UNDO, EM_UNDO, CanUndo},
    {ID_EDIT_CUT, WM_CUT, CanCut},
    {ID_EDIT_COPY, WM_COPY, HasSelection},
    {ID_EDIT_PASTE, WM_PASTE, CanPaste},
};

// The focused window when it is an edit control inside a form page of this frame, else NULL.
static HWND FocusedPageEdit(HWND hwndFrame)
{
    HWND hwndFocus = ::GetFocus();
    char szClass[8] = "";
    if (hwndFocus == NULL || !::IsChild(hwndFrame, hwndFocus) ||
        ::GetClassName(hwndFocus, szClass, sizeof(szClass)) == 0 || lstrcmpi(szClass, "Edit") != 0)
        return NULL;
    for (HWND hwnd = ::GetParent(hwndFocus); hwnd != NULL && hwnd != hwndFrame; hwnd = ::GetParent(hwnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFormPage))) return hwndFocus;
    }
    return NULL;
}

// A command of the frame acts on the layout, so a cell being edited on a page gives its value
// first, as it does for the Alt key or a click outside the grid: a command by its accelerator
// would otherwise open its dialog, which takes the focus, and the editor that loses it drops
// what the user sees typed (Save would leave it out, New and Open would not ask). Closing the
// window is such a command too, however it comes: the close button, the window manager, the
// system menu or the end of the session ask whether to save what the user sees. The editor
// may be open without the focus, which the user took to another window. FALSE when the page
// keeps its editor (it refuses the value): the command is not run then.
static BOOL TakeCellEdit(HWND hwndFrame)
{
    HWND hwndEditor = CellEditorIn(hwndFrame);
    if (hwndEditor == NULL) return TRUE;
    SendAcceptCell(hwndEditor);   // the page ends the edit, the focus back on the grid
    return !::IsWindow(hwndEditor);
}

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_QUERYENDSESSION, OnQueryEndSession)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_pSampleDlg(NULL)
{
    m_lpszClassName = RegisterWizardClass(MAINFRAME_CLASS, CS_DBLCLKS, NULL, NULL,
                                          ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_MAINFRAME)));
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (m_lpszClassName != NULL) cs.lpszClass = m_lpszClassName;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;

    // A saved placement comes back in the normal state, whatever state it was saved in, and
    // whole on the screen. It only places the frame: the framework shows it once the document
    // is there, after the Sample dialog, as on a start without one. A window manager offers the
    // focus to the window it maps last, and the frame must be that window.
    WINDOWPLACEMENT wp;
    if (ReadWindowPlacement(&wp, SECTION_SETTINGS, KEY_WINDOWPOS)) {
        wp.showCmd = SW_HIDE;
        FitPlacementToWorkArea(&wp);
        ::SetWindowPlacement(m_hWnd, &wp);
    }

    SIZE sizeButton = {23, 22}, sizeImage = {16, 15};
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadBitmap(IDR_MAINFRAME) ||
        !m_wndToolBar.SetButtons(s_buttons, sizeof(s_buttons) / sizeof(s_buttons[0])))
        return -1;
    m_wndToolBar.SetSizes(sizeButton, sizeImage);
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(s_indicators, sizeof(s_indicators) / sizeof(s_indicators[0])))
        return -1;
    m_wndStatusBar.SetFont(&WizardApp()->m_fontDialog, TRUE);

    m_pSampleDlg = new CSampleDlg(this);
    if (!m_pSampleDlg->Create(this)) {
        delete m_pSampleDlg;
        m_pSampleDlg = NULL;
        return -1;
    }
    WizardApp()->m_pSampleDlg = m_pSampleDlg;
    WizardApp()->m_pSampleTabs = &m_pSampleDlg->m_tabSample;
    ::SetActiveWindow(m_hWnd);
    return 0;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    for (const PageEditCommand& command : s_pageEditCommands) {
        HWND hwndEdit = command.nID == nID ? FocusedPageEdit(m_hWnd) : NULL;
        if (hwndEdit == NULL) continue;
        if (nCode == (int)CN_UPDATE_COMMAND_UI && pExtra != NULL) {
            static_cast<CCmdUI*>(pExtra)->Enable(command.pfnEnabled(hwndEdit));
            return TRUE;
        }
        if (nCode == CN_COMMAND && pHandlerInfo == NULL) {
            ::SendMessage(hwndEdit, command.message, 0, 0);
            return TRUE;
        }
    }
    // Every other command, from the menu, an accelerator or the toolbar, ends a cell edit first.
    if (nCode == CN_COMMAND && pHandlerInfo == NULL && !TakeCellEdit(m_hWnd)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::OnClose()
{
    if (!TakeCellEdit(m_hWnd)) return;
    WINDOWPLACEMENT wp;
    wp.length = sizeof(wp);
    if (::GetWindowPlacement(m_hWnd, &wp)) WriteWindowPlacement(&wp, SECTION_SETTINGS, KEY_WINDOWPOS);
    CFrameWnd::OnClose();
}

// The session ends only when the layout is saved or the user lets it go; Cancel keeps the
// program and the session running.
LRESULT CMainFrame::OnQueryEndSession(WPARAM, LPARAM)
{
    if (!TakeCellEdit(m_hWnd)) return FALSE;
    return g_pWizardDoc == NULL || g_pWizardDoc->SaveModified();
}

void CMainFrame::OnDestroy()
{
    CFrameWnd::OnDestroy();
    if (m_pSampleDlg != NULL) {
        // The application's pointers go first: nothing reaches the sample while it goes.
        WizardApp()->m_pSampleTabs = NULL;
        WizardApp()->m_pSampleDlg = NULL;
        m_pSampleDlg->DestroyWindow();
        delete m_pSampleDlg;
        m_pSampleDlg = NULL;
    }
}
