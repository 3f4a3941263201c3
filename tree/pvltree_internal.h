/*
 * pvltree_internal.h - what the modules of the tree control share and applications never see:
 * the instance record, the item record and the item store, the handlers the window procedure
 * dispatches to, and the internal operations one module offers the others.
 *
 * Modules: pvltree.cpp (window procedure, creation, focus, notifications), pvltree_register.cpp
 * (classes, hooks installed, resources), pvltree_store.cpp (the item array and its index),
 * pvltree_items.cpp (items and hierarchy), pvltree_columns.cpp (columns, cells, row header,
 * row title), pvltree_geometry.cpp (geometry, scrolling, invalidation), pvltree_select.cpp
 * (selection, caret, keyboard), pvltree_mouse.cpp (mouse, drag and drop, column sizing),
 * pvltree_paint.cpp (painting, colours), pvltree_child.cpp (in-place children and hooks).
 */
#ifndef PVLTREE_INTERNAL_H
#define PVLTREE_INTERNAL_H

#include "tree/pvltree.h"
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Item flags */
#define PVLTREE_ITEM_SHOWN     0x0001   /* all ancestors expanded: change only with PvlTree_SetShown */
#define PVLTREE_ITEM_SELECTED  0x0002
#define PVLTREE_ITEM_ENABLED   0x0004
#define PVLTREE_ITEM_NEW       (PVLTREE_ITEM_SHOWN | PVLTREE_ITEM_ENABLED)

/* The attributes an item keeps per column once PVLTREEM_SETCELL touched it */
typedef struct tagPVLTREE_CELLDATA {
    COLORREF colorBg;
    COLORREF colorFg;
    COLORREF colorBgSel;
    COLORREF colorFgSel;
    HFONT hFont;
    HBITMAP hBitmap;
    WORD bitmapStyle;
} PVLTREE_CELLDATA;

/* The attributes of an item's row-header cell once PVLTREEM_SETROWHEADERCELL touched it */
typedef struct tagPVLTREE_ROWHEADERDATA {
    COLORREF colorBgSel;
    COLORREF colorFgSel;
    COLORREF colorBg;
    COLORREF colorFg;
    HBITMAP hBitmap;
    WORD bitmapStyle;
} PVLTREE_ROWHEADERDATA;

/* One item; allocated with PVLTREE_ITEMSIZE(columnCount) bytes, zero-filled. */
typedef struct tagPVLTREE_ITEM {
    WORD level;                       /* 0..PVLTREE_MAXLEVEL: change only with PvlTree_SetLevelRaw */
    WORD reserved;
    DWORD flags;                      /* PVLTREE_ITEM_* */
    HBITMAP hBitmap;                  /* item bitmap, the application's */
    HBITMAP hPicture;                 /* own picture next to the text, 0 = the common one */
    DWORD_PTR data;
    PVLTREE_ROWHEADERDATA *rowHeaderCell;   /* owned, 0 until first set */
    char *rowHeaderText;              /* owned copy */
    PVLTREE_CELLDATA *cells;          /* owned, one per column, 0 until first set */
    char *texts[1];                   /* owned copies, one per column, 0 = no text */
} PVLTREE_ITEM;

#define PVLTREE_ITEMSIZE(columns) (offsetof(PVLTREE_ITEM, texts) + sizeof(char *) * (size_t)(columns))

#ifndef _WIN64
#ifdef __cplusplus
static_assert(offsetof(PVLTREE_ITEM, texts) == 32, "item record is 32 bytes before the texts");
#endif
#endif

/* Acceleration of the item list (pvltree_store.cpp): counts of shown items and minimum levels
   over ranges of indexes, so that positions, parents and siblings are found without walking
   the list. Opaque outside the store. */
typedef struct tagPVLTREE_INDEX PVLTREE_INDEX;

typedef BOOL (WINAPI *PVLTREE_SETSCROLLINFOPROC)(HWND, int, LPCSCROLLINFO, BOOL);

