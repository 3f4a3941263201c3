// pvlexpert's options dialog run in-process from the program's own dialog modules and
// resources: the outline built from the tabs, the tree driving the wizard-style tab control,
// the expand and collapse codes, a page that refuses to be left, and how the dialog closes
// inside the real modal loop.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "platform/bwcc/bwcc32.h"
#include "samples/expert/pvlexpert.h"
#include "samples/expert/resource.h"
#include "tests/support/pvltest.h"
#include "tree/pvltree.h"

namespace {

const char kCaption[] = "BrightGuide Application Generation Options";

// What tells the pages apart: the text of a page's first control and its number of controls.
struct PageSignature {
    int idDialog;
    const char *firstText;
    int nControls;
};
const PageSignature kPages[PVLEXPERT_NTOPICS] = {
    {IDD_APPLICATION, "Window model:", 13},        {IDD_BASICOPERATION, "Target &name:", 14},
    {IDD_OLE2OPTIONS, "Container:", 13},           {IDD_CODEGENCONTROL, "&Source directory:", 16},
    {IDD_ADMINOPTIONS, "&Version number:", 10},    {IDD_MAINWINDOW, "Window &title:", 5},
    {IDD_WINDOWSTYLES, "Window styles:", 14},      {IDD_SDICLIENT, "&Client/view class:", 16},
    {IDD_MDICLIENT, "&Client class:", 6},          {IDD_DIALOGCLIENT, "&Client class:", 9},
    {IDD_MDICHILDVIEW, "MDI &child class:", 7},    {IDD_MDICHILDOPTIONS, "MDI client/&view class:", 16},
};

int CountChildren(HWND hwnd) {
    int n = 0;
    for (HWND h = GetWindow(hwnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) n++;
    return n;
}

// The page dialogs that exist as children of the options dialog.
std::vector<HWND> Pages(HWND hDlg) {
    std::vector<HWND> pages;
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (_stricmp(pvltest::ClassName(h).c_str(), "PruvelGrayDialog") == 0) pages.push_back(h);
    return pages;
}

bool MatchesTemplate(HWND hwndPage, int iTab) {
    return pvltest::WindowText(GetWindow(hwndPage, GW_CHILD)) == kPages[iTab].firstText &&
           CountChildren(hwndPage) == kPages[iTab].nControls;
}

// Holds the Ctrl key down for the thread while it lives.
class CtrlHeld {
public:
    CtrlHeld() {
        GetKeyboardState(saved_);
        BYTE keys[256];
        memcpy(keys, saved_, sizeof keys);
        keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
        SetKeyboardState(keys);
    }
    ~CtrlHeld() { SetKeyboardState(saved_); }

private:
    BYTE saved_[256];
};

class ExpertProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_hInstance = GetModuleHandleA(nullptr);
        PvlTabs_RegisterClasses(g_hInstance, nullptr, FALSE);
        PvlTabs_RegisterApp(g_hInstance);
        PvlTree_RegisterClass(g_hInstance, nullptr, FALSE);
        PvlTree_RegisterApp(g_hInstance);
        hBwcc_ = LoadLibraryA(BWCC_DLLNAME);
        auto lpfnRegister = reinterpret_cast<BWCCREGISTERPROC>(
            reinterpret_cast<void *>(GetProcAddress(hBwcc_, BWCC_REGISTERNAME)));
        if (lpfnRegister) lpfnRegister(g_hInstance);
    }
    static void TearDownTestSuite() {
        PvlTabs_UnregisterApp(g_hInstance);
        PvlTree_UnregisterApp(g_hInstance);
        FreeLibrary(hBwcc_);
    }
    void SetUp() override {
        ASSERT_NE(hBwcc_, nullptr);
    }
    void TearDown() override {
        if (IsWindow(hDlg_)) DestroyWindow(hDlg_);
        pvltest::PumpMessages();
    }

