// The fixture of the tests that run pvlwizard.exe as its own process: each test starts it with
// no profile (a first start) and the frame in the foreground, and the profile goes again after.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include "tests/wizardapp/wizardprocess.h"

namespace wizardapp {

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearProfile();
        Start();
    }
    void TearDown() override {
        wizard_.reset();
        ClearProfile();
    }
    // The program started (again: the one before is gone), its frame in the foreground.
    void Start() {
        wizard_ = std::make_unique<Wizard>();
        ASSERT_TRUE(wizard_->ok());
        ASSERT_TRUE(wizard_->Foreground());
    }
    // Ends the program and starts it again (the profile stays).
    void Restart(int answer = 0) {
        ASSERT_EQ(wizard_->Exit(answer), 0u);
        wizard_.reset();
        Start();
    }
    Wizard& W() { return *wizard_; }

    std::unique_ptr<Wizard> wizard_;
};

}  // namespace wizardapp
