// Columns, cells, the row header and the row title: setting and reading columns and titles,
// the text column, cell attributes, optimal widths, the row-header styles and widths, and the
// bounded copies of titles and texts.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"
#include <cstring>

using namespace treetest;

namespace {

// Measures the pixel width of a single line of text in the given font on the screen DC:
// DT_CALCRECT only grows the rectangle from its zero origin, so rc.right is the width. The old
// font goes back and the DC is released before returning. The tests use it to predict the widths
// the tree should compute.
int TextWidth(HFONT font, const char *text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT rc = {0, 0, 0, 0};
    DrawTextA(dc, text, -1, &rc, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return rc.right;
}

}  // namespace

class Columns : public TreeTest {
protected:
    // Gives the tests the control's internal instance so they can compare results with fields such
    // as charWidth, treeWidth and headerBitmapSize.
    PVLTREE_INSTANCE *ctl() const { return PvlTree_GetInstance(tree_); }
    // The count goes in wParam and the array in lParam. The vector is taken by value, so its data
    // stays alive for the whole synchronous send.
    BOOL SetColumnsEx(std::vector<PVLTREE_COLUMNEX> cols) {
        return static_cast<BOOL>(Send(PVLTREEM_SETCOLUMNSEX, cols.size(), reinterpret_cast<LPARAM>(cols.data())));
    }
    // Every field that is not set here (cellFormat, headerFlags, titleCopy) starts at zero. The
    // const is cast away only because the struct field is a plain char pointer; the test below
    // shows the tree keeps its own copy of the title.
    static PVLTREE_COLUMNEX Col(int width, const char *title = nullptr, HBITMAP bitmap = nullptr) {
        PVLTREE_COLUMNEX c = {};
        c.width = width;
        c.title = const_cast<char *>(title);
        c.hBitmap = bitmap;
        return c;
    }
};

// The middle column has no title but has a 7 by 5 bitmap, and the last one takes width -1. Once an
// item exists, a different column count is refused but the same count is accepted.
TEST_F(Columns, SetColumnsExCopiesTitlesAndIsRefusedWhileItemsExist) {
    char title1[] = "Name", title2[] = "Value";
    HBITMAP bitmap = CreateBitmap(7, 5, 1, 1, nullptr);
    ASSERT_TRUE(SetColumnsEx({Col(60, title1), Col(40, nullptr, bitmap), Col(-1, title2)}));
    PVLTREE_COLUMNEX *cols = nullptr;
    // lParam receives a pointer to the tree's own array, and the result is the column count.
    ASSERT_EQ(Send(PVLTREEM_GETCOLUMNSEX, 0, reinterpret_cast<LPARAM>(&cols)), 3);
    EXPECT_STREQ(cols[0].title, "Name");
    EXPECT_NE(cols[0].title, title1);
    // The stored title is the tree's own copy: its pointer differs from the caller's array and
    // equals titleCopy.
    EXPECT_EQ(cols[0].title, cols[0].titleCopy);
    EXPECT_EQ(cols[1].title, nullptr);
    EXPECT_STREQ(cols[2].title, "Value");
    // The header bitmap size comes from the bitmap of column 1, which is 7 wide.
    EXPECT_EQ(ctl()->headerBitmapSize.bmWidth, 7);
    EXPECT_EQ(Send(PVLTREEM_GETTEXTCOLUMN), 0);   // the text column comes back after the titles
    EXPECT_EQ(Send(PVLTREEM_GETCOLUMNSEX), 3);    // NULL: only the count

    Add("x");
    // One column against the current three, with an item present: refused.
    EXPECT_FALSE(SetColumnsEx({Col(60)}));
    EXPECT_TRUE(SetColumnsEx({Col(10), Col(20), Col(30)}));   // same count: allowed
    // A count of -1 passed as WPARAM is refused.
    EXPECT_FALSE(Send(PVLTREEM_SETCOLUMNSEX, static_cast<WPARAM>(-1), 0));
    EXPECT_FALSE(Send(PVLTREEM_SETCOLUMNSEX, 2, 0));          // no array
    DeleteObject(bitmap);
}

// The short form carries width, cellFormat, headerFlags and title, but titles given to SETCOLUMNS
// are dropped. GETCOLUMNS builds an array in columnsShort on each read, and a read with lParam 0
// returns only the count and frees that array.
TEST_F(Columns, ShortFormTakesNoTitlesAndIsRebuiltOnEachRead) {
    PVLTREE_COLUMN cols[2] = {{50, 1, 0x40, const_cast<char *>("A")}, {-1, 2, 0, const_cast<char *>("B")}};
    ASSERT_TRUE(Send(PVLTREEM_SETCOLUMNS, 2, reinterpret_cast<LPARAM>(cols)));
    PVLTREE_COLUMN *out = nullptr;
    ASSERT_EQ(Send(PVLTREEM_GETCOLUMNS, 0, reinterpret_cast<LPARAM>(&out)), 2);
    EXPECT_EQ(out[0].width, 50);
    // The format 1 and the flags 0x40 come back unchanged, while both titles come back null.
    EXPECT_EQ(out[0].cellFormat, 1u);
    EXPECT_EQ(out[0].headerFlags, 0x40u);
    EXPECT_EQ(out[0].title, nullptr);
    EXPECT_EQ(out[1].title, nullptr);
    EXPECT_EQ(Send(PVLTREEM_GETCOLUMNS), 2);   // frees the array it built
    EXPECT_EQ(PvlTree_GetInstance(tree_)->columnsShort, nullptr);
    // A count of 0 with no array is accepted and leaves a single default column.
    EXPECT_TRUE(Send(PVLTREEM_SETCOLUMNS, 0, 0));   // one default column
    EXPECT_EQ(Send(PVLTREEM_GETCOLUMNS), 1);
    // A negative count (-2 as WPARAM) is refused.
    EXPECT_FALSE(Send(PVLTREEM_SETCOLUMNS, static_cast<WPARAM>(-2), 0));
}

// SETTEXTCOLUMN returns the previous text column, or -1 for index 3 with only three columns.
// Column titles and item texts both go to whichever column is the text column at the time.
TEST_F(Columns, TitlesAndTextsFollowTheTextColumn) {
    ASSERT_TRUE(SetColumnsEx({Col(50), Col(50), Col(-1)}));
    EXPECT_EQ(Send(PVLTREEM_SETTEXTCOLUMN, 1), 0);
    EXPECT_EQ(Send(PVLTREEM_SETTEXTCOLUMN, 3), -1);
    EXPECT_TRUE(Send(PVLTREEM_SETCOLUMNTITLE, 0, reinterpret_cast<LPARAM>("Second")));
    EXPECT_EQ(Send(PVLTREEM_GETCOLUMNTITLELEN), 6);
    Add("first");
    // With column 1 as the text column, the item's text is set in that column. Column 0 keeps the
    // "first" that Add stored there.
    EXPECT_TRUE(Send(PVLTREEM_SETTEXT, 0, reinterpret_cast<LPARAM>("cell 1")));
    EXPECT_EQ(Text(0), "cell 1");
    // Switching back returns the old column 1, and Text(0) then reads column 0 again.
    EXPECT_EQ(Send(PVLTREEM_SETTEXTCOLUMN, 0), 1);
    EXPECT_EQ(Text(0), "first");
    // Column 0 never received a title, so its length is 0.
    EXPECT_EQ(Send(PVLTREEM_GETCOLUMNTITLELEN), 0);
}

// Filled the way the usage comment of pvltree.h tells, through the window, and read back.
TEST_F(Columns, FilledAsTheHeaderTellsReadsBackEveryTitleTextAndLevel) {
    // Each row gives its level, the parent index expected from the levels (-1 for a root), and one
    // text per column. Item 3 at level 2 gets parent 2, the nearest item above it at level 1.
    struct Row { int level; int parent; const char *texts[3]; };
    const Row rows[] = {
        {0, -1, {"docs", "", "folder"}},
        {1, 0, {"readme.txt", "12", "text"}},
        {1, 0, {"guide", "", "folder"}},
        {2, 2, {"intro.txt", "3", "text"}},
        {0, -1, {"src", "", "folder"}},
    };
    const int n = static_cast<int>(sizeof rows / sizeof rows[0]);
    const char *const titles[3] = {"Name", "Size", "Kind"};
    // The titles are left null because the short form ignores them; they are set per column
    // further down.
    PVLTREE_COLUMN cols[3] = {{120, PVLTREE_ALIGN_LEFT, 0, nullptr},
                              {50, PVLTREE_ALIGN_RIGHT, 0, nullptr},
                              {-1, PVLTREE_ALIGN_CENTER, PVLTREE_HDR_SPRINGBACK, nullptr}};
    // Sends go straight through SendMessageA, as any caller of the window would send them.
    auto send = [this](UINT msg, WPARAM wParam, LPARAM lParam) { return SendMessageA(tree_, msg, wParam, lParam); };
    auto text = [](const char *s) { return reinterpret_cast<LPARAM>(s); };

    ASSERT_TRUE(send(PVLTREEM_SETCOLUMNS, 3, reinterpret_cast<LPARAM>(cols)));
    // Each title is set right after its column is made the text column, because SETCOLUMNTITLE
    // takes no column index.
    for (int c = 0; c < 3; c++) {
        send(PVLTREEM_SETTEXTCOLUMN, c, 0);
        ASSERT_TRUE(send(PVLTREEM_SETCOLUMNTITLE, 0, text(titles[c])));
    }
    // Column 0 must be the text column again before adding, so that ADDITEM puts the names in
    // column 0.
    send(PVLTREEM_SETTEXTCOLUMN, 0, 0);
    send(PVLTREEM_SETSHOWHEADERS, TRUE, 0);
    for (int i = 0; i < n; i++) {
        // ADDITEM appends and returns the new index, so index i is expected; the level is set
        // afterwards.
        ASSERT_EQ(send(PVLTREEM_ADDITEM, 0, text(rows[i].texts[0])), i);
        ASSERT_TRUE(send(PVLTREEM_SETLEVEL, i, rows[i].level));
    }
    // Columns 1 and 2 are filled after all the items exist, one text column at a time.
    for (int c = 1; c < 3; c++) {
        send(PVLTREEM_SETTEXTCOLUMN, c, 0);
        for (int i = 0; i < n; i++) ASSERT_TRUE(send(PVLTREEM_SETTEXT, i, text(rows[i].texts[c])));
    }
    EXPECT_EQ(send(PVLTREEM_SETTEXTCOLUMN, 0, 0), 2);

    ASSERT_EQ(send(PVLTREEM_GETCOUNT, 0, 0), n);
    PVLTREE_COLUMN *out = nullptr;
    // Unlike SETCOLUMNS, titles set through SETCOLUMNTITLE do appear in the array that GETCOLUMNS
    // rebuilds.
    ASSERT_EQ(send(PVLTREEM_GETCOLUMNS, 0, reinterpret_cast<LPARAM>(&out)), 3);
    for (int c = 0; c < 3; c++) {
        SCOPED_TRACE(testing::Message() << "column " << c);
        EXPECT_EQ(out[c].width, cols[c].width);
        EXPECT_EQ(out[c].cellFormat, cols[c].cellFormat);
        EXPECT_EQ(out[c].headerFlags, cols[c].headerFlags);
        EXPECT_STREQ(out[c].title, titles[c]);
        send(PVLTREEM_SETTEXTCOLUMN, c, 0);
        char title[16];
        // wParam is the buffer size. The 16 bytes hold every title, so the result is the full
        // length, for example 4 for "Name".
        EXPECT_EQ(send(PVLTREEM_GETCOLUMNTITLE, sizeof title, reinterpret_cast<LPARAM>(title)),
                  static_cast<LRESULT>(strlen(titles[c])));
        EXPECT_STREQ(title, titles[c]);
        for (int i = 0; i < n; i++) {
            // GETTEXT takes no size, so the buffer is PVLTREE_MAXTEXT. An empty cell such as "" in
            // column 1 returns 0.
            char buf[PVLTREE_MAXTEXT];
            EXPECT_EQ(send(PVLTREEM_GETTEXT, i, reinterpret_cast<LPARAM>(buf)),
                      static_cast<LRESULT>(strlen(rows[i].texts[c])));
            EXPECT_STREQ(buf, rows[i].texts[c]) << "item " << i;
        }
    }
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(send(PVLTREEM_GETLEVEL, i, 0), rows[i].level) << "item " << i;
        // Items 1 and 2 take parent 0, item 3 takes parent 2, and items 0 and 4 are roots with -1.
        EXPECT_EQ(send(PVLTREEM_GETPARENT, i, 0), rows[i].parent) << "item " << i;
        EXPECT_TRUE(send(PVLTREEM_GETITEMSHOWN, i, 0)) << "item " << i;
    }
}

