// The colour combo as a window: registration, the instance record's life, creation from a
// dialog template and in a dialog editor, and the messages passed on to the combo box or the
// parent.
#include "tests/color/colortest.h"
#include "tests/color/colortest_ids.h"
#include <algorithm>
#include <vector>

using colortest::Control;

namespace {

// A window whose procedure is the colour combo's but which is made without its class, so that
// the test decides which messages reach it first.
struct BareWindow {
    // Passes every message to the default procedure, so the colour combo's code runs on this
    // window only when a test calls PvlColor_WindowProc on it directly, message by message.
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    BareWindow() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        // Window long 0 is the slot PvlColor_WindowProc uses for its instance record; it starts at
        // 0, which the tests below read as "no record yet".
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ColorBareWindow";
        // Once the class exists a second registration fails; the result is not checked, so each
        // later BareWindow is made from the first registration.
        RegisterClassA(&wc);
        hwnd = CreateWindowA("ColorBareWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    }
    ~BareWindow() { DestroyWindow(hwnd); }
    HWND hwnd;
};

// Records the window long 0 after the control has handled WM_NCDESTROY.
LONG_PTR g_longAfterNcDestroy;
WNDPROC g_colorProc;
// Calls the control's own procedure first and reads window long 0 only afterwards, so it sees what
// the control leaves there once it has handled WM_NCDESTROY rather than the live record pointer.
LRESULT CALLBACK WatchNcDestroy(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallWindowProcA(g_colorProc, hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) g_longAfterNcDestroy = GetWindowLongPtrA(hwnd, 0);
    return result;
}

// Records the messages the inner combo box receives.
std::vector<UINT> g_comboMessages;
std::vector<MSG> g_comboCalls;
WNDPROC g_comboProc;
// Logs each message and its arguments before passing it on unchanged, so the combo box behaves as
// usual; time and point are left zero.
LRESULT CALLBACK WatchCombo(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    g_comboMessages.push_back(msg);
    g_comboCalls.push_back(MSG{hwnd, msg, wParam, lParam, 0, {0, 0}});
    return CallWindowProcA(g_comboProc, hwnd, msg, wParam, lParam);
}

}  // namespace

TEST(ColorWindow, RegistersGlobalAndPrivateClasses) {
    HINSTANCE hInst = GetModuleHandleA(nullptr);
    // Registering again while the class exists still reports success, as does naming the module as
    // its own previous instance.
    EXPECT_TRUE(PvlColor_RegisterClass(hInst, nullptr, TRUE));
    EXPECT_TRUE(PvlColor_RegisterClass(hInst, nullptr, TRUE));   // the global class exists already
    EXPECT_TRUE(PvlColor_RegisterClass(hInst, hInst, FALSE));    // a previous instance registered it
    EXPECT_TRUE(PvlColor_RegisterApp(hInst));
    EXPECT_TRUE(PvlColor_RegisterApp(hInst));
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(hInst, PVLCOLOR_CLASS_PRIVATE, &wc));
    EXPECT_EQ(wc.lpfnWndProc, PvlColor_WindowProc);
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS | CS_PARENTDC));
    EXPECT_EQ(wc.cbWndExtra, static_cast<int>(sizeof(LONG_PTR)));
    EXPECT_EQ(wc.hbrBackground, nullptr);
    ASSERT_TRUE(GetClassInfoA(nullptr, PVLCOLOR_CLASS_GLOBAL, &wc));
    EXPECT_TRUE(wc.style & CS_GLOBALCLASS);
    // After these calls the test still expects the private class to make a working control below.
    PvlColor_UnregisterApp(hInst);
    PvlColor_UnregisterClass(hInst);

    // The private class makes working controls too.
    HWND hwnd = CreateWindowA(PVLCOLOR_CLASS_PRIVATE, "", WS_CHILD, 0, 0, 100, 100, colortest::SharedParent().hwnd(),
                              nullptr, hInst, nullptr);
    ASSERT_TRUE(hwnd);
    // A control without PVLCOLORS_CUSTOM holds 16 colours.
    EXPECT_EQ(SendMessageA(hwnd, CB_GETCOUNT, 0, 0), 16);
    DestroyWindow(hwnd);
}