/* The per-window state of a tree; window long 0 holds its address. */
typedef struct tagPVLTREE_INSTANCE {
    HWND hwnd;
    int top;                  /* item in the top row (may be hidden after a collapse) */
    int rows;                 /* rows in the item area, a partly visible one included */
    int fullRows;
    int selected;             /* single selection: the selected item, or -1 */
    int anchor;
    int rowHeight;
    int caret;
    int shownCount;
    int count;
    int freeSlots;
    BOOL textHighlight;
    int inactiveSel;
    BOOL lines;
    BOOL itemBitmaps;
    BOOL pictures;
    BOOL leftPictures;
    BOOL items3D;
    BOOL gridLines;
    int gridStyle;
    BOOL rootButtons;
    BOOL buttons;
    BOOL ellipsis;
    PVLTREE_ITEM **items;
    BOOL visible;
    BOOL redraw;
    int deepestLevel;
    int columnCount;
    PVLTREE_COLUMNEX *columns;
    PVLTREE_COLUMN *columnsShort;
    int textColumn;
    int treeWidth;
    PVLTREE_PAINTPROC paintProc;
    DWORD_PTR paintData;
    COLORREF treeFgInUse;
    COLORREF treeBgInUse;
    COLORREF cellFgInUse;
    COLORREF cellBgInUse;
    HBRUSH bgBrush;
    BOOL bgBrushShared;
    HFONT font;
    TEXTMETRICA fontMetrics;
    int linesPerRow;
    int charWidth;
    int indentWidth;
    COLORREF colors[PVLTREE_NCOLORS];
    BITMAP itemBitmapSize;
    HBITMAP leftPics[3];      /* collapsed, expanded, leaf */
    BITMAP leftPicSize;
    HBITMAP pics[3];
    BITMAP picSize;
    HBITMAP buttonBitmap;
    BITMAP buttonSize;
    HBITMAP builtinButtons;
    BITMAP cellBitmapSize;
    BITMAP headerBitmapSize;
    BITMAP rowHeaderBitmapSize;
    BITMAP rowTitleBitmapSize;
    BOOL inScroll;
    BOOL manageVScroll;
    BOOL vScrollOn;
    BOOL manageHScroll;
    BOOL hScrollOn;
    int extent;
    int hpos;
    PVLTREE_SETSCROLLINFOPROC pfnSetScrollInfo;
    BOOL autoScrollDown;
    BOOL columnScrollLeft;
    UINT_PTR timer;
    BOOL pressIgnored;
    BOOL dragAllAreas;
    POINT pressPt;
    int dragMode;
    BOOL dragArmed;
    BOOL dragging;
    int pressItem;
    BOOL pressOnSelected;
    BOOL rowHeaderPress;
    PVLTREE_DRAGINFO dragInfo;
    BOOL dropAutoScroll;
    int dropTarget;
    int dropStyle;
    int buttonPressItem;
    RECT cellRect;
    int clickedColumn;
    HFONT headerFont;
    TEXTMETRICA headerMetrics;
    BOOL showHeaders;
    BOOL columnSizing;
    BOOL headerButtons;
    int pressedHeader;
    int pressingHeader;
    int prevPressedHeader;
    HCURSOR sizeCursor;
    int sizingColumn;
    RECT sizingTrack;
    BOOL rowTitleButton;
    BOOL rowTitlePressed;
    HBITMAP rowTitleBitmap;
    DWORD rowTitleFlags;
    DWORD rowTitleBitmapStyle;
    char *rowTitle;
    BOOL rowTitleTracking;
    BOOL rowTitlePressedAtPress;
    HFONT rowHeaderFont;
    TEXTMETRICA rowHeaderMetrics;
    BOOL rowHeaderShown;
    int rowHeaderWidth;
    int rowHeaderStyle;
    DWORD rowHeaderFlags;
    PVLTREE_DELETEPROC deleteProc;
    DWORD_PTR deleteData;
    int creationHeight;
    int lastWidth;
    BOOL win32s;
    BOOL forwardMessages;
    BOOL oldLook;
    BOOL leftMargin;

    /* Kept by the window procedure: the nesting of its calls for this window, so that a tree
       destroyed inside a notification is freed only when the outermost call returns. */
    int callDepth;
    BOOL destroyed;           /* WM_NCDESTROY seen: no messages are handled any more */
    BOOL closingChild;        /* cancelChild runs: closeChild does not recurse */
    BOOL childHint;           /* a child window may exist: asking for it costs a server round trip */
    int paintColorChanges;    /* consecutive paints stopped by a colour change */
    BOOL barsInvalid;         /* the scroll bars wait for a WM_NCPAINT: no need to invalidate again */
    BOOL allInvalid;          /* the whole client area waits for a WM_PAINT: the same (whoever
                                 validates the window other than by painting it clears this) */
    BOOL inBarUpdate;         /* the tree sets its scroll bars: a WM_SIZE now comes from them */
    BOOL hscrolledPending;    /* PVLTREEN_HSCROLLED waits for the end of the message */
    DWORD style;              /* the window style, read again on each WM_STYLECHANGED: asking the
                                 system for it on every notification costs more than the tree's
                                 own work in a long run of scrolling */
    PVLTREE_INDEX *index;     /* pvltree_store.cpp */
} PVLTREE_INSTANCE;

