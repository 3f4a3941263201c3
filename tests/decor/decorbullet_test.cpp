// The bullet decoration: its bitmap from the kind, placement at either edge and centred,
// the background showing through the key colour, the embossed look, and no GDI leaks.
#include "tests/decor/decortest.h"

using decortest::BitmapPixel;
using decortest::Bounds;
using decortest::Count;
using decortest::Window;

namespace {

const COLORREF kBack = RGB(200, 230, 255);
const COLORREF kKey = RGB(255, 0, 255);
const COLORREF kBallRed = RGB(224, 0, 0);   // the face of bullet 0
const int kBullet = 12;

// All pixels of a bitmap, row by row.
std::vector<COLORREF> Pixels(HBITMAP hbm) {
    BITMAP bm;
    GetObjectA(hbm, sizeof bm, &bm);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < bm.bmHeight; y++)
        for (int x = 0; x < bm.bmWidth; x++) pixels.push_back(BitmapPixel(hbm, x, y));
    return pixels;
}

// A bullet on a parent that answers with a known background.
struct Bullet : Window {
    Bullet(DWORD style, int cx = 40, int cy = 20) : Window(PVLDBLT_CLASS_GLOBAL, style, "", cx, cy) {
        brush = CreateSolidBrush(kBack);
        parent.ctlColorBrush = brush;
        parent.ctlColorBk = kBack;
    }
    ~Bullet() {
        DestroyWindow(hwnd);
        parent.ctlColorBrush = nullptr;
        DeleteObject(brush);
    }
    HBRUSH brush;
};

}  // namespace

TEST(DecorBullet, KindChoosesTheBitmap) {
    decortest::RegisterOnce();
    for (int kind : {0, 7, 19, 20, 25, 255}) {
        Window w(PVLDBLT_CLASS_GLOBAL, kind, "", 20, 20);
        HBITMAP shown = reinterpret_cast<HBITMAP>(w.send(PVLDBLTM_GETBITMAP));
        ASSERT_TRUE(shown) << kind;
        HBITMAP expected = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_PVLDBLT_FIRST + (kind < 20 ? kind : 0)));
        EXPECT_EQ(Pixels(shown), Pixels(expected)) << kind;
        DeleteObject(expected);
    }
    Window first(PVLDBLT_CLASS_GLOBAL, 0, "", 20, 20);
    Window last(PVLDBLT_CLASS_GLOBAL, 19, "", 20, 20);
    EXPECT_NE(Pixels(reinterpret_cast<HBITMAP>(first.send(PVLDBLTM_GETBITMAP))),
              Pixels(reinterpret_cast<HBITMAP>(last.send(PVLDBLTM_GETBITMAP))));
}

