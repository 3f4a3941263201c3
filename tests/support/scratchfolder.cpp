// Scratch folders for tests that write files.
#include "pvltest.h"

namespace pvltest {

namespace {

// Removes a folder and everything under it. The profile functions may cache a file they
// wrote: each file is flushed from that cache before it goes.
void RemoveTree(const std::string& dir) {
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            std::string full = dir + "\\" + name;
            SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(full);
            } else {
                WritePrivateProfileStringA(nullptr, nullptr, nullptr, full.c_str());
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(find, &fd));
        FindClose(find);
    }
    SetFileAttributesA(dir.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryA(dir.c_str());
}

}  // namespace

// Process ids come round again from one Wine session to the next, and a folder left by a
// program that was killed must not be taken for a fresh one: the name is tried until the
// folder is made new.
ScratchFolder::ScratchFolder(const std::string& prefix) {
    static int serial = 0;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    for (;;) {
        path_ = std::string(temp) + prefix + "_" + std::to_string(GetCurrentProcessId()) + "_" +
                std::to_string(GetTickCount()) + "_" + std::to_string(++serial);
        if (CreateDirectoryA(path_.c_str(), nullptr) || GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
}

ScratchFolder::~ScratchFolder() {
    // The common file dialog leaves the current folder where the user last went: a folder
    // that is current cannot be removed.
    char current[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(sizeof current, current);
    if (n && n < sizeof current && _strnicmp(current, path_.c_str(), path_.size()) == 0) {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        SetCurrentDirectoryA(temp);
    }
    RemoveTree(path_);
}

}  // namespace pvltest
