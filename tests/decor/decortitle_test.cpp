// The title decoration: colours and active state, its own and adjusted fonts, sizing to the
// text, painting in caption and window colours, and no GDI leaks.
#include "tests/decor/decortest.h"

using decortest::Count;
using decortest::Window;

namespace {

// Reads the instance pointer stored at offset 0 of the window's extra bytes, so the tests can
// check hFont and hOwnFont directly.
PVLDT_INSTANCE *Inst(const Window &w) { return reinterpret_cast<PVLDT_INSTANCE *>(GetWindowLongPtrA(w.hwnd, 0)); }

LOGFONTA FontOf(HFONT font) {
    LOGFONTA lf = {};
    GetObjectA(font, sizeof lf, &lf);
    return lf;
}

struct Measure {
    SIZE text;
    TEXTMETRICA tm;
};

// The text's single-line size and the metrics of a font in the title's DC.
Measure MeasureIn(HWND hwnd, HFONT font, const char *text) {
    Measure m = {};
    // Measures in the title's own DC so the metrics match what the title sees when it sizes
    // itself.
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = font ? SelectObject(hdc, font) : nullptr;
    GetTextMetricsA(hdc, &m.tm);
    RECT rc = {0, 0, 0, 0};
    // DT_CALCRECT with a zero rectangle leaves the single-line width and height in right and
    // bottom and draws nothing.
    DrawTextA(hdc, text, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
    m.text = {rc.right, rc.bottom};
    if (old) SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
    return m;
}

HFONT Arial(int height, int weight = FW_NORMAL) {
    return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
}

}  // namespace

// A new title has caption colours, or window colours with PVLDTS_WINDOWCOLORS, and no brush.
// PVLDTM_SETCOLORS replaces all three fields, including the brush.
TEST(DecorTitle, ColoursAndActiveState) {
    struct Case {
        DWORD style;
        int fg, bg;
    } cases[] = {{0, COLOR_CAPTIONTEXT, COLOR_ACTIVECAPTION}, {PVLDTS_WINDOWCOLORS, COLOR_WINDOWTEXT, COLOR_WINDOW}};
    for (const Case &k : cases) {
        Window w(PVLDT_CLASS_GLOBAL, k.style, "Title", 100, 20);
        PVLDT_COLORS colors = {};
        EXPECT_EQ(w.send(PVLDTM_GETCOLORS, 0, reinterpret_cast<LPARAM>(&colors)), 0);
        EXPECT_EQ(colors.colorFg, GetSysColor(k.fg));
        EXPECT_EQ(colors.colorBg, GetSysColor(k.bg));
        EXPECT_EQ(colors.hBrush, nullptr);
        const PVLDT_COLORS set = {RGB(1, 2, 3), RGB(4, 5, 6), static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH))};
        w.send(PVLDTM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&set));
        w.send(PVLDTM_GETCOLORS, 0, reinterpret_cast<LPARAM>(&colors));
        EXPECT_EQ(colors.colorFg, RGB(1, 2, 3));
        EXPECT_EQ(colors.colorBg, RGB(4, 5, 6));
        EXPECT_EQ(colors.hBrush, set.hBrush);
    }

    Window enabled(PVLDT_CLASS_GLOBAL, 0, "Title", 100, 20);
    EXPECT_TRUE(enabled.send(PVLDTM_GETACTIVE));
    // PVLDTM_SETACTIVE returns the previous state: deactivating an active title returns TRUE, and
    // reactivating it returns FALSE.
    EXPECT_TRUE(enabled.send(PVLDTM_SETACTIVE, FALSE));
    EXPECT_FALSE(enabled.send(PVLDTM_SETACTIVE, TRUE));
    EnableWindow(enabled.hwnd, FALSE);   // enabling is activating
    EXPECT_FALSE(enabled.send(PVLDTM_GETACTIVE));
    Window disabled(PVLDT_CLASS_GLOBAL, WS_DISABLED, "Title", 100, 20);
    // A title created with WS_DISABLED starts out inactive.
    EXPECT_FALSE(disabled.send(PVLDTM_GETACTIVE));
}

