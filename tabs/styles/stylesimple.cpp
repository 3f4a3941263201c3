// Simple styles: tapered tabs whose outline is a staircase of 3-pixel steps, one pixel narrower
// on each side per step towards the outer edge, overlapping their neighbours by a third of their
// height; above a page inset 2 pixels (style 13) or below it (style 14). The bottom tabs, their
// cards and their layout pieces also serve the notebooks with tabs on the bottom.
#include "tabs/styles/stylesimple.h"

#include <initializer_list>

// Height of one step of a tab's staircase.
static const int STEP = 3;
// How far above the tab's top edge (top tabs) the last step may still start.
static const int STEP_REACH = 2;
// Depth of the page frame and of the baseline below (or above) the rows.
static const int FRAME = 2;
// Rows behind the front row are shifted by at most this much.
static const int MAX_ROW_OFFSET = 15;
// Row length kept free at the ends without a page area.
static const int END_ALLOWANCE = 2 * PVLSTYLE_ROW_OFFSET;
// Room between the end of the row and the scroll buttons.
static const int BUTTON_GAP = 3;
static const int OVERLAP_DIVISOR = PVLSTYLE_SIMPLE_OVERLAP;
// How far the current tab's shape reaches into its card.
static const int ENLARGE = 2;

static inline int Min(int a, int b) { return a < b ? a : b; }
static inline int Max(int a, int b) { return a > b ? a : b; }
static inline int Abs(int a) { return a < 0 ? -a : a; }

static int Overlap(int cyTab) { return cyTab / OVERLAP_DIVISOR; }

static int RowCount(const PVLTABS_INSTANCE *ctl) { return Max(1, Min(ctl->nRows, PVLTABS_MAXROWS)); }

static void Line(HDC hdc, HPEN pen, std::initializer_list<POINT> pts) {
    PvlStyle_Polyline(hdc, pen, pts.begin(), (int)pts.size());
}

// A line that includes both end points, in a pen.
static void Stroke(HDC hdc, HPEN pen, int x1, int y1, int x2, int y2) {
    HGDIOBJ old = SelectObject(hdc, pen);
    PvlTabs_DrawLine(hdc, x1, y1, x2, y2);
    SelectObject(hdc, old);
}

static void Fill(HDC hdc, HBRUSH hbr, int left, int top, int right, int bottom) {
    RECT rc = {left, top, right, bottom};
    PvlTabs_FillRect(hdc, &rc, hbr);
}

static void AddRect(HRGN rgn, int left, int top, int right, int bottom) {
    HRGN part = CreateRectRgn(left, top, right, bottom);
    if (!part) return;
    CombineRgn(rgn, rgn, part, RGN_OR);
    DeleteObject(part);
}

/* ---- The staircase ---- */

// Step i of a tab's shape lies yy below the tab's top and is inset i on both sides. Top tabs
// start with the widest step just below their bottom edge, bottom tabs at their top edge; the
// steps end at the outer edge or where the insets meet.
static BOOL ShapeStep(const PVLTABS_TAB *t, BOOL fBottom, int i, int *pyy) {
    if (t->cxNatural - i <= i) return FALSE;
    const int yy = fBottom ? STEP * i : t->cyNatural - STEP * i;
    if (fBottom ? yy >= t->cyNatural : yy < -STEP_REACH) return FALSE;
    *pyy = yy;
    return TRUE;
}

static HRGN CreateStairRgn(const PVLTABS_TAB *t, BOOL fBottom, BOOL fSelected) {
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    if (!rgn) return nullptr;
    int yy = 0;
    for (int i = 0; ShapeStep(t, fBottom, i, &yy); i++)
        AddRect(rgn, x + i, y + yy, x + W - i, y + (fBottom ? Min(yy + STEP, H) : yy + STEP));
    // The current tab reaches into its card.
    if (fSelected) {
        if (fBottom) AddRect(rgn, x, y - ENLARGE, x + W, y);
        else AddRect(rgn, x, y + H, x + W, y + H + ENLARGE);
    }
    return rgn;
}

extern "C" HRGN StyleSimple_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) {
    return CreateStairRgn(&ctl->Tabs[iTab], FALSE, fSelected);
}

extern "C" HRGN StyleSimpleBottom_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) {
    return CreateStairRgn(&ctl->Tabs[iTab], TRUE, fSelected);
}

/* ---- Sizing and placing ---- */

