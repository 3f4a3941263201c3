// Running a sample program as its own process and driving it from outside as a user would:
// finding its windows, real keystrokes, reading the focus and a tab control's records back,
// and the message boxes it shows. Also the import table of a program file.
#pragma once
#include <windows.h>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "tabs/pvltb.h"

namespace samples {

// Bounds that only stop a hang: a first run on a busy machine (a new Wine prefix, a cold
// server, every core compiling) takes seconds for what takes milliseconds otherwise.
const DWORD kStartTimeout = 90000;
const DWORD kStepTimeout = 60000;

// The folder of the test program, where the built programs lie too.
std::string BinDir();

// Every wait for a program ends here. When one runs out, what the programs started by this
// test show at that moment is kept, and the test prints it with the failure that follows (a
// wait that ends afterwards drops it): a failure on a machine nobody can look at says why.
void WaitEnded(bool ranOut, DWORD timeout);

// Waits until pred holds or the time runs out; returns whether it held.
template <typename Pred>
bool WaitFor(Pred pred, DWORD timeout = kStepTimeout) {
    const DWORD start = GetTickCount();
    while (!pred()) {
        if (GetTickCount() - start > timeout) {
            WaitEnded(true, timeout);
            return false;
        }
        Sleep(30);
    }
    WaitEnded(false, timeout);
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
    // What the program shows, a line a window: each top-level window with its class and text
    // (the frame's text is the document's title), a message box's text in full, a file
    // dialog's name box and folder, the controls of another dialog; or how it ended.
    std::string Describe() const;

    // A tab control's records, read from the program's memory.
    bool TabInfo(HWND hwndTab, int index, PVLTABS_TAB *pTab) const;
    bool ControlInfo(HWND hwndTab, PVLTABS_CONTROL *pCtl) const;
    // A text message answered into a buffer (PVLTABSM_GETTABLABEL, PVLTABSM_GETTOOLTIP).
    std::string TabText(HWND hwndTab, UINT msg, int index) const;
    // Any message whose lParam points at a record of cb bytes (a RECT the program fills in, ...):
    // sent with a copy of *pRecord in the program's memory, which comes back into *pRecord,
    // whatever the answer (*pResult). False when the program could not be asked.
    bool Ask(HWND hwnd, UINT msg, WPARAM wParam, void *pRecord, size_t cb, LRESULT *pResult = nullptr) const;

private:
    bool Remote(HWND hwnd, UINT msg, WPARAM wParam, void *pRecord, size_t cb) const;

    std::string name_;
    PROCESS_INFORMATION pi_ = {};
    bool started_ = false;
};

// A window's whole text, asked by message: also a control's of the program.
std::string Text(HWND hwnd);
std::string ClassOf(HWND hwnd);
// The file name box of a common file dialog: the Explorer dialog's combo box (cmb13) or the
// older edit (edt1); none in another window.
HWND FileNameBox(HWND dlg);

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

// A program's main window minimized and restored through its system menu's commands; with
// activatedWhileMinimized, brought to the front again in between, while still minimized (as a
// task switcher does). Fails the test where a step does not happen.
void MinimizeAndRestore(HWND frame, bool activatedWhileMinimized);
// The first half of it: minimized, and with activatedWhileMinimized brought to the front again.
void Minimize(HWND frame, bool activatedWhileMinimized);

// Letters, arrows, Ctrl+Tab and Alt+O typed at a program's main window while it is minimized
// (and still the active window, as it stays when no other window takes the activation), then
// Return, which restores a minimized active window. The keys are taken in the order typed, so
// once the window is restored the keys before have all been handled. Waits for that, or for
// changed() to say that a key changed something inside the window, or for the window to go.
void TypeWhileMinimized(HWND frame, bool activatedWhileMinimized, const std::function<bool()> &changed);

// A Ctrl chord typed right after a restore, given again while only the key without Ctrl comes
// through, five times at most. Wine takes the X server's keyboard state over when a window
// reports the pointer or the focus coming into it, as the restored window does a moment later:
// the keys given here are not in that state, so a Ctrl held just then is let go (a user's own
// Ctrl is in it). prepare() sets the place the chord starts from; done() is the chord's
// outcome, bare() the outcome of the key alone.
void CtrlKeyAfterRestore(WORD vk, bool shift, const std::function<void()> &prepare, const std::function<bool()> &done,
                         const std::function<bool()> &bare);
// Ctrl+End in a multi-line edit control right after a restore, from the start of its text: the
// caret ends at the end of the text (End alone goes to the end of the first line).
void CtrlEndAfterRestore(HWND edit);

// A click of the left button inside a window, as posted mouse messages.
void Click(HWND hwnd, int x, int y);

// The ordinals that a program file imports from a DLL (an import by name counts as -1).
std::vector<int> ImportedOrdinals(const std::string &file, const char *dll);

}  // namespace samples
