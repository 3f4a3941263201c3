// The Modern styles: rows that are never staggered, the current tab standing 2 pixels out of its
// row (once, however often the scroll loop places the row), page areas, scroll buttons, the
// four pens on tabs and cards, tab shapes, the operations the side and bottom styles share with
// other styles, and GDI objects over many paints.
#include "tests/tabs/styles_fixture.h"
#include "tabs/styles/stylemodern.h"

#include <gtest/gtest.h>

using namespace tabstest;
using pvltest::Render;

namespace {

// Bitmap content 52 x 20 measures 52 x 24: a Modern tab is 60 wide in a scrolling row (content
// + 8), 62 wide in rows (the Standard + 10), and rows are 28 high (content + 4).
const int kContentW = 52, kContentH = 20, kScrollW = 60, kRowsW = 62, kRowH = 28;

// The partial highlight lines, which only the Modern styles draw; the highlight lines are kLight.
const COLORREF kPartial = RGB(230, 120, 0);

#define EXPECT_PIXEL(dib, x, y, color) EXPECT_EQ((dib)->pixel(x, y), (color)) << "at " << (x) << "," << (y)

class ModernTest : public StyleTest {
protected:
    void SetUp() override {
        StyleTest::SetUp();
        UseStyle(PVLTABSSTYLE_MODERN_I);
    }
    // The fixture's colours and a partial highlight colour of its own, in a dialog.
    void UseModernColors() {
        PVLTABS_COLORS colors = {kBack, PVLTABS_NOCOLOR, kBorder, kShadow, kLight, kPartial};
        PvlTabs_SetCtlColors(tabs, &colors);
        Configure([](PVLTABS_CONTROL &c) { c.fDialog = TRUE; });
    }
    // Adds a tab of a vertical-text style whose content is a cx x cy bitmap before its (empty)
    // label: it measures cx wide and cy + margin + 2 long.
    void AddColumnTab(int cx, int cy) {
        const int i = AddSizedTab(cx, cy);
        PVLTABS_TAB tab = Tab(i);
        tab.graph.location = PVLTABS_GRAPH_LEFT;
        EXPECT_TRUE(PvlTabs_SetTabInfo(tabs, i, &tab));
    }
    int Margin() { return ctl()->tm.tmAveCharWidth / 2; }
    // The place and laid-out size of a tab.
    void ExpectTab(int i, int x, int y, int cxNatural, int cyNatural) {
        SCOPED_TRACE(i);
        const PVLTABS_TAB t = Tab(i);
        EXPECT_EQ(t.x, x);
        EXPECT_EQ(t.y, y);
        EXPECT_EQ(t.cxNatural, cxNatural);
        EXPECT_EQ(t.cyNatural, cyNatural);
    }
};

TEST_F(ModernTest, RowsAreNotStaggeredAndTheCurrentTabStandsOutOfItsRow) {
    AddSizedTabs(6, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 2; });

    EXPECT_EQ(ctl()->nRowValue1, 0);
    EXPECT_EQ(ctl()->nRowValue2, kRowH);
    EXPECT_EQ(ControlInfo(tabs).naturalSize, 2 * kRowH + 4);
    // The back row at the top from y = 2, the front row below it; both start at x = 2.
    ExpectTab(3, 2, 2, kRowsW, kRowH);
    ExpectTab(4, 2 + kRowsW, 2, kRowsW, kRowH);
    ExpectTab(1, 2 + kRowsW, 2 + kRowH, kRowsW, kRowH);
    // The current tab: 2 pixels out to the left, the right and the top; its lower edge stays.
    ExpectTab(0, 0, kRowH, kRowsW + 4, kRowH + 2);
    EXPECT_EQ(Tab(0).cx, kRowsW + 4);
    EXPECT_EQ(Tab(0).cy, kRowH + 2);

    // Another row brought to the front: still no sideways shift, with or without a margin.
    Configure([](PVLTABS_CONTROL &c) { c.leftMargin = 5; });
    Relayout(4);
    ExpectTab(4, 5 + kRowsW, kRowH, kRowsW + 4, kRowH + 2);
    ExpectTab(3, 7, 2 + kRowH, kRowsW, kRowH);
    ExpectTab(0, 7, 2, kRowsW, kRowH);
}

