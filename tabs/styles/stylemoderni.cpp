// Modern style, tabs on top: rectangular tabs with 2-pixel corners in rows that are not
// staggered, drawn with four pens; the current tab stands 2 pixels out of its row and in front
// of its neighbours. Also what the other Modern modules share: pens, paint and layout steps,
// the enlargement of the current tab and the card behind a row on any side.
#include "tabs/styles/stylemodern.h"

#include <algorithm>

static const int CORNER = PVLMODERN_CORNER;
static const int INSET = PVLMODERN_INSET;
static const int ENLARGE = PVLMODERN_ENLARGE;

/* ---- Shared by the Modern modules ---- */

extern "C" void StyleModernI_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    PvlStyle_SizeScrollRowPadded(ctl, FALSE, cx, cy, PVLMODERN_TAB_PADDING);
}

extern "C" void StyleModernI_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cx, int cy) {
    PvlStyle_SizeScrollRowFixed(ctl, FALSE, cx, cy);
}

extern "C" PVLSTYLE_LAYOUT StyleModernI_LayoutValues(BOOL fVertical) {
    PVLSTYLE_LAYOUT def = {};
    def.fVertical = fVertical;
    def.cLengthPadding = PVLMODERN_TAB_PADDING;
    def.cDepthPadding = PVLMODERN_ROW_PADDING;
    // The rows and the page stand INSET in from both edges across and along the rows.
    def.cBaseline = 2 * INSET;
    def.cMaxRowOffset = 0;        // rows are never staggered
    def.cEndAllowance = 0;
    def.cRowInset = 2 * INSET;
    def.cButtonGap = PVLMODERN_BUTTON_GAP;
    return def;
}

extern "C" void StyleModernI_Enlarge(PVLTABS_INSTANCE *ctl, int dx, int dy, int dcx, int dcy) {
    PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    if (cur->cx <= 0 || cur->cy <= 0) return;
    cur->x += dx;
    cur->y += dy;
    cur->cxNatural += dcx;
    cur->cx += dcx;
    cur->cyNatural += dcy;
    cur->cy += dcy;
}

// Windows 4 and later have the 3-D dark shadow and light colours.
static BOOL HasNewColors() {
    return LOBYTE(LOWORD(GetVersion())) >= 4;
}

extern "C" COLORREF StyleModernI_BorderColor(const PVLTABS_INSTANCE *ctl) {
    if (ctl->Colors.color1 != PVLTABS_NOCOLOR) return ctl->Colors.color1;
    return HasNewColors() ? GetSysColor(COLOR_3DDKSHADOW) : RGB(0, 0, 0);
}

extern "C" COLORREF StyleModernI_LightColor(const PVLTABS_INSTANCE *ctl) {
    // Outside dialogs tabs have no light edges.
    if (!ctl->fDialog) return PvlStyle_ShadowColor(ctl);
    if (ctl->Colors.color4 != PVLTABS_NOCOLOR) return ctl->Colors.color4;
    return GetSysColor(HasNewColors() ? COLOR_3DLIGHT : COLOR_BTNFACE);
}

extern "C" void StyleModernI_PaintRows(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_PAINTROW paintRow) {
    ctl->hPenBorder = CreatePen(PS_SOLID, 1, StyleModernI_BorderColor(ctl));
    ctl->hPenShadow = CreatePen(PS_SOLID, 1, PvlStyle_ShadowColor(ctl));
    ctl->hPenHighlight = CreatePen(PS_SOLID, 1, PvlStyle_HighlightColor(ctl));
    ctl->hPenLight = CreatePen(PS_SOLID, 1, StyleModernI_LightColor(ctl));
    PvlStyle_PaintRows(ctl, hdc, paintRow);
    PvlStyle_DeletePens(ctl);
}

