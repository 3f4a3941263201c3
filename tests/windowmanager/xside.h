// The X side of a test under a window manager: the X tools (xdotool, xprop) run on the test's
// display as a desktop's own clients, and the X window that Wine gives a top-level window. The
// window manager is asked as a taskbar or a task switcher asks it: with the client messages
// of the desktop standards, which xdotool sends.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

namespace xside {

// The steps below that act answer with what a test asserts: success, or the command line that
// failed, how it ended and what it printed.
using Result = ::testing::AssertionResult;

// Runs a command line of the X side (a Unix shell's; no double quotes in it) and waits for its
// end; success when it ended with code 0. Its standard output and error go to *output.
Result Run(const std::string& command, std::string* output = nullptr);

// The X window of a top-level window (0 before Wine made one).
unsigned long XWindowOf(HWND hwnd);
// The window the window manager names active (_NET_ACTIVE_WINDOW; 0: none).
unsigned long ActiveWindow();
// The windows the window manager manages, from the bottom of its stacking order to the top
// (_NET_CLIENT_LIST_STACKING).
std::vector<unsigned long> Stacking();
// The window manager shows the window (its WM_STATE is NormalState).
bool IsShown(unsigned long window);
// The window is mapped on the display, with all the windows it lies in: managed by the window
// manager or not (a popup Wine maps beside the window manager has no WM_STATE).
bool IsViewable(unsigned long window);

// The window manager minimizes the window (WM_CHANGE_STATE with IconicState) ...
Result Minimize(unsigned long window);
// ... and activates it, restoring it where it is minimized (_NET_ACTIVE_WINDOW from a pager).
Result Activate(unsigned long window);
// The window manager closes the window as its close button does (_NET_CLOSE_WINDOW, which it
// passes on to the program as WM_DELETE_WINDOW).
Result Close(unsigned long window);
// A key typed on the X server's keyboard, into the window it has focused ("Down", "shift+Down").
Result Key(const char* keys);
// A click of the X server's pointer at a point of the window.
Result Click(unsigned long window, int x, int y);
// A click of the X server's pointer at a point of the screen, on a window or on the frame the
// window manager put around it, which returns once the window manager has taken the click: a
// press there focuses and raises the window (openbox's bindings as installed), and the window
// manager writes its stacking order anew, whether or not the order changed.
Result ClickAndWaitForRaise(int x, int y);
// A point of the screen on the window manager's title bar over the window, left of its middle,
// away from the buttons at its ends (_NET_FRAME_EXTENTS gives the title bar's height).
bool TitleBarPoint(unsigned long window, POINT* pt);
// The X server's pointer moved to a point of the screen (with no Wine desktop, the screen
// coordinates of Wine and of the display are the same).
Result MovePointer(int x, int y);

}  // namespace xside
