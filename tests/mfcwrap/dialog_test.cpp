// CPvlTabsDialog and CPvlTabsPage: a sheet from a dialog template whose tab control carries
// dialog pages. Showing the first page, switching (hide and keep, destroy and create again,
// refusal through validation), the focus at a switch, OK and Cancel, nested pages, the sheet of
// a page (a popup sheet owned by a registered window, a page without a sheet), and destruction
// deleting every page object once.
#include "pvltbm.cpp"
#include "tests/mfcwrap/mfcwrap_fixture.h"
#include "afxstate.h"
#include <functional>
#include <map>
#include <vector>

using wraptest::ControlInfo;
using wraptest::TabInfo;

namespace {

std::map<const void*, int> g_deleted;   // destructor calls per page object

class TestPage : public CPvlTabsPage {
public:
    TestPage(UINT nID, CWnd* pParent) : CPvlTabsPage(nID, pParent) { live++; }
    ~TestPage() override {
        g_deleted[this]++;
        live--;
    }
    static int live;   // page objects made and not yet deleted

    BOOL valid = TRUE;            // the page's data exchange accepts what it holds
    BOOL destroyOnLeave = FALSE;
    int inits = 0, asked = 0, exchanges = 0;
    BOOL lastInit = -1;
    CString text;
    std::function<void(TestPage&)> onInit;

    BOOL OnInitDialog() override {
        inits++;
        lastInit = CPvlTabsPage::OnInitDialog();
        if (onInit) onInit(*this);
        return lastInit;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        exchanges++;
        if (!::GetDlgItem(m_hWnd, IDC_WRAP_PAGE_EDIT)) return;   // the nested page has none
        DDX_Text(pDX, IDC_WRAP_PAGE_EDIT, text);
        if (pDX->m_bSaveAndValidate && !valid) {
            pDX->PrepareEditCtrl(IDC_WRAP_PAGE_EDIT);
            pDX->Fail();
        }
    }
    BOOL DeactivatePossible() override {
        asked++;
        return CPvlTabsPage::DeactivatePossible();
    }
    BOOL DestroyOnDeactivate() override { return destroyOnLeave; }
    using CPvlTabsPage::PreTranslateMessage;
};

int TestPage::live = 0;

class TestSheet : public CPvlTabsDialog {
public:
    explicit TestSheet(CWnd* pParent = NULL) : CPvlTabsDialog(IDD_WRAP_SHEET, pParent) {}

    CPvlTabs m_Tab;
    std::function<void(TestSheet&)> onInit;     // fills the tabs and pages
    std::function<void(TestSheet&)> script;     // runs inside a modal loop
    std::function<void(TestSheet&)> onDestroy;  // after the base's destruction work
    int exchanges = 0, switchedEntries = 0, commands = 0;
    HWND pageAtSwitched = NULL;
    DWORD_PTR notified = 0;

    BOOL OnInitDialog() override {
        CPvlTabsDialog::OnInitDialog();
        m_Tab.SubclassDlgItem(IDC_WRAP_TABS, this);
        if (onInit) onInit(*this);
        if (script) PostMessage(WM_APP);
        return TRUE;
    }
    void DoDataExchange(CDataExchange*) override { exchanges++; }
    void NotifySheet(DWORD_PTR v) override { notified = v; }

    afx_msg void OnSwitched() {
        switchedEntries++;
        pageAtSwitched = ControlInfo(m_Tab.m_hWnd).hwndSubDlg;
    }
    afx_msg void OnMenuCommand() { commands++; }
    afx_msg void OnDestroy() {
        CPvlTabsDialog::OnDestroy();
        if (onDestroy) onDestroy(*this);
    }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (wraptest::RunPostedScript(msg, script, *this)) return 0;
        return CPvlTabsDialog::WindowProc(msg, wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestSheet, CPvlTabsDialog)
    ON_PVLTABSN_SWITCHED(IDC_WRAP_TABS, OnSwitched)
    ON_COMMAND(5000, OnMenuCommand)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// A modeless sheet whose tab control has tabs a, b, c, d; tabs 0 and 1 carry pages A and B,
// tab 2 none, tab 3 page C (never shown unless a test goes there).
class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        wraptest::RegisterLibrary();
        g_deleted.clear();
        sheet = std::make_unique<TestSheet>();
        sheet->onInit = [this](TestSheet& s) {
            wraptest::AddTabs(s.m_Tab, 4);
            PVLTABS_CONTROL ctl = ControlInfo(s.m_Tab.m_hWnd);
            ctl.fClientArea = TRUE;
            s.m_Tab.SetControlInfo(&ctl);
            a = new TestPage(IDD_WRAP_PAGE_A, &s);
            b = new TestPage(IDD_WRAP_PAGE_B, &s);
            c = new TestPage(IDD_WRAP_PAGE_B, &s);
            s.m_Tab.SetTabDialog(0, a);
            s.m_Tab.SetTabDialog(1, b);
            s.m_Tab.SetTabDialog(3, c);
            if (beforeInit) beforeInit(s);
            initResult = s.InitializeTabControl(firstTab, &s.m_Tab, frame ? s.GetDlgItem(IDC_WRAP_FRAME) : NULL);
        };
    }
    void Open() {
        ASSERT_TRUE(sheet->Create(IDD_WRAP_SHEET));
        wraptest::Activate(sheet->m_hWnd);
    }
    void TearDown() override {
        if (sheet && sheet->m_hWnd) sheet->DestroyWindow();
        sheet.reset();
    }
    HWND tabs() const { return sheet->m_Tab.m_hWnd; }
    HWND active() const { return ControlInfo(tabs()).hwndSubDlg; }

