// pvldemo.exe run as its own process and driven from outside as a user would: where the focus
// goes when the dialog is minimized and restored, and what the keys typed meanwhile do, and
// where it goes when the launcher's "Can't start" box closes.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <memory>
#include <string>
#include "demo/pvldemo.h"
#include "tests/samples/sampleprocess.h"

using namespace samples;

namespace {

const char kProgram[] = "pvldemo.exe";
const int kMoreSamplesTab = 2;

bool IsDemoDialog(HWND hwnd) { return ClassOf(hwnd) == "PruvelGrayDialog" && GetDlgItem(hwnd, IDC_TABS) != nullptr; }

// The program from the build folder, in the foreground on its Features page.
class DemoRunning : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<Process>(kProgram);
        ASSERT_TRUE(program_->started());
        dlg_ = program_->WaitForTopWindow(IsDemoDialog, kStartTimeout);
        ASSERT_NE(dlg_, nullptr);
        tabs_ = GetDlgItem(dlg_, IDC_TABS);
        SetForegroundWindow(dlg_);
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == dlg_; }));
        ASSERT_EQ(CurrentTab(), 0);
    }

    HWND Focus() { return program_->Focus(); }
    int CurrentTab() { return (int)SendMessageA(tabs_, PVLTABSM_GETCURRENTTAB, 0, 0); }
    // The page shown: the one visible child dialog of the main dialog.
    HWND Page() {
        for (HWND child = GetWindow(dlg_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (ClassOf(child) == "PruvelGrayDialog" && IsWindowVisible(child)) return child;
        return nullptr;
    }
    HWND List() { return GetDlgItem(Page(), IDC_FEATURELIST); }
    int Selection(HWND list) { return (int)SendMessageA(list, LB_GETCURSEL, 0, 0); }

    void SwitchTo(int index) {
        PostMessageA(tabs_, PVLTABSM_SETCURRENTTAB, index, 0);
        ASSERT_TRUE(WaitFor([&] { return CurrentTab() == index && Page() != nullptr; })) << "tab " << index;
    }
    // A click on a tab of the main tab control, which focuses the control and switches the page.
    void ClickTab(int index) {
        PVLTABS_TAB tab;
        ASSERT_TRUE(program_->TabInfo(tabs_, index, &tab));
        Click(tabs_, tab.x + tab.cx / 2, tab.y + tab.cy / 2);
        ASSERT_TRUE(WaitFor([&] { return CurrentTab() == index && Page() != nullptr && Focus() == tabs_; }))
            << "tab " << index << ", focus: " << ClassOf(Focus());
    }
    // A click on the top row of the Features list, which focuses the list and selects the row.
    void ClickList() {
        ASSERT_EQ(CurrentTab(), 0);
        const HWND list = List();
        ASSERT_NE(list, nullptr);
        Click(list, 10, 4);
        ASSERT_TRUE(WaitFor([&] { return Focus() == list && Selection(list) == 0; })) << ClassOf(Focus());
    }
    // Tab from the main tab control into the Samples page focuses its first sample control.
    HWND TabIntoSample() {
        EXPECT_EQ(CurrentTab(), 1);
        const HWND sample = GetDlgItem(Page(), IDC_SAMPLE_MODERN);
        EXPECT_NE(sample, nullptr);
        EXPECT_TRUE(WaitFor([&] { return Focus() == tabs_; })) << ClassOf(Focus());
        PressKey(VK_TAB);
        EXPECT_TRUE(WaitFor([&] { return Focus() == sample; })) << ClassOf(Focus());
        return sample;
    }
    int SampleTab(HWND sample) { return (int)SendMessageA(sample, PVLTABSM_GETCURRENTTAB, 0, 0); }
    // Down moves the list's selection by one, on the Features page still.
    void ExpectDownMovesInTheList() {
        const HWND list = List();
        const int before = Selection(list);
        PressKey(VK_DOWN);
        EXPECT_TRUE(WaitFor([&] { return Selection(list) == before + 1; })) << Selection(list);
        EXPECT_EQ(CurrentTab(), 0);
        EXPECT_EQ(Focus(), list) << ClassOf(Focus());
    }

    std::unique_ptr<Process> program_;
    HWND dlg_ = nullptr;
    HWND tabs_ = nullptr;
};

const bool kWaysBack[] = {false, true};   // activated while minimized, or not
const char* WayBack(bool activatedWhileMinimized) {
    return activatedWhileMinimized ? "activated while minimized, then restored" : "minimized and restored";
}

TEST_F(DemoRunning, MinimizedAndRestoredTheListKeepsTheFocus) {
    ASSERT_NO_FATAL_FAILURE(ClickList());
    PressKey(VK_DOWN);
    ASSERT_TRUE(WaitFor([&] { return Selection(List()) == 1; }));
    for (const bool activated : kWaysBack) {
        SCOPED_TRACE(WayBack(activated));
        ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(dlg_, activated));
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == dlg_; }));
        EXPECT_TRUE(WaitFor([&] { return Focus() == List(); })) << ClassOf(Focus());
        ExpectDownMovesInTheList();
    }
}

