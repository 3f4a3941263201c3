// The spiral and ring notebook styles: at most 8 rows, the page stack's offsets, the band and the
// page area appearing as the tabs leave room, the bands' pieces as pure functions of the size,
// the key colour replaced by the background (or the button face), the fixed pens, and GDI
// objects over many paints.
#include "tests/tabs/styles_fixture.h"
#include "tabs/styles/stylenotebook.h"

#include <gtest/gtest.h>

using namespace tabstest;
using pvltest::Render;

namespace {

// Bitmap content 40 x 11 measures 40 x 15: bottom rows are 20 high (tabs 60 wide), columns on
// the right 45 wide (tabs 25 high).
const int kContentW = 40, kContentH = 11, kRowH = 20, kColumnW = 45, kTabH = 25;
const COLORREF kBlack = RGB(0, 0, 0), kGray = RGB(128, 128, 128), kWhite = RGB(255, 255, 255);

class NotebookTest : public StyleTest {};

bool IsBottom(int style) { return style == PVLTABSSTYLE_SPIRAL_BOTTOM || style == PVLTABSSTYLE_3RING_BOTTOM; }

TEST_F(NotebookTest, MoreThanEightRowsAreLoweredToEight) {
    AddSizedTabs(12, 10, kContentH);
    for (int style : {PVLTABSSTYLE_SPIRAL_BOTTOM, PVLTABSSTYLE_SPIRAL_RIGHT, PVLTABSSTYLE_3RING_BOTTOM,
                      PVLTABSSTYLE_3RING_RIGHT_V}) {
        SCOPED_TRACE(style);
        UseStyle(style, [](PVLTABS_CONTROL &c) { c.nRows = 12; });
        EXPECT_EQ(ControlInfo(tabs).nRows, 8);
        // Twelve positions in eight rows (four of 2, four of 1, in some rotation); the rows
        // beyond stay empty.
        int pairs = 0, singles = 0;
        for (int r = 0; r < PVLTABS_MAXROWS; r++) {
            const int n = ctl()->nTabsInRow[r];
            if (r >= 8) EXPECT_EQ(n, 0) << "row " << r;
            pairs += n == 2;
            singles += n == 1;
        }
        EXPECT_EQ(pairs, 4);
        EXPECT_EQ(singles, 4);
        Relayout(11);
        EXPECT_EQ(ctl()->iCurrentTab, 11);
        Render(tabs);
        // Back to 12 rows for the next style.
        UseStyle(PVLTABSSTYLE_STANDARD, [](PVLTABS_CONTROL &c) { c.nRows = 12; });
    }
}

TEST_F(NotebookTest, RowsBehindTheFrontRowStepTwoPixelsOutwards) {
    AddSizedTabs(3, kContentW, kContentH);
    // Bottom: the front row is the rightmost; each row behind it starts 2 further left and
    // lies one row lower.
    UseStyle(PVLTABSSTYLE_SPIRAL_BOTTOM, [](PVLTABS_CONTROL &c) { c.nRows = 3; c.leftMargin = 5; });
    EXPECT_EQ(ctl()->nRowValue1, -2);
    EXPECT_EQ(ctl()->nRowValue2, kRowH);
    const int y0 = 200 - 2 - 3 * kRowH;
    const struct { int tab, x, y; } bottom[] = {{0, 5 + 4, y0}, {1, 5 + 2, y0 + kRowH}, {2, 5, y0 + 2 * kRowH}};
    for (const auto &p : bottom) {
        EXPECT_EQ(Tab(p.tab).x, p.x) << "tab " << p.tab;
        EXPECT_EQ(Tab(p.tab).y, p.y) << "tab " << p.tab;
    }
    // The row gives up the back rows' steps and one overlap.
    EXPECT_EQ(ctl()->cxRow, 300 - 5 - 4 - kRowH / 3);
    RECT page = ControlInfo(tabs).ClientRect;
    EXPECT_EQ(page.left, 2 * 2 + 2);
    EXPECT_EQ(page.top, 36);
    EXPECT_EQ(page.right, 298);
    EXPECT_EQ(page.bottom, y0 - 2);

    // Right: the row offset is 2, so each column behind the front one starts 2 higher.
    UseStyle(PVLTABSSTYLE_SPIRAL_RIGHT, [](PVLTABS_CONTROL &c) { c.leftMargin = 0; });
    EXPECT_EQ(ctl()->nRowValue1, kColumnW);
    EXPECT_EQ(ctl()->nRowValue2, 2);
    const int x0 = 300 - 3 - 3 * kColumnW;
    const struct { int tab, x, y; } right[] = {{0, x0, 4}, {1, x0 + kColumnW, 2}, {2, x0 + 2 * kColumnW, 0}};
    for (const auto &p : right) {
        EXPECT_EQ(Tab(p.tab).x, p.x) << "tab " << p.tab;
        EXPECT_EQ(Tab(p.tab).y, p.y) << "tab " << p.tab;
    }
    EXPECT_EQ(ctl()->cxRow, 200 - 2 * 2);
    page = ControlInfo(tabs).ClientRect;
    const RECT expected = {36, 2 * 2 + 2, x0 - 2, 198};
    EXPECT_TRUE(EqualRect(&page, &expected)) << page.left << "," << page.top << "," << page.right << "," << page.bottom;
}

TEST_F(NotebookTest, AScrollingBottomRowWithoutPageAreaStartsOneStepIn) {
    AddSizedTabs(8, kContentW, kContentH);
    UseStyle(PVLTABSSTYLE_SPIRAL_BOTTOM, [](PVLTABS_CONTROL &c) {
        c.fScrollable = TRUE;
        c.fClientArea = FALSE;
        c.leftMargin = 5;
    });
    EXPECT_EQ(Tab(0).x, 2 + 5);
    EXPECT_EQ(Tab(0).y, 2);
    EXPECT_EQ(Tab(0).cy, 200 - 2);
    // Buttons 18 wide after the row, the row less 4 at its ends.
    const int cxRow = 300 - 5 - 4 - 2 * 18 - 3;
    EXPECT_EQ(ctl()->cxRow, cxRow);
    EXPECT_EQ(ctl()->ptLeftButton.x, cxRow + 2 + 5 + 3);
    EXPECT_EQ(ctl()->ptLeftButton.y, 2);
}

// Whether the band's page edge is drawn: a black line across (bottom) or down (right) the band.
bool BandDrawn(int style, const pvltest::Dib &dib) {
    switch (style) {
    case PVLTABSSTYLE_SPIRAL_BOTTOM: return dib.pixel(150, 18) == kBlack;
    case PVLTABSSTYLE_3RING_BOTTOM: return dib.pixel(100, 19) == kBlack;
    case PVLTABSSTYLE_SPIRAL_RIGHT: return dib.pixel(18, 100) == kBlack;
    default: return dib.pixel(19, 60) == kBlack;
    }
}

TEST_F(NotebookTest, BandAndPageAppearOnlyWhenTheTabsLeaveRoom) {
    AddSizedTabs(3, kContentW, kContentH);
    UseColors();
    // For tabs on the bottom cur.y follows the control's height, for tabs on the right cur.x
    // its width (one row or column with a page area).
    const struct {
        int style, cur;
        bool band;
        RECT page;   // empty when no page
    } cases[] = {
        {PVLTABSSTYLE_SPIRAL_BOTTOM, 37, false, {}},
        {PVLTABSSTYLE_SPIRAL_BOTTOM, 38, true, {}},   // the band, but no page yet
        {PVLTABSSTYLE_SPIRAL_BOTTOM, 39, true, {2, 36, 298, 37}},
        {PVLTABSSTYLE_3RING_BOTTOM, 38, false, {}},
        {PVLTABSSTYLE_3RING_BOTTOM, 39, true, {}},
        {PVLTABSSTYLE_3RING_BOTTOM, 40, true, {2, 37, 298, 38}},
        {PVLTABSSTYLE_SPIRAL_RIGHT, 38, false, {}},
        {PVLTABSSTYLE_SPIRAL_RIGHT, 39, false, {36, 2, 37, 198}},   // the page, but no band yet
        {PVLTABSSTYLE_SPIRAL_RIGHT, 40, true, {36, 2, 38, 198}},
        {PVLTABSSTYLE_3RING_RIGHT, 38, false, {}},
        {PVLTABSSTYLE_3RING_RIGHT, 39, true, {}},
        {PVLTABSSTYLE_3RING_RIGHT, 40, true, {37, 2, 38, 198}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.cur);
        UseStyle(c.style);
        if (IsBottom(c.style)) Resize(300, c.cur + 2 + kRowH);
        else Resize(c.cur + 3 + kColumnW, 200);
        ASSERT_EQ(IsBottom(c.style) ? Tab(0).y : Tab(0).x, c.cur);
        const RECT page = ControlInfo(tabs).ClientRect;
        EXPECT_TRUE(EqualRect(&page, &c.page)) << page.left << "," << page.top << "," << page.right << "," << page.bottom;
        auto dib = Render(tabs);
        EXPECT_EQ(BandDrawn(c.style, *dib), c.band);
    }
}

TEST_F(NotebookTest, TheSpiralBandIsEndPiecesTilesAndSingleLinesFillingItsLength) {
    struct Run { int x, cx, xSrc, count; };   // count pieces one after the other from x
    const struct {
        int cx, nRows;
        std::vector<Run> runs;
    } cases[] = {
        // 300 wide, one row: L = 296 = 10 x 28 + 16, so 8 single columns on each side.
        {300, 1, {{0, 2, 0, 1}, {2, 1, 2, 8}, {10, 28, 2, 10}, {290, 1, 29, 8}, {298, 2, 30, 1}}},
        // Three rows: three page ends stepping down-left, L = 292 = 10 x 28 + 12.
        {300, 3, {{0, 2, 0, 1}, {2, 2, 0, 1}, {4, 2, 0, 1}, {6, 1, 2, 6}, {12, 28, 2, 10}, {292, 1, 29, 6}, {298, 2, 30, 1}}},
        // Shorter than one tile: single columns only.
        {30, 1, {{0, 2, 0, 1}, {2, 1, 2, 13}, {15, 1, 29, 13}, {28, 2, 30, 1}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << " wide, " << c.nRows << " rows");
        const RECT rc = {0, 0, c.cx, 200};
        const PVLSTYLE_BAND band = StyleSpiralBottom_BandPieces(rc, c.nRows);
        size_t k = 0;
        for (const Run &run : c.runs) {
            for (int i = 0; i < run.count; i++, k++) {
                ASSERT_LT(k, band.size());
                const PVLSTYLE_BANDPIECE &p = band[k];
                const int x = run.x + i * run.cx * (run.count > 1 ? 1 : 0);
                EXPECT_EQ(p.x, x) << "piece " << k;
                EXPECT_EQ(p.cx, run.cx) << "piece " << k;
                EXPECT_EQ(p.xSrc, run.xSrc) << "piece " << k;
                EXPECT_EQ(p.cy, 36) << "piece " << k;
            }
        }
        EXPECT_EQ(k, band.size());
        // The page ends step down as they step left; everything else hangs from the top.
        for (int i = 0; i < c.nRows; i++) EXPECT_EQ(band[i].y, 2 * (c.nRows - 1) - 2 * i);
        EXPECT_EQ(band.back().y, 0);
        EXPECT_EQ(band.back().x + band.back().cx, c.cx);
    }

    // Along the left the same construction turned: 300 high, L = 296 = 9 x 31 + 17.
    const RECT rc = {0, 0, 200, 300};
    const PVLSTYLE_BAND band = StyleSpiralRight_BandPieces(rc, 1);
    ASSERT_EQ(band.size(), 1u + 8 + 9 + 9 + 1);
    EXPECT_EQ(band[1].y, 2);
    EXPECT_EQ(band[1].cy, 1);
    EXPECT_EQ(band[1].ySrc, 2);
    EXPECT_EQ(band[9].y, 10);
    EXPECT_EQ(band[9].cy, 31);
    EXPECT_EQ(band[18].ySrc, 32);
    EXPECT_EQ(band.back().y, 298);
    EXPECT_EQ(band.back().ySrc, 33);
    for (const auto &p : band) {
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.cx, 36);
    }
    // More rows than a notebook lays out give no more page ends.
    EXPECT_EQ(StyleSpiralBottom_BandPieces(RECT{0, 0, 300, 200}, 12).front().y, 2 * 7);
}

// Where the rings of a band stand, and where its far end piece stands.
std::vector<int> RingPlaces(const PVLSTYLE_BAND &band, bool fVertical, int ringLength, int *pEnd) {
    std::vector<int> places;
    for (const auto &p : band) {
        if (p.iBitmap == 0 && (fVertical ? p.cy : p.cx) == ringLength) places.push_back(fVertical ? p.y : p.x);
    }
    *pEnd = fVertical ? band.back().y : band.back().x;
    return places;
}

TEST_F(NotebookTest, RingsStandAtATenthAHalfAndNineTenthsWithStripBetween) {
    const struct {
        bool fVertical;
        int length;
        std::vector<int> rings;
        int end;
    } cases[] = {
        // 400 wide: L = 396, a = 24, m = 183, z = 338 from the base 2.
        {false, 400, {26, 185, 340}, 398},
        // 400 high: L = 396, a = 26, m = 185, z = 339.
        {true, 400, {28, 187, 341}, 398},
        // A short band crowds the rings: each one that would reach the next place is left out.
        {false, 60, {24}, 58},
        {false, 40, {4}, 38},
        {false, 34, {}, 32},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.fVertical ? "right " : "bottom ") << c.length);
        const RECT rc = c.fVertical ? RECT{0, 0, 300, c.length} : RECT{0, 0, c.length, 300};
        const PVLSTYLE_BAND band =
            c.fVertical ? Style3RingRight_BandPieces(rc, 1) : Style3RingBottom_BandPieces(rc, 1);
        int end = 0;
        EXPECT_EQ(RingPlaces(band, c.fVertical, c.fVertical ? 27 : 30, &end), c.rings);
        EXPECT_EQ(end, c.end);
        // The strip runs without a hole from the base to the end piece.
        int reach = 2;
        for (const auto &p : band) {
            const int at = c.fVertical ? p.y : p.x, len = c.fVertical ? p.cy : p.cx;
            if (at < 2) continue;
            EXPECT_LE(at, reach) << "a hole before " << at;
            reach = std::max(reach, at + len);
            EXPECT_EQ(c.fVertical ? p.cx : p.cy, 37);
        }
        // The last strip tile may reach past the end piece, which the control's edge cuts.
        EXPECT_GE(reach, c.length);
    }
    // 400 wide, strip tiles between the first and second ring, the last one cut to fit.
    const PVLSTYLE_BAND band = Style3RingBottom_BandPieces(RECT{0, 0, 400, 300}, 1);
    std::vector<int> strips;
    for (const auto &p : band)
        if (p.iBitmap == 1 && p.x > 26 && p.x < 185) strips.push_back(p.x);
    EXPECT_EQ(strips, (std::vector<int>{56, 90, 124, 158}));
}

