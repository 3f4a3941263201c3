// The tree's window procedure: instance allocation, the dispatcher, creation and destruction,
// focus, show, enable and redraw, forwarding to the parent, and the notification helpers.
#include "tree/pvltree_internal.h"
#include "tabs/pvlutil.h"
#include <array>
#include <cstdlib>
#include <cstring>

// The records applications exchange keep their 32-bit layout.
#ifndef _WIN64
static_assert(sizeof(PVLTREE_COLUMN) == 16, "PVLTREE_COLUMN layout");
// The sizes hold only where pointers and handles take 4 bytes. PVLTREE_COLUMNEX has 34 bytes of
// members (eight 4-byte fields and a WORD), and 4-byte alignment pads it to 36.
static_assert(sizeof(PVLTREE_COLUMNEX) == 36, "PVLTREE_COLUMNEX layout");
// The same padding applies here: 36 bytes of 4-byte fields plus the trailing WORD make 38, rounded
// up to 40. PVLTREE_ROWHEADERCELL likewise goes from 30 to 32.
static_assert(sizeof(PVLTREE_CELL) == 40, "PVLTREE_CELL layout");
static_assert(sizeof(PVLTREE_ROWHEADERCELL) == 32, "PVLTREE_ROWHEADERCELL layout");
static_assert(sizeof(PVLTREE_PICTURES) == 12, "PVLTREE_PICTURES layout");
static_assert(sizeof(PVLTREE_COLORS) == 108, "PVLTREE_COLORS layout");
static_assert(sizeof(PVLTREE_PAINTINFO) == 72, "PVLTREE_PAINTINFO layout");
static_assert(sizeof(PVLTREE_DRAGINFO) == 40, "PVLTREE_DRAGINFO layout");
static_assert(sizeof(PVLTREE_CALLBACK) == 8, "PVLTREE_CALLBACK layout");
#endif
// This check holds on every build, not only 32-bit ones. The record must be exactly 27 COLORREFs
// with no padding, so that the PVLTREECOLOR_* indexes line up with its members.
static_assert(sizeof(PVLTREE_COLORS) == PVLTREE_NCOLORS * sizeof(COLORREF), "one COLORREF per colour");

