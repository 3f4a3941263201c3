// runprogram.cpp - starts a program built outside the build (ownprogram_test.sh) on this
// program's Wine desktop and waits for it to end by itself:
//   runprogram <exe> [arguments...]
// Exit code: the program's, 2 when it could not start, 3 when it was still running after the
// bound; then the top-level windows on the desktop are listed with class and text, so that a
// program stuck in a message box or a dialog tells which.
#include <windows.h>
#include <stdio.h>
#include <string.h>
#include <string>

namespace {

// Generous: a busy machine starts a program under Wine in seconds, never in minutes.
const DWORD RUN_BOUND_MS = 180000;

BOOL CALLBACK PrintTopLevel(HWND hwnd, LPARAM) {
    char cls[128] = "", text[256] = "";
    GetClassNameA(hwnd, cls, sizeof cls);
    GetWindowTextA(hwnd, text, sizeof text);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    printf("  window %p pid %lu class \"%s\" text \"%s\"%s\n", (void*)hwnd, (unsigned long)pid, cls, text,
           IsWindowVisible(hwnd) ? " visible" : "");
    return TRUE;
}

// Only an argument with a space is quoted: the wizard's generated programs take their whole
// command line as the report's path.
std::string Quoted(const char* arg) {
    return strchr(arg, ' ') != NULL ? std::string("\"") + arg + "\"" : std::string(arg);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: runprogram <exe> [arguments...]\n");
        return 2;
    }
    std::string cmd = Quoted(argv[1]);
    for (int i = 2; i < argc; i++) cmd += " " + Quoted(argv[i]);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(NULL, &cmd[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi)) {
        fprintf(stderr, "cannot start %s (error %lu)\n", argv[1], (unsigned long)GetLastError());
        return 2;
    }
    DWORD code = 3;
    if (WaitForSingleObject(pi.hProcess, RUN_BOUND_MS) != WAIT_OBJECT_0) {
        printf("%s did not end within %lu s; the top-level windows:\n", argv[1], (unsigned long)(RUN_BOUND_MS / 1000));
        EnumWindows(PrintTopLevel, 0);
        fflush(stdout);
        TerminateProcess(pi.hProcess, 3);
        WaitForSingleObject(pi.hProcess, RUN_BOUND_MS);
    } else {
        GetExitCodeProcess(pi.hProcess, &code);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return (int)code;
}
