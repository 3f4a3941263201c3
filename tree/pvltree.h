/*
 * pvltree.h - the tree control with columns: window classes, styles, records, callback types,
 * messages, notification codes and mouse areas, and the registration functions. Valid C.
 *
 * A tree is a flat list of items in outline order; each item has a level (0 to 64) and the
 * parent of an item is the nearest earlier item of a lower level. Items are addressed by their
 * index in the list. Programs drive a tree by sending the messages below or by calling
 * PvlTree_WindowProc directly with the same arguments; the tree reports to its parent with
 * WM_COMMAND (HIWORD(wParam) the notification code, LOWORD the control id, lParam the tree).
 *
 * How to use it
 *
 * 1. At start PvlTree_RegisterClass(hInstance, hPrevInstance, FALSE) registers PVLTREE_CLASS
 *    ("PruvelTreeControl32") and makes hInstance the module whose resources the trees load:
 *    link res/pvltree.rc (PVLTREE_IDB_BUTTONS and the PVLTREE_IDC_* cursors) into the program,
 *    or the trees have no expand buttons. PvlTree_RegisterApp(hInstance) adds the private class
 *    PVLTREE_CLASS_APP ("PruvelTreeControl") and the thread's hooks that in-place child windows
 *    need. At exit PvlTree_UnregisterApp, then PvlTree_UnregisterClass.
 * 2. Create the tree with either class name, in a dialog template or with CreateWindowEx, as a
 *    WS_CHILD with a control id. The low word of the style holds the PVLTREES_* bits
 *    (PVLTREES_NOTIFY for most notifications). A new tree has one column of width -1, no
 *    headers and the system font (WM_SETFONT sets the item font).
 * 3. Columns first: their number cannot change while the tree has items. PVLTREEM_SETCOLUMNS
 *    takes no titles; each title goes to the text column, so name the column, then the title:
 *      PVLTREE_COLUMN cols[2] = {{120, 0, 0, NULL}, {-1, PVLTREE_ALIGN_RIGHT, 0, NULL}};
 *      SendMessage(tree, PVLTREEM_SETCOLUMNS, 2, (LPARAM)cols);
 *      SendMessage(tree, PVLTREEM_SETTEXTCOLUMN, 1, 0);
 *      SendMessage(tree, PVLTREEM_SETCOLUMNTITLE, 0, (LPARAM)"Size");
 *    and so on for column 0; then PVLTREEM_SETTEXTCOLUMN 0 and PVLTREEM_SETSHOWHEADERS TRUE.
 *    PVLTREEM_SETCOLUMNSEX takes the titles in its records instead.
 * 4. Items, in outline order: PVLTREEM_ADDITEM appends a level-0 item with the text of column
 *    0 (its wParam is no level) and returns its index; PVLTREEM_SETLEVEL then moves it under
 *    the nearest earlier item of a lower level, which it expands:
 *      i = SendMessage(tree, PVLTREEM_ADDITEM, 0, (LPARAM)"readme.txt");
 *      SendMessage(tree, PVLTREEM_SETLEVEL, i, 1);
 * 5. The texts of the other columns: PVLTREEM_SETTEXTCOLUMN with the column, then
 *    PVLTREEM_SETTEXT (wParam item, lParam text) for each item; PVLTREEM_GETTEXT reads them the
 *    same way. Set the text column back to 0 afterwards: sorting and finding use its texts.
 */
#ifndef PVLTREE_H
#define PVLTREE_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Window classes and properties */
#define PVLTREE_CLASS        "PruvelTreeControl32"   /* for dialog templates, optionally global */
#define PVLTREE_CLASS_APP    "PruvelTreeControl"     /* the application's private class */
#define PVLTREE_PROP_TREE    "PruvelTree32"          /* marks every tree window */
#define PVLTREE_PROP_TABOK   "TabOK"                 /* TAB and ALT leave the in-place child */

/* Resources the trees load from the program */
#define PVLTREE_IDB_BUTTONS        32600   /* 48 x 11: plus, minus, plus pressed, minus pressed */
#define PVLTREE_IDC_DRAGOUT        32600   /* dragging outside the tree */
#define PVLTREE_IDC_DRAGIN         32601   /* dragging inside the tree */
#define PVLTREE_IDC_COLUMNSIZE     32602   /* over a column border */

/* Window styles (low word). With PVLTREES_WANTKEYBOARDINPUT each key press first goes to the
   parent as WM_VKEYTOITEM, wParam MAKEWPARAM(virtual key, caret item), lParam the tree; the
   parent answers -2 (handled, the tree does nothing), -1 (go on) or the item that the numeric
   + and - keys then act on. */
#define PVLTREES_DISABLENOSCROLL     0x0001
#define PVLTREES_WANTKEYBOARDINPUT   0x0002
#define PVLTREES_NOTIFY              0x0004
#define PVLTREES_MULTIPLESEL         0x0008
#define PVLTREES_DRAGDROP            0x0010
#define PVLTREES_LEFTBUTTONONLY      0x0020
#define PVLTREES_KEEPSCROLLBARS      0x0040
#define PVLTREES_INTEGRALHEIGHT      0x8000

#define PVLTREE_MAXLEVEL 64

/* Cell and header formats */
#define PVLTREE_ALIGN_LEFT       0x0000
#define PVLTREE_ALIGN_CENTER     0x0001
#define PVLTREE_ALIGN_RIGHT      0x0002
#define PVLTREE_ALIGN_MASK       0x0003
#define PVLTREE_CELL_MULTILINE   0x0004   /* cellFormat: the text may have several lines */
#define PVLTREE_HDR_SPRINGBACK   0x0040   /* headerFlags and row-title flags */
#define PVLTREE_HDR_DISABLED     0x0080
#define PVLTREE_RH_NOTPRESSED    0x0040   /* row-header flags: selected rows not drawn pressed */
#define PVLTREE_RH_DISABLED      0x0080

/* Bitmap styles of cells, headers, row-header cells and the row title */
#define PVLTREE_BMP_ONLY         0x0001
#define PVLTREE_BMP_RIGHT        0x0002

/* The default colour wherever a colour is given */
#define PVLTREE_NOCOLOR ((COLORREF)-1)

