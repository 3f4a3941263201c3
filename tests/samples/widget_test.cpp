// pvlwidget.exe run as its own process and driven from outside as a user would: the "Widget
// Maker" wizard's Back, Next and Finish over its three pages with the buttons and the focus
// kept in step, the choices kept while the pages are hidden, Cancel from every page, a second
// run with new pages, and the program's resources and imports.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "samples/widget/resource.h"
#include "tests/samples/sampleprocess.h"
#include "tests/support/pvltest.h"

using namespace samples;

namespace {

const char kProgram[] = "pvlwidget.exe";
const int kViewId = 0xE900;
const char *const kTitles[] = {"Widget Size", "Widget Color", "Done"};

bool IsFrame(HWND hwnd) { return GetParent(hwnd) == nullptr && GetDlgItem(hwnd, kViewId) != nullptr; }
bool IsWizard(HWND hwnd) { return ClassOf(hwnd) == "#32770" && GetDlgItem(hwnd, IDC_TABS) != nullptr; }

TEST(WidgetProgram, CarriesItsMenuDialogsStringsAndTheTabBitmaps) {
    HMODULE hExe = LoadLibraryExA((BinDir() + kProgram).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(hExe, nullptr);
    HMENU hMenu = LoadMenuA(hExe, MAKEINTRESOURCEA(IDR_MAINFRAME));
    ASSERT_NE(hMenu, nullptr);
    ASSERT_EQ(GetMenuItemCount(hMenu), 2);
    const struct { UINT id; const char *text; } items[] = {{ID_APP_EXIT, "E&xit"}, {ID_DIALOG, "&Dialog"}};
    for (int i = 0; i < 2; i++) {
        char text[64] = "";
        GetMenuStringA(hMenu, i, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, items[i].text);
        EXPECT_EQ(GetMenuItemID(hMenu, i), items[i].id);
        EXPECT_EQ(GetSubMenu(hMenu, i), nullptr);
    }
    DestroyMenu(hMenu);

    char text[256] = "";
    LoadStringA(hExe, IDR_MAINFRAME, text, sizeof text);
    EXPECT_STREQ(text, "pvlwidget Windows Application\nSample\nSample Document\n\n\nSample.Document\nSample Document");
    LoadStringA(hExe, AFX_IDS_APP_TITLE, text, sizeof text);
    EXPECT_STREQ(text, "Sample Windows Application");
    for (int id : {IDD_WIDGET, IDD_SIZEPAGE, IDD_COLORPAGE, IDD_DONEPAGE})
        EXPECT_NE(FindResourceA(hExe, MAKEINTRESOURCEA(id), RT_DIALOG), nullptr) << id;
    for (int id = 32700; id <= 32713; id++)
        EXPECT_NE(FindResourceA(hExe, MAKEINTRESOURCEA(id), RT_BITMAP), nullptr) << id;
    FreeLibrary(hExe);
}

TEST(WidgetProgram, ImportsTheThreeDControlsLibraryByOrdinal) {
    std::vector<int> ordinals = ImportedOrdinals(BinDir() + kProgram, "CTL3D32.DLL");
    std::sort(ordinals.begin(), ordinals.end());
    EXPECT_EQ(ordinals, (std::vector<int>{12, 13, 16}));
    EXPECT_NE(GetFileAttributesA((BinDir() + "CTL3D32.DLL").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The program from the build folder, in the foreground, and its wizard once opened.
class WidgetRunning : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<Process>(kProgram);
        ASSERT_TRUE(program_->started());
        frame_ = program_->WaitForTopWindow(IsFrame, kStartTimeout);
        ASSERT_NE(frame_, nullptr);
        SetForegroundWindow(frame_);
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == frame_; }));
    }

