// The Modern styles: rows that are never staggered, the current tab standing 2 pixels out of its
// row (once, however often the scroll loop places the row), page areas, scroll buttons, the
// four pens on tabs and cards, tab shapes, the operations the side and bottom styles share with
// other styles, and GDI objects over many paints.
#include "tests/tabs/layout_fixture.h"
#include "tabs/styles/stylemodern.h"

#include <gtest/gtest.h>

using namespace tabstest;
using pvltest::Render;

namespace {

// Bitmap content 52 x 20 measures 52 x 24: a Modern tab is 60 wide in a scrolling row (content
// + 8), 62 wide in rows (the Standard + 10), and rows are 28 high (content + 4).
const int kContentW = 52, kContentH = 20, kScrollW = 60, kRowsW = 62, kRowH = 28;

const COLORREF kBack = RGB(240, 240, 200), kBorder = RGB(200, 0, 0), kShadow = RGB(0, 150, 0),
               kHighlight = RGB(0, 0, 220), kLight = RGB(230, 120, 0);

#define EXPECT_PIXEL(dib, x, y, color) EXPECT_EQ((dib)->pixel(x, y), (color)) << "at " << (x) << "," << (y)

class ModernTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        UseStyle(PVLTABSSTYLE_MODERN_I);
    }
    void UseStyle(int style) {
        Configure([style](PVLTABS_CONTROL &c) { c.style = style; });
    }
    void UseColors(BOOL fDialog = TRUE) {
        PVLTABS_COLORS colors = {kBack, PVLTABS_NOCOLOR, kBorder, kShadow, kHighlight, kLight};
        PvlTabs_SetCtlColors(tabs, &colors);
        Configure([fDialog](PVLTABS_CONTROL &c) { c.fDialog = fDialog; });
    }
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
    UseColors();
    auto dib = Render(tabs);
    const int T = 30, R = 299, B = 199;
    const struct { int x, y; COLORREF color; } probes[] = {
        // the current tab: highlight and light on the left and top, border and shadow on the right
        {0, 15, kHighlight}, {1, 15, kLight}, {2, 15, kBack}, {65, 15, kBorder}, {64, 15, kShadow},
        {30, 0, kHighlight}, {30, 1, kLight}, {30, 2, kBack}, {1, 1, kHighlight}, {64, 1, kBorder},
        {0, 0, kBack},   // the cut corner
        // tab 1 behind it: the current tab covers its left edge, its own right edge shows
        {66, 15, kBack}, {125, 15, kBorder}, {124, 15, kShadow}, {90, 2, kHighlight}, {90, 3, kLight},
        {90, 1, kBack}, {126, 15, kHighlight}, {127, 15, kLight},
        // the card: open under the current tab, which flows into it
        {30, T, kBack}, {30, T + 1, kBack}, {1, T, kLight}, {64, T, kShadow}, {65, T, kHighlight},
        {0, T, kHighlight}, {64, T + 1, kLight}, {100, T, kHighlight}, {100, T + 1, kLight}, {100, T + 2, kBack},
        {R, T, kBorder}, {R - 1, T + 1, kShadow},
        {0, 100, kHighlight}, {1, 100, kLight}, {2, 100, kBack},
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
    UseColors();
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 2; });
    auto dib = Render(tabs);
    // The back card's edge line runs below the back row (y = 30), pulled in 2 pixels at both
    // ends; where the front row has no tabs it shows.
    const int T = 2 + kRowH;
    EXPECT_PIXEL(dib, 250, T, kHighlight);
    EXPECT_PIXEL(dib, 250, T + 1, kLight);
    EXPECT_PIXEL(dib, 297, T + 10, kBorder);
    EXPECT_PIXEL(dib, 296, T + 10, kShadow);
    EXPECT_PIXEL(dib, 298, T + 10, kBack);
}

TEST_F(ModernTest, AScrolledOutCurrentTabLeavesTheCardClosedAndACutTabIsTorn) {
    AddSizedTabs(10, kContentW, kContentH);
    UseColors();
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
    EXPECT_PIXEL(after, 30, T, kHighlight);
    EXPECT_PIXEL(after, 30, T + 1, kLight);
    EXPECT_PIXEL(after, 1, T, kHighlight);
}

