// The tab list and settings messages: inserting and deleting tabs with their limits, the control
// description with every refusal, the tab description, labels and tooltip texts, mnemonics,
// colours, the version, and messages with bad numbers, indexes and pointers.
#include "tests/tabs/tabs_fixture.h"
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using tabstest::ControlInfo;
using tabstest::Label;
using tabstest::ScopedStyleInfo;
using tabstest::TabsTest;

namespace {

// Gathers every tab's label in index order through the fixture's Label helper, so a test can
// compare the whole tab list with one vector of expected strings; a control without tabs gives an
// empty vector.
std::vector<std::string> Labels(HWND tabs) {
    std::vector<std::string> labels;
    for (int i = 0; i < PvlTabs_GetTabCount(tabs); i++) labels.push_back(Label(tabs, i));
    return labels;
}

// Scans the bytes one by one and stops at the first nonzero one; with n of 0 it returns true. The
// tests use it to show that the records a delete left unused in the control's tab array were
// cleared.
bool IsAllZero(const void *p, size_t n) {
    const BYTE *b = static_cast<const BYTE *>(p);
    for (size_t i = 0; i < n; i++)
        if (b[i]) return false;
    return true;
}

// Compares the raw bytes of the two records, so a difference anywhere in them, reserved bytes and
// padding included, counts as a change.
bool SameSettings(const PVLTABS_CONTROL &a, const PVLTABS_CONTROL &b) {
    return memcmp(&a, &b, sizeof a) == 0;
}

// GetUpdateRect answers nonzero only while the window has an update region; passing FALSE asks for
// no erase and no paint, so the check itself changes nothing.
bool HasUpdateRegion(HWND hwnd) {
    RECT rc;
    return GetUpdateRect(hwnd, &rc, FALSE) != 0;
}

}  // namespace

// Every case starts again from the three tabs A, B and C. Index -1 and the count (3) both append;
// an index inside the list puts the new tab there and moves the later ones up, as index 2 gives A,
// B, new, C; one past the count, -2 and 1000 are refused with -1 and leave the list as it was.
TEST_F(TabsTest, InsertTakesAnyIndexFromMinusOneToTheCount) {
    struct Case {
        int index;
        int result;
        std::vector<std::string> labels;
    } cases[] = {
        {-1, 3, {"A", "B", "C", "new"}},
        {3, 3, {"A", "B", "C", "new"}},
        {0, 0, {"new", "A", "B", "C"}},
        {2, 2, {"A", "B", "new", "C"}},
        {4, -1, {"A", "B", "C"}},
        {-2, -1, {"A", "B", "C"}},
        {1000, -1, {"A", "B", "C"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        // Deleting all tabs first means no case sees what the one before it inserted.
        PvlTabs_DeleteAllTabs(tabs);
        for (const char *label : {"A", "B", "C"}) PvlTabs_AddTab(tabs, label);
        EXPECT_EQ(PvlTabs_InsertTab(tabs, c.index, "new"), c.result);
        EXPECT_EQ(Labels(tabs), c.labels);
    }
}

// Windows 95 hands insertion indexes over as 16-bit values; elsewhere the whole value counts.
TEST_F(TabsTest, ShortIndexesTakeTheLowWordAsSigned) {
    // With fShortIndex set, only the low 16 bits are read, as a signed number: 0xFFFF becomes -1
    // and appends at 3, 0x00010001 becomes 1, 0xFFFE becomes -2 and is refused. Without it, 0xFFFF
    // is 65535, far past the count, and is refused, while a WPARAM of -1 still appends.
    struct Case {
        BOOL fShortIndex;
        WPARAM index;
        int result;
    } cases[] = {
        {TRUE, 0xFFFF, 3},          // -1: append
        {TRUE, 0x00010001, 1},
        {TRUE, 0xFFFE, -1},         // -2
        {FALSE, 0xFFFF, -1},
        {FALSE, 0x00010001, -1},
        {FALSE, static_cast<WPARAM>(-1), 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        PvlTabs_DeleteAllTabs(tabs);
        AddTabs(3);
        // The flag is written straight into the instance, so each case picks its reading of the
        // index regardless of what the control chose when it was created.
        ctl()->fShortIndex = c.fShortIndex;
        // Calling the window procedure directly hands over the WPARAM exactly as the case gives
        // it, high bits included.
        EXPECT_EQ(PvlTabs_WindowProc(tabs, PVLTABSM_INSERTTAB, c.index, reinterpret_cast<LPARAM>("new")), c.result);
        // Only an accepted insert has a tab at the returned index to check the label of.
        if (c.result >= 0) EXPECT_EQ(Label(tabs, c.result), "new");
    }
}

TEST_F(TabsTest, NewTabStartsWithDefaultColoursEnabledAndItsOwnCopyOfTheLabel) {
    char label[] = "Label";
    ASSERT_EQ(PvlTabs_AddTab(tabs, label), 0);
    // Overwriting the caller's buffer after AddTab must leave the stored label as "Label", which
    // together with the pointer check below shows the control keeps its own copy.
    strcpy(label, "Other");
    // A null label is accepted: the tab's label pointer stays null and its reported length is 0.
    ASSERT_EQ(PvlTabs_AddTab(tabs, nullptr), 1);

    PVLTABS_TAB tab;
    ASSERT_TRUE(PvlTabs_GetTabInfo(tabs, 0, &tab));
    EXPECT_EQ(tab.colorBg, PVLTABS_NOCOLOR);
    EXPECT_EQ(tab.colorFg, PVLTABS_NOCOLOR);
    EXPECT_EQ(tab.colorBgSel, PVLTABS_NOCOLOR);
    EXPECT_EQ(tab.colorFgSel, PVLTABS_NOCOLOR);
    EXPECT_TRUE(tab.fEnabled);
    EXPECT_EQ(tab.graph.location, 0);
    EXPECT_EQ(tab.graph.type, 0);
    EXPECT_EQ(tab.userData, 0u);
    EXPECT_EQ(tab.lpfnCallback, 0u);
    EXPECT_EQ(tab.hwndPage, nullptr);
    EXPECT_EQ(tab.lpszToolTip, nullptr);
    ASSERT_NE(tab.lpszLabel, nullptr);
    EXPECT_NE(tab.lpszLabel, label);
    EXPECT_STREQ(tab.lpszLabel, "Label");

    ASSERT_TRUE(PvlTabs_GetTabInfo(tabs, 1, &tab));
    EXPECT_EQ(tab.lpszLabel, nullptr);
    EXPECT_EQ(PvlTabs_GetTabLabelLen(tabs, 1), 0);
}

// After filling the control to PVLTABS_MAXTABS, both appending and inserting are refused and the
// count stays put. Deleting one tab returns the remaining count, 127, so the limit is 128; the
// next AddTab then lands at index 127, the freed last place.
TEST_F(TabsTest, The129thTabIsRefused) {
    AddTabs(PVLTABS_MAXTABS);
    EXPECT_EQ(PvlTabs_AddTab(tabs, "one too many"), -1);
    EXPECT_EQ(PvlTabs_InsertTab(tabs, 0, "one too many"), -1);
    EXPECT_EQ(PvlTabs_GetTabCount(tabs), PVLTABS_MAXTABS);
    EXPECT_EQ(Label(tabs, 127), "Tab 127");
    EXPECT_EQ(PvlTabs_DeleteTab(tabs, 0), 127);
    EXPECT_EQ(PvlTabs_AddTab(tabs, "again"), 127);
}

// Inserting does not move the current index, so the inserted tab takes the current place.
TEST_F(TabsTest, InsertBeforeTheCurrentTabKeepsTheCurrentIndex) {
    AddTabs(4);
    // The current index is written directly, so the case starts from a known current tab without a
    // tab switch.
    ctl()->iCurrentTab = 2;
    ASSERT_EQ(PvlTabs_InsertTab(tabs, 0, "first"), 0);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 2);
    // The tabs were Tab 0 to Tab 3; inserting at 0 shifts them to indexes 1 to 4, so index 2,
    // still current, now holds Tab 1.
    EXPECT_EQ(Label(tabs, 2), "Tab 1");
}

// DeleteTab returns the remaining count even when it refuses. Deleting the current last tab (3 of
// 4) leaves the current index at 0; deleting a tab before the current one keeps index 2, which
// then names the tab that followed; a tab after the current one leaves it alone; -1, 4 and 1000
// change nothing and return 4.
TEST_F(TabsTest, DeleteKeepsTheCurrentIndexOrFallsBackToTheFirstTab) {
    struct Case {
        int current;
        int deleted;
        int remaining;
        int currentAfter;
    } cases[] = {
        {3, 3, 3, 0},    // the current tab was the last one
        {2, 0, 3, 2},    // a tab before the current one: the following tab becomes current
        {1, 3, 3, 1},
        {2, -1, 4, 2},   // bad indexes change nothing
        {2, 4, 4, 2},
        {2, 1000, 4, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.deleted);
        PvlTabs_DeleteAllTabs(tabs);
        AddTabs(4);
        // Set straight on the instance, like the insert test above, so no switch runs before the
        // delete.
        ctl()->iCurrentTab = c.current;
        EXPECT_EQ(PvlTabs_DeleteTab(tabs, c.deleted), c.remaining);
        EXPECT_EQ(PvlTabs_GetTabCount(tabs), c.remaining);
        EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), c.currentAfter);
    }
}

