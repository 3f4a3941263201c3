// Mouse input: where a press lands (row title, column header or border, row-header cell, the
// areas of an item row), the notifications of presses and releases, the header and row-title
// push buttons, dragging column borders, swipe selection, drag and drop of the selection with
// its drop-target marks, the auto-scroll timers, the cursor over column borders, and the end
// of every mouse mode. Expanding, dropping and editing are the parent's job.
#include "tree/pvltree_internal.h"
#include <algorithm>
#include <cstdlib>

namespace {

// The one timer id shared by the drag-scroll and column-size timers, so starting either replaces
// whichever is running; ctl->timer holds the id SetTimer returns, and a zero elapse fires as often
// as the system allows.
constexpr UINT_PTR kTimerId = 1;
constexpr int kBorderReach = 4;        // pixels on either side of a column border that size it
constexpr int kTrackHalfWidth = 1;     // the column-sizing tracking line is 2 pixels wide
// For example, an item area 640 pixels wide scrolls 80 pixels per tick.
constexpr int kColumnScrollDivisor = 8;   // the column-size timer scrolls an eighth of the area

// kNoButton in dragInfo.button means no press is under way; while another value is stored, presses
// of other buttons are dropped.
enum { kNoButton = 0, kLeftButton = 1, kMiddleButton = 2, kRightButton = 3 };
// PvlTree_OnSetDragMode turns any mode above this into mode 0.
enum { kDragModeLast = 5 };

// base + a PVLTREEAREA_* value gives the notification code for a press in that area.
struct ButtonMessage {
    int button;
    int base;      // notification code of area 0
    bool doubleClick;
};

// Any message not listed falls to the right double-click entry, so only the six press messages are
// passed in.
ButtonMessage DecodeButton(UINT msg) {
    switch (msg) {
    case WM_LBUTTONDOWN: return {kLeftButton, PVLTREEN_LBUTTONDOWN, false};
    case WM_LBUTTONDBLCLK: return {kLeftButton, PVLTREEN_LBUTTONDBLCLK, true};
    case WM_MBUTTONDOWN: return {kMiddleButton, PVLTREEN_MBUTTONDOWN, false};
    case WM_MBUTTONDBLCLK: return {kMiddleButton, PVLTREEN_MBUTTONDBLCLK, true};
    case WM_RBUTTONDOWN: return {kRightButton, PVLTREEN_RBUTTONDOWN, false};
    default: return {kRightButton, PVLTREEN_RBUTTONDBLCLK, true};
    }
}

// Releases report with the down-press codes, so a release in an area notifies base + area just as
// a press does.
int PressBase(int button) {
    return button == kLeftButton ? PVLTREEN_LBUTTONDOWN : button == kMiddleButton ? PVLTREEN_MBUTTONDOWN : PVLTREEN_RBUTTONDOWN;
}

// Any message other than the left and middle releases counts as the right button.
int ReleasedButton(UINT msg) {
    return msg == WM_LBUTTONUP ? kLeftButton : msg == WM_MBUTTONUP ? kMiddleButton : kRightButton;
}

// Casting each word to SHORT sign-extends it: an x of 0xFFFF becomes -1 rather than 65535.
POINT PointOf(LPARAM lParam) {
    // Captured moves report points left of and above the window as negative values.
    POINT pt = {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
    return pt;
}

// TRUE when the tree carries PVLTREES_MULTIPLESEL.
bool MultipleSel(PVLTREE_INSTANCE *ctl) { return PvlTree_HasStyle(ctl, PVLTREES_MULTIPLESEL) != FALSE; }

// i must be a valid item index.
bool IsSelected(PVLTREE_INSTANCE *ctl, int i) { return (ctl->items[i]->flags & PVLTREE_ITEM_SELECTED) != 0; }

// Scans every item, so its cost grows with count.
int SelectedCount(PVLTREE_INSTANCE *ctl) {
    int n = 0;
    for (int i = 0; i < ctl->count; i++) n += IsSelected(ctl, i);
    return n;
}

// The procedure is passed on to the window procedure as lParam, which is how PvlTree_OnTimer tells
// the two timers apart.
void StartTimer(PVLTREE_INSTANCE *ctl, TIMERPROC proc) {
    ctl->timer = SetTimer(ctl->hwnd, kTimerId, 0, proc);
}

// Clearing ctl->timer makes PvlTree_OnTimer drop any tick already queued.
void StopTimer(PVLTREE_INSTANCE *ctl) {
    if (ctl->timer) KillTimer(ctl->hwnd, ctl->timer);
    ctl->timer = 0;
}

// A press that does nothing keeps the mouse until its release, so that the release does not
// act elsewhere.
void IgnorePress(PVLTREE_INSTANCE *ctl) {
    // pressIgnored makes PvlTree_OnMouseMove do nothing and PvlTree_OnButtonUp go straight to
    // PvlTree_EndMouseMode, which clears the flag and releases the capture.
    SetCapture(ctl->hwnd);
    ctl->pressIgnored = TRUE;
}

// Falls back to the system cursor when there is no resource module or it lacks the cursor id.
HCURSOR DragCursor(int id) {
    HCURSOR cursor = g_pvlTreeResourceModule ? LoadCursorA(g_pvlTreeResourceModule, MAKEINTRESOURCEA(id)) : nullptr;
    return cursor ? cursor : LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));   // IDC_ARROW
}

// The column whose right border lies within reach of x (client coordinates), scanning from the
// last sizable column down; -1 for none. A lone column that takes the whole width has no
// border to drag.
int ColumnBorderAt(PVLTREE_INSTANCE *ctl, int x) {
    // A fill column is marked by width -1; it is skipped below because its right edge is the
    // window's edge.
    if (!ctl->showHeaders || !ctl->columnSizing || !ctl->columns) return -1;
    const int last = ctl->columnCount - 1;
    const bool lastFills = ctl->columns[last].width == -1;
    if (last == 0 && lastFills) return -1;
    // In the same scrolled coordinates as the columns (and as the resizing that follows).
    const int v = x - PvlTree_RowHeaderWidth(ctl) + ctl->hpos;
    // Scanning from the right means that where two borders lie within reach of x, as with a very
    // narrow column, the rightmost wins.
    for (int k = lastFills ? last - 1 : last; k >= 0; k--) {
        const int edge = PvlTree_ColumnStart(ctl, k, -1) + PvlTree_ColumnWidth(ctl, k, -1);
        // With an edge at 100, any v from 96 to 103 hits it.
        if (edge - kBorderReach <= v && v < edge + kBorderReach) return k;
    }
    return -1;
}

