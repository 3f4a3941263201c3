// Running a sample program as its own process and driving it from outside.
#include "tests/samples/sampleprocess.h"
#include "tests/support/startprocess.h"
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <algorithm>

namespace samples {

namespace {

// The programs started by the test and still held by it.
std::vector<const Process *> g_programs;
// What they showed when the last wait ran out, until a failure prints it or a wait ends.
std::string g_shownAtRunOut;

// Prints what the programs showed with the failure that follows a wait that ran out.
class WaitReport : public ::testing::EmptyTestEventListener {
    // Each test starts with no report kept, so a run-out in an earlier test never prints with a
    // later test's failure.
    void OnTestStart(const ::testing::TestInfo &) override { g_shownAtRunOut.clear(); }
    void OnTestPartResult(const ::testing::TestPartResult &result) override {
        // Only the first failed part result after a run-out prints the report. Clearing it
        // afterwards keeps further failures of the same test from repeating it. An empty report
        // (no run-out, or a wait that has ended since) prints nothing.
        if (!result.failed() || g_shownAtRunOut.empty()) return;
        printf("%s", g_shownAtRunOut.c_str());
        fflush(stdout);
        g_shownAtRunOut.clear();
    }
};

// The comma expression registers the listener while this namespace-scope constant is initialized,
// before any test runs. gtest's listener list takes ownership of the object.
const bool g_waitReportInstalled = (::testing::UnitTest::GetInstance()->listeners().Append(new WaitReport), true);

// A window's text, with a bound: the program may hang.
std::string TextOf(HWND hwnd) {
    // The buffer starts empty, so a timed-out message or a window that is gone yields an empty
    // string. At most 2047 characters come back.
    char text[2048] = "";
    DWORD_PTR result = 0;
    // SMTO_ABORTIFHUNG returns at once for a hung program; otherwise the answer is bounded by 2000
    // ms.
    SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                        &result);
    return text;
}

// Carriage returns and line feeds are escaped so a window's text keeps to one report line. For
// example, a, CR, LF, b becomes "a\r\nb" in quotes, with literal backslashes.
std::string Quoted(const std::string &text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

const int MSGBOX_TEXT = 0xFFFF;

}  // namespace

// Any wait's end drops an earlier report. Only a run-out while this test holds started programs
// keeps a new one, describing each program in the order it was started.
void WaitEnded(bool ranOut, DWORD timeout) {
    g_shownAtRunOut.clear();
    if (!ranOut || g_programs.empty()) return;
    // For example, a 60000 ms bound gives "A wait for the program ran out after 60000 ms."
    g_shownAtRunOut = "A wait for the program ran out after " + std::to_string(timeout) + " ms. What it showed then:\n";
    for (const Process *program : g_programs) g_shownAtRunOut += program->Describe();
}

HWND FileNameBox(HWND dlg) {
    // Falls back to the second control ID when the first is absent; the result is null when the
    // dialog has neither.
    HWND box = GetDlgItem(dlg, 0x47C);
    if (!box) box = GetDlgItem(dlg, 0x480);
    return box;
}

std::string BinDir() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir = path;
    // The result keeps the trailing separator, so a name can be appended directly: "C:\out\t.exe"
    // gives "C:\out\". With no separator, npos + 1 wraps to 0 and the result is empty.
    return dir.substr(0, dir.find_last_of("\\/") + 1);
}

Process::Process(const std::string &name, const std::string &arguments) : name_(name) {
    // The program's path is quoted so a folder with spaces stays one argument.
    std::string cmd = "\"" + BinDir() + name + "\"";
    if (!arguments.empty()) cmd += " " + arguments;
    std::string why;
    started_ = pvltest::StartProcess(cmd, BinDir().c_str(), nullptr, FALSE, &pi_, &why);
    // A failed start is a non-fatal failure. The object is left unregistered with started_ false,
    // so the destructor does nothing and reports never describe it.
    if (!started_) {
        ADD_FAILURE() << why;
        return;
    }
    g_programs.push_back(this);
    // Waits until the program first idles for input, bounded by kStartTimeout; the result is not
    // checked.
    WaitForInputIdle(pi_.hProcess, kStartTimeout);
}

Process::~Process() {
    if (!started_) return;
    // The object is unregistered first so a later report never describes a destroyed object.
    g_programs.erase(std::remove(g_programs.begin(), g_programs.end(), this), g_programs.end());
    // A zero-timeout wait only tests whether the process still runs. A running one is ended with
    // code 99 and waited for before its handles close.
    if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(pi_.hProcess, 99);
        WaitForSingleObject(pi_.hProcess, kStepTimeout);
    }
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
}

