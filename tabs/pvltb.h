/*
 * pvltb.h - public interface of the PvlTabs tab control library, version 2.1.
 *
 * Records exchanged with a control, the style numbers and style table, the capability flags,
 * the control messages with their accessors, the notification codes and the function
 * interface (registration, pages, tabbed-dialog keyboard handling). Valid C: generated C
 * programs include it. Record layouts are part of the interface: on 32-bit Windows
 * PVLTABS_CONTROL is 156 bytes and PVLTABS_TAB 84; members that hold a handle, a pointer
 * or a callback are pointer-sized on 64-bit Windows.
 */
#ifndef PVLTB_H
#define PVLTB_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Limits */
#define PVLTABS_MAXTABS 128
#define PVLTABS_MAXROWS 16
#define PVLTABS_NSTYLES 25

#define PVLTABS_NOCOLOR ((COLORREF)-1)

/* Version values (PVLTABSM_SETVERSION) */
#define PVLTABS_2_0 20
#define PVLTABS_2_1 21

/* Graphic types (graph.type) */
#define PVLTABS_GRAPH_ICON   1
#define PVLTABS_GRAPH_BITMAP 2

/* Graphic and label placement (graph.location) */
#define PVLTABS_GRAPH_NONE        0
#define PVLTABS_LEFTVALIGN        1
#define PVLTABS_RIGHTVALIGN       2
#define PVLTABS_GRAPH_LEFTVALIGN  3
#define PVLTABS_GRAPH_RIGHTVALIGN 4
#define PVLTABS_GRAPH_TOP         5
#define PVLTABS_GRAPH_BOTTOM      6
#define PVLTABS_GRAPH_LEFT        7
#define PVLTABS_GRAPH_RIGHT       8

/* Style numbers: the low byte of a control's window style */
#define PVLTABSSTYLE_STANDARD            0
#define PVLTABSSTYLE_STANDARD_LEFT       1
#define PVLTABSSTYLE_STANDARD_LEFT_V     2
#define PVLTABSSTYLE_STANDARD_RIGHT      3
#define PVLTABSSTYLE_STANDARD_RIGHT_V    4
#define PVLTABSSTYLE_STANDARD_BOTTOM     5
#define PVLTABSSTYLE_STANDARD_II         6
#define PVLTABSSTYLE_STANDARD_II_LEFT    7
#define PVLTABSSTYLE_STANDARD_II_LEFT_V  8
#define PVLTABSSTYLE_STANDARD_II_RIGHT   9
#define PVLTABSSTYLE_STANDARD_II_RIGHT_V 10
#define PVLTABSSTYLE_STANDARD_II_BOTTOM  11
#define PVLTABSSTYLE_WIZARD              12
#define PVLTABSSTYLE_SIMPLE              13
#define PVLTABSSTYLE_SIMPLE_BOTTOM       14
#define PVLTABSSTYLE_SPIRAL_BOTTOM       15
#define PVLTABSSTYLE_SPIRAL_RIGHT        16
#define PVLTABSSTYLE_SPIRAL_RIGHT_V      17
#define PVLTABSSTYLE_3RING_BOTTOM        18
#define PVLTABSSTYLE_3RING_RIGHT         19
#define PVLTABSSTYLE_3RING_RIGHT_V       20
#define PVLTABSSTYLE_MODERN_I            21
#define PVLTABSSTYLE_MODERN_I_LEFT_V     22
#define PVLTABSSTYLE_MODERN_I_RIGHT_V    23
#define PVLTABSSTYLE_MODERN_I_BOTTOM     24

/* Capability flags of a style (bits 8 to 15 of the window style) */
#define PVLTABSF_MULTILINE  0x01
#define PVLTABSF_SCROLLABLE 0x02
#define PVLTABSF_MARGINS    0x04
#define PVLTABSF_MULTIROW   0x08
#define PVLTABSF_HORIZONTAL 0x10
#define PVLTABSF_CLIENTAREA 0x20

