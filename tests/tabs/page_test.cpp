// The page API: page callbacks that create, keep and destroy pages, the switching protocol as a
// parent follows it, page placement, the registration of tabbed windows and the small queries.
#include "tests/tabs/tabs_fixture.h"

#include <vector>

namespace {

using tabstest::Instance;

const char kPageClass[] = "PvlTestPage";
const char kRefuseProp[] = "PvlTestRefuse";
const DWORD kPageStyle = WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_GROUP | WS_TABSTOP;

struct CallbackCall {
    BOOL fCreate;
    HWND hwndOwner;
    HWND hwndPage;
    HWND hwndTab;
};

// What the page callback saw, and how it answers.
struct PageHost {
    std::vector<CallbackCall> calls;
    // Each invocation of PageCallback appends one record in call order. Tests clear the vector to
    // count only the calls after a chosen point.
    bool keep = true;          // return the page when it is left, so that it stays hidden
    // When set, a create call for a tab with no stored page returns null. A create call for a kept
    // page still succeeds, because that branch is tested first.
    bool failCreate = false;
    // Counts only pages built by the callback. A kept page that is shown again does not add to it.
    int created = 0;
};
// The page callback is a plain function pointer with no context argument, so it reaches the
// fixture's host through this global. SetUp sets it and TearDown clears it.
PageHost *g_host = nullptr;

// A page refuses to be left while it carries kRefuseProp.
LRESULT CALLBACK PageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The page refuses only while the property is present, and answering 0 here is what makes the
    // switch, DeactivatePage and ClosePossible fail in the veto test. Any other window answers
    // TRUE.
    if (msg == WM_QUERYENDSESSION) return GetPropA(hwnd, kRefuseProp) ? 0 : TRUE;
    // Drops the property so that a destroyed page carries no property.
    if (msg == WM_DESTROY) RemovePropA(hwnd, kRefuseProp);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void RegisterPageClass() {
    WNDCLASSA wc = {};
    // SetUp runs for every test, so after the first registration GetClassInfoA succeeds and the
    // class is not registered again.
    if (GetClassInfoA(Instance(), kPageClass, &wc)) return;
    wc.lpfnWndProc = PageProc;
    wc.hInstance = Instance();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kPageClass;
    RegisterClassA(&wc);
}

HWND CreatePage(HWND hwndOwner, const char *title = "Page title") {
    // The page is created hidden and at a small arbitrary size. Its later visibility and its
    // placement over the page area therefore show what activation did.
    HWND page = CreateWindowExA(0, kPageClass, title, kPageStyle, 0, 0, 60, 40, hwndOwner, nullptr, Instance(), nullptr);
    // The EDIT child gives the page something to focus, so the kept-page test can check that focus
    // leaves before the page is hidden.
    CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 5, 50, 20, page, nullptr, Instance(), nullptr);
    return page;
}

// A window page attaches itself as a dialog page does in WM_INITDIALOG.
HWND CALLBACK PageCallback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab) {
    // Records every call, including calls that return a kept page and the calls made during
    // destroy.
    g_host->calls.push_back({fCreate, hwndOwner, hwndPage, hwndTab});
    if (fCreate) {
        // A non-null page on a create call is a kept page. Returning it reuses that window instead
        // of building a new one.
        if (hwndPage) return hwndPage;
        if (g_host->failCreate) return nullptr;
        HWND page = CreatePage(hwndOwner);
        g_host->created++;
        // Attaches the new page to the control before returning it, which is how the control's
        // hwndSubDlg gets set on first activation.
        PvlTabs_SetPageActive(page, hwndTab, nullptr);
        return page;
    }
    // A leave call has a non-null owner, and with keep set the page is returned so the tab stores
    // it. PvlTabs_Destroy passes a null owner, so its pages are destroyed whatever keep says.
    // Returning null leaves the tab's hwndPage empty.
    if (hwndOwner && g_host->keep) return hwndPage;
    DestroyWindow(hwndPage);
    return nullptr;
}

class ScopedNewShell {
public:
    // Saves the current flag first, so the destructor can restore it and later tests see the flag
    // as it was.
    explicit ScopedNewShell(BOOL fNewShell) : saved_(PvlTabs_fNewShell) { PvlTabs_SetNewShellForTesting(fNewShell); }
    ~ScopedNewShell() { PvlTabs_SetNewShellForTesting(saved_); }

private:
    BOOL saved_;
};