// PtInRect leaves out the right and bottom edges of the rectangle given for column -1.
bool InHeader(PVLTREE_INSTANCE *ctl, POINT pt) {
    RECT rc;
    PvlTree_GetHeaderRect(ctl, -1, &rc);
    return PtInRect(&rc, pt) != FALSE;
}

// DrawFocusRect inverts the pixels, so drawing the same rectangle twice erases it; an empty
// sizingTrack means no line is on screen.
void DrawTrack(PVLTREE_INSTANCE *ctl) {
    if (IsRectEmpty(&ctl->sizingTrack)) return;
    HDC dc = GetDC(ctl->hwnd);
    DrawFocusRect(dc, &ctl->sizingTrack);
    ReleaseDC(ctl->hwnd, dc);
}

// Must run before the rectangle changes, or the old line stays on screen.
void EraseTrack(PVLTREE_INSTANCE *ctl) {
    DrawTrack(ctl);
    SetRectEmpty(&ctl->sizingTrack);
}

// For example, x = 100 gives a line from 99 to 101 spanning the whole client height.
void PlaceTrack(PVLTREE_INSTANCE *ctl, int x) {
    RECT client;
    GetClientRect(ctl->hwnd, &client);
    SetRect(&ctl->sizingTrack, x - kTrackHalfWidth, 0, x + kTrackHalfWidth, client.bottom);
    DrawTrack(ctl);
}

/* ---- The drop target ---- */

void StopDropAutoScroll(PVLTREE_INSTANCE *ctl) {
    // Clears dropAutoScroll as well, so PvlTree_DragScrollTimerProc ticks no longer move the drop
    // target.
    StopTimer(ctl);
    ctl->dropAutoScroll = FALSE;
}

// PVLTREEM_SETDROPTARGET: item -1..count (count: after the last item).
int SetDropTarget(PVLTREE_INSTANCE *ctl, int item, BOOL autoScroll) {
    // Returns -1 for an index out of range or a target that is not shown, and 0 otherwise,
    // including when moving the caret or scrolling fails.
    if (item < -1 || item > ctl->count) return -1;
    // Re-setting the same target changes nothing, not even the auto-scroll.
    if (item == ctl->dropTarget) return 0;
    int last = PvlTree_LastShown(ctl);
    if (ctl->dropTarget >= 0) {
        const int old = ctl->dropTarget;
        ctl->dropTarget = -1;
        // dropTarget is cleared first so the redraw paints the row unmarked; a target of count,
        // after the last item, is drawn on the last shown row with TRUE as the second argument.
        PvlTree_RedrawItem(ctl, std::min(old, last), old >= ctl->count);
    }
    // Stays -1 for the caret style and whenever a step below gives up.
    ctl->dropTarget = -1;
    if (item == -1 || ctl->count == 0) {
        StopDropAutoScroll(ctl);
        return 0;
    }
    // count maps to the last shown item: with 10 items all shown, item 10 gives t = 9.
    int t = std::min(item, last);
    if (t < 0 || !PvlTree_IsShown(ctl, t)) return -1;
    const PVLTREE_ITEM *rec = ctl->items[t];
    // The caret style shows the target by moving the caret, and dropTarget stays -1.
    if (ctl->dropStyle == PVLTREE_DROP_CARET) {
        if (!PvlTree_MoveCaret(ctl, t)) return 0;
    } else {
        if (!PvlTree_MakeVisible(ctl, t)) return 0;
        // The parent hears of a new top row and may change the items meanwhile.
        if ((t = PvlTree_Refind(ctl, t, rec)) < 0 || !PvlTree_IsShown(ctl, t)) return -1;
        // Found again because the items may have changed during the scroll.
        last = PvlTree_LastShown(ctl);
        // The frame style marks the item itself; the line style stores count for a drop after the
        // last item and draws that mark on the last shown row.
        if (ctl->dropStyle == PVLTREE_DROP_FRAME) {
            ctl->dropTarget = t;
            PvlTree_RedrawItem(ctl, t, FALSE);
        } else {
            const bool afterLast = item >= ctl->count;
            ctl->dropTarget = afterLast ? ctl->count : t;
            PvlTree_RedrawItem(ctl, afterLast ? last : t, afterLast);
        }
    }
    // Notifications sent while moving or scrolling can destroy the tree or remove t, so both are
    // checked before the timer starts.
    if (!autoScroll || ctl->destroyed || !PvlTree_ValidItem(ctl, t)) return 0;
    const int row = PvlTree_RowOfItem(ctl, t);
    // The top row scrolls up; the last full row or any row below it scrolls down, unless t is the
    // last shown item and nothing lies below. For example, with fullRows 10, rows 9 and up scroll
    // down.
    if (row == 0 || (row >= ctl->fullRows - 1 && t != PvlTree_LastShown(ctl))) {
        ctl->dropAutoScroll = TRUE;
        ctl->autoScrollDown = row != 0;
        StartTimer(ctl, PvlTree_DragScrollTimerProc);
    } else {
        StopDropAutoScroll(ctl);
    }
    return 0;
}

/* ---- Presses ---- */

void PressRowTitle(PVLTREE_INSTANCE *ctl) {
    // A row title that is not a button takes the press and ignores it.
    if (!ctl->rowTitleButton) {
        IgnorePress(ctl);
        return;
    }
    if (ctl->rowTitleFlags & PVLTREE_HDR_DISABLED) {
        MessageBeep(0);
        IgnorePress(ctl);
        return;
    }
    // The state at the press is kept so that moves can show the toggled state only while over the
    // title, and so that a cancel can put it back.
    ctl->rowTitlePressedAtPress = ctl->rowTitlePressed;
    ctl->rowTitlePressed = !ctl->rowTitlePressed;
    ctl->rowTitleTracking = TRUE;
    SetCapture(ctl->hwnd);
    PvlTree_RedrawRowTitle(ctl);
}