extern "C" void StyleModernI_FillTabRect(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int left, int top, int right,
                                         int bottom) {
    const POINT pts[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    PvlStyle_FillTabPolygon(ctl, hdc, iTab, pts, 4);
}

/* ---- The card behind a row, on any side ----
   Frame coordinates (u, v) as the Standard frames use them: u along the row, v across it from
   the row towards the page. The card's edge next to the row is v = T, its far edge v = B, its
   ends u = L and u = R (all lines inclusive). Every edge has an outer line and, one pixel
   inside, an inner line; the light comes from the upper left, so edges that face up or left
   are drawn with the highlight (outer) and light (inner) pens, the others with the border
   (outer) and shadow (inner) pens. The dark lines are drawn last and so own the corners where
   a light and a dark edge meet. */

namespace {

enum Edge { NEAR_EDGE, FAR_EDGE, START_END, END_END };

// One straight run of pixels, both ends included: along u at v = at (edges NEAR and FAR), or
// along v at u = at (the ends).
struct Run {
    Edge edge;
    bool fInner;
    int at, a0, a1;
};

class CardLines {
public:
    CardLines(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_SIDE side) : ctl_(ctl), hdc_(hdc), side_(side) {}

    void Add(Edge edge, bool fInner, int at, int a0, int a1) {
        if (n_ < MAXRUNS && a0 <= a1) runs_[n_++] = Run{edge, fInner, at, a0, a1};
    }
    // A one-pixel stroke on the near edge's outer line that carries a side of the tab on into
    // it: the tab's light side at the gap's start, its dark side at the gap's end.
    void Stub(int u, int v, bool fDark) { Add(fDark ? END_END : START_END, true, u, v, v); }

    // Draws the runs pen by pen: highlight, border, light, shadow.
    void Draw() const {
        const HPEN order[] = {ctl_->hPenHighlight, ctl_->hPenBorder, ctl_->hPenLight, ctl_->hPenShadow};
        for (HPEN pen : order) {
            HGDIOBJ old = SelectObject(hdc_, pen);
            for (int i = 0; i < n_; i++) {
                const Run &r = runs_[i];
                if (Pen(r) != pen) continue;
                const bool fAlongU = r.edge == NEAR_EDGE || r.edge == FAR_EDGE;
                const POINT p0 = fAlongU ? PvlStyle_MapPoint(side_, r.a0, r.at) : PvlStyle_MapPoint(side_, r.at, r.a0);
                const POINT p1 = fAlongU ? PvlStyle_MapPoint(side_, r.a1, r.at) : PvlStyle_MapPoint(side_, r.at, r.a1);
                PvlTabs_DrawLine(hdc_, p0.x, p0.y, p1.x, p1.y);
            }
            SelectObject(hdc_, old);
        }
    }

private:
    HPEN Pen(const Run &r) const {
        // The near edge faces up or left for rows above or left of the page.
        const bool fNearLight = side_ == PVLSTYLE_TOP || side_ == PVLSTYLE_LEFT;
        bool fLight = true;
        switch (r.edge) {
        case NEAR_EDGE: fLight = fNearLight; break;
        case FAR_EDGE: fLight = !fNearLight; break;
        case START_END: fLight = true; break;
        case END_END: fLight = false; break;
        }
        if (fLight) return r.fInner ? ctl_->hPenLight : ctl_->hPenHighlight;
        return r.fInner ? ctl_->hPenShadow : ctl_->hPenBorder;
    }

    static const int MAXRUNS = 16;
    PVLTABS_INSTANCE *ctl_;
    HDC hdc_;
    PVLSTYLE_SIDE side_;
    Run runs_[MAXRUNS] = {};
    int n_ = 0;
};

bool IsVertical(PVLSTYLE_SIDE side) { return side == PVLSTYLE_LEFT || side == PVLSTYLE_RIGHT; }

// A position's start along the row and its shown length, in frame coordinates.
int StartU(PVLSTYLE_SIDE side, const PVLTABS_TAB *t) { return PvlStyle_FrameU(side, t->x, t->y); }
int ShownLength(PVLSTYLE_SIDE side, const PVLTABS_TAB *t) { return IsVertical(side) ? t->cy : t->cx; }

// The frame v just beyond a position on its page side.
int PageSideV(PVLSTYLE_SIDE side, const PVLTABS_TAB *t) {
    const int v0 = PvlStyle_FrameV(side, t->x, t->y);
    const int v1 = PvlStyle_FrameV(side, t->x + t->cxNatural - 1, t->y + t->cyNatural - 1);
    return std::max<int>(v0, v1) + 1;
}

void FillFrameRect(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_SIDE side, const PVLTABS_TAB *selected, int u0, int v0,
                   int u1, int v1) {
    const RECT rc = PvlStyle_MapRect(side, u0, v0, u1, v1);
    if (selected) PvlTabs_FillSelectedRect(ctl, selected, hdc, rc.left, rc.top, rc.right, rc.bottom);
    else PvlTabs_FillRect(hdc, &rc, ctl->hbrBackground);
}

}  // namespace

extern "C" void StyleModernI_PaintCard(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_SIDE side, int iFirst, int iLast,
                                       int iRow) {
    const PVLTABS_TAB *first = &ctl->Tabs[iFirst];
    const PVLTABS_TAB *last = &ctl->Tabs[iLast];
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    const bool fFront = iRow == 0;
    const RECT ext = PvlStyle_FrameExtent(ctl, side);
    const int rowDepth = IsVertical(side) ? ctl->nRowValue1 : ctl->nRowValue2;

    const int T = PageSideV(side, first);
    const int B = ext.bottom - 1 - rowDepth * iRow;
    int L = ext.left, R = ext.right - 1;
    if (ctl->fClientArea && !fFront) {
        L += INSET;
        R -= INSET;
    }
    if (R <= L || B <= T) return;

    // The gap where the current tab (front row) or the row's tabs flow into the card.
    const int curU = StartU(side, cur), curLen = ShownLength(side, cur);
    const int gStart = fFront ? curU : StartU(side, first);
    const int gEnd = fFront ? curU + curLen - 1 : StartU(side, last) + ShownLength(side, last) - 1;
    const int gL = std::max<int>(gStart, L), gR = std::min<int>(gEnd, R);
    const bool fGap = !fFront || curLen != 0;
    const PVLTABS_TAB *gapColor = fFront ? cur : nullptr;

    CardLines lines(ctl, hdc, side);
    if (ctl->fClientArea) {
        if (fGap) {
            lines.Add(NEAR_EDGE, false, T, L, gL);
            lines.Add(NEAR_EDGE, false, T, gR, R);
            lines.Add(NEAR_EDGE, true, T + 1, L + 1, gL + 1);
            lines.Add(NEAR_EDGE, true, T + 1, gR - 1, R - 1);
            lines.Stub(gL + 1, T, false);
            lines.Stub(gR - 1, T, true);
        } else {
            lines.Add(NEAR_EDGE, false, T, L, R);
            lines.Add(NEAR_EDGE, true, T + 1, L + 1, R - 1);
        }
        lines.Add(START_END, false, L, T, B);
        lines.Add(START_END, true, L + 1, T + 1, B - 1);
        lines.Add(FAR_EDGE, false, B, L, R);
        lines.Add(FAR_EDGE, true, B - 1, L + 1, R - 1);
        lines.Add(END_END, false, R, T, B);
        lines.Add(END_END, true, R - 1, T + 1, B - 1);
        lines.Draw();
        if (fGap) FillFrameRect(ctl, hdc, side, gapColor, fFront ? curU + 2 : gL + 2, T,
                                fFront ? curU + curLen - 2 : gR - 1, T + 2);
        FillFrameRect(ctl, hdc, side, nullptr, L + 2, T + 2, R - 1, B - 1);
    } else {
        // The page lies outside the control: only the edge next to the row, across the whole
        // control.
        const int CL = ext.left, CR = ext.right - 1;
        if (fGap) {
            lines.Add(NEAR_EDGE, false, T, CL, gL);
            lines.Add(NEAR_EDGE, false, T, gR, CR);
            lines.Add(NEAR_EDGE, true, T + 1, CL, gL + 1);
            lines.Add(NEAR_EDGE, true, T + 1, gR - 1, CR);
            lines.Stub(gL + 1, T, false);
            lines.Stub(gR - 1, T, true);
        } else {
            lines.Add(NEAR_EDGE, false, T, CL, CR);
            lines.Add(NEAR_EDGE, true, T + 1, CL, CR);
        }
        lines.Draw();
        if (fGap) {
            // Tabs on top fill the gap at the card's far line, which lies next to the front
            // row's edge.
            const int v = side == PVLSTYLE_TOP ? B - 1 : T;
            FillFrameRect(ctl, hdc, side, gapColor, gL + 2, v, gR - 1, v + 2);
        }
        if (!fFront) FillFrameRect(ctl, hdc, side, nullptr, L, T + 2, R + 1, B + 1);
    }

    const RECT done = PvlStyle_MapRect(side, L, T, R + 1, B + 1);
    PvlStyle_ExcludeRect(ctl, hdc, done.left, done.top, done.right, done.bottom);
}

/* ---- Style 21 ---- */

extern "C" void StyleModernI_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy) {
    // The drop-text pass leaves the label's width out: for rows that run along the control
    // (whose window style has the horizontal-rows bit) that is what the Standard rule does.
    StyleStandard_MeasureTab(ctl, tab, pcx, pcy);
}