// wParam is the buffer size including the terminator, and the result is the number of characters
// copied. Size 0 or a null buffer gives -1 and writes nothing. For example, size 3 on "abcdef"
// writes "ab" plus the terminator and returns 2.
TEST_F(Columns, TitleCopiesAreBoundedAndRefuseASizeOfZero) {
    Send(PVLTREEM_SETCOLUMNTITLE, 0, reinterpret_cast<LPARAM>("abcdef"));
    // The row title is separate from the column titles and is set the same way.
    Send(PVLTREEM_SETROWTITLE, 0, reinterpret_cast<LPARAM>("uvwxyz"));
    struct Case { UINT msg; WPARAM size; LRESULT expect; const char *text; };
    const Case cases[] = {
        {PVLTREEM_GETCOLUMNTITLE, 0, -1, "####"},   // nothing written
        {PVLTREEM_GETCOLUMNTITLE, 1, 0, ""},
        {PVLTREEM_GETCOLUMNTITLE, 3, 2, "ab"},
        {PVLTREEM_GETCOLUMNTITLE, 100, 6, "abcdef"},
        {PVLTREEM_GETROWTITLE, 0, -1, "####"},
        {PVLTREEM_GETROWTITLE, 4, 3, "uvw"},
        {PVLTREEM_GETROWTITLE, 7, 6, "uvwxyz"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.msg << " size " << c.size);
        char buf[16];
        // The buffer is filled with '#' and cut at index 4, so a buffer the call leaves alone
        // still reads "####". That is how the size-0 cases show that nothing was written.
        memset(buf, '#', sizeof buf);
        buf[4] = '\0';
        EXPECT_EQ(Send(c.msg, c.size, reinterpret_cast<LPARAM>(buf)), c.expect);
        EXPECT_STREQ(buf, c.text);
        // A null buffer gives -1 whatever the size.
        EXPECT_EQ(Send(c.msg, c.size, 0), -1);   // no buffer
    }
    // The full length is 6, whatever the bounded reads above copied.
    EXPECT_EQ(Send(PVLTREEM_GETROWTITLELEN), 6);
}

