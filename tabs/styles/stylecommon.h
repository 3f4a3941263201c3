/*
 * stylecommon.h - what the style modules share beyond their table entries: the geometry of
 * rows written once in along/across terms (along the row: x for tabs on top or bottom, y for
 * tabs on the left or right), the layout and paint skeletons, row rotation, pens, fonts, the
 * scroll-button bitmaps, the torn edge of a cut tab, and the functions of the Standard module
 * that other modules call by name.
 */
#ifndef STYLECOMMON_H
#define STYLECOMMON_H

#include "tabs/styles/pvlstyles.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Every row behind the front row is shifted by at most this much (Standard family). */
#define PVLSTYLE_ROW_OFFSET 10
/* Room a Standard tab adds around its measured content, along the row and across it. */
#define PVLSTYLE_TAB_PADDING 10
#define PVLSTYLE_ROW_PADDING 5
/* Room a scroll button adds around its half of the arrow bitmap. */
#define PVLSTYLE_BUTTON_PADDING 10

/* ---- Along/across access to a tab position ---- */

/* Length of a position along its row, and its depth across the row. */
static inline int *PvlStyle_AlongNatural(PVLTABS_TAB *tab, BOOL fVertical) { return fVertical ? &tab->cyNatural : &tab->cxNatural; }
static inline int *PvlStyle_AcrossNatural(PVLTABS_TAB *tab, BOOL fVertical) { return fVertical ? &tab->cxNatural : &tab->cyNatural; }
static inline int *PvlStyle_AlongShown(PVLTABS_TAB *tab, BOOL fVertical) { return fVertical ? &tab->cy : &tab->cx; }
static inline int *PvlStyle_AcrossShown(PVLTABS_TAB *tab, BOOL fVertical) { return fVertical ? &tab->cx : &tab->cy; }
static inline int *PvlStyle_AlongPos(PVLTABS_TAB *tab, BOOL fVertical) { return fVertical ? &tab->y : &tab->x; }
static inline int *PvlStyle_AcrossPos(PVLTABS_TAB *tab, BOOL fVertical) { return fVertical ? &tab->x : &tab->y; }

/* Real tabs plus filler positions of the last layout. */
static inline int PvlStyle_Positions(const PVLTABS_INSTANCE *ctl) { return ctl->nTabs + ctl->nFillerTabs; }

/* The first position of row iRow (0 is the front row). */
int PvlStyle_RowFirst(const PVLTABS_INSTANCE *ctl, int iRow);

/* Row rotation: the row that holds iTab becomes row 0; iFirstRowTab and iCurrentTab follow. */
void PvlStyle_RotateRows(PVLTABS_INSTANCE *ctl, int iTab);

/* ---- Sizing (the Standard sizing of every orientation) ----
   minLen is the minimum length of a tab along the row, depth the row's depth across it. */
void PvlStyle_SizeRowsFixed(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth);
void PvlStyle_SizeRows(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth);
void PvlStyle_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth);
void PvlStyle_SizeScrollRow(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth);

/* ---- Placing ---- */

/* Places the n positions from iFirst one after the other from along, all at across with the
   given depth, shown whole, with their first/last-in-row flags. */
void PvlStyle_PlaceRow(PVLTABS_INSTANCE *ctl, int iFirst, int n, BOOL fVertical, int along, int across, int depth);
/* Places every tab in the single scrolling row from along: tabs before visibleLeftTab take no
   room, the others are shown as far as the row length (cxRow) from the row's start allows. */
void PvlStyle_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab, BOOL fVertical, int along, int across, int depth);

/* ---- Layout skeleton ---- */

typedef void (*PVLSTYLE_SIZER)(PVLTABS_INSTANCE *ctl, int cx, int cy);
typedef void (*PVLSTYLE_PLACER)(PVLTABS_INSTANCE *ctl, int iTab);
typedef void (*PVLSTYLE_BUTTONPLACER)(PVLTABS_INSTANCE *ctl);

/* What a style's layout changes in the skeleton. The sizers take (cx, cy): (minimum length,
   row depth) for horizontal rows, (column width, minimum length) for vertical ones. */
