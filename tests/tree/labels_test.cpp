// Every text of the tree shows whole inside its cell: column titles, the row title, row headers
// and item labels, of a selected row and of another, in every alignment, leave inside their
// cells the ink of the same text drawn alone, unclipped, in the same font. The fonts that matter
// are those whose glyphs reach past their advance widths: Wine's stand-in for "MS Sans Serif" 8
// by cell height, and italics.
#include "tree_fixture.h"
#include "tests/support/textink.h"

#include <algorithm>
#include <string>

using namespace treetest;

namespace {

enum Kind { COLUMN_TITLE, ROW_TITLE, ROW_HEADER, LABEL };

// What the tree shows, each text in its cell: the tree is made from this table. Columns 0, 1
// and 2 are aligned left, centred and right (their titles as their cells); the row header is
// centred, the row title right-aligned; row 1 is selected.
struct Shown {
    const char *what;
    Kind kind;
    int item;     // rows of row headers and labels
    int column;   // columns of titles and labels
    const char *text;
};

const Shown kShown[] = {
    {"title, left", COLUMN_TITLE, -1, 0, "Mail"},
    {"title, centred", COLUMN_TITLE, -1, 1, "Fill"},
    {"title, right", COLUMN_TITLE, -1, 2, "Mrs. Jill"},
    {"row title", ROW_TITLE, -1, -1, "Ill"},
    {"row header", ROW_HEADER, 0, -1, "Fill"},
    {"row header, selected", ROW_HEADER, 1, -1, "Mail"},
    {"label, left", LABEL, 0, 0, "Ill"},
    {"label, centred", LABEL, 0, 1, "Mrs. Jill"},
    {"label, right", LABEL, 0, 2, "Fill"},
    {"label, left, selected", LABEL, 1, 0, "Mrs. Jill"},
    {"label, centred, selected", LABEL, 1, 1, "Mail"},
    {"label, right, selected", LABEL, 1, 2, "Ill"},
};

const int kColumns = 3;
const int kRows = 2;
const int kSelected = 1;
const int kCellWidth = 90;
const DWORD kColumnAlign[kColumns] = {PVLTREE_ALIGN_LEFT, PVLTREE_ALIGN_CENTER, PVLTREE_ALIGN_RIGHT};

// The text colours of every kind of text.
const int kInkColors[] = {PVLTREECOLOR_FG, PVLTREECOLOR_FGSEL, PVLTREECOLOR_HEADERFG, PVLTREECOLOR_ROWHEADERFG,
                          PVLTREECOLOR_ROWHEADERFGSEL, PVLTREECOLOR_ROWTITLEFG};

class Labels : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        Create(PVLTREES_NOTIFY, kCellWidth * (kColumns + 1) + 40, 120);
        PVLTREE_COLUMNEX cols[kColumns] = {};
        for (int k = 0; k < kColumns; k++) {
            cols[k].width = kCellWidth;
            cols[k].cellFormat = cols[k].headerFlags = kColumnAlign[k];
        }
        for (const Shown &s : kShown) {
            if (s.kind == COLUMN_TITLE) cols[s.column].title = const_cast<char *>(s.text);
        }
        ASSERT_TRUE(Send(PVLTREEM_SETCOLUMNSEX, kColumns, reinterpret_cast<LPARAM>(cols)));
        Send(PVLTREEM_SETSHOWHEADERS, TRUE);
        Send(PVLTREEM_SETROWHEADERSTYLE, 1);
        Send(PVLTREEM_SETROWHEADERWIDTH, kCellWidth);
        Send(PVLTREEM_SETROWHEADERFLAGS, 0, PVLTREE_ALIGN_CENTER);
        Send(PVLTREEM_SETROWTITLEFLAGS, 0, PVLTREE_ALIGN_RIGHT);
        for (int i = 0; i < kRows; i++) ASSERT_EQ(Add(""), i);
        for (const Shown &s : kShown) {
            switch (s.kind) {
            case ROW_TITLE: Send(PVLTREEM_SETROWTITLE, 0, reinterpret_cast<LPARAM>(s.text)); break;
            case ROW_HEADER: Send(PVLTREEM_SETROWHEADERTEXT, s.item, reinterpret_cast<LPARAM>(s.text)); break;
            case LABEL: SetLabel(s, s.text); break;
            default: break;
            }
        }
        Send(PVLTREEM_SETSEL, kSelected);
    }
    void TearDown() override {
        if (IsWindow(tree_)) DestroyWindow(tree_);
        if (font_) DeleteObject(font_);
        if (bitmap_) DeleteObject(bitmap_);
        TreeTest::TearDown();
    }

    void SetLabel(const Shown &s, const char *text) {
        Send(PVLTREEM_SETTEXTCOLUMN, s.column);
        Send(PVLTREEM_SETTEXT, s.item, reinterpret_cast<LPARAM>(text));
        Send(PVLTREEM_SETTEXTCOLUMN, 0);
    }

    void UseFont(const pvltest::FontCase &f) {
        HFONT font = pvltest::CreateCaseFont(f);
        ASSERT_NE(font, nullptr);
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        Send(PVLTREEM_SETHEADERFONT, reinterpret_cast<WPARAM>(font), TRUE);
        Send(PVLTREEM_SETROWHEADERFONT, reinterpret_cast<WPARAM>(font), TRUE);
        if (font_) DeleteObject(font_);
        font_ = font;
    }

    std::unique_ptr<pvltest::Dib> ShotInk(COLORREF ink) {
        PVLTREE_COLORS colors;
        Send(PVLTREEM_GETCOLORS, 0, reinterpret_cast<LPARAM>(&colors));
        for (int index : kInkColors) reinterpret_cast<COLORREF *>(&colors)[index] = ink;
        Send(PVLTREEM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colors));
        return pvltest::Render(tree_);
    }

    RECT CellOf(const Shown &s) const {
        RECT rc = {};
        switch (s.kind) {
        case COLUMN_TITLE: Send(PVLTREEM_GETHEADERRECT, s.column, reinterpret_cast<LPARAM>(&rc)); break;
        case ROW_TITLE: Send(PVLTREEM_GETROWTITLERECT, 0, reinterpret_cast<LPARAM>(&rc)); break;
        case ROW_HEADER: Send(PVLTREEM_GETROWHEADERRECT, s.item, reinterpret_cast<LPARAM>(&rc)); break;
        case LABEL: {
            int column = s.column;
            const LRESULT cell = Send(PVLTREEM_GETCELLRECT, s.item, reinterpret_cast<LPARAM>(&column));
            if (cell) rc = *reinterpret_cast<const RECT *>(cell);
            break;
        }
        }
        return rc;
    }

    HFONT font_ = nullptr;
    HBITMAP bitmap_ = nullptr;
};

