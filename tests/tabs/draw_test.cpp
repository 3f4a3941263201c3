// The drawing and measuring helpers of the style painters, driven directly with memory DCs and
// an instance record filled by the test.
#include "tabs/pvltabs_internal.h"
#include "tests/support/pvltest.h"
#include "tests/tabs/gdi_balance.h"
#include "tests/tabs/tabs_fixture.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

// The canvases start white and the stock black pen and brush paint pure black, so collecting
// kBlack pixels yields exactly what a helper painted.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// A zero-filled instance record, as the control allocates it.
std::unique_ptr<PVLTABS_INSTANCE> NewInstance() {
    auto ctl = std::make_unique<PVLTABS_INSTANCE>();
    // Clears every byte, so any field a test does not set reads as zero or null, just as in a
    // freshly allocated control.
    memset(ctl.get(), 0, sizeof(*ctl));
    return ctl;
}

PVLTABS_TAB LabelTab(const char *label) {
    PVLTABS_TAB tab = {};
    // All four colours are set to PVLTABS_NOCOLOR so the tab carries no colours of its own; a case
    // that needs one overrides a single field afterwards.
    tab.colorBg = tab.colorFg = tab.colorBgSel = tab.colorFgSel = PVLTABS_NOCOLOR;
    // The record's label field is non-const, hence the cast; the string passed in must outlive the
    // returned tab.
    tab.lpszLabel = const_cast<LPSTR>(label);
    return tab;
}

// Arial at 20 pixels, rotated by escapement (tenths of a degree); selected for its lifetime.
class ScopedFont {
public:
    // A height of -20 asks for a 20-pixel character height. Escapement and orientation are given
    // the same angle, and OUT_TT_ONLY_PRECIS asks for a TrueType face, which GDI can rotate.
    ScopedFont(HDC dc, int escapement = 0)
        : dc_(dc), font_(CreateFontA(-20, 0, escapement, escapement, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                                     OUT_TT_ONLY_PRECIS, 0, 0, 0, "Arial")),
          old_(SelectObject(dc, font_)) {}
    // The previous object is selected back before the font is deleted, so the DC never holds a
    // deleted font.
    ~ScopedFont() {
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    // Copying is deleted because two copies would each restore the DC and delete the same font.
    ScopedFont(const ScopedFont &) = delete;
    ScopedFont &operator=(const ScopedFont &) = delete;

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

// Scans every pixel for an exact match; the ordered set lets EXPECT_EQ compare whole pixel sets
// and print the difference on failure.
std::set<std::pair<int, int>> PixelsOf(const pvltest::Dib &dib, COLORREF color) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < dib.height(); ++y)
        for (int x = 0; x < dib.width(); ++x)
            if (dib.pixel(x, y) == color) out.insert({x, y});
    return out;
}

// Pixels that differ between two images of the same size.
std::set<std::pair<int, int>> Difference(const pvltest::Dib &a, const pvltest::Dib &b) {
    // Only a's dimensions are read, so b must be at least as large.
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) out.insert({x, y});
    return out;
}

// Returns the half-open box around the pixels; for example {(2,3),(5,3)} gives {2,3,6,4}. An empty
// set leaves the inverted start box {INT_MAX, INT_MAX, INT_MIN, INT_MIN}.
RECT Bounds(const std::set<std::pair<int, int>> &pixels) {
    RECT rc = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const auto &p : pixels) {
        rc.left = std::min(rc.left, (LONG)p.first);
        rc.top = std::min(rc.top, (LONG)p.second);
        rc.right = std::max(rc.right, (LONG)p.first + 1);
        rc.bottom = std::max(rc.bottom, (LONG)p.second + 1);
    }
    return rc;
}

using DrawHelpers = GdiBalanceTest;

// ---- lines ----------------------------------------------------------------------------------

struct LineCase {
    // One line request: its end points and the exact set of pixels it must blacken.
    const char *name;
    int x1, y1, x2, y2;
    std::set<std::pair<int, int>> pixels;
};

// Builds n points from (x0,y0) in steps of (dx,dy); for example Segment(2,3,1,0,11) covers x =
// 2..12 on row 3, including both ends.
std::set<std::pair<int, int>> Segment(int x0, int y0, int dx, int dy, int n) {
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < n; ++i) out.insert({x0 + i * dx, y0 + i * dy});
    return out;
}

