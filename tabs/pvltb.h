/*
 * pvltb.h - public interface of the PvlTabs tab control library, version 2.1.
 *
 * Records exchanged with a control, the style numbers and style table, the capability flags,
 * the control messages with their accessors, the notification codes and the function
 * interface (registration, pages, tabbed-dialog keyboard handling). Valid C: generated C
 * programs include it. Record layouts are part of the interface: on 32-bit Windows
 * PVLTABS_CONTROL is 156 bytes and PVLTABS_TAB 84; members that hold a handle, a pointer
 * or a callback are pointer-sized on 64-bit Windows.
 *
 * How to use it
 *
 * 1. Registration. At start, before any tab control exists:
 *      PvlTabs_RegisterClasses(hInstance, hPrevInstance, FALSE);
 *      PvlTabs_RegisterApp(hInstance);
 *    The first registers the classes "PruvelTabControl32" (the tab control) and
 *    "PruvelGrayDialog32" (a dialog class with a light gray background, for page templates:
 *    CLASS "PruvelGrayDialog32") and, with FALSE, makes hInstance the module the styles load
 *    their bitmaps from: link res/pvltabs.rc into the program. The second registers the twins
 *    "PruvelTabControl" and "PruvelGrayDialog" for hInstance and installs this thread's
 *    message-filter hook, through which modal dialogs and menus get the keyboard navigation of
 *    step 6. At exit PvlTabs_UnregisterApp(hInstance), then PvlTabs_UnregisterClasses.
 * 2. Creating a control: a WS_CHILD window of either class with a control id, in a dialog
 *    template or with CreateWindowEx:
 *      CONTROL "", IDC_TABS, "PruvelTabControl32", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, 232, 130
 *    The low byte of the window style is the tab style (a PVLTABSSTYLE_* number; 0 above, the
 *    Standard style). A number above 24, or a style the program does not carry (fAvailable 0 in
 *    PvlTabs_StyleInfo), fails the creation: CreateWindowEx returns NULL, and a dialog template
 *    naming such a control makes DialogBox return -1. The control replaces the low word of its
 *    window style with its style's wStyleBits and adds WS_CLIPCHILDREN. A new control has no
 *    tabs, one row, a page area (fClientArea), dialog colours (fDialog), version 20 and the
 *    system font until WM_SETFONT (a dialog sends its own).
 *    Set version 21 first: PvlTabs_SetVersion(hwndTab, PVLTABS_2_1). Only then does Ctrl+Tab
 *    switch tabs, does the library pass Escape in a page on to the dialog (on Windows 95, NT
 *    3.51 and later the dialog manager may do it itself), are fToolTips, fDropText and
 *    fCondScrollButtons of PVLTABS_CONTROL exchanged (tooltips need fToolTips), and is a page
 *    placed over hwndFrame again after a change of layout; version 20 also takes WS_TABSTOP
 *    from every page and copies each page's title to the control's parent.
 * 3. Tabs: PvlTabs_AddTab(hwndTab, "&General") appends a tab and returns its index; '&' marks
 *    the mnemonic (Alt+G selects the tab). A tab's page callback goes into its record, read
 *    first so that nothing else changes:
 *      PvlTabs_GetTabInfo(hwndTab, i, &tab);
 *      tab.lpfnCallback = (DWORD_PTR)PageCallback;
 *      PvlTabs_SetTabInfo(hwndTab, i, &tab);
 *    The settings of the whole control (rows, scrolling, margins, fixed widths, bold current
 *    tab ...) go the same way through PVLTABS_CONTROL: PvlTabs_GetControlInfo, change the
 *    members, PvlTabs_SetControlInfo, which refuses the whole record when the style does not
 *    allow a member (PVLTABSM_SETCONTROLINFO below).
 * 4. Pages. The control owns no page and creates none: the program drives its pages through
 *    the functions of the page API, which call the page callback of the current tab. A page is
 *    a child window of the control's parent (usually a child dialog, template style WS_CHILD |
 *    DS_CONTROL, not WS_VISIBLE) laid over the control's page area. Step by step:
 *    a. The parent, once the tabs are there (WM_INITDIALOG): PvlTabs_ActivatePage(hwndDlg,
 *       hwndTab, NULL, TRUE) shows the page of the current tab, then PvlTabs_RegisterDialog
 *       (hwndDlg) marks the dialog for the keyboard navigation (PvlTabs_RegisterWindow for a
 *       window that is no dialog).
 *    b. The callback, PVLTABS_PAGECALLBACK (fCreate, hwndOwner, hwndPage, hwndTab): hwndOwner
 *       is the window passed to the page function, hwndTab the control; PvlTabs_GetCurrentTab
 *       (hwndTab) names the tab whose page is meant (in all calls but PvlTabs_Destroy's, which
 *       go through the tabs that kept a page).
 *       - fCreate TRUE, hwndPage NULL (from PvlTabs_ActivatePage): create the page as a child
 *         of hwndOwner and return it; a dialog page gets hwndTab as its creation parameter:
 *           return CreateDialogParam(hInst, MAKEINTRESOURCE(id), hwndOwner, PageProc, (LPARAM)hwndTab);
 *         NULL fails the activation. The control keeps the window as the tab's hwndPage.
 *       - fCreate TRUE, hwndPage set (from PvlTabs_ActivatePage): the tab's kept page is shown
 *         again, already enabled and visible; the result is not read.
 *       - fCreate FALSE, hwndOwner set (from PvlTabs_DeactivatePage): the user leaves the page.
 *         Return hwndPage to keep it (the control hides and disables it until its tab comes
 *         back), or destroy it and return NULL.
 *       - fCreate FALSE, hwndOwner NULL (from PvlTabs_Destroy): the owner closes; destroy the
 *         page. The result is not read.
 *    c. The new page makes itself the control's active page: PvlTabs_SetPageActive(hwndPage,
 *       hwndTab, lpData) places it over the page area, directly behind the control, and shows
 *       it; without that call the page never shows. A dialog page calls it in WM_INITDIALOG
 *       with the control from lParam and returns !PvlTabs_IsRegisteredDialog(GetParent(hwnd)),
 *       so that the focus stays where it is at a switch; a page of another kind is made active
 *       by the callback before it returns the window. A kept page is made active again by
 *       PvlTabs_ActivatePage itself.
 *    d. Switching: the user (a click, the keys, a mnemonic) or PvlTabs_SetCurrentTab starts
 *       it. The control sends PVLTABSN_SWITCHING to the parent, which leaves the old page:
 *         if (!PvlTabs_DeactivatePage(hwndDlg, hwndTab)) SendMessage(hwndTab, WM_CANCELMODE, 0, 0);
 *       PvlTabs_DeactivatePage asks the page with WM_QUERYENDSESSION; a page that must not be
 *       left answers 0 (a dialog page: SetWindowLongPtr(hwnd, DWLP_MSGRESULT, FALSE), return
 *       TRUE), and then WM_CANCELMODE cancels the switch. The parent may refuse any switch the
 *       same way, for reasons of its own. Then PVLTABSN_SWITCHED, where it shows the new page:
 *         PvlTabs_ActivatePage(hwndDlg, hwndTab, NULL, FALSE);
 *    e. Closing: the parent ends only when PvlTabs_ClosePossible(hwndDlg, hwndTab) (the page
 *       is asked the same way). In WM_DESTROY: PvlTabs_UnregisterDialog(hwndDlg), then
 *       PvlTabs_Destroy(hwndDlg, hwndTab), which has the callback destroy every kept page.
 * 5. The control with the focus shows it on the current tab: the arrow keys, Home and End
 *    choose tabs in the front row, Up and Down (Page Up, Page Down) the rows, a mnemonic
 *    character a tab; Ctrl+Left and Ctrl+Right scroll a scrollable row.
 * 6. Keyboard navigation of a tabbed dialog: Tab and Shift+Tab go from the tabs into the page,
 *    through it and on to the controls after the tab control (the page lies directly behind
 *    the control in the Z order), and round to the tabs; Ctrl+Tab and Ctrl+Shift+Tab switch
 *    to the next and previous enabled tab (version 21, never the Wizard style); Alt+mnemonic
 *    reaches tabs and the controls of the active page from anywhere in the dialog; Return
 *    presses the focused push button, in a page too, else the dialog's default button, whose
 *    look follows the focus; Escape in a page reaches the dialog (version 21); WM_CLOSE in a
 *    page closes the dialog. All this works only below a window marked with
 *    PvlTabs_RegisterDialog, and the library must see the messages:
 *    - Modal dialog loops and menus pass each message to the hook of PvlTabs_RegisterApp;
 *      IsDialogMessage in a loop of the program's own does the same.
 *    - The dialog procedure, and every page's dialog procedure, ends with
 *        return PvlTabs_HandleDialogMessage(hwnd, msg, wParam, lParam);
 *      for the messages it does not handle itself (WM_CLOSE in a page, WM_MENUCHAR, the
 *      library's own idle message that moves the default look).
 *    - A window that is no dialog: its window procedure first calls
 *        if (PvlTabs_HandleWindowMessage(hwnd, msg, wParam, lParam, &lResult)) return lResult;
 *      and its message loop gives each message to the same function (with msg.hwnd) before
 *      IsDialogMessage(hwndMain, &msg), dropping the messages that it handled.
 *    On Windows 95, NT 3.51 and later the dialog manager itself moves Tab and the arrow keys
 *    through the pages (PvlTabs_SetPageActive and PvlTabs_RegisterDialog make them control
 *    parents); the library does the rest.
 * 7. Exit: the parent's WM_DESTROY as in step 4e; after the last window, step 1's unregistering.
 *
 * A dialog with two pages (IDD_MAIN holds the control IDC_TABS of step 2 and the buttons OK and
 * Cancel; IDD_PAGE0 and IDD_PAGE0 + 1 are the page dialogs, WS_CHILD | DS_CONTROL), opened
 * with DialogBox(hInst, MAKEINTRESOURCE(IDD_MAIN), NULL, MainProc) after step 1:
 *
 *   static INT_PTR CALLBACK PageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
 *   {
 *       if (msg == WM_INITDIALOG) {
 *           PvlTabs_SetPageActive(hwnd, (HWND)lParam, NULL);
 *           return !PvlTabs_IsRegisteredDialog(GetParent(hwnd));
 *       }
 *       return PvlTabs_HandleDialogMessage(hwnd, msg, wParam, lParam);
 *   }
 *
 *   static HWND CALLBACK PageCallback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
 *   {
 *       if (fCreate)
 *           return CreateDialogParam(hInst, MAKEINTRESOURCE(IDD_PAGE0 + PvlTabs_GetCurrentTab(hwndTab)),
 *                                    hwndOwner, PageProc, (LPARAM)hwndTab);
 *       DestroyWindow(hwndPage);
 *       return NULL;
 *   }
 *
 *   static INT_PTR CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
 *   {
 *       static const char *const labels[2] = { "&General", "&Details" };
 *       HWND hwndTab = GetDlgItem(hwnd, IDC_TABS);
 *       PVLTABS_TAB tab;
 *       int i;
 *       switch (msg) {
 *       case WM_INITDIALOG:
 *           PvlTabs_SetVersion(hwndTab, PVLTABS_2_1);
 *           for (i = 0; i < 2; i++) {
 *               PvlTabs_AddTab(hwndTab, labels[i]);
 *               PvlTabs_GetTabInfo(hwndTab, i, &tab);
 *               tab.lpfnCallback = (DWORD_PTR)PageCallback;
 *               PvlTabs_SetTabInfo(hwndTab, i, &tab);
 *           }
 *           PvlTabs_ActivatePage(hwnd, hwndTab, NULL, TRUE);
 *           PvlTabs_RegisterDialog(hwnd);
 *           return TRUE;
 *       case WM_COMMAND:
 *           if (LOWORD(wParam) == IDC_TABS && (HWND)lParam == hwndTab) {
 *               if (HIWORD(wParam) == PVLTABSN_SWITCHING && !PvlTabs_DeactivatePage(hwnd, hwndTab))
 *                   SendMessage(hwndTab, WM_CANCELMODE, 0, 0);
 *               else if (HIWORD(wParam) == PVLTABSN_SWITCHED)
 *                   PvlTabs_ActivatePage(hwnd, hwndTab, NULL, FALSE);
 *               return TRUE;
 *           }
 *           if ((LOWORD(wParam) == IDOK && PvlTabs_ClosePossible(hwnd, hwndTab)) || LOWORD(wParam) == IDCANCEL) {
 *               EndDialog(hwnd, LOWORD(wParam));
 *               return TRUE;
 *           }
 *           break;
 *       case WM_DESTROY:
 *           PvlTabs_UnregisterDialog(hwnd);
 *           PvlTabs_Destroy(hwnd, hwndTab);
 *           break;
 *       }
 *       return PvlTabs_HandleDialogMessage(hwnd, msg, wParam, lParam);
 *   }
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

/* Page callback of a tab (its lpfnCallback), called by PvlTabs_ActivatePage, PvlTabs_DeactivatePage
   and PvlTabs_Destroy, never by the control itself (step 4b of the usage comment):
   fCreate TRUE, hwndPage NULL: create the page as a child of hwndOwner and return it (NULL: failure);
   fCreate TRUE, hwndPage set: the tab's kept page is shown again (result not read);
   fCreate FALSE, hwndOwner set: the user leaves the page: return hwndPage to keep it hidden and
   disabled, or destroy it and return NULL;
   fCreate FALSE, hwndOwner NULL: the owner closes: destroy the page (result not read). */
