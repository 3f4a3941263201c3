// tabspage.cpp - the Tabs page: the grid of tabs, its buttons, drag and drop, and the three
// in-place cell editors.
#include "wizard/tabspage.h"

#include <algorithm>

#include "color/pvlclr.h"
#include "wizard/cellcolor.h"
#include "wizard/cellgrid.h"
#include "wizard/colorpage.h"
#include "wizard/celledit.h"
#include "wizard/inplacecombo.h"
#include "wizard/resource.h"
#include "wizard/samplegraphics.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

// Identifiers of the editors inside the grid.
static const UINT ID_CELLEDIT = 100;
static const UINT ID_CELLLIST = 101;
static const int MAX_LABEL = 39;
// A drop-down is six selection fields tall.
static const int DROPDOWN_ROWS = 6;
static const DWORD HEADER_SPRINGBACK = PVLTREE_HDR_SPRINGBACK;
static const char DEFAULT_COLOR_TEXT[] = "(Default)";
static const char NONE_TEXT[] = "(None)";
static const char TABLIMIT_TEXT[] = "A tab control can hold at most 128 tabs.";

// The tree's mouse notifications on an item's cells.
static const UINT TREEN_ITEMPRESS = PVLTREEN_LBUTTONDOWN + PVLTREEAREA_ITEM;
static const UINT TREEN_ITEMDBLCLK = PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_ITEM;

static const char* const s_titles[CTabsPage::NCOLUMNS] = {
    "Label", "Enabled", "Sample Picture", "Picture Alignment",
    "ForeColor (active)", "BackColor (active)", "ForeColor", "BackColor",
};

struct GridColumn {
    int width;
    DWORD cellFormat;
    WORD bitmapStyle;
};

static const GridColumn s_columns[CTabsPage::NCOLUMNS] = {
    {52, 0, 2}, {51, 5, 1}, {40, 0, 2}, {57, 0, 2}, {71, 2, 2}, {75, 2, 2}, {56, 2, 2}, {-1, 2, 2},
};

static const char* const s_pictureChoices[] = {"(None)", "Small Bitmap", "Large Bitmap", "Icon"};

struct LocationChoice {
    const char* pszText;
    int location;
};
// Alignments a tab without a picture can have, and those of a tab with one.
static const LocationChoice s_textLocations[] = {{"(None)", 0}, {"Left, Aligned", 1}, {"Right, Aligned", 2}};
static const LocationChoice s_pictureLocations[] = {
    {"Left, Aligned", 3}, {"Right, Aligned", 4}, {"Top", 5}, {"Bottom", 6}, {"Left", 7}, {"Right", 8}};

HWND SampleTabsWindow()
{
    CSampleTabs* pTabs = WizardApp()->m_pSampleTabs;
    return pTabs != NULL ? pTabs->m_hWnd : NULL;
}

static BOOL ReadTab(int index, PVLTABS_TAB* pTab)
{
    memset(pTab, 0, sizeof *pTab);
    return (BOOL)::SendMessage(SampleTabsWindow(), PVLTABSM_GETTABINFO, index, (LPARAM)pTab);
}

static void WriteTab(int index, const PVLTABS_TAB& tab)
{
    ::SendMessage(SampleTabsWindow(), PVLTABSM_SETTABINFO, index, (LPARAM)&tab);
}

int SampleTabCount()
{
    HWND hwndTabs = SampleTabsWindow();
    return hwndTabs != NULL ? (int)::SendMessage(hwndTabs, PVLTABSM_GETTABCOUNT, 0, 0) : 0;
}

IMPLEMENT_DYNCREATE(CTabsPage, CFormPage)

BEGIN_MESSAGE_MAP(CTabsPage, CFormPage)
    ON_BN_CLICKED(IDC_ADDTAB, OnAdd)
    ON_BN_CLICKED(IDC_INSERTTAB, OnInsert)
    ON_BN_CLICKED(IDC_DELETETAB, OnDelete)
    ON_BN_CLICKED(IDC_COPYCOLORS, OnCopyColors)
    ON_BN_CLICKED(IDC_COPYALLCOLORS, OnCopyAllColors)
    ON_WM_SIZE()
    ON_CONTROL(PVLTREEN_DROP, IDC_TABSGRID, OnDrop)
    ON_CONTROL(PVLTREEN_DRAGSTART, IDC_TABSGRID, OnDragMove)
    ON_CONTROL(PVLTREEN_DRAGMOVE, IDC_TABSGRID, OnDragMove)
    ON_CONTROL(PVLTREEN_DRAGCANCEL, IDC_TABSGRID, OnDragCancel)
    ON_CONTROL(PVLTREEN_SELCHANGE, IDC_TABSGRID, OnSelChange)
    ON_CONTROL(TREEN_ITEMPRESS, IDC_TABSGRID, OnStartEdit)
    ON_CONTROL(TREEN_ITEMDBLCLK, IDC_TABSGRID, OnStartEdit)
    ON_CONTROL(PVLTREEN_CANCELCHILD, IDC_TABSGRID, OnCancelCell)
    ON_CONTROL(PVLTREEN_ACCEPTCHILD, IDC_TABSGRID, OnAcceptCell)
    ON_CBN_SELCHANGE(ID_CELLLIST, OnSelChangeCell)
