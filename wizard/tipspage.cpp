// tipspage.cpp - the ToolTips page: the switch, the grid and the tooltip editor.
#include "wizard/tipspage.h"

#include "wizard/celledit.h"
#include "wizard/cellgrid.h"
#include "wizard/resource.h"
#include "wizard/sampletabs.h"
#include "wizard/tabspage.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

// Control ID of the in-place tooltip editor.
static const UINT ID_CELLEDIT = 100;
// Longest tooltip text, in characters, that the editor accepts.
static const int MAX_TIP = 79;
// Both a press and a double click on an item start an edit.
static const UINT TREEN_ITEMPRESS = PVLTREEN_LBUTTONDOWN + PVLTREEAREA_ITEM;
static const UINT TREEN_ITEMDBLCLK = PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_ITEM;
// The read-only labels lie on grey; their text is greyed too while tooltips are off.
static const COLORREF LABEL_BACKGROUND = RGB(192, 192, 192);
static const COLORREF LABEL_TEXT = RGB(0, 0, 0);
// FillGrid picks this for the label text while tooltips are off or there is no document.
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
    // The controls are attached first, so the grid below is set up on the real window.
    UpdateData(FALSE);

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
    // Column one fills the grid's width; the labels are fitted after the fill below.
    InitCellGrid(m_grid, columns, NCOLUMNS);

    FillGrid();

    // The labels fit, with room to grow.
    m_grid.SendMessage(PVLTREEM_AUTOSIZECOLUMN, COL_LABEL);
    if (GetCellGridColumns(m_grid, columns, NCOLUMNS, s_titles)) {
        // The auto-sized width is doubled, leaving room for longer labels: 60 pixels become 120.
        columns[COL_LABEL].width *= 2;
        m_grid.SendMessage(PVLTREEM_SETCOLUMNSEX, NCOLUMNS, (LPARAM)columns);
    }

    // The base class runs last, after the grid holds every tab's row.
    CFormPage::OnInitialUpdate();
}

void CToolTipsPage::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Nothing happens before the grid's window exists or without a document.
    if (m_grid.m_hWnd == NULL || g_pWizardDoc == NULL) return;
    BOOL fToolTips = g_pWizardDoc->m_layout.fToolTips;
    m_btnEnable.SendMessage(BM_SETCHECK, fToolTips ? BST_CHECKED : BST_UNCHECKED);
    m_grid.EnableWindow(fToolTips);
    // Hints 1 and 2 leave the rows alone; OnEnableTips sends hint 1 after it has already refilled
    // the grid itself.
    if (lHint != 1 && lHint != 2) FillGrid();
}

void CToolTipsPage::FillGrid()
{
    if (m_grid.m_hWnd == NULL) return;
    CELLGRID_PLACE place;
    BeginCellGridFill(m_grid, &place);

    COLORREF colorText = g_pWizardDoc != NULL && g_pWizardDoc->m_layout.fToolTips ? LABEL_TEXT : LABEL_TEXT_OFF;
    CSampleTabs* pTabs = WizardApp()->m_pSampleTabs;
    // Count is 0 without a sample control, so the sample is only read when it exists.
    int count = SampleTabCount();
    for (int i = 0; i < count; i++) {
        CString label, tip;
        pTabs->GetTabLabel(i, label);
        int item = (int)m_grid.SendMessage(PVLTREEM_ADDITEM, 0, (LPARAM)(LPCSTR)label);
        // Filling stops at the first row the grid refuses.
        if (item < 0) break;
        // Normal and selected colours are the same, so a read-only label looks alike whether
        // selected or not.
        PVLTREE_CELL cell = {PVLTREE_CELLVERSION, item, COL_LABEL, LABEL_BACKGROUND, colorText,
                             LABEL_BACKGROUND, colorText, NULL, NULL, 0};
        m_grid.SendMessage(PVLTREEM_SETCELL, 0, (LPARAM)&cell);
        pTabs->GetToolTip(i, tip);
        SetCellText(m_grid, item, COL_TIP, tip);
    }

    EndCellGridFill(m_grid, place);
}

void CToolTipsPage::OnSize(UINT nType, int cx, int cy)
{
    CFormPage::OnSize(nType, cx, cy);
    FitCellGridWidth(this, m_grid, cx);
}

void CToolTipsPage::OnEnableTips()
{
    if (g_pWizardDoc == NULL) return;
    g_pWizardDoc->m_layout.fToolTips = m_btnEnable.SendMessage(BM_GETCHECK) == BST_CHECKED;
    FillGrid();
    g_pWizardDoc->SetModifiedFlag(TRUE);
    // Hint 1 keeps this page from refilling its grid a second time.
    g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
}

void CToolTipsPage::OnStartEdit()
{
    // An open editor is dropped, its text discarded, before a new one is made.
    if (m_pEdit != NULL) OnCancelCell();   // one editor at a time

    int item, column;
    RECT rc;
    if (!CaretCell(m_grid, &item, &column, &rc) || column != COL_TIP) return;   // the labels are not edited here
    m_nItem = item;
    m_nColumn = column;

    // The editor covers the caret cell and holds at most MAX_TIP characters.
    CCellEdit* pEdit = CreateCellEdit(m_grid, rc, WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, ID_CELLEDIT, item, COL_TIP, MAX_TIP);
    if (pEdit == NULL) return;
    m_pEdit = pEdit;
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
    // Read before the editor is deleted, as its window goes with it.
    BOOL fFocusOnEditor = FocusWithin(*pEdit);
    CString text;
    pEdit->GetWindowText(text);
    ::SendMessage(SampleTabsWindow(), PVLTABSM_SETTOOLTIP, m_nItem, (LPARAM)(LPCSTR)text);
    if (g_pWizardDoc != NULL) g_pWizardDoc->SetModifiedFlag(TRUE);
    delete pEdit;
    // The grid shows the accepted text only after the editor's window is gone.
    SetCellText(m_grid, m_nItem, COL_TIP, text);
    EndCellEdit(m_grid, fFocusOnEditor);
}

void CToolTipsPage::OnCancelCell()
{
    // Focus is checked before the editor is deleted, since its window goes with it.
    BOOL fFocusInGrid = FocusWithin(m_grid);
    CCellEdit* pEdit = m_pEdit;
    m_pEdit = NULL;
    // With no editor open, nothing is deleted and the grid is left as it is.
    if (pEdit == NULL) return;
    delete pEdit;
    EndCellEdit(m_grid, fFocusInGrid);
}

