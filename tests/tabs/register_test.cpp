// Registration: the global and private classes with their attributes, repeated registration,
// the resource instance, the hook and the idle message of the application, the gray dialog
// class and the style table.
#include "tests/tabs/tabs_fixture.h"
#include "tests/tabs/tabs_test_rc.h"
#include <string>

using tabstest::Instance;

namespace {

// Wraps GetClassInfoA so a missing class is reported by name and the test goes on. The struct
// starts zeroed, so on failure the field checks that follow fail cleanly instead of reading
// uninitialized memory.
WNDCLASSA ClassInfo(HINSTANCE hInstance, const char *name) {
    WNDCLASSA wc = {};
    EXPECT_TRUE(GetClassInfoA(hInstance, name, &wc)) << name;
    return wc;
}

// Returns TRUE only for WM_INITDIALOG, so the dialog manager sets the default focus. Every other
// message returns FALSE and falls through to the default handling of the registered dialog class.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT msg, WPARAM, LPARAM) {
    return msg == WM_INITDIALOG;
}

}  // namespace

// The first registration records the given instance in PvlTabs_hInstRes. Calling again with the
// same arguments must also return TRUE, so an already existing class is not treated as a failure.
TEST(Register, ClassesHaveTheirAttributesAndASecondRegistrationSucceeds) {
    ASSERT_TRUE(PvlTabs_RegisterClasses(Instance(), nullptr, FALSE));
    EXPECT_EQ(PvlTabs_hInstRes, Instance());
    EXPECT_TRUE(PvlTabs_RegisterClasses(Instance(), nullptr, FALSE));

    // The control class has exactly one LONG_PTR of window extra and no class background brush, so
    // any background the control shows must come from its own painting.
    const WNDCLASSA tabs = ClassInfo(Instance(), "PruvelTabControl32");
    EXPECT_EQ(tabs.lpfnWndProc, PvlTabs_WindowProc);
    EXPECT_EQ(tabs.style, static_cast<UINT>(CS_DBLCLKS));
    EXPECT_EQ(tabs.cbWndExtra, static_cast<int>(sizeof(LONG_PTR)));
    EXPECT_EQ(tabs.cbClsExtra, 0);
    EXPECT_EQ(tabs.hIcon, nullptr);
    EXPECT_EQ(tabs.hbrBackground, nullptr);
    EXPECT_EQ(tabs.hCursor, LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(tabs.lpszMenuName, nullptr);

    // DLGWINDOWEXTRA lets the dialog manager create dialogs of this class. Its class background is
    // the stock light gray brush.
    const WNDCLASSA gray = ClassInfo(Instance(), "PruvelGrayDialog32");
    EXPECT_EQ(gray.lpfnWndProc, PvlTabs_GrayDialogProc);
    EXPECT_EQ(gray.style, static_cast<UINT>(CS_DBLCLKS));
    EXPECT_EQ(gray.cbWndExtra, DLGWINDOWEXTRA);
    EXPECT_EQ(gray.hbrBackground, GetStockObject(LTGRAY_BRUSH));
    EXPECT_EQ(gray.hIcon, LoadIcon(nullptr, IDI_APPLICATION));
    EXPECT_EQ(gray.hCursor, LoadCursor(nullptr, IDC_ARROW));
}

// With a previous instance the classes exist already; the resource instance is still taken
// unless the classes are global.
TEST(Register, PreviousInstanceOnlyRecordsTheResourceInstance) {
    // The user32 module handle serves as a second instance distinct from the test's own. With
    // Instance() passed as the previous instance, the call succeeds without registering classes
    // under `other`, yet `other` becomes the resource instance.
    HINSTANCE other = GetModuleHandleA("user32.dll");
    EXPECT_TRUE(PvlTabs_RegisterClasses(other, Instance(), FALSE));
    EXPECT_EQ(PvlTabs_hInstRes, other);
    WNDCLASSA wc;
    EXPECT_FALSE(GetClassInfoA(other, "PruvelTabControl32", &wc) && wc.hInstance == other);
    // With the third argument TRUE, even a successful call leaves PvlTabs_hInstRes at `other`.
    EXPECT_TRUE(PvlTabs_RegisterClasses(Instance(), Instance(), TRUE));
    EXPECT_EQ(PvlTabs_hInstRes, other);
    // A plain call restores the test's instance as the resource instance, which later tests rely
    // on.
    EXPECT_TRUE(PvlTabs_RegisterClasses(Instance(), nullptr, FALSE));
    EXPECT_EQ(PvlTabs_hInstRes, Instance());
}

TEST(Register, ApplicationGetsPrivateClassesHookAndIdleMessage) {
    tabstest::RegisterLibrary();
    // The flag is forced FALSE first, so the TRUE read after RegisterApp shows that RegisterApp
    // detects the shell again.
    PvlTabs_SetNewShellForTesting(FALSE);
    ASSERT_TRUE(PvlTabs_RegisterApp(Instance()));
    EXPECT_TRUE(PvlTabs_IsNewShell());   // wine reports a new Windows NT
    ASSERT_NE(PvlTabs_hHook, nullptr);
    EXPECT_EQ(PvlTabs_uIdleMessage, RegisterWindowMessageA("PruvelTabsIdleMessage32"));
    // Values from RegisterWindowMessageA lie from 0xC000 through 0xFFFF, so this confirms the idle
    // message is a registered one rather than a fixed constant.
    EXPECT_GE(PvlTabs_uIdleMessage, 0xC000u);

    // The application's classes drop the 32 suffix but keep the same procedure, style and extra
    // bytes.
    const WNDCLASSA tabs = ClassInfo(Instance(), "PruvelTabControl");
    EXPECT_EQ(tabs.lpfnWndProc, PvlTabs_WindowProc);
    EXPECT_EQ(tabs.style, static_cast<UINT>(CS_DBLCLKS));
    EXPECT_EQ(tabs.cbWndExtra, static_cast<int>(sizeof(LONG_PTR)));
    const WNDCLASSA gray = ClassInfo(Instance(), "PruvelGrayDialog");
    EXPECT_EQ(gray.lpfnWndProc, PvlTabs_GrayDialogProc);
    EXPECT_EQ(gray.cbWndExtra, DLGWINDOWEXTRA);
    EXPECT_EQ(gray.hbrBackground, GetStockObject(LTGRAY_BRUSH));

    // A second registration keeps the one hook.
    const HHOOK hook = PvlTabs_hHook;
    EXPECT_TRUE(PvlTabs_RegisterApp(Instance()));
    EXPECT_EQ(PvlTabs_hHook, hook);

    // Unregistering clears PvlTabs_hHook. A second call with nothing hooked must neither fail nor
    // set the handle again.
    PvlTabs_UnregisterApp(Instance());
    EXPECT_EQ(PvlTabs_hHook, nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(hook));   // already removed
    PvlTabs_UnregisterApp(Instance());         // nothing left to remove
    EXPECT_EQ(PvlTabs_hHook, nullptr);
    // The classes stay.
    PvlTabs_UnregisterClasses(Instance());
    WNDCLASSA wc;
    // Both the application class and the global class survive PvlTabs_UnregisterClasses.
    EXPECT_TRUE(GetClassInfoA(Instance(), "PruvelTabControl", &wc));
    EXPECT_TRUE(GetClassInfoA(Instance(), "PruvelTabControl32", &wc));
}

TEST(Register, NewShellFlagCanBeForcedForTests) {
    // Once forced, the value is read back by PvlTabs_IsNewShell as set, without detection in
    // between.
    PvlTabs_SetNewShellForTesting(FALSE);
    EXPECT_FALSE(PvlTabs_IsNewShell());
    PvlTabs_SetNewShellForTesting(TRUE);
    EXPECT_TRUE(PvlTabs_IsNewShell());
}

// Windows NT has per-thread message-filter hooks: the system-wide variant does nothing there.
TEST(Register, SystemVariantDoesNothingOnWindowsNT) {
    // The call still reports success although it installs nothing.
    EXPECT_TRUE(PvlTabs_RegisterAppSystem(Instance()));
    PvlTabs_UnregisterAppSystem(Instance());
}

TEST(GrayDialog, ColourMessagesAnswerLightGray) {
    tabstest::RegisterLibrary();
    // The dialog resource names the gray class, so the dialog gets PvlTabs_GrayDialogProc as its
    // window procedure.
    HWND dlg = CreateDialogParamA(Instance(), MAKEINTRESOURCEA(IDD_GRAY_DIALOG), nullptr, PlainDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(pvltest::ClassName(dlg), "PruvelGrayDialog32");
    HDC hdc = GetDC(dlg);
    for (UINT msg : {WM_CTLCOLORBTN, WM_CTLCOLORDLG, WM_CTLCOLORSTATIC}) {
        SCOPED_TRACE(msg);
        // Blue is set before each call so that the gray read back afterwards proves the procedure
        // changed the DC's background color.
        SetBkColor(hdc, RGB(0, 0, 255));
        EXPECT_EQ(PvlTabs_GrayDialogProc(dlg, msg, reinterpret_cast<WPARAM>(hdc), 0),
                  reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH)));
        EXPECT_EQ(GetBkColor(hdc), RGB(192, 192, 192));
    }
    // Edit controls are not given the light gray brush.
    EXPECT_NE(PvlTabs_GrayDialogProc(dlg, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc), 0),
              reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH)));
    ReleaseDC(dlg, hdc);
    DestroyWindow(dlg);
}