extern "C" HRGN StyleModernI_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    // The current tab reaches into its card.
    const int e = fSelected ? ENLARGE : 0;
    const POINT pts[] = {{x, y + H + e}, {x, y + CORNER}, {x + CORNER, y}, {x + W - CORNER, y},
                         {x + W, y + CORNER}, {x + W, y + H + e}};
    return CreatePolygonRgn(pts, 6, ALTERNATE);
}

// Rows are placed in across terms: y and the row height for rows, x and the column width for
// columns; every row starts at the margin.
static int AcrossExtent(const PVLTABS_INSTANCE *ctl, BOOL fVertical) {
    return fVertical ? ctl->rcClient.right : ctl->rcClient.bottom;
}

static int RowDepth(const PVLTABS_INSTANCE *ctl, BOOL fVertical) {
    return fVertical ? ctl->nRowValue1 : ctl->nRowValue2;
}

extern "C" void StyleModernI_PlaceRowsTowardsPage(PVLTABS_INSTANCE *ctl, int iTab, BOOL fVertical) {
    PvlStyle_RotateRows(ctl, iTab);
    int v = INSET;
    for (int r = std::min<int>(ctl->nRows, PVLTABS_MAXROWS) - 1; r >= 0; r--) {
        int depth = RowDepth(ctl, fVertical);
        // Without a page area the front row reaches to the far inset.
        if (r == 0 && !ctl->fClientArea) depth = std::max<int>(0, AcrossExtent(ctl, fVertical) - INSET - v);
        PvlStyle_PlaceRow(ctl, PvlStyle_RowFirst(ctl, r), ctl->nTabsInRow[r], fVertical, INSET + ctl->leftMargin, v,
                          depth);
        v += depth;
    }
}