extern "C" void StyleSimple_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cxWidest, int cyRow) {
    PvlStyle_SizeRowsFixed(ctl, FALSE, cxWidest, cyRow);
    // Each tab gives its overlap back to the row.
    for (int p = 0; p < PvlStyle_Positions(ctl); p++) ctl->Tabs[p].cxNatural += Overlap(cyRow);
}

extern "C" void StyleSimple_SizeRows(PVLTABS_INSTANCE *ctl, int cxWidest, int cyRow) {
    PvlStyle_SizeRowsPadded(ctl, FALSE, cxWidest, cyRow, cyRow, Overlap(cyRow));
}

extern "C" void StyleSimple_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cxWidest, int cyRow) {
    PvlStyle_SizeScrollRowPadded(ctl, FALSE, cxWidest, cyRow, cyRow);
}

// Places the n positions from iFirst one after the other from x, each overlapping the one
// before it.
static void PlaceRow(PVLTABS_INSTANCE *ctl, int iFirst, int n, int x, int y, int h) {
    for (int k = 0; k < n; k++) {
        const int p = iFirst + k;
        if (p < 0 || p >= PVLTABS_MAXPOSITIONS) break;
        PVLTABS_TAB *t = &ctl->Tabs[p];
        t->x = x;
        t->y = y;
        t->cyNatural = t->cy = h;
        t->cx = t->cxNatural;
        ctl->fFirstInRow[p] = k == 0;
        ctl->fLastInRow[p] = k == n - 1;
        x += t->cxNatural - Overlap(t->cyNatural);
    }
}

// Rows behind the front row are shifted right by the row offset; without a page area every row
// keeps one offset free at the left.
static int SimpleRowStart(const PVLTABS_INSTANCE *ctl, int iRow) {
    const int off = ctl->nRowValue1;
    return (ctl->fClientArea ? 0 : off) + off * iRow + ctl->leftMargin;
}

static void PlaceRowsTop(PVLTABS_INSTANCE *ctl, int iTab) {
    PvlStyle_RotateRows(ctl, iTab);
    // From the farthest row at the top down to the front row.
    int y = 0;
    for (int r = RowCount(ctl) - 1; r >= 0; r--) {
        int h = ctl->nRowValue2;
        // Without a page area the front tabs reach down to the baseline.
        if (r == 0 && !ctl->fClientArea) h = Max(ctl->rcClient.bottom - FRAME - y, 0);
        PlaceRow(ctl, PvlStyle_RowFirst(ctl, r), ctl->nTabsInRow[r], SimpleRowStart(ctl, r), y, h);
        y += h;
    }
}

extern "C" void StyleSimpleBottom_PlaceRowsFrom(PVLTABS_INSTANCE *ctl, int iTab, PVLSTYLE_ROWSTART rowStart) {
    PvlStyle_RotateRows(ctl, iTab);
    // From the front row just below the page downwards.
    const int rows = RowCount(ctl);
    int y = ctl->fClientArea ? ctl->rcClient.bottom - FRAME - rows * ctl->nRowValue2 : FRAME;
    for (int r = 0; r < rows; r++) {
        int h = ctl->nRowValue2;
        // Without a page area the last row reaches the control's bottom edge.
        if (r == rows - 1 && !ctl->fClientArea) h = Max(ctl->rcClient.bottom - y, 0);
        PlaceRow(ctl, PvlStyle_RowFirst(ctl, r), ctl->nTabsInRow[r], rowStart(ctl, r), y, h);
        y += h;
    }
}

static void PlaceRowsBottom(PVLTABS_INSTANCE *ctl, int iTab) {
    StyleSimpleBottom_PlaceRowsFrom(ctl, iTab, SimpleRowStart);
}

// Where the single scrolling row starts: one (unsigned) row offset in without a page area.
static int ScrollRowStart(const PVLTABS_INSTANCE *ctl) {
    return (ctl->fClientArea ? 0 : Abs(ctl->nRowValue1)) + ctl->leftMargin;
}

static void PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab, int y, int h) {
    ctl->iCurrentTab = iTab;
    const int x0 = ScrollRowStart(ctl);
    int x = x0;
    for (int i = 0; i < ctl->nTabs; i++) {
        PVLTABS_TAB *t = &ctl->Tabs[i];
        t->x = x;
        t->y = y;
        t->cyNatural = t->cy = h;
        t->cx = 0;
        // Tabs scrolled out take no room; a tab cut at the row's end still pushes the next one
        // out of the row.
        if (i >= ctl->visibleLeftTab) {
            t->cx = Min(Max(ctl->cxRow + x0 - x, 0), t->cxNatural);
            if (t->cx > 0) x += t->cxNatural - Overlap(t->cyNatural);
        }
        ctl->fFirstInRow[i] = i == 0;
        ctl->fLastInRow[i] = i == ctl->nTabs - 1;
    }
}

