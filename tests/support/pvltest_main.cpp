// Entry point of the GoogleTest programs.
#include <gtest/gtest.h>
#include "pvltest.h"

int main(int argc, char** argv) {
    if (!pvltest::DesktopUsable()) return pvltest::kNoDesktopExit;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
