/*
 * pvlclr_internal.h - what the modules of the colour combo share: the instance record, the
 * module instance, and the handlers the window procedure dispatches to.
 */
#ifndef PVLCLR_INTERNAL_H
#define PVLCLR_INTERNAL_H

#include "color/pvlclr.h"
#include <commdlg.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PVLCOLOR_PROP "PruvelColor32"

/* Colour the custom and default items show until a program sets one: no sample. */
#define PVLCOLOR_UNSET ((COLORREF)-100)

/* The drop-down list is this many times the height of the selection field. */
#define PVLCOLOR_DROPFACTOR 6

/* System classes of nVersion; 2 and 4 have the newer look */
#define PVLCOLOR_WIN32S  1
#define PVLCOLOR_WIN95   2
#define PVLCOLOR_NT      3
#define PVLCOLOR_NT4     4

/* Per-window state; window long 0 holds its address. */
typedef struct tagPVLCOLOR_INSTANCE {
    HWND hwnd;
    HWND hwndCombo;
    HWND hwndButton;          /* NULL without PVLCOLORS_CUSTOM */
    COLORREF colorCustom;     /* shown by items of data PVLCOLOR_CUSTOMITEM */
    COLORREF colorDefault;    /* shown by items of data PVLCOLOR_DEFAULTITEM */
    WNDPROC lpfnOldButton;
    WNDPROC lpfnOldCombo;
    int nVersion;
    COLORREF colorText;       /* -1 = COLOR_WINDOWTEXT */
    COLORREF colorBack;       /* -1 = COLOR_WINDOW */
    HBRUSH hBrush;            /* NULL = solid colorBack; the caller's */
    BOOL fDestroying;         /* nothing goes to the parent once set */
} PVLCOLOR_INSTANCE;

#ifdef __cplusplus
#ifndef _WIN64
static_assert(sizeof(PVLCOLOR_INSTANCE) == 48, "instance layout");
#endif
#endif

/* Module instance for string resources and child windows (pvlcolor_register.cpp). */
HINSTANCE PvlColor_ModuleInstance(void);

/* The colour dialog the "..." button runs; tests put a stand-in here. */
extern BOOL (WINAPI *PvlColor_lpfnChooseColor)(LPCHOOSECOLORA);

/* Helpers shared by the modules */
BOOL PvlColor_IsNewLook(const PVLCOLOR_INSTANCE *inst);
COLORREF PvlColor_ResolveItem(const PVLCOLOR_INSTANCE *inst, COLORREF data);
LRESULT PvlColor_SendToParent(PVLCOLOR_INSTANCE *inst, UINT msg, WPARAM wParam, LPARAM lParam);
/* TRUE while hwnd still holds inst: a parent answering a notification, or a modal loop, may
   destroy the control and free its record. */
BOOL PvlColor_IsAlive(HWND hwnd, const PVLCOLOR_INSTANCE *inst);
void PvlColor_Notify(PVLCOLOR_INSTANCE *inst, int code);

/* List (pvlcolor_list.cpp) */
LRESULT PvlColor_OnLoadColors(PVLCOLOR_INSTANCE *inst, BOOL fReset, const PVLCOLOR_LIST *list);
LRESULT PvlColor_OnFindColor(PVLCOLOR_INSTANCE *inst, BOOL fExact, COLORREF color);

/* Button, keyboard and the colour dialog (pvlcolor_button.cpp) */
BOOL PvlColor_CreateButton(PVLCOLOR_INSTANCE *inst);
void PvlColor_UpdateButton(PVLCOLOR_INSTANCE *inst);
void PvlColor_OnButtonCommand(PVLCOLOR_INSTANCE *inst, WORD code);
LRESULT CALLBACK PvlColor_ComboProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PvlColor_ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Geometry (pvlcolor_layout.cpp) */
int PvlColor_FieldHeight(const PVLCOLOR_INSTANCE *inst, int cy);
int PvlColor_ButtonWidth(int h);
void PvlColor_Layout(PVLCOLOR_INSTANCE *inst, int cx, int cy);
void PvlColor_OnSetFont(PVLCOLOR_INSTANCE *inst, HFONT hFont, BOOL fRedraw);
LRESULT PvlColor_OnMeasureItem(PVLCOLOR_INSTANCE *inst, MEASUREITEMSTRUCT *pmis);
LRESULT PvlColor_OnSetItemHeight(PVLCOLOR_INSTANCE *inst, WPARAM wParam, LPARAM lParam);

/* Painting (pvlcolor_paint.cpp) */
void PvlColor_OnPaint(PVLCOLOR_INSTANCE *inst, HDC hdcGiven);
LRESULT PvlColor_OnDrawItem(PVLCOLOR_INSTANCE *inst, const DRAWITEMSTRUCT *pdis);
LRESULT PvlColor_OnCompareItem(PVLCOLOR_INSTANCE *inst, const COMPAREITEMSTRUCT *pcis);

#ifdef __cplusplus
}
#endif

#endif /* PVLCLR_INTERNAL_H */
