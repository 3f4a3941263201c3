// pvlwizard used over and over inside the test program: every operation a user repeats in a
// session (new layouts, opening files, visiting the pages, the gallery, the font dialog, the
// cell editors of the Tabs and ToolTips pages, the Colors page, the About box, layout changes
// that turn or resize the Sample dialog) gives back the GDI objects, DCs, windows and blocks
// of operator new it takes. The first run of an operation may fill a cache; every later run
// must leave the counts where they were.
#include <gtest/gtest.h>
#include <afxwin.h>

#include <ostream>
#include <string>

#include "color/pvlclr.h"
#include "tree/pvltree.h"
#include "wizard/galleryres.h"
#include "wizard/miscpageids.h"
#include "wizard/resource.h"
#include "wizard/sampledlg.h"
#include "wizard/samplegraphics.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"
#include "tests/support/pvltest.h"
#include "tests/wizardapp/boxanswer.h"
#include "tests/wizardapp/gridcell.h"
#include "tests/wizardapp/wizardinprocess.h"
#include "tests/wizardmisc/pagestest.h"

namespace {

using pagestest::DialogAnswer;
using pagestest::SampleTabs;
using pagestest::ShowPage;
using wizardtest::BoxAnswerer;
using wizardtest::Pump;

const int kRepeats = 20;

enum { TAB_STYLE = 0, TAB_TABS = 1, TAB_TIPS = 2, TAB_FONTS = 3, TAB_COLORS = 4, NVIEWTABS = 11 };

void Click(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

// ---------------------------------------------------------------------------------------------
// The Tabs page's grid, worked as the mouse and the editors work it.

const int ID_CELLLIST = 101;
const int COL_LABEL = 0, COL_ENABLED = 1, COL_PICTURE = 2, COL_FGSEL = 4, COL_BG = 7;

void GridNotify(HWND grid, UINT code) {
    SendMessageA(GetParent(grid), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(grid), code), (LPARAM)grid);
}

void ClickCell(HWND grid, int item, int column) {
    ASSERT_TRUE(wizardtest::PressCell(grid, item, column)) << item << "," << column;
    Pump();
}

void SelectRow(HWND grid, int item) {
    SendMessageA(grid, PVLTREEM_SETCARET, item, 0);
    SendMessageA(grid, PVLTREEM_SETSEL, item, 0);
    GridNotify(grid, PVLTREEN_SELCHANGE);
}

// Picks an entry of the open drop-down (a list or a colour combo) as the user does.
void Choose(HWND editor, int index) {
    SendMessageA(editor, CB_SETCURSEL, index, 0);
    HWND from = editor;
    if (HWND inner = (HWND)SendMessageA(editor, PVLCOLORM_GETCOMBOBOX, 0, 0)) from = inner;
    SendMessageA(GetParent(from), WM_COMMAND, MAKEWPARAM(ID_CELLLIST, CBN_SELCHANGE), (LPARAM)from);
}

// Opens the editor of a cell, picks `choice` in it (or types `text`) and ends the edit.
void EditCell(HWND grid, int item, int column, int choice, const char* text, UINT end) {
    ClickCell(grid, item, column);
    HWND editor = GetWindow(grid, GW_CHILD);
    ASSERT_NE(editor, nullptr) << item << "," << column;
    if (text != nullptr) SetWindowTextA(editor, text);
    else Choose(editor, choice);
    GridNotify(grid, end);
    Pump();
    EXPECT_EQ(GetWindow(grid, GW_CHILD), nullptr) << "an editor stayed";
}

HWND Grid(int tab, UINT nIDTemplate, int id) {
    HWND page = ShowPage(tab, nIDTemplate);
    return page ? GetDlgItem(page, id) : nullptr;
}
HWND TabsGrid() { return Grid(TAB_TABS, IDD_TABSPAGE, IDC_TABSGRID); }

// ---------------------------------------------------------------------------------------------
// The style gallery, run from the Style page's button and driven from a timer inside its modal
// loop: entries forward, two back, then the answer.

int g_galleryAnswer = IDCANCEL;
int g_galleryForward = 0;
int g_galleryRuns = 0;
UINT_PTR g_galleryTimer = 0;

void CALLBACK DriveGallery(HWND, UINT, UINT_PTR, DWORD) {
    HWND gallery = FindWindowA("#32770", "PvlTabs/DLL Style Gallery");
    if (gallery == nullptr || !IsWindowVisible(gallery)) return;
    KillTimer(nullptr, g_galleryTimer);
    g_galleryTimer = 0;
    // Each entry is painted in the preview before the next one comes.
    auto step = [&](int id) {
        Click(gallery, id);
        RedrawWindow(gallery, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    };
    for (int i = 0; i < g_galleryForward && IsWindowEnabled(GetDlgItem(gallery, IDC_GALLERY_NEXT)); i++)
        step(IDC_GALLERY_NEXT);
    for (int i = 0; i < 2 && IsWindowEnabled(GetDlgItem(gallery, IDC_GALLERY_BACK)); i++) step(IDC_GALLERY_BACK);
    g_galleryRuns++;
    PostMessageA(gallery, WM_COMMAND, g_galleryAnswer, 0);
}

void RunGallery(int answer, int forward) {
    HWND page = ShowPage(TAB_STYLE, IDD_STYLEPAGE);
    ASSERT_NE(page, nullptr);
    g_galleryAnswer = answer;
    g_galleryForward = forward;
    int runs = g_galleryRuns;
    g_galleryTimer = SetTimer(nullptr, 0, 20, DriveGallery);
    Click(page, IDC_GALLERY);
    Pump();
    if (g_galleryTimer != 0) KillTimer(nullptr, g_galleryTimer);   // a gallery that never came up
    g_galleryTimer = 0;
    EXPECT_EQ(g_galleryRuns, runs + 1);
}

// ---------------------------------------------------------------------------------------------

// The Style page's own controls: a style chosen from its list, the client area switched.
void ChooseStyle(HWND page, int style) {
    HWND combo = GetDlgItem(page, IDC_STYLE);
    for (int i = 0, n = (int)SendMessageA(combo, CB_GETCOUNT, 0, 0); i < n; i++) {
        if ((SendMessageA(combo, CB_GETITEMDATA, i, 0) & 0xFF) != style) continue;
        SendMessageA(combo, CB_SETCURSEL, i, 0);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_STYLE, CBN_SELCHANGE), (LPARAM)combo);
        return;
    }
    ADD_FAILURE() << "style " << style << " is not in the list";
}
void SetClientArea(HWND page, bool on) {
    SendMessageA(GetDlgItem(page, IDC_CLIENTAREA), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    Click(page, IDC_CLIENTAREA);
}

bool IsHorizontal() {
    return (GetWindowLongPtrA(SampleTabs(), GWL_STYLE) & (PVLTABSF_HORIZONTAL << 8)) != 0;
}

void SetTabPicture(int i, WORD type, HGDIOBJ picture, WORD location) {
    PVLTABS_TAB tab = {};
    ASSERT_TRUE(PvlTabs_GetTabInfo(SampleTabs(), i, &tab));
    tab.graph.type = type;
    tab.graph.item.hBitmap = (HBITMAP)picture;
    tab.graph.location = location;
    tab.colorBg = RGB(255, 255, 0);
    tab.colorFgSel = RGB(0, 0, 128);
    PvlTabs_SetTabInfo(SampleTabs(), i, &tab);
}

// What the runs of one operation share: the two layout files of the fixture, and a count of the
// runs that alternates the choices, so that each run really changes something.
struct Session {
    std::string good, bad;
    int round = 0;
};

struct Operation {
    const char* id;     // the test's name
    const char* name;   // what the failures say
    void (*run)(Session&);
};

// gtest prints the parameter of a failed test: the operation's name.
void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }

