// The three decoration classes as windows: registration, the instance record's life, mouse
// transparency, and creation from a dialog template.
#include "tests/decor/decortest.h"

using decortest::Window;

namespace {

// One row per decoration class: the global and the private class name, the window procedure both
// registrations must carry, and what a live window of the class answers to WM_NCHITTEST.
struct DecorClass {
    const char *global;
    const char *priv;
    WNDPROC proc;
    LRESULT hitTest;   // the title and the bitmap let clicks through to the window below
};

// The rows pair each procedure with its two class names. Only the bullet row answers HTCLIENT, so
// the checks of mouse transparency below pass over it.
const DecorClass kClasses[] = {
    {PVLDT_CLASS_GLOBAL, PVLDT_CLASS_PRIVATE, PvlDecor_TitleProc, HTTRANSPARENT},
    {PVLDBLT_CLASS_GLOBAL, PVLDBLT_CLASS_PRIVATE, PvlDecor_BulletProc, HTCLIENT},
    {PVLDBMP_CLASS_GLOBAL, PVLDBMP_CLASS_PRIVATE, PvlDecor_BitmapProc, HTTRANSPARENT},
};

// Hands every message to DefWindowProcA, so the window has no decoration behaviour of its own; the
// tests call a decoration procedure on it directly and watch long 0.
LRESULT CALLBACK BareProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A window with room in long 0 whose messages the test hands to a decoration procedure itself.
HWND MakeBareWindow() {
    // RegisterClassA fails on every call after the first because the class already exists; the
    // result is ignored, so CreateWindowA below uses that first registration.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = BareProc;
    // One LONG_PTR of extra bytes, the slot at offset 0 that a decoration procedure keeps its
    // record in and that the test reads with GetWindowLongPtrA(hwnd, 0).
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "DecorBareWindow";
    RegisterClassA(&wc);
    return CreateWindowA("DecorBareWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
}

}  // namespace

TEST(DecorWindow, RegistersGlobalAndPrivateClasses) {
    HINSTANCE hInst = GetModuleHandleA(nullptr);
    // The second identical call must also succeed, so registering is repeatable in one process.
    EXPECT_TRUE(PvlDecor_RegisterClasses(hInst, nullptr, TRUE));
    EXPECT_TRUE(PvlDecor_RegisterClasses(hInst, nullptr, TRUE));   // they exist already
    EXPECT_TRUE(PvlDecor_RegisterClasses(hInst, hInst, FALSE));    // a previous instance did it
    EXPECT_TRUE(PvlDecor_RegisterApp(hInst));
    EXPECT_TRUE(PvlDecor_RegisterApp(hInst));
    for (const DecorClass &c : kClasses) {
        WNDCLASSA wc;
        // The global classes are looked up with a null instance, while the private ones below need
        // hInst, the module they were registered for.
        ASSERT_TRUE(GetClassInfoA(nullptr, c.global, &wc)) << c.global;
        EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS | CS_GLOBALCLASS)) << c.global;
        EXPECT_EQ(wc.lpfnWndProc, c.proc) << c.global;
        EXPECT_EQ(wc.cbWndExtra, static_cast<int>(sizeof(LONG_PTR))) << c.global;
        EXPECT_EQ(wc.hbrBackground, nullptr) << c.global;
        ASSERT_TRUE(GetClassInfoA(hInst, c.priv, &wc)) << c.priv;
        EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS)) << c.priv;
        EXPECT_EQ(wc.lpfnWndProc, c.proc) << c.priv;
    }
    // Unregisters the application's classes first, then the global ones, the reverse of the order
    // they were registered in.
    PvlDecor_UnregisterApp(hInst);
    PvlDecor_UnregisterClasses(hInst);
}

