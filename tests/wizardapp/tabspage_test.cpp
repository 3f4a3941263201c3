// The wizard's Tabs and ToolTips pages inside the test program (main() instead of WinMain),
// driven with the messages their grids and editors send: the rows read from the live sample,
// the cell editors and what each end of an edit keeps, the buttons, drag and drop, and the
// tooltip grid. PTABS_SHOTS=<folder> also writes a picture of each page there.
#include <gtest/gtest.h>
#include <afxwin.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "color/pvlclr.h"
#include "tree/pvltree.h"
#include "wizard/resource.h"
#include "wizard/cellcolor.h"
#include "wizard/celledit.h"
#include "wizard/inplacecombo.h"
#include "wizard/sampledlg.h"
#include "wizard/samplegraphics.h"
#include "wizard/sampletabs.h"
#include "wizard/tabspage.h"
#include "wizard/tipspage.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"
#include "tests/support/pvltest.h"
#include "tests/support/textink.h"
#include "tests/wizardapp/boxanswer.h"
#include "tests/wizardapp/gridcell.h"
#include "tests/wizardapp/wizardinprocess.h"

namespace {

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (AfxGetThread()->PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

HWND Tabs() { return theApp.m_pSampleTabs->m_hWnd; }
int TabCount() { return (int)SendMessageA(Tabs(), PVLTABSM_GETTABCOUNT, 0, 0); }

PVLTABS_TAB Tab(int i) {
    PVLTABS_TAB tab = {};
    EXPECT_TRUE(SendMessageA(Tabs(), PVLTABSM_GETTABINFO, i, (LPARAM)&tab)) << i;
    return tab;
}
void PutTab(int i, const PVLTABS_TAB& tab) { SendMessageA(Tabs(), PVLTABSM_SETTABINFO, i, (LPARAM)&tab); }
// What the grid edits of a tab besides its label and enabled state: picture, alignment, colours.
std::string Settings(int i) {
    const PVLTABS_TAB tab = Tab(i);
    char text[128];
    snprintf(text, sizeof text, "picture %d %p at %d, colours %08lx %08lx %08lx %08lx", tab.graph.type,
             (void*)tab.graph.item.hBitmap, tab.graph.location, tab.colorFgSel, tab.colorBgSel, tab.colorFg,
             tab.colorBg);
    return text;
}

std::string Label(int i) {
    CString s;
    theApp.m_pSampleTabs->GetTabLabel(i, s);
    return (LPCSTR)s;
}
std::string Tip(int i) {
    CString s;
    theApp.m_pSampleTabs->GetToolTip(i, s);
    return (LPCSTR)s;
}
std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (int i = 0; i < TabCount(); i++) labels.push_back(Label(i));
    return labels;
}

std::string CellText(HWND grid, int item, int column) {
    SendMessageA(grid, PVLTREEM_SETTEXTCOLUMN, column, 0);
    char text[PVLTREE_MAXTEXT] = "";
    SendMessageA(grid, PVLTREEM_GETTEXT, item, (LPARAM)text);
    SendMessageA(grid, PVLTREEM_SETTEXTCOLUMN, 0, 0);
    return text;
}
PVLTREE_CELL Cell(HWND grid, int item, int column) {
    PVLTREE_CELL cell = {PVLTREE_CELLVERSION, item, column};
    SendMessageA(grid, PVLTREEM_GETCELL, 0, (LPARAM)&cell);
    return cell;
}

// A click in the middle of a cell, with what it brings about.
void ClickCell(HWND grid, int item, int column) {
    ASSERT_TRUE(wizardtest::PressCell(grid, item, column)) << item << "," << column;
    Pump();
}

// What the grid sends its parent.
void GridNotify(HWND grid, UINT code) {
    SendMessageA(GetParent(grid), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(grid), code), (LPARAM)grid);
}
void Click(HWND page, int id) {
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(page, id));
}
// The in-place child windows of a grid.
int ChildCount(HWND grid) {
    int n = 0;
    for (HWND h = GetWindow(grid, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) n++;
    return n;
}

// A key typed as the user types it, with the focus on focus (the grid's keyboard hook sees
// it): true once the window gone has been destroyed.
bool TypeKeyUntilGone(HWND focus, WORD vk, HWND gone) {
    SetForegroundWindow(AfxGetMainWnd()->m_hWnd);
    SetFocus(focus);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
    for (int i = 0; i < 250 && IsWindow(gone); i++) {
        Sleep(20);
        Pump();
    }
    return !IsWindow(gone);
}

// Keys typed as the user types them (pressed in order, released in reverse), through the
// thread's message loop as the program's runs it; returns once the loop has handled them.
void Type(std::initializer_list<WORD> keys) {
    pvltest::TypeKeys(keys);
    pvltest::WaitForInput(Pump);
}
// A left click at a point of the window, as the mouse gives it, handled by the loop.
void ClickAt(HWND hwnd, POINT pt) {
    ClientToScreen(hwnd, &pt);
    pvltest::SendInputs(pvltest::LeftClickAt(pt));
    pvltest::WaitForInput(Pump);
}
// The pointer moved to a point of the screen (a button held or not), until taken() says the
// program has seen it there. The X server reports earlier moves of its pointer some time later
// (the Wine desktop's cursor follows it), which can take the cursor back to where it was: the
// move is given again whenever the cursor is found elsewhere. Such a report can also put the
// cursor on the point without a move message, after the move given there was overtaken: while
// the cursor stays there untaken, the pointer goes a pixel up and back. False when the program
// never took it.
bool MoveMouseUntil(POINT pt, const std::function<bool()>& taken) {
    INPUT move = pvltest::LeftClickAt(pt)[0];
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    INPUT aside = pvltest::LeftClickAt(POINT{pt.x, pt.y - 1})[0];
    aside.mi.dwFlags = move.mi.dwFlags;
    const DWORD start = GetTickCount();
    for (int untaken = 0;; untaken++) {
        POINT at;
        if (!GetCursorPos(&at) || at.x != pt.x || at.y != pt.y) pvltest::SendInputs({move});
        else if (untaken % 10 == 9) pvltest::SendInputs({aside, move});
        Pump();
        if (taken()) return true;
        if (GetTickCount() - start > pvltest::kInputBoundMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
}

// The window that has the keyboard focus, as the system tells it (NULL: none has).
HWND ThreadFocus() {
    GUITHREADINFO gti = {};
    gti.cbSize = sizeof gti;
    GetGUIThreadInfo(GetCurrentThreadId(), &gti);
    return gti.hwndFocus;
}
std::string Describe(HWND hwnd) {
    return hwnd ? pvltest::ClassName(hwnd) + " " + std::to_string(GetDlgCtrlID(hwnd)) : std::string("nothing");
}

// Every view of the document shows it again (hint 0).
void Refresh() { g_pWizardDoc->UpdateAllViews(NULL, 0, NULL); }

HWND TabView() { return GetDlgItem(GetDlgItem(AfxGetMainWnd()->m_hWnd, 0xE900), 1); }
HWND ViewTabs() { return GetDlgItem(TabView(), IDC_VIEWTABS); }

template <class T>
T* ShowPage(int tab, int id) {
    SendMessageA(ViewTabs(), PVLTABSM_SETCURRENTTAB, tab, 0);
    Pump();
    HWND page = GetDlgItem(TabView(), id);
    return page ? dynamic_cast<T*>(CWnd::FromHandlePermanent(page)) : nullptr;
}

// Writes the picture of the frame and the Sample dialog as a .bmp into $PTABS_SHOTS, when set.
void Shot(const char* name) {
    const char* dir = getenv("PTABS_SHOTS");
    if (!dir) return;
    HWND frame = AfxGetMainWnd()->m_hWnd;
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RedrawWindow(theApp.m_pSampleDlg->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    RECT rc;
    GetWindowRect(frame, &rc);
    RECT rs;
    GetWindowRect(theApp.m_pSampleDlg->m_hWnd, &rs);
    UnionRect(&rc, &rc, &rs);
    pvltest::Dib shot(rc.right - rc.left, rc.bottom - rc.top);
    HDC screen = GetDC(nullptr);
    BitBlt(shot.dc(), 0, 0, shot.width(), shot.height(), screen, rc.left, rc.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    shot.save(std::string(dir) + "\\" + name + ".bmp");
}

// A page of the tabbed view with a grid, shown for a new layout; an edit a test leaves open
// is cancelled.
template <class Page, int kTab, int kId>
class GridPage : public wizardtest::NewLayoutTest {
protected:
    Page* page = nullptr;
    HWND hpage = nullptr, grid = nullptr;
    void SetUp() override {
        NewLayoutTest::SetUp();
        if (HasFatalFailure()) return;
        page = ShowPage<Page>(kTab, kId);
        ASSERT_NE(page, nullptr);
        hpage = page->m_hWnd;
        grid = page->m_grid.m_hWnd;
        ASSERT_NE(grid, nullptr);
    }
    void TearDown() override {
        GridNotify(grid, PVLTREEN_CANCELCHILD);
        NewLayoutTest::TearDown();
    }
};

class TabsPage : public GridPage<CTabsPage, 1, IDD_TABSPAGE> {
protected:
    void SetUp() override {
        GridPage::SetUp();
        if (HasFatalFailure()) return;
        Refresh();
        ASSERT_EQ(SendMessageA(grid, PVLTREEM_GETCOUNT, 0, 0), 6);
        g_pWizardDoc->SetModifiedFlag(FALSE);
    }
    int Rows() { return (int)SendMessageA(grid, PVLTREEM_GETCOUNT, 0, 0); }
    void Select(int item) {
        SendMessageA(grid, PVLTREEM_SETCARET, item, 0);
        SendMessageA(grid, PVLTREEM_SETSEL, item, 0);
        GridNotify(grid, PVLTREEN_SELCHANGE);
    }
    bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(hpage, id)) != FALSE; }
    bool Modified() { return g_pWizardDoc->IsModified() != FALSE; }
    // Chooses an entry of the open drop-down as the user does: the list sends CBN_SELCHANGE,
    // which reaches the page through the grid.
    void Choose(HWND list, int index) {
        SendMessageA(list, CB_SETCURSEL, index, 0);
        HWND from = list;
        if (HWND inner = (HWND)SendMessageA(list, PVLCOLORM_GETCOMBOBOX, 0, 0)) from = inner;
        SendMessageA(GetParent(from), WM_COMMAND, MAKEWPARAM(101, CBN_SELCHANGE), (LPARAM)from);
    }
};

TEST_F(TabsPage, TheGridShowsEveryTabOfTheSample) {
    PVLTABS_TAB tab = Tab(1);
    tab.colorBgSel = RGB(255, 0, 0);
    tab.graph.type = PVLTABS_GRAPH_BITMAP;
    tab.graph.item.hBitmap = (HBITMAP)g_bmpSampleLarge.m_hObject;
    tab.graph.location = 5;
    PutTab(1, tab);
    struct Bitmap {
        HBITMAP h = CreateBitmap(4, 4, 1, 1, nullptr);
        ~Bitmap() { DeleteObject(h); }
    } other;
    tab = Tab(2);
    tab.graph.type = PVLTABS_GRAPH_BITMAP;   // somebody else's bitmap
    tab.graph.item.hBitmap = other.h;
    tab.graph.location = 2;
    tab.fEnabled = FALSE;
    PutTab(2, tab);
    Refresh();

    ASSERT_EQ(Rows(), TabCount());
    for (int i = 0; i < Rows(); i++) EXPECT_EQ(CellText(grid, i, 0), Label(i));
    EXPECT_EQ(CellText(grid, 0, 2), "(None)");
    EXPECT_EQ(CellText(grid, 0, 3), "(None)");
    EXPECT_EQ(CellText(grid, 1, 2), "Large Bitmap");
    EXPECT_EQ(CellText(grid, 1, 3), "Top");
    EXPECT_EQ(CellText(grid, 2, 2), "(None)");
    EXPECT_EQ(CellText(grid, 2, 3), "Right, Aligned");
    EXPECT_EQ(Cell(grid, 0, 1).hBitmap, page->m_hbmEnabled);
    EXPECT_EQ(Cell(grid, 2, 1).hBitmap, page->m_hbmDisabled);
    EXPECT_EQ(CellText(grid, 1, 4), "(Default)");
    EXPECT_EQ(CellText(grid, 1, 5), "");
    EXPECT_EQ(Cell(grid, 1, 5).colorBg, RGB(255, 0, 0));
    EXPECT_EQ(Cell(grid, 1, 5).colorBgSel, RGB(255, 0, 0));
    PVLTREE_COLUMNEX* cols = nullptr;
    ASSERT_EQ(SendMessageA(grid, PVLTREEM_GETCOLUMNSEX, 0, (LPARAM)&cols), 8);
    const char* titles[] = {"Label", "Enabled", "Sample Picture", "Picture Alignment", "ForeColor (active)",
                            "BackColor (active)", "ForeColor", "BackColor"};
    for (int i = 0; i < 8; i++) EXPECT_STREQ(cols[i].title, titles[i]);
    EXPECT_EQ(cols[5].width, cols[4].width);
    EXPECT_EQ(cols[7].width, cols[4].width);
    EXPECT_FALSE(Modified());
}

TEST_F(TabsPage, AddInsertDeleteAndTheButtonsTheyEnable) {
    Select(1);
    Click(hpage, IDC_ADDTAB);
    EXPECT_EQ(TabCount(), 7);
    EXPECT_EQ(Label(6), "New");
    EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETSEL, 0, 0), 6);
    EXPECT_EQ(CellText(grid, 6, 0), "New");
    EXPECT_TRUE(Modified());

    Select(2);
    Click(hpage, IDC_INSERTTAB);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"&One", "&Two", "New", "T&hree", "&Four", "F&ive", "&Six", "New"}));
    EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETSEL, 0, 0), 2);

    Select(0);
    Click(hpage, IDC_DELETETAB);
    EXPECT_EQ(Label(0), "&Two");
    EXPECT_EQ(Rows(), 7);
    EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETSEL, 0, 0), 0);

    while (TabCount() > 0) {
        Select(0);
        Click(hpage, IDC_DELETETAB);
    }
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(Enabled(IDC_ADDTAB));
    for (int id : {IDC_INSERTTAB, IDC_DELETETAB, IDC_COPYCOLORS, IDC_COPYALLCOLORS}) EXPECT_FALSE(Enabled(id)) << id;

    // A full control takes no more: Add and Insert change nothing, not even the selection,
    // and say why.
    for (int i = 0; i < PVLTABS_MAXTABS; i++) SendMessageA(Tabs(), PVLTABSM_ADDTAB, 0, (LPARAM) "T");
    Refresh();
    Select(3);
    g_pWizardDoc->SetModifiedFlag(FALSE);
    for (int id : {IDC_ADDTAB, IDC_INSERTTAB}) {
        wizardtest::BoxAnswerer boxes;
        Click(hpage, id);
        EXPECT_EQ(boxes.seen, std::vector<std::string>{"A tab control can hold at most 128 tabs."}) << id;
        EXPECT_EQ(TabCount(), PVLTABS_MAXTABS) << id;
        EXPECT_EQ(Rows(), PVLTABS_MAXTABS) << id;
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETSEL, 0, 0), 3) << id;
        EXPECT_TRUE(Enabled(IDC_DELETETAB)) << id;
        EXPECT_FALSE(Modified()) << id;
    }
}