namespace {

constexpr UINT kWmCtlColor = 0x0019;   // the 16-bit WM_CTLCOLOR, still sent by old child controls
// The sample outline is added only when the tree runs inside a dialog editor (see
// PvlTree_OnCreate).
constexpr int kSampleItems = 10;
const char *const kSampleTexts[kSampleItems] = {"Item One", "Item Two", "Item Three", "Item Four",
                                                "Item Five", "Item Six", "Item Seven",
                                                "Item Eight", "Item Nine", "Item Ten"};
// Each level is at most one deeper than the level before it. That way PVLTREEM_SETLEVEL can always
// hang the new item under the item just added, or under an earlier one.
const int kSampleLevels[kSampleItems] = {0, 1, 2, 3, 4, 3, 2, 2, 1, 1};

constexpr int kFirstMessage = PVLTREEM_FIRST;
// The range is inclusive: PVLTREEM_ADDITEM to PVLTREEM_SETTABENDSCHILD gives 186 slots. The unused
// numbers between messages (WM_USER + 6, + 8, ...) keep a null slot.
constexpr int kMessageCount = PVLTREEM_LAST - PVLTREEM_FIRST + 1;
using HandlerTable = std::array<PVLTREE_HANDLER, kMessageCount>;

// The PVLTREEM_* messages; numbers without an entry go to the default procedure.
HandlerTable BuildHandlerTable() {
    // Value-initialisation leaves every slot null, and a null slot is what Dispatch hands to
    // DefWindowProcA.
    HandlerTable t{};
    // The slot index is the message number minus PVLTREEM_FIRST. For example, PVLTREEM_INSERTITEM
    // (WM_USER + 7) lands in slot 2.
    auto set = [&t](UINT msg, PVLTREE_HANDLER h) { t[msg - kFirstMessage] = h; };
    set(PVLTREEM_ADDITEM, PvlTree_OnAddItem);
    set(PVLTREEM_INSERTITEM, PvlTree_OnInsertItem);
    set(PVLTREEM_GETTEXT, PvlTree_OnGetText);
    set(PVLTREEM_SETTEXT, PvlTree_OnSetText);
    set(PVLTREEM_SETCOLUMNTITLE, PvlTree_OnSetColumnTitle);
    set(PVLTREEM_GETCOLUMNTITLE, PvlTree_OnGetColumnTitle);
    set(PVLTREEM_DELETEITEM, PvlTree_OnDeleteItem);
    set(PVLTREEM_GETLEVEL, PvlTree_OnGetLevel);
    set(PVLTREEM_SETLEVEL, PvlTree_OnSetLevel);
    set(PVLTREEM_GETITEMSHOWN, PvlTree_OnGetItemShown);
    set(PVLTREEM_SETITEMSHOWN, PvlTree_OnSetItemShown);
    set(PVLTREEM_GETITEMBITMAP, PvlTree_OnGetItemBitmap);
    set(PVLTREEM_SETITEMBITMAP, PvlTree_OnSetItemBitmap);
    set(PVLTREEM_GETITEMPICTURE, PvlTree_OnGetItemPicture);
    set(PVLTREEM_SETITEMPICTURE, PvlTree_OnSetItemPicture);
    set(PVLTREEM_GETEXPANDED, PvlTree_OnGetExpanded);
    set(PVLTREEM_EXPAND, PvlTree_OnExpand);
    set(PVLTREEM_GETITEMENABLED, PvlTree_OnGetItemEnabled);
    set(PVLTREEM_SETITEMENABLED, PvlTree_OnSetItemEnabled);
    set(PVLTREEM_GETCARET, PvlTree_OnGetCaret);
    set(PVLTREEM_SETCARET, PvlTree_OnSetCaret);
    set(PVLTREEM_GETCOUNT, PvlTree_OnGetCount);
    set(PVLTREEM_GETSEL, PvlTree_OnGetSel);
    set(PVLTREEM_SETSEL, PvlTree_OnSetSel);
    set(PVLTREEM_GETITEMDATA, PvlTree_OnGetItemData);
    set(PVLTREEM_SETITEMDATA, PvlTree_OnSetItemData);
    set(PVLTREEM_GETITEMHEIGHT, PvlTree_OnGetItemHeight);
    set(PVLTREEM_GETITEMRECT, PvlTree_OnGetItemRect);
    set(PVLTREEM_GETITEMSEL, PvlTree_OnGetItemSel);
    set(PVLTREEM_SETITEMSEL, PvlTree_OnSetItemSel);
    set(PVLTREEM_GETSELCOUNT, PvlTree_OnGetSelCount);
    set(PVLTREEM_GETSELITEMS, PvlTree_OnGetSelItems);
    set(PVLTREEM_GETTEXTLEN, PvlTree_OnGetTextLen);
    set(PVLTREEM_GETCOLUMNTITLELEN, PvlTree_OnGetColumnTitleLen);
    set(PVLTREEM_GETTOPINDEX, PvlTree_OnGetTopIndex);
    set(PVLTREEM_SETTOPINDEX, PvlTree_OnSetTopIndex);
    set(PVLTREEM_DELETEALL, PvlTree_OnDeleteAll);
    set(PVLTREEM_SELITEMRANGE, PvlTree_OnSelItemRange);
    set(PVLTREEM_GETPARENT, PvlTree_OnGetParent);
    set(PVLTREEM_GETROOT, PvlTree_OnGetRoot);
    set(PVLTREEM_GETSIBLING, PvlTree_OnGetSibling);
    set(PVLTREEM_GETCHILDCOUNT, PvlTree_OnGetChildCount);
    set(PVLTREEM_GETCHILD, PvlTree_OnGetChild);
    set(PVLTREEM_ITEMFROMPOINT, PvlTree_OnItemFromPoint);
    set(PVLTREEM_GETITEMBITMAPS, PvlTree_OnGetItemBitmaps);
    set(PVLTREEM_GETLEFTPICTURES, PvlTree_OnGetLeftPictures);
    set(PVLTREEM_SETLEFTPICTURES, PvlTree_OnSetLeftPictures);
    set(PVLTREEM_GETLINES, PvlTree_OnGetLines);
    set(PVLTREEM_SETLINES, PvlTree_OnSetLines);
    set(PVLTREEM_SETPICTURES, PvlTree_OnSetPictures);
    set(PVLTREEM_GETPICTURES, PvlTree_OnGetPictures);
    set(PVLTREEM_SETTEXTHIGHLIGHT, PvlTree_OnSetTextHighlight);
    set(PVLTREEM_GETTEXTHIGHLIGHT, PvlTree_OnGetTextHighlight);
    set(PVLTREEM_GETDRAGINFO, PvlTree_OnGetDragInfo);
    set(PVLTREEM_SETDISABLENOSCROLL, PvlTree_OnSetDisableNoScroll);
    set(PVLTREEM_GETCOLUMNS, PvlTree_OnGetColumns);
    set(PVLTREEM_SETCOLUMNS, PvlTree_OnSetColumns);
    set(PVLTREEM_SETBUTTONBITMAP, PvlTree_OnSetButtonBitmap);
    set(PVLTREEM_GETBUTTONS, PvlTree_OnGetButtons);
    set(PVLTREEM_SETBUTTONS, PvlTree_OnSetButtons);
    set(PVLTREEM_GETROOTBUTTONS, PvlTree_OnGetRootButtons);
    set(PVLTREEM_SETROOTBUTTONS, PvlTree_OnSetRootButtons);
    set(PVLTREEM_GETHORZEXTENT, PvlTree_OnGetHorzExtent);
    set(PVLTREEM_SETHORZEXTENT, PvlTree_OnSetHorzExtent);
    set(PVLTREEM_CALCHORZEXTENT, PvlTree_OnCalcHorzExtent);
    set(PVLTREEM_GETHORZPOS, PvlTree_OnGetHorzPos);
    set(PVLTREEM_SETHORZPOS, PvlTree_OnSetHorzPos);
    set(PVLTREEM_SETITEMLINES, PvlTree_OnSetItemLines);
    set(PVLTREEM_GETITEMLINES, PvlTree_OnGetItemLines);
    set(PVLTREEM_GETTEXTCOLUMN, PvlTree_OnGetTextColumn);
    set(PVLTREEM_SETTEXTCOLUMN, PvlTree_OnSetTextColumn);
    set(PVLTREEM_SETHEADERFONT, PvlTree_OnSetHeaderFont);
    set(PVLTREEM_GETHEADERFONT, PvlTree_OnGetHeaderFont);
    set(PVLTREEM_SETSHOWHEADERS, PvlTree_OnSetShowHeaders);
    set(PVLTREEM_GETSHOWHEADERS, PvlTree_OnGetShowHeaders);
    set(PVLTREEM_SET3DITEMS, PvlTree_OnSet3DItems);
    set(PVLTREEM_GET3DITEMS, PvlTree_OnGet3DItems);
    set(PVLTREEM_SETGRIDLINES, PvlTree_OnSetGridLines);
    set(PVLTREEM_GETGRIDLINES, PvlTree_OnGetGridLines);
    set(PVLTREEM_SORTCHILDREN, PvlTree_OnSortChildren);
    set(PVLTREEM_SETPAINTCALLBACK, PvlTree_OnSetPaintCallback);
    set(PVLTREEM_SETHEADERBUTTONS, PvlTree_OnSetHeaderButtons);
    set(PVLTREEM_GETHEADERBUTTONS, PvlTree_OnGetHeaderButtons);
    set(PVLTREEM_SETPRESSEDHEADER, PvlTree_OnSetPressedHeader);
    set(PVLTREEM_GETPRESSEDHEADER, PvlTree_OnGetPressedHeader);
    set(PVLTREEM_SETCOLUMNSIZING, PvlTree_OnSetColumnSizing);
    set(PVLTREEM_GETCOLUMNSIZING, PvlTree_OnGetColumnSizing);
    set(PVLTREEM_GETCELLRECT, PvlTree_OnGetCellRect);
    set(PVLTREEM_GETGRIDSTYLE, PvlTree_OnGetGridStyle);
    set(PVLTREEM_SETGRIDSTYLE, PvlTree_OnSetGridStyle);
    set(PVLTREEM_SETDELETECALLBACK, PvlTree_OnSetDeleteCallback);
    set(PVLTREEM_SORTCHILDRENEX, PvlTree_OnSortChildrenEx);
    set(PVLTREEM_DELETECHILDREN, PvlTree_OnDeleteChildren);
    set(PVLTREEM_SETELLIPSIS, PvlTree_OnSetEllipsis);
    set(PVLTREEM_GETELLIPSIS, PvlTree_OnGetEllipsis);
    set(PVLTREEM_SETCELL, PvlTree_OnSetCell);
    set(PVLTREEM_GETCELL, PvlTree_OnGetCell);
    set(PVLTREEM_GETCLICKEDCOLUMN, PvlTree_OnGetClickedColumn);
    set(PVLTREEM_ADJUSTHEIGHT, PvlTree_OnAdjustHeight);
    set(PVLTREEM_GETCOLORS, PvlTree_OnGetColors);
    set(PVLTREEM_SETCOLORS, PvlTree_OnSetColors);
    set(PVLTREEM_GETDRAGALLAREAS, PvlTree_OnGetDragAllAreas);
    set(PVLTREEM_SETDRAGALLAREAS, PvlTree_OnSetDragAllAreas);
    set(PVLTREEM_GETDRAGMODE, PvlTree_OnGetDragMode);
    set(PVLTREEM_SETDRAGMODE, PvlTree_OnSetDragMode);
    set(PVLTREEM_GETVISIBLECOUNT, PvlTree_OnGetVisibleCount);
    set(PVLTREEM_GETFULLVISIBLECOUNT, PvlTree_OnGetFullVisibleCount);
    set(PVLTREEM_GETINACTIVESEL, PvlTree_OnGetInactiveSel);
    set(PVLTREEM_SETINACTIVESEL, PvlTree_OnSetInactiveSel);
    set(PVLTREEM_FINDITEMDATA, PvlTree_OnFindItemData);
    set(PVLTREEM_FINDSTRING, PvlTree_OnFindString);
    set(PVLTREEM_FINDSTRINGEXACT, PvlTree_OnFindStringExact);
    set(PVLTREEM_GETOPTCOLUMNWIDTH, PvlTree_OnGetOptColumnWidth);
    set(PVLTREEM_AUTOSIZECOLUMN, PvlTree_OnAutoSizeColumn);
    set(PVLTREEM_GETCOLUMNSEX, PvlTree_OnGetColumnsEx);
    set(PVLTREEM_SETCOLUMNSEX, PvlTree_OnSetColumnsEx);
    set(PVLTREEM_GETROWTITLEBUTTON, PvlTree_OnGetRowTitleButton);
    set(PVLTREEM_SETROWTITLEBUTTON, PvlTree_OnSetRowTitleButton);
    set(PVLTREEM_GETROWTITLEBITMAP, PvlTree_OnGetRowTitleBitmap);
    set(PVLTREEM_SETROWTITLEBITMAP, PvlTree_OnSetRowTitleBitmap);
    set(PVLTREEM_GETROWTITLEBMPSTYLE, PvlTree_OnGetRowTitleBmpStyle);
    set(PVLTREEM_SETROWTITLEBMPSTYLE, PvlTree_OnSetRowTitleBmpStyle);
    set(PVLTREEM_SETROWTITLE, PvlTree_OnSetRowTitle);
    set(PVLTREEM_GETROWTITLE, PvlTree_OnGetRowTitle);
    set(PVLTREEM_GETROWTITLELEN, PvlTree_OnGetRowTitleLen);
    set(PVLTREEM_GETROWTITLEFLAGS, PvlTree_OnGetRowTitleFlags);
    set(PVLTREEM_SETROWTITLEFLAGS, PvlTree_OnSetRowTitleFlags);
    set(PVLTREEM_GETROWTITLERECT, PvlTree_OnGetRowTitleRect);
    set(PVLTREEM_GETHEADERRECT, PvlTree_OnGetHeaderRect);
    set(PVLTREEM_GETROWHEADERRECT, PvlTree_OnGetRowHeaderRect);
    set(PVLTREEM_GETROWTITLEPRESSED, PvlTree_OnGetRowTitlePressed);
    set(PVLTREEM_SETROWTITLEPRESSED, PvlTree_OnSetRowTitlePressed);
    set(PVLTREEM_GETDROPTARGET, PvlTree_OnGetDropTarget);
    set(PVLTREEM_SETDROPTARGET, PvlTree_OnSetDropTarget);
    set(PVLTREEM_GETDROPSTYLE, PvlTree_OnGetDropStyle);
    set(PVLTREEM_SETDROPSTYLE, PvlTree_OnSetDropStyle);
    set(PVLTREEM_GETFORWARDMSGS, PvlTree_OnGetForwardMsgs);
    set(PVLTREEM_SETFORWARDMSGS, PvlTree_OnSetForwardMsgs);
    set(PVLTREEM_MAKEITEMVISIBLE, PvlTree_OnMakeItemVisible);
    set(PVLTREEM_MAKECOLUMNVISIBLE, PvlTree_OnMakeColumnVisible);
    set(PVLTREEM_SETROWHEADERCELL, PvlTree_OnSetRowHeaderCell);
    set(PVLTREEM_GETROWHEADERCELL, PvlTree_OnGetRowHeaderCell);
    set(PVLTREEM_GETROWHEADERSTYLE, PvlTree_OnGetRowHeaderStyle);
    set(PVLTREEM_SETROWHEADERSTYLE, PvlTree_OnSetRowHeaderStyle);
    set(PVLTREEM_GETROWHEADERFLAGS, PvlTree_OnGetRowHeaderFlags);
    set(PVLTREEM_SETROWHEADERFLAGS, PvlTree_OnSetRowHeaderFlags);
    set(PVLTREEM_GETROWHEADERTEXTLEN, PvlTree_OnGetRowHeaderTextLen);
    set(PVLTREEM_GETROWHEADERTEXT, PvlTree_OnGetRowHeaderText);
    set(PVLTREEM_SETROWHEADERTEXT, PvlTree_OnSetRowHeaderText);
    set(PVLTREEM_SETROWHEADERFONT, PvlTree_OnSetRowHeaderFont);
    set(PVLTREEM_GETROWHEADERFONT, PvlTree_OnGetRowHeaderFont);
    set(PVLTREEM_GETOPTROWHEADERWIDTH, PvlTree_OnGetOptRowHeaderWidth);
    set(PVLTREEM_SETROWHEADERWIDTH, PvlTree_OnSetRowHeaderWidth);
    set(PVLTREEM_GETROWHEADERWIDTH, PvlTree_OnGetRowHeaderWidth);
    set(PVLTREEM_COPYITEM, PvlTree_OnCopyItem);
    set(PVLTREEM_MOVEITEM, PvlTree_OnMoveItem);
    set(PVLTREEM_GETTREEWIDTH, PvlTree_OnGetTreeWidth);
    set(PVLTREEM_INSERTPOSFROMPOINT, PvlTree_OnInsertPosFromPoint);
    set(PVLTREEM_GETTABENDSCHILD, PvlTree_OnGetTabEndsChild);
    set(PVLTREEM_SETTABENDSCHILD, PvlTree_OnSetTabEndsChild);
    return t;
}

const HandlerTable &Handlers() {
    // A function-local static is built once, on the first message in the range. C++ makes that
    // first initialisation thread-safe.
    static const HandlerTable table = BuildHandlerTable();
    return table;
}

PVLTREE_INSTANCE *AllocInstance(HWND hwnd) {
    // The block is zero-filled, so every field not set below starts at 0, FALSE or null. It stays
    // locked for the instance's whole life, which keeps the pointer fixed; FreeInstance gets the
    // handle back with GlobalHandle.
    auto *ctl = static_cast<PVLTREE_INSTANCE *>(GlobalLock(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT,
                                                                       sizeof(PVLTREE_INSTANCE))));
    // If GlobalAlloc fails, GlobalLock gets a null handle and returns null, so the caller sees the
    // failure here.
    if (!ctl) return nullptr;
    ctl->hwnd = hwnd;
    // Hierarchy lines are on by default; this is the one default set before WM_CREATE.
    ctl->lines = TRUE;
    ctl->style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    // Window extra bytes at offset 0 hold the instance. PvlTree_WindowProc and PvlTree_GetInstance
    // read it back from there.
    SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(ctl));
    return ctl;
}

