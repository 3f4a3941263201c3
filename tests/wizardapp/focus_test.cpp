// pvlwizard.exe run as its own process: the focus stays where the user left it when the main
// window is minimized and restored (the view's tabs, the Tabs grid, a code page), the keys typed
// meanwhile change nothing, the keys work there afterwards, the commands act on the page shown,
// and the code pages take Enter as a new line; the Sample stays in front of the maximized main
// window; a cell being typed gives its text when the window closes.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <thread>
#include "tests/support/pvltest.h"
#include "tests/wizardapp/wizardtest.h"
#include "tree/pvltree.h"
#include "wizard/resource.h"

using namespace wizardapp;

namespace {

const int kTabsPage = 1, kToolTipsPage = 2, kCodePage = 6;

// The pages whose grids edit a text cell of each tab.
const struct GridPage {
    const char* name;
    WORD letter;
    int tab, gridId, column;
    UINT text;          // the message that reads what the cell edits
    const char* key;    // the layout file's key of it
} kGridPages[] = {
    {"Tabs", 'T', kTabsPage, IDC_TABSGRID, 0, PVLTABSM_GETTABLABEL, "Label"},
    {"ToolTips", 'L', kToolTipsPage, IDC_TIPSGRID, 1, PVLTABSM_GETTOOLTIP, "Tip"},
};

class WizardFocus : public WizardTest {
protected:
    // The page the view shows.
    HWND Page() { return ViewPage(W()); }
    // Minimized and restored, also brought to the front while minimized: each time the focus
    // comes back to the window that had it.
    void MinimizeAndRestore(HWND focus) {
        for (const bool activatedWhileMinimized : {false, true}) {
            SCOPED_TRACE(activatedWhileMinimized ? "activated while minimized" : "minimized and restored");
            ASSERT_TRUE(WaitFor([&] { return W().process->Focus() == focus; })) << ClassOf(W().process->Focus());
            ASSERT_NO_FATAL_FAILURE(samples::MinimizeAndRestore(W().frame, activatedWhileMinimized));
            EXPECT_TRUE(WaitFor([&] { return W().process->Focus() == focus; })) << ClassOf(W().process->Focus());
        }
    }
    // The C page by its Alt+C, and a click into its code.
    void ClickIntoTheCode(HWND* code) {
        PressAltKey('C');
        ASSERT_TRUE(WaitFor([&] { return ViewTab(W()) == kCodePage; }));
        *code = Page();
        ASSERT_NO_FATAL_FAILURE(ClickInto(*code));
    }
    // A click into the middle of the code, which takes the focus. The page switch may have put
    // the focus there already: the click has come once the caret stands where it points. A
    // minimize posted before then would overtake it, since a program takes its posted messages
    // before its input.
    void ClickInto(HWND code) {
        ASSERT_EQ(ClassOf(code), "Edit");
        RECT rc;
        GetClientRect(code, &rc);
        const WORD at = LOWORD(SendMessageA(code, EM_CHARFROMPOS, 0, MAKELPARAM(rc.right / 2, rc.bottom / 2)));
        MouseClick(code, rc.right / 2, rc.bottom / 2);
        ASSERT_TRUE(WaitFor([&] {
            return W().process->Focus() == code && SendMessageA(code, EM_GETSEL, 0, 0) == MAKELONG(at, at);
        })) << ClassOf(W().process->Focus()) << " " << std::hex << SendMessageA(code, EM_GETSEL, 0, 0);
    }
    // The page shown by its letter, and its grid, which takes clicks (the tooltips of a new
    // layout may be off, which greys the ToolTips grid).
    void ShowGrid(const GridPage& p, HWND* grid) {
        PressAltKey(p.letter);
        ASSERT_TRUE(WaitFor([&] { return ViewTab(W()) == p.tab; }));
        *grid = GetDlgItem(Page(), p.gridId);
        ASSERT_NE(*grid, nullptr);
        if (IsWindowEnabled(*grid)) return;
        MouseClick(GetDlgItem(Page(), IDC_ENABLETIPS), 5, 5);
        ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(*grid) != FALSE; }));
    }
    // Ctrl+Tab leaves the page shown and Ctrl+Shift+Tab comes back to it. Tab alone moves the
    // focus and leaves the page.
    void CtrlTabSwitches() {
        const int tab = ViewTab(W());
        for (const bool back : {false, true}) {
            const int from = back ? tab + 1 : tab, to = back ? tab : tab + 1;
            HWND focus = nullptr;
            ASSERT_NO_FATAL_FAILURE(CtrlKeyAfterRestore(
                VK_TAB, back, [&] { focus = W().process->Focus(); }, [&] { return ViewTab(W()) == to; },
                [&] { return ViewTab(W()) == from && W().process->Focus() != focus; }));
        }
    }
};

