// Painting of the colour combo, checked with pixel probes: owner-drawn items in every display
// mode, selection and focus, special items, the gap beside the button, names shown whole, and no
// GDI leaks.
#include "tests/color/colortest.h"
#include "tests/support/textink.h"

using colortest::Control;

namespace {

const int kItemWidth = 160;
const int kItemHeight = 16;
const COLORREF kRed = RGB(255, 0, 0);

// Draws one item of the control into a fresh DIB the size of the item.
std::unique_ptr<pvltest::Dib> DrawItem(const Control &c, int index, UINT state = 0, COLORREF data = kRed) {
    auto dib = std::make_unique<pvltest::Dib>(kItemWidth, kItemHeight);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = colortest::kControlId;
    dis.itemID = static_cast<UINT>(index);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state;
    dis.hwndItem = c.combo;
    dis.hDC = dib->dc();
    dis.rcItem = {0, 0, kItemWidth, kItemHeight};
    dis.itemData = data;
    c.send(WM_DRAWITEM, colortest::kControlId, reinterpret_cast<LPARAM>(&dis));
    return dib;
}

int CountPixels(const pvltest::Dib &dib, int left, int right, COLORREF color) {
    int n = 0;
    for (int y = 0; y < dib.height(); y++)
        for (int x = left; x < right; x++) n += dib.pixel(x, y) == color;
    return n;
}

int CountOther(const pvltest::Dib &dib, int left, int right, COLORREF color) {
    int n = 0;
    for (int y = 0; y < dib.height(); y++)
        for (int x = left; x < right; x++) n += dib.pixel(x, y) != color;
    return n;
}

const COLORREF kWindow = GetSysColor(COLOR_WINDOW);

}  // namespace

TEST(ColorPaint, SampleAndNameInEachDisplayMode) {
    // Item 5 is "Red". The sample is the item inset by 1 (2 when it stands alone), as wide as
    // high (twice that in the wide mode) with a black frame.
    struct Case {
        DWORD mode;
        POINT inside;        // red
        POINT frame;         // black
        POINT outside;       // background
        int nameFrom;        // the name's pixels lie right of this; -1: no name
    } cases[] = {
        {PVLCOLORS_SQUARESAMPLE, {7, 7}, {14, 7}, {15, 7}, 15},
        {PVLCOLORS_WIDESAMPLE, {20, 7}, {28, 7}, {29, 7}, 29},
        {5, {20, 7}, {28, 7}, {29, 7}, 29},   // unknown modes show the wide sample
        {PVLCOLORS_SAMPLEONLY, {80, 7}, {157, 7}, {158, 7}, -1},
    };
    for (const Case &k : cases) {
        Control c(k.mode);
        auto dib = DrawItem(c, 5);
        EXPECT_EQ(dib->pixel(k.inside.x, k.inside.y), kRed) << k.mode;
        EXPECT_EQ(dib->pixel(k.frame.x, k.frame.y), RGB(0, 0, 0)) << k.mode;
        EXPECT_EQ(dib->pixel(k.outside.x, k.outside.y), kWindow) << k.mode;
        EXPECT_EQ(dib->pixel(0, 0), kWindow) << k.mode;
        if (k.nameFrom >= 0) EXPECT_GT(CountOther(*dib, k.nameFrom, kItemWidth, kWindow), 5) << k.mode;
        else EXPECT_EQ(CountOther(*dib, 0, 2, kWindow), 0) << k.mode;
    }

    // Name only: text from the left edge, no sample.
    Control c(PVLCOLORS_NAMEONLY);
    auto dib = DrawItem(c, 5);
    EXPECT_EQ(CountPixels(*dib, 0, kItemWidth, kRed), 0);
    EXPECT_GT(CountOther(*dib, 0, 8, kWindow), 0);
}

TEST(ColorPaint, SpecialItemsShowTheirOwnColourOrNone) {
    Control c(PVLCOLORS_CUSTOM);
    struct Case {
        COLORREF data;
        COLORREF custom;
        COLORREF sample;   // CLR_INVALID: no sample
    } cases[] = {
        {PVLCOLOR_CUSTOMITEM, static_cast<COLORREF>(-100), CLR_INVALID},   // never set
        {PVLCOLOR_CUSTOMITEM, RGB(0, 200, 0), RGB(0, 200, 0)},
        {PVLCOLOR_DEFAULTITEM, RGB(0, 200, 0), CLR_INVALID},               // the default is unset
        {static_cast<COLORREF>(-3), RGB(0, 200, 0), CLR_INVALID},
        {RGB(0, 0, 255), RGB(0, 200, 0), RGB(0, 0, 255)},
    };
    for (const Case &k : cases) {
        c.send(PVLCOLORM_SETCUSTOMCOLOR, 0, static_cast<LPARAM>(k.custom));
        auto dib = DrawItem(c, 0, 0, k.data);
        if (k.sample == CLR_INVALID) {
            EXPECT_EQ(dib->pixel(7, 7), kWindow) << std::hex << k.data;
            EXPECT_EQ(dib->pixel(1, 7), kWindow) << std::hex << k.data;
        } else {
            EXPECT_EQ(dib->pixel(7, 7), k.sample) << std::hex << k.data;
            EXPECT_EQ(dib->pixel(1, 7), RGB(0, 0, 0)) << std::hex << k.data;
        }
    }

    // No item (the empty selection field): background only.
    auto empty = DrawItem(c, -1, 0, RGB(0, 0, 255));
    EXPECT_EQ(CountOther(*empty, 0, kItemWidth, kWindow), 0);
}