/* The description of a whole control (PVLTABSM_SETCONTROLINFO, PVLTABSM_GETCONTROLINFO). */
typedef struct tagPVLTABS_CONTROL {
    int style;                 /* tab style number 0 to 24; only the low byte counts */
    int nRows;                 /* number of rows, at least 1 */
    int nRowTabs;              /* number of tabs per row (if fFixed) */
    int leftMargin;
    int rightMargin;
    BOOL fFixed;               /* same width for all tabs */
    BOOL fClientArea;          /* the control has a page area */
    BOOL fMultiline;           /* labels may have several lines */
    BOOL fDialog;              /* used in a dialog: dialog colours and bitmaps */
    BOOL fTextOnly;            /* a tab's background colour only behind its text */
    BOOL fScrollable;          /* one row of tabs that scrolls with two buttons */
    BOOL fHideScrollButtons;   /* scrollable by keyboard only */
    BOOL fBoldFont;            /* the current tab's label in bold */
    BOOL fFillComplete;        /* filler positions pad short rows */
    HBITMAP hButtonBitmap;     /* scroll-button bitmap, both arrows side by side; NULL: the style's */
    LPVOID lpTabData;          /* application data of the active page */
    HWND hwndSubDlg;           /* window of the active page */
    HWND hwndFrame;            /* frame whose client rectangle is the page area, or NULL */
    WORD fToolTips;            /* exchanged at version 21 only */
    WORD fDropText;            /* exchanged at version 21 only */
    WORD fCondScrollButtons;   /* exchanged at version 21 only */
    BYTE reserved1[18];
    int nTabs;                 /* out: number of tabs */
    RECT ClientRect;           /* out: page area in control coordinates */
    BOOL fLeftButton;          /* out: can scroll towards the first tab */
    BOOL fRightButton;         /* out: can scroll towards the last tab */
    int visibleLeftTab;        /* out: first tab shown in the scrolling row */
    int naturalSize;           /* out: depth that the rows of tabs need */
    BYTE reserved2[24];
} PVLTABS_CONTROL, *LPPVLTABS_CONTROL;

/* Page callback: see the page API below. */
typedef HWND (CALLBACK *PVLTABS_PAGECALLBACK)(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);

typedef struct tagPVLTABS_GRAPH {
    WORD location;             /* PVLTABS_GRAPH_NONE ... PVLTABS_GRAPH_RIGHT */
    WORD type;                 /* 0, PVLTABS_GRAPH_ICON or PVLTABS_GRAPH_BITMAP */
    union {
        HICON hIcon;
        HBITMAP hBitmap;
    } item;                    /* owned by the application */
} PVLTABS_GRAPH;

/* The description of one tab (PVLTABSM_SETTABINFO takes the members up to hwndPage). */
typedef struct tagPVLTABS_TAB {
    COLORREF colorBg;          /* PVLTABS_NOCOLOR for the default */
    COLORREF colorFg;
    COLORREF colorBgSel;       /* while the tab is the current tab */
    COLORREF colorFgSel;
    PVLTABS_GRAPH graph;
    BOOL fEnabled;
    DWORD_PTR userData;        /* application value */
    DWORD_PTR lpfnCallback;    /* the page callback (PVLTABS_PAGECALLBACK), 0 for none */
    HWND hwndPage;             /* page window kept for this tab */
    DWORD reserved1[2];
    /* Owned by the control */
    int x, y;                  /* position in control coordinates */
    int cxNatural, cyNatural;  /* laid-out size */
    int cx, cy;                /* shown size; cx 0: scrolled out of view */
    LPSTR lpszLabel;           /* the control's copy of the label ('&' marks the mnemonic) */
    LPSTR lpszToolTip;         /* the control's copy of the tooltip text */
    DWORD reserved2;
} PVLTABS_TAB, *LPPVLTABS_TAB;

/* The six colours of a control; PVLTABS_NOCOLOR means the style's default. */
typedef struct tagPVLTABS_COLORS {
    COLORREF colorBg;          /* background of the control and the tabs */
    COLORREF colorFg;          /* text */
    COLORREF color1;           /* border lines */
    COLORREF color2;           /* shadow lines */
    COLORREF color3;           /* highlight lines */
    COLORREF color4;           /* partial highlight lines (Modern styles) */
} PVLTABS_COLORS, *LPPVLTABS_COLORS;

