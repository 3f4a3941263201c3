// The application object: names, message boxes, the profile, the exit command, window
// class registration and the message loop with idle processing.
#include "mfctest.h"
#include "mfctest_res.h"
#include "afxstate.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

using mfctest::App;
using mfctest::MessageBoxWatcher;

namespace {

TEST(App, NamesFromTheStringTableAndTheProgramFile) {
    EXPECT_EQ(&App(), AfxGetApp());
    EXPECT_STREQ("Framework Test Application", App().m_pszAppName);
    EXPECT_STREQ("Framework Test Application", AfxGetAppName());
    EXPECT_STREQ("mfc_core_app_test", App().m_pszExeName);
    EXPECT_STREQ("mfc_core_app_test.INI", App().m_pszProfileName);
    EXPECT_EQ(::GetModuleHandle(NULL), AfxGetInstanceHandle());
    EXPECT_EQ(::GetModuleHandle(NULL), AfxGetResourceHandle());
    EXPECT_EQ(static_cast<CWinThread*>(&App()), AfxGetThread());
}

TEST(App, MessageBoxCaptionIsTheApplicationName) {
    MessageBoxWatcher watcher(IDCANCEL);
    EXPECT_EQ(IDCANCEL, AfxMessageBox("Some text.", MB_OKCANCEL));
    EXPECT_EQ(IDCANCEL, AfxMessageBox(IDS_TEST_PROMPT, MB_OKCANCEL | MB_ICONSTOP, 0));
    ASSERT_EQ(2u, watcher.boxes.size());
    EXPECT_EQ("Framework Test Application", watcher.boxes[0].caption);
    EXPECT_EQ("Some text.", watcher.boxes[0].text);
    EXPECT_EQ("Framework Test Application", watcher.boxes[1].caption);
    EXPECT_EQ("A prompt read from the string table.", watcher.boxes[1].text);
}

TEST(App, MessageBoxIsOwnedByTheMainWindow) {
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, NULL, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL));
    App().m_pMainWnd = &main;
    ::SetActiveWindow(main.m_hWnd);
    MessageBoxWatcher watcher;
    AfxMessageBox("Owned.");
    ::ShowWindow(main.m_hWnd, SW_HIDE);
    ::SetActiveWindow(NULL);
    AfxMessageBox("Still owned.");
    App().m_pMainWnd = NULL;
    ASSERT_EQ(2u, watcher.boxes.size());
    EXPECT_EQ(main.m_hWnd, watcher.boxes[0].hWndOwner);
    EXPECT_EQ(main.m_hWnd, watcher.boxes[1].hWndOwner);
}

// F1 in a message box. The help requests are caught at the framework's help function; the
// main window's Help command asks for the contents, as a program's does.
struct HelpRequest {
    std::string file;
    UINT command;
    ULONG_PTR data;
};
std::vector<HelpRequest> g_helpRequests;

BOOL WINAPI RecordHelp(HWND, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    g_helpRequests.push_back({lpszHelp != NULL ? lpszHelp : "", uCommand, dwData});
    return TRUE;
}

std::string Describe(const HelpRequest& r) {
    const char* command = r.command == HELP_CONTEXT ? "context" : r.command == HELP_FINDER ? "contents" : "other";
    return std::string(command) + " " + std::to_string(r.data) + " in " + r.file;
}

