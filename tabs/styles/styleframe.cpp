// Row frames of the Standard family, written once for tabs on top and turned to the other sides
// by a small mapper: the card around a page area (or around the back of a row), and the 3-D
// baseline along the page side of a row.
#include "tabs/styles/stylecommon.h"


namespace {

// What a line of a frame is, which decides its pen once the frame is turned.
enum Role {
    BORDER,      // the outermost line
    NEAR_EDGE,   // along the edge next to the row
    FAR_EDGE,    // along the far edge
    START_SIDE,  // across, at the start of the row
    END_SIDE,    // across, at the end of the row
    START_STUB,  // short line into the tab at the gap's start: continues the tab's light side
    END_STUB,    // the same at the gap's end: continues the tab's dark side
};

// Draws frame lines and fills of one side in control coordinates.
class Frame {
public:
    Frame(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_SIDE side) : ctl_(ctl), hdc_(hdc), side_(side) {}

    // A polyline in frame coordinates; as always the last point is not drawn.
    void Line(Role role, std::initializer_list<POINT> pts) const {
        POINT mapped[8];
        int n = 0;
        for (const POINT &p : pts) mapped[n++] = PvlStyle_MapPoint(side_, p.x, p.y);
        PvlStyle_Polyline(hdc_, Pen(role), mapped, n);
    }
    void Fill(int u0, int v0, int u1, int v1) const {
        const RECT rc = PvlStyle_MapRect(side_, u0, v0, u1, v1);
        PvlTabs_FillRect(hdc_, &rc, ctl_->hbrBackground);
    }
    void Fill(const RECT &rc) const { Fill(rc.left, rc.top, rc.right, rc.bottom); }
    // Fills in the current tab's colour: the strip where the tab flows into the page.
    void FillSelected(const PVLTABS_TAB *cur, int u0, int v0, int u1, int v1) const {
        const RECT rc = PvlStyle_MapRect(side_, u0, v0, u1, v1);
        PvlTabs_FillSelectedRect(ctl_, cur, hdc_, rc.left, rc.top, rc.right, rc.bottom);
    }
    void FillSelected(const PVLTABS_TAB *cur, const RECT &rc) const {
        FillSelected(cur, rc.left, rc.top, rc.right, rc.bottom);
    }
    // Removes a frame rectangle from the paint clip region.
    void Done(int u0, int v0, int u1, int v1) const {
        const RECT rc = PvlStyle_MapRect(side_, u0, v0, u1, v1);
        PvlStyle_ExcludeRect(ctl_, hdc_, rc.left, rc.top, rc.right, rc.bottom);
    }
    void Done(const RECT &rc) const { Done(rc.left, rc.top, rc.right, rc.bottom); }

private:
    HPEN Pen(Role role) const {
        // The near edge faces up on top and left of the page, down or right elsewhere.
        const bool fNearLight = side_ == PVLSTYLE_TOP || side_ == PVLSTYLE_LEFT;
        switch (role) {
        case BORDER: return ctl_->hPenBorder;
        case NEAR_EDGE: return fNearLight ? ctl_->hPenHighlight : ctl_->hPenShadow;
        case FAR_EDGE: return fNearLight ? ctl_->hPenShadow : ctl_->hPenHighlight;
        case START_SIDE:
        case START_STUB: return ctl_->hPenHighlight;
        case END_SIDE:
        case END_STUB: return ctl_->hPenShadow;
        }
        return ctl_->hPenBorder;
    }

