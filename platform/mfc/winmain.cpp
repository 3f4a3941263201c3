// The entry of framework programs. Alone in its file so that programs with their own main
// (the test programs) do not take it; framework programs reach it by the linker option
// that the library gives to WIN32 executables.
#include "afxwin.h"

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
