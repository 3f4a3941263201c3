/*
 * stylenotebook.h - what the spiral and ring notebook styles share: their bands of bitmap
 * pieces (each band a pure function of the control's size and rows), the fixed pens, the key
 * colour rule, the limit of 8 rows, and the layouts, frames and tab painters that the ring
 * styles take from the spiral ones.
 */
#ifndef STYLENOTEBOOK_H
#define STYLENOTEBOOK_H

#include "tabs/styles/stylesimple.h"

#ifdef __cplusplus
#include <vector>
extern "C" {
#endif

/* Band bitmaps; the first of each pair for controls in dialogs, the second for others. */
#define PVLTABS_IDB_SPIRAL_BOTTOM     32702
#define PVLTABS_IDB_SPIRAL_RIGHT      32703
#define PVLTABS_IDB_SPIRAL_BOTTOM_OUT 32704
#define PVLTABS_IDB_SPIRAL_RIGHT_OUT  32705
#define PVLTABS_IDB_RING_BOTTOM       32706
#define PVLTABS_IDB_RING_RIGHT        32707
#define PVLTABS_IDB_STRIP_BOTTOM      32708
#define PVLTABS_IDB_STRIP_RIGHT       32709
#define PVLTABS_IDB_RING_BOTTOM_OUT   32710
#define PVLTABS_IDB_RING_RIGHT_OUT    32711
#define PVLTABS_IDB_STRIP_BOTTOM_OUT  32712
#define PVLTABS_IDB_STRIP_RIGHT_OUT   32713

/* The notebooks lay out no more rows than this. */
#define PVLSTYLE_NOTEBOOK_MAXROWS 8

/* Entry functions that the style table points at. */
void StyleSpiralBottom_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
void StyleSpiralBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleSpiralBottom_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void Style3RingBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void Style3RingBottom_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleSpiralRight_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
void StyleSpiralRight_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleSpiralRight_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void Style3RingRight_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void Style3RingRight_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);

/* Private functions the ring styles take from the spiral ones. */
void StyleSpiralBottom_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);
void StyleSpiralRight_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleSpiralRight_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleSpiralRight_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);
/* The rows a notebook paints: never more than its layout lays out. */
int PvlStyle_NotebookRows(const PVLTABS_INSTANCE *ctl);
/* The page of a notebook with its band (this deep) along the top or the left: between the band
   and the tabs, once there is room for it, else empty. */
void PvlStyle_NotebookPageBottom(PVLTABS_INSTANCE *ctl, int band, RECT *prc);
void PvlStyle_NotebookPageRight(PVLTABS_INSTANCE *ctl, int band, RECT *prc);
/* The fixed pens of the notebooks into hPenBorder, hPenShadow, hPenHighlight. */
void PvlStyle_CreateNotebookPens(PVLTABS_INSTANCE *ctl);
/* Paints the rows from the front backwards with the fixed pens, the band first. */
void PvlStyle_PaintNotebook(PVLTABS_INSTANCE *ctl, HDC hdc, void (*paintBand)(PVLTABS_INSTANCE *, HDC),
                            PVLSTYLE_PAINTROW paintRow);
/* The colour that replaces a band bitmap's key colour: the background brush's colour, or the
   button face when the brush has no single colour (hollow, hatched or patterned). */
COLORREF PvlStyle_BandBackground(const PVLTABS_INSTANCE *ctl);

/* One piece of a band: a rectangle of one of the band's bitmaps (0: the band or ring bitmap,
   1: the strip bitmap) copied to the control. */
typedef struct tagPVLSTYLE_BANDPIECE {
    int iBitmap;
    int x, y, cx, cy;   /* where, in control coordinates */
    int xSrc, ySrc;     /* from where in the bitmap */
} PVLSTYLE_BANDPIECE;

#ifdef __cplusplus
}

typedef std::vector<PVLSTYLE_BANDPIECE> PVLSTYLE_BAND;

/* The pieces of each band, in the order they are copied, for a control of the given client
   rectangle and number of rows (at most 8 are counted). */
PVLSTYLE_BAND StyleSpiralBottom_BandPieces(const RECT &rcClient, int nRows);
PVLSTYLE_BAND StyleSpiralRight_BandPieces(const RECT &rcClient, int nRows);
PVLSTYLE_BAND Style3RingBottom_BandPieces(const RECT &rcClient, int nRows);
PVLSTYLE_BAND Style3RingRight_BandPieces(const RECT &rcClient, int nRows);

/* Paints the band's rectangle: the background, then the pieces of the band from the bitmaps
   selected into the given memory DCs. */
void PvlStyle_PaintBand(PVLTABS_INSTANCE *ctl, HDC hdc, const RECT &rcBand, const PVLSTYLE_BAND &band, HDC memBand,
                        HDC memStrip);
#endif

#endif /* STYLENOTEBOOK_H */
