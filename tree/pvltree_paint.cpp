// Painting: the colours in use (the parent's WM_CTLCOLORLISTBOX answer or the colour table),
// the paint loop, item rows (hierarchy part, bitmaps, pictures, buttons, lines, cells, 3-D
// bevels, grid lines, focus and drop marks, the paint callback), cell contents with alignment,
// bitmaps and the ellipsis, transparent and disabled bitmaps, and the column headers, the row
// title and the row-header cells. Every part is composed off-screen in one row-sized bitmap
// and copied to the window at once, so the window never shows a half-drawn row.
#include "tree/pvltree_internal.h"
#include "tabs/pvlutil.h"
#include <algorithm>
#include <cstring>

namespace {

// PvlTree_OnPaint refreshes the colours in use through PvlTree_UpdateColorsInUse, then builds a
// Painter on the paint DC and hands PaintAll the update rectangle. PaintAll paints the header, the
// row title and each shown row from the top. Each part is bracketed by BeginPart and EndPart,
// which either move the row bitmap's viewport so client coordinates land at its origin and then
// copy it out, or clip the target itself. PaintItemRow draws the hierarchy part, then passes each
// column to DrawCell, which lays out text and bitmap and relies on DrawText and DrawTransparent.
// PvlTree_Color resolves every colour index from the control's table, or else from kColorDefaults,
// whose negative rules follow the colours in use that PvlTree_UpdateColorsInUse stores.
constexpr DWORD kRopBrushWhereMaskWhite = 0x00E20746;   // DSPDxax
constexpr DWORD kRopBrushWhereMaskBlack = 0x00B8074A;   // PSDPxax
constexpr int kDropLineHeight = 2;                      // the insertion line above an item
constexpr int k3DMarkInset = 2;                         // focus and drop marks inside 3-D bevels
// Size of the scratch buffer that PaintRowHeaderCell passes to PvlTree_RowHeaderText for a row's
// number text.
constexpr int kRowHeaderNumberBuf = 16;
constexpr char kEllipsis[] = "...";
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);

// Defaults of the colour table: a system colour, or one of these rules.
enum : int { kGreyRule = -1, kItemBg = -2, kItemFg = -3, kSelectionBg = -4 };
// Indexed by the PVLTREECOLOR_ constants, so the order of entries must match theirs. A
// non-negative entry is a system colour index for GetSysColor; a negative one is a rule resolved
// in PvlTree_Color.
const int kColorDefaults[PVLTREE_NCOLORS] = {
    kItemBg, kItemFg, COLOR_GRAYTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_BTNSHADOW,
    COLOR_BTNHIGHLIGHT, COLOR_BTNFACE, COLOR_BTNTEXT, kGreyRule, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT,
    COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_BTNFACE, COLOR_BTNTEXT, kGreyRule, COLOR_BTNSHADOW,
    COLOR_BTNHIGHLIGHT, COLOR_BTNFACE, COLOR_BTNTEXT, kGreyRule, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT,
    COLOR_BTNSHADOW, COLOR_BTNSHADOW, kSelectionBg};

// Disabled header texts: grey text, unless it would vanish on the button face.
COLORREF GreyRule() {
    // Example: if grey text and the button face are both 192,192,192, the text switches to
    // 128,128,128; any other clash switches it to light grey.
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    if (grey != GetSysColor(COLOR_BTNFACE)) return grey;
    return grey == kLightGrey ? kDarkGrey : kLightGrey;
}

// Fills with an opaque ExtTextOut of an empty string, which paints the rectangle in the background
// colour without creating a brush. The old background colour is restored. A zero or negative width
// or height draws nothing, so callers may pass computed widths that have gone below zero.
void FillSolid(HDC dc, int x, int y, int cx, int cy, COLORREF color) {
    if (cx <= 0 || cy <= 0) return;
    const RECT rc = {x, y, x + cx, y + cy};
    const COLORREF old = SetBkColor(dc, color);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rc, "", 0, nullptr);
    SetBkColor(dc, old);
}

void FillRectColor(HDC dc, const RECT &rc, COLORREF color) {
    FillSolid(dc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, color);
}

// One-pixel outline lying inside rc: the right and bottom edges sit at right-1 and bottom-1.
void Frame(HDC dc, const RECT &rc, COLORREF color) {
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    FillSolid(dc, rc.left, rc.top, w, 1, color);
    FillSolid(dc, rc.left, rc.bottom - 1, w, 1, color);
    FillSolid(dc, rc.left, rc.top, 1, h, color);
    FillSolid(dc, rc.right - 1, rc.top, 1, h, color);
}

// Light on the top and left edges, dark on the bottom and right ones: raised; the reverse is
// sunken.
void Bevel(HDC dc, const RECT &rc, COLORREF light, COLORREF dark, bool raised) {
    // The top and left strokes are one pixel short, so the bottom-right colour owns the top-right
    // and bottom-left corner pixels.
    const COLORREF topLeft = raised ? light : dark;
    const COLORREF bottomRight = raised ? dark : light;
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    FillSolid(dc, rc.left, rc.top, w - 1, 1, topLeft);
    FillSolid(dc, rc.left, rc.top, 1, h - 1, topLeft);
    FillSolid(dc, rc.left, rc.bottom - 1, w, 1, bottomRight);
    FillSolid(dc, rc.right - 1, rc.top, 1, h, bottomRight);
}

// LineTo leaves out its end point, so a vertical line from row.top to row.bottom covers exactly
// the row's pixels.
void Line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// True only when the intersection is non-empty; an empty rectangle never meets anything.
bool Meets(const RECT &a, const RECT &b) {
    RECT tmp;
    return IntersectRect(&tmp, &a, &b) != FALSE;
}

// Null, a non-bitmap handle or a failed GetObject all give false, so callers use this both as "is
// there a bitmap" and to read its real size.
bool ValidBitmapSize(HBITMAP hbm, BITMAP *bm) {
    return hbm && GetObjectType(hbm) == OBJ_BITMAP && GetObjectA(hbm, sizeof(BITMAP), bm) == sizeof(BITMAP);
}

// Everything DrawCell needs for one cell, filled by the header, row title, row-header and
// item-cell painters.
struct CellLook {
    HBITMAP bitmap;
    const BITMAP *bitmapSize;   // the common size of the kind of cell
    WORD bitmapStyle;
    const char *text;
    DWORD format;               // alignment in bits 0-1, PVLTREE_CELL_MULTILINE
    bool enabled;
    bool pressed;
    COLORREF bg;                // PVLTREE_NOCOLOR: the background brush
    COLORREF fg;                // PVLTREE_NOCOLOR: the DC's text colour stays
    HFONT font;
};

