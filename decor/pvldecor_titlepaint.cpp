// Painting of the title decoration: caption or window colours, the inactive looks, and the
// text shortened with "..." where it does not fit.
#include "decor/pvldec_internal.h"
#include "tabs/pvlutil.h"

// The inactive caption look: light gray text on dark gray.
static const COLORREF kInactiveText = RGB(192, 192, 192);
static const COLORREF kInactiveBack = RGB(128, 128, 128);

// -1 stands for an unset colour and yields the given system colour.
static COLORREF OrDefault(COLORREF color, int sysColor) {
    return color != static_cast<COLORREF>(-1) ? color : GetSysColor(sysColor);
}

extern "C" void PvlDecor_PaintTitle(PVLDT_INSTANCE *inst, HDC hdc) {
    HWND hwnd = inst->hwnd;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    const BOOL fWindowColors = (style & PVLDTS_WINDOWCOLORS) != 0;
    COLORREF back = OrDefault(inst->colorBg, fWindowColors ? COLOR_WINDOW : COLOR_ACTIVECAPTION);
    COLORREF text = OrDefault(inst->colorFg, fWindowColors ? COLOR_WINDOWTEXT : COLOR_CAPTIONTEXT);

    // The text buffer is the paint's work area: without it nothing is drawn.
    char *buffer = static_cast<char *>(LocalAlloc(LPTR, PVLDT_MAXTEXT + 1));
    if (!buffer) return;

    HBRUSH brush = nullptr, ownBrush = nullptr;
    BOOL fEmbossed = FALSE;
    // Window colours follow the parent's WM_CTLCOLORSTATIC answer. With a brush, active titles
    // take the DC's text and background colours. Inactive titles are embossed where
    // PvlDecor_IsWin95Shell holds, and grayed elsewhere. Without a brush nothing is filled.
    if (fWindowColors) {
        brush = PvlDecor_ParentBrush(hwnd, hdc);
        if (brush) {
            if (inst->fActive) text = GetTextColor(hdc);
            else if (PvlDecor_IsWin95Shell()) fEmbossed = TRUE;
            else text = GetSysColor(COLOR_GRAYTEXT);
            back = GetBkColor(hdc);
        }
    } else if (inst->fActive) {
        // An active caption uses the set brush, or else a solid brush of the background colour
        // that is made here and deleted at the end.
        brush = inst->hBrush ? inst->hBrush : (ownBrush = CreateSolidBrush(back));
    } else {
        text = kInactiveText;
        back = kInactiveBack;
        brush = ownBrush = CreateSolidBrush(back);
    }

    RECT rc;
    GetClientRect(hwnd, &rc);
    // The fill is skipped for a transparent DC or a WS_EX_TRANSPARENT window, leaving what lies
    // beneath visible.
    if (brush && GetBkMode(hdc) != TRANSPARENT && !(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TRANSPARENT))
        FillRect(hdc, &rc, brush);

    HGDIOBJ oldFont = inst->hFont ? SelectObject(hdc, inst->hFont) : nullptr;
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    // Left wins over right, and neither gives centred text. Single lines are centred vertically;
    // multiline text wraps instead.
    UINT format = (style & PVLDTS_LEFT) ? DT_LEFT : (style & PVLDTS_RIGHT) ? DT_RIGHT : DT_CENTER;
    if (style & PVLDTS_NOPREFIX) format |= DT_NOPREFIX;
    format |= (style & PVLDTS_MULTILINE) ? DT_WORDBREAK : DT_VCENTER;
    // Caption-coloured or bordered titles get a margin of half an average character on each side,
    // 4 pixels for tmAveCharWidth 8.
    if (!fWindowColors || (style & WS_BORDER)) InflateRect(&rc, -(tm.tmAveCharWidth / 2), 0);

    const int cch = GetWindowTextA(hwnd, buffer, PVLDT_MAXTEXT + 1);
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldText = GetTextColor(hdc);
    // The emboss draws the text in the highlight colour one pixel down and right, then the
    // shadow-coloured text over it at its own place.
    if (fEmbossed) {
        SetTextColor(hdc, GetSysColor(COLOR_BTNHIGHLIGHT));
        PvlDecor_DrawTextEllipsis(hdc, buffer, cch, &rc, format, 1);
        text = GetSysColor(COLOR_BTNSHADOW);
    }
    SetTextColor(hdc, text);
    PvlDecor_DrawTextEllipsis(hdc, buffer, cch, &rc, format, 0);

    // The DC's text colour, background mode and font are put back, and the brush made here and the
    // buffer are freed.
    SetTextColor(hdc, oldText);
    SetBkMode(hdc, oldMode);
    if (oldFont) SelectObject(hdc, oldFont);
    if (ownBrush) DeleteObject(ownBrush);
    LocalFree(buffer);
}
