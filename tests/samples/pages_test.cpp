// pvlpages.exe run as its own process and driven from outside as a user would: its three
// window pages (one kept hidden, one rebuilt at every visit, one refusing to be left on its
// last item), the layout of its view, the keyboard through the framework's pre-translation
// and the frame's WM_MENUCHAR, the focus and the keys across a minimize, and the ways to end it.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include "samples/pages/resource.h"
#include "tests/samples/sampleprocess.h"
#include "tests/support/pvltest.h"

using namespace samples;

namespace {

const char kProgram[] = "pvlpages.exe";
const char kAppTitle[] = "Sample Windows Application";
const char kRefusal[] = "Select another item in the listbox, so you can switch to another page.";
const char kLocked[] = "Now you can't switch to another page.";
const char kEditText[] =
    "This is an edit control.\r\nClick a tab or use Alt-xxx to switch to another tab.\r\n\r\n"
    " Unlike the other pages in this example, this page is destroyed everytime you switch away from it.\r\n";
const int kViewId = 0xE900;
const int kStaticId = 0xFFFF;
const int kStripHeight = 5;

bool IsFrame(HWND hwnd) { return ClassOf(hwnd) == "TestView" && GetParent(hwnd) == nullptr; }

TEST(PagesProgram, CarriesItsMenuStringsAndTheTabBitmaps) {
    HMODULE hExe = LoadLibraryExA((BinDir() + kProgram).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(hExe, nullptr);
    HMENU hMenu = LoadMenuA(hExe, MAKEINTRESOURCEA(IDR_MAINFRAME));
    ASSERT_NE(hMenu, nullptr);
    ASSERT_EQ(GetMenuItemCount(hMenu), 1);
    EXPECT_EQ(GetMenuItemID(hMenu, 0), (UINT)ID_APP_EXIT);
    EXPECT_EQ(GetSubMenu(hMenu, 0), nullptr);
    char text[256] = "";
    GetMenuStringA(hMenu, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "E&xit");
    DestroyMenu(hMenu);

    LoadStringA(hExe, IDR_MAINFRAME, text, sizeof text);
    EXPECT_STREQ(text, "pvlpages Windows Application\nSample\nSample Document\n\n\nSample.Document\nSample Document");
    LoadStringA(hExe, AFX_IDS_APP_TITLE, text, sizeof text);
    EXPECT_STREQ(text, kAppTitle);
    for (int id = 32700; id <= 32713; id++)
        EXPECT_NE(FindResourceA(hExe, MAKEINTRESOURCEA(id), RT_BITMAP), nullptr) << id;
    FreeLibrary(hExe);
}

// The program from the build folder, in the foreground.
class PagesRunning : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<Process>(kProgram);
        ASSERT_TRUE(program_->started());
        frame_ = program_->WaitForTopWindow(IsFrame, kStartTimeout);
        ASSERT_NE(frame_, nullptr);
        view_ = GetDlgItem(frame_, kViewId);
        ASSERT_NE(view_, nullptr);
        ASSERT_EQ(ClassOf(view_), "TestView");
        tab_ = GetDlgItem(view_, IDC_TABS);
        ASSERT_NE(tab_, nullptr);
        SetForegroundWindow(frame_);
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == frame_; }));
        ASSERT_TRUE(WaitFor([&] { return program_->Focus() == tab_; }));
    }

    int CurrentTab() { return (int)SendMessageA(tab_, PVLTABSM_GETCURRENTTAB, 0, 0); }
    HWND Page(int id) { return GetDlgItem(view_, id); }
    HWND Focus() { return program_->Focus(); }

    // A click on the middle of a tab, as the mouse gives it.
    void ClickTab(int index) {
        PVLTABS_TAB tab;
        ASSERT_TRUE(program_->TabInfo(tab_, index, &tab));
        ASSERT_GT(tab.cx, 0) << index;
        Click(tab_, tab.x + tab.cx / 2, tab.y + tab.cy / 2);
    }
    void SwitchTo(int index) {
        ClickTab(index);
        ASSERT_TRUE(WaitFor([&] { return CurrentTab() == index; })) << "tab " << index;
    }
    // A position relative to the view's client area.
    RECT InView(HWND hwnd) {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        MapWindowPoints(nullptr, view_, reinterpret_cast<POINT *>(&rc), 2);
        return rc;
    }
    // The refusal: a message box says why, and once it is closed the third page is still
    // the current one.
    void ExpectRefusal(const char *how) {
        MessageBoxInfo box = WaitForMessageBox(*program_);
        ASSERT_NE(box.hwnd, nullptr) << how;
        EXPECT_EQ(box.text, kRefusal) << how;
        EXPECT_EQ(box.caption, kAppTitle) << how;
        ASSERT_TRUE(CloseMessageBox(box.hwnd)) << how;
        Sleep(200);
        EXPECT_EQ(CurrentTab(), 2) << how;
        EXPECT_TRUE(IsWindowVisible(Page(IDC_OTHERLISTBOXPAGE))) << how;
        EXPECT_EQ(WaitForMessageBox(*program_, 0).hwnd, nullptr) << how;
    }
    void ExpectLockedBox() {
        MessageBoxInfo box = WaitForMessageBox(*program_);
        ASSERT_NE(box.hwnd, nullptr);
        EXPECT_EQ(box.text, kLocked);
        EXPECT_EQ(box.caption, kAppTitle);
        ASSERT_TRUE(CloseMessageBox(box.hwnd));
    }
    // Puts the focus into the page with Tab from the tab control.
    void TabIntoPage(HWND hwndPage) {
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == frame_; }));
        if (Focus() != tab_) {
            ClickTab(CurrentTab());   // a click on the current tab focuses the control
            ASSERT_TRUE(WaitFor([&] { return Focus() == tab_; }));
        }
        PressKey(VK_TAB);
        ASSERT_TRUE(WaitFor([&] { return Focus() == hwndPage; }));
    }

    std::unique_ptr<Process> program_;
    HWND frame_ = nullptr, view_ = nullptr, tab_ = nullptr;
};

