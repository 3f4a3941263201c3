// Support of the framework's test programs: the application object every test program has
// (mfctest_main.cpp), a watcher that answers and records the message boxes shown while it
// lives, and a poisoning heap for objects that delete themselves.
#pragma once
#include <afxwin.h>
#include "tests/support/pvltest.h"
#include <string>
#include <vector>

namespace mfctest {

// The test programs' application: InitInstance is never run; main() calls AfxWinInit.
class CTestApp : public CWinApp {
public:
    BOOL InitInstance() override { return TRUE; }
    int nExitInstanceCalls = 0;
    int ExitInstance() override {
        nExitInstanceCalls++;
        return CWinApp::ExitInstance();
    }
};

CTestApp& App();

struct ShownBox {
    std::string caption;
    std::string text;
    HWND hWndOwner;
};

// While it lives, every message box of the thread is recorded as it becomes active and is
// closed at once with the given button.
class MessageBoxWatcher {
public:
    explicit MessageBoxWatcher(int nAnswer = IDOK);
    ~MessageBoxWatcher();
    std::vector<ShownBox> boxes;

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam);
    HHOOK m_hHook;
    int m_nAnswer;
};

// Objects of a class deriving from Poisoned fill their memory with 0xDD when deleted and
// never give it back, so code that touches an object after a handler deleted it reads
// poison instead of a still-valid object.
struct Poisoned {
    static void* operator new(size_t n);
    static void operator delete(void* p, size_t n);
};

void PumpMessages();

// Drives the common file dialog of this thread once it shows (message boxes aside): notes
// its title and proposed name, then types a name into its file-name box and presses OK (or
// presses Cancel; also when it has no name box).
struct DialogDriver {
    static std::string s_typed, s_title, s_proposed;
    static bool s_bCancel, s_bShown;
    static HWND s_hDlg;
    static BOOL CALLBACK FindDialog(HWND hWnd, LPARAM);
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR idEvent, DWORD);
    explicit DialogDriver(const std::string& typed, bool bCancel = false);
    ~DialogDriver();
    UINT_PTR m_idTimer;
};

}  // namespace mfctest
