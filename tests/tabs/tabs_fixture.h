// Shared by the tab library's test programs: registering the library, creating a tab control
// inside a recording parent, and temporarily changing a style table record.
#pragma once
#include "tabs/pvltabs_internal.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>
#include <memory>

namespace tabstest {

inline HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// The classes for this program, with its resources as the library's resource instance.
inline void RegisterLibrary() { ASSERT_TRUE(PvlTabs_RegisterClasses(Instance(), nullptr, FALSE)); }

inline HWND CreateTabs(HWND hwndParent, DWORD style = WS_CHILD | WS_VISIBLE, int x = 10, int y = 10,
                       int cx = 300, int cy = 200, int id = 1) {
    return CreateWindowExA(0, PVLTABS_CLASS_GLOBAL, "", style, x, y, cx, cy, hwndParent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
}

inline PVLTABS_CONTROL ControlInfo(HWND hwnd) {
    PVLTABS_CONTROL info = {};
    PvlTabs_GetControlInfo(hwnd, &info);
    return info;
}

inline std::string Label(HWND hwnd, int iTab) {
    char buf[256] = "";
    PvlTabs_GetTabLabel(hwnd, iTab, buf);
    return buf;
}

// A parent window (which records notifications) holding one Standard-style tab control.
class TabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLibrary();
        // Hidden: destroying a visible top-level window costs seconds under wine.
        parent = std::make_unique<pvltest::NotifyParent>(400, 300, WS_OVERLAPPEDWINDOW);
        tabs = CreateTabs(parent->hwnd());
        ASSERT_NE(tabs, nullptr);
    }
    void TearDown() override {
        if (IsWindow(tabs)) DestroyWindow(tabs);
        parent.reset();
    }
    PVLTABS_INSTANCE *ctl() const { return PvlTabs_GetInstance(tabs); }
    void AddTabs(int n) {
        for (int i = 0; i < n; i++) {
            char label[16];
            wsprintfA(label, "Tab %d", i);
            ASSERT_EQ(PvlTabs_AddTab(tabs, label), i);
        }
    }

    std::unique_ptr<pvltest::NotifyParent> parent;
    HWND tabs = nullptr;
};

// Changes one record of the style table for the life of the object, so that a test can reach
// the rules for styles that this build does not carry (or make a carried style unavailable).
class ScopedStyleInfo {
public:
    ScopedStyleInfo(int style, BYTE flags, DWORD fAvailable) : style_(style), saved_(PvlTabs_StyleInfo[style]) {
        PvlTabs_StyleInfo[style].wStyleBits = (static_cast<DWORD>(flags) << 8) | static_cast<DWORD>(style);
        PvlTabs_StyleInfo[style].fAvailable = fAvailable;
    }
    ~ScopedStyleInfo() { PvlTabs_StyleInfo[style_] = saved_; }
    ScopedStyleInfo(const ScopedStyleInfo &) = delete;
    ScopedStyleInfo &operator=(const ScopedStyleInfo &) = delete;

private:
    int style_;
    PVLTABS_STYLEINFO saved_;
};

}  // namespace tabstest
