// The Standard style with tabs on top: rows and their rotation, fixed widths with filler
// positions, narrowing, the page area, naturalSize, the scrolling row, fonts and tab shapes.
#include "tests/tabs/layout_fixture.h"
#include "tabs/styles/stylecommon.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tabstest;

namespace {

// Bitmap content 90 x 20 makes a tab 100 wide (content + 10) in rows 29 high (content + 4 + 5).
const int kContentW = 90, kContentH = 20, kTabW = 100, kRowH = 29;

class StandardTest : public LayoutTest {};

// The positions of one row, front row 0, as the layout left them.
std::vector<int> RowPositions(const PVLTABS_INSTANCE *ctl, int iRow) {
    std::vector<int> row;
    const int first = PvlStyle_RowFirst(ctl, iRow);
    for (int k = 0; k < ctl->nTabsInRow[iRow]; k++) row.push_back(first + k);
    return row;
}

TEST_F(StandardTest, EightTabsInThreeRowsStackWithTheFrontRowLowest) {
    AddSizedTabs(8, kContentW / 3, kContentH);   // narrow enough that no row needs narrowing
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 3; });

    EXPECT_EQ(RowPositions(ctl(), 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(RowPositions(ctl(), 1), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(RowPositions(ctl(), 2), (std::vector<int>{6, 7}));
    const int w = kContentW / 3 + 10;
    // The farthest row is at the top and shifted right the most; the row offset is 10.
    const struct { int tab, x, y; } places[] = {
        {6, 20, 0}, {7, 20 + w, 0}, {3, 10, kRowH}, {5, 10 + 2 * w, kRowH}, {0, 0, 2 * kRowH}, {2, 2 * w, 2 * kRowH},
    };
    for (const auto &p : places) {
        SCOPED_TRACE(p.tab);
        EXPECT_EQ(Tab(p.tab).x, p.x);
        EXPECT_EQ(Tab(p.tab).y, p.y);
        EXPECT_EQ(Tab(p.tab).cyNatural, kRowH);
    }
    EXPECT_EQ(ctl()->nRowValue1, 10);
    EXPECT_EQ(ctl()->nRowValue2, kRowH);
    EXPECT_TRUE(ctl()->fFirstInRow[3]);
    EXPECT_TRUE(ctl()->fLastInRow[7]);
    EXPECT_FALSE(ctl()->fLastInRow[4]);
}

TEST_F(StandardTest, MakingATabOfTheFarthestRowCurrentBringsItsRowToTheFront) {
    AddSizedTabs(8, kContentW / 3, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 3; });

    Relayout(7);
    EXPECT_EQ(ctl()->iCurrentTab, 7);
    EXPECT_EQ(ctl()->iFirstRowTab, 6);
    EXPECT_EQ(RowPositions(ctl(), 0), (std::vector<int>{6, 7}));
    EXPECT_EQ(RowPositions(ctl(), 1), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(RowPositions(ctl(), 2), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Tab(6).x, 0);
    EXPECT_EQ(Tab(6).y, 2 * kRowH);
    EXPECT_EQ(Tab(0).x, 10);
    EXPECT_EQ(Tab(0).y, kRowH);
    EXPECT_EQ(Tab(3).y, 0);
    // The order of the positions inside each row never changes.
    EXPECT_LT(Tab(0).x, Tab(1).x);
    EXPECT_LT(Tab(1).x, Tab(2).x);
}

TEST_F(StandardTest, FixedRowsFilledCompletelyGetDisabledFillerPositions) {
    AddTabs(7);
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 3; c.fFixed = TRUE; c.fFillComplete = TRUE; });

    EXPECT_EQ(ctl()->nFillerTabs, 2);
    for (int r = 0; r < 3; r++) EXPECT_EQ(ctl()->nTabsInRow[r], 3);
    const int cxRow = 300 - 2 * 10;
    EXPECT_EQ(ctl()->cxRow, cxRow);
    for (int i = 7; i < 9; i++) {
        const PVLTABS_TAB &filler = ctl()->Tabs[i];
        EXPECT_FALSE(filler.fEnabled);
        EXPECT_EQ(filler.lpszLabel, nullptr);
        EXPECT_EQ(filler.graph.type, 0);
        EXPECT_EQ(filler.colorBg, PVLTABS_NOCOLOR);
        EXPECT_EQ(filler.colorFgSel, PVLTABS_NOCOLOR);
    }
    // Every position is a third of the row; the last of a row takes what is left.
    EXPECT_EQ(Tab(0).cxNatural, cxRow / 3);
    EXPECT_EQ(Tab(2).cxNatural, cxRow - 2 * (cxRow / 3));
    EXPECT_EQ(ctl()->Tabs[8].cxNatural, cxRow - 2 * (cxRow / 3));
}

