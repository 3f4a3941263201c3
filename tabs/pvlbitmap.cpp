// Bitmap helpers: placeholder until built.
#include "tabs/pvlutil.h"

extern "C" {
void WINAPI PvlReplaceBitmapColor(HBITMAP, COLORREF, COLORREF) {}
void WINAPI PvlDisableBitmap(HBITMAP) {}
HBITMAP WINAPI PvlCopyBitmap(HBITMAP) { return nullptr; }
void WINAPI PvlDrawBitmapButton(HWND, const DRAWITEMSTRUCT *, HBITMAP, int) {}
void WINAPI PvlFillSolidRect(HDC, int, int, int, int, COLORREF) {}
}
