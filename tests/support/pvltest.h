// Test support shared by the test programs: a top-level parent window that records the
// WM_COMMAND notifications of its children, rendering a window into a 32-bpp DIB, pixel
// probes, message pumping and the live GDI object count of the test build.
#pragma once
#include <windows.h>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace pvltest {

struct Notification {
    WORD code;       // HIWORD(wParam)
    WORD id;         // LOWORD(wParam)
    HWND hwndCtl;    // lParam
};

// A visible top-level window of class "PvlTestParent". It records every WM_COMMAND, can run a
// callback for each, and answers WM_CTLCOLORSTATIC with a brush chosen by the test.
class NotifyParent {
public:
    explicit NotifyParent(int cx = 640, int cy = 480, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ~NotifyParent();
    NotifyParent(const NotifyParent&) = delete;
    NotifyParent& operator=(const NotifyParent&) = delete;

    HWND hwnd() const { return hwnd_; }
    std::vector<Notification> notes;
    std::function<void(const Notification&)> onCommand;
    HBRUSH ctlColorBrush = nullptr;     // returned for WM_CTLCOLORSTATIC when set
    COLORREF ctlColorBk = CLR_INVALID;  // background colour set into the DC when valid
    COLORREF ctlColorText = CLR_INVALID;
    int ctlColorStaticCount = 0;

    int count(WORD code) const;
    void clear() { notes.clear(); }

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    HWND hwnd_ = nullptr;
};

// A 32-bpp top-down DIB section selected into a memory DC.
class Dib {
public:
    Dib(int cx, int cy, COLORREF fill = RGB(255, 0, 255));
    ~Dib();
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;

