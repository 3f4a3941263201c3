/*
 * ctl3d32.cpp - our CTL3D32.DLL. The system draws its dialogs and controls in three
 * dimensions by itself, so there is nothing left for the library to change: registration,
 * unregistration and the subclassing requests keep no state and succeed, however often and
 * in whatever order a program makes them.
 */
#include "platform/ctl3d/ctl3d32.h"

extern "C" BOOL WINAPI Ctl3dSubclassDlg(HWND hwndDlg, WORD grbit)
{
    (void)hwndDlg;
    (void)grbit;
    return TRUE;
}

extern "C" BOOL WINAPI Ctl3dRegister(HINSTANCE hInstance)
{
    (void)hInstance;
    return TRUE;
}

extern "C" BOOL WINAPI Ctl3dUnregister(HINSTANCE hInstance)
{
    (void)hInstance;
    return TRUE;
}

extern "C" BOOL WINAPI Ctl3dAutoSubclass(HINSTANCE hInstance)
{
    (void)hInstance;
    return TRUE;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hinstDLL, DWORD fdwReason, LPVOID lpReserved)
{
    (void)lpReserved;
    if (fdwReason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(hinstDLL);
    return TRUE;
}
