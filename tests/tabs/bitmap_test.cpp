// The bitmap helpers: colour replacement, the disabled look, copying, the owner-drawn bitmap
// button and the solid fill, checked pixel by pixel in memory DCs.
#include "tabs/pvlutil.h"
#include "tests/support/pvltest.h"
#include "tests/tabs/gdi_balance.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const COLORREF kKey = RGB(0, 128, 128);       // background of the test bitmaps
const COLORREF kInk = RGB(0, 0, 128);         // their foreground
// The Dib constructor's default fill too, so a pixel no helper touched still reads kPaper.
const COLORREF kPaper = RGB(255, 0, 255);     // what the DIBs start as
// Set as the DC's background colour with a hollow brush, so this colour can reach the drawing only
// from the DC, not from the brush.
const COLORREF kParentBk = RGB(40, 160, 70);  // the parent's answer to WM_CTLCOLORBTN

COLORREF Sys(int index) { return GetSysColor(index); }

struct Rect {
    int left, top, right, bottom;
};

// Bitmap formats the helpers meet: the screen's own, and DIB sections.
using BitmapFactory = std::function<HBITMAP(int, int)>;

// A bitmap of the screen's depth; only the screen DC is released here, and the bitmap is the
// caller's to delete.
HBITMAP ScreenBitmap(int cx, int cy) {
    HDC screen = GetDC(nullptr);
    HBITMAP hbm = CreateCompatibleBitmap(screen, cx, cy);
    ReleaseDC(nullptr, screen);
    return hbm;
}

// A positive biHeight makes a bottom-up DIB; its bits pointer is not kept, as the tests read
// pixels through a DC.
HBITMAP DibBitmap(int cx, int cy, int bits) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = cx;
    bi.bmiHeader.biHeight = cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = (WORD)bits;
    bi.bmiHeader.biCompression = BI_RGB;
    void *pv = nullptr;
    return CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pv, nullptr, 0);
}

struct Format {
    const char *name;
    BitmapFactory make;
};

// Every colour test runs once per format, with SCOPED_TRACE naming the format in a failure.
const Format kFormats[] = {
    {"screen compatible", ScreenBitmap},
    {"24-bit DIB", [](int cx, int cy) { return DibBitmap(cx, cy, 24); }},
    {"32-bit DIB", [](int cx, int cy) { return DibBitmap(cx, cy, 32); }},
};

// Runs f with a memory DC that holds hbm.
void WithBitmapDC(HBITMAP hbm, const std::function<void(HDC)> &f) {
    // The old bitmap is selected back before DeleteDC, so hbm leaves the DC and the caller can
    // select it elsewhere or delete it.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, hbm);
    f(dc);
    SelectObject(dc, old);
    DeleteDC(dc);
}

// Fills the bitmap with bg, then paints the given rectangles.
void Paint(HBITMAP hbm, COLORREF bg, const std::vector<std::pair<Rect, COLORREF>> &blocks) {
    WithBitmapDC(hbm, [&](HDC dc) {
        BITMAP bm;
        GetObjectA(hbm, sizeof(bm), &bm);
        // The size comes from the bitmap itself; the blocks then follow in order, a later one over
        // an earlier. Rect's right and bottom are exclusive: {2, 2, 5, 4} is a 3 x 2 block at (2,
        // 2).
        PvlFillSolidRect(dc, 0, 0, bm.bmWidth, bm.bmHeight, bg);
        for (const auto &b : blocks)
            PvlFillSolidRect(dc, b.first.left, b.first.top, b.first.right - b.first.left,
                             b.first.bottom - b.first.top, b.second);
    });
}

