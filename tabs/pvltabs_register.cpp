// Registration of the library's window classes and of the application (private classes, the
// thread's message-filter hook, the idle message), the gray dialog class, and the library-wide
// state that the other modules read.
#include "tabs/pvltabs_internal.h"

extern "C" {
HINSTANCE PvlTabs_hInstRes = nullptr;
BOOL PvlTabs_fNewShell = FALSE;
HHOOK PvlTabs_hHook = nullptr;
UINT PvlTabs_uIdleMessage = 0;
MSG *PvlTabs_pMsgInProgress = nullptr;
BOOL PvlTabs_fFocusGuard = FALSE;
}

namespace {

// The light gray that page dialogs of the gray class are painted in (the LTGRAY_BRUSH colour).
const COLORREF GRAY_DIALOG_COLOR = RGB(192, 192, 192);

// The hook of the Win32s variant, which runs for every thread of the system.
HHOOK g_hSystemHook = nullptr;

struct ClassTemplate {
    LPCSTR lpszName;
    WNDPROC lpfnWndProc;
    int cbWndExtra;
    bool fGrayDialog;
    LPCSTR lpszFailure;
};

const ClassTemplate GRAY_DIALOG_GLOBAL = {PVLTABS_GRAYDLG_GLOBAL, PvlTabs_GrayDialogProc, DLGWINDOWEXTRA, true,
                                          "PruvelGrayDialog32 could not be registered"};
const ClassTemplate TAB_CONTROL_GLOBAL = {PVLTABS_CLASS_GLOBAL, PvlTabs_WindowProc, sizeof(LONG_PTR), false,
                                          "PruvelTabControl32 could not be registered"};
const ClassTemplate GRAY_DIALOG_PRIVATE = {PVLTABS_GRAYDLG_PRIVATE, PvlTabs_GrayDialogProc, DLGWINDOWEXTRA, true,
                                           "PruvelGrayDialog32 (private) could not be registered"};
const ClassTemplate TAB_CONTROL_PRIVATE = {PVLTABS_CLASS_PRIVATE, PvlTabs_WindowProc, sizeof(LONG_PTR), false,
                                           "PruvelTabControl32 (private) could not be registered"};

bool ClassExists(HINSTANCE hInstance, LPCSTR lpszName) {
    WNDCLASSA wc;
    return GetClassInfoA(hInstance, lpszName, &wc) != 0;
}

// A class that exists already (a second registration in the same program) counts as
// registered; for global classes also one that another module registered.
bool RegisterOneClass(const ClassTemplate &tmpl, HINSTANCE hInstance, bool fGlobal) {
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS | (fGlobal ? CS_GLOBALCLASS : 0);
    wc.lpfnWndProc = tmpl.lpfnWndProc;
    wc.cbWndExtra = tmpl.cbWndExtra;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    if (tmpl.fGrayDialog) {
        wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    }
    wc.lpszClassName = tmpl.lpszName;
    if (RegisterClassA(&wc) || ClassExists(hInstance, tmpl.lpszName) ||
        (fGlobal && ClassExists(nullptr, tmpl.lpszName)))
        return true;
    PVLTRACE(tmpl.lpszFailure);
    return false;
}

bool RegisterIdleMessage() {
    PvlTabs_uIdleMessage = RegisterWindowMessageA(PVLTABS_IDLE_MESSAGE);
    if (PvlTabs_uIdleMessage) return true;
    PVLTRACE("Idle message could not be registered");
    return false;
}

// Windows 95 and later, or Windows NT 3.51 and later.
BOOL ComputeNewShell() {
    const DWORD version = GetVersion();
    const BYTE major = LOBYTE(LOWORD(version));
    const BYTE minor = HIBYTE(LOWORD(version));
    const bool fNT = (version & 0x80000000) == 0;
    return major > 3 || (fNT && major == 3 && minor >= 51);
}

// Windows NT and Windows 4 and later have per-thread message-filter hooks that see dialogs
// and menus; only Win32s needs the system-wide one.
bool HasThreadHooks() {
    const DWORD version = GetVersion();
    return (version & 0x80000000) == 0 || LOBYTE(LOWORD(version)) >= 4;
}

}  // namespace

extern "C" {

BOOL WINAPI PvlTabs_RegisterClasses(HINSTANCE hInstance, HINSTANCE hPrevInstance, BOOL fGlobal) {
    if (!fGlobal) PvlTabs_hInstRes = hInstance;
    if (hPrevInstance) return TRUE;
    return RegisterOneClass(GRAY_DIALOG_GLOBAL, hInstance, fGlobal) &&
           RegisterOneClass(TAB_CONTROL_GLOBAL, hInstance, fGlobal);
}

void WINAPI PvlTabs_UnregisterClasses(HINSTANCE) {
    // The classes stay registered for the life of the program.
}

BOOL WINAPI PvlTabs_RegisterApp(HINSTANCE hInstance) {
    PvlTabs_fNewShell = ComputeNewShell();
    if (!RegisterOneClass(GRAY_DIALOG_PRIVATE, hInstance, false) ||
        !RegisterOneClass(TAB_CONTROL_PRIVATE, hInstance, false))
        return FALSE;
    // A second registration keeps the one hook, so that no message is processed twice.
    if (!PvlTabs_hHook) {
        PvlTabs_hHook = SetWindowsHookExA(WH_MSGFILTER, PvlTabs_MsgFilterHookProc, hInstance, GetCurrentThreadId());
        if (!PvlTabs_hHook) {
            PVLTRACE("WH_MSGFILTER hook cannot be installed");
            return FALSE;
        }
    }
    return RegisterIdleMessage();
}

void WINAPI PvlTabs_UnregisterApp(HINSTANCE) {
    if (!PvlTabs_hHook) return;
    UnhookWindowsHookEx(PvlTabs_hHook);
    PvlTabs_hHook = nullptr;
}

BOOL WINAPI PvlTabs_RegisterAppSystem(HINSTANCE hInstance) {
    if (HasThreadHooks()) return TRUE;
    if (!g_hSystemHook) {
        g_hSystemHook = SetWindowsHookExA(WH_SYSMSGFILTER, PvlTabs_MsgFilterHookProc, hInstance, 0);
        if (!g_hSystemHook) {
            PVLTRACE("WH_SYSMSGFILTER hook cannot be installed");
            return FALSE;
        }
    }
    return RegisterIdleMessage();
}

void WINAPI PvlTabs_UnregisterAppSystem(HINSTANCE) {
    if (HasThreadHooks() || !g_hSystemHook) return;
    UnhookWindowsHookEx(g_hSystemHook);
    g_hSystemHook = nullptr;
}

LRESULT CALLBACK PvlTabs_GrayDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        SetBkColor(reinterpret_cast<HDC>(wParam), GRAY_DIALOG_COLOR);
        return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
    default:
        return DefDlgProcA(hwnd, msg, wParam, lParam);
    }
}

const PVLTABS_STYLEINFO *WINAPI PvlTabs_GetStyleInfo(void) {
    return PvlTabs_StyleInfo;
}

BOOL WINAPI PvlTabs_IsNewShell(void) {
    return PvlTabs_fNewShell;
}

void PvlTabs_SetNewShellForTesting(BOOL fNewShell) {
    PvlTabs_fNewShell = fNewShell;
}

}  // extern "C"