// A column border within reach wins over the header button; the tracking line stays empty until
// the first move.
void PressHeader(PVLTREE_INSTANCE *ctl, int x) {
    const int border = ColumnBorderAt(ctl, x);
    if (border >= 0) {
        ctl->sizingColumn = border;
        SetRectEmpty(&ctl->sizingTrack);
        SetCapture(ctl->hwnd);
        return;
    }
    const int column = ctl->clickedColumn;
    // A press on the header already shown pressed does nothing.
    if (!ctl->headerButtons || column < 0 || column == ctl->pressedHeader) {
        IgnorePress(ctl);
        return;
    }
    if (ctl->columns[column].headerFlags & PVLTREE_HDR_DISABLED) {
        MessageBeep(0);
        IgnorePress(ctl);
        return;
    }
    // prevPressedHeader is what a move off the header or a cancel brings back.
    ctl->prevPressedHeader = ctl->pressedHeader;
    ctl->pressedHeader = ctl->pressingHeader = column;
    SetCapture(ctl->hwnd);
    PvlTree_RedrawHeader(ctl);
}

// Only row-header styles 1, 3 and 5 take presses; PressRow ignores the others.
bool RowHeader3D(PVLTREE_INSTANCE *ctl) {
    return ctl->rowHeaderStyle == 1 || ctl->rowHeaderStyle == 3 || ctl->rowHeaderStyle == 5;
}

// The expand button of an item in client coordinates: a root button for a level-0 item, else
// the button in its parent's level column; FALSE when the item has none.
bool ButtonRect(PVLTREE_INSTANCE *ctl, int item, int rowTop, RECT *rc) {
    // A deeper item's button is centred in its parent's indent step: a step of 19 and a button 9
    // wide put it 5 pixels in. Vertically, a row 18 high and a button 9 high put it 4 below
    // rowTop.
    if (!PvlTree_HasChildren(ctl, item)) return false;
    const int level = PvlTree_Level(ctl, item);
    const int bw = PvlTree_ButtonWidth(ctl);
    int x;
    if (level == 0) {
        if (!ctl->rootButtons) return false;
        x = ctl->charWidth + PvlTree_ItemBitmapArea(ctl) + PvlTree_LeftPictureArea(ctl);
    } else {
        if (!ctl->lines || !ctl->buttons) return false;
        const int step = PvlTree_IndentStep(ctl);
        const int parent = PvlTree_Parent(ctl, item);
        const int parentLevel = parent >= 0 ? PvlTree_Level(ctl, parent) : 0;
        x = PvlTree_LinesX1(ctl) + parentLevel * step + (step - bw) / 2;
    }
    x += PvlTree_RowHeaderWidth(ctl) - ctl->hpos;
    const int top = rowTop + (ctl->rowHeight - ctl->buttonSize.bmHeight) / 2;
    SetRect(rc, x, top, x + bw, top + ctl->buttonSize.bmHeight);
    return true;
}

// The area of an item row under x: PVLTREEAREA_* or -1 for the item itself (text and cells).
int RowArea(PVLTREE_INSTANCE *ctl, int item, int rowTop, POINT pt) {
    // The row header is tested in client x; the rest use xs in scrolled coordinates. The button is
    // tested before the lines, so a button inside the lines area counts as the button.
    if (ctl->rowHeaderShown && pt.x < ctl->rowHeaderWidth) return PVLTREEAREA_ROWHEADER;
    const int xs = pt.x - PvlTree_RowHeaderWidth(ctl) + ctl->hpos;
    const int bitmapEnd = PvlTree_ItemBitmapArea(ctl);
    const int leftPictureEnd = bitmapEnd + PvlTree_LeftPictureArea(ctl);
    const int indentEnd = leftPictureEnd + PvlTree_RootButtonArea(ctl) + PvlTree_Indent(ctl, PvlTree_Level(ctl, item));
    RECT button;
    if (ctl->itemBitmaps && xs >= 0 && xs < bitmapEnd) return PVLTREEAREA_ITEMBITMAP;
    if (ctl->leftPictures && xs >= bitmapEnd && xs < leftPictureEnd) return PVLTREEAREA_LEFTPICTURE;
    if (ButtonRect(ctl, item, rowTop, &button) && PtInRect(&button, pt)) return PVLTREEAREA_BUTTON;
    if (ctl->lines && xs < indentEnd) return PVLTREEAREA_LINES;
    if (ctl->pictures && xs >= indentEnd && xs < indentEnd + PvlTree_PictureArea(ctl)) return PVLTREEAREA_PICTURE;
    return -1;
}

// Only arms: the drag begins in DragStep once the pointer moves, and pressPt is the base of the
// distance test.
void ArmDrag(PVLTREE_INSTANCE *ctl, POINT pt, bool onSelected) {
    ctl->dragArmed = TRUE;
    ctl->dragging = FALSE;
    ctl->pressPt = pt;
    ctl->pressOnSelected = onSelected;
}

// Drag modes 0 and 2 arm only presses on selected items; 1 and 3 also on others in a
// single-selection tree; 4 and 5 always.
bool ArmsUnselected(PVLTREE_INSTANCE *ctl) {
    switch (ctl->dragMode) {
    case 4: case 5: return true;
    case 1: case 3: return !MultipleSel(ctl);
    default: return false;
    }
}

