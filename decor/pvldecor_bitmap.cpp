// The bitmap decoration: a bitmap, or the best fit of a list, placed in one of twelve ways
// (stretched, tiled and brick-tiled among them), optionally transparent and embossed.
#include "decor/pvldec_internal.h"
#include "tabs/pvlutil.h"
#include <climits>
#include <cstdlib>

// Picks, from a null-terminated array, the bitmap for an area of cx x cy. Slack is (cx - width) +
// (cy - height). Among bitmaps that fit both ways the least slack wins; if none fits, the slack
// nearest zero wins, and on ties the earlier entry wins. For 100 x 50, an 80 x 40 bitmap fits with
// slack 30. A 120 x 40 bitmap does not fit but has |slack| 10, so it is taken only when nothing
// fits. A null array, or any entry that is not a readable bitmap, gives null.
extern "C" HBITMAP PvlDecorBitmap_ChooseBitmap(HBITMAP *lpBitmaps, int cx, int cy) {
    if (!lpBitmaps) return nullptr;
    HBITMAP fitting = nullptr, nearest = nullptr;
    int fittingSlack = INT_MAX, nearestSlack = INT_MAX;
    for (HBITMAP *p = lpBitmaps; *p; p++) {
        // Any other kind of object would describe itself in other terms than a size.
        BITMAP bm;
        if (GetObjectType(*p) != OBJ_BITMAP || !GetObjectA(*p, sizeof bm, &bm)) return nullptr;
        const int dx = cx - bm.bmWidth, dy = cy - bm.bmHeight;
        const int slack = dx + dy;
        if (dx >= 0 && dy >= 0 && slack < fittingSlack) {
            fittingSlack = slack;
            fitting = *p;
        }
        if (std::abs(slack) < nearestSlack) {
            nearestSlack = std::abs(slack);
            nearest = *p;
        }
    }
    return fitting ? fitting : nearest;
}

// Offset of a picture of w x h in a client area of cx x cy for the fixed placements.
static POINT PlaceOffset(int placement, int cx, int cy, int w, int h) {
    switch (placement) {
    case PVLDBMPS_TOPLEFT: return {0, 0};
    case PVLDBMPS_TOP: return {(cx - w) / 2, 0};
    case PVLDBMPS_TOPRIGHT: return {cx - w, 0};
    case PVLDBMPS_LEFT: return {0, (cy - h) / 2};
    case PVLDBMPS_RIGHT: return {cx - w, (cy - h) / 2};
    case PVLDBMPS_BOTTOMLEFT: return {0, cy - h};
    case PVLDBMPS_BOTTOM: return {(cx - w) / 2, cy - h};
    case PVLDBMPS_BOTTOMRIGHT: return {cx - w, cy - h};
    // Any other placement value centres the picture. Integer halves round toward zero, so cx 100
    // and w 40 give 30. A picture larger than the area gets a negative offset and loses pixels on
    // both sides.
    default: return {(cx - w) / 2, (cy - h) / 2};
    }
}

