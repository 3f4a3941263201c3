// Painting a tab control: the background brush and who owns it, the page area, the edges of
// tabs and cards at places the geometry fixes, the torn edge of a cut tab, the scroll buttons,
// the caller's DC under WM_PRINT, and GDI objects over many paints.
#include "tests/tabs/layout_fixture.h"

#include <gtest/gtest.h>

using namespace tabstest;
using pvltest::Render;

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);   // what a Dib holds before anything paints it
const COLORREF kBack = RGB(240, 240, 200), kBorder = RGB(200, 0, 0), kShadow = RGB(0, 150, 0),
               kLight = RGB(0, 0, 220);

class PaintTest : public LayoutTest {
protected:
    void UseColors(BOOL withBackground = TRUE) {
        PVLTABS_COLORS colors = {withBackground ? kBack : PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, kBorder, kShadow, kLight,
                                 PVLTABS_NOCOLOR};
        PvlTabs_SetCtlColors(tabs, &colors);
    }
};

#define EXPECT_PIXEL(dib, x, y, color) EXPECT_EQ((dib)->pixel(x, y), (color)) << "at " << (x) << "," << (y)

TEST_F(PaintTest, WithoutTabsOnlyTheParentsBackgroundIsPainted) {
    HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
    parent->ctlColorBrush = brush;
    auto dib = Render(tabs);
    EXPECT_GT(parent->ctlColorStaticCount, 0);
    for (int y = 0; y < 200; y += 13)
        for (int x = 0; x < 300; x += 17) EXPECT_PIXEL(dib, x, y, RGB(10, 200, 30));
    // The brush is the parent's: the control must not have deleted it.
    EXPECT_EQ(GetObjectType(brush), (DWORD)OBJ_BRUSH);
    parent->ctlColorBrush = nullptr;
    DeleteObject(brush);
}

TEST_F(PaintTest, ControlColoursReplaceTheParentsBrush) {
    AddSizedTabs(3, 45, 20);
    UseColors();
    const int before = parent->ctlColorStaticCount;
    auto dib = Render(tabs);
    EXPECT_EQ(parent->ctlColorStaticCount, before);
    EXPECT_PIXEL(dib, 250, 5, kBack);    // beside the tabs
    EXPECT_PIXEL(dib, 150, 100, kBack);  // the page area without a page
}

TEST_F(PaintTest, AnActivePageAreaIsLeftToThePage) {
    AddSizedTabs(3, 45, 20);
    UseColors();
    HWND page = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, parent->hwnd(), nullptr, Instance(), nullptr);
    const RECT area = ControlInfo(tabs).ClientRect;
    const POINT inside[] = {{area.left, area.top}, {area.right - 1, area.bottom - 1}, {150, 100}};
    const POINT outside[] = {{area.left - 1, area.top}, {area.right, area.bottom - 1}};
    for (HWND active : {page, (HWND) nullptr}) {
        SCOPED_TRACE(active ? "active page" : "no page");
        Configure([&](PVLTABS_CONTROL &c) { c.hwndSubDlg = active; });
        auto dib = Render(tabs);
        for (const POINT &p : inside) EXPECT_PIXEL(dib, p.x, p.y, active ? kMagenta : kBack);
        for (const POINT &p : outside) EXPECT_NE(dib->pixel(p.x, p.y), kMagenta) << p.x << "," << p.y;
    }
    DestroyWindow(page);
}

TEST_F(PaintTest, TabsAndTheFrontCardHaveTheirEdgesInTheirColours) {
    AddSizedTabs(3, 45, 20);   // tabs 55 wide and 29 high; tab 0 is current
    UseColors();
    auto dib = Render(tabs);
    const int T = 29, R = 299, B = 199;
    const struct { int x, y; COLORREF color; } probes[] = {
        // the current tab: border outside, two highlight and two shadow lines
        {0, 15, kBorder}, {1, 15, kLight}, {2, 15, kLight}, {3, 15, kBack},
        {54, 15, kBorder}, {53, 15, kShadow}, {52, 15, kShadow}, {51, 15, kBack},
        {27, 0, kBorder}, {27, 1, kLight}, {27, 2, kLight},
        // tab 1, not current: one line each
        {55, 15, kBorder}, {56, 15, kLight}, {57, 15, kBack}, {109, 15, kBorder}, {108, 15, kShadow}, {80, 0, kBorder},
        {55, 0, kBack},   // its cut corner shows the background
        // the front card: closed under tab 1, open under the current tab
        {80, T, kBorder}, {80, T + 1, kLight}, {80, T + 2, kLight}, {27, T, kBack}, {27, T + 2, kBack},
        {0, 100, kBorder}, {1, 100, kLight}, {2, 100, kLight},
        {R, 100, kBorder}, {R - 1, 100, kShadow}, {R - 2, 100, kShadow},
        {150, B, kBorder}, {150, B - 1, kShadow}, {150, B - 2, kShadow},
    };
    for (const auto &p : probes) EXPECT_PIXEL(dib, p.x, p.y, p.color);
}