/* Window long 0 after WM_NCDESTROY */
#define PVLTREE_NOINSTANCE ((LONG_PTR)-1)

/* The instance of a tree window, or NULL for none (window long 0 holding 0 or -1). */
PVLTREE_INSTANCE *PvlTree_GetInstance(HWND hwnd);

/* Every handler the window procedure dispatches to. */
typedef LRESULT (*PVLTREE_HANDLER)(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam);

/* ---- Library-wide state (pvltree_register.cpp) ---- */
extern HINSTANCE g_pvlTreeResourceModule;   /* bitmap 32600, cursors 32600..32602 */
extern HHOOK g_pvlTreeMouseHook;
extern HHOOK g_pvlTreeKeyboardHook;
/* Non-zero replaces GetVersion() in the tree's version tests (tests force the old look). */
extern DWORD g_pvlTreeVersionOverride;
DWORD PvlTree_GetVersion(void);

/* ---- Notifications and common argument handling (pvltree.cpp) ---- */
/* Send a notification; PvlTree_NotifyStyle only with PVLTREES_NOTIFY. Both return FALSE when
   the tree was destroyed meanwhile (the instance then must not be used any more than to
   return); after TRUE, indexes remembered across the call may be stale: re-check them. */
BOOL PvlTree_Notify(PVLTREE_INSTANCE *ctl, int code);
BOOL PvlTree_NotifyStyle(PVLTREE_INSTANCE *ctl, int code);
/* The tree's own style bits (PVLTREES_*) only: the system changes some of the others without
   telling the tree. */
BOOL PvlTree_HasStyle(PVLTREE_INSTANCE *ctl, DWORD style);
BOOL PvlTree_HasFocus(PVLTREE_INSTANCE *ctl);
/* An item or column argument: signed 16 bits on Win32s, else the whole value. */
int PvlTree_IndexArg(PVLTREE_INSTANCE *ctl, WPARAM wParam);
BOOL PvlTree_ValidItem(PVLTREE_INSTANCE *ctl, int item);
BOOL PvlTree_ValidColumn(PVLTREE_INSTANCE *ctl, int column);
/* Copies src (may be NULL) into buf of size bytes (size >= 1); returns the length copied. */
int PvlTree_CopyText(char *buf, size_t size, const char *src);
char *PvlTree_DupText(const char *text);   /* NULL for NULL or no memory */
/* The display switches: close any in-place child and store value != 0; TRUE when it changed. */
BOOL PvlTree_Switch(PVLTREE_INSTANCE *ctl, BOOL *flag, WPARAM value);

/* ---- Item store (pvltree_store.cpp) ---- */
#define PVLTREE_ITEM_AT(ctl, i) ((ctl)->items[i])
/* Allocate a zero-filled record (flags PVLTREE_ITEM_NEW) for the current column count. */
PVLTREE_ITEM *PvlTree_AllocItem(PVLTREE_INSTANCE *ctl);
/* Free a record and everything it owns (no callback). */
void PvlTree_FreeItem(PVLTREE_INSTANCE *ctl, PVLTREE_ITEM *item);
/* Insert records at pos (0..count) as one block; fixes count, freeSlots, shownCount and the
   index, not the instance's item indexes. FALSE on no memory (nothing changed). */