    // The dialog as a modeless window, for reading its state between single steps.
    void Open() {
        hDlg_ = CreateDialogParamA(g_hInstance, MAKEINTRESOURCEA(IDD_OPTIONS), nullptr,
                                   OptionsDlgProc, 0);
        ASSERT_NE(hDlg_, nullptr);
        ShowWindow(hDlg_, SW_SHOW);
        pvltest::PumpMessages();
        tree_ = GetDlgItem(hDlg_, IDC_TREE);
        tab_ = GetDlgItem(hDlg_, IDC_TABS);
    }

    LRESULT Tree(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
        return PvlTree_WindowProc(tree_, msg, wParam, lParam);
    }
    int Caret() { return (int)Tree(PVLTREEM_GETCARET); }
    int CurrentTab() { return PvlTabs_GetCurrentTab(tab_); }
    bool Expanded(int item) { return Tree(PVLTREEM_GETEXPANDED, item) != 0; }
    bool Shown(int item) { return Tree(PVLTREEM_GETITEMSHOWN, item) != 0; }
    HWND ActivePage() {
        PVLTABS_CONTROL ctl = {};
        (void)PvlTabs_GetControlInfo(tab_, &ctl);
        return ctl.hwndSubDlg;
    }
    void Key(UINT vk) {
        SendMessageA(tree_, WM_KEYDOWN, vk, 1);
        SendMessageA(tree_, WM_KEYUP, vk, 0xC0000001);
        pvltest::PumpMessages();
    }

    // The centre of an item's picture, from the row geometry: without lines, a level-L item's
    // picture starts one average character width plus L half-picture steps from the left.
    POINT PicturePoint(int item) {
        RECT rc = {};
        Tree(PVLTREEM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rc));
        TEXTMETRICA tm = {};
        HDC hdc = GetDC(tree_);
        HGDIOBJ old = SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageA(tree_, WM_GETFONT, 0, 0)));
        GetTextMetricsA(hdc, &tm);
        SelectObject(hdc, old);
        ReleaseDC(tree_, hdc);
        BITMAP bm = {};
        HBITMAP hbm = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(IDB_EXPANDED));
        GetObjectA(hbm, sizeof bm, &bm);
        DeleteObject(hbm);
        const int level = (int)Tree(PVLTREEM_GETLEVEL, item);
        return {tm.tmAveCharWidth + level * (bm.bmWidth / 2) + bm.bmWidth / 2, (rc.top + rc.bottom) / 2};
    }
    void Click(POINT pt, bool fDouble = false) {
        const LPARAM lParam = MAKELPARAM(pt.x, pt.y);
        SendMessageA(tree_, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        SendMessageA(tree_, WM_LBUTTONUP, 0, lParam);
        if (fDouble) {
            SendMessageA(tree_, WM_LBUTTONDBLCLK, MK_LBUTTON, lParam);
            SendMessageA(tree_, WM_LBUTTONUP, 0, lParam);
        }
        pvltest::PumpMessages();
    }

    static HMODULE hBwcc_;
    HWND hDlg_ = nullptr, tree_ = nullptr, tab_ = nullptr;
};
HMODULE ExpertProgram::hBwcc_;

