/*
 * demolaunch.cpp - starts the wizard and the sample programs by their file names.
 */
#include "demo/pvldemo.h"
#include <stdio.h>
#include <string.h>

static const char LAUNCH_CAPTION[] = "PvlTabs Demo";

/* The file name is looked up by the system's rules for an application name, that is in the
   current folder, not in the demonstration program's folder. Nothing of the started program
   is kept: its process and thread handles are closed at once. hwndFrom is the window the start
   was asked from (a page of the dialog, or NULL). */
void StartProgram(HWND hwndFrom, LPCSTR lpszFile)
{
    STARTUPINFOA si;
    PROCESS_INFORMATION pi;
    memset(&si, 0, sizeof si);
    memset(&pi, 0, sizeof pi);
    HCURSOR hcurOld = SetCursor(LoadCursor(NULL, IDC_WAIT));
    BOOL fStarted = CreateProcessA(lpszFile, NULL, NULL, NULL, FALSE,
                                   CREATE_DEFAULT_ERROR_MODE | NORMAL_PRIORITY_CLASS, NULL, NULL, &si, &pi);
    SetCursor(hcurOld);
    if (fStarted) {
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        return;
    }
    char szText[MAX_PATH + 32];
    snprintf(szText, sizeof szText, "Can't start %s.", lpszFile);
    /* The box is owned by the dialog the start came from, so that it stays in front of the
       dialog whatever the user clicks (a window manager keeps an owned window above its
       owner), and so that the dialog is active again, with its focus, once the box closes. */
    MessageBoxA(hwndFrom ? GetAncestor(hwndFrom, GA_ROOT) : NULL, szText, LAUNCH_CAPTION,
                MB_ICONHAND | MB_TASKMODAL);
}
