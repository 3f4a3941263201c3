// The bitmap decoration: the twelve placements, stretching, tiling and brick rows, the best
// fit of a list, transparency, the embossed look, the dialog-editor picture, and no GDI leaks.
#include "tests/decor/decortest.h"

using decortest::Bounds;
using decortest::Count;
using decortest::MakeBitmap;
using decortest::Window;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 255, 0);
// After a render, any pixel still in this colour was left untouched by the control, so counting it
// measures how much the control did not paint.
const COLORREF kUnpainted = RGB(255, 0, 255);   // the fill of a rendering DIB

// Creates a bitmap control in the shared parent, whose style carries the placement bits. A null
// hbm skips PVLDBMPM_SETBITMAP, so the control starts with no single bitmap; the list and
// dialog-editor tests rely on that.
struct Picture : Window {
    Picture(DWORD style, HBITMAP hbm, int cx = 100, int cy = 80) : Window(PVLDBMP_CLASS_GLOBAL, style, "", cx, cy) {
        if (hbm) send(PVLDBMPM_SETBITMAP, 0, reinterpret_cast<LPARAM>(hbm));
    }
};

// Lets the case tables write a RECT inline, in the order left, top, right, bottom.
RECT Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

}  // namespace

// The horizontal offsets are 0, (100 - 20) / 2 = 40 and 100 - 20 = 80, and the vertical offsets
// are 0, (80 - 10) / 2 = 35 and 70. The unnamed values 12 and 15 are expected to land where
// PVLDBMPS_CENTER does. Stretch, tile and brick are expected to cover the whole 100 x 80 area.
TEST(DecorBitmap, TwelvePlacements) {
    // A 20 x 10 red picture in a 100 x 80 client area.
    HBITMAP hbm = MakeBitmap(20, 10, kRed);
    struct Case {
        int placement;
        RECT red;
    } cases[] = {
        {PVLDBMPS_TOPLEFT, Rect(0, 0, 20, 10)},      {PVLDBMPS_TOP, Rect(40, 0, 60, 10)},
        {PVLDBMPS_TOPRIGHT, Rect(80, 0, 100, 10)},   {PVLDBMPS_LEFT, Rect(0, 35, 20, 45)},
        {PVLDBMPS_CENTER, Rect(40, 35, 60, 45)},     {PVLDBMPS_RIGHT, Rect(80, 35, 100, 45)},
        {PVLDBMPS_BOTTOMLEFT, Rect(0, 70, 20, 80)},  {PVLDBMPS_BOTTOM, Rect(40, 70, 60, 80)},
        {PVLDBMPS_BOTTOMRIGHT, Rect(80, 70, 100, 80)}, {12, Rect(40, 35, 60, 45)},
        {15, Rect(40, 35, 60, 45)},                  {PVLDBMPS_STRETCH, Rect(0, 0, 100, 80)},
        {PVLDBMPS_TILE, Rect(0, 0, 100, 80)},        {PVLDBMPS_BRICK, Rect(0, 0, 100, 80)},
    };
    // A fresh control is made for each case, all showing the same bitmap, which is deleted only
    // once the loop is over.
    for (const Case &k : cases) {
        Picture p(k.placement, hbm);
        auto dib = pvltest::Render(p.hwnd);
        const RECT red = Bounds(*dib, kRed);
        EXPECT_TRUE(EqualRect(&red, &k.red)) << k.placement << ": " << red.left << "," << red.top << " " << red.right
                                             << "," << red.bottom;
        // Matching the red count to the area of the expected rectangle shows that no red lies
        // outside it and that the rectangle has no holes.
        const int area = (k.red.right - k.red.left) * (k.red.bottom - k.red.top);
        EXPECT_EQ(Count(*dib, kRed), area) << k.placement;
        EXPECT_EQ(Count(*dib, kUnpainted), 100 * 80 - area) << k.placement;   // no background of its own
    }
    DeleteObject(hbm);
}

// C++ division truncates, so -31 / 2 gives -15 where flooring would give -16. Bottom-right uses
// the full offsets (-31, -21): the marker lands at 60 - 31 = 29 and 45 - 21 = 24. Top centres only
// across, giving 45 and 45. The picture covers the client area, so no pixel stays unpainted.
TEST(DecorBitmap, OffsetsOfALargerPictureTruncateTowardZero) {
    // 131 x 101 in 100 x 80: offsets (-31 / 2, -21 / 2) = (-15, -10); a marker at (60, 45).
    HBITMAP hbm = MakeBitmap(131, 101, kRed, {60, 45, 62, 47}, kBlue);
    struct Case {
        int placement;
        POINT marker;
    } cases[] = {{PVLDBMPS_CENTER, {45, 35}}, {PVLDBMPS_BOTTOMRIGHT, {29, 24}}, {PVLDBMPS_TOP, {45, 45}}};
    for (const Case &k : cases) {
        Picture p(k.placement, hbm);
        auto dib = pvltest::Render(p.hwnd);
        const RECT blue = Bounds(*dib, kBlue);
        EXPECT_EQ(blue.left, k.marker.x) << k.placement;
        EXPECT_EQ(blue.top, k.marker.y) << k.placement;
        EXPECT_EQ(Count(*dib, kUnpainted), 0) << k.placement;
    }
    DeleteObject(hbm);
}

