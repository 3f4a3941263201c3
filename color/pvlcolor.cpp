// The colour combo's window procedure: instance record, creation and destruction, the colour
// messages, and the messages passed on to the inner combo box or to the parent.
#include "color/pvlclr_internal.h"
#include "tabs/pvlutil.h"

// Messages at or above this one that the control does not handle itself go to the combo box.
static const UINT kFirstForwardedCombo = CB_GETEDITSEL;
// With kFirstForwardedCombo this bounds the CB_* range that the window procedure passes to
// OnComboMessage when no case of its switch has taken the message.
static const UINT kLastForwardedCombo = 0x0162;
// Every private message from WM_USER up to here that the switch does not name goes to the inner
// combo box as well.
static const UINT kLastPrivateMessage = 0x7FFF;
// Item selected in a dialog editor so that the sample shows a colour.
static const int kEditorSampleItem = 2;
// The single colour request of older programs, which the system headers no longer name.
static const UINT kWmCtlColor = 0x0019;

// Window long 0 is 0 before the record exists and -1 once WM_NCDESTROY has freed it. Both read as
// no record, so the window procedure answers such messages with 0.
static PVLCOLOR_INSTANCE *InstanceOf(HWND hwnd) {
    const LONG_PTR value = GetWindowLongPtrA(hwnd, 0);
    return value == 0 || value == -1 ? nullptr : reinterpret_cast<PVLCOLOR_INSTANCE *>(value);
}

// The record is made by the first message that can come first (WM_GETMINMAXINFO precedes
// WM_NCCREATE for top-level windows); before then the window answers nothing.
static PVLCOLOR_INSTANCE *AcquireInstance(HWND hwnd, UINT msg) {
    // Only an empty slot is filled. A WM_NCCREATE after WM_GETMINMAXINFO reuses the first record,
    // and the -1 left by WM_NCDESTROY stops any new record for late messages.
    if (GetWindowLongPtrA(hwnd, 0) == 0 && (msg == WM_NCCREATE || msg == WM_GETMINMAXINFO)) {
        // LPTR zero-fills, so fDestroying starts FALSE and both child handles start NULL until
        // OnCreate sets them.
        auto *inst = static_cast<PVLCOLOR_INSTANCE *>(LocalAlloc(LPTR, sizeof(PVLCOLOR_INSTANCE)));
        // The slot stays 0 here, so the window procedure returns 0; for WM_NCCREATE that makes
        // window creation fail.
        if (!inst) return nullptr;
        inst->hwnd = hwnd;
        SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(inst));
    }
    return InstanceOf(hwnd);
}

// GetVersion puts the major version in the low byte of the low word and the minor version in the
// next byte. The top bit is set outside the NT family.
static int SystemClass(void) {
    const DWORD version = GetVersion();
    const int major = LOBYTE(LOWORD(version));
    const int minor = HIBYTE(LOWORD(version));
    if (version & 0x80000000) return major >= 4 ? PVLCOLOR_WIN95 : PVLCOLOR_WIN32S;
    // 3.60 or later counts as PVLCOLOR_NT4. For example, 3.51 (minor 51) stays PVLCOLOR_NT, while
    // 4.0 gives PVLCOLOR_NT4.
    return major > 3 || (major == 3 && minor >= 60) ? PVLCOLOR_NT4 : PVLCOLOR_NT;
}

extern "C" BOOL PvlColor_IsNewLook(const PVLCOLOR_INSTANCE *inst) {
    return inst->nVersion == PVLCOLOR_WIN95 || inst->nVersion == PVLCOLOR_NT4;
}

// Maps the two special item data values to the colours the control keeps itself; any other data is
// already the colour. Example: data (COLORREF)-1 gives colorCustom, which is PVLCOLOR_UNSET until
// a program sets it.
extern "C" COLORREF PvlColor_ResolveItem(const PVLCOLOR_INSTANCE *inst, COLORREF data) {
    if (data == PVLCOLOR_CUSTOMITEM) return inst->colorCustom;
    if (data == PVLCOLOR_DEFAULTITEM) return inst->colorDefault;
    return data;
}

// Once WM_DESTROY has set fDestroying, or when there is no parent, nothing is sent and the result
// is 0, so teardown produces no notifications.
extern "C" LRESULT PvlColor_SendToParent(PVLCOLOR_INSTANCE *inst, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND parent = GetParent(inst->hwnd);
    if (!parent || inst->fDestroying) return 0;
    return SendMessageA(parent, msg, wParam, lParam);
}