std::vector<HWND> Process::TopWindows() const {
    struct Search { DWORD pid; std::vector<HWND> found; } search = {pi_.dwProcessId, {}};
    // EnumWindows visits top-level windows front to back. The captureless lambda converts to a
    // callback and gets its state through lParam; returning TRUE continues the walk.
    EnumWindows([](HWND hwnd, LPARAM lParam) -> BOOL {
        auto *s = reinterpret_cast<Search *>(lParam);
        DWORD pid = 0;
        GetWindowThreadProcessId(hwnd, &pid);
        if (pid == s->pid && IsWindowVisible(hwnd)) s->found.push_back(hwnd);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Process::Focus() const {
    GUITHREADINFO gti = {};
    // cbSize must be set or the call fails. The focus is that of the program's first thread, and
    // the result is null on failure.
    gti.cbSize = sizeof gti;
    return GetGUIThreadInfo(pi_.dwThreadId, &gti) ? gti.hwndFocus : nullptr;
}

DWORD Process::ExitCode(DWORD timeout) const {
    const bool ended = WaitForSingleObject(pi_.hProcess, timeout) == WAIT_OBJECT_0;
    // A zero timeout is a poll and leaves the report alone; a longer wait records the report if it
    // runs out.
    if (timeout) WaitEnded(!ended, timeout);
    DWORD code = STILL_ACTIVE;
    // The result stays STILL_ACTIVE while the process runs, and also if the query fails.
    GetExitCodeProcess(pi_.hProcess, &code);
    return code;
}

std::string Process::Describe() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(pi_.hProcess, &code);
    // For example: "  x.exe has ended with exit code 0".
    if (code != STILL_ACTIVE) return "  " + name_ + " has ended with exit code " + std::to_string(code) + "\n";
    std::string out = "  " + name_ + " is running; its windows, front to back:\n";
    // Hidden dialogs too: a box that should have come may be there unshown.
    struct Search { DWORD pid; std::vector<HWND> found; } search = {pi_.dwProcessId, {}};
    EnumWindows([](HWND hwnd, LPARAM lParam) -> BOOL {
        auto *s = reinterpret_cast<Search *>(lParam);
        DWORD pid = 0;
        GetWindowThreadProcessId(hwnd, &pid);
        if (pid == s->pid && (IsWindowVisible(hwnd) || ClassOf(hwnd) == "#32770")) s->found.push_back(hwnd);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    // The focus is read once for all the dialogs listed below.
    const HWND focus = Focus();
    for (HWND hwnd : search.found) {
        out += "    " + ClassOf(hwnd) + " " + Quoted(TextOf(hwnd));
        if (!IsWindowVisible(hwnd)) out += " (hidden)";
        if (!IsWindowEnabled(hwnd)) out += " (disabled)";
        if (GetForegroundWindow() == hwnd) out += " (in front)";
        // A window that is not a dialog gets only its class, text and flags.
        if (ClassOf(hwnd) != "#32770") {
            out += "\n";
            continue;
        }
        // The message box test comes first because a message box is also a #32770 dialog.
        if (HWND message = GetDlgItem(hwnd, MSGBOX_TEXT)) {
            out += " message box: " + Quoted(TextOf(message)) + "\n";
            continue;
        }
        if (HWND nameBox = FileNameBox(hwnd)) {
            char folder[MAX_PATH] = "";
            // The folder is asked through Remote because the buffer must lie in the program's
            // memory. It stays empty when that fails.
            Remote(hwnd, CDM_GETFOLDERPATH, sizeof folder, folder, sizeof folder);
            out += " file dialog: name box " + Quoted(TextOf(nameBox)) + ", folder " + Quoted(folder) + "\n";
            continue;
        }
        out += " dialog:";
        for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child)) continue;
            std::string text = TextOf(child);
            // Long texts are cut: a 50-character text shows its first 40 characters followed by
            // "...".
            if (text.size() > 40) text = text.substr(0, 40) + "...";
            out += " " + ClassOf(child) + "#" + std::to_string(GetDlgCtrlID(child)) + " " + Quoted(text);
            if (child == focus) out += " (focus)";
        }
        out += "\n";
    }
    return out;
}

bool Process::Ask(HWND hwnd, UINT msg, WPARAM wParam, void *pRecord, size_t cb, LRESULT *pResult) const {
    // A cb-byte buffer in the program receives the record, its address goes out as lParam, and the
    // contents are copied back. The && chain stops at the first failing step, and the buffer is
    // freed whichever step failed.
    void *remote = VirtualAllocEx(pi_.hProcess, nullptr, cb, MEM_COMMIT, PAGE_READWRITE);
    if (!remote) return false;
    DWORD_PTR result = 0;
    bool ok = WriteProcessMemory(pi_.hProcess, remote, pRecord, cb, nullptr) &&
              SendMessageTimeoutA(hwnd, msg, wParam, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, kStepTimeout,
                                  &result) &&
              ReadProcessMemory(pi_.hProcess, remote, pRecord, cb, nullptr);
    VirtualFreeEx(pi_.hProcess, remote, 0, MEM_RELEASE);
    // *pResult is written even when a step failed; it stays 0 if the message was never sent.
    if (pResult) *pResult = static_cast<LRESULT>(result);
    return ok;
}

// A record message answered into a buffer in the program's own memory, then copied here; a
// message the program answers with 0 fails.
bool Process::Remote(HWND hwnd, UINT msg, WPARAM wParam, void *pRecord, size_t cb) const {
    LRESULT result = 0;
    return Ask(hwnd, msg, wParam, pRecord, cb, &result) && result != 0;
}

bool Process::TabInfo(HWND hwndTab, int index, PVLTABS_TAB *pTab) const {
    // Zeroing first means fields the program leaves unset, or a failed ask, read as zero.
    memset(pTab, 0, sizeof *pTab);
    return Remote(hwndTab, PVLTABSM_GETTABINFO, index, pTab, sizeof *pTab);
}

bool Process::ControlInfo(HWND hwndTab, PVLTABS_CONTROL *pCtl) const {
    memset(pCtl, 0, sizeof *pCtl);
    return Remote(hwndTab, PVLTABSM_GETCONTROLINFO, 0, pCtl, sizeof *pCtl);
}

std::string Process::TabText(HWND hwndTab, UINT msg, int index) const {
    char text[512] = "";
    // The buffer starts zeroed, so a failed ask gives an empty string. Text read back with a 0
    // answer is still returned.
    Remote(hwndTab, msg, index, text, sizeof text);
    return text;
}

std::string Text(HWND hwnd) {
    // The extra character holds the terminator; the resize keeps only what was copied. Unlike
    // TextOf, this has no timeout and no length cap.
    std::string text(static_cast<size_t>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(SendMessageA(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]))));
    return text;
}

