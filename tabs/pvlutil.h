/*
 * pvlutil.h - utilities shared by every control of the family (tab control, tree control,
 * colour combo, decoration controls): the trace hook, the dialog-editor test, window
 * placement, and the bitmap helpers. Valid C.
 */
#ifndef PVLUTIL_H
#define PVLUTIL_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Diagnostics go here; the released programs discard them. */
void PvlTrace(LPCSTR lpszSourceFile, int nLine, LPCSTR lpszFormat, ...);
#define PVLTRACE(fmt, ...) PvlTrace(__FILE__, __LINE__, fmt, ##__VA_ARGS__)

/* TRUE when the outermost ancestor of hwnd is a dialog editor ("DlgEdit", "PruvelDlgEdit",
   "RWSWnd"); controls then show sample items. */
BOOL WINAPI PvlIsDialogEditor(HWND hwnd);
void WINAPI PvlFitRectToScreen(RECT *prc);
BOOL WINAPI PvlCenterWindow(HWND hwnd);

/* Bitmap helpers */
void WINAPI PvlReplaceBitmapColor(HBITMAP hbm, COLORREF crFrom, COLORREF crTo);
void WINAPI PvlDisableBitmap(HBITMAP hbm);
/* PvlDisableBitmap's look on a ground of crGround instead of the bitmap's background colour
   (the decoration controls put their disabled pictures on the button face). */
void WINAPI PvlEmbossBitmap(HBITMAP hbm, COLORREF crGround);
HBITMAP WINAPI PvlCopyBitmap(HBITMAP hbm);
void WINAPI PvlDrawBitmapButton(HWND hwndNotify, const DRAWITEMSTRUCT *pdis, HBITMAP hbm, int nPlacement);
void WINAPI PvlFillSolidRect(HDC hdc, int x, int y, int cx, int cy, COLORREF color);

#ifdef __cplusplus
}
#endif

#endif /* PVLUTIL_H */
