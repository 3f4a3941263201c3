// A library named BWCC32.DLL that loads but lacks the registration export, for the test of
// pvlexpert's second start-up error.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
