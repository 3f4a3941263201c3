// Shared pieces of the decoration tests: class registration, one recording parent, bitmaps of
// known colours, pixel searches, and the texts a control draws (recorded in a metafile).
#pragma once
#include "decor/pvldec_internal.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace decortest {

inline void RegisterOnce() {
    static const BOOL registered = PvlDecor_RegisterClasses(GetModuleHandleA(nullptr), nullptr, FALSE);
    ASSERT_TRUE(registered);
}

// One visible recording parent serves every test of a program: a top-level window takes
// about a second to go away on a display without a window manager.
inline pvltest::NotifyParent &SharedParent() {
    static pvltest::NotifyParent parent(640, 480);
    parent.clear();
    parent.ctlColorBrush = nullptr;
    parent.ctlColorBk = parent.ctlColorText = CLR_INVALID;
    return parent;
}

// A decoration control in the shared parent, destroyed with the object.
struct Window {
    Window(LPCSTR lpszClass, DWORD style, LPCSTR text, int cx, int cy, DWORD exStyle = 0) : parent(SharedParent()) {
        RegisterOnce();
        hwnd = CreateWindowExA(exStyle, lpszClass, text, WS_CHILD | WS_VISIBLE | style, 10, 10, cx, cy, parent.hwnd(),
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~Window() {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    LRESULT send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const { return SendMessageA(hwnd, msg, wParam, lParam); }
    SIZE client() const {
        RECT rc;
        GetClientRect(hwnd, &rc);
        return {rc.right, rc.bottom};
    }
    RECT inParent() const {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        MapWindowPoints(nullptr, parent.hwnd(), reinterpret_cast<POINT *>(&rc), 2);
        return rc;
    }
    pvltest::NotifyParent &parent;
    HWND hwnd = nullptr;
};

// A top-level window of a dialog editor's class, in which controls show their samples.
inline HWND MakeEditorHost(const char *lpszClass) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = lpszClass;
    RegisterClassA(&wc);
    return CreateWindowA(lpszClass, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
}

// The metrics of a font (NULL: a screen DC's default font).
inline TEXTMETRICA Metrics(HGDIOBJ font) {
    TEXTMETRICA tm = {};
    HDC hdc = GetDC(nullptr);
    HGDIOBJ old = font ? SelectObject(hdc, font) : nullptr;
    GetTextMetricsA(hdc, &tm);
    if (old) SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    return tm;
}

// A bitmap compatible with the screen, filled with one colour, optionally with a block of a
// second colour.
inline HBITMAP MakeBitmap(int cx, int cy, COLORREF fill, RECT block = {0, 0, 0, 0}, COLORREF blockColor = 0) {
    HDC screen = GetDC(nullptr);
    HBITMAP hbm = CreateCompatibleBitmap(screen, cx, cy);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, hbm);
    HBRUSH brush = CreateSolidBrush(fill);
    RECT rc = {0, 0, cx, cy};
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
    if (!IsRectEmpty(&block)) {
        brush = CreateSolidBrush(blockColor);
        FillRect(dc, &block, brush);
        DeleteObject(brush);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return hbm;
}

inline COLORREF BitmapPixel(HBITMAP hbm, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, hbm);
    const COLORREF color = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return color;
}

// The smallest rectangle holding every pixel of a colour; empty when there is none.
inline RECT Bounds(const pvltest::Dib &dib, COLORREF color) {
    RECT rc = {dib.width(), dib.height(), 0, 0};
    for (int y = 0; y < dib.height(); y++)
        for (int x = 0; x < dib.width(); x++)
            if (dib.pixel(x, y) == color) {
                rc.left = std::min<LONG>(rc.left, x);
                rc.top = std::min<LONG>(rc.top, y);
                rc.right = std::max<LONG>(rc.right, x + 1);
                rc.bottom = std::max<LONG>(rc.bottom, y + 1);
            }
    if (rc.right == 0) rc = {0, 0, 0, 0};
    return rc;
}

inline int Count(const pvltest::Dib &dib, COLORREF color) {
    int n = 0;
    for (int y = 0; y < dib.height(); y++)
        for (int x = 0; x < dib.width(); x++) n += dib.pixel(x, y) == color;
    return n;
}

// One piece of text drawn into a metafile: the string and where it starts.
struct TextRun {
    std::string text;
    int x;
    int y;
};

inline int CALLBACK CollectText(HDC, HANDLETABLE *, const ENHMETARECORD *rec, int, LPARAM data) {
    auto *runs = reinterpret_cast<std::vector<TextRun> *>(data);
    if (rec->iType == EMR_EXTTEXTOUTW) {
        auto *t = reinterpret_cast<const EMREXTTEXTOUTW *>(rec);
        auto *s = reinterpret_cast<const WCHAR *>(reinterpret_cast<const BYTE *>(rec) + t->emrtext.offString);
        std::string text;
        for (DWORD i = 0; i < t->emrtext.nChars; i++) text += static_cast<char>(s[i]);
        runs->push_back({text, static_cast<int>(t->emrtext.ptlReference.x), static_cast<int>(t->emrtext.ptlReference.y)});
    } else if (rec->iType == EMR_EXTTEXTOUTA) {
        auto *t = reinterpret_cast<const EMREXTTEXTOUTA *>(rec);
        auto *s = reinterpret_cast<const char *>(rec) + t->emrtext.offString;
        runs->push_back({std::string(s, t->emrtext.nChars), static_cast<int>(t->emrtext.ptlReference.x),
                         static_cast<int>(t->emrtext.ptlReference.y)});
    }
    return 1;
}

// The texts that draw() puts into a DC (a metafile DC referring to the screen).
template <typename Draw> std::vector<TextRun> RecordText(Draw draw) {
    HDC emf = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    draw(emf);
    HENHMETAFILE h = CloseEnhMetaFile(emf);
    std::vector<TextRun> runs;
    EnumEnhMetaFile(nullptr, h, CollectText, &runs, nullptr);
    DeleteEnhMetaFile(h);
    return runs;
}

// Width of a text in the default font of a screen DC (the metafile's reference).
inline int TextWidth(const std::string &text, HFONT font = nullptr) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (old) SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

}  // namespace decortest
