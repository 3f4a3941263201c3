// What every style module shares: row bookkeeping and rotation, the Standard sizing and placing
// written once in along/across terms, the layout and paint skeletons, pens, fonts, the scroll
// bitmaps and the torn edge of a cut tab.
#include "tabs/styles/stylecommon.h"

#include <string.h>

// The torn edge repeats its zigzag every this many pixels.
static const int TORN_PERIOD = 12;

static inline int Min(int a, int b) { return a < b ? a : b; }
static inline int Max(int a, int b) { return a > b ? a : b; }

// Rows the instance can hold, whatever nRows claims.
static int RowCount(const PVLTABS_INSTANCE *ctl) {
    // Clamps nRows to 1 through PVLTABS_MAXROWS, so an nRows of 0 still gives one row and the
    // divisions by the row count in DealRows and PvlStyle_SizeRowsFixed never divide by zero.
    return Max(1, Min(ctl->nRows, PVLTABS_MAXROWS));
}

// Adds the tab counts of the rows in front of iRow to iFirstRowTab and wraps the sum into the
// positions. Example: 7 positions, iFirstRowTab 5, rows of 3, 2 and 2: row 1 starts at (5 + 3) mod
// 7 = 1. With no positions the answer is 0.
extern "C" int PvlStyle_RowFirst(const PVLTABS_INSTANCE *ctl, int iRow) {
    const int total = PvlStyle_Positions(ctl);
    if (total <= 0) return 0;
    int first = ctl->iFirstRowTab;
    // The bound keeps the sum inside nTabsInRow even for an iRow past the array.
    for (int r = 0; r < iRow && r < PVLTABS_MAXROWS; r++) first += ctl->nTabsInRow[r];
    // The double modulo keeps the result in 0 to total - 1 even for a negative start.
    return ((first % total) + total) % total;
}

// Walks the rows from iFirstRowTab to find the one holding iTab, then turns nTabsInRow so that row
// comes first. Example: rows {3, 2, 2}, iFirstRowTab 0, iTab 4: row 0 covers 0 to 2, row 1 covers
// 3 and 4, so front is 1, the counts become {2, 2, 3} and iFirstRowTab becomes 3.
extern "C" void PvlStyle_RotateRows(PVLTABS_INSTANCE *ctl, int iTab) {
    const int total = PvlStyle_Positions(ctl);
    const int rows = RowCount(ctl);
    int s = ctl->iFirstRowTab, front = -1;
    for (int r = 0; r < rows; r++) {
        if (s <= iTab && iTab < s + ctl->nTabsInRow[r]) {
            front = r;
            break;
        }
        s += ctl->nTabsInRow[r];
        // A row start that reaches the end of the positions goes back to position 0.
        if (s >= total) s = 0;
    }
    // Front row 0 needs no turning; front -1 (iTab in no row) leaves the rows and iFirstRowTab as
    // they are, though iCurrentTab is still set.
    if (front > 0) {
        // The old counts are copied first, because turning the array in place would overwrite
        // counts not yet read.
        int old[PVLTABS_MAXROWS];
        memcpy(old, ctl->nTabsInRow, sizeof old);
        for (int k = 0; k < rows; k++) ctl->nTabsInRow[k] = old[(front + k) % rows];
    }
    if (front >= 0) ctl->iFirstRowTab = s;
    ctl->iCurrentTab = iTab;
}

// Deals the positions to the rows in order: every row one, the rest one at a time from the
// front row on, so front rows get the extra ones. Rows beyond the positions stay empty.
static void DealRows(PVLTABS_INSTANCE *ctl) {
    const int total = PvlStyle_Positions(ctl);
    const int rows = RowCount(ctl);
    // Example: 7 positions in 3 rows give 7 / 3 = 2 each plus one for row 0 (7 % 3 = 1): {3, 2,
    // 2}. Two positions in 3 rows give {1, 1, 0}.
    for (int r = 0; r < PVLTABS_MAXROWS; r++)
        ctl->nTabsInRow[r] = r < rows ? total / rows + (r < total % rows ? 1 : 0) : 0;
}

