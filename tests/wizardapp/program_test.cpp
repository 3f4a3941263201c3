// pvlwizard.exe run as its own process and driven from outside as a user would: the new layout
// it starts with, its frame (menus, accelerators, toolbar, status bar, About box), the Style
// page with its capability rules and the sample following every change, layout files through
// File New, Open, Save, Save As and the recent-file list, the save prompts, and the window
// placements it keeps in its profile.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <string.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include "tests/wizardapp/wizardtest.h"
#include "wizard/resource.h"

using namespace wizardapp;

namespace {

const char* const kSampleLabels[] = {"&One", "&Two", "T&hree", "&Four", "F&ive", "&Six"};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

bool Checked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

RECT ClientRectOf(HWND hwnd) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    return rc;
}

// ---------------------------------------------------------------------------------------------
// The program file: resources.

TEST(WizardProgramFile, CarriesItsMenuAcceleratorsStringsAndBitmaps) {
    HMODULE exe = LoadLibraryExA((BinDir() + Program()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(exe, nullptr);
    HMENU menu = LoadMenuA(exe, MAKEINTRESOURCEA(IDR_MAINFRAME));
    ASSERT_NE(menu, nullptr);
    struct Item { int menu, pos; const char* text; UINT id; };
    const Item items[] = {
        {0, 0, "&New\tCtrl+N", 57600}, {0, 1, "&Open...\tCtrl+O", 57601}, {0, 2, "&Save\tCtrl+S", 57603},
        {0, 3, "Save &As...", 57604}, {0, 5, "P&rint Setup...", 32779}, {0, 6, "Print Pre&view", 32777},
        {0, 7, "&Print\tCtrl+P", 32778}, {0, 9, "Recent File", 57616}, {0, 11, "E&xit", 57665},
        {1, 0, "&Undo\tCtrl+Z", 57643}, {1, 2, "Cu&t\tCtrl+X", 57635}, {1, 3, "&Copy\tCtrl+C", 57634},
        {1, 4, "&Paste\tCtrl+V", 57637}, {2, 0, "&Toolbar", 59392}, {2, 1, "&Status Bar", 59393},
        {3, 0, "&Contents\tF1", 32775}, {3, 1, "&Search for Help on...", 32776},
        {3, 3, "&About PvlTabs/DLL Wizard", 57664},
    };
    const char* const bar[] = {"&File", "&Edit", "&View", "&Help"};
    ASSERT_EQ(GetMenuItemCount(menu), 4);
    char text[256];
    for (int i = 0; i < 4; i++) {
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, bar[i]);
    }
    for (const Item& item : items) {
        HMENU sub = GetSubMenu(menu, item.menu);
        EXPECT_EQ(GetMenuItemID(sub, item.pos), item.id) << item.text;
        GetMenuStringA(sub, item.pos, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, item.text);
    }
    DestroyMenu(menu);

    HACCEL accel = LoadAcceleratorsA(exe, MAKEINTRESOURCEA(IDR_MAINFRAME));
    ASSERT_NE(accel, nullptr);
    ACCEL entries[32];
    int n = CopyAcceleratorTableA(accel, entries, 32);
    EXPECT_EQ(n, 14);
    auto has = [&](BYTE flags, WORD key, WORD cmd) {
        for (int i = 0; i < n; i++)
            if ((entries[i].fVirt & ~FNOINVERT) == (flags | FVIRTKEY) && entries[i].key == key && entries[i].cmd == cmd)
                return true;
        return false;
    };
    EXPECT_TRUE(has(FCONTROL, 'C', 57634) && has(FCONTROL, VK_INSERT, 57634));
    EXPECT_TRUE(has(FCONTROL, 'N', 57600) && has(FCONTROL, 'O', 57601) && has(FCONTROL, 'P', 32778));
    EXPECT_TRUE(has(FCONTROL, 'S', 57603) && has(FCONTROL, 'V', 57637) && has(FSHIFT, VK_INSERT, 57637));
    EXPECT_TRUE(has(FCONTROL, 'X', 57635) && has(FSHIFT, VK_DELETE, 57635));
    EXPECT_TRUE(has(FCONTROL, 'Z', 57643) && has(FALT, VK_BACK, 57643));
    EXPECT_TRUE(has(0, VK_F6, 57680) && has(FSHIFT, VK_F6, 57681));
    DestroyAcceleratorTable(accel);

    LoadStringA(exe, IDR_MAINFRAME, text, sizeof text);
    EXPECT_STREQ(text, "PvlTabs/DLL Wizard\nUntitled\n\nTab Control Layout (*.tab)\n.tab\nTabWizard.Document\nTab Wizard Document");
    LoadStringA(exe, 57344, text, sizeof text);
    EXPECT_STREQ(text, kAppTitle);

    BITMAP bm;
    struct Picture { int id; int cx, cy; } pictures[] = {{IDR_MAINFRAME, 16 * 9, 15}, {127, 32, 32}, {128, 10, 10}};
    for (const Picture& p : pictures) {
        HBITMAP hbm = LoadBitmapA(exe, MAKEINTRESOURCEA(p.id));
        ASSERT_NE(hbm, nullptr) << p.id;
        GetObjectA(hbm, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, p.cx) << p.id;
        EXPECT_EQ(bm.bmHeight, p.cy) << p.id;
        DeleteObject(hbm);
    }
    EXPECT_NE(FindResourceA(exe, MAKEINTRESOURCEA(IDR_MAINFRAME), RT_GROUP_ICON), nullptr);
    EXPECT_NE(FindResourceA(exe, MAKEINTRESOURCEA(129), RT_GROUP_ICON), nullptr);
    for (int id = 32700; id <= 32713; id++)
        EXPECT_NE(FindResourceA(exe, MAKEINTRESOURCEA(id), RT_BITMAP), nullptr) << id;
    FreeLibrary(exe);
}

// ---------------------------------------------------------------------------------------------
// The running program.

class WizardRunning : public WizardTest {};

TEST_F(WizardRunning, StartsWithANewUntitledLayoutAndTheSampleBesideTheFrame) {
    EXPECT_EQ(W().Title(), "Untitled - PvlTabs/DLL Wizard");
    EXPECT_EQ(GetWindow(W().sample, GW_OWNER), W().frame);
    EXPECT_TRUE(IsWindowVisible(W().frame));
    EXPECT_TRUE(IsWindowVisible(W().sample));
    // With no saved place the Sample dialog stands to the right of the frame, not over it (as
    // far as the screen leaves room), at the frame's height.
    RECT frameWindow, sampleWindow, work;
    GetWindowRect(W().frame, &frameWindow);
    GetWindowRect(W().sample, &sampleWindow);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    if (frameWindow.right + (sampleWindow.right - sampleWindow.left) <= work.right) {
        EXPECT_EQ(sampleWindow.left, frameWindow.right);
    } else {
        EXPECT_EQ(sampleWindow.right, work.right);
    }
    EXPECT_EQ(sampleWindow.top, std::max(work.top, frameWindow.top));

    // Six default tabs in a standard control with a client area, the sample's client area
    // filled by the control inside equal margins.
    ASSERT_EQ(W().SampleTabCount(), 6);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(W().process->TabText(W().sampleTabs, PVLTABSM_GETTABLABEL, i), kSampleLabels[i]);
    PVLTABS_CONTROL ctl = W().SampleInfo();
    EXPECT_EQ(ctl.style & 0xFF, 0);
    EXPECT_EQ(ctl.nRows, 1);
    EXPECT_TRUE(ctl.fClientArea && ctl.fDialog && ctl.fToolTips);
    EXPECT_FALSE(ctl.fScrollable || ctl.fFixed || ctl.fMultiline || ctl.fTextOnly || ctl.fBoldFont ||
                 ctl.fFillComplete || ctl.fDropText || ctl.fCondScrollButtons || ctl.fHideScrollButtons);
    RECT client = ClientRectOf(W().sample), tabs;
    GetWindowRect(W().sampleTabs, &tabs);
    MapWindowPoints(nullptr, W().sample, reinterpret_cast<POINT*>(&tabs), 2);
    EXPECT_GT(tabs.left, 0);
    EXPECT_EQ(tabs.top, tabs.left);
    // (The template's right and bottom margins may round one pixel apart from the others.)
    EXPECT_NEAR(client.right - tabs.right, tabs.left, 1);
    EXPECT_NEAR(client.bottom - tabs.bottom, tabs.top, 1);
    EXPECT_GT(client.right, client.bottom);   // the template's 184 x 142, not turned

    // The view: eleven tabs in Modern I over two rows, the Style page current.
    ASSERT_NE(W().viewTabs, nullptr);
    ASSERT_EQ(SendMessageA(W().viewTabs, PVLTABSM_GETTABCOUNT, 0, 0), 11);
    struct ViewTab { const char* label; const char* tip; COLORREF bg, fg; };
    const ViewTab tabsWanted[] = {
        {"&Style", "Define overall tab control styles", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR},
        {"&Tabs", "Define individual tabs", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR},
        {"Too&lTips", "Define ToolTips for each tab", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR},
        {"Fo&nts", "Define tab control font attribute", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR},
        {"Colo&rs", "Define tab control colors", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR},
        {"Class &Info", "Define information for code generation", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR},
        {" &C ", "Generate C source code", RGB(255, 255, 255), RGB(0, 0, 255)},
        {" C++/&MFC ", "Generate C++ source code for use with MFC", RGB(255, 255, 255), RGB(255, 0, 0)},
        {" C++/&OWL ", "Generate C++ source code for use with OWL", RGB(255, 255, 255), RGB(0, 0, 128)},
        {"E&vents", "View events", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR},
        {"&Control", "View PVLTABS_CONTROL structure information", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR},
    };
    for (int i = 0; i < 11; i++) {
        EXPECT_EQ(W().process->TabText(W().viewTabs, PVLTABSM_GETTABLABEL, i), tabsWanted[i].label);
        EXPECT_EQ(W().process->TabText(W().viewTabs, PVLTABSM_GETTOOLTIP, i), tabsWanted[i].tip);
        PVLTABS_TAB tab;
        ASSERT_TRUE(W().process->TabInfo(W().viewTabs, i, &tab));
        EXPECT_EQ(tab.colorBg, tabsWanted[i].bg) << i;
        EXPECT_EQ(tab.colorBgSel, tabsWanted[i].bg) << i;
        EXPECT_EQ(tab.colorFg, tabsWanted[i].fg) << i;
        EXPECT_EQ(tab.colorFgSel, tabsWanted[i].fg) << i;
        EXPECT_TRUE(tab.fEnabled);
    }
    PVLTABS_CONTROL view;
    ASSERT_TRUE(W().process->ControlInfo(W().viewTabs, &view));
    EXPECT_EQ(view.style & 0xFF, PVLTABSSTYLE_MODERN_I);
    EXPECT_EQ(view.nRows, 2);
    EXPECT_EQ(view.leftMargin, 5);
    EXPECT_EQ(view.rightMargin, 5);
    EXPECT_TRUE(view.fDialog && view.fTextOnly && view.fBoldFont && view.fToolTips);
    EXPECT_FALSE(view.fClientArea);
    EXPECT_EQ(SendMessageA(W().viewTabs, PVLTABSM_GETCURRENTTAB, 0, 0), 0);
    ASSERT_NE(W().StylePage(), nullptr);
    EXPECT_TRUE(IsWindowVisible(W().StylePage()));
    EXPECT_EQ(view.hwndSubDlg, W().StylePage());

    // The page area starts 5 pixels below the rows and fills the view's width.
    ASSERT_NE(view.hwndFrame, nullptr);
    RECT frameRc, viewRc = ClientRectOf(W().tabView);
    GetWindowRect(view.hwndFrame, &frameRc);
    MapWindowPoints(nullptr, W().tabView, reinterpret_cast<POINT*>(&frameRc), 2);
    EXPECT_EQ(frameRc.top, view.naturalSize + 5);
    EXPECT_EQ(frameRc.right - frameRc.left, viewRc.right);

    EXPECT_TRUE(IsWindowVisible(GetDlgItem(W().frame, kToolBarId)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(W().frame, kStatusBarId)));
    EXPECT_EQ(SendMessageA(W().StyleItem(IDC_STYLE), CB_GETCOUNT, 0, 0), 25);
    EXPECT_EQ(SendMessageA(W().StyleItem(IDC_STYLE), CB_GETCURSEL, 0, 0), 0);
}

TEST_F(WizardRunning, TheStylePageIsKeptHiddenWhileAnotherTabIsCurrentAndComesBackAsItWas) {
    HWND page = W().StylePage();
    for (int tab = 1; tab < 11; tab++) {
        PostMessageA(W().viewTabs, PVLTABSM_SETCURRENTTAB, tab, 0);
        ASSERT_TRUE(WaitFor([&] { return SendMessageA(W().viewTabs, PVLTABSM_GETCURRENTTAB, 0, 0) == tab; }));
        W().Settle();
        PVLTABS_CONTROL view;
        ASSERT_TRUE(W().process->ControlInfo(W().viewTabs, &view));
        EXPECT_NE(view.hwndSubDlg, page) << tab;
        EXPECT_FALSE(IsWindowVisible(page)) << tab;
        EXPECT_FALSE(IsWindowEnabled(page)) << tab;
    }
    PostMessageA(W().viewTabs, PVLTABSM_SETCURRENTTAB, 0, 0);
    // The page shows before it is enabled, within the same switch: wait for the switch's end.
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(W().viewTabs, PVLTABSM_GETCURRENTTAB, 0, 0) == 0; }));
    W().Settle();
    EXPECT_TRUE(IsWindowVisible(page));
    EXPECT_EQ(W().StylePage(), page);   // the same window, not made again
    EXPECT_TRUE(IsWindowEnabled(page));
    // Every page has its window now: ending the program leaves each one finally, deleting the
    // page objects, and the program ends normally (nothing was changed: no prompt).
    EXPECT_EQ(W().Exit(), 0u);
}

