// Relayout of a tab control: the layout passes for dropped labels and conditional scroll buttons,
// the scroll-button children and scrolling, tooltips, keeping unmoved tabs valid, page placement,
// the size messages.
#include "tests/tabs/layout_fixture.h"

#include <commctrl.h>
#include <functional>
#include <gtest/gtest.h>
#include <vector>
#include <string>

using namespace tabstest;

namespace {

const int kContentW = 90, kContentH = 20, kTabW = 100;

class LayoutPassTest : public LayoutTest {
protected:
    void UseVersion21() { ASSERT_TRUE(PvlTabs_SetVersion(tabs, PVLTABS_2_1)); }
    HWND LeftButton() { return GetDlgItem(tabs, PVLTABS_ID_LEFTBUTTON); }
    HWND RightButton() { return GetDlgItem(tabs, PVLTABS_ID_RIGHTBUTTON); }
    RECT ChildRect(HWND child) {
        RECT rc;
        GetWindowRect(child, &rc);
        MapWindowPoints(nullptr, tabs, reinterpret_cast<POINT *>(&rc), 2);
        return rc;
    }
};

TEST_F(LayoutPassTest, ScrollButtonsAreOwnerDrawnChildrenBesideTheRowEnd) {
    AddSizedTabs(10, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });

    HWND left = LeftButton(), right = RightButton();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left, ctl()->hwndLeftButton);
    EXPECT_EQ(pvltest::ClassName(left), "Button");
    EXPECT_EQ(GetWindowLongA(left, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_TRUE(IsWindowVisible(right));
    const RECT rcLeft = ChildRect(left), rcRight = ChildRect(right);
    const RECT wantLeft = {264, 10, 264 + 18, 29}, wantRight = {282, 10, 282 + 18, 29};
    EXPECT_TRUE(EqualRect(&rcLeft, &wantLeft));
    EXPECT_TRUE(EqualRect(&rcRight, &wantRight));
    // Only the direction that can scroll is enabled.
    EXPECT_FALSE(IsWindowEnabled(left));
    EXPECT_TRUE(IsWindowEnabled(right));
    Relayout(9);
    EXPECT_TRUE(IsWindowEnabled(left));
    EXPECT_FALSE(IsWindowEnabled(right));

    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = FALSE; });
    EXPECT_EQ(LeftButton(), nullptr);
    EXPECT_EQ(RightButton(), nullptr);
    EXPECT_EQ(ctl()->hwndLeftButton, nullptr);
}

TEST_F(LayoutPassTest, ConditionalButtonsAppearOnlyWhenThereIsSomethingToScroll) {
    UseVersion21();
    const struct { int nTabs; bool buttons; int cxRow; } cases[] = {
        {2, false, 300},              // all fit: the row keeps the buttons' room too
        {10, true, 300 - 2 * 18 - 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nTabs);
        PvlTabs_DeleteAllTabs(tabs);
        AddSizedTabs(c.nTabs, kContentW, kContentH);
        Configure([](PVLTABS_CONTROL &info) { info.fScrollable = TRUE; info.fCondScrollButtons = TRUE; });
        Relayout(0);
        EXPECT_EQ(LeftButton() != nullptr, c.buttons);
        EXPECT_EQ(RightButton() != nullptr, c.buttons);
        EXPECT_EQ(ctl()->cxRow, c.cxRow);
        EXPECT_EQ(ControlInfo(tabs).visibleLeftTab, 0);
    }
}

TEST_F(LayoutPassTest, HiddenButtonsStillLetTheRowScroll) {
    AddSizedTabs(10, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.fHideScrollButtons = TRUE; });
    EXPECT_EQ(LeftButton(), nullptr);
    EXPECT_EQ(ctl()->cxRow, 300);
    EXPECT_EQ(PvlTabs_ScrollTabs(tabs, FALSE), 1);
    EXPECT_EQ(Tab(1).x, 0);
    EXPECT_EQ(PvlTabs_ScrollTabs(tabs, TRUE), 0);
    // At the start nothing moves towards the first tab.
    EXPECT_EQ(PvlTabs_ScrollTabs(tabs, TRUE), 0);
}