// A filler position: disabled, unlabelled, uncoloured, without graphic.
static void ClearFiller(PVLTABS_TAB *tab) {
    memset(tab, 0, sizeof *tab);
    // A COLORREF of 0 is black, so after the memset the colours are set to PVLTABS_NOCOLOR to
    // leave the filler uncoloured.
    tab->colorBg = tab->colorFg = tab->colorBgSel = tab->colorFgSel = PVLTABS_NOCOLOR;
    tab->fEnabled = FALSE;
}

// The measured length of a tab along the row plus a padding.
static int MeasuredLength(PVLTABS_INSTANCE *ctl, int iTab, BOOL fVertical, int padding) {
    // Both sizes start at 0, so a measurer that leaves one unset gives just the padding.
    int cx = 0, cy = 0;
    PVLTABS_OPS(ctl)->lpfnMeasureTab(ctl, &ctl->Tabs[iTab], &cx, &cy);
    return (fVertical ? cy : cx) + padding;
}

extern "C" void PvlStyle_SizeRowsFixed(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth) {
    const int rows = RowCount(ctl);
    // Tabs per full row: the larger of the rows needed to hold every tab (rounded up) and
    // nRowTabs. Example: 7 tabs in 3 rows give 3; with nRowTabs 4 it is 4.
    const int perRow = Max(Max((ctl->nTabs + rows - 1) / rows, ctl->nRowTabs), 1);
    // Example: cxRow 400 with 3 per row gives w 133; fLabelsCut is only ever set here, never
    // cleared.
    const int w = ctl->cxRow / perRow;
    if (w < minLen) ctl->fLabelsCut = TRUE;

    ctl->nFillerTabs = 0;
    if (ctl->fFillComplete) {
        // Many rows of many fixed tabs could ask for more fillers than there are records.
        ctl->nFillerTabs = Max(0, Min(rows * perRow - ctl->nTabs, PVLTABS_MAXPOSITIONS - ctl->nTabs));
        for (int i = ctl->nTabs; i < PvlStyle_Positions(ctl); i++) ClearFiller(&ctl->Tabs[i]);
    }
    // Must follow the filler count, since DealRows deals PvlStyle_Positions.
    DealRows(ctl);

    // p counts positions from 0 in row order, whatever iFirstRowTab is.
    int p = 0;
    for (int r = 0; r < rows; r++) {
        int used = 0;
        for (int k = 0; k < ctl->nTabsInRow[r]; k++, p++) {
            PVLTABS_TAB *tab = &ctl->Tabs[p];
            *PvlStyle_AlongNatural(tab, fVertical) = k == perRow - 1 ? ctl->cxRow - used : w;
            *PvlStyle_AcrossNatural(tab, fVertical) = depth;
            // Only the tab at index perRow - 1 takes what is left: 400 - 2 * 133 = 134, so a full
            // row fills cxRow exactly while a shorter row keeps w per tab.
            used += w;
        }
    }
}

extern "C" void PvlStyle_SizeRows(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth) {
    PvlStyle_SizeRowsPadded(ctl, fVertical, minLen, depth, PVLSTYLE_TAB_PADDING, 0);
}

extern "C" void PvlStyle_SizeRowsPadded(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth, int padding,
                                        int overlap) {
    // Fillers of an earlier layout are dropped so that only the real tabs are dealt.
    ctl->nFillerTabs = 0;
    for (int i = 0; i < ctl->nTabs; i++) {
        PVLTABS_TAB *tab = &ctl->Tabs[i];
        *PvlStyle_AlongNatural(tab, fVertical) = Min(ctl->cxRow, MeasuredLength(ctl, i, fVertical, padding));
        *PvlStyle_AcrossNatural(tab, fVertical) = depth;
    }
    DealRows(ctl);

    const int rows = RowCount(ctl);
    int first = 0;
    // first is the index of row r's first tab, counted from 0.
    for (int r = 0; r < rows; first += ctl->nTabsInRow[r], r++) {
        const int n = ctl->nTabsInRow[r];
        if (n <= 0) continue;
        // Overlapping tabs take their length less the overlap from the row.
        int sum = 0;
        for (int k = 0; k < n; k++) sum += *PvlStyle_AlongNatural(&ctl->Tabs[first + k], fVertical) - overlap;
        // Narrow evenly, last tabs first, one pixel per tab and pass.
        while (sum > ctl->cxRow && sum > 0) {
            for (int k = n - 1; k >= 0 && sum > 0; k--) {
                int *len = PvlStyle_AlongNatural(&ctl->Tabs[first + k], fVertical);
                if (*len > 0) {
                    (*len)--;
                    sum--;
                    ctl->fLabelsCut = TRUE;
                }
            }
        }
        if (ctl->fFillComplete && sum < ctl->cxRow) {
            // The rest is shared evenly, the remainder going to the last tab: in the example above
            // add is 1 / 3 = 0 and the last tab gets the 1, giving 33, 33, 34.
            const int add = (ctl->cxRow - sum) / n;
            for (int k = 0; k < n; k++) *PvlStyle_AlongNatural(&ctl->Tabs[first + k], fVertical) += add;
            *PvlStyle_AlongNatural(&ctl->Tabs[first + n - 1], fVertical) += ctl->cxRow - sum - add * n;
        }
    }
}

