// Registration of the colour combo's window classes and the module instance it loads its
// strings from.
#include "color/pvlclr_internal.h"
#include "tabs/pvlutil.h"

// Set only by a non-global registration; until then the control loads from the executable's
// module.
static HINSTANCE g_hInstColor;

// The source name the registration traces carry.
static const char kSource[] = "PVLCLR";

extern "C" HINSTANCE PvlColor_ModuleInstance(void) {
    return g_hInstColor ? g_hInstColor : GetModuleHandleA(nullptr);
}

static ATOM RegisterColorClass(HINSTANCE hInstance, LPCSTR lpszClass, UINT extraStyle) {
    WNDCLASSA wc = {};
    // The one window long holds the pointer to the control's record that both children read back.
    wc.style = CS_DBLCLKS | CS_PARENTDC | extraStyle;
    wc.lpfnWndProc = PvlColor_WindowProc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = lpszClass;
    return RegisterClassA(&wc);
}

extern "C" BOOL WINAPI PvlColor_RegisterClass(HINSTANCE hInstance, HINSTANCE hPrevInstance, BOOL fGlobal) {
    if (!fGlobal) g_hInstColor = hInstance;
    // A previous instance has already registered the class.
    if (hPrevInstance) return TRUE;
    if (RegisterColorClass(hInstance, PVLCOLOR_CLASS_GLOBAL, fGlobal ? CS_GLOBALCLASS : 0)) return TRUE;
    WNDCLASSA existing;
    // A class of this name that GetClassInfoA finds without an instance handle also counts as
    // registered.
    if (GetClassInfoA(nullptr, PVLCOLOR_CLASS_GLOBAL, &existing)) return TRUE;
    PvlTrace(kSource, __LINE__, "PruvelColor32 could not be registered");
    return FALSE;
}

extern "C" void WINAPI PvlColor_UnregisterClass(HINSTANCE) {}

extern "C" BOOL WINAPI PvlColor_RegisterApp(HINSTANCE hInstance) {
    if (RegisterColorClass(hInstance, PVLCOLOR_CLASS_PRIVATE, 0)) return TRUE;
    WNDCLASSA existing;
    // A private class this instance has already registered also counts as success.
    if (GetClassInfoA(hInstance, PVLCOLOR_CLASS_PRIVATE, &existing)) return TRUE;
    PvlTrace(kSource, __LINE__, "PruvelColor32 (private) could not be registered");
    return FALSE;
}

extern "C" void WINAPI PvlColor_UnregisterApp(HINSTANCE) {}