TEST(DecorWindow, InstanceLivesFromTheFirstMessageToNcDestroy) {
    for (const DecorClass &c : kClasses) {
        HWND hwnd = MakeBareWindow();
        // Even a class whose rows say HTTRANSPARENT answers 0 here, because no record exists yet.
        EXPECT_EQ(c.proc(hwnd, WM_NCHITTEST, 0, 0), 0) << c.global;   // nothing before the record
        EXPECT_EQ(c.proc(hwnd, WM_USER + 10, 0, 0), 0) << c.global;
        EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), 0) << c.global;

        MINMAXINFO mmi = {};
        // WM_GETMINMAXINFO is the first message the test hands over, and the record exists after
        // it, so it creates the record.
        c.proc(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
        const LONG_PTR record = GetWindowLongPtrA(hwnd, 0);
        ASSERT_NE(record, 0) << c.global;
        // The record's first field is the window handle it belongs to.
        EXPECT_EQ(*reinterpret_cast<HWND *>(record), hwnd) << c.global;
        if (c.hitTest == HTTRANSPARENT) {
            EXPECT_EQ(c.proc(hwnd, WM_NCHITTEST, 0, 0), HTTRANSPARENT) << c.global;
        }

        c.proc(hwnd, WM_NCDESTROY, 0, 0);
        // After WM_NCDESTROY the slot holds -1 rather than 0, which tells a destroyed record from
        // one not yet made, so the WM_NCCREATE that follows creates nothing.
        EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), -1) << c.global;
        c.proc(hwnd, WM_NCCREATE, 0, 0);
        EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), -1) << c.global;   // never made again
        // By now the decoration's record is gone and the slot reads -1; DestroyWindow runs only
        // BareProc.
        DestroyWindow(hwnd);
    }
}

TEST(DecorWindow, TitleAndBitmapLetClicksThrough) {
    for (const DecorClass &c : kClasses) {
        Window w(c.global, 0, "x", 60, 30);
        ASSERT_TRUE(w.hwnd) << c.global;
        RECT rc;
        GetWindowRect(w.hwnd, &rc);
        // WM_NCHITTEST takes screen coordinates, here a point 5 pixels inside the window's top
        // left corner.
        EXPECT_EQ(w.send(WM_NCHITTEST, 0, MAKELPARAM(rc.left + 5, rc.top + 5)), c.hitTest) << c.global;
        // A click there goes to the parent where the control lets it through.
        const POINT pt = {rc.left + 5, rc.top + 5};
        // WindowFromPoint passes over a window of the calling thread that answers HTTRANSPARENT
        // and returns the window beneath it, here the parent.
        EXPECT_EQ(WindowFromPoint(pt), c.hitTest == HTTRANSPARENT ? w.parent.hwnd() : w.hwnd) << c.global;
    }
    Window title(PVLDT_CLASS_GLOBAL, 0, "x", 60, 30);
    // The title reports DLGC_STATIC to the dialog manager.
    EXPECT_EQ(title.send(WM_GETDLGCODE), DLGC_STATIC);
}

TEST(DecorWindow, CreatedFromDialogTemplate) {
    // The decoration classes must be registered before the dialog template that names them can be
    // created.
    decortest::RegisterOnce();
    HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(100), nullptr, nullptr, 0);
    ASSERT_TRUE(dlg);
    HWND title = GetDlgItem(dlg, 101);
    HWND bullet = GetDlgItem(dlg, 102);
    HWND bitmap = GetDlgItem(dlg, 103);
    ASSERT_TRUE(title && bullet && bitmap);
    EXPECT_EQ(pvltest::WindowText(title), "Heading");
    // The dialog's font reaches the title, which sizes its height to it.
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0));
    HDC hdc = GetDC(title);
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    RECT measured = {0, 0, 0, 0};
    DrawTextA(hdc, "Heading", -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(hdc, old);
    ReleaseDC(title, hdc);
    RECT rc;
    GetClientRect(title, &rc);
    // The client height is the text's height plus a third of the font's tmHeight, in integer
    // division: with a text 16 pixels high and tmHeight 16 it is 16 + 5 = 21.
    EXPECT_EQ(rc.bottom, measured.bottom + tm.tmHeight / 3);
    // The bullet answers a nonzero bitmap with nothing set on it, while the bitmap control answers
    // 0.
    EXPECT_TRUE(SendMessageA(bullet, PVLDBLTM_GETBITMAP, 0, 0));
    EXPECT_EQ(SendMessageA(bitmap, PVLDBMPM_GETBITMAP, 0, 0), 0);
    DestroyWindow(dlg);
}
