// In-place child windows and the mouse and keyboard hooks: placeholder until they are built.
#include "tree/pvltree_internal.h"

extern "C" {

void PvlTree_CloseChild(PVLTREE_INSTANCE *) {}
void PvlTree_CancelChild(HWND) {}
BOOL PvlTree_AcceptChild(HWND) { return TRUE; }

LRESULT CALLBACK PvlTree_MouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(g_pvlTreeMouseHook, code, wParam, lParam);
}

LRESULT CALLBACK PvlTree_KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(g_pvlTreeKeyboardHook, code, wParam, lParam);
}

LRESULT PvlTree_OnGetTabEndsChild(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return GetPropA(ctl->hwnd, PVLTREE_PROP_TABOK) == nullptr;
}

LRESULT PvlTree_OnSetTabEndsChild(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    if (GetPropA(ctl->hwnd, PVLTREE_PROP_TABOK)) RemovePropA(ctl->hwnd, PVLTREE_PROP_TABOK);
    if (!wParam) SetPropA(ctl->hwnd, PVLTREE_PROP_TABOK, reinterpret_cast<HANDLE>(1));
    return 0;
}

}  // extern "C"
