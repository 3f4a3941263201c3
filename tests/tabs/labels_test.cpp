// Every label shows whole inside its tab: for each tab, the ink its label leaves inside the tab
// is the ink of the same label drawn unclipped in the same font. Fonts whose glyphs reach past
// their advance widths (the faces Wine substitutes for "MS Sans Serif" at small sizes) and the
// wider bold label of the current tab are the cases that matter, in a wide control and in a control
// of tabs only sized to its natural size, where the widest label sets the depth of its row.
#include "tests/tabs/layout_fixture.h"
#include "tests/support/textink.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using pvltest::FontCase;
using tabstest::LayoutTest;

const std::vector<const char *> kLabels = {"Mail", "&Tail", "Hill", "Mails"};
// The first, widest label sets the depth of a column; its narrow last letter overhangs.
const std::vector<const char *> kWidestFirst = {"Mrs. Jill", "Ill"};

const FontCase kFonts[] = {
    {"MsSansSerifCell", "MS Sans Serif", 8, true},
    {"ArialCell", "Arial", 8, true},
    {"MsSansSerifChar", "MS Sans Serif", 8, false},
};

enum Direction { ACROSS, UP, DOWN };

struct StyleCase {
    int style;
    Direction direction;
};

// The styles whose labels run across, then those with rotated labels.
const StyleCase kStyles[] = {
    {PVLTABSSTYLE_STANDARD, ACROSS},          {PVLTABSSTYLE_STANDARD_LEFT, ACROSS},
    {PVLTABSSTYLE_STANDARD_RIGHT, ACROSS},    {PVLTABSSTYLE_STANDARD_BOTTOM, ACROSS},
    {PVLTABSSTYLE_STANDARD_II, ACROSS},       {PVLTABSSTYLE_STANDARD_II_LEFT, ACROSS},
    {PVLTABSSTYLE_STANDARD_II_RIGHT, ACROSS}, {PVLTABSSTYLE_STANDARD_II_BOTTOM, ACROSS},
    {PVLTABSSTYLE_SIMPLE, ACROSS},            {PVLTABSSTYLE_SIMPLE_BOTTOM, ACROSS},
    {PVLTABSSTYLE_SPIRAL_BOTTOM, ACROSS},     {PVLTABSSTYLE_SPIRAL_RIGHT, ACROSS},
    {PVLTABSSTYLE_3RING_BOTTOM, ACROSS},      {PVLTABSSTYLE_3RING_RIGHT, ACROSS},
    {PVLTABSSTYLE_MODERN_I, ACROSS},          {PVLTABSSTYLE_MODERN_I_BOTTOM, ACROSS},
    {PVLTABSSTYLE_STANDARD_LEFT_V, UP},       {PVLTABSSTYLE_STANDARD_RIGHT_V, DOWN},
    {PVLTABSSTYLE_STANDARD_II_LEFT_V, UP},    {PVLTABSSTYLE_STANDARD_II_RIGHT_V, DOWN},
    {PVLTABSSTYLE_SPIRAL_RIGHT_V, DOWN},      {PVLTABSSTYLE_3RING_RIGHT_V, DOWN},
    {PVLTABSSTYLE_MODERN_I_LEFT_V, UP},       {PVLTABSSTYLE_MODERN_I_RIGHT_V, DOWN},
};

void PrintTo(const StyleCase &c, std::ostream *os) { *os << "style " << c.style; }

std::string CaseName(const testing::TestParamInfo<StyleCase> &info) {
    return "Style" + std::to_string(info.param.style);
}

// The label drawn alone, unclipped, as the style draws it.
int FreeInk(HFONT font, const char *label, Direction direction) {
    return pvltest::FreeInk(font, [&](HDC dc, RECT *rc) {
        switch (direction) {
        case ACROSS: DrawTextA(dc, label, -1, rc, DT_SINGLELINE | DT_NOCLIP); break;
        case UP: PvlTabs_DrawLabelUp(dc, label, 0, rc); break;
        case DOWN: PvlTabs_DrawLabelDown(dc, label, 0, rc); break;
        }
    });
}

