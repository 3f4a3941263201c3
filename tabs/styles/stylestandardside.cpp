// Standard style, tabs on the left and on the right: the top style turned on its side. Columns of
// chamfered tabs stand beside the page, each column behind the front one shifted up by the row
// offset; labels stay horizontal. Both modules live here because they differ only in which way
// the columns face; their layouts, shapes, painters and frames also serve the vertical-text,
// Standard II, notebook and Modern styles on the sides.
#include "tabs/styles/stylecommon.h"

#include <algorithm>

// Width and height of the cut corners of a side tab.
static const int CHAMFER = 5;
static const int CHAMFER_LONG = 6;
// Column length given up without a page area, half at each end.
static const int END_ALLOWANCE = 10;

static int Rows(const PVLTABS_INSTANCE *ctl) { return std::max<int>(1, std::min<int>(ctl->nRows, PVLTABS_MAXROWS)); }

/* ---- Sizing: the Standard sizing with the length running down the column ---- */

extern "C" void StyleStandardLeft_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cw, int cyMin) {
    PvlStyle_SizeRowsFixed(ctl, TRUE, cyMin, cw);
}

extern "C" void StyleStandardLeft_SizeRows(PVLTABS_INSTANCE *ctl, int cw, int cyMin) {
    PvlStyle_SizeRows(ctl, TRUE, cyMin, cw);
}

extern "C" void StyleStandardLeft_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cw, int cyMin) {
    PvlStyle_SizeScrollRowFixed(ctl, TRUE, cyMin, cw);
}

extern "C" void StyleStandardLeft_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cw, int cyMin) {
    PvlStyle_SizeScrollRow(ctl, TRUE, cyMin, cw);
}

extern "C" void StyleStandardRight_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cw, int cyMin) {
    StyleStandardLeft_SizeRowsFixed(ctl, cw, cyMin);
}

extern "C" void StyleStandardRight_SizeRows(PVLTABS_INSTANCE *ctl, int cw, int cyMin) {
    StyleStandardLeft_SizeRows(ctl, cw, cyMin);
}

extern "C" void StyleStandardRight_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cw, int cyMin) {
    StyleStandardLeft_SizeScrollRowFixed(ctl, cw, cyMin);
}

extern "C" void StyleStandardRight_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cw, int cyMin) {
    StyleStandardLeft_SizeScrollRow(ctl, cw, cyMin);
}

/* ---- Placing ---- */

// Where a column starts down the control: without a page area half the end allowance lower.
static int ColumnStart(const PVLTABS_INSTANCE *ctl) {
    return (ctl->fClientArea ? 0 : END_ALLOWANCE / 2) + ctl->leftMargin;
}

// Each column behind the front one starts higher by the row offset (nRowValue2, which the
// notebooks on the right make smaller). Left: from the farthest column at x = 0 to the front
// one, which without a page area reaches to the baseline 3 pixels before the control's right
// edge. Right: from the front column, after the baseline, to the farthest, which without a page
// area reaches to the control's right edge. The baseline is the one strip beside the columns, so
// a control as wide as naturalSize gives every column its whole width on either side.
static void PlaceColumns(PVLTABS_INSTANCE *ctl, int iTab, BOOL fRight) {
    PvlStyle_RotateRows(ctl, iTab);
    const int rows = Rows(ctl), cw = ctl->nRowValue1;
    const int reachingRow = fRight ? rows - 1 : 0;
    const int reachTo = fRight ? ctl->rcClient.right : ctl->rcClient.right - PVLSTYLE_FRAME;
    int x = 0;
    if (fRight) x = ctl->fClientArea ? ctl->rcClient.right - PVLSTYLE_FRAME - cw * rows : PVLSTYLE_FRAME;
    for (int k = 0; k < rows; k++) {
        const int r = fRight ? k : rows - 1 - k;
        const int w = !ctl->fClientArea && r == reachingRow ? std::max<int>(0, reachTo - x) : cw;
        PvlStyle_PlaceRow(ctl, PvlStyle_RowFirst(ctl, r), ctl->nTabsInRow[r], TRUE,
                          ColumnStart(ctl) + (rows - 1 - r) * ctl->nRowValue2, x, w);
        x += w;
    }
}