TEST_F(ModernTest, PageAreaFollowsTheCurrentTabButNotTheRowCount) {
    AddSizedTabs(4, kContentW, kContentH);
    const struct { int nRows; BOOL fScrollable; RECT page; } cases[] = {
        {1, FALSE, {2, 2 + kRowH + 2, 298, 198}},
        {2, FALSE, {2, 2 + 2 * kRowH + 2, 298, 198}},
        {1, TRUE, {2, 2 + kRowH + 2, 298, 198}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nRows);
        Configure([&](PVLTABS_CONTROL &info) { info.nRows = c.nRows; info.fScrollable = c.fScrollable; });
        const RECT page = ControlInfo(tabs).ClientRect;
        EXPECT_TRUE(EqualRect(&page, &c.page)) << page.left << "," << page.top << "," << page.right << ","
                                               << page.bottom;
    }
}

TEST_F(ModernTest, WithoutPageAreaTheRowsShareTheHeightAndTheFrontRowReachesTheEdgeLine) {
    AddSizedTabs(4, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 2; c.fClientArea = FALSE; });
    const int h = (200 - 4) / 2;
    EXPECT_EQ(ctl()->nRowValue2, h);
    ExpectTab(2, 2, 2, kRowsW, h);
    // The front row ends 2 pixels above the control's bottom; the current tab 2 pixels taller.
    ExpectTab(1, 2 + kRowsW, 2 + h, kRowsW, 200 - 2 - (2 + h));
    ExpectTab(0, 0, h, kRowsW + 4, 200 - 2 - h);
    EXPECT_EQ(ctl()->cxRow, 300 - 4);
    EXPECT_EQ(ControlInfo(tabs).naturalSize, 2 * kRowH + 4);
}

