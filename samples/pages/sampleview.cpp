/*
 * sampleview.cpp - pvlpages' view: builds the tab control and its pages, keeps them laid out
 * below a thin strip, runs the page protocol on the control's switching notifications, and
 * gives the keyboard the navigation of a tabbed dialog.
 */
#include "samples/pages/sampleview.h"
#include "samples/pages/resource.h"
#include "samples/pages/viewclass.h"

IMPLEMENT_DYNCREATE(CSampleView, CView)

BEGIN_MESSAGE_MAP(CSampleView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_PVLTABSN_SWITCHING(IDC_TABS, OnTabSwitching)
    ON_PVLTABSN_SWITCHED(IDC_TABS, OnTabSwitched)
END_MESSAGE_MAP()

static const UINT IDC_STATIC_CHILD = 0xFFFF;
static const int STRIP_HEIGHT = 5;       // the visible strip above the tabs
static const int LABEL_POINTS = 12;      // size of the tab labels' font
static const COLORREF SELECTED_LABEL = RGB(0, 0, 255);

static const RECT EMPTY_RECT = {0, 0, 0, 0};

struct SAMPLE_TAB {
    const char *lpszLabel;
    const char *lpszToolTip;
};

static const SAMPLE_TAB SAMPLE_TABS[] = {
    {"&Listbox", "ToolTip for the ListBox tab"},
    {"&Edit Control", "ToolTip for the Edit Control tab"},
    {"&Other Listbox", "ToolTip for the Other ListBox tab"},
};

BOOL CSampleView::PreCreateWindow(CREATESTRUCT& cs)
{
    UseTestViewClass(cs);
    return CView::PreCreateWindow(cs);
}

void CSampleView::OnDraw(CDC* pDC)
{
    (void)pDC;
}

// ---- Creation ------------------------------------------------------------------------------

static void FillTabRecord(PVLTABS_TAB* pTab)
{
    memset(pTab, 0, sizeof *pTab);
    pTab->colorBg = PVLTABS_NOCOLOR;
    pTab->colorFg = PVLTABS_NOCOLOR;
    pTab->colorBgSel = PVLTABS_NOCOLOR;
    pTab->colorFgSel = SELECTED_LABEL;
    pTab->fEnabled = TRUE;
}

static void FillControlRecord(PVLTABS_CONTROL* pCtl)
{
    memset(pCtl, 0, sizeof *pCtl);
    pCtl->style = PVLTABSSTYLE_SIMPLE;
    pCtl->nRows = 1;
    pCtl->leftMargin = 5;
    pCtl->rightMargin = 5;
    pCtl->fDialog = TRUE;
    pCtl->fScrollable = TRUE;
    pCtl->fBoldFont = TRUE;
    pCtl->fToolTips = TRUE;
    pCtl->fCondScrollButtons = TRUE;
}

// Adds the three tabs with their tooltips, colours and pages.
void CSampleView::AddPages()
{
    CPvlTabsWindowPage* pages[] = {&m_ListBoxPage, &m_EditPage, &m_OtherListBoxPage};
    PVLTABS_TAB tab;
    FillTabRecord(&tab);
    for (int i = 0; i < (int)ARRAYSIZE(SAMPLE_TABS); i++) {
        int index = m_Tab.AddTab(SAMPLE_TABS[i].lpszLabel);
        m_Tab.SetToolTip(index, SAMPLE_TABS[i].lpszToolTip);
        m_Tab.SetTabInfo(index, &tab);
        m_Tab.SetTabWindowPage(index, pages[i], 0);
    }
}

int CSampleView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_Strip.Create("", WS_CHILD | WS_VISIBLE | SS_SIMPLE, EMPTY_RECT, this, IDC_STATIC_CHILD))
        return -1;
    if (!m_Frame.Create("", WS_CHILD | SS_SIMPLE, EMPTY_RECT, this, IDC_STATIC_CHILD))
        return -1;
    if (!m_Tab.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP, EMPTY_RECT, this,
                      IDC_TABS))
        return -1;

    m_Tab.SetRedraw(FALSE);
    HDC hdcScreen = ::GetDC(NULL);
    int height = ::MulDiv(LABEL_POINTS, ::GetDeviceCaps(hdcScreen, LOGPIXELSY), 72);
    ::ReleaseDC(NULL, hdcScreen);
    m_Font.CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    m_Tab.SetFont(&m_Font, FALSE);
    m_Tab.SetVersion(PVLTABS_2_1);
    AddPages();

    PVLTABS_CONTROL ctl;
    FillControlRecord(&ctl);
    m_Tab.SetControlInfo(&ctl);
    m_Tab.SetRedraw(TRUE);
    m_Tab.Invalidate(TRUE);

    // A first page that cannot be made leaves the page area empty; the view still works.
    InitializeTabControl(this, 0, &m_Tab, &m_Frame);
    PvlTabs_RegisterWindow(m_hWnd);
    return 0;
}

// ---- Layout, focus and destruction ---------------------------------------------------------

void CSampleView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    RECT rc;
    GetClientRect(&rc);
    const int width = rc.right, height = rc.bottom;
    m_Strip.MoveWindow(0, 0, width, STRIP_HEIGHT, TRUE);
    PVLTABS_CONTROL ctl;
    if (!m_Tab.GetControlInfo(&ctl))
        return;
    int tabHeight = ctl.naturalSize;
    m_Tab.MoveWindow(0, STRIP_HEIGHT, width, tabHeight, TRUE);
    m_Frame.MoveWindow(0, tabHeight + STRIP_HEIGHT, width, height - tabHeight - STRIP_HEIGHT, TRUE);
    m_Tab.AdjustPage();
}

void CSampleView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    m_Tab.SetFocus();
}

void CSampleView::OnDestroy()
{
    TerminateTabControl(this, &m_Tab);
    PvlTabs_UnregisterWindow(m_hWnd);
    CView::OnDestroy();
}

// The library passes a close request from a page on to the page's parent, the view; the view
// goes only with its frame.
void CSampleView::OnClose()
{
}

// ---- Page switching ------------------------------------------------------------------------

void CSampleView::OnTabSwitching()
{
    TabSwitching(this, &m_Tab);
}

void CSampleView::OnTabSwitched()
{
    TabSwitched(this, &m_Tab);
}

// ---- Keyboard ------------------------------------------------------------------------------

// The view is no dialog, but its children are navigated as a dialog's: Tab between them, and
// through the library's message filter (which the dialog manager calls) Ctrl+Tab and the
// mnemonics of the tabs and pages.
BOOL CSampleView::PreTranslateMessage(MSG* pMsg)
{
    if (::IsDialogMessage(m_hWnd, pMsg))
        return TRUE;
    return CView::PreTranslateMessage(pMsg);
}

// WM_NEXTDLGCTL is carried out by dialogs only; the view does it itself, since the dialog
// manager and the library send it here.
void CSampleView::MoveFocus(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(lParam)) {
        ::SetFocus((HWND)wParam);
        return;
    }
    HWND hwndFocus = ::GetFocus();
    HWND hwndNext = ::GetNextDlgTabItem(m_hWnd, hwndFocus, wParam != 0);
    if (hwndNext != NULL)
        ::SetFocus(hwndNext);
}

LRESULT CSampleView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NEXTDLGCTL) {
        MoveFocus(wParam, lParam);
        return TRUE;
    }
    LRESULT lResult;
    if (PvlTabs_HandleWindowMessage(m_hWnd, message, wParam, lParam, &lResult))
        return lResult;
    return CView::WindowProc(message, wParam, lParam);
}