std::string ClassOf(HWND hwnd) {
    char name[256] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

void SendKeys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (const auto &key : keys) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = key.first;
        in.ki.dwFlags = key.second ? 0 : KEYEVENTF_KEYUP;
        inputs.push_back(in);
    }
    // All events go in one SendInput call, so the sequence is injected in order as one batch.
    SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT));
}

void PressKey(WORD vk) { SendKeys({{vk, true}, {vk, false}}); }

// Alt is held around the key and released last.
void PressAltKey(WORD vk) { SendKeys({{VK_MENU, true}, {vk, true}, {vk, false}, {VK_MENU, false}}); }

void PressCtrlKey(WORD vk, bool shift) {
    if (shift)
        SendKeys({{VK_CONTROL, true}, {VK_SHIFT, true}, {vk, true}, {vk, false}, {VK_SHIFT, false},
                  {VK_CONTROL, false}});
    else
        SendKeys({{VK_CONTROL, true}, {vk, true}, {vk, false}, {VK_CONTROL, false}});
}

MessageBoxInfo WaitForMessageBox(const Process &program, DWORD timeout) {
    MessageBoxInfo info;
    // Both the message text control and an OK button are required. When none appears in time, hwnd
    // is null and both strings stay empty.
    info.hwnd = program.WaitForTopWindow([](HWND hwnd) {
        return ClassOf(hwnd) == "#32770" && GetDlgItem(hwnd, MSGBOX_TEXT) != nullptr &&
               GetDlgItem(hwnd, IDOK) != nullptr;
    }, timeout);
    if (info.hwnd) {
        info.caption = Text(info.hwnd);
        info.text = Text(GetDlgItem(info.hwnd, MSGBOX_TEXT));
    }
    return info;
}

bool CloseMessageBox(HWND hwndBox) {
    // Posted, so the test is not held by the box's modal loop. WM_COMMAND with IDOK ends it as the
    // button would.
    PostMessageA(hwndBox, WM_COMMAND, IDOK, 0);
    return WaitFor([&] { return !IsWindow(hwndBox); });
}

void CtrlKeyAfterRestore(WORD vk, bool shift, const std::function<void()> &prepare, const std::function<bool()> &done,
                         const std::function<bool()> &bare) {
    // A fatal ASSERT inside the loop returns from the function at once. Five tries that each end
    // on bare() fail the test.
    for (int i = 0; i < 5; i++) {
        prepare();
        PressCtrlKey(vk, shift);
        ASSERT_TRUE(WaitFor([&] { return done() || bare(); }));
        // done() is asked again because the wait may have ended on bare().
        if (done()) return;
    }
    FAIL() << "the Ctrl of the chord never came through";
}