TEST_F(PaintTest, OutsideDialogsEdgesHaveNoLight) {
    AddSizedTabs(3, 45, 20);
    UseColors();
    Configure([](PVLTABS_CONTROL &c) { c.fDialog = FALSE; });
    auto dib = Render(tabs);
    EXPECT_PIXEL(dib, 56, 15, kShadow);
    EXPECT_PIXEL(dib, 1, 100, kShadow);
}

TEST_F(PaintTest, BackRowsHaveCardsBehindTheFrontCard) {
    AddSizedTabs(4, 45, 20);
    UseColors();
    Configure([](PVLTABS_CONTROL &c) { c.nRows = 2; });
    auto dib = Render(tabs);
    // The back card is the front card moved right by 10 and up by a row (29).
    const int T = 29, R = 299;
    EXPECT_PIXEL(dib, 200, T, kBorder);        // its top edge beyond the front row's tabs
    EXPECT_PIXEL(dib, 200, T + 1, kLight);
    EXPECT_PIXEL(dib, R, T + 10, kBorder);     // its right side beyond the front card's
    EXPECT_PIXEL(dib, R - 1, T + 10, kShadow);
    EXPECT_PIXEL(dib, 289, 100, kBorder);      // the front card's right side
}

TEST_F(PaintTest, ATabCutByTheRowEndShowsATornEdge) {
    AddSizedTabs(10, 90, 20);
    UseColors();
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    const PVLTABS_TAB cut = Tab(2);
    ASSERT_LT(cut.cx, cut.cxNatural);
    auto dib = Render(tabs);
    const int R = cut.x + cut.cx, T = cut.y;
    const struct { int x, y; COLORREF color; } probes[] = {
        {R - 3, T + 1, kShadow}, {R - 2, T + 1, kBack}, {R - 2, T + 4, kShadow},
        {R - 1, T + 2, kBack}, {R - 1, T + 7, kShadow}, {R - 3, T + 13, kShadow},
        {R + 1, 10, kBack},           // past the cut: background up to the buttons
        {199, 7, kBorder},            // the whole tab before it ends in its border
    };
    for (const auto &p : probes) EXPECT_PIXEL(dib, p.x, p.y, p.color);
}

TEST_F(PaintTest, PrintLeavesTheCallersClipRegionAsItFoundIt) {
    AddSizedTabs(3, 45, 20);
    UseColors();
    pvltest::Dib dib(300, 200);
    HRGN clip = CreateRectRgn(0, 0, 50, 50);
    SelectClipRgn(dib.dc(), clip);
    SendMessageA(tabs, WM_PRINT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT | PRF_ERASEBKGND);
    HRGN after = CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(GetClipRgn(dib.dc(), after), 1);
    EXPECT_TRUE(EqualRgn(after, clip));
    EXPECT_EQ(dib.pixel(150, 100), kMagenta);   // outside the caller's clip
    EXPECT_EQ(dib.pixel(10, 40), kBack);        // inside it
    DeleteObject(after);
    DeleteObject(clip);

    pvltest::Dib plain(300, 200);
    SendMessageA(tabs, WM_PRINT, reinterpret_cast<WPARAM>(plain.dc()), PRF_CLIENT | PRF_ERASEBKGND);
    HRGN none = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(plain.dc(), none), 0);
    EXPECT_EQ(plain.pixel(150, 100), kBack);
    DeleteObject(none);
}