TEST_F(WizardRunning, ANarrowFrameKeepsTheTabsWideAndTabLeadsIntoThePage) {
    SetWindowPos(W().frame, nullptr, 0, 0, 400, 500, SWP_NOMOVE | SWP_NOZORDER);
    W().Settle();
    RECT tabs, view = ClientRectOf(W().tabView);
    GetWindowRect(W().viewTabs, &tabs);
    EXPECT_LT(view.right, 500);
    EXPECT_EQ(tabs.right - tabs.left, 500);
    PVLTABS_CONTROL ctl;
    ASSERT_TRUE(W().process->ControlInfo(W().viewTabs, &ctl));
    RECT frame;
    GetWindowRect(ctl.hwndFrame, &frame);
    EXPECT_EQ(frame.right - frame.left, view.right);

    // A click on the current tab (with the mouse) focuses the tab control; Tab goes on into
    // the page.
    PVLTABS_TAB tab;
    ASSERT_TRUE(W().process->TabInfo(W().viewTabs, 0, &tab));
    MouseClick(W().viewTabs, tab.x + tab.cx / 2, tab.y + tab.cy / 2);
    ASSERT_TRUE(WaitFor([&] { return W().process->Focus() == W().viewTabs; }));
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return GetParent(W().process->Focus()) == W().StylePage(); }));
}

// The focus on a window of the tabbed view that takes keys: its tabs, or a control of the page
// shown (not one of the views, which pass no key on).
bool FocusTakesViewKeys(const Wizard& w) {
    const HWND focus = w.process->Focus();
    PVLTABS_CONTROL ctl;
    return focus != nullptr &&
           (focus == w.viewTabs || (w.process->ControlInfo(w.viewTabs, &ctl) && IsChild(ctl.hwndSubDlg, focus)));
}

// From the Style page, with the focus wherever the frame put it: Ctrl+Tab, Ctrl+Shift+Tab and
// the tabs' Alt+letters switch the pages, and it ends on the Style page again.
void KeysSwitchViewPages(const Wizard& w) {
    ASSERT_TRUE(WaitFor([&] { return FocusTakesViewKeys(w); })) << ClassOf(w.process->Focus());
    ASSERT_EQ(ViewTab(w), 0);
    PressCtrlKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return ViewTab(w) == 1; }));
    PressCtrlKey(VK_TAB, true);
    ASSERT_TRUE(WaitFor([&] { return ViewTab(w) == 0; }));
    PressAltKey('N');   // "Fo&nts"
    ASSERT_TRUE(WaitFor([&] { return ViewTab(w) == 3; }));
    PressAltKey('S');
    ASSERT_TRUE(WaitFor([&] { return ViewTab(w) == 0; }));
}

// Nothing clicked first: wherever the frame puts the focus, at the start, after File New and
// when the main window comes back to the front by its caption, the keys reach the tabbed view.
TEST_F(WizardRunning, TheKeyboardWorksBeforeAnythingIsClicked) {
    const struct {
        const char* when;
        void (*step)(Wizard& w);
    } cases[] = {
        {"at start", [](Wizard&) {}},
        {"after File New", [](Wizard& w) {
             PressCtrlKey('N');
             w.Settle();
         }},
        {"back from the Sample", [](Wizard& w) {
             SetForegroundWindow(w.sample);
             ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == w.sample; }));
             ASSERT_TRUE(ClickCaption(w.frame));
             ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == w.frame; }));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        if (&c != cases) ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_NO_FATAL_FAILURE(c.step(W()));
        ASSERT_NO_FATAL_FAILURE(KeysSwitchViewPages(W()));
    }
}