/* One column, short form (PVLTREEM_SETCOLUMNS, PVLTREEM_GETCOLUMNS) */
typedef struct tagPVLTREE_COLUMN {
    int width;            /* -1 on the last column: it takes the rest of the window */
    DWORD cellFormat;
    DWORD headerFlags;
    char *title;
} PVLTREE_COLUMN;

/* One column, full form (PVLTREEM_SETCOLUMNSEX, PVLTREEM_GETCOLUMNSEX) */
typedef struct tagPVLTREE_COLUMNEX {
    DWORD reserved1;
    DWORD reserved2;
    int width;
    DWORD cellFormat;
    DWORD headerFlags;
    char *title;          /* in the tree's own array: its copy */
    char *titleCopy;      /* the tree's own copy; callers leave it 0 */
    HBITMAP hBitmap;      /* header bitmap, the caller's */
    WORD bitmapStyle;
} PVLTREE_COLUMNEX;

/* The attributes of one cell (PVLTREEM_SETCELL, PVLTREEM_GETCELL) */
typedef struct tagPVLTREE_CELL {
    DWORD version;        /* must be PVLTREE_CELLVERSION */
    int item;             /* -1 in PVLTREEM_SETCELL: only the common cell-bitmap size is set */
    int column;
    COLORREF colorBg;
    COLORREF colorFg;
    COLORREF colorBgSel;
    COLORREF colorFgSel;
    HFONT hFont;
    HBITMAP hBitmap;
    WORD bitmapStyle;
} PVLTREE_CELL;

#define PVLTREE_CELLVERSION 2

/* The attributes of an item's row-header cell; the colours come selected first */
typedef struct tagPVLTREE_ROWHEADERCELL {
    DWORD version;        /* must be PVLTREE_CELLVERSION */
    int item;             /* -1 in PVLTREEM_SETROWHEADERCELL: only the common bitmap size is set */
    COLORREF colorBgSel;
    COLORREF colorFgSel;
    COLORREF colorBg;
    COLORREF colorFg;
    HBITMAP hBitmap;
    WORD bitmapStyle;
} PVLTREE_ROWHEADERCELL;

/* Three pictures (PVLTREEM_SETLEFTPICTURES, PVLTREEM_SETPICTURES) */
typedef struct tagPVLTREE_PICTURES {
    HBITMAP hCollapsed;
    HBITMAP hExpanded;
    HBITMAP hLeaf;
} PVLTREE_PICTURES;

/* The colour table (PVLTREEM_GETCOLORS, PVLTREEM_SETCOLORS); -1 is the default of each */
typedef struct tagPVLTREE_COLORS {
    COLORREF colorBg;
    COLORREF colorFg;
    COLORREF colorFgDisabled;
    COLORREF colorBgSel;
    COLORREF colorFgSel;
    COLORREF colorShadow;
    COLORREF colorHighlight;
    COLORREF colorHeaderBg;
    COLORREF colorHeaderFg;
    COLORREF colorHeaderFgDisabled;
    COLORREF colorHeaderShadow;
    COLORREF colorHeaderHighlight;
    COLORREF colorRowHeaderBg;
    COLORREF colorRowHeaderFg;
    COLORREF colorRowHeaderBgSel;
    COLORREF colorRowHeaderFgSel;
    COLORREF colorRowHeaderFgDisabled;
    COLORREF colorRowHeaderShadow;
    COLORREF colorRowHeaderHighlight;
    COLORREF colorRowTitleBg;
    COLORREF colorRowTitleFg;
    COLORREF colorRowTitleFgDisabled;
    COLORREF colorRowTitleShadow;
    COLORREF colorRowTitleHighlight;
    COLORREF colorGridVert;
    COLORREF colorGridHorz;
    COLORREF colorDropMark;
} PVLTREE_COLORS;

#define PVLTREE_NCOLORS 27

/* Indexes into the colour table */
enum {
    PVLTREECOLOR_BG, PVLTREECOLOR_FG, PVLTREECOLOR_FGDISABLED, PVLTREECOLOR_BGSEL,
    PVLTREECOLOR_FGSEL, PVLTREECOLOR_SHADOW, PVLTREECOLOR_HIGHLIGHT, PVLTREECOLOR_HEADERBG,
    PVLTREECOLOR_HEADERFG, PVLTREECOLOR_HEADERFGDISABLED, PVLTREECOLOR_HEADERSHADOW,
    PVLTREECOLOR_HEADERHIGHLIGHT, PVLTREECOLOR_ROWHEADERBG, PVLTREECOLOR_ROWHEADERFG,
    PVLTREECOLOR_ROWHEADERBGSEL, PVLTREECOLOR_ROWHEADERFGSEL, PVLTREECOLOR_ROWHEADERFGDISABLED,
    PVLTREECOLOR_ROWHEADERSHADOW, PVLTREECOLOR_ROWHEADERHIGHLIGHT, PVLTREECOLOR_ROWTITLEBG,
    PVLTREECOLOR_ROWTITLEFG, PVLTREECOLOR_ROWTITLEFGDISABLED, PVLTREECOLOR_ROWTITLESHADOW,
    PVLTREECOLOR_ROWTITLEHIGHLIGHT, PVLTREECOLOR_GRIDVERT, PVLTREECOLOR_GRIDHORZ,
    PVLTREECOLOR_DROPMARK
};

/* What PVLTREE_PAINTPROC gets for each painted row; members marked changeable may be changed */
typedef struct tagPVLTREE_PAINTINFO {
    int ctrlId;
    HWND hwnd;
    int item;
    BOOL selected;
    BOOL hasChildren;
    BOOL expanded;
    int columns;
    COLORREF colorTreeFg;    /* changeable */
    COLORREF colorTreeBg;    /* changeable */
    COLORREF colorCellFg;    /* changeable */
    COLORREF colorCellBg;    /* changeable */
    HFONT hFont;             /* changeable */
    HBITMAP hItemBitmap;     /* changeable */
    HBITMAP hLeftPicture;    /* changeable */
    HBITMAP hPicture;        /* changeable */
    HPEN hLinePen;           /* changeable; 0 = the tree's own */
    BOOL enabled;            /* changeable; ignored while the window is disabled */
    char **texts;            /* changeable; one per column */
} PVLTREE_PAINTINFO;

