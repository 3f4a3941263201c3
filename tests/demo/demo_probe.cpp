// Stands in for a program that pvldemo starts: appends its own file name (one line) to
// "launched.log" in its current folder and ends.
#include <windows.h>
#include <string.h>

int main() {
    char szPath[MAX_PATH] = "";
    GetModuleFileNameA(NULL, szPath, sizeof szPath);
    const char* pszName = strrchr(szPath, '\\');
    pszName = pszName ? pszName + 1 : szPath;
    HANDLE hFile = CreateFileA("launched.log", FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE) return 1;
    DWORD cb;
    WriteFile(hFile, pszName, (DWORD)strlen(pszName), &cb, NULL);
    WriteFile(hFile, "\n", 1, &cb, NULL);
    CloseHandle(hFile);
    return 0;
}
