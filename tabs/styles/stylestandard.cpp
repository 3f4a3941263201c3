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

static void Fill(HDC hdc, HBRUSH hbr, int left, int top, int right, int bottom) {
    RECT rc = {left, top, right, bottom};
    PvlTabs_FillRect(hdc, &rc, hbr);
}

static PVLTABS_TAB *CurrentTab(PVLTABS_INSTANCE *ctl) {
    const int i = ctl->iCurrentTab;
    return &ctl->Tabs[i >= 0 && i < PVLTABS_MAXPOSITIONS ? i : 0];
}

/* ---- Measuring ---- */

extern "C" void StyleStandard_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy) {
    HDC hdc = GetDC(ctl->hwnd);
    // Every tab is measured for the bold label it has while current.
    HFONT font = ctl->fBoldFont ? ctl->hFontBold : ctl->hFontNormal;
    HGDIOBJ oldFont = font ? SelectObject(hdc, font) : nullptr;
    int gw = 0, gh = 0, lw = 0, lh = 0;
    PvlTabs_GetGraphicSize(ctl, tab, &gw, &gh);
    PvlTabs_GetLabelSize(ctl, hdc, tab, &lw, &lh);
    if (oldFont) SelectObject(hdc, oldFont);
    ReleaseDC(ctl->hwnd, hdc);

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
static void PlaceButtons(PVLTABS_INSTANCE *ctl) {
    const PVLTABS_TAB *cur = CurrentTab(ctl);
    const int x = ctl->cxRow + RowStart(ctl) + BUTTON_GAP;
    const int y = cur->y + cur->cyNatural - ctl->cyButton;
    ctl->ptLeftButton.x = x;
    ctl->ptLeftButton.y = y;
    ctl->ptRightButton.x = x + ctl->cxButton;
    ctl->ptRightButton.y = y;
}

static const PVLSTYLE_LAYOUT kLayout = {
    FALSE,                        // rows run horizontally
    PVLSTYLE_TAB_PADDING,         // minimum tab length: longest label + 10
    PVLSTYLE_ROW_PADDING,         // row height: tallest tab + 5
    FRAME,
    PVLSTYLE_ROW_OFFSET,
    2 * PVLSTYLE_ROW_OFFSET,      // without a page area the rows keep one offset free at each end
    BUTTON_GAP,
    StyleStandard_SizeRowsFixed, StyleStandard_SizeRows,
    StyleStandard_SizeScrollRowFixed, StyleStandard_SizeScrollRow,
    StyleStandard_PlaceRows, StyleStandard_PlaceScrollRow,
    PlaceButtons,
};

extern "C" void StyleStandard_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent) {
    PvlStyle_Layout(ctl, iTab, fShowCurrent, &kLayout);
}

extern "C" void StyleStandard_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    const PVLTABS_TAB *cur = CurrentTab(ctl);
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
    const BOOL fCurrent = iTab == ctl->iCurrentTab;
    const COLORREF color = fCurrent ? t->colorBgSel : t->colorBg;
    HBRUSH hbr = ctl->hbrBackground, own = nullptr;
    if (!ctl->fTextOnly && color != PVLTABS_NOCOLOR) hbr = own = CreateSolidBrush(color);
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;
    const int d = fCurrent ? 3 : 2;
    const POINT pts[] = {{x + d, y + H}, {x + d, y + CHAMFER}, {x + CHAMFER, y + d}, {x + W - CHAMFER, y + d},
                         {x + W - d, y + CHAMFER}, {x + W - d, y + H}};
    PvlStyle_FillPolygon(hdc, hbr, pts, 6);
    if (own) DeleteObject(own);
}