TEST_F(PagesRunning, StartsOnTheFirstListBoxWithThreeTabs) {
    EXPECT_EQ(SendMessageA(tab_, PVLTABSM_GETTABCOUNT, 0, 0), 3);
    EXPECT_EQ(CurrentTab(), 0);
    EXPECT_EQ(ClassOf(tab_), "PruvelTabControl32");

    PVLTABS_CONTROL ctl;
    ASSERT_TRUE(program_->ControlInfo(tab_, &ctl));
    EXPECT_EQ(ctl.style & 0xFF, PVLTABSSTYLE_SIMPLE);
    EXPECT_EQ(ctl.nRows, 1);
    EXPECT_EQ(ctl.leftMargin, 5);
    EXPECT_EQ(ctl.rightMargin, 5);
    EXPECT_TRUE(ctl.fDialog && ctl.fScrollable && ctl.fBoldFont && ctl.fToolTips && ctl.fCondScrollButtons);
    EXPECT_FALSE(ctl.fClientArea || ctl.fFixed || ctl.fMultiline || ctl.fTextOnly || ctl.fHideScrollButtons);
    ASSERT_NE(ctl.hwndFrame, nullptr);
    EXPECT_EQ(GetParent(ctl.hwndFrame), view_);
    EXPECT_FALSE(IsWindowVisible(ctl.hwndFrame));
    EXPECT_EQ(ctl.hwndSubDlg, Page(IDC_LISTBOXPAGE));

    const char *const labels[] = {"&Listbox", "&Edit Control", "&Other Listbox"};
    const char *const tooltips[] = {"ToolTip for the ListBox tab", "ToolTip for the Edit Control tab",
                                    "ToolTip for the Other ListBox tab"};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(program_->TabText(tab_, PVLTABSM_GETTABLABEL, i), labels[i]);
        EXPECT_EQ(program_->TabText(tab_, PVLTABSM_GETTOOLTIP, i), tooltips[i]);
        PVLTABS_TAB tab;
        ASSERT_TRUE(program_->TabInfo(tab_, i, &tab)) << i;
        EXPECT_EQ(tab.colorBg, PVLTABS_NOCOLOR) << i;
        EXPECT_EQ(tab.colorFg, PVLTABS_NOCOLOR) << i;
        EXPECT_EQ(tab.colorBgSel, PVLTABS_NOCOLOR) << i;
        EXPECT_EQ(tab.colorFgSel, RGB(0, 0, 255)) << i;
        EXPECT_TRUE(tab.fEnabled) << i;
        EXPECT_NE(tab.lpfnCallback, 0u) << i;   // the page object
        EXPECT_EQ(tab.hwndPage, nullptr) << i;
    }

    HWND list = Page(IDC_LISTBOXPAGE);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_TRUE(IsWindowEnabled(list));
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 9);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(Page(IDC_EDITPAGE), nullptr);
    EXPECT_EQ(Page(IDC_OTHERLISTBOXPAGE), nullptr);
}

