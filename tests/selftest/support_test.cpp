// Checks the test support itself: the GDI count follows creation and deletion, the growth of
// repeated actions shows what each run leaves, and a window renders into a DIB that the probes
// read.
#include "tests/support/pvltest.h"
#include "tests/support/startprocess.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

TEST(Support, CountsGdiObjectsAndDCs) {
    const long objects = pvltest::LiveGdiObjects();
    const long dcs = pvltest::LiveDCs();
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HRGN rgn = CreateRectRgn(0, 0, 5, 5);
    HDC dc = GetDC(nullptr);
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects + 2);
    EXPECT_EQ(pvltest::LiveDCs(), dcs + 1);
    DeleteObject(pen);
    DeleteObject(rgn);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(pvltest::LiveGdiObjects(), objects);
    EXPECT_EQ(pvltest::LiveDCs(), dcs);
}

// The thread's windows count owned popups and grandchildren; what each run keeps (a GDI
// object, a window, a block of operator new) shows as growth, what only the first run keeps
// does not.
TEST(Support, GrowthOfRepeatedActions) {
    pvltest::NotifyParent parent(200, 150);
    const long windows = pvltest::ThreadWindows();
    HWND child = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 10, 10, parent.hwnd(), nullptr, nullptr, nullptr);
    CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 5, 5, child, nullptr, nullptr, nullptr);
    HWND popup = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, parent.hwnd(), nullptr, nullptr, nullptr);
    EXPECT_EQ(pvltest::ThreadWindows(), windows + 3);
    DestroyWindow(child);
    DestroyWindow(popup);
    EXPECT_EQ(pvltest::ThreadWindows(), windows);

    std::vector<HGDIOBJ> kept;
    kept.reserve(16);
    std::vector<std::unique_ptr<int>> blocks;
    blocks.reserve(16);
    HBRUSH once = nullptr;
    std::unique_ptr<int> onceBlock;
    std::vector<void*> mallocs;
    mallocs.reserve(16);
    const pvltest::LiveCounts leak = pvltest::GrowthOver(3, [&] {
        kept.push_back(CreateSolidBrush(RGB(1, 2, 3)));
        kept.push_back(CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 5, 5, parent.hwnd(), nullptr, nullptr, nullptr));
        blocks.push_back(std::make_unique<int>(1));
        if (!once) once = CreateSolidBrush(RGB(4, 5, 6));
        if (!onceBlock) onceBlock = std::make_unique<int>(2);
        mallocs.push_back(std::malloc(16));
    });
    EXPECT_EQ(leak.gdi, 3);
    EXPECT_EQ(leak.dcs, 0);
    EXPECT_EQ(leak.windows, 3);
    EXPECT_EQ(leak.heap, 3);
    EXPECT_GE(leak.process, 6);
    EXPECT_EQ(pvltest::GrowthOver(3, [&] {
        DeleteObject(CreateSolidBrush(RGB(1, 2, 3)));
        std::string text(100, 'x');   // a block of its own, given back
    }), pvltest::LiveCounts());
    for (size_t i = 0; i < kept.size(); i += 2) DeleteObject(kept[i]);
    for (void* p : mallocs) std::free(p);
    DeleteObject(once);
}

TEST(Support, ParentRecordsCommandsAndRendersBackground) {
    pvltest::NotifyParent parent(200, 150);
    SendMessageA(parent.hwnd(), WM_COMMAND, MAKEWPARAM(7, 3), 0);
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].code, 3);
    EXPECT_EQ(parent.notes[0].id, 7);
    auto dib = pvltest::Render(parent.hwnd());
    EXPECT_EQ(dib->pixel(10, 10), GetSysColor(COLOR_BTNFACE));
}

// A start that Wine refuses for a moment is tried again; one that cannot work is not, and says
// what it ran and why it failed.
TEST(Support, StartProcessTriesAgainAndSaysWhy) {
    pvltest::ScratchFolder folder;
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    const std::string copy = folder.file("startme.exe");
    ASSERT_TRUE(CopyFileA(self, copy.c_str(), FALSE));

    std::vector<DWORD> failures;
    PROCESS_INFORMATION pi;
    std::string why;
    const std::string missing = "\"" + folder.file("missing.exe") + "\"";
    EXPECT_FALSE(pvltest::StartProcess(missing, nullptr, nullptr, FALSE, &pi, &why,
                                       [&](DWORD error) { failures.push_back(error); }));
    EXPECT_EQ(failures, std::vector<DWORD>{ERROR_FILE_NOT_FOUND});
    EXPECT_NE(why.find(missing), std::string::npos) << why;
    EXPECT_NE(why.find("error 2"), std::string::npos) << why;
    EXPECT_EQ(pi.hProcess, nullptr);

    // The program held open by another without sharing cannot start until it is let go.
    HANDLE lock = CreateFileA(copy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    failures.clear();
    ASSERT_TRUE(pvltest::StartProcess("\"" + copy + "\" --gtest_list_tests", folder.path().c_str(), nullptr, FALSE,
                                      &pi, &why, [&](DWORD error) {
                                          failures.push_back(error);
                                          CloseHandle(lock);
                                          lock = nullptr;
                                      }));
    EXPECT_EQ(failures, std::vector<DWORD>{ERROR_SHARING_VIOLATION});
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 60000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (lock != nullptr) CloseHandle(lock);
}