// Each case expects the last point to be painted as well, unlike a plain LineTo, and the left and
// up cases cover the same pixels as the reversed requests.
TEST_F(DrawHelpers, LineIncludesBothEndPointsInEveryDirection) {
    const LineCase cases[] = {
        {"right", 0, 0, 10, 0, Segment(0, 0, 1, 0, 11)},
        {"left", 12, 3, 2, 3, Segment(2, 3, 1, 0, 11)},
        {"down", 5, 1, 5, 9, Segment(5, 1, 0, 1, 9)},
        {"up", 6, 9, 6, 1, Segment(6, 1, 0, 1, 9)},
        {"single point", 5, 5, 5, 5, {{5, 5}}},
        {"diagonal down-right", 1, 1, 6, 6, Segment(1, 1, 1, 1, 6)},
        {"diagonal down-left", 8, 2, 3, 7, Segment(8, 2, -1, 1, 6)},
        {"diagonal up-right", 2, 12, 7, 7, Segment(2, 12, 1, -1, 6)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        pvltest::Dib dib(16, 16, kWhite);
        // The stock pen is selected only around the call and the previous pen restored before the
        // Dib is destroyed.
        HGDIOBJ old = SelectObject(dib.dc(), GetStockObject(BLACK_PEN));
        PvlTabs_DrawLine(dib.dc(), c.x1, c.y1, c.x2, c.y2);
        SelectObject(dib.dc(), old);
        EXPECT_EQ(PixelsOf(dib, kBlack), c.pixels);
    }
}

// ---- fills ----------------------------------------------------------------------------------

TEST_F(DrawHelpers, FillRectRefusesEmptyRectanglesAndFillsOthers) {
    struct {
        const char *name;
        RECT rc;
        bool fills;
    } cases[] = {
        {"left equals right", {4, 2, 4, 8}, false},
        {"right left of left", {6, 2, 4, 8}, false},
        {"top equals bottom", {2, 5, 8, 5}, false},
        {"bottom above top", {2, 7, 8, 5}, false},
        {"one pixel", {3, 3, 4, 4}, true},
        {"rectangle", {1, 2, 7, 5}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        pvltest::Dib dib(10, 10, kWhite);
        // Inverted and zero-sized rectangles must return 0 and leave the canvas white; the others
        // must return non-zero.
        const int result = PvlTabs_FillRect(dib.dc(), &c.rc, (HBRUSH)GetStockObject(BLACK_BRUSH));
        if (!c.fills) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(PixelsOf(dib, kBlack).empty());
            continue;
        }
        EXPECT_NE(result, 0);
        std::set<std::pair<int, int>> expected;
        // The expected area is half-open: {1,2,7,5} gives columns 1..6 by rows 2..4, which is 18
        // pixels.
        for (int y = c.rc.top; y < c.rc.bottom; ++y)
            for (int x = c.rc.left; x < c.rc.right; ++x) expected.insert({x, y});
        EXPECT_EQ(PixelsOf(dib, kBlack), expected);
    }
    pvltest::Dib dib(4, 4, kWhite);
    // A null rectangle is refused the same way, with 0 and no painting.
    EXPECT_EQ(PvlTabs_FillRect(dib.dc(), nullptr, (HBRUSH)GetStockObject(BLACK_BRUSH)), 0);
}

// Chooses between the tab's selected background colour and the instance's background brush. The
// checks show (2,3,9,7) paints columns 2..8 and rows 3..6, so the right and bottom edges are
// exclusive.
TEST_F(DrawHelpers, SelectedRectUsesTheTabColourUnlessTextOnly) {
    const COLORREF kSel = RGB(10, 200, 30);
    const COLORREF kBack = RGB(90, 90, 250);
    HBRUSH hbrBack = CreateSolidBrush(kBack);
    struct {
        const char *name;
        COLORREF colorBgSel;
        BOOL fTextOnly;
        COLORREF expected;
    } cases[] = {
        {"tab colour", kSel, FALSE, kSel},
        {"no tab colour", PVLTABS_NOCOLOR, FALSE, kBack},
        {"text only", kSel, TRUE, kBack},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto ctl = NewInstance();
        ctl->fTextOnly = c.fTextOnly;
        ctl->hbrBackground = hbrBack;
        PVLTABS_TAB tab = LabelTab("x");
        tab.colorBgSel = c.colorBgSel;
        pvltest::Dib dib(12, 12, kWhite);
        // The GDI object count must match afterwards, so any brush the helper creates for the tab
        // colour is also deleted.
        const long objects = pvltest::LiveGdiObjects();
        PvlTabs_FillSelectedRect(ctl.get(), &tab, dib.dc(), 2, 3, 9, 7);
        EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
        EXPECT_EQ(dib.pixel(2, 3), c.expected);
        EXPECT_EQ(dib.pixel(8, 6), c.expected);
        EXPECT_EQ(dib.pixel(9, 6), kWhite);
        EXPECT_EQ(dib.pixel(8, 7), kWhite);
        EXPECT_EQ(dib.pixel(1, 3), kWhite);
        // An empty area paints nothing with either brush.
        PvlTabs_FillSelectedRect(ctl.get(), &tab, dib.dc(), 5, 0, 5, 12);
        EXPECT_EQ(dib.pixel(5, 0), kWhite);
    }
    DeleteObject(hbrBack);
}

// ---- graphic and label sizes ----------------------------------------------------------------

TEST_F(DrawHelpers, GraphicSizeFollowsLocationAndType) {
    // A monochrome 13 by 7 bitmap gives a known size to compare against.
    HBITMAP hbm = CreateBitmap(13, 7, 1, 1, nullptr);
    HICON hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    // Deleting the bitmap straight away leaves a stale handle whose size lookup fails; the case
    // expects 0 by 0.
    HBITMAP hbmGone = CreateBitmap(5, 5, 1, 1, nullptr);
    DeleteObject(hbmGone);
    // Icons are expected at the system icon size.
    const int cxIcon = GetSystemMetrics(SM_CXICON), cyIcon = GetSystemMetrics(SM_CYICON);
    struct {
        const char *name;
        WORD location, type;
        HANDLE item;
        int cx, cy;
    } cases[] = {
        {"no location, icon", PVLTABS_GRAPH_NONE, PVLTABS_GRAPH_ICON, hIcon, 0, 0},
        {"no location, bitmap", PVLTABS_GRAPH_NONE, PVLTABS_GRAPH_BITMAP, hbm, 0, 0},
        {"icon", PVLTABS_GRAPH_LEFT, PVLTABS_GRAPH_ICON, hIcon, cxIcon, cyIcon},
        {"bitmap", PVLTABS_GRAPH_TOP, PVLTABS_GRAPH_BITMAP, hbm, 13, 7},
        {"bitmap without handle", PVLTABS_GRAPH_TOP, PVLTABS_GRAPH_BITMAP, nullptr, 0, 0},
        {"deleted bitmap", PVLTABS_GRAPH_RIGHT, PVLTABS_GRAPH_BITMAP, hbmGone, 0, 0},
        {"unknown type", PVLTABS_GRAPH_LEFT, 3, hbm, 0, 0},
    };
    auto ctl = NewInstance();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PVLTABS_TAB tab = LabelTab("x");
        tab.graph.location = c.location;
        tab.graph.type = c.type;
        // The handle is written through the hBitmap member for both icon and bitmap cases; the
        // case table holds either kind in the same field.
        tab.graph.item.hBitmap = (HBITMAP)c.item;
        // Starting at -1 shows whether the helper really writes 0 in the cases that expect no
        // graphic.
        int cx = -1, cy = -1;
        PvlTabs_GetGraphicSize(ctl.get(), &tab, &cx, &cy);
        EXPECT_EQ(cx, c.cx);
        EXPECT_EQ(cy, c.cy);
    }
    DeleteObject(hbm);
}

