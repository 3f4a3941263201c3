// Drawing a title's text: one line that does not fit is shortened to the longest start that
// fits followed by "...".
#include "decor/pvldec_internal.h"
#include <cstring>

static const char kEllipsis[] = "...";

// Flags that change how wide a single line measures.
static const UINT kMeasureFlags = DT_NOPREFIX | DT_EXPANDTABS;

// Gives the width and height of one line: DT_CALCRECT grows the empty rectangle to fit the text
// without drawing it.
static SIZE MeasureLine(HDC hdc, LPCSTR text, int cch, UINT uFormat) {
    RECT rc = {0, 0, 0, 0};
    DrawTextA(hdc, text, cch, &rc, DT_CALCRECT | DT_SINGLELINE | (uFormat & kMeasureFlags));
    return {rc.right - rc.left, rc.bottom - rc.top};
}

static BOOL HasLineBreak(LPCSTR text, int cch) {
    return std::memchr(text, '\r', cch) || std::memchr(text, '\n', cch);
}

extern "C" void PvlDecor_DrawTextEllipsis(HDC hdc, LPCSTR lpszText, int cch, const RECT *prc, UINT uFormat, int offset) {
    if (!lpszText) return;
    if (cch < 0) cch = lstrlenA(lpszText);
    // An empty text draws nothing at all.
    if (cch == 0) return;
    RECT rc = *prc;

    int dy = 0;
    // dy is half the free height, measured with the caller's format minus the vertical placement
    // bits. For example, 30 pixels of space and a 16-pixel text give 7.
    if (uFormat & DT_VCENTER) {
        RECT calc = rc;
        DrawTextA(hdc, lpszText, cch, &calc, DT_CALCRECT | (uFormat & ~(DT_VCENTER | DT_BOTTOM)));
        dy = ((rc.bottom - rc.top) - (calc.bottom - calc.top)) / 2;
    }

    // Several lines are drawn as they come, from the centred top.
    if (((uFormat & DT_WORDBREAK) && !(uFormat & DT_SINGLELINE)) || HasLineBreak(lpszText, cch)) {
        rc.top += dy;
        OffsetRect(&rc, offset, offset);
        DrawTextA(hdc, lpszText, cch, &rc, uFormat & ~DT_VCENTER);
        return;
    }

    // From here the text is treated as one line. DT_NOCLIP is removed so the drawn text is clipped
    // to the rectangle.
    uFormat = (uFormat | DT_SINGLELINE) & ~(DT_WORDBREAK | DT_NOCLIP);
    const int width = rc.right - rc.left;
    OffsetRect(&rc, offset, offset);
    if (MeasureLine(hdc, lpszText, cch, uFormat).cx <= width) {
        DrawTextA(hdc, lpszText, cch, &rc, uFormat);
        return;
    }

    const SIZE ellipsis = MeasureLine(hdc, kEllipsis, 3, uFormat);
    const char *end = lpszText + cch;
    SIZE kept = {0, 0};
    // Characters are dropped from the end one at a time. CharPrevA does the stepping, so a
    // double-byte character is never split. Dropping stops once the kept start plus "..." fits the
    // width. If even the first character alone does not fit, only "..." is drawn.
    while (end > lpszText) {
        end = CharPrevA(lpszText, end);
        if (end == lpszText) break;
        kept = MeasureLine(hdc, lpszText, static_cast<int>(end - lpszText), uFormat);
        if (kept.cx + ellipsis.cx <= width) break;
    }
    if (end == lpszText) {
        DrawTextA(hdc, kEllipsis, 3, &rc, uFormat);
        return;
    }

    // The kept start and the dots are drawn as two pieces, so alignment is worked out here. For
    // DT_CENTER, a width of 100 with 60 kept and 12 for the dots gives x = left + 14.
    int x = rc.left;
    if (uFormat & DT_RIGHT) x = rc.right - kept.cx - ellipsis.cx;
    else if (uFormat & DT_CENTER) x = rc.left + (width - kept.cx - ellipsis.cx) / 2;
    // The vertical centring offset is applied here; rc already carries the emboss offset.
    const int y = rc.top + dy;
    const UINT lineFormat = DT_SINGLELINE | DT_NOCLIP | DT_LEFT | DT_TOP | (uFormat & kMeasureFlags);
    RECT part = {x, y, x + kept.cx, y + kept.cy};
    DrawTextA(hdc, lpszText, static_cast<int>(end - lpszText), &part, lineFormat);
    part = {x + kept.cx, y, x + kept.cx + ellipsis.cx, y + ellipsis.cy};
    DrawTextA(hdc, kEllipsis, 3, &part, lineFormat);
}
