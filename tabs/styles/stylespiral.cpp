// Spiral notebook styles: the control drawn as a notebook bound by a wire spiral along the edge
// opposite the tabs, with a page edge 2 pixels further out for every row behind the front one;
// fixed pens, at most 8 rows. Also what the ring notebooks share with them: pens, key colour,
// the copying of band pieces, the layouts, row frames and tab painters.
#include "tabs/styles/stylenotebook.h"

#include <initializer_list>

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

/* ---- What every notebook shares ---- */

extern "C" int PvlStyle_NotebookRows(const PVLTABS_INSTANCE *ctl) {
    return Max(1, Min(ctl->nRows, PVLSTYLE_NOTEBOOK_MAXROWS));
}

// The control keeps the lowered row count (the control description then reports it).
static void LimitRows(PVLTABS_INSTANCE *ctl) {
    if (ctl->nRows > PVLSTYLE_NOTEBOOK_MAXROWS) ctl->nRows = PVLSTYLE_NOTEBOOK_MAXROWS;
}

extern "C" void PvlStyle_NotebookPageBottom(PVLTABS_INSTANCE *ctl, int band, RECT *prc) {
    const int bottom = PvlStyle_CurrentTab(ctl)->y - FRAME;
    if (bottom < band + 1) {
        SetRectEmpty(prc);
        return;
    }
    SetRect(prc, ctl->rcClient.left - (ctl->nRows - 1) * ctl->nRowValue1 + FRAME, band, ctl->rcClient.right - FRAME, bottom);
}

extern "C" void PvlStyle_NotebookPageRight(PVLTABS_INSTANCE *ctl, int band, RECT *prc) {
    const int right = PvlStyle_CurrentTab(ctl)->x - FRAME;
    if (right < band + 1) {
        SetRectEmpty(prc);
        return;
    }
    SetRect(prc, band, ctl->rcClient.top + (ctl->nRows - 1) * ctl->nRowValue2 + FRAME, right, ctl->rcClient.bottom - FRAME);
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

void PvlStyle_PaintBand(PVLTABS_INSTANCE *ctl, HDC hdc, const RECT &rcBand, const PVLSTYLE_BAND &band, HDC memBand,
                        HDC memStrip) {
    // The staircase of page ends leaves the corner before it to the background.
    PvlTabs_FillRect(hdc, &rcBand, ctl->hbrBackground);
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
    if (PvlStyle_CurrentTab(ctl)->y - FRAME < BAND) return;
    HBITMAP loaded = LoadBitmapA(PvlStyle_ResourceInstance(),
                                 MAKEINTRESOURCEA(ctl->fDialog ? PVLTABS_IDB_SPIRAL_BOTTOM : PVLTABS_IDB_SPIRAL_BOTTOM_OUT));
    if (!loaded) return;
    HBITMAP copy = PvlCopyBitmap(loaded);
    DeleteObject(loaded);
    if (!copy) return;
    HDC mem = CreateCompatibleDC(hdc);
    if (mem) {
        ReplaceKeyColor(mem, copy, PvlStyle_BandBackground(ctl));
        HGDIOBJ old = SelectObject(mem, copy);
        const RECT rcBand = {ctl->rcClient.left, ctl->rcClient.top, ctl->rcClient.right, BAND};
        if (old) PvlStyle_PaintBand(ctl, hdc, rcBand, StyleSpiralBottom_BandPieces(ctl->rcClient, PvlStyle_NotebookRows(ctl)), mem, mem);
        SelectObject(mem, old);
        DeleteDC(mem);
    }
    DeleteObject(copy);
    PvlStyle_ExcludeRect(ctl, hdc, ctl->rcClient.left, ctl->rcClient.top, ctl->rcClient.right, BAND);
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
    0, nullptr,                   // no row inset, no enlarged current tab
};

extern "C" void StyleSpiralBottom_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    LimitRows(ctl);
    PvlStyle_LayoutOverlapping(ctl, iTab, fShowCurrent, &kLayoutBottom, PVLSTYLE_SIMPLE_OVERLAP);
}

// The page lies between the band and the tabs, once there is room for it.
extern "C" void StyleSpiralBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    PvlStyle_NotebookPageBottom(ctl, BAND, prc);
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

/* ---- Spiral notebook, tabs on the right (styles 16 and 17; also the ring styles 19, 20) ---- */

// Side tabs measure and label as the Standard styles on the right, horizontal (16) or
// downwards (17); the table holds the chosen functions, the face is chosen here.
static BOOL VerticalLabels(const PVLTABS_INSTANCE *ctl) {
    return ctl->style == PVLTABSSTYLE_SPIRAL_RIGHT_V || ctl->style == PVLTABSSTYLE_3RING_RIGHT_V;
}

