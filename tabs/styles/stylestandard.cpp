// Standard style, tabs on top: chamfered tabs in stacked rows above a 3-D card, or one scrolling
// row between two buttons. Its measuring, face painting and fonts serve most other styles.
#include "tabs/styles/stylecommon.h"

#include <initializer_list>

// Width of the cut corners of a tab.
static const int CHAMFER = 5;
// Depth of the card's frame and of the baseline below the rows; also how far the current tab
// reaches into its card.
static const int FRAME = 3;
// Room between the end of the row and the scroll buttons.
static const int BUTTON_GAP = 3;

static inline int Min(int a, int b) { return a < b ? a : b; }
static inline int Max(int a, int b) { return a > b ? a : b; }

static void Line(HDC hdc, HPEN pen, std::initializer_list<POINT> pts) {
    PvlStyle_Polyline(hdc, pen, pts.begin(), (int)pts.size());
}

/* ---- Measuring ---- */

extern "C" void StyleStandard_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy) {
    int gw = 0, gh = 0, lw = 0, lh = 0;
    PvlStyle_MeasureContent(ctl, tab, FALSE, &gw, &gh, &lw, &lh);

    if (ctl->fDropPass) {
        if (GetWindowLongA(ctl->hwnd, GWL_STYLE) & (PVLTABSF_HORIZONTAL << 8)) lw = 0;
        else lh = 0;
    }
    const int margin = ctl->fDropPass ? 0 : ctl->tm.tmAveCharWidth / 2;
    const int loc = tab->graph.location;
    int cx = lw + 2, cy = lh + 2;
    if (loc == PVLTABS_LEFTVALIGN || loc == PVLTABS_RIGHTVALIGN) cx += margin;
    if (gw > 0) {
        switch (loc) {
        case PVLTABS_GRAPH_LEFTVALIGN:
        case PVLTABS_GRAPH_RIGHTVALIGN:
            cx = 2 * margin + lw + gw + 2;
            cy = Max(lh + 2, gh);
            break;
        case PVLTABS_GRAPH_TOP:
        case PVLTABS_GRAPH_BOTTOM:
            cx = Max(lw + 2, gw);
            cy = lh + gh + 4;
            break;
        case PVLTABS_GRAPH_LEFT:
        case PVLTABS_GRAPH_RIGHT:
            cx = margin + lw + gw + 2;
            cy = Max(lh + 2, gh);
            break;
        }
    }
    *pcx = cx;
    *pcy = cy;
}

/* ---- Sizing and placing ---- */

extern "C" void StyleStandard_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    PvlStyle_SizeRowsFixed(ctl, FALSE, cx, cy);
}

extern "C" void StyleStandard_SizeRows(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    PvlStyle_SizeRows(ctl, FALSE, cx, cy);
}

extern "C" void StyleStandard_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    PvlStyle_SizeScrollRowFixed(ctl, FALSE, cx, cy);
}

extern "C" void StyleStandard_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    PvlStyle_SizeScrollRow(ctl, FALSE, cx, cy);
}

// Where a row starts without a page area: one row offset in from the control's edge.
static int RowStart(const PVLTABS_INSTANCE *ctl) {
    return (ctl->fClientArea ? 0 : ctl->nRowValue1) + ctl->leftMargin;
}

extern "C" void StyleStandard_PlaceRows(PVLTABS_INSTANCE *ctl, int iTab) {
    PvlStyle_RotateRows(ctl, iTab);
    // From the farthest row at the top down to the front row, each farther row shifted right.
    int y = 0;
    for (int r = Min(ctl->nRows, PVLTABS_MAXROWS) - 1; r >= 0; r--) {
        int h = ctl->nRowValue2;
        // Without a page area the front tabs reach down to the baseline.
        if (r == 0 && !ctl->fClientArea) h = Max(0, ctl->rcClient.bottom - FRAME - y);
        PvlStyle_PlaceRow(ctl, PvlStyle_RowFirst(ctl, r), ctl->nTabsInRow[r], FALSE,
                          RowStart(ctl) + ctl->nRowValue1 * r, y, h);
        y += h;
    }
}