/* One record of the style table; the table ends with an all-zero record. */
typedef struct tagPVLTABS_STYLEINFO {
    LPCSTR lpszDescription;    /* text shown to users */
    LPCSTR lpszName;           /* the constant's name as text */
    DWORD wStyleBits;          /* capability flags << 8 | style number */
    DWORD fAvailable;          /* non-zero when the style is built into the program */
} PVLTABS_STYLEINFO, *LPPVLTABS_STYLEINFO;

/* Messages */
#define PVLTABSM_ADDTAB          (WM_USER + 10)
#define PVLTABSM_CALCCONTROLSIZE (WM_USER + 12)
#define PVLTABSM_DELETETAB       (WM_USER + 13)
#define PVLTABSM_GETCONTROLINFO  (WM_USER + 14)
#define PVLTABSM_GETCURRENTTAB   (WM_USER + 15)
#define PVLTABSM_GETTABINFO      (WM_USER + 16)
#define PVLTABSM_GETTABLABEL     (WM_USER + 17)
#define PVLTABSM_GETTABLABELLEN  (WM_USER + 19)
#define PVLTABSM_INSERTTAB       (WM_USER + 20)
#define PVLTABSM_ISMNEMONIC      (WM_USER + 22)
#define PVLTABSM_DELETEALLTABS   (WM_USER + 24)
#define PVLTABSM_SCROLLTABS      (WM_USER + 25)
#define PVLTABSM_SETCONTROLINFO  (WM_USER + 26)
#define PVLTABSM_SETCURRENTTAB   (WM_USER + 27)
#define PVLTABSM_SETTABINFO      (WM_USER + 28)
#define PVLTABSM_SETTABLABEL     (WM_USER + 29)
#define PVLTABSM_GETNEXTTAB      (WM_USER + 101)
#define PVLTABSM_GETTABCOUNT     (WM_USER + 102)
#define PVLTABSM_GETTOOLTIP      (WM_USER + 103)
#define PVLTABSM_GETTOOLTIPLEN   (WM_USER + 105)
#define PVLTABSM_SETTOOLTIP      (WM_USER + 106)
#define PVLTABSM_GETTOOLTIPWINDOW (WM_USER + 108)
#define PVLTABSM_SETVERSION      (WM_USER + 109)
#define PVLTABSM_ADJUSTPAGE      (WM_USER + 110)
#define PVLTABSM_GETCTLCOLORS    (WM_USER + 111)
#define PVLTABSM_SETCTLCOLORS    (WM_USER + 112)

/* Notification codes (WM_COMMAND to the parent, code in the high word of wParam) */
#define PVLTABSN_KILLFOCUS      2
#define PVLTABSN_SETFOCUS       3
#define PVLTABSN_SWITCHING      4
#define PVLTABSN_SWITCHED       5
#define PVLTABSN_SCROLLED       6
#define PVLTABSN_MOUSEMOVE      7
#define PVLTABSN_SIZECHANGED    8
#define PVLTABSN_LBUTTONDOWN    10
#define PVLTABSN_LBUTTONDBLCLK  11
#define PVLTABSN_MBUTTONDOWN    12
#define PVLTABSN_MBUTTONDBLCLK  13
#define PVLTABSN_RBUTTONDOWN    14
#define PVLTABSN_RBUTTONDBLCLK  15
#define PVLTABSN_TTSHOW         20
#define PVLTABSN_TTPOP          21

/* The window procedure of the tab control classes; programs call it directly. */
LRESULT CALLBACK PvlTabs_WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Accessors: each calls PvlTabs_WindowProc with its message, as a program sends it. */
#ifndef PVLTABS_INLINE
#define PVLTABS_INLINE static __inline
#endif
PVLTABS_INLINE int PvlTabs_AddTab(HWND hwnd, LPCSTR lpszLabel)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_ADDTAB, 0, (LPARAM)lpszLabel); }
PVLTABS_INLINE BOOL PvlTabs_CalcControlSize(HWND hwnd, RECT *lprc)
    { return (BOOL)PvlTabs_WindowProc(hwnd, PVLTABSM_CALCCONTROLSIZE, 0, (LPARAM)lprc); }
PVLTABS_INLINE int PvlTabs_DeleteTab(HWND hwnd, int iTab)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_DELETETAB, (WPARAM)iTab, 0); }
PVLTABS_INLINE BOOL PvlTabs_GetControlInfo(HWND hwnd, PVLTABS_CONTROL *lpCtl)
    { return (BOOL)PvlTabs_WindowProc(hwnd, PVLTABSM_GETCONTROLINFO, 0, (LPARAM)lpCtl); }