// A scrolling row places its tabs again for every step of the scroll loop; the current tab is
// enlarged from its sized width once, not once per step.
TEST_F(ModernTest, ScrollingRowEnlargesTheCurrentTabOnceHoweverOftenItIsPlaced) {
    AddSizedTabs(10, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    const int cxRow = 300 - 4 - (2 * 18 + 6);
    EXPECT_EQ(ctl()->cxRow, cxRow);
    ExpectTab(0, 0, 0, kScrollW + 4, kRowH + 2);   // placed at (2, 2), 60 wide
    ExpectTab(1, 2 + kScrollW, 2, kScrollW, kRowH);
    EXPECT_EQ(Tab(4).cx, cxRow + 2 - Tab(4).x);     // cut by the row's end
    // The buttons stand 6 pixels after the row, bottom-aligned with the current tab.
    EXPECT_EQ(ctl()->ptLeftButton.x, cxRow + 6);
    EXPECT_EQ(ctl()->ptRightButton.x, cxRow + 6 + 18);
    EXPECT_EQ(ctl()->ptLeftButton.y, kRowH + 2 - 19);

    // Six steps of the scroll loop bring the last tab in whole.
    Relayout(9);
    EXPECT_EQ(ControlInfo(tabs).visibleLeftTab, 6);
    ExpectTab(9, 2 + 3 * kScrollW - 2, 0, kScrollW + 4, kRowH + 2);
    EXPECT_EQ(Tab(9).cx, kScrollW + 4);
    ExpectTab(0, 2, 2, kScrollW, kRowH);
    // Placing again, with or without scrolling to it, leaves it as it is.
    for (BOOL fShowCurrent : {TRUE, FALSE, TRUE}) {
        PVLTABS_OPS(ctl())->lpfnLayout(ctl(), 9, fShowCurrent);
        ExpectTab(9, 2 + 3 * kScrollW - 2, 0, kScrollW + 4, kRowH + 2);
    }
    const PVLTABS_CONTROL info = ControlInfo(tabs);
    EXPECT_TRUE(info.fLeftButton);
    EXPECT_FALSE(info.fRightButton);
}

TEST_F(ModernTest, ACurrentTabScrolledOutOfViewIsNotEnlarged) {
    AddSizedTabs(10, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    PvlTabs_ScrollTabs(tabs, FALSE);
    ASSERT_EQ(ControlInfo(tabs).visibleLeftTab, 1);
    EXPECT_EQ(Tab(0).cx, 0);
    ExpectTab(0, 2, 2, kScrollW, kRowH);
    ExpectTab(1, 2, 2, kScrollW, kRowH);
}

TEST_F(ModernTest, FixedScrollingRowSharesTheRowByTabsPerRow) {
    AddSizedTabs(6, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.fFixed = TRUE; c.nRowTabs = 4; });
    const int w = ctl()->cxRow / 4;
    EXPECT_EQ(Tab(0).cxNatural, w + 4);
    for (int i = 1; i < 6; i++) EXPECT_EQ(Tab(i).cxNatural, w) << i;
    EXPECT_EQ(Tab(4).x, 2 + 4 * w);
}

TEST_F(ModernTest, TabShapeHas2PixelCornersAndTheEnlargedShapeReachesIntoTheCard) {
    AddSizedTabs(3, kContentW, kContentH);
    const PVLTABS_TAB t = Tab(1);   // at (64, 2), 62 x 28
    HRGN normal = StyleModernI_CreateTabRgn(ctl(), 1, FALSE);
    HRGN selected = StyleModernI_CreateTabRgn(ctl(), 1, TRUE);
    const struct { int x, y; BOOL inNormal, inSelected; } probes[] = {
        {t.x + 10, t.y + 10, TRUE, TRUE},
        {t.x, t.y, FALSE, FALSE},                         // cut corner
        {t.x + 1, t.y + 1, TRUE, TRUE},                   // a 2-pixel cut leaves the diagonal
        {t.x, t.y + 2, TRUE, TRUE},
        {t.x + t.cxNatural - 1, t.y, FALSE, FALSE},       // cut corner
        {t.x + 10, t.y + t.cyNatural - 1, TRUE, TRUE},
        {t.x + 10, t.y + t.cyNatural + 1, FALSE, TRUE},   // into the card
        {t.x + 10, t.y + t.cyNatural + 2, FALSE, FALSE},
        {t.x + t.cxNatural, t.y + 10, FALSE, FALSE},
    };
    for (const auto &p : probes) {
        EXPECT_EQ(!!PtInRegion(normal, p.x, p.y), p.inNormal) << p.x << "," << p.y;
        EXPECT_EQ(!!PtInRegion(selected, p.x, p.y), p.inSelected) << p.x << "," << p.y;
    }
    DeleteObject(normal);
    DeleteObject(selected);
}

TEST_F(ModernTest, TabsAndTheFrontCardUseTheFourPens) {
    AddSizedTabs(3, kContentW, kContentH);   // tab 0 at (0, 0) 66 x 30; tab 1 at (64, 2) 62 x 28
    UseModernColors();
    auto dib = Render(tabs);
    const int T = 30, R = 299, B = 199;
    const struct { int x, y; COLORREF color; } probes[] = {
        // the current tab: highlight and light on the left and top, border and shadow on the right
        {0, 15, kLight}, {1, 15, kPartial}, {2, 15, kBack}, {65, 15, kBorder}, {64, 15, kShadow},
        {30, 0, kLight}, {30, 1, kPartial}, {30, 2, kBack}, {1, 1, kLight}, {64, 1, kBorder},
        {0, 0, kBack},   // the cut corner
        // tab 1 behind it: the current tab covers its left edge, its own right edge shows
        {66, 15, kBack}, {125, 15, kBorder}, {124, 15, kShadow}, {90, 2, kLight}, {90, 3, kPartial},
        {90, 1, kBack}, {126, 15, kLight}, {127, 15, kPartial},
        // the card: open under the current tab, which flows into it
        {30, T, kBack}, {30, T + 1, kBack}, {1, T, kPartial}, {64, T, kShadow}, {65, T, kLight},
        {0, T, kLight}, {64, T + 1, kPartial}, {100, T, kLight}, {100, T + 1, kPartial}, {100, T + 2, kBack},
        {R, T, kBorder}, {R - 1, T + 1, kShadow},
        {0, 100, kLight}, {1, 100, kPartial}, {2, 100, kBack},
        {R, 100, kBorder}, {R - 1, 100, kShadow}, {150, B, kBorder}, {150, B - 1, kShadow},
        {0, B, kBorder}, {1, B - 1, kShadow},   // the dark lines own the corners they share
    };
    for (const auto &p : probes) EXPECT_PIXEL(dib, p.x, p.y, p.color);
}

TEST_F(ModernTest, DefaultPensUseThe3DColoursAndOutsideDialogsTheShadowColour) {
    AddSizedTabs(3, kContentW, kContentH);
    PVLTABS_COLORS colors = {kBack, PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, PVLTABS_NOCOLOR,
                             PVLTABS_NOCOLOR};
    PvlTabs_SetCtlColors(tabs, &colors);
    const struct { BOOL fDialog; COLORREF border, highlight, light, shadow; } cases[] = {
        {TRUE, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DLIGHT),
         GetSysColor(COLOR_BTNSHADOW)},
        {FALSE, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW),
         GetSysColor(COLOR_BTNSHADOW)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fDialog);
        Configure([&](PVLTABS_CONTROL &info) { info.fDialog = c.fDialog; });
        auto dib = Render(tabs);
        EXPECT_PIXEL(dib, 65, 15, c.border);
        EXPECT_PIXEL(dib, 0, 15, c.highlight);
        EXPECT_PIXEL(dib, 1, 15, c.light);
        EXPECT_PIXEL(dib, 64, 15, c.shadow);
        EXPECT_PIXEL(dib, 1, 100, c.light);
    }
}