typedef HWND (CALLBACK *PVLTABS_PAGECALLBACK)(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);

/* A tab's graphic. An icon is drawn as it is. A bitmap's top-left pixel gives its transparent
   colour: every pixel of that colour is drawn in the tab's background, so a bitmap of one colour
   shows nothing. */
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

/* Messages, each as "wParam ...; lParam ... -> result"; an argument not named is not read (pass
   0). Send them or call the accessors below, which call PvlTabs_WindowProc directly. A tab index
   runs from 0 to the number of tabs - 1; a bad one gives the failure result named. Numbers from
   WM_USER + 10 to WM_USER + 112 not listed here answer 0 and change nothing; so does an accessor
   given a window that is no live tab control (0 reads as tab 0 or an empty text: check with
   PvlTabs_IsTabControl where that matters). Messages that move tabs lay
   out again and place the active page again, unless WM_SETREDRAW FALSE holds the layout back; no
   message sends a notification except PVLTABSM_SETCURRENTTAB, and none creates, shows, hides or
   destroys a page. */
/* lParam label (copied; NULL: none) -> index of the new last tab, -1 when there are 128 tabs */
#define PVLTABSM_ADDTAB          (WM_USER + 10)
/* lParam RECT*: in, the page size wanted (right - left, bottom - top); out, 0, 0, cx, cy: the
   size of a control whose page area has that size -> TRUE, FALSE without fClientArea, a
   negative size or NULL (RECT left alone) */
