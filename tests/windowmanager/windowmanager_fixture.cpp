// The programs started under the window manager and checked for where their keyboard is.
#include "tests/windowmanager/windowmanager_fixture.h"
#include "demo/pvldemo.h"
#include "tests/windowmanager/xside.h"

namespace windowmanager {

namespace {

// pvlpages' windows (samples/pages/resource.h, whose names pvldemo.h gives other numbers).
const int kPagesViewId = 0xE900, kPagesTabsId = 100, kPagesEditPageId = 102, kPagesEditTab = 1;

// For example Edit "hello"; the text is cut at 40 characters, and a null handle gives "none".
std::string Name(HWND hwnd) {
    return hwnd ? ClassOf(hwnd) + " \"" + Text(hwnd).substr(0, 40) + "\"" : std::string("none");
}

}  // namespace

// This is the active window of the program's own GUI thread, which can differ from the foreground
// window; it is null if GetGUIThreadInfo fails.
HWND ActiveOf(const Process& program) {
    GUITHREADINFO gti = {};
    gti.cbSize = sizeof gti;
    return GetGUIThreadInfo(program.threadId(), &gti) ? gti.hwndActive : nullptr;
}

bool TabCentre(const Process& program, HWND tabs, int index, POINT* pt) {
    PVLTABS_TAB tab;
    // A tab with no width gives false. Otherwise the centre in the tab control's client
    // coordinates is made screen coordinates: x 10, cx 60 gives 40 before conversion.
    if (!program.TabInfo(tabs, index, &tab) || tab.cx <= 0) return false;
    *pt = {tab.x + tab.cx / 2, tab.y + tab.cy / 2};
    return ClientToScreen(tabs, pt) != FALSE;
}

// The result is the first visible direct child of that class, which is the page being shown; it is
// null if there is none.
HWND DemoPage(HWND dlg) {
    for (HWND child = GetWindow(dlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (ClassOf(child) == "PruvelGrayDialog" && IsWindowVisible(child)) return child;
    return nullptr;
}

std::string UnderWindowManager::Describe(const Process& program) const {
    // Program-side and window-manager-side activation are set side by side for failure messages.
    return "active for the program: " + Name(GetForegroundWindow()) + " (its thread's: " + Name(ActiveOf(program)) +
           "), for the window manager: X window " + std::to_string(xside::ActiveWindow()) + " (main window " +
           std::to_string(xside::XWindowOf(main_)) + "), focus: " + Name(program.Focus());
}

void UnderWindowManager::Taken(const Process& program, HWND main, HWND owned) {
    // main_ and owned_ are kept for MinimizeAndRestore, HasTheKeyboard and Describe, so this must
    // run before them. The wait ends when the window manager shows main, and owned if one is
    // given.
    main_ = main;
    owned_ = owned;
    ASSERT_TRUE(WaitFor([&] {
        return xside::XWindowOf(main) != 0 && xside::IsShown(xside::XWindowOf(main)) &&
               (!owned || (xside::XWindowOf(owned) != 0 && xside::IsShown(xside::XWindowOf(owned))));
    }, kStartTimeout)) << Describe(program);
}

void UnderWindowManager::Start(const Process& program, HWND main, HWND owned) {
    ASSERT_NO_FATAL_FAILURE(Taken(program, main, owned));
    // Activation goes through the window manager, and the wait holds until the program and the
    // window manager both name main.
    ASSERT_TRUE(xside::Activate(xside::XWindowOf(main)));
    ASSERT_TRUE(WaitFor([&] {
        return GetForegroundWindow() == main && xside::ActiveWindow() == xside::XWindowOf(main);
    })) << Describe(program);
}

void UnderWindowManager::MinimizeAndRestore(const Process& program) {
    const unsigned long xMain = xside::XWindowOf(main_);
    // Minimized through the X side, the main window must become iconic and the owned window
    // hidden. Activation then restores both, and each must be shown on both sides.
    ASSERT_TRUE(xside::Minimize(xMain));
    ASSERT_TRUE(WaitFor([&] { return IsIconic(main_) && (!owned_ || !IsWindowVisible(owned_)); }))
        << Describe(program);
    ASSERT_TRUE(xside::Activate(xMain));
    ASSERT_TRUE(WaitFor([&] {
        return !IsIconic(main_) && xside::IsShown(xMain) &&
               (!owned_ || (IsWindowVisible(owned_) && xside::IsShown(xside::XWindowOf(owned_))));
    })) << Describe(program);
}

bool UnderWindowManager::HasTheKeyboard(const Process& program, HWND focus) const {
    const HWND now = program.Focus();
    // All four must agree. The window manager's active window is main's, main is foreground and
    // the thread's active window, and the focus is focus, or with a null focus, any descendant of
    // main.
    return xside::ActiveWindow() == xside::XWindowOf(main_) && GetForegroundWindow() == main_ &&
           ActiveOf(program) == main_ && (focus ? now == focus : IsChild(main_, now) != FALSE);
}

void UnderWindowManager::ExpectTheKeysToWork(const Process& program, HWND focus, const char* keys,
                                             const std::function<LRESULT()>& state, bool keysMoveTheFocus) {
    // The state is read before the keys, and the wait holds until it differs. keysMoveTheFocus
    // passes a null focus so any control inside main is accepted afterwards.
    const LRESULT before = state();
    ASSERT_TRUE(xside::Key(keys));
    EXPECT_TRUE(WaitFor([&] { return state() != before; })) << keys << ": " << Describe(program);
    EXPECT_TRUE(HasTheKeyboard(program, keysMoveTheFocus ? nullptr : focus)) << Describe(program);
}

void UnderWindowManager::ExpectTheKeyboardIn(const Process& program, HWND focus, const char* keys,
                                             const std::function<LRESULT()>& state) {
    // Waiting first keeps keys from being typed before activation has settled.
    ASSERT_TRUE(WaitFor([&] { return HasTheKeyboard(program, focus); })) << Describe(program);
    ExpectTheKeysToWork(program, focus, keys, state);
}

void UnderWindowManager::StartPvlpages(const Process& program, HWND* tabs, HWND* edit) {
    // The frame is pvlpages' parentless TestView; the tab control lies inside its view.
    const HWND frame = program.WaitForTopWindow(
        [](HWND hwnd) { return ClassOf(hwnd) == "TestView" && GetParent(hwnd) == nullptr; }, kStartTimeout);
    ASSERT_NE(frame, nullptr);
    const HWND view = GetDlgItem(frame, kPagesViewId);
    *tabs = GetDlgItem(view, kPagesTabsId);
    ASSERT_NE(*tabs, nullptr);
    ASSERT_NO_FATAL_FAILURE(Start(program, frame));
    // The edit page by its tab, clicked, which focuses the tab control; Tab goes on into the page.
    PVLTABS_TAB tab;
    ASSERT_TRUE(program.TabInfo(*tabs, kPagesEditTab, &tab));
    // Clicking the edit tab focuses the tab control once the page exists. Tab then moves into the
    // edit, and Ctrl+Home puts the caret at 0, so EM_GETSEL gives 0 for start and end.
    Click(*tabs, tab.x + tab.cx / 2, tab.y + tab.cy / 2);
    ASSERT_TRUE(WaitFor([&] { return GetDlgItem(view, kPagesEditPageId) != nullptr && program.Focus() == *tabs; }));
    *edit = GetDlgItem(view, kPagesEditPageId);
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == *edit; }));
    PressCtrlKey(VK_HOME);
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(*edit, EM_GETSEL, 0, 0) == 0; }));
}

