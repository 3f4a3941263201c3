// Running a sample program as its own process and driving it from outside as a user would:
// finding its windows, real keystrokes, reading the focus and a tab control's records back,
// and the message boxes it shows. Also the import table of a program file.
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include <vector>
#include "tabs/pvltb.h"

namespace samples {

const DWORD kStartTimeout = 30000;   // wine starts a process slowly on a cold server
const DWORD kStepTimeout = 5000;

// The folder of the test program, where the built programs lie too.
std::string BinDir();

// Waits until pred holds or the time runs out; returns whether it held.
template <typename Pred>
bool WaitFor(Pred pred, DWORD timeout = kStepTimeout) {
    const DWORD start = GetTickCount();
    while (!pred()) {
        if (GetTickCount() - start > timeout) return false;
        Sleep(30);
    }
    return true;
}

class Process {
public:
    // Starts BinDir()\<name> with the bin folder as its current folder, and with the arguments
    // after the program's name on its command line.
    explicit Process(const std::string &name, const std::string &arguments = "");
    ~Process();
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;

    bool started() const { return started_; }
    DWORD threadId() const { return pi_.dwThreadId; }
    HANDLE handle() const { return pi_.hProcess; }

    // The visible top-level windows of the process (in Z order).
    std::vector<HWND> TopWindows() const;
    // Waits for a visible top-level window of the process that pred accepts.
    template <typename Pred>
    HWND WaitForTopWindow(Pred pred, DWORD timeout = kStepTimeout) const {
        HWND found = nullptr;
        WaitFor([&] {
            for (HWND hwnd : TopWindows())
                if (pred(hwnd)) {
                    found = hwnd;
                    return true;
                }
            return false;
        }, timeout);
        return found;
    }
    // The window with the keyboard focus in the program's thread.
    HWND Focus() const;
    // The exit code once the process has ended, or STILL_ACTIVE.
    DWORD ExitCode(DWORD timeout = kStepTimeout) const;

    // A tab control's records, read from the program's memory.
    bool TabInfo(HWND hwndTab, int index, PVLTABS_TAB *pTab) const;
    bool ControlInfo(HWND hwndTab, PVLTABS_CONTROL *pCtl) const;
    // A text message answered into a buffer (PVLTABSM_GETTABLABEL, PVLTABSM_GETTOOLTIP).
    std::string TabText(HWND hwndTab, UINT msg, int index) const;

private:
    bool Remote(HWND hwnd, UINT msg, WPARAM wParam, void *pRecord, size_t cb) const;

    PROCESS_INFORMATION pi_ = {};
    bool started_ = false;
};

std::string Text(HWND hwnd);
std::string ClassOf(HWND hwnd);

// Real keystrokes: each pair is (virtual key, down).
void SendKeys(std::initializer_list<std::pair<WORD, bool>> keys);
void PressKey(WORD vk);
void PressAltKey(WORD vk);
void PressCtrlKey(WORD vk, bool shift = false);

// A message box of the program: its text and a button to end it with.
struct MessageBoxInfo {
    HWND hwnd = nullptr;
    std::string caption, text;
};
// Waits for a message box (dialog class #32770 with the static text 0xFFFF) of the process.
MessageBoxInfo WaitForMessageBox(const Process &program, DWORD timeout = kStepTimeout);
// Ends a message box with OK and waits until it is gone.
bool CloseMessageBox(HWND hwndBox);

// A click of the left button inside a window, as posted mouse messages.
void Click(HWND hwnd, int x, int y);

// The ordinals that a program file imports from a DLL (an import by name counts as -1).
std::vector<int> ImportedOrdinals(const std::string &file, const char *dll);

}  // namespace samples