// Deleting the selected last row each time: the new last row takes the selection, and
// the buttons that need one stay enabled until no row is left.
TEST_F(TabsPage, DeletingTheLastRowSelectsTheNewLastRow) {
    Select(5);
    for (int count = 5; count > 0; count--) {
        Click(hpage, IDC_DELETETAB);
        ASSERT_EQ(TabCount(), count);
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETSEL, 0, 0), count - 1) << count;
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETCARET, 0, 0), count - 1) << count;
        for (int id : {IDC_DELETETAB, IDC_INSERTTAB, IDC_COPYCOLORS}) EXPECT_TRUE(Enabled(id)) << id << " " << count;
    }
    Click(hpage, IDC_DELETETAB);
    EXPECT_EQ(TabCount(), 0);
    EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETSEL, 0, 0), -1);
    EXPECT_TRUE(Enabled(IDC_ADDTAB));
    for (int id : {IDC_INSERTTAB, IDC_DELETETAB, IDC_COPYCOLORS, IDC_COPYALLCOLORS}) EXPECT_FALSE(Enabled(id)) << id;
}

// A row added or inserted far from the top of a long list is scrolled into view with the
// caret on it; the grid keeps its place otherwise.
TEST_F(TabsPage, AnAddedOrInsertedRowIsScrolledIntoView) {
    for (int i = 0; i < 40; i++) SendMessageA(Tabs(), PVLTABSM_ADDTAB, 0, (LPARAM) "T");
    Refresh();
    auto shown = [&](int item) {
        const int top = (int)SendMessageA(grid, PVLTREEM_GETTOPINDEX, 0, 0);
        return item >= top && item < top + (int)SendMessageA(grid, PVLTREEM_GETFULLVISIBLECOUNT, 0, 0);
    };
    Select(0);
    ASSERT_FALSE(shown(Rows() - 1)) << "the list is longer than the grid";
    Click(hpage, IDC_ADDTAB);
    EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETCARET, 0, 0), Rows() - 1);
    EXPECT_TRUE(shown(Rows() - 1));

    SendMessageA(grid, PVLTREEM_SETTOPINDEX, 0, 0);
    Select(30);
    SendMessageA(grid, PVLTREEM_SETTOPINDEX, 0, 0);
    ASSERT_FALSE(shown(30));
    Click(hpage, IDC_INSERTTAB);
    EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETCARET, 0, 0), 30);
    EXPECT_TRUE(shown(30));
}