extern "C" int StyleModernI_FrontRowAcross(const PVLTABS_INSTANCE *ctl, BOOL fVertical, int nRows) {
    return ctl->fClientArea ? AcrossExtent(ctl, fVertical) - 2 * INSET - nRows * RowDepth(ctl, fVertical) : INSET;
}

extern "C" void StyleModernI_PlaceRowsAwayFromPage(PVLTABS_INSTANCE *ctl, int iTab, BOOL fVertical) {
    PvlStyle_RotateRows(ctl, iTab);
    const int rows = std::min<int>(ctl->nRows, PVLTABS_MAXROWS);
    int v = StyleModernI_FrontRowAcross(ctl, fVertical, ctl->nRows);
    for (int r = 0; r < rows; r++) {
        int depth = RowDepth(ctl, fVertical);
        // Without a page area the back row reaches to the far inset.
        if (r == rows - 1 && !ctl->fClientArea) depth = std::max<int>(0, AcrossExtent(ctl, fVertical) - INSET - v);
        PvlStyle_PlaceRow(ctl, PvlStyle_RowFirst(ctl, r), ctl->nTabsInRow[r], fVertical, INSET + ctl->leftMargin, v,
                          depth);
        v += depth;
    }
}

// From the back row at the top down to the front row.
static void PlaceRows(PVLTABS_INSTANCE *ctl, int iTab) { StyleModernI_PlaceRowsTowardsPage(ctl, iTab, FALSE); }

static void PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab) {
    const int h = ctl->fClientArea ? ctl->nRowValue2 : std::max<int>(0, ctl->rcClient.bottom - 2 * INSET);
    PvlStyle_PlaceScrollRow(ctl, iTab, FALSE, INSET + ctl->leftMargin, INSET, h);
}