#define PVLTABSM_CALCCONTROLSIZE (WM_USER + 12)
/* wParam index -> number of tabs left (unchanged for a bad index). The current index stays (the
   tab now at it becomes the current tab, without notification), or is 0 when no tab is left at
   it. Leave or destroy the tab's page first: the control forgets it */
#define PVLTABSM_DELETETAB       (WM_USER + 13)
/* lParam PVLTABS_CONTROL* (out) -> TRUE, FALSE for NULL. Fills every member but the reserved
   bytes; at version 20 also leaves fToolTips, fDropText and fCondScrollButtons as they were.
   ClientRect is empty without fClientArea */
#define PVLTABSM_GETCONTROLINFO  (WM_USER + 14)
/* -> index of the current tab, -1 without tabs */
#define PVLTABSM_GETCURRENTTAB   (WM_USER + 15)
/* wParam index; lParam PVLTABS_TAB* (out: the whole record, the control's members too; its label
   and tooltip pointers point into the control and last until the text changes or the tab goes)
   -> TRUE, FALSE bad index or NULL */
#define PVLTABSM_GETTABINFO      (WM_USER + 16)
/* wParam index; lParam buffer of at least PVLTABSM_GETTABLABELLEN's answer + 1 bytes (no size is
   passed; its first byte is cleared first) -> length of the label copied with its zero, 0 bad
   index, no label or NULL buffer */