TEST_F(PagesRunning, ResizingKeepsTheStripTheTabRowAndThePageFillingTheView) {
    PVLTABS_CONTROL ctl;
    ASSERT_TRUE(program_->ControlInfo(tab_, &ctl));
    const int tabHeight = ctl.naturalSize;
    ASSERT_GT(tabHeight, 0);
    HWND strip = nullptr;
    for (HWND h = GetWindow(view_, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetDlgCtrlID(h) == kStaticId && IsWindowVisible(h)) strip = h;
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(ClassOf(strip), "Static");

    const SIZE sizes[] = {{640, 480}, {420, 300}, {800, 560}};
    for (const SIZE &size : sizes) {
        SetWindowPos(frame_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT view;
        GetClientRect(view_, &view);
        const RECT page = {0, kStripHeight + tabHeight, view.right, view.bottom};
        ASSERT_TRUE(WaitFor([&] {
            RECT actual = InView(Page(IDC_LISTBOXPAGE));
            return EqualRect(&page, &actual) != FALSE;
        })) << size.cx << "x" << size.cy;
        RECT expected = {0, 0, view.right, kStripHeight};
        RECT actual = InView(strip);
        EXPECT_TRUE(EqualRect(&expected, &actual)) << size.cx;
        expected = {0, kStripHeight, view.right, kStripHeight + tabHeight};
        actual = InView(tab_);
        EXPECT_TRUE(EqualRect(&expected, &actual)) << size.cx;
        actual = InView(ctl.hwndFrame);
        EXPECT_TRUE(EqualRect(&page, &actual)) << size.cx;
    }
}

TEST_F(PagesRunning, FirstListBoxIsKeptHiddenWithItsSelection) {
    HWND list = Page(IDC_LISTBOXPAGE);
    SendMessageA(list, LB_SETCURSEL, 4, 0);
    SwitchTo(2);
    EXPECT_EQ(Page(IDC_LISTBOXPAGE), list);
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_FALSE(IsWindowEnabled(list));
    SwitchTo(0);
    EXPECT_EQ(Page(IDC_LISTBOXPAGE), list);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_TRUE(IsWindowEnabled(list));
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 4);
}

TEST_F(PagesRunning, EditPageIsBuiltAgainAtEveryVisit) {
    SwitchTo(1);
    HWND edit = Page(IDC_EDITPAGE);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(IsWindowVisible(edit));
    EXPECT_EQ(Text(edit), kEditText);
    EXPECT_TRUE(GetWindowLongA(edit, GWL_STYLE) & ES_MULTILINE);
    EXPECT_FALSE(IsWindowVisible(Page(IDC_LISTBOXPAGE)));

    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("typed over"));
    SwitchTo(0);
    EXPECT_TRUE(WaitFor([&] { return Page(IDC_EDITPAGE) == nullptr; }));
    SwitchTo(1);
    ASSERT_NE(Page(IDC_EDITPAGE), nullptr);
    EXPECT_EQ(Text(Page(IDC_EDITPAGE)), kEditText);
}

// Round after round through every page (the edit built again at every visit, the list boxes
// kept), by clicks and by the keyboard, the program's thread keeps the windows it had.
TEST_F(PagesRunning, SwitchingAgainAndAgainKeepsTheWindows) {
    auto round = [&] {
        SwitchTo(1);
        SwitchTo(2);
        PressCtrlKey(VK_TAB);
        ASSERT_TRUE(WaitFor([&] { return CurrentTab() == 0; }));
        ASSERT_TRUE(WaitFor([&] { return Page(IDC_EDITPAGE) == nullptr; }));
    };
    round();
    const long windows = pvltest::ThreadWindows(program_->threadId());
    ASSERT_GT(windows, 0);
    for (int i = 0; i < 25; i++) round();
    EXPECT_EQ(pvltest::ThreadWindows(program_->threadId()), windows);
}

// A switch that does not come from the tab control itself (here the control's own message) while
// the focus is inside the page being left: the page hands the focus to the tab control before
// it is destroyed or hidden, so the focus never rests on a hidden window or on none.
TEST_F(PagesRunning, APageLeftWithTheFocusHandsItToTheTabControl) {
    const struct { int from, to, page; bool destroyed; } rows[] = {
        {1, 0, IDC_EDITPAGE, true},
        {0, 2, IDC_LISTBOXPAGE, false},
    };
    for (const auto &row : rows) {
        SwitchTo(row.from);
        HWND page = Page(row.page);
        TabIntoPage(page);
        EXPECT_EQ(SendMessageA(tab_, PVLTABSM_SETCURRENTTAB, row.to, 0), row.to) << row.page;
        EXPECT_EQ(IsWindow(page) == FALSE, row.destroyed) << row.page;
        EXPECT_TRUE(WaitFor([&] { return Focus() == tab_; })) << row.page << ": focus " << Focus();
    }
}

