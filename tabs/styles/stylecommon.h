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
/* Depth of a Standard card's frame and of the baseline beside the rows; also how far the current
   tab reaches into its card. */
#define PVLSTYLE_FRAME 3
/* Room between the end of a Standard row and its scroll buttons. */
#define PVLSTYLE_BUTTON_GAP 3

/* The record of the current tab (of the first position while there is none). */
static inline PVLTABS_TAB *PvlStyle_CurrentTab(PVLTABS_INSTANCE *ctl) {
    const int i = ctl->iCurrentTab;
    return &ctl->Tabs[i >= 0 && i < PVLTABS_MAXPOSITIONS ? i : 0];
}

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
/* The same with another padding than the Standard one around the measured length, for tabs
   that overlap their next neighbour by `overlap`: a row holds the sum of its lengths less one
   overlap per tab. */
void PvlStyle_SizeRowsPadded(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth, int padding, int overlap);
void PvlStyle_SizeScrollRowPadded(PVLTABS_INSTANCE *ctl, BOOL fVertical, int minLen, int depth, int padding);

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
    int cRowInset;             /* row length given up in any case */
    /* Optional: changes the current tab's place once the rows are placed for good, before the
       scroll states and buttons are taken from them. The scroll loop places many times, so a
       change made by the placers themselves would pile up. */
    PVLSTYLE_BUTTONPLACER EnlargeCurrent;
} PVLSTYLE_LAYOUT;

/* The layout record of a Standard-family module whose sizers, placers and button placer are
   named Module_SizeRowsFixed ... Module_PlaceButtons: minimum tab length longest + 10, row depth
   deepest + 5, a row offset of 10, no inset, no enlargement; cEndAllowance is the row length
   given up without a page area. */
#define PVLSTYLE_STANDARD_LAYOUT(Module, fVertical, cEndAllowance)                                     \
    {                                                                                                   \
        fVertical, PVLSTYLE_TAB_PADDING, PVLSTYLE_ROW_PADDING, PVLSTYLE_FRAME, PVLSTYLE_ROW_OFFSET,     \
        cEndAllowance, PVLSTYLE_BUTTON_GAP, Module##_SizeRowsFixed, Module##_SizeRows,                  \
        Module##_SizeScrollRowFixed, Module##_SizeScrollRow, Module##_PlaceRows, Module##_PlaceScrollRow, \
        Module##_PlaceButtons, 0, 0                                                                     \
    }

/* TRUE when the layout leaves room for visible scroll buttons. */
static inline BOOL PvlStyle_ButtonsShown(const PVLTABS_INSTANCE *ctl) {
    return ctl->fScrollable && !ctl->fButtonsHidden && !ctl->fHideScrollButtons;
}
void PvlStyle_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent, const PVLSTYLE_LAYOUT *def);
/* The same for tabs that overlap their neighbours by the row depth / nOverlapDivisor: the
   minimum tab length also counts the deepest measured tab, and rows that are not scrolled give
   up one overlap of their length. */
void PvlStyle_LayoutOverlapping(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent, const PVLSTYLE_LAYOUT *def,
                                int nOverlapDivisor);

/* ---- Paint skeleton ---- */

typedef void (*PVLSTYLE_PAINTROW)(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow);
typedef void (*PVLSTYLE_PAINTTAB)(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
typedef void (*PVLSTYLE_PAINTROWFRAME)(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);

/* Pens of the Standard family into hPenBorder, hPenShadow, hPenHighlight; deleted again
   (with hPenLight, which only the Modern styles create). */
void PvlStyle_CreatePens(PVLTABS_INSTANCE *ctl);
void PvlStyle_DeletePens(PVLTABS_INSTANCE *ctl);
/* Colours of those pens with the defaults applied. */
COLORREF PvlStyle_BorderColor(const PVLTABS_INSTANCE *ctl);
COLORREF PvlStyle_ShadowColor(const PVLTABS_INSTANCE *ctl);
COLORREF PvlStyle_HighlightColor(const PVLTABS_INSTANCE *ctl);

/* Creates the pens, paints the rows from the front backwards until nothing is left to paint,
   deletes the pens. */
void PvlStyle_Paint(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_PAINTROW paintRow);
/* The rows of PvlStyle_Paint alone, for a style that makes pens of its own. */
void PvlStyle_PaintRows(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_PAINTROW paintRow);
/* Paints the shown positions of one row, then its frame, unless nothing is left to paint. */
void PvlStyle_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow, PVLSTYLE_PAINTTAB paintTab,
                       PVLSTYLE_PAINTROWFRAME paintRowFrame);

