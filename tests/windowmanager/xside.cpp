// The X tools run from the test program: Wine starts a Unix program as a process of the Unix
// side with no handle to wait on, so each command line leaves its output and its end in files
// of a folder of the test's, which the test reads once the end is there.
#include "tests/windowmanager/xside.h"
#include <stdio.h>
#include <stdlib.h>
#include <fstream>
#include <sstream>
#include "tests/samples/sampleprocess.h"
#include "tests/support/pvltest.h"

namespace xside {

namespace {

// Wine's own translations between the Windows and the Unix names of a file.
std::string UnixName(const std::string& path) {
    typedef char*(CDECL * ToUnix)(LPCWSTR);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    WCHAR wide[MAX_PATH];
    if (!toUnix || !MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH)) return "";
    char* name = toUnix(wide);
    const std::string result = name ? name : "";
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

std::string WindowsName(const char* unixPath) {
    typedef WCHAR*(CDECL * ToDos)(LPCSTR);
    const auto toDos = reinterpret_cast<ToDos>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
    WCHAR* wide = toDos ? toDos(unixPath) : nullptr;
    char name[MAX_PATH] = "";
    if (wide) WideCharToMultiByte(CP_ACP, 0, wide, -1, name, sizeof name, nullptr, nullptr);
    HeapFree(GetProcessHeap(), 0, wide);
    return name;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder the command lines write into, by both names.
struct Outbox {
    pvltest::ScratchFolder folder{"xside"};
    std::string unixPath = UnixName(folder.path());
};

}  // namespace

bool Run(const std::string& command, std::string* output) {
    static Outbox outbox;
    static const std::string shell = WindowsName("/bin/sh");
    static int serial = 0;
    std::string ignored;
    if (!output) output = &ignored;
    if (outbox.unixPath.empty() || shell.empty()) {
        *output = "no Unix name for the test's folder or for /bin/sh: not under Wine?";
        return false;
    }
    const std::string name = std::to_string(++serial);
    const std::string out = outbox.unixPath + "/" + name + ".out", end = outbox.unixPath + "/" + name + ".end";
    // The end is written under another name and then renamed: it is there only when whole.
    std::string line = "\"" + shell + "\" -c \"(" + command + ") >'" + out + "' 2>&1; echo $? >'" + end +
                       ".new'; mv '" + end + ".new' '" + end + "'\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        *output = "could not start " + line + ": error " + std::to_string(GetLastError());
        return false;
    }
    if (pi.hProcess) CloseHandle(pi.hProcess);
    if (pi.hThread) CloseHandle(pi.hThread);
    const std::string endFile = outbox.folder.file(name + ".end"), outFile = outbox.folder.file(name + ".out");
    if (!samples::WaitFor([&] { return GetFileAttributesA(endFile.c_str()) != INVALID_FILE_ATTRIBUTES; })) {
        *output = command + ": did not end";
        return false;
    }
    *output = FileText(outFile);
    const int code = atoi(FileText(endFile).c_str());
    DeleteFileA(outFile.c_str());
    DeleteFileA(endFile.c_str());
    return code == 0;
}

unsigned long XWindowOf(HWND hwnd) {
    return static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(GetPropA(hwnd, "__wine_x11_whole_window")));
}

unsigned long ActiveWindow() {
    std::string out;
    return Run("xdotool getactivewindow", &out) ? strtoul(out.c_str(), nullptr, 10) : 0;
}

bool IsShown(unsigned long window) {
    std::string out;
    return Run("xprop -id " + std::to_string(window) + " WM_STATE", &out) &&
           out.find("window state: Normal") != std::string::npos;
}

bool IsViewable(unsigned long window) {
    std::string out;
    return Run("xwininfo -id " + std::to_string(window), &out) && out.find("Map State: IsViewable") != std::string::npos;
}

bool Minimize(unsigned long window) { return Run("xdotool windowminimize " + std::to_string(window)); }

bool Activate(unsigned long window) { return Run("xdotool windowactivate " + std::to_string(window)); }

bool Close(unsigned long window) { return Run("wmctrl -i -c " + std::to_string(window)); }

bool Key(const char* keys) { return Run(std::string("xdotool key ") + keys); }

bool Click(unsigned long window, int x, int y) {
    return Run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
               std::to_string(y) + " click 1");
}

bool MovePointer(int x, int y) {
    return Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
}

}  // namespace xside
