// Modern styles with tabs on the left and right (modules StyleModernILeftV and
// StyleModernIRightV): the Modern look on columns of tabs whose labels run upwards on the left
// and downwards on the right. Measuring, fonts, faces, keys and arrows are the Standard
// vertical-text styles'; column sizing is the Standard side styles'.
#include "tabs/styles/stylemodern.h"

#include <algorithm>

static const int CORNER = PVLMODERN_CORNER;
static const int INSET = PVLMODERN_INSET;
static const int ENLARGE = PVLMODERN_ENLARGE;

/* ---- Shapes ---- */

extern "C" HRGN StyleModernILeftV_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    // The outer side is on the left; the current tab reaches into its card on the right.
    const int e = fSelected ? ENLARGE : 0;
    const POINT pts[] = {{x + W + e, y}, {x + CORNER, y}, {x, y + CORNER}, {x, y + H - 3},
                         {x + CORNER, y + H - 1}, {x + CORNER, y + H}, {x + W + e, y + H}};
    return CreatePolygonRgn(pts, 7, ALTERNATE);
}

extern "C" HRGN StyleModernIRightV_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    const int e = fSelected ? ENLARGE : 0;
    const POINT pts[] = {{x - e, y}, {x + W - CORNER, y}, {x + W, y + CORNER}, {x + W, y + H - 3},
                         {x + W - CORNER, y + H - 1}, {x + W - CORNER, y + H}, {x - e, y + H}};
    return CreatePolygonRgn(pts, 7, ALTERNATE);
}

/* ---- Layout ---- */

// Scrolling columns: (column width, minimum tab height), as the side layouts pass them.
static void SizeScrollColumn(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    PvlStyle_SizeScrollRowPadded(ctl, TRUE, cy, cx, PVLMODERN_TAB_PADDING);
}

// Where the front column stands on the right: the columns fill the control up to its inset.
static int RightColumnsX(const PVLTABS_INSTANCE *ctl) { return StyleModernI_FrontRowAcross(ctl, TRUE, ctl->nRows); }

// From the back column at the control's left edge towards the page.
static void PlaceColumnsLeft(PVLTABS_INSTANCE *ctl, int iTab) { StyleModernI_PlaceRowsTowardsPage(ctl, iTab, TRUE); }

// From the front column next to the page away from it.
static void PlaceColumnsRight(PVLTABS_INSTANCE *ctl, int iTab) { StyleModernI_PlaceRowsAwayFromPage(ctl, iTab, TRUE); }

static int ScrollColumnWidth(const PVLTABS_INSTANCE *ctl) {
    return ctl->fClientArea ? ctl->nRowValue1 : std::max<int>(0, ctl->rcClient.right - 2 * INSET);
}

static void PlaceScrollColumnLeft(PVLTABS_INSTANCE *ctl, int iTab) {
    PvlStyle_PlaceScrollRow(ctl, iTab, TRUE, ctl->leftMargin + INSET, INSET, ScrollColumnWidth(ctl));
}

static void PlaceScrollColumnRight(PVLTABS_INSTANCE *ctl, int iTab) {
    PvlStyle_PlaceScrollRow(ctl, iTab, TRUE, ctl->leftMargin + INSET, RightColumnsX(ctl), ScrollColumnWidth(ctl));
}

// The current tab grows away from the page and along its column; its page side stays.
static void EnlargeLeft(PVLTABS_INSTANCE *ctl) {
    StyleModernI_Enlarge(ctl, -ENLARGE, -ENLARGE, ENLARGE, 2 * ENLARGE);
}

static void EnlargeRight(PVLTABS_INSTANCE *ctl) {
    StyleModernI_Enlarge(ctl, 0, -ENLARGE, ENLARGE, 2 * ENLARGE);
}

// The two buttons stand one above the other below the column's end, aligned with the page
// side of the current tab.
static void PlaceButtons(PVLTABS_INSTANCE *ctl, BOOL fRight) {
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    const int x = fRight ? cur->x : cur->x + cur->cxNatural - ctl->cxButton;
    PvlStyle_PlaceButtonPair(ctl, TRUE, ctl->cxRow + ctl->leftMargin + PVLMODERN_BUTTON_GAP, x);
}

static void PlaceButtonsLeft(PVLTABS_INSTANCE *ctl) { PlaceButtons(ctl, FALSE); }
static void PlaceButtonsRight(PVLTABS_INSTANCE *ctl) { PlaceButtons(ctl, TRUE); }

static PVLSTYLE_LAYOUT SideLayout(BOOL fRight) {
    PVLSTYLE_LAYOUT def = StyleModernI_LayoutValues(TRUE);
    def.SizeRowsFixed = fRight ? StyleStandardRight_SizeRowsFixed : StyleStandardLeft_SizeRowsFixed;
    def.SizeRows = fRight ? StyleStandardRight_SizeRows : StyleStandardLeft_SizeRows;
    def.SizeScrollRowFixed = StyleStandardRight_SizeScrollRowFixed;
    def.SizeScrollRow = SizeScrollColumn;
    def.PlaceRows = fRight ? PlaceColumnsRight : PlaceColumnsLeft;
    def.PlaceScrollRow = fRight ? PlaceScrollColumnRight : PlaceScrollColumnLeft;
    def.PlaceButtons = fRight ? PlaceButtonsRight : PlaceButtonsLeft;
    def.EnlargeCurrent = fRight ? EnlargeRight : EnlargeLeft;
    return def;
}

