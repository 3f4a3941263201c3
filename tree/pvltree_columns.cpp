// Tree columns, cells, row header and row title: the column array and its titles, the text
// column, the header options, per-cell attributes, optimal widths, the row-header column
// (styles, numbering, width, texts, cells, font) and the row title in the corner.
#include "tree/pvltree_internal.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Cell format of the one column the tree gets when SetColumnsEx is passed a count of 0.
constexpr DWORD kDefaultCellFormat = 0x0800;
constexpr int kHeaderTextExtra = 6;         // bevels and margins around a header's contents
// Right-hand margin added after charWidth in OnGetOptRowHeaderWidth; the larger value is used only
// for a row-header style that isn't flat (2, 4 or 6) while oldLook is set.
constexpr int kRowHeaderMargin = 3;
constexpr int kRowHeaderMarginOldLook3D = 5;
constexpr int kRowHeaderDefaultChars = 4;   // width of a newly shown row header, in charWidth

// TRUE only for a non-null handle that GDI reports as a bitmap object and whose BITMAP description
// is read in full into bm.
bool ValidBitmap(HBITMAP hbm, BITMAP *bm) {
    if (!hbm || GetObjectType(hbm) != OBJ_BITMAP) return false;
    return GetObjectA(hbm, sizeof(BITMAP), bm) == sizeof(BITMAP);
}

// DT_CALCRECT measures without drawing, starting from an empty rectangle. Without DT_WORDBREAK, a
// multi-line measure breaks only at line breaks, so the result is the widest line. DT_NOPREFIX
// counts '&' as a plain character.
int TextWidth(HDC dc, const char *text, UINT flags) {
    RECT rc = {0, 0, 0, 0};
    DrawTextA(dc, text, -1, &rc, flags | DT_CALCRECT | DT_NOPREFIX);
    return rc.right - rc.left;
}

// A null font is measured as the stock system font. The previous object is put back before the DC
// is released.
void ReadMetrics(HFONT font, TEXTMETRICA *tm) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    GetTextMetricsA(dc, tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
}

// A screen DC with a font selected, restored and released when it goes.
class ScreenDC {
public:
    // Selects the font at once, so dc() is ready to measure. A null font selects the stock system
    // font, as in ReadMetrics.
    explicit ScreenDC(HFONT font) : dc_(GetDC(nullptr)) {
        old_ = SelectObject(dc_, font ? font : GetStockObject(SYSTEM_FONT));
    }
    ~ScreenDC() {
        SelectObject(dc_, old_);
        ReleaseDC(nullptr, dc_);
    }
    ScreenDC(const ScreenDC &) = delete;
    ScreenDC &operator=(const ScreenDC &) = delete;
    HDC dc() const { return dc_; }
    // Switches fonts without keeping each one it replaces; only the object found at construction
    // goes back, in the destructor.
    void Select(HFONT font) { SelectObject(dc_, font ? font : GetStockObject(SYSTEM_FONT)); }

private:
    HDC dc_;
    // Object that was selected in the screen DC before construction.
    HGDIOBJ old_;
};

// Frees the owned title copies, then the array. count must be the array's real length, because
// each entry is read.
void FreeColumnArray(PVLTREE_COLUMNEX *cols, int count) {
    if (!cols) return;
    for (int k = 0; k < count; k++) free(cols[k].titleCopy);
    free(cols);
}

// The copy of GETCOLUMNTITLE and GETROWTITLE: wParam is the buffer size, never below 1.
LRESULT CopyOut(WPARAM size, LPARAM lParam, const char *text) {
    // -1 when there is no buffer or no room. Otherwise the result is PvlTree_CopyText's for the
    // given size.
    char *buf = reinterpret_cast<char *>(lParam);
    if (!buf || size == 0) return -1;
    return PvlTree_CopyText(buf, size, text);
}

// The width of a header-like cell (column header or row title) fitting its contents.
int HeaderContentWidth(PVLTREE_INSTANCE *ctl, HDC dc, const char *text, HBITMAP hbm, WORD style, const BITMAP &size) {
    // Bitmaps are measured by the shared size passed in, not by hbm's own size. With charWidth 8:
    // a bitmap-only header 16 wide gives 14 + 16 = 30; text 40 wide plus that bitmap gives 14 + 40
    // + 16 + 4 = 74.
    int w = ctl->charWidth + kHeaderTextExtra;
    if (hbm && (style & PVLTREE_BMP_ONLY)) return w + size.bmWidth;
    if (text && *text) w += TextWidth(dc, text, DT_SINGLELINE);
    if (hbm && size.bmWidth >= 1) w += size.bmWidth + ctl->charWidth / 2;
    return w;
}

