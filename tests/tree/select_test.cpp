// Selection, caret and keyboard: the notification order of the user's selection in both
// modes, Shift and Ctrl ranges, the SET messages that send nothing, the navigation keys over
// hidden items, Enter and the numeric + and -, the parent's WM_VKEYTOITEM answers, the dialog
// code, and a parent that deletes items inside a notification.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>

using namespace treetest;

namespace {

// Holds keys down in the thread's key state for one scope, as GetKeyState sees them.
class KeysHeld {
public:
    // Copies the thread's whole 256-entry key state and sets the high bit (0x80) of each listed
    // key, the bit GetKeyState reports as "down". The other keys keep their current state.
    KeysHeld(std::initializer_list<int> keys) {
        GetKeyboardState(saved_);
        BYTE state[256];
        memcpy(state, saved_, sizeof(state));
        for (int vk : keys) state[vk] = 0x80;
        SetKeyboardState(state);
    }
    // Restores the state saved on entry, so held keys do not carry into later keys or later tests.
    ~KeysHeld() { SetKeyboardState(saved_); }

private:
    BYTE saved_[256];
};

// The parent's window procedure replaced for one test: it answers WM_VKEYTOITEM.
LRESULT g_vkeyAnswer = -1;
// The wParam of each WM_VKEYTOITEM the parent received since the last AnswerVKeyToItem: the
// virtual key in the low word and, as ParentAnswersToVKeyToItem expects, the caret in the high
// word.
std::vector<WPARAM> g_vkeyAsked;
// The parent's own procedure while VKeyParent replaces it; null means the parent is not replaced.
// TearDown puts it back.
WNDPROC g_parentProc = nullptr;

// Answers only WM_VKEYTOITEM itself. Every other message goes to the saved procedure, so the
// fixture's parent still records notifications and WM_COMMAND.
LRESULT CALLBACK VKeyParent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_VKEYTOITEM) {
        g_vkeyAsked.push_back(wParam);
        return g_vkeyAnswer;
    }
    return CallWindowProcA(g_parentProc, hwnd, msg, wParam, lParam);
}

}  // namespace

class Select : public TreeTest {
protected:
    // These globals outlive a test, so the parent's procedure is restored before the base teardown
    // and the pointer is cleared for the next test.
    void TearDown() override {
        if (g_parentProc) {
            SetWindowLongPtrA(parent_->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_parentProc));
            g_parentProc = nullptr;
        }
        TreeTest::TearDown();
    }
    // lParam 1 is a repeat count of one.
    void Key(UINT vk) { Send(WM_KEYDOWN, vk, 1); }
    // Asks each item in turn, so the result is in ascending index order.
    std::vector<int> SelectedItems() const {
        std::vector<int> out;
        int n = static_cast<int>(Send(PVLTREEM_GETCOUNT));
        for (int i = 0; i < n; i++) {
            if (Send(PVLTREEM_GETITEMSEL, i) == 1) out.push_back(i);
        }
        return out;
    }
    // Replaces the procedure only once per test. Later calls only change the answer and forget the
    // earlier questions.
    void AnswerVKeyToItem(LRESULT answer) {
        g_vkeyAnswer = answer;
        g_vkeyAsked.clear();
        if (!g_parentProc) {
            g_parentProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(parent_->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(VKeyParent)));
        }
    }
};

// In single selection, Down from caret 0 reports SELCANCEL only when an item was selected before.
// With selection -1 it starts at CARETCHANGE.
TEST_F(Select, SingleSelectionKeysSendCancelCaretChangeInOrder) {
    struct Case {
        int selectedBefore;
        std::vector<WORD> codes;
    } cases[] = {
        {0, {PVLTREEN_SELCANCEL, PVLTREEN_CARETCHANGE, PVLTREEN_SELCHANGE}},
        {-1, {PVLTREEN_CARETCHANGE, PVLTREEN_SELCHANGE}},
    };
    for (const Case &c : cases) {
        Create();
        AddLevels({0, 0, 0});
        // Create gives a fresh tree each round, so the first case's selection does not carry into
        // the second.
        EXPECT_EQ(Send(PVLTREEM_SETSEL, c.selectedBefore), 0);
        EXPECT_EQ(Send(PVLTREEM_SETCARET, 0), 0);
        EXPECT_TRUE(Codes().empty()) << "the SET messages send nothing";
        Key(VK_DOWN);
        EXPECT_EQ(Codes(), c.codes) << "selected before: " << c.selectedBefore;
        EXPECT_EQ(Send(PVLTREEM_GETSEL), 1);
        EXPECT_EQ(Send(PVLTREEM_GETCARET), 1);
        EXPECT_EQ(SelectedItems(), std::vector<int>{1});
    }
}

