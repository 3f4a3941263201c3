// Mouse input, hit testing, drag and drop, and column sizing: placeholder until the
// interaction is built.
#include "tree/pvltree_internal.h"

#define PVLTREE_PLACEHOLDER(name, result) \
    LRESULT name(PVLTREE_INSTANCE *, UINT, WPARAM, LPARAM) { return result; }

extern "C" {

void PvlTree_EndMouseMode(PVLTREE_INSTANCE *ctl) {
    if (GetCapture() == ctl->hwnd) ReleaseCapture();
    if (ctl->timer) KillTimer(ctl->hwnd, ctl->timer);
    ctl->timer = 0;
    ctl->pressIgnored = ctl->dragArmed = ctl->dragging = ctl->dropAutoScroll = FALSE;
    ctl->pressItem = ctl->buttonPressItem = ctl->sizingColumn = ctl->pressingHeader = -1;
    ctl->dragInfo.button = 0;
    ctl->rowHeaderPress = FALSE;
}

void CALLBACK PvlTree_DragScrollTimerProc(HWND, UINT, UINT_PTR, DWORD) {}
void CALLBACK PvlTree_ColumnSizeTimerProc(HWND, UINT, UINT_PTR, DWORD) {}

LRESULT PvlTree_OnButtonDown(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    SetFocus(ctl->hwnd);
    return 0;
}
PVLTREE_PLACEHOLDER(PvlTree_OnButtonUp, 0)
LRESULT PvlTree_OnMouseMove(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    PvlTree_Notify(ctl, PVLTREEN_MOUSEMOVE);
    return 0;
}
LRESULT PvlTree_OnCancelMode(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    PvlTree_EndMouseMode(ctl);
    return 0;
}
LRESULT PvlTree_OnSetCursor(PVLTREE_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(ctl->hwnd, msg, wParam, lParam);
}
LRESULT PvlTree_OnGetDragInfo(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(&ctl->dragInfo);
}
LRESULT PvlTree_OnGetDragMode(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->dragMode; }
PVLTREE_PLACEHOLDER(PvlTree_OnSetDragMode, 0)
LRESULT PvlTree_OnGetDragAllAreas(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->dragAllAreas; }
PVLTREE_PLACEHOLDER(PvlTree_OnSetDragAllAreas, 0)
LRESULT PvlTree_OnGetDropTarget(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->dropTarget; }
PVLTREE_PLACEHOLDER(PvlTree_OnSetDropTarget, 0)
LRESULT PvlTree_OnGetDropStyle(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->dropStyle; }
PVLTREE_PLACEHOLDER(PvlTree_OnSetDropStyle, 0)
LRESULT PvlTree_OnGetClickedColumn(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->clickedColumn; }

}  // extern "C"