// Alt+F opens the File menu under the first item of the menu bar, at the frame's left edge (the
// next one, Edit, opens a whole "&File" further right); Escape leaves it, and the menu bar too.
void OpenAndLeaveTheFileMenu(const Wizard& w) {
    PressAltKey('F');
    ASSERT_TRUE(WaitFor([&] { return PopupMenu(w) != nullptr; }));
    RECT popup;
    GetWindowRect(PopupMenu(w), &popup);
    POINT client = {0, 0};
    ClientToScreen(w.frame, &client);
    EXPECT_LE(std::abs(popup.left - client.x), 4) << popup.left << " " << client.x;
    EXPECT_GE(popup.top, client.y - GetSystemMetrics(SM_CYMENU));
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return PopupMenu(w) == nullptr; }));
    if (InMenuMode(w)) PressKey(VK_ESCAPE);   // the menu bar still chosen
    ASSERT_TRUE(WaitFor([&] { return !InMenuMode(w); }));
}

// With the view's tabs focused, an Alt+letter that no tab claims opens the frame's menu; the
// tabs' own letters still switch the pages afterwards.
TEST_F(WizardRunning, AnAltLetterOfNoTabOpensTheMenuFromTheTabs) {
    ASSERT_TRUE(WaitFor([&] { return W().process->Focus() == W().viewTabs; }));
    ASSERT_NO_FATAL_FAILURE(OpenAndLeaveTheFileMenu(W()));
    EXPECT_EQ(W().process->Focus(), W().viewTabs);
    ASSERT_NO_FATAL_FAILURE(KeysSwitchViewPages(W()));
    PressAltKey('T');
    EXPECT_TRUE(WaitFor([&] { return ViewTab(W()) == 1; }));
    EXPECT_EQ(PopupMenu(W()), nullptr);
}

// Clicked into the code of a code page, the keys work there as from a form page: a tab's
// Alt+letter switches to its page (a form page, another code page), and one that no tab claims
// opens the menu of that letter, after which the focus is back in the code.
TEST_F(WizardRunning, AltLettersFromInsideTheCodeReachTheTabsAndTheMenu) {
    const struct {
        int page;      // the code page clicked into
        WORD letter;   // a tab's Alt+letter
        int target;    // the page it switches to
    } cases[] = {
        {6, 'S', 0},   // " &C " to "&Style"
        {7, 'N', 3},   // " C++/&MFC " to "Fo&nts"
        {8, 'C', 6},   // " C++/&OWL " to " &C "
        {6, 'O', 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        SCOPED_TRACE(c.letter);
        PVLTABS_TAB tab;
        ASSERT_TRUE(W().process->TabInfo(W().viewTabs, c.page, &tab));
        MouseClick(W().viewTabs, tab.x + tab.cx / 2, tab.y + tab.cy / 2);
        ASSERT_TRUE(WaitFor([&] { return ViewTab(W()) == c.page && ClassOf(ViewPage(W())) == "Edit"; }));
        const HWND code = ViewPage(W());
        const RECT rc = ClientRectOf(code);
        MouseClick(code, rc.right / 2, rc.bottom / 2);
        ASSERT_TRUE(WaitFor([&] { return W().process->Focus() == code; })) << ClassOf(W().process->Focus());

        ASSERT_NO_FATAL_FAILURE(OpenAndLeaveTheFileMenu(W()));
        EXPECT_EQ(ViewTab(W()), c.page);
        ASSERT_TRUE(WaitFor([&] { return W().process->Focus() == code; })) << ClassOf(W().process->Focus());

        PressAltKey(c.letter);
        EXPECT_TRUE(WaitFor([&] { return ViewTab(W()) == c.target; })) << ViewTab(W());
        W().Settle();
        EXPECT_EQ(PopupMenu(W()), nullptr);
        EXPECT_FALSE(InMenuMode(W()));
    }
}

TEST_F(WizardRunning, ToolbarAndStatusBarToggleThroughTheViewMenu) {
    HWND toolbar = GetDlgItem(W().frame, kToolBarId), status = GetDlgItem(W().frame, kStatusBarId);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(ClassOf(toolbar), "ToolbarWindow32");
    EXPECT_EQ(ClassOf(status), "msctls_statusbar32");
    EXPECT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), 12);
    EXPECT_EQ(SendMessageA(status, SB_GETPARTS, 0, 0), 4);
    RECT before = ClientRectOf(W().view);

    // Alt+V is the Events tab's mnemonic: F10 opens the menu bar, whose V is the View menu.
    auto viewMenu = [&](WORD key) {
        PressKey(VK_F10);
        W().Settle();
        PressKey('V');
        W().Settle();
        PressKey(key);
        W().Settle();
    };
    viewMenu('T');
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(toolbar); }));
    viewMenu('S');
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(status); }));
    RECT without = ClientRectOf(W().view);
    EXPECT_GT(without.bottom, before.bottom);   // the view took the room of both
    viewMenu('T');
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(toolbar); }));
    viewMenu('S');
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(status); }));
    W().Settle();
    EXPECT_EQ(ClientRectOf(W().view).bottom, before.bottom);
}

TEST_F(WizardRunning, AboutBoxShowsTheVersionResource) {
    PressAltKey('H');
    W().Settle();
    PressKey('A');
    HWND about = W().process->WaitForTopWindow([](HWND hwnd) {
        return ClassOf(hwnd) == "#32770" && Text(hwnd) == "About PvlTabs/DLL Wizard";
    });
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(Text(GetDlgItem(about, 1000)), "PvlTabs/DLL Tab Control (WIN32) 2.096");
    EXPECT_EQ(Text(GetDlgItem(about, 1001)), "Copyright \xA9 The PvlTabs Project. All rights reserved.");
    EXPECT_FALSE(IsWindowEnabled(W().frame));
    PostMessageA(about, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(about); }));
    EXPECT_TRUE(IsWindowEnabled(W().frame));
}

// ---------------------------------------------------------------------------------------------
// The Style page.

class StylePage : public WizardRunning {
protected:
    HWND Item(int id) { return W().StyleItem(id); }
    // The page's controls are worked by messages that the program takes in the order they are
    // given, before any the test sends after them (a posted one could still wait behind the
    // test's next question on a busy machine), and that wait for no answer (a message box may
    // come). Settle then returns once they are handled.
    void Give(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        ASSERT_TRUE(SendNotifyMessageA(hwnd, msg, wParam, lParam));
    }
    void Click(int id) {
        Give(Item(id), BM_CLICK, 0, 0);
        W().Settle();
    }
    void ChooseStyle(int style) {
        SendMessageA(Item(IDC_STYLE), CB_SETCURSEL, style, 0);
        Give(W().StylePage(), WM_COMMAND, MAKEWPARAM(IDC_STYLE, CBN_SELCHANGE),
             reinterpret_cast<LPARAM>(Item(IDC_STYLE)));
        W().Settle();
    }
    // One click on an arrow of an up-down control.
    void Spin(int id, bool up) {
        HWND spin = Item(id);
        RECT rc = ClientRectOf(spin);
        int y = up ? rc.bottom / 4 : rc.bottom * 3 / 4;
        Give(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.right / 2, y));
        Give(spin, WM_LBUTTONUP, 0, MAKELPARAM(rc.right / 2, y));
        W().Settle();
    }
    int EditValue(int id) { return atoi(Text(Item(id)).c_str()); }
    bool Enabled(int id) { return IsWindowEnabled(Item(id)) != FALSE; }
};

TEST_F(StylePage, RowsSpinnerStopsAtTheTabCountAndRefusesBelowOne) {
    ASSERT_TRUE(Enabled(IDC_ROWS_SPIN));
    EXPECT_EQ(EditValue(IDC_ROWS), 1);
    Spin(IDC_ROWS_SPIN, false);
    EXPECT_EQ(EditValue(IDC_ROWS), 1);
    EXPECT_EQ(W().SampleInfo().nRows, 1);
    for (int i = 0; i < 8; i++) Spin(IDC_ROWS_SPIN, true);
    EXPECT_EQ(EditValue(IDC_ROWS), 6);   // six tabs, six rows at most
    EXPECT_EQ(W().SampleInfo().nRows, 6);
    Spin(IDC_ROWS_SPIN, false);
    EXPECT_EQ(EditValue(IDC_ROWS), 5);
    EXPECT_EQ(W().SampleInfo().nRows, 5);
}

TEST_F(StylePage, MarginsSpinnersAndTheMarginBox) {
    EXPECT_FALSE(Checked(Item(IDC_MARGIN)));
    Click(IDC_MARGIN);
    EXPECT_TRUE(Checked(Item(IDC_MARGIN)));
    EXPECT_EQ(W().SampleInfo().leftMargin, 5);
    EXPECT_EQ(W().SampleInfo().rightMargin, 5);
    EXPECT_EQ(EditValue(IDC_LEFTMARGIN), 5);
    Spin(IDC_LEFTMARGIN_SPIN, true);
    Spin(IDC_RIGHTMARGIN_SPIN, false);
    EXPECT_EQ(W().SampleInfo().leftMargin, 6);
    EXPECT_EQ(W().SampleInfo().rightMargin, 4);
    Click(IDC_MARGIN);   // off: both 0, whatever they held
    EXPECT_EQ(W().SampleInfo().leftMargin, 0);
    EXPECT_EQ(W().SampleInfo().rightMargin, 0);
    Spin(IDC_LEFTMARGIN_SPIN, false);   // below 0 is refused
    EXPECT_EQ(W().SampleInfo().leftMargin, 0);
    EXPECT_EQ(EditValue(IDC_LEFTMARGIN), 0);
    Click(IDC_MARGIN);   // on again: 5 and 5
    EXPECT_EQ(W().SampleInfo().leftMargin, 5);
    EXPECT_EQ(W().SampleInfo().rightMargin, 5);
}

