// The tab control's window procedure: the instance record's life, the tooltip relay, creation
// and destruction, fonts, the redraw switch, colour forwarding, and the routing of every other
// message to its handler (tabs and settings, layout, painting, input live in their own files).
#include "tabs/pvltabs_internal.h"
#include <cstddef>
#include <new>
#include <unordered_set>

// Applications declare these records themselves (the generated C code even as constants), so
// their layout on 32-bit Windows is part of the interface.
#ifndef _WIN64
static_assert(sizeof(PVLTABS_CONTROL) == 156, "PVLTABS_CONTROL layout");
static_assert(offsetof(PVLTABS_CONTROL, fToolTips) == 72, "PVLTABS_CONTROL 16-bit members");
static_assert(offsetof(PVLTABS_CONTROL, nTabs) == 96, "PVLTABS_CONTROL results");
static_assert(sizeof(PVLTABS_TAB) == 84, "PVLTABS_TAB layout");
static_assert(offsetof(PVLTABS_TAB, x) == 48, "PVLTABS_TAB control-owned members");
static_assert(offsetof(PVLTABS_TAB, lpszLabel) == 72, "PVLTABS_TAB texts");
static_assert(sizeof(PVLTABS_COLORS) == 24, "PVLTABS_COLORS layout");
static_assert(sizeof(PVLTABS_STYLEINFO) == 16, "PVLTABS_STYLEINFO layout");
#endif

namespace {

// Window long 0 holds this after WM_NCDESTROY, so that late messages find no instance.
const LONG_PTR RELEASED_INSTANCE = -1;

const UINT FIRST_LIBRARY_MESSAGE = WM_USER + 10;
const UINT LAST_LIBRARY_MESSAGE = WM_USER + 112;

// The windows that carry the "PruvelTabs32" property, known without asking the window manager:
// the property tells tab controls from other windows on every message, and reading it is a
// call to the window manager. Windows not in the set (a control of another copy of the library
// in the program, or one whose entry found no memory) have the property itself read.
class MarkedWindows {
public:
    MarkedWindows() { InitializeCriticalSection(&lock_); }
    void Mark(HWND hwnd) {
        SetPropA(hwnd, PVLTABS_PROP_TABCONTROL, reinterpret_cast<HANDLE>(1));
        EnterCriticalSection(&lock_);
        try {
            windows_.insert(hwnd);
        } catch (const std::bad_alloc &) {
        }
        LeaveCriticalSection(&lock_);
    }
    void Unmark(HWND hwnd) {
        RemovePropA(hwnd, PVLTABS_PROP_TABCONTROL);
        Forget(hwnd);
    }
    // The window goes, and the property with it.
    void Forget(HWND hwnd) {
        EnterCriticalSection(&lock_);
        windows_.erase(hwnd);
        LeaveCriticalSection(&lock_);
    }
    bool IsMarked(HWND hwnd) {
        EnterCriticalSection(&lock_);
        const bool fKnown = windows_.count(hwnd) != 0;
        LeaveCriticalSection(&lock_);
        return fKnown || GetPropA(hwnd, PVLTABS_PROP_TABCONTROL) != nullptr;
    }

private:
    CRITICAL_SECTION lock_;
    std::unordered_set<HWND> windows_;
};

// Made on first use and kept to the end of the program: controls may outlive static objects.
MarkedWindows &Marks() {
    static MarkedWindows *marks = new MarkedWindows();
    return *marks;
}

PVLTABS_INSTANCE *ReadInstance(HWND hwnd) {
    const LONG_PTR value = GetWindowLongPtrA(hwnd, 0);
    if (value == 0 || value == RELEASED_INSTANCE) return nullptr;
    return reinterpret_cast<PVLTABS_INSTANCE *>(value);
}

// Messages that reach a control while it carries no "PruvelTabs32" property (before WM_CREATE
// set it, or after WM_DESTROY removed it) and still need the instance.
bool NeedsInstanceWithoutProperty(UINT msg) {
    return msg == WM_NCCREATE || msg == WM_GETMINMAXINFO || msg == WM_CREATE || msg == WM_NCDESTROY;
}

PVLTABS_INSTANCE *AllocateInstance(HWND hwnd) {
    HGLOBAL hMem = GlobalAlloc(GHND, sizeof(PVLTABS_INSTANCE));
    if (!hMem) return nullptr;
    auto *ctl = static_cast<PVLTABS_INSTANCE *>(GlobalLock(hMem));
    if (!ctl) {
        GlobalFree(hMem);
        return nullptr;
    }
    ctl->hwnd = hwnd;
    SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(ctl));
    return ctl;
}