TEST(DecorBullet, PlacedAtAnEdgeAndCentred) {
    HFONT font = CreateFontA(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    TEXTMETRICA tm = decortest::Metrics(font);

    struct Case {
        DWORD style;
        bool font;    // a large font set with WM_SETFONT
        int x, y;     // where the bullet's 12 x 12 square lands in a 40 x 30 client area
    } cases[] = {
        {0, false, 28, 0},
        {PVLDBLTS_LEFT, false, 0, 0},
        {PVLDBLTS_VCENTER, false, 28, 9},
        {PVLDBLTS_LEFT | PVLDBLTS_VCENTER, false, 0, 9},
        {PVLDBLTS_TEXTCENTER | PVLDBLTS_LEFT, true, 0, (tm.tmHeight - kBullet) / 2},
        {PVLDBLTS_TEXTCENTER | PVLDBLTS_VCENTER, true, 28, (tm.tmHeight - kBullet) / 2},   // the text line wins
    };
    for (const Case &k : cases) {
        Bullet b(k.style, 40, 30);
        if (k.font) b.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        auto dib = pvltest::Render(b.hwnd);
        const RECT red = Bounds(*dib, kBallRed);
        ASSERT_FALSE(IsRectEmpty(&red)) << std::hex << k.style;
        // The ball's face lies inside its square, one to three pixels from each side.
        EXPECT_GE(red.left, k.x + 1) << std::hex << k.style;
        EXPECT_LE(red.right, k.x + kBullet - 1) << std::hex << k.style;
        EXPECT_GE(red.top, k.y + 1) << std::hex << k.style;
        EXPECT_LE(red.bottom, k.y + kBullet - 1) << std::hex << k.style;
        // The key colour shows the parent's background, and the rest of the client area is filled.
        EXPECT_EQ(dib->pixel(k.x, k.y), kBack) << std::hex << k.style;
        EXPECT_EQ(Count(*dib, kKey), 0) << std::hex << k.style;
        EXPECT_EQ(dib->pixel(k.x ? 0 : 39, 29), kBack) << std::hex << k.style;
    }
    DeleteObject(font);

    // The system font is the default line: a bullet lower than it sits on the text line.
    Bullet small(PVLDBLTS_TEXTCENTER | PVLDBLTS_LEFT, 40, 30);
    auto dib = pvltest::Render(small.hwnd);
    tm = decortest::Metrics(GetStockObject(SYSTEM_FONT));
    EXPECT_GE(Bounds(*dib, kBallRed).top, std::max(0, static_cast<int>(tm.tmHeight - kBullet) / 2) + 1);
}

TEST(DecorBullet, CallersBitmapShownButNeverChanged) {
    Bullet b(PVLDBLTS_LEFT, 40, 20);
    HBITMAP own = decortest::MakeBitmap(10, 10, RGB(0, 255, 0), {2, 2, 8, 8}, RGB(0, 0, 255));
    const HBITMAP loaded = reinterpret_cast<HBITMAP>(b.send(PVLDBLTM_GETBITMAP));
    EXPECT_TRUE(b.send(PVLDBLTM_SETBITMAP, 0, reinterpret_cast<LPARAM>(own)));
    EXPECT_EQ(reinterpret_cast<HBITMAP>(b.send(PVLDBLTM_GETBITMAP)), own);
    auto dib = pvltest::Render(b.hwnd);
    EXPECT_EQ(dib->pixel(0, 0), kBack);                // green was the key
    EXPECT_EQ(dib->pixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(Count(*dib, RGB(0, 255, 0)), 0);
    EXPECT_EQ(BitmapPixel(own, 0, 0), RGB(0, 255, 0));  // the caller's bitmap is as it was
    b.send(PVLDBLTM_SETBITMAP, 0, reinterpret_cast<LPARAM>(loaded));
    DeleteObject(own);

    // Without a bitmap only the background is painted.
    b.send(PVLDBLTM_SETBITMAP, 0, 0);
    dib = pvltest::Render(b.hwnd);
    EXPECT_EQ(Count(*dib, kBack), 40 * 20);
}

TEST(DecorBullet, DisabledBulletIsEmbossed) {
    Bullet b(PVLDBLTS_LEFT, 40, 20);
    HBITMAP own = decortest::MakeBitmap(10, 10, RGB(0, 255, 0), {2, 2, 8, 8}, RGB(0, 0, 255));
    b.send(PVLDBLTM_SETBITMAP, 0, reinterpret_cast<LPARAM>(own));
    EnableWindow(b.hwnd, FALSE);
    auto dib = pvltest::Render(b.hwnd);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                   shadow = GetSysColor(COLOR_BTNSHADOW);
    // The block (2..7) has its right and bottom edges lit, the background just above and left
    // of it is in shadow, everything else of the bitmap is face.
    struct Probe {
        int x, y;
        COLORREF color;
    } probes[] = {
        {7, 7, light}, {7, 4, light}, {4, 7, light}, {5, 5, face}, {2, 2, face},
        {1, 1, shadow}, {1, 4, shadow}, {4, 1, shadow}, {1, 7, face},
        {8, 8, face}, {0, 0, face}, {9, 9, face},
    };
    for (const Probe &p : probes) EXPECT_EQ(dib->pixel(p.x, p.y), p.color) << p.x << "," << p.y;
    EXPECT_EQ(Count(*dib, RGB(0, 0, 255)), 0);
    EXPECT_EQ(dib->pixel(20, 10), kBack);   // beside the bitmap: the background
    EnableWindow(b.hwnd, TRUE);
    dib = pvltest::Render(b.hwnd);
    EXPECT_EQ(dib->pixel(5, 5), RGB(0, 0, 255));
    b.send(PVLDBLTM_SETBITMAP, 0, 0);
    DeleteObject(own);
}

TEST(DecorBullet, NoGdiObjectsLeak) {
    decortest::SharedParent();
    const long objects = pvltest::LiveGdiObjects();
    const long dcs = pvltest::LiveDCs();
    for (int kind = 0; kind < PVLDBLT_KINDS; kind++) {
        Window w(PVLDBLT_CLASS_GLOBAL, kind | PVLDBLTS_VCENTER, "", 30, 30);
        for (int i = 0; i < 5; i++) {
            EnableWindow(w.hwnd, i % 2);
            pvltest::Render(w.hwnd);
            InvalidateRect(w.hwnd, nullptr, TRUE);
            UpdateWindow(w.hwnd);
        }
    }
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
    EXPECT_EQ(pvltest::LiveDCs(), dcs);
}