// One paint: the target DC and, when it could be made, the off-screen row bitmap that every
// part is composed in. Parts are drawn in client coordinates either way.
class Painter {
public:
    // The row bitmap is as wide as the client area or the row header, whichever is wider, and as
    // tall as a row or the header less its separator line, so every part fits in it. It takes the
    // target's planes and bit depth. If it cannot be made, or either size is zero, dc_ is the
    // target itself and parts are clipped instead of composed.
    Painter(PVLTREE_INSTANCE *ctl, HDC target) : ctl_(ctl), target_(target) {
        GetClientRect(ctl->hwnd, &client_);
        PvlTree_GetItemArea(ctl, &area_);
        focus_ = PvlTree_HasFocus(ctl) != FALSE;
        windowEnabled_ = IsWindowEnabled(ctl->hwnd) != FALSE;
        headerHeight_ = PvlTree_HeaderHeight(ctl);
        rowHeaderWidth_ = PvlTree_RowHeaderWidth(ctl);
        const int width = std::max<int>(client_.right, rowHeaderWidth_);
        const int height = std::max(ctl->rowHeight, headerHeight_ - 1);
        bitmapDC_ = CreateCompatibleDC(target);
        maskDC_ = CreateCompatibleDC(target);
        if (width > 0 && height > 0) {
            offscreen_ = CreateBitmap(width, height, static_cast<UINT>(GetDeviceCaps(target, PLANES)),
                                      static_cast<UINT>(GetDeviceCaps(target, BITSPIXEL)), nullptr);
        }
        if (offscreen_) {
            memDC_ = CreateCompatibleDC(target);
            oldOffscreen_ = SelectObject(memDC_, offscreen_);
        }
        dc_ = memDC_ ? memDC_ : target_;
        // The previous pens are kept so the destructor can put them back before the DCs go.
        oldPens_[0] = SelectObject(dc_, GetStockObject(BLACK_PEN));
        oldPens_[1] = SelectObject(bitmapDC_, GetStockObject(BLACK_PEN));
    }

    // The off-screen bitmap is selected out of memDC_ before it is deleted, and the saved pens go
    // back first, so every object is released only after it is no longer selected.
    ~Painter() {
        SelectObject(dc_, oldPens_[0]);
        SelectObject(bitmapDC_, oldPens_[1]);
        if (memDC_) {
            SelectObject(memDC_, oldOffscreen_);
            DeleteDC(memDC_);
        }
        if (offscreen_) DeleteObject(offscreen_);
        DeleteDC(bitmapDC_);
        DeleteDC(maskDC_);
    }

    // The destructor deletes GDI handles, so a copy would release them twice.
    Painter(const Painter &) = delete;
    Painter &operator=(const Painter &) = delete;

    void PaintAll(const RECT &update);

private:
    void BeginPart(const RECT &rc);
    void EndPart(const RECT &rc);
    void PaintHeader();
    void PaintRowTitle(const RECT &rc);
    bool PaintItemRow(int item, const RECT &row);
    void PaintRowHeaderCell(int item, const RECT &cell);
    void FocusRect(int item, const RECT &row);
    void DrawLines(int item, int level, const RECT &row, int x0, COLORREF color, COLORREF bg, HPEN pen,
                   bool hasChildren, bool expanded);
    void DrawButton(int x, const RECT &row, bool expanded, bool pressed, COLORREF bg);
    void DrawCentered(HBITMAP hbm, int x, const RECT &row, const BITMAP &size, COLORREF bg, bool enabled);
    void DrawCell(const RECT &rc, const CellLook &look);
    void DrawText(const char *text, const RECT &rc, UINT flags, int align);
    void DrawTransparent(HBITMAP hbm, int srcX, int w, int h, int x, int y, COLORREF bg, bool enabled);
    RECT MarkRect(int level, const RECT &row, int x0) const;
    // Grid styles 1 and 2 draw horizontal lines, and styles 0 and 2 draw vertical ones (in
    // PaintItemRow). With 3-D items there are never horizontal grid lines.
    bool HorzGrid() const {
        return ctl_->gridLines && !ctl_->items3D && (ctl_->gridStyle == 1 || ctl_->gridStyle == 2);
    }

    PVLTREE_INSTANCE *ctl_;
    HDC target_;
    // The DC that parts draw on: memDC_ when the row bitmap exists, otherwise target_.
    HDC dc_ = nullptr;
    HDC memDC_ = nullptr;
    // Scratch DCs for DrawTransparent: bitmapDC_ holds the source image and maskDC_ its monochrome
    // mask.
    HDC bitmapDC_ = nullptr;
    HDC maskDC_ = nullptr;
    HBITMAP offscreen_ = nullptr;
    HGDIOBJ oldOffscreen_ = nullptr;
    HGDIOBJ oldPens_[2] = {};
    RECT client_ = {};
    // The rectangle of the item rows, from PvlTree_GetItemArea.
    RECT area_ = {};
    int headerHeight_ = 0;
    int rowHeaderWidth_ = 0;
    bool focus_ = false;
    bool windowEnabled_ = true;
};

void Painter::BeginPart(const RECT &rc) {
    // Shifting the viewport origin by -left,-top maps the client point (rc.left, rc.top) to bitmap
    // pixel (0,0). Example: a row at y=40 writes its fills at y=40 and they land in bitmap row 0.
    // Without the bitmap, the target's state is saved and clipped to rc; EndPart must follow to
    // restore it.
    if (memDC_) {
        SetViewportOrgEx(memDC_, -rc.left, -rc.top, nullptr);
    } else {
        SaveDC(target_);
        IntersectClipRect(target_, rc.left, rc.top, rc.right, rc.bottom);
    }
    // Text is drawn over the fills that are already there, never with its own background.
    SetBkMode(dc_, TRANSPARENT);
}

void Painter::EndPart(const RECT &rc) {
    if (memDC_) {
        // The source point (rc.left, rc.top) is logical, so with BeginPart's origin it reads from
        // bitmap pixel (0,0).
        BitBlt(target_, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, memDC_, rc.left, rc.top, SRCCOPY);
    } else {
        // Pops the state pushed by BeginPart, so each BeginPart needs exactly one EndPart.
        RestoreDC(target_, -1);
    }
}

void Painter::PaintAll(const RECT &update) {
    PVLTREE_INSTANCE *ctl = ctl_;
    const int hh = headerHeight_, rhw = rowHeaderWidth_;
    // The separator line under the header, at y=hh-1, and the one right of the row header, at
    // x=rhw-1, go straight to the target. The parts stop one pixel short of them.
    if (hh > 0) {
        FillSolid(target_, 0, hh - 1, client_.right, 1, kBlack);
        const RECT header = {rhw, 0, client_.right, hh - 1};
        if (Meets(header, update)) {
            BeginPart(header);
            PaintHeader();
            EndPart(header);
        }
    }
    if (rhw > 0) {
        FillSolid(target_, rhw - 1, 0, 1, client_.bottom, kBlack);
        const RECT title = {0, 0, rhw - 1, hh - 1};
        // A header of height 1 is only its separator, so no row-title part is left to paint.
        if (hh > 1 && Meets(title, update)) {
            BeginPart(title);
            PaintRowTitle(title);
            EndPart(title);
        }
    }

    int y = area_.top;
    // Rows 0 to ctl->rows inclusive are walked. The loop stops early when no item is shown next or
    // the next row would start below the item area. The last rectangle is cut at area_.bottom.
    int item = ctl->shownCount > 0 ? PvlTree_ItemInRow(ctl, 0) : -1;
    for (int row = 0; row <= ctl->rows && item >= 0 && y < area_.bottom; row++) {
        const RECT rr = {area_.left, y, area_.right, std::min<int>(y + ctl->rowHeight, area_.bottom)};
        if (rr.right > rr.left && Meets(rr, update)) {
            BeginPart(rr);
            const bool ok = PaintItemRow(item, rr);
            EndPart(rr);
            if (!ok) return;   // the paint callback changed the items: the next paint shows them
        }
        // Drawn on the target after the row's copy, which would otherwise overwrite it. It is
        // drawn whether or not the row met the update rectangle.
        if (focus_ && item == ctl->caret) FocusRect(item, rr);
        // The row-header cell is rhw-1 wide, which leaves the separator column alone; a width of 1
        // leaves nothing to paint.
        if (ctl->rowHeaderShown && rhw > 1) {
            const RECT cell = {0, y, rhw - 1, rr.bottom};
            if (Meets(cell, update)) {
                BeginPart(cell);
                PaintRowHeaderCell(item, cell);
                EndPart(cell);
            }
        }
        y += ctl->rowHeight;
        item = PvlTree_NextShown(ctl, item);
    }
    if (y >= area_.bottom) return;
    // The space below the last shown row gets the background brush (possibly the parent's) or the
    // cell background in use.
    const RECT rest = {area_.left, y, area_.right, area_.bottom};
    if (ctl->bgBrush) {
        FillRect(target_, &rest, ctl->bgBrush);
    } else {
        FillRectColor(target_, rest, ctl->cellBgInUse);
    }
    const RECT firstFree = {area_.left, y, area_.right, std::min<int>(y + ctl->rowHeight, area_.bottom)};
    // A caret equal to the item count stands for the empty place after the last item, so its focus
    // rectangle marks the first free row.
    if (focus_ && ctl->caret == ctl->count) DrawFocusRect(target_, &firstFree);
    // In the same way, a drop target equal to the count is an insertion line below the last item.
    if (ctl->dropTarget == ctl->count && ctl->dropStyle == PVLTREE_DROP_LINE) {
        FillSolid(target_, area_.left, y, area_.right - area_.left, kDropLineHeight, PvlTree_Color(ctl, PVLTREECOLOR_DROPMARK));
    }
    if (rhw > 1) FillSolid(target_, 0, y, rhw - 1, area_.bottom - y, PvlTree_Color(ctl, PVLTREECOLOR_ROWHEADERBG));
}