TEST_F(LayoutPassTest, ScrollingWithoutRedrawStaysOnTheTabs) {
    AddSizedTabs(10, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    SendMessageA(tabs, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < 15; i++) EXPECT_LE(PvlTabs_ScrollTabs(tabs, FALSE), 9);
    EXPECT_EQ(ControlInfo(tabs).visibleLeftTab, 9);
    SendMessageA(tabs, WM_SETREDRAW, TRUE, 0);   // lays out, back at the current tab
    for (int i = 1; i <= 3; i++) ASSERT_EQ(PvlTabs_ScrollTabs(tabs, FALSE), i);
    SendMessageA(tabs, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < 15; i++) EXPECT_GE(PvlTabs_ScrollTabs(tabs, TRUE), 0);
    EXPECT_EQ(ControlInfo(tabs).visibleLeftTab, 0);
    SendMessageA(tabs, WM_SETREDRAW, TRUE, 0);
}

TEST_F(LayoutPassTest, ScrollTabsRefusesARowThatDoesNotScroll) {
    AddSizedTabs(10, kContentW, kContentH);
    EXPECT_EQ(PvlTabs_ScrollTabs(tabs, FALSE), -1);
    EXPECT_EQ(PvlTabs_ScrollTabs(tabs, TRUE), -1);
}

TEST_F(LayoutPassTest, ScrollButtonClicksScrollAndNotifyOnlyWhenTheRowMoved) {
    AddSizedTabs(10, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    const struct { int id; bool fromButton; int visible; int scrolled; } clicks[] = {
        {PVLTABS_ID_RIGHTBUTTON, true, 1, 1},
        {PVLTABS_ID_RIGHTBUTTON, true, 2, 2},
        {PVLTABS_ID_LEFTBUTTON, true, 1, 3},
        {PVLTABS_ID_LEFTBUTTON, true, 0, 4},
        {PVLTABS_ID_LEFTBUTTON, true, 0, 4},     // nothing left to scroll: no notification
        {3, true, 0, 4},                         // not a scroll button
        {PVLTABS_ID_RIGHTBUTTON, false, 0, 4},   // no window in lParam: a menu or accelerator
    };
    parent->clear();
    for (const auto &c : clicks) {
        HWND from = c.fromButton ? GetDlgItem(tabs, c.id == 3 ? PVLTABS_ID_LEFTBUTTON : c.id) : nullptr;
        SendMessageA(tabs, WM_COMMAND, MAKEWPARAM(c.id, BN_CLICKED), reinterpret_cast<LPARAM>(from));
        EXPECT_EQ(ControlInfo(tabs).visibleLeftTab, c.visible);
        EXPECT_EQ(parent->count(PVLTABSN_SCROLLED), c.scrolled);
    }
}

TEST_F(LayoutPassTest, LabelsThatDoNotFitAreDroppedInASecondLayout) {
    UseVersion21();
    for (int i = 0; i < 3; i++) PvlTabs_AddTab(tabs, "A label far too long for a third of the row");
    Configure([](PVLTABS_CONTROL &c) { c.fDropText = TRUE; });
    EXPECT_TRUE(ctl()->fDropPass);
    for (int i = 0; i < 3; i++) EXPECT_EQ(Tab(i).cxNatural, 2 + 10) << i;   // no label: 2 + padding

    Configure([](PVLTABS_CONTROL &c) { c.fDropText = FALSE; });
    EXPECT_FALSE(ctl()->fDropPass);
    EXPECT_LE(Tab(0).cxNatural + Tab(1).cxNatural + Tab(2).cxNatural, 300);
    EXPECT_GT(Tab(0).cxNatural, 12);

    // Labels that fit are kept.
    PvlTabs_DeleteAllTabs(tabs);
    PvlTabs_AddTab(tabs, "Short");
    Configure([](PVLTABS_CONTROL &c) { c.fDropText = TRUE; });
    EXPECT_FALSE(ctl()->fDropPass);
    EXPECT_GT(Tab(0).cxNatural, 12);
}

TEST_F(LayoutPassTest, AScrollingRowThatNeedsItsButtonsDropsItsLabels) {
    UseVersion21();
    for (int i = 0; i < 10; i++) PvlTabs_AddTab(tabs, "Quite a long label");
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.fDropText = TRUE; });
    EXPECT_TRUE(ctl()->fDropPass);
    EXPECT_EQ(ControlInfo(tabs).visibleLeftTab, 0);
    EXPECT_EQ(Tab(9).cx, 12);
}

