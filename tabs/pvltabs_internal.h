/*
 * pvltabs_internal.h - what the modules of the tab library share and applications never see:
 * the instance record of a control, the style operation table, the drawing and measuring
 * helpers of the style painters, the layout and page-placement entry points, and the
 * library-wide state.
 */
#ifndef PVLTABS_INTERNAL_H
#define PVLTABS_INTERNAL_H

#include "tabs/pvltb.h"
#include <commctrl.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Positions a layout may use: the real tabs plus the filler positions that pad short rows.
   Layouts never create more filler positions than fit. */
#define PVLTABS_MAXPOSITIONS (2 * PVLTABS_MAXTABS)

#define PVLTABS_PROP_TABCONTROL "PruvelTabs32"
#define PVLTABS_PROP_DIALOG     "PruvelTabsDialog32"
#define PVLTABS_PROP_FOCUS      "PruvelTabsFocus32"   /* a registered window's noted focus */
#define PVLTABS_PROP_IDLE       "PruvelTabsIdle32"    /* an idle message waits for the window */
#define PVLTABS_IDLE_MESSAGE    "PruvelTabsIdleMessage32"
#define PVLTABS_CLASS_GLOBAL    "PruvelTabControl32"
#define PVLTABS_CLASS_PRIVATE   "PruvelTabControl"
#define PVLTABS_GRAYDLG_GLOBAL  "PruvelGrayDialog32"
#define PVLTABS_GRAYDLG_PRIVATE "PruvelGrayDialog"

/* Identifiers of the two scroll-button children */
#define PVLTABS_ID_LEFTBUTTON  1
#define PVLTABS_ID_RIGHTBUTTON 2

/* Scroll-arrow bitmaps in the program's resources */
#define PVLTABS_IDB_HSCROLL 32700
#define PVLTABS_IDB_VSCROLL 32701

/* The per-window state of a tab control; window long 0 holds its address. */
typedef struct tagPVLTABS_INSTANCE {
    HWND hwnd;
    HWND hwndToolTip;
    int nRows;
    int nRowTabs;
    int nTabsInRow[PVLTABS_MAXROWS];   /* positions per row, front row first */
    BOOL fFillComplete;
    int nFillerTabs;
    int style;
    BOOL fFixed;
    BOOL fClientArea;
    BOOL fScrollable;
    BOOL fHideScrollButtons;
    BOOL fCondScrollButtons;
    BOOL fBoldFont;
    BOOL fTextOnly;
    BOOL fMultiline;
    BOOL fDialog;
    BOOL fDropText;
    int leftMargin;
    int rightMargin;
    int cxRow;
    int naturalSize;
    int nTabs;
    PVLTABS_TAB Tabs[PVLTABS_MAXPOSITIONS];
    BOOL fFirstInRow[PVLTABS_MAXPOSITIONS];
    BOOL fLastInRow[PVLTABS_MAXPOSITIONS];
    int nRowValue1;
    int nRowValue2;
    BOOL fLabelsCut;
    BOOL fDropPass;
    BOOL fRedraw;
    int iCurrentTab;
    int iFirstRowTab;
    int iNextTab;
    LPVOID lpTabData;
    HWND hwndSubDlg;
    HWND hwndFrame;
    BOOL fNoTabs;
    HFONT hFont;
    TEXTMETRICA tm;
    HFONT hFontNormal;
    HFONT hFontBold;
    RECT rcClient;
    PVLTABS_COLORS Colors;
    HWND hwndLeftButton;
    HWND hwndRightButton;
    BOOL fLeftButton;
    BOOL fRightButton;
    BITMAP bmButton;
    HBITMAP hButtonBitmap;
    HBITMAP hDefButtonBitmap;
    int cxButton;
    int cyButton;
    int visibleLeftTab;
    BOOL fButtonsHidden;
    POINT ptLeftButton;
    POINT ptRightButton;
    BOOL fNoDefButton;
    HWND hwndDefButton;
    HWND hwndLastFocus;
    HPEN hPenBorder;
    HPEN hPenShadow;
    HPEN hPenHighlight;
    HPEN hPenLight;
    HBRUSH hbrBackground;
    COLORREF crBackground;
    COLORREF crText;
    HRGN hrgnClip;
    int nClipType;
    BOOL fShortIndex;
    int nVersion;
    HINSTANCE hComCtl32;
    BOOL fToolTips;
    /* Label sizes measured with hFontNormal and hFontBold (pvlmeasure.cpp): whoever deletes
       those fonts calls PvlTabs_ForgetLabelSizes. */
    struct tagPVLTABS_LABELSIZES *pLabelSizes;
    /* The last layout left an update region of many rectangles that no paint has taken since:
       reading it back is slow (pvltabs_layout.cpp), so the next one thins it first. */
    BOOL fLeftManyRects;
    /* The control invalidated its whole client area with erasing and has not painted since. */
    BOOL fWholeErased;
    /* The outlines of the tabs the last layout left in place (pvltabs_shapes.cpp); freed by
       PvlTabs_ForgetShapes. */
    struct tagPVLTABS_SHAPES *pShapes;
    /* The character that the key of the last WM_KEYDOWN makes when it is the numeric keypad's
       + or - ('+' or '-'; 0 after any other key): the WM_CHAR that follows it, which the
       control asks for in WM_GETDLGCODE, takes it without a beep (pvltabs_input.cpp). */
    UINT chKeypad;
} PVLTABS_INSTANCE;

