// Painting one tab, the same steps for every side of the page: clip a cut tab, fill, outline,
// face, torn edge, clip step; and the face of a tab: font, colours, graphic, label and focus,
// with the places of graphic and label chosen by the style.
#include "tabs/styles/stylecommon.h"

extern "C" void PvlStyle_FillTabPolygon(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, const POINT *pts, int n) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const COLORREF color = iTab == ctl->iCurrentTab ? t->colorBgSel : t->colorBg;
    HBRUSH hbr = ctl->hbrBackground, own = nullptr;
    if (!ctl->fTextOnly && color != PVLTABS_NOCOLOR) hbr = own = CreateSolidBrush(color);
    PvlStyle_FillPolygon(hdc, hbr, pts, n);
    if (own) DeleteObject(own);
}

extern "C" void PvlStyle_PaintTab(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, int iRow, const PVLSTYLE_TABPAINTER *painter) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const RECT shown = {t->x, t->y, t->x + t->cx, t->y + t->cy};
    const BOOL fCut = t->cx != t->cxNatural || t->cy != t->cyNatural;
    const BOOL fTorn = ctl->fScrollable && fCut;

    HRGN rgn = painter->CreateTabRgn(ctl, iTab, FALSE);
    HRGN clip = nullptr;
    int saved = 0;
    if (fTorn || painter->fAlwaysClip) {
        // Drawn only as far as the tab is shown and the paint may still draw; selecting the
        // shape alone would reopen what the tabs in front already cover.
        clip = CreateRectRgnIndirect(&shown);
        if (clip && rgn) CombineRgn(clip, clip, rgn, RGN_AND);
        if (clip && ctl->hrgnClip) CombineRgn(clip, clip, ctl->hrgnClip, RGN_AND);
        saved = SaveDC(hdc);
        SelectClipRgn(hdc, clip);
    }

    // A shape may reach a pixel beyond its outline (the bottom tabs' lower chamfers do); the
    // clip step below removes the whole shape, so such pixels would keep old screen content.
    if (rgn) FillRgn(hdc, rgn, ctl->hbrBackground);
    painter->FillTabBackground(ctl, hdc, iTab, iRow);
    RECT face;
    painter->PaintOutline(ctl, hdc, iTab, &face);
    painter->PaintTabFace(ctl, hdc, iTab, &face);
    if (fTorn) PvlStyle_PaintTornEdge(ctl, hdc, &shown, painter->fVertical);
    if (saved) RestoreDC(hdc, saved);

    PvlTabs_ExcludeClipRgn(ctl, hdc, clip ? clip : rgn);
    if (clip) DeleteObject(clip);
    if (rgn) DeleteObject(rgn);
}