static void PlaceScrollColumn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fRight) {
    const int cw = ctl->nRowValue1;
    int x = 0;
    if (fRight) x = ctl->fClientArea ? ctl->rcClient.right - PVLSTYLE_FRAME - cw : PVLSTYLE_FRAME;
    const int w = ctl->fClientArea ? cw : std::max<int>(0, ctl->rcClient.right - PVLSTYLE_FRAME);
    PvlStyle_PlaceScrollRow(ctl, iTab, TRUE, ColumnStart(ctl), x, w);
}

extern "C" void StyleStandardLeft_PlaceRows(PVLTABS_INSTANCE *ctl, int iTab) { PlaceColumns(ctl, iTab, FALSE); }
extern "C" void StyleStandardRight_PlaceRows(PVLTABS_INSTANCE *ctl, int iTab) { PlaceColumns(ctl, iTab, TRUE); }
extern "C" void StyleStandardLeft_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab) { PlaceScrollColumn(ctl, iTab, FALSE); }
extern "C" void StyleStandardRight_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab) { PlaceScrollColumn(ctl, iTab, TRUE); }

// The two buttons stand one above the other below the column's end, aligned with the page side
// of the front column.
static void PlaceButtons(PVLTABS_INSTANCE *ctl, BOOL fRight) {
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    const int x = fRight ? cur->x : cur->x + cur->cxNatural - ctl->cxButton;
    PvlStyle_PlaceButtonPair(ctl, TRUE, ctl->cxRow + ColumnStart(ctl) + PVLSTYLE_BUTTON_GAP, x);
}

extern "C" void StyleStandardLeft_PlaceButtons(PVLTABS_INSTANCE *ctl) { PlaceButtons(ctl, FALSE); }
extern "C" void StyleStandardRight_PlaceButtons(PVLTABS_INSTANCE *ctl) { PlaceButtons(ctl, TRUE); }

// Columns down the control: minimum tab height tallest + 10, column width widest + 5.
extern "C" const PVLSTYLE_LAYOUT PvlStyle_StandardLeftLayout = PVLSTYLE_STANDARD_LAYOUT(StyleStandardLeft, TRUE, END_ALLOWANCE);
extern "C" const PVLSTYLE_LAYOUT PvlStyle_StandardRightLayout = PVLSTYLE_STANDARD_LAYOUT(StyleStandardRight, TRUE, END_ALLOWANCE);

extern "C" void StyleStandardLeft_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    PvlStyle_Layout(ctl, iTab, fShowCurrent, &PvlStyle_StandardLeftLayout);
}

extern "C" void StyleStandardRight_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    PvlStyle_Layout(ctl, iTab, fShowCurrent, &PvlStyle_StandardRightLayout);
}

/* ---- Page area, bitmap, keys ---- */

extern "C" void StyleStandardLeft_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    const RECT &rc = ctl->rcClient;
    SetRect(prc, ctl->nRowValue1 * ctl->nRows + rc.left + PVLSTYLE_FRAME, (ctl->nRows - 1) * ctl->nRowValue2 + rc.top + PVLSTYLE_FRAME,
            rc.right - PVLSTYLE_FRAME, rc.bottom - PVLSTYLE_FRAME);
}

extern "C" void StyleStandardRight_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    const RECT &rc = ctl->rcClient;
    SetRect(prc, rc.left + PVLSTYLE_FRAME, (ctl->nRows - 1) * ctl->nRowValue2 + rc.top + PVLSTYLE_FRAME, PvlStyle_CurrentTab(ctl)->x - PVLSTYLE_FRAME,
            rc.bottom - PVLSTYLE_FRAME);
}

extern "C" void StyleStandardLeft_LoadScrollBitmap(PVLTABS_INSTANCE *ctl) {
    PvlStyle_LoadScrollBitmap(ctl, PVLTABS_IDB_VSCROLL);
}

