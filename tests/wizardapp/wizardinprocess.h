// The test programs that run pvlwizard's own code inside them: wizardinprocess.cpp starts the
// wizard's application object before the tests (main() instead of WinMain) and shuts it down
// after them. NewLayoutTest starts each test from a new layout.
#pragma once
#include <gtest/gtest.h>
#include "tests/support/pvltest.h"

namespace wizardtest {

// Dispatches every waiting message of the thread.
inline void Pump() { pvltest::PumpMessages(); }

class NewLayoutTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Nothing a test leaves changed asks to be saved.
    void TearDown() override;
};

}  // namespace wizardtest