// With area.top 20 and rowHeight 18, y = 60 falls in row 2; a y above the area, or a row at or
// past ctl->rows, hits no item and is ignored.
void PressRow(PVLTREE_INSTANCE *ctl, const ButtonMessage &bm, WPARAM keys, POINT pt) {
    const BOOL shift = (keys & MK_SHIFT) != 0;
    const BOOL ctrl = (keys & MK_CONTROL) != 0;
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    const int row = pt.y >= area.top ? (pt.y - area.top) / ctl->rowHeight : -1;
    int item = row >= 0 && row < ctl->rows ? PvlTree_ItemInRow(ctl, row) : -1;
    if (item < 0) {
        IgnorePress(ctl);
        return;
    }
    const PVLTREE_ITEM *rec = ctl->items[item];
    const int rowTop = area.top + row * ctl->rowHeight;
    const int where = RowArea(ctl, item, rowTop, pt);
    if (where == PVLTREEAREA_ROWHEADER) {
        if (!RowHeader3D(ctl)) {
            IgnorePress(ctl);
            return;
        }
        if (ctl->rowHeaderFlags & PVLTREE_RH_DISABLED) {
            MessageBeep(0);
            IgnorePress(ctl);
            return;
        }
    }
    // A press in a special area draws the expand button pressed when it lands there, takes the
    // selection step and notifies base + area; a FALSE from either step ends the press.
    if (where >= 0) {
        if (where == PVLTREEAREA_BUTTON) {
            ctl->buttonPressItem = item;
            PvlTree_RedrawItem(ctl, item, FALSE);
            SetCapture(ctl->hwnd);
        }
        if (!PvlTree_SelectionStep(ctl, item, shift)) return;
        if (where == PVLTREEAREA_ROWHEADER) ctl->rowHeaderPress = TRUE;
        if (!PvlTree_NotifyStyle(ctl, bm.base + where)) return;
        // Only the bitmap, picture and row-header areas go on to selection and dragging, and only
        // when dragAllAreas is on and this is not a double click.
        const bool goesOn = where == PVLTREEAREA_ITEMBITMAP || where == PVLTREEAREA_PICTURE || where == PVLTREEAREA_ROWHEADER;
        if (!goesOn || !ctl->dragAllAreas || bm.doubleClick) return;
    } else if (bm.doubleClick) {
        PvlTree_NotifyStyle(ctl, bm.base + PVLTREEAREA_ITEM);
        return;
    }
    // The notifications above may have changed the items, so the pressed item is found again by
    // its record.
    if ((item = PvlTree_Refind(ctl, item, rec)) < 0) return;
    SetCapture(ctl->hwnd);
    const bool dragDrop = PvlTree_HasStyle(ctl, PVLTREES_DRAGDROP) != FALSE;
    if (IsSelected(ctl, item)) {
        // The selection decision waits for the release: a drag may take the selection along.
        ctl->pressItem = ctl->dragInfo.item = item;
        if (!PvlTree_MoveCaret(ctl, item)) return;
        if (dragDrop) ArmDrag(ctl, pt, true);
    } else {
        if (!PvlTree_UserSelect(ctl, item, TRUE, shift, ctrl)) return;
        // Cleared first so that, when no drag is armed, the release has no deferred decision to
        // make.
        ctl->pressItem = ctl->dragInfo.item = -1;
        if (dragDrop && ArmsUnselected(ctl) && (item = PvlTree_Refind(ctl, item, rec)) >= 0) {
            ctl->pressItem = ctl->dragInfo.item = item;
            ArmDrag(ctl, pt, false);
        }
    }
    // Presses on text and cells notify only after selecting and arming.
    if (where < 0) PvlTree_NotifyStyle(ctl, bm.base + PVLTREEAREA_ITEM);
}

// Tries the row title, then the header, then the item rows. clickedColumn stays -1 for a row-title
// press; otherwise it keeps the column under x for PVLTREEM_GETCLICKEDCOLUMN.
void Press(PVLTREE_INSTANCE *ctl, const ButtonMessage &bm, WPARAM keys, POINT pt) {
    ctl->clickedColumn = -1;
    RECT rc;
    PvlTree_GetRowTitleRect(ctl, &rc);
    if (PtInRect(&rc, pt)) {
        PressRowTitle(ctl);
        return;
    }
    ctl->clickedColumn = PvlTree_ColumnFromX(ctl, pt.x);
    if (InHeader(ctl, pt)) {
        PressHeader(ctl, pt.x);
        return;
    }
    PressRow(ctl, bm, keys, pt);
}

/* ---- Moves ---- */

// The item a swipe or a drag points at from y, running the auto-scroll timer while the
// point lies above the item area or below the full rows. beyondEnd: below the last item.
int TargetAt(PVLTREE_INSTANCE *ctl, int y, bool *beyondEnd) {
    // Below the full rows, the target is the item just past them in shown order: with ctl->top at
    // shown position 5 and 10 full rows, position 15. When no such item exists, beyondEnd is set
    // and the last shown item is used.
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    *beyondEnd = false;
    if (y < area.top) {
        ctl->autoScrollDown = FALSE;
        StartTimer(ctl, PvlTree_DragScrollTimerProc);
        return PvlTree_ItemInRow(ctl, 0);
    }
    const int row = (y - area.top) / ctl->rowHeight;
    int target;
    if (row < ctl->fullRows) {
        StopTimer(ctl);
        target = PvlTree_ItemInRow(ctl, row);
    } else {
        ctl->autoScrollDown = TRUE;
        StartTimer(ctl, PvlTree_DragScrollTimerProc);
        const int pos = PvlTree_ShownPos(ctl, ctl->top) + ctl->fullRows;
        target = pos < ctl->shownCount ? PvlTree_ItemAtShownPos(ctl, pos) : -1;
    }
    if (target < 0) {
        *beyondEnd = true;
        target = PvlTree_LastShown(ctl);
    }
    return target;
}

// Over the title, the state opposite to the one at the press is shown; off it, the state at the
// press.
void TrackRowTitle(PVLTREE_INSTANCE *ctl, POINT pt) {
    RECT rc;
    PvlTree_GetRowTitleRect(ctl, &rc);
    const BOOL state = PtInRect(&rc, pt) ? !ctl->rowTitlePressedAtPress : ctl->rowTitlePressedAtPress;
    if (state == ctl->rowTitlePressed) return;
    ctl->rowTitlePressed = state;
    PvlTree_RedrawRowTitle(ctl);
}

