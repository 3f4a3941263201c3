// Geometry and scrolling: rows from the item area, the horizontal layout of a row and of the
// columns, the rectangles applications ask for, hit rows, vertical and horizontal scrolling
// with their notifications and scroll bars, size changes, fonts and the display switches.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"

using namespace treetest;

// Fixture for the geometry tests. It adds helpers that make fonts and bitmaps, resize the client
// area and send point or column messages. Every GDI object a helper makes is kept in owned_ so
// that TearDown can free it.
class Geometry : public TreeTest {
protected:
    // The window is destroyed before the fonts and bitmaps handed to it are deleted, so the
    // control never holds deleted handles while it still exists. The IsWindow check lets a test
    // destroy the window itself.
    void TearDown() override {
        if (IsWindow(tree_)) DestroyWindow(tree_);
        for (HGDIOBJ obj : owned_) DeleteObject(obj);
        TreeTest::TearDown();
    }
    // Looked up from tree_ on every call. After Create makes a new window, a pointer kept from an
    // earlier call names the old control, so call this again rather than reusing it.
    PVLTREE_INSTANCE *ctl() const { return PvlTree_GetInstance(tree_); }
    // CreateFontA takes a positive height as the cell height, so the tmHeight the control reads
    // may be larger than the height asked for.
    HFONT Font(int height) {
        HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        owned_.push_back(font);
        return font;
    }
    // A one-plane, one-bit bitmap with no initial bits. Only its size matters to the layout code
    // under test.
    HBITMAP Bitmap(int cx, int cy) {
        HBITMAP bm = CreateBitmap(cx, cy, 1, 1, nullptr);
        owned_.push_back(bm);
        return bm;
    }
    // AdjustWindowRectEx turns the wanted client size into a window size from the current style,
    // with no menu and no extended style. SWP_NOMOVE and SWP_NOZORDER change only the size.
    void Resize(int cx, int cy) {
        RECT rc = {0, 0, cx, cy};
        AdjustWindowRectEx(&rc, GetWindowLongA(tree_, GWL_STYLE), FALSE, 0);
        SetWindowPos(tree_, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
    }
    // For messages that take a POINT by pointer in lParam. wParam is always 0.
    LRESULT At(UINT msg, int x, int y) const {
        POINT pt = {x, y};
        return Send(msg, 0, reinterpret_cast<LPARAM>(&pt));
    }
    // Each width becomes a column whose other fields are zero; the tests pass -1 for a column that
    // takes the rest of the row. ASSERT_TRUE inside this helper returns only from the helper, so
    // the calling test carries on after a failure.
    void SetColumns(std::vector<int> widths) {
        std::vector<PVLTREE_COLUMN> cols;
        for (int w : widths) cols.push_back({w, 0, 0, nullptr});
        ASSERT_TRUE(Send(PVLTREEM_SETCOLUMNS, cols.size(), reinterpret_cast<LPARAM>(cols.data())));
    }
    // Fonts and bitmaps made by Font and Bitmap, freed in TearDown after the window is gone.
    std::vector<HGDIOBJ> owned_;
};

TEST_F(Geometry, RowsAndFullRowsComeFromTheItemArea) {
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(Font(16)), FALSE);
    HFONT headerFont = Font(17);
    Send(PVLTREEM_SETHEADERFONT, reinterpret_cast<WPARAM>(headerFont), FALSE);
    EXPECT_EQ(Send(PVLTREEM_GETHEADERFONT), reinterpret_cast<LRESULT>(headerFont));
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    // The expected counts below are worked out for 16-pixel rows, so the test stops if the font
    // gives another height.
    ASSERT_EQ(ctl()->fontMetrics.tmHeight, 16);
    ASSERT_EQ(Send(PVLTREEM_GETITEMHEIGHT), 16);
    struct Case { int height, rows, fullRows; };
    // Each row is {client height, rows, fullRows}, with a header 20 high and 16-pixel rows. At 100
    // the item area is 80, which gives 5 whole rows. At 101 it is 81, which gives 5 whole rows and
    // a sixth partial row. At 115 it is 95 (5.9 rows). At 116 it is 96, exactly 6. At 30 and 10
    // there is less than one row, or none, yet both counts stay at 1.
    const Case cases[] = {{100, 5, 5}, {101, 6, 5}, {115, 6, 5}, {116, 6, 6}, {30, 1, 1}, {10, 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height);
        Resize(200, c.height);
        RECT header;
        // wParam -1 asks for the whole header strip rather than the header of one column.
        Send(PVLTREEM_GETHEADERRECT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&header));
        EXPECT_EQ(header.bottom, 20);
        EXPECT_EQ(Send(PVLTREEM_GETVISIBLECOUNT), c.rows);
        EXPECT_EQ(Send(PVLTREEM_GETFULLVISIBLECOUNT), c.fullRows);
    }
}

