// Mouse input: the areas of a row and their codes per button, clicks and double-clicks with
// their notifications, Ctrl+click at the release, header and row-title buttons, column
// sizing, the left-button-only style, drag modes with drop marks and their notifications,
// cancelling, and the auto-scroll timers of drops, drags and swipes.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"
#include <functional>

using namespace treetest;

namespace {

// Modifier and button mask of zero. `Button` and `Click` use it by default, so a message sent with
// it says that no key or button is held.
constexpr WPARAM kNoKeys = 0;

// Runs the thread's messages (timers included) until done() or about a second has passed.
bool PumpUntil(const std::function<bool()> &done) {
    // 200 rounds of pumping plus a 5 ms sleep give roughly one second. `done` is checked after
    // every pump, so a condition that is already met returns early.
    for (int i = 0; i < 200; i++) {
        pvltest::PumpMessages();
        if (done()) return true;
        Sleep(5);
    }
    // One last check after the final sleep, so a timer that fired during it still counts.
    return done();
}

}  // namespace

// Every helper sends messages straight to the tree window. Points are computed from the control's
// own layout functions, so the tests keep working when margins, fonts or bitmap sizes change.
class Mouse : public TreeTest {
protected:
    // Gives the tests the internal instance of `tree_`, so they can read layout values and fields
    // such as `hpos`, `timer` and `buttonPressItem`.
    PVLTREE_INSTANCE *Ctl() const { return PvlTree_GetInstance(tree_); }
    // Packs the client point into lParam with MAKELPARAM and passes the key mask as wParam, the
    // way Windows delivers mouse messages.
    void Button(UINT msg, POINT pt, WPARAM keys = kNoKeys) { Send(msg, keys, MAKELPARAM(pt.x, pt.y)); }
    void Click(POINT pt, WPARAM keys = kNoKeys) {
        // The press carries MK_LBUTTON because the button is down during it. The release below
        // leaves MK_LBUTTON out because it is up by then.
        Button(WM_LBUTTONDOWN, pt, keys | MK_LBUTTON);
        Button(WM_LBUTTONUP, pt, keys);
    }
    // Defaults to MK_LBUTTON, so a plain `Move` is a move with the left button held: a swipe or a
    // drag, depending on the control's state.
    void Move(POINT pt, WPARAM keys = MK_LBUTTON) { Button(WM_MOUSEMOVE, pt, keys); }
    RECT ItemRect(int item) const {
        // `rc` starts zeroed, so a call that fails gives an empty rectangle instead of garbage.
        RECT rc = {};
        Send(PVLTREEM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rc));
        return rc;
    }
    // A point at x (from the item area's left edge, before scrolling) in an item's row.
    POINT RowPoint(int item, int x) const {
        const RECT rc = ItemRect(item);
        // Subtracting `hpos` turns an unscrolled offset into a client x. The y is the middle of
        // the row; for example, top 40 and bottom 56 give 48.
        return {rc.left - static_cast<LONG>(Ctl()->hpos) + x, (rc.top + rc.bottom) / 2};
    }
    // A point on the text of an item (column 0).
    POINT TextPoint(int item) const { return RowPoint(item, PvlTree_TextStart(Ctl(), PvlTree_Level(Ctl(), item)) + 3); }
    POINT HeaderPoint(int column, int dx = 0) const {
        RECT rc = {};
        Send(PVLTREEM_GETHEADERRECT, column, reinterpret_cast<LPARAM>(&rc));
        // The middle of the column's header rectangle; `dx` shifts it sideways.
        return {(rc.left + rc.right) / 2 + dx, (rc.top + rc.bottom) / 2};
    }
    std::vector<int> SelectedItems() const {
        std::vector<int> out;
        // The count is asked for on every pass. Indices whose GETITEMSEL returns 1 are collected
        // in ascending order.
        for (int i = 0; i < Send(PVLTREEM_GETCOUNT); i++) {
            if (Send(PVLTREEM_GETITEMSEL, i) == 1) out.push_back(i);
        }
        return out;
    }
    void SetColumns(std::vector<int> widths) {
        std::vector<PVLTREE_COLUMNEX> cols(widths.size());
        // Only the widths are set; every other field of PVLTREE_COLUMNEX stays value-initialized
        // to zero.
        for (size_t k = 0; k < widths.size(); k++) cols[k].width = widths[k];
        ASSERT_TRUE(Send(PVLTREEM_SETCOLUMNSEX, cols.size(), reinterpret_cast<LPARAM>(cols.data())));
    }
    std::vector<int> ColumnWidths() const {
        PVLTREE_COLUMNEX *cols = nullptr;
        // GETCOLUMNSEX returns the column count and stores in `cols` a pointer to the control's
        // own array. The widths are copied out at once.
        const int n = static_cast<int>(Send(PVLTREEM_GETCOLUMNSEX, 0, reinterpret_cast<LPARAM>(&cols)));
        std::vector<int> out;
        for (int k = 0; k < n; k++) out.push_back(cols[k].width);
        return out;
    }
    // The right border of a column on screen.
    int BorderX(int column) const {
        // Row header width, minus the horizontal scroll, plus the column's start and width. For
        // example, a row header of 0, `hpos` 0, a start of 100 and a width of 60 give a border at
        // 160.
        return PvlTree_RowHeaderWidth(Ctl()) - Ctl()->hpos + PvlTree_ColumnStart(Ctl(), column, -1) +
               PvlTree_ColumnWidth(Ctl(), column, -1);
    }
    void StartDrag(int from, int to) {
        // Presses without releasing. The caller ends the gesture with a button-up, WM_CANCELMODE
        // or Escape, and until then the tree keeps the mouse captured.
        Button(WM_LBUTTONDOWN, TextPoint(from), MK_LBUTTON);
        Move(TextPoint(to));
    }
};