// A parent that follows the switching protocol, with three tabs whose pages come from
// PageCallback.
class PageTest : public tabstest::TabsTest {
protected:
    void SetUp() override {
        tabstest::TabsTest::SetUp();
        RegisterPageClass();
        g_host = &host;
        AddTabs(3);
        for (int i = 0; i < 3; i++) SetCallback(i, PageCallback);
        // Follows the switching protocol. On SWITCHING the current page is asked to be left, and a
        // refusal cancels the switch with WM_CANCELMODE, so SetCurrentTab returns -1. On SWITCHED
        // the new tab's page is activated with fInit FALSE.
        parent->onCommand = [this](const pvltest::Notification &note) {
            if (note.hwndCtl != tabs) return;
            if (note.code == PVLTABSN_SWITCHING && !PvlTabs_DeactivatePage(parent->hwnd(), tabs))
                SendMessageA(tabs, WM_CANCELMODE, 0, 0);
            if (note.code == PVLTABSN_SWITCHED) PvlTabs_ActivatePage(parent->hwnd(), tabs, nullptr, FALSE);
        };
    }
    void TearDown() override {
        // Destroying the control here lets the callback remove every kept page while g_host still
        // points at this host. g_host is cleared only after the base teardown has run.
        if (IsWindow(tabs)) PvlTabs_Destroy(parent->hwnd(), tabs);
        tabstest::TabsTest::TearDown();
        g_host = nullptr;
    }
    // Reads the tab's current info and replaces only lpfnCallback before writing it back. The
    // write must succeed or the test stops.
    void SetCallback(int iTab, PVLTABS_PAGECALLBACK callback) {
        PVLTABS_TAB tab = Tab(iTab);
        tab.lpfnCallback = reinterpret_cast<DWORD_PTR>(callback);
        ASSERT_TRUE(PvlTabs_SetTabInfo(tabs, iTab, &tab));
    }
    // If the query fails, the zeroed struct is returned, so hwndPage reads as null.
    PVLTABS_TAB Tab(int iTab) const {
        PVLTABS_TAB tab = {};
        PvlTabs_GetTabInfo(tabs, iTab, &tab);
        return tab;
    }
    HWND ActivePage() const { return tabstest::ControlInfo(tabs).hwndSubDlg; }
    // fInit defaults to TRUE for a first activation. The parent's SWITCHED handler passes FALSE
    // instead.
    BOOL Activate(BOOL fInit = TRUE) { return PvlTabs_ActivatePage(parent->hwnd(), tabs, nullptr, fInit); }
    RECT RectInParent(HWND hwnd) const {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        // Maps the screen rectangle into the parent's client coordinates, the same space the
        // expected page area is mapped into.
        MapWindowPoints(nullptr, parent->hwnd(), reinterpret_cast<POINT *>(&rc), 2);
        return rc;
    }
    // Checks the page's own WS_VISIBLE bit instead of IsWindowVisible, which would also depend on
    // the ancestors being shown.
    static bool Shown(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

    PageHost host;
};

// Compares field by field so that a failure names the side that differs.
void ExpectRect(const RECT &expected, const RECT &actual) {
    EXPECT_EQ(expected.left, actual.left);
    EXPECT_EQ(expected.top, actual.top);
    EXPECT_EQ(expected.right, actual.right);
    EXPECT_EQ(expected.bottom, actual.bottom);
}

TEST_F(PageTest, ActivationCreatesThePageOverThePageAreaDirectlyBehindTheControl) {
    ASSERT_TRUE(Activate());
    const HWND page = ActivePage();
    ASSERT_NE(page, nullptr);
    // Exactly one create call is expected, with no page yet, the parent as owner and the control
    // as tab.
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_TRUE(host.calls[0].fCreate);
    EXPECT_EQ(host.calls[0].hwndOwner, parent->hwnd());
    EXPECT_EQ(host.calls[0].hwndPage, nullptr);
    EXPECT_EQ(host.calls[0].hwndTab, tabs);
    EXPECT_EQ(Tab(0).hwndPage, page);
    EXPECT_TRUE(PvlTabs_HasActivePage(tabs));

    // The page sits directly after the control in z-order and covers the control's ClientRect.
    // That rectangle is in the control's coordinates and is mapped into the parent below.
    EXPECT_EQ(GetWindow(tabs, GW_HWNDNEXT), page);
    EXPECT_TRUE(Shown(page));
    RECT area = tabstest::ControlInfo(tabs).ClientRect;
    MapWindowPoints(tabs, parent->hwnd(), reinterpret_cast<POINT *>(&area), 2);
    ExpectRect(area, RectInParent(page));
    // The frame bits go; at version 2.0 the tab stop too.
    EXPECT_EQ(GetWindowLongA(page, GWL_STYLE) & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_GROUP | WS_TABSTOP), 0);
}

