// Standard style, tabs on the bottom: the top style upside down. The rows stand below the page,
// the front row next to it, each row behind shifted right and down; the chamfers are at the
// tabs' lower corners. Its layout, shape and painter also serve Standard II on the bottom, its
// key map every style with tabs on the bottom.
#include "tabs/styles/stylecommon.h"

#include <algorithm>

// Width and height of the cut lower corners.
static const int CHAMFER = 5;
static const int CHAMFER_LONG = 6;

/* ---- Sizing and placing ---- */

extern "C" void StyleStandardBottom_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    StyleStandard_SizeRowsFixed(ctl, cx, cy);
}

extern "C" void StyleStandardBottom_SizeRows(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    StyleStandard_SizeRows(ctl, cx, cy);
}

extern "C" void StyleStandardBottom_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    StyleStandard_SizeScrollRowFixed(ctl, cx, cy);
}

extern "C" void StyleStandardBottom_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    StyleStandard_SizeScrollRow(ctl, cx, cy);
}

// Where a row starts without a page area: one row offset in from the control's edge.
static int RowStart(const PVLTABS_INSTANCE *ctl) {
    return (ctl->fClientArea ? 0 : ctl->nRowValue1) + ctl->leftMargin;
}

// Where the front row stands: at the bottom with a page area, else 3 pixels below the top.
static int FrontRowY(const PVLTABS_INSTANCE *ctl, int nRows) {
    return ctl->fClientArea ? ctl->rcClient.bottom - PVLSTYLE_FRAME - nRows * ctl->nRowValue2 : PVLSTYLE_FRAME;
}

// From the front row down, each row shifted right by the row offset; without a page area the
// farthest row reaches the control's bottom edge.
extern "C" void StyleStandardBottom_PlaceRows(PVLTABS_INSTANCE *ctl, int iTab) {
    PvlStyle_RotateRows(ctl, iTab);
    const int rows = std::max<int>(1, std::min<int>(ctl->nRows, PVLTABS_MAXROWS));
    int y = FrontRowY(ctl, rows);
    for (int r = 0; r < rows; r++) {
        int h = ctl->nRowValue2;
        if (r == rows - 1 && !ctl->fClientArea) h = std::max<int>(0, ctl->rcClient.bottom - y);
        PvlStyle_PlaceRow(ctl, PvlStyle_RowFirst(ctl, r), ctl->nTabsInRow[r], FALSE,
                          RowStart(ctl) + ctl->nRowValue1 * r, y, h);
        y += h;
    }
}

extern "C" void StyleStandardBottom_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab) {
    const int h = ctl->fClientArea ? ctl->nRowValue2 : std::max<int>(0, ctl->rcClient.bottom - PVLSTYLE_FRAME);
    PvlStyle_PlaceScrollRow(ctl, iTab, FALSE, RowStart(ctl), FrontRowY(ctl, 1), h);
}

// The two buttons stand side by side after the row's end, top-aligned with the front row.
extern "C" void StyleStandardBottom_PlaceButtons(PVLTABS_INSTANCE *ctl) {
    PvlStyle_PlaceButtonPair(ctl, FALSE, ctl->cxRow + RowStart(ctl) + PVLSTYLE_BUTTON_GAP, PvlStyle_CurrentTab(ctl)->y);
}

// Without a page area the rows keep one row offset free at each end.
extern "C" const PVLSTYLE_LAYOUT PvlStyle_StandardBottomLayout =
    PVLSTYLE_STANDARD_LAYOUT(StyleStandardBottom, FALSE, 2 * PVLSTYLE_ROW_OFFSET);

extern "C" void StyleStandardBottom_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    PvlStyle_Layout(ctl, iTab, fShowCurrent, &PvlStyle_StandardBottomLayout);
}

/* ---- Page area, bitmap, keys ---- */

extern "C" void StyleStandardBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    SetRect(prc, PVLSTYLE_FRAME, PVLSTYLE_FRAME, ctl->rcClient.right - (ctl->nRows - 1) * ctl->nRowValue1 - PVLSTYLE_FRAME,
            PvlStyle_CurrentTab(ctl)->y - PVLSTYLE_FRAME);
}

extern "C" void StyleStandardBottom_LoadScrollBitmap(PVLTABS_INSTANCE *ctl) {
    PvlStyle_LoadScrollBitmap(ctl, PVLTABS_IDB_HSCROLL);
}