PVLTABS_INLINE int PvlTabs_GetCurrentTab(HWND hwnd)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_GETCURRENTTAB, 0, 0); }
PVLTABS_INLINE BOOL PvlTabs_GetTabInfo(HWND hwnd, int iTab, PVLTABS_TAB *lpTab)
    { return (BOOL)PvlTabs_WindowProc(hwnd, PVLTABSM_GETTABINFO, (WPARAM)iTab, (LPARAM)lpTab); }
PVLTABS_INLINE int PvlTabs_GetTabLabel(HWND hwnd, int iTab, LPSTR lpsz)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_GETTABLABEL, (WPARAM)iTab, (LPARAM)lpsz); }
PVLTABS_INLINE int PvlTabs_GetTabLabelLen(HWND hwnd, int iTab)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_GETTABLABELLEN, (WPARAM)iTab, 0); }
PVLTABS_INLINE int PvlTabs_InsertTab(HWND hwnd, int iTab, LPCSTR lpszLabel)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_INSERTTAB, (WPARAM)iTab, (LPARAM)lpszLabel); }
PVLTABS_INLINE BOOL PvlTabs_IsMnemonic(HWND hwnd, UINT ch)
    { return (BOOL)PvlTabs_WindowProc(hwnd, PVLTABSM_ISMNEMONIC, (WPARAM)ch, 0); }
PVLTABS_INLINE int PvlTabs_DeleteAllTabs(HWND hwnd)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_DELETEALLTABS, 0, 0); }
PVLTABS_INLINE int PvlTabs_ScrollTabs(HWND hwnd, BOOL fTowardsFirst)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_SCROLLTABS, (WPARAM)fTowardsFirst, 0); }
PVLTABS_INLINE BOOL PvlTabs_SetControlInfo(HWND hwnd, const PVLTABS_CONTROL *lpCtl)
    { return (BOOL)PvlTabs_WindowProc(hwnd, PVLTABSM_SETCONTROLINFO, 0, (LPARAM)lpCtl); }
PVLTABS_INLINE int PvlTabs_SetCurrentTab(HWND hwnd, int iTab)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_SETCURRENTTAB, (WPARAM)iTab, 0); }
PVLTABS_INLINE BOOL PvlTabs_SetTabInfo(HWND hwnd, int iTab, const PVLTABS_TAB *lpTab)
    { return (BOOL)PvlTabs_WindowProc(hwnd, PVLTABSM_SETTABINFO, (WPARAM)iTab, (LPARAM)lpTab); }
PVLTABS_INLINE BOOL PvlTabs_SetTabLabel(HWND hwnd, int iTab, LPCSTR lpsz)
    { return (BOOL)PvlTabs_WindowProc(hwnd, PVLTABSM_SETTABLABEL, (WPARAM)iTab, (LPARAM)lpsz); }
PVLTABS_INLINE int PvlTabs_GetNextTab(HWND hwnd)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_GETNEXTTAB, 0, 0); }
PVLTABS_INLINE int PvlTabs_GetTabCount(HWND hwnd)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_GETTABCOUNT, 0, 0); }
PVLTABS_INLINE int PvlTabs_GetToolTip(HWND hwnd, int iTab, LPSTR lpsz)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_GETTOOLTIP, (WPARAM)iTab, (LPARAM)lpsz); }
PVLTABS_INLINE int PvlTabs_GetToolTipLen(HWND hwnd, int iTab)
    { return (int)PvlTabs_WindowProc(hwnd, PVLTABSM_GETTOOLTIPLEN, (WPARAM)iTab, 0); }
PVLTABS_INLINE BOOL PvlTabs_SetToolTip(HWND hwnd, int iTab, LPCSTR lpsz)
    { return (BOOL)PvlTabs_WindowProc(hwnd, PVLTABSM_SETTOOLTIP, (WPARAM)iTab, (LPARAM)lpsz); }
PVLTABS_INLINE HWND PvlTabs_GetToolTipWindow(HWND hwnd)
    { return (HWND)PvlTabs_WindowProc(hwnd, PVLTABSM_GETTOOLTIPWINDOW, 0, 0); }
