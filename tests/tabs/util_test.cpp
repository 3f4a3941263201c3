// The utilities shared by the control family: the dialog-editor test and window placement.
#include "tests/tabs/tabs_fixture.h"
#include <string>

using tabstest::Instance;

namespace {

// Registers a class of the given name with the default window procedure, then creates a hidden 300
// by 200 window of it at the screen origin, with the given style and owner.
HWND CreateTopLevel(const char *className, DWORD style = WS_OVERLAPPEDWINDOW, HWND owner = nullptr) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = Instance();
    wc.lpszClassName = className;
    RegisterClassA(&wc);   // a class of an earlier test stays registered
    return CreateWindowExA(0, className, "", style, 0, 0, 300, 200, owner, nullptr, Instance(), nullptr);
}

// True only when all four edges match. The caller prints the actual rectangle when it fails.
bool RectIs(const RECT &rc, int left, int top, int right, int bottom) {
    return rc.left == left && rc.top == top && rc.right == right && rc.bottom == bottom;
}

}  // namespace

// The class name must match whole. "DlgEditor" begins with "DlgEdit" and still is not an editor,
// while "PruvelDlgEdit" is one. A child and a grandchild of the same top-level window get the same
// answer.
TEST(DialogEditor, RecognisesTheEditorsByTheOutermostWindowsClass) {
    struct Case {
        const char *className;
        bool editor;
    } cases[] = {
        {"DlgEdit", true},  {"PruvelDlgEdit", true}, {"RWSWnd", true},
        {"DlgEditor", false}, {"PvlTestHost", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        HWND top = CreateTopLevel(c.className);
        ASSERT_NE(top, nullptr);
        HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 50, 50, top, nullptr, Instance(), nullptr);
        HWND grandchild = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, child, nullptr, Instance(), nullptr);
        EXPECT_EQ(PvlIsDialogEditor(child) != 0, c.editor);
        EXPECT_EQ(PvlIsDialogEditor(grandchild) != 0, c.editor);
        EXPECT_FALSE(PvlIsDialogEditor(top));   // a top-level window is never inside an editor
        // Destroying the top-level window also destroys its child and grandchild, so each case
        // leaves nothing behind.
        DestroyWindow(top);
    }
}

// An owned window climbs to its owner too.
TEST(DialogEditor, OwnedPopupOfAnEditorCounts) {
    HWND editor = CreateTopLevel("DlgEdit");
    // A WS_POPUP window given a parent handle is owned by it rather than made its child.
    HWND popup = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 50, 50, editor, nullptr, Instance(), nullptr);
    EXPECT_TRUE(PvlIsDialogEditor(popup));
    DestroyWindow(editor);
}

// The rectangle is shifted, never resized. For example, {-10,5,90,105} moves right by 10 to
// {0,5,100,105} and keeps its width of 100. A rectangle larger than the screen on one side is
// pinned at 0 on that side and keeps its size.
TEST(FitRectToScreen, MovesWithoutResizing) {
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        RECT in, out;
    } cases[] = {
        {{-10, 5, 90, 105}, {0, 5, 100, 105}},
        {{10, 20, 110, 120}, {10, 20, 110, 120}},
        {{cx - 50, 0, cx + 50, 100}, {cx - 100, 0, cx, 100}},
        {{0, cy - 10, 100, cy + 30}, {0, cy - 40, 100, cy}},
        {{-20, -30, 80, 70}, {0, 0, 100, 100}},
        {{-100, 0, cx + 100, 50}, {0, 0, cx + 200, 50}},     // wider than the screen
        {{0, 100, 50, cy + 300}, {0, 0, 50, cy + 200}},      // taller than the screen
    };
    for (const Case &c : cases) {
        RECT rc = c.in;
        PvlFitRectToScreen(&rc);
        EXPECT_TRUE(RectIs(rc, c.out.left, c.out.top, c.out.right, c.out.bottom))
            << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
    }
}

// The owner spans 100,80 to 500,380. A 100 by 60 window then lands at left 100+(400-100)/2 = 250
// and top 80+(300-60)/2 = 200.
TEST(CenterWindow, CentresOnTheOwnerOrTheScreen) {
    HWND owner = CreateTopLevel("PvlTestOwner", WS_POPUP);
    ASSERT_TRUE(SetWindowPos(owner, nullptr, 100, 80, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE));
    HWND owned = CreateTopLevel("PvlTestOwned", WS_POPUP, owner);
    SetWindowPos(owned, nullptr, 0, 0, 100, 60, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(PvlCenterWindow(owned));
    RECT rc;
    GetWindowRect(owned, &rc);
    EXPECT_TRUE(RectIs(rc, 100 + 150, 80 + 120, 100 + 150 + 100, 80 + 120 + 60));

    // Without an owner: the screen; a window too large for that side starts at 0.
    HWND lonely = CreateTopLevel("PvlTestLonely", WS_POPUP);
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    SetWindowPos(lonely, nullptr, 0, 0, 200, cy + 100, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(PvlCenterWindow(lonely));
    GetWindowRect(lonely, &rc);
    EXPECT_EQ(rc.left, (cx - 200) / 2);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.bottom - rc.top, cy + 100);   // never resized

    // An owner near the screen edge: the centred window is kept on the screen.
    SetWindowPos(owner, nullptr, cx - 150, cy - 100, 200, 150, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(owned, nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(PvlCenterWindow(owned));
    GetWindowRect(owned, &rc);
    EXPECT_TRUE(RectIs(rc, cx - 300, cy - 200, cx, cy));
    DestroyWindow(owned);
    DestroyWindow(lonely);
    DestroyWindow(owner);
}

// A null rectangle must not crash. A null or destroyed window yields FALSE from both placement and
// editor checks.
TEST(Placement, BadArgumentsChangeNothing) {
    PvlFitRectToScreen(nullptr);
    EXPECT_FALSE(PvlCenterWindow(nullptr));
    HWND gone = CreateTopLevel("PvlTestGone", WS_POPUP);
    DestroyWindow(gone);
    EXPECT_FALSE(PvlCenterWindow(gone));
    EXPECT_FALSE(PvlIsDialogEditor(nullptr));
}
