// What the three decoration window procedures share: the instance record in window long 0,
// the parent's background, and the system test of the embossed text.
#include "decor/pvldec_internal.h"

extern "C" void *PvlDecor_AcquireInstance(HWND hwnd, UINT msg, size_t cb) {
    // WM_GETMINMAXINFO precedes WM_NCCREATE for top-level windows.
    if (GetWindowLongPtrA(hwnd, 0) == 0 && (msg == WM_NCCREATE || msg == WM_GETMINMAXINFO)) {
        void *inst = LocalAlloc(LPTR, cb);
        if (!inst) return nullptr;
        *static_cast<HWND *>(inst) = hwnd;
        SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(inst));
    }
    const LONG_PTR value = GetWindowLongPtrA(hwnd, 0);
    return value == 0 || value == -1 ? nullptr : reinterpret_cast<void *>(value);
}

extern "C" void PvlDecor_FreeInstance(HWND hwnd, void *inst) {
    SetWindowLongPtrA(hwnd, 0, -1);
    LocalFree(inst);
}

extern "C" HBRUSH PvlDecor_ParentBrush(HWND hwnd, HDC hdc) {
    HWND parent = GetParent(hwnd);
    if (!parent) return nullptr;
    return reinterpret_cast<HBRUSH>(
        SendMessageA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
}

extern "C" BOOL PvlDecor_IsWin95Shell(void) {
    const DWORD version = GetVersion();
    return (version & 0x80000000) && LOBYTE(LOWORD(version)) >= 4;
}