// Stretching 20 pixels to 100 scales by 5, so the colour boundary at x = 10 in the bitmap moves to
// x = 50.
TEST(DecorBitmap, StretchTileAndBrickRows) {
    // Stretched: the left half red, the right half blue over the whole area.
    HBITMAP halves = MakeBitmap(20, 10, kRed, {10, 0, 20, 10}, kBlue);
    Picture stretched(PVLDBMPS_STRETCH, halves);
    auto dib = pvltest::Render(stretched.hwnd);
    const RECT red = Bounds(*dib, kRed), blue = Bounds(*dib, kBlue);
    const RECT left = Rect(0, 0, 50, 80), right = Rect(50, 0, 100, 80);
    EXPECT_TRUE(EqualRect(&red, &left));
    EXPECT_TRUE(EqualRect(&blue, &right));
    DeleteObject(halves);

    // Tiles of 30 x 20 with a marker at their top-left corner; brick rows 1 and 3 start 15 to
    // the left.
    HBITMAP tile = MakeBitmap(30, 20, kRed, {0, 0, 2, 2}, kBlue);
    struct Case {
        int placement;
        int rowShift;
    } cases[] = {{PVLDBMPS_TILE, 0}, {PVLDBMPS_BRICK, 15}};
    for (const Case &k : cases) {
        Picture p(k.placement, tile);
        dib = pvltest::Render(p.hwnd);
        EXPECT_EQ(Count(*dib, kUnpainted), 0) << k.placement;
        // Rows of 20 fill the 80-pixel height in four rows, starting at y = 0, 20, 40 and 60.
        for (int row = 0; row < 4; row++) {
            // Odd brick rows start at -15, so their markers are checked at 15, 45 and 75. Plain
            // tiles put markers at 0, 30, 60 and 90 in every row.
            const int start = (row % 2) ? -k.rowShift : 0;
            for (int x = start; x < 100; x += 30) {
                if (x < 0) continue;
                EXPECT_EQ(dib->pixel(x, row * 20), kBlue) << k.placement << " row " << row << " x " << x;
            }
            // On a shifted row, x = 0 falls at column 15 of a tile that starts at -15, so it must
            // not hold that tile's top-left marker.
            if (row % 2 && k.rowShift) {
                EXPECT_NE(dib->pixel(0, row * 20), kBlue) << row;
            }
        }
    }
    DeleteObject(tile);
}