extern "C" void PvlStyle_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth) {
    ctl->nFillerTabs = 0;
    // A scrolling row is row 0 alone and holds every tab.
    ctl->nTabsInRow[0] = ctl->nTabs;
    // Example: cxRow 300 with nRowTabs 4 gives 75 per tab, so 10 tabs run past the row and scroll;
    // with nRowTabs 0 the row fits all nTabs.
    const int n = Max(ctl->nRowTabs ? ctl->nRowTabs : ctl->nTabs, 1);
    const int w = ctl->cxRow / n;
    if (w < minLen) ctl->fLabelsCut = TRUE;
    for (int i = 0; i < ctl->nTabs; i++) {
        *PvlStyle_AlongNatural(&ctl->Tabs[i], fVertical) = w;
        *PvlStyle_AcrossNatural(&ctl->Tabs[i], fVertical) = depth;
    }
}

extern "C" void PvlStyle_SizeScrollRow(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth) {
    PvlStyle_SizeScrollRowPadded(ctl, fVertical, minLen, depth, PVLSTYLE_TAB_PADDING);
}

extern "C" void PvlStyle_SizeScrollRowPadded(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth, int padding) {
    ctl->nFillerTabs = 0;
    ctl->nTabsInRow[0] = ctl->nTabs;
    for (int i = 0; i < ctl->nTabs; i++) {
        *PvlStyle_AlongNatural(&ctl->Tabs[i], fVertical) = MeasuredLength(ctl, i, fVertical, padding);
        *PvlStyle_AcrossNatural(&ctl->Tabs[i], fVertical) = depth;
    }
}

extern "C" void PvlStyle_PlaceRow(PVLTABS_INSTANCE *ctl, int iFirst, int n, BOOL fVertical, int along,
                                  int across, int depth) {
    for (int k = 0; k < n; k++) {
        const int p = iFirst + k;
        // Indices are not wrapped: a run past the records stops there.
        if (p < 0 || p >= PVLTABS_MAXPOSITIONS) break;
        PVLTABS_TAB *tab = &ctl->Tabs[p];
        *PvlStyle_AlongPos(tab, fVertical) = along;
        *PvlStyle_AcrossPos(tab, fVertical) = across;
        *PvlStyle_AlongShown(tab, fVertical) = *PvlStyle_AlongNatural(tab, fVertical);
        *PvlStyle_AcrossNatural(tab, fVertical) = depth;
        *PvlStyle_AcrossShown(tab, fVertical) = depth;
        ctl->fFirstInRow[p] = k == 0;
        ctl->fLastInRow[p] = k == n - 1;
        // Each tab starts where the natural length of the one before it ends.
        along += *PvlStyle_AlongNatural(tab, fVertical);
    }
}