// Over the pressed header it shows as pressed; off it, the header pressed before the press shows
// instead.
void TrackHeader(PVLTREE_INSTANCE *ctl, POINT pt) {
    RECT rc;
    PvlTree_GetHeaderRect(ctl, ctl->pressingHeader, &rc);
    const int pressed = PtInRect(&rc, pt) ? ctl->pressingHeader : ctl->prevPressedHeader;
    if (pressed == ctl->pressedHeader) return;
    ctl->pressedHeader = pressed;
    PvlTree_RedrawHeader(ctl);
}

// When x leaves the column span, left of the row header or past the right edge, the column-size
// timer scrolls that way until x comes back.
void TrackColumnBorder(PVLTREE_INSTANCE *ctl, int x) {
    EraseTrack(ctl);
    PlaceTrack(ctl, x);
    RECT header;
    GetClientRect(ctl->hwnd, &header);
    header.left = PvlTree_RowHeaderWidth(ctl);
    if (x < header.left || x >= header.right) {
        ctl->columnScrollLeft = x < header.left;
        StartTimer(ctl, PvlTree_ColumnSizeTimerProc);
    } else {
        StopTimer(ctl);
    }
}

// Extends the selection with shift semantics from the anchor to the item under y, keeping Ctrl.
// Storing the target in dragInfo.item means a swipe away from a pressed selected item skips the
// deferred decision at the release.
void Swipe(PVLTREE_INSTANCE *ctl, WPARAM keys, int y) {
    bool beyondEnd;
    const int target = TargetAt(ctl, y, &beyondEnd);
    if (target < 0 || target == ctl->caret) return;
    const PVLTREE_ITEM *rec = ctl->items[target];
    if (!PvlTree_UserSelect(ctl, target, TRUE, TRUE, (keys & MK_CONTROL) != 0)) return;
    ctl->dragInfo.item = PvlTree_Refind(ctl, target, rec);
}

// From version 4 on, judged by the low byte of the low word of PvlTree_GetVersion, half the system
// drag size is enough: an SM_CXDRAG of 4 needs 2 pixels. Earlier versions use the font's average
// character width and half its height.
bool MovedFarEnough(PVLTREE_INSTANCE *ctl, POINT pt) {
    const int dx = std::abs(pt.x - ctl->pressPt.x);
    const int dy = std::abs(pt.y - ctl->pressPt.y);
    if (LOBYTE(LOWORD(PvlTree_GetVersion())) >= 4) {
        return dx >= GetSystemMetrics(SM_CXDRAG) / 2 || dy >= GetSystemMetrics(SM_CYDRAG) / 2;
    }
    return dx >= ctl->fontMetrics.tmAveCharWidth || dy >= ctl->fontMetrics.tmHeight / 2;
}

// Notifications may destroy the tree or end the mouse mode, which clears dragArmed.
bool DragStillOn(PVLTREE_INSTANCE *ctl) { return !ctl->destroyed && ctl->dragArmed; }

// The pointer counts as outside when it is past the client's sides, more than a row above the item
// area, or more than a row below the client. Outside, the auto-scroll stops and the current drop
// target or caret is kept.
void DragStep(PVLTREE_INSTANCE *ctl, WPARAM keys, POINT pt) {
    RECT client, area;
    GetClientRect(ctl->hwnd, &client);
    PvlTree_GetItemArea(ctl, &area);
    const bool outside = pt.x < 0 || pt.x >= client.right || pt.y < area.top - ctl->rowHeight ||
                         pt.y > client.bottom + ctl->rowHeight;
    bool beyondEnd = false;
    int target;
    if (outside) {
        StopTimer(ctl);
        target = ctl->dropStyle != PVLTREE_DROP_CARET ? ctl->dropTarget : ctl->caret;
    } else {
        target = TargetAt(ctl, pt.y, &beyondEnd);
        if (beyondEnd && ctl->dropStyle == PVLTREE_DROP_LINE) target = ctl->count;
    }
    // Once dragging, the target is marked before the parent hears of the move.
    if (ctl->dragging) {
        SetDropTarget(ctl, target, FALSE);
        if (!DragStillOn(ctl)) return;
    }
    PVLTREE_DRAGINFO &info = ctl->dragInfo;
    info.pt = pt;
    ClientToScreen(ctl->hwnd, &info.pt);
    info.ctrl = keys & MK_CONTROL;
    info.shift = keys & MK_SHIFT;
    if (outside) {
        info.hwndTarget = WindowFromPoint(info.pt);
        info.item = -1;
        info.hCursor = DragCursor(PVLTREE_IDC_DRAGOUT);
    } else {
        info.hwndTarget = ctl->hwnd;
        info.item = target;
        info.hCursor = DragCursor(PVLTREE_IDC_DRAGIN);
    }
    // With no parent or no window under the pointer, only the cursor changes and no notification
    // is sent.
    if (!GetParent(ctl->hwnd) || !info.hwndTarget) {
        SetCursor(info.hCursor);
        return;
    }
    if (!ctl->dragging) {
        bool start;
        // Modes 0, 1 and 4 start when the pointer leaves the pressed item or the window; the other
        // modes start after a minimum distance.
        if (ctl->dragMode == 0 || ctl->dragMode == 1 || ctl->dragMode == 4) {
            start = outside || beyondEnd || target != ctl->pressItem;
        } else {
            start = MovedFarEnough(ctl, pt);
        }
        if (!start) return;
        ctl->dragging = TRUE;
        // Set before PVLTREEN_DRAGSTART for the parent to read, and again after it, since the
        // parent may change the selection.
        info.multiple = MultipleSel(ctl) && SelectedCount(ctl) >= 2;
        // The parent may change the items when it hears: the target is found again by its record.
        const PVLTREE_ITEM *targetRec = PvlTree_ValidItem(ctl, target) ? ctl->items[target] : nullptr;
        if (!PvlTree_Notify(ctl, PVLTREEN_DRAGSTART) || !DragStillOn(ctl)) return;
        const bool nothingSelected = MultipleSel(ctl) ? SelectedCount(ctl) == 0 : ctl->selected < 0;
        // dragging is already TRUE here, so ending the mode sends PVLTREEN_DRAGCANCEL.
        if (nothingSelected) {
            PvlTree_EndMouseMode(ctl);
            return;
        }
        if (targetRec) target = PvlTree_Refind(ctl, target, targetRec);
        if (!outside) info.item = target;
        info.multiple = MultipleSel(ctl) && SelectedCount(ctl) >= 2;
        SetDropTarget(ctl, std::min(target, ctl->count), FALSE);
        if (!DragStillOn(ctl)) return;
        SetCursor(info.hCursor);
    }
    // PVLTREEN_DRAGMOVE goes out on every move, the first included. The cursor is set again
    // afterwards from info.hCursor, which the parent can reach through PVLTREEM_GETDRAGINFO.
    if (!PvlTree_Notify(ctl, PVLTREEN_DRAGMOVE) || !DragStillOn(ctl)) return;
    SetCursor(info.hCursor);
}