void RelayToToolTip(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!ctl->hwndToolTip) return;
    if (!IsWindow(ctl->hwndToolTip)) {
        ctl->hwndToolTip = nullptr;   // destroyed from outside
        return;
    }
    MSG relayed = {};
    relayed.hwnd = ctl->hwnd;
    relayed.message = msg;
    relayed.wParam = wParam;
    relayed.lParam = lParam;
    SendMessageA(ctl->hwndToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

// Layout with the current tab, then place the page: what every settings change does while
// the redraw flag is on.
void Relayout(PVLTABS_INSTANCE *ctl, BOOL fShowCurrent) {
    PvlTabs_RecalcLayout(ctl, ctl->iCurrentTab, fShowCurrent, FALSE);
    PvlTabs_PositionPage(ctl);
}

void LoadCommonControls(PVLTABS_INSTANCE *ctl) {
    const UINT oldMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    HINSTANCE hLib = LoadLibraryA("COMCTL32.DLL");
    if (reinterpret_cast<UINT_PTR>(hLib) >= 32) {
        typedef void(WINAPI * INITCOMMONCONTROLS)(void);
        auto init = reinterpret_cast<INITCOMMONCONTROLS>(
            reinterpret_cast<void (*)()>(GetProcAddress(hLib, "InitCommonControls")));
        if (init) {
            ctl->hComCtl32 = hLib;
            init();
        } else {
            FreeLibrary(hLib);
        }
    }
    SetErrorMode(oldMode);
}

const char *const SAMPLE_LABELS[] = {"&1", "&2", "&3", "&4"};

LRESULT OnCreate(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = ctl->hwnd;
    const auto *cs = reinterpret_cast<const CREATESTRUCTA *>(lParam);
    if (!cs) return -1;
    // A WM_CREATE sent to a control that exists already must not create it again.
    if (GetPropA(hwnd, PVLTABS_PROP_TABCONTROL)) return DefWindowProcA(hwnd, msg, wParam, lParam);
    Marks().Mark(hwnd);
    ctl->nVersion = PVLTABS_2_0;
    ctl->fToolTips = ctl->fDropText = ctl->fCondScrollButtons = FALSE;
    ctl->Colors.colorBg = ctl->Colors.colorFg = PVLTABS_NOCOLOR;
    ctl->Colors.color1 = ctl->Colors.color2 = ctl->Colors.color3 = ctl->Colors.color4 = PVLTABS_NOCOLOR;
    // Windows 95 takes insertion indexes as 16-bit values.
    ctl->fShortIndex = (GetVersion() & 0x80000000) != 0;
    LoadCommonControls(ctl);
    ctl->fRedraw = TRUE;

    const int style = LOBYTE(LOWORD(cs->style));
    if (style >= PVLTABS_NSTYLES || !PvlTabs_StyleInfo[style].fAvailable) {
        // The window goes without WM_DESTROY on some systems: undo here what destruction would.
        if (ctl->hComCtl32) FreeLibrary(ctl->hComCtl32);
        ctl->hComCtl32 = nullptr;
        Marks().Unmark(hwnd);
        return -1;
    }
    ctl->style = style;
    const LONG_PTR windowStyle = GetWindowLongPtrA(hwnd, GWL_STYLE);
    SetWindowLongPtrA(hwnd, GWL_STYLE, (windowStyle & ~static_cast<LONG_PTR>(0xFFFF)) |
                                           PvlTabs_StyleInfo[style].wStyleBits | WS_CLIPCHILDREN);

    ctl->nRows = 1;
    ctl->fClientArea = TRUE;
    ctl->fDialog = TRUE;
    PVLTABS_OPS(ctl)->lpfnLoadScrollBitmap(ctl);
    ctl->iNextTab = -1;
    GetClientRect(hwnd, &ctl->rcClient);
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), FALSE);

    if (PvlIsDialogEditor(hwnd)) {
        ctl->fDialog = FALSE;
        ctl->fFixed = TRUE;
        for (const char *label : SAMPLE_LABELS)
            PvlTabs_OnInsertTab(ctl, PVLTABSM_ADDTAB, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(label));
    }
    if (ctl->fRedraw) Relayout(ctl, TRUE);
    return 0;
}