TEST_F(NotebookTest, TheKeyColourBecomesTheBackgroundOrTheButtonFace) {
    AddSizedTabs(3, kContentW, kContentH);
    struct Case {
        int style;
        POINT keys[2];   // pixels of the key colour in the band's bitmaps
    };
    const Case cases[] = {
        {PVLTABSSTYLE_SPIRAL_BOTTOM, {{150, 0}, {150, 30}}},
        {PVLTABSSTYLE_3RING_BOTTOM, {{100, 0}, {100, 30}}},
        {PVLTABSSTYLE_SPIRAL_RIGHT, {{0, 150}, {30, 150}}},
        {PVLTABSSTYLE_3RING_RIGHT, {{0, 60}, {30, 60}}},
    };
    HBRUSH solid = CreateSolidBrush(RGB(10, 200, 30));
    HBRUSH hatched = CreateHatchBrush(HS_CROSS, RGB(10, 20, 30));
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const struct { HBRUSH brush; COLORREF expected; } brushes[] = {
        {solid, RGB(10, 200, 30)},
        {(HBRUSH)GetStockObject(HOLLOW_BRUSH), face},   // no colour to take
        {hatched, face},
    };
    for (const auto &b : brushes) {
        parent->ctlColorBrush = b.brush;
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << ", colour " << b.expected);
            UseStyle(c.style);
            auto dib = Render(tabs);
            ASSERT_TRUE(BandDrawn(c.style, *dib));
            for (const POINT &p : c.keys) EXPECT_EQ(dib->pixel(p.x, p.y), b.expected) << p.x << "," << p.y;
        }
    }
    parent->ctlColorBrush = nullptr;
    DeleteObject(solid);
    DeleteObject(hatched);
}