void UnderWindowManager::StartPvldemo(const Process& program, HWND* tabs, HWND* list) {
    const HWND dlg = program.WaitForTopWindow(
        [](HWND hwnd) { return ClassOf(hwnd) == "PruvelGrayDialog" && GetDlgItem(hwnd, IDC_TABS) != nullptr; },
        kStartTimeout);
    ASSERT_NE(dlg, nullptr);
    *tabs = GetDlgItem(dlg, IDC_TABS);
    ASSERT_NO_FATAL_FAILURE(Start(program, dlg));
    *list = GetDlgItem(DemoPage(dlg), IDC_FEATURELIST);
    ASSERT_NE(*list, nullptr);
    // A click near the list's top selects the first item, which the wait checks along with the
    // focus.
    Click(*list, 10, 4);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == *list && SendMessageA(*list, LB_GETCURSEL, 0, 0) == 0; }));
}

void WizardUnderWindowManager::SetUp() {
    // The profile is cleared before the wizard starts, so it opens with no saved window places.
    wizardapp::ClearProfile();
    wizard_ = std::make_unique<wizardapp::Wizard>();
    ASSERT_TRUE(wizard_->ok());
    ASSERT_NO_FATAL_FAILURE(Start(*wizard_->process, wizard_->frame, wizard_->sample));
}

void WizardUnderWindowManager::TearDown() {
    // The wizard is destroyed before the profile is cleared, so the next test starts from no
    // profile.
    wizard_.reset();
    wizardapp::ClearProfile();
}

}  // namespace windowmanager