// Writes to the column at textColumn, so callers move textColumn first. Null text clears the
// title. Failure to copy non-null text returns FALSE and keeps the old title.
BOOL SetTitle(PVLTREE_INSTANCE *ctl, const char *text) {
    char *copy = PvlTree_DupText(text);
    if (text && !copy) return FALSE;
    PVLTREE_COLUMNEX &col = ctl->columns[ctl->textColumn];
    free(col.titleCopy);
    col.title = col.titleCopy = copy;
    PvlTree_RedrawHeader(ctl);
    return TRUE;
}

void RowHeaderLayoutChanged(PVLTREE_INSTANCE *ctl, BOOL erase) {
    PvlTree_RecalcRowHeight(ctl);
    PvlTree_InvalidateAll(ctl, erase);
}

// SETHEADERFONT and SETROWHEADERFONT: store, measure, recompute, and invalidate if asked.
void SetFontOf(PVLTREE_INSTANCE *ctl, HFONT *font, TEXTMETRICA *tm, WPARAM wParam, LPARAM lParam) {
    // The child is closed before the font and row height change under it. Metrics are read even
    // for a null font, which measures as the system font. LOWORD(lParam) chooses whether to
    // repaint.
    PvlTree_CloseChild(ctl);
    *font = reinterpret_cast<HFONT>(wParam);
    ReadMetrics(*font, tm);
    PvlTree_RecalcRowHeight(ctl);
    if (LOWORD(lParam)) PvlTree_InvalidateAll(ctl, FALSE);
}

}  // namespace

