// cellgrid.cpp - the grid look, refills, sizing and the label editor the Tabs and ToolTips
// pages share.
#include "wizard/cellgrid.h"

#include "wizard/celledit.h"

// The grid's first column holds the row labels and is its text column between changes.
static const int LABEL_COLUMN = 0;
// Inactive selection: framed while the grid has no focus, shown in full while an editor
// covers a cell.
static const int SEL_FRAMED = 1;
// Each value is handed to PVLTREEM_SETINACTIVESEL or PVLTREEM_SETROWHEADERSTYLE as it stands.
// CreateCellEdit switches to SEL_EDITING, and EndCellEdit or a failed create switches back to
// SEL_FRAMED.
static const int SEL_EDITING = 2;
static const int ROW_HEADER_STYLE = 3;

// Later messages depend on earlier ones. The row-header style, flags and fonts are sent only after
// the columns are set, and the header fonts are taken from the grid's own WM_GETFONT, so the
// headers match the cells in whatever font the dialog gave the grid.
void InitCellGrid(CPvlTree& grid, const PVLTREE_COLUMNEX* columns, int count)
{
    grid.SendMessage(PVLTREEM_SETSHOWHEADERS, TRUE);
    grid.SendMessage(PVLTREEM_SETLINES, FALSE);
    grid.SendMessage(PVLTREEM_SETBUTTONS, FALSE);
    grid.SendMessage(PVLTREEM_SETROOTBUTTONS, FALSE);
    grid.SendMessage(PVLTREEM_SETGRIDLINES, TRUE);
    grid.SendMessage(PVLTREEM_SETELLIPSIS, TRUE);
    grid.SendMessage(PVLTREEM_SETINACTIVESEL, SEL_FRAMED);
    grid.SendMessage(PVLTREEM_SETHEADERBUTTONS, TRUE);

    grid.SendMessage(PVLTREEM_SETCOLUMNSEX, count, (LPARAM)columns);

    grid.SendMessage(PVLTREEM_SETROWHEADERSTYLE, ROW_HEADER_STYLE);
    grid.SendMessage(PVLTREEM_SETROWHEADERFLAGS, 0, PVLTREE_RH_NOTPRESSED);
    grid.SendMessage(PVLTREEM_SETROWTITLEFLAGS, 0, PVLTREE_HDR_SPRINGBACK);
    WPARAM hFont = (WPARAM)grid.SendMessage(WM_GETFONT);
    grid.SendMessage(PVLTREEM_SETHEADERFONT, hFont, MAKELPARAM(FALSE, 0));
    grid.SendMessage(PVLTREEM_SETROWHEADERFONT, hFont, MAKELPARAM(FALSE, 0));
}

BOOL GetCellGridColumns(CPvlTree& grid, PVLTREE_COLUMNEX* columns, int count, const char* const* titles)
{
    PVLTREE_COLUMNEX* pCurrent = NULL;
    // The count is checked first so that the memcpy never reads past the tree's array or writes
    // past the caller's. For example, a caller asking for 3 columns of a grid that has 4 gets
    // FALSE, and its buffer is left untouched.
    if ((int)grid.SendMessage(PVLTREEM_GETCOLUMNSEX, 0, (LPARAM)&pCurrent) != count || pCurrent == NULL) return FALSE;
    memcpy(columns, pCurrent, count * sizeof *columns);
    for (int i = 0; i < count; i++) {
        columns[i].title = (char*)titles[i];
        // The copied entries would otherwise still name the tree's own title copies, which the
        // tree frees when the columns are set again.
        columns[i].titleCopy = NULL;
    }
    return TRUE;
}

void BeginCellGridFill(CPvlTree& grid, CELLGRID_PLACE* pPlace)
{
    // The place is read before PVLTREEM_DELETEALL, while it still describes the old rows. Redraw
    // is off so that the rows of the refill are not painted one by one.
    pPlace->caret = (int)grid.SendMessage(PVLTREEM_GETCARET);
    pPlace->top = (int)grid.SendMessage(PVLTREEM_GETTOPINDEX);
    pPlace->hpos = (int)grid.SendMessage(PVLTREEM_GETHORZPOS);
    grid.SendMessage(WM_SETREDRAW, FALSE);
    grid.SendMessage(PVLTREEM_DELETEALL);
}

void EndCellGridFill(CPvlTree& grid, const CELLGRID_PLACE& place)
{
    // The caret is restored by index, not by row content, so after a refill it lands on the same
    // position in the new rows. The selection is set to the same row.
    grid.SendMessage(PVLTREEM_SETCARET, place.caret);
    grid.SendMessage(PVLTREEM_SETSEL, place.caret);
    grid.SendMessage(PVLTREEM_SETTOPINDEX, place.top);
    grid.SendMessage(PVLTREEM_SETHORZPOS, place.hpos);
    grid.SendMessage(WM_SETREDRAW, TRUE);
    // Turning redraw back on does not repaint by itself, so the grid is invalidated. The row
    // headers, scrolling range and height are fitted only once the new rows are in.
    grid.Invalidate();

    grid.SendMessage(PVLTREEM_SETROWHEADERWIDTH, (WPARAM)-1);
    grid.SendMessage(PVLTREEM_CALCHORZEXTENT);
    grid.SendMessage(PVLTREEM_ADJUSTHEIGHT, 0);
}