/* The drag in progress (PVLTREEM_GETDRAGINFO) */
typedef struct tagPVLTREE_DRAGINFO {
    POINT pt;                /* screen coordinates */
    HWND hwndTarget;         /* the tree while the cursor is inside it */
    int item;                /* drop position, -1 outside the tree */
    BOOL multiple;
    DWORD ctrl;              /* MK_CONTROL or 0 */
    DWORD shift;             /* MK_SHIFT or 0 */
    int button;              /* 1 left, 2 middle, 3 right */
    DWORD reserved;
    HCURSOR hCursor;         /* the parent may replace it during DRAGSTART and DRAGMOVE */
} PVLTREE_DRAGINFO;

/* Callback types. Item data and user data are pointer-sized. */
typedef void (CALLBACK *PVLTREE_DELETEPROC)(HWND hwndTree, int item, DWORD_PTR itemData, DWORD_PTR userData);
typedef LRESULT (CALLBACK *PVLTREE_PAINTPROC)(HWND hwndTree, PVLTREE_PAINTINFO *info, DWORD_PTR userData);
/* A result of 1 or more means that A belongs after B. */
typedef int (CALLBACK *PVLTREE_COMPAREPROC)(HWND hwndTree, LPCSTR textA, LPCSTR textB);
typedef int (CALLBACK *PVLTREE_COMPAREPROCEX)(HWND hwndTree, LPCSTR textA, LPCSTR textB,
                                               DWORD_PTR dataA, DWORD_PTR dataB);

/* A callback registration (PVLTREEM_SETDELETECALLBACK, PVLTREEM_SETPAINTCALLBACK); the tree
   copies it, NULL instead of the record removes the callback. */
typedef struct tagPVLTREE_CALLBACK {
    FARPROC lpfn;            /* a PVLTREE_DELETEPROC or PVLTREE_PAINTPROC */
    DWORD_PTR userData;
} PVLTREE_CALLBACK;

/* Messages, each as "wParam ...; lParam ... -> result"; an argument not named is not read (pass
   0). An item is an index from 0 to count - 1; a bad one gives the failure result named. BOOL
   arguments count only as zero or not. The text messages (GETTEXT, SETTEXT, GETTEXTLEN, the
   column-title messages, sorting and finding) address the text column (PVLTREEM_SETTEXTCOLUMN).
   While an in-place child window is open, the messages that change the tree first send
   PVLTREEN_CANCELCHILD, except SETTEXT, SETTEXTCOLUMN, SETCOLUMNTITLE, SETITEMDATA,
   SETITEMENABLED, SETITEMSEL, SELITEMRANGE, SETTEXTHIGHLIGHT, SETINACTIVESEL, SETPRESSEDHEADER,
   SETROWTITLE, SETROWHEADERTEXT, SETFORWARDMSGS, SETTABENDSCHILD and the two callback setters. */

/* lParam text of column 0 (copied; NULL none) -> index of the new last item, -1 failure. It takes
   no level (wParam is not read): the item is level 0 until PVLTREEM_SETLEVEL */
#define PVLTREEM_ADDITEM              (WM_USER + 5)
/* wParam index to insert before (negative or >= count: append); lParam text of column 0 (copied;
   NULL none) -> index of the new level-0 item, -1 failure or the item there cannot be shown */
#define PVLTREEM_INSERTITEM           (WM_USER + 7)
/* wParam item; lParam buffer of PVLTREE_MAXTEXT bytes (first byte cleared) -> length of the
   text-column text copied, -1 bad item or NULL buffer */
#define PVLTREEM_GETTEXT              (WM_USER + 9)
/* wParam item; lParam text for the text column's cell (copied; NULL clears) -> TRUE, FALSE bad
   item or no memory */
#define PVLTREEM_SETTEXT              (WM_USER + 11)
/* lParam title of the text column (copied; NULL clears) -> TRUE, FALSE no memory */
#define PVLTREEM_SETCOLUMNTITLE       (WM_USER + 13)
/* wParam buffer size; lParam buffer -> length copied of the text column's title (at most
   wParam - 1 characters), -1 size 0 or NULL buffer */
#define PVLTREEM_GETCOLUMNTITLE       (WM_USER + 15)
/* wParam item -> items left, -1 bad item. A collapsed item takes its hidden descendants along;
   the children of an expanded one stay and belong to the item before them */
#define PVLTREEM_DELETEITEM           (WM_USER + 20)
/* wParam item -> level 0..PVLTREE_MAXLEVEL, -1 bad item */
#define PVLTREEM_GETLEVEL             (WM_USER + 21)
/* wParam item; lParam level (clamped to 0..PVLTREE_MAXLEVEL) -> TRUE, FALSE bad item or it cannot
   be shown. The item and its new parent are shown and expanded as needed */
#define PVLTREEM_SETLEVEL             (WM_USER + 22)
/* wParam item -> TRUE when all its ancestors are expanded, FALSE not or bad item */
#define PVLTREEM_GETITEMSHOWN         (WM_USER + 23)
/* wParam item; lParam TRUE expands all its ancestors, FALSE collapses its parent -> TRUE,
   FALSE bad item or a level-0 item asked to hide */
#define PVLTREEM_SETITEMSHOWN         (WM_USER + 24)
/* wParam item -> its item bitmap (HBITMAP), 0 none or bad item */
#define PVLTREEM_GETITEMBITMAP        (WM_USER + 25)
/* wParam item, or -1 = switch the item-bitmap area on (lParam not NULL) or off (NULL); lParam
   HBITMAP, the caller's (a valid one also sets the size of all item bitmaps) -> TRUE, FALSE bad
   item or invalid bitmap. The area must be on for item bitmaps to show */
#define PVLTREEM_SETITEMBITMAP        (WM_USER + 26)
/* wParam item -> its own picture next to the text (HBITMAP), 0 none or bad item */
#define PVLTREEM_GETITEMPICTURE       (WM_USER + 27)
/* wParam item; lParam HBITMAP (NULL: the common picture of PVLTREEM_SETPICTURES) -> TRUE,
   FALSE bad item or invalid bitmap */
#define PVLTREEM_SETITEMPICTURE       (WM_USER + 28)
/* wParam item -> TRUE when it is shown, has children and its first child is shown */
#define PVLTREEM_GETEXPANDED          (WM_USER + 29)
/* wParam item; lParam MAKELPARAM(TRUE expand / FALSE collapse, TRUE = all levels below) ->
   TRUE done or already so, FALSE bad item, hidden item or no children */