TEST_F(Mouse, EachAreaOfARowSendsItsCodeForEachButton) {
    HBITMAP bm = MakeBitmap(16, 16, [](int x, int) { return x < 8 ? RGB(255, 0, 255) : RGB(0, 0, 128); });
    // The same bitmap serves as the item bitmap and as every left picture and picture, so each
    // area of a row has a width and can be hit.
    Send(PVLTREEM_SETITEMBITMAP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(bm));
    PVLTREE_PICTURES pics = {bm, bm, bm};
    ASSERT_TRUE(Send(PVLTREEM_SETLEFTPICTURES, 0, reinterpret_cast<LPARAM>(&pics)));
    ASSERT_TRUE(Send(PVLTREEM_SETPICTURES, 0, reinterpret_cast<LPARAM>(&pics)));
    Send(PVLTREEM_SETROOTBUTTONS, TRUE);
    // Item 0 has child 1, which has child 2. Item 3 is a root without children, which gives a
    // root-button place that holds no button.
    AddLevels({0, 1, 2, 0});
    PVLTREE_INSTANCE *ctl = Ctl();
    const int cw = ctl->charWidth;
    const int bitmapArea = PvlTree_ItemBitmapArea(ctl);
    const int leftPicArea = PvlTree_LeftPictureArea(ctl);
    const int bw = PvlTree_ButtonWidth(ctl);
    const int step = PvlTree_IndentStep(ctl);
    // The x where the indent of a level ends and the picture area begins. It is the sum of the
    // widths of all areas before it.
    auto indentEnd = [&](int level) {
        return bitmapArea + leftPicArea + PvlTree_RootButtonArea(ctl) + PvlTree_Indent(ctl, level);
    };
    // Each x is measured from the item area's left edge and lies a little inside its area. The
    // button cases aim at the button's middle (`bw / 2`).
    struct Case {
        const char *what;
        int item;
        int x;
        int area;
    } cases[] = {
        {"item bitmap", 1, cw + 2, PVLTREEAREA_ITEMBITMAP},
        {"left picture", 1, bitmapArea + cw + 2, PVLTREEAREA_LEFTPICTURE},
        {"root button", 0, cw + bitmapArea + leftPicArea + bw / 2, PVLTREEAREA_BUTTON},
        {"root-button place of an item without children", 3, cw + bitmapArea + leftPicArea + bw / 2, PVLTREEAREA_LINES},
        {"button of a child level", 1, PvlTree_LinesX1(ctl) + (step - bw) / 2 + bw / 2, PVLTREEAREA_BUTTON},
        {"lines", 2, indentEnd(2) - 2, PVLTREEAREA_LINES},
        {"picture", 2, indentEnd(2) + cw + 2, PVLTREEAREA_PICTURE},
        {"text", 2, PvlTree_TextStart(ctl, 2) + 2, PVLTREEAREA_ITEM},
    };
    // Each button's notification code is its base plus the area code, so the single table of areas
    // is checked against all three buttons.
    const struct {
        UINT down, up;
        WORD base;
    } buttons[] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, PVLTREEN_LBUTTONDOWN},
                   {WM_MBUTTONDOWN, WM_MBUTTONUP, PVLTREEN_MBUTTONDOWN},
                   {WM_RBUTTONDOWN, WM_RBUTTONUP, PVLTREEN_RBUTTONDOWN}};
    for (const auto &b : buttons) {
        for (const Case &c : cases) {
            // Clears the selection and puts the caret on a different item (3 when the case targets
            // item 0, otherwise 0). The press must then move both, which the checks after it
            // confirm.
            Send(PVLTREEM_SETSEL, static_cast<WPARAM>(-1));
            Send(PVLTREEM_SETCARET, c.item == 0 ? 3 : 0);
            parent_->clear();
            const POINT pt = RowPoint(c.item, c.x);
            Button(b.down, pt);
            // Exactly one notification with the area's code is expected, and it must be the last
            // one sent for the press.
            EXPECT_EQ(parent_->count(static_cast<WORD>(b.base + c.area)), 1) << c.what << " button " << b.base;
            EXPECT_EQ(Codes().back(), b.base + c.area) << c.what << ": the area's code comes last";
            EXPECT_EQ(Send(PVLTREEM_GETSEL), c.item) << c.what;
            EXPECT_EQ(Send(PVLTREEM_GETCARET), c.item) << c.what;
            Button(b.up, pt);
            // After any button's release the tree must have let go of the mouse.
            EXPECT_NE(GetCapture(), tree_) << c.what;
        }
    }
    // After presses on both kinds of expand button, items 0 and 1 are still expanded. A press only
    // notifies and never toggles anything.
    EXPECT_TRUE(Send(PVLTREEM_GETEXPANDED, 0)) << "the tree never expands or collapses by itself";
    EXPECT_TRUE(Send(PVLTREEM_GETEXPANDED, 1));
    // The window is destroyed before the bitmap it was given is deleted, so the control never
    // holds a deleted handle.
    DestroyWindow(tree_);
    DeleteObject(bm);
}

TEST_F(Mouse, ClickSendsSelectionCodesThenTheAreaAndDoubleClickOnlyItsCode) {
    // Item 0 is selected first, so the click on item 2 must cancel one selection and make another.
    AddLevels({0, 0, 0});
    Send(PVLTREEM_SETSEL, 0);
    parent_->clear();
    Click(TextPoint(2));
    ASSERT_FALSE(Codes().empty());
    // The tree did not have the focus, so SETFOCUS comes before the selection codes.
    EXPECT_EQ(Codes().front(), PVLTREEN_SETFOCUS) << "a left press takes the focus";
    // SETFOCUS is dropped from the record so the rest can be compared exactly.
    parent_->notes.erase(parent_->notes.begin());
    EXPECT_EQ(Codes(), (std::vector<WORD>{PVLTREEN_SELCANCEL, PVLTREEN_CARETCHANGE, PVLTREEN_SELCHANGE,
                                          PVLTREEN_LBUTTONDOWN + PVLTREEAREA_ITEM}));
    EXPECT_EQ(GetFocus(), tree_);
    parent_->clear();
    // A double-click on item 1 is compared against item 2, which the first click selected. Only
    // the double-click code may arrive, and the selection must not move to item 1.
    Button(WM_LBUTTONDBLCLK, TextPoint(1), MK_LBUTTON);
    Button(WM_LBUTTONUP, TextPoint(1));
    EXPECT_EQ(Codes(), std::vector<WORD>{PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_ITEM});
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 2) << "a double-click leaves the selection as the first click made it";
    EXPECT_NE(GetCapture(), tree_);
}

TEST_F(Mouse, PressesThatHitNothingAreCapturedUntilReleased) {
    AddLevels({0, 0});
    SetFocus(tree_);
    parent_->clear();
    const RECT last = ItemRect(1);
    // 5 px below the last row's bottom, a point that hits no item.
    const POINT below = {20, last.bottom + 5};
    Button(WM_LBUTTONDOWN, below, MK_LBUTTON);
    // Even a press that hits nothing captures the mouse, so its release still reaches the tree.
    EXPECT_EQ(GetCapture(), tree_);
    Move({20, ItemRect(0).top + 2});
    EXPECT_EQ(Send(PVLTREEM_GETSEL), -1) << "an ignored press does not swipe";
    Button(WM_LBUTTONUP, below);
    EXPECT_NE(GetCapture(), tree_);
    // Only MOUSEMOVE comes from the move. A press on empty space sends no button code and selects
    // nothing.
    EXPECT_EQ(Codes(), std::vector<WORD>{PVLTREEN_MOUSEMOVE});
}