// What the instance owns. WM_DESTROY releases it after the items' delete callbacks; the
// instance's end releases whatever a message still in progress made after that (a tree
// destroyed inside one of its own notifications).
void ReleaseOwned(PVLTREE_INSTANCE *ctl) {
    // Every release below also resets its field to null. WM_DESTROY calls this and FreeInstance
    // calls it again, so the second call finds nothing left to release.
    PvlTree_StoreDestroy(ctl);
    if (ctl->builtinButtons) DeleteObject(ctl->builtinButtons);
    ctl->builtinButtons = nullptr;
    // The button bitmap is only cleared; the tree deletes nothing through this field.
    ctl->buttonBitmap = nullptr;
    // A shared background brush belongs to someone else, so only an unshared one is deleted.
    if (ctl->bgBrush && !ctl->bgBrushShared) DeleteObject(ctl->bgBrush);
    ctl->bgBrush = nullptr;
    PvlTree_FreeColumns(ctl);
    free(ctl->rowTitle);
    ctl->rowTitle = nullptr;
}

void FreeInstance(PVLTREE_INSTANCE *ctl) {
    ReleaseOwned(ctl);
    // The handle must be taken from the pointer before unlocking. After GlobalFree, ctl dangles
    // and no caller may touch it again.
    HGLOBAL mem = GlobalHandle(ctl);
    GlobalUnlock(mem);
    GlobalFree(mem);
}