    void OpenWizard() {
        PostMessageA(frame_, WM_COMMAND, ID_DIALOG, 0);
        dlg_ = program_->WaitForTopWindow(IsWizard);
        ASSERT_NE(dlg_, nullptr);
        tab_ = GetDlgItem(dlg_, IDC_TABS);
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == dlg_; }));
        ASSERT_TRUE(WaitFor([&] { return Page() != nullptr; }));
    }
    bool WizardGone() {
        return WaitFor([&] { return !IsWindow(dlg_); });
    }

    int CurrentTab() { return (int)SendMessageA(tab_, PVLTABSM_GETCURRENTTAB, 0, 0); }
    // The window of the current page.
    HWND Page() {
        PVLTABS_CONTROL ctl;
        return program_->ControlInfo(tab_, &ctl) ? ctl.hwndSubDlg : nullptr;
    }
    HWND Button(int id) { return GetDlgItem(dlg_, id); }
    HWND Focus() { return program_->Focus(); }

    // Moves through the pages with the buttons' mnemonics.
    void GoTo(int index) {
        while (CurrentTab() < index) {
            int from = CurrentTab();
            PressAltKey('N');
            ASSERT_TRUE(WaitFor([&] { return CurrentTab() == from + 1; })) << "Next from " << from;
        }
        while (CurrentTab() > index) {
            int from = CurrentTab();
            PressAltKey('B');
            ASSERT_TRUE(WaitFor([&] { return CurrentTab() == from - 1; })) << "Back from " << from;
        }
    }
    // Tab until the focus is on a window that pred accepts.
    template <typename Pred>
    void TabTo(Pred pred) {
        for (int i = 0; i < 12 && !pred(Focus()); i++) {
            HWND before = Focus();
            PressKey(VK_TAB);
            // Under load the key can take seconds: a second Tab sent before the first was
            // handled would pass the window looked for.
            ASSERT_TRUE(WaitFor([&] { return Focus() != before; })) << "Tab from " << before;
        }
        ASSERT_TRUE(pred(Focus()));
    }
    void FocusButton(int id) {
        TabTo([&](HWND hwnd) { return hwnd == Button(id); });
    }
    void ExpectButtons(bool back, bool next, bool finish, const char *where) {
        EXPECT_EQ(IsWindowEnabled(Button(IDC_BACK)) != FALSE, back) << where;
        EXPECT_EQ(IsWindowEnabled(Button(IDC_NEXT)) != FALSE, next) << where;
        EXPECT_EQ(IsWindowEnabled(Button(IDOK)) != FALSE, finish) << where;
    }
    bool Checked(HWND hwndPage, int id) {
        return SendMessageA(GetDlgItem(hwndPage, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    std::unique_ptr<Process> program_;
    HWND frame_ = nullptr, dlg_ = nullptr, tab_ = nullptr;
};

TEST_F(WidgetRunning, OpensOnTheSizePageWithTheFocusOnItsFirstChoice) {
    OpenWizard();
    EXPECT_EQ(CurrentTab(), 0);
    EXPECT_EQ(SendMessageA(tab_, PVLTABSM_GETTABCOUNT, 0, 0), 3);
    EXPECT_EQ(ClassOf(tab_), "PruvelTabControl");
    PVLTABS_CONTROL ctl;
    ASSERT_TRUE(program_->ControlInfo(tab_, &ctl));
    EXPECT_EQ(ctl.style & 0xFF, PVLTABSSTYLE_WIZARD);
    EXPECT_TRUE(ctl.fClientArea && ctl.fDialog);
    EXPECT_EQ(ctl.hwndFrame, nullptr);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(program_->TabText(tab_, PVLTABSM_GETTABLABEL, i), "Page " + std::to_string(i + 1));
        PVLTABS_TAB tab;
        ASSERT_TRUE(program_->TabInfo(tab_, i, &tab)) << i;
        EXPECT_EQ(tab.colorBg & tab.colorFg & tab.colorBgSel & tab.colorFgSel, PVLTABS_NOCOLOR) << i;
        EXPECT_TRUE(tab.fEnabled) << i;
        EXPECT_NE(tab.lpfnCallback, 0u) << i;   // the page object
    }

    HWND page = Page();
    EXPECT_EQ(GetParent(page), dlg_);
    EXPECT_EQ(Text(GetDlgItem(page, IDC_CHOICE1)), "&Small Widget");
    EXPECT_EQ(Focus(), GetDlgItem(page, IDC_CHOICE1));
    // Shown as a page: no caption, no system menu; its caption names it in the title bar.
    EXPECT_EQ(GetWindowLongA(page, GWL_STYLE) & (WS_CAPTION | WS_SYSMENU), 0);
    EXPECT_EQ(Text(page), kTitles[0]);
    EXPECT_EQ(Text(dlg_), kTitles[0]);
    // The page fills the tab control, whose wizard style shows no tabs.
    RECT rcPage, rcTab;
    GetWindowRect(page, &rcPage);
    GetWindowRect(tab_, &rcTab);
    EXPECT_TRUE(EqualRect(&rcPage, &rcTab));
    ExpectButtons(false, true, false, "first page");
    EXPECT_EQ(GetWindow(dlg_, GW_OWNER), frame_);
    EXPECT_FALSE(IsWindowEnabled(frame_));
}

TEST_F(WidgetRunning, BackAndNextWalkThePagesWithTheButtonsInStep) {
    OpenWizard();
    const struct { char key; int tab; bool back, next, finish; } steps[] = {
        {'N', 1, true, true, false}, {'N', 2, true, false, true},
        {'N', 2, true, false, true},   // Next is disabled on the last page
        {'B', 1, true, true, false}, {'B', 0, false, true, false},
        {'B', 0, false, true, false},  // Back is disabled on the first
        {'N', 1, true, true, false},
    };
    for (const auto &step : steps) {
        std::string where = std::string("Alt+") + step.key + " to " + std::to_string(step.tab);
        PressAltKey(step.key);
        ASSERT_TRUE(WaitFor([&] { return CurrentTab() == step.tab && Text(dlg_) == kTitles[step.tab]; }))
            << where << ": tab " << CurrentTab() << ", title " << Text(dlg_);
        Sleep(100);
        ExpectButtons(step.back, step.next, step.finish, where.c_str());
        EXPECT_TRUE(IsWindowVisible(Page())) << where;
    }
}

TEST_F(WidgetRunning, NextOnTheSecondPageHandsTheFocusToBack) {
    OpenWizard();
    GoTo(1);
    FocusButton(IDC_NEXT);
    PressKey(VK_SPACE);
    ASSERT_TRUE(WaitFor([&] { return CurrentTab() == 2; }));
    EXPECT_TRUE(WaitFor([&] { return Focus() == Button(IDC_BACK); }));
    ExpectButtons(true, false, true, "last page");
}

// Back pressed while the focus is on Finish, as a mnemonic typed outside the dialog presses it
// (the press does not move the focus): Finish goes disabled and the focus moves to Next.
TEST_F(WidgetRunning, BackWithTheFocusOnFinishHandsTheFocusToNext) {
    OpenWizard();
    GoTo(2);
    FocusButton(IDOK);
    PostMessageA(dlg_, WM_COMMAND, MAKEWPARAM(IDC_BACK, BN_CLICKED), reinterpret_cast<LPARAM>(Button(IDC_BACK)));
    ASSERT_TRUE(WaitFor([&] { return CurrentTab() == 1; }));
    EXPECT_TRUE(WaitFor([&] { return Focus() == Button(IDC_NEXT); }));
    ExpectButtons(true, true, false, "second page");
}

// Alt+B typed with the focus on Finish: the dialog manager presses Back by giving it the focus
// first, so the focus stays on Back, which is still enabled; it never rests on a disabled button.
TEST_F(WidgetRunning, AltBWithTheFocusOnFinishLeavesTheFocusOnAnEnabledButton) {
    OpenWizard();
    GoTo(2);
    FocusButton(IDOK);
    PressAltKey('B');
    ASSERT_TRUE(WaitFor([&] { return CurrentTab() == 1; }));
    ExpectButtons(true, true, false, "second page");
    EXPECT_TRUE(WaitFor([&] { return Focus() == Button(IDC_BACK); }));
}

TEST_F(WidgetRunning, ChoicesAreStillShownWhenTheUserComesBack) {
    OpenWizard();
    HWND sizePage = Page();
    PostMessageA(GetDlgItem(sizePage, IDC_CHOICE2), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return Checked(sizePage, IDC_CHOICE2); }));
    GoTo(1);
    HWND colorPage = Page();
    ASSERT_NE(colorPage, sizePage);
    EXPECT_FALSE(IsWindowVisible(sizePage));
    PostMessageA(GetDlgItem(colorPage, IDC_CHOICE3), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return Checked(colorPage, IDC_CHOICE3); }));
    GoTo(2);
    GoTo(0);
    EXPECT_EQ(Page(), sizePage);
    EXPECT_TRUE(Checked(sizePage, IDC_CHOICE2));
    EXPECT_FALSE(Checked(sizePage, IDC_CHOICE1));
    GoTo(1);
    EXPECT_EQ(Page(), colorPage);
    EXPECT_TRUE(Checked(colorPage, IDC_CHOICE3));
}