END_MESSAGE_MAP()

CTabsPage::CTabsPage()
    : CFormPage(IDD_TABSPAGE), m_nItem(-1), m_nColumn(-1), m_pEdit(NULL), m_pCombo(NULL), m_pColor(NULL),
      m_fChoiceApplied(FALSE), m_fModifiedBefore(FALSE), m_nChoice(-1)
{
    memset(&m_tabBefore, 0, sizeof m_tabBefore);
    HINSTANCE hInst = AfxGetResourceHandle();
    m_hbmEnabled = ::LoadBitmap(hInst, MAKEINTRESOURCE(IDB_TAB_ENABLED));
    m_hbmDisabled = ::LoadBitmap(hInst, MAKEINTRESOURCE(IDB_TAB_DISABLED));
}

CTabsPage::~CTabsPage()
{
    // Editors whose windows went with the grid.
    delete m_pEdit;
    delete m_pCombo;
    delete m_pColor;
    if (m_hbmEnabled != NULL) ::DeleteObject(m_hbmEnabled);
    if (m_hbmDisabled != NULL) ::DeleteObject(m_hbmDisabled);
}

void CTabsPage::DoDataExchange(CDataExchange* pDX)
{
    CFormPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COPYALLCOLORS, m_btnCopyAllColors);
    DDX_Control(pDX, IDC_COPYCOLORS, m_btnCopyColors);
    DDX_Control(pDX, IDC_INSERTTAB, m_btnInsert);
    DDX_Control(pDX, IDC_DELETETAB, m_btnDelete);
    DDX_Control(pDX, IDC_ADDTAB, m_btnAdd);
    DDX_Control(pDX, IDC_TABSGRID, m_grid);
}

BOOL CTabsPage::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    return ActivateFormPage(pParent, pTabCtl);
}

void CTabsPage::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    DeactivateFormPage(pParent, pTabCtl, fFinal);
}

void CTabsPage::OnInitialUpdate()
{
    UpdateData(FALSE);

    PVLTREE_CELL cell = {PVLTREE_CELLVERSION, -1, 0, PVLTREE_NOCOLOR, PVLTREE_NOCOLOR, PVLTREE_NOCOLOR,
                         PVLTREE_NOCOLOR, NULL, m_hbmEnabled, 0};
    m_grid.SendMessage(PVLTREEM_SETCELL, 0, (LPARAM)&cell);

    PVLTREE_COLUMNEX columns[NCOLUMNS];
    memset(columns, 0, sizeof columns);
    for (int i = 0; i < NCOLUMNS; i++) {
        columns[i].width = s_columns[i].width;
        columns[i].cellFormat = s_columns[i].cellFormat;
        columns[i].headerFlags = HEADER_SPRINGBACK;
        columns[i].title = (char*)s_titles[i];
        columns[i].bitmapStyle = s_columns[i].bitmapStyle;
    }
    if (g_pWizardDoc != NULL && g_pWizardDoc->m_layout.fMultiline) columns[COL_LABEL].cellFormat = PVLTREE_CELL_MULTILINE;
    InitCellGrid(m_grid, columns, NCOLUMNS);
    m_grid.SendMessage(PVLTREEM_SETDRAGALLAREAS, TRUE);
    m_grid.SendMessage(PVLTREEM_SETDRAGMODE, 3);
    m_grid.SendMessage(PVLTREEM_SETDROPSTYLE, 0, PVLTREE_DROP_LINE);

    FillGrid();

    // Columns 0 to 4 fit their contents; the label gets room to grow and the other colours
    // the width of the first colour.
    for (int i = COL_LABEL; i <= COL_FGSEL; i++) m_grid.SendMessage(PVLTREEM_AUTOSIZECOLUMN, i);
    if (GetCellGridColumns(m_grid, columns, NCOLUMNS, s_titles)) {
        columns[COL_LABEL].width *= 2;
        columns[COL_BGSEL].width = columns[COL_FG].width = columns[COL_BG].width = columns[COL_FGSEL].width;
        m_grid.SendMessage(PVLTREEM_SETCOLUMNSEX, NCOLUMNS, (LPARAM)columns);
    }

    CFormPage::OnInitialUpdate();
}