TEST_F(TabsTest, DeleteZeroesTheEmptiedRecordAndKeepsTheOrder) {
    AddTabs(4);
    // The tooltip on the last tab lets the check below follow that record after it moves from
    // index 3 to 2.
    PvlTabs_SetToolTip(tabs, 3, "tip");
    ASSERT_EQ(PvlTabs_DeleteTab(tabs, 1), 3);
    EXPECT_EQ(Labels(tabs), (std::vector<std::string>{"Tab 0", "Tab 2", "Tab 3"}));
    char tip[8];
    // GetToolTip returns the text length, 3 for "tip", now found at index 2.
    EXPECT_EQ(PvlTabs_GetToolTip(tabs, 2, tip), 3);
    // The slot at index 3 is past the new count of 3 and must hold no bytes at all from the moved
    // record.
    EXPECT_TRUE(IsAllZero(&ctl()->Tabs[3], sizeof(PVLTABS_TAB)));
}

// The row count follows the tab count down but never below 1: with 3 rows set on 4 tabs, deleting
// one tab at a time gives 3, 2, 1 and then 1 again when no tab is left.
TEST_F(TabsTest, DeletingTabsLowersTheRowCount) {
    AddTabs(4);
    PVLTABS_CONTROL info = ControlInfo(tabs);
    info.nRows = 3;
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &info));
    const int expectedRows[] = {3, 2, 1, 1};   // after 3, 2, 1 and 0 tabs remain
    for (int expected : expectedRows) {
        PvlTabs_DeleteTab(tabs, 0);
        EXPECT_EQ(ControlInfo(tabs).nRows, expected);
    }
}

// Deleting all tabs returns the remaining count, 0; the current index becomes -1, the row count
// drops from 2 to 1, the five records that were used are zeroed, and the next tab added is index 0
// again.
TEST_F(TabsTest, DeleteAllTabs) {
    AddTabs(5);
    PVLTABS_CONTROL info = ControlInfo(tabs);
    info.nRows = 2;
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &info));
    EXPECT_EQ(PvlTabs_DeleteAllTabs(tabs), 0);
    EXPECT_EQ(PvlTabs_GetTabCount(tabs), 0);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), -1);
    EXPECT_EQ(ControlInfo(tabs).nRows, 1);
    EXPECT_TRUE(IsAllZero(ctl()->Tabs, 5 * sizeof(PVLTABS_TAB)));
    EXPECT_EQ(PvlTabs_AddTab(tabs, "again"), 0);
}