TEST_F(PageTest, KeptPageComesBackAsTheSameWindowAndIsHiddenAndDisabledWhileAway) {
    ASSERT_TRUE(Activate());
    const HWND page0 = ActivePage();
    // Focus goes into the page's edit control first, so the check after the switch shows that it
    // moved away.
    SetFocus(GetWindow(page0, GW_CHILD));

    ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, 1), 1);
    const HWND page1 = ActivePage();
    ASSERT_NE(page1, nullptr);
    EXPECT_NE(page1, page0);
    EXPECT_TRUE(IsWindow(page0));
    EXPECT_FALSE(Shown(page0));
    EXPECT_FALSE(IsWindowEnabled(page0));
    EXPECT_EQ(Tab(0).hwndPage, page0);
    // The focus left the page before it was hidden.
    EXPECT_FALSE(IsChild(page0, GetFocus()));

    host.calls.clear();
    ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, 0), 0);
    EXPECT_EQ(ActivePage(), page0);
    EXPECT_TRUE(Shown(page0));
    EXPECT_TRUE(IsWindowEnabled(page0));
    EXPECT_EQ(GetWindow(tabs, GW_HWNDNEXT), page0);
    // Going back takes two calls: a leave for tab 1's page, which is kept, then a create for tab 0
    // that receives its stored page. created stays at 2, one page each for tabs 0 and 1.
    ASSERT_EQ(host.calls.size(), 2u);
    EXPECT_FALSE(host.calls[0].fCreate);   // leaving tab 1
    EXPECT_EQ(host.calls[0].hwndPage, page1);
    EXPECT_TRUE(host.calls[1].fCreate);    // tab 0's kept page shown again
    EXPECT_EQ(host.calls[1].hwndPage, page0);
    EXPECT_EQ(host.created, 2);
}

TEST_F(PageTest, DestroyedPageIsMadeAnew) {
    // With keep off, leaving a tab destroys its page and clears the tab's slot. Returning to tab 0
    // builds a third page: tab 0, tab 1, then tab 0 again.
    host.keep = false;
    ASSERT_TRUE(Activate());
    const HWND page0 = ActivePage();
    ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, 1), 1);
    EXPECT_FALSE(IsWindow(page0));
    EXPECT_EQ(Tab(0).hwndPage, nullptr);

    ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, 0), 0);
    EXPECT_NE(ActivePage(), nullptr);
    EXPECT_TRUE(IsWindow(ActivePage()));
    EXPECT_EQ(Tab(0).hwndPage, ActivePage());
    EXPECT_EQ(host.created, 3);
}

TEST_F(PageTest, PageThatRefusesToBeLeftVetoesTheSwitchAndTheClose) {
    ASSERT_TRUE(Activate());
    const HWND page = ActivePage();
    // Any non-null handle value marks the page as refusing.
    SetPropA(page, kRefuseProp, reinterpret_cast<HANDLE>(1));
    host.calls.clear();
    parent->clear();

    // A vetoed switch returns -1 and leaves tab 0 current with no pending next tab. No SWITCHED is
    // sent and no callback runs.
    EXPECT_EQ(PvlTabs_SetCurrentTab(tabs, 2), -1);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 0);
    EXPECT_EQ(PvlTabs_GetNextTab(tabs), -1);
    EXPECT_EQ(parent->count(PVLTABSN_SWITCHED), 0);
    EXPECT_EQ(ActivePage(), page);
    EXPECT_TRUE(Shown(page));
    EXPECT_TRUE(host.calls.empty());

    EXPECT_FALSE(PvlTabs_DeactivatePage(parent->hwnd(), tabs));
    EXPECT_FALSE(PvlTabs_ClosePossible(parent->hwnd(), tabs));
    EXPECT_EQ(ActivePage(), page);

    // Once the property is removed, both closing and switching are allowed again.
    RemovePropA(page, kRefuseProp);
    EXPECT_TRUE(PvlTabs_ClosePossible(parent->hwnd(), tabs));
    EXPECT_EQ(PvlTabs_SetCurrentTab(tabs, 2), 2);
}