    PVLTABS_INSTANCE *ctl_;
    HDC hdc_;
    PVLSTYLE_SIDE side_;
};

bool IsVerticalSide(PVLSTYLE_SIDE side) { return side == PVLSTYLE_LEFT || side == PVLSTYLE_RIGHT; }

// The card of a back row, or of the front row when its current tab is shown: open along the
// gap, lines one pixel deep behind, two in front.
void PaintOpenCard(const Frame &f, const PVLSTYLE_CARD &c, const PVLTABS_TAB *cur, bool fFront, int curU,
                   int curLen) {
    const int L = c.L, R = c.R, T = c.T, B = c.B, gL = c.gL, gR = c.gR;
    const bool fOpen = gR < R;
    f.Line(BORDER, {{gL, T}, {L, T}, {L, B}, {R, B}, {R, T}});
    if (fOpen) f.Line(BORDER, {{R, T}, {gR - 1, T}});
    else f.Line(BORDER, {{R, T}, {R, T + 1}});
    const int depth = fFront ? 2 : 1;
    for (int k = 1; k <= depth; k++) {
        f.Line(START_STUB, {{gL + k, T}, {gL + k, T + k}});
        f.Line(NEAR_EDGE, {{gL + k, T + k}, {L + k, T + k}});
        f.Line(START_SIDE, {{L + k, T + k}, {L + k, fFront ? B + 1 - k : B}});
        if (fOpen) f.Line(NEAR_EDGE, {{gR - k, T + k}, {R + 1 - k, T + k}});
    }
    for (int k = 1; k <= depth; k++) {
        f.Line(FAR_EDGE, {{L + 1 + k, B - k}, {R - k, B - k}});
        f.Line(END_SIDE, {{R - k, B - k}, {R - k, T + k}});
        if (fOpen) f.Line(END_STUB, {{gR - k, T}, {gR - k, T + k}});
        else f.Line(END_SIDE, {{R - k, T}, {R - k, T + 1 + k}});
    }
    if (fFront) {
        f.FillSelected(cur, curU + 3, T, curU + curLen - 3, T + 3);
        f.Fill(L + 3, T + 3, R - 2, B - 2);
    } else {
        f.Fill(gL + 2, T, gR - 1, T + 2);
        f.Fill(L + 2, T + 2, R - 1, B - 1);
    }
}

// The front card when the current tab is scrolled out of view: closed all round.
void PaintClosedCard(const Frame &f, const PVLSTYLE_CARD &c) {
    const int L = c.L, R = c.R, T = c.T, B = c.B;
    f.Line(BORDER, {{R, T}, {L, T}, {L, B}, {R, B}, {R, T}});
    for (int k = 1; k <= 2; k++) {
        f.Line(NEAR_EDGE, {{R - k, T + k}, {L + k, T + k}});
        f.Line(START_SIDE, {{L + k, T + k}, {L + k, B + 1 - k}});
        f.Line(FAR_EDGE, {{L + 1 + k, B - k}, {R - k, B - k}});
        f.Line(END_SIDE, {{R - k, B - k}, {R - k, T + k}});
    }
    f.Fill(L + 3, T + 3, R - 2, B - 2);
}

// A back row's card without a page area: its far edge lies beyond the front row, so only the
// near edge and the two sides are drawn.
void PaintBackCardWithoutPage(const Frame &f, const PVLSTYLE_CARD &c) {
    const int L = c.L, R = c.R, T = c.T, B = c.B, gL = c.gL, gR = c.gR;
    const bool fOpen = gR < R;
    f.Line(BORDER, {{gL + 1, T}, {L, T}, {L, B + 1}});
    f.Line(BORDER, {{R, B}, {R, T}});
    if (fOpen) f.Line(BORDER, {{R, T}, {gR - 1, T}});
    else f.Line(BORDER, {{R, T}, {R, T + 1}});
    f.Line(START_STUB, {{gL + 2, T}, {gL + 2, T + 1}});
    f.Line(NEAR_EDGE, {{gL + 2, T + 1}, {L + 1, T + 1}});
    f.Line(START_SIDE, {{L + 1, T + 1}, {L + 1, B}});
    if (fOpen) f.Line(NEAR_EDGE, {{gR - 1, T + 1}, {R, T + 1}});
    f.Line(END_STUB, {{gR - 1, T}, {gR - 1, T + 1}});
    if (fOpen) f.Line(END_SIDE, {{R - 1, T + 2}, {R - 1, B}});
    else f.Line(END_SIDE, {{R - 1, T}, {R - 1, B}});
    f.Fill(gL + 2, T, gR - 1, T + 2);
    f.Fill(L + 2, T + 2, R - 1, B - 1);
}

void PaintBaselineLines(const Frame &f, const PVLSTYLE_BASELINE &b, bool fFront) {
    const int T = b.T, gL = b.gL, gR = b.gR;
    f.Line(BORDER, {{b.CL, T}, {gL + 1, T}});
    f.Line(BORDER, {{gR, T}, {b.CR, T}});
    // The light lines turn into the light side of the tab at the gap's start.
    for (int k = 1; k <= (fFront ? 2 : 1); k++) {
        f.Line(NEAR_EDGE, {{b.CL, T + k}, {gL + k, T + k}});
        f.Line(START_STUB, {{gL + k, T + k}, {gL + k, T - 1}});
        f.Line(NEAR_EDGE, {{gR - k, T + k}, {b.CR + 1, T + k}});
    }
    // The dark side of the tab at the gap's end runs on down to the light lines. (A back row's
    // tab has one dark line, next to its border.)
    if (fFront) f.Line(END_STUB, {{gR - 2, T}, {gR - 2, T + 2}});
    f.Line(END_STUB, {{gR - 1, T}, {gR - 1, T + 1}});
}

}  // namespace

extern "C" POINT PvlStyle_MapPoint(PVLSTYLE_SIDE side, int u, int v) {
    switch (side) {
    case PVLSTYLE_LEFT: return POINT{v, u};
    case PVLSTYLE_RIGHT: return POINT{-v, u};
    case PVLSTYLE_BOTTOM: return POINT{u, -v};
    case PVLSTYLE_TOP: break;
    }
    return POINT{u, v};
}