typedef struct tagPVLSTYLE_LAYOUT {
    BOOL fVertical;            /* rows run down the control (tabs on the left or right) */
    int cLengthPadding;        /* added to the longest measured tab: the minimum tab length */
    int cDepthPadding;         /* added to the deepest measured tab: the row depth */
    int cBaseline;             /* depth below the rows: added to naturalSize, kept free without a page area */
    int cMaxRowOffset;         /* the row offset is min(minimum tab length, this) */
    int cEndAllowance;         /* row length given up without a page area */
    int cButtonGap;            /* row length given up besides the two buttons */
    PVLSTYLE_SIZER SizeRowsFixed, SizeRows, SizeScrollRowFixed, SizeScrollRow;
    PVLSTYLE_PLACER PlaceRows, PlaceScrollRow;
    PVLSTYLE_BUTTONPLACER PlaceButtons;   /* sets ptLeftButton and ptRightButton */
} PVLSTYLE_LAYOUT;

/* TRUE when the layout leaves room for visible scroll buttons. */
static inline BOOL PvlStyle_ButtonsShown(const PVLTABS_INSTANCE *ctl) {
    return ctl->fScrollable && !ctl->fButtonsHidden && !ctl->fHideScrollButtons;
}
void PvlStyle_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent, const PVLSTYLE_LAYOUT *def);

/* ---- Paint skeleton ---- */

typedef void (*PVLSTYLE_PAINTROW)(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow);
typedef void (*PVLSTYLE_PAINTTAB)(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
typedef void (*PVLSTYLE_PAINTROWFRAME)(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);

/* Pens of the Standard family into hPenBorder, hPenShadow, hPenHighlight; deleted again. */
void PvlStyle_CreatePens(PVLTABS_INSTANCE *ctl);
void PvlStyle_DeletePens(PVLTABS_INSTANCE *ctl);
/* Colours of those pens with the defaults applied. */
COLORREF PvlStyle_BorderColor(const PVLTABS_INSTANCE *ctl);
COLORREF PvlStyle_ShadowColor(const PVLTABS_INSTANCE *ctl);
COLORREF PvlStyle_HighlightColor(const PVLTABS_INSTANCE *ctl);

/* Creates the pens, paints the rows from the front backwards until nothing is left to paint,
   deletes the pens. */
void PvlStyle_Paint(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_PAINTROW paintRow);
/* Paints the shown positions of one row, then its frame, unless nothing is left to paint. */
void PvlStyle_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow, PVLSTYLE_PAINTTAB paintTab,
                       PVLSTYLE_PAINTROWFRAME paintRowFrame);

/* Draws a polyline of n points (the last point is not drawn) with a pen. */
void PvlStyle_Polyline(HDC hdc, HPEN hpen, const POINT *pts, int n);
/* Fills a polygon of n points with a brush. */
void PvlStyle_FillPolygon(HDC hdc, HBRUSH hbr, const POINT *pts, int n);
/* The zigzag edge of a tab cut by the end of a scrolling row, drawn at the far end of the
   shown rectangle: its right side for horizontal rows, its bottom for vertical ones. */
void PvlStyle_PaintTornEdge(PVLTABS_INSTANCE *ctl, HDC hdc, const RECT *prcShown, BOOL fVertical);

/* ---- Fonts and bitmaps ---- */

/* Derives hFontNormal and hFontBold from hFont. nEscapement 0 gives horizontal fonts; 900 or
   2700 gives fonts for text running upwards or downwards (outline fonts only). */
void PvlStyle_CreateFonts(PVLTABS_INSTANCE *ctl, int nEscapement);
/* Loads a scroll-arrow bitmap into hDefButtonBitmap and describes it in bmButton. */
void PvlStyle_LoadScrollBitmap(PVLTABS_INSTANCE *ctl, int idBitmap);

/* ---- Standard functions that other modules reuse by name ---- */

void StyleStandard_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow);
void StyleStandard_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandard_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandard_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc);
void StyleStandard_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);
void StyleStandard_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandard_SizeRows(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandard_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandard_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandard_PlaceRows(PVLTABS_INSTANCE *ctl, int iTab);
void StyleStandard_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab);

#ifdef __cplusplus
}
#endif

#endif /* STYLECOMMON_H */
