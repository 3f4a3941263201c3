// Painting: placeholder until the painting is built. It fills the client area with the
// window colour so that a tree never leaves garbage behind.
#include "tree/pvltree_internal.h"

extern "C" {

BOOL PvlTree_UpdateColorsInUse(PVLTREE_INSTANCE *, HDC) { return FALSE; }

COLORREF PvlTree_Color(PVLTREE_INSTANCE *ctl, int index) {
    if (index >= 0 && index < PVLTREE_NCOLORS && ctl->colors[index] != PVLTREE_NOCOLOR) return ctl->colors[index];
    return GetSysColor(COLOR_WINDOW);
}

LRESULT PvlTree_OnPaint(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM) {
    RECT rc;
    GetClientRect(ctl->hwnd, &rc);
    if (msg == WM_PRINT && wParam) {
        FillRect(reinterpret_cast<HDC>(wParam), &rc, GetSysColorBrush(COLOR_WINDOW));
        return 0;
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(ctl->hwnd, &ps);
    FillRect(dc, &ps.rcPaint, GetSysColorBrush(COLOR_WINDOW));
    EndPaint(ctl->hwnd, &ps);
    return 0;
}

LRESULT PvlTree_OnGetColors(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    if (lParam) CopyMemory(reinterpret_cast<void *>(lParam), ctl->colors, sizeof(ctl->colors));
    return 0;
}

LRESULT PvlTree_OnSetColors(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    if (lParam) CopyMemory(ctl->colors, reinterpret_cast<const void *>(lParam), sizeof(ctl->colors));
    InvalidateRect(ctl->hwnd, nullptr, TRUE);
    return 0;
}

}  // extern "C"
