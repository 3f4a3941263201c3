// A program started from a test, tried again where Wine refuses it for a moment.
#include "tests/support/startprocess.h"

namespace pvltest {

namespace {

// No later try starts what is missing or no program.
bool IsFinal(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_BAD_EXE_FORMAT ||
           error == ERROR_INVALID_NAME;
}

}  // namespace

bool StartProcess(const std::string& commandLine, const char* dir, STARTUPINFOA* si, BOOL inheritHandles,
                  PROCESS_INFORMATION* pi, std::string* why, const std::function<void(DWORD)>& onFailedTry) {
    STARTUPINFOA siDefault = {};
    siDefault.cb = sizeof siDefault;
    std::string errors;
    for (int attempt = 0; attempt < kStartTries; attempt++) {
        if (attempt > 0) Sleep(kStartPauses[attempt - 1]);
        std::string cmd = commandLine;   // CreateProcess may write into it
        if (CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, inheritHandles, 0, nullptr, dir,
                           si != nullptr ? si : &siDefault, pi))
            return true;
        const DWORD error = GetLastError();
        errors += (errors.empty() ? "" : ", ") + std::to_string(error);
        if (onFailedTry) onFailedTry(error);
        if (IsFinal(error)) break;
    }
    if (why != nullptr)
        *why = "cannot start " + commandLine + (dir != nullptr ? std::string(" in ") + dir : std::string()) +
               ": error " + errors;
    *pi = PROCESS_INFORMATION();
    return false;
}

}  // namespace pvltest
