// The outlines of the tabs that kept their place through a layout: which tabs they are, their
// union, and that union without the tabs that touch what waits to be repainted. A tab's outline
// depends only on its place and size, so the union of the last layout's unmoved tabs is kept with
// the control and taken again while the same tabs stay where they were (every switch within a
// row): uniting a hundred outlines anew costs more than the rest of a switch. A layout that
// repaints everything forgets it (pvltabs_layout.cpp), and so does the control's end.
#include "tabs/pvltabs_internal.h"

#include <stdlib.h>
#include <string.h>

// Where a tab stands and how large it is: all that its outline depends on.
struct TabPlace {
    int iTab;
    int x, y, cx, cy, cxNatural, cyNatural;
};

// The union of the outlines of a set of unmoved tabs, with the set it was made from.
struct tagPVLTABS_SHAPES {
    PVLTABS_CREATETABRGN lpfnCreateTabRgn;
    int nPlaces;
    TabPlace *places;   // the unmoved tabs, outline or none
    int nShaped;
    int *shaped;        // the tabs among them that have an outline
    RECT *bounds;       // and the bounds of those outlines
    HRGN rgnUnited;
};

static TabPlace PlaceOf(const PVLTABS_TAB *t, int i) {
    return {i, t->x, t->y, t->cx, t->cy, t->cxNatural, t->cyNatural};
}

static BOOL SamePlace(const TabPlace &a, const TabPlace &b) {
    return a.iTab == b.iTab && a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy &&
           a.cxNatural == b.cxNatural && a.cyNatural == b.cyNatural;
}

// TRUE when tab i was shown before the layout (old) and kept its place and size through it.
static BOOL KeptPlace(const PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int i) {
    return old[i].cx > 0 && old[i].cy > 0 && SamePlace(PlaceOf(&old[i], i), PlaceOf(&ctl->Tabs[i], i));
}

extern "C" BOOL PvlTabs_AnyUnmoved(const PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int nOld) {
    const int n = nOld < ctl->nTabs ? nOld : ctl->nTabs;
    for (int i = 0; i < n; i++)
        if (KeptPlace(ctl, old, i)) return TRUE;
    return FALSE;
}

extern "C" void PvlTabs_ForgetShapes(PVLTABS_INSTANCE *ctl) {
    PVLTABS_SHAPES *s = ctl->pShapes;
    if (!s) return;
    if (s->rgnUnited) DeleteObject(s->rgnUnited);
    free(s->places);
    free(s->shaped);
    free(s->bounds);
    free(s);
    ctl->pShapes = nullptr;
}

// Unites the regions of rgns[0..n) into rgns[0] and deletes the others. United in pairs, then
// pairs of pairs: each union costs what its two halves hold, so a hundred tabs cost a few times
// one tab's shape each, where uniting them one after the other costs the whole union each time.
static void UniteInPairs(HRGN *rgns, int n) {
    for (int step = 1; step < n; step *= 2) {
        for (int i = 0; i + step < n; i += 2 * step) {
            CombineRgn(rgns[i], rgns[i], rgns[i + step], RGN_OR);
            DeleteObject(rgns[i + step]);
        }
    }
}

// The union of the regions in rgns[0..n), which stay as they are, as a new region; NULL when a
// region could not be made.
static HRGN UniteCopies(const HRGN *rgns, int n) {
    if (n == 0) return CreateRectRgn(0, 0, 0, 0);
    HRGN *copies = (HRGN *)malloc(sizeof(HRGN) * n);
    if (!copies) return nullptr;
    BOOL fOk = TRUE;
    for (int i = 0; i < n; i++) {
        copies[i] = CreateRectRgn(0, 0, 0, 0);
        if (!copies[i] || CombineRgn(copies[i], rgns[i], nullptr, RGN_COPY) == ERROR) fOk = FALSE;
    }
    HRGN all = nullptr;
    if (fOk) {
        UniteInPairs(copies, n);
        all = copies[0];
    } else {
        for (int i = 0; i < n; i++)
            if (copies[i]) DeleteObject(copies[i]);
    }
    free(copies);
    return all;
}

static HRGN CopyRgn(HRGN rgn) {
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    if (copy && CombineRgn(copy, rgn, nullptr, RGN_COPY) == ERROR) {
        DeleteObject(copy);
        copy = nullptr;
    }
    return copy;
}