class CHelpMain : public CWnd {
public:
    afx_msg void OnHelp() { AfxGetApp()->WinHelp(0, HELP_FINDER); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CHelpMain, CWnd)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

// F1 in a box that carries a help context asks for that topic in the program's help file and
// for nothing else (the owner's Help command would open the contents over it); a box without
// one hands F1 to its owner, whose Help command opens the contents.
TEST(App, F1InAMessageBoxAsksForItsHelpContext) {
    CHelpMain main;
    ASSERT_TRUE(main.CreateEx(0, NULL, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL));
    App().m_pMainWnd = &main;
    ::SetActiveWindow(main.m_hWnd);
    AFX_WINHELPPROC pfnOld = AfxWinHelpProc;
    AfxWinHelpProc = RecordHelp;
    const std::string helpFile = App().m_pszHelpFilePath;
    struct Case {
        const char* name;
        std::function<int()> show;
        UINT command;
        ULONG_PTR data;
    };
    const Case cases[] = {
        {"text, context 2100", [] { return AfxMessageBox("Not a layout file.", MB_OK | MB_ICONSTOP, 2100); },
         HELP_CONTEXT, 2100},
        {"text, context 2101", [] { return AfxMessageBox("Can't save file.", MB_OK | MB_ICONSTOP, 2101); },
         HELP_CONTEXT, 2101},
        {"string, its own id as context", [] { return AfxMessageBox(IDS_TEST_PROMPT); }, HELP_CONTEXT,
         IDS_TEST_PROMPT},
        {"through the application", [] { return App().DoMessageBox("Direct.", MB_OKCANCEL, 77); },
         HELP_CONTEXT, 77},
        {"text, no context", [] { return AfxMessageBox("No help here."); }, HELP_FINDER, 0},
        {"string, no context", [] { return AfxMessageBox(IDS_TEST_PROMPT, MB_OK, 0); }, HELP_FINDER, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_helpRequests.clear();
        {
            pvltest::MessageBoxKeyTyper f1(VK_F1, [] { return !g_helpRequests.empty(); });
            EXPECT_EQ(IDOK, c.show());
        }
        std::vector<std::string> requests;
        for (const HelpRequest& r : g_helpRequests) requests.push_back(Describe(r));
        const std::string expected = Describe({helpFile, c.command, c.data});
        if (c.command == HELP_CONTEXT) {
            EXPECT_EQ(std::vector<std::string>{expected}, requests);
        } else {
            // The system may hand the owner the same request twice (once from the box, once
            // from its default handling): the contents either way.
            EXPECT_FALSE(requests.empty());
            EXPECT_EQ(std::vector<std::string>(requests.size(), expected), requests);
        }
    }
    AfxWinHelpProc = pfnOld;
    App().m_pMainWnd = NULL;
    main.DestroyWindow();
}

TEST(App, ProfileValuesRoundTripInTheProgramsIniFile) {
    const char* kSection = "FrameworkTest";
    ASSERT_TRUE(App().WriteProfileString(kSection, "Name", "value one"));
    ASSERT_TRUE(App().WriteProfileInt(kSection, "Count", -12));
    EXPECT_STREQ("value one", (LPCTSTR)App().GetProfileString(kSection, "Name"));
    EXPECT_EQ((UINT)-12, App().GetProfileInt(kSection, "Count", 5));
    EXPECT_EQ(5u, App().GetProfileInt(kSection, "Missing", 5));
    EXPECT_STREQ("dflt", (LPCTSTR)App().GetProfileString(kSection, "Missing", "dflt"));
    EXPECT_STREQ("", (LPCTSTR)App().GetProfileString(kSection, "Missing"));
    std::string longValue(1000, 'x');
    ASSERT_TRUE(App().WriteProfileString(kSection, "Long", longValue.c_str()));
    EXPECT_EQ(longValue, (LPCTSTR)App().GetProfileString(kSection, "Long"));
    // It is the program's own file.
    char sz[32] = "";
    ::GetPrivateProfileString(kSection, "Name", "", sz, sizeof(sz), "mfc_core_app_test.INI");
    EXPECT_STREQ("value one", sz);
    App().WriteProfileString(kSection, NULL, NULL);
    EXPECT_STREQ("", (LPCTSTR)App().GetProfileString(kSection, "Name"));
    App().LoadStdProfileSettings(4);
    EXPECT_EQ(4u, App().m_nMaxMRU);
    EXPECT_TRUE(App().Enable3dControls());
}

TEST(App, ExitCommandPostsCloseToTheMainWindow) {
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, NULL, "Main", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL));
    mfctest::PumpMessages();
    App().m_pMainWnd = &main;
    EXPECT_TRUE(App().OnCmdMsg(ID_APP_EXIT, CN_COMMAND, NULL, NULL));
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, main.m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    App().m_pMainWnd = NULL;
    // Without a main window there is nothing to close.
    EXPECT_TRUE(App().OnCmdMsg(ID_APP_EXIT, CN_COMMAND, NULL, NULL));
    EXPECT_FALSE(::PeekMessage(&msg, NULL, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST(RegisterClass, AnExistingClassCountsAsRegistered) {
    WNDCLASS wc = {};
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = "FrameworkTestClass";
    wc.style = CS_DBLCLKS;
    EXPECT_TRUE(AfxRegisterClass(&wc));
    WNDCLASS again = wc;
    again.style = CS_HREDRAW;
    EXPECT_TRUE(AfxRegisterClass(&again));
    WNDCLASS info;
    ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), "FrameworkTestClass", &info));
    EXPECT_EQ((UINT)CS_DBLCLKS, info.style);  // the first registration stands
    // A system class counts too.
    WNDCLASS edit = wc;
    edit.hInstance = NULL;
    edit.lpszClassName = "EDIT";
    EXPECT_TRUE(AfxRegisterClass(&edit));
}