#define PVLTABSM_GETTABLABEL     (WM_USER + 17)
/* wParam index -> length of the label, 0 bad index or no label */
#define PVLTABSM_GETTABLABELLEN  (WM_USER + 19)
/* wParam index to insert before (-1 or the number of tabs: append); lParam label (copied; NULL:
   none) -> index of the new tab, -1 when there are 128 tabs or the index is below -1 or above the
   number of tabs. The current index stays: after an insertion at or before it, the tab now at
   that index (the new tab, or the one before the old current tab) is the current tab, without
   notification */
#define PVLTABSM_INSERTTAB       (WM_USER + 20)
/* wParam character -> TRUE when a label has '&' before it (either case), else FALSE */
#define PVLTABSM_ISMNEMONIC      (WM_USER + 22)
/* -> 0; deletes every tab (their pages are left alone) and goes back to one row */
#define PVLTABSM_DELETEALLTABS   (WM_USER + 24)
/* wParam TRUE one tab towards the first, FALSE towards the last -> visibleLeftTab after the call
   (unchanged at either end), -1 without fScrollable; no PVLTABSN_SCROLLED */
#define PVLTABSM_SCROLLTABS      (WM_USER + 25)
/* lParam const PVLTABS_CONTROL* -> TRUE, or FALSE and no change when the record is NULL or is
   refused: a style above 24 or not carried; nRows below 1, above 16, or above the number of tabs
   while there are tabs; nRows above 1 without PVLTABSF_MULTIROW; a margin above 0 without
   PVLTABSF_MARGINS; nRowTabs above 0 without fFixed, or below 0 or above 128; fClientArea without
   PVLTABSF_CLIENTAREA; fScrollable without PVLTABSF_SCROLLABLE, with nRows other than 1 or with
   fFillComplete; an hButtonBitmap that is no bitmap; fHideScrollButtons or fCondScrollButtons
   (read at every version) without fScrollable, or both of them with it; fMultiline without
   PVLTABSF_MULTILINE (the flags are those of the style asked for). Every member up to hwndFrame
   is taken, lpTabData and hwndSubDlg too, so fill the record with PVLTABSM_GETCONTROLINFO first;
   the three 16-bit members at version 21 only; the out members are not read. The window style's
   low word becomes the style's wStyleBits */