// Each font without the ellipsis option and with it: a text that fits then takes the option's
// own way to the screen.
TEST_F(Labels, EveryTextShowsWholeInsideItsCell) {
    for (const pvltest::FontCase &f : pvltest::kOverhangingFonts) {
        for (bool ellipsis : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (ellipsis ? ", ellipsis" : ""));
            UseFont(f);
            if (HasFatalFailure()) return;
            Send(PVLTREEM_SETELLIPSIS, ellipsis);
            const auto a = ShotInk(pvltest::kInkA), b = ShotInk(pvltest::kInkB);
            int wholeInk = 0;
            for (const Shown &s : kShown) {
                const RECT cell = CellOf(s);
                ASSERT_FALSE(IsRectEmpty(&cell)) << s.what;
                ASSERT_GE(cell.right - cell.left, kCellWidth - 4) << s.what;
                const int whole = pvltest::FreeTextInk(font_, s.text);
                ASSERT_GT(whole, 0) << s.what;
                EXPECT_EQ(pvltest::ChangedPixels(*a, *b, cell), whole) << s.what << " \"" << s.text << "\"";
                wholeInk += whole;
            }
            EXPECT_EQ(pvltest::ChangedPixels(*a, *b), wholeInk) << "the whole tree: the texts' ink, none beside";
        }
    }
}