TEST_F(ModernTest, BackRowCardsStandInsideTheFrontCard) {
    AddSizedTabs(6, kContentW, kContentH);
    UseModernColors();
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 2; });
    auto dib = Render(tabs);
    // The back card's edge line runs below the back row (y = 30), pulled in 2 pixels at both
    // ends; where the front row has no tabs it shows.
    const int T = 2 + kRowH;
    EXPECT_PIXEL(dib, 250, T, kLight);
    EXPECT_PIXEL(dib, 250, T + 1, kPartial);
    EXPECT_PIXEL(dib, 297, T + 10, kBorder);
    EXPECT_PIXEL(dib, 296, T + 10, kShadow);
    EXPECT_PIXEL(dib, 298, T + 10, kBack);
}

TEST_F(ModernTest, AScrolledOutCurrentTabLeavesTheCardClosedAndACutTabIsTorn) {
    AddSizedTabs(10, kContentW, kContentH);
    UseModernColors();
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    auto before = Render(tabs);
    const int T = 2 + kRowH;
    EXPECT_PIXEL(before, 30, T, kBack);   // the gap under the current tab
    const PVLTABS_TAB cut = Tab(4);
    ASSERT_LT(cut.cx, cut.cxNatural);
    const int E = cut.x + cut.cx;
    EXPECT_PIXEL(before, E - 3, cut.y + 1, kShadow);
    EXPECT_PIXEL(before, E - 2, cut.y + 1, kBack);

    PvlTabs_ScrollTabs(tabs, FALSE);
    auto after = Render(tabs);
    EXPECT_PIXEL(after, 30, T, kLight);
    EXPECT_PIXEL(after, 30, T + 1, kPartial);
    EXPECT_PIXEL(after, 1, T, kLight);
}

TEST_F(ModernTest, WithoutPageAreaOnlyTheEdgeLineIsDrawnAcrossTheControl) {
    AddSizedTabs(3, kContentW, kContentH);
    UseModernColors();
    Configure([](PVLTABS_CONTROL &c) { c.fClientArea = FALSE; });
    auto dib = Render(tabs);
    const int T = 198;   // the front row ends 2 pixels above the bottom
    EXPECT_PIXEL(dib, 100, T, kLight);
    EXPECT_PIXEL(dib, 100, T + 1, kPartial);
    EXPECT_PIXEL(dib, 299, T, kLight);
    EXPECT_PIXEL(dib, 30, T, kBack);
    EXPECT_PIXEL(dib, 1, T, kPartial);
    EXPECT_PIXEL(dib, 64, T, kShadow);
    EXPECT_PIXEL(dib, 65, 100, kBorder);
}

