// The Standard styles with vertical text on the left and right: rotated label fonts, the size of
// a vertical tab for each place of its graphic, where label and graphic land on the tab, and the
// drop-text pass that leaves the labels out.
#include "tests/tabs/layout_fixture.h"
#include "tabs/styles/stylecommon.h"

#include <gtest/gtest.h>

using namespace tabstest;

namespace {

const COLORREF kBack = RGB(240, 240, 200), kGraphic = RGB(255, 0, 0);

class VerticalTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        PVLTABS_COLORS colors = {kBack, PVLTABS_NOCOLOR, RGB(0, 0, 1), RGB(0, 0, 2), RGB(0, 0, 3), PVLTABS_NOCOLOR};
        PvlTabs_SetCtlColors(tabs, &colors);
    }
    void TearDown() override {
        LayoutTest::TearDown();
        if (graphic_) DeleteObject(graphic_);
    }

    // A 12 x 10 red bitmap whose corner pixel (the colour replaced by the background) is white.
    HBITMAP Graphic() {
        if (!graphic_) {
            HDC screen = GetDC(nullptr);
            graphic_ = CreateCompatibleBitmap(screen, 12, 10);
            HDC mem = CreateCompatibleDC(screen);
            HGDIOBJ old = SelectObject(mem, graphic_);
            RECT rc = {0, 0, 12, 10};
            HBRUSH red = CreateSolidBrush(kGraphic);
            FillRect(mem, &rc, red);
            DeleteObject(red);
            SetPixel(mem, 0, 0, RGB(255, 255, 255));
            SelectObject(mem, old);
            DeleteDC(mem);
            ReleaseDC(nullptr, screen);
        }
        return graphic_;
    }

    int AddLabelledTab(const char *label, int location = 0, bool withGraphic = false) {
        const int i = PvlTabs_AddTab(tabs, label);
        PVLTABS_TAB tab = Tab(i);
        tab.graph.location = location;
        if (withGraphic) {
            tab.graph.type = PVLTABS_GRAPH_BITMAP;
            tab.graph.item.hBitmap = Graphic();
        }
        EXPECT_TRUE(PvlTabs_SetTabInfo(tabs, i, &tab));
        return i;
    }

    // One tab as long as the whole column, so that its label's place along it shows.
    void UseLongTab(int style) {
        Configure([&](PVLTABS_CONTROL &c) {
            c.style = style;
            c.fFixed = TRUE;
            c.nRowTabs = 1;
        });
    }

    // The extent (label length along the column, label height across) in the measuring font.
    SIZE VerticalLabelSize(int iTab) {
        HDC dc = GetDC(tabs);
        HGDIOBJ old = SelectObject(dc, ctl()->fBoldFont ? ctl()->hFontBold : ctl()->hFontNormal);
        int lw = 0, ll = 0;
        PvlTabs_GetVerticalLabelSize(ctl(), dc, &ctl()->Tabs[iTab], &lw, &ll);
        SelectObject(dc, old);
        ReleaseDC(tabs, dc);
        return SIZE{lw, ll};
    }

    int Margin() { return ctl()->tm.tmAveCharWidth / 2; }

private:
    HBITMAP graphic_ = nullptr;
};

// The box around the pixels of one colour class inside a rectangle.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
};

Box FindPixels(const pvltest::Dib &dib, const RECT &within, bool (*match)(COLORREF)) {
    Box box;
    for (int y = within.top; y < within.bottom; y++)
        for (int x = within.left; x < within.right; x++)
            if (match(dib.pixel(x, y))) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

bool IsText(COLORREF c) { return GetRValue(c) < 160 && GetGValue(c) < 160 && GetBValue(c) < 160 && c != RGB(0, 0, 1) && c != RGB(0, 0, 2) && c != RGB(0, 0, 3); }
bool IsGraphic(COLORREF c) { return c == kGraphic; }

// Inside a tab, clear of its outline.
RECT Inside(const PVLTABS_TAB &t) { return RECT{t.x + 3, t.y + 3, t.x + t.cx - 3, t.y + t.cy - 3}; }

TEST_F(VerticalTest, LabelFontsAreRotatedAndOutlineOnly) {
    LOGFONTA lf = {};
    lf.lfHeight = -14;
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = ANSI_CHARSET;
    lstrcpyA(lf.lfFaceName, "Liberation Serif");
    HFONT font = CreateFontIndirectA(&lf);
    SendMessageA(tabs, WM_SETFONT, (WPARAM)font, FALSE);
    const struct {
        BOOL fTrueType;   // what the control font's metrics say
        void (*create)(PVLTABS_INSTANCE *);
        LONG escapement;
        const char *face;
        BYTE charset;
    } cases[] = {
        {TRUE, StyleStandardLeftV_CreateFonts, 900, "Liberation Serif", ANSI_CHARSET},
        {TRUE, StyleStandardRightV_CreateFonts, 2700, "Liberation Serif", ANSI_CHARSET},
        // only outline fonts can be rotated: any other face gives way to "Arial"
        {FALSE, StyleStandardLeftV_CreateFonts, 900, "Arial", DEFAULT_CHARSET},
        {FALSE, StyleStandardRightV_CreateFonts, 2700, "Arial", DEFAULT_CHARSET},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.face);
        if (c.fTrueType) ctl()->tm.tmPitchAndFamily |= TMPF_TRUETYPE;
        else ctl()->tm.tmPitchAndFamily &= ~TMPF_TRUETYPE;
        c.create(ctl());
        LOGFONTA normal = {}, bold = {};
        ASSERT_TRUE(GetObjectA(ctl()->hFontNormal, sizeof normal, &normal));
        ASSERT_TRUE(GetObjectA(ctl()->hFontBold, sizeof bold, &bold));
        for (const LOGFONTA *got : {&normal, &bold}) {
            EXPECT_EQ(got->lfEscapement, c.escapement);
            EXPECT_EQ(got->lfOutPrecision, OUT_TT_ONLY_PRECIS);
            EXPECT_STREQ(got->lfFaceName, c.face);
            EXPECT_EQ(got->lfCharSet, c.charset);
            EXPECT_EQ(got->lfHeight, -14);
        }
        // the weight rule of the horizontal fonts: a bold control font gives a lighter normal one
        EXPECT_EQ(normal.lfWeight, FW_BOLD - 300);
        EXPECT_EQ(bold.lfWeight, FW_BOLD);
    }
    SendMessageA(tabs, WM_SETFONT, 0, FALSE);
    DeleteObject(font);
}

