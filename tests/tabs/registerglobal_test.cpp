// Global registration, in a program of its own: the classes must not exist yet in the process.
#include "tests/tabs/tabs_fixture.h"

using tabstest::Instance;

TEST(RegisterGlobal, ClassesAreGlobalAndKeepTheResourceInstance) {
    ASSERT_EQ(PvlTabs_hInstRes, nullptr);
    ASSERT_TRUE(PvlTabs_RegisterClasses(Instance(), nullptr, TRUE));
    EXPECT_EQ(PvlTabs_hInstRes, nullptr);   // a global registration does not pick the resources
    EXPECT_TRUE(PvlTabs_RegisterClasses(Instance(), nullptr, TRUE));

    WNDCLASSA wc;
    EXPECT_TRUE(GetClassInfoA(nullptr, "PruvelTabControl32", &wc));
    EXPECT_TRUE(GetClassInfoA(nullptr, "PruvelGrayDialog32", &wc));

    pvltest::NotifyParent parent(200, 100, WS_OVERLAPPEDWINDOW);
    HWND tabs = tabstest::CreateTabs(parent.hwnd());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(GetClassLongPtrA(tabs, GCL_STYLE), CS_DBLCLKS | CS_GLOBALCLASS);
    DestroyWindow(tabs);

    // The private classes of the application never are global.
    ASSERT_TRUE(PvlTabs_RegisterApp(Instance()));
    HWND priv = CreateWindowExA(0, "PruvelTabControl", "", WS_CHILD, 0, 0, 50, 20, parent.hwnd(), nullptr,
                                Instance(), nullptr);
    ASSERT_NE(priv, nullptr);
    EXPECT_EQ(GetClassLongPtrA(priv, GCL_STYLE), CS_DBLCLKS);
    DestroyWindow(priv);
    PvlTabs_UnregisterApp(Instance());
}
