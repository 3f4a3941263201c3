// Entry of the wizard test programs: a framework application object whose message boxes are
// noted (text, type and help context) before they are shown, and main() starting the
// framework as WinMain would, without InitInstance or a message loop.
#include "tests/wizard/wizardtest.h"

namespace wizardtest {

namespace {

class CTestApp : public CWinApp {
public:
    BOOL InitInstance() override { return TRUE; }
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override {
        Prompts().push_back({lpszPrompt, nType, nIDPrompt});
        return CWinApp::DoMessageBox(lpszPrompt, nType, nIDPrompt);
    }
};

CTestApp theApp;

}  // namespace

std::vector<Prompt> &Prompts() {
    static std::vector<Prompt> prompts;
    return prompts;
}

}  // namespace wizardtest

int main(int argc, char **argv) {
    if (!pvltest::DesktopUsable()) return pvltest::kNoDesktopExit;
    AfxWinInit(GetModuleHandleA(nullptr), nullptr, const_cast<LPTSTR>(""), SW_SHOW);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    // The test build counts GDI objects in a table that is gone by the time the sample bitmaps
    // would delete theirs at exit.
    g_bmpSampleSmall.DeleteObject();
    g_bmpSampleLarge.DeleteObject();
    return result;
}