BOOL PvlTree_StoreInsert(PVLTREE_INSTANCE *ctl, int pos, PVLTREE_ITEM **recs, int n);
/* Remove records [first, first + n) as one block (the caller frees them). */
void PvlTree_StoreRemove(PVLTREE_INSTANCE *ctl, int first, int n);
/* Rearrange: the block [first, first + n) is replaced by recs (the same records reordered). */
void PvlTree_StoreReorder(PVLTREE_INSTANCE *ctl, int first, int n, PVLTREE_ITEM **recs);
/* Free every record (no callback) and the array. */
void PvlTree_StoreClear(PVLTREE_INSTANCE *ctl);
void PvlTree_StoreDestroy(PVLTREE_INSTANCE *ctl);
/* Set or clear an item's shown bit, keeping shownCount and the index. */
void PvlTree_SetShown(PVLTREE_INSTANCE *ctl, int i, BOOL shown);
void PvlTree_SetLevelRaw(PVLTREE_INSTANCE *ctl, int i, int level);

/* Queries, each O(log count). */
int PvlTree_Level(PVLTREE_INSTANCE *ctl, int i);
BOOL PvlTree_IsShown(PVLTREE_INSTANCE *ctl, int i);
int PvlTree_ShownPos(PVLTREE_INSTANCE *ctl, int i);           /* shown items before i */
int PvlTree_ItemAtShownPos(PVLTREE_INSTANCE *ctl, int pos);   /* 0 if there is none */
int PvlTree_NextShown(PVLTREE_INSTANCE *ctl, int i);          /* -1 if none */
int PvlTree_PrevShown(PVLTREE_INSTANCE *ctl, int i);          /* -1 if none */
int PvlTree_FirstShown(PVLTREE_INSTANCE *ctl);                /* -1 if none */
int PvlTree_LastShown(PVLTREE_INSTANCE *ctl);                 /* -1 if none */
/* The first item after i whose level is at most level, or count. */
int PvlTree_NextNotDeeper(PVLTREE_INSTANCE *ctl, int i, int level);
/* The last item before i whose level is below level, or -1. */
int PvlTree_PrevShallower(PVLTREE_INSTANCE *ctl, int i, int level);
int PvlTree_Parent(PVLTREE_INSTANCE *ctl, int i);
int PvlTree_SubtreeEnd(PVLTREE_INSTANCE *ctl, int i);          /* first item after i's descendants */
BOOL PvlTree_HasChildren(PVLTREE_INSTANCE *ctl, int i);
BOOL PvlTree_IsExpanded(PVLTREE_INSTANCE *ctl, int i);
/* For the connecting lines: TRUE when the first item after i whose level is at most toLevel
   exists and is deeper than parentLevel (a later sibling of i, or of an ancestor). */
BOOL PvlTree_HasLaterAt(PVLTREE_INSTANCE *ctl, int i, int parentLevel, int toLevel);
int PvlTree_DeepestLevel(PVLTREE_INSTANCE *ctl);

/* ---- Items and hierarchy (pvltree_items.cpp) ---- */
BOOL PvlTree_MakeShown(PVLTREE_INSTANCE *ctl, int i);
/* Expand or collapse a shown item with children (no checks, no redraw). */
void PvlTree_ExpandRaw(PVLTREE_INSTANCE *ctl, int item, BOOL expand, BOOL all);
/* Hide the shown items in [first, end); a hidden caret moves to the nearest shown item. */
void PvlTree_HideRange(PVLTREE_INSTANCE *ctl, int first, int end);
void PvlTree_DeleteAllItems(PVLTREE_INSTANCE *ctl);
const char *PvlTree_ItemText(PVLTREE_INSTANCE *ctl, int i, int column);   /* NULL for none */