/* ---- Releases ---- */

// FALSE: the tree died.
bool ReleaseRowTitle(PVLTREE_INSTANCE *ctl, int base, POINT pt) {
    // A release off the title changes nothing here; PvlTree_EndMouseMode then restores the state
    // held at the press.
    RECT rc;
    PvlTree_GetRowTitleRect(ctl, &rc);
    if (!PtInRect(&rc, pt)) return true;
    if (ctl->rowTitlePressed == ctl->rowTitlePressedAtPress) {
        ctl->rowTitlePressed = !ctl->rowTitlePressed;
        PvlTree_RedrawRowTitle(ctl);
    }
    // Storing the new state as the state at the press keeps PvlTree_EndMouseMode from reverting
    // it.
    ctl->rowTitlePressedAtPress = ctl->rowTitlePressed;
    ctl->rowTitleTracking = FALSE;
    if (!PvlTree_NotifyStyle(ctl, base + PVLTREEAREA_ROWTITLE)) return false;
    // With springback, UpdateWindow paints the pressed look at once before the title pops back up.
    if (ctl->rowTitleFlags & PVLTREE_HDR_SPRINGBACK) {
        UpdateWindow(ctl->hwnd);
        ctl->rowTitlePressed = FALSE;
        PvlTree_RedrawRowTitle(ctl);
    }
    return true;
}

// pressingHeader is cleared before notifying, so PvlTree_EndMouseMode keeps the new pressed
// header. The column is checked again because the parent may change the columns while it is
// notified.
bool ReleaseHeader(PVLTREE_INSTANCE *ctl, int base, POINT pt) {
    const int column = ctl->pressingHeader;
    RECT rc;
    PvlTree_GetHeaderRect(ctl, column, &rc);
    if (!PtInRect(&rc, pt)) return true;
    if (ctl->pressedHeader != column) {
        ctl->pressedHeader = column;
        PvlTree_RedrawHeader(ctl);
    }
    ctl->pressingHeader = -1;
    if (!PvlTree_NotifyStyle(ctl, base + PVLTREEAREA_COLUMNHEADER)) return false;
    if (PvlTree_ValidColumn(ctl, column) && (ctl->columns[column].headerFlags & PVLTREE_HDR_SPRINGBACK)) {
        UpdateWindow(ctl->hwnd);
        ctl->pressedHeader = -1;
        PvlTree_RedrawHeader(ctl);
    }
    return true;
}

// The border of column k now lies at x: the columns up to k give up what lies beyond it, and
// what is left over goes to column k.
bool ResizeColumns(PVLTREE_INSTANCE *ctl, int x) {
    // p is the release point in scrolled coordinates, and remaining is the room beyond treeWidth.
    // For example, with treeWidth 100, widths 50 and 60, and k = 1: p = 180 gives 80, so column 0
    // keeps 50 and column 1 shrinks to 30; p = 250 gives 150, so column 1 grows to 100.
    const int k = ctl->sizingColumn;
    if (!PvlTree_ValidColumn(ctl, k)) return true;
    const int p = ctl->hpos + x - PvlTree_RowHeaderWidth(ctl);
    int remaining = std::max(p - ctl->treeWidth, 0);
    bool changed = false;
    for (int c = 0; c <= k; c++) {
        const int width = std::min(ctl->columns[c].width, remaining);
        changed |= width != ctl->columns[c].width;
        ctl->columns[c].width = width;
        remaining -= width;
    }
    if (remaining > 0) {
        ctl->columns[k].width += remaining;
        changed = true;
    }
    if (!changed) return true;
    // The horizontal extent is recomputed only when it is not zero; that step can destroy the
    // tree.
    if (ctl->extent != 0) {
        PvlTree_CalcHorzExtent(ctl);
        if (ctl->destroyed) return false;
    }
    PvlTree_RedrawHeader(ctl);
    PvlTree_RedrawAllRows(ctl);
    return PvlTree_Notify(ctl, PVLTREEN_COLUMNSIZED) != FALSE;
}

// A press on a selected item decided at its release: Ctrl+click deselects, a plain click
// selects the item alone.
bool ReleaseDeferred(PVLTREE_INSTANCE *ctl, WPARAM keys) {
    // Ctrl deselects in modes 0 to 3. Modes 4 and 5 select unless the press was on a selected
    // item. A FALSE from PvlTree_UserSelect leaves pressItem as it is.
    const int item = ctl->pressItem;
    const BOOL shift = (keys & MK_SHIFT) != 0;
    BOOL ok;
    if (keys & MK_CONTROL) {
        const BOOL select = ctl->dragMode <= 3 ? FALSE : !ctl->pressOnSelected;
        ok = PvlTree_UserSelect(ctl, item, select, shift, TRUE);
    } else {
        ok = PvlTree_UserSelect(ctl, item, TRUE, shift, FALSE);
    }
    if (!ok) return false;
    ctl->pressItem = -1;
    return true;
}

/* ---- Timer ticks ---- */