// Every refusal rule of PVLTABSM_SETCONTROLINFO, each alone on an otherwise valid record.
// Rules that depend on a style's capabilities run against style 0 with those capabilities
// taken away for the test.
TEST_F(TabsTest, SetControlInfoRefusesEveryInvalidRecordAndChangesNothing) {
    // A real GDI handle of the wrong kind, for the case that hands a brush where a bitmap is
    // wanted; it is deleted at the end of the test.
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    // Each case below clears single capability flags from this mask with & ~, leaving the rest in
    // place.
    const BYTE ALL = 0x3F;
    struct Case {
        const char *name;
        int tabs;
        BYTE flags;   // capabilities of style 0 during the case
        std::function<void(PVLTABS_CONTROL &)> change;
    } cases[] = {
        {"style 25", 0, ALL, [](PVLTABS_CONTROL &c) { c.style = 25; }},
        {"style 255", 0, ALL, [](PVLTABS_CONTROL &c) { c.style = 0x1FF; }},
        {"unavailable style", 0, ALL, [](PVLTABS_CONTROL &c) { c.style = PVLTABSSTYLE_STANDARD_LEFT; }},
        {"no rows", 0, ALL, [](PVLTABS_CONTROL &c) { c.nRows = 0; }},
        {"negative rows", 0, ALL, [](PVLTABS_CONTROL &c) { c.nRows = -1; }},
        {"17 rows", 0, ALL, [](PVLTABS_CONTROL &c) { c.nRows = 17; }},
        {"more rows than tabs", 2, ALL, [](PVLTABS_CONTROL &c) { c.nRows = 3; }},
        {"rows without multirow", 3, ALL & ~PVLTABSF_MULTIROW, [](PVLTABS_CONTROL &c) { c.nRows = 2; }},
        {"left margin", 0, ALL & ~PVLTABSF_MARGINS, [](PVLTABS_CONTROL &c) { c.leftMargin = 1; }},
        {"right margin", 0, ALL & ~PVLTABSF_MARGINS, [](PVLTABS_CONTROL &c) { c.rightMargin = 1; }},
        {"tabs per row without fixed", 0, ALL, [](PVLTABS_CONTROL &c) { c.nRowTabs = 4; c.fFixed = FALSE; }},
        {"negative tabs per row", 0, ALL, [](PVLTABS_CONTROL &c) { c.nRowTabs = -1; c.fFixed = TRUE; }},
        {"129 tabs per row", 0, ALL, [](PVLTABS_CONTROL &c) { c.nRowTabs = 129; c.fFixed = TRUE; }},
        {"page area", 0, ALL & ~PVLTABSF_CLIENTAREA, [](PVLTABS_CONTROL &c) { c.fClientArea = TRUE; }},
        {"scrollable style", 0, ALL & ~PVLTABSF_SCROLLABLE, [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; }},
        {"scrollable rows", 2, ALL, [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.nRows = 2; }},
        {"scrollable filled", 0, ALL, [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.fFillComplete = TRUE; }},
        {"button bitmap is a brush", 0, ALL,
         [brush](PVLTABS_CONTROL &c) { c.hButtonBitmap = reinterpret_cast<HBITMAP>(brush); }},
        {"button bitmap is no handle", 0, ALL,
         [](PVLTABS_CONTROL &c) { c.hButtonBitmap = reinterpret_cast<HBITMAP>(static_cast<INT_PTR>(0x4321)); }},
        {"hidden buttons without scrolling", 0, ALL, [](PVLTABS_CONTROL &c) { c.fHideScrollButtons = TRUE; }},
        {"multiline", 0, ALL & ~PVLTABSF_MULTILINE, [](PVLTABS_CONTROL &c) { c.fMultiline = TRUE; }},
        {"conditional buttons without scrolling", 0, ALL, [](PVLTABS_CONTROL &c) { c.fCondScrollButtons = TRUE; }},
        {"conditional and hidden buttons", 0, ALL,
         [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.fCondScrollButtons = TRUE; c.fHideScrollButtons = TRUE; }},
    };
    // The two ScopedStyleInfo objects are declared inside the loop, so each case gets fresh ones
    // and they are destroyed before the next case starts.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PvlTabs_DeleteAllTabs(tabs);
        AddTabs(c.tabs);
        ScopedStyleInfo unavailable(PVLTABSSTYLE_STANDARD_LEFT, 0x2F, 0);
        ScopedStyleInfo capabilities(PVLTABSSTYLE_STANDARD, c.flags, 1);
        // The settings and the window style are taken before each attempt; after a refusal both
        // must be exactly as they were, so a refused record is never partly applied.
        const PVLTABS_CONTROL before = ControlInfo(tabs);
        const LONG_PTR styleBefore = GetWindowLongPtrA(tabs, GWL_STYLE);
        PVLTABS_CONTROL record = before;
        c.change(record);
        EXPECT_FALSE(PvlTabs_SetControlInfo(tabs, &record));
        EXPECT_TRUE(SameSettings(ControlInfo(tabs), before));
        EXPECT_EQ(GetWindowLongPtrA(tabs, GWL_STYLE), styleBefore);
    }
    // A null record is refused as well.
    EXPECT_FALSE(PvlTabs_SetControlInfo(tabs, nullptr));
    DeleteObject(brush);
}

TEST_F(TabsTest, SetControlInfoAcceptsTheLimits) {
    HBITMAP bitmap = CreateBitmap(32, 16, 1, 32, nullptr);
    struct Case {
        const char *name;
        int tabs;
        std::function<void(PVLTABS_CONTROL &)> change;
    } cases[] = {
        {"rows on a control without tabs", 0, [](PVLTABS_CONTROL &c) { c.nRows = 3; }},
        {"16 rows", 16, [](PVLTABS_CONTROL &c) { c.nRows = 16; }},
        {"as many rows as tabs", 2, [](PVLTABS_CONTROL &c) { c.nRows = 2; }},
        {"128 tabs per row", 0, [](PVLTABS_CONTROL &c) { c.nRowTabs = 128; c.fFixed = TRUE; }},
        {"no tabs per row without fixed", 0, [](PVLTABS_CONTROL &c) { c.nRowTabs = 0; }},
        {"margins", 0, [](PVLTABS_CONTROL &c) { c.leftMargin = 5; c.rightMargin = 7; }},
        {"scrolling with conditional buttons", 3,
         [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.fCondScrollButtons = TRUE; }},
        {"scrolling with hidden buttons", 3, [](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.fHideScrollButtons = TRUE; }},
        {"own button bitmap", 3, [bitmap](PVLTABS_CONTROL &c) { c.fScrollable = TRUE; c.hButtonBitmap = bitmap; }},
    };
    // Together with the refusals above, these cases mark the edges: 3 rows are accepted on a
    // control without tabs, while 3 rows on 2 tabs are refused; 16 rows and 128 tabs per row are
    // accepted where 17 and 129 are refused.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first goes back to a baseline of one row, no fixed tabs, no scrolling, no
        // margins and no button bitmap, so the settings an earlier case left cannot make the next
        // record invalid.
        PvlTabs_DeleteAllTabs(tabs);
        PVLTABS_CONTROL reset = ControlInfo(tabs);
        reset.nRows = 1;
        reset.nRowTabs = 0;
        reset.fFixed = reset.fScrollable = reset.fHideScrollButtons = FALSE;
        reset.leftMargin = reset.rightMargin = 0;
        reset.hButtonBitmap = nullptr;
        reset.fCondScrollButtons = 0;
        ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &reset));
        // Tabs are added only after the reset, since a baseline of one row is accepted whatever
        // the tab count.
        AddTabs(c.tabs);
        PVLTABS_CONTROL record = ControlInfo(tabs);
        c.change(record);
        EXPECT_TRUE(PvlTabs_SetControlInfo(tabs, &record));
        const PVLTABS_CONTROL after = ControlInfo(tabs);
        // Only the members the cases change are compared with what was given.
        EXPECT_EQ(after.nRows, record.nRows);
        EXPECT_EQ(after.nRowTabs, record.nRowTabs);
        EXPECT_EQ(after.leftMargin, record.leftMargin);
        EXPECT_EQ(after.rightMargin, record.rightMargin);
        EXPECT_EQ(after.fScrollable, record.fScrollable);
        EXPECT_EQ(after.hButtonBitmap, record.hButtonBitmap);
    }
    // The control is destroyed before the bitmap it was last given is deleted.
    DestroyWindow(tabs);
    DeleteObject(bitmap);
}

