// One table over all 25 styles: the keys each maps, the scroll-arrow bitmap it loads, the
// escapement of its label fonts, the kind of page area it reports, and the depth its rows get in
// a control sized to the natural size it reports. Styles this program does
// not carry are skipped here (what a program without them refuses is tested by
// styles_partial_test).
#include "tests/tabs/tabs_fixture.h"

#include <gtest/gtest.h>

using namespace tabstest;

namespace {

enum Keys { TOP, BOTTOM, LEFT, RIGHT };   // the key maps of the four sides
enum Page { EMPTY, WHOLE, BESIDE };       // an empty page area, the whole control, beside the rows
enum Arrows { H = 32700, V = 32701 };     // left/right or up/down arrows

struct StyleRow {
    int style;
    Keys keys;
    Arrows arrows;
    int escapement;
    Page page;
};

const StyleRow kStyles[] = {
    {PVLTABSSTYLE_STANDARD, TOP, H, 0, BESIDE},
    {PVLTABSSTYLE_STANDARD_LEFT, LEFT, V, 0, BESIDE},
    {PVLTABSSTYLE_STANDARD_LEFT_V, LEFT, V, 900, BESIDE},
    {PVLTABSSTYLE_STANDARD_RIGHT, RIGHT, V, 0, BESIDE},
    {PVLTABSSTYLE_STANDARD_RIGHT_V, RIGHT, V, 2700, BESIDE},
    {PVLTABSSTYLE_STANDARD_BOTTOM, BOTTOM, H, 0, BESIDE},
    {PVLTABSSTYLE_STANDARD_II, TOP, H, 0, EMPTY},
    {PVLTABSSTYLE_STANDARD_II_LEFT, LEFT, V, 0, EMPTY},
    {PVLTABSSTYLE_STANDARD_II_LEFT_V, LEFT, V, 900, EMPTY},
    {PVLTABSSTYLE_STANDARD_II_RIGHT, RIGHT, V, 0, BESIDE},
    {PVLTABSSTYLE_STANDARD_II_RIGHT_V, RIGHT, V, 2700, BESIDE},
    {PVLTABSSTYLE_STANDARD_II_BOTTOM, BOTTOM, H, 0, EMPTY},
    {PVLTABSSTYLE_WIZARD, TOP, H, 0, WHOLE},
    {PVLTABSSTYLE_SIMPLE, TOP, H, 0, BESIDE},
    {PVLTABSSTYLE_SIMPLE_BOTTOM, BOTTOM, H, 0, BESIDE},
    {PVLTABSSTYLE_SPIRAL_BOTTOM, BOTTOM, H, 0, BESIDE},
    {PVLTABSSTYLE_SPIRAL_RIGHT, RIGHT, V, 0, BESIDE},
    {PVLTABSSTYLE_SPIRAL_RIGHT_V, RIGHT, V, 2700, BESIDE},
    {PVLTABSSTYLE_3RING_BOTTOM, BOTTOM, H, 0, BESIDE},
    {PVLTABSSTYLE_3RING_RIGHT, RIGHT, V, 0, BESIDE},
    {PVLTABSSTYLE_3RING_RIGHT_V, RIGHT, V, 2700, BESIDE},
    {PVLTABSSTYLE_MODERN_I, TOP, H, 0, BESIDE},
    {PVLTABSSTYLE_MODERN_I_LEFT_V, LEFT, V, 900, BESIDE},
    {PVLTABSSTYLE_MODERN_I_RIGHT_V, RIGHT, V, 2700, BESIDE},
    {PVLTABSSTYLE_MODERN_I_BOTTOM, BOTTOM, H, 0, BESIDE},
};

// What Left, Up, Right, Down, Prior and Next mean for tabs on top, per side.
const UINT kAsked[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_PRIOR, VK_NEXT};
const UINT kMapped[4][6] = {
    /* TOP */ {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_PRIOR, VK_NEXT},
    /* BOTTOM */ {VK_LEFT, VK_DOWN, VK_RIGHT, VK_UP, VK_NEXT, VK_PRIOR},
    /* LEFT */ {VK_UP, VK_LEFT, VK_DOWN, VK_RIGHT, VK_PRIOR, VK_NEXT},
    /* RIGHT */ {VK_DOWN, VK_LEFT, VK_UP, VK_RIGHT, VK_PRIOR, VK_NEXT},
};

// The size of each scroll-arrow bitmap, read from the program's own resources.
BITMAP ResourceBitmap(int id) {
    BITMAP bm = {};
    HBITMAP hbm = LoadBitmapA(Instance(), MAKEINTRESOURCEA(id));
    if (hbm) {
        GetObjectA(hbm, sizeof bm, &bm);
        DeleteObject(hbm);
    }
    return bm;
}

class StyleTableTest : public TabsTest {};

TEST_F(StyleTableTest, EveryStyleMapsKeysLoadsArrowsDerivesFontsAndReportsItsPage) {
    const BITMAP arrowsH = ResourceBitmap(H), arrowsV = ResourceBitmap(V);
    ASSERT_NE(arrowsH.bmWidth, arrowsV.bmWidth);   // the two bitmaps tell apart by their size
    for (const StyleRow &row : kStyles) {
        SCOPED_TRACE(testing::Message() << "style " << row.style);
        if (!PvlTabs_StyleInfo[row.style].fAvailable) continue;
        HWND hwnd = CreateTabs(parent->hwnd(), WS_CHILD | WS_VISIBLE | row.style, 10, 10, 300, 200, 2);
        ASSERT_NE(hwnd, nullptr);
        for (int i = 0; i < 3; i++) PvlTabs_AddTab(hwnd, "Tab");
        PVLTABS_INSTANCE *c = PvlTabs_GetInstance(hwnd);
        const PVLTABS_STYLEOPS *ops = PVLTABS_OPS(c);

        for (int k = 0; k < 6; k++) EXPECT_EQ(ops->lpfnMapKey(c, kAsked[k]), kMapped[row.keys][k]) << "key " << kAsked[k];
        EXPECT_EQ(ops->lpfnMapKey(c, VK_HOME), (UINT)VK_HOME);

        const BITMAP &arrows = row.arrows == H ? arrowsH : arrowsV;
        EXPECT_EQ(c->bmButton.bmWidth, arrows.bmWidth);
        EXPECT_EQ(c->bmButton.bmHeight, arrows.bmHeight);

        LOGFONTA normal = {}, bold = {};
        ASSERT_TRUE(GetObjectA(c->hFontNormal, sizeof normal, &normal));
        ASSERT_TRUE(GetObjectA(c->hFontBold, sizeof bold, &bold));
        EXPECT_EQ(normal.lfEscapement, row.escapement);
        EXPECT_EQ(bold.lfEscapement, row.escapement);

        // A new control has a page area; what the style makes of it.
        RECT page = {-1, -1, -1, -1};
        ops->lpfnGetClientRect(c, &page);
        Page kind = BESIDE;
        if (IsRectEmpty(&page)) kind = EMPTY;
        else if (EqualRect(&page, &c->rcClient)) kind = WHOLE;
        EXPECT_EQ(kind, row.page) << page.left << "," << page.top << "," << page.right << "," << page.bottom;
        if (kind == BESIDE) {
            RECT inside;
            EXPECT_TRUE(IntersectRect(&inside, &page, &c->rcClient));
            EXPECT_TRUE(EqualRect(&inside, &page));
        }
        DestroyWindow(hwnd);
    }
}

// An application sizes a control of tabs only to the depth naturalSize reports (rows x the depth
// the tabs measured, plus the style's baseline): at that size every row, the farthest too, must
// get the whole depth of a row, or its widest label loses its end. The depth of a row is what a
// second row adds to naturalSize.
TEST_F(StyleTableTest, ControlSizedToItsNaturalSizeGivesEveryRowTheDepthItMeasured) {
    const char *const labels[] = {"Mrs. Jill", "Mail", "Fill", "Ill"};
    for (const StyleRow &row : kStyles) {
        if (row.style == PVLTABSSTYLE_WIZARD || !PvlTabs_StyleInfo[row.style].fAvailable) continue;
        const WORD flags = HIBYTE(LOWORD(PvlTabs_StyleInfo[row.style].wStyleBits));
        const bool horizontal = (flags & PVLTABSF_HORIZONTAL) != 0;
        for (BOOL fClientArea : {FALSE, TRUE}) {
            if (fClientArea && !(flags & PVLTABSF_CLIENTAREA)) continue;
            HWND hwnd = CreateTabs(parent->hwnd(), WS_CHILD | WS_VISIBLE | row.style, 0, 0, 400, 300, 2);
            ASSERT_NE(hwnd, nullptr);
            for (const char *label : labels) ASSERT_GE(PvlTabs_AddTab(hwnd, label), 0);
            int natural[3] = {};
            for (int nRows : {1, 2}) {
                PVLTABS_CONTROL info = ControlInfo(hwnd);
                info.nRows = nRows;
                info.fClientArea = fClientArea;
                ASSERT_TRUE(PvlTabs_SetControlInfo(hwnd, &info));
                natural[nRows] = ControlInfo(hwnd).naturalSize;
            }
            const int depth = natural[2] - natural[1];
            ASSERT_GT(depth, 0) << "style " << row.style;
            for (int nRows : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "style " << row.style << ", " << nRows << " row(s)"
                                                << (fClientArea ? ", page area" : ", tabs only"));
                PVLTABS_CONTROL info = ControlInfo(hwnd);
                info.nRows = nRows;
                ASSERT_TRUE(PvlTabs_SetControlInfo(hwnd, &info));
                // With a page area the control is larger than its rows; without one it is sized
                // across its rows to the natural size, as the wizard's Sample is.
                if (!fClientArea) {
                    SetWindowPos(hwnd, nullptr, 0, 0, horizontal ? 400 : natural[nRows], horizontal ? natural[nRows] : 300,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                }
                for (int i = 0; i < (int)(sizeof labels / sizeof *labels); i++) {
                    PVLTABS_TAB tab = {};
                    ASSERT_TRUE(PvlTabs_GetTabInfo(hwnd, i, &tab));
                    EXPECT_GE(horizontal ? tab.cy : tab.cx, depth) << "\"" << labels[i] << "\" at " << tab.x << "," << tab.y;
                }
            }
            DestroyWindow(hwnd);
        }
    }
}

}  // namespace