static void PlaceScrollRowTop(PVLTABS_INSTANCE *ctl, int iTab) {
    const int h = ctl->fClientArea ? ctl->nRowValue2 : Max(ctl->rcClient.bottom - FRAME, 0);
    PlaceScrollRow(ctl, iTab, 0, h);
}

extern "C" void StyleSimpleBottom_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab) {
    if (ctl->fClientArea)
        PlaceScrollRow(ctl, iTab, ctl->rcClient.bottom - FRAME - ctl->nRowValue2, ctl->nRowValue2);
    else
        PlaceScrollRow(ctl, iTab, FRAME, Max(ctl->rcClient.bottom - FRAME, 0));
}

static void PlaceButtonsAt(PVLTABS_INSTANCE *ctl, int y) {
    PvlStyle_PlaceButtonPair(ctl, FALSE, ctl->cxRow + ScrollRowStart(ctl) + BUTTON_GAP, y);
}

static void PlaceButtonsTop(PVLTABS_INSTANCE *ctl) {
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    PlaceButtonsAt(ctl, cur->y + cur->cyNatural - ctl->cyButton);
}

extern "C" void StyleSimpleBottom_PlaceButtons(PVLTABS_INSTANCE *ctl) {
    PlaceButtonsAt(ctl, PvlStyle_CurrentTab(ctl)->y);
}

static const PVLSTYLE_LAYOUT kLayoutTop = {
    FALSE,                        // rows run horizontally
    PVLSTYLE_ROW_PADDING,         // minimum tab length: widest + tallest measured (overlapping) + 5
    PVLSTYLE_ROW_PADDING,         // row height: tallest + 5
    FRAME,
    MAX_ROW_OFFSET,
    END_ALLOWANCE,
    BUTTON_GAP,
    StyleSimple_SizeRowsFixed, StyleSimple_SizeRows,
    StyleStandard_SizeScrollRowFixed, StyleSimple_SizeScrollRow,
    PlaceRowsTop, PlaceScrollRowTop,
    PlaceButtonsTop,
    0, nullptr,                   // no row inset, no enlarged current tab
};

static const PVLSTYLE_LAYOUT kLayoutBottom = {
    FALSE,
    PVLSTYLE_ROW_PADDING,
    PVLSTYLE_ROW_PADDING,
    FRAME,
    MAX_ROW_OFFSET,
    END_ALLOWANCE,
    BUTTON_GAP,
    StyleSimple_SizeRowsFixed, StyleSimple_SizeRows,
    StyleStandard_SizeScrollRowFixed, StyleSimple_SizeScrollRow,
    PlaceRowsBottom, StyleSimpleBottom_PlaceScrollRow,
    StyleSimpleBottom_PlaceButtons,
    0, nullptr,                   // no row inset, no enlarged current tab
};

extern "C" void StyleSimple_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    PvlStyle_LayoutOverlapping(ctl, iTab, fShowCurrent, &kLayoutTop, OVERLAP_DIVISOR);
}

extern "C" void StyleSimpleBottom_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    PvlStyle_LayoutOverlapping(ctl, iTab, fShowCurrent, &kLayoutBottom, OVERLAP_DIVISOR);
}

extern "C" void StyleSimple_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    SetRect(prc, FRAME, cur->y + cur->cyNatural + FRAME,
            ctl->rcClient.right - (ctl->nRows - 1) * ctl->nRowValue1 - FRAME, ctl->rcClient.bottom - FRAME);
}

extern "C" void StyleSimpleBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    SetRect(prc, FRAME, FRAME, ctl->rcClient.right - (ctl->nRows - 1) * ctl->nRowValue1 - FRAME, cur->y - FRAME);
}

extern "C" void StyleSimple_LoadScrollBitmap(PVLTABS_INSTANCE *ctl) {
    PvlStyle_LoadScrollBitmap(ctl, PVLTABS_IDB_HSCROLL);
}

extern "C" UINT StyleSimple_MapKey(PVLTABS_INSTANCE *ctl, UINT vk) {
    return vk;
}

/* ---- Painting ---- */

