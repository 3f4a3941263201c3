/*
 * stylesimple.h - the Simple styles' staircase tabs, their cards and their layout pieces, which
 * the notebook styles with tabs on the bottom reuse by name.
 */
#ifndef STYLESIMPLE_H
#define STYLESIMPLE_H

#include "tabs/styles/stylecommon.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Neighbouring tabs overlap by their height divided by this. */
#define PVLSTYLE_SIMPLE_OVERLAP 3

/* Entry functions that the style table points at. */
void StyleSimple_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
void StyleSimple_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleSimple_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleSimple_LoadScrollBitmap(PVLTABS_INSTANCE *ctl);
UINT StyleSimple_MapKey(PVLTABS_INSTANCE *ctl, UINT vk);
HRGN StyleSimple_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);
void StyleSimpleBottom_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
void StyleSimpleBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleSimpleBottom_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
HRGN StyleSimpleBottom_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);

/* The card a row stands on: its edge line on the row's side, its far line, its left and right
   sides. */
typedef struct tagPVLSTYLE_SIMPLECARD {
    int yEdge, yFar, xLeft, xRight;
} PVLSTYLE_SIMPLECARD;

/* Private functions shared with the notebooks. */
void StyleSimple_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc);
void StyleSimpleBottom_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
/* Draws the card of one row of bottom tabs (card given), fills and excludes it. */
void StyleSimpleBottom_PaintCard(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow,
                                 const PVLSTYLE_SIMPLECARD *card);
/* The sizing of overlapping tabs, the same for tabs on top and on the bottom: (widest, row
   height). */
void StyleSimple_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cxWidest, int cyRow);
void StyleSimple_SizeRows(PVLTABS_INSTANCE *ctl, int cxWidest, int cyRow);
void StyleSimple_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cxWidest, int cyRow);
/* Where row r of bottom tabs starts along x. */
typedef int (*PVLSTYLE_ROWSTART)(const PVLTABS_INSTANCE *ctl, int iRow);
/* Rotates and places the rows of bottom tabs, each starting where rowStart says. */
void StyleSimpleBottom_PlaceRowsFrom(PVLTABS_INSTANCE *ctl, int iTab, PVLSTYLE_ROWSTART rowStart);
/* Places the single scrolling row of bottom tabs, from (0 with a page area, else the size of the
   row offset) + leftMargin. */
void StyleSimpleBottom_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab);
/* Places the scroll buttons after the end of the row, level with the current tab's top (bottom
   tabs) or bottom (top tabs). */
void StyleSimpleBottom_PlaceButtons(PVLTABS_INSTANCE *ctl);

#ifdef __cplusplus
}
#endif

#endif /* STYLESIMPLE_H */
