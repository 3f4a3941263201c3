// The tab control's window procedure: creation from templates and CreateWindow, the refusals
// at creation, the window style, sample tabs in a dialog editor, the instance's life, fonts,
// colour forwarding, tooltip notifications and late or misdirected messages.
#include "tests/tabs/tabs_fixture.h"
#include "tests/tabs/tabs_test_rc.h"
#include <vector>

using tabstest::CreateTabs;
using tabstest::Instance;
using tabstest::TabsTest;

namespace {

// Returning TRUE only for WM_INITDIALOG lets the dialog manager set the default focus; every other
// message returns FALSE and gets the dialog manager's default handling.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT msg, WPARAM, LPARAM) {
    return msg == WM_INITDIALOG;
}

// A top-level window of any class name that records every message it receives.
class RecordingWindow {
public:
    // The window passes its own address as the creation parameter, and Proc stores it at
    // WM_NCCREATE. When brush is non-null, the window answers colour messages with it, so a test
    // can tell this parent's answer from the default procedure's.
    explicit RecordingWindow(const char *className, HBRUSH brush = nullptr) : brush_(brush) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = Instance();
        wc.lpszClassName = className;
        // These extra bytes hold the RecordingWindow pointer at offset 0.
        wc.cbWndExtra = sizeof(LONG_PTR);
        RegisterClassA(&wc);   // fails harmlessly when a previous test registered it
        hwnd = CreateWindowExA(0, className, "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                               nullptr, Instance(), this);
    }
    ~RecordingWindow() { DestroyWindow(hwnd); }
    // Counts the recorded occurrences of msg since the last clear. For example, {WM_CTLCOLOREDIT,
    // WM_PAINT, WM_CTLCOLOREDIT} gives 2 for WM_CTLCOLOREDIT.
    int count(UINT msg) const {
        int n = 0;
        for (UINT m : messages) n += m == msg;
        return n;
    }

    HWND hwnd = nullptr;
    // Messages are kept in order of arrival. Any message that comes before WM_NCCREATE finds
    // window long 0 still zero and is not recorded.
    std::vector<UINT> messages;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        // WM_NCCREATE is the first message that carries lpCreateParams, and the pointer is stored
        // before it is read back, so WM_NCCREATE itself is recorded too.
        if (msg == WM_NCCREATE)
            SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA *>(lParam)->lpCreateParams));
        auto *self = reinterpret_cast<RecordingWindow *>(GetWindowLongPtrA(hwnd, 0));
        if (self) {
            self->messages.push_back(msg);
            // The range from WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC covers all seven colour
            // messages. Returning the brush here skips DefWindowProcA for them.
            if (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC && self->brush_)
                return reinterpret_cast<LRESULT>(self->brush_);
            // Clearing the slot means any message after WM_NCDESTROY finds a null pointer and
            // leaves the object alone.
            if (msg == WM_NCDESTROY) SetWindowLongPtrA(hwnd, 0, 0);
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    // The window does not own this brush: the test that passes it also deletes it.
    HBRUSH brush_;
};

}  // namespace

TEST(Creation, FromDialogTemplate) {
    tabstest::RegisterLibrary();
    HWND dlg = CreateDialogParamA(Instance(), MAKEINTRESOURCEA(IDD_TABS_STANDARD), nullptr, PlainDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    HWND tabs = GetDlgItem(dlg, IDC_TABS);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(pvltest::ClassName(tabs), "PruvelTabControl32");
    // A property value of 1 marks the window as a tab control.
    EXPECT_EQ(GetPropA(tabs, "PruvelTabs32"), reinterpret_cast<HANDLE>(1));
    EXPECT_EQ(PvlTabs_GetTabCount(tabs), 0);
    // With no tabs at all, both the current tab and the next tab are reported as -1.
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), -1);
    EXPECT_EQ(PvlTabs_GetNextTab(tabs), -1);

    PVLTABS_CONTROL info = tabstest::ControlInfo(tabs);
    EXPECT_EQ(info.style, PVLTABSSTYLE_STANDARD);
    EXPECT_EQ(info.nRows, 1);
    EXPECT_EQ(info.fClientArea, TRUE);
    EXPECT_EQ(info.fDialog, TRUE);
    EXPECT_EQ(info.fFixed, FALSE);
    EXPECT_EQ(PvlTabs_GetInstance(tabs)->nVersion, PVLTABS_2_0);
    EXPECT_TRUE(PvlTabs_GetInstance(tabs)->fRedraw);

    PVLTABS_COLORS colors;
    // Every byte is set to 0x11 first, so a field that PvlTabs_GetCtlColors leaves untouched shows
    // the filler instead of passing by chance.
    FillMemory(&colors, sizeof colors, 0x11);
    PvlTabs_GetCtlColors(tabs, &colors);
    for (COLORREF c : {colors.colorBg, colors.colorFg, colors.color1, colors.color2, colors.color3, colors.color4})
        EXPECT_EQ(c, PVLTABS_NOCOLOR);
    DestroyWindow(dlg);
}