void CtrlEndAfterRestore(HWND edit) {
    const int length = (int)SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0);
    // With wParam 0 this is the length of the first line. For example, "ab\r\ncd" gives length 6
    // and firstLineEnd 2, so done means a caret at 6 and bare a caret at 2.
    const int firstLineEnd = (int)SendMessageA(edit, EM_LINELENGTH, 0, 0);
    ASSERT_LT(firstLineEnd, length) << "one line only: End alone would go to the end of the text";
    // EM_GETSEL packs the selection's start into the low word and its end into the high word. A
    // bare caret at 6 reads as MAKELONG(6, 6).
    const auto caretAt = [edit](int at) { return SendMessageA(edit, EM_GETSEL, 0, 0) == MAKELONG(at, at); };
    ASSERT_NO_FATAL_FAILURE(CtrlKeyAfterRestore(
        VK_END, false, [edit] { SendMessageA(edit, EM_SETSEL, 0, 0); }, [&] { return caretAt(length); },
        [&] { return caretAt(firstLineEnd); }));
}

void MinimizeAndRestore(HWND frame, bool activatedWhileMinimized) {
    ASSERT_NO_FATAL_FAILURE(Minimize(frame, activatedWhileMinimized));
    // Posted like a click on the system menu's Restore command; the wait that follows confirms the
    // frame is no longer iconic.
    PostMessageA(frame, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsIconic(frame); }));
    // The keys a test types next go to the foreground window's thread, whichever has the focus.
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == frame; })) << "the restored window is not in front";
}

void Minimize(HWND frame, bool activatedWhileMinimized) {
    PostMessageA(frame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(frame) != FALSE; }));
    if (activatedWhileMinimized) {
        // Another window first: the minimized frame may still be the active one.
        const HWND other = CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                         nullptr, nullptr, nullptr);
        ASSERT_NE(other, nullptr);
        SetForegroundWindow(other);
        EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == other; }));
        SetForegroundWindow(frame);
        EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == frame; }));
        DestroyWindow(other);
        // The reactivation must not have restored the frame.
        ASSERT_TRUE(IsIconic(frame));
    }
}

void TypeWhileMinimized(HWND frame, bool activatedWhileMinimized, const std::function<bool()> &changed) {
    ASSERT_NO_FATAL_FAILURE(Minimize(frame, activatedWhileMinimized));
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == frame; }));
    // Each key is pressed and released separately, in this order.
    for (WORD vk : {WORD('Q'), WORD('J'), WORD('S'), WORD('X'), WORD(VK_DOWN), WORD(VK_RIGHT)}) PressKey(vk);
    PressCtrlKey(VK_TAB);
    PressAltKey('O');   // no item of the window menu: the window is asked for it
    PressKey(VK_RETURN);
    // The wait ends on whichever comes first: the window gone, restored, or changed inside.
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(frame) || !IsIconic(frame) || changed(); }));
}

void Click(HWND hwnd, int x, int y) {
    // Client coordinates go in lParam. Being posted, the click does not wait for the program to
    // handle it.
    PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

std::vector<int> ImportedOrdinals(const std::string &file, const char *dll) {
    std::vector<int> ordinals;
    // DONT_RESOLVE_DLL_REFERENCES maps the file without loading its imports or running its entry
    // point. A file that cannot be loaded gives an empty list.
    HMODULE hImage = LoadLibraryExA(file.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (!hImage) return ordinals;
    auto *base = reinterpret_cast<BYTE *>(hImage);
    auto *nt = reinterpret_cast<IMAGE_NT_HEADERS *>(base + reinterpret_cast<IMAGE_DOS_HEADER *>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY &dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // Descriptors end at one with a zero Name, and the DLL name is matched case-insensitively.
    // Each lookup-table entry up to a zero one yields its ordinal when the ordinal flag is set,
    // otherwise -1.
    for (auto *desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + dir.VirtualAddress); desc->Name; desc++) {
        if (_stricmp(reinterpret_cast<char *>(base + desc->Name), dll) != 0) continue;
        for (auto *thunk = reinterpret_cast<IMAGE_THUNK_DATA *>(base + desc->OriginalFirstThunk);
             thunk->u1.Ordinal; thunk++)
            ordinals.push_back(IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal) ? (int)IMAGE_ORDINAL(thunk->u1.Ordinal) : -1);
    }
    // The image is freed only after the walk, since every pointer above points into it.
    FreeLibrary(hImage);
    return ordinals;
}

}  // namespace samples