TEST(RegisterClass, FrameworkClassesExistAfterStartUp) {
    WNDCLASS info;
    ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), "AfxFrameOrView40s", &info));
    EXPECT_EQ((UINT)(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), info.style);
    EXPECT_EQ((HBRUSH)(COLOR_WINDOW + 1), info.hbrBackground);
    ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), "AfxWnd40s", &info));
}

// The message loop: idle processing deletes temporaries, the main window's destruction
// ends the loop, and ExitInstance gives the exit code.
class CTempCounter : public CWnd {
public:
    static int nDeleted;
    ~CTempCounter() override { nDeleted++; }
};
int CTempCounter::nDeleted = 0;

class CClosingMain : public CWnd {
public:
    // The window goes once idle processing has deleted the temporary. A timer comes when the
    // queue is empty, but on a busy machine its first tick may be due before the loop first
    // looks, and then it comes before any idle processing: the ticks go on until the temporary
    // is gone, or until a bound that only stops a loop whose idle processing never deletes it.
    DWORD dwStart = ::GetTickCount();
    afx_msg LRESULT OnTimerMsg(WPARAM wParam, LPARAM) {
        if (CTempCounter::nDeleted == 0 && ::GetTickCount() - dwStart < 60000)
            return 0;
        ::KillTimer(m_hWnd, wParam);
        DestroyWindow();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CClosingMain, CWnd)
    ON_MESSAGE(WM_TIMER, OnTimerMsg)
END_MESSAGE_MAP()

TEST(Run, IdleDeletesTemporariesAndTheMainWindowEndsTheLoop) {
    HWND hWndPlain = ::CreateWindow("STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    CTempCounter::nDeleted = 0;
    CTempCounter* pTemp = new CTempCounter;
    pTemp->m_hWnd = hWndPlain;
    AfxGetThreadState()->m_windowMap.SetTemporary(hWndPlain, pTemp);

    CClosingMain main;
    ASSERT_TRUE(main.CreateEx(0, NULL, "Main", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL));
    App().m_pMainWnd = &main;
    ::SetTimer(main.m_hWnd, 1, 20, NULL);
    App().nExitInstanceCalls = 0;
    EXPECT_EQ(0, App().Run());
    EXPECT_EQ(1, App().nExitInstanceCalls);
    EXPECT_EQ(nullptr, App().m_pMainWnd);
    EXPECT_EQ(nullptr, main.m_hWnd);
    EXPECT_EQ(1, CTempCounter::nDeleted);
    EXPECT_TRUE(::IsWindow(hWndPlain));
    ::DestroyWindow(hWndPlain);
}

TEST(Run, ExitCodeOfTheQuitMessage) {
    ::PostQuitMessage(7);
    EXPECT_EQ(7, App().Run());
}

}  // namespace