void DragScrollTick(PVLTREE_INSTANCE *ctl) {
    // The reference is the marked drop target when one exists in a non-caret style, and otherwise
    // the caret. Moving down past the last item in the line style reaches count, the place after
    // it. At either end the timer stops.
    const bool dropMoves = ctl->dragging || ctl->dropAutoScroll;
    if (ctl->dragArmed && !ctl->dragging) return;   // a drag that has not started waits
    const bool onTarget = dropMoves && ctl->dropStyle != PVLTREE_DROP_CARET && ctl->dropTarget >= 0;
    const int ref = onTarget ? ctl->dropTarget : ctl->caret;
    int next;
    if (ctl->autoScrollDown) {
        next = ref < ctl->count ? PvlTree_NextShown(ctl, ref) : -1;
        if (next < 0 && dropMoves && ctl->dropStyle == PVLTREE_DROP_LINE && ref < ctl->count) next = ctl->count;
    } else {
        next = PvlTree_PrevShown(ctl, ref);
    }
    if (next < 0) {
        StopTimer(ctl);
        return;
    }
    if (dropMoves) {
        const int oldTop = ctl->top;
        SetDropTarget(ctl, next, FALSE);
        // UpdateWindow paints the scrolled rows at once, only when the top row moved.
        if (!ctl->destroyed && ctl->top != oldTop) UpdateWindow(ctl->hwnd);
        return;
    }
    // Without a drop target, the tick extends the swipe selection as if Shift and Ctrl were held.
    if (next != ctl->caret && !PvlTree_UserSelect(ctl, next, TRUE, TRUE, TRUE)) return;
    UpdateWindow(ctl->hwnd);
}

// The border's x is recovered from the tracking line, and the line is put back at the same client
// x after the scroll, so the same pointer position stands for a new width at the release.
void ColumnSizeTick(PVLTREE_INSTANCE *ctl) {
    RECT area;
    PvlTree_GetItemArea(ctl, &area);
    const int step = (area.right - area.left) / kColumnScrollDivisor;
    const int x = ctl->sizingTrack.left + kTrackHalfWidth;
    const bool tracking = !IsRectEmpty(&ctl->sizingTrack);
    // The line is drawn over the window: take it away while the window scrolls under it.
    EraseTrack(ctl);
    if (!PvlTree_SetHposNotify(ctl, ctl->hpos + (ctl->columnScrollLeft ? -step : step))) return;
    UpdateWindow(ctl->hwnd);
    if (tracking && ctl->sizingColumn >= 0) PlaceTrack(ctl, x);
}

}  // namespace

extern "C" {

// Ends every mouse mode and puts back the look of presses left unfinished. PVLTREEN_DRAGCANCEL
// goes out last, and only for a drag that had started, since it may destroy the tree.
void PvlTree_EndMouseMode(PVLTREE_INSTANCE *ctl) {
    if (GetCapture() == ctl->hwnd) ReleaseCapture();
    ctl->pressIgnored = FALSE;
    StopTimer(ctl);
    if (ctl->rowTitleTracking) {
        ctl->rowTitleTracking = FALSE;
        if (ctl->rowTitlePressed != ctl->rowTitlePressedAtPress) {
            ctl->rowTitlePressed = ctl->rowTitlePressedAtPress;
            PvlTree_RedrawRowTitle(ctl);
        }
    }
    if (ctl->pressingHeader >= 0) {
        ctl->pressingHeader = -1;
        if (ctl->pressedHeader != ctl->prevPressedHeader) {
            ctl->pressedHeader = ctl->prevPressedHeader;
            PvlTree_RedrawHeader(ctl);
        }
    }
    if (ctl->buttonPressItem >= 0) {
        const int item = ctl->buttonPressItem;
        ctl->buttonPressItem = -1;
        PvlTree_RedrawItem(ctl, item, FALSE);
    }
    if (ctl->sizingColumn >= 0) {
        EraseTrack(ctl);
        ctl->sizingColumn = -1;
    }
    const bool dragStarted = ctl->dragArmed && ctl->dragging;
    ctl->dragArmed = ctl->dragging = FALSE;
    ctl->dropAutoScroll = FALSE;
    ctl->pressItem = -1;
    ctl->dragInfo.button = kNoButton;
    ctl->rowHeaderPress = FALSE;
    if (dragStarted) PvlTree_Notify(ctl, PVLTREEN_DRAGCANCEL);
}

// Timer procedures run outside the window procedure; the tick goes through it so that a tree
// destroyed by a notification during the tick lives until the tick is over.
void CALLBACK PvlTree_DragScrollTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    // The procedure pointer travels as lParam so that PvlTree_OnTimer can route the tick.
    PvlTree_WindowProc(hwnd, WM_TIMER, id, reinterpret_cast<LPARAM>(PvlTree_DragScrollTimerProc));
}

void CALLBACK PvlTree_ColumnSizeTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    PvlTree_WindowProc(hwnd, WM_TIMER, id, reinterpret_cast<LPARAM>(PvlTree_ColumnSizeTimerProc));
}

// A timer with no procedure belongs to PvlTree_OnBarsTimer. Drag-scroll and column-size ticks that
// arrive after the timer was stopped do nothing.
LRESULT PvlTree_OnTimer(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    const auto proc = reinterpret_cast<TIMERPROC>(lParam);
    if (proc == PvlTree_DragScrollTimerProc) {
        if (ctl->timer) DragScrollTick(ctl);
        return 0;
    }
    if (proc == PvlTree_ColumnSizeTimerProc) {
        if (ctl->timer && ctl->sizingColumn >= 0) ColumnSizeTick(ctl);
        return 0;
    }
    if (!proc && PvlTree_OnBarsTimer(ctl, wParam)) return 0;
    return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
}

// A non-left press while another button is down is dropped. With PVLTREES_LEFTBUTTONONLY the press
// is recorded and ignored, so its release is swallowed too, and default processing still runs.
// destroyed is checked after SetFocus, so a tree torn down while taking focus handles no press.
LRESULT PvlTree_OnButtonDown(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    const ButtonMessage bm = DecodeButton(msg);
    if (bm.button != kLeftButton) {
        if (ctl->dragInfo.button != kNoButton) return 0;
        if (PvlTree_HasStyle(ctl, PVLTREES_LEFTBUTTONONLY)) {
            ctl->dragInfo.button = bm.button;
            IgnorePress(ctl);
            return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
        }
    }
    SetFocus(ctl->hwnd);
    if (ctl->destroyed || ctl->dragInfo.button != kNoButton) return 0;
    ctl->dragInfo.button = bm.button;
    Press(ctl, bm, wParam, PointOf(lParam));
    return 0;
}