extern "C" void PvlStyle_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab, BOOL fVertical, int along,
                                        int across, int depth) {
    ctl->iCurrentTab = iTab;
    const int rowEnd = along + ctl->cxRow;   // tab 0 always starts the row
    for (int i = 0; i < ctl->nTabs; i++) {
        PVLTABS_TAB *tab = &ctl->Tabs[i];
        *PvlStyle_AlongPos(tab, fVertical) = along;
        *PvlStyle_AcrossPos(tab, fVertical) = across;
        int shown = 0;
        // Tabs before visibleLeftTab are shown 0 long and add nothing to along, so visibleLeftTab
        // starts the row. Example: cxRow 200 and visible tabs of 80: shown 80, 80, 40 (the third
        // cut), then 0 for the rest.
        if (i >= ctl->visibleLeftTab) shown = Max(0, Min(rowEnd - along, *PvlStyle_AlongNatural(tab, fVertical)));
        *PvlStyle_AlongShown(tab, fVertical) = shown;
        *PvlStyle_AcrossNatural(tab, fVertical) = depth;
        *PvlStyle_AcrossShown(tab, fVertical) = depth;
        ctl->fFirstInRow[i] = i == 0;
        ctl->fLastInRow[i] = i == ctl->nTabs - 1;
        along += shown;
    }
}

// Calls a sizer with (cx, cy) in the orientation's order.
static void Size(PVLSTYLE_SIZER sizer, PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth) {
    // The sizers take (cx, cy), so a column passes its depth as the width and minLen as the
    // height.
    if (fVertical) sizer(ctl, depth, minLen);
    else sizer(ctl, minLen, depth);
}

extern "C" void PvlStyle_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent, const PVLSTYLE_LAYOUT *def) {
    PvlStyle_LayoutOverlapping(ctl, iTab, fShowCurrent, def, 0);
}