// Draws a tab's graphic: an icon as it is, a bitmap on the given background (embossed when the
// tab is disabled), through a copy so that the application's bitmap stays untouched.
static void DrawGraphic(const PVLTABS_TAB *t, HDC hdc, int gx, int gy, int gw, int gh, COLORREF crBack) {
    if (t->graph.type == PVLTABS_GRAPH_ICON) {
        DrawIcon(hdc, gx, gy, t->graph.item.hIcon);
        return;
    }
    if (t->graph.type != PVLTABS_GRAPH_BITMAP) return;
    HBITMAP copy = PvlCopyBitmap(t->graph.item.hBitmap);
    if (!copy) return;
    HDC mem = CreateCompatibleDC(hdc);
    if (mem) {
        HGDIOBJ old = SelectObject(mem, copy);
        const COLORREF crKey = GetPixel(mem, 0, 0);
        SelectObject(mem, old);
        PvlReplaceBitmapColor(copy, crKey, crBack);
        if (!t->fEnabled) PvlDisableBitmap(copy);
        old = SelectObject(mem, copy);
        BitBlt(hdc, gx, gy, gw, gh, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
    }
    DeleteObject(copy);
}

extern "C" void StyleStandard_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const BOOL fCurrent = iTab == ctl->iCurrentTab;
    const int left = prc->left, top = prc->top;
    const int w = prc->right - prc->left, h = prc->bottom - prc->top;

    const int saved = SaveDC(hdc);
    IntersectClipRect(hdc, prc->left, prc->top, prc->right, prc->bottom);
    HFONT font = ctl->fBoldFont && fCurrent ? ctl->hFontBold : ctl->hFontNormal;
    if (font) SelectObject(hdc, font);

    int gw = 0, gh = 0, lw = 0, lh = 0;
    PvlTabs_GetGraphicSize(ctl, t, &gw, &gh);
    PvlTabs_GetLabelSize(ctl, hdc, t, &lw, &lh);
    if (ctl->fDropPass) lw = 0;
    const int margin = ctl->fDropPass ? 0 : ctl->tm.tmAveCharWidth / 2;
    UINT fmt = ctl->fMultiline ? 0 : DT_SINGLELINE;

    const int loc = t->graph.location;
    int lx = left + (w - lw) / 2, ly = top + (h - lh) / 2;
    if (loc == PVLTABS_LEFTVALIGN) lx = left + margin;
    else if (loc == PVLTABS_RIGHTVALIGN) lx = left + w - lw - margin;
    const BOOL fGraphic = gw > 0 && loc >= PVLTABS_GRAPH_LEFTVALIGN && loc <= PVLTABS_GRAPH_RIGHT;
    int gx = 0, gy = top + (h - gh) / 2;
    if (!fGraphic) fmt |= DT_CENTER;
    switch (fGraphic ? loc : 0) {
    case PVLTABS_GRAPH_LEFTVALIGN:
        gx = left + margin;
        lx = gx + gw + margin;
        break;
    case PVLTABS_GRAPH_RIGHTVALIGN:
        gx = left + w - gw - margin;
        lx = gx - margin - lw;
        fmt |= DT_RIGHT;
        break;
    case PVLTABS_GRAPH_TOP:
        gx = left + (w - gw) / 2;
        lx = left + (w - lw) / 2;
        gy = top + (h - gh - lh) / 2;
        ly = gy + gh + 2;
        fmt |= DT_CENTER;
        break;
    case PVLTABS_GRAPH_BOTTOM:
        gx = left + (w - gw) / 2;
        lx = left + (w - lw) / 2;
        gy = top + h - (h - gh - lh) / 2 - gh;
        ly = gy - lh - 2;
        fmt |= DT_CENTER;
        break;
    case PVLTABS_GRAPH_LEFT:
        gx = left + (w - gw - margin - lw) / 2;
        lx = gx + gw + margin;
        break;
    case PVLTABS_GRAPH_RIGHT:
        gx = left + w - (w - gw - margin - lw) / 2 - gw;
        lx = gx - margin - lw;
        fmt |= DT_RIGHT;
        break;
    }

    // Colours: the control's first, then the tab's own; a tab without a background colour
    // lets the background show through its label.
    const COLORREF crCtlText = ctl->Colors.colorFg != PVLTABS_NOCOLOR ? ctl->Colors.colorFg : ctl->crText;
    const COLORREF crCtlBack = ctl->Colors.colorBg != PVLTABS_NOCOLOR ? ctl->Colors.colorBg : ctl->crBackground;
    const COLORREF crFg = fCurrent ? t->colorFgSel : t->colorFg;
    const COLORREF crBg = fCurrent ? t->colorBgSel : t->colorBg;
    SetBkMode(hdc, OPAQUE);
    SetTextColor(hdc, crCtlText);
    SetBkColor(hdc, crCtlBack);
    if (crFg != PVLTABS_NOCOLOR) SetTextColor(hdc, crFg);
    else if (!t->fEnabled || !IsWindowEnabled(ctl->hwnd)) SetTextColor(hdc, PvlStyle_ShadowColor(ctl));
    if (crBg != PVLTABS_NOCOLOR) SetBkColor(hdc, crBg);
    else SetBkMode(hdc, TRANSPARENT);

    if (fGraphic) {
        const COLORREF crKeyTo = ctl->fTextOnly || crBg == PVLTABS_NOCOLOR ? crCtlBack : crBg;
        DrawGraphic(t, hdc, gx, gy, gw, gh, crKeyTo);
    }
    const RECT rcLabel = {lx, ly, lx + lw, ly + lh};
    if (!ctl->fDropPass && t->lpszLabel && t->lpszLabel[0]) {
        RECT rc = rcLabel;
        DrawTextA(hdc, t->lpszLabel, -1, &rc, fmt);
    }

    SetBkMode(hdc, OPAQUE);
    SetTextColor(hdc, crCtlText);
    SetBkColor(hdc, crCtlBack);
    if (!ctl->fDropPass && fCurrent && ctl->hwnd && GetFocus() == ctl->hwnd) {
        RECT rc = rcLabel;
        InflateRect(&rc, 1, 1);
        DrawFocusRect(hdc, &rc);
    }
    RestoreDC(hdc, saved);
}