// A parent printing its children, or a program placing the control in a larger image, moves
// the DC's origin: the control must come out whole at that place, the page area and what lies
// outside the caller's clip region untouched.
TEST_F(PaintTest, PrintFollowsTheCallersOrigin) {
    AddSizedTabs(3, 45, 20);
    UseColors();
    HWND page = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, parent->hwnd(), nullptr, Instance(), nullptr);
    Configure([&](PVLTABS_CONTROL &c) { c.hwndSubDlg = page; });
    auto plain = Render(tabs);
    const int dx = 50, dy = 40;
    const RECT clip = {0, 0, 260, 300};   // device units: cuts the control's right part away
    pvltest::Dib moved(400, 300);
    HRGN rgn = CreateRectRgnIndirect(&clip);
    SelectClipRgn(moved.dc(), rgn);
    SetViewportOrgEx(moved.dc(), dx, dy, nullptr);
    const long before = pvltest::LiveGdiObjects();
    SendMessageA(tabs, WM_PRINT, reinterpret_cast<WPARAM>(moved.dc()), PRF_CLIENT | PRF_ERASEBKGND);
    EXPECT_EQ(pvltest::LiveGdiObjects(), before);
    SetViewportOrgEx(moved.dc(), 0, 0, nullptr);
    SelectClipRgn(moved.dc(), nullptr);
    DeleteObject(rgn);
    int wrong = 0;
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 300; x++) {
            const bool inClip = x + dx < clip.right;
            wrong += moved.pixel(x + dx, y + dy) != (inClip ? plain->pixel(x, y) : kMagenta);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(moved.pixel(dx - 1, dy - 1), kMagenta);
    EXPECT_EQ(plain->pixel(150, 100), kMagenta);   // the page area was left to the page
    DestroyWindow(page);
}

// Black pixels inside a button, away from its black outline.
int DarkPixelsInside(HWND button) {
    auto dib = Render(button);
    int n = 0;
    for (int y = 3; y < dib->height() - 3; y++)
        for (int x = 3; x < dib->width() - 3; x++) n += dib->pixel(x, y) == RGB(0, 0, 0);
    return n;
}

TEST_F(PaintTest, ScrollButtonsShowTheirArrowWhenTheyCanScroll) {
    AddSizedTabs(10, 90, 20);
    Configure([](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; });
    HWND left = GetDlgItem(tabs, PVLTABS_ID_LEFTBUTTON), right = GetDlgItem(tabs, PVLTABS_ID_RIGHTBUTTON);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(DarkPixelsInside(left), 0);   // disabled: only the embossed outline of the arrow
    EXPECT_GT(DarkPixelsInside(right), 0);
    PvlTabs_ScrollTabs(tabs, FALSE);
    EXPECT_GT(DarkPixelsInside(left), 0);
}

TEST_F(PaintTest, ManyPaintsLeaveNoGdiObjectBehind) {
    AddSizedTabs(6, 60, 20);
    UseColors(FALSE);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    parent->ctlColorBrush = brush;
    const struct { int nRows; BOOL fScrollable; BOOL fClientArea; } configs[] = {
        {1, FALSE, TRUE}, {3, FALSE, TRUE}, {2, FALSE, FALSE}, {1, TRUE, TRUE}, {1, TRUE, FALSE},
    };
    for (const auto &c : configs) {
        Configure([&](PVLTABS_CONTROL &info) {
            info.nRows = c.nRows;
            info.fScrollable = c.fScrollable;
            info.fClientArea = c.fClientArea;
        });
        Relayout(5);
        Render(tabs);   // whatever the first paint sets up once
        pvltest::PumpMessages();
        const long objects = pvltest::LiveGdiObjects(), dcs = pvltest::LiveDCs();
        for (int i = 0; i < 30; i++) {
            Render(tabs, true);
            InvalidateRect(tabs, nullptr, TRUE);
            RedrawWindow(tabs, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
        }
        EXPECT_EQ(pvltest::LiveGdiObjects(), objects) << c.nRows << c.fScrollable << c.fClientArea;
        EXPECT_EQ(pvltest::LiveDCs(), dcs);
    }
    parent->ctlColorBrush = nullptr;
    DeleteObject(brush);
}

}  // namespace
