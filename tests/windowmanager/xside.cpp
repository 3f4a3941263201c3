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
#include "tests/support/startprocess.h"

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

// The number after a label in a tool's output (0 when it is not there).
long NumberAfter(const std::string& out, const std::string& label) {
    const size_t at = out.find(label);
    return at == std::string::npos ? 0 : strtol(out.c_str() + at + label.size(), nullptr, 10);
}

// A text as it stands, its end of line and all, in quotes.
std::string Quoted(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return "\"" + text + "\"";
}

// The folder the command lines write into, by both names.
struct Outbox {
    pvltest::ScratchFolder folder{"xside"};
    std::string unixPath = UnixName(folder.path());
};

}  // namespace

Result Run(const std::string& command, std::string* output) {
    static Outbox outbox;
    static const std::string shell = WindowsName("/bin/sh");
    static int serial = 0;
    std::string ignored;
    if (!output) output = &ignored;
    output->clear();
    if (outbox.unixPath.empty() || shell.empty())
        return ::testing::AssertionFailure() << "no Unix name for the test's folder or for /bin/sh: not under Wine?";
    const std::string name = std::to_string(++serial);
    const std::string out = outbox.unixPath + "/" + name + ".out", end = outbox.unixPath + "/" + name + ".end";
    // The end is written under another name and then renamed: it is there only when whole.
    std::string line = "\"" + shell + "\" -c \"(" + command + ") >'" + out + "' 2>&1; echo $? >'" + end +
                       ".new'; mv '" + end + ".new' '" + end + "'\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::string why;
    if (!pvltest::StartProcess(line, nullptr, &si, FALSE, &pi, &why))
        return ::testing::AssertionFailure() << "the X side's " << why;
    if (pi.hProcess) CloseHandle(pi.hProcess);
    if (pi.hThread) CloseHandle(pi.hThread);
    const std::string endFile = outbox.folder.file(name + ".end"), outFile = outbox.folder.file(name + ".out");
    const bool ended = samples::WaitFor([&] { return GetFileAttributesA(endFile.c_str()) != INVALID_FILE_ATTRIBUTES; });
    *output = FileText(outFile);
    if (!ended) return ::testing::AssertionFailure() << command << ": did not end; its output so far: " << Quoted(*output);
    const std::string code = FileText(endFile);
    DeleteFileA(outFile.c_str());
    DeleteFileA(endFile.c_str());
    if (atoi(code.c_str()) != 0 || code.empty())
        return ::testing::AssertionFailure() << command << ": ended with code " << Quoted(code) << ", its output "
                                             << Quoted(*output);
    return ::testing::AssertionSuccess();
}

unsigned long XWindowOf(HWND hwnd) {
    return static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(GetPropA(hwnd, "__wine_x11_whole_window")));
}

unsigned long ActiveWindow() {
    std::string out;
    return Run("xdotool getactivewindow", &out) ? strtoul(out.c_str(), nullptr, 10) : 0;
}

std::vector<unsigned long> Stacking() {
    std::vector<unsigned long> windows;
    std::string out;
    if (!Run("xprop -root _NET_CLIENT_LIST_STACKING", &out)) return windows;
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0xc00001, 0xc00006"
    const size_t hash = out.find('#');
    if (hash == std::string::npos) return windows;
    for (const char* p = out.c_str() + hash + 1; *p;) {
        char* end = nullptr;
        const unsigned long window = strtoul(p, &end, 0);
        if (end == p) {
            p++;
        } else {
            windows.push_back(window);
            p = end;
        }
    }
    return windows;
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

Result Minimize(unsigned long window) { return Run("xdotool windowminimize " + std::to_string(window)); }

Result Activate(unsigned long window) { return Run("xdotool windowactivate " + std::to_string(window)); }

Result Close(unsigned long window) { return Run("wmctrl -i -c " + std::to_string(window)); }

Result Key(const char* keys) { return Run(std::string("xdotool key ") + keys); }

Result Click(unsigned long window, int x, int y) {
    return Run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
               std::to_string(y) + " click 1");
}

Result ClickAndWaitForRaise(int x, int y) {
    // xprop reports the root window's stacking order and a property of ours as they stand, two
    // lines, and then each time they are written; it only listens once it has printed them, so
    // ours is written until a line of the listening says so. The click comes after, and so does
    // the stacking order that the window manager writes for it. Each wait stops a hang only.
    const std::string spy = "_PVL_XSIDE_SPY", set = "xprop -root -f " + spy + " 32c -set " + spy + " 1";
    return Run(set + "; f=$(mktemp); xprop -root -spy _NET_CLIENT_LIST_STACKING " + spy + " >$f 2>&1 & p=$!; "
               "timeout 60 sh -c 'until tail -n +3 $0 | grep -q ^" + spy + "; do " + set + "; sleep 0.05; done' $f && "
               "n=$(wc -l <$f) && xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1 && "
               "timeout 60 sh -c 'until tail -n +$(($1 + 1)) $0 | grep -q ^_NET_CLIENT_LIST_STACKING; do "
               "sleep 0.05; done' $f $n; s=$?; kill $p; rm -f $f; exit $s");
}

bool TitleBarPoint(unsigned long window, POINT* pt) {
    std::string out;
    const std::string id = std::to_string(window);
    if (!Run("xwininfo -id " + id + "; xprop -id " + id + " _NET_FRAME_EXTENTS", &out)) return false;
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    const size_t extents = out.find("_NET_FRAME_EXTENTS(CARDINAL) =");
    if (extents == std::string::npos) return false;
    int left = 0, right = 0, top = 0;
    if (sscanf(out.c_str() + extents, "_NET_FRAME_EXTENTS(CARDINAL) = %d, %d, %d", &left, &right, &top) != 3 || top <= 0)
        return false;
    pt->x = NumberAfter(out, "Absolute upper-left X:") + NumberAfter(out, "Width:") / 3;
    pt->y = NumberAfter(out, "Absolute upper-left Y:") - top / 2;
    return true;
}

Result MovePointer(int x, int y) {
    return Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
}

}  // namespace xside