// Create(0) has no notify style, so two Downs move the selection to 2 and the parent hears
// nothing.
TEST_F(Select, WithoutNotifyStyleTheSelectionChangesSilently) {
    Create(0);
    AddLevels({0, 0, 0});
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 2);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(Select, MultipleSelectionShiftAndCtrlRanges) {
    Create(PVLTREES_NOTIFY | PVLTREES_MULTIPLESEL);
    AddLevels({0, 0, 0, 0, 0, 0, 0, 0});
    Send(PVLTREEM_SETCARET, 1);
    Key(VK_DOWN);   // a plain key selects 2 alone and anchors there
    // Adds 7 to the selection without moving the anchor, which stays at 2.
    Send(PVLTREEM_SETITEMSEL, TRUE, 7);
    EXPECT_EQ(SelectedItems(), (std::vector<int>{2, 7}));
    // Moves only the caret. Shift+Down then goes 4→5 and selects from anchor 2 to 5, which drops
    // 7.
    Send(PVLTREEM_SETCARET, 4);
    parent_->clear();
    {
        KeysHeld shift{VK_SHIFT};
        Key(VK_DOWN);
    }
    EXPECT_EQ(SelectedItems(), (std::vector<int>{2, 3, 4, 5})) << "Shift: anchor to target, the rest cleared";
    EXPECT_EQ(Codes(), (std::vector<WORD>{PVLTREEN_CARETCHANGE, PVLTREEN_SELCHANGE}));

    // Index -1 applies to every item: all are cleared, then only 0 is selected.
    Send(PVLTREEM_SETITEMSEL, FALSE, -1);
    Send(PVLTREEM_SETITEMSEL, TRUE, 0);
    parent_->clear();
    {
        // Caret 5→6. Item 6 joins 0 and becomes the anchor, with one SELCHANGE.
        KeysHeld ctrl{VK_CONTROL};
        Key(VK_DOWN);
    }
    EXPECT_EQ(SelectedItems(), (std::vector<int>{0, 6})) << "Ctrl adds without clearing";
    EXPECT_EQ(parent_->count(PVLTREEN_SELCHANGE), 1);

    {
        KeysHeld both{VK_SHIFT, VK_CONTROL};
        Key(VK_DOWN);   // the anchor stayed at 6 (Ctrl alone moves it): adds 6..7
    }
    EXPECT_EQ(SelectedItems(), (std::vector<int>{0, 6, 7}));
    // GETSEL has no answer in multiple selection.
    EXPECT_EQ(Send(PVLTREEM_GETSEL), -1);
}

