// A tree control inside a recording parent, and small helpers that drive it with messages.
#pragma once
#include "tree/pvltree.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>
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

    pvltest::NotifyParent *parent_ = nullptr;
    HWND tree_ = nullptr;
    long gdiAtStart_ = 0;
};

}  // namespace treetest