// The places of the tabs that kept theirs (n of them, at most nOld); NULL without memory.
static TabPlace *UnmovedPlaces(const PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int nOld, int *pn) {
    const int n = nOld < ctl->nTabs ? nOld : ctl->nTabs;
    TabPlace *places = (TabPlace *)malloc(sizeof(TabPlace) * (n > 0 ? n : 1));
    *pn = 0;
    if (!places) return nullptr;
    for (int i = 0; i < n; i++)
        if (KeptPlace(ctl, old, i)) places[(*pn)++] = PlaceOf(&ctl->Tabs[i], i);
    return places;
}

static BOOL MatchesKept(const PVLTABS_SHAPES *s, PVLTABS_CREATETABRGN lpfn, const TabPlace *places, int n) {
    if (!s || s->lpfnCreateTabRgn != lpfn || s->nPlaces != n) return FALSE;
    for (int k = 0; k < n; k++)
        if (!SamePlace(s->places[k], places[k])) return FALSE;
    return TRUE;
}

// The lists of u for up to n tabs, the outlines not made yet; FALSE without memory.
static BOOL AllocLists(PVLTABS_UNMOVED *u, int n) {
    u->iTab = (int *)malloc(sizeof(int) * (n > 0 ? n : 1));
    u->bounds = (RECT *)malloc(sizeof(RECT) * (n > 0 ? n : 1));
    u->rgns = (HRGN *)calloc(n > 0 ? n : 1, sizeof(HRGN));
    return u->iTab && u->bounds && u->rgns;
}

// Makes the outlines of the unmoved tabs (those without one or with an empty one drop out) and
// their union into u.
static BOOL MakeShapes(PVLTABS_INSTANCE *ctl, const TabPlace *places, int n, PVLTABS_UNMOVED *u) {
    if (!AllocLists(u, n)) return FALSE;
    const PVLTABS_CREATETABRGN createRgn = PVLTABS_OPS(ctl)->lpfnCreateTabRgn;
    for (int k = 0; k < n; k++) {
        HRGN rgn = createRgn(ctl, places[k].iTab, FALSE);
        if (!rgn) continue;
        if (GetRgnBox(rgn, &u->bounds[u->n]) == NULLREGION) {
            DeleteObject(rgn);
            continue;
        }
        u->iTab[u->n] = places[k].iTab;
        u->rgns[u->n++] = rgn;
    }
    u->rgnUnited = UniteCopies(u->rgns, u->n);
    return u->rgnUnited != nullptr;
}

// Keeps what u holds for the next layout that leaves the same tabs where they are. Without
// memory nothing is kept: the next layout makes the outlines again.
static void Keep(PVLTABS_INSTANCE *ctl, TabPlace *places, int n, const PVLTABS_UNMOVED *u) {
    PvlTabs_ForgetShapes(ctl);
    PVLTABS_SHAPES *s = (PVLTABS_SHAPES *)calloc(1, sizeof(PVLTABS_SHAPES));
    if (!s) {
        free(places);
        return;
    }
    s->lpfnCreateTabRgn = PVLTABS_OPS(ctl)->lpfnCreateTabRgn;
    s->nPlaces = n;
    s->places = places;
    s->nShaped = u->n;
    s->shaped = (int *)malloc(sizeof(int) * (u->n > 0 ? u->n : 1));
    s->bounds = (RECT *)malloc(sizeof(RECT) * (u->n > 0 ? u->n : 1));
    s->rgnUnited = CopyRgn(u->rgnUnited);
    ctl->pShapes = s;
    if (!s->shaped || !s->bounds || !s->rgnUnited) {
        PvlTabs_ForgetShapes(ctl);
        return;
    }
    memcpy(s->shaped, u->iTab, sizeof(int) * u->n);
    memcpy(s->bounds, u->bounds, sizeof(RECT) * u->n);
}

// Takes what the control kept into u; the outlines themselves are made when they are needed.
static BOOL TakeKept(const PVLTABS_SHAPES *s, PVLTABS_UNMOVED *u) {
    const int n = s->nShaped;
    if (!AllocLists(u, n)) return FALSE;
    memcpy(u->iTab, s->shaped, sizeof(int) * n);
    memcpy(u->bounds, s->bounds, sizeof(RECT) * n);
    u->n = n;
    u->rgnUnited = CopyRgn(s->rgnUnited);
    return u->rgnUnited != nullptr;
}

