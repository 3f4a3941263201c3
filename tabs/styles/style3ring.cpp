// Ring notebook styles: the spiral notebooks with a ring binder's band, three rings at about a
// tenth, a half and nine tenths of the band with plain strip pieces between them. Layouts, tab
// painters, row frames and pens are the spiral notebooks'.
#include "tabs/styles/stylenotebook.h"

// Depth of the band along the edge opposite the tabs; the page starts one pixel further in.
static const int BAND = 37;
// Each row behind the front row adds a page edge this much further out.
static const int PAGE_STEP = 2;
// Length of the end pieces, and of a ring and a strip tile along the band.
static const int END = 2;
static const int RING_BOTTOM = 30, STRIP_BOTTOM = 34;
static const int RING_RIGHT = 27, STRIP_RIGHT = 31;
// A ring stands this much before the tenth and the half of the band, so that it is centred on
// them.
static const int RING_LEAD_BOTTOM = 15, RING_LEAD_RIGHT = 13;
static const int FRAME = 2;

static inline int Min(int a, int b) { return a < b ? a : b; }
static inline int Max(int a, int b) { return a > b ? a : b; }

/* ---- The ring bands ---- */

// The pieces of a ring band along one edge, in that edge's terms (see SpiralBand): strip tiles
// up to each ring's place, the ring where it ends before the next ring's place (else the strip
// runs on through it), then strip up to the far end piece.
static PVLSTYLE_BAND RingBand(int length, int nRows, int ring, int strip, int lead, BOOL fVertical) {
    const int rows = Max(1, Min(nRows, PVLSTYLE_NOTEBOOK_MAXROWS));
    PVLSTYLE_BAND band;
    auto piece = [&](int iBitmap, int along, int across, int cAlong, int srcAlong) {
        if (fVertical) band.push_back({iBitmap, across, along, BAND, cAlong, 0, srcAlong});
        else band.push_back({iBitmap, along, across, cAlong, BAND, srcAlong, 0});
    };
    const int L = length - 4 - PAGE_STEP * (rows - 1);
    const int base = PAGE_STEP * rows;
    const int a = Max(L / 10 - lead, 0);
    const int m = Max(L / 2 - lead, 0);
    const int z = Max(L - a - (ring + 2 * END), 0);
    const int end = length - END;

    for (int i = 0; i < rows; i++) piece(0, PAGE_STEP * i, PAGE_STEP * (rows - 1) - PAGE_STEP * i, END, 0);
    int along = base;
    auto stripTo = [&](int to) {
        // The last tile may reach past its run; what follows covers it.
        while (along < to) {
            piece(1, along, 0, strip, 0);
            along += Min(to - along, strip);
        }
    };
    const int places[] = {base + a, base + m, base + z};
    const int limits[] = {base + m, base + z, end};
    for (int k = 0; k < 3; k++) {
        stripTo(places[k]);
        if (places[k] + ring < limits[k]) {
            piece(0, places[k], 0, ring, END);
            along = places[k] + ring;
        }
    }
    stripTo(end);
    piece(0, end, 0, END, END + ring);
    return band;
}

PVLSTYLE_BAND Style3RingBottom_BandPieces(const RECT &rcClient, int nRows) {
    return RingBand(rcClient.right, nRows, RING_BOTTOM, STRIP_BOTTOM, RING_LEAD_BOTTOM, FALSE);
}

PVLSTYLE_BAND Style3RingRight_BandPieces(const RECT &rcClient, int nRows) {
    return RingBand(rcClient.bottom, nRows, RING_RIGHT, STRIP_RIGHT, RING_LEAD_RIGHT, TRUE);
}