TEST(ColorPaint, SelectionHighlightsTheItemOrOnlyTheName) {
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    Control whole(0);
    auto dib = DrawItem(whole, 5, ODS_SELECTED);
    EXPECT_EQ(dib->pixel(kItemWidth - 2, 7), highlight);
    EXPECT_EQ(dib->pixel(0, 0), highlight);
    EXPECT_EQ(dib->pixel(7, 7), kRed);

    // The newer look with PVLCOLORS_TEXTSELECT: only the text cell of the name is highlighted.
    Control name(PVLCOLORS_TEXTSELECT);
    dib = DrawItem(name, 5, ODS_SELECTED);
    EXPECT_EQ(dib->pixel(kItemWidth - 2, 7), kWindow);
    EXPECT_EQ(dib->pixel(0, 0), kWindow);
    EXPECT_GT(CountPixels(*dib, 15, 60, highlight), 10);
    EXPECT_EQ(CountPixels(*dib, 60, kItemWidth, highlight), 0);
}

TEST(ColorPaint, FocusRectangleAroundItemOrName) {
    Control whole(0);
    auto dib = DrawItem(whole, 5, ODS_FOCUS);
    EXPECT_GT(CountOther(*dib, 60, kItemWidth, kWindow), 0);   // the frame runs along the whole item
    EXPECT_NE(dib->pixel(0, 7) == kWindow && dib->pixel(0, 8) == kWindow, true);

    Control name(PVLCOLORS_TEXTSELECT);
    dib = DrawItem(name, 5, ODS_FOCUS);
    EXPECT_EQ(CountOther(*dib, 60, kItemWidth, kWindow), 0);
    EXPECT_EQ(dib->pixel(0, 7), kWindow);
    EXPECT_EQ(dib->pixel(0, 8), kWindow);
}

TEST(ColorPaint, ColoursBrushAndDisabledText) {
    Control c(PVLCOLORS_NAMEONLY);
    const PVLCOLOR_COLORS colors = {RGB(0, 0, 200), RGB(255, 255, 0), nullptr};
    c.send(PVLCOLORM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colors));
    auto dib = DrawItem(c, 5);
    EXPECT_EQ(dib->pixel(kItemWidth - 2, 7), RGB(255, 255, 0));
    EXPECT_GT(CountPixels(*dib, 0, 60, RGB(0, 0, 200)), 0);

    HBRUSH brush = CreateSolidBrush(RGB(0, 128, 128));
    const PVLCOLOR_COLORS withBrush = {RGB(0, 0, 200), RGB(255, 255, 0), brush};
    c.send(PVLCOLORM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&withBrush));
    dib = DrawItem(c, 5);
    EXPECT_EQ(dib->pixel(kItemWidth - 2, 7), RGB(0, 128, 128));

    // A disabled control draws its names in gray, never in the text colour.
    EnableWindow(c.hwnd, FALSE);
    dib = DrawItem(c, 5);
    EXPECT_EQ(CountPixels(*dib, 0, 60, RGB(0, 0, 200)), 0);
    EXPECT_GT(CountPixels(*dib, 0, 60, GetSysColor(COLOR_GRAYTEXT)), 0);
    DestroyWindow(c.hwnd);
    DeleteObject(brush);
}

TEST(ColorPaint, GapBesideTheButtonTakesTheParentsBrush) {
    Control c(PVLCOLORS_CUSTOM, 200);
    HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
    c.parent.ctlColorBrush = brush;
    auto dib = pvltest::Render(c.hwnd);
    const int bw = c.clientSize().cy * 5 / 4;
    const int cy = c.clientSize().cy;
    for (int y : {0, cy / 2, cy - 1}) {
        EXPECT_EQ(dib->pixel(200 - bw - 1, y), RGB(10, 200, 30)) << y;
        EXPECT_EQ(dib->pixel(200 - bw - 2, y), RGB(255, 0, 255)) << y;   // the children are not printed
        EXPECT_EQ(dib->pixel(200 - bw, y), RGB(255, 0, 255)) << y;
    }
    DestroyWindow(c.hwnd);
    DeleteObject(brush);

    // Without a button there is no gap to paint.
    Control plain(0, 200);
    auto none = pvltest::Render(plain.hwnd);
    EXPECT_EQ(CountOther(*none, 0, 200, RGB(255, 0, 255)), 0);
}

