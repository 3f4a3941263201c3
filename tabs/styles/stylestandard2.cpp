// Standard II styles: the Standard tabs and layouts on every side, with a lighter row frame.
// Each row stands on a 3-D baseline along its page side that runs across the whole control and
// opens under the current tab (front row) or the row's tabs (rows behind); beyond a back row's
// baseline the control is cleared. The page, if any, lies outside the control.
#include "tabs/styles/stylecommon.h"

#include <algorithm>

/* ---- Page areas: none on top, on the left and on the bottom ---- */

extern "C" void StyleStandardII_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) { SetRectEmpty(prc); }
extern "C" void StyleStandardIILeft_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) { SetRectEmpty(prc); }
extern "C" void StyleStandardIIBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) { SetRectEmpty(prc); }

/* ---- Baselines ---- */

// The gap of a row's baseline: beside the current tab in front, beside the row's tabs behind,
// within lo to hi along the row.
static void SetGap(PVLTABS_INSTANCE *ctl, PVLSTYLE_BASELINE *line, BOOL fVertical, int iFirst, int iLast,
                   int iRow, int lo, int hi) {
    const PVLTABS_TAB *start = iRow == 0 ? PvlStyle_CurrentTab(ctl) : &ctl->Tabs[iFirst];
    const PVLTABS_TAB *end = iRow == 0 ? PvlStyle_CurrentTab(ctl) : &ctl->Tabs[iLast];
    const int startPos = fVertical ? start->y : start->x;
    const int endPos = fVertical ? end->y + end->cy : end->x + end->cx;
    line->gL = std::max<int>(startPos, lo);
    line->gR = std::min<int>(endPos - 1, hi);
}

// The strip that joins the current tab to the page, 3 pixels shorter at the tab's ends.
static void SetStrip(PVLSTYLE_BASELINE *line) {
    line->rcStrip = RECT{line->gL + 3, line->T, line->gR - 2, line->T + 3};
}

// Tabs on top: the baseline runs along the bottom of the row's tabs across the whole width.
extern "C" void StyleStandardII_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    const PVLTABS_TAB *first = &ctl->Tabs[iFirst];
    const int CL = ctl->rcClient.left, CR = ctl->rcClient.right;
    const int T = first->y + first->cyNatural, R = CR - 1, B = ctl->rcClient.bottom - 1;
    if (R <= 0 || B <= T) return;
    PVLSTYLE_BASELINE line = {};
    line.T = T;
    line.CL = CL;
    line.CR = CR;
    SetGap(ctl, &line, FALSE, iFirst, iLast, iRow, 0, R);
    SetStrip(&line);
    line.rcClear = RECT{0, T + 2, R + 1, B + 1};
    line.rcDone = RECT{0, T, R + 1, B + 1};
    PvlStyle_PaintBaseline(ctl, hdc, PVLSTYLE_TOP, &line, iRow == 0);
}

// Tabs on the side: the baseline runs down the column's page side across the whole height; the
// gap lies within the column's extent.
static void PaintColumnBaseline(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow, PVLSTYLE_SIDE side) {
    const PVLTABS_TAB *first = &ctl->Tabs[iFirst];
    const RECT ext = PvlStyle_FrameExtent(ctl, side);
    const int off = ctl->nRowValue2, r = iRow;
    const int colTop = (ctl->nRows - 1 - r) * off + off / 2;
    const int colBottom = ctl->rcClient.bottom - off * r - off / 2 - 1;
    const int X = side == PVLSTYLE_LEFT ? first->x + first->cxNatural : first->x - 1;
    const int T = PvlStyle_FrameV(side, X, 0);
    // The control's last column (or first, on the right) as seen from the baseline.
    const int farSide = ext.bottom - 1;
    if (farSide <= T || colBottom <= colTop) return;
    PVLSTYLE_BASELINE line = {};
    line.T = T;
    line.CL = ext.left;
    line.CR = ext.right;
    SetGap(ctl, &line, TRUE, iFirst, iLast, iRow, colTop, colBottom);
    SetStrip(&line);
    line.rcClear = RECT{ext.left, T + 2, ext.right, farSide - 1};
    line.rcDone = RECT{ext.left, T, ext.right, farSide + 1};
    PvlStyle_PaintBaseline(ctl, hdc, side, &line, iRow == 0);
}

extern "C" void StyleStandardIILeft_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    PaintColumnBaseline(ctl, hdc, iFirst, iLast, iRow, PVLSTYLE_LEFT);
}

extern "C" void StyleStandardIIRight_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    PaintColumnBaseline(ctl, hdc, iFirst, iLast, iRow, PVLSTYLE_RIGHT);
}

// Tabs on the bottom: the top version upside down, along the row's top edge; the gap stays
// within the span the row's card would have.
extern "C" void StyleStandardIIBottom_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    const PVLTABS_TAB *first = &ctl->Tabs[iFirst];
    const RECT ext = PvlStyle_FrameExtent(ctl, PVLSTYLE_BOTTOM);
    const int r = iRow, off = ctl->nRowValue1;
    const int lo = (r + 1) * off, hi = ctl->rcClient.right - (ctl->nRows - r) * off - 1;
    const int baseline = first->y - 1;
    if (hi <= lo || baseline < ctl->rcClient.top) return;
    PVLSTYLE_BASELINE line = {};
    line.T = PvlStyle_FrameV(PVLSTYLE_BOTTOM, 0, baseline);
    line.CL = ext.left;
    line.CR = ext.right;
    SetGap(ctl, &line, FALSE, iFirst, iLast, iRow, lo, hi);
    SetStrip(&line);
    // Cleared up to one pixel short of the control's top edge.
    line.rcClear = RECT{ext.left, line.T + 2, ext.right, ext.bottom - 1};
    line.rcDone = RECT{ext.left, line.T, ext.right, ext.bottom};
    PvlStyle_PaintBaseline(ctl, hdc, PVLSTYLE_BOTTOM, &line, iRow == 0);
}

/* ---- Painting ---- */

PVLSTYLE_DEFINE_PAINT(StyleStandardII, StyleStandard_PaintTab, StyleStandardII_PaintRowFrame)
PVLSTYLE_DEFINE_PAINT(StyleStandardIILeft, StyleStandardLeft_PaintTab, StyleStandardIILeft_PaintRowFrame)
PVLSTYLE_DEFINE_PAINT(StyleStandardIILeftV, StyleStandardLeftV_PaintTab, StyleStandardIILeft_PaintRowFrame)
PVLSTYLE_DEFINE_PAINT(StyleStandardIIRight, StyleStandardRight_PaintTab, StyleStandardIIRight_PaintRowFrame)
PVLSTYLE_DEFINE_PAINT(StyleStandardIIRightV, StyleStandardRightV_PaintTab, StyleStandardIIRight_PaintRowFrame)
PVLSTYLE_DEFINE_PAINT(StyleStandardIIBottom, StyleStandardBottom_PaintTab, StyleStandardIIBottom_PaintRowFrame)