void AddSampleItems(PVLTREE_INSTANCE *ctl) {
    for (int i = 0; i < kSampleItems; i++) {
        // The handlers are called directly, not through SendMessage, which skips the dispatcher
        // and the call-depth count. ADDITEM returns -1 on failure, and that item is then skipped.
        int item = static_cast<int>(PvlTree_OnAddItem(ctl, PVLTREEM_ADDITEM, 0,
                                                      reinterpret_cast<LPARAM>(kSampleTexts[i])));
        if (item >= 0) PvlTree_OnSetLevel(ctl, PVLTREEM_SETLEVEL, item, kSampleLevels[i]);
    }
}

// The version tests of creation: Win32s, SetScrollInfo, and the old look before Windows 95 and
// NT 3.52.
void ApplyVersion(PVLTREE_INSTANCE *ctl) {
    const DWORD version = PvlTree_GetVersion();
    // In the GetVersion value, the low byte of the low word is the major version and the high byte
    // is the minor version.
    const int major = LOBYTE(LOWORD(version));
    const int minor = HIBYTE(LOWORD(version));
    // The high bit is set on systems that are not NT: Win32s, and Windows 95 and its successors.
    const bool notNT = (version & 0x80000000u) != 0;
    ctl->win32s = notNT && major < 4;
    // SetScrollInfo is sought from Windows 95 (major 4) on, and from NT 3.51 on. For example, NT
    // 3.51 gives major 3 and minor 51 with the high bit clear, which passes this test but fails
    // the new-look test below, which needs 3.52.
    const bool scrollInfo = notNT ? major >= 4 : (major > 3 || (major == 3 && minor >= 51));
    ctl->pfnSetScrollInfo = nullptr;
    if (scrollInfo) {
        // The function is looked up at run time rather than linked, so the program still loads on
        // a USER32 without it. The pointer then stays null.
        ctl->pfnSetScrollInfo = reinterpret_cast<PVLTREE_SETSCROLLINFOPROC>(
            reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("USER32.DLL"), "SetScrollInfo")));
    }
    const bool newLook = notNT ? major >= 4 : (major > 3 || (major == 3 && minor >= 52));
    ctl->oldLook = !newLook;
}