void CTabsPage::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    if (m_grid.m_hWnd == NULL) return;
    if (lHint != 1 && lHint != 2) FillGrid();
}

void CTabsPage::SetLabelFormat(BOOL fMultiline)
{
    PVLTREE_COLUMNEX columns[NCOLUMNS];
    if (!GetCellGridColumns(m_grid, columns, NCOLUMNS, s_titles)) return;
    DWORD format = fMultiline ? (columns[COL_LABEL].cellFormat | PVLTREE_CELL_MULTILINE)
                              : (columns[COL_LABEL].cellFormat & ~PVLTREE_CELL_MULTILINE);
    if (format == columns[COL_LABEL].cellFormat) return;
    columns[COL_LABEL].cellFormat = format;
    m_grid.SendMessage(PVLTREEM_SETCOLUMNSEX, NCOLUMNS, (LPARAM)columns);
}

void CTabsPage::SetColorCell(int item, int column, COLORREF color)
{
    PVLTREE_CELL cell = {PVLTREE_CELLVERSION, item, column, PVLTREE_NOCOLOR, PVLTREE_NOCOLOR,
                         PVLTREE_NOCOLOR, PVLTREE_NOCOLOR, NULL, NULL, 0};
    if (color == PVLTABS_NOCOLOR) {
        SetCellText(m_grid, item, column, DEFAULT_COLOR_TEXT);
    } else {
        SetCellText(m_grid, item, column, "");
        cell.colorBg = cell.colorBgSel = color;
    }
    m_grid.SendMessage(PVLTREEM_SETCELL, 0, (LPARAM)&cell);
}

void CTabsPage::SetEnabledCell(int item, BOOL fEnabled)
{
    PVLTREE_CELL cell = {PVLTREE_CELLVERSION, item, COL_ENABLED, PVLTREE_NOCOLOR, PVLTREE_NOCOLOR,
                         PVLTREE_NOCOLOR, PVLTREE_NOCOLOR, NULL, fEnabled ? m_hbmEnabled : m_hbmDisabled,
                         PVLTREE_BMP_ONLY};
    m_grid.SendMessage(PVLTREEM_SETCELL, 0, (LPARAM)&cell);
}

COLORREF* CTabsPage::TabColor(PVLTABS_TAB& tab, int column)
{
    switch (column) {
    case COL_FGSEL: return &tab.colorFgSel;
    case COL_BGSEL: return &tab.colorBgSel;
    case COL_FG: return &tab.colorFg;
    case COL_BG: return &tab.colorBg;
    }
    return NULL;
}

LPCSTR CTabsPage::PictureText(const PVLTABS_TAB& tab)
{
    if (tab.graph.type == PVLTABS_GRAPH_BITMAP) {
        if (tab.graph.item.hBitmap != NULL && tab.graph.item.hBitmap == (HBITMAP)g_bmpSampleSmall.m_hObject)
            return s_pictureChoices[1];
        if (tab.graph.item.hBitmap != NULL && tab.graph.item.hBitmap == (HBITMAP)g_bmpSampleLarge.m_hObject)
            return s_pictureChoices[2];
        return NONE_TEXT;   // a bitmap of someone else's
    }
    if (tab.graph.type == PVLTABS_GRAPH_ICON) return s_pictureChoices[3];
    return NONE_TEXT;
}

LPCSTR CTabsPage::LocationText(int location)
{
    switch (location) {
    case 1: case 3: return "Left, Aligned";
    case 2: case 4: return "Right, Aligned";
    case 5: return "Top";
    case 6: return "Bottom";
    case 7: return "Left";
    case 8: return "Right";
    }
    return NONE_TEXT;
}

void CTabsPage::FillRow(int item, PVLTABS_TAB tab)
{
    SetEnabledCell(item, tab.fEnabled);
    SetCellText(m_grid, item, COL_PICTURE, PictureText(tab));
    SetCellText(m_grid, item, COL_LOCATION, LocationText(tab.graph.location));
    for (int column = COL_FGSEL; column <= COL_BG; column++) SetColorCell(item, column, *TabColor(tab, column));
}