// Up and down, page up and page down exchange: the rows grow downwards.
extern "C" UINT StyleStandardBottom_MapKey(PVLTABS_INSTANCE *ctl, UINT vk) {
    switch (vk) {
    case VK_PRIOR: return VK_NEXT;
    case VK_NEXT: return VK_PRIOR;
    case VK_UP: return VK_DOWN;
    case VK_DOWN: return VK_UP;
    }
    return vk;
}

/* ---- Tab shape and painter ---- */

// The current tab reaches up into its card.
extern "C" HRGN StyleStandardBottom_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural, e = fSelected ? PVLSTYLE_FRAME : 0;
    const POINT pts[] = {{x, y - e}, {x, y + H - CHAMFER_LONG}, {x + CHAMFER, y + H}, {x + W - CHAMFER, y + H},
                         {x + W, y + H - CHAMFER_LONG}, {x + W, y - e}};
    return CreatePolygonRgn(pts, 6, ALTERNATE);
}

static int Inset(const PVLTABS_INSTANCE *ctl, int iTab) { return iTab == ctl->iCurrentTab ? 3 : 2; }

extern "C" void StyleStandardBottom_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural, d = Inset(ctl, iTab);
    const POINT pts[] = {{x + d, y}, {x + d, y + H - CHAMFER}, {x + CHAMFER, y + H - d}, {x + W - CHAMFER, y + H - d},
                         {x + W - d, y + H - CHAMFER}, {x + W - d, y}};
    PvlStyle_FillTabPolygon(ctl, hdc, iTab, pts, 6);
}

// The top side, facing the page, stays open: the row frame closes it.
extern "C" void StyleStandardBottom_PaintOutline(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural, d = Inset(ctl, iTab);
    PvlStyle_Line(hdc, ctl->hPenBorder, {{x, y}, {x, y + H - CHAMFER_LONG}, {x + CHAMFER, y + H - 1}, {x + W - CHAMFER_LONG, y + H - 1},
                                {x + W - 1, y + H - CHAMFER_LONG}, {x + W - 1, y - 1}});
    for (int k = 1; k <= d - 1; k++) PvlStyle_Line(hdc, ctl->hPenHighlight, {{x + k, y}, {x + k, y + H - CHAMFER}});
    for (int k = 0; k <= d - 2; k++)
        PvlStyle_Line(hdc, ctl->hPenShadow, {{x + 2 + k, y + H - CHAMFER}, {x + CHAMFER, y + H - 2 - k}, {x + W - CHAMFER_LONG, y + H - 2 - k},
                                    {x + W - 2 - k, y + H - CHAMFER_LONG}, {x + W - 2 - k, y - 1}});
    SetRect(prcFace, x + d, y, x + W - d, y + H - d);
}

static const PVLSTYLE_TABPAINTER kPainter = {
    StyleStandardBottom_CreateTabRgn, StyleStandardBottom_FillTabBackground, StyleStandardBottom_PaintOutline,
    StyleStandard_PaintTabFace, FALSE, FALSE,
};

extern "C" void StyleStandardBottom_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kPainter);
}

/* ---- Row frame ---- */

// The card of a row lies above it; its bottom edge, just above the row's tabs, holds the gap.
// Cards behind the front one are moved right by the row offset and, with a page area, down a row.
extern "C" void StyleStandardBottom_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    const PVLTABS_TAB *first = &ctl->Tabs[iFirst];
    const int r = iRow, off = ctl->nRowValue1, rh = ctl->nRowValue2;
    const RECT &rc = ctl->rcClient;

    PVLSTYLE_CARD card;
    card.T = PvlStyle_FrameV(PVLSTYLE_BOTTOM, 0, first->y - 1);
    if (ctl->fClientArea) {
        card.L = r * off;
        card.R = rc.right - (ctl->nRows - r - 1) * off - 1;
        card.B = PvlStyle_FrameV(PVLSTYLE_BOTTOM, 0, r * rh + rc.top);
    } else {
        card.L = (r + 1) * off;
        card.R = rc.right - (ctl->nRows - r) * off - 1;
        card.B = PvlStyle_FrameV(PVLSTYLE_BOTTOM, 0, rc.top - 1);
    }
    PvlStyle_CardGap(ctl, iFirst, iLast, iRow, FALSE, card.L, card.R, &card.gL, &card.gR);
    PvlStyle_PaintCardFrame(ctl, hdc, PVLSTYLE_BOTTOM, &card, iRow);
}

PVLSTYLE_DEFINE_PAINT(StyleStandardBottom, StyleStandardBottom_PaintTab, StyleStandardBottom_PaintRowFrame)