#define PVLTREEM_EXPAND               (WM_USER + 30)
/* wParam item -> TRUE enabled, FALSE disabled or bad item */
#define PVLTREEM_GETITEMENABLED       (WM_USER + 31)
/* wParam item; lParam BOOL enabled -> TRUE, FALSE bad item */
#define PVLTREEM_SETITEMENABLED       (WM_USER + 32)
/* -> the caret (focus) item */
#define PVLTREEM_GETCARET             (WM_USER + 33)
/* wParam item (0 also in an empty tree) -> 0, -1 bad item or it cannot be shown. Shows it and
   scrolls it into view (PVLTREEN_TOPCHANGE if the top item changes); no PVLTREEN_CARETCHANGE */
#define PVLTREEM_SETCARET             (WM_USER + 34)
/* -> number of items */
#define PVLTREEM_GETCOUNT             (WM_USER + 35)
/* -> the selected item, -1 none or a PVLTREES_MULTIPLESEL tree */
#define PVLTREEM_GETSEL               (WM_USER + 36)
/* wParam item or -1 = none -> 0, -1 bad item, item cannot be shown or PVLTREES_MULTIPLESEL; no
   notification */
#define PVLTREEM_SETSEL               (WM_USER + 37)
/* wParam item -> its data, -1 bad item */
#define PVLTREEM_GETITEMDATA          (WM_USER + 38)
/* wParam item; lParam data -> 0, -1 bad item */
#define PVLTREEM_SETITEMDATA          (WM_USER + 39)
/* -> height of a row in pixels */
#define PVLTREEM_GETITEMHEIGHT        (WM_USER + 40)
/* wParam item; lParam RECT* (out, client coordinates; emptied when not in view) -> 0, -1 bad
   item, hidden or not in the window */
#define PVLTREEM_GETITEMRECT          (WM_USER + 41)
/* wParam item -> 1 selected, 0 not, -1 bad item */
#define PVLTREEM_GETITEMSEL           (WM_USER + 42)
/* wParam BOOL select; lParam item or -1 = all items -> 0, -1 bad item or no
   PVLTREES_MULTIPLESEL; no notification */
#define PVLTREEM_SETITEMSEL           (WM_USER + 43)
/* -> number of selected items, -1 without PVLTREES_MULTIPLESEL */
#define PVLTREEM_GETSELCOUNT          (WM_USER + 44)
/* wParam array size; lParam int array (out, ascending) -> number stored, -1 size < 1, NULL array
   or no PVLTREES_MULTIPLESEL */
#define PVLTREEM_GETSELITEMS          (WM_USER + 45)
/* wParam item -> length of its text-column text, 0 none, -1 bad item */
#define PVLTREEM_GETTEXTLEN           (WM_USER + 46)
/* -> length of the text column's title, 0 none */
#define PVLTREEM_GETCOLUMNTITLELEN    (WM_USER + 47)
/* -> the item in the top row */
#define PVLTREEM_GETTOPINDEX          (WM_USER + 48)
/* wParam item -> 0, -1 bad item. Shows it and scrolls it to the top, or as far as the last
   item allows; no notification */
#define PVLTREEM_SETTOPINDEX          (WM_USER + 49)
/* -> 0. Deletes every item (delete callback with index 0 for each) and sets the text column,
   top, caret, selection, drop target and horizontal position back */
#define PVLTREEM_DELETEALL            (WM_USER + 50)
/* wParam BOOL select; lParam MAKELPARAM(first item, last item) -> 0, -1 bad item or no
   PVLTREES_MULTIPLESEL; no notification */
#define PVLTREEM_SELITEMRANGE         (WM_USER + 51)
/* wParam item -> its parent, -1 for a level-0 item or bad item */
#define PVLTREEM_GETPARENT            (WM_USER + 52)
/* wParam item -> its level-0 ancestor, -1 for a level-0 item or bad item */
#define PVLTREEM_GETROOT              (WM_USER + 53)
/* wParam item; lParam PVLTREE_SIBLING_* -> the sibling (first and last may be the item itself),
   -1 none, bad item or other lParam */
#define PVLTREEM_GETSIBLING           (WM_USER + 54)
/* wParam item; lParam TRUE = all descendants, FALSE = direct children -> count, -1 bad item */
#define PVLTREEM_GETCHILDCOUNT        (WM_USER + 55)
/* wParam item; lParam PVLTREE_CHILD_* -> that item, -1 none, bad item or other lParam */
#define PVLTREEM_GETCHILD             (WM_USER + 56)
/* lParam POINT* (client coordinates; only y counts) -> item on that fully visible row (below the
   last item: the last item), -1 outside the rows */
#define PVLTREEM_ITEMFROMPOINT        (WM_USER + 57)
/* -> TRUE while the item-bitmap area is on */
#define PVLTREEM_GETITEMBITMAPS       (WM_USER + 58)
/* -> TRUE while the left-picture area is on */
#define PVLTREEM_GETLEFTPICTURES      (WM_USER + 59)
/* lParam PVLTREE_PICTURES* (the caller's bitmaps; NULL switches the area off) -> TRUE, FALSE
   hCollapsed or hExpanded not a valid bitmap */
#define PVLTREEM_SETLEFTPICTURES      (WM_USER + 60)
/* -> TRUE while hierarchy lines are drawn (default TRUE) */
#define PVLTREEM_GETLINES             (WM_USER + 61)
/* wParam BOOL -> 0 */
#define PVLTREEM_SETLINES             (WM_USER + 62)
/* lParam PVLTREE_PICTURES* for the picture next to the text (NULL switches it off) -> TRUE,
   FALSE hExpanded not a valid bitmap */
#define PVLTREEM_SETPICTURES          (WM_USER + 63)
/* -> TRUE while the picture area next to the text is on */
#define PVLTREEM_GETPICTURES          (WM_USER + 64)
/* wParam BOOL (TRUE: the selection colours cover only the text and cells) -> 0 */
#define PVLTREEM_SETTEXTHIGHLIGHT     (WM_USER + 65)
/* -> BOOL */
#define PVLTREEM_GETTEXTHIGHLIGHT     (WM_USER + 66)
/* -> PVLTREE_DRAGINFO* inside the tree (valid while a drag is in progress) */
#define PVLTREEM_GETDRAGINFO          (WM_USER + 67)
/* wParam BOOL -> 0; sets or clears the style PVLTREES_DISABLENOSCROLL */
#define PVLTREEM_SETDISABLENOSCROLL   (WM_USER + 68)
/* lParam PVLTREE_COLUMN** (out; NULL allowed) receives an array the tree owns, rebuilt by each
   call and freed by the next PVLTREEM_GETCOLUMNS or column change -> number of columns */
