// pvlwizard.exe run as a process: its windows found by class and number, its profile (the
// framework's pvlwizard.INI in the Windows folder), a folder for layout files, and the common
// file dialog filled in as a user would. A test program whose tests run beside another's starts
// a copy of the program under a name of its own (PVL_WIZARD_PROGRAM in the environment), so that
// each has a profile of its own.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include "tests/samples/sampleprocess.h"
#include "tests/support/pvltest.h"

namespace wizardapp {

using namespace samples;

// The program's file name in the folder of the built programs: pvlwizard.exe, or the copy that
// PVL_WIZARD_PROGRAM names.
std::string Program();
const char kAppTitle[] = "PvlTabs/DLL Wizard";

// Window numbers of the program.
const int kViewId = 0xE900, kTabViewId = 1, kViewTabsId = 100, kStylePageId = 103;
const int kSampleTabsId = 1059, kToolBarId = 0xE800, kStatusBarId = 0xE801;

// The profile of the program, removed or written before it starts.
std::string ProfilePath();
void ClearProfile();
std::string ProfileString(const char* section, const char* key);
void WriteProfile(const char* section, const char* key, const char* value);

// The running program and its main windows.
class Wizard {
public:
    // Starts the program (with the arguments on its command line) and waits for the frame and
    // the Sample dialog.
    explicit Wizard(const std::string& arguments = "");
    bool ok() const { return frame != nullptr && sample != nullptr; }

    std::unique_ptr<Process> process;
    HWND frame = nullptr, sample = nullptr, sampleTabs = nullptr;
    HWND view = nullptr, tabView = nullptr, viewTabs = nullptr;

    HWND StylePage() const { return GetDlgItem(tabView, kStylePageId); }
    HWND StyleItem(int id) const { return GetDlgItem(StylePage(), id); }
    PVLTABS_CONTROL SampleInfo() const;
    int SampleTabCount() const { return (int)SendMessageA(sampleTabs, PVLTABSM_GETTABCOUNT, 0, 0); }
    std::string Title() const { return Text(frame); }
    // The frame in the foreground (keys go to it).
    bool Foreground();
    // A command as the menu gives it.
    void Command(UINT id) { PostMessageA(frame, WM_COMMAND, id, 0); }
    // Waits until the program has answered a message sent after the ones the test sent or
    // gave by SendNotifyMessage before it (the thread takes those in order). A message posted
    // before it, or a key, can still wait behind it on a busy machine: a test that reads the
    // outcome of one waits for that outcome.
    void Settle();
    // Waits for a common file dialog of the program (null when none came).
    HWND WaitForFileDialog();
    // Fills in a common file dialog of the program with the path and confirms it; with replace,
    // also says yes to the dialog's question whether to replace the file of that name.
    bool AnswerFileDialog(const std::string& path, bool replace = false);
    // Whether the program takes a message within a moment: not while a step of it keeps it busy.
    bool Answers();
    // Waits until the title names the document's file: the program has taken that name, after
    // a save under it is complete.
    bool WaitForDocument(const std::string& name);
    // Ends the program with File Exit; answers a save prompt with the button given (0: none expected).
    DWORD Exit(int answer = 0);
};

// The program's thread in a menu's loop (its menu bar chosen, or a menu open).
bool InMenuMode(const Wizard& w);
// The popup menu the program shows, or null.
HWND PopupMenu(const Wizard& w);

// The current tab of the program's view: the page it shows.
int ViewTab(const Wizard& w);
// The window of the page the view shows (null before it has one).
HWND ViewPage(const Wizard& w);

// A click of the real mouse at a point of a window's client area (the program's: its release
// is not this thread's to await).
void MouseClick(HWND hwnd, int x, int y);

// A cell of a grid of the program (the Tabs and ToolTips pages) clicked with the real mouse,
// which opens its editor: the editor window, which has the focus, or null when none opened.
HWND OpenCellEditor(const Wizard& w, HWND grid, int item, int column);
// An editor of a grid cell (an Edit control on the grid).
bool IsCellEditor(HWND hwnd, HWND grid);

// A click of the real mouse on the middle of a window's caption; false (and no click) when that
// point is not the caption.
bool ClickCaption(HWND hwnd);

// A click of the real mouse on away's caption, which activates it, then on back's, which
// activates back. The test's thread takes the messages of its own windows meanwhile.
void ClickCaptionAndBack(HWND away, HWND back);

// Another program's window, to the program under test: a window of the test program with a
// caption, in the corner of the screen away from the program's captions. The test's thread
// takes its messages (Pump) while the test waits on it.
class OtherWindow {
public:
    OtherWindow();
    ~OtherWindow();
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    HWND hwnd() const { return hwnd_; }
    static void Pump();

private:
    HWND hwnd_ = nullptr;
};

// Tab typed until the focus is on target, ten keys at most. Each key is awaited until the
// focus moves: one typed before the last has come could pass the target.
void TabTo(const Wizard& w, HWND target);

// A message box of the process with the given answer; its text (empty when none came).
std::string AnswerMessageBox(const Process& process, int answer, DWORD timeout = kStepTimeout);

}  // namespace wizardapp
