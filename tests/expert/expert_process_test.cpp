// pvlexpert.exe run as its own process, found and driven from outside as a user would drive
// it: the start-up error boxes and exit codes, the start state, the keys that move through
// and open the outline, closing, and the resources the program carries.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "samples/expert/resource.h"
#include "tabs/pvltb.h"
#include "tests/support/pvltest.h"
#include "tests/support/startprocess.h"
#include "tree/pvltree.h"

namespace {

const char kCaption[] = "BrightGuide Application Generation Options";
const DWORD kStartTimeout = 30000;   // wine starts a process slowly on a cold server
const DWORD kStepTimeout = 5000;

std::string BinDir() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir = path;
    return dir.substr(0, dir.find_last_of("\\/") + 1);
}

// Waits until pred holds or the time runs out; returns whether it held.
template <typename Pred>
bool WaitFor(Pred pred, DWORD timeout = kStepTimeout) {
    const DWORD start = GetTickCount();
    while (!pred()) {
        if (GetTickCount() - start > timeout) return false;
        Sleep(50);
    }
    return true;
}

class Process {
public:
    Process(const std::string &exe, const std::string &dir) {
        std::string why;
        started_ = pvltest::StartProcess("\"" + exe + "\"", dir.c_str(), nullptr, FALSE, &pi_, &why);
        if (!started_) ADD_FAILURE() << why;
    }
    ~Process() {
        if (!started_) return;
        if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(pi_.hProcess, 99);
            WaitForSingleObject(pi_.hProcess, kStepTimeout);
        }
        CloseHandle(pi_.hThread);
        CloseHandle(pi_.hProcess);
    }
    bool started() const { return started_; }
    DWORD threadId() const { return pi_.dwThreadId; }

    // A visible top-level window of the process with this caption.
    HWND FindWindowByCaption(const char *caption, DWORD timeout = kStartTimeout) {
        struct Search { DWORD pid; const char *caption; HWND found; } search = {pi_.dwProcessId, caption, nullptr};
        WaitFor([&] {
            EnumWindows([](HWND hwnd, LPARAM lParam) -> BOOL {
                auto *s = reinterpret_cast<Search *>(lParam);
                DWORD pid = 0;
                GetWindowThreadProcessId(hwnd, &pid);
                if (pid == s->pid && IsWindowVisible(hwnd) && pvltest::WindowText(hwnd) == s->caption) {
                    s->found = hwnd;
                    return FALSE;
                }
                return TRUE;
            }, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        }, timeout);
        return search.found;
    }
    // The exit code once the process has ended, or STILL_ACTIVE.
    DWORD ExitCode(DWORD timeout = kStepTimeout) {
        WaitForSingleObject(pi_.hProcess, timeout);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(pi_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION pi_ = {};
    bool started_ = false;
};

// A private folder holding a copy of the program and, optionally, a BWCC32.DLL.
class Sandbox {
public:
    explicit Sandbox(const char *name) {
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        dir_ = std::string(tmp) + "pvlexpert_" + std::to_string(GetCurrentProcessId()) + "_" + name + "\\";
        CreateDirectoryA(dir_.c_str(), nullptr);
    }
    ~Sandbox() {
        for (const std::string &file : files_) DeleteFileA(file.c_str());
        RemoveDirectoryA(dir_.c_str());
    }
    bool Copy(const std::string &from, const char *name) {
        files_.push_back(dir_ + name);
        return CopyFileA(from.c_str(), files_.back().c_str(), FALSE) != FALSE;
    }
    const std::string &dir() const { return dir_; }

private:
    std::string dir_;
    std::vector<std::string> files_;
};

std::string ControlText(HWND hwnd) {
    char text[512] = "";
    SendMessageA(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

// The message box's own controls: its text and its icon.
const int MSGBOX_TEXT = 0xFFFF;
const int MSGBOX_ICON = 0x0440;

TEST(ExpertStart, MissingLibraryOrExportShowsTheErrorBoxAndEndsWithZero) {
    const struct { const char *name; const char *dll; const char *text; } rows[] = {
        {"nolibrary", nullptr, "Can't load BWCC.DLL.  This DLL is required for this example."},
        {"noexport", "noexport\\BWCC32.DLL", "BWCC.DLL doesn't contain the required function BWCCRegister."},
    };
    for (const auto &row : rows) {
        Sandbox box(row.name);
        ASSERT_TRUE(box.Copy(BinDir() + "pvlexpert.exe", "pvlexpert.exe")) << row.name;
        if (row.dll) {
            ASSERT_TRUE(box.Copy(BinDir() + row.dll, "BWCC32.DLL")) << row.name;
        }

        Process program(box.dir() + "pvlexpert.exe", box.dir());
        ASSERT_TRUE(program.started()) << row.name;
        HWND hwndBox = program.FindWindowByCaption("Error");
        ASSERT_NE(hwndBox, nullptr) << row.name;
        EXPECT_EQ(ControlText(GetDlgItem(hwndBox, MSGBOX_TEXT)), row.text) << row.name;
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(hwndBox, MSGBOX_ICON))) << row.name;
        EXPECT_EQ(GetWindow(hwndBox, GW_OWNER), nullptr) << row.name;
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(hwndBox, IDOK))) << row.name;
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(hwndBox, IDCANCEL))) << row.name;
        EXPECT_EQ(program.FindWindowByCaption(kCaption, 0), nullptr) << row.name;

        PostMessageA(hwndBox, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(program.ExitCode(), 0u) << row.name;
    }
}