extern "C" void StyleStandardRight_LoadScrollBitmap(PVLTABS_INSTANCE *ctl) {
    PvlStyle_LoadScrollBitmap(ctl, PVLTABS_IDB_VSCROLL);
}

// The arrows turned a quarter turn, so that each key moves as it would with the tabs on top.
extern "C" UINT StyleStandardLeft_MapKey(PVLTABS_INSTANCE *ctl, UINT vk) {
    switch (vk) {
    case VK_LEFT: return VK_UP;
    case VK_UP: return VK_LEFT;
    case VK_RIGHT: return VK_DOWN;
    case VK_DOWN: return VK_RIGHT;
    }
    return vk;
}

extern "C" UINT StyleStandardRight_MapKey(PVLTABS_INSTANCE *ctl, UINT vk) {
    switch (vk) {
    case VK_LEFT: return VK_DOWN;
    case VK_UP: return VK_LEFT;
    case VK_RIGHT: return VK_UP;
    case VK_DOWN: return VK_RIGHT;
    }
    return vk;
}

/* ---- Tab shapes and painters ---- */

// The chamfers are on the side away from the page; the current tab reaches into its card.
extern "C" HRGN StyleStandardLeft_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural, e = fSelected ? PVLSTYLE_FRAME : 0;
    const POINT pts[] = {{x + W + e, y}, {x + CHAMFER, y}, {x, y + CHAMFER}, {x, y + H - CHAMFER_LONG},
                         {x + CHAMFER, y + H - 1}, {x + CHAMFER, y + H}, {x + W + e, y + H}};
    return CreatePolygonRgn(pts, 7, ALTERNATE);
}

extern "C" HRGN StyleStandardRight_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural, e = fSelected ? PVLSTYLE_FRAME : 0;
    const POINT pts[] = {{x - e, y}, {x + W - CHAMFER, y}, {x + W, y + CHAMFER}, {x + W, y + H - CHAMFER_LONG},
                         {x + W - CHAMFER, y + H - 1}, {x + W - CHAMFER, y + H}, {x - e, y + H}};
    return CreatePolygonRgn(pts, 7, ALTERNATE);
}

// The current tab's lines are two pixels deep and its face one pixel smaller.
static int Inset(const PVLTABS_INSTANCE *ctl, int iTab) { return iTab == ctl->iCurrentTab ? 3 : 2; }

extern "C" void StyleStandardLeft_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural, d = Inset(ctl, iTab);
    const POINT pts[] = {{x + W, y + H - d}, {x + CHAMFER, y + H - d}, {x + d, y + H - CHAMFER_LONG},
                         {x + d, y + CHAMFER}, {x + CHAMFER, y + d}, {x + W, y + d}};
    PvlStyle_FillTabPolygon(ctl, hdc, iTab, pts, 6);
}

extern "C" void StyleStandardRight_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural, d = Inset(ctl, iTab);
    const POINT pts[] = {{x, y + d}, {x + W - CHAMFER, y + d}, {x + W - d, y + CHAMFER},
                         {x + W - d, y + H - CHAMFER}, {x + W - CHAMFER, y + H - d}, {x, y + H - d}};
    PvlStyle_FillTabPolygon(ctl, hdc, iTab, pts, 6);
}

// The side facing the page stays open: the row frame closes it.
extern "C" void StyleStandardLeft_PaintOutline(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural, d = Inset(ctl, iTab);
    PvlStyle_Line(hdc, ctl->hPenBorder, {{x + W - 1, y + H - 1}, {x + CHAMFER, y + H - 1}, {x, y + H - CHAMFER_LONG},
                                {x, y + CHAMFER}, {x + CHAMFER, y}, {x + W, y}});
    for (int k = 1; k <= d - 1; k++)
        PvlStyle_Line(hdc, ctl->hPenHighlight, {{x + k, y + H - CHAMFER_LONG}, {x + k, y + CHAMFER}, {x + CHAMFER, y + k}, {x + W, y + k}});
    for (int k = 0; k <= d - 2; k++)
        PvlStyle_Line(hdc, ctl->hPenShadow, {{x + W - 1, y + H - 2 - k}, {x + CHAMFER, y + H - 2 - k}, {x + 1, y + H - CHAMFER_LONG - k}});
    SetRect(prcFace, x + d, y + d, x + W, y + H - d);
}