TEST_F(TabsPage, CopyColorsCopiesTheActiveColoursOfOneOrEveryTab) {
    for (int i = 0; i < 3; i++) {
        PVLTABS_TAB tab = Tab(i);
        tab.colorFgSel = RGB(0, 0, 128 + i);
        tab.colorBgSel = RGB(255, 255, i);
        PutTab(i, tab);
    }
    Refresh();
    Select(1);
    Click(hpage, IDC_COPYCOLORS);
    EXPECT_EQ(Tab(1).colorFg, RGB(0, 0, 129));
    EXPECT_EQ(Tab(1).colorBg, RGB(255, 255, 1));
    EXPECT_EQ(Tab(0).colorBg, PVLTABS_NOCOLOR);
    EXPECT_EQ(Cell(grid, 1, 7).colorBg, RGB(255, 255, 1));
    EXPECT_TRUE(Modified());
    Click(hpage, IDC_COPYALLCOLORS);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(Tab(i).colorFg, RGB(0, 0, 128 + i)) << i;
        EXPECT_EQ(Tab(i).colorBg, RGB(255, 255, i)) << i;
    }
    EXPECT_EQ(Tab(5).colorBg, PVLTABS_NOCOLOR);
}

TEST_F(TabsPage, TheLabelIsTakenOnlyWhenTheEditIsAccepted) {
    ClickCell(grid, 2, 0);
    ASSERT_NE(page->m_pEdit, nullptr);
    HWND edit = page->m_pEdit->m_hWnd;
    EXPECT_EQ(GetDlgCtrlID(edit), 100);
    EXPECT_EQ(GetParent(edit), grid);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 39);
    char text[64];
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "T&hree");
    EXPECT_FALSE(GetWindowLongA(edit, GWL_STYLE) & ES_MULTILINE);

    // Losing the focus first ends the edit through the edit's own cancel request.
    SetWindowTextA(edit, "Dropped");
    SetFocus(GetDlgItem(hpage, IDC_ADDTAB));
    Pump();
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(page->m_pEdit, nullptr);
    EXPECT_EQ(Label(2), "T&hree");
    EXPECT_EQ(CellText(grid, 2, 0), "T&hree");
    EXPECT_FALSE(Modified());

    // Accepted while the edit has the focus: destroying it loses the focus, whose cancel
    // request must find nothing left to delete.
    ClickCell(grid, 2, 0);
    ASSERT_NE(page->m_pEdit, nullptr);
    edit = page->m_pEdit->m_hWnd;
    ASSERT_EQ(GetFocus(), edit);
    SetWindowTextA(edit, "Renamed");
    GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    Pump();
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(page->m_pEdit, nullptr);
    EXPECT_EQ(ChildCount(grid), 0);
    EXPECT_EQ(Label(2), "Renamed");
    EXPECT_EQ(CellText(grid, 2, 0), "Renamed");
    EXPECT_EQ(GetFocus(), grid);
    EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETINACTIVESEL, 0, 0), 1);
    EXPECT_TRUE(Modified());

    // Every other order: cancel then accept, accept twice, cancel twice, a grid change.
    ClickCell(grid, 3, 0);
    GridNotify(grid, PVLTREEN_CANCELCHILD);
    GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    GridNotify(grid, PVLTREEN_CANCELCHILD);
    EXPECT_EQ(ChildCount(grid), 0);
    ClickCell(grid, 3, 0);
    GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    EXPECT_EQ(ChildCount(grid), 0);
    ClickCell(grid, 3, 0);
    ClickCell(grid, 4, 0);   // a second cell: the first editor goes, one stays
    EXPECT_EQ(ChildCount(grid), 1);
    SendMessageA(grid, PVLTREEM_MAKEITEMVISIBLE, 0, 0);   // changes the grid: it asks to cancel
    EXPECT_EQ(ChildCount(grid), 0);
    EXPECT_EQ(page->m_pEdit, nullptr);
    EXPECT_EQ(Label(3), "&Four");
}

// Keys typed in the label editor as the user types them: Tab and Enter take the label, Esc
// drops it.
TEST_F(TabsPage, KeysAcceptOrCancelTheLabel) {
    struct Case { WORD vk; const char* typed; const char* label; };
    const Case cases[] = {{VK_TAB, "Tabbed", "Tabbed"}, {VK_RETURN, "Entered", "Entered"}, {VK_ESCAPE, "Escaped", "Entered"}};
    for (const Case& c : cases) {
        ClickCell(grid, 0, 0);
        ASSERT_NE(page->m_pEdit, nullptr);
        HWND edit = page->m_pEdit->m_hWnd;
        SetWindowTextA(edit, c.typed);
        EXPECT_TRUE(TypeKeyUntilGone(edit, c.vk, edit)) << c.vk;
        EXPECT_EQ(page->m_pEdit, nullptr) << c.vk;
        EXPECT_EQ(Label(0), c.label) << c.vk;
    }
}

// Tab and Shift+Tab, typed as the user types them, take the cell's value in every editor and
// leave the focus on the grid, where the keys go on working: Down moves the caret. The colour
// drop-down keeps the focus on its inner combo box, never on the editor window itself.
TEST_F(TabsPage, TabOutOfAnEditorLeavesTheFocusOnTheGrid) {
    struct Case { int column; bool shift; };
    const Case cases[] = {{0, false}, {0, true}, {2, false}, {2, true}, {3, false}, {4, false},
                          {4, true}, {5, false}, {6, true}, {7, false}, {7, true}};
    const PVLTABS_TAB original = Tab(1);
    const std::string label = Label(1);
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column) + (c.shift ? ", Shift+Tab" : ", Tab"));
        PutTab(1, original);
        SendMessageA(Tabs(), PVLTABSM_SETTABLABEL, 1, (LPARAM)label.c_str());
        Refresh();
        SetForegroundWindow(AfxGetMainWnd()->m_hWnd);
        ClickCell(grid, 1, c.column);
        ASSERT_EQ(ChildCount(grid), 1);
        HWND editor = GetWindow(grid, GW_CHILD);
        ASSERT_TRUE(ThreadFocus() == editor || IsChild(editor, ThreadFocus())) << Describe(ThreadFocus());
        const std::string before = Settings(1);
        if (c.column == 0) {
            SetWindowTextA(editor, "Tabbed");
        } else {
            Type({VK_DOWN});   // the next entry of the open list
            ASSERT_NE(Settings(1), before) << "the choice was not applied";
        }
        const std::string chosen = Settings(1);
        const std::string cell = CellText(grid, 1, c.column);
        if (c.shift) Type({VK_SHIFT, VK_TAB});
        else Type({VK_TAB});

        EXPECT_FALSE(IsWindow(editor));
        EXPECT_EQ(ChildCount(grid), 0);
        EXPECT_TRUE(page->m_pEdit == nullptr && page->m_pCombo == nullptr && page->m_pColor == nullptr);
        if (c.column == 0) {
            EXPECT_EQ(Label(1), "Tabbed");
            EXPECT_EQ(CellText(grid, 1, 0), "Tabbed");
        } else {
            EXPECT_EQ(Settings(1), chosen) << "the choice was not kept";
            if (c.column >= 4) {
                EXPECT_EQ(Cell(grid, 1, c.column).colorBg, RGB(0, 0, 0));   // Black
            } else {
                EXPECT_NE(CellText(grid, 1, c.column), cell);
            }
        }
        EXPECT_EQ(ThreadFocus(), grid) << Describe(ThreadFocus());
        ASSERT_EQ(SendMessageA(grid, PVLTREEM_GETCARET, 0, 0), 1);
        Type({VK_DOWN});
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETCARET, 0, 0), 2);
    }
}

// Enter, typed as the user types it, ends a drop-down cell's edit with the entry chosen by Down,
// whether the list is open or closed by F4 first: the editor goes, the tab keeps the choice,
// the focus is on the grid on that row, and an Escape afterwards changes nothing.
TEST_F(TabsPage, EnterEndsADropDownWithItsChoice) {
    const PVLTABS_TAB original = Tab(1);
    for (int column : {2, 3, 7}) {
        for (bool closedFirst : {false, true}) {
            SCOPED_TRACE("column " + std::to_string(column) + (closedFirst ? ", list closed" : ", list open"));
            PutTab(1, original);
            Refresh();
            g_pWizardDoc->SetModifiedFlag(FALSE);
            SetForegroundWindow(AfxGetMainWnd()->m_hWnd);
            ClickCell(grid, 1, column);
            ASSERT_EQ(ChildCount(grid), 1);
            const HWND editor = GetWindow(grid, GW_CHILD);
            HWND combo = editor;
            if (HWND inner = (HWND)SendMessageA(editor, PVLCOLORM_GETCOMBOBOX, 0, 0)) combo = inner;
            ASSERT_EQ(ThreadFocus(), combo) << Describe(ThreadFocus());
            ASSERT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
            if (closedFirst) {
                Type({VK_F4});
                ASSERT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
            }
            const std::string before = Settings(1);
            Type({VK_DOWN});
            const std::string chosen = Settings(1);
            ASSERT_NE(chosen, before) << "the choice was not applied";
            const std::string cell = CellText(grid, 1, column);

            Type({VK_RETURN});
            EXPECT_FALSE(IsWindow(editor));
            EXPECT_EQ(ChildCount(grid), 0);
            EXPECT_TRUE(page->m_pEdit == nullptr && page->m_pCombo == nullptr && page->m_pColor == nullptr);
            EXPECT_EQ(Settings(1), chosen);
            if (column == 7) EXPECT_EQ(Cell(grid, 1, column).colorBg, RGB(0, 0, 0));   // Black
            else EXPECT_NE(CellText(grid, 1, column), cell);
            EXPECT_TRUE(Modified());
            EXPECT_EQ(ThreadFocus(), grid) << Describe(ThreadFocus());
            EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETCARET, 0, 0), 1);

            Type({VK_ESCAPE});
            EXPECT_EQ(Settings(1), chosen);
            EXPECT_TRUE(Modified());
            EXPECT_EQ(ThreadFocus(), grid) << Describe(ThreadFocus());
        }
    }
}

