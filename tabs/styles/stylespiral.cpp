// Spiral notebook styles: the control drawn as a notebook bound by a wire spiral along the edge
// opposite the tabs, with a page edge 2 pixels further out for every row behind the front one;
// fixed pens, at most 8 rows. Also what the ring notebooks share with them: pens, key colour,
// the copying of band pieces, the layouts, row frames and tab painters.
#include "tabs/styles/stylenotebook.h"

// Depth of the band along the edge opposite the tabs; the page starts one pixel further in.
static const int BAND = 36;
// Each row behind the front row adds a page edge this much further out.
static const int PAGE_STEP = 2;
// Length of the end pieces of a band, and of the repeating tile of the spiral.
static const int END = 2;
static const int TILE_BOTTOM = 28;
static const int TILE_RIGHT = 31;
// The row offset of the bottom layout: rows behind the front row shift left.
static const int ROW_OFFSET_BOTTOM = -PAGE_STEP;
// Depth of the frame below the rows and of the page inset, as in the Simple styles.
static const int FRAME = 2;
static const int BUTTON_GAP = 3;

static inline int Min(int a, int b) { return a < b ? a : b; }
static inline int Max(int a, int b) { return a > b ? a : b; }

static PVLTABS_TAB *CurrentTab(PVLTABS_INSTANCE *ctl) {
    const int i = ctl->iCurrentTab;
    return &ctl->Tabs[i >= 0 && i < PVLTABS_MAXPOSITIONS ? i : 0];
}

static HINSTANCE ResourceInstance() {
    return PvlTabs_hInstRes ? PvlTabs_hInstRes : GetModuleHandleA(nullptr);
}

static void Exclude(PVLTABS_INSTANCE *ctl, HDC hdc, int left, int top, int right, int bottom) {
    HRGN rgn = CreateRectRgn(left, top, right, bottom);
    PvlTabs_ExcludeClipRgn(ctl, hdc, rgn);
    if (rgn) DeleteObject(rgn);
}

/* ---- What every notebook shares ---- */

extern "C" int PvlStyle_NotebookRows(const PVLTABS_INSTANCE *ctl) {
    return Max(1, Min(ctl->nRows, PVLSTYLE_NOTEBOOK_MAXROWS));
}

// The control keeps the lowered row count (the control description then reports it).
static void LimitRows(PVLTABS_INSTANCE *ctl) {
    if (ctl->nRows > PVLSTYLE_NOTEBOOK_MAXROWS) ctl->nRows = PVLSTYLE_NOTEBOOK_MAXROWS;
}

extern "C" void PvlStyle_CreateNotebookPens(PVLTABS_INSTANCE *ctl) {
    const COLORREF gray = RGB(128, 128, 128);
    ctl->hPenBorder = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    ctl->hPenShadow = CreatePen(PS_SOLID, 1, gray);
    ctl->hPenHighlight = CreatePen(PS_SOLID, 1, ctl->fDialog ? RGB(255, 255, 255) : gray);
}

extern "C" void PvlStyle_PaintNotebook(PVLTABS_INSTANCE *ctl, HDC hdc, void (*paintBand)(PVLTABS_INSTANCE *, HDC),
                                       PVLSTYLE_PAINTROW paintRow) {
    PvlStyle_CreateNotebookPens(ctl);
    paintBand(ctl, hdc);
    const int rows = PvlStyle_NotebookRows(ctl);
    for (int iRow = 0; iRow < rows && ctl->nClipType > NULLREGION; iRow++) paintRow(ctl, hdc, iRow);
    PvlStyle_DeletePens(ctl);
}

extern "C" COLORREF PvlStyle_BandBackground(const PVLTABS_INSTANCE *ctl) {
    LOGBRUSH lb;
    if (ctl->hbrBackground && GetObjectA(ctl->hbrBackground, sizeof lb, &lb) == sizeof lb && lb.lbStyle == BS_SOLID)
        return lb.lbColor;
    // A brush without one colour gives the key nothing to become.
    return GetSysColor(COLOR_BTNFACE);
}

void PvlStyle_PaintBand(HDC hdc, const PVLSTYLE_BAND &band, HDC memBand, HDC memStrip) {
    for (const PVLSTYLE_BANDPIECE &p : band)
        BitBlt(hdc, p.x, p.y, p.cx, p.cy, p.iBitmap ? memStrip : memBand, p.xSrc, p.ySrc, SRCCOPY);
}

// Replaces the key colour (the colour of pixel (0, 0)) of a bitmap that no DC holds.
static void ReplaceKeyColor(HDC mem, HBITMAP hbm, COLORREF crTo) {
    HGDIOBJ old = SelectObject(mem, hbm);
    const COLORREF crKey = GetPixel(mem, 0, 0);
    SelectObject(mem, old);
    PvlReplaceBitmapColor(hbm, crKey, crTo);
}

/* ---- The spiral bands ---- */

// The pieces of a spiral band along one edge, in that edge's terms: "along" runs along the
// band, from its start; the staircase of end pieces steps across it. fVertical turns them into
// a band along the left edge.
static PVLSTYLE_BAND SpiralBand(int length, int nRows, int tile, int depth, BOOL fVertical) {
    const int rows = Max(1, Min(nRows, PVLSTYLE_NOTEBOOK_MAXROWS));
    PVLSTYLE_BAND band;
    auto piece = [&](int along, int across, int cAlong, int srcAlong) {
        if (fVertical) band.push_back({0, across, along, depth, cAlong, 0, srcAlong});
        else band.push_back({0, along, across, cAlong, depth, srcAlong, 0});
    };
    const int L = length - 4 - PAGE_STEP * (rows - 1);
    const int n = Max(L / tile, 0);
    const int rem = Max(L - tile * n, 0);
    // The start of every page in the stack, each one step further out.
    for (int i = 0; i < rows; i++) piece(PAGE_STEP * i, PAGE_STEP * (rows - 1) - PAGE_STEP * i, END, 0);
    // The rest that the tiles leave is shared out by single lines of the tile's ends.
    int along = PAGE_STEP * rows;
    for (int k = 0; k < rem / 2; k++) piece(along++, 0, 1, END);
    for (int k = 0; k < n; k++, along += tile) piece(along, 0, tile, END);
    for (int k = 0; k < rem - rem / 2; k++) piece(along++, 0, 1, END + tile - 1);
    piece(along, 0, END, END + tile);
    return band;
}

