// A program that carries only the styles of pvlpages (Standard and Simple on top): the other
// rows of its table are empty, and it refuses to create or switch a control to their styles.
#include "tests/tabs/tabs_fixture.h"

#include <gtest/gtest.h>

using namespace tabstest;

namespace {

class PartialStylesTest : public TabsTest {};

bool Carried(int style) { return style == PVLTABSSTYLE_STANDARD || style == PVLTABSSTYLE_SIMPLE; }

TEST_F(PartialStylesTest, OnlyTheCarriedStylesHaveRowsAndCanBeUsed) {
    static const PVLTABS_STYLEOPS empty = {};
    for (int style = 0; style < PVLTABS_NSTYLES; style++) {
        SCOPED_TRACE(style);
        EXPECT_EQ(PvlTabs_StyleInfo[style].fAvailable != 0, Carried(style));
        EXPECT_EQ(memcmp(&PvlTabs_StyleOps[style], &empty, sizeof empty) != 0, Carried(style));

        HWND created = CreateTabs(parent->hwnd(), WS_CHILD | style, 0, 0, 200, 100, 2);
        EXPECT_EQ(created != nullptr, Carried(style));
        if (created) DestroyWindow(created);

        PVLTABS_CONTROL info = ControlInfo(tabs);
        info.style = style;
        EXPECT_EQ(PvlTabs_SetControlInfo(tabs, &info) != 0, Carried(style));
        EXPECT_EQ(ControlInfo(tabs).style, Carried(style) ? style : PVLTABSSTYLE_SIMPLE);
        info.style = PVLTABSSTYLE_SIMPLE;
        ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &info));
    }
}

TEST_F(PartialStylesTest, TheSimpleStyleWorksWithTheStandardModuleAlone) {
    PVLTABS_CONTROL info = ControlInfo(tabs);
    info.style = PVLTABSSTYLE_SIMPLE;
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &info));
    for (const char *label : {"One", "Two", "Three"}) PvlTabs_AddTab(tabs, label);
    PVLTABS_TAB tab = {};
    ASSERT_TRUE(PvlTabs_GetTabInfo(tabs, 1, &tab));
    EXPECT_GT(tab.x, 0);
    auto dib = pvltest::Render(tabs);
    EXPECT_EQ(dib->pixel(0, 100), RGB(0, 0, 0));   // the card's left border
}

}  // namespace