extern "C" void PvlStyle_LayoutOverlapping(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent,
                                           const PVLSTYLE_LAYOUT *def, int nOverlapDivisor) {
    const BOOL v = def->fVertical;
    const BOOL fButtons = PvlStyle_ButtonsShown(ctl);
    const int rows = RowCount(ctl);

    // The bitmap's width is halved because a button shows half of it.
    ctl->cyButton = ctl->bmButton.bmHeight + PVLSTYLE_BUTTON_PADDING;
    ctl->cxButton = ctl->bmButton.bmWidth / 2 + PVLSTYLE_BUTTON_PADDING;
    // Set for the multi-row case; the scroll branch works both out again.
    ctl->fLeftButton = ctl->fRightButton = TRUE;
    int *buttonAcross = v ? &ctl->cxButton : &ctl->cyButton;
    const int buttonAlong = v ? ctl->cyButton : ctl->cxButton;

    // Fillers of the last layout are no positions of this one: measure the real tabs only.
    ctl->nFillerTabs = 0;
    int cxMax = 0, cyMax = 0;
    PvlTabs_GetMaxTabSize(ctl, &cxMax, &cyMax);
    // Example: longest tab 60, cLengthPadding 10: minLen 70; with overlap the deepest tab is added
    // too.
    int minLen = (v ? cyMax : cxMax) + def->cLengthPadding;
    if (nOverlapDivisor > 0) minLen += v ? cxMax : cyMax;
    int depth = (v ? cxMax : cyMax) + def->cDepthPadding;
    // Example: 2 rows of depth 25 and a baseline of 3 give a naturalSize of 53.
    ctl->naturalSize = rows * depth + def->cBaseline;

    const int extentAlong = v ? ctl->rcClient.bottom - ctl->rcClient.top : ctl->rcClient.right - ctl->rcClient.left;
    const int extentAcross = v ? ctl->rcClient.right - ctl->rcClient.left : ctl->rcClient.bottom - ctl->rcClient.top;
    if (!ctl->fClientArea) {
        // Without a page area the rows share the control's depth: 60 pixels, baseline 3, 2 rows
        // give 28 each; the buttons are shrunk to fit that.
        depth = Max(0, (extentAcross - def->cBaseline) / rows);
        *buttonAcross = Min(*buttonAcross, depth);
    } else if (fButtons) {
        // With a page area a row is at least as deep as a button, and naturalSize follows.
        depth = Max(*buttonAcross, depth);
        ctl->naturalSize = rows * depth + def->cBaseline;
    }

    const int offset = Min(minLen, def->cMaxRowOffset);
    // The depth and the row offset are stored in x, y order of the orientation.
    ctl->nRowValue1 = v ? depth : offset;
    ctl->nRowValue2 = v ? offset : depth;

    // Rows shifted backwards (a negative offset) take their room from the row all the same.
    int cxRow = extentAlong - ctl->leftMargin - ctl->rightMargin - (rows - 1) * (offset < 0 ? -offset : offset) - def->cRowInset;
    if (!ctl->fClientArea) cxRow -= def->cEndAllowance;
    if (fButtons) cxRow -= 2 * buttonAlong + def->cButtonGap;
    // Example: depth 24 with a divisor of 2 takes 12 from the row.
    if (!ctl->fScrollable && nOverlapDivisor > 0) cxRow -= depth / nOverlapDivisor;
    ctl->cxRow = Max(0, cxRow);

    if (ctl->fScrollable) {
        Size(ctl->fFixed ? def->SizeScrollRowFixed : def->SizeScrollRow, ctl, v, minLen, depth);
        ctl->iFirstRowTab = 0;
        // Clamped so the loop below starts from a real tab.
        ctl->visibleLeftTab = Max(0, Min(ctl->visibleLeftTab, ctl->nTabs - 1));
        // Each pass places the row again; it ends when not asked to show the current tab, when the
        // current tab is shown whole, or when it already starts the row. Otherwise the row jumps
        // back to a current tab left of it, or moves on one tab, so visibleLeftTab moves only
        // toward iCurrentTab.
        for (;;) {
            def->PlaceScrollRow(ctl, iTab);
            if (!fShowCurrent) break;
            const PVLTABS_TAB *cur = &ctl->Tabs[ctl->iCurrentTab];
            if (cur->cx == cur->cxNatural && cur->cy == cur->cyNatural) break;
            if (ctl->iCurrentTab == ctl->visibleLeftTab) break;
            if (ctl->iCurrentTab < ctl->visibleLeftTab) ctl->visibleLeftTab = ctl->iCurrentTab;
            else ctl->visibleLeftTab++;
        }
        // Run after the loop, once, so its change is not repeated on every pass.
        if (def->EnlargeCurrent) def->EnlargeCurrent(ctl);
        PVLTABS_TAB *first = &ctl->Tabs[0];
        PVLTABS_TAB *last = &ctl->Tabs[ctl->nTabs - 1];
        // A left button only while tab 0 is hidden or cut and some tab is scrolled off.
        ctl->fLeftButton = *PvlStyle_AlongNatural(first, v) != *PvlStyle_AlongShown(first, v) && ctl->visibleLeftTab > 0;
        // No right button when the row, measured from tab 0's start, reaches the end of the last
        // tab; else one while visibleLeftTab is not the last tab.
        if (ctl->cxRow + *PvlStyle_AlongPos(first, v) >= *PvlStyle_AlongPos(last, v) + *PvlStyle_AlongNatural(last, v))
            ctl->fRightButton = FALSE;
        else
            ctl->fRightButton = ctl->visibleLeftTab < ctl->nTabs - 1;
    } else {
        Size(ctl->fFixed ? def->SizeRowsFixed : def->SizeRows, ctl, v, minLen, depth);
        ctl->iFirstRowTab = 0;
        def->PlaceRows(ctl, iTab);
        if (def->EnlargeCurrent) def->EnlargeCurrent(ctl);
    }
    // Placed last, with cxButton and cyButton as clamped above.
    if (fButtons) def->PlaceButtons(ctl);
}

extern "C" COLORREF PvlStyle_BorderColor(const PVLTABS_INSTANCE *ctl) {
    // PVLTABS_NOCOLOR stands for the default colour in each of these three.
    return ctl->Colors.color1 == PVLTABS_NOCOLOR ? RGB(0, 0, 0) : ctl->Colors.color1;
}

extern "C" COLORREF PvlStyle_ShadowColor(const PVLTABS_INSTANCE *ctl) {
    return ctl->Colors.color2 == PVLTABS_NOCOLOR ? GetSysColor(COLOR_BTNSHADOW) : ctl->Colors.color2;
}

extern "C" COLORREF PvlStyle_HighlightColor(const PVLTABS_INSTANCE *ctl) {
    // Outside dialogs tabs have no light edges.
    if (!ctl->fDialog) return PvlStyle_ShadowColor(ctl);
    return ctl->Colors.color3 == PVLTABS_NOCOLOR ? GetSysColor(COLOR_BTNHIGHLIGHT) : ctl->Colors.color3;
}

