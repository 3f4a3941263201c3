// Entry of the framework's test programs: the application object is a global, as in every
// framework program, and main() starts the framework the way WinMain would (AfxWinInit)
// without running InitInstance or the message loop, which the tests drive themselves.
#include "mfctest.h"
#include <gtest/gtest.h>
#include <cstring>

namespace mfctest {

static CTestApp theApp;

CTestApp& App() {
    return theApp;
}

static MessageBoxWatcher* s_pWatcher = NULL;

MessageBoxWatcher::MessageBoxWatcher(int nAnswer) : m_nAnswer(nAnswer) {
    s_pWatcher = this;
    m_hHook = ::SetWindowsHookEx(WH_CBT, Hook, NULL, ::GetCurrentThreadId());
}

MessageBoxWatcher::~MessageBoxWatcher() {
    ::UnhookWindowsHookEx(m_hHook);
    s_pWatcher = NULL;
}

LRESULT CALLBACK MessageBoxWatcher::Hook(int nCode, WPARAM wParam, LPARAM lParam) {
    MessageBoxWatcher* self = s_pWatcher;
    if (nCode == HCBT_ACTIVATE && self != NULL) {
        HWND hWnd = (HWND)wParam;
        char szClass[16] = "", szCaption[256] = "", szText[512] = "";
        ::GetClassName(hWnd, szClass, sizeof(szClass));
        // A message box is a dialog whose text is the static control 0xFFFF.
        if (strcmp(szClass, "#32770") == 0 && ::GetDlgItem(hWnd, 0xFFFF) != NULL) {
            ::GetWindowText(hWnd, szCaption, sizeof(szCaption));
            ::GetDlgItemText(hWnd, 0xFFFF, szText, sizeof(szText));
            self->boxes.push_back({szCaption, szText, ::GetWindow(hWnd, GW_OWNER)});
            ::PostMessage(hWnd, WM_COMMAND, self->m_nAnswer, 0);
        }
    }
    return ::CallNextHookEx(self != NULL ? self->m_hHook : NULL, nCode, wParam, lParam);
}

void* Poisoned::operator new(size_t n) {
    return ::operator new(n);
}

void Poisoned::operator delete(void* p, size_t n) {
    memset(p, 0xDD, n);  // kept, never freed: a later access reads poison
}

void PumpMessages() {
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

}  // namespace mfctest

int main(int argc, char** argv) {
    AfxWinInit(::GetModuleHandle(NULL), NULL, (LPTSTR) "", SW_SHOW);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
