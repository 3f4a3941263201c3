// tipspage.cpp - the ToolTips page: the switch, the grid and the tooltip editor.
#include "wizard/tipspage.h"

#include "wizard/celledit.h"
#include "wizard/resource.h"
#include "wizard/sampletabs.h"
#include "wizard/tabspage.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

static const UINT ID_CELLEDIT = 100;
static const int MAX_TIP = 79;
static const UINT TREEN_ITEMPRESS = PVLTREEN_LBUTTONDOWN + PVLTREEAREA_ITEM;
static const UINT TREEN_ITEMDBLCLK = PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_ITEM;
// The read-only labels lie on grey; their text is greyed too while tooltips are off.
static const COLORREF LABEL_BACKGROUND = RGB(192, 192, 192);
static const COLORREF LABEL_TEXT = RGB(0, 0, 0);
static const COLORREF LABEL_TEXT_OFF = RGB(128, 128, 128);

IMPLEMENT_DYNCREATE(CToolTipsPage, CFormPage)

BEGIN_MESSAGE_MAP(CToolTipsPage, CFormPage)
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_ENABLETIPS, OnEnableTips)
    ON_CONTROL(TREEN_ITEMPRESS, IDC_TIPSGRID, OnStartEdit)
    ON_CONTROL(TREEN_ITEMDBLCLK, IDC_TIPSGRID, OnStartEdit)
    ON_CONTROL(PVLTREEN_CANCELCHILD, IDC_TIPSGRID, OnCancelCell)
    ON_CONTROL(PVLTREEN_ACCEPTCHILD, IDC_TIPSGRID, OnAcceptCell)
END_MESSAGE_MAP()

CToolTipsPage::CToolTipsPage()
    : CFormPage(IDD_TIPSPAGE), m_nItem(-1), m_nColumn(-1), m_pEdit(NULL)
{
}

CToolTipsPage::~CToolTipsPage()
{
    delete m_pEdit;   // an editor whose window went with the grid
}

void CToolTipsPage::DoDataExchange(CDataExchange* pDX)
{
    CFormPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENABLETIPS, m_btnEnable);
    DDX_Control(pDX, IDC_TIPSGRID, m_grid);
}

BOOL CToolTipsPage::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    return ActivateFormPage(pParent, pTabCtl);
}

void CToolTipsPage::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    DeactivateFormPage(pParent, pTabCtl, fFinal);
}

void CToolTipsPage::OnInitialUpdate()
{
    UpdateData(FALSE);
    m_grid.SendMessage(PVLTREEM_SETSHOWHEADERS, TRUE);
    m_grid.SendMessage(PVLTREEM_SETLINES, FALSE);
    m_grid.SendMessage(PVLTREEM_SETBUTTONS, FALSE);
    m_grid.SendMessage(PVLTREEM_SETROOTBUTTONS, FALSE);
    m_grid.SendMessage(PVLTREEM_SETGRIDLINES, TRUE);
    m_grid.SendMessage(PVLTREEM_SETELLIPSIS, TRUE);
    m_grid.SendMessage(PVLTREEM_SETINACTIVESEL, 1);
    m_grid.SendMessage(PVLTREEM_SETHEADERBUTTONS, TRUE);

    PVLTREE_COLUMNEX columns[NCOLUMNS];
    memset(columns, 0, sizeof columns);
    static const char* const s_titles[NCOLUMNS] = {"Label", "ToolTip Text"};
    static const int s_widths[NCOLUMNS] = {52, -1};
    for (int i = 0; i < NCOLUMNS; i++) {
        columns[i].width = s_widths[i];
        columns[i].headerFlags = PVLTREE_HDR_SPRINGBACK;
        columns[i].title = (char*)s_titles[i];
        columns[i].bitmapStyle = 2;
    }
    m_grid.SendMessage(PVLTREEM_SETCOLUMNSEX, NCOLUMNS, (LPARAM)columns);

    m_grid.SendMessage(PVLTREEM_SETROWHEADERSTYLE, 3);
    m_grid.SendMessage(PVLTREEM_SETROWHEADERFLAGS, 0, PVLTREE_RH_NOTPRESSED);
    m_grid.SendMessage(PVLTREEM_SETROWTITLEFLAGS, 0, PVLTREE_HDR_SPRINGBACK);
    WPARAM hFont = (WPARAM)m_grid.SendMessage(WM_GETFONT);
    m_grid.SendMessage(PVLTREEM_SETHEADERFONT, hFont, MAKELPARAM(FALSE, 0));
    m_grid.SendMessage(PVLTREEM_SETROWHEADERFONT, hFont, MAKELPARAM(FALSE, 0));

    FillGrid();

    // The labels fit, with room to grow.
    m_grid.SendMessage(PVLTREEM_AUTOSIZECOLUMN, COL_LABEL);
    PVLTREE_COLUMNEX* pCurrent = NULL;
    if (m_grid.SendMessage(PVLTREEM_GETCOLUMNSEX, 0, (LPARAM)&pCurrent) == NCOLUMNS && pCurrent != NULL) {
        memcpy(columns, pCurrent, sizeof columns);
        for (int i = 0; i < NCOLUMNS; i++) {
            columns[i].title = (char*)s_titles[i];
            columns[i].titleCopy = NULL;
        }
        columns[COL_LABEL].width *= 2;
        m_grid.SendMessage(PVLTREEM_SETCOLUMNSEX, NCOLUMNS, (LPARAM)columns);
    }

    CFormPage::OnInitialUpdate();
}