extern "C" void PvlStyle_CreatePens(PVLTABS_INSTANCE *ctl) {
    // hPenLight is not made here, only deleted below.
    ctl->hPenBorder = CreatePen(PS_SOLID, 1, PvlStyle_BorderColor(ctl));
    ctl->hPenShadow = CreatePen(PS_SOLID, 1, PvlStyle_ShadowColor(ctl));
    ctl->hPenHighlight = CreatePen(PS_SOLID, 1, PvlStyle_HighlightColor(ctl));
}

extern "C" void PvlStyle_DeletePens(PVLTABS_INSTANCE *ctl) {
    HPEN *pens[] = {&ctl->hPenBorder, &ctl->hPenShadow, &ctl->hPenHighlight, &ctl->hPenLight};
    for (HPEN *pen : pens) {
        // Null handles are skipped and every field is cleared, so a second call deletes nothing
        // twice.
        if (*pen) DeleteObject(*pen);
        *pen = nullptr;
    }
}

extern "C" void PvlStyle_PaintRows(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_PAINTROW paintRow) {
    const int rows = RowCount(ctl);
    for (int iRow = 0; iRow < rows; iRow++) {
        paintRow(ctl, hdc, iRow);
        // Stops once the paint clip region is empty or failed (below SIMPLEREGION in GDI's order):
        // the rows behind would draw nothing.
        if (ctl->nClipType < SIMPLEREGION) break;
    }
}

extern "C" void PvlStyle_Paint(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_PAINTROW paintRow) {
    PvlStyle_CreatePens(ctl);
    PvlStyle_PaintRows(ctl, hdc, paintRow);
    PvlStyle_DeletePens(ctl);
}

extern "C" void PvlStyle_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow, PVLSTYLE_PAINTTAB paintTab,
                                  PVLSTYLE_PAINTROWFRAME paintRowFrame) {
    const int total = PvlStyle_Positions(ctl);
    const int n = ctl->nTabsInRow[iRow];
    if (total <= 0 || n <= 0) return;
    const int first = PvlStyle_RowFirst(ctl, iRow);
    // The row is not wrapped past the last position, even when PvlStyle_RowFirst wrapped its
    // start.
    for (int k = 0; k < n && first + k < total; k++) {
        const PVLTABS_TAB *tab = &ctl->Tabs[first + k];
        // Positions shown with no size, such as tabs scrolled off, are not painted.
        if (tab->cx <= 0 || tab->cy <= 0) continue;
        paintTab(ctl, hdc, first + k, iRow);
        if (ctl->nClipType < SIMPLEREGION) return;
    }
    // Skipped when the clip emptied during the tabs, as the returns above leave before it.
    paintRowFrame(ctl, hdc, first, Min(first + n, total) - 1, iRow);
}

extern "C" void PvlStyle_PaintRowCurrentFirst(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow, PVLSTYLE_PAINTTAB paintTab,
                                              PVLSTYLE_PAINTROWFRAME paintRowFrame) {
    const int total = PvlStyle_Positions(ctl);
    const int n = ctl->nTabsInRow[iRow];
    if (total <= 0 || n <= 0) return;
    const int first = PvlStyle_RowFirst(ctl, iRow);
    const int cur = ctl->iCurrentTab;
    // The current tab lies in front of both neighbours: painted first, it clips them.
    if (iRow == 0 && cur >= 0 && cur < total && ctl->Tabs[cur].cx > 0 && ctl->Tabs[cur].cy > 0) {
        paintTab(ctl, hdc, cur, iRow);
        if (ctl->nClipType < SIMPLEREGION) return;
    }
    for (int k = 0; k < n && first + k < total; k++) {
        const PVLTABS_TAB *tab = &ctl->Tabs[first + k];
        // The current tab was painted already.
        if (first + k == cur || tab->cx <= 0 || tab->cy <= 0) continue;
        paintTab(ctl, hdc, first + k, iRow);
        if (ctl->nClipType < SIMPLEREGION) return;
    }
    paintRowFrame(ctl, hdc, first, Min(first + n, total) - 1, iRow);
}