extern "C" RECT PvlStyle_MapRect(PVLSTYLE_SIDE side, int u0, int v0, int u1, int v1) {
    // Pixel v of a flipped side is pixel -v: the half-open range [v0, v1) becomes [1 - v1, 1 - v0).
    switch (side) {
    case PVLSTYLE_LEFT: return RECT{v0, u0, v1, u1};
    case PVLSTYLE_RIGHT: return RECT{1 - v1, u0, 1 - v0, u1};
    case PVLSTYLE_BOTTOM: return RECT{u0, 1 - v1, u1, 1 - v0};
    case PVLSTYLE_TOP: break;
    }
    return RECT{u0, v0, u1, v1};
}

extern "C" int PvlStyle_FrameU(PVLSTYLE_SIDE side, int x, int y) {
    return IsVerticalSide(side) ? y : x;
}

extern "C" int PvlStyle_FrameV(PVLSTYLE_SIDE side, int x, int y) {
    switch (side) {
    case PVLSTYLE_LEFT: return x;
    case PVLSTYLE_RIGHT: return -x;
    case PVLSTYLE_BOTTOM: return -y;
    case PVLSTYLE_TOP: break;
    }
    return y;
}

extern "C" RECT PvlStyle_FrameExtent(const PVLTABS_INSTANCE *ctl, PVLSTYLE_SIDE side) {
    const RECT &rc = ctl->rcClient;
    switch (side) {
    case PVLSTYLE_LEFT: return RECT{rc.top, rc.left, rc.bottom, rc.right};
    case PVLSTYLE_RIGHT: return RECT{rc.top, 1 - rc.right, rc.bottom, 1 - rc.left};
    case PVLSTYLE_BOTTOM: return RECT{rc.left, 1 - rc.bottom, rc.right, 1 - rc.top};
    case PVLSTYLE_TOP: break;
    }
    return rc;
}

extern "C" void PvlStyle_PaintCardFrame(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_SIDE side, const PVLSTYLE_CARD *card,
                                        int iRow) {
    if (card->R <= card->L || card->B <= card->T) return;
    const Frame f(ctl, hdc, side);
    const PVLTABS_TAB *cur = PvlStyle_CurrentTab(ctl);
    const bool fVertical = IsVerticalSide(side);
    const int curU = fVertical ? cur->y : cur->x;
    const int curLen = fVertical ? cur->cy : cur->cx;
    const bool fFront = iRow == 0, fShown = curLen > 0;

    if (ctl->fClientArea || !fFront) {
        if (ctl->fClientArea && fFront && !fShown) PaintClosedCard(f, *card);
        else if (ctl->fClientArea || fFront) PaintOpenCard(f, *card, cur, fFront, curU, curLen);
        else PaintBackCardWithoutPage(f, *card);
        f.Done(card->L, card->T, card->R + 1, card->B + 1);
        return;
    }

    // Without a page area the front row stands on a baseline across the whole control; the
    // page lies outside the control.
    const RECT ext = PvlStyle_FrameExtent(ctl, side);
    const int T = card->T;
    if (fShown) {
        PVLSTYLE_BASELINE line = {};
        line.T = T;
        line.CL = ext.left;
        line.CR = ext.right;
        line.gL = card->gL;
        line.gR = card->gR;
        line.rcStrip = RECT{curU + 3, T, curU + curLen - 3, T + 3};
        line.rcDone = RECT{ext.left, T, ext.right, ext.bottom};
        PvlStyle_PaintBaseline(ctl, hdc, side, &line, TRUE);
        return;
    }
    f.Line(BORDER, {{ext.left, T}, {ext.right, T}});
    f.Line(NEAR_EDGE, {{ext.left, T + 1}, {ext.right, T + 1}});
    f.Line(NEAR_EDGE, {{ext.left, T + 2}, {ext.right, T + 2}});
    f.Done(ext.left, T, ext.right, ext.bottom);
}

extern "C" void PvlStyle_PaintBaseline(PVLTABS_INSTANCE *ctl, HDC hdc, PVLSTYLE_SIDE side, const PVLSTYLE_BASELINE *line,
                                       BOOL fFront) {
    const Frame f(ctl, hdc, side);
    PaintBaselineLines(f, *line, fFront != FALSE);
    if (fFront) {
        f.FillSelected(PvlStyle_CurrentTab(ctl), line->rcStrip);
    } else {
        f.Fill(line->gL + 2, line->T, line->gR - 1, line->T + 2);
        f.Fill(line->rcClear);
    }
    f.Done(line->rcDone);
}
