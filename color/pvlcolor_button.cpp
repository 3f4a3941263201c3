// The colour combo's "..." button: its enabled state, the colour dialog it runs, and the
// keyboard moves between the combo box and the button (both children are subclassed).
#include "color/pvlclr_internal.h"

// Every colour dialog the control runs goes through this pointer. It starts as ChooseColorA and
// takes the same CHOOSECOLORA record.
BOOL (WINAPI *PvlColor_lpfnChooseColor)(LPCHOOSECOLORA) = ChooseColorA;

// Slots of the colour dialog's custom colours; each dialog starts with all of them white.
static const int kCustomSlots = 16;

// Both subclassed children read the control's record from window long 0 of their parent. A value
// of 0 or -1 there gives null, and the callers then fall back to DefWindowProcA.
static PVLCOLOR_INSTANCE *InstanceOfChild(HWND child) {
    HWND control = GetParent(child);
    if (!control) return nullptr;
    const LONG_PTR value = GetWindowLongPtrA(control, 0);
    return value == 0 || value == -1 ? nullptr : reinterpret_cast<PVLCOLOR_INSTANCE *>(value);
}

extern "C" BOOL PvlColor_CreateButton(PVLCOLOR_INSTANCE *inst) {
    // The button is created with no size; PvlColor_Layout later places it at the right of the
    // control.
    inst->hwndButton = CreateWindowExA(0, "BUTTON", "...", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, inst->hwnd,
                                       reinterpret_cast<HMENU>(PVLCOLOR_ID_BUTTON), PvlColor_ModuleInstance(), nullptr);
    if (!inst->hwndButton) return FALSE;
    // The previous procedure is kept so that PvlColor_ButtonProc can pass on every message it does
    // not handle itself.
    inst->lpfnOldButton = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(inst->hwndButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PvlColor_ButtonProc)));
    // A button that follows the control's enabled state starts from it: a control created
    // disabled gets no WM_ENABLE that would disable it.
    if (GetWindowLongA(inst->hwnd, GWL_STYLE) & PVLCOLORS_BUTTONENABLED)
        EnableWindow(inst->hwndButton, IsWindowEnabled(inst->hwnd));
    // Without PVLCOLORS_BUTTONENABLED this sets the button's state from the current selection;
    // with that style the call changes nothing.
    PvlColor_UpdateButton(inst);
    return TRUE;
}

extern "C" void PvlColor_UpdateButton(PVLCOLOR_INSTANCE *inst) {
    // With PVLCOLORS_BUTTONENABLED the button keeps the state it was given elsewhere and is left
    // alone here.
    if (!inst->hwndButton || (GetWindowLongA(inst->hwnd, GWL_STYLE) & PVLCOLORS_BUTTONENABLED)) return;
    BOOL fEnable = FALSE;
    // The button is enabled only while the control is enabled and the selected item's data is
    // PVLCOLOR_CUSTOMITEM. No selection (CB_GETCURSEL gives -1) disables it.
    if (IsWindowEnabled(inst->hwnd) && inst->hwndCombo) {
        const LRESULT sel = SendMessageA(inst->hwndCombo, CB_GETCURSEL, 0, 0);
        fEnable = sel >= 0 &&
                  static_cast<COLORREF>(SendMessageA(inst->hwndCombo, CB_GETITEMDATA, sel, 0)) == PVLCOLOR_CUSTOMITEM;
    }
    EnableWindow(inst->hwndButton, fEnable);
}

// Runs the colour dialog for the selected item; TRUE when a colour was chosen and stored.
static BOOL ChooseItemColor(PVLCOLOR_INSTANCE *inst) {
    const LRESULT sel = SendMessageA(inst->hwndCombo, CB_GETCURSEL, 0, 0);
    if (sel < 0) return FALSE;
    const COLORREF data = static_cast<COLORREF>(SendMessageA(inst->hwndCombo, CB_GETITEMDATA, sel, 0));
    // The data is compared as signed values, so items whose data lies below PVLCOLOR_DEFAULTITEM
    // get no dialog.
    if (static_cast<LONG>(data) < static_cast<LONG>(PVLCOLOR_DEFAULTITEM)) return FALSE;

    COLORREF custom[kCustomSlots];
    for (COLORREF &slot : custom) slot = RGB(255, 255, 255);
    CHOOSECOLORA cc = {};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = GetParent(inst->hwnd);
    // The dialog opens on the colour the item stands for, as PvlColor_ResolveItem gives it;
    // CC_RGBINIT makes the dialog start from that colour.
    cc.rgbResult = PvlColor_ResolveItem(inst, data);
    cc.lpCustColors = custom;
    cc.Flags = CC_RGBINIT | CC_SHOWHELP;
    // With PVLCOLORS_SOLIDCOLORS the dialog cannot be expanded to its full colour mixer.
    if (GetWindowLongA(inst->hwnd, GWL_STYLE) & PVLCOLORS_SOLIDCOLORS) cc.Flags |= CC_PREVENTFULLOPEN;
    // The handle is copied before the dialog runs because inst may already be gone when it
    // returns; the liveness check below needs the copy.
    HWND hwnd = inst->hwnd;
    if (!PvlColor_lpfnChooseColor(&cc)) return FALSE;
    // The dialog runs its own message loop, in which the control may have been destroyed.
    if (!PvlColor_IsAlive(hwnd, inst)) return FALSE;

    // The custom and default items keep their colour in the record, while every other item keeps
    // it in its own item data.
    if (data == PVLCOLOR_CUSTOMITEM) inst->colorCustom = cc.rgbResult;
    else if (data == PVLCOLOR_DEFAULTITEM) inst->colorDefault = cc.rgbResult;
    else SendMessageA(inst->hwndCombo, CB_SETITEMDATA, sel, static_cast<LPARAM>(cc.rgbResult));
    // Repaints the combo box so that its sample shows the new colour.
    InvalidateRect(inst->hwndCombo, nullptr, TRUE);
    return TRUE;
}

