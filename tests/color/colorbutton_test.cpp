// The colour combo's "..." button: geometry, enabled state, focus notifications, keyboard
// moves, and the colour dialog it runs (through a stand-in, never a real modal dialog).
#include "tests/color/colortest.h"
#include "tests/color/colortest_ids.h"
#include <memory>
#include <vector>

using colortest::Control;

namespace {

// Both return a negative value for an inverted rectangle. They are used only on rectangles that
// the Control helper and the combo box report.
int Height(const RECT &rc) { return rc.bottom - rc.top; }
int Width(const RECT &rc) { return rc.right - rc.left; }

// Checks the layout of a control that has a button. The combo's height sets the control's height.
// The button is 5/4 of that height wide, spans the full height and sits flush with the right edge.
// The combo fills what is left, less one pixel. Example: height 20 in a 200-wide control gives a
// 25-wide button at x 175 and a 174-wide combo.
void ExpectSideBySide(const Control &c) {
    const SIZE size = c.clientSize();
    const RECT combo = c.childRect(c.combo);
    const RECT button = c.childRect(c.button);
    const int h = Height(combo);
    // With a zero height, a zero-wide button at the right edge would pass every check below, so
    // the test stops here first.
    ASSERT_GT(h, 0);
    EXPECT_EQ(size.cy, h);
    // Integer division rounds down: a height of 21 gives 105 / 4 = 26.
    const int bw = h * 5 / 4;
    EXPECT_EQ(button.left, size.cx - bw);
    EXPECT_EQ(Width(button), bw);
    EXPECT_EQ(button.top, 0);
    EXPECT_EQ(Height(button), h);
    EXPECT_EQ(combo.left, 0);
    // Subtracting one leaves a one-pixel column between the combo's right edge (cx - bw - 1) and
    // the button's left edge (cx - bw).
    EXPECT_EQ(Width(combo), size.cx - bw - 1);
}

// Records the colour dialogs "shown" and answers with a chosen colour or a cancel.
struct FakeChooseColor {
    // Puts Call in place of the control's colour dialog hook and keeps the previous hook for the
    // destructor. The most recently constructed instance answers every call through the static
    // current pointer. Locals are destroyed in reverse order, so nested instances restore the
    // hooks in the right sequence.
    FakeChooseColor() {
        current = this;
        saved = PvlColor_lpfnChooseColor;
        PvlColor_lpfnChooseColor = Call;
    }
    ~FakeChooseColor() {
        PvlColor_lpfnChooseColor = saved;
        current = nullptr;
    }
    // Records a copy of the request and of the custom-colour slots as they arrived. It then
    // overwrites the first slot, so a later call can show whether the control hands over fresh
    // slots each time. It answers FALSE, a cancel, when ok is cleared; otherwise it writes result
    // as the chosen colour.
    static BOOL WINAPI Call(LPCHOOSECOLORA cc) {
        FakeChooseColor *self = current;
        self->seen.push_back(*cc);
        // CHOOSECOLORA's lpCustColors points to an array of 16 COLORREFs, which is why exactly 16
        // are copied.
        std::vector<COLORREF> slots(cc->lpCustColors, cc->lpCustColors + 16);
        self->slots.push_back(slots);
        cc->lpCustColors[0] = RGB(1, 2, 3);   // the dialog may change them: no memory between calls
        if (!self->ok) return FALSE;
        cc->rgbResult = self->result;
        return TRUE;
    }
    // Set by the constructor and cleared by the destructor; Call reaches the fake only through
    // this pointer.
    static FakeChooseColor *current;
    BOOL (WINAPI *saved)(LPCHOOSECOLORA) = nullptr;
    // ok chooses between a confirmed and a cancelled dialog. result is the colour handed back on
    // confirmation, and the tests compare the control's state against it.
    BOOL ok = TRUE;
    COLORREF result = RGB(12, 34, 56);
    // Each entry is copied before Call writes its answer, so its rgbResult is the starting colour
    // the control offered, not the colour chosen.
    std::vector<CHOOSECOLORA> seen;
    std::vector<std::vector<COLORREF>> slots;
};
FakeChooseColor *FakeChooseColor::current = nullptr;

// The focus notifications among what the parent received (the combo box also reports
// CBN_SELENDCANCEL when it loses the focus).
std::vector<pvltest::Notification> FocusNotes(const pvltest::NotifyParent &parent) {
    // The notes keep their order of arrival, because the focus test compares them by position.
    std::vector<pvltest::Notification> notes;
    for (const auto &note : parent.notes)
        if (note.code == PVLCOLORN_KILLFOCUS || note.code == PVLCOLORN_SETFOCUS || note.code == CBN_KILLFOCUS)
            notes.push_back(note);
    return notes;
}

// Remembers how many notifications the parent had when the control got WM_DESTROY.
struct DestroyMark {
    // Installed over the control's window procedure. On WM_DESTROY it records the parent's
    // notification count before passing the message on. Anything the control sends while or after
    // it is destroyed then shows up as an excess over this mark.
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_DESTROY) notesAtDestroy = static_cast<int>(parent->notes.size());
        return CallWindowProcA(old, hwnd, msg, wParam, lParam);
    }
    static WNDPROC old;
    static const pvltest::NotifyParent *parent;
    static int notesAtDestroy;
};
WNDPROC DestroyMark::old;
const pvltest::NotifyParent *DestroyMark::parent;
// -1 means no WM_DESTROY has been seen yet.
int DestroyMark::notesAtDestroy = -1;

}  // namespace