extern "C" void StyleStandard_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab) {
    const int h = ctl->fClientArea ? ctl->nRowValue2 : Max(0, ctl->rcClient.bottom - FRAME);
    PvlStyle_PlaceScrollRow(ctl, iTab, FALSE, RowStart(ctl), 0, h);
}

// The two buttons stand side by side after the row's end, bottom-aligned with the front row.
static void StyleStandard_PlaceButtons(PVLTABS_INSTANCE *ctl) {
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    PvlStyle_PlaceButtonPair(ctl, FALSE, ctl->cxRow + RowStart(ctl) + BUTTON_GAP, cur->y + cur->cyNatural - ctl->cyButton);
}

// Without a page area the rows keep one row offset free at each end.
static const PVLSTYLE_LAYOUT kLayout = PVLSTYLE_STANDARD_LAYOUT(StyleStandard, FALSE, 2 * PVLSTYLE_ROW_OFFSET);

extern "C" void StyleStandard_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    PvlStyle_Layout(ctl, iTab, fShowCurrent, &kLayout);
}

extern "C" void StyleStandard_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    SetRect(prc, FRAME, cur->y + cur->cyNatural + FRAME,
            ctl->rcClient.right - (ctl->nRows - 1) * ctl->nRowValue1 - FRAME, ctl->rcClient.bottom - FRAME);
}

extern "C" HRGN StyleStandard_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    // The current tab reaches into its card.
    const int e = fSelected ? FRAME : 0;
    const POINT pts[] = {{x, y + H + e}, {x, y + CHAMFER}, {x + CHAMFER, y}, {x + W - CHAMFER, y},
                         {x + W, y + CHAMFER}, {x + W, y + H + e}};
    return CreatePolygonRgn(pts, 6, ALTERNATE);
}

extern "C" void StyleStandard_LoadScrollBitmap(PVLTABS_INSTANCE *ctl) {
    PvlStyle_LoadScrollBitmap(ctl, PVLTABS_IDB_HSCROLL);
}

extern "C" UINT StyleStandard_MapKey(PVLTABS_INSTANCE *ctl, UINT vk) {
    return vk;
}

extern "C" void StyleStandard_CreateFonts(PVLTABS_INSTANCE *ctl) {
    PvlStyle_CreateFonts(ctl, 0);
}

/* ---- Painting ---- */

extern "C" void StyleStandard_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    const int d = iTab == ctl->iCurrentTab ? 3 : 2;
    const POINT pts[] = {{x + d, y + H}, {x + d, y + CHAMFER}, {x + CHAMFER, y + d}, {x + W - CHAMFER, y + d},
                         {x + W - d, y + CHAMFER}, {x + W - d, y + H}};
    PvlStyle_FillTabPolygon(ctl, hdc, iTab, pts, 6);
}

// Places graphic and label side by side or one above the other, as the graphic's location says.
extern "C" void StyleStandard_PlaceFace(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *t, const RECT *prc, PVLSTYLE_FACE *f) {
    const int left = prc->left, top = prc->top;
    const int w = prc->right - prc->left, h = prc->bottom - prc->top;
    const int margin = f->margin, gw = f->gw, gh = f->gh, lw = f->lw, lh = f->lh;
    const int loc = t->graph.location;
    int lx = left + (w - lw) / 2, ly = top + (h - lh) / 2;
    if (loc == PVLTABS_LEFTVALIGN) lx = left + margin;
    else if (loc == PVLTABS_RIGHTVALIGN) lx = left + w - lw - margin;
    int gx = 0, gy = top + (h - gh) / 2;
    f->fmt = ctl->fMultiline ? 0 : DT_SINGLELINE;
    if (!f->fGraphic) f->fmt |= DT_CENTER;
    switch (f->fGraphic ? loc : 0) {
    case PVLTABS_GRAPH_LEFTVALIGN:
        gx = left + margin;
        lx = gx + gw + margin;
        break;
    case PVLTABS_GRAPH_RIGHTVALIGN:
        gx = left + w - gw - margin;
        lx = gx - margin - lw;
        f->fmt |= DT_RIGHT;
        break;
    case PVLTABS_GRAPH_TOP:
        gx = left + (w - gw) / 2;
        lx = left + (w - lw) / 2;
        gy = top + (h - gh - lh) / 2;
        ly = gy + gh + 2;
        f->fmt |= DT_CENTER;
        break;
    case PVLTABS_GRAPH_BOTTOM:
        gx = left + (w - gw) / 2;
        lx = left + (w - lw) / 2;
        gy = top + h - (h - gh - lh) / 2 - gh;
        ly = gy - lh - 2;
        f->fmt |= DT_CENTER;
        break;
    case PVLTABS_GRAPH_LEFT:
        gx = left + (w - gw - margin - lw) / 2;
        lx = gx + gw + margin;
        break;
    case PVLTABS_GRAPH_RIGHT:
        gx = left + w - (w - gw - margin - lw) / 2 - gw;
        lx = gx - margin - lw;
        f->fmt |= DT_RIGHT;
        break;
    }
    f->gx = gx;
    f->gy = gy;
    SetRect(&f->rcLabel, lx, ly, lx + lw, ly + lh);
}