// rows[y][x] with y from the top, read with GetPixel as COLORREFs so that all three formats
// compare alike.
std::vector<std::vector<COLORREF>> Pixels(HBITMAP hbm) {
    BITMAP bm;
    GetObjectA(hbm, sizeof(bm), &bm);
    std::vector<std::vector<COLORREF>> rows(bm.bmHeight, std::vector<COLORREF>(bm.bmWidth));
    WithBitmapDC(hbm, [&](HDC dc) {
        for (int y = 0; y < bm.bmHeight; ++y)
            for (int x = 0; x < bm.bmWidth; ++x) rows[y][x] = GetPixel(dc, x, y);
    });
    return rows;
}

// The raw bits: a monochrome row is padded to a whole WORD, so a 16-pixel row is 2 bytes.
std::vector<BYTE> MonoBits(HBITMAP hbm, int bytes) {
    std::vector<BYTE> bits(bytes);
    GetBitmapBits(hbm, bytes, bits.data());
    return bits;
}

using BitmapHelpers = GdiBalanceTest;

// ---- colour replacement ---------------------------------------------------------------------

TEST_F(BitmapHelpers, ReplaceColorChangesExactlyThePixelsOfThatColour) {
    // kNear differs from kFrom by one in blue, so only an exact match may change.
    const COLORREF kFrom = RGB(200, 30, 30), kNear = RGB(200, 30, 31), kTo = RGB(20, 220, 90);
    for (const auto &format : kFormats) {
        SCOPED_TRACE(format.name);
        HBITMAP hbm = format.make(9, 7);
        ASSERT_TRUE(hbm);
        // A 9 x 7 image of kFrom holding a 3 x 2 kNear block at (2, 2) and a 3 x 3 kInk block at
        // (6, 0).
        Paint(hbm, kFrom, {{{2, 2, 5, 4}, kNear}, {{6, 0, 9, 3}, kInk}});
        const auto before = Pixels(hbm);
        PvlReplaceBitmapColor(hbm, kFrom, kTo);
        const auto after = Pixels(hbm);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) {
                SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
                EXPECT_EQ(after[y][x], before[y][x] == kFrom ? kTo : before[y][x]);
            }
        EXPECT_EQ(after[0][0], kTo);
        // Row 3, column 3 lies inside the kNear block.
        EXPECT_EQ(after[3][3], kNear);
        DeleteObject(hbm);
    }
}

TEST_F(BitmapHelpers, ReplaceColorLeavesMonochromeBitmapsAlone) {
    // Each row is already WORD-aligned, as CreateBitmap needs. A helper that changed monochrome
    // bitmaps would turn every black pixel white and then every pixel black, and the read-back
    // would differ from the pattern.
    const BYTE pattern[2 * 2] = {0xA5, 0x0F, 0x3C, 0xF0};   // 16 x 2, word-aligned rows
    HBITMAP hbm = CreateBitmap(16, 2, 1, 1, pattern);
    ASSERT_TRUE(hbm);
    PvlReplaceBitmapColor(hbm, RGB(0, 0, 0), RGB(255, 255, 255));
    PvlReplaceBitmapColor(hbm, RGB(255, 255, 255), RGB(0, 0, 0));
    EXPECT_EQ(MonoBits(hbm, 4), std::vector<BYTE>(pattern, pattern + 4));
    DeleteObject(hbm);
}

// No expectation: the calls need only return, given a null handle and a brush handle passed as a
// bitmap.
TEST_F(BitmapHelpers, ReplaceColorIgnoresWhatIsNoBitmap) {
    PvlReplaceBitmapColor(nullptr, kKey, kInk);
    HBRUSH hbr = CreateSolidBrush(kKey);
    PvlReplaceBitmapColor((HBITMAP)hbr, kKey, kInk);
    DeleteObject(hbr);
}

// ---- disabled look --------------------------------------------------------------------------

// The disabled look of a picture given as a character map ('#' foreground, '.' background):
// 'H' highlight, 'S' shadow, '.' the colour of pixel (0, 0).
struct DisableCase {
    const char *name;
    std::vector<std::string> picture;
    std::vector<std::string> expected;
};