TEST_F(Select, SelectionMessagesPerMode) {
    AddLevels({0, 0, 0});
    // Single selection: the multiple-selection messages refuse.
    EXPECT_EQ(Send(PVLTREEM_SETITEMSEL, TRUE, 1), -1);
    EXPECT_EQ(Send(PVLTREEM_SELITEMRANGE, TRUE, MAKELPARAM(0, 1)), -1);
    EXPECT_EQ(Send(PVLTREEM_GETSELCOUNT), -1);
    int items[3];
    EXPECT_EQ(Send(PVLTREEM_GETSELITEMS, 3, reinterpret_cast<LPARAM>(items)), -1);
    // Only items 0..2 exist, so 3 is refused. -1 clears the selection and is accepted.
    EXPECT_EQ(Send(PVLTREEM_SETSEL, 3), -1);
    EXPECT_EQ(Send(PVLTREEM_SETSEL, 2), 0);
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 2);
    EXPECT_EQ(Send(PVLTREEM_SETSEL, -1), 0);
    EXPECT_EQ(Send(PVLTREEM_GETSEL), -1);

    // A new tree in multiple selection, with items 0..6.
    Create(PVLTREES_NOTIFY | PVLTREES_MULTIPLESEL);
    AddLevels({0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Send(PVLTREEM_SETSEL, 1), -1);
    EXPECT_EQ(Send(PVLTREEM_GETSEL), -1);
    // Selects 1..5, five items. 1..7 is refused because item 7 does not exist.
    EXPECT_EQ(Send(PVLTREEM_SELITEMRANGE, TRUE, MAKELPARAM(1, 5)), 0);
    EXPECT_EQ(Send(PVLTREEM_SELITEMRANGE, TRUE, MAKELPARAM(1, 7)), -1) << "the last item must exist";
    // A range whose first index is above its last changes nothing, so the count stays 5.
    EXPECT_EQ(Send(PVLTREEM_SELITEMRANGE, FALSE, MAKELPARAM(5, 1)), 0) << "backwards: nothing";
    EXPECT_EQ(Send(PVLTREEM_GETSELCOUNT), 5);
    // Fills only as many slots as given, lowest indexes first, and returns how many it wrote. A
    // size of 0 is refused.
    EXPECT_EQ(Send(PVLTREEM_GETSELITEMS, 2, reinterpret_cast<LPARAM>(items)), 2);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 2);
    EXPECT_EQ(Send(PVLTREEM_GETSELITEMS, 0, reinterpret_cast<LPARAM>(items)), -1);
    EXPECT_EQ(Send(PVLTREEM_SETITEMSEL, FALSE, 9), -1);
    EXPECT_EQ(Send(PVLTREEM_SETITEMSEL, FALSE, -1), 0);
    EXPECT_EQ(Send(PVLTREEM_GETSELCOUNT), 0);
    // None of these messages notified the parent.
    EXPECT_TRUE(Codes().empty());
}

TEST_F(Select, CaretMessages) {
    EXPECT_EQ(Send(PVLTREEM_SETCARET, 0), 0) << "0 is accepted in an empty tree";
    EXPECT_EQ(Send(PVLTREEM_SETCARET, 1), -1);
    // Items 1 and 2 descend from 0, so collapsing 0 hides both. The caret on 2 must open 0 again.
    AddLevels({0, 1, 2, 0});
    ASSERT_TRUE(Send(PVLTREEM_EXPAND, 0, MAKELPARAM(FALSE, FALSE)));
    parent_->clear();
    EXPECT_EQ(Send(PVLTREEM_SETCARET, 2), 0);
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 2);
    EXPECT_TRUE(Send(PVLTREEM_GETITEMSHOWN, 2)) << "the caret's ancestors are expanded";
    // Only items 0..3 exist.
    EXPECT_EQ(Send(PVLTREEM_SETCARET, 4), -1);
    EXPECT_EQ(Codes(), std::vector<WORD>{}) << "no caret notification";
}