#define PVLTABSM_SETCONTROLINFO  (WM_USER + 26)
/* wParam index -> the current tab after the call: the index; -1 for a bad index, a disabled tab
   or a switch the parent cancelled. The current tab itself is returned at once, without
   notification. Otherwise the parent gets PVLTABSN_SWITCHING, then PVLTABSN_SWITCHED; the pages
   change only through the parent's answer to them (usage step 4d) */
#define PVLTABSM_SETCURRENTTAB   (WM_USER + 27)
/* wParam index; lParam const PVLTABS_TAB* (read first with PVLTABSM_GETTABINFO): the colours,
   the graphic (taken only for locations 0 to 2, or 3 to 8 with type 1 or 2), fEnabled, userData,
   lpfnCallback and hwndPage; the control's members are not read -> TRUE, FALSE bad index or NULL */
#define PVLTABSM_SETTABINFO      (WM_USER + 28)
/* wParam index; lParam label (copied; NULL: empty) -> TRUE, FALSE bad index or no memory (the old
   label stays) */
#define PVLTABSM_SETTABLABEL     (WM_USER + 29)
/* -> the tab being switched to: during PVLTABSN_SWITCHING the target, after a switch the tab it
   reached; -1 after a cancelled switch or before the first */
#define PVLTABSM_GETNEXTTAB      (WM_USER + 101)
/* -> number of tabs */
#define PVLTABSM_GETTABCOUNT     (WM_USER + 102)
/* wParam index; lParam buffer of at least PVLTABSM_GETTOOLTIPLEN's answer + 1 bytes (no size is
   passed; its first byte is cleared first) -> length of the text copied with its zero, 0 bad
   index, no text or NULL buffer */