// The large and small styles make the title's own bold font, and with both set the large one wins.
// The height is -MulDiv(points, dpi, 72); at 96 dpi, 14 points gives -19 and 10 points gives -13.
TEST(DecorTitle, OwnLargeAndSmallFonts) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    struct Case {
        DWORD style;
        int points;
        const char *face;
    } cases[] = {
        {PVLDTS_LARGEFONT, 14, "Arial"},
        {PVLDTS_SMALLFONT, 10, "MS Sans Serif"},
        {PVLDTS_LARGEFONT | PVLDTS_SMALLFONT, 14, "Arial"},
    };
    for (const Case &k : cases) {
        Window w(PVLDT_CLASS_GLOBAL, k.style, "Title", 100, 20);
        ASSERT_TRUE(Inst(w)->hFont);
        EXPECT_EQ(Inst(w)->hFont, Inst(w)->hOwnFont);
        const LOGFONTA lf = FontOf(Inst(w)->hFont);
        EXPECT_EQ(lf.lfHeight, -MulDiv(k.points, dpi, 72)) << k.style;
        EXPECT_EQ(lf.lfWeight, 700);
        EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(lf.lfPitchAndFamily, 4);
        EXPECT_STREQ(lf.lfFaceName, k.face);
        // A font given later does not replace the title's own.
        HFONT other = Arial(-30);
        const HFONT own = Inst(w)->hFont;
        // With an own font in place, WM_SETFONT leaves hFont alone.
        w.send(WM_SETFONT, reinterpret_cast<WPARAM>(other), TRUE);
        EXPECT_EQ(Inst(w)->hFont, own);
        DestroyWindow(w.hwnd);
        DeleteObject(other);
    }
    Window plain(PVLDT_CLASS_GLOBAL, 0, "Title", 100, 20);
    // Without a font style the title has no font until one is given.
    EXPECT_EQ(Inst(plain)->hFont, nullptr);
}

// The normal style caps the given weight at 400, and the bold style raises it to at least 700.
// With both set, the normal style wins. Only the weight changes: the height stays -16.
TEST(DecorTitle, NormalAndBoldClampTheGivenWeight) {
    struct Case {
        DWORD style;
        int given;
        int used;
    } cases[] = {
        {PVLDTS_NORMALFONT, 700, 400}, {PVLDTS_NORMALFONT, 400, 400}, {PVLDTS_NORMALFONT, 300, 300},
        {PVLDTS_BOLDFONT, 400, 700},   {PVLDTS_BOLDFONT, 700, 700},   {PVLDTS_BOLDFONT, 900, 900},
        {PVLDTS_NORMALFONT | PVLDTS_BOLDFONT, 700, 400},   // normal wins
        {0, 700, 700},
    };
    // The baseline is taken before any font is made. Equal counts at the end show that every own
    // font made for a weight was freed, either when replaced or when the window was destroyed.
    const long objects = pvltest::LiveGdiObjects();
    for (const Case &k : cases) {
        HFONT given = Arial(-16, k.given);
        {
            Window w(PVLDT_CLASS_GLOBAL, k.style, "Title", 100, 20);
            w.send(WM_SETFONT, reinterpret_cast<WPARAM>(given), FALSE);
            EXPECT_EQ(FontOf(Inst(w)->hFont).lfWeight, k.used) << k.style << " " << k.given;
            // When the weight needs no change, the given font itself is used, and no copy is made.
            EXPECT_EQ(Inst(w)->hFont == given, k.given == k.used) << k.style << " " << k.given;
            EXPECT_EQ(FontOf(Inst(w)->hFont).lfHeight, -16);
            w.send(WM_SETFONT, reinterpret_cast<WPARAM>(given), FALSE);   // the previous own font goes
        }
        DeleteObject(given);
    }
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
}