    std::unique_ptr<TestSheet> sheet;
    TestPage *a = nullptr, *b = nullptr, *c = nullptr;
    int firstTab = 0;
    bool frame = false;
    BOOL initResult = -1;
    std::function<void(TestSheet&)> beforeInit;
};

TEST_F(SheetTest, InitializeShowsTheFirstPage) {
    Open();
    EXPECT_TRUE(initResult);
    EXPECT_TRUE(PvlTabs_IsRegisteredDialog(sheet->m_hWnd));
    EXPECT_FALSE(sheet->m_fInitializing);
    ASSERT_NE(a->m_hWnd, nullptr);
    EXPECT_EQ(::GetParent(a->m_hWnd), sheet->m_hWnd);
    EXPECT_TRUE(a->IsWindowVisible());
    EXPECT_EQ(a->m_pTabCtl, &sheet->m_Tab);
    EXPECT_EQ(active(), a->m_hWnd);
    EXPECT_EQ(ControlInfo(tabs()).lpTabData, static_cast<LPVOID>(a));
    EXPECT_EQ(a->inits, 1);
    EXPECT_TRUE(a->lastInit);   // the sheet was starting: the dialog manager focuses the page
    EXPECT_EQ(b->m_hWnd, nullptr);
    EXPECT_EQ(c->m_hWnd, nullptr);
    // The page lies over the control's page area.
    RECT area = ControlInfo(tabs()).ClientRect;
    ::MapWindowPoints(tabs(), sheet->m_hWnd, reinterpret_cast<POINT*>(&area), 2);
    EXPECT_FALSE(IsRectEmpty(&area));
    EXPECT_EQ(wraptest::Str(wraptest::RectIn(a->m_hWnd, sheet->m_hWnd)), wraptest::Str(area));
}

TEST_F(SheetTest, SwitchKeepsTheOldPageAndCreatesTheNew) {
    Open();
    EXPECT_EQ(sheet->m_Tab.SetCurrentTab(1), 1);
    EXPECT_FALSE(a->IsWindowVisible());
    EXPECT_FALSE(a->IsWindowEnabled());
    ASSERT_NE(b->m_hWnd, nullptr);
    EXPECT_TRUE(b->IsWindowVisible());
    EXPECT_FALSE(b->lastInit);   // a later switch leaves the focus where it was
    EXPECT_EQ(active(), b->m_hWnd);
    EXPECT_EQ(a->asked, 1);
    // The sheet's own map entry runs after the pages switched.
    EXPECT_EQ(sheet->switchedEntries, 1);
    EXPECT_EQ(sheet->pageAtSwitched, b->m_hWnd);

    EXPECT_EQ(sheet->m_Tab.SetCurrentTab(0), 0);
    EXPECT_TRUE(a->IsWindowVisible());
    EXPECT_TRUE(a->IsWindowEnabled());
    EXPECT_EQ(a->inits, 1);
    EXPECT_FALSE(b->IsWindowVisible());
    EXPECT_EQ(active(), a->m_hWnd);
}

// A tab without a page leaves the page area empty; leaving it asks nobody.
TEST_F(SheetTest, TabWithoutAPage) {
    Open();
    EXPECT_EQ(sheet->m_Tab.SetCurrentTab(2), 2);
    EXPECT_EQ(active(), nullptr);
    EXPECT_FALSE(a->IsWindowVisible());
    EXPECT_TRUE(sheet->ClosePossible());
    int asked = a->asked;
    EXPECT_EQ(sheet->m_Tab.SetCurrentTab(0), 0);
    EXPECT_EQ(a->asked, asked);
    EXPECT_TRUE(a->IsWindowVisible());
}

// A page whose validation fails keeps the control on its tab, and the focus where it was.
TEST_F(SheetTest, FailingValidationRefusesTheSwitch) {
    Open();
    a->valid = FALSE;
    HWND edit = ::GetDlgItem(a->m_hWnd, IDC_WRAP_PAGE_EDIT);
    ::SetFocus(edit);
    EXPECT_EQ(sheet->m_Tab.SetCurrentTab(1), -1);
    EXPECT_EQ(sheet->m_Tab.GetCurrentTab(), 0);
    EXPECT_EQ(PvlTabs_GetNextTab(tabs()), -1);
    EXPECT_TRUE(a->IsWindowVisible());
    EXPECT_EQ(active(), a->m_hWnd);
    EXPECT_EQ(b->m_hWnd, nullptr);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(sheet->switchedEntries, 0);
    EXPECT_FALSE(sheet->ClosePossible());
    a->valid = TRUE;
    EXPECT_EQ(sheet->m_Tab.SetCurrentTab(1), 1);
}