extern "C" {

// Also drops the short array GETCOLUMNS handed out, so a pointer to it goes stale.
void PvlTree_FreeColumns(PVLTREE_INSTANCE *ctl) {
    FreeColumnArray(ctl->columns, ctl->columnCount);
    ctl->columns = nullptr;
    ctl->columnCount = 0;
    free(ctl->columnsShort);
    ctl->columnsShort = nullptr;
}

BOOL PvlTree_SetColumnsEx(PVLTREE_INSTANCE *ctl, int count, const PVLTREE_COLUMNEX *cols) {
    static const PVLTREE_COLUMNEX kDefaultColumn = {0, 0, -1, kDefaultCellFormat, 0, nullptr, nullptr, nullptr, 0};
    // Arguments are checked before any child is closed, so a bad call doesn't disturb an edit.
    if (count < 0 || (count > 0 && !cols)) return FALSE;
    PvlTree_CloseChild(ctl);
    if (ctl->destroyed) return FALSE;   // the parent destroyed the tree meanwhile
    // A count of 0 means one default column, so the tree keeps at least one column.
    if (count == 0) {
        count = 1;
        cols = &kDefaultColumn;
    }
    // The column count can change only while the tree has no items; per-item cell arrays are
    // allocated with columnCount entries. The same count is accepted with items present.
    if (count != ctl->columnCount && ctl->count > 0) return FALSE;
    auto *fresh = static_cast<PVLTREE_COLUMNEX *>(calloc(static_cast<size_t>(count), sizeof(PVLTREE_COLUMNEX)));
    if (!fresh) return FALSE;
    // All headers share one bitmap size: the last column with a valid bitmap sets it. For example,
    // bitmaps on columns 0 and 2 leave column 2's size.
    ZeroMemory(&ctl->headerBitmapSize, sizeof(BITMAP));
    for (int k = 0; k < count; k++) {
        fresh[k] = cols[k];
        // The caller's title pointers are not kept; titles are copied below through SetTitle.
        fresh[k].title = fresh[k].titleCopy = nullptr;
        BITMAP bm;
        if (ValidBitmap(fresh[k].hBitmap, &bm)) ctl->headerBitmapSize = bm;
    }
    // The old array lives until after the titles are read. cols may be the very array GETCOLUMNSEX
    // returned, whose titles point into the old copies.
    PVLTREE_COLUMNEX *old = ctl->columns;
    const int oldCount = ctl->columnCount;
    ctl->columns = fresh;
    ctl->columnCount = count;

    // Saved because the loop below moves textColumn onto each titled column so SetTitle writes
    // there.
    const int textColumn = ctl->textColumn;
    int lastTitled = -1;
    for (int k = 0; k < count; k++) {
        if (!cols[k].title) continue;
        ctl->textColumn = lastTitled = k;
        SetTitle(ctl, cols[k].title);
    }
    // The text column stays where it was while it is a column; else it goes to the last titled
    // column, or to the last column.
    if (textColumn < count) {
        ctl->textColumn = textColumn;
    } else {
        // With textColumn 3 and a new count of 2: if only column 0 has a title, the text column
        // becomes 0; with no titles, it becomes 1.
        ctl->textColumn = lastTitled >= 0 ? lastTitled : count - 1;
    }

    FreeColumnArray(old, oldCount);
    // The short mirror describes the old columns, so it is dropped and rebuilt on the next
    // GETCOLUMNS.
    free(ctl->columnsShort);
    ctl->columnsShort = nullptr;
    PvlTree_RecalcRowHeight(ctl);
    PvlTree_InvalidateAll(ctl, FALSE);
    return TRUE;
}

// Finds the widest entry for the column over all items, each measured in the cell's own font or
// the tree font, plus the header title when headers show. As a side effect it updates the deepest
// level. It returns -1 for a bad column, or when that update destroyed the tree.
int PvlTree_OptColumnWidth(PVLTREE_INSTANCE *ctl, int column) {
    if (!PvlTree_ValidColumn(ctl, column)) return -1;
    const int cw = ctl->charWidth;
    const UINT flags = (ctl->columns[column].cellFormat & PVLTREE_CELL_MULTILINE) ? 0 : DT_SINGLELINE;
    // Starts at one charWidth, and each entry adds one, so an empty column still gets a margin.
    int best = cw;
    int deepest = 0;
    {
        ScreenDC screen(ctl->font);
        for (int i = 0; i < ctl->count; i++) {
            const PVLTREE_ITEM *rec = ctl->items[i];
            deepest = std::max<int>(deepest, rec->level);
            // cells is null for items that never had cell attributes set.
            const PVLTREE_CELLDATA *cell = rec->cells ? &rec->cells[column] : nullptr;
            if (cell && cell->hFont) screen.Select(cell->hFont);
            int w = cw;
            // Bitmap-only cells are measured by the shared cellBitmapSize, not by the cell's own
            // bitmap.
            if (cell && cell->hBitmap && (cell->bitmapStyle & PVLTREE_BMP_ONLY)) {
                w += ctl->cellBitmapSize.bmWidth;
            } else {
                const char *text = rec->texts[column];
                if (text && *text) {
                    w += TextWidth(screen.dc(), text, flags);
                    // Indentation for the item's level counts only in column 0, and only when
                    // there is text.
                    if (column == 0) w += PvlTree_TextStart(ctl, rec->level);
                }
                if (cell && cell->hBitmap && ctl->cellBitmapSize.bmWidth >= 1) w += ctl->cellBitmapSize.bmWidth + cw / 2;
            }
            if (cell && cell->hFont) screen.Select(ctl->font);
            // cw 8, text 50 wide and a 16-wide bitmap give 8 + 50 + 16 + 4 = 78.
            best = std::max(best, w);
        }
        const PVLTREE_COLUMNEX &col = ctl->columns[column];
        if (ctl->showHeaders && col.title) {
            screen.Select(ctl->headerFont);
            best = std::max(best, HeaderContentWidth(ctl, screen.dc(), col.title, col.hBitmap, col.bitmapStyle,
                                                     ctl->headerBitmapSize));
        }
    }
    // Done after the screen DC is released, because SetDeepestLevel may lead to the tree being
    // destroyed.
    if (deepest != ctl->deepestLevel) {
        PvlTree_SetDeepestLevel(ctl, deepest);
        if (ctl->destroyed) return -1;
    }
    // For column 0, treeWidth is taken off the measured width.
    if (column == 0) best -= ctl->treeWidth;
    return best;
}

// The item's own text comes first. Otherwise styles 3 and 4 number from 0 and styles 5 and 6 from
// 1 (item 9 shows "10" under style 5); other styles show nothing. buf must hold a formatted int.
const char *PvlTree_RowHeaderText(PVLTREE_INSTANCE *ctl, int item, char *buf) {
    const PVLTREE_ITEM *rec = ctl->items[item];
    if (rec->rowHeaderText) return rec->rowHeaderText;
    switch (ctl->rowHeaderStyle) {
    case 3: case 4: sprintf(buf, "%d", item); return buf;
    case 5: case 6: sprintf(buf, "%d", item + 1); return buf;
    default: return nullptr;
    }
}

/* ---- Columns ---- */

LRESULT PvlTree_OnSetColumns(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int count = static_cast<int>(static_cast<INT_PTR>(wParam));
    const auto *cols = reinterpret_cast<const PVLTREE_COLUMN *>(lParam);
    if (count < 0 || (count > 0 && !cols)) return FALSE;
    if (count == 0) return PvlTree_SetColumnsEx(ctl, 0, nullptr);
    // The short form carries only width, cell format and header flags. The other extended fields,
    // titles included, reach SetColumnsEx as zero. The temporary array is freed once it has been
    // copied.
    auto *ex = static_cast<PVLTREE_COLUMNEX *>(calloc(static_cast<size_t>(count), sizeof(PVLTREE_COLUMNEX)));
    if (!ex) return FALSE;
    for (int k = 0; k < count; k++) {
        ex[k].width = cols[k].width;
        ex[k].cellFormat = cols[k].cellFormat;
        ex[k].headerFlags = cols[k].headerFlags;
    }
    const BOOL ok = PvlTree_SetColumnsEx(ctl, count, ex);
    free(ex);
    return ok;
}

// Rebuilds the short mirror on each call and frees the previous one, so an earlier pointer goes
// stale. A null lParam only returns the count. Titles point into the live column array.
LRESULT PvlTree_OnGetColumns(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    free(ctl->columnsShort);
    ctl->columnsShort = nullptr;
    auto **out = reinterpret_cast<PVLTREE_COLUMN **>(lParam);
    if (out) {
        // If this allocation fails, *out receives null while the count is still returned.
        ctl->columnsShort = static_cast<PVLTREE_COLUMN *>(calloc(static_cast<size_t>(ctl->columnCount), sizeof(PVLTREE_COLUMN)));
        for (int k = 0; ctl->columnsShort && k < ctl->columnCount; k++) {
            ctl->columnsShort[k].width = ctl->columns[k].width;
            ctl->columnsShort[k].cellFormat = ctl->columns[k].cellFormat;
            ctl->columnsShort[k].headerFlags = ctl->columns[k].headerFlags;
            ctl->columnsShort[k].title = ctl->columns[k].title;
        }
        *out = ctl->columnsShort;
    }
    return ctl->columnCount;
}

LRESULT PvlTree_OnSetColumnsEx(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    return PvlTree_SetColumnsEx(ctl, static_cast<int>(static_cast<INT_PTR>(wParam)),
                                reinterpret_cast<const PVLTREE_COLUMNEX *>(lParam));
}

LRESULT PvlTree_OnGetColumnsEx(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    // Hands out the live array, not a copy; it stays valid until the columns are set again or
    // freed.
    if (lParam) *reinterpret_cast<PVLTREE_COLUMNEX **>(lParam) = ctl->columns;
    return ctl->columnCount;
}

// Sets only the text column's title.
LRESULT PvlTree_OnSetColumnTitle(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    return SetTitle(ctl, reinterpret_cast<const char *>(lParam));
}

LRESULT PvlTree_OnGetColumnTitle(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    return CopyOut(wParam, lParam, ctl->columns[ctl->textColumn].title);
}

LRESULT PvlTree_OnGetColumnTitleLen(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    const char *title = ctl->columns[ctl->textColumn].title;
    return title ? static_cast<LRESULT>(strlen(title)) : 0;
}

LRESULT PvlTree_OnGetTextColumn(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->textColumn; }

// Returns the previous text column, or -1 for a bad index, and repaints nothing.
LRESULT PvlTree_OnSetTextColumn(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int column = static_cast<int>(static_cast<INT_PTR>(wParam));
    if (!PvlTree_ValidColumn(ctl, column)) return -1;
    const int previous = ctl->textColumn;
    ctl->textColumn = column;
    return previous;
}

LRESULT PvlTree_OnSetHeaderFont(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    SetFontOf(ctl, &ctl->headerFont, &ctl->headerMetrics, wParam, lParam);
    return 0;
}

LRESULT PvlTree_OnGetHeaderFont(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(ctl->headerFont);
}

LRESULT PvlTree_OnSetShowHeaders(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // Relayout only when PvlTree_Switch reports a change.
    if (PvlTree_Switch(ctl, &ctl->showHeaders, wParam)) RowHeaderLayoutChanged(ctl, FALSE);
    return 0;
}

LRESULT PvlTree_OnGetShowHeaders(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->showHeaders; }

LRESULT PvlTree_OnSetHeaderButtons(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    if (!PvlTree_Switch(ctl, &ctl->headerButtons, wParam)) return 0;
    PvlTree_RedrawRowTitle(ctl);
    PvlTree_RedrawHeader(ctl);
    return 0;
}

LRESULT PvlTree_OnGetHeaderButtons(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->headerButtons; }

LRESULT PvlTree_OnSetPressedHeader(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int column = PvlTree_IndexArg(ctl, wParam);
    // -1 leaves no header pressed. Out-of-range or unchanged values are ignored.
    if (column < -1 || column >= ctl->columnCount || column == ctl->pressedHeader) return 0;
    ctl->pressedHeader = column;
    PvlTree_RedrawHeader(ctl);
    return 0;
}

LRESULT PvlTree_OnGetPressedHeader(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->pressedHeader; }

LRESULT PvlTree_OnSetColumnSizing(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    ctl->columnSizing = wParam != 0;
    return 0;
}

LRESULT PvlTree_OnGetColumnSizing(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->columnSizing; }

LRESULT PvlTree_OnGetOptColumnWidth(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    return PvlTree_OptColumnWidth(ctl, static_cast<int>(static_cast<INT_PTR>(wParam)));
}

// Column -1 fits every column; a bad index does nothing. Columns whose width is -1 are skipped.
LRESULT PvlTree_OnAutoSizeColumn(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    const int column = PvlTree_IndexArg(ctl, wParam);
    const int first = column == -1 ? 0 : column;
    const int last = column == -1 ? ctl->columnCount - 1 : column;
    if (column != -1 && !PvlTree_ValidColumn(ctl, column)) return 0;
    // The parent may set other columns when the measuring changes the tree width.
    for (int k = first; k <= last && k < ctl->columnCount; k++) {
        if (ctl->columns[k].width == -1) continue;
        const int width = PvlTree_OptColumnWidth(ctl, k);
        // columnCount is checked again each pass, since the parent may change or remove columns
        // during the measuring.
        if (ctl->destroyed || k >= ctl->columnCount) return 0;
        if (width < 0 || width == ctl->columns[k].width) continue;
        ctl->columns[k].width = width;
        PvlTree_RedrawAllRows(ctl);
        PvlTree_RedrawHeader(ctl);
    }
    return 0;
}

/* ---- Cells ---- */

LRESULT PvlTree_OnSetCell(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    // Item -1 sets the shared cell bitmap size from the given bitmap and ignores the column. A
    // null bitmap sets that size to zero.
    const auto *cell = reinterpret_cast<const PVLTREE_CELL *>(lParam);
    if (!cell || cell->version != PVLTREE_CELLVERSION || cell->item < -1 || cell->item >= ctl->count) return FALSE;
    if (cell->item >= 0 && !PvlTree_ValidColumn(ctl, cell->column)) return FALSE;
    // Closing the child can reorder or delete items. The item is found again and is -1 if it is
    // gone or the tree was destroyed; an item -1 passes through unchanged.
    const int item = PvlTree_CloseChildKeeping(ctl, cell->item);
    if (item < 0 && cell->item >= 0) return FALSE;
    BITMAP bm = {};
    if (cell->hBitmap && !ValidBitmap(cell->hBitmap, &bm)) return FALSE;
    if (item == -1) {
        const LONG oldHeight = ctl->cellBitmapSize.bmHeight;
        ctl->cellBitmapSize = bm;
        PvlTree_RecalcRowHeight(ctl);
        // Row height is recomputed each time, but a full repaint happens only when the bitmap
        // height changed.
        if (bm.bmHeight != oldHeight) PvlTree_InvalidateAll(ctl, FALSE);
        return TRUE;
    }
    PVLTREE_ITEM *rec = ctl->items[item];
    // Attributes are allocated lazily, one per column. Colors start at PVLTREE_NOCOLOR, and the
    // other fields start at zero.
    if (!rec->cells) {
        rec->cells = static_cast<PVLTREE_CELLDATA *>(calloc(static_cast<size_t>(ctl->columnCount), sizeof(PVLTREE_CELLDATA)));
        if (!rec->cells) return FALSE;
        for (int k = 0; k < ctl->columnCount; k++) {
            PVLTREE_CELLDATA &c = rec->cells[k];
            c.colorBg = c.colorFg = c.colorBgSel = c.colorFgSel = PVLTREE_NOCOLOR;
        }
    }
    // Every attribute of the cell is replaced at once, so a caller changing one value passes the
    // others too, for example as read by GETCELL.
    PVLTREE_CELLDATA &c = rec->cells[cell->column];
    c.colorBg = cell->colorBg;
    c.colorFg = cell->colorFg;
    c.colorBgSel = cell->colorBgSel;
    c.colorFgSel = cell->colorFgSel;
    c.hFont = cell->hFont;
    c.hBitmap = cell->hBitmap;
    c.bitmapStyle = cell->bitmapStyle;
    PvlTree_RedrawItem(ctl, item, FALSE);
    return TRUE;
}

LRESULT PvlTree_OnGetCell(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    auto *cell = reinterpret_cast<PVLTREE_CELL *>(lParam);
    if (!cell || cell->version != PVLTREE_CELLVERSION || !PvlTree_ValidItem(ctl, cell->item) ||
        !PvlTree_ValidColumn(ctl, cell->column)) {
        return FALSE;
    }
    const PVLTREE_ITEM *rec = ctl->items[cell->item];
    // An item without attributes reports the same defaults a fresh allocation would hold.
    if (rec->cells) {
        const PVLTREE_CELLDATA &c = rec->cells[cell->column];
        cell->colorBg = c.colorBg;
        cell->colorFg = c.colorFg;
        cell->colorBgSel = c.colorBgSel;
        cell->colorFgSel = c.colorFgSel;
        cell->hFont = c.hFont;
        cell->hBitmap = c.hBitmap;
        cell->bitmapStyle = c.bitmapStyle;
    } else {
        cell->colorBg = cell->colorFg = cell->colorBgSel = cell->colorFgSel = PVLTREE_NOCOLOR;
        cell->hFont = nullptr;
        cell->hBitmap = nullptr;
        cell->bitmapStyle = 0;
    }
    return TRUE;
}

LRESULT PvlTree_OnSetEllipsis(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    if (PvlTree_Switch(ctl, &ctl->ellipsis, wParam)) PvlTree_RedrawAllRows(ctl);
    return 0;
}

LRESULT PvlTree_OnGetEllipsis(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->ellipsis; }

/* ---- Row header ---- */

LRESULT PvlTree_OnSetRowHeaderCell(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    // Same pattern as SETCELL: item -1 sets the shared row-header bitmap size, and an item is
    // found again after the child closes.
    const auto *cell = reinterpret_cast<const PVLTREE_ROWHEADERCELL *>(lParam);
    if (!cell || cell->version != PVLTREE_CELLVERSION || cell->item < -1 || cell->item >= ctl->count) return FALSE;
    const int item = PvlTree_CloseChildKeeping(ctl, cell->item);
    if (item < 0 && cell->item >= 0) return FALSE;
    BITMAP bm = {};
    if (cell->hBitmap && !ValidBitmap(cell->hBitmap, &bm)) return FALSE;
    if (item == -1) {
        const LONG oldHeight = ctl->rowHeaderBitmapSize.bmHeight;
        ctl->rowHeaderBitmapSize = bm;
        PvlTree_RecalcRowHeight(ctl);
        if (bm.bmHeight != oldHeight) PvlTree_RedrawAllRows(ctl);
        return TRUE;
    }
    PVLTREE_ITEM *rec = ctl->items[item];
    if (!rec->rowHeaderCell) {
        rec->rowHeaderCell = static_cast<PVLTREE_ROWHEADERDATA *>(calloc(1, sizeof(PVLTREE_ROWHEADERDATA)));
        if (!rec->rowHeaderCell) return FALSE;
    }
    PVLTREE_ROWHEADERDATA &c = *rec->rowHeaderCell;
    c.colorBgSel = cell->colorBgSel;
    c.colorFgSel = cell->colorFgSel;
    c.colorBg = cell->colorBg;
    c.colorFg = cell->colorFg;
    c.hBitmap = cell->hBitmap;
    c.bitmapStyle = cell->bitmapStyle;
    PvlTree_RedrawWholeRow(ctl, item);
    return TRUE;
}

LRESULT PvlTree_OnGetRowHeaderCell(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    auto *cell = reinterpret_cast<PVLTREE_ROWHEADERCELL *>(lParam);
    if (!cell || cell->version != PVLTREE_CELLVERSION || !PvlTree_ValidItem(ctl, cell->item)) return FALSE;
    // Items without a row-header cell report no colors, no bitmap and style 0.
    const PVLTREE_ROWHEADERDATA *c = ctl->items[cell->item]->rowHeaderCell;
    cell->colorBgSel = c ? c->colorBgSel : PVLTREE_NOCOLOR;
    cell->colorFgSel = c ? c->colorFgSel : PVLTREE_NOCOLOR;
    cell->colorBg = c ? c->colorBg : PVLTREE_NOCOLOR;
    cell->colorFg = c ? c->colorFg : PVLTREE_NOCOLOR;
    cell->hBitmap = c ? c->hBitmap : nullptr;
    cell->bitmapStyle = c ? c->bitmapStyle : 0;
    return TRUE;
}

LRESULT PvlTree_OnGetRowHeaderStyle(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->rowHeaderStyle; }

LRESULT PvlTree_OnSetRowHeaderStyle(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const WPARAM style = wParam;
    // Styles run from 0 to 6, and 0 hides the row header. Larger values are ignored, and an
    // unchanged style does nothing.
    if (style > 6) return 0;
    const BOOL shown = style != 0;
    if (shown == ctl->rowHeaderShown && static_cast<int>(style) == ctl->rowHeaderStyle) return 0;
    PvlTree_CloseChild(ctl);
    ctl->rowHeaderShown = shown;
    ctl->rowHeaderStyle = static_cast<int>(style);
    // Hiding zeroes the width, so a later show starts from the default: with charWidth 7, that is
    // 4 * 7 = 28.
    if (!shown) {
        ctl->rowHeaderWidth = 0;
    } else if (ctl->rowHeaderWidth < 1) {
        ctl->rowHeaderWidth = kRowHeaderDefaultChars * ctl->charWidth;
    }
    RowHeaderLayoutChanged(ctl, TRUE);
    return 0;
}

LRESULT PvlTree_OnGetRowHeaderFlags(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->rowHeaderFlags; }

LRESULT PvlTree_OnSetRowHeaderFlags(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    PvlTree_CloseChild(ctl);
    ctl->rowHeaderFlags = static_cast<DWORD>(lParam);
    PvlTree_RedrawRowHeader(ctl);
    return 0;
}

// Counts only the item's own text, not a generated number. Returns -1 for a bad item.
LRESULT PvlTree_OnGetRowHeaderTextLen(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int item = static_cast<int>(static_cast<INT_PTR>(wParam));
    if (!PvlTree_ValidItem(ctl, item)) return -1;
    const char *text = ctl->items[item]->rowHeaderText;
    return text ? static_cast<LRESULT>(strlen(text)) : 0;
}

LRESULT PvlTree_OnGetRowHeaderText(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    char *buf = reinterpret_cast<char *>(lParam);
    // The buffer is emptied first, so a caller still sees an empty string when the item is bad. It
    // must hold PVLTREE_MAXTEXT bytes.
    if (buf) buf[0] = '\0';
    const int item = static_cast<int>(static_cast<INT_PTR>(wParam));
    if (!PvlTree_ValidItem(ctl, item) || !buf) return -1;
    return PvlTree_CopyText(buf, PVLTREE_MAXTEXT, ctl->items[item]->rowHeaderText);
}

LRESULT PvlTree_OnSetRowHeaderText(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int item = static_cast<int>(static_cast<INT_PTR>(wParam));
    if (!PvlTree_ValidItem(ctl, item)) return FALSE;
    const char *text = reinterpret_cast<const char *>(lParam);
    // A null text clears the item's own text, so a numbering style shows its number again.
    char *copy = PvlTree_DupText(text);
    if (text && !copy) return FALSE;
    free(ctl->items[item]->rowHeaderText);
    ctl->items[item]->rowHeaderText = copy;
    PvlTree_RedrawRowHeaderCell(ctl, item);
    return TRUE;
}

LRESULT PvlTree_OnSetRowHeaderFont(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    SetFontOf(ctl, &ctl->rowHeaderFont, &ctl->rowHeaderMetrics, wParam, lParam);
    return 0;
}

LRESULT PvlTree_OnGetRowHeaderFont(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(ctl->rowHeaderFont);
}

// Returns 0 while hidden. The width is the widest row-header content, generated numbers included,
// plus a margin, and is at least the row title's width when headers show. For example, "120" 21
// wide with cw 7, style 3 and oldLook gives 21 + 7 + 5 = 33.
LRESULT PvlTree_OnGetOptRowHeaderWidth(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    if (!ctl->rowHeaderShown) return 0;
    const int cw = ctl->charWidth;
    const int bw = ctl->rowHeaderBitmapSize.bmWidth;
    ScreenDC screen(ctl->rowHeaderFont);
    int best = 0;
    // Large enough for any int written in decimal with a sign.
    char number[16];
    for (int i = 0; i < ctl->count; i++) {
        const PVLTREE_ROWHEADERDATA *cell = ctl->items[i]->rowHeaderCell;
        const bool bitmap = cell && cell->hBitmap;
        int w = 0;
        if (bitmap && (cell->bitmapStyle & PVLTREE_BMP_ONLY)) {
            w = bw;
        } else {
            const char *text = PvlTree_RowHeaderText(ctl, i, number);
            if (text && *text) w = TextWidth(screen.dc(), text, DT_SINGLELINE);
            if (bitmap && bw > 0) w += bw + cw / 2;
        }
        best = std::max(best, w);
    }
    const bool flat = ctl->rowHeaderStyle == 2 || ctl->rowHeaderStyle == 4 || ctl->rowHeaderStyle == 6;
    best += cw + ((!flat && ctl->oldLook) ? kRowHeaderMarginOldLook3D : kRowHeaderMargin);
    if (ctl->showHeaders && ctl->rowTitle) {
        screen.Select(ctl->headerFont);
        best = std::max(best, HeaderContentWidth(ctl, screen.dc(), ctl->rowTitle, ctl->rowTitleBitmap,
                                                 static_cast<WORD>(ctl->rowTitleBitmapStyle), ctl->rowTitleBitmapSize));
    }
    return best;
}

LRESULT PvlTree_OnSetRowHeaderWidth(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    int width = static_cast<int>(static_cast<INT_PTR>(wParam));
    // A negative width asks for the optimal width. While the row header is hidden, that comes back
    // as 0 and leaves it hidden.
    if (width < 0) width = static_cast<int>(PvlTree_OnGetOptRowHeaderWidth(ctl, PVLTREEM_GETOPTROWHEADERWIDTH, 0, 0));
    if (width == ctl->rowHeaderWidth && (width > 0) == (ctl->rowHeaderShown != FALSE)) return 0;
    ctl->rowHeaderWidth = width;
    const BOOL shown = width > 0;
    // A width of 0 hides the row header and a positive one shows it. rowHeaderStyle is left as it
    // is, and row height is recomputed only when visibility flips.
    if (shown != ctl->rowHeaderShown) {
        ctl->rowHeaderShown = shown;
        PvlTree_RecalcRowHeight(ctl);
    }
    PvlTree_InvalidateAll(ctl, FALSE);
    return 0;
}

LRESULT PvlTree_OnGetRowHeaderWidth(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->rowHeaderWidth; }

/* ---- Row title ---- */

LRESULT PvlTree_OnGetRowTitleButton(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->rowTitleButton; }

LRESULT PvlTree_OnSetRowTitleButton(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    if (PvlTree_Switch(ctl, &ctl->rowTitleButton, wParam)) PvlTree_RedrawRowTitle(ctl);
    return 0;
}

LRESULT PvlTree_OnGetRowTitleBitmap(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(ctl->rowTitleBitmap);
}

LRESULT PvlTree_OnSetRowTitleBitmap(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    PvlTree_CloseChild(ctl);
    HBITMAP hbm = reinterpret_cast<HBITMAP>(lParam);
    BITMAP bm = {};
    // A null or invalid handle clears the bitmap and its size.
    if (!ValidBitmap(hbm, &bm)) {
        hbm = nullptr;
        ZeroMemory(&bm, sizeof(bm));
    }
    const LONG oldHeight = ctl->rowTitleBitmapSize.bmHeight;
    ctl->rowTitleBitmap = hbm;
    ctl->rowTitleBitmapSize = bm;
    // A height change can change the header row, so the layout is recomputed; otherwise only the
    // corner is repainted.
    if (bm.bmHeight != oldHeight) {
        RowHeaderLayoutChanged(ctl, FALSE);
    } else {
        PvlTree_RedrawRowTitle(ctl);
    }
    return 0;
}

LRESULT PvlTree_OnGetRowTitleBmpStyle(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->rowTitleBitmapStyle; }

LRESULT PvlTree_OnSetRowTitleBmpStyle(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    PvlTree_CloseChild(ctl);
    ctl->rowTitleBitmapStyle = static_cast<DWORD>(lParam);
    PvlTree_RedrawRowTitle(ctl);
    return 0;
}

LRESULT PvlTree_OnSetRowTitle(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    const char *text = reinterpret_cast<const char *>(lParam);
    // A null text clears the row title. Failure to copy non-null text returns FALSE and keeps the
    // old title.
    char *copy = PvlTree_DupText(text);
    if (text && !copy) return FALSE;
    free(ctl->rowTitle);
    ctl->rowTitle = copy;
    PvlTree_RedrawRowTitle(ctl);
    return TRUE;
}

LRESULT PvlTree_OnGetRowTitle(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    return CopyOut(wParam, lParam, ctl->rowTitle);
}

LRESULT PvlTree_OnGetRowTitleLen(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return ctl->rowTitle ? static_cast<LRESULT>(strlen(ctl->rowTitle)) : 0;
}

LRESULT PvlTree_OnGetRowTitleFlags(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->rowTitleFlags; }

LRESULT PvlTree_OnSetRowTitleFlags(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    PvlTree_CloseChild(ctl);
    ctl->rowTitleFlags = static_cast<DWORD>(lParam);
    PvlTree_RedrawRowTitle(ctl);
    return 0;
}

LRESULT PvlTree_OnGetRowTitlePressed(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->rowTitlePressed; }

// Repaints the corner only when PvlTree_Switch reports a change.
LRESULT PvlTree_OnSetRowTitlePressed(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    if (PvlTree_Switch(ctl, &ctl->rowTitlePressed, wParam)) PvlTree_RedrawRowTitle(ctl);
    return 0;
}

}  // extern "C"