LRESULT OnDestroy(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    PvlTabs_OnDeleteAllTabs(ctl, PVLTABSM_DELETEALLTABS, 0, 0);
    if (ctl->hFontNormal) DeleteObject(ctl->hFontNormal);
    if (ctl->hFontBold) DeleteObject(ctl->hFontBold);
    ctl->hFontNormal = ctl->hFontBold = nullptr;
    PvlTabs_ForgetLabelSizes(ctl);
    PvlTabs_ForgetShapes(ctl);
    if (ctl->hDefButtonBitmap) DeleteObject(ctl->hDefButtonBitmap);
    ctl->hDefButtonBitmap = nullptr;
    if (ctl->hComCtl32) FreeLibrary(ctl->hComCtl32);
    ctl->hComCtl32 = nullptr;
    Marks().Unmark(ctl->hwnd);
    return 0;
}

LRESULT OnNcDestroy(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = ctl->hwnd;
    PvlTabs_ForgetLabelSizes(ctl);
    PvlTabs_ForgetShapes(ctl);
    Marks().Forget(hwnd);
    HGLOBAL hMem = GlobalHandle(ctl);
    GlobalUnlock(hMem);
    GlobalFree(hMem);
    SetWindowLongPtrA(hwnd, 0, RELEASED_INSTANCE);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A NULL font, or a handle that is no font, stands for the system font, so that the fonts
// the style derives from it are always valid.
LRESULT OnSetFont(PVLTABS_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    HFONT hFont = reinterpret_cast<HFONT>(wParam);
    if (!hFont || GetObjectType(hFont) != OBJ_FONT) hFont = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    ctl->hFont = hFont;
    if (HDC hdc = GetDC(ctl->hwnd)) {
        HGDIOBJ old = SelectObject(hdc, hFont);
        GetTextMetricsA(hdc, &ctl->tm);
        SelectObject(hdc, old);
        ReleaseDC(ctl->hwnd, hdc);
    }
    PVLTABS_OPS(ctl)->lpfnCreateFonts(ctl);
    if (ctl->fRedraw) {
        PvlTabs_RecalcLayout(ctl, ctl->iCurrentTab, FALSE, FALSE);
        PvlTabs_PositionPage(ctl);
    }
    PvlTabs_PositionPage(ctl);
    if (lParam) UpdateWindow(ctl->hwnd);
    return 0;
}

LRESULT OnGetFont(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(ctl->hFont);
}

LRESULT OnSetRedraw(PVLTABS_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const BOOL fWasOn = ctl->fRedraw;
    ctl->fRedraw = wParam != 0;
    if (ctl->fRedraw && !fWasOn) Relayout(ctl, TRUE);
    return 0;
}

// Painting fills the background itself, so that the tabs do not flicker.
LRESULT OnEraseBkgnd(PVLTABS_INSTANCE *, UINT, WPARAM, LPARAM) {
    return 0;
}

LRESULT OnPaintMessage(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    PvlTabs_OnPaint(ctl, msg, wParam, lParam);
    return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
}

LRESULT OnNotify(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    const auto *hdr = reinterpret_cast<const NMHDR *>(lParam);
    if (ctl->hwndToolTip && hdr && hdr->hwndFrom == ctl->hwndToolTip) {
        if (hdr->code == static_cast<UINT>(TTN_SHOW)) PvlTabs_Notify(ctl, PVLTABSN_TTSHOW);
        else if (hdr->code == static_cast<UINT>(TTN_POP)) PvlTabs_Notify(ctl, PVLTABSN_TTPOP);
    }
    return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
}

// The parent chooses the colours of the scroll buttons and of anything else inside the control.
LRESULT OnCtlColor(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (HWND hwndParent = GetParent(ctl->hwnd)) return SendMessageA(hwndParent, msg, wParam, lParam);
    return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
}

struct MessageRoute {
    UINT msg;
    PVLTABS_HANDLER handler;
};

const MessageRoute WINDOW_MESSAGES[] = {
    {WM_CREATE, OnCreate},
    {WM_DESTROY, OnDestroy},
    {WM_NCDESTROY, OnNcDestroy},
    {WM_SIZE, PvlTabs_OnSize},
    {WM_SETFOCUS, PvlTabs_OnSetFocus},
    {WM_KILLFOCUS, PvlTabs_OnKillFocus},
    {WM_ENABLE, PvlTabs_OnEnable},
    {WM_SETREDRAW, OnSetRedraw},
    {WM_PAINT, OnPaintMessage},
    {WM_PRINT, OnPaintMessage},
    {WM_ERASEBKGND, OnEraseBkgnd},
    {WM_CANCELMODE, PvlTabs_OnCancelMode},
    {WM_MOUSEACTIVATE, PvlTabs_OnMouseActivate},
    {WM_NCHITTEST, PvlTabs_OnNcHitTest},
    {WM_GETDLGCODE, PvlTabs_OnGetDlgCode},
    {WM_KEYDOWN, PvlTabs_OnKeyDown},
    {WM_CHAR, PvlTabs_OnChar},
    {WM_SYSCHAR, PvlTabs_OnChar},
    {WM_LBUTTONDOWN, PvlTabs_OnMouseButton},
    {WM_LBUTTONDBLCLK, PvlTabs_OnMouseButton},
    {WM_MBUTTONDOWN, PvlTabs_OnMouseButton},
    {WM_MBUTTONDBLCLK, PvlTabs_OnMouseButton},
    {WM_RBUTTONDOWN, PvlTabs_OnMouseButton},
    {WM_RBUTTONDBLCLK, PvlTabs_OnMouseButton},
    {WM_MOUSEMOVE, PvlTabs_OnMouseMove},
    {WM_DRAWITEM, PvlTabs_OnDrawItem},
    {WM_COMMAND, PvlTabs_OnScrollButton},
    {WM_SETFONT, OnSetFont},
    {WM_GETFONT, OnGetFont},
    {WM_NOTIFY, OnNotify},
    // WM_CTLCOLORDLG and WM_CTLCOLORMSGBOX stay with the default procedure.
    {WM_CTLCOLOREDIT, OnCtlColor},
    {WM_CTLCOLORLISTBOX, OnCtlColor},
    {WM_CTLCOLORBTN, OnCtlColor},
    {WM_CTLCOLORSCROLLBAR, OnCtlColor},
    {WM_CTLCOLORSTATIC, OnCtlColor},
};

// The library's own messages; numbers in WM_USER+10..+112 that are not here answer 0.
const MessageRoute LIBRARY_MESSAGES[] = {
    {PVLTABSM_ADDTAB, PvlTabs_OnInsertTab},
    {PVLTABSM_CALCCONTROLSIZE, PvlTabs_OnCalcControlSize},
    {PVLTABSM_DELETETAB, PvlTabs_OnDeleteTab},
    {PVLTABSM_GETCONTROLINFO, PvlTabs_OnGetControlInfo},
    {PVLTABSM_GETCURRENTTAB, PvlTabs_OnGetCurrentTab},
    {PVLTABSM_GETTABINFO, PvlTabs_OnGetTabInfo},
    {PVLTABSM_GETTABLABEL, PvlTabs_OnGetText},
    {PVLTABSM_GETTABLABELLEN, PvlTabs_OnGetTextLen},
    {PVLTABSM_INSERTTAB, PvlTabs_OnInsertTab},
    {PVLTABSM_ISMNEMONIC, PvlTabs_OnIsMnemonic},
    {PVLTABSM_DELETEALLTABS, PvlTabs_OnDeleteAllTabs},
    {PVLTABSM_SCROLLTABS, PvlTabs_OnScrollTabs},
    {PVLTABSM_SETCONTROLINFO, PvlTabs_OnSetControlInfo},
    {PVLTABSM_SETCURRENTTAB, PvlTabs_OnSetCurrentTab},
    {PVLTABSM_SETTABINFO, PvlTabs_OnSetTabInfo},
    {PVLTABSM_SETTABLABEL, PvlTabs_OnSetText},
    {PVLTABSM_GETNEXTTAB, PvlTabs_OnGetNextTab},
    {PVLTABSM_GETTABCOUNT, PvlTabs_OnGetTabCount},
    {PVLTABSM_GETTOOLTIP, PvlTabs_OnGetText},
    {PVLTABSM_GETTOOLTIPLEN, PvlTabs_OnGetTextLen},
    {PVLTABSM_SETTOOLTIP, PvlTabs_OnSetText},
    {PVLTABSM_GETTOOLTIPWINDOW, PvlTabs_OnGetToolTipWindow},
    {PVLTABSM_SETVERSION, PvlTabs_OnSetVersion},
    {PVLTABSM_ADJUSTPAGE, PvlTabs_OnAdjustPage},
    {PVLTABSM_GETCTLCOLORS, PvlTabs_OnGetCtlColors},
    {PVLTABSM_SETCTLCOLORS, PvlTabs_OnSetCtlColors},
};

template <size_t N>
PVLTABS_HANDLER FindRoute(const MessageRoute (&routes)[N], UINT msg) {
    for (const MessageRoute &route : routes)
        if (route.msg == msg) return route.handler;
    return nullptr;
}

bool IsLibraryMessage(UINT msg) {
    return msg >= FIRST_LIBRARY_MESSAGE && msg <= LAST_LIBRARY_MESSAGE;
}

}  // namespace