extern "C" void StyleStandardRight_PaintOutline(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural, d = Inset(ctl, iTab);
    PvlStyle_Line(hdc, ctl->hPenBorder, {{x, y}, {x + W - CHAMFER_LONG, y}, {x + W - 1, y + CHAMFER},
                                {x + W - 1, y + H - CHAMFER_LONG}, {x + W - CHAMFER_LONG, y + H - 1}, {x - 1, y + H - 1}});
    for (int k = 1; k <= d - 1; k++) PvlStyle_Line(hdc, ctl->hPenHighlight, {{x, y + k}, {x + W - 4 - k, y + k}});
    for (int k = 0; k <= d - 2; k++)
        PvlStyle_Line(hdc, ctl->hPenShadow, {{x + W - 5 - k, y + 2}, {x + W - 2 - k, y + CHAMFER}, {x + W - 2 - k, y + H - CHAMFER_LONG},
                                    {x + W - CHAMFER_LONG, y + H - 2 - k}, {x - 1, y + H - 2 - k}});
    SetRect(prcFace, x, y + d, x + W - d, y + H - d);
}

static const PVLSTYLE_TABPAINTER kLeftPainter = {
    StyleStandardLeft_CreateTabRgn, StyleStandardLeft_FillTabBackground, StyleStandardLeft_PaintOutline,
    StyleStandard_PaintTabFace, TRUE, FALSE,
};

static const PVLSTYLE_TABPAINTER kRightPainter = {
    StyleStandardRight_CreateTabRgn, StyleStandardRight_FillTabBackground, StyleStandardRight_PaintOutline,
    StyleStandard_PaintTabFace, TRUE, FALSE,
};

extern "C" void StyleStandardLeft_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kLeftPainter);
}

extern "C" void StyleStandardRight_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kRightPainter);
}

/* ---- Column frames ---- */

// The card of a column: the top card turned so that its gap edge faces the column. Cards
// behind the front one are moved up by the row offset, and with a page area also away from
// the page by a column width.
static void PaintColumnFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow, PVLSTYLE_SIDE side) {
    const PVLTABS_TAB *first = &ctl->Tabs[iFirst];
    const RECT &rc = ctl->rcClient;
    const int r = iRow, off = ctl->nRowValue2, cw = ctl->nRowValue1, rows = ctl->nRows;

    PVLSTYLE_CARD card;
    card.L = (rows - 1 - r) * off;
    card.R = rc.bottom - off * r - 1;
    if (!ctl->fClientArea) {
        card.L += off / 2;
        card.R -= off / 2;
    }
    if (side == PVLSTYLE_LEFT) {
        card.T = first->x + first->cxNatural;
        card.B = ctl->fClientArea ? rc.right - cw * r - 1 : rc.right - 1;
    } else {
        card.T = PvlStyle_FrameV(side, first->x - 1, 0);
        card.B = PvlStyle_FrameV(side, ctl->fClientArea ? cw * r + rc.left : rc.left, 0);
    }
    PvlStyle_CardGap(ctl, iFirst, iLast, iRow, TRUE, card.L, card.R, &card.gL, &card.gR);
    PvlStyle_PaintCardFrame(ctl, hdc, side, &card, iRow);
}

extern "C" void StyleStandardLeft_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    PaintColumnFrame(ctl, hdc, iFirst, iLast, iRow, PVLSTYLE_LEFT);
}

extern "C" void StyleStandardRight_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    PaintColumnFrame(ctl, hdc, iFirst, iLast, iRow, PVLSTYLE_RIGHT);
}

PVLSTYLE_DEFINE_PAINT(StyleStandardLeft, StyleStandardLeft_PaintTab, StyleStandardLeft_PaintRowFrame)
PVLSTYLE_DEFINE_PAINT(StyleStandardRight, StyleStandardRight_PaintTab, StyleStandardRight_PaintRowFrame)