/* The same with the current tab painted first (in the front row), so that it lies in front of
   both neighbours. */
void PvlStyle_PaintRowCurrentFirst(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow, PVLSTYLE_PAINTTAB paintTab,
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
/* The two scroll buttons after a row's end: the first at along (on the row's axis) and across,
   the second just after it along the row (beside it, or below it on a column). */
void PvlStyle_PlaceButtonPair(PVLTABS_INSTANCE *ctl, BOOL fVertical, int along, int across);
/* The sizes of a tab's graphic and label, the label across the tab or (fTurned) running down
   it. Every tab is measured in the bold font it has while current. */
void PvlStyle_MeasureContent(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *tab, BOOL fTurned, int *pgw, int *pgh,
                             int *plw, int *plh);
/* The module the style bitmaps are loaded from: the resource module, else the program. */
HINSTANCE PvlStyle_ResourceInstance(void);
/* Takes a rectangle out of the clipping of a paint (and of what is left to paint). */
void PvlStyle_ExcludeRect(PVLTABS_INSTANCE *ctl, HDC hdc, int left, int top, int right, int bottom);

/* ---- Tab painting and tab faces, written once for every side ---- */

/* What differs between the tab painters of the sides; the steps are shared. */
typedef void (*PVLSTYLE_PAINTOUTLINE)(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace);
typedef void (*PVLSTYLE_PAINTFACE)(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc);
typedef struct tagPVLSTYLE_TABPAINTER {
    PVLTABS_CREATETABRGN CreateTabRgn;     /* the tab's shape */
    PVLSTYLE_PAINTTAB FillTabBackground;   /* fills the inner shape */
    PVLSTYLE_PAINTOUTLINE PaintOutline;    /* draws the outline, tells the face rectangle */
    PVLSTYLE_PAINTFACE PaintTabFace;       /* graphic, label and focus inside that rectangle */
    BOOL fVertical;                        /* a cut tab's torn edge runs along its bottom */
    BOOL fAlwaysClip;                      /* draw within shape, shown part and paint clip always */
} PVLSTYLE_TABPAINTER;

/* Paints one tab: background, outline, face and, for a tab cut by the end of a scrolling row,
   the torn edge; then removes what it covered from the paint clip region. */
void PvlStyle_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow, const PVLSTYLE_TABPAINTER *painter);
/* Fills the polygon of a tab's background with the tab's own colour (unless fTextOnly), else
   with the paint's background brush. */
void PvlStyle_FillTabPolygon(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, const POINT *pts, int n);

/* Where a face painter puts a tab's graphic and label; label directions as below. */
#define PVLSTYLE_LABEL_ACROSS 0   /* horizontal text, drawn with DrawText */
#define PVLSTYLE_LABEL_UP     1   /* text running upwards (tabs on the left) */
#define PVLSTYLE_LABEL_DOWN   2   /* text running downwards (tabs on the right) */
typedef struct tagPVLSTYLE_FACE {
    int nDirection;       /* PVLSTYLE_LABEL_* */
    int margin;           /* half an average character, 0 in the drop-text pass */
    int gw, gh, lw, lh;   /* graphic and label sizes; lw x lh as the label lies on the screen */
    BOOL fGraphic;        /* a graphic at a location that draws it */
    int gx, gy;           /* the graphic's corner */
    RECT rcLabel;         /* the label; the focus rectangle surrounds it */
    UINT fmt;             /* DrawText format of a horizontal label */
} PVLSTYLE_FACE;
/* Fills in the places of face from the face rectangle; sizes and direction are set. */
typedef void (*PVLSTYLE_PLACEFACE)(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *tab, const RECT *prc, PVLSTYLE_FACE *face);
/* Paints a face: font, clip to the rectangle, colours, graphic, label, focus rectangle. */
void PvlStyle_PaintFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, const RECT *prc, int nDirection,
                        PVLSTYLE_PLACEFACE place);