class Leaks : public wizardtest::NewLayoutTest, public ::testing::WithParamInterface<Operation> {
protected:
    // A layout file with pictures, colours and a font of its own, and one the reader refuses.
    void SetUp() override {
        NewLayoutTest::SetUp();
        if (HasFatalFailure()) return;
        session.good = folder.file("pictures.tab");
        session.bad = folder.file("refused.tab");
        SetTabPicture(0, PVLTABS_GRAPH_BITMAP, g_bmpSampleSmall.m_hObject, 3);
        SetTabPicture(1, PVLTABS_GRAPH_BITMAP, g_bmpSampleLarge.m_hObject, 5);
        SetTabPicture(2, PVLTABS_GRAPH_ICON, (HGDIOBJ)g_hSampleIcon, 7);
        WIZARD_LAYOUT& layout = g_pWizardDoc->m_layout;
        layout.colors.colorBg = RGB(0, 128, 128);
        layout.colors.colorFg = RGB(255, 255, 255);
        lstrcpyA(layout.logFont.lfFaceName, "Arial");
        layout.logFont.lfHeight = -16;
        layout.logFont.lfWeight = FW_BOLD;
        layout.fBoldFont = TRUE;
        g_pWizardDoc->RecreateFont();
        ASSERT_TRUE(g_pWizardDoc->OnSaveDocument(session.good.c_str()));
        WritePrivateProfileStringA("PVLTABS_CONTROL", "PVLTABS", "V9.9", session.bad.c_str());
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, session.bad.c_str());
        g_pWizardDoc->SetModifiedFlag(FALSE);
        theApp.OnFileNew();
        Pump();
    }
    void TearDown() override {
        ShowPage(TAB_STYLE, IDD_STYLEPAGE);
        NewLayoutTest::TearDown();
    }

    pvltest::ScratchFolder folder{"wizardleaks"};
    Session session;
};

