// Shared by the MFC wrapper tests: the library registered for this program, a recording parent
// window and small readers of a tab control's records.
#pragma once
#include <afxwin.h>
#include "pvltb.h"
#include "tests/mfcwrap/mfcwrap_ids.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

namespace wraptest {

inline HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// Both tab control classes (the private one through the application registration, which also
// installs the library's message-filter hook).
inline void RegisterLibrary() {
    ASSERT_TRUE(PvlTabs_RegisterClasses(Instance(), nullptr, FALSE));
    ASSERT_TRUE(CPvlTabs::RegisterApp());
}

inline RECT Rc(int l, int t, int r, int b) { RECT rc = {l, t, r, b}; return rc; }

// A window's rectangle in the client coordinates of another window.
inline RECT RectIn(HWND hwnd, HWND hwndRef) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    MapWindowPoints(nullptr, hwndRef, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

inline std::string Str(const RECT& rc) {
    char buf[64];
    wsprintfA(buf, "(%d,%d,%d,%d)", rc.left, rc.top, rc.right, rc.bottom);
    return buf;
}

inline PVLTABS_CONTROL ControlInfo(HWND hwndTab) {
    PVLTABS_CONTROL ctl = {};
    PvlTabs_GetControlInfo(hwndTab, &ctl);
    return ctl;
}

inline PVLTABS_TAB TabInfo(HWND hwndTab, int index) {
    PVLTABS_TAB tab = {};
    PvlTabs_GetTabInfo(hwndTab, index, &tab);
    return tab;
}

inline void AddTabs(CPvlTabs& tabs, int n) {
    for (int i = 0; i < n; i++) {
        char label[16];
        wsprintfA(label, "Tab &%c", 'a' + i);
        ASSERT_EQ(tabs.AddTab(label), i);
    }
}

inline bool HasFocusWithin(HWND hwnd) {
    HWND focus = GetFocus();
    return hwnd && focus && (focus == hwnd || IsChild(hwnd, focus));
}

// A window that becomes the foreground window, so that focus tests can set the focus in it.
inline void Activate(HWND hwnd) {
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
    pvltest::PumpMessages();
}

// A script a dialog runs inside its modal loop: its OnInitDialog posts WM_APP, and its window
// procedure hands each message here first. The script runs once; TRUE when the message was it.
template <class Window>
BOOL RunPostedScript(UINT msg, std::function<void(Window&)>& script, Window& window) {
    if (msg != WM_APP || !script) return FALSE;
    auto run = script;
    script = nullptr;
    run(window);
    return TRUE;
}

}  // namespace wraptest
