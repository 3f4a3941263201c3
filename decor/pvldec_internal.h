/*
 * pvldec_internal.h - what the modules of the decoration controls share: the instance records,
 * the module instance, the record's life in window long 0, the "..." text drawing, the embossed
 * look and the best fit of a bitmap list.
 */
#ifndef PVLDEC_INTERNAL_H
#define PVLDEC_INTERNAL_H

#include "decor/pvldec.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Title */
typedef struct tagPVLDT_INSTANCE {
    HWND hwnd;
    BOOL fActive;        /* initially the window's enabled state */
    HFONT hFont;         /* drawing font; NULL = the DC's */
    HFONT hOwnFont;      /* made by the control, deleted at WM_DESTROY */
    COLORREF colorFg;    /* -1 = default */
    COLORREF colorBg;
    HBRUSH hBrush;       /* the caller's */
} PVLDT_INSTANCE;

/* A title's text is read and drawn up to this many characters. */
#define PVLDT_MAXTEXT 2000

/* Paints a title into hdc (pvldecor_titlepaint.cpp). */
void PvlDecor_PaintTitle(PVLDT_INSTANCE *inst, HDC hdc);

/* Bullet */
typedef struct tagPVLDBLT_INSTANCE {
    HWND hwnd;
    HBITMAP hBitmap;     /* shown */
    HBITMAP hLoaded;     /* loaded at creation, deleted at WM_DESTROY */
    HFONT hFont;
} PVLDBLT_INSTANCE;

/* Bitmap */
typedef struct tagPVLDBMP_INSTANCE {
    HWND hwnd;
    HBITMAP hBitmap;
    HBITMAP *lpBitmaps;  /* NULL-terminated; the caller's */
} PVLDBMP_INSTANCE;

#ifdef __cplusplus
#ifndef _WIN64
static_assert(sizeof(PVLDT_INSTANCE) == 28, "title instance layout");
static_assert(sizeof(PVLDBLT_INSTANCE) == 16, "bullet instance layout");
static_assert(sizeof(PVLDBMP_INSTANCE) == 12, "bitmap instance layout");
#endif
#endif

/* Module instance for the bitmaps and strings (pvldecor_register.cpp). */
HINSTANCE PvlDecor_ModuleInstance(void);

/* The record in window long 0: made zero-filled (its first member the window) by the first
   WM_NCCREATE or WM_GETMINMAXINFO; NULL before then and after PvlDecor_FreeInstance, which
   leaves -1 behind. */
void *PvlDecor_AcquireInstance(HWND hwnd, UINT msg, size_t cb);
void PvlDecor_FreeInstance(HWND hwnd, void *inst);

/* The parent's WM_CTLCOLORSTATIC answer for hdc, NULL without a parent. */
HBRUSH PvlDecor_ParentBrush(HWND hwnd, HDC hdc);
/* TRUE on the Windows 95 shell (version 4 and later without the NT flag). */
BOOL PvlDecor_IsWin95Shell(void);

/* Draws text in prc, shortened with "..." when one line does not fit; offset shifts the
   drawing right and down (the embossed pass). */
void PvlDecor_DrawTextEllipsis(HDC hdc, LPCSTR lpszText, int cch, const RECT *prc, UINT uFormat, int offset);

/* Bitmaps */
COLORREF PvlDecor_TopLeftColor(HBITMAP hbm);
void PvlDecor_EmbossBitmap(HBITMAP hbm);
HBITMAP PvlDecorBitmap_ChooseBitmap(HBITMAP *lpBitmaps, int cx, int cy);

#ifdef __cplusplus
}

// WM_PAINT may bring its own device context in wParam, as WM_PRINTCLIENT always does: paint
// into it, else between BeginPaint and EndPaint.
template <typename Instance> void PvlDecor_OnPaint(Instance *inst, HDC hdcGiven, void (*paint)(Instance *, HDC)) {
    PAINTSTRUCT ps;
    HDC hdc = hdcGiven ? hdcGiven : BeginPaint(inst->hwnd, &ps);
    paint(inst, hdc);
    if (!hdcGiven) EndPaint(inst->hwnd, &ps);
}
#endif

#endif /* PVLDEC_INTERNAL_H */