void CTabsPage::FillGrid(int caret)
{
    if (m_grid.m_hWnd == NULL) return;
    // A refill with a drop-down open follows a new tab list (a layout replaced): the tab the
    // drop-down found is not this row's any more and is not put back when the refill closes it.
    m_fChoiceApplied = FALSE;
    CELLGRID_PLACE place;
    BeginCellGridFill(m_grid, &place);
    if (caret != KEEP_CARET) place.caret = caret;
    BOOL fMultiline = g_pWizardDoc != NULL && g_pWizardDoc->m_layout.fMultiline;
    m_grid.SendMessage(PVLTREEM_SETITEMLINES, fMultiline ? 2 : 1);
    SetLabelFormat(fMultiline);

    CSampleTabs* pTabs = WizardApp()->m_pSampleTabs;
    int count = SampleTabCount();
    for (int i = 0; i < count; i++) {
        PVLTABS_TAB tab;
        if (!ReadTab(i, &tab)) break;
        CString label;
        pTabs->GetTabLabel(i, label);
        int item = (int)m_grid.SendMessage(PVLTREEM_ADDITEM, 0, (LPARAM)(LPCSTR)label);
        if (item < 0) break;
        FillRow(item, tab);
    }

    EndCellGridFill(m_grid, place);
    // A row given is the one the user acts on next: shown, wherever the list was scrolled.
    if (caret != KEEP_CARET) m_grid.SendMessage(PVLTREEM_MAKEITEMVISIBLE, caret);
    EnableButtons();
}

void CTabsPage::EnableButton(CButton& button, BOOL fEnable)
{
    // A disabled window loses the focus and nothing else takes it: keys would go nowhere.
    if (!fEnable && button.m_hWnd != NULL && ::GetFocus() == button.m_hWnd) m_grid.SetFocus();
    button.EnableWindow(fEnable);
}

void CTabsPage::EnableButtons()
{
    int sel = (int)m_grid.SendMessage(PVLTREEM_GETSEL);
    int count = (int)m_grid.SendMessage(PVLTREEM_GETCOUNT);
    EnableButton(m_btnDelete, count > 0 && sel >= 0);
    EnableButton(m_btnInsert, sel >= 0);
    EnableButton(m_btnCopyColors, sel >= 0);
    EnableButton(m_btnCopyAllColors, count > 0);
    m_btnAdd.EnableWindow(TRUE);
}

void CTabsPage::Modified()
{
    if (g_pWizardDoc != NULL) g_pWizardDoc->SetModifiedFlag(TRUE);
}

void CTabsPage::RefillSelecting(int item)
{
    // Filled with its caret on item straight away: the old caret may name a row that is gone
    // (the last one deleted), and a moment without a selection would disable the pressed button.
    FillGrid(item);
    Modified();
}

void CTabsPage::TabAdded(int index)
{
    // A full control took nothing: the layout and the selection stay as they were.
    if (index < 0) {
        AfxMessageBox(TABLIMIT_TEXT, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    RefillSelecting(index);
}

void CTabsPage::OnAdd()
{
    TabAdded((int)::SendMessage(SampleTabsWindow(), PVLTABSM_ADDTAB, 0, (LPARAM) "New"));
}

void CTabsPage::OnInsert()
{
    int sel = (int)m_grid.SendMessage(PVLTREEM_GETSEL);
    if (sel < 0) return;
    TabAdded((int)::SendMessage(SampleTabsWindow(), PVLTABSM_INSERTTAB, sel, (LPARAM) "New"));
}

void CTabsPage::OnDelete()
{
    int sel = (int)m_grid.SendMessage(PVLTREEM_GETSEL);
    if (sel < 0) return;
    ::SendMessage(SampleTabsWindow(), PVLTABSM_DELETETAB, sel, 0);
    // Without the last row the new last row keeps a selection.
    int count = SampleTabCount();
    RefillSelecting(sel < count ? sel : count - 1);
}

void CTabsPage::CopyColors(int index)
{
    PVLTABS_TAB tab;
    if (!ReadTab(index, &tab)) return;
    tab.colorBg = tab.colorBgSel;
    tab.colorFg = tab.colorFgSel;
    WriteTab(index, tab);
}

void CTabsPage::OnCopyColors()
{
    int sel = (int)m_grid.SendMessage(PVLTREEM_GETSEL);
    if (sel < 0) return;
    CopyColors(sel);
    Modified();
    FillGrid();
}

void CTabsPage::OnCopyAllColors()
{
    int count = SampleTabCount();
    for (int i = 0; i < count; i++) CopyColors(i);
    Modified();
    FillGrid();
}

void CTabsPage::OnSize(UINT nType, int cx, int cy)
{
    CFormPage::OnSize(nType, cx, cy);
    FitCellGridWidth(this, m_grid, cx);
}

void CTabsPage::OnDragMove()
{
    PVLTREE_DRAGINFO* pInfo = (PVLTREE_DRAGINFO*)m_grid.SendMessage(PVLTREEM_GETDRAGINFO);
    if (pInfo == NULL) return;
    if (pInfo->item >= 0) {
        pInfo->hCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_TABDRAG));
    } else {
        // Outside the grid (its "outside" cursor shows) the grid keeps the last row it marked,
        // and a release there would move the tab to it. A row let go outside stays where it
        // is: the mark goes, and the grid marks the row under the pointer again once it is back.
        m_grid.SendMessage(PVLTREEM_SETDROPTARGET, (WPARAM)-1, FALSE);
    }
}