#define PVLTREEM_GETCOLUMNS           (WM_USER + 69)
/* wParam number of columns (0 = one default column); lParam PVLTREE_COLUMN array: width, cellFormat
   and headerFlags are taken, titles are NOT (all columns end without a title: set them with
   PVLTREEM_SETTEXTCOLUMN + PVLTREEM_SETCOLUMNTITLE) -> TRUE, FALSE count < 0, NULL array, items
   exist and the count changes, or no memory */
#define PVLTREEM_SETCOLUMNS           (WM_USER + 70)
/* lParam HBITMAP, four button images side by side like PVLTREE_IDB_BUTTONS (NULL = the
   built-in bitmap, buttons on) -> TRUE, FALSE invalid bitmap */
#define PVLTREEM_SETBUTTONBITMAP      (WM_USER + 71)
/* -> TRUE while expand buttons are drawn for child levels */
#define PVLTREEM_GETBUTTONS           (WM_USER + 72)
/* wParam BOOL -> 0 */
#define PVLTREEM_SETBUTTONS           (WM_USER + 73)
/* -> TRUE while expand buttons are drawn for level-0 items (default FALSE) */
#define PVLTREEM_GETROOTBUTTONS       (WM_USER + 74)
/* wParam BOOL -> 0 */
#define PVLTREEM_SETROOTBUTTONS       (WM_USER + 75)
/* -> scrollable width in pixels */
#define PVLTREEM_GETHORZEXTENT        (WM_USER + 80)
/* wParam width in pixels -> TRUE, FALSE negative or less than the sum of the column widths */
#define PVLTREEM_SETHORZEXTENT        (WM_USER + 81)
/* -> 0; the extent from the columns (PVLTREEN_HSCROLLED if the position has to move) */
#define PVLTREEM_CALCHORZEXTENT       (WM_USER + 82)
/* -> horizontal scroll position in pixels */
#define PVLTREEM_GETHORZPOS           (WM_USER + 83)
/* wParam position in pixels (-1 = rightmost; clamped) -> TRUE, FALSE below -1; no notification */
#define PVLTREEM_SETHORZPOS           (WM_USER + 84)
/* wParam lines of text per row (values below 1 ignored) -> 0 */
#define PVLTREEM_SETITEMLINES         (WM_USER + 85)
/* -> lines of text per row */
#define PVLTREEM_GETITEMLINES         (WM_USER + 86)
/* -> the text column: the column the text, title, sort and find messages address (0 at start) */
#define PVLTREEM_GETTEXTCOLUMN        (WM_USER + 87)
/* wParam column -> the previous text column, -1 bad column (nothing is redrawn) */
#define PVLTREEM_SETTEXTCOLUMN        (WM_USER + 88)
/* wParam HFONT of the column headers and row title; lParam LOWORD TRUE = redraw -> 0 */
#define PVLTREEM_SETHEADERFONT        (WM_USER + 89)
/* -> HFONT */
#define PVLTREEM_GETHEADERFONT        (WM_USER + 90)
/* wParam BOOL: show the column headers (default FALSE) -> 0 */
#define PVLTREEM_SETSHOWHEADERS       (WM_USER + 91)
/* -> BOOL */
#define PVLTREEM_GETSHOWHEADERS       (WM_USER + 92)
/* wParam BOOL: items drawn as raised and sunken 3-D cells -> 0 */
#define PVLTREEM_SET3DITEMS           (WM_USER + 93)
/* -> BOOL */
#define PVLTREEM_GET3DITEMS           (WM_USER + 94)
/* wParam BOOL -> 0 (PVLTREEM_SETGRIDSTYLE chooses which lines) */
#define PVLTREEM_SETGRIDLINES         (WM_USER + 95)
/* -> BOOL */
#define PVLTREEM_GETGRIDLINES         (WM_USER + 96)
/* wParam parent item, -1 = the level-0 items; lParam PVLTREE_COMPAREPROC or NULL (lstrcmpA) on
   the text-column texts -> TRUE, FALSE bad item. Each child moves with its descendants; a
   single selection is removed; the caret and top row keep their places (PVLTREEN_CARETCHANGE,
   PVLTREEN_TOPCHANGE when their items change) */
#define PVLTREEM_SORTCHILDREN         (WM_USER + 97)
/* lParam PVLTREE_CALLBACK* {PVLTREE_PAINTPROC, user data} (copied) or NULL = none -> TRUE */
#define PVLTREEM_SETPAINTCALLBACK     (WM_USER + 98)
/* wParam BOOL: column headers act as push buttons -> 0 */
#define PVLTREEM_SETHEADERBUTTONS     (WM_USER + 99)
/* -> BOOL */
#define PVLTREEM_GETHEADERBUTTONS     (WM_USER + 100)
/* wParam column, -1 = none (other values ignored) -> 0 */
#define PVLTREEM_SETPRESSEDHEADER     (WM_USER + 101)
/* -> the pressed column header, -1 none */
#define PVLTREEM_GETPRESSEDHEADER     (WM_USER + 102)
/* wParam BOOL: the user may drag column borders (default TRUE) -> 0 */
#define PVLTREEM_SETCOLUMNSIZING      (WM_USER + 103)
/* -> BOOL */
#define PVLTREEM_GETCOLUMNSIZING      (WM_USER + 104)
/* wParam item (< 0 = the caret item); lParam int* column (in: < 0 = the column of the last
   press; out: the column used) -> RECT* inside the tree (client coordinates, overwritten by the
   next call), 0 item not in view or bad column */
#define PVLTREEM_GETCELLRECT          (WM_USER + 105)
/* -> 0 vertical lines, 1 horizontal, 2 both */
#define PVLTREEM_GETGRIDSTYLE         (WM_USER + 110)
/* wParam 0, 1 or 2 (other values: 2) -> 0 */
#define PVLTREEM_SETGRIDSTYLE         (WM_USER + 111)
/* lParam PVLTREE_CALLBACK* {PVLTREE_DELETEPROC, user data} (copied) or NULL = none -> TRUE */
#define PVLTREEM_SETDELETECALLBACK    (WM_USER + 112)
/* wParam parent item or -1; lParam PVLTREE_COMPAREPROCEX, which also gets the item data, or
   NULL (lstrcmpA) -> as PVLTREEM_SORTCHILDREN */