TEST_F(WizardFocus, MinimizedAndRestoredTheViewsTabsKeepTheFocus) {
    ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(W().viewTabs));
    ASSERT_NO_FATAL_FAILURE(CtrlTabSwitches());
}

TEST_F(WizardFocus, MinimizedAndRestoredTheTabsGridKeepsTheFocus) {
    PressAltKey('T');
    ASSERT_TRUE(WaitFor([&] { return ViewTab(W()) == kTabsPage; }));
    const HWND grid = GetDlgItem(Page(), IDC_TABSGRID);
    ASSERT_NE(grid, nullptr);
    // Into the page by the keyboard, as far as the grid: a click on it would open a cell.
    ASSERT_NO_FATAL_FAILURE(TabTo(W(), grid));
    ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(grid));
    const int caret = (int)SendMessageA(grid, PVLTREEM_GETCARET, 0, 0);
    PressKey(VK_DOWN);
    EXPECT_TRUE(WaitFor([&] { return (int)SendMessageA(grid, PVLTREEM_GETCARET, 0, 0) == caret + 1; }));
    ASSERT_NO_FATAL_FAILURE(CtrlTabSwitches());
}

// The frame's Print Preview follows the focus: it is the code page's command.
HWND PreviewCloseButton(const Wizard& w) {
    HWND bar = nullptr;
    for (HWND child = GetWindow(w.frame, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child) && GetDlgItem(child, 0xE300 /* AFX_ID_PREVIEW_CLOSE */) != nullptr) bar = child;
    return bar != nullptr ? GetDlgItem(bar, 0xE300) : nullptr;
}

// File, Print Preview by the menu's keys: the code page's command; Escape ends the preview and
// the focus is back in the code. F10 opens the menu bar: no Alt held that Wine could let go of
// after a restore (see CtrlKeyAfterRestore), which typed the letters into the code.
void PreviewByTheMenuKeys(const Wizard& w, HWND code) {
    PressKey(VK_F10);
    PressKey('F');
    PressKey('V');
    ASSERT_TRUE(WaitFor([&] { return PreviewCloseButton(w) != nullptr; }))
        << ClassOf(w.process->Focus()) << " has the focus; the code begins \"" << Text(code).substr(0, 20) << "\"";
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return PreviewCloseButton(w) == nullptr; }));
    EXPECT_TRUE(WaitFor([&] { return w.process->Focus() == code; })) << ClassOf(w.process->Focus());
}

TEST_F(WizardFocus, MinimizedAndRestoredACodePageKeepsTheFocusAndItsCommands) {
    HWND code = nullptr;
    ASSERT_NO_FATAL_FAILURE(ClickIntoTheCode(&code));
    ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(code));

    // Typing goes into the code, and Enter starts a new line there; Ctrl+Home first, to type at the
    // top, from inside the third line (Home alone goes to that line's start).
    const int line = (int)SendMessageA(code, EM_LINEINDEX, 2, 0);
    ASSERT_GT(line, 0);
    const auto selection = [&] { return SendMessageA(code, EM_GETSEL, 0, 0); };
    ASSERT_NO_FATAL_FAILURE(CtrlKeyAfterRestore(
        VK_HOME, false, [&] { SendMessageA(code, EM_SETSEL, line + 1, line + 1); }, [&] { return selection() == 0; },
        [&] { return selection() == MAKELONG(line, line); }));
    for (WORD vk : {WORD('A'), WORD('B'), WORD('C'), WORD(VK_RETURN), WORD('D'), WORD('E'), WORD('F')}) PressKey(vk);
    EXPECT_TRUE(WaitFor([&] { return Text(code).compare(0, 10, "abc\r\ndef/*") == 0; })) << Text(code).substr(0, 20);
    EXPECT_EQ(W().process->Focus(), code);

    ASSERT_NO_FATAL_FAILURE(PreviewByTheMenuKeys(W(), code));
}

