// Painting: placeholder until built.
#include "tabs/pvltabs_internal.h"

extern "C" {
LRESULT PvlTabs_OnPaint(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT && !wParam) ValidateRect(ctl->hwnd, nullptr);
    return 0;
}
LRESULT PvlTabs_OnDrawItem(PVLTABS_INSTANCE *, UINT, WPARAM, LPARAM) { return 0; }
}