TEST_F(Mouse, CtrlClickOnASelectedItemDeselectsAtTheRelease) {
    // PVLTREES_DRAGDROP is set so the last part can start a drag from a Ctrl press.
    Create(PVLTREES_NOTIFY | PVLTREES_MULTIPLESEL | PVLTREES_DRAGDROP);
    AddLevels({0, 0, 0, 0, 0});
    Send(PVLTREEM_SELITEMRANGE, TRUE, MAKELPARAM(1, 2));
    Button(WM_LBUTTONDOWN, TextPoint(2), MK_LBUTTON | MK_CONTROL);
    // At the press only the caret moves to item 2. The deselection waits for the release because
    // the press might still become a drag.
    EXPECT_EQ(SelectedItems(), (std::vector<int>{1, 2})) << "not yet at the press";
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 2);
    parent_->clear();
    Button(WM_LBUTTONUP, TextPoint(2), MK_CONTROL);
    EXPECT_EQ(SelectedItems(), std::vector<int>{1});
    // The release sends SELCHANGE alone: the caret is already on item 2, so no CARETCHANGE is
    // sent.
    EXPECT_EQ(Codes(), std::vector<WORD>{PVLTREEN_SELCHANGE});

    // A plain click on a selected item selects it alone, also at the release.
    Send(PVLTREEM_SELITEMRANGE, TRUE, MAKELPARAM(0, 3));
    Button(WM_LBUTTONDOWN, TextPoint(3), MK_LBUTTON);
    // All four items stay selected at the press, so a drag started from here would carry the whole
    // group.
    EXPECT_EQ(SelectedItems(), (std::vector<int>{0, 1, 2, 3}));
    Button(WM_LBUTTONUP, TextPoint(3));
    EXPECT_EQ(SelectedItems(), std::vector<int>{3});

    // A drag from a Ctrl press keeps the item selected.
    Send(PVLTREEM_SELITEMRANGE, TRUE, MAKELPARAM(1, 3));
    Button(WM_LBUTTONDOWN, TextPoint(2), MK_LBUTTON | MK_CONTROL);
    // The move keeps Ctrl held and crosses to item 4, which starts a drag instead of the pending
    // deselection.
    Move(TextPoint(4), MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(parent_->count(PVLTREEN_DRAGSTART), 1);
    Button(WM_LBUTTONUP, TextPoint(4), MK_CONTROL);
    EXPECT_EQ(parent_->count(PVLTREEN_DROP), 1);
    // After the drop item 2 is still selected. The deselection was dropped because the press
    // became a drag.
    EXPECT_EQ(SelectedItems(), (std::vector<int>{1, 2, 3}));
}

TEST_F(Mouse, HeaderButtons) {
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    Send(PVLTREEM_SETHEADERBUTTONS, TRUE);
    // Sizing is off, so a press near a border can only be a header-button press.
    Send(PVLTREEM_SETCOLUMNSIZING, FALSE);
    PVLTREE_COLUMNEX cols[4] = {};
    // Headers 0 and 1 are plain, 2 springs back and 3 is disabled. The last column gets width -1.
    const DWORD flags[4] = {0, 0, PVLTREE_HDR_SPRINGBACK, PVLTREE_HDR_DISABLED};
    for (int k = 0; k < 4; k++) {
        cols[k].width = k < 3 ? 40 : -1;
        cols[k].headerFlags = flags[k];
    }
    ASSERT_TRUE(Send(PVLTREEM_SETCOLUMNSEX, 4, reinterpret_cast<LPARAM>(cols)));
    Button(WM_LBUTTONDOWN, HeaderPoint(1), MK_LBUTTON);
    EXPECT_EQ(Send(PVLTREEM_GETPRESSEDHEADER), 1);
    // Moving off the header shows the state from before the press. Nothing was pressed before, so
    // -1 is read.
    Move({HeaderPoint(1).x, 100});
    EXPECT_EQ(Send(PVLTREEM_GETPRESSEDHEADER), -1) << "outside: the previous pressed header";
    Move(HeaderPoint(1));
    EXPECT_EQ(Send(PVLTREEM_GETPRESSEDHEADER), 1);
    parent_->clear();
    // The record was cleared just before the release, so the header's code below is sent at the
    // release.
    Button(WM_LBUTTONUP, HeaderPoint(1));
    EXPECT_EQ(Codes(), std::vector<WORD>{PVLTREEN_LBUTTONDOWN + PVLTREEAREA_COLUMNHEADER});
    EXPECT_EQ(Send(PVLTREEM_GETPRESSEDHEADER), 1) << "the header stays pressed";

    // Released outside: the previously pressed header is back and nothing is sent.
    Button(WM_RBUTTONDOWN, HeaderPoint(0), MK_RBUTTON);
    EXPECT_EQ(Send(PVLTREEM_GETPRESSEDHEADER), 0);
    parent_->clear();
    // Released 120 px down, off the header: header 1 is pressed again and no code is sent.
    Button(WM_RBUTTONUP, {HeaderPoint(0).x, 120});
    EXPECT_EQ(Send(PVLTREEM_GETPRESSEDHEADER), 1);
    EXPECT_TRUE(Codes().empty());

    Click(HeaderPoint(2));
    EXPECT_EQ(parent_->count(PVLTREEN_LBUTTONDOWN + PVLTREEAREA_COLUMNHEADER), 1);
    // A spring-back header sends its code, and afterwards no header reads as pressed, not even 1.
    EXPECT_EQ(Send(PVLTREEM_GETPRESSEDHEADER), -1) << "a spring-back header";

    parent_->clear();
    Click(HeaderPoint(3));
    EXPECT_EQ(Send(PVLTREEM_GETPRESSEDHEADER), -1) << "a disabled header";
    // A disabled header sends nothing and leaves no capture behind.
    EXPECT_TRUE(Codes().empty());
    EXPECT_NE(GetCapture(), tree_);
}