// Focus inside the page being left goes to the tab control; focus elsewhere stays.
TEST_F(SheetTest, FocusAtASwitch) {
    Open();
    ::SetFocus(::GetDlgItem(a->m_hWnd, IDC_WRAP_PAGE_EDIT));
    ASSERT_TRUE(wraptest::HasFocusWithin(a->m_hWnd));
    sheet->m_Tab.SetCurrentTab(1);
    EXPECT_EQ(GetFocus(), tabs());
    HWND apply = ::GetDlgItem(sheet->m_hWnd, IDC_WRAP_BUTTON);
    ::SetFocus(apply);
    sheet->m_Tab.SetCurrentTab(0);
    EXPECT_EQ(GetFocus(), apply);
}

// A page destroyed whenever it is left is made again, with its data exchange, when shown.
TEST_F(SheetTest, DestroyOnDeactivateRecreatesThePage) {
    Open();
    a->destroyOnLeave = TRUE;
    a->text = "kept";
    ::SetDlgItemTextA(a->m_hWnd, IDC_WRAP_PAGE_EDIT, "typed");
    ::SetFocus(::GetDlgItem(a->m_hWnd, IDC_WRAP_PAGE_EDIT));
    EXPECT_EQ(sheet->m_Tab.SetCurrentTab(1), 1);
    EXPECT_EQ(a->m_hWnd, nullptr);
    EXPECT_EQ(a->m_pTabCtl, nullptr);
    EXPECT_EQ(GetFocus(), tabs());
    EXPECT_EQ(active(), b->m_hWnd);
    EXPECT_EQ(g_deleted.count(a), 0u);
    EXPECT_EQ(sheet->m_Tab.SetCurrentTab(0), 0);
    ASSERT_NE(a->m_hWnd, nullptr);
    EXPECT_EQ(a->inits, 2);
    EXPECT_EQ(pvltest::WindowText(::GetDlgItem(a->m_hWnd, IDC_WRAP_PAGE_EDIT)), "typed");
    EXPECT_EQ(active(), a->m_hWnd);
    EXPECT_EQ(a->m_pTabCtl, &sheet->m_Tab);
}

// Starting on another tab: its page is made during the switch, then shown by the start.
TEST_F(SheetTest, InitializeOnAnotherTab) {
    firstTab = 1;
    Open();
    EXPECT_TRUE(initResult);
    EXPECT_EQ(sheet->m_Tab.GetCurrentTab(), 1);
    EXPECT_EQ(a->m_hWnd, nullptr);
    EXPECT_EQ(a->asked, 0);   // a page without a window is not asked
    ASSERT_NE(b->m_hWnd, nullptr);
    EXPECT_EQ(b->inits, 1);
    EXPECT_FALSE(b->lastInit);   // made inside the switch, before the start raised its flag
    EXPECT_TRUE(b->IsWindowVisible());
    EXPECT_EQ(active(), b->m_hWnd);
}

// With a frame, the page lies over the frame's client rectangle (the frame is set after the
// first page is shown; at version 2.1 the control then places that page again).
TEST_F(SheetTest, FramePlacesThePage) {
    frame = true;
    beforeInit = [](TestSheet& s) { s.m_Tab.SetVersion(PVLTABS_2_1); };
    Open();
    HWND hwndFrame = ::GetDlgItem(sheet->m_hWnd, IDC_WRAP_FRAME);
    EXPECT_EQ(ControlInfo(tabs()).hwndFrame, hwndFrame);
    RECT want;
    ::GetClientRect(hwndFrame, &want);
    ::MapWindowPoints(hwndFrame, sheet->m_hWnd, reinterpret_cast<POINT*>(&want), 2);
    EXPECT_EQ(wraptest::Str(wraptest::RectIn(a->m_hWnd, sheet->m_hWnd)), wraptest::Str(want));
}

// Destroying the sheet destroys and deletes every page once: shown, never shown, and one
// object on two tabs; no tab record keeps a pointer to a deleted page.
TEST_F(SheetTest, DestructionDeletesEveryPageOnce) {
    beforeInit = [this](TestSheet& s) { s.m_Tab.SetTabDialog(2, a); };
    std::vector<DWORD_PTR> left;
    sheet->onDestroy = [&](TestSheet& s) {
        for (int i = 0; i < 4; i++) left.push_back(TabInfo(s.m_Tab.m_hWnd, i).lpfnCallback);
    };
    Open();
    sheet->m_Tab.SetCurrentTab(1);
    HWND hwndA = a->m_hWnd, hwndB = b->m_hWnd;
    sheet->DestroyWindow();
    EXPECT_FALSE(IsWindow(hwndA));
    EXPECT_FALSE(IsWindow(hwndB));
    ASSERT_EQ(g_deleted.size(), 3u);
    for (const void* p : {static_cast<const void*>(a), static_cast<const void*>(b), static_cast<const void*>(c)})
        EXPECT_EQ(g_deleted[p], 1);
    EXPECT_EQ(left, std::vector<DWORD_PTR>(4, 0));
    EXPECT_FALSE(PvlTabs_IsRegisteredDialog(hwndA));
}