// When the column set shrinks, a text column beyond its end is brought back inside: column 2 of
// three becomes 0 when only one column is left.
TEST_F(Columns, TextColumnStaysInsideTheColumnsWhenTheyChange) {
    ASSERT_TRUE(SetColumnsEx({Col(50), Col(50), Col(-1)}));
    Send(PVLTREEM_SETTEXTCOLUMN, 2);
    ASSERT_TRUE(SetColumnsEx({Col(-1)}));
    EXPECT_EQ(Send(PVLTREEM_GETTEXTCOLUMN), 0);
    // After the move, a title can be set on the remaining column, and Add's text goes to column 0.
    EXPECT_TRUE(Send(PVLTREEM_SETCOLUMNTITLE, 0, reinterpret_cast<LPARAM>("t")));
    Add("x");
    EXPECT_EQ(Text(0), "x");
    // With a titled column the text column goes there.
    Send(PVLTREEM_DELETEALL);
    ASSERT_TRUE(SetColumnsEx({Col(50), Col(50), Col(-1)}));
    Send(PVLTREEM_SETTEXTCOLUMN, 2);
    ASSERT_TRUE(SetColumnsEx({Col(50, "A"), Col(-1)}));
    EXPECT_EQ(Send(PVLTREEM_GETTEXTCOLUMN), 0);
}