TEST_F(WidgetRunning, CtrlTabDoesNotChangeThePage) {
    OpenWizard();
    HWND page = Page();
    HWND first = Focus();
    PressCtrlKey(VK_TAB);
    PressCtrlKey(VK_TAB, true);
    PressCtrlKey(VK_TAB);
    // The keys arrived (the focus moved on as with Tab) but the page stayed.
    EXPECT_TRUE(WaitFor([&] { return Focus() != first; }));
    Sleep(300);
    EXPECT_EQ(CurrentTab(), 0);
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(Text(dlg_), kTitles[0]);
}

TEST_F(WidgetRunning, CancelClosesTheWizardFromEveryPage) {
    const struct { int page; const char *how; } rows[] = {
        {0, "button"}, {1, "Escape"}, {2, "button"}, {2, "Escape"}, {1, "close box"}};
    for (const auto &row : rows) {
        OpenWizard();
        GoTo(row.page);
        std::string how = row.how;
        if (how == "button")
            PostMessageA(Button(IDCANCEL), BM_CLICK, 0, 0);
        else if (how == "Escape")
            PressKey(VK_ESCAPE);
        else
            PostMessageA(dlg_, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(WizardGone()) << row.page << " " << how;
        EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(frame_) != FALSE; })) << row.page << " " << how;
        EXPECT_EQ(program_->ExitCode(0), (DWORD)STILL_ACTIVE);
    }
}

