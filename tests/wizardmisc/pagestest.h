// pagestest.h - helpers of the page tests: the running wizard's tabbed view and pages, the
// common dialogs answered from a timer, and screenshots of the main window.
#pragma once

#include <windows.h>
#include <functional>
#include <string>

#include "tests/wizardapp/wizardinprocess.h"

namespace pagestest {

using wizardtest::Pump;

// The tabbed view's tab control and the window of the page made from a template (NULL when
// the page has no window yet).
HWND ViewTabs();
HWND Page(UINT nIDTemplate);
// Makes tab `index` of the tabbed view current (through the switching notifications) and
// returns the window of its page, made from nIDTemplate.
HWND ShowPage(int index, UINT nIDTemplate);
// The sample tab control and the Sample dialog.
HWND SampleTabs();
HWND SampleDlg();

// Runs `action` once on the first enabled dialog (#32770) of the thread that appears while
// the returned guard lives, other than the main window's own: for the modal common dialogs.
class DialogAnswer {
public:
    explicit DialogAnswer(std::function<void(HWND)> action);
    ~DialogAnswer();
    bool answered() const;
};

// Saves the main window and the Sample dialog (the area around both) as
// <PVL_SHOT_DIR>/<name>.bmp when the environment variable PVL_SHOT_DIR is set.
void Shot(const char* name);

}  // namespace pagestest