#define PVLTREEM_SORTCHILDRENEX       (WM_USER + 113)
/* wParam item -> items left, -1 bad item; deletes all its descendants */
#define PVLTREEM_DELETECHILDREN       (WM_USER + 114)
/* wParam BOOL: cell text that does not fit ends in "..." -> 0 */
#define PVLTREEM_SETELLIPSIS          (WM_USER + 115)
/* -> BOOL */
#define PVLTREEM_GETELLIPSIS          (WM_USER + 116)
/* lParam PVLTREE_CELL* (item -1: only the size of all cell bitmaps, from hBitmap) -> TRUE, FALSE
   wrong version, bad item or column, invalid bitmap or no memory */
#define PVLTREEM_SETCELL              (WM_USER + 117)
/* lParam PVLTREE_CELL* (in: version, item, column; out: the rest, colours -1 when never set) ->
   TRUE, FALSE wrong version, bad item or column */
#define PVLTREEM_GETCELL              (WM_USER + 118)
/* -> column hit by the last mouse press, -1 none */
#define PVLTREEM_GETCLICKEDCOLUMN     (WM_USER + 119)
/* wParam wanted window height (0 = the height at creation; < 0 nothing) -> 0; the window is
   made shorter to hold whole rows */
#define PVLTREEM_ADJUSTHEIGHT         (WM_USER + 120)
/* lParam PVLTREE_COLORS* (out) -> 0 */
#define PVLTREEM_GETCOLORS            (WM_USER + 121)
/* lParam PVLTREE_COLORS* -> 0; repaints */
#define PVLTREEM_SETCOLORS            (WM_USER + 122)
/* -> BOOL */
#define PVLTREEM_GETDRAGALLAREAS      (WM_USER + 123)
/* wParam BOOL: a press on the item bitmap, the picture or a row-header cell also selects and
   may start a drag -> 0 */
#define PVLTREEM_SETDRAGALLAREAS      (WM_USER + 124)
/* -> 0..5 */
#define PVLTREEM_GETDRAGMODE          (WM_USER + 125)
/* wParam 0..5 (other values: 0) -> 0. Modes 0 and 2 drag only selected items, 1 and 3 also
   others in single selection, 4 and 5 any; 0, 1, 4 start on leaving the item, 2, 3, 5 after a
   small move */
#define PVLTREEM_SETDRAGMODE          (WM_USER + 126)
/* -> rows in the window, a partly visible one included */
#define PVLTREEM_GETVISIBLECOUNT      (WM_USER + 127)
/* -> fully visible rows */
#define PVLTREEM_GETFULLVISIBLECOUNT  (WM_USER + 128)
/* -> 0..2 */
#define PVLTREEM_GETINACTIVESEL       (WM_USER + 129)
/* wParam how the selection shows while the tree has no focus: 0 filled, 1 frame only, 2 not at
   all (other values: 0) -> 0 */
#define PVLTREEM_SETINACTIVESEL       (WM_USER + 130)
/* wParam first item to look at; lParam data -> first item from there with that data, -1 none or
   bad item (no wrapping) */
#define PVLTREEM_FINDITEMDATA         (WM_USER + 131)
/* wParam first item to look at; lParam text -> first item from there whose text-column text
   begins with it (case-insensitive), -1 none or bad item */
#define PVLTREEM_FINDSTRING           (WM_USER + 133)
/* wParam first item to look at; lParam text -> first item from there whose text-column text
   equals it (case-insensitive), -1 none or bad item */
#define PVLTREEM_FINDSTRINGEXACT      (WM_USER + 135)
/* wParam column -> width fitting every cell and the shown title (column 0: beyond the
   hierarchy part), -1 bad column */
#define PVLTREEM_GETOPTCOLUMNWIDTH    (WM_USER + 136)
/* wParam column or -1 = all -> 0; gives columns their optimal width, except those of width -1 */
#define PVLTREEM_AUTOSIZECOLUMN       (WM_USER + 137)
/* lParam PVLTREE_COLUMNEX** (out; NULL allowed) receives the tree's own array: read only, valid
   until the columns change -> number of columns */
#define PVLTREEM_GETCOLUMNSEX         (WM_USER + 138)
/* wParam number of columns (0 = one default column); lParam PVLTREE_COLUMNEX array (titles are
   copied; header bitmaps stay the caller's) -> TRUE, FALSE as PVLTREEM_SETCOLUMNS */
#define PVLTREEM_SETCOLUMNSEX         (WM_USER + 139)
/* -> BOOL */
#define PVLTREEM_GETROWTITLEBUTTON    (WM_USER + 142)
/* wParam BOOL: the row title (corner cell) acts as a push button (default TRUE) -> 0 */
#define PVLTREEM_SETROWTITLEBUTTON    (WM_USER + 143)
/* -> HBITMAP */
#define PVLTREEM_GETROWTITLEBITMAP    (WM_USER + 144)
/* lParam HBITMAP, the caller's, or NULL (an invalid bitmap counts as NULL) -> 0 */
#define PVLTREEM_SETROWTITLEBITMAP    (WM_USER + 145)
/* -> PVLTREE_BMP_* flags of the row title */
#define PVLTREEM_GETROWTITLEBMPSTYLE  (WM_USER + 146)
/* lParam PVLTREE_BMP_* flags -> 0 */
#define PVLTREEM_SETROWTITLEBMPSTYLE  (WM_USER + 147)
/* lParam text (copied; NULL clears) -> TRUE, FALSE no memory */
#define PVLTREEM_SETROWTITLE          (WM_USER + 148)
/* wParam buffer size; lParam buffer -> length copied (at most wParam - 1 characters), -1 size 0
   or NULL buffer */
