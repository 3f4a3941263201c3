// Drawing a title's text with "...": the longest start that fits followed by "...", only
// "..." when nothing fits, the alignments, several lines, and the embossed pass's offset.
// Each drawing is compared with the pieces drawn where they belong.
#include "tests/decor/decortest.h"
#include <functional>
#include <memory>

namespace {

// Every rectangle these tests draw into must fit inside this 240 x 40 canvas.
const int kWidth = 240;
const int kHeight = 40;

// The white canvas and the TRANSPARENT background mode mean text changes only glyph pixels. Two
// drawings then differ only where their ink differs.
std::unique_ptr<pvltest::Dib> Paint(const std::function<void(HDC)> &draw) {
    auto dib = std::make_unique<pvltest::Dib>(kWidth, kHeight, RGB(255, 255, 255));
    SetBkMode(dib->dc(), TRANSPARENT);
    draw(dib->dc());
    return dib;
}

// Measures in a fresh Dib's DC, made like the one Paint uses, so widths match the font the text is
// drawn in.
SIZE Extent(const std::string &text) {
    pvltest::Dib dib(1, 1);
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dib.dc(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// Counts the pixels that differ between two canvases; 0 means the drawings are identical.
int Differences(const pvltest::Dib &a, const pvltest::Dib &b) {
    int n = 0;
    for (int y = 0; y < kHeight; y++)
        for (int x = 0; x < kWidth; x++) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The pieces of one line drawn from x on the vertically centred line of rc.
std::unique_ptr<pvltest::Dib> Pieces(const RECT &rc, int x, const std::vector<std::string> &pieces) {
    return Paint([&](HDC hdc) {
        // Centres one line vertically: a 16-pixel line in a rectangle from 5 to 35 starts at 5 +
        // (30 - 16) / 2 = 12.
        const int y = rc.top + ((rc.bottom - rc.top) - Extent("A").cy) / 2;
        int at = x;
        for (const std::string &piece : pieces) {
            TextOutA(hdc, at, y, piece.c_str(), static_cast<int>(piece.size()));
            // Each piece starts where the previous one's measured width ends, so "Hell" followed
            // by "..." reads as a single run.
            at += Extent(piece).cx;
        }
    });
}

std::unique_ptr<pvltest::Dib> Ellipsis(const char *text, RECT rc, UINT format, int offset = 0) {
    // A length of -1 makes the text NUL-terminated. The offset is passed through unchanged.
    return Paint([&](HDC hdc) { PvlDecor_DrawTextEllipsis(hdc, text, -1, &rc, format, offset); });
}

}  // namespace

// One pixel short of "Hello..." drops a character to give "Hell...". When even "H..." does not
// fit, only "..." is drawn.
TEST(DecorEllipsis, ShortensToTheLongestStartThatFits) {
    const int hello = Extent("Hello").cx;
    const int dots = Extent("...").cx;
    const int whole = Extent("Hello world").cx;
    struct Case {
        int width;
        std::vector<std::string> pieces;
    } cases[] = {
        {whole, {"Hello world"}},   // fits exactly: drawn whole
        {whole + 20, {"Hello world"}},
        {hello + dots, {"Hello", "..."}},
        {hello + dots - 1, {"Hell", "..."}},
        {dots, {"..."}},            // not even one character fits
        {Extent("H").cx + dots - 1, {"..."}},
    };
    for (const Case &k : cases) {
        const RECT rc = {10, 5, 10 + k.width, 35};
        const auto actual = Ellipsis("Hello world", rc, DT_LEFT | DT_VCENTER);
        EXPECT_EQ(Differences(*actual, *Pieces(rc, 10, k.pieces)), 0) << k.width;
        // Checks that something was drawn, so a comparison of two blank canvases cannot pass.
        int ink = 0;
        for (int y = 0; y < kHeight; y++)
            for (int x = 0; x < kWidth; x++) ink += actual->pixel(x, y) != RGB(255, 255, 255);
        EXPECT_GT(ink, 0) << k.width;
    }
}

TEST(DecorEllipsis, ShortenedTextFollowsTheAlignment) {
    const int kept = Extent("Abcd").cx;
    const int dots = Extent("...").cx;
    const int width = kept + dots + 2;   // "Abcd..." fits, "Abcde..." does not
    ASSERT_GT(Extent("Abcde").cx, kept + 2);
    const int room = width + 40;
    const RECT rc = {20, 0, 20 + room, 40};
    struct Case {
        UINT align;
        int roomWidth;
        int x;
    } cases[] = {
        {DT_LEFT, width, 20},
        {DT_RIGHT, width, 20 + width - kept - dots},
        {DT_CENTER, width, 20 + (width - kept - dots) / 2},
    };
    for (const Case &k : cases) {
        RECT narrow = rc;
        narrow.right = narrow.left + k.roomWidth;
        const auto actual = Ellipsis("Abcdefgh", narrow, k.align | DT_VCENTER);
        EXPECT_EQ(Differences(*actual, *Pieces(narrow, k.x, {"Abcd", "..."})), 0) << k.align;
    }
}

// An offset of 1 must match moving the rectangle by (1, 1). This holds both for shortened text and
// for "Ab", which fits whole.
TEST(DecorEllipsis, OffsetMovesEveryPieceRightAndDown) {
    const int width = Extent("Abcd").cx + Extent("...").cx + 2;
    for (const char *text : {"Abcdefgh", "Ab"}) {
        RECT rc = {10, 5, 10 + width, 30};
        const auto moved = Ellipsis(text, rc, DT_LEFT | DT_VCENTER, 1);
        OffsetRect(&rc, 1, 1);
        const auto shifted = Ellipsis(text, rc, DT_LEFT | DT_VCENTER, 0);
        EXPECT_EQ(Differences(*moved, *shifted), 0) << text;
    }
}

TEST(DecorEllipsis, SeveralLinesAreNeverShortened) {
    // Word-wrapped text is drawn as the system wraps it.
    const RECT rc = {0, 0, Extent("one two").cx + 4, kHeight};
    const char *words = "one two three";
    // With DT_WORDBREAK the result must match DrawTextA given the same flags, so no "..." is
    // added.
    const auto wrapped = Ellipsis(words, rc, DT_LEFT | DT_WORDBREAK);
    const auto expected = Paint([&](HDC hdc) {
        RECT r = rc;
        DrawTextA(hdc, words, -1, &r, DT_LEFT | DT_WORDBREAK);
    });
    EXPECT_EQ(Differences(*wrapped, *expected), 0);

    // A line break makes several lines too, centred as a block.
    const char *lines = "first\r\nsecond";
    // The rectangle is only 8 pixels wide, so one line would be shortened. With two lines the text
    // is drawn whole, as a block.
    const RECT narrow = {0, 0, 8, kHeight};
    const auto broken = Ellipsis(lines, narrow, DT_LEFT | DT_VCENTER);
    const auto block = Paint([&](HDC hdc) {
        RECT r = narrow;
        // Two lines are centred as one block: top moves down by (40 - 2 * lineHeight) / 2.
        r.top += (kHeight - 2 * Extent("A").cy) / 2;
        DrawTextA(hdc, lines, -1, &r, DT_LEFT);
    });
    EXPECT_EQ(Differences(*broken, *block), 0);
}

TEST(DecorEllipsis, EmptyTextDrawsNothing) {
    // An empty text leaves every pixel white.
    const auto dib = Ellipsis("", {0, 0, 100, 20}, DT_LEFT | DT_VCENTER);
    EXPECT_EQ(decortest::Count(*dib, RGB(255, 255, 255)), kWidth * kHeight);
}