extern "C" void StyleStandard_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const BOOL fCurrent = iTab == ctl->iCurrentTab;
    const int x = t->x, y = t->y, W = t->cxNatural, H = t->cyNatural;

    HRGN rgn = StyleStandard_CreateTabRgn(ctl, iTab, FALSE);
    HRGN clip = nullptr;
    int saved = 0;
    if (ctl->fScrollable && (t->cx != W || t->cy != H)) {
        // A tab cut by the end of the row is drawn only as far as it is shown.
        clip = CreateRectRgn(x, y, x + t->cx, y + t->cy);
        CombineRgn(clip, clip, rgn, RGN_AND);
        if (ctl->hrgnClip) CombineRgn(clip, clip, ctl->hrgnClip, RGN_AND);
        saved = SaveDC(hdc);
        SelectClipRgn(hdc, clip);
    }

    StyleStandard_FillTabBackground(ctl, hdc, iTab, iRow);

    // The bottom side stays open: the row frame closes it.
    Line(hdc, ctl->hPenBorder, {{x, y + H - 1}, {x, y + CHAMFER}, {x + CHAMFER, y}, {x + W - 6, y},
                                {x + W - 1, y + CHAMFER}, {x + W - 1, y + H}});
    for (int k = 1; k <= (fCurrent ? 2 : 1); k++)
        Line(hdc, ctl->hPenHighlight, {{x + k, y + H - 1}, {x + k, y + CHAMFER}, {x + CHAMFER, y + k}, {x + W - 4 - k, y + k}});
    for (int k = 0; k <= (fCurrent ? 1 : 0); k++)
        Line(hdc, ctl->hPenShadow, {{x + W - 5 - k, y + 2}, {x + W - 2 - k, y + CHAMFER}, {x + W - 2 - k, y + H}});

    RECT face = fCurrent ? RECT{x + 3, y + 3, x + W - 3, y + H} : RECT{x + 2, y + 2, x + W - 2, y + H};
    StyleStandard_PaintTabFace(ctl, hdc, iTab, &face);

    if (clip) {
        const RECT shown = {x, y, x + t->cx, y + t->cy};
        PvlStyle_PaintTornEdge(ctl, hdc, &shown, FALSE);
        RestoreDC(hdc, saved);
    }
    PvlTabs_ExcludeClipRgn(ctl, hdc, clip ? clip : rgn);
    if (clip) DeleteObject(clip);
    DeleteObject(rgn);
}