#define PVLTREEM_GETROWTITLE          (WM_USER + 150)
/* -> length of the row title, 0 none */
#define PVLTREEM_GETROWTITLELEN       (WM_USER + 152)
/* -> flags */
#define PVLTREEM_GETROWTITLEFLAGS     (WM_USER + 153)
/* lParam PVLTREE_ALIGN_* | PVLTREE_HDR_SPRINGBACK | PVLTREE_HDR_DISABLED -> 0 */
#define PVLTREEM_SETROWTITLEFLAGS     (WM_USER + 154)
/* lParam RECT* (out; empty unless headers and row header are shown) -> 0 */
#define PVLTREEM_GETROWTITLERECT      (WM_USER + 155)
/* wParam column, -1 = the whole header; lParam RECT* (out; empty without headers) -> 0 */
#define PVLTREEM_GETHEADERRECT        (WM_USER + 156)
/* wParam item, -1 = the row-header column; lParam RECT* (out; empty when hidden) -> 0 */
#define PVLTREEM_GETROWHEADERRECT     (WM_USER + 157)
/* -> BOOL */
#define PVLTREEM_GETROWTITLEPRESSED   (WM_USER + 158)
/* wParam BOOL -> 0 */
#define PVLTREEM_SETROWTITLEPRESSED   (WM_USER + 159)
/* -> the item marked as drop target (the count: after the last item), -1 none */
#define PVLTREEM_GETDROPTARGET        (WM_USER + 160)
/* wParam item, the count (after the last item) or -1 = none; lParam BOOL scroll on at the
   window edge -> 0, -1 bad or hidden item. With PVLTREE_DROP_CARET the caret moves instead
   (PVLTREEN_CARETCHANGE) */
#define PVLTREEM_SETDROPTARGET        (WM_USER + 161)
/* -> PVLTREE_DROP_* */
#define PVLTREEM_GETDROPSTYLE         (WM_USER + 162)
/* lParam PVLTREE_DROP_* (other values: PVLTREE_DROP_FRAME) -> 0 */
#define PVLTREEM_SETDROPSTYLE         (WM_USER + 163)
/* -> BOOL */
#define PVLTREEM_GETFORWARDMSGS       (WM_USER + 164)
/* wParam BOOL: the in-place child's WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR* and owner-draw
   messages go on to the parent (default TRUE) -> 0 */
#define PVLTREEM_SETFORWARDMSGS       (WM_USER + 165)
/* wParam item -> 0; shows it and scrolls it into view (PVLTREEN_TOPCHANGE) */
#define PVLTREEM_MAKEITEMVISIBLE      (WM_USER + 166)
/* wParam column -> 0; scrolls it into view horizontally (PVLTREEN_HSCROLLED) */
#define PVLTREEM_MAKECOLUMNVISIBLE    (WM_USER + 167)
/* lParam PVLTREE_ROWHEADERCELL* (item -1: only the size of all row-header bitmaps) -> TRUE,
   FALSE wrong version, bad item, invalid bitmap or no memory */
#define PVLTREEM_SETROWHEADERCELL     (WM_USER + 168)
/* lParam PVLTREE_ROWHEADERCELL* (in: version, item; out: the rest) -> TRUE, FALSE wrong version
   or bad item */
#define PVLTREEM_GETROWHEADERCELL     (WM_USER + 169)
/* -> 0..6 (3 on a new tree, whose row header is hidden) */
#define PVLTREEM_GETROWHEADERSTYLE    (WM_USER + 170)
/* wParam 0 = hide the row header; 1 raised, 2 flat; numbered from 0: 3 raised, 4 flat; from 1:
   5 raised, 6 flat (other values ignored) -> 0 */
#define PVLTREEM_SETROWHEADERSTYLE    (WM_USER + 171)
/* -> flags */
#define PVLTREEM_GETROWHEADERFLAGS    (WM_USER + 172)
/* lParam PVLTREE_ALIGN_* | PVLTREE_RH_NOTPRESSED | PVLTREE_RH_DISABLED -> 0 */
#define PVLTREEM_SETROWHEADERFLAGS    (WM_USER + 173)
/* wParam item -> length of its own row-header text, 0 none, -1 bad item */
#define PVLTREEM_GETROWHEADERTEXTLEN  (WM_USER + 174)
/* wParam item; lParam buffer of PVLTREE_MAXTEXT bytes (first byte cleared) -> length of its
   own row-header text (not the number shown instead), -1 bad item or NULL buffer */
#define PVLTREEM_GETROWHEADERTEXT     (WM_USER + 175)
/* wParam item; lParam text (copied; NULL clears) -> TRUE, FALSE bad item or no memory */
#define PVLTREEM_SETROWHEADERTEXT     (WM_USER + 177)
/* wParam HFONT; lParam LOWORD TRUE = redraw -> 0 */
#define PVLTREEM_SETROWHEADERFONT     (WM_USER + 180)
/* -> HFONT */
#define PVLTREEM_GETROWHEADERFONT     (WM_USER + 181)
/* -> width fitting every row-header cell and the row title, 0 while the row header is hidden */
#define PVLTREEM_GETOPTROWHEADERWIDTH (WM_USER + 182)
/* wParam width (0 = hide, < 0 = optimal) -> 0 */
#define PVLTREEM_SETROWHEADERWIDTH    (WM_USER + 183)
/* -> width of the row header, 0 hidden */
#define PVLTREEM_GETROWHEADERWIDTH    (WM_USER + 184)
/* wParam source item; lParam index to insert before (out of range: append) -> index of the copy,
   -1 failure. The copy has the level, data, bitmaps, enabled state, texts and cells, no children */
#define PVLTREEM_COPYITEM             (WM_USER + 185)
/* wParam source item; lParam index to insert before -> its new index, -1 failure. A collapsed
   item moves with its descendants; an expanded one leaves its children behind */
#define PVLTREEM_MOVEITEM             (WM_USER + 186)
/* -> width of the hierarchy part (indentation of the deepest level) */
#define PVLTREEM_GETTREEWIDTH         (WM_USER + 187)
/* lParam POINT* (client coordinates; only y counts) -> item on that row, partly visible rows
   too (below the last item: the count), -1 outside the rows */
#define PVLTREEM_INSERTPOSFROMPOINT   (WM_USER + 188)
/* -> TRUE unless the tree has the TabOK property */
#define PVLTREEM_GETTABENDSCHILD      (WM_USER + 189)
/* wParam BOOL (FALSE: TAB and ALT reach the in-place child) -> 0 */
#define PVLTREEM_SETTABENDSCHILD      (WM_USER + 190)

