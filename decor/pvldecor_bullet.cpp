// The bullet decoration: one of twenty small bitmaps, drawn on the parent's background at the
// left or right edge, embossed while disabled.
#include "decor/pvldec_internal.h"
#include "tabs/pvlutil.h"
#include <algorithm>

// The kind comes from the style's kind bits, and a value past the last kind falls back to the
// first. The loaded bitmap is kept in hLoaded as well, so it can still be deleted after
// PVLDBLTM_SETBITMAP replaces hBitmap.
static void OnCreate(PVLDBLT_INSTANCE *inst) {
    int kind = GetWindowLongA(inst->hwnd, GWL_STYLE) & PVLDBLTS_KINDMASK;
    if (kind >= PVLDBLT_KINDS) kind = 0;
    inst->hBitmap = inst->hLoaded = LoadBitmapA(PvlDecor_ModuleInstance(), MAKEINTRESOURCEA(IDB_PVLDBLT_FIRST + kind));
    // Sending WM_SETFONT here gives hFont a value from the start, which LineHeight uses for
    // text-centred bullets.
    SendMessageA(inst->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), TRUE);
}

static void OnDestroy(PVLDBLT_INSTANCE *inst) {
    // Only the bitmap loaded at creation is deleted; one given with PVLDBLTM_SETBITMAP stays the
    // caller's.
    if (inst->hLoaded) DeleteObject(inst->hLoaded);
    inst->hLoaded = nullptr;
    inst->hBitmap = nullptr;
}

// Height of one text line in the set font, or in the DC's current font when none is set. The DC's
// font is put back afterwards.
static int LineHeight(const PVLDBLT_INSTANCE *inst, HDC hdc) {
    HGDIOBJ old = inst->hFont ? SelectObject(hdc, inst->hFont) : nullptr;
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    if (old) SelectObject(hdc, old);
    return tm.tmHeight;
}

static void Paint(PVLDBLT_INSTANCE *inst, HDC hdc) {
    const DWORD style = static_cast<DWORD>(GetWindowLongA(inst->hwnd, GWL_STYLE));
    RECT rc;
    GetClientRect(inst->hwnd, &rc);
    COLORREF back = GetSysColor(COLOR_WINDOW);
    // A brush from the parent fills the background and supplies the key's replacement colour;
    // without one, the window colour does both.
    HBRUSH brush = PvlDecor_ParentBrush(inst->hwnd, hdc);
    if (brush) {
        back = GetBkColor(hdc);
        FillRect(hdc, &rc, brush);
    } else {
        PvlFillSolidRect(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, back);
    }
    if (!inst->hBitmap) return;

    // The caller's bitmap is never changed: the colours are replaced in a copy.
    HBITMAP copy = PvlCopyBitmap(inst->hBitmap);
    if (!copy) return;
    PvlReplaceBitmapColor(copy, PvlDecor_TopLeftColor(copy), back);
    if (!IsWindowEnabled(inst->hwnd)) PvlDecor_EmbossBitmap(copy);
    BITMAP bm;
    GetObjectA(copy, sizeof bm, &bm);
    // A left bullet sits at x 0; any other bullet sits flush with the right edge.
    const int x = (style & PVLDBLTS_LEFT) ? 0 : rc.right - bm.bmWidth;
    int y = 0;
    // When both bits are set, text centring wins and centres on one text line; VCENTER alone
    // centres on the client height. A 16-pixel line and a 10-pixel bullet give y 3. A bullet
    // taller than the line gives a negative value, which is clamped to 0.
    if (style & (PVLDBLTS_TEXTCENTER | PVLDBLTS_VCENTER)) {
        const int line = (style & PVLDBLTS_TEXTCENTER) ? LineHeight(inst, hdc) : rc.bottom;
        y = std::max(0, (line - static_cast<int>(bm.bmHeight)) / 2);
    }
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, copy);
    BitBlt(hdc, x, y, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(copy);
}

static LRESULT OnSetBitmap(PVLDBLT_INSTANCE *inst, HBITMAP hBitmap) {
    inst->hBitmap = hBitmap;
    InvalidateRect(inst->hwnd, nullptr, TRUE);
    return TRUE;
}

// The font is only stored. fRedraw comes from the low word of lParam and decides whether to
// repaint.
static void OnSetFont(PVLDBLT_INSTANCE *inst, HFONT hFont, BOOL fRedraw) {
    inst->hFont = hFont;
    if (fRedraw) InvalidateRect(inst->hwnd, nullptr, TRUE);
}

extern "C" LRESULT CALLBACK PvlDecor_BulletProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto *inst = static_cast<PVLDBLT_INSTANCE *>(PvlDecor_AcquireInstance(hwnd, msg, sizeof(PVLDBLT_INSTANCE)));
    if (!inst) return 0;
    switch (msg) {
    case WM_CREATE: OnCreate(inst); return 0;
    case WM_DESTROY: OnDestroy(inst); return 0;
    case WM_NCDESTROY:
        PvlDecor_FreeInstance(hwnd, inst);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case PVLDBLTM_GETBITMAP: return reinterpret_cast<LRESULT>(inst->hBitmap);
    case PVLDBLTM_SETBITMAP: return OnSetBitmap(inst, reinterpret_cast<HBITMAP>(lParam));
    case WM_SETFONT: OnSetFont(inst, reinterpret_cast<HFONT>(wParam), LOWORD(lParam)); return 0;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT: PvlDecor_OnPaint(inst, reinterpret_cast<HDC>(wParam), Paint); return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
