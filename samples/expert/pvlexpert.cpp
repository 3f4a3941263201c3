/*
 * pvlexpert.cpp - entry of pvlexpert: registers the tab and tree libraries, loads the
 * dialog-look library the templates need, and runs the options dialog.
 */
#include "samples/expert/pvlexpert.h"
#include "samples/expert/resource.h"
#include "platform/bwcc/bwcc32.h"
#include "tree/pvltree.h"

// Registers the tab and tree window classes and their application hooks, loads BWCC.DLL and calls
// its registration function, runs the options dialog modally, then undoes the registrations and
// frees the library. If the DLL or its function is missing, a task-modal error box appears and the
// program returns 0 before any dialog is shown.
static void ShowStartError(LPCSTR lpszText)
{
    MessageBoxA(NULL, lpszText, "Error", MB_ICONHAND | MB_TASKMODAL);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    g_hInstance = hInstance;
    PvlTabs_RegisterClasses(hInstance, hPrevInstance, FALSE);
    PvlTabs_RegisterApp(hInstance);
    PvlTree_RegisterClass(hInstance, hPrevInstance, FALSE);
    PvlTree_RegisterApp(hInstance);

    HMODULE hBwcc = LoadLibraryA(BWCC_DLLNAME);
    if (!hBwcc) {
        ShowStartError("Can't load BWCC.DLL.  This DLL is required for this example.");
        return 0;
    }
    // GetProcAddress returns a generic function pointer; the cast goes through void* to reach the
    // registration function's type.
    BWCCREGISTERPROC lpfnRegister = reinterpret_cast<BWCCREGISTERPROC>(
        reinterpret_cast<void *>(GetProcAddress(hBwcc, BWCC_REGISTERNAME)));
    if (!lpfnRegister) {
        ShowStartError("BWCC.DLL doesn't contain the required function BWCCRegister.");
        FreeLibrary(hBwcc);
        return 0;
    }
    lpfnRegister(hInstance);

    // Returns only when the options dialog ends; its result is ignored because every path returns
    // 0.
    DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_OPTIONS), NULL, OptionsDlgProc, 0);

    PvlTabs_UnregisterApp(hInstance);
    PvlTree_UnregisterApp(hInstance);
    PvlTabs_UnregisterClasses(hInstance);
    PvlTree_UnregisterClass(hInstance);
    FreeLibrary(hBwcc);
    return 0;
}