TEST(Creation, PrivateClassAfterRegisterApp) {
    tabstest::RegisterLibrary();
    // After PvlTabs_RegisterApp, the class name without the "32" can be created from this
    // instance. PvlTabs_UnregisterApp at the end removes it again for the tests that follow.
    ASSERT_TRUE(PvlTabs_RegisterApp(Instance()));
    pvltest::NotifyParent parent(400, 300, WS_OVERLAPPEDWINDOW);
    HWND tabs = CreateWindowExA(0, "PruvelTabControl", "", WS_CHILD, 0, 0, 100, 50, parent.hwnd(), nullptr,
                                Instance(), nullptr);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(PvlTabs_AddTab(tabs, "One"), 0);
    DestroyWindow(tabs);
    PvlTabs_UnregisterApp(Instance());
}

// The low byte of the window style picks the style; the control replaces the whole low word
// with the style's bits and adds WS_CLIPCHILDREN, keeping the creator's upper word.
TEST(Creation, StyleByteDecidesAndLowWordIsReplaced) {
    tabstest::RegisterLibrary();
    pvltest::NotifyParent parent(400, 300, WS_OVERLAPPEDWINDOW);
    struct Case {
        DWORD lowWord;
        bool created;
    } cases[] = {
        {0x0000, true},
        {0xFF00, true},    // bits 8..15 from the creator are replaced
        {0x0019, false},   // style 25 does not exist
        {0xFF19, false},
        {0x00FF, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lowWord);
        // The GDI count is taken for each case, so both a control created and destroyed and a
        // refused one must leave the count unchanged.
        const long gdi = pvltest::LiveGdiObjects();
        HWND tabs = CreateTabs(parent.hwnd(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | c.lowWord);
        // Only the low byte decides. For example, 0xFF00 has low byte 0 and is created, 0x19 is
        // style 25 and is refused, and 0x00FF is style 255 and is refused.
        EXPECT_EQ(tabs != nullptr, c.created);
        if (tabs) {
            const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(tabs, GWL_STYLE));
            // For a creator word of 0xFF00, the control rewrites the low word to style 0's
            // wStyleBits. The next line pins that value to 0x3F00, tying the table to the literal.
            EXPECT_EQ(LOWORD(style), PvlTabs_StyleInfo[0].wStyleBits);
            EXPECT_EQ(LOWORD(style), 0x3F00);
            EXPECT_TRUE(style & WS_CLIPCHILDREN);
            EXPECT_TRUE(style & WS_TABSTOP);
            EXPECT_TRUE(style & WS_CHILD);
            DestroyWindow(tabs);
        }
        EXPECT_EQ(pvltest::LiveGdiObjects(), gdi);
    }
}

