/*
 * stylemodern.h - what the Modern modules (tabs on top, on the left and right with vertical
 * labels, on the bottom) share: the four pens, the paint and layout steps, the enlargement of
 * the current tab and the card behind a row, written once for every side.
 */
#ifndef STYLEMODERN_H
#define STYLEMODERN_H

#include "tabs/styles/stylecommon.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Room a Modern tab adds around its measured content, along the row and across it. */
#define PVLMODERN_TAB_PADDING 8
#define PVLMODERN_ROW_PADDING 4
/* Room between the end of the row and the scroll buttons. */
#define PVLMODERN_BUTTON_GAP 6
/* Width of a tab's cut or rounded outer corners. */
#define PVLMODERN_CORNER 2
/* How far the rows and the page area stand in from the control's edges, and how far a back
   row's card is pulled in at its ends. */
#define PVLMODERN_INSET 2
/* How far the current tab stands out of its row, on each side. */
#define PVLMODERN_ENLARGE 2


/* Scrolling-row sizers of the top and bottom styles: (minimum width, row height). */
void StyleModernI_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleModernI_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);

/* The layout values every Modern style shares, for rows that run along or down the control;
   the caller adds its sizers, placers and buttons. */
PVLSTYLE_LAYOUT StyleModernI_LayoutValues(BOOL fVertical);
/* The whole layout of tabs on top, for a style that changes a step or two of it. */
PVLSTYLE_LAYOUT StyleModernI_TopLayout(void);
/* Place the rows (columns when fVertical), each at the margin along it and INSET in from the
   control's edges across it: from the back row at the edge towards the page (tabs on top or on
   the left), or from the front row next to the page away from it (bottom, right). Without a page
   area the row at the far end reaches to the inset. */
void StyleModernI_PlaceRowsTowardsPage(PVLTABS_INSTANCE *ctl, int iTab, BOOL fVertical);
void StyleModernI_PlaceRowsAwayFromPage(PVLTABS_INSTANCE *ctl, int iTab, BOOL fVertical);
/* Where the front row stands across, for rows placed away from the page (nRows rows deep). */
int StyleModernI_FrontRowAcross(const PVLTABS_INSTANCE *ctl, BOOL fVertical, int nRows);
/* Places the two scroll buttons side by side after the end of the row, at y. */
void StyleModernI_PlaceButtonsInRow(PVLTABS_INSTANCE *ctl, int y);

/* Moves and grows the current tab, when it is shown, by the given amounts: it stands out of
   its row on the side away from the page and along the row. */
void StyleModernI_Enlarge(PVLTABS_INSTANCE *ctl, int dx, int dy, int dcx, int dcy);

/* The four Modern pens into hPenBorder, hPenShadow, hPenHighlight and hPenLight. */
COLORREF StyleModernI_BorderColor(const PVLTABS_INSTANCE *ctl);
COLORREF StyleModernI_LightColor(const PVLTABS_INSTANCE *ctl);
/* Creates the four pens, paints the rows from the front backwards, deletes the pens. */
void StyleModernI_PaintRows(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_PAINTROW paintRow);

/* Fills a tab's inner rectangle with its brush (the tab's colour unless fTextOnly). */
void StyleModernI_FillTabRect(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int left, int top, int right, int bottom);

/* Draws the card that the row iRow (positions iFirst to iLast) stands on, for rows on the
   given side of the page: its frame with the gap where the tabs flow in, the fills, and then
   removes it from the paint clip region. Without a page area only the edge next to the row is
   drawn across the whole control. */
void StyleModernI_PaintCard(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_SIDE side, int iFirst, int iLast, int iRow);

#ifdef __cplusplus
}

#include <initializer_list>

/* Draws a polyline (its last point left out) with a pen. */
static inline void PvlModern_Line(HDC hdc, HPEN pen, std::initializer_list<POINT> pts) {
    PvlStyle_Polyline(hdc, pen, pts.begin(), (int)pts.size());
}
#endif

#endif /* STYLEMODERN_H */