TEST_F(LayoutPassTest, CalcControlSizeAddsTheFrameAroundTheWantedPage) {
    AddTabs(3);
    const RECT page = ControlInfo(tabs).ClientRect;
    const int frameW = 300 - (page.right - page.left), frameH = 200 - (page.bottom - page.top);
    const struct { RECT in; BOOL clientArea; BOOL result; RECT out; } cases[] = {
        {{0, 0, 400, 300}, TRUE, TRUE, {0, 0, 400 + frameW, 300 + frameH}},
        {{10, 20, 110, 70}, TRUE, TRUE, {0, 0, 100 + frameW, 50 + frameH}},
        {{0, 0, 0, 0}, TRUE, TRUE, {0, 0, frameW, frameH}},
        {{10, 0, 0, 300}, TRUE, FALSE, {10, 0, 0, 300}},    // negative width
        {{0, 10, 400, 0}, TRUE, FALSE, {0, 10, 400, 0}},    // negative height
        {{0, 0, 400, 300}, FALSE, FALSE, {0, 0, 400, 300}}, // no page area
    };
    for (const auto &c : cases) {
        Configure([&](PVLTABS_CONTROL &info) { info.fClientArea = c.clientArea; });
        RECT rc = c.in;
        EXPECT_EQ(PvlTabs_CalcControlSize(tabs, &rc), c.result);
        EXPECT_TRUE(EqualRect(&rc, &c.out)) << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
    }
    RECT rcCtl;
    GetClientRect(tabs, &rcCtl);
    EXPECT_EQ(rcCtl.right, 300);
}

// Every tool of the tooltip window: identifier, rectangle, text.
struct Tool {
    UINT_PTR id;
    RECT rect;
    std::string text;
};

std::vector<Tool> Tools(HWND hwndTip) {
    std::vector<Tool> tools;
    const int n = (int)SendMessageA(hwndTip, TTM_GETTOOLCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        char text[256] = "";
        TOOLINFOA ti = {};
        ti.cbSize = TTTOOLINFOA_V2_SIZE;
        ti.lpszText = text;
        if (SendMessageA(hwndTip, TTM_ENUMTOOLSA, i, reinterpret_cast<LPARAM>(&ti)))
            tools.push_back({ti.uId, ti.rect, text});
    }
    return tools;
}

TEST_F(LayoutPassTest, ToolTipsHaveOneToolPerShownTabWithText) {
    UseVersion21();
    AddTabs(3);
    Configure([](PVLTABS_CONTROL &c) { c.fToolTips = TRUE; });
    ASSERT_TRUE(PvlTabs_SetToolTip(tabs, 0, "First"));
    ASSERT_TRUE(PvlTabs_SetToolTip(tabs, 2, "Third"));
    HWND tip = PvlTabs_GetToolTipWindow(tabs);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(pvltest::ClassName(tip), TOOLTIPS_CLASSA);
    const std::vector<Tool> tools = Tools(tip);
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0].id, 0u);
    EXPECT_EQ(tools[0].text, "First");
    EXPECT_EQ(tools[1].id, 2u);
    EXPECT_EQ(tools[1].text, "Third");
    const PVLTABS_TAB t = Tab(2);
    const RECT want = {t.x, t.y, t.x + t.cx, t.y + t.cy};
    EXPECT_TRUE(EqualRect(&tools[1].rect, &want));

    // A disabled control has no tooltip window; enabling it brings one back.
    EnableWindow(tabs, FALSE);
    EXPECT_EQ(PvlTabs_GetToolTipWindow(tabs), nullptr);
    EnableWindow(tabs, TRUE);
    EXPECT_NE(PvlTabs_GetToolTipWindow(tabs), nullptr);

    PvlTabs_DeleteAllTabs(tabs);
    EXPECT_EQ(PvlTabs_GetToolTipWindow(tabs), nullptr);
    EXPECT_FALSE(IsWindow(tip));
    SendMessageA(tabs, WM_ENABLE, TRUE, 0);
    EXPECT_EQ(PvlTabs_GetToolTipWindow(tabs), nullptr);
}