#define PVLTABSM_GETTOOLTIP      (WM_USER + 103)
/* wParam index -> length of the tooltip text, 0 bad index or no text */
#define PVLTABSM_GETTOOLTIPLEN   (WM_USER + 105)
/* wParam index; lParam text (copied; NULL removes it) -> TRUE, FALSE bad index or no memory.
   Tooltips show at version 21 with fToolTips set through PVLTABSM_SETCONTROLINFO */
#define PVLTABSM_SETTOOLTIP      (WM_USER + 106)
/* -> the tooltip window, NULL while there is none (no fToolTips, no tabs, control disabled) */
#define PVLTABSM_GETTOOLTIPWINDOW (WM_USER + 108)
/* wParam PVLTABS_2_0 or PVLTABS_2_1 -> TRUE; FALSE and no change for any other value */
#define PVLTABSM_SETVERSION      (WM_USER + 109)
/* -> 0; places the active page over the page area again, or over hwndFrame's client area at
   version 21 (after the program moved the frame: the control follows its own size itself) */
#define PVLTABSM_ADJUSTPAGE      (WM_USER + 110)
/* lParam PVLTABS_COLORS* (out; NULL ignored) -> 0 */
#define PVLTABSM_GETCTLCOLORS    (WM_USER + 111)
/* lParam const PVLTABS_COLORS* (NULL ignored) -> 0; repaints the whole control */
#define PVLTABSM_SETCTLCOLORS    (WM_USER + 112)

/* Notification codes: WM_COMMAND to the parent, HIWORD(wParam) the code, LOWORD(wParam) the
   control id, lParam the control's window; nothing else is carried, and nothing is sent while the
   control has no parent. The parent's answer is not read: it acts by calling the control. */
/* The control lost the focus */
#define PVLTABSN_KILLFOCUS      2
/* The control took the focus and shows it on the current tab; not sent when it hands the focus
   on to its page (a hidden control, such as one of the Wizard style) */
#define PVLTABSN_SETFOCUS       3
/* A switch to another tab begins (PVLTABSM_SETCURRENTTAB, a click, a key, a mnemonic, Ctrl+Tab):
   PvlTabs_GetNextTab names the target, PvlTabs_GetCurrentTab still the tab being left. The parent
   leaves the page here; WM_CANCELMODE sent to the control now cancels the switch (it answers -1
   and no PVLTABSN_SWITCHED follows) */
#define PVLTABSN_SWITCHING      4
/* The switch is done: PvlTabs_GetCurrentTab names the new tab, whose page the parent shows now */
#define PVLTABSN_SWITCHED       5
/* A scroll button moved the row of tabs (not PVLTABSM_SCROLLTABS nor Ctrl+arrow keys) */
#define PVLTABSN_SCROLLED       6
/* Each WM_MOUSEMOVE over the control */
#define PVLTABSN_MOUSEMOVE      7
/* Each WM_SIZE of the control, after its new layout */
#define PVLTABSN_SIZECHANGED    8
/* The left button pressed or double-clicked on the control but not on a tab. The control is
   transparent to the mouse beside its tabs, so a click there reaches the window beneath it (the
   page) and these come only from messages the program gives the control itself */
#define PVLTABSN_LBUTTONDOWN    10
#define PVLTABSN_LBUTTONDBLCLK  11
/* The middle or right button pressed or double-clicked on the control (on a tab, as above); no
   tab is selected */
