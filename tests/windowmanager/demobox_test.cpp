// pvldemo on the display's root window under a window manager, as a user's desktop runs it,
// with its launcher's "Can't start" box up: pvlsimple is never built. Whatever the user clicks
// of the dialog behind it, its body or its title bar, the box stays in front of the dialog and
// keeps the keyboard; Enter closes it, and the dialog is active again with the focus where it
// was when the icon was clicked.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "demo/pvldemo.h"
#include "tests/windowmanager/windowmanager_fixture.h"
#include "tests/windowmanager/xside.h"

using namespace windowmanager;

namespace {

const int kDemoMoreSamplesTab = 2;

// Where the window manager stacks the window, counted from the bottom (-1: it has not taken it).
int StackingPlace(unsigned long window) {
    const std::vector<unsigned long> windows = xside::Stacking();
    for (size_t i = 0; i < windows.size(); i++)
        if (windows[i] == window) return static_cast<int>(i);
    return -1;
}

TEST_F(UnderWindowManager, PvldemosCantStartBoxStaysInFrontOfTheDialogWhateverIsClicked) {
    Process program("pvldemo.exe");
    ASSERT_TRUE(program.started());
    HWND tabs = nullptr, list = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartPvldemo(program, &tabs, &list));
    const HWND dlg = mainWindow();

    // The More Samples page by a click on its tab, which focuses the tab control; then a click
    // on the page's first icon.
    POINT pt;
    ASSERT_TRUE(TabCentre(program, tabs, kDemoMoreSamplesTab, &pt));
    ASSERT_TRUE(xside::ClickAndWaitForRaise(pt.x, pt.y));
    HWND icon = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        icon = GetDlgItem(DemoPage(dlg), IDC_ICON_SIMPLE);
        return icon && IsWindowVisible(icon) && program.Focus() == tabs;
    })) << Describe(program);
    RECT rc;
    GetWindowRect(icon, &rc);
    ASSERT_TRUE(xside::ClickAndWaitForRaise((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    const MessageBoxInfo box = WaitForMessageBox(program);
    ASSERT_NE(box.hwnd, nullptr) << program.Describe();
    EXPECT_EQ(box.text, "Can't start pvlsimple.EXE.");

    const unsigned long xBox = xside::XWindowOf(box.hwnd), xDlg = xside::XWindowOf(dlg);
    const auto boxHasTheKeyboard = [&] {
        return GetForegroundWindow() == box.hwnd && xside::ActiveWindow() == xBox;
    };
    ASSERT_TRUE(WaitFor([&] { return xBox != 0 && xside::IsShown(xBox) && boxHasTheKeyboard(); }))
        << Describe(program);

    // The dialog's body beside the tab control, and its title bar: both away from the box,
    // which lies over the dialog's middle.
    struct Place {
        const char* what;
        POINT pt;
    };
    RECT client, boxRect;
    GetClientRect(dlg, &client);
    GetWindowRect(box.hwnd, &boxRect);
    Place places[] = {{"the dialog's body", {3, client.bottom - 3}}, {"the dialog's title bar", {}}};
    ClientToScreen(dlg, &places[0].pt);
    ASSERT_TRUE(xside::TitleBarPoint(xDlg, &places[1].pt));
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        ASSERT_FALSE(PtInRect(&boxRect, place.pt));
        ASSERT_TRUE(xside::ClickAndWaitForRaise(place.pt.x, place.pt.y));
        EXPECT_GT(StackingPlace(xBox), StackingPlace(xDlg)) << "the dialog came in front of the box";
        EXPECT_TRUE(WaitFor(boxHasTheKeyboard)) << Describe(program);
    }

    ASSERT_TRUE(xside::Key("Return"));
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(box.hwnd); })) << "Enter did not reach the box";
    EXPECT_TRUE(WaitFor([&] { return HasTheKeyboard(program, tabs); })) << Describe(program);
}

}  // namespace