TEST_F(PagesRunning, LastItemKeepsTheUserOnTheThirdPage) {
    SwitchTo(2);
    HWND list = Page(IDC_OTHERLISTBOXPAGE);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 12);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);
    TabIntoPage(list);

    // Choosing the last item says so, each time the selection comes to it. After a message
    // box the frame gives the focus back to the list, where the user left it.
    PressKey(VK_END);
    ExpectLockedBox();
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 11);
    ASSERT_TRUE(WaitFor([&] { return Focus() == list; })) << ClassOf(Focus());
    PressKey(VK_UP);
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(list, LB_GETCURSEL, 0, 0) == 10; }));
    EXPECT_EQ(WaitForMessageBox(*program_, 300).hwnd, nullptr);
    PressKey(VK_DOWN);
    ExpectLockedBox();

    // Every way of switching is refused.
    ClickTab(0);
    ExpectRefusal("click");
    SetForegroundWindow(frame_);
    PressAltKey('L');
    ExpectRefusal("Alt+L");
    PressAltKey('E');
    ExpectRefusal("Alt+E");
    PressCtrlKey(VK_TAB);
    ExpectRefusal("Ctrl+Tab");

    // Another item frees the page again.
    SendMessageA(list, LB_SETCURSEL, 3, 0);
    SwitchTo(0);
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(Page(IDC_OTHERLISTBOXPAGE), list);
}

TEST_F(PagesRunning, KeyboardReachesTabsAndPagesThroughThePreTranslation) {
    HWND list = Page(IDC_LISTBOXPAGE);
    TabIntoPage(list);
    PressCtrlKey(VK_TAB, true);   // from inside the page, backwards over the ends
    ASSERT_TRUE(WaitFor([&] { return CurrentTab() == 2; }));
    PressCtrlKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return CurrentTab() == 0; }));
    EXPECT_TRUE(IsWindowVisible(list));

    const struct { char key; int tab; } mnemonics[] = {{'E', 1}, {'O', 2}, {'L', 0}, {'O', 2}};
    for (const auto &row : mnemonics) {
        PressAltKey(row.key);
        EXPECT_TRUE(WaitFor([&] { return CurrentTab() == row.tab; })) << row.key;
    }

    // Shift+Tab from the page goes back to the tab control.
    TabIntoPage(Page(IDC_OTHERLISTBOXPAGE));
    SendKeys({{VK_SHIFT, true}, {VK_TAB, true}, {VK_TAB, false}, {VK_SHIFT, false}});
    EXPECT_TRUE(WaitFor([&] { return Focus() == tab_; }));
}

// With the focus on no window of the view, an Alt+letter reaches the frame's menu, which
// passes the character it cannot use on to the view.
TEST_F(PagesRunning, MnemonicsWorkWithTheFocusOutsideTheView) {
    const DWORD self = GetCurrentThreadId();
    ASSERT_TRUE(AttachThreadInput(self, program_->threadId(), TRUE));
    SetFocus(nullptr);
    AttachThreadInput(self, program_->threadId(), FALSE);
    ASSERT_TRUE(WaitFor([&] { return Focus() == nullptr; }));

    PressAltKey('E');
    EXPECT_TRUE(WaitFor([&] { return CurrentTab() == 1; }));
    EXPECT_TRUE(IsWindow(frame_));

    // The frame's answer is the view's: the menu closes.
    LRESULT lResult = SendMessageA(frame_, WM_MENUCHAR, MAKEWPARAM('o', MF_SYSMENU), 0);
    EXPECT_EQ(lResult, MAKELRESULT(0, MNC_CLOSE));
    EXPECT_TRUE(WaitFor([&] { return CurrentTab() == 2; }));
    // A character that no tab uses is left to the frame's own handling.
    EXPECT_EQ(SendMessageA(frame_, WM_MENUCHAR, MAKEWPARAM('q', MF_SYSMENU), 0), 0);
    EXPECT_EQ(CurrentTab(), 2);
}