// Both tests are needed: the handle may have been reused, and after WM_NCDESTROY the slot holds
// -1, so a freed record never matches.
extern "C" BOOL PvlColor_IsAlive(HWND hwnd, const PVLCOLOR_INSTANCE *inst) {
    return IsWindow(hwnd) && GetWindowLongPtrA(hwnd, 0) == reinterpret_cast<LONG_PTR>(inst);
}

extern "C" void PvlColor_Notify(PVLCOLOR_INSTANCE *inst, int code) {
    // The id is cut to a WORD to fit LOWORD(wParam). lParam is the outer control, which lets the
    // parent tell PVLCOLORN_* codes from the forwarded CBN_* codes.
    const WORD id = static_cast<WORD>(GetWindowLongPtrA(inst->hwnd, GWLP_ID));
    PvlColor_SendToParent(inst, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(inst->hwnd));
}

static BOOL CreateCombo(PVLCOLOR_INSTANCE *inst, const CREATESTRUCTA *cs, DWORD style) {
    // The WS_* high word is kept and the low word rebuilt from PVLCOLORS_* flags, because the
    // control's low-word bits are not CBS_* bits even where their values overlap.
    DWORD comboStyle = (style & 0xFFFF0000) | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    if (style & PVLCOLORS_SORT) comboStyle |= CBS_SORT;
    if (style & PVLCOLORS_DISABLENOSCROLL) comboStyle |= CBS_DISABLENOSCROLL;
    if (style & PVLCOLORS_VSCROLL) comboStyle |= WS_VSCROLL;
    const HMENU id = reinterpret_cast<HMENU>(GetWindowLongPtrA(inst->hwnd, GWLP_ID));
    // The combo box takes the control's id and text. It is given PVLCOLOR_DROPFACTOR times the
    // requested height as its dropped size: cy 20 gives 120 pixels.
    inst->hwndCombo = CreateWindowExA(cs->dwExStyle, "COMBOBOX", cs->lpszName, comboStyle, 0, 0, cs->cx,
                                      PVLCOLOR_DROPFACTOR * cs->cy, inst->hwnd, id, PvlColor_ModuleInstance(), nullptr);
    if (!inst->hwndCombo) return FALSE;
    // The old procedure is kept so that PvlColor_ComboProc can pass messages on to it.
    inst->lpfnOldCombo = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(inst->hwndCombo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PvlColor_ComboProc)));
    return TRUE;
}

// With PVLCOLORS_CUSTOM the list is emptied, "(Custom)" is added first, and the built-in colours
// are appended without emptying again, so the custom item stays.
static void LoadInitialList(PVLCOLOR_INSTANCE *inst, DWORD style) {
    if (!(style & PVLCOLORS_CUSTOM)) {
        PvlColor_OnLoadColors(inst, TRUE, nullptr);
        return;
    }
    char custom[80] = "";
    LoadStringA(PvlColor_ModuleInstance(), IDS_PVLCOLOR_CUSTOM, custom, sizeof custom);
    SendMessageA(inst->hwndCombo, CB_RESETCONTENT, 0, 0);
    const LRESULT index = SendMessageA(inst->hwndCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(custom));
    // Uses the index CB_ADDSTRING returned rather than assuming 0.
    if (index >= 0) SendMessageA(inst->hwndCombo, CB_SETITEMDATA, index, static_cast<LPARAM>(PVLCOLOR_CUSTOMITEM));
    PvlColor_OnLoadColors(inst, FALSE, nullptr);
}