TEST_F(PageTest, WithoutAPageNothingIsAskedAndNothingRefused) {
    EXPECT_TRUE(PvlTabs_DeactivatePage(parent->hwnd(), tabs));
    EXPECT_TRUE(PvlTabs_ClosePossible(parent->hwnd(), tabs));
    EXPECT_TRUE(host.calls.empty());

    // A tab without a callback has nothing to activate, which is no failure.
    SetCallback(0, nullptr);
    EXPECT_TRUE(Activate());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(ActivePage(), nullptr);

    // With no tabs at all, activation fails, unlike a tab that only lacks a callback.
    PvlTabs_DeleteAllTabs(tabs);
    EXPECT_FALSE(Activate());
}

TEST_F(PageTest, CallbackThatCreatesNoPageFailsTheActivation) {
    host.failCreate = true;
    EXPECT_FALSE(Activate());
    EXPECT_EQ(Tab(0).hwndPage, nullptr);
    EXPECT_EQ(ActivePage(), nullptr);
}

TEST_F(PageTest, SetPageActiveTwiceWithTheSamePageDoesNothingTheSecondTime) {
    const HWND page = CreatePage(parent->hwnd());
    PvlTabs_SetPageActive(page, tabs, reinterpret_cast<LPVOID>(7));
    EXPECT_EQ(ActivePage(), page);
    EXPECT_EQ(tabstest::ControlInfo(tabs).lpTabData, reinterpret_cast<LPVOID>(7));

    // Adding a caption and raising the page to HWND_TOP makes any second placement visible. The
    // repeat call must neither strip the style, move the page behind the control, nor replace
    // lpTabData with null.
    SetWindowLongA(page, GWL_STYLE, GetWindowLongA(page, GWL_STYLE) | WS_CAPTION);
    SetWindowPos(page, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PvlTabs_SetPageActive(page, tabs, nullptr);
    EXPECT_EQ(GetWindowLongA(page, GWL_STYLE) & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(GetWindow(tabs, GW_HWNDNEXT), page);
    EXPECT_EQ(tabstest::ControlInfo(tabs).lpTabData, reinterpret_cast<LPVOID>(7));
    DestroyWindow(page);
}

TEST_F(PageTest, VersionDecidesTabStopAndTitle) {
    struct Case {
        int version;
        bool keepsTabStop;
        const char *parentTitle;
    } cases[] = {
        {PVLTABS_2_0, false, "Page title"},
        {PVLTABS_2_1, true, "Owner"},
    };
    // Per version: 2.0 strips WS_TABSTOP and copies the page title to the owner, while 2.1 keeps
    // the tab stop and the owner's title. SetPageInactive drops the previous case's page, and the
    // owner title is reset so that a copy shows.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_TRUE(PvlTabs_SetVersion(tabs, c.version));
        PvlTabs_SetPageInactive(tabs);
        SetWindowTextA(parent->hwnd(), "Owner");
        const HWND page = CreatePage(parent->hwnd());
        PvlTabs_SetPageActive(page, tabs, nullptr);
        EXPECT_EQ((GetWindowLongA(page, GWL_STYLE) & WS_TABSTOP) != 0, c.keepsTabStop);
        EXPECT_EQ(pvltest::WindowText(parent->hwnd()), c.parentTitle);
        DestroyWindow(page);
    }
    // An empty title never replaces the owner's.
    ASSERT_TRUE(PvlTabs_SetVersion(tabs, PVLTABS_2_0));
    PvlTabs_SetPageInactive(tabs);
    // A page with an empty title is attached under version 2.0, which otherwise copies titles.
    const HWND untitled = CreatePage(parent->hwnd(), "");
    PvlTabs_SetPageActive(untitled, tabs, nullptr);
    EXPECT_EQ(pvltest::WindowText(parent->hwnd()), "Owner");
    DestroyWindow(untitled);
}

TEST_F(PageTest, NewShellMakesPagesAndRegisteredWindowsControlParents) {
    // Each iteration sets the new-shell flag through the scoped guard, which restores it at the
    // end of the iteration. Only under the new shell do the page and the registered window gain
    // WS_EX_CONTROLPARENT.
    for (BOOL fNewShell : {TRUE, FALSE}) {
        SCOPED_TRACE(fNewShell);
        ScopedNewShell shell(fNewShell);
        PvlTabs_SetPageInactive(tabs);
        const HWND page = CreatePage(parent->hwnd());
        PvlTabs_SetPageActive(page, tabs, nullptr);
        EXPECT_EQ((GetWindowLongA(page, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0, fNewShell != FALSE);
        DestroyWindow(page);

        pvltest::NotifyParent window(200, 100, WS_OVERLAPPEDWINDOW);
        PvlTabs_RegisterWindow(window.hwnd());
        EXPECT_TRUE(PvlTabs_IsRegisteredDialog(window.hwnd()));
        EXPECT_EQ((GetWindowLongA(window.hwnd(), GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0, fNewShell != FALSE);
        EXPECT_TRUE(PvlTabs_UnregisterWindow(window.hwnd()));
    }
}

TEST_F(PageTest, FrameWindowGivesThePageItsPlace) {
    // The frame lies away from the control, so matching its client area proves the page was placed
    // by the frame and not by the page area.
    const HWND frame = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 40, 60, 150, 90,
                                       parent->hwnd(), nullptr, Instance(), nullptr);
    ASSERT_TRUE(PvlTabs_ActivatePage(parent->hwnd(), tabs, frame, TRUE));
    EXPECT_EQ(tabstest::ControlInfo(tabs).hwndFrame, frame);
    RECT rc;
    GetClientRect(frame, &rc);
    MapWindowPoints(frame, parent->hwnd(), reinterpret_cast<POINT *>(&rc), 2);
    ExpectRect(rc, RectInParent(ActivePage()));

    // A later activation without a frame keeps the one given.
    ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, 1), 1);
    EXPECT_EQ(tabstest::ControlInfo(tabs).hwndFrame, frame);
    ExpectRect(rc, RectInParent(ActivePage()));
}

TEST_F(PageTest, DestroyAsksEveryKeptPageToGoInTabOrder) {
    // Visiting tabs 0, 2 and 1 leaves a kept page in every tab, with tab 1 active.
    ASSERT_TRUE(Activate());
    ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, 2), 2);
    ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, 1), 1);
    const HWND pages[] = {Tab(0).hwndPage, Tab(1).hwndPage, Tab(2).hwndPage};
    host.calls.clear();

    EXPECT_TRUE(PvlTabs_Destroy(parent->hwnd(), tabs));
    // Destroy makes one leave call per tab in tab order, each with a null owner, so PageCallback
    // destroys every page. Each slot and lpTabData end empty.
    ASSERT_EQ(host.calls.size(), 3u);
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(host.calls[i].fCreate);
        EXPECT_EQ(host.calls[i].hwndOwner, nullptr);
        EXPECT_EQ(host.calls[i].hwndPage, pages[i]);
        EXPECT_FALSE(IsWindow(pages[i]));
        EXPECT_EQ(Tab(i).hwndPage, nullptr);
    }
    EXPECT_EQ(ActivePage(), nullptr);
    EXPECT_EQ(tabstest::ControlInfo(tabs).lpTabData, nullptr);
}