TEST_F(StylePage, ScrollingBoxesEnableEachOther) {
    ASSERT_TRUE(Enabled(IDC_SCROLLABLE));   // standard style: scrollable
    Spin(IDC_ROWS_SPIN, true);
    EXPECT_EQ(W().SampleInfo().nRows, 2);
    EXPECT_FALSE(Enabled(IDC_HIDESCROLLBUTTONS));
    EXPECT_FALSE(Enabled(IDC_CONDSCROLLBUTTONS));

    Click(IDC_SCROLLABLE);
    PVLTABS_CONTROL ctl = W().SampleInfo();
    EXPECT_TRUE(ctl.fScrollable);
    EXPECT_EQ(ctl.nRows, 1);
    EXPECT_FALSE(ctl.fFillComplete);
    EXPECT_FALSE(Enabled(IDC_ROWS) || Enabled(IDC_ROWS_SPIN) || Enabled(IDC_ROWS_LABEL));
    EXPECT_FALSE(Enabled(IDC_FILLCOMPLETE));
    EXPECT_TRUE(Enabled(IDC_HIDESCROLLBUTTONS) && Enabled(IDC_CONDSCROLLBUTTONS));

    Click(IDC_HIDESCROLLBUTTONS);
    EXPECT_TRUE(W().SampleInfo().fHideScrollButtons);
    EXPECT_FALSE(Enabled(IDC_CONDSCROLLBUTTONS));
    Click(IDC_HIDESCROLLBUTTONS);
    Click(IDC_CONDSCROLLBUTTONS);
    EXPECT_TRUE(W().SampleInfo().fCondScrollButtons);
    EXPECT_FALSE(Enabled(IDC_HIDESCROLLBUTTONS));

    Click(IDC_SCROLLABLE);   // off: both scroll-button options go
    ctl = W().SampleInfo();
    EXPECT_FALSE(ctl.fScrollable || ctl.fHideScrollButtons || ctl.fCondScrollButtons);
    EXPECT_TRUE(Enabled(IDC_ROWS_SPIN) && Enabled(IDC_FILLCOMPLETE));
    EXPECT_FALSE(Enabled(IDC_HIDESCROLLBUTTONS) || Enabled(IDC_CONDSCROLLBUTTONS));
}

TEST_F(StylePage, FixedWidthTabsAndTabsPerRow) {
    EXPECT_FALSE(Enabled(IDC_ROWTABS_SPIN));
    Click(IDC_FIXED);
    EXPECT_TRUE(W().SampleInfo().fFixed);
    EXPECT_TRUE(Enabled(IDC_ROWTABS_SPIN) && Enabled(IDC_ROWTABS_LABEL) && Enabled(IDC_PERROW_LABEL));
    Spin(IDC_ROWTABS_SPIN, false);   // below 0: refused
    EXPECT_EQ(W().SampleInfo().nRowTabs, 0);
    Spin(IDC_ROWTABS_SPIN, true);
    Spin(IDC_ROWTABS_SPIN, true);
    Spin(IDC_ROWTABS_SPIN, true);
    EXPECT_EQ(W().SampleInfo().nRowTabs, 3);
    EXPECT_EQ(EditValue(IDC_ROWTABS), 3);
    Click(IDC_FIXED);   // off: no tabs per row, spinner disabled
    EXPECT_FALSE(W().SampleInfo().fFixed);
    EXPECT_EQ(W().SampleInfo().nRowTabs, 0);
    EXPECT_EQ(EditValue(IDC_ROWTABS), 0);
    EXPECT_FALSE(Enabled(IDC_ROWTABS_SPIN));
}

TEST_F(StylePage, PlainBoxesGoStraightToTheSample) {
    struct Box { int id; WORD PVLTABS_CONTROL::*wide; BOOL PVLTABS_CONTROL::*flag; bool inverted; };
    const Box boxes[] = {
        {IDC_FILLCOMPLETE, nullptr, &PVLTABS_CONTROL::fFillComplete, false},
        {IDC_BOLDFONT, nullptr, &PVLTABS_CONTROL::fBoldFont, false},
        {IDC_DIALOG, nullptr, &PVLTABS_CONTROL::fDialog, false},
        {IDC_CLIENTAREA, nullptr, &PVLTABS_CONTROL::fClientArea, false},
        {IDC_FILLTAB, nullptr, &PVLTABS_CONTROL::fTextOnly, true},
    };
    for (const Box& box : boxes) {
        bool before = W().SampleInfo().*box.flag != 0;
        EXPECT_EQ(Checked(Item(box.id)), before != box.inverted) << box.id;
        Click(box.id);
        EXPECT_EQ(W().SampleInfo().*box.flag != 0, !before) << box.id;
        EXPECT_EQ(Checked(Item(box.id)), !before != box.inverted) << box.id;
        Click(box.id);
        EXPECT_EQ(W().SampleInfo().*box.flag != 0, before) << box.id;
    }
}

TEST_F(StylePage, ToolTipsAndDropTextExplainThemselvesAndStaySet) {
    Click(IDC_TOOLTIPS);   // on at start: off without a word
    EXPECT_EQ(W().SampleInfo().fToolTips, 0);
    PostMessageA(Item(IDC_TOOLTIPS), BM_CLICK, 0, 0);
    EXPECT_EQ(AnswerMessageBox(*W().process, IDOK),
              "ToolTips are only available in 32-bit applications when running on Windows 95 or Windows NT 3.51 and higher.");
    W().Settle();
    EXPECT_EQ(W().SampleInfo().fToolTips, 1);
    EXPECT_TRUE(Checked(Item(IDC_TOOLTIPS)));

    PostMessageA(Item(IDC_DROPTEXT), BM_CLICK, 0, 0);
    EXPECT_EQ(AnswerMessageBox(*W().process, IDOK),
              "When selecting this option, all tabs should have a bitmap or icon graphic component. "
              "You can define graphics using the \"Tabs\" page.");
    W().Settle();
    EXPECT_EQ(W().SampleInfo().fDropText, 1);
    Click(IDC_DROPTEXT);
    EXPECT_EQ(W().SampleInfo().fDropText, 0);
}

TEST_F(StylePage, EveryStyleFollowsItsCapabilityRules) {
    const PVLTABS_STYLEINFO* table = PvlTabs_GetStyleInfo();
    for (int style = 0; style < PVLTABS_NSTYLES; style++) {
        // Start each style from a layout that uses every capability.
        ChooseStyle(0);
        if (!Checked(Item(IDC_CLIENTAREA))) Click(IDC_CLIENTAREA);
        if (!Checked(Item(IDC_MARGIN))) Click(IDC_MARGIN);
        if (!Checked(Item(IDC_FIXED))) Click(IDC_FIXED);
        while (EditValue(IDC_ROWS) < 3) Spin(IDC_ROWS_SPIN, true);
        if (EditValue(IDC_ROWTABS) == 0) Spin(IDC_ROWTABS_SPIN, true);
        ChooseStyle(1);   // multi-line labels exist only in the side styles that have them
        ChooseStyle(style);

        const DWORD caps = table[style].wStyleBits >> 8;
        PVLTABS_CONTROL ctl = W().SampleInfo();
        EXPECT_EQ(ctl.style & 0xFF, style);
        EXPECT_EQ(SendMessageA(Item(IDC_STYLE), CB_GETCURSEL, 0, 0), style);
        if (!(caps & PVLTABSF_MULTIROW)) EXPECT_EQ(ctl.nRows, 1) << style;
        if (!(caps & PVLTABSF_MARGINS)) {
            EXPECT_EQ(ctl.leftMargin, 0) << style;
            EXPECT_EQ(ctl.rightMargin, 0) << style;
        }
        if (!(caps & PVLTABSF_CLIENTAREA)) EXPECT_FALSE(ctl.fClientArea) << style;
        if (!(caps & PVLTABSF_SCROLLABLE)) EXPECT_FALSE(ctl.fScrollable) << style;
        EXPECT_TRUE(ctl.fFixed) << style;   // tabs per row set: fixed width stays on
        EXPECT_EQ(Enabled(IDC_SCROLLABLE), (caps & PVLTABSF_SCROLLABLE) != 0) << style;
        EXPECT_EQ(Enabled(IDC_ROWS_SPIN), (caps & PVLTABSF_MULTIROW) != 0) << style;
        EXPECT_EQ(Enabled(IDC_MARGIN), (caps & PVLTABSF_MARGINS) != 0) << style;
        EXPECT_EQ(Enabled(IDC_LEFTMARGIN_SPIN), (caps & PVLTABSF_MARGINS) != 0) << style;
        EXPECT_EQ(Enabled(IDC_CLIENTAREA), (caps & PVLTABSF_CLIENTAREA) != 0) << style;
        EXPECT_EQ(Enabled(IDC_MULTILINE), (caps & PVLTABSF_MULTILINE) != 0) << style;
    }
}

