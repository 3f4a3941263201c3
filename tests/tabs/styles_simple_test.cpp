// The Simple styles (tabs on top and on the bottom): overlapping rows and their offsets, the
// staircase shape of a tab, the current tab painted in front of its neighbours, the cards and
// their colours, scrolling with fixed widths and the torn edge, and GDI objects over many paints.
#include "tests/tabs/styles_fixture.h"
#include "tabs/styles/stylesimple.h"

#include <gtest/gtest.h>

using namespace tabstest;
using pvltest::Render;

namespace {

// Bitmap content 40 x 11 measures 40 x 15: rows are 20 high and tabs 40 + 20 = 60 wide, so
// neighbours overlap by 20 / 3 = 6 and each tab starts 54 after the one before.
const int kContentW = 40, kContentH = 11, kRowH = 20, kTabW = 60, kStride = 54;

class SimpleTest : public StyleTest {
protected:
    // A bitmap whose corner pixel (the key colour) is white and every other pixel red.
    HBITMAP RedBitmap(int cx, int cy) {
        HDC screen = GetDC(nullptr);
        HBITMAP hbm = CreateCompatibleBitmap(screen, cx, cy);
        HDC mem = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(mem, hbm);
        PvlFillSolidRect(mem, 0, 0, cx, cy, RGB(255, 0, 0));
        SetPixel(mem, 0, 0, RGB(255, 255, 255));
        SelectObject(mem, old);
        DeleteDC(mem);
        ReleaseDC(nullptr, screen);
        owned_.push_back(hbm);
        return hbm;
    }
    void TearDown() override {
        StyleTest::TearDown();
        for (HBITMAP hbm : owned_) DeleteObject(hbm);
    }
    void SetTabColor(int i, COLORREF color) {
        PVLTABS_TAB tab = Tab(i);
        tab.colorBg = tab.colorBgSel = color;
        ASSERT_TRUE(PvlTabs_SetTabInfo(tabs, i, &tab));
    }

private:
    std::vector<HBITMAP> owned_;
};

TEST_F(SimpleTest, TabsOverlapByAThirdOfTheirHeightAndBackRowsShiftByFifteen) {
    AddSizedTabs(4, kContentW, kContentH);
    const struct {
        int style, nRows;
        struct { int tab, x, y; } places[4];
        RECT page;
        int naturalSize;
    } cases[] = {
        // One row on top: the page starts 2 below the tabs and is inset 2.
        {PVLTABSSTYLE_SIMPLE, 1, {{0, 0, 0}, {1, kStride, 0}, {2, 2 * kStride, 0}, {3, 3 * kStride, 0}},
         {2, kRowH + 2, 298, 198}, kRowH + 2},
        // Three rows on top (2, 1, 1 tabs): the farthest at the top, 15 further right per row.
        {PVLTABSSTYLE_SIMPLE, 3, {{0, 0, 2 * kRowH}, {1, kStride, 2 * kRowH}, {2, 15, kRowH}, {3, 30, 0}},
         {2, 3 * kRowH + 2, 300 - 30 - 2, 198}, 3 * kRowH + 2},
        // Three rows on the bottom: the front row right under the page, the farthest lowest.
        {PVLTABSSTYLE_SIMPLE_BOTTOM, 3,
         {{0, 0, 138}, {1, kStride, 138}, {2, 15, 138 + kRowH}, {3, 30, 138 + 2 * kRowH}},
         {2, 2, 300 - 30 - 2, 136}, 3 * kRowH + 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", rows " << c.nRows);
        UseStyle(c.style, [&](PVLTABS_CONTROL &info) { info.nRows = c.nRows; });
        for (const auto &p : c.places) {
            EXPECT_EQ(Tab(p.tab).x, p.x) << "tab " << p.tab;
            EXPECT_EQ(Tab(p.tab).y, p.y) << "tab " << p.tab;
            EXPECT_EQ(Tab(p.tab).cxNatural, kTabW) << "tab " << p.tab;
            EXPECT_EQ(Tab(p.tab).cyNatural, kRowH) << "tab " << p.tab;
        }
        EXPECT_EQ(ctl()->nRowValue1, 15);
        EXPECT_EQ(ctl()->nRowValue2, kRowH);
        const PVLTABS_CONTROL info = ControlInfo(tabs);
        EXPECT_TRUE(EqualRect(&info.ClientRect, &c.page))
            << info.ClientRect.left << "," << info.ClientRect.top << "," << info.ClientRect.right << ","
            << info.ClientRect.bottom;
        EXPECT_EQ(info.naturalSize, c.naturalSize);
    }
}

TEST_F(SimpleTest, ARowOffsetBelowFifteenOnlyForTinyTabs) {
    // The offset is the minimum length (widest + tallest + 5) when that is below 15: a 1 x 1
    // bitmap measures 2 x 5.
    AddSizedTabs(2, 1, 1);
    UseStyle(PVLTABSSTYLE_SIMPLE, [](PVLTABS_CONTROL &c) { c.nRows = 2; });
    EXPECT_EQ(ctl()->nRowValue1, 2 + 5 + 5);
}

TEST_F(SimpleTest, WithoutPageAreaTheRowsReachTheControlsEdges) {
    AddSizedTabs(4, kContentW, kContentH);
    Resize(300, 100);
    // Top, one row: tabs from one row offset (+ margin) in, down to 2 above the bottom.
    UseStyle(PVLTABSSTYLE_SIMPLE, [](PVLTABS_CONTROL &c) { c.fClientArea = FALSE; c.leftMargin = 5; });
    const int h = 100 - 2;
    EXPECT_EQ(ctl()->nRowValue2, h);
    EXPECT_EQ(Tab(0).x, 15 + 5);
    EXPECT_EQ(Tab(0).y, 0);
    EXPECT_EQ(Tab(0).cy, 98);
    // The row gives up 20 at its ends and one overlap (98 / 3).
    EXPECT_EQ(ctl()->cxRow, 300 - 5 - 20 - 32);

    // Bottom, two rows: the front row 2 below the top, the back row down to the bottom edge.
    UseStyle(PVLTABSSTYLE_SIMPLE_BOTTOM, [](PVLTABS_CONTROL &c) { c.nRows = 2; c.leftMargin = 0; });
    const int h2 = (100 - 2) / 2;
    EXPECT_EQ(Tab(0).y, 2);
    EXPECT_EQ(Tab(0).x, 15);
    EXPECT_EQ(Tab(0).cy, h2);
    EXPECT_EQ(Tab(2).y, 2 + h2);
    EXPECT_EQ(Tab(2).x, 30);
    EXPECT_EQ(Tab(2).y + Tab(2).cy, 100);
}

TEST_F(SimpleTest, FixedRowsCountTheOverlapOnce) {
    AddSizedTabs(7, kContentW, kContentH);
    UseStyle(PVLTABSSTYLE_SIMPLE, [](PVLTABS_CONTROL &c) { c.nRows = 3; c.fFixed = TRUE; c.fFillComplete = TRUE; });
    // 300 less two row offsets and one overlap, shared by three tabs per row.
    const int cxRow = 300 - 30 - 6, w = cxRow / 3;
    EXPECT_EQ(ctl()->cxRow, cxRow);
    EXPECT_EQ(ctl()->nFillerTabs, 2);
    EXPECT_EQ(Tab(0).cxNatural, w + 6);
    EXPECT_EQ(Tab(2).cxNatural, cxRow - 2 * w + 6);
    // The row reaches exactly to its length plus the last tab's overlap.
    EXPECT_EQ(Tab(2).x + Tab(2).cxNatural, cxRow + 6);
}

TEST_F(SimpleTest, NaturalRowsAreNarrowedAndFilledLessTheirOverlaps) {
    // Three tabs of 60 take 3 x (60 - 6) = 162 of the row; the row is the width less 6.
    const struct { int cxControl; BOOL fFill; int w0, w1, w2; } cases[] = {
        {168, FALSE, 60, 60, 60},   // fits exactly
        {167, FALSE, 59, 59, 59},   // one pixel too long: every tab gives one
        {175, TRUE, 62, 62, 63},    // 7 spare: 2 each, the rest to the last
    };
    AddSizedTabs(3, kContentW, kContentH);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cxControl);
        UseStyle(PVLTABSSTYLE_SIMPLE, [&](PVLTABS_CONTROL &info) { info.fFillComplete = c.fFill; });
        Resize(c.cxControl, 200);
        EXPECT_EQ(Tab(0).cxNatural, c.w0);
        EXPECT_EQ(Tab(1).cxNatural, c.w1);
        EXPECT_EQ(Tab(2).cxNatural, c.w2);
        EXPECT_EQ(Tab(1).x, c.w0 - 6);
    }
}

