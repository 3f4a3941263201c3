// CPvlTabs over real tab controls: the message members, refusals without a control, the page
// accessors (full-width page pointers and data), texts, SubclassDlgItem on dialog templates,
// temporaries and the destructor.
#include "pvltbm.cpp"
#include "tests/mfcwrap/mfcwrap_fixture.h"
#include <cstdint>

using wraptest::ControlInfo;
using wraptest::TabInfo;

namespace {

// Values with bits above 32 on 64-bit builds: a page pointer or page data cut to a DWORD
// would lose them. The accessors never dereference the pointers.
const uintptr_t kWidePointer = static_cast<uintptr_t>(0x12345678ABCDEF00ULL & UINTPTR_MAX);
const DWORD_PTR kWideData = static_cast<DWORD_PTR>(0x0FEDCBA987654320ULL & UINTPTR_MAX);

class CPvlTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        wraptest::RegisterLibrary();
        parent = std::make_unique<pvltest::NotifyParent>(400, 300, WS_OVERLAPPEDWINDOW);
        ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP,
                                wraptest::Rc(10, 10, 310, 210), CWnd::FromHandle(parent->hwnd()), 100));
    }
    void TearDown() override {
        tabs.DestroyWindow();
        parent.reset();
    }
    std::unique_ptr<pvltest::NotifyParent> parent;
    CPvlTabs tabs;
};

// The application registration works with the framework's program instance: the private class
// of dialog templates is there afterwards.
TEST(CPvlTabsRegistration, RegisterAppUsesTheProgramInstance) {
    ASSERT_TRUE(PvlTabs_RegisterClasses(AfxGetInstanceHandle(), nullptr, FALSE));
    EXPECT_TRUE(CPvlTabs::RegisterApp());
    WNDCLASSA wc = {};
    EXPECT_TRUE(GetClassInfoA(AfxGetInstanceHandle(), "PruvelTabControl", &wc));
    EXPECT_TRUE(CPvlTabs::RegisterApp());   // a second registration keeps the one hook
    CPvlTabs::UnregisterApp();
    CPvlTabs::UnregisterApp();
    EXPECT_TRUE(CPvlTabs::RegisterApp());
}