TEST(ExpertStart, ProgramCarriesItsTemplatesPicturesAndTheTreeResources) {
    HMODULE hExe = LoadLibraryExA((BinDir() + "pvlexpert.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(hExe, nullptr);
    const struct { LPCSTR type; int id; } rows[] = {
        {RT_BITMAP, 32600},       {RT_GROUP_CURSOR, 32600}, {RT_GROUP_CURSOR, 32601},
        {RT_GROUP_CURSOR, 32602}, {RT_BITMAP, IDB_COLLAPSED}, {RT_BITMAP, IDB_EXPANDED},
        {RT_BITMAP, IDB_LEAF},    {RT_DIALOG, IDD_OPTIONS},
        {RT_DIALOG, IDD_APPLICATION},   {RT_DIALOG, IDD_BASICOPERATION}, {RT_DIALOG, IDD_OLE2OPTIONS},
        {RT_DIALOG, IDD_CODEGENCONTROL}, {RT_DIALOG, IDD_ADMINOPTIONS},  {RT_DIALOG, IDD_MAINWINDOW},
        {RT_DIALOG, IDD_WINDOWSTYLES},  {RT_DIALOG, IDD_SDICLIENT},      {RT_DIALOG, IDD_MDICLIENT},
        {RT_DIALOG, IDD_DIALOGCLIENT},  {RT_DIALOG, IDD_MDICHILDVIEW},   {RT_DIALOG, IDD_MDICHILDOPTIONS},
    };
    for (const auto &row : rows)
        EXPECT_NE(FindResourceA(hExe, MAKEINTRESOURCEA(row.id), row.type), nullptr)
            << "resource " << row.id;
    FreeLibrary(hExe);
}

// The program from the build folder, with its BWCC32.DLL beside it.
class ExpertRunning : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<Process>(BinDir() + "pvlexpert.exe", BinDir());
        ASSERT_TRUE(program_->started());
        hDlg_ = program_->FindWindowByCaption(kCaption);
        ASSERT_NE(hDlg_, nullptr);
        tree_ = GetDlgItem(hDlg_, IDC_TREE);
        tab_ = GetDlgItem(hDlg_, IDC_TABS);
        ASSERT_NE(tree_, nullptr);
        ASSERT_NE(tab_, nullptr);
    }

    LRESULT Tree(UINT msg, WPARAM wParam = 0) { return SendMessageA(tree_, msg, wParam, 0); }
    int Caret() { return (int)Tree(PVLTREEM_GETCARET); }
    int CurrentTab() { return (int)SendMessageA(tab_, PVLTABSM_GETCURRENTTAB, 0, 0); }
    // The window that has the program's keyboard focus (null: none has).
    HWND Focus() {
        GUITHREADINFO gti = {};
        gti.cbSize = sizeof gti;
        return GetGUIThreadInfo(program_->threadId(), &gti) ? gti.hwndFocus : nullptr;
    }
    std::vector<HWND> Pages() {
        std::vector<HWND> pages;
        for (HWND h = GetWindow(hDlg_, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (_stricmp(pvltest::ClassName(h).c_str(), "PruvelGrayDialog") == 0) pages.push_back(h);
        return pages;
    }
    void PostKey(HWND hwnd, UINT vk) {
        PostMessageA(hwnd, WM_KEYDOWN, vk, 1);
        PostMessageA(hwnd, WM_KEYUP, vk, 0xC0000001);
    }
    // Steps the caret with Down and checks that the page follows it.
    void DownTo(int expected) {
        HWND hwndOld = Pages().empty() ? nullptr : Pages()[0];
        PostKey(tree_, VK_DOWN);
        ASSERT_TRUE(WaitFor([&] { return Caret() == expected; })) << "caret " << Caret();
        ASSERT_TRUE(WaitFor([&] { return CurrentTab() == expected && !IsWindow(hwndOld); }));
        EXPECT_EQ(Pages().size(), 1u);
    }

    std::unique_ptr<Process> program_;
    HWND hDlg_ = nullptr, tree_ = nullptr, tab_ = nullptr;
};

TEST_F(ExpertRunning, StartsWithThreeTopicsCaretSelectionAndTabAtZero) {
    ASSERT_EQ(Tree(PVLTREEM_GETCOUNT), 12);
    int shown = 0;
    for (int i = 0; i < 12; i++) shown += Tree(PVLTREEM_GETITEMSHOWN, i) != 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(Caret(), 0);
    EXPECT_EQ(Tree(PVLTREEM_GETSEL), 0);
    EXPECT_EQ(CurrentTab(), 0);
    EXPECT_EQ(Pages().size(), 1u);
}

TEST_F(ExpertRunning, DownArrowsMoveTheTabWithTheCaret) {
    DownTo(5);
    DownTo(10);
    PostKey(tree_, VK_DOWN);   // the last topic shown: nothing changes
    Sleep(300);
    EXPECT_EQ(Caret(), 10);
    EXPECT_EQ(CurrentTab(), 10);
}

TEST_F(ExpertRunning, EnterOpensATopicAndDownEntersIt) {
    PostKey(tree_, VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return Tree(PVLTREEM_GETEXPANDED, 0) != 0; }));
    for (int i = 1; i <= 4; i++) EXPECT_NE(Tree(PVLTREEM_GETITEMSHOWN, i), 0) << i;
    DownTo(1);
    DownTo(2);
    PostKey(tree_, VK_RETURN);   // a topic without children stays as it is
    Sleep(300);
    EXPECT_NE(Tree(PVLTREEM_GETITEMSHOWN, 2), 0);
    EXPECT_NE(program_->FindWindowByCaption(kCaption, 0), nullptr);
}