// With its list open, Enter takes the entry the pointer rests on, which the list highlights
// without telling its drop-down.
TEST_F(TabsPage, EnterTakesTheEntryHighlightedInTheOpenList) {
    SetForegroundWindow(AfxGetMainWnd()->m_hWnd);
    ClickCell(grid, 1, 2);
    ASSERT_NE(page->m_pCombo, nullptr);
    const HWND combo = page->m_pCombo->m_hWnd;
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    ASSERT_TRUE(IsWindowVisible(info.hwndList));
    const int icon = 3;
    RECT rc;
    ASSERT_NE(SendMessageA(info.hwndList, LB_GETITEMRECT, icon, (LPARAM)&rc), LB_ERR);
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ClientToScreen(info.hwndList, &pt);
    ASSERT_TRUE(MoveMouseUntil(pt, [&] { return SendMessageA(combo, CB_GETCURSEL, 0, 0) == icon; }))
        << "the list highlights " << SendMessageA(combo, CB_GETCURSEL, 0, 0);
    ASSERT_EQ(Tab(1).graph.type, 0) << "the highlight was applied before Enter";

    Type({VK_RETURN});
    EXPECT_FALSE(IsWindow(combo));
    EXPECT_EQ(Tab(1).graph.type, PVLTABS_GRAPH_ICON);
    EXPECT_EQ(CellText(grid, 1, 2), "Icon");
    EXPECT_EQ(ThreadFocus(), grid) << Describe(ThreadFocus());
}

// Every other way out of an editor leaves the focus in the grid too: Esc, Enter and a click
// elsewhere in the grid (the first click on a dropped list only closes it).
TEST_F(TabsPage, NoWayOutOfAnEditorLeavesTheFocusOnNothing) {
    enum Way { ESCAPE, ENTER, CLICK };
    const char* const names[] = {"Esc", "Enter", "a click"};
    const int header = (int)SendMessageA(grid, PVLTREEM_GETROWHEADERWIDTH, 0, 0);
    for (int column : {0, 2, 7}) {
        for (Way way : {ESCAPE, ENTER, CLICK}) {
            SCOPED_TRACE("column " + std::to_string(column) + ", " + names[way]);
            SetForegroundWindow(AfxGetMainWnd()->m_hWnd);
            ClickCell(grid, 1, column);
            ASSERT_EQ(ChildCount(grid), 1);
            HWND editor = GetWindow(grid, GW_CHILD);
            switch (way) {
            case ESCAPE: Type({VK_ESCAPE}); break;
            case ENTER: Type({VK_RETURN}); break;
            case CLICK: {
                RECT rc;
                SendMessageA(grid, PVLTREEM_GETITEMRECT, 4, (LPARAM)&rc);
                const POINT pt = {header / 2, (rc.top + rc.bottom) / 2};   // row 4's header
                for (int i = 0; i < 2 && IsWindow(editor); i++) ClickAt(grid, pt);
                EXPECT_FALSE(IsWindow(editor));
                break;
            }
            }
            const HWND focus = ThreadFocus();
            EXPECT_TRUE(focus == grid || IsChild(grid, focus)) << Describe(focus);
            if (!IsWindow(editor)) {
                EXPECT_EQ(focus, grid) << Describe(focus);
            }
            GridNotify(grid, PVLTREEN_CANCELCHILD);
        }
    }
}

// Every button, pressed by its letter (as the dialog manager takes it: the first enabled button
// of that letter from the focus on) or by the mouse, on the first, a middle, the last and the only row, with no editor, the label's edit or
// a dropped list open on that row: the button does its work and the focus stays on it, or goes
// to the grid where the work disabled it (the only row deleted); never on nothing. On the grid
// the keys go on working: Down or Up moves its caret.
TEST_F(TabsPage, NoButtonLeavesTheFocusOnNothing) {
    struct Button { int id; WORD letter; int added; };
    const Button buttons[] = {{IDC_ADDTAB, 'A', 1}, {IDC_INSERTTAB, 'I', 1}, {IDC_DELETETAB, 'D', -1},
                              {IDC_COPYCOLORS, 'C', 0}, {IDC_COPYALLCOLORS, 'C', 0}};
    struct Row { const char* name; int count, item; std::vector<WORD> keys; };
    const Row rows[] = {{"the first row", 6, 0, {VK_HOME}},
                        {"a middle row", 6, 2, {VK_DOWN, VK_DOWN}},
                        {"the last row", 6, 5, {VK_END}},
                        {"the only row", 1, 0, {VK_END}}};
    enum Editor { NONE, LABEL, LIST };
    const char* const editors[] = {"no editor", "the label's edit", "a dropped list"};
    for (const Button& b : buttons) {
        for (const Row& r : rows) {
            for (Editor editor : {NONE, LABEL, LIST}) {
                for (bool mouse : {false, true}) {
                    // While a row is selected the dialog manager gives the shared letter to Copy
                    // Colors from wherever the focus is, Copy All Colors' own included.
                    if (!mouse && b.id == IDC_COPYALLCOLORS) continue;
                    SCOPED_TRACE(std::string(mouse ? "a click on " : "the letter of ") + Describe(GetDlgItem(hpage, b.id)) +
                                 " on " + r.name + " with " + editors[editor]);
                    // Tabs whose active colours are not their inactive ones.
                    GridNotify(grid, PVLTREEN_CANCELCHILD);
                    while (TabCount() > 0) SendMessageA(Tabs(), PVLTABSM_DELETETAB, 0, 0);
                    for (int i = 0; i < r.count; i++) {
                        SendMessageA(Tabs(), PVLTABSM_ADDTAB, 0, (LPARAM)("T" + std::to_string(i)).c_str());
                        PVLTABS_TAB tab = Tab(i);
                        tab.colorBgSel = RGB(255, 255, i);
                        PutTab(i, tab);
                    }
                    Refresh();
                    SetForegroundWindow(AfxGetMainWnd()->m_hWnd);
                    SetFocus(grid);
                    Select(0);   // the keys move a caret that is on a row
                    for (WORD key : r.keys) Type({key});
                    ASSERT_EQ(SendMessageA(grid, PVLTREEM_GETSEL, 0, 0), r.item);
                    if (editor != NONE) {
                        ClickCell(grid, r.item, editor == LABEL ? 0 : 2);
                        ASSERT_EQ(ChildCount(grid), 1);
                    }

                    const HWND button = GetDlgItem(hpage, b.id);
                    auto done = [&] {
                        if (TabCount() != r.count + b.added) return false;
                        if (b.id == IDC_COPYCOLORS) return Tab(r.item).colorBg == RGB(255, 255, r.item);
                        if (b.id == IDC_COPYALLCOLORS) return Tab(r.count - 1).colorBg == RGB(255, 255, r.count - 1);
                        return true;
                    };
                    if (mouse) {
                        RECT rc;
                        GetClientRect(button, &rc);
                        // The first click on a dropped list's outside only closes it.
                        for (int i = 0; i < 2 && !done(); i++) ClickAt(button, {rc.right / 2, rc.bottom / 2});
                    } else {
                        Type({VK_MENU, b.letter});
                    }
                    EXPECT_TRUE(done());
                    EXPECT_EQ(ChildCount(grid), 0);

                    const HWND focus = ThreadFocus();
                    EXPECT_EQ(focus, IsWindowEnabled(button) ? button : grid) << Describe(focus);
                    EXPECT_TRUE(focus != nullptr && IsWindowEnabled(focus) && IsWindowVisible(focus));
                    const int count = Rows();
                    if (focus == grid && count > 1) {
                        const int caret = (int)SendMessageA(grid, PVLTREEM_GETCARET, 0, 0);
                        ASSERT_GE(caret, 0);
                        const bool down = caret + 1 < count;
                        Type({WORD(down ? VK_DOWN : VK_UP)});
                        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETCARET, 0, 0), down ? caret + 1 : caret - 1);
                    } else if (focus == grid && count == 0) {
                        // Nothing to move to: the next key the user wants adds a row.
                        Type({VK_MENU, 'A'});
                        EXPECT_EQ(TabCount(), 1);
                    }
                }
            }
        }
    }
}

TEST_F(TabsPage, TheEnabledCellTogglesWithoutAnEditor) {
    ClickCell(grid, 1, 1);
    EXPECT_FALSE(Tab(1).fEnabled);
    EXPECT_EQ(Cell(grid, 1, 1).hBitmap, page->m_hbmDisabled);
    EXPECT_EQ(ChildCount(grid), 0);
    EXPECT_TRUE(Modified());
    ClickCell(grid, 1, 1);
    EXPECT_TRUE(Tab(1).fEnabled);
    EXPECT_EQ(Cell(grid, 1, 1).hBitmap, page->m_hbmEnabled);
}