void CTabsPage::OnDragCancel()
{
    m_grid.SendMessage(PVLTREEM_SETDROPTARGET, (WPARAM)-1, FALSE);
}

void CTabsPage::OnDrop()
{
    int target = (int)m_grid.SendMessage(PVLTREEM_GETDROPTARGET);
    m_grid.SendMessage(PVLTREEM_SETDROPTARGET, (WPARAM)-1, FALSE);
    int source = (int)m_grid.SendMessage(PVLTREEM_GETCARET);
    // Let go outside the grid, where the drag took the mark away: nothing moves.
    if (target < 0 || source < 0) return;

    HWND hwndTabs = SampleTabsWindow();
    PVLTABS_TAB tab;
    if (!ReadTab(source, &tab)) return;
    CString label, tip;
    WizardApp()->m_pSampleTabs->GetTabLabel(source, label);
    WizardApp()->m_pSampleTabs->GetToolTip(source, tip);
    int index = (int)::SendMessage(hwndTabs, PVLTABSM_INSERTTAB, target, (LPARAM)(LPCSTR)label);
    if (index < 0) return;   // the control is full
    ::SendMessage(hwndTabs, PVLTABSM_SETTABINFO, index, (LPARAM)&tab);
    if (!tip.IsEmpty()) ::SendMessage(hwndTabs, PVLTABSM_SETTOOLTIP, index, (LPARAM)(LPCSTR)tip);
    // The copy went in before the target; taking out the source above it moves it up by one.
    int moved = source < index ? index - 1 : index;
    if (source > index) source++;
    ::SendMessage(hwndTabs, PVLTABSM_DELETETAB, source, 0);
    // The caret was on the source's old place, which now holds another tab: the next Delete
    // or Copy Colors is meant for the tab just moved.
    RefillSelecting(moved);
}

void CTabsPage::OnSelChange()
{
    EnableButtons();
}

int CTabsPage::SelectionFieldHeight(CWnd& editor, int cellHeight)
{
    int height = cellHeight - 1;
    // Windows 95 and the later Windows NT versions add five pixels to the field they are asked for.
    DWORD version = ::GetVersion();
    int major = LOBYTE(LOWORD(version)), minor = HIBYTE(LOWORD(version));
    BOOL fNT = (version & 0x80000000) == 0;
    if ((!fNT && major >= 4) || (fNT && (major > 3 || (major == 3 && minor > 59)))) height -= 5;
    // A field lower than the one the editor makes for its font cuts the entry at the bottom
    // ("(None)" without the feet of its parentheses); the editor may reach past its cell instead.
    int fontHeight = (int)editor.SendMessage(CB_GETITEMHEIGHT, (WPARAM)-1);
    return std::max(height, fontHeight);
}