// Commands of a menu or an accelerator (no control, or identifier 0) pass through untouched.
TEST_F(SheetTest, CommandsWithoutAControlPassThrough) {
    Open();
    sheet->SendMessage(WM_COMMAND, MAKEWPARAM(0, PVLTABSN_SWITCHING), (LPARAM)tabs());
    sheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WRAP_TABS, PVLTABSN_SWITCHING), 0);
    EXPECT_EQ(a->asked, 0);
    EXPECT_TRUE(a->IsWindowVisible());
    sheet->SendMessage(WM_COMMAND, MAKEWPARAM(5000, 0), 0);
    EXPECT_EQ(sheet->commands, 1);
    // A button's double-click code has the number of a switch notification.
    sheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WRAP_BUTTON, PVLTABSN_SWITCHED),
                       (LPARAM)::GetDlgItem(sheet->m_hWnd, IDC_WRAP_BUTTON));
    EXPECT_TRUE(a->IsWindowVisible());
    EXPECT_EQ(active(), a->m_hWnd);
}

// The library's keyboard handling reaches the sheet through its window procedure: a menu
// character that is a tab's mnemonic switches, with the library's answer.
TEST_F(SheetTest, MenuCharSwitchesThroughTheWindowProcedure) {
    Open();
    LRESULT r = sheet->SendMessage(WM_MENUCHAR, MAKEWPARAM('b', MF_POPUP), 0);
    EXPECT_EQ(r, MAKELRESULT(0, MNC_CLOSE));
    pvltest::PumpMessages();   // the library hands the character to the control
    EXPECT_EQ(sheet->m_Tab.GetCurrentTab(), 1);
    EXPECT_EQ(active(), b->m_hWnd);
}

// Tab in a page goes on to the sheet's navigation; Return and Escape never end a page.
TEST_F(SheetTest, PageKeysAndCommands) {
    Open();
    MSG msg = {a->m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_FALSE(a->PreTranslateMessage(&msg));
    a->SendMessage(WM_COMMAND, IDOK, 0);
    a->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(IsWindow(a->m_hWnd));
    EXPECT_TRUE(a->IsWindowVisible());
    EXPECT_TRUE(IsWindow(sheet->m_hWnd));
}

// Tab on a page's last control is not the page's own: the pre-translation walk hands it to the
// sheet, whose navigation leaves the page for the sheet's next control.
TEST_F(SheetTest, TabLeavesThePageThroughTheSheet) {
    Open();
    HWND go = ::GetDlgItem(a->m_hWnd, IDC_WRAP_PAGE_BTN);
    ::SetFocus(go);
    ASSERT_EQ(GetFocus(), go);
    ::PostMessage(go, WM_KEYDOWN, VK_TAB, 1);
    MSG peek;
    for (int i = 0; i < 100 && ::PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE); i++) AfxGetThread()->PumpMessage();
    EXPECT_FALSE(wraptest::HasFocusWithin(a->m_hWnd));
    EXPECT_EQ(GetFocus(), ::GetDlgItem(sheet->m_hWnd, IDC_WRAP_EDIT));
}

// The sheet's data through the pages; a derived sheet receives what pages tell it.
TEST_F(SheetTest, SheetDataThroughThePages) {
    Open();
    EXPECT_EQ(a->GetSheet(), sheet.get());
    EXPECT_EQ(a->GetSheetData(), 0u);
    a->SetSheetData(0xCAFE);
    EXPECT_EQ(sheet->m_dwSheetData, 0xCAFEu);
    EXPECT_EQ(sheet->GetSheetData(), 0xCAFEu);
    a->NotifySheet(7);
    EXPECT_EQ(sheet->notified, 7u);
    EXPECT_EQ(b->GetSheet(), nullptr);   // no window yet

    // A pointer one page hands to another through the sheet keeps its full width, also above
    // 4 GB; so does a value a page tells the sheet.
    const DWORD_PTR shared = (DWORD_PTR)0x00007FF612345678ull;
    a->SetSheetData(shared);
    EXPECT_EQ(sheet->m_dwSheetData, shared);
    ASSERT_EQ(sheet->m_Tab.SetCurrentTab(1), 1);
    EXPECT_EQ(b->GetSheetData(), shared);
    b->SetSheetData(shared + 0x100000000ull);
    EXPECT_EQ(a->GetSheetData(), shared + 0x100000000ull);
    b->NotifySheet(shared);
    EXPECT_EQ(sheet->notified, shared);
}