TEST_F(Select, NavigationKeysMoveOverShownItems) {
    Create(PVLTREES_NOTIFY, 200, 100);   // 100 / row height full rows
    // Collapsing 0 leaves the shown order 0,3,4,5,6,…,14, so Down from 0 skips the hidden 1 and 2.
    AddLevels({0, 1, 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Send(PVLTREEM_EXPAND, 0, MAKELPARAM(FALSE, FALSE)));   // hides 1 and 2
    const int fullRows = static_cast<int>(Send(PVLTREEM_GETFULLVISIBLECOUNT));
    ASSERT_GE(fullRows, 3);
    const std::vector<int> shown = ShownItems();
    // Clamps a position into the shown list, so a page past either end lands on the first or last
    // shown item. If fullRows were 3, Next from 0 would land on shown[3], item 5.
    auto shownAt = [&](int pos) { return shown[static_cast<size_t>(std::max(0, std::min<int>(pos, static_cast<int>(shown.size()) - 1)))]; };
    auto posOf = [&](int item) { return static_cast<int>(std::find(shown.begin(), shown.end(), item) - shown.begin()); };
    struct Case {
        int from;
        UINT vk;
        int to;
    } cases[] = {
        {0, VK_DOWN, 3}, {0, VK_RIGHT, 3}, {3, VK_UP, 0}, {3, VK_LEFT, 0}, {0, VK_UP, 0},
        {14, VK_DOWN, 14}, {5, VK_HOME, 0}, {0, VK_END, 14},
        {0, VK_NEXT, shownAt(fullRows)}, {14, VK_PRIOR, shownAt(posOf(14) - fullRows)},
        {13, VK_NEXT, 14}, {3, VK_PRIOR, 0},
    };
    for (const Case &c : cases) {
        Send(PVLTREEM_SETCARET, c.from);
        Key(c.vk);
        // Right and Left only move like Down and Up. Up at the first item and Down at the last
        // stay put.
        EXPECT_EQ(Send(PVLTREEM_GETCARET), c.to) << "key " << c.vk << " from " << c.from;
        // Item 1 stays hidden after every key, so no key expanded 0.
        EXPECT_FALSE(Send(PVLTREEM_GETITEMSHOWN, 1)) << "keys never expand";
    }
}

TEST_F(Select, EnterAndNumericKeysReportWhateverTheStyle) {
    Create(0);
    AddLevels({0, 1, 0});
    // Enter reports a double click on the item even under Create(0), which has no notify style.
    Key(VK_RETURN);
    EXPECT_EQ(Codes(), std::vector<WORD>{PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_ITEM});
    struct Case {
        bool expanded;
        UINT vk;
        bool sends;
    } cases[] = {
        {true, VK_ADD, false}, {true, VK_SUBTRACT, true}, {false, VK_ADD, true}, {false, VK_SUBTRACT, false},
    };
    for (const Case &c : cases) {
        // Sets the expansion for each case, then clears the log, so only the key's own
        // notification is counted.
        Send(PVLTREEM_EXPAND, 0, MAKELPARAM(c.expanded, FALSE));
        parent_->clear();
        Key(c.vk);
        EXPECT_EQ(parent_->count(PVLTREEN_LBUTTONDOWN + PVLTREEAREA_BUTTON), c.sends ? 1 : 0)
            << "expanded " << c.expanded << " key " << c.vk;
        // The fixture's parent does nothing with the button notification, so the expansion stays
        // as set.
        EXPECT_EQ(Send(PVLTREEM_GETEXPANDED, 0), c.expanded) << "the parent expands, not the tree";
    }
}

TEST_F(Select, KeysOnAnEmptyTree) {
    // With no items, these keys neither notify nor move the caret off 0. Enter below still
    // reports.
    for (UINT vk : {VK_ADD, VK_SUBTRACT, VK_DOWN, VK_UP, VK_HOME, VK_END, VK_NEXT, VK_PRIOR}) Key(vk);
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 0);
    Key(VK_RETURN);
    EXPECT_EQ(Codes(), std::vector<WORD>{PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_ITEM});
}

TEST_F(Select, ParentAnswersToVKeyToItem) {
    // With this style, the tree asks the parent through WM_VKEYTOITEM before handling a key.
    Create(PVLTREES_NOTIFY | PVLTREES_WANTKEYBOARDINPUT);
    AddLevels({0, 0, 1, 0});
    Send(PVLTREEM_SETCARET, 1);
    AnswerVKeyToItem(-2);
    Key(VK_DOWN);
    // With -2, the tree does nothing more with the key, so the caret stays at 1.
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 1) << "-2: the parent handled the key";
    ASSERT_EQ(g_vkeyAsked.size(), 1u);
    // High word 1 is the caret when the key was asked about.
    EXPECT_EQ(g_vkeyAsked[0], MAKEWPARAM(VK_DOWN, 1));

    AnswerVKeyToItem(-1);
    Key(VK_DOWN);
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 2) << "-1: default handling";

    // An item index makes the key act on that item instead of the caret (now 2, a child of 1).
    // Minus collapses an expanded item; plus on it is a no-op.
    AnswerVKeyToItem(1);   // + acts on item 1, which has a child and is expanded
    parent_->clear();
    Key(VK_SUBTRACT);
    EXPECT_EQ(parent_->count(PVLTREEN_LBUTTONDOWN + PVLTREEAREA_BUTTON), 1);
    parent_->clear();
    Key(VK_ADD);
    EXPECT_EQ(parent_->count(PVLTREEN_LBUTTONDOWN + PVLTREEAREA_BUTTON), 0);

    // 99 is no item of four, and not -1 or -2, so the key is dropped and the caret stays at 2.
    AnswerVKeyToItem(99);   // neither an item nor -1 or -2: the key ends there
    Key(VK_DOWN);
    EXPECT_EQ(Send(PVLTREEM_GETCARET), 2);
}