TEST_F(TabsTest, SetControlInfoStoresTheSettingsAndGetControlInfoReportsThem) {
    pvltest::NotifyParent frameParent(100, 100, WS_OVERLAPPEDWINDOW);
    HWND page = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, parent->hwnd(), nullptr, tabstest::Instance(), nullptr);
    AddTabs(4);
    PVLTABS_CONTROL record = ControlInfo(tabs);
    // The high byte is set so the report of 0 below shows it was dropped.
    record.style = 0xAB00;   // only the low byte is the style
    record.nRows = 2;
    record.nRowTabs = 2;
    // Nonzero values other than 1 show how each BOOL member is stored: the checks below expect
    // fFixed, fClientArea and fTextOnly back as 1, but fBoldFont back as 3.
    record.fFixed = 5;
    record.fClientArea = 7;
    record.fMultiline = TRUE;
    record.fDialog = FALSE;
    record.fTextOnly = 9;
    record.fBoldFont = 3;
    record.fFillComplete = TRUE;
    record.leftMargin = 4;
    record.rightMargin = 6;
    // Any pointer will do for lpTabData; it is only compared afterwards.
    record.lpTabData = &record;
    record.hwndSubDlg = page;
    record.hwndFrame = frameParent.hwnd();
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &record));

    const PVLTABS_CONTROL info = ControlInfo(tabs);
    EXPECT_EQ(info.style, 0);
    EXPECT_EQ(info.nTabs, 4);
    EXPECT_EQ(info.nRows, 2);
    EXPECT_EQ(info.nRowTabs, 2);
    EXPECT_EQ(info.fFixed, 1);   // BOOL settings as 0 or 1
    EXPECT_EQ(info.fClientArea, 1);
    EXPECT_EQ(info.fMultiline, 1);
    EXPECT_EQ(info.fDialog, 0);
    EXPECT_EQ(info.fTextOnly, 1);
    EXPECT_EQ(info.fFillComplete, 1);
    EXPECT_EQ(info.fBoldFont, 3);   // as it was given
    EXPECT_EQ(info.leftMargin, 4);
    EXPECT_EQ(info.rightMargin, 6);
    EXPECT_EQ(info.lpTabData, &record);
    EXPECT_EQ(info.hwndSubDlg, page);
    EXPECT_EQ(info.hwndFrame, frameParent.hwnd());
    // visibleLeftTab and naturalSize come from the instance's own state, not from the record
    // given.
    EXPECT_EQ(info.visibleLeftTab, ctl()->visibleLeftTab);
    EXPECT_EQ(info.naturalSize, ctl()->naturalSize);

    RECT expected;
    // The reported page area must match what the style's operations table computes for this
    // instance.
    PVLTABS_OPS(ctl())->lpfnGetClientRect(ctl(), &expected);
    EXPECT_TRUE(EqualRect(&info.ClientRect, &expected));

    // Without a page area the reported page area is empty.
    record.fClientArea = FALSE;
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &record));
    RECT empty = {0, 0, 0, 0};
    const PVLTABS_CONTROL noPage = ControlInfo(tabs);
    EXPECT_TRUE(EqualRect(&noPage.ClientRect, &empty));
    DestroyWindow(page);
}

TEST_F(TabsTest, SetControlInfoRewritesTheLowWordOfTheWindowStyle) {
    // Clearing the low word first means the check below sees only what SetControlInfo writes back
    // there.
    SetWindowLongPtrA(tabs, GWL_STYLE, GetWindowLongPtrA(tabs, GWL_STYLE) & ~0xFFFF);
    PVLTABS_CONTROL record = ControlInfo(tabs);
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &record));
    const LONG_PTR style = GetWindowLongPtrA(tabs, GWL_STYLE);
    // The low word is written from the record again, while WS_CHILD and WS_VISIBLE in the high
    // word survive the rewrite.
    EXPECT_EQ(LOWORD(style), 0x3F00);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_TRUE(style & WS_VISIBLE);
}

// Without a scroll-button bitmap that can be described the buttons cannot be drawn: the
// control scrolls by keyboard only.
TEST_F(TabsTest, ScrollBitmapThatCannotBeDescribedHidesTheButtons) {
    // The resource module is a global, so it is saved here and put back before the bitmap case
    // below.
    HINSTANCE saved = PvlTabs_hInstRes;
    PvlTabs_hInstRes = GetModuleHandleA("kernel32.dll");   // holds no scroll bitmaps
    AddTabs(3);
    PVLTABS_CONTROL record = ControlInfo(tabs);
    // A control that does not scroll reports a description that is accepted again.
    EXPECT_TRUE(PvlTabs_SetControlInfo(tabs, &record));
    PVLTABS_CONTROL reported = ControlInfo(tabs);
    EXPECT_EQ(reported.fHideScrollButtons, 0);
    EXPECT_TRUE(PvlTabs_SetControlInfo(tabs, &reported));

    record.fScrollable = TRUE;
    // Asking to scroll without a bitmap that can be described is still accepted, but the control
    // reports its scroll buttons as hidden.
    EXPECT_TRUE(PvlTabs_SetControlInfo(tabs, &record));
    EXPECT_EQ(ControlInfo(tabs).fHideScrollButtons, 1);
    PvlTabs_hInstRes = saved;

    HBITMAP bitmap = CreateBitmap(32, 16, 1, 32, nullptr);
    record.hButtonBitmap = bitmap;
    // With a bitmap of its own the buttons come back, and the control keeps the bitmap's size, 32
    // by 16, in bmButton.
    EXPECT_TRUE(PvlTabs_SetControlInfo(tabs, &record));
    EXPECT_EQ(ControlInfo(tabs).fHideScrollButtons, 0);
    EXPECT_EQ(ctl()->bmButton.bmWidth, 32);
    EXPECT_EQ(ctl()->bmButton.bmHeight, 16);
    DestroyWindow(tabs);
    DeleteObject(bitmap);
}

