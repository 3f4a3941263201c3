// Painting of a tab control: one paint prepares the clip region and the background brush, fills
// what the style leaves and calls the style's paint operation; and the two owner-drawn scroll
// buttons, each showing its half of the scroll-arrow bitmap.
#include "tabs/pvltabs_internal.h"

// Chooses the background brush of one paint: the control's own colour, else whatever the parent
// answers to WM_CTLCOLORSTATIC (the parent's to keep), else the window colour. Returns the brush
// to delete at the end of the paint, NULL when the parent owns it.
static HBRUSH ChooseBackground(PVLTABS_INSTANCE *ctl, HDC hdc) {
    if (ctl->Colors.colorBg != PVLTABS_NOCOLOR) {
        ctl->hbrBackground = CreateSolidBrush(ctl->Colors.colorBg);
        ctl->crBackground = ctl->Colors.colorBg;
        ctl->crText = ctl->Colors.colorFg != PVLTABS_NOCOLOR ? ctl->Colors.colorFg : GetTextColor(hdc);
        return ctl->hbrBackground;
    }
    // A control with only a text colour of its own still takes its background from the parent.
    HWND hwndParent = GetParent(ctl->hwnd);
    HBRUSH hbr = hwndParent ? (HBRUSH)SendMessageA(hwndParent, WM_CTLCOLORSTATIC, (WPARAM)hdc, (LPARAM)ctl->hwnd) : nullptr;
    HBRUSH own = nullptr;
    if (!hbr) hbr = own = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    ctl->hbrBackground = hbr;
    ctl->crBackground = GetBkColor(hdc);
    ctl->crText = GetTextColor(hdc);
    return own;
}

static void Paint(PVLTABS_INSTANCE *ctl, HDC hdc, BOOL fErase) {
    const PVLTABS_STYLEOPS *ops = PVLTABS_OPS(ctl);
    RECT rcPage = {0, 0, 0, 0};
    if (ops->lpfnGetClientRect) ops->lpfnGetClientRect(ctl, &rcPage);
    if (ctl->nClipType <= NULLREGION) return;

    HBRUSH own = ChooseBackground(ctl, hdc);
    if (ctl->fClientArea) {
        // An active page paints itself; the control never paints over it.
        if (!ctl->hwndSubDlg) PvlTabs_FillRect(hdc, &rcPage, ctl->hbrBackground);
        HRGN rgnPage = CreateRectRgnIndirect(&rcPage);
        PvlTabs_ExcludeClipRgn(ctl, hdc, rgnPage);
        DeleteObject(rgnPage);
    }
    if (!ctl->fClientArea || ctl->nClipType > NULLREGION) {
        if (IsRectEmpty(&ctl->rcClient) || ctl->nTabs <= 0 || !ops->lpfnPaint) {
            PvlTabs_FillRect(hdc, &ctl->rcClient, ctl->hbrBackground);
        } else {
            ops->lpfnPaint(ctl, hdc);
            // The clip region now holds only what no tab painted.
            if (fErase) PvlTabs_FillRect(hdc, &ctl->rcClient, ctl->hbrBackground);
        }
    }
    if (own) DeleteObject(own);
    ctl->hbrBackground = nullptr;
}

// Clip regions are given in device units, the tabs in the control's own coordinates: the two
// agree only where the DC's logical origin is its device origin and nothing scales.
static BOOL KeepsControlCoordinates(HDC hdc) {
    POINT pts[2] = {{0, 0}, {1, 1}};
    if (!LPtoDP(hdc, pts, 2)) return FALSE;
    return pts[0].x == 0 && pts[0].y == 0 && pts[1].x == 1 && pts[1].y == 1;
}