void Painter::PaintHeader() {
    PVLTREE_INSTANCE *ctl = ctl_;
    // The header part ends above its black separator line.
    const int bottom = headerHeight_ - 1;
    const COLORREF bg = PvlTree_Color(ctl, PVLTREECOLOR_HEADERBG);
    const COLORREF light = PvlTree_Color(ctl, PVLTREECOLOR_HEADERHIGHLIGHT);
    const COLORREF dark = PvlTree_Color(ctl, PVLTREECOLOR_HEADERSHADOW);
    FillSolid(dc_, rowHeaderWidth_, 0, client_.right - rowHeaderWidth_, bottom, bg);
    const bool doubled = ctl->headerButtons && ctl->oldLook;
    // The break on x assumes column starts grow with k, so no later column can be visible once one
    // starts past the client edge. Example: rhw=40, hpos=100, start 120, width 60 gives x=60 and
    // the cell spans 60..118 with the separator at 119.
    for (int k = 0; k < ctl->columnCount; k++) {
        const int w = PvlTree_ColumnWidth(ctl, k, -1);
        if (w <= 0) continue;
        const int x = rowHeaderWidth_ - ctl->hpos + PvlTree_ColumnStart(ctl, k, -1);
        if (x >= client_.right) break;
        if (x + w <= rowHeaderWidth_) continue;
        const PVLTREE_COLUMNEX &col = ctl->columns[k];
        const RECT cell = {x, 0, x + w - 1, bottom};
        RECT inner = cell;
        // One inset pixel for a single bevel, or two when the old look draws buttons with a double
        // bevel.
        InflateRect(&inner, doubled ? -2 : -1, doubled ? -2 : -1);
        const bool disabled = (col.headerFlags & PVLTREE_HDR_DISABLED) || !windowEnabled_;
        const bool pressed = k == ctl->pressedHeader;
        CellLook look = {col.hBitmap, &ctl->headerBitmapSize, col.bitmapStyle, col.title,
                         col.headerFlags & PVLTREE_ALIGN_MASK, !disabled, pressed, bg,
                         PvlTree_Color(ctl, disabled ? PVLTREECOLOR_HEADERFGDISABLED : PVLTREECOLOR_HEADERFG),
                         ctl->headerFont};
        DrawCell(inner, look);
        // Header buttons are raised unless pressed. Without buttons, each header is sunken.
        if (ctl->headerButtons) {
            Bevel(dc_, cell, light, dark, !pressed);
            if (ctl->oldLook) {
                RECT second = cell;
                InflateRect(&second, -1, -1);
                Bevel(dc_, second, light, dark, !pressed);
            }
        } else {
            Bevel(dc_, cell, light, dark, false);
        }
        // The column's last pixel, left out of cell, carries the black separator between headers.
        FillSolid(dc_, x + w - 1, 0, 1, bottom, kBlack);
    }
}

void Painter::PaintRowTitle(const RECT &rc) {
    PVLTREE_INSTANCE *ctl = ctl_;
    const COLORREF bg = PvlTree_Color(ctl, PVLTREECOLOR_ROWTITLEBG);
    const COLORREF light = PvlTree_Color(ctl, PVLTREECOLOR_ROWTITLEHIGHLIGHT);
    const COLORREF dark = PvlTree_Color(ctl, PVLTREECOLOR_ROWTITLESHADOW);
    const bool doubled = ctl->rowTitleButton && ctl->oldLook;
    RECT inner = rc;
    InflateRect(&inner, doubled ? -2 : -1, doubled ? -2 : -1);
    const bool disabled = (ctl->rowTitleFlags & PVLTREE_HDR_DISABLED) || !windowEnabled_;
    const bool pressed = ctl->rowTitlePressed != FALSE;
    FillRectColor(dc_, rc, bg);
    CellLook look = {ctl->rowTitleBitmap, &ctl->rowTitleBitmapSize, static_cast<WORD>(ctl->rowTitleBitmapStyle),
                     ctl->rowTitle, ctl->rowTitleFlags & PVLTREE_ALIGN_MASK, !disabled, pressed, bg,
                     PvlTree_Color(ctl, disabled ? PVLTREECOLOR_ROWTITLEFGDISABLED : PVLTREECOLOR_ROWTITLEFG),
                     ctl->headerFont};
    DrawCell(inner, look);
    // The title is raised only as an unpressed button; otherwise it is sunken.
    const bool raised = ctl->rowTitleButton && !pressed;
    Bevel(dc_, rc, light, dark, raised);
    if (doubled) {
        RECT second = rc;
        InflateRect(&second, -1, -1);
        Bevel(dc_, second, light, dark, raised);
    }
}