// Keys typed at the minimized main window reach none of its windows: the C code keeps its
// text and its selection, and the view its page. Return restores the window, with the focus
// back in the code, where the next key types.
TEST_F(WizardFocus, KeysTypedWhileMinimizedChangeNothingInACodePage) {
    HWND code = nullptr;
    ASSERT_NO_FATAL_FAILURE(ClickIntoTheCode(&code));
    const std::string text = Text(code);
    const LRESULT selection = SendMessageA(code, EM_GETSEL, 0, 0);
    for (const bool activatedWhileMinimized : {false, true}) {
        SCOPED_TRACE(activatedWhileMinimized ? "activated while minimized" : "minimized");
        ASSERT_NO_FATAL_FAILURE(samples::TypeWhileMinimized(W().frame, activatedWhileMinimized, [&] {
            return ViewTab(W()) != kCodePage || Text(code) != text;
        }));
        EXPECT_EQ(ViewTab(W()), kCodePage);
        const std::string now = Text(code);
        const size_t at = std::mismatch(now.begin(), now.end(), text.begin(), text.end()).first - now.begin();
        EXPECT_TRUE(now == text) << "the code has changed at " << at << ": " << now.substr(at, 20);
        EXPECT_EQ(SendMessageA(code, EM_GETSEL, 0, 0), selection);
        EXPECT_FALSE(IsIconic(W().frame));
        EXPECT_TRUE(WaitFor([&] { return W().process->Focus() == code; })) << ClassOf(W().process->Focus());
    }
    ASSERT_NO_FATAL_FAILURE(CtrlEndAfterRestore(code));
    PressKey('A');
    EXPECT_TRUE(WaitFor([&] { return Text(code) == text + "a"; })) << Text(code).substr(text.size() - 20);
}

// The user wanders on the Tabs page (to another window and back, or through a dialog), then
// selects a line of the C code and minimizes and restores the main window: the commands that
// follow the focus act on the code, the page shown, not on the page from before.
TEST_F(WizardFocus, AfterARestoreTheCommandsActOnThePageShownNotOnOneLeftBefore) {
    const struct {
        const char* wander;
        void (*step)(Wizard& w);
    } cases[] = {
        {"the Sample's caption clicked, then the main window's", [](Wizard& w) {
             ClickCaptionAndBack(w.sample, w.frame);
         }},
        {"File Open cancelled", [](Wizard& w) {
             PressCtrlKey('O');
             const HWND dlg = w.process->WaitForTopWindow(
                 [](HWND hwnd) { return ClassOf(hwnd) == "#32770" && FileNameBox(hwnd) != nullptr; });
             ASSERT_NE(dlg, nullptr);
             PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
             ASSERT_TRUE(WaitFor([&] { return !IsWindow(dlg); }));
             ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == w.frame; }));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wander);
        if (&c != cases) ASSERT_NO_FATAL_FAILURE(Start());
        PressAltKey('T');
        ASSERT_TRUE(WaitFor([&] { return ViewTab(W()) == kTabsPage; }));
        W().Settle();
        ASSERT_NO_FATAL_FAILURE(c.step(W()));

        // On to the C page by Ctrl+Tab: the Tabs page has Alt+C for itself.
        while (ViewTab(W()) < kCodePage) {
            const int tab = ViewTab(W());
            PressCtrlKey(VK_TAB);
            ASSERT_TRUE(WaitFor([&] { return ViewTab(W()) == tab + 1; }));
        }
        const HWND code = Page();
        ASSERT_NO_FATAL_FAILURE(ClickInto(code));
        PressCtrlKey(VK_HOME);   // the first line, which is never empty
        SendKeys({{VK_SHIFT, true}, {VK_DOWN, true}, {VK_DOWN, false}, {VK_SHIFT, false}});
        // The keys have all come, not only the click before them, when the whole line is selected.
        const LRESULT selection = MAKELONG(0, SendMessageA(code, EM_LINEINDEX, 1, 0));
        ASSERT_GT(HIWORD(selection), 2);
        ASSERT_TRUE(WaitFor([&] { return SendMessageA(code, EM_GETSEL, 0, 0) == selection; }))
            << std::hex << SendMessageA(code, EM_GETSEL, 0, 0);

        ASSERT_NO_FATAL_FAILURE(MinimizeAndRestore(code));
        EXPECT_EQ(SendMessageA(code, EM_GETSEL, 0, 0), selection);
        EXPECT_TRUE(pvltest::CopyUntil(code, [&] {
            PressCtrlKey('C');
            W().Settle();
        }));
        ASSERT_NO_FATAL_FAILURE(PreviewByTheMenuKeys(W(), code));
    }
}

