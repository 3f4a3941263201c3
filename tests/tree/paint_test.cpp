// Painting: pixel probes at the places the geometry fixes (lines, buttons, bitmaps, cells,
// headers, row title, row header, focus and drop marks), the parent's WM_CTLCOLORLISTBOX
// colours and the repaint when they change, disabled looks, the paint callback, the old look,
// and the GDI objects over many paints.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"
#include <cstdlib>
#include <functional>
#include <memory>

using namespace treetest;

namespace {

// Checks the tree control's painting by rendering it into a DIB with pvltest::Render and reading
// pixels at coordinates taken from the control's own geometry: item and cell rects, indent step,
// lines offset, row-header width and scroll position. The Paint fixture wraps the messages the
// checks need. It can also subclass the parent so it answers WM_CTLCOLORLISTBOX from the shared
// g_colors state, and its TearDown undoes that and deletes the brush. PaintShown moves the tree
// under a shown parent for checks that need WM_PAINT, update regions and the frame's scroll bar.
// Expected colours come mostly from GetSysColor or from colours the checks set, so they follow the
// machine's scheme.
constexpr COLORREF kUnpainted = RGB(255, 0, 255);   // what pvltest::Render starts from
constexpr COLORREF kParentBg = RGB(200, 230, 255);
constexpr COLORREF kParentFg = RGB(128, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Expected colours are read when the check runs, so probes match the current system colour scheme
// rather than fixed values.
COLORREF Sys(int index) { return GetSysColor(index); }

// The parent's answer to WM_CTLCOLORLISTBOX, while a test wants one.
struct ParentColors {
    // A null brush means the parent answers nothing of its own, and ColorParent passes the message
    // on. UseParentColors creates the brush and deletes it.
    HBRUSH brush = nullptr;
    COLORREF fg = kParentFg;
    COLORREF bg = kParentBg;
    // When set, every WM_CTLCOLORLISTBOX gets a new background, so the control sees different
    // colours at each paint.
    bool changeEveryTime = false;
    // Counts the answers given. UseParentColors(true) resets it by copying a fresh ParentColors.
    int asked = 0;
} g_colors;
// The parent's window procedure as it was before subclassing. It also marks whether the parent is
// hooked: null means not hooked.
WNDPROC g_parentProc = nullptr;

// Answers WM_CTLCOLORLISTBOX only while a brush exists: it sets the text and background colours
// into the control's DC and returns the brush. Every other message goes to the saved procedure.
LRESULT CALLBACK ColorParent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CTLCOLORLISTBOX && g_colors.brush) {
        g_colors.asked++;
        // Example: the first question gives RGB(1, 100, 100) and the second RGB(2, 100, 100). The
        // modulo keeps red in 0..199.
        if (g_colors.changeEveryTime) g_colors.bg = RGB(g_colors.asked % 200, 100, 100);
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, g_colors.fg);
        SetBkColor(dc, g_colors.bg);
        return reinterpret_cast<LRESULT>(g_colors.brush);
    }
    return CallWindowProcA(g_parentProc, hwnd, msg, wParam, lParam);
}

// A 12 x 12 bitmap: magenta (its transparent colour) around a blue 4 x 4 square.
constexpr COLORREF kSquare = RGB(0, 0, 160);
constexpr int kSquareAt = 4;
// The caller owns the returned bitmap and deletes it. Pixels with x and y in [4, 8) are kSquare;
// all others are kUnpainted, which serves as the bitmap's transparent colour.
HBITMAP SquareBitmap() {
    return MakeBitmap(12, 12, [](int x, int y) {
        const bool in = x >= kSquareAt && x < kSquareAt + 4 && y >= kSquareAt && y < kSquareAt + 4;
        return in ? kSquare : kUnpainted;
    });
}

// Reads one pixel by selecting the bitmap into a memory DC. The old object is selected back before
// DeleteDC so the bitmap is not left selected there.
COLORREF BitmapPixel(HBITMAP bm, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bm);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

// Scans rc as half-open, so right and bottom are excluded; an empty rect returns false. It is used
// for text, whose glyph pixels have no fixed place.
bool AnyPixel(const pvltest::Dib &dib, const RECT &rc, COLORREF color) {
    for (int y = rc.top; y < rc.bottom; y++) {
        for (int x = rc.left; x < rc.right; x++) {
            if (dib.pixel(x, y) == color) return true;
        }
    }
    return false;
}

// A paint callback that gives the second row its own background, pen and texts.
constexpr COLORREF kCallbackBg = RGB(250, 250, 200);
constexpr COLORREF kCallbackInk = RGB(0, 160, 0);
// Kept as a non-const char buffer because the texts field is a char ** array. Both column entries
// point at it.
char g_callbackText[] = "callback";
char *g_callbackTexts[2] = {g_callbackText, g_callbackText};
struct CallbackLog {
    int calls = 0;
    PVLTREE_PAINTINFO last = {};
    HPEN pen = nullptr;
} g_callback;

// Counts only calls carrying user data 7, which shows the registered value comes back. info is
// copied before it is changed, so last holds what the control passed. For item 1 it replaces the
// cell background, the line pen and the texts.
LRESULT CALLBACK ChangeSecondRow(HWND, PVLTREE_PAINTINFO *info, DWORD_PTR userData) {
    g_callback.calls += userData == 7;
    g_callback.last = *info;
    if (info->item == 1) {
        info->colorCellBg = kCallbackBg;
        info->hLinePen = g_callback.pen;
        info->texts = g_callbackTexts;
    }
    return 0;
}

}  // namespace

