// pvlwizard, pvlpages and pvldemo on the display's root window under a window manager, as a
// user's desktop runs them (no Wine desktop of their own). Minimized and restored through the
// window manager, as a taskbar or a task switcher does it, each program has its main window
// active again, for the window manager and for the program, with the focus back on the control
// that had it, and the next key typed on the X server's keyboard works there.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <string>
#include "demo/pvldemo.h"
#include "tests/windowmanager/xside.h"
#include "tests/wizardapp/wizardprocess.h"
#include "tree/pvltree.h"
#include "wizard/resource.h"

using namespace samples;

namespace {

const int kWizardTabsPage = 1, kWizardCodePage = 6;
// pvlpages' windows (samples/pages/resource.h, whose names pvldemo.h gives other numbers).
const int kPagesViewId = 0xE900, kPagesTabsId = 100, kPagesEditPageId = 102;

std::string Name(HWND hwnd) {
    return hwnd ? ClassOf(hwnd) + " \"" + Text(hwnd).substr(0, 40) + "\"" : std::string("none");
}

class UnderWindowManager : public ::testing::Test {
protected:
    // What the window manager and the program have active, and where the focus is.
    std::string Describe(const Process& program) {
        return "active for the program: " + Name(GetForegroundWindow()) + ", for the window manager: X window " +
               std::to_string(xside::ActiveWindow()) + " (main window " + std::to_string(xside::XWindowOf(main_)) +
               "), focus: " + Name(program.Focus());
    }

    // The window manager has taken the program's main window (and the window it owns, shown
    // beside it from the start), and activates the main window as a click on it would: which
    // of them it activated first is left to the order in which it took them.
    void Start(const Process& program, HWND main, HWND owned = nullptr) {
        main_ = main;
        owned_ = owned;
        ASSERT_TRUE(WaitFor([&] {
            return xside::XWindowOf(main) != 0 && xside::IsShown(xside::XWindowOf(main)) &&
                   (!owned || (xside::XWindowOf(owned) != 0 && xside::IsShown(xside::XWindowOf(owned))));
        }, kStartTimeout));
        ASSERT_TRUE(xside::Activate(xside::XWindowOf(main)));
        ASSERT_TRUE(WaitFor([&] {
            return GetForegroundWindow() == main && xside::ActiveWindow() == xside::XWindowOf(main);
        })) << Describe(program);
    }

    // Minimized through the window manager, then activated as a taskbar does it, which restores
    // it. The restore is over once the window manager shows the main window again, and the
    // window it owns, which was hidden with it and is shown again with it: a new window to the
    // window manager, which it may offer the focus.
    void MinimizeAndRestore(const Process& program) {
        const unsigned long xMain = xside::XWindowOf(main_);
        ASSERT_TRUE(xside::Minimize(xMain));
        ASSERT_TRUE(WaitFor([&] { return IsIconic(main_) && (!owned_ || !IsWindowVisible(owned_)); }))
            << Describe(program);
        ASSERT_TRUE(xside::Activate(xMain));
        ASSERT_TRUE(WaitFor([&] {
            return !IsIconic(main_) && xside::IsShown(xMain) &&
                   (!owned_ || (IsWindowVisible(owned_) && xside::IsShown(xside::XWindowOf(owned_))));
        })) << Describe(program);
    }

    // The main window is active, for the window manager and for the program, the focus is on
    // focus, and keys typed there change what state() reads, the main window staying active.
    void ExpectTheKeyboardIn(const Process& program, HWND focus, const char* keys,
                             const std::function<LRESULT()>& state) {
        const unsigned long xMain = xside::XWindowOf(main_);
        ASSERT_TRUE(WaitFor([&] {
            return GetForegroundWindow() == main_ && xside::ActiveWindow() == xMain && program.Focus() == focus;
        })) << Describe(program);
        const LRESULT before = state();
        ASSERT_TRUE(xside::Key(keys));
        EXPECT_TRUE(WaitFor([&] { return state() != before; })) << keys << ": " << Describe(program);
        EXPECT_EQ(GetForegroundWindow(), main_) << Describe(program);
        EXPECT_EQ(xside::ActiveWindow(), xMain) << Describe(program);
        EXPECT_EQ(program.Focus(), focus) << Describe(program);
    }

    // Both, each time the window is brought back.
    void RestoredKeepsTheKeyboardIn(const Process& program, HWND focus, const char* keys,
                                    const std::function<LRESULT()>& state) {
        for (int restore = 1; restore <= 2; restore++) {
            SCOPED_TRACE("restore " + std::to_string(restore));
            ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(program));
            ASSERT_NO_FATAL_FAILURE(ExpectTheKeyboardIn(program, focus, keys, state));
        }
    }

    HWND main_ = nullptr, owned_ = nullptr;
};

// pvlwizard, whose Sample dialog is owned by the main window: hidden with it, shown again with it.
class WizardUnderWindowManager : public UnderWindowManager {
protected:
    void SetUp() override {
        wizardapp::ClearProfile();
        wizard_ = std::make_unique<wizardapp::Wizard>();
        ASSERT_TRUE(wizard_->ok());
        ASSERT_NO_FATAL_FAILURE(Start(*wizard_->process, wizard_->frame, wizard_->sample));
    }
    void TearDown() override {
        wizard_.reset();
        wizardapp::ClearProfile();
    }
    wizardapp::Wizard& W() { return *wizard_; }