// DT_CALCRECT only measures. Starting from an empty rectangle at the origin, the resulting right
// and bottom are the width and height.
SIZE DrawTextSize(HDC dc, const char *text, UINT flags) {
    RECT rc = {0, 0, 0, 0};
    DrawTextA(dc, text, -1, &rc, DT_CALCRECT | flags);
    return {rc.right, rc.bottom};
}

TEST_F(DrawHelpers, LabelSizeIsTheDrawnExtentOfTheLabel) {
    pvltest::Dib dib(8, 8);
    ScopedFont font(dib.dc());
    // The references use DT_NOPREFIX, so "File" is the size the helper must report for "&File",
    // marker excluded.
    const SIZE file = DrawTextSize(dib.dc(), "File", DT_SINGLELINE | DT_NOPREFIX);
    const SIZE twoLines = DrawTextSize(dib.dc(), "Top\nBottom", DT_NOPREFIX);
    const SIZE oneLine = DrawTextSize(dib.dc(), "Top\nBottom", DT_SINGLELINE | DT_NOPREFIX);
    // These guards make sure the font produces real sizes and that two lines are taller than one;
    // otherwise the cases below could pass trivially.
    ASSERT_GT(file.cx, 0);
    ASSERT_GT(twoLines.cy, oneLine.cy);
    struct {
        const char *name;
        const char *label;
        BOOL fMultiline;
        SIZE expected;
    } cases[] = {
        {"no label", nullptr, FALSE, {0, 0}},
        {"empty label", "", FALSE, {0, 0}},
        {"mnemonic marker takes no room", "&File", FALSE, file},
        {"plain", "File", FALSE, file},
        {"line break on one line", "Top\nBottom", FALSE, oneLine},
        {"line break, multiline", "Top\nBottom", TRUE, twoLines},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto ctl = NewInstance();
        // fMultiline decides whether a line break yields two lines or is measured as a single
        // line.
        ctl->fMultiline = c.fMultiline;
        PVLTABS_TAB tab = LabelTab(c.label);
        int cx = -1, cy = -1;
        PvlTabs_GetLabelSize(ctl.get(), dib.dc(), &tab, &cx, &cy);
        EXPECT_EQ(cx, c.expected.cx);
        EXPECT_EQ(cy, c.expected.cy);
    }
}