TEST_F(Mouse, RowTitleButton) {
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    // Row header style 3 gives a row title button. RowHeaderPressesIn3DStylesOnly shows that style
    // 3 takes presses.
    Send(PVLTREEM_SETROWHEADERSTYLE, 3);
    SetFocus(tree_);
    parent_->clear();
    RECT title;
    Send(PVLTREEM_GETROWTITLERECT, 0, reinterpret_cast<LPARAM>(&title));
    const POINT in = {(title.left + title.right) / 2, (title.top + title.bottom) / 2};
    // 30 px below the title, a point outside its rectangle.
    const POINT out = {in.x, title.bottom + 30};
    Button(WM_LBUTTONDOWN, in, MK_LBUTTON);
    EXPECT_TRUE(Send(PVLTREEM_GETROWTITLEPRESSED));
    // A press on the title is not a column press, so the clicked column stays -1.
    EXPECT_EQ(Send(PVLTREEM_GETCLICKEDCOLUMN), -1);
    Move(out);
    // Outside the title, the state from before the press shows. That state was not pressed, so
    // false is read.
    EXPECT_FALSE(Send(PVLTREEM_GETROWTITLEPRESSED)) << "outside: the state at the press";
    Move(in);
    Button(WM_LBUTTONUP, in);
    EXPECT_TRUE(Send(PVLTREEM_GETROWTITLEPRESSED)) << "toggled for good";
    // Only the two moves are reported while the button is held. The title's code comes at the
    // release, inside the title.
    EXPECT_EQ(Codes(), (std::vector<WORD>{PVLTREEN_MOUSEMOVE, PVLTREEN_MOUSEMOVE,
                                          PVLTREEN_LBUTTONDOWN + PVLTREEAREA_ROWTITLE}));

    parent_->clear();
    Button(WM_MBUTTONDOWN, in, MK_MBUTTON);
    // A middle press released outside the title changes nothing and sends no code.
    Button(WM_MBUTTONUP, out);
    EXPECT_TRUE(Send(PVLTREEM_GETROWTITLEPRESSED)) << "released outside: unchanged";
    EXPECT_TRUE(Codes().empty());

    Send(PVLTREEM_SETROWTITLEFLAGS, 0, PVLTREE_HDR_SPRINGBACK);
    // Starts un-pressed so that the spring-back check below can tell a toggle from a spring-back.
    Send(PVLTREEM_SETROWTITLEPRESSED, FALSE);
    Button(WM_RBUTTONDOWN, in, MK_RBUTTON);
    Button(WM_RBUTTONUP, in);
    EXPECT_EQ(parent_->count(PVLTREEN_RBUTTONDOWN + PVLTREEAREA_ROWTITLE), 1);
    EXPECT_FALSE(Send(PVLTREEM_GETROWTITLEPRESSED)) << "springs back";

    // Each setup is applied in turn. The second clears the flags first, so the disabled flag set
    // by the first is not what blocks the click.
    for (const auto &setup : {std::function<void()>([this] { Send(PVLTREEM_SETROWTITLEFLAGS, 0, PVLTREE_HDR_DISABLED); }),
                              std::function<void()>([this] {
                                  Send(PVLTREEM_SETROWTITLEFLAGS, 0, 0);
                                  Send(PVLTREEM_SETROWTITLEBUTTON, FALSE);
                              })}) {
        setup();
        parent_->clear();
        Click(in);
        EXPECT_FALSE(Send(PVLTREEM_GETROWTITLEPRESSED));
        EXPECT_TRUE(Codes().empty());
    }
}

TEST_F(Mouse, ColumnSizingStartsWithinReachOfABorder) {
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    SetColumns({60, 50, 40});
    AddLevels({0, 1});
    // Column 0's right border, as seen in the header.
    const int border0 = BorderX(0);
    const int y = HeaderPoint(0).y;
    struct Case {
        int pressX;
        bool sizes;
    } cases[] = {{border0 - 3, true}, {border0 - 4, true}, {border0 + 3, true}, {border0 - 5, false}, {border0 + 4, false}};
    for (const Case &c : cases) {
        // Widths are reset for every case, so each one starts from 60.
        SetColumns({60, 50, 40});
        parent_->clear();
        Button(WM_LBUTTONDOWN, {c.pressX, y}, MK_LBUTTON);
        Move({c.pressX + 10, y});
        Button(WM_LBUTTONUP, {c.pressX + 10, y});
        EXPECT_EQ(parent_->count(PVLTREEN_COLUMNSIZED), c.sizes ? 1 : 0) << "press at border + " << c.pressX - border0;
        // The width grows by the release's distance from the border. For example, a press at
        // border−3 released at border+7 gives 60 + 7 = 67.
        EXPECT_EQ(ColumnWidths()[0], c.sizes ? 60 + (c.pressX + 10 - border0) : 60) << c.pressX - border0;
        EXPECT_NE(GetCapture(), tree_);
    }
}

TEST_F(Mouse, ColumnSizingGivesWhatLiesBeyondTheNewBorderAway) {
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    // The hierarchy part begins after the row header, and the columns follow the hierarchy part.
    Send(PVLTREEM_SETROWHEADERSTYLE, 3);   // the row header shifts everything right
    SetColumns({60, 50, 40});
    AddLevels({0, 1});
    // The x where column 0 begins when the tree is not scrolled.
    const int treeEnd = PvlTree_RowHeaderWidth(Ctl()) + Ctl()->treeWidth;
    struct Case {
        int column;
        int releaseX;   // from the end of the hierarchy part
        std::vector<int> widths;
    } cases[] = {
        {1, 20, {20, 0, 40}},    // column 1's border inside column 0
        {0, -10, {0, 50, 40}},   // column 0's border inside the hierarchy part
        {1, 130, {60, 70, 40}},
        {2, 200, {60, 50, 90}},
    };
    for (const Case &c : cases) {
        SetColumns({60, 50, 40});
        const int y = HeaderPoint(0).y;
        // One pixel left of the border, well within the reach checked in the previous test.
        Button(WM_LBUTTONDOWN, {BorderX(c.column) - 1, y}, MK_LBUTTON);
        Button(WM_LBUTTONUP, {treeEnd + c.releaseX, y});
        EXPECT_EQ(ColumnWidths(), c.widths) << "column " << c.column << " to " << c.releaseX;
    }
}

TEST_F(Mouse, NoSizingOfALoneColumnThatFillsTheWindow) {
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    SetColumns({-1});
    RECT header;
    // The rectangle given for column -1 supplies the header's right edge.
    Send(PVLTREEM_GETHEADERRECT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&header));
    // 2 px inside that edge, where a border press would otherwise begin sizing.
    Click({header.right - 2, 5});
    EXPECT_EQ(parent_->count(PVLTREEN_COLUMNSIZED), 0);
    // The column keeps its -1 width, and no COLUMNSIZED is sent.
    EXPECT_EQ(ColumnWidths(), std::vector<int>{-1});
}

TEST_F(Mouse, LeftButtonOnlyIgnoresTheOtherButtons) {
    Create(PVLTREES_NOTIFY | PVLTREES_LEFTBUTTONONLY);
    AddLevels({0, 0});
    for (UINT down : {WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDBLCLK}) {
        parent_->clear();
        // A right or middle press, or a right double-click, still captures the mouse until its
        // release.
        Button(down, TextPoint(1));
        EXPECT_EQ(GetCapture(), tree_);
        // Each press is released with its own button's up message; the right double-click is
        // released with a right button up.
        Button(down == WM_MBUTTONDOWN ? WM_MBUTTONUP : WM_RBUTTONUP, TextPoint(1));
        EXPECT_NE(GetCapture(), tree_);
        // Under PVLTREES_LEFTBUTTONONLY these buttons send no codes and select nothing.
        EXPECT_TRUE(Codes().empty());
        EXPECT_EQ(Send(PVLTREEM_GETSEL), -1);
    }
    // The left button still works as usual.
    Click(TextPoint(1));
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 1);
}