TEST_F(TabsTest, ChangingOnlyTextOnlyRepaintsTheWholeControl) {
    // The parent is shown without being activated for this test and hidden again at its end.
    ShowWindow(parent->hwnd(), SW_SHOWNA);
    AddTabs(2);
    PVLTABS_CONTROL record = ControlInfo(tabs);
    UpdateWindow(parent->hwnd());
    // Validating after the parent's paint leaves only what SetControlInfo itself invalidates.
    ValidateRect(tabs, nullptr);
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &record));
    // Setting the same record again invalidates nothing.
    EXPECT_FALSE(HasUpdateRegion(tabs));
    record.fTextOnly = TRUE;
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &record));
    RECT update, client;
    GetUpdateRect(tabs, &update, FALSE);
    GetClientRect(tabs, &client);
    EXPECT_TRUE(EqualRect(&update, &client));
    ShowWindow(parent->hwnd(), SW_HIDE);
}

// The three 16-bit members travel only at version 21; the reserved bytes never.
TEST_F(TabsTest, VersionDecidesWhetherTheNewMembersAreExchanged) {
    PVLTABS_CONTROL info;
    // Filling with 0xA5 shows which members GetControlInfo writes: at version 20 the three newer
    // members and both reserved arrays keep the fill, while nRows is written.
    FillMemory(&info, sizeof info, 0xA5);
    ASSERT_TRUE(PvlTabs_GetControlInfo(tabs, &info));
    EXPECT_EQ(info.fToolTips, 0xA5A5);
    EXPECT_EQ(info.fDropText, 0xA5A5);
    EXPECT_EQ(info.fCondScrollButtons, 0xA5A5);
    for (BYTE b : info.reserved1) EXPECT_EQ(b, 0xA5);
    for (BYTE b : info.reserved2) EXPECT_EQ(b, 0xA5);
    EXPECT_EQ(info.nRows, 1);

    // Set at version 20: ignored.
    PVLTABS_CONTROL record = ControlInfo(tabs);
    record.fToolTips = 1;
    record.fDropText = 1;
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &record));
    // The members set above while still at version 20 must now read as 0 at version 21, showing
    // they were not stored.
    ASSERT_TRUE(PvlTabs_SetVersion(tabs, PVLTABS_2_1));
    FillMemory(&info, sizeof info, 0xA5);
    ASSERT_TRUE(PvlTabs_GetControlInfo(tabs, &info));
    EXPECT_EQ(info.fToolTips, 0);
    EXPECT_EQ(info.fDropText, 0);
    EXPECT_EQ(info.fCondScrollButtons, 0);
    for (BYTE b : info.reserved1) EXPECT_EQ(b, 0xA5);
    for (BYTE b : info.reserved2) EXPECT_EQ(b, 0xA5);

    // Set at version 21: stored, reported as 0 or 1.
    AddTabs(3);
    HBITMAP bitmap = CreateBitmap(32, 16, 1, 32, nullptr);
    record = ControlInfo(tabs);
    record.hButtonBitmap = bitmap;
    record.fToolTips = 7;
    record.fDropText = 0xFFFF;
    record.fScrollable = TRUE;
    record.fCondScrollButtons = 2;
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs, &record));
    // The values 7, 0xFFFF and 2 all come back as 1, and the instance flags for tooltips and
    // dropped labels are set.
    info = ControlInfo(tabs);
    EXPECT_EQ(info.fToolTips, 1);
    EXPECT_EQ(info.fDropText, 1);
    EXPECT_EQ(info.fCondScrollButtons, 1);
    EXPECT_TRUE(ctl()->fToolTips);
    EXPECT_TRUE(ctl()->fDropText);
    DestroyWindow(tabs);
    DeleteObject(bitmap);
}

TEST_F(TabsTest, SetVersionAcceptsOnly20And21) {
    struct Case {
        WPARAM version;
        BOOL result;
        int stored;
    } cases[] = {{21, TRUE, 21}, {22, FALSE, 21}, {20, TRUE, 20}, {19, FALSE, 20}, {0, FALSE, 20},
                 {static_cast<WPARAM>(-1), FALSE, 20}, {static_cast<WPARAM>(0x100000015ULL), FALSE, 20}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(PvlTabs_WindowProc(tabs, PVLTABSM_SETVERSION, c.version, 0), c.result);
        EXPECT_EQ(ctl()->nVersion, c.stored);
    }
}

TEST_F(TabsTest, SetTabInfoTakesTheApplicationMembers) {
    AddTabs(2);
    HWND page = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, parent->hwnd(), nullptr, tabstest::Instance(), nullptr);
    PVLTABS_TAB tab = {};
    tab.colorBg = RGB(1, 2, 3);
    tab.colorFg = RGB(4, 5, 6);
    tab.colorBgSel = RGB(7, 8, 9);
    tab.colorFgSel = RGB(10, 11, 12);
    tab.fEnabled = FALSE;
    tab.userData = 0x5A5A;
    tab.lpfnCallback = 0x1234;
    tab.hwndPage = page;
    // Control-owned members are not taken.
    const int xBefore = ctl()->Tabs[1].x;
    const int cxBefore = ctl()->Tabs[1].cx;
    tab.x = xBefore + 99;
    tab.cx = cxBefore + 77;
    tab.lpszLabel = const_cast<LPSTR>("not mine");
    tab.lpszToolTip = const_cast<LPSTR>("nor this");
    ASSERT_TRUE(PvlTabs_SetTabInfo(tabs, 1, &tab));

    PVLTABS_TAB out;
    ASSERT_TRUE(PvlTabs_GetTabInfo(tabs, 1, &out));
    EXPECT_EQ(out.colorBg, RGB(1, 2, 3));
    EXPECT_EQ(out.colorFg, RGB(4, 5, 6));
    EXPECT_EQ(out.colorBgSel, RGB(7, 8, 9));
    EXPECT_EQ(out.colorFgSel, RGB(10, 11, 12));
    EXPECT_FALSE(out.fEnabled);
    EXPECT_EQ(out.userData, 0x5A5Au);
    EXPECT_EQ(out.lpfnCallback, 0x1234u);
    EXPECT_EQ(out.hwndPage, page);
    EXPECT_EQ(out.x, xBefore);
    EXPECT_EQ(out.cx, cxBefore);
    EXPECT_STREQ(out.lpszLabel, "Tab 1");
    // The tooltip pointer given is ignored and the tab still has none.
    EXPECT_EQ(out.lpszToolTip, nullptr);

    // An enabled flag of another true value than the stored one is no change.
    tab.fEnabled = TRUE;
    ASSERT_TRUE(PvlTabs_SetTabInfo(tabs, 1, &tab));
    tab.fEnabled = 5;
    ASSERT_TRUE(PvlTabs_SetTabInfo(tabs, 1, &tab));
    ASSERT_TRUE(PvlTabs_GetTabInfo(tabs, 1, &out));
    EXPECT_EQ(out.fEnabled, TRUE);

    // With 2 tabs, index 2 and -1 are out of range, and a null record is refused for both setting
    // and reading.
    EXPECT_FALSE(PvlTabs_SetTabInfo(tabs, 2, &tab));
    EXPECT_FALSE(PvlTabs_SetTabInfo(tabs, -1, &tab));
    EXPECT_FALSE(PvlTabs_SetTabInfo(tabs, 0, nullptr));
    EXPECT_FALSE(PvlTabs_GetTabInfo(tabs, 2, &out));
    EXPECT_FALSE(PvlTabs_GetTabInfo(tabs, 0, nullptr));
    DestroyWindow(page);
}