TEST_F(Geometry, RowHeightTakesLinesBitmapsAndLooks) {
    // text is the one-line height from the font and base is the default row height. The cases
    // expect base where a setting is undone, and one line of text where 3-D items and grid lines
    // are switched off.
    const LRESULT text = ctl()->fontMetrics.tmHeight;
    const LRESULT base = Send(PVLTREEM_GETITEMHEIGHT);
    struct Case { UINT msg; WPARAM wParam; LPARAM lParam; LRESULT expect; };
    // The cases run in order and each builds on the settings left by the ones before. Two lines
    // double the text height. Three-D items add 4 pixels and absorb the grid line. Grid lines
    // alone add 1 pixel, unless the grid style gives only vertical lines. An item bitmap 40 high
    // raises the row to 40, and clearing it goes back to base.
    const Case cases[] = {
        {PVLTREEM_SETITEMLINES, 2, 0, 2 * text},
        {PVLTREEM_SETITEMLINES, 0, 0, 2 * text},   // below 1: ignored
        {PVLTREEM_SETITEMLINES, 1, 0, base},
        {PVLTREEM_SET3DITEMS, TRUE, 0, text + 4},
        {PVLTREEM_SETGRIDLINES, TRUE, 0, text + 4},   // no grid row with 3-D items
        {PVLTREEM_SET3DITEMS, FALSE, 0, text + 1},
        {PVLTREEM_SETGRIDSTYLE, 0, 0, text},          // vertical lines only
        {PVLTREEM_SETGRIDSTYLE, 7, 0, text + 1},      // other values: both
        {PVLTREEM_SETGRIDLINES, FALSE, 0, base},
        {PVLTREEM_SETITEMBITMAP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Bitmap(8, 40)), 40},
        {PVLTREEM_SETITEMBITMAP, static_cast<WPARAM>(-1), 0, base},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.msg << " " << c.wParam);
        Send(c.msg, c.wParam, c.lParam);
        EXPECT_EQ(Send(PVLTREEM_GETITEMHEIGHT), c.expect);
    }
    // The last grid style sent was 7, but the control reports 2. It keeps any value other than the
    // ones it knows as the both-lines style.
    EXPECT_EQ(Send(PVLTREEM_GETGRIDSTYLE), 2);
    EXPECT_FALSE(Send(PVLTREEM_GET3DITEMS));
    EXPECT_FALSE(Send(PVLTREEM_GETGRIDLINES));

    // The row-header font counts while the row header is shown, with 3 pixels of bevel and margin.
    HFONT tall = Font(40);
    // The font is set while the row header is hidden, so the row height must not change yet.
    Send(PVLTREEM_SETROWHEADERFONT, reinterpret_cast<WPARAM>(tall), TRUE);
    EXPECT_EQ(Send(PVLTREEM_GETROWHEADERFONT), reinterpret_cast<LRESULT>(tall));
    // This makes sure the row-header font really is taller than a normal row; otherwise the next
    // checks could not tell the two heights apart.
    ASSERT_GT(ctl()->rowHeaderMetrics.tmHeight + 3, base);
    EXPECT_EQ(Send(PVLTREEM_GETITEMHEIGHT), base);
    // Style 3 shows the row header, so the row height becomes the row-header font height plus 3.
    // Style 0 hides it, and the height goes back to base.
    Send(PVLTREEM_SETROWHEADERSTYLE, 3);
    EXPECT_EQ(Send(PVLTREEM_GETITEMHEIGHT), ctl()->rowHeaderMetrics.tmHeight + 3);
    Send(PVLTREEM_SETROWHEADERSTYLE, 0);
    EXPECT_EQ(Send(PVLTREEM_GETITEMHEIGHT), base);
}

TEST_F(Geometry, HorizontalLayoutOfARow) {
    PVLTREE_INSTANCE *c = ctl();
    // The test takes a button as 12 pixels wide. The level step without pictures is the larger of
    // the indent and the button width.
    const int cw = c->charWidth, indent = c->indentWidth, button = 12;
    ASSERT_EQ(c->buttonSize.bmWidth, 48);
    // Level 0 starts after one character width of margin. Each deeper level adds max(indent, 12),
    // so level 2 starts at 2 * max(indent, 12) + cw.
    EXPECT_EQ(PvlTree_TextStart(c, 0), cw);                              // the left margin
    EXPECT_EQ(PvlTree_TextStart(c, 2), 2 * std::max(indent, button) + cw);
    Send(PVLTREEM_SETITEMBITMAP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Bitmap(16, 10)));
    Send(PVLTREEM_SETROOTBUTTONS, TRUE);
    PVLTREE_PICTURES pics = {Bitmap(20, 10), Bitmap(20, 10), nullptr};
    ASSERT_TRUE(Send(PVLTREEM_SETPICTURES, 0, reinterpret_cast<LPARAM>(&pics)));
    // Each fixed element costs its width plus one cw gap: the 16-pixel item bitmap, then the
    // 12-pixel root button.
    const int fixed = (cw + 16) + (button + cw);                           // item bitmap, root button
    // After the fixed part, the text of level 0 is still one cw of margin away, plus the 20-pixel
    // picture with its own cw gap.
    EXPECT_EQ(PvlTree_TextStart(c, 0), fixed + cw + (cw + 20));
    EXPECT_EQ(PvlTree_TextStart(c, 3), fixed + 3 * 20 + cw + (cw + 20));  // the picture is the step
    // The x of the first tree line sits one cw past the fixed elements.
    EXPECT_EQ(PvlTree_LinesX1(c), cw + fixed);
    Send(PVLTREEM_SETLINES, FALSE);
    EXPECT_EQ(PvlTree_TextStart(c, 3), fixed + 3 * 10 + cw + (cw + 20));  // half the picture
    // Without lines and with kept scroll bars there is no left margin.
    Create(PVLTREES_KEEPSCROLLBARS);
    Send(PVLTREEM_SETLINES, FALSE);
    EXPECT_EQ(PvlTree_TextStart(ctl(), 0), 0);
    EXPECT_EQ(PvlTree_TextStart(ctl(), 1), ctl()->indentWidth);
}