TEST_F(BitmapHelpers, DisabledLookOutlinesTheForegroundInHighlightAndShadow) {
    // The expected maps follow one rule: with F the foreground and F' it moved one pixel up and
    // left, shadow goes where F' lies outside F and highlight where F lies outside F'. For
    // "block", F' covers (1, 1)-(2, 2), so (2, 2) is in both and turns background.
    const DisableCase cases[] = {
        {"block",
         {"......",
          "......",
          "..##..",
          "..##..",
          "......",
          "......"},
         {"......",
          ".SS...",
          ".S.H..",
          "..HH..",
          "......",
          "......"}},
        {"last row and column",
         {".....",
          "....#",
          ".....",
          ".....",
          "..###"},
         {"...S.",
          "....H",
          ".....",
          ".SSS.",
          "..HHH"}},
        {"only the last of a diagonal",
         {".....",
          ".#...",
          "..#..",
          "...#.",
          "....."},
         {"S....",
          ".....",
          ".....",
          "...H.",
          "....."}},
        {"background taken from the corner",
         {"####",
          "####",
          "##.#",
          "####"},
         {"....",
          ".S..",
          "..H.",
          "...."}},
    };
    // Read at run time, so the expectations hold under any colour scheme.
    const COLORREF kHighlight = Sys(COLOR_BTNHIGHLIGHT), kShadow = Sys(COLOR_BTNSHADOW);
    // PvlEmbossBitmap draws the same outline on a ground of its own instead of the background.
    const COLORREF kGround = RGB(200, 180, 20);
    for (const auto &format : kFormats) {
        for (const bool onGround : {false, true}) {
            for (const auto &c : cases) {
                SCOPED_TRACE(std::string(format.name) + ": " + c.name + (onGround ? ", on a ground" : ""));
                const int w = (int)c.picture[0].size(), h = (int)c.picture.size();
                HBITMAP hbm = format.make(w, h);
                std::vector<std::pair<Rect, COLORREF>> blocks;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (c.picture[y][x] == '#') blocks.push_back({{x, y, x + 1, y + 1}, kInk});
                // The background is whatever pixel (0, 0) holds, foreground or not.
                const COLORREF bg = c.picture[0][0] == '#' ? kInk : kKey;
                // All key colour first, then each '#' as a single ink pixel.
                Paint(hbm, kKey, blocks);
                if (onGround) PvlEmbossBitmap(hbm, kGround);
                else PvlDisableBitmap(hbm);
                const auto after = Pixels(hbm);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
                        const char e = c.expected[y][x];
                        // '.' stands for the ground on an embossed bitmap and for pixel (0, 0)'s
                        // colour on a disabled one.
                        const COLORREF want = e == 'H' ? kHighlight : e == 'S' ? kShadow : onGround ? kGround : bg;
                        EXPECT_EQ(after[y][x], want);
                    }
                DeleteObject(hbm);
            }
        }
    }
}

// ---- copy -----------------------------------------------------------------------------------

TEST_F(BitmapHelpers, CopyHasTheOriginalsFormatAndPixelsAndLivesApart) {
    for (const auto &format : kFormats) {
        SCOPED_TRACE(format.name);
        HBITMAP hbm = format.make(11, 6);
        Paint(hbm, kKey, {{{1, 1, 4, 5}, kInk}, {{8, 0, 11, 2}, RGB(250, 240, 1)}});
        HBITMAP copy = PvlCopyBitmap(hbm);
        ASSERT_TRUE(copy);
        // A new handle, not the original given back.
        EXPECT_NE(copy, hbm);
        BITMAP a, b;
        GetObjectA(hbm, sizeof(a), &a);
        GetObjectA(copy, sizeof(b), &b);
        EXPECT_EQ(b.bmWidth, 11);
        EXPECT_EQ(b.bmHeight, 6);
        EXPECT_EQ(b.bmBitsPixel, a.bmBitsPixel);
        EXPECT_EQ(Pixels(copy), Pixels(hbm));
        // Changing the copy leaves the original as it was.
        const auto original = Pixels(hbm);
        // The copy repainted wholly in ink: the original's pixels must stay, so the two share no
        // bits.
        Paint(copy, kInk, {});
        EXPECT_EQ(Pixels(hbm), original);
        DeleteObject(copy);
        DeleteObject(hbm);
    }
}