TEST_F(StandardTest, FillerPositionsNeverPassTheRecords) {
    AddTabs(PVLTABS_MAXTABS);
    Configure([](PVLTABS_CONTROL &c) {
        c.nRows = PVLTABS_MAXROWS;
        c.fFixed = TRUE;
        c.nRowTabs = PVLTABS_MAXTABS;
        c.fFillComplete = TRUE;
    });
    const int positions = ctl()->nTabs + ctl()->nFillerTabs;
    EXPECT_LE(positions, PVLTABS_MAXPOSITIONS);
    int dealt = 0;
    for (int r = 0; r < PVLTABS_MAXROWS; r++) dealt += ctl()->nTabsInRow[r];
    EXPECT_EQ(dealt, positions);
    Relayout(PVLTABS_MAXTABS - 1);
    EXPECT_EQ(ctl()->iCurrentTab, PVLTABS_MAXTABS - 1);
}

// A control without tabs takes any number of rows; tabs added later leave the extra rows empty.
TEST_F(StandardTest, RowsBeyondTheTabsStayEmpty) {
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 3; });
    AddSizedTabs(2, kContentW, kContentH);
    EXPECT_EQ(ctl()->nTabsInRow[0], 1);
    EXPECT_EQ(ctl()->nTabsInRow[1], 1);
    EXPECT_EQ(ctl()->nTabsInRow[2], 0);
    Relayout(1);
    EXPECT_EQ(ctl()->iFirstRowTab, 1);
    EXPECT_EQ(Tab(1).x, 0);
    auto dib = pvltest::Render(tabs);
    EXPECT_EQ(dib->pixel(0, Tab(1).y + 10), RGB(0, 0, 0));   // the front tab's border
}

TEST_F(StandardTest, NaturalRowsAreNarrowedEvenlyAndFilledOnRequest) {
    // Three tabs of 100 in one row of the control's width.
    const struct { int cxControl; BOOL fFill; int w0, w1, w2; } cases[] = {
        {299, FALSE, 99, 99, 99},     // 1 pixel too long: every tab gives one
        {298, FALSE, 99, 99, 99},
        {296, FALSE, 98, 98, 98},     // every pass takes a pixel from every tab
        {302, FALSE, 100, 100, 100},  // fits: unchanged
        {305, TRUE, 101, 101, 103},   // filled: an even share each, the rest to the last
    };
    AddSizedTabs(3, kContentW, kContentH);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cxControl);
        Configure([&](PVLTABS_CONTROL &info) { info.fFillComplete = c.fFill; });
        Resize(c.cxControl, 200);
        EXPECT_EQ(Tab(0).cxNatural, c.w0);
        EXPECT_EQ(Tab(1).cxNatural, c.w1);
        EXPECT_EQ(Tab(2).cxNatural, c.w2);
        EXPECT_EQ(Tab(1).x, c.w0);
    }
}

TEST_F(StandardTest, PageAreaAndNaturalSizeFollowTheRows) {
    AddSizedTabs(3, kContentW / 3, kContentH);
    const struct { int nRows; int naturalSize; RECT page; } cases[] = {
        {1, kRowH + 3, {3, kRowH + 3, 297, 197}},
        {3, 3 * kRowH + 3, {3, 3 * kRowH + 3, 300 - 20 - 3, 197}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nRows);
        Configure([&](PVLTABS_CONTROL &info) { info.nRows = c.nRows; });
        const PVLTABS_CONTROL info = ControlInfo(tabs);
        EXPECT_EQ(info.naturalSize, c.naturalSize);
        EXPECT_TRUE(EqualRect(&info.ClientRect, &c.page)) << info.ClientRect.left << "," << info.ClientRect.top
                                                            << "," << info.ClientRect.right << "," << info.ClientRect.bottom;
    }
}