TEST_F(Geometry, TreeWidthFollowsTheDeepestLevelWithANotification) {
    Add("a");
    Add("b", 2);
    // The tree width is the text start of the deepest level present, here level 2. Adding that
    // level-2 item raised the width and sent the notification once.
    EXPECT_EQ(Send(PVLTREEM_GETTREEWIDTH), PvlTree_TextStart(ctl(), 2));
    EXPECT_EQ(parent_->count(PVLTREEN_TREEWIDTHCHANGED), 1);
    parent_->clear();
    // Root buttons move every text start to the right, so the tree width is worked out again and
    // announced, with no other notification.
    Send(PVLTREEM_SETROOTBUTTONS, TRUE);
    EXPECT_EQ(Send(PVLTREEM_GETTREEWIDTH), PvlTree_TextStart(ctl(), 2));
    EXPECT_EQ(Codes(), (std::vector<WORD>{PVLTREEN_TREEWIDTHCHANGED}));
}

TEST_F(Geometry, ItemAndCellRectangles) {
    Create(PVLTREES_NOTIFY, 300, 100);
    SetColumns({60, 50, -1});
    AddLevels({0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Collapsing item 0 hides its two children, 1 and 2. Item 3 becomes the second shown row.
    Send(PVLTREEM_EXPAND, 0, MAKELPARAM(FALSE, FALSE));
    PVLTREE_INSTANCE *c = ctl();
    const int h = c->rowHeight, tw = c->treeWidth;
    RECT rc;
    // A shown item returns 0 and fills the rectangle, which reaches the right edge of the client
    // area.
    EXPECT_EQ(Send(PVLTREEM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&rc)), 0);
    RECT client;
    GetClientRect(tree_, &client);                          // less the vertical scroll bar
    EXPECT_EQ(rc.top, h);                                   // the second row: item 1 and 2 are hidden
    EXPECT_EQ(rc.right, client.right);
    // A hidden item returns -1 and empties the rectangle.
    EXPECT_EQ(Send(PVLTREEM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rc)), -1);
    EXPECT_TRUE(IsRectEmpty(&rc));
    // Item 11 is the tenth shown row, which starts below the 100-pixel window at the row heights
    // used here.
    EXPECT_EQ(Send(PVLTREEM_GETITEMRECT, 11, reinterpret_cast<LPARAM>(&rc)), -1);   // below the rows
    // A NULL rectangle pointer still gets 0 for a shown item; nothing is written.
    EXPECT_EQ(Send(PVLTREEM_GETITEMRECT, 3, 0), 0);

    int column = 1;
    // The column index goes in by pointer. The result is a pointer to a rectangle the control
    // keeps, not a copy, so read it before the next GETCELLRECT call.
    auto *cell = reinterpret_cast<RECT *>(Send(PVLTREEM_GETCELLRECT, 3, reinterpret_cast<LPARAM>(&column)));
    ASSERT_NE(cell, nullptr);
    // Column 0 spans the tree width plus its 60 pixels, so column 1 runs from tw + 60 to tw + 110.
    EXPECT_EQ(cell->left, tw + 60);
    EXPECT_EQ(cell->right, tw + 110);
    EXPECT_EQ(cell->top, h);
    column = 0;
    auto *again = reinterpret_cast<RECT *>(Send(PVLTREEM_GETCELLRECT, 0, reinterpret_cast<LPARAM>(&column)));
    EXPECT_EQ(again, cell);                                  // the same rectangle, overwritten
    // Column 0 of a row begins where the text of that row's level begins, not at the left edge.
    EXPECT_EQ(cell->left, PvlTree_TextStart(c, 0));
    EXPECT_EQ(cell->right, tw + 60);
    column = 2;
    Send(PVLTREEM_GETCELLRECT, 0, reinterpret_cast<LPARAM>(&column));
    EXPECT_EQ(cell->right, client.right);                    // the rest of the window
    column = -1;                                             // the column of the last press
    // With wParam -1 and column -1 the control uses the last press and writes the column back. No
    // press has happened yet, so it reports column 0.
    EXPECT_NE(Send(PVLTREEM_GETCELLRECT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&column)), 0);
    EXPECT_EQ(column, 0);
    column = 3;
    // Column 3 does not exist with three columns, so the call returns 0.
    EXPECT_EQ(Send(PVLTREEM_GETCELLRECT, 0, reinterpret_cast<LPARAM>(&column)), 0);
    EXPECT_EQ(Send(PVLTREEM_GETCELLRECT, 1, 0), 0);          // hidden item, no column given
}