TEST_F(StylePage, TheSampleTurnsWithItsTabsAndGrowsForItsClientArea) {
    RECT top = ClientRectOf(W().sample);
    ChooseStyle(PVLTABSSTYLE_STANDARD_LEFT);
    RECT left = ClientRectOf(W().sample);
    EXPECT_EQ(left.right, top.bottom);
    EXPECT_EQ(left.bottom, top.right);
    ChooseStyle(PVLTABSSTYLE_STANDARD);
    RECT back = ClientRectOf(W().sample);
    EXPECT_EQ(back.right, top.right);
    EXPECT_EQ(back.bottom, top.bottom);

    // Without a client area the sample is as high as its rows; with it again three times that.
    Click(IDC_CLIENTAREA);
    PVLTABS_CONTROL ctl = W().SampleInfo();
    ASSERT_FALSE(ctl.fClientArea);
    RECT flat = ClientRectOf(W().sample), tabs;
    GetWindowRect(W().sampleTabs, &tabs);
    MapWindowPoints(nullptr, W().sample, reinterpret_cast<POINT*>(&tabs), 2);
    EXPECT_EQ(flat.right, top.right);
    EXPECT_EQ(flat.bottom, 2 * tabs.top + ctl.naturalSize);
    Click(IDC_CLIENTAREA);
    RECT grown = ClientRectOf(W().sample);
    EXPECT_EQ(grown.right, top.right);
    EXPECT_EQ(grown.bottom, 3 * flat.bottom);
}

// ---------------------------------------------------------------------------------------------
// Layout files, the recent-file list and the save prompts.

class Files : public StylePage {
protected:
    pvltest::ScratchFolder folder_;
};

TEST_F(Files, SaveAsWritesTheLayoutAndOpenBringsItBack) {
    std::string path = folder_.file("first.tab");
    Click(IDC_BOLDFONT);
    ChooseStyle(PVLTABSSTYLE_SIMPLE);
    ASSERT_TRUE(W().Foreground());
    PressCtrlKey('S');   // an untitled layout asks for a name
    ASSERT_TRUE(W().AnswerFileDialog(path));
    ASSERT_TRUE(WaitFor([&] { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }));
    W().Settle();
    EXPECT_NE(W().Title().find("first"), std::string::npos) << W().Title();
    std::string text = ReadFile(path);
    EXPECT_NE(text.find("PVLTABS=V2.1"), std::string::npos) << text;
    EXPECT_NE(text.find("nTabs=6"), std::string::npos);
    EXPECT_NE(text.find("style=13"), std::string::npos);
    EXPECT_NE(text.find("fBoldFont=1"), std::string::npos);
    EXPECT_NE(text.find("Label=\"&Six\""), std::string::npos);
    EXPECT_NE(text.find("cxSample="), std::string::npos);


    // A new layout (nothing changed since the save: no prompt), then the file again by Open.
    PressCtrlKey('N');
    // The key reaches the program after a message sent to it: wait for what it does.
    ASSERT_TRUE(WaitFor([&] { return W().Title() == "Untitled - PvlTabs/DLL Wizard"; })) << W().Title();
    W().Settle();
    EXPECT_EQ(W().SampleInfo().style & 0xFF, 0);
    EXPECT_FALSE(W().SampleInfo().fBoldFont);
    PressCtrlKey('O');
    ASSERT_TRUE(W().AnswerFileDialog(path));
    ASSERT_TRUE(WaitFor([&] { return (W().SampleInfo().style & 0xFF) == PVLTABSSTYLE_SIMPLE; }));
    EXPECT_TRUE(W().SampleInfo().fBoldFont);
    EXPECT_EQ(SendMessageA(Item(IDC_STYLE), CB_GETCURSEL, 0, 0), PVLTABSSTYLE_SIMPLE);
    EXPECT_TRUE(Checked(Item(IDC_BOLDFONT)));
    EXPECT_EQ(W().Exit(), 0u);   // nothing changed since the open: no prompt
    // The recent-file list kept in the profile names it first. (The menu of another process
    // cannot be read under Wine; the list's command is driven in the next test.)
    std::string first = ProfileString("Recent File List", "File1");
    EXPECT_NE(first.find("first.tab"), std::string::npos) << first;
}

TEST_F(Files, OpenByTheRecentFileListAndSaveWithCtrlS) {
    std::string path = folder_.file("three.tab");
    WriteFile(path,
              "[PVLTABS_CONTROL]\r\nPVLTABS=V2.0\r\nnTabs=3\r\nstyle=22\r\nfToolTips=1\r\n"
              "[Tab0]\r\nLabel=\"A&lpha\"\r\nTip=\"First\"\r\n[Tab1]\r\nLabel=\"&Beta\"\r\n[Tab2]\r\nLabel=\"&Gamma\"\r\n"
              "fEnabled=0\r\n");
    PostMessageA(W().viewTabs, PVLTABSM_SETCURRENTTAB, 3, 0);   // Open comes back to the Style page
    PressCtrlKey('O');
    ASSERT_TRUE(W().AnswerFileDialog(path));
    ASSERT_TRUE(WaitFor([&] { return W().SampleTabCount() == 3; }));
    W().Settle();
    EXPECT_EQ(SendMessageA(W().viewTabs, PVLTABSM_GETCURRENTTAB, 0, 0), 0);
    EXPECT_EQ(W().SampleInfo().style & 0xFF, 22);
    EXPECT_EQ(W().process->TabText(W().sampleTabs, PVLTABSM_GETTABLABEL, 0), "A&lpha");
    EXPECT_EQ(W().process->TabText(W().sampleTabs, PVLTABSM_GETTOOLTIP, 0), "First");
    // Rows: three tabs, three rows at most.
    for (int i = 0; i < 5; i++) Spin(IDC_ROWS_SPIN, true);
    EXPECT_EQ(W().SampleInfo().nRows, 3);

    PressCtrlKey('S');   // saved under its own name, no dialog
    W().Settle();
    ASSERT_TRUE(WaitFor([&] { return ReadFile(path).find("nRows=3") != std::string::npos; }));
    EXPECT_NE(ReadFile(path).find("PVLTABS=V2.1"), std::string::npos);

    PressCtrlKey('N');
    ASSERT_TRUE(WaitFor([&] { return W().SampleTabCount() == 6; }));
    W().Settle();
    W().Command(ID_FILE_MRU_FILE1);
    ASSERT_TRUE(WaitFor([&] { return W().SampleTabCount() == 3; }));
    W().Settle();
    EXPECT_EQ(W().SampleInfo().nRows, 3);
    EXPECT_EQ(EditValue(IDC_ROWS), 3);

    // The same through the File menu's keys: the list's first entry is "&1".
    PressCtrlKey('N');
    ASSERT_TRUE(WaitFor([&] { return W().SampleTabCount() == 6; }));
    W().Settle();
    ASSERT_TRUE(W().Foreground());
    PressAltKey('F');
    W().Settle();
    PressKey('1');
    ASSERT_TRUE(WaitFor([&] { return W().SampleTabCount() == 3; }));
    W().Settle();
    EXPECT_NE(W().Title().find("three"), std::string::npos) << W().Title();
}

TEST_F(Files, ChangesAreOfferedForSavingOnNewAndOnExit) {
    std::string path = folder_.file("kept.tab");
    Click(IDC_BOLDFONT);
    PressCtrlKey('N');
    std::string prompt = AnswerMessageBox(*W().process, IDCANCEL);
    EXPECT_NE(prompt.find("Untitled"), std::string::npos) << prompt;
    W().Settle();
    EXPECT_TRUE(W().SampleInfo().fBoldFont);   // cancelled: the layout stays

    PressCtrlKey('N');
    EXPECT_FALSE(AnswerMessageBox(*W().process, IDNO).empty());
    W().Settle();
    EXPECT_FALSE(W().SampleInfo().fBoldFont);   // not saved: a new layout

    Click(IDC_BOLDFONT);
    W().Command(ID_APP_EXIT);
    EXPECT_FALSE(AnswerMessageBox(*W().process, IDYES).empty());
    ASSERT_TRUE(W().AnswerFileDialog(path));
    EXPECT_EQ(W().process->ExitCode(kStartTimeout), 0u);
    EXPECT_NE(ReadFile(path).find("fBoldFont=1"), std::string::npos);
}