class Paint : public TreeTest {
protected:
    // The parent is restored first; UseParentColors(false) also destroys the tree before the brush
    // is deleted.
    void TearDown() override {
        UseParentColors(false);
        TreeTest::TearDown();
    }
    // Makes the parent answer WM_CTLCOLORLISTBOX with its own colours and brush.
    void UseParentColors(bool on) {
        // Hooking a second time would save ColorParent as the parent's original procedure. The
        // null check of g_parentProc prevents that.
        if (on && !g_parentProc) {
            g_colors = ParentColors();
            g_colors.brush = CreateSolidBrush(kParentBg);
            g_parentProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(parent_->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ColorParent)));
        } else if (!on && g_parentProc) {
            // The tree is destroyed while the parent still answers with the brush. The brush is
            // deleted only after that. The EXPECT shows the control did not delete the brush
            // itself.
            if (IsWindow(tree_)) DestroyWindow(tree_);
            SetWindowLongPtrA(parent_->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_parentProc));
            g_parentProc = nullptr;
            EXPECT_EQ(GetObjectType(g_colors.brush), static_cast<DWORD>(OBJ_BRUSH)) << "the parent's brush is its own";
            DeleteObject(g_colors.brush);
            g_colors.brush = nullptr;
        }
    }
    PVLTREE_INSTANCE *Ctl() const { return PvlTree_GetInstance(tree_); }
    std::unique_ptr<pvltest::Dib> Shot() const { return pvltest::Render(tree_); }
    RECT Row(int item) const {
        RECT rc = {};
        Send(PVLTREEM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rc));
        return rc;
    }
    int Mid(int item) const {
        const RECT rc = Row(item);
        return (rc.top + rc.bottom) / 2;
    }
    // x of a place in a row, given from the item area's left edge before scrolling.
    int X(int x) const { return PvlTree_RowHeaderWidth(Ctl()) - Ctl()->hpos + x; }
    // Treats PVLTREE_COLORS as an array of COLORREF indexed by the PVLTREECOLOR_ constant. The
    // read-modify-write keeps every other entry as it was.
    void SetColor(int index, COLORREF color) {
        PVLTREE_COLORS colors;
        Send(PVLTREEM_GETCOLORS, 0, reinterpret_cast<LPARAM>(&colors));
        reinterpret_cast<COLORREF *>(&colors)[index] = color;
        Send(PVLTREEM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colors));
    }
    // All columns get the same cell format. The ASSERT inside this void helper ends only the
    // helper, not the check that called it.
    void SetColumns(const std::vector<int> &widths, DWORD cellFormat = 0) {
        std::vector<PVLTREE_COLUMNEX> cols(widths.size());
        for (size_t k = 0; k < widths.size(); k++) {
            cols[k].width = widths[k];
            cols[k].cellFormat = cellFormat;
        }
        ASSERT_TRUE(Send(PVLTREEM_SETCOLUMNSEX, cols.size(), reinterpret_cast<LPARAM>(cols.data())));
    }
    // Switches the text column just for this call and restores the previous one, so later
    // PVLTREEM_SETTEXT calls still go to the column they went to before.
    void SetText(int item, int column, const char *text) {
        const LRESULT old = Send(PVLTREEM_SETTEXTCOLUMN, column);
        Send(PVLTREEM_SETTEXT, item, reinterpret_cast<LPARAM>(text));
        Send(PVLTREEM_SETTEXTCOLUMN, old);
    }
    // The column is passed by pointer and the reply is a pointer to a rect, or null. Null becomes
    // an empty RECT, for which AnyPixel finds nothing.
    RECT Cell(int item, int column) const {
        int c = column;
        const auto *rc = reinterpret_cast<const RECT *>(Send(PVLTREEM_GETCELLRECT, item, reinterpret_cast<LPARAM>(&c)));
        return rc ? *rc : RECT{};
    }
};

// While only the parent gives colours, its background fills the empty space and its text colour
// draws text and lines. Once the colour table sets a background, that background wins, and lines
// fall back to the window text colour.
TEST_F(Paint, ParentColoursUntilTheColourTableSetsItsOwn) {
    UseParentColors(true);
    Create();
    AddLevels({0, 1, 0});
    auto dib = Shot();
    const RECT last = Row(2);
    EXPECT_EQ(dib->pixel(X(150), last.bottom + 5), kParentBg) << "below the items";
    EXPECT_EQ(dib->pixel(X(150), Mid(1)), kParentBg) << "a row right of its text";
    EXPECT_TRUE(AnyPixel(*dib, Cell(1, 0), kParentFg)) << "the text";
    // Middle of the first indent step after the lines' left edge. Item 1's vertical line runs
    // there, and its top pixel is probed.
    const int lineX = X(PvlTree_LinesX1(Ctl()) + PvlTree_IndentStep(Ctl()) / 2);
    EXPECT_EQ(dib->pixel(lineX, Row(1).top + 1), kParentFg) << "the hierarchy lines";

    SetColor(PVLTREECOLOR_BG, RGB(10, 20, 30));
    dib = Shot();
    EXPECT_EQ(dib->pixel(X(150), last.bottom + 5), RGB(10, 20, 30));
    EXPECT_EQ(dib->pixel(lineX, Row(1).top + 1), Sys(COLOR_WINDOWTEXT)) << "colour 1 unset: the window text";
    EXPECT_GT(g_colors.asked, 0);
}

// A parent answering exactly the plain window colours is treated like no answer, so 3-D items show
// their button-face default.
TEST_F(Paint, ThreeDItemsKeepTheirLookUnlessTheParentAnswersOtherColours) {
    UseParentColors(true);
    Create();
    Send(PVLTREEM_SET3DITEMS, TRUE);
    AddLevels({0, 0});
    EXPECT_EQ(Shot()->pixel(X(150), Row(1).bottom + 5), kParentBg);
    g_colors.fg = Sys(COLOR_WINDOWTEXT);
    g_colors.bg = Sys(COLOR_WINDOW);
    EXPECT_EQ(Shot()->pixel(X(150), Row(1).bottom + 5), Sys(COLOR_BTNFACE)) << "plain window colours: the 3-D defaults";
}