class Labels : public LayoutTest, public testing::WithParamInterface<StyleCase> {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        if (HasFatalFailure()) return;
        Resize(400, 240);
    }
    void TearDown() override {
        LayoutTest::TearDown();
        if (font_) DeleteObject(font_);
    }

    void AddLabels(const std::vector<const char *> &labels) {
        labels_ = labels;
        for (const char *label : labels) ASSERT_GE(PvlTabs_AddTab(tabs, label), 0);
    }

    // fTabsOnly: a control without a page area, sized across its rows to its natural size.
    void UseFont(const FontCase &f, bool fBoldFont, bool fTabsOnly) {
        HFONT font = pvltest::CreateCaseFont(f);
        ASSERT_NE(font, nullptr);
        SendMessageA(tabs, WM_SETFONT, (WPARAM)font, TRUE);
        if (font_) DeleteObject(font_);
        font_ = font;
        const int style = GetParam().style;
        Configure([&](PVLTABS_CONTROL &info) {
            info.style = style;
            info.nRows = 1;
            info.fBoldFont = fBoldFont;
            info.fClientArea = !fTabsOnly && (PvlTabs_StyleInfo[style].wStyleBits & (PVLTABSF_CLIENTAREA << 8)) != 0;
        });
        if (!fTabsOnly) return;
        const int natural = tabstest::ControlInfo(tabs).naturalSize;
        if (PvlTabs_StyleInfo[style].wStyleBits & (PVLTABSF_HORIZONTAL << 8)) Resize(400, natural);
        else Resize(natural, 240);
    }

    void SetInk(int iTab, COLORREF color) {
        PVLTABS_TAB tab = Tab(iTab);
        tab.colorFg = tab.colorFgSel = color;
        ASSERT_TRUE(PvlTabs_SetTabInfo(tabs, iTab, &tab));
    }

    // The ink of tab iTab's label inside the tab, with iCurrent the current tab.
    int InkInTab(int iTab, int iCurrent) {
        PvlTabs_SetCurrentTab(tabs, iCurrent);
        EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), iCurrent);
        SetInk(iTab, pvltest::kInkA);
        auto a = pvltest::Render(tabs);
        SetInk(iTab, pvltest::kInkB);
        auto b = pvltest::Render(tabs);
        SetInk(iTab, PVLTABS_NOCOLOR);
        const PVLTABS_TAB tab = Tab(iTab);
        const RECT shown = {tab.x, tab.y, tab.x + tab.cx, tab.y + tab.cy};
        return pvltest::ChangedPixels(*a, *b, shown);
    }

    // Each label, current and not, in every font, without and with a bold current tab.
    void ExpectEveryLabelWhole(bool fTabsOnly) {
        const int nTabs = (int)labels_.size();
        for (const FontCase &f : kFonts) {
            for (bool fBoldFont : {false, true}) {
                SCOPED_TRACE(std::string(f.name) + (fBoldFont ? ", bold current tab" : ""));
                UseFont(f, fBoldFont, fTabsOnly);
                if (HasFatalFailure()) return;
                for (int i = 0; i < nTabs; i++) {
                    for (bool current : {true, false}) {
                        const int ink = InkInTab(i, current ? i : (i + 1) % nTabs);
                        PVLTABS_INSTANCE *inst = ctl();
                        const HFONT drawn = fBoldFont && current ? inst->hFontBold : inst->hFontNormal;
                        const int whole = FreeInk(drawn, labels_[i], GetParam().direction);
                        ASSERT_GT(whole, 0);
                        EXPECT_EQ(ink, whole) << "\"" << labels_[i] << "\"" << (current ? " (current)" : "");
                    }
                }
            }
        }
    }

    HFONT font_ = nullptr;
    std::vector<const char *> labels_;
};

TEST_P(Labels, EveryLabelShowsWholeInsideItsTabCurrentOrNot) {
    AddLabels(kLabels);
    ExpectEveryLabelWhole(false);
}

TEST_P(Labels, TheWidestLabelShowsWholeInAControlOfTabsOnlyAtItsNaturalSize) {
    AddLabels(kWidestFirst);
    ExpectEveryLabelWhole(true);
}

INSTANTIATE_TEST_SUITE_P(Styles, Labels, testing::ValuesIn(kStyles), CaseName);

}  // namespace