// An auto width is the text width plus one tmAveCharWidth, and an auto height is the text height
// plus tmHeight / 3; for example, a tmHeight of 19 adds 6. WS_BORDER takes one pixel from each
// side of the client area. The window's left and top edges stay put.
TEST(DecorTitle, SizesItselfToTheText) {
    HFONT font = Arial(-16);
    struct Case {
        DWORD style;
        bool width, height;
    } cases[] = {
        {PVLDTS_LEFT | PVLDTS_AUTOWIDTH | PVLDTS_AUTOHEIGHT, true, true},
        {PVLDTS_LEFT | PVLDTS_AUTOWIDTH | PVLDTS_AUTOHEIGHT | WS_BORDER, true, true},
        {PVLDTS_LEFT | PVLDTS_AUTOHEIGHT, false, true},
        {PVLDTS_LEFT | PVLDTS_AUTOWIDTH, true, false},
        {PVLDTS_LEFT, false, false},
    };
    for (const Case &k : cases) {
        Window w(PVLDT_CLASS_GLOBAL, k.style, "Sized title", 200, 60);
        const RECT before = w.inParent();
        w.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        const Measure m = MeasureIn(w.hwnd, font, "Sized title");
        const SIZE client = w.client();
        const int border = (k.style & WS_BORDER) ? 2 : 0;
        EXPECT_EQ(client.cx, k.width ? m.text.cx + m.tm.tmAveCharWidth : 200 - border) << std::hex << k.style;
        EXPECT_EQ(client.cy, k.height ? m.text.cy + m.tm.tmHeight / 3 : 60 - border) << std::hex << k.style;
        const RECT after = w.inParent();
        EXPECT_EQ(after.right - after.left, client.cx + border);
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);
    }
    DeleteObject(font);
}

TEST(DecorTitle, RightTitleKeepsItsRightEdgeAndCentredKeepsItsWidth) {
    HFONT font = Arial(-16);
    for (DWORD border : {0ul, static_cast<unsigned long>(WS_BORDER)}) {
        // A right-aligned title grows to the left: its right and top edges stay where they were.
        Window right(PVLDT_CLASS_GLOBAL, PVLDTS_RIGHT | PVLDTS_AUTOWIDTH | PVLDTS_AUTOHEIGHT | border, "Right", 200, 60);
        const RECT before = right.inParent();
        right.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        SetWindowTextA(right.hwnd, "A longer right title");
        const RECT after = right.inParent();
        EXPECT_EQ(after.right, before.right) << border;
        EXPECT_EQ(after.top, before.top) << border;
        const Measure m = MeasureIn(right.hwnd, font, "A longer right title");
        EXPECT_EQ(right.client().cx, m.text.cx + m.tm.tmAveCharWidth) << border;
    }

    // Centred: a longer text at the same height leaves the size alone; a new height resizes.
    Window centred(PVLDT_CLASS_GLOBAL, PVLDTS_AUTOWIDTH | PVLDTS_AUTOHEIGHT, "Centred", 200, 60);
    centred.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    const SIZE sized = centred.client();
    Measure m = MeasureIn(centred.hwnd, font, "Centred");
    EXPECT_EQ(sized.cy, m.text.cy + m.tm.tmHeight / 3);
    SetWindowTextA(centred.hwnd, "Centred, and now much longer");
    EXPECT_EQ(centred.client().cx, sized.cx);
    EXPECT_EQ(centred.client().cy, sized.cy);
    HFONT larger = Arial(-24);
    centred.send(WM_SETFONT, reinterpret_cast<WPARAM>(larger), TRUE);
    m = MeasureIn(centred.hwnd, larger, "Centred, and now much longer");
    EXPECT_EQ(centred.client().cy, m.text.cy + m.tm.tmHeight / 3);
    EXPECT_EQ(centred.client().cx, m.text.cx + m.tm.tmAveCharWidth);
    DestroyWindow(centred.hwnd);
    DeleteObject(larger);
    DeleteObject(font);
}