// The cases are named after their outcome: a graphic is taken only when location, type and item
// agree with each other; otherwise the stored graphic stays as it was, although SetTabInfo still
// reports success.
TEST_F(TabsTest, SetTabInfoTakesAGraphicOnlyWhenItIsComplete) {
    AddTabs(1);
    HICON icon1 = LoadIcon(nullptr, IDI_APPLICATION);
    HICON icon2 = LoadIcon(nullptr, IDI_QUESTION);
    struct Graph {
        WORD location, type;
        HICON item;
    };
    struct Case {
        const char *name;
        Graph stored, given, expected;
    } cases[] = {
        {"graphic above", {0, 0, nullptr}, {5, 1, icon1}, {5, 1, icon1}},
        {"location without type is ignored", {3, 1, icon1}, {5, 0, icon2}, {3, 1, icon1}},
        {"unknown location is ignored", {3, 1, icon1}, {9, 1, icon2}, {3, 1, icon1}},
        {"unknown type is ignored", {3, 1, icon1}, {4, 3, icon2}, {3, 1, icon1}},
        {"new item at the same place", {3, 1, icon1}, {3, 1, icon2}, {3, 1, icon2}},
        {"label alignment only", {3, 1, icon1}, {2, 0, nullptr}, {2, 0, nullptr}},
        {"same text-only location keeps the rest", {1, 0, nullptr}, {1, 2, icon1}, {1, 0, nullptr}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The stored graphic is written straight into the record, bypassing SetTabInfo's rules, so
        // each case starts from the graphic it names.
        ctl()->Tabs[0].graph.location = c.stored.location;
        ctl()->Tabs[0].graph.type = c.stored.type;
        ctl()->Tabs[0].graph.item.hIcon = c.stored.item;
        PVLTABS_TAB tab;
        ASSERT_TRUE(PvlTabs_GetTabInfo(tabs, 0, &tab));
        tab.graph.location = c.given.location;
        tab.graph.type = c.given.type;
        tab.graph.item.hIcon = c.given.item;
        EXPECT_TRUE(PvlTabs_SetTabInfo(tabs, 0, &tab));
        ASSERT_TRUE(PvlTabs_GetTabInfo(tabs, 0, &tab));
        EXPECT_EQ(tab.graph.location, c.expected.location);
        EXPECT_EQ(tab.graph.type, c.expected.type);
        EXPECT_EQ(tab.graph.item.hIcon, c.expected.item);
    }
}

TEST_F(TabsTest, LabelsAndToolTipsAreCopiedAndReportedWithTheirLengths) {
    AddTabs(2);
    struct Text {
        UINT set, get, len;
    } kinds[] = {{PVLTABSM_SETTABLABEL, PVLTABSM_GETTABLABEL, PVLTABSM_GETTABLABELLEN},
                 {PVLTABSM_SETTOOLTIP, PVLTABSM_GETTOOLTIP, PVLTABSM_GETTOOLTIPLEN}};
    for (const Text &k : kinds) {
        SCOPED_TRACE(k.set);
        // A writable array, so that changing its first byte after the set shows the control kept a
        // copy; the byte above 0x7F checks that such a byte is kept as it is.
        char text[] = "&Caf\xE9 au lait";
        EXPECT_TRUE(PvlTabs_WindowProc(tabs, k.set, 1, reinterpret_cast<LPARAM>(text)));
        text[0] = 'X';
        // The length is 13: the '&' counts as a character and the byte above 0x7F counts once.
        EXPECT_EQ(PvlTabs_WindowProc(tabs, k.len, 1, 0), 13);
        char buf[32];
        // The buffer is filled with 'x' first, so a missing terminator would show in the string
        // comparison.
        memset(buf, 'x', sizeof buf);
        EXPECT_EQ(PvlTabs_WindowProc(tabs, k.get, 1, reinterpret_cast<LPARAM>(buf)), 13);
        EXPECT_STREQ(buf, "&Caf\xE9 au lait");

        // Bad indexes: FALSE or 0, and the buffer holds an empty string.
        for (WPARAM bad : {WPARAM(2), static_cast<WPARAM>(-1), WPARAM(1000)}) {
            EXPECT_FALSE(PvlTabs_WindowProc(tabs, k.set, bad, reinterpret_cast<LPARAM>("x")));
            EXPECT_EQ(PvlTabs_WindowProc(tabs, k.len, bad, 0), 0);
            buf[0] = 'x';
            EXPECT_EQ(PvlTabs_WindowProc(tabs, k.get, bad, reinterpret_cast<LPARAM>(buf)), 0);
            EXPECT_EQ(buf[0], '\0');
        }
        // No buffer: nothing is written, nothing is read.
        EXPECT_EQ(PvlTabs_WindowProc(tabs, k.get, 1, 0), 0);

        // An empty text.
        EXPECT_TRUE(PvlTabs_WindowProc(tabs, k.set, 1, reinterpret_cast<LPARAM>("")));
        EXPECT_EQ(PvlTabs_WindowProc(tabs, k.len, 1, 0), 0);
        buf[0] = 'x';
        EXPECT_EQ(PvlTabs_WindowProc(tabs, k.get, 1, reinterpret_cast<LPARAM>(buf)), 0);
        EXPECT_EQ(buf[0], '\0');
    }
}

// Label sizes are remembered by position and by the label's address: a label freed and another
// one made in its place (while the redraw flag is off, so that no layout sees the position in
// between; most likely at the freed one's address, being of the same length) is measured anew.
TEST_F(TabsTest, ALabelInPlaceOfAFreedOneIsMeasuredAnew) {
    // The two labels have the same length, so the wide one may well be allocated where the freed
    // narrow one was, as the comment above describes.
    const char narrow[] = "iiiiiiiiiiii", wide[] = "WWWWWWWWWWWW";
    const struct {
        const char *name;
        std::function<void(HWND)> replace;
    } cases[] = {
        {"label set twice",
         [&](HWND h) {
             EXPECT_TRUE(PvlTabs_SetTabLabel(h, 1, "x"));
             EXPECT_TRUE(PvlTabs_SetTabLabel(h, 1, wide));
         }},
        {"tab deleted and inserted",
         [&](HWND h) {
             EXPECT_EQ(PvlTabs_DeleteTab(h, 1), 2);
             EXPECT_EQ(PvlTabs_InsertTab(h, 1, wide), 1);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PvlTabs_DeleteAllTabs(tabs);
        for (const char *label : {narrow, narrow, wide}) PvlTabs_AddTab(tabs, label);
        // Precondition: the narrow label measures narrower than the wide one, otherwise the final
        // check would prove nothing.
        ASSERT_LT(ctl()->Tabs[1].cxNatural, ctl()->Tabs[2].cxNatural);
        // Redraw is turned off so that no layout runs between the free and the new allocation;
        // turning it back on lays out once, after the replacement.
        SendMessageA(tabs, WM_SETREDRAW, FALSE, 0);
        c.replace(tabs);
        SendMessageA(tabs, WM_SETREDRAW, TRUE, 0);
        // Tab 1 now holds the wide label and must measure as wide as tab 2, which held it all
        // along.
        EXPECT_EQ(ctl()->Tabs[1].cxNatural, ctl()->Tabs[2].cxNatural);
    }
}

// A NULL label is an empty label; a NULL tooltip text removes the tooltip.
TEST_F(TabsTest, NullTextsNeverReachThePointer) {
    AddTabs(1);
    PvlTabs_SetToolTip(tabs, 0, "tip");
    EXPECT_TRUE(PvlTabs_SetTabLabel(tabs, 0, nullptr));
    EXPECT_TRUE(PvlTabs_SetToolTip(tabs, 0, nullptr));
    PVLTABS_TAB tab;
    ASSERT_TRUE(PvlTabs_GetTabInfo(tabs, 0, &tab));
    ASSERT_NE(tab.lpszLabel, nullptr);
    EXPECT_STREQ(tab.lpszLabel, "");
    EXPECT_EQ(tab.lpszToolTip, nullptr);
    // With no tooltip, the reported length is 0 and the buffer still gets its terminator.
    EXPECT_EQ(PvlTabs_GetToolTipLen(tabs, 0), 0);
    char buf[4] = "xyz";
    EXPECT_EQ(PvlTabs_GetToolTip(tabs, 0, buf), 0);
    EXPECT_EQ(buf[0], '\0');
}

TEST_F(TabsTest, IsMnemonicComparesSingleBytesCaseInsensitively) {
    struct Case {
        const char *label;
        WPARAM ch;
        bool expected;
    } cases[] = {
        {"&File", 'f', true},
        {"&apple", 'A', true},
        {"E&dit", 'D', true},
        {"E&dit", 'e', false},
        {"End&", 0, false},            // a final '&' marks nothing
        {"Save && Exit", ' ', false},  // "&&" is a literal '&'
        {"Save && E&xit", 'x', true},
        {"&\xE9t\xE9", 0xC9, true},     // E acute against e acute
        {"&\xE9t\xE9", static_cast<WPARAM>(static_cast<signed char>('\xC9')), true},   // a sign-extended char
        {"&\xC9t\xE9", 0xE9, true},
        {"No mnemonic", 'n', false},
        {nullptr, 'a', false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label ? c.label : "(no label)");
        PvlTabs_DeleteAllTabs(tabs);
        // Every case's label follows a tab whose mnemonic is 'Z', so a match for the case's
        // character must come from the case's own label; the check after the loop shows the first
        // tab's mnemonic is found too.
        PvlTabs_AddTab(tabs, "&Zero");
        PvlTabs_AddTab(tabs, c.label);
        EXPECT_EQ(PvlTabs_IsMnemonic(tabs, c.ch) != 0, c.expected);
    }
    EXPECT_TRUE(PvlTabs_IsMnemonic(tabs, 'z'));
}

TEST_F(TabsTest, FindMnemonicTabGivesTheFirstMatchInIndexOrder) {
    for (const char *label : {"&One", "&Two", "T&hree", "&two again"}) PvlTabs_AddTab(tabs, label);
    // 'T' matches both "&Two" at 1 and "&two again" at 3, case-insensitively; the lowest index, 1,
    // is returned, and a character no label marks gives -1.
    EXPECT_EQ(PvlTabs_FindMnemonicTab(ctl(), 'T'), 1);
    EXPECT_EQ(PvlTabs_FindMnemonicTab(ctl(), 'h'), 2);
    EXPECT_EQ(PvlTabs_FindMnemonicTab(ctl(), 'q'), -1);
}

TEST_F(TabsTest, ControlColoursRoundTripAndRepaintTheWholeControl) {
    ShowWindow(parent->hwnd(), SW_SHOWNA);
    UpdateWindow(parent->hwnd());
    ValidateRect(tabs, nullptr);
    // Six colours, the last of them PVLTABS_NOCOLOR, are compared back byte for byte below.
    PVLTABS_COLORS colors = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4), RGB(5, 5, 5), PVLTABS_NOCOLOR};
    // Setting the colours answers 0 and leaves the control with something to repaint.
    EXPECT_EQ(PvlTabs_WindowProc(tabs, PVLTABSM_SETCTLCOLORS, 0, reinterpret_cast<LPARAM>(&colors)), 0);
    EXPECT_TRUE(HasUpdateRegion(tabs));
    PVLTABS_COLORS out = {};
    EXPECT_EQ(PvlTabs_WindowProc(tabs, PVLTABSM_GETCTLCOLORS, 0, reinterpret_cast<LPARAM>(&out)), 0);
    EXPECT_EQ(memcmp(&out, &colors, sizeof out), 0);
    // A null colour pointer is answered with 0 for both setting and reading.
    EXPECT_EQ(PvlTabs_WindowProc(tabs, PVLTABSM_SETCTLCOLORS, 0, 0), 0);
    EXPECT_EQ(PvlTabs_WindowProc(tabs, PVLTABSM_GETCTLCOLORS, 0, 0), 0);
    ShowWindow(parent->hwnd(), SW_HIDE);
}

TEST_F(TabsTest, CountsAndIndexes) {
    // A control without tabs has no current tab (-1) and no tooltip window; once tabs are added,
    // the first becomes current.
    EXPECT_EQ(PvlTabs_GetTabCount(tabs), 0);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), -1);
    EXPECT_EQ(PvlTabs_GetToolTipWindow(tabs), nullptr);
    AddTabs(3);
    EXPECT_EQ(PvlTabs_GetTabCount(tabs), 3);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 0);
}