TEST_F(Paint, LinesButtonsAndRootButtons) {
    Send(PVLTREEM_SETROOTBUTTONS, TRUE);
    AddLevels({0, 1, 2, 1, 0});
    Send(PVLTREEM_EXPAND, 0, MAKELPARAM(TRUE, TRUE));
    PVLTREE_INSTANCE *ctl = Ctl();
    // Button images lie side by side in the button bitmap, each bw wide and bmHeight high.
    const int s = PvlTree_IndentStep(ctl);
    const int x1 = PvlTree_LinesX1(ctl);
    const int bw = PvlTree_ButtonWidth(ctl);
    const int bh = ctl->buttonSize.bmHeight;
    const COLORREF bg = Sys(COLOR_WINDOW), fg = Sys(COLOR_WINDOWTEXT);
    HBITMAP buttons = ctl->buttonBitmap;
    // The strip's top-left pixel is taken as its transparent colour, and the expectations are
    // built from it.
    const COLORREF transparent = BitmapPixel(buttons, 0, 0);

    // The image at (x, top) of a button in a row, pixel by pixel: the bitmap's, or the row's
    // background where the bitmap is transparent.
    auto expectButton = [&](const pvltest::Dib &dib, int item, int x, int image, const char *what) {
        // Buttons are centred vertically in the row. Example: rowHeight 16 and bh 9 give a top
        // offset of (16 - 9) / 2 = 3.
        const int top = Row(item).top + (ctl->rowHeight - bh) / 2;
        int opaque = 0;
        for (int y = 0; y < bh; y++) {
            for (int bx = 0; bx < bw; bx++) {
                // Image n starts at n * bw in the strip. This check uses image 1 for expanded
                // buttons and image 0 for collapsed ones.
                const COLORREF source = BitmapPixel(buttons, image * bw + bx, y);
                const COLORREF want = source == transparent ? bg : source;
                opaque += source != transparent;
                ASSERT_EQ(dib.pixel(X(x) + bx, top + y), want) << what << " at " << bx << "," << y;
            }
        }
        // Guards against a trivially passing comparison in which every source pixel was
        // transparent.
        EXPECT_GT(opaque, 0) << what;
    };
    auto dib = Shot();
    // The root button of item 0 sits one character width from the item area's left edge; item 1's
    // button is centred in the first indent step.
    expectButton(*dib, 0, ctl->charWidth, 1, "root button, expanded");
    expectButton(*dib, 1, x1 + (s - bw) / 2, 1, "child button, expanded");

    const int level1 = X(x1 + s / 2);
    const RECT r3 = Row(3), r2 = Row(2);
    // Items 1 and 3 are siblings at level 1, so item 1's vertical line must continue through the
    // whole row of item 2.
    EXPECT_EQ(dib->pixel(level1, r2.top), fg) << "the line of item 1 runs past item 2 to item 3";
    EXPECT_EQ(dib->pixel(level1, r2.bottom - 1), fg);
    EXPECT_EQ(dib->pixel(level1, r3.top + 1), fg) << "the last sibling's line comes from above";
    // Two pixels above the bottom of item 3 is below its middle, where a last sibling's line has
    // ended.
    EXPECT_EQ(dib->pixel(level1, r3.bottom - 2), bg) << "and stops at its middle";
    EXPECT_EQ(dib->pixel(level1 + 2, Mid(3)), fg) << "its horizontal line";
    EXPECT_EQ(dib->pixel(X(x1 + s + s / 2), Row(2).top + 1), fg) << "item 2's line in item 1's column";

    // Collapsing item 1 hides item 2. The button then shows image 0, and the probe at Mid(4) finds
    // only background there.
    Send(PVLTREEM_EXPAND, 1, MAKELPARAM(FALSE, FALSE));
    dib = Shot();
    expectButton(*dib, 1, x1 + (s - bw) / 2, 0, "child button, collapsed");
    EXPECT_EQ(dib->pixel(X(150), Mid(4)), bg);
}

TEST_F(Paint, BitmapsAreTransparentAndEmbossedWhenDisabled) {
    HBITMAP bm = SquareBitmap();
    Send(PVLTREEM_SETITEMBITMAP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(bm));
    AddLevels({0, 0, 1});
    for (int i = 0; i < 3; i++) Send(PVLTREEM_SETITEMBITMAP, i, reinterpret_cast<LPARAM>(bm));
    Send(PVLTREEM_SETSEL, 1);
    PVLTREE_INSTANCE *ctl = Ctl();
    const int bx = X(ctl->charWidth);
    // The bitmap is 12 pixels high and is centred in the row the same way buttons are.
    auto top = [&](int item) { return Row(item).top + (ctl->rowHeight - 12) / 2; };
    auto dib = Shot();
    EXPECT_EQ(dib->pixel(bx, top(0)), Sys(COLOR_WINDOW)) << "magenta shows the row";
    EXPECT_EQ(dib->pixel(bx + kSquareAt, top(0) + kSquareAt), kSquare);
    // Pixel (1, 1) of the bitmap is magenta, so the selected row's highlight must show through it.
    EXPECT_EQ(dib->pixel(bx + 1, top(1) + 1), Sys(COLOR_HIGHLIGHT)) << "a selected row's colour";
    EXPECT_EQ(dib->pixel(bx + kSquareAt + 3, top(1) + kSquareAt + 3), kSquare);

    EnableWindow(tree_, FALSE);
    dib = Shot();
    // In the disabled look the square's pixels become shadow, and the pixel just past its
    // bottom-right corner, at offset 4 + 4, becomes the highlight edge.
    EXPECT_EQ(dib->pixel(bx + kSquareAt, top(0) + kSquareAt), Sys(COLOR_BTNSHADOW)) << "embossed";
    EXPECT_EQ(dib->pixel(bx + kSquareAt + 4, top(0) + kSquareAt + 4), Sys(COLOR_BTNHIGHLIGHT)) << "its light edge";
    EXPECT_EQ(dib->pixel(bx + 1, top(1) + 1), Sys(COLOR_WINDOW)) << "no selection colour while disabled";
    // The lines of a disabled tree are dotted: item 2's vertical line has gaps.
    const int lineX = X(PvlTree_LinesX1(ctl) + PvlTree_IndentStep(ctl) / 2);
    int ink = 0, gaps = 0;
    // Walks down from the top of item 2's row to its middle. The ternary picks which counter grows
    // for each pixel; both must be non-zero.
    for (int y = Row(2).top; y < Mid(2); y++) (dib->pixel(lineX, y) == Sys(COLOR_WINDOW) ? gaps : ink)++;
    EXPECT_GT(ink, 0);
    EXPECT_GT(gaps, 0);
    DestroyWindow(tree_);
    DeleteObject(bm);
}

