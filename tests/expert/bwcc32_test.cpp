// Tests of our BWCC32.DLL: the export, the global classes, and controls that behave exactly as
// the standard controls they stand for, in a dialog made from a template that names them.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "platform/bwcc/bwcc32.h"
#include "tests/support/pvltest.h"

namespace {

// Resource id of the dialog template whose controls, ids 10 to 20, the tests look up with Item().
const int IDD_LOOK = 100;
const COLORREF GRAY = RGB(192, 192, 192);
const COLORREF UNTOUCHED = RGB(255, 0, 255);   // the fill of a fresh pvltest::Dib

// All six classes the registration export must create; the registration and unload tests walk
// every one of them.
const char *const kClasses[] = {BWCC_DIALOGCLASS, BWCC_BUTTONCLASS, BWCC_CHECKCLASS,
                                BWCC_RADIOCLASS, BWCC_STATICCLASS, BWCC_SHADECLASS};

// Looks the class up from the program's module: only a global class is found there.
bool FindClass(const char *name, WNDCLASSEXA *pwc) {
    *pwc = {};
    // GetClassInfoExA fails unless cbSize is set before the call.
    pwc->cbSize = sizeof *pwc;
    // It also returns false when no such class exists, which the unload test relies on to see the
    // classes gone.
    return GetClassInfoExA(GetModuleHandleA(nullptr), name, pwc) != FALSE;
}

class Bwcc32 : public ::testing::Test {
protected:
    // Each test loads the library and registers its classes for the test program's module; an
    // ASSERT failing here keeps the test body from running.
    void SetUp() override {
        hLib_ = LoadLibraryA(BWCC_DLLNAME);
        ASSERT_NE(hLib_, nullptr);
        lpfnRegister_ = reinterpret_cast<BWCCREGISTERPROC>(
            reinterpret_cast<void *>(GetProcAddress(hLib_, BWCC_REGISTERNAME)));
        ASSERT_NE(lpfnRegister_, nullptr);
        ASSERT_TRUE(lpfnRegister_(GetModuleHandleA(nullptr)));
    }
    // The dialog goes before the library, since its controls belong to classes the library
    // registered.
    void TearDown() override {
        if (hDlg_) DestroyWindow(hDlg_);
        if (hLib_) FreeLibrary(hLib_);
    }

    // The fixture pointer passed as the init parameter reaches RecordingProc with WM_INITDIALOG,
    // so commands can be recorded on this test's fixture.
    HWND CreateLookDialog() {
        hDlg_ = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_LOOK), nullptr,
                                   RecordingProc, reinterpret_cast<LPARAM>(this));
        return hDlg_;
    }
    HWND Item(int id) const { return GetDlgItem(hDlg_, id); }
    // Matches only the low word of each recorded wParam, the control id, so any notification code
    // in the high word is ignored.
    bool Commanded(int id) const {
        for (WPARAM wParam : commands_)
            if (LOWORD(wParam) == id) return true;
        return false;
    }

    // Messages that arrive before WM_INITDIALOG find no pointer in DWLP_USER and are left to the
    // dialog manager.
    static INT_PTR CALLBACK RecordingProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_INITDIALOG) {
            SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
            // TRUE lets the dialog manager give the first tab-stop control the focus.
            return TRUE;
        }
        auto *self = reinterpret_cast<Bwcc32 *>(GetWindowLongPtrA(hDlg, DWLP_USER));
        // Every WM_COMMAND is recorded and reported as handled; all other messages return FALSE
        // and get the dialog manager's default handling.
        if (msg == WM_COMMAND && self) {
            self->commands_.push_back(wParam);
            return TRUE;
        }
        return FALSE;
    }

    HMODULE hLib_ = nullptr;
    BWCCREGISTERPROC lpfnRegister_ = nullptr;
    HWND hDlg_ = nullptr;
    // wParam of every WM_COMMAND in the order it arrived; the Return test clears it before each
    // row.
    std::vector<WPARAM> commands_;
};

TEST_F(Bwcc32, RegistersEveryClassGloballyAndOnlyOnce) {
    EXPECT_TRUE(lpfnRegister_(GetModuleHandleA(nullptr)));   // a second call finds them there
    WNDCLASSEXA wc;
    for (const char *name : kClasses) {
        ASSERT_TRUE(FindClass(name, &wc)) << name;
        EXPECT_TRUE(wc.style & CS_GLOBALCLASS) << name;
    }
    // A class used as a dialog's own class must reserve DLGWINDOWEXTRA bytes, where the dialog
    // manager keeps its per-window data such as DWLP_USER.
    FindClass(BWCC_DIALOGCLASS, &wc);
    EXPECT_GE(wc.cbWndExtra, DLGWINDOWEXTRA);
}