TEST(ColorWindow, InstanceLivesFromTheFirstMessageToNcDestroy) {
    BareWindow bare;
    // Before the record exists every message is answered with 0 and nothing is made.
    EXPECT_EQ(PvlColor_WindowProc(bare.hwnd, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(PvlColor_WindowProc(bare.hwnd, PVLCOLORM_GETCUSTOMCOLOR, 0, 0), 0);
    EXPECT_EQ(GetWindowLongPtrA(bare.hwnd, 0), 0);

    MINMAXINFO mmi = {};
    // WM_GETMINMAXINFO is the first message that makes the record; the two messages before it were
    // answered without one.
    PvlColor_WindowProc(bare.hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    const LONG_PTR record = GetWindowLongPtrA(bare.hwnd, 0);
    EXPECT_NE(record, 0);
    EXPECT_EQ(reinterpret_cast<PVLCOLOR_INSTANCE *>(record)->hwnd, bare.hwnd);
    PvlColor_WindowProc(bare.hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    EXPECT_EQ(GetWindowLongPtrA(bare.hwnd, 0), record);   // made once

    // After WM_NCDESTROY window long 0 holds -1 rather than 0, which marks the record as gone, so
    // later messages neither find it nor make a new one.
    PvlColor_WindowProc(bare.hwnd, WM_NCDESTROY, 0, 0);
    EXPECT_EQ(GetWindowLongPtrA(bare.hwnd, 0), -1);
    EXPECT_EQ(PvlColor_WindowProc(bare.hwnd, PVLCOLORM_GETCUSTOMCOLOR, 0, 0), 0);
    PvlColor_WindowProc(bare.hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    EXPECT_EQ(GetWindowLongPtrA(bare.hwnd, 0), -1);   // not made again

    // A real control: window long 0 is -1 once the window is gone.
    Control c(PVLCOLORS_CUSTOM);
    EXPECT_EQ(reinterpret_cast<PVLCOLOR_INSTANCE *>(GetWindowLongPtrA(c.hwnd, 0))->hwndCombo, c.combo);
    // Subclasses the control so WatchNcDestroy can read window long 0 right after the control's
    // own WM_NCDESTROY handling.
    g_colorProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(c.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchNcDestroy)));
    DestroyWindow(c.hwnd);
    EXPECT_EQ(g_longAfterNcDestroy, -1);
    // Destroying the control also destroys its combo box and button, which are its child windows.
    EXPECT_FALSE(IsWindow(c.combo));
    EXPECT_FALSE(IsWindow(c.button));
}

TEST(ColorWindow, CreationShapesTheControlAndItsChildren) {
    struct Case {
        DWORD style;
        DWORD comboHas;
        DWORD comboLacks;
        bool listScrolls;   // the combo box hands WS_VSCROLL on to its list
    } cases[] = {
        {0, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_TABSTOP, CBS_SORT | CBS_DISABLENOSCROLL, false},
        {PVLCOLORS_SORT, CBS_SORT, 0, false},
        {PVLCOLORS_VSCROLL, 0, 0, true},
        {PVLCOLORS_DISABLENOSCROLL, CBS_DISABLENOSCROLL, 0, false},
    };
    for (const Case &k : cases) {
        // WS_CLIPCHILDREN is passed in each case to check that the control strips it from its own
        // style.
        Control c(k.style | WS_CLIPCHILDREN);
        ASSERT_TRUE(c.combo);
        const DWORD comboStyle = GetWindowLongA(c.combo, GWL_STYLE);
        EXPECT_EQ(comboStyle & k.comboHas, k.comboHas) << std::hex << k.style;
        EXPECT_EQ(comboStyle & k.comboLacks, 0u) << std::hex << k.style;
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(c.combo, &info));
        // The list's WS_VSCROLL follows PVLCOLORS_VSCROLL alone; with no flags, sorting and
        // disabled scroll bars stay off too.
        EXPECT_EQ((GetWindowLongA(info.hwndList, GWL_STYLE) & WS_VSCROLL) != 0, k.listScrolls) << std::hex << k.style;
        EXPECT_EQ(GetDlgCtrlID(c.combo), colortest::kControlId);
        EXPECT_FALSE(GetWindowLongA(c.hwnd, GWL_STYLE) & WS_CLIPCHILDREN);
        // The control marks itself with this window property, set to 1.
        EXPECT_EQ(GetPropA(c.hwnd, "PruvelColor32"), reinterpret_cast<HANDLE>(1));
        // The control's client height ends where the combo box ends, so the control is only as
        // tall as the closed combo box, not the 120 it was created with.
        EXPECT_EQ(c.clientSize().cy, c.childRect(c.combo).bottom);
    }
}

TEST(ColorWindow, CreatedFromDialogTemplate) {
    colortest::RegisterOnce();
    HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TEST_COLORDLG), nullptr, nullptr, 0);
    ASSERT_TRUE(dlg);
    HWND hwnd = GetDlgItem(dlg, IDC_TEST_COLOR);
    ASSERT_TRUE(hwnd);
    EXPECT_EQ(pvltest::ClassName(hwnd), PVLCOLOR_CLASS_GLOBAL);
    EXPECT_TRUE(SendMessageA(hwnd, PVLCOLORM_GETBUTTON, 0, 0));
    // The control from the template holds 17 items and has a button.
    EXPECT_EQ(SendMessageA(hwnd, CB_GETCOUNT, 0, 0), 17);
    // The dialog's font reaches the combo box, and the control is as high as the closed combo.
    HWND combo = reinterpret_cast<HWND>(SendMessageA(hwnd, PVLCOLORM_GETCOMBOBOX, 0, 0));
    EXPECT_EQ(SendMessageA(hwnd, WM_GETFONT, 0, 0), SendMessageA(dlg, WM_GETFONT, 0, 0));
    RECT rcControl, rcCombo;
    GetClientRect(hwnd, &rcControl);
    GetWindowRect(combo, &rcCombo);
    // The control's client height equals the closed combo box's window height.
    EXPECT_EQ(rcControl.bottom, rcCombo.bottom - rcCombo.top);
    DestroyWindow(dlg);
}

