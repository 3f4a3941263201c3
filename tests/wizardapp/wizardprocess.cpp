// pvlwizard.exe run as a process and driven from outside.
#include "tests/wizardapp/wizardprocess.h"
#include <stdio.h>
#include <string.h>
#include <gtest/gtest.h>
#include "tree/pvltree.h"

namespace wizardapp {

// GetEnvironmentVariableA returns 0 when the variable is unset, and the size it would need (larger
// than the buffer) when the value does not fit. Only a value that fits is used as the name;
// otherwise the name is pvlwizard.exe.
std::string Program() {
    char name[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA("PVL_WIZARD_PROGRAM", name, sizeof name);
    return n > 0 && n < sizeof name ? name : "pvlwizard.exe";
}

std::string ProfilePath() {
    // The framework names the profile after the program file, without its extension.
    std::string program = Program();
    // For "pvlwizard.exe", rfind gives 9 and the name becomes "pvlwizard". A name with no dot
    // gives npos, and substr keeps the whole name.
    program = program.substr(0, program.rfind('.'));
    char dir[MAX_PATH];
    GetWindowsDirectoryA(dir, sizeof dir);
    return std::string(dir) + "\\" + program + ".INI";
}

void ClearProfile() {
    // WritePrivateProfileStringA with every argument null flushes the system's cached copy of the
    // file. The file is then deleted as it stands on disk, and no cached copy is written back
    // after the delete.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, ProfilePath().c_str());
    DeleteFileA(ProfilePath().c_str());
}

std::string ProfileString(const char* section, const char* key) {
    // The cache is flushed first, so the value read is the one the program last wrote.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, ProfilePath().c_str());
    // A missing section or key gives the default "", so the result is empty. A value longer than
    // 511 characters is cut.
    char value[512] = "";
    GetPrivateProfileStringA(section, key, "", value, sizeof value, ProfilePath().c_str());
    return value;
}

void WriteProfile(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, ProfilePath().c_str());
    // The flush after the write puts the value in the file before the program starts and reads it.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, ProfilePath().c_str());
}

// The constructor returns early when the process did not start or a window did not come, leaving
// the later handles null, so ok() reports false. Each of view, tabView and viewTabs is found by
// its number inside the one before it.
Wizard::Wizard(const std::string& arguments) {
    process = std::make_unique<Process>(Program(), arguments);
    if (!process->started()) return;
    // The frame gets the long start timeout. The Sample dialog is awaited only once the frame is
    // there, with the default timeout.
    frame = process->WaitForTopWindow([](HWND hwnd) { return ClassOf(hwnd) == "PvlWizardFrame"; }, kStartTimeout);
    sample = process->WaitForTopWindow([](HWND hwnd) { return ClassOf(hwnd) == "#32770" && Text(hwnd) == "Sample"; });
    if (!frame || !sample) return;
    sampleTabs = GetDlgItem(sample, kSampleTabsId);
    view = GetDlgItem(frame, kViewId);
    tabView = GetDlgItem(view, kTabViewId);
    viewTabs = GetDlgItem(tabView, kViewTabsId);
    // The test begins only after the program has taken its start-up messages.
    Settle();
}

PVLTABS_CONTROL Wizard::SampleInfo() const {
    PVLTABS_CONTROL ctl;
    process->ControlInfo(sampleTabs, &ctl);
    return ctl;
}

bool Wizard::Foreground() {
    SetForegroundWindow(frame);
    // SetForegroundWindow can be refused, so success is judged by the foreground window actually
    // becoming the frame.
    return WaitFor([&] { return GetForegroundWindow() == frame; });
}

void Wizard::Settle() {
    // SendMessage returns once the program's thread took it: everything sent before is done.
    // The thread takes sent messages before posted ones and keys; the second one, a moment
    // later, mostly finds those done too, but only a wait for their outcome is sure of it.
    DWORD_PTR result;
    SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, kStepTimeout, &result);
    Sleep(50);
    SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, kStepTimeout, &result);
}

HWND Wizard::WaitForFileDialog() {
    return process->WaitForTopWindow([](HWND hwnd) {
        return ClassOf(hwnd) == "#32770" && FileNameBox(hwnd) != nullptr;
    }, kStartTimeout);
}

bool Wizard::AnswerFileDialog(const std::string& path, bool replace) {
    HWND dlg = WaitForFileDialog();
    if (!dlg) return false;
    HWND box = FileNameBox(dlg);
    // WM_SETTEXT carries its string across processes. The next line waits until the box shows the
    // path before OK is given.
    SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    if (!WaitFor([&] { return Text(box) == path; })) return false;
    // OK is posted, not sent, because a send would return only after the dialog finished handling
    // OK. That could include the modal replace question this code still has to answer.
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDOK)));
    if (replace) {
        // The dialog's own question, a message box that the dialog owns.
        HWND question = process->WaitForTopWindow([dlg](HWND hwnd) {
            return ClassOf(hwnd) == "#32770" && GetWindow(hwnd, GW_OWNER) == dlg && GetDlgItem(hwnd, IDYES) != nullptr;
        });
        if (!question) return false;
        PostMessageA(question, WM_COMMAND, IDYES, 0);
    }
    // Success means the dialog window is gone within the start timeout.
    return WaitFor([&] { return !IsWindow(dlg); }, kStartTimeout);
}

bool Wizard::Answers() {
    DWORD_PTR result;
    // SendMessageTimeoutA returns 0 when the thread does not take the message within 200 ms.
    return SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, 200, &result) != 0;
}

bool Wizard::WaitForDocument(const std::string& name) {
    // For the name "a.pvl", the expected title is "a.pvl - PvlTabs/DLL Wizard".
    const std::string title = name + " - " + kAppTitle;
    return WaitFor([&] { return Title() == title; });
}