TEST_F(Mouse, ExpandButtonStaysPressedUntilTheRelease) {
    Send(PVLTREEM_SETROOTBUTTONS, TRUE);
    AddLevels({0, 1, 0});
    PVLTREE_INSTANCE *ctl = Ctl();
    // The root-button x from the first test, without its item bitmap and left picture widths,
    // since this tree has none set.
    const POINT pt = RowPoint(0, ctl->charWidth + PvlTree_ButtonWidth(ctl) / 2);
    Button(WM_LBUTTONDOWN, pt, MK_LBUTTON);
    // The control records which item's button is held.
    EXPECT_EQ(ctl->buttonPressItem, 0);
    EXPECT_EQ(GetCapture(), tree_);
    Move(TextPoint(2));
    // While the button is held, moving over item 2 does not swipe the selection away from item 0.
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 0) << "no swipe while the button is held";
    Button(WM_LBUTTONUP, TextPoint(2));
    // The release clears the held button, even though it happens over another item.
    EXPECT_EQ(ctl->buttonPressItem, -1);
    EXPECT_NE(GetCapture(), tree_);
    EXPECT_EQ(parent_->count(PVLTREEN_LBUTTONDOWN + PVLTREEAREA_BUTTON), 1);
}

TEST_F(Mouse, RowHeaderPressesIn3DStylesOnly) {
    AddLevels({0, 0, 0});
    struct Case {
        int style;
        DWORD flags;
        bool takes;
    } cases[] = {{3, 0, true}, {1, 0, true}, {5, 0, true}, {4, 0, false}, {2, 0, false}, {3, PVLTREE_RH_DISABLED, false}};
    for (const Case &c : cases) {
        Send(PVLTREEM_SETROWHEADERSTYLE, static_cast<WPARAM>(c.style));
        Send(PVLTREEM_SETROWHEADERFLAGS, 0, static_cast<LPARAM>(c.flags));
        Send(PVLTREEM_SETSEL, static_cast<WPARAM>(-1));
        parent_->clear();
        const RECT row = ItemRect(2);
        // x = 2 lies inside the row header, on row 2's vertical middle.
        Click({2, (row.top + row.bottom) / 2});
        EXPECT_EQ(parent_->count(PVLTREEN_LBUTTONDOWN + PVLTREEAREA_ROWHEADER), c.takes ? 1 : 0) << c.style;
        // A press that is taken selects the row; an ignored press leaves the selection empty.
        EXPECT_EQ(Send(PVLTREEM_GETSEL), c.takes ? 2 : -1) << c.style;
    }
}

// With drag from all areas a press on the item bitmap, the picture or a row-header cell goes
// on as a press on the item does: it keeps the mouse and arms a drag that a move to another
// item starts. Without it those presses only select; a left picture never arms.
TEST_F(Mouse, DragAllAreasLetsBitmapPictureAndRowHeaderPressesArmADrag) {
    Create(PVLTREES_NOTIFY | PVLTREES_DRAGDROP);
    HBITMAP bm = MakeBitmap(12, 12, [](int, int) { return RGB(0, 0, 128); });
    Send(PVLTREEM_SETITEMBITMAP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(bm));
    PVLTREE_PICTURES pics = {bm, bm, bm};
    ASSERT_TRUE(Send(PVLTREEM_SETLEFTPICTURES, 0, reinterpret_cast<LPARAM>(&pics)));
    ASSERT_TRUE(Send(PVLTREEM_SETPICTURES, 0, reinterpret_cast<LPARAM>(&pics)));
    Send(PVLTREEM_SETROWHEADERSTYLE, 3);
    AddLevels({0, 0, 0, 0});
    PVLTREE_INSTANCE *ctl = Ctl();
    const int cw = ctl->charWidth;
    const int bitmapArea = PvlTree_ItemBitmapArea(ctl);
    // Where the picture area begins for a level-0 item: after the item bitmap, the left picture
    // and the level-0 indent.
    const int pictureAt = bitmapArea + PvlTree_LeftPictureArea(ctl) + PvlTree_Indent(ctl, 0);
    struct Case {
        const char *what;
        int x;   // from the item area's left edge; below 0: in the row header
        bool arms;
    } cases[] = {
        {"item bitmap", cw + 2, true},
        {"picture", pictureAt + cw + 2, true},
        {"row header", -PvlTree_RowHeaderWidth(ctl) + 2, true},
        {"left picture", bitmapArea + cw + 2, false},
    };
    // The option is off by default.
    EXPECT_FALSE(Send(PVLTREEM_GETDRAGALLAREAS));
    for (BOOL all : {FALSE, TRUE}) {
        Send(PVLTREEM_SETDRAGALLAREAS, static_cast<WPARAM>(all));
        EXPECT_EQ(Send(PVLTREEM_GETDRAGALLAREAS), all);
        for (const Case &c : cases) {
            Send(PVLTREEM_SETSEL, static_cast<WPARAM>(-1));
            parent_->clear();
            Button(WM_LBUTTONDOWN, RowPoint(1, c.x), MK_LBUTTON);
            // Every one of these presses selects item 1, whether or not it arms a drag.
            EXPECT_EQ(Send(PVLTREEM_GETSEL), 1) << c.what << ": the press selects";
            Move(TextPoint(3));
            // A drag starts only when the option is on and the area is one that arms.
            EXPECT_EQ(parent_->count(PVLTREEN_DRAGSTART), all && c.arms ? 1 : 0) << c.what << " all " << all;
            // Ends the pending press or drag and frees the mouse, so the next case starts from
            // rest.
            Send(WM_CANCELMODE);
            EXPECT_NE(GetCapture(), tree_);
        }
    }
    DestroyWindow(tree_);
    DeleteObject(bm);
}

TEST_F(Mouse, ClickedColumnFollowsEveryPress) {
    SetColumns({40, 40, -1});
    AddLevels({0, 0});
    const RECT row = ItemRect(1);
    const int y = (row.top + row.bottom) / 2;
    const int border0 = BorderX(0);
    // 2 px left of border 0 hits column 0, 2 px right of it hits column 1, and 30 px past border 1
    // hits column 2.
    for (const auto &c : {std::pair<int, int>{border0 - 2, 0}, {border0 + 2, 1}, {BorderX(1) + 30, 2}}) {
        Click({c.first, y});
        EXPECT_EQ(Send(PVLTREEM_GETCLICKEDCOLUMN), c.second) << c.first;
    }
    // `column` is both input and output: it goes in as -1 and comes back as the column that was
    // used.
    int column = -1;
    const auto *rc = reinterpret_cast<const RECT *>(Send(PVLTREEM_GETCELLRECT, 1, reinterpret_cast<LPARAM>(&column)));
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(column, 2) << "a column below 0 means the column of the last press";
    // The cell of column 2 starts at column 1's right border.
    EXPECT_EQ(rc->left, BorderX(1));
}