// These are the messages a child window sends its parent: the colour requests, owner-draw
// messages, WM_COMMAND and WM_NOTIFY. Dispatch passes them on through PvlTree_OnForward.
bool IsForwarded(UINT msg) {
    switch (msg) {
    case kWmCtlColor: case WM_DRAWITEM: case WM_MEASUREITEM: case WM_DELETEITEM:
    case WM_VKEYTOITEM: case WM_COMPAREITEM: case WM_NOTIFY: case WM_COMMAND:
    case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC:
        return true;
    default:
        return false;
    }
}

LRESULT Dispatch(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The range check comes before the table lookup. An index outside 0..kMessageCount-1 would
    // read past the array.
    if (msg >= PVLTREEM_FIRST && msg <= PVLTREEM_LAST) {
        PVLTREE_HANDLER handler = Handlers()[msg - kFirstMessage];
        if (handler) return handler(ctl, msg, wParam, lParam);
        return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
    }
    if (IsForwarded(msg)) {
        // Each forwarded message first goes through PvlTree_NoteChild, as WM_PARENTNOTIFY does
        // below.
        PvlTree_NoteChild(ctl);
        return PvlTree_OnForward(ctl, msg, wParam, lParam);
    }
    switch (msg) {
    case WM_CREATE: return PvlTree_OnCreate(ctl, msg, wParam, lParam);
    case WM_DESTROY: return PvlTree_OnDestroy(ctl, msg, wParam, lParam);
    case WM_SIZE: return PvlTree_OnSize(ctl, msg, wParam, lParam);
    case WM_SETFOCUS: return PvlTree_OnSetFocus(ctl, msg, wParam, lParam);
    case WM_KILLFOCUS: return PvlTree_OnKillFocus(ctl, msg, wParam, lParam);
    case WM_ENABLE: return PvlTree_OnEnable(ctl, msg, wParam, lParam);
    case WM_SETREDRAW: return PvlTree_OnSetRedraw(ctl, msg, wParam, lParam);
    case WM_SHOWWINDOW: return PvlTree_OnShowWindow(ctl, msg, wParam, lParam);
    case WM_PAINT:
        // The flag is cleared before the paint handler runs.
        ctl->allInvalid = FALSE;
        return PvlTree_OnPaint(ctl, msg, wParam, lParam);
    case WM_PRINT: return PvlTree_OnPaint(ctl, msg, wParam, lParam);
    // A nonzero answer reports the background as erased, so the system does not fill it with the
    // class brush before WM_PAINT.
    case WM_ERASEBKGND: return 1;
    case WM_NCPAINT:
        // The flag is cleared before the default procedure draws the frame and scroll bars.
        ctl->barsInvalid = FALSE;
        return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
    case WM_CLOSE: return PvlTree_OnClose(ctl, msg, wParam, lParam);
    case WM_STYLECHANGED:
        // SetWindowLong sends it for every change of the style, whoever makes it. The bits
        // the system changes on its own (visible, disabled, scroll bars) come without it, but
        // the tree asks only for its own bits.
        if (static_cast<int>(wParam) == GWL_STYLE) ctl->style = static_cast<DWORD>(GetWindowLongA(ctl->hwnd, GWL_STYLE));
        return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
    case WM_PARENTNOTIFY:
        PvlTree_NoteChild(ctl);
        return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
    case WM_CANCELMODE: return PvlTree_OnCancelMode(ctl, msg, wParam, lParam);
    case WM_TIMER: return PvlTree_OnTimer(ctl, msg, wParam, lParam);
    case WM_SETCURSOR: return PvlTree_OnSetCursor(ctl, msg, wParam, lParam);
    // The click activates the window and is not discarded, so it still reaches the button
    // handlers.
    case WM_MOUSEACTIVATE: return MA_ACTIVATE;
    case WM_SETFONT: return PvlTree_OnSetFont(ctl, msg, wParam, lParam);
    case WM_GETFONT: return PvlTree_OnGetFont(ctl, msg, wParam, lParam);
    case WM_GETDLGCODE: return PvlTree_OnGetDlgCode(ctl, msg, wParam, lParam);
    case WM_KEYDOWN: return PvlTree_OnKeyDown(ctl, msg, wParam, lParam);
    // Characters are dropped; keys are handled only through WM_KEYDOWN.
    case WM_CHAR: return 0;
    case WM_HSCROLL: return PvlTree_OnHScroll(ctl, msg, wParam, lParam);
    case WM_VSCROLL: return PvlTree_OnVScroll(ctl, msg, wParam, lParam);
    case WM_MOUSEMOVE: return PvlTree_OnMouseMove(ctl, msg, wParam, lParam);
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK:
        // Presses and double clicks of all three buttons share one handler, which tells them apart
        // by msg.
        return PvlTree_OnButtonDown(ctl, msg, wParam, lParam);
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
        return PvlTree_OnButtonUp(ctl, msg, wParam, lParam);
    default:
        return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
    }
}

}  // namespace