static void FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, BOOL fBottom) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const COLORREF color = iTab == ctl->iCurrentTab ? t->colorBgSel : t->colorBg;
    HBRUSH hbr = ctl->hbrBackground, own = nullptr;
    if (!ctl->fTextOnly && color != PVLTABS_NOCOLOR) hbr = own = CreateSolidBrush(color);
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    // The strips run one step ahead of the shape; the clip of the shape trims them.
    if (fBottom) {
        for (int i = 0; STEP * i < H - 2 && W - i > i; i++) Fill(hdc, hbr, x + i, y + STEP * i, x + W - i, y + Max(STEP * i + STEP, H));
    } else {
        int yy = H;
        for (int i = 0; yy > 2 && W - i > i; i++) {
            yy = Max(yy - STEP, 2);
            Fill(hdc, hbr, x + i, y + yy, x + W - i, y + yy + STEP);
        }
    }
    if (own) DeleteObject(own);
}

static void PaintOutline(PVLTABS_INSTANCE *ctl, HDC hdc, const PVLTABS_TAB *t, BOOL fBottom) {
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    int yy = 0;
    for (int i = 0; ShapeStep(t, fBottom, i, &yy); i++) {
        Stroke(hdc, ctl->hPenShadow, x + W - i - 2, y + yy, x + W - i - 2, y + yy + 2);
        Stroke(hdc, ctl->hPenHighlight, x + i + 1, y + yy, x + i + 1, y + yy + 2);
        Stroke(hdc, ctl->hPenBorder, x + i, y + yy, x + i, y + yy + 2);
        Stroke(hdc, ctl->hPenBorder, x + W - i - 1, y + yy, x + W - i - 1, y + yy + 2);
        // Only the step that reaches the outer edge closes it.
        if (!fBottom && yy <= 0) {
            Stroke(hdc, ctl->hPenHighlight, x + i + 1, y + 1, x + W - i - 2, y + 1);
            Stroke(hdc, ctl->hPenBorder, x + i, y, x + W - i - 1, y);
        } else if (fBottom && yy >= H - STEP) {
            Stroke(hdc, ctl->hPenShadow, x + i + 1, y + H - 2, x + W - i - 2, y + H - 2);
            Stroke(hdc, ctl->hPenBorder, x + i, y + H - 1, x + W - i - 1, y + H - 1);
        }
    }
}

// The Standard places, except that a label or graphic placed against a side keeps a third of
// the tab's height from it (clear of the staircase) instead of the margin; the gap between
// graphic and label stays the margin.
static void PlaceFace(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *t, const RECT *prc, PVLSTYLE_FACE *f) {
    StyleStandard_PlaceFace(ctl, t, prc, f);
    const int shift = t->cyNatural / OVERLAP_DIVISOR - f->margin;
    int dx = 0;
    switch (t->graph.location) {
    case PVLTABS_LEFTVALIGN:
        dx = shift;
        break;
    case PVLTABS_RIGHTVALIGN:
        dx = -shift;
        break;
    case PVLTABS_GRAPH_LEFTVALIGN:
        if (f->fGraphic) dx = shift;
        break;
    case PVLTABS_GRAPH_RIGHTVALIGN:
        if (f->fGraphic) dx = -shift;
        break;
    }
    f->gx += dx;
    OffsetRect(&f->rcLabel, dx, 0);
}

extern "C" void StyleSimple_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc) {
    PvlStyle_PaintFace(ctl, hdc, iTab, prc, PVLSTYLE_LABEL_ACROSS, PlaceFace);
}

static void PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, BOOL fBottom) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;

    // Everything is drawn inside the shown part of the shape that is still to be painted.
    HRGN clip = CreateStairRgn(t, fBottom, FALSE);
    HRGN shown = CreateRectRgn(x, y, x + t->cx, y + t->cy);
    if (clip && shown) CombineRgn(clip, clip, shown, RGN_AND);
    if (shown) DeleteObject(shown);
    if (clip && ctl->hrgnClip) CombineRgn(clip, clip, ctl->hrgnClip, RGN_AND);
    const int saved = SaveDC(hdc);
    SelectClipRgn(hdc, clip);

    FillTabBackground(ctl, hdc, iTab, fBottom);
    PaintOutline(ctl, hdc, t, fBottom);
    RECT face = fBottom ? RECT{x + 2, y, x + W - 2, y + H - 2} : RECT{x + 2, y + 2, x + W - 2, y + H};
    StyleSimple_PaintTabFace(ctl, hdc, iTab, &face);
    if (ctl->fScrollable && (t->cx != W || t->cy != H)) {
        const RECT rcShown = {x, y, x + t->cx, y + t->cy};
        PvlStyle_PaintTornEdge(ctl, hdc, &rcShown, FALSE);
    }

    RestoreDC(hdc, saved);
    if (clip) {
        PvlTabs_ExcludeClipRgn(ctl, hdc, clip);
        DeleteObject(clip);
    }
}