TEST_F(LayoutPassTest, TabsScrolledOutOfViewHaveNoTool) {
    UseVersion21();
    AddSizedTabs(10, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.fToolTips = TRUE; c.fScrollable = TRUE; });
    for (int i = 0; i < 10; i++) PvlTabs_SetToolTip(tabs, i, "tip");
    std::vector<Tool> tools = Tools(PvlTabs_GetToolTipWindow(tabs));
    ASSERT_EQ(tools.size(), 3u);   // two whole tabs and the cut third
    EXPECT_EQ(tools[2].rect.right - tools[2].rect.left, Tab(2).cx);
    PvlTabs_ScrollTabs(tabs, FALSE);
    tools = Tools(PvlTabs_GetToolTipWindow(tabs));
    ASSERT_EQ(tools.size(), 3u);
    EXPECT_EQ(tools[0].id, 1u);
}

TEST_F(LayoutPassTest, UnmovedTabsStayValidWhenAskedAndNotOtherwise) {
    AddSizedTabs(3, kContentW / 2, kContentH);
    const PVLTABS_TAB t = Tab(1);
    const POINT inTab1 = {t.x + t.cxNatural / 2, t.y + t.cyNatural / 2};
    const RECT page = ControlInfo(tabs).ClientRect;
    const POINT inPage = {(page.left + page.right) / 2, (page.top + page.bottom) / 2};
    const RECT tab1Corner = {t.x + 8, t.y + 8, t.x + 9, t.y + 9};
    const struct { BOOL fKeepValid; const RECT *dirtyBefore; bool tabInvalid; } cases[] = {
        {TRUE, nullptr, false},
        {FALSE, nullptr, true},
        {TRUE, &tab1Corner, true},   // it was to be repainted anyway
    };
    for (const auto &c : cases) {
        ValidateRect(tabs, nullptr);
        if (c.dirtyBefore) InvalidateRect(tabs, c.dirtyBefore, FALSE);
        Relayout(0, TRUE, c.fKeepValid);
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(tabs, rgn, FALSE);
        EXPECT_EQ(!!PtInRegion(rgn, inTab1.x, inTab1.y), c.tabInvalid) << c.fKeepValid;
        EXPECT_TRUE(PtInRegion(rgn, inPage.x, inPage.y));
        DeleteObject(rgn);
    }
}

TEST_F(LayoutPassTest, SizeChangeScrollsBackToTheStartAndNotifies) {
    AddSizedTabs(10, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    PvlTabs_ScrollTabs(tabs, FALSE);
    parent->clear();
    SendMessageA(tabs, WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(ControlInfo(tabs).visibleLeftTab, 1);
    EXPECT_EQ(parent->count(PVLTABSN_SIZECHANGED), 1);

    Resize(500, 200);
    EXPECT_EQ(ctl()->rcClient.right, 500);
    EXPECT_EQ(ControlInfo(tabs).visibleLeftTab, 0);
    EXPECT_EQ(parent->count(PVLTABSN_SIZECHANGED), 2);
    EXPECT_EQ(ctl()->cxRow, 500 - 2 * 18 - 3);
}

TEST_F(LayoutPassTest, OnlyTheWizardStyleKeepsItsTabsHidden) {
    AddTabs(2);
    ctl()->fNoTabs = TRUE;   // as a Wizard layout leaves it
    Relayout(1);
    EXPECT_FALSE(ctl()->fNoTabs);
}

class PagePlacementTest : public LayoutPassTest {
protected:
    void SetUp() override {
        LayoutPassTest::SetUp();
        page = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent->hwnd(), nullptr,
                               Instance(), nullptr);
        frame = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 20, 220, 100, 30, parent->hwnd(), nullptr,
                                Instance(), nullptr);
        AddTabs(3);
    }
    RECT PageRect() {
        RECT rc;
        GetWindowRect(page, &rc);
        MapWindowPoints(nullptr, parent->hwnd(), reinterpret_cast<POINT *>(&rc), 2);
        return rc;
    }
    HWND page = nullptr, frame = nullptr;
};