TEST_F(Mouse, DragModesDecideWhenADragStarts) {
    // Half the system drag distance. A move this short inside the pressed item checks whether a
    // mode starts a drag without leaving the item.
    const int half = GetSystemMetrics(SM_CXDRAG) / 2;
    struct Case {
        int mode;
        DWORD styles;
        bool pressSelected;
        // Drag modes 2, 3 and 5 are checked with this short move; the others are checked by moving
        // to item 3.
        int moveTo;   // item, or -1: half the drag distance within the pressed item
        bool drags;
        int selectedAfterMove;
    } cases[] = {
        {0, 0, false, 3, false, 3},                      // a swipe selects instead
        {0, 0, true, 3, true, 1},
        {1, 0, false, 3, true, 1},
        {1, PVLTREES_MULTIPLESEL, false, 3, false, -1},
        {2, 0, true, -1, true, 1},
        {2, 0, false, 3, false, 3},
        {3, 0, false, -1, true, 1},
        {4, PVLTREES_MULTIPLESEL, false, 3, true, -1},
        {5, PVLTREES_MULTIPLESEL, false, -1, true, -1},
    };
    for (const Case &c : cases) {
        // A fresh tree for each case, since the style and any earlier selection both matter.
        Create(PVLTREES_NOTIFY | PVLTREES_DRAGDROP | c.styles);
        AddLevels({0, 0, 0, 0, 0});
        Send(PVLTREEM_SETDRAGMODE, static_cast<WPARAM>(c.mode));
        // With `pressSelected`, item 1 is selected before the press.
        if (c.pressSelected) Send(PVLTREEM_SETSEL, 1);
        parent_->clear();
        const POINT press = TextPoint(1);
        Button(WM_LBUTTONDOWN, press, MK_LBUTTON);
        Move(c.moveTo >= 0 ? TextPoint(c.moveTo) : POINT{press.x + half, press.y});
        EXPECT_EQ(parent_->count(PVLTREEN_DRAGSTART), c.drags ? 1 : 0) << "mode " << c.mode;
        // The single move that starts a drag also sends one DRAGMOVE.
        EXPECT_EQ(parent_->count(PVLTREEN_DRAGMOVE), c.drags ? 1 : 0) << "mode " << c.mode;
        // The selection is checked only with single selection, where GETSEL names one item.
        if (!(c.styles & PVLTREES_MULTIPLESEL)) {
            EXPECT_EQ(Send(PVLTREEM_GETSEL), c.selectedAfterMove) << "mode " << c.mode;
        }
        Send(WM_CANCELMODE);
        // Cancelling sends DRAGCANCEL only when a drag had started.
        EXPECT_EQ(parent_->count(PVLTREEN_DRAGCANCEL), c.drags ? 1 : 0) << "mode " << c.mode;
        EXPECT_NE(GetCapture(), tree_);
    }
}

TEST_F(Mouse, DragDropsOnTheMarkedTargetAndKeepsTheMark) {
    Create(PVLTREES_NOTIFY | PVLTREES_DRAGDROP);
    // A drop frame marks an item instead of a place between items.
    Send(PVLTREEM_SETDROPSTYLE, 0, PVLTREE_DROP_FRAME);
    AddLevels({0, 0, 0, 0, 0});
    Send(PVLTREEM_SETSEL, 1);
    // The tree already has the focus, so no SETFOCUS enters the record.
    SetFocus(tree_);
    parent_->clear();
    StartDrag(1, 3);
    EXPECT_EQ(Codes(), (std::vector<WORD>{PVLTREEN_CARETCHANGE, PVLTREEN_LBUTTONDOWN + PVLTREEAREA_ITEM,
                                          PVLTREEN_MOUSEMOVE, PVLTREEN_DRAGSTART, PVLTREEN_DRAGMOVE}));
    EXPECT_EQ(Send(PVLTREEM_GETDROPTARGET), 3);
    // The pointer is kept and read again after later messages, so the structure is expected to be
    // updated in place.
    const auto *info = reinterpret_cast<const PVLTREE_DRAGINFO *>(Send(PVLTREEM_GETDRAGINFO));
    EXPECT_EQ(info->item, 3);
    EXPECT_EQ(info->hwndTarget, tree_);
    // `button` is 1 for a drag started with the left button.
    EXPECT_EQ(info->button, 1);
    EXPECT_FALSE(info->multiple);
    Move(TextPoint(2), MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(Send(PVLTREEM_GETDROPTARGET), 2);
    // The Shift key held during the move is recorded in `shift`.
    EXPECT_EQ(info->shift, static_cast<DWORD>(MK_SHIFT));
    parent_->clear();
    Button(WM_LBUTTONUP, TextPoint(2));
    // The drop sends DROP alone.
    EXPECT_EQ(Codes(), std::vector<WORD>{PVLTREEN_DROP});
    // The drop leaves the drop mark in place, and it stays until SETDROPTARGET -1 clears it.
    EXPECT_EQ(Send(PVLTREEM_GETDROPTARGET), 2) << "the mark outlives the drag";
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 1);
    EXPECT_NE(GetCapture(), tree_);
    Send(PVLTREEM_SETDROPTARGET, static_cast<WPARAM>(-1));
    EXPECT_EQ(Send(PVLTREEM_GETDROPTARGET), -1);
}

TEST_F(Mouse, DragBelowTheLastItemWithAnInsertionLineTargetsTheCount) {
    Create(PVLTREES_NOTIFY | PVLTREES_DRAGDROP);
    // An insertion line marks places between items, so the place after the last item counts as
    // well.
    Send(PVLTREEM_SETDROPSTYLE, 0, PVLTREE_DROP_LINE);
    AddLevels({0, 0, 0});
    Send(PVLTREEM_SETSEL, 0);
    StartDrag(0, 1);
    const RECT last = ItemRect(2);
    Move({20, last.bottom + 3});
    // Below the last row, the target is the count (3 here), meaning the place after item 2.
    EXPECT_EQ(Send(PVLTREEM_GETDROPTARGET), 3);
    RECT client;
    GetClientRect(tree_, &client);
    Move({client.right + 5, 10});
    const auto *info = reinterpret_cast<const PVLTREE_DRAGINFO *>(Send(PVLTREEM_GETDRAGINFO));
    // Outside the client area the drag info reports no item, but the mark from the last place
    // inside stays.
    EXPECT_EQ(info->item, -1) << "outside the tree";
    EXPECT_EQ(Send(PVLTREEM_GETDROPTARGET), 3) << "outside, the mark stays";
    Send(WM_CANCELMODE);
}