TEST_F(SimpleTest, FixedScrollingTabsOverlapAndEndShortOfTheRow) {
    AddSizedTabs(6, kContentW, kContentH);
    for (int style : {PVLTABSSTYLE_SIMPLE, PVLTABSSTYLE_SIMPLE_BOTTOM}) {
        SCOPED_TRACE(style);
        UseStyle(style, [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.fFixed = TRUE; c.nRowTabs = 4; });
        // Buttons 18 x 19 after the row: no overlap is given up while scrolling.
        const int cxRow = 300 - 2 * 18 - 3, w = cxRow / 4;
        EXPECT_EQ(ctl()->cxRow, cxRow);
        const struct { int tab, x, cx; } row[] = {
            {0, 0, w}, {1, w - 6, w}, {3, 3 * (w - 6), w}, {4, 4 * (w - 6), cxRow - 4 * (w - 6)}, {5, 5 * (w - 6), 0},
        };
        for (const auto &t : row) {
            EXPECT_EQ(Tab(t.tab).x, t.x) << "tab " << t.tab;
            EXPECT_EQ(Tab(t.tab).cx, t.cx) << "tab " << t.tab;
            EXPECT_EQ(Tab(t.tab).cxNatural, w) << "tab " << t.tab;
        }
        EXPECT_LT(Tab(3).x + w, cxRow);
        const int y = style == PVLTABSSTYLE_SIMPLE ? 0 : 200 - 2 - kRowH;
        EXPECT_EQ(Tab(0).y, y);
        EXPECT_EQ(ctl()->ptLeftButton.x, cxRow + 3);
        EXPECT_EQ(ctl()->ptRightButton.x, cxRow + 3 + 18);
        // Level with the current tab's bottom on top, with its top on the bottom.
        EXPECT_EQ(ctl()->ptLeftButton.y, style == PVLTABSSTYLE_SIMPLE ? kRowH - 19 : y);
    }
}