TEST_F(Paint, FocusRectangleOnTheCaretRowAndInAnEmptyTree) {
    RECT area;
    PvlTree_GetItemArea(Ctl(), &area);
    // Counts non-window pixels on one horizontal line of the item area. More than 10 separates a
    // focus rectangle from stray ink.
    auto dotsInRow = [&](const pvltest::Dib &dib, int top) {
        int dots = 0;
        for (int x = area.left; x < area.right; x++) dots += dib.pixel(x, top) != Sys(COLOR_WINDOW);
        return dots;
    };
    EXPECT_EQ(dotsInRow(*Shot(), area.top), 0) << "no focus, no rectangle";
    SetFocus(tree_);
    ASSERT_EQ(GetFocus(), tree_);
    EXPECT_GT(dotsInRow(*Shot(), area.top), 10) << "an empty focused tree";
    AddLevels({0, 0, 0});
    Send(PVLTREEM_SETCARET, 1);
    auto dib = Shot();
    EXPECT_GT(dotsInRow(*dib, Row(1).top), 10);
    EXPECT_EQ(dotsInRow(*dib, Row(0).top), 0);
}

TEST_F(Paint, SelectionLooksWhileUnfocused) {
    AddLevels({0, 0, 0});
    Send(PVLTREEM_SETSEL, 1);
    const RECT r = Row(1);
    const int inside = r.right - 5;
    const COLORREF sel = Sys(COLOR_HIGHLIGHT), window = Sys(COLOR_WINDOW);
    // mode is the PVLTREEM_SETINACTIVESEL value. Unfocused, mode 0 fills the row, mode 1 draws
    // only a frame and mode 2 draws nothing. A focused tree fills the row.
    struct Case {
        bool focus;
        int mode;
        COLORREF fill;
        COLORREF frame;
    } cases[] = {
        {true, 1, sel, sel}, {false, 0, sel, sel}, {false, 1, window, sel}, {false, 2, window, window},
    };
    for (const Case &c : cases) {
        SetFocus(c.focus ? tree_ : parent_->hwnd());
        Send(PVLTREEM_SETINACTIVESEL, static_cast<WPARAM>(c.mode));
        auto dib = Shot();
        // The fill is probed 5 pixels inside the right edge, and the frame at the row's first and
        // last columns.
        EXPECT_EQ(dib->pixel(inside, Mid(1)), c.fill) << "focus " << c.focus << " mode " << c.mode;
        EXPECT_EQ(dib->pixel(r.right - 1, Mid(1)), c.frame) << "focus " << c.focus << " mode " << c.mode;
        EXPECT_EQ(dib->pixel(r.left, Mid(1)), c.frame) << "focus " << c.focus << " mode " << c.mode;
    }
}

// With text highlight the selection colours and the unfocused frame start where the text
// starts; the hierarchy part keeps the tree's colours.
TEST_F(Paint, TextHighlightLeavesTheHierarchyPartAlone) {
    // Item 1 is at level 1, so its text starts after an indent. That leaves a hierarchy part at
    // the row's left to probe separately.
    AddLevels({0, 1, 0});
    Send(PVLTREEM_SETSEL, 1);
    const int textStart = PvlTree_TextStart(Ctl(), 1);
    const RECT r = Row(1);
    const COLORREF sel = Sys(COLOR_HIGHLIGHT), window = Sys(COLOR_WINDOW);
    struct Case {
        BOOL textHighlight;
        bool focus;
        COLORREF hierarchy;   // at the row's left edge
        COLORREF atText;      // at the first pixel of the text part
        COLORREF inside;      // in the text part, away from its edges
    } cases[] = {
        {FALSE, true, sel, sel, sel},
        {TRUE, true, window, sel, sel},
        {TRUE, false, window, sel, window},   // inactive selection 1: a frame from the text on
        {FALSE, false, sel, window, window},  // ... or from the row's left edge
    };
    Send(PVLTREEM_SETINACTIVESEL, 1);
    for (const Case &c : cases) {
        Send(PVLTREEM_SETTEXTHIGHLIGHT, static_cast<WPARAM>(c.textHighlight));
        EXPECT_EQ(Send(PVLTREEM_GETTEXTHIGHLIGHT), c.textHighlight);
        SetFocus(c.focus ? tree_ : parent_->hwnd());
        auto dib = Shot();
        const int y = Mid(1);
        SCOPED_TRACE(testing::Message() << "text highlight " << c.textHighlight << " focus " << c.focus);
        EXPECT_EQ(dib->pixel(X(0), y), c.hierarchy);
        EXPECT_EQ(dib->pixel(X(textStart), y), c.atText);
        EXPECT_EQ(dib->pixel(r.right - 5, y), c.inside);
    }
}