TEST_F(Mouse, ParentMayCancelOrEmptyTheTreeWhenADragStarts) {
    // Each reaction runs when DRAGSTART arrives: cancelling, emptying the tree, or clearing the
    // selection.
    const std::function<void(HWND)> reactions[] = {
        [](HWND tree) { SendMessageA(tree, WM_CANCELMODE, 0, 0); },
        [](HWND tree) { SendMessageA(tree, PVLTREEM_DELETEALL, 0, 0); },
        [](HWND tree) { SendMessageA(tree, PVLTREEM_SETSEL, static_cast<WPARAM>(-1), 0); },
    };
    for (const auto &react : reactions) {
        Create(PVLTREES_NOTIFY | PVLTREES_DRAGDROP);
        AddLevels({0, 0, 0, 0});
        Send(PVLTREEM_SETSEL, 1);
        // `react` is captured by reference, so the handler is removed before the loop variable
        // goes out of scope.
        parent_->onCommand = [&](const pvltest::Notification &n) {
            if (n.code == PVLTREEN_DRAGSTART) react(n.hwndCtl);
        };
        StartDrag(1, 3);
        parent_->onCommand = nullptr;
        EXPECT_EQ(parent_->count(PVLTREEN_DRAGCANCEL), 1);
        // In each case the drag is cancelled before any DRAGMOVE is sent, and the mouse is
        // released.
        EXPECT_EQ(parent_->count(PVLTREEN_DRAGMOVE), 0);
        EXPECT_NE(GetCapture(), tree_);
        Move({20, 5});
        Button(WM_LBUTTONUP, {20, 5});
        // A later move and release drop nothing, because no drag remains.
        EXPECT_EQ(parent_->count(PVLTREEN_DROP), 0);
    }
}

TEST_F(Mouse, SetDropTargetRulesPerDropStyle) {
    AddLevels({0, 0, 1, 0, 0});
    // Collapses item 1, so its child, item 2, is hidden.
    Send(PVLTREEM_EXPAND, 1, MAKELPARAM(FALSE, FALSE));   // item 2 hidden
    const struct {
        LPARAM given;
        LRESULT stored;
    } styles[] = {{0, 0}, {2, 2}, {1, 1}, {3, 1}, {-1, 1}};
    for (const auto &s : styles) {
        Send(PVLTREEM_SETDROPSTYLE, 0, s.given);
        EXPECT_EQ(Send(PVLTREEM_GETDROPSTYLE), s.stored) << s.given;
    }
    struct Case {
        int style;
        int item;
        LRESULT result;
        int target;
    } cases[] = {
        {1, 3, 0, 3}, {1, 3, 0, 3}, {1, -2, -1, 3}, {1, 6, -1, 3}, {1, 2, -1, -1}, {1, 5, 0, 4},
        {2, 5, 0, 5}, {2, 0, 0, 0}, {1, -1, 0, -1},
    };
    for (const Case &c : cases) {
        Send(PVLTREEM_SETDROPSTYLE, 0, c.style);
        EXPECT_EQ(Send(PVLTREEM_SETDROPTARGET, static_cast<WPARAM>(c.item), FALSE), c.result) << c.style << " " << c.item;
        EXPECT_EQ(Send(PVLTREEM_GETDROPTARGET), c.target) << c.style << " " << c.item;
    }
    Send(PVLTREEM_SETDROPSTYLE, 0, PVLTREE_DROP_CARET);
    parent_->clear();
    EXPECT_EQ(Send(PVLTREEM_SETDROPTARGET, 3, FALSE), 0);
    // Drop style 0 sets no mark and moves the caret to item 3 instead, sending CARETCHANGE only.
    EXPECT_EQ(Send(PVLTREEM_GETDROPTARGET), -1) << "drop style 0 moves the caret instead";
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 3);
    EXPECT_EQ(Codes(), std::vector<WORD>{PVLTREEN_CARETCHANGE});
    const struct {
        WPARAM given;
        LRESULT stored;
    } modes[] = {{5, 5}, {6, 0}, {3, 3}, {static_cast<WPARAM>(-1), 0}};
    for (const auto &m : modes) {
        Send(PVLTREEM_SETDRAGMODE, m.given);
        EXPECT_EQ(Send(PVLTREEM_GETDRAGMODE), m.stored) << m.given;
    }
}

// The parent may change the items when it hears that the top row moved or that a drag
// started: the mark goes to the item it was meant for, and never to a hidden one.
TEST_F(Mouse, DropTargetsFollowTheirItemWhenTheParentChangesTheItems) {
    // A 100 px high tree, so most of the 30 rows lie below the window.
    Create(PVLTREES_NOTIFY, 200, 100);
    // Item 29 is a child of item 28, so collapsing 28 hides it.
    for (int i = 0; i < 30; i++) Add(std::to_string(i).c_str(), i == 29 ? 1 : 0);
    Send(PVLTREEM_SETDROPSTYLE, 0, PVLTREE_DROP_FRAME);
    parent_->onCommand = [this](const pvltest::Notification &n) {
        // The parent reacts to the scroll by collapsing item 28 at that moment.
        if (n.code == PVLTREEN_TOPCHANGE) Send(PVLTREEM_EXPAND, 28, MAKELPARAM(FALSE, FALSE));
    };
    // TRUE asks the control to scroll the target into view. The scroll sends TOPCHANGE, the parent
    // hides item 29, and the call returns -1 with no mark left.
    EXPECT_EQ(Send(PVLTREEM_SETDROPTARGET, 29, FALSE), -1) << "scrolled to, then hidden";
    parent_->onCommand = nullptr;
    EXPECT_EQ(Send(PVLTREEM_GETDROPTARGET), -1);

    Create(PVLTREES_NOTIFY | PVLTREES_DRAGDROP);
    Send(PVLTREEM_SETDROPSTYLE, 0, PVLTREE_DROP_FRAME);
    AddLevels({0, 0, 0, 0, 0});
    Send(PVLTREEM_SETSEL, 1);
    parent_->onCommand = [this](const pvltest::Notification &n) {
        // Inserting at index 0 moves every existing item down by one.
        if (n.code == PVLTREEN_DRAGSTART) Send(PVLTREEM_INSERTITEM, 0, reinterpret_cast<LPARAM>("new"));
    };
    StartDrag(1, 3);
    parent_->onCommand = nullptr;
    // The mark stays on the item the drag moved to, whose text is "d", which is now at index 4.
    EXPECT_EQ(Text(static_cast<int>(Send(PVLTREEM_GETDROPTARGET))), "d");
    const auto *info = reinterpret_cast<const PVLTREE_DRAGINFO *>(Send(PVLTREEM_GETDRAGINFO));
    // The drag info follows the same item as the mark.
    EXPECT_EQ(info->item, Send(PVLTREEM_GETDROPTARGET));
    Send(WM_CANCELMODE);
}

