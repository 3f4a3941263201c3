/*
 * pvldec.h - public interface of the decoration controls: a title bar, a bullet and a bitmap.
 *
 * Window classes "PruvelDT32", "PruvelDBlt32" and "PruvelDBmp32" (PvlDecor_RegisterClasses)
 * and the application-private "PruvelDT", "PruvelDBlt" and "PruvelDBmp" (PvlDecor_RegisterApp).
 * The controls send no notifications; they take their background from the parent's answer to
 * WM_CTLCOLORSTATIC. Their bitmaps and strings come from res/pvldecor.rc. Valid C.
 */
#ifndef PVLDEC_H
#define PVLDEC_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PVLDT_CLASS_GLOBAL    "PruvelDT32"
#define PVLDT_CLASS_PRIVATE   "PruvelDT"
#define PVLDBLT_CLASS_GLOBAL  "PruvelDBlt32"
#define PVLDBLT_CLASS_PRIVATE "PruvelDBlt"
#define PVLDBMP_CLASS_GLOBAL  "PruvelDBmp32"
#define PVLDBMP_CLASS_PRIVATE "PruvelDBmp"

/* Resources */
#define IDS_PVLDT_LARGEFONT  32400   /* face of the large title font */
#define IDS_PVLDT_SMALLFONT  32401   /* face of the small title font */
#define IDB_PVLDBLT_FIRST    32400   /* bullets 32400 to 32419 */
#define PVLDBLT_KINDS        20
#define IDB_PVLDBMP_SAMPLE   32470   /* the picture shown in a dialog editor */

/* Title styles */
#define PVLDTS_LEFT         0x0001   /* neither LEFT nor RIGHT: centred */
#define PVLDTS_RIGHT        0x0002
#define PVLDTS_NOPREFIX     0x0080
#define PVLDTS_LARGEFONT    0x0100   /* own bold 14-point font */
#define PVLDTS_SMALLFONT    0x0200   /* own bold 10-point font */
#define PVLDTS_NORMALFONT   0x0400   /* a font from WM_SETFONT at most at weight 400 */
#define PVLDTS_BOLDFONT     0x0800   /* a font from WM_SETFONT at least at weight 700 */
#define PVLDTS_WINDOWCOLORS 0x1000   /* window colours instead of caption colours */
#define PVLDTS_AUTOHEIGHT   0x2000
#define PVLDTS_AUTOWIDTH    0x4000
#define PVLDTS_MULTILINE    0x8000   /* word-wrapped from the top */

/* Title colours (-1 = default) and background brush (NULL = none; the caller keeps it) */
typedef struct tagPVLDT_COLORS {
    COLORREF colorFg;
    COLORREF colorBg;
    HBRUSH hBrush;
} PVLDT_COLORS;

/* Title messages */
#define PVLDTM_GETCOLORS (WM_USER + 10)
#define PVLDTM_GETACTIVE (WM_USER + 12)
#define PVLDTM_SETCOLORS (WM_USER + 18)
#define PVLDTM_SETACTIVE (WM_USER + 20)

/* Bullet styles: the low byte is the kind (0 to 19; others show kind 0) */
#define PVLDBLTS_KINDMASK   0x00FF
#define PVLDBLTS_LEFT       0x2000   /* at the left edge instead of the right */
#define PVLDBLTS_VCENTER    0x4000   /* centred in the client height */
#define PVLDBLTS_TEXTCENTER 0x8000   /* centred on one text line of the bullet's font */

/* Bullet messages */
#define PVLDBLTM_GETBITMAP (WM_USER + 10)
#define PVLDBLTM_SETBITMAP (WM_USER + 12)

/* Bitmap styles: placement in the low four bits */
#define PVLDBMPS_PLACEMASK   0x000F
#define PVLDBMPS_TOPLEFT     0
#define PVLDBMPS_TOP         1
#define PVLDBMPS_TOPRIGHT    2
#define PVLDBMPS_LEFT        3
#define PVLDBMPS_STRETCH     4
#define PVLDBMPS_CENTER      5       /* also 12 to 15 */
#define PVLDBMPS_RIGHT       6
#define PVLDBMPS_BOTTOMLEFT  7
#define PVLDBMPS_BOTTOM      8
#define PVLDBMPS_BOTTOMRIGHT 9
#define PVLDBMPS_TILE        10
#define PVLDBMPS_BRICK       11      /* tiled, every second row shifted by half a width */
#define PVLDBMPS_DISABLED    0x4000  /* embossed while the window is disabled */
#define PVLDBMPS_TRANSPARENT 0x8000  /* the top-left pixel's colour shows the background */

/* Bitmap messages. A bitmap list is a NULL-terminated array of bitmap handles; the control
   keeps the pointer, the caller keeps the array and the bitmaps. */
#define PVLDBMPM_GETBITMAP     (WM_USER + 10)
#define PVLDBMPM_GETBITMAPLIST (WM_USER + 12)
#define PVLDBMPM_SETBITMAP     (WM_USER + 14)
#define PVLDBMPM_SETBITMAPLIST (WM_USER + 16)

BOOL WINAPI PvlDecor_RegisterClasses(HINSTANCE hInstance, HINSTANCE hPrevInstance, BOOL fGlobal);
void WINAPI PvlDecor_UnregisterClasses(HINSTANCE hInstance);
BOOL WINAPI PvlDecor_RegisterApp(HINSTANCE hInstance);
void WINAPI PvlDecor_UnregisterApp(HINSTANCE hInstance);

LRESULT CALLBACK PvlDecor_TitleProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PvlDecor_BulletProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PvlDecor_BitmapProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif

#endif /* PVLDEC_H */