// A cell is addressed by version, item and column. A cell never set reads back with no colours,
// font or bitmap. A set changes only that one item and column.
TEST_F(Columns, CellsReadBackWhatWasSetAndDefaultsWhenNever) {
    ASSERT_TRUE(SetColumnsEx({Col(50), Col(-1)}));
    AddLevels({0, 0});
    // Version, item 1 and column 1; GETCELL fills in the rest.
    PVLTREE_CELL cell = {PVLTREE_CELLVERSION, 1, 1};
    ASSERT_TRUE(Send(PVLTREEM_GETCELL, 0, reinterpret_cast<LPARAM>(&cell)));
    EXPECT_EQ(cell.colorBg, PVLTREE_NOCOLOR);
    EXPECT_EQ(cell.colorFgSel, PVLTREE_NOCOLOR);
    EXPECT_EQ(cell.hFont, nullptr);
    EXPECT_EQ(cell.hBitmap, nullptr);

    HBITMAP bitmap = CreateBitmap(9, 30, 1, 1, nullptr);
    // After version, item and column come four colours, the font, the bitmap and the bitmap style.
    // The first colour reads back as colorBg and the fourth as colorFgSel.
    PVLTREE_CELL set = {PVLTREE_CELLVERSION, 1, 1, RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4),
                        static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT)), bitmap, PVLTREE_BMP_RIGHT};
    ASSERT_TRUE(Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&set)));
    PVLTREE_CELL got = {PVLTREE_CELLVERSION, 1, 1};
    ASSERT_TRUE(Send(PVLTREEM_GETCELL, 0, reinterpret_cast<LPARAM>(&got)));
    EXPECT_EQ(got.colorBg, RGB(1, 1, 1));
    EXPECT_EQ(got.colorFgSel, RGB(4, 4, 4));
    EXPECT_EQ(got.hBitmap, bitmap);
    EXPECT_EQ(got.bitmapStyle, PVLTREE_BMP_RIGHT);
    // Item 1, column 0: untouched by the set on column 1, so it still has no colour.
    PVLTREE_CELL other = {PVLTREE_CELLVERSION, 1, 0};   // the other column of the same item
    Send(PVLTREEM_GETCELL, 0, reinterpret_cast<LPARAM>(&other));
    EXPECT_EQ(other.colorBg, PVLTREE_NOCOLOR);

    // Refusals: version, item, column, bitmap, no record.
    PVLTREE_CELL bad = set;
    // Version 1 is refused by both the set and the get.
    bad.version = 1;
    EXPECT_FALSE(Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&bad)));
    EXPECT_FALSE(Send(PVLTREEM_GETCELL, 0, reinterpret_cast<LPARAM>(&bad)));
    bad = set;
    // Item 2 is past the two items, and column 2 below is past the two columns.
    bad.item = 2;
    EXPECT_FALSE(Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&bad)));
    bad = set;
    bad.column = 2;
    EXPECT_FALSE(Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&bad)));
    bad = set;
    // A brush handle is not a bitmap, so the set is refused.
    bad.hBitmap = reinterpret_cast<HBITMAP>(GetStockObject(BLACK_BRUSH));
    EXPECT_FALSE(Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&bad)));
    EXPECT_FALSE(Send(PVLTREEM_SETCELL, 0, 0));
    EXPECT_FALSE(Send(PVLTREEM_GETCELL, 0, 0));

    // Item -1 sets the common cell-bitmap size, and the rows grow to it.
    PVLTREE_CELL size = {PVLTREE_CELLVERSION, -1, 0};
    size.hBitmap = bitmap;
    ASSERT_TRUE(Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&size)));
    EXPECT_EQ(Send(PVLTREEM_GETITEMHEIGHT), 30);
    size.hBitmap = nullptr;
    ASSERT_TRUE(Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&size)));
    EXPECT_LT(Send(PVLTREEM_GETITEMHEIGHT), 30);
    DeleteObject(bitmap);
}

