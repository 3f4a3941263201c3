// pvlwizard.exe run as a process and driven from outside.
#include "tests/wizardapp/wizardprocess.h"
#include <stdio.h>
#include <string.h>

namespace wizardapp {

std::string ProfilePath() {
    char dir[MAX_PATH];
    GetWindowsDirectoryA(dir, sizeof dir);
    return std::string(dir) + "\\pvlwizard.INI";
}

void ClearProfile() {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, ProfilePath().c_str());
    DeleteFileA(ProfilePath().c_str());
}

std::string ProfileString(const char* section, const char* key) {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, ProfilePath().c_str());
    char value[512] = "";
    GetPrivateProfileStringA(section, key, "", value, sizeof value, ProfilePath().c_str());
    return value;
}

void WriteProfile(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, ProfilePath().c_str());
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, ProfilePath().c_str());
}

Wizard::Wizard(const std::string& arguments) {
    process = std::make_unique<Process>(kProgram, arguments);
    if (!process->started()) return;
    frame = process->WaitForTopWindow([](HWND hwnd) { return ClassOf(hwnd) == "PvlWizardFrame"; }, kStartTimeout);
    sample = process->WaitForTopWindow([](HWND hwnd) { return ClassOf(hwnd) == "#32770" && Text(hwnd) == "Sample"; });
    if (!frame || !sample) return;
    sampleTabs = GetDlgItem(sample, kSampleTabsId);
    view = GetDlgItem(frame, kViewId);
    tabView = GetDlgItem(view, kTabViewId);
    viewTabs = GetDlgItem(tabView, kViewTabsId);
    Settle();
}

PVLTABS_CONTROL Wizard::SampleInfo() const {
    PVLTABS_CONTROL ctl;
    process->ControlInfo(sampleTabs, &ctl);
    return ctl;
}

bool Wizard::Foreground() {
    SetForegroundWindow(frame);
    return WaitFor([&] { return GetForegroundWindow() == frame; });
}

void Wizard::Settle() {
    // SendMessage returns once the program's thread took it: everything posted before is done.
    DWORD_PTR result;
    SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, kStepTimeout, &result);
    Sleep(50);
    SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, kStepTimeout, &result);
}

// The file name box of the common dialog: the Explorer dialog's combo box (cmb13) or the
// older edit (edt1).
static HWND FileNameBox(HWND dlg) {
    HWND box = GetDlgItem(dlg, 0x47C);
    if (!box) box = GetDlgItem(dlg, 0x480);
    return box;
}

bool Wizard::AnswerFileDialog(const std::string& path) {
    HWND dlg = process->WaitForTopWindow([](HWND hwnd) {
        return ClassOf(hwnd) == "#32770" && FileNameBox(hwnd) != nullptr;
    }, kStartTimeout);
    if (!dlg) {
        // What the program shows instead, for the failure's report.
        for (HWND hwnd : process->TopWindows()) {
            fprintf(stderr, "  window %s \"%s\":", ClassOf(hwnd).c_str(), Text(hwnd).c_str());
            for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                fprintf(stderr, " %s#%d", ClassOf(child).c_str(), GetDlgCtrlID(child));
            fprintf(stderr, "\n");
        }
        return false;
    }
    SendMessageA(FileNameBox(dlg), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDOK)));
    return WaitFor([&] { return !IsWindow(dlg); }, kStartTimeout);
}

DWORD Wizard::Exit(int answer) {
    Command(0xE141);   // File Exit
    if (answer) AnswerMessageBox(*process, answer);
    return process->ExitCode(kStartTimeout);
}

std::string AnswerMessageBox(const Process& process, int answer, DWORD timeout) {
    // The framework's message boxes carry the application's name.
    HWND box = process.WaitForTopWindow([](HWND hwnd) {
        return ClassOf(hwnd) == "#32770" && Text(hwnd) == kAppTitle && GetDlgItem(hwnd, 0xFFFF) != nullptr;
    }, timeout);
    if (!box) return "";
    std::string text = Text(GetDlgItem(box, 0xFFFF));
    PostMessageA(box, WM_COMMAND, answer, 0);
    WaitFor([&] { return !IsWindow(box); });
    return text;
}

}  // namespace wizardapp
