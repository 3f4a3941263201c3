// pvldemo's launcher starts the built sample programs by their file names from the current
// folder, the folder of the built programs, as scripts/run.sh runs it: pvlpages and pvlwidget
// come up without the "Can't start" box, and end again with their Exit command.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "demo/pvldemo.h"
#include "tests/samples/sampleprocess.h"

using namespace samples;

namespace {

const int kViewId = 0xE900;
int g_failureBoxes = 0;

// The launcher's failure box is task-modal in this thread: a timer inside its loop notes and
// closes it.
void CALLBACK CloseFailureBox(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = FindWindowA("#32770", "PvlTabs Demo");
    DWORD pid = 0;
    if (box) GetWindowThreadProcessId(box, &pid);
    if (box && pid == GetCurrentProcessId()) {
        g_failureBoxes++;
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
}

// The main window of another process whose title names the program.
HWND FindProgramFrame(const std::string &name) {
    struct Search { std::string name; HWND found; } search = {name, nullptr};
    WaitFor([&] {
        EnumWindows([](HWND hwnd, LPARAM lParam) -> BOOL {
            auto *s = reinterpret_cast<Search *>(lParam);
            DWORD pid = 0;
            GetWindowThreadProcessId(hwnd, &pid);
            if (pid != GetCurrentProcessId() && IsWindowVisible(hwnd) && GetDlgItem(hwnd, kViewId) &&
                Text(hwnd).find(s->name) != std::string::npos) {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        }, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, kStartTimeout);
    return search.found;
}

TEST(Launcher, StartsTheBuiltSamplePrograms) {
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    ASSERT_TRUE(SetCurrentDirectoryA(BinDir().c_str()));
    for (const char *name : {"pvlpages", "pvlwidget"}) {
        g_failureBoxes = 0;
        UINT_PTR timer = SetTimer(nullptr, 0, 100, CloseFailureBox);
        StartProgram(nullptr, (std::string(name) + ".EXE").c_str());
        KillTimer(nullptr, timer);
        EXPECT_EQ(g_failureBoxes, 0) << name;

        HWND frame = FindProgramFrame(name);
        ASSERT_NE(frame, nullptr) << name;
        DWORD pid = 0;
        GetWindowThreadProcessId(frame, &pid);
        HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pid);
        ASSERT_NE(process, nullptr) << name;
        PostMessageA(frame, WM_COMMAND, 0xE141 /* the framework's Exit command */, 0);
        EXPECT_EQ(WaitForSingleObject(process, kStepTimeout), WAIT_OBJECT_0) << name;
        CloseHandle(process);
    }
    SetCurrentDirectoryA(cwd);
}

}  // namespace