TEST_F(Geometry, HeaderRowHeaderAndRowTitleRectangles) {
    Create(PVLTREES_NOTIFY, 300, 100);
    SetColumns({60, -1});
    Add("a");
    RECT rc;
    Send(PVLTREEM_GETHEADERRECT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&rc));
    EXPECT_TRUE(IsRectEmpty(&rc));                          // headers hidden
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    // Style 4 shows the row header, which moves every header rectangle right by its width rw.
    Send(PVLTREEM_SETROWHEADERSTYLE, 4);
    const int hh = PvlTree_HeaderHeight(ctl());
    const int rw = static_cast<int>(Send(PVLTREEM_GETROWHEADERWIDTH));
    const int tw = ctl()->treeWidth;
    Send(PVLTREEM_GETHEADERRECT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&rc));
    EXPECT_EQ(rc.left, rw);
    EXPECT_EQ(rc.bottom, hh);
    Send(PVLTREEM_GETHEADERRECT, 1, reinterpret_cast<LPARAM>(&rc));
    // Column 0's header covers the tree width plus 60, so column 1's header starts at rw + tw +
    // 60.
    EXPECT_EQ(rc.left, rw + tw + 60);
    // With one item there is no vertical bar, so the rest column ends at the window's right edge,
    // 300.
    EXPECT_EQ(rc.right, rw + 300 - rw);                       // column of the rest: to the window's end
    Send(PVLTREEM_GETHEADERRECT, 2, reinterpret_cast<LPARAM>(&rc));
    EXPECT_TRUE(IsRectEmpty(&rc));
    // The row title is the corner above the row headers and left of the column headers.
    Send(PVLTREEM_GETROWTITLERECT, 0, reinterpret_cast<LPARAM>(&rc));
    EXPECT_EQ(rc.right, rw);
    EXPECT_EQ(rc.bottom, hh);
    Send(PVLTREEM_GETROWHEADERRECT, 0, reinterpret_cast<LPARAM>(&rc));
    EXPECT_EQ(rc.top, hh);
    EXPECT_EQ(rc.bottom, hh + ctl()->rowHeight);
    // wParam -1 gives the whole row-header strip, down to the bottom of the 100-pixel window.
    Send(PVLTREEM_GETROWHEADERRECT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&rc));
    EXPECT_EQ(rc.bottom, 100);
    // Item 5 does not exist in a one-item tree, so the rectangle is emptied.
    Send(PVLTREEM_GETROWHEADERRECT, 5, reinterpret_cast<LPARAM>(&rc));
    EXPECT_TRUE(IsRectEmpty(&rc));
}

TEST_F(Geometry, ItemAndInsertPositionFromPoint) {
    Create(PVLTREES_NOTIFY, 200, 100);
    const int h = ctl()->rowHeight;
    EXPECT_EQ(At(PVLTREEM_ITEMFROMPOINT, 5, 5), -1);        // an empty tree has no item anywhere
    // On an empty tree, inserting anywhere in the item area goes to position 0.
    EXPECT_EQ(At(PVLTREEM_INSERTPOSFROMPOINT, 5, 5), 0);
    AddLevels({0, 0, 0});
    struct Case { int y; LRESULT item, insertPos; };
    const Case cases[] = {
        {0, 0, 0}, {h + 1, 1, 1}, {2 * h, 2, 2}, {3 * h, 2, 3}, {99, -1, 3}, {100, -1, -1}, {-1, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.y);
        if (c.y == 99 && 100 % h == 0) continue;             // no partial row at this font size
        EXPECT_EQ(At(PVLTREEM_ITEMFROMPOINT, 500, c.y), c.item);   // x is not looked at
        EXPECT_EQ(At(PVLTREEM_INSERTPOSFROMPOINT, -5, c.y), c.insertPos);
    }
    // A NULL point pointer gives -1 for both messages.
    EXPECT_EQ(Send(PVLTREEM_ITEMFROMPOINT, 0, 0), -1);
    EXPECT_EQ(Send(PVLTREEM_INSERTPOSFROMPOINT, 0, 0), -1);
}

TEST_F(Geometry, SetTopIndexStopsWithTheLastItemInTheLastFullRow) {
    Create(PVLTREES_NOTIFY, 200, 100);
    for (int i = 0; i < 50; i++) Add("x");
    const int full = static_cast<int>(Send(PVLTREEM_GETFULLVISIBLECOUNT));
    // Asking for the last item as the top stops scrolling where item 49 sits in the last full row.
    // The call still returns 0 and the top becomes 50 - full.
    EXPECT_EQ(Send(PVLTREEM_SETTOPINDEX, 49), 0);
    EXPECT_EQ(Send(PVLTREEM_GETTOPINDEX), 50 - full);
    EXPECT_EQ(Send(PVLTREEM_SETTOPINDEX, 10), 0);
    EXPECT_EQ(Send(PVLTREEM_GETTOPINDEX), 10);
    // Index 50 is past the last item and is refused with -1.
    EXPECT_EQ(Send(PVLTREEM_SETTOPINDEX, 50), -1);
    // A top index set by the program never sends a top-change notification; only the scrolling
    // later in this file does.
    EXPECT_TRUE(parent_->notes.empty());                    // no notification
    // A hidden item is shown first.
    Send(PVLTREEM_SETLEVEL, 21, 1);
    Send(PVLTREEM_EXPAND, 20, MAKELPARAM(FALSE, FALSE));
    EXPECT_EQ(Send(PVLTREEM_SETTOPINDEX, 21), 0);
    EXPECT_EQ(Send(PVLTREEM_GETTOPINDEX), 21);
    EXPECT_TRUE(Send(PVLTREEM_GETITEMSHOWN, 21));
}