// The user types into a Label cell or a ToolTips text cell and leaves the main window before
// ending the edit: to another program's window and back, to the Sample and back (each by a
// click on its caption), by a minimize and a restore. Back in the main window the editor is
// still open with the text typed, the focus and the caret where they were, and Enter takes it;
// or, where the click that left was a press in the program outside the grid, the text is in
// the tab already and the focus on the grid.
TEST_F(WizardFocus, ATypedCellKeepsItsTextWhenTheMainWindowIsLeft) {
    const struct {
        const char* name;
        void (*leave)(Wizard& w);
        // A press on another window of the program is a press outside the grid, which takes
        // the text at once, as a click on any other control does.
        bool clickTakesTheText;
    } wanders[] = {
        {"another program's window clicked, then the main window's caption", [](Wizard& w) {
             OtherWindow other;
             ASSERT_NE(other.hwnd(), nullptr);
             ClickCaptionAndBack(other.hwnd(), w.frame);
         }, false},
        {"the Sample's caption clicked, then the main window's", [](Wizard& w) {
             ClickCaptionAndBack(w.sample, w.frame);
         }, true},
        {"minimized and restored", [](Wizard& w) { samples::MinimizeAndRestore(w.frame, false); }, false},
        {"activated while minimized", [](Wizard& w) { samples::MinimizeAndRestore(w.frame, true); }, false},
    };
    for (const auto& p : kGridPages) {
        SCOPED_TRACE(p.name);
        HWND grid = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowGrid(p, &grid));
        for (int item = 0; item < (int)(sizeof wanders / sizeof wanders[0]); item++) {
            SCOPED_TRACE(wanders[item].name);
            const HWND edit = OpenCellEditor(W(), grid, item, p.column);
            ASSERT_NE(edit, nullptr) << ClassOf(W().process->Focus());
            // "zw" over the selected text, the caret between the letters.
            for (WORD vk : {WORD('Z'), WORD('W'), WORD(VK_LEFT)}) PressKey(vk);
            ASSERT_TRUE(WaitFor([&] { return Text(edit) == "zw" && SendMessageA(edit, EM_GETSEL, 0, 0) == MAKELONG(1, 1); }))
                << Text(edit);

            ASSERT_NO_FATAL_FAILURE(wanders[item].leave(W()));
            const auto cell = [&] { return W().process->TabText(W().sampleTabs, p.text, item); };
            if (wanders[item].clickTakesTheText && !IsWindow(edit)) {
                EXPECT_TRUE(WaitFor([&] { return W().process->Focus() == grid; })) << ClassOf(W().process->Focus());
                EXPECT_EQ(cell(), "zw");
                continue;
            }
            ASSERT_TRUE(WaitFor([&] { return W().process->Focus() == edit; })) << ClassOf(W().process->Focus());
            EXPECT_EQ(Text(edit), "zw");
            EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), MAKELONG(1, 1));
            PressKey('X');
            PressKey(VK_RETURN);
            EXPECT_TRUE(WaitFor([&] { return cell() == "zxw"; })) << cell();
            EXPECT_TRUE(WaitFor([&] { return !IsWindow(edit) && W().process->Focus() == grid; }))
                << ClassOf(W().process->Focus());
        }
    }
}