TEST_F(CPvlTabsTest, CreatesAControlOfTheGlobalClass) {
    EXPECT_EQ(pvltest::ClassName(tabs.m_hWnd), "PruvelTabControl32");
    EXPECT_TRUE(PvlTabs_IsTabControl(tabs.m_hWnd));
    EXPECT_EQ(GetDlgCtrlID(tabs.m_hWnd), 100);
    EXPECT_EQ(pvltest::WindowText(tabs.m_hWnd), "");
    EXPECT_TRUE(tabs.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_STREQ(tabs.GetRuntimeClass()->m_lpszClassName, "CPvlTabs");
    EXPECT_EQ(CWnd::FromHandlePermanent(tabs.m_hWnd), &tabs);
}

TEST_F(CPvlTabsTest, MessageMembersPassTheControlsResults) {
    EXPECT_EQ(tabs.GetCurrentTab(), -1);
    wraptest::AddTabs(tabs, 3);
    EXPECT_TRUE(tabs.SetToolTip(1, "Second tip"));
    EXPECT_FALSE(tabs.SetToolTip(3, "No tab"));

    const struct { int version; BOOL result; } versions[] = {{20, TRUE}, {PVLTABS_2_1, TRUE}, {22, FALSE}, {0, FALSE}};
    for (const auto& v : versions) EXPECT_EQ(tabs.SetVersion(v.version), v.result) << v.version;

    PVLTABS_TAB tab = {};
    ASSERT_TRUE(tabs.GetTabInfo(2, &tab));
    tab.colorBg = RGB(1, 2, 3);
    tab.userData = 77;
    EXPECT_TRUE(tabs.SetTabInfo(2, &tab));
    EXPECT_EQ(TabInfo(tabs.m_hWnd, 2).colorBg, RGB(1, 2, 3));
    EXPECT_FALSE(tabs.GetTabInfo(3, &tab));
    EXPECT_FALSE(tabs.SetTabInfo(-1, &tab));

    PVLTABS_CONTROL ctl = {};
    ASSERT_TRUE(tabs.GetControlInfo(&ctl));
    EXPECT_EQ(ctl.nTabs, 3);
    ctl.fClientArea = TRUE;
    ctl.style = PVLTABSSTYLE_STANDARD;
    EXPECT_TRUE(tabs.SetControlInfo(&ctl));
    EXPECT_TRUE(ControlInfo(tabs.m_hWnd).fClientArea);
    ctl.style = PVLTABSSTYLE_STANDARD_II;   // no page area in this style: refused
    EXPECT_FALSE(tabs.SetControlInfo(&ctl));

    PVLTABS_COLORS colors = {RGB(9, 9, 9), RGB(8, 8, 8), RGB(7, 7, 7), RGB(6, 6, 6), RGB(5, 5, 5), RGB(4, 4, 4)};
    tabs.SetCtlColors(&colors);
    PVLTABS_COLORS back = {};
    tabs.GetCtlColors(&back);
    EXPECT_EQ(0, memcmp(&colors, &back, sizeof(colors)));
    tabs.AdjustPage();   // no active page: nothing to place
}

// SetCurrentTab runs the whole protocol before it returns; the current tab again sends nothing.
TEST_F(CPvlTabsTest, SetCurrentTabNotifiesThroughTheParent) {
    wraptest::AddTabs(tabs, 3);
    parent->clear();
    EXPECT_EQ(tabs.SetCurrentTab(2), 2);
    ASSERT_EQ(parent->notes.size(), 2u);
    EXPECT_EQ(parent->notes[0].code, PVLTABSN_SWITCHING);
    EXPECT_EQ(parent->notes[1].code, PVLTABSN_SWITCHED);
    EXPECT_EQ(parent->notes[1].id, 100);
    EXPECT_EQ(parent->notes[1].hwndCtl, tabs.m_hWnd);
    parent->clear();
    EXPECT_EQ(tabs.SetCurrentTab(2), 2);
    EXPECT_TRUE(parent->notes.empty());
    EXPECT_EQ(tabs.SetCurrentTab(3), -1);
    EXPECT_EQ(tabs.SetCurrentTab(-1), -1);

    parent->onCommand = [&](const pvltest::Notification& n) {
        if (n.code == PVLTABSN_SWITCHING) SendMessage(n.hwndCtl, WM_CANCELMODE, 0, 0);
    };
    EXPECT_EQ(tabs.SetCurrentTab(0), -1);
    EXPECT_EQ(tabs.GetCurrentTab(), 2);
    parent->onCommand = nullptr;
}

TEST_F(CPvlTabsTest, PageAccessorsKeepPointerAndDataAtFullWidth) {
    wraptest::AddTabs(tabs, 3);
    PVLTABS_TAB before = TabInfo(tabs.m_hWnd, 1);
    before.colorFg = RGB(10, 20, 30);
    before.userData = 1234;
    before.fEnabled = FALSE;
    ASSERT_TRUE(PvlTabs_SetTabInfo(tabs.m_hWnd, 1, &before));

    auto* page = reinterpret_cast<CPvlTabsWindowPage*>(kWidePointer);
    tabs.SetTabWindowPage(1, page, kWideData);
    PVLTABS_TAB after = TabInfo(tabs.m_hWnd, 1);
    EXPECT_EQ(after.lpfnCallback, kWidePointer);
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(after.hwndPage), kWideData);
    EXPECT_EQ(tabs.GetTabWindowPage(1), page);
    // Everything else of the record stays.
    EXPECT_EQ(after.colorFg, RGB(10, 20, 30));
    EXPECT_EQ(after.userData, 1234u);
    EXPECT_FALSE(after.fEnabled);
    CString label;
    tabs.GetTabLabel(1, label);
    EXPECT_STREQ(label, "Tab &b");

    // The default data is 0; -1 is the current tab.
    ASSERT_EQ(tabs.SetCurrentTab(2), 2);
    tabs.SetTabWindowPage(-1, page);
    EXPECT_EQ(TabInfo(tabs.m_hWnd, 2).lpfnCallback, kWidePointer);
    EXPECT_EQ(TabInfo(tabs.m_hWnd, 2).hwndPage, nullptr);
    EXPECT_EQ(tabs.GetTabWindowPage(-1), page);
    EXPECT_EQ(tabs.GetTabWindowPage(0), nullptr);
}

// A dialog page without a window stores NULL as its window and is still found afterwards.
TEST_F(CPvlTabsTest, SetTabDialogBeforeThePageHasAWindow) {
    wraptest::AddTabs(tabs, 2);
    CPvlTabsPage page(IDD_WRAP_PAGE_A, nullptr);
    PVLTABS_TAB seed = TabInfo(tabs.m_hWnd, 0);
    seed.hwndPage = parent->hwnd();   // replaced by the page's (missing) window
    PvlTabs_SetTabInfo(tabs.m_hWnd, 0, &seed);
    tabs.SetTabDialog(0, &page);
    EXPECT_EQ(TabInfo(tabs.m_hWnd, 0).hwndPage, nullptr);
    EXPECT_EQ(tabs.GetTabDialog(0), &page);
    EXPECT_EQ(tabs.GetTabDialog(-1), &page);   // tab 0 is current
    EXPECT_EQ(tabs.GetTabDialog(1), nullptr);
    tabs.SetTabDialog(0, nullptr);
    EXPECT_EQ(TabInfo(tabs.m_hWnd, 0).lpfnCallback, 0u);
}