static void PaintTabTop(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PaintTab(ctl, hdc, iTab, FALSE);
}

extern "C" void StyleSimpleBottom_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PaintTab(ctl, hdc, iTab, TRUE);
}

// The card of one row: its edge line opens under the current tab (front row) or the row's
// tabs (rows behind); with a page area it is a 3-D frame, without one only the edge line,
// across the whole control.
static void PaintCard(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow, BOOL fBottom,
                      const PVLSTYLE_SIMPLECARD *card) {
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    const int yE = card->yEdge, yF = card->yFar, xL = card->xLeft, xR = card->xRight;
    if (xL >= xR || (fBottom ? yF >= yE : yF <= yE)) return;

    const BOOL fFront = iRow == 0;
    int gL, gR;
    PvlStyle_CardGap(ctl, iFirst, iLast, iRow, FALSE, xL, xR, &gL, &gR);
    const int CL = ctl->rcClient.left, CR = ctl->rcClient.right;
    const int yIn = fBottom ? yE - 1 : yE + 1;   // the line inside the edge line
    HPEN border = ctl->hPenBorder, light = ctl->hPenHighlight, shadow = ctl->hPenShadow;
    HBRUSH hbr = ctl->hbrBackground;
    // The gap shows the current tab's background in front, the control's behind.
    auto fillGap = [&](int left, int right, int yLine) {
        if (fFront) PvlTabs_FillSelectedRect(ctl, cur, hdc, left, yLine, right, yLine + 1);
        else Fill(hdc, hbr, left, yLine, right, yLine + 1);
    };

    if (ctl->fClientArea) {
        if (cur->cx != 0) {
            Line(hdc, border, {{gL, yE}, {xL, yE}, {xL, yF}, {xR, yF}, {xR, yE}, {gR - 1, yE}});
            if (!fBottom) {
                Line(hdc, light, {{gL + 1, yE}, {gL + 1, yE + 1}});
                Line(hdc, light, {{xL + 1, yE + 1}, {xL + 1, yF}});
                Line(hdc, light, {{gL + 1, yE + 1}, {xL, yE + 1}});
                if (gR < xR) Line(hdc, light, {{xR - 1, yE + 1}, {gR - 1, yE + 1}});
                Line(hdc, shadow, {{xL + 2, yF - 1}, {xR - 1, yF - 1}, {xR - 1, yE + 1}});
                Line(hdc, shadow, {{gR - 1, yE}, {gR - 2, yE - 1}});
                if (gR == xR) Line(hdc, shadow, {{xR - 1, yE}, {xR - 1, yE + 2}});
            } else {
                Line(hdc, light, {{xL + 1, yE - 1}, {xL + 1, yF + 1}, {xR, yF + 1}});
                Line(hdc, light, {{gL + 1, yE - 1}, {gL + 1, yE + 1}});
                Line(hdc, shadow, {{xR - 1, yF + 2}, {xR - 1, yE - 1}, {gR - 1, yE - 1}, {gR - 1, yE + 1}});
                if (xL < gL) Line(hdc, shadow, {{xL + 2, yE - 1}, {gL + 1, yE - 1}});
            }
            fillGap(gL + 2, gR - 1, yE);
            fillGap(gL == xL ? gL + 2 : gL + 1, gR == xR ? gR - 1 : gR, yIn);
        } else {
            // The current tab is scrolled out: a closed card.
            Line(hdc, border, {{xL, yE}, {xL, yF}, {xR, yF}, {xR, yE}, {xL, yE}});
            if (!fBottom) {
                Line(hdc, light, {{xR - 1, yE + 1}, {xL + 1, yE + 1}, {xL + 1, yF}});
                Line(hdc, shadow, {{xL + 2, yF - 1}, {xR - 1, yF - 1}, {xR - 1, yE + 1}});
            } else {
                Line(hdc, light, {{xL + 1, yE - 1}, {xL + 1, yF + 1}, {xR, yF + 1}});
                Line(hdc, shadow, {{xR - 1, yF + 2}, {xR - 1, yE - 1}, {xL + 1, yE - 1}});
            }
        }
        if (fBottom) {
            Fill(hdc, hbr, xL + 2, yF + 2, xR - 1, yE - 1);
            PvlStyle_ExcludeRect(ctl, hdc, xL, yF, xR + 1, yE + 1);
        } else {
            Fill(hdc, hbr, xL + 2, yE + 2, xR - 1, yF - 1);
            PvlStyle_ExcludeRect(ctl, hdc, xL, yE, xR + 1, yF + 1);
        }
        return;
    }

    if (iRow > 0 || cur->cx != 0) {
        Line(hdc, border, {{CL, yE}, {gL + 1, yE}});
        Line(hdc, border, {{gR, yE}, {CR, yE}});
        HPEN inner = fBottom ? shadow : light;
        Line(hdc, inner, {{CL, yIn}, {gL + 1, yIn}});
        Line(hdc, inner, {{gR, yIn}, {CR, yIn}});
        if (!fBottom) {
            Line(hdc, light, {{gL + 1, yE}, {gL + 1, yE + 1}});
            Line(hdc, shadow, {{gR - 1, yE}, {gR, yE + 1}});
        } else {
            Line(hdc, light, {{gL + 1, yE - 1}, {gL + 1, yE + 1}});
        }
        fillGap(gL + 2, gR - 1, yE);
        fillGap(gL + 1, gR, yIn);
    } else {
        Line(hdc, border, {{CL, yE}, {CR, yE}});
        Line(hdc, fBottom ? shadow : light, {{CL, yIn}, {CR, yIn}});
    }
    // Everything beyond the edge belongs to this row (the rows in front are painted already).
    if (fBottom) {
        Fill(hdc, hbr, CL, ctl->rcClient.top, CR, yE - 1);
        PvlStyle_ExcludeRect(ctl, hdc, CL, ctl->rcClient.top, CR, yE + 1);
    } else {
        Fill(hdc, hbr, CL, yE + 2, CR, ctl->rcClient.bottom);
        PvlStyle_ExcludeRect(ctl, hdc, CL, yE, CR, ctl->rcClient.bottom);
    }
}