/* One row of the style operation table. Every operation takes the instance first. */
typedef void (*PVLTABS_MEASURETAB)(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy);
typedef void (*PVLTABS_LAYOUT)(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
typedef void (*PVLTABS_GETCLIENTRECT)(PVLTABS_INSTANCE *ctl, RECT *prc);
typedef void (*PVLTABS_PAINT)(PVLTABS_INSTANCE *ctl, HDC hdc);
typedef void (*PVLTABS_LOADSCROLLBITMAP)(PVLTABS_INSTANCE *ctl);
typedef UINT (*PVLTABS_MAPKEY)(PVLTABS_INSTANCE *ctl, UINT vk);
typedef void (*PVLTABS_CREATEFONTS)(PVLTABS_INSTANCE *ctl);
typedef HRGN (*PVLTABS_CREATETABRGN)(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);

typedef struct tagPVLTABS_STYLEOPS {
    PVLTABS_MEASURETAB lpfnMeasureTab;
    PVLTABS_LAYOUT lpfnLayout;
    PVLTABS_GETCLIENTRECT lpfnGetClientRect;
    PVLTABS_PAINT lpfnPaint;
    PVLTABS_LOADSCROLLBITMAP lpfnLoadScrollBitmap;
    PVLTABS_MAPKEY lpfnMapKey;
    PVLTABS_CREATEFONTS lpfnCreateFonts;
    PVLTABS_CREATETABRGN lpfnCreateTabRgn;
} PVLTABS_STYLEOPS;

/* Indexed by style number; rows of styles not built into the program are all zero. Defined
   by the style table a program compiles in (tabs/styles/pvlstyletable.inc), or else by the
   library's default table of every style (tabs/styles/pvlstyledefault.cpp). */
extern const PVLTABS_STYLEOPS PvlTabs_StyleOps[PVLTABS_NSTYLES];
#define PVLTABS_OPS(ctl) (&PvlTabs_StyleOps[(ctl)->style])

/* Reads the instance of a tab control window; NULL for none (0 before creation, -1 after
   WM_NCDESTROY) and for windows that are no tab control (no "PruvelTabs32" property: window
   long 0 of a dialog is its message result, not an instance). */
PVLTABS_INSTANCE *PvlTabs_GetInstance(HWND hwnd);

/* Drawing and measuring helpers of the style painters */
void PvlTabs_DrawLine(HDC hdc, int x1, int y1, int x2, int y2);
int PvlTabs_FillRect(HDC hdc, const RECT *prc, HBRUSH hbr);
void PvlTabs_FillSelectedRect(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *tab, HDC hdc, int left, int top, int right, int bottom);
void PvlTabs_GetGraphicSize(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *tab, int *pcx, int *pcy);
void PvlTabs_GetLabelSize(PVLTABS_INSTANCE *ctl, HDC hdc, const PVLTABS_TAB *tab, int *pcx, int *pcy);
void PvlTabs_GetVerticalLabelSize(PVLTABS_INSTANCE *ctl, HDC hdc, const PVLTABS_TAB *tab, int *pcx, int *pcy);
void PvlTabs_DrawLabelUp(HDC hdc, LPCSTR lpszLabel, int reserved, const RECT *prc);
void PvlTabs_DrawLabelDown(HDC hdc, LPCSTR lpszLabel, int reserved, const RECT *prc);
void PvlTabs_GetMaxTabSize(PVLTABS_INSTANCE *ctl, int *pcxMax, int *pcyMax);
/* The size of a tab's label in the control's measuring font (bold with fBoldFont), across or
   turned a quarter (width and height exchanged), as PvlTabs_GetLabelSize and
   PvlTabs_GetVerticalLabelSize give it in a window DC; kept until the fonts change. */
void PvlTabs_MeasureLabel(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *tab, BOOL fTurned, int *plw, int *plh);
void PvlTabs_ForgetLabelSizes(PVLTABS_INSTANCE *ctl);
/* Called whenever a label is freed: the measured sizes no longer trust a label's address. */
void PvlTabs_LabelsFreed(PVLTABS_INSTANCE *ctl);
void PvlTabs_ExcludeClipRgn(PVLTABS_INSTANCE *ctl, HDC hdc, HRGN hrgn);

/* Layout, scroll buttons, tooltips and page placement */
void PvlTabs_RecalcLayout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent, BOOL fKeepValid);
/* A layout as PvlTabs_RecalcLayout, with what the caller would invalidate just before it
   (rgnBefore, may be NULL) and the current tab's enlarged region just after it
   (fInvalidateCurrent) taken into the same update. */