void Painter::PaintRowHeaderCell(int item, const RECT &cell) {
    PVLTREE_INSTANCE *ctl = ctl_;
    const PVLTREE_ITEM *rec = ctl->items[item];
    const PVLTREE_ROWHEADERDATA *block = rec->rowHeaderCell;
    const bool selected = (rec->flags & PVLTREE_ITEM_SELECTED) != 0;
    const bool itemEnabled = (rec->flags & PVLTREE_ITEM_ENABLED) && windowEnabled_;
    const bool disabled = (ctl->rowHeaderFlags & PVLTREE_RH_DISABLED) || !itemEnabled;
    // Colours come from the table by state, then the item's own row-header block overrides each of
    // them that is not PVLTREE_NOCOLOR.
    COLORREF bg = PvlTree_Color(ctl, selected ? PVLTREECOLOR_ROWHEADERBGSEL : PVLTREECOLOR_ROWHEADERBG);
    COLORREF fg = PvlTree_Color(ctl, disabled ? PVLTREECOLOR_ROWHEADERFGDISABLED
                                              : selected ? PVLTREECOLOR_ROWHEADERFGSEL : PVLTREECOLOR_ROWHEADERFG);
    HBITMAP hbm = nullptr;
    WORD bitmapStyle = 0;
    if (block) {
        const COLORREF ownBg = selected ? block->colorBgSel : block->colorBg;
        const COLORREF ownFg = selected ? block->colorFgSel : block->colorFg;
        if (ownBg != PVLTREE_NOCOLOR) bg = ownBg;
        if (ownFg != PVLTREE_NOCOLOR) fg = ownFg;
        hbm = block->hBitmap;
        bitmapStyle = block->bitmapStyle;
    }
    char number[kRowHeaderNumberBuf];
    // The returned text may point into number, which lives until DrawCell below has used it.
    const char *text = PvlTree_RowHeaderText(ctl, item, number);
    // Styles 2, 4 and 6 are flat: they never look pressed or doubled, and get a single sunken
    // edge. Otherwise a selected row's cell looks pressed unless PVLTREE_RH_NOTPRESSED is set.
    const bool flat = ctl->rowHeaderStyle == 2 || ctl->rowHeaderStyle == 4 || ctl->rowHeaderStyle == 6;
    const bool pressed = !flat && selected && !(ctl->rowHeaderFlags & PVLTREE_RH_NOTPRESSED);
    const bool doubled = !flat && ctl->oldLook;
    const COLORREF light = PvlTree_Color(ctl, PVLTREECOLOR_ROWHEADERHIGHLIGHT);
    const COLORREF dark = PvlTree_Color(ctl, PVLTREECOLOR_ROWHEADERSHADOW);

    // The frame leaves out the cell's bottom pixel, which takes the black separator line drawn
    // last.
    const RECT frame = {cell.left, cell.top, cell.right, cell.bottom - 1};
    RECT inner = frame;
    InflateRect(&inner, doubled ? -2 : -1, doubled ? -2 : -1);
    FillRectColor(dc_, frame, bg);
    CellLook look = {hbm, &ctl->rowHeaderBitmapSize, bitmapStyle, text, ctl->rowHeaderFlags & PVLTREE_ALIGN_MASK,
                     !disabled, pressed, bg, fg, ctl->rowHeaderFont};
    DrawCell(inner, look);
    const bool raised = !flat && !pressed;
    Bevel(dc_, frame, light, dark, raised);
    if (doubled) {
        RECT second = frame;
        InflateRect(&second, -1, -1);
        Bevel(dc_, second, light, dark, raised);
    }
    FillSolid(dc_, cell.left, cell.bottom - 1, cell.right - cell.left, 1, kBlack);
}

// The rectangle for focus, drop and inactive-selection marks. With 3-D items it starts 2 pixels
// past the text start and shrinks 2 pixels at top and bottom, so it sits inside the bevels. With
// text highlighting it starts at the text. Otherwise it starts at the scrolled row origin.
// Example: row.left 0, hpos 10, textStart 50 with 3-D items gives left 42.
RECT Painter::MarkRect(int level, const RECT &row, int x0) const {
    const int textStart = PvlTree_TextStart(ctl_, level);
    RECT rc = row;
    if (ctl_->items3D) {
        rc.left = x0 + textStart + k3DMarkInset;
        rc.top += k3DMarkInset;
        rc.bottom -= k3DMarkInset;
    } else if (ctl_->textHighlight) {
        rc.left = x0 + textStart;
    } else {
        rc.left = x0;
    }
    // A horizontal grid line owns the row's last pixel, so the mark stops above it.
    if (HorzGrid()) rc.bottom -= 1;
    return rc;
}

void Painter::FocusRect(int item, const RECT &row) {
    const int level = PvlTree_Level(ctl_, item);
    RECT rc = MarkRect(level, row, row.left - ctl_->hpos);
    // A plain row's focus rectangle starts at the visible row edge rather than at the scrolled
    // origin. Every mode is then clamped to that edge, and an empty rectangle is not drawn because
    // DrawFocusRect inverts pixels.
    if (!ctl_->items3D && !ctl_->textHighlight) rc.left = row.left;
    rc.left = std::max(rc.left, row.left);
    if (rc.right > rc.left && rc.bottom > rc.top) DrawFocusRect(target_, &rc);
}