// Emptying an auto-height title gives it height 0 and keeps its width. Emptying an auto-width
// title leaves only the tmAveCharWidth margin and keeps its height.
TEST(DecorTitle, EmptyTextKeepsTheFixedDimension) {
    HFONT font = Arial(-16);
    Window height(PVLDT_CLASS_GLOBAL, PVLDTS_LEFT | PVLDTS_AUTOHEIGHT, "Text", 150, 40);
    height.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SetWindowTextA(height.hwnd, "");
    EXPECT_EQ(height.client().cx, 150);
    EXPECT_EQ(height.client().cy, 0);
    SetWindowTextA(height.hwnd, "Back again");
    EXPECT_EQ(height.client().cx, 150);
    EXPECT_GT(height.client().cy, 0);

    Window width(PVLDT_CLASS_GLOBAL, PVLDTS_LEFT | PVLDTS_AUTOWIDTH, "Text", 150, 40);
    width.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SetWindowTextA(width.hwnd, "");
    EXPECT_EQ(width.client().cx, MeasureIn(width.hwnd, font, "x").tm.tmAveCharWidth);
    EXPECT_EQ(width.client().cy, 40);
    DestroyWindow(height.hwnd);
    DestroyWindow(width.hwnd);
    DeleteObject(font);
}

TEST(DecorTitle, DialogEditorGivesAnEmptyTitleASampleText) {
    decortest::RegisterOnce();
    // Inside the editor host, a title created with empty text gets the text "Title". A title with
    // text of its own keeps it, and outside an editor the text stays empty.
    HWND editor = decortest::MakeEditorHost("PruvelDlgEdit");
    HWND empty = CreateWindowA(PVLDT_CLASS_GLOBAL, "", WS_CHILD, 0, 0, 100, 20, editor, nullptr, nullptr, nullptr);
    HWND named = CreateWindowA(PVLDT_CLASS_GLOBAL, "Own", WS_CHILD, 0, 0, 100, 20, editor, nullptr, nullptr, nullptr);
    EXPECT_EQ(pvltest::WindowText(empty), "Title");
    EXPECT_EQ(pvltest::WindowText(named), "Own");
    DestroyWindow(editor);
    Window outside(PVLDT_CLASS_GLOBAL, 0, "", 100, 20);
    EXPECT_EQ(pvltest::WindowText(outside.hwnd), "");
}

// An inactive title paints gray (128, 128, 128) with text (192, 192, 192) and ignores its own
// colours. An own brush overrides the background colour for the fill.
TEST(DecorTitle, PaintsCaptionColours) {
    Window w(PVLDT_CLASS_GLOBAL, PVLDTS_LEFT, "MMMM", 120, 24);
    struct Case {
        const char *name;
        BOOL active;
        PVLDT_COLORS colors;
        COLORREF back, text;
    } cases[] = {
        {"active", TRUE, {(COLORREF)-1, (COLORREF)-1, nullptr}, GetSysColor(COLOR_ACTIVECAPTION), GetSysColor(COLOR_CAPTIONTEXT)},
        {"inactive", FALSE, {(COLORREF)-1, (COLORREF)-1, nullptr}, RGB(128, 128, 128), RGB(192, 192, 192)},
        {"own colours", TRUE, {RGB(0, 0, 160), RGB(250, 240, 0), nullptr}, RGB(250, 240, 0), RGB(0, 0, 160)},
        {"own brush", TRUE, {RGB(0, 0, 160), RGB(250, 240, 0), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))},
         RGB(0, 0, 0), RGB(0, 0, 160)},
        {"inactive ignores own", FALSE, {RGB(0, 0, 160), RGB(250, 240, 0), nullptr}, RGB(128, 128, 128), RGB(192, 192, 192)},
    };
    for (const Case &k : cases) {
        w.send(PVLDTM_SETACTIVE, k.active);
        w.send(PVLDTM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&k.colors));
        auto dib = pvltest::Render(w.hwnd);
        EXPECT_EQ(dib->pixel(0, 0), k.back) << k.name;
        EXPECT_EQ(dib->pixel(119, 23), k.back) << k.name;
        EXPECT_GT(Count(*dib, k.text), 10) << k.name;
        // Caption titles keep half an average character free at the left.
        int firstInk = 120;
        for (int x = 0; x < 120 && firstInk == 120; x++)
            for (int y = 0; y < 24; y++)
                if (dib->pixel(x, y) != k.back) {
                    firstInk = x;
                    break;
                }
        EXPECT_GE(firstInk, MeasureIn(w.hwnd, nullptr, "x").tm.tmAveCharWidth / 2) << k.name;
    }
}