TEST_F(VerticalTest, LabelsAreDrawnRotatedUnderWine) {
    for (int style : {PVLTABSSTYLE_STANDARD_LEFT_V, PVLTABSSTYLE_STANDARD_RIGHT_V}) {
        SCOPED_TRACE(style);
        PvlTabs_DeleteAllTabs(tabs);
        AddLabelledTab("WWWWWWWW");
        Configure([&](PVLTABS_CONTROL &c) { c.style = style; });
        auto dib = pvltest::Render(tabs);
        const Box text = FindPixels(*dib, Inside(Tab(0)), IsText);
        ASSERT_FALSE(text.empty());
        EXPECT_GT(text.bottom - text.top, 3 * (text.right - text.left));
    }
}

// The label's length runs down the column; a graphic's left and right places lie along it,
// its top and bottom places across it. The alignments add a margin to the length.
TEST_F(VerticalTest, TabsAreMeasuredAlongTheColumn) {
    Configure([](PVLTABS_CONTROL &c) { c.style = PVLTABSSTYLE_STANDARD_LEFT_V; });
    const int gw = 12, gh = 10;
    const struct {
        int location;
        bool graphic;
        int dcx, dcy;   // beyond (label height + 2, label length + 2)
        bool fromGraphic;
    } cases[] = {
        {0, false, 0, 0, false},
        {PVLTABS_LEFTVALIGN, false, 0, -1, false},   // margin, filled in below
        {PVLTABS_RIGHTVALIGN, false, 0, -1, false},
        {PVLTABS_GRAPH_LEFT, true, 0, 0, true},
        {PVLTABS_GRAPH_RIGHTVALIGN, true, 0, 0, true},
        {PVLTABS_GRAPH_TOP, true, 0, 0, true},
        {PVLTABS_GRAPH_BOTTOM, true, 0, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.location);
        PvlTabs_DeleteAllTabs(tabs);
        const int i = AddLabelledTab("Label", c.location, c.graphic);
        const SIZE l = VerticalLabelSize(i);
        const int m = Margin();
        int cx = l.cx + 2, cy = l.cy + 2 + (c.dcy < 0 ? m : 0);
        if (c.location == PVLTABS_GRAPH_TOP || c.location == PVLTABS_GRAPH_BOTTOM) {
            cx = gw + m + l.cx + 2;
            cy = std::max<int>(l.cy + 2, gh);
        } else if (c.graphic) {
            cx = std::max<int>(l.cx + 2, gw);
            cy = gh + m + l.cy + 2;
        }
        int gotCx = 0, gotCy = 0;
        StyleStandardLeftV_MeasureTab(ctl(), &ctl()->Tabs[i], &gotCx, &gotCy);
        EXPECT_EQ(gotCx, cx);
        EXPECT_EQ(gotCy, cy);
        // Both sides measure alike.
        StyleStandardRightV_MeasureTab(ctl(), &ctl()->Tabs[i], &gotCx, &gotCy);
        EXPECT_EQ(gotCx, cx);
        EXPECT_EQ(gotCy, cy);
    }
}

