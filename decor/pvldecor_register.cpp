// Registration of the three decoration classes and the module instance they load their
// bitmaps and strings from.
#include "decor/pvldec_internal.h"
#include "tabs/pvlutil.h"

// Set only by a non-global registration. Until then, bitmaps and strings come from the process's
// executable module.
static HINSTANCE g_hInstDecor;

// The source name the registration traces carry.
static const char kSource[] = "Pvldec1";

namespace {

// Each control has a global and a private class name sharing one window procedure, with a trace
// text for each kind of failure.
struct DecorClass {
    LPCSTR lpszGlobal;
    LPCSTR lpszPrivate;
    WNDPROC lpfnWndProc;
    LPCSTR lpszGlobalFailure;
    LPCSTR lpszPrivateFailure;
};

// In the order of registration.
const DecorClass kClasses[] = {
    {PVLDT_CLASS_GLOBAL, PVLDT_CLASS_PRIVATE, PvlDecor_TitleProc, "PruvelDT32 could not be registered",
     "PruvelDT32 (private) could not be registered"},
    {PVLDBLT_CLASS_GLOBAL, PVLDBLT_CLASS_PRIVATE, PvlDecor_BulletProc, "PruvelDBlt32 could not be registered",
     "PruvelDBlt32 (private) could not be registered"},
    {PVLDBMP_CLASS_GLOBAL, PVLDBMP_CLASS_PRIVATE, PvlDecor_BitmapProc, "PruvelDBmp32 could not be registered",
     "PruvelDBmp32 (private) could not be registered"},
};

// Registers one class; a class that exists already (looked up for hLookup) counts as
// registered.
BOOL RegisterDecorClass(HINSTANCE hInstance, LPCSTR lpszClass, WNDPROC proc, UINT extraStyle, HINSTANCE hLookup,
                        LPCSTR lpszFailure) {
    WNDCLASSA wc = {};
    wc.style = CS_DBLCLKS | extraStyle;
    wc.lpfnWndProc = proc;
    // Window long 0 holds the pointer to the instance record.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = lpszClass;
    if (RegisterClassA(&wc)) return TRUE;
    WNDCLASSA existing;
    // When registration fails, a class of this name already found for hLookup still counts as
    // success. Only when both fail is a trace written and FALSE returned.
    if (GetClassInfoA(hLookup, lpszClass, &existing)) return TRUE;
    PvlTrace(kSource, __LINE__, lpszFailure);
    return FALSE;
}

}  // namespace

extern "C" HINSTANCE PvlDecor_ModuleInstance(void) {
    return g_hInstDecor ? g_hInstDecor : GetModuleHandleA(nullptr);
}

extern "C" BOOL WINAPI PvlDecor_RegisterClasses(HINSTANCE hInstance, HINSTANCE hPrevInstance, BOOL fGlobal) {
    // Only a non-global registration makes this module the source of the controls' resources.
    if (!fGlobal) g_hInstDecor = hInstance;
    // With a previous instance nothing is registered and the call reports success.
    if (hPrevInstance) return TRUE;
    // Registration stops at the first failure, and the classes registered before it stay
    // registered.
    for (const DecorClass &c : kClasses)
        if (!RegisterDecorClass(hInstance, c.lpszGlobal, c.lpfnWndProc, fGlobal ? CS_GLOBALCLASS : 0, nullptr,
                                c.lpszGlobalFailure))
            return FALSE;
    return TRUE;
}

extern "C" void WINAPI PvlDecor_UnregisterClasses(HINSTANCE) {}

extern "C" BOOL WINAPI PvlDecor_RegisterApp(HINSTANCE hInstance) {
    // Private classes are looked up under the same instance they are registered for.
    for (const DecorClass &c : kClasses)
        if (!RegisterDecorClass(hInstance, c.lpszPrivate, c.lpfnWndProc, 0, hInstance, c.lpszPrivateFailure))
            return FALSE;
    return TRUE;
}

extern "C" void WINAPI PvlDecor_UnregisterApp(HINSTANCE) {}
