/*
 * pvltree.h - the tree control with columns: window classes, styles, records, callback types,
 * messages, notification codes and mouse areas, and the registration functions. Valid C.
 *
 * A tree is a flat list of items in outline order; each item has a level (0 to 64) and the
 * parent of an item is the nearest earlier item of a lower level. Items are addressed by their
 * index in the list. Programs drive a tree by sending the messages below or by calling
 * PvlTree_WindowProc directly with the same arguments; the tree reports to its parent with
 * WM_COMMAND (HIWORD(wParam) the notification code, LOWORD the control id, lParam the tree).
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

/* Window styles (low word) */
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

/* Messages */
#define PVLTREEM_ADDITEM              (WM_USER + 5)
#define PVLTREEM_INSERTITEM           (WM_USER + 7)
#define PVLTREEM_GETTEXT              (WM_USER + 9)
#define PVLTREEM_SETTEXT              (WM_USER + 11)
#define PVLTREEM_SETCOLUMNTITLE       (WM_USER + 13)
#define PVLTREEM_GETCOLUMNTITLE       (WM_USER + 15)
#define PVLTREEM_DELETEITEM           (WM_USER + 20)
#define PVLTREEM_GETLEVEL             (WM_USER + 21)
#define PVLTREEM_SETLEVEL             (WM_USER + 22)
#define PVLTREEM_GETITEMSHOWN         (WM_USER + 23)
#define PVLTREEM_SETITEMSHOWN         (WM_USER + 24)
#define PVLTREEM_GETITEMBITMAP        (WM_USER + 25)
#define PVLTREEM_SETITEMBITMAP        (WM_USER + 26)
#define PVLTREEM_GETITEMPICTURE       (WM_USER + 27)
#define PVLTREEM_SETITEMPICTURE       (WM_USER + 28)
#define PVLTREEM_GETEXPANDED          (WM_USER + 29)
#define PVLTREEM_EXPAND               (WM_USER + 30)
#define PVLTREEM_GETITEMENABLED       (WM_USER + 31)
#define PVLTREEM_SETITEMENABLED       (WM_USER + 32)
#define PVLTREEM_GETCARET             (WM_USER + 33)
#define PVLTREEM_SETCARET             (WM_USER + 34)
#define PVLTREEM_GETCOUNT             (WM_USER + 35)
#define PVLTREEM_GETSEL               (WM_USER + 36)
#define PVLTREEM_SETSEL               (WM_USER + 37)
#define PVLTREEM_GETITEMDATA          (WM_USER + 38)
#define PVLTREEM_SETITEMDATA          (WM_USER + 39)
#define PVLTREEM_GETITEMHEIGHT        (WM_USER + 40)
#define PVLTREEM_GETITEMRECT          (WM_USER + 41)
#define PVLTREEM_GETITEMSEL           (WM_USER + 42)
#define PVLTREEM_SETITEMSEL           (WM_USER + 43)
#define PVLTREEM_GETSELCOUNT          (WM_USER + 44)
#define PVLTREEM_GETSELITEMS          (WM_USER + 45)
#define PVLTREEM_GETTEXTLEN           (WM_USER + 46)
#define PVLTREEM_GETCOLUMNTITLELEN    (WM_USER + 47)
#define PVLTREEM_GETTOPINDEX          (WM_USER + 48)
#define PVLTREEM_SETTOPINDEX          (WM_USER + 49)
#define PVLTREEM_DELETEALL            (WM_USER + 50)
#define PVLTREEM_SELITEMRANGE         (WM_USER + 51)
#define PVLTREEM_GETPARENT            (WM_USER + 52)
#define PVLTREEM_GETROOT              (WM_USER + 53)
#define PVLTREEM_GETSIBLING           (WM_USER + 54)
#define PVLTREEM_GETCHILDCOUNT        (WM_USER + 55)
#define PVLTREEM_GETCHILD             (WM_USER + 56)
#define PVLTREEM_ITEMFROMPOINT        (WM_USER + 57)
#define PVLTREEM_GETITEMBITMAPS       (WM_USER + 58)
#define PVLTREEM_GETLEFTPICTURES      (WM_USER + 59)
#define PVLTREEM_SETLEFTPICTURES      (WM_USER + 60)
#define PVLTREEM_GETLINES             (WM_USER + 61)
#define PVLTREEM_SETLINES             (WM_USER + 62)
#define PVLTREEM_SETPICTURES          (WM_USER + 63)
#define PVLTREEM_GETPICTURES          (WM_USER + 64)
#define PVLTREEM_SETTEXTHIGHLIGHT     (WM_USER + 65)
#define PVLTREEM_GETTEXTHIGHLIGHT     (WM_USER + 66)
#define PVLTREEM_GETDRAGINFO          (WM_USER + 67)
#define PVLTREEM_SETDISABLENOSCROLL   (WM_USER + 68)
#define PVLTREEM_GETCOLUMNS           (WM_USER + 69)
#define PVLTREEM_SETCOLUMNS           (WM_USER + 70)
#define PVLTREEM_SETBUTTONBITMAP      (WM_USER + 71)
#define PVLTREEM_GETBUTTONS           (WM_USER + 72)
#define PVLTREEM_SETBUTTONS           (WM_USER + 73)
#define PVLTREEM_GETROOTBUTTONS       (WM_USER + 74)
#define PVLTREEM_SETROOTBUTTONS       (WM_USER + 75)
#define PVLTREEM_GETHORZEXTENT        (WM_USER + 80)
#define PVLTREEM_SETHORZEXTENT        (WM_USER + 81)
#define PVLTREEM_CALCHORZEXTENT       (WM_USER + 82)
#define PVLTREEM_GETHORZPOS           (WM_USER + 83)
#define PVLTREEM_SETHORZPOS           (WM_USER + 84)
#define PVLTREEM_SETITEMLINES         (WM_USER + 85)
#define PVLTREEM_GETITEMLINES         (WM_USER + 86)
#define PVLTREEM_GETTEXTCOLUMN        (WM_USER + 87)
#define PVLTREEM_SETTEXTCOLUMN        (WM_USER + 88)
#define PVLTREEM_SETHEADERFONT        (WM_USER + 89)
#define PVLTREEM_GETHEADERFONT        (WM_USER + 90)
#define PVLTREEM_SETSHOWHEADERS       (WM_USER + 91)
#define PVLTREEM_GETSHOWHEADERS       (WM_USER + 92)
#define PVLTREEM_SET3DITEMS           (WM_USER + 93)
#define PVLTREEM_GET3DITEMS           (WM_USER + 94)
#define PVLTREEM_SETGRIDLINES         (WM_USER + 95)
#define PVLTREEM_GETGRIDLINES         (WM_USER + 96)
#define PVLTREEM_SORTCHILDREN         (WM_USER + 97)
#define PVLTREEM_SETPAINTCALLBACK     (WM_USER + 98)
#define PVLTREEM_SETHEADERBUTTONS     (WM_USER + 99)
#define PVLTREEM_GETHEADERBUTTONS     (WM_USER + 100)
#define PVLTREEM_SETPRESSEDHEADER     (WM_USER + 101)
#define PVLTREEM_GETPRESSEDHEADER     (WM_USER + 102)
#define PVLTREEM_SETCOLUMNSIZING      (WM_USER + 103)
#define PVLTREEM_GETCOLUMNSIZING      (WM_USER + 104)
#define PVLTREEM_GETCELLRECT          (WM_USER + 105)
#define PVLTREEM_GETGRIDSTYLE         (WM_USER + 110)
#define PVLTREEM_SETGRIDSTYLE         (WM_USER + 111)
#define PVLTREEM_SETDELETECALLBACK    (WM_USER + 112)
#define PVLTREEM_SORTCHILDRENEX       (WM_USER + 113)
#define PVLTREEM_DELETECHILDREN       (WM_USER + 114)
#define PVLTREEM_SETELLIPSIS          (WM_USER + 115)
#define PVLTREEM_GETELLIPSIS          (WM_USER + 116)
#define PVLTREEM_SETCELL              (WM_USER + 117)
#define PVLTREEM_GETCELL              (WM_USER + 118)
#define PVLTREEM_GETCLICKEDCOLUMN     (WM_USER + 119)
#define PVLTREEM_ADJUSTHEIGHT         (WM_USER + 120)
#define PVLTREEM_GETCOLORS            (WM_USER + 121)
#define PVLTREEM_SETCOLORS            (WM_USER + 122)
#define PVLTREEM_GETDRAGALLAREAS      (WM_USER + 123)
#define PVLTREEM_SETDRAGALLAREAS      (WM_USER + 124)
#define PVLTREEM_GETDRAGMODE          (WM_USER + 125)
#define PVLTREEM_SETDRAGMODE          (WM_USER + 126)
#define PVLTREEM_GETVISIBLECOUNT      (WM_USER + 127)
#define PVLTREEM_GETFULLVISIBLECOUNT  (WM_USER + 128)
#define PVLTREEM_GETINACTIVESEL       (WM_USER + 129)
#define PVLTREEM_SETINACTIVESEL       (WM_USER + 130)
#define PVLTREEM_FINDITEMDATA         (WM_USER + 131)
#define PVLTREEM_FINDSTRING           (WM_USER + 133)
#define PVLTREEM_FINDSTRINGEXACT      (WM_USER + 135)
#define PVLTREEM_GETOPTCOLUMNWIDTH    (WM_USER + 136)
#define PVLTREEM_AUTOSIZECOLUMN       (WM_USER + 137)
#define PVLTREEM_GETCOLUMNSEX         (WM_USER + 138)
#define PVLTREEM_SETCOLUMNSEX         (WM_USER + 139)
#define PVLTREEM_GETROWTITLEBUTTON    (WM_USER + 142)
#define PVLTREEM_SETROWTITLEBUTTON    (WM_USER + 143)
#define PVLTREEM_GETROWTITLEBITMAP    (WM_USER + 144)
#define PVLTREEM_SETROWTITLEBITMAP    (WM_USER + 145)
#define PVLTREEM_GETROWTITLEBMPSTYLE  (WM_USER + 146)
#define PVLTREEM_SETROWTITLEBMPSTYLE  (WM_USER + 147)
#define PVLTREEM_SETROWTITLE          (WM_USER + 148)
#define PVLTREEM_GETROWTITLE          (WM_USER + 150)
#define PVLTREEM_GETROWTITLELEN       (WM_USER + 152)
#define PVLTREEM_GETROWTITLEFLAGS     (WM_USER + 153)
#define PVLTREEM_SETROWTITLEFLAGS     (WM_USER + 154)
#define PVLTREEM_GETROWTITLERECT      (WM_USER + 155)
#define PVLTREEM_GETHEADERRECT        (WM_USER + 156)
#define PVLTREEM_GETROWHEADERRECT     (WM_USER + 157)
#define PVLTREEM_GETROWTITLEPRESSED   (WM_USER + 158)
#define PVLTREEM_SETROWTITLEPRESSED   (WM_USER + 159)
#define PVLTREEM_GETDROPTARGET        (WM_USER + 160)
#define PVLTREEM_SETDROPTARGET        (WM_USER + 161)
#define PVLTREEM_GETDROPSTYLE         (WM_USER + 162)
#define PVLTREEM_SETDROPSTYLE         (WM_USER + 163)
#define PVLTREEM_GETFORWARDMSGS       (WM_USER + 164)
#define PVLTREEM_SETFORWARDMSGS       (WM_USER + 165)
#define PVLTREEM_MAKEITEMVISIBLE      (WM_USER + 166)
#define PVLTREEM_MAKECOLUMNVISIBLE    (WM_USER + 167)
#define PVLTREEM_SETROWHEADERCELL     (WM_USER + 168)
#define PVLTREEM_GETROWHEADERCELL     (WM_USER + 169)
#define PVLTREEM_GETROWHEADERSTYLE    (WM_USER + 170)
#define PVLTREEM_SETROWHEADERSTYLE    (WM_USER + 171)
#define PVLTREEM_GETROWHEADERFLAGS    (WM_USER + 172)
#define PVLTREEM_SETROWHEADERFLAGS    (WM_USER + 173)
#define PVLTREEM_GETROWHEADERTEXTLEN  (WM_USER + 174)
#define PVLTREEM_GETROWHEADERTEXT     (WM_USER + 175)
#define PVLTREEM_SETROWHEADERTEXT     (WM_USER + 177)
#define PVLTREEM_SETROWHEADERFONT     (WM_USER + 180)
#define PVLTREEM_GETROWHEADERFONT     (WM_USER + 181)
#define PVLTREEM_GETOPTROWHEADERWIDTH (WM_USER + 182)
#define PVLTREEM_SETROWHEADERWIDTH    (WM_USER + 183)
#define PVLTREEM_GETROWHEADERWIDTH    (WM_USER + 184)
#define PVLTREEM_COPYITEM             (WM_USER + 185)
#define PVLTREEM_MOVEITEM             (WM_USER + 186)
#define PVLTREEM_GETTREEWIDTH         (WM_USER + 187)
#define PVLTREEM_INSERTPOSFROMPOINT   (WM_USER + 188)
#define PVLTREEM_GETTABENDSCHILD      (WM_USER + 189)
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

/* Notification codes */
#define PVLTREEN_KILLFOCUS          2
#define PVLTREEN_SETFOCUS           3
#define PVLTREEN_SELCANCEL          4
#define PVLTREEN_SELCHANGE          5
#define PVLTREEN_CARETCHANGE        6
#define PVLTREEN_TOPCHANGE          7
#define PVLTREEN_DRAGSTART          8
#define PVLTREEN_DRAGMOVE           9
#define PVLTREEN_DROP               10
#define PVLTREEN_DRAGCANCEL         11
#define PVLTREEN_COLUMNSIZED        12
#define PVLTREEN_CANCELCHILD        14
#define PVLTREEN_ACCEPTCHILD        15
#define PVLTREEN_HSCROLLED          16
#define PVLTREEN_MOUSEMOVE          17
#define PVLTREEN_TREEWIDTHCHANGED   18
#define PVLTREEN_LBUTTONDOWN        30   /* + area */
#define PVLTREEN_LBUTTONDBLCLK      40
#define PVLTREEN_MBUTTONDOWN        50
#define PVLTREEN_MBUTTONDBLCLK      60
#define PVLTREEN_RBUTTONDOWN        70
#define PVLTREEN_RBUTTONDBLCLK      80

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