TEST_F(Select, DialogCodes) {
    struct Case {
        UINT message;
        WPARAM key;
        LRESULT code;
    } cases[] = {
        {WM_KEYDOWN, VK_DOWN, 5}, {WM_KEYDOWN, VK_RETURN, 5}, {WM_KEYDOWN, VK_NEXT, 5},
        {WM_KEYDOWN, VK_ADD, 5}, {WM_KEYDOWN, VK_SELECT, 5}, {WM_KEYDOWN, VK_ESCAPE, 1},
        {WM_KEYDOWN, VK_TAB, 1}, {WM_KEYDOWN, 'A', 1}, {WM_CHAR, '\r', 5}, {WM_CHAR, '\n', 5},
        {WM_CHAR, '+', 5}, {WM_CHAR, '-', 5}, {WM_CHAR, 'a', DLGC_WANTARROWS | DLGC_WANTCHARS},
        {WM_CHAR, 'D', DLGC_WANTARROWS | DLGC_WANTCHARS}, {WM_SYSCHAR, 'd', 1},
    };
    for (const Case &c : cases) {
        // The MSG in lParam is the message being asked about. The code depends on its message and
        // key.
        MSG msg = {tree_, c.message, c.key, 0, 0, {0, 0}};
        // 5 is DLGC_WANTARROWS|DLGC_WANTMESSAGE: the tree keeps the keys it acts on. Escape, Tab,
        // key-down letters and Alt letters get only DLGC_WANTARROWS, so the dialog handles them.
        // Typed letters add DLGC_WANTCHARS.
        EXPECT_EQ(Send(WM_GETDLGCODE, c.key, reinterpret_cast<LPARAM>(&msg)), c.code)
            << "message " << c.message << " key " << c.key;
    }
    // Without a MSG, only the arrows are wanted.
    EXPECT_EQ(Send(WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

// A letter typed on the tree, through the dialog manager of its window, is the tree's: it
// presses no button whose underlined letter it is and leaves the focus on the tree. Alt with
// the letter still presses the button.
TEST_F(Select, ALetterTypedOnTheTreePressesNoButton) {
    AddLevels({0, 0});
    const HWND button = CreateWindowA("BUTTON", "&Delete", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 200, 80, 24,
                                      parent_->hwnd(), reinterpret_cast<HMENU>(7), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    SetFocus(tree_);
    parent_->clear();
    for (const WPARAM ch : {WPARAM('d'), WPARAM('D')}) {
        // lParam holds a repeat count of 1 and scan code 0x20, without the Alt bit.
        MSG msg = {tree_, WM_CHAR, ch, 0x00200001, 0, {0, 0}};
        // The dialog manager asks the tree's WM_GETDLGCODE first. DLGC_WANTCHARS keeps the letter
        // away from the button's mnemonic.
        IsDialogMessageA(parent_->hwnd(), &msg);
        pvltest::PumpMessages();
    }
    EXPECT_EQ(parent_->count(BN_CLICKED), 0);
    EXPECT_EQ(GetFocus(), tree_);

    // Bit 29, the context code, marks Alt as held. The tree does not want WM_SYSCHAR, so the
    // mnemonic clicks the button.
    MSG alt = {tree_, WM_SYSCHAR, 'd', 0x20200001, 0, {0, 0}};
    IsDialogMessageA(parent_->hwnd(), &alt);
    pvltest::PumpMessages();
    EXPECT_EQ(parent_->count(BN_CLICKED), 1);
    DestroyWindow(button);
}

TEST_F(Select, InactiveSelectionModes) {
    const struct {
        WPARAM given;
        LRESULT stored;
    } cases[] = {{1, 1}, {2, 2}, {0, 0}, {3, 0}, {static_cast<WPARAM>(-1), 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(Send(PVLTREEM_SETINACTIVESEL, c.given), 0);
        EXPECT_EQ(Send(PVLTREEM_GETINACTIVESEL), c.stored) << c.given;
    }
}

TEST_F(Select, ParentDeletingItemsInsideNotificationsKeepsTheTreeSound) {
    AddLevels({0, 0, 0, 0});
    Send(PVLTREEM_SETSEL, 1);
    Send(PVLTREEM_SETCARET, 1);
    // SELCANCEL comes before the caret moves, so deleting "a" shifts the target "c" from 2 to 1
    // mid-key. The tree must still select "c".
    parent_->onCommand = [this](const pvltest::Notification &n) {
        if (n.code == PVLTREEN_SELCANCEL) Send(PVLTREEM_DELETEITEM, 0);
    };
    Key(VK_DOWN);   // to "c", which the deletion moves from 2 to 1
    parent_->onCommand = nullptr;
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(Send(PVLTREEM_GETSEL), 1);
    EXPECT_EQ(Text(static_cast<int>(Send(PVLTREEM_GETCARET))), "c");

    parent_->onCommand = [this](const pvltest::Notification &n) {
        // Deleting everything at CARETCHANGE leaves no target, so SELCHANGE is never sent and the
        // selection is -1.
        if (n.code == PVLTREEN_CARETCHANGE) Send(PVLTREEM_DELETEALL);
    };
    parent_->clear();
    Key(VK_DOWN);
    parent_->onCommand = nullptr;
    EXPECT_EQ(Send(PVLTREEM_GETCOUNT), 0);
    EXPECT_EQ(Send(PVLTREEM_GETSEL), -1);
    EXPECT_EQ(parent_->count(PVLTREEN_SELCHANGE), 0) << "nothing left to select";
}

TEST_F(Select, ParentChangingItemsWhileTheTopRowMovesLeavesTheCaretOnAShownItem) {
    struct Case {
        const char *what;
        std::function<void(HWND)> react;   // inside the PVLTREEN_TOPCHANGE of End
        const char *caret;   // nullptr: any shown item
        int count;
    } cases[] = {
        {"deletes the first item", [](HWND tree) { SendMessageA(tree, PVLTREEM_DELETEITEM, 0, 0); }, "29", 29},
        {"deletes every item", [](HWND tree) { SendMessageA(tree, PVLTREEM_DELETEALL, 0, 0); }, "", 0},
        {"hides the target", [](HWND tree) { SendMessageA(tree, PVLTREEM_EXPAND, 28, MAKELPARAM(FALSE, FALSE)); }, nullptr, 30},
    };
    for (const Case &c : cases) {
        Create(PVLTREES_NOTIFY, 200, 100);
        // Items "0".."29". Only "29" is at level 1, a child of "28", so collapsing 28 hides the
        // End target.
        for (int i = 0; i < 30; i++) Add(std::to_string(i).c_str(), i == 29 ? 1 : 0);
        // Captures c by reference within this iteration. n.hwndCtl is the tree that sent
        // TOPCHANGE.
        parent_->onCommand = [&](const pvltest::Notification &n) {
            if (n.code == PVLTREEN_TOPCHANGE) c.react(n.hwndCtl);
        };
        Key(VK_END);
        parent_->onCommand = nullptr;
        // Deleting the first item leaves 29 items with the caret on "29". Deleting all leaves
        // caret 0. Collapsing 28 hides 29, so the caret need only be on a shown item.
        ASSERT_EQ(Send(PVLTREEM_GETCOUNT), c.count) << c.what;
        const int caret = static_cast<int>(Send(PVLTREEM_GETCARET));
        if (c.count == 0) {
            EXPECT_EQ(caret, 0) << c.what;
            continue;
        }
        if (c.caret) EXPECT_EQ(Text(caret), c.caret) << c.what;
        EXPECT_TRUE(Send(PVLTREEM_GETITEMSHOWN, caret)) << c.what;
    }
}
