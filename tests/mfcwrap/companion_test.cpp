// The MFC classes of the companion controls: CPvlTree's text getter (the column it leaves
// selected, bad items and columns, objects without a tree), CPvlColor's creation and the
// destructors that take the windows (with the colour combo's inner windows) along.
#include <afxwin.h>
#include "tree/pvltree_mfc.h"
#include "color/pvlcolor_mfc.h"
#include "decor/pvldecor_mfc.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }
RECT Rc(int l, int t, int r, int b) { RECT rc = {l, t, r, b}; return rc; }

class CompanionTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool registered = PvlTree_RegisterClass(Instance(), nullptr, FALSE) &&
                                       PvlColor_RegisterClass(Instance(), nullptr, FALSE) &&
                                       PvlDecor_RegisterClasses(Instance(), nullptr, FALSE);
        ASSERT_TRUE(registered);
        parent = std::make_unique<pvltest::NotifyParent>(400, 300, WS_OVERLAPPEDWINDOW);
    }
    CWnd* Parent() const { return CWnd::FromHandle(parent->hwnd()); }
    std::unique_ptr<pvltest::NotifyParent> parent;
};

// A tree with three columns and two items; cells of columns 1 and 2 written through the text
// column.
class TreeTest : public CompanionTest {
protected:
    void SetUp() override {
        CompanionTest::SetUp();
        ASSERT_TRUE(tree.Create(PVLTREE_CLASS, "", WS_CHILD | WS_VISIBLE, Rc(0, 0, 300, 200), Parent(), 1));
        PVLTREE_COLUMN cols[4] = {{80, 0, 0, nullptr}, {80, 0, 0, nullptr}, {80, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
        ASSERT_TRUE(Call(PVLTREEM_SETCOLUMNS, 4, (LPARAM)cols));
        ASSERT_EQ(Call(PVLTREEM_ADDITEM, 0, (LPARAM)"first"), 0);
        ASSERT_EQ(Call(PVLTREEM_ADDITEM, 0, (LPARAM)"second"), 1);
        Call(PVLTREEM_SETTEXTCOLUMN, 2, 0);
        Call(PVLTREEM_SETTEXT, 1, (LPARAM)"second, column 2");
        Call(PVLTREEM_SETTEXTCOLUMN, 0, 0);
    }
    LRESULT Call(UINT msg, WPARAM wParam, LPARAM lParam) { return ::SendMessage(tree.m_hWnd, msg, wParam, lParam); }
    CPvlTree tree;
};

TEST_F(TreeTest, GetTextReadsACellAndKeepsItsColumn) {
    CString text;
    tree.GetText(1, 2, text);
    EXPECT_STREQ(text, "second, column 2");
    EXPECT_EQ(Call(PVLTREEM_GETTEXTCOLUMN, 0, 0), 2);
    tree.GetText(0, 0, text);
    EXPECT_STREQ(text, "first");
    tree.GetText(0, 3, text);   // an empty cell
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(Call(PVLTREEM_GETTEXTCOLUMN, 0, 0), 3);
    // The next text message without a column addresses column 3.
    Call(PVLTREEM_SETTEXT, 0, (LPARAM)"third column");
    tree.GetText(0, 3, text);
    EXPECT_STREQ(text, "third column");
}

TEST_F(TreeTest, BadItemsAndColumnsGiveAnEmptyString) {
    const struct { int index, column; } cases[] = {{2, 0}, {-1, 0}, {INT_MAX, 1}, {0, 4}, {0, -1}};
    for (const auto& c : cases) {
        CString text("stale");
        tree.GetText(c.index, c.column, text);
        EXPECT_TRUE(text.IsEmpty()) << c.index << "," << c.column;
    }
    // A refused column leaves the text column as it was.
    tree.GetText(0, 1, *std::make_unique<CString>());
    CString text;
    tree.GetText(0, 9, text);
    EXPECT_EQ(Call(PVLTREEM_GETTEXTCOLUMN, 0, 0), 1);
}

// Objects without a tree window answer an empty string: none, gone, or another class.
TEST_F(CompanionTest, TreeObjectsWithoutATree) {
    CPvlTree none, gone, other;
    ASSERT_TRUE(gone.Create(PVLTREE_CLASS, "", WS_CHILD, Rc(0, 0, 100, 100), Parent(), 1));
    ::DestroyWindow(gone.m_hWnd);
    ASSERT_TRUE(other.Create("EDIT", "not a tree", WS_CHILD, Rc(0, 0, 100, 20), Parent(), 2));
    for (CPvlTree* p : {&none, &gone, &other}) {
        CString text("stale");
        p->GetText(0, 0, text);
        EXPECT_TRUE(text.IsEmpty());
    }
    EXPECT_EQ(pvltest::WindowText(other.m_hWnd), "not a tree");
    EXPECT_STREQ(none.GetRuntimeClass()->m_lpszClassName, "CPvlTree");
}

// Deleting a colour combo object destroys its window with the inner list and button.
TEST_F(CompanionTest, DeletingAColorObjectDestroysItsWindows) {
    auto* color = new CPvlColor;
    ASSERT_TRUE(color->Create(WS_CHILD | WS_VISIBLE | PVLCOLORS_WIDESAMPLE, Rc(10, 10, 200, 150), Parent(), 7));
    HWND hwnd = color->m_hWnd;
    EXPECT_EQ(pvltest::ClassName(hwnd), "PruvelColor32");
    EXPECT_EQ(::GetDlgCtrlID(hwnd), 7);
    EXPECT_EQ(pvltest::WindowText(hwnd), "");
    std::vector<HWND> inner;
    for (HWND h = ::GetWindow(hwnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) inner.push_back(h);
    ASSERT_FALSE(inner.empty());
    delete color;
    EXPECT_FALSE(IsWindow(hwnd));
    for (HWND h : inner) EXPECT_FALSE(IsWindow(h));
    // An object whose window went first only goes itself; one that never had a window too.
    auto* gone = new CPvlColor;
    ASSERT_TRUE(gone->Create(WS_CHILD, Rc(0, 0, 100, 100), Parent(), 8));
    ::DestroyWindow(gone->m_hWnd);
    delete gone;
    delete new CPvlColor;
}

// The decoration objects take their windows along; the bitmap object frees the block it owns.
TEST_F(CompanionTest, DecorationObjectsTakeTheirWindows) {
    auto* title = new CPvlDecorTitle;
    auto* bullet = new CPvlDecorBullet;
    auto* bitmap = new CPvlDecorBitmap;
    EXPECT_EQ(bitmap->m_pOwnedBlock, nullptr);
    ASSERT_TRUE(title->Create(PVLDT_CLASS_GLOBAL, "Title", WS_CHILD, Rc(0, 0, 100, 20), Parent(), 1));
    ASSERT_TRUE(bullet->Create(PVLDBLT_CLASS_GLOBAL, "", WS_CHILD, Rc(0, 30, 20, 50), Parent(), 2));
    ASSERT_TRUE(bitmap->Create(PVLDBMP_CLASS_GLOBAL, "", WS_CHILD, Rc(0, 60, 50, 110), Parent(), 3));
    bitmap->m_pOwnedBlock = new BYTE[64];
    const HWND hwnds[] = {title->m_hWnd, bullet->m_hWnd, bitmap->m_hWnd};
    EXPECT_STREQ(title->GetRuntimeClass()->m_lpszClassName, "CPvlDecorTitle");
    EXPECT_STREQ(bullet->GetRuntimeClass()->m_lpszClassName, "CPvlDecorBullet");
    EXPECT_STREQ(bitmap->GetRuntimeClass()->m_lpszClassName, "CPvlDecorBitmap");
    EXPECT_TRUE(bitmap->IsKindOf(RUNTIME_CLASS(CWnd)));
    delete title;
    delete bullet;
    delete bitmap;
    for (HWND h : hwnds) EXPECT_FALSE(IsWindow(h));
}

// Temporary objects of the framework never destroy a companion control.
TEST_F(CompanionTest, TemporariesLeaveTheControls) {
    HWND hwnd = ::CreateWindowA(PVLCOLOR_CLASS_GLOBAL, "", WS_CHILD, 0, 0, 100, 100, parent->hwnd(), nullptr, Instance(), nullptr);
    ASSERT_NE(CWnd::FromHandle(hwnd), nullptr);
    CWnd::DeleteTempMap();
    EXPECT_TRUE(IsWindow(hwnd));
}

// Each wrapper object made with its window, shown and painted, then deleted, again and again,
// gives back every window and GDI object.
TEST_F(CompanionTest, RepeatedObjectsGiveBackWhatTheyMade) {
    struct Case {
        const char* name;
        std::function<CWnd*(CWnd*)> make;
    };
    const Case cases[] = {
        {"tree", [](CWnd* p) -> CWnd* {
             auto* tree = new CPvlTree;
             tree->Create(PVLTREE_CLASS, "", WS_CHILD | WS_VISIBLE, Rc(0, 0, 300, 200), p, 1);
             PVLTREE_COLUMN cols[3] = {{80, 0, 0, nullptr}, {80, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
             ::SendMessage(tree->m_hWnd, PVLTREEM_SETCOLUMNS, 3, (LPARAM)cols);
             ::SendMessage(tree->m_hWnd, PVLTREEM_ADDITEM, 0, (LPARAM)"first");
             ::SendMessage(tree->m_hWnd, PVLTREEM_ADDITEM, 0, (LPARAM)"second");
             return tree;
         }},
        {"colour combo", [](CWnd* p) -> CWnd* {
             auto* color = new CPvlColor;
             color->Create(WS_CHILD | WS_VISIBLE | PVLCOLORS_WIDESAMPLE, Rc(10, 10, 200, 150), p, 7);
             return color;
         }},
        {"title", [](CWnd* p) -> CWnd* {
             auto* title = new CPvlDecorTitle;
             title->Create(PVLDT_CLASS_GLOBAL, "Title", WS_CHILD | WS_VISIBLE, Rc(0, 0, 100, 20), p, 1);
             return title;
         }},
        {"bullet", [](CWnd* p) -> CWnd* {
             auto* bullet = new CPvlDecorBullet;
             bullet->Create(PVLDBLT_CLASS_GLOBAL, "", WS_CHILD | WS_VISIBLE, Rc(0, 30, 20, 50), p, 2);
             return bullet;
         }},
        {"bitmap", [](CWnd* p) -> CWnd* {
             auto* bitmap = new CPvlDecorBitmap;
             bitmap->Create(PVLDBMP_CLASS_GLOBAL, "", WS_CHILD | WS_VISIBLE, Rc(0, 60, 50, 110), p, 3);
             return bitmap;
         }},
    };
    ::ShowWindow(parent->hwnd(), SW_SHOW);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(pvltest::GrowthOver(25, [&] {
            CWnd* wnd = k.make(Parent());
            ASSERT_NE(wnd->m_hWnd, nullptr);
            wnd->UpdateWindow();
            pvltest::Render(wnd->m_hWnd, true);
            delete wnd;
            CWnd::DeleteTempMap();
        }), pvltest::LiveCounts());
    }
}

}  // namespace