// Sets a row-header style, headers and three columns, then gives each header part its own colour,
// so each probe can tell which part painted a pixel.
TEST_F(Paint, HeadersRowTitleAndRowHeaderCells) {
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    Send(PVLTREEM_SETROWHEADERSTYLE, 3);
    SetColumns({40, 30, 20});
    AddLevels({0, 0});
    Send(PVLTREEM_SETSEL, 1);
    const COLORREF header = RGB(230, 200, 200), rowHeader = RGB(200, 230, 200), rowHeaderSel = RGB(200, 200, 230),
                   rowTitle = RGB(240, 240, 180);
    SetColor(PVLTREECOLOR_HEADERBG, header);
    SetColor(PVLTREECOLOR_ROWHEADERBG, rowHeader);
    SetColor(PVLTREECOLOR_ROWHEADERBGSEL, rowHeaderSel);
    SetColor(PVLTREECOLOR_ROWTITLEBG, rowTitle);
    PVLTREE_INSTANCE *ctl = Ctl();
    const int hh = PvlTree_HeaderHeight(ctl), rhw = PvlTree_RowHeaderWidth(ctl);
    const COLORREF light = Sys(COLOR_BTNHIGHLIGHT), dark = Sys(COLOR_BTNSHADOW);
    RECT col1;
    Send(PVLTREEM_GETHEADERRECT, 1, reinterpret_cast<LPARAM>(&col1));
    const RECT r0 = Row(0), r1 = Row(1);
    auto dib = Shot();
    // Probes use client coordinates, as the DIB covers the client area from (0, 0).
    struct Probe {
        const char *what;
        int x, y;
        COLORREF color;
    } probes[] = {
        {"header line", rhw + 5, hh - 1, kBlack},
        {"column header inside", col1.right - 4, hh / 2, header},
        {"header bevel, sunken without buttons", col1.left, 0, dark},
        {"header bevel bottom", col1.left + 2, hh - 2, light},
        {"column border", col1.right - 1, hh / 2, kBlack},
        {"after the last column", col1.right + 20 + 15, hh / 2, header},
        {"row title inside", 2, hh / 2, rowTitle},
        {"row title raised", 0, 0, light},
        {"row-header column line", rhw - 1, r0.top + 3, kBlack},
        {"row-header cell raised", 0, r0.top, light},
        {"row-header cell inside", rhw - 3, r0.bottom - 3, rowHeader},
        {"row-header cell line", 2, r0.bottom - 1, kBlack},
        {"selected row-header cell pressed", 0, r1.top, dark},
        {"selected row-header cell inside", rhw - 3, r1.bottom - 3, rowHeaderSel},
        {"row header below the items", 2, r1.bottom + 10, rowHeader},
    };
    for (const Probe &p : probes) EXPECT_EQ(dib->pixel(p.x, p.y), p.color) << p.what;
    // The row number's exact glyph pixels are unknown, so the check only looks for button text
    // colour anywhere in the selected row's header cell.
    EXPECT_TRUE(AnyPixel(*dib, {0, r1.top, rhw - 1, r1.bottom}, Sys(COLOR_BTNTEXT))) << "the row number";

    Send(PVLTREEM_SETHEADERBUTTONS, TRUE);
    Send(PVLTREEM_SETPRESSEDHEADER, 1);
    dib = Shot();
    EXPECT_EQ(dib->pixel(col1.left, 0), dark) << "a pressed header button is sunken";
    RECT col0;
    Send(PVLTREEM_GETHEADERRECT, 0, reinterpret_cast<LPARAM>(&col0));
    EXPECT_EQ(dib->pixel(col0.left, 0), light) << "the others raised";
}

TEST_F(Paint, CellsGridLinesAndTheRestOfARow) {
    SetColumns({40, 30, 20});
    AddLevels({0, 0, 0});
    Send(PVLTREEM_SETSEL, 1);
    const COLORREF own = RGB(0, 128, 0), ownSel = RGB(128, 128, 0);
    for (int item : {0, 1}) {
        // Fields by position as used here: version, item, column 1, background own, selected
        // background ownSel. The PVLTREE_NOCOLOR entries stay unset.
        PVLTREE_CELL cell = {PVLTREE_CELLVERSION, item, 1, own, PVLTREE_NOCOLOR, ownSel, PVLTREE_NOCOLOR, nullptr, nullptr, 0};
        ASSERT_TRUE(Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&cell)));
    }
    Send(PVLTREEM_SETGRIDLINES, TRUE);
    const COLORREF vert = RGB(255, 128, 0), horz = RGB(0, 128, 255);
    SetColor(PVLTREECOLOR_GRIDVERT, vert);
    SetColor(PVLTREECOLOR_GRIDHORZ, horz);
    const RECT c0 = Cell(0, 1), c1 = Cell(1, 1), c2 = Cell(2, 1), last = Cell(2, 2);
    auto dib = Shot();
    EXPECT_EQ(dib->pixel(c0.left + 3, c0.top + 2), own);
    EXPECT_EQ(dib->pixel(c1.left + 3, c1.top + 2), ownSel) << "the selected colour of the cell";
    EXPECT_EQ(dib->pixel(c2.left + 3, c2.top + 2), Sys(COLOR_WINDOW)) << "a cell never set";
    EXPECT_EQ(dib->pixel(c2.right - 1, c2.top + 2), vert);
    EXPECT_EQ(dib->pixel(c2.left + 3, c2.bottom - 1), horz);
    // Past the last column an unselected row shows the window colour, while a selected row keeps
    // the highlight to its right end.
    EXPECT_EQ(dib->pixel(last.right + 10, last.top + 2), Sys(COLOR_WINDOW)) << "after the last column";
    EXPECT_EQ(dib->pixel(Row(1).right - 3, Mid(1)), Sys(COLOR_HIGHLIGHT)) << "after it, a selected row";
}

