// The colour combo's geometry: the combo box and the "..." button side by side, item heights
// from the font, and the control's own height following the closed combo box.
#include "color/pvlclr_internal.h"
#include <algorithm>

// The frame of a closed combo box adds this much to the height of its selection field; the
// older look leaves the same room around the text inside the field.
static const int kFieldFrame = 6;

static int ComboWindowHeight(const PVLCOLOR_INSTANCE *inst) {
    RECT rc = {};
    if (inst->hwndCombo) GetWindowRect(inst->hwndCombo, &rc);
    return rc.bottom - rc.top;
}

extern "C" int PvlColor_FieldHeight(const PVLCOLOR_INSTANCE *inst, int cy) {
    return std::max(0, std::min(ComboWindowHeight(inst), cy));
}

extern "C" int PvlColor_ButtonWidth(int h) { return h * 5 / 4; }

extern "C" void PvlColor_Layout(PVLCOLOR_INSTANCE *inst, int cx, int cy) {
    const int h = PvlColor_FieldHeight(inst, cy);
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    int cxCombo = cx;
    if (inst->hwndButton) {
        const int bw = PvlColor_ButtonWidth(h);
        cxCombo = cx - bw - 1;   // one pixel of the control shows between the two
        SetWindowPos(inst->hwndButton, nullptr, cx - bw, 0, bw, h, flags);
    }
    if (inst->hwndCombo) SetWindowPos(inst->hwndCombo, nullptr, 0, 0, cxCombo, PVLCOLOR_DROPFACTOR * h, flags);
}

static TEXTMETRICA MeasureFont(HWND hwnd, HFONT hFont) {
    TEXTMETRICA tm = {};
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = hFont ? SelectObject(hdc, hFont) : nullptr;
    GetTextMetricsA(hdc, &tm);
    if (old) SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return tm;
}

extern "C" void PvlColor_OnSetFont(PVLCOLOR_INSTANCE *inst, HFONT hFont, BOOL fRedraw) {
    HWND children[] = {inst->hwndCombo, inst->hwndButton};
    for (HWND child : children)
        if (child) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);

    const TEXTMETRICA tm = MeasureFont(inst->hwnd, hFont);
    const int cyField = PvlColor_IsNewLook(inst) ? tm.tmHeight : tm.tmHeight + kFieldFrame;
    SendMessageA(inst->hwndCombo, CB_SETITEMHEIGHT, 0, tm.tmHeight);
    SendMessageA(inst->hwndCombo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), cyField);

    RECT rc;
    GetClientRect(inst->hwnd, &rc);
    const int cyCombo = ComboWindowHeight(inst);
    PvlColor_Layout(inst, rc.right, cyCombo);
    SetWindowPos(inst->hwnd, nullptr, 0, 0, rc.right, ComboWindowHeight(inst),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(inst->hwnd, nullptr, TRUE);
    if (fRedraw) UpdateWindow(inst->hwnd);
}

// Answered from a DC's default font alone: the combo box asks while it is being created,
// before the control knows its handle.
extern "C" LRESULT PvlColor_OnMeasureItem(PVLCOLOR_INSTANCE *inst, MEASUREITEMSTRUCT *pmis) {
    if (!pmis) return FALSE;
    pmis->itemHeight = MeasureFont(inst->hwnd, nullptr).tmHeight;
    return TRUE;
}

extern "C" LRESULT PvlColor_OnSetItemHeight(PVLCOLOR_INSTANCE *inst, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = SendMessageA(inst->hwndCombo, CB_SETITEMHEIGHT, wParam, lParam);
    if (static_cast<int>(wParam) == -1 && result != CB_ERR) {
        RECT rc;
        GetClientRect(inst->hwnd, &rc);
        const int cy = static_cast<int>(lParam) + (PvlColor_IsNewLook(inst) ? kFieldFrame : 0);
        SetWindowPos(inst->hwnd, nullptr, 0, 0, rc.right, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return result;
}