// Paints into a bitmap that starts as a copy of what the caller's DC holds under the control
// (so that an active page's area stays as it was) and copies the result back through the
// caller's mapping and clip region. FALSE when the bitmap cannot be made.
static BOOL PaintThroughBitmap(PVLTABS_INSTANCE *ctl, HDC hdc) {
    const int cx = ctl->rcClient.right - ctl->rcClient.left, cy = ctl->rcClient.bottom - ctl->rcClient.top;
    if (cx <= 0 || cy <= 0) return FALSE;
    HDC mem = CreateCompatibleDC(hdc);
    HBITMAP hbm = mem ? CreateCompatibleBitmap(hdc, cx, cy) : nullptr;
    if (!hbm) {
        if (mem) DeleteDC(mem);
        return FALSE;
    }
    HGDIOBJ old = SelectObject(mem, hbm);
    BitBlt(mem, 0, 0, cx, cy, hdc, ctl->rcClient.left, ctl->rcClient.top, SRCCOPY);
    Paint(ctl, mem, TRUE);
    BitBlt(hdc, ctl->rcClient.left, ctl->rcClient.top, cx, cy, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(hbm);
    DeleteDC(mem);
    return TRUE;
}

// A DC of the caller's (WM_PRINT) in the control's coordinates: paint only inside its clip
// region and hand it back as it came.
static void PaintIntoCallersDC(PVLTABS_INSTANCE *ctl, HDC hdc) {
    const int saved = SaveDC(hdc);
    HRGN rgnCaller = CreateRectRgn(0, 0, 0, 0);
    if (rgnCaller && GetClipRgn(hdc, rgnCaller) == 1 && ctl->hrgnClip)
        ctl->nClipType = CombineRgn(ctl->hrgnClip, ctl->hrgnClip, rgnCaller, RGN_AND);
    if (rgnCaller) DeleteObject(rgnCaller);
    Paint(ctl, hdc, TRUE);
    RestoreDC(hdc, saved);
}

extern "C" LRESULT PvlTabs_OnPaint(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    ctl->nClipType = SIMPLEREGION;
    ctl->hrgnClip = CreateRectRgnIndirect(&ctl->rcClient);
    if (wParam) {
        HDC hdc = (HDC)wParam;
        if (KeepsControlCoordinates(hdc) || !PaintThroughBitmap(ctl, hdc)) PaintIntoCallersDC(ctl, hdc);
    } else {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(ctl->hwnd, &ps);
        ctl->fLeftManyRects = FALSE;
        ctl->fWholeErased = FALSE;
        if (hdc) Paint(ctl, hdc, ps.fErase);
        EndPaint(ctl->hwnd, &ps);
    }
    if (ctl->hrgnClip) DeleteObject(ctl->hrgnClip);
    ctl->hrgnClip = nullptr;
    return 0;
}

extern "C" LRESULT PvlTabs_OnDrawItem(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    const DRAWITEMSTRUCT *pdis = (const DRAWITEMSTRUCT *)lParam;
    if (!pdis || (pdis->CtlID != PVLTABS_ID_LEFTBUTTON && pdis->CtlID != PVLTABS_ID_RIGHTBUTTON)) return 0;
    HBITMAP hbm = ctl->hButtonBitmap ? ctl->hButtonBitmap : ctl->hDefButtonBitmap;
    const int cx = ctl->bmButton.bmWidth / 2, cy = ctl->bmButton.bmHeight;
    HBITMAP half = nullptr;
    if (hbm && cx > 0 && cy > 0) {
        // Each button gets its own copy of its half: drawing the button changes the bitmap.
        HDC src = CreateCompatibleDC(pdis->hDC);
        HDC dst = CreateCompatibleDC(pdis->hDC);
        half = CreateCompatibleBitmap(pdis->hDC, cx, cy);
        if (src && dst && half) {
            HGDIOBJ oldSrc = SelectObject(src, hbm);
            HGDIOBJ oldDst = SelectObject(dst, half);
            BitBlt(dst, 0, 0, cx, cy, src, pdis->CtlID == PVLTABS_ID_LEFTBUTTON ? 0 : cx, 0, SRCCOPY);
            SelectObject(src, oldSrc);
            SelectObject(dst, oldDst);
        }
        if (src) DeleteDC(src);
        if (dst) DeleteDC(dst);
    }
    PvlDrawBitmapButton(ctl->hwnd, pdis, half, 5);
    if (half) DeleteObject(half);
    return 0;
}