// The dialog and its static text paint on the light gray, seen in the rendered pixels.
TEST(GrayDialog, PaintsOnLightGray) {
    tabstest::RegisterLibrary();
    HWND dlg = CreateDialogParamA(Instance(), MAKEINTRESOURCEA(IDD_GRAY_DIALOG), nullptr, PlainDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    HWND text = GetDlgItem(dlg, IDC_GRAY_TEXT);
    RECT rcText;
    GetWindowRect(text, &rcText);
    // Converts the text's screen rectangle into dialog client coordinates, matching the rendered
    // bitmap. The count of 2 covers the RECT's two corners.
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT *>(&rcText), 2);
    auto dib = pvltest::Render(dlg, true);
    const COLORREF gray = RGB(192, 192, 192);
    EXPECT_EQ(dib->pixel(2, 2), gray);                                  // the dialog
    // Three pixels in from the text control's bottom-right corner, where short text leaves only
    // background.
    EXPECT_EQ(dib->pixel(rcText.right - 3, rcText.bottom - 3), gray);   // beside the short text
    EXPECT_EQ(dib->pixel(dib->width() - 3, dib->height() - 3), gray);
    DestroyWindow(dlg);
}

// The table holds PVLTABS_NSTYLES records followed by one record of nulls and zeros that ends it.
TEST(StyleTable, HasTwentyFiveRecordsAndAnEmptyOne) {
    const PVLTABS_STYLEINFO *info = PvlTabs_GetStyleInfo();
    ASSERT_EQ(info, PvlTabs_StyleInfo);
    struct Row {
        const char *description, *name;
        DWORD flags;
    } rows[] = {
        {"Standard, tabs on top", "PVLTABSSTYLE_STANDARD", 0x3F},
        {"Standard, tabs on left", "PVLTABSSTYLE_STANDARD_LEFT", 0x2F},
        {"Standard, tabs on left, vertical", "PVLTABSSTYLE_STANDARD_LEFT_V", 0x2E},
        {"Standard, tabs on right", "PVLTABSSTYLE_STANDARD_RIGHT", 0x2F},
        {"Standard, tabs on right, vertical", "PVLTABSSTYLE_STANDARD_RIGHT_V", 0x2E},
        {"Standard, tabs on bottom", "PVLTABSSTYLE_STANDARD_BOTTOM", 0x3F},
        {"Standard II, tabs on top", "PVLTABSSTYLE_STANDARD_II", 0x1D},
        {"Standard II, tabs on left", "PVLTABSSTYLE_STANDARD_II_LEFT", 0x0D},
        {"Standard II, tabs on left, vertical", "PVLTABSSTYLE_STANDARD_II_LEFT_V", 0x0C},
        {"Standard II, tabs on right", "PVLTABSSTYLE_STANDARD_II_RIGHT", 0x0D},
        {"Standard II, tabs on right, vertical", "PVLTABSSTYLE_STANDARD_II_RIGHT_V", 0x0C},
        {"Standard II, tabs on bottom", "PVLTABSSTYLE_STANDARD_II_BOTTOM", 0x1D},
        {"Wizard, never visible", "PVLTABSSTYLE_WIZARD", 0x20},
        {"Simple, tabs on top", "PVLTABSSTYLE_SIMPLE", 0x3F},
        {"Simple, tabs on bottom", "PVLTABSSTYLE_SIMPLE_BOTTOM", 0x3F},
        {"Spiral notebook, tabs on bottom", "PVLTABSSTYLE_SPIRAL_BOTTOM", 0x3F},
        {"Spiral notebook, tabs on right", "PVLTABSSTYLE_SPIRAL_RIGHT", 0x2F},
        {"Spiral notebook, tabs on right, vertical", "PVLTABSSTYLE_SPIRAL_RIGHT_V", 0x2E},
        {"3-ring notebook, tabs on bottom", "PVLTABSSTYLE_3RING_BOTTOM", 0x3F},
        {"3-ring notebook, tabs on right", "PVLTABSSTYLE_3RING_RIGHT", 0x2F},
        {"3-ring notebook, tabs on right, vertical", "PVLTABSSTYLE_3RING_RIGHT_V", 0x2E},
        {"Modern, tabs on top", "PVLTABSSTYLE_MODERN_I", 0x3F},
        {"Modern, tabs on left, vertical", "PVLTABSSTYLE_MODERN_I_LEFT_V", 0x2E},
        {"Modern, tabs on right, vertical", "PVLTABSSTYLE_MODERN_I_RIGHT_V", 0x2E},
        {"Modern, tabs on bottom", "PVLTABSSTYLE_MODERN_I_BOTTOM", 0x3F},
    };
    // Fails the build if the expected rows and the style count drift apart.
    static_assert(sizeof rows / sizeof rows[0] == PVLTABS_NSTYLES, "one row per style");
    for (int n = 0; n < PVLTABS_NSTYLES; n++) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(info[n].lpszDescription, rows[n].description);
        EXPECT_STREQ(info[n].lpszName, rows[n].name);
        // The style's flags sit from bit 8 up and its index in the low byte. For example, row 1
        // gives 0x2F << 8 | 1 = 0x2F01.
        EXPECT_EQ(info[n].wStyleBits, rows[n].flags << 8 | static_cast<DWORD>(n));
        // Available exactly when the program carries the style's operations.
        EXPECT_EQ(info[n].fAvailable != 0, PvlTabs_StyleOps[n].lpfnLayout != nullptr);
    }
    // The standard style must be available, so it cannot be switched off like the others.
    EXPECT_NE(info[PVLTABSSTYLE_STANDARD].fAvailable, 0u);
    // The end record sits at index PVLTABS_NSTYLES, one past the last style.
    EXPECT_EQ(info[PVLTABS_NSTYLES].lpszDescription, nullptr);
    EXPECT_EQ(info[PVLTABS_NSTYLES].lpszName, nullptr);
    EXPECT_EQ(info[PVLTABS_NSTYLES].wStyleBits, 0u);
    EXPECT_EQ(info[PVLTABS_NSTYLES].fAvailable, 0u);
}