extern "C" void PvlColor_OnButtonCommand(PVLCOLOR_INSTANCE *inst, WORD code) {
    if (code != BN_CLICKED) return;
    // With PVLCOLORS_CHOOSECOLOR the parent is told only after a colour was chosen, so a cancelled
    // dialog or no selection sends nothing. Without the style every click notifies.
    if ((GetWindowLongA(inst->hwnd, GWL_STYLE) & PVLCOLORS_CHOOSECOLOR) && !ChooseItemColor(inst)) return;
    PvlColor_Notify(inst, PVLCOLORN_CUSTOMBUTTON);
}

static LRESULT CallOld(WNDPROC old, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A child whose old procedure was not recorded gets default handling.
    return old ? CallWindowProcA(old, hwnd, msg, wParam, lParam) : DefWindowProcA(hwnd, msg, wParam, lParam);
}

extern "C" LRESULT CALLBACK PvlColor_ComboProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    PVLCOLOR_INSTANCE *inst = InstanceOfChild(hwnd);
    if (!inst) return DefWindowProcA(hwnd, msg, wParam, lParam);
    // Right arrow moves the focus to the button. The key is swallowed even when the button is
    // disabled, so the combo box never changes its selection with it.
    if (msg == WM_KEYDOWN && wParam == VK_RIGHT && inst->hwndButton) {
        if (IsWindowEnabled(inst->hwndButton)) SetFocus(inst->hwndButton);
        return 0;
    }
    return CallOld(inst->lpfnOldCombo, hwnd, msg, wParam, lParam);
}

static BOOL IsButtonKey(const MSG *pmsg) {
    // The lParam of WM_GETDLGCODE may be null, and a null message counts as no key.
    return pmsg && pmsg->message == WM_KEYDOWN && (pmsg->wParam == VK_LEFT || pmsg->wParam == VK_RETURN);
}

extern "C" LRESULT CALLBACK PvlColor_ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    PVLCOLOR_INSTANCE *inst = InstanceOfChild(hwnd);
    if (!inst) return DefWindowProcA(hwnd, msg, wParam, lParam);
    const BOOL fComboEnabled = inst->hwndCombo && IsWindowEnabled(inst->hwndCombo);
    switch (msg) {
    case WM_GETDLGCODE: {
        LRESULT code = CallOld(inst->lpfnOldButton, hwnd, msg, wParam, lParam);
        // Asking for these keys keeps the dialog manager from using Return for the default button
        // and Left for moving between controls, so both arrive below as WM_KEYDOWN. While the
        // combo box is disabled, the dialog handles them.
        if (fComboEnabled && IsButtonKey(reinterpret_cast<const MSG *>(lParam))) code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
        if (wParam == VK_LEFT) {
            if (fComboEnabled) SetFocus(inst->hwndCombo);
            return 0;
        }
        if (wParam == VK_RETURN) {
            // Return acts as a click: the control gets the same WM_COMMAND the button sends when
            // it is pressed.
            SendMessageA(inst->hwnd, WM_COMMAND, MAKEWPARAM(PVLCOLOR_ID_BUTTON, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
            return 0;
        }
        break;
    case WM_SETFOCUS: {
        const LRESULT result = CallOld(inst->lpfnOldButton, hwnd, msg, wParam, lParam);
        // The focused button takes the default push style and drops it again on losing focus. In
        // both cases the parent is told after the original procedure has run.
        SendMessageA(hwnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        PvlColor_Notify(inst, PVLCOLORN_SETFOCUS);
        return result;
    }
    case WM_KILLFOCUS: {
        const LRESULT result = CallOld(inst->lpfnOldButton, hwnd, msg, wParam, lParam);
        SendMessageA(hwnd, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        PvlColor_Notify(inst, PVLCOLORN_KILLFOCUS);
        return result;
    }
    }
    return CallOld(inst->lpfnOldButton, hwnd, msg, wParam, lParam);
}