DWORD Wizard::Exit(int answer) {
    Command(0xE141);   // File Exit
    // Command only posts, so the save prompt the exit may raise can be answered here before the
    // exit code is awaited.
    if (answer) AnswerMessageBox(*process, answer);
    return process->ExitCode(kStartTimeout);
}

OtherWindow::OtherWindow() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PvlTestOtherWindow";
    // A second OtherWindow finds the class already registered. Its RegisterClassA fails, but
    // CreateWindowA still finds the class.
    RegisterClassA(&wc);
    const int cx = 300, cy = 200;
    // The window's right and bottom edges are the screen's: it sits in the bottom-right corner.
    hwnd_ = CreateWindowA(wc.lpszClassName, "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                          GetSystemMetrics(SM_CXSCREEN) - cx, GetSystemMetrics(SM_CYSCREEN) - cy, cx, cy, nullptr,
                          nullptr, wc.hInstance, nullptr);
}

OtherWindow::~OtherWindow() {
    DestroyWindow(hwnd_);
    // The messages that the destroy leaves queued are taken here.
    Pump();
}

void OtherWindow::Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

void ClickCaptionAndBack(HWND away, HWND back) {
    for (HWND hwnd : {away, back}) {
        ASSERT_TRUE(ClickCaption(hwnd));
        ASSERT_TRUE(WaitFor([&] {
            // The test thread owns OtherWindow, so its activation messages must be pumped inside
            // the wait.
            OtherWindow::Pump();
            return GetForegroundWindow() == hwnd;
        }));
    }
}

void TabTo(const Wizard& w, HWND target) {
    for (int i = 0; i < 10 && w.process->Focus() != target; i++) {
        const HWND before = w.process->Focus();
        PressKey(VK_TAB);
        // If the focus does not move, the failure names the class of the window where it stuck.
        ASSERT_TRUE(WaitFor([&] { return w.process->Focus() != before; })) << ClassOf(before);
    }
    ASSERT_EQ(w.process->Focus(), target) << ClassOf(w.process->Focus());
}

std::string AnswerMessageBox(const Process& process, int answer, DWORD timeout) {
    // The framework's message boxes carry the application's name.
    HWND box = process.WaitForTopWindow([](HWND hwnd) {
        // The box is found by the application's name as its title and a control with number
        // 0xFFFF, whose text is returned.
        return ClassOf(hwnd) == "#32770" && Text(hwnd) == kAppTitle && GetDlgItem(hwnd, 0xFFFF) != nullptr;
    }, timeout);
    if (!box) return "";
    std::string text = Text(GetDlgItem(box, 0xFFFF));
    // The answer is the button's command number, such as IDYES.
    PostMessageA(box, WM_COMMAND, answer, 0);
    WaitFor([&] { return !IsWindow(box); });
    return text;
}

bool InMenuMode(const Wizard& w) {
    GUITHREADINFO gti = {};
    gti.cbSize = sizeof gti;
    return GetGUIThreadInfo(w.process->threadId(), &gti) && (gti.flags & GUI_INMENUMODE);
}

HWND PopupMenu(const Wizard& w) {
    for (HWND hwnd : w.process->TopWindows())
        if (ClassOf(hwnd) == "#32768") return hwnd;
    return nullptr;
}

int ViewTab(const Wizard& w) { return (int)SendMessageA(w.viewTabs, PVLTABSM_GETCURRENTTAB, 0, 0); }

HWND ViewPage(const Wizard& w) {
    PVLTABS_CONTROL ctl;
    // When ControlInfo fails, the result is null.
    return w.process->ControlInfo(w.viewTabs, &ctl) ? ctl.hwndSubDlg : nullptr;
}

void MouseClick(HWND hwnd, int x, int y) {
    POINT pt = {x, y};
    // The point is turned into screen coordinates for the click. The click goes to whatever window
    // lies at that point.
    ClientToScreen(hwnd, &pt);
    std::vector<INPUT> in = pvltest::LeftClickAt(pt);
    SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
}

bool IsCellEditor(HWND hwnd, HWND grid) { return hwnd != nullptr && GetParent(hwnd) == grid && ClassOf(hwnd) == "Edit"; }

HWND OpenCellEditor(const Wizard& w, HWND grid, int item, int column) {
    // The grid answers with a rectangle of its own memory.
    int col = column;
    // The column's bytes travel with the message. remote holds an address in the program, so the
    // rectangle is read with ReadProcessMemory. Any failure, or a zero address, gives null.
    LRESULT remote = 0;
    RECT rc;
    if (!w.process->Ask(grid, PVLTREEM_GETCELLRECT, item, &col, sizeof col, &remote) || remote == 0 ||
        !ReadProcessMemory(w.process->handle(), reinterpret_cast<LPCVOID>(remote), &rc, sizeof rc, nullptr))
        return nullptr;
    // For a cell rectangle of 10,20,110,40, the click lands at (60,30) in the grid's client area.
    MouseClick(grid, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    HWND editor = nullptr;
    WaitFor([&] {
        editor = w.process->Focus();
        return IsCellEditor(editor, grid);
    });
    // The wait's own result is ignored; the focus read last decides.
    return IsCellEditor(editor, grid) ? editor : nullptr;
}

bool ClickCaption(HWND hwnd) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    // For a window whose top is 100, with a frame of 4 and a caption of 18, y = 100 + 4 + 9 = 113.
    const POINT pt = {(rc.left + rc.right) / 2,
                      rc.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    // WM_NCHITTEST takes screen coordinates. Any answer but HTCAPTION means no click is sent.
    if (SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)) != HTCAPTION) return false;
    std::vector<INPUT> in = pvltest::LeftClickAt(pt);
    SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
    return true;
}

}  // namespace wizardapp