// Bad indexes: accessors answer NULL or an empty string and change no record.
TEST_F(CPvlTabsTest, BadIndexesChangeNothing) {
    auto* page = reinterpret_cast<CPvlTabsWindowPage*>(kWidePointer);
    // Without tabs, -1 names no tab either.
    CPvlTabsPage dialogPage(IDD_WRAP_PAGE_A, nullptr);
    EXPECT_EQ(tabs.GetTabDialog(-1), nullptr);
    tabs.SetTabWindowPage(-1, page, 5);
    tabs.SetTabDialog(-1, &dialogPage);

    wraptest::AddTabs(tabs, 2);
    ASSERT_TRUE(tabs.SetToolTip(0, "Tip"));
    PVLTABS_TAB records[2] = {TabInfo(tabs.m_hWnd, 0), TabInfo(tabs.m_hWnd, 1)};
    for (int index : {2, 3, -2, 127, 128, INT_MAX, INT_MIN}) {
        tabs.SetTabWindowPage(index, page, 5);
        tabs.SetTabDialog(index, &dialogPage);
        EXPECT_EQ(tabs.GetTabDialog(index), nullptr) << index;
        EXPECT_EQ(tabs.GetTabWindowPage(index), nullptr) << index;
        CString text("stale");
        tabs.GetTabLabel(index, text);
        EXPECT_TRUE(text.IsEmpty()) << index;
        text = "stale";
        tabs.GetToolTip(index, text);
        EXPECT_TRUE(text.IsEmpty()) << index;
    }
    for (int i = 0; i < 2; i++) {
        PVLTABS_TAB now = TabInfo(tabs.m_hWnd, i);
        EXPECT_EQ(0, memcmp(&records[i], &now, offsetof(PVLTABS_TAB, x))) << i;
    }

    // For the texts -1 is no tab, even with a current tab; a tab without text gives "".
    CString text("stale");
    tabs.GetTabLabel(-1, text);
    EXPECT_TRUE(text.IsEmpty());
    tabs.GetToolTip(0, text);
    EXPECT_STREQ(text, "Tip");
    tabs.GetToolTip(1, text);
    EXPECT_TRUE(text.IsEmpty());
    PvlTabs_SetTabLabel(tabs.m_hWnd, 1, "");
    text = "stale";
    tabs.GetTabLabel(1, text);
    EXPECT_TRUE(text.IsEmpty());
}

// Every member refuses on an object without a tab control: never created, its window gone, or
// attached to a window of another class.
TEST(CPvlTabsRefusal, ObjectsWithoutATabControlRefuse) {
    wraptest::RegisterLibrary();
    pvltest::NotifyParent parent(300, 200, WS_OVERLAPPEDWINDOW);
    CPvlTabs never;
    CPvlTabs gone;
    ASSERT_TRUE(gone.Create(WS_CHILD, wraptest::Rc(0, 0, 100, 100), CWnd::FromHandle(parent.hwnd()), 1));
    PvlTabs_AddTab(gone.m_hWnd, "Lost");
    ::DestroyWindow(gone.m_hWnd);
    EXPECT_EQ(gone.m_hWnd, nullptr);
    CPvlTabs other;
    HWND hwndStatic = CreateWindowA("STATIC", "x", WS_CHILD, 0, 0, 10, 10, parent.hwnd(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(other.Attach(hwndStatic));

    for (CPvlTabs* p : {&never, &gone, &other}) {
        PVLTABS_CONTROL ctl = {};
        ctl.nRows = 1;
        PVLTABS_TAB tab = {};
        PVLTABS_COLORS colors = {};
        EXPECT_EQ(p->AddTab("x"), -1);
        EXPECT_EQ(p->GetCurrentTab(), -1);
        EXPECT_EQ(p->SetCurrentTab(0), -1);
        EXPECT_FALSE(p->GetControlInfo(&ctl));
        EXPECT_FALSE(p->SetControlInfo(&ctl));
        EXPECT_FALSE(p->GetTabInfo(0, &tab));
        EXPECT_FALSE(p->SetTabInfo(0, &tab));
        EXPECT_FALSE(p->SetToolTip(0, "x"));
        EXPECT_FALSE(p->SetVersion(PVLTABS_2_1));
        p->AdjustPage();
        p->GetCtlColors(&colors);
        p->SetCtlColors(&colors);
        EXPECT_EQ(p->GetTabDialog(-1), nullptr);
        EXPECT_EQ(p->GetTabWindowPage(0), nullptr);
        p->SetTabWindowPage(0, reinterpret_cast<CPvlTabsWindowPage*>(kWidePointer), 1);
        CString text("stale");
        p->GetTabLabel(0, text);
        EXPECT_TRUE(text.IsEmpty());
    }
    EXPECT_EQ(pvltest::WindowText(hwndStatic), "x");
    other.Detach();
    // Null records are refused before they reach the control.
    CPvlTabs live;
    ASSERT_TRUE(live.Create(WS_CHILD, wraptest::Rc(0, 0, 100, 100), CWnd::FromHandle(parent.hwnd()), 2));
    EXPECT_FALSE(live.GetControlInfo(nullptr));
    EXPECT_FALSE(live.SetTabInfo(0, nullptr));
    live.GetCtlColors(nullptr);
}

// The object takes its window with it; an object whose window went first only goes itself.
TEST(CPvlTabsLifetime, DestructorDestroysTheWindowOnce) {
    wraptest::RegisterLibrary();
    pvltest::NotifyParent parent(300, 200, WS_OVERLAPPEDWINDOW);
    HWND hwnd;
    {
        CPvlTabs tabs;
        ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, wraptest::Rc(0, 0, 100, 100), CWnd::FromHandle(parent.hwnd()), 1));
        hwnd = tabs.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(hwnd));
    auto* tabs = new CPvlTabs;
    ASSERT_TRUE(tabs->Create(WS_CHILD, wraptest::Rc(0, 0, 100, 100), CWnd::FromHandle(parent.hwnd()), 2));
    tabs->DestroyWindow();
    EXPECT_FALSE(tabs->DestroyWindow());
    delete tabs;
}