static void SpiralRightFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc) {
    if (VerticalLabels(ctl)) StyleStandardRightV_PaintTabFace(ctl, hdc, iTab, prc);
    else StyleStandard_PaintTabFace(ctl, hdc, iTab, prc);
}

extern "C" void StyleSpiralRight_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    const POINT pts[] = {{x, y + 2}, {x + W - 5, y + 2}, {x + W - 2, y + 5}, {x + W - 2, y + H - 5},
                         {x + W - 5, y + H - 2}, {x, y + H - 2}};
    PvlStyle_FillTabPolygon(ctl, hdc, iTab, pts, 6);
}

// A black outline on three sides with cut corners, one highlight line along the top and a
// shadow inside the outer edges; the side facing the page stays open.
static void SpiralRightOutline(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    const POINT border[] = {{x, y}, {x + W - 6, y}, {x + W - 1, y + 5}, {x + W - 1, y + H - 6},
                            {x + W - 6, y + H - 1}, {x - 1, y + H - 1}};
    const POINT light[] = {{x, y + 1}, {x + W - 5, y + 1}};
    const POINT shadow[] = {{x + W - 5, y + 2}, {x + W - 2, y + 5}, {x + W - 2, y + H - 6},
                            {x + W - 6, y + H - 2}, {x - 1, y + H - 2}};
    PvlStyle_Polyline(hdc, ctl->hPenBorder, border, 6);
    PvlStyle_Polyline(hdc, ctl->hPenHighlight, light, 2);
    PvlStyle_Polyline(hdc, ctl->hPenShadow, shadow, 5);
    SetRect(prcFace, x, y + 2, x + W - 2, y + H - 2);
}

static const PVLSTYLE_TABPAINTER kRightPainter = {
    StyleStandardRight_CreateTabRgn, StyleSpiralRight_FillTabBackground, SpiralRightOutline, SpiralRightFace,
    TRUE,   // a cut tab's torn edge runs along its bottom
    TRUE,   // always drawn within the shown part of its shape
};

extern "C" void StyleSpiralRight_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kRightPainter);
}

// The card of column r, left of the column: with a page area each card behind the front one
// shows as a page edge one step further right and up; without one only the edge beside the
// column is drawn.
extern "C" void StyleSpiralRight_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    const PVLTABS_TAB *first = &ctl->Tabs[iFirst];
    const PVLTABS_TAB *last = &ctl->Tabs[iLast];
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    const int rows = PvlStyle_NotebookRows(ctl), r = iRow;
    const int CT = ctl->rcClient.top, CB = ctl->rcClient.bottom;
    const int xE = first->x - 1;
    int yT, yB, xF;
    if (ctl->fClientArea) {
        yT = PAGE_STEP * (rows - 1 - r);
        yB = CB - PAGE_STEP * r - 1;
        xF = ctl->rcClient.left + PAGE_STEP * r;
    } else {
        yT = PAGE_STEP * (rows - 1 - r) + 1;
        yB = CB - PAGE_STEP * r - 2;
        xF = ctl->rcClient.left;
    }
    if (xE <= xF || yB <= yT) return;

    const BOOL fFront = iRow == 0;
    const int gT = fFront ? Max(cur->y, yT) : Max(first->y, yT);
    const int gB = fFront ? Min(cur->y + cur->cy - 1, yB) : Min(last->y + last->cy - 1, yB);
    HPEN border = ctl->hPenBorder, light = ctl->hPenHighlight, shadow = ctl->hPenShadow;
    HBRUSH hbr = ctl->hbrBackground;
    auto line = [hdc](HPEN pen, std::initializer_list<POINT> pts) {
        PvlStyle_Polyline(hdc, pen, pts.begin(), (int)pts.size());
    };
    auto fill = [&](int left, int top, int right, int bottom) {
        RECT rc = {left, top, right, bottom};
        PvlTabs_FillRect(hdc, &rc, hbr);
    };
    // The gap shows the current tab's background in the front column, the control's behind.
    auto fillGap = [&](int left, int top, int right, int bottom) {
        if (fFront) PvlTabs_FillSelectedRect(ctl, cur, hdc, left, top, right, bottom);
        else fill(left, top, right, bottom);
    };

    if (ctl->fClientArea) {
        if (cur->cy != 0) {
            line(border, {{xE, yT}, {xF, yT}, {xF, yB}, {xE + 1, yB}});
            if (gT > yT) line(border, {{xE, gT}, {xE, yT - 1}});
            if (gB < yB) line(border, {{xE, gB}, {xE, yB + 1}});
            line(light, {{xE - 1, yT + 1}, {xF + 1, yT + 1}, {xF + 1, yB}});
            line(light, {{xE, gT + 1}, {xE - 2, gT + 1}});
            line(shadow, {{xE, gB - 1}, {xE - 2, gB - 1}});
            line(shadow, {{xF + 2, yB - 1}, {xE, yB - 1}});
            if (gT > yT) line(shadow, {{xE - 1, gT}, {xE - 1, yT + 1}});
            if (gB < yB) line(shadow, {{xE - 1, gB - 1}, {xE - 1, yB}});
            fillGap(xE - 2, gT + 2, xE + 1, gB - 1);
        } else {
            // The current tab is scrolled out: a closed card.
            line(border, {{xE, yT}, {xF, yT}, {xF, yB}, {xE, yB}, {xE, yT}});
            line(light, {{xE - 1, yT + 1}, {xF + 1, yT + 1}, {xF + 1, yB}});
            line(shadow, {{xF + 2, yB - 1}, {xE - 1, yB - 1}, {xE - 1, yT + 1}});
        }
        fill(xF + 2, yT + 2, xE - 1, yB - 1);
        PvlStyle_ExcludeRect(ctl, hdc, xF, yT, xE + 1, yB + 1);
        return;
    }

    if (gT > CT) {
        line(border, {{xE, gT}, {xE, CT - 1}});
        line(shadow, {{xE - 1, gT}, {xE - 1, CT - 1}});
    }
    if (gB < CB - 1) {
        line(border, {{xE, gB}, {xE, CB}});
        line(shadow, {{xE - 1, gB - 1}, {xE - 1, CB}});
    }
    line(light, {{xE, gT + 1}, {xE - 2, gT + 1}});
    line(shadow, {{xE, gB - 1}, {xE - 2, gB - 1}});
    fillGap(xE - 1, gT + 2, xE + 1, gB - 1);
    // Behind the edge lies only background, also before the front column, whose lines leave
    // the control's first column free.
    fill(fFront ? xF : xF + 2, CT, xE - 1, CB);
    PvlStyle_ExcludeRect(ctl, hdc, xF, CT, xE + 1, CB);
}

