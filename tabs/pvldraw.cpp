// Drawing and measuring helpers of the style painters: lines that include their end point,
// guarded fills, the sizes of a tab's graphic and label, rotated labels with their mnemonic
// underlined, the largest tab size, and the clip step that follows every painted tab.
#include "tabs/pvltabs_internal.h"

namespace {

// Vertical labels are copied into a buffer of this size without their '&' markers.
const int LABEL_COPY_MAX = 255;

// Drawn over a mnemonic character and clipped to its extent; long enough to cover the widest
// character of any face.
const char UNDERLINE_TEXT[] = "___";

// Copies lpszLabel into buf without its mnemonic markers: an '&' is dropped and the character
// after it copied unchanged ("&&" gives one '&'); a final '&' ends the copy.
int StripMnemonics(LPCSTR lpszLabel, char (&buf)[LABEL_COPY_MAX + 1]) {
    int n = 0;
    for (LPCSTR p = lpszLabel; *p && n < LABEL_COPY_MAX; ++p) {
        if (*p == '&') {
            if (!*++p) break;
        }
        buf[n++] = *p;
    }
    buf[n] = '\0';
    return n;
}

void MeasureText(PVLTABS_INSTANCE *ctl, HDC hdc, LPCSTR text, UINT extraFlags, int *pcx, int *pcy) {
    RECT rc = {0, 0, 0, 0};
    UINT flags = DT_CALCRECT | DT_CENTER | extraFlags;
    if (!ctl->fMultiline) flags |= DT_SINGLELINE;
    DrawTextA(hdc, text, -1, &rc, flags);
    *pcx = rc.right - rc.left;
    *pcy = rc.bottom - rc.top;
}

int TextExtent(HDC hdc, LPCSTR text, int n) {
    SIZE size = {0, 0};
    if (n > 0) GetTextExtentPoint32A(hdc, text, n, &size);
    return size.cx;
}

// Draws a rotated label and underlines each mnemonic character. fUp: the text runs upwards
// from (left, bottom); otherwise downwards from (right, top). Distances along the text are
// measured in the DC's (rotated) font, whose extents are given along its baseline.
void DrawRotatedLabel(HDC hdc, LPCSTR lpszLabel, const RECT *prc, bool fUp) {
    if (!lpszLabel || !prc) return;
    char text[LABEL_COPY_MAX + 1];
    const int len = StripMnemonics(lpszLabel, text);
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const int xText = fUp ? prc->left : prc->right;
    const int yText = fUp ? prc->bottom : prc->top;
    ExtTextOutA(hdc, xText, yText, 0, nullptr, text, len, nullptr);

    // Walk the label as StripMnemonics did, so that pos is the marked character's index in text.
    int pos = 0;
    for (LPCSTR p = lpszLabel; *p && pos < len; ++p, ++pos) {
        if (*p != '&') continue;
        ++p;
        if (!*p) break;
        if (*p == '&') continue;   // an escaped '&' is plain text
        const int preceding = TextExtent(hdc, text, pos);
        const int extent = TextExtent(hdc, text + pos, 1);
        const int saved = SaveDC(hdc);
        if (fUp) {
            IntersectClipRect(hdc, prc->left, yText - preceding - extent, prc->right, yText - preceding);
            TextOutA(hdc, xText, yText - preceding, UNDERLINE_TEXT, sizeof(UNDERLINE_TEXT) - 1);
        } else {
            IntersectClipRect(hdc, prc->left, yText + preceding, prc->right, yText + preceding + extent);
            TextOutA(hdc, xText, yText + preceding, UNDERLINE_TEXT, sizeof(UNDERLINE_TEXT) - 1);
        }
        RestoreDC(hdc, saved);
    }
    SetBkMode(hdc, oldMode);
}

}  // namespace

