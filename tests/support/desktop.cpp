// The first step of a test program: a desktop it can make windows on.
#include "pvltest.h"

#include <stdio.h>

namespace pvltest {

namespace {

// A desktop comes within seconds even on a busy machine: past this bound it is not coming.
const DWORD kDesktopBoundMs = 60000;

// The desktop's own process shows the desktop: the desktop window is that process's.
bool DesktopShown() {
    DWORD pid = 0;
    GetWindowThreadProcessId(GetDesktopWindow(), &pid);
    return pid != 0 && pid != GetCurrentProcessId();
}

}  // namespace

bool DesktopUsable() {
    const DWORD start = GetTickCount();
    while (!DesktopShown()) {
        if (GetTickCount() - start > kDesktopBoundMs) {
            fprintf(stderr, "the desktop's own process did not show the desktop within %lu s\n", kDesktopBoundMs / 1000);
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    const HWND probe = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!probe) {
        fprintf(stderr, "no window can be made on the desktop: error %lu\n", GetLastError());
        return false;
    }
    DestroyWindow(probe);
    return true;
}

}  // namespace pvltest
