// Registration of the tree's window classes and thread hooks, the module its resources come
// from, the version the tree tests, and its dialog-editor test.
#include "tree/pvltree_internal.h"
#include "tabs/pvlutil.h"
#include <cstring>

extern "C" {

// Set only by PvlTree_RegisterClass calls whose fGlobal is FALSE; each such call overwrites it,
// and it stays null when every call is global.
HINSTANCE g_pvlTreeResourceModule = nullptr;
// The hook handles are shared by the app and system registration paths; null means not installed,
// and InstallHooks skips a handle that is already set, so repeated calls do not stack hooks.
HHOOK g_pvlTreeMouseHook = nullptr;
HHOOK g_pvlTreeKeyboardHook = nullptr;
// A nonzero value replaces GetVersion's answer in PvlTree_GetVersion, and so also steers
// RunningWin32s.
DWORD g_pvlTreeVersionOverride = 0;

}  // extern "C"

namespace {

BOOL RegisterTreeClass(HINSTANCE hInstance, const char *name, BOOL fGlobal) {
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS | (fGlobal ? CS_GLOBALCLASS : 0);
    wc.lpfnWndProc = PvlTree_WindowProc;
    wc.cbClsExtra = 0;
    // Each tree window gets room for one LONG_PTR of window data.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));   // IDC_ARROW
    wc.lpszClassName = name;
    return RegisterClassA(&wc) != 0;
}

// Installs both hooks for a thread (0: all threads); FALSE after the trace of the first that fails.
BOOL InstallHooks(HINSTANCE hInstance, DWORD threadId) {
    if (!g_pvlTreeMouseHook) {
        // With a thread id the hook is local to that thread and needs no module handle; with 0 it
        // is system-wide and must name hInstance, the module holding the hook procedure.
        g_pvlTreeMouseHook = SetWindowsHookExA(WH_MOUSE, PvlTree_MouseHookProc, threadId ? nullptr : hInstance, threadId);
        if (!g_pvlTreeMouseHook) {
            PVLTRACE("WH_MOUSE hook cannot be installed\r\n");
            return FALSE;
        }
    }
    if (!g_pvlTreeKeyboardHook) {
        g_pvlTreeKeyboardHook = SetWindowsHookExA(WH_KEYBOARD, PvlTree_KeyboardHookProc, threadId ? nullptr : hInstance, threadId);
        if (!g_pvlTreeKeyboardHook) {
            PVLTRACE("WH_KEYBOARD hook cannot be installed\r\n");
            return FALSE;
        }
    }
    return TRUE;
}

void RemoveHooks() {
    if (g_pvlTreeMouseHook) UnhookWindowsHookEx(g_pvlTreeMouseHook);
    if (g_pvlTreeKeyboardHook) UnhookWindowsHookEx(g_pvlTreeKeyboardHook);
    // Both handles are cleared after unhooking, so a later InstallHooks installs fresh hooks.
    g_pvlTreeMouseHook = g_pvlTreeKeyboardHook = nullptr;
}

bool RunningWin32s() {
    const DWORD version = PvlTree_GetVersion();
    // The test is true when the top bit of the version is set and the low byte of its low word is
    // below 4.
    return (version & 0x80000000u) && LOBYTE(LOWORD(version)) < 4;
}

}  // namespace

extern "C" {

DWORD PvlTree_GetVersion(void) {
    return g_pvlTreeVersionOverride ? g_pvlTreeVersionOverride : GetVersion();
}

BOOL WINAPI PvlTree_RegisterClass(HINSTANCE hInstance, HINSTANCE hPrevInstance, BOOL fGlobal) {
    if (!fGlobal) g_pvlTreeResourceModule = hInstance;
    // With a previous instance nothing is registered and the answer is TRUE, though the resource
    // module above is still recorded.
    if (hPrevInstance) return TRUE;
    if (RegisterTreeClass(hInstance, PVLTREE_CLASS, fGlobal)) return TRUE;
    // Registered before (by this module, or globally): the class is there to use.
    WNDCLASSA wc;
    if (GetClassInfoA(nullptr, PVLTREE_CLASS, &wc) || GetClassInfoA(hInstance, PVLTREE_CLASS, &wc)) return TRUE;
    PVLTRACE("PruvelTreeControl32 could not be registered");
    return FALSE;
}

// Registration leaves nothing to undo here.
void WINAPI PvlTree_UnregisterClass(HINSTANCE) {}

BOOL WINAPI PvlTree_RegisterApp(HINSTANCE hInstance) {
    WNDCLASSA wc;
    if (!RegisterTreeClass(hInstance, PVLTREE_CLASS_APP, FALSE) &&
        !GetClassInfoA(hInstance, PVLTREE_CLASS_APP, &wc)) {
        PVLTRACE("PruvelTreeControl32 (private) could not be registered");
        return FALSE;
    }
    // The app class is private to hInstance, and its hooks watch only the calling thread.
    return InstallHooks(hInstance, GetCurrentThreadId());
}

void WINAPI PvlTree_UnregisterApp(HINSTANCE) { RemoveHooks(); }

BOOL WINAPI PvlTree_RegisterAppSystem(HINSTANCE hInstance) {
    // Where the version test fails this succeeds without hooks; otherwise the hooks go on every
    // thread.
    if (!RunningWin32s()) return TRUE;
    return InstallHooks(hInstance, 0);
}

void WINAPI PvlTree_UnregisterAppSystem(HINSTANCE) {
    // The same version test as registration decides whether there are hooks to remove.
    if (RunningWin32s()) RemoveHooks();
}

// The window is ignored; the result is lstrcmpA's negative, zero or positive order of the two
// texts.
int CALLBACK PvlTree_DefaultCompare(HWND, LPCSTR textA, LPCSTR textB) {
    return lstrcmpA(textA, textB);
}

}  // extern "C"
