// Shared by the layout, paint and Standard style tests: a Standard control whose tabs get exact
// sizes from bitmap graphics (no label: a tab measures as wide as its bitmap and 4 pixels taller),
// and short ways to change its description and read its tabs back.
#pragma once
#include "tests/tabs/tabs_fixture.h"
#include <functional>
#include <vector>

namespace tabstest {

class LayoutTest : public TabsTest {
protected:
    void SetUp() override {
        RegisterLibrary();
        // A popup parent, shown without activating it: update regions and visibility need a
        // shown parent, and such a window leaves the display at once when destroyed.
        parent = std::make_unique<pvltest::NotifyParent>(400, 300, WS_POPUP);
        SetWindowPos(parent->hwnd(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        tabs = CreateTabs(parent->hwnd());
        ASSERT_NE(tabs, nullptr);
        ASSERT_TRUE(IsWindowVisible(tabs));
    }
    void TearDown() override {
        TabsTest::TearDown();
        for (HBITMAP hbm : bitmaps_) DeleteObject(hbm);
    }

    // Changes the control description; the change must be accepted.
    void Configure(const std::function<void(PVLTABS_CONTROL &)> &change, HWND hwnd = nullptr) {
        if (!hwnd) hwnd = tabs;
        PVLTABS_CONTROL info = ControlInfo(hwnd);
        change(info);
        ASSERT_TRUE(PvlTabs_SetControlInfo(hwnd, &info));
    }

    PVLTABS_TAB Tab(int i, HWND hwnd = nullptr) {
        PVLTABS_TAB tab = {};
        EXPECT_TRUE(PvlTabs_GetTabInfo(hwnd ? hwnd : tabs, i, &tab));
        return tab;
    }

    // Adds an unlabelled tab whose content is a cx x cy bitmap above the (empty) label.
    int AddSizedTab(int cx, int cy, HWND hwnd = nullptr) {
        if (!hwnd) hwnd = tabs;
        const int i = PvlTabs_AddTab(hwnd, nullptr);
        HDC screen = GetDC(nullptr);
        HBITMAP hbm = CreateCompatibleBitmap(screen, cx, cy);
        ReleaseDC(nullptr, screen);
        bitmaps_.push_back(hbm);
        PVLTABS_TAB tab = Tab(i, hwnd);
        tab.graph.location = PVLTABS_GRAPH_TOP;
        tab.graph.type = PVLTABS_GRAPH_BITMAP;
        tab.graph.item.hBitmap = hbm;
        EXPECT_TRUE(PvlTabs_SetTabInfo(hwnd, i, &tab));
        return i;
    }

    void AddSizedTabs(int n, int cx, int cy) {
        for (int i = 0; i < n; i++) AddSizedTab(cx, cy);
    }

    // Lays the control out again with iTab current, as a tab switch does.
    void Relayout(int iTab, BOOL fShowCurrent = TRUE, BOOL fKeepValid = FALSE) {
        PvlTabs_RecalcLayout(ctl(), iTab, fShowCurrent, fKeepValid);
    }

    void Resize(int cx, int cy, HWND hwnd = nullptr) {
        SetWindowPos(hwnd ? hwnd : tabs, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    std::vector<HBITMAP> bitmaps_;
};

}  // namespace tabstest