/* ---- Geometry, scrolling and invalidation (pvltree_geometry.cpp) ---- */
int PvlTree_HeaderHeight(PVLTREE_INSTANCE *ctl);
int PvlTree_RowHeaderWidth(PVLTREE_INSTANCE *ctl);      /* 0 while the row header is hidden */
void PvlTree_GetItemArea(PVLTREE_INSTANCE *ctl, RECT *rc);
int PvlTree_ItemBitmapArea(PVLTREE_INSTANCE *ctl);
int PvlTree_LeftPictureArea(PVLTREE_INSTANCE *ctl);
int PvlTree_ButtonWidth(PVLTREE_INSTANCE *ctl);         /* a quarter of the button bitmap */
int PvlTree_RootButtonArea(PVLTREE_INSTANCE *ctl);
int PvlTree_IndentStep(PVLTREE_INSTANCE *ctl);
int PvlTree_Indent(PVLTREE_INSTANCE *ctl, int level);
int PvlTree_PictureArea(PVLTREE_INSTANCE *ctl);
int PvlTree_LinesX1(PVLTREE_INSTANCE *ctl);             /* where level 0's line column starts */
int PvlTree_TextStart(PVLTREE_INSTANCE *ctl, int level);
/* Column positions in scrolled coordinates from the left of the item area; level -1: none. */
int PvlTree_ColumnStart(PVLTREE_INSTANCE *ctl, int column, int level);
int PvlTree_ColumnWidth(PVLTREE_INSTANCE *ctl, int column, int level);
/* The row (0 = top row) of a shown item, or -1 when it is hidden or above the top. */
int PvlTree_RowOfItem(PVLTREE_INSTANCE *ctl, int item);
/* The shown item in a row (0 = top row), -1 past the shown items. */
int PvlTree_ItemInRow(PVLTREE_INSTANCE *ctl, int row);
/* An item's row in client coordinates over the item area's width, cut at its bottom; FALSE
   (and an empty rectangle) when hidden or outside the rows. */
BOOL PvlTree_GetItemRowRect(PVLTREE_INSTANCE *ctl, int item, RECT *rc);
BOOL PvlTree_GetCellRect(PVLTREE_INSTANCE *ctl, int item, int column, RECT *rc);
void PvlTree_GetHeaderRect(PVLTREE_INSTANCE *ctl, int column, RECT *rc);
void PvlTree_GetRowTitleRect(PVLTREE_INSTANCE *ctl, RECT *rc);
void PvlTree_GetRowHeaderRect(PVLTREE_INSTANCE *ctl, int item, RECT *rc);
/* The first column whose right edge on screen lies right of x, -1 for none. */
int PvlTree_ColumnFromX(PVLTREE_INSTANCE *ctl, int x);
BOOL PvlTree_CanDraw(PVLTREE_INSTANCE *ctl);            /* visible and redraw on */
/* Row invalidations; nothing while the window is hidden or redraw is off. */
void PvlTree_RedrawItem(PVLTREE_INSTANCE *ctl, int item, BOOL toBottom);
void PvlTree_RedrawWholeRow(PVLTREE_INSTANCE *ctl, int item);   /* row header included */
/* The whole rows of the items first..last (those shown in the window). */
void PvlTree_RedrawRange(PVLTREE_INSTANCE *ctl, int first, int last);
void PvlTree_RedrawRowHeaderCell(PVLTREE_INSTANCE *ctl, int item);
void PvlTree_RedrawRowHeader(PVLTREE_INSTANCE *ctl);
void PvlTree_RedrawAllRows(PVLTREE_INSTANCE *ctl);
void PvlTree_RedrawHeader(PVLTREE_INSTANCE *ctl);
void PvlTree_RedrawRowTitle(PVLTREE_INSTANCE *ctl);
void PvlTree_RedrawSelectedRows(PVLTREE_INSTANCE *ctl);
void PvlTree_InvalidateAll(PVLTREE_INSTANCE *ctl, BOOL erase);
void PvlTree_RecalcRowHeight(PVLTREE_INSTANCE *ctl);    /* then rows, tree width, scroll bars */
void PvlTree_RecalcRows(PVLTREE_INSTANCE *ctl);
void PvlTree_RecalcTreeWidth(PVLTREE_INSTANCE *ctl);    /* sends TREEWIDTHCHANGED on change */
/* A new deepest level: tree width, header and, with several columns, all rows. */
void PvlTree_SetDeepestLevel(PVLTREE_INSTANCE *ctl, int level);
void PvlTree_UpdateScrollBars(PVLTREE_INSTANCE *ctl, BOOL vert, BOOL horz);
/* The timer that draws the scroll bars once their values changed; FALSE for another timer. */
BOOL PvlTree_OnBarsTimer(PVLTREE_INSTANCE *ctl, WPARAM id);
int PvlTree_SetTopIndex(PVLTREE_INSTANCE *ctl, int item);     /* PVLTREEM_SETTOPINDEX */
/* Set the top item and send PVLTREEN_TOPCHANGE when it changed; FALSE: the tree died. */
BOOL PvlTree_SetTopNotify(PVLTREE_INSTANCE *ctl, int item);
BOOL PvlTree_SetHorzPos(PVLTREE_INSTANCE *ctl, int pos);       /* PVLTREEM_SETHORZPOS */
BOOL PvlTree_SetHposNotify(PVLTREE_INSTANCE *ctl, int pos);    /* FALSE: the tree died */
void PvlTree_CalcHorzExtent(PVLTREE_INSTANCE *ctl);            /* PVLTREEM_CALCHORZEXTENT */
int PvlTree_MaxHorzPos(PVLTREE_INSTANCE *ctl);
void PvlTree_SetFont(PVLTREE_INSTANCE *ctl, HFONT font, BOOL redraw);
void PvlTree_AdjustHeight(PVLTREE_INSTANCE *ctl, int height);

