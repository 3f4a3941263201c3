// The Standard style on the left, on the right and on the bottom: where columns and rows stand,
// the page area beside them, the scrolling column, the tab shapes, the colours of tab and card
// lines, and painting many times without leaking.
#include "tests/tabs/layout_fixture.h"
#include "tabs/styles/stylecommon.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tabstest;

namespace {

// Bitmap content 40 x 20: a side tab is 45 wide (widest + 5) and 34 high (tallest 24 + 10); a
// bottom tab is 50 wide (widest + 10) in rows 29 high (tallest 24 + 5). The control is 300 x 200.
const int kContentW = 40, kContentH = 20;
const int kColumnW = 45, kSideTabH = 34, kBottomTabW = 50, kRowH = 29;
const COLORREF kBack = RGB(240, 240, 200), kBorder = RGB(200, 0, 0), kShadow = RGB(0, 150, 0),
               kLight = RGB(0, 0, 220);

class StandardSidesTest : public LayoutTest {
protected:
    void UseStyle(int style, int nRows = 1, BOOL fClientArea = TRUE, int nTabs = 6) {
        AddSizedTabs(nTabs, kContentW, kContentH);
        Configure([&](PVLTABS_CONTROL &c) {
            c.style = style;
            c.nRows = nRows;
            c.fClientArea = fClientArea;
        });
    }
    void UseColors() {
        PVLTABS_COLORS colors = {kBack, PVLTABS_NOCOLOR, kBorder, kShadow, kLight, PVLTABS_NOCOLOR};
        PvlTabs_SetCtlColors(tabs, &colors);
    }
    RECT Page() { return ControlInfo(tabs).ClientRect; }
};

struct Place {
    int tab, x, y, cx, cy;
};

void ExpectPlaces(const PVLTABS_INSTANCE *ctl, const Place *places, size_t n) {
    for (size_t i = 0; i < n; i++) {
        const Place &p = places[i];
        const PVLTABS_TAB &t = ctl->Tabs[p.tab];
        EXPECT_EQ(t.x, p.x) << "tab " << p.tab;
        EXPECT_EQ(t.y, p.y) << "tab " << p.tab;
        EXPECT_EQ(t.cx, p.cx) << "tab " << p.tab;
        EXPECT_EQ(t.cy, p.cy) << "tab " << p.tab;
    }
}

#define EXPECT_RECT(rc, l, t, r, b)                                                              \
    do {                                                                                         \
        const RECT got_ = (rc), want_ = {l, t, r, b};                                            \
        EXPECT_TRUE(EqualRect(&got_, &want_)) << got_.left << "," << got_.top << "," << got_.right \
                                              << "," << got_.bottom;                             \
    } while (0)

TEST_F(StandardSidesTest, LeftColumnsStandBesideThePageEachFartherOneHigher) {
    UseStyle(PVLTABSSTYLE_STANDARD_LEFT, 3);
    EXPECT_EQ(ctl()->nRowValue1, kColumnW);
    EXPECT_EQ(ctl()->nRowValue2, 10);
    // Rows of two: the front column (tabs 0, 1) next to the page, the farthest at x = 0, 20 higher.
    const Place places[] = {
        {0, 2 * kColumnW, 20, kColumnW, kSideTabH}, {1, 2 * kColumnW, 20 + kSideTabH, kColumnW, kSideTabH},
        {2, kColumnW, 10, kColumnW, kSideTabH},     {4, 0, 0, kColumnW, kSideTabH},
        {5, 0, kSideTabH, kColumnW, kSideTabH},
    };
    ExpectPlaces(ctl(), places, sizeof places / sizeof *places);
    EXPECT_RECT(Page(), 3 * kColumnW + 3, 2 * 10 + 3, 297, 197);
    EXPECT_EQ(ControlInfo(tabs).naturalSize, 3 * kColumnW + 3);
    EXPECT_EQ(ctl()->cxRow, 200 - 2 * 10);

    // A tab of the farthest column brings its column to the front; the order is kept.
    Relayout(5);
    const Place rotated[] = {{4, 2 * kColumnW, 20, kColumnW, kSideTabH}, {0, kColumnW, 10, kColumnW, kSideTabH},
                             {2, 0, 0, kColumnW, kSideTabH}};
    ExpectPlaces(ctl(), rotated, sizeof rotated / sizeof *rotated);
}

TEST_F(StandardSidesTest, RightColumnsStandBesideThePageEachFartherOneFurtherOut) {
    UseStyle(PVLTABSSTYLE_STANDARD_RIGHT, 3);
    const int x0 = 300 - 3 - 3 * kColumnW;
    const Place places[] = {{0, x0, 20, kColumnW, kSideTabH}, {2, x0 + kColumnW, 10, kColumnW, kSideTabH},
                            {5, x0 + 2 * kColumnW, kSideTabH, kColumnW, kSideTabH}};
    ExpectPlaces(ctl(), places, sizeof places / sizeof *places);
    EXPECT_RECT(Page(), 3, 23, x0 - 3, 197);
}

// Without a page area the columns share the control's width and are 5 pixels shorter at each
// end; the 3-pixel baseline is on the page side only: the column on the control's far side
// reaches to its right edge on the right, and the front column to 3 pixels before it on the left.
TEST_F(StandardSidesTest, WithoutPageAreaTheColumnsShareTheWidth) {
    const int cw = (300 - 3) / 3;
    const struct {
        int style;
        Place front, farthest;
    } cases[] = {
        {PVLTABSSTYLE_STANDARD_LEFT, {0, 2 * cw, 5 + 20, 300 - 3 - 2 * cw, kSideTabH}, {4, 0, 5, cw, kSideTabH}},
        {PVLTABSSTYLE_STANDARD_RIGHT, {0, 3, 5 + 20, cw, kSideTabH}, {4, 3 + 2 * cw, 5, 300 - (3 + 2 * cw), kSideTabH}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        PvlTabs_DeleteAllTabs(tabs);
        UseStyle(c.style, 3, FALSE);
        EXPECT_EQ(ctl()->nRowValue1, cw);
        EXPECT_EQ(ctl()->cxRow, 200 - 20 - 10);
        ExpectPlaces(ctl(), &c.front, 1);
        ExpectPlaces(ctl(), &c.farthest, 1);
    }
}

TEST_F(StandardSidesTest, ScrollingColumnCutsItsLastTabAndPutsTheButtonsBelowIt) {
    // The up/down bitmap is 18 x 8: buttons 19 wide and 18 high.
    const struct {
        int style;
        int x, buttonX;
    } cases[] = {
        {PVLTABSSTYLE_STANDARD_LEFT, 0, kColumnW - 19},
        {PVLTABSSTYLE_STANDARD_RIGHT, 300 - 3 - kColumnW, 300 - 3 - kColumnW},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        PvlTabs_DeleteAllTabs(tabs);
        AddSizedTabs(10, kContentW, kContentH);
        Configure([&](PVLTABS_CONTROL &info) {
            info.style = c.style;
            info.fScrollable = TRUE;
        });
        EXPECT_EQ(ctl()->cxButton, 19);
        EXPECT_EQ(ctl()->cyButton, 18);
        const int cxRow = 200 - 2 * 18 - 3;
        EXPECT_EQ(ctl()->cxRow, cxRow);
        const Place places[] = {{0, c.x, 0, kColumnW, kSideTabH},
                                {4, c.x, 4 * kSideTabH, kColumnW, cxRow - 4 * kSideTabH},
                                {5, c.x, cxRow, kColumnW, 0}};
        ExpectPlaces(ctl(), places, 3);
        EXPECT_EQ(ctl()->ptLeftButton.x, c.buttonX);
        EXPECT_EQ(ctl()->ptLeftButton.y, cxRow + 3);
        EXPECT_EQ(ctl()->ptRightButton.x, c.buttonX);
        EXPECT_EQ(ctl()->ptRightButton.y, cxRow + 3 + 18);
        PVLTABS_CONTROL info = ControlInfo(tabs);
        EXPECT_FALSE(info.fLeftButton);
        EXPECT_TRUE(info.fRightButton);

        // The last tab made current: the column moves until it is shown whole.
        Relayout(9);
        EXPECT_EQ(ControlInfo(tabs).visibleLeftTab, 6);
        EXPECT_EQ(Tab(5).cy, 0);
        EXPECT_EQ(Tab(6).y, 0);
        EXPECT_EQ(Tab(9).y, 3 * kSideTabH);
        EXPECT_EQ(Tab(9).cy, kSideTabH);
        EXPECT_TRUE(ControlInfo(tabs).fLeftButton);
        EXPECT_FALSE(ControlInfo(tabs).fRightButton);
    }
}

TEST_F(StandardSidesTest, ACutSideTabIsTornAlongItsBottom) {
    AddSizedTabs(10, kContentW, kContentH);
    UseColors();
    Configure([](PVLTABS_CONTROL &c) {
        c.style = PVLTABSSTYLE_STANDARD_LEFT;
        c.fScrollable = TRUE;
    });
    const PVLTABS_TAB cut = Tab(4);
    ASSERT_LT(cut.cy, cut.cyNatural);
    auto dib = pvltest::Render(tabs);
    const int L = cut.x, B = cut.y + cut.cy;
    const struct { int x, y; COLORREF color; } probes[] = {
        {L + 1, B - 3, kShadow}, {L + 1, B - 2, kBack}, {L + 4, B - 2, kShadow}, {L + 2, B - 1, kBack},
        {L + 7, B - 1, kShadow}, {L + 13, B - 3, kShadow}, {L + 20, B + 1, kBack},
    };
    for (const auto &p : probes) EXPECT_EQ(dib->pixel(p.x, p.y), p.color) << p.x << "," << p.y;
}

TEST_F(StandardSidesTest, BottomRowsStandBelowThePageEachFartherOneLowerAndFurtherRight) {
    UseStyle(PVLTABSSTYLE_STANDARD_BOTTOM, 3);
    const int y0 = 200 - 3 - 3 * kRowH;
    const Place places[] = {{0, 0, y0, kBottomTabW, kRowH}, {2, 10, y0 + kRowH, kBottomTabW, kRowH},
                            {4, 20, y0 + 2 * kRowH, kBottomTabW, kRowH}};
    ExpectPlaces(ctl(), places, 3);
    EXPECT_RECT(Page(), 3, 3, 300 - 20 - 3, y0 - 3);

    // Without a page area the front row starts 3 below the top and the last reaches the bottom.
    Configure([](PVLTABS_CONTROL &c) { c.fClientArea = FALSE; });
    const int h = (200 - 3) / 3;
    const Place without[] = {{0, 10, 3, kBottomTabW, h}, {4, 30, 3 + 2 * h, kBottomTabW, 200 - (3 + 2 * h)}};
    ExpectPlaces(ctl(), without, 2);
}

TEST_F(StandardSidesTest, BottomScrollingRowHasItsButtonsAlignedWithItsTop) {
    AddSizedTabs(10, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) {
        c.style = PVLTABSSTYLE_STANDARD_BOTTOM;
        c.fScrollable = TRUE;
    });
    const int h = kRowH;   // taller than the 19-pixel buttons
    const int cxRow = 300 - 2 * 18 - 3;
    EXPECT_EQ(Tab(0).y, 200 - 3 - h);
    EXPECT_EQ(Tab(5).cx, cxRow - 5 * kBottomTabW);
    EXPECT_EQ(ctl()->ptLeftButton.x, cxRow + 3);
    EXPECT_EQ(ctl()->ptLeftButton.y, Tab(0).y);
    EXPECT_EQ(ctl()->ptRightButton.x, cxRow + 3 + 18);
}

// The right-side placing follows the row offset a layout stores, so that a style with a smaller
// offset (the notebooks on the right use 2) can run the right layout with it.
TEST_F(StandardSidesTest, RightLayoutWithAnotherRowOffsetPlacesColumnsByIt) {
    UseStyle(PVLTABSSTYLE_STANDARD_RIGHT, 3);
    PVLSTYLE_LAYOUT notebook = PvlStyle_StandardRightLayout;
    notebook.cMaxRowOffset = 2;
    PvlStyle_Layout(ctl(), 0, TRUE, &notebook);
    EXPECT_EQ(ctl()->nRowValue2, 2);
    EXPECT_EQ(ctl()->cxRow, 200 - 2 * 2);
    EXPECT_EQ(Tab(0).y, 4);
    EXPECT_EQ(Tab(2).y, 2);
    EXPECT_EQ(Tab(4).y, 0);
    RECT page;
    StyleStandardRight_GetClientRect(ctl(), &page);
    EXPECT_EQ(page.top, 2 * 2 + 3);
}

TEST_F(StandardSidesTest, TabShapesHaveTheirChamfersAwayFromThePage) {
    struct Probe {
        int dx, dy;   // from the tab's corner
        BOOL inNormal, inSelected;
    };
    const struct {
        int style;
        Probe probes[5];
    } cases[] = {
        // the cut corners, the side facing the page (the current tab reaches 3 into its card),
        // and just outside the side away from the page
        {PVLTABSSTYLE_STANDARD_LEFT,
         {{10, 10, TRUE, TRUE}, {0, 0, FALSE, FALSE}, {0, kSideTabH - 1, FALSE, FALSE},
          {kColumnW + 1, 10, FALSE, TRUE}, {-1, 10, FALSE, FALSE}}},
        {PVLTABSSTYLE_STANDARD_RIGHT,
         {{10, 10, TRUE, TRUE}, {kColumnW - 1, 0, FALSE, FALSE}, {kColumnW - 1, kSideTabH - 1, FALSE, FALSE},
          {-2, 10, FALSE, TRUE}, {kColumnW, 10, FALSE, FALSE}}},
        {PVLTABSSTYLE_STANDARD_BOTTOM,
         {{10, 10, TRUE, TRUE}, {0, kRowH - 1, FALSE, FALSE}, {kBottomTabW - 1, kRowH - 1, FALSE, FALSE},
          {10, -2, FALSE, TRUE}, {10, kRowH, FALSE, FALSE}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        PvlTabs_DeleteAllTabs(tabs);
        UseStyle(c.style, 1, TRUE, 3);
        const PVLTABS_TAB t = Tab(1);
        HRGN normal = PVLTABS_OPS(ctl())->lpfnCreateTabRgn(ctl(), 1, FALSE);
        HRGN selected = PVLTABS_OPS(ctl())->lpfnCreateTabRgn(ctl(), 1, TRUE);
        for (const Probe &p : c.probes) {
            EXPECT_EQ(!!PtInRegion(normal, t.x + p.dx, t.y + p.dy), p.inNormal) << p.dx << "," << p.dy;
            EXPECT_EQ(!!PtInRegion(selected, t.x + p.dx, t.y + p.dy), p.inSelected) << p.dx << "," << p.dy;
        }
        DeleteObject(normal);
        DeleteObject(selected);
    }
}

// Light from the upper left: borders outermost, highlight on edges facing up or left, shadow on
// edges facing down or right; the current tab (0) and the front card have double lines, the
// card is open beside the current tab and closed beside the others.
TEST_F(StandardSidesTest, TabsAndCardsHaveTheirEdgesInTheirColours) {
    struct Probe {
        int x, y;
        COLORREF color;
    };
    const int xr = 300 - 3 - kColumnW, yb = 200 - 3 - kRowH;   // right column, bottom row
    const struct {
        int style;
        std::vector<Probe> probes;
    } cases[] = {
        {PVLTABSSTYLE_STANDARD_LEFT,
         {// current tab: border on the left, light inside it and along the top, shadow along the bottom
          {0, 15, kBorder}, {1, 15, kLight}, {2, 15, kLight}, {20, 0, kBorder}, {20, 1, kLight}, {20, 2, kLight},
          {20, 33, kBorder}, {20, 32, kShadow}, {20, 31, kShadow}, {20, 30, kBack},
          // tab 1: single lines
          {0, 50, kBorder}, {1, 50, kLight}, {2, 50, kBack}, {20, 66, kShadow}, {20, 65, kBack},
          // the card: open beside the current tab, light on the page side of its left edge
          {46, 15, kBack}, {45, 50, kBorder}, {46, 50, kLight}, {47, 50, kLight}, {48, 50, kBack},
          {299, 100, kBorder}, {298, 100, kShadow}, {297, 100, kShadow},
          {150, 0, kBorder}, {150, 1, kLight}, {150, 2, kLight},
          {150, 199, kBorder}, {150, 198, kShadow}, {150, 197, kShadow}}},
        {PVLTABSSTYLE_STANDARD_RIGHT,
         {{xr + 44, 15, kBorder}, {xr + 43, 15, kShadow}, {xr + 42, 15, kShadow}, {xr + 20, 0, kBorder},
          {xr + 20, 1, kLight}, {xr + 20, 2, kLight}, {xr + 20, 33, kBorder}, {xr + 20, 32, kShadow}, {xr + 20, 31, kShadow},
          {xr + 44, 50, kBorder}, {xr + 43, 50, kShadow}, {xr + 42, 50, kBack},
          // the card's edge beside the tabs faces right: shadow
          {xr - 2, 15, kBack}, {xr - 1, 50, kBorder}, {xr - 2, 50, kShadow}, {xr - 3, 50, kShadow}, {xr - 4, 50, kBack},
          {0, 100, kBorder}, {1, 100, kLight}, {2, 100, kLight},
          {150, 0, kBorder}, {150, 1, kLight}, {150, 199, kBorder}, {150, 198, kShadow}}},
        {PVLTABSSTYLE_STANDARD_BOTTOM,
         {{0, yb + 12, kBorder}, {1, yb + 12, kLight}, {2, yb + 12, kLight}, {25, yb + 28, kBorder},
          {25, yb + 27, kShadow}, {25, yb + 26, kShadow}, {49, yb + 12, kBorder}, {48, yb + 12, kShadow}, {47, yb + 12, kShadow},
          {50, yb + 12, kBorder}, {51, yb + 12, kLight}, {52, yb + 12, kBack}, {98, yb + 12, kShadow}, {97, yb + 12, kBack},
          // the card's edge above the tabs faces down: shadow; its top faces up: light
          {25, yb - 1, kBack}, {75, yb - 1, kBorder}, {75, yb - 2, kShadow}, {75, yb - 3, kShadow}, {75, yb - 4, kBack},
          {150, 0, kBorder}, {150, 1, kLight}, {150, 2, kLight}, {0, 80, kBorder}, {1, 80, kLight},
          {299, 80, kBorder}, {298, 80, kShadow}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        PvlTabs_DeleteAllTabs(tabs);
        UseStyle(c.style, 1, TRUE, 3);
        UseColors();
        auto dib = pvltest::Render(tabs);
        for (const Probe &p : c.probes) EXPECT_EQ(dib->pixel(p.x, p.y), p.color) << p.x << "," << p.y;
    }
}

// A back card shows where the front card leaves it free: moved up by the row offset and away
// from the page by a column (left), or down by a row and right by the offset (bottom).
TEST_F(StandardSidesTest, BackCardsShowBehindTheFrontCard) {
    UseColors();
    UseStyle(PVLTABSSTYLE_STANDARD_LEFT, 2, TRUE, 4);
    auto dib = pvltest::Render(tabs);
    // front card from y = 10, back card from y = 0 reaching to x = 299 - 45
    EXPECT_EQ(dib->pixel(150, 0), kBorder);
    EXPECT_EQ(dib->pixel(150, 1), kLight);
    EXPECT_EQ(dib->pixel(150, 10), kBorder);
    EXPECT_EQ(dib->pixel(299 - kColumnW, 5), kBorder);
    EXPECT_EQ(dib->pixel(299 - kColumnW - 1, 5), kShadow);
    EXPECT_EQ(dib->pixel(299, 5), kBack);   // beyond the back card

    PvlTabs_DeleteAllTabs(tabs);
    UseStyle(PVLTABSSTYLE_STANDARD_BOTTOM, 2, TRUE, 4);
    dib = pvltest::Render(tabs);
    // the back card's top edge one row lower and its right side, beyond the front card's
    EXPECT_EQ(dib->pixel(295, kRowH), kBorder);
    EXPECT_EQ(dib->pixel(150, kRowH), kBack);   // the front card covers the rest
    EXPECT_EQ(dib->pixel(289, 100), kBorder);
    EXPECT_EQ(dib->pixel(299, 100), kBorder);
    EXPECT_EQ(dib->pixel(298, 100), kShadow);
    EXPECT_EQ(dib->pixel(299, 5), kBack);
    // its edge above the back row, open over the row's tabs (10 to 109)
    const int gapEdge = 200 - 3 - kRowH - 1;
    EXPECT_EQ(dib->pixel(200, gapEdge), kBorder);
    EXPECT_EQ(dib->pixel(200, gapEdge - 1), kShadow);
    EXPECT_EQ(dib->pixel(200, gapEdge - 2), kBack);
}

TEST_F(StandardSidesTest, WithoutPageAreaTheFrontColumnStandsOnABaseline) {
    UseColors();
    UseStyle(PVLTABSSTYLE_STANDARD_LEFT, 1, FALSE, 3);
    // One column reaching to 3 before the right edge, the baseline there from top to bottom.
    ASSERT_EQ(Tab(0).x + Tab(0).cx, 297);
    auto dib = pvltest::Render(tabs);
    EXPECT_EQ(dib->pixel(297, 150), kBorder);
    EXPECT_EQ(dib->pixel(298, 150), kLight);
    EXPECT_EQ(dib->pixel(299, 150), kLight);
    EXPECT_EQ(dib->pixel(297, 1), kBorder);
    EXPECT_EQ(dib->pixel(298, 20), kBack);   // beside the current tab
}

TEST_F(StandardSidesTest, PaintingManyTimesLeavesNoGdiObjectBehind) {
    AddSizedTabs(7, kContentW, kContentH);
    for (int style = PVLTABSSTYLE_STANDARD_LEFT; style <= PVLTABSSTYLE_WIZARD; style++) {
        const BYTE flags = HIBYTE(LOWORD(PvlTabs_StyleInfo[style].wStyleBits));
        const struct { int nRows; BOOL fScrollable, fClientArea; } configs[] = {
            {1, FALSE, FALSE}, {3, FALSE, FALSE}, {2, FALSE, TRUE}, {1, TRUE, TRUE}, {1, TRUE, FALSE},
        };
        for (const auto &c : configs) {
            if ((c.nRows > 1 && !(flags & PVLTABSF_MULTIROW)) || (c.fScrollable && !(flags & PVLTABSF_SCROLLABLE)) ||
                (c.fClientArea && !(flags & PVLTABSF_CLIENTAREA)))
                continue;
            SCOPED_TRACE(testing::Message() << "style " << style << " rows " << c.nRows << " scroll " << c.fScrollable);
            Configure([&](PVLTABS_CONTROL &info) {
                info.style = style;
                info.nRows = c.nRows;
                info.fScrollable = c.fScrollable;
                info.fClientArea = c.fClientArea;
            });
            Relayout(6);
            SetFocus(tabs);
            pvltest::Render(tabs);
            pvltest::PumpMessages();
            const long objects = pvltest::LiveGdiObjects(), dcs = pvltest::LiveDCs();
            for (int i = 0; i < 20; i++) {
                pvltest::Render(tabs, true);
                RedrawWindow(tabs, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            }
            EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
            EXPECT_EQ(pvltest::LiveDCs(), dcs);
        }
    }
}

}  // namespace