extern "C" void PvlStyle_Polyline(HDC hdc, HPEN hpen, const POINT *pts, int n) {
    HGDIOBJ old = SelectObject(hdc, hpen);
    Polyline(hdc, pts, n);
    SelectObject(hdc, old);
}

extern "C" void PvlStyle_FillPolygon(HDC hdc, HBRUSH hbr, const POINT *pts, int n) {
    // ALTERNATE fill mode; the region is freed once filled.
    HRGN rgn = CreatePolygonRgn(pts, n, ALTERNATE);
    if (!rgn) return;
    FillRgn(hdc, rgn, hbr);
    DeleteObject(rgn);
}

extern "C" void PvlStyle_PaintTornEdge(PVLTABS_INSTANCE *ctl, HDC hdc, const RECT *prcShown, BOOL fVertical) {
    // e is the far end of the shown part along the row; the zigzag runs across the row from s
    // to end, in steps of TORN_PERIOD.
    const int e = fVertical ? prcShown->bottom : prcShown->right;
    const int s = fVertical ? prcShown->left : prcShown->top;
    const int end = fVertical ? prcShown->right : prcShown->bottom;
    auto rect = [fVertical](int a0, int c0, int a1, int c1) {
        return fVertical ? RECT{c0, a0, c1, a1} : RECT{a0, c0, a1, c1};
    };
    auto line = [fVertical, hdc](int a, int c0, int c1) {
        if (fVertical) PvlTabs_DrawLine(hdc, c0, a, c1, a);
        else PvlTabs_DrawLine(hdc, a, c0, a, c1);
    };
    HGDIOBJ oldPen = SelectObject(hdc, ctl->hPenShadow);
    // Clears a 6-pixel run at the start of the edge: the last 2 pixels along the row, or 3 for a
    // vertical row.
    RECT rc = rect(e - (fVertical ? 3 : 2), s, e, s + 6);
    PvlTabs_FillRect(hdc, &rc, ctl->hbrBackground);
    // Traced with s 0, the line steps out and back every 12 pixels: across positions 0 to 2 at e -
    // 3, 3 to 5 at e - 2, 6 to 8 at e - 1 (second loop), 9 to 11 at e - 2, then again at e - 3
    // from 12.
    for (int c = s; c < end; c += TORN_PERIOD) {
        line(e - 3, c, c + 2);
        rc = rect(e - 2, c, e - 1, c + 3);
        PvlTabs_FillRect(hdc, &rc, ctl->hbrBackground);
        line(e - 2, c + 3, c + 5);
        line(e - 2, c + 9, c + 11);
    }
    // Starts 3 before s so that its line lands at s + 6; the background fill clears the outermost
    // pixel line outside the zigzag.
    for (int c = s - 3; c < end; c += TORN_PERIOD) {
        rc = rect(e - 1, c, e, c + 9);
        PvlTabs_FillRect(hdc, &rc, ctl->hbrBackground);
        line(e - 1, c + 9, c + 11);
    }
    SelectObject(hdc, oldPen);
}