TEST_F(TabsTest, UnassignedMessageNumbersAnswerZeroAndChangeNothing) {
    AddTabs(3);
    const PVLTABS_CONTROL before = ControlInfo(tabs);
    // Each offset is tried twice, directly through the window procedure and through SendMessageA
    // with a string pointer; afterwards the settings and labels must be unchanged.
    for (UINT offset : {11u, 18u, 21u, 23u, 30u, 50u, 100u, 104u, 107u}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(PvlTabs_WindowProc(tabs, WM_USER + offset, 1, 0), 0);
        EXPECT_EQ(SendMessageA(tabs, WM_USER + offset, 0, reinterpret_cast<LPARAM>("x")), 0);
    }
    EXPECT_TRUE(SameSettings(ControlInfo(tabs), before));
    EXPECT_EQ(Labels(tabs), (std::vector<std::string>{"Tab 0", "Tab 1", "Tab 2"}));
}

// Every library message with hostile indexes and no pointer, then with a pointer to zeroed
// memory: nothing crashes, nothing leaks, and the control still works afterwards.
TEST_F(TabsTest, BadIndexesAndPointersNeverCrashOrLeak) {
    AddTabs(3);
    // Live GDI object and device-context counts are taken before the storm and compared after it,
    // so any handle a bad message leaves behind shows up.
    const long gdi = pvltest::LiveGdiObjects();
    const long dcs = pvltest::LiveDCs();
    std::vector<BYTE> zeroes(4096);
    const WPARAM indexes[] = {static_cast<WPARAM>(-1), 0, 3, 1000, static_cast<WPARAM>(0x100000000ULL),
                              static_cast<WPARAM>(-32768)};
    for (LPARAM lParam : {LPARAM(0), reinterpret_cast<LPARAM>(zeroes.data())}) {
        for (UINT msg = WM_USER; msg <= WM_USER + 120; msg++) {
            // Both delete messages are skipped here so the other messages still have tabs to act
            // on; DELETETAB runs with the same indexes after the loop.
            if (msg == PVLTABSM_DELETEALLTABS || msg == PVLTABSM_DELETETAB) continue;
            for (WPARAM wParam : indexes) {
                // The buffer is zeroed before every call, since a message may write into it and
                // the next one must see zeroed memory again.
                std::fill(zeroes.begin(), zeroes.end(), 0);
                PvlTabs_WindowProc(tabs, msg, wParam, lParam);
            }
        }
    }
    for (WPARAM wParam : indexes) PvlTabs_WindowProc(tabs, PVLTABSM_DELETETAB, wParam, 0);
    EXPECT_EQ(pvltest::LiveGdiObjects(), gdi);
    EXPECT_EQ(pvltest::LiveDCs(), dcs);
    // Only a lower bound on the tab count is checked; the storm's messages may change the tab
    // list.
    EXPECT_GE(PvlTabs_GetTabCount(tabs), 3);
    // Deleting all, adding a tab and reading its label back show the control still works after the
    // storm.
    EXPECT_EQ(PvlTabs_DeleteAllTabs(tabs), 0);
    EXPECT_EQ(PvlTabs_AddTab(tabs, "after"), 0);
    EXPECT_EQ(Label(tabs, 0), "after");
}