// Bad input: no control, a control without a window or one that has gone, a page template
// that cannot be made. Refusals; no window is made for a control that is not there.
TEST_F(SheetTest, BadControlsAndPagesAreRefused) {
    Open();
    CPvlTabs none;
    EXPECT_FALSE(sheet->InitializeTabControl(0, nullptr, nullptr));
    EXPECT_FALSE(sheet->InitializeTabControl(0, &none, nullptr));
    EXPECT_TRUE(sheet->TabSwitching(nullptr));
    EXPECT_TRUE(sheet->TabSwitched(&none));
    EXPECT_FALSE(b->ActivatePage(sheet.get(), &none));
    EXPECT_FALSE(b->ActivatePage(nullptr, &sheet->m_Tab));
    EXPECT_EQ(b->m_hWnd, nullptr);

    // A page whose template fails: the switch happens, no page is shown.
    auto* broken = new TestPage(IDD_WRAP_BROKEN, sheet.get());
    sheet->m_Tab.SetTabDialog(2, broken);
    EXPECT_EQ(sheet->m_Tab.SetCurrentTab(2), 2);
    EXPECT_EQ(broken->m_hWnd, nullptr);
    EXPECT_EQ(active(), nullptr);
    EXPECT_FALSE(broken->ActivatePage(sheet.get(), &sheet->m_Tab));

    // The control goes while page A is shown: A can still go, and is refused a new showing.
    sheet->m_Tab.SetCurrentTab(0);
    ::DestroyWindow(tabs());
    EXPECT_EQ(sheet->m_Tab.m_hWnd, nullptr);
    EXPECT_TRUE(a->DestroyWindow());
    EXPECT_EQ(a->m_pTabCtl, nullptr);
    EXPECT_FALSE(a->ActivatePage(sheet.get(), &sheet->m_Tab));
    EXPECT_EQ(a->m_hWnd, nullptr);
    EXPECT_TRUE(sheet->ClosePossible());
    // Their control gone, the sheet no longer reaches these pages.
    delete a;
    delete b;
    delete c;
    delete broken;
}

// The sheet's switching works on a control no CPvlTabs object is attached to: the framework's
// temporary object for it goes at idle time, the control and the pages do not.
TEST_F(SheetTest, ControlWithoutAnObjectOfItsOwn) {
    auto* temp = new TestPage(IDD_WRAP_PAGE_A, nullptr);
    TestPage* other = nullptr;
    sheet->onInit = [&](TestSheet& s) {
        s.m_Tab.UnsubclassWindow();   // the template's control alone
        auto* t = static_cast<CPvlTabs*>(s.GetDlgItem(IDC_WRAP_TABS));
        wraptest::AddTabs(*t, 2);
        other = new TestPage(IDD_WRAP_PAGE_B, &s);
        t->SetTabDialog(0, temp);
        t->SetTabDialog(1, other);
        temp->destroyOnLeave = TRUE;
        initResult = s.InitializeTabControl(0, t, nullptr);
    };
    Open();
    HWND hwndTab = ::GetDlgItem(sheet->m_hWnd, IDC_WRAP_TABS);
    CWnd::DeleteTempMap();
    ASSERT_TRUE(IsWindow(hwndTab));
    EXPECT_EQ(PvlTabs_SetCurrentTab(hwndTab, 1), 1);
    CWnd::DeleteTempMap();
    EXPECT_EQ(temp->m_hWnd, nullptr);   // destroyed on leaving, its control's object long gone
    EXPECT_EQ(ControlInfo(hwndTab).hwndSubDlg, other->m_hWnd);
    EXPECT_EQ(PvlTabs_SetCurrentTab(hwndTab, 0), 0);
    CWnd::DeleteTempMap();
    EXPECT_TRUE(IsWindow(hwndTab));
    EXPECT_EQ(ControlInfo(hwndTab).hwndSubDlg, temp->m_hWnd);
    sheet->DestroyWindow();
    EXPECT_EQ(g_deleted[temp], 1);
    EXPECT_EQ(g_deleted[other], 1);
}