TEST(Creation, UnavailableStyleIsRefused) {
    tabstest::RegisterLibrary();
    pvltest::NotifyParent parent(400, 300, WS_OVERLAPPEDWINDOW);
    {
        // Inside each block one style is made unavailable for the block's lifetime. The creation
        // after the blocks shows style 0 usable again once its scope has ended.
        tabstest::ScopedStyleInfo unavailable(1, 0x2F, 0);
        EXPECT_EQ(CreateTabs(parent.hwnd(), WS_CHILD | PVLTABSSTYLE_STANDARD_LEFT), nullptr);
    }
    {
        tabstest::ScopedStyleInfo unavailable(0, 0x3F, 0);
        EXPECT_EQ(CreateTabs(parent.hwnd(), WS_CHILD | PVLTABSSTYLE_STANDARD), nullptr);
    }
    HWND tabs = CreateTabs(parent.hwnd(), WS_CHILD | PVLTABSSTYLE_STANDARD);
    EXPECT_NE(tabs, nullptr);
    DestroyWindow(tabs);
}

namespace {

// What a refused control still holds when its window goes; the system may destroy such a
// window without WM_DESTROY.
struct RefusedRemains {
    // Set when WM_NCDESTROY reached the watching procedure.
    bool seen = false;
    // Set when the instance still held a non-null hComCtl32 at WM_NCDESTROY.
    bool library = false;
    // Set when the tab-control property was still on the window at WM_NCDESTROY.
    bool property = false;
};
RefusedRemains g_refused;

LRESULT CALLBACK WatchingTabsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCDESTROY) {
        const LONG_PTR value = GetWindowLongPtrA(hwnd, 0);
        // Window long 0 holds 0 before any instance and -1 after release, as
        // Instance.AllocatedOnly... shows, so only other values are read as an instance.
        const auto *ctl = value && value != -1 ? reinterpret_cast<const PVLTABS_INSTANCE *>(value) : nullptr;
        g_refused.seen = true;
        g_refused.library = ctl && ctl->hComCtl32;
        g_refused.property = GetPropA(hwnd, PVLTABS_PROP_TABCONTROL) != nullptr;
    }
    // Every message, WM_NCDESTROY included, goes on to the real procedure afterwards, so the check
    // sees the state just before the release.
    return PvlTabs_WindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

TEST(Creation, RefusedCreationKeepsNothingLoaded) {
    tabstest::RegisterLibrary();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WatchingTabsProc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = Instance();
    wc.lpszClassName = "WatchedTabControl";
    // The class must be new here; it is unregistered at the end so a repeated run can register it
    // again.
    ASSERT_TRUE(RegisterClassA(&wc));
    tabstest::ScopedStyleInfo unavailable(1, 0x2F, 0);
    // These are two ways creation is refused: style 25, which does not exist, and STANDARD_LEFT,
    // which the ScopedStyleInfo above makes unavailable.
    for (DWORD style : {DWORD{25}, DWORD{PVLTABSSTYLE_STANDARD_LEFT}}) {
        SCOPED_TRACE(style);
        // The record is reset before each case, so one case's WM_NCDESTROY cannot satisfy the
        // next.
        g_refused = RefusedRemains();
        EXPECT_EQ(CreateWindowExA(0, "WatchedTabControl", "", WS_POPUP | style, 0, 0, 100, 80, nullptr, nullptr,
                                  Instance(), nullptr),
                  nullptr);
        EXPECT_TRUE(g_refused.seen);
        EXPECT_FALSE(g_refused.library) << "COMCTL32.DLL stays loaded";
        EXPECT_FALSE(g_refused.property);
    }
    UnregisterClassA("WatchedTabControl", Instance());
}

TEST(Creation, DialogEditorHostGetsFourSampleTabs) {
    tabstest::RegisterLibrary();
    // The control's host is a STATIC whose parent has the class "DlgEdit". That ancestry alone
    // gives the sample tabs, fFixed TRUE and fDialog FALSE.
    RecordingWindow editor("DlgEdit");
    HWND host = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 380, 260, editor.hwnd, nullptr,
                                Instance(), nullptr);
    HWND tabs = CreateTabs(host);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(PvlTabs_GetTabCount(tabs), 4);
    for (int i = 0; i < 4; i++) {
        // For i = 0 the expected label is "&1", up to "&4" for i = 3.
        const std::string expected = "&" + std::to_string(i + 1);
        EXPECT_EQ(tabstest::Label(tabs, i), expected);
    }
    PVLTABS_CONTROL info = tabstest::ControlInfo(tabs);
    EXPECT_EQ(info.fFixed, TRUE);
    EXPECT_EQ(info.fDialog, FALSE);
    EXPECT_EQ(PvlTabs_GetCurrentTab(tabs), 0);
}