TEST_F(BitmapHelpers, CopyOfAMonochromeBitmapStaysMonochrome) {
    // 16 x 3 at 2 bytes a row: 6 bytes in all.
    const BYTE pattern[2 * 3] = {0x81, 0x7E, 0x55, 0xAA, 0xFF, 0x00};
    HBITMAP hbm = CreateBitmap(16, 3, 1, 1, pattern);
    HBITMAP copy = PvlCopyBitmap(hbm);
    ASSERT_TRUE(copy);
    BITMAP bm;
    GetObjectA(copy, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(MonoBits(copy, 6), std::vector<BYTE>(pattern, pattern + 6));
    DeleteObject(copy);
    DeleteObject(hbm);
}

TEST_F(BitmapHelpers, CopyOfNothingIsNull) {
    EXPECT_EQ(PvlCopyBitmap(nullptr), nullptr);
    // Deleted at once: a handle that names no bitmap any more.
    HBITMAP gone = CreateBitmap(4, 4, 1, 1, nullptr);
    DeleteObject(gone);
    EXPECT_EQ(PvlCopyBitmap(gone), nullptr);
}

// ---- solid fill -----------------------------------------------------------------------------

TEST_F(BitmapHelpers, FillSolidRectFillsExactlyItsRectangle) {
    pvltest::Dib dib(10, 8);
    // Width 5 and height 4 from (2, 3): columns 2..6 and rows 3..6 change, column 7 and row 7 stay
    // kPaper.
    PvlFillSolidRect(dib.dc(), 2, 3, 5, 4, kInk);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 7 && y >= 3 && y < 7;
            EXPECT_EQ(dib.pixel(x, y), inside ? kInk : kPaper) << x << "," << y;
        }
}

// ---- bitmap button --------------------------------------------------------------------------

LRESULT CALLBACK ButtonParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CTLCOLORBTN) {
        SetBkColor((HDC)wParam, kParentBk);
        return (LRESULT)GetStockObject(NULL_BRUSH);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A parent that answers WM_CTLCOLORBTN with its own background, holding one owner-drawn button.
class ButtonTest : public BitmapHelpers {
protected:
    static const int kW = 80, kH = 48;

    // Registering again in a later test fails with the class already there, and CreateWindowA then
    // uses the earlier registration. The windows are made before the base SetUp and destroyed
    // after the base TearDown, so the base fixture's steps enclose only the test body.
    void SetUp() override {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ButtonParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PvlBitmapButtonParent";
        RegisterClassA(&wc);
        parent_ = CreateWindowA("PvlBitmapButtonParent", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                wc.hInstance, nullptr);
        button_ = CreateWindowA("BUTTON", "Hi", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, kW, kH, parent_,
                                (HMENU)1, wc.hInstance, nullptr);
        BitmapHelpers::SetUp();
    }
    void TearDown() override {
        BitmapHelpers::TearDown();
        DestroyWindow(parent_);
    }

    // The button's picture: a 10 x 8 bitmap of the key colour with a 6 x 4 block of ink at (2, 2).
    static HBITMAP MakePicture() {
        HBITMAP hbm = ScreenBitmap(10, 8);
        Paint(hbm, kKey, {{{2, 2, 8, 6}, kInk}});
        return hbm;
    }

    // Builds the DRAWITEMSTRUCT a parent gets with WM_DRAWITEM, pointed at a fresh kPaper DIB.
    // notify false passes no parent and picture false no bitmap. Each call makes and deletes its
    // own picture, as the helper changes the bitmap it is given.
    std::unique_ptr<pvltest::Dib> Draw(UINT state, int placement, bool notify = true, bool picture = true) {
        auto dib = std::make_unique<pvltest::Dib>(kW, kH, kPaper);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = 1;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = state;
        dis.hwndItem = button_;
        dis.hDC = dib->dc();
        dis.rcItem = {0, 0, kW, kH};
        HBITMAP hbm = picture ? MakePicture() : nullptr;
        PvlDrawBitmapButton(notify ? parent_ : nullptr, &dis, hbm, placement);
        if (hbm) DeleteObject(hbm);
        // The helper must leave the DC in OPAQUE mode.
        EXPECT_EQ(GetBkMode(dib->dc()), OPAQUE);
        return dib;
    }

    // Bounding box of the pixels of one colour inside the frame.
    static RECT Find(const pvltest::Dib &dib, COLORREF color) {
        // Skips a 2-pixel border so the frame and outer bevel are never counted; with no match the
        // box stays {INT_MAX, INT_MAX, INT_MIN, INT_MIN}, which Found reads as none. right and
        // bottom are exclusive.
        RECT rc = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 2; y < kH - 2; ++y)
            for (int x = 2; x < kW - 2; ++x)
                if (dib.pixel(x, y) == color) {
                    rc.left = std::min(rc.left, (LONG)x);
                    rc.top = std::min(rc.top, (LONG)y);
                    rc.right = std::max(rc.right, (LONG)x + 1);
                    rc.bottom = std::max(rc.bottom, (LONG)y + 1);
                }
        return rc;
    }
    static bool Found(const RECT &rc) { return rc.left != INT_MAX; }

    HWND parent_ = nullptr;
    HWND button_ = nullptr;
};