/* ---- Row frames, written once for tabs on top and turned for the other sides ----
   Frame coordinates (u, v): u runs along the row as x does for tabs on top; v runs across it
   and grows from the row towards the page, as y does for tabs on top. Lines keep the light
   from the upper left: the edge next to the row is drawn light on the top and left sides and
   dark on the bottom and right sides, the far edge the other way. */

typedef enum tagPVLSTYLE_SIDE { PVLSTYLE_TOP, PVLSTYLE_LEFT, PVLSTYLE_RIGHT, PVLSTYLE_BOTTOM } PVLSTYLE_SIDE;

/* Control coordinates of a frame point, and of a half-open frame rectangle. */
POINT PvlStyle_MapPoint(PVLSTYLE_SIDE side, int u, int v);
RECT PvlStyle_MapRect(PVLSTYLE_SIDE side, int u0, int v0, int u1, int v1);
/* The control's client rectangle in frame coordinates (half-open). */
RECT PvlStyle_FrameExtent(const PVLTABS_INSTANCE *ctl, PVLSTYLE_SIDE side);
/* Frame coordinates of a point in control coordinates. */
int PvlStyle_FrameU(PVLSTYLE_SIDE side, int x, int y);
int PvlStyle_FrameV(PVLSTYLE_SIDE side, int x, int y);

/* The card of one row, in frame coordinates, all inclusive: its ends along the row (L, R), its
   edge next to the row (T) and its far edge (B), and the gap in the near edge (gL to gR)
   where the row's tabs (back rows) or the current tab (front row) flow into it. */
typedef struct tagPVLSTYLE_CARD {
    int L, R, T, B;
    int gL, gR;
} PVLSTYLE_CARD;
/* The gap in the near edge of a row's card that runs from lo to hi along the row (inclusive):
   under the current tab in the front row, under the row's tabs (iFirst to iLast) behind. */
void PvlStyle_CardGap(PVLTABS_INSTANCE *ctl, int iFirst, int iLast, int iRow, BOOL fVertical, int lo, int hi, int *pgL,
                      int *pgR);
/* Draws a row's card frame (with a page area, or a back row), or the front row's baseline
   across the whole control (without a page area), fills what it covers and removes it from
   the paint clip region. Does nothing for an empty card. */
void PvlStyle_PaintCardFrame(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_SIDE side, const PVLSTYLE_CARD *card, int iRow);

/* A row's baseline in frame coordinates: the line T from CL to CR (exclusive) with the gap gL
   to gR (inclusive); the front row fills rcStrip under the current tab, a back row fills
   rcClear with the background; rcDone is then removed from the paint clip region. */
typedef struct tagPVLSTYLE_BASELINE {
    int T, CL, CR, gL, gR;
    RECT rcStrip, rcClear, rcDone;
} PVLSTYLE_BASELINE;
void PvlStyle_PaintBaseline(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_SIDE side, const PVLSTYLE_BASELINE *line,
                            BOOL fFront);

/* ---- Standard functions that other modules reuse by name ---- */

void StyleStandard_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow);
void StyleStandard_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandard_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandard_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc);
/* The places of a horizontal face's graphic and label (the face painter of StyleStandard). */
void StyleStandard_PlaceFace(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *t, const RECT *prc, PVLSTYLE_FACE *f);
/* The Standard face with another distance between the tab's side and a label or graphic placed
   against it (edgeGap; below 0 the Standard margin). */
