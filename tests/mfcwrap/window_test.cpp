// CPvlTabsWindowSheet and CPvlTabsWindowPage: a framework window hosting a tab control whose
// pages are a list box kept when left, an edit destroyed when left and a list box that may
// refuse. Start with a frame, switching, refusals, the focus of a page that goes away, the
// final deactivation of every page, the close test, and bad controls.
#include "pvltbm.cpp"
#include "tests/mfcwrap/mfcwrap_fixture.h"
#include <string>
#include <vector>

using wraptest::ControlInfo;

namespace {

std::vector<std::string> g_log;   // "<page> activate", "<page> deactivate", "<page> final"

// The page steps every window page of the system takes.
template <class Base>
class LogPage : public Base, public CPvlTabsWindowPage {
public:
    LogPage(const char* name, UINT id, DWORD style) : name_(name), id_(id), style_(style) {}
    BOOL destroyOnLeave = FALSE;
    BOOL refuse = FALSE;
    BOOL failCreate = FALSE;

    BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl) override {
        g_log.push_back(name_ + " activate");
        if (!this->m_hWnd) {
            if (failCreate || !this->Create(WS_CHILD | WS_TABSTOP | style_, wraptest::Rc(0, 0, 0, 0), pParent, id_))
                return FALSE;
        }
        PvlTabs_SetPageActive(this->m_hWnd, pTabCtl->m_hWnd, NULL);
        this->EnableWindow(TRUE);
        this->ShowWindow(SW_SHOW);
        return TRUE;
    }
    void DeactivatePage(CWnd*, CPvlTabs* pTabCtl, BOOL fFinal) override {
        g_log.push_back(name_ + (fFinal ? " final" : " deactivate"));
        if (fFinal || destroyOnLeave) {
            this->DestroyWindow();
        } else {
            this->ShowWindow(SW_HIDE);
            this->EnableWindow(FALSE);
        }
        PvlTabs_SetPageInactive(pTabCtl->m_hWnd);
    }
    BOOL DeactivatePossible() override {
        g_log.push_back(name_ + " asked");
        return !refuse;
    }

private:
    std::string name_;
    UINT id_;
    DWORD style_;
};

class TestHost : public CWnd, public CPvlTabsWindowSheet {
public:
    CPvlTabs m_Tab;
    CWnd m_Frame;
    CWnd m_Button;
    LogPage<CListBox> m_List{"list", 201, WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT};
    LogPage<CEdit> m_Edit{"edit", 202, ES_MULTILINE};
    LogPage<CListBox> m_Other{"other", 203, LBS_NOTIFY};

    BOOL Open() {
        return CreateEx(0, NULL, "Host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 50, 50, 500, 400,
                        NULL, NULL);
    }
    // Tabs 0 to 2 carry the pages, tab 3 none.
    void Fill() {
        m_Tab.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP, wraptest::Rc(0, 0, 480, 300), this, 100);
        m_Frame.Create("STATIC", "", WS_CHILD, wraptest::Rc(30, 60, 330, 260), this, 0xFFFF);
        m_Button.Create("BUTTON", "Other", WS_CHILD | WS_VISIBLE | WS_TABSTOP, wraptest::Rc(10, 320, 100, 350), this, 300);
        wraptest::AddTabs(m_Tab, 4);
        m_Tab.SetTabWindowPage(0, &m_List, 0);
        m_Tab.SetTabWindowPage(1, &m_Edit, 0);
        m_Tab.SetTabWindowPage(2, &m_Other, 0);
    }

protected:
    afx_msg void OnSwitching() { TabSwitching(this, &m_Tab); }
    afx_msg void OnSwitched() { TabSwitched(this, &m_Tab); }
    afx_msg void OnDestroy() {
        CWnd::OnDestroy();
        TerminateTabControl(this, &m_Tab);
        PvlTabs_UnregisterWindow(m_hWnd);
    }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        LRESULT lResult = 0;
        if (PvlTabs_HandleWindowMessage(m_hWnd, msg, wParam, lParam, &lResult)) return lResult;
        return CWnd::WindowProc(msg, wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestHost, CWnd)
    ON_PVLTABSN_SWITCHING(100, OnSwitching)
    ON_PVLTABSN_SWITCHED(100, OnSwitched)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

class WindowSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        wraptest::RegisterLibrary();
        g_log.clear();
        host = std::make_unique<TestHost>();
        ASSERT_TRUE(host->Open());
        host->Fill();
    }
    void TearDown() override {
        if (host->m_hWnd) host->DestroyWindow();
        host.reset();
    }
    HWND tabs() const { return host->m_Tab.m_hWnd; }
    HWND active() const { return ControlInfo(tabs()).hwndSubDlg; }
    std::unique_ptr<TestHost> host;
};

// The frame is set before the first page is activated, so the page lies over it at once.
TEST_F(WindowSheetTest, InitializePlacesTheFirstPageOverTheFrame) {
    EXPECT_TRUE(host->InitializeTabControl(host.get(), 0, &host->m_Tab, &host->m_Frame));
    EXPECT_TRUE(PvlTabs_IsRegisteredDialog(host->m_hWnd));
    EXPECT_EQ(g_log, std::vector<std::string>({"list activate"}));
    EXPECT_EQ(ControlInfo(tabs()).hwndFrame, host->m_Frame.m_hWnd);
    ASSERT_NE(host->m_List.m_hWnd, nullptr);
    EXPECT_EQ(active(), host->m_List.m_hWnd);
    EXPECT_EQ(wraptest::Str(wraptest::RectIn(host->m_List.m_hWnd, host->m_hWnd)), "(30,60,330,260)");
}

TEST_F(WindowSheetTest, InitializeResults) {
    // A current tab without a page: TRUE, nothing activated. The switch there asks the page of
    // the tab being left, whose window never existed: pages take care of that themselves.
    EXPECT_TRUE(host->InitializeTabControl(host.get(), 3, &host->m_Tab, nullptr));
    EXPECT_EQ(g_log, std::vector<std::string>({"list asked", "list deactivate"}));
    // A page that cannot make its window: FALSE.
    host->m_Other.failCreate = TRUE;
    EXPECT_FALSE(host->InitializeTabControl(host.get(), 2, &host->m_Tab, nullptr));
    EXPECT_EQ(host->m_Tab.GetCurrentTab(), 2);
    // No control, or one without a window: refused.
    CPvlTabs none;
    EXPECT_FALSE(host->InitializeTabControl(host.get(), 0, nullptr, nullptr));
    EXPECT_FALSE(host->InitializeTabControl(host.get(), 0, &none, nullptr));
    EXPECT_FALSE(host->InitializeTabControl(nullptr, 0, &host->m_Tab, nullptr));
}