TEST_F(TabsPage, PictureChoicesRemapTheAlignment) {
    PVLTABS_TAB tab = Tab(0);
    tab.graph.location = 1;
    PutTab(0, tab);
    tab = Tab(1);
    tab.graph.type = PVLTABS_GRAPH_ICON;
    tab.graph.item.hIcon = g_hSampleIcon;
    tab.graph.location = 5;
    PutTab(1, tab);
    Refresh();

    ClickCell(grid, 0, 2);
    ASSERT_NE(page->m_pCombo, nullptr);
    HWND list = page->m_pCombo->m_hWnd;
    EXPECT_EQ(GetDlgCtrlID(list), 101);
    EXPECT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 0);
    Choose(list, 3);   // "Icon": Left, Aligned becomes the picture's Left, Aligned
    EXPECT_EQ(Tab(0).graph.type, PVLTABS_GRAPH_ICON);
    EXPECT_EQ(Tab(0).graph.item.hIcon, g_hSampleIcon);
    EXPECT_EQ(Tab(0).graph.location, 3);
    EXPECT_EQ(CellText(grid, 0, 3), "Left, Aligned");
    Choose(list, 1);
    EXPECT_EQ(Tab(0).graph.type, PVLTABS_GRAPH_BITMAP);
    EXPECT_EQ(Tab(0).graph.item.hBitmap, (HBITMAP)g_bmpSampleSmall.m_hObject);
    GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    EXPECT_EQ(CellText(grid, 0, 2), "Small Bitmap");
    EXPECT_EQ(ChildCount(grid), 0);

    ClickCell(grid, 1, 2);
    ASSERT_NE(page->m_pCombo, nullptr);
    EXPECT_EQ(SendMessageA(page->m_pCombo->m_hWnd, CB_GETCURSEL, 0, 0), 3);
    Choose(page->m_pCombo->m_hWnd, 0);   // "(None)": Top has no text-only form
    EXPECT_EQ(Tab(1).graph.type, 0);
    EXPECT_EQ(Tab(1).graph.location, 0);
    EXPECT_EQ(CellText(grid, 1, 3), "(None)");
    GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    EXPECT_EQ(page->m_pCombo, nullptr);
    EXPECT_EQ(CellText(grid, 1, 2), "(None)");

    // The alignment list offers what the tab's picture allows.
    ClickCell(grid, 1, 3);
    ASSERT_NE(page->m_pCombo, nullptr);
    list = page->m_pCombo->m_hWnd;
    EXPECT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 3);
    Choose(list, 2);
    EXPECT_EQ(Tab(1).graph.location, 2);
    GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    EXPECT_EQ(CellText(grid, 1, 3), "Right, Aligned");
    ClickCell(grid, 0, 3);
    ASSERT_NE(page->m_pCombo, nullptr);
    list = page->m_pCombo->m_hWnd;
    ASSERT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 6);
    Choose(list, 5);
    EXPECT_EQ(Tab(0).graph.location, 8);
    GridNotify(grid, PVLTREEN_CANCELCHILD);
    EXPECT_EQ(ChildCount(grid), 0);
}

// The alignment list opens on the entry that is the cell's whole text, not the first that
// begins with it ("Left" begins "Left, Aligned"): taken unchanged, cell and tab still agree.
TEST_F(TabsPage, TheAlignmentListOpensOnTheCellsOwnEntry) {
    struct Case { WORD type; WORD location; const char* text; };
    const Case cases[] = {{PVLTABS_GRAPH_ICON, 7, "Left"}, {PVLTABS_GRAPH_ICON, 8, "Right"},
                          {PVLTABS_GRAPH_ICON, 3, "Left, Aligned"}, {PVLTABS_GRAPH_ICON, 4, "Right, Aligned"},
                          {PVLTABS_GRAPH_ICON, 6, "Bottom"}, {0, 2, "Right, Aligned"}, {0, 0, "(None)"}};
    for (const Case& c : cases) {
        PVLTABS_TAB tab = Tab(0);
        tab.graph.type = c.type;
        tab.graph.item.hIcon = g_hSampleIcon;
        tab.graph.location = c.location;
        PutTab(0, tab);
        Refresh();
        ASSERT_EQ(CellText(grid, 0, 3), c.text);
        ClickCell(grid, 0, 3);
        ASSERT_NE(page->m_pCombo, nullptr) << c.text;
        HWND list = page->m_pCombo->m_hWnd;
        int sel = (int)SendMessageA(list, CB_GETCURSEL, 0, 0);
        char entry[64] = "";
        SendMessageA(list, CB_GETLBTEXT, sel, (LPARAM)entry);
        EXPECT_STREQ(entry, c.text);
        GridNotify(grid, PVLTREEN_ACCEPTCHILD);
        EXPECT_EQ(CellText(grid, 0, 3), c.text);
        EXPECT_EQ(Tab(0).graph.location, c.location) << c.text;
    }
}

// A drop-down's choices are applied as they are made; ending its edit without the value (Esc,
// or the focus lost) puts the tab back as it was, with its row and the document's modified
// state, so that the grid always shows the tab.
TEST_F(TabsPage, EndingADropDownWithoutItsValueUndoesItsChoices) {
    PVLTABS_TAB before = Tab(1);
    before.graph.location = 0;
    before.colorBg = RGB(0, 128, 0);
    PutTab(1, before);
    Refresh();
    g_pWizardDoc->SetModifiedFlag(FALSE);
    struct Case { int column; int choice; bool byEscape; };
    const Case cases[] = {{2, 3, true}, {2, 2, false}, {3, 2, true}, {7, 0, true}, {4, 5, true}, {6, 9, false}};
    for (const Case& c : cases) {
        ClickCell(grid, 1, c.column);
        HWND editor = page->m_pCombo ? page->m_pCombo->m_hWnd : page->m_pColor ? page->m_pColor->m_hWnd : nullptr;
        ASSERT_NE(editor, nullptr) << c.column;
        Choose(editor, c.choice);
        PVLTABS_TAB chosen = Tab(1);
        ASSERT_TRUE(chosen.graph.type != before.graph.type || chosen.graph.location != before.graph.location ||
                    chosen.colorBg != before.colorBg || chosen.colorFg != before.colorFg ||
                    chosen.colorFgSel != before.colorFgSel)
            << c.column;
        ASSERT_TRUE(Modified());
        if (c.byEscape) {
            HWND focus = editor;
            if (HWND inner = (HWND)SendMessageA(editor, PVLCOLORM_GETCOMBOBOX, 0, 0)) focus = inner;
            EXPECT_TRUE(TypeKeyUntilGone(focus, VK_ESCAPE, editor)) << c.column;
        } else {
            SetFocus(GetDlgItem(hpage, IDC_ADDTAB));
            Pump();
            EXPECT_FALSE(IsWindow(editor)) << c.column;
        }
        PVLTABS_TAB after = Tab(1);
        EXPECT_EQ(after.graph.type, 0) << c.column;
        EXPECT_EQ(after.graph.location, 0) << c.column;
        EXPECT_EQ(after.colorBg, RGB(0, 128, 0)) << c.column;
        EXPECT_EQ(after.colorFgSel, PVLTABS_NOCOLOR) << c.column;
        EXPECT_EQ(after.colorFg, PVLTABS_NOCOLOR) << c.column;
        EXPECT_EQ(CellText(grid, 1, 2), "(None)") << c.column;
        EXPECT_EQ(CellText(grid, 1, 3), "(None)") << c.column;
        EXPECT_EQ(Cell(grid, 1, 7).colorBg, RGB(0, 128, 0)) << c.column;
        EXPECT_EQ(CellText(grid, 1, 4), "(Default)") << c.column;
        EXPECT_EQ(CellText(grid, 1, 6), "(Default)") << c.column;
        EXPECT_FALSE(Modified()) << c.column;
    }
    // A document modified before the edit stays modified.
    g_pWizardDoc->SetModifiedFlag(TRUE);
    ClickCell(grid, 1, 2);
    ASSERT_NE(page->m_pCombo, nullptr);
    Choose(page->m_pCombo->m_hWnd, 1);
    GridNotify(grid, PVLTREEN_CANCELCHILD);
    EXPECT_EQ(Tab(1).graph.type, 0);
    EXPECT_TRUE(Modified());
}

