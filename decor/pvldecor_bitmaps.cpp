// Bitmap work of the bullet and bitmap decorations: the key colour and the embossed look.
#include "decor/pvldec_internal.h"
#include <vector>

extern "C" COLORREF PvlDecor_TopLeftColor(HBITMAP hbm) {
    HDC hdc = CreateCompatibleDC(nullptr);
    if (!hdc) return CLR_INVALID;
    HGDIOBJ old = SelectObject(hdc, hbm);
    const COLORREF color = GetPixel(hdc, 0, 0);
    SelectObject(hdc, old);
    DeleteDC(hdc);
    return color;
}

static DWORD DibPixel(COLORREF color) {
    return static_cast<DWORD>(GetRValue(color)) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

// Pixels of the top-left colour are the background. Like text engraved in a button face: the
// picture's pixels whose lower-right neighbour is background take the highlight colour, the
// background pixels whose lower-right neighbour is picture the shadow colour, all else the face.
extern "C" void PvlDecor_EmbossBitmap(HBITMAP hbm) {
    BITMAP bm;
    if (!GetObjectA(hbm, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return;
    const int w = bm.bmWidth, h = bm.bmHeight;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<size_t>(w) * h);
    HDC hdc = CreateCompatibleDC(nullptr);
    if (!hdc) return;
    if (GetDIBits(hdc, hbm, 0, h, pixels.data(), &bi, DIB_RGB_COLORS) == h) {
        const DWORD key = pixels[0];
        auto isBack = [&](int x, int y) { return x >= w || y >= h || pixels[static_cast<size_t>(y) * w + x] == key; };
        const DWORD face = DibPixel(GetSysColor(COLOR_BTNFACE));
        const DWORD light = DibPixel(GetSysColor(COLOR_BTNHIGHLIGHT));
        const DWORD shadow = DibPixel(GetSysColor(COLOR_BTNSHADOW));
        std::vector<DWORD> out(pixels.size(), face);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                const bool back = isBack(x, y), nextBack = isBack(x + 1, y + 1);
                if (!back && nextBack) out[static_cast<size_t>(y) * w + x] = light;
                else if (back && !nextBack) out[static_cast<size_t>(y) * w + x] = shadow;
            }
        SetDIBits(hdc, hbm, 0, h, out.data(), &bi, DIB_RGB_COLORS);
    }
    DeleteDC(hdc);
}
