// Text ink: the pixels a drawing of text changes when only its colour changes. The tests that a
// text shows whole compare the ink it leaves inside its place in a control with the ink of the
// same text drawn alone, where nothing clips it; and the fonts that show a clipped text.
#pragma once
#include "pvltest.h"

namespace pvltest {

// Two text colours: a pixel that differs between a drawing in one and in the other is ink.
const COLORREF kInkA = RGB(255, 0, 0), kInkB = RGB(0, 0, 255);

// The pixels of rc that differ between two images of the same size.
int ChangedPixels(const Dib& a, const Dib& b, const RECT& rc);
// The same over the whole of the images.
int ChangedPixels(const Dib& a, const Dib& b);

// The ink of a text drawn alone in the middle of a large white bitmap. draw() gets the DC with
// the font selected and a colour set on a transparent background, and a rectangle with room on
// every side to draw into.
int FreeInk(HFONT font, const std::function<void(HDC dc, RECT* rc)>& draw);
// The same for a text drawn by DrawText in the format (DT_NOCLIP is added).
int FreeTextInk(HFONT font, const char* text, UINT format = DT_SINGLELINE | DT_NOPREFIX);

// A font of the screen, given as programs give it.
struct FontCase {
    const char* name;   // for the test's messages
    const char* face;
    int points;
    bool byCellHeight;   // a positive lfHeight, as a new layout of the wizard has it
    bool italic = false;
};
// The caller deletes it.
HFONT CreateCaseFont(const FontCase& f);

// Fonts whose glyphs put ink past their advance widths: Wine's stand-in for "MS Sans Serif" 8 by
// cell height (the font of many a dialog) and an italic, whose letters lean out everywhere.
inline const FontCase kOverhangingFonts[] = {
    {"MsSansSerifCell", "MS Sans Serif", 8, true},
    {"ArialCellItalic", "Arial", 8, true, true},
};

}  // namespace pvltest