TEST(DecorBitmap, BestFitFromTheList) {
    HBITMAP wide = MakeBitmap(100, 50, kRed);
    HBITMAP square = MakeBitmap(60, 60, kBlue);
    // Lists end at a null handle.
    HBITMAP list[] = {wide, square, nullptr};
    // Two 60 x 60 bitmaps with the same score, told apart only by colour, so the returned handle
    // shows which of the two won.
    HBITMAP same[] = {square, MakeBitmap(60, 60, kGreen), nullptr};
    // The slack in the notes adds the width and height differences. At 200 x 200 the wide bitmap
    // scores (200 - 100) + (200 - 50) = 250 and the square scores 140 + 140 = 280, so the lower
    // score wins. At 50 x 40 the scores are 50 + 10 = 60 against 10 + 20 = 30.
    struct Case {
        HBITMAP *list;
        int cx, cy;
        HBITMAP expected;
    } cases[] = {
        {list, 80, 80, square},     // only the square fits: slack 40
        {list, 50, 40, square},     // neither fits: |slack| 30 against 60
        {list, 200, 200, wide},     // both fit: 250 against 280
        {list, 100, 50, wide},      // an exact fit
        {same, 70, 70, square},     // a tie goes to the first
        {same, 10, 10, square},
    };
    for (const Case &k : cases)
        EXPECT_EQ(PvlDecorBitmap_ChooseBitmap(k.list, k.cx, k.cy), k.expected) << k.cx << "x" << k.cy;

    // An empty list and a null list pointer both give null.
    HBITMAP empty[] = {nullptr};
    EXPECT_EQ(PvlDecorBitmap_ChooseBitmap(empty, 80, 80), nullptr);
    EXPECT_EQ(PvlDecorBitmap_ChooseBitmap(nullptr, 80, 80), nullptr);
    // A bitmap whose size cannot be read ends the search: a handle that is none, or another
    // kind of GDI object.
    HBITMAP broken[] = {square, reinterpret_cast<HBITMAP>(static_cast<ULONG_PTR>(0x1234)), wide, nullptr};
    // The square is valid and comes before the bad entry, yet the result is null, so the search
    // returns nothing rather than the best bitmap it had found so far.
    EXPECT_EQ(PvlDecorBitmap_ChooseBitmap(broken, 80, 80), nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
    HBITMAP notBitmaps[] = {square, reinterpret_cast<HBITMAP>(brush), wide, nullptr};
    EXPECT_EQ(PvlDecorBitmap_ChooseBitmap(notBitmaps, 80, 80), nullptr);
    DeleteObject(brush);

    // The control paints the best fit when it has no single bitmap.
    Picture p(PVLDBMPS_TOPLEFT, nullptr, 80, 80);
    // The control is expected to hand back the very pointer it was given, not an equal array.
    EXPECT_TRUE(p.send(PVLDBMPM_SETBITMAPLIST, 0, reinterpret_cast<LPARAM>(list)));
    EXPECT_EQ(reinterpret_cast<HBITMAP *>(p.send(PVLDBMPM_GETBITMAPLIST)), list);
    auto dib = pvltest::Render(p.hwnd);
    // At 80 x 80 the square is the best fit, as in the first case, and a top-left placement paints
    // exactly its 60 x 60 blue pixels.
    EXPECT_EQ(Count(*dib, kBlue), 60 * 60);
    EXPECT_EQ(Count(*dib, kRed), 0);
    HBITMAP single = MakeBitmap(10, 10, kGreen);
    // The list stays set, yet the single bitmap takes over: only its 10 x 10 green pixels appear.
    EXPECT_TRUE(p.send(PVLDBMPM_SETBITMAP, 0, reinterpret_cast<LPARAM>(single)));
    EXPECT_EQ(reinterpret_cast<HBITMAP>(p.send(PVLDBMPM_GETBITMAP)), single);
    dib = pvltest::Render(p.hwnd);
    EXPECT_EQ(Count(*dib, kGreen), 100);
    EXPECT_EQ(Count(*dib, kBlue), 0);
    // The control is destroyed before any bitmap it could still paint is deleted.
    DestroyWindow(p.hwnd);
    for (HBITMAP hbm : {wide, square, same[1], single}) DeleteObject(hbm);
}

// The parent's WM_CTLCOLOR reply supplies the background colour that shows through transparency.
// PVLDBMPS_DISABLED changes the look only while the window is disabled. When it does, the block's
// lower-right edge is lit, the pixels just above and left of it are in shadow, and the rest
// becomes button face.
TEST(DecorBitmap, TransparentAndDisabledLooks) {
    const COLORREF back = RGB(200, 230, 255);
    HBRUSH brush = CreateSolidBrush(back);
    HBITMAP hbm = MakeBitmap(20, 20, kGreen, {5, 5, 15, 15}, kRed);
    struct Case {
        DWORD style;
        bool enabled;
        COLORREF corner, middle;
    } cases[] = {
        {0, true, kGreen, kRed},
        {PVLDBMPS_TRANSPARENT, true, back, kRed},
        {PVLDBMPS_DISABLED, true, kGreen, kRed},
        {0, false, kGreen, kRed},   // disabled without the style: unchanged
        {PVLDBMPS_DISABLED, false, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE)},
        {PVLDBMPS_DISABLED | PVLDBMPS_TRANSPARENT, false, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE)},
    };
    for (const Case &k : cases) {
        Picture p(k.style, hbm, 20, 20);
        // These values hold only until the next Window is built, because SharedParent resets them
        // each time.
        p.parent.ctlColorBrush = brush;
        p.parent.ctlColorBk = back;
        EnableWindow(p.hwnd, k.enabled);
        auto dib = pvltest::Render(p.hwnd);
        EXPECT_EQ(dib->pixel(0, 0), k.corner) << std::hex << k.style << " " << k.enabled;
        EXPECT_EQ(dib->pixel(10, 10), k.middle) << std::hex << k.style << " " << k.enabled;
        if (!k.enabled && (k.style & PVLDBMPS_DISABLED)) {
            // The block covers 5..14, so (14, 14) lies on its lit lower-right edge and (4, 4) sits
            // just outside its upper-left corner.
            EXPECT_EQ(dib->pixel(14, 14), GetSysColor(COLOR_BTNHIGHLIGHT));
            EXPECT_EQ(dib->pixel(4, 4), GetSysColor(COLOR_BTNSHADOW));
        }
        EXPECT_EQ(decortest::BitmapPixel(hbm, 0, 0), kGreen);   // the caller's bitmap is untouched
    }

    // A picture on white, the usual highlight colour: the outline stays lit, the rest is face.
    HBITMAP onWhite = MakeBitmap(20, 20, RGB(255, 255, 255), {5, 5, 15, 15}, kRed);
    // Here the window is disabled with WS_DISABLED at creation instead of with EnableWindow. The
    // probe at (14, 8) checks that the block's whole right edge is lit, not just its corner.
    Picture p(PVLDBMPS_DISABLED | WS_DISABLED, onWhite, 20, 20);
    auto dib = pvltest::Render(p.hwnd);
    struct Probe {
        int x, y;
        COLORREF color;
    } probes[] = {{0, 0, GetSysColor(COLOR_BTNFACE)},      {10, 10, GetSysColor(COLOR_BTNFACE)},
                  {19, 19, GetSysColor(COLOR_BTNFACE)},    {14, 14, GetSysColor(COLOR_BTNHIGHLIGHT)},
                  {14, 8, GetSysColor(COLOR_BTNHIGHLIGHT)}, {4, 4, GetSysColor(COLOR_BTNSHADOW)}};
    for (const Probe &probe : probes) EXPECT_EQ(dib->pixel(probe.x, probe.y), probe.color) << probe.x << "," << probe.y;
    DestroyWindow(p.hwnd);
    DeleteObject(onWhite);
    DeleteObject(hbm);
    DeleteObject(brush);
}

