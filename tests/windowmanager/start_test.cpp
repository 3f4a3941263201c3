// pvlwizard started under a window manager, as a user's desktop starts it, again and again: the
// first start with no profile, each later one with the places of its two windows that the one
// before wrote as the window manager closed it. Every start ends with the main window active,
// for the window manager and for the program, the keyboard on the view's tabs and the Sample
// shown beside it inactive: the first key typed on the X server's keyboard works in the main
// window.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "tests/windowmanager/windowmanager_fixture.h"
#include "tests/windowmanager/xside.h"

using namespace windowmanager;

namespace {

class WizardStartUnderWindowManager : public UnderWindowManager {
protected:
    void SetUp() override { wizardapp::ClearProfile(); }
    void TearDown() override { wizardapp::ClearProfile(); }
};

TEST_F(WizardStartUnderWindowManager, EveryStartEndsWithTheMainWindowActive) {
    for (int start = 1; start <= 4; start++) {
        SCOPED_TRACE(start == 1 ? std::string("the first start") : "start " + std::to_string(start) +
                                                                        " with the places written: " +
                                                                        wizardapp::ProfileString("Settings", "WindowPos"));
        wizardapp::Wizard w;
        ASSERT_TRUE(w.ok());
        ASSERT_NO_FATAL_FAILURE(Taken(*w.process, w.frame, w.sample));
        ASSERT_TRUE(WaitFor([&] { return HasTheKeyboard(*w.process, w.viewTabs); })) << Describe(*w.process);
        EXPECT_TRUE(IsWindowVisible(w.sample));

        // Alt+F opens the File menu (the Sample has no menu: there it switches the tab);
        // Escape twice leaves the menu and the menu bar.
        ASSERT_TRUE(xside::Key("alt+f"));
        EXPECT_TRUE(WaitFor([&] { return wizardapp::InMenuMode(w) && wizardapp::PopupMenu(w); }))
            << Describe(*w.process);
        ASSERT_TRUE(xside::Key("Escape Escape"));
        ASSERT_TRUE(WaitFor([&] { return !wizardapp::InMenuMode(w) && !wizardapp::PopupMenu(w); }))
            << Describe(*w.process);
        EXPECT_TRUE(HasTheKeyboard(*w.process, w.viewTabs)) << Describe(*w.process);

        // Closed as its close button does, with the layout unchanged: it asks nothing, and writes
        // the places of its windows for the next start.
        ASSERT_TRUE(xside::Close(xside::XWindowOf(w.frame)));
        ASSERT_EQ(w.process->ExitCode(kStartTimeout), 0u) << Describe(*w.process);
        ASSERT_NE(wizardapp::ProfileString("Settings", "WindowPos"), "");
        ASSERT_NE(wizardapp::ProfileString("Settings", "SampleDlgPos"), "");
    }
}

}  // namespace
