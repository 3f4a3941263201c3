// pagestest.cpp - helpers of the page tests and the test program's start: the wizard's own
// application object is started before the tests and shut down after them.
#include "pagestest.h"

#include <afxwin.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <vector>

#include "wizard/sampledlg.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

namespace pagestest {

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

static HWND TabView() {
    HWND view = GetDlgItem(AfxGetMainWnd()->m_hWnd, AFX_IDW_PANE_FIRST);
    return GetDlgItem(view, 1);
}

HWND ViewTabs() { return GetDlgItem(TabView(), 100); }

HWND Page(UINT nIDTemplate) { return GetDlgItem(TabView(), nIDTemplate); }

HWND ShowPage(int index, UINT nIDTemplate) {
    PvlTabs_SetCurrentTab(ViewTabs(), index);
    Pump();
    return Page(nIDTemplate);
}

HWND SampleTabs() { return theApp.m_pSampleTabs->m_hWnd; }
HWND SampleDlg() { return theApp.m_pSampleDlg->m_hWnd; }

// One answer at a time: the timer procedure has no other way to reach it.
static std::function<void(HWND)>* s_pAction = nullptr;
static bool s_answered = false;
static UINT_PTR s_timer = 0;

static BOOL CALLBACK FindDialog(HWND hwnd, LPARAM lParam) {
    char cls[16] = "";
    GetClassNameA(hwnd, cls, sizeof cls);
    if (strcmp(cls, "#32770") == 0 && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd) &&
        hwnd != SampleDlg()) {
        *(HWND*)lParam = hwnd;
        return FALSE;
    }
    return TRUE;
}

static void CALLBACK AnswerTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (s_pAction == nullptr || s_answered) return;
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, (LPARAM)&dialog);
    if (dialog == nullptr) return;
    s_answered = true;
    (*s_pAction)(dialog);
}

DialogAnswer::DialogAnswer(std::function<void(HWND)> action) {
    s_pAction = new std::function<void(HWND)>(std::move(action));
    s_answered = false;
    s_timer = SetTimer(nullptr, 0, 50, AnswerTimer);
}

DialogAnswer::~DialogAnswer() {
    KillTimer(nullptr, s_timer);
    delete s_pAction;
    s_pAction = nullptr;
}

bool DialogAnswer::answered() const { return s_answered; }

std::string Text(HWND hwnd) {
    char text[512] = "";
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

void Shot(const char* name) {
    const char* dir = getenv("PVL_SHOT_DIR");
    if (dir == nullptr || *dir == 0) return;
    for (int i = 0; i < 5; i++) {
        Pump();
        Sleep(60);
    }
    RECT rcFrame, rcSample, rc;
    GetWindowRect(AfxGetMainWnd()->m_hWnd, &rcFrame);
    GetWindowRect(SampleDlg(), &rcSample);
    UnionRect(&rc, &rcFrame, &rcSample);
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    HDC hdcScreen = GetDC(nullptr);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP hbm = CreateDIBSection(hdcScreen, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(hdc, hbm);
    BitBlt(hdc, 0, 0, cx, cy, hdcScreen, rc.left, rc.top, SRCCOPY);
    GdiFlush();
    const int stride = (cx * 3 + 3) & ~3;
    BITMAPFILEHEADER bfh = {};
    bfh.bfType = 0x4D42;
    bfh.bfOffBits = sizeof(bfh) + sizeof(bmi.bmiHeader);
    bfh.bfSize = bfh.bfOffBits + stride * cy;
    std::string path = std::string(dir) + "\\" + name + ".bmp";
    if (FILE* f = fopen(path.c_str(), "wb")) {
        fwrite(&bfh, sizeof bfh, 1, f);
        fwrite(&bmi.bmiHeader, sizeof bmi.bmiHeader, 1, f);
        fwrite(bits, stride, cy, f);
        fclose(f);
    }
    SelectObject(hdc, old);
    DeleteObject(hbm);
    DeleteDC(hdc);
    ReleaseDC(nullptr, hdcScreen);
}

}  // namespace pagestest

int main(int argc, char** argv) {
    AfxWinInit(::GetModuleHandle(NULL), NULL, (LPTSTR) "", SW_SHOW);
    if (!theApp.InitInstance()) return 1;
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    g_pWizardDoc->SetModifiedFlag(FALSE);
    if (AfxGetMainWnd() != NULL) AfxGetMainWnd()->DestroyWindow();
    theApp.ExitInstance();
    return result;
}