extern "C" PVLTABS_INSTANCE *PvlTabs_GetInstance(HWND hwnd) {
    if (!hwnd || !Marks().IsMarked(hwnd)) return nullptr;
    return ReadInstance(hwnd);
}

extern "C" void PvlTabs_Notify(PVLTABS_INSTANCE *ctl, WORD code) {
    HWND hwndParent = GetParent(ctl->hwnd);
    if (!hwndParent) return;
    const WORD id = static_cast<WORD>(GetDlgCtrlID(ctl->hwnd));
    SendMessageA(hwndParent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(ctl->hwnd));
}

extern "C" LRESULT CALLBACK PvlTabs_WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    PVLTABS_INSTANCE *ctl = PvlTabs_GetInstance(hwnd);
    if (!ctl && NeedsInstanceWithoutProperty(msg)) {
        ctl = ReadInstance(hwnd);
        // Only a window that never had an instance gets one; after release it stays without.
        if (!ctl && (msg == WM_NCCREATE || msg == WM_GETMINMAXINFO) && GetWindowLongPtrA(hwnd, 0) == 0) {
            ctl = AllocateInstance(hwnd);
            if (!ctl) return 0;
        }
    }
    if (!ctl) return IsLibraryMessage(msg) ? 0 : DefWindowProcA(hwnd, msg, wParam, lParam);

    RelayToToolTip(ctl, msg, wParam, lParam);

    if (PVLTABS_HANDLER handler = FindRoute(WINDOW_MESSAGES, msg)) return handler(ctl, msg, wParam, lParam);
    if (IsLibraryMessage(msg)) {
        PVLTABS_HANDLER handler = FindRoute(LIBRARY_MESSAGES, msg);
        return handler ? handler(ctl, msg, wParam, lParam) : 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