extern "C" {

void PvlTabs_DrawLine(HDC hdc, int x1, int y1, int x2, int y2) {
    // LineTo leaves out its end point: aim one pixel past (x2, y2) along the line.
    int xEnd = x2 < x1 ? x2 - 1 : x2 + 1;
    if (x2 == x1 && y2 != y1) xEnd = x2;
    int yEnd = y2;
    if (y2 < y1) yEnd = y2 - 1;
    else if (y2 > y1) yEnd = y2 + 1;
    MoveToEx(hdc, x1, y1, nullptr);
    LineTo(hdc, xEnd, yEnd);
}

int PvlTabs_FillRect(HDC hdc, const RECT *prc, HBRUSH hbr) {
    if (!prc || prc->top >= prc->bottom || prc->right <= prc->left) return 0;
    return FillRect(hdc, prc, hbr);
}

void PvlTabs_FillSelectedRect(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *tab, HDC hdc, int left, int top,
                              int right, int bottom) {
    const RECT rc = {left, top, right, bottom};
    if (!ctl->fTextOnly && tab && tab->colorBgSel != PVLTABS_NOCOLOR) {
        HBRUSH hbr = CreateSolidBrush(tab->colorBgSel);
        if (hbr) {
            PvlTabs_FillRect(hdc, &rc, hbr);
            DeleteObject(hbr);
            return;
        }
    }
    PvlTabs_FillRect(hdc, &rc, ctl->hbrBackground);
}

void PvlTabs_GetGraphicSize(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *tab, int *pcx, int *pcy) {
    (void)ctl;
    *pcx = *pcy = 0;
    if (!tab || tab->graph.location == PVLTABS_GRAPH_NONE) return;
    if (tab->graph.type == PVLTABS_GRAPH_ICON) {
        *pcx = GetSystemMetrics(SM_CXICON);
        *pcy = GetSystemMetrics(SM_CYICON);
    } else if (tab->graph.type == PVLTABS_GRAPH_BITMAP) {
        BITMAP bm;
        if (tab->graph.item.hBitmap && GetObjectA(tab->graph.item.hBitmap, sizeof(bm), &bm) >= (int)sizeof(bm)) {
            *pcx = bm.bmWidth;
            *pcy = bm.bmHeight;
        }
    }
}

void PvlTabs_GetLabelSize(PVLTABS_INSTANCE *ctl, HDC hdc, const PVLTABS_TAB *tab, int *pcx, int *pcy) {
    *pcx = *pcy = 0;
    if (!tab || !tab->lpszLabel || !*tab->lpszLabel) return;
    MeasureText(ctl, hdc, tab->lpszLabel, 0, pcx, pcy);
}

void PvlTabs_GetVerticalLabelSize(PVLTABS_INSTANCE *ctl, HDC hdc, const PVLTABS_TAB *tab, int *pcx, int *pcy) {
    *pcx = *pcy = 0;
    if (!tab || !tab->lpszLabel) return;
    char text[LABEL_COPY_MAX + 1];
    if (!StripMnemonics(tab->lpszLabel, text)) return;
    // The markers are gone already; an '&' left in the copy is a character of the label.
    int cx, cy;
    MeasureText(ctl, hdc, text, DT_NOPREFIX, &cx, &cy);
    *pcx = cy;
    *pcy = cx;
}

void PvlTabs_DrawLabelUp(HDC hdc, LPCSTR lpszLabel, int reserved, const RECT *prc) {
    (void)reserved;
    DrawRotatedLabel(hdc, lpszLabel, prc, true);
}

void PvlTabs_DrawLabelDown(HDC hdc, LPCSTR lpszLabel, int reserved, const RECT *prc) {
    (void)reserved;
    DrawRotatedLabel(hdc, lpszLabel, prc, false);
}

void PvlTabs_GetMaxTabSize(PVLTABS_INSTANCE *ctl, int *pcxMax, int *pcyMax) {
    *pcxMax = *pcyMax = 0;
    if (ctl->style < 0 || ctl->style >= PVLTABS_NSTYLES) return;
    PVLTABS_MEASURETAB measure = PVLTABS_OPS(ctl)->lpfnMeasureTab;
    if (!measure) return;
    int nPositions = ctl->nTabs + ctl->nFillerTabs;
    if (nPositions > PVLTABS_MAXPOSITIONS) nPositions = PVLTABS_MAXPOSITIONS;
    for (int i = 0; i < nPositions; ++i) {
        int cx = 0, cy = 0;
        measure(ctl, &ctl->Tabs[i], &cx, &cy);
        if (cx > *pcxMax) *pcxMax = cx;
        if (cy > *pcyMax) *pcyMax = cy;
    }
}

void PvlTabs_ExcludeClipRgn(PVLTABS_INSTANCE *ctl, HDC hdc, HRGN hrgn) {
    if (!ctl->hrgnClip || !hrgn) return;
    HRGN hrgnNew = CreateRectRgn(0, 0, 0, 0);
    if (!hrgnNew) return;
    if (CombineRgn(hrgnNew, ctl->hrgnClip, hrgn, RGN_DIFF) == ERROR) {
        DeleteObject(hrgnNew);
        return;
    }
    ctl->nClipType = SelectClipRgn(hdc, hrgnNew);
    DeleteObject(ctl->hrgnClip);
    ctl->hrgnClip = hrgnNew;
}

}  // extern "C"