TEST_F(ExpertProgram, OutlineShowsTheTabsLabelsAtTheirLevels) {
    Open();
    ASSERT_EQ(PvlTabs_GetTabCount(tab_), PVLEXPERT_NTOPICS);
    ASSERT_EQ(Tree(PVLTREEM_GETCOUNT), PVLEXPERT_NTOPICS);
    for (int i = 0; i < PVLEXPERT_NTOPICS; i++) {
        const std::string label = g_Topics[i].lpszLabel;
        char text[64] = "";
        Tree(PVLTREEM_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(text, label.substr(1)) << i;
        EXPECT_EQ(Tree(PVLTREEM_GETLEVEL, i), label[0] == '0' ? 0 : 1) << i;
        char tabLabel[64] = "";
        (void)PvlTabs_GetTabLabel(tab_, i, tabLabel);
        EXPECT_EQ(tabLabel, label) << i;
        PVLTABS_TAB tab = {};
        (void)PvlTabs_GetTabInfo(tab_, i, &tab);
        EXPECT_TRUE(tab.fEnabled) << i;
        EXPECT_EQ(tab.colorBg, PVLTABS_NOCOLOR) << i;
        EXPECT_EQ(tab.lpfnCallback, reinterpret_cast<DWORD_PTR>(g_Topics[i].lpfnPage)) << i;
    }
    PVLTABS_CONTROL ctl = {};
    (void)PvlTabs_GetControlInfo(tab_, &ctl);
    EXPECT_EQ(ctl.style & 0xFF, PVLTABSSTYLE_WIZARD);
    EXPECT_TRUE(ctl.fClientArea);
    EXPECT_TRUE(ctl.fDialog);
    EXPECT_EQ(ctl.nRows, 1);
    EXPECT_EQ(Tree(PVLTREEM_GETLINES), 0);
    EXPECT_NE(Tree(PVLTREEM_GETPICTURES), 0);
}

TEST_F(ExpertProgram, StartsWithThreeTopicsAndTheFirstPage) {
    Open();
    for (int i = 0; i < PVLEXPERT_NTOPICS; i++)
        EXPECT_EQ(Shown(i), i == 0 || i == 5 || i == 10) << i;
    EXPECT_EQ(Caret(), 0);
    EXPECT_EQ(Tree(PVLTREEM_GETSEL), 0);
    EXPECT_EQ(CurrentTab(), 0);
    const auto pages = Pages(hDlg_);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], ActivePage());
    EXPECT_TRUE(MatchesTemplate(pages[0], 0));
    EXPECT_TRUE(IsWindowVisible(pages[0]));
    // The wizard style gives the whole control to the page.
    RECT rcPage, rcTab;
    GetWindowRect(pages[0], &rcPage);
    GetWindowRect(tab_, &rcTab);
    EXPECT_EQ(rcPage.left, rcTab.left);
    EXPECT_EQ(rcPage.top, rcTab.top);
    EXPECT_EQ(pvltest::WindowText(hDlg_), kCaption);
}

// Every caret step through the fully expanded outline: the current tab follows the caret,
// exactly one page exists and it is the one of the new tab, the page left is gone.
TEST_F(ExpertProgram, EachCaretStepReplacesThePage) {
    Open();
    for (int item : {10, 5, 0}) Tree(PVLTREEM_EXPAND, item, MAKELPARAM(TRUE, FALSE));
    for (int step = 1; step < PVLEXPERT_NTOPICS; step++) {
        HWND hwndOld = ActivePage();
        Key(VK_DOWN);
        ASSERT_EQ(Caret(), step);
        EXPECT_EQ(CurrentTab(), step);
        const auto pages = Pages(hDlg_);
        ASSERT_EQ(pages.size(), 1u) << step;
        EXPECT_TRUE(MatchesTemplate(pages[0], step)) << step;
        EXPECT_FALSE(IsWindow(hwndOld)) << step;
    }
    Key(VK_DOWN);   // at the last item nothing moves
    EXPECT_EQ(CurrentTab(), PVLEXPERT_NTOPICS - 1);
}

