// Shared pieces of the colour combo tests: class registration, a control inside a recording
// parent, and readers for the items of its list.
#pragma once
#include "color/pvlclr_internal.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>
#include <string>

namespace colortest {

inline void RegisterOnce() {
    static const BOOL registered = PvlColor_RegisterClass(GetModuleHandleA(nullptr), nullptr, FALSE);
    ASSERT_TRUE(registered);
}

const int kControlId = 42;

// One visible recording parent serves every test of a program: a top-level window takes
// about a second to go away on a display without a window manager.
inline pvltest::NotifyParent &SharedParent() {
    static pvltest::NotifyParent parent(640, 480);
    parent.clear();
    parent.onCommand = nullptr;
    parent.ctlColorBrush = nullptr;
    parent.ctlColorBk = parent.ctlColorText = CLR_INVALID;
    return parent;
}

// A colour combo in the recording parent.
struct Control {
    explicit Control(DWORD style, int cx = 200, int cy = 120) : parent(SharedParent()) {
        RegisterOnce();
        hwnd = CreateWindowExA(0, PVLCOLOR_CLASS_GLOBAL, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, cx, cy,
                               parent.hwnd(), reinterpret_cast<HMENU>(kControlId), GetModuleHandleA(nullptr), nullptr);
        combo = reinterpret_cast<HWND>(SendMessageA(hwnd, PVLCOLORM_GETCOMBOBOX, 0, 0));
        button = reinterpret_cast<HWND>(SendMessageA(hwnd, PVLCOLORM_GETBUTTON, 0, 0));
    }
    ~Control() {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    LRESULT send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const { return SendMessageA(hwnd, msg, wParam, lParam); }
    int count() const { return static_cast<int>(send(CB_GETCOUNT)); }
    std::string text(int index) const {
        char buf[256] = "";
        send(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buf));
        return buf;
    }
    COLORREF data(int index) const { return static_cast<COLORREF>(send(CB_GETITEMDATA, index)); }
    int find(COLORREF color, bool exact = false) const {
        return static_cast<int>(send(PVLCOLORM_FINDCOLOR, exact, static_cast<LPARAM>(color)));
    }
    RECT childRect(HWND child) const {
        RECT rc;
        GetWindowRect(child, &rc);
        MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT *>(&rc), 2);
        return rc;
    }
    SIZE clientSize() const {
        RECT rc;
        GetClientRect(hwnd, &rc);
        return {rc.right, rc.bottom};
    }

    pvltest::NotifyParent &parent;
    HWND hwnd = nullptr;
    HWND combo = nullptr;
    HWND button = nullptr;
};

}  // namespace colortest