TEST_F(StandardTest, WithoutPageAreaTheFrontTabsReachDownToTheBaseline) {
    AddSizedTabs(4, kContentW / 3, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 2; c.fClientArea = FALSE; c.leftMargin = 5; });
    // The rows share the height, each row one offset in from the control's edge.
    const int h = (200 - 3) / 2;
    EXPECT_EQ(ctl()->nRowValue2, h);
    EXPECT_EQ(Tab(2).y, 0);
    EXPECT_EQ(Tab(2).x, 10 + 10 + 5);
    EXPECT_EQ(Tab(0).x, 10 + 5);
    EXPECT_EQ(Tab(0).y, h);
    EXPECT_EQ(Tab(0).y + Tab(0).cy, 200 - 3);
    EXPECT_EQ(ctl()->cxRow, 300 - 5 - 10 - 20);
    // naturalSize still tells the height the rows need.
    EXPECT_EQ(ControlInfo(tabs).naturalSize, 2 * kRowH + 3);
}

TEST_F(StandardTest, ScrollingRowCutsTheLastVisibleTabAndScrollsTheCurrentTabIntoView) {
    AddSizedTabs(10, kContentW, kContentH);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    // Buttons of half the 16 x 9 arrow bitmap plus 10 each way stand after the row.
    EXPECT_EQ(ctl()->cxButton, 18);
    EXPECT_EQ(ctl()->cyButton, 19);
    const int cxRow = 300 - 2 * 18 - 3;
    EXPECT_EQ(ctl()->cxRow, cxRow);
    const struct { int tab, x, cx; } row[] = {{0, 0, 100}, {1, 100, 100}, {2, 200, cxRow - 200}, {3, cxRow, 0}};
    for (const auto &t : row) {
        EXPECT_EQ(Tab(t.tab).x, t.x) << t.tab;
        EXPECT_EQ(Tab(t.tab).cx, t.cx) << t.tab;
        EXPECT_EQ(Tab(t.tab).cxNatural, kTabW) << t.tab;
    }
    EXPECT_EQ(ctl()->ptLeftButton.x, cxRow + 3);
    EXPECT_EQ(ctl()->ptRightButton.x, cxRow + 3 + 18);
    EXPECT_EQ(ctl()->ptLeftButton.y, Tab(0).y + Tab(0).cyNatural - 19);
    PVLTABS_CONTROL info = ControlInfo(tabs);
    EXPECT_FALSE(info.fLeftButton);
    EXPECT_TRUE(info.fRightButton);

    // The last tab made current: the row moves one tab at a time until it is whole.
    Relayout(9);
    info = ControlInfo(tabs);
    EXPECT_EQ(info.visibleLeftTab, 8);
    EXPECT_EQ(Tab(7).cx, 0);
    EXPECT_EQ(Tab(8).x, 0);
    EXPECT_EQ(Tab(9).cx, kTabW);
    EXPECT_TRUE(info.fLeftButton);
    EXPECT_FALSE(info.fRightButton);

    // A current tab before the scroll position becomes the first one shown.
    Relayout(2);
    EXPECT_EQ(ControlInfo(tabs).visibleLeftTab, 2);
    EXPECT_EQ(Tab(2).x, 0);
}

TEST_F(StandardTest, FixedScrollingRowSharesTheRowByTabsPerRow) {
    AddTabs(6);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.fFixed = TRUE; c.nRowTabs = 4; });
    const int w = ctl()->cxRow / 4;
    for (int i = 0; i < 6; i++) EXPECT_EQ(Tab(i).cxNatural, w) << i;
    EXPECT_EQ(Tab(4).cx, ctl()->cxRow - 4 * w);
    EXPECT_EQ(Tab(5).cx, 0);
}