TEST(Creation, OrdinaryHostGetsNoSampleTabs) {
    tabstest::RegisterLibrary();
    RecordingWindow host("PvlTestOrdinaryHost");
    // The control is a child of host and goes with it when host's destructor destroys the window.
    HWND tabs = CreateTabs(host.hwnd);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(PvlTabs_GetTabCount(tabs), 0);
    EXPECT_EQ(tabstest::ControlInfo(tabs).fDialog, TRUE);
}

// Creating and destroying a control with tabs, texts, a font and a layout leaves no GDI object.
TEST_F(TabsTest, DestroyReleasesEverything) {
    // The fixture's control is destroyed before the baseline is taken, so that control is outside
    // the counts.
    DestroyWindow(tabs);
    const long gdi = pvltest::LiveGdiObjects();
    const long dcs = pvltest::LiveDCs();
    HFONT font = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    // Running five rounds means one object kept per round would show as a difference of at least
    // five.
    for (int round = 0; round < 5; round++) {
        tabs = CreateTabs(parent->hwnd());
        ASSERT_NE(tabs, nullptr);
        SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        AddTabs(6);
        PvlTabs_SetToolTip(tabs, 1, "Tip");
        pvltest::Render(tabs);
        DestroyWindow(tabs);
    }
    // The test owns the font. It is deleted only after the last control using it is gone, and
    // before the final count.
    DeleteObject(font);
    EXPECT_EQ(pvltest::LiveGdiObjects(), gdi);
    EXPECT_EQ(pvltest::LiveDCs(), dcs);
}

// Creation and destruction messages sent by a program to a live control change nothing.
TEST_F(TabsTest, RepeatedCreateMessagesLeaveTheControlAlone) {
    AddTabs(2);
    const long gdi = pvltest::LiveGdiObjects();
    CREATESTRUCTA cs = {};
    // 0x19 is style 25, which real creation refuses. On a live control the message answers 0 and
    // changes nothing.
    cs.style = WS_CHILD | 0x19;
    EXPECT_EQ(SendMessageA(tabs, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)), 0);
    // A WM_CREATE with no CREATESTRUCT is answered with -1, and the control keeps its two tabs as
    // the next lines check.
    EXPECT_EQ(SendMessageA(tabs, WM_CREATE, 0, 0), -1);
    EXPECT_EQ(pvltest::LiveGdiObjects(), gdi);
    EXPECT_EQ(PvlTabs_GetTabCount(tabs), 2);
    EXPECT_EQ(tabstest::Label(tabs, 1), "Tab 1");
}

// A window of another class whose procedure hands messages on to the control's procedure only
// when the test says so: the control's procedure then meets a window in every state.
namespace {
bool g_forwardToTabs = false;
LRESULT CALLBACK LateProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // While the flag is false, creation never reaches PvlTabs_WindowProc, so the window exists
    // with long 0 still zero and the test drives the control's procedure by hand.
    if (g_forwardToTabs) return PvlTabs_WindowProc(hwnd, msg, wParam, lParam);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
}  // namespace

