/*
 * pvlclr.h - public interface of the colour combo control: an owner-drawn drop-down list of
 * named colours with an optional "..." button that opens the system colour dialog.
 *
 * Window classes "PruvelColor32" (PvlColor_RegisterClass) and the application-private
 * "PruvelColor" (PvlColor_RegisterApp). Programs drive the control with the PVLCOLORM_*
 * messages and the ordinary combo-box messages, and receive the PVLCOLORN_* notifications
 * through WM_COMMAND. Valid C.
 *
 * The control holds an owner-drawn CBS_DROPDOWNLIST combo box (same control id) and, with
 * PVLCOLORS_CUSTOM, the "..." button (id PVLCOLOR_ID_BUTTON). Each item's data is its colour,
 * or PVLCOLOR_CUSTOMITEM / PVLCOLOR_DEFAULTITEM for the two colours the control keeps itself.
 * A new control lists the 16 built-in colours ("Black" to "Lt Gray"), nothing selected. With
 * PVLCOLORS_CUSTOM, "(Custom)" is the first item (index 0) and the colours follow it; a
 * PVLCOLORM_LOADCOLORS that empties the list first (wParam TRUE) takes "(Custom)" away too.
 * To select a colour, find its item with PVLCOLORM_FINDCOLOR, then select that item with
 * CB_SETCURSEL (FINDCOLOR only finds):
 *   i = SendMessage(hwndColor, PVLCOLORM_FINDCOLOR, TRUE, (LPARAM)RGB(255, 0, 0));
 *   if (i >= 0) SendMessage(hwndColor, CB_SETCURSEL, i, 0);
 * Read the choice with CB_GETCURSEL and CB_GETITEMDATA (a special item's colour with
 * PVLCOLORM_GETCUSTOMCOLOR or PVLCOLORM_GETDEFAULTCOLOR).
 */
#ifndef PVLCLR_H
#define PVLCLR_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PVLCOLOR_CLASS_GLOBAL  "PruvelColor32"
#define PVLCOLOR_CLASS_PRIVATE "PruvelColor"

/* Control styles. The low word of the window style is the control's own, not CBS_* bits,
   although the values overlap: CBS_SIMPLE (1) here is PVLCOLORS_WIDESAMPLE,
   CBS_DROPDOWN (2) PVLCOLORS_SAMPLEONLY, CBS_DROPDOWNLIST (3) PVLCOLORS_NAMEONLY (names only),
   CBS_OEMCONVERT PVLCOLORS_VSCROLL, CBS_SORT PVLCOLORS_TEXTSELECT, CBS_HASSTRINGS PVLCOLORS_SORT,
   CBS_NOINTEGRALHEIGHT PVLCOLORS_SOLIDCOLORS; the bits 0x0070 and 0x0800 (CBS_DISABLENOSCROLL,
   here PVLCOLORS_DISABLENOSCROLL is 0x8000) are not used. The high word (WS_*) goes to the inner
   combo box too.
   The "..." button exists only with PVLCOLORS_CUSTOM. Without PVLCOLORS_BUTTONENABLED it is
   enabled only while the control is enabled and "(Custom)" (data PVLCOLOR_CUSTOMITEM) is
   selected; with it, it follows the control's enabled state whatever is selected. */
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

/* Control messages, each as "wParam ...; lParam ... -> result"; an argument not named is not
   read (pass 0). Every other message from WM_USER to 0x7FFF (WM_USER + 102, 109 and 111 too) and
   every CB_* message goes to the inner combo box and answers with its result. */
/* wParam TRUE = empty the list first; lParam PVLCOLOR_LIST* (NULL = the built-in colours) ->
   TRUE, FALSE names resource missing or empty, a name without a colour, or CB_ADDSTRING failed */
#define PVLCOLORM_LOADCOLORS       (WM_USER + 101)
/* wParam TRUE = exact match only; lParam COLORREF -> the first item with that data, else (not
   exact) the item nearest in red + green + blue difference, -1 none. PVLCOLOR_CUSTOMITEM and
   PVLCOLOR_DEFAULTITEM are found only exactly; those items are compared by their colour */
#define PVLCOLORM_FINDCOLOR        (WM_USER + 103)
/* -> the "..." button's HWND, NULL without PVLCOLORS_CUSTOM */
#define PVLCOLORM_GETBUTTON        (WM_USER + 104)
/* -> the inner combo box's HWND */
#define PVLCOLORM_GETCOMBOBOX      (WM_USER + 105)
/* lParam PVLCOLOR_COLORS* (out: -1 colours given as the system's; NULL ignored) -> 0 */
#define PVLCOLORM_GETCOLORS        (WM_USER + 106)
/* -> the colour of "(Custom)", (COLORREF)-100 until one is set */
#define PVLCOLORM_GETCUSTOMCOLOR   (WM_USER + 107)
/* -> the colour of the PVLCOLOR_DEFAULTITEM items, (COLORREF)-100 until one is set */
#define PVLCOLORM_GETDEFAULTCOLOR  (WM_USER + 108)
/* lParam PVLCOLOR_COLORS* (NULL ignored) -> 0; repaints */
#define PVLCOLORM_SETCOLORS        (WM_USER + 110)
/* lParam COLORREF (below 0: no sample) -> the previous custom colour */
#define PVLCOLORM_SETCUSTOMCOLOR   (WM_USER + 112)
/* lParam COLORREF (below 0: no sample) -> the previous default colour */
#define PVLCOLORM_SETDEFAULTCOLOR  (WM_USER + 113)

/* Notification codes: WM_COMMAND to the parent with LOWORD(wParam) the control id,
   HIWORD(wParam) the code and lParam the control's HWND. Each WM_COMMAND of the combo box (CBN_*,
   such as CBN_SELCHANGE) also goes on to the parent unchanged, lParam the combo box: tell the
   two apart by lParam, since CBN_KILLFOCUS is 4 like PVLCOLORN_CUSTOMBUTTON. */
#define PVLCOLORN_KILLFOCUS    2   /* the combo box or the button lost the focus */
#define PVLCOLORN_SETFOCUS     3   /* the combo box or the button got the focus */
/* The "..." button was clicked (or Enter pressed on it). With PVLCOLORS_CHOOSECOLOR the control
   first runs the colour dialog on the selected item and stores the choice (the custom or default
   colour, or the item's data); it notifies only when a colour was chosen. */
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