TEST_F(PageTest, PageDestroyedBehindTheControlsBackIsForgotten) {
    ASSERT_TRUE(Activate());
    // The page is destroyed without the control being told. The control then reports no active
    // page, and deactivation makes no callback.
    DestroyWindow(ActivePage());
    EXPECT_FALSE(PvlTabs_HasActivePage(tabs));
    EXPECT_TRUE(PvlTabs_ClosePossible(parent->hwnd(), tabs));
    host.calls.clear();
    EXPECT_TRUE(PvlTabs_DeactivatePage(parent->hwnd(), tabs));
    EXPECT_TRUE(host.calls.empty());

    // A kept page that its owner destroyed is made anew when its tab comes back.
    ASSERT_TRUE(Activate());
    const HWND page0 = ActivePage();
    ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, 1), 1);
    // The kept page of tab 0 is destroyed while away. On return, the create call receives no page
    // instead of the dead handle, and a new page is built.
    DestroyWindow(page0);
    host.calls.clear();
    ASSERT_EQ(PvlTabs_SetCurrentTab(tabs, 0), 0);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_TRUE(host.calls.back().fCreate);
    EXPECT_EQ(host.calls.back().hwndPage, nullptr);
    EXPECT_TRUE(IsWindow(ActivePage()));
    EXPECT_EQ(Tab(0).hwndPage, ActivePage());
}