// Keys typed at the minimized dialog reach none of its controls: the list keeps its selection
// and no page switches, neither by Ctrl+Tab nor by Alt+O (Ordering) nor by a letter that is a
// tab's or a button's mnemonic (S: Samples, X: Next). Return restores the dialog, with the
// focus on the list.
TEST_F(DemoRunning, KeysTypedWhileMinimizedChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(ClickList());
    const HWND list = List();
    for (const bool activated : kWaysBack) {
        SCOPED_TRACE(activated ? "activated while minimized" : "minimized");
        const int selection = Selection(list);
        ASSERT_NO_FATAL_FAILURE(TypeWhileMinimized(dlg_, activated, [&] {
            return CurrentTab() != 0 || !IsWindow(list) || Selection(list) != selection;
        }));
        ASSERT_TRUE(IsWindow(dlg_));
        EXPECT_EQ(CurrentTab(), 0);
        ASSERT_EQ(List(), list);
        EXPECT_EQ(Selection(list), selection);
        EXPECT_FALSE(IsIconic(dlg_));
        EXPECT_TRUE(WaitFor([&] { return Focus() == list; })) << ClassOf(Focus());
        ExpectDownMovesInTheList();
    }
}

// After the user has wandered: another page, a control on it, then back to the list; each
// place the focus was left is where it comes back.
TEST_F(DemoRunning, MinimizedAndRestoredAfterWanderingTheFocusComesBackWhereItWasLeft) {
    ASSERT_NO_FATAL_FAILURE(ClickList());
    ASSERT_NO_FATAL_FAILURE(SwitchTo(1));
    const HWND sample = TabIntoSample();
    for (const bool activated : kWaysBack) {
        SCOPED_TRACE(std::string("on the Samples page, ") + WayBack(activated));
        ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(dlg_, activated));
        EXPECT_TRUE(WaitFor([&] { return Focus() == sample; })) << ClassOf(Focus());
        // The arrow keys switch the sample's tabs, not the main ones.
        const int before = SampleTab(sample);
        PressKey(before == 0 ? VK_RIGHT : VK_LEFT);
        EXPECT_TRUE(WaitFor([&] { return SampleTab(sample) != before; }));
        EXPECT_EQ(CurrentTab(), 1);
    }
    PressAltKey('F');
    ASSERT_TRUE(WaitFor([&] { return CurrentTab() == 0 && List() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(ClickList());
    for (const bool activated : kWaysBack) {
        SCOPED_TRACE(std::string("back on the Features page, ") + WayBack(activated));
        ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(dlg_, activated));
        EXPECT_TRUE(WaitFor([&] { return Focus() == List(); })) << ClassOf(Focus());
        ExpectDownMovesInTheList();
    }
}

// pvlsimple is never built: its icon on the More Samples page brings the "Can't start" box,
// in front. Once Enter has closed it the dialog is in front again, with the focus on the control
// that had it when the icon was clicked: the tab control clicked to show the page, or a button
// reached from there by the keyboard.
TEST_F(DemoRunning, TheCantStartBoxGivesTheDialogBackWithItsFocus) {
    struct Case {
        const char* what;
        int tabs;            // Tab keys typed after the click on the page's tab
        const char* focus;   // the class of the control they leave the focus on
    };
    const Case cases[] = {
        {"the tab control", 0, "PruvelTabControl32"},
        {"a button", 1, "Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(ClickTab(kMoreSamplesTab));
        for (int i = 0; i < c.tabs; i++) {
            const HWND from = Focus();
            PressKey(VK_TAB);
            ASSERT_TRUE(WaitFor([&] { return Focus() != from; }));
        }
        const HWND focus = Focus();
        ASSERT_EQ(ClassOf(focus), c.focus);
        const HWND icon = GetDlgItem(Page(), IDC_ICON_SIMPLE);
        ASSERT_NE(icon, nullptr);
        RECT rc;
        GetWindowRect(icon, &rc);
        MapWindowPoints(nullptr, Page(), reinterpret_cast<POINT*>(&rc), 2);
        Click(Page(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        const MessageBoxInfo box = WaitForMessageBox(*program_);
        ASSERT_NE(box.hwnd, nullptr) << program_->Describe();
        EXPECT_EQ(box.text, "Can't start pvlsimple.EXE.");
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == box.hwnd; })) << "the box is not in front";
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(box.hwnd); }));
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == dlg_ && Focus() == focus; }))
            << "in front: " << ClassOf(GetForegroundWindow()) << " \"" << Text(GetForegroundWindow())
            << "\", focus: " << ClassOf(Focus());
        EXPECT_TRUE(IsWindowEnabled(dlg_));
    }
}

// A control that went away or was hidden while the dialog was minimized (its page switched)
// cannot have the focus back: the dialog's own choice applies, its first tab stop.
TEST_F(DemoRunning, RestoredWithTheFocusedControlGoneTheDialogChoosesTheFocus) {
    struct Case {
        const char* what;
        int from, to;   // the page the focus is left on, and the page switched to meanwhile
    };
    const Case cases[] = {
        {"the Features list destroyed with its page", 0, 1},
        {"a sample control hidden with its page", 1, 0},
    };
    for (const Case& c : cases) {
        for (const bool activated : kWaysBack) {
            SCOPED_TRACE(std::string(c.what) + ", " + WayBack(activated));
            ASSERT_NO_FATAL_FAILURE(SwitchTo(c.from));
            HWND left = nullptr;
            if (c.from == 0) {
                ASSERT_NO_FATAL_FAILURE(ClickList());
                left = List();
            } else {
                left = TabIntoSample();
            }
            PostMessageA(dlg_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            ASSERT_TRUE(WaitFor([&] { return IsIconic(dlg_) != FALSE; }));
            ASSERT_NO_FATAL_FAILURE(SwitchTo(c.to));
            ASSERT_TRUE(!IsWindow(left) || !IsWindowVisible(left));
            ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(dlg_, activated));
            EXPECT_TRUE(WaitFor([&] { return Focus() == tabs_; })) << ClassOf(Focus());
            EXPECT_EQ(CurrentTab(), c.to);
        }
    }
}

}  // namespace