// A layout file named on the command line is not opened: the wizard starts with a new layout.
TEST(WizardCommandLine, IsNotLookedAt) {
    ClearProfile();
    pvltest::ScratchFolder folder;
    std::string path = folder.file("given.tab");
    WriteFile(path, "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=2\r\nstyle=13\r\n[Tab0]\r\nLabel=\"A\"\r\n"
                    "[Tab1]\r\nLabel=\"B\"\r\n");
    Wizard wizard("\"" + path + "\"");
    ASSERT_TRUE(wizard.ok());
    EXPECT_EQ(wizard.Title(), "Untitled - PvlTabs/DLL Wizard");
    EXPECT_EQ(wizard.SampleTabCount(), 6);
    EXPECT_EQ(wizard.SampleInfo().style & 0xFF, 0);
    EXPECT_EQ(wizard.Exit(), 0u);
    ClearProfile();
}

TEST_F(Files, ARejectedFileLeavesANewLayoutInTheSample) {
    std::string path = folder_.file("nothing.tab");
    WriteFile(path, "[PVLTABS_CONTROL]\r\nnTabs=2\r\nstyle=5\r\n");
    ChooseStyle(PVLTABSSTYLE_MODERN_I_BOTTOM);
    PressCtrlKey('O');
    ASSERT_TRUE(W().AnswerFileDialog(path));
    // The changed layout is offered for saving before the file is read.
    EXPECT_EQ(AnswerMessageBox(*W().process, IDNO), "Save changes to Untitled?");
    std::string message = AnswerMessageBox(*W().process, IDOK, kStartTimeout);
    EXPECT_NE(message.find("does not contain tab definitions."), std::string::npos) << message;
    EXPECT_EQ(message.find("%F"), std::string::npos);
    W().Settle();
    EXPECT_EQ(W().Title(), "Untitled - PvlTabs/DLL Wizard");
    EXPECT_EQ(W().SampleTabCount(), 6);
    EXPECT_EQ(W().SampleInfo().style & 0xFF, 0);   // the sample shows the new layout, not the old one
    EXPECT_EQ(SendMessageA(Item(IDC_STYLE), CB_GETCURSEL, 0, 0), 0);
}

// A file refused while a code page is shown: the page then shows the code of the new layout in
// the Sample, the same text as the page made afresh, not the code of the layout before.
TEST_F(Files, ARejectedFileOnACodePageLeavesTheCodeOfTheNewLayout) {
    const std::string layout = folder_.file("three.tab"), refused = folder_.file("refused.tab");
    WriteFile(layout, "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=3\r\nstyle=22\r\n[Tab0]\r\nLabel=\"A&lpha\"\r\n"
                      "[Tab1]\r\nLabel=\"&Beta\"\r\n[Tab2]\r\nLabel=\"&Gamma\"\r\n");
    WriteFile(refused, "[PVLTABS_CONTROL]\r\nnTabs=2\r\n");
    const auto code = [&] { return Text(ViewPage(W())); };
    const auto show = [&](int tab) {
        PostMessageA(W().viewTabs, PVLTABSM_SETCURRENTTAB, tab, 0);
        ASSERT_TRUE(WaitFor([&] { return ViewTab(W()) == tab && IsWindowVisible(ViewPage(W())); }));
        W().Settle();
    };
    for (const int tab : {6, 7, 8}) {   // C, C++/MFC, C++/OWL
        SCOPED_TRACE(tab);
        PressCtrlKey('O');
        ASSERT_TRUE(W().AnswerFileDialog(layout));
        ASSERT_TRUE(WaitFor([&] { return W().SampleTabCount() == 3; }));
        W().Settle();
        ASSERT_NO_FATAL_FAILURE(show(tab));
        const std::string before = code();
        ASSERT_NE(before.find("A&lpha"), std::string::npos);

        PressCtrlKey('O');
        ASSERT_TRUE(W().AnswerFileDialog(refused));
        const std::string message = AnswerMessageBox(*W().process, IDOK, kStartTimeout);
        EXPECT_NE(message.find("does not contain tab definitions."), std::string::npos) << message;
        W().Settle();
        ASSERT_EQ(W().Title(), "Untitled - PvlTabs/DLL Wizard");
        ASSERT_EQ(W().SampleTabCount(), 6);
        ASSERT_EQ(ViewTab(W()), tab);
        const std::string shown = code();

        ASSERT_NO_FATAL_FAILURE(show(0));
        ASSERT_NO_FATAL_FAILURE(show(tab));
        const std::string afresh = code();
        EXPECT_NE(afresh, before);
        const size_t differs = std::mismatch(shown.begin(), shown.end(), afresh.begin(), afresh.end()).first - shown.begin();
        EXPECT_TRUE(shown == afresh) << "from character " << differs << " the page showed \""
                                     << shown.substr(differs, 80) << "\", made afresh \"" << afresh.substr(differs, 80) << "\"";
    }
}

// A layout file brings back the sample size stored with it, whatever the sample showed before:
// a vertical layout opened over the horizontal one of a first start, after File New, and at a
// start after a run that ended with the vertical layout. Save As stores that size again.
TEST_F(Files, AVerticalLayoutComesBackAtItsStoredSize) {
    std::string path = folder_.file("vertical.tab"), again = folder_.file("again.tab");
    std::string tabs;
    for (int i = 0; i < 4; i++) tabs += "[Tab" + std::to_string(i) + "]\r\nLabel=\"Tab " + std::to_string(i) + "\"\r\n";
    WriteFile(path, "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=4\r\nstyle=2\r\nfToolTips=1\r\n"
                    "cxSample=142\r\ncySample=180\r\n" + tabs);
    const LONG units = GetDialogBaseUnits();
    const int cx = MulDiv(142, LOWORD(units), 4), cy = MulDiv(180, HIWORD(units), 8);
    const char* const rounds[] = {"at a first start", "after File New", "at a start after a vertical layout"};
    for (int round = 0; round < 3; round++) {
        SCOPED_TRACE(rounds[round]);
        if (round == 1) {
            PressCtrlKey('N');
            ASSERT_TRUE(WaitFor([&] { return (W().SampleInfo().style & 0xFF) == 0; }));
            W().Settle();
        } else if (round == 2) {
            // The run ended with the vertical layout shown.
            Restart();
            ASSERT_EQ(W().SampleInfo().style & 0xFF, 0);
        }
        PressCtrlKey('O');
        ASSERT_TRUE(W().AnswerFileDialog(path));
        ASSERT_TRUE(WaitFor([&] { return (W().SampleInfo().style & 0xFF) == PVLTABSSTYLE_STANDARD_LEFT_V; }));
        W().Settle();
        RECT rc = ClientRectOf(W().sample);
        EXPECT_EQ(rc.right, cx);
        EXPECT_EQ(rc.bottom, cy);
    }
    W().Command(57604);   // File Save As
    ASSERT_TRUE(W().AnswerFileDialog(again));
    ASSERT_TRUE(W().WaitForDocument("again.tab"));   // saved in full: the file is not read while it is written
    ASSERT_TRUE(WaitFor([&] { return ReadFile(again).find("cySample=") != std::string::npos; }));
    // Saved without a change of size: the size the file was opened with.
    EXPECT_EQ((int)GetPrivateProfileIntA("PVLTABS_CONTROL", "cxSample", -1, again.c_str()), 142);
    EXPECT_EQ((int)GetPrivateProfileIntA("PVLTABS_CONTROL", "cySample", -1, again.c_str()), 180);
    EXPECT_EQ(W().Exit(), 0u);
}

// A notebook file with 12 rows opens showing the 8 rows a notebook has: the Style page, the
// document and Save As say 8 too, and leaving offers to save what is shown.
TEST_F(Files, ANotebookFileOpensWithTheRowsItShows) {
    std::string path = folder_.file("notebook.tab"), again = folder_.file("notebook8.tab");
    std::string tabs;
    for (int i = 0; i < 14; i++) tabs += "[Tab" + std::to_string(i) + "]\r\nLabel=\"" + std::to_string(i) + "\"\r\n";
    WriteFile(path, "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=14\r\nstyle=15\r\nnRows=12\r\nfToolTips=1\r\n" + tabs);
    PressCtrlKey('O');
    ASSERT_TRUE(W().AnswerFileDialog(path));
    ASSERT_TRUE(WaitFor([&] { return W().SampleTabCount() == 14; }));
    W().Settle();
    EXPECT_EQ(W().SampleInfo().nRows, 8);
    EXPECT_EQ(EditValue(IDC_ROWS), 8);
    W().Command(57604);   // File Save As
    ASSERT_TRUE(W().AnswerFileDialog(again));
    ASSERT_TRUE(W().WaitForDocument("notebook8.tab"));
    ASSERT_TRUE(WaitFor([&] { return ReadFile(again).find("PVLTABS=") != std::string::npos; }));
    W().Settle();
    EXPECT_NE(ReadFile(again).find("nRows=8\r\n"), std::string::npos) << ReadFile(again);

    // Opened again: the file says more rows than are shown, so leaving offers to save.
    PressCtrlKey('O');
    ASSERT_TRUE(W().AnswerFileDialog(path));
    ASSERT_TRUE(WaitFor([&] { return W().Title().find("notebook8") == std::string::npos; }));
    W().Settle();
    W().Command(0xE141);   // File Exit
    std::string prompt = AnswerMessageBox(*W().process, IDNO);
    EXPECT_NE(prompt.find("notebook.tab?"), std::string::npos) << prompt;
    EXPECT_EQ(W().process->ExitCode(kStartTimeout), 0u);
}