bool Painter::PaintItemRow(int item, const RECT &row) {
    PVLTREE_INSTANCE *ctl = ctl_;
    PVLTREE_ITEM *rec = ctl->items[item];
    const int level = PvlTree_Level(ctl, item);
    const bool hasChildren = PvlTree_HasChildren(ctl, item) != FALSE;
    const bool expanded = PvlTree_IsExpanded(ctl, item) != FALSE;
    const bool selected = (rec->flags & PVLTREE_ITEM_SELECTED) != 0;
    bool enabled = (rec->flags & PVLTREE_ITEM_ENABLED) && windowEnabled_;

    COLORREF treeFg = ctl->treeFgInUse, treeBg = ctl->treeBgInUse;
    COLORREF cellFg = ctl->cellFgInUse, cellBg = ctl->cellBgInUse;
    COLORREF mark = PvlTree_Color(ctl, PVLTREECOLOR_BGSEL);
    bool selectionColors = false;
    // A disabled window greys the whole row. A disabled item greys only its cells. A selected item
    // gets selection colours when focused, or when the inactive-selection mode is neither 1 nor 2.
    // The tree part shares them only without 3-D items or text highlighting. mark is the colour
    // for frames drawn later.
    if (!windowEnabled_) {
        treeFg = cellFg = PvlTree_Color(ctl, PVLTREECOLOR_FGDISABLED);
        treeBg = cellBg = mark = ctl->cellBgInUse;
    } else if (!(rec->flags & PVLTREE_ITEM_ENABLED)) {
        cellFg = PvlTree_Color(ctl, PVLTREECOLOR_FGDISABLED);
        cellBg = mark = ctl->cellBgInUse;
    } else if (selected && (focus_ || (ctl->inactiveSel != 1 && ctl->inactiveSel != 2))) {
        cellFg = PvlTree_Color(ctl, PVLTREECOLOR_FGSEL);
        cellBg = PvlTree_Color(ctl, PVLTREECOLOR_BGSEL);
        if (!ctl->items3D && !ctl->textHighlight) {
            treeFg = cellFg;
            treeBg = cellBg;
        }
        mark = cellBg;
        selectionColors = true;
    }
    const int picture = !hasChildren ? 2 : expanded ? 1 : 0;   // leaf, expanded, collapsed
    HBITMAP itemBitmap = rec->hBitmap;
    HBITMAP leftPicture = ctl->leftPics[picture];
    // An item's own picture takes precedence over the shared one for its state.
    HBITMAP textPicture = rec->hPicture ? rec->hPicture : ctl->pics[picture];
    HFONT font = ctl->font;
    HPEN pen = nullptr;
    char **texts = rec->texts;

    // The callback receives the colours, font, bitmaps, enabled state and texts worked out so far,
    // and may change any of them; hLinePen starts null and may be set to a pen for the lines.
    // Because the callback can destroy the control or change its items, the row is abandoned,
    // returning false, unless the same record is still at this index.
    if (ctl->paintProc) {
        PVLTREE_PAINTINFO info = {GetDlgCtrlID(ctl->hwnd), ctl->hwnd, item, selected, hasChildren, expanded,
                                  ctl->columnCount, treeFg, treeBg, cellFg, cellBg, font, itemBitmap,
                                  leftPicture, textPicture, nullptr, enabled, texts};
        ctl->paintProc(ctl->hwnd, &info, ctl->paintData);
        if (ctl->destroyed || item >= ctl->count || ctl->items[item] != rec) return false;
        treeFg = info.colorTreeFg;
        treeBg = info.colorTreeBg;
        cellFg = info.colorCellFg;
        cellBg = info.colorCellBg;
        font = info.hFont;
        itemBitmap = info.hItemBitmap;
        leftPicture = info.hLeftPicture;
        textPicture = info.hPicture;
        pen = info.hLinePen;
        // While the window is disabled, the callback cannot make the row look enabled.
        if (windowEnabled_) enabled = info.enabled != FALSE;
        if (info.texts) texts = info.texts;
    }

    // The row origin shifted by the horizontal scroll. Example: row.left 0 and hpos 30 give
    // x0=-30, so the tree part starts off the row's left edge.
    const int x0 = row.left - ctl->hpos;
    const int cw = ctl->charWidth;
    const int bitmapArea = PvlTree_ItemBitmapArea(ctl);
    const int leftPictureArea = PvlTree_LeftPictureArea(ctl);
    const int textStart = PvlTree_TextStart(ctl, level);
    const int height = row.bottom - row.top;
    FillSolid(dc_, x0, row.top, textStart, height, treeBg);
    // Item bitmaps and left pictures follow only the window's state, while the text picture below
    // also follows the item's enabled state.
    if (ctl->itemBitmaps && itemBitmap) DrawCentered(itemBitmap, x0 + cw, row, ctl->itemBitmapSize, treeBg, windowEnabled_);
    if (ctl->leftPictures && leftPicture) {
        DrawCentered(leftPicture, x0 + cw + bitmapArea, row, ctl->leftPicSize, treeBg, windowEnabled_);
    }
    if (ctl->rootButtons && level == 0 && hasChildren) {
        DrawButton(x0 + cw + bitmapArea + leftPictureArea, row, expanded, ctl->buttonPressItem == item, treeBg);
    }
    if (ctl->lines) DrawLines(item, level, row, x0, treeFg, treeBg, pen, hasChildren, expanded);
    if (ctl->pictures && textPicture) {
        const int x = x0 + bitmapArea + leftPictureArea + PvlTree_RootButtonArea(ctl) + PvlTree_Indent(ctl, level);
        DrawCentered(textPicture, x, row, ctl->picSize, treeBg, enabled);
    }

    SetTextColor(dc_, cellFg);
    // The same increasing-start assumption as in the header lets the loop stop at the first column
    // past the row. texts must hold an entry for every column.
    for (int c = 0; c < ctl->columnCount; c++) {
        const int w = PvlTree_ColumnWidth(ctl, c, level);
        if (w <= 0) continue;
        const int x = x0 + PvlTree_ColumnStart(ctl, c, level);
        if (x >= row.right) break;
        if (x + w <= row.left) continue;
        const PVLTREE_CELLDATA *block = rec->cells ? &rec->cells[c] : nullptr;
        CellLook look = {nullptr, &ctl->cellBitmapSize, 0, texts[c], ctl->columns[c].cellFormat, enabled, false,
                         cellBg, cellFg, font};
        if (block) {
            // A cell's selection colours apply only when the row actually uses selection colours.
            const COLORREF ownBg = selectionColors ? block->colorBgSel : block->colorBg;
            const COLORREF ownFg = selectionColors ? block->colorFgSel : block->colorFg;
            if (ownBg != PVLTREE_NOCOLOR) look.bg = ownBg;
            if (ownFg != PVLTREE_NOCOLOR) look.fg = ownFg;
            if (block->hFont) look.font = block->hFont;
            look.bitmap = block->hBitmap;
            look.bitmapStyle = block->bitmapStyle;
        }
        const RECT cell = {x, row.top, x + w, row.bottom};
        DrawCell(cell, look);
        // The vertical grid line takes the cell's own last pixel and is drawn only between at
        // least two columns.
        if (ctl->gridLines && ctl->columnCount >= 2 && (ctl->gridStyle == 0 || ctl->gridStyle == 2)) {
            FillSolid(dc_, x + w - 1, row.top, 1, height, PvlTree_Color(ctl, PVLTREECOLOR_GRIDVERT));
        }
    }
    // Requires at least one column. Cell background fills the space from the end of the last
    // column to the row's right edge, except when that column's width field is -1. If the end lies
    // past the row, FillSolid draws nothing.
    const int last = ctl->columnCount - 1;
    if (ctl->columns[last].width != -1) {
        const int end = x0 + PvlTree_ColumnStart(ctl, last, level) + PvlTree_ColumnWidth(ctl, last, level);
        FillSolid(dc_, end, row.top, row.right - end, height, cellBg);
    }

    if (ctl->items3D) {
        const COLORREF light = PvlTree_Color(ctl, PVLTREECOLOR_HIGHLIGHT);
        const COLORREF dark = PvlTree_Color(ctl, PVLTREECOLOR_SHADOW);
        // Both bevels run on past the right edge: a 3-D row has no right side.
        RECT outer = {x0 + textStart, row.top, row.right + 2, row.bottom};
        // Two nested bevels: selected rows are raised, all others sunken.
        Bevel(dc_, outer, light, dark, selected);
        InflateRect(&outer, -1, -1);
        Bevel(dc_, outer, light, dark, selected);
    } else if (HorzGrid()) {
        FillSolid(dc_, x0, row.bottom - 1, row.right - x0, 1, PvlTree_Color(ctl, PVLTREECOLOR_GRIDHORZ));
    }

    if (item == ctl->dropTarget) {
        // The table entry is read directly, so an unset drop colour falls back to mark, which
        // follows the row's state, instead of the table's default.
        const COLORREF color = ctl->colors[PVLTREECOLOR_DROPMARK] != PVLTREE_NOCOLOR ? ctl->colors[PVLTREECOLOR_DROPMARK] : mark;
        if (ctl->dropStyle == PVLTREE_DROP_LINE) {
            FillSolid(dc_, x0, row.top, row.right - x0, kDropLineHeight, color);
        } else {
            Frame(dc_, MarkRect(level, row, x0), color);
        }
    } else if (selected && enabled && windowEnabled_ && !focus_ && ctl->inactiveSel == 1) {
        Frame(dc_, MarkRect(level, row, x0), mark);
    }
    return true;
}