// A program's page whose Go button moves its tab control on one tab, through m_pTabCtl.
class NextPage : public TestPage {
public:
    NextPage(CWnd* pParent) : TestPage(IDD_WRAP_PAGE_A, pParent) {}
    CPvlTabs* tabCtlAtGo = nullptr;
    BOOL kindAtGo = FALSE;
    afx_msg void OnGo() {
        tabCtlAtGo = m_pTabCtl;
        // The test touches only the control's living object, never a pointer idle time freed.
        HWND hwndTabs = ::GetDlgItem(::GetParent(m_hWnd), IDC_WRAP_TABS);
        if (!m_pTabCtl || m_pTabCtl != CWnd::FromHandlePermanent(hwndTabs)) return;
        kindAtGo = m_pTabCtl->IsKindOf(RUNTIME_CLASS(CPvlTabs));
        m_pTabCtl->SetCurrentTab(m_pTabCtl->GetCurrentTab() + 1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NextPage, CPvlTabsPage)
    ON_BN_CLICKED(IDC_WRAP_PAGE_BTN, OnGo)
END_MESSAGE_MAP()

// On a control that no object of the program wraps (the framework hands out temporary ones),
// a page still reaches its control through m_pTabCtl after idle time ran: the control's own
// CPvlTabs, which goes with the control and leaves no page pointing at it. Run again and
// again, whether the sheet or the control goes first, it gives back every block and window.
TEST(SheetTemporaryControl, PagesReachTheirControlAfterIdleTime) {
    wraptest::RegisterLibrary();
    AFX_THREAD_STATE* state = AfxGetThreadState();
    auto idle = [] {
        for (LONG lCount = 0; AfxGetThread()->OnIdle(lCount); lCount++) {
        }
    };
    for (bool controlFirst : {false, true}) {
        SCOPED_TRACE(controlFirst ? "the control goes first" : "the sheet goes first");
        const size_t permanent = state->m_windowMap.PermanentCount();
        const pvltest::LiveCounts growth = pvltest::GrowthOver(20, [&] {
            g_deleted.clear();
            NextPage *a = nullptr, *b = nullptr;
            TestSheet sheet;
            sheet.onInit = [&](TestSheet& s) {
                s.m_Tab.UnsubclassWindow();   // the template's control alone
                auto* t = static_cast<CPvlTabs*>(s.GetDlgItem(IDC_WRAP_TABS));
                wraptest::AddTabs(*t, 3);
                a = new NextPage(&s);
                b = new NextPage(&s);
                t->SetTabDialog(0, a);
                t->SetTabDialog(1, b);
                s.InitializeTabControl(0, t, nullptr);
            };
            ASSERT_TRUE(sheet.Create(IDD_WRAP_SHEET));
            HWND hwndTabs = ::GetDlgItem(sheet.m_hWnd, IDC_WRAP_TABS);
            idle();
            ::SendMessage(::GetDlgItem(a->m_hWnd, IDC_WRAP_PAGE_BTN), BM_CLICK, 0, 0);
            EXPECT_NE(a->tabCtlAtGo, nullptr);
            EXPECT_EQ(a->tabCtlAtGo, CWnd::FromHandlePermanent(hwndTabs));
            EXPECT_TRUE(a->kindAtGo);
            EXPECT_EQ(PvlTabs_GetCurrentTab(hwndTabs), 1);
            ASSERT_NE(b->m_hWnd, nullptr);
            EXPECT_EQ(ControlInfo(hwndTabs).hwndSubDlg, b->m_hWnd);
            // Made by the switch notification: the same object.
            EXPECT_EQ(b->m_pTabCtl, a->tabCtlAtGo);
            idle();
            ::SendMessage(::GetDlgItem(b->m_hWnd, IDC_WRAP_PAGE_BTN), BM_CLICK, 0, 0);
            EXPECT_EQ(b->tabCtlAtGo, a->tabCtlAtGo);
            EXPECT_EQ(PvlTabs_GetCurrentTab(hwndTabs), 2);
            EXPECT_EQ(ControlInfo(hwndTabs).hwndSubDlg, nullptr);
            if (!controlFirst) {
                sheet.DestroyWindow();
                EXPECT_EQ(g_deleted[a], 1);
                EXPECT_EQ(g_deleted[b], 1);
                return;
            }
            ::DestroyWindow(hwndTabs);
            EXPECT_EQ(CWnd::FromHandlePermanent(hwndTabs), nullptr);
            EXPECT_EQ(a->m_pTabCtl, nullptr);
            EXPECT_EQ(b->m_pTabCtl, nullptr);
            sheet.DestroyWindow();
            // Their control gone, the sheet no longer reaches these pages.
            delete a;
            delete b;
        });
        EXPECT_EQ(growth, pvltest::LiveCounts());
        EXPECT_EQ(TestPage::live, 0);
        EXPECT_EQ(state->m_windowMap.PermanentCount(), permanent);
    }
}

// A page holding a tab control with pages of its own: the page switches them itself, they find
// the outer sheet, and the sheet's destruction deletes them too.
TEST_F(SheetTest, NestedPages) {
    TestPage *x = nullptr, *y = nullptr;
    auto* inner = new CPvlTabs;
    BOOL innerInit = -1;
    beforeInit = [&](TestSheet& s) {
        auto* n = new TestPage(IDD_WRAP_PAGE_N, &s);
        n->onInit = [&](TestPage& page) {
            inner->SubclassDlgItem(IDC_WRAP_INNER, &page);
            wraptest::AddTabs(*inner, 2);
            x = new TestPage(IDD_WRAP_PAGE_A, &page);
            y = new TestPage(IDD_WRAP_PAGE_B, &page);
            inner->SetTabDialog(0, x);
            inner->SetTabDialog(1, y);
            innerInit = page.InitializeTabControl(0, inner, nullptr);
        };
        s.m_Tab.SetTabDialog(0, n);
        delete a;   // replaced before anything saw it
        a = n;
    };
    Open();
    EXPECT_TRUE(innerInit);
    ASSERT_NE(x->m_hWnd, nullptr);
    EXPECT_TRUE(x->lastInit);
    EXPECT_TRUE(a->lastInit);    // the sheet still starts after its page started its own control
    EXPECT_FALSE(sheet->m_fInitializing);
    EXPECT_EQ(x->GetSheet(), sheet.get());
    x->SetSheetData(5);
    EXPECT_EQ(sheet->m_dwSheetData, 5u);

    EXPECT_EQ(inner->SetCurrentTab(1), 1);
    EXPECT_FALSE(x->IsWindowVisible());
    ASSERT_NE(y->m_hWnd, nullptr);
    EXPECT_EQ(ControlInfo(inner->m_hWnd).hwndSubDlg, y->m_hWnd);
    y->valid = FALSE;
    EXPECT_FALSE(a->ClosePossible());
    EXPECT_TRUE(sheet->ClosePossible());   // only the direct child controls are asked
    y->valid = TRUE;

    sheet->DestroyWindow();
    EXPECT_EQ(g_deleted[x], 1);
    EXPECT_EQ(g_deleted[y], 1);
    EXPECT_EQ(g_deleted[a], 1);
    EXPECT_EQ(inner->m_hWnd, nullptr);
    delete inner;
}

// A popup sheet owned by another registered window is its own pages' sheet: the climb stops at
// the popup.
TEST(SheetOwnership, PopupSheetOwnedByARegisteredWindow) {
    wraptest::RegisterLibrary();
    CDialog owner(IDD_WRAP_OWNER);
    ASSERT_TRUE(owner.Create(IDD_WRAP_OWNER));
    PvlTabs_RegisterDialog(owner.m_hWnd);
    TestPage* page = nullptr;
    TestSheet sheet(&owner);
    sheet.onInit = [&](TestSheet& s) {
        wraptest::AddTabs(s.m_Tab, 1);
        page = new TestPage(IDD_WRAP_PAGE_A, &s);
        s.m_Tab.SetTabDialog(0, page);
        s.InitializeTabControl(0, &s.m_Tab, nullptr);
    };
    ASSERT_TRUE(sheet.Create(IDD_WRAP_SHEET, &owner));
    ASSERT_EQ(::GetParent(sheet.m_hWnd), owner.m_hWnd);   // the owner, as the parent of a popup
    EXPECT_EQ(page->GetSheet(), &sheet);
    EXPECT_TRUE(page->lastInit);
    page->SetSheetData(9);
    EXPECT_EQ(sheet.m_dwSheetData, 9u);
    sheet.DestroyWindow();
    owner.DestroyWindow();
}

// A sheet that is a child of a registered window of another kind (a tabbed window, say) is
// still its pages' sheet.
TEST(SheetOwnership, ChildSheetInsideARegisteredWindow) {
    wraptest::RegisterLibrary();
    pvltest::NotifyParent host(500, 400, WS_OVERLAPPEDWINDOW);
    PvlTabs_RegisterWindow(host.hwnd());
    TestPage* page = nullptr;
    TestSheet sheet;
    sheet.onInit = [&](TestSheet& s) {
        wraptest::AddTabs(s.m_Tab, 1);
        page = new TestPage(IDD_WRAP_PAGE_A, &s);
        s.m_Tab.SetTabDialog(0, page);
        s.InitializeTabControl(0, &s.m_Tab, nullptr);
    };
    ASSERT_TRUE(sheet.Create(IDD_WRAP_CHILDSHEET, CWnd::FromHandle(host.hwnd())));
    ASSERT_TRUE(sheet.GetStyle() & WS_CHILD);
    EXPECT_EQ(page->GetSheet(), &sheet);
    EXPECT_TRUE(page->lastInit);
    page->SetSheetData(11);
    EXPECT_EQ(sheet.m_dwSheetData, 11u);
    sheet.DestroyWindow();
}

// A page outside any sheet works as if its sheet data were 0.
TEST(SheetOwnership, PageWithoutASheet) {
    wraptest::RegisterLibrary();
    g_deleted.clear();
    pvltest::NotifyParent host(400, 300, WS_OVERLAPPEDWINDOW);
    CPvlTabs tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, wraptest::Rc(0, 0, 300, 200), CWnd::FromHandle(host.hwnd()), 1));
    wraptest::AddTabs(tabs, 1);
    TestPage* x = nullptr;
    BOOL innerInit = -1;
    auto* n = new TestPage(IDD_WRAP_PAGE_N, nullptr);
    CPvlTabs inner;
    n->onInit = [&](TestPage& page) {
        inner.SubclassDlgItem(IDC_WRAP_INNER, &page);
        wraptest::AddTabs(inner, 1);
        x = new TestPage(IDD_WRAP_PAGE_A, &page);
        inner.SetTabDialog(0, x);
        innerInit = page.InitializeTabControl(0, &inner, nullptr);
    };
    tabs.SetTabDialog(0, n);
    ASSERT_TRUE(n->ActivatePage(CWnd::FromHandle(host.hwnd()), &tabs));
    EXPECT_EQ(n->GetSheet(), nullptr);
    EXPECT_FALSE(n->lastInit);
    EXPECT_TRUE(innerInit);
    EXPECT_EQ(n->GetSheetData(), 0u);
    n->SetSheetData(3);
    n->NotifySheet(3);
    EXPECT_EQ(n->GetSheetData(), 0u);
    ASSERT_TRUE(n->DestroyWindow());
    EXPECT_EQ(g_deleted[x], 1);
    EXPECT_EQ(ControlInfo(tabs.m_hWnd).hwndSubDlg, nullptr);
    delete n;
}

