// Utilities shared by the control family: the trace hook, the dialog-editor test and window placement.
#include "tabs/pvlutil.h"
#include <cstring>

namespace {

// Top-level window classes of the dialog editors that host controls while a dialog is designed.
const char *const DIALOG_EDITOR_CLASSES[] = {"DlgEdit", "PruvelDlgEdit", "RWSWnd"};

const int CLASS_NAME_CHARS = 39;

}  // namespace

extern "C" {

// The released programs keep no diagnostics; callers never depend on what happens here.
void PvlTrace(LPCSTR lpszSourceFile, int nLine, LPCSTR lpszFormat, ...) {
    (void)lpszSourceFile;
    (void)nLine;
    (void)lpszFormat;
}

BOOL WINAPI PvlIsDialogEditor(HWND hwnd) {
    HWND hwndTop = hwnd;
    while (HWND hwndParent = GetParent(hwndTop)) hwndTop = hwndParent;
    if (hwndTop == hwnd) return FALSE;
    char name[CLASS_NAME_CHARS + 1] = "";
    GetClassNameA(hwndTop, name, sizeof name);
    for (const char *editor : DIALOG_EDITOR_CLASSES)
        if (strcmp(name, editor) == 0) return TRUE;
    return FALSE;
}

void WINAPI PvlFitRectToScreen(RECT *prc) {
    if (!prc) return;
    const int cxScreen = GetSystemMetrics(SM_CXSCREEN);
    const int cyScreen = GetSystemMetrics(SM_CYSCREEN);
    if (prc->right > cxScreen) OffsetRect(prc, cxScreen - prc->right, 0);
    if (prc->left < 0) OffsetRect(prc, -prc->left, 0);
    if (prc->bottom > cyScreen) OffsetRect(prc, 0, cyScreen - prc->bottom);
    if (prc->top < 0) OffsetRect(prc, 0, -prc->top);
}

BOOL WINAPI PvlCenterWindow(HWND hwnd) {
    HWND hwndOwner = GetWindow(hwnd, GW_OWNER);
    if (!hwndOwner) hwndOwner = GetDesktopWindow();
    RECT rcOwner, rc;
    if (!GetWindowRect(hwndOwner, &rcOwner) || !GetWindowRect(hwnd, &rc)) return FALSE;
    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    const int left = rcOwner.left + ((rcOwner.right - rcOwner.left) - cx) / 2;
    const int top = rcOwner.top + ((rcOwner.bottom - rcOwner.top) - cy) / 2;
    SetRect(&rc, left, top, left + cx, top + cy);
    PvlFitRectToScreen(&rc);
    return SetWindowPos(hwnd, nullptr, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // extern "C"
