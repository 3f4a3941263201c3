// The Standard II styles: settings they refuse, and the 3-D baseline along the page side of each
// row, open beside the current tab in front and beside the row's tabs behind, on every side.
#include "tests/tabs/layout_fixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tabstest;

namespace {

// Bitmap content 40 x 20: tabs 50 wide on top and bottom, 45 wide and 34 high on the sides.
const COLORREF kBack = RGB(240, 240, 200), kBorder = RGB(200, 0, 0), kShadow = RGB(0, 150, 0),
               kLight = RGB(0, 0, 220), kTabColour = RGB(250, 200, 0);
const int kStandardII[] = {PVLTABSSTYLE_STANDARD_II,       PVLTABSSTYLE_STANDARD_II_LEFT,  PVLTABSSTYLE_STANDARD_II_LEFT_V,
                           PVLTABSSTYLE_STANDARD_II_RIGHT, PVLTABSSTYLE_STANDARD_II_RIGHT_V, PVLTABSSTYLE_STANDARD_II_BOTTOM};

class StandardIITest : public LayoutTest {
protected:
    void UseStyle(int style, int nRows, int nTabs) {
        AddSizedTabs(nTabs, 40, 20);
        PVLTABS_COLORS colors = {kBack, PVLTABS_NOCOLOR, kBorder, kShadow, kLight, PVLTABS_NOCOLOR};
        PvlTabs_SetCtlColors(tabs, &colors);
        Configure([&](PVLTABS_CONTROL &c) {
            c.style = style;
            c.nRows = nRows;
            c.fClientArea = FALSE;
        });
    }
};

struct Probe {
    int x, y;
    COLORREF color;
};

void ExpectProbes(const pvltest::Dib &dib, const std::vector<Probe> &probes) {
    for (const Probe &p : probes) EXPECT_EQ(dib.pixel(p.x, p.y), p.color) << p.x << "," << p.y;
}

TEST_F(StandardIITest, NeitherPageAreaNorScrollingIsAccepted) {
    AddTabs(3);
    for (int style : kStandardII) {
        SCOPED_TRACE(style);
        // A control created with the style keeps the page area of every new control until
        // the application describes it.
        HWND fresh = CreateTabs(parent->hwnd(), WS_CHILD | style, 0, 0, 100, 100, 9);
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(ControlInfo(fresh).fClientArea);
        DestroyWindow(fresh);

        PVLTABS_CONTROL info = ControlInfo(tabs);
        info.style = style;
        info.fClientArea = TRUE;
        EXPECT_FALSE(PvlTabs_SetControlInfo(tabs, &info));
        info.fClientArea = FALSE;
        info.fScrollable = TRUE;
        EXPECT_FALSE(PvlTabs_SetControlInfo(tabs, &info));
        info.fScrollable = FALSE;
        info.nRows = 2;
        EXPECT_TRUE(PvlTabs_SetControlInfo(tabs, &info));
        const RECT page = ControlInfo(tabs).ClientRect;
        EXPECT_TRUE(IsRectEmpty(&page));
        info.nRows = 1;
        info.style = PVLTABSSTYLE_STANDARD;
        EXPECT_TRUE(PvlTabs_SetControlInfo(tabs, &info));
    }
}

// Two rows on top: the front row stands on the baseline at the control's bottom, open under
// the current tab, which flows through it in its own colour; the back row's baseline runs
// under the back row where the front row leaves it free, open under the back row's tabs, and
// the control below it is cleared.
TEST_F(StandardIITest, TopRowsStandOnBaselinesOpenUnderTheirTabs) {
    UseStyle(PVLTABSSTYLE_STANDARD_II, 2, 4);
    PVLTABS_TAB cur = Tab(0);
    cur.colorBgSel = kTabColour;
    PvlTabs_SetTabInfo(tabs, 0, &cur);
    // Rows (200 - 3) / 2 high: the back row (tabs 2, 3) at x 20 to 119, the front row at x 10.
    const int h = 197 / 2, T = h + (200 - 3 - h), backT = h;
    ASSERT_EQ(Tab(0).y, h);
    ASSERT_EQ(Tab(2).x, 20);
    auto dib = pvltest::Render(tabs);
    ExpectProbes(*dib, {
        // front baseline: border, two light lines; open under the current tab (10 to 59)
        {5, T, kBorder}, {5, T + 1, kLight}, {5, T + 2, kLight}, {150, T, kBorder}, {150, T + 2, kLight},
        {11, T - 10, kLight}, {12, T - 10, kLight},   // the current tab's light side
        {30, T, kTabColour}, {30, T + 2, kTabColour},
        // back baseline beside the front row: border and one light line, cleared below
        {5, backT, kBorder}, {5, backT + 1, kLight}, {5, backT + 2, kBack},
        {150, backT, kBorder}, {150, backT + 1, kLight}, {150, backT + 2, kBack}, {150, 150, kBack},
        // its gap ends under the back row's last tab: the tab's shadow line runs on into it
        {119, backT, kBorder}, {118, backT, kShadow}, {118, backT + 1, kLight}, {117, backT, kBack},
    });
}

TEST_F(StandardIITest, SideAndBottomBaselinesFaceTheirPage) {
    const struct {
        int style;
        std::vector<Probe> probes;
    } cases[] = {
        // left: one column reaching to 3 before the right edge, the baseline there, light
        {PVLTABSSTYLE_STANDARD_II_LEFT,
         {{297, 100, kBorder}, {298, 100, kLight}, {299, 100, kLight}, {298, 20, kBack}, {297, 2, kBorder}}},
        {PVLTABSSTYLE_STANDARD_II_LEFT_V, {{297, 100, kBorder}, {298, 100, kLight}, {299, 100, kLight}}},
        // right: the column from x = 3, the baseline left of it, dark
        {PVLTABSSTYLE_STANDARD_II_RIGHT,
         {{2, 100, kBorder}, {1, 100, kShadow}, {0, 100, kShadow}, {1, 20, kBack}, {2, 2, kBorder}}},
        {PVLTABSSTYLE_STANDARD_II_RIGHT_V, {{2, 100, kBorder}, {1, 100, kShadow}, {0, 100, kShadow}}},
        // bottom: the row from y = 3, the baseline above it, dark
        {PVLTABSSTYLE_STANDARD_II_BOTTOM,
         {{150, 2, kBorder}, {150, 1, kShadow}, {150, 0, kShadow}, {30, 1, kBack}, {5, 2, kBorder}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        PvlTabs_DeleteAllTabs(tabs);
        UseStyle(c.style, 1, 3);
        ExpectProbes(*pvltest::Render(tabs), c.probes);
    }
}

TEST_F(StandardIITest, ABottomBackRowClearsAboveItsBaseline) {
    UseStyle(PVLTABSSTYLE_STANDARD_II_BOTTOM, 2, 4);
    // The front row at y = 3, the back row below it from x = 20, its baseline just above it.
    const int baseline = Tab(2).y - 1;
    ASSERT_EQ(Tab(2).x, 20);
    auto dib = pvltest::Render(tabs);
    ExpectProbes(*dib, {
        {150, baseline, kBorder}, {150, baseline - 1, kShadow}, {150, baseline - 2, kBack}, {150, 50, kBack},
        {5, baseline, kBorder}, {113, baseline, kBack},   // open over the back row's tabs
    });
}

}  // namespace
