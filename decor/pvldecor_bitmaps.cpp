// Bitmap work of the bullet and bitmap decorations: the key colour and the embossed look.
#include "decor/pvldec_internal.h"
#include "tabs/pvlutil.h"

extern "C" COLORREF PvlDecor_TopLeftColor(HBITMAP hbm) {
    HDC hdc = CreateCompatibleDC(nullptr);
    if (!hdc) return CLR_INVALID;
    HGDIOBJ old = SelectObject(hdc, hbm);
    const COLORREF color = GetPixel(hdc, 0, 0);
    SelectObject(hdc, old);
    DeleteDC(hdc);
    return color;
}

// Like a disabled button's picture, but on the button face rather than the picture's own
// background, whatever colour that was.
extern "C" void PvlDecor_EmbossBitmap(HBITMAP hbm) { PvlEmbossBitmap(hbm, GetSysColor(COLOR_BTNFACE)); }