// A message box of the program's own (it carries the program's name), or none. The captions are
// read without a message to the program, which may be busy.
HWND ProgramMessageBox(const Process& process) {
    for (HWND hwnd : process.TopWindows()) {
        char caption[64] = "";
        GetWindowTextA(hwnd, caption, sizeof caption);
        if (ClassOf(hwnd) == "#32770" && strcmp(caption, kAppTitle) == 0 && GetDlgItem(hwnd, 0xFFFF) != nullptr)
            return hwnd;
    }
    return nullptr;
}

bool AnyFileLike(const std::string& pattern) {
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(pattern.c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return false;
    FindClose(find);
    return true;
}

const char kLayoutBefore[] =
    "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=2\r\n[Tab0]\r\nLabel=\"A\"\r\n[Tab1]\r\nLabel=\"B\"\r\n";

// The file that a save is to replace, held open by another program from before the save starts
// (a viewer reading it, sharing it for reading and writing): Ctrl+S and Save As wait for it and
// save once it is let go. A file held for longer gets one message, is left as it was and has
// nothing written beside it.
TEST_F(Files, AFileHeldWhenTheSaveStartsIsSavedOnceLetGo) {
    struct Case {
        const char* name;
        bool saveAs;
        bool letGo;
        int style;   // the change saved
    };
    const Case cases[] = {
        {"ctrls.tab", false, true, PVLTABSSTYLE_SIMPLE},
        {"saveas.tab", true, true, 22},
        {"ctrlsheld.tab", false, false, 5},
        {"saveasheld.tab", true, false, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder_.file(c.name), saved = "style=" + std::to_string(c.style) + "\r\n";
        WriteFile(path, kLayoutBefore);
        if (!c.saveAs) {
            PressCtrlKey('O');
            ASSERT_TRUE(W().AnswerFileDialog(path));
            ASSERT_TRUE(W().WaitForDocument(c.name));
            W().Settle();
        }
        ChooseStyle(c.style);
        const std::string title = W().Title();
        HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(reader, INVALID_HANDLE_VALUE);
        bool asked = true;
        if (c.saveAs) {
            W().Command(57604);   // File Save As
            asked = W().AnswerFileDialog(path, true);
        } else {
            asked = W().Foreground();
            PressCtrlKey('S');
        }
        // The reader lets go once the program is busy saving (it is waiting for the file), or
        // keeps the file until the save has given up.
        if (asked) WaitFor([&] { return ProgramMessageBox(*W().process) || (c.letGo && !W().Answers()); });
        CloseHandle(reader);
        ASSERT_TRUE(asked);
        if (c.letGo) {
            WaitFor([&] { return ReadFile(path).find(saved) != std::string::npos || ProgramMessageBox(*W().process); });
            W().Settle();
            HWND box = ProgramMessageBox(*W().process);
            ASSERT_EQ(box, nullptr) << Text(GetDlgItem(box, 0xFFFF));
            EXPECT_NE(ReadFile(path).find(saved), std::string::npos) << ReadFile(path);
            EXPECT_TRUE(W().WaitForDocument(c.name));
        } else {
            EXPECT_EQ(AnswerMessageBox(*W().process, IDOK),
                      "Unable to write to " + path + ": it is read-only or opened by someone else.");
            W().Settle();
            EXPECT_EQ(ProgramMessageBox(*W().process), nullptr) << "a second message";
            EXPECT_EQ(ReadFile(path), kLayoutBefore);
            EXPECT_FALSE(AnyFileLike(folder_.file("*.tmp")));
            EXPECT_EQ(W().Title(), title);
        }
    }
}

// A read-only layout file is not replaced by Save As, the replacement confirmed (Ctrl+S on such a
// file opened asks for a name with Save As, and the same name is refused alike): the program
// refuses with its message, also where the system would let the write through, and the file
// stays as it was, read-only.
TEST_F(Files, AReadOnlyFileIsNotReplaced) {
    for (bool saveAs : {true, false}) {
        SCOPED_TRACE(saveAs ? "Save As" : "Ctrl+S");
        const std::string name = saveAs ? "readonly.tab" : "opened.tab", path = folder_.file(name);
        WriteFile(path, kLayoutBefore);
        ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
        if (!saveAs) {
            PressCtrlKey('O');
            ASSERT_TRUE(W().AnswerFileDialog(path));
            // The layout changed before is not saved.
            EXPECT_EQ(AnswerMessageBox(*W().process, IDNO), "Save changes to Untitled?");
            ASSERT_TRUE(W().WaitForDocument(name));
            W().Settle();
        }
        ChooseStyle(PVLTABSSTYLE_SIMPLE);
        const std::string title = W().Title();
        if (saveAs) {
            W().Command(57604);   // File Save As
            ASSERT_TRUE(W().AnswerFileDialog(path, true));
        } else {
            ASSERT_TRUE(W().Foreground());
            PressCtrlKey('S');
            ASSERT_TRUE(W().AnswerFileDialog(path, true));
        }
        EXPECT_EQ(AnswerMessageBox(*W().process, IDOK),
                  "Unable to write to " + path + ": it is read-only or opened by someone else.");
        W().Settle();
        EXPECT_EQ(ProgramMessageBox(*W().process), nullptr) << "a second message";
        EXPECT_EQ(ReadFile(path), kLayoutBefore);
        EXPECT_EQ(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, (DWORD)FILE_ATTRIBUTE_READONLY);
        EXPECT_FALSE(AnyFileLike(folder_.file("*.tmp")));
        EXPECT_EQ(W().Title(), title);
    }
}

// The frame's keys work while the Sample window is the active window, and the sample's tab
// control still gets its own keys there: the arrows, which the dialog hands to the control,
// and Home, which no one but the control has a use for.
TEST_F(Files, CtrlSSavesFromTheSampleWindowWhichKeepsItsOwnKeys) {
    std::string path = folder_.file("fromsample.tab");
    Click(IDC_BOLDFONT);
    SetForegroundWindow(W().sample);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == W().sample; }));
    PressCtrlKey('S');   // an untitled layout asks for a name
    ASSERT_TRUE(W().AnswerFileDialog(path));
    ASSERT_TRUE(W().WaitForDocument("fromsample.tab"));
    ASSERT_TRUE(WaitFor([&] { return ReadFile(path).find("fBoldFont=1") != std::string::npos; }))
        << ReadFile(path);

    SetForegroundWindow(W().sample);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == W().sample; }));
    struct Step { WORD vk; int tab; };
    const Step steps[] = {{VK_RIGHT, 1}, {VK_RIGHT, 2}, {VK_HOME, 0}};
    for (const Step& step : steps) {
        PressKey(step.vk);
        EXPECT_TRUE(WaitFor([&] {
            return SendMessageA(W().sampleTabs, PVLTABSM_GETCURRENTTAB, 0, 0) == step.tab;
        })) << step.vk << " " << step.tab;
    }
}

// ---------------------------------------------------------------------------------------------
// Window placements.

TEST(WizardPlacements, AMaximisedFrameComesBackNormalAtItsSavedRectangle) {
    ClearProfile();
    WriteProfile("Settings", "WindowPos", "2,3,-1,-1,-4,-4,40,30,700,520");
    {
        Wizard wizard;
        ASSERT_TRUE(wizard.ok());
        EXPECT_FALSE(IsZoomed(wizard.frame));
        EXPECT_FALSE(IsIconic(wizard.frame));
        WINDOWPLACEMENT wp = {sizeof wp};
        GetWindowPlacement(wizard.frame, &wp);
        EXPECT_EQ(wp.rcNormalPosition.left, 40);
        EXPECT_EQ(wp.rcNormalPosition.top, 30);
        EXPECT_EQ(wp.rcNormalPosition.right, 700);
        EXPECT_EQ(wp.rcNormalPosition.bottom, 520);
        // Shown with the Sample beside it, the frame is active with nothing clicked, the
        // keyboard on the view's tabs, as at a start without a saved place.
        EXPECT_TRUE(WaitFor([&] {
            return GetForegroundWindow() == wizard.frame && wizard.process->Focus() == wizard.viewTabs;
        })) << ClassOf(GetForegroundWindow()) << " " << ClassOf(wizard.process->Focus());
        EXPECT_TRUE(IsWindowVisible(wizard.sample));
        EXPECT_EQ(wizard.Exit(), 0u);
    }
    std::string pos = ProfileString("Settings", "WindowPos");
    EXPECT_EQ(pos.substr(pos.size() - 14), ",40,30,700,520") << pos;
    EXPECT_EQ(pos.substr(pos.find(',') + 1, 2), "1,") << pos;   // written in the normal state
    ClearProfile();
}