TEST_F(ExpertRunning, EscapeEndsTheProgram) {
    PostKey(tree_, VK_ESCAPE);
    EXPECT_EQ(program_->ExitCode(), 0u);
}

TEST_F(ExpertRunning, GenerateDoesNothingAndCancelEndsTheProgram) {
    PostMessageA(GetDlgItem(hDlg_, IDC_GENERATE), BM_CLICK, 0, 0);
    EXPECT_EQ(program_->ExitCode(500), (DWORD)STILL_ACTIVE);
    EXPECT_TRUE(IsWindowVisible(hDlg_));
    PostMessageA(GetDlgItem(hDlg_, IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_EQ(program_->ExitCode(), 0u);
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
    SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT));
}

// Real keystrokes: Ctrl+Tab moves the focus on as Tab does, but the wizard keeps its tab.
TEST_F(ExpertRunning, CtrlTabFromTheKeyboardLeavesTheWizardAlone) {
    SetForegroundWindow(hDlg_);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == hDlg_; }));
    ASSERT_TRUE(WaitFor([&] { return Focus() == tree_; }));
    HWND hwndPage = Pages()[0];

    SendKeys({{VK_CONTROL, true}, {VK_TAB, true}, {VK_TAB, false}, {VK_CONTROL, false}});
    // The keys arrived: the focus left the tree.
    EXPECT_TRUE(WaitFor([&] { return Focus() != tree_; }));
    EXPECT_EQ(CurrentTab(), 0);
    EXPECT_EQ(Pages().size(), 1u);
    EXPECT_TRUE(IsWindow(hwndPage));
}

// Letters typed on the outline are the outline's: on the Application topic B, D, M and S (the
// underlined letters of its Toolbar, Dialog client, MDI and SDI) leave the focus on the outline
// and every check box and radio button as it was. Alt+B still ticks Toolbar.
TEST_F(ExpertRunning, LettersTypedOnTheOutlineChangeNothing) {
    SetForegroundWindow(hDlg_);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == hDlg_ && Focus() == tree_; }));
    ASSERT_EQ(Pages().size(), 1u);
    const HWND page = Pages()[0];
    const auto checks = [&] {
        std::string states;
        for (int id = 101; id <= 108; id++) states += std::to_string(SendDlgItemMessageA(page, id, BM_GETCHECK, 0, 0));
        return states;
    };
    const std::string before = checks();

    SendKeys({{'B', true}, {'B', false}, {'D', true}, {'D', false}, {'M', true}, {'M', false}, {'S', true},
              {'S', false}, {VK_RETURN, true}, {VK_RETURN, false}});
    // Enter opens the topic once the letters have come.
    ASSERT_TRUE(WaitFor([&] { return Tree(PVLTREEM_GETEXPANDED, 0) != 0 || Focus() != tree_ || checks() != before; }));
    EXPECT_EQ(Focus(), tree_) << pvltest::ClassName(Focus());
    EXPECT_EQ(checks(), before);
    EXPECT_EQ(CurrentTab(), 0);

    SendKeys({{VK_MENU, true}, {'B', true}, {'B', false}, {VK_MENU, false}});
    EXPECT_TRUE(WaitFor([&] { return SendDlgItemMessageA(page, 105, BM_GETCHECK, 0, 0) != before[105 - 101] - '0'; }));
}

}  // namespace
