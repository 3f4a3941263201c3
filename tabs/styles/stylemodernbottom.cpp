// Modern style with tabs on the bottom (module StyleModernIBottom): the Modern look on rows below
// the page, with rounded lower corners. Measuring, arrows and the scrolling row's sizes are the
// Modern top style's, row sizing, keys and fonts the Standard styles'.
#include "tabs/styles/stylemodern.h"

#include <algorithm>

static const int CORNER = PVLMODERN_CORNER;
static const int INSET = PVLMODERN_INSET;
static const int ENLARGE = PVLMODERN_ENLARGE;

extern "C" HRGN StyleModernIBottom_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    // The outer corners are rounded by one and two pixels; the current tab reaches up into
    // its card.
    const int e = fSelected ? ENLARGE : 0;
    HRGN rgn = CreateRectRgn(x, y - e, x + W, y + H - CORNER);
    HRGN step = CreateRectRgn(x + 1, y + H - CORNER, x + W - 1, y + H - 1);
    if (rgn && step) CombineRgn(rgn, rgn, step, RGN_OR);
    if (step) SetRectRgn(step, x + CORNER, y + H - 1, x + W - CORNER, y + H);
    if (rgn && step) CombineRgn(rgn, rgn, step, RGN_OR);
    if (step) DeleteObject(step);
    return rgn;
}

/* ---- Layout ---- */

// From the front row next to the page downwards.
static void PlaceRows(PVLTABS_INSTANCE *ctl, int iTab) { StyleModernI_PlaceRowsAwayFromPage(ctl, iTab, FALSE); }

static void PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab) {
    const int h = ctl->fClientArea ? ctl->nRowValue2 : std::max<int>(0, ctl->rcClient.bottom - 2 * INSET);
    PvlStyle_PlaceScrollRow(ctl, iTab, FALSE, ctl->leftMargin + INSET, StyleModernI_FrontRowAcross(ctl, FALSE, 1), h);
}

// The current tab grows down and along its row; its upper edge stays on the page.
static void EnlargeCurrent(PVLTABS_INSTANCE *ctl) {
    StyleModernI_Enlarge(ctl, -ENLARGE, 0, 2 * ENLARGE, ENLARGE);
}

// The buttons are top-aligned with the current tab.
static void PlaceButtons(PVLTABS_INSTANCE *ctl) {
    StyleModernI_PlaceButtonsInRow(ctl, PvlStyle_CurrentTab(ctl)->y);
}

// The layout of tabs on top with the rows placed below the page.
static PVLSTYLE_LAYOUT Layout() {
    PVLSTYLE_LAYOUT def = StyleModernI_TopLayout();
    def.SizeRowsFixed = StyleStandardBottom_SizeRowsFixed;
    def.SizeRows = StyleStandardBottom_SizeRows;
    def.PlaceRows = PlaceRows;
    def.PlaceScrollRow = PlaceScrollRow;
    def.PlaceButtons = PlaceButtons;
    def.EnlargeCurrent = EnlargeCurrent;
    return def;
}

extern "C" void StyleModernIBottom_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    static const PVLSTYLE_LAYOUT def = Layout();
    PvlStyle_Layout(ctl, iTab, fShowCurrent, &def);
}

extern "C" void StyleModernIBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    SetRect(prc, INSET, INSET, ctl->rcClient.right - INSET, PvlStyle_CurrentTab(ctl)->y - INSET);
}

/* ---- Painting ---- */

static void FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    StyleModernI_FillTabRect(ctl, hdc, iTab, t->x + CORNER, t->y, t->x + t->cxNatural - CORNER,
                             t->y + t->cyNatural - CORNER);
}

// The upper side, towards the page, stays open: the card closes it.
static void PaintOutline(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    PvlModern_Line(hdc, ctl->hPenHighlight, {{x, y}, {x, y + H - 3}, {x + 2, y + H - 1}});
    PvlModern_Line(hdc, ctl->hPenBorder, {{x + 2, y + H - 1}, {x + W - 3, y + H - 1}, {x + W - 1, y + H - 3}, {x + W - 1, y - 1}});
    PvlModern_Line(hdc, ctl->hPenLight, {{x + 1, y}, {x + 1, y + H - 2}});
    PvlModern_Line(hdc, ctl->hPenShadow, {{x + 2, y + H - 2}, {x + W - 3, y + H - 2}, {x + W - 2, y + H - 3}, {x + W - 2, y - 1}});
    SetRect(prcFace, x + 2, y, x + W - 2, y + H - 2);
}

static const PVLSTYLE_TABPAINTER kTabPainter = {
    StyleModernIBottom_CreateTabRgn, FillTabBackground, PaintOutline, StyleStandard_PaintTabFace,
    FALSE,   // a cut tab's torn edge runs down its right end
    FALSE,   // clipped to its shape only when cut
};

static void PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kTabPainter);
}

static void PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    StyleModernI_PaintCard(ctl, hdc, PVLSTYLE_BOTTOM, iFirst, iLast, iRow);
}

static void PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRowCurrentFirst(ctl, hdc, iRow, PaintTab, PaintRowFrame);
}

extern "C" void StyleModernIBottom_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    StyleModernI_PaintRows(ctl, hdc, PaintRow);
}
