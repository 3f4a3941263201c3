// Standard style with vertical text on the left and on the right: the side styles with labels
// turned a quarter turn, upwards on the left and downwards on the right, in rotated fonts. The
// two modules share one measuring rule and one face painter, and reuse the side styles'
// layout, shapes, backgrounds and frames.
#include "tabs/styles/stylecommon.h"

#include <algorithm>

// The text runs upwards (escapement 90 degrees) on the left, downwards on the right.
static const int ESCAPEMENT_UP = 900;
static const int ESCAPEMENT_DOWN = 2700;

/* ---- Measuring and fonts ---- */

// The same rule for both sides: the label's length runs along the column, and a graphic's
// "left" and "right" places lie before or after the text along it.
static void MeasureVerticalTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy) {
    int gw = 0, gh = 0, lw = 0, ll = 0;
    PvlStyle_MeasureContent(ctl, tab, TRUE, &gw, &gh, &lw, &ll);
    if (ctl->fDropPass) ll = 0;

    const int margin = ctl->fDropPass ? 0 : ctl->tm.tmAveCharWidth / 2;
    const int loc = tab->graph.location;
    int cx = lw + 2, cy = ll + 2;
    if (loc == PVLTABS_LEFTVALIGN || loc == PVLTABS_RIGHTVALIGN) cy += margin;
    if (gw > 0) {
        switch (loc) {
        case PVLTABS_GRAPH_LEFTVALIGN:
        case PVLTABS_GRAPH_RIGHTVALIGN:
        case PVLTABS_GRAPH_LEFT:
        case PVLTABS_GRAPH_RIGHT:
            cx = std::max<int>(lw + 2, gw);
            cy = gh + margin + ll + 2;
            break;
        case PVLTABS_GRAPH_TOP:
        case PVLTABS_GRAPH_BOTTOM:
            cx = gw + margin + lw + 2;
            cy = std::max<int>(ll + 2, gh);
            break;
        }
    }
    *pcx = cx;
    *pcy = cy;
}

extern "C" void StyleStandardLeftV_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy) {
    MeasureVerticalTab(ctl, tab, pcx, pcy);
}

extern "C" void StyleStandardRightV_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy) {
    MeasureVerticalTab(ctl, tab, pcx, pcy);
}

extern "C" void StyleStandardLeftV_CreateFonts(PVLTABS_INSTANCE *ctl) { PvlStyle_CreateFonts(ctl, ESCAPEMENT_UP); }
extern "C" void StyleStandardRightV_CreateFonts(PVLTABS_INSTANCE *ctl) { PvlStyle_CreateFonts(ctl, ESCAPEMENT_DOWN); }

/* ---- Faces ---- */

// Places graphic and label along the column. Upward text starts at its bottom (lb), downward
// text at its top (lt); the upper side of upward text faces left, so "top" puts the graphic
// left of an upward label and right of a downward one.
static void PlaceVerticalFace(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *t, const RECT *prc, PVLSTYLE_FACE *f) {
    const BOOL fUp = f->nDirection == PVLSTYLE_LABEL_UP;
    const int left = prc->left, top = prc->top;
    const int w = prc->right - prc->left, h = prc->bottom - prc->top;
    const int margin = f->margin, gw = f->gw, gh = f->gh, lw = f->lw, ll = f->lh;
    const int loc = t->graph.location;
    int lx = left + (w - lw) / 2, gx = left + (w - gw) / 2, gy = 0;
    int edge;   // lb for upward text, lt for downward text

    if (loc == PVLTABS_LEFTVALIGN) edge = fUp ? top + h - margin : top + margin;
    else if (loc == PVLTABS_RIGHTVALIGN) edge = fUp ? top + margin + ll : top + h - margin - ll;
    else edge = fUp ? top + h - (h - ll) / 2 : top + (h - ll) / 2;

    switch (f->fGraphic ? loc : 0) {
    case PVLTABS_GRAPH_LEFTVALIGN:
        gy = fUp ? top + h - gh - margin : top + margin;
        edge = fUp ? gy - margin : gy + gh + margin;
        break;
    case PVLTABS_GRAPH_RIGHTVALIGN:
        gy = fUp ? top + margin : top + h - margin - gh;
        edge = fUp ? gy + margin + ll + gh : gy - margin - ll;
        break;
    case PVLTABS_GRAPH_TOP:
    case PVLTABS_GRAPH_BOTTOM: {
        // The graphic goes before the label across the column when its place and the text's
        // upper side agree.
        const BOOL fGraphicFirst = (loc == PVLTABS_GRAPH_TOP) == fUp;
        const int start = left + (w - gw - margin - lw) / 2;
        if (fGraphicFirst) {
            gx = start;
            lx = gx + gw + margin;
        } else {
            lx = start;
            gx = lx + lw + margin;
        }
        gy = top + (h - gh) / 2;
        edge = fUp ? top + (h - ll) / 2 + ll : top + (h - ll) / 2;
        break;
    }
    case PVLTABS_GRAPH_LEFT:
        gy = fUp ? top + h - (h - gh - margin - ll) / 2 - gh : top + (h - gh - margin - ll) / 2;
        edge = fUp ? gy - margin : gy + gh + margin;
        break;
    case PVLTABS_GRAPH_RIGHT:
        gy = fUp ? top + (h - gh - margin - ll) / 2 : top + h - (h - gh - margin - ll) / 2 - gh;
        edge = fUp ? gy + margin + ll + gh : gy - margin - ll;
        break;
    }
    f->gx = gx;
    f->gy = gy;
    const int lt = fUp ? edge - ll : edge;
    SetRect(&f->rcLabel, lx, lt, lx + lw, lt + ll);
}

extern "C" void StyleStandardLeftV_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc) {
    PvlStyle_PaintFace(ctl, hdc, iTab, prc, PVLSTYLE_LABEL_UP, PlaceVerticalFace);
}

extern "C" void StyleStandardRightV_PaintTabFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, RECT *prc) {
    PvlStyle_PaintFace(ctl, hdc, iTab, prc, PVLSTYLE_LABEL_DOWN, PlaceVerticalFace);
}

/* ---- Painting ---- */

// The side styles' tabs, always drawn within their shape: rotated text could otherwise run out
// of a tab.
static const PVLSTYLE_TABPAINTER kLeftPainter = {
    StyleStandardLeft_CreateTabRgn, StyleStandardLeft_FillTabBackground, StyleStandardLeft_PaintOutline,
    StyleStandardLeftV_PaintTabFace, TRUE, TRUE,
};

static const PVLSTYLE_TABPAINTER kRightPainter = {
    StyleStandardRight_CreateTabRgn, StyleStandardRight_FillTabBackground, StyleStandardRight_PaintOutline,
    StyleStandardRightV_PaintTabFace, TRUE, TRUE,
};

extern "C" void StyleStandardLeftV_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kLeftPainter);
}

extern "C" void StyleStandardRightV_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow) {
    PvlStyle_PaintTab(ctl, hdc, iTab, iRow, &kRightPainter);
}

PVLSTYLE_DEFINE_PAINT(StyleStandardLeftV, StyleStandardLeftV_PaintTab, StyleStandardLeft_PaintRowFrame)
PVLSTYLE_DEFINE_PAINT(StyleStandardRightV, StyleStandardRightV_PaintTab, StyleStandardRight_PaintRowFrame)