TEST_F(ExpertProgram, PageComesBackAsItsTemplateDefinesIt) {
    Open();
    HWND hwndCheck = GetDlgItem(ActivePage(), 104);   // "Document/&view"
    SendMessageA(hwndCheck, BM_CLICK, 0, 0);
    ASSERT_EQ(SendMessageA(hwndCheck, BM_GETCHECK, 0, 0), BST_CHECKED);
    Key(VK_DOWN);
    Key(VK_UP);
    ASSERT_EQ(CurrentTab(), 0);
    EXPECT_EQ(SendMessageA(GetDlgItem(ActivePage(), 104), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// The MDI child page's button keeps its text as it is given, mnemonic on the first letter,
// though the class label above it has the same one: the dialog manager deals with a shared
// mnemonic.
TEST_F(ExpertProgram, MdiChildPageButtonSharesTheLabelsMnemonic) {
    Open();
    Key(VK_DOWN);
    Key(VK_DOWN);   // the third topic, "MDI Child/View"
    ASSERT_EQ(CurrentTab(), 10);
    ASSERT_TRUE(MatchesTemplate(ActivePage(), 10));
    EXPECT_EQ(pvltest::WindowText(GetWindow(ActivePage(), GW_CHILD)), "MDI &child class:");
    EXPECT_EQ(pvltest::WindowText(GetDlgItem(ActivePage(), 104)), "&Customize child and view");
}

// Enter, a click on the picture and a double-click on the text each toggle the caret item
// once; a double-click on the picture toggles it once too, though it arrives as a press and
// a double-click.
TEST_F(ExpertProgram, ExpandAndCollapseCodesToggleOnce) {
    Open();
    const struct { const char *how; std::function<void()> act; } rows[] = {
        {"Enter", [&] { Key(VK_RETURN); }},
        {"picture click", [&] { Click(PicturePoint(0)); }},
        {"picture double-click", [&] { Click(PicturePoint(0), true); }},
        {"text double-click", [&] {
             POINT pt = PicturePoint(0);
             pt.x += 40;
             Click(pt, true);
         }},
    };
    for (const auto &row : rows) {
        for (bool fExpandedBefore : {false, true}) {
            ASSERT_EQ(Expanded(0), fExpandedBefore) << row.how;
            row.act();
            EXPECT_EQ(Expanded(0), !fExpandedBefore) << row.how;
            EXPECT_EQ(Shown(1), !fExpandedBefore) << row.how;
            EXPECT_EQ(CurrentTab(), 0) << row.how;
        }
    }
}

// With Ctrl down the change reaches every level below; without it only the item's children.
TEST_F(ExpertProgram, CtrlOnThePictureAppliesToAllLevelsBelow) {
    Open();
    const int deep = (int)Tree(PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>("Deeper"));
    Tree(PVLTREEM_SETLEVEL, deep, 2);   // below "Basic Options" (11), below "MDI Child/View" (10)
    Tree(PVLTREEM_EXPAND, 10, MAKELPARAM(FALSE, TRUE));
    ASSERT_FALSE(Shown(11));

    Click(PicturePoint(10));
    EXPECT_TRUE(Shown(11));
    EXPECT_FALSE(Shown(deep));
    Click(PicturePoint(10));
    EXPECT_FALSE(Shown(11));
    {
        CtrlHeld ctrl;
        Click(PicturePoint(10));
    }
    EXPECT_TRUE(Shown(11));
    EXPECT_TRUE(Shown(deep));
    {
        CtrlHeld ctrl;
        Click(PicturePoint(10));
    }
    EXPECT_FALSE(Shown(11));
    Tree(PVLTREEM_EXPAND, 10, MAKELPARAM(TRUE, FALSE));
    EXPECT_FALSE(Shown(deep));   // collapsed with all levels, so only the children come back
}

int g_nRefusals;

LRESULT CALLBACK RefusingPageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_QUERYENDSESSION) {
        g_nRefusals++;
        return 0;
    }
    return CallWindowProcA(reinterpret_cast<WNDPROC>(GetPropA(hwnd, "PvlTestOldProc")), hwnd, msg,
                           wParam, lParam);
}

void MakePageRefuse(HWND hwndPage) {
    g_nRefusals = 0;
    SetPropA(hwndPage, "PvlTestOldProc",
             reinterpret_cast<HANDLE>(GetWindowLongPtrA(hwndPage, GWLP_WNDPROC)));
    SetWindowLongPtrA(hwndPage, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RefusingPageProc));
}

// A page that refuses to be left keeps its tab current, and the tree's caret and selection
// return to that tab's item instead of staying on the item the user moved to.
TEST_F(ExpertProgram, RefusedSwitchPutsTheCaretBack) {
    Open();
    HWND hwndPage = ActivePage();
    MakePageRefuse(hwndPage);
    Key(VK_DOWN);
    EXPECT_EQ(g_nRefusals, 1);   // the tree asked for tab 5, and the page said no
    EXPECT_EQ(CurrentTab(), 0);
    EXPECT_EQ(ActivePage(), hwndPage);
    EXPECT_EQ(Pages(hDlg_).size(), 1u);
    EXPECT_EQ(Caret(), 0);
    EXPECT_EQ(Tree(PVLTREEM_GETSEL), 0);
    RemovePropA(hwndPage, "PvlTestOldProc");
}

