// The colour combo's list: the built-in colours, loading name lists, nearest-colour matching
// and the order of a sorted list.
#include "tests/color/colortest.h"
#include "tests/color/colortest_ids.h"
#include <algorithm>
#include <vector>

using colortest::Control;

namespace {

struct NamedColor {
    const char *name;
    COLORREF color;
};

// The sixteen built-in entries in the order a new unsorted control lists them. An index here
// equals the item index without the custom item, and is one less than the item index with it.
const NamedColor kBuiltIn[] = {
    {"Black", RGB(0, 0, 0)},         {"Blue", RGB(0, 0, 255)},       {"Cyan", RGB(0, 255, 255)},
    {"Green", RGB(0, 255, 0)},       {"Magenta", RGB(255, 0, 255)},  {"Red", RGB(255, 0, 0)},
    {"White", RGB(255, 255, 255)},   {"Yellow", RGB(255, 255, 0)},   {"Dk Blue", RGB(0, 0, 128)},
    {"Dk Cyan", RGB(0, 128, 128)},   {"Dk Green", RGB(0, 128, 0)},   {"Dk Magenta", RGB(128, 0, 128)},
    {"Dk Red", RGB(128, 0, 0)},      {"Dk Yellow", RGB(128, 128, 0)}, {"Dk Gray", RGB(128, 128, 128)},
    {"Lt Gray", RGB(192, 192, 192)},
};

std::vector<std::string> Names(const Control &c) {
    std::vector<std::string> names;
    for (int i = 0; i < c.count(); i++) names.push_back(c.text(i));
    return names;
}

// The module defaults to the test executable, so MAKEINTRESOURCEA names resolve against its string
// table. The message's result is returned: TRUE where the tests expect the load to be accepted.
LRESULT Load(const Control &c, BOOL fReset, LPCSTR names, const COLORREF *colors, HINSTANCE hInst = nullptr) {
    PVLCOLOR_LIST list = {hInst ? hInst : GetModuleHandleA(nullptr), names, colors};
    return c.send(PVLCOLORM_LOADCOLORS, fReset, reinterpret_cast<LPARAM>(&list));
}

}  // namespace

TEST(ColorList, NewControlHoldsTheSixteenBuiltInColours) {
    Control c(0);
    ASSERT_EQ(c.count(), 16);
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(c.text(i), kBuiltIn[i].name) << i;
        EXPECT_EQ(c.data(i), kBuiltIn[i].color) << i;
    }
    // A new control has no selection.
    EXPECT_EQ(c.send(CB_GETCURSEL), CB_ERR);
}

TEST(ColorList, CustomStyleStartsWithTheCustomItem) {
    Control c(PVLCOLORS_CUSTOM);
    ASSERT_EQ(c.count(), 17);
    EXPECT_EQ(c.text(0), "(Custom)");
    EXPECT_EQ(c.data(0), PVLCOLOR_CUSTOMITEM);
    EXPECT_EQ(c.text(1), "Black");
    EXPECT_EQ(c.data(16), RGB(192, 192, 192));
    // Both the custom and the default colour start unset at -100.
    EXPECT_EQ(static_cast<COLORREF>(c.send(PVLCOLORM_GETCUSTOMCOLOR)), static_cast<COLORREF>(-100));
    EXPECT_EQ(static_cast<COLORREF>(c.send(PVLCOLORM_GETDEFAULTCOLOR)), static_cast<COLORREF>(-100));
}

TEST(ColorList, LoadSplitsNamesAtCommas) {
    const COLORREF colors[] = {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0), PVLCOLOR_ENDOFLIST};
    struct Case {
        const char *names;
        std::vector<std::string> items;
    } cases[] = {
        {"A,B", {"A", "B"}},
        {"A,,B", {"A", "", "B"}},
        {",A", {"", "A"}},
        {"A,", {"A"}},
        {"", {}},
        {"Dark red,Light  blue", {"Dark red", "Light  blue"}},
    };
    // One control serves all cases; each load empties it first, so every case starts from an empty
    // list.
    Control c(0);
    for (const Case &k : cases) {
        EXPECT_TRUE(Load(c, TRUE, k.names, colors)) << k.names;
        EXPECT_EQ(Names(c), k.items) << k.names;
        // The i-th name takes the i-th colour.
        for (size_t i = 0; i < k.items.size(); i++) EXPECT_EQ(c.data(static_cast<int>(i)), colors[i]) << k.names;
    }
}