// A drop-down's window height sets the height of its selection field and dropped list
// together. Given that height by the drop-down's own rule, its list is grown to the next whole
// item, or fitted to all its entries where they take less, so that no item it shows is cut.
static void FitDroppedList(HWND hwndCombo, int dropDownHeight)
{
    int count = (int)::SendMessage(hwndCombo, CB_GETCOUNT, 0, 0);
    int itemHeight = (int)::SendMessage(hwndCombo, CB_GETITEMHEIGHT, 0, 0);
    COMBOBOXINFO info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    if (count <= 0 || itemHeight <= 0 || !::GetComboBoxInfo(hwndCombo, &info) || info.hwndList == NULL) return;
    RECT rcFrame = {0, 0, 0, 0};
    ::AdjustWindowRectEx(&rcFrame, (DWORD)::GetWindowLong(info.hwndList, GWL_STYLE), FALSE,
                         (DWORD)::GetWindowLong(info.hwndList, GWL_EXSTYLE));
    int listFrame = rcFrame.bottom - rcFrame.top;
    RECT rc;
    ::GetWindowRect(hwndCombo, &rc);   // the selection field: the list is a window of its own
    int fieldHeight = rc.bottom - rc.top;
    int rows = (dropDownHeight - fieldHeight - listFrame + itemHeight - 1) / itemHeight;
    rows = std::max(1, std::min(rows, count));
    ::SetWindowPos(hwndCombo, NULL, 0, 0, rc.right - rc.left, fieldHeight + listFrame + rows * itemHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTabsPage::OnStartEdit()
{
    // One editor at a time: a click while another cell is open drops that edit first.
    if (m_pEdit != NULL || m_pCombo != NULL || m_pColor != NULL) OnCancelCell();

    int item, column;
    RECT rc;
    if (!CaretCell(m_grid, &item, &column, &rc)) return;
    PVLTABS_TAB tab;
    if (!ReadTab(item, &tab)) return;
    m_nItem = item;
    m_nColumn = column;
    m_tabBefore = tab;
    m_fChoiceApplied = FALSE;
    m_fModifiedBefore = g_pWizardDoc != NULL && g_pWizardDoc->IsModified();
    WPARAM hFont = (WPARAM)m_grid.SendMessage(WM_GETFONT);
    int cellHeight = rc.bottom - rc.top;
    RECT rcList = {rc.left, rc.top, rc.right, rc.top + DROPDOWN_ROWS * (cellHeight - 1)};

    switch (column) {
    case COL_LABEL: {
        DWORD style = WS_CHILD | WS_BORDER | ES_AUTOHSCROLL;
        if (g_pWizardDoc != NULL && g_pWizardDoc->m_layout.fMultiline) style |= WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN;
        CCellEdit* pEdit = CreateCellEdit(m_grid, rc, style, ID_CELLEDIT, item, COL_LABEL, MAX_LABEL);
        if (pEdit == NULL) return;
        m_pEdit = pEdit;
        pEdit->ShowWindow(SW_SHOW);
        pEdit->SetFocus();
        break;
    }
    case COL_ENABLED:
        tab.fEnabled = !tab.fEnabled;
        WriteTab(item, tab);
        SetEnabledCell(item, tab.fEnabled);
        m_grid.SendMessage(WM_CANCELMODE);
        Modified();
        break;
    case COL_PICTURE:
    case COL_LOCATION: {
        CInPlaceCombo* pCombo = new CInPlaceCombo;
        if (!pCombo->Create("COMBOBOX", NULL, WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, rcList, &m_grid, ID_CELLLIST)) {
            delete pCombo;
            return;
        }
        m_pCombo = pCombo;
        if (column == COL_PICTURE) {
            for (const char* pszChoice : s_pictureChoices) pCombo->AddString(pszChoice);
        } else if (tab.graph.type == 0) {
            for (const LocationChoice& choice : s_textLocations)
                pCombo->SetItemData(pCombo->AddString(choice.pszText), choice.location);
        } else {
            for (const LocationChoice& choice : s_pictureLocations)
                pCombo->SetItemData(pCombo->AddString(choice.pszText), choice.location);
        }
        CString text;
        m_grid.GetText(item, column, text);
        m_grid.SendMessage(PVLTREEM_SETTEXTCOLUMN, COL_LABEL);
        // The whole text: "Left" is also the start of "Left, Aligned".
        pCombo->SetCurSel((int)pCombo->SendMessage(CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)(LPCSTR)text));
        m_nChoice = pCombo->GetCurSel();
        pCombo->SendMessage(WM_SETFONT, hFont, FALSE);
        pCombo->SendMessage(CB_SETITEMHEIGHT, (WPARAM)-1, SelectionFieldHeight(*pCombo, cellHeight));
        FitDroppedList(pCombo->m_hWnd, rcList.bottom - rcList.top);
        pCombo->ShowWindow(SW_SHOW);
        pCombo->SetFocus();
        if (m_pCombo == pCombo) pCombo->SendMessage(CB_SHOWDROPDOWN, TRUE);
        break;
    }
    case COL_FGSEL:
    case COL_BGSEL:
    case COL_FG:
    case COL_BG: {
        CCellColor* pColor = new CCellColor;
        if (!pColor->Create(WS_CHILD | PVLCOLORS_WIDESAMPLE | PVLCOLORS_VSCROLL | PVLCOLORS_TEXTSELECT, rcList,
                            &m_grid, ID_CELLLIST)) {
            delete pColor;
            return;
        }
        m_pColor = pColor;
        static const COLORREF s_defaultOnly[] = {PVLCOLOR_DEFAULTITEM, PVLCOLOR_ENDOFLIST};
        PVLCOLOR_LIST list = {AfxGetInstanceHandle(), DEFAULT_COLOR_TEXT, s_defaultOnly};
        pColor->SendMessage(PVLCOLORM_LOADCOLORS, TRUE, (LPARAM)&list);
        pColor->SendMessage(PVLCOLORM_LOADCOLORS, FALSE, 0);
        // The cell shows the tab's colour: as its background, or as "(Default)" without one.
        pColor->SendMessage(CB_SETCURSEL, FindLayoutColor(*pColor, *TabColor(tab, column), FALSE));
        m_nChoice = (int)pColor->SendMessage(CB_GETCURSEL);
        pColor->SendMessage(WM_SETFONT, hFont, FALSE);
        pColor->SendMessage(CB_SETITEMHEIGHT, (WPARAM)-1, SelectionFieldHeight(*pColor, cellHeight));
        // The colour combo makes its list itself, its inner combo box six of its own fields tall
        // whatever rectangle it was given.
        RECT rcColor;
        pColor->GetWindowRect(&rcColor);
        FitDroppedList((HWND)pColor->SendMessage(PVLCOLORM_GETCOMBOBOX), DROPDOWN_ROWS * (rcColor.bottom - rcColor.top));
        pColor->ShowWindow(SW_SHOW);
        pColor->SetFocus();
        if (m_pColor == pColor) pColor->SendMessage(CB_SHOWDROPDOWN, TRUE);
        break;
    }
    }
}

void CTabsPage::OnSelChangeCell()
{
    PVLTABS_TAB tab;
    if (m_pCombo != NULL && m_nColumn == COL_PICTURE) {
        if (!ReadTab(m_nItem, &tab)) return;
        int choice = m_pCombo->GetCurSel();
        switch (choice) {
        case 1:
            tab.graph.type = PVLTABS_GRAPH_BITMAP;
            tab.graph.item.hBitmap = (HBITMAP)g_bmpSampleSmall.m_hObject;
            break;
        case 2:
            tab.graph.type = PVLTABS_GRAPH_BITMAP;
            tab.graph.item.hBitmap = (HBITMAP)g_bmpSampleLarge.m_hObject;
            break;
        case 3:
            tab.graph.type = PVLTABS_GRAPH_ICON;
            tab.graph.item.hIcon = g_hSampleIcon;
            break;
        default:
            tab.graph.type = 0;   // the handle stays
            break;
        }
        // The alignment follows: a text alignment for a tab without a picture, a picture
        // alignment for a tab with one.
        if (choice == 0) {
            if (tab.graph.location == 3) tab.graph.location = 1;
            else if (tab.graph.location == 4) tab.graph.location = 2;
            else if (tab.graph.location >= 5) tab.graph.location = 0;
        } else if (choice > 0) {
            if (tab.graph.location == 0) tab.graph.location = 7;
            else if (tab.graph.location == 1) tab.graph.location = 3;
            else if (tab.graph.location == 2) tab.graph.location = 4;
        }
        SetCellText(m_grid, m_nItem, COL_LOCATION, LocationText(tab.graph.location));
        WriteTab(m_nItem, tab);
        m_nChoice = choice;
        m_fChoiceApplied = TRUE;
        Modified();
    } else if (m_pCombo != NULL && m_nColumn == COL_LOCATION) {
        int choice = m_pCombo->GetCurSel();
        if (choice < 0 || !ReadTab(m_nItem, &tab)) return;
        tab.graph.location = (WORD)m_pCombo->GetItemData(choice);
        WriteTab(m_nItem, tab);
        m_nChoice = choice;
        m_fChoiceApplied = TRUE;
        Modified();
    } else if (m_pColor != NULL && m_nColumn >= COL_FGSEL && m_nColumn <= COL_BG) {
        int choice = (int)m_pColor->SendMessage(CB_GETCURSEL);
        if (choice < 0 || !ReadTab(m_nItem, &tab)) return;
        COLORREF color = (COLORREF)m_pColor->SendMessage(CB_GETITEMDATA, choice);
        if (color == PVLCOLOR_DEFAULTITEM) color = PVLTABS_NOCOLOR;
        *TabColor(tab, m_nColumn) = color;
        WriteTab(m_nItem, tab);
        m_nChoice = choice;
        m_fChoiceApplied = TRUE;
        Modified();
    }
}

void CTabsPage::OnAcceptCell()
{
    BOOL fFocusOnEditor = FALSE;
    // An entry highlighted in the open list and taken by Enter, which closed the list, was
    // selected without the drop-down telling: it is applied now.
    int choice = m_pCombo != NULL   ? m_pCombo->GetCurSel()
                 : m_pColor != NULL ? (int)m_pColor->SendMessage(CB_GETCURSEL)
                                    : -1;
    if (choice >= 0 && choice != m_nChoice) OnSelChangeCell();
    m_fChoiceApplied = FALSE;   // the choices stay
    // Each editor's pointer is cleared before its window goes: destroying a focused editor
    // makes it lose the focus, and its cancel request must find no editor left to delete.
    if (m_pEdit != NULL) {
        CCellEdit* pEdit = m_pEdit;
        m_pEdit = NULL;
        fFocusOnEditor = FocusWithin(*pEdit);
        CString text;
        pEdit->GetWindowText(text);
        ::SendMessage(SampleTabsWindow(), PVLTABSM_SETTABLABEL, m_nItem, (LPARAM)(LPCSTR)text);
        delete pEdit;
        SetCellText(m_grid, m_nItem, COL_LABEL, text);
        Modified();
    } else if (m_pCombo != NULL) {
        CInPlaceCombo* pCombo = m_pCombo;
        m_pCombo = NULL;
        fFocusOnEditor = FocusWithin(*pCombo);
        CString text;
        int sel = pCombo->GetCurSel();
        if (sel >= 0) {
            int length = (int)pCombo->SendMessage(CB_GETLBTEXTLEN, sel);
            if (length > 0) {
                pCombo->SendMessage(CB_GETLBTEXT, sel, (LPARAM)text.GetBuffer(length + 1));
                text.ReleaseBuffer();
            }
        }
        delete pCombo;
        if (sel >= 0) SetCellText(m_grid, m_nItem, m_nColumn, text);
        Modified();
    } else if (m_pColor != NULL) {
        CCellColor* pColor = m_pColor;
        m_pColor = NULL;
        fFocusOnEditor = FocusWithin(*pColor);
        int sel = (int)pColor->SendMessage(CB_GETCURSEL);
        COLORREF color = sel >= 0 ? (COLORREF)pColor->SendMessage(CB_GETITEMDATA, sel) : PVLTABS_NOCOLOR;
        delete pColor;
        if (sel >= 0) {
            if (color == PVLCOLOR_DEFAULTITEM) color = PVLTABS_NOCOLOR;
            SetColorCell(m_nItem, m_nColumn, color);
        }
        Modified();
    } else {
        return;
    }
    EndCellEdit(m_grid, fFocusOnEditor);
}

void CTabsPage::OnCancelCell()
{
    BOOL fFocusInGrid = FocusWithin(m_grid);
    BOOL fRestore = m_fChoiceApplied;
    m_fChoiceApplied = FALSE;
    // Taken and cleared before any window goes: the focus loss of a destroyed editor comes
    // back here and finds nothing more to delete.
    CCellEdit* pEdit = m_pEdit;
    CInPlaceCombo* pCombo = m_pCombo;
    CCellColor* pColor = m_pColor;
    m_pEdit = NULL;
    m_pCombo = NULL;
    m_pColor = NULL;
    if (pEdit == NULL && pCombo == NULL && pColor == NULL) return;
    delete pEdit;
    delete pCombo;
    delete pColor;
    if (fRestore) RestoreTab();
    EndCellEdit(m_grid, fFocusInGrid);
}

void CTabsPage::RestoreTab()
{
    WriteTab(m_nItem, m_tabBefore);
    if (m_grid.m_hWnd != NULL) FillRow(m_nItem, m_tabBefore);
    if (g_pWizardDoc != NULL) g_pWizardDoc->SetModifiedFlag(m_fModifiedBefore);
}