    HDC dc() const { return dc_; }
    int width() const { return cx_; }
    int height() const { return cy_; }
    COLORREF pixel(int x, int y) const;   // CLR_INVALID outside the bitmap
    // The pixels as 0x00RRGGBB, row after row from the top, once GDI has finished drawing:
    // for reading many pixels, which pixel() would flush GDI for one by one.
    const DWORD* pixels() const;
    // Saves the image as a .bmp file (for looking at a failure).
    bool save(const std::string& path) const;

private:
    HDC dc_ = nullptr;
    HBITMAP bmp_ = nullptr;
    HGDIOBJ old_ = nullptr;
    DWORD* bits_ = nullptr;
    int cx_, cy_;
};

// Renders the client area of hwnd into a new DIB of its client size with WM_PRINT
// (PRF_CLIENT | PRF_ERASEBKGND, plus PRF_CHILDREN when asked).
std::unique_ptr<Dib> Render(HWND hwnd, bool children = false);

// Dispatches every queued message of the thread.
void PumpMessages();

// Live GDI objects and DCs created through the wrapped functions of the test build and not
// yet deleted or released.
long LiveGdiObjects();
long LiveDCs();

// The beeps (MessageBeep) that the test program's own code and the libraries linked into it
// have given so far; the system's own procedures beep unseen.
long OwnBeeps();

// A thread's windows (by default the calling thread's, else those of any thread, also of
// another process): its top-level windows (owned popups too) and all their descendants.
long ThreadWindows(DWORD idThread = 0);

// Blocks allocated with operator new by the test program (and everything linked into it) and
// not yet deleted.
long LiveHeapBlocks();
// Blocks in use in every heap of the process: malloc's, GlobalAlloc's and LocalAlloc's, and
// those the system's own libraries take for the program.
long LiveProcessHeapBlocks();

// What a repeated action must give back: live GDI objects, DCs, the thread's windows, the
// blocks of operator new and the blocks of the process's heaps.
struct LiveCounts {
    long gdi = 0, dcs = 0, windows = 0, heap = 0, process = 0;
    static LiveCounts Now();
    bool operator==(const LiveCounts& o) const {
        return gdi == o.gdi && dcs == o.dcs && windows == o.windows && heap == o.heap && process == o.process;
    }
};
std::ostream& operator<<(std::ostream& os, const LiveCounts& c);

// Runs the action once (what it fills on first use stays), then n times more, and returns
// what those n runs left behind (an empty LiveCounts when they gave everything back).
LiveCounts GrowthOver(int n, const std::function<void()>& action);

std::string ClassName(HWND hwnd);
std::string WindowText(HWND hwnd);

// While it lives, around a call that shows a message box on this thread: once the box shows,
// types the key into it as the user does (keyboard input, so the system's own handling of the
// key runs), then closes the box with OK as soon as done() holds, or after a generous bound
// when it never does. One at a time.
class MessageBoxKeyTyper {
public:
    MessageBoxKeyTyper(WORD vk, std::function<bool()> done);
    ~MessageBoxKeyTyper();
    MessageBoxKeyTyper(const MessageBoxKeyTyper&) = delete;
    MessageBoxKeyTyper& operator=(const MessageBoxKeyTyper&) = delete;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    WORD vk_;
    std::function<bool()> done_;
    HWND box_ = nullptr;
    int waits_ = 0;
    UINT_PTR timer_;
};

// Input as a user gives it, and waiting until this thread has taken it. Every key and mouse
// button given through these helpers is awaited by its release: a message hook of the thread
// counts the key-ups and button-ups it takes from its queue, so that what looks at the outcome
// runs only after the input was handled, however late a busy machine delivers it. Loops of
// one's own wait with WaitForInput; steps run from a timer in a modal loop run the next step
// only when InputPending() is 0 (the timer comes after what the loop took before it).
const DWORD kInputBoundMs = 120000;   // a bound only a failing test reaches
// Keys and mouse buttons given and not yet released into this thread.
size_t InputPending();
// What is still awaited, with where the input may have gone instead (for a failure).
std::string InputPendingReport();
// Forgets what is awaited (after a failure, so that the next test starts afresh).
void ForgetPendingInput();
// SendInput of the inputs; their key-ups and button-ups are awaited.
void SendInputs(const std::vector<INPUT>& inputs);
// A left click at a point of the screen: the press and the release carry the point. A press
// given at the cursor's place can land where an earlier one did: on a Wine desktop of its own
// the cursor follows the X server's pointer, which reports each earlier move some time later,
// after SetCursorPos has placed it anew.
std::vector<INPUT> LeftClickAt(POINT screen);
// Real keystrokes: the keys pressed in order and released in reverse (TypeKeys({VK_CONTROL,
// VK_TAB}) is Ctrl+Tab).
void TypeKeys(std::initializer_list<WORD> keys);
// A key press posted to the window as the system queues a user's key (the modifiers are the
// thread's key state); with alt it is a system key. Its key-up is awaited.
void PostKey(HWND target, UINT vk, bool alt = false);
// Pumps this thread's messages with pump until nothing is awaited; after kInputBoundMs it
// fails the test, saying what never came and where the focus is, and answers false.
bool WaitForInput(const std::function<void()>& pump = PumpMessages);

// The clipboard is one for all the Wine desktops of a test run, and each desktop's clipboard
// manager opens it for a moment whenever it changes, to carry it to the X selection and back,
// and empties it as it starts, a few seconds after the program's first window. An edit
// control's Paste that finds the clipboard taken pastes nothing; a Copy or a Cut that finds it
// taken, or that comes just before a manager empties it, leaves it without the text (and the
// Cut takes the text out of the control all the same). So tests read and write the clipboard
// once it can be opened, and give every Copy, Cut and Paste through the helpers below, which
// check the step's outcome and run it again, the control put back as it was, until it shows.
// PVLTEST_BUSY_CLIPBOARD in the environment makes a test program's clipboard as busy as the
// managers can make it (clipboard.cpp says how), to try the tests' steps against.
const DWORD kClipboardBoundMs = 20000;   // a bound only a failing test reaches
// The clipboard's text (CF_TEXT), "" when it holds none or cannot be opened within the bound.
std::string ClipboardText();
// Puts text (CF_TEXT) on the clipboard in place of what it held (NULL: empties it), again until
// it reads back; false when that never came within the bound.
bool PutClipboardText(const char* text);
// The step gives the edit control the command (a message, a command of the frame that reaches
// the control, a key typed and awaited) and returns once it was handled; the control's text
// and selection before it say what it must do. Each helper fails the test, saying what the last
// try left, when the outcome never showed within kClipboardBoundMs, and answers false.
// Copy: true once the clipboard holds the selected text; it is emptied first, so that what it
// then holds is the Copy's.
bool CopyUntil(HWND edit, const std::function<void()>& copy);
// Cut: true once the selected text is on the clipboard (emptied first) and out of the control.
bool CutUntil(HWND edit, const std::function<void()>& cut);
// Paste: true once the control shows pasted in place of its selection. Before each try the
// clipboard holds pasted: the step that put it there checked its outcome, and a clipboard
// manager may have emptied the clipboard since.
bool PasteUntil(HWND edit, const std::function<void()>& paste, const std::string& pasted);

// While it lives, what a window learns of its menus: the popups its menu bar opens (each closed
// again at once; a system menu's is closed unnoted) and the characters its menu is asked for
// (WM_MENUCHAR). One at a time.
class MenuWatch {
public:
    explicit MenuWatch(HWND hwnd);
    ~MenuWatch();
    MenuWatch(const MenuWatch&) = delete;
    MenuWatch& operator=(const MenuWatch&) = delete;

    std::vector<HMENU> popups;
    std::vector<WORD> menuChars;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static MenuWatch* watch_;
    HWND hwnd_;
    WNDPROC proc_;
};

// The exit code of a test program that found no usable desktop at its start and ran no test;
// the command that runs the test programs (support/wine_test.sh) starts it again.
const int kNoDesktopExit = 86;
// A test program's first step: true once its desktop is usable, shown by the desktop's own
// process and taking a window. Wine starts that process for the first program on a desktop, and
// on a busy machine it now and then ends as it starts, which leaves the program unable to make
// any window. Otherwise it says why on the standard error.
bool DesktopUsable();

// A folder of its own under the temporary folder, made under a name no folder has yet and
// removed with everything in it (subfolders and read-only files too) when the object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "pvltest");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

}  // namespace pvltest
