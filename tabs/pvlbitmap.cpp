// Bitmap helpers shared by the tab control's scroll buttons, the notebook styles and the
// decoration controls: colour replacement, the embossed disabled look, copying, an owner-drawn
// bitmap push button and a solid fill. None keeps state; every object made here dies here.
#include "tabs/pvlutil.h"
#include <algorithm>
#include <vector>

namespace {

// Raster operation that paints the brush where the monochrome source is 1 and keeps the
// destination where it is 0: ((D ^ P) & S) ^ D.
const DWORD ROP_BRUSH_WHERE_SOURCE = 0x00E20746;

// Frame and bevel of the bitmap button
const int BEVEL_WIDTH = 2;             // highlight and shadow lines on each edge when released
const int PRESSED_SHIFT = 3;           // inset of the content from the top-left when pressed
const int BUTTON_TEXT_MAX = 80;        // caption buffer, terminator included
const int TEXT_MEASURE_WIDTH = 32000;  // room to measure a one-line caption in
const int BITMAP_TEXT_GAP_V = 4;       // between bitmap and caption when stacked

// A memory DC with one bitmap selected for its lifetime; empty when either step fails (for
// example when the bitmap is selected into another DC).
class BitmapDC {
public:
    explicit BitmapDC(HBITMAP hbm, HDC hdcRef = nullptr) : dc_(CreateCompatibleDC(hdcRef)) {
        if (!dc_) return;
        old_ = SelectObject(dc_, hbm);
        if (!old_) {
            DeleteDC(dc_);
            dc_ = nullptr;
        }
    }
    ~BitmapDC() {
        if (!dc_) return;
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    BitmapDC(const BitmapDC &) = delete;
    BitmapDC &operator=(const BitmapDC &) = delete;
    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HDC dc_;
    HGDIOBJ old_ = nullptr;
};

bool GetBitmapInfo(HBITMAP hbm, BITMAP *pbm) {
    return hbm && GetObjectA(hbm, sizeof(*pbm), pbm) >= (int)sizeof(*pbm) && pbm->bmWidth > 0 && pbm->bmHeight > 0;
}

// A colour as a pixel of a 32-bpp DIB, which keeps blue in the low byte.
DWORD ColorToDib(COLORREF c) { return (DWORD)GetRValue(c) << 16 | (DWORD)GetGValue(c) << 8 | GetBValue(c); }

void FillArea(HDC hdc, int x, int y, int cx, int cy, HBRUSH hbr) {
    if (cx <= 0 || cy <= 0) return;
    const RECT rc = {x, y, x + cx, y + cy};
    FillRect(hdc, &rc, hbr);
}

COLORREF DisabledTextColor() {
    const COLORREF gray = GetSysColor(COLOR_GRAYTEXT);
    if (gray != GetSysColor(COLOR_BTNFACE)) return gray;
    return gray == RGB(192, 192, 192) ? RGB(128, 128, 128) : RGB(192, 192, 192);
}

COLORREF PixelAtOrigin(HBITMAP hbm) {
    BitmapDC dc(hbm);
    return dc ? GetPixel(dc.get(), 0, 0) : CLR_INVALID;
}

// Draws the released bevel inside rc: two highlight lines on the top and left edges, each one
// pixel shorter than the edge so that the shadow owns the far corners, and two shadow lines on
// the bottom and right edges.
void DrawReleasedBevel(HDC hdc, const RECT &rc) {
    HBRUSH hbrHighlight = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    HBRUSH hbrShadow = GetSysColorBrush(COLOR_BTNSHADOW);
    for (int i = 0; i < BEVEL_WIDTH; ++i) {
        const int left = rc.left + i, top = rc.top + i, right = rc.right - i, bottom = rc.bottom - i;
        FillArea(hdc, left, top, right - left - 1, 1, hbrHighlight);
        FillArea(hdc, left, top, 1, bottom - top - 1, hbrHighlight);
        FillArea(hdc, left, bottom - 1, right - left, 1, hbrShadow);
        FillArea(hdc, right - 1, top, 1, bottom - top, hbrShadow);
    }
}

// Places the bitmap (bw x bh) in rc beside the caption (tw x th, aveChar wide gaps) as
// nPlacement asks, and gives the caption what is left of rc.
POINT PlaceBitmap(RECT *rc, int nPlacement, int bw, int bh, int tw, int th, int aveChar) {
    const int w = rc->right - rc->left, h = rc->bottom - rc->top;
    POINT pt = {rc->left + std::max((w - bw) / 2, 0), rc->top + std::max((h - bh) / 2, 0)};
    switch (nPlacement) {
    case 1:
        pt.x = rc->left + std::max((w - bw - aveChar - tw) / 2, 0);
        rc->left = pt.x + bw + aveChar;
        break;
    case 2:
        pt.x = rc->left + std::max((w - tw - aveChar - bw) / 2, 0) + aveChar + tw;
        rc->right = pt.x - aveChar;
        break;
    case 3:
        pt.y = rc->top + std::max((h - bh - BITMAP_TEXT_GAP_V - th) / 2, 0);
        rc->top = pt.y + bh + BITMAP_TEXT_GAP_V;
        break;
    case 4:
        pt.y = rc->top + std::max((h - th - BITMAP_TEXT_GAP_V - bh) / 2, 0) + th + BITMAP_TEXT_GAP_V;
        rc->bottom = pt.y - BITMAP_TEXT_GAP_V;
        break;
    default:
        break;
    }
    return pt;
}

UINT CaptionFormat(int nPlacement) {
    switch (nPlacement) {
    case 1: return DT_SINGLELINE | DT_VCENTER;
    case 2: return DT_SINGLELINE | DT_RIGHT | DT_VCENTER;
    case 3: return DT_SINGLELINE | DT_CENTER;
    default: return DT_SINGLELINE | DT_CENTER | DT_BOTTOM;
    }
}

}  // namespace

extern "C" {

void WINAPI PvlReplaceBitmapColor(HBITMAP hbm, COLORREF crFrom, COLORREF crTo) {
    BITMAP bm;
    if (!GetBitmapInfo(hbm, &bm)) return;
    if (bm.bmPlanes == 1 && bm.bmBitsPixel == 1) return;
    BitmapDC image(hbm);
    if (!image) return;
    HBITMAP hbmMask = CreateBitmap(bm.bmWidth, bm.bmHeight, 1, 1, nullptr);
    if (!hbmMask) return;
    HBRUSH hbrTo = CreateSolidBrush(crTo);
    if (hbrTo) {
        BitmapDC mask(hbmMask);
        if (mask) {
            // Colour to monochrome: 1 exactly where the pixel equals the background colour.
            const COLORREF oldBk = SetBkColor(image.get(), crFrom);
            BitBlt(mask.get(), 0, 0, bm.bmWidth, bm.bmHeight, image.get(), 0, 0, SRCCOPY);
            // Monochrome to colour: 1 bits become white (all ones), 0 bits black.
            SetBkColor(image.get(), RGB(255, 255, 255));
            const COLORREF oldText = SetTextColor(image.get(), RGB(0, 0, 0));
            HGDIOBJ oldBrush = SelectObject(image.get(), hbrTo);
            BitBlt(image.get(), 0, 0, bm.bmWidth, bm.bmHeight, mask.get(), 0, 0, ROP_BRUSH_WHERE_SOURCE);
            SelectObject(image.get(), oldBrush);
            SetTextColor(image.get(), oldText);
            SetBkColor(image.get(), oldBk);
        }
        DeleteObject(hbrTo);
    }
    DeleteObject(hbmMask);
}

// The embossed look: the outline of the pixels that differ from pixel (0, 0), lit at the lower
// right and shaded at the upper left, on the bitmap's own background colour or on *pcrGround.
static void Emboss(HBITMAP hbm, const COLORREF *pcrGround) {
    BITMAP bm;
    if (!GetBitmapInfo(hbm, &bm)) return;
    const int w = bm.bmWidth, h = bm.bmHeight;
    BitmapDC image(hbm);
    if (!image) return;

    // Work on a 32-bpp copy, so that the foreground test compares whole pixels whatever the
    // bitmap's own format is.
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void *pvBits = nullptr;
    HBITMAP hbmWork = CreateDIBSection(image.get(), &bi, DIB_RGB_COLORS, &pvBits, nullptr, 0);
    if (!hbmWork) return;
    {
        BitmapDC work(hbmWork);
        if (work) {
            // Monochrome bitmaps cross over as black (0) and white (1) both ways.
            SetTextColor(work.get(), RGB(0, 0, 0));
            SetBkColor(work.get(), RGB(255, 255, 255));
            BitBlt(work.get(), 0, 0, w, h, image.get(), 0, 0, SRCCOPY);
            GdiFlush();

            DWORD *px = static_cast<DWORD *>(pvBits);
            const DWORD bg = px[0] & 0xFFFFFF;
            const DWORD ground = pcrGround ? ColorToDib(*pcrGround) : bg;
            const DWORD highlight = ColorToDib(GetSysColor(COLOR_BTNHIGHLIGHT));
            const DWORD shadow = ColorToDib(GetSysColor(COLOR_BTNSHADOW));
            std::vector<unsigned char> fg(static_cast<size_t>(w) * h);
            for (size_t i = 0; i < fg.size(); ++i) fg[i] = (px[i] & 0xFFFFFF) != bg;
            // The neighbour at (x + 1, y + 1); outside the bitmap it counts as background.
            auto fgBelowRight = [&](int x, int y) { return x + 1 < w && y + 1 < h && fg[(size_t)(y + 1) * w + x + 1]; };
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const bool self = fg[(size_t)y * w + x];
                    const bool next = fgBelowRight(x, y);
                    DWORD out = ground;
                    if (self && !next) out = highlight;
                    else if (!self && next) out = shadow;
                    px[(size_t)y * w + x] = out;
                }
            }
            BitBlt(image.get(), 0, 0, w, h, work.get(), 0, 0, SRCCOPY);
        }
    }
    DeleteObject(hbmWork);
}

