// Entry point of the MFC wrapper test programs: the application object and the framework's
// start-up come before any framework window exists.
#include <afxwin.h>
#include <gtest/gtest.h>
#include "tests/support/pvltest.h"

namespace {
struct CWrapTestApp : CWinApp {
    BOOL InitInstance() override { return TRUE; }
};
}  // namespace

int main(int argc, char** argv) {
    if (!pvltest::DesktopUsable()) return pvltest::kNoDesktopExit;
    CWrapTestApp app;
    AfxWinInit(GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(""), SW_SHOW);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