TEST(ColorList, LoadAppendsUnlessAskedToEmptyFirst) {
    const COLORREF colors[] = {RGB(9, 9, 9), PVLCOLOR_ENDOFLIST};
    Control c(0);
    EXPECT_TRUE(Load(c, FALSE, "Extra", colors));
    // 16 built-ins plus the appended "Extra".
    EXPECT_EQ(c.count(), 17);
    EXPECT_EQ(c.text(16), "Extra");
    EXPECT_TRUE(c.send(PVLCOLORM_LOADCOLORS, TRUE, 0));   // NULL: the built-in list again
    EXPECT_EQ(c.count(), 16);
    EXPECT_TRUE(c.send(PVLCOLORM_LOADCOLORS, FALSE, 0));
    // Without emptying, the built-in 16 are appended to the 16 already there: 32.
    EXPECT_EQ(c.count(), 32);
}

TEST(ColorList, LoadFromStringResource) {
    const COLORREF colors[] = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), PVLCOLOR_ENDOFLIST};
    Control c(0);
    EXPECT_TRUE(Load(c, TRUE, MAKEINTRESOURCEA(IDS_TEST_NAMES), colors));
    EXPECT_EQ(Names(c), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(c.data(2), RGB(3, 3, 3));

    // A missing or empty resource refuses the load and leaves the list as it was.
    for (UINT id : {IDS_TEST_MISSING, IDS_TEST_EMPTY}) {
        // Loaded without emptying, so a refused load must leave exactly the three items of the
        // previous load.
        EXPECT_FALSE(Load(c, FALSE, MAKEINTRESOURCEA(id), colors)) << id;
        EXPECT_EQ(c.count(), 3) << id;
    }
    EXPECT_TRUE(Load(c, TRUE, nullptr, colors));   // no names at all: nothing to add
    EXPECT_EQ(c.count(), 0);
}

// The colour array ends with PVLCOLOR_ENDOFLIST; names beyond it are refused instead of
// taking colours from whatever lies behind the array.
TEST(ColorList, LoadStopsAtTheEndOfTheColours) {
    struct Guarded {
        // beyond lies right after the terminator in the same struct. A load that read past the end
        // would pick up RGB(66, 66, 66), and the find below would locate it.
        COLORREF colors[3] = {RGB(1, 0, 0), RGB(2, 0, 0), PVLCOLOR_ENDOFLIST};
        COLORREF beyond = RGB(66, 66, 66);
    } guarded;
    Control c(0);
    // Four names against two colours: the first two are added and the call returns FALSE.
    EXPECT_FALSE(Load(c, TRUE, "A,B,C,D", guarded.colors));
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.data(1), RGB(2, 0, 0));
    EXPECT_EQ(c.find(RGB(66, 66, 66), true), -1);

    // No colour array at all. The load is refused, and since it asked to empty first, the list is
    // left empty.
    EXPECT_FALSE(Load(c, TRUE, "A", nullptr));
    EXPECT_EQ(c.count(), 0);
}

TEST(ColorList, LongNamesAreAddedWhole) {
    const std::string name(150, 'x');
    const COLORREF colors[] = {RGB(5, 5, 5), RGB(6, 6, 6), PVLCOLOR_ENDOFLIST};
    Control c(0);
    EXPECT_TRUE(Load(c, TRUE, (name + ",Short").c_str(), colors));
    ASSERT_EQ(c.count(), 2);
    // The full 150 characters are stored; the name is not truncated.
    EXPECT_EQ(c.send(CB_GETLBTEXTLEN, 0), 150);
    EXPECT_EQ(c.text(1), "Short");
}

TEST(ColorList, FindColorExactAndNearest) {
    Control c(0);
    // The tie case fits a sum of channel differences. (64, 64, 64) is 3 × 64 = 192 from Black and
    // 3 × 64 = 192 from Dk Gray (128, 128, 128). Likewise (0, 0, 140) is 12 from Dk Blue but 115
    // from Blue.
    struct Case {
        COLORREF color;
        bool exact;
        int expected;
    } cases[] = {
        {RGB(255, 0, 0), true, 5},        // Red, exact
        {RGB(255, 0, 0), false, 5},
        {RGB(10, 10, 10), false, 0},      // nearest: Black
        {RGB(10, 10, 10), true, -1},
        {RGB(64, 64, 64), false, 0},      // Black and Dk Gray both 192 away: the lower index
        {RGB(250, 5, 5), false, 5},
        {RGB(200, 200, 200), false, 15},  // Lt Gray
        {RGB(0, 0, 140), false, 8},       // Dk Blue
        {PVLCOLOR_DEFAULTITEM, false, -1},  // only an item of data -2 matches -2
        {PVLCOLOR_CUSTOMITEM, false, -1},
    };
    for (const Case &k : cases)
        EXPECT_EQ(c.find(k.color, k.exact), k.expected) << std::hex << k.color << " exact " << k.exact;
}