TEST_F(Paint, EllipsisEndsAtTheCellsRightMargin) {
    SetColumns({40, 60, -1}, PVLTREE_ALIGN_RIGHT);
    Send(PVLTREEM_SETELLIPSIS, TRUE);
    Add("x");
    SetText(0, 1, "WWWWWWWWWWWWWWWW");
    const RECT cell = Cell(0, 1);
    const int a = Ctl()->charWidth;
    // The text area ends half a character before the cell's right edge. Example: left 40, width 60
    // and charWidth 8 give 40 + 4 + 52 = 96.
    const int textRight = cell.left + a / 2 + (cell.right - cell.left - a);
    auto dib = Shot();
    int rightmost = -1, leftmost = -1;
    for (int x = cell.left; x < cell.right; x++) {
        for (int y = cell.top; y < cell.bottom; y++) {
            if (dib->pixel(x, y) != Sys(COLOR_WINDOW)) {
                if (leftmost < 0) leftmost = x;
                rightmost = x;
            }
        }
    }
    // With right alignment and an ellipsis, the last ink column must lie within 4 pixels before
    // textRight.
    EXPECT_LT(rightmost, textRight);
    EXPECT_GE(rightmost, textRight - 4) << "the dots end at the margin";
    EXPECT_GE(leftmost, cell.left + Ctl()->charWidth / 2) << "the text keeps the left margin";
    // The last few ink columns are the dots: short, at the baseline.
    int dotInk = 0;
    // Dots are short marks, so the rightmost ink column has at most 3 inked pixels, while a W
    // would have many more.
    for (int y = cell.top; y < cell.bottom; y++) dotInk += dib->pixel(rightmost, y) != Sys(COLOR_WINDOW);
    EXPECT_LE(dotInk, 3);
}