TEST(WizardPlacements, NineNumbersAreIgnored) {
    ClearProfile();
    WriteProfile("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,700");
    Wizard wizard;
    ASSERT_TRUE(wizard.ok());
    WINDOWPLACEMENT wp = {sizeof wp};
    GetWindowPlacement(wizard.frame, &wp);
    EXPECT_FALSE(wp.rcNormalPosition.left == 40 && wp.rcNormalPosition.top == 30 && wp.rcNormalPosition.right == 700);
    EXPECT_EQ(wizard.Exit(), 0u);
    ClearProfile();
}

// A saved place comes back wholly on the work area, moved in but never resized: the Sample
// (which keeps its template's size, however narrow it was saved) and the frame near or past the
// right and bottom edges end at them, past the left and top edges start at them; a frame larger
// than the work area starts at its corner, so its title bar can be reached; a place inside stays.
TEST(WizardPlacements, ASavedPlaceComesBackWhollyOnTheWorkArea) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const RECT work = monitor.rcWork;
    const int cxWork = work.right - work.left, cyWork = work.bottom - work.top;
    // Where the window's left (top) edge is wanted.
    enum Wanted { kAsSaved, kAtStart, kEndsAtEnd };
    struct Case {
        const char* what;
        bool frame;
        int x, y, cx, cy;   // the saved place and size
        Wanted wantX, wantY;
    };
    const Case cases[] = {
        {"a narrow Sample at the right edge", false, work.right - 120, work.top + 100, 110, 200, kEndsAtEnd, kAsSaved},
        {"the Sample at the bottom edge", false, work.left + 200, work.bottom - 40, 110, 200, kAsSaved, kEndsAtEnd},
        {"the Sample past the right and bottom edges", false, work.right + 60, work.bottom + 30, 110, 200, kEndsAtEnd,
         kEndsAtEnd},
        {"the Sample past the left and top edges", false, work.left - 80, work.top - 25, 110, 200, kAtStart, kAtStart},
        {"the Sample in the middle", false, work.left + 300, work.top + 200, 110, 200, kAsSaved, kAsSaved},
        {"the frame at the right and bottom edges", true, work.right - 200, work.bottom - 100, 640, 480, kEndsAtEnd,
         kEndsAtEnd},
        {"a frame larger than the work area", true, work.left + 100, work.top + 60, cxWork + 4, cyWork + 4, kAtStart,
         kAtStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearProfile();
        char value[128];
        snprintf(value, sizeof value, "0,1,-1,-1,-1,-1,%d,%d,%d,%d", c.x, c.y, c.x + c.cx, c.y + c.cy);
        WriteProfile("Settings", c.frame ? "WindowPos" : "SampleDlgPos", value);
        Wizard wizard;
        ASSERT_TRUE(wizard.ok());
        HWND hwnd = c.frame ? wizard.frame : wizard.sample;
        auto placedAsWanted = [&](const RECT& rc) {
            auto edge = [](Wanted wanted, int saved, LONG start, LONG end, LONG low, LONG high) {
                return wanted == kAsSaved ? low == saved : wanted == kAtStart ? low == start : high == end;
            };
            // The frame keeps its saved size; the Sample's is its template's (other tests see to it).
            bool sized = !c.frame || (rc.right - rc.left == c.cx && rc.bottom - rc.top == c.cy);
            return sized && edge(c.wantX, c.x, work.left, work.right, rc.left, rc.right) &&
                   edge(c.wantY, c.y, work.top, work.bottom, rc.top, rc.bottom);
        };
        RECT rc = {};
        EXPECT_TRUE(WaitFor([&] { return GetWindowRect(hwnd, &rc) && placedAsWanted(rc); }))
            << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom << " on the work area "
            << work.left << "," << work.top << "," << work.right << "," << work.bottom;
        EXPECT_EQ(wizard.Exit(), 0u);
    }
    ClearProfile();
}

// The Sample dialog remembers its place, not its size: after a run that ended with it moved and
// made narrow, every start's new layout shows it where it was, without drifting, at the size of
// a first start (the template's); so does File New after it was made narrow in the same run.
TEST_F(WizardRunning, TheFirstCloseWritesBothPlacementsAndTheSampleComesBackAtItsPlace) {
    EXPECT_EQ(ProfileString("Settings", "WindowPos"), "");
    const RECT first = ClientRectOf(W().sample);
    RECT firstWindow;
    GetWindowRect(W().sample, &firstWindow);
    const int cxWindow = firstWindow.right - firstWindow.left, cyWindow = firstWindow.bottom - firstWindow.top;
    // The user moves the Sample dialog and makes it narrow.
    auto moveAndNarrow = [&](int x, int y) {
        SetWindowPos(W().sample, nullptr, x, y, cxWindow / 2, cyWindow, SWP_NOZORDER | SWP_NOACTIVATE);
        W().Settle();
        ASSERT_LT(ClientRectOf(W().sample).right, first.right);
    };
    moveAndNarrow(300, 200);
    RECT rc;
    GetWindowRect(W().sample, &rc);
    for (int run = 0; run < 2; run++) {
        SCOPED_TRACE("start " + std::to_string(run + 2));
        Restart();
        W().Settle();
        EXPECT_NE(ProfileString("Settings", "WindowPos"), "");
        RECT again;
        GetWindowRect(W().sample, &again);
        EXPECT_EQ(again.left, rc.left);
        EXPECT_EQ(again.top, rc.top);
        EXPECT_EQ(again.right - again.left, cxWindow);
        EXPECT_EQ(again.bottom - again.top, cyWindow);
        RECT client = ClientRectOf(W().sample);
        EXPECT_EQ(client.right, first.right);
        EXPECT_EQ(client.bottom, first.bottom);
        ASSERT_EQ(W().SampleTabCount(), 6);
    }

    // File New in the same run.
    moveAndNarrow(320, 210);
    ASSERT_TRUE(W().Foreground());
    PressCtrlKey('N');
    ASSERT_TRUE(WaitFor([&] { return ClientRectOf(W().sample).right == first.right; }))
        << ClientRectOf(W().sample).right << " wanted " << first.right;
    W().Settle();
    RECT client = ClientRectOf(W().sample);
    EXPECT_EQ(client.bottom, first.bottom);
    GetWindowRect(W().sample, &rc);
    EXPECT_EQ(rc.left, 320);
    EXPECT_EQ(rc.top, 210);
}

TEST_F(WizardRunning, ClosingAndCancellingTheSavePromptStillWritesThePlacement) {
    PostMessageA(W().StyleItem(IDC_BOLDFONT), BM_CLICK, 0, 0);
    W().Settle();
    SetWindowPos(W().frame, nullptr, 61, 52, 640, 480, SWP_NOZORDER);
    W().Settle();
    PostMessageA(W().frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(AnswerMessageBox(*W().process, IDCANCEL).empty());
    W().Settle();
    EXPECT_EQ(W().process->ExitCode(0), (DWORD)STILL_ACTIVE);
    std::string pos = ProfileString("Settings", "WindowPos");
    EXPECT_NE(pos.find(",61,52,701,532"), std::string::npos) << pos;
    PostMessageA(W().frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(AnswerMessageBox(*W().process, IDNO).empty());
    EXPECT_EQ(W().process->ExitCode(kStartTimeout), 0u);
}

TEST_F(WizardRunning, EscapeAndEnterLeaveTheSampleOpen) {
    SetForegroundWindow(W().sample);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == W().sample; }));
    PressKey(VK_ESCAPE);
    W().Settle();
    EXPECT_TRUE(IsWindowVisible(W().sample));
    // Enter is the dialog's default OK: it must not end the modeless dialog either.
    ASSERT_EQ(GetForegroundWindow(), W().sample);
    PressKey(VK_RETURN);
    W().Settle();
    EXPECT_TRUE(IsWindowVisible(W().sample));
    // Alt+F4 neither (with the Sample dialog in front: in the frame it would end the program).
    ASSERT_EQ(GetForegroundWindow(), W().sample);
    PressAltKey(VK_F4);
    W().Settle();
    EXPECT_TRUE(IsWindowVisible(W().sample));
    EXPECT_EQ(W().process->ExitCode(0), (DWORD)STILL_ACTIVE);
    HMENU sys = GetSystemMenu(W().sample, FALSE);
    EXPECT_EQ(GetMenuState(sys, SC_CLOSE, MF_BYCOMMAND), (UINT)-1);
    EXPECT_EQ(GetMenuState(sys, SC_MAXIMIZE, MF_BYCOMMAND), (UINT)-1);
}

}  // namespace