void CToolTipsPage::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    if (m_grid.m_hWnd == NULL || g_pWizardDoc == NULL) return;
    BOOL fToolTips = g_pWizardDoc->m_layout.fToolTips;
    m_btnEnable.SendMessage(BM_SETCHECK, fToolTips ? BST_CHECKED : BST_UNCHECKED);
    m_grid.EnableWindow(fToolTips);
    if (lHint != 1 && lHint != 2) FillGrid();
}

void CToolTipsPage::FillGrid()
{
    if (m_grid.m_hWnd == NULL) return;
    int caret = (int)m_grid.SendMessage(PVLTREEM_GETCARET);
    int top = (int)m_grid.SendMessage(PVLTREEM_GETTOPINDEX);
    int hpos = (int)m_grid.SendMessage(PVLTREEM_GETHORZPOS);
    m_grid.SendMessage(WM_SETREDRAW, FALSE);
    m_grid.SendMessage(PVLTREEM_DELETEALL);

    COLORREF colorText = g_pWizardDoc != NULL && g_pWizardDoc->m_layout.fToolTips ? LABEL_TEXT : LABEL_TEXT_OFF;
    CSampleTabs* pTabs = WizardApp()->m_pSampleTabs;
    HWND hwndTabs = SampleTabsWindow();
    int count = hwndTabs != NULL ? (int)::SendMessage(hwndTabs, PVLTABSM_GETTABCOUNT, 0, 0) : 0;
    for (int i = 0; i < count; i++) {
        CString label, tip;
        pTabs->GetTabLabel(i, label);
        int item = (int)m_grid.SendMessage(PVLTREEM_ADDITEM, 0, (LPARAM)(LPCSTR)label);
        if (item < 0) break;
        PVLTREE_CELL cell = {PVLTREE_CELLVERSION, item, COL_LABEL, LABEL_BACKGROUND, colorText,
                             LABEL_BACKGROUND, colorText, NULL, NULL, 0};
        m_grid.SendMessage(PVLTREEM_SETCELL, 0, (LPARAM)&cell);
        pTabs->GetToolTip(i, tip);
        m_grid.SendMessage(PVLTREEM_SETTEXTCOLUMN, COL_TIP);
        m_grid.SendMessage(PVLTREEM_SETTEXT, item, (LPARAM)(LPCSTR)tip);
        m_grid.SendMessage(PVLTREEM_SETTEXTCOLUMN, COL_LABEL);
    }

    m_grid.SendMessage(PVLTREEM_SETCARET, caret);
    m_grid.SendMessage(PVLTREEM_SETSEL, caret);
    m_grid.SendMessage(PVLTREEM_SETTOPINDEX, top);
    m_grid.SendMessage(PVLTREEM_SETHORZPOS, hpos);
    m_grid.SendMessage(WM_SETREDRAW, TRUE);
    m_grid.Invalidate();
    m_grid.SendMessage(PVLTREEM_SETROWHEADERWIDTH, (WPARAM)-1);
    m_grid.SendMessage(PVLTREEM_CALCHORZEXTENT);
    m_grid.SendMessage(PVLTREEM_ADJUSTHEIGHT, 0);
}