void PvlTabs_RecalcLayoutAround(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent, BOOL fKeepValid, HRGN rgnBefore,
                                BOOL fInvalidateCurrent);
void PvlTabs_PositionPage(PVLTABS_INSTANCE *ctl);
/* The tabs that kept their place and size through a layout (old: the records before it) and
   have an outline, in index order: their bounds, their outlines (made as needed, NULL until
   then) and the union of the outlines of those still counted (pvltabs_shapes.cpp). */
typedef struct tagPVLTABS_UNMOVED {
    int n;
    int *iTab;
    RECT *bounds;
    HRGN *rgns;
    HRGN rgnUnited;
} PVLTABS_UNMOVED;
typedef struct tagPVLTABS_SHAPES PVLTABS_SHAPES;
BOOL PvlTabs_AnyUnmoved(const PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int nOld);
/* FALSE when a list or a region could not be made; free u with PvlTabs_FreeUnmoved either way. */
BOOL PvlTabs_UniteUnmoved(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int nOld, PVLTABS_UNMOVED *u);
/* Leaves in u's union only the tabs that touch nothing of waiting (of type nWaitingType).
   FALSE when a region could not be made. */
BOOL PvlTabs_DropTouching(PVLTABS_INSTANCE *ctl, PVLTABS_UNMOVED *u, HRGN waiting, int nWaitingType);
void PvlTabs_FreeUnmoved(PVLTABS_UNMOVED *u);
void PvlTabs_ForgetShapes(PVLTABS_INSTANCE *ctl);
void PvlTabs_UpdateToolTips(PVLTABS_INSTANCE *ctl);
void PvlTabs_DestroyToolTips(PVLTABS_INSTANCE *ctl);
void PvlTabs_InvalidateTab(PVLTABS_INSTANCE *ctl, int iTab, BOOL fEnlarged);
/* The region PvlTabs_InvalidateTab invalidates; NULL for none. The caller deletes it. */
HRGN PvlTabs_TabUpdateRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fEnlarged);

/* Selection and hit testing */
void PvlTabs_SelectTab(PVLTABS_INSTANCE *ctl, int iTab);
int PvlTabs_HitTest(PVLTABS_INSTANCE *ctl, int x, int y, int *piTab);

/* Message handlers that live outside the window procedure's own file. Each takes the
   message as the window procedure got it and returns the message's result. */
typedef LRESULT (*PVLTABS_HANDLER)(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam);
#define PVLTABS_DECLARE_HANDLER(name) LRESULT name(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam);

/* size, scrolling and page placement (pvltabs_layout.cpp) */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnSize)            /* WM_SIZE */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnScrollButton)    /* WM_COMMAND from the scroll buttons */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnEnable)          /* WM_ENABLE */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnCalcControlSize) /* PVLTABSM_CALCCONTROLSIZE */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnScrollTabs)      /* PVLTABSM_SCROLLTABS */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnAdjustPage)      /* PVLTABSM_ADJUSTPAGE */

/* painting (pvltabs_paint.cpp); after the handler the window procedure passes WM_PAINT and
   WM_PRINT on to the default procedure and returns its result */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnPaint)           /* WM_PAINT, WM_PRINT */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnDrawItem)        /* WM_DRAWITEM from the scroll buttons */