// Vertical labels report the horizontal measurements swapped: cx is the single-line height and cy
// is the text width without mnemonic markers.
TEST_F(DrawHelpers, VerticalLabelSizeDropsMarkersAndExchangesTheSides) {
    pvltest::Dib dib(8, 8);
    ScopedFont font(dib.dc());
    const UINT flags = DT_SINGLELINE | DT_NOPREFIX;
    struct {
        const char *name;
        const char *label;
        SIZE horizontal;
    } cases[] = {
        {"no label", nullptr, {0, 0}},
        {"empty label", "", {0, 0}},
        {"only a marker", "&", {0, 0}},
        {"mnemonic", "&File", DrawTextSize(dib.dc(), "File", flags)},
        {"marker inside", "Fi&le", DrawTextSize(dib.dc(), "File", flags)},
        {"escaped ampersand", "A&&B", DrawTextSize(dib.dc(), "A&B", flags)},
        {"final marker", "Tab&", DrawTextSize(dib.dc(), "Tab", flags)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto ctl = NewInstance();
        PVLTABS_TAB tab = LabelTab(c.label);
        int cx = -1, cy = -1;
        PvlTabs_GetVerticalLabelSize(ctl.get(), dib.dc(), &tab, &cx, &cy);
        // The swap is checked directly: cx must equal the horizontal height and cy the horizontal
        // width.
        EXPECT_EQ(cx, c.horizontal.cy);
        EXPECT_EQ(cy, c.horizontal.cx);
    }
    // A long label is measured over its first 255 characters.
    const std::string longLabel(300, 'W');
    PVLTABS_TAB tab = LabelTab(longLabel.c_str());
    auto ctl = NewInstance();
    int cx = 0, cy = 0;
    PvlTabs_GetVerticalLabelSize(ctl.get(), dib.dc(), &tab, &cx, &cy);
    // 300 'W's must measure the same as the first 255 alone.
    EXPECT_EQ(cy, DrawTextSize(dib.dc(), std::string(255, 'W').c_str(), flags).cx);
}

// ---- rotated labels -------------------------------------------------------------------------

const int kLabelCanvasW = 60, kLabelCanvasH = 220;
// The two rectangles are identical; up text starts at the left-bottom corner and down text at the
// right-top corner, matching the points used in the hand-drawn comparison below.
const RECT kUpRect = {10, 10, 40, 210};    // text runs upwards from (10, 210)
const RECT kDownRect = {10, 10, 40, 210};  // text runs downwards from (40, 10)

// Draws a label rotated as the vertical styles do: up with escapement 900, down with 2700.
std::unique_ptr<pvltest::Dib> DrawVertical(const char *label, bool up) {
    auto dib = std::make_unique<pvltest::Dib>(kLabelCanvasW, kLabelCanvasH, kWhite);
    // An escapement of 900 turns the baseline 90 degrees counter-clockwise; 2700 turns it 270
    // degrees.
    ScopedFont font(dib->dc(), up ? 900 : 2700);
    // A yellow background colour makes any opaque text background show up in the check for
    // RGB(255,255,0).
    SetBkColor(dib->dc(), RGB(255, 255, 0));   // must not show: the text is transparent
    if (up) PvlTabs_DrawLabelUp(dib->dc(), label, 0, &kUpRect);
    else PvlTabs_DrawLabelDown(dib->dc(), label, 0, &kDownRect);
    // After drawing, the DC must be back in its default OPAQUE mode, so the helper has to restore
    // any transparent mode it set.
    EXPECT_EQ(GetBkMode(dib->dc()), OPAQUE);
    return dib;
}

// Extent of text along the baseline of the rotated font.
int ExtentAlong(const char *text, bool up) {
    // A scratch DC with the same rotated font measures the advance along the baseline, which for
    // vertical text is the vertical run of the label.
    pvltest::Dib dib(4, 4);
    ScopedFont font(dib.dc(), up ? 900 : 2700);
    SIZE size = {};
    GetTextExtentPoint32A(dib.dc(), text, (int)strlen(text), &size);
    return size.cx;
}

TEST_F(DrawHelpers, VerticalLabelsRunAlongTheirDirectionWithoutBackground) {
    for (bool up : {true, false}) {
        SCOPED_TRACE(up ? "up" : "down");
        auto dib = DrawVertical("Wide label", up);
        EXPECT_TRUE(PixelsOf(*dib, RGB(255, 255, 0)).empty());
        const auto ink = PixelsOf(*dib, kBlack);
        ASSERT_FALSE(ink.empty());
        const RECT box = Bounds(ink);
        // The text really turned: much taller than wide, and starting at its reference point.
        EXPECT_GT(box.bottom - box.top, 3 * (box.right - box.left));
        const int along = ExtentAlong("Wide label", up);
        if (up) {
            // Up text must lie above the bottom reference and within one text extent of it; down
            // text must lie below the top and within one extent.
            EXPECT_LE(box.bottom, kUpRect.bottom);
            EXPECT_GE(box.top, kUpRect.bottom - along);
            EXPECT_GE(box.left, kUpRect.left);
        } else {
            EXPECT_GE(box.top, kDownRect.top);
            EXPECT_LE(box.bottom, kDownRect.top + along);
            EXPECT_LE(box.right, kDownRect.right);
        }
    }
}

TEST_F(DrawHelpers, VerticalLabelUnderlinesExactlyTheMnemonicCharacter) {
    for (bool up : {true, false}) {
        SCOPED_TRACE(up ? "up" : "down");
        // Both labels draw the same visible text, so the only pixels that differ are the underline
        // added for the mnemonic.
        auto plain = DrawVertical("File Wide", up);
        auto marked = DrawVertical("File &Wide", up);
        const auto underline = Difference(*plain, *marked);
        ASSERT_FALSE(underline.empty());
        const int preceding = ExtentAlong("File ", up);
        const int extent = ExtentAlong("W", up);
        const RECT box = Bounds(underline);
        if (up) {
            // For up text, the W begins "File " worth of extent above the bottom; its underline
            // must lie between that point and one W extent further up. For down text, the same
            // span is measured downward from the top.
            EXPECT_GE(box.top, kUpRect.bottom - preceding - extent);
            EXPECT_LE(box.bottom, kUpRect.bottom - preceding);
        } else {
            EXPECT_GE(box.top, kDownRect.top + preceding);
            EXPECT_LE(box.bottom, kDownRect.top + preceding + extent);
        }
        // The underline covers the character's whole extent, as a line across the text.
        EXPECT_GE(box.bottom - box.top, extent - 1);
        EXPECT_LE(box.right - box.left, 3);
        // Every differing pixel is ink in the marked image, so the mnemonic only adds pixels and
        // never removes glyph pixels.
        for (const auto &p : underline) EXPECT_EQ(marked->pixel(p.first, p.second), kBlack);
    }
}

TEST_F(DrawHelpers, VerticalLabelMarkersThatUnderlineNothing) {
    struct {
        const char *name;
        const char *label;
        const char *drawnAs;
    } cases[] = {
        {"final marker", "Tab&", "Tab"},
        {"escaped ampersand", "A&&B", "A&B"},
    };
    // A trailing "&" underlines nothing, and "&&" draws a single ampersand, so these labels must
    // match marker-free text pixel for pixel.
    for (bool up : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(up ? "up: " : "down: ") + c.name);
            auto marked = DrawVertical(c.label, up);
            // The same text without markers, drawn by hand at the same reference point.
            pvltest::Dib plain(kLabelCanvasW, kLabelCanvasH, kWhite);
            {
                ScopedFont font(plain.dc(), up ? 900 : 2700);
                SetBkMode(plain.dc(), TRANSPARENT);
                const RECT &rc = up ? kUpRect : kDownRect;
                // The reference point is the same corner the helpers use: left-bottom for up,
                // right-top for down.
                ExtTextOutA(plain.dc(), up ? rc.left : rc.right, up ? rc.bottom : rc.top, 0, nullptr, c.drawnAs,
                            (UINT)strlen(c.drawnAs), nullptr);
            }
            EXPECT_TRUE(Difference(*marked, plain).empty());
        }
    }
    // Nothing at all for no label.
    pvltest::Dib dib(8, 8, kWhite);
    PvlTabs_DrawLabelUp(dib.dc(), nullptr, 0, &kUpRect);
    PvlTabs_DrawLabelDown(dib.dc(), nullptr, 0, &kDownRect);
    // All 64 pixels of the 8 by 8 canvas must still be white.
    EXPECT_EQ(PixelsOf(dib, kWhite).size(), 64u);
}