extern "C" BOOL PvlTabs_UniteUnmoved(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *old, int nOld, PVLTABS_UNMOVED *u) {
    memset(u, 0, sizeof *u);
    int n = 0;
    TabPlace *places = UnmovedPlaces(ctl, old, nOld, &n);
    if (!places) return FALSE;
    if (MatchesKept(ctl->pShapes, PVLTABS_OPS(ctl)->lpfnCreateTabRgn, places, n)) {
        free(places);
        return TakeKept(ctl->pShapes, u);
    }
    if (!MakeShapes(ctl, places, n, u)) {
        free(places);
        return FALSE;
    }
    Keep(ctl, places, n, u);
    return TRUE;
}

extern "C" void PvlTabs_FreeUnmoved(PVLTABS_UNMOVED *u) {
    for (int k = 0; u->rgns && k < u->n; k++)
        if (u->rgns[k]) DeleteObject(u->rgns[k]);
    if (u->rgnUnited) DeleteObject(u->rgnUnited);
    free(u->rgns);
    free(u->iTab);
    free(u->bounds);
    memset(u, 0, sizeof *u);
}

// The outline of the k-th unmoved tab, made on first use; NULL when it could not be made.
static HRGN Shape(PVLTABS_INSTANCE *ctl, PVLTABS_UNMOVED *u, int k) {
    if (!u->rgns[k]) u->rgns[k] = PVLTABS_OPS(ctl)->lpfnCreateTabRgn(ctl, u->iTab[k], FALSE);
    return u->rgns[k];
}

static BOOL OverlapsMarked(const PVLTABS_UNMOVED *u, const BOOL *marked, int j) {
    for (int i = 0; i < u->n; i++) {
        RECT overlap;
        if (marked[i] && IntersectRect(&overlap, &u->bounds[i], &u->bounds[j])) return TRUE;
    }
    return FALSE;
}

// The union of the outlines of the tabs marked in pick (made as needed), as a new region; NULL
// when a region could not be made.
static HRGN UnitePicked(PVLTABS_INSTANCE *ctl, PVLTABS_UNMOVED *u, const BOOL *pick) {
    HRGN *picked = (HRGN *)malloc(sizeof(HRGN) * (u->n > 0 ? u->n : 1));
    if (!picked) return nullptr;
    int n = 0;
    BOOL fOk = TRUE;
    for (int k = 0; k < u->n; k++) {
        if (!pick[k]) continue;
        if (!Shape(ctl, u, k)) fOk = FALSE;
        picked[n++] = u->rgns[k];
    }
    HRGN all = fOk ? UniteCopies(picked, n) : nullptr;
    free(picked);
    return all;
}

// Cut out whole, the touching outlines take along what they share with others: the outlines
// that overlap one of them are put back.
extern "C" BOOL PvlTabs_DropTouching(PVLTABS_INSTANCE *ctl, PVLTABS_UNMOVED *u, HRGN waiting, int nWaitingType) {
    if (nWaitingType == NULLREGION || u->n == 0) return TRUE;
    BOOL *touches = (BOOL *)calloc(u->n, sizeof(BOOL));
    BOOL *putBack = (BOOL *)calloc(u->n, sizeof(BOOL));
    HRGN both = CreateRectRgn(0, 0, 0, 0);
    BOOL fOk = touches && putBack && both;
    int nTouching = 0;
    for (int k = 0; fOk && k < u->n; k++) {
        // Most tabs lie wholly away from a small update region: their bounds tell so at once.
        if (!RectInRegion(waiting, &u->bounds[k])) continue;
        HRGN shape = Shape(ctl, u, k);
        if (!shape) fOk = FALSE;
        else if (CombineRgn(both, shape, waiting, RGN_AND) != NULLREGION) {
            touches[k] = TRUE;
            nTouching++;
        }
    }
    if (fOk && nTouching) {
        for (int j = 0; j < u->n; j++) putBack[j] = !touches[j] && OverlapsMarked(u, touches, j);
        HRGN cut = UnitePicked(ctl, u, touches), back = cut ? UnitePicked(ctl, u, putBack) : nullptr;
        fOk = back && CombineRgn(u->rgnUnited, u->rgnUnited, cut, RGN_DIFF) != ERROR &&
              CombineRgn(u->rgnUnited, u->rgnUnited, back, RGN_OR) != ERROR;
        if (cut) DeleteObject(cut);
        if (back) DeleteObject(back);
    }
    if (both) DeleteObject(both);
    free(touches);
    free(putBack);
    return fOk;
}