void CToolTipsPage::OnSize(UINT nType, int cx, int cy)
{
    CFormPage::OnSize(nType, cx, cy);
    if (m_grid.m_hWnd == NULL) return;
    RECT rc;
    m_grid.GetWindowRect(&rc);
    ::MapWindowPoints(NULL, m_hWnd, (POINT*)&rc, 2);
    int width = cx - 2 * rc.left;
    if (width < 0) width = 0;
    m_grid.SetWindowPos(NULL, 0, 0, width, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_grid.SendMessage(PVLTREEM_ADJUSTHEIGHT, 0);
}

void CToolTipsPage::OnEnableTips()
{
    if (g_pWizardDoc == NULL) return;
    g_pWizardDoc->m_layout.fToolTips = m_btnEnable.SendMessage(BM_GETCHECK) == BST_CHECKED;
    FillGrid();
    g_pWizardDoc->SetModifiedFlag(TRUE);
    g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
}

void CToolTipsPage::OnStartEdit()
{
    if (m_pEdit != NULL) OnCancelCell();   // one editor at a time

    int item = (int)m_grid.SendMessage(PVLTREEM_GETCARET);
    int column = -1;
    const RECT* pRect = (const RECT*)m_grid.SendMessage(PVLTREEM_GETCELLRECT, item, (LPARAM)&column);
    if (pRect == NULL) return;
    m_grid.SendMessage(PVLTREEM_MAKECOLUMNVISIBLE, column);
    m_grid.SendMessage(PVLTREEM_MAKEITEMVISIBLE, item);
    pRect = (const RECT*)m_grid.SendMessage(PVLTREEM_GETCELLRECT, item, (LPARAM)&column);
    if (pRect == NULL || column != COL_TIP) return;   // the labels are not edited here
    RECT rc = *pRect;
    m_nItem = item;
    m_nColumn = column;

    m_grid.SendMessage(PVLTREEM_SETINACTIVESEL, 2);
    m_grid.UpdateWindow();
    CCellEdit* pEdit = new CCellEdit;
    if (!pEdit->Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, rc, &m_grid, ID_CELLEDIT)) {
        delete pEdit;
        m_grid.SendMessage(PVLTREEM_SETINACTIVESEL, 1);
        return;
    }
    m_pEdit = pEdit;
    pEdit->SendMessage(WM_SETFONT, (WPARAM)m_grid.SendMessage(WM_GETFONT), FALSE);
    CString text;
    m_grid.GetText(item, COL_TIP, text);
    m_grid.SendMessage(PVLTREEM_SETTEXTCOLUMN, COL_LABEL);
    pEdit->SetWindowText(text);
    pEdit->SendMessage(EM_LIMITTEXT, MAX_TIP);
    pEdit->SetSel(0, -1);
    pEdit->ShowWindow(SW_SHOW);
    pEdit->SetFocus();
}

void CToolTipsPage::OnAcceptCell()
{
    if (m_pEdit == NULL) return;
    // The pointer goes before the window: the destroyed edit's focus loss comes back as a
    // cancel request and must find no editor to delete again.
    CCellEdit* pEdit = m_pEdit;
    m_pEdit = NULL;
    BOOL fFocusOnEditor = ::GetFocus() == pEdit->m_hWnd;
    CString text;
    pEdit->GetWindowText(text);
    ::SendMessage(SampleTabsWindow(), PVLTABSM_SETTOOLTIP, m_nItem, (LPARAM)(LPCSTR)text);
    if (g_pWizardDoc != NULL) g_pWizardDoc->SetModifiedFlag(TRUE);
    delete pEdit;
    m_grid.SendMessage(PVLTREEM_SETTEXTCOLUMN, COL_TIP);
    m_grid.SendMessage(PVLTREEM_SETTEXT, m_nItem, (LPARAM)(LPCSTR)text);
    m_grid.SendMessage(PVLTREEM_SETTEXTCOLUMN, COL_LABEL);
    m_grid.SendMessage(PVLTREEM_SETINACTIVESEL, 1);
    if (fFocusOnEditor) m_grid.SetFocus();
}

void CToolTipsPage::OnCancelCell()
{
    HWND hwndFocus = ::GetFocus();
    BOOL fFocusInGrid = m_grid.m_hWnd != NULL && (hwndFocus == m_grid.m_hWnd || ::IsChild(m_grid.m_hWnd, hwndFocus));
    CCellEdit* pEdit = m_pEdit;
    m_pEdit = NULL;
    if (pEdit == NULL) return;
    delete pEdit;
    if (m_grid.m_hWnd == NULL) return;
    m_grid.SendMessage(PVLTREEM_SETINACTIVESEL, 1);
    if (fFocusInGrid) m_grid.SetFocus();
}