extern "C" {

PVLTREE_INSTANCE *PvlTree_GetInstance(HWND hwnd) {
    // This returns null in four cases: no window, no instance yet, the PVLTREE_NOINSTANCE mark
    // left by WM_NCDESTROY, or an instance marked destroyed that is still waiting for its
    // outermost call to return. The window's class is not checked.
    if (!hwnd) return nullptr;
    LONG_PTR value = GetWindowLongPtrA(hwnd, 0);
    if (value == 0 || value == PVLTREE_NOINSTANCE) return nullptr;
    auto *ctl = reinterpret_cast<PVLTREE_INSTANCE *>(value);
    return ctl->destroyed ? nullptr : ctl;
}

LRESULT CALLBACK PvlTree_WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    LONG_PTR value = GetWindowLongPtrA(hwnd, 0);
    // Once WM_NCDESTROY has run, the slot holds this mark, so any later message gets only default
    // processing.
    if (value == PVLTREE_NOINSTANCE) return DefWindowProcA(hwnd, msg, wParam, lParam);
    auto *ctl = reinterpret_cast<PVLTREE_INSTANCE *>(value);
    if (!ctl) {
        // The instance is made on whichever of these two messages comes first. Any earlier message
        // gets 0.
        if (msg != WM_NCCREATE && msg != WM_GETMINMAXINFO) return 0;
        ctl = AllocInstance(hwnd);
        // A failed allocation answers 0. For WM_NCCREATE, that makes CreateWindow fail.
        if (!ctl) return 0;
    }
    // A tree destroyed inside a notification stays allocated until the outermost call returns.
    // Meanwhile, every message it gets goes to the default procedure.
    if (ctl->destroyed) return DefWindowProcA(hwnd, msg, wParam, lParam);

    if (msg == WM_NCDESTROY) {
        // A tree destroyed inside one of its own notifications is freed when the outermost
        // call returns; until then its calls see the destroyed mark.
        ctl->destroyed = TRUE;
        SetWindowLongPtrA(hwnd, 0, PVLTREE_NOINSTANCE);
        // The instance is freed here only when no call is running. Otherwise the outermost call
        // frees it on its way out.
        if (ctl->callDepth == 0) FreeInstance(ctl);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }

    // callDepth counts the calls of this procedure in progress on this instance, nested ones
    // included. Each one ends at the decrement below.
    ctl->callDepth++;
    LRESULT result = Dispatch(ctl, msg, wParam, lParam);
    // A horizontal scroll during the message only sets the pending flag. The notification goes out
    // once, after the message, and never while the scroll bars are being updated. Because
    // callDepth is still at least 1 here, PvlTree_Notify cannot free the instance; a parent that
    // destroys the tree is handled at the next line.
    if (ctl->hscrolledPending && !ctl->inBarUpdate && !ctl->destroyed) {
        ctl->hscrolledPending = FALSE;
        PvlTree_NotifyStyle(ctl, PVLTREEN_HSCROLLED);
    }
    // The call that brings the depth back to 0 on a destroyed instance frees it.
    if (--ctl->callDepth == 0 && ctl->destroyed) FreeInstance(ctl);
    return result;
}

BOOL PvlTree_HasStyle(PVLTREE_INSTANCE *ctl, DWORD style) {
    // The cached style is kept current by WM_STYLECHANGED. The answer is TRUE when any of the
    // given bits is set.
    return (ctl->style & style) != 0;
}

BOOL PvlTree_HasFocus(PVLTREE_INSTANCE *ctl) { return GetFocus() == ctl->hwnd; }

BOOL PvlTree_Notify(PVLTREE_INSTANCE *ctl, int code) {
    HWND parent = GetParent(ctl->hwnd);
    // Without a parent there is no one to tell, and the answer is the same as after a normal send.
    if (!parent) return TRUE;
    // The depth is raised around the send. If the parent destroys the tree while answering, the
    // instance survives until this function has checked the destroyed mark.
    ctl->callDepth++;
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ctl->hwnd), code),
                 reinterpret_cast<LPARAM>(ctl->hwnd));
    ctl->callDepth--;
    // FALSE means the tree is gone. If no other call is running it has just been freed here, so a
    // caller that gets FALSE must not use ctl again.
    if (ctl->destroyed) {
        if (ctl->callDepth == 0) FreeInstance(ctl);
        return FALSE;
    }
    return TRUE;
}

BOOL PvlTree_NotifyStyle(PVLTREE_INSTANCE *ctl, int code) {
    // Without PVLTREES_NOTIFY, nothing is sent and the answer is TRUE, as if the parent had
    // answered.
    if (!PvlTree_HasStyle(ctl, PVLTREES_NOTIFY)) return TRUE;
    return PvlTree_Notify(ctl, code);
}

int PvlTree_IndexArg(PVLTREE_INSTANCE *ctl, WPARAM wParam) {
    // Under Win32s only the low 16 bits count, sign-extended, so 0xFFFF gives -1. Elsewhere the
    // whole wParam is read as signed, so (WPARAM)-1 also gives -1.
    if (ctl->win32s) return static_cast<SHORT>(LOWORD(wParam));
    return static_cast<int>(static_cast<INT_PTR>(wParam));
}

// Valid items run from 0 to count - 1. An empty tree has no valid item.
BOOL PvlTree_ValidItem(PVLTREE_INSTANCE *ctl, int item) { return item >= 0 && item < ctl->count; }