    std::unique_ptr<wizardapp::Wizard> wizard_;
};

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
    ASSERT_NO_FATAL_FAILURE(RestoredKeepsTheKeyboardIn(*W().process, grid, "Down", caret));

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
    PressAltKey('T');
    ASSERT_TRUE(WaitFor([&] { return wizardapp::ViewTab(W()) == kWizardTabsPage; }));
    const HWND grid = GetDlgItem(wizardapp::ViewPage(W()), IDC_TABSGRID);
    const HWND edit = wizardapp::OpenCellEditor(W(), grid, 1, 0);
    ASSERT_NE(edit, nullptr) << Describe(*W().process);
    ASSERT_TRUE(xside::Key("z w Left"));
    ASSERT_TRUE(WaitFor([&] { return Text(edit) == "zw" && SendMessageA(edit, EM_GETSEL, 0, 0) == MAKELONG(1, 1); }))
        << Text(edit);
    const unsigned long xMain = xside::XWindowOf(main_);
    const auto stillBeingTyped = [&] {
        ASSERT_TRUE(WaitFor([&] {
            return GetForegroundWindow() == main_ && xside::ActiveWindow() == xMain && W().process->Focus() == edit;
        })) << Describe(*W().process);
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
            return GetForegroundWindow() == main_;
        })) << Describe(*W().process);
    }
    ASSERT_NO_FATAL_FAILURE(stillBeingTyped());
    ASSERT_TRUE(xside::Key("x Return"));
    EXPECT_TRUE(WaitFor([&] { return W().process->TabText(W().sampleTabs, PVLTABSM_GETTABLABEL, 1) == "zxw"; }))
        << W().process->TabText(W().sampleTabs, PVLTABSM_GETTABLABEL, 1);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(edit) && W().process->Focus() == grid; })) << Describe(*W().process);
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
    ASSERT_NO_FATAL_FAILURE(RestoredKeepsTheKeyboardIn(*W().process, code, "shift+Down",
                                                       [&] { return SendMessageA(code, EM_GETSEL, 0, 0); }));
}

TEST_F(UnderWindowManager, RestoredPvlpagesKeepsTheKeyboardInItsEditPage) {
    Process program("pvlpages.exe");
    ASSERT_TRUE(program.started());
    const HWND frame = program.WaitForTopWindow(
        [](HWND hwnd) { return ClassOf(hwnd) == "TestView" && GetParent(hwnd) == nullptr; }, kStartTimeout);
    ASSERT_NE(frame, nullptr);
    const HWND view = GetDlgItem(frame, kPagesViewId);
    const HWND tabs = GetDlgItem(view, kPagesTabsId);
    ASSERT_NE(tabs, nullptr);
    ASSERT_NO_FATAL_FAILURE(Start(program, frame));
    // The edit page by its tab, clicked, which focuses the tab control; Tab goes on into the page.
    PVLTABS_TAB tab;
    ASSERT_TRUE(program.TabInfo(tabs, 1, &tab));
    Click(tabs, tab.x + tab.cx / 2, tab.y + tab.cy / 2);
    ASSERT_TRUE(WaitFor([&] { return GetDlgItem(view, kPagesEditPageId) != nullptr && program.Focus() == tabs; }));
    const HWND edit = GetDlgItem(view, kPagesEditPageId);
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == edit; }));
    PressCtrlKey(VK_HOME);
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(edit, EM_GETSEL, 0, 0) == 0; }));
    ASSERT_NO_FATAL_FAILURE(RestoredKeepsTheKeyboardIn(program, edit, "Right",
                                                       [&] { return SendMessageA(edit, EM_GETSEL, 0, 0); }));
}

TEST_F(UnderWindowManager, RestoredPvldemoKeepsTheKeyboardInItsFeaturesList) {
    Process program("pvldemo.exe");
    ASSERT_TRUE(program.started());
    const HWND dlg = program.WaitForTopWindow(
        [](HWND hwnd) { return ClassOf(hwnd) == "PruvelGrayDialog" && GetDlgItem(hwnd, IDC_TABS) != nullptr; },
        kStartTimeout);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NO_FATAL_FAILURE(Start(program, dlg));
    HWND list = nullptr;
    for (HWND child = GetWindow(dlg, GW_CHILD); child && !list; child = GetWindow(child, GW_HWNDNEXT))
        if (ClassOf(child) == "PruvelGrayDialog" && IsWindowVisible(child)) list = GetDlgItem(child, IDC_FEATURELIST);
    ASSERT_NE(list, nullptr);
    Click(list, 10, 4);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == list && SendMessageA(list, LB_GETCURSEL, 0, 0) == 0; }));
    ASSERT_NO_FATAL_FAILURE(RestoredKeepsTheKeyboardIn(program, list, "Down",
                                                       [&] { return SendMessageA(list, LB_GETCURSEL, 0, 0); }));
}

}  // namespace
