// The clipboard in the tests: reading and writing it once it can be opened, and a holder that
// takes the clipboard the way the Wine desktops' clipboard managers do, to try the tests' steps
// against.
#include "pvltest.h"
#include <cstdio>
#include <cstring>

// Windows Vista's, which the headers leave out for the XP the build names.
extern "C" DECLSPEC_IMPORT BOOL WINAPI AddClipboardFormatListener(HWND hwnd);

namespace pvltest {

namespace {

// Opens the clipboard for this thread once no other process holds it.
bool OpenClipboardWhenFree() {
    const DWORD start = GetTickCount();
    while (!OpenClipboard(nullptr)) {
        if (GetTickCount() - start > kClipboardBoundMs) return false;
        Sleep(5);
    }
    return true;
}

// PVLTEST_BUSY_CLIPBOARD makes the program's clipboard as busy as the clipboard managers of the
// Wine desktops can make it, from a thread of its own, with any of (comma-separated):
//   hold=<ms>   after each change it is held open that long, as a manager does while it
//               carries the change to the X selection;
//   every=<ms>  it is also held that long at that interval, as the managers of many desktops
//               do while they pass a change among themselves;
//   empty=<n>   the first n times it comes to hold text, it is held and then emptied, as a
//               manager starting up does: it takes the X selection, empty on a new display,
//               in place of what the clipboard held.
// Off by default.
class ClipboardHolder {
public:
    ClipboardHolder() {
        char value[128] = "";
        if (!GetEnvironmentVariableA("PVLTEST_BUSY_CLIPBOARD", value, sizeof value)) return;
        for (char* item = strtok(value, ","); item; item = strtok(nullptr, ",")) {
            sscanf(item, "hold=%lu", &holdMs_);
            sscanf(item, "every=%lu", &everyMs_);
            sscanf(item, "empty=%d", &empties_);
        }
        if (HANDLE thread = CreateThread(nullptr, 0, Run, this, 0, nullptr)) CloseHandle(thread);
    }

private:
    static DWORD WINAPI Run(LPVOID param) {
        auto* self = static_cast<ClipboardHolder*>(param);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PvlTestClipboardHolder";
        RegisterClassA(&wc);
        // A window of its own: the clipboard opened for no window could be opened again by any
        // other thread of the program that also names none.
        HWND hwnd = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        AddClipboardFormatListener(hwnd);
        if (self->everyMs_) SetTimer(hwnd, 1, self->everyMs_, nullptr);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
        return 0;
    }
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<ClipboardHolder*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (!self || (msg != WM_CLIPBOARDUPDATE && msg != WM_TIMER)) return DefWindowProcA(hwnd, msg, wParam, lParam);
        if (msg == WM_CLIPBOARDUPDATE && GetClipboardOwner() == hwnd) return 0;   // its own emptying
        const bool empty = msg == WM_CLIPBOARDUPDATE && self->empties_ > 0 &&
                           (IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_UNICODETEXT));
        // A hold finds the clipboard taken now and then, and is held anyway; an emptying waits.
        for (DWORD start = GetTickCount(); !OpenClipboard(hwnd); Sleep(1))
            if (!empty || GetTickCount() - start > kClipboardBoundMs) return 0;
        Sleep(self->holdMs_);
        if (empty) {
            EmptyClipboard();
            self->empties_--;
        }
        CloseClipboard();
        return 0;
    }

    unsigned long holdMs_ = 0, everyMs_ = 0;
    int empties_ = 0;
};

ClipboardHolder g_holder;

}  // namespace

std::string ClipboardText() {
    if (!OpenClipboardWhenFree()) return "";
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(data))) text = p;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

bool PutClipboardText(const char* text) {
    if (!OpenClipboardWhenFree()) return false;
    EmptyClipboard();
    if (text) {
        if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1)) {
            strcpy(static_cast<char*>(GlobalLock(data)), text);
            GlobalUnlock(data);
            if (!SetClipboardData(CF_TEXT, data)) GlobalFree(data);
        }
    }
    CloseClipboard();
    return true;
}

bool RepeatUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const DWORD start = GetTickCount();
    for (;;) {
        step();
        PumpMessages();
        if (done()) return true;
        if (GetTickCount() - start > kClipboardBoundMs) return false;
        Sleep(5);
    }
}

}  // namespace pvltest