BOOL PvlTree_ValidColumn(PVLTREE_INSTANCE *ctl, int column) {
    return column >= 0 && column < ctl->columnCount;
}

int PvlTree_CopyText(char *buf, size_t size, const char *src) {
    // A null buffer or size 0 leaves the buffer untouched and returns 0.
    if (!buf || size < 1) return 0;
    size_t n = src ? strlen(src) : 0;
    // The copy is cut to size - 1 characters, leaving room for the terminator. For example,
    // "readme" into 4 bytes gives "rea" and returns 3. A null src gives an empty string.
    if (n > size - 1) n = size - 1;
    if (n) memcpy(buf, src, n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

char *PvlTree_DupText(const char *text) {
    // The result is null both for a null text and when malloc fails. The copy, terminator
    // included, is the caller's to free with free().
    if (!text) return nullptr;
    size_t n = strlen(text) + 1;
    char *copy = static_cast<char *>(malloc(n));
    if (copy) memcpy(copy, text, n);
    return copy;
}

BOOL PvlTree_Switch(PVLTREE_INSTANCE *ctl, BOOL *flag, WPARAM value) {
    // The in-place child is closed on every call, even when the value does not change.
    PvlTree_CloseChild(ctl);
    // Any nonzero value counts as TRUE. For example, with the flag TRUE and value 5, nothing
    // changes and the answer is FALSE. A TRUE answer means the flag really changed.
    const BOOL on = value != 0;
    if (on == *flag) return FALSE;
    *flag = on;
    return TRUE;
}

LRESULT PvlTree_OnCreate(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    const auto *cs = reinterpret_cast<const CREATESTRUCTA *>(lParam);
    HWND hwnd = ctl->hwnd;
    // Called without a CREATESTRUCT, the function takes the style from the window instead.
    const DWORD style = cs ? cs->style : static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));

    // The property marks the window as a tree. PvlTree_OnDestroy removes it.
    SetPropA(hwnd, PVLTREE_PROP_TREE, reinterpret_cast<HANDLE>(1));
    ctl->visible = (style & WS_VISIBLE) != 0;
    ctl->redraw = TRUE;
    ctl->lastWidth = -1;
    ctl->forwardMessages = TRUE;

    // Every colour starts as the default. PvlTree_UpdateColorsInUse below works from these values.
    for (COLORREF &c : ctl->colors) c = PVLTREE_NOCOLOR;
    ctl->treeFgInUse = ctl->treeBgInUse = ctl->cellFgInUse = ctl->cellBgInUse = PVLTREE_NOCOLOR;
    ctl->dragMode = 0;
    ctl->gridStyle = 2;
    ctl->rowTitleButton = TRUE;
    ctl->rowTitleFlags = 0;
    // Style 3 is stored, but the row header stays hidden until its width or style shows it.
    ctl->rowHeaderStyle = 3;
    ctl->rowHeaderShown = FALSE;
    ctl->rowHeaderWidth = 0;
    ctl->rowHeaderFlags = 0;
    // -1 means "none" for each of these indexes; 0 would name a real item or column.
    ctl->buttonPressItem = ctl->pressingHeader = ctl->pressedHeader = -1;
    ctl->sizingColumn = ctl->dropTarget = -1;
    ctl->selected = ctl->anchor = ctl->pressItem = -1;
    ctl->linesPerRow = 1;
    ctl->columnSizing = TRUE;
    ctl->leftMargin = TRUE;
    ctl->rows = ctl->fullRows = 1;

    HFONT systemFont = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    // Items, headers and row headers all start with the system font. The handlers are called
    // directly, before any message can arrive.
    PvlTree_SetFont(ctl, systemFont, FALSE);
    PvlTree_OnSetHeaderFont(ctl, PVLTREEM_SETHEADERFONT, reinterpret_cast<WPARAM>(systemFont), 0);
    PvlTree_OnSetRowHeaderFont(ctl, PVLTREEM_SETROWHEADERFONT, reinterpret_cast<WPARAM>(systemFont), 0);
    // A count of 0 gives the one default column.
    PvlTree_OnSetColumns(ctl, PVLTREEM_SETCOLUMNS, 0, 0);

    ApplyVersion(ctl);

    // The module comes from registration. Without it no bitmap or cursor is loaded, and the tree
    // has no expand buttons.
    if (g_pvlTreeResourceModule) {
        ctl->builtinButtons = LoadBitmapA(g_pvlTreeResourceModule, MAKEINTRESOURCEA(PVLTREE_IDB_BUTTONS));
        ctl->sizeCursor = LoadCursorA(g_pvlTreeResourceModule, MAKEINTRESOURCEA(PVLTREE_IDC_COLUMNSIZE));
    }
    if (ctl->builtinButtons) {
        PvlTree_OnSetButtonBitmap(ctl, PVLTREEM_SETBUTTONBITMAP, 0,
                                  reinterpret_cast<LPARAM>(ctl->builtinButtons));
        ctl->buttons = TRUE;
        // With buttons on, the row height is recalculated.
        PvlTree_RecalcRowHeight(ctl);
    }

    ctl->vScrollOn = (style & WS_VSCROLL) != 0;
    ctl->hScrollOn = (style & WS_HSCROLL) != 0;
    // With PVLTREES_KEEPSCROLLBARS, the tree manages only the bars the style had at creation, and
    // it drops the left margin. Without it, the tree manages both bars.
    if (style & PVLTREES_KEEPSCROLLBARS) {
        ctl->leftMargin = FALSE;
        ctl->manageVScroll = ctl->vScrollOn;
        ctl->manageHScroll = ctl->hScrollOn;
    } else {
        ctl->manageVScroll = ctl->manageHScroll = TRUE;
    }

    // Deleting all items on an empty tree sets the text column, top, caret, selection, drop target
    // and horizontal position back to their starting values.
    PvlTree_DeleteAllItems(ctl);
    PvlTree_EndMouseMode(ctl);
    PvlTree_UpdateColorsInUse(ctl, nullptr);

    if (PvlIsDialogEditor(ctl->hwnd)) {
        // In a dialog editor the buttons are off, and the sample outline stands in for real items.
        ctl->buttons = FALSE;
        AddSampleItems(ctl);
    }

    RECT rc;
    GetWindowRect(hwnd, &rc);
    // The height at creation is what PVLTREEM_ADJUSTHEIGHT uses when it gets 0.
    ctl->creationHeight = rc.bottom - rc.top;
    if (style & PVLTREES_INTEGRALHEIGHT) PvlTree_AdjustHeight(ctl, 0);
    return 0;
}