TEST_F(StandardTest, TabShapeHasCutCornersAndTheCurrentTabReachesIntoItsCard) {
    AddSizedTabs(3, kContentW, kContentH);
    const PVLTABS_TAB t = Tab(1);
    HRGN normal = StyleStandard_CreateTabRgn(ctl(), 1, FALSE);
    HRGN selected = StyleStandard_CreateTabRgn(ctl(), 1, TRUE);
    const struct { int x, y; BOOL inNormal, inSelected; } probes[] = {
        {t.x + 10, t.y + 10, TRUE, TRUE},
        {t.x, t.y, FALSE, FALSE},                                          // cut corner
        {t.x + t.cxNatural - 1, t.y, FALSE, FALSE},                        // cut corner
        {t.x + 10, t.y + t.cyNatural + 1, FALSE, TRUE},                    // into the card
        {t.x + t.cxNatural, t.y + 10, FALSE, FALSE},
    };
    for (const auto &p : probes) {
        EXPECT_EQ(!!PtInRegion(normal, p.x, p.y), p.inNormal) << p.x << "," << p.y;
        EXPECT_EQ(!!PtInRegion(selected, p.x, p.y), p.inSelected) << p.x << "," << p.y;
    }
    DeleteObject(normal);
    DeleteObject(selected);
}

// The weight of the derived fonts for a control font of each weight.
TEST_F(StandardTest, NormalAndBoldFontsFollowTheControlFontWeight) {
    const struct { LONG weight, normal, bold; } cases[] = {
        {0, FW_NORMAL, FW_BOLD},    // "don't care" is taken as normal, so bold stays bold
        {FW_NORMAL, FW_NORMAL, FW_BOLD},
        {FW_BOLD, FW_NORMAL, FW_BOLD},
        {FW_HEAVY, 600, FW_HEAVY},
        {FW_THIN, FW_THIN, FW_NORMAL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.weight);
        LOGFONTA lf = {};
        lf.lfHeight = -12;
        lf.lfWeight = c.weight;
        lstrcpyA(lf.lfFaceName, "Arial");
        HFONT font = CreateFontIndirectA(&lf);
        SendMessageA(tabs, WM_SETFONT, (WPARAM)font, FALSE);
        LOGFONTA normal = {}, bold = {};
        ASSERT_TRUE(GetObjectA(ctl()->hFontNormal, sizeof normal, &normal));
        ASSERT_TRUE(GetObjectA(ctl()->hFontBold, sizeof bold, &bold));
        EXPECT_EQ(normal.lfWeight, c.normal);
        EXPECT_EQ(bold.lfWeight, c.bold);
        SendMessageA(tabs, WM_SETFONT, 0, FALSE);
        DeleteObject(font);
    }
}

TEST_F(StandardTest, AControlWithoutFontStillGetsValidLabelFonts) {
    ctl()->hFont = nullptr;
    StyleStandard_CreateFonts(ctl());
    EXPECT_EQ(GetObjectType(ctl()->hFontNormal), (DWORD)OBJ_FONT);
    EXPECT_EQ(GetObjectType(ctl()->hFontBold), (DWORD)OBJ_FONT);
}

TEST_F(StandardTest, DefaultScrollBitmapHoldsTwoArrowsOfEvenWidthInColour) {
    const BITMAP &bm = ctl()->bmButton;
    ASSERT_NE(ctl()->hDefButtonBitmap, nullptr);
    EXPECT_EQ(bm.bmWidth % 2, 0);
    EXPECT_GE(bm.bmBitsPixel * bm.bmPlanes, 4);
    // The left half points towards the first tab: its arrow's point is on the left.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, ctl()->hDefButtonBitmap);
    const COLORREF back = GetPixel(dc, 0, 0);
    const int half = bm.bmWidth / 2, mid = bm.bmHeight / 2;
    int firstDark = -1, lastDark = -1;
    for (int x = 0; x < half; x++)
        if (GetPixel(dc, x, mid) != back) {
            if (firstDark < 0) firstDark = x;
            lastDark = x;
        }
    int darkInLeftColumn = 0, darkInRightColumn = 0;
    for (int y = 0; y < bm.bmHeight; y++) {
        darkInLeftColumn += GetPixel(dc, firstDark, y) != back;
        darkInRightColumn += GetPixel(dc, lastDark, y) != back;
    }
    EXPECT_EQ(GetPixel(dc, firstDark, mid), RGB(0, 0, 0));
    EXPECT_LT(darkInLeftColumn, darkInRightColumn);
    SelectObject(dc, old);
    DeleteDC(dc);
}

}  // namespace