TEST_F(PageTest, SetPageInactiveForgetsThePageWithoutTouchingIt) {
    ASSERT_TRUE(Activate());
    const HWND page = ActivePage();
    // Only the control's record is cleared: the window still exists and stays visible. A window
    // that is no tab control gets FALSE.
    EXPECT_TRUE(PvlTabs_SetPageInactive(tabs));
    EXPECT_EQ(ActivePage(), nullptr);
    EXPECT_TRUE(IsWindow(page));
    EXPECT_TRUE(Shown(page));
    EXPECT_FALSE(PvlTabs_SetPageInactive(parent->hwnd()));
}

TEST_F(PageTest, TabControlOfAPageIsTheNearestVisibleEnabledSiblingBefore) {
    ASSERT_TRUE(Activate());
    const HWND page = ActivePage();
    EXPECT_EQ(PvlTabs_GetTabControlOfPage(page), tabs);
    EXPECT_EQ(PvlTabs_GetTabControlOfPage(parent->hwnd()), nullptr);   // no child window
    EXPECT_EQ(PvlTabs_GetTabControlOfPage(tabs), nullptr);

    // A window slipped in between the control and the page decides by its state.
    struct Case {
        DWORD style;
        bool found;
    } cases[] = {
        {WS_CHILD | WS_DISABLED, true},             // hidden and disabled: skipped, like a kept page
        {WS_CHILD, false},                          // hidden but enabled
        {WS_CHILD | WS_VISIBLE | WS_DISABLED, false},
        {WS_CHILD | WS_VISIBLE, false},             // visible and enabled, but no tab control
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        const HWND between = CreateWindowExA(0, "STATIC", "", c.style, 0, 0, 10, 10, parent->hwnd(), nullptr, Instance(), nullptr);
        // Placing the window after the control puts it between the control and the page, as the
        // assert then checks.
        SetWindowPos(between, tabs, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ASSERT_EQ(GetWindow(page, GW_HWNDPREV), between);
        EXPECT_EQ(PvlTabs_GetTabControlOfPage(page), c.found ? tabs : nullptr);
        DestroyWindow(between);
    }

    // A control without an active page is the answer to nobody.
    PvlTabs_SetPageInactive(tabs);
    EXPECT_EQ(PvlTabs_GetTabControlOfPage(page), nullptr);
}

// A dialog whose window long 0 (its message result) holds a value that looks like a pointer.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// The template header is followed by three zero WORDs: no menu, the default dialog class and an
// empty title. With zero controls and WS_POPUP, this gives a bare 100 by 50 dialog-unit dialog.
HWND CreatePlainDialog() {
    struct {
        DLGTEMPLATE tmpl;
        WORD menu, cls, title;
    } t = {};
    t.tmpl.style = WS_POPUP;
    t.tmpl.cx = 100;
    t.tmpl.cy = 50;
    return CreateDialogIndirectParamA(Instance(), &t.tmpl, nullptr, PlainDialogProc, 0);
}

TEST(PageApi, WindowsThatAreNoTabControlAreRefused) {
    tabstest::RegisterLibrary();
    const HWND dialog = CreatePlainDialog();
    ASSERT_NE(dialog, nullptr);
    pvltest::NotifyParent owner(200, 100, WS_OVERLAPPEDWINDOW);
    const HWND page = CreateWindowExA(0, "STATIC", "Page", WS_CHILD, 0, 0, 10, 10, owner.hwnd(), nullptr, Instance(), nullptr);
    // Stores a pointer-like value, the address of a local, as the dialog's message result. The
    // checks below show it is not changed.
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, reinterpret_cast<LONG_PTR>(&dialog));

    // Every call on a window that is no tab control fails, and SetPageActive leaves both the
    // page's style and the dialog's result untouched.
    EXPECT_FALSE(PvlTabs_IsTabControl(dialog));
    EXPECT_FALSE(PvlTabs_IsTabControl(nullptr));
    EXPECT_FALSE(PvlTabs_HasActivePage(dialog));
    EXPECT_FALSE(PvlTabs_ActivatePage(owner.hwnd(), dialog, nullptr, TRUE));
    EXPECT_FALSE(PvlTabs_DeactivatePage(owner.hwnd(), dialog));
    EXPECT_FALSE(PvlTabs_ClosePossible(owner.hwnd(), dialog));
    EXPECT_FALSE(PvlTabs_Destroy(owner.hwnd(), dialog));
    EXPECT_FALSE(PvlTabs_SetPageInactive(dialog));
    const LONG style = GetWindowLongA(page, GWL_STYLE);
    PvlTabs_SetPageActive(page, dialog, nullptr);
    EXPECT_EQ(GetWindowLongA(page, GWL_STYLE), style);
    EXPECT_EQ(GetWindowLongPtrA(dialog, DWLP_MSGRESULT), reinterpret_cast<LONG_PTR>(&dialog));

    // A real control with a parent that is no window (any more).
    const HWND tabs = tabstest::CreateTabs(owner.hwnd());
    PvlTabs_AddTab(tabs, "One");
    DestroyWindow(dialog);
    // A real control fails these calls when the owner is a destroyed window or null.
    for (HWND gone : {dialog, static_cast<HWND>(nullptr)}) {
        EXPECT_FALSE(PvlTabs_ActivatePage(gone, tabs, nullptr, TRUE));
        EXPECT_FALSE(PvlTabs_DeactivatePage(gone, tabs));
        EXPECT_FALSE(PvlTabs_ClosePossible(gone, tabs));
        EXPECT_FALSE(PvlTabs_Destroy(gone, tabs));
    }
}