// Controls from dialog templates, of both classes, attached with SubclassDlgItem: the members
// reach the control, its notifications still reach the dialog through the subclassing, and
// whichever goes first (object or dialog) leaves nothing behind.
TEST(CPvlTabsTemplate, SubclassDlgItemOnBothClasses) {
    wraptest::RegisterLibrary();
    struct Recorder {
        static INT_PTR CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM) {
            if (msg == WM_COMMAND && HIWORD(wParam) == PVLTABSN_SWITCHED)
                SetWindowLongPtrA(hwnd, DWLP_USER, GetWindowLongPtrA(hwnd, DWLP_USER) + 1);
            return msg == WM_INITDIALOG;
        }
    };
    HWND hDlg = CreateDialogA(wraptest::Instance(), MAKEINTRESOURCEA(IDD_WRAP_HOST), nullptr, Recorder::Proc);
    ASSERT_NE(hDlg, nullptr);
    CWnd* pDlg = CWnd::FromHandle(hDlg);
    {
        CPvlTabs priv, global;
        ASSERT_TRUE(priv.SubclassDlgItem(IDC_WRAP_TABS, pDlg));
        ASSERT_TRUE(global.SubclassDlgItem(IDC_WRAP_TABS32, pDlg));
        EXPECT_EQ(pvltest::ClassName(priv.m_hWnd), "PruvelTabControl");
        for (CPvlTabs* p : {&priv, &global}) {
            wraptest::AddTabs(*p, 2);
            EXPECT_EQ(p->SetCurrentTab(1), 1);
            EXPECT_EQ(p->GetCurrentTab(), 1);
            EXPECT_EQ(CWnd::FromHandlePermanent(p->m_hWnd), p);
        }
        EXPECT_EQ(GetWindowLongPtrA(hDlg, DWLP_USER), 2);
        global.UnsubclassWindow();
        EXPECT_TRUE(IsWindow(GetDlgItem(hDlg, IDC_WRAP_TABS32)));
    }
    EXPECT_EQ(GetDlgItem(hDlg, IDC_WRAP_TABS), nullptr);     // went with its object
    EXPECT_NE(GetDlgItem(hDlg, IDC_WRAP_TABS32), nullptr);   // detached before
    {
        CPvlTabs tabs;
        ASSERT_TRUE(tabs.SubclassDlgItem(IDC_WRAP_TABS32, pDlg));
        DestroyWindow(hDlg);
        EXPECT_EQ(tabs.m_hWnd, nullptr);
    }
}

// The framework's temporary objects for a control never destroy it.
TEST(CPvlTabsLifetime, TemporariesNeverDestroyTheControl) {
    wraptest::RegisterLibrary();
    pvltest::NotifyParent parent(300, 200, WS_OVERLAPPEDWINDOW);
    HWND hwnd = CreateWindowA("PruvelTabControl32", "", WS_CHILD, 0, 0, 100, 100, parent.hwnd(), nullptr,
                              wraptest::Instance(), nullptr);
    ASSERT_NE(hwnd, nullptr);
    CWnd* temp = CWnd::FromHandle(hwnd);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    static_cast<CPvlTabs*>(temp)->AddTab("Through a temporary");
    CWnd::DeleteTempMap();
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(PvlTabs_GetTabCount(hwnd), 1);
}

}  // namespace