void Painter::DrawLines(int item, int level, const RECT &row, int x0, COLORREF color, COLORREF bg, HPEN pen,
                        bool hasChildren, bool expanded) {
    PVLTREE_INSTANCE *ctl = ctl_;
    const int s = PvlTree_IndentStep(ctl);
    const int x1 = x0 + PvlTree_LinesX1(ctl);
    const int mid = row.top + ctl->rowHeight / 2;
    // Without a pen from the callback, a one-pixel pen in the tree colour is made here: solid
    // while the window is enabled, dotted while disabled. A callback's pen is used but never
    // deleted.
    HPEN own = pen ? nullptr : CreatePen(windowEnabled_ ? PS_SOLID : PS_DOT, 1, color);
    HGDIOBJ old = SelectObject(dc_, pen ? pen : own);
    const int parent = PvlTree_Parent(ctl, item);
    // p is the parent's level, 0 for an item without a parent, and the connector runs in column p.
    const int p = parent >= 0 ? PvlTree_Level(ctl, parent) : 0;
    // Example: s=16, x1=20, p=0, level 1. The vertical runs at x=28, full height when
    // PvlTree_HasLaterAt holds, so it carries on into the next row, otherwise down to mid only.
    // The horizontal runs from 28 to 36, exclusive.
    if (level >= 1) {
        const int x = x1 + p * s + s / 2;
        if (PvlTree_HasLaterAt(ctl, item, p, level)) {
            Line(dc_, x, row.top, x, row.bottom);
            // Dotted lines of consecutive rows join.
            SetPixel(dc_, x, row.top, GetPixel(dc_, x, row.top + 1));
        } else {
            Line(dc_, x, row.top, x, mid);
        }
        Line(dc_, x, mid, x1 + p * s + s, mid);
        // An item more than one level below its parent carries its horizontal on to its own
        // indent.
        if (level > p + 1) Line(dc_, x1 + (p + 1) * s, mid, x1 + level * s, mid);
    }
    // An expanded parent with pictures gets a line from the picture's centre down to the row
    // bottom, meeting its first child's connector.
    if (ctl->pictures && expanded && hasChildren) {
        const int x = x1 + level * s + s / 2;
        Line(dc_, x, mid, x, row.bottom);
    }
    // Each ancestor at level 1 or more that PvlTree_HasLaterAt says continues gets a pass-through
    // vertical in its own parent's column. The climb stops at a level-0 ancestor or one without a
    // parent.
    for (int a = parent; a >= 0;) {
        const int aLevel = PvlTree_Level(ctl, a);
        if (aLevel < 1) break;
        const int ap = PvlTree_Parent(ctl, a);
        const int apLevel = ap >= 0 ? PvlTree_Level(ctl, ap) : 0;
        if (PvlTree_HasLaterAt(ctl, a, apLevel, aLevel)) {
            const int x = x1 + apLevel * s + s / 2;
            Line(dc_, x, row.top, x, row.bottom);
        }
        a = ap;
    }
    // The pen is selected out before it is deleted, since a pen still selected into a DC cannot be
    // deleted.
    SelectObject(dc_, old);
    if (own) DeleteObject(own);
    // Buttons are drawn after the lines so they cover the junction, centred in the parent's
    // column. Example: s=16 and bw=9 put the button 3 pixels into it.
    if (level >= 1 && ctl->buttons && hasChildren) {
        const int bw = PvlTree_ButtonWidth(ctl);
        DrawButton(x1 + p * s + (s - bw) / 2, row, expanded, ctl->buttonPressItem == item, bg);
    }
}

void Painter::DrawButton(int x, const RECT &row, bool expanded, bool pressed, COLORREF bg) {
    PVLTREE_INSTANCE *ctl = ctl_;
    const int bw = PvlTree_ButtonWidth(ctl);
    const int bh = ctl->buttonSize.bmHeight;
    // The button bitmap is a strip of four images, each bw wide, and the source x is the index
    // times bw. Example: expanded and pressed gives 3*bw.
    const int image = (expanded ? 1 : 0) + (pressed ? 2 : 0);   // plus, minus, and both pressed
    const int y = row.top + (ctl->rowHeight - bh) / 2;
    DrawTransparent(ctl->buttonBitmap, image * bw, bw, bh, x, y, bg, windowEnabled_);
}

void Painter::DrawCentered(HBITMAP hbm, int x, const RECT &row, const BITMAP &size, COLORREF bg, bool enabled) {
    // The offset is clamped at 0, so a bitmap taller than the row starts at the row top and is cut
    // at its bottom. Example: rowHeight 16 and bmHeight 20 give -2, clamped to 0.
    const int y = row.top + std::max((ctl_->rowHeight - static_cast<int>(size.bmHeight)) / 2, 0);
    DrawTransparent(hbm, 0, size.bmWidth, size.bmHeight, x, y, bg, enabled);
}

// The top-left pixel of the image is its transparent colour: those pixels take the
// background. A disabled image is drawn as an embossed silhouette.
void Painter::DrawTransparent(HBITMAP hbm, int srcX, int w, int h, int x, int y, COLORREF bg, bool enabled) {
    BITMAP bm;
    if (!ValidBitmapSize(hbm, &bm)) return;
    // An image smaller than the common size of its kind is not read beyond its edges.
    w = std::min<int>(w, bm.bmWidth - srcX);
    h = std::min<int>(h, bm.bmHeight);
    if (w <= 0 || h <= 0) return;
    HGDIOBJ oldImage = SelectObject(bitmapDC_, hbm);
    HBITMAP mask = CreateBitmap(w, h, 1, 1, nullptr);
    if (!mask) {
        SelectObject(bitmapDC_, oldImage);
        return;
    }
    HGDIOBJ oldMask = SelectObject(maskDC_, mask);
    // In a colour-to-monochrome copy, pixels equal to the source background colour become white
    // and all others black. Setting it to the slice's top-left pixel makes the mask white exactly
    // where the image is transparent. For a strip, that is each image's own corner pixel.
    const COLORREF oldImageBk = SetBkColor(bitmapDC_, GetPixel(bitmapDC_, srcX, 0));
    BitBlt(maskDC_, 0, 0, w, h, bitmapDC_, srcX, 0, SRCCOPY);
    SetBkColor(bitmapDC_, oldImageBk);

    // Black text and white background make the monochrome mask expand to black and white on the
    // colour DC in the raster operations below; both are restored afterwards.
    const COLORREF oldText = SetTextColor(dc_, kBlack);
    const COLORREF oldBk = SetBkColor(dc_, kWhite);
    if (enabled) {
        // The image is copied whole, then the background brush is laid over the pixels whose mask
        // is white.
        BitBlt(dc_, x, y, w, h, bitmapDC_, srcX, 0, SRCCOPY);
        HBRUSH brush = CreateSolidBrush(bg);
        HGDIOBJ oldBrush = SelectObject(dc_, brush);
        BitBlt(dc_, x, y, w, h, maskDC_, 0, 0, kRopBrushWhereMaskWhite);
        SelectObject(dc_, oldBrush);
        DeleteObject(brush);
    } else {
        // The brush goes only where the mask is black, that is, on the image's opaque pixels. The
        // highlight is drawn first, offset by one pixel, then the shadow on top, which leaves a
        // light edge at the bottom right.
        const struct { int offset; int color; } passes[] = {{1, COLOR_BTNHIGHLIGHT}, {0, COLOR_BTNSHADOW}};
        for (const auto &pass : passes) {
            HBRUSH brush = CreateSolidBrush(GetSysColor(pass.color));
            HGDIOBJ oldBrush = SelectObject(dc_, brush);
            BitBlt(dc_, x + pass.offset, y + pass.offset, w, h, maskDC_, 0, 0, kRopBrushWhereMaskBlack);
            SelectObject(dc_, oldBrush);
            DeleteObject(brush);
        }
    }
    SetTextColor(dc_, oldText);
    SetBkColor(dc_, oldBk);
    SelectObject(maskDC_, oldMask);
    DeleteObject(mask);
    SelectObject(bitmapDC_, oldImage);
}