// The program may switch the notifications on and off at any time with SetWindowLong; scrolling
// notifies by the style of the moment.
TEST_F(Geometry, ScrollNotifiesByTheStyleSetLast) {
    Create(0, 200, 100);
    for (int i = 0; i < 40; i++) Add("x");
    const struct { bool notify; } cases[] = {{false}, {true}, {false}, {true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.notify);
        // The style is read fresh each time, so the NOTIFY bit is toggled without disturbing the
        // other bits.
        const LONG style = GetWindowLongA(tree_, GWL_STYLE);
        SetWindowLongA(tree_, GWL_STYLE, c.notify ? style | PVLTREES_NOTIFY : style & ~PVLTREES_NOTIFY);
        parent_->clear();
        const LRESULT before = Send(PVLTREEM_GETTOPINDEX);
        SendMessageA(tree_, WM_VSCROLL, SB_PAGEDOWN, 0);
        // With 40 items each page down must really move; otherwise a missing notification would
        // prove nothing.
        ASSERT_NE(Send(PVLTREEM_GETTOPINDEX), before);
        EXPECT_EQ(parent_->count(PVLTREEN_TOPCHANGE), c.notify ? 1 : 0);
    }
}

TEST_F(Geometry, VerticalScrollMessagesMoveByShownItems) {
    Create(PVLTREES_NOTIFY, 200, 100);
    AddLevels({0, 1, 1, 1});
    for (int i = 0; i < 40; i++) Add("x");
    // Collapsing item 0 hides its three children. The 44 items leave 41 shown, and all positions
    // below count shown items.
    Send(PVLTREEM_EXPAND, 0, MAKELPARAM(FALSE, FALSE));     // 41 shown items
    const int full = static_cast<int>(Send(PVLTREEM_GETFULLVISIBLECOUNT));
    struct Case { WPARAM code; int expectPos; };
    const Case cases[] = {
        {SB_LINEDOWN, 1}, {SB_LINEDOWN, 2}, {SB_LINEUP, 1}, {SB_PAGEDOWN, 1 + full}, {SB_PAGEUP, 1},
        {SB_PAGEUP, 0}, {SB_BOTTOM, 41 - full}, {SB_LINEDOWN, 41 - full}, {SB_TOP, 0},
        {MAKEWPARAM(SB_THUMBPOSITION, 7), 7}, {MAKEWPARAM(SB_THUMBTRACK, 9999), 41 - full},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << LOWORD(c.code) << " to " << c.expectPos);
        parent_->clear();
        const LRESULT before = Send(PVLTREEM_GETTOPINDEX);
        Send(WM_VSCROLL, c.code);
        Send(WM_VSCROLL, SB_ENDSCROLL);                      // as the scroll bar sends at the end
        const int top = static_cast<int>(Send(PVLTREEM_GETTOPINDEX));
        // PvlTree_ShownPos turns the top item index into its shown position, which is what the
        // cases and the scroll bar count in.
        EXPECT_EQ(PvlTree_ShownPos(ctl(), top), c.expectPos);
        // Only a real change of the top row notifies; a scroll that is already at a limit stays
        // silent.
        EXPECT_EQ(parent_->count(PVLTREEN_TOPCHANGE), top != before ? 1 : 0);
        SCROLLINFO si = {sizeof(si), SIF_ALL};
        GetScrollInfo(tree_, SB_VERT, &si);
        EXPECT_EQ(si.nPos, c.expectPos);
        // The bar's page is the number of full rows, so its highest position is the bottom case
        // above.
        EXPECT_EQ(si.nPage, static_cast<UINT>(full));
    }
    // Another window's scroll bar: not the tree's business.
    const LRESULT top = Send(PVLTREEM_GETTOPINDEX);
    // A non-zero lParam names a scroll bar control, here the parent window. The tree ignores the
    // message and does not move.
    Send(WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(parent_->hwnd()));
    EXPECT_EQ(Send(PVLTREEM_GETTOPINDEX), top);
}

TEST_F(Geometry, ThumbPositionBeyondSixteenBitsComesFromTheTrackingPosition) {
    Create(PVLTREES_NOTIFY, 200, 100);
    PVLTREE_INSTANCE *c = ctl();
    // Items without text, added one by one. The count goes beyond the 65535 that the 16-bit
    // position in WM_VSCROLL can carry.
    for (int i = 0; i < 70100; i++) Send(PVLTREEM_ADDITEM, 0, 0);
    ASSERT_EQ(c->shownCount, 70100);
    SetScrollPos(tree_, SB_VERT, 70000, FALSE);   // what tracking the thumb reports
    // The message holds 70000 & 0xFFFF = 4464, which cannot name item 70000. The control still
    // ends at 70000, the position the bar itself holds.
    Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 70000 & 0xFFFF));
    EXPECT_EQ(Send(PVLTREEM_GETTOPINDEX), 70000);
    // A message made up by a program carries its own 16-bit position.
    Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 12));
    EXPECT_EQ(Send(PVLTREEM_GETTOPINDEX), 12);
}