static void StyleSpiralRight_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRow(ctl, hdc, iRow, StyleSpiralRight_PaintTab, StyleSpiralRight_PaintRowFrame);
}

static void StyleSpiralRight_PaintSpiral(PVLTABS_INSTANCE *ctl, HDC hdc) {
    if (PvlStyle_CurrentTab(ctl)->x < BAND + 2 * FRAME) return;
    HBITMAP hbm = LoadBitmapA(PvlStyle_ResourceInstance(),
                              MAKEINTRESOURCEA(ctl->fDialog ? PVLTABS_IDB_SPIRAL_RIGHT : PVLTABS_IDB_SPIRAL_RIGHT_OUT));
    if (!hbm) return;
    HDC mem = CreateCompatibleDC(hdc);
    if (mem) {
        ReplaceKeyColor(mem, hbm, PvlStyle_BandBackground(ctl));
        HGDIOBJ old = SelectObject(mem, hbm);
        const RECT rcBand = {ctl->rcClient.left, ctl->rcClient.top, BAND, ctl->rcClient.bottom};
        if (old) PvlStyle_PaintBand(ctl, hdc, rcBand, StyleSpiralRight_BandPieces(ctl->rcClient, PvlStyle_NotebookRows(ctl)), mem, mem);
        SelectObject(mem, old);
        DeleteDC(mem);
    }
    DeleteObject(hbm);
    PvlStyle_ExcludeRect(ctl, hdc, ctl->rcClient.left, ctl->rcClient.top, BAND, ctl->rcClient.bottom);
}

// The Standard layout on the right with the notebook's row offset: each column behind the
// front one is shifted up by one page step.
static const PVLSTYLE_LAYOUT *RightLayout() {
    static const PVLSTYLE_LAYOUT layout = [] {
        PVLSTYLE_LAYOUT def = PvlStyle_StandardRightLayout;
        def.cMaxRowOffset = PAGE_STEP;
        return def;
    }();
    return &layout;
}

extern "C" void StyleSpiralRight_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    LimitRows(ctl);
    PvlStyle_Layout(ctl, iTab, fShowCurrent, RightLayout());
}

extern "C" void StyleSpiralRight_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    PvlStyle_NotebookPageRight(ctl, BAND, prc);
}

extern "C" void StyleSpiralRight_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    PvlStyle_PaintNotebook(ctl, hdc, StyleSpiralRight_PaintSpiral, StyleSpiralRight_PaintRow);
}