#define PVLTABSN_MBUTTONDOWN    12
#define PVLTABSN_MBUTTONDBLCLK  13
#define PVLTABSN_RBUTTONDOWN    14
#define PVLTABSN_RBUTTONDBLCLK  15
/* A tab's tooltip is about to show, or to hide */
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

/* Registration and the gray dialog class (usage step 1). Each failure also goes to the trace
   hook of pvlutil.h. */
/* Registers "PruvelGrayDialog32" and "PruvelTabControl32" (CS_GLOBALCLASS with fGlobal); with
   fGlobal FALSE, hInstance becomes the module whose resources (res/pvltabs.rc) the styles load.
   With hPrevInstance set it registers nothing -> TRUE (also for classes already registered),
   FALSE when a class cannot be registered */
BOOL WINAPI PvlTabs_RegisterClasses(HINSTANCE hInstance, HINSTANCE hPrevInstance, BOOL fGlobal);
/* Does nothing: the classes stay registered for the life of the program */
void WINAPI PvlTabs_UnregisterClasses(HINSTANCE hInstance);
/* Registers "PruvelGrayDialog" and "PruvelTabControl" for hInstance, installs the thread's
   message-filter hook (once, however often it is called) and registers the library's idle
   message; sets what PvlTabs_IsNewShell answers -> TRUE, FALSE when one of these fails */
BOOL WINAPI PvlTabs_RegisterApp(HINSTANCE hInstance);
/* Removes the hook of PvlTabs_RegisterApp, if there is one; the classes stay */
void WINAPI PvlTabs_UnregisterApp(HINSTANCE hInstance);
/* Win32s only: a system-wide hook instead of the thread's. Elsewhere they do nothing (TRUE) */
BOOL WINAPI PvlTabs_RegisterAppSystem(HINSTANCE hInstance);
void WINAPI PvlTabs_UnregisterAppSystem(HINSTANCE hInstance);
/* The class procedure of the gray dialog classes (statics, buttons and the dialog on light
   gray); a program does not call it */
LRESULT CALLBACK PvlTabs_GrayDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Page API (usage step 4). The functions that take hwndParent and hwndTab return FALSE when
   hwndTab is no tab control or hwndParent no window; hwndParent is what the callbacks get as
   hwndOwner. During PVLTABSN_SWITCHING the current tab is still the one being left. */
/* Shows the current tab's page: a kept page is enabled and shown, its callback told (TRUE,
   hwndParent, page, hwndTab) and made the active page; otherwise the callback creates it (TRUE,
   hwndParent, NULL, hwndTab) and the control keeps the window as the tab's page. hwndFrame, when
   not NULL, becomes the window whose client area the pages are laid over instead of the page
   area (NULL keeps the one set before). fInit TRUE while the parent starts; FALSE after a
   switch, which repaints the tabs before the page shows -> TRUE, also for a tab without callback;
   FALSE without tabs or when the callback created no page */
BOOL WINAPI PvlTabs_ActivatePage(HWND hwndParent, HWND hwndTab, HWND hwndFrame, BOOL fInit);
/* Leaves the active page: asks it with WM_QUERYENDSESSION (0: it refuses), moves the focus from
   the page to the control, calls the callback (FALSE, hwndParent, page, hwndTab) and hides and
   disables the page it returns, or forgets the tab's page on NULL; then there is no active page
   -> TRUE, also without an active page (a tab without callback keeps its page active); FALSE
   when the page refused: nothing changed, and the caller cancels the switch with WM_CANCELMODE */
BOOL WINAPI PvlTabs_DeactivatePage(HWND hwndParent, HWND hwndTab);
/* May the parent close: asks the active page with WM_QUERYENDSESSION -> FALSE when it answers 0,
   else TRUE (also without an active page) */
BOOL WINAPI PvlTabs_ClosePossible(HWND hwndParent, HWND hwndTab);
/* For every tab in order that has a callback and a kept page: the callback (FALSE, NULL, page,
   hwndTab) destroys it; then the control has no pages and no active page -> TRUE */
