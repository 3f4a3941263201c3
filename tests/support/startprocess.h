// Starting a program from a test, with the tries a busy Wine sometimes needs: no GoogleTest in
// here, so that the test tools that are plain programs start theirs the same way.
#pragma once
#include <windows.h>
#include <functional>
#include <string>

namespace pvltest {

// How often a start is tried, and the pause before each try after the first.
const int kStartTries = 5;
const DWORD kStartPauses[kStartTries - 1] = {200, 500, 1000, 2000};

// Starts commandLine (the program's quoted path first) in the folder dir (NULL: this one's),
// with the start-up record and handle inheritance given. Early in a busy run Wine now and then
// refuses a start of a program that is there and sound: such a start is tried again, up to
// kStartTries times, a moment apart. A program that is missing or no program is not tried
// again. When every try failed, *why names the command line and each try's error code.
// onFailedTry runs after each failed try with its error code, before the next one.
bool StartProcess(const std::string& commandLine, const char* dir, STARTUPINFOA* si, BOOL inheritHandles,
                  PROCESS_INFORMATION* pi, std::string* why,
                  const std::function<void(DWORD error)>& onFailedTry = nullptr);

}  // namespace pvltest
