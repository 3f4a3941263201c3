// pvldemo, pvlpages and pvlwizard on the display's root window under a window manager, as a
// user's desktop runs them, with the pointer left resting on a tab until the tab's tooltip
// shows. The tooltip shows on the display, and all the while the program's main window stays
// active, for the window manager and for the program, with the focus where it was: the next key
// typed on the X server's keyboard works there.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <string>
#include "tests/windowmanager/windowmanager_fixture.h"
#include "tests/windowmanager/xside.h"

using namespace windowmanager;

namespace {

// Tabs with a tooltip, other than the current one: pvldemo's Samples, pvlpages' Listbox and
// pvlwizard's ToolTips.
const int kDemoSamplesTab = 1, kPagesListboxTab = 0, kWizardToolTipsTab = 2;

// The pointer in the screen's far corner, away from the windows the programs open, so that
// none of them shows a tooltip before the test points at a tab.
void ParkThePointer() {
    ASSERT_TRUE(xside::MovePointer(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1));
}

// The pointer moved onto a tab and left there until the tab's tooltip is visible, in the program
// and on the display. While it shows the main window is active and the focus on focus, and keys
// typed at once work there (ExpectTheKeysToWork): a tooltip that took the keyboard would have it
// from the moment it shows, and no waiting may let it give the keyboard back first.
void ToolTipLeavesTheKeyboardIn(UnderWindowManager& wm, const Process& program, HWND tabs, int index, HWND focus,
                                const char* keys, const std::function<LRESULT()>& state,
                                bool keysMoveTheFocus = false) {
    ASSERT_TRUE(WaitFor([&] { return wm.HasTheKeyboard(program, focus); })) << wm.Describe(program);
    ASSERT_NE(program.TabText(tabs, PVLTABSM_GETTOOLTIP, index), "");
    POINT pt;
    ASSERT_TRUE(TabCentre(program, tabs, index, &pt));
    ASSERT_TRUE(xside::MovePointer(pt.x, pt.y));
    HWND tip = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        tip = reinterpret_cast<HWND>(SendMessageA(tabs, PVLTABSM_GETTOOLTIPWINDOW, 0, 0));
        return tip && IsWindowVisible(tip) && xside::IsViewable(xside::XWindowOf(tip));
    })) << "no tooltip shows; " << wm.Describe(program);
    EXPECT_EQ(ClassOf(tip), "tooltips_class32");
    EXPECT_TRUE(wm.HasTheKeyboard(program, focus)) << "with the tooltip shown: " << wm.Describe(program);
    EXPECT_TRUE(IsWindowVisible(tip)) << "the tooltip hid before the check";
    ASSERT_NO_FATAL_FAILURE(wm.ExpectTheKeysToWork(program, focus, keys, state, keysMoveTheFocus));
}

class ToolTipUnderWindowManager : public UnderWindowManager {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ParkThePointer()); }
};

class WizardToolTipUnderWindowManager : public WizardUnderWindowManager {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ParkThePointer());
        WizardUnderWindowManager::SetUp();
    }
};

TEST_F(ToolTipUnderWindowManager, PvldemosFeaturesListKeepsTheKeyboard) {
    Process program("pvldemo.exe");
    ASSERT_TRUE(program.started());
    HWND tabs = nullptr, list = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartPvldemo(program, &tabs, &list));
    ASSERT_NO_FATAL_FAILURE(ToolTipLeavesTheKeyboardIn(*this, program, tabs, kDemoSamplesTab, list, "Down",
                                                       [&] { return SendMessageA(list, LB_GETCURSEL, 0, 0); }));
}

TEST_F(ToolTipUnderWindowManager, PvlpagesEditPageKeepsTheKeyboard) {
    Process program("pvlpages.exe");
    ASSERT_TRUE(program.started());
    HWND tabs = nullptr, edit = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartPvlpages(program, &tabs, &edit));
    ASSERT_NO_FATAL_FAILURE(ToolTipLeavesTheKeyboardIn(*this, program, tabs, kPagesListboxTab, edit, "X Y Z", [&] {
        return static_cast<LRESULT>(Text(edit).find("XYZ") != std::string::npos);
    }));
}

TEST_F(WizardToolTipUnderWindowManager, ViewTabsKeepTheKeyboard) {
    // A click on the current tab focuses the view's tab control, where Ctrl+Tab switches the
    // page, and the focus goes into the page.
    PVLTABS_TAB tab;
    ASSERT_TRUE(W().process->TabInfo(W().viewTabs, wizardapp::ViewTab(W()), &tab));
    Click(W().viewTabs, tab.x + tab.cx / 2, tab.y + tab.cy / 2);
    ASSERT_TRUE(WaitFor([&] { return W().process->Focus() == W().viewTabs; }));
    ASSERT_NO_FATAL_FAILURE(ToolTipLeavesTheKeyboardIn(*this, *W().process, W().viewTabs, kWizardToolTipsTab,
                                                       W().viewTabs, "ctrl+Tab",
                                                       [&] { return static_cast<LRESULT>(wizardapp::ViewTab(W())); },
                                                       true));
}

}  // namespace