TEST_F(PagePlacementTest, ActivePageCoversThePageArea) {
    Configure([&](PVLTABS_CONTROL &c) { c.hwndSubDlg = page; });
    Resize(320, 180);
    RECT want = ControlInfo(tabs).ClientRect;
    OffsetRect(&want, 10, 10);   // the control stands at (10, 10) of its parent
    const RECT got = PageRect();
    EXPECT_TRUE(EqualRect(&got, &want)) << got.left << "," << got.top << "," << got.right << "," << got.bottom;
}

TEST_F(PagePlacementTest, FrameWindowPlacesThePageOnlyFromVersion21) {
    const struct { int version; RECT want; } cases[] = {
        {PVLTABS_2_0, {0, 0, 10, 10}},
        {PVLTABS_2_1, {20, 220, 120, 250}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        MoveWindow(page, 0, 0, 10, 10, FALSE);
        ASSERT_TRUE(PvlTabs_SetVersion(tabs, c.version));
        Configure([&](PVLTABS_CONTROL &info) { info.hwndSubDlg = page; info.hwndFrame = frame; });
        MoveWindow(page, 0, 0, 10, 10, FALSE);
        Resize(310, 190);
        const RECT got = PageRect();
        EXPECT_TRUE(EqualRect(&got, &c.want)) << got.left << "," << got.top << "," << got.right << "," << got.bottom;
        MoveWindow(page, 0, 0, 10, 10, FALSE);
        PvlTabs_AdjustPage(tabs);
        const RECT adjusted = PageRect();
        EXPECT_TRUE(EqualRect(&adjusted, &c.want));
        Resize(300, 200);
    }
}

// What a switch must leave to be repainted: the whole control but the tabs that kept their place
// and size (old: the records before it) and touch nothing of waiting, plus the new current tab's
// enlarged region; the whole control when its page has no room left (fWhole).
HRGN ExpectedAfterSwitch(PVLTABS_INSTANCE *c, const std::vector<PVLTABS_TAB> &old, HRGN waiting, bool fWhole) {
    RECT client;
    GetClientRect(c->hwnd, &client);
    HRGN want = CreateRectRgnIndirect(&client), both = CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < c->nTabs && i < static_cast<int>(old.size()); i++) {
        const PVLTABS_TAB &a = old[i], &b = c->Tabs[i];
        if (fWhole || a.cx <= 0 || a.cy <= 0 || a.x != b.x || a.y != b.y || a.cx != b.cx || a.cy != b.cy ||
            a.cxNatural != b.cxNatural || a.cyNatural != b.cyNatural)
            continue;
        HRGN shape = PVLTABS_OPS(c)->lpfnCreateTabRgn(c, i, FALSE);
        if (!shape) continue;
        if (CombineRgn(both, shape, waiting, RGN_AND) == NULLREGION) CombineRgn(want, want, shape, RGN_DIFF);
        DeleteObject(shape);
    }
    if (HRGN after = PvlTabs_TabUpdateRgn(c, c->iCurrentTab, TRUE)) {
        CombineRgn(want, want, after, RGN_OR);
        DeleteObject(after);
    }
    HRGN inside = CreateRectRgnIndirect(&client);
    CombineRgn(want, want, inside, RGN_AND);
    DeleteObject(inside);
    DeleteObject(both);
    return want;
}

