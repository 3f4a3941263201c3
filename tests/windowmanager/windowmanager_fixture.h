// What the test programs under a window manager share: a program's main window taken by the
// window manager and activated, minimized and restored through it, what is active for the window
// manager and for the program, and keys typed on the X server's keyboard checked where the focus
// is; and pvlwizard, pvlpages and pvldemo started so, with the focus on a control that shows
// the keys it gets.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <memory>
#include <string>
#include "tests/wizardapp/wizardprocess.h"

namespace windowmanager {

using namespace samples;

// The window the program's thread has active.
HWND ActiveOf(const Process& program);
// The middle of a tab of a program's tab control, on the screen (false: the tab is not shown).
bool TabCentre(const Process& program, HWND tabs, int index, POINT* pt);
// The page pvldemo's dialog shows: its one visible child dialog.
HWND DemoPage(HWND dlg);

class UnderWindowManager : public ::testing::Test {
public:
    // The program's main window, as Start was given it.
    HWND mainWindow() const { return main_; }

    // What the window manager and the program have active, and where the focus is.
    std::string Describe(const Process& program) const;

    // The window manager has taken the program's main window (and the window it owns, shown
    // beside it from the start): it shows them.
    void Taken(const Process& program, HWND main, HWND owned = nullptr);
    // Taken, and the main window activated by the window manager as a click on it would: which
    // of them it activated first is left to the order in which it took them.
    void Start(const Process& program, HWND main, HWND owned = nullptr);

    // Minimized through the window manager, then activated as a taskbar does it, which restores
    // it. The restore is over once the window manager shows the main window again, and the
    // window it owns, which was hidden with it and is shown again with it: a new window to the
    // window manager, which it may offer the focus.
    void MinimizeAndRestore(const Process& program);

    // The main window is active, for the window manager and for the program (its foreground
    // window and its thread's active window), and the focus is on focus; with no focus given,
    // on any window inside the main window.
    bool HasTheKeyboard(const Process& program, HWND focus = nullptr) const;

    // Keys typed on the X server's keyboard change what state() reads, the main window staying
    // active, with the focus still on focus or, for keys that move it (a page switched), inside
    // the main window.
    void ExpectTheKeysToWork(const Process& program, HWND focus, const char* keys,
                             const std::function<LRESULT()>& state, bool keysMoveTheFocus = false);
    // The same, once the program has the keyboard in focus.
    void ExpectTheKeyboardIn(const Process& program, HWND focus, const char* keys,
                             const std::function<LRESULT()>& state);

    // pvlpages started, its edit page shown by a click on its tab and the focus in the page's
    // edit, the caret at its start. *tabs: the view's tab control.
    void StartPvlpages(const Process& program, HWND* tabs, HWND* edit);
    // pvldemo started, the focus on the Features list with its first line selected. *tabs: the
    // dialog's tab control.
    void StartPvldemo(const Process& program, HWND* tabs, HWND* list);

private:
    HWND main_ = nullptr, owned_ = nullptr;
};

// pvlwizard, whose Sample dialog is owned by the main window: hidden with it, shown again with it.
class WizardUnderWindowManager : public UnderWindowManager {
protected:
    void SetUp() override;
    void TearDown() override;
    wizardapp::Wizard& W() { return *wizard_; }

    std::unique_ptr<wizardapp::Wizard> wizard_;
};

}  // namespace windowmanager