// The x where contents of the given width start in rc, by the alignment, a half margin of
// a = charWidth kept on either side.
int AlignedX(int align, const RECT &rc, int width, int a) {
    // Example: rc 0..100, width 40, a=8. Centre gives (100-40-8)/2+4=30, right gives
    // max(100-1-4-40, 4)=55, and left gives 4. The clamps keep a start at least a half margin in
    // when the contents are too wide.
    const int w = rc.right - rc.left;
    switch (align) {
    case PVLTREE_ALIGN_CENTER: return rc.left + std::max((w - width - a) / 2, 0) + a / 2;
    case PVLTREE_ALIGN_RIGHT: return std::max<int>(rc.right - 1 - a / 2 - width, rc.left + a / 2);
    default: return rc.left + a / 2;
    }
}

// The contents of a cell, a header, the row title or a row-header cell: the background, the
// text and the bitmap placed by the alignment and the bitmap style.
void Painter::DrawCell(const RECT &rcCell, const CellLook &look) {
    PVLTREE_INSTANCE *ctl = ctl_;
    // PVLTREE_NOCOLOR means the background brush, when one exists.
    if (look.bg == PVLTREE_NOCOLOR && ctl->bgBrush) {
        FillRect(dc_, &rcCell, ctl->bgBrush);
    } else {
        FillRectColor(dc_, rcCell, look.bg);
    }
    RECT rc = rcCell;
    // The old look shifts a pressed cell's contents one pixel right and down.
    if (look.pressed && ctl->oldLook) OffsetRect(&rc, 1, 1);
    HGDIOBJ oldFont = look.font ? SelectObject(dc_, look.font) : nullptr;
    if (look.fg != PVLTREE_NOCOLOR) SetTextColor(dc_, look.fg);

    const int align = static_cast<int>(look.format & PVLTREE_ALIGN_MASK);
    UINT flags = DT_NOPREFIX | (align == PVLTREE_ALIGN_CENTER ? DT_CENTER : align == PVLTREE_ALIGN_RIGHT ? DT_RIGHT : 0);
    if (!(look.format & PVLTREE_CELL_MULTILINE)) flags |= DT_SINGLELINE;
    const int a = ctl->charWidth;
    const int w = rc.right - rc.left;
    BITMAP bm;
    const bool hasBitmap = ValidBitmapSize(look.bitmap, &bm);
    // The layout uses the common bitmap width of the kind, not the bitmap's own; DrawTransparent
    // cuts a smaller bitmap to its real size.
    const int b = hasBitmap ? look.bitmapSize->bmWidth : 0;
    const bool bitmapOnly = hasBitmap && (look.bitmapStyle & PVLTREE_BMP_ONLY);
    const bool hasText = !bitmapOnly && look.text && *look.text;
    int measured = 0;
    if (hasText) {
        RECT calc = {0, 0, w, rc.bottom - rc.top};
        ::DrawTextA(dc_, look.text, -1, &calc, flags | DT_CALCRECT);
        measured = calc.right - calc.left;
    }
    int tx = 0, tw = 0, bx = 0;
    // Without a bitmap, the text is capped at the width less the two half margins. A bitmap alone
    // is always centred, whatever the alignment. A bitmap without text sits a half margin from the
    // left, or from the right with PVLTREE_BMP_RIGHT, clamped so it never starts left of the
    // margin.
    if (!hasBitmap) {
        tw = std::min(measured, w - a);
        tx = AlignedX(align, rc, tw, a);
    } else if (bitmapOnly) {
        bx = rc.left + std::max((w - b - a) / 2, 0) + a / 2;
    } else if (!hasText) {
        bx = (look.bitmapStyle & PVLTREE_BMP_RIGHT) ? rc.right - a / 2 - b - 1 : rc.left + a / 2;
        bx = std::max<int>(bx, rc.left + a / 2);
    } else if (look.bitmapStyle & PVLTREE_BMP_RIGHT) {
        tw = std::min(measured, w - b - 3 * a / 2);
        tx = AlignedX(align, rc, tw + b + a / 2, a);
        bx = std::max<int>(tx + tw + a / 2, rc.left + a / 2);
    } else {
        tw = std::min(measured, w - b - 3 * a / 2);
        bx = AlignedX(align, rc, tw + b + a / 2, a);
        tx = std::max<int>(bx + b + a / 2, rc.left + a / 2);
    }
    if (hasText && tw > 0) {
        // The text rectangle places the text and bounds the ellipsis; only the cell clips it:
        // a glyph may put ink past its advance width (the faces substituted for small raster
        // fonts do, by up to 2 pixels, and italics do), and the measured width would cut off
        // such a text's last letter. A text too wide for its cell stops at its bitmap instead
        // of showing again on the bitmap's far side.
        const RECT textRect = {tx, rc.top, tx + tw, rc.bottom};
        RECT clip = rcCell;
        if (hasBitmap && (look.bitmapStyle & PVLTREE_BMP_RIGHT)) {
            clip.right = std::min<int>(clip.right, bx);
        } else if (hasBitmap) {
            clip.left = std::max<int>(clip.left, bx + b);
        }
        const int saved = SaveDC(dc_);
        IntersectClipRect(dc_, clip.left, clip.top, clip.right, clip.bottom);
        DrawText(look.text, textRect, flags | DT_NOCLIP, align);
        RestoreDC(dc_, saved);
    }
    if (hasBitmap) {
        const int h = look.bitmapSize->bmHeight;
        const int y = rc.top + std::max((static_cast<int>(rc.bottom - rc.top) - h) / 2, 0);
        // The transparent pixels take the cell's colour, or the cell background in use when the
        // cell follows the brush.
        DrawTransparent(look.bitmap, 0, b, h, bx, y, look.bg == PVLTREE_NOCOLOR ? ctl->cellBgInUse : look.bg, look.enabled);
    }
    if (oldFont) SelectObject(dc_, oldFont);
}

// Cell text, vertically centred; with the ellipsis option a single line that does not fit
// ends in "..." at the edge its alignment gives.
void Painter::DrawText(const char *text, const RECT &rc, UINT flags, int align) {
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    // A text holding a line break is never treated as a single line for the ellipsis, even with
    // DT_SINGLELINE.
    const bool singleLine = (flags & DT_SINGLELINE) && !strpbrk(text, "\r\n");
    if (!ctl_->ellipsis || !singleLine) {
        // Measured first so the text block can be centred by its computed height. Example: a
        // 40-pixel cell and a 16-pixel block give a top offset of 12.
        RECT calc = rc;
        ::DrawTextA(dc_, text, -1, &calc, flags | DT_CALCRECT);
        RECT out = rc;
        out.top = rc.top + (height - (calc.bottom - calc.top)) / 2;
        out.bottom = out.top + (calc.bottom - calc.top);
        ::DrawTextA(dc_, text, -1, &out, flags);
        return;
    }
    const int length = static_cast<int>(strlen(text));
    SIZE full;
    GetTextExtentPoint32A(dc_, text, length, &full);
    RECT out = rc;
    if (full.cx <= width) {
        ::DrawTextA(dc_, text, -1, &out, flags | DT_VCENTER);
        return;
    }
    SIZE dots;
    GetTextExtentPoint32A(dc_, kEllipsis, static_cast<int>(sizeof(kEllipsis) - 1), &dots);
    int fit = 0;
    SIZE part = {};
    // The count of characters that fit beside the dots. If none fit, only the dots are drawn.
    GetTextExtentExPointA(dc_, text, length, std::max(width - static_cast<int>(dots.cx), 0), &fit, nullptr, &part);
    if (fit <= 0) {
        ::DrawTextA(dc_, kEllipsis, -1, &out, flags | DT_VCENTER);
        return;
    }
    GetTextExtentPoint32A(dc_, text, fit, &part);
    // Example: width 60, dots 9, and 7 characters fitting in 49 pixels give total 58; right
    // alignment starts at rc.right-58.
    const int total = part.cx + dots.cx;
    int x = rc.left;
    if (align == PVLTREE_ALIGN_CENTER) x = rc.left + (width - total) / 2;
    if (align == PVLTREE_ALIGN_RIGHT) x = rc.right - total;
    const int y = rc.top + (height - full.cy) / 2;
    // TA_UPDATECP makes the second TextOut continue where the first ended, so the dots follow the
    // fitted characters exactly. MoveToEx sets the starting point.
    const UINT oldAlign = SetTextAlign(dc_, TA_UPDATECP);
    MoveToEx(dc_, x, y, nullptr);
    TextOutA(dc_, 0, 0, text, fit);
    TextOutA(dc_, 0, 0, kEllipsis, static_cast<int>(sizeof(kEllipsis) - 1));
    SetTextAlign(dc_, oldAlign);
}

}  // namespace

