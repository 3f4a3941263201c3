// MenuWatch: a window's menus noted and closed as they open, by subclassing the window.
#include "tests/support/pvltest.h"

namespace pvltest {

// The one watch that the static Proc reaches; a second MenuWatch made while one lives takes over
// from the first.
MenuWatch* MenuWatch::watch_ = nullptr;

MenuWatch::MenuWatch(HWND hwnd) : hwnd_(hwnd) {
    watch_ = this;
    // Keeps the window's previous procedure; Proc forwards every message to it, and the destructor
    // puts it back.
    proc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
}

MenuWatch::~MenuWatch() {
    SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc_));
    watch_ = nullptr;
}

LRESULT CALLBACK MenuWatch::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITMENUPOPUP) {
        // A nonzero high word marks the window menu, which is closed like any other popup but not
        // noted.
        if (!HIWORD(lParam)) watch_->popups.push_back(reinterpret_cast<HMENU>(wParam));
        EndMenu();
    } else if (msg == WM_MENUCHAR) {
        watch_->menuChars.push_back(LOWORD(wParam));
    }
    return CallWindowProcA(watch_->proc_, hwnd, msg, wParam, lParam);
}

}  // namespace pvltest
