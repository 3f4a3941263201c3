// cellgrid.h - what the grids of the Tabs and ToolTips pages share: a tree control shown as a
// grid of cells, refilled from the sample control without losing its place, and edited one
// cell at a time by an editor laid over the cell. Column 0 is each grid's text column between
// changes, as the grids' notifications and sorting expect.
#pragma once

#include <afxwin.h>
#include "tree/pvltree_mfc.h"

class CCellEdit;

// The look both grids have: column headers with buttons, grid lines, no tree lines, a framed
// selection while the grid has no focus, row headers, and the grid's own font in the headers. The columns (count of them) are set between the look and the row headers.
void InitCellGrid(CPvlTree& grid, const PVLTREE_COLUMNEX* columns, int count);
// The grid's columns as the tree keeps them (with the widths it has worked out), to be changed
// and set again. The titles point at the page's own texts: the tree's copies go when the
// columns are set. FALSE when the grid has not count columns.
BOOL GetCellGridColumns(CPvlTree& grid, PVLTREE_COLUMNEX* columns, int count, const char* const* titles);

// The caret row and the scroll positions, kept over a refill.
struct CELLGRID_PLACE {
    int caret, top, hpos;
};
// Keeps the place, stops drawing and empties the grid for the rows of a refill.
void BeginCellGridFill(CPvlTree& grid, CELLGRID_PLACE* pPlace);
// Puts the place back, draws again and fits the row headers, the scrolling range and the
// height to the new rows.
void EndCellGridFill(CPvlTree& grid, const CELLGRID_PLACE& place);
// A page's new width cx: the grid keeps its corner and height and leaves the page's margin
// on both sides.
void FitCellGridWidth(CWnd* pPage, CPvlTree& grid, int cx);

// Writes one cell's text.
void SetCellText(CPvlTree& grid, int item, int column, LPCSTR lpszText);

// The cell of the caret, scrolled into view: its row, column and rectangle. FALSE when the
// caret is on no cell.
BOOL CaretCell(CPvlTree& grid, int* pItem, int* pColumn, RECT* pRect);
// An edit of style over the cell at rc, with the cell's text (at most nMaxText characters)
// selected, and the grid's selection shown as while it has the focus. The caller keeps the
// editor before it shows it and gives it the focus: the editor's requests find it from then
// on. NULL, with the selection frame back, when the edit cannot be made.
CCellEdit* CreateCellEdit(CPvlTree& grid, const RECT& rc, DWORD style, UINT nID, int item, int column, int nMaxText);
// Whether the focus is on the window or inside it: in the grid or one of its editors, or in an
// editor (the colour drop-down keeps it on its inner combo box). Asked before an editor goes,
// which takes the focus with it.
BOOL FocusWithin(CWnd& wnd);
// After the editor has gone: the selection frame back, and the focus to the grid when fFocus.
void EndCellEdit(CPvlTree& grid, BOOL fFocus);
// The editor open on a grid inside the window hwndWithin, whether or not it holds the focus
// (an editor stays open while the focus is in another window), or NULL when no cell is being
// edited there.
HWND CellEditorIn(HWND hwndWithin);