extern "C" void PvlStyle_CreateFonts(PVLTABS_INSTANCE *ctl, int nEscapement) {
    if (ctl->hFontNormal) DeleteObject(ctl->hFontNormal);
    if (ctl->hFontBold) DeleteObject(ctl->hFontBold);
    ctl->hFontNormal = ctl->hFontBold = nullptr;
    // Cached label sizes were measured with the old fonts.
    PvlTabs_ForgetLabelSizes(ctl);

    // A control without a font of its own uses the system font; an unreadable font gives the
    // default LOGFONT, so both derived fonts are always valid.
    HGDIOBJ src = ctl->hFont ? (HGDIOBJ)ctl->hFont : GetStockObject(SYSTEM_FONT);
    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    if (!GetObjectA(src, sizeof lf, &lf)) memset(&lf, 0, sizeof lf);
    // Weight 0 means "don't care", which the fonts draw as normal: derive from normal, so
    // that the bold font is never lighter than the normal one.
    if (lf.lfWeight == 0) lf.lfWeight = FW_NORMAL;

    if (nEscapement) {
        lf.lfEscapement = nEscapement;
        lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
        // Only outline fonts can be rotated.
        if (!(ctl->tm.tmPitchAndFamily & TMPF_TRUETYPE)) {
            lf.lfCharSet = DEFAULT_CHARSET;
            lf.lfClipPrecision = 0;
            lf.lfQuality = 0;
            lf.lfPitchAndFamily = 0;
            lstrcpynA(lf.lfFaceName, "Arial", LF_FACESIZE);
        }
    }

    LOGFONTA normal = lf;
    // Example: a 700 font gives a normal font of 400 and, below, a bold one of 700; a 900 font
    // gives 600 and 900.
    if (normal.lfWeight > FW_NORMAL) normal.lfWeight = Max(normal.lfWeight - 300, FW_THIN);
    ctl->hFontNormal = CreateFontIndirectA(&normal);

    LOGFONTA bold = lf;
    // Example: 400 gives 700, 100 gives 400; FW_HEAVY caps the sum.
    if (bold.lfWeight <= FW_NORMAL) bold.lfWeight = Min(bold.lfWeight + 300, FW_HEAVY);
    ctl->hFontBold = CreateFontIndirectA(&bold);
}

extern "C" void PvlStyle_CardGap(PVLTABS_INSTANCE *ctl, int iFirst, int iLast, int iRow, BOOL fVertical, int lo,
                                 int hi, int *pgL, int *pgR) {
    // The front row's gap runs under the current tab alone, a back row's under all its tabs.
    PVLTABS_TAB *start = iRow == 0 ? PvlStyle_CurrentTab(ctl) : &ctl->Tabs[iFirst];
    PVLTABS_TAB *end = iRow == 0 ? PvlStyle_CurrentTab(ctl) : &ctl->Tabs[iLast];
    *pgL = Max(*PvlStyle_AlongPos(start, fVertical), lo);
    *pgR = Min(*PvlStyle_AlongPos(end, fVertical) + *PvlStyle_AlongShown(end, fVertical) - 1, hi);
}

extern "C" void PvlStyle_PlaceButtonPair(PVLTABS_INSTANCE *ctl, BOOL fVertical, int along, int across) {
    if (fVertical) {
        ctl->ptLeftButton = {across, along};
        // The second button sits one button length further along.
        ctl->ptRightButton = {across, along + ctl->cyButton};
    } else {
        ctl->ptLeftButton = {along, across};
        ctl->ptRightButton = {along + ctl->cxButton, across};
    }
}

extern "C" void PvlStyle_MeasureContent(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *tab, BOOL fTurned, int *pgw,
                                        int *pgh, int *plw, int *plh) {
    // The application may change a graphic under the same handle: measured every time.
    PvlTabs_GetGraphicSize(ctl, tab, pgw, pgh);
    PvlTabs_MeasureLabel(ctl, tab, fTurned, plw, plh);
}

extern "C" HINSTANCE PvlStyle_ResourceInstance(void) {
    // With no resource module set, GetModuleHandleA(nullptr) gives the program's own module.
    return PvlTabs_hInstRes ? PvlTabs_hInstRes : GetModuleHandleA(nullptr);
}

extern "C" void PvlStyle_ExcludeRect(PVLTABS_INSTANCE *ctl, HDC hdc, int left, int top, int right, int bottom) {
    HRGN rgn = CreateRectRgn(left, top, right, bottom);
    PvlTabs_ExcludeClipRgn(ctl, hdc, rgn);
    // The region is deleted right after the call, so the call must not keep the handle.
    if (rgn) DeleteObject(rgn);
}

extern "C" void PvlStyle_LoadScrollBitmap(PVLTABS_INSTANCE *ctl, int idBitmap) {
    ctl->hDefButtonBitmap = LoadBitmapA(PvlStyle_ResourceInstance(), MAKEINTRESOURCEA(idBitmap));
    // Cleared first, so a failed load leaves 0 sizes and the layout makes buttons of the padding
    // alone.
    memset(&ctl->bmButton, 0, sizeof ctl->bmButton);
    if (ctl->hDefButtonBitmap) GetObjectA(ctl->hDefButtonBitmap, sizeof ctl->bmButton, &ctl->bmButton);
}
