// The Wizard style: no tab is ever shown, the whole control is the page, and nothing another
// style laid out before is left to be hit or painted.
#include "tests/tabs/layout_fixture.h"

#include <gtest/gtest.h>

using namespace tabstest;

namespace {

const COLORREF kBack = RGB(240, 240, 200);

class WizardTest : public LayoutTest {
protected:
    void UseWizard() {
        Configure([](PVLTABS_CONTROL &c) {
            c.style = PVLTABSSTYLE_WIZARD;
            c.nRows = 1;
            c.fScrollable = FALSE;
            c.fFillComplete = FALSE;
            c.nRowTabs = 0;
            c.fFixed = FALSE;
            c.fClientArea = TRUE;
        });
    }
};

TEST_F(WizardTest, AfterALayoutTheControlIsOneRowWithAPageAndNoScrolling) {
    AddTabs(5);
    UseWizard();
    // Whatever the instance held before, a layout describes the control anew.
    ctl()->nRows = 3;
    ctl()->nRowTabs = 4;
    ctl()->fClientArea = FALSE;
    ctl()->fScrollable = ctl()->fHideScrollButtons = ctl()->fCondScrollButtons = TRUE;
    ctl()->visibleLeftTab = 3;
    ctl()->naturalSize = 77;
    ctl()->fLeftButton = ctl()->fRightButton = TRUE;
    Relayout(2);
    const PVLTABS_CONTROL info = ControlInfo(tabs);
    EXPECT_EQ(info.nRows, 1);
    EXPECT_EQ(info.nRowTabs, 0);
    EXPECT_TRUE(info.fClientArea);
    EXPECT_FALSE(info.fScrollable);
    EXPECT_FALSE(info.fHideScrollButtons);
    EXPECT_FALSE(info.fLeftButton);
    EXPECT_FALSE(info.fRightButton);
    EXPECT_EQ(info.visibleLeftTab, 0);
    EXPECT_EQ(info.naturalSize, 0);
    const RECT whole = {0, 0, 300, 200};
    EXPECT_TRUE(EqualRect(&info.ClientRect, &whole));
    EXPECT_EQ(ctl()->nTabsInRow[0], 5);
    EXPECT_TRUE(ctl()->fNoTabs);
    EXPECT_EQ(GetDlgItem(tabs, PVLTABS_ID_LEFTBUTTON), nullptr);
}

TEST_F(WizardTest, APageCoversTheControlExactly) {
    AddTabs(2);
    UseWizard();
    HWND page = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent->hwnd(), nullptr,
                                Instance(), nullptr);
    Configure([&](PVLTABS_CONTROL &c) { c.hwndSubDlg = page; });
    PvlTabs_AdjustPage(tabs);
    RECT rcPage, rcTabs;
    GetWindowRect(page, &rcPage);
    GetWindowRect(tabs, &rcTabs);
    EXPECT_TRUE(EqualRect(&rcPage, &rcTabs));
    DestroyWindow(page);
}

// A wizard that follows a style with filler positions, rows turned and flags set: nothing of
// that may remain to catch a click meant for the page.
TEST_F(WizardTest, NothingOfAPreviousStylesLayoutRemains) {
    AddTabs(7);
    Configure([](PVLTABS_CONTROL &c) {
        c.nRows = 3;
        c.fFixed = TRUE;
        c.fFillComplete = TRUE;
    });
    Relayout(6);
    ASSERT_EQ(ctl()->nFillerTabs, 2);
    ASSERT_NE(ctl()->iFirstRowTab, 0);
    const PVLTABS_TAB filler = ctl()->Tabs[8];
    ASSERT_GT(filler.cx, 0);

    UseWizard();
    EXPECT_EQ(ctl()->nFillerTabs, 0);
    EXPECT_EQ(ctl()->iFirstRowTab, 0);
    for (int i = 0; i < PVLTABS_MAXPOSITIONS; i++) {
        EXPECT_FALSE(ctl()->fFirstInRow[i]) << i;
        EXPECT_FALSE(ctl()->fLastInRow[i]) << i;
        EXPECT_EQ(ctl()->Tabs[i].cx, 0) << i;
        EXPECT_EQ(ctl()->Tabs[i].cyNatural, 0) << i;
    }
    // No point of the control is a tab: the mouse goes through to the page.
    for (POINT pt : {POINT{filler.x + filler.cx / 2, filler.y + filler.cy / 2}, POINT{5, 5}, POINT{150, 100}}) {
        SCOPED_TRACE(testing::Message() << pt.x << "," << pt.y);
        int iTab = 5;
        EXPECT_EQ(PvlTabs_HitTest(ctl(), pt.x, pt.y, &iTab), 0);
        EXPECT_EQ(iTab, -1);
        POINT screen = pt;
        ClientToScreen(tabs, &screen);
        EXPECT_EQ(SendMessageA(tabs, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), HTTRANSPARENT);
    }
    for (int i = 0; i < 7; i++) EXPECT_EQ(PVLTABS_OPS(ctl())->lpfnCreateTabRgn(ctl(), i, TRUE), nullptr);

    // Only the Wizard's layout hides the tabs.
    Configure([](PVLTABS_CONTROL &c) { c.style = PVLTABSSTYLE_STANDARD; });
    EXPECT_FALSE(ctl()->fNoTabs);
}

TEST_F(WizardTest, PaintingShowsNoTabAndNoFocus) {
    AddTabs(3);
    PVLTABS_COLORS colors = {kBack, PVLTABS_NOCOLOR, RGB(200, 0, 0), RGB(0, 150, 0), RGB(0, 0, 220), PVLTABS_NOCOLOR};
    PvlTabs_SetCtlColors(tabs, &colors);
    UseWizard();
    SetFocus(tabs);
    auto dib = pvltest::Render(tabs);
    int other = 0;
    for (int y = 0; y < dib->height(); y++)
        for (int x = 0; x < dib->width(); x++) other += dib->pixel(x, y) != kBack;
    EXPECT_EQ(other, 0);
}

TEST_F(WizardTest, AnyTabBecomesCurrentAtOnceWithoutTurningRows) {
    AddTabs(4);
    UseWizard();
    for (int i : {3, 0, 2}) {
        PvlTabs_SetCurrentTab(tabs, i);
        EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), i);
        EXPECT_EQ(ctl()->iFirstRowTab, 0);
        EXPECT_EQ(ctl()->nTabsInRow[0], 4);
    }
}

}  // namespace