TEST_F(Paint, ThreeDItemBevels) {
    Send(PVLTREEM_SET3DITEMS, TRUE);
    AddLevels({0, 0});
    Send(PVLTREEM_SETSEL, 1);
    const int x = X(PvlTree_TextStart(Ctl(), 0));
    auto dib = Shot();
    // The unselected item's bevel is dark on top and light at the bottom. The selected one is
    // light on its top two rows.
    EXPECT_EQ(dib->pixel(x + 3, Row(0).top), Sys(COLOR_BTNSHADOW)) << "sunken";
    EXPECT_EQ(dib->pixel(x + 3, Row(0).bottom - 1), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(dib->pixel(x + 3, Row(1).top), Sys(COLOR_BTNHIGHLIGHT)) << "the selected item raised";
    EXPECT_EQ(dib->pixel(x + 3, Row(1).top + 1), Sys(COLOR_BTNHIGHLIGHT)) << "the second bevel";
    EXPECT_EQ(dib->pixel(X(1), Mid(0)), Sys(COLOR_BTNFACE)) << "3-D items sit on the button face";
}

TEST_F(Paint, DropMarks) {
    AddLevels({0, 0, 0});
    const COLORREF mark = RGB(255, 128, 0);
    SetColor(PVLTREECOLOR_DROPMARK, mark);
    // The frame style outlines the target row on all four sides and leaves its inside alone.
    Send(PVLTREEM_SETDROPSTYLE, 0, PVLTREE_DROP_FRAME);
    Send(PVLTREEM_SETDROPTARGET, 1, FALSE);
    const RECT r = Row(1);
    const int x = r.right - 5;
    auto dib = Shot();
    EXPECT_EQ(dib->pixel(r.left, Mid(1)), mark);
    EXPECT_EQ(dib->pixel(r.right - 1, Mid(1)), mark);
    EXPECT_EQ(dib->pixel(x, r.top), mark);
    EXPECT_EQ(dib->pixel(x, r.bottom - 1), mark);
    EXPECT_EQ(dib->pixel(x, Mid(1)), Sys(COLOR_WINDOW));

    Send(PVLTREEM_SETDROPSTYLE, 0, PVLTREE_DROP_LINE);
    dib = Shot();
    // The line style draws a one-pixel line at top + 1 of the target row; the pixel below it is
    // background again.
    EXPECT_EQ(dib->pixel(x, r.top + 1), mark) << "an insertion line above the item";
    EXPECT_EQ(dib->pixel(x, r.top + 2), Sys(COLOR_WINDOW));
    EXPECT_EQ(dib->pixel(x, r.bottom - 1), Sys(COLOR_WINDOW));

    // Target 3 is one past the last item, so the line moves to just below row 2.
    Send(PVLTREEM_SETDROPTARGET, 3, FALSE);
    dib = Shot();
    const RECT last = Row(2);
    EXPECT_EQ(dib->pixel(x, last.bottom + 1), mark) << "after the last item";
    EXPECT_EQ(dib->pixel(x, last.bottom + 2), Sys(COLOR_WINDOW));
    EXPECT_EQ(dib->pixel(x, r.top + 1), Sys(COLOR_WINDOW));
}

TEST_F(Paint, PaintCallbackChangesTheRow) {
    SetColumns({40, 40});
    AddLevels({0, 1});
    g_callback = CallbackLog();
    g_callback.pen = CreatePen(PS_SOLID, 1, kCallbackInk);
    // The callback goes through void * into FARPROC. The 7 is the user data that ChangeSecondRow
    // counts.
    PVLTREE_CALLBACK cb = {reinterpret_cast<FARPROC>(reinterpret_cast<void *>(ChangeSecondRow)), 7};
    Send(PVLTREEM_SETPAINTCALLBACK, 0, reinterpret_cast<LPARAM>(&cb));
    auto dib = Shot();
    // One call per row with two rows, and the last call is for item 1.
    EXPECT_EQ(g_callback.calls, 2);
    EXPECT_EQ(g_callback.last.item, 1);
    EXPECT_EQ(g_callback.last.ctrlId, kTreeId);
    EXPECT_EQ(g_callback.last.columns, 2);
    EXPECT_FALSE(g_callback.last.hasChildren);
    // Left of the text: "callback" is wider than the cell and runs to its right edge.
    EXPECT_EQ(dib->pixel(Cell(1, 1).left + 1, Mid(1)), kCallbackBg);
    EXPECT_EQ(dib->pixel(Cell(0, 1).right - 3, Mid(0)), Sys(COLOR_WINDOW));
    EXPECT_EQ(dib->pixel(X(PvlTree_LinesX1(Ctl()) + PvlTree_IndentStep(Ctl()) / 2), Row(1).top + 1), kCallbackInk)
        << "the callback's pen draws the lines";
    EXPECT_TRUE(AnyPixel(*dib, Cell(1, 1), Sys(COLOR_WINDOWTEXT))) << "the callback's text";
    EXPECT_FALSE(AnyPixel(*dib, Cell(0, 1), Sys(COLOR_WINDOWTEXT))) << "no text of its own";
    // The callback is removed and the tree destroyed before the pen is deleted, so no paint can
    // use the deleted pen.
    Send(PVLTREEM_SETPAINTCALLBACK, 0, 0);
    DestroyWindow(tree_);
    DeleteObject(g_callback.pen);
}

TEST_F(Paint, OldLookDoublesTheButtonBevels) {
    // The override is global and read at Create. It is reset at once so only this control gets the
    // old look.
    g_pvlTreeVersionOverride = 0x0A03;   // Windows NT 3.10
    Create();
    g_pvlTreeVersionOverride = 0;
    ASSERT_TRUE(Ctl()->oldLook);
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    Send(PVLTREEM_SETHEADERBUTTONS, TRUE);
    RECT col;
    Send(PVLTREEM_GETHEADERRECT, 0, reinterpret_cast<LPARAM>(&col));
    // In the old look the header is the header font's height plus 5 pixels.
    EXPECT_EQ(col.bottom, 5 + Ctl()->headerMetrics.tmHeight) << "5-pixel header margins";
    auto dib = Shot();
    EXPECT_EQ(dib->pixel(col.left + 3, 0), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(dib->pixel(col.left + 3, 1), Sys(COLOR_BTNHIGHLIGHT)) << "the second bevel";
}

// Render starts from kUnpainted, so a magenta pixel left anywhere shows an area no paint step
// covered. This includes the bitmaps, whose magenta must be drawn as transparent.
TEST_F(Paint, EveryPixelOfAFullTreeIsPainted) {
    Create(PVLTREES_NOTIFY | PVLTREES_MULTIPLESEL, 360, 220);
    HBITMAP bm = SquareBitmap();
    PVLTREE_COLUMNEX cols[3] = {};
    const char *titles[3] = {"Name", "Size", "Kind"};
    for (int k = 0; k < 3; k++) {
        // Widths 90 and 80 for the first two columns, and -1 for the last.
        cols[k].width = k == 2 ? -1 : 90 - 10 * k;
        cols[k].title = const_cast<char *>(titles[k]);
    }
    cols[1].cellFormat = PVLTREE_ALIGN_RIGHT;
    cols[2].hBitmap = bm;
    Send(PVLTREEM_SETCOLUMNSEX, 3, reinterpret_cast<LPARAM>(cols));
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    Send(PVLTREEM_SETROWHEADERSTYLE, 5);
    Send(PVLTREEM_SETROWTITLE, 0, reinterpret_cast<LPARAM>("#"));
    Send(PVLTREEM_SETITEMBITMAP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(bm));
    Send(PVLTREEM_SETROOTBUTTONS, TRUE);
    const char *names[] = {"Documents", "Letters", "2019", "2020", "Invoices", "Pictures", "Holiday", "Music"};
    const int levels[] = {0, 1, 2, 2, 1, 0, 1, 0};
    for (int i = 0; i < 8; i++) {
        Add(names[i], levels[i]);
        Send(PVLTREEM_SETITEMBITMAP, i, reinterpret_cast<LPARAM>(bm));
        // Items not at level 2 get an empty size text, so empty cells are painted too.
        SetText(i, 1, levels[i] == 2 ? "12 KB" : "");
        SetText(i, 2, levels[i] == 2 ? "Letter" : "Folder");
    }
    Send(PVLTREEM_EXPAND, 0, MAKELPARAM(TRUE, TRUE));
    Send(PVLTREEM_EXPAND, 5, MAKELPARAM(FALSE, FALSE));
    // Selects items 2 and 3 together, which PVLTREES_MULTIPLESEL allows.
    Send(PVLTREEM_SETITEMSEL, TRUE, 2);
    Send(PVLTREEM_SETITEMSEL, TRUE, 3);
    Send(PVLTREEM_SETGRIDLINES, TRUE);
    Send(PVLTREEM_SETCARET, 3);
    SetFocus(tree_);
    auto dib = Shot();
    // Setting TREE_SCREENSHOT saves the rendered image to that path for a look at it.
    if (const char *path = getenv("TREE_SCREENSHOT")) dib->save(path);
    for (int y = 0; y < dib->height(); y++) {
        for (int x = 0; x < dib->width(); x++) ASSERT_NE(dib->pixel(x, y), kUnpainted) << x << "," << y;
    }
    DestroyWindow(tree_);
    DeleteObject(bm);
}

// Painting in answer to WM_PAINT needs a shown window.
class PaintShown : public Paint {
protected:
    // The shown parent is shared by the suite and released once after its last check.
    static void TearDownTestSuite() { ShownParent::Release(); }
    void SetUp() override {
        Paint::SetUp();
        MoveToShownParent();
    }
    // The colours are unhooked while the tree still sits under the shown parent, and only then
    // does it leave.
    void TearDown() override {
        UseParentColors(false);
        LeaveShownParent();
        Paint::TearDown();
    }
    bool Invalid() const {
        RECT rc;
        // GetUpdateRect is non-zero while the update region is not empty; FALSE asks for no erase.
        return GetUpdateRect(tree_, &rc, FALSE) != FALSE;
    }
};

TEST_F(PaintShown, ChangedParentColoursRepaintTheWholeWindowOnce) {
    UseParentColors(true);
    Create();
    AddLevels({0, 0});
    UpdateWindow(tree_);
    ASSERT_FALSE(Invalid());

    g_colors.bg = RGB(90, 90, 90);
    RECT part = {0, 0, 5, 5};
    // Only a 5 x 5 corner is invalidated. The control's paint finds the parent's colours changed,
    // stops, and invalidates the whole client area, as the next GetUpdateRect checks.
    InvalidateRect(tree_, &part, FALSE);
    UpdateWindow(tree_);
    RECT again;
    ASSERT_TRUE(GetUpdateRect(tree_, &again, FALSE)) << "the paint stopped and asks for another";
    RECT client;
    GetClientRect(tree_, &client);
    EXPECT_TRUE(EqualRect(&again, &client));
    UpdateWindow(tree_);
    EXPECT_FALSE(Invalid());
    EXPECT_EQ(Shot()->pixel(150, Mid(1)), RGB(90, 90, 90));

    // A parent whose colours change at every question gets one stopped paint, then the tree
    // paints with what it answered.
    g_colors.changeEveryTime = true;
    InvalidateRect(tree_, nullptr, FALSE);
    UpdateWindow(tree_);
    // The first UpdateWindow gives the stopped paint and the second paints with the colours the
    // parent answered. No new invalid area follows, even though the colours keep changing.
    UpdateWindow(tree_);
    EXPECT_FALSE(Invalid());
}

TEST_F(PaintShown, NoGdiObjectLeftOverManyPaints) {
    HBITMAP bm = SquareBitmap();
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    Send(PVLTREEM_SETROWHEADERSTYLE, 3);
    Send(PVLTREEM_SETITEMBITMAP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(bm));
    Send(PVLTREEM_SETROOTBUTTONS, TRUE);
    AddLevels({0, 1, 2, 1, 0, 1});
    for (int i = 0; i < 6; i++) Send(PVLTREEM_SETITEMBITMAP, i, reinterpret_cast<LPARAM>(bm));
    Send(PVLTREEM_SETSEL, 2);
    UpdateWindow(tree_);
    Shot();
    // The baselines are taken after one full paint and render, so objects made on the first paint
    // are already counted.
    const long objects = pvltest::LiveGdiObjects();
    const long dcs = pvltest::LiveDCs();
    for (int i = 0; i < 100; i++) {
        // The tree is disabled halfway, so the disabled-look paint paths are counted as well.
        if (i == 50) EnableWindow(tree_, FALSE);
        InvalidateRect(tree_, nullptr, FALSE);
        UpdateWindow(tree_);
        Shot();
    }
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
    EXPECT_EQ(pvltest::LiveDCs(), dcs);
    DestroyWindow(tree_);
    DeleteObject(bm);
}

// The scroll bar takes its new values at once and is drawn when the thread's messages are
// handled next, as a full redraw of the frame draws it.
TEST_F(PaintShown, ScrollBarIsDrawnOnceTheMessagesAreHandled) {
    for (int i = 0; i < 100; i++) Add("x");
    UpdateWindow(tree_);
    auto handled = [this] {
        // Pumps and waits up to 400 times 5 ms, about 2 seconds, for barsInvalid to clear.
        for (int k = 0; k < 400 && Ctl()->barsInvalid; k++) {
            pvltest::PumpMessages();
            Sleep(5);
        }
        return !Ctl()->barsInvalid;
    };
    // The bar's column in the window, read off the screen.
    auto bar = [this] {
        RECT window;
        GetWindowRect(tree_, &window);
        HDC dc = GetWindowDC(tree_);
        // Window coordinates of the middle of the vertical scroll bar at the window's right edge.
        const int x = window.right - window.left - GetSystemMetrics(SM_CXVSCROLL) / 2;
        std::vector<COLORREF> column;
        for (int y = 0; y < window.bottom - window.top; y++) column.push_back(GetPixel(dc, x, y));
        ReleaseDC(tree_, dc);
        return column;
    };
    ASSERT_TRUE(handled());
    const std::vector<COLORREF> atTop = bar();
    Send(WM_VSCROLL, SB_PAGEDOWN, 0);
    Send(WM_VSCROLL, SB_ENDSCROLL, 0);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    GetScrollInfo(tree_, SB_VERT, &si);
    // A page down from the top moves by the number of fully visible rows.
    EXPECT_EQ(si.nPos, Send(PVLTREEM_GETFULLVISIBLECOUNT)) << "the values at once";
    ASSERT_TRUE(handled());
    const std::vector<COLORREF> scrolled = bar();
    EXPECT_NE(scrolled, atTop) << "the thumb moved";
    // A full frame redraw must draw the same column, which shows the bar drawn after the messages
    // were handled already had the new values.
    RedrawWindow(tree_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(bar(), scrolled);
}
