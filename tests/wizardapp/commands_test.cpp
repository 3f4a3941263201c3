// pvlwizard.exe run as its own process: a command of the main window takes the text being typed
// into a cell of the Tabs or ToolTips grid before it acts, however it comes (here by its
// accelerator, or sent as the menu sends it): Save writes the text, New and Exit offer it for
// saving, and a dialog cancelled leaves it in the layout with the focus back on the grid.
#include <gtest/gtest.h>
#include <windows.h>
#include <cctype>
#include <string>
#include "tests/wizardapp/wizardtest.h"
#include "tree/pvltree.h"
#include "wizard/resource.h"

using namespace wizardapp;

namespace {

// A grid of the view's pages and the column of it whose cells are typed into.
struct Grid {
    const char* name;
    int tab, id, column;
    UINT textMessage;   // what reads the cell's text back from the sample's tab
};
const Grid kTabLabels = {"Tabs page, labels", 1, IDC_TABSGRID, 0, PVLTABSM_GETTABLABEL};
const Grid kToolTipTexts = {"ToolTips page, tooltip texts", 2, IDC_TIPSGRID, 1, PVLTABSM_GETTOOLTIP};

class WizardCommands : public WizardTest {
protected:
    // The page of the grid shown; its grid window.
    HWND ShowGrid(const Grid& grid) {
        PostMessageA(W().viewTabs, PVLTABSM_SETCURRENTTAB, grid.tab, 0);
        HWND hwnd = nullptr;
        WaitFor([&] { return ViewTab(W()) == grid.tab && (hwnd = GetDlgItem(ViewPage(W()), grid.id)) != nullptr; });
        return hwnd;
    }
    // A click of the real mouse in the middle of a cell, then a word typed into the editor it
    // opens (which selects the cell's text: the word replaces it). The editor, or null.
    HWND TypeIntoCell(HWND grid, int item, int column, const std::string& word) {
        RECT row = {}, header = {};
        if (!W().process->Ask(grid, PVLTREEM_GETITEMRECT, item, &row, sizeof row) ||
            !W().process->Ask(grid, PVLTREEM_GETHEADERRECT, column, &header, sizeof header) || IsRectEmpty(&row) ||
            IsRectEmpty(&header))
            return nullptr;
        MouseClick(grid, (header.left + header.right) / 2, (row.top + row.bottom) / 2);
        HWND editor = nullptr;
        if (!WaitFor([&] {
                editor = W().process->Focus();
                return editor != nullptr && GetParent(editor) == grid && ClassOf(editor) == "Edit";
            }))
            return nullptr;
        for (char c : word) PressKey((WORD)toupper((unsigned char)c));
        return WaitFor([&] { return Text(editor) == word; }) ? editor : nullptr;
    }
    std::string CellValue(const Grid& grid, int item) {
        return W().process->TabText(W().sampleTabs, grid.textMessage, item);
    }
};

// File Open by its key while a cell is being typed into, then the dialog cancelled: the text
// is in the layout, and the focus is back on the grid, where the keys go on working.
TEST_F(WizardCommands, ADialogCancelledLeavesTheTypedTextAndTheFocusOnTheGrid) {
    for (const Grid& grid : {kTabLabels, kToolTipTexts}) {
        SCOPED_TRACE(grid.name);
        const HWND hwndGrid = ShowGrid(grid);
        ASSERT_NE(hwndGrid, nullptr);
        ASSERT_NE(TypeIntoCell(hwndGrid, 1, grid.column, "jazz"), nullptr);
        PressCtrlKey('O');
        const HWND dialog = W().WaitForFileDialog();
        ASSERT_NE(dialog, nullptr);
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
        EXPECT_EQ(CellValue(grid, 1), "jazz");
        EXPECT_TRUE(WaitFor([&] { return W().process->Focus() == hwndGrid; })) << ClassOf(W().process->Focus());
        PressKey(VK_DOWN);
        EXPECT_TRUE(WaitFor([&] { return SendMessageA(hwndGrid, PVLTREEM_GETCARET, 0, 0) == 2; }));
    }
}

// Save by its key writes the label being typed; New by its key, and Exit, offer it for saving.
TEST_F(WizardCommands, SaveWritesTheTypedLabelAndNewAndExitOfferItForSaving) {
    pvltest::ScratchFolder folder;
    const std::string path = folder.file("typed.tab"), prompt = "Save changes to " + path + "?";
    const HWND grid = ShowGrid(kTabLabels);
    ASSERT_NE(grid, nullptr);

    ASSERT_NE(TypeIntoCell(grid, 0, 0, "jazz"), nullptr);
    PressCtrlKey('S');   // an untitled layout asks for a name
    ASSERT_TRUE(W().AnswerFileDialog(path));
    ASSERT_TRUE(W().WaitForDocument("typed.tab"));
    char label[64] = "";
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());   // read afresh
    GetPrivateProfileStringA("Tab0", "Label", "", label, sizeof label, path.c_str());
    EXPECT_STREQ(label, "jazz");

    ASSERT_NE(TypeIntoCell(grid, 1, 0, "blues"), nullptr);
    PressCtrlKey('N');
    EXPECT_EQ(AnswerMessageBox(*W().process, IDCANCEL), prompt);
    W().Settle();
    EXPECT_EQ(CellValue(kTabLabels, 1), "blues");   // cancelled: the layout stays

    ASSERT_NE(TypeIntoCell(grid, 2, 0, "swing"), nullptr);
    W().Command(ID_APP_EXIT);
    EXPECT_EQ(AnswerMessageBox(*W().process, IDNO), prompt);
    EXPECT_EQ(W().process->ExitCode(kStartTimeout), 0u);
}

}  // namespace