/* ---- Columns, cells, row header (pvltree_columns.cpp) ---- */
int PvlTree_OptColumnWidth(PVLTREE_INSTANCE *ctl, int column);
/* The text shown in an item's row-header cell: its own text, else the style's number into
   buf (size >= 16); NULL for none. */
const char *PvlTree_RowHeaderText(PVLTREE_INSTANCE *ctl, int item, char *buf);
void PvlTree_FreeColumns(PVLTREE_INSTANCE *ctl);
BOOL PvlTree_SetColumnsEx(PVLTREE_INSTANCE *ctl, int count, const PVLTREE_COLUMNEX *cols);

/* ---- Selection, caret and keyboard (pvltree_select.cpp) ---- */
int PvlTree_SetCaret(PVLTREE_INSTANCE *ctl, int item);        /* PVLTREEM_SETCARET */
int PvlTree_SetSel(PVLTREE_INSTANCE *ctl, int item);          /* PVLTREEM_SETSEL */
/* Set the caret and send PVLTREEN_CARETCHANGE when it changed; FALSE: the tree died. */
BOOL PvlTree_MoveCaret(PVLTREE_INSTANCE *ctl, int item);
/* PVLTREEM_MAKEITEMVISIBLE; FALSE: the tree died. */
BOOL PvlTree_MakeVisible(PVLTREE_INSTANCE *ctl, int item);
/* The user's selection step; FALSE: the tree died. */
BOOL PvlTree_UserSelect(PVLTREE_INSTANCE *ctl, int item, BOOL select, BOOL shift, BOOL ctrl);
/* The step of a press on an item: the user's selection in a single-selection tree; in a
   multiple-selection tree only the caret and the anchor move. FALSE: the tree died. */
BOOL PvlTree_SelectionStep(PVLTREE_INSTANCE *ctl, int item, BOOL shift);
/* An item remembered across a notification: its index now (found again by its record when
   the parent moved it), -1 when it was deleted. */
int PvlTree_Refind(PVLTREE_INSTANCE *ctl, int item, const PVLTREE_ITEM *rec);

/* ---- Mouse (pvltree_mouse.cpp) ---- */
/* End every mouse mode as WM_CANCELMODE does. */
void PvlTree_EndMouseMode(PVLTREE_INSTANCE *ctl);
void CALLBACK PvlTree_DragScrollTimerProc(HWND hwnd, UINT msg, UINT_PTR id, DWORD time);
void CALLBACK PvlTree_ColumnSizeTimerProc(HWND hwnd, UINT msg, UINT_PTR id, DWORD time);