TEST_F(Mouse, DropTargetAutoScrollRunsToTheEnd) {
    Create(PVLTREES_NOTIFY, 200, 100);
    for (int i = 0; i < 30; i++) Add("x");
    Send(PVLTREEM_SETDROPSTYLE, 0, PVLTREE_DROP_FRAME);
    // The last row fully in view while the top index is 0.
    const int lastFull = static_cast<int>(Send(PVLTREEM_GETFULLVISIBLECOUNT)) - 1;
    parent_->clear();
    // Marking that row with TRUE starts a timer that keeps moving the mark downward.
    Send(PVLTREEM_SETDROPTARGET, lastFull, TRUE);
    // The timer scrolls step by step until the mark reaches the last item, 29.
    EXPECT_TRUE(PumpUntil([this] { return Send(PVLTREEM_GETDROPTARGET) == 29; }));
    EXPECT_GT(Send(PVLTREEM_GETTOPINDEX), 0);
    EXPECT_GT(parent_->count(PVLTREEN_TOPCHANGE), 0);
    // At the end there is nothing left to scroll, and the timer is cleared to 0.
    EXPECT_TRUE(PumpUntil([this] { return Ctl()->timer == 0; })) << "the timer stops at the end";

    Send(PVLTREEM_SETTOPINDEX, 10);
    // Item 10 is the top row, so the timer runs the mark upward all the way to 0.
    Send(PVLTREEM_SETDROPTARGET, 10, TRUE);
    EXPECT_TRUE(PumpUntil([this] { return Send(PVLTREEM_GETDROPTARGET) == 0; })) << "upwards from the top row";
    Send(PVLTREEM_SETDROPTARGET, 3, TRUE);
    // After the scroll to 0, item 3 lies inside the window, and marking it stops the timer at
    // once.
    EXPECT_EQ(Ctl()->timer, 0u) << "a target inside the window stops the scroll";
}

TEST_F(Mouse, DragAndSwipeBelowTheRowsScrollWithTheTimer) {
    // The same loop runs once with drag and drop, where a drag happens, and once without, where
    // the move is a swipe.
    for (DWORD styles : {static_cast<DWORD>(PVLTREES_NOTIFY | PVLTREES_DRAGDROP), static_cast<DWORD>(PVLTREES_NOTIFY)}) {
        Create(styles, 200, 100);
        for (int i = 0; i < 30; i++) Add("x");
        Send(PVLTREEM_SETDROPSTYLE, 0, PVLTREE_DROP_FRAME);
        Send(PVLTREEM_SETSEL, 0);
        StartDrag(0, 1);
        RECT client;
        GetClientRect(tree_, &client);
        // A point 5 px below the client area starts the auto-scroll timer.
        Move({20, client.bottom + 5});
        EXPECT_TRUE(PumpUntil([this] { return Send(PVLTREEM_GETTOPINDEX) >= 5; })) << styles;
        // Moving back onto a visible row stops the timer.
        Move(TextPoint(static_cast<int>(Send(PVLTREEM_GETTOPINDEX)) + 1));
        EXPECT_EQ(Ctl()->timer, 0u) << "back inside: the timer stops";
        if (styles & PVLTREES_DRAGDROP) {
            // In a drag the mark follows the scroll while the selection stays on item 0.
            EXPECT_GE(Send(PVLTREEM_GETDROPTARGET), 5);
            EXPECT_EQ(Send(PVLTREEM_GETSEL), 0);
        } else {
            EXPECT_GE(Send(PVLTREEM_GETSEL), 5) << "the swipe selection follows";
        }
        Send(WM_CANCELMODE);
    }
}

// Outside a drag, WM_GETDLGCODE asks only for arrow keys. During a drag it also asks for all keys,
// so Escape reaches the tree instead of its dialog.
TEST_F(Mouse, EscapeEndsAnArmedDrag) {
    Create(PVLTREES_NOTIFY | PVLTREES_DRAGDROP);
    AddLevels({0, 0, 0});
    Send(PVLTREEM_SETSEL, 0);
    // A WM_KEYDOWN of VK_ESCAPE addressed to the tree, passed the way a dialog asks about a key.
    MSG esc = {tree_, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_EQ(Send(WM_GETDLGCODE, VK_ESCAPE, reinterpret_cast<LPARAM>(&esc)), DLGC_WANTARROWS);
    StartDrag(0, 2);
    EXPECT_EQ(Send(WM_GETDLGCODE, VK_ESCAPE, reinterpret_cast<LPARAM>(&esc)), DLGC_WANTARROWS | DLGC_WANTALLKEYS);
    Send(WM_KEYDOWN, VK_DOWN, 1);
    // During a drag, a key moves only the caret and leaves the selection on item 0.
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 0) << "keys during a drag move only the caret";
    Send(WM_KEYDOWN, VK_ESCAPE, 1);
    // Escape cancels the drag with DRAGCANCEL and frees the mouse.
    EXPECT_EQ(parent_->count(PVLTREEN_DRAGCANCEL), 1);
    EXPECT_NE(GetCapture(), tree_);
}

TEST_F(Mouse, SizeCursorOverColumnBordersInTheHeader) {
    Send(PVLTREEM_SETSHOWHEADERS, TRUE);
    SetColumns({60, 50, -1});
    ASSERT_NE(Ctl()->sizeCursor, nullptr);
    const int y = HeaderPoint(0).y;
    struct Case {
        POINT pt;
        bool sizes;
    } cases[] = {
        {{BorderX(0) - 2, y}, true}, {{BorderX(1) + 3, y}, true}, {{BorderX(0) + 10, y}, false},
        {{BorderX(0), y + 40}, false},   // below the header
    };
    for (const Case &c : cases) {
        POINT screen = c.pt;
        ClientToScreen(tree_, &screen);
        // WM_SETCURSOR carries no position, so the real cursor is moved to the point first.
        SetCursorPos(screen.x, screen.y);
        // Clearing the cursor means GetCursor shows whether the message set the size cursor.
        SetCursor(nullptr);
        const LRESULT handled = Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(tree_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        // The message must be handled and the size cursor set, both exactly when sizing is
        // expected.
        EXPECT_EQ(handled != 0 && GetCursor() == Ctl()->sizeCursor, c.sizes) << c.pt.x << "," << c.pt.y;
    }
    Send(PVLTREEM_SETCOLUMNSIZING, FALSE);
    POINT screen = {BorderX(0), y};
    ClientToScreen(tree_, &screen);
    SetCursorPos(screen.x, screen.y);
    SetCursor(nullptr);
    Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(tree_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // With column sizing off, the same border no longer gets the size cursor.
    EXPECT_NE(GetCursor(), Ctl()->sizeCursor) << "column sizing off";
}