// The window closed while a Label or ToolTips text cell is being typed, by the system menu's
// Close (as a window manager's close button sends it) or by the end of the session, also while
// the user is in another program: the text goes into the tab first, as Enter takes it, and the
// save question comes. Cancel keeps the program running with the text in the tab; Yes saves it.
TEST_F(WizardFocus, ClosingTheWindowTakesTheTextOfACellBeingTyped) {
    enum Close { SYSTEM_MENU, SESSION_END };
    const struct {
        const char* name;
        Close close;
        bool elsewhere;   // another program's window is active when the window is closed
        int answer;
        const char* typed;
    } closes[] = {
        {"Close, cancelled", SYSTEM_MENU, false, IDCANCEL, "q7"},
        {"the session ending from another program, cancelled", SESSION_END, true, IDCANCEL, "r8"},
        {"Close, saved", SYSTEM_MENU, false, IDYES, "s9"},
    };
    pvltest::ScratchFolder folder;
    for (const auto& p : kGridPages) {
        SCOPED_TRACE(p.name);
        if (&p != kGridPages) ASSERT_NO_FATAL_FAILURE(Start());
        HWND grid = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowGrid(p, &grid));
        for (int item = 0; item < (int)(sizeof closes / sizeof closes[0]); item++) {
            const auto& c = closes[item];
            SCOPED_TRACE(c.name);
            const HWND edit = OpenCellEditor(W(), grid, item, p.column);
            ASSERT_NE(edit, nullptr) << ClassOf(W().process->Focus());
            for (const char* letter = c.typed; *letter != '\0'; letter++) PressKey((WORD)toupper(*letter));
            ASSERT_TRUE(WaitFor([&] { return Text(edit) == c.typed; })) << Text(edit);

            std::unique_ptr<OtherWindow> other;
            if (c.elsewhere) {
                other = std::make_unique<OtherWindow>();
                ASSERT_NE(other->hwnd(), nullptr);
                ASSERT_TRUE(ClickCaption(other->hwnd()));
                ASSERT_TRUE(WaitFor([&] {
                    OtherWindow::Pump();
                    return GetForegroundWindow() == other->hwnd();
                }));
            }
            LRESULT sessionMayEnd = TRUE;
            std::thread session;
            if (c.close == SYSTEM_MENU) {
                PostMessageA(W().frame, WM_SYSCOMMAND, SC_CLOSE, 0);
            } else {
                // The system asks and waits for the answer; the test answers the question meanwhile.
                const HWND frame = W().frame;
                session = std::thread([frame, &sessionMayEnd] {
                    DWORD_PTR result = TRUE;
                    SendMessageTimeoutA(frame, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, kStartTimeout, &result);
                    sessionMayEnd = (LRESULT)result;
                });
            }
            const std::string question = AnswerMessageBox(*W().process, c.answer);
            if (session.joinable()) session.join();
            EXPECT_NE(question.find("Save changes"), std::string::npos) << question;
            if (c.answer == IDYES) {
                const std::string path = folder.file(std::string(p.name) + ".tab");
                ASSERT_TRUE(W().AnswerFileDialog(path));
                EXPECT_EQ(W().process->ExitCode(kStartTimeout), 0u);
                for (int saved = 0; saved <= item; saved++) {
                    char value[64] = "";
                    GetPrivateProfileStringA(("Tab" + std::to_string(saved)).c_str(), p.key, "", value, sizeof value,
                                             path.c_str());
                    EXPECT_STREQ(value, closes[saved].typed) << "tab " << saved;
                }
                continue;
            }
            EXPECT_EQ(sessionMayEnd, c.close == SESSION_END ? FALSE : TRUE);
            EXPECT_TRUE(WaitFor([&] { return !IsWindow(edit); }));
            EXPECT_EQ(W().process->TabText(W().sampleTabs, p.text, item), c.typed);
            ASSERT_TRUE(IsWindow(W().frame));
            other.reset();
            ASSERT_TRUE(W().Foreground());
        }
    }
}

}  // namespace