// Only the release of the button that began the press counts. Without the capture, the mode has
// already ended, and only the button is cleared.
LRESULT PvlTree_OnButtonUp(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    const int button = ReleasedButton(msg);
    if (button != ctl->dragInfo.button) return 0;
    if (GetCapture() != ctl->hwnd) {
        ctl->dragInfo.button = kNoButton;
        return 0;
    }
    const POINT pt = PointOf(lParam);
    const int base = PressBase(button);
    if (!ctl->pressIgnored) {
        if (ctl->rowTitleTracking) {
            if (!ReleaseRowTitle(ctl, base, pt)) return 0;
        } else if (ctl->sizingColumn >= 0) {
            EraseTrack(ctl);
            if (!ResizeColumns(ctl, pt.x)) return 0;
        } else if (ctl->pressingHeader >= 0) {
            if (!ReleaseHeader(ctl, base, pt)) return 0;
        } else if (ctl->buttonPressItem < 0 && ctl->dragging) {
            // The drop target stays marked until the application clears it.
            ctl->pressItem = -1;
            // The flags are cleared before PvlTree_EndMouseMode so it sends no
            // PVLTREEN_DRAGCANCEL, and PVLTREEN_DROP follows instead.
            ctl->dragArmed = ctl->dragging = FALSE;
            PvlTree_EndMouseMode(ctl);
            PvlTree_Notify(ctl, PVLTREEN_DROP);
            return 0;
        } else if (ctl->buttonPressItem < 0 && ctl->pressItem >= 0 && !ctl->rowHeaderPress &&
                   ctl->dragInfo.item == ctl->pressItem) {
            // The deferred decision runs only when the press was not on the expand button or the
            // row header, and the item last pointed at is still the pressed one.
            if (!ReleaseDeferred(ctl, wParam)) return 0;
        }
    }
    if (!ctl->destroyed) PvlTree_EndMouseMode(ctl);
    return 0;
}

// PVLTREEN_MOUSEMOVE goes out for every move. The mode is then handled only while the window holds
// the capture for a press that was not ignored. The modes are tested in order, and only one
// applies.
LRESULT PvlTree_OnMouseMove(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    if (!PvlTree_Notify(ctl, PVLTREEN_MOUSEMOVE)) return 0;
    if (GetCapture() != ctl->hwnd || ctl->pressIgnored || ctl->dragInfo.button == kNoButton) return 0;
    const POINT pt = PointOf(lParam);
    if (ctl->rowTitleTracking) {
        TrackRowTitle(ctl, pt);
    } else if (ctl->pressingHeader >= 0) {
        TrackHeader(ctl, pt);
    } else if (ctl->sizingColumn >= 0) {
        TrackColumnBorder(ctl, pt.x);
    } else if (ctl->buttonPressItem >= 0) {
        // The expand button stays drawn pressed until the release.
    } else if (ctl->dragArmed) {
        DragStep(ctl, wParam, pt);
    } else if (ctl->count > 0) {
        Swipe(ctl, wParam, pt.y);
    }
    return 0;
}

LRESULT PvlTree_OnCancelMode(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    PvlTree_EndMouseMode(ctl);
    return 0;
}

// Shows the sizing cursor over a sizable column border inside the header; elsewhere the default
// cursor handling applies.
LRESULT PvlTree_OnSetCursor(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    POINT pt;
    if (ctl->sizeCursor && GetCursorPos(&pt) && ScreenToClient(ctl->hwnd, &pt) && InHeader(ctl, pt) &&
        ColumnBorderAt(ctl, pt.x) >= 0) {
        SetCursor(ctl->sizeCursor);
        return TRUE;
    }
    return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
}

// Hands out a pointer into the tree's own state, usable only while the tree lives.
LRESULT PvlTree_OnGetDragInfo(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(&ctl->dragInfo);
}

LRESULT PvlTree_OnGetDragMode(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->dragMode; }

// Any value above 5 sets mode 0.
LRESULT PvlTree_OnSetDragMode(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    ctl->dragMode = wParam <= kDragModeLast ? static_cast<int>(wParam) : 0;
    return 0;
}

LRESULT PvlTree_OnGetDragAllAreas(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->dragAllAreas; }

// Any nonzero wParam turns dragging from all areas on.
LRESULT PvlTree_OnSetDragAllAreas(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    ctl->dragAllAreas = wParam != 0;
    return 0;
}

LRESULT PvlTree_OnGetDropTarget(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->dropTarget; }

// wParam goes through PvlTree_IndexArg; a nonzero lParam asks for auto-scroll near the top or
// bottom row.
LRESULT PvlTree_OnSetDropTarget(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    PvlTree_CloseChild(ctl);
    return SetDropTarget(ctl, PvlTree_IndexArg(ctl, wParam), lParam != 0);
}

LRESULT PvlTree_OnGetDropStyle(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->dropStyle; }

// A style out of range becomes the frame style. A target already marked is redrawn so that its
// mark takes the new style.
LRESULT PvlTree_OnSetDropStyle(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    PvlTree_CloseChild(ctl);
    const int style = lParam >= PVLTREE_DROP_CARET && lParam <= PVLTREE_DROP_LINE ? static_cast<int>(lParam) : PVLTREE_DROP_FRAME;
    if (style == ctl->dropStyle) return 0;
    ctl->dropStyle = style;
    if (ctl->dropTarget >= 0) {
        const int last = PvlTree_LastShown(ctl);
        PvlTree_RedrawItem(ctl, std::min(ctl->dropTarget, last), ctl->dropTarget >= ctl->count);
    }
    return 0;
}

// The column set by the last press: -1 for the row title, otherwise whatever PvlTree_ColumnFromX
// gave.
LRESULT PvlTree_OnGetClickedColumn(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->clickedColumn; }

}  // extern "C"
