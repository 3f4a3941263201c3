// pvlwizard.exe run as its own process: letters typed without Alt on the tree controls of its
// pages (the Tabs and ToolTips grids, the Control page's tree) are the tree's own. They press no
// button of the page, switch no page of the view and move no focus, and no tab changes; the
// grid's own keys go on working. Alt with a letter still presses the page's button or switches
// the view's page from the grid.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "tests/wizardapp/wizardtest.h"
#include "tree/pvltree.h"
#include "wizard/miscpageids.h"
#include "wizard/resource.h"

using namespace wizardapp;

namespace {

const int kTabsPage = 1, kToolTipsPage = 2, kControlPage = 10;

class WizardGridLetters : public WizardTest {
protected:
    // The page shown (as a click on its tab does) and the focus on its tree, tabbed into.
    HWND ShowTree(int tab, int id) {
        PostMessageA(W().viewTabs, PVLTABSM_SETCURRENTTAB, tab, 0);
        HWND tree = nullptr;
        EXPECT_TRUE(WaitFor([&] { return ViewTab(W()) == tab && (tree = GetDlgItem(ViewPage(W()), id)) != nullptr; }));
        if (!tree) return nullptr;
        if (!IsWindowEnabled(tree)) {   // the tooltips of a new layout may be off
            MouseClick(GetDlgItem(ViewPage(W()), IDC_ENABLETIPS), 5, 5);
            EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(tree) != FALSE; }));
        }
        TabTo(W(), tree);
        return W().process->Focus() == tree ? tree : nullptr;
    }
    int Caret(HWND tree) { return (int)SendMessageA(tree, PVLTREEM_GETCARET, 0, 0); }
    // What the letters must leave as it is: the sample's tabs with their labels and tooltips.
    std::vector<std::string> Tabs() {
        std::vector<std::string> tabs;
        for (int i = 0; i < W().SampleTabCount(); i++)
            tabs.push_back(W().process->TabText(W().sampleTabs, PVLTABSM_GETTABLABEL, i) + "|" +
                           W().process->TabText(W().sampleTabs, PVLTABSM_GETTOOLTIP, i));
        return tabs;
    }
    // The letters typed on the tree, then Down, which moves its caret once they have all come.
    // The page, the focus and the tabs stay as they were.
    void LettersChangeNothing(HWND tree, const char* letters) {
        SCOPED_TRACE(std::string("typed: ") + letters);
        const int tab = ViewTab(W()), caret = Caret(tree);
        const std::vector<std::string> before = Tabs();
        for (const char* c = letters; *c; c++) PressKey((WORD)*c);
        PressKey(VK_DOWN);
        ASSERT_TRUE(WaitFor([&] {
            return Caret(tree) != caret || W().process->Focus() != tree || ViewTab(W()) != tab || Tabs() != before;
        }));
        EXPECT_EQ(ViewTab(W()), tab);
        EXPECT_EQ(W().process->Focus(), tree) << ClassOf(W().process->Focus());
        EXPECT_EQ(Tabs(), before);
        EXPECT_EQ(Caret(tree), caret + 1);
    }
};

// The Tabs grid with a row selected: D, A and I (Delete, Add, Insert) add or delete no tab,
// also right after a label's editor has closed.
TEST_F(WizardGridLetters, TabsGridLettersPressNoButton) {
    const HWND grid = ShowTree(kTabsPage, IDC_TABSGRID);
    ASSERT_NE(grid, nullptr);
    PressKey(VK_DOWN);   // a row selected: Delete is enabled
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(grid, PVLTREEM_GETSEL, 0, 0) == 1; }));
    ASSERT_NO_FATAL_FAILURE(LettersChangeNothing(grid, "DAI"));

    const HWND editor = OpenCellEditor(W(), grid, 1, 0);
    ASSERT_NE(editor, nullptr);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(editor) && W().process->Focus() == grid; }));
    ASSERT_NO_FATAL_FAILURE(LettersChangeNothing(grid, "DAI"));

    // Alt+A still adds a tab.
    const int count = W().SampleTabCount();
    PressAltKey('A');
    EXPECT_TRUE(WaitFor([&] { return W().SampleTabCount() == count + 1; }));
}

// A tip typed on the ToolTips grid, as a user who expects the cell to take it, leaves the page
// shown; Alt+T still shows the Tabs page.
TEST_F(WizardGridLetters, ToolTipsGridLettersSwitchNoPage) {
    const HWND grid = ShowTree(kToolTipsPage, IDC_TIPSGRID);
    ASSERT_NE(grid, nullptr);
    ASSERT_NO_FATAL_FAILURE(LettersChangeNothing(grid, "TAB"));
    ASSERT_NO_FATAL_FAILURE(LettersChangeNothing(grid, "TIPONE"));
    PressAltKey('T');
    EXPECT_TRUE(WaitFor([&] { return ViewTab(W()) == kTabsPage; }));
}

// The Control page's tree: the letters of the view's tabs leave the page shown.
TEST_F(WizardGridLetters, ControlTreeLettersSwitchNoPage) {
    const HWND tree = ShowTree(kControlPage, IDC_CONTROL_TREE);
    ASSERT_NE(tree, nullptr);
    ASSERT_NO_FATAL_FAILURE(LettersChangeNothing(tree, "STLNRIMOV"));
}

}  // namespace