// A column's optimal width is charWidth plus its widest content. In column 0 the content is a text
// plus the indent of its level, minus treeWidth.
TEST_F(Columns, OptimalWidthMeasuresTextsTitlesAndLevels) {
    PVLTREE_INSTANCE *c = ctl();
    ASSERT_TRUE(SetColumnsEx({Col(50, "A much longer title"), Col(40), Col(-1)}));
    Add("short");
    // The second item is at level 3, so its text starts at PvlTree_TextStart(c, 3).
    Add("a longer text", 3);
    Send(PVLTREEM_SETTEXTCOLUMN, 1);
    Send(PVLTREEM_SETTEXT, 0, reinterpret_cast<LPARAM>("wide cell text here"));
    HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const int cw = c->charWidth;
    // For example, with cw 8, a text 100 wide, TextStart 60 and treeWidth 30, expect0 is
    // 8+100+60-30 = 138. The result is floored at cw - treeWidth.
    const int expect0 = cw + TextWidth(font, "a longer text") + PvlTree_TextStart(c, 3) - c->treeWidth;
    EXPECT_EQ(Send(PVLTREEM_GETOPTCOLUMNWIDTH, 0), std::max(expect0, cw - c->treeWidth));
    // Only item 0 has text in column 1, so that text alone sets the width.
    EXPECT_EQ(Send(PVLTREEM_GETOPTCOLUMNWIDTH, 1), cw + TextWidth(font, "wide cell text here"));
    // Column 3 does not exist among three columns: -1.
    EXPECT_EQ(Send(PVLTREEM_GETOPTCOLUMNWIDTH, 3), -1);
    // With headers shown the title counts too.
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    Send(PVLTREEM_DELETEITEM, 1);
    const LRESULT width = Send(PVLTREEM_GETOPTCOLUMNWIDTH, 0);   // also back to the deepest level 0
    // Once headers are shown, the title counts with a margin of 6, and here it is wider than
    // "short".
    EXPECT_EQ(width, cw + 6 + TextWidth(font, "A much longer title") - c->treeWidth);
}

