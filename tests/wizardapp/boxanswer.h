// Helper of the wizard's in-process tests: message boxes answered as they open.
#pragma once
#include <windows.h>
#include <string.h>
#include <string>
#include <vector>

namespace wizardtest {

// Answers every message box of the thread with IDOK while it lives and keeps the boxes' texts.
struct BoxAnswerer {
    static inline std::vector<std::string>* texts = nullptr;
    HHOOK hook;
    std::vector<std::string> seen;
    BoxAnswerer() {
        texts = &seen;
        hook = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    }
    ~BoxAnswerer() {
        UnhookWindowsHookEx(hook);
        texts = nullptr;
    }
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE && texts) {
            HWND hwnd = (HWND)wParam;
            char cls[16] = "", text[512] = "";
            GetClassNameA(hwnd, cls, sizeof cls);
            if (strcmp(cls, "#32770") == 0 && GetDlgItem(hwnd, 0xFFFF)) {
                GetDlgItemTextA(hwnd, 0xFFFF, text, sizeof text);
                texts->push_back(text);
                PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

}  // namespace wizardtest