// Kept, destroyed and refusing pages; a switch from a tab without a page only activates.
TEST_F(WindowSheetTest, SwitchingThroughThePages) {
    host->InitializeTabControl(host.get(), 0, &host->m_Tab, nullptr);
    host->m_Edit.destroyOnLeave = TRUE;
    g_log.clear();
    EXPECT_EQ(host->m_Tab.SetCurrentTab(1), 1);
    EXPECT_EQ(g_log, std::vector<std::string>({"list asked", "list deactivate", "edit activate"}));
    EXPECT_FALSE(host->m_List.GetStyle() & WS_VISIBLE);
    EXPECT_NE(host->m_List.m_hWnd, nullptr);
    EXPECT_EQ(active(), host->m_Edit.m_hWnd);

    EXPECT_EQ(host->m_Tab.SetCurrentTab(2), 2);
    EXPECT_EQ(host->m_Edit.m_hWnd, nullptr);
    EXPECT_EQ(active(), host->m_Other.m_hWnd);

    host->m_Other.refuse = TRUE;
    g_log.clear();
    EXPECT_EQ(host->m_Tab.SetCurrentTab(0), -1);
    EXPECT_EQ(g_log, std::vector<std::string>({"other asked"}));
    EXPECT_EQ(host->m_Tab.GetCurrentTab(), 2);
    EXPECT_TRUE(host->m_Other.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(host->ClosePossible(host.get(), &host->m_Tab));
    host->m_Other.refuse = FALSE;
    EXPECT_TRUE(host->ClosePossible(host.get(), &host->m_Tab));

    EXPECT_EQ(host->m_Tab.SetCurrentTab(3), 3);
    EXPECT_EQ(active(), nullptr);
    EXPECT_TRUE(host->ClosePossible(host.get(), &host->m_Tab));   // no page on this tab
    g_log.clear();
    EXPECT_EQ(host->m_Tab.SetCurrentTab(0), 0);
    EXPECT_EQ(g_log, std::vector<std::string>({"list activate"}));
    EXPECT_TRUE(host->m_List.GetStyle() & WS_VISIBLE);
}

// A page that had the focus and goes (destroyed or hidden) leaves it on the tab control;
// focus elsewhere stays where it is.
TEST_F(WindowSheetTest, FocusOfAPageThatGoesAway) {
    host->InitializeTabControl(host.get(), 1, &host->m_Tab, nullptr);
    host->m_Edit.destroyOnLeave = TRUE;
    wraptest::Activate(host->m_hWnd);
    host->m_Edit.SetFocus();
    ASSERT_EQ(GetFocus(), host->m_Edit.m_hWnd);
    EXPECT_EQ(host->m_Tab.SetCurrentTab(0), 0);
    EXPECT_EQ(host->m_Edit.m_hWnd, nullptr);
    EXPECT_EQ(GetFocus(), tabs());

    host->m_List.SetFocus();
    EXPECT_EQ(host->m_Tab.SetCurrentTab(3), 3);
    EXPECT_FALSE(host->m_List.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(GetFocus(), tabs());

    host->m_Tab.SetCurrentTab(0);
    host->m_Button.SetFocus();
    EXPECT_EQ(host->m_Tab.SetCurrentTab(1), 1);
    EXPECT_EQ(GetFocus(), host->m_Button.m_hWnd);
}

// Every page is deactivated for good, in tab order, also pages whose windows never existed;
// nothing happens for a control that has gone.
TEST_F(WindowSheetTest, TerminateDeactivatesEveryPage) {
    host->InitializeTabControl(host.get(), 0, &host->m_Tab, nullptr);
    g_log.clear();
    host->TerminateTabControl(host.get(), &host->m_Tab);
    EXPECT_EQ(g_log, std::vector<std::string>({"list final", "edit final", "other final"}));
    EXPECT_EQ(host->m_List.m_hWnd, nullptr);

    g_log.clear();
    host->m_Tab.DestroyWindow();
    host->TerminateTabControl(host.get(), &host->m_Tab);
    host->TerminateTabControl(host.get(), nullptr);
    host->TabSwitching(host.get(), &host->m_Tab);
    host->TabSwitched(host.get(), &host->m_Tab);
    EXPECT_TRUE(g_log.empty());
    EXPECT_TRUE(host->ClosePossible(host.get(), &host->m_Tab));
    EXPECT_TRUE(host->ClosePossible(host.get(), nullptr));
}

// The host's destruction: the pages destroy their windows, the host unregisters.
TEST_F(WindowSheetTest, HostDestruction) {
    host->InitializeTabControl(host.get(), 0, &host->m_Tab, nullptr);
    host->m_Tab.SetCurrentTab(1);
    HWND hwndList = host->m_List.m_hWnd, hwndEdit = host->m_Edit.m_hWnd;
    HWND hwndHost = host->m_hWnd;
    g_log.clear();
    host->DestroyWindow();
    EXPECT_EQ(g_log, std::vector<std::string>({"list final", "edit final", "other final"}));
    EXPECT_FALSE(IsWindow(hwndList));
    EXPECT_FALSE(IsWindow(hwndEdit));
    EXPECT_FALSE(IsWindow(hwndHost));
}

// Switching again and again (the list kept, the edit destroyed whenever it is left, a tab
// without a page), and whole hosts made and destroyed, give back every window, GDI object and
// block of memory.
TEST_F(WindowSheetTest, RepeatedUseGivesBackWhatItMade) {
    host->m_Edit.destroyOnLeave = TRUE;
    ASSERT_TRUE(host->InitializeTabControl(host.get(), 0, &host->m_Tab, &host->m_Frame));
    auto visitAll = [this] {
        g_log.clear();
        for (int tab : {1, 2, 3, 0}) EXPECT_EQ(host->m_Tab.SetCurrentTab(tab), tab);
    };
    EXPECT_EQ(pvltest::GrowthOver(40, visitAll), pvltest::LiveCounts());

    host->DestroyWindow();
    EXPECT_EQ(pvltest::GrowthOver(20, [] {
        g_log.clear();
        TestHost other;
        ASSERT_TRUE(other.Open());
        other.Fill();
        other.m_Edit.destroyOnLeave = TRUE;
        other.InitializeTabControl(&other, 0, &other.m_Tab, &other.m_Frame);
        for (int tab : {1, 2, 3, 0}) other.m_Tab.SetCurrentTab(tab);
        other.DestroyWindow();
    }), pvltest::LiveCounts());
}

}  // namespace