TEST(Instance, AllocatedOnlyByNcCreateOrGetMinMaxInfoAndReleasedForGood) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = LateProc;
    wc.hInstance = Instance();
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.lpszClassName = "PvlTestLateTabs";
    // The result is not checked: an earlier test in the same process may already have registered
    // the class.
    RegisterClassA(&wc);
    g_forwardToTabs = false;
    HWND hwnd = CreateWindowExA(0, "PvlTestLateTabs", "", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr, Instance(), nullptr);
    ASSERT_NE(hwnd, nullptr);

    // Before an instance exists: library messages answer 0 and allocate nothing.
    EXPECT_EQ(PvlTabs_AddTab(hwnd, "x"), 0);
    EXPECT_EQ(PvlTabs_GetTabCount(hwnd), 0);
    EXPECT_EQ(PvlTabs_WindowProc(hwnd, WM_SETFONT, 0, 0), 0);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), 0);

    MINMAXINFO mmi = {};
    // WM_GETMINMAXINFO allocates an instance, because the system can send it before WM_NCCREATE.
    PvlTabs_WindowProc(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    const LONG_PTR instance = GetWindowLongPtrA(hwnd, 0);
    EXPECT_NE(instance, 0);
    EXPECT_EQ(reinterpret_cast<PVLTABS_INSTANCE *>(instance)->hwnd, hwnd);
    // Not created: the window is still no tab control for the other modules.
    EXPECT_EQ(PvlTabs_GetInstance(hwnd), nullptr);

    PvlTabs_WindowProc(hwnd, WM_NCDESTROY, 0, 0);
    // After release the slot holds -1 rather than 0. The next WM_GETMINMAXINFO sees that mark and
    // allocates nothing.
    EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), -1);
    // Released: nothing allocates again, nothing answers.
    PvlTabs_WindowProc(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), -1);
    EXPECT_EQ(PvlTabs_GetTabCount(hwnd), 0);
    EXPECT_EQ(PvlTabs_GetInstance(hwnd), nullptr);

    // With forwarding on, the real WM_DESTROY and WM_NCDESTROY reach a procedure whose instance is
    // already released.
    g_forwardToTabs = true;
    DestroyWindow(hwnd);
    g_forwardToTabs = false;
}

