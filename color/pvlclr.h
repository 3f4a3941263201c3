/*
 * pvlclr.h - public interface of the colour combo control: an owner-drawn drop-down list of
 * named colours with an optional "..." button that opens the system colour dialog.
 *
 * Window classes "PruvelColor32" (PvlColor_RegisterClass) and the application-private
 * "PruvelColor" (PvlColor_RegisterApp). Programs drive the control with the PVLCOLORM_*
 * messages and the ordinary combo-box messages, and receive the PVLCOLORN_* notifications
 * through WM_COMMAND. Valid C.
 */
#ifndef PVLCLR_H
#define PVLCLR_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PVLCOLOR_CLASS_GLOBAL  "PruvelColor32"
#define PVLCOLOR_CLASS_PRIVATE "PruvelColor"

/* Control styles (low word of the window style) */
#define PVLCOLORS_DISPLAYMASK     0x000F
#define PVLCOLORS_SQUARESAMPLE    0x0000   /* square sample, then the name */
#define PVLCOLORS_WIDESAMPLE      0x0001   /* sample twice as wide, then the name (also 4 to 15) */
#define PVLCOLORS_SAMPLEONLY      0x0002
#define PVLCOLORS_NAMEONLY        0x0003
#define PVLCOLORS_VSCROLL         0x0080
#define PVLCOLORS_TEXTSELECT      0x0100   /* newer look: only the name shows the selection */
#define PVLCOLORS_SORT            0x0200
#define PVLCOLORS_SOLIDCOLORS     0x0400
#define PVLCOLORS_CUSTOM          0x1000   /* "(Custom)" item and the "..." button */
#define PVLCOLORS_CHOOSECOLOR     0x2000   /* the button runs the colour dialog itself */
#define PVLCOLORS_BUTTONENABLED   0x4000   /* the button follows the control's enabled state */
#define PVLCOLORS_DISABLENOSCROLL 0x8000

/* Item data of the two items whose colour the control keeps itself */
#define PVLCOLOR_CUSTOMITEM  ((COLORREF)-1)
#define PVLCOLOR_DEFAULTITEM ((COLORREF)-2)

/* Ends every colour array of a PVLCOLOR_LIST. It is no valid colour (its high byte is none of
   the COLORREF kinds), so it never stands for an item. */
#define PVLCOLOR_ENDOFLIST ((COLORREF)0x7FFFFFFFL)

/* Identifiers of the control's own resources */
#define IDS_PVLCOLOR_NAMES  32500
#define IDS_PVLCOLOR_CUSTOM 32501
#define PVLCOLOR_ID_BUTTON  100

/* lParam of PVLCOLORM_LOADCOLORS. lpszNames is a comma-separated list of names, or (high word
   0) the identifier of a string resource in hInst. lpColors holds one colour per name and ends
   with PVLCOLOR_ENDOFLIST; names beyond the last colour are not added and the load fails. */
typedef struct tagPVLCOLOR_LIST {
    HINSTANCE hInst;
    LPCSTR lpszNames;
    const COLORREF *lpColors;
} PVLCOLOR_LIST;

/* lParam of PVLCOLORM_GETCOLORS and PVLCOLORM_SETCOLORS: item text and background colours
   (-1 = the system's window colours) and a background brush (NULL = a solid brush of colorBg;
   the caller keeps the brush). */
typedef struct tagPVLCOLOR_COLORS {
    COLORREF colorFg;
    COLORREF colorBg;
    HBRUSH hBrush;
} PVLCOLOR_COLORS;

/* Control messages */
#define PVLCOLORM_LOADCOLORS       (WM_USER + 101)
#define PVLCOLORM_FINDCOLOR        (WM_USER + 103)
#define PVLCOLORM_GETBUTTON        (WM_USER + 104)
#define PVLCOLORM_GETCOMBOBOX      (WM_USER + 105)
#define PVLCOLORM_GETCOLORS        (WM_USER + 106)
#define PVLCOLORM_GETCUSTOMCOLOR   (WM_USER + 107)
#define PVLCOLORM_GETDEFAULTCOLOR  (WM_USER + 108)
#define PVLCOLORM_SETCOLORS        (WM_USER + 110)
#define PVLCOLORM_SETCUSTOMCOLOR   (WM_USER + 112)
#define PVLCOLORM_SETDEFAULTCOLOR  (WM_USER + 113)

/* Notification codes (high word of WM_COMMAND's wParam; lParam is the control) */
#define PVLCOLORN_KILLFOCUS    2
#define PVLCOLORN_SETFOCUS     3
#define PVLCOLORN_CUSTOMBUTTON 4

BOOL WINAPI PvlColor_RegisterClass(HINSTANCE hInstance, HINSTANCE hPrevInstance, BOOL fGlobal);
void WINAPI PvlColor_UnregisterClass(HINSTANCE hInstance);
BOOL WINAPI PvlColor_RegisterApp(HINSTANCE hInstance);
void WINAPI PvlColor_UnregisterApp(HINSTANCE hInstance);

LRESULT CALLBACK PvlColor_WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif

#endif /* PVLCLR_H */