#define PVLTREEM_FIRST PVLTREEM_ADDITEM
#define PVLTREEM_LAST  PVLTREEM_SETTABENDSCHILD

/* PVLTREEM_GETTEXT and PVLTREEM_GETROWHEADERTEXT take no buffer size: they copy at most
   PVLTREE_MAXTEXT - 1 characters and a terminator, so a buffer of PVLTREE_MAXTEXT bytes (or of
   the matching LEN message's answer + 1, when that is smaller) is always enough. */
#define PVLTREE_MAXTEXT 4096

/* PVLTREEM_GETSIBLING */
#define PVLTREE_SIBLING_FIRST 1
#define PVLTREE_SIBLING_LAST  2
#define PVLTREE_SIBLING_PREV  3
#define PVLTREE_SIBLING_NEXT  4

/* PVLTREEM_GETCHILD */
#define PVLTREE_CHILD_FIRST          1
#define PVLTREE_CHILD_LASTDESCENDANT 2

/* Drop styles */
#define PVLTREE_DROP_CARET  0
#define PVLTREE_DROP_FRAME  1
#define PVLTREE_DROP_LINE   2

/* Notification codes. WM_COMMAND to the parent: LOWORD(wParam) the control id, HIWORD(wParam)
   the code, lParam the tree's HWND, sent with SendMessage so that the parent answers before the
   tree goes on. Nothing else comes with them: the parent reads what it needs with the message
   named. "always" codes come whatever the style, "notify" ones only with PVLTREES_NOTIFY.
   During DRAGSTART and DRAGMOVE the parent may set PVLTREE_DRAGINFO.hCursor; WM_CANCELMODE to
   the tree cancels a drag. CANCELCHILD and ACCEPTCHILD come only while an in-place child is
   open; keeping the child on ACCEPTCHILD refuses (the click or key that asked is swallowed). */
#define PVLTREEN_KILLFOCUS          2   /* always: the tree lost the focus */
#define PVLTREEN_SETFOCUS           3   /* always: the tree got the focus */
#define PVLTREEN_SELCANCEL          4   /* notify: the user removed the single selection */
#define PVLTREEN_SELCHANGE          5   /* notify: the user selected: GETSEL, GETSELITEMS */
#define PVLTREEN_CARETCHANGE        6   /* notify: the caret moved: PVLTREEM_GETCARET */
#define PVLTREEN_TOPCHANGE          7   /* notify: another top item: PVLTREEM_GETTOPINDEX */
#define PVLTREEN_DRAGSTART          8   /* always: a drag starts: PVLTREEM_GETDRAGINFO */
#define PVLTREEN_DRAGMOVE           9   /* always: the mouse moved while dragging: GETDRAGINFO */
#define PVLTREEN_DROP               10  /* always: released while dragging: GETDROPTARGET */
#define PVLTREEN_DRAGCANCEL         11  /* always: a drag ended without a drop */
#define PVLTREEN_COLUMNSIZED        12  /* always: the user sized columns: GETCOLUMNSEX */
#define PVLTREEN_CANCELCHILD        14  /* notify: destroy the in-place child, drop its value */
#define PVLTREEN_ACCEPTCHILD        15  /* notify: take its value, destroy it (or keep it) */
#define PVLTREEN_HSCROLLED          16  /* notify: scrolled sideways: PVLTREEM_GETHORZPOS */
#define PVLTREEN_MOUSEMOVE          17  /* always: every WM_MOUSEMOVE over the tree */
#define PVLTREEN_TREEWIDTHCHANGED   18  /* notify: PVLTREEM_GETTREEWIDTH changed */
/* Mouse codes (notify): the code plus the PVLTREEAREA_* hit. A press on a row has moved the
   caret (and the selection) there first: PVLTREEM_GETCARET names the item and
   PVLTREEM_GETCLICKEDCOLUMN the column. Header and row-title codes come when the button is
   released over what it pressed (PVLTREEM_GETPRESSEDHEADER, PVLTREEM_GETROWTITLEPRESSED). On
   PVLTREEAREA_BUTTON the tree does not expand by itself: the parent sends PVLTREEM_EXPAND. */
#define PVLTREEN_LBUTTONDOWN        30  /* + area; 33 also, always, for numeric + and - */
#define PVLTREEN_LBUTTONDBLCLK      40  /* + area; 45 also, always, for Enter */
#define PVLTREEN_MBUTTONDOWN        50  /* + area */
#define PVLTREEN_MBUTTONDBLCLK      60  /* + area */
#define PVLTREEN_RBUTTONDOWN        70  /* + area */
#define PVLTREEN_RBUTTONDBLCLK      80  /* + area */

/* Mouse areas, added to the button codes */
#define PVLTREEAREA_ITEMBITMAP      0
#define PVLTREEAREA_LEFTPICTURE     1
#define PVLTREEAREA_LINES           2
#define PVLTREEAREA_BUTTON          3
#define PVLTREEAREA_PICTURE         4
#define PVLTREEAREA_ITEM            5
#define PVLTREEAREA_COLUMNHEADER    6
#define PVLTREEAREA_ROWTITLE        7
#define PVLTREEAREA_ROWHEADER       8

/* The window procedure of both classes; programs also call it directly. */
LRESULT CALLBACK PvlTree_WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Registration: at start PvlTree_RegisterClass and PvlTree_RegisterApp, at exit
   PvlTree_UnregisterApp and PvlTree_UnregisterClass. */
BOOL WINAPI PvlTree_RegisterClass(HINSTANCE hInstance, HINSTANCE hPrevInstance, BOOL fGlobal);
void WINAPI PvlTree_UnregisterClass(HINSTANCE hInstance);
BOOL WINAPI PvlTree_RegisterApp(HINSTANCE hInstance);
void WINAPI PvlTree_UnregisterApp(HINSTANCE hInstance);
BOOL WINAPI PvlTree_RegisterAppSystem(HINSTANCE hInstance);
void WINAPI PvlTree_UnregisterAppSystem(HINSTANCE hInstance);

/* The tree's own comparison: lstrcmpA(textA, textB). */
int CALLBACK PvlTree_DefaultCompare(HWND hwndTree, LPCSTR textA, LPCSTR textB);

/* The thread hooks that accept or cancel in-place child windows. */
LRESULT CALLBACK PvlTree_MouseHookProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PvlTree_KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif

#endif /* PVLTREE_H */