TEST_F(VerticalTest, TheDropPassLeavesTheLabelsLengthOut) {
    Configure([](PVLTABS_CONTROL &c) { c.style = PVLTABSSTYLE_STANDARD_RIGHT_V; });
    const int i = AddLabelledTab("A long label", PVLTABS_GRAPH_LEFT, true);
    const SIZE l = VerticalLabelSize(i);
    ctl()->fDropPass = TRUE;
    int cx = 0, cy = 0;
    StyleStandardRightV_MeasureTab(ctl(), &ctl()->Tabs[i], &cx, &cy);
    ctl()->fDropPass = FALSE;
    EXPECT_EQ(cx, std::max<int>(l.cx + 2, 12));
    EXPECT_EQ(cy, 10 + 0 + 0 + 2);   // graphic, no margin, no label
}

TEST_F(VerticalTest, LabelsCutByTheColumnAreDroppedAndOnlyGraphicsDrawn) {
    PvlTabs_SetVersion(tabs, PVLTABS_2_1);
    for (int i = 0; i < 5; i++) AddLabelledTab("A label far too long to fit", PVLTABS_GRAPH_LEFT, true);
    Configure([](PVLTABS_CONTROL &c) {
        c.style = PVLTABSSTYLE_STANDARD_LEFT_V;
        c.fDropText = TRUE;
    });
    ASSERT_TRUE(ctl()->fDropPass);
    auto dib = pvltest::Render(tabs);
    for (int i = 0; i < 5; i++) {
        const PVLTABS_TAB t = Tab(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(t.cyNatural, 10 + 2 + 10);   // the graphic, 2, and the Standard 10
        EXPECT_FALSE(FindPixels(*dib, Inside(t), IsGraphic).empty());
        EXPECT_TRUE(FindPixels(*dib, Inside(t), IsText).empty());
    }
}

// "Top" puts the graphic on the side the text's top faces: left of an upward label, right of a
// downward one; "bottom" the other way.
TEST_F(VerticalTest, GraphicsSitOnTheSideTheirPlaceNamesAsTheTextReadsIt) {
    const struct {
        int style, location;
        bool graphicLeft;
    } cases[] = {
        {PVLTABSSTYLE_STANDARD_LEFT_V, PVLTABS_GRAPH_TOP, true},
        {PVLTABSSTYLE_STANDARD_LEFT_V, PVLTABS_GRAPH_BOTTOM, false},
        {PVLTABSSTYLE_STANDARD_RIGHT_V, PVLTABS_GRAPH_TOP, false},
        {PVLTABSSTYLE_STANDARD_RIGHT_V, PVLTABS_GRAPH_BOTTOM, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " at " << c.location);
        PvlTabs_DeleteAllTabs(tabs);
        AddLabelledTab("Label", c.location, true);
        Configure([&](PVLTABS_CONTROL &info) { info.style = c.style; });
        auto dib = pvltest::Render(tabs);
        const Box text = FindPixels(*dib, Inside(Tab(0)), IsText), graphic = FindPixels(*dib, Inside(Tab(0)), IsGraphic);
        ASSERT_FALSE(text.empty());
        ASSERT_FALSE(graphic.empty());
        if (c.graphicLeft) EXPECT_LT(graphic.right, text.left);
        else EXPECT_GT(graphic.left, text.right);
    }
}

// An upward label aligned "left" starts one margin above the face's bottom, a downward one one
// margin below its top; unaligned labels are centred along the tab.
TEST_F(VerticalTest, AlignedLabelsStartOneMarginFromTheirEnd) {
    const struct {
        int style, location;
    } cases[] = {
        {PVLTABSSTYLE_STANDARD_LEFT_V, PVLTABS_LEFTVALIGN},
        {PVLTABSSTYLE_STANDARD_RIGHT_V, PVLTABS_LEFTVALIGN},
        {PVLTABSSTYLE_STANDARD_LEFT_V, 0},
        {PVLTABSSTYLE_STANDARD_RIGHT_V, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " at " << c.location);
        PvlTabs_DeleteAllTabs(tabs);
        AddLabelledTab("Hello", c.location);
        UseLongTab(c.style);
        const PVLTABS_TAB t = Tab(0);
        ASSERT_GT(t.cyNatural, 150);
        auto dib = pvltest::Render(tabs);
        const Box text = FindPixels(*dib, Inside(t), IsText);
        ASSERT_FALSE(text.empty());
        // The current tab's face runs from 3 below its top to 3 above its bottom.
        const int faceTop = t.y + 3, faceBottom = t.y + t.cyNatural - 3;
        if (c.location == 0) {
            EXPECT_NEAR((text.top + text.bottom) / 2, (faceTop + faceBottom) / 2, 3);
        } else if (c.style == PVLTABSSTYLE_STANDARD_LEFT_V) {
            EXPECT_LE(text.bottom, faceBottom - Margin() - 1);
            EXPECT_GE(text.bottom, faceBottom - Margin() - 3);
        } else {
            EXPECT_GE(text.top, faceTop + Margin());
            EXPECT_LE(text.top, faceTop + Margin() + 2);
        }
    }
}

}  // namespace
