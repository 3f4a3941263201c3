// One table over all 25 styles: the keys each maps, the scroll-arrow bitmap it loads, the
// escapement of its label fonts and the kind of page area it reports. Styles this program does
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

}  // namespace