// Window colours come from the parent's WM_CTLCOLORSTATIC reply, which the parent counts as it
// answers.
TEST(DecorTitle, PaintsWindowColoursFromTheParent) {
    Window w(PVLDT_CLASS_GLOBAL, PVLDTS_WINDOWCOLORS | PVLDTS_LEFT, "MMMM", 120, 24);
    HBRUSH brush = CreateSolidBrush(RGB(200, 230, 255));
    w.parent.ctlColorBrush = brush;
    w.parent.ctlColorBk = RGB(200, 230, 255);
    w.parent.ctlColorText = RGB(140, 0, 0);
    auto dib = pvltest::Render(w.hwnd);
    EXPECT_EQ(dib->pixel(0, 0), RGB(200, 230, 255));
    EXPECT_GT(Count(*dib, RGB(140, 0, 0)), 10);
    EXPECT_GT(w.parent.ctlColorStaticCount, 0);

    // Inactive: gray text (the embossed look belongs to the Windows 95 shell).
    w.send(PVLDTM_SETACTIVE, FALSE);
    dib = pvltest::Render(w.hwnd);
    EXPECT_EQ(Count(*dib, RGB(140, 0, 0)), 0);
    EXPECT_GT(Count(*dib, GetSysColor(COLOR_GRAYTEXT)), 10);
    DestroyWindow(w.hwnd);
    DeleteObject(brush);
}

// With WS_EX_TRANSPARENT the title fills nothing and the magenta of the DIB stays. Without that
// style, printing into a DC set to TRANSPARENT is also expected to leave the background unfilled.
TEST(DecorTitle, TransparentTitlesFillNothing) {
    Window exTransparent(PVLDT_CLASS_GLOBAL, PVLDTS_LEFT, "MMMM", 120, 24, WS_EX_TRANSPARENT);
    auto dib = pvltest::Render(exTransparent.hwnd);
    EXPECT_EQ(dib->pixel(0, 0), RGB(255, 0, 255));
    EXPECT_GT(Count(*dib, GetSysColor(COLOR_CAPTIONTEXT)), 10);

    Window plain(PVLDT_CLASS_GLOBAL, PVLDTS_LEFT, "MMMM", 120, 24);
    pvltest::Dib into(120, 24);
    SetBkMode(into.dc(), TRANSPARENT);
    plain.send(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(into.dc()), PRF_CLIENT);
    EXPECT_EQ(into.pixel(0, 0), RGB(255, 0, 255));
    EXPECT_GT(Count(into, GetSysColor(COLOR_CAPTIONTEXT)), 10);
}

TEST(DecorTitle, NoGdiObjectsLeakOverManyPaints) {
    decortest::SharedParent();
    const long objects = pvltest::LiveGdiObjects();
    const long dcs = pvltest::LiveDCs();
    // The font is made after the baseline and deleted before the comparison, so it does not count
    // as a leak.
    HFONT font = Arial(-18, FW_BOLD);
    const DWORD styles[] = {PVLDTS_LARGEFONT | PVLDTS_AUTOWIDTH, PVLDTS_NORMALFONT | PVLDTS_AUTOHEIGHT,
                            PVLDTS_WINDOWCOLORS | PVLDTS_RIGHT, PVLDTS_MULTILINE | PVLDTS_AUTOHEIGHT, 0};
    for (DWORD style : styles) {
        Window w(PVLDT_CLASS_GLOBAL, style, "A title long enough to be shortened", 80, 30);
        w.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        for (int i = 0; i < 20; i++) {
            // Switching between active and inactive on every pass repeats both colour paths and,
            // for the font styles, the title's own fonts.
            w.send(PVLDTM_SETACTIVE, i % 2);
            pvltest::Render(w.hwnd);
            InvalidateRect(w.hwnd, nullptr, TRUE);
            UpdateWindow(w.hwnd);
        }
    }
    DeleteObject(font);
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
    EXPECT_EQ(pvltest::LiveDCs(), dcs);
}