TEST_F(Geometry, HorizontalExtentAndPosition) {
    Create(PVLTREES_NOTIFY, 200, 100);
    SetColumns({100, 150});
    parent_->clear();
    // The two columns total 250, so an extent of 249 is refused. -1 is refused as well.
    EXPECT_FALSE(Send(PVLTREEM_SETHORZEXTENT, 249));       // below the column widths
    EXPECT_FALSE(Send(PVLTREEM_SETHORZEXTENT, static_cast<WPARAM>(-1)));
    EXPECT_TRUE(Send(PVLTREEM_SETHORZEXTENT, 500));
    EXPECT_EQ(Send(PVLTREEM_GETHORZEXTENT), 500);
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    GetScrollInfo(tree_, SB_HORZ, &si);
    RECT area;
    PvlTree_GetItemArea(ctl(), &area);
    const int width = area.right - area.left;
    // The page is a third of the item area's width. For a 200-wide area that is 66, giving nMax =
    // 500 - 200 + 66 - 1 = 365. The highest position nMax - nPage + 1 is then 300 = 500 - 200, the
    // extent less the visible width.
    EXPECT_EQ(si.nPage, static_cast<UINT>(width / 3));     // a third of the visible width
    EXPECT_EQ(si.nMax, 500 - width + width / 3 - 1);
    struct Case { int pos; BOOL ok; int expect; };
    // Each case is {position, result, position after}. -1 scrolls to the end. -2 is refused and
    // leaves the end. 9999 is clamped to the end.
    const Case cases[] = {{-1, TRUE, 500 - width}, {-2, FALSE, 500 - width}, {40, TRUE, 40}, {9999, TRUE, 500 - width}, {0, TRUE, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(Send(PVLTREEM_SETHORZPOS, static_cast<WPARAM>(c.pos)), c.ok);
        EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), c.expect);
    }
    // Positions set by the program send no HSCROLLED.
    EXPECT_TRUE(parent_->notes.empty());
    // The user's scrolling notifies.
    const int indent = ctl()->indentWidth;
    // The user's moves run in sequence. A line moves by the indent width and a page by half the
    // visible width. The right end is 500 - width and the left end is 0. Each move sends one
    // HSCROLLED.
    Send(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), indent);
    Send(WM_HSCROLL, SB_PAGERIGHT);
    EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), indent + width / 2);
    Send(WM_HSCROLL, SB_RIGHT);
    EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), 500 - width);
    Send(WM_HSCROLL, SB_LEFT);
    EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), 0);
    EXPECT_EQ(parent_->count(PVLTREEN_HSCROLLED), 4);
    // Nothing to scroll: ignored.
    Resize(600, 100);
    Send(WM_HSCROLL, SB_RIGHT);
    EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), 0);
}

// Showing the vertical bar narrows the item area at once: the horizontal bar set in the same
// update gets the narrower width, and a position beyond the end after the vertical bar went
// away is pulled back with a notification once the change is done.
TEST_F(Geometry, HorizontalBarFollowsTheWidthTheVerticalBarLeaves) {
    Create(PVLTREES_NOTIFY, 200, 100);
    // The checks below go through the SetScrollInfo path, so the test stops if the control has no
    // pointer to it.
    ASSERT_NE(ctl()->pfnSetScrollInfo, nullptr);
    ASSERT_TRUE(Send(PVLTREEM_SETHORZEXTENT, 600));
    Send(WM_SETREDRAW, FALSE);
    for (int i = 0; i < 40; i++) Add("x");
    // With redraw off the 40 additions set no scroll bars. Turning it on sets both bars in one
    // update, which is the case under test.
    Send(WM_SETREDRAW, TRUE);   // both bars in one update
    ASSERT_TRUE(GetWindowLongA(tree_, GWL_STYLE) & WS_VSCROLL);
    RECT area;
    PvlTree_GetItemArea(ctl(), &area);
    int width = area.right - area.left;
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    GetScrollInfo(tree_, SB_HORZ, &si);
    // The page and range come from the area already narrowed by the vertical bar, the same formula
    // as in HorizontalExtentAndPosition.
    EXPECT_EQ(si.nPage, static_cast<UINT>(width / 3));
    EXPECT_EQ(si.nMax, 600 - width + width / 3 - 1);

    // -1 puts the position at the end of the narrow area, 600 - width. That becomes too far once
    // the area widens.
    Send(PVLTREEM_SETHORZPOS, static_cast<WPARAM>(-1));
    int countAtNotice = -1;
    // Records the item count at the moment HSCROLLED arrives, to show that the notice comes after
    // the deletion that removed the bar has finished.
    parent_->onCommand = [&](const pvltest::Notification &n) {
        if (n.code == PVLTREEN_HSCROLLED) countAtNotice = static_cast<int>(Send(PVLTREEM_GETCOUNT));
    };
    parent_->clear();
    while (GetWindowLongA(tree_, GWL_STYLE) & WS_VSCROLL) Send(PVLTREEM_DELETEITEM, 0);
    parent_->onCommand = nullptr;
    PvlTree_GetItemArea(ctl(), &area);
    width = area.right - area.left;
    EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), 600 - width);
    EXPECT_EQ(parent_->count(PVLTREEN_HSCROLLED), 1);
    // The count seen inside the notification equals the final count, so the item was already
    // deleted when the parent heard of the scroll.
    EXPECT_EQ(countAtNotice, Send(PVLTREEM_GETCOUNT));
}

