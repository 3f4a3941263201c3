// Input given as a user gives it (SendInput, or keys posted as the system queues them), and
// waiting until this thread has taken it from its queue.
#include "pvltest.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>

namespace pvltest {

namespace {

// A release the thread has yet to take: the key (as its messages name it) or the mouse button.
struct Awaited {
    bool key;
    WPARAM code;   // the virtual key, or the button's WM_xBUTTONUP
};

std::vector<Awaited> g_awaited;
HHOOK g_getHook = nullptr;
DWORD g_hookThread = 0;

// Messages name the side-less modifier keys.
WPARAM MessageKey(WORD vk) {
    switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    }
    return vk;
}

UINT ButtonUp(UINT msg) {
    switch (msg) {
    case WM_LBUTTONUP: case WM_NCLBUTTONUP: return WM_LBUTTONUP;
    case WM_RBUTTONUP: case WM_NCRBUTTONUP: return WM_RBUTTONUP;
    case WM_MBUTTONUP: case WM_NCMBUTTONUP: return WM_MBUTTONUP;
    }
    return 0;
}

void Take(bool key, WPARAM code) {
    auto it = std::find_if(g_awaited.begin(), g_awaited.end(),
                           [&](const Awaited& a) { return a.key == key && a.code == code; });
    if (it != g_awaited.end()) g_awaited.erase(it);
}

// Called as a message leaves the queue, before whoever took it handles it; a loop handles its
// messages one after the other, so when it takes the next one (a step's timer, say) the
// release has been handled with everything the key made in the queue before it.
LRESULT CALLBACK TakenHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP)
            Take(true, msg->wParam);
        else if (UINT up = ButtonUp(msg->message))
            Take(false, up);
    }
    return CallNextHookEx(g_getHook, code, wParam, lParam);
}

void Await(bool key, WPARAM code) {
    if (!g_getHook || g_hookThread != GetCurrentThreadId()) {
        if (g_getHook) UnhookWindowsHookEx(g_getHook);
        g_getHook = SetWindowsHookExA(WH_GETMESSAGE, TakenHook, nullptr, GetCurrentThreadId());
        g_hookThread = GetCurrentThreadId();
    }
    g_awaited.push_back({key, code});
}

std::string Describe(HWND hwnd) {
    if (!hwnd) return "none";
    std::ostringstream os;
    os << hwnd << " \"" << ClassName(hwnd) << "\" \"" << WindowText(hwnd) << "\" id " << GetDlgCtrlID(hwnd);
    DWORD pid = 0;
    const DWORD tid = GetWindowThreadProcessId(hwnd, &pid);
    if (tid != GetCurrentThreadId()) os << " (thread " << tid << " of process " << pid << ")";
    return os.str();
}

}  // namespace

size_t InputPending() {
    return g_awaited.size();
}

std::string InputPendingReport() {
    std::ostringstream os;
    os << "still awaited by this thread:";
    for (const Awaited& a : g_awaited) os << (a.key ? " key-up of vk " : " button-up ") << a.code;
    GUITHREADINFO gti = {};
    gti.cbSize = sizeof gti;
    GetGUIThreadInfo(0, &gti);
    os << "; foreground window " << Describe(GetForegroundWindow()) << ", its focus " << Describe(gti.hwndFocus)
       << "; this thread's focus " << Describe(GetFocus()) << ", active " << Describe(GetActiveWindow())
       << ", capture " << Describe(GetCapture());
    return os.str();
}

void ForgetPendingInput() {
    g_awaited.clear();
}

void SendInputs(const std::vector<INPUT>& inputs) {
    for (const INPUT& in : inputs) {
        if (in.type == INPUT_KEYBOARD && (in.ki.dwFlags & KEYEVENTF_KEYUP) && !(in.ki.dwFlags & KEYEVENTF_UNICODE))
            Await(true, MessageKey(in.ki.wVk));
        if (in.type == INPUT_MOUSE) {
            if (in.mi.dwFlags & MOUSEEVENTF_LEFTUP) Await(false, WM_LBUTTONUP);
            if (in.mi.dwFlags & MOUSEEVENTF_RIGHTUP) Await(false, WM_RBUTTONUP);
            if (in.mi.dwFlags & MOUSEEVENTF_MIDDLEUP) Await(false, WM_MBUTTONUP);
        }
    }
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), const_cast<INPUT*>(inputs.data()), sizeof(INPUT));
    EXPECT_EQ(sent, inputs.size()) << "SendInput took only part of the input, error " << GetLastError();
}

std::vector<INPUT> LeftClickAt(POINT screen) {
    // The middle of the pixel in the 0 to 65535 range that absolute input spans on the screen.
    const LONG dx = static_cast<LONG>((2 * screen.x + 1) * 65536LL / (2 * GetSystemMetrics(SM_CXSCREEN)));
    const LONG dy = static_cast<LONG>((2 * screen.y + 1) * 65536LL / (2 * GetSystemMetrics(SM_CYSCREEN)));
    std::vector<INPUT> in(2);
    for (INPUT& i : in) {
        i.type = INPUT_MOUSE;
        i.mi.dx = dx;
        i.mi.dy = dy;
    }
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
    return in;
}

void TypeKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (bool up : {false, true}) {
        for (size_t i = 0; i < keys.size(); i++) {
            INPUT in = {};
            in.type = INPUT_KEYBOARD;
            // Pressed in order, released in reverse: the modifiers first held, last let go.
            in.ki.wVk = up ? *(keys.end() - 1 - i) : *(keys.begin() + i);
            in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(in);
        }
    }
    SendInputs(inputs);
}

void PostKey(HWND target, UINT vk, bool alt) {
    EXPECT_NE(target, nullptr) << "no window to take the key " << vk << " (" << InputPendingReport() << ")";
    const LPARAM lParam = 1 | (static_cast<LPARAM>(MapVirtualKeyA(vk, 0)) << 16) | (alt ? 0x20000000 : 0);
    Await(true, vk);
    PostMessageA(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, lParam);
    PostMessageA(target, alt ? WM_SYSKEYUP : WM_KEYUP, vk, lParam | 0xC0000000);
}

bool WaitForInput(const std::function<void()>& pump) {
    const DWORD start = GetTickCount();
    for (;;) {
        // A release taken here has been handled, with whatever it queued before the pump ended.
        pump();
        if (InputPending() == 0) return true;
        if (GetTickCount() - start > kInputBoundMs) {
            ADD_FAILURE() << "the input never reached this thread within " << kInputBoundMs / 1000 << " s; "
                          << InputPendingReport();
            ForgetPendingInput();
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
}

}  // namespace pvltest