/* ---- Painting (pvltree_paint.cpp) ---- */
/* Work out the colours in use (hdc may be NULL outside a paint); TRUE when they changed. */
BOOL PvlTree_UpdateColorsInUse(PVLTREE_INSTANCE *ctl, HDC hdc);
/* A colour of the table with its default resolved. */
COLORREF PvlTree_Color(PVLTREE_INSTANCE *ctl, int index);

/* ---- In-place children (pvltree_child.cpp) ---- */
/* Ask the parent to close the child window (while visible and redraw is on); never recurses. */
void PvlTree_CloseChild(PVLTREE_INSTANCE *ctl);
/* The same before a change of one item: the parent may change the items while it closes the
   child. Returns the item's index afterwards, -1 when it went away; an index that names no
   item (-1 for none, the count for the end) comes back unchanged. */
int PvlTree_CloseChildKeeping(PVLTREE_INSTANCE *ctl, int item);
/* A child window spoke (WM_PARENTNOTIFY, or a message the tree forwards): closeChild looks for
   it again. */
void PvlTree_NoteChild(PVLTREE_INSTANCE *ctl);
void PvlTree_CancelChild(HWND hwndTree);
BOOL PvlTree_AcceptChild(HWND hwndTree);

/* ---- Message handlers ----
   Window messages and PVLTREEM_* messages, each returning the message's result. */
#define PVLTREE_DECLARE_HANDLER(name) \
    LRESULT name(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam);

/* pvltree.cpp */
PVLTREE_DECLARE_HANDLER(PvlTree_OnCreate)
PVLTREE_DECLARE_HANDLER(PvlTree_OnDestroy)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetFocus)
PVLTREE_DECLARE_HANDLER(PvlTree_OnKillFocus)
PVLTREE_DECLARE_HANDLER(PvlTree_OnEnable)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRedraw)
PVLTREE_DECLARE_HANDLER(PvlTree_OnShowWindow)
PVLTREE_DECLARE_HANDLER(PvlTree_OnClose)
PVLTREE_DECLARE_HANDLER(PvlTree_OnForward)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetDeleteCallback)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetPaintCallback)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetForwardMsgs)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetForwardMsgs)

/* pvltree_items.cpp */
PVLTREE_DECLARE_HANDLER(PvlTree_OnAddItem)
PVLTREE_DECLARE_HANDLER(PvlTree_OnInsertItem)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetText)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetText)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetTextLen)
PVLTREE_DECLARE_HANDLER(PvlTree_OnDeleteItem)
PVLTREE_DECLARE_HANDLER(PvlTree_OnDeleteChildren)
PVLTREE_DECLARE_HANDLER(PvlTree_OnDeleteAll)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetLevel)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetLevel)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetItemShown)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetItemShown)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetItemBitmap)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetItemPicture)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetExpanded)
PVLTREE_DECLARE_HANDLER(PvlTree_OnExpand)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetItemEnabled)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetItemEnabled)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetCount)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetItemData)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetItemData)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetParent)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRoot)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetSibling)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetChildCount)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetChild)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSortChildren)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSortChildrenEx)
PVLTREE_DECLARE_HANDLER(PvlTree_OnFindItemData)
PVLTREE_DECLARE_HANDLER(PvlTree_OnFindString)
PVLTREE_DECLARE_HANDLER(PvlTree_OnFindStringExact)
PVLTREE_DECLARE_HANDLER(PvlTree_OnCopyItem)
PVLTREE_DECLARE_HANDLER(PvlTree_OnMoveItem)

