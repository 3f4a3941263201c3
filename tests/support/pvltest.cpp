// Recording parent window, DIB rendering and pixel probes for the test programs.
#include "pvltest.h"
#include <cstdio>

namespace pvltest {

static const char kParentClass[] = "PvlTestParent";

static void RegisterParentClass(WNDPROC proc) {
    WNDCLASSA wc = {};
    // The class is registered once per process; later calls find it and keep the first procedure.
    if (GetClassInfoA(GetModuleHandleA(nullptr), kParentClass, &wc)) return;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    // Holds the NotifyParent pointer that Proc reads back for every message.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = kParentClass;
    RegisterClassA(&wc);
}

NotifyParent::NotifyParent(int cx, int cy, DWORD style) {
    RegisterParentClass(Proc);
    // this goes in as the create parameter so that Proc can store it at WM_NCCREATE, before any
    // message it handles arrives.
    hwnd_ = CreateWindowExA(0, kParentClass, "PvlTest", style, 20, 20, cx, cy, nullptr, nullptr,
                            GetModuleHandleA(nullptr), this);
}

NotifyParent::~NotifyParent() {
    // The window may already be gone, e.g. destroyed by the test itself.
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

int NotifyParent::count(WORD code) const {
    int n = 0;
    for (const auto& note : notes) n += note.code == code;
    return n;
}

LRESULT CALLBACK NotifyParent::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        // Messages that come before WM_NCCREATE find no pointer and go straight to DefWindowProcA.
        SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto* self = reinterpret_cast<NotifyParent*>(GetWindowLongPtrA(hwnd, 0));
    if (self) {
        switch (msg) {
        case WM_COMMAND: {
            // The notification code is in the high word, the control id in the low word, and the
            // control in lParam; each WM_COMMAND is recorded before the callback runs and is not
            // passed on.
            Notification note{HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam)};
            self->notes.push_back(note);
            if (self->onCommand) self->onCommand(note);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
            self->ctlColorStaticCount++;
            // CLR_INVALID leaves that color as the DC had it; without a brush, the message falls
            // through to DefWindowProcA.
            if (self->ctlColorBk != CLR_INVALID) SetBkColor(reinterpret_cast<HDC>(wParam), self->ctlColorBk);
            if (self->ctlColorText != CLR_INVALID) SetTextColor(reinterpret_cast<HDC>(wParam), self->ctlColorText);
            if (self->ctlColorBrush) return reinterpret_cast<LRESULT>(self->ctlColorBrush);
            break;
        case WM_NCDESTROY:
            // Cleared so that any message after this one no longer reaches the NotifyParent.
            SetWindowLongPtrA(hwnd, 0, 0);
            break;
        }
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

Dib::Dib(int cx, int cy, COLORREF fill) : cx_(cx), cy_(cy) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = cx;
    // A negative height makes the rows top-down, so row y starts at bits_[y * cx].
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<DWORD*>(bits);
    old_ = SelectObject(dc_, bmp_);
    // Pixels are stored as 0x00RRGGBB, the reverse of COLORREF's byte order; e.g. RGB(255, 0, 0)
    // becomes 0x00FF0000.
    const DWORD px = GetRValue(fill) << 16 | GetGValue(fill) << 8 | GetBValue(fill);
    for (int i = 0; i < cx * cy; i++) bits_[i] = px;
}

Dib::~Dib() {
    SelectObject(dc_, old_);
    DeleteObject(bmp_);
    DeleteDC(dc_);
}

COLORREF Dib::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= cx_ || y >= cy_ || !bits_) return CLR_INVALID;
    // GDI may batch drawing calls; flushing makes the bits show everything drawn so far before
    // they are read.
    GdiFlush();
    const DWORD px = bits_[y * cx_ + x];
    return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}

const DWORD* Dib::pixels() const {
    GdiFlush();
    return bits_;
}

