// The start and end of the test programs that run pvlwizard's own code, and the fixture of a
// new layout.
#include "tests/wizardapp/wizardinprocess.h"

#include <afxwin.h>

#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

namespace wizardtest {

void NewLayoutTest::SetUp() {
    ASSERT_NE(g_pWizardDoc, nullptr);
    g_pWizardDoc->SetModifiedFlag(FALSE);
    theApp.OnFileNew();
    Pump();
}

void NewLayoutTest::TearDown() {
    if (g_pWizardDoc != nullptr) g_pWizardDoc->SetModifiedFlag(FALSE);
}

}  // namespace wizardtest

int main(int argc, char** argv) {
    if (!pvltest::DesktopUsable()) return pvltest::kNoDesktopExit;
    AfxWinInit(::GetModuleHandle(NULL), NULL, (LPTSTR) "", SW_SHOW);
    if (!theApp.InitInstance()) return 1;
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    g_pWizardDoc->SetModifiedFlag(FALSE);
    if (AfxGetMainWnd() != NULL) AfxGetMainWnd()->DestroyWindow();
    theApp.ExitInstance();
    return result;
}