TEST(ColorPaint, SelectionFieldShowsTheSelectedColour) {
    Control c(PVLCOLORS_CUSTOM, 200);
    c.send(CB_SETCURSEL, 6);   // "Red"
    auto dib = pvltest::Render(c.combo);
    EXPECT_GT(CountPixels(*dib, 0, dib->width(), kRed), 20);
    c.send(CB_SETCURSEL, 0);   // "(Custom)", no colour yet
    dib = pvltest::Render(c.combo);
    EXPECT_EQ(CountPixels(*dib, 0, dib->width(), kRed), 0);
    c.send(PVLCOLORM_SETCUSTOMCOLOR, 0, kRed);
    dib = pvltest::Render(c.combo);
    EXPECT_GT(CountPixels(*dib, 0, dib->width(), kRed), 20);
}

// Every name shows whole in the closed face and in the dropped list: the ink it leaves inside
// the face or its item is the ink of the same name drawn alone, unclipped, in the same font, and
// none is left outside; in fonts whose glyphs reach past their advance widths.
TEST(ColorPaint, NamesShowWholeInTheFaceAndTheDroppedList) {
    const char *const names[] = {"Mail", "Fill", "Till", "Li", "Still"};
    const int nNames = static_cast<int>(sizeof(names) / sizeof(names[0]));
    const COLORREF colors[] = {kRed, RGB(0, 128, 0), RGB(0, 0, 255), RGB(128, 128, 0), RGB(0, 128, 128),
                               PVLCOLOR_ENDOFLIST};
    const PVLCOLOR_LIST list = {nullptr, "Mail,Fill,Till,Li,Still", colors};
    for (const pvltest::FontCase &f : pvltest::kOverhangingFonts) {
        SCOPED_TRACE(f.name);
        Control c(0, 200);
        ASSERT_TRUE(c.send(PVLCOLORM_LOADCOLORS, TRUE, reinterpret_cast<LPARAM>(&list)));
        HFONT font = pvltest::CreateCaseFont(f);
        ASSERT_NE(font, nullptr);
        c.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        SetFocus(c.parent.hwnd());   // a focused face shows its name in the selection's colours
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(GetComboBoxInfo(c.combo, &info));
        int whole[nNames];
        for (int i = 0; i < nNames; i++) {
            whole[i] = pvltest::FreeTextInk(font, names[i]);
            ASSERT_GT(whole[i], 0) << names[i];
        }
        // The pixels of rc (the whole window without one) whose colour follows the text colour.
        const auto ink = [&](HWND hwnd, const RECT *rc) {
            std::unique_ptr<pvltest::Dib> shots[2];
            for (int k = 0; k < 2; k++) {
                const PVLCOLOR_COLORS colours = {k ? pvltest::kInkB : pvltest::kInkA, static_cast<COLORREF>(-1), nullptr};
                c.send(PVLCOLORM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colours));
                shots[k] = pvltest::Render(hwnd);
            }
            return rc ? pvltest::ChangedPixels(*shots[0], *shots[1], *rc) : pvltest::ChangedPixels(*shots[0], *shots[1]);
        };

        for (int i = 0; i < nNames; i++) {
            c.send(CB_SETCURSEL, i);
            EXPECT_EQ(ink(c.combo, &info.rcItem), whole[i]) << "face \"" << names[i] << "\"";
            EXPECT_EQ(ink(c.combo, nullptr), whole[i]) << "the whole combo box with \"" << names[i] << "\"";
        }

        c.send(CB_SETCURSEL, static_cast<WPARAM>(-1));   // no name in the selection's colours
        c.send(CB_SHOWDROPDOWN, TRUE);
        ASSERT_TRUE(IsWindowVisible(info.hwndList));
        int wholeInk = 0;
        for (int i = 0; i < nNames; i++) {
            RECT item;
            ASSERT_NE(SendMessageA(info.hwndList, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item)), LB_ERR);
            EXPECT_EQ(ink(info.hwndList, &item), whole[i]) << "list \"" << names[i] << "\"";
            wholeInk += whole[i];
        }
        EXPECT_EQ(ink(info.hwndList, nullptr), wholeInk) << "the whole list: the names' ink, none beside";
        c.send(CB_SHOWDROPDOWN, FALSE);
        DestroyWindow(c.hwnd);
        DeleteObject(font);
    }
}

TEST(ColorPaint, NoGdiObjectsLeakOverManyPaintsAndControls) {
    colortest::SharedParent();
    const long objects = pvltest::LiveGdiObjects();
    const long dcs = pvltest::LiveDCs();
    for (int round = 0; round < 20; round++) {
        Control c(PVLCOLORS_CUSTOM | (round % 4));
        HFONT font = CreateFontA(-12 - round, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
        c.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        c.send(CB_SETCURSEL, round % 17);
        for (int i = 0; i < 10; i++) {
            DrawItem(c, i, (i % 2 ? ODS_SELECTED : 0) | (i % 3 ? ODS_FOCUS : 0), i % 2 ? kRed : PVLCOLOR_CUSTOMITEM);
            pvltest::Render(c.hwnd);
            pvltest::Render(c.combo);
        }
        UpdateWindow(c.hwnd);
        DestroyWindow(c.hwnd);
        DeleteObject(font);
    }
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
    EXPECT_EQ(pvltest::LiveDCs(), dcs);
}