TEST_F(SimpleTest, TheShapeIsAStaircaseOfThreePixelSteps) {
    AddSizedTabs(2, kContentW, kContentH);
    struct Point { int x, y; bool in; };
    const struct {
        int style, cx, cy;
        BOOL fSelected;
        std::vector<Point> points;
    } cases[] = {
        // Top, 60 x 20: steps start at y = 20, 17, ..., 2, -1, inset 0, 1, ..., 7.
        {PVLTABSSTYLE_SIMPLE, 60, 20, FALSE,
         {{6, 2, true}, {5, 2, false}, {53, 2, true}, {54, 2, false}, {7, 0, true}, {6, 0, false}, {7, -1, true},
          {7, -2, false}, {1, 19, true}, {0, 19, false}, {58, 19, true}, {59, 19, false},
          {0, 22, true}, {0, 23, false}}},   // the widest step lies just below the tab
        // Narrow for its height: only the steps at y = 30, 27, 24, 21.
        {PVLTABSSTYLE_SIMPLE, 8, 30, FALSE, {{3, 21, true}, {4, 21, true}, {5, 21, false}, {3, 20, false}, {0, 30, true}}},
        // Bottom, 60 x 20: steps at y = 0, 3, ..., 18, the last one 2 high.
        {PVLTABSSTYLE_SIMPLE_BOTTOM, 60, 20, FALSE,
         {{0, 0, true}, {0, 3, false}, {1, 3, true}, {59, 2, true}, {6, 19, true}, {5, 19, false}, {6, 20, false},
          {0, -1, false}}},
        // The current tab reaches 2 pixels into its card.
        {PVLTABSSTYLE_SIMPLE_BOTTOM, 60, 20, TRUE, {{0, -1, true}, {59, -2, true}, {0, -3, false}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", " << c.cx << " x " << c.cy);
        UseStyle(c.style);
        PVLTABS_TAB &t = ctl()->Tabs[1];
        t.x = 100;
        t.y = 50;
        t.cxNatural = c.cx;
        t.cyNatural = c.cy;
        HRGN rgn = PVLTABS_OPS(ctl())->lpfnCreateTabRgn(ctl(), 1, c.fSelected);
        ASSERT_NE(rgn, nullptr);
        for (const Point &p : c.points) EXPECT_EQ(!!PtInRegion(rgn, 100 + p.x, 50 + p.y), p.in) << p.x << "," << p.y;
        DeleteObject(rgn);
    }
}

TEST_F(SimpleTest, TheCurrentTabLiesInFrontOfBothNeighbours) {
    AddSizedTabs(3, kContentW, kContentH);
    UseStyle(PVLTABSSTYLE_SIMPLE);
    UseColors();
    const COLORREF colors[] = {RGB(250, 0, 0), RGB(0, 250, 0), RGB(0, 0, 250)};
    for (int i = 0; i < 3; i++) SetTabColor(i, colors[i]);
    // In the step 2 pixels above the card (inset 1) tab 0 spans 1..58, tab 1 55..112 and tab 2
    // 109..166, each with its border, then its highlight on the left.
    const int y = kRowH - 2;
    const struct { int current; std::vector<Probe> probes; } cases[] = {
        {0, {{56, y, colors[0]}, {57, y, kShadow}, {110, y, colors[1]}}},   // each tab covers the next
        {1, {{56, y, kLight}, {57, y, colors[1]}, {110, y, colors[1]}}},    // the current one covers both
        {2, {{56, y, colors[0]}, {110, y, kLight}, {111, y, colors[2]}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.current);
        Relayout(c.current);
        auto dib = Render(tabs);
        EXPECT_PROBES(dib, c.probes);
    }
}

TEST_F(SimpleTest, TabsAndCardsHaveTheirEdgesInTheirColours) {
    AddSizedTabs(3, kContentW, kContentH);
    UseColors();
    const struct {
        int style;
        BOOL fDialog;
        std::vector<Probe> probes;
    } cases[] = {
        {PVLTABSSTYLE_SIMPLE, TRUE,
         {// the current tab 0: its top edge, its lowest step, its face
          {20, 0, kBorder}, {20, 1, kLight}, {1, 18, kBorder}, {2, 18, kLight}, {58, 18, kBorder}, {57, 18, kShadow},
          {30, 17, kBack}, {0, 18, kBack},
          // the card, open under the current tab (0..59) with the staircase running on
          {0, 20, kBorder}, {1, 20, kLight}, {30, 20, kBack}, {30, 21, kBack}, {58, 20, kShadow}, {59, 20, kBorder},
          {100, 20, kBorder}, {100, 21, kLight}, {1, 21, kLight}, {2, 21, kBack},
          {0, 100, kBorder}, {1, 100, kLight}, {299, 100, kBorder}, {298, 100, kShadow},
          {150, 199, kBorder}, {150, 198, kShadow}, {150, 100, kBack}, {250, 5, kBack}}},
        {PVLTABSSTYLE_SIMPLE, FALSE, {{2, 18, kShadow}, {1, 100, kShadow}, {100, 21, kShadow}}},
        // On the bottom the card lies above the tabs (at y = 178) and its lit edges face up
        // and left.
        {PVLTABSSTYLE_SIMPLE_BOTTOM, TRUE,
         {{0, 178, kBorder}, {1, 178, kLight}, {58, 178, kShadow}, {59, 178, kBorder},
          {30, 197, kBorder}, {30, 196, kShadow}, {30, 190, kBack},
          {100, 177, kBorder}, {100, 176, kShadow}, {30, 177, kBack}, {30, 176, kBack}, {1, 177, kLight},
          {0, 100, kBorder}, {1, 100, kLight}, {299, 100, kBorder}, {298, 100, kShadow},
          {150, 0, kBorder}, {150, 1, kLight}, {150, 100, kBack}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", dialog " << c.fDialog);
        UseStyle(c.style, [&](PVLTABS_CONTROL &info) { info.fDialog = c.fDialog; });
        auto dib = Render(tabs);
        EXPECT_PROBES(dib, c.probes);
    }
}

TEST_F(SimpleTest, ACurrentTabScrolledOutLeavesTheCardClosed) {
    AddSizedTabs(10, kContentW, kContentH);
    UseStyle(PVLTABSSTYLE_SIMPLE, [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    UseColors();
    PvlTabs_ScrollTabs(tabs, FALSE);
    ASSERT_EQ(Tab(0).cx, 0);
    auto dib = Render(tabs);
    const std::vector<Probe> probes = {{30, 20, kBorder}, {30, 21, kLight}, {1, 21, kLight}};
    EXPECT_PROBES(dib, probes);
}

TEST_F(SimpleTest, WithoutPageAreaOnlyTheEdgeLineIsDrawn) {
    AddSizedTabs(3, kContentW, kContentH);
    Resize(300, 40);
    UseColors();
    UseStyle(PVLTABSSTYLE_SIMPLE, [](PVLTABS_CONTROL &c) { c.fClientArea = FALSE; });
    // The tabs reach down to y = 38, where the baseline runs across the control.
    auto dib = Render(tabs);
    const std::vector<Probe> probes = {{5, 38, kBorder}, {5, 39, kLight}, {299, 38, kBorder}, {30, 38, kBack}};
    EXPECT_PROBES(dib, probes);
}

TEST_F(SimpleTest, ACutTabShowsATornEdgeAndNothingBeyondTheCut) {
    AddSizedTabs(6, kContentW, kContentH);
    UseStyle(PVLTABSSTYLE_SIMPLE, [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.fFixed = TRUE; c.nRowTabs = 4; });
    UseColors();
    const PVLTABS_TAB cut = Tab(4);
    ASSERT_GT(cut.cx, 0);
    ASSERT_LT(cut.cx, cut.cxNatural);
    const int R = cut.x + cut.cx;
    auto dib = Render(tabs);
    const std::vector<Probe> probes = {
        {R - 1, 1, kBack}, {R - 1, 7, kShadow}, {R - 3, 13, kShadow}, {R - 1, 10, kBack},
        {cut.x + cut.cxNatural - 3, 18, kBack},   // its own right side lies beyond the cut
    };
    EXPECT_PROBES(dib, probes);
}

TEST_F(SimpleTest, AGraphicAgainstASideKeepsAThirdOfTheHeightAway) {
    const int i = PvlTabs_AddTab(tabs, nullptr);
    PVLTABS_TAB tab = Tab(i);
    tab.graph.location = PVLTABS_GRAPH_LEFTVALIGN;
    tab.graph.type = PVLTABS_GRAPH_BITMAP;
    tab.graph.item.hBitmap = RedBitmap(12, 16);
    ASSERT_TRUE(PvlTabs_SetTabInfo(tabs, i, &tab));
    UseStyle(PVLTABSSTYLE_SIMPLE);
    // Rows 16 + 5 high: the graphic stands 21 / 3 = 7 in from the face's left side (x = 2).
    const int H = Tab(0).cyNatural;
    ASSERT_EQ(H, 21);
    ASSERT_NE(H / 3, ctl()->tm.tmAveCharWidth / 2);
    auto dib = Render(tabs);
    const int gy = 2 + (H - 2 - 16) / 2;
    EXPECT_EQ(dib->pixel(2 + 7, gy + 1), RGB(255, 0, 0));
    EXPECT_NE(dib->pixel(2 + 6, gy + 1), RGB(255, 0, 0));
}

TEST_F(SimpleTest, ManyPaintsLeaveNoGdiObjectBehind) {
    AddSizedTabs(8, kContentW, kContentH);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    parent->ctlColorBrush = brush;
    std::vector<std::function<void(PVLTABS_CONTROL &)>> configs;
    for (int style : {PVLTABSSTYLE_SIMPLE, PVLTABSSTYLE_SIMPLE_BOTTOM}) {
        configs.push_back([=](PVLTABS_CONTROL &c) { c.style = style; c.nRows = 3; c.fScrollable = FALSE; c.fClientArea = TRUE; });
        configs.push_back([=](PVLTABS_CONTROL &c) { c.style = style; c.nRows = 2; c.fClientArea = FALSE; });
        configs.push_back([=](PVLTABS_CONTROL &c) { c.style = style; c.nRows = 1; c.fScrollable = TRUE; c.fClientArea = TRUE; });
    }
    ExpectNoGdiLeak(configs);
    parent->ctlColorBrush = nullptr;
    DeleteObject(brush);
}

}  // namespace
