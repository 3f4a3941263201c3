// Painting of the colour combo: the gap between the combo box and the button, the owner-drawn
// items (colour sample and name), and the order of a sorted list.
#include "color/pvlclr_internal.h"
#include "tabs/pvlutil.h"
#include <algorithm>
#include <vector>

// Display modes (low bits of the style)
static const DWORD kModeSquare = PVLCOLORS_SQUARESAMPLE;
static const DWORD kModeSampleOnly = PVLCOLORS_SAMPLEONLY;
static const DWORD kModeNameOnly = PVLCOLORS_NAMEONLY;
// Insets of the sample from the item rectangle: the sample-only mode leaves more room.
static const int kSampleInset = 1;
static const int kSampleOnlyInset = 2;
// Win32s reports "no item" in 16 bits.
static const UINT kWin32sNoItem = 0xFFFF;

// A given hdc, as with WM_PRINTCLIENT, is painted into without BeginPaint and EndPaint.
extern "C" void PvlColor_OnPaint(PVLCOLOR_INSTANCE *inst, HDC hdcGiven) {
    PAINTSTRUCT ps;
    HDC hdc = hdcGiven ? hdcGiven : BeginPaint(inst->hwnd, &ps);
    // Only the one-pixel gap between the combo box and the button is painted here; the children
    // cover the rest. Example: a client 200 wide with a field 21 high gives a button 26 wide, so
    // the gap is column 173.
    if (inst->hwndButton && GetParent(inst->hwnd)) {
        RECT rc;
        GetClientRect(inst->hwnd, &rc);
        const int bw = PvlColor_ButtonWidth(PvlColor_FieldHeight(inst, rc.bottom));
        const RECT gap = {rc.right - bw - 1, 0, rc.right - bw, rc.bottom};
        // The gap takes the parent's WM_CTLCOLORSTATIC brush, or the window colour when the parent
        // answers with none.
        HBRUSH hbr = reinterpret_cast<HBRUSH>(
            PvlColor_SendToParent(inst, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(inst->hwnd)));
        if (hbr) FillRect(hdc, &gap, hbr);
        else PvlFillSolidRect(hdc, gap.left, gap.top, gap.right - gap.left, gap.bottom - gap.top, GetSysColor(COLOR_WINDOW));
    }
    if (!hdcGiven) EndPaint(inst->hwnd, &ps);
}

static void FillColor(HDC hdc, const RECT &rc, COLORREF color) {
    PvlFillSolidRect(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, color);
}

static COLORREF BackColor(const PVLCOLOR_INSTANCE *inst) {
    // A colorBack of -1 stands for the system window colour.
    return inst->colorBack == static_cast<COLORREF>(-1) ? GetSysColor(COLOR_WINDOW) : inst->colorBack;
}

// Gray text that stays readable when the system's gray is the background itself.
static COLORREF GrayTextOn(COLORREF back) {
    const COLORREF gray = GetSysColor(COLOR_GRAYTEXT);
    if (gray != back) return gray;
    // Example: when the gray text and the background are both RGB(192, 192, 192), text is drawn in
    // RGB(128, 128, 128); any other shared gray gives RGB(192, 192, 192).
    return gray == RGB(192, 192, 192) ? RGB(128, 128, 128) : RGB(192, 192, 192);
}

static void FillItemBackground(const PVLCOLOR_INSTANCE *inst, HDC hdc, const RECT &rc, BOOL fHighlight) {
    // An instance brush, when set, wins over the plain background colour.
    if (fHighlight) FillColor(hdc, rc, GetSysColor(COLOR_HIGHLIGHT));
    else if (inst->hBrush) FillRect(hdc, &rc, inst->hBrush);
    else FillColor(hdc, rc, BackColor(inst));
}