TEST(ColorList, SpecialItemsMatchOnlyTheirOwnData) {
    Control c(PVLCOLORS_CUSTOM);
    const COLORREF colors[] = {PVLCOLOR_DEFAULTITEM, PVLCOLOR_ENDOFLIST};
    ASSERT_TRUE(Load(c, FALSE, "Default", colors));
    // The custom item is first. The loaded default item follows the 17 existing items, at index
    // 17.
    EXPECT_EQ(c.find(PVLCOLOR_CUSTOMITEM), 0);
    EXPECT_EQ(c.find(PVLCOLOR_DEFAULTITEM), 17);

    // Unset (-100), the custom and default items are never the nearest colour.
    EXPECT_EQ(c.find(RGB(250, 250, 250)), 7);   // White
    c.send(PVLCOLORM_SETDEFAULTCOLOR, 0, RGB(0, 0, 0));
    // Black at index 1 and the default item at 17 are both now (0, 0, 0); the tie goes to the
    // lower index.
    EXPECT_EQ(c.find(RGB(10, 10, 10)), 1);      // Black ties with the default: the lower index
    c.send(PVLCOLORM_SETCUSTOMCOLOR, 0, RGB(250, 250, 250));
    // The custom colour (250, 250, 250) is 3 away from (251, 251, 251), while White is 12 away.
    EXPECT_EQ(c.find(RGB(251, 251, 251)), 0);   // the custom colour is nearer than White
    // An exact search does not take the custom colour as a match.
    EXPECT_EQ(c.find(RGB(251, 251, 251), true), -1);
}

TEST(ColorList, SetCustomAndDefaultReturnThePreviousColour) {
    Control c(PVLCOLORS_CUSTOM);
    // Each setter returns the previous value, starting from the unset -100.
    EXPECT_EQ(static_cast<COLORREF>(c.send(PVLCOLORM_SETCUSTOMCOLOR, 0, RGB(1, 2, 3))), static_cast<COLORREF>(-100));
    EXPECT_EQ(static_cast<COLORREF>(c.send(PVLCOLORM_SETCUSTOMCOLOR, 0, RGB(4, 5, 6))), RGB(1, 2, 3));
    EXPECT_EQ(static_cast<COLORREF>(c.send(PVLCOLORM_GETCUSTOMCOLOR)), RGB(4, 5, 6));
    EXPECT_EQ(static_cast<COLORREF>(c.send(PVLCOLORM_SETDEFAULTCOLOR, 0, RGB(7, 8, 9))), static_cast<COLORREF>(-100));
    EXPECT_EQ(static_cast<COLORREF>(c.send(PVLCOLORM_GETDEFAULTCOLOR)), RGB(7, 8, 9));
}

TEST(ColorList, SortedListOrdersByName) {
    Control c(PVLCOLORS_SORT);
    ASSERT_EQ(c.count(), 16);
    std::vector<std::string> names = Names(c);
    // Checked with lstrcmpA's ordering of the item texts.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return lstrcmpA(a.c_str(), b.c_str()) < 0;
    }));
    // In the sorted list Red's index differs from its built-in 5, so it is found by its data and
    // its text is then checked.
    EXPECT_EQ(c.data(c.find(RGB(255, 0, 0), true)), RGB(255, 0, 0));
    EXPECT_EQ(c.text(c.find(RGB(255, 0, 0), true)), "Red");

    // Comparing needs two real items; a new item (index -1) sorts first.
    COMPAREITEMSTRUCT cis = {};
    cis.CtlType = ODT_COMBOBOX;
    cis.hwndItem = c.combo;
    struct Case {
        UINT a, b;
        int sign;
    } cases[] = {{0, 1, -1}, {1, 0, 1}, {3, 3, 0}, {UINT(-1), 2, -1}, {2, UINT(-1), -1}};
    for (const Case &k : cases) {
        cis.itemID1 = k.a;
        cis.itemID2 = k.b;
        // Sent to the control with its id and the combo's handle.
        const LRESULT r = c.send(WM_COMPAREITEM, colortest::kControlId, reinterpret_cast<LPARAM>(&cis));
        EXPECT_EQ((r > 0) - (r < 0), k.sign) << k.a << " " << k.b;
    }
}
