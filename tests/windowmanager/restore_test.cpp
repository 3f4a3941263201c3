// pvlwizard, pvlpages and pvldemo on the display's root window under a window manager, as a
// user's desktop runs them (no Wine desktop of their own). Minimized and restored through the
// window manager, as a taskbar or a task switcher does it, each program has its main window
// active again, for the window manager and for the program, with the focus back on the control
// that had it, and the next key typed on the X server's keyboard works there. Closed by the
// window manager, pvlwizard takes a label being typed first.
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

// The Tabs page by its Alt+T, and its grid.
void ShowTabsGrid(wizardapp::Wizard& w, HWND* grid) {
    PressAltKey('T');
    ASSERT_TRUE(WaitFor([&] { return wizardapp::ViewTab(w) == kWizardTabsPage; }));
    *grid = GetDlgItem(wizardapp::ViewPage(w), IDC_TABSGRID);
    ASSERT_NE(*grid, nullptr);
}

// The Tabs page, and the editor of the second tab's label opened by a click.
void OpenTabsLabel(const UnderWindowManager& wm, wizardapp::Wizard& w, HWND* grid, HWND* edit) {
    ASSERT_NO_FATAL_FAILURE(ShowTabsGrid(w, grid));
    *edit = wizardapp::OpenCellEditor(w, *grid, 1, 0);
    ASSERT_NE(*edit, nullptr) << wm.Describe(*w.process);
}

TEST_F(WizardUnderWindowManager, RestoredTheTabsGridKeepsTheKeyboardAndTheSampleTakesItOnlyWhenClicked) {
    HWND grid = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowTabsGrid(W(), &grid));
    // Into the page by the keyboard, as far as the grid: a click on it would open a cell.
    ASSERT_NO_FATAL_FAILURE(wizardapp::TabTo(W(), grid));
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

// A label being typed into a Tabs grid cell survives the window manager's minimize and restore
// of the main window (the window manager takes the activation first), and another program's
// window activated and then the main window again: the editor is still open with the text, the
// focus and the caret, and Enter takes the text.
TEST_F(WizardUnderWindowManager, ALabelBeingTypedSurvivesARestoreAndAnotherWindow) {
    HWND grid = nullptr, edit = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTabsLabel(*this, W(), &grid, &edit));
    ASSERT_TRUE(xside::Key("z w Left"));
    ASSERT_TRUE(WaitFor([&] { return Text(edit) == "zw" && SendMessageA(edit, EM_GETSEL, 0, 0) == MAKELONG(1, 1); }))
        << Text(edit);
    const unsigned long xMain = xside::XWindowOf(mainWindow());
    const auto stillBeingTyped = [&] {
        ASSERT_TRUE(WaitFor([&] { return HasTheKeyboard(*W().process, edit); })) << Describe(*W().process);
        EXPECT_EQ(Text(edit), "zw");
        EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), MAKELONG(1, 1));
    };

    ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(*W().process));
    ASSERT_NO_FATAL_FAILURE(stillBeingTyped());
    {
        wizardapp::OtherWindow other;   // its thread, the test's, takes its messages as it waits
        unsigned long xOther = 0;
        ASSERT_TRUE(WaitFor([&] {
            wizardapp::OtherWindow::Pump();
            xOther = xside::XWindowOf(other.hwnd());
            return xOther != 0 && xside::IsShown(xOther);
        }));
        ASSERT_TRUE(xside::Activate(xOther));
        ASSERT_TRUE(WaitFor([&] {
            wizardapp::OtherWindow::Pump();
            return GetForegroundWindow() == other.hwnd() && xside::ActiveWindow() == xOther;
        })) << Describe(*W().process);
        ASSERT_TRUE(xside::Activate(xMain));
        ASSERT_TRUE(WaitFor([&] {
            wizardapp::OtherWindow::Pump();
            return GetForegroundWindow() == mainWindow();
        })) << Describe(*W().process);
    }
    ASSERT_NO_FATAL_FAILURE(stillBeingTyped());
    ASSERT_TRUE(xside::Key("x Return"));
    EXPECT_TRUE(WaitFor([&] { return W().process->TabText(W().sampleTabs, PVLTABSM_GETTABLABEL, 1) == "zxw"; }))
        << W().process->TabText(W().sampleTabs, PVLTABSM_GETTABLABEL, 1);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(edit) && W().process->Focus() == grid; })) << Describe(*W().process);
}

// The window manager's close button (its close request) while a label is being typed into a
// Tabs grid cell: the label goes into the tab first, so the save question comes for the layout
// otherwise unchanged, and Cancel leaves the program running with the label in the tab.
TEST_F(WizardUnderWindowManager, AClosedWindowTakesTheLabelBeingTyped) {
    HWND grid = nullptr, edit = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTabsLabel(*this, W(), &grid, &edit));
    ASSERT_TRUE(xside::Key("q 7"));
    ASSERT_TRUE(WaitFor([&] { return Text(edit) == "q7"; })) << Text(edit);

    ASSERT_TRUE(xside::Close(xside::XWindowOf(mainWindow())));
    const std::string question = wizardapp::AnswerMessageBox(*W().process, IDCANCEL);
    EXPECT_NE(question.find("Save changes"), std::string::npos) << Describe(*W().process);
    EXPECT_EQ(W().process->TabText(W().sampleTabs, PVLTABSM_GETTABLABEL, 1), "q7");
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_TRUE(IsWindow(mainWindow()));
    EXPECT_TRUE(WaitFor([&] { return HasTheKeyboard(*W().process, grid); })) << Describe(*W().process);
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