// The card sides of row r: with a page area each card behind the front one is the front card
// moved by the row offset and one row height outwards; without one the cards only give the
// edge line's gap its bounds.
static void SimpleCardSides(const PVLTABS_INSTANCE *ctl, int r, PVLSTYLE_SIMPLECARD *card) {
    const int off = ctl->nRowValue1;
    if (ctl->fClientArea) {
        card->xLeft = off * r;
        card->xRight = ctl->rcClient.right - (ctl->nRows - r - 1) * off - 1;
    } else {
        card->xLeft = off * (r + 1);
        card->xRight = ctl->rcClient.right - (ctl->nRows - r) * off - 1;
    }
}

static void PaintRowFrameTop(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    PVLSTYLE_SIMPLECARD card;
    const PVLTABS_TAB *first = &ctl->Tabs[iFirst];
    card.yEdge = first->y + first->cyNatural;
    card.yFar = ctl->fClientArea ? ctl->rcClient.bottom - ctl->nRowValue2 * iRow - 1 : ctl->rcClient.bottom - 1;
    SimpleCardSides(ctl, iRow, &card);
    PaintCard(ctl, hdc, iFirst, iLast, iRow, FALSE, &card);
}

extern "C" void StyleSimpleBottom_PaintCard(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow,
                                            const PVLSTYLE_SIMPLECARD *card) {
    PaintCard(ctl, hdc, iFirst, iLast, iRow, TRUE, card);
}

static void PaintRowFrameBottom(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    PVLSTYLE_SIMPLECARD card;
    card.yEdge = ctl->Tabs[iFirst].y - 1;
    card.yFar = ctl->fClientArea ? ctl->rcClient.top + ctl->nRowValue2 * iRow : ctl->rcClient.top - 1;
    SimpleCardSides(ctl, iRow, &card);
    PaintCard(ctl, hdc, iFirst, iLast, iRow, TRUE, &card);
}

static void PaintRowTop(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRowCurrentFirst(ctl, hdc, iRow, PaintTabTop, PaintRowFrameTop);
}

static void PaintRowBottom(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRowCurrentFirst(ctl, hdc, iRow, StyleSimpleBottom_PaintTab, PaintRowFrameBottom);
}

extern "C" void StyleSimple_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    PvlStyle_Paint(ctl, hdc, PaintRowTop);
}

extern "C" void StyleSimpleBottom_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    PvlStyle_Paint(ctl, hdc, PaintRowBottom);
}