TEST_F(Geometry, CalcExtentAndMakeColumnVisible) {
    Create(PVLTREES_NOTIFY, 200, 100);
    SetColumns({100, 150, 120});
    Add("a");
    Add("b", 1);
    Send(PVLTREEM_CALCHORZEXTENT);
    const int tw = ctl()->treeWidth;
    // The extent is the tree width plus the three column widths: tw + 100 + 150 + 120.
    EXPECT_EQ(Send(PVLTREEM_GETHORZEXTENT), tw + 370);
    RECT area;
    PvlTree_GetItemArea(ctl(), &area);
    const int width = area.right - area.left;
    parent_->clear();
    Send(PVLTREEM_MAKECOLUMNVISIBLE, 1);                      // ends right of the row
    // Column 1 spans tw + 100 to tw + 250. From position 0 its right edge lies beyond the view, so
    // the view scrolls only until that edge meets the area's right side.
    EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), tw + 250 - width);
    Send(PVLTREEM_MAKECOLUMNVISIBLE, 2);                      // the last: all the way
    // Column 2 ends at the extent, so making it visible scrolls to the very end.
    EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), tw + 370 - width);
    Send(PVLTREEM_MAKECOLUMNVISIBLE, 1);                      // starts left of the row
    // Now column 1's left edge, tw + 100, lies left of the view, so the view scrolls until it
    // aligns with that edge.
    EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), tw + 100);
    Send(PVLTREEM_MAKECOLUMNVISIBLE, 0);
    EXPECT_EQ(Send(PVLTREEM_GETHORZPOS), 0);
    EXPECT_EQ(parent_->count(PVLTREEN_HSCROLLED), 4);
    Send(PVLTREEM_MAKECOLUMNVISIBLE, 3);                      // no such column
    EXPECT_EQ(parent_->count(PVLTREEN_HSCROLLED), 4);
    // A last column of the rest: its optimal width from its start.
    Send(PVLTREEM_DELETEALL);
    SetColumns({100, -1});
    Add("a");
    Send(PVLTREEM_SETTEXTCOLUMN, 1);
    Send(PVLTREEM_SETTEXT, 0, reinterpret_cast<LPARAM>("a rather long text in the last column"));
    Send(PVLTREEM_CALCHORZEXTENT);
    // A last column of the rest has no fixed width, so the extent takes its optimal width and adds
    // it to where the column starts.
    EXPECT_EQ(Send(PVLTREEM_GETHORZEXTENT), Send(PVLTREEM_GETOPTCOLUMNWIDTH, 1) + ctl()->treeWidth + 100);
}

TEST_F(Geometry, AdjustHeightTrimsToWholeRows) {
    Create(PVLTREES_NOTIFY, 200, 100);
    const int h = ctl()->rowHeight;
    RECT window;
    GetWindowRect(tree_, &window);
    // frame is the window height less the 100-pixel client height. Adding it to a client height
    // gives the wParam as a window height.
    const int frame = (window.bottom - window.top) - 100;
    auto clientHeight = [this] { RECT rc; GetClientRect(tree_, &rc); return static_cast<int>(rc.bottom); };
    // A client of 3h + 5 is cut to 3h; the 5 pixels that could show only part of a row are
    // removed.
    Send(PVLTREEM_ADJUSTHEIGHT, frame + 3 * h + 5);
    EXPECT_EQ(clientHeight(), 3 * h);
    Send(PVLTREEM_ADJUSTHEIGHT, frame + 4 * h);               // already whole rows: left alone
    EXPECT_EQ(clientHeight(), 3 * h);
    // wParam -1 leaves the height as it is.
    Send(PVLTREEM_ADJUSTHEIGHT, static_cast<WPARAM>(-1));
    EXPECT_EQ(clientHeight(), 3 * h);
    Resize(200, 57);
    // wParam 0 starts from the 100-pixel height the window was created with, not from the current
    // 57. With h = 16 it is trimmed to 100 - 4 = 96.
    Send(PVLTREEM_ADJUSTHEIGHT, 0);                           // the creation height, trimmed
    EXPECT_EQ(clientHeight(), 100 - 100 % h);
}