// The side columns: 3 columns 30 wide (content 26 + 4), one tab each, 80 long (the Standard side
// sizing: measured + 10), from y = leftMargin + 2 = 20.
TEST_F(ModernTest, SideColumnsStandNextToThePageAndTheCurrentTabGrowsAwayFromIt) {
    for (int i = 0; i < 3; i++) AddColumnTab(26, 68 - Margin());
    const struct { int style; RECT page; int frontX, curX; } cases[] = {
        // Left: the back column at x = 2, the front one at 62; the page from 3 x 30 + 4 on.
        {PVLTABSSTYLE_MODERN_I_LEFT_V, {94, 2, 298, 198}, 62, 60},
        // Right: the front column at 300 - 4 - 3 x 30; the page ends 2 pixels before it.
        {PVLTABSSTYLE_MODERN_I_RIGHT_V, {2, 2, 204, 198}, 206, 206},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        UseStyle(c.style, [](PVLTABS_CONTROL &info) { info.nRows = 3; info.leftMargin = 18; });
        EXPECT_EQ(ctl()->nRowValue1, 30);
        EXPECT_EQ(ctl()->nRowValue2, 0);
        EXPECT_EQ(ControlInfo(tabs).naturalSize, 3 * 30 + 4);
        EXPECT_EQ(ctl()->cxRow, 200 - 18 - 4);
        // Placed at (frontX, 20), 30 x 80: 2 wider on the outer side, 2 longer at both ends.
        ExpectTab(0, c.curX, 18, 32, 84);
        EXPECT_EQ(Tab(0).cx, 32);
        EXPECT_EQ(Tab(0).cy, 84);
        ExpectTab(1, c.style == PVLTABSSTYLE_MODERN_I_LEFT_V ? 32 : 236, 20, 30, 80);
        const RECT page = ControlInfo(tabs).ClientRect;
        EXPECT_TRUE(EqualRect(&page, &c.page)) << page.left << "," << page.top << "," << page.right << ","
                                               << page.bottom;
        // The page side of the current tab stays next to the page.
        EXPECT_EQ(c.style == PVLTABSSTYLE_MODERN_I_LEFT_V ? Tab(0).x + Tab(0).cxNatural : Tab(0).x,
                  c.style == PVLTABSSTYLE_MODERN_I_LEFT_V ? 92 : c.frontX);
    }
}

TEST_F(ModernTest, SideColumnsWithoutPageAreaShareTheWidth) {
    for (int i = 0; i < 4; i++) AddColumnTab(26, 40);
    const struct { int style; int frontX, backX, backW; } cases[] = {
        // Left: the front column reaches to 2 pixels before the control's right edge.
        {PVLTABSSTYLE_MODERN_I_LEFT_V, 2 + 148, 2, 148},
        // Right: the columns start at x = 2 and the back one reaches the right inset.
        {PVLTABSSTYLE_MODERN_I_RIGHT_V, 2, 2 + 148, 300 - 2 - 150},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        UseStyle(c.style, [](PVLTABS_CONTROL &info) { info.nRows = 2; info.fClientArea = FALSE; });
        EXPECT_EQ(ctl()->nRowValue1, (300 - 4) / 2);
        EXPECT_EQ(Tab(1).x, c.frontX);
        EXPECT_EQ(Tab(2).x, c.backX);
        EXPECT_EQ(Tab(2).cxNatural, c.backW);
        EXPECT_EQ(Tab(1).x + Tab(1).cxNatural, c.style == PVLTABSSTYLE_MODERN_I_LEFT_V ? 298 : 150);
    }
}

TEST_F(ModernTest, BottomRowsStandBelowThePageAndTheCurrentTabGrowsDown) {
    AddSizedTabs(6, kContentW, kContentH);
    UseStyle(PVLTABSSTYLE_MODERN_I_BOTTOM, [](PVLTABS_CONTROL &c) { c.nRows = 2; });
    // The front row right under the page, at 200 - 4 - 2 x 28; the back row below it.
    const int y0 = 200 - 4 - 2 * kRowH;
    ExpectTab(0, 0, y0, kRowsW + 4, kRowH + 2);
    ExpectTab(1, 2 + kRowsW, y0, kRowsW, kRowH);
    ExpectTab(3, 2, y0 + kRowH, kRowsW, kRowH);
    const RECT page = ControlInfo(tabs).ClientRect, want = {2, 2, 298, y0 - 2};
    EXPECT_TRUE(EqualRect(&page, &want));

    // Without a page area the rows start at the top and the back row reaches down to 2 pixels
    // above the bottom.
    Configure([](PVLTABS_CONTROL &c) { c.fClientArea = FALSE; });
    const int h = (200 - 4) / 2;
    EXPECT_EQ(Tab(1).y, 2);
    EXPECT_EQ(Tab(3).y, 2 + h);
    EXPECT_EQ(Tab(3).y + Tab(3).cyNatural, 198);
}