// Deleting the deepest items leaves the tree width where it was. Measuring column 0 works out the
// deepest level again, narrows the tree, and sends exactly one TREEWIDTHCHANGED.
TEST_F(Columns, OptimalWidthRecomputesTheDeepestLevel) {
    AddLevels({0, 1, 2, 3});
    const LRESULT deepWidth = Send(PVLTREEM_GETTREEWIDTH);
    Send(PVLTREEM_DELETEITEM, 3);
    Send(PVLTREEM_DELETEITEM, 2);
    EXPECT_EQ(Send(PVLTREEM_GETTREEWIDTH), deepWidth);   // deletions leave it
    // Earlier notifications are cleared so that only those caused by measuring are compared.
    parent_->clear();
    Send(PVLTREEM_GETOPTCOLUMNWIDTH, 0);
    EXPECT_LT(Send(PVLTREEM_GETTREEWIDTH), deepWidth);
    EXPECT_EQ(Codes(), (std::vector<WORD>{PVLTREEN_TREEWIDTHCHANGED}));
}

// Autosizing with -1 returns 0. It gives column 1 its optimal width, wider than 5, and leaves the
// -1 width of the last column alone.
TEST_F(Columns, AutoSizeLeavesAColumnOfTheRestAlone) {
    ASSERT_TRUE(SetColumnsEx({Col(5), Col(5), Col(-1)}));
    Add("item");
    Send(PVLTREEM_SETTEXTCOLUMN, 1);
    Send(PVLTREEM_SETTEXT, 0, reinterpret_cast<LPARAM>("the second column"));
    EXPECT_EQ(Send(PVLTREEM_AUTOSIZECOLUMN, static_cast<WPARAM>(-1)), 0);
    PVLTREE_COLUMNEX *cols = nullptr;
    Send(PVLTREEM_GETCOLUMNSEX, 0, reinterpret_cast<LPARAM>(&cols));
    EXPECT_EQ(cols[1].width, Send(PVLTREEM_GETOPTCOLUMNWIDTH, 1));
    EXPECT_GT(cols[1].width, 5);
    EXPECT_EQ(cols[2].width, -1);
}

// Measuring may change the tree width, and the parent may set other columns when it hears: the
// sizing goes on over the columns there are then.
TEST_F(Columns, AutoSizeGoesOnOverTheColumnsTheParentLeaves) {
    // Two items are added and deleted, leaving the tree empty with the deepest level still 3.
    // Measuring then narrows the tree and notifies the parent.
    ASSERT_TRUE(SetColumnsEx({Col(50), Col(50), Col(50)}));
    AddLevels({0, 3});
    Send(PVLTREEM_DELETEITEM, 1);
    Send(PVLTREEM_DELETEITEM, 0);   // empty, with the deepest level still 3
    parent_->clear();
    // The handler replaces the three columns with one while the autosize is still running. This is
    // accepted because there are no items.
    parent_->onCommand = [this](const pvltest::Notification &n) {
        if (n.code == PVLTREEN_TREEWIDTHCHANGED) SetColumnsEx({Col(20)});
    };
    EXPECT_EQ(Send(PVLTREEM_AUTOSIZECOLUMN, static_cast<WPARAM>(-1)), 0);
    // The handler is cleared so that later sends cannot run it again.
    parent_->onCommand = nullptr;
    EXPECT_GE(parent_->count(PVLTREEN_TREEWIDTHCHANGED), 1);
    PVLTREE_COLUMNEX *cols = nullptr;
    ASSERT_EQ(Send(PVLTREEM_GETCOLUMNSEX, 0, reinterpret_cast<LPARAM>(&cols)), 1);
    EXPECT_EQ(cols[0].width, Send(PVLTREEM_GETOPTCOLUMNWIDTH, 0)) << "column 0 is sized, the others are gone";
}