bool Dib::save(const std::string& path) const {
    GdiFlush();
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof(ih);
    ih.biWidth = cx_;
    ih.biHeight = -cy_;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    // A 32-bit row is already a multiple of four bytes, so rows need no padding; e.g. 10 by 5
    // pixels gives 200 bytes.
    const DWORD size = DWORD(cx_) * DWORD(cy_) * 4;
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(ih);
    fh.bfSize = fh.bfOffBits + size;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    fwrite(&fh, sizeof(fh), 1, f);
    fwrite(&ih, sizeof(ih), 1, f);
    fwrite(bits_, size, 1, f);
    fclose(f);
    return true;
}

std::unique_ptr<Dib> Render(HWND hwnd, bool children) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    // An empty client area still gets a 1 by 1 DIB.
    auto dib = std::make_unique<Dib>(rc.right > 0 ? rc.right : 1, rc.bottom > 0 ? rc.bottom : 1);
    // The window paints itself into the DIB's DC; its children are drawn as well only when
    // PRF_CHILDREN is set.
    SendMessageA(hwnd, WM_PRINT, reinterpret_cast<WPARAM>(dib->dc()),
                 PRF_CLIENT | PRF_ERASEBKGND | (children ? PRF_CHILDREN : 0));
    return dib;
}

void PumpMessages() {
    MSG msg;
    // Returns as soon as the queue is empty and does not wait for more messages.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

std::string ClassName(HWND hwnd) {
    char buf[256] = "";
    // Names longer than the buffer come back cut short; a failing call leaves the empty string.
    GetClassNameA(hwnd, buf, sizeof buf);
    return buf;
}

std::string WindowText(HWND hwnd) {
    char buf[1024] = "";
    GetWindowTextA(hwnd, buf, sizeof buf);
    return buf;
}

namespace {
MessageBoxKeyTyper* g_typer = nullptr;
const int kBoxWaits = 500;   // timer ticks of 10 ms: a bound only a failing test reaches

// A message box: a dialog whose text is the static control 0xFFFF.
BOOL CALLBACK FindMessageBox(HWND hwnd, LPARAM lParam) {
    // The first visible match stops the enumeration by returning FALSE.
    if (ClassName(hwnd) == "#32770" && IsWindowVisible(hwnd) && GetDlgItem(hwnd, 0xFFFF)) {
        *reinterpret_cast<HWND*>(lParam) = hwnd;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

MessageBoxKeyTyper::MessageBoxKeyTyper(WORD vk, std::function<bool()> done) : vk_(vk), done_(std::move(done)) {
    g_typer = this;
    // A timer with no window: its WM_TIMER is dispatched by whatever loop this thread runs,
    // including the message box's own loop.
    timer_ = SetTimer(nullptr, 0, 10, OnTimer);
}

MessageBoxKeyTyper::~MessageBoxKeyTyper() {
    KillTimer(nullptr, timer_);
    g_typer = nullptr;
}

// Runs inside the box's own message loop.
void CALLBACK MessageBoxKeyTyper::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    // Does nothing once the destructor has cleared g_typer.
    MessageBoxKeyTyper* self = g_typer;
    if (!self) return;
    if (!self->box_) {
        // Until a box is found, each tick looks for one; once box_ is set, the key is never typed
        // again.
        EnumThreadWindows(GetCurrentThreadId(), FindMessageBox, reinterpret_cast<LPARAM>(&self->box_));
        if (!self->box_) return;
        // SendInput goes to the foreground window, so the box is brought to the front first.
        SetForegroundWindow(self->box_);
        INPUT keys[2] = {};
        keys[0].type = keys[1].type = INPUT_KEYBOARD;
        keys[0].ki.wVk = keys[1].ki.wVk = self->vk_;
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, keys, sizeof(INPUT));
        return;
    }
    // After the key, each tick asks done_; IDOK is posted once it reports true, or when it is
    // still false after about 5 s of ticks.
    if (!self->done_() && ++self->waits_ < kBoxWaits) return;
    PostMessageA(self->box_, WM_COMMAND, IDOK, 0);
}

}  // namespace pvltest