// Every Modern style with one scrolling row: the current tab's enlargement survives any number
// of placing passes unchanged, and the buttons stand where each style puts them.
TEST_F(ModernTest, ScrollingRowsOfEverySideKeepOneEnlargementAndPlaceTheirButtons) {
    for (int i = 0; i < 10; i++) AddColumnTab(kContentW, kContentH);
    const int styles[] = {PVLTABSSTYLE_MODERN_I, PVLTABSSTYLE_MODERN_I_LEFT_V, PVLTABSSTYLE_MODERN_I_RIGHT_V,
                          PVLTABSSTYLE_MODERN_I_BOTTOM};
    for (int style : styles) {
        SCOPED_TRACE(style);
        UseStyle(style, [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
        const bool fVertical = style == PVLTABSSTYLE_MODERN_I_LEFT_V || style == PVLTABSSTYLE_MODERN_I_RIGHT_V;
        const PVLTABS_TAB sized = Tab(5);   // not current: as sized and placed
        Relayout(9);
        ASSERT_GT(ControlInfo(tabs).visibleLeftTab, 1);
        for (BOOL fShowCurrent : {TRUE, FALSE, TRUE}) {
            PVLTABS_OPS(ctl())->lpfnLayout(ctl(), 9, fShowCurrent);
            const PVLTABS_TAB cur = Tab(9);
            EXPECT_EQ(fVertical ? cur.cyNatural : cur.cxNatural, (fVertical ? sized.cyNatural : sized.cxNatural) + 4);
            EXPECT_EQ(fVertical ? cur.cxNatural : cur.cyNatural, (fVertical ? sized.cxNatural : sized.cyNatural) + 2);
        }
        const PVLTABS_TAB cur = Tab(9);
        const POINT l = ctl()->ptLeftButton, r = ctl()->ptRightButton;
        const int after = ctl()->cxRow + 6;
        switch (style) {
        case PVLTABSSTYLE_MODERN_I:   // side by side, bottom-aligned with the current tab
            EXPECT_EQ(l.y, cur.y + cur.cyNatural - ctl()->cyButton);
            EXPECT_EQ(l.x, after);
            EXPECT_EQ(r.x, after + ctl()->cxButton);
            break;
        case PVLTABSSTYLE_MODERN_I_BOTTOM:   // side by side, top-aligned with it
            EXPECT_EQ(l.y, cur.y);
            EXPECT_EQ(l.x, after);
            break;
        case PVLTABSSTYLE_MODERN_I_LEFT_V:   // stacked, right-aligned with it
            EXPECT_EQ(l.x, cur.x + cur.cxNatural - ctl()->cxButton);
            EXPECT_EQ(l.y, after);
            EXPECT_EQ(r.y, after + ctl()->cyButton);
            EXPECT_EQ(r.x, l.x);
            break;
        case PVLTABSSTYLE_MODERN_I_RIGHT_V:   // stacked, left-aligned with it
            EXPECT_EQ(l.x, cur.x);
            EXPECT_EQ(l.y, after);
            EXPECT_EQ(r.y, after + ctl()->cyButton);
            break;
        }
    }
}

TEST_F(ModernTest, SideAndBottomShapesHaveTheirCornersOnTheOuterSide) {
    AddSizedTabs(3, kContentW, kContentH);
    const struct { int style; int dx, dy; BOOL inNormal, inSelected; } probes[] = {
        // relative to the tab's corner; -1 and W/H mean just outside
        {PVLTABSSTYLE_MODERN_I_LEFT_V, 0, 0, FALSE, FALSE},
        {PVLTABSSTYLE_MODERN_I_LEFT_V, 0, 2, TRUE, TRUE},
        {PVLTABSSTYLE_MODERN_I_LEFT_V, 'W', 5, FALSE, TRUE},    // the enlarged shape reaches right
        {PVLTABSSTYLE_MODERN_I_LEFT_V, 1, 'H', FALSE, FALSE},   // last row: cut 2 pixels on the left
        {PVLTABSSTYLE_MODERN_I_RIGHT_V, -1, 5, FALSE, TRUE},    // the enlarged shape reaches left
        {PVLTABSSTYLE_MODERN_I_RIGHT_V, 'w', 0, FALSE, FALSE},  // the top right corner is cut
        {PVLTABSSTYLE_MODERN_I_RIGHT_V, 0, 0, TRUE, TRUE},
        {PVLTABSSTYLE_MODERN_I_BOTTOM, 0, -1, FALSE, TRUE},     // the enlarged shape reaches up
        {PVLTABSSTYLE_MODERN_I_BOTTOM, 0, 'h', FALSE, FALSE},   // bottom corners rounded by 1 ...
        {PVLTABSSTYLE_MODERN_I_BOTTOM, 1, 'h', TRUE, TRUE},
        {PVLTABSSTYLE_MODERN_I_BOTTOM, 1, 'H', FALSE, FALSE},   // ... and 2 pixels
        {PVLTABSSTYLE_MODERN_I_BOTTOM, 2, 'H', TRUE, TRUE},
    };
    for (const auto &p : probes) {
        UseStyle(p.style);
        const PVLTABS_TAB t = Tab(1);
        // 'W'/'H': one past the far edge, 'w': the last column, 'h' and 'H': the last two rows.
        const int x = t.x + (p.dx == 'W' ? t.cxNatural : p.dx == 'w' ? t.cxNatural - 1 : p.dx);
        const int y = t.y + (p.dy == 'H' ? t.cyNatural - 1 : p.dy == 'h' ? t.cyNatural - 2 : p.dy);
        HRGN normal = PVLTABS_OPS(ctl())->lpfnCreateTabRgn(ctl(), 1, FALSE);
        HRGN selected = PVLTABS_OPS(ctl())->lpfnCreateTabRgn(ctl(), 1, TRUE);
        EXPECT_EQ(!!PtInRegion(normal, x, y), p.inNormal) << p.style << " at " << x - t.x << "," << y - t.y;
        EXPECT_EQ(!!PtInRegion(selected, x, y), p.inSelected) << p.style << " at " << x - t.x << "," << y - t.y;
        DeleteObject(normal);
        DeleteObject(selected);
    }
}

// One column (or row) of three tabs with the first current, in every side style: the current
// tab's outline in the four pens, its neighbour behind it, and the card that opens under it.
TEST_F(ModernTest, SideAndBottomTabsAndCardsUseTheFourPens) {
    AddColumnTab(26, 40);
    AddColumnTab(26, 40);
    AddColumnTab(26, 40);
    UseModernColors();
    UseStyle(PVLTABSSTYLE_MODERN_I_LEFT_V);
    const int Lt = Tab(1).cyNatural;   // a tab's length; the current tab is at (0, 0), 32 x Lt + 4
    ASSERT_EQ(Tab(0).x, 0);
    ASSERT_EQ(Tab(0).cxNatural, 32);
    {
        SCOPED_TRACE("left");
        auto dib = Render(tabs);
        const int H = Lt + 4, E = 32;   // the card's edge line runs down x = 32
        const Probe probes[] = {
            {0, 10, kLight}, {1, 10, kPartial}, {2, 10, kBack}, {15, 0, kLight}, {15, 1, kPartial},
            {15, H - 1, kBorder}, {15, H - 2, kShadow}, {31, 10, kBack},
            {E, 10, kBack}, {E + 1, 10, kBack}, {E, 1, kPartial}, {E, H - 2, kShadow}, {E, H - 1, kLight},
            {E, H + 10, kLight}, {E + 1, H + 10, kPartial}, {E + 2, H + 10, kBack},
            {299, 100, kBorder}, {298, 100, kShadow}, {100, 0, kLight}, {100, 1, kPartial},
            {100, 199, kBorder}, {100, 198, kShadow},
            {2, Lt + 10, kLight}, {3, Lt + 10, kPartial}, {15, 2 * Lt + 1, kBorder}, {15, 2 * Lt, kShadow},
        };
        EXPECT_PROBES(dib, probes);
    }
    UseStyle(PVLTABSSTYLE_MODERN_I_RIGHT_V);
    ASSERT_EQ(Tab(0).x, 266);
    {
        SCOPED_TRACE("right");
        auto dib = Render(tabs);
        const int H = Lt + 4, E = 265;   // the card's edge line runs down x = 265
        const Probe probes[] = {
            {280, 0, kLight}, {280, 1, kPartial}, {297, 10, kBorder}, {296, 10, kShadow},
            {280, H - 1, kBorder}, {280, H - 2, kShadow}, {266, 10, kBack},
            {E, 10, kBack}, {E - 1, 10, kBack}, {E, 1, kPartial}, {E, H - 2, kShadow},
            {E, H + 10, kBorder}, {E - 1, H + 10, kShadow}, {E - 2, H + 10, kBack},
            {0, 100, kLight}, {1, 100, kPartial}, {100, 0, kLight}, {100, 1, kPartial},
            {100, 199, kBorder}, {100, 198, kShadow},
        };
        EXPECT_PROBES(dib, probes);
    }
    PvlTabs_DeleteAllTabs(tabs);
    AddSizedTabs(3, kContentW, kContentH);
    UseStyle(PVLTABSSTYLE_MODERN_I_BOTTOM);
    ASSERT_EQ(Tab(0).y, 168);
    {
        SCOPED_TRACE("bottom");
        auto dib = Render(tabs);
        const int E = 167;   // the card's edge line runs along y = 167
        const Probe probes[] = {
            {0, 180, kLight}, {1, 180, kPartial}, {30, 197, kBorder}, {30, 196, kShadow}, {65, 180, kBorder},
            {64, 180, kShadow}, {30, 180, kBack}, {0, 197, kBack}, {1, 197, kBack},
            {30, E, kBack}, {30, E - 1, kBack}, {1, E, kPartial}, {64, E, kShadow},
            {100, E, kBorder}, {100, E - 1, kShadow}, {100, E - 2, kBack},
            {100, 0, kLight}, {100, 1, kPartial}, {0, 100, kLight}, {1, 100, kPartial},
            {299, 100, kBorder}, {298, 100, kShadow},
            {125, 180, kBorder}, {124, 180, kShadow}, {90, 195, kBorder}, {90, 194, kShadow},
        };
        EXPECT_PROBES(dib, probes);
    }
}

TEST_F(ModernTest, ACutSideTabIsTornAlongItsLowerEnd) {
    for (int i = 0; i < 10; i++) AddColumnTab(26, 40);
    UseModernColors();
    UseStyle(PVLTABSSTYLE_MODERN_I_LEFT_V, [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    int iCut = -1;
    for (int i = 0; i < 10 && iCut < 0; i++)
        if (Tab(i).cy > 0 && Tab(i).cy < Tab(i).cyNatural) iCut = i;
    ASSERT_GE(iCut, 0);
    const PVLTABS_TAB cut = Tab(iCut);
    const int B = cut.y + cut.cy;
    auto dib = Render(tabs);
    const Probe probes[] = {
        {cut.x, B - 3, kShadow}, {cut.x + 2, B - 3, kShadow}, {cut.x + 4, B - 3, kBack},
        {cut.x + 4, B - 2, kShadow}, {cut.x + 1, B - 2, kBack},
    };
    EXPECT_PROBES(dib, probes);
}

TEST_F(ModernTest, ManyPaintsLeaveNoGdiObjectBehind) {
    AddSizedTabs(6, kContentW, kContentH);
    PVLTABS_TAB colored = Tab(2);
    colored.colorBg = RGB(200, 200, 250);
    colored.colorBgSel = RGB(250, 200, 200);
    PvlTabs_SetTabInfo(tabs, 2, &colored);
    std::vector<std::function<void(PVLTABS_CONTROL &)>> configs;
    const struct { int nRows; BOOL fScrollable, fClientArea; } shapes[] = {
        {1, FALSE, TRUE}, {3, FALSE, TRUE}, {2, FALSE, FALSE}, {1, TRUE, TRUE}, {1, TRUE, FALSE},
    };
    for (int style = PVLTABSSTYLE_MODERN_I; style <= PVLTABSSTYLE_MODERN_I_BOTTOM; style++)
        for (const auto &s : shapes)
            configs.push_back([style, s](PVLTABS_CONTROL &c) {
                c.style = style;
                c.nRows = s.nRows;
                c.fScrollable = s.fScrollable;
                c.fClientArea = s.fClientArea;
            });
    ExpectNoGdiLeak(configs);
    EXPECT_EQ(ctl()->hPenLight, nullptr);
}

}  // namespace