TEST_F(WidgetRunning, FinishEndsTheWizardOnlyFromTheLastPage) {
    OpenWizard();
    for (int page = 0; page < 2; page++) {
        GoTo(page);
        // Return with the focus on a choice of the page.
        TabTo([&](HWND hwnd) { return IsChild(Page(), hwnd) != FALSE; });
        PressAltKey('F');
        PressKey(VK_RETURN);
        Sleep(500);
        ASSERT_TRUE(IsWindow(dlg_)) << page;
        EXPECT_EQ(CurrentTab(), page);
    }
    GoTo(2);
    PressAltKey('F');
    EXPECT_TRUE(WizardGone());
}

TEST_F(WidgetRunning, ASecondRunStartsWithNewPages) {
    OpenWizard();
    HWND firstPage = Page();
    PostMessageA(GetDlgItem(firstPage, IDC_CHOICE3), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return Checked(firstPage, IDC_CHOICE3); }));
    GoTo(1);
    PostMessageA(Button(IDCANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(WizardGone());
    EXPECT_FALSE(IsWindow(firstPage));

    OpenWizard();
    EXPECT_EQ(CurrentTab(), 0);
    EXPECT_EQ(Text(dlg_), kTitles[0]);
    HWND page = Page();
    for (int id : {IDC_CHOICE1, IDC_CHOICE2, IDC_CHOICE3}) EXPECT_FALSE(Checked(page, id)) << id;
    // Only the first page has a window yet.
    int pages = 0;
    for (HWND h = GetWindow(dlg_, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        pages += ClassOf(h) == "#32770";
    EXPECT_EQ(pages, 1);
}

// The wizard run again and again, through every page and ended by Finish or Cancel, leaves the
// program's thread with the windows it had.
TEST_F(WidgetRunning, RunAgainAndAgainKeepsTheWindowsOfItsThread) {
    auto run = [&](int button) {
        OpenWizard();
        GoTo(2);
        GoTo(0);
        GoTo(2);
        PostMessageA(Button(button), BM_CLICK, 0, 0);
        ASSERT_TRUE(WizardGone());
    };
    run(IDOK);
    const long windows = pvltest::ThreadWindows(program_->threadId());
    ASSERT_GT(windows, 0);
    for (int i = 0; i < 15; i++) run(i % 2 ? IDCANCEL : IDOK);
    EXPECT_EQ(pvltest::ThreadWindows(program_->threadId()), windows);
}

TEST_F(WidgetRunning, ExitEndsTheProgram) {
    PostMessageA(frame_, WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_EQ(program_->ExitCode(), 0u);
}

}  // namespace