// Switches to target and checks what is left to be repainted against ExpectedAfterSwitch, with
// what waited before (the old current tab's enlarged region counted in).
void ExpectSwitchLeavesExactlyTheChangedArea(HWND hwnd, int target) {
    PVLTABS_INSTANCE *c = PvlTabs_GetInstance(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    HRGN waiting = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(hwnd, waiting, FALSE);
    HRGN before = PvlTabs_TabUpdateRgn(c, c->iCurrentTab, TRUE);
    if (before) CombineRgn(waiting, waiting, before, RGN_OR);
    HRGN inside = CreateRectRgnIndirect(&client);
    CombineRgn(waiting, waiting, inside, RGN_AND);
    std::vector<PVLTABS_TAB> old(c->Tabs, c->Tabs + c->nTabs);
    RECT page = {};
    if (c->fClientArea) PVLTABS_OPS(c)->lpfnGetClientRect(c, &page);
    const bool fWhole = c->fClientArea && IsRectEmpty(&page);

    PvlTabs_SetCurrentTab(hwnd, target);

    HRGN want = ExpectedAfterSwitch(c, old, waiting, fWhole), got = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(hwnd, got, FALSE);
    EXPECT_TRUE(EqualRgn(got, want));
    for (HRGN r : {waiting, inside, want, got}) DeleteObject(r);
    if (before) DeleteObject(before);
}

}  // namespace

// A switch leaves to be repainted the whole control but the tabs that kept their place and size
// and touch nothing that was waiting (the old current tab included), plus the new current tab,
// reaching into its card; a control without room for its page is repainted whole. The expectation is built here tab by tab, for a few styles and rows,
// switches within a row and to another row, with and without a region already waiting (one pixel,
// or the many rectangles a switch leaves).
TEST_F(LayoutPassTest, SwitchLeavesExactlyTheChangedAreaToRepaint) {
    const DWORD styles[] = {PVLTABSSTYLE_STANDARD, PVLTABSSTYLE_STANDARD_LEFT, PVLTABSSTYLE_STANDARD_BOTTOM,
                            PVLTABSSTYLE_SIMPLE, PVLTABSSTYLE_3RING_RIGHT};
    const int targets[] = {1, 2, 9, 23, 0};
    enum class Waiting { kNothing, kOnePixel, kLeftOver };
    bool fLeftManyRects = false;
    for (DWORD style : styles) {
        HWND hwnd = CreateTabs(parent->hwnd(), WS_CHILD | WS_VISIBLE | style, 10, 10, 380, 280, 2);
        ASSERT_NE(hwnd, nullptr);
        for (int i = 0; i < 24; i++) PvlTabs_AddTab(hwnd, ("Tab number " + std::to_string(i + 1)).c_str());
        Configure([](PVLTABS_CONTROL &c) { c.nRows = 4; }, hwnd);
        PVLTABS_INSTANCE *c = PvlTabs_GetInstance(hwnd);
        // Waiting before the switch: nothing, one pixel of a tab, or what the last switch left.
        for (Waiting mode : {Waiting::kNothing, Waiting::kOnePixel, Waiting::kLeftOver}) {
            for (int target : targets) {
                SCOPED_TRACE(testing::Message() << "style " << style << " to " << target << " waiting " << int(mode));
                // From a clean start the first switch, within the row, leaves its tabs valid.
                if (mode == Waiting::kLeftOver && target == targets[0]) ValidateRect(hwnd, nullptr);
                if (mode == Waiting::kLeftOver) fLeftManyRects |= !!c->fLeftManyRects;
                else ValidateRect(hwnd, nullptr);
                // A pixel in the middle of the tab two places on: that tab is repainted whole.
                const PVLTABS_TAB &w = c->Tabs[(c->iCurrentTab + 2) % c->nTabs];
                if (mode == Waiting::kOnePixel) {
                    RECT pixel = {w.x + w.cx / 2, w.y + w.cy / 2, w.x + w.cx / 2 + 1, w.y + w.cy / 2 + 1};
                    InvalidateRect(hwnd, &pixel, FALSE);
                }
                ExpectSwitchLeavesExactlyTheChangedArea(hwnd, target);
            }
        }
        DestroyWindow(hwnd);
    }
    // Some switch found many rectangles left by the one before: the way that reads them back
    // after thinning them was taken too.
    EXPECT_TRUE(fLeftManyRects);
}

