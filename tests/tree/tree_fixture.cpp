// A tree control inside a recording parent, and small helpers that drive it with messages.
#include "tree_fixture.h"

namespace treetest {

// The flag is set only after the registration call, so the tree's classes are registered once per
// test program however many fixtures run SetUp.
void RegisterOnce() {
    static bool done = false;
    if (done) return;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    PvlTree_RegisterClass(instance, nullptr, FALSE);
    done = true;
}

void TreeTest::SetUp() {
    RegisterOnce();
    // The count is taken before the parent and the tree exist, so TearDown compares it with the
    // count after both are gone again.
    gdiAtStart_ = pvltest::LiveGdiObjects();
    // Hidden: destroying a visible top-level window costs seconds under wine.
    parent_ = new pvltest::NotifyParent(400, 300, WS_OVERLAPPEDWINDOW);
    // With the defaults: PVLTREES_NOTIFY, a 200 x 160 client area, and a visible child of the
    // hidden parent.
    Create();
}

void TreeTest::TearDown() {
    // The check lets a test destroy the tree itself, or LeaveShownParent destroy it, before
    // TearDown runs.
    if (IsWindow(tree_)) DestroyWindow(tree_);
    delete parent_;
    parent_ = nullptr;
    // Pending messages run before the count is compared, so objects freed while handling them are
    // not counted as leaked.
    pvltest::PumpMessages();
    EXPECT_EQ(pvltest::LiveGdiObjects(), gdiAtStart_) << "GDI objects leaked";
}

HWND TreeTest::Create(DWORD styles, int cx, int cy, DWORD ws) {
    if (IsWindow(tree_)) DestroyWindow(tree_);
    RECT rc = {0, 0, cx, cy};
    // The client size cx x cy grows to a window size by the frame that ws alone gives.
    AdjustWindowRectEx(&rc, ws, FALSE, 0);
    tree_ = CreateWindowExA(0, PVLTREE_CLASS, "", ws | styles, 10, 10, rc.right - rc.left,
                            rc.bottom - rc.top, parent_->hwnd(), reinterpret_cast<HMENU>(kTreeId),
                            GetModuleHandleA(nullptr), nullptr);
    // Notes recorded while the tree was created are dropped, so Codes() sees only what the test
    // caused.
    parent_->clear();
    return tree_;
}

int TreeTest::Add(const char *text, int level) {
    // Send calls the window procedure directly. ADDITEM's result is the new item's index, which
    // SETLEVEL takes as wParam; level 0 sends nothing more.
    int item = static_cast<int>(Send(PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>(text)));
    if (level) Send(PVLTREEM_SETLEVEL, item, level);
    return item;
}

void TreeTest::AddLevels(const std::vector<int> &levels) {
    for (size_t i = 0; i < levels.size(); i++) {
        // Item i is named with one letter, 'a' + i % 26, so item 27 is "b" again; the zeroed rest
        // ends the string.
        char text[8] = {static_cast<char>('a' + i % 26), 0};
        Add(text, levels[i]);
    }
}

std::string TreeTest::Text(int item) const {
    char buf[PVLTREE_MAXTEXT];
    // A negative result yields "<bad>" instead of whatever is in buf.
    if (Send(PVLTREEM_GETTEXT, item, reinterpret_cast<LPARAM>(buf)) < 0) return "<bad>";
    return buf;
}

std::vector<int> TreeTest::Levels() const {
    std::vector<int> out;
    int n = static_cast<int>(Send(PVLTREEM_GETCOUNT));
    for (int i = 0; i < n; i++) out.push_back(static_cast<int>(Send(PVLTREEM_GETLEVEL, i)));
    return out;
}

std::vector<std::string> TreeTest::Texts() const {
    std::vector<std::string> out;
    int n = static_cast<int>(Send(PVLTREEM_GETCOUNT));
    for (int i = 0; i < n; i++) out.push_back(Text(i));
    return out;
}

std::vector<int> TreeTest::ShownItems() const {
    std::vector<int> out;
    int n = static_cast<int>(Send(PVLTREEM_GETCOUNT));
    for (int i = 0; i < n; i++) {
        // Only items for which GETITEMSHOWN returns nonzero are collected, in index order.
        if (Send(PVLTREEM_GETITEMSHOWN, i)) out.push_back(i);
    }
    return out;
}

std::vector<WORD> TreeTest::Codes() const {
    std::vector<WORD> out;
    // The codes come in the order the parent recorded them.
    for (const auto &n : parent_->notes) out.push_back(n.code);
    return out;
}

// The hidden parent is deleted and the tree is recreated with the defaults under the suite's
// shared parent. That parent is made foreground, and messages are pumped so real input reaches it.
void TreeTest::MoveToShownParent() {
    DestroyWindow(tree_);
    delete parent_;
    parent_ = ShownParent::Get();
    Create();
    SetForegroundWindow(parent_->hwnd());
    pvltest::PumpMessages();
}

// The shared parent survives: its command handler and notes are cleared for the next test. parent_
// is nulled, so TearDown's delete does nothing.
void TreeTest::LeaveShownParent() {
    DestroyWindow(tree_);
    parent_->onCommand = nullptr;
    parent_->clear();
    parent_ = nullptr;
}

pvltest::NotifyParent *ShownParent::parent_ = nullptr;

// Other programs may run on the same window server at the same time: the parent stays on top
// away from the corner where most windows open, so that presses at its points reach it.
pvltest::NotifyParent *ShownParent::Get() {
    if (!parent_) {
        parent_ = new pvltest::NotifyParent(400, 300, WS_POPUP | WS_VISIBLE);
        // SWP_NOSIZE keeps the 400 x 300 size while the window moves to 760,560 and goes on top.
        SetWindowPos(parent_->hwnd(), HWND_TOPMOST, 760, 560, 0, 0, SWP_NOSIZE);
    }
    return parent_;
}

bool ShownParent::TakeForeground() {
    SetForegroundWindow(parent_->hwnd());
    pvltest::PumpMessages();
    // The result says whether the parent really became foreground, since the request can be
    // refused.
    return GetForegroundWindow() == parent_->hwnd();
}

void ShownParent::Release() {
    delete parent_;
    // Nulled, so a later Get creates a new parent.
    parent_ = nullptr;
}

HBITMAP MakeBitmap(int cx, int cy, const std::function<COLORREF(int, int)> &color) {
    HDC screen = GetDC(nullptr);
    HBITMAP bm = CreateCompatibleBitmap(screen, cx, cy);
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap, compatible with the screen, is selected into a memory DC. Pixels are set row by
    // row: for a 2 x 2 bitmap, color is called for (0,0), (1,0), (0,1), (1,1). The old object is
    // restored before DeleteDC so the bitmap is free to return.
    HGDIOBJ old = SelectObject(dc, bm);
    for (int y = 0; y < cy; y++) {
        for (int x = 0; x < cx; x++) SetPixel(dc, x, y, color(x, y));
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bm;
}

}  // namespace treetest