// Loads the ring and strip bitmaps, replaces their key colours and copies the band's pieces;
// the band is then done for the rest of the paint. Without both bitmaps nothing is drawn.
static void PaintRings(PVLTABS_INSTANCE *ctl, HDC hdc, int idRing, int idStrip, const PVLSTYLE_BAND &band,
                       const RECT &rcBand) {
    HINSTANCE hinst = PvlStyle_ResourceInstance();
    HBITMAP ring = LoadBitmapA(hinst, MAKEINTRESOURCEA(idRing));
    if (!ring) return;
    HBITMAP strip = LoadBitmapA(hinst, MAKEINTRESOURCEA(idStrip));
    if (!strip) {
        DeleteObject(ring);
        return;
    }
    HDC memRing = CreateCompatibleDC(hdc), memStrip = CreateCompatibleDC(hdc);
    if (memRing && memStrip) {
        const COLORREF crBack = PvlStyle_BandBackground(ctl);
        HBITMAP bitmaps[] = {ring, strip};
        for (HBITMAP hbm : bitmaps) {
            HGDIOBJ old = SelectObject(memRing, hbm);
            const COLORREF crKey = GetPixel(memRing, 0, 0);
            SelectObject(memRing, old);
            PvlReplaceBitmapColor(hbm, crKey, crBack);
        }
        HGDIOBJ oldRing = SelectObject(memRing, ring);
        HGDIOBJ oldStrip = SelectObject(memStrip, strip);
        if (oldRing && oldStrip) PvlStyle_PaintBand(ctl, hdc, rcBand, band, memRing, memStrip);
        SelectObject(memRing, oldRing);
        SelectObject(memStrip, oldStrip);
    }
    if (memRing) DeleteDC(memRing);
    if (memStrip) DeleteDC(memStrip);
    DeleteObject(ring);
    DeleteObject(strip);
    PvlStyle_ExcludeRect(ctl, hdc, rcBand.left, rcBand.top, rcBand.right, rcBand.bottom);
}

/* ---- 3-ring notebook, tabs on the bottom (style 18) ---- */

static void Style3RingBottom_PaintRings(PVLTABS_INSTANCE *ctl, HDC hdc) {
    if (PvlStyle_CurrentTab(ctl)->y - FRAME < BAND) return;
    const RECT rcBand = {ctl->rcClient.left, ctl->rcClient.top, ctl->rcClient.right, BAND};
    PaintRings(ctl, hdc, ctl->fDialog ? PVLTABS_IDB_RING_BOTTOM : PVLTABS_IDB_RING_BOTTOM_OUT,
               ctl->fDialog ? PVLTABS_IDB_STRIP_BOTTOM : PVLTABS_IDB_STRIP_BOTTOM_OUT,
               Style3RingBottom_BandPieces(ctl->rcClient, PvlStyle_NotebookRows(ctl)), rcBand);
}

extern "C" void Style3RingBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    PvlStyle_NotebookPageBottom(ctl, BAND, prc);
}

static void Style3RingBottom_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRowCurrentFirst(ctl, hdc, iRow, StyleSimpleBottom_PaintTab, StyleSpiralBottom_PaintRowFrame);
}

extern "C" void Style3RingBottom_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    PvlStyle_PaintNotebook(ctl, hdc, Style3RingBottom_PaintRings, Style3RingBottom_PaintRow);
}

/* ---- 3-ring notebook, tabs on the right (styles 19 and 20) ---- */

static void Style3RingRight_PaintRings(PVLTABS_INSTANCE *ctl, HDC hdc) {
    if (PvlStyle_CurrentTab(ctl)->x - FRAME < BAND) return;
    const RECT rcBand = {ctl->rcClient.left, ctl->rcClient.top, BAND, ctl->rcClient.bottom};
    PaintRings(ctl, hdc, ctl->fDialog ? PVLTABS_IDB_RING_RIGHT : PVLTABS_IDB_RING_RIGHT_OUT,
               ctl->fDialog ? PVLTABS_IDB_STRIP_RIGHT : PVLTABS_IDB_STRIP_RIGHT_OUT,
               Style3RingRight_BandPieces(ctl->rcClient, PvlStyle_NotebookRows(ctl)), rcBand);
}

extern "C" void Style3RingRight_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc) {
    PvlStyle_NotebookPageRight(ctl, BAND, prc);
}

static void Style3RingRight_PaintRow(PVLTABS_INSTANCE *ctl, HDC hdc, int iRow) {
    PvlStyle_PaintRow(ctl, hdc, iRow, StyleSpiralRight_PaintTab, StyleSpiralRight_PaintRowFrame);
}

extern "C" void Style3RingRight_Paint(PVLTABS_INSTANCE *ctl, HDC hdc) {
    PvlStyle_PaintNotebook(ctl, hdc, Style3RingRight_PaintRings, Style3RingRight_PaintRow);
}