// After WM_DESTROY and WM_NCDESTROY reached the procedure of a window that lives on, every
// message is answered as for a window without an instance.
TEST_F(TabsTest, ReleasedControlAnswersLikeTheDefaultProcedure) {
    AddTabs(3);
    PvlTabs_WindowProc(tabs, WM_DESTROY, 0, 0);
    PvlTabs_WindowProc(tabs, WM_NCDESTROY, 0, 0);
    EXPECT_EQ(GetWindowLongPtrA(tabs, 0), -1);
    EXPECT_EQ(GetPropA(tabs, "PruvelTabs32"), nullptr);
    EXPECT_EQ(PvlTabs_GetTabCount(tabs), 0);
    EXPECT_EQ(PvlTabs_AddTab(tabs, "late"), 0);
    EXPECT_EQ(PvlTabs_WindowProc(tabs, WM_GETFONT, 0, 0), 0);
    char buf[8] = "x";
    EXPECT_EQ(PvlTabs_GetTabLabel(tabs, 0, buf), 0);
    // Painting, sizing and redrawing a released control carry no expectations; the test requires
    // only that they return.
    pvltest::Render(tabs);
    SendMessageA(tabs, WM_SIZE, 0, MAKELPARAM(10, 10));
    RedrawWindow(tabs, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

// Window long 0 of a dialog holds its message result; the control's procedure must never take
// it for an instance when a program hands it the wrong window.
TEST(Instance, DialogWindowIsNoTabControl) {
    tabstest::RegisterLibrary();
    HWND dlg = CreateDialogParamA(Instance(), MAKEINTRESOURCEA(IDD_TABS_STANDARD), nullptr, PlainDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    // DWLP_MSGRESULT is offset 0 of a dialog's extra bytes. It gets a value that is neither 0 nor
    // -1, the markers above, so the dialog must be refused on other grounds.
    SetWindowLongPtrA(dlg, DWLP_MSGRESULT, 0x12345678);
    EXPECT_EQ(PvlTabs_GetInstance(dlg), nullptr);
    EXPECT_EQ(PvlTabs_GetTabCount(dlg), 0);
    EXPECT_EQ(PvlTabs_AddTab(dlg, "x"), 0);
    PVLTABS_CONTROL info = {};
    EXPECT_FALSE(PvlTabs_GetControlInfo(dlg, &info));
    // An unchanged value shows that none of the calls wrote to the dialog's slot.
    EXPECT_EQ(GetWindowLongPtrA(dlg, DWLP_MSGRESULT), 0x12345678);
    // A null window handle is answered with 0.
    EXPECT_EQ(PvlTabs_GetTabCount(nullptr), 0);
    DestroyWindow(dlg);
}

TEST_F(TabsTest, SetFontKeepsTheFontAndItsMetrics) {
    // Before any WM_SETFONT, the control reports the stock system font.
    EXPECT_EQ(PvlTabs_WindowProc(tabs, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(GetStockObject(SYSTEM_FONT)));

    HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    EXPECT_EQ(SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE), 0);
    EXPECT_EQ(SendMessageA(tabs, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    HDC hdc = GetDC(nullptr);
    // The test measures the same font itself and puts the old object back before releasing the
    // screen DC, so the control's cached metrics can be compared.
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    EXPECT_EQ(ctl()->tm.tmHeight, tm.tmHeight);
    EXPECT_EQ(ctl()->tm.tmWeight, FW_BOLD);

    // NULL, and a handle that is no font, stand for the system font.
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    for (WPARAM given : {WPARAM(0), reinterpret_cast<WPARAM>(pen)}) {
        SendMessageA(tabs, WM_SETFONT, given, FALSE);
        EXPECT_EQ(SendMessageA(tabs, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(GetStockObject(SYSTEM_FONT)));
    }
    DeleteObject(pen);
    // The control is destroyed before the font it was given is deleted.
    DestroyWindow(tabs);
    DeleteObject(font);
}

TEST_F(TabsTest, RepeatedFontChangesLeakNothing) {
    AddTabs(4);
    HFONT font = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    // The baseline is taken after the first set, so objects the control builds for this font
    // already count. The last set at 373 brings it back to that state.
    SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    const long gdi = pvltest::LiveGdiObjects();
    for (int i = 0; i < 50; i++) {
        // Odd i gives the font and even i gives NULL; redraw is requested when i is a multiple of
        // 3. For example, i = 3 sets the font with redraw, and i = 4 sets NULL without it.
        SendMessageA(tabs, WM_SETFONT, i % 2 ? reinterpret_cast<WPARAM>(font) : 0, i % 3 == 0);
    }
    SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(pvltest::LiveGdiObjects(), gdi);
    DestroyWindow(tabs);
    DeleteObject(font);
}

// While the redraw flag is off, tab changes leave the layout as it was; turning it on lays out.
TEST_F(TabsTest, SetRedrawHoldsTheLayoutUntilItIsOnAgain) {
    AddTabs(1);
    // This copy holds the tab's place from before the redraw flag goes off.
    const PVLTABS_TAB first = ctl()->Tabs[0];
    ASSERT_GT(first.cx, 0);
    EXPECT_EQ(SendMessageA(tabs, WM_SETREDRAW, FALSE, 0), 0);
    EXPECT_FALSE(ctl()->fRedraw);
    EXPECT_EQ(GetWindowLongPtrA(tabs, GWL_STYLE) & WS_VISIBLE, WS_VISIBLE);   // not the default procedure's
    PvlTabs_InsertTab(tabs, 0, "A much longer label in front");
    PvlTabs_AddTab(tabs, "Last");
    // The insert at 0 moved the original tab to index 1.
    EXPECT_EQ(ctl()->Tabs[1].x, first.x);     // the old tab keeps its old place
    EXPECT_EQ(ctl()->Tabs[1].cx, first.cx);
    EXPECT_EQ(ctl()->Tabs[0].cx, 0);          // the new tabs have none yet
    EXPECT_EQ(ctl()->Tabs[2].cx, 0);

    EXPECT_EQ(SendMessageA(tabs, WM_SETREDRAW, TRUE, 0), 0);
    EXPECT_TRUE(ctl()->fRedraw);
    for (int i = 0; i < 3; i++) EXPECT_GT(ctl()->Tabs[i].cx, 0) << i;
    EXPECT_GT(ctl()->Tabs[0].cx, first.cx);
    // The original tab moves right because the longer label now stands in front of it.
    EXPECT_GT(ctl()->Tabs[1].x, first.x);
}

TEST_F(TabsTest, EraseBackgroundPaintsNothing) {
    // The DIB starts magenta; an unchanged pixel shows that WM_ERASEBKGND drew nothing.
    pvltest::Dib dib(50, 50, RGB(255, 0, 255));
    EXPECT_EQ(SendMessageA(tabs, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dib.dc()), 0), 0);
    EXPECT_EQ(dib.pixel(5, 5), RGB(255, 0, 255));
}

TEST(ColourMessages, FiveGoToTheParentAndTwoStayWithTheDefaultProcedure) {
    tabstest::RegisterLibrary();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // The parent answers every colour message with brush, so a result equal to brush proves the
    // message went to the parent.
    RecordingWindow parent("PvlTestColourParent", brush);
    HWND tabs = CreateTabs(parent.hwnd);
    ASSERT_NE(tabs, nullptr);
    HDC hdc = GetDC(tabs);
    struct Case {
        UINT msg;
        bool forwarded;
    } cases[] = {
        {WM_CTLCOLOREDIT, true},      {WM_CTLCOLORLISTBOX, true}, {WM_CTLCOLORBTN, true},
        {WM_CTLCOLORSCROLLBAR, true}, {WM_CTLCOLORSTATIC, true},  {WM_CTLCOLORDLG, false},
        {WM_CTLCOLORMSGBOX, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.msg);
        parent.messages.clear();
        // The control itself is passed as the child in lParam.
        const LRESULT result = SendMessageA(tabs, c.msg, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(tabs));
        EXPECT_EQ(parent.count(c.msg), c.forwarded ? 1 : 0);
        if (c.forwarded) EXPECT_EQ(result, reinterpret_cast<LRESULT>(brush));
        else EXPECT_NE(result, reinterpret_cast<LRESULT>(brush));
    }
    ReleaseDC(tabs, hdc);
    DestroyWindow(tabs);

    // Without a parent the default procedure answers.
    HWND lonely = CreateTabs(nullptr, WS_POPUP, 0, 0, 100, 50, 0);
    ASSERT_NE(lonely, nullptr);
    hdc = GetDC(lonely);
    EXPECT_EQ(SendMessageA(lonely, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), 0),
              DefWindowProcA(lonely, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), 0));
    ReleaseDC(lonely, hdc);
    DestroyWindow(lonely);
    DeleteObject(brush);
}

TEST_F(TabsTest, ToolTipNotificationsReachTheParentOnlyFromTheToolTip) {
    HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, 0, 0, 0, 0, tabs, nullptr, Instance(), nullptr);
    ASSERT_NE(tip, nullptr);
    // The tooltip is stored in the instance directly, so the test can send notifications that
    // appear to come from it.
    ctl()->hwndToolTip = tip;
    EXPECT_EQ(PvlTabs_GetToolTipWindow(tabs), tip);

    struct Case {
        HWND from;
        UINT code;
        WORD expected;   // 0: no notification
    } cases[] = {
        {tip, static_cast<UINT>(TTN_SHOW), PVLTABSN_TTSHOW},
        {tip, static_cast<UINT>(TTN_POP), PVLTABSN_TTPOP},
        {tip, static_cast<UINT>(TTN_GETDISPINFOA), 0},
        {parent->hwnd(), static_cast<UINT>(TTN_SHOW), 0},
    };
    for (const Case &c : cases) {
        parent->clear();
        // The fields are hwndFrom, idFrom and code. Only hwndFrom decides whether the sender is
        // the control's tooltip.
        NMHDR hdr = {c.from, 0, c.code};
        SendMessageA(tabs, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hdr));
        if (c.expected) {
            ASSERT_EQ(parent->notes.size(), 1u);
            EXPECT_EQ(parent->notes[0].code, c.expected);
            // The note carries the fixture control's identifier, 1, and the control's own handle.
            EXPECT_EQ(parent->notes[0].id, 1);
            EXPECT_EQ(parent->notes[0].hwndCtl, tabs);
        } else {
            EXPECT_TRUE(parent->notes.empty());
        }
    }
    SendMessageA(tabs, WM_NOTIFY, 0, 0);   // no header at all

    // A tooltip window destroyed from outside is forgotten at the next message.
    DestroyWindow(tip);
    SendMessageA(tabs, WM_NULL, 0, 0);
    // The handle is cleared instead of pointing at the destroyed window.
    EXPECT_EQ(PvlTabs_GetToolTipWindow(tabs), nullptr);
}