TEST_F(TabsPage, ColourCellsTakeAColourOrTheDefault) {
    ClickCell(grid, 1, 7);
    ASSERT_NE(page->m_pColor, nullptr);
    HWND color = page->m_pColor->m_hWnd;
    EXPECT_EQ(GetDlgCtrlID(color), 101);
    EXPECT_EQ(SendMessageA(color, CB_GETCOUNT, 0, 0), 17);
    EXPECT_EQ((COLORREF)SendMessageA(color, CB_GETITEMDATA, 0, 0), PVLCOLOR_DEFAULTITEM);
    int red = (int)SendMessageA(color, PVLCOLORM_FINDCOLOR, TRUE, RGB(255, 0, 0));
    ASSERT_GE(red, 1);
    Choose(color, red);
    EXPECT_EQ(Tab(1).colorBg, RGB(255, 0, 0));
    EXPECT_TRUE(Modified());
    // The colour combo passes on its list's CBN_KILLFOCUS, whose code is the colour button's:
    // it neither ends the edit nor reads as anything else.
    HWND inner = (HWND)SendMessageA(color, PVLCOLORM_GETCOMBOBOX, 0, 0);
    SendMessageA(grid, WM_COMMAND, MAKEWPARAM(101, CBN_KILLFOCUS), (LPARAM)inner);
    ASSERT_NE(page->m_pColor, nullptr);
    GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    EXPECT_FALSE(IsWindow(color));
    EXPECT_EQ(CellText(grid, 1, 7), "");
    EXPECT_EQ(Cell(grid, 1, 7).colorBg, RGB(255, 0, 0));

    // The cell shows its colour's entry when opened again; "(Default)" is no colour.
    ClickCell(grid, 1, 7);
    ASSERT_NE(page->m_pColor, nullptr);
    color = page->m_pColor->m_hWnd;
    EXPECT_EQ(SendMessageA(color, CB_GETCURSEL, 0, 0), red);
    Choose(color, 0);
    EXPECT_EQ(Tab(1).colorBg, PVLTABS_NOCOLOR);
    // Its own focus loss ends the edit once, without the choice.
    SetFocus(GetDlgItem(hpage, IDC_ADDTAB));
    Pump();
    EXPECT_EQ(page->m_pColor, nullptr);
    EXPECT_EQ(ChildCount(grid), 0);
    EXPECT_EQ(Tab(1).colorBg, RGB(255, 0, 0));
    ClickCell(grid, 1, 7);
    ASSERT_NE(page->m_pColor, nullptr);
    Choose(page->m_pColor->m_hWnd, 0);
    GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    EXPECT_EQ(Tab(1).colorBg, PVLTABS_NOCOLOR);
    EXPECT_EQ(CellText(grid, 1, 7), "(Default)");
    Refresh();
    EXPECT_EQ(CellText(grid, 1, 7), "(Default)");

    for (int column = 4; column <= 6; column++) {
        ClickCell(grid, 2, column);
        ASSERT_NE(page->m_pColor, nullptr) << column;
        Choose(page->m_pColor->m_hWnd, red);
        GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    }
    EXPECT_EQ(Tab(2).colorFgSel, RGB(255, 0, 0));
    EXPECT_EQ(Tab(2).colorBgSel, RGB(255, 0, 0));
    EXPECT_EQ(Tab(2).colorFg, RGB(255, 0, 0));
    EXPECT_EQ(Tab(2).colorBg, PVLTABS_NOCOLOR);
}

// The text colour that the grid gives the face of one combo box (a plain drop-down asks its
// parent, the grid, for its colours), for the life of the object.
class FaceTextColour {
public:
    FaceTextColour(HWND grid, HWND combo) : grid_(grid) {
        combo_ = combo;
        old_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
    }
    ~FaceTextColour() { SetWindowLongPtrA(grid_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_)); }
    FaceTextColour(const FaceTextColour&) = delete;
    FaceTextColour& operator=(const FaceTextColour&) = delete;
    static COLORREF colour;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if ((msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX || msg == WM_CTLCOLORSTATIC) &&
            reinterpret_cast<HWND>(lParam) == combo_) {
            SetTextColor(reinterpret_cast<HDC>(wParam), colour);
            SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        }
        return CallWindowProcA(old_, hwnd, msg, wParam, lParam);
    }
    HWND grid_;
    static HWND combo_;
    static WNDPROC old_;
};
COLORREF FaceTextColour::colour = 0;
HWND FaceTextColour::combo_ = nullptr;
WNDPROC FaceTextColour::old_ = nullptr;

// An open drop-down editor shows its entry whole in the grid's font: its face holds all the ink
// of the same text drawn alone, and its dropped list is a whole number of items tall, so that
// no item it shows is cut, at its top and scrolled to its end. Every list of the grid: the
// pictures (4 entries), the alignments of a tab without a picture (3) and with one (6, more
// than the drop-down's basic height holds), and the colours (17, scrolling), with an entry
// without a swatch and one with a swatch and a descender.
TEST_F(TabsPage, DropDownEditorsShowTheirEntryWhole) {
    const struct Case {
        int column;
        bool fPicture;     // the tab has one
        COLORREF colour;   // of the tab, for a colour column
        const char* entry;
        int entries;
    } cases[] = {
        {2, false, PVLTABS_NOCOLOR, "(None)", 4},
        {2, true, PVLTABS_NOCOLOR, "Small Bitmap", 4},
        {3, false, PVLTABS_NOCOLOR, "(None)", 3},
        {3, true, PVLTABS_NOCOLOR, "Left", 6},
        {4, false, PVLTABS_NOCOLOR, "(Default)", 17},
        {7, false, RGB(128, 128, 128), "Dk Gray", 17},
    };
    HFONT font = (HFONT)SendMessageA(grid, WM_GETFONT, 0, 0);
    ASSERT_NE(font, nullptr);
    const PVLTABS_TAB original = Tab(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.entry);
        PVLTABS_TAB tab = original;
        tab.colorFgSel = tab.colorBg = c.colour;
        if (c.fPicture) {
            tab.graph.type = PVLTABS_GRAPH_BITMAP;
            tab.graph.item.hBitmap = (HBITMAP)g_bmpSampleSmall.m_hObject;
            tab.graph.location = 7;
        }
        PutTab(0, tab);
        Refresh();
        ClickCell(grid, 0, c.column);
        HWND editor = page->m_pCombo ? page->m_pCombo->m_hWnd : page->m_pColor ? page->m_pColor->m_hWnd : nullptr;
        ASSERT_NE(editor, nullptr);
        HWND combo = page->m_pColor ? (HWND)SendMessageA(editor, PVLCOLORM_GETCOMBOBOX, 0, 0) : editor;
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(combo, &info));
        ASSERT_TRUE(IsWindowVisible(info.hwndList));
        ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), c.entries);
        char entry[64] = "";
        SendMessageA(combo, CB_GETLBTEXT, SendMessageA(combo, CB_GETCURSEL, 0, 0), (LPARAM)entry);
        ASSERT_STREQ(entry, c.entry);

        // The face in two text colours (it shows no selection while its list is dropped).
        {
            FaceTextColour faceColour(grid, combo);
            std::unique_ptr<pvltest::Dib> shots[2];
            for (int k = 0; k < 2; k++) {
                const COLORREF ink = k ? pvltest::kInkB : pvltest::kInkA;
                FaceTextColour::colour = ink;
                const PVLCOLOR_COLORS colours = {ink, (COLORREF)-1, nullptr};
                if (page->m_pColor) SendMessageA(editor, PVLCOLORM_SETCOLORS, 0, (LPARAM)&colours);
                shots[k] = pvltest::Render(combo);
            }
            EXPECT_EQ(pvltest::ChangedPixels(*shots[0], *shots[1]), pvltest::FreeTextInk(font, c.entry))
                << "field " << info.rcItem.bottom - info.rcItem.top << " px";
        }

        RECT list;
        GetClientRect(info.hwndList, &list);
        const int item = (int)SendMessageA(info.hwndList, LB_GETITEMHEIGHT, 0, 0);
        ASSERT_GT(item, 0);
        EXPECT_EQ(list.bottom % item, 0) << list.bottom << " px of items " << item << " px";
        // Scrolled to its end as with the scroll bar: the last entry is shown whole.
        SendMessageA(info.hwndList, WM_VSCROLL, SB_BOTTOM, 0);
        Pump();
        RECT last = {};
        ASSERT_NE(SendMessageA(info.hwndList, LB_GETITEMRECT, c.entries - 1, (LPARAM)&last), LB_ERR);
        EXPECT_TRUE(last.top >= 0 && last.bottom <= list.bottom && last.bottom - last.top == item)
            << "last entry at " << last.top << " to " << last.bottom << " of " << list.bottom << " px";
        const int top = (int)SendMessageA(info.hwndList, LB_GETTOPINDEX, 0, 0);
        EXPECT_EQ(list.bottom / item, c.entries - top) << "entries from " << top << " in " << list.bottom << " px";
        GridNotify(grid, PVLTREEN_CANCELCHILD);
    }
}

// The colour editor opens on the entry of the cell's colour in every colour column: "(Default)"
// for a tab without a colour, the colour's own entry, and the nearest entry for another colour.
TEST_F(TabsPage, TheColourEditorOpensOnTheCellsColour) {
    COLORREF PVLTABS_TAB::*const fields[] = {&PVLTABS_TAB::colorFgSel, &PVLTABS_TAB::colorBgSel,
                                             &PVLTABS_TAB::colorFg, &PVLTABS_TAB::colorBg};
    struct Case { COLORREF color, itemColor; };
    const Case cases[] = {
        {PVLTABS_NOCOLOR, PVLCOLOR_DEFAULTITEM},
        {RGB(255, 0, 0), RGB(255, 0, 0)},
        {RGB(0, 128, 0), RGB(0, 128, 0)},
        {RGB(250, 8, 4), RGB(255, 0, 0)},
        {PVLTABS_NOCOLOR, PVLCOLOR_DEFAULTITEM},   // back from a colour to none
    };
    for (int column = 4; column <= 7; column++) {
        for (const Case& c : cases) {
            SCOPED_TRACE("column " + std::to_string(column) + ", colour " + std::to_string(c.color));
            PVLTABS_TAB tab = Tab(1);
            tab.*fields[column - 4] = c.color;
            PutTab(1, tab);
            Refresh();
            ClickCell(grid, 1, column);
            ASSERT_NE(page->m_pColor, nullptr);
            HWND color = page->m_pColor->m_hWnd;
            int sel = (int)SendMessageA(color, CB_GETCURSEL, 0, 0);
            ASSERT_GE(sel, 0);
            EXPECT_EQ((COLORREF)SendMessageA(color, CB_GETITEMDATA, sel, 0), c.itemColor);
            GridNotify(grid, PVLTREEN_CANCELCHILD);
            EXPECT_EQ(page->m_pColor, nullptr);
            EXPECT_EQ(Tab(1).*fields[column - 4], c.color);
        }
    }
}