/* pvltree_columns.cpp */
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetColumns)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetColumns)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetColumnsEx)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetColumnsEx)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetColumnTitle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetColumnTitle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetColumnTitleLen)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetTextColumn)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetTextColumn)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetHeaderFont)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetHeaderFont)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetShowHeaders)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetShowHeaders)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetHeaderButtons)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetHeaderButtons)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetPressedHeader)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetPressedHeader)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetColumnSizing)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetColumnSizing)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetOptColumnWidth)
PVLTREE_DECLARE_HANDLER(PvlTree_OnAutoSizeColumn)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetCell)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetCell)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetEllipsis)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetEllipsis)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowHeaderCell)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowHeaderCell)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowHeaderStyle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowHeaderStyle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowHeaderFlags)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowHeaderFlags)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowHeaderTextLen)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowHeaderText)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowHeaderText)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowHeaderFont)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowHeaderFont)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetOptRowHeaderWidth)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowHeaderWidth)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowHeaderWidth)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowTitleButton)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowTitleButton)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowTitleBitmap)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowTitleBitmap)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowTitleBmpStyle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowTitleBmpStyle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowTitle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowTitle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowTitleLen)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowTitleFlags)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowTitleFlags)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowTitlePressed)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRowTitlePressed)

/* pvltree_geometry.cpp */
PVLTREE_DECLARE_HANDLER(PvlTree_OnSize)
PVLTREE_DECLARE_HANDLER(PvlTree_OnVScroll)
PVLTREE_DECLARE_HANDLER(PvlTree_OnHScroll)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetFont)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetFont)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetItemHeight)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetItemLines)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetItemLines)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetItemRect)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetCellRect)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetHeaderRect)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowHeaderRect)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRowTitleRect)
PVLTREE_DECLARE_HANDLER(PvlTree_OnItemFromPoint)
PVLTREE_DECLARE_HANDLER(PvlTree_OnInsertPosFromPoint)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetVisibleCount)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetFullVisibleCount)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetTopIndex)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetTopIndex)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetHorzExtent)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetHorzExtent)
PVLTREE_DECLARE_HANDLER(PvlTree_OnCalcHorzExtent)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetHorzPos)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetHorzPos)
PVLTREE_DECLARE_HANDLER(PvlTree_OnMakeColumnVisible)
PVLTREE_DECLARE_HANDLER(PvlTree_OnAdjustHeight)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetTreeWidth)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetDisableNoScroll)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetLines)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetLines)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetButtons)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetButtons)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetRootButtons)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetRootButtons)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetButtonBitmap)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetItemBitmap)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetItemBitmaps)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetItemPicture)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetLeftPictures)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetLeftPictures)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetPictures)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetPictures)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSet3DItems)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGet3DItems)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetGridLines)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetGridLines)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetGridStyle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetGridStyle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetTextHighlight)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetTextHighlight)

/* pvltree_select.cpp */
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetCaret)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetCaret)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetSel)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetSel)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetItemSel)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetItemSel)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSelItemRange)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetSelCount)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetSelItems)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetInactiveSel)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetInactiveSel)
PVLTREE_DECLARE_HANDLER(PvlTree_OnMakeItemVisible)
PVLTREE_DECLARE_HANDLER(PvlTree_OnKeyDown)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetDlgCode)

/* pvltree_mouse.cpp: msg tells which button message it is */
PVLTREE_DECLARE_HANDLER(PvlTree_OnButtonDown)     /* WM_xBUTTONDOWN and WM_xBUTTONDBLCLK */
PVLTREE_DECLARE_HANDLER(PvlTree_OnButtonUp)       /* WM_xBUTTONUP */
PVLTREE_DECLARE_HANDLER(PvlTree_OnMouseMove)
PVLTREE_DECLARE_HANDLER(PvlTree_OnCancelMode)
PVLTREE_DECLARE_HANDLER(PvlTree_OnTimer)         /* the auto-scroll timers' ticks */
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetCursor)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetDragInfo)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetDragMode)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetDragMode)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetDragAllAreas)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetDragAllAreas)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetDropTarget)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetDropTarget)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetDropStyle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetDropStyle)
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetClickedColumn)

/* pvltree_paint.cpp */
PVLTREE_DECLARE_HANDLER(PvlTree_OnPaint)          /* WM_PAINT, and WM_PRINT with or without a DC */
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetColors)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetColors)

/* pvltree_child.cpp */
PVLTREE_DECLARE_HANDLER(PvlTree_OnGetTabEndsChild)
PVLTREE_DECLARE_HANDLER(PvlTree_OnSetTabEndsChild)

#ifdef __cplusplus
}
#endif

#endif /* PVLTREE_INTERNAL_H */