// ---- largest tab size -----------------------------------------------------------------------

TEST_F(DrawHelpers, MaxTabSizeOfAStyleWithoutRowsIsZero) {
    auto ctl = NewInstance();
    // nTabs is non-zero, so the zero result comes from the style having no measure callback rather
    // than from an empty control.
    ctl->nTabs = 2;
    for (int style = 0; style < PVLTABS_NSTYLES; ++style) {
        // Only styles without a measure callback are checked here.
        if (PvlTabs_StyleOps[style].lpfnMeasureTab) continue;
        ctl->style = style;
        int cx = -1, cy = -1;
        PvlTabs_GetMaxTabSize(ctl.get(), &cx, &cy);
        EXPECT_EQ(cx, 0);
        EXPECT_EQ(cy, 0);
    }
}

// Filler positions count as much as real tabs. Compared with the style's own measure, so the
// check holds whatever sizes the style gives.
class MaxTabSize : public tabstest::TabsTest {};

TEST_F(MaxTabSize, IsTheLargestMeasureOverTabsAndFillers) {
    PvlTabs_AddTab(tabs, "A");
    PvlTabs_AddTab(tabs, "A somewhat longer label");
    PvlTabs_AddTab(tabs, "B");
    PVLTABS_INSTANCE *c = ctl();
    ASSERT_NE(c, nullptr);
    PVLTABS_MEASURETAB measure = PvlTabs_StyleOps[c->style].lpfnMeasureTab;
    ASSERT_NE(measure, nullptr);
    const int savedFillers = c->nFillerTabs;
    // The filler slot directly follows the real tabs. It is saved here and restored before the
    // expectations, so the fixture gets its original state back.
    const PVLTABS_TAB savedFiller = c->Tabs[c->nTabs];
    c->nFillerTabs = 1;
    // A very wide, two-line filler label lets the filler decide the maximum if the style measures
    // label width and line count.
    c->Tabs[c->nTabs].lpszLabel = const_cast<LPSTR>("The filler, which is the widest of all\nand two lines high");
    int cxWant = 0, cyWant = 0;
    // The reference loop covers real tabs and filler positions alike, taking the largest cx and cy
    // separately.
    for (int i = 0; i < c->nTabs + c->nFillerTabs; ++i) {
        int cx = 0, cy = 0;
        measure(c, &c->Tabs[i], &cx, &cy);
        cxWant = std::max(cxWant, cx);
        cyWant = std::max(cyWant, cy);
    }
    int cx = -1, cy = -1;
    PvlTabs_GetMaxTabSize(c, &cx, &cy);
    c->Tabs[c->nTabs] = savedFiller;
    c->nFillerTabs = savedFillers;
    EXPECT_EQ(cx, cxWant);
    EXPECT_EQ(cy, cyWant);
}

