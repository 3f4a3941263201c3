// A tree control inside a recording parent, and small helpers that drive it with messages.
#pragma once
#include "tree/pvltree.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace treetest {

constexpr int kTreeId = 101;

// Registers the tree's classes once for the test program.
void RegisterOnce();

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)creates the tree with extra styles, client size cx x cy.
    HWND Create(DWORD styles = PVLTREES_NOTIFY, int cx = 200, int cy = 160, DWORD ws = WS_VISIBLE | WS_CHILD);
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return PvlTree_WindowProc(tree_, msg, wParam, lParam);
    }
    int Add(const char *text, int level = 0);
    // Adds items "a", "b", ... at the given levels.
    void AddLevels(const std::vector<int> &levels);
    std::string Text(int item) const;
    std::vector<int> Levels() const;
    std::vector<std::string> Texts() const;
    std::vector<int> ShownItems() const;
    std::vector<WORD> Codes() const;

    // Tests that need a shown window (WM_PAINT, real input through the thread's queue) move
    // the tree into the suite's shown parent in SetUp and leave it in TearDown; the suite
    // releases the parent in TearDownTestSuite (see ShownParent).
    void MoveToShownParent();
    void LeaveShownParent();

    pvltest::NotifyParent *parent_ = nullptr;
    HWND tree_ = nullptr;
    long gdiAtStart_ = 0;
};

// One shown popup parent for a whole suite: hiding a shown top-level window waits seconds
// under wine, so it is shown once and destroyed when the suite ends.
class ShownParent {
public:
    static pvltest::NotifyParent *Get();   // created at the first use
    static void Release();
    // Keyboard input goes to the foreground window: the parent is made the foreground window
    // (each test program has a desktop of its own: no other program takes it).
    static bool TakeForeground();

private:
    static pvltest::NotifyParent *parent_;
};

// A bitmap of the given size, each pixel from color(x, y); the caller deletes it.
HBITMAP MakeBitmap(int cx, int cy, const std::function<COLORREF(int, int)> &color);

}  // namespace treetest