extern "C" void StyleModernILeftV_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    static const PVLSTYLE_LAYOUT def = SideLayout(FALSE);
    PvlStyle_Layout(ctl, iTab, fShowCurrent, &def);
}

extern "C" void StyleModernIRightV_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    static const PVLSTYLE_LAYOUT def = SideLayout(TRUE);
    PvlStyle_Layout(ctl, iTab, fShowCurrent, &def);
}

/* ---- Page areas ---- */

extern "C" void StyleModernILeftV_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    const RECT &rc = ctl->rcClient;
    SetRect(prc, rc.left + ctl->nRows * ctl->nRowValue1 + 2 * INSET, rc.top + INSET, rc.right - INSET,
            rc.bottom - INSET);
}

extern "C" void StyleModernIRightV_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    const RECT &rc = ctl->rcClient;
    SetRect(prc, rc.left + INSET, rc.top + INSET, PvlStyle_CurrentTab(ctl)->x - INSET, rc.bottom - INSET);
}

/* ---- Painting ---- */

static void FillLeft(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    StyleModernI_FillTabRect(ctl, hdc, iTab, t->x + CORNER, t->y + CORNER, t->x + t->cxNatural,
                             t->y + t->cyNatural - CORNER);
}

static void FillRight(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    StyleModernI_FillTabRect(ctl, hdc, iTab, t->x, t->y + CORNER, t->x + t->cxNatural - CORNER,
                             t->y + t->cyNatural - CORNER);
}

// The side towards the page stays open: the card closes it.
static void OutlineLeft(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    PvlModern_Line(hdc, ctl->hPenHighlight, {{x, y + H - 3}, {x, y + 2}, {x + 2, y}, {x + W, y}});
    PvlModern_Line(hdc, ctl->hPenBorder, {{x + W - 1, y + H - 1}, {x + 2, y + H - 1}, {x, y + H - 3}});
    PvlModern_Line(hdc, ctl->hPenLight, {{x + 1, y + H - 3}, {x + 1, y + 2}, {x + 2, y + 1}, {x + W, y + 1}});
    PvlModern_Line(hdc, ctl->hPenShadow, {{x + W - 1, y + H - 2}, {x + 2, y + H - 2}, {x + 1, y + H - 3}});
    SetRect(prcFace, x + 2, y + 2, x + W, y + H - 2);
}

static void OutlineRight(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    PvlModern_Line(hdc, ctl->hPenHighlight, {{x, y}, {x + W - 2, y}});
    PvlModern_Line(hdc, ctl->hPenBorder, {{x + W - 2, y + 1}, {x + W - 1, y + 2}, {x + W - 1, y + H - 3}, {x + W - 3, y + H - 1},
                                {x - 1, y + H - 1}});
    PvlModern_Line(hdc, ctl->hPenLight, {{x, y + 1}, {x + W - 2, y + 1}});
    PvlModern_Line(hdc, ctl->hPenShadow, {{x + W - 2, y + 2}, {x + W - 2, y + H - 3}, {x + W - 3, y + H - 2}, {x - 1, y + H - 2}});
    SetRect(prcFace, x, y + 2, x + W - 2, y + H - 2);
}

// Every tab is drawn within its shown part of its shape: the rotated labels would otherwise
// reach past a neighbour's corner.
static const PVLSTYLE_TABPAINTER kLeftPainter = {
    StyleModernILeftV_CreateTabRgn, FillLeft, OutlineLeft, StyleStandardLeftV_PaintTabFace, TRUE, TRUE,
};
static const PVLSTYLE_TABPAINTER kRightPainter = {
    StyleModernIRightV_CreateTabRgn, FillRight, OutlineRight, StyleStandardRightV_PaintTabFace, TRUE, TRUE,
};

static void PaintTabLeft(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kLeftPainter);
}

static void PaintTabRight(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kRightPainter);
}

static void CardLeft(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    StyleModernI_PaintCard(ctl, hdc, PVLSTYLE_LEFT, iFirst, iLast, iRow);
}

static void CardRight(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    StyleModernI_PaintCard(ctl, hdc, PVLSTYLE_RIGHT, iFirst, iLast, iRow);
}

static void PaintRowLeft(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRowCurrentFirst(ctl, hdc, iRow, PaintTabLeft, CardLeft);
}

static void PaintRowRight(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRowCurrentFirst(ctl, hdc, iRow, PaintTabRight, CardRight);
}

extern "C" void StyleModernILeftV_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    StyleModernI_PaintRows(ctl, hdc, PaintRowLeft);
}

extern "C" void StyleModernIRightV_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    StyleModernI_PaintRows(ctl, hdc, PaintRowRight);
}