// OK asks the current page, then the sheet's own data exchange; a failing page keeps the
// sheet open without that exchange. Cancel ends the sheet whatever the pages hold.
TEST(SheetModal, OkAndCancel) {
    wraptest::RegisterLibrary();
    g_deleted.clear();
    struct Case { int button; bool pageValid; };
    TestPage* page = nullptr;
    auto setup = [&](TestSheet& s) {
        wraptest::AddTabs(s.m_Tab, 2);
        page = new TestPage(IDD_WRAP_PAGE_A, &s);
        s.m_Tab.SetTabDialog(0, page);
        s.InitializeTabControl(0, &s.m_Tab, nullptr);
    };
    {
        TestSheet sheet;
        sheet.onInit = setup;
        int exchangesAfterRefusal = -1;
        bool openAfterRefusal = false;
        sheet.script = [&](TestSheet& s) {
            page->valid = FALSE;
            int before = s.exchanges;
            s.SendMessage(WM_COMMAND, IDOK, 0);
            openAfterRefusal = ::IsWindow(s.m_hWnd) && s.IsWindowVisible();
            exchangesAfterRefusal = s.exchanges - before;
            page->valid = TRUE;
            s.SendMessage(WM_COMMAND, IDOK, 0);
        };
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_TRUE(openAfterRefusal);
        EXPECT_EQ(exchangesAfterRefusal, 0);
        EXPECT_EQ(g_deleted[page], 1);
        EXPECT_EQ(sheet.m_hWnd, nullptr);
    }
    g_deleted.clear();   // the next page may take the same address
    {
        TestSheet sheet;
        sheet.onInit = setup;
        int asked = -1;
        sheet.script = [&](TestSheet& s) {
            page->valid = FALSE;
            s.SendMessage(WM_COMMAND, IDCANCEL, 0);
            asked = page->asked;
        };
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(g_deleted[page], 1);
    }
}