static void EnlargeCurrent(PVLTABS_INSTANCE *ctl) {
    StyleModernI_Enlarge(ctl, -ENLARGE, -ENLARGE, 2 * ENLARGE, ENLARGE);
}

extern "C" void StyleModernI_PlaceButtonsInRow(PVLTABS_INSTANCE *ctl, int y) {
    PvlStyle_PlaceButtonPair(ctl, FALSE, ctl->cxRow + ctl->leftMargin + PVLMODERN_BUTTON_GAP, y);
}

// The buttons are bottom-aligned with the front row.
static void PlaceButtons(PVLTABS_INSTANCE *ctl) {
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    StyleModernI_PlaceButtonsInRow(ctl, cur->y + cur->cyNatural - ctl->cyButton);
}

extern "C" PVLSTYLE_LAYOUT StyleModernI_TopLayout(void) {
    PVLSTYLE_LAYOUT def = StyleModernI_LayoutValues(FALSE);
    // Several rows keep the Standard sizes, 2 pixels wider than a scrolling row's.
    def.SizeRowsFixed = StyleStandard_SizeRowsFixed;
    def.SizeRows = StyleStandard_SizeRows;
    def.SizeScrollRowFixed = StyleModernI_SizeScrollRowFixed;
    def.SizeScrollRow = StyleModernI_SizeScrollRow;
    def.PlaceRows = PlaceRows;
    def.PlaceScrollRow = PlaceScrollRow;
    def.PlaceButtons = PlaceButtons;
    def.EnlargeCurrent = EnlargeCurrent;
    return def;
}

extern "C" void StyleModernI_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    static const PVLSTYLE_LAYOUT def = StyleModernI_TopLayout();
    PvlStyle_Layout(ctl, iTab, fShowCurrent, &def);
}

extern "C" void StyleModernI_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    SetRect(prc, INSET, cur->y + cur->cyNatural + INSET, ctl->rcClient.right - INSET, ctl->rcClient.bottom - INSET);
}

extern "C" void StyleModernI_LoadScrollBitmap(PVLTABS_INSTANCE *ctl) {
    PvlStyle_LoadScrollBitmap(ctl, PVLTABS_IDB_HSCROLL);
}

extern "C" UINT StyleModernI_MapKey(PVLTABS_INSTANCE *ctl, UINT vk) {
    return vk;
}

extern "C" void StyleModernI_CreateFonts(PVLTABS_INSTANCE *ctl) {
    PvlStyle_CreateFonts(ctl, 0);
}

static void FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    StyleModernI_FillTabRect(ctl, hdc, iTab, t->x + CORNER, t->y + CORNER, t->x + t->cxNatural - CORNER,
                             t->y + t->cyNatural);
}

static void PaintOutline(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    // The bottom side stays open: the card closes it.
    PvlModern_Line(hdc, ctl->hPenHighlight, {{x, y + H - 1}, {x, y + 2}, {x + 2, y}, {x + W - 2, y}});
    PvlModern_Line(hdc, ctl->hPenBorder, {{x + W - 2, y + 1}, {x + W - 1, y + 2}, {x + W - 1, y + H}});
    PvlModern_Line(hdc, ctl->hPenLight, {{x + 1, y + H - 1}, {x + 1, y + 2}, {x + 2, y + 1}, {x + W - 2, y + 1}});
    PvlModern_Line(hdc, ctl->hPenShadow, {{x + W - 2, y + 2}, {x + W - 2, y + H}});
    SetRect(prcFace, x + 2, y + 2, x + W - 2, y + H);
}

static const PVLSTYLE_TABPAINTER kTabPainter = {
    StyleModernI_CreateTabRgn, FillTabBackground, PaintOutline, StyleStandard_PaintTabFace,
    FALSE,   // a cut tab's torn edge runs down its right end
    FALSE,   // clipped to its shape only when cut
};

static void PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kTabPainter);
}

static void PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    StyleModernI_PaintCard(ctl, hdc, PVLSTYLE_TOP, iFirst, iLast, iRow);
}

static void PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRowCurrentFirst(ctl, hdc, iRow, PaintTab, PaintRowFrame);
}

extern "C" void StyleModernI_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    StyleModernI_PaintRows(ctl, hdc, PaintRow);
}