TEST_F(NotebookTest, FixedPensIgnoreTheControlColours) {
    AddSizedTabs(3, kContentW, kContentH);
    UseColors();
    const struct {
        int style;
        BOOL fDialog;
        std::vector<Probe> probes;
    } cases[] = {
        // Bottom: the current tab 0 at (0, 178), 60 x 20, under its card (edge line at 177).
        {PVLTABSSTYLE_SPIRAL_BOTTOM, TRUE,
         {{0, 100, kBlack}, {1, 100, kWhite}, {299, 100, kBlack}, {298, 100, kGray},
          {200, 177, kBlack}, {200, 176, kGray}, {30, 177, kBack},
          {0, 178, kBlack}, {1, 178, kWhite}, {58, 178, kGray}, {59, 178, kBlack}, {30, 197, kBlack}, {30, 196, kGray},
          {150, 18, kBlack}, {150, 19, kWhite}, {150, 100, kBack}}},
        {PVLTABSSTYLE_3RING_BOTTOM, FALSE, {{1, 100, kGray}, {100, 20, kGray}, {100, 19, kBlack}}},
        // Right: the current tab 0 at (252, 0), 45 x 25, beside its card (edge line at 251).
        {PVLTABSSTYLE_SPIRAL_RIGHT, TRUE,
         {{251, 100, kBlack}, {250, 100, kGray}, {100, 199, kBlack}, {100, 198, kGray}, {100, 0, kBlack}, {100, 1, kWhite},
          {251, 12, kBack}, {260, 0, kBlack}, {260, 1, kWhite}, {296, 12, kBlack}, {295, 12, kGray},
          {260, 24, kBlack}, {260, 23, kGray}, {18, 100, kBlack}, {19, 100, kWhite}, {150, 100, kBack}}},
        {PVLTABSSTYLE_3RING_RIGHT_V, FALSE, {{100, 1, kGray}, {260, 1, kGray}, {20, 60, kGray}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", dialog " << c.fDialog);
        UseStyle(c.style, [&](PVLTABS_CONTROL &info) { info.fDialog = c.fDialog; });
        auto dib = Render(tabs);
        EXPECT_PROBES(dib, c.probes);
    }
}

TEST_F(NotebookTest, WithoutPageAreaOnlyTheEdgeBesideTheRowsIsDrawn) {
    AddSizedTabs(3, kContentW, kContentH);
    UseColors();
    UseStyle(PVLTABSSTYLE_SPIRAL_RIGHT, [](PVLTABS_CONTROL &c) { c.fClientArea = FALSE; });
    // The column stands at x = 3 and reaches the right side; its edge line runs at x = 2.
    ASSERT_EQ(Tab(0).x, 3);
    auto dib = Render(tabs);
    const std::vector<Probe> probes = {{2, 100, kBlack}, {1, 100, kGray}, {2, 12, kBack}, {0, 100, kBack}};
    EXPECT_PROBES(dib, probes);
}

TEST_F(NotebookTest, WithoutItsBitmapsTheBandIsLeftToThePageStack) {
    AddSizedTabs(3, kContentW, kContentH);
    UseColors();
    // A resource instance without the band bitmaps, for this test only.
    struct ResourcesFrom {
        HINSTANCE saved = PvlTabs_hInstRes;
        explicit ResourcesFrom(HINSTANCE hinst) { PvlTabs_hInstRes = hinst; }
        ~ResourcesFrom() { PvlTabs_hInstRes = saved; }
    } without(GetModuleHandleA("kernel32.dll"));
    for (int style : {PVLTABSSTYLE_SPIRAL_BOTTOM, PVLTABSSTYLE_3RING_BOTTOM}) {
        SCOPED_TRACE(style);
        UseStyle(style);
        auto dib = Render(tabs);
        EXPECT_FALSE(BandDrawn(style, *dib));
        // The front card's far line runs along the top where the band would be.
        EXPECT_EQ(dib->pixel(150, 0), kBlack);
        EXPECT_EQ(dib->pixel(150, 1), kWhite);
        EXPECT_EQ(dib->pixel(150, 18), kBack);
    }
}

TEST_F(NotebookTest, TheVerticalRightStylesMeasureAndDrawTheirLabelsDownwards) {
    PvlTabs_AddTab(tabs, "Advanced options");
    PvlTabs_AddTab(tabs, "Fonts");
    for (int style : {PVLTABSSTYLE_SPIRAL_RIGHT, PVLTABSSTYLE_3RING_RIGHT}) {
        SCOPED_TRACE(style);
        UseStyle(style);
        const PVLTABS_TAB across = Tab(0);
        UseStyle(style + 1);
        const PVLTABS_TAB down = Tab(0);
        // The same layout turns a wide, low tab into a narrow, long one.
        EXPECT_GT(across.cxNatural, down.cxNatural);
        EXPECT_LT(across.cyNatural, down.cyNatural);
        LOGFONTA lf = {};
        ASSERT_TRUE(GetObjectA(ctl()->hFontNormal, sizeof lf, &lf));
        EXPECT_EQ(lf.lfEscapement, 2700);
        // The label's text lies inside the tab: some dark pixels there.
        auto dib = Render(tabs);
        int dark = 0;
        for (int y = down.y + 3; y < down.y + down.cyNatural - 3; y++)
            for (int x = down.x + 2; x < down.x + down.cxNatural - 3; x++) dark += dib->pixel(x, y) == kBlack;
        EXPECT_GT(dark, 20);
    }
}

TEST_F(NotebookTest, ManyPaintsLeaveNoGdiObjectBehind) {
    AddSizedTabs(8, kContentW, kContentH);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    parent->ctlColorBrush = brush;
    std::vector<std::function<void(PVLTABS_CONTROL &)>> configs;
    for (int style = PVLTABSSTYLE_SPIRAL_BOTTOM; style <= PVLTABSSTYLE_3RING_RIGHT_V; style++) {
        configs.push_back([=](PVLTABS_CONTROL &c) { c.style = style; c.nRows = 3; c.fScrollable = FALSE; c.fClientArea = TRUE; });
        configs.push_back([=](PVLTABS_CONTROL &c) { c.style = style; c.nRows = 1; c.fScrollable = TRUE; c.fClientArea = FALSE; });
    }
    ExpectNoGdiLeak(configs);
    parent->ctlColorBrush = nullptr;
    DeleteObject(brush);
}

}  // namespace