extern "C" void StyleStandard_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc) {
    PvlStyle_PaintFace(ctl, hdc, iTab, prc, PVLSTYLE_LABEL_ACROSS, StyleStandard_PlaceFace);
}

// The bottom side stays open: the row frame closes it.
static void PaintOutline(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const BOOL fCurrent = iTab == ctl->iCurrentTab;
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    Line(hdc, ctl->hPenBorder, {{x, y + H - 1}, {x, y + CHAMFER}, {x + CHAMFER, y}, {x + W - 6, y},
                                {x + W - 1, y + CHAMFER}, {x + W - 1, y + H}});
    for (int k = 1; k <= (fCurrent ? 2 : 1); k++)
        Line(hdc, ctl->hPenHighlight, {{x + k, y + H - 1}, {x + k, y + CHAMFER}, {x + CHAMFER, y + k}, {x + W - 4 - k, y + k}});
    for (int k = 0; k <= (fCurrent ? 1 : 0); k++)
        Line(hdc, ctl->hPenShadow, {{x + W - 5 - k, y + 2}, {x + W - 2 - k, y + CHAMFER}, {x + W - 2 - k, y + H}});
    const int d = fCurrent ? 3 : 2;
    SetRect(prcFace, x + d, y + d, x + W - d, y + H);
}

static const PVLSTYLE_TABPAINTER kPainter = {
    StyleStandard_CreateTabRgn, StyleStandard_FillTabBackground, PaintOutline, StyleStandard_PaintTabFace,
    FALSE,   // a cut tab is torn at its right end
    FALSE,   // only a cut tab is clipped
};

extern "C" void StyleStandard_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kPainter);
}

extern "C" void StyleStandard_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    const PVLTABS_TAB *first = &ctl->Tabs[iFirst];
    const int r = iRow, off = ctl->nRowValue1, rh = ctl->nRowValue2;
    const int CR = ctl->rcClient.right;

    // The card of this row: its top edge runs along the bottom of the row's tabs; each card
    // behind the front one is moved right by the row offset (and up a row with a page area).
    PVLSTYLE_CARD card;
    card.T = first->y + first->cyNatural;
    if (ctl->fClientArea) {
        card.L = r * off;
        card.R = CR - (ctl->nRows - r - 1) * off - 1;
        card.B = ctl->rcClient.bottom - r * rh - 1;
    } else {
        card.L = (r + 1) * off;
        card.R = CR - (ctl->nRows - r) * off - 1;
        card.B = ctl->rcClient.bottom - 1;
    }
    // The gap in the top edge: under the current tab in front, under the row's tabs behind.
    PvlStyle_CardGap(ctl, iFirst, iLast, iRow, FALSE, card.L, card.R, &card.gL, &card.gR);
    PvlStyle_PaintCardFrame(ctl, hdc, PVLSTYLE_TOP, &card, iRow);
}

extern "C" void StyleStandard_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRow(ctl, hdc, iRow, StyleStandard_PaintTab, StyleStandard_PaintRowFrame);
}

extern "C" void StyleStandard_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    PvlStyle_Paint(ctl, hdc, StyleStandard_PaintRow);
}