// The dialog inside DialogBoxParam's own modal loop (with the library's message-filter hook).
// A thread timer runs one step per tick, so that what a step posts goes through the loop
// before the next step looks at the result; the loop's result tells how the dialog closed.
using Step = std::function<void(HWND)>;
std::vector<Step> g_steps;
size_t g_nextStep;
HWND g_hModal;                   // this thread's dialog: other programs may show the same caption
const size_t kGraceTicks = 20;   // then a dialog that did not close is ended with -1

INT_PTR CALLBACK ModalDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) g_hModal = hDlg;
    return OptionsDlgProc(hDlg, msg, wParam, lParam);
}

void CALLBACK StepTimerProc(HWND, UINT, UINT_PTR idEvent, DWORD) {
    if (!IsWindow(g_hModal)) return;
    if (g_nextStep < g_steps.size()) {
        g_steps[g_nextStep++](g_hModal);
    } else if (++g_nextStep > g_steps.size() + kGraceTicks) {
        KillTimer(nullptr, idEvent);
        EndDialog(g_hModal, -1);
    }
}

INT_PTR RunModal(std::vector<Step> steps) {
    g_steps = std::move(steps);
    g_nextStep = 0;
    g_hModal = nullptr;
    const UINT_PTR idTimer = SetTimer(nullptr, 0, 50, StepTimerProc);
    const INT_PTR result =
        DialogBoxParamA(g_hInstance, MAKEINTRESOURCEA(IDD_OPTIONS), nullptr, ModalDlgProc, 0);
    KillTimer(nullptr, idTimer);
    return result;
}

void PostKey(HWND hwnd, UINT vk) {
    PostMessageA(hwnd, WM_KEYDOWN, vk, 1);
    PostMessageA(hwnd, WM_KEYUP, vk, 0xC0000001);
}

HWND ActivePageOf(HWND hDlg) {
    PVLTABS_CONTROL ctl = {};
    (void)PvlTabs_GetControlInfo(GetDlgItem(hDlg, IDC_TABS), &ctl);
    return ctl.hwndSubDlg;
}

TEST_F(ExpertProgram, ClosesByCancelEscapeCloseAndCommandOne) {
    const struct { const char *how; Step act; INT_PTR result; } rows[] = {
        {"Cancel button", [](HWND h) { SendMessageA(GetDlgItem(h, IDCANCEL), BM_CLICK, 0, 0); }, 0},
        {"Escape", [](HWND h) { PostKey(GetDlgItem(h, IDC_TREE), VK_ESCAPE); }, 0},
        {"WM_CLOSE", [](HWND h) { PostMessageA(h, WM_CLOSE, 0, 0); }, 0},
        {"command 1", [](HWND h) { PostMessageA(h, WM_COMMAND, IDOK, 0); }, 1},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(RunModal({[](HWND h) { SetFocus(GetDlgItem(h, IDC_TREE)); }, row.act}), row.result)
            << row.how;
    }
}