// Inside a window of the editor host class, a control with no bitmap paints the placeholder
// picture from resource IDB_PVLDBMP_SAMPLE at its top-left corner and fills nothing beyond it.
TEST(DecorBitmap, DialogEditorShowsThePlaceholder) {
    decortest::RegisterOnce();
    HWND editor = decortest::MakeEditorHost("RWSWnd");
    HWND hwnd = CreateWindowA(PVLDBMP_CLASS_GLOBAL, "", WS_CHILD | PVLDBMPS_TOPLEFT, 0, 0, 120, 80, editor, nullptr,
                              nullptr, nullptr);
    // The baseline is taken after the control exists but before it paints. Any bitmap the paint
    // loads must therefore be freed again for the counts at the end to match.
    const long objects = pvltest::LiveGdiObjects();
    auto dib = pvltest::Render(hwnd);
    HBITMAP placeholder = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_PVLDBMP_SAMPLE));
    BITMAP bm;
    GetObjectA(placeholder, sizeof bm, &bm);
    for (POINT pt : {POINT{0, 0}, POINT{20, 12}, POINT{30, 30}, POINT{bm.bmWidth - 1, bm.bmHeight - 1}})
        EXPECT_EQ(dib->pixel(pt.x, pt.y), decortest::BitmapPixel(placeholder, pt.x, pt.y)) << pt.x << "," << pt.y;
    EXPECT_EQ(dib->pixel(bm.bmWidth, 0), kUnpainted);
    // The test's own copy of the placeholder and the DIB are GDI objects too, so both go before
    // the count is compared.
    DeleteObject(placeholder);
    dib.reset();
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects);   // the loaded picture goes after the paint
    DestroyWindow(editor);

    // Outside an editor a control without bitmaps draws nothing.
    Picture none(PVLDBMPS_TOPLEFT, nullptr);
    EXPECT_EQ(Count(*pvltest::Render(none.hwnd), kUnpainted), 100 * 80);
}

TEST(DecorBitmap, NoGdiObjectsLeakOverManyPaints) {
    // The shared parent is built here, before the baseline, so its one-time GDI objects are not
    // counted as a leak.
    decortest::SharedParent();
    HBITMAP hbm = MakeBitmap(17, 9, kRed, {0, 0, 3, 3}, kGreen);
    HBITMAP list[] = {hbm, nullptr};
    const long objects = pvltest::LiveGdiObjects();
    const long dcs = pvltest::LiveDCs();
    for (int placement = 0; placement < 16; placement++) {
        // Placements 0..15 take in both named and unnamed values, each combined with transparency
        // and the embossed look. Odd values get the single bitmap; even values rely only on the
        // list.
        Picture p(placement | PVLDBMPS_TRANSPARENT | PVLDBMPS_DISABLED, placement % 2 ? hbm : nullptr, 70, 50);
        p.send(PVLDBMPM_SETBITMAPLIST, 0, reinterpret_cast<LPARAM>(list));
        for (int i = 0; i < 4; i++) {
            // Each pass alternates between disabled and enabled, so both the plain and the
            // embossed drawing are repeated.
            EnableWindow(p.hwnd, i % 2);
            // Render's DIB is a temporary and is freed at once. InvalidateRect followed by
            // UpdateWindow then drives a real WM_PAINT, so both drawing paths are counted.
            pvltest::Render(p.hwnd);
            InvalidateRect(p.hwnd, nullptr, TRUE);
            UpdateWindow(p.hwnd);
        }
    }
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
    EXPECT_EQ(pvltest::LiveDCs(), dcs);
    DeleteObject(hbm);
}