void WINAPI PvlDisableBitmap(HBITMAP hbm) { Emboss(hbm, nullptr); }

void WINAPI PvlEmbossBitmap(HBITMAP hbm, COLORREF crGround) { Emboss(hbm, &crGround); }

HBITMAP WINAPI PvlCopyBitmap(HBITMAP hbm) {
    BITMAP bm;
    if (!GetBitmapInfo(hbm, &bm)) return nullptr;
    BitmapDC src(hbm);
    if (!src) return nullptr;
    // Compatible with a memory DC that holds hbm: the copy takes hbm's format.
    HBITMAP hbmCopy = CreateCompatibleBitmap(src.get(), bm.bmWidth, bm.bmHeight);
    if (!hbmCopy) return nullptr;
    {
        BitmapDC dst(hbmCopy);
        if (dst) {
            BitBlt(dst.get(), 0, 0, bm.bmWidth, bm.bmHeight, src.get(), 0, 0, SRCCOPY);
            return hbmCopy;
        }
    }
    DeleteObject(hbmCopy);
    return nullptr;
}

void WINAPI PvlDrawBitmapButton(HWND hwndNotify, const DRAWITEMSTRUCT *pdis, HBITMAP hbm, int nPlacement) {
    if (!pdis) return;
    HDC hdc = pdis->hDC;
    const bool fPressed = (pdis->itemState & ODS_SELECTED) != 0;
    const bool fFocusFrame = (pdis->itemState & (ODS_SELECTED | ODS_FOCUS)) != 0;
    const bool fDisabled = (pdis->itemState & ODS_DISABLED) != 0;
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    RECT rc = pdis->rcItem;
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;

    // Black frame with open corners, which take the parent's background colour.
    HBRUSH hbrBlack = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    FillArea(hdc, rc.left + 1, rc.top, w - 2, 1, hbrBlack);
    FillArea(hdc, rc.left + 1, rc.bottom - 1, w - 2, 1, hbrBlack);
    FillArea(hdc, rc.left, rc.top + 1, 1, h - 2, hbrBlack);
    FillArea(hdc, rc.right - 1, rc.top + 1, 1, h - 2, hbrBlack);
    if (hwndNotify) {
        SendMessageA(hwndNotify, WM_CTLCOLORBTN, (WPARAM)hdc, (LPARAM)pdis->hwndItem);
        const COLORREF crCorner = GetBkColor(hdc);
        SetPixelV(hdc, rc.left, rc.top, crCorner);
        SetPixelV(hdc, rc.right - 1, rc.top, crCorner);
        SetPixelV(hdc, rc.left, rc.bottom - 1, crCorner);
        SetPixelV(hdc, rc.right - 1, rc.bottom - 1, crCorner);
    }

    InflateRect(&rc, -1, -1);
    if (fFocusFrame) {
        FrameRect(hdc, &rc, hbrBlack);
        InflateRect(&rc, -1, -1);
    }
    FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));

    if (fPressed) {
        HBRUSH hbrShadow = GetSysColorBrush(COLOR_BTNSHADOW);
        FillArea(hdc, rc.left, rc.top, 1, rc.bottom - rc.top, hbrShadow);
        FillArea(hdc, rc.left, rc.top, rc.right - rc.left, 1, hbrShadow);
        rc.left += PRESSED_SHIFT;
        rc.top += PRESSED_SHIFT;
        rc.right -= 1;
        rc.bottom -= 1;
    } else {
        DrawReleasedBevel(hdc, rc);
        InflateRect(&rc, -BEVEL_WIDTH, -BEVEL_WIDTH);
    }
    const RECT rcFocus = rc;

    char text[BUTTON_TEXT_MAX] = "";
    int tw = 0, th = 0;
    if (nPlacement >= 1 && nPlacement <= 4 && pdis->hwndItem) {
        GetWindowTextA(pdis->hwndItem, text, BUTTON_TEXT_MAX);
        if (text[0]) {
            RECT rcText = {0, 0, TEXT_MEASURE_WIDTH, rc.bottom - rc.top};
            DrawTextA(hdc, text, -1, &rcText, DT_CALCRECT | DT_SINGLELINE);
            tw = rcText.right - rcText.left;
            th = rcText.bottom - rcText.top;
        }
    }

    BITMAP bm;
    if (GetBitmapInfo(hbm, &bm)) {
        TEXTMETRICA tm = {};
        GetTextMetricsA(hdc, &tm);
        const POINT pt = PlaceBitmap(&rc, nPlacement, bm.bmWidth, bm.bmHeight, tw, th, tm.tmAveCharWidth);
        const COLORREF crKey = PixelAtOrigin(hbm);
        if (crKey != CLR_INVALID) PvlReplaceBitmapColor(hbm, crKey, GetSysColor(COLOR_BTNFACE));
        if (fDisabled) PvlDisableBitmap(hbm);
        BitmapDC image(hbm, hdc);
        if (image) BitBlt(hdc, pt.x, pt.y, bm.bmWidth, bm.bmHeight, image.get(), 0, 0, SRCCOPY);
    }

    if (text[0]) {
        const COLORREF oldText = SetTextColor(hdc, fDisabled ? DisabledTextColor() : GetSysColor(COLOR_BTNTEXT));
        DrawTextA(hdc, text, -1, &rc, CaptionFormat(nPlacement));
        SetTextColor(hdc, oldText);
    }

    if (fFocusFrame) DrawFocusRect(hdc, &rcFocus);
    SetBkMode(hdc, oldMode);
}

void WINAPI PvlFillSolidRect(HDC hdc, int x, int y, int cx, int cy, COLORREF color) {
    HBRUSH hbr = CreateSolidBrush(color);
    if (!hbr) return;
    const RECT rc = {x, y, x + cx, y + cy};
    FillRect(hdc, &rc, hbr);
    DeleteObject(hbr);
}

}  // extern "C"