LRESULT PvlTree_OnDestroy(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    HWND hwnd = ctl->hwnd;
    // PVLTREES_NOTIFY is cleared first, so no notify-only code goes out while the items are
    // deleted. SetWindowLongA sends WM_STYLECHANGED, which updates the cached style before the
    // next step.
    SetWindowLongA(hwnd, GWL_STYLE, GetWindowLongA(hwnd, GWL_STYLE) & ~PVLTREES_NOTIFY);
    if (ctl->timer) {
        KillTimer(hwnd, ctl->timer);
        ctl->timer = 0;
    }
    // Deleting the items runs their delete callbacks while the columns and bitmaps still exist.
    // ReleaseOwned comes after.
    PvlTree_DeleteAllItems(ctl);
    ReleaseOwned(ctl);
    RemovePropA(hwnd, PVLTREE_PROP_TREE);
    RemovePropA(hwnd, PVLTREE_PROP_TABOK);
    return 0;
}

LRESULT PvlTree_OnSetFocus(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    HWND child = GetWindow(ctl->hwnd, GW_CHILD);
    // The focus passes on to the first child window, if there is one.
    if (child) SetFocus(child);
    // The caret row is repainted for its focused look.
    PvlTree_RedrawItem(ctl, ctl->caret, FALSE);
    // Modes 1 and 2 draw the selection differently without focus, so the selected rows are
    // repainted. Mode 0 skips this.
    if (ctl->inactiveSel == 1 || ctl->inactiveSel == 2) PvlTree_RedrawSelectedRows(ctl);
    PvlTree_Notify(ctl, PVLTREEN_SETFOCUS);
    return 0;
}

LRESULT PvlTree_OnKillFocus(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    PvlTree_EndMouseMode(ctl);
    // Ending the mouse mode can leave the tree destroyed, so nothing after this may touch it then.
    if (ctl->destroyed) return 0;
    PvlTree_RedrawItem(ctl, ctl->caret, FALSE);
    if (ctl->inactiveSel == 1 || ctl->inactiveSel == 2) PvlTree_RedrawSelectedRows(ctl);
    PvlTree_Notify(ctl, PVLTREEN_KILLFOCUS);
    return 0;
}

LRESULT PvlTree_OnEnable(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    PvlTree_CloseChild(ctl);
    // On an enable change, all rows are repainted.
    PvlTree_InvalidateAll(ctl, FALSE);
    return 0;
}

LRESULT PvlTree_OnSetRedraw(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    ctl->redraw = wParam != 0;
    // Turning redraw back on brings the scroll bars up to date. Turning it off only sets the flag.
    if (ctl->redraw) PvlTree_UpdateScrollBars(ctl, TRUE, TRUE);
    return 0;
}

LRESULT PvlTree_OnShowWindow(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    PvlTree_CloseChild(ctl);
    ctl->visible = wParam != 0;
    // As with WM_SETREDRAW, the scroll bars are updated only when the tree becomes visible.
    if (ctl->visible) PvlTree_UpdateScrollBars(ctl, TRUE, TRUE);
    return 0;
}

LRESULT PvlTree_OnClose(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    HWND parent = GetParent(ctl->hwnd);
    // The window is not destroyed. The parent gets WM_COMMAND with IDCANCEL and decides what to
    // do.
    if (parent) SendMessageA(parent, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

// Messages of the in-place child windows go on to the parent while forwarding is on.
LRESULT PvlTree_OnForward(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND parent = GetParent(ctl->hwnd);
    // The parent's answer is returned as the tree's answer. With forwarding off, or without a
    // parent, the default procedure answers.
    if (ctl->forwardMessages && parent) return SendMessageA(parent, msg, wParam, lParam);
    return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
}

LRESULT PvlTree_OnSetDeleteCallback(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    const auto *cb = reinterpret_cast<const PVLTREE_CALLBACK *>(lParam);
    // The record is copied into the instance, so the caller's record need not outlive the message.
    // A null record removes both the callback and its user data.
    ctl->deleteProc = cb ? reinterpret_cast<PVLTREE_DELETEPROC>(reinterpret_cast<void *>(cb->lpfn)) : nullptr;
    ctl->deleteData = cb ? cb->userData : 0;
    return TRUE;
}

LRESULT PvlTree_OnSetPaintCallback(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    const auto *cb = reinterpret_cast<const PVLTREE_CALLBACK *>(lParam);
    // The handling is the same as for the delete callback: the record is copied, and null clears
    // both fields. The answer is always TRUE.
    ctl->paintProc = cb ? reinterpret_cast<PVLTREE_PAINTPROC>(reinterpret_cast<void *>(cb->lpfn)) : nullptr;
    ctl->paintData = cb ? cb->userData : 0;
    return TRUE;
}

LRESULT PvlTree_OnGetForwardMsgs(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return ctl->forwardMessages;
}

LRESULT PvlTree_OnSetForwardMsgs(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // Any nonzero wParam turns forwarding on.
    ctl->forwardMessages = wParam != 0;
    return 0;
}

}  // extern "C"