TEST_F(ModernTest, WithoutPageAreaOnlyTheEdgeLineIsDrawnAcrossTheControl) {
    AddSizedTabs(3, kContentW, kContentH);
    UseColors();
    Configure([](PVLTABS_CONTROL &c) { c.fClientArea = FALSE; });
    auto dib = Render(tabs);
    const int T = 198;   // the front row ends 2 pixels above the bottom
    EXPECT_PIXEL(dib, 100, T, kHighlight);
    EXPECT_PIXEL(dib, 100, T + 1, kLight);
    EXPECT_PIXEL(dib, 299, T, kHighlight);
    EXPECT_PIXEL(dib, 30, T, kBack);
    EXPECT_PIXEL(dib, 1, T, kLight);
    EXPECT_PIXEL(dib, 64, T, kShadow);
    EXPECT_PIXEL(dib, 65, 100, kBorder);
}

// What the Modern rows reuse from other styles, and what their own operations answer.
TEST_F(ModernTest, KeysScrollBitmapAndFontsOfTheModernStyles) {
    AddSizedTabs(2, kContentW, kContentH);
    const UINT keys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_PRIOR, VK_NEXT};
    const struct { int style; UINT mapped[6]; int idBitmap; LONG escapement; } cases[] = {
        {PVLTABSSTYLE_MODERN_I, {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_PRIOR, VK_NEXT}, 32700, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        UseStyle(c.style);
        for (int k = 0; k < 6; k++) EXPECT_EQ(PVLTABS_OPS(ctl())->lpfnMapKey(ctl(), keys[k]), c.mapped[k]) << k;
        HBITMAP expected = LoadBitmapA(Instance(), MAKEINTRESOURCEA(c.idBitmap));
        BITMAP bm = {};
        GetObjectA(expected, sizeof bm, &bm);
        EXPECT_EQ(ctl()->bmButton.bmWidth, bm.bmWidth);
        EXPECT_EQ(ctl()->bmButton.bmHeight, bm.bmHeight);
        DeleteObject(expected);
        LOGFONTA lf = {};
        ASSERT_TRUE(GetObjectA(ctl()->hFontNormal, sizeof lf, &lf));
        EXPECT_EQ(lf.lfEscapement, c.escapement);
        ASSERT_TRUE(GetObjectA(ctl()->hFontBold, sizeof lf, &lf));
        EXPECT_EQ(lf.lfEscapement, c.escapement);
    }
}

TEST_F(ModernTest, ManyPaintsLeaveNoGdiObjectBehind) {
    AddSizedTabs(6, kContentW, kContentH);
    const struct { int style, nRows; BOOL fScrollable, fClientArea; } configs[] = {
        {PVLTABSSTYLE_MODERN_I, 1, FALSE, TRUE}, {PVLTABSSTYLE_MODERN_I, 3, FALSE, TRUE},
        {PVLTABSSTYLE_MODERN_I, 2, FALSE, FALSE}, {PVLTABSSTYLE_MODERN_I, 1, TRUE, TRUE},
        {PVLTABSSTYLE_MODERN_I, 1, TRUE, FALSE},
    };
    PVLTABS_TAB colored = Tab(2);
    colored.colorBg = RGB(200, 200, 250);
    colored.colorBgSel = RGB(250, 200, 200);
    PvlTabs_SetTabInfo(tabs, 2, &colored);
    for (const auto &c : configs) {
        Configure([&](PVLTABS_CONTROL &info) {
            info.style = c.style;
            info.nRows = c.nRows;
            info.fScrollable = c.fScrollable;
            info.fClientArea = c.fClientArea;
        });
        Relayout(2);
        Render(tabs);
        pvltest::PumpMessages();
        const long objects = pvltest::LiveGdiObjects(), dcs = pvltest::LiveDCs();
        for (int i = 0; i < 20; i++) Render(tabs, true);
        EXPECT_EQ(pvltest::LiveGdiObjects(), objects) << c.style << " " << c.nRows << c.fScrollable << c.fClientArea;
        EXPECT_EQ(pvltest::LiveDCs(), dcs);
        EXPECT_EQ(ctl()->hPenLight, nullptr);
    }
}

}  // namespace