TEST_F(Bwcc32, TemplateNamingTheClassesCreatesEveryControl) {
    ASSERT_NE(CreateLookDialog(), nullptr);
    // Case-insensitive, as window class names are.
    EXPECT_STRCASEEQ(pvltest::ClassName(hDlg_).c_str(), BWCC_DIALOGCLASS);
    const struct { int id; const char *cls; } rows[] = {
        {10, BWCC_BUTTONCLASS}, {11, BWCC_BUTTONCLASS}, {12, BWCC_CHECKCLASS}, {13, BWCC_CHECKCLASS},
        {14, BWCC_RADIOCLASS},  {15, BWCC_RADIOCLASS},  {16, BWCC_STATICCLASS}, {17, BWCC_SHADECLASS},
        {18, BWCC_SHADECLASS},
    };
    for (const auto &row : rows) {
        ASSERT_NE(Item(row.id), nullptr) << row.id;
        EXPECT_STRCASEEQ(pvltest::ClassName(Item(row.id)).c_str(), row.cls) << row.id;
    }
    EXPECT_EQ(pvltest::WindowText(Item(10)), "&Default");
}

// Each control answers WM_GETDLGCODE as the standard control of the same type does, with and
// without a message: the dialog manager decides Return, arrows and mnemonics by it.
TEST_F(Bwcc32, ControlsAnswerDialogCodesLikeStandardControls) {
    ASSERT_NE(CreateLookDialog(), nullptr);
    // Each control is paired with a standard control of its base class and style, created hidden
    // in the same dialog and destroyed at the end of the row.
    const struct { int id; const char *base; DWORD style; } rows[] = {
        {10, "Button", BS_DEFPUSHBUTTON},   {11, "Button", BS_PUSHBUTTON},
        {12, "Button", BS_AUTOCHECKBOX},    {13, "Button", BS_AUTOCHECKBOX},
        {14, "Button", BS_AUTORADIOBUTTON}, {16, "Static", SS_LEFT},
    };
    for (const auto &row : rows) {
        HWND hwndRef = CreateWindowA(row.base, "x", WS_CHILD | row.style, 0, 0, 10, 10, hDlg_,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(hwndRef, nullptr);
        // Each MSG is passed as WM_GETDLGCODE's lParam, so the control answers for that particular
        // key.
        MSG keys[] = {{Item(row.id), WM_KEYDOWN, VK_RETURN, 0x1C0001, 0, {}},
                      {Item(row.id), WM_CHAR, '\r', 0x1C0001, 0, {}},
                      {Item(row.id), WM_KEYDOWN, VK_DOWN, 0x500001, 0, {}}};
        EXPECT_EQ(SendMessageA(Item(row.id), WM_GETDLGCODE, 0, 0),
                  SendMessageA(hwndRef, WM_GETDLGCODE, 0, 0)) << row.id;
        for (MSG &m : keys) {
            EXPECT_EQ(SendMessageA(Item(row.id), WM_GETDLGCODE, m.wParam, reinterpret_cast<LPARAM>(&m)),
                      SendMessageA(hwndRef, WM_GETDLGCODE, m.wParam, reinterpret_cast<LPARAM>(&m)))
                << row.id << " key " << m.wParam;
        }
        DestroyWindow(hwndRef);
    }
    // The comparisons alone would pass if both controls were wrong the same way; these two pin the
    // flags the Return test depends on.
    EXPECT_TRUE(SendMessageA(Item(10), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
    EXPECT_TRUE(SendMessageA(Item(11), WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);
    // Created with a push-button style, a BorCheck is still a check box.
    EXPECT_EQ(GetWindowLongA(Item(13), GWL_STYLE) & BS_TYPEMASK, BS_AUTOCHECKBOX);
}

// Return presses the button that shows the default look, never IDOK behind the dialog's
// back; Escape cancels.
TEST_F(Bwcc32, ReturnPressesTheDefaultButtonAndEscapeCancels) {
    ASSERT_NE(CreateLookDialog(), nullptr);
    // Each row gives the control to focus, the key, and the command id that key must produce.
    const struct { int focus; UINT vk; int expected; } rows[] = {
        {20, VK_RETURN, 10},   // an edit box: the template's default button
        {11, VK_RETURN, 11},   // a push button with the focus takes the default look
        {10, VK_RETURN, 10},
        {12, VK_ESCAPE, IDCANCEL},
    };
    for (const auto &row : rows) {
        commands_.clear();
        // lParam TRUE makes wParam the window to focus and lets the dialog manager move the
        // default-button look along with the focus.
        SendMessageA(hDlg_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(row.focus)), TRUE);
        ASSERT_EQ(GetFocus(), Item(row.focus));
        MSG m = {GetFocus(), WM_KEYDOWN, row.vk, 0x1C0001, 0, {}};
        // commands_ is read right after this call with no message pumping, so the command has to
        // be sent while the key is being handled.
        EXPECT_TRUE(IsDialogMessageA(hDlg_, &m));
        EXPECT_TRUE(Commanded(row.expected)) << "focus " << row.focus;
        // Only the Return rows check IDOK; the Escape row checks IDCANCEL alone.
        if (row.vk == VK_RETURN) {
            EXPECT_FALSE(Commanded(IDOK)) << "focus " << row.focus;
        }
    }
}

TEST_F(Bwcc32, CheckBoxesAndRadioButtonsToggleAsStandardOnes) {
    ASSERT_NE(CreateLookDialog(), nullptr);
    // Two clicks bring each check box back to unchecked, including 13, which was created with a
    // push-button style.
    for (int id : {12, 13}) {
        SendMessageA(Item(id), BM_CLICK, 0, 0);
        EXPECT_EQ(SendMessageA(Item(id), BM_GETCHECK, 0, 0), BST_CHECKED) << id;
        SendMessageA(Item(id), BM_CLICK, 0, 0);
        EXPECT_EQ(SendMessageA(Item(id), BM_GETCHECK, 0, 0), BST_UNCHECKED) << id;
    }
    SendMessageA(Item(14), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(Item(14), BM_GETCHECK, 0, 0), BST_CHECKED);
    // Clicking 15 clears 14, so the two radio buttons must form one group.
    SendMessageA(Item(15), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(Item(15), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(Item(14), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(Commanded(15));
}

TEST_F(Bwcc32, DialogAndStaticsAreGrayAndShadesDrawOnlyTheirEdge) {
    ASSERT_NE(CreateLookDialog(), nullptr);
    RECT rcDlg;
    GetClientRect(hDlg_, &rcDlg);
    auto dlg = pvltest::Render(hDlg_);
    // Sampled two pixels inside the bottom-right corner, clear of any border.
    EXPECT_EQ(dlg->pixel(rcDlg.right - 2, rcDlg.bottom - 2), GRAY);

    RECT rcStatic;
    GetClientRect(Item(16), &rcStatic);
    auto label = pvltest::Render(Item(16));
    // The middle of the right edge lies past the label's text, where only the background shows.
    EXPECT_EQ(label->pixel(rcStatic.right - 1, rcStatic.bottom / 2), GRAY);

    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    // A sunken shade has the shadow colour on its top and left edges and the highlight on its
    // bottom and right; a raised shade is the reverse.
    const struct { int id; COLORREF topLeft, bottomRight; } rows[] = {
        {17, shadow, light},   // sunken
        {18, light, shadow},   // raised
    };
    for (const auto &row : rows) {
        RECT rc;
        GetClientRect(Item(row.id), &rc);
        auto shade = pvltest::Render(Item(row.id));
        EXPECT_EQ(shade->pixel(0, rc.bottom / 2), row.topLeft) << row.id;
        EXPECT_EQ(shade->pixel(rc.right / 2, 0), row.topLeft) << row.id;
        EXPECT_EQ(shade->pixel(rc.right - 1, rc.bottom / 2), row.bottomRight) << row.id;
        EXPECT_EQ(shade->pixel(rc.right / 2, rc.bottom - 1), row.bottomRight) << row.id;
        // The centre keeps the fresh Dib's fill, which shows the shade paints no background.
        EXPECT_EQ(shade->pixel(rc.right / 2, rc.bottom / 2), UNTOUCHED) << row.id;
    }
}

TEST_F(Bwcc32, ShadeLetsTheMouseThroughToWhatItFrames) {
    ASSERT_NE(CreateLookDialog(), nullptr);
    // HTTRANSPARENT sends the hit test on to the window beneath, so a shade over control 19 does
    // not take the point.
    EXPECT_EQ(SendMessageA(Item(17), WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    // Every program on the Wine desktop shares the screen: stay above them while probing it.
    SetWindowPos(hDlg_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RECT rc;
    GetWindowRect(Item(19), &rc);
    // GetWindowRect and WindowFromPoint both use screen coordinates, so the centre needs no
    // conversion.
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    EXPECT_EQ(WindowFromPoint(pt), Item(19));
    EXPECT_EQ(SendMessageA(Item(17), WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

// A plain test, not the fixture, so this test frees the library itself before it checks the
// classes.
TEST(Bwcc32Unload, FreeingTheLibraryRemovesItsClasses) {
    HMODULE hLib = LoadLibraryA(BWCC_DLLNAME);
    ASSERT_NE(hLib, nullptr);
    auto lpfnRegister = reinterpret_cast<BWCCREGISTERPROC>(
        reinterpret_cast<void *>(GetProcAddress(hLib, BWCC_REGISTERNAME)));
    ASSERT_NE(lpfnRegister, nullptr);
    ASSERT_TRUE(lpfnRegister(GetModuleHandleA(nullptr)));
    FreeLibrary(hLib);
    WNDCLASSEXA wc;
    // FindClass has to fail for each of the six classes once the library is freed.
    for (const char *name : kClasses) EXPECT_FALSE(FindClass(name, &wc)) << name;
}

}  // namespace
