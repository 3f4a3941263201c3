// A tree control inside a recording parent, and small helpers that drive it with messages.
#include "tree_fixture.h"

namespace treetest {

void RegisterOnce() {
    static bool done = false;
    if (done) return;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    PvlTree_RegisterClass(instance, nullptr, FALSE);
    done = true;
}

void TreeTest::SetUp() {
    RegisterOnce();
    gdiAtStart_ = pvltest::LiveGdiObjects();
    // Hidden: destroying a visible top-level window costs seconds under wine.
    parent_ = new pvltest::NotifyParent(400, 300, WS_OVERLAPPEDWINDOW);
    Create();
}

void TreeTest::TearDown() {
    if (IsWindow(tree_)) DestroyWindow(tree_);
    delete parent_;
    parent_ = nullptr;
    pvltest::PumpMessages();
    EXPECT_EQ(pvltest::LiveGdiObjects(), gdiAtStart_) << "GDI objects leaked";
}

HWND TreeTest::Create(DWORD styles, int cx, int cy, DWORD ws) {
    if (IsWindow(tree_)) DestroyWindow(tree_);
    RECT rc = {0, 0, cx, cy};
    AdjustWindowRectEx(&rc, ws, FALSE, 0);
    tree_ = CreateWindowExA(0, PVLTREE_CLASS, "", ws | styles, 10, 10, rc.right - rc.left,
                            rc.bottom - rc.top, parent_->hwnd(), reinterpret_cast<HMENU>(kTreeId),
                            GetModuleHandleA(nullptr), nullptr);
    parent_->clear();
    return tree_;
}

int TreeTest::Add(const char *text, int level) {
    int item = static_cast<int>(Send(PVLTREEM_ADDITEM, 0, reinterpret_cast<LPARAM>(text)));
    if (level) Send(PVLTREEM_SETLEVEL, item, level);
    return item;
}

void TreeTest::AddLevels(const std::vector<int> &levels) {
    for (size_t i = 0; i < levels.size(); i++) {
        char text[8] = {static_cast<char>('a' + i % 26), 0};
        Add(text, levels[i]);
    }
}

std::string TreeTest::Text(int item) const {
    char buf[PVLTREE_MAXTEXT];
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
        if (Send(PVLTREEM_GETITEMSHOWN, i)) out.push_back(i);
    }
    return out;
}

std::vector<WORD> TreeTest::Codes() const {
    std::vector<WORD> out;
    for (const auto &n : parent_->notes) out.push_back(n.code);
    return out;
}

}  // namespace treetest