TEST_F(Columns, RowHeaderStylesWidthsAndNumbers) {
    PVLTREE_INSTANCE *c = ctl();
    AddLevels({0, 1, 1, 0});
    // The call returns the previous style, 0 here.
    EXPECT_EQ(Send(PVLTREEM_SETROWHEADERSTYLE, 5), 0);
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERSTYLE), 5);
    // With style 5 and these four items, the width is 4 character widths.
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERWIDTH), 4 * c->charWidth);
    char buf[16];
    // PvlTree_RowHeaderText writes into buf and returns it, or returns null when the style gives
    // item 3 no text.
    EXPECT_STREQ(PvlTree_RowHeaderText(c, 3, buf), "4");   // index + 1, hidden items count
    Send(PVLTREEM_SETROWHEADERSTYLE, 3);
    EXPECT_STREQ(PvlTree_RowHeaderText(c, 3, buf), "3");
    Send(PVLTREEM_SETROWHEADERSTYLE, 1);
    EXPECT_EQ(PvlTree_RowHeaderText(c, 3, buf), nullptr);
    // Under style 1 an item shows only an explicit row header text, and item 3 now has "Total".
    Send(PVLTREEM_SETROWHEADERTEXT, 3, reinterpret_cast<LPARAM>("Total"));
    EXPECT_STREQ(PvlTree_RowHeaderText(c, 3, buf), "Total");
    Send(PVLTREEM_SETROWHEADERSTYLE, 9);                   // ignored
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERSTYLE), 1);

    // -1: the widest text (or number) plus the margin.
    Send(PVLTREEM_SETROWHEADERSTYLE, 6);
    HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const int widest = std::max(TextWidth(font, "Total"), TextWidth(font, "3"));
    Send(PVLTREEM_SETROWHEADERWIDTH, static_cast<WPARAM>(-1));
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERWIDTH), widest + c->charWidth + 3);
    RECT area;
    Send(PVLTREEM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&area));
    // The item's rectangle starts right where the row header ends.
    EXPECT_EQ(area.left, widest + c->charWidth + 3);

    // Width 0 hides the row header: the items start at x 0 and the optimal width reads 0, while
    // the style is kept.
    Send(PVLTREEM_SETROWHEADERWIDTH, 0);
    EXPECT_EQ(Send(PVLTREEM_GETOPTROWHEADERWIDTH), 0);
    Send(PVLTREEM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&area));
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERSTYLE), 6);        // the width hides, the style stays
    Send(PVLTREEM_SETROWHEADERSTYLE, 0);
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERSTYLE), 0);
}

// Texts are per item. A length query gives -1 past the last item. A read past the last item gives
// -1 and leaves an empty string, and a read with a null buffer gives -1.
TEST_F(Columns, RowHeaderTextsAndCells) {
    AddLevels({0, 0});
    EXPECT_TRUE(Send(PVLTREEM_SETROWHEADERTEXT, 1, reinterpret_cast<LPARAM>("Row B")));
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERTEXTLEN, 1), 5);
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERTEXTLEN, 0), 0);
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERTEXTLEN, 2), -1);
    char buf[PVLTREE_MAXTEXT];
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERTEXT, 1, reinterpret_cast<LPARAM>(buf)), 5);
    EXPECT_STREQ(buf, "Row B");
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERTEXT, 2, reinterpret_cast<LPARAM>(buf)), -1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERTEXT, 1, 0), -1);
    EXPECT_FALSE(Send(PVLTREEM_SETROWHEADERTEXT, 2, reinterpret_cast<LPARAM>("x")));

    // Version, then the item; the rest is filled by the get, and an untouched cell has no colours.
    PVLTREE_ROWHEADERCELL cell = {PVLTREE_CELLVERSION, 0};
    ASSERT_TRUE(Send(PVLTREEM_GETROWHEADERCELL, 0, reinterpret_cast<LPARAM>(&cell)));
    EXPECT_EQ(cell.colorBgSel, PVLTREE_NOCOLOR);
    EXPECT_EQ(cell.colorFg, PVLTREE_NOCOLOR);
    // Four colours follow the item: the first reads back as colorBgSel and the fourth as colorFg.
    // Then come the font (null) and the bitmap style 1.
    PVLTREE_ROWHEADERCELL set = {PVLTREE_CELLVERSION, 1, RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0), nullptr, 1};
    ASSERT_TRUE(Send(PVLTREEM_SETROWHEADERCELL, 0, reinterpret_cast<LPARAM>(&set)));
    PVLTREE_ROWHEADERCELL got = {PVLTREE_CELLVERSION, 1};
    ASSERT_TRUE(Send(PVLTREEM_GETROWHEADERCELL, 0, reinterpret_cast<LPARAM>(&got)));
    EXPECT_EQ(got.colorBgSel, RGB(1, 0, 0));
    EXPECT_EQ(got.colorFg, RGB(4, 0, 0));
    EXPECT_EQ(got.bitmapStyle, 1);
    // Version 3 is refused.
    set.version = 3;
    EXPECT_FALSE(Send(PVLTREEM_SETROWHEADERCELL, 0, reinterpret_cast<LPARAM>(&set)));
    EXPECT_FALSE(Send(PVLTREEM_GETROWHEADERCELL, 0, 0));
}