// ---- clip region ----------------------------------------------------------------------------

TEST_F(DrawHelpers, ExcludeClipRgnShrinksThePaintClipUntilNothingIsLeft) {
    pvltest::Dib dib(100, 50, kWhite);
    auto ctl = NewInstance();
    // The clip starts as the whole 100 by 50 canvas, recorded as SIMPLEREGION.
    ctl->hrgnClip = CreateRectRgn(0, 0, 100, 50);
    ctl->nClipType = SIMPLEREGION;
    struct {
        const char *name;
        RECT removed;
        int type;
    } steps[] = {
        {"left band", {0, 0, 40, 50}, SIMPLEREGION},
        {"outside", {200, 200, 300, 300}, SIMPLEREGION},
        {"hole", {60, 10, 70, 20}, COMPLEXREGION},
        {"everything", {-10, -10, 110, 60}, NULLREGION},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        HRGN hrgn = CreateRectRgnIndirect(&s.removed);
        const long objects = pvltest::LiveGdiObjects();
        PvlTabs_ExcludeClipRgn(ctl.get(), dib.dc(), hrgn);
        EXPECT_EQ(pvltest::LiveGdiObjects(), objects);   // the old clip went, the new one came
        EXPECT_EQ(ctl->nClipType, s.type);
        // The caller's region is untouched.
        RECT box;
        EXPECT_EQ(GetRgnBox(hrgn, &box), SIMPLEREGION);
        EXPECT_TRUE(EqualRect(&box, &s.removed));
        DeleteObject(hrgn);
        // The DC's clip region is the instance's.
        HRGN hrgnDC = CreateRectRgn(0, 0, 0, 0);
        // GetClipRgn returns 1 only when the DC has an application-set clip region, which the
        // helper must have selected.
        const int has = GetClipRgn(dib.dc(), hrgnDC);
        EXPECT_EQ(has, 1);
        EXPECT_TRUE(EqualRgn(hrgnDC, ctl->hrgnClip));
        DeleteObject(hrgnDC);
    }
    // Painting now changes nothing at all.
    RECT all = {0, 0, 100, 50};
    // With a null clip region, even a full-canvas fill must leave every pixel white.
    FillRect(dib.dc(), &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(PixelsOf(dib, kBlack).empty());
    // The DC's clip is cleared before the instance's region is deleted, since the helper owns and
    // replaces ctl->hrgnClip.
    SelectClipRgn(dib.dc(), nullptr);
    DeleteObject(ctl->hrgnClip);
}

// Excluding the tab rectangle (5,0)-(15,10) keeps paint off columns 5..14 and rows 0..9. The right
// and bottom edges are exclusive, so (15,9) and (5,10) still get painted.
TEST_F(DrawHelpers, ExcludeClipRgnLimitsPaintingToWhatIsLeft) {
    pvltest::Dib dib(40, 20, kWhite);
    auto ctl = NewInstance();
    ctl->hrgnClip = CreateRectRgn(0, 0, 40, 20);
    HRGN tab = CreateRectRgn(5, 0, 15, 10);
    PvlTabs_ExcludeClipRgn(ctl.get(), dib.dc(), tab);
    DeleteObject(tab);
    RECT all = {0, 0, 40, 20};
    FillRect(dib.dc(), &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(dib.pixel(5, 0), kWhite);
    EXPECT_EQ(dib.pixel(14, 9), kWhite);
    EXPECT_EQ(dib.pixel(15, 9), kBlack);
    EXPECT_EQ(dib.pixel(5, 10), kBlack);
    EXPECT_EQ(dib.pixel(4, 0), kBlack);
    SelectClipRgn(dib.dc(), nullptr);
    DeleteObject(ctl->hrgnClip);
}

}  // namespace