void FitCellGridWidth(CWnd* pPage, CPvlTree& grid, int cx)
{
    // Returns quietly when the page is sized before data exchange has attached the grid.
    if (grid.m_hWnd == NULL) return;
    RECT rc;
    grid.GetWindowRect(&rc);
    ::MapWindowPoints(NULL, pPage->m_hWnd, (POINT*)&rc, 2);
    // The grid's left offset in the page is used as the margin on both sides. For example, cx 300
    // with the grid at x 7 gives width 286, and a page narrower than twice the margin gives width
    // 0.
    int width = cx - 2 * rc.left;
    if (width < 0) width = 0;
    grid.SetWindowPos(NULL, 0, 0, width, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    grid.SendMessage(PVLTREEM_ADJUSTHEIGHT, 0);
}

void SetCellText(CPvlTree& grid, int item, int column, LPCSTR lpszText)
{
    grid.SendMessage(PVLTREEM_SETTEXTCOLUMN, column);
    grid.SendMessage(PVLTREEM_SETTEXT, item, (LPARAM)lpszText);
    // Switches back so that column 0 is the text column again before anything else reads the grid.
    grid.SendMessage(PVLTREEM_SETTEXTCOLUMN, LABEL_COLUMN);
}

BOOL CaretCell(CPvlTree& grid, int* pItem, int* pColumn, RECT* pRect)
{
    int item = (int)grid.SendMessage(PVLTREEM_GETCARET);
    int column = -1;
    // The column goes in as -1 and comes back as the caret's column. The returned rectangle is
    // NULL when the caret is on no cell.
    const RECT* pCell = (const RECT*)grid.SendMessage(PVLTREEM_GETCELLRECT, item, (LPARAM)&column);
    if (pCell == NULL) return FALSE;
    grid.SendMessage(PVLTREEM_MAKECOLUMNVISIBLE, column);
    grid.SendMessage(PVLTREEM_MAKEITEMVISIBLE, item);
    // Scrolling moved the cell.
    pCell = (const RECT*)grid.SendMessage(PVLTREEM_GETCELLRECT, item, (LPARAM)&column);
    if (pCell == NULL) return FALSE;
    *pItem = item;
    *pColumn = column;
    *pRect = *pCell;
    return TRUE;
}

// The grid is repainted with the editing selection before the editor appears over the cell.
// Reading the cell's text changes the text column, so column 0 is restored straight after. The
// text is then selected in full, so typing replaces it.
CCellEdit* CreateCellEdit(CPvlTree& grid, const RECT& rc, DWORD style, UINT nID, int item, int column, int nMaxText)
{
    grid.SendMessage(PVLTREEM_SETINACTIVESEL, SEL_EDITING);
    grid.UpdateWindow();
    CCellEdit* pEdit = new CCellEdit;
    if (!pEdit->Create(style, rc, &grid, nID)) {
        delete pEdit;
        grid.SendMessage(PVLTREEM_SETINACTIVESEL, SEL_FRAMED);
        return NULL;
    }
    pEdit->SendMessage(WM_SETFONT, (WPARAM)grid.SendMessage(WM_GETFONT), FALSE);
    CString text;
    grid.GetText(item, column, text);
    grid.SendMessage(PVLTREEM_SETTEXTCOLUMN, LABEL_COLUMN);
    pEdit->SetWindowText(text);
    pEdit->SendMessage(EM_LIMITTEXT, nMaxText);
    pEdit->SetSel(0, -1);
    return pEdit;
}

BOOL FocusWithin(CWnd& wnd)
{
    HWND hwndFocus = ::GetFocus();
    // A grid that has no window yet gives FALSE. IsChild covers an editor laid inside the grid,
    // and any window below it.
    return wnd.m_hWnd != NULL && (hwndFocus == wnd.m_hWnd || ::IsChild(wnd.m_hWnd, hwndFocus));
}

void EndCellEdit(CPvlTree& grid, BOOL fFocus)
{
    // The grid's window may already be gone when the page closes, so nothing is sent then.
    if (grid.m_hWnd == NULL) return;
    grid.SendMessage(PVLTREEM_SETINACTIVESEL, SEL_FRAMED);
    if (fFocus) grid.SetFocus();
}

static BOOL CALLBACK FindCellEditor(HWND hwnd, LPARAM lParam)
{
    // FromHandlePermanent finds only windows MFC has attached, such as grids subclassed through
    // data exchange. Any other window, and any grid without a child, lets the search go on.
    CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CPvlTree))) return TRUE;
    // A grid's only child window is the editor laid over its cell.
    HWND hwndEditor = ::GetWindow(hwnd, GW_CHILD);
    if (hwndEditor == NULL) return TRUE;
    *(HWND*)lParam = hwndEditor;
    return FALSE;
}

HWND CellEditorIn(HWND hwndWithin)
{
    HWND hwndEditor = NULL;
    ::EnumChildWindows(hwndWithin, FindCellEditor, (LPARAM)&hwndEditor);
    return hwndEditor;
}