TEST_F(ExpertProgram, GenerateAndReturnLeaveTheDialogOpen) {
    bool fOpenAfterGenerate = false, fOpenAfterReturn = false, fOpenAfterPageReturn = false;
    bool fExpandedByReturn = false;
    HWND hwndEdit = nullptr;
    const INT_PTR result = RunModal({
        [](HWND h) { SendMessageA(GetDlgItem(h, IDC_GENERATE), BM_CLICK, 0, 0); },
        [&](HWND h) {
            fOpenAfterGenerate = IsWindowVisible(h);
            SetFocus(GetDlgItem(h, IDC_TREE));
            PostKey(GetDlgItem(h, IDC_TREE), VK_RETURN);   // the tree takes Return: it opens the topic
        },
        [&](HWND h) {
            fOpenAfterReturn = IsWindowVisible(h);
            fExpandedByReturn = PvlTree_WindowProc(GetDlgItem(h, IDC_TREE), PVLTREEM_GETEXPANDED, 0, 0) != 0;
            PostKey(GetDlgItem(h, IDC_TREE), VK_DOWN);      // "Basic Operation": a page with fields
        },
        [&](HWND h) {
            hwndEdit = FindWindowExA(ActivePageOf(h), nullptr, "Edit", nullptr);
            SetFocus(hwndEdit);
            PostKey(hwndEdit, VK_RETURN);   // in a page Return reaches the default button, "&Generate"
        },
        [&](HWND h) {
            fOpenAfterPageReturn = IsWindowVisible(h);
            SendMessageA(GetDlgItem(h, IDCANCEL), BM_CLICK, 0, 0);
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(fOpenAfterGenerate);
    EXPECT_TRUE(fOpenAfterReturn);
    EXPECT_TRUE(fExpandedByReturn);
    EXPECT_NE(hwndEdit, nullptr);
    EXPECT_TRUE(fOpenAfterPageReturn);
}

TEST_F(ExpertProgram, CommandOneStaysOpenWhileThePageRefuses) {
    bool fOpen = false;
    HWND hwndPage = nullptr;
    const INT_PTR result = RunModal({
        [&](HWND h) {
            hwndPage = ActivePageOf(h);
            MakePageRefuse(hwndPage);
            PostMessageA(h, WM_COMMAND, IDOK, 0);
        },
        [&](HWND h) {
            fOpen = IsWindowVisible(h) && g_nRefusals == 1;
            RemovePropA(hwndPage, "PvlTestOldProc");
            PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
        },
    });
    EXPECT_TRUE(fOpen);
    EXPECT_EQ(result, 0);
}

// Ctrl+Tab cycles the tabs of tabbed dialogs, but never a wizard-style control.
TEST_F(ExpertProgram, CtrlTabDoesNotSwitchTheWizard) {
    std::unique_ptr<CtrlHeld> ctrl;
    HWND hwndPage = nullptr;
    int tabAfter = -1, pagesAfter = 0;
    bool fSamePage = false;
    RunModal({
        [&](HWND h) {
            hwndPage = ActivePageOf(h);
            SetFocus(GetDlgItem(h, IDC_TREE));
            ctrl = std::make_unique<CtrlHeld>();
            PostKey(GetFocus(), VK_TAB);
        },
        [&](HWND h) {
            ctrl.reset();
            tabAfter = PvlTabs_GetCurrentTab(GetDlgItem(h, IDC_TABS));
            fSamePage = ActivePageOf(h) == hwndPage && IsWindow(hwndPage);
            pagesAfter = (int)Pages(h).size();
            SendMessageA(h, WM_COMMAND, IDCANCEL, 0);
        },
    });
    EXPECT_EQ(tabAfter, 0);
    EXPECT_TRUE(fSamePage);
    EXPECT_EQ(pagesAfter, 1);
}

TEST_F(ExpertProgram, ChildrenGetTheDialogFontAndTheDialogIsCentred) {
    Open();
    LOGFONTA lf = {};
    GetObjectA(g_hDialogFont, sizeof lf, &lf);
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    HDC hdc = GetDC(nullptr);
    EXPECT_EQ(lf.lfHeight, -MulDiv(8, GetDeviceCaps(hdc, LOGPIXELSY), 72));
    ReleaseDC(nullptr, hdc);
    // Wine reports Windows NT, so the children of the dialog and of the page get the font.
    for (HWND h : {tree_, GetDlgItem(hDlg_, IDC_GENERATE), GetWindow(ActivePage(), GW_CHILD)})
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)), g_hDialogFont);

    RECT rcDesk, rc;
    GetWindowRect(GetDesktopWindow(), &rcDesk);
    GetWindowRect(hDlg_, &rc);
    EXPECT_EQ(rc.left, ((rcDesk.right - rcDesk.left) - (rc.right - rc.left)) / 2);
    EXPECT_EQ(rc.top, ((rcDesk.bottom - rcDesk.top) - (rc.bottom - rc.top)) / 2);
}

TEST_F(ExpertProgram, ClosingFreesPagesFontAndPictures) {
    const long gdiBefore = pvltest::LiveGdiObjects();
    Open();
    HWND hwndPage = ActivePage();
    DestroyWindow(hDlg_);
    EXPECT_FALSE(IsWindow(hwndPage));
    EXPECT_EQ(g_hDialogFont, nullptr);
    EXPECT_EQ(pvltest::LiveGdiObjects(), gdiBefore);
}

}  // namespace