TEST_F(Columns, RowTitleAndHeaderOptions) {
    HBITMAP bitmap = CreateBitmap(12, 40, 1, 1, nullptr);
    // A brush handle is not a bitmap, so the row title gets no bitmap.
    Send(PVLTREEM_SETROWTITLEBITMAP, 0, reinterpret_cast<LPARAM>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(Send(PVLTREEM_GETROWTITLEBITMAP), 0);                  // not a bitmap: none
    Send(PVLTREEM_SETROWTITLEBITMAP, 0, reinterpret_cast<LPARAM>(bitmap));
    EXPECT_EQ(Send(PVLTREEM_GETROWTITLEBITMAP), reinterpret_cast<LRESULT>(bitmap));
    // Each case gives a setter, its getter, the setter's two arguments and the value the getter
    // should return.
    struct Case { UINT set, get; WPARAM wParam; LPARAM lParam; LRESULT expect; };
    const Case cases[] = {
        {PVLTREEM_SETROWTITLEBMPSTYLE, PVLTREEM_GETROWTITLEBMPSTYLE, 0, 2, 2},
        {PVLTREEM_SETROWTITLEFLAGS, PVLTREEM_GETROWTITLEFLAGS, 0, 0x81, 0x81},
        {PVLTREEM_SETROWTITLEBUTTON, PVLTREEM_GETROWTITLEBUTTON, FALSE, 0, FALSE},
        {PVLTREEM_SETROWTITLEPRESSED, PVLTREEM_GETROWTITLEPRESSED, 5, 0, TRUE},
        {PVLTREEM_SETROWHEADERFLAGS, PVLTREEM_GETROWHEADERFLAGS, 0, 0x42, 0x42},
        {PVLTREEM_SETHEADERBUTTONS, PVLTREEM_GETHEADERBUTTONS, TRUE, 0, TRUE},
        {PVLTREEM_SETCOLUMNSIZING, PVLTREEM_GETCOLUMNSIZING, FALSE, 0, FALSE},
        {PVLTREEM_SETELLIPSIS, PVLTREEM_GETELLIPSIS, 3, 0, TRUE},
        {PVLTREEM_SETPRESSEDHEADER, PVLTREEM_GETPRESSEDHEADER, 0, 0, 0},
        {PVLTREEM_SETPRESSEDHEADER, PVLTREEM_GETPRESSEDHEADER, 1, 0, 0},   // no column 1: ignored
        {PVLTREEM_SETPRESSEDHEADER, PVLTREEM_GETPRESSEDHEADER, static_cast<WPARAM>(-1), 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.set);
        Send(c.set, c.wParam, c.lParam);
        EXPECT_EQ(Send(c.get), c.expect);
    }
    // Headers with the row header shown: the row title's bitmap sets the header height.
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    // With the row header shown, the row title's box is as wide as the row header, and its height
    // comes from the 40-high bitmap plus 3.
    Send(PVLTREEM_SETROWHEADERSTYLE, 2);
    RECT title;
    Send(PVLTREEM_GETROWTITLERECT, 0, reinterpret_cast<LPARAM>(&title));
    EXPECT_EQ(title.bottom, 3 + 40);
    EXPECT_EQ(title.right, Send(PVLTREEM_GETROWHEADERWIDTH));
    // The bitmap is removed from the tree before it is deleted, so the tree does not keep a
    // deleted handle.
    Send(PVLTREEM_SETROWTITLEBITMAP, 0, 0);
    DeleteObject(bitmap);
}