TEST_P(Leaks, RepeatedRunsGiveBackWhatTheyTake) {
    const Operation& op = GetParam();
    // Each run starts from a new layout (File New, an operation of its own, gives back what it
    // takes).
    auto run = [&] {
        theApp.OnFileNew();
        Pump();
        op.run(session);
        // Everything shown is painted as it now is.
        for (HWND hwnd : {AfxGetMainWnd()->m_hWnd, theApp.m_pSampleDlg->m_hWnd})
            RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump();
        g_pWizardDoc->SetModifiedFlag(FALSE);   // the next File New asks nothing
        // Temporary objects of the windows the run showed and closed go at idle time.
        for (LONG lCount = 0; theApp.OnIdle(lCount); lCount++) {
        }
    };
    pvltest::LiveCounts growth = pvltest::GrowthOver(kRepeats, run);
    // The blocks of the process's heaps are not compared: besides the program's own
    // (operator new's, which are) they hold the system libraries' caches, which go on
    // filling for a few runs after the first, by how much depending on what earlier
    // operations showed.
    growth.process = 0;
    EXPECT_EQ(growth, pvltest::LiveCounts()) << op.name << ": left behind by " << kRepeats << " more runs";
}

// The operations run side by side in test programs of their own: a long one alone, in a program
// named after its id, the short ones a few together (tests/wizardapp/CMakeLists.txt reads the
// ids from the rows below, each row starting on a line of its own with its id, and names the
// shared programs). All of them in one program took two and a half minutes.
const Operation kOperations[] = {
    {"FileNew", "File New", [](Session&) { theApp.OnFileNew(); }},
    {"OpenFile", "opening a file with pictures, colours and a font", [](Session& s) {
         BoxAnswerer boxes;
         ASSERT_NE(g_pWizardDoc->GetDocTemplate()->OpenDocumentFile(s.good.c_str()), nullptr);
         EXPECT_STREQ(g_pWizardDoc->m_layout.logFont.lfFaceName, "Arial");
         EXPECT_TRUE(boxes.seen.empty());
     }},
    {"OpenRefusedFile", "opening a refused file", [](Session& s) {
         BoxAnswerer boxes;
         EXPECT_EQ(g_pWizardDoc->GetDocTemplate()->OpenDocumentFile(s.bad.c_str()), nullptr);
         Pump();
         EXPECT_EQ(boxes.seen.size(), 1u);
     }},
    {"ViewTabs", "visiting every tab of the view", [](Session&) {
         for (int tab = 0; tab < NVIEWTABS; tab++) PvlTabs_SetCurrentTab(pagestest::ViewTabs(), tab);
         PvlTabs_SetCurrentTab(pagestest::ViewTabs(), TAB_STYLE);
     }},
    // OK takes entry 3, which has pictures.
    {"GalleryOK", "the gallery browsed and closed with OK", [](Session&) {
         RunGallery(IDOK, 5);
         PVLTABS_TAB tab = {};
         ASSERT_TRUE(PvlTabs_GetTabInfo(SampleTabs(), 0, &tab));
         EXPECT_NE(tab.graph.type, 0);
     }},
    {"GalleryCancel", "the gallery browsed and closed with Cancel", [](Session&) { RunGallery(IDCANCEL, 3); }},
    {"FontDialog", "a font chosen on the Fonts page", [](Session& s) {
         HWND page = ShowPage(TAB_FONTS, IDD_FONTPAGE);
         ASSERT_NE(page, nullptr);
         const char* size = s.round++ % 2 ? "10" : "12";
         DialogAnswer answer([&](HWND dialog) {
             HWND sizes = GetDlgItem(dialog, 0x472);
             int i = (int)SendMessageA(sizes, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)size);
             SendMessageA(sizes, CB_SETCURSEL, i, 0);
             SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(0x472, CBN_SELCHANGE), (LPARAM)sizes);
             PostMessageA(dialog, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(dialog, IDOK));
         });
         Click(page, IDC_FONT_CHOOSE);
         EXPECT_TRUE(answer.answered());
     }},
    {"LabelEditor", "the label editor accepted and cancelled", [](Session& s) {
         HWND grid = TabsGrid();
         ASSERT_NE(grid, nullptr);
         EditCell(grid, 0, COL_LABEL, 0, s.round++ % 2 ? "Uno" : "One", PVLTREEN_ACCEPTCHILD);
         EditCell(grid, 0, COL_LABEL, 0, "Dropped", PVLTREEN_CANCELCHILD);
     }},
    {"PictureEditor", "the picture editor accepted and cancelled, the enabled cell toggled", [](Session& s) {
         HWND grid = TabsGrid();
         ASSERT_NE(grid, nullptr);
         EditCell(grid, 1, COL_PICTURE, 1 + s.round++ % 3, nullptr, PVLTREEN_ACCEPTCHILD);
         EditCell(grid, 1, COL_PICTURE, 0, nullptr, PVLTREEN_CANCELCHILD);
         ClickCell(grid, 1, COL_ENABLED);
         ClickCell(grid, 1, COL_ENABLED);
     }},
    {"ColourEditor", "the colour editor accepted and cancelled", [](Session& s) {
         HWND grid = TabsGrid();
         ASSERT_NE(grid, nullptr);
         EditCell(grid, 2, COL_BG, 1 + s.round++ % 16, nullptr, PVLTREEN_ACCEPTCHILD);
         EditCell(grid, 2, COL_FGSEL, 2, nullptr, PVLTREEN_CANCELCHILD);
     }},
    {"TipEditor", "the tooltip editor accepted and cancelled", [](Session& s) {
         HWND grid = Grid(TAB_TIPS, IDD_TIPSPAGE, IDC_TIPSGRID);
         ASSERT_NE(grid, nullptr);
         EditCell(grid, 3, 1, 0, s.round++ % 2 ? "A tip" : "Another tip", PVLTREEN_ACCEPTCHILD);
         EditCell(grid, 3, 1, 0, "Dropped", PVLTREEN_CANCELCHILD);
     }},
    {"ColorsPage", "a colour chosen for every area on the Colors page", [](Session& s) {
         HWND page = ShowPage(TAB_COLORS, IDD_COLORPAGE);
         ASSERT_NE(page, nullptr);
         HWND area = GetDlgItem(page, IDC_COLOR_AREA), color = GetDlgItem(page, IDC_COLOR_COLOR);
         HWND inner = (HWND)SendMessageA(color, PVLCOLORM_GETCOMBOBOX, 0, 0);
         ASSERT_NE(inner, nullptr);
         for (int i = 0; i < 6; i++) {
             SendMessageA(area, CB_SETCURSEL, i, 0);
             SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_COLOR_AREA, CBN_SELCHANGE), (LPARAM)area);
             SendMessageA(inner, CB_SETCURSEL, 1 + (s.round + i) % 16, 0);
             SendMessageA(color, WM_COMMAND, MAKEWPARAM(IDC_COLOR_COLOR, CBN_SELCHANGE), (LPARAM)inner);
         }
         s.round++;
         EXPECT_NE(g_pWizardDoc->m_layout.colors.colorBg, PVLTABS_NOCOLOR);
     }},
    {"AboutBox", "the About box opened and closed", [](Session&) {
         DialogAnswer answer([](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
         SendMessageA(AfxGetMainWnd()->m_hWnd, WM_COMMAND, ID_APP_ABOUT, 0);
         EXPECT_TRUE(answer.answered());
     }},
    {"SampleMinimised", "the Sample dialog minimised and restored", [](Session&) {
         HWND sample = theApp.m_pSampleDlg->m_hWnd;
         ShowWindow(sample, SW_MINIMIZE);
         Pump();
         EXPECT_TRUE(IsIconic(sample));
         ShowWindow(sample, SW_RESTORE);
     }},
    {"TabsAddedDeleted", "tabs with pictures added, inserted and deleted", [](Session& s) {
         HWND grid = TabsGrid();
         ASSERT_NE(grid, nullptr);
         HWND page = GetParent(grid);
         SelectRow(grid, 0);
         Click(page, IDC_ADDTAB);
         ASSERT_EQ(PvlTabs_GetTabCount(SampleTabs()), 7);
         EditCell(grid, 6, COL_PICTURE, 2, nullptr, PVLTREEN_ACCEPTCHILD);
         SelectRow(grid, 1);
         Click(page, IDC_INSERTTAB);
         EditCell(grid, 1, COL_PICTURE, 1 + s.round++ % 3, nullptr, PVLTREEN_ACCEPTCHILD);
         for (int row : {6, 1}) {
             SelectRow(grid, row);
             Click(page, IDC_DELETETAB);
         }
         EXPECT_EQ(PvlTabs_GetTabCount(SampleTabs()), 6);
     }},
    {"EveryStyle", "every style chosen, the sample turned and its client area switched off and on", [](Session&) {
         HWND page = ShowPage(TAB_STYLE, IDD_STYLEPAGE);
         ASSERT_NE(page, nullptr);
         // Every style of the list in turn, the vertical ones turning the sample.
         HWND combo = GetDlgItem(page, IDC_STYLE);
         for (int i = 0, n = (int)SendMessageA(combo, CB_GETCOUNT, 0, 0); i < n; i++)
             ChooseStyle(page, (int)(SendMessageA(combo, CB_GETITEMDATA, i, 0) & 0xFF));
         ChooseStyle(page, PVLTABSSTYLE_STANDARD_LEFT);
         EXPECT_FALSE(IsHorizontal());
         ChooseStyle(page, PVLTABSSTYLE_STANDARD);
         EXPECT_TRUE(IsHorizontal());
         SetClientArea(page, false);
         EXPECT_FALSE(g_pWizardDoc->m_layout.fClientArea);
         SetClientArea(page, true);
         EXPECT_TRUE(g_pWizardDoc->m_layout.fClientArea);
     }},
};
std::string OperationId(const ::testing::TestParamInfo<Operation>& info) { return info.param.id; }
INSTANTIATE_TEST_SUITE_P(Operations, Leaks, ::testing::ValuesIn(kOperations), OperationId);

}  // namespace
