// Tree geometry and scrolling: the header, row title, row header and item area, the row height
// and rows, the horizontal layout of a row and of the columns, the rectangles applications ask
// for, vertical scrolling by shown items, horizontal scrolling by pixels, the scroll bars,
// size and font changes, the display switches, and the invalidation of rows.
#include "tree/pvltree_internal.h"
#include <algorithm>
#include <cstdlib>

namespace {

// PvlTree_HeaderHeight adds this margin once to the header font height and once to the header
// bitmap height, then keeps the larger sum.
constexpr int kHeaderMargin = 3;            // above and below the header text
// PvlTree_HeaderHeight uses this in place of kHeaderMargin while oldLook is set.
constexpr int kHeaderMarginOldLook = 5;
constexpr int kRowHeaderPad = 3;            // above and below a row-header cell's contents
// PvlTree_RecalcRowHeight uses this in place of kRowHeaderPad when oldLook is set and the row
// header style is not one that FlatRowHeader accepts.
constexpr int kRowHeaderPadOldLook3D = 5;
constexpr int k3DItemExtra = 4;             // two bevels above and below
// The button bitmap holds this many images side by side, so PvlTree_ButtonWidth divides its width
// by it. A 64-pixel-wide strip gives 16-pixel buttons.
constexpr int kButtonImages = 4;            // plus, minus, and both pressed
// SetBarInfo starts this timer and PvlTree_OnBarsTimer kills it, so at most one is pending at a
// time.
constexpr UINT_PTR kBarsTimerId = 2;        // the mouse's timers use 1

// True only for row header styles 2, 4 and 6. PvlTree_RecalcRowHeight calls it to choose the
// row-header padding, and nothing else in this file does.
bool FlatRowHeader(const PVLTREE_INSTANCE *ctl) {
    return ctl->rowHeaderStyle == 2 || ctl->rowHeaderStyle == 4 || ctl->rowHeaderStyle == 6;
}

// The object type is checked before GetObjectA, so a handle to some other GDI object is refused
// rather than read as a bitmap. bm may be null when only validity matters; a local BITMAP then
// takes the data. Success needs the whole BITMAP size back.
bool ValidBitmap(HBITMAP hbm, BITMAP *bm) {
    if (!hbm || GetObjectType(hbm) != OBJ_BITMAP) return false;
    BITMAP tmp;
    if (!bm) bm = &tmp;
    return GetObjectA(hbm, sizeof(BITMAP), bm) == sizeof(BITMAP);
}

// Only width and height are compared. A new bitmap of the same size therefore does not count as an
// area change, and the layout is not recomputed.
bool SameSize(const BITMAP &a, const BITMAP &b) {
    return a.bmWidth == b.bmWidth && a.bmHeight == b.bmHeight;
}

// Client rectangles start at 0, so right is the width.
int ClientWidth(PVLTREE_INSTANCE *ctl) {
    RECT rc;
    GetClientRect(ctl->hwnd, &rc);
    return rc.right;
}

// The client width to the right of the row header column, clamped at 0. A window narrower than the
// row header gives 0, never a negative width.
int ItemAreaWidth(PVLTREE_INSTANCE *ctl) {
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    return std::max(0, static_cast<int>(area.right - area.left));
}

// Sums the widths of columns [0, columns), stopping at columnCount, so asking for more columns
// than exist is harmless. A width of -1 (the stretching last column) counts as 0. Widths 100 and
// -1 with columns 2 give 100.
int SumOfColumnWidths(PVLTREE_INSTANCE *ctl, int columns) {
    int sum = 0;
    for (int k = 0; k < columns && k < ctl->columnCount; k++) sum += std::max(0, ctl->columns[k].width);
    return sum;
}

// This is the single gate for partial invalidation. It does nothing while drawing is off, while
// the whole window is already marked invalid (allInvalid), or for an empty or inverted rectangle.
// FALSE keeps the background from being erased.
void Invalidate(PVLTREE_INSTANCE *ctl, int left, int top, int right, int bottom) {
    if (!PvlTree_CanDraw(ctl) || ctl->allInvalid || right <= left || bottom <= top) return;
    RECT rc = {left, top, right, bottom};
    InvalidateRect(ctl->hwnd, &rc, FALSE);
}

// The screen row of an item, or of the place it would take: shown position relative to the top.
int RowOfPosition(PVLTREE_INSTANCE *ctl, int item) {
    // The result can be negative for items above the top and can reach or pass rows for items
    // below the window, so callers clip it. With the top at shown position 10, an item at position
    // 13 is row 3.
    return PvlTree_ShownPos(ctl, item) - PvlTree_ShownPos(ctl, ctl->top);
}

// Invalidates rows [row, row + 1) or, with toBottom, [row, end of window), between x left and right.
void InvalidateRows(PVLTREE_INSTANCE *ctl, int row, bool toBottom, int left, int right) {
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    // A row at or past rows has no pixels in the window.
    if (row >= ctl->rows) return;
    // A row above the window only matters when the range reaches down into the window; the range
    // then starts at row 0.
    if (row < 0) {
        if (!toBottom) return;
        row = 0;
    }
    // Row 2 with rowHeight 18 and area.top 20 starts at y 56. The bottom is clipped to the item
    // area so that a partial last row does not spill below it.
    const int top = area.top + row * ctl->rowHeight;
    const int bottom = toBottom ? area.bottom : std::min<int>(top + ctl->rowHeight, area.bottom);
    Invalidate(ctl, left, top, right, bottom);
}

// A bitmap switch: the area and its size; recompute and invalidate when something changed.
void AfterAreaChange(PVLTREE_INSTANCE *ctl, bool changed) {
    // PvlTree_RecalcRowHeight also recounts rows, recomputes the tree width and updates the scroll
    // bars, so a new bitmap size reaches the whole layout. Every row's horizontal layout may have
    // moved, hence the full invalidation.
    if (!changed) return;
    PvlTree_RecalcRowHeight(ctl);
    PvlTree_InvalidateAll(ctl, FALSE);
}

// Drives a bar with the older range and position calls when pfnSetScrollInfo is null. *on records
// whether the bar is currently enabled with a real range, so enabling and disabling happen only on
// transitions. The range is never changed while inScroll is set.
void UpdateBarWithoutScrollInfo(PVLTREE_INSTANCE *ctl, int bar, int range, int pos, BOOL *on) {
    HWND hwnd = ctl->hwnd;
    // Nothing to scroll, and the style asks for a disabled bar. It gets the range 0..1 so that it
    // stays on screen, with the thumb at 0.
    if (range == 0 && PvlTree_HasStyle(ctl, PVLTREES_DISABLENOSCROLL)) {
        if (*on) {
            EnableScrollBar(hwnd, bar, ESB_DISABLE_BOTH);
            if (!ctl->inScroll) SetScrollRange(hwnd, bar, 0, 1, FALSE);
            *on = FALSE;
        }
        SetScrollPos(hwnd, bar, 0, TRUE);
        return;
    }
    // Turning the bar on: enable it, give it the range, then set the position with a redraw.
    if (!*on) {
        EnableScrollBar(hwnd, bar, ESB_ENABLE_BOTH);
        if (!ctl->inScroll) SetScrollRange(hwnd, bar, 0, range, FALSE);
        *on = TRUE;
        SetScrollPos(hwnd, bar, pos, TRUE);
        return;
    }
    // The bar is already on, so only what differs is touched. With the same range, the thumb moves
    // if needed. With the same position, the range is set with a redraw. When both differ, the
    // range is set without a redraw and the position call redraws once.
    int oldMin = 0, oldMax = 0;
    GetScrollRange(hwnd, bar, &oldMin, &oldMax);
    const int oldPos = GetScrollPos(hwnd, bar);
    if (oldMin == 0 && oldMax == range) {
        if (oldPos != pos) SetScrollPos(hwnd, bar, pos, TRUE);
    } else if (oldPos == pos) {
        if (!ctl->inScroll) SetScrollRange(hwnd, bar, 0, range, TRUE);
    } else {
        if (!ctl->inScroll) SetScrollRange(hwnd, bar, 0, range, FALSE);
        SetScrollPos(hwnd, bar, pos, TRUE);
    }
}

// Sets one scroll bar's information and leaves its drawing until the thread's messages are
// handled next: drawing a bar at once on every change makes long runs of insertions, or of
// scrolls each painted at once, slow where drawing is expensive (under wine a bar costs more
// than the rows a page brings), and the bar's values are current either way. The shortest
// timer comes once the queue holds nothing else, after the paints; the bars are invalidated
// then, once until WM_NCPAINT comes.
void SetBarInfo(PVLTREE_INSTANCE *ctl, int bar, SCROLLINFO *si) {
    // The redraw argument is always FALSE; the bars are painted through the timer.
    ctl->pfnSetScrollInfo(ctl->hwnd, bar, si, FALSE);
    // A timer is already pending, and it will paint these new values too.
    if (ctl->barsInvalid) return;
    ctl->barsInvalid = TRUE;
    SetTimer(ctl->hwnd, kBarsTimerId, 0, nullptr);
}

void InvalidateBars(PVLTREE_INSTANCE *ctl) {
    RECT client;
    GetClientRect(ctl->hwnd, &client);
    // Both bars and the corner between them, in client coordinates.
    RECT strip = {0, 0, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
    // The region is the stretched rectangle minus the client rectangle, so only the strips right
    // of and below the client area, where the bars lie, are invalidated. RDW_FRAME repaints that
    // non-client part and RDW_NOCHILDREN leaves child windows alone.
    HRGN frame = CreateRectRgnIndirect(&strip);
    HRGN inside = CreateRectRgnIndirect(&client);
    CombineRgn(frame, frame, inside, RGN_DIFF);
    RedrawWindow(ctl->hwnd, nullptr, frame, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
    // Both regions are created here and deleted once RedrawWindow has used them.
    DeleteObject(inside);
    DeleteObject(frame);
}

// The thumb position of a scroll message: the full 32-bit tracking position when it agrees with
// the 16 bits of the message (the bar is really being tracked), else the message's own value.
int ThumbPosition(PVLTREE_INSTANCE *ctl, int bar, WPARAM wParam) {
    // A scroll message carries only 16 bits of position. While tracking 70000, the message carries
    // 70000 & 0xFFFF = 4464, the low words agree, and 70000 is used. A message whose value does
    // not match nTrackPos keeps its own value.
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_TRACKPOS;
    if (GetScrollInfo(ctl->hwnd, bar, &si) && LOWORD(si.nTrackPos) == HIWORD(wParam)) return si.nTrackPos;
    return HIWORD(wParam);
}

void ReadMetrics(HFONT font, TEXTMETRICA *tm) {
    // The metrics come from a screen DC with the font selected. A null font reads the stock
    // SYSTEM_FONT instead. The previous object is selected back before the DC is released.
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    GetTextMetricsA(dc, tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
}

}  // namespace

extern "C" {

/* ---- Areas ---- */

int PvlTree_HeaderHeight(PVLTREE_INSTANCE *ctl) {
    // Zero while headers are hidden, so the item area starts at the top of the client area.
    if (!ctl->showHeaders) return 0;
    const int m = ctl->oldLook ? kHeaderMarginOldLook : kHeaderMargin;
    // The taller of the header font and the header bitmap, each plus the margin. The row title
    // bitmap also counts when the row header column is shown. With tmHeight 16, a header bitmap of
    // 20 and margin 3, the result is 23.
    int h = std::max<int>(m + ctl->headerMetrics.tmHeight, m + ctl->headerBitmapSize.bmHeight);
    if (ctl->rowHeaderShown) h = std::max<int>(h, m + ctl->rowTitleBitmapSize.bmHeight);
    return h;
}

// Zero while the row header column is hidden, so layout code can always add it.
int PvlTree_RowHeaderWidth(PVLTREE_INSTANCE *ctl) { return ctl->rowHeaderShown ? ctl->rowHeaderWidth : 0; }

void PvlTree_GetItemArea(PVLTREE_INSTANCE *ctl, RECT *rc) {
    // The item area is the client rectangle minus the header strip at the top and the row header
    // column at the left.
    GetClientRect(ctl->hwnd, rc);
    // Both cuts are clamped to the client size, so a tiny window gives an empty rectangle, never
    // an inverted one.
    rc->top = std::min<LONG>(rc->bottom, PvlTree_HeaderHeight(ctl));
    rc->left = std::min<LONG>(rc->right, PvlTree_RowHeaderWidth(ctl));
}

int PvlTree_ItemBitmapArea(PVLTREE_INSTANCE *ctl) {
    // Each optional area reserves one charWidth gap plus its bitmap width, or nothing while the
    // area is off.
    return ctl->itemBitmaps ? ctl->charWidth + ctl->itemBitmapSize.bmWidth : 0;
}

int PvlTree_LeftPictureArea(PVLTREE_INSTANCE *ctl) {
    return ctl->leftPictures ? ctl->charWidth + ctl->leftPicSize.bmWidth : 0;
}

int PvlTree_ButtonWidth(PVLTREE_INSTANCE *ctl) { return ctl->buttonSize.bmWidth / kButtonImages; }

int PvlTree_RootButtonArea(PVLTREE_INSTANCE *ctl) {
    return ctl->rootButtons ? PvlTree_ButtonWidth(ctl) + ctl->charWidth : 0;
}

// Gives the indentation per level.
int PvlTree_IndentStep(PVLTREE_INSTANCE *ctl) {
    // With lines, a level takes a full picture width (or indentWidth) and is at least a button
    // wide. With pictures 16 wide and buttons 9 wide, the step is 16.
    if (ctl->lines) {
        int step = ctl->pictures ? ctl->picSize.bmWidth : ctl->indentWidth;
        if (ctl->buttons) step = std::max(step, PvlTree_ButtonWidth(ctl));
        return step;
    }
    // Without lines, pictures give half a picture width per level; otherwise the step is
    // indentWidth.
    return ctl->pictures ? ctl->picSize.bmWidth / 2 : ctl->indentWidth;
}

int PvlTree_Indent(PVLTREE_INSTANCE *ctl, int level) {
    // Lines or leftMargin add one charWidth before level 0. With a step of 16, charWidth 7, level
    // 2 and lines on, the indent is 39.
    return PvlTree_IndentStep(ctl) * level + ((ctl->lines || ctl->leftMargin) ? ctl->charWidth : 0);
}

int PvlTree_PictureArea(PVLTREE_INSTANCE *ctl) {
    return ctl->pictures ? ctl->charWidth + ctl->picSize.bmWidth : 0;
}

int PvlTree_LinesX1(PVLTREE_INSTANCE *ctl) {
    // One charWidth plus the item bitmap, left picture and root button areas, measured from the
    // row's unscrolled left edge.
    return ctl->charWidth + PvlTree_ItemBitmapArea(ctl) + PvlTree_LeftPictureArea(ctl) + PvlTree_RootButtonArea(ctl);
}

int PvlTree_TextStart(PVLTREE_INSTANCE *ctl, int level) {
    // The text of an item at this level starts after the item bitmap, left picture and root button
    // areas, its indentation, and the picture area. PvlTree_RecalcTreeWidth takes this value at
    // deepestLevel as treeWidth.
    return PvlTree_ItemBitmapArea(ctl) + PvlTree_LeftPictureArea(ctl) + PvlTree_RootButtonArea(ctl) +
           PvlTree_Indent(ctl, level) + PvlTree_PictureArea(ctl);
}

int PvlTree_ColumnStart(PVLTREE_INSTANCE *ctl, int column, int level) {
    // Column 0 starts at the item's text. Level -1 gives 0, the left edge, as used for the header
    // and for hit testing.
    if (column <= 0) return level >= 0 ? PvlTree_TextStart(ctl, level) : 0;
    // Later columns do not depend on the level. With treeWidth 120 and widths 80 and 60, column 2
    // starts at 260.
    return ctl->treeWidth + SumOfColumnWidths(ctl, column);
}

// Column 0 ends where the hierarchy part plus its width ends, at every level; the last column
// of width -1 reaches the right end of the window or of the scrollable width.
int PvlTree_ColumnWidth(PVLTREE_INSTANCE *ctl, int column, int level) {
    if (column < 0 || column >= ctl->columnCount) return 0;
    const int start = PvlTree_ColumnStart(ctl, column, level);
    // A column that is not the last ends where the next one starts. Column 0 therefore narrows as
    // the level deepens: its start moves right while its end stays at treeWidth plus its width.
    if (column < ctl->columnCount - 1) return PvlTree_ColumnStart(ctl, column + 1, level) - start;
    const int width = ctl->columns[column].width;
    // The stretching last column reaches the larger of the item area width and extent. With an
    // area of 500, an extent of 400 and a start of 260, its width is 240.
    if (width < 0) return std::max(ItemAreaWidth(ctl), ctl->extent) - start;
    // Only a single last column can start below treeWidth; at level -1 it gets treeWidth plus its
    // width.
    return ctl->treeWidth + SumOfColumnWidths(ctl, column) + width - start;
}

int PvlTree_ColumnFromX(PVLTREE_INSTANCE *ctl, int x) {
    // x is in client coordinates. left maps column offsets to the window by adding the row header
    // width and subtracting the horizontal scroll.
    const int left = PvlTree_RowHeaderWidth(ctl) - ctl->hpos;
    for (int k = 0; k < ctl->columnCount; k++) {
        // Returns the first column whose right edge lies past x, using level -1 so that column 0
        // reaches the left edge. An x left of every column gives 0; an x past the last column
        // gives -1.
        if (left + PvlTree_ColumnStart(ctl, k, -1) + PvlTree_ColumnWidth(ctl, k, -1) > x) return k;
    }
    return -1;
}

/* ---- Rows ---- */

int PvlTree_RowOfItem(PVLTREE_INSTANCE *ctl, int item) {
    // Items that are not shown, and items above the top, have no row. Items below the window still
    // get a row number of rows or more, which callers check.
    if (!PvlTree_ValidItem(ctl, item) || !PvlTree_IsShown(ctl, item)) return -1;
    const int row = RowOfPosition(ctl, item);
    return row >= 0 ? row : -1;
}

int PvlTree_ItemInRow(PVLTREE_INSTANCE *ctl, int row) {
    if (row < 0) return -1;
    // Rows are counted from the top's shown position; a row beyond the shown items gives -1. Rows
    // beyond the window are not refused here.
    const int pos = PvlTree_ShownPos(ctl, ctl->top) + row;
    return pos < ctl->shownCount ? PvlTree_ItemAtShownPos(ctl, pos) : -1;
}

BOOL PvlTree_GetItemRowRect(PVLTREE_INSTANCE *ctl, int item, RECT *rc) {
    SetRectEmpty(rc);
    const int row = PvlTree_RowOfItem(ctl, item);
    // The rectangle stays empty and FALSE is returned for an item with no row or with a row past
    // the window's last one.
    if (row < 0 || row >= ctl->rows) return FALSE;
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    // The row spans the item area only, not the row header cell.
    rc->left = area.left;
    rc->right = area.right;
    rc->top = area.top + row * ctl->rowHeight;
    rc->bottom = std::min<LONG>(rc->top + ctl->rowHeight, area.bottom);
    return TRUE;
}

BOOL PvlTree_GetCellRect(PVLTREE_INSTANCE *ctl, int item, int column, RECT *rc) {
    SetRectEmpty(rc);
    RECT row;
    if (!PvlTree_ValidColumn(ctl, column) || !PvlTree_GetItemRowRect(ctl, item, &row)) return FALSE;
    const int level = PvlTree_Level(ctl, item);
    // Horizontal edges come from the column layout at the item's own level, shifted by the row
    // header width and the scroll. They are not clipped to the client area.
    rc->left = PvlTree_RowHeaderWidth(ctl) + PvlTree_ColumnStart(ctl, column, level) - ctl->hpos;
    rc->right = rc->left + PvlTree_ColumnWidth(ctl, column, level);
    rc->top = row.top;
    rc->bottom = row.bottom;
    return TRUE;
}

void PvlTree_GetHeaderRect(PVLTREE_INSTANCE *ctl, int column, RECT *rc) {
    SetRectEmpty(rc);
    if (!ctl->showHeaders) return;
    RECT client;
    GetClientRect(ctl->hwnd, &client);
    RECT header = {PvlTree_RowHeaderWidth(ctl), 0, client.right, PvlTree_HeaderHeight(ctl)};
    // Column -1 gives the whole header strip to the right of the row title; an invalid column
    // leaves the rectangle empty.
    if (column == -1) {
        *rc = header;
    } else if (PvlTree_ValidColumn(ctl, column)) {
        rc->left = header.left + PvlTree_ColumnStart(ctl, column, -1) - ctl->hpos;
        rc->right = rc->left + PvlTree_ColumnWidth(ctl, column, -1);
        rc->top = header.top;
        rc->bottom = header.bottom;
    }
}

void PvlTree_GetRowTitleRect(PVLTREE_INSTANCE *ctl, RECT *rc) {
    SetRectEmpty(rc);
    // The corner above the row header column. It needs both the header and the row header column
    // to be shown.
    if (ctl->showHeaders && ctl->rowHeaderShown) SetRect(rc, 0, 0, ctl->rowHeaderWidth, PvlTree_HeaderHeight(ctl));
}

void PvlTree_GetRowHeaderRect(PVLTREE_INSTANCE *ctl, int item, RECT *rc) {
    SetRectEmpty(rc);
    if (!ctl->rowHeaderShown) return;
    RECT client;
    GetClientRect(ctl->hwnd, &client);
    RECT column = {0, PvlTree_HeaderHeight(ctl), ctl->rowHeaderWidth, client.bottom};
    // Item -1 gives the whole row header column below the header. An item with no row in the
    // window gives an empty rectangle.
    if (item == -1) {
        *rc = column;
        return;
    }
    const int row = PvlTree_RowOfItem(ctl, item);
    if (row < 0 || row >= ctl->rows) return;
    rc->left = column.left;
    rc->right = column.right;
    rc->top = column.top + row * ctl->rowHeight;
    rc->bottom = std::min<LONG>(rc->top + ctl->rowHeight, column.bottom);
}

/* ---- Invalidation ---- */

BOOL PvlTree_CanDraw(PVLTREE_INSTANCE *ctl) { return ctl->visible && ctl->redraw; }

// A row alone covers the item area; a change reaching to the bottom also covers the row
// header, whose numbers follow the indexes.
void PvlTree_RedrawItem(PVLTREE_INSTANCE *ctl, int item, BOOL toBottom) {
    if (!PvlTree_CanDraw(ctl) || item < 0) return;
    if (toBottom) {
        // The item may equal count, the place just after the last item. Clamping there lets
        // RowOfPosition find that place's row. The strip runs from x 0 to the client width, from
        // that row to the bottom.
        InvalidateRows(ctl, RowOfPosition(ctl, std::min(item, ctl->count)), true, 0, ClientWidth(ctl));
        return;
    }
    const int row = PvlTree_RowOfItem(ctl, item);
    if (row < 0) return;
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    // A single row covers only the item area.
    InvalidateRows(ctl, row, false, area.left, area.right);
}

void PvlTree_RedrawRange(PVLTREE_INSTANCE *ctl, int first, int last) {
    if (!PvlTree_CanDraw(ctl) || first > last) return;
    // A range starting above the window starts at row 0.
    const int fromRow = std::max(0, RowOfPosition(ctl, std::max(first, 0)));
    // The rows run through the place of last + 1, so the row just after the range is repainted
    // too. A range that ends above the window does nothing.
    const int toRow = RowOfPosition(ctl, std::min(last + 1, ctl->count));
    if (toRow < 0) return;
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    // Each row is invalidated from x 0, which takes the row header cells along with the item area.
    for (int row = fromRow; row <= toRow && row < ctl->rows; row++) InvalidateRows(ctl, row, false, 0, area.right);
}

void PvlTree_RedrawWholeRow(PVLTREE_INSTANCE *ctl, int item) {
    const int row = PvlTree_RowOfItem(ctl, item);
    // The full client width covers the row header cell as well as the item area.
    if (row >= 0) InvalidateRows(ctl, row, false, 0, ClientWidth(ctl));
}

void PvlTree_RedrawRowHeaderCell(PVLTREE_INSTANCE *ctl, int item) {
    if (!ctl->rowHeaderShown) return;
    RECT rc;
    PvlTree_GetRowHeaderRect(ctl, item, &rc);
    Invalidate(ctl, rc.left, rc.top, rc.right, rc.bottom);
}

// Item -1 makes PvlTree_GetRowHeaderRect return the whole column.
void PvlTree_RedrawRowHeader(PVLTREE_INSTANCE *ctl) { PvlTree_RedrawRowHeaderCell(ctl, -1); }

void PvlTree_RedrawAllRows(PVLTREE_INSTANCE *ctl) {
    RECT client;
    GetClientRect(ctl->hwnd, &client);
    // Everything below the header, including the row header column.
    Invalidate(ctl, 0, PvlTree_HeaderHeight(ctl), client.right, client.bottom);
}

void PvlTree_RedrawHeader(PVLTREE_INSTANCE *ctl) {
    RECT rc;
    PvlTree_GetHeaderRect(ctl, -1, &rc);
    Invalidate(ctl, rc.left, rc.top, rc.right, rc.bottom);
}

void PvlTree_RedrawRowTitle(PVLTREE_INSTANCE *ctl) {
    RECT rc;
    PvlTree_GetRowTitleRect(ctl, &rc);
    Invalidate(ctl, rc.left, rc.top, rc.right, rc.bottom);
}

void PvlTree_RedrawSelectedRows(PVLTREE_INSTANCE *ctl) {
    for (int row = 0; row < ctl->rows; row++) {
        const int item = PvlTree_ItemInRow(ctl, row);
        // The first row without an item marks the end of the shown items. Each selected item's row
        // is invalidated on its own.
        if (item < 0) break;
        if (ctl->items[item]->flags & PVLTREE_ITEM_SELECTED) PvlTree_RedrawItem(ctl, item, FALSE);
    }
}

// Long runs of changes while drawing is off invalidate the window once, not once each.
void PvlTree_InvalidateAll(PVLTREE_INSTANCE *ctl, BOOL erase) {
    // An erase request still goes through while everything is already invalid, since the earlier
    // invalidation may have been made without erasing.
    if (ctl->allInvalid && !erase) return;
    InvalidateRect(ctl->hwnd, nullptr, erase);
    ctl->allInvalid = TRUE;
}

/* ---- Row height, rows, tree width ---- */

void PvlTree_RecalcRowHeight(PVLTREE_INSTANCE *ctl) {
    // Starts from linesPerRow times the font height or from the cell bitmap, whichever is taller,
    // then grows to fit each enabled bitmap area. Two lines of a 16-pixel font with 3D items give
    // 36; a row header font of 14 with pad 3 does not raise that.
    int h = std::max<int>(ctl->linesPerRow * ctl->fontMetrics.tmHeight, ctl->cellBitmapSize.bmHeight);
    if (ctl->items3D) h += k3DItemExtra;
    if (ctl->rowHeaderShown) {
        const int pad = (!FlatRowHeader(ctl) && ctl->oldLook) ? kRowHeaderPadOldLook3D : kRowHeaderPad;
        h = std::max<int>({h, ctl->rowHeaderMetrics.tmHeight + pad, ctl->rowHeaderBitmapSize.bmHeight + pad});
    }
    if (ctl->itemBitmaps) h = std::max<int>(h, ctl->itemBitmapSize.bmHeight);
    if (ctl->leftPictures) h = std::max<int>(h, ctl->leftPicSize.bmHeight);
    if (ctl->pictures) h = std::max<int>(h, ctl->picSize.bmHeight);
    if (ctl->buttons || ctl->rootButtons) h = std::max<int>(h, ctl->buttonSize.bmHeight);
    // One pixel is added only for grid styles 1 and 2 while grid lines are on and items are not
    // 3D.
    if (ctl->gridLines && !ctl->items3D && (ctl->gridStyle == 1 || ctl->gridStyle == 2)) h += 1;
    // The row height is at least 1, so the divisions by rowHeight elsewhere never divide by zero.
    ctl->rowHeight = std::max(h, 1);
    // Rows are recounted before the bars are updated, because the vertical bar's page is fullRows.
    PvlTree_RecalcRows(ctl);
    PvlTree_RecalcTreeWidth(ctl);
    PvlTree_UpdateScrollBars(ctl, TRUE, TRUE);
}

void PvlTree_RecalcRows(PVLTREE_INSTANCE *ctl) {
    // Any open child is closed before the rows are recounted.
    PvlTree_CloseChild(ctl);
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    const int height = std::max(0, static_cast<int>(area.bottom - area.top));
    const int rh = std::max(ctl->rowHeight, 1);
    // rows counts a partial last row and fullRows counts only whole ones, and both are at least 1,
    // even in a zero-height window. A height of 100 with rowHeight 18 gives 6 rows and 5 full
    // rows.
    ctl->rows = std::max(1, (height + rh - 1) / rh);
    ctl->fullRows = std::max(1, height / rh);
}

void PvlTree_RecalcTreeWidth(PVLTREE_INSTANCE *ctl) {
    const int width = PvlTree_TextStart(ctl, ctl->deepestLevel);
    // The parent is notified only when the width really changed.
    if (width == ctl->treeWidth) return;
    ctl->treeWidth = width;
    PvlTree_NotifyStyle(ctl, PVLTREEN_TREEWIDTHCHANGED);
}

void PvlTree_SetDeepestLevel(PVLTREE_INSTANCE *ctl, int level) {
    ctl->deepestLevel = level;
    PvlTree_RecalcTreeWidth(ctl);
    // The notification sent by PvlTree_RecalcTreeWidth can destroy the control, so the window is
    // not touched afterwards in that case.
    if (ctl->destroyed) return;
    PvlTree_RedrawHeader(ctl);
    // With more than one column, the columns after 0 move with treeWidth, so every row is redrawn;
    // with one column only the header is.
    if (ctl->columnCount > 1) PvlTree_RedrawAllRows(ctl);
}

/* ---- Scroll bars ---- */

// Showing or hiding one bar resizes the client area at once (WM_SIZE comes before the call
// returns), so each bar is given values read after the other one was set.
void PvlTree_UpdateScrollBars(PVLTREE_INSTANCE *ctl, BOOL vert, BOOL horz) {
    // Nothing is set while drawing is off.
    if (!PvlTree_CanDraw(ctl)) return;
    // The flag is saved and restored instead of cleared. A nested call, made from the WM_SIZE that
    // a bar change sends, therefore leaves the outer call's flag set; PvlTree_OnSize reads it.
    const BOOL nested = ctl->inBarUpdate;
    ctl->inBarUpdate = TRUE;
    const bool disableNoScroll = PvlTree_HasStyle(ctl, PVLTREES_DISABLENOSCROLL) != FALSE;
    if (ctl->pfnSetScrollInfo) {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        // SIF_POS is left out while inScroll is set, so only the range and page change during a
        // scroll message.
        si.fMask = SIF_RANGE | SIF_PAGE | (disableNoScroll ? SIF_DISABLENOSCROLL : 0) | (ctl->inScroll ? 0 : SIF_POS);
        if (vert && ctl->manageVScroll) {
            const int p = PvlTree_ShownPos(ctl, ctl->top);
            si.nMin = 0;
            // The page is fullRows. nMax keeps top + page - 1 within the range, so a top beyond S
            // - F still fits. With 50 shown, 10 full rows and the top at 45, the bar gets nMax 54,
            // page 10, pos 45.
            si.nMax = std::max(ctl->fullRows + p - 1, ctl->shownCount - 1);
            si.nPage = static_cast<UINT>(ctl->fullRows);
            si.nPos = p;
            SetBarInfo(ctl, SB_VERT, &si);
        }
        if (horz && ctl->manageHScroll) {
            const int W = ItemAreaWidth(ctl);
            si.nMin = 0;
            // The page is a third of the item area, and nMax is set so that the largest position,
            // nMax - page + 1, is extent - W, the same as PvlTree_MaxHorzPos. With extent 900 and
            // W 600, the page is 200, nMax 499 and the largest position 300.
            si.nMax = ctl->extent - W + W / 3 - 1;
            si.nPage = static_cast<UINT>(std::max(W / 3, 0));
            si.nPos = ctl->hpos;
            SetBarInfo(ctl, SB_HORZ, &si);
        }
    } else {
        if (vert && ctl->manageVScroll) {
            const int p = PvlTree_ShownPos(ctl, ctl->top);
            // The range is at least the top's position, so that a top beyond S - F remains
            // reachable. With 50 shown and 10 full rows, the range is 40.
            UpdateBarWithoutScrollInfo(ctl, SB_VERT, std::max({ctl->shownCount - ctl->fullRows, p, 0}), p, &ctl->vScrollOn);
        }
        if (horz && ctl->manageHScroll) {
            UpdateBarWithoutScrollInfo(ctl, SB_HORZ, std::max(ctl->extent - ItemAreaWidth(ctl), 0), ctl->hpos, &ctl->hScrollOn);
        }
    }
    ctl->inBarUpdate = nested;
}

BOOL PvlTree_OnBarsTimer(PVLTREE_INSTANCE *ctl, WPARAM id) {
    // Other timer ids return FALSE and are left for the caller to handle.
    if (id != kBarsTimerId) return FALSE;
    KillTimer(ctl->hwnd, kBarsTimerId);
    InvalidateBars(ctl);
    return TRUE;
}

/* ---- Vertical scrolling ---- */

int PvlTree_SetTopIndex(PVLTREE_INSTANCE *ctl, int item) {
    // The item is made shown first. PvlTree_CloseChildKeeping then gives the index to use from
    // here on, or a negative value, and an item that is no longer shown is refused.
    if (!PvlTree_ValidItem(ctl, item) || !PvlTree_MakeShown(ctl, item)) return -1;
    if ((item = PvlTree_CloseChildKeeping(ctl, item)) < 0 || !PvlTree_IsShown(ctl, item)) return -1;
    // The position is clamped so that the last page stays full. With 50 shown and 10 full rows,
    // asking for position 45 puts position 40 at the top.
    const int pos = std::max(0, std::min(PvlTree_ShownPos(ctl, item), ctl->shownCount - ctl->fullRows));
    const int newTop = PvlTree_ItemAtShownPos(ctl, pos);
    if (newTop == ctl->top) return 0;
    const int distance = PvlTree_ShownPos(ctl, ctl->top) - pos;
    // A jump of a whole window or more repaints everything. A smaller one scrolls the existing
    // pixels, and ScrollWindow invalidates only the uncovered rows.
    if (std::abs(distance) >= ctl->rows) {
        PvlTree_InvalidateAll(ctl, FALSE);
    } else if (PvlTree_CanDraw(ctl) && distance != 0) {
        // Pending paints are done first, so that areas still invalid are not shifted along with
        // the scrolled pixels.
        UpdateWindow(ctl->hwnd);
        RECT client;
        GetClientRect(ctl->hwnd, &client);
        // The header is left out of the scroll and clip rectangle, so it stays in place while the
        // rows move by distance times rowHeight.
        client.top = PvlTree_HeaderHeight(ctl);
        ScrollWindow(ctl->hwnd, 0, distance * ctl->rowHeight, &client, &client);
    }
    ctl->top = newTop;
    // With drawing off nothing was scrolled, so the whole window is marked invalid instead.
    if (!PvlTree_CanDraw(ctl)) PvlTree_InvalidateAll(ctl, FALSE);
    PvlTree_UpdateScrollBars(ctl, TRUE, FALSE);
    // Returns 0 on success and when the top is already there, and -1 for a refused item.
    return 0;
}

BOOL PvlTree_SetTopNotify(PVLTREE_INSTANCE *ctl, int item) {
    if (item == ctl->top) return TRUE;
    const int old = ctl->top;
    PvlTree_SetTopIndex(ctl, item);
    // A request clamped back to the current top sends no notification.
    if (ctl->top == old) return TRUE;
    return PvlTree_NotifyStyle(ctl, PVLTREEN_TOPCHANGE);
}

LRESULT PvlTree_OnVScroll(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A non-zero lParam is a scroll bar control's handle rather than this window's own bar, so the
    // default procedure handles it.
    if (lParam) return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
    const int p = PvlTree_ShownPos(ctl, ctl->top);
    const int S = ctl->shownCount;
    const int F = ctl->fullRows;
    int pos;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: pos = p - 1; break;
    case SB_LINEDOWN: pos = p + 1; break;
    case SB_PAGEUP: pos = p - F; break;
    case SB_PAGEDOWN: pos = p + F; break;
    case SB_THUMBPOSITION: case SB_THUMBTRACK: pos = ThumbPosition(ctl, SB_VERT, wParam); break;
    case SB_TOP: pos = 0; break;
    // SB_BOTTOM puts the last full page at the bottom of the window.
    case SB_BOTTOM: pos = S - F; break;
    // At the end of a scroll the bar is set once more; inScroll is clear again by then, so the
    // position is included.
    case SB_ENDSCROLL: PvlTree_UpdateScrollBars(ctl, TRUE, FALSE); return 0;
    default: return 0;
    }
    // With no shown items there is nothing to scroll to.
    if (S == 0) return 0;
    // With 50 shown and 10 full rows, a page down from 38 asks for 48 and is clamped to 40.
    pos = std::max(0, std::min(pos, std::max(S - F, 0)));
    const int newTop = PvlTree_ItemAtShownPos(ctl, pos);
    if (newTop != ctl->top) {
        // inScroll keeps PvlTree_UpdateScrollBars and UpdateBarWithoutScrollInfo from setting
        // positions and ranges while the top moves.
        ctl->inScroll = TRUE;
        if (!PvlTree_SetTopNotify(ctl, newTop)) return 0;
        // A hidden window has nothing to paint, and asking costs a trip to the server.
        if (ctl->visible) UpdateWindow(ctl->hwnd);
        ctl->inScroll = FALSE;
    }
    return 0;
}

/* ---- Horizontal scrolling ---- */

int PvlTree_MaxHorzPos(PVLTREE_INSTANCE *ctl) { return std::max(ctl->extent - ItemAreaWidth(ctl), 0); }

BOOL PvlTree_SetHorzPos(PVLTREE_INSTANCE *ctl, int pos) {
    // -1 asks for the rightmost position; any other negative value is refused.
    if (pos < -1) return FALSE;
    PvlTree_CloseChild(ctl);
    const int maxPos = PvlTree_MaxHorzPos(ctl);
    // With a largest position of 300, 50 stays 50 and 400 becomes 300.
    pos = pos == -1 ? maxPos : std::max(0, std::min(pos, maxPos));
    if (pos == ctl->hpos) return TRUE;
    // Everything to the right of the row header moves, so the header and all rows are invalidated;
    // unlike vertical scrolling, no pixels are scrolled.
    PvlTree_RedrawHeader(ctl);
    PvlTree_RedrawAllRows(ctl);
    ctl->hpos = pos;
    PvlTree_UpdateScrollBars(ctl, FALSE, TRUE);
    return TRUE;
}

BOOL PvlTree_SetHposNotify(PVLTREE_INSTANCE *ctl, int pos) {
    const int old = ctl->hpos;
    PvlTree_SetHorzPos(ctl, pos);
    // A position clamped back to the current one sends no notification.
    if (ctl->hpos == old) return TRUE;
    return PvlTree_NotifyStyle(ctl, PVLTREEN_HSCROLLED);
}

LRESULT PvlTree_OnHScroll(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (lParam) return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
    const int W = ItemAreaWidth(ctl);
    // Nothing to scroll while the whole extent fits in the item area.
    if (ctl->extent <= W) return 0;
    int pos;
    switch (LOWORD(wParam)) {
    // A line is indentWidth, the font's widest character, and a page is half the item area.
    case SB_LINELEFT: pos = ctl->hpos - ctl->indentWidth; break;
    case SB_LINERIGHT: pos = ctl->hpos + ctl->indentWidth; break;
    case SB_PAGELEFT: pos = ctl->hpos - W / 2; break;
    case SB_PAGERIGHT: pos = ctl->hpos + W / 2; break;
    case SB_THUMBPOSITION: case SB_THUMBTRACK: pos = ThumbPosition(ctl, SB_HORZ, wParam); break;
    case SB_LEFT: pos = 0; break;
    case SB_RIGHT: pos = ctl->extent - W; break;
    case SB_ENDSCROLL: PvlTree_UpdateScrollBars(ctl, FALSE, TRUE); return 0;
    default: return 0;
    }
    pos = std::max(0, std::min(pos, PvlTree_MaxHorzPos(ctl)));
    if (pos != ctl->hpos) {
        ctl->inScroll = TRUE;
        if (!PvlTree_SetHposNotify(ctl, pos)) return 0;
        if (ctl->visible) UpdateWindow(ctl->hwnd);
        ctl->inScroll = FALSE;
    }
    return 0;
}

static BOOL SetHorzExtent(PVLTREE_INSTANCE *ctl, int width) {
    // An extent narrower than the fixed column widths is refused; the stretching -1 column counts
    // as 0 there.
    if (width < 0 || width < SumOfColumnWidths(ctl, ctl->columnCount)) return FALSE;
    PvlTree_CloseChild(ctl);
    ctl->extent = width;
    PvlTree_UpdateScrollBars(ctl, FALSE, TRUE);
    return TRUE;
}

void PvlTree_CalcHorzExtent(PVLTREE_INSTANCE *ctl) {
    const int last = ctl->columnCount - 1;
    int extent;
    // The last column has a fixed width. The deepest level is refreshed first, since treeWidth
    // depends on it, and the notification it may send can destroy the control.
    if (ctl->columns[last].width != -1) {
        const int deepest = PvlTree_DeepestLevel(ctl);
        if (deepest != ctl->deepestLevel) {
            PvlTree_SetDeepestLevel(ctl, deepest);
            if (ctl->destroyed) return;
        }
        // The extent is treeWidth plus all column widths. With treeWidth 120 and widths 80 and 60,
        // it is 260.
        extent = ctl->treeWidth + SumOfColumnWidths(ctl, ctl->columnCount);
    } else {
        // The stretching last column is given its optimal content width, added to its start. A
        // single column starts at 0 at level -1, so treeWidth is added for it.
        const int optimal = PvlTree_OptColumnWidth(ctl, last);
        if (ctl->destroyed || optimal < 0) return;
        extent = optimal + PvlTree_ColumnStart(ctl, last, -1) + (last == 0 ? ctl->treeWidth : 0);
    }
    SetHorzExtent(ctl, extent);
    // hpos is re-clamped against the new extent, and the parent hears of it if it moved.
    PvlTree_SetHposNotify(ctl, ctl->hpos);
}

/* ---- Size, font, height ---- */

void PvlTree_SetFont(PVLTREE_INSTANCE *ctl, HFONT font, BOOL redraw) {
    ctl->font = font;
    ReadMetrics(font, &ctl->fontMetrics);
    // The average and the widest character width feed every layout area, so the row height and
    // everything after it are recomputed.
    ctl->charWidth = ctl->fontMetrics.tmAveCharWidth;
    ctl->indentWidth = ctl->fontMetrics.tmMaxCharWidth;
    PvlTree_RecalcRowHeight(ctl);
    // For WM_SETFONT, redraw comes from the message's lParam.
    if (redraw) PvlTree_InvalidateAll(ctl, FALSE);
}

void PvlTree_AdjustHeight(PVLTREE_INSTANCE *ctl, int height) {
    PvlTree_CloseChild(ctl);
    // A height of 0 means the height the window had at creation.
    if (height < 0) return;
    if (height == 0) height = ctl->creationHeight;
    RECT window, area;
    GetWindowRect(ctl->hwnd, &window);
    PvlTree_GetItemArea(ctl, &area);
    // other is the height outside the item area: the header, borders and any horizontal bar. That
    // part is kept, and the part left for rows is cut down to whole rows.
    const int other = (window.bottom - window.top) - (area.bottom - area.top);
    const int rows = height - other;
    if (rows <= 0 || ctl->rowHeight < 1) return;
    // Asking for 200 with other 30 and rowHeight 18 leaves 170 for rows, an extra of 8, and a new
    // height of 192.
    const int extra = rows % ctl->rowHeight;
    if (extra == 0) return;
    SetWindowPos(ctl->hwnd, nullptr, 0, 0, window.right - window.left, height - extra,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT PvlTree_OnSize(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    // A minimized window has nothing to lay out.
    if (wParam == SIZE_MINIMIZED) return 0;
    const int width = LOWORD(lParam);
    // The caret row is invalidated before the rows are recounted, with the old layout, so its old
    // rectangle repaints.
    PvlTree_RedrawItem(ctl, ctl->caret, FALSE);
    PvlTree_RecalcRows(ctl);
    PvlTree_RedrawHeader(ctl);
    // Setting the current extent again refreshes the horizontal bar for the new width.
    SetHorzExtent(ctl, ctl->extent);
    if (ctl->inBarUpdate) {
        // A scroll bar the tree shows or hides itself, in the middle of a change: the parent
        // hears of the new position once the change is done (it might change the items).
        const int old = ctl->hpos;
        PvlTree_SetHorzPos(ctl, ctl->hpos);
        if (ctl->hpos != old) ctl->hscrolledPending = TRUE;
    } else if (!PvlTree_SetHposNotify(ctl, ctl->hpos)) {
        return 0;
    }
    PvlTree_UpdateScrollBars(ctl, TRUE, TRUE);
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    const int last = ctl->columnCount - 1;
    // The stretching last column follows the window width, so its part of the item area is
    // repainted.
    if (ctl->columns && ctl->columns[last].width == -1) {
        Invalidate(ctl, area.left + PvlTree_ColumnStart(ctl, last, -1) - ctl->hpos, area.top, area.right, area.bottom);
    }
    RECT client;
    GetClientRect(ctl->hwnd, &client);
    // Only the rightmost pixel column is repainted, or, when the window grows, everything from the
    // old right edge to the new one. Growing from 400 to 450 invalidates x 399 to 450. A negative
    // lastWidth takes the first branch.
    if (ctl->lastWidth < 0 || width <= ctl->lastWidth) {
        Invalidate(ctl, width - 1, 0, width, client.bottom);
    } else {
        Invalidate(ctl, ctl->lastWidth - 1, 0, width, client.bottom);
    }
    ctl->lastWidth = width;
    return 0;
}

LRESULT PvlTree_OnSetFont(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    PvlTree_SetFont(ctl, reinterpret_cast<HFONT>(wParam), LOWORD(lParam));
    return 0;
}

LRESULT PvlTree_OnGetFont(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(ctl->font); }

/* ---- Messages: rows and rectangles ---- */

LRESULT PvlTree_OnGetItemHeight(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->rowHeight; }

LRESULT PvlTree_OnSetItemLines(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int lines = static_cast<int>(wParam);
    if (lines < 1) return 0;
    PvlTree_CloseChild(ctl);
    ctl->linesPerRow = lines;
    PvlTree_RecalcRowHeight(ctl);
    PvlTree_RedrawAllRows(ctl);
    return 0;
}

LRESULT PvlTree_OnGetItemLines(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->linesPerRow; }

LRESULT PvlTree_OnGetItemRect(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    RECT rc;
    const BOOL ok = PvlTree_GetItemRowRect(ctl, static_cast<int>(wParam), &rc);
    // The rectangle is written even on failure, and is then empty. 0 means success and -1 failure.
    if (lParam) *reinterpret_cast<RECT *>(lParam) = rc;
    return ok ? 0 : -1;
}

LRESULT PvlTree_OnGetCellRect(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    int item = static_cast<int>(wParam);
    // A negative item means the caret. A missing or negative column means the last clicked column,
    // which is written back to the caller.
    if (item < 0) item = ctl->caret;
    int *pColumn = reinterpret_cast<int *>(lParam);
    int column = pColumn ? *pColumn : -1;
    if (column < 0) {
        column = ctl->clickedColumn;
        if (pColumn) *pColumn = column;
    }
    RECT rc;
    if (!PvlTree_GetCellRect(ctl, item, column, &rc)) return 0;
    // The result points into the control's own cellRect, so it outlives the call but is
    // overwritten by the next one. 0 means failure.
    ctl->cellRect = rc;
    return reinterpret_cast<LRESULT>(&ctl->cellRect);
}

LRESULT PvlTree_OnGetHeaderRect(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    if (lParam) PvlTree_GetHeaderRect(ctl, PvlTree_IndexArg(ctl, wParam), reinterpret_cast<RECT *>(lParam));
    return 0;
}

LRESULT PvlTree_OnGetRowHeaderRect(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    if (lParam) PvlTree_GetRowHeaderRect(ctl, PvlTree_IndexArg(ctl, wParam), reinterpret_cast<RECT *>(lParam));
    return 0;
}

LRESULT PvlTree_OnGetRowTitleRect(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    if (lParam) PvlTree_GetRowTitleRect(ctl, reinterpret_cast<RECT *>(lParam));
    return 0;
}

// ITEMFROMPOINT and INSERTPOSFROMPOINT: the row under y; x is not looked at.
static LRESULT ItemFromY(PVLTREE_INSTANCE *ctl, LPARAM lParam, bool insertPos) {
    const auto *pt = reinterpret_cast<const POINT *>(lParam);
    if (!pt) return -1;
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    // Only a point inside the item area can hit a row.
    if (pt->y < area.top || pt->y >= area.bottom) return -1;
    // With y 60, area.top 20 and rowHeight 18, the row is 2.
    const int row = (pt->y - area.top) / ctl->rowHeight;
    // An insert position may fall in the partial last row; an item is only found in whole rows.
    if (row >= (insertPos ? ctl->rows : ctl->fullRows)) return -1;
    const int item = PvlTree_ItemInRow(ctl, row);
    if (item >= 0) return item;
    // Below the last shown item, an insert goes after the end (count), while an item lookup gives
    // the last item, or -1 for an empty tree.
    if (insertPos) return ctl->count;
    return ctl->count > 0 ? ctl->count - 1 : -1;
}

LRESULT PvlTree_OnItemFromPoint(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) { return ItemFromY(ctl, lParam, false); }

LRESULT PvlTree_OnInsertPosFromPoint(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) { return ItemFromY(ctl, lParam, true); }

LRESULT PvlTree_OnGetVisibleCount(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->rows; }

LRESULT PvlTree_OnGetFullVisibleCount(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->fullRows; }

LRESULT PvlTree_OnGetTopIndex(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->top; }

LRESULT PvlTree_OnSetTopIndex(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    return PvlTree_SetTopIndex(ctl, static_cast<int>(wParam));
}

/* ---- Messages: horizontal ---- */

LRESULT PvlTree_OnGetHorzExtent(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->extent; }

LRESULT PvlTree_OnSetHorzExtent(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    return SetHorzExtent(ctl, static_cast<int>(wParam));
}

LRESULT PvlTree_OnCalcHorzExtent(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    PvlTree_CloseChild(ctl);
    PvlTree_CalcHorzExtent(ctl);
    return 0;
}

LRESULT PvlTree_OnGetHorzPos(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->hpos; }

LRESULT PvlTree_OnSetHorzPos(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    return PvlTree_SetHorzPos(ctl, PvlTree_IndexArg(ctl, wParam));
}

LRESULT PvlTree_OnMakeColumnVisible(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    const int column = static_cast<int>(wParam);
    if (!PvlTree_ValidColumn(ctl, column)) return 0;
    // Column 0, or an empty tree, scrolls fully left, and the last column scrolls fully right.
    if (ctl->count == 0 || column == 0) {
        PvlTree_SetHposNotify(ctl, 0);
        return 0;
    }
    if (column == ctl->columnCount - 1) {
        PvlTree_SetHposNotify(ctl, PvlTree_MaxHorzPos(ctl));
        return 0;
    }
    // Other columns are measured at the top item's level and scrolled just enough to bring in the
    // edge that is cut off. A left edge at -40 lowers hpos by 40.
    const int level = PvlTree_Level(ctl, std::min(ctl->top, ctl->count - 1));
    const int left = PvlTree_ColumnStart(ctl, column, level) - ctl->hpos;
    const int right = left + PvlTree_ColumnWidth(ctl, column, level);
    const int width = ItemAreaWidth(ctl);
    if (left < 0) {
        PvlTree_SetHposNotify(ctl, ctl->hpos + left);
    } else if (right > width) {
        PvlTree_SetHposNotify(ctl, ctl->hpos + right - width);
    }
    return 0;
}

LRESULT PvlTree_OnAdjustHeight(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_AdjustHeight(ctl, static_cast<int>(wParam));
    return 0;
}

LRESULT PvlTree_OnGetTreeWidth(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->treeWidth; }

LRESULT PvlTree_OnSetDisableNoScroll(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    LONG style = GetWindowLongA(ctl->hwnd, GWL_STYLE);
    // The style bit is flipped directly, and both bars are then set again under the new rule.
    style = wParam ? (style | PVLTREES_DISABLENOSCROLL) : (style & ~PVLTREES_DISABLENOSCROLL);
    SetWindowLongA(ctl->hwnd, GWL_STYLE, style);
    PvlTree_UpdateScrollBars(ctl, TRUE, TRUE);
    return 0;
}

/* ---- Display switches ---- */

LRESULT PvlTree_OnGetLines(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->lines; }

LRESULT PvlTree_OnSetLines(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    if (!PvlTree_Switch(ctl, &ctl->lines, wParam)) return 0;
    // Lines change the indent step and thus the tree width. The notification this may send can
    // destroy the control, which is checked before redrawing.
    PvlTree_RecalcTreeWidth(ctl);
    if (ctl->destroyed) return 0;
    PvlTree_RedrawAllRows(ctl);
    PvlTree_RedrawHeader(ctl);
    return 0;
}

LRESULT PvlTree_OnGetButtons(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->buttons; }

LRESULT PvlTree_OnSetButtons(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // Buttons take part in the indent step and in the row height, so the whole layout is
    // recomputed.
    if (PvlTree_Switch(ctl, &ctl->buttons, wParam)) AfterAreaChange(ctl, true);
    return 0;
}

LRESULT PvlTree_OnGetRootButtons(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->rootButtons; }

LRESULT PvlTree_OnSetRootButtons(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // Root buttons reserve an area left of the tree and take part in the row height, so the whole
    // layout is recomputed.
    if (PvlTree_Switch(ctl, &ctl->rootButtons, wParam)) AfterAreaChange(ctl, true);
    return 0;
}

LRESULT PvlTree_OnSetButtonBitmap(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    PvlTree_CloseChild(ctl);
    HBITMAP hbm = reinterpret_cast<HBITMAP>(lParam);
    BITMAP bm = {};
    // NULL restores builtinButtons, and the buttons switch follows whether that bitmap exists. A
    // non-null bitmap leaves the switch as it is.
    if (!hbm) {
        hbm = ctl->builtinButtons;
        if (hbm && !ValidBitmap(hbm, &bm)) return FALSE;
        ctl->buttons = hbm != nullptr;
    } else if (!ValidBitmap(hbm, &bm)) {
        return FALSE;
    }
    ctl->buttonBitmap = hbm;
    // The stored size's width covers all kButtonImages images.
    ctl->buttonSize = bm;
    AfterAreaChange(ctl, true);
    return TRUE;
}

LRESULT PvlTree_OnSetItemBitmap(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    int item = PvlTree_IndexArg(ctl, wParam);
    HBITMAP hbm = reinterpret_cast<HBITMAP>(lParam);
    // Item -1 sets the area switch rather than one item's bitmap.
    if (item != -1 && !PvlTree_ValidItem(ctl, item)) return FALSE;
    BITMAP bm = {};
    if (hbm && !ValidBitmap(hbm, &bm)) return FALSE;
    const int named = item;
    // named keeps the original index, so a -1 from CloseChildKeeping is a failure only when a real
    // item was named.
    if ((item = PvlTree_CloseChildKeeping(ctl, item)) < 0 && named >= 0) return FALSE;
    bool sizeChanged = false;
    // The area takes the size of the last non-null bitmap given, whichever item it was for.
    if (hbm && !SameSize(bm, ctl->itemBitmapSize)) {
        ctl->itemBitmapSize = bm;
        sizeChanged = true;
    }
    if (item == -1) {
        const BOOL on = hbm != nullptr;
        const bool switched = on != ctl->itemBitmaps;
        ctl->itemBitmaps = on;
        // A bitmap turns the area on and NULL turns it off. The layout is recomputed on a switch,
        // or when the area is on and its size changed.
        AfterAreaChange(ctl, switched || (on && sizeChanged));
        return TRUE;
    }
    ctl->items[item]->hBitmap = hbm;
    // On a single item, only a size change with the area on reflows the layout; otherwise only
    // that row repaints.
    if (sizeChanged && ctl->itemBitmaps) {
        AfterAreaChange(ctl, true);
    } else {
        PvlTree_RedrawItem(ctl, item, FALSE);
    }
    return TRUE;
}

LRESULT PvlTree_OnGetItemBitmaps(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->itemBitmaps; }

LRESULT PvlTree_OnSetItemPicture(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    int item = static_cast<int>(wParam);
    HBITMAP hbm = reinterpret_cast<HBITMAP>(lParam);
    if (!PvlTree_ValidItem(ctl, item)) return FALSE;
    BITMAP bm = {};
    if (hbm && !ValidBitmap(hbm, &bm)) return FALSE;
    if ((item = PvlTree_CloseChildKeeping(ctl, item)) < 0) return FALSE;
    ctl->items[item]->hPicture = hbm;
    // The picture size follows the new bitmap, but the layout reflows only while pictures are on.
    if (hbm && !SameSize(bm, ctl->picSize)) {
        ctl->picSize = bm;
        if (ctl->pictures) {
            AfterAreaChange(ctl, true);
            return TRUE;
        }
    }
    PvlTree_RedrawItem(ctl, item, FALSE);
    return TRUE;
}

// SETLEFTPICTURES and SETPICTURES: NULL switches the area off; a set needs a valid expanded
// bitmap (and, for the left pictures, a valid collapsed one), whose size the area takes.
static LRESULT SetPictureSet(PVLTREE_INSTANCE *ctl, LPARAM lParam, bool left) {
    const auto *set = reinterpret_cast<const PVLTREE_PICTURES *>(lParam);
    HBITMAP *pics = left ? ctl->leftPics : ctl->pics;
    BITMAP *size = left ? &ctl->leftPicSize : &ctl->picSize;
    BOOL *on = left ? &ctl->leftPictures : &ctl->pictures;
    BITMAP bm = {};
    // The bitmaps are checked before any child is closed, so a refused set changes nothing.
    if (set && (!ValidBitmap(set->hExpanded, &bm) || (left && !ValidBitmap(set->hCollapsed, nullptr)))) return FALSE;
    PvlTree_CloseChild(ctl);
    if (!set) {
        pics[0] = pics[1] = pics[2] = nullptr;
        *on = FALSE;
    } else {
        // pics holds the collapsed, expanded and leaf bitmaps in that order.
        pics[0] = set->hCollapsed;
        pics[1] = set->hExpanded;
        pics[2] = set->hLeaf;
        *size = bm;
        *on = TRUE;
    }
    AfterAreaChange(ctl, true);
    return TRUE;
}

LRESULT PvlTree_OnGetLeftPictures(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->leftPictures; }

LRESULT PvlTree_OnSetLeftPictures(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) { return SetPictureSet(ctl, lParam, true); }

LRESULT PvlTree_OnGetPictures(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->pictures; }

LRESULT PvlTree_OnSetPictures(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) { return SetPictureSet(ctl, lParam, false); }

// SET3DITEMS, SETGRIDLINES, SETGRIDSTYLE: the row height follows, every row is redrawn.
static void RowLookChanged(PVLTREE_INSTANCE *ctl) {
    PvlTree_RecalcRowHeight(ctl);
    PvlTree_RedrawAllRows(ctl);
}

LRESULT PvlTree_OnSet3DItems(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    ctl->items3D = wParam != 0;
    RowLookChanged(ctl);
    return 0;
}

LRESULT PvlTree_OnGet3DItems(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->items3D; }

LRESULT PvlTree_OnSetGridLines(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    ctl->gridLines = wParam != 0;
    RowLookChanged(ctl);
    return 0;
}

LRESULT PvlTree_OnGetGridLines(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->gridLines; }

LRESULT PvlTree_OnSetGridStyle(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    // Values above 2 are clamped to 2. The row height only depends on the style while grid lines
    // are on.
    ctl->gridStyle = wParam <= 2 ? static_cast<int>(wParam) : 2;
    if (ctl->gridLines) RowLookChanged(ctl);
    return 0;
}

LRESULT PvlTree_OnGetGridStyle(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->gridStyle; }

LRESULT PvlTree_OnSetTextHighlight(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // Only drawing changes; the row height and the layout stay as they are.
    ctl->textHighlight = wParam != 0;
    PvlTree_RedrawAllRows(ctl);
    return 0;
}

LRESULT PvlTree_OnGetTextHighlight(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->textHighlight; }

}  // extern "C"