extern "C" {

COLORREF PvlTree_Color(PVLTREE_INSTANCE *ctl, int index) {
    // An out-of-range index yields the window colour instead of reading outside the table.
    if (index < 0 || index >= PVLTREE_NCOLORS) return GetSysColor(COLOR_WINDOW);
    if (ctl->colors[index] != PVLTREE_NOCOLOR) return ctl->colors[index];
    switch (const int rule = kColorDefaults[index]) {
    case kGreyRule: return GreyRule();
    // Item colours follow the colours in use once they are known; before that, they follow the 3-D
    // mode's system colours.
    case kItemBg:
        if (ctl->cellBgInUse != PVLTREE_NOCOLOR) return ctl->cellBgInUse;
        return GetSysColor(ctl->items3D ? COLOR_BTNFACE : COLOR_WINDOW);
    case kItemFg:
        if (ctl->cellFgInUse != PVLTREE_NOCOLOR) return ctl->cellFgInUse;
        return GetSysColor(ctl->items3D ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
    // Resolves through the selection background, which therefore must not map to this rule itself.
    case kSelectionBg: return PvlTree_Color(ctl, PVLTREECOLOR_BGSEL);
    default: return GetSysColor(rule);
    }
}

BOOL PvlTree_UpdateColorsInUse(PVLTREE_INSTANCE *ctl, HDC hdc) {
    HWND hwnd = ctl->hwnd;
    COLORREF fg, bg;
    HBRUSH parentBrush = nullptr;
    // Only when neither item colour is set is the parent asked, with WM_CTLCOLORLISTBOX. The text
    // and background colours it leaves on the DC are read, and SaveDC/RestoreDC keep them from
    // lingering on that DC.
    if (ctl->colors[PVLTREECOLOR_BG] == PVLTREE_NOCOLOR && ctl->colors[PVLTREECOLOR_FG] == PVLTREE_NOCOLOR) {
        fg = GetSysColor(ctl->items3D ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
        bg = GetSysColor(ctl->items3D ? COLOR_BTNFACE : COLOR_WINDOW);
        HWND parent = GetParent(hwnd);
        if (parent && GetWindow(hwnd, GW_CHILD)) {
            // The parent's answer may be meant for the in-place child: keep what is in use.
            if (ctl->bgBrush) return FALSE;
        } else if (parent) {
            HDC dc = hdc ? hdc : GetDC(hwnd);
            const int saved = SaveDC(dc);
            HBRUSH brush = reinterpret_cast<HBRUSH>(SendMessageA(parent, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                                                                reinterpret_cast<LPARAM>(hwnd)));
            if (brush) {
                const COLORREF parentFg = GetTextColor(dc);
                const COLORREF parentBg = GetBkColor(dc);
                const bool plainWindow = parentFg == GetSysColor(COLOR_WINDOWTEXT) && parentBg == GetSysColor(COLOR_WINDOW);
                // With 3-D items, a parent that answers plain window colours is ignored, so the
                // button-face look stays.
                if (!(ctl->items3D && plainWindow)) {
                    fg = parentFg;
                    bg = parentBg;
                    parentBrush = brush;
                }
            }
            RestoreDC(dc, saved);
            if (!hdc) ReleaseDC(hwnd, dc);
        }
    } else {
        // When either colour is set, the other one falls back to the plain window colour, whatever
        // the 3-D mode.
        fg = ctl->colors[PVLTREECOLOR_FG] != PVLTREE_NOCOLOR ? ctl->colors[PVLTREECOLOR_FG] : GetSysColor(COLOR_WINDOWTEXT);
        bg = ctl->colors[PVLTREECOLOR_BG] != PVLTREE_NOCOLOR ? ctl->colors[PVLTREECOLOR_BG] : GetSysColor(COLOR_WINDOW);
    }
    // Tree and cell colours in use are set together; the result reports whether any of the four
    // changed.
    const bool changed = fg != ctl->treeFgInUse || bg != ctl->treeBgInUse || fg != ctl->cellFgInUse || bg != ctl->cellBgInUse;
    ctl->treeFgInUse = ctl->cellFgInUse = fg;
    ctl->treeBgInUse = ctl->cellBgInUse = bg;
    // Only a brush made here is deleted; the parent's brush is kept and marked shared, so it is
    // never deleted by this code.
    if (ctl->bgBrush && !ctl->bgBrushShared) DeleteObject(ctl->bgBrush);
    ctl->bgBrush = parentBrush ? parentBrush : CreateSolidBrush(bg);
    ctl->bgBrushShared = parentBrush != nullptr;
    return changed;
}

LRESULT PvlTree_OnPaint(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM) {
    // WM_PRINT paints the whole client area into the given DC at once; a colour change also
    // invalidates the window for its own next paint.
    if (msg == WM_PRINT && wParam) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (PvlTree_UpdateColorsInUse(ctl, dc)) PvlTree_InvalidateAll(ctl, TRUE);
        RECT client;
        GetClientRect(ctl->hwnd, &client);
        Painter(ctl, dc).PaintAll(client);
        return 0;
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(ctl->hwnd, &ps);
    // What is painted already shows the old colours: paint all again with the new ones. A
    // parent that answers differently every time gets one such repaint, not an endless row.
    if (PvlTree_UpdateColorsInUse(ctl, dc) && ctl->paintColorChanges == 0) {
        ctl->paintColorChanges = 1;
        PvlTree_InvalidateAll(ctl, TRUE);
        PVLTRACE("Redraw all due to color change");
    } else {
        ctl->paintColorChanges = 0;
        Painter(ctl, dc).PaintAll(ps.rcPaint);
    }
    EndPaint(ctl->hwnd, &ps);
    return 0;
}

LRESULT PvlTree_OnGetColors(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    // The buffer must hold the whole colour table; a null buffer is ignored.
    if (lParam) CopyMemory(reinterpret_cast<void *>(lParam), ctl->colors, sizeof(ctl->colors));
    return 0;
}

LRESULT PvlTree_OnSetColors(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    // The in-place child is closed before the colours are recomputed, because while the control
    // has a child window and a brush, PvlTree_UpdateColorsInUse keeps the colours in use as they
    // are.
    PvlTree_CloseChild(ctl);
    if (lParam) CopyMemory(ctl->colors, reinterpret_cast<const void *>(lParam), sizeof(ctl->colors));
    PvlTree_UpdateColorsInUse(ctl, nullptr);
    PvlTree_InvalidateAll(ctl, TRUE);
    return 0;
}

}  // extern "C"