TEST_F(Geometry, FontsAndBitmapSwitches) {
    HFONT big = Font(30);
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
    EXPECT_EQ(Send(WM_GETFONT), reinterpret_cast<LRESULT>(big));
    // WM_SETFONT changes the row height to the new font's height.
    EXPECT_EQ(Send(PVLTREEM_GETITEMHEIGHT), ctl()->fontMetrics.tmHeight);
    EXPECT_GE(ctl()->fontMetrics.tmHeight, 30);
    // Bitmaps: a brush is no bitmap; the left pictures need collapsed and expanded ones.
    HGDIOBJ brush = GetStockObject(BLACK_BRUSH);
    PVLTREE_PICTURES onlyExpanded = {nullptr, Bitmap(10, 10), nullptr};
    PVLTREE_PICTURES both = {Bitmap(9, 44), Bitmap(10, 45), nullptr};
    struct Case { UINT msg; WPARAM wParam; LPARAM lParam; LRESULT result; UINT get; LRESULT state; };
    // The cases run in order, each result followed by the state a GET reads back. A brush is
    // refused where a bitmap is wanted. SETBUTTONBITMAP with 0 returns to the built-in bitmap and
    // switches buttons on again. Left pictures refuse a set without a collapsed picture, while the
    // plain pictures accept one. SETPICTURES with 0 clears them.
    const Case cases[] = {
        {PVLTREEM_SETBUTTONBITMAP, 0, reinterpret_cast<LPARAM>(brush), FALSE, PVLTREEM_GETBUTTONS, TRUE},
        {PVLTREEM_SETBUTTONS, FALSE, 0, 0, PVLTREEM_GETBUTTONS, FALSE},
        {PVLTREEM_SETBUTTONBITMAP, 0, 0, TRUE, PVLTREEM_GETBUTTONS, TRUE},   // back to the built-in one
        {PVLTREEM_SETITEMBITMAP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(brush), FALSE, PVLTREEM_GETITEMBITMAPS, FALSE},
        {PVLTREEM_SETLEFTPICTURES, 0, reinterpret_cast<LPARAM>(&onlyExpanded), FALSE, PVLTREEM_GETLEFTPICTURES, FALSE},
        {PVLTREEM_SETPICTURES, 0, reinterpret_cast<LPARAM>(&onlyExpanded), TRUE, PVLTREEM_GETPICTURES, TRUE},
        {PVLTREEM_SETLEFTPICTURES, 0, reinterpret_cast<LPARAM>(&both), TRUE, PVLTREEM_GETLEFTPICTURES, TRUE},
        {PVLTREEM_SETPICTURES, 0, 0, TRUE, PVLTREEM_GETPICTURES, FALSE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.msg);
        EXPECT_EQ(Send(c.msg, c.wParam, c.lParam), c.result);
        EXPECT_EQ(Send(c.get), c.state);
    }
    EXPECT_EQ(ctl()->leftPicSize.bmWidth, 10);                // from the expanded picture
    // The 45-high expanded left picture counts toward the row height when it is taller than the
    // font.
    EXPECT_EQ(Send(PVLTREEM_GETITEMHEIGHT), std::max<LRESULT>(45, ctl()->fontMetrics.tmHeight));
    // Item bitmaps and pictures of single items.
    Add("a");
    HBITMAP own = Bitmap(5, 5);
    EXPECT_TRUE(Send(PVLTREEM_SETITEMBITMAP, 0, reinterpret_cast<LPARAM>(own)));
    EXPECT_EQ(Send(PVLTREEM_GETITEMBITMAP, 0), reinterpret_cast<LRESULT>(own));
    // Item 1 does not exist with one item, so the call is refused.
    EXPECT_FALSE(Send(PVLTREEM_SETITEMBITMAP, 1, reinterpret_cast<LPARAM>(own)));
    EXPECT_TRUE(Send(PVLTREEM_SETITEMPICTURE, 0, reinterpret_cast<LPARAM>(own)));
    EXPECT_EQ(Send(PVLTREEM_GETITEMPICTURE, 0), reinterpret_cast<LRESULT>(own));
    // Single-item pictures also refuse a brush.
    EXPECT_FALSE(Send(PVLTREEM_SETITEMPICTURE, 0, reinterpret_cast<LPARAM>(brush)));
    Send(PVLTREEM_SETDISABLENOSCROLL, TRUE);
    EXPECT_TRUE(GetWindowLongA(tree_, GWL_STYLE) & PVLTREES_DISABLENOSCROLL);
    Send(PVLTREEM_SETDISABLENOSCROLL, FALSE);
    EXPECT_FALSE(GetWindowLongA(tree_, GWL_STYLE) & PVLTREES_DISABLENOSCROLL);
}

TEST_F(Geometry, ScrollBarsWithoutScrollInfoDisableWhenAsked) {
    // The override makes the control act as on a system without SetScrollInfo. It is reset right
    // after Create so that later windows use the real version.
    g_pvlTreeVersionOverride = 0x00000A03;   // NT 3.10: no SetScrollInfo
    Create(PVLTREES_NOTIFY | PVLTREES_DISABLENOSCROLL | WS_VSCROLL, 200, 100);
    g_pvlTreeVersionOverride = 0;
    ASSERT_EQ(ctl()->pfnSetScrollInfo, nullptr);
    for (int i = 0; i < 40; i++) Add("x");
    int lo = 0, hi = 0;
    GetScrollRange(tree_, SB_VERT, &lo, &hi);
    // Without SetScrollInfo there is no page size, so the range's upper end is the highest top
    // position: 40 items less the full rows.
    EXPECT_EQ(hi, 40 - ctl()->fullRows);
    Send(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(GetScrollPos(tree_, SB_VERT), ctl()->fullRows);
    Send(PVLTREEM_DELETEALL);
    // With no items the bar is no longer in use, and its position is back at 0.
    EXPECT_FALSE(ctl()->vScrollOn);
    EXPECT_EQ(GetScrollPos(tree_, SB_VERT), 0);
}
