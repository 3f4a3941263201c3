// pvlwizard, pvlpages and pvldemo on the display's root window under a window manager, as a
// user's desktop runs them (no Wine desktop of their own). Minimized and restored through the
// window manager, as a taskbar or a task switcher does it, each program has its main window
// active again, for the window manager and for the program, with the focus back on the control
// that had it, and the next key typed on the X server's keyboard works there.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <string>
#include "tests/windowmanager/windowmanager_fixture.h"
#include "tests/windowmanager/xside.h"
#include "tree/pvltree.h"
#include "wizard/resource.h"

using namespace windowmanager;

namespace {

const int kWizardTabsPage = 1, kWizardCodePage = 6;

// The keyboard in focus, each time the window is brought back.
void RestoredKeepsTheKeyboardIn(UnderWindowManager& wm, const Process& program, HWND focus, const char* keys,
                                const std::function<LRESULT()>& state) {
    for (int restore = 1; restore <= 2; restore++) {
        SCOPED_TRACE("restore " + std::to_string(restore));
        ASSERT_NO_FATAL_FAILURE(wm.MinimizeAndRestore(program));
        ASSERT_NO_FATAL_FAILURE(wm.ExpectTheKeyboardIn(program, focus, keys, state));
    }
}

TEST_F(WizardUnderWindowManager, RestoredTheTabsGridKeepsTheKeyboardAndTheSampleTakesItOnlyWhenClicked) {
    PressAltKey('T');
    ASSERT_TRUE(WaitFor([&] { return wizardapp::ViewTab(W()) == kWizardTabsPage; }));
    const HWND grid = GetDlgItem(wizardapp::ViewPage(W()), IDC_TABSGRID);
    ASSERT_NE(grid, nullptr);
    // Into the page by the keyboard, as far as the grid: a click on it would open a cell.
    for (int i = 0; i < 10 && W().process->Focus() != grid; i++) {
        PressKey(VK_TAB);
        W().Settle();
    }
    const auto caret = [&] { return SendMessageA(grid, PVLTREEM_GETCARET, 0, 0); };
    ASSERT_NO_FATAL_FAILURE(RestoredKeepsTheKeyboardIn(*this, *W().process, grid, "Down", caret));

    // Right after a restore, a click on the Sample gives it the activation, and it keeps it:
    // the keys go to its tab control. Activated again, the main window has the grid's focus back.
    ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(*W().process));
    const unsigned long xSample = xside::XWindowOf(W().sample);
    ASSERT_TRUE(xside::Click(xSample, 3, 3));
    ASSERT_TRUE(WaitFor([&] {
        return GetForegroundWindow() == W().sample && xside::ActiveWindow() == xSample &&
               W().process->Focus() == W().sampleTabs;
    })) << Describe(*W().process);
    const auto sampleTab = [&] { return SendMessageA(W().sampleTabs, PVLTABSM_GETCURRENTTAB, 0, 0); };
    const LRESULT tab = sampleTab();
    ASSERT_TRUE(xside::Key("Right"));
    EXPECT_TRUE(WaitFor([&] { return sampleTab() != tab; })) << Describe(*W().process);
    EXPECT_EQ(GetForegroundWindow(), W().sample) << Describe(*W().process);
    ASSERT_TRUE(xside::Activate(xside::XWindowOf(W().frame)));
    ASSERT_NO_FATAL_FAILURE(ExpectTheKeyboardIn(*W().process, grid, "Down", caret));
}

TEST_F(WizardUnderWindowManager, RestoredACodePageKeepsTheKeyboard) {
    PressAltKey('C');
    ASSERT_TRUE(WaitFor([&] { return wizardapp::ViewTab(W()) == kWizardCodePage; }));
    const HWND code = wizardapp::ViewPage(W());
    ASSERT_EQ(ClassOf(code), "Edit");
    Click(code, 20, 20);
    ASSERT_TRUE(WaitFor([&] { return W().process->Focus() == code; }));
    // The first line selected; each Shift+Down selects one more.
    PressCtrlKey(VK_HOME);
    SendKeys({{VK_SHIFT, true}, {VK_DOWN, true}, {VK_DOWN, false}, {VK_SHIFT, false}});
    ASSERT_TRUE(WaitFor([&] { return HIWORD(SendMessageA(code, EM_GETSEL, 0, 0)) > 2; }));
    ASSERT_NO_FATAL_FAILURE(RestoredKeepsTheKeyboardIn(*this, *W().process, code, "shift+Down",
                                                       [&] { return SendMessageA(code, EM_GETSEL, 0, 0); }));
}

TEST_F(UnderWindowManager, RestoredPvlpagesKeepsTheKeyboardInItsEditPage) {
    Process program("pvlpages.exe");
    ASSERT_TRUE(program.started());
    HWND tabs = nullptr, edit = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartPvlpages(program, &tabs, &edit));
    ASSERT_NO_FATAL_FAILURE(RestoredKeepsTheKeyboardIn(*this, program, edit, "Right",
                                                       [&] { return SendMessageA(edit, EM_GETSEL, 0, 0); }));
}

TEST_F(UnderWindowManager, RestoredPvldemoKeepsTheKeyboardInItsFeaturesList) {
    Process program("pvldemo.exe");
    ASSERT_TRUE(program.started());
    HWND tabs = nullptr, list = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartPvldemo(program, &tabs, &list));
    ASSERT_NO_FATAL_FAILURE(RestoredKeepsTheKeyboardIn(*this, program, list, "Down",
                                                       [&] { return SendMessageA(list, LB_GETCURSEL, 0, 0); }));
}

}  // namespace