TEST(ColorWindow, DialogEditorShowsASelectedSample) {
    colortest::RegisterOnce();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "DlgEdit";
    RegisterClassA(&wc);
    HWND editor = CreateWindowA("DlgEdit", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
    // The parent's class name is "DlgEdit"; the control made inside it starts with item 2
    // selected.
    HWND hwnd = CreateWindowA(PVLCOLOR_CLASS_GLOBAL, "", WS_CHILD, 0, 0, 100, 100, editor, nullptr, wc.hInstance, nullptr);
    EXPECT_EQ(SendMessageA(hwnd, CB_GETCURSEL, 0, 0), 2);
    DestroyWindow(editor);

    Control c(0);
    // In an ordinary parent the new control has no selection.
    EXPECT_EQ(c.send(CB_GETCURSEL), CB_ERR);
}

TEST(ColorWindow, ComboMessagesGoToTheComboBox) {
    Control c(PVLCOLORS_CUSTOM);
    g_comboProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(c.combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchCombo)));
    // Messages the control hands on to its combo box.
    const UINT forwarded[] = {CB_GETEDITSEL, CB_GETCOUNT, 0x0162, WM_USER + 102, WM_USER + 109, WM_USER + 111,
                              WM_USER + 200, 0x7FFF, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, WM_SETREDRAW};
    for (UINT msg : forwarded) {
        g_comboMessages.clear();
        // Only WM_SETREDRAW gets wParam TRUE, so redrawing is switched back on rather than left
        // off.
        c.send(msg, msg == WM_SETREDRAW, 0);
        EXPECT_NE(std::find(g_comboMessages.begin(), g_comboMessages.end(), msg), g_comboMessages.end()) << std::hex << msg;
    }
    // The control's own requests and WM_APP are handled by the control and never reach the combo
    // box.
    const UINT kept[] = {PVLCOLORM_GETBUTTON, PVLCOLORM_GETCUSTOMCOLOR, WM_APP};
    for (UINT msg : kept) {
        g_comboMessages.clear();
        c.send(msg, 0, 0);
        EXPECT_EQ(std::find(g_comboMessages.begin(), g_comboMessages.end(), msg), g_comboMessages.end()) << std::hex << msg;
    }
    // Puts the combo box's own procedure back so later messages are not logged.
    SetWindowLongPtrA(c.combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_comboProc));

    // The control's text is the combo box's: the name of the selected colour.
    c.send(CB_SETCURSEL, 6);
    EXPECT_EQ(pvltest::WindowText(c.hwnd), "Red");
    EXPECT_EQ(c.send(WM_GETTEXTLENGTH), 3);
    // With the custom item first, "Dk Gray" is found at index 15.
    EXPECT_EQ(c.send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Dk Gray")), 15);
}

