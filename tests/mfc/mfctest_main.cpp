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

std::string DialogDriver::s_typed, DialogDriver::s_title, DialogDriver::s_proposed;
bool DialogDriver::s_bCancel, DialogDriver::s_bShown;
HWND DialogDriver::s_hDlg;

BOOL CALLBACK DialogDriver::FindDialog(HWND hWnd, LPARAM) {
    char szClass[16] = "";
    ::GetClassName(hWnd, szClass, sizeof(szClass));
    if (strcmp(szClass, "#32770") == 0 && ::IsWindowVisible(hWnd) && ::GetDlgItem(hWnd, 0xFFFF) == NULL) {
        s_hDlg = hWnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK DialogDriver::OnTimer(HWND, UINT, UINT_PTR idEvent, DWORD) {
    s_hDlg = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, 0);
    if (s_hDlg == NULL)
        return;
    ::KillTimer(NULL, idEvent);
    s_bShown = true;
    char sz[MAX_PATH] = "";
    ::GetWindowText(s_hDlg, sz, sizeof(sz));
    s_title = sz;
    // The file-name box of the explorer-style dialog (an edit, or a combo box holding one).
    HWND hName = ::GetDlgItem(s_hDlg, 0x480 /* edt1 */);
    if (hName == NULL)
        hName = ::GetDlgItem(s_hDlg, 0x47C /* cmb13 */);
    if (hName != NULL) {
        ::GetWindowText(hName, sz, sizeof(sz));
        s_proposed = sz;
    }
    if (s_bCancel || hName == NULL) {
        ::PostMessage(s_hDlg, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    ::SetWindowText(hName, s_typed.c_str());
    ::PostMessage(s_hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(s_hDlg, IDOK));
}

DialogDriver::DialogDriver(const std::string& typed, bool bCancel) {
    s_typed = typed;
    s_bCancel = bCancel;
    s_bShown = false;
    s_title.clear();
    s_proposed.clear();
    m_idTimer = ::SetTimer(NULL, 0, 100, OnTimer);
}

DialogDriver::~DialogDriver() {
    ::KillTimer(NULL, m_idTimer);
}

}  // namespace mfctest

int main(int argc, char** argv) {
    if (!pvltest::DesktopUsable()) return pvltest::kNoDesktopExit;
    AfxWinInit(::GetModuleHandle(NULL), NULL, (LPTSTR) "", SW_SHOW);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