namespace {

// The Sample lies above the main window that owns it: going down the Z order from the Sample,
// the main window comes.
bool SampleAboveFrame(const Wizard& w) {
    for (HWND hwnd = GetWindow(w.sample, GW_HWNDNEXT); hwnd != nullptr; hwnd = GetWindow(hwnd, GW_HWNDNEXT))
        if (hwnd == w.frame) return true;
    return false;
}

HWND ActiveWindow(const Wizard& w) {
    GUITHREADINFO gti = {};
    gti.cbSize = sizeof gti;
    return GetGUIThreadInfo(w.process->threadId(), &gti) ? gti.hwndActive : nullptr;
}

// The main window maximized, over the Sample's place: whatever it does then, the Sample stays
// in front of it, and neither the activation nor the focus goes to the Sample. A page switch
// by key or by click puts the focus into the page; a restore, a maximize and another window
// activated and left leave it where it was.
TEST_F(WizardFocus, TheSampleStaysInFrontOfTheMaximizedMainWindow) {
    const struct {
        const char* step;
        void (*act)(Wizard& w);
        int tab;       // the page a switch goes to; -1: no switch
        bool zoomed;   // the main window maximized afterwards
    } steps[] = {
        {"maximized", [](Wizard& w) { PostMessageA(w.frame, WM_SYSCOMMAND, SC_MAXIMIZE, 0); }, -1, true},
        {"Ctrl+Tab", [](Wizard&) { PressCtrlKey(VK_TAB); }, 1, true},
        {"Alt+N", [](Wizard&) { PressAltKey('N'); }, 3, true},
        {"a click on the Colors tab", [](Wizard& w) {
             PVLTABS_TAB tab;
             ASSERT_TRUE(w.process->TabInfo(w.viewTabs, 4, &tab));
             MouseClick(w.viewTabs, tab.x + tab.cx / 2, tab.y + tab.cy / 2);
         }, 4, true},
        {"restored", [](Wizard& w) { PostMessageA(w.frame, WM_SYSCOMMAND, SC_RESTORE, 0); }, -1, false},
        {"maximized again", [](Wizard& w) { PostMessageA(w.frame, WM_SYSCOMMAND, SC_MAXIMIZE, 0); }, -1, true},
        {"Ctrl+Shift+Tab", [](Wizard&) { PressCtrlKey(VK_TAB, true); }, 3, true},
        {"another window activated, then the main window", [](Wizard& w) {
             const HWND other = CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300,
                                              nullptr, nullptr, nullptr, nullptr);
             ASSERT_NE(other, nullptr);
             SetForegroundWindow(other);
             EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == other; }));
             EXPECT_TRUE(w.Foreground());
             DestroyWindow(other);
         }, -1, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        const HWND focus = W().process->Focus();
        ASSERT_NO_FATAL_FAILURE(s.act(W()));
        ASSERT_TRUE(WaitFor([&] { return (s.tab < 0 || ViewTab(W()) == s.tab) && (IsZoomed(W().frame) != FALSE) == s.zoomed; }));
        W().Settle();
        EXPECT_TRUE(WaitFor([&] { return SampleAboveFrame(W()); }));
        EXPECT_EQ(ActiveWindow(W()), W().frame);
        if (s.tab >= 0)
            EXPECT_TRUE(WaitFor([&] { return IsChild(ViewPage(W()), W().process->Focus()) != FALSE; }))
                << ClassOf(W().process->Focus());
        else
            EXPECT_EQ(W().process->Focus(), focus) << ClassOf(W().process->Focus());
    }
}

}  // namespace