void PvlStyle_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, const RECT *prc, int edgeGap);
void StyleStandard_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);
void StyleStandard_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandard_SizeRows(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandard_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandard_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandard_PlaceRows(PVLTABS_INSTANCE *ctl, int iTab);
void StyleStandard_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab);

/* ---- Functions of the side and bottom modules that other modules reuse by name ----
   Sizers take (cx, cy) as their layouts do: (column width, minimum tab height) on the sides,
   (minimum tab width, row height) on the bottom. The layout records are the full recipes of
   the three layouts; a style that differs in a value or two copies one and runs
   PvlStyle_Layout with the copy (the right-side placing follows nRowValue2, the row offset). */

extern const PVLSTYLE_LAYOUT PvlStyle_StandardLeftLayout;
extern const PVLSTYLE_LAYOUT PvlStyle_StandardRightLayout;
extern const PVLSTYLE_LAYOUT PvlStyle_StandardBottomLayout;

void StyleStandardLeft_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardLeft_SizeRows(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardLeft_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardLeft_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardLeft_PlaceRows(PVLTABS_INSTANCE *ctl, int iTab);
void StyleStandardLeft_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab);
void StyleStandardLeft_PlaceButtons(PVLTABS_INSTANCE *ctl);
void StyleStandardLeft_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandardLeft_PaintOutline(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace);
void StyleStandardLeft_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandardLeft_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);

void StyleStandardRight_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardRight_SizeRows(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardRight_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardRight_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardRight_PlaceRows(PVLTABS_INSTANCE *ctl, int iTab);
void StyleStandardRight_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab);
void StyleStandardRight_PlaceButtons(PVLTABS_INSTANCE *ctl);
void StyleStandardRight_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandardRight_PaintOutline(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace);
void StyleStandardRight_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandardRight_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);

void StyleStandardLeftV_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc);
void StyleStandardLeftV_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandardRightV_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc);
void StyleStandardRightV_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);

void StyleStandardBottom_SizeRowsFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardBottom_SizeRows(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardBottom_SizeScrollRowFixed(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardBottom_SizeScrollRow(PVLTABS_INSTANCE *ctl, int cx, int cy);
void StyleStandardBottom_PlaceRows(PVLTABS_INSTANCE *ctl, int iTab);
void StyleStandardBottom_PlaceScrollRow(PVLTABS_INSTANCE *ctl, int iTab);
void StyleStandardBottom_PlaceButtons(PVLTABS_INSTANCE *ctl);
void StyleStandardBottom_FillTabBackground(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandardBottom_PaintOutline(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prcFace);
void StyleStandardBottom_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow);
void StyleStandardBottom_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);

void StyleStandardII_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);
void StyleStandardIILeft_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);
void StyleStandardIIRight_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);
void StyleStandardIIBottom_PaintRowFrame(PVLTABS_INSTANCE *ctl, HDC hdc, int iFirst, int iLast, int iRow);

#ifdef __cplusplus
}

#include <initializer_list>

/* Draws a polyline given as a list of points (the last point is not drawn) with a pen. */
static inline void PvlStyle_Line(HDC hdc, HPEN pen, std::initializer_list<POINT> pts) {
    PvlStyle_Polyline(hdc, pen, pts.begin(), (int)pts.size());
}

/* Defines Module_Paint, the paint skeleton, with Module_PaintRow painting a row with the given
   tab painter and row frame. */
#define PVLSTYLE_DEFINE_PAINT(Module, PaintTab, PaintRowFrame)                    \
    static void Module##_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {    \
        PvlStyle_PaintRow(ctl, hdc, iRow, PaintTab, PaintRowFrame);              \
    }                                                                            \
    extern "C" void Module##_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {             \
        PvlStyle_Paint(ctl, hdc, Module##_PaintRow);                             \
    }
#endif

#endif /* STYLECOMMON_H */