extern "C" void StyleStandard_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow) {
    const PVLTABS_TAB *first = &ctl->Tabs[iFirst];
    const PVLTABS_TAB *last = &ctl->Tabs[iLast];
    const PVLTABS_TAB *cur = CurrentTab(ctl);
    const int r = iRow, off = ctl->nRowValue1, rh = ctl->nRowValue2;
    const int CL = ctl->rcClient.left, CR = ctl->rcClient.right;
    const BOOL fFront = iRow == 0, fShown = cur->cx > 0;
    HPEN border = ctl->hPenBorder, light = ctl->hPenHighlight, shadow = ctl->hPenShadow;
    HBRUSH hbr = ctl->hbrBackground;

    // The card of this row: its top edge runs along the bottom of the row's tabs.
    const int T = first->y + first->cyNatural;
    int L, R, B;
    if (ctl->fClientArea) {
        L = r * off;
        R = CR - (ctl->nRows - r - 1) * off - 1;
        B = ctl->rcClient.bottom - r * rh - 1;
    } else {
        L = (r + 1) * off;
        R = CR - (ctl->nRows - r) * off - 1;
        B = ctl->rcClient.bottom - 1;
    }
    if (R <= L || B <= T) return;

    // The gap in the top edge: under the current tab in front, under the row's tabs behind.
    const int gL = fFront ? Max(cur->x, L) : Max(first->x, L);
    const int gR = fFront ? Min(cur->x + cur->cx - 1, R) : Min(last->x + last->cx - 1, R);
    const BOOL fOpen = gR < R;

    if (ctl->fClientArea && !fFront) {                                   // back card
        Line(hdc, border, {{gL, T}, {L, T}, {L, B}, {R, B}, {R, T}});
        if (fOpen) Line(hdc, border, {{R, T}, {gR - 1, T}});
        else Line(hdc, border, {{R, T}, {R, T + 1}});
        Line(hdc, light, {{gL + 1, T}, {gL + 1, T + 1}, {L + 1, T + 1}, {L + 1, B}});
        if (fOpen) Line(hdc, light, {{gR - 1, T + 1}, {R, T + 1}});
        Line(hdc, shadow, {{L + 2, B - 1}, {R - 1, B - 1}, {R - 1, T + 1}});
        if (fOpen) Line(hdc, shadow, {{gR - 1, T}, {gR - 1, T + 1}});
        else Line(hdc, shadow, {{R - 1, T}, {R - 1, T + 2}});
        Fill(hdc, hbr, gL + 2, T, gR - 1, T + 2);
        Fill(hdc, hbr, L + 2, T + 2, R - 1, B - 1);
    } else if (ctl->fClientArea && fShown) {                             // front card, open under the current tab
        Line(hdc, border, {{gL, T}, {L, T}, {L, B}, {R, B}, {R, T}});
        if (fOpen) Line(hdc, border, {{R, T}, {gR - 1, T}});
        else Line(hdc, border, {{R, T}, {R, T + 1}});
        for (int k = 1; k <= 2; k++) {
            Line(hdc, light, {{gL + k, T}, {gL + k, T + k}, {L + k, T + k}, {L + k, B + 1 - k}});
            if (fOpen) Line(hdc, light, {{gR - k, T + k}, {R + 1 - k, T + k}});
        }
        for (int k = 1; k <= 2; k++) {
            Line(hdc, shadow, {{L + 1 + k, B - k}, {R - k, B - k}, {R - k, T + k}});
            if (fOpen) Line(hdc, shadow, {{gR - k, T}, {gR - k, T + k}});
            else Line(hdc, shadow, {{R - k, T}, {R - k, T + 1 + k}});
        }
        PvlTabs_FillSelectedRect(ctl, cur, hdc, cur->x + 3, T, cur->x + cur->cx - 3, T + 3);
        Fill(hdc, hbr, L + 3, T + 3, R - 2, B - 2);
    } else if (ctl->fClientArea) {                                       // front card, current tab scrolled out
        Line(hdc, border, {{R, T}, {L, T}, {L, B}, {R, B}, {R, T}});
        for (int k = 1; k <= 2; k++) {
            Line(hdc, light, {{R - k, T + k}, {L + k, T + k}, {L + k, B + 1 - k}});
            Line(hdc, shadow, {{L + 1 + k, B - k}, {R - k, B - k}, {R - k, T + k}});
        }
        Fill(hdc, hbr, L + 3, T + 3, R - 2, B - 2);
    } else if (!fFront) {                                                // back row without a page area
        Line(hdc, border, {{gL + 1, T}, {L, T}, {L, B + 1}});
        Line(hdc, border, {{R, B}, {R, T}});
        if (fOpen) Line(hdc, border, {{R, T}, {gR - 1, T}});
        else Line(hdc, border, {{R, T}, {R, T + 1}});
        Line(hdc, light, {{gL + 2, T}, {gL + 2, T + 1}, {L + 1, T + 1}, {L + 1, B}});
        if (fOpen) Line(hdc, light, {{gR - 1, T + 1}, {R, T + 1}});
        Line(hdc, shadow, {{gR - 1, T}, {gR - 1, T + 1}});
        if (fOpen) Line(hdc, shadow, {{R - 1, T + 2}, {R - 1, B}});
        else Line(hdc, shadow, {{R - 1, T}, {R - 1, B}});
        Fill(hdc, hbr, gL + 2, T, gR - 1, T + 2);
        Fill(hdc, hbr, L + 2, T + 2, R - 1, B - 1);
    } else if (fShown) {                                                 // baseline, open under the current tab
        Line(hdc, border, {{CL, T}, {gL + 1, T}});
        Line(hdc, border, {{gR, T}, {CR, T}});
        for (int k = 1; k <= 2; k++) {
            Line(hdc, light, {{CL, T + k}, {gL + k, T + k}, {gL + k, T - 1}});
            Line(hdc, light, {{gR - k, T + k}, {CR + 1, T + k}});
        }
        Line(hdc, shadow, {{gR - 2, T}, {gR - 2, T + 2}});
        Line(hdc, shadow, {{gR - 1, T}, {gR - 1, T + 1}});
        PvlTabs_FillSelectedRect(ctl, cur, hdc, cur->x + 3, T, cur->x + cur->cx - 3, T + 3);
    } else {                                                             // closed baseline
        Line(hdc, border, {{CL, T}, {CR, T}});
        Line(hdc, light, {{CL, T + 1}, {CR, T + 1}});
        Line(hdc, light, {{CL, T + 2}, {CR, T + 2}});
    }

    HRGN done = ctl->fClientArea || !fFront ? CreateRectRgn(L, T, R + 1, B + 1)
                                            : CreateRectRgn(CL, T, CR, ctl->rcClient.bottom);
    PvlTabs_ExcludeClipRgn(ctl, hdc, done);
    DeleteObject(done);
}

extern "C" void StyleStandard_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRow(ctl, hdc, iRow, StyleStandard_PaintTab, StyleStandard_PaintRowFrame);
}

extern "C" void StyleStandard_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    PvlStyle_Paint(ctl, hdc, StyleStandard_PaintRow);
}