// Minimized and restored, the program gives the focus back to the window that had it: the tab
// control, or the edit page.
TEST_F(PagesRunning, MinimizedAndRestoredTheFocusComesBackWhereItWas) {
    for (const bool activatedWhileMinimized : {false, true}) {
        SCOPED_TRACE(activatedWhileMinimized ? "activated while minimized" : "minimized and restored");
        ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(frame_, activatedWhileMinimized));
        EXPECT_TRUE(WaitFor([&] { return Focus() == tab_; })) << ClassOf(Focus());
    }
    SwitchTo(1);
    ASSERT_NO_FATAL_FAILURE(TabIntoPage(Page(IDC_EDITPAGE)));
    for (const bool activatedWhileMinimized : {false, true}) {
        SCOPED_TRACE(activatedWhileMinimized ? "activated while minimized" : "minimized and restored");
        ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(frame_, activatedWhileMinimized));
        EXPECT_TRUE(WaitFor([&] { return Focus() == Page(IDC_EDITPAGE); })) << ClassOf(Focus());
    }
}

// Keys typed at the minimized frame reach none of its windows: the edit page keeps its text
// and the view its page, also at Ctrl+Tab and Alt+O (Other). Return restores the frame, with
// the focus back in the edit page, where the next key types.
TEST_F(PagesRunning, KeysTypedWhileMinimizedChangeNothing) {
    SwitchTo(1);
    const HWND edit = Page(IDC_EDITPAGE);
    ASSERT_NO_FATAL_FAILURE(TabIntoPage(edit));
    const std::string text = Text(edit);
    for (const bool activatedWhileMinimized : {false, true}) {
        SCOPED_TRACE(activatedWhileMinimized ? "activated while minimized" : "minimized");
        ASSERT_NO_FATAL_FAILURE(TypeWhileMinimized(frame_, activatedWhileMinimized, [&] {
            return CurrentTab() != 1 || !IsWindow(edit) || Text(edit) != text;
        }));
        EXPECT_EQ(CurrentTab(), 1);
        ASSERT_EQ(Page(IDC_EDITPAGE), edit);
        EXPECT_EQ(Text(edit), text);
        EXPECT_FALSE(IsIconic(frame_));
        EXPECT_TRUE(WaitFor([&] { return Focus() == edit; })) << ClassOf(Focus());
    }
    ASSERT_NO_FATAL_FAILURE(CtrlEndAfterRestore(edit));
    PressKey('A');
    EXPECT_TRUE(WaitFor([&] { return Text(edit) == text + "a"; })) << Text(edit);
}

TEST_F(PagesRunning, CloseRequestsToTheViewAndItsPagesChangeNothing) {
    HWND list = Page(IDC_LISTBOXPAGE);
    PostMessageA(list, WM_CLOSE, 0, 0);
    PostMessageA(view_, WM_CLOSE, 0, 0);
    Sleep(500);
    EXPECT_TRUE(IsWindow(view_));
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(program_->ExitCode(0), (DWORD)STILL_ACTIVE);
}

TEST(PagesExit, ExitCommandAndClosingTheFrameEndTheProgram) {
    const struct { const char *how; int kind; } rows[] = {
        {"Alt+X from the tabs", 0}, {"Alt+X from a page", 1}, {"command", 2}, {"close", 3}};
    for (const auto &row : rows) {
        Process program(kProgram);
        ASSERT_TRUE(program.started()) << row.how;
        HWND frame = program.WaitForTopWindow(IsFrame, kStartTimeout);
        ASSERT_NE(frame, nullptr) << row.how;
        switch (row.kind) {
        case 0:
        case 1: {
            // Right after the start, nothing clicked, the focus is on the tab control, which
            // passes a letter of none of its tabs on to the menu; or from inside a page.
            SetForegroundWindow(frame);
            ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == frame; })) << row.how;
            HWND view = GetDlgItem(frame, kViewId);
            ASSERT_TRUE(WaitFor([&] { return program.Focus() == GetDlgItem(view, IDC_TABS); })) << row.how;
            if (row.kind == 1) {
                HWND list = GetDlgItem(view, IDC_LISTBOXPAGE);
                PressKey(VK_TAB);
                ASSERT_TRUE(WaitFor([&] { return program.Focus() == list; })) << row.how;
            }
            PressAltKey('X');
            break;
        }
        case 2:
            PostMessageA(frame, WM_COMMAND, ID_APP_EXIT, 0);
            break;
        default:
            PostMessageA(frame, WM_CLOSE, 0, 0);
            break;
        }
        EXPECT_EQ(program.ExitCode(), 0u) << row.how;
    }
}

}  // namespace
