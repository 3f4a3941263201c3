// The clipboard in the tests: reading and writing it once it can be opened, the Copy, Cut and
// Paste of an edit control given again until their outcome shows, and a holder that takes the
// clipboard the way the Wine desktops' clipboard managers do, to try the tests' steps against.
#include "pvltest.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>

// Windows Vista's, which the headers leave out for the XP the build names.
extern "C" DECLSPEC_IMPORT BOOL WINAPI AddClipboardFormatListener(HWND hwnd);

namespace pvltest {

namespace {

// PVLTEST_BUSY_CLIPBOARD makes the program's clipboard as busy as the clipboard managers of the
// Wine desktops can make it, from a thread of its own, with any of (comma-separated):
//   hold=<ms>   after each change it is held open that long, as a manager does while it
//               carries the change to the X selection;
//   every=<ms>  it is also held that long at that interval, as the managers of many desktops
//               do while they pass a change among themselves;
//   empty=<n>   the first n times text comes onto an empty clipboard, it is held and then
//               emptied, as a manager starting up does: it takes the X selection, empty on a
//               new display, in place of what the clipboard held.
// The holder deals with each change before the test program opens the clipboard again, as a
// manager may: a test then always finds the change dealt with when it looks at its outcome.
// Off by default.
class ClipboardHolder {
public:
    ClipboardHolder() {
        char value[128] = "";
        if (!GetEnvironmentVariableA("PVLTEST_BUSY_CLIPBOARD", value, sizeof value)) return;
        for (char* item = strtok(value, ","); item; item = strtok(nullptr, ",")) {
            sscanf(item, "hold=%lu", &holdMs_);
            sscanf(item, "every=%lu", &everyMs_);
            sscanf(item, "empty=%d", &empties_);
        }
        seen_ = GetClipboardSequenceNumber();
        hadText_ = HasText();
        if (HANDLE thread = CreateThread(nullptr, 0, Run, this, 0, nullptr)) {
            CloseHandle(thread);
            on_ = true;
        }
    }

    // Waits until the holder has dealt with every change so far (a bound in case a change
    // never reaches it).
    void CatchUp() const {
        for (DWORD start = GetTickCount(); on_ && seen_ != GetClipboardSequenceNumber(); Sleep(1))
            if (GetTickCount() - start > kCatchUpMs) return;
    }

private:
    static const DWORD kCatchUpMs = 2000;

    static bool HasText() { return IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_UNICODETEXT); }

    static DWORD WINAPI Run(LPVOID param) {
        auto* self = static_cast<ClipboardHolder*>(param);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PvlTestClipboardHolder";
        RegisterClassA(&wc);
        // A window of its own: the clipboard opened for no window could be opened again by any
        // other thread of the program that also names none.
        HWND hwnd = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        AddClipboardFormatListener(hwnd);
        if (self->everyMs_) SetTimer(hwnd, 1, self->everyMs_, nullptr);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
        return 0;
    }
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<ClipboardHolder*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (!self || (msg != WM_CLIPBOARDUPDATE && msg != WM_TIMER)) return DefWindowProcA(hwnd, msg, wParam, lParam);
        if (msg == WM_TIMER) {
            self->Hold(hwnd, false);
        } else {
            if (GetClipboardOwner() != hwnd) self->Hold(hwnd, true);   // (not its own emptying)
            self->seen_ = GetClipboardSequenceNumber();
        }
        return 0;
    }
    void Hold(HWND hwnd, bool changed) {
        const bool hasText = HasText();
        const bool empty = changed && empties_ > 0 && hasText && !hadText_;
        if (changed) hadText_ = hasText && !empty;
        // A hold finds the clipboard taken now and then, and is held anyway; an emptying waits.
        for (DWORD start = GetTickCount(); !OpenClipboard(hwnd); Sleep(1))
            if (!empty || GetTickCount() - start > kClipboardBoundMs) return;
        Sleep(holdMs_);
        if (empty) {
            EmptyClipboard();
            empties_--;
        }
        CloseClipboard();
    }

    unsigned long holdMs_ = 0, everyMs_ = 0;
    int empties_ = 0;
    bool hadText_ = false;
    bool on_ = false;
    volatile DWORD seen_ = 0;   // the sequence number of the last change dealt with
};

ClipboardHolder g_holder;