// The region is the tab's outline within its rectangle; the current tab's enlarged outline
// may reach 3 pixels further.
TEST_F(TabsTest, InvalidateTabMarksOnlyTheTabsPlace) {
    ShowWindow(parent->hwnd(), SW_SHOWNA);
    AddTabs(3);
    UpdateWindow(parent->hwnd());
    struct Case {
        int iTab;
        BOOL fEnlarged;
        int margin;
    } cases[] = {{1, FALSE, 0}, {1, TRUE, 0}, {0, FALSE, 0}, {0, TRUE, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.iTab);
        SCOPED_TRACE(c.fEnlarged);
        const PVLTABS_TAB &tab = ctl()->Tabs[c.iTab];
        ASSERT_GT(tab.cx, 0);
        ValidateRect(tabs, nullptr);
        PvlTabs_InvalidateTab(ctl(), c.iTab, c.fEnlarged);
        RECT update;
        ASSERT_TRUE(GetUpdateRect(tabs, &update, FALSE));
        RECT bounds = {tab.x, tab.y, tab.x + tab.cx, tab.y + tab.cy};
        InflateRect(&bounds, c.margin, c.margin);
        RECT both;
        // The union equals the bounds only when the update rectangle lies inside them, which is
        // the containment this check wants.
        UnionRect(&both, &bounds, &update);
        EXPECT_TRUE(EqualRect(&both, &bounds));
    }
    ShowWindow(parent->hwnd(), SW_HIDE);
}

TEST_F(TabsTest, InvalidateTabIgnoresTabsWithoutAPlace) {
    ShowWindow(parent->hwnd(), SW_SHOWNA);
    AddTabs(2);
    UpdateWindow(parent->hwnd());
    struct Case {
        int iTab;
        BOOL fEnlarged;
        RECT tab;
        bool invalidates;
    } cases[] = {
        {1, FALSE, {40, 10, 40, 30}, false},   // scrolled out (no width)
        {1, FALSE, {40, 10, 80, 10}, false},   // no height
        {5, FALSE, {40, 10, 80, 30}, false},   // no such position
        {-1, FALSE, {40, 10, 80, 30}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.iTab);
        // For the out-of-range indexes the geometry goes into record 1, so the array is written
        // only inside its bounds, while the bad index is still the one passed to InvalidateTab.
        PVLTABS_TAB *tab = &ctl()->Tabs[c.iTab >= 0 && c.iTab < 2 ? c.iTab : 1];
        tab->x = c.tab.left;
        tab->y = c.tab.top;
        // The natural size is set along with the laid-out size, so both agree on the zero width or
        // height the case gives.
        tab->cx = tab->cxNatural = c.tab.right - c.tab.left;
        tab->cy = tab->cyNatural = c.tab.bottom - c.tab.top;
        ValidateRect(tabs, nullptr);
        PvlTabs_InvalidateTab(ctl(), c.iTab, c.fEnlarged);
        RECT update;
        const bool invalidated = GetUpdateRect(tabs, &update, FALSE) != 0;
        EXPECT_EQ(invalidated, c.invalidates);
        // The containment check runs only for a case that invalidates.
        if (invalidated) {
            RECT bounds = c.tab;
            if (c.fEnlarged) InflateRect(&bounds, 3, 3);
            RECT both;
            UnionRect(&both, &bounds, &update);
            EXPECT_TRUE(EqualRect(&both, &bounds));
        }
    }
    ShowWindow(parent->hwnd(), SW_HIDE);
}