TEST_F(TabsPage, DragAndDropMovesATab) {
    auto drop = [&](int source, int target) {
        SendMessageA(grid, PVLTREEM_SETCARET, source, 0);
        SendMessageA(grid, PVLTREEM_SETDROPTARGET, target, FALSE);
        GridNotify(grid, PVLTREEN_DROP);
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETDROPTARGET, 0, 0), -1);
    };
    PVLTABS_TAB tab = Tab(4);
    tab.colorBg = RGB(1, 2, 3);
    tab.fEnabled = FALSE;
    PutTab(4, tab);
    SendMessageA(Tabs(), PVLTABSM_SETTOOLTIP, 4, (LPARAM) "Tip of five");
    drop(4, 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"&One", "F&ive", "&Two", "T&hree", "&Four", "&Six"}));
    EXPECT_EQ(Tab(1).colorBg, RGB(1, 2, 3));
    EXPECT_FALSE(Tab(1).fEnabled);
    EXPECT_EQ(Tip(1), "Tip of five");
    EXPECT_EQ(CellText(grid, 1, 0), "F&ive");
    EXPECT_TRUE(Modified());

    g_pWizardDoc->SetModifiedFlag(FALSE);
    theApp.OnFileNew();
    Refresh();
    drop(1, 4);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"&One", "T&hree", "&Four", "&Two", "F&ive", "&Six"}));
    drop(0, 6);   // below the last row: to the end
    EXPECT_EQ(Labels(), (std::vector<std::string>{"T&hree", "&Four", "&Two", "F&ive", "&Six", "&One"}));
    drop(2, 2);   // onto itself: nothing moves
    EXPECT_EQ(Labels(), (std::vector<std::string>{"T&hree", "&Four", "&Two", "F&ive", "&Six", "&One"}));

    // A full control refuses the copy: nothing moves, nothing is lost.
    while (TabCount() < PVLTABS_MAXTABS) SendMessageA(Tabs(), PVLTABSM_ADDTAB, 0, (LPARAM) "T");
    Refresh();
    drop(0, 3);
    EXPECT_EQ(TabCount(), PVLTABS_MAXTABS);
    EXPECT_EQ(Label(0), "T&hree");
    EXPECT_EQ(Label(3), "F&ive");
}

// The mouse drags a row by its row header, down, up and below the last row: the grid's own
// drag notifications move the tab, and the moved row keeps the caret and the selection, so
// that Delete takes exactly that tab.
TEST_F(TabsPage, TheMouseDragsARowThatStaysSelected) {
    const int header = (int)SendMessageA(grid, PVLTREEM_GETROWHEADERWIDTH, 0, 0);
    auto centre = [&](int item) {
        RECT rc;
        SendMessageA(grid, PVLTREEM_GETITEMRECT, item, (LPARAM)&rc);
        return POINT{header / 2, (rc.top + rc.bottom) / 2};
    };
    auto drag = [&](POINT from, POINT to) {
        SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        for (int i = 1; i <= 8; i++) {
            POINT pt = {from.x, from.y + (to.y - from.y) * i / 8};
            POINT screen = pt;
            ClientToScreen(grid, &screen);
            SetCursorPos(screen.x, screen.y);
            SendMessageA(grid, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        }
        SendMessageA(grid, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        Pump();
    };
    struct Case {
        const char* name;
        int source, onto;   // onto 6: below the last row
        std::vector<std::string> labels;
        int moved;
    };
    const Case cases[] = {
        {"down", 1, 4, {"&One", "T&hree", "&Four", "&Two", "F&ive", "&Six"}, 3},
        {"up", 4, 1, {"&One", "F&ive", "&Two", "T&hree", "&Four", "&Six"}, 1},
        {"below the last row", 0, 6, {"&Two", "T&hree", "&Four", "F&ive", "&Six", "&One"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_pWizardDoc->SetModifiedFlag(FALSE);
        theApp.OnFileNew();
        Refresh();
        ASSERT_EQ(Rows(), 6);
        POINT to;
        if (c.onto < Rows()) {
            to = centre(c.onto);
            to.y -= 3;   // the upper half of the row: the insertion line above it
        } else {
            RECT last;
            SendMessageA(grid, PVLTREEM_GETITEMRECT, Rows() - 1, (LPARAM)&last);
            to = POINT{header / 2, last.bottom + (last.bottom - last.top) / 2};
        }
        drag(centre(c.source), to);
        GridNotify(grid, PVLTREEN_CANCELCHILD);
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(Rows(), 6);
        EXPECT_EQ(CellText(grid, c.moved, 0), c.labels[c.moved]);
        EXPECT_TRUE(Modified());
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETCARET, 0, 0), c.moved);
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETSEL, 0, 0), c.moved);
        for (int id : {IDC_DELETETAB, IDC_INSERTTAB, IDC_COPYCOLORS}) EXPECT_TRUE(Enabled(id)) << id;

        Click(hpage, IDC_DELETETAB);
        std::vector<std::string> rest = c.labels;
        rest.erase(rest.begin() + c.moved);
        EXPECT_EQ(Labels(), rest);
    }
}

// A row dragged with the mouse over other rows and let go outside the grid: below it (past the
// strip below the last row, where a drop still appends) or over the Sample dialog. Outside, the
// grid shows no drop line, and back over the rows it shows one again; the release outside moves
// nothing and leaves the caret, the selection and the document as they were.
TEST_F(TabsPage, ARowLetGoOutsideTheGridMovesNothing) {
    const HWND sample = theApp.m_pSampleDlg->m_hWnd;
    const int header = (int)SendMessageA(grid, PVLTREEM_GETROWHEADERWIDTH, 0, 0);
    const int rowHeight = (int)SendMessageA(grid, PVLTREEM_GETITEMHEIGHT, 0, 0);
    RECT client, rcGrid, rcSample;
    GetClientRect(grid, &client);
    GetWindowRect(grid, &rcGrid);
    GetWindowRect(sample, &rcSample);
    // Where the grid takes a dragged pointer for outside it, with a row's height to spare at
    // the top and the bottom.
    auto outside = [&](POINT screen) {
        ScreenToClient(grid, &screen);
        return screen.x < 0 || screen.x >= client.right || screen.y < -rowHeight ||
               screen.y > client.bottom + rowHeight;
    };
    auto onRowHeader = [&](int item) {
        RECT rc;
        SendMessageA(grid, PVLTREEM_GETITEMRECT, item, (LPARAM)&rc);
        POINT pt = {header / 2, (rc.top + rc.bottom) / 2};
        ClientToScreen(grid, &pt);
        return pt;
    };
    const POINT below = {rcGrid.left + header / 2, rcGrid.bottom + 2 * rowHeight};
    ASSERT_TRUE(outside(below));
    ASSERT_LT(below.y, GetSystemMetrics(SM_CYSCREEN));
    // The Sample dialog may lie over the frame or beside it: a point where it is the window seen.
    POINT overSample = {-1, -1};
    for (int i = 1; i < 8 && overSample.x < 0; i++) {
        for (int j = 1; j < 8 && overSample.x < 0; j++) {
            const POINT pt = {rcSample.left + (rcSample.right - rcSample.left) * i / 8,
                              rcSample.top + (rcSample.bottom - rcSample.top) * j / 8};
            if (GetAncestor(WindowFromPoint(pt), GA_ROOT) == sample && outside(pt)) overSample = pt;
        }
    }
    ASSERT_GE(overSample.x, 0) << "no part of the Sample dialog is in view outside the grid";

    PVLTREE_DRAGINFO* info = (PVLTREE_DRAGINFO*)SendMessageA(grid, PVLTREEM_GETDRAGINFO, 0, 0);
    ASSERT_NE(info, nullptr);
    // The pointer moved there with the button held, once the grid has taken the move.
    auto moveTo = [&](POINT pt) {
        return MoveMouseUntil(pt, [&] { return info->pt.x == pt.x && info->pt.y == pt.y; });
    };
    // Each from a row of its own: a press where the one before was would be a double-click.
    const struct {
        const char* name;
        int source;
        POINT away;
    } cases[] = {{"below the grid", 0, below}, {"over the Sample dialog", 2, overSample}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_pWizardDoc->SetModifiedFlag(FALSE);
        Select(c.source);
        const std::vector<std::string> labels = Labels();
        // The row pressed on its row header, over the two rows below it, out, back over the
        // third row below it and out again; the drop line each point shows (-1: none).
        const int s = c.source;
        const struct {
            POINT pt;
            int mark;
        } path[] = {{onRowHeader(s + 1), s + 1}, {onRowHeader(s + 2), s + 2}, {c.away, -1},
                    {onRowHeader(s + 3), s + 3}, {c.away, -1}};
        ASSERT_EQ(WindowFromPoint(onRowHeader(s)), grid);
        pvltest::SendInputs({pvltest::LeftClickAt(onRowHeader(s))[0]});
        for (const auto& step : path) {
            if (!moveTo(step.pt)) {
                ADD_FAILURE() << "the grid never took the move to " << step.pt.x << "," << step.pt.y;
                break;
            }
            SCOPED_TRACE("pointer at " + std::to_string(step.pt.x) + "," + std::to_string(step.pt.y));
            EXPECT_EQ(info->item, step.mark);
            EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETDROPTARGET, 0, 0), step.mark);
        }
        pvltest::SendInputs({pvltest::LeftClickAt(c.away)[1]});
        pvltest::WaitForInput(Pump);

        EXPECT_EQ(Labels(), labels);
        EXPECT_EQ(CellText(grid, s, 0), labels[s]);
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETCARET, 0, 0), s);
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETSEL, 0, 0), s);
        EXPECT_FALSE(Modified());
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETDROPTARGET, 0, 0), -1);
    }
}