// A text wider than its cell is cut at the cell's edges, whatever its alignment, with the
// ellipsis option or without: none of its ink reaches a neighbouring cell or the row header;
// beside a bitmap, it shows on the bitmap's one side only.
TEST_F(Labels, TextsWiderThanTheirCellsStayInside) {
    const COLORREF kBitmapColor = RGB(0, 160, 0);
    bitmap_ = MakeBitmap(12, 12, [&](int x, int y) { return x || y ? kBitmapColor : RGB(255, 0, 255); });
    PVLTREE_CELL common = {PVLTREE_CELLVERSION, -1, 0, PVLTREE_NOCOLOR, PVLTREE_NOCOLOR, PVLTREE_NOCOLOR,
                           PVLTREE_NOCOLOR, nullptr, bitmap_, 0};
    ASSERT_TRUE(Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&common)));
    const struct BitmapCase {
        const char *what;
        HBITMAP hBitmap;
        WORD bitmapStyle;
    } bitmaps[] = {{"", nullptr, 0}, {", bitmap left", bitmap_, 0}, {", bitmap right", bitmap_, PVLTREE_BMP_RIGHT}};
    UseFont(pvltest::kOverhangingFonts[0]);
    if (HasFatalFailure()) return;
    for (bool ellipsis : {false, true}) {
        Send(PVLTREEM_SETELLIPSIS, ellipsis);
        for (const BitmapCase &bc : bitmaps) {
            for (const Shown &s : kShown) {
                if (s.kind != LABEL) continue;
                SCOPED_TRACE(std::string(s.what) + bc.what + (ellipsis ? ", ellipsis" : ""));
                SetLabel(s, "Mrs. Jill, Mail, Fill and Still");
                // The tree with this cell's text alone in the ink.
                const auto shot = [&](COLORREF ink, HBITMAP hBitmap) {
                    PVLTREE_CELL cell = {PVLTREE_CELLVERSION, s.item, s.column, PVLTREE_NOCOLOR, ink, PVLTREE_NOCOLOR,
                                         ink, nullptr, hBitmap, bc.bitmapStyle};
                    EXPECT_TRUE(Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&cell)));
                    return pvltest::Render(tree_);
                };
                const auto a = shot(pvltest::kInkA, bc.hBitmap), b = shot(pvltest::kInkB, bc.hBitmap);
                shot(PVLTREE_NOCOLOR, nullptr);
                SetLabel(s, s.text);

                const RECT rc = CellOf(s);
                const int ink = pvltest::ChangedPixels(*a, *b, rc);
                EXPECT_GT(ink, 0);
                EXPECT_EQ(pvltest::ChangedPixels(*a, *b), ink) << "ink outside the cell";
                if (!bc.hBitmap) continue;
                int left = rc.right, right = rc.left;   // the bitmap's columns
                for (int x = rc.left; x < rc.right; x++) {
                    if (a->pixel(x, (rc.top + rc.bottom) / 2) != kBitmapColor) continue;
                    left = std::min<int>(left, x);
                    right = std::max<int>(right, x + 1);
                }
                ASSERT_LT(left, right) << "the bitmap shows";
                const RECT farSide = bc.bitmapStyle & PVLTREE_BMP_RIGHT ? RECT{right, rc.top, rc.right, rc.bottom}
                                                                        : RECT{rc.left, rc.top, left, rc.bottom};
                EXPECT_EQ(pvltest::ChangedPixels(*a, *b, farSide), 0) << "ink on the bitmap's far side";
            }
        }
    }
}

}  // namespace
