// pagestest.cpp - helpers of the page tests.
#include "pagestest.h"

#include <afxwin.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <vector>

#include "wizard/sampledlg.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

namespace pagestest {

// Finds the main frame's first pane view, then its child with ID 1; the tab control and the pages
// are looked up among that child's children by control ID.
static HWND TabView() {
    HWND view = GetDlgItem(AfxGetMainWnd()->m_hWnd, AFX_IDW_PANE_FIRST);
    return GetDlgItem(view, 1);
}

HWND ViewTabs() { return GetDlgItem(TabView(), 100); }

HWND Page(UINT nIDTemplate) { return GetDlgItem(TabView(), nIDTemplate); }

HWND ShowPage(int index, UINT nIDTemplate) {
    // Pump lets the tab-switch notifications be handled so the new page's window exists before it
    // is looked up.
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

// EnumThreadWindows callback: returning FALSE stops at the first visible, enabled #32770 window
// that is not the Sample dialog, which is itself a #32770.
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

// A thread timer with no window ticks every 50 ms wherever messages are dispatched, including
// inside a modal dialog's loop.
static void CALLBACK AnswerTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (s_pAction == nullptr || s_answered) return;
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, (LPARAM)&dialog);
    if (dialog == nullptr) return;
    // Set before the action runs, so ticks dispatched while the action works cannot run it a
    // second time.
    s_answered = true;
    (*s_pAction)(dialog);
}

DialogAnswer::DialogAnswer(std::function<void(HWND)> action) {
    s_pAction = new std::function<void(HWND)>(std::move(action));
    s_answered = false;
    s_timer = SetTimer(nullptr, 0, 50, AnswerTimer);
}

DialogAnswer::~DialogAnswer() {
    // The timer is killed before the action is freed, so no later tick can reach a deleted
    // function.
    KillTimer(nullptr, s_timer);
    delete s_pAction;
    s_pAction = nullptr;
}

bool DialogAnswer::answered() const { return s_answered; }

void Shot(const char* name) {
    const char* dir = getenv("PVL_SHOT_DIR");
    if (dir == nullptr || *dir == 0) return;
    // Five rounds of pumping and sleeping, about 300 ms, let pending repaints finish before
    // capture.
    for (int i = 0; i < 5; i++) {
        Pump();
        Sleep(60);
    }
    RECT rcFrame, rcSample, rc;
    GetWindowRect(AfxGetMainWnd()->m_hWnd, &rcFrame);
    GetWindowRect(SampleDlg(), &rcSample);
    // The union covers both windows, so screen content lying between them is copied too.
    UnionRect(&rc, &rcFrame, &rcSample);
    pvltest::Dib shot(rc.right - rc.left, rc.bottom - rc.top);
    HDC hdcScreen = GetDC(nullptr);
    BitBlt(shot.dc(), 0, 0, shot.width(), shot.height(), hdcScreen, rc.left, rc.top, SRCCOPY);
    ReleaseDC(nullptr, hdcScreen);
    shot.save(std::string(dir) + "\\" + name + ".bmp");
}

}  // namespace pagestest