// A sheet run again and again, modal (ended by OK or Cancel) or modeless, each time through
// every tab (a kept page, one destroyed whenever it is left, a tab without a page, a page
// shown once) and back, gives back every window, GDI object, page object, framework object
// and block of memory it made.
TEST(SheetRepeated, GivesBackWhatItMade) {
    wraptest::RegisterLibrary();
    enum How { kModalOk, kModalCancel, kModeless };
    struct Case { How how; const char* name; };
    const Case cases[] = {{kModalOk, "modal, OK"}, {kModalCancel, "modal, Cancel"}, {kModeless, "modeless"}};
    AFX_THREAD_STATE* state = AfxGetThreadState();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto setup = [](TestSheet& s) {
            wraptest::AddTabs(s.m_Tab, 4);
            auto* b = new TestPage(IDD_WRAP_PAGE_B, &s);
            b->destroyOnLeave = TRUE;
            s.m_Tab.SetTabDialog(0, new TestPage(IDD_WRAP_PAGE_A, &s));
            s.m_Tab.SetTabDialog(1, b);
            s.m_Tab.SetTabDialog(3, new TestPage(IDD_WRAP_PAGE_N, &s));
            s.InitializeTabControl(0, &s.m_Tab, nullptr);
        };
        auto visitAll = [](TestSheet& s) {
            for (int tab : {1, 2, 3, 0, 1, 0}) EXPECT_EQ(s.m_Tab.SetCurrentTab(tab), tab);
        };
        const size_t permanent = state->m_windowMap.PermanentCount();
        const pvltest::LiveCounts growth = pvltest::GrowthOver(30, [&] {
            g_deleted.clear();
            TestSheet sheet;
            sheet.onInit = setup;
            if (k.how == kModeless) {
                ASSERT_TRUE(sheet.Create(IDD_WRAP_SHEET));
                visitAll(sheet);
                sheet.DestroyWindow();
                return;
            }
            sheet.script = [&](TestSheet& s) {
                visitAll(s);
                s.SendMessage(WM_COMMAND, k.how == kModalOk ? IDOK : IDCANCEL, 0);
            };
            EXPECT_EQ(sheet.DoModal(), k.how == kModalOk ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(growth, pvltest::LiveCounts());
        EXPECT_EQ(TestPage::live, 0);
        EXPECT_EQ(state->m_windowMap.PermanentCount(), permanent);
        CWnd::DeleteTempMap();
        EXPECT_EQ(state->m_windowMap.TemporaryCount(), 0u);
    }
}

}  // namespace