TEST_F(TabsPage, DraggingOverARowShowsTheDragCursor) {
    // The grid hands its drag state to the parent during DRAGSTART and DRAGMOVE.
    RECT rc;
    SendMessageA(grid, PVLTREEM_GETITEMRECT, 1, (LPARAM)&rc);
    POINT pt = {rc.left + 5, (rc.top + rc.bottom) / 2};
    ClientToScreen(grid, &pt);
    SendMessageA(grid, PVLTREEM_SETCARET, 0, 0);
    PVLTREE_DRAGINFO* info = (PVLTREE_DRAGINFO*)SendMessageA(grid, PVLTREEM_GETDRAGINFO, 0, 0);
    ASSERT_NE(info, nullptr);
    info->item = 1;
    info->hCursor = nullptr;
    GridNotify(grid, PVLTREEN_DRAGMOVE);
    EXPECT_EQ(info->hCursor, LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDC_TABDRAG)));
    EXPECT_NE(info->hCursor, nullptr);
    info->item = -1;
    info->hCursor = nullptr;
    GridNotify(grid, PVLTREEN_DRAGSTART);
    EXPECT_EQ(info->hCursor, nullptr);
}

TEST_F(TabsPage, MultilineLabelsGiveTwoLineRowsAndAMultilineEditor) {
    g_pWizardDoc->m_layout.fMultiline = TRUE;
    Refresh();
    EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETITEMLINES, 0, 0), 2);
    PVLTREE_COLUMNEX* cols = nullptr;
    SendMessageA(grid, PVLTREEM_GETCOLUMNSEX, 0, (LPARAM)&cols);
    EXPECT_TRUE(cols[0].cellFormat & PVLTREE_CELL_MULTILINE);
    ClickCell(grid, 0, 0);
    ASSERT_NE(page->m_pEdit, nullptr);
    EXPECT_TRUE(GetWindowLongA(page->m_pEdit->m_hWnd, GWL_STYLE) & ES_MULTILINE);
    EXPECT_TRUE(GetWindowLongA(page->m_pEdit->m_hWnd, GWL_STYLE) & ES_WANTRETURN);
    GridNotify(grid, PVLTREEN_CANCELCHILD);
    g_pWizardDoc->m_layout.fMultiline = FALSE;
    Refresh();
    EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETITEMLINES, 0, 0), 1);
    SendMessageA(grid, PVLTREEM_GETCOLUMNSEX, 0, (LPARAM)&cols);
    EXPECT_FALSE(cols[0].cellFormat & PVLTREE_CELL_MULTILINE);
}

TEST_F(TabsPage, Screenshot) {
    PVLTABS_TAB tab = Tab(1);
    tab.colorBgSel = RGB(255, 255, 0);
    tab.colorFgSel = RGB(0, 0, 128);
    tab.graph.type = PVLTABS_GRAPH_BITMAP;
    tab.graph.item.hBitmap = (HBITMAP)g_bmpSampleSmall.m_hObject;
    tab.graph.location = 3;
    PutTab(1, tab);
    tab = Tab(3);
    tab.fEnabled = FALSE;
    PutTab(3, tab);
    Refresh();
    Select(1);
    ClickCell(grid, 1, 3);
    Shot("tabspage");
    GridNotify(grid, PVLTREEN_CANCELCHILD);
}

class ToolTipsPage : public GridPage<CToolTipsPage, 2, IDD_TIPSPAGE> {
protected:
    void SetUp() override {
        GridPage::SetUp();
        if (HasFatalFailure()) return;
        g_pWizardDoc->m_layout.fToolTips = TRUE;
        Refresh();
        g_pWizardDoc->SetModifiedFlag(FALSE);
    }
};

TEST_F(ToolTipsPage, TheGridShowsLabelsAndTooltips) {
    SendMessageA(Tabs(), PVLTABSM_SETTOOLTIP, 2, (LPARAM) "Third tip");
    Refresh();
    ASSERT_EQ(SendMessageA(grid, PVLTREEM_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(CellText(grid, 2, 0), "T&hree");
    EXPECT_EQ(CellText(grid, 2, 1), "Third tip");
    EXPECT_EQ(Cell(grid, 2, 0).colorBg, RGB(192, 192, 192));
    EXPECT_EQ(Cell(grid, 2, 0).colorFg, RGB(0, 0, 0));
    EXPECT_TRUE(IsWindowEnabled(grid));

    // A click on a label starts nothing.
    ClickCell(grid, 2, 0);
    EXPECT_EQ(page->m_pEdit, nullptr);
    EXPECT_EQ(ChildCount(grid), 0);
}

TEST_F(ToolTipsPage, TheTooltipEditorTakesAtMost79Characters) {
    ClickCell(grid, 1, 1);
    ASSERT_NE(page->m_pEdit, nullptr);
    HWND edit = page->m_pEdit->m_hWnd;
    EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 79);
    SetWindowTextA(edit, "");
    for (int i = 0; i < 85; i++) SendMessageA(edit, WM_CHAR, 'a' + i % 26, 1);
    EXPECT_EQ(GetWindowTextLengthA(edit), 79);
    GridNotify(grid, PVLTREEN_ACCEPTCHILD);
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(Tip(1).size(), 79u);
    EXPECT_EQ(CellText(grid, 1, 1), Tip(1));
    EXPECT_TRUE(g_pWizardDoc->IsModified());

    // A focus loss keeps the old text.
    ClickCell(grid, 1, 1);
    ASSERT_NE(page->m_pEdit, nullptr);
    SetWindowTextA(page->m_pEdit->m_hWnd, "lost");
    SetFocus(GetDlgItem(hpage, IDC_ENABLETIPS));
    Pump();
    EXPECT_EQ(page->m_pEdit, nullptr);
    EXPECT_EQ(Tip(1).size(), 79u);
}

// The ToolTips page shares the label editor: Tab and Shift+Tab take the tip and leave the
// focus on the grid.
TEST_F(ToolTipsPage, TabOutOfTheEditorLeavesTheFocusOnTheGrid) {
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "Shift+Tab" : "Tab");
        SetForegroundWindow(AfxGetMainWnd()->m_hWnd);
        ClickCell(grid, 1, 1);
        ASSERT_NE(page->m_pEdit, nullptr);
        HWND edit = page->m_pEdit->m_hWnd;
        const char* tip = shift ? "Shifted" : "Tabbed";
        SetWindowTextA(edit, tip);
        if (shift) Type({VK_SHIFT, VK_TAB});
        else Type({VK_TAB});
        EXPECT_FALSE(IsWindow(edit));
        EXPECT_EQ(Tip(1), tip);
        EXPECT_EQ(ThreadFocus(), grid) << Describe(ThreadFocus());
        Type({VK_DOWN});
        EXPECT_EQ(SendMessageA(grid, PVLTREEM_GETCARET, 0, 0), 2);
        SendMessageA(grid, PVLTREEM_SETCARET, 1, 0);
    }
}

TEST_F(ToolTipsPage, TheSwitchGreysTheGrid) {
    HWND check = GetDlgItem(hpage, IDC_ENABLETIPS);
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageA(check, BM_SETCHECK, BST_UNCHECKED, 0);
    Click(hpage, IDC_ENABLETIPS);
    EXPECT_FALSE(g_pWizardDoc->m_layout.fToolTips);
    EXPECT_TRUE(g_pWizardDoc->IsModified());
    EXPECT_FALSE(IsWindowEnabled(grid));
    EXPECT_EQ(Cell(grid, 0, 0).colorFg, RGB(128, 128, 128));
    EXPECT_EQ(Cell(grid, 0, 0).colorFgSel, RGB(128, 128, 128));
    Shot("tipspage_off");
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    Click(hpage, IDC_ENABLETIPS);
    EXPECT_TRUE(g_pWizardDoc->m_layout.fToolTips);
    EXPECT_TRUE(IsWindowEnabled(grid));
    EXPECT_EQ(Cell(grid, 0, 0).colorFg, RGB(0, 0, 0));
    SendMessageA(Tabs(), PVLTABSM_SETTOOLTIP, 0, (LPARAM) "The first tab");
    Refresh();
    ClickCell(grid, 3, 1);
    Shot("tipspage");
}

}  // namespace