// The outlines of the tabs that stay in place are kept from one switch to the next: sizes that
// move the tabs (or only the page) between switches, and another style, never leave the outlines
// of an earlier layout in use.
TEST_F(LayoutPassTest, SwitchesBetweenSizeAndStyleChangesLeaveExactlyTheChangedArea) {
    HWND hwnd = CreateTabs(parent->hwnd(), WS_CHILD | WS_VISIBLE | PVLTABSSTYLE_STANDARD, 10, 10, 380, 280, 2);
    ASSERT_NE(hwnd, nullptr);
    for (int i = 0; i < 24; i++) PvlTabs_AddTab(hwnd, ("Tab number " + std::to_string(i + 1)).c_str());
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 4; }, hwnd);
    const struct {
        const char *name;
        std::function<void()> change;
    } steps[] = {
        {"nothing", [] {}},
        {"narrower", [&] { Resize(340, 280, hwnd); }},
        {"lower", [&] { Resize(340, 240, hwnd); }},
        {"back", [&] { Resize(380, 280, hwnd); }},
        {"bottom tabs", [&] { Configure([](PVLTABS_CONTROL &c) { c.style = PVLTABSSTYLE_STANDARD_BOTTOM; }, hwnd); }},
    };
    int target = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        ExpectSwitchLeavesExactlyTheChangedArea(hwnd, ++target);
        step.change();
        // Once from what the change left waiting, once from a clean start.
        ExpectSwitchLeavesExactlyTheChangedArea(hwnd, ++target);
        ValidateRect(hwnd, nullptr);
        ExpectSwitchLeavesExactlyTheChangedArea(hwnd, ++target);
    }
    DestroyWindow(hwnd);
}

// A switch that finds the whole control waiting leaves it so, and always with its background to
// be erased: by the control's own earlier request, or else asked for again.
TEST_F(LayoutPassTest, SwitchOverAWhollyWaitingControlKeepsTheBackgroundToBeErased) {
    AddTabs(24);
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 4; });
    // The paint that follows the switch is taken over here, to read what it would be told.
    static bool s_painted, s_erase;
    static RECT s_paint;
    static WNDPROC s_proc;
    s_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        tabs, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
            if (msg != WM_PAINT || !s_painted) return CallWindowProcA(s_proc, h, msg, wp, lp);
            PAINTSTRUCT ps;
            BeginPaint(h, &ps);
            s_erase = ps.fErase;
            s_paint = ps.rcPaint;
            EndPaint(h, &ps);
            return 0;
        })));
    const int otherRow = 12;   // tabs 0 to 5 share the first row, 12 lies in another
    const struct {
        const char *name;
        std::function<void()> before;
    } cases[] = {
        {"painted, then invalidated whole without erasing",
         [&] {
             UpdateWindow(tabs);
             InvalidateRect(tabs, nullptr, FALSE);
         }},
        {"a switch to another row before",
         [&] {
             UpdateWindow(tabs);
             PvlTabs_SetCurrentTab(tabs, otherRow);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PvlTabs_SetCurrentTab(tabs, 0);
        c.before();
        PvlTabs_SetCurrentTab(tabs, ctl()->iCurrentTab + 1);
        s_painted = true;
        s_erase = false;
        UpdateWindow(tabs);
        s_painted = false;
        RECT client;
        GetClientRect(tabs, &client);
        EXPECT_TRUE(EqualRect(&s_paint, &client));
        EXPECT_TRUE(s_erase);
    }
    SetWindowLongPtrA(tabs, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_proc));
}