// Draws a tab's graphic: an icon as it is, a bitmap on the given background (embossed when the
// tab is disabled), through a copy so that the application's bitmap stays untouched.
static void DrawGraphic(const PVLTABS_TAB *t, HDC hdc, const PVLSTYLE_FACE *face, COLORREF crBack) {
    if (t->graph.type == PVLTABS_GRAPH_ICON) {
        DrawIcon(hdc, face->gx, face->gy, t->graph.item.hIcon);
        return;
    }
    if (t->graph.type != PVLTABS_GRAPH_BITMAP) return;
    HBITMAP copy = PvlCopyBitmap(t->graph.item.hBitmap);
    if (!copy) return;
    HDC mem = CreateCompatibleDC(hdc);
    if (mem) {
        HGDIOBJ old = SelectObject(mem, copy);
        const COLORREF crKey = GetPixel(mem, 0, 0);
        SelectObject(mem, old);
        PvlReplaceBitmapColor(copy, crKey, crBack);
        if (!t->fEnabled) PvlDisableBitmap(copy);
        old = SelectObject(mem, copy);
        BitBlt(hdc, face->gx, face->gy, face->gw, face->gh, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
    }
    DeleteObject(copy);
}

// The label is clipped by the face only: a glyph may put ink past its advance width (the faces
// substituted for small raster fonts do, by up to 2 pixels), and the measured rectangle would
// cut off such a label's last letter.
static void DrawLabel(HDC hdc, const PVLTABS_TAB *t, const PVLSTYLE_FACE *face) {
    RECT rc = face->rcLabel;
    switch (face->nDirection) {
    case PVLSTYLE_LABEL_UP: PvlTabs_DrawLabelUp(hdc, t->lpszLabel, 0, &rc); break;
    case PVLSTYLE_LABEL_DOWN: PvlTabs_DrawLabelDown(hdc, t->lpszLabel, 0, &rc); break;
    default: DrawTextA(hdc, t->lpszLabel, -1, &rc, face->fmt | DT_NOCLIP); break;
    }
}

extern "C" void PvlStyle_PaintFace(PVLTABS_INSTANCE *ctl, HDC hdc, int iTab, const RECT *prc, int nDirection,
                                   PVLSTYLE_PLACEFACE place) {
    const PVLTABS_TAB *t = &ctl->Tabs[iTab];
    const BOOL fCurrent = iTab == ctl->iCurrentTab;

    const int saved = SaveDC(hdc);
    IntersectClipRect(hdc, prc->left, prc->top, prc->right, prc->bottom);
    HFONT font = ctl->fBoldFont && fCurrent ? ctl->hFontBold : ctl->hFontNormal;
    if (font) SelectObject(hdc, font);

    PVLSTYLE_FACE face = {};
    face.nDirection = nDirection;
    face.margin = ctl->fDropPass ? 0 : ctl->tm.tmAveCharWidth / 2;
    PvlTabs_GetGraphicSize(ctl, t, &face.gw, &face.gh);
    if (nDirection == PVLSTYLE_LABEL_ACROSS) PvlTabs_GetLabelSize(ctl, hdc, t, &face.lw, &face.lh);
    else PvlTabs_GetVerticalLabelSize(ctl, hdc, t, &face.lw, &face.lh);
    // The drop-text pass leaves the label's length out.
    if (ctl->fDropPass) {
        if (nDirection == PVLSTYLE_LABEL_ACROSS) face.lw = 0;
        else face.lh = 0;
    }
    const int loc = t->graph.location;
    face.fGraphic = face.gw > 0 && loc >= PVLTABS_GRAPH_LEFTVALIGN && loc <= PVLTABS_GRAPH_RIGHT;
    place(ctl, t, prc, &face);

    // Colours: the control's first, then the tab's own; a tab without a background colour
    // lets the background show through its label.
    const COLORREF crCtlText = ctl->Colors.colorFg != PVLTABS_NOCOLOR ? ctl->Colors.colorFg : ctl->crText;
    const COLORREF crCtlBack = ctl->Colors.colorBg != PVLTABS_NOCOLOR ? ctl->Colors.colorBg : ctl->crBackground;
    const COLORREF crFg = fCurrent ? t->colorFgSel : t->colorFg;
    const COLORREF crBg = fCurrent ? t->colorBgSel : t->colorBg;
    SetBkMode(hdc, OPAQUE);
    SetTextColor(hdc, crCtlText);
    SetBkColor(hdc, crCtlBack);
    if (crFg != PVLTABS_NOCOLOR) SetTextColor(hdc, crFg);
    else if (!t->fEnabled || !IsWindowEnabled(ctl->hwnd)) SetTextColor(hdc, PvlStyle_ShadowColor(ctl));
    if (crBg != PVLTABS_NOCOLOR) SetBkColor(hdc, crBg);
    else SetBkMode(hdc, TRANSPARENT);

    if (face.fGraphic) DrawGraphic(t, hdc, &face, ctl->fTextOnly || crBg == PVLTABS_NOCOLOR ? crCtlBack : crBg);
    if (!ctl->fDropPass && t->lpszLabel && t->lpszLabel[0]) DrawLabel(hdc, t, &face);

    SetBkMode(hdc, OPAQUE);
    SetTextColor(hdc, crCtlText);
    SetBkColor(hdc, crCtlBack);
    if (!ctl->fDropPass && fCurrent && ctl->hwnd && GetFocus() == ctl->hwnd) {
        RECT rc = face.rcLabel;
        InflateRect(&rc, 1, 1);
        DrawFocusRect(hdc, &rc);
    }
    RestoreDC(hdc, saved);
}
