// Checks the test support itself: the GDI count follows creation and deletion, and a window
// renders into a DIB that the probes read.
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>

TEST(Support, CountsGdiObjectsAndDCs) {
    const long objects = pvltest::LiveGdiObjects();
    const long dcs = pvltest::LiveDCs();
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HRGN rgn = CreateRectRgn(0, 0, 5, 5);
    HDC dc = GetDC(nullptr);
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects + 2);
    EXPECT_EQ(pvltest::LiveDCs(), dcs + 1);
    DeleteObject(pen);
    DeleteObject(rgn);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
    EXPECT_EQ(pvltest::LiveDCs(), dcs);
}

TEST(Support, ParentRecordsCommandsAndRendersBackground) {
    pvltest::NotifyParent parent(200, 150);
    SendMessageA(parent.hwnd(), WM_COMMAND, MAKEWPARAM(7, 3), 0);
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].code, 3);
    EXPECT_EQ(parent.notes[0].id, 7);
    auto dib = pvltest::Render(parent.hwnd());
    EXPECT_EQ(dib->pixel(10, 10), GetSysColor(COLOR_BTNFACE));
}
