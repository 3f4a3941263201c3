// Text ink and the fonts of the text tests.
#include "textink.h"

#include <algorithm>

namespace pvltest {

namespace {

// White paper: a text pixel that shows neither of the two ink colours in both drawings still
// counts as unchanged, so only the pixels the colour decides are counted.
const COLORREF kPaper = RGB(255, 255, 255);
const int kFreeSize = 200;     // room on every side of any text the tests draw
const int kFreeMargin = 50;

// Draws into a fresh 200 x 200 white DIB, into the rectangle (50, 50)-(150, 150), so ink that
// overhangs its rectangle by up to 50 pixels still lands in the bitmap. Selecting the old object
// back leaves the caller's font out of the DC.
std::unique_ptr<Dib> FreeDrawing(HFONT font, COLORREF color, const std::function<void(HDC, RECT*)>& draw) {
    auto dib = std::make_unique<Dib>(kFreeSize, kFreeSize, kPaper);
    HDC dc = dib->dc();
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    RECT rc = {kFreeMargin, kFreeMargin, kFreeSize - kFreeMargin, kFreeSize - kFreeMargin};
    draw(dc, &rc);
    SelectObject(dc, old);
    return dib;
}

}  // namespace

// Only the area both images cover is compared; each image is indexed by its own width. For a 10 x
// 8 and a 12 x 6 image and a whole-image rc, the 10 x 6 top-left block is compared.
int ChangedPixels(const Dib& a, const Dib& b, const RECT& rc) {
    RECT both = {0, 0, std::min(a.width(), b.width()), std::min(a.height(), b.height())};
    IntersectRect(&both, &both, &rc);
    const DWORD *pa = a.pixels(), *pb = b.pixels();
    int n = 0;
    for (int y = both.top; y < both.bottom; y++)
        for (int x = both.left; x < both.right; x++)
            if (pa[y * a.width() + x] != pb[y * b.width() + x]) n++;
    return n;
}

int ChangedPixels(const Dib& a, const Dib& b) {
    const RECT all = {0, 0, a.width(), a.height()};
    return ChangedPixels(a, b, all);
}

// The two drawings differ only in text colour, so every pixel that differs is one the text
// coloured, smoothed edges included.
int FreeInk(HFONT font, const std::function<void(HDC dc, RECT* rc)>& draw) {
    auto a = FreeDrawing(font, kInkA, draw), b = FreeDrawing(font, kInkB, draw);
    return ChangedPixels(*a, *b);
}

int FreeTextInk(HFONT font, const char* text, UINT format) {
    return FreeInk(font, [&](HDC dc, RECT* rc) { DrawTextA(dc, text, -1, rc, format | DT_NOCLIP); });
}

HFONT CreateCaseFont(const FontCase& f) {
    HDC screen = GetDC(nullptr);
    // Points to pixels at the screen's vertical DPI: 8 points at 96 DPI is MulDiv(8, 96, 72) = 11,
    // the 10.67 rounded.
    const int height = MulDiv(f.points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    LOGFONTA lf = {};
    // In GDI a positive lfHeight asks for the cell height and a negative one for the character
    // height.
    lf.lfHeight = f.byCellHeight ? height : -height;
    lf.lfWeight = FW_NORMAL;
    lf.lfItalic = f.italic;
    lstrcpynA(lf.lfFaceName, f.face, LF_FACESIZE);
    return CreateFontIndirectA(&lf);
}

}  // namespace pvltest