TEST(PageApi, RegistrationMarksTheWindow) {
    pvltest::NotifyParent window(200, 100, WS_OVERLAPPEDWINDOW);
    // Unregistering reports whether the window was registered, so it is FALSE before registration
    // and again after it. While registered, the window carries the property checked below.
    EXPECT_FALSE(PvlTabs_IsRegisteredDialog(window.hwnd()));
    EXPECT_FALSE(PvlTabs_UnregisterDialog(window.hwnd()));
    PvlTabs_RegisterDialog(window.hwnd());
    EXPECT_TRUE(PvlTabs_IsRegisteredDialog(window.hwnd()));
    EXPECT_NE(GetPropA(window.hwnd(), "PruvelTabsDialog32"), nullptr);
    EXPECT_TRUE(PvlTabs_UnregisterDialog(window.hwnd()));
    EXPECT_FALSE(PvlTabs_IsRegisteredDialog(window.hwnd()));
    EXPECT_FALSE(PvlTabs_UnregisterDialog(window.hwnd()));
}

TEST(PageApi, CopyWindowTitleSkipsAnEmptyTitle) {
    pvltest::NotifyParent from(100, 100, WS_OVERLAPPEDWINDOW), to(100, 100, WS_OVERLAPPEDWINDOW);
    SetWindowTextA(from.hwnd(), "Settings");
    SetWindowTextA(to.hwnd(), "Main");
    // The copy replaces the target's title. An empty source title then leaves the target
    // unchanged.
    PvlTabs_CopyWindowTitle(from.hwnd(), to.hwnd());
    EXPECT_EQ(pvltest::WindowText(to.hwnd()), "Settings");
    SetWindowTextA(from.hwnd(), "");
    PvlTabs_CopyWindowTitle(from.hwnd(), to.hwnd());
    EXPECT_EQ(pvltest::WindowText(to.hwnd()), "Settings");
}

}  // namespace