TEST(ColorButton, PlacedBesideTheComboAtCreationAndOnResize) {
    // The second argument is the control's width, as the clientSize check confirms.
    Control c(PVLCOLORS_CUSTOM, 200);
    ASSERT_TRUE(c.button);
    EXPECT_EQ(pvltest::WindowText(c.button), "...");
    EXPECT_EQ(GetDlgCtrlID(c.button), PVLCOLOR_ID_BUTTON);
    EXPECT_EQ(c.clientSize().cx, 200);
    ExpectSideBySide(c);

    // Keeps the height and changes only the width, so the control must lay out its children again
    // on resizing and still keep the same rule.
    SetWindowPos(c.hwnd, nullptr, 0, 0, 300, c.clientSize().cy, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(c.clientSize().cx, 300);
    ExpectSideBySide(c);

    // The drop-down list is six times the field height.
    EXPECT_TRUE(c.send(CB_SHOWDROPDOWN, TRUE));
    RECT dropped;
    c.send(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    const int h = Height(c.childRect(c.combo));   // some systems leave the field out
    // Either height is accepted. With a field height of 20, the dropped rectangle measures 120
    // where it includes the field and 100 where it leaves it out.
    EXPECT_TRUE(Height(dropped) == 6 * h || Height(dropped) == 5 * h) << Height(dropped) << " " << h;
    c.send(CB_SHOWDROPDOWN, FALSE);
}

// Without PVLCOLORS_CUSTOM no button is made. The combo takes the full width and follows later
// resizes.
TEST(ColorButton, WithoutCustomStyleTheComboFillsTheControl) {
    Control c(0, 180);
    EXPECT_EQ(c.button, nullptr);
    const RECT combo = c.childRect(c.combo);
    EXPECT_EQ(combo.left, 0);
    EXPECT_EQ(Width(combo), 180);
    EXPECT_EQ(c.clientSize().cy, Height(combo));
    SetWindowPos(c.hwnd, nullptr, 0, 0, 120, c.clientSize().cy, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Width(c.childRect(c.combo)), 120);
}

TEST(ColorButton, EnabledOnlyWhileTheCustomItemIsSelected) {
    // From the table: the button is enabled only while the control is enabled and either
    // PVLCOLORS_BUTTONENABLED is set or item 0, the custom item, is selected.
    struct Case {
        DWORD style;
        int select;          // -1: no selection
        bool controlEnabled;
        bool buttonEnabled;
    } cases[] = {
        {PVLCOLORS_CUSTOM, -1, true, false},
        {PVLCOLORS_CUSTOM, 0, true, true},    // "(Custom)"
        {PVLCOLORS_CUSTOM, 3, true, false},
        {PVLCOLORS_CUSTOM, 0, false, false},
        {PVLCOLORS_CUSTOM | PVLCOLORS_BUTTONENABLED, -1, true, true},
        {PVLCOLORS_CUSTOM | PVLCOLORS_BUTTONENABLED, 3, true, true},
        {PVLCOLORS_CUSTOM | PVLCOLORS_BUTTONENABLED, 0, false, false},
        // Created disabled: no WM_ENABLE comes, the button starts disabled all the same.
        {PVLCOLORS_CUSTOM | PVLCOLORS_BUTTONENABLED | WS_DISABLED, -1, false, false},
        {PVLCOLORS_CUSTOM | WS_DISABLED, 0, false, false},
    };
    // A fresh control for each case keeps one case's selection and enabled state from leaking into
    // the next.
    for (const Case &k : cases) {
        Control c(k.style);
        // CB_SETCURSEL with -1 clears the selection.
        c.send(CB_SETCURSEL, k.select);
        // EnableWindow sends WM_ENABLE only when the state actually changes. For the WS_DISABLED
        // cases, passing false sends nothing, which is what those cases probe.
        EnableWindow(c.hwnd, k.controlEnabled);
        EXPECT_EQ(IsWindowEnabled(c.button) != 0, k.buttonEnabled)
            << std::hex << k.style << std::dec << " sel " << k.select << " enabled " << k.controlEnabled;
        EXPECT_EQ(IsWindowEnabled(c.combo) != 0, k.controlEnabled);
    }
}

TEST(ColorButton, ListChangesUpdateTheButton) {
    Control c(PVLCOLORS_CUSTOM);
    c.send(CB_SETCURSEL, 0);
    EXPECT_TRUE(IsWindowEnabled(c.button));
    c.send(CB_DELETESTRING, 0);   // the selection goes with the item
    EXPECT_FALSE(IsWindowEnabled(c.button));

    Control d(PVLCOLORS_CUSTOM);
    d.send(CB_SETCURSEL, 0);
    // Emptying the list drops the selection without any user choice, and the button must still
    // follow.
    d.send(CB_RESETCONTENT);
    EXPECT_FALSE(IsWindowEnabled(d.button));

    // A load that empties the list first takes the selection with it, even when the names
    // cannot be loaded or there are none.
    const PVLCOLOR_LIST missing = {GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDS_TEST_MISSING), nullptr};
    const PVLCOLOR_LIST none = {GetModuleHandleA(nullptr), nullptr, nullptr};
    for (const PVLCOLOR_LIST *list : {&missing, &none}) {
        Control r(PVLCOLORS_CUSTOM);
        r.send(CB_SETCURSEL, 0);
        ASSERT_TRUE(IsWindowEnabled(r.button));
        r.send(PVLCOLORM_LOADCOLORS, TRUE, reinterpret_cast<LPARAM>(list));
        // Both loads ask to empty the list first, so it ends empty whether or not any names were
        // added.
        EXPECT_EQ(r.count(), 0);
        EXPECT_FALSE(IsWindowEnabled(r.button)) << (list == &none ? "no names" : "missing resource");
    }

    // A selection the user makes in the combo box (CBN_SELCHANGE) updates it too.
    Control e(PVLCOLORS_CUSTOM);
    e.send(CB_SETCURSEL, 1);
    SetFocus(e.combo);
    // The key goes straight to the combo's window. Moving up from item 1 lands on item 0, the
    // custom item. That should enable the button through the same path a user's choice takes.
    SendMessageA(e.combo, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(e.send(CB_GETCURSEL), 0);
    EXPECT_TRUE(IsWindowEnabled(e.button));
    // At least one, since the combo may report the change more than once.
    EXPECT_GE(e.parent.count(CBN_SELCHANGE), 1);
}

TEST(ColorButton, FocusNotificationsCarryTheControlAndTheComboForwarded) {
    Control c(PVLCOLORS_CUSTOM | PVLCOLORS_BUTTONENABLED);
    // A second focusable window in the same parent lets focus leave the control without leaving
    // the window.
    HWND other = CreateWindowA("BUTTON", "x", WS_CHILD | WS_VISIBLE, 0, 200, 30, 20, c.parent.hwnd(), nullptr, nullptr, nullptr);
    SetActiveWindow(c.parent.hwnd());
    SetFocus(other);
    // Notifications from creating and focusing the other window are discarded, so only the moves
    // below are counted.
    c.parent.clear();

    SetFocus(c.hwnd);   // passed on to the combo box
    EXPECT_EQ(GetFocus(), c.combo);
    SetFocus(other);
    struct Expected {
        WORD code;
        HWND from;
    } expected[] = {
        {PVLCOLORN_SETFOCUS, c.hwnd}, {CBN_SETFOCUS, c.combo}, {PVLCOLORN_KILLFOCUS, c.hwnd}, {CBN_KILLFOCUS, c.combo},
    };
    const auto notes = FocusNotes(c.parent);
    ASSERT_EQ(notes.size(), 4u);
    for (size_t i = 0; i < 4; i++) {
        EXPECT_EQ(notes[i].code, expected[i].code) << i;
        EXPECT_EQ(notes[i].hwndCtl, expected[i].from) << i;
        EXPECT_EQ(notes[i].id, colortest::kControlId) << i;
    }

    // The button reports its own focus changes as the control's and wears the default look.
    c.parent.clear();
    SetFocus(c.button);
    // The low four bits of a button's style (BS_TYPEMASK) hold its type, so this compares the
    // push-button kind alone.
    EXPECT_EQ(GetWindowLongA(c.button, GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON);
    SetFocus(other);
    EXPECT_EQ(GetWindowLongA(c.button, GWL_STYLE) & 0x0F, BS_PUSHBUTTON);
    const auto buttonNotes = FocusNotes(c.parent);
    ASSERT_EQ(buttonNotes.size(), 2u);
    EXPECT_EQ(buttonNotes[0].code, PVLCOLORN_SETFOCUS);
    EXPECT_EQ(buttonNotes[1].code, PVLCOLORN_KILLFOCUS);
    // Unlike the combo's notifications, which keep the combo's handle, the button's are reported
    // under the control's handle.
    for (const auto &note : buttonNotes) EXPECT_EQ(note.hwndCtl, c.hwnd);
    DestroyWindow(other);
}

TEST(ColorButton, ArrowKeysMoveBetweenComboAndButton) {
    Control c(PVLCOLORS_CUSTOM);
    SetActiveWindow(c.parent.hwnd());
    // Item 3 is an ordinary colour, so the button stays disabled.
    c.send(CB_SETCURSEL, 3);
    SetFocus(c.combo);
    SendMessageA(c.combo, WM_KEYDOWN, VK_RIGHT, 0);   // button disabled: nothing happens
    EXPECT_EQ(GetFocus(), c.combo);
    // The unchanged selection shows the key was not turned into a move in the list either.
    EXPECT_EQ(c.send(CB_GETCURSEL), 3);

    c.send(CB_SETCURSEL, 0);
    SendMessageA(c.combo, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(GetFocus(), c.button);
    SendMessageA(c.button, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(GetFocus(), c.combo);

    // Without a button the combo box keeps the key.
    Control plain(0);
    plain.send(CB_SETCURSEL, 3);
    SetFocus(plain.combo);
    SendMessageA(plain.combo, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(GetFocus(), plain.combo);
}

// The button claims VK_LEFT and VK_RETURN from the dialog manager only while the combo is enabled.
// VK_TAB and VK_RIGHT are never claimed, and DLGC_BUTTON is always reported. Only the combo's
// enabled state changes between cases.
TEST(ColorButton, AsksTheDialogManagerForLeftAndEnterOnly) {
    Control c(PVLCOLORS_CUSTOM | PVLCOLORS_BUTTONENABLED);
    struct Case {
        WPARAM vk;
        bool comboEnabled;
        bool wanted;
    } cases[] = {{VK_LEFT, true, true}, {VK_RETURN, true, true}, {VK_TAB, true, false}, {VK_RIGHT, true, false},
                 {VK_LEFT, false, false}, {VK_RETURN, false, false}};
    for (const Case &k : cases) {
        EnableWindow(c.combo, k.comboEnabled);
        MSG msg = {c.button, WM_KEYDOWN, k.vk, 0, 0, {0, 0}};
        const LRESULT code = SendMessageA(c.button, WM_GETDLGCODE, k.vk, reinterpret_cast<LPARAM>(&msg));
        EXPECT_EQ((code & DLGC_WANTMESSAGE) != 0, k.wanted) << k.vk << " " << k.comboEnabled;
        EXPECT_TRUE(code & DLGC_BUTTON);
    }
}

TEST(ColorButton, ClickWithoutChooseColorOnlyNotifies) {
    // The fake is installed only to prove that, without PVLCOLORS_CHOOSECOLOR, a click runs no
    // dialog.
    FakeChooseColor fake;
    Control c(PVLCOLORS_CUSTOM);
    c.send(CB_SETCURSEL, 0);
    c.parent.clear();
    SendMessageA(c.button, BM_CLICK, 0, 0);
    EXPECT_TRUE(fake.seen.empty());
    EXPECT_EQ(c.parent.count(PVLCOLORN_CUSTOMBUTTON), 1);
    ASSERT_FALSE(c.parent.notes.empty());
    EXPECT_EQ(c.parent.notes.back().hwndCtl, c.hwnd);

    // Enter on the button is a click; other button notifications are dropped.
    SendMessageA(c.button, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(c.parent.count(PVLCOLORN_CUSTOMBUTTON), 2);
    // A double-click command sent to the control as if from the button must not count as another
    // click.
    c.send(WM_COMMAND, MAKEWPARAM(PVLCOLOR_ID_BUTTON, BN_DOUBLECLICKED), reinterpret_cast<LPARAM>(c.button));
    EXPECT_EQ(c.parent.count(PVLCOLORN_CUSTOMBUTTON), 2);
    // No note carries the button's own handle, so its raw notifications never reach the parent.
    for (const auto &note : c.parent.notes) EXPECT_NE(note.hwndCtl, c.button);
}

TEST(ColorButton, ChooseColorStoresTheChosenColour) {
    const DWORD style = PVLCOLORS_CUSTOM | PVLCOLORS_CHOOSECOLOR | PVLCOLORS_BUTTONENABLED;
    struct Case {
        int select;
        BOOL ok;
        bool dialog;
        bool notified;
    } cases[] = {
        {0, TRUE, true, true},     // "(Custom)"
        {6, TRUE, true, true},     // "Red" gets the chosen colour as its data
        {0, FALSE, true, false},   // cancelled
        {-1, TRUE, false, false},  // nothing selected
    };
    for (const Case &k : cases) {
        FakeChooseColor fake;
        fake.ok = k.ok;
        Control c(style);
        c.send(CB_SETCURSEL, k.select);
        c.parent.clear();
        SendMessageA(c.button, BM_CLICK, 0, 0);
        EXPECT_EQ(fake.seen.size(), k.dialog ? 1u : 0u) << k.select;
        EXPECT_EQ(c.parent.count(PVLCOLORN_CUSTOMBUTTON), k.notified ? 1 : 0) << k.select;
        // With the custom item selected, a confirmed dialog sets the custom colour and a cancel
        // leaves it at the unset -100. With Red selected, the chosen colour replaces the item's
        // data instead, and the custom colour stays unset.
        const COLORREF custom = static_cast<COLORREF>(c.send(PVLCOLORM_GETCUSTOMCOLOR));
        if (k.select == 0) {
            EXPECT_EQ(custom, k.ok ? fake.result : static_cast<COLORREF>(-100));
        }
        if (k.select == 6) {
            EXPECT_EQ(c.data(6), fake.result);
            EXPECT_EQ(custom, static_cast<COLORREF>(-100));
        }
    }
}

TEST(ColorButton, ColourDialogStartsFromTheItemEachTimeAfresh) {
    FakeChooseColor fake;
    Control c(PVLCOLORS_CUSTOM | PVLCOLORS_CHOOSECOLOR);
    c.send(CB_SETCURSEL, 0);
    // Two clicks on the custom item. The first starts from the unset -100; the second starts from
    // the colour the first one chose.
    SendMessageA(c.button, BM_CLICK, 0, 0);
    SendMessageA(c.button, BM_CLICK, 0, 0);
    ASSERT_EQ(fake.seen.size(), 2u);
    // The unset custom colour is the first dialog's start; the chosen one the second's.
    EXPECT_EQ(fake.seen[0].rgbResult, static_cast<COLORREF>(-100));
    EXPECT_EQ(fake.seen[1].rgbResult, fake.result);
    for (const CHOOSECOLORA &cc : fake.seen) {
        EXPECT_EQ(cc.hwndOwner, c.parent.hwnd());
        // Without PVLCOLORS_SOLIDCOLORS the flags are exactly CC_RGBINIT | CC_SHOWHELP, so
        // CC_PREVENTFULLOPEN is absent.
        EXPECT_EQ(cc.Flags, static_cast<DWORD>(CC_RGBINIT | CC_SHOWHELP));
    }
    // Every call sees all 16 slots white, even though Call wrote RGB(1, 2, 3) into slot 0 the time
    // before. The slots are filled afresh before each dialog.
    for (const auto &slots : fake.slots)
        for (COLORREF slot : slots) EXPECT_EQ(slot, RGB(255, 255, 255));

    // A default item is edited through its own colour; solid colours keep the dialog small.
    FakeChooseColor second;
    Control d(PVLCOLORS_CUSTOM | PVLCOLORS_CHOOSECOLOR | PVLCOLORS_BUTTONENABLED | PVLCOLORS_SOLIDCOLORS);
    // Item 0 is a default item. Item 1 carries -3, which is below -2 and so opens no dialog.
    const COLORREF colors[] = {PVLCOLOR_DEFAULTITEM, static_cast<COLORREF>(-3), PVLCOLOR_ENDOFLIST};
    PVLCOLOR_LIST list = {nullptr, "Default,None", colors};
    ASSERT_TRUE(d.send(PVLCOLORM_LOADCOLORS, TRUE, reinterpret_cast<LPARAM>(&list)));
    // The default colour becomes the dialog's starting colour for the default item. The dialog's
    // answer is then stored as the new default colour.
    d.send(PVLCOLORM_SETDEFAULTCOLOR, 0, RGB(9, 9, 9));
    d.send(CB_SETCURSEL, 0);
    SendMessageA(d.button, BM_CLICK, 0, 0);
    ASSERT_EQ(second.seen.size(), 1u);
    EXPECT_EQ(second.seen[0].rgbResult, RGB(9, 9, 9));
    EXPECT_TRUE(second.seen[0].Flags & CC_PREVENTFULLOPEN);
    EXPECT_EQ(static_cast<COLORREF>(d.send(PVLCOLORM_GETDEFAULTCOLOR)), second.result);

    d.send(CB_SETCURSEL, 1);   // data below -2: no dialog, no notification
    d.parent.clear();
    SendMessageA(d.button, BM_CLICK, 0, 0);
    EXPECT_EQ(second.seen.size(), 1u);
    EXPECT_EQ(d.parent.count(PVLCOLORN_CUSTOMBUTTON), 0);
}

TEST(ColorButton, NothingReachesTheParentOnceDestroyed) {
    for (bool onButton : {false, true}) {
        Control c(PVLCOLORS_CUSTOM | PVLCOLORS_BUTTONENABLED);
        SetActiveWindow(c.parent.hwnd());
        SetFocus(onButton ? c.button : c.combo);
        ASSERT_EQ(GetFocus(), onButton ? c.button : c.combo);
        // The subclass marks the count at WM_DESTROY. Focus sits on a child of the control, so
        // destruction takes focus away from it, and no focus-loss notification may follow the
        // mark.
        DestroyMark::parent = &c.parent;
        DestroyMark::old = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(c.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DestroyMark::Proc)));
        DestroyWindow(c.hwnd);
        ASSERT_GE(DestroyMark::notesAtDestroy, 0);
        EXPECT_EQ(static_cast<int>(c.parent.notes.size()), DestroyMark::notesAtDestroy) << onButton;
    }
}

TEST(ColorButton, ControlDestroyedWhileTheColourDialogIsOpen) {
    // The parent may close the control while the dialog runs; what the dialog answers then
    // belongs to no control, least of all to one made in its place.
    static HWND s_closed;
    static std::unique_ptr<Control> s_successor;
    struct Closing {
        // The hook destroys the control that opened it. It then builds a new control with the
        // custom item selected, and only then answers with a chosen colour.
        static BOOL WINAPI Call(LPCHOOSECOLORA cc) {
            DestroyWindow(s_closed);
            s_successor = std::make_unique<Control>(PVLCOLORS_CUSTOM | PVLCOLORS_CHOOSECOLOR);
            s_successor->send(CB_SETCURSEL, 0);
            cc->rgbResult = RGB(12, 34, 56);
            return TRUE;
        }
    };
    BOOL (WINAPI *saved)(LPCHOOSECOLORA) = PvlColor_lpfnChooseColor;
    PvlColor_lpfnChooseColor = Closing::Call;
    {
        Control c(PVLCOLORS_CUSTOM | PVLCOLORS_CHOOSECOLOR);
        c.send(CB_SETCURSEL, 0);
        s_closed = c.hwnd;
        c.parent.clear();
        SendMessageA(c.button, BM_CLICK, 0, 0);
        EXPECT_FALSE(IsWindow(c.hwnd));
        ASSERT_TRUE(s_successor);
        // The successor keeps its unset custom colour, and the closed control's parent gets no
        // click notification.
        EXPECT_EQ(static_cast<COLORREF>(s_successor->send(PVLCOLORM_GETCUSTOMCOLOR)), static_cast<COLORREF>(-100));
        EXPECT_EQ(c.parent.count(PVLCOLORN_CUSTOMBUTTON), 0);
    }
    // Restored by hand, since no FakeChooseColor owns this hook. The successor is released before
    // the test ends.
    PvlColor_lpfnChooseColor = saved;
    s_successor.reset();
}

TEST(ColorButton, ParentClosingTheControlOnItsFocusLoss) {
    // An in-place editor closes on losing the focus. The combo box's own notification, which
    // would follow the control's, is then no longer passed on, even with a control made anew.
    Control c(PVLCOLORS_CUSTOM);
    HWND other = CreateWindowA("BUTTON", "x", WS_CHILD | WS_VISIBLE, 0, 200, 30, 20, c.parent.hwnd(), nullptr, nullptr, nullptr);
    SetActiveWindow(c.parent.hwnd());
    SetFocus(c.combo);
    ASSERT_EQ(GetFocus(), c.combo);
    HWND successor = nullptr;
    const HWND closing = c.hwnd, oldCombo = c.combo;
    c.parent.clear();
    // The parent closes the control on its own KILLFOCUS and creates a replacement of the same
    // class in the same parent.
    c.parent.onCommand = [&](const pvltest::Notification &note) {
        if (note.hwndCtl != closing || note.code != PVLCOLORN_KILLFOCUS) return;
        DestroyWindow(closing);
        successor = CreateWindowA(PVLCOLOR_CLASS_GLOBAL, "", WS_CHILD | PVLCOLORS_CUSTOM, 0, 0, 100, 100,
                                  c.parent.hwnd(), nullptr, nullptr, nullptr);
    };
    SetFocus(other);
    c.parent.onCommand = nullptr;
    EXPECT_FALSE(IsWindow(closing));
    ASSERT_TRUE(successor);
    // Exactly one KILLFOCUS comes from the control. The old combo's CBN_KILLFOCUS, which would
    // otherwise follow it, must not appear.
    EXPECT_EQ(c.parent.count(PVLCOLORN_KILLFOCUS), 1);
    for (const auto &note : c.parent.notes) {
        EXPECT_FALSE(note.hwndCtl == oldCombo && note.code == CBN_KILLFOCUS);
    }
    DestroyWindow(successor);
    DestroyWindow(other);
}