TEST(ColorWindow, ColourMessagesAndParentRequests) {
    Control c(PVLCOLORS_CUSTOM);
    PVLCOLOR_COLORS colors = {};
    c.send(PVLCOLORM_GETCOLORS, 0, reinterpret_cast<LPARAM>(&colors));
    // Before any PVLCOLORM_SETCOLORS the colours are the system window text and window colours,
    // with no brush.
    EXPECT_EQ(colors.colorFg, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(colors.colorBg, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(colors.hBrush, nullptr);

    // A stock brush, so the test has nothing to delete.
    HBRUSH brush = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    PVLCOLOR_COLORS set = {RGB(1, 2, 3), RGB(4, 5, 6), brush};
    c.send(PVLCOLORM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&set));
    c.send(PVLCOLORM_GETCOLORS, 0, reinterpret_cast<LPARAM>(&colors));
    EXPECT_EQ(colors.colorFg, RGB(1, 2, 3));
    EXPECT_EQ(colors.colorBg, RGB(4, 5, 6));
    EXPECT_EQ(colors.hBrush, brush);

    // Colour requests of the children are the parent's to answer.
    c.parent.ctlColorBrush = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    HDC hdc = GetDC(c.hwnd);
    // The button's WM_CTLCOLORSTATIC sent to the control returns the parent's brush, and the
    // parent counts exactly one such request.
    EXPECT_EQ(c.send(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(c.button)),
              reinterpret_cast<LRESULT>(c.parent.ctlColorBrush));
    EXPECT_EQ(c.parent.ctlColorStaticCount, 1);
    ReleaseDC(c.hwnd, hdc);
}

TEST(ColorWindow, ShowingTheControlShowsItsChildren) {
    colortest::RegisterOnce();
    HWND hwnd = CreateWindowA(PVLCOLOR_CLASS_GLOBAL, "", WS_CHILD | PVLCOLORS_CUSTOM, 0, 0, 150, 100,
                              colortest::SharedParent().hwnd(), nullptr, nullptr, nullptr);
    HWND combo = reinterpret_cast<HWND>(SendMessageA(hwnd, PVLCOLORM_GETCOMBOBOX, 0, 0));
    HWND button = reinterpret_cast<HWND>(SendMessageA(hwnd, PVLCOLORM_GETBUTTON, 0, 0));
    // The control was made without WS_VISIBLE, and its children take the control's visibility
    // rather than their own.
    EXPECT_FALSE(GetWindowLongA(combo, GWL_STYLE) & WS_VISIBLE);   // the control's WS_ bits
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(combo));
    EXPECT_TRUE(IsWindowVisible(button));
    ShowWindow(hwnd, SW_HIDE);
    EXPECT_FALSE(GetWindowLongA(combo, GWL_STYLE) & WS_VISIBLE);
    DestroyWindow(hwnd);
}

TEST(ColorWindow, FontSetsItemHeightsAndTheControlHeight) {
    Control c(PVLCOLORS_CUSTOM, 240);
    HFONT font = CreateFontA(-22, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    // Reads the font's height from a screen DC so the test has a number to compare the item
    // heights with.
    HDC hdc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);

    // Only the calls made while the control handles WM_SETFONT are logged.
    g_comboProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(c.combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchCombo)));
    g_comboCalls.clear();
    c.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SetWindowLongPtrA(c.combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_comboProc));
    EXPECT_EQ(c.send(WM_GETFONT), reinterpret_cast<LRESULT>(font));
    EXPECT_EQ(SendMessageA(c.button, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    EXPECT_EQ(c.send(CB_GETITEMHEIGHT, 0), tm.tmHeight);
    // The newer look asks for a selection field as high as the text.
    std::vector<LPARAM> fieldHeights;
    // Keeps only CB_SETITEMHEIGHT calls with wParam -1, the selection field; exactly one is
    // expected, asking for the text height.
    for (const MSG &m : g_comboCalls)
        if (m.message == CB_SETITEMHEIGHT && m.wParam == static_cast<WPARAM>(-1)) fieldHeights.push_back(m.lParam);
    EXPECT_EQ(fieldHeights, std::vector<LPARAM>{tm.tmHeight});
    const RECT combo = c.childRect(c.combo);
    EXPECT_EQ(c.clientSize().cy, combo.bottom - combo.top);
    EXPECT_EQ(c.clientSize().cx, 240);
    // The button is five quarters as wide as the combo box is high and sits at the right edge: a
    // 24-pixel combo box gives a 30-pixel button starting at x = 210.
    EXPECT_EQ(c.childRect(c.button).left, 240 - (combo.bottom - combo.top) * 5 / 4);

    // A selection-field height set through the control resizes it: the height plus the frame.
    EXPECT_NE(c.send(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 30), CB_ERR);
    EXPECT_EQ(c.clientSize().cy, 36);
    EXPECT_EQ(c.clientSize().cx, 240);
    DestroyWindow(c.hwnd);
    DeleteObject(font);
}

TEST(ColorWindow, ItemHeightAnsweredBeforeTheComboIsKnown) {
    // The combo box measures its items while it is being created; the answer is the height of
    // a DC's default font.
    Control c(0);
    // Reads the height of the font a fresh DC of the control uses by default.
    HDC hdc = GetDC(c.hwnd);
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    ReleaseDC(c.hwnd, hdc);
    EXPECT_EQ(c.send(CB_GETITEMHEIGHT, 0), tm.tmHeight);
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_COMBOBOX;
    // WM_MEASUREITEM for a combo box item is answered TRUE and filled with the same default-font
    // height.
    EXPECT_TRUE(c.send(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis)));
    EXPECT_EQ(static_cast<int>(mis.itemHeight), tm.tmHeight);
}