BOOL WINAPI PvlTabs_Destroy(HWND hwndParent, HWND hwndTab);
/* Called by a new page (a dialog page in WM_INITDIALOG): makes hwndPage the active page of
   hwndTab, with lpData as the control's lpTabData. It takes the caption, system menu, sizing
   frame and WS_GROUP from the page (below version 21 WS_TABSTOP too, and copies the page's title
   to the control's parent), makes it a control parent on Windows 95, NT 3.51 and later, places
   it over the page area (or hwndFrame's client area), puts it directly behind the control in the
   Z order and shows it. Does nothing when hwndTab is no tab control, hwndPage no window, or
   hwndPage is the active page already */
void WINAPI PvlTabs_SetPageActive(HWND hwndPage, HWND hwndTab, LPVOID lpData);
/* Forgets the active page (and lpTabData) without touching its window -> TRUE, FALSE when hwndTab
   is no tab control. For programs that hide or destroy pages themselves */
BOOL WINAPI PvlTabs_SetPageInactive(HWND hwndTab);
/* Sets hwndFrom's title (at most 255 characters) as hwndTo's, unless it is empty; for page
   callbacks that show a page's title on the dialog */
void WINAPI PvlTabs_CopyWindowTitle(HWND hwndFrom, HWND hwndTo);
/* Marks a dialog that holds tab controls (and makes it a control parent on Windows 95, NT 3.51
   and later): the keyboard navigation works only below a marked window (usage step 6) */
void WINAPI PvlTabs_RegisterDialog(HWND hwnd);
/* Removes the mark -> TRUE when the window had it */
BOOL WINAPI PvlTabs_UnregisterDialog(HWND hwnd);
/* The same two for a main window that is no dialog */
#define PvlTabs_RegisterWindow   PvlTabs_RegisterDialog
#define PvlTabs_UnregisterWindow PvlTabs_UnregisterDialog
/* -> TRUE when PvlTabs_RegisterDialog marked the window */
BOOL WINAPI PvlTabs_IsRegisteredDialog(HWND hwnd);
/* -> TRUE for a live tab control window */
BOOL WINAPI PvlTabs_IsTabControl(HWND hwnd);
/* -> TRUE for a tab control whose active page is still a window */
BOOL WINAPI PvlTabs_HasActivePage(HWND hwnd);
/* -> the tab control whose active page hwnd is, NULL for none: the nearest sibling before hwnd
   in the Z order that is visible and enabled, when it is a tab control with an active page
   (hidden and disabled siblings, the other tabs' kept pages, are passed over) */
HWND WINAPI PvlTabs_GetTabControlOfPage(HWND hwnd);
/* -> PvlTabs_StyleInfo, the style table */
const PVLTABS_STYLEINFO *WINAPI PvlTabs_GetStyleInfo(void);
/* -> TRUE on Windows 95, NT 3.51 and later (Wine too), as PvlTabs_RegisterApp found; FALSE
   before that call */
BOOL WINAPI PvlTabs_IsNewShell(void);

/* Tabbed-dialog keyboard navigation (usage step 6); the messages of windows that are not below
   a window marked by PvlTabs_RegisterDialog are never handled. */
/* For the dialog procedures of the dialog and its pages, with the messages they leave alone ->
   TRUE when the library handled the message: the procedure returns TRUE (for WM_MENUCHAR the
   dialog's DWLP_MSGRESULT is then MAKELONG(0, MNC_CLOSE)); FALSE: it goes on as usual */
BOOL WINAPI PvlTabs_HandleDialogMessage(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam);
/* The same for window procedures and message loops -> TRUE when handled: return *plResult (0,
   or MAKELONG(0, MNC_CLOSE) for WM_MENUCHAR); FALSE: process the message as usual. plResult may
   be NULL */
BOOL WINAPI PvlTabs_HandleWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT *plResult);
/* The hook procedure PvlTabs_RegisterApp installs; a program does not call it */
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