/* selection, switching and input (pvltabs_input.cpp) */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnSetFocus)        /* WM_SETFOCUS */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnKillFocus)       /* WM_KILLFOCUS */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnMouseActivate)   /* WM_MOUSEACTIVATE */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnNcHitTest)       /* WM_NCHITTEST */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnGetDlgCode)      /* WM_GETDLGCODE */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnKeyDown)         /* WM_KEYDOWN */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnChar)            /* WM_CHAR, WM_SYSCHAR */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnMouseButton)     /* WM_[LMR]BUTTONDOWN, WM_[LMR]BUTTONDBLCLK */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnMouseMove)       /* WM_MOUSEMOVE */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnCancelMode)      /* WM_CANCELMODE */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnSetCurrentTab)   /* PVLTABSM_SETCURRENTTAB */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnGetNextTab)      /* PVLTABSM_GETNEXTTAB */

/* the tab list and the settings (pvltabs_tabs.cpp) */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnInsertTab)       /* PVLTABSM_ADDTAB, PVLTABSM_INSERTTAB */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnDeleteTab)       /* PVLTABSM_DELETETAB */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnDeleteAllTabs)   /* PVLTABSM_DELETEALLTABS, WM_DESTROY */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnSetControlInfo)  /* PVLTABSM_SETCONTROLINFO */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnGetControlInfo)  /* PVLTABSM_GETCONTROLINFO */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnSetTabInfo)      /* PVLTABSM_SETTABINFO */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnGetTabInfo)      /* PVLTABSM_GETTABINFO */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnSetText)         /* PVLTABSM_SETTABLABEL, PVLTABSM_SETTOOLTIP */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnGetText)         /* PVLTABSM_GETTABLABEL, PVLTABSM_GETTOOLTIP */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnGetTextLen)      /* PVLTABSM_GETTABLABELLEN, PVLTABSM_GETTOOLTIPLEN */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnIsMnemonic)      /* PVLTABSM_ISMNEMONIC */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnSetCtlColors)    /* PVLTABSM_SETCTLCOLORS */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnGetCtlColors)    /* PVLTABSM_GETCTLCOLORS */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnSetVersion)      /* PVLTABSM_SETVERSION */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnGetTabCount)     /* PVLTABSM_GETTABCOUNT */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnGetCurrentTab)   /* PVLTABSM_GETCURRENTTAB */
PVLTABS_DECLARE_HANDLER(PvlTabs_OnGetToolTipWindow) /* PVLTABSM_GETTOOLTIPWINDOW */

/* The first tab, in index order, whose label marks ch as its mnemonic ('&' before it,
   compared case-insensitively as single bytes); -1 when none does. */
int PvlTabs_FindMnemonicTab(PVLTABS_INSTANCE *ctl, UINT ch);

/* TRUE when lpszText marks ch as its mnemonic, as a tab label does ("&&" is a plain '&'). */
BOOL PvlTabs_TextHasMnemonic(LPCSTR lpszText, UINT ch);

/* Tab stops of a page (pvltabs_dialog.cpp): direct children that are visible, enabled and
   have WS_TABSTOP, in Z order; NULL for none. */
HWND PvlTabs_FirstTabStop(HWND hwndParent);
HWND PvlTabs_LastTabStop(HWND hwndParent);

/* The steps of the tabbed-dialog keyboard processing (pvltabs_dialog.cpp) */
BOOL PvlTabs_IsFilteredMessage(UINT msg, HWND hwnd, BOOL fFromHook);
BOOL PvlTabs_ProcessMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PvlTabs_ProcessKeyboard(MSG *pmsg, int code);

/* Sends a notification code to the control's parent (nothing without a parent). */
void PvlTabs_Notify(PVLTABS_INSTANCE *ctl, WORD code);

/* Library-wide state, one copy per program */
extern HINSTANCE PvlTabs_hInstRes;       /* resource instance */
extern BOOL PvlTabs_fNewShell;           /* Windows 95 / NT 3.51 and later look and keys */
extern HHOOK PvlTabs_hHook;              /* the thread's message-filter hook */
extern UINT PvlTabs_uIdleMessage;        /* PruvelTabsIdleMessage32, 0 before registration */
extern MSG *PvlTabs_pMsgInProgress;      /* re-entry guard of the hook procedure */
extern BOOL PvlTabs_fFocusGuard;         /* re-entry guard of the focus hand-on */

/* Forces the new-shell flag; used by tests to reach the old-system paths under wine. */
void PvlTabs_SetNewShellForTesting(BOOL fNewShell);

#ifdef __cplusplus
}
#endif

#endif /* PVLTABS_INTERNAL_H */