// Draws from a memory DC. A bitmap with no readable size, or with a zero width or height, draws
// nothing, which also keeps the tiling loops from stepping by zero.
static void DrawPicture(HDC hdc, HBITMAP picture, int placement, const RECT &rc) {
    BITMAP bm;
    if (!GetObjectA(picture, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return;
    const int w = bm.bmWidth, h = bm.bmHeight;
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, picture);
    if (placement == PVLDBMPS_STRETCH) {
        // COLORONCOLOR drops squeezed pixel rows rather than blending them, and the caller's mode
        // is restored afterwards.
        const int oldMode = SetStretchBltMode(hdc, COLORONCOLOR);
        StretchBlt(hdc, rc.left, rc.top, cx, cy, memory, 0, 0, w, h, SRCCOPY);
        SetStretchBltMode(hdc, oldMode);
    } else if (placement == PVLDBMPS_TILE || placement == PVLDBMPS_BRICK) {
        for (int row = 0, y = 0; y < cy; row++, y += h) {
            // Brick placement starts odd rows half a tile to the left. With w = 32 those rows are
            // drawn at -16, 16, 48 and so on, so the joints alternate between rows.
            const int start = (placement == PVLDBMPS_BRICK && row % 2) ? -(w / 2) : 0;
            for (int x = start; x < cx; x += w) BitBlt(hdc, rc.left + x, rc.top + y, w, h, memory, 0, 0, SRCCOPY);
        }
    } else {
        const POINT at = PlaceOffset(placement, cx, cy, w, h);
        BitBlt(hdc, rc.left + at.x, rc.top + at.y, w, h, memory, 0, 0, SRCCOPY);
    }
    // The old object goes back into the memory DC before it is deleted, so the picture is no
    // longer selected when Paint deletes it.
    SelectObject(memory, old);
    DeleteDC(memory);
}

// The picture to paint, made for this paint: a copy of the bitmap, the placeholder in a dialog
// editor, or a copy of the list's best fit.
static HBITMAP TakePicture(const PVLDBMP_INSTANCE *inst, const RECT &rc) {
    // Always returns a bitmap made for this paint, which Paint deletes. A set single bitmap wins
    // over the list, and in a dialog editor the sample resource stands in for the list.
    if (inst->hBitmap) return PvlCopyBitmap(inst->hBitmap);
    HBITMAP picture = nullptr;
    if (PvlIsDialogEditor(inst->hwnd))
        picture = LoadBitmapA(PvlDecor_ModuleInstance(), MAKEINTRESOURCEA(IDB_PVLDBMP_SAMPLE));
    if (!picture) {
        // The list is matched against the client size. A null list, or one with no usable entry,
        // leaves the picture null and nothing is drawn.
        HBITMAP best = PvlDecorBitmap_ChooseBitmap(inst->lpBitmaps, rc.right - rc.left, rc.bottom - rc.top);
        if (best) picture = PvlCopyBitmap(best);
    }
    return picture;
}

static void Paint(PVLDBMP_INSTANCE *inst, HDC hdc) {
    const DWORD style = static_cast<DWORD>(GetWindowLongA(inst->hwnd, GWL_STYLE));
    COLORREF back = GetSysColor(COLOR_WINDOW);
    // If the parent's WM_CTLCOLORSTATIC answer is a brush, the background colour it left in the DC
    // becomes the replacement colour; otherwise the window colour is used.
    if (PvlDecor_ParentBrush(inst->hwnd, hdc)) back = GetBkColor(hdc);
    RECT rc;
    GetClientRect(inst->hwnd, &rc);
    HBITMAP picture = TakePicture(inst, rc);
    if (!picture) return;
    // Transparency takes the top-left pixel's colour as the key and replaces it with the
    // background colour, only in this paint's picture.
    if (style & PVLDBMPS_TRANSPARENT) PvlReplaceBitmapColor(picture, PvlDecor_TopLeftColor(picture), back);
    // The embossed look needs both the style bit and a disabled window; WM_ENABLE repaints so the
    // look follows the state.
    if ((style & PVLDBMPS_DISABLED) && !IsWindowEnabled(inst->hwnd)) PvlDecor_EmbossBitmap(picture);
    DrawPicture(hdc, picture, style & PVLDBMPS_PLACEMASK, rc);
    DeleteObject(picture);
}

static LRESULT OnSetBitmap(PVLDBMP_INSTANCE *inst, HBITMAP hBitmap) {
    // Only the handle is stored, and this control never deletes it, so it must stay valid while
    // the control can paint.
    inst->hBitmap = hBitmap;
    InvalidateRect(inst->hwnd, nullptr, TRUE);
    return TRUE;
}

static LRESULT OnSetBitmapList(PVLDBMP_INSTANCE *inst, HBITMAP *lpBitmaps) {
    // The array is kept by pointer and walked at every paint, so it must stay valid and
    // null-terminated while set.
    inst->lpBitmaps = lpBitmaps;
    InvalidateRect(inst->hwnd, nullptr, TRUE);
    return TRUE;
}

extern "C" LRESULT CALLBACK PvlDecor_BitmapProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Each message first looks up the instance record. Before it exists or after WM_NCDESTROY
    // there is none, and the message returns 0 without default processing.
    auto *inst = static_cast<PVLDBMP_INSTANCE *>(PvlDecor_AcquireInstance(hwnd, msg, sizeof(PVLDBMP_INSTANCE)));
    if (!inst) return 0;
    switch (msg) {
    case WM_NCDESTROY:
        PvlDecor_FreeInstance(hwnd, inst);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case PVLDBMPM_GETBITMAP: return reinterpret_cast<LRESULT>(inst->hBitmap);
    case PVLDBMPM_GETBITMAPLIST: return reinterpret_cast<LRESULT>(inst->lpBitmaps);
    case PVLDBMPM_SETBITMAP: return OnSetBitmap(inst, reinterpret_cast<HBITMAP>(lParam));
    case PVLDBMPM_SETBITMAPLIST: return OnSetBitmapList(inst, reinterpret_cast<HBITMAP *>(lParam));
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    // HTTRANSPARENT lets mouse input fall through to the window beneath.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_PAINT:
    case WM_PRINTCLIENT: PvlDecor_OnPaint(inst, reinterpret_cast<HDC>(wParam), Paint); return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