static void DrawSample(HDC hdc, const RECT &rc, COLORREF color, BOOL fSolid) {
    // With solid colours the sample is filled with the nearest colour the device offers; otherwise
    // it is filled with the colour itself.
    FillColor(hdc, rc, fSolid ? GetNearestColor(hdc, color) : color);
    FrameRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

static std::vector<char> ItemText(HWND hwndCombo, int index) {
    const LRESULT len = SendMessageA(hwndCombo, CB_GETLBTEXTLEN, index, 0);
    // A length of 0 or an error gives a one-character empty string, so callers always get a
    // terminated buffer.
    std::vector<char> text(len > 0 ? len + 1 : 1, '\0');
    if (len > 0) SendMessageA(hwndCombo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text;
}

// Draws the name at the left of rcName, centred in the item; returns its focus rectangle.
static RECT DrawName(const PVLCOLOR_INSTANCE *inst, const DRAWITEMSTRUCT *pdis, int index, const RECT &rcName) {
    const RECT &item = pdis->rcItem;
    HDC hdc = pdis->hDC;
    const COLORREF back = BackColor(inst);
    COLORREF fg, bg = back;
    // A disabled control draws gray on its background, and a selected item draws in highlight
    // colours. Otherwise the text uses colorText, where -1 stands for the system window text
    // colour.
    if (!IsWindowEnabled(inst->hwnd)) {
        fg = GrayTextOn(back);
    } else if (pdis->itemState & ODS_SELECTED) {
        fg = GetSysColor(COLOR_HIGHLIGHTTEXT);
        bg = GetSysColor(COLOR_HIGHLIGHT);
    } else {
        fg = inst->colorText == static_cast<COLORREF>(-1) ? GetSysColor(COLOR_WINDOWTEXT) : inst->colorText;
    }

    const std::vector<char> text = ItemText(pdis->hwndItem, index);
    RECT size = {0, 0, 0, 0};
    DrawTextA(hdc, text.data(), -1, &size, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // Centres the name vertically. An item 20 high with text 16 high gives dy 2; text taller than
    // the item starts at the top.
    const int dy = std::max(0, static_cast<int>((item.bottom - item.top) - size.bottom) / 2);
    const RECT bounds = {rcName.left, item.top + dy, rcName.left + size.right, item.top + dy + size.bottom};

    // Only the item clips the name, not its measured bounds: a glyph may put ink past its
    // advance width (the faces substituted for small raster fonts do, and italics do), and the
    // bounds would cut off such a name's last letter.
    const int saved = SaveDC(hdc);
    IntersectClipRect(hdc, item.left, item.top, item.right, item.bottom);
    SetTextColor(hdc, fg);
    SetBkColor(hdc, bg);
    SetBkMode(hdc, OPAQUE);
    RECT rcText = bounds;
    DrawTextA(hdc, text.data(), -1, &rcText, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP | DT_NOCLIP);
    RestoreDC(hdc, saved);

    // The focus rectangle is the name's bounds grown by one pixel on each side, then cut to the
    // item.
    RECT focus = bounds, clipped;
    InflateRect(&focus, 1, 1);
    IntersectRect(&clipped, &focus, &item);
    return clipped;
}

extern "C" LRESULT PvlColor_OnDrawItem(PVLCOLOR_INSTANCE *inst, const DRAWITEMSTRUCT *pdis) {
    if (!pdis) return FALSE;
    HDC hdc = pdis->hDC;
    const RECT &item = pdis->rcItem;
    const DWORD style = GetWindowLongA(inst->hwnd, GWL_STYLE);
    const DWORD mode = style & PVLCOLORS_DISPLAYMASK;
    // The text-select style applies only with the new look, where it highlights the name alone
    // instead of the whole item.
    const BOOL fTextSelect = PvlColor_IsNewLook(inst) && (style & PVLCOLORS_TEXTSELECT);
    const BOOL fSelected = (pdis->itemState & ODS_SELECTED) != 0;
    int index = static_cast<int>(pdis->itemID);
    // Win32s gives 0xFFFF rather than -1 when no item is drawn; the code turns that into -1.
    if (inst->nVersion == PVLCOLOR_WIN32S && pdis->itemID == kWin32sNoItem) index = -1;

    const COLORREF data = static_cast<COLORREF>(pdis->itemData);
    const COLORREF color = PvlColor_ResolveItem(inst, data);
    // A sample is drawn only for a real item whose data is not below PVLCOLOR_DEFAULTITEM and
    // whose resolved colour is not negative.
    const BOOL fSample = index >= 0 && static_cast<LONG>(data) >= static_cast<LONG>(PVLCOLOR_DEFAULTITEM) &&
                         static_cast<LONG>(color) >= 0;
    const BOOL fSolid = (style & PVLCOLORS_SOLIDCOLORS) != 0;

    FillItemBackground(inst, hdc, item, fSelected && !fTextSelect);

    // Sample-only mode leaves rcName empty, so neither a name nor a name focus rectangle is drawn.
    RECT rcName = {item.left, item.top, item.left, item.bottom};   // empty: no name
    RECT rcFocusName = {0, 0, 0, 0};
    if (mode == kModeSampleOnly) {
        RECT sample = item;
        InflateRect(&sample, -kSampleOnlyInset, -kSampleOnlyInset);
        if (fSample) DrawSample(hdc, sample, color, fSolid);
    } else {
        RECT sample = item;
        InflateRect(&sample, -kSampleInset, -kSampleInset);
        sample.right = sample.left;
        int nameLeft = item.left;
        if (mode != kModeNameOnly) {
            // The sample's width is its height scaled by horizontal over vertical pixels per inch,
            // so the square mode looks square on any device; the other sample modes double it.
            // Example: a height of 14 at 96 by 96 gives 14, or 28.
            int width = MulDiv(sample.bottom - sample.top, GetDeviceCaps(hdc, LOGPIXELSX), GetDeviceCaps(hdc, LOGPIXELSY));
            if (mode != kModeSquare) width *= 2;
            // The width is kept inside the item.
            sample.right = std::min(static_cast<int>(sample.left + width), static_cast<int>(item.right));
            if (fSample) DrawSample(hdc, sample, color, fSolid);
            TEXTMETRICA tm;
            GetTextMetricsA(hdc, &tm);
            // Half an average character width separates the name from the sample.
            nameLeft = sample.right + tm.tmAveCharWidth / 2;
        }
        rcName = {nameLeft, item.top, item.right, item.bottom};
        // Drawing with no item index, or with no room for a name, gets no name.
        if (!IsRectEmpty(&rcName) && index >= 0) {
            FillItemBackground(inst, hdc, rcName, fSelected && !fTextSelect);
            rcFocusName = DrawName(inst, pdis, index, rcName);
        }
    }

    if (pdis->itemState & ODS_FOCUS) {
        // Without text select, the whole item gets the focus rectangle. With it, only the name
        // does, and nothing is drawn when there is no name.
        if (!fTextSelect) DrawFocusRect(hdc, &item);
        else if (!IsRectEmpty(&rcName) && !IsRectEmpty(&rcFocusName)) DrawFocusRect(hdc, &rcFocusName);
    }
    return TRUE;
}

extern "C" LRESULT PvlColor_OnCompareItem(PVLCOLOR_INSTANCE *inst, const COMPAREITEMSTRUCT *pcis) {
    // Invalid item IDs compare as less; otherwise items are ordered by their text using lstrcmpA.
    if (!pcis || static_cast<int>(pcis->itemID1) < 0 || static_cast<int>(pcis->itemID2) < 0) return -1;
    const std::vector<char> a = ItemText(pcis->hwndItem, static_cast<int>(pcis->itemID1));
    const std::vector<char> b = ItemText(pcis->hwndItem, static_cast<int>(pcis->itemID2));
    return lstrcmpA(a.data(), b.data());
}