PVLTABS_INLINE BOOL PvlTabs_SetVersion(HWND hwnd, int nVersion)
    { return (BOOL)PvlTabs_WindowProc(hwnd, PVLTABSM_SETVERSION, (WPARAM)nVersion, 0); }
PVLTABS_INLINE void PvlTabs_AdjustPage(HWND hwnd)
    { PvlTabs_WindowProc(hwnd, PVLTABSM_ADJUSTPAGE, 0, 0); }
PVLTABS_INLINE void PvlTabs_GetCtlColors(HWND hwnd, PVLTABS_COLORS *lpColors)
    { PvlTabs_WindowProc(hwnd, PVLTABSM_GETCTLCOLORS, 0, (LPARAM)lpColors); }
PVLTABS_INLINE void PvlTabs_SetCtlColors(HWND hwnd, const PVLTABS_COLORS *lpColors)
    { PvlTabs_WindowProc(hwnd, PVLTABSM_SETCTLCOLORS, 0, (LPARAM)lpColors); }

/* Registration and the gray dialog class */
BOOL WINAPI PvlTabs_RegisterClasses(HINSTANCE hInstance, HINSTANCE hPrevInstance, BOOL fGlobal);
void WINAPI PvlTabs_UnregisterClasses(HINSTANCE hInstance);
BOOL WINAPI PvlTabs_RegisterApp(HINSTANCE hInstance);
void WINAPI PvlTabs_UnregisterApp(HINSTANCE hInstance);
BOOL WINAPI PvlTabs_RegisterAppSystem(HINSTANCE hInstance);
void WINAPI PvlTabs_UnregisterAppSystem(HINSTANCE hInstance);
LRESULT CALLBACK PvlTabs_GrayDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Page API */
BOOL WINAPI PvlTabs_ActivatePage(HWND hwndParent, HWND hwndTab, HWND hwndFrame, BOOL fInit);
BOOL WINAPI PvlTabs_DeactivatePage(HWND hwndParent, HWND hwndTab);
BOOL WINAPI PvlTabs_ClosePossible(HWND hwndParent, HWND hwndTab);
BOOL WINAPI PvlTabs_Destroy(HWND hwndParent, HWND hwndTab);
void WINAPI PvlTabs_SetPageActive(HWND hwndPage, HWND hwndTab, LPVOID lpData);
BOOL WINAPI PvlTabs_SetPageInactive(HWND hwndTab);
void WINAPI PvlTabs_CopyWindowTitle(HWND hwndFrom, HWND hwndTo);
void WINAPI PvlTabs_RegisterDialog(HWND hwnd);
BOOL WINAPI PvlTabs_UnregisterDialog(HWND hwnd);
#define PvlTabs_RegisterWindow   PvlTabs_RegisterDialog
#define PvlTabs_UnregisterWindow PvlTabs_UnregisterDialog
BOOL WINAPI PvlTabs_IsRegisteredDialog(HWND hwnd);
BOOL WINAPI PvlTabs_IsTabControl(HWND hwnd);
BOOL WINAPI PvlTabs_HasActivePage(HWND hwnd);
HWND WINAPI PvlTabs_GetTabControlOfPage(HWND hwnd);
const PVLTABS_STYLEINFO *WINAPI PvlTabs_GetStyleInfo(void);
BOOL WINAPI PvlTabs_IsNewShell(void);

/* Tabbed-dialog keyboard navigation */
BOOL WINAPI PvlTabs_HandleDialogMessage(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PvlTabs_HandleWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT *plResult);
LRESULT CALLBACK PvlTabs_MsgFilterHookProc(int nCode, WPARAM wParam, LPARAM lParam);

/* The style table: 25 records in style order and an all-zero record. */
extern PVLTABS_STYLEINFO PvlTabs_StyleInfo[PVLTABS_NSTYLES + 1];

#ifdef __cplusplus
}
#endif

#include "pvlutil.h"

/* The MFC classes (CPvlTabs and the sheet and page classes), for C++ programs that included the
   framework's afxwin.h first (it defines __AFXWIN_H__ and its message-map entries). */
#if defined(__cplusplus) && (defined(__AFXWIN_H__) || defined(ON_WM_CREATE))
#include "../mfc/pvltbm.h"
#endif

#endif /* PVLTB_H */