// Any failure returns -1 from WM_CREATE, which makes CreateWindow fail. The system then still
// sends WM_DESTROY and WM_NCDESTROY, which free the children and the record.
static LRESULT OnCreate(PVLCOLOR_INSTANCE *inst, const CREATESTRUCTA *cs) {
    HWND hwnd = inst->hwnd;
    SetPropA(hwnd, PVLCOLOR_PROP, reinterpret_cast<HANDLE>(1));
    // The style without WS_CLIPCHILDREN is both stored and used below to decide the children.
    const DWORD style = GetWindowLongA(hwnd, GWL_STYLE) & ~WS_CLIPCHILDREN;
    SetWindowLongA(hwnd, GWL_STYLE, style);
    // -1 stands for the system's window colours; OnGetColors resolves it at each call.
    inst->colorText = inst->colorBack = static_cast<COLORREF>(-1);
    inst->hBrush = nullptr;
    inst->nVersion = SystemClass();

    if (!CreateCombo(inst, cs, style)) return -1;
    if ((style & PVLCOLORS_CUSTOM) && !PvlColor_CreateButton(inst)) return -1;

    // The control is as high as the closed combo box; the button is placed here too, since a
    // control whose size does not change gets no WM_SIZE.
    RECT rc;
    // A drop-down list's window rectangle is its closed field, not the dropped height given at
    // creation, so this is the height the control shrinks to.
    GetWindowRect(inst->hwndCombo, &rc);
    const int cyField = rc.bottom - rc.top;
    SetWindowPos(hwnd, nullptr, 0, 0, cs->cx, cyField, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PvlColor_Layout(inst, cs->cx, cyField);

    LoadInitialList(inst, style);
    // These go through the window procedure so that SetItemColor also repaints when the selection
    // shows that item. PVLCOLOR_UNSET means the item shows no sample.
    PvlColor_WindowProc(hwnd, PVLCOLORM_SETCUSTOMCOLOR, 0, static_cast<LPARAM>(PVLCOLOR_UNSET));
    PvlColor_WindowProc(hwnd, PVLCOLORM_SETDEFAULTCOLOR, 0, static_cast<LPARAM>(PVLCOLOR_UNSET));
    // In an unsorted list this is the third built-in colour without "(Custom)" and the second with
    // it, since "(Custom)" takes index 0.
    if (PvlIsDialogEditor(hwnd)) PvlColor_WindowProc(hwnd, CB_SETCURSEL, kEditorSampleItem, 0);
    // This runs last, so the button's enabled state reflects the list and selection just set up.
    PvlColor_UpdateButton(inst);
    return 0;
}

static void OnDestroy(PVLCOLOR_INSTANCE *inst) {
    RemovePropA(inst->hwnd, PVLCOLOR_PROP);
    // Set before the children are destroyed, so their final focus notifications are not passed to
    // the parent.
    inst->fDestroying = TRUE;
    if (inst->hwndButton) DestroyWindow(inst->hwndButton);
    if (inst->hwndCombo) DestroyWindow(inst->hwndCombo);
    // The record lives on until WM_NCDESTROY; handlers that test these handles now skip the
    // children.
    inst->hwndButton = inst->hwndCombo = nullptr;
}

static void OnNcDestroy(PVLCOLOR_INSTANCE *inst) {
    // -1 rather than 0, so AcquireInstance makes no new record and PvlColor_IsAlive fails for the
    // freed pointer.
    SetWindowLongPtrA(inst->hwnd, 0, -1);
    LocalFree(inst);
}

static LRESULT OnGetColors(PVLCOLOR_INSTANCE *inst, PVLCOLOR_COLORS *colors) {
    if (!colors) return 0;
    // -1 fields become the current system colours, so a caller never reads -1 back.
    colors->colorFg = inst->colorText == static_cast<COLORREF>(-1) ? GetSysColor(COLOR_WINDOWTEXT) : inst->colorText;
    colors->colorBg = inst->colorBack == static_cast<COLORREF>(-1) ? GetSysColor(COLOR_WINDOW) : inst->colorBack;
    colors->hBrush = inst->hBrush;
    return 0;
}

// Values are stored as given, -1 included. The brush stays the caller's and is not freed here.
// Both windows repaint because both draw with these colours.
static LRESULT OnSetColors(PVLCOLOR_INSTANCE *inst, const PVLCOLOR_COLORS *colors) {
    if (!colors) return 0;
    inst->colorText = colors->colorFg;
    inst->colorBack = colors->colorBg;
    inst->hBrush = colors->hBrush;
    InvalidateRect(inst->hwnd, nullptr, TRUE);
    if (inst->hwndCombo) InvalidateRect(inst->hwndCombo, nullptr, TRUE);
    return 0;
}

// Stores a colour that items of data itemData show; repaints when the selection shows it.
static LRESULT SetItemColor(PVLCOLOR_INSTANCE *inst, COLORREF *slot, COLORREF itemData, COLORREF color) {
    const COLORREF previous = *slot;
    *slot = color;
    if (inst->hwndCombo) {
        const LRESULT sel = SendMessageA(inst->hwndCombo, CB_GETCURSEL, 0, 0);
        // Only a selected item with this special data shows the changed colour, so the field
        // repaints only then.
        if (sel >= 0 && static_cast<COLORREF>(SendMessageA(inst->hwndCombo, CB_GETITEMDATA, sel, 0)) == itemData)
            InvalidateRect(inst->hwndCombo, nullptr, TRUE);
    }
    // The cast goes through LONG so that the result sign-extends on 64-bit: PVLCOLOR_UNSET comes
    // back as -100, and a caller's "below 0" test works.
    return static_cast<LRESULT>(static_cast<LONG>(previous));
}

static LRESULT OnChildCommand(PVLCOLOR_INSTANCE *inst, WPARAM wParam, LPARAM lParam) {
    HWND child = reinterpret_cast<HWND>(lParam);
    // The button's commands are handled here and never reach the parent directly.
    if (child && child == inst->hwndButton) {
        PvlColor_OnButtonCommand(inst, HIWORD(wParam));
        return 0;
    }
    if (child && child == inst->hwndCombo) {
        HWND hwnd = inst->hwnd;
        // Focus codes become PVLCOLORN_* notifications, and a selection change updates the button.
        // The original CBN_* message is then forwarded as well.
        switch (HIWORD(wParam)) {
        case CBN_KILLFOCUS: PvlColor_Notify(inst, PVLCOLORN_KILLFOCUS); break;
        case CBN_SETFOCUS: PvlColor_Notify(inst, PVLCOLORN_SETFOCUS); break;
        case CBN_SELCHANGE: PvlColor_UpdateButton(inst); break;
        }
        // A parent answering the notification may have destroyed the control and freed inst; then
        // nothing more may touch it.
        if (!PvlColor_IsAlive(hwnd, inst)) return 0;
    }
    PvlColor_SendToParent(inst, WM_COMMAND, wParam, lParam);
    return 0;
}

static void OnEnable(PVLCOLOR_INSTANCE *inst, BOOL fEnable) {
    if (inst->hwndCombo) EnableWindow(inst->hwndCombo, fEnable);
    // Only under PVLCOLORS_BUTTONENABLED does the button follow the enabled state directly;
    // otherwise UpdateButton decides from the selection.
    if (inst->hwndButton && (GetWindowLongA(inst->hwnd, GWL_STYLE) & PVLCOLORS_BUTTONENABLED))
        EnableWindow(inst->hwndButton, fEnable);
    PvlColor_UpdateButton(inst);
}

// Messages that are the inner combo box's business; some change what the button shows.
static LRESULT OnComboMessage(PVLCOLOR_INSTANCE *inst, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Item height goes to the layout module instead of straight to the combo box.
    if (msg == CB_SETITEMHEIGHT) return PvlColor_OnSetItemHeight(inst, wParam, lParam);
    const LRESULT result = SendMessageA(inst->hwndCombo, msg, wParam, lParam);
    // These three can change whether "(Custom)" is selected, which decides the button's state.
    if (msg == CB_DELETESTRING || msg == CB_RESETCONTENT || msg == CB_SETCURSEL) PvlColor_UpdateButton(inst);
    return result;
}

static void ApplyToChildren(PVLCOLOR_INSTANCE *inst, UINT msg, WPARAM wParam) {
    HWND children[] = {inst->hwndCombo, inst->hwndButton};
    for (HWND child : children) {
        if (!child) continue;
        // SW_SHOWNA shows the child without activating it.
        if (msg == WM_SHOWWINDOW) ShowWindow(child, wParam ? SW_SHOWNA : SW_HIDE);
        else SendMessageA(child, msg, wParam, 0);
    }
}

// Colour requests and notifications of the children are the parent's to answer.
static LRESULT OnParentMessage(PVLCOLOR_INSTANCE *inst, UINT msg, WPARAM wParam, LPARAM lParam) {
    // With no parent, or during teardown, the default handling supplies the colours.
    if (!GetParent(inst->hwnd) || inst->fDestroying) return DefWindowProcA(inst->hwnd, msg, wParam, lParam);
    return PvlColor_SendToParent(inst, msg, wParam, lParam);
}

extern "C" LRESULT CALLBACK PvlColor_WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    PVLCOLOR_INSTANCE *inst = AcquireInstance(hwnd, msg);
    // Without a record, as after WM_NCDESTROY or a failed allocation, every message answers 0.
    if (!inst) return 0;
    switch (msg) {
    case WM_CREATE: return OnCreate(inst, reinterpret_cast<CREATESTRUCTA *>(lParam));
    case WM_DESTROY: OnDestroy(inst); return 0;
    // The record is freed first; the default handling below no longer uses inst.
    case WM_NCDESTROY: OnNcDestroy(inst); return DefWindowProcA(hwnd, msg, wParam, lParam);

    case PVLCOLORM_LOADCOLORS:
        return PvlColor_OnLoadColors(inst, static_cast<BOOL>(wParam), reinterpret_cast<const PVLCOLOR_LIST *>(lParam));
    case PVLCOLORM_FINDCOLOR: return PvlColor_OnFindColor(inst, static_cast<BOOL>(wParam), static_cast<COLORREF>(lParam));
    case PVLCOLORM_GETBUTTON: return reinterpret_cast<LRESULT>(inst->hwndButton);
    case PVLCOLORM_GETCOMBOBOX: return reinterpret_cast<LRESULT>(inst->hwndCombo);
    case PVLCOLORM_GETCOLORS: return OnGetColors(inst, reinterpret_cast<PVLCOLOR_COLORS *>(lParam));
    // LONG keeps -100 negative in a 64-bit result.
    case PVLCOLORM_GETCUSTOMCOLOR: return static_cast<LONG>(inst->colorCustom);
    case PVLCOLORM_GETDEFAULTCOLOR: return static_cast<LONG>(inst->colorDefault);
    case PVLCOLORM_SETCOLORS: return OnSetColors(inst, reinterpret_cast<const PVLCOLOR_COLORS *>(lParam));
    case PVLCOLORM_SETCUSTOMCOLOR:
        return SetItemColor(inst, &inst->colorCustom, PVLCOLOR_CUSTOMITEM, static_cast<COLORREF>(lParam));
    case PVLCOLORM_SETDEFAULTCOLOR:
        return SetItemColor(inst, &inst->colorDefault, PVLCOLOR_DEFAULTITEM, static_cast<COLORREF>(lParam));

    case WM_COMMAND: return OnChildCommand(inst, wParam, lParam);
    case WM_SETFOCUS: if (inst->hwndCombo) SetFocus(inst->hwndCombo); return 0;
    case WM_ENABLE: OnEnable(inst, static_cast<BOOL>(wParam)); return 0;
    case WM_SIZE: PvlColor_Layout(inst, LOWORD(lParam), HIWORD(lParam)); return 0;
    // LOWORD(lParam) is the redraw flag of WM_SETFONT.
    case WM_SETFONT: PvlColor_OnSetFont(inst, reinterpret_cast<HFONT>(wParam), LOWORD(lParam)); return 0;
    case WM_GETFONT: return SendMessageA(inst->hwndCombo, WM_GETFONT, 0, 0);
    case WM_MEASUREITEM: return PvlColor_OnMeasureItem(inst, reinterpret_cast<MEASUREITEMSTRUCT *>(lParam));
    case WM_DRAWITEM: return PvlColor_OnDrawItem(inst, reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
    case WM_COMPAREITEM: return PvlColor_OnCompareItem(inst, reinterpret_cast<const COMPAREITEMSTRUCT *>(lParam));
    // Item data are colour values, so deleting an item frees nothing.
    case WM_DELETEITEM: return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT: PvlColor_OnPaint(inst, reinterpret_cast<HDC>(wParam)); return 0;
    // Returning 0 leaves the background to WM_PAINT.
    case WM_ERASEBKGND: return 0;

    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_SETTEXT:
    case WM_GETTEXT:
    // Text and clipboard messages act on the combo box, whose text is the selected item's.
    case WM_GETTEXTLENGTH: return SendMessageA(inst->hwndCombo, msg, wParam, lParam);
    case WM_SETREDRAW:
    case WM_SHOWWINDOW:
        ApplyToChildren(inst, msg, wParam);
        // The children follow first, then DefWindowProc updates the outer window itself.
        return DefWindowProcA(hwnd, msg, wParam, lParam);

    case WM_NOTIFY:
    case kWmCtlColor:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    // Notifications and colour requests from the children are answered by the parent.
    case WM_CTLCOLORSTATIC: return OnParentMessage(inst, msg, wParam, lParam);
    }
    // This runs only after the switch, so the PVLCOLORM_* cases above never reach the combo box.
    if ((msg >= WM_USER && msg <= kLastPrivateMessage) || (msg >= kFirstForwardedCombo && msg <= kLastForwardedCombo))
        return OnComboMessage(inst, msg, wParam, lParam);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