// Opens the clipboard for this thread once no one else holds it.
bool OpenClipboardWhenFree() {
    g_holder.CatchUp();
    const DWORD start = GetTickCount();
    while (!OpenClipboard(nullptr)) {
        if (GetTickCount() - start > kClipboardBoundMs) return false;
        Sleep(5);
    }
    return true;
}

}  // namespace

std::string ClipboardText() {
    if (!OpenClipboardWhenFree()) return "";
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(data))) text = p;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

namespace {

bool PutOnce(const char* text) {
    if (!OpenClipboardWhenFree()) return false;
    EmptyClipboard();
    if (text) {
        if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1)) {
            strcpy(static_cast<char*>(GlobalLock(data)), text);
            GlobalUnlock(data);
            if (!SetClipboardData(CF_TEXT, data)) GlobalFree(data);
        }
    }
    CloseClipboard();
    return true;
}

// An edit control's whole text (WindowText stops at its buffer) and selection.
struct EditState {
    std::string text;
    DWORD start = 0, end = 0;
    std::string Selected() const { return text.substr(start, end - start); }
};

// Asked by message, also of a program's control driven from outside, whose text GetWindowText
// does not ask for.
std::string EditText(HWND edit) {
    std::string text(static_cast<size_t>(SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(
        SendMessageA(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]))));
    return text;
}

EditState StateOf(HWND edit) {
    EditState state;
    state.text = EditText(edit);
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&state.start), reinterpret_cast<LPARAM>(&state.end));
    return state;
}

// Puts the control back as it was before a try that did not bring the outcome: its text by its
// own Undo (the next try sets what Undo does anew), or else by setting it, and its selection.
void PutBack(HWND edit, const EditState& before) {
    if (EditText(edit) != before.text) {
        SendMessageA(edit, EM_UNDO, 0, 0);
        if (EditText(edit) != before.text)
            SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(before.text.c_str()));
    }
    SendMessageA(edit, EM_SETSEL, before.start, before.end);
}

// A text as a failure quotes it: its start, when it is long.
std::string Quoted(const std::string& text) {
    const size_t kShown = 60;
    return "\"" + text.substr(0, kShown) + (text.size() > kShown ? "\"..." : "\"");
}

bool StepUntil(const char* name, HWND edit, const std::function<void()>& step, const std::function<bool()>& done) {
    const EditState before = StateOf(edit);
    const DWORD start = GetTickCount();
    for (int tries = 1;; tries++) {
        step();
        if (done()) return true;
        if (GetTickCount() - start > kClipboardBoundMs) {
            ADD_FAILURE() << name << " of the selection " << Quoted(before.Selected()) << " (" << before.start << " to "
                          << before.end << " of " << Quoted(before.text) << ") never took within "
                          << kClipboardBoundMs / 1000 << " s, " << tries << " tries: the control shows "
                          << Quoted(EditText(edit)) << ", the clipboard holds " << Quoted(ClipboardText());
            return false;
        }
        PutBack(edit, before);
        Sleep(5);
    }
}

}  // namespace

bool PutClipboardText(const char* text) {
    const DWORD start = GetTickCount();
    while (PutOnce(text)) {
        if (text ? ClipboardText() == text : !IsClipboardFormatAvailable(CF_TEXT)) return true;
        if (GetTickCount() - start > kClipboardBoundMs) break;
        Sleep(5);
    }
    return false;
}

bool CopyUntil(HWND edit, const std::function<void()>& copy) {
    const std::string selected = StateOf(edit).Selected();
    return PutClipboardText(nullptr) && StepUntil("Copy", edit, copy, [&] { return ClipboardText() == selected; });
}

bool CutUntil(HWND edit, const std::function<void()>& cut) {
    const EditState before = StateOf(edit);
    const std::string left = before.text.substr(0, before.start) + before.text.substr(before.end);
    return PutClipboardText(nullptr) && StepUntil("Cut", edit, cut, [&] {
        return EditText(edit) == left && ClipboardText() == before.Selected();
    });
}

bool PasteUntil(HWND edit, const std::function<void()>& paste, const std::string& pasted) {
    const EditState before = StateOf(edit);
    const std::string shown = before.text.substr(0, before.start) + pasted + before.text.substr(before.end);
    const auto put = [&] {
        if (ClipboardText() == pasted) return;
        std::printf("(the clipboard had lost %s: put back before the Paste)\n", Quoted(pasted).c_str());
        PutClipboardText(pasted.c_str());
    };
    return StepUntil("Paste", edit, [&] { put(); paste(); }, [&] { return EditText(edit) == shown; });
}

}  // namespace pvltest