PVLSTYLE_BAND StyleSpiralBottom_BandPieces(const RECT &rcClient, int nRows) {
    return SpiralBand(rcClient.right, nRows, TILE_BOTTOM, BAND, FALSE);
}

PVLSTYLE_BAND StyleSpiralRight_BandPieces(const RECT &rcClient, int nRows) {
    return SpiralBand(rcClient.bottom, nRows, TILE_RIGHT, BAND, TRUE);
}

static void StyleSpiralBottom_PaintSpiral(PVLTABS_INSTANCE *ctl, HDC hdc) {
    if (CurrentTab(ctl)->y - FRAME < BAND) return;
    HBITMAP loaded = LoadBitmapA(ResourceInstance(),
                                 MAKEINTRESOURCEA(ctl->fDialog ? PVLTABS_IDB_SPIRAL_BOTTOM : PVLTABS_IDB_SPIRAL_BOTTOM_OUT));
    if (!loaded) return;
    HBITMAP copy = PvlCopyBitmap(loaded);
    DeleteObject(loaded);
    if (!copy) return;
    HDC mem = CreateCompatibleDC(hdc);
    if (mem) {
        ReplaceKeyColor(mem, copy, PvlStyle_BandBackground(ctl));
        HGDIOBJ old = SelectObject(mem, copy);
        if (old) PvlStyle_PaintBand(hdc, StyleSpiralBottom_BandPieces(ctl->rcClient, PvlStyle_NotebookRows(ctl)), mem, mem);
        SelectObject(mem, old);
        DeleteDC(mem);
    }
    DeleteObject(copy);
    Exclude(ctl, hdc, ctl->rcClient.left, ctl->rcClient.top, ctl->rcClient.right, BAND);
}

/* ---- Spiral notebook, tabs on the bottom (style 15; its layout and frame also serve 18) ---- */

// The front row is the rightmost; every row behind it starts one page step further left.
static int SpiralRowStart(const PVLTABS_INSTANCE *ctl, int iRow) {
    const int rows = PvlStyle_NotebookRows(ctl);
    return ctl->leftMargin + PAGE_STEP * (ctl->fClientArea ? rows - 1 - iRow : rows - iRow);
}

static void StyleSpiralBottom_PlaceRows(PVLTABS_INSTANCE *ctl, int iTab) {
    StyleSimpleBottom_PlaceRowsFrom(ctl, iTab, SpiralRowStart);
}

static const PVLSTYLE_LAYOUT kLayoutBottom = {
    FALSE,
    PVLSTYLE_ROW_PADDING,         // minimum tab length: widest + tallest measured + 5
    PVLSTYLE_ROW_PADDING,         // row height: tallest + 5
    FRAME,
    ROW_OFFSET_BOTTOM,            // every row behind the front row 2 further left
    2 * PAGE_STEP,                // without a page area the rows keep 2 free at each end
    BUTTON_GAP,
    StyleSimple_SizeRowsFixed, StyleSimple_SizeRows,
    StyleStandard_SizeScrollRowFixed, StyleSimple_SizeScrollRow,
    StyleSpiralBottom_PlaceRows,
    StyleSimpleBottom_PlaceScrollRow,   // starts one page step in without a page area
    StyleSimpleBottom_PlaceButtons,
};

extern "C" void StyleSpiralBottom_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    LimitRows(ctl);
    PvlStyle_LayoutOverlapping(ctl, iTab, fShowCurrent, &kLayoutBottom, PVLSTYLE_SIMPLE_OVERLAP);
}

// The page lies between the band and the tabs, once there is room for it.
extern "C" void StyleSpiralBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    const int bottom = CurrentTab(ctl)->y - FRAME;
    if (bottom < BAND + 1) {
        SetRectEmpty(prc);
        return;
    }
    SetRect(prc, ctl->rcClient.left - (ctl->nRows - 1) * ctl->nRowValue1 + FRAME, BAND, ctl->rcClient.right - FRAME, bottom);
}

// The card of row r: the front card reaches from the band's start to the right edge; each card
// behind it shows as a page edge one step further left and down.
extern "C" void StyleSpiralBottom_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    const int rows = PvlStyle_NotebookRows(ctl);
    PVLSTYLE_SIMPLECARD card;
    card.yEdge = ctl->Tabs[iFirst].y - 1;
    card.yFar = ctl->rcClient.top + PAGE_STEP * iRow;
    card.xLeft = PAGE_STEP * (ctl->fClientArea ? rows - 1 - iRow : rows - iRow);
    card.xRight = ctl->rcClient.right - PAGE_STEP * iRow - 1;
    StyleSimpleBottom_PaintCard(ctl, hdc, iFirst, iLast, iRow, &card);
}

static void StyleSpiralBottom_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRowCurrentFirst(ctl, hdc, iRow, StyleSimpleBottom_PaintTab, StyleSpiralBottom_PaintRowFrame);
}

extern "C" void StyleSpiralBottom_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    PvlStyle_PaintNotebook(ctl, hdc, StyleSpiralBottom_PaintSpiral, StyleSpiralBottom_PaintRow);
}
