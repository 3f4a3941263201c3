// Every style this program carries, side by side in one image (styles_gallery.bmp in the
// working directory, for a person to look at): each as a dialog would show it, two rows where
// the style has several, with a page area where it has one, the second tab current.
#include "tests/tabs/tabs_fixture.h"

#include <gtest/gtest.h>

using namespace tabstest;

namespace {

const int kCellW = 240, kCellH = 170, kColumns = 5;
const COLORREF kFace = RGB(212, 208, 200);

class StylesGalleryTest : public TabsTest {
protected:
    // A control of the style, laid out as the gallery shows it; NULL when it is not carried.
    HWND CreateStyled(int style) {
        if (!PvlTabs_StyleInfo[style].fAvailable) return nullptr;
        HWND hwnd = CreateTabs(parent->hwnd(), WS_CHILD | WS_VISIBLE | style, 0, 0, kCellW - 10, kCellH - 10, 100 + style);
        if (!hwnd) return nullptr;
        static const char *const labels[] = {"&General", "&View", "&Colours", "Fonts", "&Advanced"};
        for (const char *label : labels) PvlTabs_AddTab(hwnd, label);
        const BYTE flags = HIBYTE(LOWORD(PvlTabs_StyleInfo[style].wStyleBits));
        PVLTABS_CONTROL info = ControlInfo(hwnd);
        info.style = style;
        info.nRows = flags & PVLTABSF_MULTIROW ? 2 : 1;
        info.fClientArea = (flags & PVLTABSF_CLIENTAREA) != 0;
        info.fDialog = TRUE;
        EXPECT_TRUE(PvlTabs_SetControlInfo(hwnd, &info)) << style;
        PvlTabs_SetCurrentTab(hwnd, 1);
        return hwnd;
    }
};

TEST_F(StylesGalleryTest, EveryCarriedStyleDrawsItsTabsAndTheGalleryIsSaved) {
    HBRUSH face = CreateSolidBrush(kFace);
    parent->ctlColorBrush = face;
    const int rows = (PVLTABS_NSTYLES + kColumns - 1) / kColumns;
    pvltest::Dib gallery(kColumns * kCellW, rows * kCellH, RGB(255, 255, 255));
    for (int style = 0; style < PVLTABS_NSTYLES; style++) {
        SCOPED_TRACE(style);
        HWND hwnd = CreateStyled(style);
        if (!hwnd) continue;
        auto dib = pvltest::Render(hwnd);
        // Every style but the Wizard draws lines other than the background somewhere.
        int drawn = 0;
        for (int y = 0; y < dib->height(); y += 2)
            for (int x = 0; x < dib->width(); x += 2) drawn += dib->pixel(x, y) != kFace;
        if (style == PVLTABSSTYLE_WIZARD) EXPECT_EQ(drawn, 0);
        else EXPECT_GT(drawn, 50);
        BitBlt(gallery.dc(), (style % kColumns) * kCellW + 5, (style / kColumns) * kCellH + 5, dib->width(),
               dib->height(), dib->dc(), 0, 0, SRCCOPY);
        DestroyWindow(hwnd);
    }
    EXPECT_TRUE(gallery.save("styles_gallery.bmp"));
    parent->ctlColorBrush = nullptr;
    DeleteObject(face);
}

}  // namespace
