/*
 * demologo.cpp - the line-drawn logo of the information pages: a card with three tabs and
 * the word "PvlTabs", drawn in logical units that fill the given rectangle.
 */
#include "demo/pvldemo.h"

/* The logo's logical size; y grows upwards from the rectangle's bottom edge. */
#define LOGO_CX 18750
#define LOGO_CY 3000

/* Letters are 1,800 units wide, each cell CELL_STEP further right. */
#define CELL_STEP 2100
#define WORD_LEFT 3900

struct LOGO_STROKE {
    int nPoints;
    POINT pt[12];
};

/* Card and tabs: closed shapes, filled white; the back tabs first so that the card hides
   their lower edges. */
static const LOGO_STROKE s_CardShapes[] = {
    { 4, { { 2100, 2000 }, { 2300, 2550 }, { 2900, 2550 }, { 3100, 2000 } } },
    { 4, { { 1100, 2000 }, { 1300, 2550 }, { 1900, 2550 }, { 2100, 2000 } } },
    { 4, { { 0, 200 }, { 3100, 200 }, { 3100, 2000 }, { 0, 2000 } } },
    { 4, { { 100, 2000 }, { 300, 2800 }, { 900, 2800 }, { 1100, 2000 } } },
};

/* Lines of text on the card */
static const LOGO_STROKE s_CardLines[] = {
    { 2, { { 400, 1500 }, { 2700, 1500 } } },
    { 2, { { 400, 1100 }, { 2700, 1100 } } },
    { 2, { { 400, 700 }, { 1800, 700 } } },
};

/* "PvlTabs": one entry per stroke, with the cell of its letter. */
struct LOGO_LETTER_STROKE {
    int iCell;
    LOGO_STROKE stroke;
};

static const LOGO_LETTER_STROKE s_Letters[] = {
    /* P */
    { 0, { 7, { { 0, 200 }, { 0, 2800 }, { 1400, 2800 }, { 1800, 2400 }, { 1800, 1900 }, { 1400, 1500 },
                { 0, 1500 } } } },
    /* v */
    { 1, { 3, { { 0, 1900 }, { 900, 200 }, { 1800, 1900 } } } },
    /* l */
    { 2, { 4, { { 500, 2800 }, { 900, 2800 }, { 900, 200 }, { 1300, 200 } } } },
    /* T */
    { 3, { 2, { { 0, 2800 }, { 1800, 2800 } } } },
    { 3, { 2, { { 900, 2800 }, { 900, 200 } } } },
    /* a */
    { 4, { 4, { { 200, 1900 }, { 1500, 1900 }, { 1800, 1600 }, { 1800, 200 } } } },
    { 4, { 6, { { 1800, 1100 }, { 300, 1100 }, { 0, 800 }, { 0, 500 }, { 300, 200 }, { 1800, 200 } } } },
    /* b */
    { 5, { 7, { { 0, 2800 }, { 0, 200 }, { 1500, 200 }, { 1800, 500 }, { 1800, 1600 }, { 1500, 1900 },
                { 0, 1900 } } } },
    /* s */
    { 6, { 10, { { 1800, 1900 }, { 300, 1900 }, { 0, 1600 }, { 0, 1350 }, { 300, 1050 }, { 1500, 1050 },
                 { 1800, 750 }, { 1800, 500 }, { 1500, 200 }, { 0, 200 } } } },
};

static void DrawStrokeAt(HDC hdc, const LOGO_STROKE *stroke, int xOffset, BOOL fClosed)
{
    POINT pt[12];
    for (int i = 0; i < stroke->nPoints; i++) {
        pt[i].x = stroke->pt[i].x + xOffset;
        pt[i].y = stroke->pt[i].y;
    }
    if (fClosed)
        Polygon(hdc, pt, stroke->nPoints);
    else
        Polyline(hdc, pt, stroke->nPoints);
}

void DrawLogo(HDC hdc, const RECT *prc)
{
    HPEN hpen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    int nSaved = SaveDC(hdc);
    HGDIOBJ hpenOld = SelectObject(hdc, hpen);
    HGDIOBJ hbrOld = SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    SetMapMode(hdc, MM_ANISOTROPIC);
    SetWindowExtEx(hdc, LOGO_CX, -LOGO_CY, NULL);
    SetViewportOrgEx(hdc, prc->left, prc->bottom, NULL);
    SetViewportExtEx(hdc, prc->right - prc->left, prc->bottom - prc->top, NULL);

    for (const LOGO_STROKE &shape : s_CardShapes)
        DrawStrokeAt(hdc, &shape, 0, TRUE);
    for (const LOGO_STROKE &line : s_CardLines)
        DrawStrokeAt(hdc, &line, 0, FALSE);
    for (const LOGO_LETTER_STROKE &letter : s_Letters)
        DrawStrokeAt(hdc, &letter.stroke, WORD_LEFT + letter.iCell * CELL_STEP, FALSE);

    SelectObject(hdc, hbrOld);
    SelectObject(hdc, hpenOld);
    RestoreDC(hdc, nSaved);
    DeleteObject(hpen);
}