TEST_F(ButtonTest, FrameLeavesCornersToTheParentsBackground) {
    const COLORREF black = RGB(0, 0, 0);
    for (bool notify : {true, false}) {
        SCOPED_TRACE(notify ? "with parent" : "without parent");
        auto dib = Draw(0, 5, notify);
        // With a parent the corners take its kParentBk from WM_CTLCOLORBTN; without one they keep
        // the DIB's kPaper.
        const COLORREF corner = notify ? kParentBk : kPaper;
        for (POINT p : {POINT{0, 0}, POINT{kW - 1, 0}, POINT{0, kH - 1}, POINT{kW - 1, kH - 1}})
            EXPECT_EQ(dib->pixel(p.x, p.y), corner) << p.x << "," << p.y;
        for (POINT p : {POINT{1, 0}, POINT{kW - 2, 0}, POINT{0, 1}, POINT{0, kH - 2}, POINT{kW - 1, 1},
                        POINT{kW - 1, kH - 2}, POINT{1, kH - 1}, POINT{kW - 2, kH - 1}, POINT{kW / 2, 0}})
            EXPECT_EQ(dib->pixel(p.x, p.y), black) << p.x << "," << p.y;
    }
}

TEST_F(ButtonTest, BevelOfReleasedPressedAndFocusedButtons) {
    const COLORREF black = RGB(0, 0, 0), face = Sys(COLOR_BTNFACE), hi = Sys(COLOR_BTNHIGHLIGHT),
                   sh = Sys(COLOR_BTNSHADOW);
    struct Probe {
        int x, y;
        COLORREF color;
    };
    struct {
        const char *name;
        UINT state;
        std::vector<Probe> probes;
    } cases[] = {
        {"released",
         0,
         {{1, 1, hi}, {2, 2, hi}, {1, kH - 3, hi}, {kW - 3, 1, hi}, {kW - 2, 1, sh}, {1, kH - 2, sh},
          {kW - 3, 2, sh}, {2, kH - 3, sh}, {kW - 2, kH - 2, sh}, {3, 3, face}, {kW - 4, kH - 4, face}}},
        {"focused",
         ODS_FOCUS,
         {{1, 1, black}, {kW - 2, kH - 2, black}, {2, 2, hi}, {3, 3, hi}, {kW - 3, 2, sh}, {kW - 4, 3, sh},
          {5, 5, face}}},
        {"pressed",
         ODS_SELECTED,
         {{1, 1, black}, {kW - 2, kH - 2, black}, {2, 2, sh}, {2, kH - 3, sh}, {kW - 3, 2, sh}, {3, 3, face},
          {kW - 3, kH - 3, face}, {kW - 3, 3, face}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto dib = Draw(c.state, 5);
        for (const auto &p : c.probes) EXPECT_EQ(dib->pixel(p.x, p.y), p.color) << p.x << "," << p.y;
        // Pixels of the key colour inside the frame would show the picture's background left
        // unreplaced.
        EXPECT_FALSE(Found(Find(*dib, kKey)));   // the picture's background took the face colour
    }
}

TEST_F(ButtonTest, FocusRectangleSurroundsTheContent) {
    const COLORREF face = Sys(COLOR_BTNFACE);
    auto released = Draw(0, 5);
    auto focused = Draw(ODS_FOCUS, 5);
    // Focused: frame 2, bevel 2, so the dotted rectangle runs along row and column 4.
    int changed = 0;
    // A dotted line changes about every other pixel; at kW = 80 the row has 72 pixels and more
    // than 24 must change.
    for (int x = 4; x < kW - 4; ++x) changed += focused->pixel(x, 4) != face;
    EXPECT_GT(changed, (kW - 8) / 3);
    for (int x = 4; x < kW - 4; ++x) EXPECT_EQ(released->pixel(x, 4), face);
}

TEST_F(ButtonTest, PressedPictureSitsOnePixelRightAndDown) {
    // 3 + (80 - 6 - 10) / 2 = 35 plus the block's offset 2 gives x 37; 3 + (48 - 6 - 8) / 2 = 20
    // plus 2 gives y 22; the block spans (37, 22)-(43, 26).
    RECT released = Find(*Draw(0, 5), kInk);
    const RECT focused = Find(*Draw(ODS_FOCUS, 5), kInk);
    const RECT pressed = Find(*Draw(ODS_SELECTED, 5), kInk);
    ASSERT_TRUE(Found(released));
    // Placed in the middle of the content: frame 1 and bevel 2 leave (3, 3) - (kW - 3, kH - 3).
    EXPECT_EQ(released.left, 3 + (kW - 6 - 10) / 2 + 2);
    EXPECT_EQ(released.top, 3 + (kH - 6 - 8) / 2 + 2);
    EXPECT_EQ(released.right - released.left, 6);
    EXPECT_EQ(released.bottom - released.top, 4);
    // The thicker frame of a focused button does not move the picture.
    EXPECT_TRUE(EqualRect(&focused, &released));
    OffsetRect(&released, 1, 1);
    EXPECT_TRUE(EqualRect(&pressed, &released));
}

TEST_F(ButtonTest, PlacementPutsThePictureBesideTheCaption) {
    const COLORREF text = Sys(COLOR_BTNTEXT);
    ASSERT_NE(text, kInk);
    // Placements 1 to 4 put the picture left of, right of, above and below the caption, each
    // checked on the two bounding boxes; text must differ from ink, or Find could not tell them
    // apart.
    for (int placement = 1; placement <= 4; ++placement) {
        SCOPED_TRACE(testing::Message() << "placement " << placement);
        auto dib = Draw(0, placement);
        const RECT pic = Find(*dib, kInk);
        const RECT cap = Find(*dib, text);
        ASSERT_TRUE(Found(pic));
        ASSERT_TRUE(Found(cap));
        switch (placement) {
        case 1: EXPECT_LE(pic.right, cap.left); break;
        case 2: EXPECT_LE(cap.right, pic.left); break;
        case 3: EXPECT_LE(pic.bottom, cap.top); break;
        case 4: EXPECT_LE(cap.bottom, pic.top); break;
        }
    }
    // Centring alone, even with a caption: no text at all.
    for (int placement : {0, 5, 6}) {
        SCOPED_TRACE(testing::Message() << "placement " << placement);
        auto dib = Draw(0, placement);
        EXPECT_FALSE(Found(Find(*dib, text)));
        EXPECT_TRUE(Found(Find(*dib, kInk)));
    }
}

TEST_F(ButtonTest, CaptionAloneWithoutPicture) {
    // Placement 1 with no bitmap still draws the caption, and no ink appears.
    auto dib = Draw(0, 1, true, false);
    EXPECT_TRUE(Found(Find(*dib, Sys(COLOR_BTNTEXT))));
    EXPECT_FALSE(Found(Find(*dib, kInk)));
}

TEST_F(ButtonTest, DisabledButtonShowsTheOutlineAndGrayCaption) {
    const COLORREF face = Sys(COLOR_BTNFACE), hi = Sys(COLOR_BTNHIGHLIGHT), sh = Sys(COLOR_BTNSHADOW);
    auto dib = Draw(ODS_DISABLED, 5);
    EXPECT_FALSE(Found(Find(*dib, kInk)));
    // The 6 x 4 block at (2, 2) of the picture, placed at (31, 20).
    const int px = 3 + (kW - 6 - 10) / 2, py = 3 + (kH - 6 - 8) / 2;
    // Picture pixels (2..7, 2..5) land at (37..42, 22..25); the probes follow the same outline
    // rule as the disabled-look cases, picture coordinates offset by (px, py).
    EXPECT_EQ(dib->pixel(px + 7, py + 2), hi);   // right column of the block
    EXPECT_EQ(dib->pixel(px + 2, py + 5), hi);   // bottom row
    EXPECT_EQ(dib->pixel(px + 1, py + 1), sh);   // above and left of it
    EXPECT_EQ(dib->pixel(px + 5, py + 1), sh);
    EXPECT_EQ(dib->pixel(px + 1, py + 4), sh);
    EXPECT_EQ(dib->pixel(px + 4, py + 3), face); // the inside is gone
    EXPECT_EQ(dib->pixel(px + 8, py + 6), face);

    // A disabled caption must not be drawn in the normal text colour.
    auto captioned = Draw(ODS_DISABLED, 1);
    EXPECT_FALSE(Found(Find(*captioned, Sys(COLOR_BTNTEXT))));
    COLORREF gray = Sys(COLOR_GRAYTEXT);
    // Where gray text would match the face, the expected caption colour is 128 gray on a 192 gray
    // face and 192 gray otherwise.
    if (gray == face) gray = gray == RGB(192, 192, 192) ? RGB(128, 128, 128) : RGB(192, 192, 192);
    EXPECT_TRUE(Found(Find(*captioned, gray)));
}

TEST_F(ButtonTest, PictureGivenIsChangedAndNothingLeaks) {
    HBITMAP hbm = MakePicture();
    pvltest::Dib dib(kW, kH);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.hwndItem = button_;
    dis.hDC = dib.dc();
    dis.rcItem = {0, 0, kW, kH};
    // Taken after the DIB and the picture exist, so only what the four draws leave behind counts.
    const long objects = pvltest::LiveGdiObjects(), dcs = pvltest::LiveDCs();
    for (UINT state : {0u, (UINT)ODS_FOCUS, (UINT)ODS_SELECTED, (UINT)ODS_DISABLED}) {
        dis.itemState = state;
        PvlDrawBitmapButton(parent_, &dis, hbm, 1);
    }
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
    EXPECT_EQ(pvltest::LiveDCs(), dcs);
    // The key colour was replaced in the caller's bitmap.
    EXPECT_EQ(Pixels(hbm)[0][0], Sys(COLOR_BTNFACE));
    DeleteObject(hbm);
}

}  // namespace
